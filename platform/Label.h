#pragma once

#include "platform/LaidText.h"

#include <QLabel>

#include <vector>

// The label every screen uses. It shows its text as given, never as markup: names, feeds and titles come from the
// server and the user. Text that does not fit ends in "…" (a single line at its width, wrapped text on the last
// line that fits), except a figure (a number, a rate, an amount) on one line, which is never cut and steps its font
// down instead. Markup is shown only by our own code that builds it from escaped pieces and sets the rich format
// itself. What it shows is measured once per text, font and size, and its lines are laid out once and drawn from
// that layout at every paint, as QLabel would draw them.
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

    // What a label shows of one line of text `width` wide: the text as it is where it fits, else a figure in a
    // font stepped down until it fits and any other text ending in "…".
    struct Line {
        QString text;
        QFont font;
    };
    static Line fitted(const QString &text, const QFont &font, int width);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Shown {
        QString text;
        QFont font;
        QSize size;
        int margin = 0;
        bool wordWrap = false;
        Qt::TextFormat format = Qt::PlainText;
        bool picture = false;
        // Whether the label draws as it always does; else the lines it shows, in which font.
        bool fits = true;
        QStringList lines;
        QFont shownFont;
    };

    const Shown &shown() const;
    void measure(Shown &shown) const;
    // How QLabel draws the text of a label it fits.
    int fittingFlags(bool wordWrap) const;
    int advance(const QString &text) const;
    QRect textRect() const;
    // Where QLabel draws its text.
    QRect documentRect() const;
    void drawLine(QPainter &painter, int index, const QRect &rect, int flags, const QString &text, const QFont &font);

    mutable Shown m_shown;
    mutable bool m_measured = false;
    // The lines drawn, the first also measured when it is the whole text.
    mutable std::vector<LaidText> m_laid;
};
