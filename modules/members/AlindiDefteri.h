#pragma once
// The register of the association's receipt books (UYEALINDIDEFTER): each book's numbers and
// series, who took it empty and who took it back used, its first and last receipt and its total.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <vector>

namespace fb {
class Database;
}

namespace AlindiDefteri {

// The group kind of the books' states in GRUPLAR.
constexpr int gtAlindiDefterSonDurum = 40;

struct TAlindiKaydi {
    int ID = -1; // below 0: a new book
    int MakbuzNo = 0;
    QString BaslamaNo, BitisNo, Serisi;
    QString BosTeslimAdiSoyadi, KullanilmisTeslimAdiSoyadi;
    TDateTime BosTeslimTarihi, KullanilmisTeslimTarihi; // empty: null
    QString Aciklamalar;
    TDateTime IlkTarih, SonTarih;
    QString Durum, DurumAdi; // the state's group code, and its name when read in a list
    Currency ToplamTutar;
};

// The caption of the first number that is not above 0 ("Makbuz No", "Başlangıç No.", "Bitiş
// No."), or nothing. Nothing else is checked: ranges and numbers may repeat.
QString Eksik(const TAlindiKaydi& Kayit);
// Replaces the book's row by a new one in one transaction (the new ID written back into Kayit).
void Kaydet(fb::Database& Db, TAlindiKaydi& Kayit);
TAlindiKaydi Oku(fb::Database& Db, int ID);
bool Sil(fb::Database& Db, int ID);
// A state code that names a group of the books' states.
bool DurumVar(fb::Database& Db, const QString& Kod);
// The books numbered from Ilk to Son (0 or less: 1 and 10000), by number, with their state names.
std::vector<TAlindiKaydi> Defter(fb::Database& Db, int Ilk, int Son);

} // namespace AlindiDefteri
