#include "core/widgets/SJAvatarBrowser.h"

#include "core/toolbox/MarketTime.h"
#include "core/widgets/PhotoView.h"
#include "platform/Animation.h"
#include "platform/ImageView.h"
#include "platform/Toast.h"
#include "platform/Window.h"

#include <QDir>
#include <QGraphicsOpacityEffect>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>

namespace {

void fade(QWidget *view, qreal from, qreal to, std::function<void()> done = {}) {
    auto *effect = new QGraphicsOpacityEffect(view);
    effect->setOpacity(from);
    view->setGraphicsEffect(effect);
    QPointer<QWidget> guard(view);
    Animation::run(
        view, SJAvatarBrowser::FadeDuration,
        [effect, from, to](qreal t) { effect->setOpacity(from + (to - from) * t); },
        [guard, done] {
            // A fully shown view drops the effect, which would otherwise repaint it off-screen every time.
            if (guard)
                guard->setGraphicsEffect(nullptr);
            if (done)
                done();
        });
}

} // namespace

SJAvatarBrowser *SJAvatarBrowser::instance() {
    static SJAvatarBrowser *browser = new SJAvatarBrowser;
    return browser;
}

QString SJAvatarBrowser::fullSizeAddress(const QString &address) {
    static const QString Marker = QStringLiteral("_min");
    qsizetype end = address.indexOf(QRegularExpression(QStringLiteral("[?#]")));
    if (end < 0)
        end = address.size();
    const qsizetype slash = address.lastIndexOf(QLatin1Char('/'), end - 1);
    // Only a file name counts, never the host.
    const qsizetype authority = address.indexOf(QLatin1String("://"));
    const qsizetype pathStart = authority < 0 ? 0 : address.indexOf(QLatin1Char('/'), authority + 3);
    if (pathStart < 0 || slash < pathStart)
        return address;
    qsizetype dot = address.lastIndexOf(QLatin1Char('.'), end - 1);
    if (dot <= slash)
        dot = end;
    const qsizetype nameStart = slash + 1;
    if (dot - nameStart <= Marker.size() || address.mid(dot - Marker.size(), Marker.size()) != Marker)
        return address;
    return address.left(dot - Marker.size()) + address.mid(dot);
}

void SJAvatarBrowser::showWebImage(const QString &address) {
    Window *window = Window::keyWindow();
    if (!window)
        return;
    auto *view = new PhotoView(window->rect(), fullSizeAddress(address));
    view->setDelegate(this);
    m_photoView = view;
    window->addOverlay(view);
    fade(view, 0, 1);
}

void SJAvatarBrowser::TapHiddenPhotoView() {
    QPointer<PhotoView> view = m_photoView;
    if (!view)
        return;
    fade(view, 1, 0, [view] {
        if (view)
            view->deleteLater();
    });
}

void SJAvatarBrowser::saveImage(ImageView *imageView) {
    m_imageView = imageView;
    showActionSheet();
}

void SJAvatarBrowser::showActionSheet() {
    auto *sheet = new ActionSheet(QString(), this, QStringLiteral("取消"), {QStringLiteral("保存图片到相册")});
    sheet->show();
}

void SJAvatarBrowser::clickedButtonAtIndex(ActionSheet *, int buttonIndex) {
    if (buttonIndex == 1 || !m_imageView)
        return;
    saveImageToPhotos(m_imageView->image().toImage());
}

void SJAvatarBrowser::saveImageToPhotos(const QImage &image) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QString stamp = MarketTime::now().toString(QStringLiteral("yyyyMMdd_HHmmss_zzz"));
    QString path = folder + QStringLiteral("/Orbelune_%1.png").arg(stamp);
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = folder + QStringLiteral("/Orbelune_%1_%2.png").arg(stamp).arg(n);
    const bool saved = !image.isNull() && QDir().mkpath(folder) && image.save(path, "PNG");
    m_lastSavedPath = saved ? path : QString();
    QTimer::singleShot(ReportDelay, this, [this, saved] { didFinishSaving(!saved); });
}

void SJAvatarBrowser::didFinishSaving(bool failed) {
    if (Window *window = Window::keyWindow())
        Toast::show(window, failed ? QStringLiteral("保存图片失败") : QStringLiteral("保存图片成功"), 1000);
}
