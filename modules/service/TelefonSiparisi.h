#pragma once
// A telephone order: a received order (document kind 17) with its header (ISLEMLISTE), its
// current-account row (row code 19) and one row per line (row code 22), stored through the save
// chain together with the customer's CARI row and the history row, all in one transaction. The
// customer is identified by a current-account code that is normally a telephone number: an
// unknown ten-digit number becomes a new account at the first save.
//
// The order list and other screens read and write orders through Oku, Kaydet and Sil.
#include "modules/documents/BelgeZinciri.h"
#include "modules/service/TelefonSiparisiSatirlari.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace fb {
class Database;
class Transaction;
} // namespace fb

namespace TelefonSiparisi {

using TelefonSiparisiSatirlari::TSiparisSatiri;

// The customer as the order's band shows it.
struct TMusteri {
    QString Kodu; // the telephone number, or another account code
    QString Unvani, AdiSoyadi, Adres1, Adres2, AdresIlilce, VergiDairesi, VergiNo, IsTelefonu;
    bool operator==(const TMusteri&) const = default;
};

// The account behind a customer code, as far as the order needs it.
struct TMusteriKaydi {
    int ID = 0; // 0: no such account
    TMusteri Bant;
    QString CepTelefonu;
    int VadeGunSayisi = 0;
    Currency RiskLimiti;
    int LimitUyarisi = 0; // 4 "Siparişde", 5 "Tümünde" check orders
};
// The account with exactly that code; ID 0 when there is none.
TMusteriKaydi MusteriOku(fb::Database& Db, const QString& Kodu);

// The stock card with exactly that code, as a line takes it.
std::optional<TelefonSiparisiSatirlari::TStokBilgisi> StokOku(fb::Database& Db, const QString& Kodu);

// Whether a tax office (VERGI_DAIRELERI.VD_ADI) or a province-district (ILILCE.ILILCE) of exactly that
// name is defined.
bool VergiDairesiVarMi(fb::Database& Db, const QString& Adi);
bool IlIlceVarMi(fb::Database& Db, const QString& Adi);

// The order states (SIPARIS_SON_DURUM) in the order the entry screen lists them.
struct TSiparisDurumu {
    int Deger;
    const char16_t* Adi;
};
const std::vector<TSiparisDurumu>& SiparisDurumlari();
QString SiparisDurumuAdi(int Deger);

// One order as its screen holds it.
struct TSiparis {
    int IslemID = -1; // below 1: not stored yet
    QString SiparisNo, TakipNo, Aciklama;
    TDateTime Tarih;
    TDateTime Vade; // delivery date
    std::array<QString, 4> OzelKod;
    QString SevkiyatSekli, OdemeSekli;
    Currency KargoUcreti;
    int OrjinalDoviz = 0; // 0 "Yerel Para", 1 "Döviz"
    int DovizCinsi = 0;
    double Kur = 0; // 0 is stored as 1
    int SonDurum = 1;
    QString Not1, Not2, Not3;
    TMusteri Musteri;
    std::vector<TSiparisSatiri> Satirlar;
    // Who first saved the order and when (taken when it is opened; empty for a new order).
    OrtakIslemler::TKayitOlusturmaBilgisi Olusturma;
    // The stored header's last-save stamp as read with the order: a save that finds another one
    // (saved or deleted elsewhere meanwhile) writes nothing.
    std::optional<TDateTime> OkunanSonKayit;
    // The earlier documents the order is made from (DonusumdenSiparis): each save marks their
    // headers and rows with the order's id, and their headers as converted (DURUM 1).
    std::vector<int> Kaynaklar;
};

// The caption of the first required field that is empty ("Cari Hesap", "Tarih", "Fatura No",
// "Unvanı", "Adres", "İl-İlçe"), or nothing.
QString EksikAlan(const TSiparis& Siparis);
// The first line without a stock code, or -1.
int StokKodsuzSatir(const TSiparis& Siparis);

// The question of the risk-limit check, or nothing when the order is not checked or stays within
// the limit: only new orders of accounts whose limit warning is 4 or 5, with the account's current
// risk plus the order's total above the limit (a limit of 0 counts as a limit).
std::optional<QString> RiskLimitiSorusu(const TMusteriKaydi& Cari, Currency MevcutRisk, Currency Toplam,
                                        bool YeniSiparis);

// "Alınan Sipariş", followed by " - " and the title when there is one.
QString OtomatikAciklama(const QString& Unvani);

// The delivery date: order date plus the term days (the account's default term when they are 0 or
// less); the order date itself without a term. VadeGun receives the term used.
TDateTime VadeHesapla(TDateTime Tarih, double& VadeGun, int VarsayilanVade);

// Stores the order and returns its id. A new order (or FarkliKayit) gets a new id and keeps the
// typed number; a stored one has its rows replaced under the same id and keeps the order state
// stored at the time of the save, since that state is moved by the order list. Every header column
// the order does not set keeps its stored value. Birlestir merges equal lines first (setting
// STOK_GRUPLAMA). The customer's account is created or has its contact fields updated in the
// same transaction. The order's lines are replaced by the stored ones only on success.
int Kaydet(OrtakIslemler::TBelgeZinciri& Zincir, fb::Database& Db, TSiparis& Siparis,
           bool FarkliKayit = false, bool Birlestir = false);

// The stored order (IslemID -1 when there is none), its lines in the order they were written.
TSiparis Oku(fb::Database& Db, int IslemID);

// Deletes the order for good with a history row of kind 2; its customer stays. The documents it
// was made from are no longer marked as converted (ENTEGRE_ID 0, their headers' DURUM -1).
bool Sil(OrtakIslemler::TBelgeZinciri& Zincir, fb::Database& Db, int IslemID);

// A new, unsaved order made from earlier documents of kind IslemKodu (offers or orders), in the
// order given: the customer code, the date (Tarih), the next order number; from each source in
// turn (a later one over an earlier) the currency side, the tracking code, the special codes and
// the notes; and the sources' stock lines (row code 22 or 23 of that kind) one after the other,
// with their stock names and units. An id without a header is passed over; Kaynaklar keeps the
// ids for the marks of the save.
TSiparis DonusumdenSiparis(fb::Database& Db, const std::vector<int>& Kaynaklar, int IslemKodu,
                           const QString& CariKod, TDateTime Tarih);

// The customer's row: a new account (passive "F", account type 0, ledger code from "120" and the
// code) or, for an existing one, only its contact fields; CEP_TELEFONU1 takes the code when it is
// a telephone number. Inside the caller's transaction.
void MusteriKaydiYaz(fb::Database& Db, fb::Transaction& Tr, const TMusteri& Musteri);

// One earlier order of a customer for the history tab.
struct TGecmisSiparis {
    int IslemID = 0, IslemKodu = 0;
    TDateTime Tarih, Vade;
    QString CariKod, Unvani, CepTelefonu, SiparisNo, SevkiyatTuru, OdemeSekli, Aciklama, TakipKodu;
    int Durum = -1, SonDurum = 0;
    Currency Tutar, DovizTutar;
};
// Every received order of the code, newest date first.
std::vector<TGecmisSiparis> OncekiSiparisler(fb::Database& Db, const QString& CariKod);

} // namespace TelefonSiparisi
