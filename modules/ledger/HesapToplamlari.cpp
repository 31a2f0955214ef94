#include "modules/ledger/HesapToplamlari.h"

#include "core/lib/Donusumler.h"
#include "modules/common/SorguKapsami.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <QStringList>
#include <vector>

namespace HesapToplamlari {

namespace {

int DonemNo(const QDate& d) {
    return d.year() * 100 + d.month();
}

QString KenarSatirlari(const char* Bas, const char* Son) {
    return QStringLiteral("UNION ALL SELECT M.HESAP_KODU COLLATE WIN1254, M.BORC, M.ALACAK FROM MUHFISI M "
                          "WHERE M.TARIH BETWEEN :%1 AND :%2 AND M.ISLEM_TURU NOT IN (%3)")
        .arg(QLatin1String(Bas), QLatin1String(Son), QLatin1String(kSayilmayanIslemTurleri));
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
    a.IlkDonem = 1;
    a.SonDonem = 999912;
    if (basVar) {
        const QDate b = Bas.toQDate();
        const QDate ayBasi(b.year(), b.month(), 1);
        QDate ilk = ayBasi;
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
        if (e != son) {
            son = ayBasi.addDays(-1);
            a.ArkaKenarBas = ayBasi;
            a.ArkaKenarSon = e;
        }
        a.SonDonem = DonemNo(son);
    }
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
    OrtakIslemler::TSorguKapsami::TOkuma o(Db);
    fb::Statement& k = o.Q;
    k.SetSQL(QStringLiteral(
        "SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME IN ('MUHFISI_TOPLAMLARA_YAZ', "
        "'MUHFISI_TOPLAM_DENETIMI') AND RDB$RELATION_NAME = 'MUHFISI' AND COALESCE(RDB$TRIGGER_INACTIVE, 0) "
        "= 0"));
    k.ExecQuery();
    const bool var = !k.Eof() && k.Fields(0)->AsInteger() == 2;
    return var;
}

bool EksikVar(fb::Database& Db, fb::Transaction* Tr) {
    fb::Transaction kendi(&Db);
    if (!Tr) {
        kendi.TRParams = fb::Transaction::ReadParams();
        kendi.StartTransaction();
        Tr = &kendi;
    }
    fb::Statement k(&Db, Tr);
    k.SetSQL(QStringLiteral("SELECT FIRST 1 1 FROM MUHFISI_TOPLAM_EKSIKLERI"));
    k.ExecQuery();
    const bool var = !k.Eof();
    k.Close();
    if (kendi.InTransaction()) kendi.Commit();
    return var;
}

int YenidenKur(fb::Database& Db) {
    // One snapshot: the lines and the totals compared are the same moment's, and the marks it
    // removes those of the changes it sees. A mark another workstation removes at the same time is a
    // conflict at once, and the build is given up.
    OrtakIslemler::TSorguKapsami::TYazma yazma(Db, fb::Transaction::SnapshotParams());
    try {
        fb::Statement k(&Db, &yazma.Tr);
        k.SetSQL(QStringLiteral("DELETE FROM MUHFISI_TOPLAM_EKSIKLERI"));
        k.ExecQuery();
        const int isaretler = k.RowsAffected();
        // Where the lines and the totals differ, one change row per account and month brings the
        // totals level with the lines: insert-only like the trigger's rows (no writer or fold is
        // blocked), folded with them later. Emptying the totals and adding up every line again in
        // one transaction took minutes on a million lines.
        k.SetSQL(QStringLiteral(
                     "INSERT INTO MUHFISI_TOPLAMLARI (HESAP_KODU, DONEM, BORC, ALACAK) "
                     "SELECT HESAP_KODU, DONEM, SUM(BORC), SUM(ALACAK) FROM ("
                     "SELECT HESAP_KODU COLLATE WIN1254 AS HESAP_KODU, "
                     "COALESCE(EXTRACT(YEAR FROM TARIH) * 100 + EXTRACT(MONTH FROM TARIH), 0) AS DONEM, "
                     "COALESCE(BORC, 0) AS BORC, COALESCE(ALACAK, 0) AS ALACAK "
                     "FROM MUHFISI WHERE ISLEM_TURU NOT IN (%1) "
                     "UNION ALL SELECT HESAP_KODU, DONEM, -COALESCE(BORC, 0), -COALESCE(ALACAK, 0) "
                     "FROM MUHFISI_TOPLAMLARI) "
                     "GROUP BY 1, 2 HAVING SUM(BORC) <> 0 OR SUM(ALACAK) <> 0")
                     .arg(QLatin1String(kSayilmayanIslemTurleri)));
        k.ExecQuery();
        k.Close();
        yazma.Onayla();
        return isaretler;
    } catch (const std::exception&) {
        return -1;
    }
}

int KatlanmamisSatirSayisi(fb::Database& Db) {
    OrtakIslemler::TSorguKapsami::TOkuma o(Db);
    fb::Statement& k = o.Q;
    // The change rows have positive keys, the folded ones negative: a range of the key's index.
    k.SetSQL(QStringLiteral("SELECT COUNT(*) FROM MUHFISI_TOPLAMLARI WHERE ID > 0"));
    k.ExecQuery();
    const int n = k.Eof() ? 0 : k.Fields(0)->AsInteger();
    return n;
}

int Katla(fb::Database& Db) {
    // One snapshot: what is summed is exactly what is removed. A row another workstation folds at
    // the same time is a conflict at once (no wait), and the fold is given up whole.
    OrtakIslemler::TSorguKapsami::TYazma yazma(Db, fb::Transaction::SnapshotParams());
    try {
        std::vector<int> donemler;
        {
            fb::Statement k(&Db, &yazma.Tr);
            k.SetSQL(QStringLiteral("SELECT DISTINCT DONEM FROM MUHFISI_TOPLAMLARI WHERE ID > 0"));
            for (k.ExecQuery(); !k.Eof(); k.Next())
                donemler.push_back(k.Fields(0)->AsInteger());
            k.Close();
        }
        // The folded rows take keys below every key there now, so the month's rows before the fold
        // are those from that bound up. The bound is no index range ("+ 0"): the month's index
        // finds its rows, where the key's index would read the whole table for every month.
        int alt = 0;
        {
            fb::Statement k(&Db, &yazma.Tr);
            k.SetSQL(QStringLiteral("SELECT -GEN_ID(MUHFISI_TOPLAMLARI_ID_AI, 0) FROM RDB$DATABASE"));
            k.ExecQuery();
            alt = k.Fields(0)->AsInteger();
            k.Close();
        }
        // A few months (the usual case: the days' postings) are folded one by one through the
        // month's index; a backlog over many months (a bulk load) in one pass over the table, where
        // month by month would read the scattered rows again for every month.
        const bool tekGecis = donemler.size() > 12;
        const QString kosul =
            tekGecis ? QStringLiteral("ID + 0 >= :ALT") : QStringLiteral("DONEM = :DONEM AND ID + 0 >= :ALT");
        fb::Statement ekle(&Db, &yazma.Tr), sil(&Db, &yazma.Tr);
        ekle.SetSQL(
            QStringLiteral(
                "INSERT INTO MUHFISI_TOPLAMLARI (ID, HESAP_KODU, DONEM, BORC, ALACAK) "
                "SELECT -GEN_ID(MUHFISI_TOPLAMLARI_ID_AI, 1), HESAP_KODU, DONEM, BORC, ALACAK FROM ("
                "SELECT HESAP_KODU, DONEM, SUM(BORC) AS BORC, SUM(ALACAK) AS ALACAK FROM MUHFISI_TOPLAMLARI "
                "WHERE %1 GROUP BY HESAP_KODU, DONEM HAVING SUM(BORC) <> 0 OR SUM(ALACAK) <> 0)")
                .arg(kosul));
        sil.SetSQL(QStringLiteral("DELETE FROM MUHFISI_TOPLAMLARI WHERE %1").arg(kosul));
        int katlanan = 0;
        if (tekGecis) {
            for (fb::Statement* k : {&ekle, &sil}) {
                k->ParamByName(QStringLiteral("ALT"))->SetAsInteger(alt);
                k->ExecQuery();
            }
            katlanan = int(donemler.size());
        } else {
            for (const int d : donemler) {
                for (fb::Statement* k : {&ekle, &sil}) {
                    k->ParamByName(QStringLiteral("DONEM"))->SetAsInteger(d);
                    k->ParamByName(QStringLiteral("ALT"))->SetAsInteger(alt);
                    k->ExecQuery();
                }
                ++katlanan;
            }
        }
        yazma.Onayla();
        return katlanan;
    } catch (const std::exception&) {
        return -1;
    }
}

void GerekirseKatla(fb::Database& Db, int EnAz) {
    try {
        if (KatlanmamisSatirSayisi(Db) >= EnAz) Katla(Db);
    } catch (const std::exception&) {
        // Folding only saves work later: the balances are right without it.
    }
}

} // namespace HesapToplamlari
