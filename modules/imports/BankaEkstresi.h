#pragma once
// A bank statement from a workbook: the columns the user names (date, description and up to three
// more description parts, one signed amount or an incoming and an outgoing one, receipt number)
// read into statement lines within a date range; the counter accounts filled from the matching
// rules (AKTARIM_TANIMLARI: the first rule whose text the description holds, and whose excluded
// text it does not, in Turkish letter case); the lines that are already bank movements marked; and
// every line with a transaction kind posted as a bank voucher of its own through the document save
// chain, with its history row and journal voucher.
#include "core/lib/Numaralandirmalar.h"
#include "modules/imports/AktarimOrtak.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <vector>

namespace fb {
class Database;
}
namespace SayacServisi {
class TSayacServisi;
}
namespace OrtakIslemler {
class IYevmiyeServisi;
}

namespace BankaEkstresi {

inline const QString EkranBasligi = QStringLiteral("BANKA EKSTRESİ AKTAR");

// The columns of the sheet by their letters ("A", "AB"); an empty one is not read.
struct TSutunEslemesi {
    QString Tarih, Aciklama, EkAciklama1, EkAciklama2, EkAciklama3, BorcAlacak, Borc, Alacak, DekontNo;
    QChar OndalikAyraci = u',';
};
// The first box a move to the next page needs: "Tarih sutunu seçiniz." and so on; empty when
// the columns will do.
QString EslemeEksigi(const TSutunEslemesi& Esleme);

struct TEkstreSatiri {
    int SatirNo = 0; // the sheet's row
    TDateTime Tarih;
    QString HesapKodu; // pick-list code ("CAR.120.01")
    int IslemKodu = ikBos;
    QString Aciklama, GercekAciklama, DekontNo;
    Currency Giren, Cikan;
    double Kur = 0;
    Currency DovizDegeri;
    bool Benzer = false;
    int BenzerKayitID = 0, BenzerFisNo = 0;
    bool ElleGirildi = false; // typed into the lines' grid, not read from the sheet
};

// A money text with the given decimal separator ("1.234,56" with ","; "-12.5" with ".").
Currency MetniParayaCevir(const QString& Metin, QChar Ayrac);

// The lines of the sheet dated within Tarih1..Tarih2 (both included) with an amount; with a
// currency (DovizCinsi above 0) Kur gives each line's rate and the local amounts follow it. Lines
// without a receipt number get "yyyyMMdd" and their place in six digits. Raises on a file that
// cannot be read (an older .xls is refused with how to save it).
std::vector<TEkstreSatiri> EkstreOku(const QString& DosyaAdi, const TSutunEslemesi& Esleme, TDateTime Tarih1,
                                     TDateTime Tarih2, int DovizCinsi = 0,
                                     const std::function<double(TDateTime)>& Kur = {});

// Every dated line without a receipt number gets "yyyyMMdd" and its place among the lines (from
// 1) in six digits: those of the file as they are read, those typed by the user before posting.
void DekontNolariniTamamla(std::vector<TEkstreSatiri>& Satirlar);

// ---- counter accounts ---------------------------------------------------------------------------
struct THesapKodu {
    QString Tip, Kod, Aciklama, Kod2; // Kod2: the pick-list code
};
// Banks (but the statement's own), cash boxes, current accounts, income and expense accounts.
std::vector<THesapKodu> HesapKodlari(fb::Database& Db, const QString& BankaKodu);
// The transaction kind of a pick-list code: 5/6 current account, 3/4 cash, 7 income, 8 expense,
// 9 between banks (by the direction), 135 for anything else.
int IslemTipiBelirle(const QString& HesapKodu, bool Giren);

// ---- matching rules -----------------------------------------------------------------------------
struct TEslestirmeKurali {
    int ID = 0;
    QString ArananAciklama, HaricTutulan, GercekAciklama, HesapKodu;
};
std::vector<TEslestirmeKurali> Kurallar(fb::Database& Db);
struct TEslestirmeTanimi {
    QString HesapKodu, GercekAciklama;
};
TEslestirmeTanimi BankaTanimBul(const std::vector<TEslestirmeKurali>& Kurallar, const QString& Aciklama);
// Fills every line without an account from the rules; false when there are no rules.
bool Eslestir(fb::Database& Db, std::vector<TEkstreSatiri>& Satirlar);
// A rule stored (ID below 1 a new one); raises EAktarimHatasi without a searched text or account.
int KuralKaydet(fb::Database& Db, TEslestirmeKurali& Kural);
void KuralSil(fb::Database& Db, int ID);

// ---- existing movements -------------------------------------------------------------------------
struct TBankaHareketi {
    int ID = 0, IslemID = 0, IslemKodu = 0, TabloKodu = 0;
    TDateTime Tarih;
    QString BelgeNo, Aciklama;
    Currency Borc, Alacak;
};
std::vector<TBankaHareketi> BankaHareketleri(fb::Database& Db, const QString& BankaKodu, TDateTime Tarih1,
                                             TDateTime Tarih2);
// Marks the first line of each movement's date and amounts; the number of lines marked.
int BenzerKayitlariBul(fb::Database& Db, const QString& BankaKodu, TDateTime Tarih1, TDateTime Tarih2,
                       std::vector<TEkstreSatiri>& Satirlar);

// ---- checks before posting -----------------------------------------------------------------------
// A line as the user knows it in a message: its date, description and amount.
QString SatirTanimi(const TEkstreSatiri& Satir);
// Whether a pick-list code names a card of its kind (a passive one too).
bool HesapKoduTanimli(fb::Database& Db, const QString& HesapKodu);
struct TSatirHatasi {
    int Satir = -1; // in the lines
    QString Mesaj;
};
// The faults of the lines that would be posted (those with a transaction kind), read or typed
// alike: no date or one outside Tarih1..Tarih2, no amount or one below zero, a receipt number
// wider than its column, a counter account no card has; with a currency (DovizCinsi above 0) no
// amount in the currency. Empty when all of them can be posted.
std::vector<TSatirHatasi> SatirlariDenetle(fb::Database& Db, const std::vector<TEkstreSatiri>& Satirlar,
                                           TDateTime Tarih1, TDateTime Tarih2, int DovizCinsi = 0);

// ---- posting ------------------------------------------------------------------------------------
struct TAktarimSonucu {
    int Yazilan = 0;
    bool Durduruldu = false;
};
// Posts every line with a kind as its own voucher; a line with both amounts posts the net amount
// in its direction (none when they cancel out). Journal: the ledger (none: no vouchers).
TAktarimSonucu Aktar(fb::Database& Db, SayacServisi::TSayacServisi& Sayac,
                     OrtakIslemler::IYevmiyeServisi* Yevmiye, const std::vector<TEkstreSatiri>& Satirlar,
                     const QString& BankaKodu, int DovizCinsi, const AktarimOrtak::TIlerleme& Ilerleme = {});

} // namespace BankaEkstresi
