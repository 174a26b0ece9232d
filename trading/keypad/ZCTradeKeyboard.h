#pragma once

#include <QList>
#include <QWidget>

class Button;

// The app's own twelve-key keypad for the trade password, in the fixed telephone order. It reports its keys by
// signal to the one box its host connects, so no other box ever sees a digit. Its keys take no focus: the box
// passes the computer's keys on to them.
class ZCTradeKeyboard : public QWidget {
    Q_OBJECT
public:
    explicit ZCTradeKeyboard(QWidget *parent = nullptr);

    // The ten digit keys, "1" to "9" then "0".
    const QList<Button *> &numBtns() const { return m_numBtns; }
    Button *okBtn() const { return m_okBtn; }
    Button *deleteBtn() const { return m_deleteBtn; }
    // The key with that title, for tests and hosts.
    Button *keyTitled(const QString &title) const;

Q_SIGNALS:
    void numBtnClick(int digit);
    void deleteBtnClick();
    void okBtnClick();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    Button *addKey(const QString &title, bool digit);
    static void playTock();

    QList<Button *> m_keys;
    QList<Button *> m_numBtns;
    Button *m_okBtn = nullptr;
    Button *m_deleteBtn = nullptr;
};
