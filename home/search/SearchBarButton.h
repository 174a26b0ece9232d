#pragma once

#include "platform/Button.h"

// The home tab's search bar. It never edits: a tap, or Return, Enter or Space on it, opens the search screen. So it
// is drawn as the search field looks, with its magnifier and placeholder, and is a button: a line edit would lay out
// text in the application's font that the home tab never shows.
class SearchBarButton : public Button {
    Q_OBJECT
public:
    SearchBarButton(const QString &placeholder, int cornerRadius, QWidget *parent = nullptr);

    QString placeholderText() const { return m_placeholder; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_placeholder;
    QPixmap m_glass;
};
