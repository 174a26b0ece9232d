/*
 * Places a clear button inside a line edit and shows it only while there is text. textChanged
 * drives the visibility, and each resize puts the button back in its place.
 */
#include "core/widgets/CustomTextfield.h"

#include "platform/Button.h"
#include "platform/Fonts.h"

CustomTextfield::CustomTextfield(QWidget *parent)
    : QLineEdit(parent)
    , m_clearButton(new Button(QStringLiteral("×"), this)) {
    setFont(Fonts::system(16));
    setFrame(false);
    QPalette pal = palette();
    pal.setColor(QPalette::Text, QColor(0x33363f));
    pal.setColor(QPalette::PlaceholderText, QColor(0x888888));
    setPalette(pal);
    m_clearButton->setFont(Fonts::system(18));
    m_clearButton->setTitleColor(QColor(0xbbbbbb));
    m_clearButton->setFocusPolicy(Qt::TabFocus);
    // A screen reader says what the sign does.
    m_clearButton->setAccessibleName(QStringLiteral("清除"));
    // Keeps typed text from running under the button, which begins 25 points from the right edge.
    setTextMargins(0, 0, 30, 0);
    connect(m_clearButton, &Button::clicked, this, [this] {
        clear();
        // clear() emits textChanged but not textEdited, so listeners that follow user edits would
        // miss it without this.
        Q_EMIT textEdited(QString());
    });
    connect(this, &QLineEdit::textChanged, this, &CustomTextfield::updateClearButton);
    updateClearButton();
}

QRect CustomTextfield::clearButtonRect() const {
    // In a field 200 wide and 40 high the button starts at x 175, y 5.
    return QRect(width() - 25, height() / 2 - 15, 30, 30);
}

void CustomTextfield::resizeEvent(QResizeEvent *event) {
    QLineEdit::resizeEvent(event);
    m_clearButton->setGeometry(clearButtonRect());
}

void CustomTextfield::updateClearButton() {
    m_clearButton->setVisible(!text().isEmpty());
}
