#pragma once
// The opening quantities and values of every stock card of the firm-year: one row per stock with
// its quantity, unit price and warehouse. Each stock with an opening quantity has an opening
// document of its own (kind 55): a header, the stock line (row code 3) that the stock statements
// and costing read as an incoming movement, and a balancing line (row code 0). A save rewrites the
// documents of every changed row, all of them in one transaction.
#include "modules/common/AcilisFisiOrtak.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"
#include "platform/types/Variant.h"

#include <QMap>
#include <QString>
#include <vector>

namespace fb {
class Database;
}
namespace SayacServisi {
class TSayacServisi;
}

namespace StokAcilisFisi {

using AcilisFisiOrtak::BelgeTarihi;
using AcilisFisiOrtak::ikAcilisDegeri;
using AcilisFisiOrtak::TKontrolSonucu;
constexpr int tkstok = 3;
inline const QString EkranBasligi = QStringLiteral("STOK AÇILIŞ FİŞİ");
inline const QString RaporAdi = QStringLiteral("Stok Açılış Fişi");
inline const QString AciklamaOnEki = QStringLiteral("Açılış Bakiyesi ");
inline const QString SatirAciklamaOnEki = QStringLiteral("Açılış Bakiyesi >> ");
inline const QString BirimFiyatEksik = QStringLiteral("Birim Fiyat Girilmemiş");
inline const QString MiktarEksik = QStringLiteral("Miktar Girilmemiş");
inline const QString KayitMetni = QStringLiteral("Açılış Kayıtları Oluşturuluyor...");
inline const QString SifirlamaSorusu = QStringLiteral(
    "Listede yer alan stok hesaplarının tamamının, Açılış değerleri sıfırlanacaktır. Eminmisiniz ?");
inline const QString SifirlamaIptalSorusu =
    QStringLiteral("Sıfırlama işleminin geri dönüşü yoktur. Vazgeçmek istermisiniz.");
inline const QString YenidenHazirlamaSorusu =
    QStringLiteral("Son kayıt edilen Açılış Değerlerine göre liste yeniden hazırlanacaktır. Ekranda "
                   "girdiğiniz değerler kaybolacaktır. Onaylıyormusunuz.");

struct TAcilisSatiri {
    int IslemID = 0; // the stock's opening document, 0 when none
    int StokID = 0;
    QString StokKodu, StokAdi, Birim;
    double Miktar = 0;
    double BirimFiyat = 0;
    Currency AcilisTutari;
    int DovizCinsi = 0;
    double BirimFiyatDoviz = 0;
    Currency AcilisTutariDoviz;
    QString DepoKodu;
    bool Degisti = false;
};

// Every stock card with its first stored opening. An empty AcilisTarihi takes the date of the
// first opening found.
std::vector<TAcilisSatiri> AcilisListesiHazirla(fb::Database& Db, TDateTime& AcilisTarihi);

// After an edit of the quantity or a price: the values follow (four decimals) and the row is
// marked changed.
void AcilisSatiriHesapla(TAcilisSatiri& Satir);
// "Stokları Sıfırla": every row without quantity, prices, values and warehouse, marked changed.
void StoklariSifirla(std::vector<TAcilisSatiri>& Satirlar);

// The first changed row that cannot be saved, its column "Birim Fiyatı" or "Miktar".
TKontrolSonucu AcilisDegerleriKontrol(const std::vector<TAcilisSatiri>& Satirlar);

// Stores every changed row (the check first: nothing is written when a row fails it): the row's
// former opening goes and, with a quantity above 0, a new one is written. One transaction for all
// rows; a failure leaves every opening as it was. Returns how many rows were changed.
int AcilislariKaydet(fb::Database& Db, SayacServisi::TSayacServisi& Sayac,
                     const std::vector<TAcilisSatiri>& Satirlar, TDateTime AcilisTarihi,
                     const QString& VarsayilanDepo, int CalismaYili);

// The print's variables.
QMap<QString, Variant> RaporDegiskenleri(TDateTime AcilisTarihi, const QString& VarsayilanDepo);

} // namespace StokAcilisFisi
