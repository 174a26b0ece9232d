#pragma once

#include <QLineEdit>
#include <QPointer>

class Button;
class QLabel;

// A form field of the account screens: an icon view on the left and an optional control on the right (a
// clear, eye or get-code button), both always shown, with the text between them. The cap on its length
// (maxLength) judges the text after a change; deleting is always possible.
class AccountField : public QLineEdit {
    Q_OBJECT
public:
    explicit AccountField(QWidget *parent = nullptr);

    // The icon `name` at `iconRect` inside a left view `viewSize` wide.
    void setLeftIcon(const QString &name, int viewWidth, const QRectF &iconRect);
    // `view` sits at the right edge, vertically centred, `viewWidth` wide.
    void setRightView(QWidget *view, int viewWidth);

    // The eye button that shows or hides a secure text; it starts selected with the text hidden.
    Button *addSecureToggle(int viewWidth, const QRect &buttonFrame);
    // A clear button inside a right view; it is hidden until the field is edited.
    Button *addClearButton(int viewWidth, const QRect &buttonFrame);

Q_SIGNALS:
    // The field took the focus: editing began in it.
    void editingBegan();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    void layoutViews();

    QLabel *m_icon = nullptr;
    int m_leftWidth = 0;
    QRectF m_iconRect;
    QPointer<QWidget> m_rightView;
    int m_rightWidth = 0;
};
