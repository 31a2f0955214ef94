#pragma once
// A thread started for work that runs beside the calling thread: kept off the processor the caller
// runs on, so that it does not take that processor from the caller. Made beside a busy thread, a new
// thread is otherwise often put on the caller's own processor and run first, and the caller then
// waits for it there instead of going on beside it.
#include <pthread.h>

namespace os {

// Starts `run(argument)` on a thread of its own that may run on every processor the calling thread
// may use except the one it runs on now; on any of them where that leaves none (a program given one
// processor) or the limit cannot be set. The caller joins it (pthread_join). False, and no thread,
// when none could be started.
bool startSideThread(pthread_t& thread, void* (*run)(void*), void* argument);

} // namespace os
