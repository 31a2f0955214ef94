#pragma once
// Stock cards from a workbook or text file through a template: each row read into the card's
// columns with its inventory quantity and value, marked "Bu Kod Tanımlı" or "Yeni Hesap !"
// against the codes stored when the file is read, and the whole file checked before anything is
// written. Then each card is one transaction: the new card (or the chosen columns of an existing
// one) and its opening document of 1 January of the working year, through the document save chain.
#include "modules/imports/AktarimOrtak.h"

namespace StokKartAktarimi {

using AktarimOrtak::DurumMevcut;
using AktarimOrtak::DurumYeni;
constexpr int KodGenisligi = 30; // STOK.STOK_KODU

// The 43 fields a template maps, in order.
const QStringList& SablonAlanlari();
// "Stok Tipi": 0 "Ticari Mal" .. 5 "Yardımcı Madde".
const QStringList& StokTipleri();
// The items of "Birim", "Adet" first.
const QStringList& Birimler();

// The grid's columns: a STOK column, or ENVANTER_MIKTARI / ENVANTER_TUTARI for the opening.
using TSutun = AktarimOrtak::TKartSutunu;
const std::vector<TSutun>& Sutunlar();

struct TStokSatiri : AktarimOrtak::TKartSatiri {
    double Miktar = 0; // inventory quantity
    Currency Tutar;    // inventory value
};

struct TYuklemeAyarlari : AktarimOrtak::TKartYuklemesi {
    // What an empty cell takes: the unit, and a VAT rate not above 0.
    QString Birim = QStringLiteral("Adet");
    double AlisKdv = 18, SatisKdv = 18;
};

TStokSatiri SatirCevir(const QList<Variant>& d, int Kayit, const TYuklemeAyarlari& Ayarlar);
std::vector<TStokSatiri> DosyaOku(fb::Database& Db, const Kitaplik::TSablonKaydi& Sablon,
                                  const QString& DosyaAdi, const TYuklemeAyarlari& Ayarlar);

// ENVANTER_MIKTARI or ENVANTER_TUTARI among the columns to update replaces an existing card's opening.
using TAktarimAyarlari = AktarimOrtak::TKartAktarimAyarlari;

// A new card without code or name, a code wider than the card's, a new code twice in the file,
// an existing code several cards hold (when cards are updated), and an opening to replace that
// shares its slip with other stocks.
std::vector<AktarimOrtak::TSatirHatasi> Denetle(fb::Database& Db, const std::vector<TStokSatiri>& Satirlar,
                                                const TAktarimAyarlari& Ayarlar);

using TAktarimSonucu = AktarimOrtak::TKartAktarimSonucu;
TAktarimSonucu Aktar(fb::Database& Db, SayacServisi::TSayacServisi& Sayac,
                     const std::vector<TStokSatiri>& Satirlar, const TAktarimAyarlari& Ayarlar,
                     const AktarimOrtak::TIlerleme& Ilerleme = {});

} // namespace StokKartAktarimi
