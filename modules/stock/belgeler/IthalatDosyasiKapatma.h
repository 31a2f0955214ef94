#pragma once
// Closing an import file: the file's other costs (freight, insurance, customs …) are spread over
// the lines of its main imported products as extra cost (BORC_ILAVE), the other lines are marked
// out of costing (HESAPLANSIN "F"), and a journal voucher of kind 94 moves every amount of the file
// from the import accounts to the stock accounts. The whole close is one transaction under a lock
// on the file's row, so two workstations cannot close one file; undoing it removes the voucher and
// the extra costs together.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"
#include "platform/types/Exception.h"

#include <QString>
#include <functional>
#include <vector>

namespace fb {
class Database;
class Transaction;
} // namespace fb
namespace SayacServisi {
class TSayacServisi;
}

namespace IthalatDosyasiKapatma {

constexpr int ikIthalatDosyaKapatma = 94;
inline const QString DosyaSecilmedi = QStringLiteral("Öncelikle kapatma kaydının yapılacağı dosyayı seçiniz");
inline const QString DosyaKapali = QStringLiteral(
    "İhtalat Dosyası zaten kapalıdır. Yeniden kapatma yapmadan önce kapatma kaydını siliniz...");
inline const QString HareketYok =
    QStringLiteral("Hareket görmeyen ithalat dosyasının kapatma işlemi yapılamaz");
inline const QString AnaUrunYok =
    QStringLiteral("Kapatma işleminden önce hareketler listesinden ithal edilen ana ürünleri seçiniz.");
inline const QString KapatmaTamam = QStringLiteral("İthalat Kapatma İşlemi Tamam");

// A stock (row code 3) or expense (row code 6) line carrying the file's number.
struct TDosyaHareketi {
    int ID = 0;
    int TabloKodu = 3;
    QString BelgeNo, StokKodu, GiderKodu, CariKodu;
    double Miktar = 0; // GIREN_MIKTAR
    Currency Borc, DovizliBorc;
    // What the movements grid shows besides: the document, the names of the stock card and the
    // expense account (empty when there is none), prices, totals and currency.
    int IslemID = 0, IslemListeID = 0, IslemKodu = 0, OrjinalDoviz = 0, DovizCinsi = 0;
    QString StokAdi, GiderAdi;
    double BirimFiyat = 0, BirimFiyatDoviz = 0, DovizKuru = 0;
    Currency GenelToplam, DovizGenelToplam;
};

// The file's lines, deleted documents left out, in row order: the movements grid and the voucher
// read the same rows.
std::vector<TDosyaHareketi> DosyaHareketleri(fb::Database& Db, const QString& DosyaNo);

// A main product's line with its share of the costs.
struct TAnaUrun {
    int ID = 0;
    double Miktar = 0;
    Currency Tutar, DovizTutar;
    Currency IlaveMaliyet, IlaveMaliyetDoviz;
};
enum TDagitimTuru { dtMiktaraGore, dtTutaraGore };

// "Hesapla": the costs of the rows left in the movements grid spread over the main products by
// quantity or by amount, each share rounded to four places; the last product takes what the
// rounded shares leave, so the extra costs add up to the costs exactly.
void MaliyetleriDagit(const std::vector<TDosyaHareketi>& Masraflar, std::vector<TAnaUrun>& AnaUrunler,
                      TDagitimTuru Tur);

// The file is closed already (checked again under its row's lock), or no longer there.
class EDosyaKapali : public Exception {
public:
    using Exception::Exception;
};

struct TKapatmaIstegi {
    QString DosyaNo;
    TDateTime Tarih;
    std::vector<int> Masraflar; // ids of the rows left in the movements grid
    std::vector<TAnaUrun> AnaUrunler;
    // Inside the transaction after the voucher, before the marks (a failure here rolls back all).
    std::function<void(fb::Transaction& Tr)> Ortasinda;
    // How long the close waits for another workstation closing the same file (then EBelgeMesgul).
    int BeklemeSuresiMs = 30000;
};

// Closes the file and returns the voucher's id. The screen's checks (a file, rows, main products)
// come first; nothing is written when one of them fails. EDosyaKapali when the file is closed
// (also by another workstation meanwhile), OrtakIslemler::EBelgeMesgul while another one is still
// closing it past the wait time.
int DosyaKapat(fb::Database& Db, SayacServisi::TSayacServisi& Sayac, const TKapatmaIstegi& Istek);

// Undoes the close: the voucher goes, the file is open again (no closing date, KAPAMA_ID 0) and
// its lines are back in costing with no extra cost. False when the file has no closing.
bool KapatmaKaydiniSil(fb::Database& Db, const QString& DosyaNo);

} // namespace IthalatDosyasiKapatma
