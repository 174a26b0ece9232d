#pragma once

#include "platform/Label.h"

// Labels that carry the app's text colours: a screen picks a colour by picking the class. Each fixes its
// colour when it is made, whatever colour it was given before.
class ColouredLabel : public Label {
    Q_OBJECT
public:
    ColouredLabel(const char *hex, QWidget *parent);
};

class BlackLabel : public ColouredLabel {
    Q_OBJECT
public:
    explicit BlackLabel(QWidget *parent = nullptr);
    QString percentRateText() const { return m_percentRateText; }
    // Shows the value as a rate with two decimals, "12.50%"; the colour stays.
    void setPercentRateText(const QString &text);

private:
    QString m_percentRateText;
};

class GrayLabel : public ColouredLabel {
    Q_OBJECT
public:
    explicit GrayLabel(QWidget *parent = nullptr);
};

class LightGrayLB : public ColouredLabel {
    Q_OBJECT
public:
    explicit LightGrayLB(QWidget *parent = nullptr);
};

class WELabel : public ColouredLabel {
    Q_OBJECT
public:
    explicit WELabel(QWidget *parent = nullptr);
};

class WDLabel : public ColouredLabel {
    Q_OBJECT
public:
    explicit WDLabel(QWidget *parent = nullptr);
};

class OrangeLabel : public ColouredLabel {
    Q_OBJECT
public:
    explicit OrangeLabel(QWidget *parent = nullptr);
};

class BlueLable : public ColouredLabel {
    Q_OBJECT
public:
    explicit BlueLable(QWidget *parent = nullptr);
};

class LightBlueLable : public ColouredLabel {
    Q_OBJECT
public:
    explicit LightBlueLable(QWidget *parent = nullptr);
};

class GreenLabel : public ColouredLabel {
    Q_OBJECT
public:
    explicit GreenLabel(QWidget *parent = nullptr);
};
