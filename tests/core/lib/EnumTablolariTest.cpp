/*
 * Checks that enumerators keep fixed numbers and that the lookup functions turn those numbers into
 * exact Turkish texts. Hand-written tables pair enumerators or plain values with the expected
 * number or text, and the tests walk a table and compare it with the live enum or lookup. A value
 * without a text must give an empty string, so the name lookups are also tried outside their
 * ranges. The tests share only constant tables and the u8 helper and can run in any order. Adding
 * a value means changing its table together with the row count or loop bound that goes with it.
 */
#include "core/lib/Numaralandirmalar.h"

#include <gtest/gtest.h>

#include <utility>

// The ordinals are a storage format: each value must keep the number the stored rows carry.
namespace {

// One expected row: the enumerator, the number it must convert to and its two texts. The number is
// typed out instead of taken from the row's position, so an enumerator inserted in the middle of
// the enum shows up as a mismatch from that point on.
struct IslemKoduSatiri {
    TIslemKodlari Deger;
    int Sira;
    const char* Kisa;
    // What IslemKoduUzunMetni must return for Sira. It can be empty while Kisa is not: 95 has the
    // short name "Kasa Gelir" and no long one.
    const char* Uzun;
};

// Rows run from 0 to 137 without a gap. Codes 121, 122, 123, 135 and 136 have neither text, and
// 95, 96, 124 and 125 have only the short one; IslemKoduNamesAtTheEdges repeats these numbers, so
// naming one of them means changing both places. Comparison is exact down to letter case and full
// stops: 12 is "Alış İade Ft." but 14 is "Satış İade Ft". Texts are not unique, since 65 and 114
// share the short name "Teknik Servis", so a code cannot be recovered from its name.
const IslemKoduSatiri kIslemKodlari[] = {
    {ikCariAlacakDekont, 0, "Alacak Dekont", "Alacak Dekontu"},
    {ikCariBorcDekont, 1, "Borç Dekont", "Borç Dekontu"},
    {ikCariVirman, 2, "Cari Virman", "Cari Virman"},
    {ikBankaNakitYatan, 3, "Nakit Yatan", "Banka Yatan"},
    {ikBankaNakitCekilen, 4, "Nakit Çekilen", "Banka Çekilen"},
    {ikBankaGelenHavale, 5, "Gelen Havale", "Gelen Havale/EFT"},
    {ikBankaGidenHavale, 6, "Giden Havale", "Giden Havale/EFT"},
    {ikBankaGelir, 7, "Banka Gelir", "Banka Gelir"},
    {ikBankaGider, 8, "Banka Gider", "Banka Gider"},
    {ikBankaVirman, 9, "Banka Virman", "Banka Virman"},
    {ikBankaKrediKullanimi, 10, "Kredi Kullanımı", "Kredi Kullanımı"},
    {ikAlisFaturasi, 11, "ALIŞ Ft.", "Alış Ft."},
    {ikAlisIadeFaturasi, 12, "Alış İade Ft.", "Alıştan İade Ft."},
    {ikSatisFaturasi, 13, "SATIŞ Ft.", "Satış Ft."},
    {ikSatistanIadeFaturasi, 14, "Satış İade Ft", "Satışdan İade Ft."},
    {ikAlinanTeklif, 15, "Alınan Teklif", "Alınan Teklif"},
    {ikVerilenTeklif, 16, "Verilen Teklif", "Verilen Teklif"},
    {ikAlinanSiparis, 17, "Alınan Sipariş", "Alınan Sipariş"},
    {ikVerilenSiparis, 18, "Verilen Sipariş", "Verilen Sipariş"},
    {ikSairStokGiris, 19, "Sair Giriş", "Stok Sair Giriş"},
    {ikSairStokCikis, 20, "Sair Çıkış", "Stok Sair Çıkış"},
    {ikAlisIrsaliyesi, 21, "ALIŞ İrsaliyesi", "Alış İrsaliyesi"},
    {ikSatisIrsaliyesi, 22, "SATIŞ İrsaliyesi", "Satış/Sevk İrsaliyesi"},
    {ikGiderFaturasi, 23, "Gider Ft.", "Gider Ft."},
    {ikGelirFaturasi, 24, "Gelir Ft.", "Gelir Ft."},
    {ikAlinanCekGiris, 25, "Çek Giriş Cari", "Alınan Çek"},
    {ikalinanCekCikisCari, 26, "Çek Ciro Cari", "Çek Ciro"},
    {ikAlinanCekIade, 27, "Çek İade Cari", "Çek İade Cari"},
    {ikAlinanCekTahsilat, 28, "Çek Tahsilatı", "Çek Tahsilatı"},
    {ikAlinanCekKarsiliksiz, 29, "Çek Karşılıksız", "Çek Karşılıksız"},
    {ikAlinanCekCikisBanka, 30, "Çek Ciro Banka", "Çek Bankaya"},
    {ikAvukataCekCikisi, 31, "Çek Ciro Avukat", "Çek Avukata"},
    {ikAvukatCekIade, 32, "Çek İade Avukat", "Çek İade Avukat"},
    {ikBankadanCekIade, 33, "Çek İade Banka", "Çek İade Banka"},
    {ikVerilenCekCikis, 34, "Çek Verilen", "Verilen Çek"},
    {ikVerilenCekIade, 35, "Çek Verilen İade", "Verilen Çek İade"},
    {ikVerilenCekOdeme, 36, "Çek Verilen Ödeme", "Verilen Çek Ödemesi"},
    {ikAlinanSenetGiris, 37, "Senet Giriş Cari", "Alınan Senet"},
    {ikAlinanSenetCikisCari, 38, "Senet Çıkış Ciro", "Senet Ciro"},
    {ikAlinanSenetIade, 39, "Senet İade Cari", "Senet İade Cari"},
    {ikAlinanSenetTahsilat, 40, "Senet Tahsilatı", "Senet Tahsilatı"},
    {ikAlinanSenetProtesto, 41, "Senet Protesto", "Senet Protesto"},
    {ikAlinanSenetCikisBanka, 42, "Senet Çıkış Banka", "Senet Bankaya"},
    {ikAvukataSenetCikisi, 43, "Senet Çıkış Avukat", "Senet Avukata"},
    {ikAvukatSenetIade, 44, "Senet İade Avukat", "Senet İade Avukat"},
    {ikBankadanSenetIade, 45, "Senet İade Banka", "Senet İade Banka"},
    {ikVerilenSenetCikis, 46, "Senet Verilen", "Verilen Senet"},
    {ikVerilenSenetIade, 47, "Senet Verilen İade", "Verilen Senet İade"},
    {ikVerilenSenetOdeme, 48, "Senet Verilen Ödeme", "Verilen Senet Ödemesi"},
    {ikAlinanCekCiroIade, 49, "Çek İade Ciro", "Çek İade Ciro"},
    {ikAlinanSenetCiroIade, 50, "Senet İade Ciro", "Senet İade Ciro"},
    {ikCariNakitOdeme, 51, "Nakit Ödeme", "Nakit Ödeme"},
    {ikCariNakitTahsilat, 52, "Nakit Tahsilat", "Nakit Tahsilat"},
    {ikKasaCikis, 53, "Kasa Çıkış", "Kasa Çıkış"},
    {ikKasaGiris, 54, "Kasa Giriş", "Kasa Giriş"},
    {ikAcilisDegeri, 55, "Açılış", "Açılış"},
    {ikKasaVirman, 56, "Kasa Virman", "Kasa Virman"},
    {ikDepoVirman, 57, "Depo Virman", "Depo Virman"},
    {ikVergiBenzeriOdeme, 58, "Vergi/SSK Ödemesi", "Vergi/SSK Ödemesi"},
    {ikTaksitTahakkuk, 59, "Taksit Tahakkuku", "Taksit Tahakkuku"},
    {ikAlindiBelgesi, 60, "Aidat Tahsilatı", "Aidat Tahsilatı"},
    {ikAidatTahakkuku, 61, "Aidat Tahakkuku", "Aidat Tahakkuku"},
    {ikTaksitOdemesi, 62, "Taksit Ödemesi", "Taksit Ödemesi"},
    {ikUretimRecetesi, 63, "Üretim Reçetesi", "Üretim Reçetesi"},
    {ikUretimFisi, 64, "Üretim Fişi", "Üretim Fişi"},
    {ikTServisKabul, 65, "Teknik Servis", "Teknik Servis Formu"},
    {ikSilindi, 66, "İPTAL", "İPTAL"},
    {ikBankaDegerleme, 67, "Banka Değerleme", "Banka Kur Değerleme"},
    {ikYazarKasaSatis, 68, "YKasa Satış", "Yazar Kasa Satış"},
    {ikAcilisAlinanCek, 69, "Açılış Alınan Çek", "Açılış Alınan Çek"},
    {ikAcilisVerilenCek, 70, "Açılış Verilen Çek", "Açılış Verilen Çek"},
    {ikAcilisAlinanSenet, 71, "Açılış Alınan Senet", "Açılış Alınan Senet"},
    {ikAcilisVerilenSenet, 72, "Açılış Verilen Senet", "Açılış Verilen Senet"},
    {ikSatisPerakende, 73, "P.Satış Ft.", "Perakende Satış Ft."},
    {ikSatisPerakendeIade, 74, "P.Satış İade Ft.", "Perakende Satışdan İade Ft."},
    {ikSatisDonemselFat, 75, "Dönemsel Satış Ft.", "Dönemsel Satış Ft."},
    {ikSatisIhracKayitli, 76, "İhraç Kayıtlı Satış Ft.", "İhraç Kayıtlı Satış Ft."},
    {ikVerilenIskonto, 77, "Verilen İskonto Ft.", "Verilen İskonto Ft."},
    {ikVerilenFiyatFarki, 78, "Fiyat Farkı Ft.", "Verilen Fiyat Farkı Ft."},
    {ikVerilenVadeFarki, 79, "Vade Farkı Ft.", "Verilen Vade Farkı Ft."},
    {ikVerilenKurFarki, 80, "Kur Farkı Ft.", "Verilen Kur Farkı Ft."},
    {ikKonsiyeCikis, 81, "Konsiye Çıkış İrs.", "Konsiye Çıkış Ft."},
    {ikAlisIhracKayitli, 82, "İhraç Kayıtlı Alış Ft.", "İhraç Kayıtlı Alış Ft."},
    {ikAlinanIskonto, 83, "Alınan İskonto Ft.", "Alınan İskonto Ft."},
    {ikAlinanFiyatFarki, 84, "Fiyat Farkı Alış Ft.", "Alınan Fiyat Farkı Ft."},
    {ikAlinanVadeFarki, 85, "Vade Farkı Alış Ft.", "Alınan Vade Farkı Ft."},
    {ikAlinanKurFarki, 86, "Kur Farkı Alış Ft.", "Alınan Kur Farkı Ft."},
    {ikKonsiyeGiris, 87, "Konsiye Giriş İrs.", "Konsiye Giriş Ft."},
    {ikMustahsil, 88, "Müstahsil Makbuzu", "Müstahsil Makbuzu"},
    {ikGiderPusulasi, 89, "Gider Pusulası", "Gider Pusulası"},
    {ikSmMakbuzu, 90, "SMeslek Makbuzu", "Serbest Meslek Makbuzu"},
    {ikHalMakbuzu, 91, "Hal Makbuzu", "Hal Makbuzu"},
    {ikAlinanCekIadeKarsiliksiz, 92, "Çek İade Karşılıksız", "Çek İade Karşılıksız"},
    {ikAlinanSenetIadeProtesto, 93, "Senet İade Protesto", "Senet İade Protesto"},
    {ikIthalatDosyaKapatma, 94, "İthalat Kapatma", "İthalat Kapatma"},
    {ikKasaGelir, 95, "Kasa Gelir", ""},
    {ikKasaGider, 96, "Kasa Gider", ""},
    {ikCariKarti, 97, "Cari Kartı", "Cari Kartı"},
    {ikKasaKarti, 98, "Kasa Kartı", "Kasa Kartı"},
    {ikBankaKarti, 99, "Banka Kartı", "Banka Kartı"},
    {ikIlIlce, 100, "Il Ilçe", "Il Ilçe"},
    {ikGrupTanim, 101, "Grup Tanımı", "Grup Tanımı"},
    {ikUyeKarti, 102, "Üye Kartı", "Üye Kartı"},
    {ikIthalatIhracat, 103, "Ithalat/Ihracat Dosya", "Ithalat/Ihracat Dosya"},
    {ikDepoKarti, 104, "Depo Kartı", "Depo Kartı"},
    {ikStokKarti, 105, "Stok Kartı", "Stok Kartı"},
    {ikVergiDairesi, 106, "Vergi Dairesi", "Vergi Dairesi"},
    {ikBankalarListe, 107, "Bankalar Listesi", "Bankalar Listesi"},
    {ikGelirHesap, 108, "Gelir Hesabı", "Gelir Hesabı"},
    {ikGiderHesap, 109, "Gider Hesabı", "Gider Hesabı"},
    {ikUyeIsyeri, 110, "Üye İşyeri Tanımı", "Üye İşyeri Tanımı"},
    {ikUyeGorevler, 111, "Üye Görev Tanımı", "Üye Görev Tanımı"},
    {ikUyeIstek, 112, "Üye İstek Tanımı", "Üye İstek Tanımı"},
    {ikUyeAile, 113, "Üye Aile Tanımı", "Üye Aile Tanımı"},
    {ikTeknikServis, 114, "Teknik Servis", "Teknik Servis"},
    {ikYazarKasaKarti, 115, "Yazar Kasa Kartı", "Yazar Kasa Kartı"},
    {ikAktarimSablonu, 116, "Aktarım Şablonu", "Aktarım Şablonu"},
    {ikUyeFaaliyetKarti, 117, "Üye Faaliyet Kartı", "Üye Faaliyet Kartı"},
    {ikUyeFaaliyetDetay, 118, "Üye Faaliyet Detayı", "Üye Faaliyet Detayı"},
    {ikStokFiyatGuncelleme, 119, "Stok Fiyat Güncelleme", "Stok Fiyat Güncelleme"},
    {ikCariAdres, 120, "Cari Hesap Adres", "Cari Adres"},
    {ikYedek121, 121, "", ""},
    {ikYedek122, 122, "", ""},
    {ikYedek123, 123, "", ""},
    {ikDosyalar, 124, "Dosyalar", ""},
    {ikGiderFisi, 125, "Gider Fişi", ""},
    {ikTahsilatMakbuzu, 126, "Tahsilat", "Tahsilat"},
    {ikCariTeminat, 127, "Cari Hesap Teminat", "Cari Hesap Teminat"},
    {ikCariYetkili, 128, "Cari Hesap Yetkililer", "Cari Hesap Yetkililer"},
    {ikCariHareket, 129, "Cari Hareket", "Cari Hareket"},
    {ikDevir, 130, "Devir", "Devir"},
    {ikKasaDegerleme, 131, "Kasa Değerleme", "Kasa Kur Değerleme"},
    {ikCariDegerleme, 132, "Cari Değerleme", "Cari Kur Değerleme"},
    {ikAlimIadeIrsaliyesi, 133, "Alış İade İrsaliyesi", "Alış İade İrsaliyesi"},
    {ikSatisIadeIrsaliyesi, 134, "Satış İade İrsaliyesi", "Satış İade İrsaliyesi"},
    {ikBos, 135, "", ""},
    {ikHukukDosyasi, 136, "", ""},
    {ikBankaKrediHesaplama, 137, "Kredi Hesaplama", "Kredi Hesaplama"},
};

// Enumerator and expected number only, as no text lookup is checked for this enum; the 39 pairs
// cover 0 to 38 without a gap. The enumerators vary in letter case, as tkstok, tkKasa and
// TkAlinanSenet show, and must be copied exactly.
const std::pair<TTabloKodlari, int> kTabloKodlari[] = {
    {tkyok, 0},           {tkCari, 1},         {tkKasa, 2},           {tkstok, 3},
    {tkPersonel, 4},      {tkBanka, 5},        {tkGider, 6},          {tkGelir, 7},
    {tkKDV, 8},           {tkTeklif, 9},       {tkSiparis, 10},       {tkCariIrsaliye, 11},
    {tkKdvIrsaliye, 12},  {tkAlinanCek, 13},   {tkVerilenCek, 14},    {TkAlinanSenet, 15},
    {tkVerilenSenet, 16}, {tkOTV, 17},         {tkOTVIrsaliye, 18},   {tkCariSiparis, 19},
    {tkBankaSiparis, 20}, {tkKasaSiparis, 21}, {tkStokSiparis, 22},   {tkStokTeklif, 23},
    {tkKDVTeklif, 24},    {tkOTVTeklif, 25},   {tkKDVSiparis, 26},    {tkOTVSiparis, 27},
    {tkCariTeklif, 28},   {tkGiderKKE, 29},    {tkStopaj, 30},        {tkstokIrsaliye, 31},
    {tkVergiBenzeri, 32}, {tkTaksit, 33},      {tkUye, 34},           {tkUretimRecetesi, 35},
    {tkVergiCeza, 36},    {tkUretimFisi, 37},  {tkSiparisAlinan, 38},
};

// One expected row for GrupListesiBasligi, which returns a title and a number together. A row in
// the table has a title, or a number other than -1, or neither, but not both: gtBanka carries a
// title and -1, gtOzelKod an empty title and 1, gtGelir an empty title and -1.
struct GrupTuruSatiri {
    TGrupTuru Deger;
    int Sira;
    const char* Baslik;
    int AyarNo;
};

// The last column follows no single formula, so each number has to be stated: gtOzelKod to
// gtOzelKod4 give 1 to 4 from ordinals 10, 13, 14 and 15, while gtOzelKod5 is ordinal 56 and gives
// 89. A new group type belongs after 69; placed earlier, it would move the ordinals behind it.
const GrupTuruSatiri kGrupTurleri[] = {
    {gtBanka, 0, "BANKA HESAP GRUPLARI", -1},
    {gtCari, 1, "CARİ HESAP GRUPLARI", -1},
    {gtStok, 2, "STOK GRUPLARI", -1},
    {gtKasa, 3, "KASA GRUPLARI", -1},
    {gtPersonel, 4, "PERSONEL GRUPLARI", -1},
    {gtBolgeler, 5, "BÖLGELER LİSTESİ", -1},
    {gtGelir, 6, "", -1},
    {gtGider, 7, "", -1},
    {gtAlinanCek, 8, "", -1},
    {gtVerilenCek, 9, "", -1},
    {gtOzelKod, 10, "", 1},
    {gtKategori, 11, "", -1},
    {gtKdvTevkifat, 12, "KDV TEVKİFAT ORANLARI", -1},
    {gtOzelKod2, 13, "", 2},
    {gtOzelKod3, 14, "", 3},
    {gtOzelKod4, 15, "", 4},
    {gtYerlesimBolgesi, 16, "YERLEŞİM BÖLGELERİ LİSTESİ", -1},
    {gtIletisim, 17, "", -1},
    {gtUyeOzelKod1, 18, "", 46},
    {gtUyeOzelKod2, 19, "", 47},
    {gtUyeOzelKod3, 20, "", 48},
    {gtUyeOzelKod4, 21, "", 49},
    {gtUyeOzelKod5, 22, "", 50},
    {gtUyeOzelKod6, 23, "", 51},
    {gtCariOzelKod1, 24, "", 27},
    {gtCariOzelKod2, 25, "", 28},
    {gtCariOzelKod3, 26, "", 29},
    {gtCariOzelKod4, 27, "", 30},
    {gtStokOzelKod1, 28, "", 60},
    {gtStokOzelKod2, 29, "", 61},
    {gtStokOzelKod3, 30, "", 62},
    {gtStokOzelKod4, 31, "", 63},
    {gtHesapGrubu, 32, "HESAP GRUPLARI", -1},
    {gtVergi, 33, "VERGİ VE BENZERİ ÖDEMELER LİSTESİ", -1},
    {gtTahakkukTuru, 34, "", -1},
    {gtTsUrunGrubu, 35, "ÜRÜN GRUPLARI", -1},
    {gtTsServisYeri, 36, "SERVİS YERLERİ", -1},
    {gtTsTeslimYeri, 37, "TESLİM YERLERİ", -1},
    {gtTsSonDurum, 38, "SON DURUMLAR", -1},
    {gtTsTeknisyen, 39, "TEKNİSYENLER", -1},
    {gtAlindiDefterSonDurum, 40, "ALINDI BELGESİ SON DURUM LISTESI", -1},
    {gtTsNeAsamada, 41, "ÜRÜN YAPIM AŞAMASI", -1},
    {gtUyeDonem, 42, "DÖNEM/TÜR", -1},
    {gtUyeAltUyelikGrubu, 43, "ÜYELİK GRUPLARI", -1},
    {gtApartmanGrubu, 44, "APARTMAN GRUPLARI", -1},
    {gtBankaOzelKod1, 45, "", 69},
    {gtBankaOzelKod2, 46, "", 70},
    {gtBankaOzelKod3, 47, "", 71},
    {gtBankaOzelKod4, 48, "", 72},
    {gtSevkiyatSekli, 49, "SEVİKAYAT ŞEKLİ", -1},
    {gtOdemeSekli, 50, "ÖDEME ŞEKLİ", -1},
    {gtSablonGenelSartlar, 51, "GENEL ŞARTLAR ŞABLONLARI", -1},
    {gtSablonOdemeSartlari, 52, "ÖDEME ŞARTLARI ŞABLONLARI", -1},
    {gtSablonOzelAciklamalar, 53, "ÖZEL ŞARTLAR ŞABLONLARI", -1},
    {gtKurumIciNot, 54, "KURUM İÇİ NOTLAR", -1},
    {gtuyeSulalesi, 55, "ÜYE SÜLALESİ", -1},
    {gtOzelKod5, 56, "", 89},
    {gtOzelKod6, 57, "", 90},
    {gtOzelKod7, 58, "", 91},
    {gtOzelKod8, 59, "", 92},
    {gtOzelKod9, 60, "", 93},
    {gtOzelKod10, 61, "", 94},
    {gtDosyaGrup, 62, "DOSYA YÖNETİMİ GRUPLARI", -1},
    {gtDosyaOzelKod, 63, "DOSYA YÖNETİMİ ÖZEL KODLAR", -1},
    {gtMusteriKaynagi, 64, "MÜŞTERİ KAYNAĞI", -1},
    {gtUyeKursiyerSinifAdi, 65, "SINIFLAR", -1},
    {gtUyeKursiyerDersAdi, 66, "DERSLER", -1},
    {gtUyeKursiyerOgretmen, 67, "ÖĞRETMENLER", -1},
    {gtUyeKursiyerSonDurum, 68, "KURS SON DURUMU", -1},
    {gtFiyatGrubu, 69, "FİYAT GRUPLARI", -1},
};

// Decodes a literal as UTF-8, which the Turkish letters need and which holds only while the source
// is saved in that encoding. The name is also the C++ prefix for UTF-8 literals, so the
// parentheses matter: u8("x") calls this function, u8"x" does not. QString compares null and empty
// as equal, so against u8("") a lookup may return either.
QString u8(const char* s) {
    return QString::fromUtf8(s);
}

} // namespace

TEST(Numaralandirmalar, IslemKodlariKeepTheirOrdinalsAndNames) {
    // Catches a row lost from the table, which the loop alone would not notice. The enum itself is
    // not counted: a new code 138 with names needs its own row, a new count here and removal from
    // the two lists of nameless codes in IslemKoduNamesAtTheEdges.
    ASSERT_EQ(std::size(kIslemKodlari), 138u);
    for (const auto& s : kIslemKodlari) {
        EXPECT_EQ(int(s.Deger), s.Sira);
        EXPECT_EQ(IslemKoduMetni(s.Deger), u8(s.Kisa)) << s.Sira;
        // Looks up by the stored number, not the enumerator, so the long text is still checked for
        // the right row when the enum has been renumbered.
        EXPECT_EQ(IslemKoduUzunMetni(s.Sira), u8(s.Uzun)) << s.Sira;
    }
}

TEST(Numaralandirmalar, TabloKodlariKeepTheirOrdinals) {
    // A dropped pair would let the loop pass with less checked, so the count is settled first.
    ASSERT_EQ(std::size(kTabloKodlari), 39u);
    for (const auto& [deger, sira] : kTabloKodlari)
        EXPECT_EQ(int(deger), sira);
}

TEST(Numaralandirmalar, GrupTurleriKeepTheirOrdinalsAndListTitles) {
    ASSERT_EQ(std::size(kGrupTurleri), 70u);
    for (const auto& s : kGrupTurleri) {
        EXPECT_EQ(int(s.Deger), s.Sira);
        const TGrupListesiBasligi b = GrupListesiBasligi(s.Deger);
        EXPECT_EQ(b.Baslik, u8(s.Baslik)) << s.Sira;
        EXPECT_EQ(b.AyarNo, s.AyarNo) << s.Sira;
    }
    // 70 is one past the last ordinal. It gives an empty title and -1, the same answer as a listed
    // type with neither, such as gtGelir, so a caller cannot tell the two apart from the result.
    const TGrupListesiBasligi disarida = GrupListesiBasligi(TGrupTuru(70));
    EXPECT_TRUE(disarida.Baslik.isEmpty());
    EXPECT_EQ(disarida.AyarNo, -1);
}

TEST(Numaralandirmalar, IslemKoduNamesAtTheEdges) {
    // 65 and 114 share their short name and differ only in the long one, so mixing them up would
    // show in the long text alone.
    EXPECT_EQ(IslemKoduMetni(ikTeknikServis), u8("Teknik Servis"));
    EXPECT_EQ(IslemKoduUzunMetni(114), u8("Teknik Servis"));
    EXPECT_EQ(IslemKoduUzunMetni(65), u8("Teknik Servis Formu"));
    EXPECT_EQ(IslemKoduMetni(ikSatistanIadeFaturasi), u8("Satış İade Ft"));
    EXPECT_EQ(IslemKoduMetni(ikSatisPerakendeIade), u8("P.Satış İade Ft."));
    EXPECT_EQ(IslemKoduMetni(ikKasaGelir), u8("Kasa Gelir"));
    EXPECT_EQ(IslemKoduMetni(ikGiderFisi), u8("Gider Fişi"));
    // Three kinds of number must give an empty long name: codes within the range that have none,
    // such as 95 and 136; the nearest ones outside, -1 and 138; and far values. 256 matters
    // because narrowing it to a byte would give 0 and return "Alacak Dekontu".
    for (int kod : {95, 96, 121, 122, 123, 124, 125, 135, 136, -1, 138, 255, 256, INT32_MIN, INT32_MAX})
        EXPECT_TRUE(IslemKoduUzunMetni(kod).isEmpty()) << kod;
    // 95, 96, 124 and 125 are absent here because they do have a short name. This lookup takes the
    // enumerator, so the numbers are cast and stay at or below 255, which even an unsigned
    // eight-bit type can hold.
    for (int kod : {121, 122, 123, 135, 136, 138, 200, 255})
        EXPECT_TRUE(IslemKoduMetni(TIslemKodlari(kod)).isEmpty()) << kod;
    // 137 is the last named code. It sits between the nameless 136 and the out-of-range 138, so an
    // upper bound set one too low shows here in both lookups.
    EXPECT_EQ(IslemKoduMetni(ikBankaKrediHesaplama), u8("Kredi Hesaplama"));
    EXPECT_EQ(IslemKoduUzunMetni(137), u8("Kredi Hesaplama"));
    EXPECT_EQ(IslemKoduMetni(ikSilindi), u8("İPTAL"));
}

TEST(Numaralandirmalar, SmallerVocabularies) {
    // Three enums share one array, which works because their enumerators convert to int by
    // themselves; a scoped enum would not compile here. Each of the three runs starts again at 0
    // and ends at 7.
    const std::pair<int, int> sira[] = {
        {imtKayitTamam, 0},
        {imtSilindi, 1},
        {imtEntegreEdildi, 2},
        {imtIslemTamam, 3},
        {imtOzel, 4},
        {imtYok, 5},
        {imtHata, 6},
        {imtKayitYapilamadi, 7},
        {vatStokFiyat, 0},
        {vatStokKartlari, 1},
        {vatCariKartlari, 2},
        {vatCariHareket, 3},
        {vatBankaHareketleri, 4},
        {vatCekSenet, 5},
        {vatBelge, 6},
        {vatHesapPlani, 7},
        {bhtMevduat, 0},
        {bhtPos, 1},
        {bhtYatirim, 2},
        {bhtKredi, 3},
        {bhtKrediKarti, 4},
        {bhtVadeliMevduat, 5},
        {bhtKrediliMevduat, 6},
        {bhtTumu, 7},
    };
    for (const auto& [deger, beklenen] : sira)
        EXPECT_EQ(deger, beklenen);
}

TEST(Numaralandirmalar, NameTablesOfTheSmallerVocabularies) {
    // The index is the stored value, so the order counts. The closing empty string is value 7,
    // bhtTumu, a real enumerator without a display name.
    const char* bankaTurleri[] = {
        "Mevduat", "Pos", "Yatırım", "Kredi", "Kredi Kartı", "Vadeli Mevduat", "Kredili Mevduat", ""};
    // The bound repeats the array length by hand; a name added to the table goes unchecked until
    // the bound grows with it.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(BankaHesapTuruMetni(i), u8(bankaTurleri[i])) << i;
    EXPECT_TRUE(BankaHesapTuruMetni(-1).isEmpty());

    // Four names for 0 to 3; the empty fifth entry is value 4, the first one past them.
    const char* kambiyoTurleri[] = {"Müşteri Çeki", "Firma Çeki", "Müşteri Seneti", "Firma Seneti", ""};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(KambiyoTuruMetni(i), u8(kambiyoTurleri[i])) << i;
    EXPECT_TRUE(KambiyoTuruMetni(-1).isEmpty());

    // Names for 0 to 17, then an empty entry for 18, the first value past them. Related states are
    // not neighbours: "İade Edildi" is 6, while its two longer forms are 16 and 17.
    const char* durumlar[] = {"Portföyde",
                              "Ciro (Cari)",
                              "Tahsilde",
                              "Teminatta",
                              "Karşılıksız",
                              "Avukatta",
                              "İade Edildi",
                              "İade (Banka)",
                              "Tahsil Edildi",
                              "Şüpeli Alacak",
                              "Ödenecek",
                              "Ödendi",
                              "Verilen Çek İade",
                              "Protestolu",
                              "Borç Seneti İade",
                              "Cirodan İade",
                              "İade Edildi (Karşılıksız)",
                              "İade Edildi (Protestolu)",
                              ""};
    for (int i = 0; i < 19; ++i)
        EXPECT_EQ(KambiyoDurumMetni(uint8_t(i)), u8(durumlar[i])) << i;
    // Only the low seven bits of the stored state select the name.
    EXPECT_EQ(KambiyoDurumMetni(128 + 16), u8("İade Edildi (Karşılıksız)"));
    // 128 has only the top bit set, and 128 & 127 is 0, so the name is that of state 0. In the
    // same way 144 above gives 16.
    EXPECT_EQ(KambiyoDurumMetni(128), u8("Portföyde"));
    // 127 has the low seven bits set and is left unchanged by the masking; it lies past 17, the
    // last named state, so no name comes back.
    EXPECT_TRUE(KambiyoDurumMetni(127).isEmpty());

    // Names start at 1: 0 gives an empty string, and so does 9, the first value past them. An
    // empty result therefore covers both a zero state and an unknown one.
    const char* siparis[] = {"",
                             "Onay Bekliyor",
                             "Onaylandı",
                             "Gönderildi",
                             "Teslim Edildi",
                             "İade Edildi",
                             "İptal Edildi",
                             "Paketlemede",
                             "Kargoya Verildi",
                             ""};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(SiparisDurumMetni(i), u8(siparis[i])) << i;
    EXPECT_TRUE(SiparisDurumMetni(-1).isEmpty());
    // The lowest int is tried because an index formed as the value minus one, a natural step when
    // names start at 1, would overflow there.
    EXPECT_TRUE(SiparisDurumMetni(INT32_MIN).isEmpty());
}
