#pragma once
// A shared library loaded at the first call of one of its functions instead of at the program's start,
// for the C libraries that no start window uses (barcodes, spreadsheets, zip files, XML signatures, XSLT
// style sheets, smart cards), or only when it has secrets to read (libcrypto). The program is not linked
// against such a library: a file of the floor that uses it defines each function it calls, with the library's
// own declaration, as a call through OS_LATE_FUNCTION. A new call of such a library fails to link until its
// line is added there. Only for libraries without C++ static objects: those of a library loaded late are
// destroyed at exit before the program's own, which may still hold its handles (the Firebird client stays
// linked).
#include <atomic>
#include <mutex>

namespace os {

class LateLibrary {
public:
    // Soname: the run-time name the program is built against ("libzip.so.4").
    explicit LateLibrary(const char* Soname) : fSoname(Soname) {}
    LateLibrary(const LateLibrary&) = delete;
    LateLibrary& operator=(const LateLibrary&) = delete;

    // The named function, the library loaded at the first call. Throws Exception with the reason
    // when the library or the function is not there.
    void* function(const char* Name);
    // Whether a call has loaded the library.
    bool loaded() const { return fHandle.load() != nullptr; }
    const char* soname() const { return fSoname; }

private:
    const char* fSoname;
    std::mutex fLock;
    std::atomic<void*> fHandle{nullptr};
};

} // namespace os

// The function Name of the library Library (an os::LateLibrary of static storage), looked up once, as
// a pointer of the type its declaration gives.
#define OS_LATE_FUNCTION(Library, Name)                                                                      \
    ([]() {                                                                                                  \
        static const auto f = reinterpret_cast<decltype(&::Name)>((Library).function(#Name));                \
        return f;                                                                                            \
    }())
