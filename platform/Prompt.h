#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

// What alerts and action sheets share: a title, a message, buttons by index, a tag, an answer that goes to a
// delegate or a callback, and a test seam: visiblePrompts() lists what is on screen and clickButtonAtIndex()
// answers it as a tap would. A screen reader hears its question as it shows, and the keyboard lands on its default
// button.
class Prompt : public QObject {
    Q_OBJECT
public:
    ~Prompt() override;

    QString title() const { return m_title; }
    QString message() const { return m_message; }
    QStringList buttonTitles() const { return m_buttons; }
    int cancelButtonIndex() const { return m_cancelIndex; }
    // The button the prompt proposes: the first that does not cancel, else the cancel; -1 without buttons.
    int defaultButtonIndex() const;
    // What the prompt says, its title and its message as they read, else, for a sheet of choices alone, its choices.
    QString question() const;
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    QObject *delegate() const { return m_delegate; }
    void setDelegate(QObject *delegate) { m_delegate = delegate; }
    void setCallback(std::function<void(int buttonIndex)> callback) { m_callback = std::move(callback); }

    // Lays the prompt over the key window.
    void show();
    bool isVisible() const { return m_overlay; }
    // Closes the prompt and reports the button, as a tap does.
    void clickButtonAtIndex(int index);

    // Prompts on screen, oldest first.
    static QList<Prompt *> visiblePrompts();

Q_SIGNALS:
    void clicked(int buttonIndex);

protected:
    Prompt(const QString &title, const QString &message, QObject *delegate);
    void setButtons(const QStringList &titles, int cancelIndex);
    virtual QWidget *buildOverlay() = 0;
    virtual void deliver(int buttonIndex) = 0;
    // A button wired to clickButtonAtIndex.
    QWidget *makeButton(int index, QWidget *parent);

private:
    QString m_title;
    QString m_message;
    QStringList m_buttons;
    int m_cancelIndex = -1;
    int m_tag = 0;
    QPointer<QObject> m_delegate;
    std::function<void(int)> m_callback;
    QPointer<QWidget> m_overlay;
    QPointer<QWidget> m_defaultButton;
};
