#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

// A short text centred over a view that goes away by itself, laid over the view's window so that it lasts its time
// whatever closes under it; a screen reader says it as it shows, as a notification.
// Tests read what was shown through history().
class Toast : public QWidget {
    Q_OBJECT
public:
    static constexpr int DefaultDuration = 1000;
    // For a text of a sentence or two, which a glance does not read.
    static constexpr int LongDuration = 4000;

    static Toast *show(QWidget *host, const QString &text, int msec = DefaultDuration,
                       std::function<void()> completion = {});

    QString text() const { return m_text; }

    static QStringList visibleTexts();
    // The texts shown since clearHistory(), oldest first; only the newest HistoryLength are kept, so a long session
    // does not keep every text it was told.
    static constexpr qsizetype HistoryLength = 100;
    static QStringList history();
    static void clearHistory();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Toast(QWidget *host, const QString &text);
    QString m_text;
};
