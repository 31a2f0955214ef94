#pragma once
// Barcode labels of stock cards as data: the label lines of a list of stock codes (one label
// each) or of a stored document's stock and dispatch-note lines (as many as each line's incoming
// quantity), each with its sales price from the price definitions, and the label table "Barkod2"
// that a print expands the lines into, one record per label.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"
#include "platform/types/Variant.h"

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

class TMemData;
namespace fb {
class Database;
}
namespace Kitaplik {
struct TStokKaydi;
}

namespace EtiketBasimi {

// One line of the label grid.
struct TEtiketSatiri {
    QString UrunKodu, UrunAdi, Barkod, SezonYili, Model, SeriNo;
    Currency Fiyat;
    QString DovizCinsi;   // the currency's code ("TL", "USD", ...)
    Variant EtiketSayisi; // as typed in the grid; a whole number prints that many
};

// The first price of STOK_FIYATI for the stock: sales price, currency 0, no price group, at the
// date; price 0 and "TL" without one.
struct TEtiketFiyati {
    Currency Fiyat;
    int ParaBirimi = 0;
};
TEtiketFiyati EtiketFiyatiBul(fb::Database& Db, const QString& StokKodu, TDateTime Tarih);
// The currency code of a price's PARA_BIRIMI: "TL" outside 1-19.
QString EtiketDovizKodu(int ParaBirimi);

// The stock code and incoming quantity of each stock and dispatch-note line of the document, in
// the order stored.
std::vector<std::pair<QString, double>> BelgeSatirlari(fb::Database& Db, int IslemID);

// The label line of a stock code with its count; false (nothing added) for a code without a card.
bool EtiketSatiriEkle(fb::Database& Db, const QString& StokKodu, const Variant& Adet, TDateTime FiyatTarihi,
                      std::vector<TEtiketSatiri>& Satirlar);
// The lines of Ac: the codes with count 1 when IslemID is below 1, else the document's lines.
std::vector<TEtiketSatiri> EtiketSatirlari(fb::Database& Db, int IslemID, const QStringList& StokKodlari,
                                           TDateTime FiyatTarihi);

// The number of labels a line prints: its count as a whole number (a text that is none gives 0).
int BasilacakAdet(const Variant& EtiketSayisi);

// Defines the fields of the label table (closed table).
void BarkodTablosunuTanimla(TMemData& Tablo);
// Reopens the table empty and adds one record per label of every line in order, each from the
// stock card read again (a line whose card is gone adds none).
void BarkodTablosunuDoldur(TMemData& Tablo, const std::vector<TEtiketSatiri>& Satirlar);
// One label record from the card and the line's price.
void BarkodKaydiYaz(TMemData& Tablo, const Kitaplik::TStokKaydi& Stok, const TEtiketSatiri& Satir);

inline const QString VeriSetiAdi = QStringLiteral("Barkod2");
inline const QString TasarimDosyasi = QStringLiteral("Barkod2.fr3");
inline const QString RaporBasligi = QStringLiteral("BARKOD YAZDIRMA");
inline const QString RaporAdi = QStringLiteral("ETİKET");

} // namespace EtiketBasimi
