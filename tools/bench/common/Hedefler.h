#pragma once
// What every benchmark program shares for its verdict: the median of a side's rounds, and its
// figures printed beside their targets, the program's exit status telling whether any missed.
// Sides are measured in alternating rounds (one round of each in turn, so that a change in the
// machine's load falls on both) and compared by their medians, not the best of each.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace bench {

inline double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The figures of one program. Each is printed on a line of its own as
// "<name>: <value> (target <= <limit>) ok" or "... MISSED"; exitCode() is 1 when one missed.
class Targets {
public:
    bool atMost(const std::string& name, double value, double limit) {
        return report(name, value, limit, value <= limit, "<=");
    }
    bool atLeast(const std::string& name, double value, double limit) {
        return report(name, value, limit, value >= limit, ">=");
    }
    // A check that has no figure (results that must agree, a run that must succeed).
    bool holds(const std::string& name, bool ok) {
        std::printf("%s: %s\n", name.c_str(), ok ? "ok" : "MISSED");
        if (!ok) fMissed.push_back(name);
        return ok;
    }
    bool allMet() const { return fMissed.empty(); }
    int exitCode() const {
        if (fMissed.empty()) {
            std::printf("every figure within its target\n");
            return 0;
        }
        std::printf("missed:");
        for (const std::string& m : fMissed)
            std::printf(" [%s]", m.c_str());
        std::printf("\n");
        return 1;
    }

private:
    bool report(const std::string& name, double value, double limit, bool ok, const char* op) {
        std::printf("%s: %.2f (target %s %.2f) %s\n", name.c_str(), value, op, limit, ok ? "ok" : "MISSED");
        if (!ok) fMissed.push_back(name);
        return ok;
    }
    std::vector<std::string> fMissed;
};

} // namespace bench
