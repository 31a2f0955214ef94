/*
 * Splits a date range into whole months and edge days, writes the balance SQL for that split and
 * binds its parameters. DonemAraligi makes the split, and the same TDonemAraligi value has to go
 * to BakiyeSorgusu and ParametreleriVer, since its fields decide both which clauses the text holds
 * and which names are bound. The remaining functions pass the one table description of Tanim to
 * the shared TutulanToplamlar code, which does the upkeep of the totals.
 */
#include "modules/ledger/HesapToplamlari.h"

#include "core/lib/Donusumler.h"
#include "modules/common/TutulanToplamlar.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"

#include <QStringList>

namespace HesapToplamlari {

namespace {

// March 2024 gives 202403. The numbers sort as the months do, across year ends too, so BETWEEN
// works on them.
int DonemNo(const QDate& d) {
    return d.year() * 100 + d.month();
}

// Bas and Son are parameter names, not dates. The text opens with UNION ALL, so it can only follow
// a select of the same three columns; both days are included.
QString KenarSatirlari(const char* Bas, const char* Son) {
    return QStringLiteral("UNION ALL SELECT M.HESAP_KODU COLLATE WIN1254, M.BORC, M.ALACAK FROM MUHFISI M "
                          "WHERE M.TARIH BETWEEN :%1 AND :%2 AND M.ISLEM_TURU NOT IN (%3)")
        .arg(QLatin1String(Bas), QLatin1String(Son), QLatin1String(kSayilmayanIslemTurleri));
}

// The totals of the lines the balances count, per account code and month. Where the lines and the
// totals differ, one change row per account and month brings the totals level with the lines.
const TutulanToplamlar::TTanim& Tanim() {
    // Built once, on the first call. The insert adds the lines as plus and the stored totals as
    // minus, so each group's sum is the difference: lines of 150 against a total of 100 give a row
    // of 50, and a total of 100 with no lines left gives -100. HAVING drops the groups already
    // level.
    static const TutulanToplamlar::TTanim t{
        QStringLiteral("MUHFISI"),
        QStringLiteral("MUHFISI_TOPLAMLARI"),
        QStringLiteral("MUHFISI_TOPLAM_EKSIKLERI"),
        QStringLiteral("MUHFISI_TOPLAMLARA_YAZ"),
        QStringLiteral("MUHFISI_TOPLAM_DENETIMI"),
        QStringLiteral("HESAP_KODU, DONEM"),
        QStringLiteral("DONEM"),
        QStringLiteral("INSERT INTO MUHFISI_TOPLAMLARI (HESAP_KODU, DONEM, BORC, ALACAK) "
                       "SELECT HESAP_KODU, DONEM, SUM(BORC), SUM(ALACAK) FROM ("
                       "SELECT HESAP_KODU COLLATE WIN1254 AS HESAP_KODU, "
                       "COALESCE(EXTRACT(YEAR FROM TARIH) * 100 + EXTRACT(MONTH FROM TARIH), 0) AS DONEM, "
                       "COALESCE(BORC, 0) AS BORC, COALESCE(ALACAK, 0) AS ALACAK "
                       "FROM MUHFISI WHERE ISLEM_TURU NOT IN (%1) "
                       "UNION ALL SELECT HESAP_KODU, DONEM, -COALESCE(BORC, 0), -COALESCE(ALACAK, 0) "
                       "FROM MUHFISI_TOPLAMLARI) "
                       "GROUP BY 1, 2 HAVING SUM(BORC) <> 0 OR SUM(ALACAK) <> 0")
            .arg(QLatin1String(kSayilmayanIslemTurleri))};
    return t;
}

} // namespace

TDonemAraligi DonemAraligi(TDateTime Bas, TDateTime Bit) {
    TDonemAraligi a;
    const bool basVar = Donusumler::TarihDoluMu(Bas), bitVar = Donusumler::TarihDoluMu(Bit);
    if (!basVar && !bitVar) {
        a.Toplamlardan = true;
        return a;
    }
    // A bounded side leaves the lines without a date out, as the lines' own date test does.
    a.DonemFiltresi = true;
    // Limits for a side left open: 1 lies above the 0 of undated lines and so shuts them out, and
    // 999912 is December of the year 9999.
    a.IlkDonem = 1;
    a.SonDonem = 999912;
    if (basVar) {
        const QDate b = Bas.toQDate();
        const QDate ayBasi(b.year(), b.month(), 1);
        QDate ilk = ayBasi;
        // A start of 15 March 2024 puts 15 to 31 March at the edge and begins the whole months at
        // 202404; a start on the 1st needs no edge.
        if (b != ayBasi) {
            ilk = ayBasi.addMonths(1);
            a.OnKenarBas = b;
            a.OnKenarSon = ilk.addDays(-1);
        }
        a.IlkDonem = DonemNo(ilk);
    }
    if (bitVar) {
        const QDate e = Bit.toQDate();
        const QDate ayBasi(e.year(), e.month(), 1);
        QDate son = ayBasi.addMonths(1).addDays(-1);
        // An end of 10 May 2024 puts 1 to 10 May at the edge and ends the whole months at 202404;
        // an end on 31 May keeps May as a whole month.
        if (e != son) {
            son = ayBasi.addDays(-1);
            a.ArkaKenarBas = ayBasi;
            a.ArkaKenarSon = e;
        }
        a.SonDonem = DonemNo(son);
    }
    // For 10 to 20 March 2024 the first whole month is 202404 and the last 202402, so this is
    // false. The edges then overlap (10 to 31 and 1 to 20 March) and must not be used to build the
    // query.
    a.Toplamlardan = a.IlkDonem <= a.SonDonem;
    return a;
}

QString BakiyeSorgusu(const TDonemAraligi& a) {
    // The code keeps the character set's binary order on both sides: the totals' column is declared
    // so, and the lines' code is given it.
    QStringList l{QStringLiteral("SELECT HESAP_KODU, SUM(BORC) AS BORC, SUM(ALACAK) AS ALACAK FROM ("),
                  QStringLiteral("SELECT T.HESAP_KODU, T.BORC, T.ALACAK FROM MUHFISI_TOPLAMLARI T")};
    if (a.DonemFiltresi) l << QStringLiteral("WHERE T.DONEM BETWEEN :DONEM1 AND :DONEM2");
    if (a.OnKenarBas.isValid()) l << KenarSatirlari("ON1", "ON2");
    if (a.ArkaKenarBas.isValid()) l << KenarSatirlari("ARKA1", "ARKA2");
    l << QStringLiteral(") GROUP BY 1");
    return l.join(u'\n');
}

void ParametreleriVer(fb::Statement& k, const TDonemAraligi& a) {
    // These conditions mirror those in BakiyeSorgusu, so a name is bound just when the text
    // contains it; change both together.
    if (a.DonemFiltresi) {
        k.ParamByName(QStringLiteral("DONEM1"))->SetAsInteger(a.IlkDonem);
        k.ParamByName(QStringLiteral("DONEM2"))->SetAsInteger(a.SonDonem);
    }
    const auto tarih = [&k](const char* ad, const QDate& d) {
        k.ParamByName(QLatin1String(ad))->SetAsDate(TDateTime::fromQDate(d));
    };
    if (a.OnKenarBas.isValid()) {
        tarih("ON1", a.OnKenarBas);
        tarih("ON2", a.OnKenarSon);
    }
    if (a.ArkaKenarBas.isValid()) {
        tarih("ARKA1", a.ArkaKenarBas);
        tarih("ARKA2", a.ArkaKenarSon);
    }
}

bool Tutuluyor(fb::Database& Db) {
    return TutulanToplamlar::Tutuluyor(Tanim(), Db);
}

bool EksikVar(fb::Database& Db, fb::Transaction* Tr) {
    return TutulanToplamlar::EksikVar(Tanim(), Db, Tr);
}

int YenidenKur(fb::Database& Db) {
    return TutulanToplamlar::YenidenKur(Tanim(), Db);
}

int KatlanmamisSatirSayisi(fb::Database& Db) {
    return TutulanToplamlar::KatlanmamisSatirSayisi(Tanim(), Db);
}

int Katla(fb::Database& Db) {
    return TutulanToplamlar::Katla(Tanim(), Db);
}

void GerekirseKatla(fb::Database& Db, int EnAz) {
    TutulanToplamlar::GerekirseKatla(Tanim(), Db, EnAz);
}

} // namespace HesapToplamlari
