/*
 * Builds a card with a title and a column of buttons, and passes the index of the answer to the
 * delegate. The constructor fixes the order of the titles, buildOverlay() makes the buttons in
 * that order, and deliver() hands on the index it is given, so an index must mean the same title
 * in all three.
 */
#include "platform/ActionSheet.h"

#include "platform/Button.h"
#include "platform/Fonts.h"
#include "platform/Label.h"
#include "platform/PromptOverlay.h"

#include <QVBoxLayout>

namespace {
constexpr int RowHeight = 50;
}

ActionSheet::ActionSheet(const QString &title, QObject *delegate, const QString &cancelTitle,
                         const QStringList &otherTitles)
    : Prompt(title, QString(), delegate) {
    QStringList titles = otherTitles;
    if (!cancelTitle.isEmpty())
        titles.append(cancelTitle);
    // Two other titles and a cancel title get 0, 1 and 2, with 2 as the cancel index; -1 stands
    // for no cancel button.
    setButtons(titles, cancelTitle.isEmpty() ? -1 : int(titles.size()) - 1);
}

QList<ActionSheet *> ActionSheet::visibleSheets() {
    QList<ActionSheet *> list;
    for (Prompt *prompt : visiblePrompts()) {
        if (auto *sheet = qobject_cast<ActionSheet *>(prompt))
            list.append(sheet);
    }
    return list;
}

QWidget *ActionSheet::buildOverlay() {
    auto *card = new QWidget;
    card->setAutoFillBackground(true);
    QPalette pal = card->palette();
    // This grey shows through the one-pixel spacing as the lines between the rows.
    pal.setColor(QPalette::Window, QColor(0xdedede));
    card->setPalette(pal);
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(1);
    if (!title().isEmpty()) {
        auto *label = new Label(title(), card);
        label->setFont(Fonts::system(13));
        label->setAlignment(Qt::AlignCenter);
        label->setFixedHeight(RowHeight);
        label->setAutoFillBackground(true);
        label->setStyleSheet(QStringLiteral("color: #999999; background: white;"));
        column->addWidget(label);
    }
    for (int i = 0; i < buttonTitles().size(); ++i) {
        // A cancel index of -1 matches no row, so no wider gap is made.
        if (i == cancelButtonIndex())
            column->addSpacing(5);
        auto *button = static_cast<Button *>(makeButton(i, card));
        button->setFixedHeight(RowHeight);
        button->setFont(Fonts::system(17));
        button->setBackgroundColor(Qt::white);
        button->setTitleColor(QColor(0x333333));
        column->addWidget(button);
    }
    card->adjustSize();
    return new PromptOverlay(card, PromptOverlay::Placement::Bottom, QAccessible::Dialog);
}

void ActionSheet::deliver(int buttonIndex) {
    // A delegate of another type, or none, gets no answer.
    if (auto *target = dynamic_cast<ActionSheetDelegate *>(delegate()))
        target->clickedButtonAtIndex(this, buttonIndex);
}
