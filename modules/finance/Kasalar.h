#pragma once
// The firm's cash boxes (KASA) as their list, card and picker keep them. A balance is never
// stored: it is summed from the box's cash rows (TABLO_KODU 2) of documents that are not deleted.
#include "modules/finance/HesapKartlari.h"

#include "platform/types/Currency.h"

#include <QDate>
#include <QList>
#include <QStringList>

namespace fb {
class Database;
}

namespace Kasalar {

// The card's columns, and the rows that carry a box's code.
const HesapKartlari::TKartTanimi& KasaTanimi();

// The list's statement: every box (:PASIF null) or those of that state ("F" also for an empty
// one), with TUTAR its balance up to :TAR1 (every date while null) in the box's own currency: the
// local balance for a box in local currency, the currency balance otherwise; Null without rows.
QStringList ListeSorgusu();

struct TKasaSatiri {
    int ID = 0;
    QString Kodu, Adi, GrupKodu, GrupAdi, MuhasebeKodu, Pasif;
    int ParaBirimi = 0;
    bool HareketVar = false; // without rows the balance shows empty
    Currency Tutar;
};
// The list's rows: BakiyeTarihi empty for every date, Pasif empty for every state.
QList<TKasaSatiri> KasaListesi(fb::Database& Db, const QDate& BakiyeTarihi, const QString& Pasif);

// The picker's statement: every box, active or not, with BAKIYE and BAKIYE_DOVIZ over all dates,
// each side counted only while its sum is above 0; Null without rows, when HAREKETLI is Null too.
QStringList SecimSorgusu();

} // namespace Kasalar
