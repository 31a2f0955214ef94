#pragma once
// Enumerations of the database design and the names they carry in the XML design documents.
// The ordinals are stored values: never reorder or insert.
#include "platform/types/Set.h"

#include <QString>

namespace VeriTasarimi {

// Design type of a column.
enum TFirebirdFieldType : int {
    fbtUnknown = 0,
    fbtString = 1,
    fbtSmallint = 2,
    fbtInteger = 3,
    fbtWord = 4,
    fbtBoolean = 5,
    fbtFloat = 6,
    fbtCurrency = 7,
    fbtSmallCurrency = 8,
    fbtDecimal = 9,
    fbtBCD = 10,
    fbtDate = 11,
    fbtTime = 12,
    fbtDateTime = 13,
    fbtBytes = 14,
    fbtVarBytes = 15,
    fbtAutoInc = 16,
    fbtBlob = 17,
    fbtMemo = 18,
    fbtDouble = 19,
    fbtGraphic = 20,
    fbtFmtMemo = 21,
    fbtTypedBinary = 22,
    fbtFixedChar = 23,
    fbtWideString = 24,
    fbtLargeint = 25,
    fbtADT = 26,
    fbtArray = 27,
    fbtReference = 28,
    fbtDataSet = 29,
    fbtVariant = 30,
    fbtInterface = 31,
    fbtIDispatch = 32,
    fbtGuid = 33,
    fbtTimeStamp = 34,
    fbtFMTBcd = 35,
    fbtByte = 36,
};
inline constexpr int FirebirdFieldTypeSayisi = 37;

// How Boolean columns are stored: SMALLINT 0/1, or CHAR(1) "T"/"F".
enum TBooleanTipi : int { btInteger = 0, btString = 1 };

// The edit control a column asks for.
enum TVeriTasarimiEditorTipi : int {
    vetTanimsiz = 0,
    vetLabel = 1,
    vetTextEdit = 2,
    vetMemo = 3,
    vetRichEdit = 4,
    vetComboBoxStrParam = 5,
    vetComboBoxItem = 6,
    vetComboBoxValue = 7,
    vetMaskEdit = 8,
    vetButtonEdit = 9,
    vetCheckBox = 10,
    vetCurrency = 11,
    vetFloat = 12,
    vetSpinEdit = 13,
    vetRadioGroup = 14,
    vetTrackBar = 15,
    vetProgressBar = 16,
    vetImage = 17,
    vetDateEdit = 18,
    vetTimeEdit = 19,
    vetDateTime = 20,
    vetInteger = 21,
    vetHesapKodu = 22,
    vetComboBoxText = 23,
    vetFilterLookup = 24,
    vetImageComboBox = 25,
};
inline constexpr int VeriTasarimiEditorTipiSayisi = 26;

enum TFirebirdIndexOption : int { fixUnique = 0, fixDescending = 1 };
using TFirebirdIndexOptions = Set<TFirebirdIndexOption, 2>;

// Rule of a foreign key on update and on delete.
enum TFirebirdForeignKeyType : int { fktNoAction = 0, fktCascade = 1, fktSetNull = 2, fktSetDefault = 3 };
inline constexpr int FirebirdForeignKeyTypeSayisi = 4;

enum TFirebirdIndexSortType : int { isAsc = 0, isDesc = 1 };

// Names in the XML design documents.
QString AlanTipiXMLAdi(TFirebirdFieldType Tip);
// Compared after lower-casing; an unknown name gives fbtUnknown.
TFirebirdFieldType XMLAdindanAlanTipi(const QString& Ad);

// vetTanimsiz has no name (empty text).
QString EditorTipiXMLAdi(TVeriTasarimiEditorTipi Tip);
// Compared after lower-casing; an unknown or empty name gives vetTanimsiz.
TVeriTasarimiEditorTipi XMLAdindanEditorTipi(const QString& Ad);

QString ForeignKeyKuraliEtiketi(TFirebirdForeignKeyType Kural);
// Compared after trimming, exactly; anything else gives fktNoAction.
TFirebirdForeignKeyType EtiketindenForeignKeyKurali(const QString& Etiket);

// "Artan" / "Azalan".
QString IndexSiralamaEtiketi(TFirebirdIndexSortType Siralama);
// "azalan" (trimmed, any letter case) gives isDesc, anything else isAsc.
TFirebirdIndexSortType EtiketindenIndexSiralama(const QString& Etiket);

} // namespace VeriTasarimi
