#pragma once
// Creation and upgrade of a database from its design: what the designer's CreateDataBase and the
// tables' CreateTable, CreateIndeks, CreateForeignKeys and CreateTriggers need besides the design,
// and the hooks through which the start window and the main window follow and answer them.
#include "core/schema/VeriTasarimi.h"
#include "platform/types/Variant.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace fb {
class Database;
}

namespace VeriTasarimi {

// Rows of a schema query, every row read; CHAR values without their trailing blanks.
struct TSorguSonucu {
    QStringList Alanlar;
    std::vector<std::vector<Variant>> Satirlar;

    int RecordCount() const { return int(Satirlar.size()); }
    bool AlanVar(const QString& Alan) const;
    // Null for an unknown column or row.
    Variant Deger(int Satir, const QString& Alan) const;
};

// The steps of an upgrade, in the order they run.
enum class TGuncellemeAsamasi {
    Baglanti,
    VersiyonKilidi,
    Tablolar,
    Indeksler,
    Iliskiler,
    Prosedurler,
    Tetikleyiciler,
    TabloSilme,
    Gorunumler,
    Versiyon,
};

// Progress of an upgrade goes to SemaIlerlemesi() (SemaIlerlemeArayuzu.h).

// The upgrade's warnings go to the program's message box (Kitaplik::EkranArayuzu); with no screens
// installed they go to the Qt warning log.

// Every DDL statement before it runs (tests and the last-SQL display use it).
extern std::function<void(const QString& SQL)> SemaSQLKancasi;

// The database administrator's password from the installation's settings; the shell sets it at
// start-up. Used when a caller gives a blank password.
extern QString VeritabaniYoneticiSifresi;

// The login a workstation's normal work uses on a server when that is not the administrator's
// (set by the shell from the workstation settings; empty: the administrator works). After every
// creation or upgrade on a server by another login, the designer gives the application role every
// right it needs on the database's objects and that role to this user, and makes the user on the
// server when it is missing.
struct TUygulamaGirisi {
    QString Kullanici, Parola;
};
extern TUygulamaGirisi UygulamaGirisi;
// The SQL role of the program's connections.
inline constexpr char UygulamaRolu[] = "3";
// The management database's tables of users, firms, rights and the administrator's row: the
// role reads them (and a user's look in KULLANICILAR), only the administrator's login writes them.
extern const QStringList YonetimTablolari;
// What the designer does after a creation or upgrade, on a connection of the server's
// administrator: the user when missing, the role, its rights on every table, view, procedure,
// generator and exception (YonetimTablolari: reading), and the role to the user. Throws on failure.
void UygulamaYetkileriniVer(fb::Database& Db, const QString& Kullanici, const QString& Parola);

// "guncellemeduzelt" on the command line (any letter case), or set by the shell: a database left
// marked by an interrupted upgrade may be opened and upgraded again.
extern bool GuncellemeDuzeltZorla;
bool GuncellemeDuzeltIstendi();

// The table the data version is kept in; not part of the stored designs.
inline constexpr const char* DBVersionTablosu = "DBVERSION";
// Adds DBVERSION (ID, VERSION, DURUM) to the designer when it has none; returns it.
TFirebirdTableCreator* DBVersionTablosuEkle(TFirebirdDatabaseDesigner& Tasarim);

// The SQL text of a statement list as ExecSQL runs it.
QString SQLMetniBirlestir(const QStringList& Satirlar);

} // namespace VeriTasarimi
