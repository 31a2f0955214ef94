#pragma once
// The serviced-product cards (TS_URUN): the devices customers bring to the technical service, found
// by their product code from the service records.
#include "platform/types/DateTime.h"
#include "platform/types/Variant.h"

#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace fb {
class Database;
class Transaction;
} // namespace fb

namespace ServisUrunleri {

struct TUrunKarti {
    int ID = -1; // below 1: a new card
    QString CARI_KOD, URUN_KODU, URUN_GRUP, URUN_ADI, MARKA, MODEL, SERI_NO, ACIKLAMA, AKSESUAR;
    TDateTime ALIS_TARIHI;
    QString ALINAN_YER;
    TDateTime GARANTI_BASLANGIC, GARANTI_BITIS; // empty: null
};

// The next product code is the shared numbering's (OrtakIslemler::SonrakiServisUrunKodu).
std::optional<TUrunKarti> Oku(fb::Database& Db, int ID);
// The first card with the product code.
std::optional<TUrunKarti> KodlaOku(fb::Database& Db, const QString& UrunKodu);
// The cards whose serial number is exactly the text, over every owner.
std::vector<TUrunKarti> SeriNoIleBul(fb::Database& Db, const QString& SeriNo);
// The caption of the first missing field ("Ürün Adı", then "Ürün Kodu"), or nothing.
QString Eksik(const TUrunKarti& Kart);
// Adds or changes the card with its history row (kind 114, "Ürün Tanım: " and the name) in one
// transaction; texts cut to their columns. Returns the id; throws when the row is gone.
int Kaydet(fb::Database& Db, TUrunKarti& Kart);
// The same inside the caller's transaction (a service record saved with its new card).
int Kaydet(fb::Database& Db, fb::Transaction& Tr, TUrunKarti& Kart);
bool Sil(fb::Database& Db, int ID);
// The cards whose name, brand, serial number, model or code hold the text (Turkish case aside),
// of the account when one is given; every card (of the account) for an empty text. In id order.
// The same search as a statement with its parameters, for the product list.
struct TAramaSorgusu {
    QString SQL;
    std::vector<std::pair<QString, Variant>> Parametreler;
};
TAramaSorgusu AramaSorgusu(const QString& Aranan, const QString& CariKodu);
std::vector<TUrunKarti> Ara(fb::Database& Db, const QString& Aranan, const QString& CariKodu);

} // namespace ServisUrunleri
