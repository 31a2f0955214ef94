/*
 * Holds the rules that tie slip codes to documents: one table gives each code its document kind
 * and titles, AlinanDurum the state a slip takes documents from, and a second table what the slip
 * sets on them. SonHareketseUygula joins the parts: it asks KambiyoSonHareketi whether the slip is
 * the document's latest movement and only then lets DurumUygula change the record. That change is
 * made in memory, and storing it is left to the caller. A new slip code needs a row in both
 * tables, and a case in AlinanDurum or OlusturanBordroMu.
 */
#include "modules/cheques/KambiyoKurallari.h"

#include "core/lib/Donusumler.h"
#include "modules/common/SorguKapsami.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <cmath>

namespace KambiyoKurallari {

bool SenetMi(int KambiyoTuru) {
    return KambiyoTuru == ktAlinanSenet || KambiyoTuru == ktVerilenSenet;
}

bool AlinanMi(int KambiyoTuru) {
    return KambiyoTuru == ktAlinanCek || KambiyoTuru == ktAlinanSenet;
}

QString DurumSeciciMetni(int Durum, bool Senet) {
    // A text's position is the number of its state, so the order may not change. A text added at
    // the end also needs the upper limit of 17 below raised.
    static const char16_t* const Metinler[] = {u"Portföyde",
                                               u"Ciro Edildi",
                                               u"Tahsilde",
                                               u"Teminatta",
                                               u"Karşılıksız",
                                               u"Avukatta",
                                               u"İade Edildi",
                                               u"Bankadan İade Alındı",
                                               u"Tahsil Edildi",
                                               u"Şüpheli",
                                               u"Ödenecek",
                                               u"Ödendi",
                                               u"Çek İade Alındı",
                                               u"Protestolu",
                                               u"Senet İade Alındı",
                                               u"Ciroden İade Alındı",
                                               u"İade Edildi (Karşılıksız)",
                                               u"İade Edildi (Protesto)"};
    // The two last return states belong to one kind each: the bounced one to cheques, the
    // protested one to notes. Asked for with the other kind, or outside the list, a state is shown
    // as its bare number.
    const bool var = Durum >= 0 && Durum <= 17 &&
                     (Senet ? Durum != kdIadeEdildiKarsiliksiz : Durum != kdIadeEdildiProtesto);
    return var ? QString::fromUtf16(Metinler[Durum]) : QString::number(Durum);
}

// Kind 0, user "5", year 2024 and id 17 give "ALCEK-5-2024-17". The id is part of the text, so a
// new document needs its id before its reference can be built. A kind outside 0 to 3 gets no
// prefix.
QString KambiyoReferansi(int KambiyoTuru, const QString& KullaniciNo, int CalismaYili, int ID) {
    static const char* const Onekler[] = {"ALCEK-", "VERCEK-", "ALSEN-", "VERSEN-"};
    const QString onek =
        KambiyoTuru >= 0 && KambiyoTuru <= 3 ? QString::fromLatin1(Onekler[KambiyoTuru]) : QString();
    return onek + KullaniciNo + u'-' + QString::number(CalismaYili) + u'-' + QString::number(ID);
}

namespace {

// IslemKodu is unique in the whole table, while FrameTipi starts again at 0 for each document
// kind. A search by FrameTipi therefore needs KambiyoTuru with it, as in BelgeDegiskenleri.
struct TBordroTuru {
    int KambiyoTuru;
    int FrameTipi;
    int IslemKodu;
    const char16_t* Aciklama;
    const char16_t* KisaAciklama;
};

// In the screens' enumeration order within each document kind.
const TBordroTuru BordroTurleri[] = {
    {ktAlinanCek, 0, 25, u"Çek Giriş (Müşteri)", u"A.Çek Giriş"},
    {ktAlinanCek, 1, 26, u"Çek Çıkış (Ciro)", u"A.Çek Ciro"},
    {ktAlinanCek, 2, 30, u"Çek Çıkış (Banka)", u"A.Çek Banka Çıkış"},
    {ktAlinanCek, 3, 28, u"Çek Tahsilatı", u"A.Çek Tahsilatı"},
    {ktAlinanCek, 4, 29, u"Çek Karşılıksız Kaydı", u"A.Çek Karşılıksız Kaydı"},
    {ktAlinanCek, 5, 31, u"Çek Çıkış (Avukata)", u"A.Çek Avukata Çıkış"},
    {ktAlinanCek, 6, 27, u"Çek İade (Müşteriye)", u"A.Çek İadesi"},
    {ktAlinanCek, 7, 49, u"Çek İade (Cirodan)", u"A.Çek Cirodan İade"},
    {ktAlinanCek, 8, 32, u"Çek İade (Avukattan)", u"A.Çek Avukattan İade"},
    {ktAlinanCek, 9, 33, u"Çek İade (Bankadan)", u"A.Çek Bankadan İade"},
    {ktAlinanCek, 10, 69, u"Çek Açılış (Müşteri)", u"A.Çek Açılış Fişi"},
    {ktAlinanCek, 11, 92, u"Çek İade (Karşılıksız)", u"A.Çek Karşılıksız İade"},
    {ktAlinanSenet, 0, 37, u"Senet Giriş (Müşteri)", u"A.Senet Giriş"},
    {ktAlinanSenet, 1, 38, u"Senet Çıkış (Ciro)", u"A.Senet Ciro"},
    {ktAlinanSenet, 2, 42, u"Senet Çıkış (Banka)", u"A.Senet Banka Çıkış"},
    {ktAlinanSenet, 3, 40, u"Senet Tahsilatı", u"A.Senet Tahsilatı"},
    {ktAlinanSenet, 4, 41, u"Senet Protesto Kaydı", u"Alınan Senet Protesto Kaydı"},
    {ktAlinanSenet, 5, 43, u"Senet Çıkış (Avukata)", u"A.Senet Avukata Çıkış"},
    {ktAlinanSenet, 6, 39, u"Senet İade (Müşteriye)", u"A.Senet İadesi"},
    {ktAlinanSenet, 7, 50, u"Senet İade (Cirodan)", u"A.Senet Cirodan İade"},
    {ktAlinanSenet, 8, 44, u"Senet İade (Avukattan)", u"A.Senet Avukattan İade"},
    {ktAlinanSenet, 9, 45, u"Senet İade (Bankadan)", u"A.Senet Bankadan İade"},
    {ktAlinanSenet, 10, 71, u"Senet Açılış Fişi (Müşteri)", u"A.Senet Açılış Fişi"},
    {ktAlinanSenet, 11, 93, u"Senet İade (Protesto)", u"A.Senet İadesi Protesto"},
    {ktVerilenCek, 0, 34, u"Çek Keşidesi (Firma Çeki)", u"V.Çek Keşidesi"},
    {ktVerilenCek, 1, 36, u"Çek Ödemesi (Firma Çeki)", u"V.Çek Ödenmesi"},
    {ktVerilenCek, 2, 35, u"Çek İadesi (Firma Çeki)", u"V.Çek İadesi"},
    {ktVerilenCek, 3, 70, u"Çek Açılış (Firma Çeki)", u"V.Çek Açılış"},
    {ktVerilenSenet, 0, 46, u"Senet Keşidesi (Borç Seneti)", u"B.Seneti Keşidesi"},
    {ktVerilenSenet, 1, 48, u"Senet Ödemesi (Borç Seneti)", u"B.Seneti Ödenmesi"},
    {ktVerilenSenet, 2, 47, u"Senet İadesi (Borç Seneti)", u"B.Seneti İadesi"},
    {ktVerilenSenet, 3, 72, u"Senet Açılış Fişi (Firma Seneti)", u"B.Seneti Açılış"},
};

// The pointer leads into the constant table, so it stays valid and is not to be freed; an unknown
// code gives nullptr.
const TBordroTuru* BordroTuru(int IslemKodu) {
    for (const TBordroTuru& t : BordroTurleri)
        if (t.IslemKodu == IslemKodu) return &t;
    return nullptr;
}

// The state a collection takes by its collection type; 28 and 40 differ only in the fourth.
std::optional<TAlinanDurum> TahsilatDurumu(TAltTur AltTur, bool Senet) {
    switch (AltTur) {
    case 0:
        return TAlinanDurum{kdPortfoyde};
    case 1:
        return TAlinanDurum{kdTahsilde, THesapSuzgeci::BankaKod};
    case 2:
        return TAlinanDurum{kdTeminatta, THesapSuzgeci::BankaKod};
    case 3:
        return TAlinanDurum{Senet ? kdProtestolu : kdKarsiliksiz};
    case 4:
        // DurumUygula notes the lawyer in CIRO_KOD, the field that also holds an endorsee, so the
        // state and the account filter together tell which of the two is meant.
        return TAlinanDurum{kdAvukatta, THesapSuzgeci::CiroKodAvukat};
    }
    // An unknown collection type names no state, rather than falling back to the portfolio.
    return std::nullopt;
}

} // namespace

std::optional<TBelgeDegiskenleri> BelgeDegiskenleri(int KambiyoTuru, int FrameTipi) {
    for (const TBordroTuru& t : BordroTurleri)
        if (t.KambiyoTuru == KambiyoTuru && t.FrameTipi == FrameTipi)
            return TBelgeDegiskenleri{QString::fromUtf16(t.Aciklama), QString::fromUtf16(t.KisaAciklama),
                                      t.IslemKodu};
    return std::nullopt;
}

std::optional<int> BordroKambiyoTuru(int IslemKodu) {
    const TBordroTuru* t = BordroTuru(IslemKodu);
    return t ? std::optional<int>(t->KambiyoTuru) : std::nullopt;
}

QString BordroBasligi(const TBelgeDegiskenleri& Degiskenler) {
    return Donusumler::BuyukHarfTR(Degiskenler.Aciklama);
}

// These are the eight codes whose rule in kDurumKurallari has Olusturan set. The two lists must
// stay in step, or a slip would count as creating documents without giving them their kind, or the
// reverse.
bool OlusturanBordroMu(int IslemKodu) {
    switch (IslemKodu) {
    case 25:
    case 69:
    case 37:
    case 71:
    case 34:
    case 70:
    case 46:
    case 72:
        return true;
    }
    return false;
}

// Gives the state a document has before the slip takes it, while DurumUygula sets the one it has
// afterwards. Code 26 takes documents in kdPortfoyde and leaves them in kdCiroEdildi; code 49
// takes those and brings them back to kdPortfoyde. Slips that create their documents take none
// from stock, so their codes end in nullopt like unknown ones.
std::optional<TAlinanDurum> AlinanDurum(int IslemKodu, TAltTur AltTur) {
    using S = THesapSuzgeci;
    switch (IslemKodu) {
    case 26: // endorsement
    case 38:
    case 29: // bounce
    case 41: // protest
    case 30: // to a bank
    case 42:
        return TAlinanDurum{kdPortfoyde};
    case 28:
        return TahsilatDurumu(AltTur, false);
    case 40:
        return TahsilatDurumu(AltTur, true);
    // Only a bounced cheque goes to the lawyer, and with code 43 only a protested note; both are
    // states that codes 29 and 41 set first.
    case 31:
        return TAlinanDurum{kdKarsiliksiz};
    case 43:
        return TAlinanDurum{kdProtestolu};
    case 27: // back to the customer
    case 39:
        return TAlinanDurum{kdPortfoyde, S::CariKod};
    case 49: // back from the endorsee
    case 50:
        return TAlinanDurum{kdCiroEdildi, S::CiroKodCari};
    case 32: // back from the lawyer
    case 44:
        return TAlinanDurum{kdAvukatta, S::CiroKodAvukat};
    case 33: // back from the bank
    case 45:
        // The type must say where the bank held the document: 0 for collection, 1 for guarantee,
        // matching the two states that codes 30 and 42 leave. Any other type gives no state.
        if (AltTur != 0 && AltTur != 1) return std::nullopt;
        return TAlinanDurum{AltTur == 1 ? kdTeminatta : kdTahsilde, S::BankaKod};
    case 92:
        return TAlinanDurum{kdKarsiliksiz, S::CariKod};
    case 93:
        return TAlinanDurum{kdProtestolu, S::CariKod};
    case 36: // own cheque paid at its bank
        return TAlinanDurum{kdOdenecek, S::BankaKod};
    case 48:
        // Unlike the cheque payment of code 36, this one names no account filter.
        return TAlinanDurum{kdOdenecek};
    case 35: // own document given back
    case 47:
        return TAlinanDurum{kdOdenecek, S::CariKod};
    }
    return std::nullopt;
}

namespace {

// The account a slip notes on the document it moves.
enum TNotlananHesap : uint8_t {
    // The default of a rule: the document's endorsee, bank and return accounts stay as they are.
    nhYok,
    nhCiroCari,   // endorsed to the slip's account
    nhCiroAvukat, // given to the lawyer
    nhCiroSil,    // back from the endorsee or the lawyer: no longer with them
    nhBanka,      // given to the bank
    nhIade,       // given back to the slip's account
};

// What a slip of these codes sets on a document: its state (on a guarantee's bank slip, AltTur 1,
// TeminatDurumu), the account it notes, whether it books the exchange difference, and whether it
// makes the document, which takes the slip's kind.
struct TDurumKurali {
    // Up to four codes share a rule. Places left over are 0, which DurumKurali has to skip.
    int Kodlar[4];
    int Durum;
    // -1 means that the rule has no separate state for a guarantee, so type 1 changes nothing.
    int TeminatDurumu = -1;
    TNotlananHesap Hesap = nhYok;
    bool KurFarki = false;
    bool Olusturan = false;
};

// clang-format off
constexpr TDurumKurali kDurumKurallari[] = {
    {{25, 69, 37, 71}, kdPortfoyde, -1, nhYok, false, true},
    {{34, 70, 46, 72}, kdOdenecek, -1, nhYok, false, true},
    {{26, 38}, kdCiroEdildi, -1, nhCiroCari, true},
    {{30, 42}, kdTahsilde, kdTeminatta, nhBanka, true},
    {{28, 40}, kdTahsilEdildi, -1, nhYok, true},
    {{29}, kdKarsiliksiz, -1, nhYok, true},
    {{41}, kdProtestolu, -1, nhYok, true},
    {{31, 43}, kdAvukatta, -1, nhCiroAvukat, true},
    {{27, 39}, kdIadeEdildi, -1, nhIade},
    {{49, 50}, kdPortfoyde, -1, nhCiroSil},
    {{32}, kdKarsiliksiz, -1, nhCiroSil},
    {{44}, kdProtestolu, -1, nhCiroSil},
    {{33, 45}, kdPortfoyde}, // the bank's code stays: it tells where the document was
    {{92}, kdIadeEdildiKarsiliksiz, -1, nhIade, true},
    {{93}, kdIadeEdildiProtesto, -1, nhIade, true},
    {{36, 48}, kdOdendi},
    {{35}, kdCekIadeAlindi, -1, nhIade},
    {{47}, kdSenetIadeAlindi, -1, nhIade},
};
// clang-format on

const TDurumKurali* DurumKurali(int IslemKodu) {
    // The first match wins, so a code may stand in one rule only. Without the test for 0, a slip
    // code of 0 would match the unused places of the first rule with fewer than four codes.
    for (const TDurumKurali& k : kDurumKurallari)
        for (int kod : k.Kodlar)
            if (kod != 0 && kod == IslemKodu) return &k;
    return nullptr;
}

} // namespace

// Returns false and leaves K untouched for a code missing from BordroTurleri. Of the accounts in H
// only the one the rule names is read. A bank exit, code 30, with type 1 sets kdTeminatta and the
// bank's code; with type 0 it sets kdTahsilde and the same bank.
bool DurumUygula(OrtakIslemler::TKambiyoKayitlari& K, int IslemKodu, TAltTur AltTur,
                 const TBordroHesaplari& H, TDateTime Tarih, Currency KurFarki) {
    const TBordroTuru* tur = BordroTuru(IslemKodu);
    if (!tur) return false;
    if (const TDurumKurali* k = DurumKurali(IslemKodu)) {
        if (k->Olusturan) K.KAMBIYO_TURU = tur->KambiyoTuru;
        // Type 1 alone does not mean a guarantee. On a collection, code 28, it stands for a cheque
        // held at the bank for collection; that rule has -1 here, so the state becomes
        // kdTahsilEdildi.
        K.SONDURUM = AltTur == 1 && k->TeminatDurumu >= 0 ? k->TeminatDurumu : k->Durum;
        switch (k->Hesap) {
        case nhCiroCari:
            K.CIRO_KOD = H.CariKod;
            break;
        case nhCiroAvukat:
            K.CIRO_KOD = H.AvukatKod;
            break;
        case nhCiroSil:
            K.CIRO_KOD.clear();
            break;
        case nhBanka:
            K.BANKA_KOD = H.BankaKod;
            break;
        case nhIade:
            K.IADE_KOD = H.CariKod;
            break;
        case nhYok:
            break;
        }
        // Slips without this flag leave the difference an earlier movement booked, instead of
        // overwriting it with the value passed in.
        if (k->KurFarki) K.KUR_FARKI = KurFarki;
    }
    // Outside the rule on purpose of the kind alone: received documents carry the day of their
    // last movement, and on issued ones the field is left as it was.
    if (AlinanMi(tur->KambiyoTuru)) K.TARIH_SON_ISLEM = Tarih;
    return true;
}

bool KambiyoSonHareketi(fb::Database& Db, fb::Transaction* Tr, int KambiyoID, int IslemID, TDateTime Tarih,
                        bool DigerleriyleKarsilastir) {
    // A slip not stored yet counts as the latest without a query, whatever its date.
    if (IslemID < 1) return true;
    // Movements are ordered by their day, then by the slip's id: one order with no ties between
    // two slips, so two slips of one day are never both the latest.
    OrtakIslemler::TSorguKapsami k(
        Db, Tr,
        QStringLiteral(
            "SELECT FIRST 1 CAST(I.TARIH AS DATE), I.ISLEM_ID FROM ISLEMLER I WHERE I.KAMBIYO_ID = :ID AND "
            "I.TARIH IS NOT NULL AND COALESCE(I.ISLEM_ID, 0) <> :HARIC "
            "ORDER BY CAST(I.TARIH AS DATE) DESC, I.ISLEM_ID DESC NULLS LAST"));
    // COALESCE keeps rows without a slip id in the comparison: in SQL a null compared with <> is
    // unknown, which would drop the row. NULLS LAST then ranks such rows behind the slips of the
    // same day.
    fb::Statement& q = k.St();
    q.ParamByName(QStringLiteral("ID"))->SetAsInteger(KambiyoID);
    // No slip has a negative id: without the exclusion every row counts.
    const int haric = DigerleriyleKarsilastir ? IslemID : -1;
    q.ParamByName(QStringLiteral("HARIC"))->SetAsInteger(haric);
    k.Calistir();
    // Stays true when no row comes back, that is, when the document has no other dated movement.
    bool son = true;
    if (!q.Eof()) {
        // Movements are dated by day; a time part of the slip's date does not make it later.
        const double gun = std::floor(Tarih.value);
        const double sonGun = std::floor(q.Fields(0)->AsDate().value);
        // A later day wins, and on the same day the greater id. Slip 12 is the latest if the top
        // row of that day is slip 9, but not if it is slip 15. Equality matters when the slip's
        // own rows are not excluded: the top row may then be its own.
        son = gun > sonGun || (gun == sonGun && q.Fields(1)->AsInteger() <= IslemID);
    }
    k.Bitir();
    return son;
}

// False has two causes, a later movement or an unknown slip code, and the record is unchanged in
// both.
bool SonHareketseUygula(fb::Database& Db, fb::Transaction* Tr, OrtakIslemler::TKambiyoKayitlari& Kayit,
                        int IslemKodu, TAltTur AltTur, const TBordroHesaplari& Hesaplar, int IslemID,
                        TDateTime Tarih, Currency KurFarki) {
    // Must come before the change. If an entry slip is saved again after its cheque was endorsed
    // by a later slip, applying its rule would put the cheque back in the portfolio. A record with
    // an id below 1 is not stored yet and has no movements to compare with, so the query is
    // skipped.
    if (Kayit.ID >= 1 && !KambiyoSonHareketi(Db, Tr, Kayit.ID, IslemID, Tarih)) return false;
    return DurumUygula(Kayit, IslemKodu, AltTur, Hesaplar, Tarih, KurFarki);
}

} // namespace KambiyoKurallari
