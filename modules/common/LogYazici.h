#pragma once
// The history rows of LOG (who stored, changed, deleted, printed or copied a document or record) and
// the print counter of a document header.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace fb {
class Database;
class Statement;
class Transaction;
} // namespace fb

namespace OrtakIslemler {

// ISLEM_TIPI of a LOG row.
enum TLogIslemTipi : uint8_t { ltKayit = 0, ltDegisti = 1, ltSilindi = 2, ltYazdirildi = 3, ltKopya = 4 };

// Writes one LOG row for the current user and commits it at once (its own transaction). An empty
// date leaves TARIH Null; the description keeps its first 100 characters.
void LogYaz(fb::Database& Db, uint8_t IslemTipi, uint8_t BelgeTipi, const QString& Aciklama, int IslemID,
            TDateTime Tarih, const QString& BelgeNo, Currency Tutar);
// The same row inside the caller's transaction (a save or delete), committed with it.
void LogYaz(fb::Database& Db, fb::Transaction& Tr, uint8_t IslemTipi, uint8_t BelgeTipi,
            const QString& Aciklama, int IslemID, TDateTime Tarih, const QString& BelgeNo, Currency Tutar);

// A writer of the "deleted" row of each card a delete removes, for engines that take one: it writes
// in the delete's transaction, naming the card by its name and its code.
using TSilinenKartYazici = std::function<void(fb::Transaction& Tr, const QString& Kod, const QString& Ad)>;
TSilinenKartYazici SilinenKartYazici(fb::Database& Db, uint8_t BelgeTipi);

// The insert of a LOG row and the setting of its parameters, for writers that keep it prepared.
QString LogEklemeSQL();
void LogParametreleriniYaz(fb::Statement& St, uint8_t IslemTipi, uint8_t BelgeTipi, const QString& Aciklama,
                           int IslemID, TDateTime Tarih, const QString& BelgeNo, Currency Tutar);

// Adds one to the print counter of the document's header (Null counts as 0), commits and returns
// the stored count; 0 when the document has no header.
int YazdirmaSayisiArttir(fb::Database& Db, int IslemID);

// ---- record history ----------------------------------------------------------------------------
struct TLogSatiri {
    int ID = 0;
    int ISLEM_TIPI = 0;
    TDateTime ZAMAN;
    QString KULLANICI_NO;
    QString KULLANICI_ADI;
    int BELGE_TIPI = 0;
    int ISLEM_ID = 0;
    TDateTime TARIH;
    QString BELGENO;
    QString ACIKLAMA;
    Currency TUTAR;
};

// The LOG rows of one document, newest first.
std::vector<TLogSatiri> KayitGecmisiOku(fb::Database& Db, int IslemID);
// The LOG rows of one master record (id 0), by its card kind and code, newest first.
std::vector<TLogSatiri> KartGecmisiOku(fb::Database& Db, int BelgeTipi, const QString& Kod);
// Who stored, changed or copied the record last in these rows (newest first); empty for nobody.
QString SonKaydedenAdi(const std::vector<TLogSatiri>& Satirlar);
// The print counter of a document header, 0 for Null or no header.
int YazdirmaSayisiOku(fb::Database& Db, int IslemID);
// "Kayıt", "Değiştirildi", "Silindi", "Yazdır", "Kayıt-Çoğalt"; other values as their number.
QString LogIslemTipiMetni(int IslemTipi);

} // namespace OrtakIslemler
