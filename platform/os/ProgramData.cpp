/*
 * Finds the folder of the shipped data files and the user's own folder, and builds paths below
 * them.
 */
#include "platform/os/ProgramData.h"

#include "platform/os/ProgramDataPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace os {

QString programDataFolder() {
    // The executable's folder is known only through the application object; before that exists,
    // the build folder is the answer.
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

QString userFilesFolder() {
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

QString userFilePath(const QString& relative, const QString& oldFolder) {
    const QString path = QDir(userFilesFolder()).filePath(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The old file is taken over only while nothing exists at the new path, so settings saved
    // there are not overwritten by a later call.
    if (!oldFolder.isEmpty() && !QFileInfo::exists(path)) {
        const QString old = QDir(oldFolder).filePath(relative);
        if (QFileInfo(old).isFile()) QFile::copy(old, path);
    }
    return path;
}

} // namespace os
