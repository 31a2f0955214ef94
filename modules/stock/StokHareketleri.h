#pragma once
// The stock movement statement as data: one stock's movement rows (stock lines of documents and
// the lines of dispatch notes not yet invoiced, deleted documents left out), optionally of one
// account and a period, after the carried-forward row of everything before the period; the
// running remaining quantity over the rows as they are shown, the footers, and the side views of
// the statement (warehouse distribution, open orders, dispatch notes, the monthly summary of the
// working year and the price analysis). Every value reaches SQL as a parameter.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"
#include "platform/types/Variant.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace fb {
class Database;
class Transaction;
} // namespace fb

namespace StokHareketleri {

struct TFiltre {
    QString StokKodu;         // trimmed; empty: every stock
    QString CariKodu;         // trimmed; empty: every account
    TDateTime Tarih1, Tarih2; // the empty date sets no bound
};

// One row of the movements grid.
struct THareketSatiri {
    bool Devir = false; // the carried-forward row
    int IslemID = 0, IslemKodu = 0;
    TDateTime Tarih, Vade;
    QString StokKod, StokAdi, Birim, StokGrupKodu, StokGrupAdi;
    QString BelgeNo, Aciklama, EkAciklama, GenisAciklama, TakipKodu;
    QString DepoKod, DepoAdi;
    QString CariKod, CariUnvani, CariGrupKodu, CariTelefonu, CariCepTelefonu, CariOzelKod[4];
    double GirenMiktar = 0, CikanMiktar = 0;
    double KalanMiktar = 0; // running, over the rows as shown
    double BirimFiyat = 0, BirimFiyatKdvDahil = 0;
    Currency Borc, BorcIlave, Alacak, AlacakIlave;
    Currency KdvTutar, StopajTutar, OzIslem, GenelToplam;
    int OrjinalDoviz = 0, DovizCinsi = 0;
    double BirimFiyatDoviz = 0, BirimFiyatDovizKdvDahil = 0;
    Currency BorcDoviz, AlacakDoviz, DovizKdvTutar, DovizOzIslem, DovizStopajTutar, DovizGenelToplam;
    QString OzelKod[10], OzelKodAdi[10];
    TDateTime OzelTarih[3];
    double OzelTutar[3] = {0, 0, 0};
    QString Entegre;

    Currency BorcToplami() const { return Borc + BorcIlave; }
    Currency AlacakToplami() const { return Alacak + AlacakIlave; }
};

// Unit prices of a row: the totals over the quantity (in + out rounded to four places, 0 counting
// as 1); the VAT-inclusive ones rounded to eight places.
double BirimFiyatHesapla(Currency BorcToplami, Currency AlacakToplami, double Giren, double Cikan);
double KdvDahilBirimFiyatHesapla(Currency Kdv, Currency BorcToplami, Currency AlacakToplami, double Giren,
                                 double Cikan);

// The last purchase price of the stock before the date (kinds 11, 21 and 55 with a price) and the
// currency price of the same day's first row (DOVIZLI_BORC over the quantity); 0 without one.
struct TSonAlisFiyati {
    double Fiyat = 0, DovizFiyat = 0;
};
TSonAlisFiyati SonAlisFiyati(fb::Database& Db, fb::Transaction& Tr, const QString& StokKodu, TDateTime Tarih);
// The remaining quantity of the stock before the date: in − out of its counted rows.
double DevirMiktari(fb::Database& Db, fb::Transaction& Tr, const QString& StokKodu, TDateTime Tarih);

// The description of the carried-forward row.
QString DevirAciklamasi(TDateTime Tarih1);

// Reads the carried-forward row (only with a start date) and the movements in one read
// transaction, dated order with the incoming rows of a day first, and the running remaining
// quantity in that order.
std::vector<THareketSatiri> HareketleriHazirla(fb::Database& Db, const TFiltre& Filtre);

// The running remaining quantity over the rows shown, in the shown order (indexes into Satirlar);
// rows not shown keep 0.
void KalanMiktarlariHesapla(std::vector<THareketSatiri>& Satirlar, const std::vector<int>& GorunenSira);

struct TAltToplamlar {
    Currency Borc, Alacak, BorcToplami, AlacakToplami;
    double OzelTutar[3] = {0, 0, 0};
    double GirenMiktar = 0, CikanMiktar = 0;
    double KalanMiktar() const;
};
TAltToplamlar AltToplamlar(const std::vector<THareketSatiri>& Satirlar, const std::vector<int>& GorunenSira);

// ---- the side views ------------------------------------------------------------------------------

// The rows of a side view by field name.
struct TTablo {
    QStringList Alanlar;
    std::vector<std::vector<Variant>> Satirlar;
    int Sutun(const QString& Alan) const { return int(Alanlar.indexOf(Alan)); }
    Variant Deger(size_t Satir, const QString& Alan) const;
};

// Per stock and warehouse: GIREN_MIKTAR, CIKAN_MIKTAR, KALAN_MIKTAR (kinds 11-14, and 21, 22 while
// not invoiced), with STOK_ADI and DEPO_ADI ("Merkez Depo" for a code without a warehouse row).
TTablo DepoDagilimi(fb::Database& Db, const QString& StokKodu);

// The open lines of received (kind 17) or given (kind 18) orders, by date: ordered, shipped,
// remaining quantity, the stock's real quantity and, for received orders, the quantity needed for
// shipment (IHTIYAC_MIKTARI), for given orders the stock after delivery (TESLIM_SONRASI_STOK).
TTablo AcikSiparisler(fb::Database& Db, const TFiltre& Filtre, bool Alinan);
// The stock's real quantity: in − out over the counted rows (row code 3, or 31 not invoiced).
double GercekStok(fb::Database& Db, fb::Transaction& Tr, const QString& StokKodu);
// Needed for shipment, and the stock after delivery, as the order views compute them.
double SevkIcinGereken(double Kalan, double GercekStok);
double TeslimSonrasiStok(double Kalan, double GercekStok);

// Dispatch-note lines (row code 31 of kinds 21, 22, 133, 134), newest first.
TTablo Irsaliyeler(fb::Database& Db, const TFiltre& Filtre);

// The monthly summary of the working year: "DÖNEM BAŞI" then the twelve months, with the running
// quantity and amount balance.
struct TAylikSatir {
    QString Donem;
    bool Bos = true; // a month without rows
    double Giren = 0, Cikan = 0, Kalan = 0;
    Currency GirenTutar, CikanTutar, TutarBakiye;
};
std::vector<TAylikSatir> AylikOzet(fb::Database& Db, const QString& StokKodu, int Yil);
// The chart's category labels: "DB", then the short month names.
QString GrafikEtiketi(int Kategori);

// The analysis table of thirteen rows.
struct TAnalizSatiri {
    QString No;
    int Grup = 0; // 1 "ALIŞ", 2 "SATIŞ", 3 "MİKTAR", 4 "ENVANTER"
    QString Bilgi;
    TDateTime Tarih;
    double Miktar = 0;
    double Tutar = 0;
    QString Aciklamalar;
};
QString AnalizGrubuMetni(int Grup);
std::vector<TAnalizSatiri> Analiz(fb::Database& Db, const QString& StokKodu);

inline const QString RaporAdi = QStringLiteral("Stok Hareketleri");
inline const QString RaporBasligi = QStringLiteral("STOK HAREKETLERİ");
inline const QString StokSecilmediSorusu =
    QStringLiteral("Stok hareket raporu için Stok kodu seçmeniz gerekmektedir. Tüm Stok hesaplarını birlikte "
                   "alınacaktır. onaylıyor musunuz ?");

} // namespace StokHareketleri
