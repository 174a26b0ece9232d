#pragma once

#include <QWidget>

class QLabel;

// One item of the tab bar: an icon above a title, both with a highlighted look for the selected tab.
class TabItemView : public QWidget {
    Q_OBJECT
public:
    explicit TabItemView(QWidget *parent = nullptr);

    QLabel *imageView() const { return m_imageView; }
    QLabel *titleLB() const { return m_titleLB; }

    // Icons by image name; each is drawn the first time it shows.
    void setImageNames(const QString &normal, const QString &highlighted);
    void setTitleColors(const QColor &normal, const QColor &highlighted);
    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return m_highlighted; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QPixmap image(bool highlighted);

    QLabel *m_imageView;
    QLabel *m_titleLB;
    QString m_normalName;
    QString m_highlightedName;
    QPixmap m_normalImage;
    QPixmap m_highlightedImage;
    QColor m_normalColor;
    QColor m_highlightedColor;
    bool m_highlighted = false;
};
