#pragma once

#include <QList>
#include <QString>

class QWidget;

// How texts laid out side by side are read, as a person reads them: line by line, and each caption with the value
// stacked under or over it (a short text and a figure, one straight over the other), unless one of them reads with a
// caption or value just beside it on its line.
class CaptionReading {
public:
    // What `texts`, widgets shown in `origin`, say in that order; what goes together is set off from the rest by a
    // comma.
    static QString of(const QList<QWidget *> &texts, const QWidget *origin);

    // Where `text`, a label or a button with words of its own, stands stacked with another text of its container as
    // caption and value, that other text; `reads` says whether `text` is the one that reads both, a control before a
    // label, else the upper one.
    struct Partner {
        QWidget *other = nullptr;
        bool reads = false;
    };
    static Partner partnerOf(const QWidget *text);
    // The caption and value `text` reads, in the order they stand; its own words when it reads no other.
    static QString withPartner(const QWidget *text, const QString &ownWords);

    // Whether `text` lies under a button without words of its own, which reads it.
    static bool isUnderButton(const QWidget *text);
};
