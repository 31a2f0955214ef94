#pragma once
// The stock count: the stocks of one kind with the quantity the books hold at the count date
// (every warehouse), the quantity the counter found, and the differences booked as two slips, a
// surplus slip (kind 19, other stock entry) and a shortage slip (kind 20, other stock issue), both
// valued at a price chosen from the stocks' purchase or sales history. Each slip has one counter
// line (row code 0) for the total, so its voucher posts the stock against the count-difference
// account.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"
#include "platform/types/Exception.h"
#include "platform/types/Variant.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace fb {
class Database;
class Transaction;
} // namespace fb
namespace SayacServisi {
class TSayacServisi;
}
namespace OrtakIslemler {
class IYevmiyeServisi;
}

namespace StokEnvanterSayimi {

constexpr int ikSairStokGiris = 19;
constexpr int ikSairStokCikis = 20;
inline const QString EkranBasligi = QStringLiteral("STOK ENVANTER SAYIMI");
inline const QString RaporAdi = QStringLiteral("Envanter Sayım Raporu");
inline const QString FazlaBelgeNo = QStringLiteral("SAYIM FAZLASI");
inline const QString NoksanBelgeNo = QStringLiteral("SAYIM NOKSANI");
inline const QString FazlaAciklama = QStringLiteral("Envanter Sayım Fişi Mal Sayfım Fazlası");
inline const QString NoksanAciklama = QStringLiteral("Envanter Sayım Fişi Mal Sayfım Noksanı");
inline const QString LogAciklamasi = QStringLiteral("ENVANTER SAYIMINDAN");
inline const QString SayimTarihiEksik = QStringLiteral("Sayım Tarihi Girilmemiş");

// The lists of the screen, by item index.
QStringList StokTipleri();        // "Ticari Mal" .. "Yardımcı Madde" (STOK_TURU 0-5)
QStringList DegerlemeFiyatlari(); // "Son Alış Fiyatı" .. "En Düşük Satış Fiyatı"
QStringList Durumlar();           // "Aktif Stoklar", "Kullanılmayan Stoklar", "Tümü"

enum TDegerlemeFiyati {
    dfSonAlis,
    dfEnYuksekAlis,
    dfEnDusukAlis,
    dfSonSatis,
    dfEnYuksekSatis,
    dfEnDusukSatis
};
enum TDurum { dAktif, dKullanilmayan, dTumu };

struct TSayimSecenekleri {
    int StokTipi = 0;
    TDateTime SayimTarihi; // empty: 31 December of the working year for the list
    int DegerlemeFiyati = dfSonAlis;
    bool EksiBakiyeler = true;
    bool TumStoklariSifirla = false;
    int Durum = dAktif;
};

struct TSayimSatiri {
    int ID = 0;
    QString StokKodu, StokAdi, Birim, Barkod;
    int StokTuru = 0;
    double BirimFiyat = 0;
    double KalanMiktar = 0;          // book quantity at the count date
    std::optional<double> SonMiktar; // counted; none: not counted
    // max(counted - book, 0) and |min(counted - book, 0)|; 0 when not counted.
    double GirenMiktar() const;
    double CikanMiktar() const;
    Currency GirisTutar() const; // unit price × quantity to enter, four decimals
    Currency CikisTutar() const;
};

// The listed stocks in code order with their book quantities and valuation prices (one grouped
// query each, no query per stock); with the options, a negative book is pre-counted 0 and, with
// "Tüm Stok Hesaplarını Sıfırla", every positive one too.
std::vector<TSayimSatiri> SayimListesiHazirla(fb::Database& Db, const TSayimSecenekleri& Secenekler,
                                              int CalismaYili);
// The book quantities at the date (all warehouses, dispatch-note lines only while not invoiced,
// deleted documents left out), by stock code.
QMap<QString, double> KalanMiktarlar(fb::Database& Db, TDateTime Tarih, fb::Transaction* Tr = nullptr);

struct TSayimSonucu {
    int FazlaIslemID = 0;  // 0: no surplus slip written
    int NoksanIslemID = 0; // 0: no shortage slip written
};

// Writes the slips of the counted rows, both in one transaction. The book quantities are read
// again inside it, so a movement saved since the list was prepared is counted. An empty count date
// is refused (ESayimTarihi) before anything is written.
class ESayimTarihi : public Exception {
public:
    using Exception::Exception;
};
TSayimSonucu SayimFisleriniKaydet(fb::Database& Db, SayacServisi::TSayacServisi& Sayac,
                                  OrtakIslemler::IYevmiyeServisi* Yevmiye,
                                  std::vector<TSayimSatiri>& Satirlar, TDateTime SayimTarihi);

// The footer sums of the quantity and amount columns.
struct TSayimToplami {
    double Giren = 0, Cikan = 0;
    Currency GirisTutar, CikisTutar;
};
TSayimToplami Toplamlar(const std::vector<TSayimSatiri>& Satirlar);

QMap<QString, Variant> RaporDegiskenleri(const TSayimSecenekleri& Secenekler);

} // namespace StokEnvanterSayimi
