#pragma once
// A register's counted sales turned into one sales document (kind 68): every sold item priced from
// the stock card of its barcode, the lines as stock rows, their total into the register's cash box,
// stored through the save chain with its journal voucher. The register is cleared only after the
// document was stored, and not at all while a sold barcode has no stock card.
#include "modules/registers/YazarKasaBaglantisi.h"
#include "platform/types/DateTime.h"
#include "platform/types/Variant.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <span>
#include <vector>

namespace fb {
class Database;
}
namespace OrtakIslemler {
class TBelgeZinciri;
}

namespace YazarKasaSatislari {

// One stock card as the sales are priced by: FIYATI is the net unit price.
struct TStokFiyati {
    int ID = 0;
    QString StokKodu, Barkod, StokAdi, Birim;
    Currency Fiyati, KdvOrani;
};
std::vector<TStokFiyati> StokFiyatlari(fb::Database& Db);

// The stored columns of a stock row beyond those a fetch fills: a fetch leaves them 0 or empty,
// and they are read back when a stored document is opened.
struct TEkSutun {
    const char* Sutun;      // the fetch screen's grid column
    const char16_t* Baslik; // its caption
    const char* Alan;       // of ISLEMLER
    const char* Tur;        // "String", "Integer", "Float" or "Currency"
    bool Toplam;            // summed in the footer
};
// In the order of the fetch screen's columns.
std::span<const TEkSutun> EkSutunlar();

struct TSatisSatiri {
    QString Barkod, StokKodu, StokAdi, Birim, EkAciklama;
    double Miktar = 0;
    double BirimFiyat = 0;
    Currency KdvOrani, AraToplam, KdvTutari, GenelToplam;
    // The values of EkSutunlar, in their order, of a stored line; empty for a fetched one.
    std::vector<Variant> Ek;
};

struct TSatisHazirligi {
    std::vector<TSatisSatiri> Satirlar;
    QStringList EslesmeyenBarkodlar; // sold, on no stock card
};
// The lines of the items sold (quantity above 0), in the register's order; the first card of a
// barcode prices it. An amount the register reports gives the line its total.
TSatisHazirligi SatirlariHazirla(const YazarKasalar::TPLUListesi& Satislar,
                                 const std::vector<TStokFiyati>& Stoklar, const QString& YazarKasaAdi);

struct TSatisBelgesi {
    QString YazarKasaKodu;
    TDateTime Tarih;
    QString BelgeNo;
};

struct TSatisSonucu {
    bool Basarili = false;
    bool Bos = false; // nothing sold had a stock card: no document
    QString Hata;     // why nothing was posted, or why the register was not cleared
    int IslemID = 0;  // the stored document
    bool Sifirlandi = false;
    QStringList EslesmeyenBarkodlar;
};

// Fetches the register's sales through the link, posts them as a new document, then clears the
// register when every sold barcode was matched and SifirlamaOnayi (asked of the user) agrees.
TSatisSonucu SatislariAl(OrtakIslemler::TBelgeZinciri& Zincir, fb::Database& Db,
                         YazarKasalar::TYazarKasaIletisim& Baglanti, const TSatisBelgesi& Belge,
                         const std::function<bool()>& SifirlamaOnayi);

// A stored sales document as the fetch screen shows it: its number, date and stock lines (each
// with its card's name, unit and barcode when the card still exists).
struct TKayitliSatisBelgesi {
    bool Var = false;
    QString BelgeNo;
    TDateTime Tarih;
    std::vector<TSatisSatiri> Satirlar;
};
TKayitliSatisBelgesi BelgeOku(fb::Database& Db, int IslemID);
// The number the next sales document of the registers is proposed with.
QString YeniBelgeNo(fb::Database& Db);

} // namespace YazarKasaSatislari
