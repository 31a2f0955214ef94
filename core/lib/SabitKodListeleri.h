#pragma once
// The fixed code lists the screens show: the special consumption tax (ÖTV) lists and the VAT
// withholding codes of the e-invoice standard, the delivery kinds of technical service and the
// current-account kinds.
#include <QString>
#include <vector>

namespace SabitKodListeleri {

// One item of a pick list: the stored value and the text shown.
struct TKodOgesi {
    QString Deger;
    QString Aciklama;
};

// An empty item, then the ÖTV lists by their tax type codes ("0071" "ÖTV 1. LİSTE" …).
const std::vector<TKodOgesi>& OtvListeleri();

// The description of a VAT withholding code (trimmed): empty for an empty code, "Diğer" for "650"
// and every code not in the list; Kisa: "KDV.Tev.-", its first 18 characters and "..".
void TevkifatKodlariMetni(const QString& Kod, bool Kisa, QString& Metin);
QString TevkifatKodlariMetni(const QString& Kod, bool Kisa = false);
// An empty item, then "601 - …" to "623 - …" and "650 - Diğer".
const std::vector<TKodOgesi>& TevkifatListesi();

// The delivery kind "0" … "3" of a service form; any other text leaves Metin as it is.
void TeslimSekliMetni(const QString& Tur, QString& Metin);
// The current-account kind 0 … 8, each with a leading blank (" ALICI"); any other leaves Metin.
void HesapTipiMetni(int Tur, QString& Metin);

} // namespace SabitKodListeleri
