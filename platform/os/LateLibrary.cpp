#include "platform/os/LateLibrary.h"

#include "platform/types/Exception.h"

#include <dlfcn.h>

namespace os {

void* LateLibrary::function(const char* Name) {
    void* handle = fHandle.load();
    if (!handle) {
        std::lock_guard<std::mutex> l(fLock);
        handle = fHandle.load();
        if (!handle) {
            handle = dlopen(fSoname, RTLD_NOW | RTLD_LOCAL);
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
