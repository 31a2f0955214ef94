/*
 * Keeps the users, the administrator's password, the firm-years and the rights in the management
 * database, and builds or upgrades the database file of each firm-year. Reads go through Oku and
 * writes through Yaz, each in a transaction of its own, so a function's changes to one database
 * stand or fall together. Passwords pass through ParolaParam on the way in and ParolaEslesir on
 * the way back, where NULL means that no password is set. Opening a firm-year checks the code and
 * year first, then builds, names and seeds the file, and writes its FIRMALAR row last, so that the
 * list names a year only after its file is complete. Failures a user can act on are thrown as
 * EYonetimHatasi with a Turkish text.
 */
#include "core/schema/YonetimIslemleri.h"

#include "core/schema/FirmaTohumlari.h"
#include "core/schema/VeriTasarimi.h"
#include "core/schema/VeritabaniOlusturucu.h"
#include "platform/crypto/PasswordHash.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <memory>

namespace YonetimIslemleri {

namespace {

// The work in one write transaction: committed at its end, rolled back on any error.
template <class F> auto Yaz(fb::Database& db, F&& is) {
    // The callback receives this transaction and must attach its statements to it; a statement on
    // another transaction would not be covered by the Commit or Rollback here.
    fb::Transaction tr(&db);
    tr.TRParams = fb::Transaction::WriteParams();
    tr.StartTransaction();
    try {
        // A callback without a result needs its own branch, because a void value cannot be held in
        // r until the commit is done. With a result, the commit still comes before the return, so
        // a caller gets a value such as a new ID only once it is stored.
        if constexpr (std::is_void_v<decltype(is(tr))>) {
            is(tr);
            tr.Commit();
        } else {
            auto r = is(tr);
            tr.Commit();
            return r;
        }
    } catch (...) {
        // A failure may come after the transaction has already ended, so Rollback runs only while
        // it is open. The bare throw passes on the original exception with its type, which callers
        // such as KullaniciDogrula test.
        if (tr.InTransaction()) tr.Rollback();
        throw;
    }
}

// Runs one query in a read transaction and hands each row to satir. bagla sets the parameters and
// may be empty ({}) for a query without any. satir sees the live statement, so it must copy out
// what it wants to keep before the next row is fetched.
template <class F>
void Oku(fb::Database& db, const QString& sql, const std::function<void(fb::Statement&)>& bagla, F&& satir) {
    fb::Transaction tr(&db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    fb::Statement st(&db, &tr);
    st.SetSQL(sql);
    // Parameters are looked up by name in the statement, so the SQL has to be set before they are
    // bound and both must precede ExecQuery.
    if (bagla) bagla(st);
    st.ExecQuery();
    // ExecQuery already stands on the first row, so Next comes after the callback. An empty result
    // calls satir not even once, which is why callers preset their result to "not found".
    while (!st.Eof()) {
        satir(st);
        st.Next();
    }
    st.Close();
    tr.Commit();
}

// NULL comes back as a null QString, which is also isEmpty(). Where NULL and empty text mean
// different things, as with passwords, the caller has to ask the field's IsNull() itself.
QString Metin(fb::Statement& st, const char* alan) {
    fb::Field* f = st.FieldByName(QString::fromLatin1(alan));
    return f->IsNull() ? QString() : f->AsString();
}

// bos is what NULL turns into. Callers pass -1 where 0 could be a real value: a NULL YETKI_ID
// reads as -1, and so does a NULL MODUL_KODU.
int Sayi(fb::Statement& st, const char* alan, int bos = 0) {
    fb::Field* f = st.FieldByName(QString::fromLatin1(alan));
    return f->IsNull() ? bos : f->AsInteger();
}

void Param(fb::Statement& st, const char* ad, const QString& v) {
    st.ParamByName(QString::fromLatin1(ad))->SetAsString(v);
}

void Param(fb::Statement& st, const char* ad, int v) {
    st.ParamByName(QString::fromLatin1(ad))->SetAsInteger(v);
}

// An empty password is stored as NULL and not as the hash of an empty text; ParolaEslesir relies
// on this to tell "no password set" from a stored one. Anything else is hashed here, so callers
// pass the password as typed.
void ParolaParam(fb::Statement& st, const char* ad, const QString& parola) {
    fb::Param* p = st.ParamByName(QString::fromLatin1(ad));
    if (parola.isEmpty())
        p->Clear();
    else
        p->SetAsString(crypto::hashPassword(parola));
}

} // namespace

// ---- users ----

QList<TKullanici> Kullanicilar(fb::Database& db) {
    QList<TKullanici> r;
    // PAROLA and RESIM are not read for the list; KullaniciDogrula and KullaniciResmi fetch them
    // for a single code.
    Oku(db, QStringLiteral("SELECT ID, KOD, ADI_SOYADI, ENTEGREOLSUNMU, TEMA FROM KULLANICILAR ORDER BY KOD"),
        {}, [&](fb::Statement& st) {
            // The values fill TKullanici by position, so their order must follow the order of its
            // fields; KullaniciDogrula fills it the same way.
            r.append({Sayi(st, "ID"), Metin(st, "KOD"), Metin(st, "ADI_SOYADI"), Metin(st, "ENTEGREOLSUNMU"),
                      Metin(st, "TEMA")});
        });
    return r;
}

bool KullaniciKoduVarMi(fb::Database& db, const QString& Kod) {
    bool var = false;
    // One row is enough to answer, so the callback ignores its contents and merely notes that it
    // was called.
    Oku(
        db, QStringLiteral("SELECT FIRST 1 ID FROM KULLANICILAR WHERE KOD = :pKodu"),
        [&](fb::Statement& st) { Param(st, "pKodu", Kod); }, [&](fb::Statement&) { var = true; });
    return var;
}

void KullaniciKaydet(fb::Database& db, bool Yeni, const QString& Kod, const QString& AdiSoyadi,
                     const QString& Parola, const QString& Entegre, const QByteArray* Resim) {
    // Only a new user is checked for a blank code; for an existing one a code that matches no row
    // is caught below through RowsAffected.
    if (Yeni && Kod.trimmed().isEmpty())
        throw EYonetimHatasi(QStringLiteral("Kullanıcı Kodu Boş bırakılamaz"));
    Yaz(db, [&](fb::Transaction& tr) {
        fb::Statement st(&db, &tr);
        if (Yeni) {
            // For a new user an empty password is written as NULL, meaning no password. For an
            // existing user it means "leave as it is", so the next branch omits PAROLA from the
            // UPDATE altogether. Saving a changed name with an empty password field therefore
            // keeps the old password.
            st.SetSQL(QStringLiteral("INSERT INTO KULLANICILAR (KOD, ADI_SOYADI, PAROLA, ENTEGREOLSUNMU) "
                                     "VALUES (:KOD, :ADI, :PAROLA, :ENTEGRE)"));
            ParolaParam(st, "PAROLA", Parola);
        } else if (Parola.isEmpty()) {
            st.SetSQL(QStringLiteral("UPDATE KULLANICILAR SET ADI_SOYADI = :ADI, ENTEGREOLSUNMU = :ENTEGRE "
                                     "WHERE KOD = :KOD"));
        } else {
            st.SetSQL(QStringLiteral("UPDATE KULLANICILAR SET ADI_SOYADI = :ADI, ENTEGREOLSUNMU = :ENTEGRE, "
                                     "PAROLA = :PAROLA WHERE KOD = :KOD"));
            ParolaParam(st, "PAROLA", Parola);
        }
        // KOD, ADI and ENTEGRE occur in all three statements and are bound once here; PAROLA is
        // missing from one of them, so it is bound inside the branches that have it.
        Param(st, "KOD", Kod);
        Param(st, "ADI", AdiSoyadi);
        Param(st, "ENTEGRE", Entegre);
        st.ExecQuery();
        // An UPDATE that matches no row is no error to the server, so the count is checked here.
        // Throwing inside the callback makes Yaz roll back.
        if (!Yeni && st.RowsAffected() == 0)
            throw EYonetimHatasi(QStringLiteral("%1 kodlu kullanıcı bulunamadı.").arg(Kod));
        // A null Resim leaves the stored picture alone, while an empty array clears it to NULL.
        // This return leaves only the lambda, and Yaz still commits the user's row.
        if (!Resim) return;
        // The picture is written after the user's row and in the same transaction, so for a new
        // user the UPDATE finds the row just inserted, and a failing picture takes the row back
        // with it.
        fb::Statement resim(&db, &tr);
        resim.SetSQL(QStringLiteral("UPDATE KULLANICILAR SET RESIM = :RESIM WHERE KOD = :KOD"));
        if (Resim->isEmpty())
            resim.ParamByName(QStringLiteral("RESIM"))->Clear();
        else
            resim.ParamByName(QStringLiteral("RESIM"))->SetAsBytes(*Resim);
        Param(resim, "KOD", Kod);
        resim.ExecQuery();
    });
}

QByteArray KullaniciResmi(fb::Database& db, const QString& Kod) {
    QByteArray r;
    // The result is empty both for an unknown code and for a user without a picture. If a code
    // occurs more than once, the row with the lowest ID counts.
    Oku(
        db, QStringLiteral("SELECT FIRST 1 RESIM FROM KULLANICILAR WHERE KOD = :KOD ORDER BY ID"),
        [&](fb::Statement& st) { Param(st, "KOD", Kod); },
        [&](fb::Statement& st) {
            fb::Field* f = st.FieldByName(QStringLiteral("RESIM"));
            if (!f->IsNull()) r = f->AsBytes();
        });
    return r;
}

void KullaniciSil(fb::Database& db, const QString& Kod) {
    Yaz(db, [&](fb::Transaction& tr) {
        // The user's rights go first and the user after them, in one transaction, so a failure
        // cannot leave one removed without the other. An unknown code deletes nothing and raises
        // no error.
        for (const char* sql : {"DELETE FROM YETKILER WHERE KULLANICI_KODU = :KOD",
                                "DELETE FROM KULLANICILAR WHERE KOD = :KOD"}) {
            fb::Statement st(&db, &tr);
            st.SetSQL(QString::fromLatin1(sql));
            Param(st, "KOD", Kod);
            st.ExecQuery();
        }
    });
}

// Tells a hashed value from clear text by its prefix alone; whether the rest is well formed is
// left to crypto::verifyPassword.
bool KorumaliParolaMi(const QString& Saklanan) {
    return Saklanan.startsWith(QStringLiteral("pbkdf2-sha256$"));
}

bool ParolaEslesir(const QString& Girilen, const QString& Saklanan, bool SaklananBos) {
    // The order of the tests matters. An empty entry matches only a NULL password, whatever
    // Saklanan holds, and a NULL password matches only an empty entry. So "" against NULL passes,
    // "abc" against NULL fails, and "" against a stored hash fails before any hashing is done.
    if (Girilen.isEmpty()) return SaklananBos;
    if (SaklananBos) return false;
    if (KorumaliParolaMi(Saklanan)) return crypto::verifyPassword(Girilen, Saklanan);
    return crypto::equalsConstantTime(Girilen, Saklanan); // an earlier version's clear text
}

bool KullaniciDogrula(fb::Database& db, const QString& Kod, const QString& Parola, TKullanici* Bulunan) {
    // Bos keeps NULL apart from empty text, a difference Metin loses.
    struct Aday {
        TKullanici K;
        QString Parola;
        bool Bos;
    };
    // No user logs in without a code (a row of an empty code is no user).
    if (Kod.trimmed().isEmpty()) return false;
    QList<Aday> adaylar;
    // The rows are gathered first and checked afterwards, so the read transaction is already
    // closed when a password is rewritten below.
    Oku(
        db,
        QStringLiteral("SELECT ID, KOD, ADI_SOYADI, ENTEGREOLSUNMU, TEMA, PAROLA FROM KULLANICILAR "
                       "WHERE KOD = :KOD ORDER BY ID"),
        [&](fb::Statement& st) { Param(st, "KOD", Kod); },
        [&](fb::Statement& st) {
            const bool bos = st.FieldByName(QStringLiteral("PAROLA"))->IsNull();
            adaylar.append({{Sayi(st, "ID"), Metin(st, "KOD"), Metin(st, "ADI_SOYADI"),
                             Metin(st, "ENTEGREOLSUNMU"), Metin(st, "TEMA")},
                            Metin(st, "PAROLA"),
                            bos});
        });
    // A code may stand on more than one row. They are tried in ID order and the first whose
    // password matches is the user; the others are passed over.
    for (const Aday& a : adaylar) {
        if (!ParolaEslesir(Parola, a.Parola, a.Bos)) continue;
        if (!a.Bos && crypto::needsRehash(a.Parola)) {
            // Stored protected (or with today's strength) at once; only while the row still holds
            // what was checked. A workstation's login may not write the users: then the
            // administration panel's next save of the user does it.
            try {
                Yaz(db, [&](fb::Transaction& tr) {
                    fb::Statement st(&db, &tr);
                    // Comparing with the old value guards against a password changed since it was
                    // read: the UPDATE then matches no row, the newer password stays, and this
                    // login still succeeds.
                    st.SetSQL(QStringLiteral(
                        "UPDATE KULLANICILAR SET PAROLA = :YENI WHERE ID = :ID AND PAROLA = :ESKI"));
                    ParolaParam(st, "YENI", Parola);
                    Param(st, "ID", a.K.ID);
                    Param(st, "ESKI", a.Parola);
                    st.ExecQuery();
                });
            } catch (const fb::FbError& e) {
                // A missing write permission is the one error a login survives. Any other database
                // error goes to the caller, even though the password was right.
                if (!e.HasCode(fb::gds::NoPermission)) throw;
            }
        }
        // Bulunan is written only on success and may be null when the caller just wants the yes or
        // no.
        if (Bulunan) *Bulunan = a.K;
        return true;
    }
    return false;
}

// ---- administrator ----

bool YoneticiSatiriVar(fb::Database& db) {
    bool var = false;
    Oku(db, QStringLiteral("SELECT FIRST 1 ID FROM YONETICI"), {}, [&](fb::Statement&) { var = true; });
    return var;
}

bool YoneticiParolaDogrula(fb::Database& db, const QString& Parola) {
    // var separates "no row at all" from "a row with a NULL password". saklanan and bos are filled
    // from the same first row by ID that YoneticiParolasiDegistir updates; the two queries must
    // keep choosing the same row.
    bool var = false, bos = true;
    int id = 0;
    QString saklanan;
    Oku(db, QStringLiteral("SELECT FIRST 1 ID, YONETICI_SIFRE FROM YONETICI ORDER BY ID"), {},
        [&](fb::Statement& st) {
            var = true;
            id = Sayi(st, "ID");
            bos = st.FieldByName(QStringLiteral("YONETICI_SIFRE"))->IsNull();
            saklanan = Metin(st, "YONETICI_SIFRE");
        });
    // Without a row the rule is the same as for a NULL password: an empty entry passes and
    // anything else fails.
    if (!var) return Parola.isEmpty();
    if (!ParolaEslesir(Parola, saklanan, bos)) return false;
    // Happens after a correct password only, since the new hash is made from what was typed.
    // Unlike in KullaniciDogrula, every error of this write reaches the caller, a missing
    // permission included.
    if (!bos && crypto::needsRehash(saklanan)) {
        Yaz(db, [&](fb::Transaction& tr) {
            fb::Statement st(&db, &tr);
            st.SetSQL(QStringLiteral(
                "UPDATE YONETICI SET YONETICI_SIFRE = :YENI WHERE ID = :ID AND YONETICI_SIFRE = :ESKI"));
            ParolaParam(st, "YENI", Parola);
            Param(st, "ID", id);
            Param(st, "ESKI", saklanan);
            st.ExecQuery();
        });
    }
    return true;
}

void YoneticiParolasiDegistir(fb::Database& db, const QString& YeniParola) {
    Yaz(db, [&](fb::Transaction& tr) {
        fb::Statement st(&db, &tr);
        // Updates the first row by ID and, if there is none, falls through to the INSERT in the
        // same transaction. An empty new password is stored as NULL, so afterwards an empty entry
        // is accepted.
        st.SetSQL(QStringLiteral("UPDATE YONETICI SET YONETICI_SIFRE = :SIFRE "
                                 "WHERE ID = (SELECT FIRST 1 ID FROM YONETICI ORDER BY ID)"));
        ParolaParam(st, "SIFRE", YeniParola);
        st.ExecQuery();
        if (st.RowsAffected() > 0) return;
        fb::Statement ekle(&db, &tr);
        ekle.SetSQL(QStringLiteral("INSERT INTO YONETICI (YONETICI_SIFRE) VALUES (:SIFRE)"));
        ParolaParam(ekle, "SIFRE", YeniParola);
        ekle.ExecQuery();
    });
}

// ---- firm-years ----

bool FirmaKoduGecerli(const QString& Kod, QString* Hata) {
    // The code names a file below DATA/, backups and settings: letters of any alphabet, digits and
    // most marks are fine; what could lead the name out of its folder, hide it or break it is not.
    bool gecerli = !Kod.isEmpty() && !Kod.startsWith(u'.') && !Kod.contains(QStringLiteral(".."));
    // One bad character settles it, and the loop need not stop early because gecerli is never set
    // back to true. Other_Format covers invisible characters such as the zero-width joiner, which
    // would make two codes look alike.
    for (QChar c : Kod)
        if (c == u'/' || c == u'\\' || c == u':' || c.isSpace() || c.category() == QChar::Other_Control ||
            c.category() == QChar::Other_Format)
            gecerli = false;
    if (gecerli) {
        // Whatever the engine makes of the name, it stays a file of the data folder's DATA/.
        const QString dosya = QDir::cleanPath(FirmaYiliDosyasi(QStringLiteral("/veri"), 2024, Kod));
        // For "ABC" the cleaned path is /veri/DATA/2024ABC.FDB and its folder is /veri/DATA, so
        // the code passes. A code that moved the file to another folder would give a different
        // path here and be refused. The folder and year are mere samples.
        gecerli = QFileInfo(dosya).path() == QStringLiteral("/veri/DATA");
    }
    if (gecerli) return true;
    // Hata is optional and is left untouched when the code is valid.
    if (Hata)
        *Hata = Kod.isEmpty()
                    ? QStringLiteral("Firma kodu boş bırakılamaz.")
                    : QStringLiteral("Firma kodu boşluk, yol ayırıcı (/ \\ :), \"..\" veya kontrol "
                                     "karakteri içeremez ve nokta ile başlayamaz. \"%1\" kullanılamaz.")
                          .arg(Kod);
    return false;
}

QString FirmaYiliDosyasi(const QString& VeriKlasoru, int Yil, const QString& FirmaKodu) {
    // Trailing separators are cut so that the joined path has exactly one before DATA.
    // "sunucu:/veri/" with 2024 and "ABC" gives "sunucu:/veri/DATA/2024ABC.FDB". Year and code are
    // joined without a mark between them, and FirmaYiliAc's four-digit rule keeps the two apart.
    QString klasor = VeriKlasoru;
    while (klasor.endsWith(u'/') || klasor.endsWith(u'\\'))
        klasor.chop(1);
    return klasor + QStringLiteral("/DATA/") + QString::number(Yil) + FirmaKodu + QStringLiteral(".FDB");
}

QList<TFirmaYili> FirmaYillari(fb::Database& db) {
    QList<TFirmaYili> r;
    Oku(db, QStringLiteral("SELECT ID, YIL, FIRMA_KODU, UNVANI FROM FIRMALAR ORDER BY YIL DESC, FIRMA_KODU"),
        {}, [&](fb::Statement& st) {
            // The -1 stands for "no rights group": this list is read without regard to a user.
            // FirmaListesiniDoldur fills in the real group.
            r.append({Sayi(st, "ID"), Sayi(st, "YIL"), Metin(st, "FIRMA_KODU"), Metin(st, "UNVANI"), -1});
        });
    return r;
}

bool FirmaYiliVarMi(fb::Database& db, int Yil, const QString& FirmaKodu) {
    bool var = false;
    Oku(
        db, QStringLiteral("SELECT FIRST 1 ID FROM FIRMALAR WHERE YIL = :pYil AND FIRMA_KODU = :pFirmaKodu"),
        [&](fb::Statement& st) {
            Param(st, "pYil", Yil);
            Param(st, "pFirmaKodu", FirmaKodu);
        },
        [&](fb::Statement&) { var = true; });
    return var;
}

bool FirmaListesiniDoldur(fb::Database& db, const QString& KullaniciKodu, const QString& FirmaYiliMetni,
                          QList<TFirmaYili>& Liste, int* Odak) {
    Liste.clear();
    // Rights are held by firm code without a year, so the join gives a user every year of a
    // permitted firm. A firm with 2023 and 2024 yields two entries from a single YETKILER row, and
    // a second row for the same user and firm doubles them.
    Oku(
        db,
        QStringLiteral(
            "SELECT F.ID, F.YIL, Y.KULLANICI_KODU, Y.FIRMA_KODU, Y.YETKI_ID, F.UNVANI FROM FIRMALAR F "
            "JOIN YETKILER Y ON Y.FIRMA_KODU = F.FIRMA_KODU "
            "WHERE Y.KULLANICI_KODU = :KULLANICI AND Y.FIRMA_KODU <> ''"),
        [&](fb::Statement& st) { Param(st, "KULLANICI", KullaniciKodu); },
        [&](fb::Statement& st) {
            Liste.append({Sayi(st, "ID"), Sayi(st, "YIL"), Metin(st, "FIRMA_KODU"), Metin(st, "UNVANI"),
                          Sayi(st, "YETKI_ID", -1)});
        });
    // FirmaYiliMetni is year and code run together, for instance "2024ABC", as in the file name.
    // The loop ends at the first match because odak is then no longer negative.
    int odak = -1;
    if (!FirmaYiliMetni.isEmpty())
        for (int i = 0; i < Liste.size() && odak < 0; ++i)
            if (QString::number(Liste[i].Yil) + Liste[i].FirmaKodu == FirmaYiliMetni) odak = i;
    // Fixed before the fallback, so the result says whether the wanted firm-year was found, while
    // Odak may point to the first entry instead. An empty list gives false and -1.
    const bool bulundu = odak >= 0;
    if (!bulundu && !Liste.isEmpty()) odak = 0;
    if (Odak) *Odak = odak;
    return bulundu;
}

void FirmaYiliTasarimiYukle(VeriTasarimi::TVeriTAsarimi& Tasarim, const QString& TasarimDosyasi) {
    // The character set, collation and Boolean type are set after loading, so they hold whatever
    // the design file brought. WIN1254 is the Turkish code page and PXW_TURK a Turkish collation
    // for it.
    Tasarim.Tablolar().LoadFromFile(TasarimDosyasi);
    Tasarim.KarakterSeti = QStringLiteral("WIN1254");
    Tasarim.Siralama = QStringLiteral("PXW_TURK");
    Tasarim.BooleanTipi = VeriTasarimi::btString;
}

namespace {

QString TasarimHatalari(VeriTasarimi::TVeriTAsarimi& t) {
    // Connection errors come first, then DDL errors as "object: error". Only the first five lines
    // are kept, so that the message box stays readable.
    QStringList r = t.Tablolar().VeritabaniBaglantiHatalari.items();
    for (const auto& h : t.Tablolar().DDLHatalari)
        r << h.Nesne + QStringLiteral(": ") + h.Hata;
    return r.mid(0, 5).join(u'\n');
}

// A file on a server: true when it is there already. When it is not, the empty database is made
// first, so that a folder the server lacks is told exactly before anything else is written.
bool SunucudakiDosyaVarMi(VeriTasarimi::TVeriTAsarimi& Tasarim, const QString& Dosya,
                          const QString& Kullanici, const QString& Sifre) {
    fb::Database db;
    db.DBName = Dosya;
    // Blank credentials fall back to SYSDBA and the administrator's password from the settings.
    // FirmaYiliAc applies the same rule when it drops a file, so that both work under the same
    // login.
    db.UserName = Kullanici.trimmed().isEmpty() ? QStringLiteral("SYSDBA") : Kullanici;
    db.Password = Sifre.trimmed().isEmpty() ? VeriTasarimi::VeritabaniYoneticiSifresi : Sifre;
    try {
        db.Open();
        db.Close();
        return true;
    } catch (const fb::FbError& e) {
        // Only an I/O error is taken to mean that the file is not there. A refused login or
        // another failure says nothing about the file, so it is reported at once and no creation
        // is tried.
        if (!e.HasCode(fb::gds::IoError)) {
            const QString neden = fb::ConnectionRefusalReason(e);
            throw EYonetimHatasi(QStringLiteral("Veritabanına bağlanılamıyor !") +
                                 (neden.isEmpty() ? QString() : u' ' + neden) + u'\n' + e.ServerText());
        }
    }
    db.DefaultCharSet = Tasarim.KarakterSeti.isEmpty() ? QStringLiteral("WIN1254") : Tasarim.KarakterSeti;
    try {
        db.CreateDatabase();
        db.Close();
    } catch (const fb::FbError& e) {
        if (!e.HasCode(fb::gds::IoError))
            throw EYonetimHatasi(QStringLiteral("Veritabanı oluşturulamadı.\n") + e.ServerText());
        const fb::Location l = fb::ParseLocation(Dosya);
        // The later of the two separators ends the folder, so both path styles work. For
        // "/veri/DATA/2024ABC.FDB" the message names "/veri/DATA"; with no separator at all it
        // shows the whole path.
        const qsizetype ayrac = std::max(l.Path.lastIndexOf(u'/'), l.Path.lastIndexOf(u'\\'));
        throw EYonetimHatasi(
            QStringLiteral("Veritabanı sunucuda oluşturulamadı: %1 sunucusunda \"%2\" klasörü yok ya da "
                           "Firebird sunucusu bu klasöre yazamıyor. Sunucu bilgisayarında bu klasörü "
                           "oluşturup Firebird sunucusuna yazma izni veriniz, ardından firmayı yeniden "
                           "açınız.\n%3")
                .arg(l.Host, ayrac < 0 ? l.Path : l.Path.left(ayrac), e.ServerText()));
    }
    return false;
}

// Creates or upgrades the firm-year file from the design and connects to it. Olusturuldu: the
// file was made here (and is removed again when what follows fails).
std::unique_ptr<fb::Database> FirmaVeritabaniHazirla(VeriTasarimi::TVeriTAsarimi& Tasarim,
                                                     const QString& Dosya, int VeriVersiyonu,
                                                     const QString& Kullanici, const QString& Sifre,
                                                     bool* Olusturuldu = nullptr) {
    // The engine makes files, not folders: made here when they are on this machine.
    fb::MakeDatabaseFolder(Dosya);
    // Whether the file is new has to be settled before CreateDataBase, after which it exists in
    // any case. The answer is stored at once, so the caller's catch block knows it even when a
    // later step here throws.
    if (fb::Database::IsLocalPath(Dosya)) {
        if (Olusturuldu) *Olusturuldu = !QFileInfo::exists(Dosya);
    } else {
        // On a server a missing file is created empty by this call, and CreateDataBase then finds
        // it and builds the tables in it.
        const bool vardi = SunucudakiDosyaVarMi(Tasarim, Dosya, Kullanici, Sifre);
        if (Olusturuldu) *Olusturuldu = !vardi;
    }
    if (!Tasarim.Tablolar().CreateDataBase(Dosya, true, VeriVersiyonu, true, false, false, Kullanici, Sifre))
        throw EYonetimHatasi(QStringLiteral("Veritabanı oluşturulamadı.\n") + TasarimHatalari(Tasarim));
    Tasarim.Tablolar().BaglantiyiKapat(); // the design's connection was only the builder's
    auto db = std::make_unique<fb::Database>();
    db->DBName = Dosya;
    db->UserName = Kullanici;
    db->Password = Sifre;
    try {
        db->Open();
    } catch (const fb::FbError&) {
        throw EYonetimHatasi(QStringLiteral("Veritabanına bağlanılamıyor !"));
    }
    return db;
}

void FirmaSatiriYaz(fb::Database& db, const QString& Kod, const QString& Unvani) {
    Yaz(db, [&](fb::Transaction& tr) {
        fb::Statement st(&db, &tr);
        // The firm's file describes one firm, in the first row of FIRMA. It is updated when
        // present and inserted otherwise, so the same function serves a new file and a renamed
        // one.
        st.SetSQL(QStringLiteral("UPDATE FIRMA SET KODU = :KODU, UNVANI = :UNVANI "
                                 "WHERE ID = (SELECT FIRST 1 ID FROM FIRMA ORDER BY ID)"));
        Param(st, "KODU", Kod);
        Param(st, "UNVANI", Unvani);
        st.ExecQuery();
        if (st.RowsAffected() > 0) return;
        fb::Statement ekle(&db, &tr);
        ekle.SetSQL(QStringLiteral("INSERT INTO FIRMA (KODU, UNVANI) VALUES (:KODU, :UNVANI)"));
        Param(ekle, "KODU", Kod);
        Param(ekle, "UNVANI", Unvani);
        ekle.ExecQuery();
    });
}

} // namespace

void FirmaYiliAc(fb::Database& Yonetim, VeriTasarimi::TVeriTAsarimi& FirmaTasarimi,
                 const QString& VeriKlasoru, int Yil, const QString& FirmaKodu, const QString& Unvani,
                 int VeriVersiyonu, const QString& SunucuKullanici, const QString& SunucuSifresi,
                 const std::function<void(const QString&)>& Ilerleme) {
    QString hata;
    // All checks come before the first file is touched, so a refusal here leaves nothing to undo.
    if (!FirmaKoduGecerli(FirmaKodu, &hata)) throw EYonetimHatasi(hata);
    if (Yil < 1000 || Yil > 9999) throw EYonetimHatasi(QStringLiteral("Çalışma yılı dört haneli olmalıdır."));
    if (FirmaYiliVarMi(Yonetim, Yil, FirmaKodu))
        throw EYonetimHatasi(
            QStringLiteral("%1 Yılına ait %2 Kodlu firma daha önceden tanımlanmıştır. lütfen "
                           "gerekli düzeltmeyi yapınız..")
                .arg(Yil)
                .arg(FirmaKodu));
    const QString dosya = FirmaYiliDosyasi(VeriKlasoru, Yil, FirmaKodu);
    const bool yerel = fb::Database::IsLocalPath(dosya);
    // A file left by an earlier failed attempt of this year and code has no FIRMALAR row: it is
    // ours to build again. One this attempt made goes again when the attempt fails.
    bool olusturuldu = false;
    // Declared outside the try block so that the catch block can still close the connection before
    // the file is removed.
    std::unique_ptr<fb::Database> db;
    try {
        db = FirmaVeritabaniHazirla(FirmaTasarimi, dosya, VeriVersiyonu, SunucuKullanici, SunucuSifresi,
                                    &olusturuldu);
        FirmaSatiriYaz(*db, FirmaKodu, Unvani);
        try {
            // A seeding error is turned into a message that names the failed routine; being thrown
            // inside the outer try, it still leads to the clean-up below.
            FirmaTohumlari::YeniFirmaTohumla(*db, Ilerleme);
        } catch (const FirmaTohumlari::ETohumHatasi& e) {
            throw EYonetimHatasi(QStringLiteral("Firma bilgileri oluşturulamadı (%1): %2")
                                     .arg(e.Yordam(), QString::fromUtf8(e.what())));
        }
        // The new file is closed before its row is written. If the INSERT then fails, db is
        // already null and the catch block goes straight on to removing the file.
        db->Close();
        db.reset();
        Yaz(Yonetim, [&](fb::Transaction& tr) {
            fb::Statement st(&Yonetim, &tr);
            st.SetSQL(
                QStringLiteral("INSERT INTO FIRMALAR (YIL, FIRMA_KODU, UNVANI) VALUES (:YIL, :KOD, :UNVAN)"));
            Param(st, "YIL", Yil);
            Param(st, "KOD", FirmaKodu);
            Param(st, "UNVAN", Unvani);
            st.ExecQuery();
        });
    } catch (...) {
        // db is set only when the failure came between connecting and the reset above. An error on
        // closing is swallowed, because the first error is the one the caller must see.
        if (db) {
            try {
                db->Close();
            } catch (...) {
            }
            db.reset();
        }
        // If CreateDataBase failed, the design may still hold its own connection to the file. It
        // is closed before the file is deleted or dropped.
        FirmaTasarimi.Tablolar().BaglantiyiKapat();
        // Nothing half-made stays behind: a file of this machine is removed, one on a server is
        // dropped through the server.
        if (olusturuldu && yerel) QFile::remove(dosya);
        if (olusturuldu && !yerel) {
            // Dropping needs a fresh connection, because the earlier ones are closed by now. If it
            // fails too, the error is ignored and the original one is thrown on below.
            try {
                fb::Database d;
                d.DBName = dosya;
                d.UserName = SunucuKullanici.trimmed().isEmpty() ? QStringLiteral("SYSDBA") : SunucuKullanici;
                d.Password = SunucuSifresi.trimmed().isEmpty() ? VeriTasarimi::VeritabaniYoneticiSifresi
                                                               : SunucuSifresi;
                d.Open();
                d.DropDatabase();
            } catch (...) {
            }
        }
        throw;
    }
}

void FirmaYiliYenidenAdlandir(fb::Database& Yonetim, VeriTasarimi::TVeriTAsarimi& FirmaTasarimi,
                              const QString& VeriKlasoru, int FirmaID, const QString& Unvani,
                              int VeriVersiyonu, const QString& SunucuKullanici,
                              const QString& SunucuSifresi) {
    int yil = 0;
    QString kod;
    Oku(
        Yonetim, QStringLiteral("SELECT YIL, FIRMA_KODU FROM FIRMALAR WHERE ID = :ID"),
        [&](fb::Statement& st) { Param(st, "ID", FirmaID); },
        [&](fb::Statement& st) {
            yil = Sayi(st, "YIL");
            kod = Metin(st, "FIRMA_KODU");
        });
    // An unknown FirmaID calls the row callback not once, so the code stays empty. The stored code
    // is then checked like a typed one, because it goes into a file name again.
    if (kod.isEmpty()) throw EYonetimHatasi(QStringLiteral("Firma kaydı bulunamadı."));
    QString hata;
    if (!FirmaKoduGecerli(kod, &hata)) throw EYonetimHatasi(hata);
    // The year and code stay as they are, so the path is the one from the opening. This call also
    // upgrades the file to VeriVersiyonu, so a change of title can take as long as an upgrade.
    auto db = FirmaVeritabaniHazirla(FirmaTasarimi, FirmaYiliDosyasi(VeriKlasoru, yil, kod), VeriVersiyonu,
                                     SunucuKullanici, SunucuSifresi);
    FirmaSatiriYaz(*db, kod, Unvani);
    db->Close();
    // The title lives in two databases that share no transaction. The firm's own file is written
    // first; if this second write fails, running the rename again sets both to the same title.
    Yaz(Yonetim, [&](fb::Transaction& tr) {
        fb::Statement st(&Yonetim, &tr);
        st.SetSQL(QStringLiteral("UPDATE FIRMALAR SET UNVANI = :UNVAN WHERE ID = :ID"));
        Param(st, "UNVAN", Unvani);
        Param(st, "ID", FirmaID);
        st.ExecQuery();
    });
}

void FirmaYiliSil(fb::Database& Yonetim, int FirmaID) {
    // Removes the entry from the list alone. The .FDB file stays on disk, and the firm's YETKILER
    // rows stay too, since they carry no year and may serve its other years.
    Yaz(Yonetim, [&](fb::Transaction& tr) {
        fb::Statement st(&Yonetim, &tr);
        st.SetSQL(QStringLiteral("DELETE FROM FIRMALAR WHERE ID = :ID"));
        Param(st, "ID", FirmaID);
        st.ExecQuery();
    });
}

// ---- rights ----

QList<TYetkiGrubu> YetkiGruplari(fb::Database& db) {
    QList<TYetkiGrubu> r;
    Oku(db, QStringLiteral("SELECT ID, YETKI_ADI FROM YETKI ORDER BY YETKI_ADI, ID"), {},
        [&](fb::Statement& st) {
            r.append({Sayi(st, "ID"), Metin(st, "YETKI_ADI")});
        });
    return r;
}

QList<TYetkiDetayi> YetkiDetaylari(fb::Database& db, int YetkiID) {
    QList<TYetkiDetayi> r;
    Oku(
        db,
        QStringLiteral("SELECT MODUL_KODU, EKRAN_KODU, TAM_YETKI, ERISIM, KAYIT, DUZELT, SIL, YAZDIR, DEGER "
                       "FROM YETKI_DETAY WHERE YETKI_ID = :ID ORDER BY ID"),
        [&](fb::Statement& st) { Param(st, "ID", YetkiID); },
        [&](fb::Statement& st) {
            TYetkiDetayi d;
            // A NULL module reads as -1 and marks an item row, which carries a text in DEGER
            // instead of ticks. YetkiGrubuKaydet writes it back by the same sign. A NULL tick
            // counts as not set.
            d.ModulKodu = Sayi(st, "MODUL_KODU", -1);
            d.EkranKodu = Sayi(st, "EKRAN_KODU");
            d.TamYetki = Sayi(st, "TAM_YETKI") != 0;
            d.Erisim = Sayi(st, "ERISIM") != 0;
            d.Kayit = Sayi(st, "KAYIT") != 0;
            d.Duzelt = Sayi(st, "DUZELT") != 0;
            d.Sil = Sayi(st, "SIL") != 0;
            d.Yazdir = Sayi(st, "YAZDIR") != 0;
            d.Deger = Metin(st, "DEGER");
            r.append(d);
        });
    return r;
}

int YetkiGrubuKaydet(fb::Database& db, int YetkiID, const QString& Adi, const QList<TYetkiDetayi>& Detaylar) {
    // A YetkiID above zero renames that group; zero or less creates one, and the server's
    // RETURNING gives its ID. The result is the group's ID in both cases.
    return Yaz(db, [&](fb::Transaction& tr) {
        int id = YetkiID;
        fb::Statement st(&db, &tr);
        if (id > 0) {
            st.SetSQL(QStringLiteral("UPDATE YETKI SET YETKI_ADI = :ADI WHERE ID = :ID"));
            Param(st, "ID", id);
        } else {
            st.SetSQL(QStringLiteral("INSERT INTO YETKI (YETKI_ADI) VALUES (:ADI) RETURNING ID"));
        }
        if (Adi.isEmpty())
            st.ParamByName(QStringLiteral("ADI"))->Clear();
        else
            Param(st, "ADI", Adi);
        st.ExecQuery();
        // The new ID must be read before the detail rows are written, as they refer to it. For an
        // existing group, no affected row means that it is gone, and the throw undoes everything.
        if (id <= 0)
            id = st.FieldByName(QStringLiteral("ID"))->AsInteger();
        else if (st.RowsAffected() == 0)
            throw EYonetimHatasi(QStringLiteral("Yetki grubu bulunamadı."));
        // The details are replaced as a whole: all old rows go and those in Detaylar are written.
        // Callers therefore have to pass the complete list, since a row left out is lost.
        fb::Statement sil(&db, &tr);
        sil.SetSQL(QStringLiteral("DELETE FROM YETKI_DETAY WHERE YETKI_ID = :ID"));
        Param(sil, "ID", id);
        sil.ExecQuery();
        fb::Statement ekle(&db, &tr);
        ekle.SetSQL(
            QStringLiteral("INSERT INTO YETKI_DETAY (YETKI_ID, MODUL_KODU, EKRAN_KODU, TAM_YETKI, ERISIM, "
                           "KAYIT, DUZELT, SIL, YAZDIR, DEGER) VALUES (:ID, :MODUL, :EKRAN, :TAM, :ERISIM, "
                           ":KAYIT, :DUZELT, :SIL, :YAZDIR, :DEGER)"));
        for (const TYetkiDetayi& d : Detaylar) {
            // Example: module -1, screen 7, value "A" is stored with NULL module, six NULL ticks
            // and DEGER "A". Module 3 with Erisim alone gives ERISIM 1, the other five ticks 0 and
            // a NULL DEGER. Module 0 counts as a screen row.
            const bool oge = d.ModulKodu < 0;
            if (!oge && !d.Isaretli()) continue; // a screen row only with a ticked box
            // One statement serves all rows, so both branches below set every parameter, with
            // Clear where there is no value. A parameter skipped here would carry over the value
            // of the row before.
            Param(ekle, "ID", id);
            Param(ekle, "EKRAN", d.EkranKodu);
            const std::pair<const char*, bool> kutular[] = {{"TAM", d.TamYetki}, {"ERISIM", d.Erisim},
                                                            {"KAYIT", d.Kayit},  {"DUZELT", d.Duzelt},
                                                            {"SIL", d.Sil},      {"YAZDIR", d.Yazdir}};
            if (oge) {
                ekle.ParamByName(QStringLiteral("MODUL"))->Clear();
                for (const auto& k : kutular)
                    ekle.ParamByName(QString::fromLatin1(k.first))->Clear();
                // The text is cut to its first 60 characters without a message.
                Param(ekle, "DEGER", d.Deger.left(60));
            } else {
                Param(ekle, "MODUL", d.ModulKodu);
                for (const auto& k : kutular)
                    Param(ekle, k.first, k.second ? 1 : 0);
                ekle.ParamByName(QStringLiteral("DEGER"))->Clear();
            }
            ekle.ExecQuery();
        }
        return id;
    });
}

void YetkiGrubuSil(fb::Database& db, int YetkiID) {
    Yaz(db, [&](fb::Transaction& tr) {
        // The detail rows refer to the group by YETKI_ID, so they go before the group itself, both
        // in one transaction.
        for (const char* sql :
             {"DELETE FROM YETKI_DETAY WHERE YETKI_ID = :ID", "DELETE FROM YETKI WHERE ID = :ID"}) {
            fb::Statement st(&db, &tr);
            st.SetSQL(QString::fromLatin1(sql));
            Param(st, "ID", YetkiID);
            st.ExecQuery();
        }
    });
}

QList<TYetkiAtamasi> YetkiAtamalari(fb::Database& db) {
    QList<TYetkiAtamasi> r;
    Oku(db,
        QStringLiteral(
            "SELECT ID, KULLANICI_KODU, FIRMA_KODU, YETKI_ID FROM YETKILER ORDER BY KULLANICI_KODU, "
            "YETKI_ID, FIRMA_KODU"),
        {}, [&](fb::Statement& st) {
            // A NULL group is shown as -1, a value YetkiAtamasiKaydet refuses, so such a row can
            // be saved again only after a group is chosen.
            r.append({Sayi(st, "ID"), Metin(st, "KULLANICI_KODU"), Metin(st, "FIRMA_KODU"),
                      Sayi(st, "YETKI_ID", -1)});
        });
    return r;
}

int YetkiAtamasiKaydet(fb::Database& db, const TYetkiAtamasi& Atama) {
    // An assignment without its user, firm or group would give nobody anything: refused, not stored.
    if (Atama.KullaniciKodu.trimmed().isEmpty() || Atama.FirmaKodu.trimmed().isEmpty() || Atama.YetkiID < 0)
        throw EYonetimHatasi(QStringLiteral("Lütfen kullanıcı, firma ve yetki grubunu seçiniz."));
    return Yaz(db, [&](fb::Transaction& tr) {
        fb::Statement st(&db, &tr);
        // An ID above zero changes that row and anything else inserts a new one. Both statements
        // share the names KULLANICI, FIRMA and YETKI, so the binding below serves either.
        if (Atama.ID > 0) {
            st.SetSQL(QStringLiteral("UPDATE YETKILER SET KULLANICI_KODU = :KULLANICI, FIRMA_KODU = :FIRMA, "
                                     "YETKI_ID = :YETKI WHERE ID = :ID"));
            Param(st, "ID", Atama.ID);
        } else {
            st.SetSQL(QStringLiteral("INSERT INTO YETKILER (KULLANICI_KODU, FIRMA_KODU, YETKI_ID) "
                                     "VALUES (:KULLANICI, :FIRMA, :YETKI) RETURNING ID"));
        }
        Param(st, "KULLANICI", Atama.KullaniciKodu);
        Param(st, "FIRMA", Atama.FirmaKodu);
        Param(st, "YETKI", Atama.YetkiID);
        st.ExecQuery();
        if (Atama.ID > 0) {
            // The row may have been deleted since the list was read; without this check the save
            // would appear to succeed while storing nothing.
            if (st.RowsAffected() == 0) throw EYonetimHatasi(QStringLiteral("Yetki tanımı bulunamadı."));
            return Atama.ID;
        }
        return st.FieldByName(QStringLiteral("ID"))->AsInteger();
    });
}

void YetkiAtamasiSil(fb::Database& db, int ID) {
    Yaz(db, [&](fb::Transaction& tr) {
        fb::Statement st(&db, &tr);
        // Takes back a single assignment; the user, the firm and the group remain. An ID that no
        // longer exists is no error.
        st.SetSQL(QStringLiteral("DELETE FROM YETKILER WHERE ID = :ID"));
        Param(st, "ID", ID);
        st.ExecQuery();
    });
}

} // namespace YonetimIslemleri
