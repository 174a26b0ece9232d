#pragma once

#include <QObject>

class QLineEdit;

// Takes each keystroke into a money field whole or refuses it whole. A refused keystroke leaves the text as it was,
// and so does the typing after it until the user deletes or the text is set anew: otherwise "1e3" would read 13.
// Full-width digits and point, as a Chinese keyboard types them, count as the digits and the point.
class AmountKeystrokes : public QObject {
    Q_OBJECT
public:
    // Watches `field` for as long as it lives.
    explicit AmountKeystrokes(QLineEdit *field);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // True when the typed text was taken or refused here; false leaves the event to the field.
    bool type(const QString &typed);

    QLineEdit *m_field;
    bool m_refusing = false;
};
