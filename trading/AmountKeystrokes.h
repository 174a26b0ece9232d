#pragma once

#include <QObject>
#include <QString>

#include <functional>

class AmountValidator;
class QLineEdit;

// What a money field refuses is refused alone, and said: the field keeps taking keys, and `tell` gets the reason.
// A paste or an input method's commit is taken as typing is, its own blanks around it dropped, so " 1000" pasted
// after "5" reads 51000 rather than being refused for the blank.
class AmountKeystrokes : public QObject {
    Q_OBJECT
public:
    // Watches `field`, ruled by `validator`, for as long as it lives.
    AmountKeystrokes(QLineEdit *field, const AmountValidator *validator, std::function<void(const QString &)> tell);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *m_field;
};
