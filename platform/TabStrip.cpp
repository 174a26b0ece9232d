/*
 * Constructs a bare strip that its parent, if given, owns and deletes.
 */
#include "platform/TabStrip.h"

TabStrip::TabStrip(QWidget *parent)
    : QWidget(parent) {}
