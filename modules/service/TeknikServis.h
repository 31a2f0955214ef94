#pragma once
// The technical service's records (TS_SERVIS): a device taken in for repair, a service call, or
// help by telephone or remote connection, with the parts and labour lines of a job (ISLEMLER rows
// of kind 114 keyed by the record's id as text), their arithmetic and pricing, and the statements
// of the service lists.
#include "core/db/ListeSorgusu.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"
#include "platform/types/Variant.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace fb {
class Database;
}

namespace ServisUrunleri {
struct TUrunKarti;
}

namespace TeknikServis {

// ISLEM_TURU of a record.
enum TServisTuru { stUrunKabulu = 0, stCagri = 1, stUzakYardim = 2 };
// "Ürün Kabulü", "Servis Talebi (Çağrı)", "Destek (Telefon veya Uzaktan Yardım)"; empty for others.
QString IslemTuruMetni(int Tur);
QStringList IslemTurleri();
// The short kind text of the automatic description: "Ürün Kabulü", "Servis Talebi", "Destek".
QString KisaTurMetni(int Tur);
// The ways of delivery (TESLIM_SEKLI): "Müşteri Adresinde" … ; empty for others.
QString TeslimSekliMetni(int Sekil);
QStringList TeslimSekilleri();
// The automatic description: the short kind text, and " - " with the title when it is not blank.
QString OtomatikAciklama(int Tur, const QString& CariUnvani);

struct TServisKaydi {
    int ID = -1; // below 1: a new record
    QString CARI_KOD;
    int ISLEM_TURU = stUrunKabulu;
    QString URUN_KODU, BELGE_NO;
    TDateTime TARIH;
    QString SAAT;
    TDateTime TESLIM_EDILCEK_TARIH;
    QString TESLIM_EDILECEK_SAAT, TEKNISYEN;
    Currency TAHMINI_TUTAR;
    QString ACIKLAMA;
    QString ONEMLI_BILGI_VARMI = QStringLiteral("Hayır");
    QString ONEMLI_BILGI_DETAY, TAKIP_NO;
    Currency NET_UCRET;
    QString SERVIS_YERI, TESLIM_YERI, SON_DURUMU, SIKAYETLER, ARIZA_TESPITI, YAPILAN_ISLEM, NE_ASAMADA,
        YAPILAN_ISLEM_TURU, BEKLENEN_PARCA;
    bool TESLIME_HAZIR = false;
    QString KULLANILAN_MALZEME, GORUSULEN_KISI, GORUSME_NOTLARI;
    std::array<QString, 4> OZEL_KOD;
    TDateTime TESLIM_TARIHI;
    QString TESLIM_SAATI;
    int TESLIM_SEKLI = -1; // -1: none chosen
    QString TESLIM_ALAN, TESLIM_EDEN, TESLIM_NOTLARI;
};

// ---- a parts and labour line -------------------------------------------------------------------

struct TServisSatiri {
    QString StokKodu, Barkod, Birim, StokAdi, FirmaStokKodu;
    double Miktar = 0;
    double DovizFiyati = 0;
    int DovizCinsi = 0;
    double DovizKuru = 1; // the day's rate of DovizCinsi (1 for the local currency)
    double Fiyat = 0, Toplam = 0;
    std::array<double, 8> IskOran{};
    double IskTutar = 0, AraToplam = 0;
    double OTVOran = 0, OTVBirimFiyati = 0, OTVTutar = 0;
    QString TevkifatKodu; // group code of kind 12
    double TevkifatTutar = 0;
    double StopajOran = 0, Stopaj = 0;
    double KdvOran = 0, KdvTutar = 0;
    double OzelIslem = 0, GenelToplam = 0, FiyatKdvDahil = 0;
    int BirimNo = 0;
    QString OTVVergiTuru, StopajVergiKodu, OzelIletisimVergiKodu, TevkifatVergiKodu, OzelMatrahNedeni;
    bool Bos() const { return StokKodu.trimmed().isEmpty(); }
};

// The cell a change came from, for the recalculation.
enum TSatirAlani {
    saMiktar,
    saDovizFiyati,
    saDovizCinsi,
    saFiyat,
    saAraToplam,
    saToplam,
    saIskOran, // any of the eight rates
    saIskTutar,
    saOTVOran,
    saOTVBirimFiyati,
    saOTVTutar,
    saStopajOran,
    saStopaj,
    saKdvTutar,
    saOzelIslem,
    saGenelToplam,
    saTevkifat,
    saDiger,
};

// The withholding share of a VAT-withholding group (multiplier / divisor, a zero divisor as 1); 0
// when the line names none.
double TevkifatPayi(fb::Database& Db, const QString& GrupKodu);
// Recalculates the line after a change of the cell; Pay: the line's withholding share.
void SatirHesapla(TServisSatiri& S, TSatirAlani Degisen, double TevkifatPayi = 0);
// The price of the key N / B: without / with VAT at the line's rate.
double KdvHaric(double Fiyat, double Oran);
double KdvDahil(double Fiyat, double Oran);

// A stock's list price (price type 1 sales, 0 purchase) for the account's price group at the date:
// without VAT when the card's prices include it; price 0 in currency 0 when the list has none.
struct TListeFiyati {
    double Fiyat = 0;
    int ParaBirimi = 0;
};
TListeFiyati StokFiyatiBul(fb::Database& Db, int FiyatTipi, const QString& StokKodu, TDateTime Tarih,
                           int DovizCinsi, const Variant& FiyatGrubu);
// FIYAT_GRUBU of the account (empty when there is none).
QString CariFiyatGrubu(fb::Database& Db, const QString& CariKodu);
// The day's rate of the currency (1 for the local one, 0 when no rate is known).
double GunlukKur(fb::Database& Db, int DovizCinsi, TDateTime Tarih);

// The service report's parts lines: the shared data module's "İşlemler Tablosu" opened on the
// record's lines (kind 114), in the order they were written.
void RaporServisSatirlariAc(int ServisID);
// The price a price source gives (the menu's last prices, over every account): 2 the newest
// purchase-invoice line's unit price, 3 the newest sales-invoice line's, 4 and 5 those lines' price
// in their currency times the day's rate of the stock card's currency; 0 for any other source.
enum TFiyatKaynagi { fkSonAlis = 2, fkSonSatis = 3, fkSonAlisDoviz = 4, fkSonSatisDoviz = 5 };
double FiyatKaynaginaGoreFiyat(fb::Database& Db, const QString& StokKodu, int Kaynak, TDateTime Tarih);
// Puts the stock on the line: the card's name, units, taxes and sales VAT rate, its list price
// for the account and date (a price in another currency converted at the day's rate), quantity 1
// when none; false (the line emptied) when no card has the code.
bool StokSatiraYaz(fb::Database& Db, TServisSatiri& S, const QString& StokKodu, const QString& CariKodu,
                   TDateTime Tarih);

// ---- records ---------------------------------------------------------------------------------

// The next "Evrak No" is the shared numbering's (OrtakIslemler::SonrakiServisBelgeNo).
std::optional<TServisKaydi> Oku(fb::Database& Db, int ID);
// The record's lines in the order they were written; a line whose stock card is gone is left out.
std::vector<TServisSatiri> SatirlariOku(fb::Database& Db, int ID);

// Writes the record in one transaction with its history row (kind 114): an intake with its lines
// in place of its earlier ones (empty lines skipped), a call or a remote help with the columns of
// its form only (the others kept). Texts are cut to their columns; an empty date is written as
// null. Returns the record's id; throws when the row is gone or a statement fails.
// YeniUrun: the device's new card, stored in the same transaction; the record takes its code.
int Kaydet(fb::Database& Db, TServisKaydi& Kayit, const std::vector<TServisSatiri>& Satirlar = {},
           ServisUrunleri::TUrunKarti* YeniUrun = nullptr);
// Deletes the record and its lines in one transaction with its history row; false when no row had
// the id.
bool Sil(fb::Database& Db, int ID);

// The distinct product names, brands and models of the product cards, for the intake's lists.
QStringList UrunAdlari(fb::Database& Db);
QStringList UrunMarkalari(fb::Database& Db);
QStringList UrunModelleri(fb::Database& Db);

// ---- lists ------------------------------------------------------------------------------------

enum TListeTuru {
    ltTumIsler,
    ltServistekiler,
    ltHazirBekleyenler,
    ltTeslimEdilenler,
    ltBekleyenCagrilar,
    ltTumCagrilar,
    ltUzakYardimlar,
};

// The filters of a list; an empty date or code filters nothing.
struct TListeFiltresi {
    TDateTime Tarih1, Tarih2;             // intake (or call) date
    TDateTime TesTarih1, TesTarih2;       // promised date; the delivery date in the delivered list
    TDateTime TeslimTarih1, TeslimTarih2; // delivery date (the all-jobs list)
    QString CariKodu;
};

// Every row carries its id also as ISLEM_ID, the key the work-area lists keep their focus by.
using TListeSorgusu = MurvaDB::TListeSorgusu;
TListeSorgusu ListeSorgusu(TListeTuru Tur, const TListeFiltresi& Filtre);

} // namespace TeknikServis
