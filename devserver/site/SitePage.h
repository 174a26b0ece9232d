#pragma once

#include "devserver/http/DevHttp.h"

#include <QJsonObject>
#include <QString>

// What every page of the mobile site shares: the document around a body, with the site's style and bridge script,
// and the safe forms of outside text in it. Outside text never stands in a link: links name the page's data, which
// the page's script holds as the variable `page`.
namespace SitePage {

// Text from the server or a user as HTML text: escaped, line breaks kept.
QString escaped(const QString &text);
// The text of an HTML piece the editors wrote: line breaks kept, tags dropped, entities read.
QString plainText(QString html);
// Seconds since 1970 as the site shows them, in the app's own zone.
QString timeText(qint64 seconds, const QString &format = QStringLiteral("yyyy-MM-dd HH:mm"));
// A link's address that calls the bridge's `action` with the page data `argument` names ("page.funds[0]").
QString hybridLink(const QString &action, const QString &argument = QString());
// A link's address that records the analytics event `action`, then, when given, makes the bridge call `then`.
QString statisticLink(const QString &action, const QString &then = QString());
// A whole page: its title, the body, and `data` for the page's script.
DevHttp::Reply document(const QString &title, const QString &body, const QJsonObject &data = {});

} // namespace SitePage
