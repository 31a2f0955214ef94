/*
 * Runs the entry card of a cash account on top of THesapKartiFormu, which gets the account's
 * particulars from kKasaKarti. The constructor lays out the fields and hooks up the group, ledger
 * code and file buttons; KayitAcildi then sets the card for a new or an existing record each time
 * one opens. A group code is checked when its box is left, and saving goes through HesabiYaz.
 */
#include "modules/finance/screens/Form_KasaDetay.h"

#include "core/lib/DonusumlerAdres.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikMuhasebeKodu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/Numaralandirmalar.h"
#include "core/lib/ui/KitaplikUyarilar.h"
#include "modules/common/Numaralama.h"
#include "modules/finance/Kasalar.h"
#include "platform/ui/EditBase.h"
#include "ui/framework/KavDataListeleri.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/MurvaExpressEditors.h"
#include "ui/framework/YetkiKontrol.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using namespace MurvaExpress;

namespace {

constexpr const char16_t* kKasa = u"KASA HESABI";

// clang-format off
constexpr TAlanTanimi kAlanlar[] = {
    {.Alan = "KASA_KODU", .Grup = kKasa, .Baslik = u"Kasa Kodu ", .Bayraklar = abZorunlu | abBuyukHarf, .EditorAdi = "aKasaKodu"},
    {.Alan = "KASA_ADI", .Grup = kKasa, .Baslik = u"Kasa Adı  ", .Bayraklar = abZorunlu, .EditorAdi = "aKasaAdi"},
    {.Alan = "GRUP_KODU", .Tur = aeButon, .Grup = kKasa, .Baslik = u"Grup Kodu ", .EditorAdi = "aGrupKodu"},
    {.Alan = "PARA_BIRIMI", .Tur = aeSecim, .Grup = kKasa, .Baslik = u"Döviz Cinsi", .EditorAdi = "aDovizCinsi"},
    {.Alan = "PASIF", .Tur = aeSecim, .Grup = kKasa, .Baslik = u"Durumu", .Secenekler = u"F=Aktif Hesap;T=Kullanılmıyor", .EditorAdi = "aDurumu"},
    {.Alan = "MUHASEBE_KODU", .Tur = aeButon, .Grup = u"Muhasebe Hesap Kodları", .Baslik = u"Kasa", .EditorAdi = "vgHesapKodlari_Kasa"},
};
// clang-format on

fb::Database* Db() {
    return Kitaplik::Oturum().FirmaVeritabani;
}

// Tells the shared account card which field holds the code and the name, what the account is
// called in messages, and which functions serve cash accounts.
constexpr THesapKartiTuru kKasaKarti{
    "KASA_KODU", u"Kasa Kodu", u"kasa hesabı", &Kasalar::KasaTanimi, &OrtakIslemler::SonrakiKasaKodu,
    "KASA_ADI",  ikKasaKarti,  u"TKasa_Liste"};

} // namespace

TKasa_Detay_Sanal::TKasa_Detay_Sanal(QWidget* parent)
    : THesapKartiFormu(QStringLiteral("KASA"), kKasaKarti, parent) {
    setObjectName(QStringLiteral("Kasa_Detay_Sanal"));
    setWindowTitle(QStringLiteral("KASA HESABI DETAY"));
    AlanlariKur(kAlanlar, QString());
    // The currency field has no fixed choices in the table, so its box is filled here, after
    // AlanlariKur has made it. The cast relies on aeSecim giving an image combo box.
    KavData::DovizCinsiKutusuDoldur(static_cast<TcxImageComboBox*>(Editor("PARA_BIRIMI")), false);
    Editor("MUHASEBE_KODU")
        ->setToolTip(QStringLiteral("FORMÜL REHBERİ\n") + Kitaplik::MuhasebeKoduSablonYardimi(6));

    YeniKodAlaniniKur();

    if (auto* e = qobject_cast<TcxCustomTextEdit*>(Editor("GRUP_KODU")))
        e->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) { GrupKoduKontrol(true); };
    // The filter sits on the inner line edit, as that is the widget whose focus-out event is
    // wanted.
    if (auto* l = Editor("GRUP_KODU")->findChild<QLineEdit*>()) l->installEventFilter(this);

    MuhasebeKoduSecimi({"MUHASEBE_KODU"});
    fDosyalar = KartDugmeleri(QStringLiteral("btnDosyalar"), QStringLiteral("&Dosyalar"),
                              QStringLiteral("KASA"), QStringLiteral("&Kod Değiştir"));
    TamamIptalDugmeleri(QStringLiteral("&Kaydet"));
    resize(460, 300);
}

// A new record gets the next free code, currency 0 and the active state. An existing one keeps its
// values, apart from the state below.
void TKasa_Detay_Sanal::KayitAcildi(bool Yeni) {
    YeniKoduGizle();
    if (Yeni) {
        if (Db()) Editor("KASA_KODU")->SetEditValue(Variant(OrtakIslemler::SonrakiKasaKodu(*Db(), 1)));
        Editor("PARA_BIRIMI")->SetEditValue(Variant(0));
        Editor("PASIF")->SetEditValue(Variant(QStringLiteral("F")));
    } else if (Metin(Editor("PASIF")) != QLatin1String("T")) {
        // Any state other than T, an empty one included, is shown as F, so the box stands on one
        // of its two choices.
        Editor("PASIF")->SetEditValue(Variant(QStringLiteral("F")));
    }
    // The code can be typed only on a new record; an existing account shows the code change button
    // instead.
    Editor("KASA_KODU")->setEnabled(Yeni);
    fFarkli->setVisible(!Yeni);
    fDosyalar->setVisible(!Yeni);
    fKodDegistir->setVisible(!Yeni);
    Editor("MUHASEBE_KODU")
        ->SetReadOnly(Donusumler::VarMantiksal(
            YetkiKontrol::YetkiDegeri(QStringLiteral("MuhasebeKodlariniDegistiremez"))));
    // The code box is disabled on an existing record, so the focus starts on the name there.
    IlkOdakAyarla(Yeni ? Editor("KASA_KODU") : Editor("KASA_ADI"));
}

bool TKasa_Detay_Sanal::eventFilter(QObject* o, QEvent* e) {
    // Opening a popup, such as the context menu, does not count as leaving the box. The check is
    // put off to the next turn of the event loop, so that a list or a focus change does not start
    // inside the focus event.
    if (e->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason)
        QTimer::singleShot(0, this, [this] {
            // By then the card may have been closed, and a hidden card must not open a list.
            if (isVisible()) GrupKoduKontrol(false);
        });
    return TBazKartFormu::eventFilter(o, e);
}

// With Liste true the list opens in any case; with false it opens only for a code that is not
// empty and has no group name. A cancelled list leaves the code as typed, and the focus returns to
// the box either way.
void TKasa_Detay_Sanal::GrupKoduKontrol(bool Liste) {
    TcxCustomEdit* e = Editor("GRUP_KODU");
    // Typed text is posted first, otherwise the check could read the earlier value.
    if (e->EditModified()) e->PostEditValue();
    const QString kod = Metin(e);
    if (!Liste && (kod.isEmpty() || !KodGirisi::GrupAdiOku(gtKasa, kod).isEmpty())) return;
    QString secilen;
    if (KodGirisi::SecimListesiAc({KodGirisi::slGrup, kod, int(gtKasa), {}}, secilen))
        e->SetEditValue(Variant(secilen));
    GuvenliOdaklan(e);
}

// The field values are not used here: HesabiYaz does the work, and the code variable it takes is
// not needed afterwards.
TKayitSonucu TKasa_Detay_Sanal::KaydiYaz(const TKartDegerleri&, bool Kopya) {
    QString kod;
    return HesabiYaz(Kopya, kod);
}

void TKasa_Detay_Sanal::KayitYapildi(bool) {
    accept();
}

// One card serves the whole run, so KayitAcildi has to reset whatever the previous record left.
TKasa_Detay_Sanal* Kasa_Detay_SanalOrnegi() {
    static TKasa_Detay_Sanal* kart = new TKasa_Detay_Sanal;
    return kart;
}
