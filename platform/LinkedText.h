#pragma once

#include "platform/DrawnItems.h"

// A text a control draws itself, with links over some of its characters, as a screen reader reads it: the whole
// text, and each link an item of it with the characters it covers and the address it opens. Its class makes itself
// known with Accessibility::addLinkedText.
class LinkedText : public DrawnItems {
public:
    virtual QString linkedText() const = 0;
    // The first character link `index` covers, and the one after its last.
    virtual int linkStart(int index) const = 0;
    virtual int linkEnd(int index) const = 0;
    virtual QString linkAddress(int index) const = 0;
    // Opens `address` as a tap on a link to it does, though the text may show it no more: a reader's press opens the
    // link it heard.
    virtual void openLink(const QString &address) = 0;

    QString drawnItemText(int index) const override {
        return linkedText().mid(linkStart(index), linkEnd(index) - linkStart(index));
    }
    QAccessible::Role drawnItemRole() const override { return QAccessible::Link; }
    QAccessible::Role drawnItemsRole() const override { return QAccessible::StaticText; }
};
