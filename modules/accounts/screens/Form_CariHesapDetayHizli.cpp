/*
 * Builds the current-account card from a table of fields, adds the editors, lists and buttons the
 * table can't describe, and runs loading, checking, saving and printing. The record fKart stands
 * between the screen and the database: EditorleriYaz copies it to the editors and EditorleriOku
 * reads them back, so code that changes the record reads the editors first and writes them
 * afterwards. Loading goes through Yukle, which fills the record, the editors and the lists and
 * then sets the screen up in Goster. Look-up fields share SecimAc for picking and AlanTerkEdildi
 * for checking what was typed. The risk figures are worked out when their tab is opened and are
 * kept in fRisk for the print.
 */
#include "modules/accounts/screens/Form_CariHesapDetayHizli.h"

#include "core/db/KitaplikSorgu.h"
#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/ProgramAyarlari.h"
#include "core/schema/KodListeleri.h"
#include "modules/accounts/CariAramaAlanlari.h"
#include "modules/accounts/CariMukellefSorgusu.h"
#include "modules/accounts/screens/CariRiskRaporu.h"
#include "modules/accounts/screens/Form_CariAdresGiris.h"
#include "modules/accounts/screens/Form_CariTeminatTanim.h"
#include "modules/accounts/screens/Form_CariYetkililer.h"
#include "modules/accounts/screens/Form_Dosya_YonetimiHizliListe.h"
#include "modules/accounts/screens/Form_Plasiyer_Listesi.h"
#include "modules/accounts/screens/Form_VergiDairesi.h"
#include "modules/accounts/screens/Form_ililce.h"
#include "modules/common/HucreDegeri.h"
#include "modules/documents/BelgeEkranlariArayuzu.h"
#include "modules/documents/EFaturaOnKosullari.h"
#include "platform/report/DataSets.h"
#include "platform/ui/EditBase.h"
#include "platform/ui/Editors.h"

#include "platform/ui/GridTableView.h"
#include "ui/framework/EkranYetkileri.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/KavDataListeleri.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/ListeSutunlari.h"
#include "ui/framework/MurvaExpress.h"
#include "ui/framework/MurvaExpressEditors.h"
#include "ui/framework/SiraNumarasi.h"
#include "ui/framework/YetkiKontrol.h"
#include <memory>
#include <vector>

#include <QApplication>
#include <QCompleter>
#include <QDate>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <memory>
#include <vector>

using namespace MurvaExpress;
using namespace CariHesapKarti;

namespace {

constexpr const char16_t* kGenel = u"&Genel";
constexpr const char16_t* kDetaylar = u"&Detaylar";
constexpr const char16_t* kDiger = u"Diğe&r";
constexpr const char16_t* kTeminatlar = u"&Teminatlar";
constexpr const char16_t* kNotlar = u"&Notlar";
// Also compared with the caption of the current tab, to start the risk calculation and to let the
// print button act. Both comparisons and the page itself must go on using this one constant.
constexpr const char16_t* kRisk = u"Risk / Analiz";
constexpr const char16_t* kCrm = u"Müşteri Yönetimi (&CRM)";
constexpr const char16_t* kKimlik = u"Ki&mlik";
constexpr const char16_t* kIhracat = u"İhracat Bilgileri";
// The constructor finds this group again by its caption to put the code rows at its top, so the
// table and that look-up have to share the text.
constexpr const char16_t* kHesap = u"Hesap Bilgileri";
constexpr const char16_t* kTarih = u"dd/MM/yyyy";
constexpr const char16_t* kOran = u",0.##";
// At least two and at most four decimals: 12.5 shows as 12.50 and 1.2345 keeps its four places.
// kOran above shows up to two and drops the ones not needed, so 12.5 stays 12.5.
constexpr const char16_t* kTutar = u",0.00##";
// Choice lists are written as stored value, equals sign, caption, with a semicolon between the
// entries. Here the record holds T or F and the user sees Evet or Hayır.
constexpr const char16_t* kTF = u"T=Evet;F=Hayır";
constexpr const char16_t* kYetkili = u"Yetkili Kişiler";
constexpr const char16_t* kAdres = u"Adres Bilgileri";
constexpr const char16_t* kIletisim = u"İletişim Bilgileri";
constexpr const char16_t* kFatura =
    u"Fatura Adresi (Cari Hesap Bilgisinin Dışında Bir Yere Fatura Kesiliyorsa)";
constexpr const char16_t* kCalisma = u"Çalışma Şekli (Varsayılan Değerler)";
constexpr const char16_t* kOzel = u"Özel Tanımlı Alanlar (Ayarlar Bölümünden Tanımlama Yapabilirsiniz) ";
constexpr const char16_t* kBanka = u"Cari Hesaba Ait Banka Hesap Bilgileri";
constexpr const char16_t* kTuristB = u"TURİST Bilgileri (Yolcu Beraberinde)";
constexpr const char16_t* kAraci = u"ARACI KURUMUN";

// clang-format off
constexpr TAlanTanimi kAlanlar[] = {
    {.Alan = "UNVANI", .Grup = kHesap, .Baslik = u"Ünvanı", .Bayraklar = abBuyukHarf, .Uzunluk = 50},
    {.Alan = "ADI_SOYADI", .Grup = kHesap, .Baslik = u"", .Uzunluk = 50},
    {.Alan = "GRUP_KODU", .Tur = aeButon, .Grup = kHesap, .Baslik = u"Grup Kodu"},
    {.Alan = "HESAP_TIPI", .Tur = aeSecim, .Grup = kHesap, .Baslik = u"Hesap Tipi", .Secenekler = u"0=ALICI;1=SATICI;2=ALICI / SATICI;3=ORTAK;4=PERSONEL;6=POTANSİYEL;7=ESKİ MÜŞTERİ;5=DİĞER;8=ŞÜPHELİ ALACAK"},
    {.Alan = "Pasif", .Tur = aeSecim, .Grup = kHesap, .Baslik = u"Durum", .Bayraklar = abYanina, .Secenekler = u"F=Aktif Hesap;T=Kullanılmıyor", .EditorAdi = "aPasif"},
    {.Alan = "EFATURA_TABI", .Tur = aeSecim, .Grup = kHesap, .Baslik = u"E-Fatura Mükellefi", .Bayraklar = abYanina, .Secenekler = kTF},
    {.Alan = "DOVIZ_CINSI", .Tur = aeSecim, .Grup = kHesap, .Baslik = u"Döviz Cinsi"},
    {.Alan = "ORJINAL_DOVIZ", .Tur = aeSecim, .Grup = kHesap, .Baslik = u"Orjinal Döviz", .Bayraklar = abYanina},
    // Genel
    {.Alan = "VERGI_DAIRESI", .Tur = aeButon, .Grup = u"", .Baslik = u"Vergi Dairesi", .Sayfa = kGenel},
    {.Alan = "FIRMA_YETKILISI", .Grup = kYetkili, .Baslik = u"Firma Yet.", .Sayfa = kGenel},
    {.Alan = "MUHASEBE_YETKILISI", .Grup = kYetkili, .Baslik = u"Muhasebe Yet.", .Bayraklar = abYanina, .Sayfa = kGenel},
    {.Alan = "ILGILI_KISI1", .Grup = kYetkili, .Baslik = u"İlgili Kişi 1", .Sayfa = kGenel},
    {.Alan = "ILGILI_KISI2", .Grup = kYetkili, .Baslik = u"İlgili Kişi 2", .Bayraklar = abYanina, .Sayfa = kGenel},
    {.Alan = "ADRES1", .Grup = kAdres, .Baslik = u"Adres", .Sayfa = kGenel},
    {.Alan = "ADRES2", .Grup = kAdres, .Baslik = u"", .Sayfa = kGenel},
    {.Alan = "ADRES_ILILCE", .Tur = aeButon, .Grup = kAdres, .Baslik = u"İl - İlçe", .Uzunluk = 30, .Sayfa = kGenel},
    {.Alan = "ULKE", .Tur = aeSecim, .Grup = kAdres, .Baslik = u"Ülke", .Bayraklar = abYanina, .Sayfa = kGenel},
    {.Alan = "BOLGESI", .Tur = aeButon, .Grup = kAdres, .Baslik = u"Bölgesi", .Sayfa = kGenel},
    {.Alan = "IS_TELEFONU1", .Tur = aeMaske, .Grup = kIletisim, .Baslik = u"Telefon", .Uzunluk = 15, .EditorAdi = "aIS_TELEFONU1_TF", .Sayfa = kGenel},
    {.Alan = "IS_TELEFONU2", .Grup = kIletisim, .Baslik = u"Telefon 2", .Bayraklar = abYanina, .Uzunluk = 15, .Sayfa = kGenel},
    {.Alan = "CEP_TELEFONU1", .Grup = kIletisim, .Baslik = u"Cep Telefonu", .Uzunluk = 15, .Sayfa = kGenel},
    {.Alan = "CEP_TELEFONU2", .Grup = kIletisim, .Baslik = u"Cep Telefonu 2", .Bayraklar = abYanina, .Uzunluk = 15, .Sayfa = kGenel},
    {.Alan = "FAKS1", .Grup = kIletisim, .Baslik = u"Faks", .Uzunluk = 15, .Sayfa = kGenel},
    {.Alan = "FAKS2", .Grup = kIletisim, .Baslik = u"Faks 2", .Bayraklar = abYanina, .Uzunluk = 15, .Sayfa = kGenel},
    {.Alan = "WEB", .Grup = kIletisim, .Baslik = u"Web Sayfası", .Sayfa = kGenel},
    {.Alan = "EPOSTA", .Grup = kIletisim, .Baslik = u"E-Posta", .Bayraklar = abYanina, .Sayfa = kGenel},
    {.Alan = "MUHASEBE_KODU", .Grup = u"Muhasebe Hesap Kodları", .Baslik = u"Cari Hesap", .Sayfa = kGenel},
    {.Alan = "KDV_TEVKIFAT", .Grup = u"Muhasebe Hesap Kodları", .Baslik = u"Tevkifat Hesabı", .Bayraklar = abYanina, .Sayfa = kGenel},
    {.Alan = "ILISKILI_CARI_KODU", .Tur = aeButon, .Grup = u"İlişkili Cari Hesap", .Baslik = u"Cari Kodu", .Bayraklar = abBuyukHarf, .Sayfa = kGenel},
    // Detaylar
    {.Alan = "FATURA_UNVANI", .Grup = kFatura, .Baslik = u"Fatura Unvanı", .Uzunluk = 50, .Sayfa = kDetaylar},
    {.Alan = "FATURA_ADRESI1", .Grup = kFatura, .Baslik = u"Fatura Adresi", .Sayfa = kDetaylar},
    {.Alan = "FATURA_ADRESI2", .Grup = kFatura, .Baslik = u"", .Sayfa = kDetaylar},
    {.Alan = "FATURA_ADRESI_ILILCE", .Tur = aeButon, .Grup = kFatura, .Baslik = u"İl-İlçe", .Sayfa = kDetaylar},
    {.Alan = "DOVIZ_KURU", .Tur = aeSecim, .Grup = kCalisma, .Baslik = u"Kullanılacak Döviz Kuru", .Secenekler = u"10=Genel Ayarlar;0=TCMB Döviz Alış;1=TCMB Döviz Satış;2=TCMB Efektif Alış;3=TCMB Efektif Satış;4=Özel Kur 1 Alış;5=Özel Kur 1 Satış;6=Özel Kur 2 Alış;7=Özel Kur 2 Satış;8=Özel Kur 3 Alış;9=Özel Kur 3 Satış", .Sayfa = kDetaylar},
    {.Alan = "VADE_GUN_SAYISI", .Tur = aeTamSayi, .Grup = kCalisma, .Baslik = u"Kaç gün vadeli çalışılıyor", .Bayraklar = abYanina, .Sayfa = kDetaylar},
    {.Alan = "ISKONTO_ORANI_1", .Tur = aeTutar, .Grup = kCalisma, .Baslik = u"İskonto Oranları  %", .Bayraklar = abOndalik, .Bicim = kOran, .Uzunluk = 7, .Sayfa = kDetaylar},
    {.Alan = "ISKONTO_ORANI_2", .Tur = aeTutar, .Grup = kCalisma, .Baslik = u"", .Bayraklar = abYanina | abOndalik, .Bicim = kOran, .Uzunluk = 7, .Sayfa = kDetaylar},
    {.Alan = "ISKONTO_ORANI_3", .Tur = aeTutar, .Grup = kCalisma, .Baslik = u"", .Bayraklar = abYanina | abOndalik, .Bicim = kOran, .Uzunluk = 7, .Sayfa = kDetaylar},
    {.Alan = "ISKONTO_ORANI_4", .Tur = aeTutar, .Grup = kCalisma, .Baslik = u"", .Bayraklar = abYanina | abOndalik, .Bicim = kOran, .Uzunluk = 7, .Sayfa = kDetaylar},
    {.Alan = "ISKONTO_ORANI_5", .Tur = aeTutar, .Grup = kCalisma, .Baslik = u"", .Bayraklar = abOndalik, .Bicim = kOran, .Uzunluk = 7, .Sayfa = kDetaylar},
    {.Alan = "ISKONTO_ORANI_6", .Tur = aeTutar, .Grup = kCalisma, .Baslik = u"", .Bayraklar = abYanina | abOndalik, .Bicim = kOran, .Uzunluk = 7, .Sayfa = kDetaylar},
    {.Alan = "ISKONTO_ORANI_7", .Tur = aeTutar, .Grup = kCalisma, .Baslik = u"", .Bayraklar = abYanina | abOndalik, .Bicim = kOran, .Uzunluk = 7, .Sayfa = kDetaylar},
    {.Alan = "ISKONTO_ORANI_8", .Tur = aeTutar, .Grup = kCalisma, .Baslik = u"", .Bayraklar = abYanina | abOndalik, .Bicim = kOran, .Uzunluk = 7, .Sayfa = kDetaylar},
    {.Alan = "PLASIYER", .Tur = aeButon, .Grup = kCalisma, .Baslik = u"Plasiyer", .Uzunluk = 30, .Sayfa = kDetaylar},
    {.Alan = "FIYAT_GRUBU", .Tur = aeButon, .Grup = kCalisma, .Baslik = u"Fiyat Grubu", .Bayraklar = abYanina, .Sayfa = kDetaylar},
    // Diğer
    {.Alan = "OZEL_KOD1", .Tur = aeButon, .Grup = kOzel, .Baslik = u"Özel Kod 1", .Sayfa = kDiger},
    {.Alan = "OZEL_KOD2", .Tur = aeButon, .Grup = kOzel, .Baslik = u"Özel Kod 2", .Sayfa = kDiger},
    {.Alan = "OZEL_KOD3", .Tur = aeButon, .Grup = kOzel, .Baslik = u"Özel Kod 3", .Sayfa = kDiger},
    {.Alan = "OZEL_KOD4", .Tur = aeButon, .Grup = kOzel, .Baslik = u"Özel Kod 4", .Sayfa = kDiger},
    {.Alan = "OZEL_TUTAR1", .Tur = aeTutar, .Grup = kOzel, .Baslik = u"Özel Tutar 1", .Bicim = kTutar, .Sayfa = kDiger},
    {.Alan = "OZEL_TUTAR2", .Tur = aeTutar, .Grup = kOzel, .Baslik = u"Özel Tutar 2", .Bayraklar = abYanina, .Bicim = kTutar, .Sayfa = kDiger},
    {.Alan = "OZEL_TARIH1", .Tur = aeTarih, .Grup = kOzel, .Baslik = u"Özel Tarih 1", .Bicim = kTarih, .Sayfa = kDiger},
    {.Alan = "OZEL_TARIH2", .Tur = aeTarih, .Grup = kOzel, .Baslik = u"Özel Tarih 2", .Bayraklar = abYanina, .Bicim = kTarih, .Sayfa = kDiger},
    {.Alan = "ACIKLAMA", .Tur = aeMemo, .Grup = u"Geniş Açıklamalar", .Baslik = u"", .Sayfa = kDiger},
    {.Alan = "BANKA_ADI1", .Tur = aeButon, .Grup = kBanka, .Baslik = u"Banka Adı", .Sayfa = kDiger},
    {.Alan = "BANKA_IBAN1", .Grup = kBanka, .Baslik = u"Banka Hesap No veya IBAN", .Bayraklar = abYanina, .Sayfa = kDiger},
    {.Alan = "BANKA_ADI2", .Tur = aeButon, .Grup = kBanka, .Baslik = u"Banka 2 :", .Sayfa = kDiger},
    {.Alan = "BANKA_IBAN2", .Grup = kBanka, .Baslik = u"Hesap No IBAN :", .Bayraklar = abYanina, .Sayfa = kDiger},
    {.Alan = "BANKA_ADI3", .Tur = aeButon, .Grup = kBanka, .Baslik = u"Banka 3 :", .Sayfa = kDiger},
    {.Alan = "BANKA_IBAN3", .Grup = kBanka, .Baslik = u"Hesap No IBAN :", .Bayraklar = abYanina, .Sayfa = kDiger},
    {.Alan = "FAALIYET_SEKTORU", .Grup = u"", .Baslik = u"Faaliyet Sektörü", .Sayfa = kDiger},
    {.Alan = "ENTEGRE", .Tur = aeSecim, .Grup = u"", .Baslik = u"Entegre", .Secenekler = kTF, .Sayfa = kDiger},
    // Teminatlar, Notlar
    {.Alan = "TEMINAT_BIL", .Tur = aeMemo, .Grup = u"", .Baslik = u"Teminatlarla ilgili notlar", .Sayfa = kTeminatlar},
    {.Alan = "ISTIBARAT_BIL", .Tur = aeMemo, .Grup = u"", .Baslik = u"İstihbarat Bilgileri (Cari hakkında edindiğiniz İstihbarat Bilgilerini Giriniz)", .Sayfa = kTeminatlar},
    {.Alan = "NOTLAR1", .Tur = aeMemo, .Grup = u"", .Baslik = u"Notlar 1", .Sayfa = kNotlar},
    {.Alan = "NOTLAR2", .Tur = aeMemo, .Grup = u"", .Baslik = u"Notlar 2", .Sayfa = kNotlar},
    {.Alan = "NOTLAR3", .Tur = aeMemo, .Grup = u"", .Baslik = u"Notlar 3", .Sayfa = kNotlar},
    // Risk / Analiz
    {.Alan = "RISK_LIMITI", .Tur = aeTutar, .Grup = u"", .Baslik = u"Risk Limiti", .Bicim = u",0.00", .Sayfa = kRisk},
    {.Alan = "LIMIT_UYARISI", .Tur = aeSecim, .Grup = u"", .Baslik = u"İşleme İzin Verilmeyecek Yer", .Secenekler = u"0=Yok;1=Faturada;2=İrsaliyede;3=Teklifde;4=Siparişde;5=Tümünde", .Sayfa = kRisk},
    {.Alan = "SADECE_PESIN_CALISIR", .Tur = aeOnay, .Grup = u"", .Baslik = u"Sadece Peşin Çalışır", .Sayfa = kRisk},
    // CRM
    {.Alan = "REFERANS", .Grup = u"", .Baslik = u"Referansı", .Sayfa = kCrm},
    {.Alan = "MUSTERI_TEMSILCISI", .Tur = aeButon, .Grup = u"", .Baslik = u"Müşteri Temsilcisi", .Sayfa = kCrm},
    {.Alan = "MUSTERI_KAYNAK", .Tur = aeButon, .Grup = u"", .Baslik = u"Ulaşılan Kaynağı", .Sayfa = kCrm},
    // Kimlik
    {.Alan = "KIMLIK_SERI", .Grup = u"", .Baslik = u"Seri No", .Sayfa = kKimlik},
    {.Alan = "KIMLIK_SERI_NO", .Grup = u"", .Baslik = u"", .Bayraklar = abYanina, .Sayfa = kKimlik},
    {.Alan = "KIMLIK_ADI", .Grup = u"", .Baslik = u"Adı", .Sayfa = kKimlik},
    {.Alan = "KIMLIK_SOYADI", .Grup = u"", .Baslik = u"Soyadı", .Sayfa = kKimlik},
    {.Alan = "KIMLIK_ANA", .Grup = u"", .Baslik = u"Anne Adı", .Sayfa = kKimlik},
    {.Alan = "KIMLIK_BABA", .Grup = u"", .Baslik = u"Baba Adı", .Sayfa = kKimlik},
    {.Alan = "KIMLIK_DOGUMYERI", .Grup = u"", .Baslik = u"Doğum Yeri", .Sayfa = kKimlik},
    {.Alan = "KIMLIK_DOGUMTARIHI", .Tur = aeTarih, .Grup = u"", .Baslik = u"Doğum Tarihi :", .Bicim = kTarih, .Sayfa = kKimlik},
    {.Alan = "KIMLIK_IL", .Grup = u"", .Baslik = u"N. K. İl", .Sayfa = kKimlik},
    {.Alan = "KIMLIK_ILCE", .Grup = u"", .Baslik = u"N. K. İlçe", .Sayfa = kKimlik},
    {.Alan = "KIMLIK_KOY", .Grup = u"", .Baslik = u"N. K. Mah.", .Sayfa = kKimlik},
    {.Alan = "KIMLIK_CILT", .Grup = u"", .Baslik = u"Cilt No: ", .Sayfa = kKimlik},
    {.Alan = "KIMLIK_ASIRA", .Grup = u"", .Baslik = u"Aile Sıra No", .Sayfa = kKimlik},
    {.Alan = "KIMLIK_SIRA", .Grup = u"", .Baslik = u"Sıra No :", .Sayfa = kKimlik},
    {.Alan = "IKAMETGAH", .Grup = u"Diğer Bilgiler", .Baslik = u"Ev Adresi", .Sayfa = kKimlik},
    // İhracat Bilgileri
    {.Alan = "TURIST_PASAPORT_NO", .Grup = kTuristB, .Baslik = u"Pasaport No", .Uzunluk = 200, .Sayfa = kIhracat},
    {.Alan = "TURIST_PASAPORT_TARIHI", .Tur = aeTarih, .Grup = kTuristB, .Baslik = u"Pasaport Tarihi", .Bayraklar = abYanina, .Bicim = kTarih, .Sayfa = kIhracat},
    {.Alan = "TURIST_UYRUGU", .Grup = kTuristB, .Baslik = u"Uyruğu", .Sayfa = kIhracat},
    {.Alan = "TURIST_BANKA_ADI", .Grup = kTuristB, .Baslik = u"Banka Adı", .Uzunluk = 200, .Sayfa = kIhracat},
    {.Alan = "TURIST_BANKA_SUBE", .Grup = kTuristB, .Baslik = u"Şube", .Bayraklar = abYanina, .Uzunluk = 200, .Sayfa = kIhracat},
    {.Alan = "TURIST_BANKA_HESAPNO", .Grup = kTuristB, .Baslik = u"Hesap No", .Uzunluk = 200, .Sayfa = kIhracat},
    {.Alan = "TURIST_BANKA_DOVIZ_CINSI", .Grup = kTuristB, .Baslik = u"Döviz Cinsi", .Bayraklar = abYanina, .Sayfa = kIhracat},
    {.Alan = "TURIST_ODEME_NOTU", .Tur = aeMemo, .Grup = kTuristB, .Baslik = u"Ödeme Notu", .Sayfa = kIhracat},
    {.Alan = "ARACI_KURUM_VKN", .Tur = aeButon, .Grup = kAraci, .Baslik = u"VKN", .Sayfa = kIhracat},
    {.Alan = "ARACI_KURUM_UNVANI", .Grup = kAraci, .Baslik = u"Unvanı", .Bayraklar = abYanina, .Uzunluk = 200, .Sayfa = kIhracat},
    {.Alan = "ARACI_ADRES_NO", .Grup = kAraci, .Baslik = u"Adres No", .Sayfa = kIhracat},
    {.Alan = "ARACI_ADRES_MAHALLE", .Grup = kAraci, .Baslik = u"Mahalle", .Bayraklar = abYanina, .Sayfa = kIhracat},
    {.Alan = "ARACI_ADRES_SEMT", .Grup = kAraci, .Baslik = u"Semt", .Sayfa = kIhracat},
    {.Alan = "ARACI_ADRES_CADDE", .Grup = kAraci, .Baslik = u"Cadde", .Bayraklar = abYanina, .Sayfa = kIhracat},
    {.Alan = "ARACI_ADRES_SOKAK", .Grup = kAraci, .Baslik = u"Sokak", .Sayfa = kIhracat},
    {.Alan = "ARACI_ADRES_BINA", .Grup = kAraci, .Baslik = u"Site / Bina Adı", .Bayraklar = abYanina, .Sayfa = kIhracat},
    {.Alan = "ARACI_ADRES_BLOK", .Grup = kAraci, .Baslik = u"Blok No", .Sayfa = kIhracat},
    {.Alan = "ARACI_ADRES_KAPI", .Grup = kAraci, .Baslik = u"Kapı No", .Bayraklar = abYanina, .Sayfa = kIhracat},
    {.Alan = "ARACI_ADRES_DAIRE", .Grup = kAraci, .Baslik = u"Daire No", .Bayraklar = abYanina, .Sayfa = kIhracat},
    {.Alan = "ARACI_ADRES_IL_ILCE", .Tur = aeButon, .Grup = kAraci, .Baslik = u"İl - İlçe", .Sayfa = kIhracat},
    {.Alan = "ARACI_ADRES_POSTAKODU", .Grup = kAraci, .Baslik = u"P.Kodu", .Bayraklar = abYanina, .Sayfa = kIhracat},
    {.Alan = "ARACI_ADRES_ULKE", .Tur = aeSecim, .Grup = kAraci, .Baslik = u"Ülke", .Bayraklar = abYanina, .Sayfa = kIhracat},
    {.Alan = "ARACI_ADRES_URN", .Grup = kAraci, .Baslik = u"P.Kutusu (Urn)", .Sayfa = kIhracat},
    {.Alan = "IHRACAT_RESMI_UNVAN", .Grup = u"İHRACAT", .Baslik = u"Resmi Unvan", .Uzunluk = 200, .Sayfa = kIhracat},
    {.Alan = "IHRACAT_VKN", .Grup = u"İHRACAT", .Baslik = u"Ülkesindeki VKN", .Bayraklar = abYanina, .Uzunluk = 200, .Sayfa = kIhracat},
    {.Alan = "IHRACAT_GERCEK_KISI", .Tur = aeSecim, .Grup = u"İHRACAT", .Baslik = u"Mükellefiyet Tipi", .Secenekler = u"F=Kurum;T=Gerçek Kişi", .Sayfa = kIhracat},
};
// clang-format on

// The risk tab's figures shown, by group.
struct TRiskAlani {
    // Rows with the same text share one group box; the constructor makes the box at the first row
    // that names it.
    const char16_t* Grup;
    const char16_t* Baslik;
    // The figure's name in CariRiskAnalizi::RaporAlanlari. It is the key under which RiskYaz finds
    // the editor, and with an "a" in front it is the editor's object name.
    const char* Alan;
};
// The order here is the order on the tab. A figure whose name is not in this table is passed over
// by RiskYaz, so a new one needs a row here to be seen.
constexpr TRiskAlani kRiskAlanlari[] = {
    {u"RİSK DAĞILIMI", u"Açık Hesap Bakiyesi", "ACIK_HESAP"},
    {u"RİSK DAĞILIMI", u"Çek/Senet Riski", "CEK_SENET_RISK"},
    {u"RİSK DAĞILIMI", u"İrsaliye+Sipariş", "IRSALIYE_SIPARIS_RISKI"},
    {u"RİSK DAĞILIMI", u"Toplam Risk / Oran", "TOPLAM_RISK"},
    {u"RİSK DAĞILIMI", u"Risk Oranı", "RISK_ORANI"},
    {u"Satışlar", u"Satışlar Toplamı", "SA_SATIS_TOP"},
    {u"Satışlar", u"Satış İrsaliyesi", "SA_IRSALIYE"},
    {u"Satışlar", u"Alınan Siparişler", "SA_ALINAN_SIPARIS"},
    {u"Satışlar", u"Satış İade Toplamı", "SA_SATIS_IDAE"},
    {u"Satışlar", u"Net Satışlar Toplamı", "SA_NET_SATISLAR"},
    {u"Satışlar", u"Satışların Maliyeti", "SA_SATIS_MALIYETI"},
    {u"Satışlar", u"Elde Edilen Kar", "SA_KAR"},
    {u"Satışlar", u"KDV Tutarı", "SA_KDV"},
    {u"Satışlar", u"KDV+Satış Tutarı", "SA_KDVSATIS"},
    {u"Alışlar", u"Alışlar Toplamı", "AA_ALIS_TOP"},
    {u"Alışlar", u"Alış İrsaliyesi", "AA_IRSALIYE"},
    {u"Alışlar", u"Verilen Siparişler", "AA_VERILEN_SIPARIS"},
    {u"Alışlar", u"Alış İade Toplamı", "AA_ALIS_IADE"},
    {u"Alışlar", u"Net Alışlar", "AA_NET_ALIS"},
    {u"Alışlar", u"KDV Tutarı", "AA_KDV"},
    {u"Alışlar", u"KDV+Alış Tutarı", "AA_KDVALIS"},
};

using namespace YetkiKontrol;

using Kitaplik::Bildir;

using Kitaplik::Sor;

// The lists' grids, in grid order, the row number "Sn." first.
constexpr MurvaExpress::TListeSutunu AdresSutunlari[] = {
    {.Alan = "Sn", .Baslik = u"Sn.", .Tur = "", .Alansiz = true},
    {.Alan = "ADRES_KODU", .Baslik = u"Kodu", .Tur = ""},
    {.Alan = "UNVAN", .Baslik = u"Unvanı", .Tur = ""},
    {.Alan = "ADRES1", .Baslik = u"Adres 1", .Tur = ""},
    {.Alan = "ADRES2", .Baslik = u"Adres 2", .Tur = ""},
    {.Alan = "ADRES_ILILCE", .Baslik = u"İl-İlçesi", .Tur = ""},
    {.Alan = "VERGI_DAIRESI", .Baslik = u"Vergi Dairesi", .Tur = "", .Gorunur = false},
    {.Alan = "VERGITCNO", .Baslik = u"Vergi Numarası", .Tur = "", .Gorunur = false},
    {.Alan = "YETKILI1", .Baslik = u"Yetkili", .Tur = ""},
    {.Alan = "YETKILI2", .Baslik = u"Yetkili 2", .Tur = "", .Gorunur = false},
    {.Alan = "TELEFON", .Baslik = u"Telefon", .Tur = ""},
    {.Alan = "CEP_TELEFONU", .Baslik = u"Cep Teleofonu", .Tur = ""},
};
// The cells built in the constructor follow this order without the row number: seven values for
// eight columns. A column added here needs its value at the same place there, or the values after
// it land under the wrong captions.
constexpr MurvaExpress::TListeSutunu YetkiliSutunlari[] = {
    {.Alan = "Sn", .Baslik = u"Sn.", .Tur = "", .Alansiz = true},
    {.Alan = "ADI_SOYADI", .Baslik = u"Adı Soyadı", .Tur = ""},
    {.Alan = "GOREVI", .Baslik = u"Görevi", .Tur = ""},
    {.Alan = "TELEFON", .Baslik = u"Telefonu", .Tur = ""},
    {.Alan = "DAHILI_NO", .Baslik = u"Dahili No", .Tur = ""},
    {.Alan = "CEP_TEL", .Baslik = u"Cep Telefonu", .Tur = ""},
    {.Alan = "EPOSTA", .Baslik = u"E Posta Adresi", .Tur = ""},
    {.Alan = "TOPLU_SMS_GONDER", .Baslik = u"Toplu SMS/EPosta Gönder", .Tur = ""},
};
// Ten columns for nine cell values, the row number having none. The amount format is set by index:
// with "Sn" as 0, TEMINAT_TUTARI is column 4, so a column put in before it means changing that
// index as well.
constexpr MurvaExpress::TListeSutunu TeminatSutunlari[] = {
    {.Alan = "Sn", .Baslik = u"Sn.", .Tur = "", .Alansiz = true},
    {.Alan = "ISLEM_TIPI", .Baslik = u"İşlem Tipi", .Tur = ""},
    {.Alan = "TEMINAT_TURU", .Baslik = u"Teminat Türü", .Tur = ""},
    {.Alan = "BELGE_NO", .Baslik = u"Belge No", .Tur = ""},
    {.Alan = "TEMINAT_TUTARI", .Baslik = u"Teminat Tutarı", .Tur = ""},
    {.Alan = "ALIS_TARIHI", .Baslik = u"Alış Tarihi", .Tur = ""},
    {.Alan = "VADE_TARIHI", .Baslik = u"Vade Tarihi", .Tur = ""},
    {.Alan = "DURUM", .Baslik = u"Durum", .Tur = ""},
    {.Alan = "ACIKLAMALAR", .Baslik = u"Açıklamalar", .Tur = "", .Gorunur = false},
    {.Alan = "SONISLEMTARIHI", .Baslik = u"Son İşlem Tarihi", .Tur = ""},
};

// Makes one of the card's read-only lists. Ad also starts the names by which columns are looked up
// later: grid "grYetkili" and field TOPLU_SMS_GONDER give "grYetkiliTOPLU_SMS_GONDER".
TcxGridTableView* ListeGridi(QWidget* Sahip, const char* Ad,
                             std::span<const MurvaExpress::TListeSutunu> Sutunlar) {
    auto* g = new TcxGridTableView(Sahip);
    g->setObjectName(QString::fromLatin1(Ad));
    MurvaExpress::SutunlariKur(g, Sutunlar);
    // Cells are not edited in place; a row is changed through its own dialog, which the list's
    // Duzenle callback opens.
    g->SetEditing(false);
    MurvaExpress::SiraNumarasiGoster(g);
    return g;
}

// A column of stored numbers shown through the kit's image combo of its two entries (0 and 1).
void SecenekSutunu(TcxGridColumn* Sutun, const char16_t* const (&Secenekler)[2]) {
    auto* liste = new TcxImageComboBoxProperties;
    for (int i = 0; i < 2; ++i)
        liste->Add(QString::fromUtf16(Secenekler[i]), Variant(i));
    // Lives as long as the card, which is made once for the run.
    static std::vector<std::unique_ptr<TcxImageComboBoxProperties>> listeler;
    // From here the static vector owns the list, while the column and the display callback below
    // hold the plain pointer. Taking an entry out of the vector would leave both pointing at freed
    // memory.
    listeler.emplace_back(liste);
    Sutun->SetValueType(QStringLiteral("Integer"));
    Sutun->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Sutun->SetProperties(liste);
    // Turns the cell's text back into its number and shows the caption of that entry: "1" becomes
    // the second caption. A text that is not a number, an empty one included, is left as it is.
    Sutun->OnGetDisplayText = [liste](TcxGridColumn*, int, QString& Metin) {
        bool sayi = false;
        const int n = Metin.toInt(&sayi);
        if (sayi) Metin = liste->GetDisplayText(Variant(n));
    };
}

// The country list, read once; without its data file Türkiye alone, so that the code is kept.
const QList<KodListeleri::TListeSatiri>& Ulkeler() {
    // The lambda runs at the first call alone; later calls get the same list, so a data file that
    // appears while the program runs is not picked up.
    static const QList<KodListeleri::TListeSatiri> liste = [] {
        KodListeleri::TKodListeleri l;
        try {
            KodListeleri::YardimciAlanlarEkle(l);
        } catch (const std::exception&) {
        }
        // The test looks at the list and not at whether the read threw: if any rows are there they
        // are used, and the single entry is added just to an empty list.
        if (l.luUlkeKodlari.Satirlar.isEmpty())
            l.luUlkeKodlari.ListeyeEkle(l.luUlkeKodlari.ListeTuru, UlkeTurkiye, QStringLiteral("TÜRKİYE"));
        return l.luUlkeKodlari.Satirlar;
    }();
    return liste;
}

} // namespace

// Builds the whole card once. The table's fields come first, because nearly everything after them
// finds its place by asking Alanlar() for a field or group already made: the code rows, the tax
// number, the three lists, the risk boxes and the name labels.
TCari_HesapKarti::TCari_HesapKarti(QWidget* parent)
    : TBazKartFormu(QStringLiteral("CARI"), QStringLiteral("ID"), parent) {
    setObjectName(QStringLiteral("Cari_HesapKarti"));
    setWindowTitle(QStringLiteral("CARİ HESAP KARTI"));
    SetYetkiEkranAdi(QStringLiteral("TCari_HizliListesiDetay"));
    // The "a" is the prefix of the editors' names, the same one the hand-made editors below carry
    // in aKODU and aVERGI_NO_TCNO.
    AlanlariKur(kAlanlar, QStringLiteral("a"));
    // The activity sector gets the first letter of each word in upper case as it is typed.
    if (auto* e = qobject_cast<TvxTextEdit*>(Editor(QStringLiteral("FAALIYET_SEKTORU"))))
        e->KarakterTipi = ktIlkHarfBuyuk;

    // The code: upper case, at most 15 characters; its button asks the e-Noter service.
    TdxLayoutGroup* hesap = Alanlar().Grup(QString::fromUtf16(kHesap));
    // The code and the tax number are not in kAlanlar, so Alanlar() knows nothing of them. Editor,
    // EditorleriYaz and EditorleriOku therefore handle both by name; another editor made by hand
    // needs the same three additions.
    fKodu = new KodGirisi::TvxKodEdit(Layout());
    fKodu->setObjectName(QStringLiteral("aKODU"));
    fKodu->KarakterTipi = ktBuyuk;
    fKodu->Properties()->MaxLength = 15;
    fKodu->setToolTip(CariMukellefSorgusu::SorguIpucu);
    fKodu->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        MukellefBilgileriniDoldur(fKodu->EditText());
    };
    TdxLayoutItem* kodOge = hesap->CreateItem(QStringLiteral("Cari Kodu"), fKodu);
    kodOge->SetName(QStringLiteral("liKODU"));
    // The group already holds the table's fields, so a new item has to be moved to reach the top:
    // the code goes to place 0 and the new code to place 1, both ahead of the title.
    kodOge->MoveTo(hesap, 0);
    fYeniKod = new TvxTextEdit(Layout());
    fYeniKod->setObjectName(QStringLiteral("aYeniHesapKodu"));
    static_cast<TvxTextEdit*>(fYeniKod)->KarakterTipi = ktBuyuk;
    static_cast<TvxTextEdit*>(fYeniKod)->Properties()->MaxLength = 15;
    TdxLayoutItem* yeniOge = hesap->CreateItem(QStringLiteral("Yeni Hesap Kodu"), fYeniKod);
    yeniOge->SetName(QStringLiteral("liYeniHesapKodu"));
    yeniOge->MoveTo(hesap, 1);

    // VERGI_DAIRESI has an empty group caption and so sits on the page itself; its parent is the
    // "Genel" page.
    TdxLayoutGroup* genel = Alanlar().Oge(QStringLiteral("VERGI_DAIRESI"))->Parent();
    fVergiNo = new KodGirisi::TvxKodEdit(Layout());
    fVergiNo->setObjectName(QStringLiteral("aVERGI_NO_TCNO"));
    fVergiNo->Properties()->MaxLength = 11;
    fVergiNo->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        MukellefBilgileriniDoldur(fVergiNo->EditText());
    };
    TdxLayoutItem* vergiOge = genel->CreateItem(QStringLiteral("Vergi / Tc No"), fVergiNo);
    vergiOge->SetName(QStringLiteral("liVERGI_NO_TCNO"));
    vergiOge->MoveTo(genel, 0);
    // The parent of a page is the group that holds all the tabs. The group is kept and not its tab
    // widget, because the widget can be replaced when the layout is built again; Sayfalar asks for
    // the current one.
    fSayfaGrubu = genel->Parent();
    // Tab goes through the fields as they stand: the code (and the new code) before the title, the
    // tax number before the tax office, every other field in its declared order.
    {
        // Collects the editors in the wanted order before linking them. The chain starts code, new
        // code, UNVANI, and the tax number is slipped in just ahead of VERGI_DAIRESI.
        std::vector<QWidget*> sira{fKodu, fYeniKod};
        for (const TAlanTanimi& a : kAlanlar) {
            const QString alan = QString::fromLatin1(a.Alan);
            if (alan == QLatin1String("VERGI_DAIRESI")) sira.push_back(fVergiNo);
            if (QWidget* e = Editor(alan)) sira.push_back(e);
        }
        // setTabOrder links two widgets at a time, so the pairs must overlap: first to second,
        // second to third and so on. Starting at 1 keeps i - 1 within the vector.
        for (size_t i = 1; i < sira.size(); ++i)
            QWidget::setTabOrder(sira[i - 1], sira[i]);
    }

    // The currency boxes have no choices in the table and are filled here. They must be filled
    // before a record is loaded, so that a stored value finds its caption.
    if (auto* k = qobject_cast<TcxImageComboBox*>(Editor(QStringLiteral("DOVIZ_CINSI"))))
        KavData::DovizCinsiKutusuDoldur(k, false);
    if (auto* k = qobject_cast<TcxImageComboBox*>(Editor(QStringLiteral("ORJINAL_DOVIZ"))))
        KavData::BelgeParaTuruKutusuDoldur(k);
    // Both countries from the program's built-in country list, by code (52 "TÜRKİYE").
    for (const char* ulke : {"ULKE", "ARACI_ADRES_ULKE"})
        if (auto* k = qobject_cast<TcxImageComboBox*>(Editor(QString::fromLatin1(ulke))))
            for (const KodListeleri::TListeSatiri& s : Ulkeler())
                k->Properties()->Add(s.AlanAdi, s.AlanKodu);

    // The lists, kept in the record until the card is saved.
    fAdresler = ListeGridi(this, "grAdres", AdresSutunlari);
    fAdresListesi = std::make_unique<TAltListe<TCariAdresi>>(
        fAdresler, fKart.Adresler,
        TAltListe<TCariAdresi>::TTanim{.Hucreler =
                                           [](const TCariAdresi& a) {
                                               // The values stand in the order of AdresSutunlari
                                               // from its second column on; the row number gets
                                               // none.
                                               return QList<Variant>{
                                                   a.ADRES_KODU,   a.UNVAN,         a.ADRES1,      a.ADRES2,
                                                   a.ADRES_ILILCE, a.VERGI_DAIRESI, a.VERGITCNO,   a.YETKILI1,
                                                   a.YETKILI2,     a.TELEFON,       a.CEP_TELEFONU};
                                           },
                                       .Duzenle =
                                           [this](TCariAdresi& a, bool Yeni) {
                                               // The dialog is shared and still holds the address
                                               // it showed last. An existing address is therefore
                                               // written into it before Ac, while for a new one Ac
                                               // clears it.
                                               TCari_AdresGiris_Sanal* d = Cari_AdresGiris_SanalOrnegi();
                                               if (!Yeni) d->AdresYaz(a);
                                               // A cancelled dialog returns before the assignment,
                                               // so the address in the list keeps its old values.
                                               // The account code typed on the card is passed on
                                               // because a new address code is checked within that
                                               // account.
                                               if (!d->Ac(Yeni, fKodu->EditText().trimmed())) return false;
                                               a = d->Adres();
                                               return true;
                                           },
                                       .SilmeSorusu = AdresSilmeSorusu});
    // FATURA_UNVANI lies in a captioned group, so two steps up are needed to reach the "Detaylar"
    // page. The other two lists start from fields without a group caption, where one step is
    // enough.
    fAdresListesi->Yerlestir(Alanlar().Oge(QStringLiteral("FATURA_UNVANI"))->Parent()->Parent(),
                             AdresGridBasligi, QStringLiteral("Adres Bilgileri"),
                             {QStringLiteral("Ekle"), QStringLiteral("Dü&zenle"), QStringLiteral("&Sil")},
                             QStringLiteral("Adres"));
    fYetkililer = ListeGridi(this, "grYetkili", YetkiliSutunlari);
    fYetkiliListesi = std::make_unique<TAltListe<TCariYetkilisi>>(
        fYetkililer, fKart.Yetkililer,
        TAltListe<TCariYetkilisi>::TTanim{.Hucreler =
                                              [](const TCariYetkilisi& y) {
                                                  // The mass message mark is narrowed to 0 or 1, since
                                                  // its column has just two captions; a stored value
                                                  // other than 1 shows as the first of them.
                                                  return QList<Variant>{
                                                      y.ADI_SOYADI,
                                                      y.GOREVI,
                                                      y.TELEFON,
                                                      y.DAHILI_NO,
                                                      y.CEP_TEL,
                                                      y.EPOSTA,
                                                      Variant(y.TOPLU_SMS_GONDER == 1 ? 1 : 0)};
                                              },
                                          .Duzenle =
                                              [](TCariYetkilisi& y, bool Yeni) {
                                                  TCari_Yetkililer_Sanal* d = Cari_Yetkililer_SanalOrnegi();
                                                  // As with the addresses, an existing person is
                                                  // written into the shared dialog before it opens,
                                                  // and a cancelled dialog leaves the person as it
                                                  // was.
                                                  if (!Yeni) d->YetkiliYaz(y);
                                                  if (!d->Ac(Yeni)) return false;
                                                  y = d->Yetkili();
                                                  return true;
                                              },
                                          .SilmeSorusu = YetkiliSilmeSorusu});
    fYetkiliListesi->Yerlestir(Alanlar().Oge(QStringLiteral("REFERANS"))->Parent(), YetkiliGridBasligi,
                               QStringLiteral("Yetkililer"),
                               {QStringLiteral("Ekle"), QStringLiteral("Düzenle"), QStringLiteral("Sil")},
                               QStringLiteral("Yetkili"));
    fTeminatlar = ListeGridi(this, "grTeminat", TeminatSutunlari);
    // The stored numbers in the grids, shown by their entries.
    SecenekSutunu(fYetkililer->ColumnByName(QStringLiteral("grYetkiliTOPLU_SMS_GONDER")),
                  TopluSmsSecenekleri);
    // Both option columns are set up once their grids exist, by grid name plus field name. The
    // captions replace the 0 and 1 that the cells are filled with.
    SecenekSutunu(fTeminatlar->ColumnByName(QStringLiteral("grTeminatISLEM_TIPI")), TeminatIslemTipleri);
    fTeminatListesi = std::make_unique<TAltListe<TCariTeminati>>(
        fTeminatlar, fKart.Teminatlar,
        TAltListe<TCariTeminati>::TTanim{
            .Hucreler =
                [](const TCariTeminati& t) {
                    // The operation type is brought to 0 or 1 for its two captions, and the dates
                    // go through HucreDegeri::Tarih. The order is that of TeminatSutunlari without
                    // the row number.
                    return QList<Variant>{Variant(t.ISLEM_TIPI == 1 ? 1 : 0),
                                          t.TEMINAT_TURU,
                                          t.BELGE_NO,
                                          Variant(t.TEMINAT_TUTARI),
                                          HucreDegeri::Tarih(t.ALIS_TARIHI),
                                          HucreDegeri::Tarih(t.VADE_TARIHI),
                                          t.DURUM,
                                          t.ACIKLAMALAR,
                                          HucreDegeri::Tarih(t.SONISLEMTARIHI)};
                },
            .Duzenle =
                [](TCariTeminati& t, bool Yeni) {
                    TCari_TeminatTanim_Sanal* d = Cari_TeminatTanim_SanalOrnegi();
                    // The guarantee is written into the shared dialog before it opens; after a
                    // cancel the function returns early and t is left alone.
                    if (!Yeni) d->TeminatYaz(t);
                    if (!d->Ac(Yeni)) return false;
                    t = d->Teminat();
                    return true;
                },
            .SilmeSorusu = TeminatSilmeSorusu,
            .Doldurulunca =
                [](TcxGridTableView* g) { g->Columns(4)->SetDisplayFormat(TeminatTutarBicimi); }});
    fTeminatListesi->Yerlestir(Alanlar().Oge(QStringLiteral("TEMINAT_BIL"))->Parent(), TeminatGridBasligi,
                               QStringLiteral("Teminatlar"),
                               {QStringLiteral("Ek&le"), QStringLiteral("Dü&zenle"), QStringLiteral("&Sil")},
                               QStringLiteral("Teminat"));

    // The risk figures, read-only.
    TdxLayoutGroup* risk = Alanlar().Oge(QStringLiteral("RISK_LIMITI"))->Parent();
    auto* hesapla = new QPushButton(QStringLiteral("Risk Dağılımını Hesapla"), this);
    hesapla->setObjectName(QStringLiteral("btnRiskHesapla"));
    // Push buttons in a dialog are auto-default in Qt, which would let Enter in a field press one
    // of them. The card's own buttons switch this off.
    hesapla->setAutoDefault(false);
    risk->CreateItem(QString(), hesapla);
    QMap<QString, TdxLayoutGroup*> gruplar;
    for (const TRiskAlani& r : kRiskAlanlari) {
        const QString g = QString::fromUtf16(r.Grup);
        // The first row of a group makes its box and later rows find it in the map, so the nine
        // "Satışlar" rows share one box.
        if (!gruplar.contains(g)) gruplar.insert(g, risk->CreateGroup(g));
        auto* e = new TvxCurrencyEdit(Layout());
        e->setObjectName(QStringLiteral("a") + QString::fromLatin1(r.Alan));
        // The ratio is shown as a percentage and the other figures as amounts with two decimals.
        // The test is by name, so another ratio in the table would need its own case here.
        e->Properties()->DisplayFormat = QString::fromLatin1(r.Alan) == QLatin1String("RISK_ORANI")
                                             ? QStringLiteral(",%00.00")
                                             : QStringLiteral(",0.00");
        e->SetReadOnly(true);
        gruplar.value(g)->CreateItem(QString::fromUtf16(r.Baslik), e);
        // RiskYaz finds the editors in this map; without the entry a figure would be on the screen
        // and stay blank.
        fRiskEditorleri.insert(QString::fromLatin1(r.Alan), e);
    }

    // Commands.
    auto* farkli = KomutDugmesi(kkFarkliKayit, QStringLiteral("&Farklı Kaydet"));
    farkli->setObjectName(QStringLiteral("btnFarkliKaydet"));
    // Drops what the base form connected to this button, so that a click runs just the card's own
    // FarkliKaydet. It has to come before the connect below, which it would otherwise remove too.
    disconnect(farkli, nullptr, this, nullptr);
    connect(farkli, &QPushButton::clicked, this, [this] { FarkliKaydet(); });
    // Makes a button whose click runs Isi. The object name matters as much as the caption, because
    // Goster finds the buttons by name through Dugme to show or hide them.
    const auto dugme = [this](const char* Ad, const QString& Baslik, std::function<void()> Isi) {
        auto* b = new QPushButton(Baslik, this);
        b->setObjectName(QString::fromLatin1(Ad));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, std::move(Isi));
        return b;
    };
    // The account code is read at the click and not when the button is made, so the attachments
    // belong to the account then on the card.
    auto* ekler = dugme("btnEkler", QStringLiteral("&Ekler"), [this] {
        Dosya_Yonetimi_ListeHizli_SanalOrnegi()->Execute(
            -1, CariHesapKarti::ikCariKarti, fKodu->EditText().trimmed(), TDateTime(), EkDosyaEtiketi);
    });
    auto* yazdir = dugme("btnYazdir", QStringLiteral("&Yazdır"), [this] {
        // Prints just while the risk tab is in front; on another tab a click does nothing, even if
        // the button is still to be seen.
        QTabWidget* t = Sayfalar();
        if (t && t->tabText(t->currentIndex()) == QString::fromUtf16(kRisk)) RiskAnaliziniYazdir();
    });
    auto* kod = dugme("btnKodDegistir", QStringLiteral("&Kod Değiştir"), [this] { KodDegistir(); });
    TamamIptalDugmeleri(QStringLiteral("&Kaydet"));
    TamamDugmesi()->setObjectName(QStringLiteral("btnKaydet"));
    // Looks for the base form's button row beside the "save as" button. If the second item of that
    // layout is not a horizontal row, the buttons go at the end of the card's main layout instead.
    if (auto* h = qobject_cast<QHBoxLayout*>(farkli->parentWidget()->layout()->itemAt(1)->layout())) {
        // Puts the three ahead of the row's last two items and keeps their order. With 5 items the
        // first goes to place 3; the row then has 6, so the second goes to 4 and the third to 5.
        for (QPushButton* b : {ekler, yazdir, kod})
            h->insertWidget(h->count() - 2, b);
    } else {
        for (QPushButton* b : {ekler, yazdir, kod})
            layout()->addWidget(b);
    }
    // The print button starts hidden and comes up with a click on the risk button. Goster hides it
    // again for the next account, and so does a change to one of the first five tabs.
    yazdir->hide();
    connect(hesapla, &QPushButton::clicked, this, [yazdir] {
        yazdir->setText(QStringLiteral("Risk &Yazdır"));
        yazdir->show();
    });
    // Kept as a member because the tab handler in SekmeleriBagla hides it. That handler is
    // connected from Goster, after the constructor has finished.
    fYazdir = yazdir;

    // The look-up fields check what was typed when they are left.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* Eski, QWidget* Yeni) {
        if (fYukleniyor2 || !isVisible() || !Eski) return;
        for (const TKurulanAlan& a : Alanlar().Liste()) {
            // The focus usually sits in a widget inside the editor, so the editor counts as left
            // when the old widget is the editor itself or one of its descendants.
            if (!(a.Editor == Eski || a.Editor->isAncestorOf(Eski))) continue;
            // Moving between two parts of the same editor, such as its text and its button, is not
            // leaving it.
            if (Yeni && (a.Editor == Yeni || a.Editor->isAncestorOf(Yeni))) return;
            const QString alan = QString::fromLatin1(a.Tanim->Alan);
            // Queued, so that the check runs after Qt has finished moving the focus. The check may
            // open a pick list and set the focus back, which would otherwise happen in the middle
            // of the change. The field's name is passed by value and looked up again when the call
            // arrives.
            QMetaObject::invokeMethod(
                this, [this, alan] { AlanTerkEdildi(alan); }, Qt::QueuedConnection);
            return;
        }
    });
    // The names beside the special codes and the related account.
    for (int i = 0; i < 5; ++i) {
        // Places 0 to 3 are OZEL_KOD1 to OZEL_KOD4 and place 4 is the related account.
        // EditorleriYaz, SecimAc and AlanTerkEdildi count on these places in fAdEtiketleri.
        const QString alan =
            i < 4 ? QStringLiteral("OZEL_KOD%1").arg(i + 1) : QStringLiteral("ILISKILI_CARI_KODU");
        TdxLayoutItem* oge = Alanlar().Oge(alan);
        auto* etiket = new TcxLabel(Layout());
        etiket->setObjectName(i < 4 ? QStringLiteral("aOzelKod%1Adi").arg(i + 1)
                                    : QStringLiteral("aIlisUnvan"));
        TdxLayoutGroup* grup = oge->Parent();
        TdxLayoutGroup* satir = grup->CreateGroup(QString(), ldHorizontal);
        satir->SetShowBorder(false);
        // The new row takes over the field's place in its group, and then the field moves into the
        // row. The index must be read before that second move, because afterwards it would be the
        // place within the row.
        satir->MoveTo(grup, oge->Index());
        oge->MoveTo(satir, 0);
        TdxLayoutItem* ad = satir->CreateItem(QString(), etiket);
        // The label's item has no caption of its own; the name it shows is the whole content,
        // right beside the code.
        ad->CaptionOptions.Visible = false;
        ad->Update();
        fAdEtiketleri[i] = etiket;
    }
    // The intermediary's number: its button asks the integrator whether it is an e-invoice user.
    if (auto* b = qobject_cast<TcxCustomTextEdit*>(Editor(QStringLiteral("ARACI_KURUM_VKN")))) {
        b->setToolTip(QStringLiteral("E-Fatura Mükellef Sorgulama"));
        // The number is asked for with what stands in the editor at the click; the answer goes
        // through the record, as AraciKurumuSorgula shows.
        b->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) { AraciKurumuSorgula(); };
    }
    // The look-up fields open their pick list from their button and with Ctrl+Space alike.
    for (const TKurulanAlan& a : Alanlar().Liste()) {
        const QString alan = QString::fromLatin1(a.Tanim->Alan);
        // Picks out the fields that have a list: those known to CariAramaAlanlari, the special
        // codes, the salesperson and the related account. A field let through here must also be
        // handled in SecimAc, or its button does nothing but take the focus.
        if (!CariAramaAlanlari::AramaAlani(alan) && !alan.startsWith(QLatin1String("OZEL_KOD")) &&
            alan != QLatin1String("PLASIYER") && alan != QLatin1String("ILISKILI_CARI_KODU"))
            continue;
        if (auto* b = qobject_cast<TcxCustomTextEdit*>(a.Editor))
            b->Properties()->OnButtonClick = [this, alan](TcxCustomEdit*, int) { SecimAc(alan); };
        // Marks the editor with its field name. Key presses reach the widgets inside the editor,
        // so the filter is installed on those children, and eventFilter climbs from the child to
        // the editor that carries this mark.
        a.Editor->setProperty("cariArama", alan);
        a.Editor->setToolTip(QStringLiteral("Listeden seçmek için Ctrl+Boşluk"));
        for (QWidget* w : a.Editor->findChildren<QWidget*>())
            w->installEventFilter(this);
    }
    resize(860, 700);
}

// Returns null while there is no tab group, and callers have to allow for it. The result should be
// asked for anew and not kept, since a rebuilt layout brings another widget.
QTabWidget* TCari_HesapKarti::Sayfalar() const {
    return fSayfaGrubu ? fSayfaGrubu->Tabs() : nullptr;
}

// Connects the tab handler once for each tab widget. It can be called as often as needed: the same
// widget is recognised and skipped, so one tab change does not calculate the risk twice, and a new
// widget after a rebuilt layout is connected again.
void TCari_HesapKarti::SekmeleriBagla() {
    QTabWidget* t = Sayfalar();
    if (!t || t == fBagliSekmeler) return;
    fBagliSekmeler = t;
    connect(t, &QTabWidget::currentChanged, this, [this, t](int i) {
        // The risk is worked out on each change to its tab, so it follows a limit just typed. The
        // pages before it have the indexes 0 to 4 and hide the print button; the pages after it
        // leave the button as it is.
        if (t->tabText(i) == QString::fromUtf16(kRisk))
            RiskAnaliziniHesapla();
        else if (i <= 4)
            fYazdir->hide();
    });
}

// Opens the pick list with Ctrl+Space. Other keys and events go on to the base form.
bool TCari_HesapKarti::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // The modifier is tested as a bit, so Ctrl together with Shift works too.
        if (k->key() == Qt::Key_Space && (k->modifiers() & Qt::ControlModifier))
            for (QObject* p = o; p; p = p->parent())
                if (const QVariant alan = p->property("cariArama"); alan.isValid()) {
                    // The key is reported as handled, so that no space gets into the field and the
                    // base form does not see it. If no parent carries the mark, the loop ends and
                    // the key takes its normal way.
                    SecimAc(alan.toString());
                    return true;
                }
    }
    return TBazKartFormu::eventFilter(o, e);
}

QPushButton* TCari_HesapKarti::Dugme(const QString& Ad) const {
    return findChild<QPushButton*>(Ad);
}

// Finds an editor by its database field, with the two hand-made ones answered first. For an
// unknown name the answer comes from the field table, and callers that take names from outside
// test it for null. The const_cast is there because Alanlar() is not const.
TcxCustomEdit* TCari_HesapKarti::Editor(const QString& Alan) const {
    if (Alan == QLatin1String("KODU")) return fKodu;
    if (Alan == QLatin1String("VERGI_NO_TCNO")) return fVergiNo;
    return const_cast<TCari_HesapKarti*>(this)->Alanlar().Editor(Alan);
}

// Puts the record on the screen. It overwrites what is in the editors, so a caller that has typed
// values to keep runs EditorleriOku beforehand, as the taxpayer queries do.
void TCari_HesapKarti::EditorleriYaz() {
    fYukleniyor = true;
    // While this is set, the focus handler made in the constructor ignores changes, so loading a
    // record can't start a field check or open a list.
    fYukleniyor2 = true;
    // Sets a value with the editor's change events locked, so that a loaded value is not taken for
    // one the user typed.
    const auto yaz = [](TcxCustomEdit* e, const Variant& v) {
        e->LockChangeEvents(true);
        e->SetEditValue(v);
        e->LockChangeEvents(false, false);
    };
    yaz(fKodu, Variant(fKart.Metin(QStringLiteral("KODU"))));
    // The names are taken from the record and not looked up here. Code that changes a special code
    // or the related account must therefore put the new name into fKart as well, or the old one
    // comes back with the next call.
    for (int i = 0; i < 4; ++i)
        fAdEtiketleri[i]->SetCaption(fKart.OzelKodAdi[i]);
    fAdEtiketleri[4]->SetCaption(fKart.IlisUnvan);
    yaz(fVergiNo, Variant(fKart.Metin(QStringLiteral("VERGI_NO_TCNO"))));
    Alanlar().KayittanYukle(fKart);
    fYukleniyor = false;
    fYukleniyor2 = false;
}

// Brings the record up to date with the screen. Saving, "save as", the print and the taxpayer
// queries call it first, so they work with what is typed now and not with what was loaded.
void TCari_HesapKarti::EditorleriOku() {
    for (TcxCustomEdit* e : {static_cast<TcxCustomEdit*>(fKodu), static_cast<TcxCustomEdit*>(fVergiNo)})
        if (e->EditModified()) e->PostEditValue();
    fKart.Yaz(QStringLiteral("KODU"), Variant(Donusumler::VarMetin(fKodu->EditValue())));
    fKart.Yaz(QStringLiteral("VERGI_NO_TCNO"), Variant(Donusumler::VarMetin(fVergiNo->EditValue())));
    Alanlar().KaydaYaz(fKart);
}

// Shows the record's three lists in their grids; it runs after the record has been loaded, since
// the rows come from there.
void TCari_HesapKarti::ListeleriDoldur() {
    fAdresListesi->Doldur();
    fYetkiliListesi->Doldur();
    fTeminatListesi->Doldur();
}

// Loads an account, or an empty card, and gets the screen ready. The order counts: the record is
// filled first, then the editors and lists are drawn from it, and Goster comes next because it
// asks the record whether it is new.
void TCari_HesapKarti::Yukle(int Kayit_ID) {
    // The request is handed to the record before the card is opened and then cleared, so that it
    // holds for this one opening and not for the next.
    fKart.Acilacak = Acilacak;
    Acilacak.clear();
    if (Kitaplik::Oturum().FirmaVeritabani)
        KartiAc(*Kitaplik::Oturum().FirmaVeritabani, Kayit_ID, fKart);
    else
        KartiTemizle(fKart);
    // The figures of the previous account are dropped, so they can't get into the print of this
    // one; opening the risk tab works them out again.
    fRisk = {};
    EditorleriYaz();
    ListeleriDoldur();
    Goster();
    Yuklendi(fKart.Yeni());
}

// Sets the screen for the loaded record. The card is one object used for all accounts, so whatever
// an earlier use may have changed is put back here: the new code row, the tab in front, the code's
// lock and the buttons.
void TCari_HesapKarti::Goster() {
    const TYetkiTurleri y = KullaniciEkranYetkileri(QStringLiteral("TCari_HizliListesiDetay"));
    const bool duzelt = y.contains(ytDuzelt);
    TamamDugmesi()->setVisible(duzelt);
    // Hiding the row also switches the code change off, because KaydiYaz reads the new code just
    // while the row is visible. KodDegistir shows it again.
    if (TdxLayoutItem* o = Layout()->FindItem(fYeniKod)) o->SetVisible(false);
    fYeniKod->SetEditValue(Variant(QString()));
    Variant iliskili;
    try {
        // Setting 21 decides whether the related account group is shown. A setting that can't be
        // read, or is null or empty, leaves it hidden and does not stop the card from opening.
        ProgramAyarlari::AyarDegeriOku(21, iliskili);
    } catch (...) {
    }
    if (TdxLayoutGroup* g = Alanlar().Grup(QStringLiteral("İlişkili Cari Hesap")))
        g->SetVisible(!iliskili.isNullOrEmpty() && iliskili.toBool());
    // The handler is connected before the first tab is chosen, so if the card was left on a later
    // tab, this change already goes through it.
    SekmeleriBagla();
    if (QTabWidget* t = Sayfalar()) t->setCurrentIndex(0);
    if (auto* e = qobject_cast<TcxCustomTextEdit*>(Editor(QStringLiteral("FAALIYET_SEKTORU"))))
        if (Kitaplik::Oturum().FirmaVeritabani) {
            if (QLineEdit* l = e->findChild<QLineEdit*>()) {
                // The list is read again at every show; the previous one goes with it.
                QCompleter* eski = l->completer();
                // The completer's parent is the editor and not the line edit. Qt deletes a
                // replaced completer itself just when the line edit is its parent, so the old one
                // is deleted by hand below, once the new one is in place.
                auto* c = new QCompleter(FaaliyetSektorleri(*Kitaplik::Oturum().FirmaVeritabani), e);
                c->setCaseSensitivity(Qt::CaseInsensitive);
                l->setCompleter(c);
                if (eski) eski->deleteLater();
            }
        }
    const bool yeni = fKart.Yeni();
    // The code can be typed for a new account alone. For a stored one the way is KodDegistir,
    // where the change is asked about before it is stored. The button inside the editor follows
    // the same rule.
    fKodu->setEnabled(yeni);
    for (TcxEditButton& b : fKodu->Properties()->Buttons)
        b.Visible = yeni;
    fKodu->update();
    // "Save as" and the code change need a stored account and the right to add or to correct; one
    // of the two is enough. The save button above depends on the right to correct alone.
    Dugme(QStringLiteral("btnFarkliKaydet"))->setVisible(!yeni && (y.contains(ytKayit) || duzelt));
    Dugme(QStringLiteral("btnKodDegistir"))->setVisible(!yeni && (y.contains(ytKayit) || duzelt));
    Dugme(QStringLiteral("btnEkler"))->setVisible(!yeni);
    Dugme(QStringLiteral("btnYazdir"))->hide();
    // A new card starts at the code; on a stored one the code is disabled and can't take the
    // focus, so it starts at the title.
    IlkOdakAyarla(yeni ? static_cast<QWidget*>(fKodu)
                       : static_cast<QWidget*>(Editor(QStringLiteral("UNVANI"))));
}

// Shows the card modally and tells whether it was saved. The flag is cleared first because the
// card is used again: without that, a cancelled card could report the save of an earlier one.
bool TCari_HesapKarti::Ac(int Kayit_ID) {
    fKaydedildi = false;
    Yukle(Kayit_ID);
    exec();
    return fKaydedildi;
}

// Stores the card in steps: read the editors, check the record, ask about a code change, write. A
// step that fails returns before the write. The values handed in by the base form are not used;
// the record fKart is what gets saved.
TKayitSonucu TCari_HesapKarti::KaydiYaz(const TKartDegerleri&, bool) {
    if (!Kitaplik::Oturum().FirmaVeritabani) return TKayitSonucu::Vazgecildi();
    EditorleriOku();
    // "Yeni Hesap Kodu" counts while the editor is shown.
    const TdxLayoutItem* yeniOge = Layout()->FindItem(fYeniKod);
    // With the row hidden the new code is set to empty, so a value left from an earlier attempt
    // can't move the account.
    fKart.YeniCariKodu =
        yeniOge && yeniOge->Visible() ? Donusumler::VarMetin(fYeniKod->EditValue()).trimmed() : QString();
    const TKayitEngeli engel = CariHesapKarti::KayitYapilabilir(*Kitaplik::Oturum().FirmaVeritabani, fKart);
    if (engel.Var()) {
        // The first tab is brought to the front before the refusal goes back with the field that
        // should get the focus.
        if (QTabWidget* t = Sayfalar()) t->setCurrentIndex(0);
        TKayitSonucu red = TKayitSonucu::Reddet(engel.Mesaj, engel.Alan, engel.Baslik);
        // The new code is not a field of the table, so Editor could not find it and it is matched
        // by its own name.
        red.Odak = engel.Alan == YeniKodAlani ? fYeniKod : Editor(engel.Alan);
        return red;
    }
    // A new code moves the account and everything that names it: asked first, then stored with
    // the card in one transaction.
    const QString yeniKod = BekleyenKodDegisimi(fKart);
    // Without a pending change the question is skipped. "No" is the preselected answer, and any
    // answer but "Yes" puts the user back into the new code with nothing written.
    if (!yeniKod.isEmpty() &&
        Kitaplik::EkranArayuzu().MesajPenceresi(Variant(KodDegisimiSorusu(fKart.AcilanCariKodu, yeniKod)),
                                                QStringLiteral("KOD DEĞİŞİKLİĞİ"), Kitaplik::mrSoru,
                                                {Kitaplik::dgEvet, Kitaplik::dgHayir}, Kitaplik::dgHayir,
                                                nullptr) != Kitaplik::dgEvet) {
        GuvenliOdaklan(fYeniKod);
        return TKayitSonucu::Vazgecildi();
    }
    // Just the card's own save error becomes a refusal with its message; other exceptions go on to
    // the caller. The focus goes to the code that was being stored: the new one in a code change,
    // otherwise the account's own.
    try {
        KartiKaydet(*Kitaplik::Oturum().FirmaVeritabani, fKart);
    } catch (const ECariKayitHatasi& h) {
        TKayitSonucu red = TKayitSonucu::Reddet(h.message());
        red.Odak = yeniKod.isEmpty() ? static_cast<QWidget*>(fKodu) : static_cast<QWidget*>(fYeniKod);
        return red;
    }
    // After a code change the code editor is still showing the old code, so it is set from the
    // record.
    if (!yeniKod.isEmpty()) fKodu->SetEditValue(Variant(fKart.AcilanCariKodu));
    return TKayitSonucu::Kaydedildi(fKart.ID);
}

// Turns the open account into the start of a new one: the record is prepared from what is on the
// screen, and the code is opened for typing and given the focus.
void TCari_HesapKarti::FarkliKaydet() {
    // A true result of the rights check means refused here, so the method leaves. The check is
    // made only once rights have been loaded, and under the list's name "TCariListesi", not the
    // card's name that Goster uses.
    if (YetkilerYuklendi() && YetkiKontrolEt(ytKayit, QStringLiteral("TCariListesi"), true)) return;
    EditorleriOku();
    if (Kitaplik::Oturum().FirmaVeritabani) FarkliKaydetHazirla(*Kitaplik::Oturum().FirmaVeritabani, fKart);
    fKodu->setEnabled(true);
    // Of all the editors just the code is written again; the others already show what
    // EditorleriOku has put into the record.
    fKodu->SetEditValue(Variant(fKart.Metin(QStringLiteral("KODU"))));
    GuvenliOdaklan(fKodu);
    Bildir(FarkliKayitMesaji, FarkliKayitBasligi);
}

// Brings up the row for the new code. Nothing is changed yet: KaydiYaz reads the row, asks and
// stores the change together with the card.
void TCari_HesapKarti::KodDegistir() {
    if (TdxLayoutItem* o = Layout()->FindItem(fYeniKod)) o->SetVisible(true);
    SekmeleriBagla(); // the layout built its tabs anew
    GuvenliOdaklan(fYeniKod);
}

// Writes the last calculated figures into their editors. The names come from RaporAlanlari, and
// one without an editor on the tab is skipped.
void TCari_HesapKarti::RiskYaz() {
    for (const auto& [alan, deger] : CariRiskAnalizi::RaporAlanlari(fRisk))
        if (TcxCustomEdit* e = fRiskEditorleri.value(alan)) e->SetEditValue(Variant(deger));
}

// Works out the account's risk for today from the database and shows it. The code and the limit
// are taken from the editors, so a limit that has not been saved yet already counts.
void TCari_HesapKarti::RiskAnaliziniHesapla() {
    if (!Kitaplik::Oturum().FirmaVeritabani) return;
    TcxCustomEdit* limit = Editor(QStringLiteral("RISK_LIMITI"));
    // A limit still being typed is posted first; otherwise the calculation would use the previous
    // one.
    if (limit->EditModified()) limit->PostEditValue();
    const Variant l = limit->EditValue();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    fRisk = CariRiskAnalizi::RiskAnaliziniHesapla(
        *Kitaplik::Oturum().FirmaVeritabani, fKodu->EditText().trimmed(),
        l.isNullOrEmpty() ? Currency() : l.toCurrency(), TDateTime::fromQDate(QDate::currentDate()));
    QApplication::restoreOverrideCursor();
    RiskYaz();
}

// Opens the print through the shared report frame. The frame is given a function to fill the
// report, so the data is gathered when the frame calls it and not here.
void TCari_HesapKarti::RiskAnaliziniYazdir() {
    const Kitaplik::TOturum& o = Kitaplik::Oturum();
    FrxPreview::RaporYazdir(
        [this] {
            // Without a preview there is no active report to fill, and the function does nothing.
            if (FrxPreview::BaskiOnIzleme) RiskRaporunuHazirla(*FrxPreview::BaskiOnIzleme->AktifRapor());
        },
        FrxPreview::rptProgram, CariRiskAnalizi::RaporDosyasi, CariRiskAnalizi::RaporBasligi, nullptr,
        nullptr, fryYazdir, o.FirmaYili.FirmaKodu, o.Kullanici.Kod);
}

// Fills the report's single row and binds it. The figures are those in fRisk from the last
// calculation, while the title, the limit and its options are read from the editors now.
void TCari_HesapKarti::RiskRaporunuHazirla(FrxCxReport::TfrxcxReport& Rapor) {
    // The print's one row "Risk Analizi": the report's own fields and every figure as shown.
    EditorleriOku();
    // With no working year set, that is 0 or less, the current calendar year is printed.
    const int yil = Kitaplik::Oturum().FirmaYili.CalismaYili;
    const auto satir = CariRiskAnalizi::RaporSatiri(
        fRisk, yil > 0 ? yil : QDate::currentDate().year(), fKart.Metin(QStringLiteral("UNVANI")),
        fKart.Deger(QStringLiteral("RISK_LIMITI")).isNullOrEmpty()
            ? Currency()
            : fKart.Deger(QStringLiteral("RISK_LIMITI")).toCurrency(),
        fKart.Deger(QStringLiteral("LIMIT_UYARISI")).isNullOrEmpty()
            ? 0
            : fKart.Deger(QStringLiteral("LIMIT_UYARISI")).toInt(),
        !fKart.Deger(QStringLiteral("SADECE_PESIN_CALISIR")).isNullOrEmpty() &&
            fKart.Deger(QStringLiteral("SADECE_PESIN_CALISIR")).toBool());
    // The data set is made at the first print and used again for later ones; the card is its
    // parent and deletes it.
    if (!fRiskVerisi) {
        fRiskVerisi = new report::UserDataSet(this);
        fRiskVerisi->Name = QStringLiteral("memRiskAnaliz");
        fRiskVerisi->UserName = CariRiskAnalizi::RaporVeriSetiAdi;
        // Record 0 is the only row, so the end is reached as soon as RecNo is 1.
        fRiskVerisi->OnCheckEOF = [this] { return fRiskVerisi->RecNo >= 1; };
    }
    // The set is reused, so the names from the last print are removed first; without this they
    // would be listed twice.
    fRiskVerisi->Fields.clear();
    QMap<QString, QVariant> degerler;
    for (const auto& [alan, deger] : satir) {
        fRiskVerisi->Fields << alan;
        // The report takes QVariant, so the kind is chosen value by value: a fraction as double, a
        // whole number as int, the rest as text.
        degerler.insert(alan, deger.isFloat()     ? QVariant(deger.toDouble())
                              : deger.isOrdinal() ? QVariant(deger.toInt())
                                                  : QVariant(deger.toString()));
    }
    // The callback carries its own copy of the values, because it is called after this method has
    // returned. A name that is not in the row gives an empty value.
    fRiskVerisi->OnGetValue = [degerler](const QString& Alan, int) { return degerler.value(Alan); };
    CariRiskRaporu::VarsayilanTasarim(Rapor);
    Rapor.DataSetBagla(fRiskVerisi, QString());
}

// Fills the card from a taxpayer query for No. It returns false, with the editors unchanged, when
// the query fails or its answer can't be put into the record.
bool TCari_HesapKarti::MukellefBilgileriniDoldur(const QString& No) {
    ENoterServisleri::TTCKimlikBilgisi bilgi;
    bool tamam = false;
    // A query function set on the card takes the place of the e-Noter service; the service is
    // created just when there is none.
    if (MukellefSorgusu) {
        tamam = MukellefSorgusu(No, bilgi);
    } else {
        ENoterServisleri::TENoter servis({}, [](const QString& m, const QString& b) { Bildir(m, b); });
        tamam = CariMukellefSorgusu::MukellefBilgisiSorgula(
            servis, CariMukellefSorgusu::ENoterAyarlariniOku(), No, bilgi);
    }
    if (!tamam) return false;
    // The typed values go into the record before the answer is laid over them. Otherwise
    // EditorleriYaz below would bring back the values loaded earlier, and unsaved entries would be
    // lost.
    EditorleriOku();
    if (!CariMukellefSorgusu::MukellefBilgileriniDoldur(bilgi, No, fKart)) return false;
    // Read before EditorleriYaz overwrites the code editor, and put back after it.
    const QString kod = Donusumler::VarMetin(fKodu->EditValue());
    EditorleriYaz();
    fKodu->SetEditValue(Variant(kod)); // the code keeps what was typed
    return true;
}

// Asks whether the intermediary's number belongs to an e-invoice user and fills the record from
// the answer. The general conditions for e-invoices are tested first, so without them no query is
// sent.
bool TCari_HesapKarti::AraciKurumuSorgula() {
    TcxCustomEdit* vkn = Editor(QStringLiteral("ARACI_KURUM_VKN"));
    if (!vkn) return false;
    if (!OrtakIslemler::EFaturaOnKosullari()) return false;
    // Wraps the query so that CariMukellefSorgusu need not know its source: the function set on
    // the card if there is one, otherwise the integrator.
    const CariMukellefSorgusu::TMukellefSorgusu sorgula = [this](const QString& No) {
        if (AraciKurumSorgusu) return AraciKurumSorgusu(No);
        EntegratorBaglantisi::TBasitSonuc s;
        // A call that fails is reported as an unsuccessful answer, whatever s was filled with
        // until then.
        if (!OrtakIslemler::EBelgeSorgusu().EFaturaMukellefiSorgula(No, s)) s.Basarili = false;
        return s;
    };
    EditorleriOku();
    // An empty warning means success. With a warning the editors are not written again, so the
    // screen stays as the user left it.
    const QString uyari = CariMukellefSorgusu::AraciKurumSorgula(vkn->EditText(), sorgula, fKart);
    if (!uyari.isEmpty()) {
        Bildir(uyari, QStringLiteral("DİKKAT !"));
        return false;
    }
    EditorleriYaz();
    return true;
}

// Opens the list that belongs to a field and puts the choice into its editor. The button,
// Ctrl+Space and a failed check in AlanTerkEdildi all come here. A cancelled list changes nothing,
// and the focus goes back to the field either way.
void TCari_HesapKarti::SecimAc(const QString& Alan) {
    TcxCustomEdit* e = Editor(Alan);
    if (!e) return;
    const CariAramaAlanlari::TAramaAlani* t = CariAramaAlanlari::AramaAlani(Alan);
    const QString metin = Donusumler::VarMetin(e->EditValue()).trimmed();
    QString secilen;
    bool secildi = false;
    const bool ozel = Alan.startsWith(QLatin1String("OZEL_KOD"));
    if (ozel) {
        // The group type comes from the last digit of the name: OZEL_KOD1 gives 23 + 1 = 24 and
        // OZEL_KOD4 gives 27. AlanTerkEdildi uses the same sum, and the two must agree.
        KodGirisi::TSecimIstegi istek{KodGirisi::slGrup, metin, 23 + Alan.right(1).toInt(), {}};
        secildi = KodGirisi::SecimListesiAc(istek, secilen);
    } else if (Alan == QLatin1String("ILISKILI_CARI_KODU")) {
        if (auto* k = qobject_cast<TcxCustomTextEdit*>(e)) {
            Kitaplik::TCariKaydi kayit;
            KodGirisi::CariKoduListedenSec(k, fAdEtiketleri[4], kayit);
            // The title goes from the label into the record too, because EditorleriYaz sets the
            // label from there. This branch returns by itself, since the list call is handed the
            // editor and needs no value from here.
            fKart.IlisUnvan = fAdEtiketleri[4]->Caption();
        }
        GuvenliOdaklan(e);
        return;
    } else if (t) {
        // The search text is made for the field and may differ from the raw entry, so it is this
        // one that goes to the lists below.
        const QString arama = CariAramaAlanlari::AramaMetni(Alan, metin);
        // One case for each kind of list. The dialogs return true for a choice and leave it in a
        // member, which is read just in that case; the group and bank lists write into secilen
        // themselves.
        switch (t->Secici) {
        case CariAramaAlanlari::scIlIlce:
            if ((secildi = Genel_ililce_SanalOrnegi()->Execute(arama)))
                secilen = Genel_ililce_SanalOrnegi()->ililceaktar;
            break;
        case CariAramaAlanlari::scVergiDairesi:
            if ((secildi = Genel_VergiDairesi_SanalOrnegi()->Execute(arama)))
                secilen = Genel_VergiDairesi_SanalOrnegi()->VergiDairesiAdi;
            break;
        case CariAramaAlanlari::scGrup:
            secildi = KodGirisi::SecimListesiAc({KodGirisi::slGrup, arama, t->GrupTuru, {}}, secilen);
            break;
        case CariAramaAlanlari::scPlasiyer:
            if ((secildi = Plasiyer_Listesi_SanalOrnegi()->Execute(arama)))
                secilen = Plasiyer_Listesi_SanalOrnegi()->PlasiyerKodu;
            break;
        case CariAramaAlanlari::scBanka:
            secildi = KodGirisi::SecimListesiAc({KodGirisi::slBankaAdi, arama, 0, {}}, secilen);
            break;
        }
    }
    if (secildi) e->SetEditValue(Variant(secilen));
    GuvenliOdaklan(e);
}

// Checks a field after the focus has left it and opens its list when the entry is not valid. Since
// SecimAc puts the focus back, a cancelled list leaves the user in the field, and leaving it again
// repeats the check.
void TCari_HesapKarti::AlanTerkEdildi(const QString& Alan) {
    // The call arrives through the event queue, so the card may have been closed in the meantime;
    // the visibility is therefore tested once more.
    if (!Kitaplik::Oturum().FirmaVeritabani || !isVisible()) return;
    TcxCustomEdit* e = Editor(Alan);
    if (!e) return;
    if (e->EditModified()) e->PostEditValue();
    const QString metin = Donusumler::VarMetin(e->EditValue());
    if (Alan.startsWith(QLatin1String("OZEL_KOD"))) {
        const auto s = CariAramaAlanlari::OzelKodKontrol(*Kitaplik::Oturum().FirmaVeritabani,
                                                         23 + Alan.right(1).toInt(), metin);
        if (s.Bulundu) {
            // The editor takes the code as the look-up returns it. With an empty code the editor
            // is left alone and just the name is set.
            if (!s.Kodu.isEmpty()) e->SetEditValue(Variant(s.Kodu));
            // The label's place is the digit less one: OZEL_KOD3 has group type 26 and label 2.
            // Record and label are set together, so the name survives the next EditorleriYaz.
            fKart.OzelKodAdi[Alan.right(1).toInt() - 1] = s.Adi;
            fAdEtiketleri[Alan.right(1).toInt() - 1]->SetCaption(s.Adi);
        } else {
            SecimAc(Alan);
        }
        return;
    }
    if (Alan == QLatin1String("ILISKILI_CARI_KODU")) {
        if (auto* t = qobject_cast<TcxCustomTextEdit*>(e)) {
            Kitaplik::TCariKaydi k;
            KodGirisi::CariKoduKontrolEt(t, fAdEtiketleri[4], k);
            // The label holds the result of the check, and the record takes it over in the same
            // way as after a choice from the list.
            fKart.IlisUnvan = fAdEtiketleri[4]->Caption();
        }
        return;
    }
    // The salesperson has a validity test of its own and is handled before the general one.
    if (Alan == QLatin1String("PLASIYER")) {
        if (!CariAramaAlanlari::PlasiyerGecerli(*Kitaplik::Oturum().FirmaVeritabani, metin)) SecimAc(Alan);
        return;
    }
    // The focus handler reports all the table's fields, so plain ones such as UNVANI get this far
    // and end here without a check.
    if (!CariAramaAlanlari::AramaAlani(Alan)) return;
    if (!CariAramaAlanlari::AlanGecerli(*Kitaplik::Oturum().FirmaVeritabani, Alan, metin)) SecimAc(Alan);
}

// ---- the lists ------------------------------------------------------------------------------------

void TCari_HesapKarti::AdresEkle() {
    // The list does the work with the callbacks it was given in the constructor; this method and
    // the eight after it just pass the command on.
    fAdresListesi->Ekle();
}
void TCari_HesapKarti::AdresDuzenle() {
    fAdresListesi->Duzenle();
}
void TCari_HesapKarti::AdresSil() {
    fAdresListesi->Sil();
}
void TCari_HesapKarti::YetkiliEkle() {
    fYetkiliListesi->Ekle();
}
void TCari_HesapKarti::YetkiliDuzenle() {
    fYetkiliListesi->Duzenle();
}
void TCari_HesapKarti::YetkiliSil() {
    fYetkiliListesi->Sil();
}
void TCari_HesapKarti::TeminatEkle() {
    fTeminatListesi->Ekle();
}
void TCari_HesapKarti::TeminatDuzenle() {
    fTeminatListesi->Duzenle();
}
void TCari_HesapKarti::TeminatSil() {
    fTeminatListesi->Sil();
}

// The card is made at the first call and kept for the run; it has no parent and is not deleted.
// Callers share its state, so an account is opened through Ac or Yukle, which load the record
// anew.
TCari_HesapKarti* Cari_HesapKartiOrnegi() {
    static TCari_HesapKarti* kart = new TCari_HesapKarti;
    return kart;
}
