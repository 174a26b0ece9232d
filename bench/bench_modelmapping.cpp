// Mapping a 10,000-row reply (about 1 MB of JSON) into models, against parsing the same bytes alone in the same
// run, mapping straight from the parsed document and, for comparison, after turning it into QVariantMaps.
#include "core/net/ReplyModels.h"
#include "core/toolbox/Utils.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <benchmark/benchmark.h>

struct FundRow {
    Q_GADGET
    Q_PROPERTY(QString fund_code MEMBER fund_code)
    Q_PROPERTY(QString fund_name MEMBER fund_name)
    Q_PROPERTY(QString fund_type MEMBER fund_type)
    Q_PROPERTY(QString nav MEMBER nav)
    Q_PROPERTY(QString nav_date MEMBER nav_date)
    Q_PROPERTY(QString day_rate MEMBER day_rate)
    Q_PROPERTY(QString year_rate MEMBER year_rate)
    Q_PROPERTY(QString risk_level MEMBER risk_level)
    Q_PROPERTY(QString fund_money_type MEMBER fund_money_type)
    Q_PROPERTY(QString is_follow MEMBER is_follow)
public:
    QString fund_code, fund_name, fund_type, nav, nav_date, day_rate, year_rate, risk_level, fund_money_type, is_follow;
};
ORBELUNE_MODEL(FundRow);

namespace {

const QByteArray &replyBytes() {
    static const QByteArray bytes = [] {
        QByteArray json;
        json += R"({"code":"100","message":"","systime":1462068000,"data":{"result":[)";
        for (int i = 0; i < 10000; ++i) {
            if (i)
                json += ',';
            json += QStringLiteral(R"({"fund_code":"%1","fund_name":"澄岚新兴动力股票%2","fund_type":"混合型",)"
                                   R"("nav":%3,"nav_date":"2016-05-01","day_rate":%4,"year_rate":"12.34",)"
                                   R"("risk_level":3,"fund_money_type":"3","is_follow":false})")
                        .arg(i, 6, 10, QChar(u'0'))
                        .arg(i)
                        .arg(1 + i / 10000.0, 0, 'f', 4)
                        .arg((i % 200 - 100) / 37.0, 0, 'f', 2)
                        .toUtf8();
        }
        json += "]}}";
        return json;
    }();
    return bytes;
}

void BM_ParseOnly(benchmark::State &state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(QJsonDocument::fromJson(replyBytes()));
    state.SetBytesProcessed(state.iterations() * replyBytes().size());
}
BENCHMARK(BM_ParseOnly)->Unit(benchmark::kMillisecond);

// The app's own road: the parsed reply object, its payload and the list mapped as a screen maps it.
void BM_ParseAndMap(benchmark::State &state) {
    for (auto _ : state) {
        const QJsonObject reply = QJsonDocument::fromJson(replyBytes()).object();
        const QList<FundRow> funds = ReplyModels::listOf<FundRow>(ReplyModels::result(reply));
        benchmark::DoNotOptimize(funds);
    }
    state.SetBytesProcessed(state.iterations() * replyBytes().size());
}
BENCHMARK(BM_ParseAndMap)->Unit(benchmark::kMillisecond);

// The same rows taken from the reply as the request road hands it over, converted into QVariantMaps first.
void BM_ParseConvertAndMap(benchmark::State &state) {
    for (auto _ : state) {
        const QVariantMap reply = QJsonDocument::fromJson(replyBytes()).object().toVariantMap();
        const QVariantList rows = reply.value("data").toMap().value("result").toList();
        QList<FundRow> funds;
        funds.reserve(rows.size());
        for (const QVariant &row : rows)
            funds.append(Utils::objectWithDictionary<FundRow>(row));
        benchmark::DoNotOptimize(funds);
    }
    state.SetBytesProcessed(state.iterations() * replyBytes().size());
}
BENCHMARK(BM_ParseConvertAndMap)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

#include "bench_modelmapping.moc"
