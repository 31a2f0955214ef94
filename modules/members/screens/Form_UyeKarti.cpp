/*
 * Runs the member card: plain fields built from one table, with an account tab, an opening balance
 * and four lists of detail rows added in the constructor. KayitAcildi sets defaults or corrects
 * loaded values, then fills the title, lists, balance and movements from the member number shown.
 * Saving runs KaydiYaz, which keeps a copy of the opening balance, and then KayitYapildi, which
 * books that copy. fYukleniyor is raised around changes made by the code, so that the change and
 * focus handlers can tell them from typing. One card is shared by all callers.
 */
#include "modules/members/screens/Form_UyeKarti.h"

#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/ProgramAyarlari.h"
#include "core/schema/SayacServisi.h"
#include "modules/accounts/CariMukellefSorgusu.h"
#include "modules/accounts/screens/Form_Dosya_YonetimiHizliListe.h"
#include "modules/documents/BelgeZinciri.h"
#include "modules/documents/screens/BelgeAcici.h"
#include "modules/members/UyeIsyerleri.h"
#include "modules/members/screens/Form_UyeIsyeri.h"
#include "modules/members/screens/Form_UyeListesiHizli.h"
#include "modules/members/screens/Frame_UyeAidatBelgesi.h"
#include "modules/members/screens/UyeBaskilari.h"
#include "modules/members/screens/UyeDetayDiyaloglari.h"
#include "platform/report/ReportObjects.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/KavDataListeleri.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/ListeSutunlari.h"
#include "ui/framework/MurvaExpress.h"
#include "ui/framework/SiraNumarasi.h"
#include "ui/framework/VxDateEdit.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

using namespace MurvaExpress;
using namespace UyeAltKayitlari;

namespace {

constexpr const char16_t* kTarih = u"dd/MM/yyyy";
// Two patterns parted by a semicolon: the first for amounts from zero up, the second for negative
// ones, which get a leading minus.
constexpr const char16_t* kTutar = u",0.00;-,0.00";
// These four captions name the pages of the plain fields, and the ampersand marks the shortcut
// letter. A row of kAlanlar belongs to the page in its .Sayfa, so the same group caption can
// appear on two pages, as KİMLİK BİLGİLERİ does on the first and the second.
constexpr const char16_t* kGenel = u"&Genel";
constexpr const char16_t* kDetay = u"&Detaylar";
constexpr const char16_t* kSite = u"&Site Yönetim";
constexpr const char16_t* kOzel = u"Özel Alanlar";
constexpr const char16_t* kKimlik = u"KİMLİK BİLGİLERİ";
constexpr const char16_t* kUyelik = u"ÜYELİK BİLGİLERİ";
constexpr const char16_t* kAidat = u"AİDAT ÖDEME BİLGİLERİ";
constexpr const char16_t* kIletisim = u"İLETİŞİM BİLGİLERİ";
constexpr const char16_t* kEgitim = u"EĞİTİM / KARİYER BİLGİLERİ";
constexpr const char16_t* kAdres = u"EV ADRESİ";
constexpr const char16_t* kEkIletisim = u"EK İLETİŞİM BİLGİLERİ";
constexpr const char16_t* kDiger = u"DİĞER BİLGİLER";
constexpr const char16_t* kAyrilma = u"ÜYELİKTEN AYRILMA BİLGİLERİ";
constexpr const char16_t* kDaire = u"DAİRENİN";
constexpr const char16_t* kMalSahibi = u"MAL SAHİBİNİN";
constexpr const char16_t* kOzelAlanlar = u"ÖZEL ALANLAR (Ayarlardan Özelleştirebilirsiniz)";

// clang-format off
constexpr TAlanTanimi kAlanlar[] = {
    {.Alan = "NC_TCKIMLIK", .Grup = kKimlik, .Baslik = u"T.C. Kimlik No :", .Uzunluk = 11, .EditorAdi = "aTCKimlikNo", .Sayfa = kGenel},
    {.Alan = "NC_ADI", .Grup = kKimlik, .Baslik = u"Adı (Unvanı) :", .Uzunluk = 20, .EditorAdi = "aAdi", .Sayfa = kGenel},
    {.Alan = "NC_SOYADI", .Grup = kKimlik, .Baslik = u"Soyadı :", .Uzunluk = 20, .EditorAdi = "aSoyadi", .Sayfa = kGenel},
    {.Alan = "NC_CINSIYET", .Tur = aeSecim, .Grup = kKimlik, .Baslik = u"Cinsiyeti :", .Secenekler = u"0=Erkek;1=Kadın", .Sayfa = kGenel},
    {.Alan = "NC_BABA_ADI", .Grup = kKimlik, .Baslik = u"Baba Adı :", .Uzunluk = 20, .Sayfa = kGenel},
    {.Alan = "NC_ANA_ADI", .Grup = kKimlik, .Baslik = u"Ana Adı :", .Uzunluk = 20, .Sayfa = kGenel},
    {.Alan = "NC_DOGUM_YERI", .Grup = kKimlik, .Baslik = u"Doğum Yeri", .Uzunluk = 20, .Sayfa = kGenel},
    {.Alan = "NC_DOGUM_TARIHI", .Tur = aeTarih, .Grup = kKimlik, .Baslik = u"Doğum Tarihi :", .Bicim = kTarih, .Sayfa = kGenel},
    {.Alan = "NC_KAN_GRUBU", .Tur = aeSecim, .Grup = kKimlik, .Baslik = u"Kan Grubu :", .Secenekler = u"Bilinmiyor=Bilinmiyor;A Rh (+)=A Rh (+);A Rh (-)=A Rh (-);B Rh (+)=B Rh (+);B Rh (-)=B Rh (-);AB Rh (+)=AB Rh (+);AB Rh (-)=AB Rh (-);0 Rh (+)=0 Rh (+);0 Rh (-)=0 Rh (-)", .Sayfa = kGenel},
    {.Alan = "NC_KAY_YER_IL", .Grup = kKimlik, .Baslik = u"İl :", .Uzunluk = 25, .Sayfa = kGenel},
    {.Alan = "NC_KAY_YER_ILCE", .Grup = kKimlik, .Baslik = u"İlçe :", .Uzunluk = 25, .Sayfa = kGenel},
    {.Alan = "NC_KAY_YER_MAH_KOY", .Grup = kKimlik, .Baslik = u"Mahalle / Köy :", .Uzunluk = 25, .Sayfa = kGenel},
    {.Alan = "UY_UYE_NO", .Tur = aeTamSayi, .Grup = kUyelik, .Baslik = u"Üye No :", .Bayraklar = abZorunlu, .EditorAdi = "aUyeNo", .Sayfa = kGenel},
    {.Alan = "UY_UNVANI", .Grup = kUyelik, .Baslik = u"Hitap", .Uzunluk = 10, .Sayfa = kGenel},
    {.Alan = "UY_BASVURU_TARIH", .Tur = aeTarih, .Grup = kUyelik, .Baslik = u"Başvuru Tarihi :", .Bicim = kTarih, .Sayfa = kGenel},
    {.Alan = "UY_KARAR_TARIH", .Tur = aeTarih, .Grup = kUyelik, .Baslik = u"Karar Tarihi / No :", .Bicim = kTarih, .EditorAdi = "aKabulKararTarihi", .Sayfa = kGenel},
    {.Alan = "UY_KARAR_NO", .Grup = kUyelik, .Baslik = u"", .Bayraklar = abYanina, .Uzunluk = 10, .EditorAdi = "aKabulKararNo", .Sayfa = kGenel},
    {.Alan = "UY_UYELIK_GRUBU", .Tur = aeSecim, .Grup = kUyelik, .Baslik = u"Ana Üyelik Grubu :", .Secenekler = u"Asil Üye=Asil Üye;Onursal Üye=Onursal Üye;İstifa Eden Üye=İstifa Eden Üye;Vefat Eden Üye=Vefat Eden Üye;YK.K Ayrılan=YK.K Ayrılan;Potansiyel Üye=Potansiyel Üye;Üye Değil=Üye Değil;Temsilci Üye=Temsilci Üye;Üyeliği Askıya Alındı=Üyeliği Askıya Alındı", .Sayfa = kGenel},
    {.Alan = "UY_ALT_GRUP", .Grup = kUyelik, .Baslik = u"Alt Üyelik Grubu :", .Sayfa = kGenel},
    {.Alan = "BAGLANTILI_UYENO", .Grup = kUyelik, .Baslik = u"Bağlantılı Üye  :", .Sayfa = kGenel},
    {.Alan = "SULALESI", .Grup = kUyelik, .Baslik = u"Sülalesi :", .Sayfa = kGenel},
    {.Alan = "SULALESI_KUSAK", .Grup = kUyelik, .Baslik = u"Sülale Kuşağı :", .Uzunluk = 20, .Sayfa = kGenel},
    {.Alan = "INT_KULL_ADI", .Grup = kUyelik, .Baslik = u"İnt.Kullanıcı Adı :", .Uzunluk = 20, .Sayfa = kGenel},
    {.Alan = "NOT1", .Tur = aeMemo, .Grup = kUyelik, .Baslik = u"Notlar", .EditorAdi = "aNot1_GY", .Sayfa = kGenel},
    {.Alan = "ODEME_TIPI", .Tur = aeSecim, .Grup = kAidat, .Baslik = u"Ödeme Peryodu :", .Secenekler = u"0=Aylık;1=Yıllık", .Sayfa = kGenel},
    {.Alan = "ODEME_TUTARI", .Tur = aeTutar, .Grup = kAidat, .Baslik = u"Tutarı :", .Bicim = kTutar, .Sayfa = kGenel},
    {.Alan = "AD_TELCEP1", .Grup = kIletisim, .Baslik = u"Cep Telefonu :", .Uzunluk = 10, .Sayfa = kGenel},
    {.Alan = "AD_TELEV1", .Grup = kIletisim, .Baslik = u"Ev Telefonu :", .Uzunluk = 10, .Sayfa = kGenel},
    {.Alan = "AD_TELFAKS1", .Grup = kIletisim, .Baslik = u"Faks :", .Uzunluk = 10, .Sayfa = kGenel},
    {.Alan = "AD_EMAIL", .Grup = kIletisim, .Baslik = u"E Mail :", .Uzunluk = 50, .Sayfa = kGenel},
    {.Alan = "MESLEGI", .Grup = kEgitim, .Baslik = u"Mesleği", .Uzunluk = 30, .Sayfa = kGenel},
    {.Alan = "MESLEK_DETAYLARI", .Grup = kEgitim, .Baslik = u"Meslek Detayları", .Uzunluk = 50, .Sayfa = kGenel},
    {.Alan = "TAHSILI", .Tur = aeSecim, .Grup = kEgitim, .Baslik = u"Tahsil Durumu", .Secenekler = u"0=Okur Yazar Olmayan;1=Okur Yazar;2=İlkokul;3=İlköğretim;4=Orta Okul;5=Lise;6=Meslek Lisesi;7=Ön Lisnas;8=Lisans;9=Doktora;10=Yüksek Lisans", .Sayfa = kGenel},
    {.Alan = "MEZUN_OLDUGU_OKUL", .Grup = kEgitim, .Baslik = u"Mezun Olduğu Okul", .Sayfa = kGenel},
    {.Alan = "MEZUN_OLDUGU_OKUL_BOLUM", .Grup = kEgitim, .Baslik = u"Mezun Olduğu Bölüm", .Sayfa = kGenel},
    {.Alan = "DEVAM_ETTIGI_OKUL", .Grup = kEgitim, .Baslik = u"Devam Ettiği Okul", .Sayfa = kGenel},
    {.Alan = "DEVAM_ETTIGI_OKUL_BOLUM", .Grup = kEgitim, .Baslik = u"Devam Ettiği Okul Bölüm", .Sayfa = kGenel},
    {.Alan = "AD_YERLESIM", .Grup = kAdres, .Baslik = u"Yerleşim :", .Uzunluk = 20, .Sayfa = kGenel},
    {.Alan = "AD_MAHALLE", .Grup = kAdres, .Baslik = u"Mahalle :", .Sayfa = kGenel},
    {.Alan = "AD_BULVAR", .Grup = kAdres, .Baslik = u"Bulvar :", .Sayfa = kGenel},
    {.Alan = "AD_CADDE", .Grup = kAdres, .Baslik = u"Cadde :", .Sayfa = kGenel},
    {.Alan = "AD_SOKAK", .Grup = kAdres, .Baslik = u"Sokak :", .Sayfa = kGenel},
    {.Alan = "AD_APT", .Grup = kAdres, .Baslik = u"Apartman :", .Sayfa = kGenel},
    {.Alan = "AD_KAPINO", .Grup = kAdres, .Baslik = u"Kapı No :", .Uzunluk = 6, .Sayfa = kGenel},
    {.Alan = "AD_DAIRENO", .Grup = kAdres, .Baslik = u"Daire No :", .Bayraklar = abYanina, .Uzunluk = 6, .Sayfa = kGenel},
    {.Alan = "AD_POSTAKOD", .Grup = kAdres, .Baslik = u"Posta Kodu :", .Uzunluk = 10, .Sayfa = kGenel},
    {.Alan = "AD_IL", .Grup = kAdres, .Baslik = u"İl :", .Uzunluk = 25, .EditorAdi = "aIl", .Sayfa = kGenel},
    {.Alan = "AD_ILCE", .Grup = kAdres, .Baslik = u"İlçe :", .Uzunluk = 25, .Sayfa = kGenel},
    {.Alan = "AD_ULKE", .Grup = kAdres, .Baslik = u"Ülke :", .Uzunluk = 25, .Sayfa = kGenel},
    {.Alan = "ETIKETLER", .Grup = kAdres, .Baslik = u"Etiketler", .Uzunluk = 200, .Sayfa = kGenel},
    {.Alan = "AD_ISYERI", .Grup = u"İŞYERİ BİLGİLERİ", .Baslik = u"İşyeri :", .Sayfa = kGenel},
    {.Alan = "UYESI_OLDUGU_STK1", .Grup = u"ÜYESİ OLDUĞU DİĞER KURULUŞLAR", .Baslik = u"", .Sayfa = kGenel},
    {.Alan = "UYESI_OLDUGU_STK2", .Grup = u"ÜYESİ OLDUĞU DİĞER KURULUŞLAR", .Baslik = u"", .Sayfa = kGenel},
    {.Alan = "UYESI_OLDUGU_STK3", .Grup = u"ÜYESİ OLDUĞU DİĞER KURULUŞLAR", .Baslik = u"", .Sayfa = kGenel},
    {.Alan = "RESIM", .Tur = aeResim, .Grup = u"RESİM", .Baslik = u"", .EditorAdi = "aResim", .Sayfa = kGenel},
    {.Alan = "NC_UYRUGU", .Grup = kKimlik, .Baslik = u"Uyruğu :", .Uzunluk = 15, .Sayfa = kDetay},
    {.Alan = "NC_SERI", .Grup = kKimlik, .Baslik = u"Seri / Sıra No :", .Uzunluk = 3, .Sayfa = kDetay},
    {.Alan = "NC_SIRA", .Grup = kKimlik, .Baslik = u"", .Bayraklar = abYanina, .Uzunluk = 10, .Sayfa = kDetay},
    {.Alan = "NC_MEDENI_HALI", .Tur = aeSecim, .Grup = kKimlik, .Baslik = u"Medeni Hali :", .Secenekler = u"0=Evli;1=Bekar;2=Boşanmış", .Sayfa = kDetay},
    {.Alan = "NC_EVLENME_TARIH", .Tur = aeTarih, .Grup = kKimlik, .Baslik = u"Evlenme Tarihi :", .Bicim = kTarih, .Sayfa = kDetay},
    {.Alan = "NC_DINI", .Grup = kKimlik, .Baslik = u"Dini :", .Uzunluk = 15, .Sayfa = kDetay},
    {.Alan = "NC_CILT", .Grup = kKimlik, .Baslik = u"Cilt :", .Uzunluk = 7, .Sayfa = kDetay},
    {.Alan = "NC_AILE_SIRA_NO", .Grup = kKimlik, .Baslik = u"Aile Sıra No :", .Uzunluk = 7, .Sayfa = kDetay},
    {.Alan = "NC_SIRA_NO", .Grup = kKimlik, .Baslik = u"Sıra No :", .Uzunluk = 7, .Sayfa = kDetay},
    {.Alan = "NC_VER_YER", .Grup = kKimlik, .Baslik = u"Verildiği Yer :", .Uzunluk = 25, .Sayfa = kDetay},
    {.Alan = "NC_VERILIS_NEDENI", .Tur = aeSecim, .Grup = kKimlik, .Baslik = u"Veriliş Nedeni :", .Secenekler = u"0=Yenileme;1=Kayıp;2=Doğum;3=Değiştirme", .Sayfa = kDetay},
    {.Alan = "NC_KAYIT_NO", .Grup = kKimlik, .Baslik = u"Kayıt No :", .Uzunluk = 10, .Sayfa = kDetay},
    {.Alan = "NC_VERILIS_TARIH", .Tur = aeTarih, .Grup = kKimlik, .Baslik = u"Veriliş Tarihi :", .Bicim = kTarih, .Sayfa = kDetay},
    {.Alan = "NC_ONCEKI_SOYADI", .Grup = kKimlik, .Baslik = u"Önceki Soyadı :", .Uzunluk = 20, .Sayfa = kDetay},
    {.Alan = "AD_IRTIBAT", .Tur = aeSecim, .Grup = kEkIletisim, .Baslik = u"İrtibat :", .Secenekler = u"0=Ev;1=İş", .Sayfa = kDetay},
    {.Alan = "UY_ILETISIM_GRUBU", .Grup = kEkIletisim, .Baslik = u"İletişim Grubu :", .Sayfa = kDetay},
    {.Alan = "AD_TELEV2", .Grup = kEkIletisim, .Baslik = u"Ev Telefonu 2 :", .Uzunluk = 10, .Sayfa = kDetay},
    {.Alan = "AD_TELCEP2", .Grup = kEkIletisim, .Baslik = u"Cep Telefonu 2 :", .Uzunluk = 10, .Sayfa = kDetay},
    {.Alan = "AD_TELFAKS2", .Grup = kEkIletisim, .Baslik = u"Faks 2 :", .Uzunluk = 10, .Sayfa = kDetay},
    {.Alan = "AD_WEB", .Grup = kEkIletisim, .Baslik = u"Web Sayfası :", .Sayfa = kDetay},
    {.Alan = "EK_REFUYE", .Grup = kDiger, .Baslik = u"Referans Veren Üye :", .Sayfa = kDetay},
    {.Alan = "EK_ASKERLIK", .Tur = aeSecim, .Grup = kDiger, .Baslik = u"Askerlik Durumu :", .Secenekler = u"0=Muaf;1=Tamamladı;2=Tecilli", .Sayfa = kDetay},
    {.Alan = "EK_EHLIYET", .Tur = aeSecim, .Grup = kDiger, .Baslik = u"Ehliyeti :", .Secenekler = u"A Sınıfı=A Sınıfı;B Sınıfı=B Sınıfı;C Sınıfı=C Sınıfı;D Sınıfı=D Sınıfı;E Sınıfı=E Sınıfı", .Sayfa = kDetay},
    {.Alan = "EK_SOSYAL_GUVENLIK", .Tur = aeSecim, .Grup = kDiger, .Baslik = u"Sosyal Güvenlik :", .Secenekler = u"SSK 4/a=SSK 4/a;Bağkur 4/b=Bağkur 4/b;Emekli Sandığı 4/c=Emekli Sandığı 4/c;Özel Sigorta=Özel Sigorta;Diğer=Diğer", .Sayfa = kDetay},
    {.Alan = "EK_SOSYAL_GUV_NO", .Grup = kDiger, .Baslik = u"Sosyal Güvenlik No :", .Sayfa = kDetay},
    {.Alan = "EK_SOSYAL_GUV_BAS_TARIH", .Tur = aeTarih, .Grup = kDiger, .Baslik = u"SGK Başlangıcı :", .Bicim = kTarih, .Sayfa = kDetay},
    {.Alan = "UYE_TEMSILCISI", .Grup = kDiger, .Baslik = u"Üye Temsilcisi :", .Sayfa = kDetay},
    {.Alan = "NOT2", .Tur = aeMemo, .Grup = u"EK NOTLAR", .Baslik = u"", .Sayfa = kDetay},
    {.Alan = "NOT3", .Tur = aeMemo, .Grup = u"EK NOTLAR", .Baslik = u"", .Sayfa = kDetay},
    {.Alan = "MUHASEBE_KODU", .Grup = u"MUHASEBE BAĞLANTI KODU", .Baslik = u"Muhasebe Kodu :", .Sayfa = kDetay},
    {.Alan = "UY_UYLIKTEN_CIKTI", .Tur = aeOnay, .Grup = kAyrilma, .Baslik = u"Üyelikten Çıktı", .EditorAdi = "aUyeliktenCikti", .Sayfa = kDetay},
    {.Alan = "UY_CIKIS_TARIH", .Tur = aeTarih, .Grup = kAyrilma, .Baslik = u"Çıkış Tarihi", .Bicim = kTarih, .Sayfa = kDetay},
    {.Alan = "UY_CIKMA_SEKLI", .Tur = aeSecim, .Grup = kAyrilma, .Baslik = u"Çıkma Şekli", .Secenekler = u"0=İstifa;1=Yönetim Kurul Kararı;2=Ölüm", .Sayfa = kDetay},
    {.Alan = "UY_CIKIS_NEDENI", .Grup = kAyrilma, .Baslik = u"Açıklama", .Uzunluk = 50, .Sayfa = kDetay},
    {.Alan = "APT_TIPI", .Tur = aeSecim, .Grup = kDaire, .Baslik = u"Tipi :", .Secenekler = u"Konut=Konut;İşyeri=İşyeri;Depo=Depo;Ortak Alan=Ortak Alan", .Sayfa = kSite},
    {.Alan = "APT_BLOK", .Grup = kDaire, .Baslik = u"Blok :", .Uzunluk = 5, .Sayfa = kSite},
    {.Alan = "APT_DAIRE", .Grup = kDaire, .Baslik = u"Dairesi :", .Uzunluk = 5, .Sayfa = kSite},
    {.Alan = "APT_GRUBU", .Grup = u"OTURANIN", .Baslik = u"Grubu :", .Sayfa = kSite},
    {.Alan = "APT_GIRIS_TARIHI", .Tur = aeTarih, .Grup = u"OTURANIN", .Baslik = u"Giriş Tarihi :", .Bicim = kTarih, .Sayfa = kSite},
    {.Alan = "APT_CIKIS_TARIHI", .Tur = aeTarih, .Grup = u"OTURANIN", .Baslik = u"Çıkış Tarihi :", .Bicim = kTarih, .Sayfa = kSite},
    {.Alan = "APT_TAHSILAT_DURUMU", .Tur = aeSecim, .Grup = u"OTURANIN", .Baslik = u"Tahsilat Durumu :", .Secenekler = u"0=Ödemeleri Normal;1=İcraya Verildi;2=Dava Edildi;3=İhtar Edildi;4=Görüşme Yapılıyor;5=Takibe Alınacak", .Sayfa = kSite},
    {.Alan = "APT_MALSAHIBI", .Grup = kMalSahibi, .Baslik = u"Adı Soyadı :", .Sayfa = kSite},
    {.Alan = "APT_MALSAHIBI_TEL", .Grup = kMalSahibi, .Baslik = u"Telefonu :", .Sayfa = kSite},
    {.Alan = "APT_MALSAHIBI_ADRES", .Tur = aeMemo, .Grup = kMalSahibi, .Baslik = u"Adresi :", .Sayfa = kSite},
    {.Alan = "UY_OZELKOD1", .Grup = kOzelAlanlar, .Baslik = u"Özel Kod 1", .Sayfa = kOzel},
    {.Alan = "UY_OZELKOD2", .Grup = kOzelAlanlar, .Baslik = u"Özel Kod 2", .Sayfa = kOzel},
    {.Alan = "UY_OZELKOD3", .Grup = kOzelAlanlar, .Baslik = u"Özel Kod 3", .Sayfa = kOzel},
    {.Alan = "UY_OZELKOD4", .Grup = kOzelAlanlar, .Baslik = u"Özel Kod 4", .Sayfa = kOzel},
    {.Alan = "UY_OZELKOD5", .Grup = kOzelAlanlar, .Baslik = u"Özel Kod 5", .Sayfa = kOzel},
    {.Alan = "UY_OZELKOD6", .Grup = kOzelAlanlar, .Baslik = u"Özel Kod 6", .Sayfa = kOzel},
    {.Alan = "OZEL_TUTAR1", .Tur = aeTutar, .Grup = u"Özel Tutarlar", .Baslik = u"Özel Tutar 1", .Bicim = kTutar, .Sayfa = kOzel},
    {.Alan = "OZEL_TUTAR2", .Tur = aeTutar, .Grup = u"Özel Tutarlar", .Baslik = u"Özel Tutar 2", .Bicim = kTutar, .Sayfa = kOzel},
    {.Alan = "OZEL_TUTAR3", .Tur = aeTutar, .Grup = u"Özel Tutarlar", .Baslik = u"Özel Tutar 3", .Bicim = kTutar, .Sayfa = kOzel},
    {.Alan = "OZEL_TARIH1", .Tur = aeTarih, .Grup = u"Özel Tarihler", .Baslik = u"Özel Tarih 1", .Bicim = kTarih, .Sayfa = kOzel},
    {.Alan = "OZEL_TARIH2", .Tur = aeTarih, .Grup = u"Özel Tarihler", .Baslik = u"Özel Tarih 2", .Bicim = kTarih, .Sayfa = kOzel},
    {.Alan = "OZEL_TARIH3", .Tur = aeTarih, .Grup = u"Özel Tarihler", .Baslik = u"Özel Tarih 3", .Bicim = kTarih, .Sayfa = kOzel},
};
// clang-format on

using MurvaExpress::TListeSutunu;

// A list's columns are named after the grid and their places.
constexpr TListeSutunu kAileSutunlari[] = {
    {.Alan = "0", .Baslik = u"Yakınlığı", .Tur = ""},
    {.Alan = "1", .Baslik = u"Cinsiyeti", .Tur = ""},
    {.Alan = "2", .Baslik = u"T.C. Kimlik No", .Tur = ""},
    {.Alan = "3", .Baslik = u"Adı", .Tur = ""},
    {.Alan = "4", .Baslik = u"Soyadı", .Tur = ""},
    {.Alan = "5", .Baslik = u"Doğum Tarihi", .Tur = ""},
    {.Alan = "6", .Baslik = u"Mesleği", .Tur = ""},
    {.Alan = "7", .Baslik = u"Tahsili", .Tur = ""},
};
// The headings here and in the other detail lists run parallel to the field names in ListeTanimi:
// the third heading stands over the third field. A column added, removed or moved in one place
// needs the same change in the other.
constexpr TListeSutunu kGorevSutunlari[] = {
    {.Alan = "0", .Baslik = u"Başlama Tarihi", .Tur = ""},
    {.Alan = "1", .Baslik = u"Bitiş Tarihi", .Tur = ""},
    {.Alan = "2", .Baslik = u"Konu", .Tur = ""},
    {.Alan = "3", .Baslik = u"Görev Detayları", .Tur = ""},
    {.Alan = "4", .Baslik = u"Değerleme Notu", .Tur = ""},
    {.Alan = "5", .Baslik = u"Son Durum", .Tur = ""},
};
constexpr TListeSutunu kIstekSutunlari[] = {
    {.Alan = "0", .Baslik = u"İstek Tarihi", .Tur = ""}, {.Alan = "1", .Baslik = u"İstek Türü", .Tur = ""},
    {.Alan = "2", .Baslik = u"Konu", .Tur = ""},         {.Alan = "3", .Baslik = u"Cevap Tarihi", .Tur = ""},
    {.Alan = "4", .Baslik = u"Sonuç", .Tur = ""},
};
constexpr TListeSutunu kKursSutunlari[] = {
    {.Alan = "0", .Baslik = u"Sınıf Adı", .Tur = ""},
    {.Alan = "1", .Baslik = u"Ders Adı", .Tur = ""},
    {.Alan = "2", .Baslik = u"Başlama Tarihi", .Tur = ""},
    {.Alan = "3", .Baslik = u"Bitiş Tarihi", .Tur = ""},
    {.Alan = "4", .Baslik = u"Öğretmen", .Tur = ""},
    {.Alan = "5", .Baslik = u"Gün", .Tur = ""},
    {.Alan = "6", .Baslik = u"Son Durumu", .Tur = ""},
};
// The eight headings match, in order, the values that HesapHareketleriniYukle builds for each
// movement. The last two share one balance between them, by its sign.
constexpr TListeSutunu kHareketSutunlari[] = {
    {.Alan = "0", .Baslik = u"Tarih", .Tur = ""},       {.Alan = "1", .Baslik = u"İşlem Türü", .Tur = ""},
    {.Alan = "2", .Baslik = u"Belge No", .Tur = ""},    {.Alan = "3", .Baslik = u"Açıklama", .Tur = ""},
    {.Alan = "4", .Baslik = u"Borç", .Tur = ""},        {.Alan = "5", .Baslik = u"Alacak", .Tur = ""},
    {.Alan = "6", .Baslik = u"Borç Bakiye", .Tur = ""}, {.Alan = "7", .Baslik = u"Alacak Bakiye", .Tur = ""},
};

// Describes one detail list: which rows it holds, the grid that shows them, the tab it stands on
// and its tool caption. Basliklar is just a view, so it must point at arrays that live as long as
// the program, as the constant column tables above do.
struct TAltListeTanimi {
    TAltTablo Tablo;
    // The name needs a prefix of two letters, because the constructor cuts it off: "grAile" is
    // passed on as "Aile".
    const char* Grid;
    // Two lists with the same caption share one tab, as the tasks and the requests do.
    const char16_t* Sayfa;
    const char16_t* Arac;
    // Field names as they are looked up in a row; their order is the order of the cells.
    QStringList Sutunlar;
    std::span<const TListeSutunu> Basliklar;
};

// The array is indexed with the enum value itself, so its entries must stand in the numeric order
// of TAltTablo, running from 0 to 3. An entry out of place would give a list the grid, tab and
// fields of another. The table is built once, and the references handed out stay valid.
const TAltListeTanimi& ListeTanimi(TAltTablo t) {
    static const TAltListeTanimi kListeler[4] = {
        {atAile,
         "grAile",
         u"&Aile",
         u"Aile Bireyi",
         {"YAKINLIGI", "NC_CINSIYETI", "NC_TCKIMLIK", "NC_ADI", "NC_SOYADI", "NC_DOGUM_TARIHI", "MESLEGI",
          "TAHSILI"},
         kAileSutunlari},
        {atGorev,
         "grGorevler",
         u"&Görev - İstek",
         u"Görevler",
         {"TARIH_BASLAMA", "TARIH_BITIS", "KONU", "DETAYLARI", "DEGERLEME", "SON_DURUM"},
         kGorevSutunlari},
        {atIstek,
         "grIstekler",
         u"&Görev - İstek",
         u"İstekler",
         {"TARIH", "ISTEK_TURU", "KONU", "TARIH_CEVAP", "SONUC"},
         kIstekSutunlari},
        {atKurs,
         "grKursiyer",
         u"Kursiyer",
         u"Kursiyer",
         {"SINIF_ADI", "DERS_ADI", "BASLAMA_TARIHI", "BITIS_TARIHI", "OGETMEN", "GUN", "SON_DURUM"},
         kKursSutunlari},
    };
    return kListeler[t];
}

// A list of the card: a read-only grid whose first column numbers the rows as they are shown.
TcxGridTableView* GridYap(QWidget* Sahip, const QString& Ad, std::span<const TListeSutunu> Sutunlar) {
    auto* g = new TcxGridTableView(Sahip);
    g->setObjectName(Ad);
    // The numbering column is created first and so takes position 0. Data columns therefore start
    // at 1, which is what the code that writes the account movements counts on.
    static constexpr TListeSutunu kSira[] = {{.Alan = "Sn", .Baslik = u"S.N", .Tur = "", .Duzenlenir = true}};
    MurvaExpress::SutunlariKur(g, kSira, {.Onek = Ad});
    MurvaExpress::SutunlariKur(g, Sutunlar, {.Onek = Ad});
    g->SetEditing(false);
    MurvaExpress::SiraNumarasiGoster(g);
    return g;
}

// Null while no firm database is open, so the methods of the card and its lists test it before
// they use it.
fb::Database* Vt() {
    return Kitaplik::Oturum().FirmaVeritabani;
}

// A missing date becomes null, so the cell stays blank and shows no date at all.
Variant Gun(TDateTime t) {
    return t.isEmpty() ? Variant::null() : Variant(t);
}

// A zero becomes null, so a movement with a debit of 100 and no credit shows 100 in one column and
// nothing in the other.
Variant Para(Currency c) {
    return c == Currency() ? Variant::null() : Variant(c);
}

} // namespace

// ---- the detail lists ---------------------------------------------------------------------------

TUyeAltListesi::TUyeAltListesi(TcxGridTableView* Grid, TAltTablo Tablo, QStringList Sutunlar,
                               TUye_Karti_Sanal* Kart)
    : TAltListeTabani(Grid), fTablo(Tablo), fSutunlar(std::move(Sutunlar)), fKart(Kart) {}

// The member number is remembered because Ac needs it, both for the detail dialog and to load the
// list again. Without a database the list becomes empty and does not keep the rows of the member
// shown before.
void TUyeAltListesi::Yukle(int UyeNo) {
    fUyeNo = UyeNo;
    fSatirlar = Vt() ? UyeAltKayitlari::Satirlar(*Vt(), fTablo, UyeNo) : std::vector<UyeKarti::TSatir>{};
    Doldur();
}

// Builds the cells in the order of fSutunlar. The rows keep the stored codes, and just the text
// for the grid is translated: in the family list, gender and education go through AileKodMetni. An
// unset code gives an empty cell and is not looked up, so it cannot be taken for a real one.
QList<Variant> TUyeAltListesi::Hucreler(int Satir) const {
    QList<Variant> r;
    // Satir is used as an index without a range check, here and in the other row methods, so it
    // has to be a row of the list last loaded.
    const UyeKarti::TSatir& s = fSatirlar[size_t(Satir)];
    for (const QString& a : fSutunlar) {
        const Variant v = s.value(a);
        if (fTablo == atAile && (a == QLatin1String("NC_CINSIYETI") || a == QLatin1String("TAHSILI")))
            r << Variant(v.isNullOrEmpty() ? QString() : AileKodMetni(a, v.toInt()));
        else
            r << v;
    }
    return r;
}

// Opens the dialog for this kind of row, with -1 for a new one. The member number has to be set
// before its Ac, since the dialog is told in no other way here whose row it is. After a confirmed
// dialog the list is read again from the database; otherwise it stays untouched and false is
// returned.
bool TUyeAltListesi::Ac(int ID) {
    TUyeDetayDiyalogu* d = UyeDetayDiyalogu(fTablo);
    d->UyeNo = fUyeNo;
    if (!d->Ac(ID)) return false;
    Yukle(fUyeNo);
    return true;
}

bool TUyeAltListesi::YeniDuzenle() {
    return Ac(-1);
}

bool TUyeAltListesi::SatirDuzenle(int Satir) {
    return Ac(fSatirlar[size_t(Satir)].value(QStringLiteral("ID")).toInt());
}

// Names the row in the question, a family member by first and last name and a task or request by
// its subject. A course leaves the switch and takes the return below it, so a value is returned on
// every path.
QString TUyeAltListesi::SilmeSorusu(int Satir) const {
    const UyeKarti::TSatir& s = fSatirlar[size_t(Satir)];
    switch (fTablo) {
    case atAile:
        return s.value(QStringLiteral("NC_ADI")).toString() + u' ' +
               s.value(QStringLiteral("NC_SOYADI")).toString() +
               QStringLiteral(" \rÜye Aile Bireyi silinecektir. Onaylıyormusunuz. ?");
    case atGorev:
        return s.value(QStringLiteral("KONU")).toString() +
               QStringLiteral(" \rKonu Başlıklı Görev silinecektir. Onaylıyormusunuz. ?");
    case atIstek:
        return s.value(QStringLiteral("KONU")).toString() +
               QStringLiteral(" \rKonu Başlıklı İstek - Öneri silinecektir. Onaylıyormusunuz. ?");
    case atKurs:
        break;
    }
    return s.value(QStringLiteral("DERS_ADI")).toString() +
           QStringLiteral(" \rDers Kaydı silinecektir. Onaylıyormusunuz. ?");
}

// The database comes first: if the delete throws, the erase below is not reached and the row stays
// in the list as it stays in the table. The ID must be read before the erase, which shifts the
// later rows down by one.
void TUyeAltListesi::SatirSil(int Satir) {
    if (Vt())
        UyeAltKayitlari::SatirSil(*Vt(), fTablo,
                                  fSatirlar[size_t(Satir)].value(QStringLiteral("ID")).toInt());
    fSatirlar.erase(fSatirlar.begin() + Satir);
}

// ---- the card -----------------------------------------------------------------------------------

TUye_Karti_Sanal::TUye_Karti_Sanal(QWidget* parent)
    : TBazKartFormu(QStringLiteral("UYE"), QStringLiteral("ID"), parent) {
    setObjectName(QStringLiteral("Uye_Karti_Sanal"));
    setWindowTitle(QStringLiteral("ÜYE KARTI"));
    // The card is checked under the rights of the member list, so it needs no rights entry of its
    // own.
    SetYetkiEkranAdi(QStringLiteral("TUye_Listesi"));
    fBaslik = new QLabel(this);
    fBaslik->setObjectName(QStringLiteral("aBaslik"));
    QFont f = fBaslik->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.4);
    fBaslik->setFont(f);
    // Position 0 puts the title above all else in the form; if the outer layout is not a vertical
    // one, the label is not placed there.
    if (auto* v = qobject_cast<QVBoxLayout*>(layout())) v->insertWidget(0, fBaslik);
    // Creates the editors from kAlanlar. All lookups by field name further down need this to have
    // run, and a name used there must exist in the table.
    AlanlariKur(kAlanlar, QStringLiteral("a"));

    // The tabs of the account and of the detail rows, in the card's order after "&Detaylar".
    TdxLayoutGroup* sayfalar = Alanlar().Oge(QStringLiteral("NC_TCKIMLIK"))->Parent()->Parent()->Parent();
    // The tab container was reached by climbing three parents from the identity number: its group,
    // its page, then the container. That has to happen before the query button is added below,
    // because the field is then moved into a row of its own and stands one level deeper.
    TdxLayoutGroup* hesap = sayfalar->CreateGroup(QStringLiteral("&Hesap"));
    hesap->SetShowBorder(false);
    fHareketler = GridYap(this, QStringLiteral("grUyeHesapHareketleri"), kHareketSutunlari);
    auto* tekrar = new QPushButton(QStringLiteral("Tekrar Hesapla"), this);
    tekrar->setObjectName(QStringLiteral("btnTekrarHesapla"));
    tekrar->setToolTip(QStringLiteral("Hareketleri Son Duruma Göre Yeniden Hesaplar"));
    tekrar->setAutoDefault(false);
    connect(tekrar, &QPushButton::clicked, this, [this] { HesapHareketleriniYukle(); });
    // The document behind each row, in two hidden columns.
    static constexpr TListeSutunu kBelgeSutunlari[] = {
        {.Alan = "IslemID", .Baslik = u"IslemID", .Tur = "", .Gorunur = false},
        {.Alan = "IslemTurKodu", .Baslik = u"IslemTurKodu", .Tur = "", .Gorunur = false},
    };
    // Behind the numbering column and the eight visible ones, the two hidden columns take
    // positions 9 and 10. The empty prefix leaves their names as plain IslemID and IslemTurKodu.
    MurvaExpress::SutunlariKur(fHareketler, kBelgeSutunlari, {.Onek = QStringLiteral("")});
    fHareketler->OnDblClick = [this](TcxGridTableView*) { HareketBelgesiniAc(); };
    // Makes a button that enters a new document of the given kind for this member. Kod is captured
    // by value, because the click comes long after this helper has returned.
    const auto belgeDugmesi = [this](const char* Ad, const QString& Baslik, const QString& Ipucu, int Kod) {
        auto* b = new QPushButton(Baslik, this);
        b->setObjectName(QString::fromLatin1(Ad));
        b->setToolTip(Ipucu);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, Kod] { AidatBelgesiGir(Kod); });
        return b;
    };
    QPushButton* tahsilat = belgeDugmesi("btnTahsilatGirisi", QStringLiteral("Tahsilat Girişi"),
                                         QStringLiteral("Üyeye Ait Tahsilat Kaydı Girilir"), ikAlindiBelgesi);
    QPushButton* tahakkuk =
        belgeDugmesi("btnTahakkukGirisi", QStringLiteral("Tahakkuk Girişi"),
                     QStringLiteral("Üyeye Ait Tahakkuk Kaydı Girilir"), ikAidatTahakkuku);
    TdxLayoutGroup* hd = hesap->CreateGroup(QStringLiteral("HESAP DURUMU"));
    TdxLayoutGroup* arac = hd->CreateGroup(QString(), ldHorizontal);
    arac->SetShowBorder(false);
    arac->CreateItem(QString(), tekrar)->CaptionOptions.Visible = false;
    arac->CreateItem(QString(), tahsilat)->CaptionOptions.Visible = false;
    arac->CreateItem(QString(), tahakkuk)->CaptionOptions.Visible = false;
    hd->CreateItem(QString(), fHareketler)->CaptionOptions.Visible = false;
    TdxLayoutGroup* acilis = hesap->CreateGroup(
        QStringLiteral("AÇILIŞ BAKİYESİ (Devreden Bakiyesi varsa bu bölüme girilecektir)"));
    // The five editors of the opening balance are not part of kAlanlar, so they are not loaded or
    // collected with the member's fields. AcilisBakiyesiniYukle fills them, KaydiYaz copies them
    // and KayitYapildi stores the copy; an editor added here has to be added to all three.
    fAcilisTarihi = new TvxDateEdit(this);
    fAcilisTarihi->setObjectName(QStringLiteral("aAcilisTarihi"));
    fBakiyeTipi = new QComboBox(this);
    fBakiyeTipi->setObjectName(QStringLiteral("aBakiyeTipi"));
    // The position in the box is the stored value of BakiyeTipi: 0 for a debit balance, 1 for a
    // credit balance. The order of the two entries must not change.
    fBakiyeTipi->addItems({QStringLiteral("Borç Bakiyesi"), QStringLiteral("Alacak Bakiyesi")});
    fAcilisTutar = new TvxCurrencyEdit(this);
    fAcilisTutar->setObjectName(QStringLiteral("aAcilisTutar"));
    acilis->CreateItem(QStringLiteral("Açılış Tarihi"), fAcilisTarihi);
    acilis->CreateItem(QStringLiteral("Bakiye Tipi"), fBakiyeTipi);
    acilis->CreateItem(QStringLiteral("Tutar"), fAcilisTutar);
    fAcilisDovizCinsi = new TcxImageComboBox(this);
    fAcilisDovizCinsi->setObjectName(QStringLiteral("aAcilisDovizCinsi"));
    KavData::DovizCinsiKutusuDoldur(fAcilisDovizCinsi, false);
    fAcilisDovizTutar = new TvxCurrencyEdit(this);
    fAcilisDovizTutar->setObjectName(QStringLiteral("aAcilisDovizTutar"));
    acilis->CreateItem(QStringLiteral("Döviz Cinsi"), fAcilisDovizCinsi);
    acilis->CreateItem(QStringLiteral("Döviz Tutar"), fAcilisDovizTutar);

    // Remembers the tabs already made by caption. The task list creates its tab and the request
    // list finds it again, so four lists end up on three tabs.
    QMap<QString, TdxLayoutGroup*> sekmeler;
    for (TAltTablo t : {atAile, atGorev, atIstek, atKurs}) {
        const TAltListeTanimi& l = ListeTanimi(t);
        const QString sayfa = QString::fromUtf16(l.Sayfa);
        if (!sekmeler.contains(sayfa)) {
            TdxLayoutGroup* s = sayfalar->CreateGroup(sayfa);
            s->SetShowBorder(false);
            sekmeler.insert(sayfa, s);
        }
        auto* g = GridYap(this, QString::fromLatin1(l.Grid), l.Basliklar);
        // The card owns the list objects through fListeler, at the position of their table's enum
        // value; AltListe and AltListeGridi look them up there.
        fListeler[t] = std::make_unique<TUyeAltListesi>(g, t, l.Sutunlar, this);
        fListeler[t]->Yerlestir(sekmeler.value(sayfa), QString::fromUtf16(l.Arac), QString::fromUtf16(l.Arac),
                                {QStringLiteral("Ekle"), QStringLiteral("Düzenle"), QStringLiteral("Sil")},
                                QString::fromLatin1(l.Grid).mid(2));
        // The table value is captured, not the loop's references, and the list is looked up at the
        // time of the double click.
        g->OnDblClick = [this, t](TcxGridTableView*) { fListeler[t]->Duzenle(); };
    }

    auto* farkli = KomutDugmesi(kkFarkliKayit, QStringLiteral("&Farklı Kaydet"));
    farkli->setObjectName(QStringLiteral("btnFarkliKaydet"));
    // The button arrives with the form's own handler attached. It is detached before the new
    // connection is made: in the reverse order the new one would go too, and without it one click
    // would run both.
    disconnect(farkli, nullptr, this, nullptr);
    connect(farkli, &QPushButton::clicked, this, [this] { FarkliKaydet(); });
    // Has to run before the loop below, which finds the row of buttons by looking for the cancel
    // button.
    TamamIptalDugmeleri(QStringLiteral("&Kaydet"));
    // The member's stored files, kept under the member number, and the card's print.
    for (QHBoxLayout* h : findChildren<QHBoxLayout*>())
        if (h->indexOf(IptalDugmesi()) >= 0) {
            auto* b = new QPushButton(QStringLiteral("&Belgeler"), this);
            b->setObjectName(QStringLiteral("btnBelgeler"));
            b->setAutoDefault(false);
            connect(b, &QPushButton::clicked, this, [this] { Belgeler(); });
            // Each button goes directly in front of the cancel button, whose position is asked
            // again each time. The order on screen is therefore Belgeler, Yazdır, İptal.
            h->insertWidget(h->indexOf(IptalDugmesi()), b);
            auto* y = new QPushButton(QStringLiteral("&Yazdır"), this);
            y->setObjectName(QStringLiteral("btnYazdir"));
            y->setAutoDefault(false);
            connect(y, &QPushButton::clicked, this, [this] { Yazdir(); });
            h->insertWidget(h->indexOf(IptalDugmesi()), y);
            // The buttons belong in one row, so the search ends with the first layout that holds
            // the cancel button.
            break;
        }
    // "&Sorgula" on the line of the identity number.
    if (TdxLayoutItem* tc = Alanlar().Oge(QStringLiteral("NC_TCKIMLIK"))) {
        auto* sorgula = new QPushButton(QStringLiteral("&Sorgula"), this);
        sorgula->setObjectName(QStringLiteral("btnTcSorgula"));
        sorgula->setToolTip(QStringLiteral("TC Kimlik No Sorgulaması Yap"));
        sorgula->setAutoDefault(false);
        connect(sorgula, &QPushButton::clicked, this, [this] { TcSorgula(); });
        TdxLayoutGroup* kap = tc->Parent();
        TdxLayoutGroup* satir = kap->CreateGroup(QString(), ldHorizontal);
        satir->SetShowBorder(false);
        // The new row is moved to the field's position while the field still stands in the group,
        // since Index() gives that position just until the field itself is moved. If the field is
        // third, the row becomes third and the field then goes into it, so the order of the group
        // does not change.
        satir->MoveTo(kap, tc->Index());
        tc->MoveTo(satir, 0);
        // The fixed size keeps the button at its natural width, so the spare room of the line is
        // left to the field.
        sorgula->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        TdxLayoutItem* oge = satir->CreateItem(QString(), sorgula);
        oge->CaptionOptions.Visible = false;
        oge->AlignHorz = ahLeft;
        oge->MoveTo(satir, 1);
        oge->Update();
    }

    // Leaving membership opens its three fields; coming back empties them.
    auto* cikti = Alanlar().Editor(QStringLiteral("UY_UYLIKTEN_CIKTI"));
    const auto ayrilma = [this, cikti] {
        const bool acik = cikti->EditValue().toBool();
        for (const char* a : {"UY_CIKIS_TARIH", "UY_CIKMA_SEKLI", "UY_CIKIS_NEDENI"}) {
            TcxCustomEdit* e = Alanlar().Editor(QString::fromLatin1(a));
            e->setEnabled(acik);
            // Emptying is skipped while a record is being loaded. Otherwise the box changing to
            // unticked during the load would wipe leaving details that have just been read, and
            // the next save would store the loss.
            if (!acik && !fYukleniyor) e->SetEditValue(Variant::null());
        }
    };
    connect(cikti, &TcxCustomEdit::editValueChanged, this, ayrilma);
    // The title shows name, age data and member number, so it is built again on each change of a
    // field.
    Alanlar().DegisinceCagir([this] { BaslikYenile(); });
    // The code fields check what was typed when they are left.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* Eski, QWidget* Yeni) {
        // The signal comes from the whole application, for focus changes in other windows too.
        // Changes during a load, while the card is hidden or with no widget left behind are not a
        // user leaving a field.
        if (fYukleniyor || !isVisible() || !Eski) return;
        for (const TKurulanAlan& a : Alanlar().Liste()) {
            // An editor can hold inner widgets, and it is often one of those that has the focus;
            // the ancestor test leads back to the field it belongs to.
            if (!(a.Editor == Eski || a.Editor->isAncestorOf(Eski))) continue;
            // Moving between two parts of the same editor, such as from its text to its button,
            // does not count as leaving it.
            if (Yeni && (a.Editor == Yeni || a.Editor->isAncestorOf(Yeni))) return;
            const QString alan = QString::fromLatin1(a.Tanim->Alan);
            // The check may open a picker, which must not happen in the middle of a focus change.
            // It is queued to run once the change is complete, with its own copy of the field
            // name, and it is dropped if the card has been destroyed by then.
            QMetaObject::invokeMethod(
                this, [this, alan] { AlanTerkEdildi(alan); }, Qt::QueuedConnection);
            return;
        }
    });
    resize(980, 760);
}

TUye_Karti_Sanal::~TUye_Karti_Sanal() = default;

// Gives the number as it stands in the editor, which for a new card can be a suggestion that is
// not stored yet. The record itself is identified by KayitID(), a different value.
int TUye_Karti_Sanal::UyeNo() {
    return Alanlar().Editor(QStringLiteral("UY_UYE_NO"))->EditValue().toInt();
}

TcxGridTableView* TUye_Karti_Sanal::AltListeGridi(TAltTablo Tablo) const {
    return fListeler[Tablo]->Grid();
}

// The pointer is lent; the card keeps the list and destroys it with itself.
TUyeAltListesi* TUye_Karti_Sanal::AltListe(TAltTablo Tablo) const {
    return fListeler[Tablo].get();
}

// Checks a field once the focus has left it. Group codes go to the common group check, a workplace
// code and the two member numbers are looked up, and a value not found opens the matching picker
// with the typed text as its search. Other fields pass through unchanged.
void TUye_Karti_Sanal::AlanTerkEdildi(const QString& Alan) {
    static const QMap<QString, TGrupTuru> kGruplar = {
        {"AD_YERLESIM", gtYerlesimBolgesi},   {"UY_ILETISIM_GRUBU", gtIletisim},
        {"UY_OZELKOD1", gtUyeOzelKod1},       {"UY_OZELKOD2", gtUyeOzelKod2},
        {"UY_OZELKOD3", gtUyeOzelKod3},       {"UY_OZELKOD4", gtUyeOzelKod4},
        {"UY_OZELKOD5", gtUyeOzelKod5},       {"UY_OZELKOD6", gtUyeOzelKod6},
        {"UY_ALT_GRUP", gtUyeAltUyelikGrubu}, {"APT_GRUBU", gtApartmanGrubu},
        {"SULALESI", gtuyeSulalesi}};
    // The cast gives null for editors that are not text editors, and these are not checked. The
    // same return covers a card without a database, where nothing could be looked up.
    auto* e = dynamic_cast<TcxCustomTextEdit*>(Alanlar().Editor(Alan));
    if (!e || !Vt()) return;
    const QString metin = e->EditValue().toString().trimmed();
    if (kGruplar.contains(Alan)) {
        KodGirisi::GrupKoduKontrolEt(e, nullptr, kGruplar.value(Alan), {});
    } else if (Alan == QLatin1String("AD_ISYERI")) {
        // An empty field is allowed and opens nothing. If the picker is left without a choice, the
        // typed code stays in the field.
        if (!metin.isEmpty() && !UyeIsyerleri::IsyeriKoduVar(*Vt(), metin)) {
            TUyeIsyeriListesi_Sanal* l = UyeIsyeriListesi_SanalOrnegi();
            if (l->Execute(metin) && !l->IsyeriKodu.isEmpty()) e->SetEditValue(Variant(l->IsyeriKodu));
        }
    } else if (Alan == QLatin1String("EK_REFUYE") || Alan == QLatin1String("BAGLANTILI_UYENO")) {
        // A member number that no member holds opens the member picker.
        if (!metin.isEmpty() &&
            !AidatBelgeleri::UyeBulNo(*Vt(), Donusumler::MetniTamsayiyaCevir(metin)).Bulundu()) {
            // A chosen member replaces the typed text with its number. On cancelling, the two
            // fields differ: the linked member is emptied, so it keeps no number that was not
            // found, while the referring member keeps what was typed, which may be a plain name.
            TUye_Listesi_Hizli_Sanal* l = Uye_Listesi_Hizli_SanalOrnegi();
            if (l->Execute(metin))
                e->SetEditValue(Variant(QString::number(l->UyeNo)));
            else if (Alan == QLatin1String("BAGLANTILI_UYENO"))
                e->SetEditValue(Variant(QString()));
        }
    }
}

// Today's date is passed along with the birth date, so BaslikMetni can relate the two; a missing
// birth date goes in as an empty TDateTime.
void TUye_Karti_Sanal::BaslikYenile() {
    const QString adi = Alanlar().Editor(QStringLiteral("NC_ADI"))->EditValue().toString();
    const QString soyadi = Alanlar().Editor(QStringLiteral("NC_SOYADI"))->EditValue().toString();
    const Variant dogum = Alanlar().Editor(QStringLiteral("NC_DOGUM_TARIHI"))->EditValue();
    fBaslik->setText(UyeKarti::BaslikMetni(adi, soyadi,
                                           dogum.isNullOrEmpty() ? TDateTime() : dogum.toDateTime(),
                                           DateTimeUtils::Date()) +
                     QStringLiteral("   ÜYE NO: ") + QString::number(UyeNo()));
}

void TUye_Karti_Sanal::OzelAlanBasliklari() {
    // The firm names the custom fields in its settings; an empty name keeps the field's own caption.
    static const QList<QPair<const char*, const char*>> kBasliklar = {
        {"UY_OZELKOD1", "UYE_OZEL_KOD1"},   {"UY_OZELKOD2", "UYE_OZEL_KOD2"},
        {"UY_OZELKOD3", "UYE_OZEL_KOD3"},   {"UY_OZELKOD4", "UYE_OZEL_KOD4"},
        {"UY_OZELKOD5", "UYE_OZEL_KOD5"},   {"UY_OZELKOD6", "UYE_OZEL_KOD6"},
        {"OZEL_TARIH1", "UYE_OZEL_TARIH1"}, {"OZEL_TARIH2", "UYE_OZEL_TARIH2"},
        {"OZEL_TARIH3", "UYE_OZEL_TARIH3"}, {"OZEL_TUTAR1", "UYE_OZEL_TUTAR1"},
        {"OZEL_TUTAR2", "UYE_OZEL_TUTAR2"}, {"OZEL_TUTAR3", "UYE_OZEL_TUTAR3"}};
    // Without a source of settings all fields keep the captions from kAlanlar.
    ProgramAyarlari::TAyarKaynagi* ayarlar = ProgramAyarlari::AyarKaynagi();
    if (!ayarlar) return;
    for (const auto& [alan, ayar] : kBasliklar) {
        QString metin;
        // Each setting is read in a try of its own, so one that fails leaves its caption alone and
        // the rest are still read. The source is opened here when needed, which means a failed
        // opening is tried again for the next field.
        try {
            if (!ayarlar->Acik()) ayarlar->Ac();
            const Variant v = ayarlar->AlanDegeri(QString::fromLatin1(ayar));
            metin = v.isNullOrEmpty() ? QString() : v.toString().trimmed();
        } catch (const std::exception&) {
            metin.clear();
        }
        if (!metin.isEmpty())
            Alanlar().Oge(QString::fromLatin1(alan))->SetCaption(metin + QStringLiteral(" :"));
    }
}

// Runs after the base form has put a record, or an empty one, into the editors. The state left by
// the record before is reset first; the title, lists and account are filled last, because they all
// read the member number that is settled in between.
void TUye_Karti_Sanal::KayitAcildi(bool Yeni) {
    fFarkli = false;
    fOnerilenNo = 0;
    OzelAlanBasliklari();
    TcxCustomEdit* no = Alanlar().Editor(QStringLiteral("UY_UYE_NO"));
    // The number of a stored member is locked, as its detail rows and account are looked up by it.
    // FarkliKaydet unlocks it for a copy.
    no->SetReadOnly(!Yeni);
    if (Yeni) {
        const bool eski = fYukleniyor;
        // While the flag is up, unticking the leaving box below does not empty its fields, and the
        // focus handler starts no checks.
        fYukleniyor = true;
        // The suggestion is kept so that KaydiYaz can compare it with the number finally entered.
        // A value of 0 stands for no suggestion, and the field is then left as it is.
        fOnerilenNo = Vt() ? UyeKarti::OnerilenUyeNo(*Vt()) : 0;
        if (fOnerilenNo > 0) no->SetEditValue(Variant(fOnerilenNo));
        // The numbers given below are codes from the option lists in kAlanlar: gender 0 is Erkek,
        // marital status 1 is Bekar, military service 1 is Tamamladı, education 4 is Orta Okul,
        // contact 0 is Ev and payment period 0 is Aylık. If an option list is renumbered, these
        // defaults have to follow.
        const auto yaz = [this](const char* Alan, const Variant& v) {
            Alanlar().Editor(QString::fromLatin1(Alan))->SetEditValue(v);
        };
        yaz("AD_ULKE", QStringLiteral("TÜRKİYE"));
        yaz("AD_IL", QStringLiteral("İSTANBUL"));
        yaz("UY_BASVURU_TARIH", Variant(DateTimeUtils::Date()));
        yaz("UY_UYELIK_GRUBU", QStringLiteral("Asil Üye"));
        yaz("NC_CINSIYET", 0);
        yaz("NC_UYRUGU", QStringLiteral("T.C."));
        yaz("NC_MEDENI_HALI", 1);
        yaz("NC_DINI", QStringLiteral("İSLAM"));
        yaz("EK_ASKERLIK", 1);
        yaz("TAHSILI", 4);
        yaz("AD_IRTIBAT", 0);
        yaz("ODEME_TIPI", 0);
        yaz("UY_UNVANI", QStringLiteral("Sn."));
        yaz("UY_UYLIKTEN_CIKTI", false);
        fYukleniyor = eski;
    } else if (Vt()) {
        // Only 'H' is a member who has not left; an empty or null value reads as left.
        const UyeKarti::TSatir s = UyeKarti::UyeOku(*Vt(), KayitID());
        // The box may change to unticked here, and without the flag that would empty the three
        // leaving fields of a member just loaded.
        const bool eski = fYukleniyor;
        fYukleniyor = true;
        Alanlar()
            .Editor(QStringLiteral("UY_UYLIKTEN_CIKTI"))
            ->SetEditValue(
                Variant(s.value(QStringLiteral("UY_UYLIKTEN_CIKTI")).toString() != QLatin1String("H")));
        // A stored record without this value gets the same default as a new one; it reaches the
        // table just when the card is saved.
        if (Alanlar().Editor(QStringLiteral("NC_DINI"))->EditValue().toString().isEmpty())
            Alanlar().Editor(QStringLiteral("NC_DINI"))->SetEditValue(QStringLiteral("İSLAM"));
        fYukleniyor = eski;
    }
    // Set directly and not left to the change handler, because a box that keeps the value of the
    // record before may report no change.
    const bool acik = Alanlar().Editor(QStringLiteral("UY_UYLIKTEN_CIKTI"))->EditValue().toBool();
    for (const char* a : {"UY_CIKIS_TARIH", "UY_CIKMA_SEKLI", "UY_CIKIS_NEDENI"})
        Alanlar().Editor(QString::fromLatin1(a))->setEnabled(acik);
    BaslikYenile();
    AltListeleriYukle();
    AcilisBakiyesiniYukle();
    HesapHareketleriniYukle();
    GuvenliOdaklan(Alanlar().Editor(QStringLiteral("NC_TCKIMLIK")));
}

// The detail rows hang on the member number and not on the record's ID, so a new card loads them
// for the number suggested to it.
void TUye_Karti_Sanal::AltListeleriYukle() {
    for (auto& l : fListeler)
        l->Yukle(UyeNo());
}

void TUye_Karti_Sanal::AcilisBakiyesiniYukle() {
    AidatBelgeleri::TAcilisBakiyesi a;
    // A new card skips the lookup and shows an empty balance, so a balance already stored under
    // the suggested number does not appear on it.
    if (Vt() && !YeniKayit()) a = AidatBelgeleri::AcilisBakiyesiOku(*Vt(), UyeNo());
    fAcilisTarihi->SetDate(a.Tarih);
    fBakiyeTipi->setCurrentIndex(a.BakiyeTipi);
    fAcilisTutar->SetValue(a.Tutar);
    // An IslemID above 0 means that a stored opening balance was found. Just then is its currency
    // shown; otherwise the box stays without a choice and does not display the default code.
    fAcilisDovizCinsi->SetEditValue(a.IslemID > 0 ? Variant(a.DovizCinsi) : Variant::null());
    fAcilisDovizTutar->SetValue(a.DovizTutar);
}

// Reads the movements of the member shown and fills both the grid and fHareketBelgeleri. The two
// are emptied together at the start and grow together, one entry per movement, so the entry at a
// position belongs to the grid row of the same index.
void TUye_Karti_Sanal::HesapHareketleriniYukle() {
    fHareketler->BeginUpdate();
    fHareketler->SetRecordCount(0);
    fHareketBelgeleri.clear();
    if (Vt() && !YeniKayit()) {
        AidatBelgeleri::THareketSuzgeci f;
        f.UyeNo = UyeNo();
        for (const AidatBelgeleri::THareket& h : AidatBelgeleri::Hareketler(*Vt(), f)) {
            const int r = fHareketler->AppendRecord();
            // One running balance feeds two columns by its sign: 150 appears under Borç Bakiye,
            // -150 under Alacak Bakiye with its minus kept, and a zero leaves both blank.
            const QList<Variant> d = {Gun(h.Tarih),
                                      h.IslemTurAdi,
                                      h.BelgeNo,
                                      h.Aciklama,
                                      Para(h.Borc),
                                      Para(h.Alacak),
                                      h.Bakiye > Currency() ? Variant(h.Bakiye) : Variant::null(),
                                      h.Bakiye < Currency() ? Variant(h.Bakiye) : Variant::null()};
            for (int i = 0; i < d.size(); ++i)
                fHareketler->SetValue(r, i + 1, d.at(i));
            // The eight values fill columns 1 to 8, as column 0 holds the row number. The
            // document's ID and kind follow in the hidden columns 9 and 10.
            fHareketler->SetValue(r, d.size() + 1, Variant(h.IslemID));
            fHareketler->SetValue(r, d.size() + 2, Variant(h.IslemKodu));
            fHareketBelgeleri.emplace_back(h.IslemID, h.IslemKodu);
        }
    }
    fHareketler->EndUpdate();
}

// The identity number is read before reject(), as the shared card may show something else once it
// has been closed. The new document then receives the number and the focus goes to its date; if no
// document form comes back, nothing more happens.
void TUye_Karti_Sanal::AidatBelgesiGir(int IslemKodu) {
    const QString tc = Alanlar().Editor(QStringLiteral("NC_TCKIMLIK"))->EditValue().toString().trimmed();
    reject();
    TUyeAidatBelgesi* e = UyeBelgesiniAc(-1, IslemKodu);
    if (!e) return;
    e->aUye()->TcYaz(tc);
    GuvenliOdaklan(e->aTarih());
}

// The focused row is read before the card closes and checked against the size of fHareketBelgeleri
// before it is used as an index. The pair holds the document's ID first and its kind second.
void TUye_Karti_Sanal::HareketBelgesiniAc() {
    const int r = fHareketler->FocusedRecordIndex();
    reject();
    if (r < 0 || size_t(r) >= fHareketBelgeleri.size()) return;
    BelgeAcici::BelgeyiAc(fHareketBelgeleri[size_t(r)].first, fHareketBelgeleri[size_t(r)].second);
}

// Stores nothing by itself. It unlocks the member number and raises fFarkli, and the next ordinary
// save then writes a new member. The flag survives a refused save, so a second try with another
// number still makes a copy; it falls after a successful save or when a record is opened.
void TUye_Karti_Sanal::FarkliKaydet() {
    fFarkli = true;
    Alanlar().Editor(QStringLiteral("UY_UYE_NO"))->SetReadOnly(false);
    GuvenliOdaklan(Alanlar().Editor(QStringLiteral("UY_UYE_NO")));
    Kitaplik::Bildir(
        QStringLiteral("Yeni Üye Numarasını ve değişecek bilgileri yazıp, Tamam tuşuna basınız."),
        QStringLiteral("FARKLI KAYDETME"), Kitaplik::mrDikkat1);
}

// Writes the member's row and reports stored, refused or given up to the base form. It books no
// opening balance; that waits for KayitYapildi, when the member is known to be stored.
TKayitSonucu TUye_Karti_Sanal::KaydiYaz(const TKartDegerleri& Degerler, bool Kopya) {
    if (!Vt()) return TKayitSonucu::Vazgecildi();
    // The opening balance as typed: the stored card is loaded again before it is written.
    fKaydedilecekAcilis.Tarih = fAcilisTarihi->Date();
    fKaydedilecekAcilis.BakiyeTipi = fBakiyeTipi->currentIndex();
    fKaydedilecekAcilis.Tutar = fAcilisTutar->Value();
    const Variant doviz = fAcilisDovizCinsi->EditValue();
    // A box without a choice is kept as currency 0.
    fKaydedilecekAcilis.DovizCinsi = doviz.isNullOrEmpty() ? 0 : doviz.toInt();
    fKaydedilecekAcilis.DovizTutar = fAcilisDovizTutar->Value();
    UyeKarti::TSatir s;
    // The field names are turned to upper case, so that they match the keys the row is read and
    // written with, such as UY_UYE_NO below.
    Alanlar().DegerleriVer([&s](const QString& a, const Variant& v) { s.insert(a.toUpper(), v); });
    const QString aciklama =
        Degerler.Metin(QStringLiteral("NC_ADI")) + u' ' + Degerler.Metin(QStringLiteral("NC_SOYADI"));
    // An id of -1 asks for a new row. It is used for a copy made by the base form, for one made by
    // FarkliKaydet and for a new card; in the remaining case the existing row is updated.
    const int id = (Kopya || fFarkli || YeniKayit()) ? -1 : KayitID();
    try {
        int no = Degerler.TamSayi(QStringLiteral("UY_UYE_NO"));
        if (YeniKayit()) {
            // The typed and the suggested number are both passed, so a suggestion left as it was
            // can be told from a number the user chose. A copy made by FarkliKaydet does not come
            // this way and keeps the number typed for it.
            no = UyeKarti::SaklananUyeNo(*Vt(), no, fOnerilenNo);
            fOnerilenNo = 0; // drawn once: a second try stores the number as it then stands
            Alanlar().Editor(QStringLiteral("UY_UYE_NO"))->SetEditValue(Variant(no));
        }
        // The row was collected before the number was settled and may still hold the earlier one,
        // so the final number is written over it, as text.
        s[QStringLiteral("UY_UYE_NO")] = QString::number(no);
        return TKayitSonucu::Kaydedildi(UyeKarti::UyeKaydet(*Vt(), s, id, aciklama));
    } catch (const UyeKarti::EUyeNoKullanilmis& e) {
        // A number already in use is reported together with its field, so the message can be tied
        // to the place to correct. Other failures below carry just their text.
        return TKayitSonucu::Reddet(e.message(), QStringLiteral("UY_UYE_NO"));
    } catch (const std::exception& e) {
        return TKayitSonucu::Reddet(QString::fromUtf8(e.what()));
    }
}

// Runs once the member's row is stored. A failure with the opening balance is therefore shown as a
// message and does not undo the member.
void TUye_Karti_Sanal::KayitYapildi(bool /*Yeni*/) {
    fFarkli = false;
    if (!Vt()) return;
    // The opening balance goes with the card: stored, replaced or removed.
    const AidatBelgeleri::TAcilisBakiyesi a = fKaydedilecekAcilis;
    const AidatBelgeleri::TAcilisBakiyesi eski = AidatBelgeleri::AcilisBakiyesiOku(*Vt(), UyeNo());
    // Nothing is done when no balance is stored and none was entered. A stored balance of 500
    // changed to 0 still gets through, because its IslemID is above 0; without that half of the
    // test it could not be removed from the card.
    if (eski.IslemID > 0 || a.Tutar > Currency()) {
        SayacServisi::TSayacServisi sayac(Vt());
        OrtakIslemler::TBelgeZinciri zincir(*Vt(), sayac);
        try {
            AidatBelgeleri::AcilisBakiyesiKaydet(zincir, *Vt(), UyeNo(), a);
        } catch (const std::exception& e) {
            Kitaplik::Bildir(QString::fromUtf8(e.what()), QStringLiteral("KAYIT YAPILAMADI !"),
                             Kitaplik::mrProblem);
        }
    }
    // Both are read back from the database, so after a failure too the card shows what is really
    // stored and not what was typed.
    AcilisBakiyesiniYukle();
    HesapHareketleriniYukle();
}

namespace {
// Kept outside the function that creates the card, so that UyeKartiTcKimlikNo can tell whether a
// card exists without creating one.
TUye_Karti_Sanal* gKart = nullptr;
}

TUye_Karti_Sanal* Uye_Karti_SanalOrnegi() {
    if (!gKart) gKart = new TUye_Karti_Sanal;
    return gKart;
}

// Gives the identity number on the shared card, or an empty text if no card has been created yet
// or the field holds anything but digits. The length is not checked: "123" is returned, "12 3" is
// not. The card need not be visible.
QString UyeKartiTcKimlikNo() {
    if (!gKart) return {};
    const QString tc =
        gKart->Alanlar().Editor(QStringLiteral("NC_TCKIMLIK"))->EditValue().toString().trimmed();
    static const QRegularExpression rakamlar(QStringLiteral("^[0-9]+$"));
    return rakamlar.match(tc).hasMatch() ? tc : QString();
}

// Fetches name and address for the identity number and puts them into the editors. Nothing is
// stored until the card is saved. False means that no field was changed.
bool TUye_Karti_Sanal::TcSorgula() {
    const QString no = Alanlar().Editor(QStringLiteral("NC_TCKIMLIK"))->EditValue().toString();
    ENoterServisleri::TTCKimlikBilgisi b;
    bool tamam = false;
    // A function set in MukellefSorgusu answers in place of the service, so the card can be used
    // without a connection to it. Otherwise a service object is made for this one query and its
    // messages go to the user.
    if (MukellefSorgusu) {
        tamam = MukellefSorgusu(no, b);
    } else {
        ENoterServisleri::TENoter servis({},
                                         [](const QString& m, const QString& t) { Kitaplik::Bildir(m, t); });
        tamam = CariMukellefSorgusu::MukellefBilgisiSorgula(
            servis, CariMukellefSorgusu::ENoterAyarlariniOku(), no, b);
    }
    // Two separate conditions: the query itself has to work, and the answer has to report success.
    // Nothing is written to the card before both hold.
    if (!tamam || !b.Basarili) return false;
    const ENoterServisleri::TKimlikAdres& a = b.IkametgahAdresi;
    const std::pair<const char*, QString> degerler[] = {{"NC_ADI", b.Adi},
                                                        {"NC_SOYADI", b.Soyadi},
                                                        {"NC_BABA_ADI", b.BabaAdi},
                                                        {"AD_MAHALLE", a.MahalleSemt},
                                                        {"AD_CADDE", a.CaddeSokak},
                                                        {"AD_KAPINO", a.KapiNo},
                                                        {"AD_DAIRENO", a.DaireNo},
                                                        {"AD_POSTAKOD", a.PostaKodu},
                                                        {"AD_IL", a.Il},
                                                        {"AD_ILCE", a.Ilce},
                                                        {"AD_ULKE", QStringLiteral("TÜRKİYE")}};
    // A field missing from the card is passed over here, while the other methods take their fields
    // for granted. SetEditValue works as if the user had typed, so the title follows the new name.
    for (const auto& [alan, deger] : degerler)
        if (TcxCustomEdit* e = Alanlar().Editor(QString::fromLatin1(alan))) e->SetEditValue(Variant(deger));
    return true;
}

// A print asked for while another screen is still being opened is ignored. The report is filled by
// RaporuHazirla, which UyeBaskilari calls back with the report object.
void TUye_Karti_Sanal::Yazdir() {
    if (Kitaplik::Oturum().Komutlar.EkranAciliyor) return;
    UyeBaskilari::Yazdir(QStringLiteral("Üye Kartı"),
                         [this](FrxCxReport::TfrxcxReport& r) { RaporuHazirla(r); });
}

void TUye_Karti_Sanal::RaporuHazirla(FrxCxReport::TfrxcxReport& Rapor) {
    // The print table is created once with the card as its parent and used again for later prints,
    // so its rows have to be emptied each time.
    if (!fBaski)
        fBaski = new UyeBaskilari::TBaskiTablosu(UyeBaskilari::UyeKartiTablosu,
                                                 UyeBaskilari::UyeKartiAlanlari(), this);
    fBaski->Satirlar.clear();
    // The stored member of the number shown (unsaved changes are not printed); never its password.
    UyeKarti::TSatir kayit;
    if (Vt()) {
        // The way goes from the number shown to the member's ID and from there to the row. If no
        // member holds the number, kayit stays empty and the report gets no lines.
        const AidatBelgeleri::TUyeBilgisi u = AidatBelgeleri::UyeBulNo(*Vt(), UyeNo());
        if (u.Bulundu()) kayit = UyeKarti::UyeOku(*Vt(), u.ID);
    }
    // Turns a stored value into the text a reader expects, by the kind of its field. An empty
    // result makes the loop below leave the whole line out, so unset fields take no room on the
    // print.
    const auto metin = [](const TAlanTanimi& t, const Variant& v) -> QString {
        if (v.isNullOrEmpty()) return {};
        switch (t.Tur) {
        case aeTarih:
            return v.toDateTime().isEmpty() ? QString()
                                            : v.toDateTime().toQDate().toString(QStringLiteral("dd.MM.yyyy"));
        case aeTutar:
            // Fields flagged abOndalik are printed as they are; the other amounts get the usual
            // money format.
            return (t.Bayraklar & abOndalik) ? v.toString()
                                             : Donusumler::TutarBicimle(v.toCurrency().toDouble());
        // Reads the stored letter, a number or a logical value alike: "E", "1" and "TRUE" print as
        // Evet, anything else, such as "H", as Hayır.
        case aeOnay: {
            const QString s = v.toString().trimmed().toUpper();
            return s == QLatin1String("E") || s == QLatin1String("1") || s == QLatin1String("TRUE")
                       ? QStringLiteral("Evet")
                       : QStringLiteral("Hayır");
        }
        case aeSecim:
            // Looks the code up in the field's option text: with "0=Erkek;1=Kadın" a stored 1
            // prints as Kadın. A code that is not listed prints as itself, so old or foreign
            // values stay visible. An entry with nothing before its equals sign is passed over.
            if (t.Secenekler)
                for (const QString& s : QString::fromUtf16(t.Secenekler).split(u';')) {
                    const qsizetype esit = s.indexOf(u'=');
                    if (esit > 0 && s.left(esit) == v.toString().trimmed()) return s.mid(esit + 1);
                }
            return v.toString();
        default:
            return v.toString().trimmed();
        }
    };
    if (!kayit.isEmpty())
        for (const TKurulanAlan& a : Alanlar().Liste()) {
            const QString alan = QString::fromLatin1(a.Tanim->Alan);
            // The picture has no text form and is set separately below. A field whose name
            // contains SIFRE is left out, so one added to the table later is covered as well.
            if (a.Tanim->Tur == aeResim || alan.contains(QStringLiteral("SIFRE"))) continue;
            const QString deger = metin(*a.Tanim, kayit.value(alan, Variant::null()));
            if (!deger.isEmpty()) fBaski->Satirlar.push_back({a.Baslik, deger});
        }
    // The picture view is looked up after this call, because it belongs to the design that the
    // call sets up.
    UyeBaskilari::RaporuHazirla(Rapor, *fBaski, &UyeBaskilari::UyeKartiTasarimi);
    // A design may come without this view; the picture is then simply left out of the print.
    if (auto* resim = Rapor.find<report::PictureView>(QStringLiteral("pResim"))) {
        // Without a stored picture an empty byte array is passed, together with the identity
        // number as a second way to find one.
        const Variant r = kayit.value(QStringLiteral("RESIM"), Variant::null());
        resim->Picture = UyeBaskilari::UyeResmi(kayit.value(QStringLiteral("NC_TCKIMLIK")).toString(),
                                                r.isNullOrEmpty() ? QByteArray() : r.toBytes());
    }
}

// The files are filed under the kind ikUyeKarti and the member number as text. The number is the
// one shown in the editor, so files entered from a card belong to that number and not to the
// record's ID.
void TUye_Karti_Sanal::Belgeler() {
    Dosya_Yonetimi_ListeHizli_SanalOrnegi()->Execute(-1, ikUyeKarti, QString::number(UyeNo()), TDateTime(),
                                                     QStringLiteral("ÜYE"));
}
