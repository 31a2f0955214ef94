// Creating a database and bringing its schema up to the design: tables, indexes, foreign keys,
// procedures, triggers, views and the data version under the upgrade mark.
#include "core/schema/VeritabaniOlusturucu.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "platform/types/ScopeGuard.h"

#include "core/schema/SemaDDL.h"
#include "core/schema/SemaIlerlemeArayuzu.h"
#include "core/schema/VeriMesajlariArayuzu.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QtDebug>

namespace VeriTasarimi {

// Compares a Firebird database's catalog with the objects held by a designer and runs the
// statements that close the gap. CreateDataBase connects or creates the file, reads DBVERSION and
// hands an older database to Guncelle, which sets DURUM to 1, runs its passes in dependency order
// and writes the version last. Statements sent through ExecSQL get a transaction each, so an
// interrupted run keeps its finished part and the next run skips what it finds in place. Failures
// gather in DDLHatalari and VeritabaniBaglantiHatalari, while Uyarilar holds index warnings that
// do not stop the version from being written.
std::function<void(const QString&)> SemaSQLKancasi;
// Used by CreateDataBase and VeritabaniOlustur when the password they are given is blank, so it
// has to be set before a call that relies on that default.
QString VeritabaniYoneticiSifresi;
// Read at the end of CreateDataBase: a blank Kullanici means that no user, role or rights are
// touched there, and Parola matters only when the user does not exist on the server yet.
TUygulamaGirisi UygulamaGirisi;
// Matched exactly, case included, against the names in the catalog. A table listed here gives the
// role read access only, and a table not listed gives it full access, so a new administration
// table has to be added here in its stored upper case form.
const QStringList YonetimTablolari{QStringLiteral("FIRMALAR"),    QStringLiteral("KULLANICILAR"),
                                   QStringLiteral("YETKI"),       QStringLiteral("YETKILER"),
                                   QStringLiteral("YETKI_DETAY"), QStringLiteral("YONETICI")};

// Works in two transactions: the first creates the user and the role if the server lacks them and
// commits, so the second grants rights to objects that already exist. Repeating the call is
// harmless to them because both are counted first, and a repeat picks up the tables, procedures,
// generators and exceptions added since the last one. An error in either part rolls that part back
// and reaches the caller.
void UygulamaYetkileriniVer(fb::Database& Db, const QString& Kullanici, const QString& Parola) {
    // Names come from the server's own catalog and are quoted; the password is a literal of the
    // one statement that takes no parameter.
    auto ad = [](const QString& n) { return u'"' + QString(n).replace(u'"', QStringLiteral("\"\"")) + u'"'; };
    // The name is compared with the stored user name and later written in quotes, where case
    // counts, so it is brought to the server's form first: " satis " becomes SATIS.
    const QString kullanici = Kullanici.trimmed().toUpper();
    const QString rol = ad(QString::fromLatin1(UygulamaRolu));
    // Runs Is in a write transaction of its own, commits when it returns, and on an exception
    // rolls back and throws the same exception again.
    auto calistir = [&](const std::function<void(fb::Transaction&)>& Is) {
        fb::Transaction tr(&Db);
        tr.TRParams = fb::Transaction::WriteParams();
        tr.StartTransaction();
        try {
            Is(tr);
            tr.Commit();
        } catch (...) {
            // A rollback that fails too is swallowed, so that the caller still sees the error that
            // started it.
            try {
                tr.Rollback();
            } catch (...) {
            }
            throw;
        }
    };
    auto sayi = [&](fb::Transaction& tr, const QString& Sql, const QString& Deger) {
        fb::Statement q(&Db, &tr);
        q.SetSQL(Sql);
        q.Params(0)->SetAsString(Deger);
        q.ExecQuery();
        const int n = q.Fields(0)->AsInteger();
        q.Close();
        return n;
    };
    // Collects the whole list and closes the cursor before returning, so no grant runs while the
    // catalog is still being read. The names are trimmed because catalog name columns are padded
    // with blanks, and a padded name in quotes would match no object.
    auto adlar = [&](fb::Transaction& tr, const QString& Sql) {
        QStringList r;
        fb::Statement q(&Db, &tr);
        q.SetSQL(Sql);
        q.ExecQuery();
        for (; !q.Eof(); q.Next())
            r << q.Fields(0)->AsString().trimmed();
        q.Close();
        return r;
    };
    calistir([&](fb::Transaction& tr) {
        if (sayi(tr, QStringLiteral("SELECT COUNT(*) FROM SEC$USERS WHERE SEC$USER_NAME = ?"), kullanici) ==
            0) {
            // The password is needed only on this path. A user that already exists keeps the
            // password it has, whatever Parola holds.
            if (Parola.isEmpty())
                throw EVeriTasarimiHatasi(
                    QStringLiteral("%1 kullanıcısı sunucuda yok ve parolası tanımlı değil.").arg(kullanici));
            // A quote inside the password is doubled to stay part of the literal: a'b is sent as
            // 'a''b'.
            Db.ExecuteImmediate(QStringLiteral("CREATE USER %1 PASSWORD '%2'")
                                    .arg(ad(kullanici), QString(Parola).replace(u'\'', QStringLiteral("''"))),
                                &tr);
        }
        if (sayi(tr, QStringLiteral("SELECT COUNT(*) FROM RDB$ROLES WHERE RDB$ROLE_NAME = ?"),
                 QString::fromLatin1(UygulamaRolu)) == 0)
            Db.ExecuteImmediate(QStringLiteral("CREATE ROLE %1").arg(rol), &tr);
    });
    calistir([&](fb::Transaction& tr) {
        // Statements are gathered first and run in this order at the end, in one transaction, so a
        // single refused grant undoes the whole set. The order counts for the administration
        // tables: with REVOKE ALL after GRANT SELECT the role would lose its read access.
        QStringList izinler;
        // Views are rows of RDB$RELATIONS as well and are not filtered out here, so they receive
        // rights along with the tables.
        for (const QString& t : adlar(tr, QStringLiteral("SELECT RDB$RELATION_NAME FROM RDB$RELATIONS WHERE "
                                                         "COALESCE(RDB$SYSTEM_FLAG, 0) = 0"))) {
            if (!YonetimTablolari.contains(t)) {
                izinler << QStringLiteral("GRANT ALL ON %1 TO ROLE %2").arg(ad(t), rol);
                continue;
            }
            // The administration's tables are read by every workstation and written only through
            // the administration panel's login; a user's own look is the one thing normal work keeps.
            izinler << QStringLiteral("REVOKE ALL ON %1 FROM ROLE %2").arg(ad(t), rol)
                    << QStringLiteral("GRANT SELECT ON %1 TO ROLE %2").arg(ad(t), rol);
            if (t == u"KULLANICILAR")
                izinler << QStringLiteral("GRANT UPDATE (TEMA, TEMA_STIL, BAR_TASARIM) ON %1 TO ROLE %2")
                               .arg(ad(t), rol);
        }
        // Procedures inside a package are left out because Firebird grants execution on the
        // package as a whole and not on its members.
        for (const QString& p :
             adlar(tr, QStringLiteral("SELECT RDB$PROCEDURE_NAME FROM RDB$PROCEDURES WHERE "
                                      "COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND "
                                      "RDB$PACKAGE_NAME IS NULL")))
            izinler << QStringLiteral("GRANT EXECUTE ON PROCEDURE %1 TO ROLE %2").arg(ad(p), rol);
        for (const QString& g :
             adlar(tr, QStringLiteral("SELECT RDB$GENERATOR_NAME FROM RDB$GENERATORS WHERE "
                                      "COALESCE(RDB$SYSTEM_FLAG, 0) = 0")))
            izinler << QStringLiteral("GRANT USAGE ON SEQUENCE %1 TO ROLE %2").arg(ad(g), rol);
        for (const QString& e :
             adlar(tr, QStringLiteral("SELECT RDB$EXCEPTION_NAME FROM RDB$EXCEPTIONS WHERE "
                                      "COALESCE(RDB$SYSTEM_FLAG, 0) = 0")))
            izinler << QStringLiteral("GRANT USAGE ON EXCEPTION %1 TO ROLE %2").arg(ad(e), rol);
        // Membership is granted without the DEFAULT keyword, so a session gets these rights when
        // it names the role while connecting.
        izinler << QStringLiteral("GRANT %1 TO USER %2").arg(rol, ad(kullanici));
        for (const QString& sql : izinler)
            Db.ExecuteImmediate(sql, &tr);
    });
}
// Setting this to true has the same effect as the command line word tested in
// GuncellemeDuzeltIstendi.
bool GuncellemeDuzeltZorla = false;

// The name goes through SakliAd just as SorguAc did with the column names it stored, so both sides
// are compared in the same form.
bool TSorguSonucu::AlanVar(const QString& Alan) const {
    return Alanlar.contains(SakliAd(Alan));
}

// An unknown column or a row out of range gives Null instead of an error. Callers use this to read
// "no value" and "no such column" alike, so a misspelled column name shows up only as missing
// data.
Variant TSorguSonucu::Deger(int Satir, const QString& Alan) const {
    const qsizetype i = Alanlar.indexOf(SakliAd(Alan));
    if (i < 0 || Satir < 0 || Satir >= RecordCount()) return Null();
    return Satirlar[std::size_t(Satir)][std::size_t(i)];
}

// Repair mode lets an upgrade start although DURUM is still 1, which is the state left when an
// earlier upgrade ended before clearing its mark. The argument must be the bare word in any case:
// GuncellemeDuzelt counts, -guncellemeduzelt does not.
bool GuncellemeDuzeltIstendi() {
    if (GuncellemeDuzeltZorla) return true;
    // The argument list belongs to the application object, so without one there is nothing to ask.
    if (!QCoreApplication::instance()) return false;
    for (const QString& a : QCoreApplication::arguments())
        if (a.toLower() == QLatin1String("guncellemeduzelt")) return true;
    return false;
}

// Returns the table already in the design if there is one, so repeated calls do not add a second.
// The designer keeps ownership of the returned pointer.
TFirebirdTableCreator* DBVersionTablosuEkle(TFirebirdDatabaseDesigner& Tasarim) {
    const QString ad = QString::fromLatin1(DBVersionTablosu);
    for (const auto& t : Tasarim)
        if (t->TableName == ad) return t.get();
    TFirebirdTableCreator* t = Tasarim.Add();
    t->TableName = ad;
    // The primary key is what makes a second insert of ID 1 fail in Guncelle, which is how two
    // clients starting on an empty table are told apart.
    t->FieldDefs().AddPrimary(QStringLiteral("ID"), fbtAutoInc, 0, 0);
    t->FieldDefs().Add(QStringLiteral("VERSION"), fbtInteger, 0, false, 0, false);
    // Holds 1 while an upgrade is running; 0 and null both mean that no client holds the mark.
    t->FieldDefs().Add(QStringLiteral("DURUM"), fbtInteger, 0, false, 0, false);
    return t;
}

// The pieces form one statement, and the line break between them serves as the blank, so a piece
// needs no trailing space.
QString SQLMetniBirlestir(const QStringList& Satirlar) {
    return Satirlar.join(QLatin1Char('\n'));
}

namespace {

void DuzMesaj(const QString& Metin) {
    VeriMesajlari().DuzMesaj(Metin);
}

// Without an installed screen interface the text goes to the log, so the schema code also runs in
// a process that shows no windows.
void MesajKutusu(const QString& Baslik, const QString& Metin, Kitaplik::TMesajResmi Resim) {
    if (Kitaplik::EkranArayuzuKurulu())
        Kitaplik::EkranArayuzu().MesajPenceresi(Variant(Metin), Baslik, Resim, {Kitaplik::dgTamam},
                                                Kitaplik::dgTamam, nullptr);
    else
        qWarning().noquote() << Baslik << Metin;
}

void Ilerleme(TGuncellemeAsamasi Asama, int Sira, int Toplam, const QString& Nesne) {
    SemaIlerlemesi().SemaIlerleme(Asama, Sira, Toplam, Nesne);
}

// The library's own Exception carries its text as a QString and is taken unchanged; the text of
// other exceptions is bytes and is read in the local 8-bit encoding.
QString HataMetni(const std::exception& e) {
    if (const auto* k = dynamic_cast<const Exception*>(&e)) return k->message();
    return QString::fromLocal8Bit(e.what());
}

// The character set and collation come from the design when there is one; otherwise the defaults
// of TDDLAyarlari stay in force.
TDDLAyarlari Ayarlar(const TFirebirdDatabaseDesigner& d, bool CharBooleanTipi) {
    TDDLAyarlari a;
    if (const TVeriTAsarimi* t = d.GecerliTasarim()) {
        a.KarakterSeti = t->KarakterSeti;
        a.Siralama = t->Siralama;
    }
    a.CharBooleanTipi = CharBooleanTipi;
    return a;
}

// Runs one DDL statement; a failure is recorded and reported by the result.
bool DDLCalistir(TFirebirdDatabaseDesigner& d, const QString& Nesne, const QStringList& SQL,
                 QString* Hata = nullptr) {
    try {
        // Each statement is committed by itself, so the next one can build on it and a later
        // failure does not undo it.
        d.ExecSQL(SQL, true);
        return true;
    } catch (const std::exception& e) {
        const QString h = HataMetni(e);
        // Entries are only appended here. CreateTable removes the last entry and Guncelle removes
        // a range by position, so both depend on this order.
        d.DDLHatalari.push_back({Nesne, SQLMetniBirlestir(SQL), h});
        if (Hata) *Hata = h;
        return false;
    }
}

QStringList Adlar(const TSorguSonucu& s, const QString& Alan) {
    QStringList r;
    for (int i = 0; i < s.RecordCount(); ++i)
        r << s.Deger(i, Alan).toString().trimmed();
    return r;
}

// A unique index of the design that the rows do not allow (yet): the index is kept, non-unique, and
// a later opening tries again (BenzersizIndeksleriTamamla). Said on the screen during an upgrade, in
// the log at other openings.
void BenzersizlikUyarisi(TFirebirdDatabaseDesigner& d, const QString& Metin, bool Goster) {
    // A warning leaves the results of CreateIndeks and Guncelle alone, so an index kept non-unique
    // does not stop the version from being written.
    d.Uyarilar.Add(Metin);
    if (Goster)
        DuzMesaj(Metin);
    else
        qWarning().noquote() << Metin;
}

QString TekrarEdenDegerMetni(const QString& Tablo, const TFirebirdIndexDef& Indeks) {
    return QStringLiteral("%1 Tablosunda %2 İndeksi Benzersiz Yapılamadı: tabloda %3 değeri tekrar eden "
                          "kayıtlar var. İndeks benzersiz olmadan kullanılıyor; tekrar eden kayıtlar "
                          "düzeltildiğinde sonraki açılışta benzersiz yapılacak.")
        .arg(Tablo, Indeks.Name, Indeks.Fields);
}

QString BenzersizYapilamadiMetni(const QString& Tablo, const TFirebirdIndexDef& Indeks,
                                 const QString& Neden) {
    return QStringLiteral("%1 Tablosunda %2 İndeksi Benzersiz Yapılamadı: %3 İndeks benzersiz olmadan "
                          "kullanılıyor; sonraki açılışta yeniden denenecek.")
        .arg(Tablo, Indeks.Name, Neden);
}

// True when two rows share a value of the index's columns; such rows keep a unique index out. A
// query that fails says no: the index statement then runs and reports for itself.
bool AnahtarTekrarEdiyor(const TFirebirdDatabaseDesigner& d, const QString& Tablo,
                         const TFirebirdIndexDef& Indeks) {
    // Looking for repeated keys beforehand gives the user a message that names the columns, in
    // place of the engine's refusal of the index.
    try {
        return d.SorguAc({TekrarEdenAnahtarSQL(Tablo, Indeks.Fields)})->RecordCount() > 0;
    } catch (const std::exception& e) {
        qWarning().noquote() << HataMetni(e);
        return false;
    }
}

// Replaces the plain index of that name with the design's unique one in one transaction, so that
// rows the unique index refuses (or any other failure) leave the plain index as it was. The reason
// of a failure goes to Neden.
bool DuzIndeksiBenzersizYap(TFirebirdDatabaseDesigner& d, const QString& Tablo,
                            const TFirebirdIndexDef& Indeks, QString& Neden) {
    fb::Database* db = d.Veritabani();
    const QString sil = SQLMetniBirlestir(IndeksSilSQL(Indeks.Name));
    // The last argument is false because callers come here only with unique indexes for which
    // ReferansAnahtari said no.
    const QString olustur = SQLMetniBirlestir(IndeksSQL(Tablo, Indeks, false));
    try {
        fb::Transaction tr(db);
        tr.TRParams = fb::Transaction::WriteParams();
        tr.StartTransaction();
        // The drop has to go first since both indexes carry the same name. Nothing is committed
        // until both statements have run.
        for (const QString& k : {sil, olustur}) {
            if (SemaSQLKancasi) SemaSQLKancasi(k);
            db->ExecuteImmediate(k, &tr);
        }
        tr.Commit();
        return true;
    } catch (const std::exception& e) {
        Neden = HataMetni(e);
        return false;
    }
}

QString SilmeHatasiMetni(const QString& Tablo, const QString& Nesne, const QString& Ne) {
    return QStringLiteral("Veritabanı güncellemesi sırasında %1.%2 %3 silinirken hata oluştu. Lütfen diğer "
                          "terminallerde programdan çıkıp, programı yeniden başlatınız.")
        .arg(Tablo, Nesne, Ne);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Back-end operations of the designer

fb::Database* TFirebirdDatabaseDesigner::Veritabani() const {
    // Prefers the design's default database and falls back to its second connection. Null means
    // that there is no design or that the design has no connection, which is why callers test the
    // result before they use it.
    const TVeriTAsarimi* t = GecerliTasarim();
    if (!t) return nullptr;
    if (t->GetDefaultDatabase()) return t->GetDefaultDatabase();
    return t->GetDefaultFDConnection();
}

// Sessiz chooses how a failure is told: true gives a plain false, false lets the exception
// through. CreateDataBase passes false because it needs the engine's reason to decide whether the
// file is missing. An empty DatabaseName keeps the name the connection already has.
bool TFirebirdDatabaseDesigner::Baglan(const QString& DatabaseName, int Dialect, const QString& KullaniciAdi,
                                       const QString& Sifre, bool Sessiz) {
    fb::Database* db = Veritabani();
    if (!db) {
        if (Sessiz) return false;
        throw EVeriTasarimiHatasi(QStringLiteral("Veri tasarımının bir veritabanı bağlantısı yok."));
    }
    try {
        // Name, dialect and login take effect when the connection opens, so one that is already
        // open is closed first.
        if (db->Connected()) db->Close();
        if (!DatabaseName.isEmpty()) db->DBName = DatabaseName;
        db->SQLDialect = Dialect;
        db->UserName = KullaniciAdi;
        db->Password = Sifre;
        db->Open();
    } catch (const std::exception&) {
        if (!Sessiz) throw;
        return false;
    }
    return db->Connected();
}

void TFirebirdDatabaseDesigner::BaglantiyiKapat() {
    fb::Database* db = Veritabani();
    if (db && db->Connected()) db->Close();
}

// Runs the joined lines as one statement in its own write transaction. Blank text returns early,
// before the hook and without a transaction. With OtomatikCommit false the statement is executed
// and then rolled back, so it is tried without leaving a change. Errors are thrown; DDLCalistir is
// the variant that records them.
void TFirebirdDatabaseDesigner::ExecSQL(const QStringList& SQL, bool OtomatikCommit) {
    fb::Database* db = Veritabani();
    if (!db) throw EVeriTasarimiHatasi(QStringLiteral("Veri tasarımının bir veritabanı bağlantısı yok."));
    const QString metin = SQLMetniBirlestir(SQL);
    if (metin.trimmed().isEmpty()) return;
    // The hook is called before execution, so it also sees statements that fail afterwards.
    if (SemaSQLKancasi) SemaSQLKancasi(metin);
    fb::Transaction tr(db);
    tr.TRParams = fb::Transaction::WriteParams();
    tr.StartTransaction();
    db->ExecuteImmediate(metin, &tr);
    if (OtomatikCommit)
        tr.Commit();
    else
        tr.Rollback();
}

// Copies the whole result into memory and ends its read transaction before returning, so callers
// can change the schema while walking through the rows. Parameters are bound by position, in the
// order of the question marks.
std::unique_ptr<TSorguSonucu> TFirebirdDatabaseDesigner::SorguAc(const QStringList& SQL,
                                                                 const QList<Variant>& Parametreler) const {
    fb::Database* db = Veritabani();
    if (!db) throw EVeriTasarimiHatasi(QStringLiteral("Veri tasarımının bir veritabanı bağlantısı yok."));
    auto r = std::make_unique<TSorguSonucu>();
    fb::Transaction tr(db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    {
        fb::Statement q(db, &tr);
        // Catalog names come from CHAR columns padded with blanks and would not compare equal to
        // design names otherwise.
        q.TrimCharFields = true;
        q.SetSQL(SQLMetniBirlestir(SQL));
        for (int i = 0; i < Parametreler.size(); ++i)
            q.Params(i)->SetAsVariant(Parametreler[i]);
        q.ExecQuery();
        const int n = q.FieldCount();
        // Column names are stored even if no row follows, so AlanVar also answers for an empty
        // result. An alias wins over the column's own name.
        for (int i = 0; i < n; ++i) {
            const fb::ColumnInfo& b = q.Fields(i)->Info();
            r->Alanlar << SakliAd(b.Alias.isEmpty() ? b.Name : b.Alias);
        }
        if (q.SQLType() == fb::StatementType::Select) {
            // ExecQuery already stands on the first row, so the row is read before Next moves on;
            // calling Next first would lose it.
            while (!q.Eof()) {
                std::vector<Variant> satir;
                satir.reserve(std::size_t(n));
                for (int i = 0; i < n; ++i)
                    satir.push_back(q.Fields(i)->AsVariant());
                r->Satirlar.push_back(std::move(satir));
                q.Next();
            }
        }
        q.Close();
    }
    tr.Commit();
    return r;
}

void TFirebirdDatabaseDesigner::TabloIsimleri(TStringList& Liste, bool SistemTablolari) const {
    // Tables only: a view is never dropped as a table.
    QStringList sql{QStringLiteral("SELECT RDB$RELATION_NAME AS AD FROM RDB$RELATIONS"),
                    QStringLiteral("WHERE RDB$VIEW_BLR IS NULL")};
    // A null system flag counts as a user table, hence the COALESCE.
    if (!SistemTablolari) sql << QStringLiteral("AND COALESCE(RDB$SYSTEM_FLAG, 0) = 0");
    sql << QStringLiteral("ORDER BY RDB$RELATION_NAME");
    const auto s = SorguAc(sql);
    for (const QString& ad : Adlar(*s, QStringLiteral("AD")))
        Liste.Add(ad);
}

// A view of the same name does not count as a table, so CreateTable would still try to create one.
// The name is compared in its stored form.
bool TFirebirdDatabaseDesigner::TabloVarMi(const QString& TableName) const {
    const auto s = SorguAc({QStringLiteral("SELECT 1 AS VAR FROM RDB$RELATIONS"),
                            QStringLiteral("WHERE RDB$RELATION_NAME = ? AND RDB$VIEW_BLR IS NULL")},
                           {SakliAd(TableName.trimmed())});
    return s->RecordCount() > 0;
}

// ---------------------------------------------------------------------------------------------
// One table

bool TFirebirdTableCreator::CreateTable(bool CharBooleanTipi) {
    // Creates a missing table and returns at once; for an existing one it widens text columns,
    // adds missing columns and drops columns, foreign keys and indexes that the design lacks. New
    // indexes, foreign keys and other triggers are left to CreateIndeks, CreateForeignKeys and
    // CreateTriggers. Apart from a failed CREATE TABLE, a failing statement only turns the result
    // false and the work goes on, so one run collects as many errors as it can.
    TFirebirdDatabaseDesigner* d = fOwner;
    if (!d || !d->Veritabani() || TableName.trimmed().isEmpty()) return false;
    const TDDLAyarlari ayar = Ayarlar(*d, CharBooleanTipi);
    const QString tablo = TableName;
    const QString sakli = SakliAd(tablo.trimmed());
    bool tamam = true;

    if (!d->TabloVarMi(tablo)) {
        if (!DDLCalistir(*d, tablo, TabloOlusturSQL(*this, ayar))) return false;
        for (const auto& a : fFieldDefs) {
            if (a->DataType != fbtAutoInc) continue;
            const QString uretec = OtomatikArtanUreteci(tablo, a->Name);
            const QString tetikleyici = OtomatikArtanTetikleyicisi(tablo, a->Name);
            // The first two statements belong to the generator and the third to the trigger. The
            // two objects are looked up separately because one of them may exist without the
            // other.
            const auto komutlar = OtomatikArtanSQL(tablo, a->Name);
            // A generator or trigger left from a dropped table is used as it is.
            const bool uretecVar =
                d->SorguAc({QStringLiteral("SELECT 1 FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = ?")},
                           {SakliAd(uretec)})
                    ->RecordCount() > 0;
            if (!uretecVar) {
                // The call stands to the left of && on purpose: with tamam first, one earlier
                // failure would keep the later statements from running.
                tamam = DDLCalistir(*d, tablo, komutlar[0]) && tamam;
                tamam = DDLCalistir(*d, tablo, komutlar[1]) && tamam;
            }
            const bool tetikleyiciVar =
                d->SorguAc({QStringLiteral("SELECT 1 FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = ?")},
                           {SakliAd(tetikleyici)})
                    ->RecordCount() > 0;
            if (!tetikleyiciVar) tamam = DDLCalistir(*d, tablo, komutlar[2]) && tamam;
        }
        return tamam;
    }

    // Columns as the database has them (columns of user domains are not read).
    const auto okunan =
        d->SorguAc({QStringLiteral("select"), QStringLiteral("  rf.rdb$field_name as ALAN_ADI,"),
                    QStringLiteral("  f.RDB$CHARACTER_LENGTH as KARAKTER_UZUNLUGU"),
                    QStringLiteral("from rdb$relation_fields rf"),
                    QStringLiteral("join rdb$fields f on f.rdb$field_name = rf.rdb$field_source"),
                    QStringLiteral("where"), QStringLiteral("   rf.RDB$RELATION_NAME = ? and"),
                    QStringLiteral("   rf.rdb$system_flag = 0"),
                    QStringLiteral("   and rf.rdb$field_source like 'RDB$%'"), QStringLiteral("order by"),
                    QStringLiteral("   rf.rdb$field_position")},
                   {sakli});
    // A scratch table that serves only as a lookup list of the columns found. Its types are all
    // fbtUnknown, so what the later steps compare is the name and the character length, not the
    // type.
    TFirebirdTableCreator mevcut(d, tablo);
    for (int i = 0; i < okunan->RecordCount(); ++i) {
        const QString ad = okunan->Deger(i, QStringLiteral("ALAN_ADI")).toString().trimmed();
        const Variant uzunluk = okunan->Deger(i, QStringLiteral("KARAKTER_UZUNLUGU"));
        mevcut.FieldDefs().Add(ad, fbtUnknown, 0, false, 0, false, {}, {}, {}, vetTanimsiz, {}, {}, {}, {},
                               uzunluk.isNullOrEmpty() ? 0 : uzunluk.toInt());
    }

    // Widening text columns; a narrower design is refused.
    for (const auto& a : fFieldDefs) {
        if (a->DataType != fbtString && a->DataType != fbtWideString) continue;
        const TFirebirdFieldDef* m = mevcut.FieldDefs().Bul(a->Name);
        // A column the database lacks is handled by the step that adds missing columns.
        if (!m) continue;
        const int l = m->KarakterSayisi;
        // With 30 characters in the database and 50 in the design the column is widened. With 50
        // against 30 the user gets a message and the column stays at 50; tamam is not touched, so
        // this alone does not hold back the version. A column without a character length was
        // stored as 0 and counts as narrower.
        if (l < a->Size) {
            tamam = DDLCalistir(*d, tablo, AlanGenisletSQL(tablo, *a, ayar)) && tamam;
        } else if (l > a->Size) {
            DuzMesaj(QStringLiteral("%1: %2 alanının %3 olan uzunluğunu %4 olarak küçültemezsiniz.")
                         .arg(tablo, SakliAd(a->Name))
                         .arg(l)
                         .arg(a->Size));
        }
    }

    // Missing columns.
    std::vector<const TFirebirdFieldDef*> eksik;
    // The missing columns go into one ALTER TABLE, so they are added together or not at all.
    for (const auto& a : fFieldDefs)
        if (!mevcut.FieldDefs().Bul(a->Name)) eksik.push_back(a.get());
    if (!eksik.empty()) tamam = DDLCalistir(*d, tablo, AlanEkleSQL(tablo, eksik, ayar)) && tamam;

    // Columns the design no longer has; the customer's own stay.
    bool ilkHata = true;
    for (const auto& m : mevcut.FieldDefs()) {
        // A column is kept when the design has it or when UsrNesnesiMi marks it as the customer's.
        if (fFieldDefs.Bul(m->Name) || UsrNesnesiMi(m->Name)) continue;
        if (!DDLCalistir(*d, tablo, AlanSilSQL(tablo, m->Name))) {
            tamam = false;
            // Only the first failed drop of this pass opens a message box; the others are found in
            // DDLHatalari. The flag is set again before the foreign keys and before the indexes,
            // so each kind can show one.
            if (ilkHata)
                MesajKutusu(QStringLiteral("HATA"), SilmeHatasiMetni(tablo, m->Name, QStringLiteral("alanı")),
                            Kitaplik::mrDikkat1);
            ilkHata = false;
        }
    }

    // Foreign keys the design no longer has.
    QSet<QString> tasarimAnahtarlari;
    for (const auto& k : fForeignKeys)
        tasarimAnahtarlari.insert(SakliAd(k->Name.trimmed()));
    const QStringList anahtarlar = Adlar(
        *d->SorguAc({QStringLiteral("SELECT RDB$CONSTRAINT_NAME AS AD FROM RDB$RELATION_CONSTRAINTS"),
                     QStringLiteral("WHERE RDB$CONSTRAINT_TYPE = 'FOREIGN KEY' AND RDB$RELATION_NAME = ?")},
                    {sakli}),
        QStringLiteral("AD"));
    ilkHata = true;
    for (const QString& ad : anahtarlar) {
        // Keys are matched by name alone. A key whose columns or master table change under the
        // same name is therefore kept as it is, and needs a new name in the design to be replaced.
        if (UsrNesnesiMi(ad) || tasarimAnahtarlari.contains(ad)) continue;
        if (!DDLCalistir(*d, tablo, KisitSilSQL(tablo, ad))) {
            tamam = false;
            if (ilkHata)
                MesajKutusu(QStringLiteral("HATA"),
                            SilmeHatasiMetni(tablo, ad, QStringLiteral("ilişkili alanı")),
                            Kitaplik::mrDikkat1);
            ilkHata = false;
        }
    }

    // Indexes the design no longer has. Indexes of primary and foreign keys belong to their
    // constraints and are left to them.
    if (fIndexDefs.Count() > 0) {
        // Reached only if the design lists at least one index for the table; with an empty list
        // the database's indexes are left alone.
        QSet<QString> tasarimIndeksleri;
        for (const auto& i : fIndexDefs)
            tasarimIndeksleri.insert(SakliAd(i->Name.trimmed()));
        // The outer join keeps plain indexes, whose KISIT is null. An index behind a UNIQUE
        // constraint arrives with UNIQUE and can still be dropped below. Names starting with RDB$
        // were given by the engine and are not considered.
        const auto indeksler = d->SorguAc(
            {QStringLiteral("SELECT i.RDB$INDEX_NAME AS AD, rc.RDB$CONSTRAINT_TYPE AS KISIT"),
             QStringLiteral("FROM RDB$INDICES i"),
             QStringLiteral("LEFT JOIN RDB$RELATION_CONSTRAINTS rc ON rc.RDB$INDEX_NAME = i.RDB$INDEX_NAME"),
             QStringLiteral("WHERE i.RDB$RELATION_NAME = ? AND i.RDB$INDEX_NAME NOT STARTING WITH 'RDB$'")},
            {sakli});
        ilkHata = true;
        for (int r = 0; r < indeksler->RecordCount(); ++r) {
            const QString ad = indeksler->Deger(r, QStringLiteral("AD")).toString().trimmed();
            const QString kisit = indeksler->Deger(r, QStringLiteral("KISIT")).toString().trimmed();
            if (kisit == QLatin1String("PRIMARY KEY") || kisit == QLatin1String("FOREIGN KEY")) continue;
            if (UsrNesnesiMi(ad) || tasarimIndeksleri.contains(ad)) continue;
            if (DDLCalistir(*d, tablo, IndeksSilSQL(ad))) continue;
            // The engine refuses DROP INDEX for an index that backs a constraint, so the same name
            // is tried as a constraint. If both attempts fail, both errors stay in the list.
            if (DDLCalistir(
                    *d, tablo,
                    {QStringLiteral("ALTER TABLE %1 DROP CONSTRAINT %2").arg(SQLAdi(tablo), SQLAdi(ad))})) {
                // The first attempt's failure is not one: the index was a constraint's.
                d->DDLHatalari.erase(d->DDLHatalari.end() - 1);
                continue;
            }
            tamam = false;
            if (ilkHata)
                MesajKutusu(QStringLiteral("HATA"), SilmeHatasiMetni(tablo, ad, QStringLiteral("indeksi")),
                            Kitaplik::mrDikkat1);
            ilkHata = false;
        }
    }
    return tamam;
}

// True when a foreign key of the design, in whichever table, refers to this table through exactly
// the columns of this index. The column list is compared as one text without regard to case, so
// the same columns in another order do not match. Callers do not treat such an index as a unique
// one to be completed.
bool TFirebirdTableCreator::ReferansAnahtari(const TFirebirdIndexDef& Indeks) const {
    QString ilkAlanlar = Indeks.Fields;
    // The columns are taken from the first index of that name in this table, and from the argument
    // itself only if no index has the name.
    for (const auto& j : fIndexDefs)
        if (j->Name == Indeks.Name) {
            ilkAlanlar = j->Fields;
            break;
        }
    if (!fOwner) return false;
    for (const auto& t : *fOwner)
        for (const auto& k : t->ForeignKeys())
            if (k->MasterTable.toLower() == TableName.toLower() &&
                k->MasterFields.toLower() == ilkAlanlar.toLower())
                return true;
    return false;
}

// Turns an existing plain index into a unique one and returns true only if the replacement was
// committed. Repeated keys, other connections outside an upgrade and a failed replacement each end
// in a warning and false, leaving the plain index in use. The table must have an owner, since
// fOwner is used without a test.
bool TFirebirdTableCreator::DuzIndeksiTamamla(const TFirebirdIndexDef& Indeks, bool Guncelleme) {
    TFirebirdDatabaseDesigner& d = *fOwner;
    if (AnahtarTekrarEdiyor(d, TableName, Indeks)) {
        BenzersizlikUyarisi(d, TekrarEdenDegerMetni(TableName, Indeks), Guncelleme);
        return false;
    }
    // Outside an upgrade nobody else may be using the table while its index is replaced.
    if (!Guncelleme &&
        d.SorguAc({QStringLiteral("SELECT 1 FROM MON$ATTACHMENTS WHERE MON$SYSTEM_FLAG = 0 AND "
                                  "MON$ATTACHMENT_ID <> CURRENT_CONNECTION ROWS 1")})
                ->RecordCount() > 0) {
        BenzersizlikUyarisi(
            d,
            BenzersizYapilamadiMetni(TableName, Indeks,
                                     QStringLiteral("veritabanına bağlı başka kullanıcılar var.")),
            false);
        return false;
    }
    QString neden;
    if (DuzIndeksiBenzersizYap(d, TableName, Indeks, neden)) return true;
    BenzersizlikUyarisi(d, BenzersizYapilamadiMetni(TableName, Indeks, neden), Guncelleme);
    return false;
}

// Creates the indexes missing by name and tries to make existing plain ones unique where the
// design asks for it. Tables have to exist already, so Guncelle calls it after its table pass. A
// unique index reduced to a plain one counts as success; a statement refused by the engine does
// not.
bool TFirebirdTableCreator::CreateIndeks() {
    TFirebirdDatabaseDesigner* d = fOwner;
    if (!d || !d->Veritabani()) return false;
    bool tamam = true;
    const QString sakli = SakliAd(TableName.trimmed());
    for (const auto& i : fIndexDefs) {
        const auto mevcut =
            d->SorguAc({QStringLiteral("SELECT RDB$INDEX_NAME, COALESCE(RDB$UNIQUE_FLAG, 0) AS BENZERSIZ"),
                        QStringLiteral("FROM RDB$INDICES"), QStringLiteral("WHERE RDB$RELATION_NAME = ?"),
                        QStringLiteral("AND RDB$INDEX_NAME = ?")},
                       {sakli, SakliAd(i->Name.trimmed())});
        const bool kisit = ReferansAnahtari(*i);
        // An index that backs a reference is not handled as unique here; that fact goes to
        // IndeksSQL through kisit instead.
        const bool benzersiz = i->Options.contains(fixUnique) && !kisit;
        if (mevcut->RecordCount() > 0) {
            // An index made plain by an older design becomes unique when its rows allow it.
            if (benzersiz && mevcut->Deger(0, QStringLiteral("BENZERSIZ")).toInt() == 0)
                DuzIndeksiTamamla(*i, true);
            // An index found by name is not compared with the design's columns, so a changed
            // column list takes effect under a new index name.
            continue;
        }
        // Rows that repeat the key get the index without UNIQUE: the upgrade goes on.
        const bool tekrar = benzersiz && AnahtarTekrarEdiyor(*d, TableName, *i);
        // For repeated keys the plain form is created now, and BenzersizIndeksleriTamamla tries
        // for the unique one at a later opening of an up-to-date database.
        const QStringList sql = tekrar ? DuzIndeksSQL(TableName, *i) : IndeksSQL(TableName, *i, kisit);
        if (tekrar) BenzersizlikUyarisi(*d, TekrarEdenDegerMetni(TableName, *i), true);
        try {
            d->ExecSQL(sql, true);
        } catch (const fb::FbError& e) {
            tamam = false;
            const QString metin = SQLMetniBirlestir(sql);
            d->DDLHatalari.push_back({TableName + QLatin1Char('.') + i->Name, metin, e.message()});
            if (e.GdsCode() == 335544351)
                DuzMesaj(QStringLiteral("Index içindeki alan adları maksimum uzunluktan büyük :\r\n\r\n") +
                         metin);
            else
                DuzMesaj(QString::number(e.GdsCode()) + QStringLiteral("   ") + e.ServerText() +
                         QStringLiteral("\r\n\r\n") + metin);
        }
    }
    return tamam;
}

// Adds the foreign keys missing by name. The master table and its key must be there first, which
// the order of passes in Guncelle provides. A failure, such as rows without a master, is shown to
// the user and the remaining keys are still tried.
bool TFirebirdTableCreator::CreateForeignKeys() {
    TFirebirdDatabaseDesigner* d = fOwner;
    if (!d || !d->Veritabani()) return false;
    bool tamam = true;
    const QString sakli = SakliAd(TableName.trimmed());
    for (const auto& k : fForeignKeys) {
        const bool var =
            d->SorguAc({QStringLiteral("SELECT 1 FROM RDB$RELATION_CONSTRAINTS"),
                        QStringLiteral("WHERE RDB$CONSTRAINT_TYPE = 'FOREIGN KEY' AND RDB$RELATION_NAME = ?"),
                        QStringLiteral("AND RDB$CONSTRAINT_NAME = ?")},
                       {sakli, SakliAd(k->Name.trimmed())})
                ->RecordCount() > 0;
        if (var) continue;
        QString hata;
        if (!DDLCalistir(*d, TableName + QLatin1Char('.') + k->Name, ForeignKeySQL(TableName, *k), &hata)) {
            tamam = false;
            MesajKutusu(QStringLiteral("HATA"), QStringLiteral("Foreignkey oluşturma hatası : \r") + hata,
                        Kitaplik::mrHata);
        }
    }
    return tamam;
}

// Creates missing triggers and rewrites those whose stored source is no longer found in the
// design's statement. Unchanged triggers are skipped, so a repeated upgrade does not touch them.
bool TFirebirdTableCreator::CreateTriggers() {
    TFirebirdDatabaseDesigner* d = fOwner;
    if (!d || !d->Veritabani()) return false;
    bool tamam = true;
    for (const auto& t : fTriggers) {
        QStringList sorgu{QStringLiteral("SELECT RDB$RELATION_NAME, RDB$TRIGGER_NAME, RDB$TRIGGER_SOURCE"),
                          QStringLiteral("FROM RDB$TRIGGERS"), QStringLiteral("WHERE"),
                          QStringLiteral("RDB$SYSTEM_FLAG=0"), QStringLiteral("AND RDB$TRIGGER_NAME = ?")};
        QList<Variant> parametreler{SakliAd(t->Name.trimmed())};
        // Without a table name the trigger is looked up by its own name only.
        if (!TableName.isEmpty()) {
            sorgu << QStringLiteral("AND RDB$RELATION_NAME = ?");
            parametreler << SakliAd(TableName.trimmed());
        }
        const auto s = d->SorguAc(sorgu, parametreler);
        const bool var = s->RecordCount() > 0;
        const QString sql = TriggerSQL(TableName, *t, var);
        if (var) {
            const QString kaynak = s->Deger(0, QStringLiteral("RDB$TRIGGER_SOURCE")).toString();
            // The catalog keeps the body without the leading statement, so the test is whether the
            // full statement contains that body, not whether the two are equal. An empty source
            // proves nothing and leads to the trigger being written again.
            if (!kaynak.isEmpty() && sql.contains(kaynak)) continue;
        }
        tamam = DDLCalistir(*d, TableName + QLatin1Char('.') + t->Name, {sql}) && tamam;
    }
    return tamam;
}

// Follows the same comparison as CreateTriggers. Guncelle may call it twice: on the second call
// the procedures that went through the first time are found unchanged and skipped, and only the
// failed ones run again.
bool TFirebirdDatabaseDesigner::CreateProcedures() {
    if (!Veritabani()) return false;
    bool tamam = true;
    for (const auto& p : fProsedurler) {
        const auto s = SorguAc({QStringLiteral("SELECT RDB$PROCEDURE_NAME, RDB$PROCEDURE_SOURCE"),
                                QStringLiteral("FROM RDB$PROCEDURES"), QStringLiteral("WHERE"),
                                QStringLiteral("RDB$PROCEDURE_NAME = ?")},
                               {SakliAd(p->Name.trimmed())});
        const bool var = s->RecordCount() > 0;
        const QString sql = ProsedurSQL(*p, var);
        if (var) {
            const QString kaynak = s->Deger(0, QStringLiteral("RDB$PROCEDURE_SOURCE")).toString();
            if (!kaynak.isEmpty() && sql.contains(kaynak)) continue;
        }
        tamam = DDLCalistir(*this, p->Name, {sql}) && tamam;
    }
    return tamam;
}

// Finishes what CreateIndeks had to leave plain, without waiting for a new version. CreateDataBase
// calls it when the database is up to date; each candidate then passes the checks of
// DuzIndeksiTamamla, with warnings going to the log.
void TFirebirdDatabaseDesigner::BenzersizIndeksleriTamamla() {
    // One look at the catalog: the design's unique indexes that the database holds plain.
    std::vector<std::pair<TFirebirdTableCreator*, const TFirebirdIndexDef*>> adaylar;
    // One question mark is added for each name, in the same order: three candidates give ?,?,? and
    // three parameters.
    QStringList yerler;
    QList<Variant> adlar;
    for (const auto& t : *this)
        for (const auto& i : t->IndexDefs())
            if (i->Options.contains(fixUnique) && !t->ReferansAnahtari(*i)) {
                adaylar.emplace_back(t.get(), i.get());
                yerler << QStringLiteral("?");
                adlar << SakliAd(i->Name.trimmed());
            }
    // An empty IN list is not valid SQL, so the query is skipped when the design has no unique
    // index to look for.
    if (adaylar.empty()) return;
    const auto s = SorguAc({QStringLiteral("SELECT RDB$RELATION_NAME AS TABLO, RDB$INDEX_NAME AS AD"),
                            QStringLiteral("FROM RDB$INDICES WHERE COALESCE(RDB$UNIQUE_FLAG, 0) = 0"),
                            QStringLiteral("AND RDB$INDEX_NAME IN (%1)").arg(yerler.join(u','))},
                           adlar);
    for (int r = 0; r < s->RecordCount(); ++r) {
        const QString tablo = s->Deger(r, QStringLiteral("TABLO")).toString().trimmed();
        const QString ad = s->Deger(r, QStringLiteral("AD")).toString().trimmed();
        // The query selects by index name only, so the table is compared here as well before a row
        // is matched to a design index.
        for (const auto& [t, i] : adaylar)
            if (SakliAd(t->TableName.trimmed()) == tablo && SakliAd(i->Name.trimmed()) == ad)
                t->DuzIndeksiTamamla(*i, false);
    }
}

// ---------------------------------------------------------------------------------------------
// The whole database

namespace {

// Makes an empty database over a connection of its own and closes it, so that the designer can
// connect with its own object afterwards. Blank login values and a blank character set are
// replaced by defaults, and a dialect below 1 becomes 1. Failure is told by an exception.
bool VeritabaniOlustur(const QString& DatabaseName, const QString& KullaniciAdi, const QString& Sifre,
                       const QString& KarakterSeti, int Dialect, int PageSize) {
    fb::Database db;
    db.DBName = DatabaseName;
    db.UserName = KullaniciAdi.trimmed().isEmpty() ? QStringLiteral("SYSDBA") : KullaniciAdi;
    db.Password = Sifre.trimmed().isEmpty() ? VeritabaniYoneticiSifresi : Sifre;
    db.DefaultCharSet = KarakterSeti.trimmed().isEmpty() ? QStringLiteral("WIN1254") : KarakterSeti;
    db.SQLDialect = Dialect < 1 ? 1 : Dialect;
    db.PageSize = PageSize;
    // The schema is built by hundreds of committed statements: without a flush to the disk at each
    // one, as a restore builds it; writing through is switched on when the build ends.
    db.ForcedWrites = 0;
    db.CreateDatabase();
    db.Close();
    return true;
}

// Opening with ForcedWrites set to 1 is what passes the setting on, so the connection is closed
// again without running a statement.
void ZorunluYazmayiAc(const QString& DatabaseName, const QString& KullaniciAdi, const QString& Sifre) {
    fb::Database db;
    db.DBName = DatabaseName;
    db.UserName = KullaniciAdi;
    db.Password = Sifre;
    db.ForcedWrites = 1;
    db.Open();
    db.Close();
}

} // namespace

// Probes the connection, creates the database only if it is missing, compares versions, upgrades
// when needed and finally grants the application user's rights. The outcome is the return value
// together with the three lists, which are cleared for each run. Once the version check has been
// entered, Version_Eski and Version_Yeni tell which version was found and which one holds now.
bool TFirebirdDatabaseDesigner::CreateDataBase(const QString& DatabaseName, bool AgUzerindenGuncellemeyeZorla,
                                               int version, bool CharBooleanTipiArg,
                                               bool YeniVersiyonuKaydetme, bool SilinenTablolarKaldirilsin,
                                               const QString& VeritabaniKullaniciAdi,
                                               const QString& VeritabaniSifresi) {
    VeritabaniBaglantiHatalari.Clear();
    DDLHatalari.clear();
    Uyarilar.Clear();
    const QString karakterSeti = fOwner ? fOwner->KarakterSeti : QStringLiteral("WIN1254");
    bool sonuc = true;
    // The design's own boolean type decides; the argument counts only when the designer has no
    // owner.
    CharBooleanTipi = fOwner ? fOwner->BooleanTipi == btString : CharBooleanTipiArg;
    const QString kullanici =
        VeritabaniKullaniciAdi.trimmed().isEmpty() ? QStringLiteral("SYSDBA") : VeritabaniKullaniciAdi;
    const QString sifre =
        VeritabaniSifresi.trimmed().isEmpty() ? VeritabaniYoneticiSifresi : VeritabaniSifresi;

    if (!Veritabani()) {
        VeritabaniBaglantiHatalari.Add(QStringLiteral("Veritabanı bağlantısı kurulamadı."));
        return false;
    }

    Ilerleme(TGuncellemeAsamasi::Baglanti, 1, 1, DatabaseName);
    // The probe's connection is kept for the version check.
    bool bagli = false;
    // Only a file that is not there is created: one that is there but does not open (empty, not a
    // database, refused) is told with the engine's reason and left as it is.
    bool dosyaYok = false;
    QString acilmadi;
    try {
        // Not silent, because the handlers below need the exception to tell a missing file from
        // one that refuses to open.
        bagli = Baglan(DatabaseName, 3, kullanici, sifre, false);
    } catch (const fb::FbError& e) {
        acilmadi = fb::ConnectionRefusalReason(e);
        acilmadi = acilmadi.isEmpty() ? e.ServerText() : acilmadi + u'\n' + e.ServerText();
        // A local path can be checked on the disk. For a remote one the engine's answer is the
        // only evidence, and both error codes must be present before the file counts as missing.
        dosyaYok = fb::Database::IsLocalPath(DatabaseName)
                       ? !QFileInfo::exists(DatabaseName)
                       : e.HasCode(fb::gds::IoError) && e.HasCode(fb::gds::IoOpenError);
    } catch (const std::exception& e) {
        acilmadi = QString::fromUtf8(e.what());
        dosyaYok = fb::Database::IsLocalPath(DatabaseName) && !QFileInfo::exists(DatabaseName);
    }
    if (!bagli && !dosyaYok) {
        VeritabaniBaglantiHatalari.Add(QStringLiteral("Veritabanı açılamadı: %1").arg(DatabaseName));
        DDLHatalari.push_back({DatabaseName, QString(), acilmadi});
        return false;
    }
    bool yeniDosya = false;
    // A database made here writes through to the disk from the end of its build, whatever way the
    // build ends.
    TScopeGuard zorunluYazma([&] {
        // Runs on each way out from here on, and reads yeniDosya at that moment, so a database
        // that already existed is left untouched.
        if (!yeniDosya) return;
        try {
            // A failure is only logged: the guard may run while another exception is under way,
            // and a second one leaving it would end the program.
            ZorunluYazmayiAc(DatabaseName, kullanici, sifre);
        } catch (const std::exception& e) {
            qWarning().noquote() << QStringLiteral("Veritabanında zorunlu yazma açılamadı:") << HataMetni(e);
        }
    });
    if (!bagli) {
        bool olustu = false;
        QString neden;
        try {
            olustu = VeritabaniOlustur(DatabaseName, kullanici, sifre, karakterSeti, 3, 4096);
        } catch (const std::exception& e) {
            neden = HataMetni(e);
        }
        if (!olustu) {
            VeritabaniBaglantiHatalari.Add(neden.isEmpty() ? QStringLiteral("Veritabanı oluşturulamadı.")
                                                           : QStringLiteral("Veritabanı oluşturulamadı!"));
            if (!neden.isEmpty()) DDLHatalari.push_back({DatabaseName, QString(), neden});
            return false;
        }
        // Set only after the creation succeeded, so the guard does not try to open a database that
        // was not made.
        yeniDosya = true;
    }
    // Without the force flag, or with version 0, the work ends here: no version check, no upgrade
    // and no rights are done.
    if (!(AgUzerindenGuncellemeyeZorla && version != 0)) {
        if (!(sonuc && BaglantiyiAcikBirak)) BaglantiyiKapat();
        return sonuc;
    }

    // Stands for "no version known" and is below every version from 0 up, so such a database goes
    // to the upgrade.
    int eski = -1;
    bool damgalandi = false;
    // The probe's connection is still open for an existing database; only a newly created one
    // connects here.
    if (!bagli) bagli = Baglan(DatabaseName, 3, kullanici, sifre, false);
    if (!bagli) {
        VeritabaniBaglantiHatalari.Add(QStringLiteral("Veritabanı bağlantısı kurulamadı."));
        sonuc = false;
    } else {
        int durum = 0;
        // Gives -1 and 0 when the table is missing, empty or unreadable, so a failed read leads to
        // the upgrade path instead of an error.
        auto versiyonOku = [&](int& Versiyon, int& Durum) {
            Versiyon = -1;
            Durum = 0;
            try {
                if (!TabloVarMi(QString::fromLatin1(DBVersionTablosu))) return;
                const auto s = SorguAc({QStringLiteral("SELECT * FROM DBVERSION")});
                if (s->RecordCount() == 0) return;
                const Variant v = s->Deger(0, QStringLiteral("VERSION"));
                Versiyon = v.isNullOrEmpty() ? -1 : v.toInt();
                // An older DBVERSION may lack the DURUM column, which is why the query selects all
                // columns and the name is tested before use.
                if (s->AlanVar(QStringLiteral("DURUM"))) {
                    const Variant dr = s->Deger(0, QStringLiteral("DURUM"));
                    Durum = dr.isNullOrEmpty() ? 0 : dr.toInt();
                }
            } catch (const std::exception&) {
                Versiyon = -1;
                Durum = 0;
            }
        };
        versiyonOku(eski, durum);
        const bool duzelt = GuncellemeDuzeltIstendi();
        // A set mark refuses the opening, whatever the version is, unless repair mode was asked
        // for.
        if (durum == 1 && !duzelt) {
            VeritabaniBaglantiHatalari.Add(
                QStringLiteral("Veritabanı şu anda güncellenmektedir. Lütfen daha sonra giriş yapınız."));
            sonuc = false;
        }
        if (sonuc && eski == version && durum != 1) {
            // Up to date: only what an earlier upgrade had to leave undone is looked at.
            try {
                // An exception from here is logged and does not change the result, because the
                // plain indexes remain in use.
                BenzersizIndeksleriTamamla();
            } catch (const std::exception& e) {
                qWarning().noquote() << HataMetni(e);
            }
        }
        if (sonuc && eski < version) {
            // Other clients connected from other computers keep the upgrade out.
            const auto baglantilar = SorguAc(
                {QStringLiteral("Select distinct MON$REMOTE_ADDRESS FROM MON$ATTACHMENTS WHERE MON$STATE=1 "
                                "AND MON$SYSTEM_FLAG=0")});
            // The rows are distinct addresses and include this connection's own. Three connections
            // from this computer give one row and the upgrade goes on; one more from another
            // computer gives two rows and stops it.
            if (baglantilar->RecordCount() > 1) {
                QStringList adresler;
                for (int i = 0; i < baglantilar->RecordCount(); ++i)
                    adresler << baglantilar->Deger(i, QStringLiteral("MON$REMOTE_ADDRESS")).toString();
                VeritabaniBaglantiHatalari.Add(
                    QStringLiteral("Güncelleme yapılması için aşağıda bilgisayar yada ip adresi bulunan "
                                   "kullanıcıların uygulamadan çıkmış olması gerekir.\r\n") +
                    adresler.join(QStringLiteral("\r\n")));
                sonuc = false;
            } else {
                // Passes eski and sonuc by reference: the first can rise if another client
                // finished the upgrade, the second turns false on an error.
                damgalandi =
                    Guncelle(version, duzelt, YeniVersiyonuKaydetme, SilinenTablolarKaldirilsin, eski, sonuc);
            }
        }
    }
    const QString uygulama = UygulamaGirisi.Kullanici.trimmed();
    // Rights are given only on a database reached through a server, and only if the application's
    // login differs from the one used here. This happens on each successful pass, not just after
    // an upgrade, so a newly configured user is served at the next opening.
    if (sonuc && bagli && !uygulama.isEmpty() && !fb::Database::IsLocalPath(DatabaseName) &&
        uygulama.compare(kullanici.trimmed(), Qt::CaseInsensitive) != 0) {
        try {
            UygulamaYetkileriniVer(*Veritabani(), uygulama, UygulamaGirisi.Parola);
        } catch (const std::exception& e) {
            VeritabaniBaglantiHatalari.Add(QStringLiteral("Uygulama kullanıcısının yetkileri verilemedi: ") +
                                           HataMetni(e));
            sonuc = false;
        }
    }
    // The connection stays open only for a caller that asked for it and only after success.
    if (!(sonuc && BaglantiyiAcikBirak)) BaglantiyiKapat();
    Version_Eski = eski;
    // With 5 in the database and 7 requested, a written upgrade reports 7 and a failed one reports
    // 5. If another client had already reached 7, eski is 7 by now and 7 is reported.
    Version_Yeni = (YeniVersiyonuKaydetme || (eski < version && !damgalandi)) ? eski : version;
    return sonuc;
}

// Runs the upgrade under the DURUM mark and returns true if the version was written or another
// client had already written it. Errors after the mark is taken are collected while the later
// passes still run, and a false Sonuc keeps the version from being written. Eski and Sonuc belong
// to the caller, which must pass Sonuc as true.
bool TFirebirdDatabaseDesigner::Guncelle(int version, bool Duzelt, bool YeniVersiyonuKaydetme,
                                         bool SilinenTablolarKaldirilsin, int& Eski, bool& Sonuc) {
    const QString dbversion = QString::fromLatin1(DBVersionTablosu);
    auto hata = [&](const QString& Metin) {
        VeritabaniBaglantiHatalari.Add(Metin);
        Sonuc = false;
    };

    // DBVERSION first: the mark needs its DURUM column.
    Ilerleme(TGuncellemeAsamasi::VersiyonKilidi, 1, 1, dbversion);
    TFirebirdTableCreator* dbv = DBVersionTablosuEkle(*this);
    if (!dbv->CreateTable(CharBooleanTipi)) {
        hata(QStringLiteral("%1 Tablosu Oluşturulamadı/Güncellenemedi.").arg(dbversion));
        return false;
    }

    // The mark is taken in one statement, so only one client can start the upgrade.
    bool kilit = false;
    try {
        fb::Database* db = Veritabani();
        fb::Transaction tr(db);
        tr.TRParams = fb::Transaction::WriteParams();
        tr.StartTransaction();
        fb::Statement q(db, &tr);
        // The WHERE clause makes the update a test as well: the first client changes a row and
        // gets 1, and a second one finds DURUM at 1 and gets 0. Repair mode drops the condition
        // and takes over a mark that is already set.
        q.SetSQL(Duzelt ? QStringLiteral("UPDATE DBVERSION SET DURUM=1")
                        : QStringLiteral("UPDATE DBVERSION SET DURUM=1 WHERE COALESCE(DURUM, 0) <> 1"));
        q.ExecQuery();
        kilit = q.RowsAffected() > 0;
        if (!kilit) {
            // No row changed can mean a mark held by someone else or a table without rows, and the
            // count tells the two apart.
            q.SetSQL(QStringLiteral("SELECT COUNT(*) FROM DBVERSION"));
            q.ExecQuery();
            const bool bos = q.Fields(0)->AsInteger() == 0;
            q.Close();
            if (bos) {
                // A fixed key: a second client's insert fails on it.
                q.SetSQL(QStringLiteral("INSERT INTO DBVERSION(ID, DURUM) VALUES (1, 1)"));
                q.ExecQuery();
                kilit = true;
            }
        }
        // Other clients see the mark only after this commit.
        tr.Commit();
    } catch (const std::exception& e) {
        DDLHatalari.push_back({dbversion, QStringLiteral("UPDATE DBVERSION SET DURUM=1"), HataMetni(e)});
        // kilit may already be true when the commit fails, so it is taken back here.
        kilit = false;
    }
    if (!kilit) {
        hata(QStringLiteral("Veritabanı şu anda güncellenmektedir. Lütfen daha sonra giriş yapınız."));
        return false;
    }
    // Serves both to clear the mark and to write the version together with it. A failure is
    // recorded and returned as false.
    auto isaretiKaldir = [&](const QString& Sql) {
        try {
            ExecSQL({Sql}, true);
            return true;
        } catch (const std::exception& e) {
            DDLHatalari.push_back({dbversion, Sql, HataMetni(e)});
            return false;
        }
    };
    // Another client may have finished the upgrade between the version read and the mark.
    {
        const auto s = SorguAc({QStringLiteral("SELECT VERSION FROM DBVERSION")});
        const Variant v = s->RecordCount() > 0 ? s->Deger(0, QStringLiteral("VERSION")) : Null();
        const int simdiki = v.isNullOrEmpty() ? -1 : v.toInt();
        if (simdiki >= version) {
            // Hands the version found back to the caller, so that CreateDataBase reports the
            // database as current.
            Eski = simdiki;
            isaretiKaldir(QStringLiteral("UPDATE DBVERSION SET DURUM=0"));
            return true;
        }
    }

    const int tabloSayisi = Count();
    // Tables, indexes and foreign keys are separate passes over the whole design, because a key
    // may refer to a table that comes later in the list. DBVERSION was completed before the mark
    // and is skipped in each pass.
    for (int i = 0; i < tabloSayisi; ++i) {
        TFirebirdTableCreator* t = Items(i);
        if (t->TableName == dbversion) continue;
        Ilerleme(TGuncellemeAsamasi::Tablolar, i + 1, tabloSayisi, t->TableName);
        if (!t->CreateTable(CharBooleanTipi))
            hata(QStringLiteral("%1 Tablosu Oluşturulamadı/Güncellenemedi.").arg(t->TableName));
    }
    for (int i = 0; i < tabloSayisi; ++i) {
        TFirebirdTableCreator* t = Items(i);
        if (t->TableName == dbversion) continue;
        Ilerleme(TGuncellemeAsamasi::Indeksler, i + 1, tabloSayisi, t->TableName);
        if (!t->CreateIndeks())
            hata(QStringLiteral("%1 Tablosunda İndeks Oluşturulamadı/Güncellenemedi.").arg(t->TableName));
    }
    for (int i = 0; i < tabloSayisi; ++i) {
        TFirebirdTableCreator* t = Items(i);
        if (t->TableName == dbversion) continue;
        Ilerleme(TGuncellemeAsamasi::Iliskiler, i + 1, tabloSayisi, t->TableName);
        if (!t->CreateForeignKeys())
            hata(QStringLiteral("%1 Tablosunda İlişkili Alan Oluşturulamadı/Güncellenemedi.")
                     .arg(t->TableName));
    }
    Ilerleme(TGuncellemeAsamasi::Prosedurler, 1, 1, QString());
    // A procedure that reads a view not made yet is tried again after the views.
    const std::size_t prosedurOncesi = DDLHatalari.size();
    const bool prosedurlerTamam = CreateProcedures();
    // Marks the end of the procedures' own errors. With 2 entries before and 3 failed procedures,
    // positions 2 to 4 belong to them, even after the triggers add more behind.
    const std::size_t prosedurSonrasi = DDLHatalari.size();
    for (int i = 0; i < tabloSayisi; ++i) {
        TFirebirdTableCreator* t = Items(i);
        if (t->TableName == dbversion) continue;
        Ilerleme(TGuncellemeAsamasi::Tetikleyiciler, i + 1, tabloSayisi, t->TableName);
        if (!t->CreateTriggers())
            hata(
                QStringLiteral("%1 Tablosunda Tetikleyici Oluşturulamadı/Güncellenemedi.").arg(t->TableName));
    }

    if (SilinenTablolarKaldirilsin) {
        TStringList adlar;
        TabloIsimleri(adlar, false);
        for (int i = 0; i < adlar.Count(); ++i) {
            const QString ad = adlar[i];
            // A table is kept if it is the version table, the customer's own or part of the
            // design; the others left in the list are dropped.
            if (ad == dbversion || UsrNesnesiMi(ad) || IndexOf(ad) >= 0) continue;
            Ilerleme(TGuncellemeAsamasi::TabloSilme, i + 1, adlar.Count(), ad);
            if (!DDLCalistir(*this, ad, TabloSilSQL(ad)))
                hata(QStringLiteral("%1 Tablosu silinemedi.").arg(ad));
        }
    }

    // Views: a changed view is dropped (last first) and made again (first first); an unchanged one
    // is left, so that what depends on it keeps working.
    const int viewSayisi = fViewler.Count();
    // Starts as false, so a view without a name is passed over by both loops that follow.
    std::vector<bool> degisti(std::size_t(viewSayisi), false);
    for (int i = 0; i < viewSayisi; ++i) {
        const TVeriTasarimiView* v = fViewler.Items(i);
        const QString ad = v->ViewName.trimmed();
        if (ad.isEmpty()) continue;
        const auto s = SorguAc({QStringLiteral("SELECT RDB$VIEW_SOURCE FROM RDB$RELATIONS"),
                                QStringLiteral("WHERE RDB$RELATION_NAME = ? AND RDB$VIEW_BLR IS NOT NULL")},
                               {SakliAd(ad)});
        const QString kaynak =
            s->RecordCount() > 0 ? s->Deger(0, QStringLiteral("RDB$VIEW_SOURCE")).toString() : QString();
        // A view is rewritten when it is absent, has no stored source, or has a source that the
        // design's statement no longer contains.
        degisti[std::size_t(i)] =
            s->RecordCount() == 0 || kaynak.trimmed().isEmpty() || !ViewSQL(*v).contains(kaynak.trimmed());
    }
    // Runs from the last view to the first because a later view may read an earlier one, which
    // could not be dropped while it is in use.
    for (int i = viewSayisi - 1; i >= 0; --i) {
        const TVeriTasarimiView* v = fViewler.Items(i);
        const QString ad = v->ViewName.trimmed();
        if (ad.isEmpty() || UsrNesnesiMi(ad) || !degisti[std::size_t(i)]) continue;
        const bool var = SorguAc({QStringLiteral("SELECT 1 FROM RDB$RELATIONS"),
                                  QStringLiteral("WHERE RDB$RELATION_NAME = ? AND RDB$VIEW_BLR IS NOT NULL")},
                                 {SakliAd(ad)})
                             ->RecordCount() > 0;
        // A failed drop shows again in the RECREATE below.
        if (var) {
            try {
                // Goes through ExecSQL directly, since DDLCalistir would add the failed drop to
                // DDLHatalari as an error of its own.
                ExecSQL({QStringLiteral("DROP VIEW ") + SQLAdi(ad)}, true);
            } catch (const std::exception&) {
            }
        }
    }
    for (int i = 0; i < viewSayisi; ++i) {
        const TVeriTasarimiView* v = fViewler.Items(i);
        const QString ad = v->ViewName.trimmed();
        if (ad.isEmpty() || !degisti[std::size_t(i)]) continue;
        Ilerleme(TGuncellemeAsamasi::Gorunumler, i + 1, viewSayisi, ad);
        if (!DDLCalistir(*this, ad, {ViewSQL(*v)}))
            hata(QStringLiteral("%1 Gorunumu Oluşturulamadı/Güncellenemedi.").arg(ad));
    }
    if (!prosedurlerTamam) {
        // The first attempt's errors are removed because the second one decides; later errors,
        // from triggers for example, keep their place in the list.
        DDLHatalari.erase(DDLHatalari.begin() + std::ptrdiff_t(prosedurOncesi),
                          DDLHatalari.begin() + std::ptrdiff_t(prosedurSonrasi));
        const std::size_t ikinciOncesi = DDLHatalari.size();
        // Only failures of this second attempt reach hata and so hold back the version.
        if (!CreateProcedures())
            for (std::size_t i = ikinciOncesi; i < DDLHatalari.size(); ++i)
                hata(QStringLiteral("%1 Prosedürü Oluşturulamadı/Güncellenemedi.").arg(DDLHatalari[i].Nesne));
    }

    // The version is written only when everything went through; otherwise the next open tries again.
    Ilerleme(TGuncellemeAsamasi::Versiyon, 1, 1, dbversion);
    const bool yaz = Sonuc && !YeniVersiyonuKaydetme;
    // Both forms set DURUM back to 0, so a failed upgrade does not keep other clients out and the
    // next opening can try again. Version and mark change in one statement, so a new version
    // cannot appear with the mark still set.
    const QString sql = yaz ? QStringLiteral("UPDATE DBVERSION SET VERSION=%1, DURUM=0").arg(version)
                            : QStringLiteral("UPDATE DBVERSION SET DURUM=0");
    if (!isaretiKaldir(sql)) {
        hata(QStringLiteral("%1 Tablosu Oluşturulamadı/Güncellenemedi.").arg(dbversion));
        return false;
    }
    // False with a cleared mark means that the schema work ran but the old version number stays,
    // either after an error or because the caller asked not to save it.
    return yaz;
}

} // namespace VeriTasarimi
