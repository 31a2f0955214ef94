#include "platform/os/LateLibrary.h"

#include "platform/types/Exception.h"

#include <QFile>
#include <dlfcn.h>
#include <link.h>
#include <string>
#include <vector>

namespace os {

namespace {

// The folders the loader searches for the program's own libraries (its RUNPATH with $ORIGIN
// resolved, then the system's), in order. A bare name given to dlopen is searched along the
// RUNPATH of the caller, which under a sanitizer is the sanitizer's runtime, not the program.
std::vector<std::string> ProgramSearchPath() {
    std::vector<std::string> dirs;
    void* self = dlopen(nullptr, RTLD_NOW);
    if (!self) return dirs;
    Dl_serinfo size;
    if (dlinfo(self, RTLD_DI_SERINFOSIZE, &size) == 0) {
        std::vector<char> buffer(size.dls_size);
        auto* info = reinterpret_cast<Dl_serinfo*>(buffer.data());
        *info = size;
        if (dlinfo(self, RTLD_DI_SERINFOSIZE, info) == 0 && dlinfo(self, RTLD_DI_SERINFO, info) == 0)
            for (unsigned i = 0; i < info->dls_cnt; ++i)
                dirs.emplace_back(info->dls_serpath[i].dls_name);
    }
    dlclose(self);
    return dirs;
}

void* Open(const char* Soname) {
    if (std::string(Soname).find('/') == std::string::npos)
        for (const std::string& dir : ProgramSearchPath()) {
            const std::string path = dir + '/' + Soname;
            if (QFile::exists(QString::fromStdString(path)))
                if (void* h = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) return h;
        }
    return dlopen(Soname, RTLD_NOW | RTLD_LOCAL);
}

} // namespace

void* LateLibrary::function(const char* Name) {
    void* handle = fHandle.load();
    if (!handle) {
        std::lock_guard<std::mutex> l(fLock);
        handle = fHandle.load();
        if (!handle) {
            handle = Open(fSoname);
            if (!handle)
                throw Exception(QStringLiteral("%1 kitaplığı yüklenemedi: %2")
                                    .arg(QString::fromLatin1(fSoname), QString::fromLocal8Bit(dlerror())));
            fHandle.store(handle);
        }
    }
    void* f = dlsym(handle, Name);
    if (!f)
        throw Exception(QStringLiteral("%1 kitaplığında %2 yok.")
                            .arg(QString::fromLatin1(fSoname), QString::fromLatin1(Name)));
    return f;
}

} // namespace os
