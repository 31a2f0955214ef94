#pragma once
// Production planning: for a planned quantity of a product made by one of its recipes, how much of
// each material is needed, what it costs at current prices, how much is on hand and how much is
// missing. Nothing is written.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace fb {
class Database;
}

namespace UretimPlanlama {

constexpr int ikUretimRecetesi = 63;
constexpr int tkRecete = 35;
inline const QString EkranBasligi = QStringLiteral("ÜRETİM PLANLAMA");
inline const QString RaporAdi = QStringLiteral("Üretim Planlama");
inline const QString UrunSecilmedi = QStringLiteral("Önce üretilecek ürünü seçmelisiniz.");

// "Satır Değeri", "Stok Fiyatları", "Son Alış".
enum TFiyatTipi { ftSatirDegeri, ftStokFiyatlari, ftSonAlis };
QStringList FiyatTipleri();

struct TPlanSatiri {
    QString StokKodu, StokAdi, Birim;
    double ReceteMiktari = 0;
    double GerekliMiktar = 0;
    double BirimFiyat = 0;
    int FiyatTipi = ftSatirDegeri;
    Currency ToplamMaliyet;
    double FiiliStokMiktari = 0;
    double EksikMiktar = 0;
};

// What production reads of a stock card.
struct TStokKarti {
    QString Kodu, Adi, Birim, Barkod;
    bool KdvDahil = false;
    double AlisKdv = 0, SatisKdv = 0;
    int DovizCinsi = 0;
};
// The card of the code as it is given; none when there is no such card.
std::optional<TStokKarti> StokKartiOku(fb::Database& Db, const QString& Kod);
// The stock card's name; empty when there is none.
QString StokAdi(fb::Database& Db, const QString& Kod);
// The text refusing a recipe number that is not one of the product's recipes.
QString ReceteBulunamadi(const QString& Urun, const QString& ReceteNo);
// Whether the recipe (its ISLEM_ID) is one of the product's.
bool ReceteVar(fb::Database& Db, const QString& Urun, int ReceteID);

struct TRecete {
    double BazMiktar = 1; // KOD2, 1 when it is 0
    QString Aciklama;
    std::vector<TPlanSatiri> Satirlar;
};
// The recipe's material lines in stored order, each at its recipe quantity.
TRecete ReceteYukle(fb::Database& Db, int ReceteID);

// One line scaled to the planned quantity (a line of recipe quantity 0 is left alone); the
// shortage is what the stock on hand does not cover.
void SatirOlcekle(TPlanSatiri& Satir, double BazMiktar, double Planlanan);
void SatirlariOlcekle(std::vector<TPlanSatiri>& Satirlar, double BazMiktar, double Planlanan);
// Prices of the lines by their price type at the date, and every line's stock on hand.
void FiyatlariGuncelle(fb::Database& Db, std::vector<TPlanSatiri>& Satirlar, TDateTime Tarih);

} // namespace UretimPlanlama
