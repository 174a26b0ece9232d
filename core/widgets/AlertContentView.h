#pragma once

#include <QVariantList>
#include <QWidget>

// Rows of a title on the left and a content on the right, a part of each content coloured.
// Each row is a dictionary with "title", "content", "heighLightText" and "heighLightTexColort".
class AlertContentView : public QWidget {
    Q_OBJECT
public:
    static constexpr int FontSize = 14;
    static constexpr int RowGap = 5;

    AlertContentView(const QRect &frame, const QVariantList &messageArray, QWidget *parent = nullptr);

    QVariantList messageArray() const { return m_messageArray; }
    // The content as rich text with the first occurrence of the highlight in its colour.
    static QString filterLinkWithContent(const QString &content, const QString &highLightText,
                                         const QColor &highLightColor);

private:
    QVariantList m_messageArray;
};
