#pragma once
// The journal entry a posting routine collects in memory before it writes the ledger voucher,
// and the small records in which the posting routines pass the accounts of one posting.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace Kitaplik {

// One journal line. A new line has every text empty, every number 0 and Gereksiz false.
struct TYevmiyeSatiri {
    QString MuhasebeKodu;
    QString HesapAdi;
    Currency Borc;
    Currency Alacak;
    int32_t IslemID = 0; // ISLEM_ID of the source document
    TDateTime Tarih;
    QString BelgeNo;
    QString Aciklama;
    QString TCKimlik;
    int32_t IslemKodu = 0; // TIslemKodlari ordinal
    int32_t TabloKodu = 0; // TTabloKodlari ordinal
    bool Gereksiz = false; // marked for removal by GereksizHesaplariSil
    double Miktar = 0.0;
    QString Doviz_Kodu;
    Currency Doviz_Miktar;
    TDateTime Vade;
    QString KambiyoNo;
    QString StokKodu;
};

// One journal entry; owns its lines. A line returned by Add or Items stays valid until it is
// deleted or the entry is cleared or freed.
class TYevmiyeMaddesi {
public:
    TYevmiyeMaddesi() = default;
    TYevmiyeMaddesi(const TYevmiyeMaddesi&) = delete;
    TYevmiyeMaddesi& operator=(const TYevmiyeMaddesi&) = delete;
    TYevmiyeMaddesi(TYevmiyeMaddesi&&) = default;
    TYevmiyeMaddesi& operator=(TYevmiyeMaddesi&&) = default;

    TYevmiyeSatiri& Add(); // appended at the end
    int Count() const { return int(fSatirlar.size()); }
    // 0-based; raises Exception with a Turkish text for a position outside the list.
    TYevmiyeSatiri& Items(int Index);
    const TYevmiyeSatiri& Items(int Index) const;
    void Delete(int Index);
    void Clear() { fSatirlar.clear(); }

    Currency FisToplami() const; // the sum of Borc (as ToplamBorc)
    Currency ToplamBorc() const;
    Currency ToplamAlacak() const;

    // Removes lines that offset each other on the same account (codes compared exactly): a
    // line is paired with the first later, unpaired line on that account whose debit equals
    // its credit and whose credit equals its debit, and each line takes part in one pair at
    // most, so the debit and credit totals fall by the same amount. A line with both amounts
    // 0 goes when a later line has the same account. Lines already marked Gereksiz go too.
    void GereksizHesaplariSil();

private:
    void IndeksKontrol(int Index) const;
    std::vector<std::unique_ptr<TYevmiyeSatiri>> fSatirlar;
};

struct TMuhasebeHesap {
    QString Kodu;
    QString Adi;
    QString UstHesapAdi; // name of the parent account
};

// One account of a posting (the chart-of-accounts module has a class of the same name).
struct TMuhasebeHesapKodu {
    bool Kullaniliyor = false; // the account takes part in the posting
    TMuhasebeHesap Hesap;
    QString TCKimlik; // identity or tax number written on the line
    Currency Tutar;   // the amount posted to it
};

// The accounts of one posting, in this order.
struct TMuhasebeHesapKodlari {
    TMuhasebeHesapKodu ASIL;        // main account
    TMuhasebeHesapKodu KDV;         // value-added tax
    TMuhasebeHesapKodu KDVTEVKIFAT; // value-added-tax withholding
    TMuhasebeHesapKodu STOPAJ;      // withholding tax
    TMuhasebeHesapKodu OTV;         // special consumption tax
    TMuhasebeHesapKodu BEDELSIZ;    // free-of-charge goods
    TMuhasebeHesapKodu OIV;         // special communication tax
};

} // namespace Kitaplik
