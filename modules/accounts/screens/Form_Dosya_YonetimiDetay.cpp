/*
 * Edits the record of one stored file and opens the file itself. DosyaSec notes the path of a
 * chosen file in fYol and shows its details, and KaydiYaz later hands both the record and that
 * path to DosyaKaydet. An empty fYol means that no new file was chosen, which is allowed only for
 * a record that already exists. The caller sets Degiskenler before the card opens, because
 * KayitAcildi copies the owner's data from it into a new record. Opening goes through
 * DepolananDosyayiAc, which the file list uses as well.
 */
#include "modules/accounts/screens/Form_Dosya_YonetimiDetay.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "platform/ui/EditBase.h"

#include <QBoxLayout>
#include <QFileDialog>
#include <QPushButton>

using namespace MurvaExpress;

namespace {

constexpr const char16_t* kBilgi = u"DOSYA BİLGİLERİ";
constexpr const char16_t* kOzellik = u"DOSYA ÖZELLİKLERİ";
constexpr const char16_t* kBagli = u"BAĞLI OLDUĞU İŞLEM BİLGİLERİ";

// clang-format off
constexpr TAlanTanimi kAlanlar[] = {
    {.Alan = "DOSYA_ADI", .Grup = kBilgi, .Baslik = u"Dosya Adı :", .Bayraklar = abSaltOkunur, .EditorAdi = "aDosyaAdi"},
    {.Alan = "DOSYA_BOYUTU", .Tur = aeTutar, .Grup = kBilgi, .Baslik = u"Dosya Boyutu", .Bayraklar = abSaltOkunur, .Bicim = u",0", .EditorAdi = "aDosyaBoyutu"},
    {.Alan = "DOSYA_UZANTISI", .Grup = kBilgi, .Baslik = u"Dosya Tipi :", .Bayraklar = abSaltOkunur, .EditorAdi = "aDosyaUzantisi"},
    {.Alan = "ACIKLAMA", .Tur = aeMemo, .Grup = kOzellik, .Baslik = u"Açıklama :", .EditorAdi = "aAciklama_GY"},
    {.Alan = "GRUP_KODU", .Grup = kOzellik, .Baslik = u"Grup Kodu :", .EditorAdi = "aGrupKodu"},
    {.Alan = "OZEL_KOD", .Grup = kOzellik, .Baslik = u"Özel Kod :", .EditorAdi = "aOzelKod"},
    {.Alan = "BELGE_NO", .Grup = kBagli, .Baslik = u"Belge No :", .Bayraklar = abSaltOkunur},
    {.Alan = "ISLEM_TURU", .Tur = aeTamSayi, .Grup = kBagli, .Baslik = u"İşlem Türü :", .Bayraklar = abSaltOkunur},
    {.Alan = "ISLEM_ID", .Tur = aeTamSayi, .Grup = kBagli, .Baslik = u"İşlem ID :", .Bayraklar = abSaltOkunur},
    {.Alan = "KOD", .Grup = kBagli, .Baslik = u"Kod :", .Bayraklar = abSaltOkunur},
    {.Alan = "EKLEME_TARIHI", .Tur = aeTarih, .Grup = kBagli, .Baslik = u"Ekleme Tarihi :", .Bayraklar = abSaltOkunur, .Bicim = u"dd/MM/yyyy"},
    {.Alan = "BELGE_TARIHI", .Tur = aeTarih, .Grup = kBagli, .Baslik = u"Belge Tarihi :", .Bayraklar = abSaltOkunur, .Bicim = u"dd/MM/yyyy"},
};
// clang-format on

using Kitaplik::Bildir;

} // namespace

void DepolananDosyayiAc(int ID) {
    using namespace DosyaYonetimi;
    // The database is dereferenced below, so without one the call ends quietly.
    if (!Kitaplik::Oturum().FirmaVeritabani) return;
    TAcmaAyarlari ayar;
    // Handed to DosyayiAc as the way to ask the user. Only the answer dgEvet counts as consent;
    // whatever else the message window returns means no.
    ayar.Onayla = [](const QString& Ad) {
        return Kitaplik::EkranArayuzu().MesajPenceresi(
                   Variant(CalistirmaSorusu(Ad)), QStringLiteral("DİKKAT !"), Kitaplik::mrDikkat1,
                   {Kitaplik::dgEvet, Kitaplik::dgHayir}, Kitaplik::dgHayir, nullptr) == Kitaplik::dgEvet;
    };
    const TAcmaSonucu s = DosyaYonetimi::DosyayiAc(*Kitaplik::Oturum().FirmaVeritabani, ID, ayar);
    // An empty text from AcmaHataMetni means there is nothing to report, so no message appears.
    if (const QString m = AcmaHataMetni(s); !m.isEmpty()) Bildir(m, QStringLiteral("DOSYA"));
}

TDosya_Yonetimi_Detay_Sanal::TDosya_Yonetimi_Detay_Sanal(QWidget* parent)
    : TBazKartFormu(QStringLiteral("DOSYALAR"), QStringLiteral("ID"), parent) {
    setObjectName(QStringLiteral("Dosya_Yonetimi_Detay_Sanal"));
    setWindowTitle(QStringLiteral("DOSYA YÖNETİMİ DETAYLARI"));
    AlanlariKur(kAlanlar, QString());
    auto* sec = new QPushButton(QStringLiteral("Dosya Seçiniz :"), this);
    sec->setObjectName(QStringLiteral("aDosya"));
    // A cancelled file dialog returns an empty path; ignoring it keeps the file chosen earlier.
    connect(sec, &QPushButton::clicked, this, [this] {
        const QString yol = QFileDialog::getOpenFileName(this);
        if (!yol.isEmpty()) DosyaSec(yol);
    });
    auto* ac = new QPushButton(QStringLiteral("&Dosyayı Aç"), this);
    ac->setObjectName(QStringLiteral("btnDosyayiAc"));
    connect(ac, &QPushButton::clicked, this, [this] { DosyayiAc(); });
    TamamIptalDugmeleri(QStringLiteral("&Kaydet"));
    if (auto* ana = qobject_cast<QBoxLayout*>(layout())) {
        auto* satir = new QHBoxLayout;
        satir->addWidget(sec);
        satir->addStretch();
        satir->addWidget(ac);
        // Puts the row in front of the last item of the layout: with three items it goes in at
        // index 2. This counts on the fields and the OK/cancel buttons having been added already,
        // so it has to stay after TamamIptalDugmeleri.
        ana->insertLayout(ana->count() - 1, satir);
    }
    resize(480, 520);
}

// The const_cast is needed because this const method calls Alanlar() on a non-const object.
// Callers here use the result without a null check, so the name must be one from kAlanlar.
TcxCustomEdit* TDosya_Yonetimi_Detay_Sanal::Editor(const char* Alan) const {
    return const_cast<TDosya_Yonetimi_Detay_Sanal*>(this)->Alanlar().Editor(QString::fromLatin1(Alan));
}

// Only reads the file's details and shows them; nothing is stored until KaydiYaz runs. The path is
// kept because the card has no field for it.
void TDosya_Yonetimi_Detay_Sanal::DosyaSec(const QString& Yol) {
    DosyaYonetimi::TDosyaKaydi k;
    DosyaYonetimi::DosyaBilgileriniAl(Yol, k);
    fYol = Yol;
    Editor("DOSYA_ADI")->SetEditValue(Variant(k.DosyaAdi));
    Editor("DOSYA_BOYUTU")->SetEditValue(Variant(Currency::fromDouble(k.DosyaBoyutu)));
    Editor("DOSYA_UZANTISI")->SetEditValue(Variant(k.DosyaUzantisi));
    Editor("EKLEME_TARIHI")->SetEditValue(Variant(k.EklemeTarihi));
}

void TDosya_Yonetimi_Detay_Sanal::KayitAcildi(bool Yeni) {
    // The card is one shared object, so a path left from an earlier record would otherwise be
    // saved with this one.
    fYol.clear();
    // An existing record keeps its own owner; only a new one takes it from Degiskenler. If the
    // owner has no document date, today's date is used.
    if (Yeni) {
        Editor("BELGE_TARIHI")
            ->SetEditValue(
                Variant(Degiskenler.BelgeTarihi.isEmpty() ? DateTimeUtils::Date() : Degiskenler.BelgeTarihi));
        Editor("BELGE_NO")->SetEditValue(Variant(Degiskenler.BelgeNo));
        Editor("ISLEM_TURU")->SetEditValue(Variant(Degiskenler.IslemTuru));
        Editor("ISLEM_ID")->SetEditValue(Variant(Degiskenler.IslemID));
        Editor("KOD")->SetEditValue(Variant(Degiskenler.Kod));
    }
    IlkOdakAyarla(findChild<QWidget*>(QStringLiteral("aDosya")));
}

void TDosya_Yonetimi_Detay_Sanal::DosyayiAc() {
    // A new record has no ID yet under which a stored file could be found, even if a file has
    // already been chosen.
    if (YeniKayit()) {
        Bildir(QStringLiteral("Dosya açmak için kayıtlı dosya olması gerekmektedir."),
               QStringLiteral("DOSYA KAYIT EDİLMEDİ"));
        return;
    }
    DepolananDosyayiAc(KayitID());
}

namespace {
// Builds the refusal shared by KayitYapilabilir and KaydiYaz, with the same title and picture. It
// names no field, since the reason may concern the chosen file.
TKayitSonucu Kaydedilemez(const QString& Neden) {
    TKayitSonucu s = TKayitSonucu::Reddet(Neden, {}, QStringLiteral("KAYIT YAPILAMAZ"));
    s.Resim = Kitaplik::mrDikkat1;
    return s;
}
} // namespace

// Collects all the reasons first and shows them in one message, one to a line, so the user does
// not meet them one at a time.
bool TDosya_Yonetimi_Detay_Sanal::KayitYapilabilir() {
    QStringList eksik;
    // Both conditions are needed: a stored record can be saved without choosing a file, for
    // example to change only its description.
    if (fYol.isEmpty() && YeniKayit())
        eksik << QStringLiteral("Kayıt veya Düzelteme İşlemi İçin Dosya Seçmeniz Gerekmektedir.");
    if (EditorBos(Editor("EKLEME_TARIHI"))) eksik << QStringLiteral("Ekleme Tarihi Boş Bırakılamaz.");
    if (eksik.isEmpty()) return true;
    Reddedildi(Kaydedilemez(eksik.join(u'\n')));
    return false;
}

TKayitSonucu TDosya_Yonetimi_Detay_Sanal::KaydiYaz(const TKartDegerleri& d, bool /*Kopya*/) {
    using namespace DosyaYonetimi;
    if (!Kitaplik::Oturum().FirmaVeritabani) return TKayitSonucu::Vazgecildi();
    TDosyaKaydi k;
    k.ID = KayitID();
    k.DosyaAdi = d.Metin("DOSYA_ADI");
    k.DosyaUzantisi = d.Metin("DOSYA_UZANTISI");
    k.DosyaBoyutu = d.Ondalik("DOSYA_BOYUTU");
    // Must come after the three fields above are read, since a newly chosen file replaces what the
    // card shows. Without a new file those values stay as the card holds them.
    if (!fYol.isEmpty()) DosyaBilgileriniAl(fYol, k);
    // With a new file the date is the one DosyaBilgileriniAl has just filled in; otherwise the
    // record keeps the date on the card.
    k.EklemeTarihi = fYol.isEmpty() ? d.Tarih("EKLEME_TARIHI") : k.EklemeTarihi;
    k.Aciklama = d.Metin("ACIKLAMA");
    k.BelgeTarihi = d.Tarih("BELGE_TARIHI");
    k.BelgeNo = d.Metin("BELGE_NO");
    k.GrupKodu = d.Metin("GRUP_KODU");
    k.OzelKod = d.Metin("OZEL_KOD");
    // The fallback is -1 and not 0, because the file list treats a kind of 0 as a real one (its
    // criterion is in force from 0 upwards).
    k.IslemTuru = d.TamSayi("ISLEM_TURU", -1);
    k.IslemID = d.TamSayi("ISLEM_ID", -1);
    k.Kod = d.Metin("KOD");
    // Checked before the database is touched, so a refused file type leaves nothing half stored.
    if (const QString h = UzantiHatasi(k.DosyaUzantisi); !h.isEmpty()) return Kaydedilemez(h);
    try {
        DosyaKaydet(*Kitaplik::Oturum().FirmaVeritabani, k, fYol);
    } catch (const std::exception& e) {
        // The card reports the failure as a refusal and fYol is kept, so the user can save again
        // without choosing the file anew.
        return Kaydedilemez(QString::fromUtf8(e.what()));
    }
    // The file has been stored; clearing the path keeps a second save of the same card from
    // handing it over again.
    fYol.clear();
    return TKayitSonucu::Kaydedildi(k.ID);
}

// Created on the first call and shared from then on, so the QApplication must exist by then. What
// one caller leaves in Degiskenler stays until the next one sets it.
TDosya_Yonetimi_Detay_Sanal* Dosya_Yonetimi_Detay_SanalOrnegi() {
    static TDosya_Yonetimi_Detay_Sanal* kart = new TDosya_Yonetimi_Detay_Sanal;
    return kart;
}
