/*
 * Builds the HTML shell the site's pages share and the pieces that go into it: escaped text,
 * times, and javascript links that call the bridge script. A link carries an action name and an
 * expression over the script variable page, which the document function fills from the JSON it is
 * given, so a page's links and data must be made together.
 */
#include "devserver/site/SitePage.h"

#include "devserver/world/TradingCalendar.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QRegularExpression>

namespace {

// The page's data for its script: a JSON literal that cannot end the script element it stands in.
QString scriptData(const QJsonObject &data) {
    QString json = QString::fromUtf8(QJsonDocument(data).toJson(QJsonDocument::Compact));
    // In compact JSON these characters stand only inside strings, so a script reads each escape
    // back as the same character.
    json.replace(u'<', QLatin1String("\\u003c"))
        .replace(u'>', QLatin1String("\\u003e"))
        .replace(u'&', QLatin1String("\\u0026"));
    // JSON allows these two separators raw, but older JavaScript engines take them for line ends
    // and reject the string.
    json.replace(QChar(0x2028), QLatin1String("\\u2028")).replace(QChar(0x2029), QLatin1String("\\u2029"));
    return json;
}

} // namespace

QString SitePage::escaped(const QString &text) {
    QString html = text.toHtmlEscaped();
    // After the escaping, which would otherwise turn the inserted tags into visible text.
    html.replace(u'\n', QLatin1String("<br>"));
    return html;
}

QString SitePage::plainText(QString html) {
    static const QRegularExpression lineBreak(QStringLiteral("<br\\s*/?>"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    // Line breaks go first, as the general tag pattern would match and drop them too.
    html.replace(lineBreak, QStringLiteral("\n")).remove(tag);
    // Entities are read once the tags are gone, so an escaped angle bracket survives as text. The
    // ampersand comes last, so a doubly escaped entity is undone by one level only.
    html.replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&quot;"), QLatin1String("\""))
        .replace(QLatin1String("&#39;"), QLatin1String("'"))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
    return html;
}

QString SitePage::timeText(qint64 seconds, const QString &format) {
    return TradingCalendar::timeOf(seconds).toString(format);
}

QString SitePage::hybridLink(const QString &action, const QString &argument) {
    return argument.isEmpty() ? QStringLiteral("javascript:hybrid('%1')").arg(action)
                              : QStringLiteral("javascript:hybrid('%1',%2)").arg(action, argument);
}

// A given then must start with the javascript: prefix, as hybridLink's results do: its first 11
// characters are cut off unchecked.
QString SitePage::statisticLink(const QString &action, const QString &then) {
    // Two calls in one turn would leave only the last navigation; the second waits for the next turn.
    return then.isEmpty() ? QStringLiteral("javascript:statistic('%1')").arg(action)
                          : QStringLiteral("javascript:statistic('%1');setTimeout(function(){%2},0)")
                                .arg(action, then.mid(QStringLiteral("javascript:").size()));
}

DevHttp::Reply SitePage::document(const QString &title, const QString &body, const QJsonObject &data) {
    // The title is escaped here but the body goes in as it is, so callers escape the text they put
    // in it.
    const QString page =
        QStringLiteral("<!DOCTYPE html>\n<html lang=\"zh-CN\">\n<head>\n<meta charset=\"utf-8\">\n"
                       "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
                       "<title>%1</title>\n<link rel=\"stylesheet\" href=\"/css/site.css\">\n"
                       "<script src=\"/js/bridge.js\"></script>\n<script>var page = %2;</script>\n</head>\n<body>\n%3"
                       "</body>\n</html>\n")
            .arg(title.toHtmlEscaped(), scriptData(data), body);
    return DevHttp::Reply{200, page.toUtf8(), "text/html; charset=utf-8", 0, {}};
}
