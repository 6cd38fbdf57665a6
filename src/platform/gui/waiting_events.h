// Keeping a program answering the window system while a long piece of work runs on its one thread.
#pragma once

namespace vorn {

// Paints, runs timers and posted calls, and takes close requests; the user's keys and clicks meanwhile are dropped,
// so that no command starts inside the work.
void TakeWaitingEventsWithoutInput();

}  // namespace vorn
