/*
 * Lists the bank accounts that match the filter and gives each a status for every month of one
 * year. Listele runs two queries on one read scope: the first builds the rows and an index from
 * account code to row positions, the second returns one summed row per account and month that has
 * data. AyDurumu turns each of those sums into a status, which goes into the account's cell
 * through the index. A month for which the second query returns nothing keeps the initial 0, which
 * is adBos.
 */
#include "modules/finance/BankaMutabakatlari.h"

#include "modules/common/AlanOkuma.h"
#include "modules/common/SorguKapsami.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <QDate>
#include <QHash>

namespace BankaMutabakatlari {

using namespace AlanOkuma;

namespace {

// The month ends of the year as a derived table of twelve rows (AY, SON), one parameter each.
QString AylarTablosu() {
    // Each SELECT yields exactly one row because RDB$DATABASE holds one row. The parameter names
    // T1 to T12 come from the month number, and Listele binds them with the same numbering, so
    // both loops have to cover the same range.
    QStringList aylar;
    for (int m = 1; m <= 12; ++m)
        aylar << QStringLiteral("SELECT %1 AS AY, CAST(:T%1 AS DATE) AS SON FROM RDB$DATABASE").arg(m);
    return aylar.join(QStringLiteral(" UNION ALL "));
}

// Per account and month: the book balance up to the month's last day (in the account's currency
// when it is kept in it) and the reconciliations of that very day, summed.
QString DurumSorgusu() {
    // Each half of the union fills the other half's columns with 0, so one GROUP BY can subtract
    // reconciliations from balances. Joining on TARIH <= SON repeats a movement in its own month
    // and all later ones: one dated 10 March counts in months 3 to 12, which makes the balance
    // cumulative. A null DURUM counts as 3, so such a reconciliation on its own does not sum to 1.
    return QStringLiteral(
               "WITH AYLAR AS (%1), HAREKETLER AS ("
               "SELECT I.BANKA_KOD AS HESAP_KODU, A.AY, CAST(0 AS INTEGER) AS DURUM, "
               "CAST(SUM(CASE WHEN COALESCE(B.ORJINAL_DOVIZ, 0) = 0 "
               "THEN COALESCE(I.BORC, 0) - COALESCE(I.ALACAK, 0) "
               "ELSE COALESCE(I.DOVIZLI_BORC, 0) - COALESCE(I.DOVIZLI_ALACAK, 0) END) AS NUMERIC(18, 4)) AS "
               "BAKIYE, "
               "CAST(0 AS NUMERIC(18, 4)) AS MUTABAKAT_TUTARI "
               "FROM ISLEMLER I JOIN BANKALAR B ON B.KODU = I.BANKA_KOD JOIN AYLAR A ON I.TARIH <= A.SON "
               "WHERE I.TABLO_KODU = 5 AND I.ISLEM_KODU <> 66 GROUP BY I.BANKA_KOD, A.AY "
               "UNION ALL "
               "SELECT M.KOD, A.AY, CAST(COALESCE(M.DURUM, 3) AS INTEGER), CAST(0 AS NUMERIC(18, 4)), "
               "CAST(COALESCE(M.TUTAR, 0) AS NUMERIC(18, 4)) FROM MUTABAKAT M JOIN AYLAR A ON M.TARIH = "
               "A.SON "
               "WHERE M.HESAP_TIPI = 1) "
               "SELECT HESAP_KODU, AY, SUM(DURUM) AS DURUM, SUM(BAKIYE) - SUM(MUTABAKAT_TUTARI) AS FARK "
               "FROM HAREKETLER GROUP BY HESAP_KODU, AY")
        .arg(AylarTablosu());
}

} // namespace

// A sum of 1 is what a single reconciliation in state 1 gives. Movements without a reconciliation
// sum to 0, and two reconciliations in state 1 sum to 2; both come out as adGirilmedi whatever the
// difference is. The comparison with zero has no tolerance, so a difference of 0.01 is already
// adFarkli.
int AyDurumu(bool SatirVar, int DurumToplami, Currency Fark) {
    if (!SatirVar) return adBos;
    if (DurumToplami != 1) return adGirilmedi;
    return Fark == Currency() ? adUyumlu : adFarkli;
}

std::vector<THesapSatiri> Listele(fb::Database& Db, const TFiltre& Filtre, int Yil) {
    std::vector<THesapSatiri> r;
    OrtakIslemler::TSorguKapsami::TOkuma okuma(Db);
    fb::Transaction& tr = okuma.Tr;

    QString sql = QStringLiteral(
        "SELECT B.ID, B.KODU, B.BANKA_ADI, B.RUMUZ, B.HESAP_NO_IBAN, B.SUBE_KODU_ADI, B.GRUP_KODU, B.PASIF, "
        "B.HESAP_TIPI, B.PARA_BIRIMI, B.ORJINAL_DOVIZ FROM BANKALAR B WHERE 1 = 1");
    // Each optional condition is added under the same test that later binds its parameter, so the
    // two sets of tests must stay in step. An account whose PASIF is null counts as 'F'.
    if (!Filtre.Pasif.isEmpty()) sql += QStringLiteral(" AND COALESCE(B.PASIF, 'F') = :PASIF");
    if (Filtre.HesapTipi >= 0) sql += QStringLiteral(" AND COALESCE(B.HESAP_TIPI, 0) = :HESAPTIPI");
    if (!Filtre.BankaAdi.trimmed().isEmpty())
        sql += QStringLiteral(" AND COALESCE(B.BANKA_ADI, '') = :BANKAADI");
    sql += QStringLiteral(" ORDER BY B.BANKA_ADI, B.PARA_BIRIMI, B.HESAP_TIPI, B.KODU");
    fb::Statement q(&Db, &tr);
    q.SetSQL(sql);
    if (!Filtre.Pasif.isEmpty()) q.ParamByName(QStringLiteral("PASIF"))->SetAsString(Filtre.Pasif);
    if (Filtre.HesapTipi >= 0) q.ParamByName(QStringLiteral("HESAPTIPI"))->SetAsInteger(Filtre.HesapTipi);
    if (!Filtre.BankaAdi.trimmed().isEmpty())
        q.ParamByName(QStringLiteral("BANKAADI"))->SetAsString(Filtre.BankaAdi.trimmed());
    q.ExecQuery();
    // Row positions are kept instead of pointers because push_back may move the rows. Each code
    // maps to a list, so rows that share a trimmed code all receive the statuses.
    QHash<QString, QList<int>> satirNo;
    for (; !q.Eof(); q.Next()) {
        THesapSatiri s;
        s.ID = Tamsayi(q, "ID");
        s.Kodu = KirpikMetin(q, "KODU");
        s.BankaAdi = KirpikMetin(q, "BANKA_ADI");
        s.Rumuz = KirpikMetin(q, "RUMUZ");
        s.HesapNoIban = KirpikMetin(q, "HESAP_NO_IBAN");
        s.SubeKoduAdi = KirpikMetin(q, "SUBE_KODU_ADI");
        s.GrupKodu = KirpikMetin(q, "GRUP_KODU");
        s.Pasif = KirpikMetin(q, "PASIF");
        s.HesapTipi = Tamsayi(q, "HESAP_TIPI");
        s.ParaBirimi = Tamsayi(q, "PARA_BIRIMI");
        s.OrjinalDoviz = Tamsayi(q, "ORJINAL_DOVIZ");
        satirNo[s.Kodu].append(int(r.size()));
        r.push_back(s);
    }
    q.Close();
    // With no account to fill, the query over all movements is not run.
    if (r.empty()) {
        tr.Commit();
        return r;
    }

    fb::Statement d(&Db, &tr);
    d.SetSQL(DurumSorgusu());
    for (int m = 1; m <= 12; ++m) {
        // The day before the first of the next month gives the right end for any month length: for
        // February 2024, 1 February becomes 1 March and then 29 February.
        const QDate son = QDate(Yil, m, 1).addMonths(1).addDays(-1);
        d.ParamByName(QStringLiteral("T%1").arg(m))->SetAsDate(TDateTime::fromQDate(son));
    }
    d.ExecQuery();
    for (; !d.Eof(); d.Next()) {
        const int ay = Tamsayi(d, "AY");
        // The month is used as an array index below, so a value outside 1 to 12 must not get
        // through.
        if (ay < 1 || ay > 12) continue;
        const auto* f = d.FieldByName(QStringLiteral("FARK"));
        const Currency fark = Para(f);
        const int durum = AyDurumu(true, Tamsayi(d, "DURUM"), fark);
        // The second query knows nothing of the filters. An account the first query left out has
        // no entry in the index, so value() returns an empty list and its row is passed over.
        for (int i : satirNo.value(KirpikMetin(d, "HESAP_KODU")))
            r[size_t(i)].Aylar[size_t(ay - 1)] = durum;
    }
    d.Close();
    return r;
}

} // namespace BankaMutabakatlari
