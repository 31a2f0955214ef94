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
    // How the cost grows with the data: the cost at the larger size over the cost at the smaller (the
    // medians of alternating rounds), against the data's own factor between the two sizes. A cost that
    // grows no faster than its data stays within that factor times the margin, which is for the noise
    // of a loaded machine and for a sort's n log n: 4x the data may cost at most 5x. A program that
    // held a tighter target before keeps it (its own margin).
    // Printed as "<name>: cost x<growth> for x<factor> the data (target <= <limit>) ok".
    static constexpr double kGrowthMargin = 1.25;
    bool growsAtMost(const std::string& name, double smaller, double larger, double dataFactor,
                     double margin = kGrowthMargin) {
        const double growth = smaller > 0 ? larger / smaller : 1e9;
        const double limit = dataFactor * margin;
        const bool ok = growth <= limit;
        std::printf("%s: cost x%.2f for x%.2f the data (target <= %.2f) %s\n", name.c_str(), growth,
                    dataFactor, limit, ok ? "ok" : "MISSED");
        if (!ok) fMissed.push_back(name);
        return ok;
    }
    // The program's own set-up (a database made and filled, a file written) failed: nothing is timed,
    // the verdict says so; the program returns what this returns (1), its temporary folders removed.
    int setupFailed(const std::string& what) {
        std::printf("set-up: %s: MISSED\n", what.c_str());
        fMissed.push_back("set-up: " + what);
        return exitCode();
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
