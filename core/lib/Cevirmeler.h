#pragma once
// The conversion unit used by the documents, vouchers and prints: its copies of the routines of
// Donusumler (the same rules unless said), amounts in words with unit words in Turkish and in
// English, and the built-in currency table with the currency display formats.
#include "core/lib/Donusumler.h"

#include <QString>
#include <QStringList>

namespace Cevirmeler {

constexpr int ParaHassasiyeti = 2;

using Donusumler::EnBuyukSayi;
using Donusumler::MetniSayiyaCevir;
using Donusumler::MetniTamsayiyaCevir;
using Donusumler::MutlakDeger;
using Donusumler::OndalikYuvarla;
using Donusumler::SayiBicimle;
using Donusumler::SayiyiGrupla;
using Donusumler::VarSayiMetinden;
// The divisor of the documents' double arithmetic: 0 gives 1.
double SifirsaBir(double x);

using Donusumler::TutarLiraKurusMetni;

using Donusumler::AsciiKucukHarf;
using Donusumler::BuyukHarfTR;
using Donusumler::BuyukKarakterTR;
using Donusumler::IlkHarfleriBuyut;
using Donusumler::KelimelereAyir;
using Donusumler::KucukHarfTR;
using Donusumler::KucukKarakterTR;
// As Donusumler::MetniParcala, but an empty last part is kept when empty parts are kept, and with
// ayiraciTut each part ends with the separator that ended it.
QStringList MetniParcala(const QString& s, const QString& ayiraclar, bool boslariAtla,
                         bool ayiraciTut = false);

using Donusumler::AyinGunSayisi;
using Donusumler::TarihBosMu;
using Donusumler::TarihDoluMu;
// Null for the empty date (day 0), otherwise the date.
Variant TarihVariant(TDateTime t);

// ---- Amounts in words -----------------------------------------------------------------------
// Turkish words of the whole part ("BinİkiYüzOtuzDört"); a negative number as its absolute value.
using Donusumler::SayiyiYaziyaCevir;
// The amount rounded to a whole number in English words ("One Thousand Two Hundred Thirty-Four",
// "Minus Five"); 0 gives the empty text.
QString SayiyiIngilizceYaziyaCevir(Currency tutar);
// "Yüz Dollar, Elli Cent" with the unit and sub-unit words of a currency (SimgeAdi, Ondalik).
QString TutarBirimliMetni(Extended x, const QString& birim, const QString& altBirim);
QString TutarBirimliMetni(Currency x, const QString& birim, const QString& altBirim);
// The same in English words: "One Dollar, Fifty Cent".
QString TutarBirimliMetni2(Extended x, const QString& birim, const QString& altBirim);
QString TutarBirimliMetni2(Currency x, const QString& birim, const QString& altBirim);

// ---- Currency table -------------------------------------------------------------------------
struct TParaBilgisi {
    QString DovizIsmi;        // "Türk Lirası"
    QString Simge;            // "₺"
    QString SimgeAdi;         // unit word of amounts in words: "TL", "Dollar"
    QString Ondalik;          // sub-unit word: "Kuruş", "Cent"
    int OndalikKatsayisi = 0; // sub-units per unit
};
// The row of a currency code (any letter case); an unknown code gives the cleared record.
TParaBilgisi ParaBilgisiAl(const QString& kod);

// Display and edit formats of money editors and grid columns for a currency code. Only TL, USD,
// EUR and JPY have a symbol of their own; any other code shows the code itself.
struct TParaEditBicimi {
    QString DisplayFormat;
    QString EditFormat;
};
struct TGridOzetBicimi {
    bool Kullaniliyor = false;
    QString Format;
};
struct TGridParaKolonu {
    bool ParaEditi = false; // the column's editor is the money edit
    QString DisplayFormat;
    QString EditFormat;
    TGridOzetBicimi AltToplam;     // footer
    TGridOzetBicimi GrupAltToplam; // group footer
    TGridOzetBicimi GrupSatiri;    // group row
};
// ",0.00 $;-,0.00 $;''" (zero shows empty) / ",0.00;-,0.00;''".
void ParaBirimiBicimiAyarla(TParaEditBicimi& edit, const QString& kod);
// ",0.00 $;-,0.00 $" (zero shows as a number) / ",0.00;-,0.00;''".
void ParaBirimiOzellikBicimiAyarla(TParaEditBicimi& ayarlar, const QString& kod);
// Money-edit columns only: ",0.00 $;-,0.00 $" for display, edit and the summaries in use.
void GridParaBirimiBicimiAyarla(TGridParaKolonu& kolon, const QString& kod);

} // namespace Cevirmeler
