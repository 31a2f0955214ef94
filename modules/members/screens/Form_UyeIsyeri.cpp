/*
 * Holds the card on which a member workplace is entered and the list from which one is picked. The
 * list hands its add, edit and delete commands to the single shared card. A new card is given a
 * suggested code in KayitAcildi, and KayitYapilabilir checks the code once more before the row is
 * stored. The picker's Execute searches, shows the list and leaves the chosen code in IsyeriKodu.
 */
#include "modules/members/screens/Form_UyeIsyeri.h"

#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/Numaralandirmalar.h"
#include "modules/members/UyeIsyerleri.h"
#include "platform/ui/EditBase.h"
#include "ui/framework/MurvaExpress.h"

using namespace MurvaExpress;

namespace {

// The field table repeats these group captions row by row; one constant for each keeps the rows of
// a group spelled alike.
constexpr const char16_t* kIsyeri = u"İŞYERİ BİLGİLERİ";
constexpr const char16_t* kIletisim = u"İLETİŞİM";
constexpr const char16_t* kYetkili = u"YETKİLİLER";

// clang-format off
constexpr TAlanTanimi kAlanlar[] = {
    {.Alan = "ISYERI_KODU", .Grup = kIsyeri, .Baslik = u"Kodu :", .Bayraklar = abZorunlu, .EditorAdi = "aKodu"},
    {.Alan = "UNVANI", .Grup = kIsyeri, .Baslik = u"Unvanı :", .Bayraklar = abZorunlu, .EditorAdi = "aUnvani"},
    {.Alan = "SEKTOR", .Grup = kIsyeri, .Baslik = u"Sektör :", .EditorAdi = "aSektor"},
    {.Alan = "KURULUS_YILI", .Grup = kIsyeri, .Baslik = u"Kuruluş Yılı :", .EditorAdi = "aKurulusYili"},
    {.Alan = "FAALIYET_TURU", .Grup = kIsyeri, .Baslik = u"Faaliyet Türü :", .EditorAdi = "aFaaliyetTuru"},
    {.Alan = "VERGI_DAIRESI", .Grup = kIsyeri, .Baslik = u"Vergi Dairesi :", .EditorAdi = "aVergiDairesi"},
    {.Alan = "VERGI_NO", .Grup = kIsyeri, .Baslik = u"Vergi Numarası :", .EditorAdi = "aVergiNumarasi"},
    {.Alan = "CALISAN_SAYI", .Tur = aeTamSayi, .Grup = kIsyeri, .Baslik = u"Çalışan Sayısı :", .EditorAdi = "aCalisanSayisi"},
    {.Alan = "TEL_1", .Grup = kIletisim, .Baslik = u"Telefon 1 :", .EditorAdi = "aTelefon1"},
    {.Alan = "TEL_2", .Grup = kIletisim, .Baslik = u"Telefon 2 :", .EditorAdi = "aTelefon2"},
    {.Alan = "TEL_FAKS1", .Grup = kIletisim, .Baslik = u"Faks 1 :", .EditorAdi = "aFaks1"},
    {.Alan = "TEL_FAKS2", .Grup = kIletisim, .Baslik = u"Faks 2 :", .EditorAdi = "aFaks2"},
    {.Alan = "TEL_CEP1", .Grup = kIletisim, .Baslik = u"Cep Telefonu 1 :", .EditorAdi = "aCep1"},
    {.Alan = "TEL_CEP2", .Grup = kIletisim, .Baslik = u"Cep Telefonu 2", .EditorAdi = "aCep2"},
    {.Alan = "EMAIL", .Grup = kIletisim, .Baslik = u"e-Posta Adresi :", .EditorAdi = "aEPosta_KH"},
    {.Alan = "WEB", .Grup = kIletisim, .Baslik = u"Web Sayfası :", .EditorAdi = "aWeb_KH"},
    {.Alan = "ADRES", .Tur = aeMemo, .Grup = kIletisim, .Baslik = u"Adresi :", .EditorAdi = "aAdres"},
    {.Alan = "ADRES_ILILCE", .Grup = kIletisim, .Baslik = u"İl-İlçe", .Uzunluk = 30, .EditorAdi = "aAdresIlilce"},
    {.Alan = "YETKILI1", .Grup = kYetkili, .Baslik = u"1. Yetkili :", .EditorAdi = "aYetkili1"},
    {.Alan = "YETKILI1_GOREV", .Grup = kYetkili, .Baslik = u"Görevi :", .Bayraklar = abYanina, .EditorAdi = "aYetkili1Gorev"},
    {.Alan = "YETKILI2", .Grup = kYetkili, .Baslik = u"2. Yetkili", .EditorAdi = "aYetkili2"},
    {.Alan = "YETKILI2_GOREV", .Grup = kYetkili, .Baslik = u"Görevi :", .Bayraklar = abYanina, .EditorAdi = "aYetkili2Gorev"},
    {.Alan = "URUNLERI", .Tur = aeMemo, .Grup = kYetkili, .Baslik = u"Ürünler :", .EditorAdi = "aUrunleri_GY"},
    {.Alan = "GENIS_ACIKLAMA", .Tur = aeMemo, .Grup = kYetkili, .Baslik = u"Geniş Açıklama :", .EditorAdi = "aGenisAciklama_GY"},
};
// clang-format on

constexpr TListeTanimi kTanim{
    "TUyeIsyeriListesi", u"İŞYERİ LİSTESİ", "UYEISYERI", "grUyeIsyeri", 620, 460, true};

// Secildi reads ISYERI_KODU from the focused row by this name, so the column has to stay in the
// table even if it were hidden.
constexpr TListeSutunu kSutunlar[] = {
    {"ID", u"ID", "Integer", false},
    {"ISYERI_KODU", u"İşyeri Kodu"},
    {"UNVANI", u"İşyeri Unvanı", "String", true, false, 260},
    {"SEKTOR", u"Sektör", "String", false},
    {"TEL_1", u"Telefon 1", "String", false},
    {"VERGI_DAIRESI", u"Vergi Dairesi", "String", false},
    {"VERGI_NO", u"Vergi Numarası", "String", false},
    {"YETKILI1", u"1. Yetkili", "String", false},
};

// The pointer can be null while no firm database is open; KayitAcildi and KayitYapilabilir test it
// before they dereference it.
fb::Database* Vt() {
    return Kitaplik::Oturum().FirmaVeritabani;
}

} // namespace

// The code and name fields given to the base form must exist in kAlanlar under the same names;
// they are also its two mandatory fields.
TUyeIsyeriDetay_Sanal::TUyeIsyeriDetay_Sanal(QWidget* parent)
    : TBazKartFormu(QStringLiteral("UYEISYERI"), QStringLiteral("ID"), parent) {
    setObjectName(QStringLiteral("UyeIsyeriDetay_Sanal"));
    setWindowTitle(QStringLiteral("İŞYERİ DETAYLAR"));
    KayitTuru = ikUyeIsyeri;
    KodAlani = QStringLiteral("ISYERI_KODU");
    AdAlani = QStringLiteral("UNVANI");
    AlanlariKur(kAlanlar, QStringLiteral("a"));
    TamamIptalDugmeleri(QStringLiteral("&Kaydet"));
    resize(620, 640);
}

// Sets the title and, for a new record, writes the next free code into the code field as a
// suggestion that can be typed over. The focus goes to that field in both cases.
void TUyeIsyeriDetay_Sanal::KayitAcildi(bool Yeni) {
    setWindowTitle(Yeni ? QStringLiteral("ÜYE İŞYERİ YENİ KAYIT EKLENİYOR")
                        : QStringLiteral("ÜYE İŞYERİKAYIT DÜZENLENİYOR"));
    TcxCustomEdit* kod = Alanlar().Editor(QStringLiteral("ISYERI_KODU"));
    if (Yeni && Vt()) {
        // fYukleniyor marks the change as the form's own and not the user's. The earlier value is
        // put back instead of false, in case a surrounding load had already raised it.
        const bool eski = fYukleniyor;
        fYukleniyor = true;
        kod->SetEditValue(Variant(UyeIsyerleri::SonrakiIsyeriKodu(*Vt())));
        fYukleniyor = eski;
    }
    GuvenliOdaklan(kod);
}

// Returning true lets the save go on. An existing record is not checked, since its own code would
// be found and refused. For a new one the check is needed even if the suggestion was kept, because
// another user can store the same code while the card is open.
bool TUyeIsyeriDetay_Sanal::KayitYapilabilir() {
    if (!YeniKayit() || !Vt()) return true;
    const QString kod = Alanlar().Editor(QStringLiteral("ISYERI_KODU"))->EditValue().toString().trimmed();
    // Only a new workplace must bring a code of its own.
    if (!UyeIsyerleri::IsyeriKoduVar(*Vt(), kod)) return true;
    Kitaplik::Bildir(
        u'"' + kod +
            QStringLiteral("\" Kodu daha önceden kullanılmıştır.\rLütfen gerekli değişikliği yapınız."),
        QStringLiteral("KAYIT YAPILAMADI !"), Kitaplik::mrProblem);
    // The focus returns to the code field, so that the refused value can be corrected at once.
    GuvenliOdaklan(Alanlar().Editor(QStringLiteral("ISYERI_KODU")));
    return false;
}

TUyeIsyeriListesi_Sanal::TUyeIsyeriListesi_Sanal(QWidget* parent) : TBazListeFormu(kTanim, parent) {
    SutunlariKur(kSutunlar);
    SecimListesi = true;
    // The list gets its card here, which is why the commands below bring no functions of their
    // own, unlike a list that opens its card itself.
    KartAyarla(UyeIsyeriDetay_SanalOrnegi());
    KomutlariKur({{lkTamam}, {lkEkle}, {lkDuzelt}, {lkSil}, {lkIptal}});
}

// The query has the ARANAN parameter just when there is something to search for, so both places
// test the same text. The parameter is cut to 60 characters and must be set before Yenile runs the
// query.
void TUyeIsyeriListesi_Sanal::Ara(const QString& Aranan) {
    const QString metin = Donusumler::BuyukHarfTR(Aranan.trimmed());
    SerbestSorgu(UyeIsyerleri::SecimSorgusu(!metin.isEmpty()));
    if (!metin.isEmpty())
        Baglanti()->Parametre(QStringLiteral("ARANAN"))->SetAsVariant(Variant(metin.left(60)));
    Yenile();
}

// IsyeriKodu is emptied before the list is shown, so a caller does not find the choice of an
// earlier call.
bool TUyeIsyeriListesi_Sanal::Execute(const QString& Aranan) {
    IsyeriKodu.clear();
    Ara(Aranan);
    return Goster();
}

// A negative Kayit stands for no chosen row and clears the code; otherwise the code is trimmed
// before it is handed on.
void TUyeIsyeriListesi_Sanal::Secildi(int Kayit) {
    IsyeriKodu = Kayit >= 0 ? OdakDegeri(QStringLiteral("ISYERI_KODU")).toString().trimmed() : QString();
}

// Also called from the constructor of the list, so the card exists by the time the list is first
// shown. Both live until the program ends.
TUyeIsyeriDetay_Sanal* UyeIsyeriDetay_SanalOrnegi() {
    static auto* d = new TUyeIsyeriDetay_Sanal;
    return d;
}

TUyeIsyeriListesi_Sanal* UyeIsyeriListesi_SanalOrnegi() {
    static auto* l = new TUyeIsyeriListesi_Sanal;
    return l;
}
