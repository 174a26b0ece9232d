#pragma once

#include "platform/DrawnItems.h"

#include <QColor>
#include <QStringList>
#include <QWidget>

// The phone's segmented control: segments side by side in a rounded outline of the tint colour, the selected one
// filled with it. A tap on another segment selects it and reports valueChanged(); so do Left and Right, to the
// segment beside, and a screen reader's press, which reads each segment as a tab.
class SegmentedControl : public QWidget, public DrawnItems {
    Q_OBJECT
public:
    explicit SegmentedControl(const QStringList &items, QWidget *parent = nullptr);

    QStringList items() const { return m_items; }
    int selectedSegmentIndex() const { return m_selected; }
    // Selects without reporting, as code does on the phone.
    void setSelectedSegmentIndex(int index);
    void setTintColor(const QColor &color);
    void setTitleColor(const QColor &color);
    void setBackgroundColor(const QColor &color);

    int drawnItemCount() const override { return int(m_items.size()); }
    // The words of an item, without the spaces its title may be padded with.
    QString drawnItemText(int index) const override { return m_items.value(index).trimmed(); }
    QRect drawnItemRect(int index) const override;
    bool isDrawnItemSelected(int index) const override { return index == m_selected; }
    void activateDrawnItem(int index) override { tap(index); }

Q_SIGNALS:
    void valueChanged(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    // Selects `index` as a tap on it does.
    void tap(int index);

    QStringList m_items;
    int m_selected = 0;
    QColor m_tint = Qt::white;
    QColor m_title = Qt::white;
    QColor m_background = Qt::transparent;
};
