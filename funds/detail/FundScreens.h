#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

class FullScreenViewController;
class NavigationController;

// Registers the fund screens with the screen registry. Called once at start-up, after the core's.
void registerFundScreens();

// A screen of any folder by class name, as the fund screens hand values to it; nullptr for one that is no
// FullScreenViewController.
FullScreenViewController *createScreen(const QString &className);

// What a screen opened by class name is handed before it shows; what is left empty is not handed.
struct ScreenInput {
    QString builder;
    QVariantMap passDic;
    QVariant passValue;
};

// Pushes the screen of `className` on `nav` with `input`; false, and nothing pushed, without a navigation or with
// no such screen.
bool pushScreen(NavigationController *nav, const QString &className, const ScreenInput &input);
