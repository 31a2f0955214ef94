#pragma once
// The master rows that postings name by their code (bank accounts, cash boxes): a card written
// with its code kept unique, a code change carried into every row that names the code, and a
// delete refused while a movement names it. Each of these is one transaction whose rows are
// locked first, so what was checked holds for what is written.
#include "platform/types/Variant.h"

#include <QMap>
#include <QString>
#include <span>

namespace fb {
class Database;
}

namespace HesapKartlari {

// A column that carries the code elsewhere; Engeller: a row there forbids deleting the code.
struct TKodKullanimi {
    const char* Tablo;
    const char* Sutun;
    bool Engeller;
};

struct TKartTanimi {
    const char* Tablo;
    const char* KodSutunu;
    std::span<const char* const> Sutunlar; // what a card may write (the code among them)
    std::span<const TKodKullanimi> Kullananlar;
};

enum TKartKayitSonucu {
    kkKaydedildi,
    kkKodBos,    // no code: nothing written
    kkKodVar,    // a new card's code is another row's: nothing written
    kkYeniKodVar // the new code of a code change is another row's: nothing written
};

// Writes the card's values (columns outside the table's list are left out). ID below 0: a new row,
// its id given back; else the row of the id is updated (added again when another user deleted it),
// its code left as stored. YeniKod, when filled and different, becomes the row's code and that of
// every row that names the old one, in the same transaction.
TKartKayitSonucu Kaydet(fb::Database& Db, const TKartTanimi& Tanim, int& ID,
                        const QMap<QString, Variant>& Degerler, const QString& YeniKod = {});

enum TKartSilmeSonucu {
    ksSilindi,
    ksKullaniliyor, // a movement names the code: nothing deleted
    ksBulunamadi,   // no such row
};
// Deletes every row of the code unless a movement (of any document, a deleted one too) names it.
TKartSilmeSonucu Sil(fb::Database& Db, const TKartTanimi& Tanim, const QString& Kod);

bool KodVar(fb::Database& Db, const TKartTanimi& Tanim, const QString& Kod);
bool Kullaniliyor(fb::Database& Db, const TKartTanimi& Tanim, const QString& Kod);

} // namespace HesapKartlari
