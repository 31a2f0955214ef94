#include "ui/framework/CerceveModulu.h"

#include "ui/framework/Form_BazRibbon.h"
#include "ui/framework/ModulKaydi.h"
#include "ui/framework/MurvaFrames.h"
#include "ui/framework/MusavirForm.h"

using namespace ModulKaydi;
using namespace YetkiKontrol;

namespace {

// clang-format off
constexpr TYetkiTanimi kYetkiler[] = {
    {ytEkran, mdCari, 1505, "TCari_HizliListesi", u"Cari Hesap Seçme Listesi", "", Bos},
    {ytEkran, mdCari, 1506, "TCari_HizliListesiDetay", u"Cari Hesap Seçme Listesi Detaylar", "", Bos},
    {ytEkran, mdCari, 56, "TBazIslemGenel_CariAlacakDekontu", u"Cari Alacak Dekontu", "", Bos},
    {ytEkran, mdCari, 58, "TBazIslemGenel_CariBorcDekontu", u"Cari Borc Dekontu", "", Bos},
    {ytEkran, mdCari, 55, "TBazIslemGenel_CariVirman", u"Cari Virman", "", Bos},
    {ytEkran, mdCari, 76, "TBazIslemGenel_CariNakitOdeme", u"Cari Nakit Odeme", "", Bos},
    {ytEkran, mdCari, 6, "TBazIslemCari_NakitOdeme", u"Kasa Çıkış (Cari)", "actKasaCikisCari", Bos},
    {ytEkran, mdCari, 3005, "TBazIslemCari_NakitTahsilat", u"Nakit Tahsilat", "", Bos},
    {ytEkran, mdCari, 1508, "TBazIslemGenel_CariHareketGirisi", u"Cari Hareket Girisi", "", Bos},
    {ytEkran, mdTaksit, 97, "TTaksit_Listesi", u"Taksitler Listesi", "ActCari_TaksitListesi", Bos},
    {ytEkran, mdTaksit, 107, "TBazIslemGenel_TaksitTahsilatiKasa", u"Taksit Tahsilati Kasa", "", Bos},
    {ytEkran, mdTaksit, 7502, "TBazIslemGenel_TaksitTahsilatiBanka", u"Taksit Tahsilati Banka", "", Bos},
    {ytEkran, mdGider, 8501, "TGiderHesapSecimListesi", u"Gider Hesap Secim Listesi", "", Bos},
    {ytEkran, mdKasa, 3008, "TBazIslemGenel_CariNakitTahsilat", u"Cari Nakit Tahsilat", "", Bos},
    {ytEkran, mdKasa, 3006, "TBazIslemGenel_BankaCekilen", u"Banka Cekilen", "", Bos},
    {ytEkran, mdKasa, 7, "TBazIslemGenel_KasaGelir", u"Kasa Gelir", "", Bos},
    {ytEkran, mdKasa, 3007, "TBazIslemGenel_CariNakitOdeme", u"Cari Nakit Odeme", "", Bos},
    {ytEkran, mdKasa, 93, "TBazIslemGenel_KasaVirman", u"Kasa Virman", "", Bos},
    {ytEkran, mdKasa, 96, "TBazIslemGenel_VergiBenzeriOdemeKasa", u"Vergi Benzeri Odeme Kasa", "", Bos},
    {ytEkran, mdKasa, 86, "TKasa_Hareketleri", u"Kasa Hareketleri", "", Bos},
    {ytEkran, mdKasa, 3004, "TKasa_AcilisFisi", u"Kasa Acilis Fisi", "", Bos},
    {ytEkran, mdKasa, 3009, "TBazIslemGenel_KasaGider", u"Kasa Gider", "", Bos},
    {ytEkran, mdBanka, 25, "TBanka_Liste", u"Banka Liste", "", Bos},
    {ytEkran, mdBanka, 24, "TBazIslemGenel_BankaNakitYatan", u"Banka Nakit Yatan", "", Bos},
    {ytEkran, mdBanka, 19, "TBazIslemGenel_BankaGelirFisi", u"Banka Gelir Fisi", "", Bos},
    {ytEkran, mdBanka, 22, "TBazIslemGenel_BankaGelenHavale", u"Banka Gelen Havale", "", Bos},
    {ytEkran, mdBanka, 18, "TBazIslemGenel_BankaKredi", u"Banka Kredi", "", Bos},
    {ytEkran, mdBanka, 23, "TBazIslemGenel_BankaNakitCekilen", u"Banka Nakit Cekilen", "", Bos},
    {ytEkran, mdBanka, 21, "TBazIslemGenel_BankaGidenHavale", u"Banka Giden Havale", "", Bos},
    {ytEkran, mdBanka, 20, "TBazIslemGenel_BankaGiderFisi", u"Banka Gider Fisi", "", Bos},
    {ytEkran, mdBanka, 17, "TBazIslemGenel_BankaVirman", u"Banka Virman", "", Bos},
    {ytEkran, mdBanka, 69, "TBanka_Hareketler", u"Banka Hareketler", "", Bos},
    {ytEkran, mdBanka, 117, "TBanka_Fisi", u"Banka Fisi", "", Bos},
    {ytEkran, mdBanka, 3504, "TBanka_AcilisFisi", u"Banka Acilis Fisi", "", Bos},
    {ytEkran, mdBanka, 3505, "TBazIslemGenel_VergiBenzeriBanka", u"Vergi Benzeri Banka", "", Bos},
    {ytEkran, mdBanka, 3506, "TBankaAktar", u"Banka Aktar", "", Bos},
    {ytEkran, mdYonetim, 1003, "TMusavirHesapPlaniAl", u"Musavir Hesap Plani Al", "", Bos},
    {ytEkran, mdYonetim, 1008, "TDosya_YonetimiHizliListe", u"Dosya Yonetimi Hizli Liste", "", Bos},
    {ytEkran, mdYonetim, 1010, "TPostaEtiketBasimi", u"Posta Etiket Basimi", "", Bos},
    {ytEkran, mdYonetim, 1018, "TExcelVeriAktarma", u"Excel Veri Aktarma", "", Bos},
    {ytEkran, mdYonetim, 1020, "TCari_Excel_Aktar", u"Cari Excel Aktar", "", Bos},
    {ytEkran, mdYonetim, 1022, "TAjanda", u"Ajanda", "", Bos},
    {ytEkran, mdPerakende, 10001, "TYazarKasa_Listesi", u"Yazar Kasa Listesi", "", Bos},
    {ytEkran, mdPerakende, 10002, "TYazarKasa_Gonder", u"Yazar Kasa Gonder", "", Bos},
    {ytEkran, mdPerakende, 10003, "TYazarKasa_Al", u"Yazar Kasa Al", "", Bos},
    {ytEkran, mdPerakende, 10004, "TYazarKasa_Sifirla", u"Yazar Kasa Sifirla", "", Bos},
    {ytEkran, mdTeleMarket, 11511, "TTeleMarketKargoGonderim", u"Tele Market Kargo Gonderim", "", Bos},
    {ytEkran, mdTeleMarket, 11512, "TTeleMarketDepoCikis", u"Tele Market Depo Cikis", "", Bos},
    {ytEkran, mdTeleMarket, 11513, "TTeleMarketGorusmeNotlari", u"Tele Market Gorusme Notlari", "", Bos},
    {ytEkran, mdTeleMarket, 11514, "TTeleMarketSiparisListesi", u"Tele Market Siparis Listesi", "", Bos},
    {ytEkran, mdTeleMarket, 11515, "TTeleMarketOzetRapor", u"Tele Market Ozet Rapor", "", Bos},
    {ytTutar, mdCari, 1510, "TRiskliCarideIslemTutari", u"Risk Limitini Aşan Caride İzin verilen İşlem Tutarı", "", Bos},
    {ytIsaret, mdTeleMarket, 11502, "TOnaylama", u"Onaylama Yetkisi", "", Evet},
    {ytIsaret, mdTeleMarket, 11503, "TGonderme", u"Gönderme Yetkesi", "", Evet},
    {ytIsaret, mdTeleMarket, 11504, "TTeslim", u"Teslim Yetkisi", "", Evet},
    {ytIsaret, mdTeleMarket, 11505, "TIadeYetkisi", u"İade Yetkisi", "", Evet},
    {ytIsaret, mdTeleMarket, 11507, "TOnayIptal", u"Onaylanmış Kaydı İptal Yetkisi", "", Evet},
    {ytIsaret, mdTeleMarket, 11508, "TPaketleme", u"Paketlemeye Gönderme Yetkisi", "", Evet},
    {ytIsaret, mdTeleMarket, 11509, "TKargoyaVerildi", u"Kargoya Verildi", "", Evet},
    {ytIsaret, mdTeleMarket, 11517, "TDegisim", u"Değişim", "", Evet},
    {ytIsaret, mdYonetim, 99001, "TOzelKod1Yetki", u"Özel Kodlar 1 Yetkisi", "", Evet},
    {ytIsaret, mdYonetim, 99002, "TOzelKod2Yetki", u"Özel Kodlar 2 Yetkisi", "", Evet},
    {ytIsaret, mdYonetim, 99003, "TOzelKod3Yetki", u"Özel Kodlar 3 Yetkisi", "", Evet},
    {ytIsaret, mdYonetim, 99004, "TOzelKod4Yetki", u"Özel Kodlar 4 Yetkisi", "", Evet},
    {ytIsaret, mdYonetim, 99005, "TOzelKod5Yetki", u"Özel Kodlar 5 Yetkisi", "", Evet},
    {ytIsaret, mdYonetim, 99006, "TOzelKod6Yetki", u"Özel Kodlar 6 Yetkisi", "", Evet},
    {ytIsaret, mdYonetim, 99007, "TOzelKod7Yetki", u"Özel Kodlar 7 Yetkisi", "", Evet},
    {ytIsaret, mdYonetim, 99008, "TOzelKod8Yetki", u"Özel Kodlar 8 Yetkisi", "", Evet},
    {ytIsaret, mdYonetim, 99009, "TOzelKod9Yetki", u"Özel Kodlar 9 Yetkisi", "", Evet},
    {ytIsaret, mdYonetim, 99010, "TOzelKod10Yetki", u"Özel Kodlar 10 Yetkisi", "", Evet},
    {ytIsaret, mdYonetim, 99014, "TSevkiyatSekli", u"Sevkiyat Şekli", "", Evet},
    {ytIsaret, mdYonetim, 99015, "TOdemeSekli", u"Ödeme Şekli", "", Evet},
    // The two cash-out screens once shared code 6 with the current-account cash-out: they have
    // codes of their own now, and a right stored on code 6 still opens them. They come last so
    // that a look-up by class name finds the same definition as before.
    {ytEkran, mdKasa, 3010, "TBazIslemGenel_BankaNakitYatan", u"Kasa Çıkış (Banka)", "actKasaCikisBanka", Bos},
    {ytEkran, mdKasa, 3011, "TBazIslemGenel_KasaGider", u"Kasa Gider", "actKasaCikisGider", Bos},
};
// clang-format on

constexpr TOrtakKod kOrtakKodlar[] = {{3010, mdCari, 6}, {3011, mdCari, 6}};

} // namespace

void CerceveModulunuKaydet() {
    EkranSinifiEkle(FrameSinifi<TBazRibbonForm>());
    EkranSinifiEkle(FrameSinifi<MurvaExpress::TMusavirForm>());
    EkranSinifiEkle(FrameSinifi<MurvaExpress::TMusavirModalForm>());
    YetkileriEkle(kYetkiler);
    OrtakKodlariEkle(kOrtakKodlar);
}
