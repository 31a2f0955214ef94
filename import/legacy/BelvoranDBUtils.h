#pragma once
// Turkish text handling on single-byte Windows-1254 texts, as the older table files hold them:
// the code page itself, the lower-casing table, the two collation weight tables and the routines
// that order texts, dates written as texts and field names.
#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>
#include <cstring>

namespace BelvoranDBUtils {

// A little-endian value of the files read from or written into a byte buffer at any alignment.
template <typename T> T Al(const char* p) {
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
template <typename T> void Koy(char* p, T v) {
    std::memcpy(p, &v, sizeof v);
}

// Windows-1254 through a table of our own: every byte has its character (the five bytes the code
// page leaves free come back as the control characters of the same number).
QString AnsiCoz(const char* p, int uzunluk);
inline QString AnsiCoz(const QByteArray& b) {
    return AnsiCoz(b.constData(), int(b.size()));
}
// Characters outside the code page become "?".
QByteArray AnsiKodla(const QString& metin);

// The table language of a table file (its header's language byte). Whatever the code, texts are
// handled by the Turkish tables below.
enum ZIZLanguage : uint8_t {
    lgTableDefault = 0,
    lgUserDefault,
    lgSystemDefault,
    lgAfrikaans,
    lgAlbanian,
    lgArabic,
    lgArabic_SaudiArabia,
    lgArabic_Iraq,
    lgArabic_Egypt,
    lgArabic_Libya,
    lgArabic_Algeria,
    lgArabic_Morocco,
    lgArabic_Tunisia,
    lgArabic_Oman,
    lgArabic_Yemen,
    lgArabic_Syria,
    lgArabic_Jordan,
    lgArabic_Lebanon,
    lgArabic_Kuwait,
    lgArabic_UAE,
    lgArabic_Bahrain,
    lgArabic_Qatar,
    lgBasque,
    lgBelarusian,
    lgBulgarian,
    lgCatalan,
    lgChinese,
    lgChinese_Taiwan,
    lgChinese_PRChina,
    lgChinese_HongKong,
    lgChinese_Singapore,
    lgCroatian,
    lgCzech,
    lgDanish,
    lgDutch,
    lgDutch_Belgian,
    lgEnglish,
    lgEnglish_USA,
    lgEnglish_UK,
    lgEnglish_Australian,
    lgEnglish_Canadian,
    lgEnglish_NewZelland,
    lgEnglish_Irish,
    lgEnglish_SouthAfrica,
    lgEnglish_Jamaica,
    lgEnglish_Caribbean,
    lgEnglish_Belize,
    lgEnglish_Trinidad,
    lgEstonian,
    lgFaeroese,
    lgFarsi,
    lgFinnish,
    lgFrench,
    lgFrench_Belgian,
    lgFrench_Canadian,
    lgFrench_Swiss,
    lgFrench_Luxembourg,
    lgGerman,
    lgGerman_Swiss,
    lgGerman_Austrian,
    lgGerman_Luxembourg,
    lgGerman_Liechtenstein,
    lgGreek,
    lgHebrew,
    lgHungarian,
    lgIcelandic,
    lgIndonesian,
    lgItalian,
    lgItalian_Swiss,
    lgJapanese,
    lgKorean,
    lgKorean_ExtendedWansung,
    lgKorean_Johab,
    lgLatvian,
    lgLithuanian,
    lgNorwegian,
    lgNorwegian_Bokmal,
    lgNorwegian_Nynorsk,
    lgPolish,
    lgPortuguese,
    lgPortuguese_Brazilian,
    lgRomanian,
    lgRussian,
    lgSerbian,
    lgSerbian_Latin,
    lgSerbian_Cyrillic,
    lgSlovak,
    lgSlovenian,
    lgSpanish,
    lgSpanish_Castilian,
    lgSpanish_Mexican,
    lgSpanish_Modern,
    lgSpanish_Guatemala,
    lgSpanish_CostaRica,
    lgSpanish_Panama,
    lgSpanish_DominicanRepublic,
    lgSpanish_Venezuela,
    lgSpanish_Colombia,
    lgSpanish_Peru,
    lgSpanish_Argentina,
    lgSpanish_Ecuador,
    lgSpanish_Chile,
    lgSpanish_Uruguay,
    lgSpanish_Paraguay,
    lgSpanish_Bolivia,
    lgSpanish_ElSalvador,
    lgSpanish_Honduras,
    lgSpanish_Nicaragua,
    lgSpanish_PuertoRico,
    lgSwedish,
    lgSwedish_Finland,
    lgThai,
    lgTurkish,
    lgUkrainian,
    lgVietnamese,
};
static_assert(lgTurkish == 112 && lgVietnamese == 114);

uint8_t TurkceKucukHarf(uint8_t b);
QByteArray TurkceKucukHarf(const QByteArray& metin);
// Weights: case-sensitive (Turkish letters right after their base letter) and case-insensitive.
uint16_t HarfAgirligi(uint8_t b);
uint16_t HarfDuyarsizAgirlik(uint8_t b);

// −1, 0 or 1; positive when A sorts after B.
int TurkceKarsilastir(const char* a, int na, const char* b, int nb);
inline int TurkceKarsilastir(const QByteArray& a, const QByteArray& b) {
    return TurkceKarsilastir(a.constData(), int(a.size()), b.constData(), int(b.size()));
}
// As TurkceKarsilastir with A lower-cased by the Turkish table first (B given lower-cased).
int TurkceKucukKarsilastir(const char* a, int na, const char* b, int nb);
int TurkcePCharKarsilastir(const char* a, const char* b);
int TurkceHarfDuyarsizKarsilastir(const QByteArray& a, const QByteArray& b);
// Two day-month-year texts (zero-ended): year, then month, then day.
int TarihMetniKarsilastir(const char* a, const char* b);
// A 10-character text that starts with a digit and has "." or "/" as its third character.
bool TarihMetniGibi(const char* p, int uzunluk);

// The pieces of a text cut at any of the separator characters, each trimmed of blanks.
QStringList MetniBol(const QString& metin, const QString& ayiraclar, bool bosBirak = true);

// The same name by the Turkish rules: ISIM, isim and İSİM are one name.
bool AlanAdiEsit(const QString& a, const QString& b);

} // namespace BelvoranDBUtils
