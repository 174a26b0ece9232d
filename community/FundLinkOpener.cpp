/*
 * An address reaches the navigation only once FundLinkText::fundForLink() has made a fund record
 * of it, passed on inside a QVariant.
 */
#include "community/FundLinkOpener.h"

#include "community/FundLinkText.h"
#include "core/screens/FullScreenViewController.h"
#include "core/screens/FundPageOpener.h"

void FundLinkOpener::open(FullScreenViewController *from, const QString &address) {
    if (const std::optional<DepositionPlan_FundInfo> fund = FundLinkText::fundForLink(address))
        FundPageOpener::openReference(from->navigationController(), QVariant::fromValue(*fund));
}
