/*
 * Builds and runs the card of one import or export file. A table of field definitions becomes the
 * editors, and the base card then works through the overridden steps: KayitAcildi prepares the
 * editors of the opened record, KayitYapilabilir refuses incomplete input, KaydiYaz copies the
 * values into a file record and stores it, and KayitYapildi closes the dialog. AcilanTip is shared
 * by these steps and decides which fields show, which right is asked for and which TIP is stored,
 * so it has to be set before the record is opened.
 */
#include "modules/stock/screens/Form_IthalatIhracatDetay.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/Numaralandirmalar.h"
#include "core/lib/ui/KitaplikUyarilar.h"
#include "modules/common/DovizKurlari.h"
#include "modules/stock/IthalatIhracatDosyalari.h"
#include "ui/framework/KartServisleri.h"
#include "ui/framework/KavDataListeleri.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/MurvaExpressEditors.h"
#include "ui/framework/YetkiKontrol.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

using namespace MurvaExpress;

namespace {

// Several fields name the same group through these constants, so a caption is changed in one place
// and its fields stay together.
constexpr const char16_t* kDetay = u"Dosya Detayları";
constexpr const char16_t* kBeyan = u"Gümrük Beyannamesi";
constexpr const char16_t* kSayi = u",0.00;-,0.00";

// clang-format off
constexpr TAlanTanimi kAlanlar[] = {
    {.Alan = "DOSYA_NO", .Grup = kDetay, .Baslik = u"Dosya Numarası", .EditorAdi = "aDosyaNo"},
    {.Alan = "DURUM", .Tur = aeSecim, .Grup = kDetay, .Baslik = u"Durum", .Secenekler = u"T=Açık;F=Kapalı", .EditorAdi = "aDurum"},
    {.Alan = "CARI_KOD", .Grup = kDetay, .Baslik = u"Cari Hesap", .EditorAdi = "aCariKod"},
    {.Alan = "ACIKLAMA", .Grup = kDetay, .Baslik = u"Açıklamalar", .EditorAdi = "aAciklamalar"},
    {.Alan = "IADE_ISLEM_TURU", .Tur = aeSecim, .Grup = kDetay, .Baslik = u"İşlem Türü", .EditorAdi = "aIadeIslemTuru"},
    {.Alan = "TARIH_ACILIS", .Tur = aeTarih, .Grup = kDetay, .Baslik = u"Açılış Tarihi", .Bicim = u"dd/mm/yyyy", .EditorAdi = "aAcilisTarihi"},
    {.Alan = "TARIH_KAPANIS", .Tur = aeTarih, .Grup = kDetay, .Baslik = u"Çıkış Tarihi", .EditorAdi = "aKapanisTarihi"},
    {.Alan = "BEYAN_TESCIL_NO", .Grup = kBeyan, .Baslik = u"Tescil Numarası", .EditorAdi = "aBeyanTescilNo"},
    {.Alan = "NET_AGIRLIK", .Tur = aeTutar, .Grup = kBeyan, .Baslik = u"Net Ağırlığı", .Bicim = kSayi, .EditorAdi = "aNetAgirligi"},
    {.Alan = "BRUT_AGIRLIK", .Tur = aeTutar, .Grup = kBeyan, .Baslik = u"Brüt Ağırlığı", .Bicim = kSayi, .EditorAdi = "aBrutAgirligi"},
    {.Alan = "FATURA_TARIHI", .Tur = aeTarih, .Grup = kBeyan, .Baslik = u"Fatura Tarihi", .EditorAdi = "aFaturaTarihi"},
    {.Alan = "FATURA_NO", .Grup = kBeyan, .Baslik = u"Fatura Seri/Sıra No", .EditorAdi = "aFaturaNo"},
    {.Alan = "DOVIZ_CINSI", .Tur = aeSecim, .Grup = kBeyan, .Baslik = u"Döviz Cinsi", .EditorAdi = "aDovizCinsi"},
    {.Alan = "DOVIZ_KURU", .Tur = aeTutar, .Grup = kBeyan, .Baslik = u"Döviz Kuru", .Bayraklar = abOndalik, .Bicim = u",0.########;-,0.########", .EditorAdi = "aDovizKuru"},
    {.Alan = "DOVIZ_TUTAR", .Tur = aeTutar, .Grup = kBeyan, .Baslik = u"Döviz Tutarı", .Bicim = kSayi, .EditorAdi = "aDovizTutari"},
    {.Alan = "TL_TUTAR", .Tur = aeTutar, .Grup = kBeyan, .Baslik = u"TL Karşılığı", .EditorAdi = "aTLKarsiligi"},
    {.Alan = "TESLIM_SEKLI", .Grup = kBeyan, .Baslik = u"Teslim Şekli", .EditorAdi = "aTeslimSekli"},
    {.Alan = "GUMRUK_MUDURLUGU", .Grup = kBeyan, .Baslik = u"Gümrük Müdürlüğü", .EditorAdi = "aGumrukMudurlugu"},
    {.Alan = "DOVIZ_MASRAF_TUTARI", .Tur = aeTutar, .Grup = kBeyan, .Baslik = u"Döviz Masraf Tutarı", .Bicim = kSayi, .EditorAdi = "aDovizMasrafTutari"},
    {.Alan = "MASRAF_TUTARI", .Tur = aeTutar, .Grup = kBeyan, .Baslik = u"Masraf Tutarı", .EditorAdi = "aMasrafTutari"},
};
// clang-format on

// The refund transaction types of the VAT return's refund annex: the full exemptions by their
// article and title; the other refund rights show their code where no title is kept here.
constexpr std::pair<const char*, const char16_t*> kIadeTurleri[] = {
    {"301", u"301 - 11/1-a - Mal ihracatı"},
    {"302", u"302 - 11/1-a - Hizmet İhracatı"},
    {"303", u"303 - 11/1-a - Roaming hizmetleri"},
    {"304",
     u"304 - 13/a - Deniz, hava ve demiryolu taşıma araçlarının teslimi ve inşası, tadili, bakım ve onarımı"},
    {"305", u"305 - 13/b - Deniz ve hava taşıma araçları için liman ve hava meydanlarında yapılan hizmetler"},
    {"306", u"306 - 13/c - Petrol aramaları ve petrol boru hatlarının inşa ve modernizasyonuna ilişkin "
            u"yapılan teslim ve hizmetler"},
    {"307", u"307 - 13/c - Maden arama, altın, gümüş ve platin madenleri için işletme, zenginleştirme ve "
            u"rafinaj faaliyetlerine ilişkin teslim ve hizmetler"},
    {"308", u"308 - 13/d - Teşvikli yatırım mallarının teslimi"},
    {"309", u"309 - 13/e - Liman ve hava meydanlarının inşası, yenilenmesi ve genişletilmesi"},
    {"310", u"310 - 13/f - Ulusal güvenlik amaçlı teslim ve hizmetler"},
    {"311", u"311 - 14/1 - Uluslararası taşımacılık"},
    {"312", u"312 - 15/a - Diplomatik organ ve misyonlara yapılan teslim ve hizmetler"},
    {"313", u"313 - 15/b - Uluslararası kuruluşlara yapılan teslim ve hizmetler"},
    {"314", u"314 - 19/2 - Usulüne göre yürürlüğe girmiş uluslararası anlaşmalar kapsamındaki istisnalar "
            u"(iade hakkı tanınan)"},
    {"315", u"315 - 14/3 - İhraç konusu eşyayı taşıyan kamyon, çekici ve yarı romorklara yapılan motorin "
            u"teslimleri"},
    {"316", u"316 - 11/1-ğ - Serbest bölgelerdeki müşteriler için yapılan fason hizmetler"},
    {"317", u"317 - 17/4-s - Engellilerin eğitimleri, meslekleri ve günlük yaşamlarına ilişkin araç-gereç ve "
            u"bilgisayar programları"},
    {"350", u"350 -  - Diğerleri"},
    {"401", u"401 - 8/1 - Fazla ve yersiz ödenen vergiler"},
    {"403", nullptr},
    {"405", nullptr},
    {"406", nullptr},
    {"408", nullptr},
    {"409", nullptr},
    {"410", nullptr},
    {"411", nullptr},
    {"412", nullptr},
    {"413", nullptr},
    {"414", nullptr},
    {"415", nullptr},
    {"416", nullptr},
    {"417", nullptr},
    {"418", nullptr},
    {"419", nullptr},
    {"420", nullptr},
    {"421", nullptr},
    {"422", nullptr},
    {"423", nullptr},
    {"424", nullptr},
    {"425", nullptr},
    {"426", nullptr},
    {"427", nullptr},
    {"428", nullptr},
    {"429", nullptr},
    {"430", nullptr},
    {"431", nullptr},
    {"450", nullptr},
};

// Reads an editor as text, with null and empty both becoming an empty string, so that the callers
// need a single isEmpty test after trimming.
QString Metin(const TcxCustomEdit* e) {
    const Variant v = e->EditValue();
    return v.isNullOrEmpty() ? QString() : v.toString();
}

// Reads an editor as a date. A blank editor gives an empty TDateTime instead of a converted null,
// and the callers test that with isEmpty.
TDateTime Tarih(const TcxCustomEdit* e) {
    const Variant v = e->EditValue();
    return v.isNullOrEmpty() ? TDateTime() : v.toDateTime();
}

} // namespace

// The editors exist only after AlanlariKur, so everything that looks one up by its field name
// comes after it. The lookups use the names of kAlanlar; a field renamed there must be renamed
// here and in KaydiYaz too.
TIthalatIhracatDetay_Sanal::TIthalatIhracatDetay_Sanal(QWidget* parent)
    : TBazKartFormu(QStringLiteral("ITHALAT_IHRACAT"), QStringLiteral("ID"), parent) {
    setObjectName(QStringLiteral("IthalatIhracatDetay_Sanal"));
    setWindowTitle(QStringLiteral("İthalat İhracat Detay"));
    AlanlariKur(kAlanlar, QString());
    KayitTuru = ikIthalatIhracat;
    // The code field of this card is the account code and the name field is the file number, which
    // is easily taken for the reverse.
    KodAlani = QStringLiteral("CARI_KOD");
    AdAlani = QStringLiteral("DOSYA_NO");
    // The cast is not checked at run time. It relies on the table declaring this field as aeSecim,
    // so a change of the field's Tur has to be followed here; the same holds for DOVIZ_CINSI
    // below.
    auto* tur = static_cast<TcxImageComboBox*>(Editor("IADE_ISLEM_TURU"));
    // The stored value is the code in both cases; only the text differs. 301 has a title and is
    // listed by it, while 403 has a null title and is listed as "403".
    for (const auto& [kod, metin] : kIadeTurleri)
        tur->Properties()->Add(metin ? QString::fromUtf16(metin) : QLatin1String(kod),
                               Variant(QLatin1String(kod)));
    tur->Properties()->DropDownRows = 15;
    KavData::DovizCinsiKutusuDoldur(static_cast<TcxImageComboBox*>(Editor("DOVIZ_CINSI")), false);
    // The rate editor gets its button after it has been built, so UpdateButtons is called once the
    // list and the handler are in place, to make the editor take them over.
    auto* kur = static_cast<TcxCustomTextEdit*>(Editor("DOVIZ_KURU"));
    TcxEditButton kurDugmesi;
    kurDugmesi.Hint = QStringLiteral("Döviz Kurunu, kur tablosundaki kayıtlara göre günceller.");
    kur->Properties()->Buttons << kurDugmesi;
    kur->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) { aDovizKuruPropertiesButtonClick(); };
    kur->UpdateButtons();
    TamamIptalDugmeleri(QStringLiteral("&Kaydet"));
    auto* unvan = new TvxLabel;
    unvan->setObjectName(QStringLiteral("aCariUnvani"));
    aCariUnvani = unvan;
    // The title label joins the group of the account editor and is moved to the place right behind
    // it. With the account at index 2 the label goes to index 3, ahead of the description.
    if (TdxLayoutItem* cari = Alanlar().Oge(QStringLiteral("CARI_KOD"))) {
        TdxLayoutItem* oge = cari->Parent()->CreateItem(QString(), unvan);
        oge->MoveTo(cari->Parent(), cari->Index() + 1);
    }
    // Keyboard focus and key presses reach the inner line edit, not the editor around it, so the
    // filter is installed on the inner one.
    if (auto* l = Editor("CARI_KOD")->findChild<QLineEdit*>()) l->installEventFilter(this);
    resize(560, 580);
}

// Serves the account code's line edit. A focus loss caused by a popup, such as a context menu,
// does not count as leaving the field, since the user comes back to it afterwards.
bool TIthalatIhracatDetay_Sanal::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason) {
        // After the editor has posted what was typed.
        QTimer::singleShot(0, this, [this] {
            // The timer runs after the event has ended, and by then the card may have been closed.
            // The card object lives on while hidden, so without this test a check, and perhaps a
            // list, could appear for a closed card.
            if (isVisible()) aCariKodExit();
        });
    } else if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Space && (k->modifiers() & Qt::ControlModifier)) {
            aCariKodPropertiesButtonClick();
            // Returning true swallows the key, so Ctrl+Space opens the list without also typing a
            // space into the code.
            return true;
        }
    }
    return TBazKartFormu::eventFilter(o, e);
}

// The check comes first because it may replace what was typed, for instance a title, with the
// account's code. The editor is then read anew, so that CariKaydi belongs to the code that finally
// stands there.
void TIthalatIhracatDetay_Sanal::aCariKodExit() {
    auto* e = static_cast<TcxCustomTextEdit*>(Editor("CARI_KOD"));
    KodGirisi::CariKoduKontrolEt(e, aCariUnvani, CariKaydi);
    Kitaplik::CariKaydiOku(Metin(e).trimmed(), 0, CariKaydi);
}

void TIthalatIhracatDetay_Sanal::aCariKodPropertiesButtonClick() {
    KodGirisi::CariKoduListedenSec(static_cast<TcxCustomTextEdit*>(Editor("CARI_KOD")), aCariUnvani,
                                   CariKaydi);
}

// Fills the rate from the exit date and the currency. It changes nothing when the date is blank or
// no firm database is open; otherwise the rate typed before is overwritten.
void TIthalatIhracatDetay_Sanal::aDovizKuruPropertiesButtonClick() {
    TcxCustomEdit* cikis = Editor("TARIH_KAPANIS");
    const TDateTime tarih = Tarih(cikis);
    if (tarih.isEmpty()) {
        Kitaplik::EkranArayuzu().MesajPenceresi(
            Variant(QStringLiteral("Döviz kuru çekmek için çıkış tarihini giriniz.")),
            QStringLiteral("DİKKAT !"), Kitaplik::mrDikkat1, {Kitaplik::dgTamam}, Kitaplik::dgTamam, nullptr);
        // The focus is set after the message has been closed, so the user lands directly on the
        // date that is wanted.
        cikis->setFocus();
        return;
    }
    if (!Kitaplik::Oturum().FirmaVeritabani) return;
    // A blank currency counts as 0, the same value KayitAcildi gives a new file.
    const Variant doviz = Editor("DOVIZ_CINSI")->EditValue();
    // The Central Bank's forex buying rate of the exit date.
    Editor("DOVIZ_KURU")
        ->SetEditValue(Variant(OrtakIslemler::DovizKuruTureGore(
            *Kitaplik::Oturum().FirmaVeritabani,
            KavData::DovizKodu(doviz.isNullOrEmpty() ? 0 : doviz.toInt()), 0, tarih.toQDate())));
}

// Kind 0 asks for the right of the import list, any other value for that of the export list.
// KayitYapilabilir looks up the save right under this name.
QString TIthalatIhracatDetay_Sanal::YetkiEkrani() const {
    return AcilanTip == 0 ? QStringLiteral("TIthalatListesi") : QStringLiteral("TIhracatListesi");
}

// The kind is stored before the base opens the record, because KayitAcildi already reads it to
// show or hide the refund type.
bool TIthalatIhracatDetay_Sanal::Ac(int tip, int Kayit_ID) {
    AcilanTip = tip;
    return TBazKartFormu::Ac(Kayit_ID);
}

// Runs for each opened record on a card object that is used again and again, so it sets both
// directions of every state: visible or hidden, enabled or disabled, title or blank.
void TIthalatIhracatDetay_Sanal::KayitAcildi(bool Yeni) {
    if (TdxLayoutItem* o = Alanlar().Oge(QStringLiteral("IADE_ISLEM_TURU"))) o->SetVisible(AcilanTip != 0);
    if (Yeni) {
        // A new file starts as "T", which the field table lists as "Açık", and with currency 0, so
        // neither selection is blank when it is first saved.
        Editor("DURUM")->SetEditValue(QStringLiteral("T"));
        Editor("DOVIZ_CINSI")->SetEditValue(0);
    }
    // The record still holds the account of the file shown before. It is cleared first, so a blank
    // or unknown code leaves no foreign account behind, and the title is emptied along with it.
    CariKaydi = {};
    const QString cari = Metin(Editor("CARI_KOD")).trimmed();
    aCariUnvani->SetCaption(!cari.isEmpty() && Kitaplik::CariKaydiOku(cari, 0, CariKaydi) ? CariKaydi.Unvani
                                                                                          : QString());
    // A file's number stays once it is saved.
    Editor("DOSYA_NO")->setEnabled(Yeni);
    // The first focus goes to an editor that accepts input: the number for a new file, the opening
    // date for a stored one, whose number has just been disabled.
    IlkOdakAyarla(Yeni ? Editor("DOSYA_NO") : Editor("TARIH_ACILIS"));
}

// Decides whether saving may go on: first the right, then the required fields. The right is tested
// only once the rights have been loaded; until then the card does not refuse on that ground.
bool TIthalatIhracatDetay_Sanal::KayitYapilabilir() {
    // Files are kept by those who may save in the file list of their kind.
    if (YetkiKontrol::YetkilerYuklendi() &&
        !YetkiKontrol::EkranKomutYetkileri(YetkiEkrani()).contains(YetkiKontrol::ytKayit)) {
        Kitaplik::EkranArayuzu().MesajPenceresi(
            Variant(QStringLiteral("Üzgünüm, yeni dosya açkamay veya dosya bilgilerinde değişiklik yapmaya "
                                   "yetkiniz yok.")),
            QStringLiteral("YETKİ KONTROL"), Kitaplik::mrDikkat1, {Kitaplik::dgTamam}, Kitaplik::dgTamam,
            nullptr);
        return false;
    }
    // The first failure only, its editor focused.
    bool tamam = true;
    // The else-if chain stops at the first blank field, so one warning appears at a time, in the
    // order number, opening date, account. Texts are trimmed first, so a field of spaces counts as
    // blank. The warning helper receives tamam to report the failure.
    if (Metin(Editor("DOSYA_NO")).trimmed().isEmpty())
        Kitaplik::EksikBilgiUyarisi(QStringLiteral("Dosya No"), Editor("DOSYA_NO"), tamam);
    else if (Tarih(Editor("TARIH_ACILIS")).isEmpty())
        Kitaplik::EksikBilgiUyarisi(QStringLiteral("Açılış Tarihi"), Editor("TARIH_ACILIS"), tamam);
    else if (Metin(Editor("CARI_KOD")).trimmed().isEmpty())
        Kitaplik::EksikBilgiUyarisi(QStringLiteral("Cari Hesap"), Editor("CARI_KOD"), tamam);
    return tamam;
}

// Copies the editors into a file record and stores it. Without an open firm database the save is
// given up rather than reported as done.
TKayitSonucu TIthalatIhracatDetay_Sanal::KaydiYaz(const TKartDegerleri& d, bool /*Kopya*/) {
    if (!Kitaplik::Oturum().FirmaVeritabani) return TKayitSonucu::Vazgecildi();
    IthalatIhracatDosyalari::TDosyaKarti k;
    k.ID = KayitID();
    k.TIP = AcilanTip;
    // Number and account code are trimmed as in the check before saving, so a stray space neither
    // gets past the check nor makes a different number.
    k.DOSYA_NO = d.Metin("DOSYA_NO").trimmed();
    k.DURUM = d.Metin("DURUM");
    k.TARIH_ACILIS = d.Tarih("TARIH_ACILIS");
    k.TARIH_KAPANIS = d.Tarih("TARIH_KAPANIS");
    k.CARI_KOD = d.Metin("CARI_KOD").trimmed();
    k.ACIKLAMA = d.Metin("ACIKLAMA");
    k.IADE_ISLEM_TURU = d.Metin("IADE_ISLEM_TURU");
    // Records whether a refund type was chosen at all: "301" gives true, a blank selection gives
    // false.
    k.IadeIslemTuruSecili = !k.IADE_ISLEM_TURU.isEmpty();
    k.BEYAN_TESCIL_NO = d.Metin("BEYAN_TESCIL_NO");
    k.NET_AGIRLIK = d.Para("NET_AGIRLIK");
    k.BRUT_AGIRLIK = d.Para("BRUT_AGIRLIK");
    k.FATURA_TARIHI = d.Tarih("FATURA_TARIHI");
    k.FATURA_NO = d.Metin("FATURA_NO");
    k.DOVIZ_CINSI = d.TamSayi("DOVIZ_CINSI");
    k.DOVIZ_KURU = d.Ondalik("DOVIZ_KURU");
    k.DOVIZ_TUTAR = d.Para("DOVIZ_TUTAR");
    k.TL_TUTAR = d.Para("TL_TUTAR");
    k.TESLIM_SEKLI = d.Metin("TESLIM_SEKLI");
    k.GUMRUK_MUDURLUGU = d.Metin("GUMRUK_MUDURLUGU");
    k.MASRAF_TUTARI = d.Para("MASRAF_TUTARI");
    k.DOVIZ_MASRAF_TUTARI = d.Para("DOVIZ_MASRAF_TUTARI");
    // A number already in use is a refusal, not an error: the message quotes the number, and
    // DOSYA_NO is named as the field to correct.
    if (IthalatIhracatDosyalari::DosyaKaydet(*Kitaplik::Oturum().FirmaVeritabani, k) ==
        IthalatIhracatDosyalari::dkDosyaNoVar)
        return TKayitSonucu::Reddet(u'"' + k.DOSYA_NO +
                                        QStringLiteral("\" Dosya daha önceden açılmıştır.\nLütfen gerekli "
                                                       "değişikliği yapınız."),
                                    QStringLiteral("DOSYA_NO"));
    return TKayitSonucu::Kaydedildi(k.ID);
}

// Closes the modal dialog as accepted once the record is stored, for new and changed files alike.
void TIthalatIhracatDetay_Sanal::KayitYapildi(bool /*Yeni*/) {
    accept();
}

// One card is made at the first call and shared by all callers. Whatever is not reset when a
// record is opened therefore carries over to the next file.
TIthalatIhracatDetay_Sanal* IthalatIhracatDetay_SanalOrnegi() {
    static TIthalatIhracatDetay_Sanal* kart = new TIthalatIhracatDetay_Sanal;
    return kart;
}
