#pragma once
// Readers of cash boxes, bank accounts, cheques and notes, income and expense accounts, ledger
// accounts, group definitions and the firm's own record, and the state of a cheque or note.
#include "core/lib/Numaralandirmalar.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"
#include "platform/types/Variant.h"

#include <QString>
#include <cstdint>

namespace Kitaplik {

struct TKasaKaydi {
    int32_t ID = 0;
    QString Kodu, Adi, GrupKodu, ParaBirim, MuhasebeKodu;
    int32_t DovizCinsi = 0;
};

struct TBankaKaydi {
    int32_t id = 0;
    QString GrupKodu, Kodu, HesapNo, Adi, Sube;
    int32_t HesapTipi = 0; // TBankaHesapTurleri
    QString Rumuz;
    int32_t ParaBirimi = 0;
    QString MusteriTemsilcisi, Telefon1, Telefon2, Faks1, Faks2, MuhasebeKodu, MuhasebeVerCek;
    int32_t OrjinalDoviz = 0;
};

struct TKambiyoKaydi {
    int32_t ID = 0;
    int32_t Kambiyo_Turu = 0; // 0 customer cheque, 1 own cheque, 2 customer note, 3 own note
    QString Cari_Kod, Banka_Kod, Kasa_Kod, Ciro_Kod, Belge_No;
    TDateTime Vadesi;
    QString Keside_Yeri, Kesideci, Ciro_Eden, Banka, Sube, Hesap_No;
    int32_t Orjinal_Belge = 0;
    Currency Tutar;
    int32_t Doviz_cinsi = 0;
    Currency Doviz_Tutar;
    QString Notlar;
    uint16_t SonDurum = 0;
    QString Mahkeme, OdeyecekUnvan, OdeyecekAdres, OdeyecekVergiTc, OdeyecekTelefon;
    QString KefilUnvan, KefilAdres, KefilVergiTc, KefilTelefon;
    TDateTime Tarih_Son_Islem, Tarih_Ilk_Islem;
    Currency DovizKuru, KurFarki;
};

struct TGelirHesaplari {
    int32_t ID = 0;
    QString KOD;
    int32_t TIPI = 0;
    QString GRUP_KODU, ADI;
    Currency KDV_ORAN;
    QString BIRIM, MUHASEBE_KODU, KDV_HES, MUHASEBE_OTV, MUHASEBE_STOPAJ, MUHASEBE_OZISLEM;
    bool KDV_DAHIL = false;
    Currency OTVORAN, STOPAJORAN;
    QString MUHASEBE_ITHALAT;
};

struct TGiderHesaplari : TGelirHesaplari {
    QString MUHASEBE_ITHALAT_KAP;
};

struct THesapPlaniKaydi {
    int32_t ID = 0;
    QString KOD, ADI;
    bool Muavin = false; // no sub-accounts: postings go to this account
};
using TUyeHesapPlaniKaydi = THesapPlaniKaydi;

struct TGrupKaydi {
    int32_t ID = 0;
    QString GrupTuru; // TGrupTuru ordinal as text
    QString GrupKodu, GrupAdi;
    int32_t Entegre = 0;
    QString MuhasebeKodu;
    int32_t Carpan = 0;
    int32_t Bolen = 0; // never 0 when read: a stored 0 reads as 1
    QString ALIS_HESABI, ALIS_ITHALAT, ALISTAN_IADELER, ALIS_KDV_HES, ALIS_IADE, ALIS_ISKONTO;
    QString SATIS_HESABI, SATIS_KDV_HES, SATIS_YDISI, SATIS_IADE, SATIS_IADE_KDV, SATIS_ISKONTO, SATIS_YKASA;
    QString SATILAN_MM, OTV_HESABI, STOPAJ_HESABI, OIV_HESABI, KDV_TEVKIFAT_Hes, GENIS_ACIKLAMA;
};

struct TFirmaBilgileri {
    int32_t ID = 0;
    QString KODU, UNVANI, ADRES1, ADRES2, ADRES_ILILCE, VERGI_DAIRESI, VERGI_NO;
    QString ADRES_TAM; // ADRES1, ADRES2, ADRES_ILILCE joined by blanks
    QString TELEFON, FAKS, EMAIL, WEB;
    QString ILETISIM_TAM; // TELEFON, FAKS, EMAIL, WEB joined by blanks
    Currency SERMAYE, YILLIKFAIZORANI;
    int32_t SMS_FIRMASI = 0;
    QString SMS_GONDERICI, SMS_KULLANICI;
    QString SMS_SIFRE; // protected form; Kitaplik::GizliDegerAc opens it for the SMS call
    QString MersisNo, TicSicNo;
};

// Key kinds: 0 KASA_KODU, 1 ID, 2 KASA_ADI.
bool KasaKaydiOku(const Variant& Anahtar, uint8_t AnahtarTuru, TKasaKaydi& Kayit);
// Key kinds: 0 KODU, 1 BANKA_ADI.
bool BankaKaydiOku(const Variant& Anahtar, uint8_t AnahtarTuru, TBankaKaydi& Kayit);
// Key kind: 0 ID.
bool KambiyoKaydiOku(const Variant& Anahtar, uint8_t AnahtarTuru, TKambiyoKaydi& Kayit);
// Key kinds: 0 KOD, 1 ADI. With SadeceDetay, a code that has sub-codes is not found.
bool GelirKaydiOku(const Variant& Anahtar, uint8_t AnahtarTuru, TGelirHesaplari& Kayit,
                   bool SadeceDetay = false);
// Key kinds: 0 KOD, 1 ADI. Only detail codes (without sub-codes) are found.
bool GiderKaydiOku(const Variant& Anahtar, uint8_t AnahtarTuru, TGiderHesaplari& Kayit);
bool HesapPlaniKaydiOku(const QString& Kod, THesapPlaniKaydi& Kayit);
bool UyeHesapPlaniKaydiOku(const QString& Kod, TUyeHesapPlaniKaydi& Kayit);
// Key kinds: 0 ID, 1 GRUP_KODU, 2 GRUP_ADI, always within the group kind. A document special
// code kept as free text ("metin" in its setting) has no list: found with the empty record.
bool GrupKaydiOku(const Variant& Anahtar, uint8_t AnahtarTuru, TGrupTuru GrupTuru, TGrupKaydi& Kayit);
// The name of the group of that kind and code from the data module's copy of GRUPLAR (filled
// when it is closed or empty); empty for a blank code, no data module or no such group.
QString GrupAdiBul(const QString& Kod, TGrupTuru GrupTuru);
// The first FIRMA row.
bool FirmaBilgileriOku(TFirmaBilgileri& Kayit);

// Single values; a blank key or no row gives the empty text.
QString KasaAdiOku(const QString& KasaKodu);
QString BankaUnvaniOku(const QString& BankaKisaAdi);
QString BankaHesapBilgisiOku(const QString& BankaKodu); // name, branch and account number
QString GelirAdiOku(const QString& GelirKodu);
QString GiderAdiOku(const QString& GiderKodu);

// Whether a movement with this id and date would be the latest movement of the cheque or note
// (a movement not yet stored, id 0 or less, always is).
bool KambiyoSonHareketi(int32_t KambiyoID, int32_t HareketID, TDateTime Tarih);
// The state a latest movement of kind IslemKodu (header KOD as BelgeKodu) gives.
int32_t KambiyoDurumu(int32_t IslemKodu, int32_t BelgeKodu);
// Sets KAMBIYO.SONDURUM from the latest movement (the later day, then the greater slip id) and commits.
void KambiyoSonIslemBul(int32_t KambiyoID);

} // namespace Kitaplik
