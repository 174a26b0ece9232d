#pragma once

#include <QString>

#include <functional>

class FullScreenViewController;

// How a flow of screens (sign-in, real-name, questionnaire) ends for whoever opened it.
namespace FlowEnd {

using Process = std::function<void(int status)>;

// A block that runs at most once however many of its copies are called; an empty block does nothing.
Process once(Process process);

// Leaves the flow that holds `screen`, then reports `status`. A flow pushed with "step" returns to the opener that
// index names when the stack confirms it (the index names the opener, or the flow's first screen, of class
// `entryClass`, with the opener below it); a presented flow is dismissed; anything else goes one screen back.
void leave(FullScreenViewController *screen, const QString &entryClass, int status, const Process &process);

// The stack index of the opener named by "step", or -1 when the stack does not confirm it.
int openerIndex(FullScreenViewController *screen, const QString &entryClass);

} // namespace FlowEnd
