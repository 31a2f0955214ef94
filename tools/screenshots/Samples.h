#pragma once
// Registry of the sample windows that kavlor-screens renders. A sample file adds its windows with
//   KAVLOR_SAMPLE("grid-basic") { auto* w = new QWidget; ...; return w; }
// The window is shown, given time to lay out, grabbed to <out>/<name>.png and deleted.
#include <QWidget>
#include <functional>
#include <vector>

namespace Samples {

struct Sample {
    const char* name;
    std::function<QWidget*()> make;
};

inline std::vector<Sample>& registry() {
    static std::vector<Sample> list;
    return list;
}

struct Registrar {
    Registrar(const char* name, std::function<QWidget*()> make) {
        registry().push_back({name, std::move(make)});
    }
};

} // namespace Samples

#define KAVLOR_SAMPLE_CAT2(a, b) a##b
#define KAVLOR_SAMPLE_CAT(a, b) KAVLOR_SAMPLE_CAT2(a, b)
#define KAVLOR_SAMPLE(name)                                                                                  \
    static QWidget* KAVLOR_SAMPLE_CAT(sampleMake_, __LINE__)();                                              \
    static const Samples::Registrar KAVLOR_SAMPLE_CAT(sampleReg_, __LINE__)(                                 \
        name, &KAVLOR_SAMPLE_CAT(sampleMake_, __LINE__));                                                    \
    static QWidget* KAVLOR_SAMPLE_CAT(sampleMake_, __LINE__)()
