#pragma once
// The trial balance ("MİZAN") without its screen: the accounts of the chart with their debit and
// credit totals and their debit or credit balance over a period, an account range and a depth,
// limited by a balance choice, with the wrong-side mark and the footer totals. The screen shows
// the rows as they are and prints or exports them.
#include "modules/ledger/MuhasebeHesapPlani.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <vector>

namespace MuhMizan {

// Balance choice.
enum TMizanSecenegi : int {
    msTumHesaplar = 0,       // "TÜM HESAPLAR"
    msCalisanHesaplar = 1,   // "ÇALIŞAN HESAPLAR"
    msBakiyeliHesaplar = 2,  // "BAKİYELİ HESAPLAR"
    msBorcBakiyeli = 3,      // "BORÇ BAKİYELİ HESAP."
    msAlacakBakiyeli = 4,    // "ALACAK BAKİYELİ HESAP."
    msBakiyesizHesaplar = 5, // "BAKİYESİZ HESAPLAR"
    msTersBakiyeli = 6       // "TERS BAKİYELİ HESAPLAR"
};
// Level choice.
enum TMizanSeviyesi : int {
    mvTumSeviyeler = 0,   // "Tüm Seviyeler"
    mvKebirHesaplari = 1, // "Kebir Hesapları"
    mvMuavinHesaplar = 2, // "Muavin Hesaplar"
    mvSeviye2 = 3,        // "Seviye (2)"
    mvSeviye3 = 4,        // "Seviye (3)"
    mvSeviye4 = 5,        // "Seviye (4)"
    mvSeviye5 = 6         // "Seviye (5)"
};
// Language of the account names: "Türkçe", "İngilizce", "Diğer Dil".
enum TRaporDili : int { rdTurkce = 0, rdIngilizce = 1, rdDigerDil = 2 };

QStringList MizanSecenekleriMetinleri();
QStringList SeviyeMetinleri();

struct TMizanSecenekleri {
    TMizanSecenegi Secenek = msBakiyeliHesaplar;
    TMizanSeviyesi Seviye = mvTumSeviyeler;
    TRaporDili RaporDili = rdTurkce;
    QString Hesap1, Hesap2;                 // first and last account as typed; empty: open
    TDateTime BaslangicTarihi, BitisTarihi; // 0: open
    MuhasebeHesapPlani::TEntegreTipi EntegreTipi = MuhasebeHesapPlani::etTumu;
    bool SistemHesaplari = false; // "Üst Seviye Hesaplar"
    bool OlmayanKebirler = false; // "Eksik Kebir Hesaplarını Ekle"
};

// One row as the grid shows it; a zero amount is an empty cell.
struct TMizanSatiri {
    QString HesapKodu;
    QString HesapAdi;
    int Seviye = 0;
    Currency Borc, Alacak;
    Currency BorcBakiye, AlacakBakiye;
    bool TersBakiye = false;
    bool Muavin = false; // a posting row: counted in the debit and credit totals
    bool Kebir = false;  // a main-account row counted in the balance totals
    // Journal lines on a code the chart does not hold (or on no code): listed on a row of their
    // own, after the chart's, so the totals hold every line.
    bool PlandaYok = false;
};

struct TMizan {
    std::vector<TMizanSatiri> Satirlar;
    Currency ToplamBorc, ToplamAlacak; // of the posting rows: every posted amount once
    Currency BakiyeBorc, BakiyeAlacak; // of the main-account rows (the posting rows for "Muavin Hesaplar")
};

// Builds the trial balance on the open firm-year database, with the rows of the lines the chart
// does not hold.
TMizan Liste(const TMizanSecenekleri& Secenekler);
// The row name of a code the chart does not hold, and of lines without a code.
QString PlandaYokAdi();   // "HESAP PLANINDA BULUNAMAYAN HESAP KODU"
QString KodsuzSatirAdi(); // "TANIMSIZ MUHASEBE BAĞLANTI KODU!"
// The same on a chart the caller has prepared with the options Liste would set (see
// PlanSecenekleriniAyarla); the chart's totals are changed on the way.
TMizan Liste(const TMizanSecenekleri& Secenekler, MuhasebeHesapPlani::TMuhasebeHesapPlani& Plan);
void PlanSecenekleriniAyarla(const TMizanSecenekleri& Secenekler,
                             MuhasebeHesapPlani::TMuhStdHesapPlaniSecenekleri& Plan);

// The number of blanks and dots in a code.
int HesapSeviyesi(const QString& Kod);
// Seven blanks for every blank in the code, then the code.
QString GirintiliHesapKodu(const QString& Kod);
// The shown account column: GirintiliHesapKodu, a blank and the name.
QString HesapKoduAdiMetni(const TMizanSatiri& Satir);
bool MuavinSatiriMi(const std::vector<TMizanSatiri>& Satirlar, int SatirNo);
bool KebirSatiriMi(const std::vector<TMizanSatiri>& Satirlar, int SatirNo);
// Whether the nearest row above whose code is this row's first word shows a credit (debit)
// balance, debit and credit rounded to two places.
bool UstHesapAlacakBakiye(const std::vector<TMizanSatiri>& Satirlar, int SatirNo);
bool UstHesapBorcBakiye(const std::vector<TMizanSatiri>& Satirlar, int SatirNo);
// Whether the code's main account normally carries a credit balance (balance-sheet layout).
bool AlacakKarakterliMi(const QString& Kod);

// One row of the print data ("Mizan" report, dataset "tbMizan"), in grid order.
struct TMizanYazdirmaSatiri {
    QString Hesap_Adi; // HesapKoduAdiMetni
    Currency Borc, Alacak, Borc_Bakiye, Alacak_Bakiye;
    bool Kebir = false, Muavin = false;
};
std::vector<TMizanYazdirmaSatiri> YazdirmaSatirlari(const TMizan& Mizan);
// The report variable "Donem": "Tüm Kayıtlar" for the whole record set, else the start and end
// date in the short date format joined by " - ".
QString DonemMetni(bool TumKayitlar, TDateTime BaslangicTarihi, TDateTime BitisTarihi);

// The end of the account range as the listing uses it: the typed end followed by ten "þ", so that
// every sub-account of the end account lies inside.
QString AralikSonu(const QString& Hesap2);

} // namespace MuhMizan
