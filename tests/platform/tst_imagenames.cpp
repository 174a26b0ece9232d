/*
 * Searches the program's sources as text for the image names they ask for and checks that the
 * resources hold each one, so a misspelt or missing picture fails here and not on a screen. For
 * each call found, the first argument is cut out by counting brackets, a bare identifier is
 * replaced by its definitions in the same file, and the literals left are gathered with the path
 * that used them. A second test renders two pictures by name and looks at their pixels.
 */
#include "app/AppScreens.h"
#include "platform/Image.h"
#include "tests/support/TestSetup.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

namespace {

const QStringList Folders{"platform", "core",       "funds",  "account",   "trading",
                          "home",     "programmes", "assets", "community", "groups"};

// The first argument of the call whose opening parenthesis ends at `from`.
QString firstArgument(const QString &source, qsizetype from) {
    // Commas count only outside nested brackets: in `pick(a, b), size)` the comma after a is met
    // at depth 1 and passed over, the next one at depth 0 ends the argument. A closing bracket met
    // at depth 0 is the call's own.
    int depth = 0;
    for (qsizetype i = from; i < source.size(); ++i) {
        const QChar c = source.at(i);
        if (c == u'(' || c == u'{' || c == u'[')
            ++depth;
        else if ((c == u')' || c == u'}' || c == u']') && depth-- == 0)
            return source.mid(from, i - from).trimmed();
        else if (c == u',' && depth == 0)
            return source.mid(from, i - from).trimmed();
    }
    // The text ended inside the argument; an empty one yields no names.
    return {};
}

// Every image name written into a call of Image::named: as a literal, in a choice between literals, or through a
// name given a literal in the same file. Names built at run time are left to the screens' own tests.
QMap<QString, QString> imageNamesInSources(const QString &root) {
    static const QRegularExpression call(QStringLiteral(R"(Image::named\()"));
    // The pattern itself holds a parenthesis followed by a quote, which would end a plain raw
    // string, hence the delimiter.
    static const QRegularExpression literal(QStringLiteral(R"re(QStringLiteral\("([^"]*)"\))re"));
    static const QRegularExpression identifier(QStringLiteral(R"(^[A-Za-z_]\w*$)"));
    QMap<QString, QString> names;
    for (const QString &folder : Folders) {
        QDirIterator it(root + u'/' + folder, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString source = QString::fromUtf8(file.readAll());
            for (const QRegularExpressionMatch &match : call.globalMatch(source)) {
                QString argument = firstArgument(source, match.capturedEnd());
                // Anchored at both ends, the pattern takes a lone name only; a choice between
                // literals goes straight to the search below.
                if (identifier.match(argument).hasMatch()) {
                    const QRegularExpression definition(
                        QStringLiteral(R"re(\b%1\s*[={(]\s*QStringLiteral\("([^"]*)"\))re").arg(argument));
                    // Without a definition in this file the argument stays empty and adds nothing;
                    // with several, the literals of all of them are kept.
                    argument.clear();
                    for (const QRegularExpressionMatch &defined : definition.globalMatch(source))
                        argument += defined.captured();
                }
                // A name used in several files keeps the path visited last, which is enough to
                // find it from the failure message.
                for (const QRegularExpressionMatch &name : literal.globalMatch(argument))
                    names.insert(name.captured(1), QDir(root).relativeFilePath(path));
            }
        }
    }
    return names;
}

} // namespace

class tst_ImageNames : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { registerAppScreens(); }

    void everyNamedImageIsInTheResources() {
        const QMap<QString, QString> names = imageNamesInSources(QStringLiteral(QT_TESTCASE_SOURCEDIR "/.."));
        // The scan itself must find the calls, or the check below proves nothing.
        QVERIFY(names.contains(QStringLiteral("back_icon_1")) || names.contains(QStringLiteral("back_icon_1.png")));
        QStringList missing;
        for (auto it = names.cbegin(); it != names.cend(); ++it) {
            if (!Image::exists(it.key()))
                missing.append(QStringLiteral("%1 (%2)").arg(it.key(), it.value()));
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
    }

    void passwordEyesDrawAtTheirSize_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("open") << QStringLiteral("睁眼");
        QTest::newRow("closed") << QStringLiteral("闭眼");
    }
    void passwordEyesDrawAtTheirSize() {
        QFETCH(QString, name);
        const QImage image = Image::named(name, QSize(25, 25)).toImage();
        // The picture holds two pixels for each one asked for along a side: 25 * 2 = 50.
        QCOMPARE(image.size(), QSize(50, 50));
        // A fully transparent picture would pass the size check, so at least one pixel must have
        // some opacity.
        bool drawn = false;
        for (int y = 0; y < image.height() && !drawn; ++y) {
            for (int x = 0; x < image.width() && !drawn; ++x)
                drawn = qAlpha(image.pixel(x, y)) > 0;
        }
        QVERIFY(drawn);
    }
};

ORBELUNE_TEST_MAIN(tst_ImageNames)
#include "tst_imagenames.moc"
