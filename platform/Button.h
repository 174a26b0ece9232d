#pragma once

#include <QAbstractButton>
#include <QAccessible>
#include <QColor>
#include <QHash>
#include <QPixmap>

// A button with a look per state, like the phone's: title colour, image and background image for the normal,
// highlighted (pressed) and selected states, an optional border and rounded corners, and a tag.
class Button : public QAbstractButton {
    Q_OBJECT
public:
    enum State { Normal, Highlighted, Selected, Disabled };

    explicit Button(QWidget *parent = nullptr);
    explicit Button(const QString &title, QWidget *parent = nullptr);

    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    bool isHighlighted() const { return isDown(); }
    // What a screen reader takes it for: a push button, a tick or a choice (checked while selected) or a tab
    // (selected).
    QAccessible::Role accessibleRole() const { return m_accessibleRole; }
    void setAccessibleRole(QAccessible::Role role) { m_accessibleRole = role; }
    // Makes this a tick, as agreement ticks are: a checkable control named `name`, checked while selected.
    void setTick(const QString &name);
    // Makes this one of a group of choices of which one is chosen, a radio button named `name`, checked while
    // selected.
    void setChoice(const QString &name);
    State currentState() const;

    void setTitleColor(const QColor &color, State state = Normal);
    QColor titleColor(State state) const;
    QColor currentTitleColor() const;
    void setImage(const QPixmap &image, State state = Normal);
    QPixmap currentImage() const;
    void setBackgroundImage(const QPixmap &image, State state = Normal);
    QPixmap backgroundImage(State state) const { return m_backgrounds.value(state); }
    QPixmap currentBackgroundImage() const;
    void setBackgroundColor(const QColor &color);
    QColor backgroundColor() const { return m_backgroundColor; }
    void setBorder(qreal width, const QColor &color);
    qreal borderWidth() const { return m_borderWidth; }
    QColor borderColor() const { return m_borderColor; }
    void setCornerRadius(qreal radius);
    qreal cornerRadius() const { return m_cornerRadius; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    // Return and Enter press a focused button, as Space does.
    void keyPressEvent(QKeyEvent *event) override;

private:
    template <typename T> T forState(const QHash<int, T> &values) const;

    int m_tag = 0;
    bool m_selected = false;
    QAccessible::Role m_accessibleRole = QAccessible::Button;
    QHash<int, QColor> m_titleColors;
    QHash<int, QPixmap> m_images;
    QHash<int, QPixmap> m_backgrounds;
    QColor m_backgroundColor = Qt::transparent;
    qreal m_borderWidth = 0;
    QColor m_borderColor;
    qreal m_cornerRadius = 0;
};
