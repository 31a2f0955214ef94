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

// Progress of an upgrade: the step, the object's place (1-based) among Toplam, and its name.
extern std::function<void(TGuncellemeAsamasi Asama, int Sira, int Toplam, const QString& Nesne)> SemaIlerleme;

// The upgrade's warnings go to the program's message box (Kitaplik::EkranArayuzu); with no screens
// installed they go to the Qt warning log.

// Every DDL statement before it runs (tests and the last-SQL display use it).
extern std::function<void(const QString& SQL)> SemaSQLKancasi;

// The database administrator's password from the installation's settings; the shell sets it at
// start-up. Used when a caller gives a blank password.
extern QString VeritabaniYoneticiSifresi;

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
