#pragma once
// Readable failures for the texts of the conversion tests.
#include <QString>
#include <ostream>

static inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

static inline QString u8(const char* s) {
    return QString::fromUtf8(s);
}
