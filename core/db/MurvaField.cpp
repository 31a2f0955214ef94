/*
 * Reads and writes one named column through whatever stands behind it at that moment. An access
 * asks for the open table's column first, then for the insert's parameter, and falls back to
 * memory, so the same object changes its target when a table opens or closes. The table and the
 * insert are held as bare pointers and not owned, so Coz must run before they go. The blob methods
 * of the class reach table columns only, through the free Blob functions, while the Resmi
 * functions convert between stored bytes and a picture with its format.
 */
#include "core/db/MurvaField.h"

#include "core/db/SorguCalistir.h"
#include "core/db/ZIZTablo.h"
#include "core/lib/Donusumler.h"
#include "platform/data/DataSet.h"

#include <QFile>
#include <QFileInfo>
#include <cmath>

namespace MurvaDB {

using namespace VeriTasarimi;

QString MurvaAlanAdiBuyut(const QString& Ad) {
    QString s = Ad;
    // Small and capital ASCII letters lie 32 apart. QString::toUpper would also change letters
    // such as the dotless i, and two different column names could then become one.
    for (QChar& c : s)
        if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - 32);
    return s;
}

ZIZMurvaField::ZIZMurvaField(ZIZTablo* ATablo, const QString& AAlanAdi)
    : fDBTablo(ATablo), fAlanAdi(MurvaAlanAdiBuyut(AAlanAdi)), fDBMurvaFieldType(dtftDBTablo) {}

// AInsert is only kept for DBInsert() to hand out; parameters and the Boolean kind are reached
// through Kaynak.
ZIZMurvaField::ZIZMurvaField(ZIZInsert* AInsert, IMurvaFieldParametreKaynagi* Kaynak, const QString& AAlanAdi)
    : fDBInsert(AInsert), fInsertKaynagi(Kaynak), fAlanAdi(MurvaAlanAdiBuyut(AAlanAdi)),
      fDBMurvaFieldType(dtftDBInsert) {}

// The kind is left as it was, so later setters still write to memory; a default-constructed field,
// which has no kind, ignores them. The present column value is not fetched here: call HafizayaAl
// before this if it must survive.
void ZIZMurvaField::Coz() {
    fDBTablo = nullptr;
    fDBInsert = nullptr;
    fInsertKaynagi = nullptr;
}

TField* ZIZMurvaField::TabloAlani() const {
    if (fDBMurvaFieldType != dtftDBTablo || !fDBTablo || !fDBTablo->Active()) return nullptr;
    return fDBTablo->FieldByName(fAlanAdi); // an unknown column raises, naming it
}

ZIZTabloParametresi* ZIZMurvaField::InsertParametresi() const {
    if (fDBMurvaFieldType != dtftDBInsert || !fInsertKaynagi || !fInsertKaynagi->MurvaFieldStatementVar())
        return nullptr;
    return fInsertKaynagi->MurvaFieldParametresi(fAlanAdi);
}

TBooleanTipi ZIZMurvaField::BooleanTipi() const {
    // The table need not be open for this, so a value kept in memory while it is closed already
    // has the form the table's Boolean kind asks for.
    if (fDBMurvaFieldType == dtftDBTablo && fDBTablo) return fDBTablo->BooleanTipi();
    if (fDBMurvaFieldType == dtftDBInsert && fInsertKaynagi) return fInsertKaynagi->MurvaFieldBooleanTipi();
    return btInteger;
}

// One rule for every accessor: bound column, bound parameter, else memory; unbound setters do nothing.
#define MURVA_OKU(ERISIM, HAFIZA)                                                                            \
    if (TField* f = TabloAlani()) return f->ERISIM();                                                        \
    if (ZIZTabloParametresi* p = InsertParametresi()) return p->ERISIM();                                    \
    return HAFIZA;
// The setter's argument must be named v, since the macro uses that name. ERISIM is pasted onto
// Set, so AsInteger calls SetAsInteger on the column or the parameter, and the returns leave the
// setter itself. HAFIZA is evaluated only when neither target is there.
#define MURVA_YAZ(ERISIM, HAFIZA)                                                                            \
    if (fDBMurvaFieldType == dtftTanimsiz) return;                                                           \
    if (TField* f = TabloAlani()) {                                                                          \
        f->Set##ERISIM(v);                                                                                   \
        return;                                                                                              \
    }                                                                                                        \
    if (ZIZTabloParametresi* p = InsertParametresi()) {                                                      \
        p->Set##ERISIM(v);                                                                                   \
        return;                                                                                              \
    }                                                                                                        \
    fHafizaDegeri = HAFIZA;

int32_t ZIZMurvaField::AsInteger() const {
    MURVA_OKU(AsInteger, Donusumler::VarTamsayiMetinden(fHafizaDegeri))
}
void ZIZMurvaField::SetAsInteger(int32_t v){
    // In memory the value keeps the type of the setter that wrote it; the conversion happens in
    // the getter, so an integer written here can be read back with AsString.
    MURVA_YAZ(AsInteger, Variant(int(v)))} int64_t ZIZMurvaField::AsLargeInt() const {
    MURVA_OKU(AsLargeInt, Donusumler::VarInt64Def(fHafizaDegeri))
}
void ZIZMurvaField::SetAsLargeInt(int64_t v){
    MURVA_YAZ(AsLargeInt, Variant::fromInt64(v))} QString ZIZMurvaField::AsString() const {
    MURVA_OKU(AsString, Donusumler::VarMetin(fHafizaDegeri))
}
void ZIZMurvaField::SetAsString(const QString& v){
    MURVA_YAZ(AsString, Variant(v))} Currency ZIZMurvaField::AsCurrency() const {
    // The raw value counts ten-thousandths: 12.34 becomes 123400. Rounding is needed because the
    // product of a double may land just below the whole number, and a plain cast would then lose
    // one unit.
    MURVA_OKU(AsCurrency,
              Currency::fromRaw(int64_t(std::llround(Donusumler::VarDoubleDef(fHafizaDegeri) * 10000.0))))
}
void ZIZMurvaField::SetAsCurrency(Currency v){
    MURVA_YAZ(AsCurrency, Variant(v))} TDateTime ZIZMurvaField::AsDateTime() const {
    MURVA_OKU(AsDateTime, Donusumler::VarTarihDef(fHafizaDegeri))
}
void ZIZMurvaField::SetAsDateTime(TDateTime v) {
    MURVA_YAZ(AsDateTime, Variant(v))
}
double ZIZMurvaField::AsFloat() const {
    MURVA_OKU(AsFloat, Donusumler::VarDoubleDef(fHafizaDegeri))
}
void ZIZMurvaField::SetAsFloat(double v){MURVA_YAZ(AsFloat, Variant(v))}

QUuid ZIZMurvaField::AsGuid() const {
    if (TField* f = TabloAlani()) return f->AsGUID();
    if (ZIZTabloParametresi* p = InsertParametresi()) return p->AsGUID();
    // A GUID has its own place in memory. While nothing is bound, one written with SetAsGuid is
    // read back by AsGuid, whereas AsVariant and AsString look at fHafizaDegeri.
    return fGuidHafizaDegeri;
}
void ZIZMurvaField::SetAsGuid(const QUuid& v) {
    if (fDBMurvaFieldType == dtftTanimsiz) return;
    if (TField* f = TabloAlani()) {
        f->SetAsGUID(v);
        return;
    }
    if (ZIZTabloParametresi* p = InsertParametresi()) {
        p->SetAsGUID(v);
        return;
    }
    fGuidHafizaDegeri = v;
}

Variant ZIZMurvaField::AsVariant() const {
    MURVA_OKU(AsVariant, fHafizaDegeri)
}

void ZIZMurvaField::SetAsVariant(const Variant& v) {
    if (fDBMurvaFieldType == dtftTanimsiz) return;
    // GUIDs and Booleans are sorted out before any target is looked up, because their own setters
    // choose both the target and the stored form.
    if (v.isGuid()) {
        SetAsGuid(v.toGuid());
        return;
    }
    if (v.type() == varBoolean) {
        SetAsBoolean(v.toBool()); // stored by the design's Boolean kind
        return;
    }
    if (TField* f = TabloAlani()) {
        f->SetAsVariant(v);
        return;
    }
    if (ZIZTabloParametresi* p = InsertParametresi()) {
        p->SetAsVariant(v);
        return;
    }
    fHafizaDegeri = v;
}

bool ZIZMurvaField::AsBoolean() const {
    if (BooleanTipi() == btString) return AsString().toUpper().contains(u'T');
    if (TField* f = TabloAlani()) return f->AsInteger() != 0;
    if (ZIZTabloParametresi* p = InsertParametresi()) return p->AsInteger() != 0;
    // The setters turn a Boolean into "T"/"F" or 1/0, so a value of Boolean type can be in memory
    // only after HafizayaAl copied it from a column or parameter; the second test is for that
    // case.
    return Donusumler::VarDoluMu(fHafizaDegeri) ||
           (fHafizaDegeri.type() == varBoolean && fHafizaDegeri.toBool());
}
void ZIZMurvaField::SetAsBoolean(bool v) {
    if (BooleanTipi() == btString)
        SetAsString(v ? QStringLiteral("T") : QStringLiteral("F"));
    else
        SetAsInteger(v ? 1 : 0);
}

#undef MURVA_OKU
#undef MURVA_YAZ

// Works only while the field is bound: with a closed table or after Coz it returns false and
// leaves the memory value alone.
bool ZIZMurvaField::HafizayaAl() {
    if (TField* f = TabloAlani()) {
        fHafizaDegeri = f->AsVariant();
        return true;
    }
    // The name is checked first because MurvaFieldParametresi raises for an unknown one; a missing
    // parameter gives false here, while an unknown column of an open table raises.
    if (fDBMurvaFieldType == dtftDBInsert && fInsertKaynagi && fInsertKaynagi->MurvaFieldStatementVar() &&
        fInsertKaynagi->MurvaFieldParametreVar(fAlanAdi)) {
        fHafizaDegeri = fInsertKaynagi->MurvaFieldParametresi(fAlanAdi)->AsVariant();
        return true;
    }
    return false;
}

namespace {
// A blob transfer of the bound table column; false when there is none or the transfer failed.
template <class F> bool TabloBlobu(TField* Alan, F&& Aktar) {
    // Covers the transfer only. The callers evaluate TabloAlani() as an argument, before this try
    // is entered, so an unknown column name still raises out of the blob methods.
    try {
        return Alan && Aktar(Alan);
    } catch (...) {
        return false;
    }
}
} // namespace

bool ZIZMurvaField::SaveToStream(QIODevice& Stream) {
    return TabloBlobu(TabloAlani(), [&](TField* f) { return BlobAlaniAkisaKaydet(f, &Stream); });
}
bool ZIZMurvaField::SaveToFile(const QString& FileName) {
    return TabloBlobu(TabloAlani(), [&](TField* f) { return BlobAlaniDosyayaKaydet(f, FileName); });
}
bool ZIZMurvaField::LoadFromStream(QIODevice& Stream) {
    return TabloBlobu(TabloAlani(), [&](TField* f) { return BlobAlaniAkistanYukle(f, &Stream); });
}
bool ZIZMurvaField::LoadFromFile(const QString& FileName) {
    return TabloBlobu(TabloAlani(), [&](TField* f) { return BlobAlaniDosyadanYukle(f, FileName); });
}

// ---- pictures and blobs --------------------------------------------------------------------

QByteArray ResimBiciminiBul(const QByteArray& IlkBaytlar) {
    // Missing bytes stay 0, so a blob shorter than four bytes is never read past its end, and an
    // empty one matches none of the formats.
    uint8_t b[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4 && i < IlkBaytlar.size(); ++i)
        b[i] = uint8_t(IlkBaytlar[i]);
    if (b[0] == 'B' && b[1] == 'M') return "BMP";
    if (b[0] == 0xFF && b[1] == 0xD8) return "JPG";
    if (b[0] == 'G' && b[1] == 'I' && b[2] == 'F') return "GIF";
    // The third byte tells an icon (1) from a cursor file, which has 2 there.
    if (b[0] == 0 && b[1] == 0 && b[2] == 1) return "ICO";
    // The first byte of a PNG is not a letter and is left untested; the three letters after it
    // decide.
    if (b[1] == 'P' && b[2] == 'N' && b[3] == 'G') return "PNG";
    // A TIFF file begins with its byte order, written as two equal letters: II for little-endian,
    // MM for big-endian.
    if ((b[0] == 'I' && b[1] == 'I') || (b[0] == 'M' && b[1] == 'M')) return "TIF";
    return {};
}

namespace {
// The picture encoded in its own format (PNG when it has none or that fails).
QByteArray ResimBaytlari(const TMurvaResim& Resim) {
    QByteArray veri;
    QBuffer b(&veri);
    b.open(QIODevice::WriteOnly);
    const QByteArray bicim = Resim.Bicim.isEmpty() ? QByteArray("PNG") : Resim.Bicim;
    // Qt reads GIF but has no writer for it, so a picture loaded as GIF is stored as PNG, and the
    // next load recognises it by its new first bytes.
    if (!Resim.Goruntu.save(&b, bicim.constData())) Resim.Goruntu.save(&b, "PNG");
    return veri;
}
} // namespace

bool ResmiAlandanYukle(TField* Alan, TMurvaResim& Resim) {
    try {
        const QByteArray veri = Alan->AsBytes();
        const QByteArray bicim = ResimBiciminiBul(veri.left(4));
        if (bicim.isEmpty()) return false;
        QImage g;
        if (!g.loadFromData(veri, bicim.constData())) return false;
        // The caller's picture is changed only after the decoding has worked; when the result is
        // false it still holds what it had.
        Resim.Goruntu = g;
        Resim.Bicim = bicim;
        return true;
    } catch (...) {
        return false;
    }
}

bool ResmiAlanaKaydet(TField* Alan, const TMurvaResim& Resim) {
    // Clearing comes first, so the old picture is gone also when the new one is empty or cannot be
    // encoded.
    Alan->Clear();
    if (Resim.Bos()) return true;
    const QByteArray veri = ResimBaytlari(Resim);
    if (!veri.isEmpty()) Alan->SetAsBytes(veri);
    return true;
}

bool ResmiParametreyeKaydet(ZIZTabloParametresi* Parametre, const TMurvaResim& Resim) {
    if (!Parametre) return false;
    // An empty picture is a valid value that clears the parameter; false is returned only when
    // there is no parameter.
    if (Resim.Bos()) {
        Parametre->Clear();
        return true;
    }
    const QByteArray veri = ResimBaytlari(Resim);
    // The bytes go in as the value: a statement parameter has no blob stream of its own
    // (its ClearBlob and LoadFromStream refuse), and a result column takes bytes the same way.
    Parametre->SetAsVariant(Variant(veri));
    return true;
}

bool BlobAlaniAkisaKaydet(TField* Alan, QIODevice* Akis) {
    if (!Akis) return false;
    try {
        // Old contents must go first, or a shorter blob would leave their tail behind it: 40 bytes
        // written over a file of 100 would keep 60 old ones. Buffers and files can be emptied;
        // another device is only rewound, since QIODevice has no call to cut it short.
        if (auto* buf = qobject_cast<QBuffer*>(Akis)) {
            buf->buffer().clear();
            buf->seek(0);
        } else if (auto* dosya = qobject_cast<QFile*>(Akis)) {
            dosya->resize(0);
            dosya->seek(0);
        } else {
            Akis->seek(0);
        }
        Alan->SaveToStream(*Akis);
        return true;
    } catch (...) {
        return false;
    }
}

bool BlobAlaniDosyayaKaydet(TField* Alan, const QString& DosyaAdi) {
    const QString ad = DosyaAdi.trimmed();
    if (ad.isEmpty()) return false;
    // The old file is removed before the field is written, so a failed save leaves the caller
    // without it.
    if (QFileInfo::exists(ad) && !QFile::remove(ad)) return false;
    try {
        Alan->SaveToFile(ad);
        return true;
    } catch (...) {
        return false;
    }
}

bool BlobAlaniDosyadanYukle(TField* Alan, const QString& DosyaAdi) {
    const QString ad = DosyaAdi.trimmed();
    if (ad.isEmpty() || !QFileInfo::exists(ad)) return false;
    // Exceptions are not caught in the two load functions. A direct caller gets them, while the
    // methods of ZIZMurvaField turn them into false through TabloBlobu.
    Alan->LoadFromFile(ad);
    return true;
}

bool BlobAlaniAkistanYukle(TField* Alan, QIODevice* Akis) {
    if (!Akis) return false;
    // Rewinds first, so the whole stream is loaded wherever an earlier read or write left its
    // position.
    Akis->seek(0);
    Alan->LoadFromStream(*Akis);
    return true;
}

QString AlanAdiniAyikla(const QString& SelectOgesi, bool TabloOnekiniAt) {
    const QString oge = SelectOgesi.trimmed();
    // The alias is taken to be the text after the last blank, with or without AS: both "M.AD AS
    // ISIM" and "M.AD ISIM" give "ISIM".
    QString s = oge.mid(oge.lastIndexOf(u' ') + 1).trimmed();
    // Without a blank lastIndexOf gives -1 and the line above takes the whole item, so it is
    // emptied here to let the prefix rule decide: "M.AD" gives "AD" with the flag and stays "M.AD"
    // without it.
    if (!oge.contains(u' ')) s.clear();
    if (s.isEmpty() && TabloOnekiniAt && SelectOgesi.count(u'.') == 1)
        s = SelectOgesi.mid(SelectOgesi.indexOf(u'.') + 1).trimmed();
    // The fallback is the item as it was passed in, with any blanks around it.
    if (s.isEmpty()) s = SelectOgesi;
    return s;
}

} // namespace MurvaDB
