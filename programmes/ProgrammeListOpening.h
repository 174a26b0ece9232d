#pragma once

#include "programmes/models/CaseModel.h"

class FullScreenViewController;

// Opens a listed programme's page on the list's stack.
void openProgramme(FullScreenViewController *list, const CaseModel &programme);
