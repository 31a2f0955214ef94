#pragma once
// What the stock price information dialog lists of one stock: its active price definitions, its
// latest purchases and sales, and its latest movements with one current account.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace fb {
class Database;
}

namespace StokFiyatBilgisi {

// One row of STOK_FIYATLAR.
struct TTarihselFiyat {
    int32_t ID = 0;
    QString STOK_KODU;
    int32_t FIYAT_TIPI = 0; // 0 "Alış", 1 "Satış"
    double FIYATI = 0;
    int32_t DOVIZ_CINSI = 0;
    QString FIYAT_GRUBU;
    TDateTime BASLANGIC_TARIHI, BITIS_TARIHI;
    int32_t HESAPLAMA_YONTEMI = 0; // 0 "Sabit" … 3 "Fiyat+Kar Oranı"
    Currency KAR_ORANI;
    bool AKTIF = false;
    QString ACIKLAMA;
};

// The active price definitions of the stock.
std::vector<TTarihselFiyat> TarihselFiyatlariOku(fb::Database& Db, const QString& StokKodu);

enum TSonIslemTuru : uint8_t { siSonAlislar, siSonSatislar, siCariIslemler };

// One stock row of a document, as the three lists show it.
struct TSonIslemSatiri {
    TDateTime Tarih;
    int32_t IslemKodu = 0;
    QString Firma;
    double Miktar = 0; // in for purchases, out for sales, both for an account
    double Fiyati = 0, FiyatiDoviz = 0;
    int32_t DovizCinsi = 0;
    Currency FiyatKdvDahil, FiyatDovizKdvDahil; // VAT per unit added to the net unit prices
};

// The listing count used for a count of 0 or less.
inline constexpr int VarsayilanListelemeSayisi = 20;

// The latest Adet stock rows of the kind, newest first: purchases (purchase invoices, purchase
// and sales-return dispatch notes), sales (sales invoices, sales and purchase-return dispatch
// notes), or with the account CariKodu also the offers and orders. A dispatch note counts while
// it is not invoiced; rows of deleted documents never. Nothing for an empty stock code, or an
// empty account code on the account's list.
std::vector<TSonIslemSatiri> SonIslemleriOku(fb::Database& Db, TSonIslemTuru Tur, const QString& StokKodu,
                                             const QString& CariKodu, int Adet);

} // namespace StokFiyatBilgisi
