/*
 * Lists the debit and credit totals of cash boxes per day, preceded by one row that carries
 * forward what came before the period. YuruyenBakiyeler turns those rows into running balances and
 * needs them in the order Hazirla returns, with the carried row first.
 */
#include "modules/reports/GunlukKasaBakiyeleri.h"

#include "core/lib/Donusumler.h"
#include "modules/common/AlanOkuma.h"
#include "modules/reports/KasaSorgusu.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"

#include <cmath>

namespace GunlukKasaBakiyeleri {

using OrtakIslemler::Para;

std::vector<TSatir> Hazirla(fb::Database& Db, const QString& KasaKodu, TDateTime Tarih1, TDateTime Tarih2) {
    std::vector<TSatir> r;
    // Without a start date there is nothing to carry forward, and the list begins with the first
    // day.
    if (!Tarih1.isEmpty()) {
        KasaSorgusu::TKasaSorgusu s(
            QStringLiteral("SELECT KASA_KOD, SUM(BORC) AS B, SUM(ALACAK) AS A, SUM(DOVIZLI_BORC) AS BD, "
                           "SUM(DOVIZLI_ALACAK) AS AD FROM ISLEMLER"));
        s.Kasa(KasaKodu);
        s.Oncesi(Tarih1);
        s.Sonra(QStringLiteral("GROUP BY KASA_KOD"));
        TSatir d;
        d.Devir = true;
        // Drops the time of day: the whole part of the value is the date, so 45000.75 becomes
        // 45000.
        d.Tarih = TDateTime(std::floor(Tarih1.value));
        bool var = false;
        s.Calistir(Db, [&](fb::Statement& q) {
            // The query gives one row per cash box, and all of them are added into the single
            // carried row. If none arrives, no row is written.
            var = true;
            d.Borc += Para(q, 1);
            d.Alacak += Para(q, 2);
            d.BorcDoviz += Para(q, 3);
            d.AlacakDoviz += Para(q, 4);
        });
        if (var) {
            d.Borc = Donusumler::TutarYuvarlaCurrency(d.Borc);
            d.Alacak = Donusumler::TutarYuvarlaCurrency(d.Alacak);
            r.push_back(d);
        }
    }
    KasaSorgusu::TKasaSorgusu s(QStringLiteral(
        "SELECT TARIH, KASA_KOD, SUM(BORC) AS BTO, SUM(ALACAK) AS ATO, SUM(DOVIZLI_BORC) AS BTD, "
        "SUM(DOVIZLI_ALACAK) AS ATD FROM ISLEMLER"));
    s.Kasa(KasaKodu);
    s.Aralik(Tarih1, Tarih2);
    s.Sonra(QStringLiteral("GROUP BY TARIH, KASA_KOD ORDER BY TARIH, KASA_KOD"));
    s.Calistir(Db, [&](fb::Statement& q) {
        TSatir g;
        g.Tarih = q.Fields(0)->AsDate();
        g.KasaKod = AlanOkuma::KirpikMetin(q.Fields(1));
        g.Borc = Para(q, 2);
        g.Alacak = Para(q, 3);
        g.BorcDoviz = Para(q, 4);
        g.AlacakDoviz = Para(q, 5);
        r.push_back(g);
    });
    return r;
}

// Returns one balance per row, at the same index. A carried row of 1000 debit and 200 credit gives
// 800 on the debit side; a following day with 900 credit gives 100 on the credit side. The sum
// runs across all rows, whichever cash box they belong to.
std::vector<TBakiye> YuruyenBakiyeler(const std::vector<TSatir>& Satirlar) {
    std::vector<TBakiye> r;
    r.reserve(Satirlar.size());
    Currency t, u;
    for (const TSatir& s : Satirlar) {
        t += s.Borc - s.Alacak;
        u += s.BorcDoviz - s.AlacakDoviz;
        TBakiye b;
        (t > Currency() ? b.Borc : b.Alacak) = t > Currency() ? t : -t;
        (u > Currency() ? b.BorcDoviz : b.AlacakDoviz) = u > Currency() ? u : -u;
        r.push_back(b);
    }
    return r;
}

} // namespace GunlukKasaBakiyeleri
