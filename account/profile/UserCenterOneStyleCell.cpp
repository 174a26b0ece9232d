/*
 * Builds a table row that is nothing but a centred red label; it handles no tap itself, so the
 * table's delegate has to act on the selection.
 */
#include "account/profile/UserCenterOneStyleCell.h"

#include "core/toolbox/Utils.h"
#include "platform/Fonts.h"
#include "platform/Label.h"

#include <QHBoxLayout>

UserCenterOneStyleCell::UserCenterOneStyleCell(QWidget *parent)
    : TableViewCell(QString(), parent) {
    auto *title = new Label(QStringLiteral("退出登录"), this);
    title->setFont(Fonts::system(16));
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("color: #ef443b"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(title);
}
