#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

class ViewController;

// Creates screens by class name, so a folder can open a screen of a folder built after it. Each folder
// registers its screens at start-up; a name nobody registered yet gets a placeholder screen.
class ScreenRegistry {
public:
    using Factory = std::function<ViewController *()>;
    using PlaceholderFactory = std::function<ViewController *(const QString &className)>;

    static ScreenRegistry *shared();

    void registerScreen(const QString &className, Factory factory);
    template <typename T> void registerScreen(const QString &className) {
        registerScreen(className, [] { return new T; });
    }
    bool isRegistered(const QString &className) const { return m_factories.contains(className); }
    // Every registered name, sorted.
    QStringList classNames() const;
    void setPlaceholderFactory(PlaceholderFactory factory) { m_placeholder = std::move(factory); }

    ViewController *create(const QString &className) const;
    // The class name a screen was created under.
    static QString screenName(const ViewController *screen);
    static bool isPlaceholder(const ViewController *screen);

private:
    QHash<QString, Factory> m_factories;
    PlaceholderFactory m_placeholder;
};
