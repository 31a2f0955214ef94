/*
 * Upgrades the data of a database by running, in ascending order, the steps whose threshold lies
 * above its version. DataVersionDegisti walks kAdimlar, gives each step its own TAdim with one
 * transaction and the caller's hooks, commits it and records its number before the next starts, so
 * a failed upgrade goes on from the step that stopped. Within a step, plain statements wait in a
 * shared transaction while DDL is committed at once; TipiDegistir builds on both to re-type a
 * column. The tables and columns the steps fill must exist beforehand, and a step that commits
 * midway must stand being run again.
 */
#include "core/schema/VeriGocleri.h"

#include "core/schema/FirmaTohumlari.h"
#include "core/schema/SemaDDL.h"
#include "core/schema/VeriTasarimi.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <QSet>
#include <QStringList>
#include <functional>

namespace VeriGocleri {

// The threshold is kept beside the text, so a caller can tell which step stopped; the steps before
// it are already recorded.
EGocHatasi::EGocHatasi(int esik, const QString& neden)
    : Exception(QStringLiteral("Veri tabanı güncellenemedi (%1 sürümü adımı): %2").arg(esik).arg(neden)),
      fEsik(esik) {}

namespace {

const QString kUzun = QStringLiteral("Bu işlem uzun sürecektir, lütfen programı sonlandırmadan bekleyiniz..");

QString DurumA(const QString& konu) {
    return QStringLiteral("Veri tabanı güncelleniyor...\"%1\"\r").arg(konu) + kUzun;
}
QString DurumB(const QString& konu) {
    return QStringLiteral("Veri tabanı güncelleniyor... \"%1\" \r").arg(konu) + kUzun;
}

QString HataMetni(const std::exception& e) {
    const Exception* ex = dynamic_cast<const Exception*>(&e);
    return ex ? ex->message() : QString::fromUtf8(e.what());
}

// One step: its statements run in one transaction, committed when the step ends; a DDL statement
// commits what came before and runs on its own (metadata changes are visible only after commit).
class TAdim {
public:
    // No transaction starts here; Tr() does that. The database and the hooks are held by reference
    // and must outlive the step.
    TAdim(fb::Database& db, const TGocKancalari& k) : fDb(db), fK(k), fTr(&db) {
        fTr.TRParams = fb::Transaction::WriteParams();
    }

    fb::Database& Db() { return fDb; }
    // Starts a transaction on demand, so a step can go on with its next statement after Commit or
    // Geri without any set-up.
    fb::Transaction& Tr() {
        if (!fTr.InTransaction()) fTr.StartTransaction();
        return fTr;
    }
    void Durum(const QString& s) {
        if (fK.Durum) fK.Durum(s);
    }
    // Leaves its work uncommitted; DataVersionDegisti commits at the end of the step, unless a
    // Ddl, SessizSql or Commit does so earlier.
    void Sql(const QString& sql) {
        fb::Statement st(&fDb, &Tr());
        st.SetSQL(sql);
        st.ExecQuery();
    }
    void Sql(const QStringList& satirlar) { Sql(satirlar.join(u'\n')); }
    // Runs the statement and ignores its error (the steps whose errors do not matter).
    void SessizSql(const QString& sql) {
        // Work done so far is committed first, so that the rollback below undoes this statement
        // and nothing before it. A step that must be all or nothing cannot call this.
        Commit();
        try {
            Sql(sql);
            Commit();
        } catch (const std::exception&) {
            if (fTr.InTransaction()) fTr.Rollback();
        }
    }
    // The first commit makes earlier work final even when the statement then fails; the second
    // lets the next statement see the changed table.
    void Ddl(const QString& sql) {
        Commit();
        Sql(sql);
        Commit();
    }
    void Commit() {
        if (fTr.InTransaction()) fTr.Commit();
    }
    void Geri() {
        if (fTr.InTransaction()) fTr.Rollback();
    }
    // No row and a NULL both give 0: SELECT MAX(ID) on an empty table returns one row with NULL.
    int Tamsayi(const QString& sql) {
        fb::Statement st(&fDb, &Tr());
        st.SetSQL(sql);
        st.ExecQuery();
        const int n = st.Eof() || st.Fields(0)->IsNull() ? 0 : st.Fields(0)->AsInteger();
        st.Close();
        return n;
    }

    // The SQL type of a column as the database holds it ("DOUBLE PRECISION", "DECIMAL(18,9)" …);
    // empty when the table has no such column.
    QString AlanTipi(const QString& tablo, const QString& alan) {
        fb::Statement st(&fDb, &Tr());
        // The length is counted in characters where the column has such a count, else in bytes.
        // Names are compared as stored, so tablo and alan have to be given in capitals for objects
        // created without quotes.
        st.SetSQL(QStringLiteral(
            "SELECT F.RDB$FIELD_TYPE, COALESCE(F.RDB$FIELD_SUB_TYPE, 0), COALESCE(F.RDB$FIELD_SCALE, 0), "
            "COALESCE(F.RDB$FIELD_PRECISION, 0), COALESCE(F.RDB$CHARACTER_LENGTH, F.RDB$FIELD_LENGTH) "
            "FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
            "WHERE RF.RDB$RELATION_NAME = :T AND RF.RDB$FIELD_NAME = :A"));
        st.ParamByName(QStringLiteral("T"))->SetAsString(tablo);
        st.ParamByName(QStringLiteral("A"))->SetAsString(alan);
        st.ExecQuery();
        QString r;
        if (!st.Eof())
            r = TipMetni(st.Fields(0)->AsInteger(), st.Fields(1)->AsInteger(), st.Fields(2)->AsInteger(),
                         st.Fields(3)->AsInteger(), st.Fields(4)->AsInteger());
        st.Close();
        return r;
    }

    // The design of this database: the hook's, else the global default when it is on this database.
    VeriTasarimi::TFirebirdDatabaseDesigner* Tasarim() {
        if (fK.Tasarim) return fK.Tasarim;
        VeriTasarimi::TVeriTAsarimi* t = VeriTasarimi::VarsayilanVeriTasarimi;
        // The global design is taken only when it works on this same connection; the design of
        // another database could give the wrong types and procedure texts.
        if (t && t->Tablolar().Veritabani() == &fDb) return &t->Tablolar();
        return nullptr;
    }

    // Re-types a column keeping its values, through a temporary column: to the design's type when
    // there is a design (so an upgraded database ends as a new one is made), else to the step's
    // own type. A column already of that type is left alone. Firebird converts none of these types
    // in place, and a column with views, procedures or triggers on it cannot be dropped: those are
    // dropped first and made again afterwards (views from their stored text, procedures and
    // triggers from the design), all in this step. Each statement checks what is already there, so
    // a step that stopped halfway is finished, not repeated, on the next run and no value is lost.
    void TipiDegistir(const QString& tablo, const QString& alan, const QString& adimTipi) {
        QString hedef = adimTipi;
        if (VeriTasarimi::TFirebirdDatabaseDesigner* d = Tasarim()) {
            const int i = d->IndexOf(tablo);
            const VeriTasarimi::TFirebirdFieldDef* f = i >= 0 ? d->Items(i)->FieldDefs().Bul(alan) : nullptr;
            // A design column without an SQL type leaves the step's own type in force. With
            // fbtFloat in the design, a step that asks for DOUBLE PRECISION ends with
            // DECIMAL(18,9).
            const QString t =
                f ? VeriTasarimi::AlanTipiSQL(f->DataType, f->Size, f->Precision, true) : QString();
            if (!t.isEmpty()) hedef = t;
        }
        const QString tmp = alan + QStringLiteral("_TMP");
        // The temporary column also marks how far an earlier run came. While it exists the values
        // may be in it alone, so the column's type being right is no reason to stop.
        const bool tmpVar = !AlanTipi(tablo, tmp).isEmpty();
        if (!tmpVar && AlanTipi(tablo, alan) == hedef) return;

        // Collected before the first DROP: Bagimlilar throws if one of them could not be made
        // again, and then nothing has been changed.
        const std::vector<TBagimli> bagimlilar = Bagimlilar(tablo, alan);
        for (const TBagimli& b : bagimlilar)
            Ddl(QStringLiteral("DROP %1 %2").arg(b.Tur, Tirnakli(b.Ad)));
        try {
            if (!tmpVar) Ddl(QStringLiteral("ALTER TABLE %1 ADD %2 %3").arg(tablo, tmp, hedef));
            // An empty tip means that the old column is already gone and tmp holds its values. A
            // tip equal to hedef means that the new column is in place and perhaps still empty;
            // copying it now would overwrite the values in tmp.
            const QString tip = AlanTipi(tablo, alan);
            // While the old column is there it holds the values.
            if (!tip.isEmpty() && tip != hedef) {
                Sql(QStringLiteral("UPDATE %1 SET %2=%3").arg(tablo, tmp, alan));
                Commit();
                Ddl(QStringLiteral("ALTER TABLE %1 DROP %2").arg(tablo, alan));
            }
            if (AlanTipi(tablo, alan).isEmpty())
                Ddl(QStringLiteral("ALTER TABLE %1 ADD %2 %3").arg(tablo, alan, hedef));
            // The values return to the column under its own name. Running this again after a stop
            // gives the same result, because tmp is dropped last.
            Sql(QStringLiteral("UPDATE %1 SET %2=%3").arg(tablo, alan, tmp));
            Commit();
            Ddl(QStringLiteral("ALTER TABLE %1 DROP %2").arg(tablo, tmp));
        } catch (...) {
            Geri();
            // What was dropped comes back over the old column where it can.
            for (auto b = bagimlilar.rbegin(); b != bagimlilar.rend(); ++b) {
                // Each object is tried by itself and its error is dropped, so the error that
                // stopped the change is the one thrown on.
                try {
                    Ddl(b->Olustur);
                } catch (const std::exception&) {
                    Geri();
                }
            }
            throw;
        }
        // Reverse of the drop order, so that an object exists again before those that use it. Here
        // an error is not caught and fails the step.
        for (auto b = bagimlilar.rbegin(); b != bagimlilar.rend(); ++b)
            Ddl(b->Olustur);
    }

    const TGocKancalari& K() const { return fK; }

    // The procedures a step dropped, made again: the hook's way, else from the design of this
    // database (a failure there is the step's failure).
    void ProsedurleriOlustur() {
        // The hook and the design are not given this step's transaction, so the work so far is
        // committed for them to see it.
        Commit();
        if (fK.ProsedurleriOlustur) {
            fK.ProsedurleriOlustur(fDb);
            return;
        }
        VeriTasarimi::TFirebirdDatabaseDesigner* d = Tasarim();
        if (!d || d->Veritabani() != &fDb) return;
        // CreateProcedures collects its errors in a list that may hold older ones. Only entries
        // after the old count belong to this call, and the first of them is reported.
        const std::size_t once = d->DDLHatalari.size();
        d->CreateProcedures();
        if (d->DDLHatalari.size() > once) {
            const auto& h = d->DDLHatalari[once];
            throw Exception(QStringLiteral("%1 prosedürü oluşturulamadı: %2").arg(h.Nesne, h.Hata));
        }
    }

private:
    // A view, procedure or trigger over a re-typed column: how it is dropped and made again.
    struct TBagimli {
        // Ad is the stored name, Tur the word after DROP, and Olustur the whole CREATE statement;
        // an empty Olustur means that the object cannot be made again.
        QString Ad, Tur, Olustur;
    };

    static QString Tirnakli(const QString& ad) {
        return QLatin1Char('"') + QString(ad).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
               QLatin1Char('"');
    }

    // Spelled as AlanTipiSQL spells it, since TipiDegistir compares the two texts.
    static QString TipMetni(int tip, int altTip, int olcek, int hassasiyet, int uzunluk) {
        // A decimal is stored as a whole number with a negative scale: type 16, sub-type 2, scale
        // -9 and precision 18 give DECIMAL(18,9). Without a scale the type is named by its
        // storage.
        if (olcek < 0 && (tip == 7 || tip == 8 || tip == 16))
            return QStringLiteral("%1(%2,%3)")
                .arg(altTip == 1 ? QStringLiteral("NUMERIC") : QStringLiteral("DECIMAL"))
                .arg(hassasiyet)
                .arg(-olcek);
        switch (tip) {
        case 7:
            return QStringLiteral("SMALLINT");
        case 8:
            return QStringLiteral("INTEGER");
        case 16:
            return QStringLiteral("BIGINT");
        case 10:
            return QStringLiteral("FLOAT");
        case 27:
            return QStringLiteral("DOUBLE PRECISION");
        case 12:
            return QStringLiteral("DATE");
        case 13:
            return QStringLiteral("TIME");
        case 35:
            return QStringLiteral("TIMESTAMP");
        case 14:
            return QStringLiteral("CHAR(%1)").arg(uzunluk);
        case 37:
            return QStringLiteral("VARCHAR(%1)").arg(uzunluk);
        default:
            // Other types still get a text, because an empty one would mean that the column does
            // not exist.
            return QStringLiteral("TYPE %1").arg(tip);
        }
    }

    // With alan empty it asks for the users of the whole object, otherwise only for those of that
    // column. DISTINCT is needed because the system table has a row for each column used. The rows
    // are read into a list and the cursor is closed before Bagimlilar goes deeper.
    QList<QPair<QString, int>> DogrudanBagimlilar(const QString& ad, const QString& alan) {
        fb::Statement st(&fDb, &Tr());
        st.SetSQL(QStringLiteral("SELECT DISTINCT TRIM(RDB$DEPENDENT_NAME), RDB$DEPENDENT_TYPE FROM "
                                 "RDB$DEPENDENCIES WHERE RDB$DEPENDED_ON_NAME = :N") +
                  (alan.isEmpty() ? QString() : QStringLiteral(" AND RDB$FIELD_NAME = :A")));
        st.ParamByName(QStringLiteral("N"))->SetAsString(ad);
        if (!alan.isEmpty()) st.ParamByName(QStringLiteral("A"))->SetAsString(alan);
        st.ExecQuery();
        QList<QPair<QString, int>> r;
        while (!st.Eof()) {
            r.append({st.Fields(0)->AsString(), st.Fields(1)->AsInteger()});
            st.Next();
        }
        st.Close();
        return r;
    }

    // sql must take the name as :N. A missing row and a NULL both come back empty, which the
    // callers treat as not found.
    QString TekDeger(const QString& sql, const QString& ad) {
        fb::Statement st(&fDb, &Tr());
        st.SetSQL(sql);
        st.ParamByName(QStringLiteral("N"))->SetAsString(ad);
        st.ExecQuery();
        const QString r = st.Eof() || st.Fields(0)->IsNull() ? QString() : st.Fields(0)->AsString();
        st.Close();
        return r;
    }

    // A view as it stands: its column names and its stored text.
    QString ViewMetni(const QString& ad) {
        // The stored source holds only the SELECT, so the column names have to be listed, in their
        // order, or names given in the view's own header would be lost.
        QStringList alanlar;
        {
            fb::Statement st(&fDb, &Tr());
            st.SetSQL(QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS WHERE "
                                     "RDB$RELATION_NAME = :N ORDER BY RDB$FIELD_POSITION"));
            st.ParamByName(QStringLiteral("N"))->SetAsString(ad);
            st.ExecQuery();
            while (!st.Eof()) {
                alanlar << Tirnakli(st.Fields(0)->AsString());
                st.Next();
            }
            st.Close();
        }
        const QString kaynak = TekDeger(
            QStringLiteral("SELECT RDB$VIEW_SOURCE FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = :N"), ad);
        // Without a stored source there is nothing to build from, and Bagimlilar refuses the
        // change.
        if (kaynak.trimmed().isEmpty()) return {};
        return QStringLiteral("CREATE VIEW %1 (%2) AS\n%3")
            .arg(Tirnakli(ad), alanlar.join(QStringLiteral(", ")), kaynak);
    }

    [[noreturn]] static void Yapilamaz(const QString& tablo, const QString& alan, const QString& nesne) {
        throw Exception(QStringLiteral("%1.%2 alanının türü değiştirilemedi: ona bağlı %3 nesnesi yeniden "
                                       "oluşturulamıyor.")
                            .arg(tablo, alan, nesne));
    }

    // Everything that must go before the column can be dropped, in the order it is dropped (what
    // depends on an object comes before it); each with the statement that makes it again. Checked
    // whole before anything is dropped.
    std::vector<TBagimli> Bagimlilar(const QString& tablo, const QString& alan) {
        // Walks the dependents depth first and adds an object after those that stand on it. If
        // view V1 reads the column and V2 reads V1, the result is V2, V1: dropped in that order
        // and made again as V1, V2.
        std::vector<TBagimli> sira;
        // An object reached by two paths is listed once, and two procedures that call each other
        // do not loop.
        QSet<QString> gorulen;
        VeriTasarimi::TFirebirdDatabaseDesigner* d = Tasarim();
        std::function<void(const QString&, int)> ziyaret = [&](const QString& ad, int tur) {
            QString nesne = ad;
            if (tur == 3) {
                // A computed column: a view's column goes with its view.
                const QString sahip = TekDeger(
                    QStringLiteral("SELECT TRIM(RF.RDB$RELATION_NAME) FROM RDB$RELATION_FIELDS RF JOIN "
                                   "RDB$RELATIONS R ON R.RDB$RELATION_NAME = RF.RDB$RELATION_NAME WHERE "
                                   "RF.RDB$FIELD_SOURCE = :N AND R.RDB$VIEW_BLR IS NOT NULL"),
                    ad);
                // A computed column of a table is not rebuilt here, so the change is refused.
                if (sahip.isEmpty()) Yapilamaz(tablo, alan, ad);
                nesne = sahip;
                tur = 1;
            }
            if (gorulen.contains(nesne)) return;
            gorulen.insert(nesne);
            TBagimli b;
            b.Ad = nesne;
            if (tur == 1) {
                b.Tur = QStringLiteral("VIEW");
                b.Olustur = ViewMetni(nesne);
            } else if (tur == 5) {
                // The text comes from the design alone, looked up by its stored name. Without a
                // design, or with a procedure the design does not know, Olustur stays empty and
                // the change is refused.
                b.Tur = QStringLiteral("PROCEDURE");
                if (d)
                    for (const auto& p : d->Prosedurler())
                        if (VeriTasarimi::SakliAd(p->Name.trimmed()) == nesne)
                            b.Olustur = VeriTasarimi::ProsedurSQL(*p, false);
            } else if (tur == 2) {
                b.Tur = QStringLiteral("TRIGGER");
                // The flag leaves out triggers the server made itself; they find no owner, and so
                // no text, and stop the change in the same way.
                const QString sahip =
                    TekDeger(QStringLiteral(
                                 "SELECT TRIM(RDB$RELATION_NAME) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = "
                                 ":N AND COALESCE(RDB$SYSTEM_FLAG, 0) = 0"),
                             nesne);
                if (d && !sahip.isEmpty()) {
                    const int i = d->IndexOf(sahip);
                    if (i >= 0)
                        for (const auto& t : d->Items(i)->Triggers())
                            if (VeriTasarimi::SakliAd(t->Name.trimmed()) == nesne)
                                b.Olustur = VeriTasarimi::TriggerSQL(d->Items(i)->TableName, *t, false);
                }
            }
            if (b.Olustur.isEmpty()) Yapilamaz(tablo, alan, nesne);
            // What stands on this object goes before it; triggers carry nothing.
            if (tur != 2)
                for (const auto& [ad2, tur2] : DogrudanBagimlilar(nesne, QString()))
                    ziyaret(ad2, tur2);
            sira.push_back(b);
        };
        for (const auto& [ad, tur] : DogrudanBagimlilar(tablo, alan))
            ziyaret(ad, tur);
        return sira;
    }

    fb::Database& fDb;
    const TGocKancalari& fK;
    fb::Transaction fTr;
};

// ---- the steps ----

// The type the unit-price and rate steps were written with; a design's type goes before it.
const QString kDouble = QStringLiteral("DOUBLE PRECISION");

void Adim48(TAdim& a) {
    // 1. Chart of accounts from the codes used in posted rows, then the VAT account codes.
    a.Durum(DurumA(QStringLiteral("HESAP PLANI")));
    {
        // The accounts are added in the same transaction that this cursor reads in, so no commit
        // may come inside the loop; it would close the cursor.
        fb::Statement st(&a.Db(), &a.Tr());
        st.SetSQL(QStringLiteral(
            "SELECT MUHASEBE_KODU, HESAP_ADI, Count(MUHASEBE_KODU) AS SAYMUHASEBEKODU FROM ISLEMLER\n"
            "GROUP BY MUHASEBE_KODU, HESAP_ADI"));
        st.ExecQuery();
        while (!st.Eof()) {
            FirmaTohumlari::HesapVeUstHesaplariniEkle(a.Db(), a.Tr(), st.Fields(0)->AsString(),
                                                      st.Fields(1)->AsString());
            st.Next();
        }
    }
    a.Commit();
    a.Durum(DurumA(QStringLiteral("KDV Hesap Kodu-STOK")));
    struct Oranli {
        const char* Alan;
        const char* Onek;
        const char* OranAlani;
    };
    // The 191 codes go with ALISKDVORAN and the 391 and 611 codes with SATISKDVORAN, for returns
    // as well. The prefixes carry their own closing space.
    for (const Oranli& o : {Oranli{"MUHASEBE_ALIS_KDV", "191 ", "ALISKDVORAN"},
                            Oranli{"MUHASEBE_SATIS_KDV", "391 ", "SATISKDVORAN"},
                            Oranli{"MUHASEBE_ALIS_IADE", "391 90 ", "SATISKDVORAN"},
                            Oranli{"MUHASEBE_SATIS_ISK", "611 ", "SATISKDVORAN"},
                            Oranli{"SATIS_IADE_KDV", "191 90 ", "ALISKDVORAN"}}) {
        // A rate of 8 is padded to two digits, so the first entry gives SET MUHASEBE_ALIS_KDV='191
        // 08' WHERE ALISKDVORAN=8. Cards with a rate other than these three keep their code.
        for (int oran : {18, 8, 1})
            a.Sql({QStringLiteral("UPDATE STOK SET %1='%2%3'")
                       .arg(QLatin1String(o.Alan), QLatin1String(o.Onek),
                            QStringLiteral("%1").arg(oran, 2, 10, QLatin1Char('0'))),
                   QStringLiteral("WHERE %1=%2").arg(QLatin1String(o.OranAlani)).arg(oran)});
    }
    // These three have no WHERE: every stock card gets the same code, whatever it held before.
    a.Sql(QStringLiteral("UPDATE STOK SET MUHASEBE_KODU_YDSATIS='601 00'"));
    a.Sql(QStringLiteral("UPDATE STOK SET MUHASEBE_SMM='621 0'"));
    a.Sql(QStringLiteral("UPDATE STOK SET MUHASEBE_ALIS_ISK='602 00'"));
    for (const char* tablo : {"GIDER", "GELIR"}) {
        const bool gider = QLatin1String(tablo) == QLatin1String("GIDER");
        a.Durum(
            DurumA(gider ? QStringLiteral("KDV Hesap Kodu-GİDER") : QStringLiteral("KDV Hesap Kodu-GELİR")));
        for (int oran : {18, 8, 1})
            a.Sql({QStringLiteral("UPDATE %1 SET KDV_HES='%2 %3'")
                       .arg(QLatin1String(tablo), gider ? QStringLiteral("191") : QStringLiteral("391"),
                            QStringLiteral("%1").arg(oran, 2, 10, QLatin1Char('0'))),
                   QStringLiteral("WHERE KDV_ORAN=%1").arg(oran)});
    }
    // 2.
    a.Ddl(QStringLiteral("ALTER TABLE ISLEMLISTE ALTER COLUMN SON_OLUSTURMA TYPE TIMESTAMP"));
    // 3. Amounts of ISLEMLER. The chained discount runs on the server, one pass over the rows
    // with a discount rate, with the same four-place values and two-decimal rounding.
    a.Durum(QStringLiteral("Veri tabanı güncelleniyor...\r") + kUzun);
    a.Durum(DurumA(QStringLiteral("İskonto Tutar")));
    // Each rate works on what the one before left. For an amount of 1000 with rates 10 and 5, D is
    // 100, then 45 from the remaining 900, so ISKONTO_TUTAR is 145 and not 150. The amount is
    // BORC, or ALACAK where BORC is not above 0. Lines with no rate keep the value they have.
    a.Sql(QStringLiteral(
        "EXECUTE BLOCK AS\n"
        "DECLARE KALAN NUMERIC(18,4); DECLARE TOPLAM NUMERIC(18,4); DECLARE D NUMERIC(18,4);\n"
        "DECLARE R1 NUMERIC(18,4); DECLARE R2 NUMERIC(18,4); DECLARE R3 NUMERIC(18,4); DECLARE R4 "
        "NUMERIC(18,4);\n"
        "DECLARE B NUMERIC(18,4); DECLARE AL NUMERIC(18,4);\n"
        "BEGIN\n"
        "  FOR SELECT COALESCE(BORC, 0) AS B, COALESCE(ALACAK, 0) AS AL, COALESCE(ISKONTO_ORAN, 0) AS R1,\n"
        "             COALESCE(ISKONTO_ORAN_2, 0) AS R2, COALESCE(ISKONTO_ORAN_3, 0) AS R3, "
        "COALESCE(ISKONTO_ORAN_4, 0) AS R4 FROM ISLEMLER\n"
        "      WHERE (ISKONTO_ORAN<>0) OR (ISKONTO_ORAN_2<>0) OR (ISKONTO_ORAN_3<>0) OR (ISKONTO_ORAN_4<>0)\n"
        "      INTO :B, :AL, :R1, :R2, :R3, :R4 AS CURSOR C DO\n"
        "  BEGIN\n"
        "    KALAN = IIF(B <= 0, AL, B); TOPLAM = 0;\n"
        "    IF (R1 <> 0) THEN BEGIN D = ROUND(KALAN * R1 / 100, 2); KALAN = KALAN - D; TOPLAM = TOPLAM + D; "
        "END\n"
        "    IF (R2 <> 0) THEN BEGIN D = ROUND(KALAN * R2 / 100, 2); KALAN = KALAN - D; TOPLAM = TOPLAM + D; "
        "END\n"
        "    IF (R3 <> 0) THEN BEGIN D = ROUND(KALAN * R3 / 100, 2); KALAN = KALAN - D; TOPLAM = TOPLAM + D; "
        "END\n"
        "    IF (R4 <> 0) THEN BEGIN D = ROUND(KALAN * R4 / 100, 2); KALAN = KALAN - D; TOPLAM = TOPLAM + D; "
        "END\n"
        "    UPDATE ISLEMLER SET ISKONTO_TUTAR = :TOPLAM WHERE CURRENT OF C;\n"
        "  END\n"
        "END"));
    a.Commit();
    // Order counts: amounts and KDV_ORAN are rounded first, because the exchange rates and taxes
    // below are worked out from them. Those are written only where the field is NULL or not above
    // 0, so entered values stay; ALACAK 200 with KDV_ORAN 18 gives KDV_TUTAR 36. Where a line has
    // both sides, the ALACAK statement runs first and the BORC one then finds the field filled.
    const struct {
        const char* Konu;
        QStringList Sqller;
    } islemler[] = {
        {"Yuvarlama",
         {"UPDATE ISLEMLER SET BORC=Round(BORC,2), ALACAK=Round(ALACAK,2),  "
          "DOVIZLI_BORC=Round(DOVIZLI_BORC,2), DOVIZLI_ALACAK=Round(DOVIZLI_ALACAK,2), "
          "KDV_ORAN=Round(KDV_ORAN)"}},
        {"Döviz Kuru A",
         {"UPDATE ISLEMLER SET DOVIZ_KURU=Round(ALACAK/DOVIZLI_ALACAK,4)\nWHERE (DOVIZLI_ALACAK>0) AND "
          "((DOVIZ_KURU<=0) or (DOVIZ_KURU IS NULL))"}},
        {"Döviz Kuru B",
         {"UPDATE ISLEMLER SET DOVIZ_KURU = Round(BORC/DOVIZLI_BORC,4)\nWHERE (DOVIZLI_BORC>0) AND "
          "((DOVIZ_KURU<=0) or (DOVIZ_KURU IS NULL))"}},
        {"KDV Tutar A",
         {"UPDATE ISLEMLER SET KDV_TUTAR = Round(ALACAK/100*KDV_ORAN,2)\nWHERE (KDV_ORAN>0) AND (ALACAK>0) "
          "AND ((KDV_TUTAR<=0) or (KDV_TUTAR IS NULL))",
          "UPDATE ISLEMLER SET DOVIZ_KDV_TUTAR = Round(DOVIZLI_ALACAK/100*KDV_ORAN,2)\nWHERE (KDV_ORAN>0) "
          "AND (DOVIZLI_ALACAK>0) AND ((DOVIZ_KDV_TUTAR<=0) or (DOVIZ_KDV_TUTAR IS NULL))"}},
        {"KDV Tutar B",
         {"UPDATE ISLEMLER SET KDV_TUTAR = Round(BORC/100*KDV_ORAN,2)\nWHERE (KDV_ORAN>0) AND (BORC>0) AND "
          "((KDV_TUTAR<=0) or (KDV_TUTAR IS NULL))",
          "UPDATE ISLEMLER SET DOVIZ_KDV_TUTAR = Round(DOVIZLI_BORC/100*KDV_ORAN,2)\nWHERE (KDV_ORAN>0) AND "
          "(DOVIZLI_BORC>0) AND ((DOVIZ_KDV_TUTAR<=0) or (DOVIZ_KDV_TUTAR IS NULL))"}},
        {"OTV Tutar A",
         {"UPDATE ISLEMLER SET OTV_TUTAR = Round(ALACAK/100*OTV_ORAN,2)\nWHERE (OTV_ORAN>0) AND (ALACAK>0) "
          "AND ((OTV_TUTAR<=0) OR (OTV_TUTAR IS NULL))",
          "UPDATE ISLEMLER SET DOVIZ_OTV_TUTAR = Round(DOVIZLI_ALACAK/100*OTV_ORAN,2)\nWHERE (OTV_ORAN>0) "
          "AND (DOVIZLI_ALACAK>0) AND ((DOVIZ_OTV_TUTAR<=0) OR (DOVIZ_OTV_TUTAR IS NULL))"}},
        {"OTV Tutar B",
         {"UPDATE ISLEMLER SET OTV_TUTAR = Round(BORC/100*OTV_ORAN,2)\nWHERE (OTV_ORAN>0) AND (BORC>0) AND "
          "((OTV_TUTAR<=0) OR (OTV_TUTAR IS NULL))",
          "UPDATE ISLEMLER SET DOVIZ_OTV_TUTAR = Round(DOVIZLI_BORC/100*OTV_ORAN,2)\nWHERE (OTV_ORAN>0) AND "
          "(DOVIZLI_BORC>0) AND ((DOVIZ_OTV_TUTAR<=0) OR (DOVIZ_OTV_TUTAR IS NULL))"}},
        {"Banka Ver.Çek", {"UPDATE BANKALAR SET MUHASEBE_VERCEK='103 ' || KODU"}},
    };
    for (const auto& i : islemler) {
        a.Durum(DurumA(QString::fromUtf8(i.Konu)));
        for (const QString& s : i.Sqller)
            a.Sql(s);
    }
    // 4.-8. A total taken from either quantity (or either side) is one pass over the lines: where
    // both apply, the outgoing quantity (the debit) gives it, as it did when written second.
    const struct {
        const char* Konu;
        QStringList Sqller;
    } sonrakiler[] = {
        {"Verilen Çekler",
         {"UPDATE ISLEMLER SET BANKA_KOD=(SELECT BANKA_KOD FROM KAMBIYO WHERE ID=ISLEMLER.KAMBIYO_ID)\nWHERE "
          "TABLO_KODU=14"}},
        {"Tevkifatlı KDV",
         {"UPDATE ISLEMLER SET KDV_TEVKIFAT=(Select KDV_TEVKIFAT FROM ISLEMLISTE WHERE "
          "(ISLEM_ID=ISLEMLER.ISLEM_ID) AND (KDV_TEVKIFAT>0) )\nWHERE (ISLEM_KODU=13) AND (TABLO_KODU=3)"}},
        {"STOPAJ",
         {"UPDATE ISLEMLER SET STOPAJ_TUTAR=(Select TUTAR3 FROM ISLEMLISTE WHERE "
          "(ISLEM_ID=ISLEMLER.ISLEM_ID) AND (TUTAR3>0))\nWHERE (ISLEM_KODU=23) AND (TABLO_KODU=6)"}},
        {"ÖZEL İŞLEM",
         {"UPDATE ISLEMLER SET OZISLEM=(Select TUTAR2 FROM ISLEMLISTE WHERE (ISLEM_ID=ISLEMLER.ISLEM_ID) AND "
          "(TUTAR2>0))\nWHERE (ISLEM_KODU=23) AND (TABLO_KODU=6)"}},
        {"TOPLAM",
         {"UPDATE ISLEMLER SET TOPLAM=IIF((CIKAN_MIKTAR>0) AND (BIRIM_FIYAT>0), "
          "Round(CIKAN_MIKTAR*BIRIM_FIYAT,2), round(GIREN_MIKTAR*BIRIM_FIYAT,2))\nWHERE "
          "((GIREN_MIKTAR>0) AND (BIRIM_FIYAT>0)) OR ((CIKAN_MIKTAR>0) AND (BIRIM_FIYAT>0))"}},
        {"Yerel Para",
         {"UPDATE ISLEMLER SET ORJINAL_DOVIZ=0\nWHERE (ORJINAL_DOVIZ=1) AND (DOVIZ_CINSI=0)",
          "UPDATE ISLEMLISTE SET ORJINAL_DOVIZ=0\nWHERE (ORJINAL_DOVIZ=1) AND (DOVIZ_CINSI=0)"}},
        {"DOVİZ TOPLAM",
         {"UPDATE ISLEMLER SET DOVIZ_TOPLAM=IIF((CIKAN_MIKTAR>0) AND (BIRIM_FIYAT_DOVIZ>0), "
          "round(CIKAN_MIKTAR*BIRIM_FIYAT_DOVIZ,2), Round(GIREN_MIKTAR*BIRIM_FIYAT_DOVIZ,2))\nWHERE "
          "((GIREN_MIKTAR>0) AND (BIRIM_FIYAT_DOVIZ>0)) OR ((CIKAN_MIKTAR>0) AND (BIRIM_FIYAT_DOVIZ>0))"}},
        {"GENEL TOPLAM",
         {"UPDATE ISLEMLER SET GENEL_TOPLAM=IIF(BORC>0, Round((BORC+KDV_TUTAR+OTV_TUTAR),2), "
          "Round((ALACAK+KDV_TUTAR+OTV_TUTAR),2))\nWHERE (ALACAK>0) OR (BORC>0)"}},
        {"DÖVİZ GENEL TOPLAM",
         {"UPDATE ISLEMLER SET DOVIZ_GENEL_TOPLAM=IIF(DOVIZLI_BORC>0, "
          "Round(DOVIZLI_BORC+DOVIZ_KDV_TUTAR+DOVIZ_OTV_TUTAR,2), "
          "Round(DOVIZLI_ALACAK+DOVIZ_KDV_TUTAR+DOVIZ_OTV_TUTAR,2))\nWHERE (DOVIZLI_ALACAK>0) OR "
          "(DOVIZLI_BORC>0)"}},
        {"GELIR KODLARI",
         {"UPDATE ISLEMLER SET GELIR_KOD=GELIR_GIDER_KOD\nWHERE (ISLEM_KODU=24) or (ISLEM_KODU=1) or "
          "(ISLEM_KODU=7)"}},
        {"GIDER KODLARI",
         {"UPDATE ISLEMLER SET GELIR_GIDER_KOD=(SELECT GELIR_GIDER_KOD FROM ISLEMLISTE WHERE "
          "ISLEM_ID=ISLEMLER.ISLEM_ID)\nWHERE (TABLO_KODU=6) AND (ISLEM_KODU=58)"}},
        {"K.K.E.GIDER KODLARI",
         {"UPDATE ISLEMLER SET TABLO_KODU=36\nWHERE (TABLO_KODU=6) AND (MUHASEBE_KODU='689 99')"}},
        {"CARİ HESAP TİPLERİ",
         {"UPDATE CARI SET HESAP_TIPI=0\nWHERE HESAP_TIPI=120",
          "UPDATE CARI SET HESAP_TIPI=1\nWHERE HESAP_TIPI=320",
          "UPDATE CARI SET HESAP_TIPI=3\nWHERE HESAP_TIPI=331",
          "UPDATE CARI SET HESAP_TIPI=0\nWHERE (HESAP_TIPI<=0) OR (HESAP_TIPI IS NULL)"}},
    };
    // Runs after the tax amounts above are filled, since GENEL_TOPLAM adds KDV_TUTAR and OTV_TUTAR
    // to BORC or ALACAK. Within the table, the statements that look for TABLO_KODU=6 must come
    // before the one that moves account 689 99 from 6 to 36, or those lines would miss their
    // values. A sub-select that finds no row writes NULL.
    for (const auto& i : sonrakiler) {
        a.Durum(DurumB(QString::fromUtf8(i.Konu)));
        for (const QString& s : i.Sqller)
            a.Sql(s);
    }
    // GrupOlustur gets only the database and not this transaction, so the step's work is committed
    // first. If it fails, the step runs again from its beginning.
    a.Commit();
    // 9.
    FirmaTohumlari::GrupOlustur(a.Db());
}

// Only rows without a VADE are filled, so running it again changes nothing.
void Adim96(TAdim& a) {
    a.Durum(DurumB(QStringLiteral("VADE TARİHİ")));
    a.Sql(QStringLiteral("UPDATE ISLEMLER SET VADE=TARIH WHERE VADE IS NULL"));
    a.Sql(QStringLiteral("UPDATE ISLEMLISTE SET VADE=TARIH WHERE VADE IS NULL"));
}

void Adim123(TAdim& a) {
    // The lines of each opening voucher in one statement per kind (the same rows as one update
    // per voucher).
    const struct {
        const char* Durum;
        // Eski and Yeni are the voucher's code before and after, Satir the TABLO_KODU its lines
        // carry.
        int Eski, Yeni, Satir;
    } turler[] = {{"Veri tabanı güncelleniyor... Alınan Çekler Açılış Fişleri", 25, 69, 13},
                  {"Veri tabanı güncelleniyor... Verilen Çekler Açılış Fişleri", 34, 70, 14},
                  {"Veri tabanı güncelleniyor... Alınan Senetler Açılış Fişleri", 37, 71, 15},
                  {nullptr, 46, 72, 16}};
    for (const auto& t : turler) {
        if (t.Durum) a.Durum(QString::fromUtf8(t.Durum));
        // The lines go first, because they are found through the voucher's old code; once the
        // header is changed the sub-select would find nothing. For the first kind, lines with code
        // 55 and TABLO_KODU 13 under a header of code 25 become 69, then the header itself does.
        a.Sql(QStringLiteral(
                  "UPDATE ISLEMLER SET ISLEM_KODU=%1 WHERE ISLEM_KODU=55 AND TABLO_KODU=%2 AND ISLEM_ID IN "
                  "(SELECT ISLEM_ID FROM ISLEMLISTE WHERE ISLEM_KODU=%3 AND KOD='Açılış')")
                  .arg(t.Yeni)
                  .arg(t.Satir)
                  .arg(t.Eski));
        a.Sql(QStringLiteral("UPDATE ISLEMLISTE SET ISLEM_KODU=%1 WHERE ISLEM_KODU=%2 AND KOD='Açılış'")
                  .arg(t.Yeni)
                  .arg(t.Eski));
    }
}

void Adim135(TAdim& a) {
    a.Durum(QStringLiteral("Veritabanı Güncelleniyor... Açılış Stok Birim Fiyatları"));
    // A BORC of 500 for a quantity of 20 gives a price of 25; the test on GIREN_MIKTAR also keeps
    // out a division by zero.
    a.Sql(QStringLiteral("UPDATE ISLEMLER SET BIRIM_FIYAT=BORC/GIREN_MIKTAR WHERE ISLEM_KODU=55 AND "
                         "TABLO_KODU=3 AND BORC>0 AND GIREN_MIKTAR>0"));
    a.Sql(QStringLiteral(
        "UPDATE ISLEMLER SET GIREN_MIKTAR=0 WHERE ISLEM_KODU=55 AND TABLO_KODU=0 AND ALACAK>0"));
}

void Adim168(TAdim& a) {
    // Each line gets the header that matches its six columns; where several headers match, the
    // last one read (the highest ID) wins, as when the headers are visited one by one. One pass
    // over the lines, each finding its headers through the header-number index alone: the date,
    // kind, document-number and account indexes hold a range that grows with the headers (one kind
    // or day covers thousands), and ANDed into the look-up they made every line's cost grow with
    // the table. The other columns are compared on the rows found; `OR 1 = 0` keeps a text
    // comparison exactly as it is (its collation and NULLs) while no index is taken for it.
    a.Durum(QStringLiteral("İŞLEMLER Tablosu Güncelleniyor."));
    // TARIH + 0 and ISLEM_KODU + 0 are expressions, not bare columns, so the server cannot use
    // their indexes; the values stay the same. It does for dates and numbers what OR 1 = 0 does
    // for texts.
    const QString eslesen = QStringLiteral(
        "FROM ISLEMLISTE H WHERE H.ISLEM_ID = ISLEMLER.ISLEM_ID AND H.TARIH + 0 = ISLEMLER.TARIH "
        "AND (H.BELGE_NO = ISLEMLER.BELGE_NO OR 1 = 0) "
        "AND H.ISLEM_KODU + 0 = ISLEMLER.ISLEM_KODU AND (H.CARI_KOD = ISLEMLER.CARI_KOD OR 1 = 0)");
    // One arg fills both places marked %1, so the value and the test use the same match. Without
    // the EXISTS, lines that match no header would be set to NULL. With headers 10 and 14
    // matching, the line gets 14.
    a.Sql(
        QStringLiteral("UPDATE ISLEMLER SET ISLEMLISTE_ID = (SELECT MAX(H.ID) %1) WHERE EXISTS (SELECT 1 %1)")
            .arg(eslesen));
    a.Durum(QStringLiteral("Veritabanı Güncelleniyor... BANKALAR Tablosu Güncelleniyor."));
    a.Sql(QStringLiteral("UPDATE BANKALAR SET PASIF='F' WHERE PASIF IS NULL"));
}

void Adim185(TAdim& a) {
    a.Durum(QStringLiteral("Döviz Cinsi Alanı Güncelleniyor."));
    // Clears NULL and negative codes, which Adim312 builds on: it copies an amount only where
    // ORJINAL_DOVIZ is 0 or 1.
    a.Sql(QStringLiteral("UPDATE ISLEMLER SET DOVIZ_CINSI=0 WHERE DOVIZ_CINSI IS NULL OR DOVIZ_CINSI<0"));
    a.Durum(QStringLiteral("Veritabanı Güncelleniyor... Orjinal Dövzi Alanı Güncelleniyor."));
    a.Sql(
        QStringLiteral("UPDATE ISLEMLER SET ORJINAL_DOVIZ=0 WHERE ORJINAL_DOVIZ IS NULL OR ORJINAL_DOVIZ<0"));
    a.Durum(QStringLiteral("Veritabanı Güncelleniyor... Döviz Cinsi Alanı İşlemliste Güncelleniyor."));
    a.Sql(QStringLiteral("UPDATE ISLEMLISTE SET DOVIZ_CINSI=0 WHERE DOVIZ_CINSI IS NULL OR DOVIZ_CINSI<0"));
    a.Durum(QStringLiteral("Veritabanı Güncelleniyor... Orjinal Dövzi Alanı İşlemListe Güncelleniyor."));
    a.Sql(QStringLiteral(
        "UPDATE ISLEMLISTE SET ORJINAL_DOVIZ=0 WHERE ORJINAL_DOVIZ IS NULL OR ORJINAL_DOVIZ<0"));
}

void Adim196(TAdim& a) {
    a.Durum(QStringLiteral("İşlem Tarihleri Güncelleniyor."));
    a.Sql(QStringLiteral("UPDATE ISLEMLER SET TARIH_ISLEM=TARIH WHERE TARIH_ISLEM IS NULL"));
    a.Sql(QStringLiteral("UPDATE ISLEMlISTE SET TARIH_ISLEM=TARIH WHERE TARIH_ISLEM IS NULL"));
    a.Commit();
    a.Durum(QStringLiteral("Veritabanı Güncelleniyor... Birim Fiyat Alanın Küsürat Alanı Güncelleniyor..."));
    a.TipiDegistir(QStringLiteral("ISLEMLER"), QStringLiteral("BIRIM_FIYAT"), kDouble);
    a.TipiDegistir(QStringLiteral("ISLEMLER"), QStringLiteral("BIRIM_FIYAT_DOVIZ"), kDouble);
    a.Durum(QStringLiteral("Veritabanı Güncelleniyor... Üye Hesaplari Adı Soyadı Alanı."));
    // Joining with NULL gives NULL in SQL, so each part goes through COALESCE. Names already
    // filled are kept.
    a.Sql(QStringLiteral("UPDATE UYE SET ADI_SOYADI=COALESCE(NC_ADI,'')||' '||COALESCE(NC_SOYADI,'') WHERE "
                         "ADI_SOYADI IS NULL"));
    a.Durum(QStringLiteral("Veritabanı Güncelleniyor... Üye Hesaplari Adres Alanı."));
    // Has no WHERE, so ADRESI_EV is written anew for every member from the separate address
    // fields; the NO: and / marks appear even where a field is empty.
    a.Sql({QStringLiteral("UPDATE UYE SET ADRESI_EV=TRIM(coalesce(AD_MAHALLE,'')||' '|| "
                          "coalesce(AD_BULVAR,'')||' '|| coalesce(AD_CADDE,'')||' '||"),
           QStringLiteral("coalesce(AD_SOKAK,'')||' '|| coalesce(AD_APT,'')||' NO:'|| "
                          "coalesce(AD_KAPINO,'')||'/'|| coalesce(AD_DAIRENO,'')||'    '|| "
                          "coalesce(AD_ILCE,'')||'/'|| coalesce(AD_IL,'')||' '|| coalesce(AD_POSTAKOD,'')||' "
                          "'|| coalesce(AD_ULKE,''))")});
}

void Adim199(TAdim& a) {
    a.Durum(QStringLiteral("İlk Oluşturma Alanı Güncelleniyor."));
    // ILK_OLUSTURMA_KULNO alone tells whether a row still has to be filled; both columns are
    // written together.
    a.Sql(QStringLiteral("UPDATE ISLEMLISTE SET ILK_OLUSTURMA=SON_OLUSTURMA, "
                         "ILK_OLUSTURMA_KULNO=SON_OLUSTURMA_KULNO WHERE ILK_OLUSTURMA_KULNO IS NULL"));
}

void Adim217(TAdim& a) {
    a.Durum(QStringLiteral("Stok Birim Fiyatları Güncelleniyor."));
    QStringList alanlar = {"TL_ALIS_FIYATI", "TL_PAR_SATIS_FIYATI", "TL_TOPTAN_SATIS_FIYATI"};
    for (int i = 1; i <= 5; ++i)
        alanlar << QStringLiteral("TL_OZEL_FIYAT_%1").arg(i);
    alanlar << "DOVIZ_ALIS_FIYATI"
            << "DOVIZ_PER_SATIS_FIYATI"
            << "DOVIZ_TOPTAN_SATIS_FIYATI";
    for (int i = 1; i <= 5; ++i)
        alanlar << QStringLiteral("DOVIZ_OZEL_FIYAT_%1").arg(i);
    // Sixteen columns, each finished and committed before the next. After a stop, those that
    // already have the type are passed over on the next run.
    for (const QString& alan : alanlar) {
        a.Durum(alan + QStringLiteral(" Alanın Güncelleniyor..."));
        a.TipiDegistir(QStringLiteral("STOK"), alan, kDouble);
    }
}

void Adim252(TAdim& a) {
    a.Durum(QStringLiteral("ISLEMLER - SATIR_ID"));
    a.Sql(QStringLiteral("UPDATE ISLEMLER SET SATIR_ID=ID"));
    // With 120 as the highest ID, SAYAC gets 121; an empty table gives 0 and so 1.
    const int son = a.Tamsayi(QStringLiteral("SELECT MAX(ID) AS SONID FROM ISLEMLER"));
    fb::Statement st(&a.Db(), &a.Tr());
    st.SetSQL(QStringLiteral("UPDATE SAYAC SET SATIR_ID=:SONID"));
    st.ParamByName(QStringLiteral("SONID"))->SetAsInteger(son + 1);
    st.ExecQuery();
}

void Adim311(TAdim& a) {
    a.Durum(QStringLiteral("ISLEMLER tablosu DOVIZ_KURU Küsürat Alanı Yükseltiliyor"));
    a.Durum(QStringLiteral("BANKALAR +ORJINAL_DOVIZ"));
    a.Sql(QStringLiteral("UPDATE BANKALAR SET ORJINAL_DOVIZ=0"));
    a.Commit();
    for (const char* tablo : {"ISLEMLER", "ISLEMLISTE"}) {
        if (QLatin1String(tablo) == QLatin1String("ISLEMLISTE"))
            a.Durum(QStringLiteral(
                "Veritabanı Güncelleniyor... ISLEMLISTE tablosu DOVIZ_KURU Küsürat Alanı Yükseltiliyor"));
        // As in Adim217, a column already of the target type is passed over, so a stopped step
        // takes up where it left off.
        a.TipiDegistir(QLatin1String(tablo), QStringLiteral("DOVIZ_KURU"), kDouble);
        a.TipiDegistir(QLatin1String(tablo), QStringLiteral("RAPOR_DOVIZ_KURU"), kDouble);
    }
}

void Adim312(TAdim& a) {
    a.Durum(QStringLiteral("ISLEMLISTE tablosu ORJINAL_TUTAR Alanı Güncelleniyor"));
    // Rows where ORJINAL_DOVIZ is neither 0 nor 1 keep their amount.
    a.Sql(QStringLiteral("UPDATE ISLEMLISTE SET ORJINAL_TUTAR=TUTAR WHERE ORJINAL_DOVIZ=0"));
    a.Sql(QStringLiteral("UPDATE ISLEMLISTE SET ORJINAL_TUTAR=DOVIZ_TUTAR WHERE ORJINAL_DOVIZ=1"));
    QStringList s = {QStringLiteral("UPDATE ISLEMLISTE SET DOVIZ_ADI= CASE WHEN DOVIZ_CINSI=0 THEN 'TL' ")};
    // The place in the list is the code: USD at index 0 is DOVIZ_CINSI 1 and JPY at index 11 is
    // 12. A name put in between would shift all that follow.
    const char* kodlar[] = {"USD", "AUD", "DKK", "EUR", "GBP", "CHF",
                            "SEK", "CAD", "KWD", "NOK", "SAR", "JPY"};
    for (int i = 0; i < 12; ++i)
        s << QStringLiteral("WHEN DOVIZ_CINSI=%1 THEN '%2' ").arg(i + 1).arg(QLatin1String(kodlar[i]));
    // Takes the codes not listed, and NULL too, since no WHEN is true for it.
    s << QStringLiteral("ELSE '' END");
    a.Sql(s);
}

void Adim314(TAdim& a) {
    a.Durum(QStringLiteral("ISLEMLER tablosu KOD2 Alanı Güncelleniyor"));
    // The lengths 6 and 9 count the closing space of each word, so the text must begin with the
    // whole word. A changed word needs its number changed too.
    a.Sql(QStringLiteral("UPDATE ISLEMLER SET KOD2='PeşinFatura' WHERE (TABLO_KODU=1) AND "
                         "(SUBSTRING(ACIKLAMA FROM 1 FOR 6)='ÖDEME ' "
                         "OR SUBSTRING(ACIKLAMA FROM 1 FOR 9)='TAHSİLAT ')"));
}

void Adim320(TAdim& a) {
    a.Durum(QStringLiteral("CARI tablosu ENTEGERE Alanı Güncelleniyor"));
    // The two CARI updates have no WHERE: every account gets ENTEGRE 'T' and EFATURA_TABI 'F'.
    a.Sql(QStringLiteral("UPDATE CARI SET ENTEGRE='T'"));
    a.Sql(QStringLiteral("UPDATE CARI SET EFATURA_TABI='F'"));
    a.Sql(QStringLiteral("UPDATE KAMBIYO SET DOVIZ_CINSI=0 WHERE ORJINAL_BELGE=0"));
}

void Adim348(TAdim& a) {
    // One pass over the stock cards, the rows in the order of the cards and of the eight prices
    // (what one insert per price of each card gives); the whole step is one transaction, so it
    // never leaves half the prices to be copied twice.
    a.Durum(QStringLiteral("STOK KARTI Fiyatları Fiyatlar Tablosuna Aktarılıyor..."));
    struct Fiyat {
        // These hold SQL text, not values: column names, quoted literals or numbers to put into
        // the SELECT below.
        QString Yerel, Doviz, Grup, Tip, Yontem, Kar;
    };
    // The purchase price has no group; its NULL is cast so that the first branch of the UNION
    // gives the column a text type.
    std::vector<Fiyat> fiyatlar = {
        {"TL_ALIS_FIYATI", "DOVIZ_ALIS_FIYATI", "CAST(NULL AS VARCHAR(1))", "0", "0", "0"},
        {"TL_PAR_SATIS_FIYATI", "DOVIZ_PER_SATIS_FIYATI", "'PERAKENDE SATIŞ'", "1", "PAR_SATIS_KAR_ORAN_TIPI",
         "PAR_SATIS_KAR_ORAN"},
        {"TL_TOPTAN_SATIS_FIYATI", "DOVIZ_TOPTAN_SATIS_FIYATI", "'TOPTAN SATIŞ'", "1",
         "TOPTAN_SATIS_KAR_ORAN_TIP", "TOPTAN_SATIS_KAR_ORAN"},
    };
    for (int n = 1; n <= 5; ++n)
        fiyatlar.push_back(
            {QStringLiteral("TL_OZEL_FIYAT_%1").arg(n), QStringLiteral("DOVIZ_OZEL_FIYAT_%1").arg(n),
             QStringLiteral("'ÖZEL FİYAT %1'").arg(n), "1", QStringLiteral("OZEL_FIYAT_%1_ORAN_TIP").arg(n),
             QStringLiteral("OZEL_FIYAT_%1_ORAN").arg(n)});
    QStringList parcalar;
    // One SELECT per price, with i as SIRA for the sort. A card with DOVIZ_CINSI 2 takes the price
    // from the Doviz column with DC 2; one with 0 or NULL takes the Yerel column with DC 0.
    for (size_t i = 0; i < fiyatlar.size(); ++i) {
        const Fiyat& f = fiyatlar[i];
        parcalar << QStringLiteral(
                        "SELECT ID AS SID, %1 AS SIRA, STOK_KODU, %2 AS FG, %3 AS FT, %4 AS HY, %5 AS KO, "
                        "IIF(COALESCE(DOVIZ_CINSI, 0) >= 1, %6, %7) AS FY, IIF(COALESCE(DOVIZ_CINSI, 0) >= "
                        "1, DOVIZ_CINSI, 0) AS DC FROM STOK")
                        .arg(i)
                        .arg(f.Grup, f.Tip, f.Yontem, f.Kar, f.Doviz, f.Yerel);
    }
    // Prices of 0 or NULL give no row. This statement and those below share one transaction, so
    // Ddl, SessizSql and Commit, which would split it, have no place in this step.
    a.Sql(QStringLiteral("INSERT INTO STOK_FIYATLAR (STOK_KODU, FIYAT_GRUBU, FIYAT_TIPI, HESAPLAMA_YONTEMI, "
                         "KAR_ORANI, FIYATI, ACIKLAMA, DOVIZ_CINSI, AKTIF) "
                         "SELECT STOK_KODU, FG, FT, HY, KO, FY, 'Stok Kartı Fiyatı', DC, 'T' FROM (%1) X "
                         "WHERE FY > 0 ORDER BY SID, SIRA")
              .arg(parcalar.join(QStringLiteral(" UNION ALL "))));
    a.Durum(QStringLiteral("CARİ KARTI Fiyat Grupları Aktarılıyor..."));
    // KULLANILAN_FIYAT runs one ahead of the special price's number: 2 means 'ÖZEL FİYAT 1'. Other
    // values and NULL set FIYAT_GRUBU to NULL, as there is no ELSE. The names must match
    // FIYAT_GRUBU in STOK_FIYATLAR and GRUP_KODU below.
    a.Sql({QStringLiteral("UPDATE CARI SET"), QStringLiteral("FIYAT_GRUBU=CASE KULLANILAN_FIYAT"),
           QStringLiteral("WHEN 0 THEN 'PERAKENDE SATIŞ'"), QStringLiteral("WHEN 1 THEN 'TOPTAN SATIŞ'"),
           QStringLiteral("WHEN 2 THEN 'ÖZEL FİYAT 1'"), QStringLiteral("WHEN 3 THEN 'ÖZEL FİYAT 2'"),
           QStringLiteral("WHEN 4 THEN 'ÖZEL FİYAT 3'"), QStringLiteral("WHEN 5 THEN 'ÖZEL FİYAT 4'"),
           QStringLiteral("WHEN 6 THEN 'ÖZEL FİYAT 5'"), QStringLiteral("END")});
    // The groups are added only when there is none of kind 69, so existing ones are not doubled.
    if (a.Tamsayi(QStringLiteral("SELECT COUNT(*) FROM GRUPLAR WHERE GRUP_TURU = 69")) == 0) {
        fb::Statement ins(&a.Db(), &a.Tr());
        ins.SetSQL(
            QStringLiteral("INSERT INTO GRUPLAR (GRUP_TURU, GRUP_KODU, GRUP_ADI) VALUES (69, :KOD, :ADI)"));
        QList<QPair<QString, QString>> gruplar = {{"PERAKENDE SATIŞ", "Perakende Satış Fiyatı"},
                                                  {"TOPTAN SATIŞ", "TOPTAN SATIŞ FİYATI"}};
        for (int n = 1; n <= 5; ++n)
            gruplar.append({QStringLiteral("ÖZEL FİYAT %1").arg(n), QStringLiteral("ÖZEL FİYAT %1").arg(n)});
        for (const auto& g : gruplar) {
            ins.ParamByName(QStringLiteral("KOD"))->SetAsString(g.first);
            ins.ParamByName(QStringLiteral("ADI"))->SetAsString(g.second);
            ins.ExecQuery();
        }
    }
}

void Adim358(TAdim& a) {
    a.Durum(QStringLiteral("STOK_FIYATLAR tablosu FIYATI Küsürat Alanı Yükseltiliyor"));
    // Dropped before the column is changed, so that they do not hold on to it; a procedure that is
    // missing raises an error, which SessizSql ignores.
    a.SessizSql(QStringLiteral("DROP PROCEDURE STOK_FIYAT"));
    a.SessizSql(QStringLiteral("DROP PROCEDURE STOK_FIYATI"));
    // The hook replaces the type change as a whole. Otherwise the step's own type is
    // DECIMAL(18,9), which AlanTipiSQL gives for fbtFloat, unless the design names another.
    if (a.K().FiyatAlaniniGenislet)
        a.K().FiyatAlaniniGenislet(a.Db());
    else
        a.TipiDegistir(QStringLiteral("STOK_FIYATLAR"), QStringLiteral("FIYATI"),
                       VeriTasarimi::AlanTipiSQL(VeriTasarimi::fbtFloat, 0, 0, true));
    a.Commit();
    a.ProsedurleriOlustur();
}

void Adim382(TAdim& a) {
    a.Durum(QStringLiteral("STOK_FIYATLAR tablosu Aktif alanı değerleri düzeltiliyor"));
    // Each statement is its own transaction and its error is ignored, so the step counts as done
    // even when one fails. Values T and F are left alone, so a second run changes nothing.
    a.SessizSql(QStringLiteral("UPDATE STOK_FIYATLAR SET AKTIF='T' WHERE AKTIF='1' "));
    a.SessizSql(QStringLiteral("UPDATE STOK_FIYATLAR SET AKTIF='F' WHERE (AKTIF='0') OR (AKTIF IS NULL) "));
}

void Adim387(TAdim& a) {
    a.Durum(QStringLiteral("STOK_FIYATI prosedürü güncelleniyor.."));
    a.SessizSql(QStringLiteral("DROP PROCEDURE STOK_FIYATI"));
    a.ProsedurleriOlustur();
    a.Durum(QStringLiteral("Veri tabanı güncellendi."));
}

void Adim408(TAdim& a) {
    a.Durum(QStringLiteral("Ekleme Zamanı Alanı Güncelleniyor."));
    // EKLEMEZAMANI is overwritten in all rows; an error is ignored and the step still counts as
    // done.
    a.SessizSql(QStringLiteral("UPDATE ISLEMLER SET EKLEMEZAMANI=TARIH ORDER BY ISLEM_ID"));
}

void Adim438(TAdim& a) {
    a.Durum(QStringLiteral("Hesap toplamları yevmiye satırlarından hesaplanıyor"));
    // The table and the lines' trigger come from the design; a database without the journal has
    // nothing to add up.
    if (a.Tamsayi(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME IN "
                                 "('MUHFISI', 'MUHFISI_TOPLAMLARI')")) < 2)
        return;
    // Built again whole, so that a step run twice ends as one run once; each account and month one
    // row, with the negative keys of folded rows.
    a.Sql(QStringLiteral("DELETE FROM MUHFISI_TOPLAMLARI"));
    // DONEM is the year times 100 plus the month: March 2024 gives 202403, and a line without a
    // date gives 0. The ID is the negative of the next generator number, so it cannot clash with
    // positive keys taken from the same generator. COLLATE WIN1254 makes the grouping compare
    // codes by that collation and not by the column's own. Lines with a NULL ISLEM_TURU are left
    // out, since NOT IN is not true for them.
    a.Sql(QStringList{
        QStringLiteral("INSERT INTO MUHFISI_TOPLAMLARI (ID, HESAP_KODU, DONEM, BORC, ALACAK)"),
        QStringLiteral("SELECT -GEN_ID(MUHFISI_TOPLAMLARI_ID_AI, 1), HESAP_KODU, DONEM, BORC, ALACAK FROM ("),
        QStringLiteral("SELECT HESAP_KODU COLLATE WIN1254 AS HESAP_KODU,"),
        QStringLiteral("COALESCE(EXTRACT(YEAR FROM TARIH) * 100 + EXTRACT(MONTH FROM TARIH), 0) AS DONEM,"),
        QStringLiteral("SUM(COALESCE(BORC, 0)) AS BORC, SUM(COALESCE(ALACAK, 0)) AS ALACAK"),
        QStringLiteral("FROM MUHFISI WHERE ISLEM_TURU NOT IN (55, 69, 70, 71, 72) GROUP BY 1, 2)")});
}

void Adim439(TAdim& a) {
    a.Durum(QStringLiteral("Üye aidat toplamları hareket satırlarından hesaplanıyor"));
    // The table and the lines' trigger come from the design; built again whole, so that a step run
    // twice ends as one run once: each member one row, with the negative keys of folded rows.
    if (a.Tamsayi(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME IN "
                                 "('ISLEMLER', 'UYE_AIDAT_TOPLAMLARI')")) < 2)
        return;
    // The DELETE and the INSERT share a transaction, so other connections see the old totals until
    // the commit, and a failure brings them back.
    a.Sql(QStringLiteral("DELETE FROM UYE_AIDAT_TOPLAMLARI"));
    // Two lines of one member with BORC 100 and 50 and a third with ALACAK 120 become one row, 150
    // and 120. COALESCE makes the sum 0 and not NULL where a side is empty in all the lines.
    a.Sql(QStringList{
        QStringLiteral("INSERT INTO UYE_AIDAT_TOPLAMLARI (ID, UYE_NO, BORC, ALACAK)"),
        QStringLiteral("SELECT -GEN_ID(UYE_AIDAT_TOPLAMLARI_ID_AI, 1), UYE_NO, BORC, ALACAK FROM ("),
        QStringLiteral("SELECT UYE_NO, SUM(COALESCE(BORC, 0)) AS BORC, SUM(COALESCE(ALACAK, 0)) AS ALACAK"),
        QStringLiteral("FROM ISLEMLER WHERE TABLO_KODU = 34 AND ISLEM_KODU <> 66 AND TARIH IS NOT NULL"),
        QStringLiteral("AND UYE_NO IS NOT NULL GROUP BY 1)")});
}

// Does the work of Adim387 under a higher threshold, so databases already past 387 get the
// procedure made again; one from before 387 goes through it twice.
void Adim440(TAdim& a) {
    a.Durum(QStringLiteral("STOK_FIYATI prosedürü güncelleniyor.."));
    a.SessizSql(QStringLiteral("DROP PROCEDURE STOK_FIYATI"));
    a.ProsedurleriOlustur();
}

// Esik is the version a database must be below for the step to run; after the step it is recorded
// as the version.
struct TAdimTanimi {
    int Esik;
    void (*Calistir)(TAdim&);
};

// Must stay in ascending order of Esik. After each step its number is stored as the version, so a
// step standing behind a higher one would be skipped for good if the upgrade stopped between them.
// A new step goes at the end.
const TAdimTanimi kAdimlar[] = {
    {48, &Adim48},   {96, &Adim96},   {123, &Adim123}, {135, &Adim135}, {168, &Adim168}, {185, &Adim185},
    {196, &Adim196}, {199, &Adim199}, {217, &Adim217}, {252, &Adim252}, {311, &Adim311}, {312, &Adim312},
    {314, &Adim314}, {320, &Adim320}, {348, &Adim348}, {358, &Adim358}, {382, &Adim382}, {387, &Adim387},
    {408, &Adim408}, {438, &Adim438}, {439, &Adim439}, {440, &Adim440},
};

} // namespace

const std::vector<int>& GocEsikleri() {
    static const std::vector<int> e = [] {
        std::vector<int> v;
        for (const TAdimTanimi& a : kAdimlar)
            v.push_back(a.Esik);
        return v;
    }();
    return e;
}

// A missing row or a NULL gives -1, which lies below all thresholds, so that passing it on as the
// old version runs all the steps.
int KayitliSurum(fb::Database& db) {
    fb::Transaction tr(&db);
    tr.TRParams = fb::Transaction::ReadParams();
    fb::Statement st(&db, &tr);
    st.SetSQL(QStringLiteral("SELECT FIRST 1 VERSION FROM DBVERSION"));
    st.ExecQuery();
    const int v = st.Eof() || st.Fields(0)->IsNull() ? -1 : st.Fields(0)->AsInteger();
    st.Close();
    tr.Commit();
    return v;
}

void SurumYaz(fb::Database& db, int surum) {
    fb::Transaction tr(&db);
    tr.TRParams = fb::Transaction::WriteParams();
    tr.StartTransaction();
    fb::Statement st(&db, &tr);
    // There is no WHERE, as the table is treated as having one row. When it has none, RowsAffected
    // is 0 and the row is inserted in the same transaction.
    st.SetSQL(QStringLiteral("UPDATE DBVERSION SET VERSION = :V"));
    st.ParamByName(QStringLiteral("V"))->SetAsInteger(surum);
    st.ExecQuery();
    if (st.RowsAffected() == 0) {
        fb::Statement ins(&db, &tr);
        ins.SetSQL(QStringLiteral("INSERT INTO DBVERSION (ID, VERSION, DURUM) VALUES (1, :V, 0)"));
        ins.ParamByName(QStringLiteral("V"))->SetAsInteger(surum);
        ins.ExecQuery();
    }
    tr.Commit();
}

std::vector<int> DataVersionDegisti(fb::Database& db, int eskiVersion, int yeniVersion,
                                    const TGocKancalari& kancalar) {
    std::vector<int> calisan;
    // The hook takes over the recording completely, for the steps and for the final version.
    auto kaydet = [&](int v) {
        if (kancalar.SurumKaydet)
            kancalar.SurumKaydet(db, v);
        else
            SurumYaz(db, v);
    };
    for (const TAdimTanimi& t : kAdimlar) {
        // Compared with the version before the upgrade: from 311, the step 311 is skipped and 312
        // is the first to run.
        if (eskiVersion >= t.Esik) continue;
        TAdim adim(db, kancalar);
        try {
            // Inside the try, so an error in the hook is reported as an error of this step.
            if (kancalar.AdimOncesi) kancalar.AdimOncesi(t.Esik);
            t.Calistir(adim);
            adim.Commit();
        } catch (const std::exception& e) {
            // Undoes only what came after the last commit in the step; column changes already
            // committed stay, and TipiDegistir picks them up on the next run.
            adim.Geri();
            throw EGocHatasi(t.Esik, HataMetni(e));
        }
        // Stamped at once: a later failure does not bring this step back.
        kaydet(t.Esik);
        calisan.push_back(t.Esik);
    }
    // The target version can be higher than the last threshold: with 445, the steps end at 440 and
    // 445 is recorded here. A target not above the old version writes nothing.
    if (yeniVersion > eskiVersion) kaydet(yeniVersion);
    if (kancalar.Durum) kancalar.Durum(QStringLiteral("Veri tabanı güncellendi."));
    return calisan;
}

} // namespace VeriGocleri
