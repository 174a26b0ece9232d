/*
 * Keeps a factory per class name and creates screens from them, using a placeholder for a name it
 * does not hold. create() stamps the result with dynamic properties, which screenName() and
 * isPlaceholder() read back from the screen itself without consulting the registry.
 */
#include "platform/ScreenRegistry.h"

#include "platform/Label.h"
#include "platform/ViewController.h"

#include <QVBoxLayout>

namespace {

ViewController *plainPlaceholder(const QString &className) {
    auto *screen = new ViewController;
    screen->setTitle(className);
    auto *label = new Label(className, screen);
    label->setAlignment(Qt::AlignCenter);
    auto *layout = new QVBoxLayout(screen);
    layout->addWidget(label);
    return screen;
}

} // namespace

ScreenRegistry *ScreenRegistry::shared() {
    static ScreenRegistry registry;
    return &registry;
}

void ScreenRegistry::registerScreen(const QString &className, Factory factory) {
    // Registering a name again replaces its earlier factory.
    m_factories.insert(className, std::move(factory));
}

QStringList ScreenRegistry::classNames() const {
    QStringList names = m_factories.keys();
    names.sort();
    return names;
}

ViewController *ScreenRegistry::create(const QString &className) const {
    const auto it = m_factories.constFind(className);
    ViewController *screen = nullptr;
    if (it != m_factories.constEnd()) {
        // The factory must return a screen, not null: its result gets a property below.
        screen = (*it)();
    } else {
        screen = m_placeholder ? m_placeholder(className) : plainPlaceholder(className);
        screen->setProperty("screenPlaceholder", true);
    }
    screen->setProperty("screenClassName", className);
    return screen;
}

QString ScreenRegistry::screenName(const ViewController *screen) {
    const QString name = screen->property("screenClassName").toString();
    // A screen built without create() carries no stamp, so its C++ class name from the meta-object
    // stands in.
    return name.isEmpty() ? QString::fromLatin1(screen->metaObject()->className()) : name;
}

bool ScreenRegistry::isPlaceholder(const ViewController *screen) {
    return screen->property("screenPlaceholder").toBool();
}
