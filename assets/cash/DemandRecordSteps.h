#pragma once

#include "trading/models/AmountRecordInfo.h"

#include <QList>
#include <QString>

// The timeline of one cash-account movement, by its kind (`amount_type`) and the steps reached (`newhere`):
// a transfer in (2 or 4) has three steps, a requested transfer out (5) two, a completed one (1) one, any other
// kind one step left as its layout has it.
namespace DemandRecordSteps {

enum class Line { Hidden, Layout, Red };

struct Step {
    // The first step of a requested transfer out names the receiving bank in a cell of its own.
    bool bankCell = false;
    // False: the step row stays as its layout has it.
    bool filled = true;
    QString title;
    QString time;
    bool timeHidden = false;
    QString bank;
    QString image;
    bool reached = false;
    Line upper = Line::Hidden;
    Line lower = Line::Hidden;
    int titleTop = -1;
    int upperTop = 0;
    int height = 66;
};

QList<Step> steps(const AmountRecordInfo &record);

} // namespace DemandRecordSteps
