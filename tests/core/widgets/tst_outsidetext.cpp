/*
 * Opens each screen twice against a local test server. The first pass records what the screen asks
 * for and fetches the same replies again; the second scripts those replies with HTML appended to
 * their Chinese texts and opens the screen afresh. The labels, feed texts and buttons in the
 * window are then read as pairs, the text held and the text displayed. Wherever a marker such as
 * 记0 turns up in the first, the second has to contain the complete markup, which fails as soon as
 * a widget renders the tags.
 */
#include "community/details/HotPointDetailViewController.h"
#include "community/feeds/FeedTextLabel.h"
#include "community/feeds/HotPointViewController.h"
#include "community/models/DynameicModel.h"
#include "community/models/FundIntelegent.h"
#include "community/relations/FancersViewController.h"
#include "community/relations/RecommendAttentionViewController.h"
#include "community/userpage/AttentionUserViewController.h"
#include "core/api/CommunityApi.h"
#include "core/api/OptionalApi.h"
#include "funds/detail/StockAndFundsDetail2ViewController.h"
#include "funds/models/DepositionPlan_FundInfo.h"
#include "home/Index3ViewController.h"
#include "home/OptionsViewController.h"
#include "platform/Button.h"
#include "platform/HyperlinkLabel.h"
#include "tests/community/CommunityTesting.h"

#include <QJsonArray>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTextDocumentFragment>
#include <QUrlQuery>

namespace {

// The markup a reply's texts get; each path has its own number, so every reply's text can be found on screen.
QString markup(int path) {
    // The marker stays visible whether or not the tags are rendered; the tags stay visible only
    // when they are not. Markers are found by substring, so 记1 would also match 记10: a data row
    // must not have more than ten paths.
    return QStringLiteral("<b>记%1</b><img src=\"file:///etc/hosts\" width=\"20000\">").arg(path);
}

// Every text of the reply that holds a Chinese character (names, titles, feeds, mottos) with the path's markup
// appended; numbers, codes and addresses stay as they are, so the screens still read the reply. A feed text with
// fund links is markup by design and read as such, so it stays as it is.
QJsonValue marked(const QJsonValue &value, const QString &tag) {
    static const QRegularExpression chinese(QStringLiteral("[\\x{4e00}-\\x{9fff}]"));
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        // Works on the copy taken above, so the caller's value keeps its texts. Keys are not
        // touched, and nested objects and arrays are reached by recursion.
        for (auto it = object.begin(); it != object.end(); ++it)
            it.value() = marked(it.value(), tag);
        return object;
    }
    if (value.isArray()) {
        QJsonArray array = value.toArray();
        for (auto it = array.begin(); it != array.end(); ++it)
            *it = marked(*it, tag);
        return array;
    }
    if (value.isString() && value.toString().contains(chinese) && !value.toString().contains(QStringLiteral("href")))
        return QJsonValue(value.toString() + tag);
    return value;
}

struct Shown {
    QString raw;   // the text as the widget holds it
    QString shown; // what the reader sees
};

// What a widget that shows text holds and shows: a label that renders markup shows its text without the tags.
std::optional<Shown> shownBy(QWidget *widget) {
    if (auto *link = qobject_cast<HyperlinkLabel *>(widget)) {
        // The label's text counts as HTML here, so a typed tag survives only if its angle brackets
        // were escaped; left as a real tag it is gone from the plain text and the final check
        // fails.
        const QString plain = QTextDocumentFragment::fromHtml(link->text()).toPlainText();
        return Shown{link->plainText(), plain};
    }
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        // AutoText goes by Qt's own guess, as QLabel does when it draws. A label found to be plain
        // keeps its tags in shown.
        const bool markup = label->textFormat() == Qt::RichText ||
                            (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
        const QString shown = markup ? QTextDocumentFragment::fromHtml(label->text()).toPlainText() : label->text();
        // Both forms go into raw, because tags can split a marker in the source, with 记 and 0 in
        // separate spans for example, while the stripped text has it whole.
        return Shown{label->text() + u'\n' + shown, shown};
    }
    if (auto *feed = qobject_cast<FeedTextLabel *>(widget))
        return Shown{feed->plainText(), feed->plainText()};
    if (auto *button = qobject_cast<Button *>(widget))
        return Shown{button->text(), button->text()};
    return std::nullopt;
}

using Opener = std::function<ViewController *()>;

} // namespace

class tst_OutsideText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { m_fixture = std::make_unique<CommunityScreenFixture>(); }
    void cleanup() { m_fixture->close(); }

    void markupFromTheServerShowsAsTyped_data();
    void markupFromTheServerShowsAsTyped();

private:
    void reset() {
        m_fixture->reset();
        m_fixture->signIn();
    }

    // The reply the server gives to what the screen sent, asked for again the same way.
    QByteArray replyTo(const DevServer::Request &request) {
        QUrlQuery query;
        for (auto it = request.params.cbegin(); it != request.params.cend(); ++it)
            query.addQueryItem(it.key(), it.value());
        QUrl url(QStringLiteral("http://127.0.0.1:%1/%2").arg(m_fixture->server->apiPort()).arg(request.path));
        QNetworkAccessManager manager;
        QNetworkReply *reply = nullptr;
        if (request.method == QLatin1String("POST")) {
            QNetworkRequest post(url);
            post.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
            reply = manager.post(post, query.toString(QUrl::FullyEncoded).toUtf8());
        } else {
            url.setQuery(query);
            reply = manager.get(QNetworkRequest(url));
        }
        const bool finished = waitUntil([reply] { return reply->isFinished(); });
        // Deletion waits for the event loop, so readAll() below still has its object. A timeout
        // gives an empty array, which parses to an empty object and fails the caller's check of
        // code.
        reply->deleteLater();
        return finished ? reply->readAll() : QByteArray();
    }

    QList<Shown> everythingShown() const {
        QList<Shown> all;
        // Searches all levels below the window, hidden widgets included, so a text counts even
        // where its widget is not visible at the moment.
        for (QWidget *widget : m_fixture->window->findChildren<QWidget *>()) {
            if (const std::optional<Shown> shown = shownBy(widget))
                all.append(*shown);
        }
        return all;
    }

    bool shows(const QString &text) const {
        for (const Shown &shown : everythingShown()) {
            if (shown.raw.contains(text) || shown.shown.contains(text))
                return true;
        }
        return false;
    }

    static QMap<QString, Opener> openers();

    std::unique_ptr<CommunityScreenFixture> m_fixture;
};

// Keys must match the screen column of the data rows: an unknown name yields an empty function,
// and calling it throws. The entries are functions rather than finished screens because the test
// opens its screen twice.
QMap<QString, Opener> tst_OutsideText::openers() {
    return {
        {"home", [] { return new Index3ViewController; }},
        {"watch list", [] { return new OptionsViewController; }},
        {"timeline", [] { return new HotPointViewController; }},
        {"fans",
         [] {
             auto *screen = new FancersViewController;
             screen->setPassDic({{"action", "hisFancers"}});
             return screen;
         }},
        {"follow suggestions", [] { return new RecommendAttentionViewController; }},
        {"feed detail",
         [] {
             auto *screen = new HotPointDetailViewController;
             // Only the id is set; the text under test has to come from the server's reply, not
             // from the model passed in.
             DynameicModel post;
             post.fid = "70001";
             screen->setPassValue(QVariant::fromValue(post));
             return screen;
         }},
        {"user page",
         [] {
             auto *screen = new AttentionUserViewController;
             FundIntelegent user;
             user.user_id = "30001";
             screen->setPassValue(QVariant::fromValue(user));
             return screen;
         }},
        {"fund page",
         [] {
             auto *screen = new StockAndFundsDetail2ViewController;
             DepositionPlan_FundInfo fund;
             fund.fundCode = "960004";
             fund.fundName = "澄岚新兴动力股票";
             fund.fund_money_type = "0";
             screen->setPassDic({{"FundInfo", QVariant::fromValue(fund)}});
             return screen;
         }},
    };
}

void tst_OutsideText::markupFromTheServerShowsAsTyped_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("paths");
    QTest::newRow("home rows and hot feeds") << "home" << QStringList{"Index/index"};
    QTest::newRow("watch list") << "watch list" << QStringList{OptionalApi::FundsPath};
    QTest::newRow("timeline nicknames and feeds") << "timeline" << QStringList{CommunityApi::TimelinePath};
    QTest::newRow("fans") << "fans" << QStringList{CommunityApi::FansListPath};
    QTest::newRow("follow suggestions") << "follow suggestions" << QStringList{CommunityApi::SuggestionsPath};
    QTest::newRow("feed detail") << "feed detail" << QStringList{CommunityApi::FeedDetailPath};
    // A path's place in the list is its marker number: the user info gets 记0 and the feeds get 记1.
    QTest::newRow("user page header and feeds")
        << "user page" << QStringList{CommunityApi::OtherUserInfoPath, CommunityApi::UserFeedsPath};
    QTest::newRow("fund page and its title") << "fund page" << QStringList{"fund/getFundInfo"};
}

void tst_OutsideText::markupFromTheServerShowsAsTyped() {
    QFETCH(QString, screen);
    QFETCH(QStringList, paths);
    const Opener open = openers().value(screen);

    // First the screen as it asks, to learn what it sends.
    reset();
    m_fixture->push(open());
    QList<DevServer::Request> sent;
    for (const QString &path : paths) {
        WAIT_VERIFY(!m_fixture->requests(path).isEmpty());
        sent.append(m_fixture->requests(path).first());
    }
    QList<QByteArray> replies;
    for (const DevServer::Request &request : sent) {
        const QJsonObject reply = QJsonDocument::fromJson(replyTo(request)).object();
        QVERIFY2(reply.value("code") == "100", qPrintable(request.path));
        // The size before appending is the reply's own index: the first gets 0, the second 1, in
        // step with paths.
        replies.append(QJsonDocument(marked(reply, markup(replies.size())).toObject()).toJson());
    }

    // Then afresh, with markup in every text of those replies.
    reset();
    // The replies must be scripted before the screen opens, or it would load the unmarked ones.
    for (int i = 0; i < paths.size(); ++i)
        m_fixture->server->script(paths.at(i), DevServer::Reply::json(replies.at(i)));
    m_fixture->push(open());
    // Each marker has to appear first. Otherwise the loop below could pass on an empty screen
    // without having checked a thing.
    for (int i = 0; i < paths.size(); ++i)
        WAIT_VERIFY(shows(QStringLiteral("记%1").arg(i)));
    // Spaces become hyphens, so the watch list row gives outsidetext-watch-list.
    renderToPng(m_fixture->window.get(),
                QStringLiteral("outsidetext-") + QString(QTest::currentDataTag()).replace(u' ', u'-'));

    for (const Shown &shown : everythingShown()) {
        for (int i = 0; i < paths.size(); ++i) {
            // A label that renders the tags shows just the name followed by 记0 and fails; a
            // cut-off text fails as well, since the whole markup is required.
            if (shown.raw.contains(QStringLiteral("记%1").arg(i)))
                QVERIFY2(shown.shown.contains(markup(i)),
                         qPrintable(QStringLiteral("shown as \"%1\"").arg(shown.shown)));
        }
    }
}

ORBELUNE_TEST_MAIN(tst_OutsideText)
#include "tst_outsidetext.moc"
