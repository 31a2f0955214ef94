#pragma once
// Where the files the program ships (database designs, code lists, report designs, schemas) are
// read from. An installed program keeps them in <prefix>/share/kavlor-set/data beside its bin/;
// a program run from its build folder reads the source tree's data/, as the build wrote it down.
#include <QString>

namespace os {

// The data folder, absolute, without a trailing separator: the installed one when it is there
// next to the executable, else the build's. Every reader of shipped files asks this.
QString programDataFolder();
// A file or folder below it, e.g. "tasarim/Yonetim.xml".
QString programDataPath(const QString& relative);

// Where the program writes its own files for the user (printer and report settings, backups): the
// per-user application data folder, the one that also holds the default local databases. The
// program folder is not writable once the program is installed. Absolute, no trailing separator.
QString userFilesFolder();
// A file or folder below it, its parent folder made. When the file is not there yet and oldFolder
// (where earlier versions wrote it, e.g. the program folder) has it, it is copied over first, so
// nothing set before is lost.
QString userFilePath(const QString& relative, const QString& oldFolder = QString());

} // namespace os
