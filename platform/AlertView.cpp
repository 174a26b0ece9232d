/*
 * Builds a card of fixed width with a title, a message and buttons, and passes the index of the
 * answer to the delegate. The constructor orders the titles, and buildOverlay() lays out the texts
 * and buttons and then tells the card where its hairlines go. The card draws them from those
 * numbers alone, without looking at the buttons, so the layout and the numbers have to change
 * together.
 */
#include "platform/AlertView.h"

#include "platform/Button.h"
#include "platform/Fonts.h"
#include "platform/Label.h"
#include "platform/PromptOverlay.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr int CardWidth = 270;
constexpr int ButtonHeight = 44;
const QColor Separator(0xdedede);

// The white card; its hairlines are drawn under its buttons.
class AlertCard : public QWidget {
public:
    // The y of the first hairline, known only once the card has its final height.
    int buttonTop = 0;
    int columns = 1;
    int rows = 0;

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor(0xf9f9f9));
        painter.setPen(Qt::NoPen);
        painter.drawRoundedRect(rect(), 12, 12);
        // Hairlines are drawn without smoothing, so that they stay one sharp pixel wide.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(Separator);
        // With buttonTop at 100 and three rows, the lines lie at 100, 144 and 188.
        for (int row = 0; row < rows; ++row)
            painter.drawLine(0, buttonTop + row * ButtonHeight, width(), buttonTop + row * ButtonHeight);
        if (columns == 2)
            painter.drawLine(width() / 2, buttonTop, width() / 2, height());
    }
};

} // namespace

AlertView::AlertView(const QString &title, const QString &message, QObject *delegate, const QString &cancelTitle,
                     const QStringList &otherTitles)
    : Prompt(title, message, delegate) {
    QStringList titles;
    if (!cancelTitle.isEmpty())
        titles.append(cancelTitle);
    titles.append(otherTitles);
    // The cancel title went in first, so its index is 0 whenever there is one.
    setButtons(titles, cancelTitle.isEmpty() ? -1 : 0);
}

QList<AlertView *> AlertView::visibleAlerts() {
    QList<AlertView *> list;
    for (Prompt *prompt : visiblePrompts()) {
        if (auto *alert = qobject_cast<AlertView *>(prompt))
            list.append(alert);
    }
    return list;
}

QWidget *AlertView::buildOverlay() {
    auto *card = new AlertCard;
    auto *text = new QVBoxLayout;
    text->setContentsMargins(16, 20, 16, 20);
    text->setSpacing(6);
    // An empty title or message gets no label, and so leaves no gap in the text.
    for (const auto &[content, font] :
         {std::pair{title(), Fonts::boldSystem(17)}, std::pair{message(), Fonts::system(13)}}) {
        if (content.isEmpty())
            continue;
        auto *label = new Label(content, card);
        label->setFont(font);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(QStringLiteral("color: #333333;"));
        text->addWidget(label);
    }
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(text);

    const int count = buttonTitles().size();
    // Two buttons share one row, split by a vertical line; any other number is stacked, one to a
    // row.
    card->columns = count == 2 ? 2 : 1;
    card->rows = count == 2 ? 1 : count;
    QBoxLayout *buttons = count == 2 ? static_cast<QBoxLayout *>(new QHBoxLayout) : new QVBoxLayout;
    buttons->setSpacing(0);
    for (int i = 0; i < count; ++i) {
        auto *button = static_cast<Button *>(makeButton(i, card));
        button->setFixedHeight(ButtonHeight);
        // The cancel button has the lighter type; with a cancel index of -1 every button is bold.
        button->setFont(i == cancelButtonIndex() ? Fonts::system(17) : Fonts::boldSystem(17));
        button->setTitleColor(QColor(0x53a3ed));
        button->setTitleColor(QColor(0x4a91d3), Button::Highlighted);
        buttons->addWidget(button);
    }
    column->addLayout(buttons);
    // Wrapped lines need the height for the card's own width, not for the width the text would like.
    card->setFixedSize(CardWidth, column->hasHeightForWidth() ? column->totalHeightForWidth(CardWidth)
                                                              : column->totalSizeHint().height());
    // Counted up from the bottom edge, so it must follow setFixedSize(): a card 232 high with
    // three rows has its first button at 232 - 132 = 100. This holds because the buttons have a
    // fixed height and neither spacing nor margin below them.
    card->buttonTop = card->height() - card->rows * ButtonHeight;
    return new PromptOverlay(card, PromptOverlay::Placement::Center, QAccessible::AlertMessage);
}

void AlertView::deliver(int buttonIndex) {
    if (auto *target = dynamic_cast<AlertViewDelegate *>(delegate()))
        target->clickedButtonAtIndex(this, buttonIndex);
}
