/*
 * Translates the design enumerations to and from the text kept in the XML design documents. Column
 * types and editors go through fixed name tables and foreign key rules through a label table, with
 * the enum ordinal as the index; index sorting is a plain two-way choice. An ordinal outside its
 * table gives empty text, and a text that matches no entry falls back to a default value instead
 * of raising an error.
 */
#include "core/schema/VeriTasarimiTipleri.h"

#include <array>

namespace VeriTasarimi {

namespace {

// Indexed by TFirebirdFieldType: entry 3, "Integer", belongs to fbtInteger. std::array leaves
// missing trailing entries null, so a new type needs its name here together with the larger count.
const std::array<const char*, FirebirdFieldTypeSayisi> AlanTipiAdlari = {
    "Unknown",       "String",   "SmallInt",  "Integer", "Word",      "Boolean",  "Float",       "Currency",
    "SmallCurrency", "Decimal",  "BCD",       "Date",    "Time",      "DateTime", "Bytes",       "VarBytes",
    "AutoInc",       "Blob",     "Memo",      "Double",  "Graphic",   "FmtMemo",  "TypedBinary", "FixedChar",
    "WideString",    "LargeInt", "ADT",       "Array",   "Reference", "DataSet",  "Variant",     "Interface",
    "IDispatch",     "Guid",     "TimeStamp", "FMTBcd",  "Byte",
};

// Slot 0 only keeps the ordinals aligned with vetTanimsiz; both conversion functions start at 1,
// so it is neither returned nor matched.
const std::array<const char*, VeriTasarimiEditorTipiSayisi> EditorAdlari = {
    "",
    "Label",
    "TextEdit",
    "Memo",
    "RichEdit",
    "ComboBox (IlkParametre)",
    "ComboBox (ItemIndex)",
    "ComboBox (ItemValue)",
    "MaskEdit",
    "ButtonEdit",
    "CheckBox",
    "CurrencyEdit",
    "FloatEdit",
    "SpinEdit",
    "RadioGroup",
    "TrackBar",
    "ProgressBar",
    "Image",
    "DateEdit",
    "TimeEdit",
    "DateTimeEdit",
    "IntegerEdit",
    "HesapKodu",
    "ComboBox (Text)",
    "FilterLookup",
    "ImageComboBox",
};

const std::array<QString, FirebirdForeignKeyTypeSayisi>& KuralEtiketleri() {
    // These labels are what the documents store, so rewording one makes rules already saved read
    // back as fktNoAction.
    static const std::array<QString, FirebirdForeignKeyTypeSayisi> etiketler = {
        QStringLiteral("İşlem Yapma"),
        QStringLiteral("Değişikliği Uygula"),
        QStringLiteral("Boş Değer Ata"),
        QStringLiteral("Default Değer Ata"),
    };
    return etiketler;
}

} // namespace

QString AlanTipiXMLAdi(TFirebirdFieldType Tip) {
    const int i = int(Tip);
    return i >= 0 && i < FirebirdFieldTypeSayisi ? QString::fromLatin1(AlanTipiAdlari[i]) : QString();
}

TFirebirdFieldType XMLAdindanAlanTipi(const QString& Ad) {
    const QString kucuk = Ad.toLower();
    for (int i = 0; i < FirebirdFieldTypeSayisi; ++i)
        if (QString::fromLatin1(AlanTipiAdlari[i]).toLower() == kucuk) return TFirebirdFieldType(i);
    return fbtUnknown;
}

QString EditorTipiXMLAdi(TVeriTasarimiEditorTipi Tip) {
    const int i = int(Tip);
    return i > 0 && i < VeriTasarimiEditorTipiSayisi ? QString::fromLatin1(EditorAdlari[i]) : QString();
}

TVeriTasarimiEditorTipi XMLAdindanEditorTipi(const QString& Ad) {
    if (Ad.isEmpty()) return vetTanimsiz;
    const QString kucuk = Ad.toLower();
    for (int i = 1; i < VeriTasarimiEditorTipiSayisi; ++i)
        if (QString::fromLatin1(EditorAdlari[i]).toLower() == kucuk) return TVeriTasarimiEditorTipi(i);
    return vetTanimsiz;
}

QString ForeignKeyKuraliEtiketi(TFirebirdForeignKeyType Kural) {
    const int i = int(Kural);
    return i >= 0 && i < FirebirdForeignKeyTypeSayisi ? KuralEtiketleri()[i] : QString();
}

TFirebirdForeignKeyType EtiketindenForeignKeyKurali(const QString& Etiket) {
    const QString kirpik = Etiket.trimmed();
    for (int i = 0; i < FirebirdForeignKeyTypeSayisi; ++i)
        if (KuralEtiketleri()[i] == kirpik) return TFirebirdForeignKeyType(i);
    return fktNoAction;
}

QString IndexSiralamaEtiketi(TFirebirdIndexSortType Siralama) {
    return Siralama == isDesc ? QStringLiteral("Azalan") : QStringLiteral("Artan");
}

TFirebirdIndexSortType EtiketindenIndexSiralama(const QString& Etiket) {
    return Etiket.trimmed().toLower() == QLatin1String("azalan") ? isDesc : isAsc;
}

} // namespace VeriTasarimi
