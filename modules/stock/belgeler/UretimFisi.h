#pragma once
// The production slip (kind 64): a quantity of one product made from materials. Each material
// leaves stock on an outgoing stock row; the product enters stock on one incoming stock row whose
// value is the materials' net amount. The slip is saved and deleted through the save chain (one
// transaction with its history row and journal voucher).
//
// The amounts of a line are entered in the slip's money: in local money for a "Yerel Para" slip,
// in the document currency for a "Döviz" slip. Each line is also kept in local (Y), document (D)
// and report (R) money through the slip's two rates.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace fb {
class Database;
}
namespace OrtakIslemler {
class TBelgeZinciri;
}

namespace UretimFisi {

constexpr int ikUretimFisi = 64;
constexpr int gtKdvTevkifat = 12; // the withholding groups of GRUPLAR
inline const QString EkranBasligi = QStringLiteral("ÜRETİM FİŞİ");
inline const QString RaporAdi = QStringLiteral("Üretim Fişi");
inline const QString BosKayit =
    QStringLiteral("Boş Kayıt Yapılamaz Stok eklemek için (Alt+Insert) Basınız...");
inline const QString StokKoduYok =
    QStringLiteral("Stok Kodu Seçilmemiş Satır Tesbit Edildi. Stok kodu seçilmeden kayıt yapılamaz");

// How a recipe line is priced when it is loaded: "Satır Değeri" keeps the recipe's price, "Stok
// Kartı" takes the card's purchase price, "Son Alış" the last purchase price.
enum TFiyatTipi { ftSatirDegeri, ftStokKarti, ftSonAlis };

// A material line.
struct TUretimSatiri {
    QString StokKodu, StokAdi, Birim, Barkod, DepoKodu, EkAciklama, GenisAciklama;
    double ReceteMiktari = 0; // the recipe's quantity for the base quantity; 0: a line of its own
    double Miktar = 0;        // what this run takes
    double BirimFiyat = 0;
    double BirimFiyatDoviz = 0; // the recipe's currency price, shown only
    int FiyatTipi = ftSatirDegeri;
    double IndirimOran1 = 0, IndirimOran2 = 0, IndirimOran3 = 0, IndirimOran4 = 0; // percent, chained
    double OtvOrani = 0, KdvOrani = 0, StopajOrani = 0;
    Currency OzelIletisim; // the special communication tax, entered as an amount
    // The line's own withholding group and its fraction (multiplier over divisor).
    QString KdvTevkifatOrani;
    int TevkifatCarpan = 0, TevkifatBolen = 1;
    // A VAT amount typed over the one the rate gives, in the slip's money to two places; it stands
    // until the amounts it rests on change (see DegerGirildi).
    std::optional<Currency> GirilenKdv;
    // A grand total typed over the one the amounts give (Girilen), with the one they gave then
    // (Hesaplanan): it stands while the amounts still give that.
    struct TGirilenToplam {
        Currency Girilen, Hesaplanan;
    };
    std::optional<TGirilenToplam> GirilenGenelToplam;
    // Quantity × price; the chained discounts of that; the net amount (total less discount); the
    // special consumption tax and the stoppage on the net amount, the VAT on net plus that tax
    // (or the typed one); the withheld part of the VAT; the grand total (net + VAT + taxes −
    // withholding − stoppage). Every amount to two places.
    Currency Toplam() const;
    Currency Indirim() const;
    Currency AraToplam() const;
    Currency Otv() const;
    Currency Kdv() const;
    Currency KdvTevkifat() const;
    Currency Stopaj() const;
    Currency GenelToplam() const;
    Currency HesaplananGenelToplam() const; // the grand total the amounts give
    bool Bos() const { return StokKodu.isEmpty() && Miktar == 0 && BirimFiyat == 0; }
};

// A typed amount turned back into the line's own values: the total gives the price (a quantity of
// 0 or less becomes 1), the discount amount the first rate (the others emptied), the special
// consumption tax and the stoppage amounts their rates over the net amount, the grand total the
// price without VAT.
void ToplamGirildi(TUretimSatiri& Satir, double Toplam);
void IndirimGirildi(TUretimSatiri& Satir, double Indirim);
void OtvTutarGirildi(TUretimSatiri& Satir, double Otv);
void StopajTutarGirildi(TUretimSatiri& Satir, double Stopaj);
void GenelToplamGirildi(TUretimSatiri& Satir, double GenelToplam);
// A price typed with no quantity counts one.
void FiyatGirildi(TUretimSatiri& Satir, double Fiyat);

// The cells of a line a value can be typed into.
enum TSatirAlani {
    saMiktar,
    saFiyat,
    saToplam,
    saIndirimOrani1,
    saIndirimOrani2,
    saIndirimOrani3,
    saIndirimOrani4,
    saIndirimTutari,
    saOtvOrani,
    saOtvTutari,
    saStopajOrani,
    saStopajTutari,
    saKdvOrani,
    saKdvTutari,
    saOzelIletisim,
    saGenelToplam,
};
// A value typed into one of the line's cells. The typed amounts turn back into the line's values
// as above. The VAT amount is taken as typed (to two places; the rate stays) and only the grand
// total follows it; it stands while the stoppage rate or the special communication tax is typed,
// and gives way to the rate's VAT once anything the VAT rests on is typed (quantity, price, total,
// discounts, the special consumption tax, the stoppage amount, the VAT rate, the grand total).
void DegerGirildi(TUretimSatiri& Satir, TSatirAlani Alan, double Deger);

struct TUretimFisi {
    int IslemID = -1; // below 1: not saved
    QString Urun;     // the product's stock code
    double UretimMiktari = 0;
    int ReceteID = 0;
    double BazMiktar = 1; // what the recipe makes
    TDateTime Tarih, IslemTarihi;
    QString Aciklama, BelgeNo, TakipNo, DepoKodu;
    int OrjinalDoviz = 0; // 0 "Yerel Para", 1 "Döviz"
    int DovizCinsi = 0, RaporDovizCinsi = 0;
    double DovizKuru = 1, RaporDovizKuru = 1;
    std::array<QString, 10> OzelKod;
    QString Not1, Not2, Not3;
    bool Entegre = true;
    std::vector<TUretimSatiri> Satirlar;
};

// One line's amounts in one money.
struct TTutarlar {
    double BirimFiyat = 0;
    Currency Toplam, Indirim, AraToplam, Otv, Stopaj, Kdv, KdvTevkifat, OzelIletisim, GenelToplam;
};
// A line in local, document and report money. The entered amounts are the document currency's on
// a "Döviz" slip (local ones times its rate), local ones otherwise (document ones over the rate);
// report amounts are local ones over the report rate. Rates of 0 count as 1, but a foreign report
// currency without its rate has no report amounts.
struct TSatirBilgisi {
    TTutarlar Y, D, R;
};
TSatirBilgisi SatirBilgisi(const TUretimFisi& Fis, const TUretimSatiri& Satir);

// Sums of the lines: as entered, and per money.
struct TToplamlar {
    Currency Toplam, Indirim, AraToplam, Otv, Kdv, KdvTevkifat, Stopaj, OzelIletisim, GenelToplam;
    TTutarlar Y, D, R;
};
TToplamlar Toplamlar(const TUretimFisi& Fis);

// The product's unit cost: the materials' local net amount over the produced quantity (0 counts as
// 1), to two places.
Currency BirimMaliyet(const TUretimFisi& Fis);

// The first reason the slip cannot be saved ("Üretim Yapılacak Stok Kodu", "Üretilen Miktar",
// "Tarih" for a missing value, else one of the texts above); empty when it can.
QString KayitKontrol(const TUretimFisi& Fis);

// The recipe's lines (warehouse, rates, price, price type and descriptions as the recipe keeps
// them) in place of the slip's, its money on the slip, an empty produced quantity made the
// recipe's own; then re-priced and scaled to the produced quantity.
void ReceteyiYukle(fb::Database& Db, TUretimFisi& Fis);
// Every recipe line scaled to a new produced quantity: recipe quantity × produced ÷ base (its
// VAT the rate's again).
void MiktarDegisti(TUretimFisi& Fis, double UretimMiktari);
// Every line priced again by its price type at the production date in the slip's money (a line
// priced again has the rate's VAT).
void FiyatlariGuncelle(fb::Database& Db, TUretimFisi& Fis);

// The stock card of the code on the line: its code, name, unit, barcode and sales VAT rate; a
// quantity of 0 becomes 1 and a price of 0 the stock's last purchase price; the VAT is the rate's.
// False (the line emptied) when there is no such card.
bool SatirStokAta(fb::Database& Db, const TUretimFisi& Fis, TUretimSatiri& Satir, const QString& StokKodu);
// The withholding group of the code (its multiplier and divisor) on the line, its VAT the rate's;
// false, the line left as it was, when there is none.
bool SatirTevkifatAta(fb::Database& Db, TUretimSatiri& Satir, const QString& GrupKodu);
// The stored code of a warehouse typed in any letter case; empty when there is none.
QString DepoKoduBul(fb::Database& Db, const QString& Kod);

// Folds a later line into an earlier one with the same stock code, description, warehouse, first
// discount rate and unit price (quantities and the typed tax amounts added: a typed VAT amount
// on either makes the sum of both lines' VAT the folded line's); the stock-grouping setting asks
// for it before a save.
void SatirlariBirlestir(TUretimFisi& Fis);

// The print's VAT and special consumption tax tables: one row per rate in the order the rates
// first appear (lines without the special tax left out of its table), the base and the tax in
// local and in document money.
struct TVergiSatiri {
    Currency Oran, Matrah, Tutar, MatrahDoviz, TutarDoviz;
};
std::vector<TVergiSatiri> KdvDagilimi(const TUretimFisi& Fis);
std::vector<TVergiSatiri> OtvDagilimi(const TUretimFisi& Fis);

// Stores the slip (checked first; nothing is written when the check fails) and returns its id. A
// stored slip keeps its id and has its rows replaced.
int Kaydet(OrtakIslemler::TBelgeZinciri& Zincir, TUretimFisi& Fis);
// The stored slip: the product row (the incoming one) apart from the material lines, each line
// with its stock card's name and its withholding group; false when there is none.
bool Yukle(fb::Database& Db, int IslemID, TUretimFisi& Fis);
// Deletes the slip's rows and voucher, with a history row; false when there was none.
bool Sil(OrtakIslemler::TBelgeZinciri& Zincir, int IslemID);

} // namespace UretimFisi
