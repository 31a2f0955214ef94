/*
 * Stores, checks and deletes import and export files, and builds the picker's query text.
 * DosyaKaydet and DosyaSil each do their work in one write transaction and run NoVar or
 * Kullaniliyor inside it, so that check and write belong together. DosyaNoVar and
 * DosyaKullaniliyor put the same two helpers in a read transaction of their own, so their answer
 * holds only for that moment. AcikDosyalarSorgusu runs nothing and leaves its parameters to be
 * bound by whoever executes the text.
 */
#include "modules/stock/IthalatIhracatDosyalari.h"

#include "modules/common/KayitIslemi.h"
#include "modules/common/SorguKapsami.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

namespace IthalatIhracatDosyalari {

namespace {

// The column name cannot be a parameter, so it is put into the text from the two fixed names of
// DosyaSutunu; the number itself is bound.
bool Kullaniliyor(fb::Database& Db, fb::Transaction& Tr, const QString& DosyaNo, int Tip) {
    return OrtakIslemler::ParametreliSatirVar(
        Db, Tr, QStringLiteral("SELECT FIRST 1 1 FROM ISLEMLER WHERE %1 = :NO").arg(DosyaSutunu(Tip)),
        QStringLiteral("NO"), DosyaNo);
}

// Matches on the number alone, without TIP: an import file "12" also blocks a new export file
// "12".
bool NoVar(fb::Database& Db, fb::Transaction& Tr, const QString& DosyaNo) {
    return OrtakIslemler::ParametreliSatirVar(
        Db, Tr, QStringLiteral("SELECT FIRST 1 1 FROM ITHALAT_IHRACAT WHERE DOSYA_NO = :NO"),
        QStringLiteral("NO"), DosyaNo);
}

// An empty date is written as Null, which also clears a date stored before.
void Tarih(fb::Statement& q, const char* Ad, TDateTime t) {
    if (t.isEmpty())
        q.ParamByName(QLatin1String(Ad))->Clear();
    else
        q.ParamByName(QLatin1String(Ad))->SetAsDate(t);
}

void Metin(fb::Statement& q, const char* Ad, const QString& v) {
    q.ParamByName(QLatin1String(Ad))->SetAsString(v);
}

// The columns the card writes, each by its parameter of the same name.
const char* const kSutunlar[] = {"TIP",           "DOSYA_NO",         "DURUM",         "TARIH_ACILIS",
                                 "TARIH_KAPANIS", "CARI_KOD",         "ACIKLAMA",      "BEYAN_TESCIL_NO",
                                 "NET_AGIRLIK",   "BRUT_AGIRLIK",     "FATURA_TARIHI", "FATURA_NO",
                                 "DOVIZ_CINSI",   "DOVIZ_KURU",       "DOVIZ_TUTAR",   "TL_TUTAR",
                                 "TESLIM_SEKLI",  "GUMRUK_MUDURLUGU", "MASRAF_TUTARI", "DOVIZ_MASRAF_TUTARI"};

} // namespace

TDosyaKayitSonucu DosyaKaydet(fb::Database& Db, TDosyaKarti& Kart) {
    OrtakIslemler::TSorguKapsami::TYazma yazma(Db, OrtakIslemler::AnlikKayitParametreleri(30000));
    bool yeni = Kart.ID < 0;
    // The lock lasts until the transaction ends, so a row found here cannot be deleted before the
    // UPDATE. No row means the file is gone, and yeni turns the save into an INSERT.
    if (!yeni) {
        fb::Statement q(&Db, &yazma.Tr);
        q.SetSQL(QStringLiteral("SELECT ID FROM ITHALAT_IHRACAT WHERE ID = :ID WITH LOCK"));
        q.ParamByName(QStringLiteral("ID"))->SetAsInteger(Kart.ID);
        q.ExecQuery();
        yeni = q.Eof();
        q.Close();
    }
    // Tests the ID and not yeni: a card whose row has disappeared is inserted again with the DURUM
    // it carries, while a new one starts as "T".
    if (Kart.ID < 0) {
        if (NoVar(Db, yazma.Tr, Kart.DOSYA_NO)) {
            yazma.Tr.Rollback();
            return dkDosyaNoVar;
        }
        Kart.DURUM = QStringLiteral("T");
    }
    QStringList sutunlar, degerler;
    // The two lists run in parallel, and the UPDATE pairs them by index: "TIP" with ":TIP" gives
    // "TIP = :TIP". A name added to kSutunlar also needs its value bound below.
    for (const char* s : kSutunlar) {
        sutunlar << QLatin1String(s);
        degerler << u':' + QLatin1String(s);
    }
    // Left out of the statement, the column keeps its stored value on UPDATE. The binding further
    // down must stand under the same condition, because the parameter exists only then.
    if (Kart.IadeIslemTuruSecili) {
        sutunlar << QStringLiteral("IADE_ISLEM_TURU");
        degerler << QStringLiteral(":IADE_ISLEM_TURU");
    }
    fb::Statement st(&Db, &yazma.Tr);
    if (yeni) {
        st.SetSQL(QStringLiteral("INSERT INTO ITHALAT_IHRACAT (%1) VALUES (%2) RETURNING ID")
                      .arg(sutunlar.join(QStringLiteral(", ")), degerler.join(QStringLiteral(", "))));
    } else {
        QStringList atama;
        for (qsizetype i = 0; i < sutunlar.size(); ++i)
            atama << sutunlar[i] + QStringLiteral(" = ") + degerler[i];
        st.SetSQL(QStringLiteral("UPDATE ITHALAT_IHRACAT SET %1 WHERE ID = :ID RETURNING ID")
                      .arg(atama.join(QStringLiteral(", "))));
        st.ParamByName(QStringLiteral("ID"))->SetAsInteger(Kart.ID);
    }
    st.ParamByName(QStringLiteral("TIP"))->SetAsInteger(Kart.TIP);
    Metin(st, "DOSYA_NO", Kart.DOSYA_NO);
    Metin(st, "DURUM", Kart.DURUM);
    Tarih(st, "TARIH_ACILIS", Kart.TARIH_ACILIS);
    Tarih(st, "TARIH_KAPANIS", Kart.TARIH_KAPANIS);
    Metin(st, "CARI_KOD", Kart.CARI_KOD);
    Metin(st, "ACIKLAMA", Kart.ACIKLAMA);
    Metin(st, "BEYAN_TESCIL_NO", Kart.BEYAN_TESCIL_NO);
    st.ParamByName(QStringLiteral("NET_AGIRLIK"))->SetAsDouble(Kart.NET_AGIRLIK.toDouble());
    st.ParamByName(QStringLiteral("BRUT_AGIRLIK"))->SetAsDouble(Kart.BRUT_AGIRLIK.toDouble());
    Tarih(st, "FATURA_TARIHI", Kart.FATURA_TARIHI);
    Metin(st, "FATURA_NO", Kart.FATURA_NO);
    st.ParamByName(QStringLiteral("DOVIZ_CINSI"))->SetAsInteger(Kart.DOVIZ_CINSI);
    st.ParamByName(QStringLiteral("DOVIZ_KURU"))->SetAsDouble(Kart.DOVIZ_KURU);
    st.ParamByName(QStringLiteral("DOVIZ_TUTAR"))->SetAsCurrency(Kart.DOVIZ_TUTAR);
    st.ParamByName(QStringLiteral("TL_TUTAR"))->SetAsCurrency(Kart.TL_TUTAR);
    Metin(st, "TESLIM_SEKLI", Kart.TESLIM_SEKLI);
    Metin(st, "GUMRUK_MUDURLUGU", Kart.GUMRUK_MUDURLUGU);
    st.ParamByName(QStringLiteral("MASRAF_TUTARI"))->SetAsCurrency(Kart.MASRAF_TUTARI);
    st.ParamByName(QStringLiteral("DOVIZ_MASRAF_TUTARI"))->SetAsCurrency(Kart.DOVIZ_MASRAF_TUTARI);
    if (Kart.IadeIslemTuruSecili) Metin(st, "IADE_ISLEM_TURU", Kart.IADE_ISLEM_TURU);
    st.ExecQuery();
    // Both statements return the ID, so the same read serves an insert and an update.
    const int id = st.Fields(0)->AsInteger();
    st.Close();
    yazma.Onayla();
    // Set only after the commit, so a failed save does not leave the card with the ID of a row
    // that was never stored.
    Kart.ID = id;
    return dkKaydedildi;
}

bool DosyaNoVar(fb::Database& Db, const QString& DosyaNo) {
    OrtakIslemler::TSorguKapsami::TOkuma o(Db);
    return NoVar(Db, o.Tr, DosyaNo);
}

// Any Tip other than 0 gives the export column.
QString DosyaSutunu(int Tip) {
    return Tip == 0 ? QStringLiteral("ITHALATDOSYA") : QStringLiteral("IHRACATDOSYA");
}

bool DosyaKullaniliyor(fb::Database& Db, const QString& DosyaNo, int Tip) {
    OrtakIslemler::TSorguKapsami::TOkuma o(Db);
    return Kullaniliyor(Db, o.Tr, DosyaNo, Tip);
}

TDosyaSilmeSonucu DosyaSil(fb::Database& Db, const QString& DosyaNo, int Tip) {
    // The cast works because the ds values are defined from the ks values of KartSil.
    return TDosyaSilmeSonucu(KartSilme::KartSil(
        Db,
        [&](fb::Transaction& Tr) {
            fb::Statement q(&Db, &Tr);
            q.SetSQL(QStringLiteral("SELECT ID FROM ITHALAT_IHRACAT WHERE DOSYA_NO = :NO WITH LOCK"));
            q.ParamByName(QStringLiteral("NO"))->SetAsString(DosyaNo);
            bool var = false;
            // Firebird locks the rows of WITH LOCK as they are fetched, so the loop reads to the
            // end instead of stopping at the first row.
            for (q.ExecQuery(); !q.Eof(); q.Next())
                var = true;
            q.Close();
            return var;
        },
        [&](fb::Transaction& Tr) { return Kullaniliyor(Db, Tr, DosyaNo, Tip); },
        QStringLiteral("DELETE FROM ITHALAT_IHRACAT WHERE DOSYA_NO = :NO"),
        [&DosyaNo](fb::Statement& q) { q.ParamByName(QStringLiteral("NO"))->SetAsString(DosyaNo); }));
}

// The Null test is needed because DURUM <> 'F' is not true for a Null, which would hide files
// without a state. :TIP must be bound in both forms, :ARANAN only when Aranan is true.
QStringList AcikDosyalarSorgusu(bool Aranan) {
    // The search text reaches the statement only as a value.
    QStringList sql = {QStringLiteral("SELECT ID, TIP, DOSYA_NO, TARIH_ACILIS, TARIH_KAPANIS, CARI_KOD, "
                                      "ACIKLAMA, DURUM FROM ITHALAT_IHRACAT"),
                       QStringLiteral("WHERE (DURUM <> 'F' OR DURUM IS NULL) AND TIP = :TIP")};
    // The CAST gives the search text its own length of 200 instead of one taken from the compared
    // column. CONTAINING ignores case.
    if (Aranan)
        sql << QStringLiteral("AND (DOSYA_NO CONTAINING CAST(:ARANAN AS VARCHAR(200)) OR "
                              "ACIKLAMA CONTAINING CAST(:ARANAN AS VARCHAR(200)))");
    sql << QStringLiteral("ORDER BY TARIH_ACILIS DESC");
    return sql;
}

} // namespace IthalatIhracatDosyalari
