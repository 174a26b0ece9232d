#include "devserver/app/FieldLimits.h"

#include "devserver/app/DevServer.h"
#include "devserver/world/DevRequestKeys.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// The longest of every other field: a watch list of every fund and programme the world holds is under 3,000.
constexpr qsizetype AnyField = 10000;

enum class Measure { Plain, Typed };

struct Limit {
    const char *path;
    const char *field;
    qsizetype most;
    Measure measure;
    const char *name;
};

// The editors' own limits; a text they send may carry links to funds, line breaks and pictures as markup.
constexpr Limit Limits[] = {
    {"feed/publish", "title", 30, Measure::Plain, "标题"},
    {"feed/publish", "content", 5000, Measure::Typed, "内容"},
    {"feed/comment", "content", 5000, Measure::Typed, "评论"},
    {"comment/add", "content", 5000, Measure::Typed, "评论"},
    {"userqa/question", "content", 5000, Measure::Typed, "问题"},
    {"userqa/answer", "content", 5000, Measure::Typed, "回答"},
    {"account/changeNick", "nickname", 8, Measure::Plain, "昵称"},
    {"account/WxRegisterStep2", "nickname", 8, Measure::Plain, "昵称"},
    {"account/WxRegisterStep3", "nickname", 8, Measure::Plain, "昵称"},
    {"account/changeSign", "sign", 35, Measure::Plain, "签名"},
    {"account/feedback", "user_mobile", 400, Measure::Plain, "联系方式"},
};

// How long a text the editors sent is as its writer typed it: a fund's link counts as its "$name$", and a line break,
// a picture's marker or an escaped character as one character each.
qsizetype typedLength(const QString &text) {
    static const QRegularExpression markup(
        QStringLiteral("<a href=\"[^\"]*\">|</a>|<br>|<image\\d+>|&(?:amp|lt|gt|quot|#39);"));
    qsizetype length = text.size();
    for (const QRegularExpressionMatch &match : markup.globalMatch(text)) {
        const bool tag = match.capturedView().startsWith(u"<a") || match.capturedView() == u"</a>";
        length -= match.capturedLength() - (tag ? 0 : 1);
    }
    return length;
}

DevHttp::Reply tooLong(const QString &message) {
    return DevHttp::Reply::failure(QStringLiteral("-1"), message);
}

} // namespace

std::optional<DevHttp::Reply> FieldLimits::refusal(const QString &path, const DevHttp::Request &request) {
    for (auto it = request.params.cbegin(); it != request.params.cend(); ++it) {
        const auto own = std::find_if(std::begin(Limits), std::end(Limits), [&](const Limit &limit) {
            return path == QLatin1String(limit.path) && it.key() == QLatin1String(limit.field);
        });
        if (own != std::end(Limits)) {
            if ((own->measure == Measure::Typed ? typedLength(it.value()) : it.value().size()) > own->most)
                return tooLong(QStringLiteral("%1不能超过%2个字").arg(QString::fromUtf8(own->name)).arg(own->most));
        } else if (it.key() == DevServer::RequestKeyField) {
            if (it.value().size() > DevRequestKeys::MaxLength)
                return tooLong(QStringLiteral("请求标识无效"));
        } else if (it.value().size() > AnyField) {
            return tooLong(QStringLiteral("提交的内容过长"));
        }
    }
    return std::nullopt;
}
