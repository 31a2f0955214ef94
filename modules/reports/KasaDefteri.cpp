/*
 * Builds the cash book of a day and the row list for its print from the cash rows of ISLEMLER.
 * Each query is put together on a TKasaSorgusu, which holds the conditions with their parameters
 * and hands the result rows to a lambda. Hesapla fills the summary in steps: the amount carried
 * forward, then the day's totals, then BakiyeleriHesapla, which derives the balances from those
 * two and so must run after both. The entry and exit lists come from separate queries that do not
 * feed the totals.
 */
#include "modules/reports/KasaDefteri.h"

#include "modules/common/AlanOkuma.h"
#include "modules/reports/KasaSorgusu.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"

#include <QDate>
#include <cmath>

namespace KasaDefteri {

namespace {

using OrtakIslemler::Para;

// Drops the time of day, so that a date taken from a clock still compares as a whole day.
TDateTime Gun(TDateTime t) {
    return TDateTime(std::floor(t.value));
}

// The condition of the day, or none for an empty date.
void GunKosulu(KasaSorgusu::TKasaSorgusu& s, TDateTime Tarih) {
    if (Tarih.isEmpty()) return;
    // Oncesi and Aralik bind the name pTarih1 too, so one query may use just one of the three.
    s.Kosul(QStringLiteral("TARIH = :pTarih1"));
    s.Param(QStringLiteral("pTarih1"), Gun(Tarih));
}

// Reads the columns that both row queries keep in the same places. Columns 3 and 4 differ between
// them and are left to the caller, so ISLEM_ID has to stay at index 5 in both selects.
THareket Satir(fb::Statement& q) {
    THareket h;
    h.Tarih = q.Fields(0)->AsDate();
    h.IslemKodu = AlanOkuma::Tamsayi(q.Fields(1));
    h.Aciklama = AlanOkuma::Metin(q.Fields(2));
    h.IslemID = AlanOkuma::Tamsayi(q.Fields(5));
    return h;
}

} // namespace

// Carried forward 100, receipts 50 and payments 30 give a balance of 120; the receipts side ends
// on 100 + 50 = 150 and the payments side on 30 + 120 = 150. The balance comes first because the
// last line uses it.
void BakiyeleriHesapla(TOzet& o) {
    const auto hesapla = [&o](Currency TTutar::*Alan) {
        o.KasaBakiyesi.*Alan = o.KasaGirisToplami.*Alan - o.KasaCikisToplami.*Alan + o.OncekiDonemDevir.*Alan;
        o.GenelToplamGiris.*Alan = o.OncekiDonemDevir.*Alan + o.KasaGirisToplami.*Alan;
        o.GenelToplamCikis.*Alan = o.KasaCikisToplami.*Alan + o.KasaBakiyesi.*Alan;
    };
    hesapla(&TTutar::Yerel);
    hesapla(&TTutar::Doviz);
}

TDefter Hesapla(fb::Database& Db, const QString& KasaKodu, TDateTime Tarih) {
    TDefter d;
    if (!Tarih.isEmpty()) {
        KasaSorgusu::TKasaSorgusu s(QStringLiteral(
            "SELECT SUM(BORC) AS B, SUM(ALACAK) AS A, SUM(DOVIZLI_BORC) AS BD, SUM(DOVIZLI_ALACAK) AS AD "
            "FROM ISLEMLER"));
        s.Kasa(KasaKodu);
        s.Oncesi(Gun(Tarih));
        s.Calistir(Db, [&](fb::Statement& q) {
            d.Ozet.OncekiDonemDevir.Yerel += Para(q, 0) - Para(q, 1);
            d.Ozet.OncekiDonemDevir.Doviz += Para(q, 2) - Para(q, 3);
        });
    }
    // The day's totals (every date without one), negative amounts included.
    KasaSorgusu::TKasaSorgusu t(QStringLiteral(
        "SELECT SUM(BORC) AS GIRISTOPLAM, SUM(DOVIZLI_BORC) AS GIRISTOPLAMDOVIZ, SUM(ALACAK) AS CIKISTOPLAM, "
        "SUM(DOVIZLI_ALACAK) AS CIKISTOPLAMDOVIZ FROM ISLEMLER"));
    t.Kasa(KasaKodu);
    GunKosulu(t, Tarih);
    t.Calistir(Db, [&](fb::Statement& q) {
        d.Ozet.KasaGirisToplami = {Para(q, 0), Para(q, 1)};
        d.Ozet.KasaCikisToplami = {Para(q, 2), Para(q, 3)};
    });
    BakiyeleriHesapla(d.Ozet);

    // The day's entries by their debit, its exits by their credit, each in date order.
    const auto hareketler = [&](const char* Tutar, std::vector<THareket>& Hedef, bool Giris) {
        const QString alan = QLatin1String(Tutar);
        // The placeholder is filled twice: BORC also gives DOVIZLI_BORC.
        KasaSorgusu::TKasaSorgusu h(
            QStringLiteral("SELECT TARIH, ISLEM_KODU, ACIKLAMA, %1, DOVIZLI_%1, ISLEM_ID FROM ISLEMLER")
                .arg(alan));
        // A negative amount is not listed here though the totals contain it, so the rows need not
        // add up to the totals.
        h.Kosul(alan + QStringLiteral(" > 0"));
        h.Kasa(KasaKodu);
        GunKosulu(h, Tarih);
        h.Sonra(QStringLiteral("ORDER BY TARIH, ISLEM_ID"));
        h.Calistir(Db, [&](fb::Statement& q) {
            THareket k = Satir(q);
            (Giris ? k.Borc : k.Alacak) = Para(q, 3);
            (Giris ? k.BorcDoviz : k.AlacakDoviz) = Para(q, 4);
            Hedef.push_back(k);
        });
    };
    hareketler("BORC", d.Girisler, true);
    hareketler("ALACAK", d.Cikislar, false);
    return d;
}

std::vector<THareket> Hareketler(fb::Database& Db, const QString& KasaKodu, TDateTime Tarih1,
                                 TDateTime Tarih2) {
    std::vector<THareket> r;
    KasaSorgusu::TKasaSorgusu s(QStringLiteral("SELECT TARIH, ISLEM_KODU, ACIKLAMA, BORC, ALACAK, ISLEM_ID, "
                                               "DOVIZLI_BORC, DOVIZLI_ALACAK FROM ISLEMLER"));
    s.Kasa(KasaKodu);
    // An empty date is passed on untouched, so that Aralik still recognises it and leaves that
    // bound out.
    s.Aralik(Tarih1.isEmpty() ? Tarih1 : Gun(Tarih1), Tarih2.isEmpty() ? Tarih2 : Gun(Tarih2));
    s.Sonra(QStringLiteral("ORDER BY TARIH, ALACAK, BORC"));
    s.Calistir(Db, [&](fb::Statement& q) {
        THareket h = Satir(q);
        h.Borc = Para(q, 3);
        h.Alacak = Para(q, 4);
        h.BorcDoviz = Para(q, 6);
        h.AlacakDoviz = Para(q, 7);
        r.push_back(h);
    });
    return r;
}

TDateTime GunKaydir(TDateTime Tarih, int Gun) {
    // Shifting an empty date would turn "no date" into a real day.
    if (Tarih.isEmpty()) return Tarih;
    return TDateTime::fromQDate(Tarih.toQDate().addDays(Gun));
}

} // namespace KasaDefteri
