#pragma once

#include <QLabel>

// The label every screen uses. It shows its text as given, never as markup: names, feeds and titles come from the
// server and the user. Text that does not fit ends in "…" (a single line at its width, wrapped text on the last
// line that fits), except a figure (a number, a rate, an amount) on one line, which is never cut and steps its font
// down instead. Markup is shown only by our own code that builds it from escaped pieces and sets the rich format
// itself.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget *parent = nullptr);
    explicit Label(const QString &text, QWidget *parent = nullptr);

    // The colour of the text, kept in the palette: a style sheet would be parsed again for every label.
    void setTextColor(const QColor &color);
    QColor textColor() const;

    // What the label shows at its current size, line by line, and in which font.
    QStringList shownLines() const;
    QString shownText() const;
    QFont shownFont() const;

    // Digits with signs, separators, units of percent and arrows, without a word.
    static bool isFigure(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool fitsByItself() const;
    QRect textRect() const;
};
