#pragma once
// What the document lists read and change, without a widget: the list queries (a filter left empty
// leaves its condition out of the statement, every value a bound parameter), the shipping state of
// orders, the documents linked to one, the candidates of a conversion, the open order lines, the
// delivery plan of the dispatch notes, the remaining orders, and the commands of the lists: cancel
// and undo (one transaction each), the hidden mark of an order, and bulk invoicing.
#include "core/db/ListeSorgusu.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"
#include "platform/types/Variant.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

namespace fb {
class Database;
}
namespace OrtakIslemler {
class IYevmiyeServisi;
}

namespace BelgeListeleri {

// A list statement and its parameter values; one result row by column name.
using TListeSorgusu = MurvaDB::TListeSorgusu;
using TSatir = MurvaDB::TListeSatiri;
std::vector<TSatir> Calistir(fb::Database& Db, const TListeSorgusu& Sorgu);

// ---- document lists of one kind (headers from V_ISLEMLISTE, lines from V_ISLEMLER) -------------
struct TIslemListesiFiltresi {
    int IslemKodu = -1; // -1: none set yet, the list stays empty
    QString CariKodu;
    TDateTime Tarih1, Tarih2, Vade1, Vade2, IslemTarih1, IslemTarih2;
    bool IptalleriGoster = false;
    QString CariAdresKodu; // empty or "Tümü": every branch
};
TListeSorgusu IslemListesiSorgusu(const TIslemListesiFiltresi& F);
TListeSorgusu IslemDetayliSorgusu(const TIslemListesiFiltresi& F, int TabloKodu);

// ---- invoice list of a family ---------------------------------------------------------------------
enum TFrameTipi { fAlisFatura, fSatisFatura, fGelirFatura, fGiderFatura };
struct TFaturaListesiTuru {
    const char16_t* Baslik;
    int Kodlar[2];       // header kinds (-1: none)
    int OncekiKodlar[2]; // former kinds of cancelled invoices (-1: none)
    int TabloKodu;       // row code of the lines
    const char16_t* RaporBasligi;
    bool BagliBelgeler;
};
const TFaturaListesiTuru& FaturaListesiTuru(TFrameTipi Tip);
struct TFaturaListesiFiltresi {
    QString CariKodu;
    TDateTime Tarih1, Tarih2, Vade1, Vade2;
};
// TeslimCari: the delivery account's title is wanted (TESCARIUNVANI); without it its join is left out.
TListeSorgusu FaturaListesiSorgusu(TFrameTipi Tip, const TFaturaListesiFiltresi& F, bool TeslimCari = true);
TListeSorgusu FaturaAyrintiliSorgusu(TFrameTipi Tip, const TFaturaListesiFiltresi& F);
// The line view's fields, in order, and one row of them from a row of the line query.
const QStringList& AyrintiliAlanlari();
std::vector<Variant> AyrintiliSatir(TFrameTipi Tip, const TSatir& S);

// ---- cancel and undo ------------------------------------------------------------------------------
enum TIptalSonucu { isYapildi, isZatenIptal, isIptalDegil, isBulunamadi };
// Every row of the document gets kind 66 and keeps its own kind in ISLEM_KODU2, in one transaction
// (ISLEMLER first); FisiSil also removes its journal voucher in it.
TIptalSonucu BelgeyiIptalEt(fb::Database& Db, int IslemID, bool FisiSil,
                            OrtakIslemler::IYevmiyeServisi* Yevmiye);
void MuhasebeFisiniSil(fb::Database& Db, int IslemID, OrtakIslemler::IYevmiyeServisi* Yevmiye);
// Every cancelled row of the document gets back its own former kind; the voucher is rebuilt.
TIptalSonucu IptalVazgec(fb::Database& Db, int IslemID, OrtakIslemler::IYevmiyeServisi* Yevmiye);

// ---- what the lists' commands read ----------------------------------------------------------------
// The account's branch address codes, in the order they were added.
QStringList CariAdresKodlari(fb::Database& Db, const QString& CariKodu);
// Whether the document is there: a list row read again before a command acts on it.
bool BelgeVar(fb::Database& Db, int IslemID);
// The document's date; null when it is gone.
Variant BelgeTarihi(fb::Database& Db, int IslemID);
// The products on the stock lines of the documents, one entry per product in the order first met,
// its quantities summed; the second unit's quantity by the product's ratio (none: the quantity),
// the second unit the first when the product has none.
struct TBelgeUrunu {
    QString Kodu, Adi, Birim, Birim2;
    double Miktar = 0, Miktar2 = 0;
};
std::vector<TBelgeUrunu> BelgeUrunleri(fb::Database& Db, const std::vector<int>& IslemIDler);

// ---- linked documents -----------------------------------------------------------------------------
struct TBagliBelge {
    TDateTime Tarih;
    int IslemKodu = 0, IslemKodu2 = 0, IslemID = 0;
    QString BelgeNo, Aciklama;
    Currency GenelToplam;
};
// The documents converted into it first, then those sharing its lines.
std::vector<TBagliBelge> BagliBelgeler(fb::Database& Db, int IslemID);
struct TBagliBelgeDurumlari {
    bool AlinanSiparis = false, VerilenSiparis = false, IrsaliyeAlis = false, IrsaliyeSatis = false,
         FaturaAlis = false, FaturaSatis = false;
    QString AlinanSiparisBelgeNo, VerilenSiparisBelgeNo, IrsaliyeAlisBelgeNo, IrsaliyeSatisBelgeNo,
        FaturaAlisBelgeNo, FaturaSatisBelgeNo;
};
TBagliBelgeDurumlari BagliBelgeVarmi(fb::Database& Db, int IslemID);

// ---- conversion -----------------------------------------------------------------------------------
struct TDonusumKaynagi {
    const char16_t* Ad;
    int BelgeTuru;
    int DonusumTuru; // row code family of the source lines: 9 offer, 10 order, 3 stock
    std::vector<std::pair<const char16_t*, int>> Hedefler;
};
const std::vector<TDonusumKaynagi>& DonusumKaynaklari();
// The open documents of the account of the source (index of DonusumKaynaklari).
std::vector<TSatir> DonusumAdaylari(fb::Database& Db, int Kaynak, const QString& CariKodu);
// The note text of an invoice made from dispatch notes: "date - number " per note.
QString DonusumNotu(const std::vector<std::pair<TDateTime, QString>>& Irsaliyeler);

// ---- orders -----------------------------------------------------------------------------------------
QString SiparisDurumMetni(int Deger); // 1 .. 17
struct TSiparisListesiFiltresi {
    QString CariKodu;
    TDateTime Tarih1, Tarih2, TeslimTarih1, TeslimTarih2;
    int Durum = 1; // 0 Tümü, 1 Bekleyenler, 2 Kısmi Sevk Edilenler, 3 Hiç Sevk Edilmeyenler
};
// Alinan: received orders (17, status as text); else given orders (18, status 1 .. 17). The
// quantities of each order line are looked up by its line identity (an index read per line), and
// summed per order here: the list grows with the orders, not with their square.
std::vector<TSatir> SiparisListesi(fb::Database& Db, bool Alinan, const TSiparisListesiFiltresi& F);
// Toggles the hidden mark of an order; its new value.
bool SiparisGizliIsaretle(fb::Database& Db, int IslemID, bool Gizli);

// ---- offers and dispatch notes --------------------------------------------------------------------
struct TTeklifListesiFiltresi {
    QString CariKodu;
    TDateTime Tarih1, Tarih2, Vade1, Vade2;
    int SonDurum = -1;            // -1 all, 1 waiting, 2 approved, 3 declined
    int Durum1 = -1, Durum2 = -1; // "Bekliyor" (-1, -1), "Tümü" (-1, 500), "İşlemi Bitmiş" (0, 500)
};
TListeSorgusu TeklifListesiSorgusu(bool Alinan, const TTeklifListesiFiltresi& F);
// The converted document's kind by DURUM (0 for another).
int TeklifBagliBelgeTuru(bool Alinan, int Durum);
struct TIrsaliyeListesiFiltresi {
    QString CariKodu;
    TDateTime Tarih1, Tarih2, Vade1, Vade2;
};
TListeSorgusu IrsaliyeListesiSorgusu(bool Satis, const TIrsaliyeListesiFiltresi& F);
// The accounts of the selected notes once each, by title; nothing for an empty list.
TListeSorgusu PostaEtiketiSorgusu(const std::vector<int>& CariIDleri);

// Bulk invoicing: one sales invoice per sales dispatch note.
struct TTopluFaturaSatiri {
    int IslemID = 0;
    QString CariKodu, CariGorunen;
    Currency Tutar, DovizTutar;
};
class ITopluFaturaHedefi {
public:
    virtual ~ITopluFaturaHedefi() = default;
    // Builds the invoice from the note, sets its account, description, date and number and saves
    // it as one new document; false when the save failed (the document stays for the user).
    virtual bool FaturaKes(const TTopluFaturaSatiri& Not, const QString& Aciklama, TDateTime Tarih,
                           const QString& FaturaNo, int& FaturaIslemID) = 0;
    virtual void Yazdir(int /*FaturaIslemID*/, const TTopluFaturaSatiri& /*Not*/) {}
    virtual void Ilerle(int /*Sira*/, const QString& /*Metin*/) {}
};
struct TTopluFaturaSonucu {
    std::vector<int> Faturalar;
    int Atlanan = 0;
    bool Hata = false;
};
// Notes are read again before each invoice: one invoiced meanwhile, or a purchase-return note,
// is skipped without using up a number.
TTopluFaturaSonucu TopluFaturalandir(fb::Database& Db, const std::vector<TTopluFaturaSatiri>& Notlar,
                                     const QString& BaslangicNo, TDateTime Tarih, bool Yazilsin,
                                     ITopluFaturaHedefi& Hedef);

// ---- order-line picker ----------------------------------------------------------------------------
// The account's open order lines of the kind (17 or 18): each with its delivery looked up by its
// identity and the account's stock of its item.
std::vector<TSatir> SiparisSatirlari(fb::Database& Db, const QString& CariKodu, int IslemKodu);
struct TSiparisKaydi {
    int SatirID = 0;
    QString CariKodu;
    TDateTime SiparisTarihi;
    QString StokKodu, SiparisNo;
    int SiparisDovizCinsi = 0, OrjinalDovizCinsi = 0;
    Currency FiyatTL, FiyatDoviz, SatirDovizFiyati;
    int SatirDovizCinsi = 0;
    Currency IskOrani[8];
    Currency ToplamMiktar, Gerceklesen, KalanMiktar;
    QString SatirAciklamasi;
    TDateTime Vade;
    int VadeGun = 0;
};
// False (record empty) when no order line has the id.
bool SiparisDurumu(fb::Database& Db, int SatirID, TSiparisKaydi& Kayit);

// ---- shipment lists and remaining orders ----------------------------------------------------------
struct TSevkiyatFiltresi {
    QString CariKodu;
    TDateTime Tarih1, Tarih2;
};
TListeSorgusu SevkiyatSorgusu(bool Ozet, const TSevkiyatFiltresi& F);
struct TKalanSiparisFiltresi {
    QString CariKodu, StokKodu, SiparisNo;
    TDateTime Tarih1, Tarih2, TeslimTarih1, TeslimTarih2;
    bool TumunuGoster = false;
};
// The order lines with their delivered quantity (looked up per line) and the stock of their item
// (one grouped pass, within the list's filters), merged here.
std::vector<TSatir> KalanSiparisler(fb::Database& Db, bool Alinan, const TKalanSiparisFiltresi& F);
std::vector<TSatir> SiparisOzeti(fb::Database& Db, bool Alinan);

} // namespace BelgeListeleri
