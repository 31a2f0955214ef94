// A side thread: off the caller's processor where the caller may use others, on the one it has where
// it may use no other.
#include "platform/os/SideThread.h"

#include <gtest/gtest.h>
#include <sched.h>

namespace {

struct TWhere {
    int processor = -1;
    cpu_set_t allowed{};
};

void* Report(void* argument) {
    auto* w = static_cast<TWhere*>(argument);
    w->processor = sched_getcpu();
    sched_getaffinity(0, sizeof w->allowed, &w->allowed);
    return nullptr;
}

// The calling thread's own processors, given back at the end of the test.
struct TProcessorsKept {
    cpu_set_t kept{};
    TProcessorsKept() { sched_getaffinity(0, sizeof kept, &kept); }
    ~TProcessorsKept() { sched_setaffinity(0, sizeof kept, &kept); }
};

} // namespace

TEST(SideThread, RunsOffTheCallersProcessorOrOnItsOnlyOne) {
    TProcessorsKept kept;
    if (CPU_COUNT(&kept.kept) < 2) GTEST_SKIP() << "needs two processors";
    int first = -1, second = -1;
    for (int i = 0; i < CPU_SETSIZE && second < 0; ++i)
        if (CPU_ISSET(i, &kept.kept)) (first < 0 ? first : second) = i;
    struct TCase {
        const char* name;
        bool two; // the caller may use two processors, else one
    };
    for (const TCase& c : {TCase{"two processors", true}, TCase{"one processor", false}}) {
        SCOPED_TRACE(c.name);
        cpu_set_t mine;
        CPU_ZERO(&mine);
        CPU_SET(first, &mine);
        if (c.two) CPU_SET(second, &mine);
        ASSERT_EQ(sched_setaffinity(0, sizeof mine, &mine), 0);
        TWhere w;
        pthread_t t;
        ASSERT_TRUE(os::startSideThread(t, &Report, &w));
        ASSERT_EQ(pthread_join(t, nullptr), 0);
        ASSERT_GE(w.processor, 0);
        if (c.two) {
            // One of the caller's two, the one it was not on: never one the caller may not use.
            cpu_set_t both;
            CPU_AND(&both, &w.allowed, &mine);
            EXPECT_EQ(CPU_COUNT(&w.allowed), 1);
            EXPECT_TRUE(CPU_EQUAL(&both, &w.allowed));
            EXPECT_TRUE(CPU_ISSET(w.processor, &w.allowed));
        } else {
            EXPECT_EQ(w.processor, first);
            EXPECT_TRUE(CPU_EQUAL(&w.allowed, &mine));
        }
    }
}
