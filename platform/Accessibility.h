#pragma once

#include <QAccessible>
#include <QString>

#include <functional>

struct QMetaObject;

// What a screen reader reads of the platform's controls, of what shows on top only: the window and its screens by
// their titles, labels by their words, buttons with their role and state, list rows by their texts, drawn items one
// by one, text with links as its words and its links, a marquee as the label of its whole message, a toast as a
// notification, a prompt as an alert (a sheet of choices as a dialog), and a field without a name by its placeholder.
class Accessibility {
public:
    // Installs the interfaces; done once.
    static void install();
    // Makes `widgetClass`, a widget class that is also DrawnItems, read as its items.
    static void addDrawnItems(const QMetaObject *widgetClass);
    // What a picture shows in words, asked of it only when a screen reader reads it.
    using Describe = std::function<QString(QWidget *picture)>;
    // Makes `widgetClass` a picture (or a chart, by `role`), named by the words it shows where its user gives them
    // and described by `describe`.
    static void addPicture(const QMetaObject *widgetClass, QAccessible::Role role = QAccessible::Graphic,
                           const Describe &describe = {});
    // Tells a screen reader that listens that what `picture` shows has changed.
    static void descriptionChanged(QWidget *picture);
    // Makes `widgetClass`, a panel holding controls, as one laid over the window, read as `role` (an alert that is
    // said as it shows), named by its accessible name.
    static void addPanel(const QMetaObject *widgetClass, QAccessible::Role role);
    // Makes `widgetClass`, a widget class that is also LinkedText, read as its text and its links.
    static void addLinkedText(const QMetaObject *widgetClass);
    // A screen reader's press on `control` moves the keyboard to it first, where it takes the keyboard: the control
    // is where the reader is, and where the focus comes back to from what it opens.
    static void focusForPress(QWidget *control);
    // `text` as a screen reader says it: without the marks that isolate outside text, which it would spell out.
    // Every name and value the platform's interfaces give passes here.
    static QString spoken(QString text);
};
