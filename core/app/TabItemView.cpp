#include "core/app/TabItemView.h"

#include "platform/Fonts.h"

#include <QLabel>

TabItemView::TabItemView(QWidget *parent)
    : QWidget(parent)
    , m_imageView(new QLabel(this))
    , m_titleLB(new QLabel(this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_imageView->setAlignment(Qt::AlignCenter);
    m_titleLB->setAlignment(Qt::AlignCenter);
    m_titleLB->setFont(Fonts::system(10));
}

void TabItemView::setImages(const QPixmap &normal, const QPixmap &highlighted)
{
    m_normalImage = normal;
    m_highlightedImage = highlighted;
    setHighlighted(m_highlighted);
}

void TabItemView::setTitleColors(const QColor &normal, const QColor &highlighted)
{
    m_normalColor = normal;
    m_highlightedColor = highlighted;
    setHighlighted(m_highlighted);
}

void TabItemView::setHighlighted(bool highlighted)
{
    m_highlighted = highlighted;
    m_imageView->setPixmap(highlighted ? m_highlightedImage : m_normalImage);
    QPalette pal = m_titleLB->palette();
    pal.setColor(QPalette::WindowText, highlighted ? m_highlightedColor : m_normalColor);
    m_titleLB->setPalette(pal);
}

void TabItemView::resizeEvent(QResizeEvent *)
{
    m_imageView->setGeometry(0, 5, width(), 25);
    m_titleLB->setGeometry(0, 31, width(), 14);
}
