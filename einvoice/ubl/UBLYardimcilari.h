#pragma once
// Unit codes of UBL quantities and the prefix set-up of UBL-TR documents.
#include <QString>
#include <utility>
#include <vector>

namespace UBLYardimcilari {

// The UN/ECE Rec. 20 code of a unit name typed by the user ("Kg" -> "KGM"); "NIU" when unknown.
QString BirimKoduBul(const QString& birimAdi);

// Puts the prefix rules in force and fills the registry with the UBL-TR prefixes.
void UBLIsimAlanlariniEkle();
// Takes the prefix rules out of force.
void UBLIsimAlanlariniKaldir();

// The UBL-TR prefixes and their namespaces, in declaration order.
const std::vector<std::pair<QString, QString>>& UBLIsimAlanlari();

// Turkish lower case: "I" -> "ı", "İ" -> "i".
QString KucukHarfTR(const QString& metin);

} // namespace UBLYardimcilari
