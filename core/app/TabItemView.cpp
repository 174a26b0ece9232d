/*
 * Shows one tab as an icon over a title and switches both between two looks. The setters for names
 * and colours end in setHighlighted(), which applies the current state again, so they can be
 * called in any order and at any time.
 */
#include "core/app/TabItemView.h"

#include "platform/Fonts.h"
#include "platform/Image.h"
#include "platform/Label.h"

TabItemView::TabItemView(QWidget *parent)
    : QWidget(parent)
    , m_imageView(new Label(this))
    , m_titleLB(new Label(this)) {
    // Lets clicks through to the tab's button, which lies beneath this view in the same rectangle;
    // otherwise the button would not get them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_imageView->setAlignment(Qt::AlignCenter);
    m_titleLB->setAlignment(Qt::AlignCenter);
    m_titleLB->setFont(Fonts::system(10));
}

void TabItemView::setImageNames(const QString &normal, const QString &highlighted) {
    m_normalName = normal;
    m_highlightedName = highlighted;
    // A null pixmap marks a look as not drawn yet, so image() draws it from the new name instead
    // of returning the old icon.
    m_normalImage = QPixmap();
    m_highlightedImage = QPixmap();
    setHighlighted(m_highlighted);
}

QPixmap TabItemView::image(bool highlighted) {
    QPixmap &drawn = highlighted ? m_highlightedImage : m_normalImage;
    if (drawn.isNull())
        drawn = Image::named(highlighted ? m_highlightedName : m_normalName, QSize(25, 25));
    return drawn;
}

void TabItemView::setTitleColors(const QColor &normal, const QColor &highlighted) {
    m_normalColor = normal;
    m_highlightedColor = highlighted;
    setHighlighted(m_highlighted);
}

void TabItemView::setHighlighted(bool highlighted) {
    m_highlighted = highlighted;
    m_imageView->setPixmap(image(highlighted));
    QPalette pal = m_titleLB->palette();
    pal.setColor(QPalette::WindowText, highlighted ? m_highlightedColor : m_normalColor);
    m_titleLB->setPalette(pal);
}

void TabItemView::resizeEvent(QResizeEvent *) {
    // The icon takes 5 to 30 and the title 31 to 45, which fits the bar's height of 49.
    m_imageView->setGeometry(0, 5, width(), 25);
    m_titleLB->setGeometry(0, 31, width(), 14);
}
