#pragma once

#include <QEvent>
#include <QList>
#include <QObject>
#include <QPointer>

#include <initializer_list>
#include <vector>

// The application's one event filter. What must see the events of every widget registers for the kinds it needs and
// is handed only those, through its own eventFilter(); an event of a kind nobody asked for costs one lookup. The
// last registered is asked first, as Qt asks application filters, and one that takes an event ends its round.
class AppEvents : public QObject {
    Q_OBJECT
public:
    // Until `filter` is destroyed.
    static void watch(QObject *filter, std::initializer_list<QEvent::Type> types);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit AppEvents(QObject *parent);
    void add(QObject *filter, std::initializer_list<QEvent::Type> types);
    void remove(const QObject *filter);

    // The filters of each kind, by the kind's number.
    std::vector<QList<QPointer<QObject>>> m_byType;
};
