#pragma once
// The kit's ANSI files are text in code page 1254 (Turkish Windows).
#include <QByteArray>
#include <QString>

QString Cp1254Metin(const QByteArray& bytes);
// Characters outside the code page become "?".
QByteArray Cp1254Bayt(const QString& text);
