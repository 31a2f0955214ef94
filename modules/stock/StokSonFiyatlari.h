#pragma once
// The latest stock movements of one stock, overall or with one current account, from which the
// last-prices dialog lets the user take a unit price.
#include "platform/types/DateTime.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace fb {
class Database;
}

namespace StokSonFiyatlari {

struct TSonIslem {
    TDateTime TARIH;
    int32_t ISLEM_KODU = 0;
    QString CARI_KOD;
    double GIREN_MIKTAR = 0, CIKAN_MIKTAR = 0;
    double BIRIM_FIYAT = 0, BIRIM_FIYAT_DOVIZ = 0;
    double BORC = 0, ALACAK = 0;
};

inline constexpr int kSonIslemSayisi = 20;

// The Adet latest stock lines of the code by date, newest first: document lines and dispatch-note
// lines no invoice took; lines taken into another document and deleted documents are left out.
// With CariKodu only the lines of that account; an empty stock code gives nothing.
std::vector<TSonIslem> SonIslemler(fb::Database& Db, const QString& StokKodu,
                                   const QString& CariKodu = QString(), int Adet = kSonIslemSayisi);

} // namespace StokSonFiyatlari
