/*
 * Turns relation codes into picture names, and picture names into words.
 */
#include "community/relations/RelationCode.h"

#include <QFileInfo>
#include <QStringList>

QString RelationCode::imageName(const QString &code) {
    static const QStringList names{QStringLiteral("+关注"), QStringLiteral("√关注"), QStringLiteral("已关注"),
                                   QStringLiteral("相互关注")};
    // Text that is no number reads as 0: "" gives the first name, "2" the third, "4" none.
    const int value = code.toInt();
    return value >= 0 && value < names.size() ? names.at(value) : QString();
}

QString RelationCode::spokenName(const QString &image) {
    // "别人看他主页-已关注" and "√关注" both become "已关注".
    return QFileInfo(image)
        .completeBaseName()
        .remove(QStringLiteral("别人看他主页"))
        .remove(u'-')
        .remove(u'+')
        .replace(u'√', u'已');
}
