#pragma once
// The current-account reports over the movement rows: the dated balances of all accounts, the
// movements of an account group, purchases, sales, collections and payments per account, the
// movements of every account carrying one tax or identity number, the accounts without movement
// and their last sale dates, the guarantees and the sales per account. Every value typed by the
// user reaches SQL as a bound parameter; deleted documents (kind 66) never count.
#include "modules/accounts/CariEkstresi.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace fb {
class Database;
}

namespace CariRaporlari {

// ---- dated balances ------------------------------------------------------------------------------

struct TCariTarihliBakiye {
    Currency Bakiye, BakiyeDoviz;
};

// The balances of every account up to and including a date, from one grouped query; a second
// date loads again, so a balance always answers for the date asked. Debit and credit sums are
// netted as they are (a negative sum counts with its sign).
class TCariBakiyeOnbellegi {
public:
    void CariBakiyeleriniHazirla(fb::Database& Db, TDateTime Tarih);
    TCariTarihliBakiye CariTarihliBakiye(fb::Database& Db, const QString& CariKodu, TDateTime Tarih);
    bool Yuklendi() const { return fYuklendi; }
    TDateTime Tarih() const { return fTarih; }

private:
    bool fYuklendi = false;
    TDateTime fTarih;
    QHash<QString, TCariTarihliBakiye> fBakiyeler;
};

// The account an editor's text names: its code or its title, matched in upper case by Turkish
// rules. False when none does (Kodu and Unvani then empty).
bool CariKoduAra(fb::Database& Db, const QString& Metin, QString& Kodu, QString& Unvani);

// ---- group movements ------------------------------------------------------------------------------

inline const QString GrupHareketleriBasligi = QStringLiteral("CARİ HESAP GRUP HAREKETLERİ");
inline const QString GrupHareketleriRaporAdi = QStringLiteral("Cari Grup Hareketler");
inline const QString GrupHareketleriYaziBasligi = QStringLiteral("CARİ GRUP HESAP HAREKETLERİ");
inline const QString GrupHareketleriVeriSeti = QStringLiteral("CariHareketGrup");
inline const QString GrupSecilmediMesaji = QStringLiteral("Önce grup hesap seçiniz.");
inline const QString PesinMetni = QStringLiteral("PEŞİN");
constexpr int ikDevir = 130;

struct TGrupHareketFiltresi {
    QString GrupKodu;
    TDateTime Tarih1, Tarih2; // empty: no bound
    TDateTime Vade1, Vade2;   // printed only
};

struct TGrupHareketSatiri {
    bool Devir = false;
    QString HesapKodu, HesapAdi;
    int TabloKodu = 0;
    TDateTime Tarih;
    QString Vade, BelgeNo;
    int IslemTipi = 0, IslemID = 0;
    QString StokKodu, Aciklama;
    double Miktar = 0, Fiyat = 0, FiyatDahil = 0;
    Currency KDV, Tutar, Borc, Alacak;
    QString Bakiye;        // the running balance's text
    Currency BakiyeTutari; // and its value
    int DovizCinsi = 0;
    double DovizKuru = 0;
    QString OzelKod[10];
    QString CariOzelKod[4];
};

struct TGrupToplamlari {
    Currency TLHesaplariBakiyeToplami, DovizHesaplariBakiyeToplami, TLHesaplariRaporKarsiligi,
        DovizHesaplariRaporKarsiligi, RaporDovizFarki;
    QStringList CariKodlar; // the group's accounts in table order
    // No rate of the report currency for the day: the three report amounts are unknown (left 0,
    // shown as nothing), never the local amounts under the report currency's name.
    bool RaporKuruYok = false;
};

// Rate of a currency on a date (by the firm's rate kind in the program).
using TKurBul = std::function<Currency(int DovizCinsi, TDateTime Tarih)>;

// The group's accounts and their totals up to the end date (31 December of this year without
// one), in the report currency of rate RaporKuru (0: no rate, RaporKuruYok).
TGrupToplamlari GrupHesaplariniHazirla(fb::Database& Db, const TGrupHareketFiltresi& Filtre,
                                       const TKurBul& Kur, double RaporKuru, TCariBakiyeOnbellegi& Bakiyeler);
// The group's movements: one carried-forward row per account with a period start, invoices by
// their stock lines (a cash invoice also by its account rows), sorted by account and date with a
// running balance per account. An empty group lists nothing.
std::vector<TGrupHareketSatiri> GrupHareketleriniDoldur(fb::Database& Db, const TGrupHareketFiltresi& Filtre);

// ---- purchases, sales, collections and payments -----------------------------------------------------

inline const QString AlisOdemeBasligi = QStringLiteral("ALIŞ/SATIŞ TAHSİLAT/ÖDEME RAPORU");
inline const QString AlisOdemeRaporDosyasi = QStringLiteral("Alış ve Ödeme Raporu.fr3");

struct TAlisOdemeSutunu {
    const char* Alan;
    const char16_t* Baslik;
    const char16_t* Bant;
    bool Gorunur;
};
// The amount columns in grid order, band by band (the account band's columns come first in the
// grid and are not amounts).
const std::vector<TAlisOdemeSutunu>& AlisOdemeTutarSutunlari();
int AlisOdemeSutunu(const char* Alan); // index into the amounts, -1 when unknown

struct TAlisOdemeFiltresi {
    TDateTime Tarih1, Tarih2; // empty: no bound
    bool BorcBakiyesi = true, AlacakBakiyesi = true, Bakiyesizler = true;
};

struct TAlisOdemeSatiri {
    int ID = 0;
    QString Kodu, Unvani, GrupKodu, GrupAdi;
    int DovizCinsi = 0;
    QString OzelKod[4], OzelKodAdi[4];
    TDateTime OzelTarih1, OzelTarih2;
    Currency OzelTutar1, OzelTutar2;
    std::vector<Currency> Tutarlar; // by AlisOdemeTutarSutunlari
    bool GuncelBakiyeVar = false;   // the account has a current-account row up to the end
    Currency BakiyeFarki;           // current minus carried-forward balance
    Currency Tutar(const char* Alan) const;
};

// The period's movement rows in one grouped pass, the earlier current-account rows summed per account,
// and one read of the accounts; the current balance counts every row up to and including the end date
// (all of them without one).
std::vector<TAlisOdemeSatiri> AlisOdemeRaporu(fb::Database& Db, const TAlisOdemeFiltresi& Filtre);
QMap<QString, Variant> AlisOdemeDegiskenleri(const TAlisOdemeFiltresi& Filtre);

// ---- movements by tax or identity number -------------------------------------------------------------

inline const QString TCVKNBasligi = QStringLiteral("CARİ HESAP HAREKETLERİ (TC VERGİ KİMLİK NO)");
inline const QString VergiNoYokMesaji =
    QStringLiteral("Seçilen cari hesabın Vergi TC Numarası Tanımlanmamıştır. Lütfen Cari hesap kartında "
                   "ilgili alanı doldurunuz.");

constexpr int VergiNoUzunlugu = 11; // CARI.VERGI_NO_TCNO

struct TTCVKNFiltresi {
    QString VergiNo; // trimmed before use
    TDateTime Tarih1, Tarih2, Vade1, Vade2;
};
// The movements of every account with the number, with one carried-forward row for all of them
// together and running balances in load order. An empty number lists nothing.
CariEkstresi::TEkstre VergiNoHareketleri(fb::Database& Db, const TTCVKNFiltresi& Filtre,
                                         const std::function<bool()>& IptalEdildi = {});

// ---- accounts without movement, last sale dates ---------------------------------------------------

inline const QString HareketGormeyenBasligi = QStringLiteral("HAREKET GÖRMEYEN CARİLER");
inline const QString SonSatisBasligi = QStringLiteral("CARİ HESAP SON SATIŞ TARİHLERİ");

struct TSonTarihSatiri {
    int ID = 0;
    QString Kodu, Unvani;
    int HesapTipi = 0;
    QString IsTelefonu1, CepTelefonu1;
    TDateTime SonTarih; // empty: none
    int Fark = -1;      // days since then, -1 when none
    int Yil = 0, Ay = 0;
};

// Durum "H" every account, "F" the active ones (PASIF "F" or empty), "T" the passive ones.
// Movements count from every current-account row of a document that is not deleted; with
// HareketsizBaslangic set only accounts without such a row since that date are kept. Oldest
// last date first, accounts that never moved before all.
std::vector<TSonTarihSatiri> HareketGormeyenCariler(fb::Database& Db, const QString& Durum, TDateTime Bugun,
                                                    TDateTime HareketsizBaslangic = TDateTime());
// The last sale (sales invoice, income invoice, sales dispatch note not turned into an invoice)
// of every account, not dated after today.
std::vector<TSonTarihSatiri> SonSatisTarihleri(fb::Database& Db, const QString& Durum, TDateTime Bugun);

// ---- guarantees and sales per account -----------------------------------------------------------------

struct TTeminatFiltresi {
    QString CariKodu;
    TDateTime Tarih1, Tarih2; // maturity
    QString Durum;            // empty or "Tümü": every state
    int IslemTipi = -1;       // -1 both, 0 received, 1 given
};
struct TTeminatSatiri {
    int ID = 0;
    QString CariKodu, Unvani, TeminatTuru, BelgeNo, Aciklamalar, Durum;
    int IslemTipi = 0;
    TDateTime AlisTarihi, VadeTarihi, SonIslemTarihi;
    Currency TeminatTutari;
};
std::vector<TTeminatSatiri> Teminatlar(fb::Database& Db, const TTeminatFiltresi& Filtre);

struct TCariSatisSatiri {
    QString CariKod, Unvani;
    int DovizCinsi = 0, Adet = 0;
    Currency BrutTutar, IskontoTutar, AraToplam, KdvTutar, Otv, Stopaj, OzelIletisim, GenelToplam;
    double ToplamMiktar = 0;
};
// The sales invoices of the period per account and document currency.
std::vector<TCariSatisSatiri> CariBazliSatislar(fb::Database& Db, TDateTime Tarih1, TDateTime Tarih2);

} // namespace CariRaporlari
