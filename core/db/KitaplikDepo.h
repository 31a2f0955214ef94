#pragma once
// Readers of warehouses, sales representatives, import and export files, serviced products,
// import templates, cash registers and association members, and three small routines on
// documents and pictures.
#include "core/lib/Numaralandirmalar.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"
#include "platform/types/Variant.h"

#include <QString>
#include <array>
#include <cstdint>

class QImage;

namespace Kitaplik {

struct TDepoKaydi {
    int32_t Id = 0;
    QString DepoKodu, DepoAdi, DepoAdresi;
};

struct TPlasiyerKaydi {
    QString Kodu, TcNo, AdiSoyadi;
    int32_t Cinsiyeti = 0;
    TDateTime IseBaslamaTarihi, IsiBirakmaTarihi;
    QString TelefonEv, TelefonCep, TelefonFaks, EPosta;
    int32_t PrimHesaplamaYontemi = 0;
    Currency SabitUcret;
    Currency SatisTutar1, SatisTutar2, SatisTutar3, SatisTutar4, SatisTutar5;
    Currency SatisPrim1, SatisPrim2, SatisPrim3, SatisPrim4, SatisPrim5;
};

struct TIthalatIhracatKaydi {
    int32_t ID = 0;
    int32_t TIP = 0;
    QString DOSYA_NO;
    TDateTime TARIH_ACILIS, TARIH_KAPANIS;
    QString CARI_KOD, ACIKLAMA;
    bool DURUM = false;
    QString IADE_ISLEM_TURU;
};

struct TUrunKaydiTS {
    int32_t ID = 0;
    QString CARI_KOD, URUN_KODU, URUN_GRUP, URUN_ADI, MARKA, MODEL, SERI_NO, ACIKLAMA, AKSESUAR;
    TDateTime ALIS_TARIHI;
    QString ALINAN_YER;
    TDateTime GARANTI_BLANGIC, GARANTI_BITIS;
};

struct TSablonKaydi {
    int32_t ID = 0;
    QString KODU;
    int32_t ISLEM_TURU = 0; // TVeriAktarimIslemTuru
    QString SABLON_ADI;
    int32_t DOSYA_TURU = 0;
    QString DOSYA_KONUM, OTURUM_ADRES, OTURUM_KULLANICI;
    QString OTURUM_PAROLA; // protected form; Kitaplik::GizliDegerAc opens it for the remote source
    std::array<QString, 51> SutunDegerleri; // elements 1..50 from E01D..E50D; 0 unused
};

struct TYazarKasaKaydi {
    int32_t ID = 0;
    QString KOD, ADI;
    int32_t MODEL = 0;
    QString ILETISIM_PORTU;
    int32_t ILETISIM_HIZI = 0, PAKET_BEKLEME_SURESI = 0;
    QString GONDERME_KOMUT, ALMA_KOMUT, ILETISIM_DOSYA_ADI;
    TDateTime SIFIRLAMA_TARIHI;
    QString KASA_KOD;
    int32_t STOP_BIT = 0, DATA_BIT = 0;
};

// The reader fills ID, gender, identity number, names, father's name, member number, group,
// mobile phone, e-mail and accounting code; the other fields stay empty.
struct TUyeKaydi {
    int32_t ID = 0;
    int32_t NC_CINSIYET = 0;
    QString NC_UYRUGU, NC_SERI, NC_SIRA, NC_TCKIMLIK, NC_ADI, NC_SOYADI, NC_BABA_ADI, NC_ANA_ADI,
        NC_DOGUM_YERI;
    TDateTime NC_DOGUM_TARIHI;
    uint16_t NC_MEDENI_HALI = 0;
    TDateTime NC_EVLENME_TARIH;
    QString NC_DINI, NC_KAN_GRUBU, NC_KAY_YER_IL, NC_KAY_YER_ILCE, NC_KAY_YER_MAH_KOY, NC_CILT,
        NC_AILE_SIRA_NO, NC_SIRA_NO, NC_VER_YER;
    uint16_t NC_VERILIS_NEDENI = 0;
    QString NC_KAYIT_NO;
    TDateTime NC_VERILIS_TARIH;
    QString NC_ONCEKI_SOYADI, UY_UYE_NO;
    TDateTime UY_BASVURU_TARIH, UY_KARAR_TARIH;
    QString UY_KARAR_NO, UY_UNVANI, UY_UYELIK_GRUBU;
    int32_t UY_ILETISIM_GRUBU = 0;
    QString UY_UYLIKTEN_CIKTI;
    uint16_t UY_CIKMA_SEKLI = 0;
    TDateTime UY_CIKIS_TARIH;
    QString UY_CIKIS_NEDENI;
    int32_t UY_OZELKOD1 = 0, UY_OZELKOD2 = 0, UY_OZELKOD3 = 0, UY_OZELKOD4 = 0, UY_OZELKOD5 = 0,
            UY_OZELKOD6 = 0;
    QString AD_YERLESIM, AD_MAHALLE, AD_CADDESOK, AD_KAPINO, AD_DAIRENO, AD_IL, AD_ILCE, AD_POSTAKOD, AD_ULKE,
        AD_ISYERI;
    int32_t AD_IRTIBAT = 0;
    QString AD_TELEV1, AD_TELEV2, AD_TELCEP1, AD_TELCEP2, AD_TELFAKS1, AD_TELFAKS2, AD_EMAIL, AD_WEB,
        EK_REFUYE;
    int32_t EK_ASKERLIK = 0;
    QString EK_EHLIYET, EK_SOSYAL_GUVENLIK, EK_SOSYAL_GUV_NO;
    TDateTime EK_SOSYAL_GUV_BAS_TA;
    QString NOT1, NOT2, NOT3, MUHASEBE_KODU, HESAP_TIPI, UY_ALT_GRUP;
};

struct TFaaliyetKaydi {
    int32_t ID = 0;
    QString KODU, KONUSU, DETAYLARI, ORGANIZATOR;
    TDateTime BASLAMA, BITIS;
    QString KATILACAK_GRUP;
    Currency BUTCESI;
};

struct TUyeIsyeriKaydi {
    int32_t ID = 0;
    QString ISYERI_KODU, UNVANI, SEKTOR, KURULUS_YILI, FAALIYET_TURU, TEL_1, TEL_2, TEL_FAKS1, TEL_FAKS2,
        TEL_CEP1, TEL_CEP2, EMAIL, WEB, VERGI_DAIRESI, VERGI_NO;
    int32_t CALISAN_SAYI = 0;
    QString YETKILI1, YETKILI1_GOREV, YETKILI2, YETKILI2_GOREV, URUNLERI, GENIS_ACIKLAMA, ADRES, ADRES_ILILCE;
};

// Key kinds: 0 DEPO_KODU, 1 ID, 2 DEPO_ADI.
bool DepoKaydiOku(const Variant& Anahtar, uint8_t AnahtarTuru, TDepoKaydi& Kayit);
bool PlasiyerKaydiOku(const QString& Kodu, TPlasiyerKaydi& Kayit);
// The file with this number and kind (import and export files are numbered apart).
bool IthalatIhracatKaydiOku(const QString& DosyaNo, int32_t DosyaTipi, TIthalatIhracatKaydi& Kayit);
// Key kind: 0 URUN_KODU.
bool UrunKaydiOku(const Variant& Anahtar, uint8_t AnahtarTuru, TUrunKaydiTS& Kayit);
// Key kinds: 0 KODU, 1 ID, 2 SABLON_ADI, always within the import kind.
bool SablonKaydiOku(const Variant& Anahtar, uint8_t AnahtarTuru, TVeriAktarimIslemTuru IslemTuru,
                    TSablonKaydi& Kayit);
// Key kinds: 0 KOD, 1 ID, 2 ADI.
bool YazarKasaKaydiOku(const Variant& Anahtar, uint8_t AnahtarTuru, TYazarKasaKaydi& Kayit);
// Key kinds: 0 UY_UYE_NO, 1 NC_ADI, 2 NC_SOYADI, 3 NC_TCKIMLIK. A failing statement reads as
// not found.
bool UyeKaydiOku(const QString& Anahtar, uint8_t AnahtarTuru, TUyeKaydi& Kayit);
// Key kinds: 0 KODU, 1 KONUSU.
bool FaaliyetKaydiOku(const QString& Anahtar, uint8_t AnahtarTuru, TFaaliyetKaydi& Kayit);
// Key kinds: 0 ID, 1 ISYERI_KODU, 2 UNVANI.
bool UyeIsyeriKaydiOku(const Variant& Anahtar, uint8_t AnahtarTuru, TUyeIsyeriKaydi& Kayit);

QString DepoAdiOku(const QString& DepoKodu);
// ISLEM_ID of the first header of this kind with this number; 0 for a blank number or none.
int32_t BelgeIslemIDBul(const QString& BelgeNo, int32_t IslemKodu);
// Loads the picture in the blob column of the row with this ID; the picture is left as it was
// when there is no row, no picture or the data is no picture. Table and column must be a table
// and a column of the open database (checked before any SQL is built).
void ResimOku(int32_t ID, const QString& TabloAdi, const QString& AlanAdi, QImage& Resim);
// Frees the documents carried into the ledger entry: headers get ENTEGRE_ID 0 and DURUM -1,
// rows ENTEGRE_ID 0.
void EntegreIsaretleriniSifirla(int32_t EntegreID);

} // namespace Kitaplik
