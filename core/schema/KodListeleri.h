#pragma once
// The four built-in code lists held in memory while a firm-year is open (stock kinds,
// conversion kinds, customs country codes, nationalities). A name longer than its column is
// kept cut to the column's width, as the lists store it.
#include "platform/types/Variant.h"

#include <QList>
#include <QString>

namespace KodListeleri {

struct TListeSatiri {
    int ListeTuru = 0;
    Variant AlanKodu; // integer, or text in the lists whose codes are letters
    QString AlanAdi;
};

struct TKodListesi {
    int ListeTuru = 0;
    int AdGenisligi = 30;
    int KodGenisligi = 0; // 0: integer codes; else the width of the text code
    QList<TListeSatiri> Satirlar;

    // Appends one row, no duplicate check.
    void ListeyeEkle(int listeTuru, int alanKodu, const QString& alanAdi);
    void ListeyeEkle(int listeTuru, const QString& alanKodu, const QString& alanAdi);
    // The name of the first row with that code; empty and false when there is none.
    bool AdBul(const Variant& kod, QString& ad) const;
};

struct TKodListeleri {
    TKodListesi ListeStokTurleri{5, 30, 0, {}};
    TKodListesi ListeDonusumTurleri{6, 50, 0, {}};
    TKodListesi luUlkeKodlari{7, 30, 0, {}};
    TKodListesi memUyruk{8, 30, 5, {}};
};

// Appends the rows of the four lists in their order (5, 6, 7, 8); does not empty them first.
// Raises Exception when a data file is missing or malformed.
void YardimciAlanlarEkle(TKodListeleri& listeler);

} // namespace KodListeleri
