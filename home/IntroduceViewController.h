#pragma once

#include "platform/ViewController.h"

#include <QPointer>
#include <QStringList>

class Button;
class GuidePicture;
class PageControl;
class PagingScrollView;
class QGraphicsOpacityEffect;

// The first-run guide: four full-screen pages laid over the window, the last with the enter button. It goes
// away for good once dismissed ("everShow").
class IntroduceViewController : public ViewController {
    Q_OBJECT
public:
    static const QString EverShowKey;

    static IntroduceViewController *sharedGuide();
    // Shows the shared guide from its first page.
    static void show();
    static void hide();
    // The picture set of the known screen height nearest to `height`.
    static QStringList pictureNames(int height);

    void showGuide();
    void hideGuide();
    // Loads the pages when needed and goes back to the first one.
    void rewind();

    bool animating() const { return m_animating; }
    PagingScrollView *pageScroll() const { return m_pageScroll; }
    PageControl *pageControl() const { return m_pageControl; }
    Button *enterButton() const { return m_enterButton; }
    QStringList pictures() const { return m_pictures; }
    const QList<GuidePicture *> &pages() const { return m_pages; }
    qreal pageControlAlpha() const;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;
    // Left and Right turn the pages, as a swipe does, so the keyboard reaches the enter button; on the button too,
    // where they would move the focus.
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    IntroduceViewController() = default;

    void pressEnterButton();
    // Turns a page for Left or Right; false for any other key.
    bool turnByKey(const QKeyEvent *key);
    void scrollViewDidScroll();
    void layoutPages();
    QRect onScreenFrame() const;
    QRect offScreenFrame() const;

    bool m_animating = false;
    QStringList m_pictures;
    PagingScrollView *m_pageScroll = nullptr;
    PageControl *m_pageControl = nullptr;
    QGraphicsOpacityEffect *m_pageControlOpacity = nullptr;
    QList<GuidePicture *> m_pages;
    Button *m_enterButton = nullptr;
    QWidget *m_enterTitle = nullptr;
};
