#pragma once

#include <QAccessible>
#include <QWidget>

// The dimmed layer under an alert or action sheet, holding its card centred or along the bottom edge. To assistive
// technology it is the prompt itself, of `role` (an alert, or a dialog of choices), named by what it asks.
class PromptOverlay : public QWidget {
    Q_OBJECT
public:
    enum class Placement { Center, Bottom };

    PromptOverlay(QWidget *card, Placement placement, QAccessible::Role role);

    QAccessible::Role accessibleRole() const { return m_role; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *m_card;
    Placement m_placement;
    QAccessible::Role m_role;
};
