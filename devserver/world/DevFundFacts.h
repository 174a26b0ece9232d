#pragma once

#include <QJsonObject>
#include <QStringList>

class DevWorld;

// What the world says of a fund beyond its figures: its full name, founding day, size, custodian, tags, ideas and
// holdings, each as the seed gives it or, where it gives none, as a fund of its type and code has it. The founding
// day agrees with the history: a fund with less than a full history was founded on its first day.
namespace DevFundFacts {

// Called once the fund's net values are in the world.
void add(DevWorld &world, const QJsonObject &fund);
// The fund's tags as its pages and search show them: the seed's, and "暂停申购" while its trading state (the
// "fund_status" its page reads) stops buying, so the tags and the page's state never disagree.
QStringList labels(const DevWorld &world, const QString &code);

} // namespace DevFundFacts
