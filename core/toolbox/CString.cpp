/*
 * Strips blanks and tabs from both ends of a text in one pass.
 */
#include "core/toolbox/CString.h"

#include <QRegularExpression>

QString CString::trim(const QString &text) {
    // \z matches only at the very end, whereas $ would also match before a final line end and
    // strip the blanks there.
    static const QRegularExpression ends(QStringLiteral("^[ \\t]+|[ \\t]+\\z"));
    return QString(text).remove(ends);
}
