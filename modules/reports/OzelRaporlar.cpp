/*
 * Offers the built-in report texts and runs a report text, built-in or edited, for display.
 * RaporSorgusu adds a condition with a named parameter for each filter in use, and Calistir later
 * gives values to the parameters of those names. The two are tied by these names alone, so a
 * filter added to one needs its counterpart in the other. Calistir collects the whole result in
 * memory before it ends its transaction.
 */
#include "modules/reports/OzelRaporlar.h"

#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

namespace OzelRaporlar {

const std::vector<TRapor>& Raporlar() {
    // The number is what RaporSorgusu tests, so a new entry here also needs its own text there.
    static const std::vector<TRapor> r = {{u"A.Sipariş Yurtiçi Kargo Import", 1}};
    return r;
}

QString RaporSorgusu(int Durum, const TFiltreler& F) {
    if (Durum != 1) return QString();
    // The text ends in a fixed WHERE condition and a space, which lets each filter below be
    // appended with AND in any combination. Province and district are cut from one field at the
    // slash: in "Kadıköy/İstanbul" the slash is at 8, so IL starts at 9 and ILCE takes the first 7
    // characters.
    QString s = QStringLiteral(
        "Select CARI.UNVANI AS KISI_KURUM_ADI, TRIM(coalesce(CARI.ADRES1,' ')||' '|| coalesce(CARI.ADRES2,' "
        "')) AS "
        "ADRESI, TRIM(SUBSTRING (CARI.ADRES_ILILCE FROM position('/' IN CARI.ADRES_ILILCE)+1 FOR "
        "CHAR_LENGTH(CARI.ADRES_ILILCE))) AS IL, TRIM(SUBSTRING (CARI.ADRES_ILILCE FROM 1 FOR "
        "IIF(position('/' IN "
        "CARI.ADRES_ILILCE)=0,1,position('/' IN CARI.ADRES_ILILCE)-1))) AS ILCE, CARI.IS_TELEFONU1, "
        "CARI.CEP_TELEFONU1, CARI.EPOSTA, CARI.VERGI_NO_TCNO,  0 AS KARGO_TURU, 1 AS ODEME_TIPI, "
        "ISLEMLISTE.BELGE_NO AS IRSALIYE_NO,  '' AS REFERANS_NO, 1 AS ADET, 'HEDİYELİK EŞYA' AS "
        "KARGO_ICERIGI, 0 AS "
        "TAHSILAT_TIPI,  '' AS FATURA_NO, ISLEMLISTE.TUTAR  FROM ISLEMLISTE INNER JOIN CARI ON "
        "ISLEMLISTE.CARI_KOD= "
        "CARI.KODU WHERE ISLEMLISTE.ISLEM_KODU=17 ");
    if (!F.Tarih1.isEmpty()) s += QStringLiteral("AND ISLEMLISTE.TARIH>=:pTarih1 ");
    if (!F.Tarih2.isEmpty()) s += QStringLiteral("AND ISLEMLISTE.TARIH<=:pTarih2 ");
    if (!F.CariKodu.trimmed().isEmpty()) s += QStringLiteral("AND ISLEMLISTE.CARI_KOD=:pCariKodu ");
    // Entry i belongs to F.OzelKod[i]; the first column carries no digit, unlike its parameter.
    static const char* const kOzel[4] = {
        "AND ISLEMLISTE.OZEL_KOD=:pOzelKod1 ", "AND ISLEMLISTE.OZEL_KOD2=:pOzelKod2 ",
        "AND ISLEMLISTE.OZEL_KOD3=:pOzelKod3 ", "AND ISLEMLISTE.OZEL_KOD4=:pOzelKod4 "};
    for (int i = 0; i < 4; ++i)
        if (!F.OzelKod[i].trimmed().isEmpty()) s += QLatin1String(kOzel[i]);
    if (!F.Vade1.isEmpty()) s += QStringLiteral("AND ISLEMLISTE.VADE>=:pVade1 ");
    if (!F.Vade2.isEmpty()) s += QStringLiteral("AND ISLEMLISTE.VADE<=:pVade2 ");
    return s + QStringLiteral("ORDER BY ISLEMLISTE.TARIH ");
}

TSonuc Calistir(fb::Database& Db, const QString& Sql, const TFiltreler& F) {
    TSonuc r;
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::ReadParams(); // read-only: the server refuses every write
    tr.StartTransaction();
    try {
        fb::Statement q(&Db, &tr);
        q.SetSQL(Sql);
        q.Prepare();
        // The kind of statement is known after Prepare, and the test has to come before ExecQuery
        // so that a refused text is never executed.
        if (q.SQLType() != fb::StatementType::Select) throw ESorguReddedildi();
        const auto metin = [&q](const char* Ad, const QString& Deger) {
            // The same trimmed test decides in RaporSorgusu whether the condition is written, so a
            // blank filter has neither condition nor value.
            if (Deger.trimmed().isEmpty()) return;
            // An edited text may have dropped the parameter; the filter is then ignored without an
            // error.
            if (fb::Param* p = q.ParamByName(QString::fromLatin1(Ad))) p->SetAsString(Deger.trimmed());
        };
        const auto tarih = [&q](const char* Ad, TDateTime Deger) {
            if (Deger.isEmpty()) return;
            if (fb::Param* p = q.ParamByName(QString::fromLatin1(Ad))) p->SetAsDate(Deger);
        };
        metin("pCariKodu", F.CariKodu);
        metin("pOzelKod1", F.OzelKod[0]);
        metin("pOzelKod2", F.OzelKod[1]);
        metin("pOzelKod3", F.OzelKod[2]);
        metin("pOzelKod4", F.OzelKod[3]);
        tarih("pTarih1", F.Tarih1);
        tarih("pTarih2", F.Tarih2);
        tarih("pVade1", F.Vade1);
        tarih("pVade2", F.Vade2);
        q.ExecQuery();
        // The headings are taken before the rows are read, so an empty result still has its
        // columns. The cells below follow the same field order.
        for (int i = 0; i < q.FieldCount(); ++i) {
            const fb::ColumnInfo& c = q.Fields(i)->Info();
            r.Sutunlar << (c.Alias.isEmpty() ? c.Name : c.Alias);
        }
        while (!q.Eof()) {
            QList<Variant> satir;
            for (int i = 0; i < q.FieldCount(); ++i)
                satir << q.Fields(i)->AsVariant();
            r.Satirlar.push_back(satir);
            q.Next();
        }
        q.Close();
        // Nothing was written, so a rollback is enough to end the transaction.
        tr.Rollback();
    } catch (...) {
        // Also reached by the refusal above. The statement belongs to the try block and is already
        // destroyed here, before the transaction is rolled back; the error then goes on to the
        // caller.
        if (tr.InTransaction()) tr.Rollback();
        throw;
    }
    return r;
}

} // namespace OzelRaporlar
