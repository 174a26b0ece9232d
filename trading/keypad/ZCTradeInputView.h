#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class ZCTradeKeyboard;

// The six cells of the trade password: one dot per digit typed, the digits themselves never shown. It takes
// digits only from the keypad it is attached to: a digit key or Backspace of the computer's keyboard taps that
// keypad's key, and Return submits the form that holds it.
class ZCTradeInputView : public QWidget {
    Q_OBJECT
public:
    static constexpr int MaxDigits = 6;

    explicit ZCTradeInputView(QWidget *parent = nullptr);
    ~ZCTradeInputView() override;

    // Listens to `keyboard` alone from now on; null detaches.
    void attachKeyboard(ZCTradeKeyboard *keyboard);
    ZCTradeKeyboard *keyboard() const { return m_keyboard; }

    const QList<int> &nums() const { return m_nums; }
    QString getPassword() const;
    // Forgets every digit typed and redraws.
    void clear();

    void number(int digit);
    void deleteNumber();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Overwrites the digits before letting them go, so they do not linger in freed memory.
    void wipe();
    void tellScreenReader(bool typed, int position, int count);

    QList<int> m_nums;
    QPointer<ZCTradeKeyboard> m_keyboard;
    QList<QMetaObject::Connection> m_connections;
};
