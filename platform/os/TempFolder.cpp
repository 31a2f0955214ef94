#include "platform/os/TempFolder.h"

#include <QDir>
#include <cerrno>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace os {

namespace {

[[noreturn]] void fail(const QString& path) {
    throw std::runtime_error(QStringLiteral("Geçici klasör kullanılamıyor: %1").arg(path).toStdString());
}

} // namespace

QString privateTempFolder() {
    const uid_t uid = ::getuid();
    const QString path = QDir::tempPath() + QStringLiteral("/KavlorSet-%1").arg(uid);
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) fail(path);
    struct stat st {};
    // lstat: a link planted under our name is refused, not followed
    if (::lstat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != uid ||
        (st.st_mode & 0077) != 0)
        fail(path);
    return path + u'/';
}

} // namespace os
