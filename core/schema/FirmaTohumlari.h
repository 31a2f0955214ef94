#pragma once
// The reference data of a new firm-year database: income and expense kinds, districts, tax
// offices, banks, default groups, the charts of accounts and the membership chart, and the
// initial settings row. Every routine may run again on a database that already holds data:
// it adds only what is missing (the charts and groups also put their names and accounts back).
#include "core/schema/TohumVerisi.h"
#include "platform/types/Exception.h"

#include <QString>
#include <functional>

namespace fb {
class Database;
class Transaction;
} // namespace fb

namespace FirmaTohumlari {

// A seed routine that failed: which routine, which row of its list (1-based; 0 before the
// first row), and the database's own text.
class ETohumHatasi : public Exception {
public:
    ETohumHatasi(const QString& yordam, int satir, const QString& neden);
    const QString& Yordam() const noexcept { return fYordam; }
    int Satir() const noexcept { return fSatir; }

private:
    QString fYordam;
    int fSatir;
};

struct TTohumSonucu {
    int Eklenen = 0; // rows appended
    int Yazilan = 0; // existing rows written again (charts, groups)
};

// Each routine writes its list in one transaction of its own on `db` and commits it at its end;
// on an error that transaction is rolled back and ETohumHatasi raised.
TTohumSonucu GelirHesaplariniOlustur(fb::Database& db);
TTohumSonucu GiderHesaplariniOlustur(fb::Database& db);
TTohumSonucu IlceTanimlariOlustur(fb::Database& db);
TTohumSonucu VergiDairesiListesiOlustur(fb::Database& db); // only into an empty table
TTohumSonucu BankaListesiOlusturuluyor(fb::Database& db);
TTohumSonucu GrupOlustur(fb::Database& db);
TTohumSonucu HesapPlaniOlustur(fb::Database& db, TohumVerisi::THesapPlaniSablonu sablon);
TTohumSonucu HesapPlaniOlusturSubesiz(fb::Database& db);
TTohumSonucu HesapPlaniOlusturSubeli(fb::Database& db);
TTohumSonucu HesapPlaniOlusturKebir(fb::Database& db);
TTohumSonucu HesapPlaniOlusturZorunlu(fb::Database& db);
TTohumSonucu UyeHesapPlaniOlustur(fb::Database& db);

// Adds one HESAPPLANI account with its missing parents ("TANIMSIZ HESAP !") in `tr`; an
// existing code is left as it is. The caller commits.
void HesapVeUstHesaplariniEkle(fb::Database& db, fb::Transaction& tr, const QString& kod, const QString& adi);

// The eight steps of a new firm in their order, each after its progress text (the last has
// none). The first failing step ends the sequence and its ETohumHatasi reaches the caller, so
// the firm is not reported as created; the lists of the steps before it stay committed.
void YeniFirmaTohumla(fb::Database& db, const std::function<void(const QString&)>& ilerleme = {});

// The initial AYARLAR row and the default cash box "00". False: appends the row (a firm-year
// without one); true: overwrites the listed columns of the first row (reset to defaults).
void AyarlarTablosu_Ilkayarlariyap(fb::Database& db, bool varsayilanAyarla);

// Bank logos: the row order of the bank list numbers the logo pictures.
int BankaImageAdedi();
QString BankaAdi(int index); // the short name as listed (not cut); empty outside 0..51

} // namespace FirmaTohumlari
