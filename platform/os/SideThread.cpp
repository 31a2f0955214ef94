#include "platform/os/SideThread.h"

#include <sched.h>

namespace os {

bool startSideThread(pthread_t& thread, void* (*run)(void*), void* argument) {
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) == 0) {
        cpu_set_t processors;
        CPU_ZERO(&processors);
        const int here = sched_getcpu();
        bool limited = false;
        if (here >= 0 && sched_getaffinity(0, sizeof processors, &processors) == 0 &&
            CPU_ISSET(here, &processors) && CPU_COUNT(&processors) > 1) {
            CPU_CLR(here, &processors);
            limited = pthread_attr_setaffinity_np(&attributes, sizeof processors, &processors) == 0;
        }
        const bool started = limited && pthread_create(&thread, &attributes, run, argument) == 0;
        pthread_attr_destroy(&attributes);
        if (started) return true;
    }
    // The processors may have been taken from the program meanwhile: anywhere, then.
    return pthread_create(&thread, nullptr, run, argument) == 0;
}

} // namespace os
