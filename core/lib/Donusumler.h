#pragma once
// Conversions of the shared library: null-safe Variant readers, lenient readers of typed
// numbers, number formats and the program's one rounding rule; amounts in words; Turkish case,
// title case, plain letters, sort key and splitting; dates.
// Every format is the program's own Turkish one (FormatSettings()), never the machine's locale.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"
#include "platform/types/Variant.h"

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>
#include <cstdint>

// The 80-bit floating-point kind the routines compute in.
using Extended = long double;

namespace Donusumler {

// Decimals of money and of the high-precision rounding. Fixed, not settings.
constexpr int ParaHassasiyeti = 2;
constexpr int YuksekHassasiyet = 8;

// The date editor's mark of a missing date; the date readers turn it into the empty date.
constexpr double BosTarihIsareti = -700000.0;

// ---- Variant readers -------------------------------------------------------------------------
// Null gives 0, the empty text, False or the empty date. The plain readers let the Variant's own
// conversion error (EVariantError) through for a value that cannot be converted; the "Def"
// readers and VarMetin never throw.
Extended VarSayi(const Variant& v);
double VarDouble(const Variant& v);
int VarTamsayi(const Variant& v);
int64_t VarInt64(const Variant& v);
Currency VarPara(const Variant& v);
TDateTime VarTarih(const Variant& v);
QString VarMetin(const Variant& v);
Extended VarSayiMetinden(const Variant& v); // its text through MetniSayiyaCevir
int VarTamsayiMetinden(const Variant& v);   // its text through MetniTamsayiyaCevir
// Texts: True when the first character is "e", "y" or "t" in either case ("Evet", "yes", "T").
bool VarMantiksal(const Variant& v);
// Empty text and the date editor's missing date give the empty date; other values as VarTarih
// (a text that is no date raises EVariantError).
TDateTime VarTarihGuvenli(const Variant& v);
// A value is "filled": a non-zero number or date, a non-empty text (blanks count).
bool VarDoluMu(const Variant& v);
Extended VarSayiDef(const Variant& v);
double VarDoubleDef(const Variant& v);
Currency VarParaDef(const Variant& v);
int VarTamsayiDef(const Variant& v); // "1,5" gives 0
int64_t VarInt64Def(const Variant& v);
bool VarMantiksalDef(const Variant& v);
// Dates, then any value the Variant converts, then free text through MetindenTarih.
TDateTime VarTarihDef(const Variant& v);

bool VarTarihMi(const Variant& v); // the date kind or the SQL time stamp
bool VarTipiTarihMi(uint16_t tip);
bool RakamMi(const QString& s);     // only 0-9 (the empty text too)
bool SayiMetniMi(const QString& s); // not blank; only 0-9, "+" and "-", no blanks

// ---- Lenient readers of typed numbers (never throw unless said) ----------------------------
// Thousands separators, blanks and words in the whole part are dropped: "1.234,56" is 1234.56,
// "12 TL" is 12; a fraction that is no number gives 0 ("12,5 TL").
Extended MetniSayiyaCevir(const QString& s);
// Digits only; "(5)" or "-5" is negative; any of , . / : ; \ makes it no integer and gives 0.
int MetniTamsayiyaCevir(const QString& s);
int MetniTamsayiyaCevir2(const QString& s);       // as MetniTamsayiyaCevir, but failure gives -1
int MetniTamsayiyaCevirAnsi(const QByteArray& s); // the same rules on 8-bit text
// Strict integer, else the digits and "-" of the text. The second try throws EConvertError
// for a rest such as "12-3".
int MetniTamsayiyaCevirGuvenli(const QString& s);
// An amount typed with the given decimal separator (QChar() means the program's own).
Currency MetniParayaCevir(const QString& s, QChar ayirac = QChar());

// ---- Number formats -------------------------------------------------------------------------
QString SayiMetni(Extended x);         // shortest general text
QString SayiMetniDortHane(Extended x); // "#.####"
// Formats with the pattern and shows "." as the separator ("0.5"); 0 gives the empty text.
QString SayiBicimle(const QString& bicim, Extended x);
QString SayiBicimle2(const QString& bicim, Extended x); // 0 gives "0"
QString TutarBicimle(Extended x);                       // "1 234 567,89"; 0 gives the empty text
QString SayiyiGrupla(int n);                            // "-1 234 567"

// ---- Rounding -------------------------------------------------------------------------------
// The program's one rounding rule, digits -1..10. Exact halves of positive values round up,
// of negative values toward zero (an amount of 10^-(digits+4) is added before rounding half to
// even); -1 rounds to a whole number, halves to even; 0 leaves x as it is.
Extended OndalikYuvarla(int8_t hane, Extended x);
// The same rule on the exact decimal value of money: halves go toward plus infinity.
Currency OndalikYuvarla(int8_t hane, Currency x);
double TutarYuvarla(double x);  // 2 decimals
double HassasYuvarla(double x); // 8 decimals
Currency TutarYuvarlaCurrency(Extended x);
Currency TutarYuvarlaCurrency(Currency x);
// With a positive quantity an amount that is not 0 never rounds away: it becomes one kuruş
// (0.003 gives 0.01; a negative one too, -0.001 gives +0.01).
Currency TutarYuvarlaEnAzKurus(Extended tutar, double miktar);
Currency TutarYuvarlaEnAzKurus(Currency tutar, double miktar);
// The same on the amount taken to money as it is (four places), so only amounts that vanish at
// the fourth place become one kuruş.
Currency EnAzKurus(Extended tutar, double miktar);
Currency EnAzKurus(Currency tutar, double miktar);

int OnunKuvveti(int n);       // 10^n, n = 0..9
int64_t TamKisim(Extended x); // toward zero
Extended MutlakDeger(Extended x);
int EnBuyukTamsayi(int a, int b);
int EnKucukTamsayi(int a, int b);
Extended EnBuyukSayi(Extended a, Extended b);
Extended EnKucukSayi(Extended a, Extended b);
Extended SifirsaBir(Extended x); // the safe divisor: 0 gives 1

// ---- Amounts in words -----------------------------------------------------------------------
// The whole part in Turkish words written together ("BinİkiYüzOtuzDört"); 0 gives the empty
// text; a negative number is written as its absolute value.
QString SayiyiYaziyaCevir(Extended x);
// "BinİkiYüzElli TL, YetmişBeş KR"; below 1 the kuruş stand alone ("Elli KR"); 0 gives "".
QString TutarTLKurusMetni(Extended x);
QString TutarTLKurusMetni(Currency x);
// The same without unit words: "BinİkiYüzElli, YetmişBeş".
QString TutarLiraKurusMetni(Extended x);
QString TutarLiraKurusMetni(Currency x);

// ---- Turkish text rules ---------------------------------------------------------------------
// Upper and lower case with the dotted and dotless i (i İ, ı I) and Ç Ğ Ö Ş Ü; other letters
// than ASCII and these are left as they are.
QString BuyukHarfTR(const QString& s);
QString KucukHarfTR(const QString& s);
// The form two texts are compared in when letter case does not matter: I and ı alike, İ and i
// alike (never I and i), every other letter folded as Unicode folds it ("IRMAK" -> "ırmak").
QString HarfDuyarsizBicimTR(const QString& s);
QChar BuyukKarakterTR(QChar c);
QChar KucukKarakterTR(QChar c);
QChar AsciiKucukHarf(QChar c);
// Only A–Z / a–z change (names of the database and the design).
QString AsciiKucukHarf(const QString& s);
QString AsciiBuyukHarf(const QString& s);
// Title case: upper after the start, a blank or control character and ) , . / : ; ] }.
QString IlkHarfleriBuyut(const QString& s);
QString TurkceKarakterleriAt(const QString& s); // "Çiğdem Şölen" -> "Cigdem Solen"
// Sort key of the older edition's record files: each Turkish letter sorts after its base
// letter ("Ağa" -> "Agÿa").
QString TurkceSiralamaAnahtari(const QString& s);

// Capitals A-Z and ÇĞİÖŞÜçğıöşü only; with sadeceRakamsiz: no digit 0-9. The empty text: True.
bool HarfMetniMi(const QString& s, bool sadeceRakamsiz);
bool SadeceRakamMi(const QString& s);
QString SadeceRakamlar(const QString& s);
QString KarakterSil(const QString& s, const QString& karakter);
QString SagdanAl(const QString& s, int n);
QString IlkKelime(const QString& s); // before the first blank or "."
QString SonKelimesizMetin(const QString& s);

struct TAdiSOyadi {
    QString Adi; // up to and including the last blank
    QString Soyadi;
};
TAdiSOyadi AdSoyadAyir(const QString& adSoyad);

// Parts between any of the separator characters, trimmed; an empty last part is never added.
QStringList MetniParcala(const QString& s, const QString& ayiraclar, bool boslariAtla);
// Words of names and codes: "120/01" stays whole.
QStringList KelimelereAyir(const QString& s);
// At blanks, and after every "." (the dot stays with its word).
QStringList BoslukluParcala(const QString& s);
int KelimeSayisi(const QString& s);

// ---- Dates ----------------------------------------------------------------------------------
// The empty date is day 0; test it only with these two.
bool TarihBosMu(TDateTime t);
bool TarihDoluMu(TDateTime t);
bool TarihGecersizMi(TDateTime t);             // year before 1900
Variant TarihVariant(TDateTime t);             // Null before 1900
QString TarihMetni(TDateTime t);               // "5/3/2021"; "" for the empty date
QString IsoTarihMetni(TDateTime t);            // "2021-03-05"
QString TarihMetniCevir(const QString& s);     // "05.03.2021" -> "20210305", unchecked
int AyFarki(TDateTime a, TDateTime b);         // whole calendar months, never negative
Extended TarihFarki(TDateTime a, TDateTime b); // b - a in days
int GunFarki360(TDateTime a, TDateTime b);     // years of 365, months of 30 days
// February has 29 days in every year divisible by 4; a month outside 1..12 gives 30.
int AyinGunSayisi(int ay, int yil);
int AyUzunlugu(int yil, int ay);
int BuYil();
QString AyAdi(int ay, bool buyuk); // "Mart" / "MART"; "" outside 1..12
QString AyAdiBuyuk(int ay);
QString AyNoAdi(int ay, bool buyuk); // "03 Mart"

enum : int { TarihEkleGun = 0, TarihEkleAy = 1, TarihEkleYil = 2 };
// Adds days, months or years; a day past the end of the resulting month becomes its last day.
TDateTime TarihEkle(int tur, int adet, TDateTime t);

// A date typed as "dd.mm.yyyy", "dd.mm.yy", "yyyy" or "d/m/y"; impossible days are lowered
// ("31/02/2023" -> 28.02.2023). Throws EConvertError only when no date can be made at all.
TDateTime MetindenTarihCoz(const QString& s);
bool TarihParcala(const QString& s, int& gun, int& ay, int& yil);
QChar TarihAyiraciBul(const QString& s); // the first character that is no digit
// A date found in free text ("Valör 15 Mart 2024 EFT"); the empty date when none. Throws
// EConvertError for an impossible day such as 31 February.
TDateTime MetindenTarih(const QString& s);

} // namespace Donusumler
