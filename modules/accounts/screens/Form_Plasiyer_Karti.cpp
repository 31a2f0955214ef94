/*
 * Describes the sales representative card as a table of fields and leaves the building of editors,
 * loading and saving to TBazKartFormu. The constructor binds the base to the PLASIYER table with
 * ID as its key, then passes it the field table. Entries with the same Grup text belong together,
 * and choice fields list their options as number and label pairs, such as 1=Erkek. The card is
 * shared: the representatives' list takes it from Plasiyer_Karti_SanalOrnegi.
 */
#include "modules/accounts/screens/Form_Plasiyer_Karti.h"

using namespace MurvaExpress;

namespace {

// Several entries below refer to these group titles. Naming each once keeps the text identical, so
// that a spelling difference cannot split a group in two.
constexpr const char16_t* kBilgiler = u"PLASİYER BİLGİLERİ";
constexpr const char16_t* kIletisim = u"İLETİŞİM";
constexpr const char16_t* kPrim = u"SATIŞ PRİM ÜCRET BİLGİLERİ";
constexpr const char16_t* kTarih = u"dd/MM/yyyy";
// The part after the semicolon is the pattern for negative amounts. The premium percentages use
// this pattern too, so they also get two decimals.
constexpr const char16_t* kTutar = u",0.00;-,0.00";

// clang-format off
constexpr TAlanTanimi kAlanlar[] = {
    {.Alan = "KODU", .Grup = kBilgiler, .Baslik = u"Kodu", .Uzunluk = 15},
    {.Alan = "TC_KIMLIK_NO", .Grup = kBilgiler, .Baslik = u"Tc Kimlik No", .Uzunluk = 11},
    {.Alan = "ADI_SOYADI", .Grup = kBilgiler, .Baslik = u"Adı Soyadı ", .Uzunluk = 50},
    {.Alan = "CINSIYETI", .Tur = aeSecim, .Grup = kBilgiler, .Baslik = u"Cinsiyeti", .Secenekler = u"1=Erkek;2=Kadın"},
    {.Alan = "IS_BASI_TARIHI", .Tur = aeTarih, .Grup = kBilgiler, .Baslik = u"İşe bAşlama Tarihi", .Bicim = kTarih},
    {.Alan = "ISTEN_AYRILMA_TARIHI", .Tur = aeTarih, .Grup = kBilgiler, .Baslik = u"İşten Ayrılma Tarihi", .Bicim = kTarih},
    {.Alan = "DOGUM_TARIHI", .Tur = aeTarih, .Grup = kBilgiler, .Baslik = u"Doğum Tarihi", .Bicim = kTarih},
    {.Alan = "TELEFON_EV", .Grup = kIletisim, .Baslik = u"Ev Telefonu", .Uzunluk = 15},
    {.Alan = "TELEFON_CEP", .Grup = kIletisim, .Baslik = u"Cep Telefonu", .Uzunluk = 15},
    {.Alan = "TELEFON_FAKS", .Grup = kIletisim, .Baslik = u"Faks", .Uzunluk = 15},
    {.Alan = "EPOSTA", .Grup = kIletisim, .Baslik = u"E Posta Adresi", .Uzunluk = 80},
    {.Alan = "FOTOGRAF", .Tur = aeResim, .Grup = u"FOTOĞRAF", .Baslik = u""},
    {.Alan = "SABIT_MAASI", .Tur = aeTutar, .Grup = kPrim, .Baslik = u"Sabit Ücreti", .Bicim = kTutar},
    {.Alan = "PRIM_HESAP_YONTEMI", .Tur = aeSecim, .Grup = kPrim, .Baslik = u"Hesaplama Yöntemi", .Secenekler = u"1=Aylık;2=Haftalık;3=Günlük"},
    {.Alan = "SATIS_TUTARI_1", .Tur = aeTutar, .Grup = kPrim, .Baslik = u"SATIŞ TUTARI", .Bicim = kTutar},
    {.Alan = "SATIS_TUTARI_1_YUZDE", .Tur = aeTutar, .Grup = kPrim, .Baslik = u"PRİM YÜZDESİ", .Bayraklar = abYanina, .Bicim = kTutar},
    {.Alan = "SATIS_TUTARI_2", .Tur = aeTutar, .Grup = kPrim, .Baslik = u"SATIŞ TUTARI", .Bicim = kTutar},
    {.Alan = "SATIS_TUTARI_2_YUZDE", .Tur = aeTutar, .Grup = kPrim, .Baslik = u"PRİM YÜZDESİ", .Bayraklar = abYanina, .Bicim = kTutar},
    {.Alan = "SATIS_TUTARI_3", .Tur = aeTutar, .Grup = kPrim, .Baslik = u"SATIŞ TUTARI", .Bicim = kTutar},
    {.Alan = "SATIS_TUTARI_3_YUZDE", .Tur = aeTutar, .Grup = kPrim, .Baslik = u"PRİM YÜZDESİ", .Bayraklar = abYanina, .Bicim = kTutar},
    {.Alan = "SATIS_TUTARI_4", .Tur = aeTutar, .Grup = kPrim, .Baslik = u"SATIŞ TUTARI", .Bicim = kTutar},
    {.Alan = "SATIS_TUTARI_4_YUZDE", .Tur = aeTutar, .Grup = kPrim, .Baslik = u"PRİM YÜZDESİ", .Bayraklar = abYanina, .Bicim = kTutar},
    {.Alan = "SATIS_TUTARI_5", .Tur = aeTutar, .Grup = kPrim, .Baslik = u"SATIŞ TUTARI", .Bicim = kTutar},
    {.Alan = "SATIS_TUTARI_5_YUZDE", .Tur = aeTutar, .Grup = kPrim, .Baslik = u"PRİM YÜZDESİ", .Bayraklar = abYanina, .Bicim = kTutar},
};
// clang-format on

} // namespace

TPlasiyer_Karti_Sanal::TPlasiyer_Karti_Sanal(QWidget* parent)
    : TBazKartFormu(QStringLiteral("PLASIYER"), QStringLiteral("ID"), parent) {
    setObjectName(QStringLiteral("Plasiyer_Karti_Sanal"));
    setWindowTitle(QStringLiteral("PLASİYER KARTI"));
    // The object name repeats the accessor vbPLasiyer, including its unusual capital L; a lookup
    // by name has to use the same spelling.
    Baglanti()->setObjectName(QStringLiteral("vbPLasiyer"));
    // This is the same screen name that the list form passes to YetkiEkraniAyarla, so card and
    // list refer to one entry in the access rights.
    SetYetkiEkranAdi(QStringLiteral("TPlasiyer_Listesi"));
    // The entries of kAlanlar set no EditorAdi, unlike those of the tax-office and district cards,
    // which name their editors and pass an empty string here.
    AlanlariKur(kAlanlar, QStringLiteral("aPLASIYER_"));
    TamamIptalDugmeleri(QStringLiteral("&Kaydet"));
    resize(560, 720);
}

TPlasiyer_Karti_Sanal* Plasiyer_Karti_SanalOrnegi() {
    // Built on the first call, which must come after the QApplication exists because it creates a
    // widget. It has no parent and is not deleted here, so pointers to it stay usable until the
    // program ends.
    static TPlasiyer_Karti_Sanal* kart = new TPlasiyer_Karti_Sanal;
    return kart;
}
