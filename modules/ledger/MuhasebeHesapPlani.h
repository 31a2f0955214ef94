#pragma once
// The chart of accounts as the ledger's reports see it: the built-in uniform chart (Tekdüzen Hesap
// Planı, shipped as data) merged with the firm-year's own HESAPPLANI rows, sorted by code, marked
// by kind and carrying the debit and credit totals of the journal lines rolled up to the parents.
// The single-account operations (Kaydet, Sil and their checks) are the chart's record interface.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"
#include "platform/types/Set.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace MuhasebeHesapPlani {

enum THesapPlaniHesapTuruUyesi : uint8_t { hptSistem, hptKebir, hptGrup, hptMuavin };
using THesapPlaniHesapTuru = Set<THesapPlaniHesapTuruUyesi, 8>;

enum TMuhasebeHesapKoduSilmeSonucu : uint8_t {
    mhssBasarili,
    mhssAltHesabiVar,
    mhssYekunIceriyor,
    mhssHesapBulunamadi,
    mhssHataOlustu
};

// Statement of a built-in account: none, balance sheet, income statement, cost accounts.
enum TMuhHesapPlaniTabloKodu : uint8_t { htkTanimsiz, htkBilanco, htkGelirTab, htkMaliyet };
// Side: none, assets, liabilities, debit (expense) side, credit (income) side.
enum TMuhHesapPlaniTabloHesapTuru : uint8_t { thtTanimsiz, thtAktif, thtPasif, thtBorc, thtAlacak };
// Sign on the statement: none, added, deducted.
enum TMuhHesapPlaniHesapYonu : uint8_t { hhyTanimsiz, hhyPozitif, hhyNegatif };
enum TMuhHesapPlaniHesKDVHesapTipi : uint8_t { htphNormal, hpthIade, hpthSabitKiymet };
enum TMuhHesapPlaniIndKDVHesapTipi : uint8_t {
    htpiNormal,
    hptiIade,
    hptiIhracIstisnaDigerIade,
    hptiSabitKiymet
};

enum TMuhStdHesapPlaniAlani : uint8_t {
    mhaTumAlanlar,
    mhaHesapAdi,
    mhaKimlikNo,
    mhaBakiyeler,
    mhaMutabakatBilgileri,
    mhaKDVBilgisi,
    mhaDil_Ingilizce,
    mhaDil_Diger,
    mhaUrun,
    mhaDoviz,
    mhaRefNo
};
using TMuhStdHesapPlaniAlanlari = Set<TMuhStdHesapPlaniAlani, 16>;

// Which vouchers count: all, user-approved only, not approved only.
enum TEntegreTipi : uint8_t { etTumu, etEntegreli, etEntegresiz };

// One account. New: empty texts and note, enumerations at their first member, numbers 0.
class TMuhasebeHesapKodu {
public:
    // Copies every field except Bulundu.
    void Assign(const TMuhasebeHesapKodu& Kaynak);

    int32_t RefNo = 0;
    QString HesapKodu;
    QString HesapAdi;
    QString HesapAdi_Ingilizce;
    QString HesapAdi_DigerDil;
    THesapPlaniHesapTuru HesapTuru;
    QString KimlikNo;
    TMuhHesapPlaniHesKDVHesapTipi HesKDVHesapTipi = htphNormal;
    TMuhHesapPlaniIndKDVHesapTipi IndKDVHesapTipi = htpiNormal;
    QString KDVTurKodu;
    QString KDVHesapKodu;
    double KDVOrani = 0.0;
    QString KDVTevkifatOrani; // "9/10"
    QString MalBirimi;
    int32_t DovizKodu = 0;
    QString UrunKodu;
    TDateTime SonMutabakatTarihi;
    Currency SonMutabakatTutari;
    QStringList SonMutabakatNot;
    bool Bulundu = false;
    QString BeyanKodu; // statement line code of a built-in account
    TMuhHesapPlaniTabloKodu TabloKodu = htkTanimsiz;
    TMuhHesapPlaniTabloHesapTuru TabloHesapTuru = thtTanimsiz;
    TMuhHesapPlaniHesapYonu HesapYonu = hhyTanimsiz;
    QString MaddeNo; // "I.", "A.", "1)"
    Currency Borc, Alacak;
    Currency BorcMiktar, AlacakMiktar;

    // Inserts the account as a new HESAPPLANI row (code cut to 20 characters, name to 73) and
    // commits it; false for an existing code and for a missing parent it may not create. With
    // UstHesabiOtomatikAc the missing parents are saved first, named "TANIMLANMAMIŞ HESAP !".
    // The chart has no firm or year columns: FirmaKodu and Yil are kept for the callers only.
    bool Kaydet(const QString& FirmaKodu, int Yil, bool UstHesabiOtomatikAc);
    // Deletes the account's row after its guards; with MesajGoster a refusal or failure is shown.
    TMuhasebeHesapKoduSilmeSonucu Sil(bool MesajGoster, const QString& FirmaKodu, int Yil);
    // True when the chart holds a sub-account (the code and a blank, then more); also when the
    // question cannot be asked, so that nothing is deleted on a guess.
    bool AltHesabiVar(const QString& FirmaKodu, int Yil) const;
    // True when a journal line is posted to exactly this code.
    bool YekunIceriyor(const QString& FirmaKodu, int Yil) const;
    // The code without its last word (words as KelimelereAyir gives them), joined by blanks.
    QString UstHesap() const;
    // KDVTevkifatOrani as a factor ("9/10" gives 0.9); 0 when it has no two parts or the divisor is 0.
    double KDVTevkifatOrani_Carpan() const;
    Currency BorcBakiye() const;
    Currency AlacakBakiye() const;
    Currency BorcBakiyeMiktar() const;
    Currency AlacakBakiyeMiktar() const;

    // The code in Turkish capitals, kept for the look-ups while the code stays the same.
    const QString& BuyukKod() const;

private:
    mutable QString fBuyukKod, fBuyukKodKaynagi;
};

// The accounts of a chart, owned, in list order.
class TMuhHesapPlaniListe {
public:
    TMuhasebeHesapKodu& Add();
    void Clear();
    int Count() const { return int(Liste.size()); }
    TMuhasebeHesapKodu& GetItem(int Index) { return *Liste.at(size_t(Index)); }
    const TMuhasebeHesapKodu& GetItem(int Index) const { return *Liste.at(size_t(Index)); }
    TMuhasebeHesapKodu& Items(int Index) { return GetItem(Index); }
    const TMuhasebeHesapKodu& Items(int Index) const { return GetItem(Index); }
    TMuhasebeHesapKodu& Ekle(TMuhHesapPlaniTabloKodu TabloKodu, TMuhHesapPlaniTabloHesapTuru TabloHesapTuru,
                             const THesapPlaniHesapTuru& HesapTuru, TMuhHesapPlaniHesapYonu HesapYonu,
                             const QString& BeyanKodu, const QString& MaddeNo, const QString& HesapKodu,
                             const QString& HesapAdi, const QString& KDVIslemTuruKodu = QString(),
                             const QString& KDVHesapKodu = QString(), double KDVOrani = 0.0,
                             const QString& KDVTevkifatOrani = QString(),
                             const QString& Dil_Ingilizce = QString());
    // By HesapKodu in plain character-code order (a blank before every digit).
    void Sirala();

    std::vector<std::unique_ptr<TMuhasebeHesapKodu>> Liste;
};

// Voucher kinds a listing may hide (kept for the callers; the preparation does not consult them).
struct TMuhStdHesapPlaniGosterilmeyecekFisTipleri {
    bool AcilisFisi = false;
    bool KapanisFisi = false;
};

struct TMuhStdHesapPlaniSecenekleri {
    int Yil = -1;
    QString FirmaKodu;
    QString BaslangicHesabi; // empty: open
    QString BitisHesabi;     // empty: open; its sub-accounts are inside the range
    TMuhStdHesapPlaniAlanlari Alanlar;
    bool SistemHesaplariniEkle = false;       // the built-in classes and groups
    bool OlmayanKebirHesaplariniEkle = false; // the built-in ledger accounts
    TDateTime BaslangicTarihi, BitisTarihi;   // 0: open
    QStringList IstenenHesaplar;              // only these codes and their sub-accounts
    QString TCVergiNo;                        // only the journal lines of this identity number
    TMuhStdHesapPlaniGosterilmeyecekFisTipleri GosterilmeyecekFisTipleri;
    TEntegreTipi EntegreTipi = etTumu;
};

// One built-in row of the uniform chart as the data file gives it.
struct TStandartHesap {
    int Tur = 0; // row kind 0..13: selects the three statement fields
    QString BeyanKodu, MaddeNo, HesapKodu, HesapAdi;
};
// The Turkish rows (345) and the English names (code and name), read once from the program's
// data folder (tekduzen_hesap_plani.tsv, tekduzen_hesap_plani_ingilizce.tsv).
const std::vector<TStandartHesap>& TekduzenHesaplari();
const std::vector<std::pair<QString, QString>>& TekduzenIngilizceAdlari();
// The statement fields of a row kind; false for a kind outside 0..13.
bool SatirTuruAlanlari(int Tur, TMuhHesapPlaniTabloKodu& TabloKodu,
                       TMuhHesapPlaniTabloHesapTuru& TabloHesapTuru, TMuhHesapPlaniHesapYonu& HesapYonu);

// The main-account number of a code: its first word (up to a blank or dot) as a whole number.
int AnaHesapNumarasi(const QString& Kod);

class TMuhasebeHesapPlani {
public:
    // Prepares the list from nothing on the open firm-year database. Database errors reach the
    // caller (the list is then incomplete).
    void Hazirla(const TMuhStdHesapPlaniAlanlari& Alanlar = {}, bool Isiyok = true);
    void Hazirla(const TMuhStdHesapPlaniAlanlari& Alanlar, const QString& FirmaKodu, int Yil,
                 const QString& BaslangicHesabi, const QString& BitisHesabi);
    void Hazirla(const TMuhStdHesapPlaniAlanlari& Alanlar, const QStringList& YalnizcaIstenenHesaplar,
                 const QString& FirmaKodu, int Yil);

    // Turkish upper-case match; nullptr when none.
    TMuhasebeHesapKodu* HesapBul(const QString& HesapKodu);
    const TMuhasebeHesapKodu* HesapBul(const QString& HesapKodu) const;
    QString HesapAdiBul(const QString& HesapKodu) const;
    // The first posting account below a code; the code itself when it posts or is missing.
    QString MuavinHesapKodunuBul(const QString& HesapKodu) const;
    // Reduces the list, in place, to the codes the chart lacks (first occurrences, in order).
    void GecersizHesapKodlari(QStringList* KontrolEdilecekHesapKodlari) const;
    // Appends an account (not sorted in, not indexed; HesapBul still finds it).
    TMuhasebeHesapKodu& Ekle(const QString& HesapKodu, const QString& HesapAdi);

    int Count() const { return fHesapListesi.Count(); }
    TMuhasebeHesapKodu& GetItem(int Index) { return fHesapListesi.GetItem(Index); }
    const TMuhasebeHesapKodu& GetItem(int Index) const { return fHesapListesi.GetItem(Index); }
    void Clear() { fHesapListesi.Clear(); }
    TMuhHesapPlaniListe& HesapListesi() { return fHesapListesi; }
    const TMuhHesapPlaniListe& HesapListesi() const { return fHesapListesi; }
    TMuhStdHesapPlaniSecenekleri& Secenekler() { return fSecenekler; }
    const TMuhStdHesapPlaniSecenekleri& Secenekler() const { return fSecenekler; }

    // For each main-account number 0..999 the first position of its accounts (0 where none).
    std::array<int, 1000> HesapIndeks{};

    // What the balances read under codes the chart did not find (or outside its range), summed by
    // the trimmed code ("" for lines without one), in code order: read in the same pass as the balances.
    struct TBulunamayanToplam {
        Currency Borc, Alacak;
    };
    std::map<QString, TBulunamayanToplam> BulunamayanKodlar;

    // What the last preparation had to do about the kept totals: empty, or the notice that they
    // were built again from the lines (or could not be, and the lines were read instead).
    QString ToplamBildirimi;

private:
    void TekduzenHesapPlaniEkle();
    void StandartHesapEkle(int Tur, const QString& BeyanKodu, const QString& MaddeNo,
                           const QString& HesapKodu, const QString& HesapAdi);
    void IngilizceAdlariEkle();
    void IngilizceAdVer(const QString& HesapKodu, const QString& Ad);
    void HesaplariOku();
    void BakiyeleriOku();
    bool ToplamlardanOku(); // false: the options need the lines themselves
    void IndeksiKur();      // HesapIndeks of the sorted list
    void TurleriVeToplamlariKur();
    bool AralikIcinde(const QString& Kod) const;

    TMuhHesapPlaniListe fHesapListesi;
    TMuhStdHesapPlaniSecenekleri fSecenekler;
};

// The SQL of the balances as the preparation runs it for these options (for the benchmarks and
// for a look at its plan).
QString BakiyeSorgusu(const TMuhStdHesapPlaniSecenekleri& Secenekler);

} // namespace MuhasebeHesapPlani
