#pragma once

#include "account/realname/BankModel.h"

#include <QMetaType>
#include <QString>

// What the real-name form collected, handed to the card-binding screen as its passValue.
struct AuthorModel {
    QString name;
    QString cardId;
    QString phone;
    QString province;
    QString city;
    QString provinceCode;
    QString cityCode;
    BankModel bank;
    QString cardno;
    QString kcode;
};
Q_DECLARE_METATYPE(AuthorModel)
