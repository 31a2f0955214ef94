#pragma once
// The in-memory images of a document header (ISLEMLISTE), a document line (ISLEMLER) and a cheque or
// note (KAMBIYO): one field per column, with the rules by which each field is written into its
// column and read back. The empty date is the day number 0.
#include "core/lib/Numaralandirmalar.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <cstdint>
#include <variant>
#include <vector>

namespace fb {
class SqlVar;
class Statement;
} // namespace fb

namespace OrtakIslemler {

struct TIslemListesiKaydi {
    int ID = 0;
    int ISLEM_ID = 0;
    int ISLEM_KODU = 0;
    TDateTime TARIH;
    TDateTime TARIH_ISLEM;
    QString BELGE_NO;
    QString TAKIP_KODU;
    QString PLASIYER_KODU;
    QString ACIKLAMA;
    TDateTime VADE;
    Currency TUTAR;
    Currency ORJINAL_TUTAR;
    Currency TUTAR2;
    Currency TUTAR3;
    Currency TUTAR4;
    Currency BRUT_TUTAR;
    Currency BEDELSIZ_TOPLAM;
    Currency ISKONTO_TUTAR;
    Currency KDV_TUTAR;
    Currency KDV_TEVKIFAT;
    Currency DOVIZ_TUTAR;
    Currency DOVIZ_ISKONTO_TUTAR;
    Currency KDV_DOVIZ_TUTAR;
    double DOVIZ_KURU = 0;
    int ORJINAL_DOVIZ = 0;
    int DOVIZ_CINSI = 0;
    int RAPOR_DOVIZ_CINSI = 0;
    double RAPOR_DOVIZ_KURU = 0;
    Currency RAPOR_DOVIZ_KDV_TUTAR;
    Currency RAPOR_DOVIZ_ISKONTO;
    Currency RAPOR_DOVIZ_TUTAR;
    Currency RAPOR_DOVIZ_KDV_TEV;
    QString KOD;
    QString KOD2;
    QString KOD3;
    QString KOD4;
    QString DEPO_KOD;
    TDateTime IRSALIYE_TARIH;
    QString SAAT;
    QString IRSALIYE_NO;
    QString TESLIM_ALAN;
    QString TESLIM_EDEN;
    int NAKLIYECI_ID = 0;
    QString NOTLAR;
    TDateTime ORT_VADE;
    Currency BUGUNKU_DEGER;
    Currency FAIZ_ORANI;
    QString GELIR_GIDER_KOD;
    QString GELIR_KOD;
    QString KASA_KOD;
    QString UYE_NO;
    QString CARI_KOD;
    QString TESLIMCARI_KOD;
    QString BANKA_KOD;
    QString PERSONEL_KOD;
    QString OZEL_KOD;
    QString OZEL_KOD2;
    QString OZEL_KOD3;
    QString OZEL_KOD4;
    QString OZEL_KOD5;
    QString OZEL_KOD6;
    QString OZEL_KOD7;
    QString OZEL_KOD8;
    QString OZEL_KOD9;
    QString OZEL_KOD10;
    int BAGLANTI_ID = 0;
    int ENTEGRE_ID = 0;
    QString ENTEGRE_EDILSIN;
    bool ENTEGRE_EDILDI = false;
    bool ENTEGRE_EDILECEK = false;
    TDateTime ILK_OLUSTURMA;
    QString ILK_OLUSTURMA_KULNO;
    TDateTime SON_OLUSTURMA;
    QString SON_OLUSTURMA_KULNO;
    int DURUM = 0;
    int ISLEM_KODU2 = 0;
    QString NOT1;
    QString NOT2;
    QString NOT3;
    Currency ISK_ORAN1;
    Currency ISK_ORAN2;
    Currency ISK_ORAN3;
    Currency ISK_ORAN4;
    Currency ISK_ORAN5;
    Currency ISK_ORAN6;
    Currency ISK_ORAN7;
    Currency ISK_ORAN8;
    Currency ISK_TUTAR_TOPLU;
    Currency ISK_TUTAR_DOVIZ_TOPLU;
    Currency KASA_TUTAR;
    Currency BANKA_TUTAR;
    QString ITHALATDOSYA;
    QString IHRACATDOSYA;
    QString GUMRUKBEYANNO;
    int SIPARIS_SON_DURUM = 0;
    QString SEVKIYAT_TURU;
    QString ODEME_SEKLI;
    bool HATIRLATMA = false;
    QString HATIRLATMA_ZAMANI;
    QString KURUM_ICI_NOT;
    QString TESLIM_YERI;
    TDateTime TERMIN_TARIHI;
    Currency TOPLAM;
    Currency OTV;
    Currency STOPAJ;
    Currency OZEL_ILETISIM;
    Currency DOVIZ_TOPLAM;
    Currency DOVIZ_OTV;
    Currency DOVIZ_STOPAJ;
    Currency DOVIZ_KDV_TEVKIFAT;
    Currency DOVIZ_OZEL_ILETISIM;
    Currency RAPOR_DOVIZ_TOPLAM;
    Currency RAPOR_DOVIZ_BRUT_TUTAR;
    Currency RAPOR_DOVIZ_OTV;
    Currency RAPOR_DOVIZ_STOPAJ;
    Currency RAPOR_DOVIZ_OZEL_ILETISIM;
    Currency ISK_TUTAR_RAPOR_TOPLU;
    QString CARI_ADRES_KODU;
    TDateTime OZELTARIH1;
    TDateTime OZELTARIH2;
    TDateTime OZELTARIH3;
    Currency OZELTUTAR1;
    Currency OZELTUTAR2;
    Currency OZELTUTAR3;
    bool KUR_FARKIDIR = false;
    Currency KUR_FARKI_GELIR;
    Currency KUR_FARKI_GIDER;
    QString DOVIZ_ADI;
    int ONAY_KONTROL = 0;
    bool EFATURADIR = false;
    QString EFATURAPROFILI;
    QString EFATURATIPI;
    QString EFATURATURU;
    TDateTime DONEM_BASLANGIC;
    TDateTime DONEM_BITIS;
    QString DONEM_ACIKLAMA;
    QString EFATURA_OTVTURU;
    TDateTime SIPARIS_TARIHI;
    QString SIPARIS_NO;
    QString ODEME_BANKA_KODU;
    QString ODEME_KOSULLARI;
    QString UUID;
    QString OTV_ISTISNA_SEBEBI;
    QString KDV_ISTISNA_SEBEBI;
    bool YAZAR_KASA_FISIDIR = false;
    QString IHRAC_KAYITLI_SEBEBI;
    TDateTime TESLIM_TARIHI;
    TDateTime EARSIV_GONDERIM_TARIHI;
    QString EARSIV_TASIYICI_VERGITC;
    QString EARSIV_TASIYICI_UNVANI;
    TDateTime EARSIV_ODEME_TARIHI;
    QString EARSIV_ODEME_ARACI_KODU;
    bool EARSIV_IRSALIYE_YER_GECER = false;
    int YAZDIRMA_SAYISI = 0;
};

struct TIslemKaydi {
    int ID = 0;
    int ISLEM_ID = 0;
    int SATIR_ID = 0;
    int SATIR_ISLEMTIPI = 0;
    int ISLEM_KODU = 0;
    int TABLO_KODU = 0;
    QString MUHASEBE_KODU;
    QString TCKIMLIKNO;
    QString HESAP_ADI;
    TDateTime TARIH;
    TDateTime TARIH_ISLEM;
    QString BELGE_NO;
    QString TAKIP_KODU;
    QString PLASIYER_KODU;
    QString ACIKLAMA;
    Currency BORC;
    Currency ALACAK;
    TDateTime VADE;
    QString KASA_KOD;
    QString CARI_KOD;
    QString BANKA_KOD;
    QString DEPO_KOD;
    QString STOK_KOD;
    QString GELIR_GIDER_KOD;
    QString GELIR_KOD;
    QString UYE_NO;
    QString PERSONEL_KOD;
    QString KOD;
    QString KOD2;
    int DOVIZ_CINSI = 0;
    int ORJINAL_DOVIZ = 0;
    double BIRIM_FIYAT_DOVIZ = 0;
    double BIRIM_FIYAT_DOVIZ2 = 0;
    Currency DOVIZLI_BORC;
    Currency DOVIZLI_ALACAK;
    double DOVIZ_KURU = 0;
    double BIRIM_FIYAT = 0;
    double BIRIM_FIYAT2 = 0;
    Currency KDV_ORAN;
    Currency KDV_TUTAR;
    Currency ISKONTO_TUTAR;
    Currency OTV_ORAN;
    Currency OTV_TUTAR;
    Currency OTVBIRIMFIYAT;
    Currency DOVIZ_OTVBIRIMFIYAT;
    double GIREN_MIKTAR = 0;
    double CIKAN_MIKTAR = 0;
    double MIKTAR2 = 0;
    QString GENIS_ACIKLAMA;
    QString STOK_EK_ACIKLAMA;
    Currency ISKONTO_ORAN1;
    Currency ISKONTO_ORAN2;
    Currency ISKONTO_ORAN3;
    Currency ISKONTO_ORAN4;
    Currency ISKONTO_ORAN5;
    Currency ISKONTO_ORAN6;
    Currency ISKONTO_ORAN7;
    Currency ISKONTO_ORAN8;
    QString OZEL_KOD;
    QString OZEL_KOD2;
    QString OZEL_KOD3;
    QString OZEL_KOD4;
    QString OZEL_KOD5;
    QString OZEL_KOD6;
    QString OZEL_KOD7;
    QString OZEL_KOD8;
    QString OZEL_KOD9;
    QString OZEL_KOD10;
    int KAMBIYO_ID = 0;
    int TAKSIT_NO = 0;
    int ISLEM_KODU2 = 0;
    int BAGLANTI_ID = 0;
    int TEKLIF_ID = 0;
    int SIPARIS_ID = 0;
    int FATURA_ID = 0;
    int IRSALIYE_ID = 0;
    int ENTEGRE_ID = 0;
    QString ENTEGRE_EDILSIN;
    Currency STOPAJ_TUTAR;
    Currency DOVIZ_ISKONTO_TUTAR;
    Currency DOVIZ_STOPAJ_TUTAR;
    Currency DOVIZ_KDV_TUTAR;
    Currency DOVIZ_OTV_TUTAR;
    Currency STOPAJ_ORAN;
    Currency KDV_TEVKIFAT;
    Currency DOVIZ_KDV_TEVKIFAT;
    Currency OZISLEM;
    Currency DOVIZ_OZISLEM;
    Currency TOPLAM;
    Currency GENEL_TOPLAM;
    Currency DOVIZ_TOPLAM;
    Currency DOVIZ_GENEL_TOPLAM;
    int RAPOR_DOVIZ_CINSI = 0;
    double RAPOR_DOVIZ_KURU = 0;
    double RAPOR_DOVIZ_BIRIM_FIYAT = 0;
    double RAPOR_DOVIZ_BIRIM_FIYAT2 = 0;
    Currency RAPOR_DOVIZ_ISKONTO;
    Currency RAPOR_DOVIZ_TOPLAM;
    Currency RAPOR_DOVIZ_STOPAJ;
    Currency RAPOR_DOVIZ_KDV_TEV;
    Currency RAPOR_DOVIZ_KDV_TUTAR;
    Currency RAPOR_DOVIZ_OTV_TUTAR;
    Currency RAPOR_DOVIZ_OZ_ILETISIM;
    Currency RAPOR_DOVIZ_BORC;
    Currency RAPOR_DOVIZ_ALACAK;
    Currency RAPOR_DOVIZ_GENEL_TOPLAM;
    QString KDV_TEVKIFAT_ORAN;
    QString ITHALATDOSYA;
    QString IHRACATDOSYA;
    int BIRIM_NO = 0;
    QString CARI_ADRES_KODU;
    TDateTime OZELTARIH1;
    TDateTime OZELTARIH2;
    TDateTime OZELTARIH3;
    Currency OZELTUTAR1;
    Currency OZELTUTAR2;
    Currency OZELTUTAR3;
    Currency KUR_FARKI_GELIR;
    Currency KUR_FARKI_GIDER;
    int SATIR_DOVIZ_CINSI = 0;
    double SATIR_DOVIZ_FIYAT = 0;
    QString OTV_VERGI_KODU;
    QString STOPAJ_VERGI_KODU;
    QString OZEL_ILETISIM_VERGI_KODU;
    QString TEVKIFAT_KODU;
    QString OZEL_MATRAH_NEDENI;
    uint16_t FIYAT_TIPI = 0;
    TDateTime TESLIM_TARIHI;
    QString GTIP;
    QString KABIN_MARKASI;
    QString KABIN_CINSI;
    int KABIN_ADEDI = 0;
    int KABIN_NUMARASI = 0;
    QString TESLIM_SEKLI;
    QString GUMRUK_TAKIP_NO;
    QString GONDERIM_SEKLI;
    QString TESLIM_ODEME_ULKE;
    QString TESLIM_ODEME_SEHIR;
    QString TESLIM_ODEME_ILCE;
    TDateTime EKLEMEZAMANI;
};

struct TKambiyoKayitlari {
    int ID = 0;
    QString REFERANS;
    int KAMBIYO_TURU = 0;
    QString CARI_KOD;
    QString BANKA_KOD;
    QString KASA_KOD;
    QString CIRO_KOD;
    QString IADE_KOD;
    QString BELGE_NO;
    TDateTime TARIH;
    TDateTime VADESI;
    QString KESIDE_YERI;
    QString KESIDECI;
    QString CIRO_EDEN;
    QString BANKA;
    QString SUBE;
    QString HESAP_NO;
    int ORJINAL_BELGE = 0;
    Currency TUTAR;
    int DOVIZ_CINSI = 0;
    Currency DOVIZ_TUTAR;
    Currency DOVIZ_KURU;
    QString NOTLAR;
    int SONDURUM = 0;
    QString ODEMSEKLI;
    QString KEFIL_UNVAN;
    QString KEFIL_ADRES;
    QString KEFIL_VERGITC;
    QString KEFIL_TELEFON;
    QString MAHKEME;
    QString ODEYECEK_UNVAN;
    QString ODEYECEK_ADRES;
    QString ODEYECEK_VERGITC;
    QString ODEYECEK_TELEFON;
    QString OZEL_KOD1;
    QString OZEL_KOD2;
    QString OZEL_KOD3;
    QString OZEL_KOD4;
    QString ENTEGRE_EDILSIN;
    TDateTime TARIH_ILK_ISLEM;
    TDateTime TARIH_SON_ISLEM;
    Currency KUR_FARKI;
};

// Shared images for screens that keep no record of their own; whoever uses one clears it first.
extern TIslemListesiKaydi OrtakIslemListesiKaydi;
extern TIslemKaydi OrtakIslemKaydi;
extern TKambiyoKayitlari OrtakKambiyoKaydi;

void IslemListesiKaydiTemizle(TIslemListesiKaydi& Kayit);
void IslemKaydiTemizle(TIslemKaydi& Kayit);
void KambiyoKaydiTemizle(TKambiyoKayitlari& Kayit);

// "USD", "EUR" ... for the currency numbers 1 to 19; "TL" for 0 and any other number.
using ::DovizKoduMetni;
// The preset text of a reminder lead time in minutes; any other number leaves Metin as it is.
void HatirlatmaSureleriDoldur(int Dakika, QString& Metin);

// ---- how a field meets its column ----------------------------------------------------------------
enum class TSutunTuru { Tamsayi, Metin, Tarih, Para, Ondalik, Mantiksal };

enum TAlanKurali : unsigned {
    Yazilmaz = 1,           // left to the database (or to the caller's own statement)
    Okunmaz = 2,            // keeps its cleared value when a row is read
    BosTarihNull = 4,       // an empty date is stored as Null
    Kes100 = 8,             // only the first 100 characters are stored
    BosIseBelgeTarihi = 16, // an empty date takes the document date (TARIH) when stored
    ParaOlarak = 32         // a float stored rounded to four places, as money
};

template <class T> struct TKayitAlani {
    const char16_t* Alan;
    const char16_t* Sutun;
    std::variant<int T::*, uint16_t T::*, QString T::*, TDateTime T::*, Currency T::*, double T::*, bool T::*>
        Uye;
    TSutunTuru SutunTuru;
    unsigned Kurallar;
};

// The fields in record order.
const std::vector<TKayitAlani<TIslemListesiKaydi>>& IslemListesiAlanlari();
const std::vector<TKayitAlani<TIslemKaydi>>& IslemAlanlari();
const std::vector<TKayitAlani<TKambiyoKayitlari>>& KambiyoAlanlari();

// The column list "A, B, C" and the parameter list ":A, :B, :C" of the written fields.
template <class T> QString YazilanSutunlar(const std::vector<TKayitAlani<T>>& Alanlar, bool Parametre);

// The fields named in Adlar (field names separated by blanks), in record order; an unknown name
// raises. For reading only the columns a caller needs.
template <class T>
std::vector<TKayitAlani<T>> AlanSecimi(const std::vector<TKayitAlani<T>>& Alanlar, const char* Adlar);
// The column list "A, B, C" of the read fields.
template <class T> QString OkunanSutunlar(const std::vector<TKayitAlani<T>>& Alanlar);

// The statement's parameter of every written field (named as its column), in field order; a missing
// one raises.
template <class T>
std::vector<fb::SqlVar*> YazilanParametreler(const std::vector<TKayitAlani<T>>& Alanlar, fb::Statement& St);
// Sets those parameters from the record.
template <class T>
void KaydiParametrelereYaz(const T& Kayit, const std::vector<TKayitAlani<T>>& Alanlar,
                           const std::vector<fb::SqlVar*>& Parametreler);
template <class T>
void KaydiParametrelereYaz(const T& Kayit, const std::vector<TKayitAlani<T>>& Alanlar, fb::Statement& St);
// Copies the current row's columns into the record's read fields (others keep their values).
template <class T>
void SatiriKaydaOku(fb::Statement& St, const std::vector<TKayitAlani<T>>& Alanlar, T& Kayit);

} // namespace OrtakIslemler
