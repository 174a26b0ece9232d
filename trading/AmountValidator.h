#pragma once

#include <QString>
#include <QValidator>

// The money rule as the field's validator, so every way text enters (keys, pastes, input methods, drops, the
// context menu) is normalised the same way and a refused entry leaves the text as it was.
class AmountValidator : public QValidator {
    Q_OBJECT
public:
    explicit AmountValidator(QObject *parent = nullptr);

    State validate(QString &input, int &position) const override;
    // Why the last text judged was refused; empty when it was taken.
    QString refusal() const { return m_refusal; }

private:
    mutable QString m_refusal;
};
