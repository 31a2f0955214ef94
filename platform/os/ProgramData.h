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

} // namespace os
