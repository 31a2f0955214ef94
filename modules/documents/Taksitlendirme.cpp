/*
 * Splits a document's amount into an optional down payment and dated instalments, and saves that
 * plan as accrual records. Hazirla gives the starting values, OtomatikTaksitlendir makes the rows
 * from them, and the rows may be edited before TaksitleriKaydet stores them. Tutarlar is the
 * common source of the amounts: the plan is built from it and PlanToplami takes its target from
 * it, so the check in KurusaYuvarla agrees with the generated rows. Saving replaces the document's
 * earlier plan within one transaction.
 */
#include "modules/documents/Taksitlendirme.h"

#include "core/db/VeriKatmani.h"
#include "core/lib/Donusumler.h"
#include "core/schema/SayacServisi.h"
#include "modules/documents/BelgeKayitlari.h"
#include "modules/documents/BelgeYazici.h"
#include "modules/documents/BelgeZinciri.h"
#include "modules/documents/KayitSirasi.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <cmath>

namespace Taksitlendirme {

namespace {

Currency Kurus(Currency c) {
    return Donusumler::TutarYuvarlaCurrency(c);
}

// n, with 0 counting as 1 wherever it divides.
int Bolen(int n) {
    return n == 0 ? 1 : n;
}

// Steps from the previous instalment's date, not from the first one, so a clamped day stays
// clamped: 31 January, 28 February, 28 March. The step works on whole dates, so a time of day in
// the first date is not carried on. aGunPeryodu counts only for the daily period.
TDateTime Ilerlet(TDateTime D, const TTaksitBilgileri& b) {
    const QDate d = D.toQDate();
    switch (b.aTaksitPeryodu) {
    case tpGunluk:
        return TDateTime::fromQDate(d.addDays(b.aGunPeryodu));
    case tpYillik:
        return TDateTime::fromQDate(d.addYears(1));
    default:
        // A month keeps the day, clamped to the month's length.
        return TDateTime::fromQDate(d.addMonths(1));
    }
}

// K is the remainder after the down payment and T the same with interest. E and W are the regular
// instalment, as an even share and in whole money units; LE and LW are the one instalment that
// takes up the difference in each case.
struct TPlanTutarlari {
    Currency K, T, E, W, LE, LW;
};

TPlanTutarlari Tutarlar(const TTaksitBilgileri& b) {
    TPlanTutarlari r;
    const int n = Bolen(b.aTaksitSayisi);
    const Currency f = b.aAylikFaizOrani;
    r.K = Kurus(b.aBelgeTutari - b.aPesinatTutari);
    // The interest is applied once to the whole remainder.
    r.T = Kurus(r.K * (Currency(100) + f) / Currency(100));
    // Without interest the share is rounded to kuruş at once: 1000 over 3 gives E = 333.33 and LE
    // = 333.34. With interest E can keep four decimals, which KurusaYuvarla evens out before
    // saving.
    if (f.raw() == 0)
        r.E = Kurus(r.K / Currency(n));
    else
        r.E = r.K * (Currency(100) + f) / Currency(100) / Currency(n);
    r.W = Currency(int64_t(std::llround(r.E.toDouble())));
    // Taking the odd instalment as the rest of T makes the n rows add up to T exactly, whatever
    // the rounding of E or W. With a single instalment it is T itself.
    r.LE = r.T - r.E * (n - 1);
    r.LW = r.T - r.W * (n - 1);
    return r;
}

} // namespace

TTaksitBilgileri Hazirla(const QString& CariKodu, const QString& CariUnvani, double DovizKuru, int DovizCinsi,
                         int OrjinalDoviz, Currency BelgeTutar, const QString& BelgeNo, TDateTime BelgeTarihi,
                         int IslemID) {
    TTaksitBilgileri b;
    b.aCariKodu = CariKodu;
    b.aUnvan = CariUnvani;
    b.Taksitlendirelen_IslemID = IslemID;
    b.aBelgeTarihi = BelgeTarihi;
    b.aPesinatTarihi = BelgeTarihi;
    // A TDateTime counts days, so this is 30 days later and not the same day of the next month.
    b.aIlkTaksitTarihi = TDateTime(double(BelgeTarihi) + 30);
    b.aKusurat = kuEsitOlarak;
    b.aTaksitPeryodu = tpAylik;
    b.aTaksitSayisi = 2;
    b.aBelgeNo = BelgeNo;
    b.aBelgeTutari = BelgeTutar;
    b.aDovizCinsi = DovizCinsi;
    b.aOrjinalDoviz = OrjinalDoviz;
    b.aDovizKuru = DovizKuru;
    return b;
}

std::vector<TTaksitSatiri> OtomatikTaksitlendir(const TTaksitBilgileri& b) {
    std::vector<TTaksitSatiri> plan;
    // The down payment has a row of its own only when there is one; it comes first and is labelled
    // with a word instead of a number.
    if (b.aPesinatTutari.raw() != 0)
        plan.push_back(
            {QStringLiteral("Peşinat"), b.aPesinatTarihi, b.aPesinatTutari, QStringLiteral("Ödenmedi")});
    const TPlanTutarlari t = Tutarlar(b);
    const int n = Bolen(b.aTaksitSayisi);
    TDateTime D = b.aIlkTaksitTarihi;
    for (int i = 1; i <= n; ++i) {
        // The first instalment falls on aIlkTaksitTarihi itself; only later ones move on by a
        // period.
        if (i > 1) D = Ilerlet(D, b);
        Currency tutar;
        switch (b.aKusurat) {
        case kuIlkTaksite:
            tutar = i == 1 ? t.LW : t.W;
            break;
        case kuSonTaksite:
            tutar = i == n ? t.LW : t.W;
            break;
        // Equal instalments leave the remaining kuruş on the last row. With a single instalment
        // that row is the first and the last at once, so each of the three cases gives the full T.
        default:
            tutar = i == n ? t.LE : t.E;
            break;
        }
        plan.push_back({QString::number(i), D, tutar, QStringLiteral("Ödenmedi")});
    }
    return plan;
}

// The down payment carries no interest: 100 down and a T of 990 make 1090.
Currency PlanToplami(const TTaksitBilgileri& b) {
    return Kurus(b.aPesinatTutari) + Tutarlar(b).T;
}

// Rounds the rows in place and does so before the sum is checked, so the amounts are already
// changed when it returns false. TaksitleriKaydet works on its own copy for that reason.
bool KurusaYuvarla(const TTaksitBilgileri& b, std::vector<TTaksitSatiri>& Plan, QString& Hata) {
    if (Plan.empty()) {
        Hata = QStringLiteral("Taksitlendirme tablosu boştur.");
        return false;
    }
    const Currency hedef = PlanToplami(b);
    Currency ham, yuvarlanmis;
    for (auto& s : Plan) {
        ham += s.Tutar;
        s.Tutar = Kurus(s.Tutar);
        yuvarlanmis += s.Tutar;
    }
    // Four-decimal amounts add up to the total within half a kuruş a row; anything more is an
    // edit of the table that does not add up.
    const Currency fark = hedef - ham;
    // A raw value of 50 is 0.0050, so a plan of 3 rows may be off by 0.015 in either direction.
    const Currency pay = Currency::fromRaw(int64_t(Plan.size()) * 50);
    if (fark > pay || -fark > pay) {
        Hata = QStringLiteral(
                   "Taksit tutarlarının toplamı (%1) ödenecek toplam tutara (%2) eşit değildir. Lütfen "
                   "taksit tutarlarını düzeltiniz.")
                   .arg(Donusumler::TutarBicimle(ham.toDouble()), Donusumler::TutarBicimle(hedef.toDouble()));
        return false;
    }
    // The last row takes what rounding added or lost. For 1000 at interest 1 over 3 instalments
    // the rows round to 336.67 each, 1010.01 together; the last becomes 336.66 and the total
    // 1010.00.
    Plan.back().Tutar += hedef - yuvarlanmis;
    return true;
}

// The plan is checked before an id is taken or a row is touched, so a plan that does not add up
// leaves the database as it was. Hata may be null when the caller does not need the message.
bool TaksitleriKaydet(fb::Database& Db, SayacServisi::TSayacServisi& Sayac, const TTaksitBilgileri& b,
                      std::vector<TTaksitSatiri> Plan, QString* Hata) {
    QString hata;
    if (!KurusaYuvarla(b, Plan, hata)) {
        if (Hata) *Hata = hata;
        return false;
    }
    using namespace OrtakIslemler;
    const TKayitOlusturmaBilgisi olusturma = KayitOlusturmaBilgisiAl(Db, 0);
    const QString kullanici = MurvaDB::AktifKullanici ? MurvaDB::AktifKullanici->KullaniciKodu : QString();
    // Ids from the counter, each in its own short transaction; an id lost to a failure is a gap.
    std::vector<int> idler;
    idler.reserve(Plan.size());
    for (size_t i = 0; i < Plan.size(); ++i)
        idler.push_back(Sayac.Yeni_Islem_ID());
    // Tells which money the plan's amounts are in. With a rate of 30, a local 300 is stored with
    // 10 in currency, while a plan kept in currency stores its 10 with 300 in local money. A rate
    // of 0 counts as 1, because it also divides.
    const bool yerel = b.aOrjinalDoviz < 1;
    const Currency kur = Currency::fromDouble(b.aDovizKuru == 0 ? 1 : b.aDovizKuru);

    // Two saves of the same document's plan take turns: the second replaces the first.
    const int bekleme = 30000;
    TKayitSirasi sira(Db, bekleme);
    // Without a document id there is no earlier plan to replace, so no turn is taken and nothing
    // is deleted; the rows are simply added.
    if (b.Taksitlendirelen_IslemID > 0) sira.BelgeSirasiAl(b.Taksitlendirelen_IslemID);
    TSorguKapsami::TYazma yazma(Db, KayitIslemiParametreleri(bekleme));
    if (b.Taksitlendirelen_IslemID > 0) {
        // The order matters: the ISLEMLER rows are found through the ISLEMLISTE records, so
        // deleting those first would leave their entries behind. KOD3 holds the document's id as
        // text, in the same form in which it is written below.
        for (const QString& sql :
             {QStringLiteral("DELETE FROM ISLEMLER WHERE ISLEM_ID IN (SELECT ISLEM_ID FROM ISLEMLISTE WHERE "
                             "ISLEM_KODU = 59 AND KOD3 = :KOD3)"),
              QStringLiteral("DELETE FROM ISLEMLISTE WHERE ISLEM_KODU = 59 AND KOD3 = :KOD3")}) {
            TSorguKapsami q(Db, &yazma.Tr, sql);
            q.St()
                .ParamByName(QStringLiteral("KOD3"))
                ->SetAsString(QString::number(b.Taksitlendirelen_IslemID));
            q.Calistir();
            q.Bitir();
        }
    }
    TBelgeYazici yazici(Db, yazma.Tr);
    // Each plan row becomes one list record and two entries, all three under the same id.
    for (size_t i = 0; i < Plan.size(); ++i) {
        const TTaksitSatiri& s = Plan[i];
        const Currency A = s.Tutar;
        TIslemListesiKaydi h;
        h.ISLEM_ID = idler[i];
        h.ISLEM_KODU = ikTaksitTahakkuk;
        h.ILK_OLUSTURMA = olusturma.Zaman;
        h.ILK_OLUSTURMA_KULNO = olusturma.KullaniciKodu;
        h.SON_OLUSTURMA = DateTimeUtils::Now();
        h.SON_OLUSTURMA_KULNO = kullanici;
        h.CARI_KOD = b.aCariKodu;
        h.TARIH = b.aBelgeTarihi;
        h.BELGE_NO = b.aBelgeNo;
        h.TUTAR2 = b.aBelgeTutari;
        h.KOD3 = QString::number(b.Taksitlendirelen_IslemID);
        h.KOD2 = s.TaksitNo;
        h.VADE = s.Tarih;
        h.DOVIZ_CINSI = b.aDovizCinsi;
        h.ORJINAL_DOVIZ = b.aOrjinalDoviz;
        h.DOVIZ_KURU = b.aDovizKuru;
        if (yerel) {
            h.TUTAR = h.TOPLAM = A;
            h.DOVIZ_TUTAR = h.DOVIZ_TOPLAM = A / kur;
        } else {
            h.TUTAR = h.TOPLAM = A * kur;
            h.DOVIZ_TUTAR = h.DOVIZ_TOPLAM = A;
        }
        h.ACIKLAMA = b.aAciklama;
        h.TAKIP_KODU = b.aTakipKodu;
        h.DURUM = 0;
        yazici.YeniKayit(yazma.Tr);
        yazici.IslemListesiKaydiniYaz(h);

        const Currency R = Kurus(A);
        TIslemKaydi r;
        r.ISLEM_ID = idler[i];
        r.ISLEM_KODU = ikTaksitTahakkuk;
        r.CARI_KOD = b.aCariKodu;
        r.TARIH = b.aBelgeTarihi;
        r.BELGE_NO = b.aBelgeNo;
        r.KOD2 = s.TaksitNo;
        r.VADE = s.Tarih;
        r.ACIKLAMA = b.aAciklama;
        r.KOD = QStringLiteral("0"); // not paid
        r.DOVIZ_CINSI = b.aDovizCinsi;
        r.ORJINAL_DOVIZ = b.aOrjinalDoviz;
        r.DOVIZ_KURU = b.aDovizKuru;
        const Currency tl = yerel ? R : R * kur, doviz = yerel ? R / kur : R;
        // Both entries start from the same base and carry the same two amounts, one as debit and
        // one as credit, so every instalment balances in local money and in currency.
        TIslemKaydi borc = r;
        borc.BORC = tl;
        borc.DOVIZLI_BORC = doviz;
        borc.TABLO_KODU = tkTaksit;
        borc.MUHASEBE_KODU = QStringLiteral("940 50");
        borc.HESAP_ADI = QStringLiteral("Taksitler Borçlu Hesap");
        yazici.IslemKaydiniYaz(borc);
        TIslemKaydi alacak = r;
        alacak.ALACAK = tl;
        alacak.DOVIZLI_ALACAK = doviz;
        alacak.TABLO_KODU = 0;
        alacak.MUHASEBE_KODU = QStringLiteral("940 51");
        alacak.HESAP_ADI = QStringLiteral("Taksitler Alacaklı Hesap");
        yazici.IslemKaydiniYaz(alacak);
    }
    // The removal of the old plan and all the new rows are committed together; others never see
    // the document with half a plan.
    yazma.Onayla();
    // The turn is given up only after the commit. Released earlier, a waiting save could run its
    // deletes before these rows are visible to it, and both plans would remain.
    sira.Birak();
    return true;
}

} // namespace Taksitlendirme
