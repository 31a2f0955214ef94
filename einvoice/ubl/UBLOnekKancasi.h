#pragma once
// The process-wide prefix registry of UBL documents and the three naming rules it puts in force on the
// XML binding: namespace of a registered child from its class suffix, prefixed name of a created
// child, and look-up of a child by prefixed name first, then by plain name.
#include "einvoice/ubl/XMLBaglama.h"

#include <QString>
#include <utility>
#include <vector>

namespace UBLOnekKancasi {

// A prefix added twice.
class EOnekTekrari : public XMLBaglama::EXMLHata {
    using EXMLHata::EXMLHata;
};

// Puts the rules in force (once) and starts a new, empty registry.
void UBLOnekKancasiKur();
// Adds one prefix; the registry must have been started.
void UBLOnekEkle(const QString& onek, const QString& isimAlani);
// Takes the rules out of force and frees the registry; harmless when not in force.
void UBLOnekKancasiKaldir();

bool KancaKurulu();
// The registry in the order the prefixes were added.
const std::vector<std::pair<QString, QString>>& Onekler();

} // namespace UBLOnekKancasi
