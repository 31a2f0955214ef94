#pragma once
// The bank slip's quick entries: one movement of a bank account typed on one small form (cash in
// or out, a transfer received or sent, a bank income or expense, a transfer between two accounts
// seen from either side), each stored as the bank voucher of its kind, with the same header and
// rows the voucher screens write, so that it opens and saves there unchanged.
#include "modules/finance/Dekontlar.h"

#include <array>

namespace BankaFisi {

// The kinds in the order of the form's list; the last is the transfer seen from the paying side.
enum TIslemTipi {
    itNakitYatan,
    itNakitCekilen,
    itGelenHavale,
    itGidenHavale,
    itGelirTahakkuku,
    itGiderTahakkuku,
    itVirmanGelen,
    itVirmanGiden,
};

// The voucher kind an entry is stored as (3 to 9).
TIslemKodlari IslemKodu(TIslemTipi Tip);
// "Banka Nakit Yatırılan" … "Banka Hesaplar Arası Virman".
QString Aciklama(TIslemTipi Tip);

// Which groups of the form a kind shows.
struct TGorunum {
    bool Cari = false, Kasa = false, Gider = false, Gelir = false, BankaCikis = false, Masraf = false;
};
TGorunum Gorunum(TIslemTipi Tip);

// What the form holds. BankaKodu is the receiving account of a transfer, BankaCikis the paying one.
struct TFisGirdisi {
    TIslemTipi Tip = itNakitYatan;
    QString BankaKodu, BankaCikis, CariKodu, KasaKodu, GiderKodu, GelirKodu, MasrafKodu;
    TDateTime Tarih, Vade;
    QString BelgeNo, Aciklama, TakipNo, Notlar;
    Currency Tutar, MasrafTutari;           // local currency
    Currency TutarDoviz, MasrafTutariDoviz; // in the currency
    int OrjinalBelge = 0;                   // 0 typed in local currency, 1 in the currency
    int DovizCinsi = -1;                    // -1: none chosen
    double DovizKuru = 0;
    int RaporDovizCinsi = 0;
    double RaporDovizKuru = 0;
    bool Entegre = true;
    std::array<QString, 4> OzelKodlar;
};

// The form's checks in their order; an empty Neden when it may be stored. The currency's defaults
// are taken on the way (no currency: local, with the currency amounts those of local currency).
Dekontlar::TDekontHatasi Denetle(TFisGirdisi& G);

// The voucher of the entry: only the fields its kind shows.
Dekontlar::TDekontGirdisi DekontGirdisi(const TFisGirdisi& G);
// The header and rows stored for the entry (the voucher's, with the form's tracking number,
// special codes, long description and ledger choice).
void BelgeyiKur(const TFisGirdisi& G, OrtakIslemler::TBelgeKaydi& Belge);

// The description the entry gets from its kind and the names of its accounts.
struct TAdlar {
    QString BankaAdi, BankaNo, BankaCikisAdi, BankaCikisNo, CariUnvani, KasaAdi, GelirAdi, GiderAdi;
};
QString OtomatikAciklama(TIslemTipi Tip, const TAdlar& Adlar);

} // namespace BankaFisi
