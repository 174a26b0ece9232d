/*
 * Runs a guide of four full-window pictures that slides up over the key window and back down. One
 * shared object serves every show and hide; it builds its pages once and is detached, not
 * destroyed, when it closes. Its state is read from m_animating and from whether it has a parent,
 * which together stop a second slide from starting. Scrolling drives the page dots and their
 * opacity, and layoutPages places everything again when the size changes.
 */
#include "home/IntroduceViewController.h"

#include "home/GuidePicture.h"

#include "core/toolbox/OrvexStatistician.h"
#include "core/toolbox/Utils.h"
#include "platform/Animation.h"
#include "platform/Button.h"
#include "platform/PageControl.h"
#include "platform/PagingScrollView.h"
#include "platform/UserDefaults.h"
#include "platform/Window.h"

#include <QGraphicsOpacityEffect>
#include <QKeyEvent>

#include <cmath>
#include <cstdlib>

const QString IntroduceViewController::EverShowKey = QStringLiteral("everShow");

namespace {

// A QPointer turns null if the guide is destroyed, for example along with the window that is its
// parent, and sharedGuide then makes a new one.
QPointer<IntroduceViewController> guide;

struct PictureSet {
    int height;
    const char *prefix;
};
constexpr PictureSet PictureSets[] = {{480, "4"}, {568, "5"}, {667, "6"}, {736, "6p"}};
// Sets both the number of pictures and the size of PageWords. The fade in scrollViewDidScroll
// counts in page widths up to the fourth page, so it depends on this value as well.
constexpr int PageCount = 4;
// What each page's picture says, for a screen reader.
const char *const PageWords[PageCount] = {
    "发现好基金，股票、债券、货币，全市场基金一搜即得", "跟着达人配组合，看高手怎么配置，一键跟投",
    "收益走势看得清，持仓、收益、净值，每日更新", "和投资者一起成长，分享观点，交流心得"};
constexpr int ShowDuration = 1;
constexpr int HideDuration = 400;

int screenHeight() {
    Window *window = Window::keyWindow();
    return window ? window->height() : Window::Height;
}

} // namespace

IntroduceViewController *IntroduceViewController::sharedGuide() {
    if (!guide)
        guide = new IntroduceViewController;
    return guide;
}

void IntroduceViewController::show() {
    IntroduceViewController *shared = sharedGuide();
    // Comes first so that the guide slides in on its first page. If it is already up, showGuide
    // does nothing and this just returns it to that page.
    shared->rewind();
    shared->showGuide();
}

void IntroduceViewController::hide() {
    sharedGuide()->hideGuide();
}

QStringList IntroduceViewController::pictureNames(int height) {
    // An unknown height takes the nearest set, so the guide always has its pages and its way out.
    const PictureSet *nearest = &PictureSets[0];
    for (const PictureSet &set : PictureSets) {
        // Height 600 is 32 from 568 and 67 from 667, so it takes prefix "5" and the names "51" to
        // "54". The comparison is strict, so a tie such as 524 keeps the smaller set.
        if (std::abs(set.height - height) < std::abs(nearest->height - height))
            nearest = &set;
    }
    QStringList names;
    for (int page = 1; page <= PageCount; ++page)
        names << QLatin1String(nearest->prefix) + QString::number(page);
    return names;
}

void IntroduceViewController::rewind() {
    // m_pageScroll is created in viewDidLoad, so the view has to be loaded before it is used.
    loadViewIfNeeded();
    m_pageScroll->setContentOffsetX(0);
}

void IntroduceViewController::viewDidLoad() {
    setTitle(QStringLiteral("新手引导"));
    m_pictures = pictureNames(screenHeight());
    m_pageScroll = new PagingScrollView(this);
    m_pageScroll->setPagingEnabled(true);
    connect(m_pageScroll, &PagingScrollView::didScroll, this, &IntroduceViewController::scrollViewDidScroll);
    for (const QString &name : std::as_const(m_pictures)) {
        auto *page = new GuidePicture(name, m_pageScroll->contentView());
        // The page is not in the list yet, so the list's size is the index of the page being made.
        page->setAccessibleName(QString::fromUtf8(PageWords[m_pages.size()]));
        m_pages << page;
    }

    // The button and its title are children of the last page, so they scroll with it and their
    // positions are relative to it. last() needs a non-empty list, which pictureNames provides.
    QWidget *last = m_pages.last();
    m_enterButton = new Button(last);
    m_enterButton->setTitleColor(Qt::white, Button::Normal);
    m_enterButton->setTitleColor(Qt::white, Button::Highlighted);
    m_enterButton->setBackgroundImage(QPixmap::fromImage(Utils::imageWithColor(QColor(164, 215, 246), QSizeF(1, 1))),
                                      Button::Normal);
    m_enterButton->setBackgroundImage(QPixmap::fromImage(Utils::imageWithColor(QColor(172, 172, 172), QSizeF(1, 1))),
                                      Button::Disabled);
    m_enterButton->setBackgroundColor(QColor(239, 128, 120));
    m_enterButton->setCornerRadius(5);
    connect(m_enterButton, &Button::clicked, this, &IntroduceViewController::pressEnterButton);
    // Key presses go to the focused button first; the filter lets the arrow keys turn pages from
    // there too.
    m_enterButton->installEventFilter(this);
    m_enterTitle = new GuidePicture(QStringLiteral("开启赚钱之旅"), last);
    // Its words are a picture over it.
    m_enterButton->setAccessibleName(QStringLiteral("开启赚钱之旅"));
    m_enterTitle->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_pageControl = new PageControl(this);
    m_pageControl->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_pageControl->setNumberOfPages(int(m_pictures.size()));
    connect(m_pageControl, &PageControl::pageChosen, this,
            [this](int page) { m_pageScroll->setContentOffsetX(page * m_pageScroll->width()); });
    m_pageControl->setPageIndicatorTintColor(QColor(255, 255, 255, 77));
    m_pageControl->setCurrentPageIndicatorTintColor(Qt::white);
    m_pageControlOpacity = new QGraphicsOpacityEffect(m_pageControl);
    m_pageControlOpacity->setOpacity(1);
    m_pageControl->setGraphicsEffect(m_pageControlOpacity);
    layoutPages();
    OrvexStatistician::event(QStringLiteral("downloadNum"));
}

void IntroduceViewController::resizeEvent(QResizeEvent *event) {
    ViewController::resizeEvent(event);
    // A resize can arrive before viewDidLoad has made the widgets.
    if (m_pageScroll)
        layoutPages();
}

bool IntroduceViewController::turnByKey(const QKeyEvent *key) {
    // Some platforms mark arrow keys as keypad keys, so that flag is ignored. With Ctrl, Alt or
    // Shift held the key is left to the default handling.
    const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!m_pageScroll || !plain || (key->key() != Qt::Key_Left && key->key() != Qt::Key_Right))
        return false;
    m_pageScroll->swipe(key->key() == Qt::Key_Right ? 1 : -1);
    return true;
}

void IntroduceViewController::keyPressEvent(QKeyEvent *event) {
    if (!turnByKey(event))
        ViewController::keyPressEvent(event);
}

bool IntroduceViewController::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_enterButton && event->type() == QEvent::KeyPress && turnByKey(static_cast<QKeyEvent *>(event)))
        return true;
    return ViewController::eventFilter(watched, event);
}

void IntroduceViewController::layoutPages() {
    const int w = width();
    const int h = height();
    // Both are read before setGeometry, which changes the width. They give the page to keep:
    // offset 640 at width 320 is page 2, which at width 375 becomes offset 750.
    const qreal offset = m_pageScroll->contentOffsetX();
    const qreal oldWidth = m_pageScroll->width();
    m_pageScroll->setGeometry(rect());
    m_pageScroll->setContentWidth(qreal(w) * m_pages.size());
    for (int i = 0; i < m_pages.size(); ++i)
        m_pages.at(i)->setGeometry(i * w, 0, w, h);
    // The button covers h - 100 to h - 50, and the title picture of 148 by 23 is centred on it by
    // half its size. The dots below cover h - 90 to h - 60, the same strip, which is why they fade
    // before the last page.
    m_enterButton->setGeometry(30, h - 50 - 25 - 25, w - 60, 50);
    m_enterTitle->setGeometry(QRect(0, 0, 148, 23));
    m_enterTitle->move(m_enterButton->geometry().center() - QPoint(74, 11));
    m_pageControl->setGeometry(50, h - 75 - 15, w - 100, 30);
    // Keep the page shown when the view changes width.
    if (oldWidth > 0)
        m_pageScroll->setContentOffsetX(std::round(offset / oldWidth) * w);
}

void IntroduceViewController::scrollViewDidScroll() {
    const qreal w = m_pageScroll->width();
    // Keeps the divisions below from dividing by zero.
    if (w <= 0)
        return;
    const qreal offset = m_pageScroll->contentOffsetX();
    // The fraction is dropped, so a dot lights up only once its page is fully reached: offset 700
    // at width 375 is still page 1.
    m_pageControl->setCurrentPage(int(offset / w));
    // Fades out on the way to the last page, where the enter button takes its place.
    m_pageControlOpacity->setOpacity(offset <= 2 * w ? 1.0 : qMax(0.0, (3 * w - offset) / (2 * w)));
}

// Before the view is loaded there is no effect to ask, and the dots count as fully opaque.
qreal IntroduceViewController::pageControlAlpha() const {
    return m_pageControlOpacity ? m_pageControlOpacity->opacity() : 1.0;
}

QRect IntroduceViewController::onScreenFrame() const {
    Window *window = Window::keyWindow();
    return window ? window->rect() : QRect(0, 0, Window::Width, Window::Height);
}

QRect IntroduceViewController::offScreenFrame() const {
    // One window height lower, so in a window 600 high the guide waits at y = 600, just below the
    // edge.
    return onScreenFrame().translated(0, onScreenFrame().height());
}

void IntroduceViewController::showGuide() {
    Window *window = Window::keyWindow();
    // Having a parent means the guide is already on a window, since hideGuide takes the parent
    // away when its slide ends.
    if (m_animating || parentWidget() || !window)
        return;
    loadViewIfNeeded();
    // Placed below the window before it is added, so it does not appear at its final place before
    // the slide.
    setGeometry(offScreenFrame());
    window->addOverlay(this, false);
    m_animating = true;
    const QRect from = offScreenFrame();
    const QRect to = onScreenFrame();
    Animation::run(
        this, ShowDuration, [this, from, to](qreal t) { move(from.topLeft() + (to.topLeft() - from.topLeft()) * t); },
        [this, to] {
            setGeometry(to);
            m_animating = false;
        });
}

void IntroduceViewController::hideGuide() {
    // Without a parent there is nothing to slide out, and during a slide a second one would fight
    // over the position.
    if (!m_animating && parentWidget()) {
        m_animating = true;
        const QPoint from = pos();
        const QPoint to = offScreenFrame().topLeft();
        Animation::run(
            this, HideDuration, [this, from, to](qreal t) { move(from + (to - from) * t); },
            [this] {
                m_animating = false;
                // The class has its own static hide(), which would be found first. Calling that
                // here would enter hideGuide again with the parent still set and start another
                // slide.
                QWidget::hide();
                // Keeps the object for the next show() and lets the parent check in showGuide
                // pass.
                setParent(nullptr);
            });
    }
    // Outside the condition, so the flag is set even if the guide was not on screen or was already
    // sliding.
    Utils::setBool(true, EverShowKey);
}

void IntroduceViewController::pressEnterButton() {
    hideGuide();
    UserDefaults::standardUserDefaults()->setValue(EverShowKey, true);
    UserDefaults::standardUserDefaults()->synchronize();
}
