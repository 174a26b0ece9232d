/*
 * Pushes the "DepositionPlanViewController" screen onto the list's navigation stack, handing over
 * the programme's id and name in passDic.
 */
#include "programmes/ProgrammeListOpening.h"

#include "core/screens/FullScreenViewController.h"
#include "funds/detail/FundScreens.h"

void openProgramme(FullScreenViewController *list, const CaseModel &programme) {
    pushScreen(list->navigationController(), QStringLiteral("DepositionPlanViewController"),
               {.passDic = {{QStringLiteral("programmeId"), programme.programmeId},
                            {QStringLiteral("programmeName"), programme.programmeName}}});
}
