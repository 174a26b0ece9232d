#pragma once

#include <QLabel>
#include <QList>
#include <QStringList>

// A wrapping label whose text carries links over character ranges; a tap on one reports its address.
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

private:
    QString m_plainText;
    QList<Link> m_links;
};
