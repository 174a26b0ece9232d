#include "programmes/ProgrammeListOpening.h"

#include "core/screens/FullScreenViewController.h"
#include "funds/detail/FundScreens.h"
#include "platform/NavigationController.h"

void openProgramme(FullScreenViewController *list, const CaseModel &programme) {
    NavigationController *nav = list->navigationController();
    FullScreenViewController *page = nav ? createScreen(QStringLiteral("DepositionPlanViewController")) : nullptr;
    if (!page)
        return;
    page->setPassDic({{QStringLiteral("programmeId"), programme.programmeId},
                      {QStringLiteral("programmeName"), programme.programmeName}});
    nav->pushViewController(page, true);
}
