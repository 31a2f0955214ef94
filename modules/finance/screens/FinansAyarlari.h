#pragma once
// The numbered program settings the bank and rates screens read their captions from.
#include <QString>

namespace FinansEkranlari {

// A numbered setting's text, trimmed; empty when the settings are not open or cannot be read.
QString AyarMetni(int No);

} // namespace FinansEkranlari
