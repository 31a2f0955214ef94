#pragma once
// The rates table of one date as the exchange-rate screen keeps it: the fixed list of currencies,
// the rows of KURLAR stored for the date (Central Bank rates per unit and the firm's six special
// rates), written back in one transaction and deleted by date.
#include "platform/types/Currency.h"

#include <QDate>
#include <QList>
#include <QString>
#include <array>

namespace fb {
class Database;
}

namespace KurTablosu {

struct TKurSatiri {
    int DovizNo = 0; // the program's currency number
    QString Kod, Adi;
    QDate Tarih, YayimTarihi; // empty while nothing is stored for the currency
    Currency Alis, Satis, EfektifAlis, EfektifSatis;
    std::array<Currency, 6> Ozel{}; // OZEL1_ALIS, OZEL1_SATIS … OZEL3_SATIS
    bool Bos() const;               // no rate at all
};

// The eighteen currencies of the screen, in its order, without rates.
QList<TKurSatiri> SabitSatirlar();

struct TOkumaSonucu {
    bool KayitliKurBulundu = false; // some row of the date is stored
    QDate YayimlamaTarihi;          // the publication date of the rows read (empty: none gave one)
};
// Fills the fixed rows with what KURLAR holds for the date; stored codes of no fixed row are left out.
TOkumaSonucu KurlariOku(fb::Database& Db, const QDate& Tarih, QList<TKurSatiri>& Satirlar);

// Writes the rows under the date in one transaction: a currency's row of the date is updated, a
// missing one added; a row without any rate that is not stored is skipped. Names are cut to the
// column, rates kept to four places.
void KurlariKaydet(fb::Database& Db, const QDate& Tarih, const QList<TKurSatiri>& Satirlar);
// Deletes every row of the date; the number deleted.
int KurlariSil(fb::Database& Db, const QDate& Tarih);

// The six special columns, in order.
QString OzelSutunu(int i);

} // namespace KurTablosu
