#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

class QWidget;

// A look at the program without a screen: once its first screen has its replies, the window is rendered to a PNG
// and what it says to a screen reader (every accessible name and value in the window, one a line, indented by
// depth) written to a text file.
class FirstScreenCapture : public QObject {
    Q_OBJECT
public:
    // How long the road must stay idle, and how long to wait at most.
    static constexpr int QuietTime = 500;
    static constexpr int LongestWait = 120000;

    // Either file may be empty, then it is not written.
    FirstScreenCapture(QWidget *window, const QString &picture, const QString &texts, QObject *parent = nullptr);

    // The window's accessible names and values.
    static QString spokenTexts(QWidget *window);

Q_SIGNALS:
    // Both files are written.
    void captured();

private:
    void poll();
    void capture();

    QPointer<QWidget> m_window;
    QString m_picture;
    QString m_texts;
    QTimer m_poll;
    bool m_answered = false;
    int m_quietPolls = 0;
};
