#pragma once
// The current-account statement as data: one account's movements (ISLEMLER rows of row code 1,
// deleted documents left out) in a period, preceded by the carried-forward row that sums
// everything before it, with running balances over the rows in the order they are shown and the
// footers. The rows can be re-sorted and filtered by a grid; the balances are then computed again
// over the visible rows in their shown order. Also the statement print's rows and variables with
// the currency valuation of the balance.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"
#include "platform/types/Variant.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <functional>
#include <vector>

namespace fb {
class Statement;
class Database;
} // namespace fb
namespace Kitaplik {
struct TCariKaydi;
}

namespace CariEkstresi {

struct TEkstreFiltresi {
    QString CariKodu;         // trimmed before use
    TDateTime Tarih1, Tarih2; // movement date; the empty date sets no bound
    TDateTime Vade1, Vade2;   // maturity; the empty date sets no bound
    int DovizCinsi = -1;      // -1 every currency
    int OrjinalDoviz = -1;    // -1 both kinds
};

// One row of the movements grid. A zero amount or balance is an empty cell.
struct TEkstreSatiri {
    bool Devir = false; // the carried-forward row (drawn bold)
    int SiraNo = 0;     // load position plus one
    int IslemID = 0;
    TDateTime Tarih;
    int IslemTurKodu = 0;
    QString IslemTurAdi;
    QString CariKod, CariAdresKodu;
    TDateTime Vadesi;
    QString BelgeNo, Aciklama;
    Currency Borc, Alacak, BorcBakiye, AlacakBakiye, Bakiye;
    double DovizKuru = 0;
    Currency BorcDoviz, AlacakDoviz, BorcBakiyeDoviz, AlacakBakiyeDoviz, BakiyeDoviz;
    int DovizCinsi = 0;
    int OrjinalBelge = 0;
    QString OzelKod[10];    // OZEL_KOD, OZEL_KOD2 .. OZEL_KOD10
    QString OzelKodAdi[10]; // their names, where a report reads them
    TDateTime OzelTarih[3];
    double OzelTutar[3] = {0, 0, 0};
    TDateTime IslemTarihi;
    QString Entegre;
};

struct TEkstre {
    std::vector<TEkstreSatiri> Satirlar; // load order: the carried-forward row first, if any
    bool Iptal = false;                  // the loop was cancelled; the rows read so far stay
};

// ---- the movements grid's columns ---------------------------------------------------------------
struct TEkstreSutunu {
    const char* Ad;         // the column's name
    const char16_t* Baslik; // its caption
    bool Gorunur;           // shown by default
};
// In grid order (the special-code captions come from the settings, see OzelAlanBasliklari).
const std::vector<TEkstreSutunu>& Sutunlar();
inline const QString ParaBicimi = QStringLiteral(",0.00;-,0.00");
inline const QString OzelTutarBicimi = QStringLiteral(",0.00#####;-,0.00#####;''");
inline const QString KurBicimi = QStringLiteral(",0.0000 ;-,0.0000");
inline const QString HareketlerSekmesi = QStringLiteral("&Hareketler");
inline const QString HazirlaniyorMetni = QStringLiteral("Hazırlanıyor...");
// The row-number text: "n.".
QString SatirNoMetni(int SiraNo);
// "Özel Kod 1" .. from settings 1 to 4 (the code columns add " Kodu"), the special dates from 101,
// 102, 111 and the special amounts from 103, 104, 112, by column name.
QMap<QString, QString> OzelAlanBasliklari();

// The valuation's rate kinds, in list order ("Değerleme").
extern const char16_t* const DegerlemeKurTurleri[10];

// What choosing an account sets: the rate kind of the account, and either every currency (setting
// 107 on, or no account) or the account's currency and document-currency kind.
struct TDovizSecimi {
    bool Tumu = true;
    int DovizCinsi = -1, OrjinalDoviz = -1;
    int KurTuru = 0;
};
TDovizSecimi HesapSecildi(const Kitaplik::TCariKaydi* Cari, bool DovizTumuAyari);
// Settings 107 (start with all currencies) and 117 (prepare at once when an account is chosen).
bool DovizTumuAyari();
bool OtomatikHazirlaAyari();

// Why a preparation is refused (caption "DİKKAT !"); empty when it may run.
QString HazirlikEngeli(const TEkstreFiltresi& Filtre);
inline const QString CariSecilmediMesaji =
    QStringLiteral("Cari hesap hareket raporu için öncelikle cari hesap kodu veya grup kodu seçmeniz "
                   "gerekmektedir.");

// Reads the carried-forward sums and the movements in one read transaction (every value a bound
// parameter) and computes the balances in load order unless cancelled. IptalEdildi is asked
// after each movement row.
TEkstre EkstreHazirla(fb::Database& Db, const TEkstreFiltresi& Filtre,
                      const std::function<bool()>& IptalEdildi = {});

// The description of the carried-forward row.
QString DevirAciklamasi(TDateTime Tarih1);
// The carried-forward row of the sums before Tarih1, the first row: on the side the local amounts
// leave, the currency difference going with it.
TEkstreSatiri DevirSatiri(TDateTime Tarih1, Currency Borc, Currency Alacak, Currency BorcDoviz,
                          Currency AlacakDoviz);
// A movement's first columns, in this order: ISLEM_ID, TARIH, ISLEM_KODU, CARI_KOD, CARI_ADRES_KODU,
// VADE, BELGE_NO, ACIKLAMA, BORC, ALACAK, DOVIZLI_BORC, DOVIZLI_ALACAK, DOVIZ_CINSI, ORJINAL_DOVIZ
// (the kind's name is the caller's).
void HareketAlanlariniOku(fb::Statement& q, TEkstreSatiri& s);
// The row's rate: its local amount over its currency amount, on the debit side when it has a debit.
double SatirKuru(const TEkstreSatiri& s);

// Running balances over the rows shown, in the shown order (indexes into Satirlar); rows not
// shown get no balance. A hidden carried-forward row does not count.
void BakiyeleriHesapla(std::vector<TEkstreSatiri>& Satirlar, const std::vector<int>& GorunenSira);
// All rows in load order.
std::vector<int> YuklemeSirasi(const std::vector<TEkstreSatiri>& Satirlar);
// The order of a sort by date: rows of one date by document id in the same direction; the
// carried-forward row sorts by its date like any row.
std::vector<int> TarihSirasi(const std::vector<TEkstreSatiri>& Satirlar, bool Azalan);

struct TEkstreAltToplamlari {
    int SatirSayisi = 0;
    Currency Borc, Alacak, BorcDoviz, AlacakDoviz;
    double OzelTutar[3] = {0, 0, 0};
    Currency Bakiye, BakiyeDoviz;                // debit minus credit of the shown rows
    Currency BorcBakiyeDoviz, AlacakBakiyeDoviz; // the currency balance on its side
};
TEkstreAltToplamlari AltToplamlar(const std::vector<TEkstreSatiri>& Satirlar,
                                  const std::vector<int>& GorunenSira);

// ---- the print ---------------------------------------------------------------------------------
// One record of the report table "CariHareketler", per shown row in shown order.
struct TRaporSatiri {
    TEkstreSatiri Satir;
    QString DovizCinsiMetni;     // the displayed currency code
    QString Bakiye, BakiyeDoviz; // the signed running balances as text
};
std::vector<TRaporSatiri> RaporTablosunuDoldur(const std::vector<TEkstreSatiri>& Satirlar,
                                               const std::vector<int>& GorunenSira);

inline const QString RaporVeriSetiAdi = QStringLiteral("CariHareketler");
inline const QString EkstreTasarimi = QStringLiteral("Cari Hareketler");
inline const QString EkstreBasligi = QStringLiteral("Cari Hareketler");
inline const QString OnizlemeTasarimi = QStringLiteral("Cari Hareketler.fr3");
inline const QString OnizlemeBasligi = QStringLiteral("CARİ HESAP HAREKETLERİ");
inline const QString ListeRaporAdi = QStringLiteral("Cari Hareketler Listesi");

// The valuation rate of the account's currency: at the period's end, or today when that is later
// (or not set); 1 for the local currency. KurTarihi receives the date used.
Currency DegerlemeKuruGetir(fb::Database& Db, int DovizCinsi, int KurTuru, TDateTime Tarih2, TDateTime Bugun,
                            TDateTime* KurTarihi = nullptr);

struct TDegerleme {
    Currency Kur, TLBakiye, DovizBakiye, OlmasiGerekenTLBakiye, KurFarki;
};
// E = rate × currency balance (money) when the rate is positive, else the TL balance; K = TL − E.
TDegerleme Degerle(Currency Kur, Currency TLBakiye, Currency DovizBakiye);

// The filter texts of every statement print.
struct TFiltreMetinleri {
    QString TarihAraligi, VadeAraligi, RaporDovizAdi, RaporDovizKuru, DovizCinsi, OrjinalBelge, RaporAdi;
};
QString AralikMetni(TDateTime Bas, TDateTime Son);

// The variables of the "Cari Hesap Ekstresi" print (money as Currency values).
QMap<QString, Variant> EkstreDegiskenleri(const TDegerleme& Degerleme, TDateTime KurTarihi,
                                          const Kitaplik::TCariKaydi& Cari, const QString& Unvan,
                                          const TFiltreMetinleri& Filtre);

} // namespace CariEkstresi
