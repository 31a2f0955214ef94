#include "platform/os/ProgramData.h"

#include "platform/os/ProgramDataPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace os {

QString programDataFolder() {
    if (QCoreApplication::instance()) {
        const QString installed =
            QDir::cleanPath(QDir(QCoreApplication::applicationDirPath())
                                .filePath(QStringLiteral(KAVLOR_DATA_INSTALLED_FROM_BIN)));
        if (QFileInfo(installed).isDir()) return installed;
    }
    return QStringLiteral(KAVLOR_DATA_BUILD_FOLDER);
}

QString programDataPath(const QString& relative) {
    return QDir(programDataFolder()).filePath(relative);
}

} // namespace os
