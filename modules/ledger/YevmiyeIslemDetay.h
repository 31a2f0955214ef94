#pragma once
// One document read into memory for its journal voucher: the header, every line with the master
// data the posting rules need (current account, member, bank account, cash box, expense and
// income account, tax-like payment group, cheque or note, stock card), and every account code a
// line may be posted to, already expanded from the account-code templates.
#include "modules/ledger/HesapKoduSablonlari.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"
#include "platform/types/Variant.h"

#include <QHash>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace fb {
class Database;
class Transaction;
} // namespace fb

namespace OrtakIslemler {
struct TIslemListesiKaydi;
struct TIslemKaydi;
} // namespace OrtakIslemler

namespace YevmiyeIslemDetay {

using HesapKoduSablonlari::THesapPlaniKodTanimi;

// ---- What the ledger reads of a document (filled from ISLEMLISTE / ISLEMLER, or by the save
// chain from the records it is writing).
struct TYevmiyeKaynakBaslik {
    int32_t ISLEM_ID = 0;
    uint16_t ISLEM_KODU = 0;
    int32_t DOVIZ_CINSI = 0;
    TDateTime TARIH;
    QString ACIKLAMA;
    QString ENTEGRE_EDILSIN;
    QString BELGE_NO;
    QString KOD, KOD2, KOD3;
    QString CARI_KOD, KASA_KOD, BANKA_KOD, UYE_NO;
    bool YAZAR_KASA_FISIDIR = false;
    QString KDV_ISTISNA_SEBEBI;
    std::array<QString, 10> OZEL_KOD; // OZEL_KOD, OZEL_KOD2 .. OZEL_KOD10
    Currency KDV_TEVKIFAT;
    Currency BEDELSIZ_TOPLAM;
    double DOVIZ_KURU = 0.0;
};

struct TYevmiyeKaynakSatir {
    TDateTime TARIH, VADE;
    QString BELGE_NO;
    uint16_t ISLEM_KODU = 0;
    uint16_t TABLO_KODU = 0;
    uint16_t SATIR_ISLEMTIPI = 0;
    Currency BORC, ALACAK;
    double BIRIM_FIYAT = 0.0, BIRIM_FIYAT_DOVIZ = 0.0;
    double GIREN_MIKTAR = 0.0, CIKAN_MIKTAR = 0.0;
    Currency KDV_TUTAR, KDV_TEVKIFAT, OTV_TUTAR, STOPAJ_TUTAR, OZISLEM, ISKONTO_TUTAR;
    Currency DOVIZLI_BORC, DOVIZLI_ALACAK;
    Currency DOVIZ_KDV_TUTAR, DOVIZ_KDV_TEVKIFAT, DOVIZ_OTV_TUTAR, DOVIZ_STOPAJ_TUTAR, DOVIZ_OZISLEM;
    QString KOD2, CARI_KOD, KASA_KOD, BANKA_KOD, ITHALATDOSYA, IHRACATDOSYA;
    int32_t KAMBIYO_ID = 0;
    QString UYE_NO, STOK_KOD, GELIR_GIDER_KOD, GELIR_KOD;
};

// The ledger's part of a stored header and line.
TYevmiyeKaynakBaslik KaynakBaslik(const OrtakIslemler::TIslemListesiKaydi& Kayit);
TYevmiyeKaynakSatir KaynakSatir(const OrtakIslemler::TIslemKaydi& Kayit);
// The document's header and lines through Db (in Tr, or in short transactions of their own); false,
// and nothing read, when it has no header.
bool KaynakKayitlariniOku(fb::Database& Db, fb::Transaction* Tr, int32_t IslemID,
                          TYevmiyeKaynakBaslik& Baslik, std::vector<TYevmiyeKaynakSatir>& Satirlar);

// One master row by column name; a missing row is empty (every column reads as empty or 0).
using TAnaSatir = QHash<QString, Variant>;

// Where the master rows come from. The default reads the open firm-year database.
class TAnaKayitKaynagi {
public:
    virtual ~TAnaKayitKaynagi() = default;
    // The row of Tablo whose column Anahtar equals Deger (GRUPLAR rows through Grup).
    virtual TAnaSatir Kayit(const QString& Tablo, const QString& Anahtar, const Variant& Deger) = 0;
    virtual TAnaSatir Grup(int GrupTuru, const QString& GrupKodu) = 0;
};
// Master rows read through Db (in Tr, or in short transactions of their own).
std::unique_ptr<TAnaKayitKaynagi> VeritabaniKaynagi(fb::Database& Db, fb::Transaction* Tr);

// ---- The loaded document.
struct TYevmiyeIslemDetay_IslemListesi {
    int32_t ISLEM_ID = 0;
    uint16_t ISLEM_KODU = 0;
    TDateTime TARIH;
    QString ENTEGRE_EDILSIN;
    QString ACIKLAMA;
    QString BELGE_NO;
    QString KOD, KOD2, KOD3;
    QString CARI_KOD, KASA_KOD, BANKA_KOD, UYE_NO;
    QString KDV_ISTISNA_SEBEBI;
    std::array<QString, 10> OZEL_KOD;
    bool YAZAR_KASA_FISIDIR = false;
    Currency KDV_TEVKIFAT;
    Currency DOVIZ_BEDELSIZ_TOPLAM;
    Currency BEDELSIZ_TOPLAM;
};

struct TYevmiyeIslemDetay_Islem {
    TDateTime TARIH, VADE;
    uint16_t ISLEM_KODU = 0;
    uint16_t TABLO_KODU = 0;
    uint16_t SATIR_ISLEMTIPI = 0;
    QString BELGE_NO, ACIKLAMA, KOD2, CARI_KOD, KASA_KOD, BANKA_KOD, ITHALATDOSYA, IHRACATDOSYA, KAMBIYO_ID,
        UYE_NO, STOK_KOD, GELIR_GIDER_KOD, GELIR_KOD;
    Currency BORC, ALACAK;
    Currency KDV_TUTAR, KDV_TEVKIFAT, OTV_TUTAR, STOPAJ_TUTAR, OZISLEM;
    Currency BEDELSIZ, BEDELSIZ_ARATOPLAM, BEDELSIZ_649;
    Currency INDIRIM_TUTARI;
    Currency DOVIZ_BORC, DOVIZ_ALACAK;
    Currency DOVIZ_KDV_TUTAR, DOVIZ_KDV_TEVKIFAT, DOVIZ_OTV_TUTAR, DOVIZ_STOPAJ_TUTAR, DOVIZ_OZISLEM;
    Currency DOVIZ_BEDELSIZ, DOVIZ_BEDELSIZ_ARATOPLAM, DOVIZ_BEDELSIZ_649;
    double MIKTAR = 0.0, MIKTAR_BORC = 0.0, MIKTAR_ALACAK = 0.0;
    QString KAMBIYO_NO;
    QString DOVIZ_KODU;
};

struct TYevmiyeIslemDetay_Cari {
    QString Unvani;
    int32_t HesapTipi = 0;
    QString Vergi_No_TCNo;
    QString GRUP_KODU, GRUP_ADI;
    THesapPlaniKodTanimi MuhasebeKodu;
    THesapPlaniKodTanimi KDV_TEVKIFAT;
};

struct TYevmiyeIslemDetay_Uye {
    QString NC_ADI, NC_SOYADI, NC_TCKIMLIK;
    THesapPlaniKodTanimi MUHASEBE_KODU;
};

struct TYevmiyeIslemDetay_Banka {
    QString Adi, HesapNo;
    int32_t HesapTipi = 0;
    QString Grup_Kodu, GRUP_ADI, Sube;
    int32_t ParaBirimi = 0;
    THesapPlaniKodTanimi MuhasebeKodu;
    THesapPlaniKodTanimi MuhasebeVerCek;
};

struct TYevmiyeIslemDetay_Kasa {
    QString GRUP_KODU, GRUP_ADI, ADI;
    int32_t ParaBirimi = 0;
    THesapPlaniKodTanimi MUHASEBEKODU;
};

struct TYevmiyeIslemDetay_Gider {
    QString ADI, GRUP_KODU, GRUP_ADI;
    Currency KDV_ORAN;
    THesapPlaniKodTanimi MUHASEBE_ITHALAT, MUHASEBE_KODU, KDV_HES, MUHASEBE_STOPAJ, MUHASEBE_OZISLEM;
};

struct TYevmiyeIslemDetay_Gelir {
    QString ADI, GRUP_KODU, GRUP_ADI;
    Currency KDV_ORAN;
    THesapPlaniKodTanimi MUHASEBE_ITHALAT, MUHASEBE_KODU, KDV_HES, MUHASEBE_OTV, MUHASEBE_OZISLEM,
        MUHASEBE_STOPAJ;
};

struct TYevmiyeIslemDetay_VergiBenzeri {
    QString ADI;
    THesapPlaniKodTanimi MUHASEBEKODU;
};

struct TYevmiyeIslemDetay_Kambiyo {
    QString BANKA_KOD, BANKA_ADI, BANKA_HESAP_NO;
    TDateTime VADE;
    THesapPlaniKodTanimi MUHASEBE_VERILEN_CEK;
};

struct TYevmiyeIslemDetay_Stok {
    QString STOK_ADI, GRUP_KODU, GRUP_ADI;
    double ALISKDVORAN = 0.0, SATISKDVORAN = 0.0;
    THesapPlaniKodTanimi MUHASEBE_ITHALAT, MUHASEBEKODUALIS, MUHASEBE_ALIS_KDV, MUHASEBEKODUYDSATIS,
        MUHASEBEKODUSATIS, MUHASEBE_SATIS_KDV, MUHASEBE_KODU_YZKSATIS, MUHASEBE_ALISTAN_IADELER,
        MUHASEBE_ALIS_IADE, MUHASEBEKODUSATISIADE, MUHASEBE_SATIS_IADE_KDV, MUHASEBE_STOPAJ, MUHASEBE_OTV,
        MUHASEBE_OZISLEM, MUHASEBE_TEVKIFAT, MUHASEBE_BEDELSIZ_GELIR, MUHASEBE_BEDELSIZ_GIDER,
        MUHASEBE_BEDELSIZ_DIGERSTOK, MUHASEBE_BEDELSIZ_SATISGELIRI;
};

struct TYevmiyeIslemDetay_Satir {
    TYevmiyeIslemDetay_Islem Islem;
    TYevmiyeIslemDetay_Cari Cari;
    TYevmiyeIslemDetay_Uye Uye;
    TYevmiyeIslemDetay_Banka Banka;
    TYevmiyeIslemDetay_Kasa Kasa;
    TYevmiyeIslemDetay_Gider Gider;
    TYevmiyeIslemDetay_Gelir Gelir;
    TYevmiyeIslemDetay_VergiBenzeri VergiBenzeri;
    TYevmiyeIslemDetay_Kambiyo Kambiyo;
    TYevmiyeIslemDetay_Stok Stok;
};

class TYevmiyeIslemDetay {
public:
    // Reads the document's header and lines from the open firm-year database (lines without a
    // header row are not read) and their master rows.
    explicit TYevmiyeIslemDetay(int32_t IslemID);
    // The same through Db, inside Tr when given (a save that has not committed yet).
    TYevmiyeIslemDetay(fb::Database& Db, fb::Transaction* Tr, int32_t IslemID);
    // From a header and lines already in hand; master rows from Kaynak (none: the database).
    TYevmiyeIslemDetay(int32_t IslemID, const TYevmiyeKaynakBaslik* Baslik,
                       const std::vector<TYevmiyeKaynakSatir>& Satirlar, TAnaKayitKaynagi* Kaynak = nullptr);

    TYevmiyeIslemDetay_IslemListesi IslemListesi;
    std::vector<TYevmiyeIslemDetay_Satir> Satirlar;

    // Per-line expanders (SatirNo indexes Satirlar).
    THesapPlaniKodTanimi StokHesapKodunuCoz(int SatirNo, const QString& Sablon,
                                            const QString& VarsayilanSablon) const;
    THesapPlaniKodTanimi CariHesapKodunuCoz(int SatirNo, const QString& Sablon,
                                            const QString& VarsayilanSablon) const;
    THesapPlaniKodTanimi GiderHesapKodunuCoz(int SatirNo, const QString& Sablon,
                                             const QString& VarsayilanSablon) const;
    THesapPlaniKodTanimi KasaHesapKodunuCoz(int SatirNo, const QString& Sablon,
                                            const QString& VarsayilanSablon) const;
    THesapPlaniKodTanimi BankaHesapKodunuCoz(int SatirNo, const QString& Sablon,
                                             const QString& VarsayilanSablon) const;
    THesapPlaniKodTanimi GelirHesapKodunuCoz(int SatirNo, const QString& Sablon,
                                             const QString& VarsayilanSablon) const;
    // TurAdi: the paper's kind word ("ÇEK", "SENET") in the names.
    THesapPlaniKodTanimi KambiyoHesapKodunuCoz(int SatirNo, const QString& Sablon, const QString& TurAdi,
                                               const QString& VarsayilanSablon = QString()) const;

private:
    void Doldur(int32_t IslemID, const TYevmiyeKaynakBaslik* Baslik,
                const std::vector<TYevmiyeKaynakSatir>& Kaynak, TAnaKayitKaynagi& Ana);
};

// The currency code of a currency number ("TL" for 0 and every number it does not list).
QString DovizKodu(int DovizCinsi);

} // namespace YevmiyeIslemDetay
