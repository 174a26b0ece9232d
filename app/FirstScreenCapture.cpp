/*
 * Waits until a window has settled, then writes its picture and its accessible texts. Polling
 * starts after the first frame; each poll that finds the network idle is counted, and enough of
 * them in a row lead to capture. A single-shot timer leads there too, so a request that never ends
 * cannot hold the capture back for good.
 */
#include "app/FirstScreenCapture.h"

#include "core/net/RequestHold.h"
#include "platform/FirstFrame.h"
#include "platform/HttpClient.h"

#include <QAccessible>
#include <QSaveFile>
#include <QWidget>

namespace {

constexpr int PollInterval = 100;

// An invisible node is left out with everything under it. A node without name or value writes no
// line but still deepens the indent of its children; depth 2 gives four spaces.
void addSpoken(QAccessibleInterface *node, int depth, QString &texts) {
    if (!node || node->state().invisible)
        return;
    const QString name = node->text(QAccessible::Name);
    const QString value = node->text(QAccessible::Value);
    if (!name.isEmpty() || !value.isEmpty())
        texts += QString(depth * 2, u' ') + (value.isEmpty() || value == name ? name : name + u": " + value) + u'\n';
    for (int i = 0; i < node->childCount(); ++i)
        addSpoken(node->child(i), depth + 1, texts);
}

} // namespace

FirstScreenCapture::FirstScreenCapture(QWidget *window, const QString &picture, const QString &texts, QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_picture(picture)
    , m_texts(texts) {
    m_poll.setInterval(PollInterval);
    connect(&m_poll, &QTimer::timeout, this, &FirstScreenCapture::poll);
    // The first requests leave once the first frame is out; the HTTP client is made for them then.
    FirstFrame::after(window, this, [this] {
        connect(HttpClient::shared(), &HttpClient::answered, this, [this] { m_answered = true; });
        m_poll.start();
        QTimer::singleShot(LongestWait, this, &FirstScreenCapture::capture);
    });
}

QString FirstScreenCapture::spokenTexts(QWidget *window) {
    QString texts;
    addSpoken(QAccessible::queryAccessibleInterface(window), 0, texts);
    return texts;
}

void FirstScreenCapture::poll() {
    // Before the first answer no request may have left yet, which would look idle, hence
    // m_answered.
    const bool idle =
        m_answered && !RequestHold::shared()->isHolding() && HttpClient::shared()->requestsUnderWay() == 0;
    // One busy poll starts the count again. With 100 ms between polls and a quiet time of 500,
    // five idle ones in a row are needed.
    m_quietPolls = idle ? m_quietPolls + 1 : 0;
    if (m_quietPolls * PollInterval >= QuietTime)
        capture();
}

void FirstScreenCapture::capture() {
    // The running poll timer doubles as the mark that nothing has been captured yet, so whichever
    // of the two callers comes second does nothing.
    if (!m_poll.isActive() || !m_window)
        return;
    m_poll.stop();
    if (!m_picture.isEmpty())
        m_window->grab().save(m_picture);
    if (!m_texts.isEmpty()) {
        // QSaveFile replaces the target only on commit, so no half-written file is left under that
        // name.
        QSaveFile file(m_texts);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(spokenTexts(m_window).toUtf8());
            file.commit();
        }
    }
    Q_EMIT captured();
}
