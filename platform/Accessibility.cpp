#include "platform/Accessibility.h"

#include "platform/AccessibleButton.h"
#include "platform/AccessibleContainer.h"
#include "platform/AccessibleItems.h"
#include "platform/AccessibleLabel.h"
#include "platform/AccessibleLinkedText.h"
#include "platform/AccessiblePicture.h"
#include "platform/AccessibleRow.h"
#include "platform/AccessibleSurface.h"
#include "platform/AppEvents.h"
#include "platform/Button.h"
#include "platform/DrawnItems.h"
#include "platform/LinkedText.h"
#include "platform/NameChanges.h"
#include "platform/PromptOverlay.h"

#include <QAction>
#include <QEvent>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSet>
#include <QTextEdit>
#include <QToolButton>

namespace {

QSet<QString> &drawnItemsClasses() {
    static QSet<QString> names;
    return names;
}

struct Picture {
    QAccessible::Role role;
    Accessibility::Describe describe;
};

QHash<QString, Picture> &pictureClasses() {
    static QHash<QString, Picture> pictures;
    return pictures;
}

QHash<QString, QAccessible::Role> &panelClasses() {
    static QHash<QString, QAccessible::Role> panels;
    return panels;
}

QSet<QString> &linkedTextClasses() {
    static QSet<QString> names;
    return names;
}

// Whether `object` lies in a control that reads out items of its own, drawn by it or the tabs of a strip, as the
// surface a strip draws its tabs on or the pictures and words a tab bar lays under its tabs.
bool inItemsControl(const QObject *object) {
    const QObject *control = object->parent();
    for (const QMetaObject *meta = control ? control->metaObject() : nullptr; meta; meta = meta->superClass()) {
        const QLatin1String name(meta->className());
        if (drawnItemsClasses().contains(name) || name == QLatin1String("TabStrip"))
            return true;
    }
    return false;
}

// Asked of every object a screen reader meets, the web engine's too, it goes by the class's name alone and touches
// only widgets of the classes it knows: the engine's classes hide their type from checks of dynamic types.
QAccessibleInterface *platformInterface(const QString &className, QObject *object) {
    if (!object)
        return nullptr;
    if (linkedTextClasses().contains(className))
        return new AccessibleLinkedText(static_cast<QWidget *>(object), dynamic_cast<LinkedText *>(object));
    if (drawnItemsClasses().contains(className))
        return new AccessibleItems(static_cast<QWidget *>(object), dynamic_cast<DrawnItems *>(object));
    if (className == QLatin1String("Button"))
        return new AccessibleButton(static_cast<Button *>(object));
    if (className == QLatin1String("TableViewCell"))
        return new AccessibleRow(static_cast<QWidget *>(object));
    if (className == QLatin1String("TableView"))
        return new AccessibleContainer(static_cast<QWidget *>(object), QAccessible::List);
    if (className == QLatin1String("TabStrip"))
        return new AccessibleContainer(static_cast<QWidget *>(object), QAccessible::PageTabList);
    if (className == QLatin1String("PromptOverlay"))
        return new AccessibleContainer(static_cast<QWidget *>(object),
                                       static_cast<PromptOverlay *>(object)->accessibleRole());
    if (const auto panel = panelClasses().constFind(className); panel != panelClasses().cend())
        return new AccessibleContainer(static_cast<QWidget *>(object), *panel);
    if (className == QLatin1String("Toast"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    if (className == QLatin1String("MarqueeLabel"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::StaticText);
    if (const auto picture = pictureClasses().constFind(className); picture != pictureClasses().cend())
        return new AccessiblePicture(static_cast<QWidget *>(object), picture->role, picture->describe);
    if (className == QLatin1String("Label"))
        return new AccessibleLabel(static_cast<QLabel *>(object));
    if (className == QLatin1String("ChoiceGroup"))
        return new AccessibleContainer(static_cast<QWidget *>(object), QAccessible::Grouping);
    if (className == QLatin1String("ViewController"))
        return new AccessibleContainer(static_cast<QWidget *>(object), QAccessible::Pane);
    if (className == QLatin1String("Window"))
        return new AccessibleContainer(static_cast<QWidget *>(object), QAccessible::Window);
    if (className == QLatin1String("QWidget") && inItemsControl(object))
        return new AccessibleSurface(static_cast<QWidget *>(object));
    // Reached for a widget of any class no interface was made for, but for the web engine's view of a page, whose
    // interface the engine makes to hand the focus on to the page.
    if (className == QLatin1String("QWidget") && !object->inherits("QQuickWidget"))
        return new AccessibleContainer(static_cast<QWidget *>(object));
    return nullptr;
}

QString placeholderOf(const QObject *object) {
    if (auto *field = qobject_cast<const QLineEdit *>(object))
        return field->placeholderText();
    if (auto *text = qobject_cast<const QTextEdit *>(object))
        return text->placeholderText();
    if (auto *plain = qobject_cast<const QPlainTextEdit *>(object))
        return plain->placeholderText();
    return {};
}

// Qt names a field by the label that is its buddy.
bool hasRowLabel(const QWidget *field) {
    const QWidget *parent = field->parentWidget();
    if (!parent)
        return false;
    const auto labels = parent->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
    return std::any_of(labels.cbegin(), labels.cend(),
                       [field](const QLabel *label) { return label->buddy() == field; });
}

// A field that no one named is named by its placeholder as it shows, as a person reads it, and again as it paints
// a placeholder the screen set later (a field in a list row may never show again); the clear button Qt
// lays in a field says what it does, and the field's other icons are named by their actions.
class FieldNamer : public QObject {
protected:
    // Handed the polish, show and paint of every object.
    bool eventFilter(QObject *watched, QEvent *) override {
        if (!watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        if (auto *icon = qobject_cast<QToolButton *>(widget); icon && widget->inherits("QLineEditIconButton")) {
            const QAction *action = icon->defaultAction();
            if (widget->accessibleName().isEmpty() && action &&
                action->objectName() == QLatin1String("_q_qlineeditclearaction"))
                widget->setAccessibleName(QStringLiteral("清除"));
            return false;
        }
        // A name the screen gave stays; one taken from an earlier placeholder follows the placeholder.
        const QString placeholder = placeholderOf(widget);
        if (placeholder.isEmpty() || hasRowLabel(widget))
            return false;
        const QString name = widget->accessibleName();
        if (name == placeholder || (!name.isEmpty() && name != widget->property(FromPlaceholder).toString()))
            return false;
        widget->setAccessibleName(placeholder);
        widget->setProperty(FromPlaceholder, placeholder);
        return false;
    }

private:
    static constexpr const char *FromPlaceholder = "accessibleNameFromPlaceholder";
};

} // namespace

void Accessibility::install() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(platformInterface);
    AppEvents::watch(new FieldNamer, {QEvent::Polish, QEvent::Show, QEvent::Paint});
    NameChanges::install();
}

void Accessibility::addDrawnItems(const QMetaObject *widgetClass) {
    drawnItemsClasses().insert(QLatin1String(widgetClass->className()));
}

void Accessibility::addPicture(const QMetaObject *widgetClass, QAccessible::Role role, const Describe &describe) {
    pictureClasses().insert(QLatin1String(widgetClass->className()), {role, describe});
}

void Accessibility::descriptionChanged(QWidget *picture) {
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(picture, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

void Accessibility::addPanel(const QMetaObject *widgetClass, QAccessible::Role role) {
    panelClasses().insert(QLatin1String(widgetClass->className()), role);
}

void Accessibility::addLinkedText(const QMetaObject *widgetClass) {
    linkedTextClasses().insert(QLatin1String(widgetClass->className()));
}

void Accessibility::focusForPress(QWidget *control) {
    if ((control->focusPolicy() & Qt::TabFocus) && control->isEnabled() && control->isVisible() && !control->hasFocus())
        control->setFocus(Qt::OtherFocusReason);
}

QString Accessibility::spoken(QString text) {
    // LRE, RLE, PDF, LRO, RLO and LRI, RLI, FSI, PDI.
    text.removeIf([](QChar c) {
        return (c >= QChar(0x202a) && c <= QChar(0x202e)) || (c >= QChar(0x2066) && c <= QChar(0x2069));
    });
    return text;
}
