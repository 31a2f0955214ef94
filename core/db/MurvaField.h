#pragma once
// The typed face of one named column: a column of an open ZIZTablo, a parameter of a ZIZInsert,
// or, when neither is at hand, a value kept in memory. Editors of the screens bind to it so the
// same code reads and writes a table row or a row being inserted. Beside it, the picture and blob
// helpers that move contents between fields, parameters, streams and files.
#include "core/schema/VeriTasarimi.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"
#include "platform/types/Variant.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QString>
#include <QUuid>
#include <cstdint>

class QIODevice;
class TField;

namespace MurvaDB {

class ZIZTablo;
class ZIZInsert;
class ZIZTabloParametresi;

enum ZIZMurvaFieldType : int { dtftTanimsiz = 0, dtftDBTablo = 1, dtftDBInsert = 2 };

// What a field of kind dtftDBInsert needs from its insert. ZIZInsert implements it and passes
// itself twice to the constructor (as the insert and as this source).
class IMurvaFieldParametreKaynagi {
public:
    // True while the insert has a statement.
    virtual bool MurvaFieldStatementVar() const = 0;
    // The parameter of that name (FieldByName with GridSatirGuncellemesiIcin false); raises for a
    // name that is no parameter.
    virtual ZIZTabloParametresi* MurvaFieldParametresi(const QString& Ad) = 0;
    virtual bool MurvaFieldParametreVar(const QString& Ad) const = 0;
    virtual VeriTasarimi::TBooleanTipi MurvaFieldBooleanTipi() const = 0;

protected:
    ~IMurvaFieldParametreKaynagi() = default;
};

// a–z become A–Z; every other character (Turkish letters too) stays as it is.
QString MurvaAlanAdiBuyut(const QString& Ad);

class ZIZMurvaField {
public:
    ZIZMurvaField() = default;
    // Bound to a table (kind dtftDBTablo).
    ZIZMurvaField(ZIZTablo* ATablo, const QString& AAlanAdi);
    // Bound to an insert (kind dtftDBInsert).
    ZIZMurvaField(ZIZInsert* AInsert, IMurvaFieldParametreKaynagi* Kaynak, const QString& AAlanAdi);
    ZIZMurvaField(const ZIZMurvaField&) = delete;
    ZIZMurvaField& operator=(const ZIZMurvaField&) = delete;

    ZIZInsert* DBInsert() const { return fDBInsert; }
    ZIZTablo* DBTablo() const { return fDBTablo; }
    ZIZMurvaFieldType MurvaFieldType() const { return fDBMurvaFieldType; }
    const QString& AlanAdi() const { return fAlanAdi; }
    void SetAlanAdi(const QString& Value) { fAlanAdi = MurvaAlanAdiBuyut(Value); }
    // The owner unbinds its facades before it goes (they then keep only the memory value).
    void Coz();

    int32_t AsInteger() const;
    void SetAsInteger(int32_t v);
    // 64-bit both ways, also on a bound column or parameter (no truncation of large keys).
    int64_t AsLargeInt() const;
    void SetAsLargeInt(int64_t v);
    QString AsString() const;
    void SetAsString(const QString& v);
    Variant AsVariant() const;
    void SetAsVariant(const Variant& v);
    Currency AsCurrency() const;
    void SetAsCurrency(Currency v);
    bool AsBoolean() const;
    void SetAsBoolean(bool v);
    TDateTime AsDateTime() const;
    void SetAsDateTime(TDateTime v);
    double AsFloat() const;
    void SetAsFloat(double v);
    double AsDouble() const { return AsFloat(); }
    void SetAsDouble(double v) { SetAsFloat(v); }
    QUuid AsGuid() const;
    void SetAsGuid(const QUuid& v);

    // Copies the bound column's or parameter's current value into memory.
    bool HafizayaAl();
    // Blob transfer: only on a column of an open table; the result tells whether it worked.
    bool SaveToStream(QIODevice& Stream);
    bool SaveToFile(const QString& FileName);
    bool LoadFromStream(QIODevice& Stream);
    bool LoadFromFile(const QString& FileName);

    const Variant& HafizaDegeri() const { return fHafizaDegeri; }

private:
    TField* TabloAlani() const;                     // none unless bound to an open table
    ZIZTabloParametresi* InsertParametresi() const; // none unless the insert has a statement
    VeriTasarimi::TBooleanTipi BooleanTipi() const;

    ZIZInsert* fDBInsert = nullptr;
    IMurvaFieldParametreKaynagi* fInsertKaynagi = nullptr;
    ZIZTablo* fDBTablo = nullptr;
    QString fAlanAdi;
    ZIZMurvaFieldType fDBMurvaFieldType = dtftTanimsiz;
    Variant fHafizaDegeri = Variant::null();
    QUuid fGuidHafizaDegeri;
    QBuffer fBlobHafizaDegeri; // kept for its place; no operation fills it
};

// ---- pictures and blobs --------------------------------------------------------------------

// A picture with the format it came in ("BMP", "JPG", "GIF", "ICO", "PNG", "TIF"; empty: none).
struct TMurvaResim {
    QImage Goruntu;
    QByteArray Bicim;
    bool Bos() const { return Goruntu.isNull(); }
    void Temizle() {
        Goruntu = QImage();
        Bicim.clear();
    }
};

// The format the first four bytes of a blob show; empty when none is known.
QByteArray ResimBiciminiBul(const QByteArray& IlkBaytlar);
// Loads the field's blob as a picture in the format its first bytes show.
bool ResmiAlandanYukle(TField* Alan, TMurvaResim& Resim);
// Clears the field and stores the picture in its own format (PNG when it has none); always true.
bool ResmiAlanaKaydet(TField* Alan, const TMurvaResim& Resim);
// The same on a result column of a runner; on a statement parameter ClearBlob raises.
bool ResmiParametreyeKaydet(ZIZTabloParametresi* Parametre, const TMurvaResim& Resim);
bool BlobAlaniAkisaKaydet(TField* Alan, QIODevice* Akis);
bool BlobAlaniDosyayaKaydet(TField* Alan, const QString& DosyaAdi);
bool BlobAlaniDosyadanYukle(TField* Alan, const QString& DosyaAdi);
bool BlobAlaniAkistanYukle(TField* Alan, QIODevice* Akis);
// The field name a select item produces: its alias, else (with the flag) the column after the
// one ".", else the whole item.
QString AlanAdiniAyikla(const QString& SelectOgesi, bool TabloOnekiniAt);

} // namespace MurvaDB
