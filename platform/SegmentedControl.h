#pragma once

#include <QColor>
#include <QStringList>
#include <QWidget>

// The phone's segmented control: segments side by side in a rounded outline of the tint colour, the selected one
// filled with it. A tap on another segment selects it and reports valueChanged().
class SegmentedControl : public QWidget {
    Q_OBJECT
public:
    explicit SegmentedControl(const QStringList &items, QWidget *parent = nullptr);

    QStringList items() const { return m_items; }
    void setItems(const QStringList &items);
    int selectedSegmentIndex() const { return m_selected; }
    // Selects without reporting, as code does on the phone.
    void setSelectedSegmentIndex(int index);
    void setTintColor(const QColor &color);
    void setTitleColor(const QColor &color);
    void setBackgroundColor(const QColor &color);

Q_SIGNALS:
    void valueChanged(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QStringList m_items;
    int m_selected = 0;
    QColor m_tint = Qt::white;
    QColor m_title = Qt::white;
    QColor m_background = Qt::transparent;
};
