#pragma once
// Writing and reading the rows of one document: its header, its lines and its cheques and notes,
// all inside the transaction the caller gives (the save chain's one transaction). Nothing here
// commits.
#include "modules/common/SorguKapsami.h"
#include "modules/documents/BelgeKayitlari.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace fb {
class Database;
class Statement;
class Transaction;
} // namespace fb

namespace OrtakIslemler {

// The statements stay prepared for the writer's life; YeniKayit moves it to the next save's
// transaction.
class TBelgeYazici {
public:
    TBelgeYazici(fb::Database& Db, fb::Transaction& Tr);
    ~TBelgeYazici();
    TBelgeYazici(const TBelgeYazici&) = delete;
    TBelgeYazici& operator=(const TBelgeYazici&) = delete;

    // Starts the next document in Tr: no header written yet.
    void YeniKayit(fb::Transaction& Tr);
    // The row id of the header this writer wrote last; 0 before the first.
    int IslemListeID() const { return fIslemListeID; }

    // Appends the header. ORJINAL_TUTAR and DOVIZ_ADI are derived and stored back into Kayit;
    // with OrjinalTutarKalsin the caller's ORJINAL_TUTAR (a voucher's amount as typed) is kept.
    void IslemListesiKaydiniYaz(TIslemListesiKaydi& Kayit, bool OrjinalTutarKalsin = false);
    // Appends a line joined to the header written by this writer (ISLEMLISTE_ID, and its ISLEM_ID
    // when the line carries none). A line before any header is refused.
    void IslemKaydiniYaz(TIslemKaydi Kayit);
    // A new paper, its ID from the id counter; a duplicate ID fails.
    void KambiyoKaydiniEkle(const TKambiyoKayitlari& Kayit);
    // An existing paper (by ID) rewritten; a missing one is refused.
    void KambiyoKaydiYaz(const TKambiyoKayitlari& Kayit);
    // The document's history row (see LogYaz).
    void LogYaz(uint8_t IslemTipi, uint8_t BelgeTipi, const QString& Aciklama, int IslemID, TDateTime Tarih,
                const QString& BelgeNo, Currency Tutar);

private:
    struct THazir;
    // The statement's text is built only the first time.
    THazir& Hazir(std::unique_ptr<THazir>& H, QString (*Sql)());

    fb::Database& fDb;
    fb::Transaction* fTr;
    int fIslemListeID = 0;
    std::unique_ptr<THazir> fBaslik, fSatir, fKambiyoEkle, fKambiyoYaz, fLog;
};

// ---- reading -----------------------------------------------------------------------------------
// The header of the document (ISLEM_ID) into Kayit; with no header Kayit is the cleared record and
// the result false. The reminder comes from the document's agenda row when it has one.
bool IslemListesiKaydiniOku(fb::Database& Db, fb::Transaction* Tr, int IslemID, TIslemListesiKaydi& Kayit);
// The document's lines in the order they were written.
std::vector<TIslemKaydi> IslemKayitlariniOku(fb::Database& Db, fb::Transaction* Tr, int IslemID);
// The same, filling only the given fields (the others keep their cleared values).
std::vector<TIslemKaydi> IslemKayitlariniOku(fb::Database& Db, fb::Transaction* Tr, int IslemID,
                                             const std::vector<TKayitAlani<TIslemKaydi>>& Alanlar);
// The paper with the ID; false and the cleared record when there is none.
bool KambiyoKaydiniOku(fb::Database& Db, fb::Transaction* Tr, int ID, TKambiyoKayitlari& Kayit);
// The reminder text of the document's agenda row; Metin stays as it was without one.
void HatirlatmaZamaniOku(fb::Database& Db, fb::Transaction* Tr, int IslemID, QString& Metin);
// Deletes the paper in the caller's transaction.
void KambiyoSil(fb::Database& Db, fb::Transaction& Tr, int ID);

} // namespace OrtakIslemler
