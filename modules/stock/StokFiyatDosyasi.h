#pragma once
// Price definitions read from a workbook or a text file through an import template: each row
// turned into a definition and matched to a stock card, the whole file read before anything is
// written; then, in one transaction, a card for every new code (once per code, with the defaults
// of every new card) and one price definition per row beside the existing ones.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"
#include "platform/types/Variant.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

namespace fb {
class Database;
}
namespace Kitaplik {
struct TSablonKaydi;
}

namespace StokFiyatDosyasi {

// The fields of a price file row, in the order the template assigns them.
const QStringList& SablonAlanlari();

// The card column a file's code is matched against.
enum TEslestirmeAlani : int32_t {
    eaStokKodu = 0,
    eaOzelStokKodu1 = 1, // STOK_KOD_FIRMA .. STOK_KOD_FIRMA6 for 1..6
    eaBarkod = 7,
};

struct TDosyaSatiri {
    int SatirNo = 0; // the row's line in the file (1-based)
    QString StokKodu, StokAdi, Aciklama, FiyatGrubu;
    TDateTime Baslangic, Bitis; // empty: no bound
    int32_t FiyatTipi = 1;      // 0 purchase, 1 sale
    int32_t DovizCinsi = 0;
    int32_t HesaplamaYontemi = 0;
    Currency KarOrani; // a whole number
    double Fiyati = 0;
    bool Aktif = false;
    QString GercekStokKodu; // the card the row is stored under
    bool Yeni = false;      // no card matched: one is made
};

// One row of values (SablonAlanlari' order) into a file row; false with the reason in Hata when
// the row cannot be taken (a price that is no number, a currency code that is not known).
bool SatirCevir(const QList<Variant>& Degerler, int SatirNo, TDosyaSatiri& Satir, QString& Hata);

// Reads the whole file: rows with an empty code are skipped, the first line is left out when
// IlkSatirBaslik, and each row is matched against the cards as they are now. Raises Exception
// naming the file or the row when the file or one of its rows cannot be read; nothing is written.
std::vector<TDosyaSatiri> DosyaOku(fb::Database& Db, const Kitaplik::TSablonKaydi& Sablon,
                                   const QString& DosyaAdi, TEslestirmeAlani Eslestirme, bool IlkSatirBaslik);

// Told before each row's price is written (Sira from 1 of Toplam, the row's stock name); false
// stops the save.
using TIlerleme = std::function<bool(int Sira, int Toplam, const QString& StokAdi)>;

// Stores the rows in one transaction: the new cards (KdvOrani: the firm's VAT setting), then one
// price definition per row. Returns the number of cards made; -1 when Ilerleme stopped it, with
// nothing written.
int DosyayiKaydet(fb::Database& Db, std::vector<TDosyaSatiri>& Satirlar, double KdvOrani,
                  const TIlerleme& Ilerleme = {});

} // namespace StokFiyatDosyasi
