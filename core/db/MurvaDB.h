#pragma once
// Small text, date, Variant and design-lookup helpers of the data layer, and the identifier rule
// by which generated SQL writes table and column names.
#include "core/schema/VeriTasarimi.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"
#include "platform/types/Variant.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace MurvaDB {

// Cut at every separator character; pieces trimmed; with BoslariAtla empty pieces are dropped (an
// empty last piece always is). A text that gives no piece gives itself, trimmed, as its one entry.
QStringList MetniParcala(const QString& Metin, const QString& Ayiraclar, bool BoslariAtla);
// At ",", ";" and blank, without empty parts.
QStringList ParametreAdlariniAyir(const QString& Metin);
int NoktaSayisi(const QString& Metin);
// The part after the first "."; the text itself when there is none.
QString AlanKismi(const QString& Metin);
// The part after the first " AS " (case-sensitive); the text itself when there is none.
QString TakmaAdAl(const QString& Metin);
// One leading ":" removed.
QString IkiNoktaSil(const QString& Ad);
// Turkish upper case (Donusumler::BuyukHarfTR).
QString TurkceBuyukHarf(const QString& Metin);
// February has 29 days in every year that divides by 4; a month outside 1..12 has 30.
int AyinGunSayisi(int Ay, int Yil);
// "gg.aa.yyyy…": true for a text of 10 characters or more.
bool TarihMetniniParcala(const QString& Metin, int& Gun, int& Ay, int& Yil);
// A blank text gives 0; an invalid date is read again from its digits with the day cut to the
// month (an invalid month raises EConvertError).
TDateTime MetniTariheCevir(const QString& Metin);

// Variant converters (Null gives 0, day 0 or false).
Currency VarPara(const Variant& v);          // also a blank text
TDateTime VarTarihGuvenli(const Variant& v); // also the date editor's -700000
int32_t VarTamsayi(const Variant& v);
int64_t VarInt64(const Variant& v);
double VarSayi(const Variant& v);
bool VarMantiksalTF(const Variant& v);
QString VarTFMetni(const Variant& v); // "T" or "F"

// The standard warning box with the caption "Dikkkat".
void UyariKutusu(const QString& Metin);

// Identifier rule of generated SQL: with dialect 1 trimmed and upper-cased; otherwise in double
// quotes when the name needs them (not already quoted, and not a plain upper-case name that is
// no reserved word: fb::IsPlainName, fb::IsReservedWord).
bool TirnakGerekli(const QString& Ad);
QString IsimBicimle(const QString& Ad, int Dialect);
// The names of the text (split at ",", ";" and blank) by the identifier rule, joined with ", ".
QString TabloAdlariniBicimle(int Dialect, const QString& Metin);

// A criterion that only groups or joins the others: "(", ")", "AND" or "OR" (any letter case,
// blanks around allowed).
bool SozdeAlanMi(const QString& AlanAdi);

// A column of a design table found by its number.
struct TFirebirdFieldInfo {
    QString Name;
    VeriTasarimi::TFirebirdFieldType DataType = VeriTasarimi::fbtString;
    int Size = 0;
};
// The column whose description begins with its three-digit number, a blank and "-".
TFirebirdFieldInfo AlanNumarasiylaBul(const VeriTasarimi::TVeriTAsarimi* Tasarim, const QString& TabloAdi,
                                      int AlanNo);
// fbtString for a missing table or column.
VeriTasarimi::TFirebirdFieldType AlanVeriTipiBul(const VeriTasarimi::TVeriTAsarimi* Tasarim,
                                                 const QString& TabloAdi, const QString& AlanAdi);
VeriTasarimi::TFirebirdFieldDef* AlanTanimiBul(const VeriTasarimi::TVeriTAsarimi* Tasarim,
                                               const QString& TabloAdi, const QString& AlanAdi);

} // namespace MurvaDB
