#pragma once

#include "core/toolbox/AttributedString.h"

#include <QStringList>
#include <QTextDocument>
#include <QWidget>

// Shows a feed's text with its links and reports a tapped link's address. It draws the plain text and its
// formats only: nothing in the text is loaded or run.
class FeedTextLabel : public QWidget {
    Q_OBJECT
public:
    static constexpr int MaxLines = 4;
    static constexpr qreal MaxHeight = 75;

    explicit FeedTextLabel(QWidget *parent = nullptr);

    // The text for a feed row: colour "333333", 15 px, line spacing 5, breaks anywhere.
    static AttributedString feedText(const QString &content, QStringList *links, QList<TextRange> *ranges);
    // The height of the whole lines that fit within four lines and 75 points at the width.
    static qreal fittingHeight(const AttributedString &text, qreal width);

    void setText(const AttributedString &text, const QStringList &links, const QList<TextRange> &ranges);
    QString plainText() const { return m_document.toPlainText(); }
    const QStringList &links() const { return m_links; }
    // The address of the link at a point of the label, or an empty text.
    QString linkAt(const QPointF &point) const;

Q_SIGNALS:
    void linkTapped(const QString &address);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QTextDocument m_document;
    QStringList m_links;
    QList<TextRange> m_ranges;
    QString m_pressedLink;
};
