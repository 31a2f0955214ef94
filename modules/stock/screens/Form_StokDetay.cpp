/*
 * Runs the stock card: it builds the editors from a field table, adds the parts the table cannot
 * describe (name labels, barcode preview, price rows, account template, extra commands) and moves
 * values between the editors and fKart. Yukle reads or creates fKart, then writes the editors, the
 * price grid and the enabled states, in that order; KaydiYaz takes the way back and stores the
 * card. Prices live in fKart.Fiyatlar and are compared with the loaded set when saving. An ID of 0
 * or below marks a card not yet stored, and fYukleniyor keeps change handlers quiet while values
 * are loaded.
 */
#include "modules/stock/screens/Form_StokDetay.h"

#include "core/db/KitaplikFinans.h"
#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikMuhasebeKodu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/ProgramAyarlari.h"
#include "core/lib/ui/KitaplikUyarilar.h"
#include "modules/accounts/screens/Form_Dosya_YonetimiHizliListe.h"
#include "modules/common/HucreDegeri.h"
#include "modules/common/ListeDolduruculari.h"
#include "modules/common/Ortak.h"
#include "modules/stock/screens/Form_StokFiyatTanimi.h"
#include "modules/stock/screens/Form_StokListeHizli.h"
#include "modules/stock/screens/StokEkranYardimcilari.h"
#include "platform/report/ReportObjects.h"
#include "platform/types/ScopeGuard.h"
#include "platform/ui/EditBase.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/KavDataListeleri.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/ListeSutunlari.h"
#include "ui/framework/MurvaExpressEditors.h"
#include "ui/framework/SiraNumarasi.h"
#include "ui/framework/YetkiKontrol.h"

#include <QApplication>
#include <QCompleter>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

using namespace MurvaExpress;
using StokFiyatlari::TFiyatTanimi;

namespace {

// Page and group captions serve as keys too: the constructor finds groups again by kStokSeviye and
// the kM constants. Using the constant in the table and in the lookup keeps both equal when a
// caption changes.
constexpr const char16_t* kGenel = u"&Genel";
constexpr const char16_t* kUrun = u"Ürün Özellikleri";
constexpr const char16_t* kOzel = u"&Özel Alanlar";
constexpr const char16_t* kMuh = u"&Muhasebe Entegrasyonu";
constexpr const char16_t* kVergi = u"&Vergi Tanımları";
constexpr const char16_t* kKart = u"STOK BİLGİLERİ";
constexpr const char16_t* kBirimler = u"Diğer Birimler";
constexpr const char16_t* kKdv = u"K.D.V.";
constexpr const char16_t* kStokSeviye = u"Stok Seviyeleri";
constexpr const char16_t* kDiller = u"Diğer Dillerde Adı";
constexpr const char16_t* kKodlar = u"Diğer Firmaların Stok Kodları";
constexpr const char16_t* kAciklamalar = u"Belge Satırları İçin Açıklamalar";
constexpr const char16_t* kDetay = u"Ürün Detayları";
constexpr const char16_t* kOlcu = u"Ölçüler";
constexpr const char16_t* kOzelKodlar = u"Özel Tanımlı Alanlar";
constexpr const char16_t* kMAlis = u"Alış Hesap Kodları";
constexpr const char16_t* kMSatis = u"Satış Hesap Kodları";
constexpr const char16_t* kMKdv = u"K.D.V. Hesap Kodları";
constexpr const char16_t* kMMaliyet = u"Maliyet Hesap Kodları";
constexpr const char16_t* kMBedelsiz = u"Bedelsiz Alış/Satış Kodları";
constexpr const char16_t* kTarih = u"dd/MM/yyyy";
// Shows up to six decimals and none for a whole number: 12 stays "12" and 1.25 keeps its two
// places. kOran below shows two places in any case, so 18 appears with two zeros.
constexpr const char16_t* kMiktar = u",0.######";
constexpr const char16_t* kOran = u",0.00";

// clang-format off
constexpr TAlanTanimi kAlanlar[] = {
    {.Alan = "STOK_KODU", .Grup = kKart, .Baslik = u"Kodu", .Bayraklar = abBuyukHarf, .Uzunluk = 30, .EditorAdi = "aKodu"},
    {.Alan = "STOK_ADI", .Grup = kKart, .Baslik = u"Adı", .Bayraklar = abZorunlu, .Uzunluk = 75, .EditorAdi = "aStokAdi"},
    {.Alan = "STOK_TURU", .Tur = aeSecim, .Grup = kKart, .Baslik = u"Tipi", .Secenekler = u"0=Ticari Mal;1=Sabit Kıymet;2=Gider;3=Hizmet;4=Hammadde;5=Yardımcı Madde", .EditorAdi = "aStokTipi"},
    {.Alan = "GRUP_KODU", .Tur = aeButon, .Grup = kKart, .Baslik = u"Grup Kodu", .Bayraklar = abYanina, .Uzunluk = 30, .EditorAdi = "aGrupKodu"},
    {.Alan = "BARKOD", .Grup = kKart, .Baslik = u"Barkod", .Uzunluk = 13, .EditorAdi = "aBarkod"},
    {.Alan = "BIRIM", .Grup = kKart, .Baslik = u"Ana Birim", .Bayraklar = abYanina, .Uzunluk = 13, .EditorAdi = "aBirim"},
    {.Alan = "PASIF", .Tur = aeSecim, .Grup = kKart, .Baslik = u"&Durumu ", .Bayraklar = abYanina, .Secenekler = u"F=Aktif Stok;T=Kullanılmıyor", .EditorAdi = "aAktif"},
    // Genel
    {.Alan = "STOKUYARI", .Tur = aeSecim, .Grup = kStokSeviye, .Baslik = u"Uyarı", .Secenekler = u"0=Yok;1=Hepsi;2=Fatura;3=İrsaliye;4=Sipariş;5=Teklif", .EditorAdi = "aStokUyari", .Sayfa = kGenel},
    {.Alan = "ASGARI_STOK", .Tur = aeTutar, .Grup = kStokSeviye, .Baslik = u"Asgari", .Bayraklar = abYanina | abOndalik, .Bicim = kMiktar, .EditorAdi = "aAsgariStok", .Sayfa = kGenel},
    {.Alan = "AZAMI_STOK", .Tur = aeTutar, .Grup = kStokSeviye, .Baslik = u"Azami ", .Bayraklar = abYanina | abOndalik, .Bicim = kMiktar, .EditorAdi = "aAzamiStok", .Sayfa = kGenel},
    {.Alan = "BIRIM2", .Grup = kBirimler, .Baslik = u"1 x", .Uzunluk = 13, .EditorAdi = "aBirim2", .Sayfa = kGenel},
    {.Alan = "BIRIM1_KAC_BIRIM2", .Tur = aeTutar, .Grup = kBirimler, .Baslik = u"=", .Bayraklar = abYanina | abOndalik, .Bicim = kMiktar, .EditorAdi = "aBirim2Carpani", .Sayfa = kGenel},
    {.Alan = "BIRIM3", .Grup = kBirimler, .Baslik = u"1 x", .Uzunluk = 13, .EditorAdi = "aBirim3", .Sayfa = kGenel},
    {.Alan = "BIRIM1_KAC_BIRIM3", .Tur = aeTutar, .Grup = kBirimler, .Baslik = u"=", .Bayraklar = abYanina | abOndalik, .Bicim = kMiktar, .EditorAdi = "aBirim3Carpani", .Sayfa = kGenel},
    {.Alan = "BIRIM4", .Grup = kBirimler, .Baslik = u"1 x", .Uzunluk = 13, .EditorAdi = "aBirim4", .Sayfa = kGenel},
    {.Alan = "BIRIM1_KAC_BIRIM4", .Tur = aeTutar, .Grup = kBirimler, .Baslik = u"=", .Bayraklar = abYanina | abOndalik, .Bicim = kMiktar, .EditorAdi = "aBirim4Carpani", .Sayfa = kGenel},
    {.Alan = "BIRIM5", .Grup = kBirimler, .Baslik = u"1 x", .Uzunluk = 13, .EditorAdi = "aBirim5", .Sayfa = kGenel},
    {.Alan = "BIRIM1_KAC_BIRIM5", .Tur = aeTutar, .Grup = kBirimler, .Baslik = u"=", .Bayraklar = abYanina | abOndalik, .Bicim = kMiktar, .EditorAdi = "aBirim5Carpani", .Sayfa = kGenel},
    {.Alan = "ALISKDVORAN", .Tur = aeTutar, .Grup = kKdv, .Baslik = u"Alış Oranı %", .Bayraklar = abOndalik, .Bicim = kOran, .EditorAdi = "aAlisKdvOran", .Sayfa = kGenel},
    {.Alan = "SATISKDVORAN", .Tur = aeTutar, .Grup = kKdv, .Baslik = u"Satış Oranı %", .Bayraklar = abYanina | abOndalik, .Bicim = kOran, .EditorAdi = "aSatisKdvOran", .Sayfa = kGenel},
    {.Alan = "KDV_DAHIL", .Tur = aeOnay, .Grup = kKdv, .Baslik = u"Fiyatlara KDV Dahil", .EditorAdi = "aFiyatKDVDahil", .Sayfa = kGenel},
    {.Alan = "FIYAT_GUNCELLEME", .Tur = aeTarih, .Grup = kKdv, .Baslik = u"Fiyat Güncelleme Tarihi : ", .Bayraklar = abYanina, .Bicim = kTarih, .EditorAdi = "aFiyatGuncellemeTarihi", .Sayfa = kGenel},
    {.Alan = "STOK_ADI_2_DIL", .Grup = kDiller, .Baslik = u"1.Dil ", .Uzunluk = 75, .EditorAdi = "aStokAdi2", .Sayfa = kGenel},
    {.Alan = "STOK_ADI_3_DIL", .Grup = kDiller, .Baslik = u"2.Dil ", .Uzunluk = 75, .EditorAdi = "aStokAdi3", .Sayfa = kGenel},
    {.Alan = "STOK_ADI_4_DIL", .Grup = kDiller, .Baslik = u"3.Dil ", .Uzunluk = 75, .EditorAdi = "aStokAdi4", .Sayfa = kGenel},
    {.Alan = "RESIM", .Tur = aeResim, .Grup = u"Stok &Resmi", .Baslik = u"", .EditorAdi = "aResim", .Sayfa = kGenel},
    // Ürün Özellikleri
    {.Alan = "STOK_KOD_FIRMA", .Grup = kKodlar, .Baslik = u"1. Stok Kodu", .Bayraklar = abBuyukHarf, .Uzunluk = 50, .EditorAdi = "aFirmaStokKodu", .Sayfa = kUrun},
    {.Alan = "STOK_KOD_FIRMA2", .Grup = kKodlar, .Baslik = u"2. Stok Kodu", .Bayraklar = abBuyukHarf | abYanina, .Uzunluk = 50, .EditorAdi = "aFirmaStokKodu2", .Sayfa = kUrun},
    {.Alan = "STOK_KOD_FIRMA3", .Grup = kKodlar, .Baslik = u"3. Stok Kodu", .Bayraklar = abBuyukHarf, .Uzunluk = 50, .EditorAdi = "aFirmaStokKodu3", .Sayfa = kUrun},
    {.Alan = "STOK_KOD_FIRMA4", .Grup = kKodlar, .Baslik = u"4. Stok Kodu", .Bayraklar = abBuyukHarf | abYanina, .Uzunluk = 50, .EditorAdi = "aFirmaStokKodu4", .Sayfa = kUrun},
    {.Alan = "STOK_KOD_FIRMA5", .Grup = kKodlar, .Baslik = u"5. Stok Kodu", .Bayraklar = abBuyukHarf, .Uzunluk = 50, .EditorAdi = "aFirmaStokKodu5", .Sayfa = kUrun},
    {.Alan = "STOK_KOD_FIRMA6", .Grup = kKodlar, .Baslik = u"6. Stok Kodu", .Bayraklar = abBuyukHarf | abYanina, .Uzunluk = 50, .EditorAdi = "aFirmaStokKodu6", .Sayfa = kUrun},
    {.Alan = "GTIP_KODU", .Tur = aeMaske, .Grup = kDetay, .Baslik = u"G.T.İ.P Kodu", .EditorAdi = "aGtipKodu", .Sayfa = kUrun},
    {.Alan = "MIADI", .Tur = aeTamSayi, .Grup = kDetay, .Baslik = u"Miadı (Gün) ", .Bayraklar = abYanina, .EditorAdi = "aMiadi", .Sayfa = kUrun},
    {.Alan = "YIL_SEZON", .Grup = kDetay, .Baslik = u"Sezon/Yıl :", .Uzunluk = 10, .EditorAdi = "aYilSezon", .Sayfa = kUrun},
    {.Alan = "MODEL", .Grup = kDetay, .Baslik = u"Model :", .Bayraklar = abYanina, .Uzunluk = 10, .EditorAdi = "aModel", .Sayfa = kUrun},
    {.Alan = "SERI_NO", .Grup = kDetay, .Baslik = u"Seri No :", .Uzunluk = 50, .EditorAdi = "aSeriNo", .Sayfa = kUrun},
    {.Alan = "URETICI_FIRMA", .Grup = kDetay, .Baslik = u"Üretici :", .Bayraklar = abYanina, .Uzunluk = 10, .EditorAdi = "aUretici", .Sayfa = kUrun},
    {.Alan = "MENSEI", .Grup = kDetay, .Baslik = u"Menşei :", .Uzunluk = 20, .EditorAdi = "aMensei", .Sayfa = kUrun},
    {.Alan = "GARANTI_SURESI", .Grup = kDetay, .Baslik = u"Garanti Süresi :", .Bayraklar = abYanina, .Uzunluk = 10, .EditorAdi = "aGarantiSuresi", .Sayfa = kUrun},
    {.Alan = "ORT_STOK_KALMA_SURESI", .Tur = aeTamSayi, .Grup = kDetay, .Baslik = u"Ort.Stok Kalma Süresi", .EditorAdi = "aOrtStokKalmaSuresi", .Sayfa = kUrun},
    {.Alan = "DEPARTMAN", .Tur = aeTamSayi, .Grup = kDetay, .Baslik = u"Y.Kasa Departman", .Bayraklar = abYanina, .EditorAdi = "aDepartmanKodu", .Sayfa = kUrun},
    {.Alan = "STOK_EK_ACIKLAMA", .Grup = kAciklamalar, .Baslik = u"Varsayılan Ek :", .Uzunluk = 100, .EditorAdi = "aEkAciklama", .Sayfa = kUrun},
    {.Alan = "GENIS_ACIKLAMA", .Tur = aeMemo, .Grup = kAciklamalar, .Baslik = u"Varsayılan Geniş :", .EditorAdi = "aGenisAciklama_GY", .Sayfa = kUrun},
    {.Alan = "AGIRLIK", .Tur = aeTutar, .Grup = kOlcu, .Baslik = u"Ağırlığı (kg) :", .Bayraklar = abOndalik, .Bicim = u",0.########", .EditorAdi = "aAgirligi", .Sayfa = kUrun},
    {.Alan = "AMBALAJ_SEKLI", .Grup = kOlcu, .Baslik = u"Ambalaj Şekli :", .Bayraklar = abYanina, .Uzunluk = 10, .EditorAdi = "aAmbalajSekli", .Sayfa = kUrun},
    {.Alan = "AMBALAJLI_AGIRLIK", .Tur = aeTutar, .Grup = kOlcu, .Baslik = u"Ambalajlı Ağırlığı", .Bayraklar = abYanina | abOndalik, .Bicim = u",0.########", .EditorAdi = "aAmbalajliAgirlik", .Sayfa = kUrun},
    {.Alan = "GENISLIK", .Tur = aeTutar, .Grup = kOlcu, .Baslik = u"Genişlik", .Bayraklar = abOndalik, .Bicim = kOran, .EditorAdi = "aGenislik", .Sayfa = kUrun},
    {.Alan = "UZUNLUK", .Tur = aeTutar, .Grup = kOlcu, .Baslik = u"Uzunluk", .Bayraklar = abYanina | abOndalik, .Bicim = kOran, .EditorAdi = "aUzunluk", .Sayfa = kUrun},
    {.Alan = "YUKSEKLIK", .Tur = aeTutar, .Grup = kOlcu, .Baslik = u"Yükseklik", .Bayraklar = abYanina | abOndalik, .Bicim = kOran, .EditorAdi = "aYukseklik", .Sayfa = kUrun},
    {.Alan = "ALAN", .Tur = aeTutar, .Grup = kOlcu, .Baslik = u"Alan", .Bayraklar = abOndalik, .Bicim = kOran, .EditorAdi = "aAlan", .Sayfa = kUrun},
    {.Alan = "HACIM", .Tur = aeTutar, .Grup = kOlcu, .Baslik = u"Hacim", .Bayraklar = abYanina | abOndalik, .Bicim = kOran, .EditorAdi = "aHacim", .Sayfa = kUrun},
    // Özel Alanlar
    {.Alan = "OZEL_KOD1", .Tur = aeButon, .Grup = kOzelKodlar, .Baslik = u"Özel Kod 1 :", .Uzunluk = 30, .EditorAdi = "aOzelKod", .Sayfa = kOzel},
    {.Alan = "OZEL_KOD2", .Tur = aeButon, .Grup = kOzelKodlar, .Baslik = u"Özel Kod 2 :", .Uzunluk = 30, .EditorAdi = "aOzelKod2", .Sayfa = kOzel},
    {.Alan = "OZEL_KOD3", .Tur = aeButon, .Grup = kOzelKodlar, .Baslik = u"Özel Kod 3 :", .Uzunluk = 30, .EditorAdi = "aOzelKod3", .Sayfa = kOzel},
    {.Alan = "OZEL_KOD4", .Tur = aeButon, .Grup = kOzelKodlar, .Baslik = u"Özel Kod 4 :", .Uzunluk = 30, .EditorAdi = "aOzelKod4", .Sayfa = kOzel},
    {.Alan = "OZEL_TUTAR1", .Tur = aeTutar, .Grup = kOzelKodlar, .Baslik = u"Özel Tutar 1 :", .Bicim = u",0.00", .EditorAdi = "aOzelTutar1", .Sayfa = kOzel},
    {.Alan = "OZEL_TUTAR2", .Tur = aeTutar, .Grup = kOzelKodlar, .Baslik = u"Özel Tutar 2 :", .Bayraklar = abYanina, .Bicim = u",0.00", .EditorAdi = "aOzelTutar2", .Sayfa = kOzel},
    {.Alan = "OZEL_TARIH1", .Tur = aeTarih, .Grup = kOzelKodlar, .Baslik = u"Özel Tarih 1 :", .Bicim = kTarih, .EditorAdi = "aOzelTarih1", .Sayfa = kOzel},
    {.Alan = "OZEL_TARIH2", .Tur = aeTarih, .Grup = kOzelKodlar, .Baslik = u"Özel Tarih 2 :", .Bayraklar = abYanina, .Bicim = kTarih, .EditorAdi = "aOzelTarih2", .Sayfa = kOzel},
    // Muhasebe Entegrasyonu
    {.Alan = "MUHASEBE_KODU", .Grup = kMAlis, .Baslik = u"153- Alış", .Sayfa = kMuh},
    {.Alan = "MUHASEBE_ITHALAT", .Grup = kMAlis, .Baslik = u"153- İthalat Alış", .Sayfa = kMuh},
    {.Alan = "MUHASEBE_ALISTAN_IADELER", .Grup = kMAlis, .Baslik = u"153- Alıştan İade (-)", .Sayfa = kMuh},
    {.Alan = "MUHASEBE_ALIS_ISK", .Grup = kMAlis, .Baslik = u"153- Alış İskontosu (-)", .Sayfa = kMuh},
    {.Alan = "MUHASEBE_STOPAJ", .Grup = kMAlis, .Baslik = u"360- Stopaj", .Sayfa = kMuh},
    {.Alan = "MUHASEBE_OZISLEM", .Grup = kMAlis, .Baslik = u"360- Özel İletişim Vergisi", .Sayfa = kMuh},
    {.Alan = "MUHASEBE_KODU_SATIS", .Grup = kMSatis, .Baslik = u"600- Yurtiçi Satış", .Bayraklar = abYanina, .Sayfa = kMuh},
    {.Alan = "MUHASEBE_KODU_YDSATIS", .Grup = kMSatis, .Baslik = u"601- Yurtdışı Satış", .Sayfa = kMuh},
    {.Alan = "MUHASEBE_KODU_YZKSATIS", .Grup = kMSatis, .Baslik = u"600- Y.Kasadan Satış", .Sayfa = kMuh},
    {.Alan = "MUHASEBE_KODU_SATIS_IADE", .Grup = kMSatis, .Baslik = u"610- Satıştan İade (-)", .Sayfa = kMuh},
    {.Alan = "MUHASEBE_SATIS_ISK", .Grup = kMSatis, .Baslik = u"611- Satış İskontosu (-)", .Sayfa = kMuh},
    {.Alan = "MUHASEBE_TEVKIFAT", .Grup = kMSatis, .Baslik = u"600- Tevkifatlı Satış", .Sayfa = kMuh},
    {.Alan = "MUHASEBE_OTV", .Grup = kMSatis, .Baslik = u"360- Özel Tüketim Vergisi", .Sayfa = kMuh},
    {.Alan = "MUHASEBE_ALIS_KDV", .Grup = kMKdv, .Baslik = u"191- İndirilecek K.D.V.", .Sayfa = kMuh},
    {.Alan = "SATIS_IADE_KDV", .Grup = kMKdv, .Baslik = u"191- Satıştan İade K.D.V.", .Sayfa = kMuh},
    {.Alan = "MUHASEBE_SATIS_KDV", .Grup = kMKdv, .Baslik = u"391- Hesaplanan K.D.V.", .Sayfa = kMuh},
    {.Alan = "MUHASEBE_ALIS_IADE", .Grup = kMKdv, .Baslik = u"391- Alıştan İade K.D.V.", .Sayfa = kMuh},
    {.Alan = "MUHASEBE_SMM", .Grup = kMMaliyet, .Baslik = u"621- Satılan Malın Maliyeti", .Bayraklar = abYanina, .Sayfa = kMuh},
    {.Alan = "MUHASEBE_602", .Grup = kMBedelsiz, .Baslik = u"602- Bedelsiz Satış Hs.", .Sayfa = kMuh},
    {.Alan = "MUHASEBE_157", .Grup = kMBedelsiz, .Baslik = u"157- Bedelsiz Diğer Stok", .Sayfa = kMuh},
    {.Alan = "MUHASEBE_649", .Grup = kMBedelsiz, .Baslik = u"649- Bedelsiz Gelir", .Sayfa = kMuh},
    {.Alan = "MUHASEBE_760", .Grup = kMBedelsiz, .Baslik = u"760- Bedelsiz Gider Hs.", .Sayfa = kMuh},
    // Vergi Tanımları
    {.Alan = "OTV_VERGI_KODU", .Tur = aeSecim, .Grup = u"Ö.T.V.", .Baslik = u"ÖTV Vergi Kodu :", .EditorAdi = "aOTVVergiKodu", .Sayfa = kVergi},
    {.Alan = "OTVORAN", .Tur = aeTutar, .Grup = u"Ö.T.V.", .Baslik = u"Ötv Oranı :", .Bayraklar = abOndalik, .Bicim = kOran, .EditorAdi = "aOTVorani", .Sayfa = kVergi},
    {.Alan = "OTVBIRIMFIYAT", .Tur = aeTutar, .Grup = u"Ö.T.V.", .Baslik = u"ÖTV Birim Fiyatı", .Bayraklar = abYanina | abOndalik, .Bicim = u",0.0000", .EditorAdi = "aOTVBirimFiyat", .Sayfa = kVergi},
    {.Alan = "STOPAJ_VERGI_KODU", .Tur = aeSecim, .Grup = u"Stopaj", .Baslik = u"Stopaj Vergi Kodu :", .Secenekler = u"=;0003=GV. STOPAJI;0011=KV. STOPAJI", .EditorAdi = "aStopajVergiKodu", .Sayfa = kVergi},
    {.Alan = "STOPAJORAN", .Tur = aeTutar, .Grup = u"Stopaj", .Baslik = u"Stopaj Oranı :", .Bayraklar = abYanina | abOndalik, .Bicim = kOran, .EditorAdi = "aSTOPAJorani", .Sayfa = kVergi},
    {.Alan = "OZELILETISIM_VERGI_KODU", .Tur = aeSecim, .Grup = u"Diğer Vergiler", .Baslik = u"Özel İletişim Vergi Kodu", .Secenekler = u"=;4080=Ö.İLETİŞİM V;4081=5035 ÖZİLETV.", .EditorAdi = "aOzelIletisimVergiKodu", .Sayfa = kVergi},
    {.Alan = "OZEL_MATRAH_NEDENI", .Tur = aeSecim, .Grup = u"Diğer Vergiler", .Baslik = u"Özel Matrah Nedeni :", .Secenekler =
        u"=;801=801 - Milli Piyango, spor toto vb. devletçe org. edilen organizasyonlar"
        u";802=802 - At yarışları ve diğer müşterek bahis ve talih oyunları"
        u";803=803 - Profesyonel sanatçıların yer aldığı gösteriler, konserler, katıldığı sportif faaliyetler, maçlar, yarışlar ve yarışmalar"
        u";804=804 - Gümrük depolarında ve müzayede salonlarında yapılan satışlar "
        u";805=805 - Altından mamül veya altın içeren ziynet eşyaları ile sikke altınların teslim ve ithali"
        u";806=806 - Tütün mamülleri ve bazı alkollü içkiler"
        u";807=807 - Gazete, dergi vb. periyodik yayınlar"
        u";808=808 - Külçe gümüş ve gümüşten mamül eşya teslimleri"
        u";809=809 - Belediyeler taraf. yap. şehiriçi yolcu taşımacılığında kullanılan biletlerin ve kartların bayiler tarafından satışı"
        u";810=810 - Telefon kartı ve jeton satışları"
        u";811=811 - ŞOF tarafından araç plakaları ile sürücü kurslarında kullanılan bir kısım evrakın basımı",
        .EditorAdi = "aOzelMatrahNedeni", .Sayfa = kVergi},
    {.Alan = "TEVKIFAT_KODU", .Tur = aeSecim, .Grup = u"Diğer Vergiler", .Baslik = u"Tevkifat Kodu :", .EditorAdi = "aTevkifatKodu", .Sayfa = kVergi},
};
// clang-format on

// The 18 accounting rows a template fills, with the template's column (the four free-of-charge
// rows are not filled by a template).
struct TSablonSatiri {
    // The field name as it stands in kAlanlar; SablonUygula and Goster look the editor up by it.
    const char* Alan;
    // A pointer to a member of the template record, not a value. It lets SablonUygula copy all
    // rows in one loop, reading g.*(s.Sablon) for whichever template was read.
    QString Kitaplik::TGrupKaydi::*Sablon;
};
// The table has two users: SablonUygula fills these rows, and Goster disables them for users who
// may not change accounting codes. A row added here gets both; one left out needs its own
// handling, as the four in Goster have.
const TSablonSatiri kSablonSatirlari[] = {
    {"MUHASEBE_KODU", &Kitaplik::TGrupKaydi::ALIS_HESABI},
    {"MUHASEBE_ITHALAT", &Kitaplik::TGrupKaydi::ALIS_ITHALAT},
    {"MUHASEBE_ALISTAN_IADELER", &Kitaplik::TGrupKaydi::ALISTAN_IADELER},
    {"MUHASEBE_ALIS_ISK", &Kitaplik::TGrupKaydi::ALIS_ISKONTO},
    {"MUHASEBE_STOPAJ", &Kitaplik::TGrupKaydi::STOPAJ_HESABI},
    {"MUHASEBE_OZISLEM", &Kitaplik::TGrupKaydi::OIV_HESABI},
    {"MUHASEBE_KODU_SATIS", &Kitaplik::TGrupKaydi::SATIS_HESABI},
    {"MUHASEBE_KODU_YDSATIS", &Kitaplik::TGrupKaydi::SATIS_YDISI},
    {"MUHASEBE_KODU_YZKSATIS", &Kitaplik::TGrupKaydi::SATIS_YKASA},
    {"MUHASEBE_KODU_SATIS_IADE", &Kitaplik::TGrupKaydi::SATIS_IADE},
    {"MUHASEBE_SATIS_ISK", &Kitaplik::TGrupKaydi::SATIS_ISKONTO},
    {"MUHASEBE_TEVKIFAT", &Kitaplik::TGrupKaydi::KDV_TEVKIFAT_Hes},
    {"MUHASEBE_OTV", &Kitaplik::TGrupKaydi::OTV_HESABI},
    {"MUHASEBE_ALIS_KDV", &Kitaplik::TGrupKaydi::ALIS_KDV_HES},
    {"SATIS_IADE_KDV", &Kitaplik::TGrupKaydi::SATIS_IADE_KDV},
    {"MUHASEBE_SATIS_KDV", &Kitaplik::TGrupKaydi::SATIS_KDV_HES},
    {"MUHASEBE_ALIS_IADE", &Kitaplik::TGrupKaydi::ALIS_IADE},
    {"MUHASEBE_SMM", &Kitaplik::TGrupKaydi::SATILAN_MM},
};

// The list is built at the first call and shared afterwards. "Dakika" stands in it twice, so the
// user of the list removes duplicates before offering it.
const QStringList& Birimler() {
    static const QStringList b = {QStringLiteral("Adet"),
                                  QStringLiteral("Adet (Unit)"),
                                  QStringLiteral("Ay"),
                                  QStringLiteral("Bin Adet"),
                                  QStringLiteral("Bin lt"),
                                  QStringLiteral("Bin m3"),
                                  QStringLiteral("Brüt Kalori"),
                                  QStringLiteral("Byte"),
                                  QStringLiteral("Cl"),
                                  QStringLiteral("cm"),
                                  QStringLiteral("cm2"),
                                  QStringLiteral("cm3"),
                                  QStringLiteral("Çift"),
                                  QStringLiteral("Dakika"),
                                  QStringLiteral("Dakika"),
                                  QStringLiteral("Denye"),
                                  QStringLiteral("Derece"),
                                  QStringLiteral("Desilitre"),
                                  QStringLiteral("Desimetre"),
                                  QStringLiteral("Desimetrekare"),
                                  QStringLiteral("Disk"),
                                  QStringLiteral("Düzine"),
                                  QStringLiteral("F. İzotop Gramı"),
                                  QStringLiteral("g"),
                                  QStringLiteral("Grosston"),
                                  QStringLiteral("Gün"),
                                  QStringLiteral("Hücre Adet"),
                                  QStringLiteral("İnh"),
                                  QStringLiteral("Kasa/Sandık"),
                                  QStringLiteral("Kaset"),
                                  QStringLiteral("kg"),
                                  QStringLiteral("Kg.M2"),
                                  QStringLiteral("Kilowatt"),
                                  QStringLiteral("Kilowatt/Saat"),
                                  QStringLiteral("kJ"),
                                  QStringLiteral("km"),
                                  QStringLiteral("km2"),
                                  QStringLiteral("Konteyner"),
                                  QStringLiteral("Kutu"),
                                  QStringLiteral("lt"),
                                  QStringLiteral("m"),
                                  QStringLiteral("m2"),
                                  QStringLiteral("m3"),
                                  QStringLiteral("mg"),
                                  QStringLiteral("ml"),
                                  QStringLiteral("mm"),
                                  QStringLiteral("mm3"),
                                  QStringLiteral("Net Ton"),
                                  QStringLiteral("Paket"),
                                  QStringLiteral("Saat"),
                                  QStringLiteral("Saf Alkol lt"),
                                  QStringLiteral("Saniye"),
                                  QStringLiteral("Sayfa"),
                                  QStringLiteral("Set"),
                                  QStringLiteral("Ton"),
                                  QStringLiteral("Ton B.T.Kap."),
                                  QStringLiteral("Torba"),
                                  QStringLiteral("Yıl")};
    return b;
}

// 0 is a purchase price; any other number is shown as a sale price.
QString FiyatTipiMetni(int Tip) {
    return Tip == 0 ? QStringLiteral("Alış") : QStringLiteral("Satış");
}
QString YontemMetni(int Y) {
    // The position in the list is the method's number, so the order must not change: 0 is the
    // fixed price and 3 the price plus profit rate.
    static const QStringList m = {QStringLiteral("Sabit"), QStringLiteral("Son Alış+Kar Oranı"),
                                  QStringLiteral("Ort.Alış+Kar Oranı"), QStringLiteral("Fiyat+Kar Oranı")};
    // A number outside the list, such as -1 or 4, gives an empty text instead of reading past its
    // end.
    return Y >= 0 && Y < m.size() ? m[Y] : QString();
}

// Compares two price sets row by row, so the order counts as well as the content. Prices with the
// IDs 5 and 7 moved to 7 and 5 already differ at the first row, which is how a mere change of
// priority is noticed when saving. A field added to the price that the user can edit has to be
// added here, or its change passes unseen.
bool AyniFiyatlar(const std::vector<TFiyatTanimi>& a, const std::vector<TFiyatTanimi>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const TFiyatTanimi &x = a[i], &y = b[i];
        if (x.ID != y.ID || x.FIYAT_TIPI != y.FIYAT_TIPI || x.FIYATI != y.FIYATI ||
            x.DOVIZ_CINSI != y.DOVIZ_CINSI || x.FIYAT_GRUBU != y.FIYAT_GRUBU ||
            !(x.BASLANGIC_TARIHI == y.BASLANGIC_TARIHI) || !(x.BITIS_TARIHI == y.BITIS_TARIHI) ||
            x.HESAPLAMA_YONTEMI != y.HESAPLAMA_YONTEMI || x.KAR_ORANI != y.KAR_ORANI || x.AKTIF != y.AKTIF ||
            x.ACIKLAMA != y.ACIKLAMA)
            return false;
    }
    return true;
}

// clang-format off
const MurvaExpress::TListeSutunu kFiyatSutunlari[] = {
    {"Oncelik", u"Öncelik"},
    {"ID", u"ID", "Integer", false},
    {"STOK_KODU", u"STOK KODU", "String", false},
    {"FIYAT_TIPI", u"Fiyat Tipi"},
    {.Alan = "FIYATI", .Baslik = u"Fiyatı", .Tur = "Float", .Bicim = ",0.00######"},
    {"DOVIZ_CINSI", u"Döviz Cinsi"},
    {"FIYAT_GRUBU", u"Fiyat Grubu"},
    {.Alan = "BASLANGIC_TARIHI", .Baslik = u"Başlangıç", .Tur = "DateTime", .Bicim = "dd/MM/yyyy"},
    {.Alan = "BITIS_TARIHI", .Baslik = u"Bitiş", .Tur = "DateTime", .Bicim = "dd/MM/yyyy"},
    {"HESAPLAMA_YONTEMI", u"Hesap Yöntemi"},
    {.Alan = "KAR_ORANI", .Baslik = u"Kar Oranı", .Tur = "Currency", .Bicim = ",0.##"},
    {"AKTIF", u"Aktif", "Boolean"},
    {"ACIKLAMA", u"Açıklama", "String", false},
};
// clang-format on

TcxGridTableView* FiyatGridi(QWidget* Sahip) {
    auto* g = new TcxGridTableView(Sahip);
    g->setObjectName(QStringLiteral("grFiyatlar"));
    MurvaExpress::SutunlariKur(g, kFiyatSutunlari);
    // Cells are not edited in place: a price is changed through its own dialog, opened by the
    // Duzenle function given to the price list.
    g->SetEditing(false);
    MurvaExpress::SiraNumarasiGoster(g); // the priority follows the row's place
    return g;
}

// An item moved into a row of its own with a label after it; the label is returned.
TcxLabel* YanEtiketi(TdxLayoutControl* Layout, TdxLayoutItem* Oge, const QString& Ad) {
    auto* etiket = new TcxLabel(Layout);
    etiket->setObjectName(Ad);
    TdxLayoutGroup* grup = Oge->Parent();
    // The new row is appended to the item's group and then moved to the item's own index, so the
    // field keeps its place among its neighbours. This has to happen before the item moves into
    // the row, because from then on its index counts within the row.
    TdxLayoutGroup* satir = grup->CreateGroup(QString(), ldHorizontal);
    satir->SetShowBorder(false);
    satir->MoveTo(grup, Oge->Index());
    Oge->MoveTo(satir, 0);
    TdxLayoutItem* ad = satir->CreateItem(QString(), etiket);
    // The label itself is the text, so the caption of its layout item is switched off; Update
    // makes the item take the change.
    ad->CaptionOptions.Visible = false;
    ad->Update();
    return etiket;
}

} // namespace

// The order of the parts matters: the editors come from AlanlariKur, the labels and handlers
// attach to them, and the extra commands are placed beside the buttons that TamamIptalDugmeleri
// makes. Handlers are connected before any record is loaded, which is why some of them test
// fYukleniyor.
TStok_Detay_Sanal::TStok_Detay_Sanal(QWidget* parent)
    : TBazKartFormu(QStringLiteral("STOK"), QStringLiteral("ID"), parent) {
    setObjectName(QStringLiteral("Stok_Detay_Sanal"));
    setWindowTitle(QStringLiteral("STOK KARTI"));
    // The rights of this card are looked up under this name, which differs from the card's object
    // name.
    SetYetkiEkranAdi(QStringLiteral("TStok_HizliListesiDetay"));
    AlanlariKur(kAlanlar, QString());
    KayitTuru = ikStokKarti;
    KodAlani = QStringLiteral("STOK_KODU");
    AdAlani = QStringLiteral("STOK_ADI");

    // Quantities, factors and measures take the four places an editor keeps.
    for (const TKurulanAlan& a : Alanlar().Liste())
        if (a.Tanim->Tur == aeTutar && (a.Tanim->Bayraklar & abOndalik))
            if (auto* e = qobject_cast<TcxCurrencyEdit*>(a.Editor)) e->Properties()->DecimalPlaces = 4;
    // A stock code as wide as the longest one a card holds.
    Editor("STOK_KODU")->setMinimumWidth(StokKoduGenisligi(this));

    // The units: the common ones offered, any other typed.
    for (const char* b : {"BIRIM", "BIRIM2", "BIRIM3", "BIRIM4", "BIRIM5"})
        if (QLineEdit* l = Editor(b)->findChild<QLineEdit*>()) {
            QStringList liste = Birimler();
            // Without this the repeated "Dakika" would be offered twice.
            liste.removeDuplicates();
            auto* c = new QCompleter(liste, l);
            // Upper and lower case match each other, so typing "KG" still offers "kg".
            c->setCaseSensitivity(Qt::CaseInsensitive);
            // The completer only suggests; it does not restrict the input, so a unit that is not
            // listed can be typed and kept. It is a child of the line edit and goes away with it.
            l->setCompleter(c);
            Editor(b)->setToolTip(QStringLiteral("Aradığınız Değer Listede Yoksa Direk Kutucuğa Yazınız..."));
        }
    for (int i = 0; i < 4; ++i) {
        // The four factors belong to units 2 to 5, hence the offset: i = 0 gives BIRIM1_KAC_BIRIM2
        // and i = 3 gives BIRIM1_KAC_BIRIM5.
        const QByteArray alan = QByteArray("BIRIM1_KAC_BIRIM") + QByteArray::number(i + 2);
        Editor(alan.constData())
            ->setToolTip(QStringLiteral(
                "ÖRNEK: Ana Birim = Adet, 2.Birim = Kutu Olsun ve Bir kutuda da 12 Adet Olsun O zaman bu "
                "bölüme 12 "
                "Yazılacaktır. (Kısaca 1.Birim 2.Birime Dönüştürülürken Beher Miktar Buradaki Rakamla "
                "Çarpılacaktır)"));
        // The label behind each factor repeats the main unit, so the row reads as a sentence, for
        // example "1 x Kutu = 12 Adet". BirimDegisti writes its text.
        fBirimEtiketleri[i] = YanEtiketi(Layout(), Alanlar().Oge(QString::fromLatin1(alan)),
                                         QStringLiteral("lblBirim%1").arg(i + 2));
    }
    // The labels follow the main unit while it is edited, not only when a card is loaded.
    connect(Editor("BIRIM"), &TcxCustomEdit::editValueChanged, this, [this] { BirimDegisti(); });

    // The names of the group and of the special codes beside their codes; their buttons pick.
    fGrupAdi = YanEtiketi(Layout(), Alanlar().Oge(QStringLiteral("GRUP_KODU")), QStringLiteral("aGrupAdi"));
    // Equips one code editor with its picker and keeps the names up to date. The lambda stored in
    // the editor captures the editor and the group kind, not the field name: for the special codes
    // that name points into a temporary that ends with the call.
    const auto secici = [this](const char* Alan, TGrupTuru Tur) {
        if (auto* e = qobject_cast<TcxCustomTextEdit*>(Editor(Alan)))
            e->Properties()->OnButtonClick = [this, e, Tur](TcxCustomEdit*, int) {
                // The names are rewritten only after a group was picked; giving up in the list
                // leaves editor and label as they were.
                if (StokEkranlari::GrupSec(e, Tur)) GrupAdlariniYaz();
            };
        // Typing a code updates the names as well, without the picker.
        connect(Editor(Alan), &TcxCustomEdit::editValueChanged, this, [this] { GrupAdlariniYaz(); });
    };
    secici("GRUP_KODU", gtStok);
    for (int i = 0; i < 4; ++i) {
        // One index leads to three things: i = 2 means the field OZEL_KOD3, the group kind
        // gtStokOzelKod1 + 2 and the setting 62 for the caption. The four group kinds must
        // therefore stay consecutive in their enum.
        const QString alan = QStringLiteral("OZEL_KOD%1").arg(i + 1);
        secici(alan.toLatin1().constData(), TGrupTuru(gtStokOzelKod1 + i));
        fOzelKodAdi[i] =
            YanEtiketi(Layout(), Alanlar().Oge(alan), QStringLiteral("aOzelKod%1Adi").arg(i + 1));
        // The firm's own names of the special fields.
        Alanlar().Oge(alan)->SetCaption(
            StokEkranlari::AyarMetni(uint8_t(60 + i), QStringLiteral("Stok Özel Kod (%1)").arg(i + 1)) +
            QStringLiteral(" :"));
    }
    // Leaving a group code that names no group opens the group list.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* Eski, QWidget* Yeni) {
        // The signal comes for the whole application, so it is ignored while values are loaded,
        // while the card is hidden, and when no widget had the focus before.
        if (fYukleniyor || !isVisible() || !Eski) return;
        static const std::pair<const char*, TGrupTuru> kGruplar[] = {
            {"GRUP_KODU", gtStok},
            {"OZEL_KOD1", gtStokOzelKod1},
            {"OZEL_KOD2", TGrupTuru(gtStokOzelKod1 + 1)},
            {"OZEL_KOD3", TGrupTuru(gtStokOzelKod1 + 2)},
            {"OZEL_KOD4", TGrupTuru(gtStokOzelKod1 + 3)}};
        for (const auto& [alan, tur] : kGruplar) {
            auto* e = qobject_cast<TcxCustomTextEdit*>(Editor(alan));
            // The widget losing the focus is often the line edit inside the editor, so a
            // descendant counts as the editor itself.
            if (!e || !(e == Eski || e->isAncestorOf(Eski))) continue;
            // Focus that moves within the same editor has not left it, so no check is due.
            if (Yeni && (e == Yeni || e->isAncestorOf(Yeni))) return;
            // Focus that went to a widget of another window, such as a list opened over the card,
            // is not treated as leaving the field.
            if (window() != QApplication::activeWindow() && Yeni && Yeni->window() != this) return;
            const TGrupTuru t = tur;
            // The check is queued, so it runs after the focus change is complete; opening a modal
            // list from inside the signal would start a second focus change in the middle of the
            // first. The captured values stay valid because the editor belongs to the card, which
            // is also the receiver of the call.
            QMetaObject::invokeMethod(
                this,
                [this, e, t] {
                    // An existing group needs nothing more. Otherwise the focus returns to the
                    // code before the list opens, so giving up leaves the user on the field to be
                    // corrected.
                    if (StokEkranlari::GrupVar(t, e->EditText())) return;
                    Kitaplik::OdakVer(e);
                    if (StokEkranlari::GrupSec(e, t)) GrupAdlariniYaz();
                },
                Qt::QueuedConnection);
            return;
        }
    });

    // The barcode preview beside the barcode.
    fBarkodResmi = new QLabel(Layout());
    fBarkodResmi->setObjectName(QStringLiteral("imgBarkod"));
    // BarkodCiz makes its picture exactly as large as this label, so the size set here fixes the
    // size of the drawing as well.
    fBarkodResmi->setFixedSize(200, 70);
    fBarkodResmi->setAlignment(Qt::AlignCenter);
    {
        TdxLayoutItem* b = Alanlar().Oge(QStringLiteral("BARKOD"));
        TdxLayoutItem* o = b->Parent()->CreateItem(QString(), fBarkodResmi);
        o->CaptionOptions.Visible = false;
        o->Update();
    }
    // The preview follows each change of the code, so an unusable barcode is seen while it is
    // typed.
    connect(Editor("BARKOD"), &TcxCustomEdit::editValueChanged, this, [this] { BarkodCiz(); });

    // The special consumption tax as a rate or as an amount per unit, never both.
    connect(Editor("OTVORAN"), &TcxCustomEdit::editValueChanged, this, [this] { OtvDegisti(true); });
    connect(Editor("OTVBIRIMFIYAT"), &TcxCustomEdit::editValueChanged, this, [this] { OtvDegisti(false); });
    if (auto* k = qobject_cast<TcxImageComboBox*>(Editor("OTV_VERGI_KODU")))
        StokEkranlari::OtvListesiDoldur(k);
    if (auto* k = qobject_cast<TcxImageComboBox*>(Editor("TEVKIFAT_KODU")))
        StokEkranlari::TevkifatListesiDoldur(k);

    // The customs tariff number: twelve digits typed between dots, stored without them.
    if (auto* e = qobject_cast<TcxMaskEdit*>(Editor("GTIP_KODU"))) {
        // The limit is lifted because the masked text is longer than the digits: twelve digits and
        // five dots make seventeen characters, and the mask itself already bounds the input.
        e->Properties()->MaxLength = 0;
        // The 0 between the semicolons keeps the dots out of the value, and the underscore marks
        // places still open: 12.34.56.78.90.12 on the screen is the value 123456789012.
        e->Properties()->EditMask = QStringLiteral("00.00.00.00.00.00;0;_");
        e->UpdateMask();
    }

    // The accounting rows show their placeholders readably ("[Kod]") until they are edited.
    for (const TKurulanAlan& a : Alanlar().Liste())
        if (QLatin1String(a.Tanim->Alan).startsWith(QLatin1String("MUHASEBE_")) ||
            QLatin1String(a.Tanim->Alan) == u"SATIS_IADE_KDV")
            if (auto* e = qobject_cast<TcxCustomTextEdit*>(a.Editor)) {
                // The import account uses the second set of placeholder names; the other
                // accounting rows use set 0. The tooltips further down make the same distinction,
                // so the shown text and its explanation agree.
                const int tur = QLatin1String(a.Tanim->Alan) == u"MUHASEBE_ITHALAT" ? 1 : 0;
                // Changes only what is displayed. The edit value keeps the placeholder in its
                // stored form, and that is what KaydiYaz saves.
                e->Properties()->OnGetDisplayText = [tur](const Variant& v) {
                    return Kitaplik::MuhasebeKoduSablonCevir(v.toString(), tur);
                };
            }

    // The accounting rows: their placeholders explained, and the template that fills them.
    for (const auto& [grup, tur] : std::initializer_list<std::pair<const char16_t*, int>>{
             {kMAlis, 0}, {kMSatis, 0}, {kMKdv, 8}, {kMMaliyet, 0}, {kMBedelsiz, 0}})
        if (TdxLayoutGroup* g = Alanlar().Grup(QString::fromUtf16(grup)))
            for (const TKurulanAlan& a : Alanlar().Liste())
                if (a.Oge->Parent() == g || (a.Oge->Parent() && a.Oge->Parent()->Parent() == g))
                    a.Editor->setToolTip(QStringLiteral("FORMÜL REHBERİ\n") +
                                         Kitaplik::MuhasebeKoduSablonYardimi(
                                             QLatin1String(a.Tanim->Alan) == u"MUHASEBE_ITHALAT" ? 1 : tur));
    {
        // The parent of the purchase group holds the groups of the accounting page; the template
        // group is created in it and moved to its top.
        TdxLayoutGroup* muh = Alanlar().Grup(QString::fromUtf16(kMAlis))->Parent();
        auto* sablon = new KodGirisi::TvxKodEdit(Layout());
        sablon->setObjectName(QStringLiteral("aSablon"));
        sablon->KarakterTipi = ktBuyuk;
        sablon->Properties()->MaxLength = 30;
        // Picking a template from the list applies it at once. Giving up in the list changes no
        // account.
        sablon->Properties()->OnButtonClick = [this, sablon](TcxCustomEdit*, int) {
            if (StokEkranlari::GrupSec(sablon, gtHesapGrubu)) SablonUygula(sablon->EditText());
        };
        // Leaving the box applies a typed template. A blank box does nothing, so passing through
        // it does not touch the account rows.
        sablon->OnExit = [this, sablon](KodGirisi::TvxKodEdit*) {
            const QString kod = sablon->EditText().trimmed();
            if (kod.isEmpty()) return;
            // The list opens only when the typed code names no account group, since && skips the
            // second call otherwise. If the user then gives up, the rows stay as they are.
            if (!StokEkranlari::GrupVar(gtHesapGrubu, kod) && !StokEkranlari::GrupSec(sablon, gtHesapGrubu))
                return;
            // The text is read from the box again, because picking from the list may have replaced
            // the code read above.
            SablonUygula(sablon->EditText());
        };
        TdxLayoutGroup* g = muh->CreateGroup(QStringLiteral("Entegre Seçenekler"));
        g->MoveTo(muh, 0);
        g->CreateItem(QStringLiteral("Şablona Göre Hesap Kodlarını Değiştir "), sablon);
        // Kept for later: EditorleriYaz empties the box for each card, and Goster disables it
        // together with the account rows.
        fSablon = sablon;
    }

    // The price rows, kept in the card until it is stored.
    fFiyatGrid = FiyatGridi(this);
    // The list works on fKart.Fiyatlar itself, so edits reach the card without copying. Code that
    // changes the vector from outside the list, as loading, copying, deleting and moving do, has
    // to call Doldur afterwards to bring the grid up to date.
    fFiyatListesi = std::make_unique<TAltListe<TFiyatTanimi>>(
        fFiyatGrid, fKart.Fiyatlar,
        TAltListe<TFiyatTanimi>::TTanim{
            .Hucreler =
                [](const TFiyatTanimi& f) {
                    // The cells begin with the ID; the priority is not among them, as it comes
                    // from the row's place. Numbers for kind, currency and method are turned into
                    // texts here, while the price itself keeps its numbers.
                    return QList<Variant>{Variant(f.ID),
                                          Variant(f.STOK_KODU),
                                          Variant(FiyatTipiMetni(f.FIYAT_TIPI)),
                                          Variant(f.FIYATI),
                                          Variant(KavData::DovizKodu(f.DOVIZ_CINSI)),
                                          Variant(f.FIYAT_GRUBU),
                                          HucreDegeri::Tarih(f.BASLANGIC_TARIHI),
                                          HucreDegeri::Tarih(f.BITIS_TARIHI),
                                          Variant(YontemMetni(f.HESAPLAMA_YONTEMI)),
                                          Variant(f.KAR_ORANI),
                                          Variant(f.AKTIF),
                                          Variant(f.ACIKLAMA)};
                },
            .Duzenle =
                [this](TFiyatTanimi& f, bool Yeni) {
                    // Name and code come from the editors and not from fKart, so the price dialog
                    // shows them as typed even before the card is saved.
                    return Stok_Fiyat_Tanimi_SanalOrnegi()->SatirDuzenle(
                        f, Yeni, Editor("STOK_ADI")->EditText(), Editor("STOK_KODU")->EditText());
                },
            .SilmeSorusu = [](const TFiyatTanimi&) { return QString(); }});
    {
        // Climbs from the stock level group to its page and from there to the group that holds the
        // pages as tabs. The steps depend on this nesting, so moving the stock level group in the
        // field table affects them.
        TdxLayoutGroup* tabs = Alanlar().Grup(QString::fromUtf16(kStokSeviye))->Parent()->Parent();
        // Sayfalar takes the tab widget from this group, which is how a page is brought to the
        // front later.
        fSayfaGrubu = tabs;
        TdxLayoutGroup* fiyatlar = tabs->CreateGroup(QStringLiteral("Fiyatlar"));
        // Index 1 makes prices the second tab, right behind the general page at index 0.
        fiyatlar->MoveTo(tabs, 1);
        fFiyatListesi->Yerlestir(
            fiyatlar, QStringLiteral("Fiyat Tanımları"), QStringLiteral("Fiyatlar"),
            {QStringLiteral("Fiyat Ekle"), QStringLiteral("Fiyat Düzenle"), QStringLiteral("Fiyatı Sil")},
            QStringLiteral("Fiyat"));
        // Deleting asks whether to give up ("Evet" keeps the price); the rows move to change priority.
        if (auto* sil = findChild<QToolButton*>(QStringLiteral("btnFiyatSil"))) {
            // The price list has connected its own deletion to the button. It is cut off first, as
            // one click would otherwise run both that deletion and FiyatSil.
            disconnect(sil, &QToolButton::clicked, nullptr, nullptr);
            connect(sil, &QToolButton::clicked, this, [this] { FiyatSil(); });
            // The tool buttons are expected in the first layout of the button's parent. If it is
            // something else, the cast gives null and the move buttons are left out, while
            // deleting still works.
            if (auto* arac = qobject_cast<QHBoxLayout*>(sil->parentWidget()->layout()->itemAt(0)->layout())) {
                // Inserting at count() - 1 puts each widget ahead of the last item. As the count
                // grows with each insertion, the label, the up button and the down button end up
                // in the order in which they are added.
                arac->insertWidget(arac->count() - 1,
                                   new QLabel(QStringLiteral("Fiyat Önceliğini Değiştir :")));
                for (const auto& [ad, baslik, yon] : {std::tuple{"btnFiyatYukari", u"Yukarı Taşı", -1},
                                                      std::tuple{"btnFiyatAsagi", u"Aşağı Taşı", 1}}) {
                    auto* b = new QToolButton(sil->parentWidget());
                    b->setObjectName(QString::fromLatin1(ad));
                    b->setText(QString::fromUtf16(baslik));
                    const int y = yon;
                    // The direction is added to the row number, so -1 moves a price towards the
                    // top and 1 towards the bottom.
                    connect(b, &QToolButton::clicked, this, [this, y] { FiyatTasi(y); });
                    arac->insertWidget(arac->count() - 1, b);
                }
            }
        }
    }

    // The commands.
    TamamIptalDugmeleri(QStringLiteral("&Kaydet"));
    TamamDugmesi()->setObjectName(QStringLiteral("btnKaydet"));
    // The base offers no access to its button row here, so the row is found as the layout that
    // contains the save button. Without a match the pointer stays null and the new buttons are
    // made without being placed in a row.
    QHBoxLayout* satir = nullptr;
    for (QHBoxLayout* h : findChildren<QHBoxLayout*>())
        if (h->indexOf(TamamDugmesi()) >= 0) satir = h;
    const auto dugme = [this, satir](const char* Ad, const QString& Baslik, std::function<void()> Isi) {
        auto* b = new QPushButton(Baslik, this);
        b->setObjectName(QString::fromLatin1(Ad));
        // Push buttons of a QDialog react to Enter by default when focused or next in line.
        // Switching that off keeps Enter in a field from copying the card or opening its files.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, std::move(Isi));
        // Each button goes directly in front of the cancel button, so they stand in the order of
        // the calls below.
        if (satir) satir->insertWidget(satir->indexOf(IptalDugmesi()), b);
    };
    dugme("btnCogalt", QStringLiteral("&Çoğalt"), [this] { Cogalt(); });
    dugme("btnDosyalar", QStringLiteral("&Dosyalar"), [this] { Dosyalar(); });
    dugme("btnHesapKoduDegistir", QStringLiteral("&Hesap Kodu Değiştir"), [this] { HesapKoduDegistir(); });
    resize(880, 640);
}

// The const_cast is needed because Alanlar() cannot be called on a const card. Callers pass names
// from kAlanlar and use the result without a null test, so a misspelt name shows up only at run
// time.
TcxCustomEdit* TStok_Detay_Sanal::Editor(const char* Alan) const {
    return const_cast<TStok_Detay_Sanal*>(this)->Alanlar().Editor(QString::fromLatin1(Alan));
}

// Gives null as long as the tab group is not known, so callers test the result before changing the
// page.
QTabWidget* TStok_Detay_Sanal::Sayfalar() const {
    return fSayfaGrubu ? fSayfaGrubu->Tabs() : nullptr;
}

// Finds a command by its object name. Goster and Cogalt use the result directly, so the names
// there must match those given in the constructor.
QPushButton* TStok_Detay_Sanal::Dugme(const QString& Ad) const {
    return findChild<QPushButton*>(Ad);
}

// Writes the main unit behind all four factors, trimmed; a blank unit empties the labels.
void TStok_Detay_Sanal::BirimDegisti() {
    const QString birim = Editor("BIRIM")->EditText().trimmed();
    for (TcxLabel* l : fBirimEtiketleri)
        l->SetCaption(birim);
}

// Refreshes the group name and the four special code names together, whichever of the codes
// changed. Each special code is looked up in its own group kind, so equal codes in two fields can
// have different names.
void TStok_Detay_Sanal::GrupAdlariniYaz() {
    fGrupAdi->SetCaption(KodGirisi::GrupAdiOku(gtStok, Editor("GRUP_KODU")->EditText().trimmed()));
    for (int i = 0; i < 4; ++i)
        fOzelKodAdi[i]->SetCaption(KodGirisi::GrupAdiOku(
            TGrupTuru(gtStokOzelKod1 + i),
            Editor(QStringLiteral("OZEL_KOD%1").arg(i + 1).toLatin1().constData())->EditText().trimmed()));
}

void TStok_Detay_Sanal::OtvDegisti(bool Oran) {
    // Two guards with different reasons: stored values must come in unchanged while a card is
    // loaded, and setting the other editor below raises that editor's own change signal, which
    // would lead back here.
    if (fYukleniyor || fOtvAyarlaniyor) return;
    // The flag is reset by the guard on every way out, also if an editor throws; otherwise the two
    // tax fields would stop watching each other.
    const TScopeGuard bitti([this] { fOtvAyarlaniyor = false; });
    fOtvAyarlaniyor = true;
    TcxCustomEdit* degisen = Editor(Oran ? "OTVORAN" : "OTVBIRIMFIYAT");
    TcxCustomEdit* diger = Editor(Oran ? "OTVBIRIMFIYAT" : "OTVORAN");
    const Variant v = degisen->EditValue();
    // Only a positive value clears the other one. Entering a rate of 20 sets the amount to 0,
    // while setting the rate to 0 leaves an amount that was entered. A blank value clears nothing
    // either.
    if (!v.isNullOrEmpty() && v.toDouble() > 0) diger->SetEditValue(Variant(0.0));
}

// Draws the barcode or the text "Geçersiz Barkod" into the label and returns whether the code
// could be drawn. It informs only; KaydiYaz does not ask for the result.
bool TStok_Detay_Sanal::BarkodCiz() {
    QString metin = Editor("BARKOD")->EditText().trimmed();
    // A card without a barcode is drawn as "0", so the preview shows a symbol rather than the
    // invalid text.
    if (metin.isEmpty()) metin = QStringLiteral("0");
    QPixmap p(fBarkodResmi->size());
    p.fill(Qt::white);
    QPainter r(&p);
    QString hata;
    const QImage img = report::renderBarcode(QStringLiteral("EAN13"), metin, true, Qt::black, &hata);
    // Only digits make an EAN-13; zint would take letters into another symbol.
    bool rakam = true;
    for (QChar c : metin)
        rakam = rakam && c.isDigit();
    // Up to thirteen digits pass, so a shorter code such as "869" is accepted if the renderer
    // makes a picture of it. Fourteen digits or "12A" are refused even when a picture was made.
    const bool gecerli = rakam && metin.size() <= 13 && !img.isNull();
    if (gecerli) {
        // Leaves a white margin, wider on the left: of the 200 by 70 pixels the drawing gets 176
        // by 62, starting at 16, 4.
        const QRect alan = p.rect().adjusted(16, 4, -8, -4);
        r.drawImage(alan, img);
    } else {
        QFont f = r.font();
        f.setItalic(true);
        r.setFont(f);
        r.drawText(p.rect(), Qt::AlignCenter, QStringLiteral("Geçersiz Barkod"));
    }
    // Painting has to be finished before the pixmap is handed to the label.
    r.end();
    fBarkodResmi->setPixmap(p);
    // The outcome is also left on the label as a property, where it can be read without drawing
    // again.
    fBarkodResmi->setProperty("gecerli", gecerli);
    return gecerli;
}

// Reads the account group and writes its codes into the 18 rows. An unknown code returns false
// before any row is touched. On success every one of these rows is overwritten, so an empty column
// of the template empties its row. Only the editors change; the card is stored later by KaydiYaz.
bool TStok_Detay_Sanal::SablonUygula(const QString& Kod) {
    Kitaplik::TGrupKaydi g;
    if (!Kitaplik::GrupKaydiOku(Variant(Kod.trimmed()), 1, gtHesapGrubu, g)) return false;
    for (const TSablonSatiri& s : kSablonSatirlari)
        Editor(s.Alan)->SetEditValue(Variant(g.*(s.Sablon)));
    return true;
}

// Writes fKart into the editors. While it runs fYukleniyor is set, so the two tax fields do not
// clear each other and the focus check stays quiet; the guard takes the flag back even if an
// editor throws.
void TStok_Detay_Sanal::EditorleriYaz() {
    fYukleniyor = true;
    const TScopeGuard bitti([this] { fYukleniyor = false; });
    Alanlar().DegerleriAl([this](const QString& a) -> Variant {
        // The picture is held outside the field map, in a member of its own. Empty bytes become
        // null, so the picture editor is cleared instead of receiving an empty image.
        if (a == u"RESIM") return fKart.Resim.isEmpty() ? Variant::null() : Variant(fKart.Resim);
        // The table keeps "T" or "F" where the check box needs a boolean. The text is trimmed, so
        // a padded "T " is still true; anything else, also a missing value, is false. KaydiYaz
        // converts back.
        if (a == u"KDV_DAHIL") return Variant(fKart.Deger(a).toString().trimmed() == u"T");
        return fKart.Deger(a);
    });
    // The template box is no field of the card, so DegerleriAl does not reach it. Without this
    // line it would still show the template used on the card before.
    fSablon->SetEditValue(Variant(QString()));
    // Unit labels and group names are written outright, so they are right for the new card no
    // matter which editors reported a change.
    BirimDegisti();
    GrupAdlariniYaz();
}

// Loads a stored card or prepares a new one. A negative ID means a new card. An ID that is not
// found is reported, and the user then gets a new card as well.
void TStok_Detay_Sanal::Yukle(int Kayit_ID) {
    // A code change begun on the card shown before must not carry over, or saving this one would
    // accept a changed code without the command.
    fKodDegisiyor = false;
    fb::Database* db = Kitaplik::Oturum().FirmaVeritabani;
    bool bulundu = false;
    if (db && Kayit_ID >= 0) {
        bulundu = StokKarti::StokKartiOku(*db, Kayit_ID, fKart);
        if (!bulundu)
            Kitaplik::Bildir(QStringLiteral("Ulaşmak istediğiniz kayıt veritabanında bulunamadı."),
                             QStringLiteral("DİKKAT !"));
    }
    // With a database the new card starts from its defaults and the current VAT rate; without one
    // it is simply blank, and KaydiYaz will decline to store it.
    if (!bulundu)
        fKart = db ? StokKarti::YeniStokKarti(*db, StokEkranlari::KdvOrani()) : StokKarti::TStokKarti();
    // The price set as loaded, which KaydiYaz compares with the edited one. It has to be taken
    // before the user can change a row.
    fYuklenenFiyatlar = fKart.Fiyatlar;
    EditorleriYaz();
    fFiyatListesi->Doldur();
    Goster();
    // The base is told last, when values, price rows and enabled states are all in place, with
    // true for a card that is not stored yet.
    Yuklendi(fKart.ID <= 0);
}

// Sets everything that depends on the card being new or stored and on the user's rights. The card
// object is reused, so each state is set both ways rather than only switched on.
void TStok_Detay_Sanal::Goster() {
    // First: a changed caption lays the items out again, which resets the editors' states.
    DilBasliklariniYaz();
    const bool yeni = fKart.ID <= 0;
    // The code can be typed only on a new card. On a stored one it opens through
    // HesapKoduDegistir, or through Cogalt for a copy.
    Editor("STOK_KODU")->setEnabled(yeni);
    // These three commands need a stored card, so they are hidden until there is one.
    Dugme(QStringLiteral("btnHesapKoduDegistir"))->setVisible(!yeni);
    Dugme(QStringLiteral("btnCogalt"))->setVisible(!yeni);
    Dugme(QStringLiteral("btnDosyalar"))->setVisible(!yeni);
    // Accounting codes are changed only by users without the value right that forbids it.
    bool yasak = false;
    // Until the rights are loaded nothing is forbidden. Note the direction: the right is a ban, so
    // a true value locks the rows.
    if (YetkiKontrol::YetkilerYuklendi())
        yasak = Donusumler::VarMantiksal(
            YetkiKontrol::YetkiDegeri(QStringLiteral("MuhasebeKodlariniDegistiremez")));
    // The ban covers the 18 template rows, the four free-of-charge rows listed separately below,
    // and the template box, which would otherwise be a way to fill the locked rows.
    for (const TSablonSatiri& s : kSablonSatirlari)
        Editor(s.Alan)->setEnabled(!yasak);
    for (const char* a : {"MUHASEBE_602", "MUHASEBE_157", "MUHASEBE_649", "MUHASEBE_760"})
        Editor(a)->setEnabled(!yasak);
    fSablon->setEnabled(!yasak);
    BarkodCiz();
    if (QTabWidget* t = Sayfalar()) t->setCurrentIndex(0);
    // The focus goes to the first field that accepts input: the code on a new card, the name on a
    // stored one, whose code is disabled.
    IlkOdakAyarla(yeni ? Editor("STOK_KODU") : Editor("STOK_ADI"));
}

namespace {

// The caption of an other-language name field.
class TDilOgesi final : public OrtakIslemler::IDilBasligi {
public:
    // The adapter lets the shared language function set the caption and flag of a layout item
    // without knowing the layout classes.
    explicit TDilOgesi(TdxLayoutItem* Oge) : fOge(Oge) {}
    void BaslikAyarla(const QString& Baslik) override {
        // An unchanged caption is not set again, because setting it lays the items out anew and
        // resets the states of the editors.
        if (fOge->Caption() != Baslik) fOge->SetCaption(Baslik);
    }
    void BayrakAyarla(int Resim) override { fOge->SetCaptionGlyph(KavData::DilBayragi(Resim)); }

private:
    // Not owned: the item belongs to the card's layout, and the adapter lives only for one round
    // of the loop in DilBasliklariniYaz.
    TdxLayoutItem* fOge;
};

} // namespace

void TStok_Detay_Sanal::DilBasliklariniYaz() {
    // The firm's languages 1-3 (settings 131-133) name the three fields.
    for (int i = 0; i < 3; ++i) {
        // The fields are numbered from 2 because the main name is the first: i = 0 is
        // STOK_ADI_2_DIL with setting 131, and i = 2 is STOK_ADI_4_DIL with setting 133.
        TdxLayoutItem* o = Alanlar().Oge(QStringLiteral("STOK_ADI_%1_DIL").arg(i + 2));
        if (!o) continue;
        int kod = 0;
        try {
            Variant v;
            ProgramAyarlari::AyarDegeriOku(uint8_t(131 + i), v);
            // A setting that is missing and one that cannot be read both count as language 0, so a
            // problem with the settings does not keep the card from opening.
            kod = v.isNullOrEmpty() ? 0 : v.toInt();
        } catch (const std::exception&) {
            kod = 0;
        }
        TDilOgesi oge(o);
        // The language names come from the shared module. While it is not there, the fields get a
        // neutral caption, and -1 is passed for the flag.
        if (OrtakIslemler::Ortak) {
            OrtakIslemler::DilBasliklariniAyarla(&oge, kod);
        } else {
            oge.BaslikAyarla(QStringLiteral("Diğer Dil "));
            oge.BayrakAyarla(-1);
        }
    }
}

// Shows the card modally. The answer is fKaydedildi and not the result of exec, and it is cleared
// first because the same card object may have been saved in an earlier use.
bool TStok_Detay_Sanal::Ac(int Kayit_ID) {
    fKaydedildi = false;
    Yukle(Kayit_ID);
    exec();
    return fKaydedildi;
}

// Turns the shown card into a copy. Only the code is written to its editor; the other editors keep
// what they show, including changes not saved yet, and KaydiYaz collects them from there. Does
// nothing on a card that is not stored.
void TStok_Detay_Sanal::Cogalt() {
    fb::Database* db = Kitaplik::Oturum().FirmaVeritabani;
    if (!db || fKart.ID <= 0) return;
    StokKarti::StokKartiCogalt(*db, fKart);
    fKodDegisiyor = false;
    TcxCustomEdit* kod = Editor("STOK_KODU");
    kod->setEnabled(true);
    kod->SetEditValue(Variant(fKart.Kod()));
    // Copying works on fKart and so may change the price rows too; the grid has to read them
    // again.
    fFiyatListesi->Doldur();
    // A copy is not stored yet, so the commands for stored cards disappear, as Goster hides them
    // for a new card.
    Dugme(QStringLiteral("btnHesapKoduDegistir"))->setVisible(false);
    Dugme(QStringLiteral("btnCogalt"))->setVisible(false);
    Dugme(QStringLiteral("btnDosyalar"))->setVisible(false);
    Kitaplik::OdakVer(kod);
    Kitaplik::Bildir(QStringLiteral("Yeni hesap kodunu ve değişecek bilgileri yazıp, Tamam tuşuna basınız."),
                     QStringLiteral("FARKLI KAYIT"));
}

// Opens the code of a stored card for editing. The flag is what makes the change count: without it
// KaydiYaz puts the stored code back, whatever the editor holds. It stays set until a save
// succeeds, the card is copied or another one is loaded.
void TStok_Detay_Sanal::HesapKoduDegistir() {
    fKodDegisiyor = true;
    TcxCustomEdit* kod = Editor("STOK_KODU");
    kod->setEnabled(true);
    Kitaplik::OdakVer(kod);
}

void TStok_Detay_Sanal::Dosyalar() {
    Dosya_Yonetimi_ListeHizli_SanalOrnegi()->Execute(
        -1, ikStokKarti, Editor("STOK_KODU")->EditText().trimmed(), TDateTime(), QStringLiteral("STOK"));
}

// Deletes the focused price from fKart; the database follows when the card is saved. Returns false
// when no row is focused or the user keeps the price.
bool TStok_Detay_Sanal::FiyatSil() {
    const int kayit = fFiyatGrid->FocusedRecordIndex();
    if (kayit < 0 || kayit >= int(fKart.Fiyatlar.size())) return false;
    const TFiyatTanimi& f = fKart.Fiyatlar[size_t(kayit)];
    // The question is put together while the row still exists, since f refers into the vector and
    // is invalid after the erase. A price of 12.5 appears as 12.50, followed by its currency and
    // kind.
    const QString soru = QString::number(f.FIYATI, 'f', 2) + u' ' + KavData::DovizKodu(f.DOVIZ_CINSI) + u' ' +
                         FiyatTipiMetni(f.FIYAT_TIPI) +
                         QStringLiteral(" Fiyat Bilgisi Silinecektir. Vazgeçmek istermisiniz?");
    // "Evet" gives up, and is the default: only "Hayır" deletes.
    if (Kitaplik::EkranArayuzu().MesajPenceresi(Variant(soru), QStringLiteral("FİYAT SİLME"),
                                                Kitaplik::mrSoru, {Kitaplik::dgEvet, Kitaplik::dgHayir},
                                                Kitaplik::dgEvet, nullptr) != Kitaplik::dgHayir)
        return false;
    // Reached only by an explicit "Hayır"; any other answer has already returned and kept the
    // price.
    fKart.Fiyatlar.erase(fKart.Fiyatlar.begin() + kayit);
    fFiyatListesi->Doldur();
    // The price rows are no editors of the card, so the card is asked here to check itself for
    // changes.
    DegisiklikDenetle();
    return true;
}

// Swaps the focused price with its neighbour; the order of the vector is the priority.
void TStok_Detay_Sanal::FiyatTasi(int Yon) {
    const int kayit = fFiyatGrid->FocusedRecordIndex();
    const int hedef = kayit + Yon;
    // Both numbers are tested: without a focused row kayit is -1, and moving down would give the
    // valid looking target 0. Row 0 moved up gives -1, and the last of three rows moved down gives
    // 3; both are ignored.
    if (kayit < 0 || hedef < 0 || hedef >= int(fKart.Fiyatlar.size())) return;
    std::swap(fKart.Fiyatlar[size_t(kayit)], fKart.Fiyatlar[size_t(hedef)]);
    fFiyatListesi->Doldur();
    // The focus follows the moved price, so repeated clicks carry the same one further.
    fFiyatGrid->SetFocusedRecordIndex(hedef);
}

// Collects the editors into fKart, settles the code, marks changed prices and stores the card. The
// order counts: the code is corrected after the loop has written the raw one, and copying comes
// after all values have been gathered.
TKayitSonucu TStok_Detay_Sanal::KaydiYaz(const TKartDegerleri& Degerler, bool Kopya) {
    fb::Database* db = Kitaplik::Oturum().FirmaVeritabani;
    if (!db) return TKayitSonucu::Vazgecildi();
    for (const TKurulanAlan& a : Alanlar().Liste()) {
        const QString alan = QString::fromLatin1(a.Tanim->Alan);
        if (alan == u"RESIM") {
            // The counterpart of EditorleriYaz: the picture goes to its own member and not into
            // the field map, and a removed picture becomes empty bytes.
            fKart.Resim = Degerler.Bos(alan) ? QByteArray() : Degerler.Deger(alan).toBytes();
            continue;
        }
        if (alan == u"KDV_DAHIL") {
            // The check box is turned back into the "T" or "F" that the field holds.
            fKart.Alanlar.insert(
                alan, Variant(Degerler.Mantiksal(alan) ? QStringLiteral("T") : QStringLiteral("F")));
            continue;
        }
        // A blank editor is stored as null, not as an empty text or a zero.
        fKart.Alanlar.insert(alan, Degerler.Bos(alan) ? Variant::null() : Degerler.Deger(alan));
    }
    // Replaces the code the loop has just inserted by its trimmed form in capitals, so the same
    // code typed in small letters does not become a second one.
    fKart.Alanlar.insert(
        QStringLiteral("STOK_KODU"),
        Variant(Donusumler::BuyukHarfTR(Degerler.Metin(QStringLiteral("STOK_KODU")).trimmed())));
    // The stored code of a card changes only after "Hesap Kodu Değiştir".
    if (fKart.ID > 0 && !fKodDegisiyor && !Kopya)
        fKart.Alanlar.insert(QStringLiteral("STOK_KODU"), Variant(fKart.EskiKod));
    // Only STOK_TURU has an editor; STOK_TIPI takes the same value here, so both columns agree
    // after each save.
    fKart.Alanlar.insert(QStringLiteral("STOK_TIPI"), fKart.Deger(QStringLiteral("STOK_TURU")));
    // Covers a save asked for as a copy while fKart still stands for the stored card. A card with
    // no ID yet needs no copying.
    if (Kopya && fKart.ID > 0) StokKarti::StokKartiCogalt(*db, fKart);
    // The comparison only raises the flag and does not lower it, so a mark that was set elsewhere,
    // for instance while copying, survives.
    if (!AyniFiyatlar(fKart.Fiyatlar, fYuklenenFiyatlar)) fKart.FiyatlarDegisti = true;
    try {
        StokKarti::StokKartiKaydet(*db, fKart);
    } catch (const StokKarti::EStokKartiHatasi& e) {
        // A refusal by the stock module becomes a message on the code field, and the first page is
        // brought to the front. Exceptions of other types are not caught here and pass on to the
        // caller.
        TKayitSonucu red = TKayitSonucu::Reddet(QString::fromUtf8(e.what()), QStringLiteral("STOK_KODU"));
        if (QTabWidget* t = Sayfalar()) t->setCurrentIndex(0);
        return red;
    }
    // What has just been stored is the new basis for comparison. Without this a second save would
    // report the same price changes again.
    fYuklenenFiyatlar = fKart.Fiyatlar;
    // The permission to change the code ends with the save that used it; a further change needs
    // the command again.
    fKodDegisiyor = false;
    return TKayitSonucu::Kaydedildi(fKart.ID);
}

// One card is created at the first call and shared from then on, so Yukle and Goster have to bring
// every part of it into a known state for each record.
TStok_Detay_Sanal* Stok_Detay_SanalOrnegi() {
    static TStok_Detay_Sanal* kart = new TStok_Detay_Sanal;
    return kart;
}
