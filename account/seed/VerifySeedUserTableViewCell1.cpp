/*
 * Builds a static row once in its constructor: a bold title over three grey lines, stacked by a
 * vertical layout. Nothing is updated later, and the labels are children of the row and go with
 * it.
 */
#include "account/seed/VerifySeedUserTableViewCell1.h"

#include "core/widgets/ColouredLabels.h"
#include "platform/Fonts.h"

#include <QVBoxLayout>

VerifySeedUserTableViewCell1::VerifySeedUserTableViewCell1(QWidget *parent)
    : TableViewCell(QString(), parent) {
    auto *title = new BlackLabel(this);
    title->setFont(Fonts::boldSystem(15));
    title->setText(QStringLiteral("种子用户特权"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(15, 12, 15, 12);
    column->setSpacing(6);
    column->addWidget(title);
    for (const QString &line :
         {QStringLiteral("· 抢先体验Orbelune的新功能"), QStringLiteral("· 获得专属邀请码，邀请好友加入"),
          QStringLiteral("· 与达人一起交流投资心得")}) {
        auto *label = new GrayLabel(this);
        label->setFont(Fonts::system(13));
        label->setText(line);
        column->addWidget(label);
    }
    // The stretch takes up spare height, so the lines stay together at the top when the row is
    // taller than its text.
    column->addStretch();
}
