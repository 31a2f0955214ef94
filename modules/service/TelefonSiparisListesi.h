#pragma once
// The back office of the telephone orders without a widget: the order states with their captions,
// workflow commands, rights and texts; the order list's statement (the customer and invoice-number
// joins only when their columns are in use); the lines of one order; the move of selected orders to
// a new state (each order committed on its own); and bulk invoicing of orders, each order read again
// before its invoice so that one invoiced meanwhile uses no number.
#include "modules/documents/BelgeListeleri.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <span>
#include <vector>

namespace fb {
class Database;
}

namespace TelefonSiparisListesi {

using BelgeListeleri::TListeSorgusu;
using BelgeListeleri::TSatir;

// The order state stored in ISLEMLISTE.SIPARIS_SON_DURUM; the numbers are the stored contract, not
// the order of the workflow.
enum TSiparisDurumu : int {
    sdOnayBekliyor = 1,
    sdOnaylandi = 2,
    sdGonderildi = 3,
    sdTeslimEdildi = 4,
    sdIadeEdildi = 5,
    sdIptalEdildi = 6,
    sdPaketlemede = 7,
    sdKargoyaVerildi = 8,
    sdDegisim = 9,
};

struct TDurumTanimi {
    TSiparisDurumu Deger;
    const char16_t* Baslik;      // in the list and the reports
    const char16_t* KutuBasligi; // the state filter box
    const char16_t* Komut;       // the workflow command that sets it
    const char* YetkiKodu;       // the yes/no right of that command
    const char* Parametre;       // of the state criterion
    int Resim;                   // of the shared image list
    const char16_t* YetkisizMetni;
    const char16_t* IlerlemeMetni;
    const char16_t* OnaySorusu;
    const char16_t* BittiMetni;
};

// In the order of the state boxes and of the state criterion: 1, 7, 2, 3, 8, 4, 5, 6, 9.
std::span<const TDurumTanimi> DurumTanimlari();
// Nullptr for a value outside 1..9 (0 of imported documents among them).
const TDurumTanimi* DurumTanimi(int Deger);
// The caption of a stored value; empty for null and any other value.
QString DurumBasligi(const Variant& Deger);

struct TSiparisListesiFiltresi {
    TDateTime Tarih1, Tarih2;    // each side off while empty
    QString CariKodu;            // empty: every customer
    std::vector<int> Durumlar;   // the ticked states; none: no statement at all
    bool MusteriAlanlari = true; // the customer's columns are in use
    bool FaturaNo = true;        // the invoice number is in use
    bool GrupAdlari = true;      // the names of the codes are in use
    // The columns to read (the statement holds no other, and no join none of them needs); empty:
    // every column of the joins above.
    QStringList Alanlar = {};
};

// The received orders of the filter, by date and document id; empty (no SQL) when no state is
// ticked. The customer's columns come as UNVANI, CEP_TELEFONU1, ADRES (ADRES1 + " " + ADRES2),
// ADRES_ILILCE (also as ADRES_ILI and ADRES_ILCESI), IS_TELEFONU1, FAKS1, EPOSTA, VERGI_DAIRESI,
// VERGI_NO_TCNO; the sales invoice's number as FATNO; the names of the special codes 1-4 as
// OZEL_KOD1_ACIKLAMA .. OZEL_KOD4_ACIKLAMA, of the shipment and payment kinds as SEVKIYAT_ADI and
// ODEME_ADI.
TListeSorgusu SiparisListesiSorgusu(const TSiparisListesiFiltresi& F);

// The lines of the order with an outgoing quantity, in their order, with the stock name (STOK_ADI).
TListeSorgusu SiparisSatirlariSorgusu(int ID, int IslemID);

// The users' names by their codes, as the columns of who took and who last saved an order show
// them; read from the management database's KULLANICILAR. A user without a name has no entry.
QHash<QString, QString> KullaniciAdlari(fb::Database& Yonetim);

// Sets the state of each order's header, in the given order, each in a transaction of its own;
// nothing else is written. Documents with no header (deleted meanwhile) are passed over. Gives how
// many headers changed; a value outside the table changes none.
int SiparisDurumuDegistir(fb::Database& Db, const std::vector<int>& IslemIDler, int YeniDurum);

// One sales invoice per order, in the given order. Each order's header is read again first: one
// that is no longer a received order, or that was converted meanwhile (DURUM above 0 or linked to
// another document), is passed over without using a number. The first failed save stops the run.
BelgeListeleri::TTopluFaturaSonucu
TopluFaturalandir(fb::Database& Db, const std::vector<BelgeListeleri::TTopluFaturaSatiri>& Siparisler,
                  const QString& BaslangicNo, TDateTime Tarih, bool Yazilsin,
                  BelgeListeleri::ITopluFaturaHedefi& Hedef);

} // namespace TelefonSiparisListesi
