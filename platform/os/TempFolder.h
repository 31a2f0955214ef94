#pragma once
// A temporary folder of the current user alone, for files the program writes out to open them
// (documents taken from the database). The shared system temporary folder lets any local user
// place a file or link under the name we are about to write; this folder is created with owner
// rights only and is checked on every call.
#include <QString>

namespace os {

// "<system temp>/KavlorSet-<uid>/", ending in the separator; created when missing. Raises
// std::runtime_error with a Turkish text when the folder cannot be made or is not ours alone.
QString privateTempFolder();

} // namespace os
