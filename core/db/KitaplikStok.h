#pragma once
// Reader of one stock card with the names of its special codes, and its balance figures.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"
#include "platform/types/Variant.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace fb {
class Database;
}

namespace Kitaplik {

struct TStokAnalizBilgisi {
    Currency KalanMiktar;   // quantity in minus quantity out
    Currency OrtalamaAlis;  // average purchase price
    Currency OrtalamaSatis; // average sale price
};

struct TStokKaydi {
    int32_t ID = 0;
    QString Stok_Kodu, Stok_Adi;
    int32_t Stok_Turu = 0;
    QString Grup_Kodu, Barkod, Birim, Birim2;
    double Birim1_Kac_Birim2 = 0;
    QString Birim3;
    double Birim1_Kac_Birim3 = 0;
    QString Birim4;
    double Birim1_Kac_Birim4 = 0;
    QString Birim5;
    double Birim1_Kac_Birim5 = 0;
    QString AlisKdvOran, SatisKdvOran, GtipKodu;
    double Tl_Alis_Fiyati = 0, Tl_Par_Satis_Fiyati = 0, Tl_Toptan_Satis_Fiyati = 0;
    int32_t Doviz_Cinsi = 0;
    double Doviz_Alis_Fiyati = 0, Doviz_Per_Satis_Fiyati = 0, Doviz_Toptan_Satis_Fiyati = 0;
    double Azami_Stok = 0, Asgari_Stok = 0;
    int16_t StokUyari = 0;
    int32_t Gruplama = 0;
    int32_t StokTuru = 0;
    QString MuhasebeKoduAlis, MuhasebeKoduSatis, MuhasebeKoduYDSatis, MuhasebeKoduSatisIade;
    double AlisFiyati = 0, PerakendeSatisFiyati = 0, PerakendeSatisFiyatiDoviz = 0, ToptanSatisFiyati = 0,
           ToptanSatisFiyatiDoviz = 0;
    TStokAnalizBilgisi Analiz;
    QString MUHASEBE_ALIS_KDV, MUHASEBE_SATIS_KDV, MUHASEBE_ALISTAN_IADELER, MUHASEBE_ALIS_IADE, MUHASEBE_SMM,
        MUHASEBE_SATIS_ISK, MUHASEBE_ALIS_ISK, MUHASEBE_OTV, MUHASEBE_STOPAJ, MUHASEBE_OZISLEM,
        MUHASEBE_SATIS_IADE_KDV;
    double TL_OZEL_FIYAT_1 = 0, TL_OZEL_FIYAT_2 = 0, TL_OZEL_FIYAT_3 = 0, TL_OZEL_FIYAT_4 = 0,
           TL_OZEL_FIYAT_5 = 0;
    double DOVIZ_OZEL_FIYAT_1 = 0, DOVIZ_OZEL_FIYAT_2 = 0, DOVIZ_OZEL_FIYAT_3 = 0, DOVIZ_OZEL_FIYAT_4 = 0,
           DOVIZ_OZEL_FIYAT_5 = 0;
    Currency PAR_SATIS_KAR_ORAN, TOPTAN_SATIS_KAR_ORAN, OZEL_FIYAT_1_ORAN, OZEL_FIYAT_2_ORAN,
        OZEL_FIYAT_3_ORAN, OZEL_FIYAT_4_ORAN, OZEL_FIYAT_5_ORAN;
    int32_t PAR_SATIS_KAR_ORAN_TIPI = 0, TOPTAN_SATIS_KAR_ORAN_TIP = 0, OZEL_FIYAT_1_ORAN_TIP = 0,
            OZEL_FIYAT_2_ORAN_TIP = 0, OZEL_FIYAT_3_ORAN_TIP = 0, OZEL_FIYAT_4_ORAN_TIP = 0,
            OZEL_FIYAT_5_ORAN_TIP = 0;
    int32_t DEPARTMAN = 0;
    bool KDV_DAHIL = false;
    TDateTime FIYAT_GUNCELLEME;
    QString STOK_KOD_FIRMA, STOK_KOD_FIRMA2, STOK_KOD_FIRMA3, STOK_KOD_FIRMA4, STOK_KOD_FIRMA5,
        STOK_KOD_FIRMA6;
    QString STOK_EK_ACIKLAMA, GENIS_ACIKLAMA;
    Currency OTVORAN, STOPAJORAN;
    QString MUHASEBE_ITHALAT, SEZONYIL, MODEL, SERINO;
    double AGIRLIK = 0;
    QString AMBALAJSEKLI;
    double AMBALAJAGIRLIGI = 0;
    QString URETICI, MENSEI, GARANTISURESI;
    int32_t MIADI = 0;
    double OTVBIRIMFAYIT = 0;
    QString OZEL_MATRAH_NEDENI, TEVKIFAT_KODU, MUHASEBE_TEVKIFAT, OZELILETISIM_VERGI_KODU, OTV_VERGI_KODU,
        STOPAJ_VERGI_KODU, MUHASEBE_KODU_YZKSATIS;
    QString StokAdi_YabanciDil1, StokAdi_YabanciDil2, StokAdi_YabanciDil3;
    QString OzelKod1, OzelKod2, OzelKod3, OzelKod4;
    QString OzelKod1Aciklama, OzelKod2Aciklama, OzelKod3Aciklama, OzelKod4Aciklama;
    double Genislik = 0, Uzunluk = 0, Yukseklik = 0, Alan = 0, Hacim = 0;
};

// Key kinds: 0 STOK_KODU, 1 BARKOD, 2 STOK_ADI, 3 STOK_KOD_FIRMA; any other reads nothing.
// Resim (when given) is emptied and receives the RESIM blob of the card; Analiz is filled when
// AnalizYap is set (zero for an unknown card).
bool StokKaydiOku(const Variant& Anahtar, uint8_t AnahtarTuru, TStokKaydi& Kayit, QByteArray* Resim = nullptr,
                  bool AnalizYap = false);

// The stock lines of the code (row code 3) summed: remaining quantity and average purchase and
// sale price. Lines of deleted documents do not count; an average with no quantity on its side
// is 0.
void StokAnalizBilgisiOku(const QString& StokKodu, TStokAnalizBilgisi& Analiz);

// Stok_Adi of the card with the code; empty for a blank code or no card.
QString StokAdiOku(const QString& StokKodu);
// The name of the first card of the code as written, read in its own transaction.
QString StokAdiGetir(fb::Database& Db, const QString& StokKodu);

} // namespace Kitaplik
