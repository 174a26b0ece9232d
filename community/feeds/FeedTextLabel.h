#pragma once

#include "core/toolbox/AttributedString.h"
#include "platform/LinkedText.h"

#include <QStringList>
#include <QTextDocument>
#include <QWidget>

// Shows a feed's text with its links and reports a tapped link's address. It draws the plain text and its
// formats only: nothing in the text is loaded or run. By keyboard Tab goes from link to link and Return opens one;
// a screen reader reads the whole text and its links.
class FeedTextLabel : public QWidget, public LinkedText {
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
    // The link the keyboard is on, or -1.
    int currentLink() const { return m_currentLink; }

    QString linkedText() const override { return plainText(); }
    int linkStart(int index) const override;
    int linkEnd(int index) const override;
    QString linkAddress(int index) const override { return m_links.value(index); }
    void openLink(const QString &address) override { Q_EMIT linkTapped(address); }
    int drawnItemCount() const override;
    QRect drawnItemRect(int index) const override;
    bool isDrawnItemSelected(int index) const override { return hasFocus() && index == m_currentLink; }
    void activateDrawnItem(int index) override;

Q_SIGNALS:
    void linkTapped(const QString &address);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void setCurrentLink(int index);

    QTextDocument m_document;
    QStringList m_links;
    QList<TextRange> m_ranges;
    QString m_pressedLink;
    int m_currentLink = -1;
};
