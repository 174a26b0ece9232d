#pragma once

#include <QLabel>
#include <QList>
#include <QStringList>

// A wrapping label whose text carries links over character ranges; a tap on one reports its address. By keyboard Tab
// lands on its first link (Shift+Tab on its last) and goes from link to link, and Return, Enter or Space opens one.
class HyperlinkLabel : public QLabel {
    Q_OBJECT
public:
    struct Link {
        qsizetype location = 0;
        qsizetype length = 0;
        QString address;
    };

    explicit HyperlinkLabel(QWidget *parent = nullptr);

    // Plain text, with the ranges that are links; links are drawn in `linkColor`.
    void setText(const QString &text, const QList<Link> &links, const QColor &linkColor);
    QString plainText() const { return m_plainText; }
    QList<Link> links() const { return m_links; }

Q_SIGNALS:
    void linkTapped(const QString &address);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    QString m_plainText;
    QList<Link> m_links;
    // The links the text shows, those that lie within it one after another.
    int m_shownLinks = 0;
};
