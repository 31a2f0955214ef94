#pragma once
// The production slip (kind 64): a quantity of one product made from materials. Each material
// leaves stock on an outgoing stock row; the product enters stock on one incoming stock row whose
// value is the materials' net amount. The slip is saved and deleted through the save chain (one
// transaction with its history row and journal voucher).
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <vector>

namespace fb {
class Database;
}
namespace OrtakIslemler {
class TBelgeZinciri;
}

namespace UretimFisi {

constexpr int ikUretimFisi = 64;
inline const QString EkranBasligi = QStringLiteral("ÜRETİM FİŞİ");
inline const QString BosKayit =
    QStringLiteral("Boş Kayıt Yapılamaz Stok eklemek için (Alt+Insert) Basınız...");
inline const QString StokKoduYok =
    QStringLiteral("Stok Kodu Seçilmemiş Satır Tesbit Edildi. Stok kodu seçilmeden kayıt yapılamaz");

// A material line.
struct TUretimSatiri {
    QString StokKodu, DepoKodu, EkAciklama, GenisAciklama;
    double ReceteMiktari = 0; // the recipe's quantity for the base quantity
    double Miktar = 0;        // what this run takes
    double BirimFiyat = 0;
    double IndirimOran1 = 0, IndirimOran2 = 0, IndirimOran3 = 0, IndirimOran4 = 0; // percent, chained
    double OtvOrani = 0, KdvOrani = 0, StopajOrani = 0;
    QString KdvTevkifatOrani; // each line keeps its own withholding
    // Quantity × price; the chained discounts of that; the net amount (total less discount); the
    // special consumption tax and the stoppage on the net amount, the VAT on net plus that tax; the
    // grand total (net + VAT + tax − stoppage). Every amount to two places.
    Currency Toplam() const;
    Currency Indirim() const;
    Currency AraToplam() const;
    Currency Otv() const;
    Currency Kdv() const;
    Currency Stopaj() const;
    Currency GenelToplam() const;
};

struct TUretimFisi {
    int IslemID = -1; // below 1: not saved
    QString Urun;     // the product's stock code
    double UretimMiktari = 0;
    int ReceteID = 0;
    double BazMiktar = 1; // what the recipe makes
    TDateTime Tarih, IslemTarihi;
    QString Aciklama, BelgeNo, TakipNo, DepoKodu;
    std::vector<TUretimSatiri> Satirlar;
};

// The product's unit cost: the materials' net amount over the produced quantity (0 counts as 1),
// to two places.
Currency BirimMaliyet(const TUretimFisi& Fis);
// Sums of the lines' amounts.
struct TToplamlar {
    Currency Toplam, Indirim, AraToplam, Otv, Kdv, Stopaj, GenelToplam;
};
TToplamlar Toplamlar(const TUretimFisi& Fis);

// The first reason the slip cannot be saved ("Üretim Yapılacak Stok Kodu", "Üretilen Miktar",
// "Tarih" for a missing value, else one of the texts above); empty when it can.
QString KayitKontrol(const TUretimFisi& Fis);

// The recipe's lines scaled to the produced quantity: recipe quantity × produced ÷ base.
void ReceteyiYukle(fb::Database& Db, TUretimFisi& Fis);
// Every line scaled to a new produced quantity by the same rule.
void MiktarDegisti(TUretimFisi& Fis, double UretimMiktari);

// Folds a later line into an earlier one with the same stock code, description, warehouse and unit
// price (quantities added); the stock-grouping setting asks for it before a save.
void SatirlariBirlestir(TUretimFisi& Fis);

// Stores the slip (checked first; nothing is written when the check fails) and returns its id. A
// stored slip keeps its id and has its rows replaced.
int Kaydet(OrtakIslemler::TBelgeZinciri& Zincir, TUretimFisi& Fis);
// The stored slip: the product row (the incoming one) apart from the material lines; false when
// there is none.
bool Yukle(fb::Database& Db, int IslemID, TUretimFisi& Fis);
// Deletes the slip's rows and voucher, with a history row; false when there was none.
bool Sil(OrtakIslemler::TBelgeZinciri& Zincir, int IslemID);

} // namespace UretimFisi
