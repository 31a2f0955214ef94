/*
 * Edits one instalment together with the document it belongs to. Yukle clears the form and fills
 * it from the stored document, or prepares a new instalment; Kontrol gathers the fields into a
 * TTaksitGirdisi, has it checked and saves it as a document; Sil removes the document. IslemID
 * ties these together: above 0 it names the stored document, and -1 stands for a new one. The
 * editors are found by object name, so the names given in the constructor are used again in Yukle
 * and Kontrol.
 */
#include "modules/finance/screens/Form_TaksitDetay.h"

#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/ui/KitaplikUyarilar.h"
#include "core/schema/SayacServisi.h"
#include "modules/finance/Taksitler.h"
#include "platform/ui/Editors.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/MurvaExpressEditors.h"
#include "ui/framework/VxDateEdit.h"
#include "ui/framework/YetkiKontrol.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QPointer>
#include <QPushButton>

using namespace MurvaExpress;
using namespace OrtakIslemler;

namespace {

// The form has no row of its own in the rights: it goes by the instalment list that opens it.
const QString kYetkiEkrani = QStringLiteral("TTaksit_Listesi");

// The display format is fixed to day, month, year, and the system's own format is switched off so
// that it does not take over.
TcxCustomEdit* TarihEditoru() {
    auto* e = new TvxDateEdit;
    e->Properties()->SistemBiciminiKullan = false;
    e->Properties()->DisplayFormat = QStringLiteral("dd/MM/yyyy");
    return e;
}

// The second part of the format is for negative amounts and writes the minus itself: -1250.5 shows
// two decimals with a leading minus.
TcxCustomEdit* TutarEditoru() {
    auto* e = new TvxCurrencyEdit;
    e->Properties()->DisplayFormat = QStringLiteral(",0.00;-,0.00");
    return e;
}

// A value that cannot be read as a date becomes an empty date, so Kontrol passes it to Denetle
// like a blank field instead of failing with an exception.
TDateTime Tarih(const TcxCustomEdit* e) {
    try {
        return Donusumler::VarTarihGuvenli(e->EditValue());
    } catch (const std::exception&) {
        return TDateTime();
    }
}

// An empty date goes to the editor as null, which leaves the field blank rather than showing a
// date nobody entered.
Variant TarihDegeri(TDateTime t) {
    return t.isEmpty() ? Variant::null() : Variant(t);
}

fb::Database* Db() {
    return Kitaplik::Oturum().FirmaVeritabani;
}

} // namespace

TTaksit_Detay_Sanal::TTaksit_Detay_Sanal(QWidget* parent)
    : TBazSatirDiyalogu(QStringLiteral("TAKSİT DETAY"), parent, {QStringLiteral("&Kaydet (F2)")}) {
    setObjectName(QStringLiteral("Taksit_Detay_Sanal"));
    QFormLayout* belge = Grup(QStringLiteral("Taksite Konu Belgenin"));
    aCariKodu = new KodGirisi::TvxKodEdit(this);
    Ekle(belge, QStringLiteral("aCariKodu"), QStringLiteral("Cari Hesap :"), aCariKodu);
    aUnvan = AdSatiri(belge, QStringLiteral("aUnvan"));
    Ekle(belge, QStringLiteral("aBelgeTarihi"), QStringLiteral("Belge Tarihi :"), TarihEditoru());
    auto* no = new TvxTextEdit;
    no->Properties()->MaxLength = 30;
    Ekle(belge, QStringLiteral("aBelgeNo"), QStringLiteral("Belge No :"), no);
    Ekle(belge, QStringLiteral("aBelgeTutari"), QStringLiteral("Belge Tutarı :"), TutarEditoru());

    QFormLayout* taksit = Grup(QStringLiteral("TAKSİT BİLGİLERİ"));
    auto* taksitNo = new TvxTextEdit;
    taksitNo->Properties()->MaxLength = 30;
    Ekle(taksit, QStringLiteral("aTaksitNo"), QStringLiteral("Taksit No :"), taksitNo);
    auto* takip = new TvxTextEdit;
    takip->Properties()->MaxLength = 30;
    Ekle(taksit, QStringLiteral("aTakipKodu"), QStringLiteral("Takip Kodu :"), takip);
    Ekle(taksit, QStringLiteral("aTaksitTutari"), QStringLiteral("Taksit Tutarı :"), TutarEditoru());
    auto* aciklama = new TvxTextEdit;
    aciklama->Properties()->MaxLength = 100;
    Ekle(taksit, QStringLiteral("aAciklama"), QStringLiteral("Açıklama :"), aciklama);
    // The values 0 and 1 are the ones Yukle sets and Kontrol compares with.
    auto* durum = new TvxImageComboBox;
    durum->Properties()->Add(QStringLiteral("Ödenmedi"), Variant(0));
    durum->Properties()->Add(QStringLiteral("Ödendi"), Variant(1));
    // A collection pays it; the form only shows what the rows say.
    durum->setEnabled(false);
    Ekle(taksit, QStringLiteral("aTaksitDurumu"), QStringLiteral("Taksit Durumu :"), durum);
    Ekle(taksit, QStringLiteral("aTaksitTarihi"), QStringLiteral("Taksit Tarihi :"), TarihEditoru());

    // Leaving the field checks the typed code, while its button opens the account list; both end
    // in CariCikis.
    aCariKodu->OnExit = [this](KodGirisi::TvxKodEdit*) { CariCikis(false); };
    aCariKodu->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) { CariCikis(true); };

    KaydetDugmesi()->setShortcut(QKeySequence(Qt::Key_F2));
    // The button comes from the base dialog and is used without a null test, so the base has to
    // create it under this name.
    auto* iptal = findChild<QPushButton*>(QStringLiteral("btnIptal"));
    iptal->setText(QStringLiteral("&Kapat (Esc)"));
    auto* sil = new QPushButton(QStringLiteral("&Sil (F3)"), this);
    sil->setObjectName(QStringLiteral("btnSil"));
    // Keeps the delete button from becoming the dialog's default, so Enter in a field does not
    // start a delete.
    sil->setAutoDefault(false);
    sil->setShortcut(QKeySequence(Qt::Key_F3));
    // Expects the button row to be the last item of the dialog's layout and puts Sil just before
    // Kapat. If the last item is no box layout, the button is not placed in any layout.
    if (auto* dugmeler = qobject_cast<QBoxLayout*>(layout()->itemAt(layout()->count() - 1)->layout()))
        dugmeler->insertWidget(dugmeler->indexOf(iptal), sil);
    connect(sil, &QPushButton::clicked, this, [this] {
        // The form closes after a completed delete; a declined question or a missing right leaves
        // it open.
        if (Sil()) accept();
    });
    resize(460, 480);
}

// Brings the account name and CariKaydi in line with the code field. The button picks from the
// list, a typed code is checked, and an emptied field clears the name.
void TTaksit_Detay_Sanal::CariCikis(bool Dugmeden) {
    CariKaydi = Kitaplik::TCariKaydi();
    if (Dugmeden)
        KodGirisi::CariKoduListedenSec(aCariKodu, aUnvan, CariKaydi);
    else if (!aCariKodu->EditText().trimmed().isEmpty())
        KodGirisi::CariKoduKontrolEt(aCariKodu, aUnvan, CariKaydi);
    else
        aUnvan->SetCaption(QString());
    // The code is read again because choosing from the list may have changed it. CariKaydi then
    // belongs to the code now in the field, and stays blank if the field is empty.
    const QString kod = aCariKodu->EditText().trimmed();
    if (!kod.isEmpty()) Kitaplik::CariKaydiOku(kod, 0, CariKaydi);
}

// The form object is reused, so everything from the previous instalment is reset first: fields,
// account, creator and id. An id that cannot be loaded ends in the same state as a new instalment:
// with id 57 missing, IslemID stays -1, the document date is today and Sil is disabled.
void TTaksit_Detay_Sanal::Yukle(int Kayit_ID) {
    Temizle();
    aUnvan->SetCaption(QString());
    CariKaydi = Kitaplik::TCariKaydi();
    fOlusturma = {};
    IslemID = -1;
    TBelgeKaydi belge;
    if (Kayit_ID > 0 && Db() && BelgeyiYukle(*Db(), Kayit_ID, belge.Baslik, belge.Satirlar)) {
        // Set after the document has loaded, so a failed load cannot leave an id that a later save
        // or delete would act on.
        IslemID = Kayit_ID;
        const Taksitler::TTaksitGirdisi g = Taksitler::BelgedenOku(belge);
        fOlusturma = {belge.Baslik.ILK_OLUSTURMA_KULNO, belge.Baslik.ILK_OLUSTURMA};
        aCariKodu->SetEditValue(Variant(g.CariKodu));
        // The name is shown when the account can still be read; otherwise the code stands alone.
        if (!g.CariKodu.isEmpty() && Kitaplik::CariKaydiOku(g.CariKodu, 0, CariKaydi))
            aUnvan->SetCaption(CariKaydi.Unvani);
        Editor(QStringLiteral("aBelgeTarihi"))->SetEditValue(TarihDegeri(g.BelgeTarihi));
        Editor(QStringLiteral("aBelgeNo"))->SetEditValue(Variant(g.BelgeNo));
        Editor(QStringLiteral("aBelgeTutari"))->SetEditValue(Variant(g.BelgeTutari));
        Editor(QStringLiteral("aTaksitNo"))->SetEditValue(Variant(g.TaksitNo));
        Editor(QStringLiteral("aTaksitTarihi"))->SetEditValue(TarihDegeri(g.Vade));
        Editor(QStringLiteral("aTaksitTutari"))->SetEditValue(Variant(g.Tutar));
        Editor(QStringLiteral("aAciklama"))->SetEditValue(Variant(g.Aciklama));
        Editor(QStringLiteral("aTaksitDurumu"))->SetEditValue(Variant(g.Odendi ? 1 : 0));
        Editor(QStringLiteral("aTakipKodu"))->SetEditValue(Variant(g.TakipKodu));
    } else {
        Editor(QStringLiteral("aBelgeTarihi"))->SetEditValue(Variant(DateTimeUtils::Date()));
        Editor(QStringLiteral("aTaksitDurumu"))->SetEditValue(Variant(0));
    }
    if (QPushButton* sil = findChild<QPushButton*>(QStringLiteral("btnSil"))) sil->setEnabled(IslemID > 0);
}

bool TTaksit_Detay_Sanal::Ac(int Kayit_ID) {
    Yukle(Kayit_ID);
    // The return value says nothing about the outcome. After a save IslemID holds the stored id,
    // and after a delete it is -1.
    Goster();
    return false;
}

// Does the saving as well as the checking: true means the instalment has already been written. The
// database and the save right come first, then the fields, then Denetle, and nothing is written
// until all of them pass.
bool TTaksit_Detay_Sanal::Kontrol() {
    if (!Db() || !YetkiKontrol::YetkisiVar(YetkiKontrol::ytKayit, kYetkiEkrani, true)) return false;
    Taksitler::TTaksitGirdisi g;
    g.CariKodu = aCariKodu->EditText().trimmed();
    g.BelgeTarihi = Tarih(Editor(QStringLiteral("aBelgeTarihi")));
    g.BelgeNo = Donusumler::VarMetin(Editor(QStringLiteral("aBelgeNo"))->EditValue()).trimmed();
    g.BelgeTutari = Donusumler::VarParaDef(Editor(QStringLiteral("aBelgeTutari"))->EditValue());
    g.TaksitNo = Donusumler::VarMetin(Editor(QStringLiteral("aTaksitNo"))->EditValue()).trimmed();
    g.TakipKodu = Donusumler::VarMetin(Editor(QStringLiteral("aTakipKodu"))->EditValue()).trimmed();
    g.Tutar = Donusumler::VarParaDef(Editor(QStringLiteral("aTaksitTutari"))->EditValue());
    g.Aciklama = Donusumler::VarMetin(Editor(QStringLiteral("aAciklama"))->EditValue()).trimmed();
    g.Vade = Tarih(Editor(QStringLiteral("aTaksitTarihi")));
    // The status box is disabled but still read back, so saving a paid instalment keeps it paid.
    g.Odendi = Donusumler::VarTamsayiDef(Editor(QStringLiteral("aTaksitDurumu"))->EditValue()) == 1;
    // Denetle names the missing field by the editor's object name, which is how the warning finds
    // the editor to point at. A field renamed in the constructor has to be renamed there too.
    if (const Taksitler::TEksikAlan eksik = Taksitler::Denetle(g)) {
        bool tamam = true;
        Kitaplik::EksikBilgiUyarisi(eksik.Baslik, Editor(eksik.Alan), tamam);
        return false;
    }
    KayitEdiliyorGoster();
    TBelgeKaydi belge;
    // The form marks a new instalment with -1, the document with 0: -1 becomes 0, and 57 stays 57.
    belge.Baslik.ISLEM_ID = IslemID > 0 ? IslemID : 0;
    belge.Olusturma = fOlusturma;
    Taksitler::BelgeyiKur(g, belge);
    // The stored id is kept, so another save from the same form changes this document instead of
    // adding a second one.
    IslemID = BelgeyiKaydetEkrandan(*Db(), belge);
    KayitTamamlandi(true);
    return true;
}

bool TTaksit_Detay_Sanal::Sil() {
    // A new instalment has nothing to delete and stops here, before the right is asked for and
    // before the question.
    if (IslemID < 1 || !Db() || !YetkiKontrol::YetkisiVar(YetkiKontrol::ytSil, kYetkiEkrani, true))
        return false;
    if (!SilmeOnayi()) return false;
    SiliniyorGoster();
    SayacServisi::TSayacServisi sayac(Db());
    TBelgeZinciri(*Db(), sayac).BelgeyiSil(IslemID);
    SilmeTamamlandi();
    // Reset after the delete has gone through. If the delete throws, the id stays and the form
    // still refers to the stored document.
    IslemID = -1;
    return true;
}

TTaksit_Detay_Sanal* Taksit_Detay_SanalOrnegi() {
    // The pointer turns null by itself if the form is destroyed, and the next call then builds a
    // new one.
    static QPointer<TTaksit_Detay_Sanal> f;
    if (!f) f = new TTaksit_Detay_Sanal;
    return f;
}
