// The form command component on real forms offscreen: the change check over the editors, the
// notices a hidden form keeps for its next show, rights where the commands run, the tips.
#include "ui/framework/MurvaForm.h"
#include "ui/framework/MurvaProje.h"
#include "ui/framework/MusavirForm.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/YetkiKontrol.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace MurvaExpress;

namespace {

// Takes the place of the screen while it lives: the constructor registers it, and each message box
// becomes a line in a list instead of a window waiting for a click. Tests declare it before the
// form so that it outlives the form's commands.
struct TMesajKaydi final : Kitaplik::TEkranArayuzu {
    TMesajKaydi() { Kitaplik::EkranArayuzunuAyarla(this); }
    // Sets the interface to null and not to an earlier one, so just one of these may live at a
    // time.
    ~TMesajKaydi() override { Kitaplik::EkranArayuzunuAyarla(nullptr); }
    QStringList Mesajlar;
    Kitaplik::TMesajDugmesi MesajPenceresi(const Variant& m, const QString& b, Kitaplik::TMesajResmi,
                                           const Kitaplik::TMesajDugmeleri&, Kitaplik::TMesajDugmesi,
                                           const QStringList*) override {
        // Stored as "title|text", the form the expectations are written in. The answer is dgTamam
        // whichever buttons were offered.
        Mesajlar << b + u'|' + m.toString();
        return Kitaplik::dgTamam;
    }
};

} // namespace

// A card form: a few editors, one of them inside a panel, and a panel left out of the check.
class TCariKartFormu : public TMusavirForm {
    Q_OBJECT
public:
    TCariKartFormu() {
        setWindowTitle(QStringLiteral("Cari Kart"));
        auto* l = new QVBoxLayout(this);
        Unvan = new TcxTextEdit(this);
        Tutar = new TcxCurrencyEdit(this);
        Aktif = new TcxCheckBox(this);
        auto* panel = new QWidget(this);
        auto* pl = new QVBoxLayout(panel);
        // A plain Qt line edit one level down, so the change check has to descend into panels and
        // handle controls outside the kit.
        Not = new QLineEdit(panel);
        pl->addWidget(Not);
        Haric = new QWidget(this);
        auto* hl = new QVBoxLayout(Haric);
        HaricAlan = new QLineEdit(Haric);
        hl->addWidget(HaricAlan);
        for (QWidget* w : {static_cast<QWidget*>(Unvan), static_cast<QWidget*>(Tutar),
                           static_cast<QWidget*>(Aktif), panel, Haric})
            l->addWidget(w);
        Kontrol = new TMurvaForm(this);
        // The container is listed, not the edit inside it; leaving out a container leaves out what
        // it holds.
        Kontrol->DegisiklikKontrolundeIstisnalar << Haric;
        Unvan->SetEditValue(Variant(QStringLiteral("Çağlar Ticaret Ltd. Şti.")));
        Tutar->SetEditValue(Variant(1234567.89));
        // Must come after the starting values are set, since the change check compares against the
        // values found here. Called earlier, the company name and the amount would count as
        // changes on a form nobody has touched.
        Kontrol->FormOlusturuldu();
    }
    TMurvaForm* Kontrol;
    TcxTextEdit* Unvan;
    TcxCurrencyEdit* Tutar;
    TcxCheckBox* Aktif;
    QLineEdit* Not;
    QWidget* Haric;
    QLineEdit* HaricAlan;
    // Call log owned by the test. While it is null the overrides below write nothing and just pass
    // the call on.
    QStringList* Gunluk = nullptr;

protected:
    void showEvent(QShowEvent* e) override {
        // Written before the base class runs, so a notice handled inside the base's show event
        // would be logged after "OnShow". The test on hidden forms relies on this to tell the two
        // orders apart.
        if (Gunluk) *Gunluk << QStringLiteral("OnShow");
        TMusavirForm::showEvent(e);
    }
    void FirmaDegisti() override {
        // Logged before the inherited call, which shows that the form's own method is reached
        // ahead of the OnFirmaDegisti handler.
        if (Gunluk) *Gunluk << QStringLiteral("form:Firma");
        TMusavirForm::FirmaDegisti();
    }
    // Its own step before the inherited one.
    void Hazirla() override {
        if (Gunluk) *Gunluk << QStringLiteral("form:Hazirla");
        TMusavirForm::Hazirla();
    }
};

TEST(MurvaForm, IzBagliEditorDegisinceDegisirOdakGecinceDegismez) {
    TCariKartFormu f;
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    TMurvaForm* k = f.Kontrol;
    // Showing and activating the form alone must not count as a change.
    EXPECT_FALSE(k->Degistirildi());

    // Focus moving through the editors (the money editor shows its edit text while focused).
    for (QWidget* w : {static_cast<QWidget*>(f.Tutar), static_cast<QWidget*>(f.Unvan),
                       static_cast<QWidget*>(f.Not), static_cast<QWidget*>(f.Tutar)}) {
        w->setFocus();
        // Lets the work that follows a focus change finish before the check, so that a late
        // reformatting of the text would be caught.
        QApplication::processEvents();
        EXPECT_FALSE(k->Degistirildi()) << w->metaObject()->className();
    }
    // Takes the focus off the money editor, so the changes below act on it in its unfocused state.
    f.Unvan->setFocus();

    // Pairs a change with the step that takes it back, plus a name shown when a check fails.
    struct Durum {
        const char* ad;
        std::function<void()> degistir, geriAl;
    };
    const Durum durumlar[] = {
        {"metin", [&] { f.Unvan->SetEditValue(Variant(QStringLiteral("Çağlar Ticaret A.Ş."))); },
         [&] { f.Unvan->SetEditValue(Variant(QStringLiteral("Çağlar Ticaret Ltd. Şti."))); }},
        {"tutar", [&] { f.Tutar->SetEditValue(Variant(1234567.90)); },
         [&] { f.Tutar->SetEditValue(Variant(1234567.89)); }},
        {"onay", [&] { f.Aktif->SetChecked(true); }, [&] { f.Aktif->SetChecked(false); }},
        {"paneldeki", [&] { f.Not->setText(QStringLiteral("İstanbul")); }, [&] { f.Not->clear(); }},
    };
    // In each round the answer must turn true and then false again. That holds only if current
    // values are compared with the baseline; a flag set on change would stay up after the undo.
    for (const Durum& d : durumlar) {
        d.degistir();
        EXPECT_TRUE(k->Degistirildi()) << d.ad;
        d.geriAl();
        EXPECT_FALSE(k->Degistirildi()) << d.ad;
    }
    // Typing changes it before the value is posted.
    f.Unvan->setFocus();
    // The key goes to the inner line edit, so the editor's value is not posted yet, and the check
    // has to see the text being typed. Escape drops that text and the form counts as unchanged
    // again.
    QTest::keyClick(f.Unvan->findChild<QLineEdit*>(), Qt::Key_X);
    EXPECT_TRUE(k->Degistirildi());
    QTest::keyClick(f.Unvan->findChild<QLineEdit*>(), Qt::Key_Escape);
    EXPECT_FALSE(k->Degistirildi());

    f.HaricAlan->setText(QStringLiteral("yok sayılır")); // the excluded panel contributes nothing
    EXPECT_FALSE(k->Degistirildi());

    // Only the first 255 characters of a text count.
    f.Not->setText(QString(300, u'a'));
    // Setting false takes the present values as the new baseline, here 300 times "a".
    k->SetDegistirildi(false);
    // The "b" characters start at position 261, past the 255 that are compared, so both texts look
    // equal. In the next text the first 200 characters differ and the change is seen.
    f.Not->setText(QString(260, u'a') + QString(40, u'b'));
    EXPECT_FALSE(k->Degistirildi());
    f.Not->setText(QString(200, u'b') + QString(100, u'a'));
    EXPECT_TRUE(k->Degistirildi());

    k->SetDegistirildi(false);
    k->SetDegistirildi(true); // by hand, the baseline kept
    EXPECT_TRUE(k->Degistirildi());
    // Clears the mark set by hand as well; the values have not moved from the baseline, so nothing
    // else reports a change.
    k->SetDegistirildi(false);
    EXPECT_FALSE(k->Degistirildi());
}

TEST(MurvaForm, GizliFormFirmaDegisikliginiSonrakiGosterimdeOnShowdanOnceCalistirir) {
    TCariKartFormu f;
    QStringList gunluk;
    f.Gunluk = &gunluk;
    TMurvaForm* k = f.Kontrol;
    k->Olaylar.OnFirmaDegisti = [&] { gunluk << QStringLiteral("Firma"); };
    k->Olaylar.OnSubeListesiDegisti = [&] { gunluk << QStringLiteral("Sube"); };
    k->Olaylar.OnPersonelDegisti = [&] { gunluk << QStringLiteral("Personel"); };
    k->Olaylar.OnYazarKasaDegisti = [&] { gunluk << QStringLiteral("YazarKasa"); };
    k->Olaylar.OnAyarlarDegisti = [&] { gunluk << QStringLiteral("Ayarlar"); };
    k->Olaylar.OnDonemDegisti = [&] { gunluk << QStringLiteral("Donem"); };
    // Makes a company change count as a change of the form's data, which is checked below while
    // the form is still hidden.
    k->OlaylardaDegisiklikKontrolu.FirmaDegisti = todtDegisti;

    // The form has not been shown yet, so the company, staff and settings notices are kept. The
    // period notice is the only one to run its handler now.
    k->FirmaDegisti();
    k->PersonelDegisti();
    k->AyarlarDegisti();
    k->DonemDegisti(); // not deferred
    EXPECT_EQ(gunluk, QStringList{QStringLiteral("Donem")});
    EXPECT_TRUE(k->FirmaDegisikligiBekliyor());
    EXPECT_TRUE(k->Degistirildi()); // the reaction applies at once
    gunluk.clear();
    f.show();
    // A company change brings the branch, staff and cash register notices with it. The separate
    // staff notice given earlier is folded in, so "Personel" appears once. All of them come before
    // the form's own show event.
    EXPECT_EQ(gunluk, (QStringList{QStringLiteral("form:Firma"), QStringLiteral("Firma"),
                                   QStringLiteral("Sube"), QStringLiteral("Personel"),
                                   QStringLiteral("YazarKasa"), QStringLiteral("OnShow")}));
    EXPECT_FALSE(k->FirmaDegisikligiBekliyor());
    EXPECT_TRUE(k->AyarDegisikligiBekliyor()); // settings wait for their own run

    gunluk.clear();
    f.hide();
    f.show(); // nothing pending any more
    EXPECT_EQ(gunluk, QStringList{QStringLiteral("OnShow")});
    k->FirmaDegisti(); // a shown form runs it at once
    // The log still holds "OnShow" from the check above. The company change alone adds five
    // entries, the form's own method and four handlers, which makes 6.
    EXPECT_EQ(gunluk.size(), 6);
}

TEST(MurvaForm, KomutlarYetkiVeGoruntulemeModunuCalistiklariYerdeDenetler) {
    TMesajKaydi mesaj;
    TCariKartFormu f;
    TMurvaForm* k = f.Kontrol;
    // The handlers only count, so a refused command shows as a counter that did not move.
    int kayit = 0, sil = 0, duzenle = 0, yeni = 0;
    k->Islemler()->Kayit()->OnGerceklestir = [&] { ++kayit; };
    k->Islemler()->Sil()->OnGerceklestir = [&] { ++sil; };
    k->Islemler()->Duzenle()->OnGerceklestir = [&] { ++duzenle; };
    k->Islemler()->Yeni()->OnGerceklestir = [&] { ++yeni; };
    using namespace YetkiKontrol;
    // The rights tables belong to the process and not to the form, so each test that uses them
    // clears them at both ends.
    YetkiEkranlariniTemizle();
    YetkiBilgileriniTemizle();
    // The screen is registered under the form's class name, and the rights row below refers to it
    // by the same number, 58. Without that match the form would not be tied to these rights.
    YetkiEkraniEkle(ytEkran, mdCari, 58, QStringLiteral("TCariKartFormu"), QStringLiteral("Cari Kart"),
                    nullptr, Variant::null());
    // Access and save, no delete, no edit.
    YetkiBilgisiEkle(10, 58, false, true, true, false, false, false, Variant::null());
    YetkilerYuklendiAyarla(true);

    // Save is allowed and its counter goes to 1. Delete and edit are refused before their handlers
    // are reached, each with a message.
    k->Kayit();
    k->Sil();
    k->Duzenle();
    EXPECT_EQ(kayit, 1);
    EXPECT_EQ(sil, 0);
    EXPECT_EQ(duzenle, 0);
    // Viewing mode is checked apart from the rights: save is granted, yet the second call leaves
    // its counter at 1.
    k->GoruntulemeModundaAcildi = true;
    k->Kayit();
    k->Yeni(); // a new record is not a change of the one on show
    EXPECT_EQ(kayit, 1);
    EXPECT_EQ(yeni, 1);
    // Three refusals give three messages in the order of the calls: delete, edit, then the save in
    // viewing mode. The commands that ran left none.
    EXPECT_EQ(
        mesaj.Mesajlar,
        (QStringList{QStringLiteral("YETKİNİZ YOK !|Bu bölüm için Silme yetkiniz bulunmamaktadır."),
                     QStringLiteral("YETKİNİZ YOK !|Bu bölüm için Düzeltme yetkiniz bulunmamaktadır."),
                     QStringLiteral("GÖRÜNTÜLEME MODU|Kayıt görüntüleme modunda açıldı; kaydedilemez ve "
                                    "silinemez.")}));
    // Puts the shared rights state back. The checks above do not stop the test when they fail, so
    // this part is still reached.
    YetkilerYuklendiAyarla(false);
    YetkiEkranlariniTemizle();
    YetkiBilgileriniTemizle();
}

TEST(MurvaForm, KomutKumeleriVeMusavirFormunKomutlari) {
    TCariKartFormu f;
    TMurvaForm* k = f.Kontrol;
    QStringList gunluk;
    k->Islemler()->Yeni()->OnGerceklestir = [&] { gunluk << QStringLiteral("Yeni"); };
    // Giving a command a handler is what makes it count as used; kkYeni and kkSil come from here
    // and not from the form's set.
    k->Islemler()->Sil()->OnGerceklestir = [&] { gunluk << QStringLiteral("Sil"); };
    // Hidden but still used: kkSil stays among the used commands and is missing only from the
    // visible ones.
    k->Islemler()->Sil()->SetAksiyonGizle(true);
    f.SetFormKontrol(k);
    // Eight commands are offered by the form and four are taken over. Joined with the two that
    // have handlers, the used set holds the six checked below.
    f.SetKomutlar({kkHazirla, kkBul, kkGuvenlik, kkBaslat, kkKes, kkOturumAc, kkOturumKapat, kkSorgula});
    const TKullanilanKomutlar kullanilan = k->KullanilanKomutlar();
    for (TKullanilanKomut c : {kkYeni, kkSil, kkHazirla, kkBul, kkGuvenlik, kkOturumAc})
        EXPECT_TRUE(kullanilan.contains(c)) << int(c);
    for (TKullanilanKomut c :
         {kkBaslat, kkKes, kkOturumKapat, kkSorgula}) // never taken from the form's own set
        EXPECT_FALSE(kullanilan.contains(c)) << int(c);
    EXPECT_FALSE(k->GorunenKomutlar().contains(kkSil));
    EXPECT_TRUE(k->GorunenKomutlar().contains(kkYeni));
    EXPECT_TRUE(k->KomutGizli(kkSil));
    EXPECT_FALSE(k->KomutGizli(kkYeni));
    // A number that is no known command is answered with false.
    EXPECT_FALSE(k->KomutGizli(99));

    // A command of the form's own set whose method the form keeps as it is: the work runs once,
    // through the command object; the form's method called by itself runs it once as well.
    f.SetKomutlar({kkYeni});
    k->Yeni();
    EXPECT_EQ(gunluk, QStringList{QStringLiteral("Yeni")});
    gunluk.clear();
    // Starts from the form and not from the component. The two call each other for commands in the
    // form's set, so a missing guard would show as a doubled entry or an endless loop.
    f.Yeni();
    EXPECT_EQ(gunluk, QStringList{QStringLiteral("Yeni")});
    // A form's own method that calls the inherited one: its step once, the work once.
    gunluk.clear();
    f.Gunluk = &gunluk;
    k->Islemler()->Hazirla()->OnGerceklestir = [&] { gunluk << QStringLiteral("Hazirla"); };
    f.SetKomutlar({kkHazirla});
    // The override logs its step and then calls the inherited method, which reaches the handler. A
    // second "form:Hazirla" would mean that the call came back to the form.
    k->Hazirla();
    EXPECT_EQ(gunluk, (QStringList{QStringLiteral("form:Hazirla"), QStringLiteral("Hazirla")}));
    f.Gunluk = nullptr;

    // Nothing has been set yet, and the answer equals the window title given in the constructor.
    EXPECT_EQ(k->KayitGunluguIslemCinsi(), QStringLiteral("Cari Kart"));
    // Text made only of spaces counts as not set, so the title is used again.
    k->SetKayitGunluguIslemCinsi(QStringLiteral("   "));
    EXPECT_EQ(k->KayitGunluguIslemCinsi(), QStringLiteral("Cari Kart"));
    k->SetKayitGunluguIslemCinsi(QStringLiteral("Cari"));
    EXPECT_EQ(k->KayitGunluguIslemCinsi(), QStringLiteral("Cari"));
}

TEST(MurvaForm, AlanlariBosalt) {
    QWidget f;
    auto* metin = new TcxTextEdit(&f);
    auto* memo = new TcxMemo(&f);
    auto* onay = new QCheckBox(&f);
    auto* sayi = new QSpinBox(&f);
    auto* secim = new QComboBox(&f);
    auto* satir = new QLineEdit(&f);
    auto* grid = new TcxGrid(&f);
    auto* gorunum = grid->CreateView<TcxGridTableView>(QStringLiteral("gorunum"));
    grid->SetActiveView(gorunum);
    gorunum->SetRecordCount(3);
    // Works on any widget, not just on a TMusavirForm. Declared after the form so that it is
    // destroyed first and the form never tries to delete an object on the stack.
    TMurvaForm k(&f);
    metin->SetEditValue(Variant(QStringLiteral("İzmir")));
    memo->SetLines({QStringLiteral("a"), QStringLiteral("b")});
    onay->setChecked(true);
    sayi->setValue(7);
    secim->addItems({QStringLiteral("Bir"), QStringLiteral("İki")});
    satir->setText(QStringLiteral("Şube"));
    // Each control type has its own empty state: null value, empty text, unchecked, 0, no
    // selection.
    k.AlanlariBosalt();
    EXPECT_TRUE(metin->EditValue().isNull());
    EXPECT_TRUE(memo->EditText().isEmpty());
    EXPECT_FALSE(onay->isChecked());
    EXPECT_EQ(sayi->value(), 0);
    // The combo box keeps its list; only the choice is taken away.
    EXPECT_EQ(secim->currentIndex(), -1);
    EXPECT_TRUE(satir->text().isEmpty());
    EXPECT_EQ(KontrolDegeriMetin(onay), QStringLiteral("0"));
    // Emptying the fields leaves grid records alone. They go only with the separate call below.
    EXPECT_EQ(gorunum->RecordCount(), 3);
    k.GridleriBosalt();
    EXPECT_EQ(gorunum->RecordCount(), 0);
}

TEST(MurvaForm, HizliYardimRenkDegisimi) {
    // A rule is six numbers, the old colour and then the new one, with commas and semicolons both
    // accepted as separators. The third rule turns 0,128,0 into 10,20,30 although it mixes them.
    // The second has just three numbers and has no effect here.
    const QStringList renkler = {QStringLiteral("255,0,0;0,0,255"), QStringLiteral("1,2,3"),
                                 QStringLiteral("0;128;0,10,20,30")};
    const QString kirmizi = QStringLiteral("\\red255\\green0\\blue0;");
    const QString mavi = QStringLiteral("\\red0\\green0\\blue255;");
    // Each entry is replaced where it stands. The order in the colour table matters because RTF
    // text refers to colours by their position.
    EXPECT_EQ(HizliYardimRenkleriniDegistir(QStringLiteral("{\\colortbl;") + kirmizi +
                                                QStringLiteral("\\red0\\green128\\blue0;}"),
                                            renkler),
              QStringLiteral("{\\colortbl;") + mavi + QStringLiteral("\\red10\\green20\\blue30;}"));
    // Exactly 1000 characters: the long path, the first 1000 searched and nothing appended.
    const QString bin = kirmizi + QString(1000 - kirmizi.size(), u'x');
    ASSERT_EQ(bin.size(), 1000);
    // Both colour entries are 21 characters long, so the length stays 1000 and the filler is still
    // 979 characters.
    EXPECT_EQ(HizliYardimRenkleriniDegistir(bin, renkler), mavi + QString(1000 - kirmizi.size(), u'x'));
    // An entry beyond the first 1000 characters of a long text stays.
    const QString uzun = QString(995, u'x') + kirmizi + kirmizi;
    EXPECT_EQ(HizliYardimRenkleriniDegistir(uzun, renkler), uzun);
}

TEST(MurvaForm, IpucuBaglantisiBuyukHarfleTiklaninca) {
    QWidget f;
    f.resize(300, 200);
    auto* alan = new QLineEdit(&f);
    TMurvaForm k(&f);
    f.show();
    TMurvaFormIpucu* t = k.Ipuclari.Add();
    t->Baglanti = QStringLiteral("vergi_no");
    t->Baslik = QStringLiteral("Vergi Numarası");
    t->Ipucu = QStringList{QStringLiteral("{\\rtf1 On haneli {\\b vergi} numarası}")};
    t->Kontrol = alan;
    QString bildirilen;
    k.Olaylar.OnIpucu = [&](const QString& s) { bildirilen = s; };
    // Capital İ has to match small i, as Turkish case rules say. The handler is told the name as
    // stored in the tip, not as it was clicked.
    k.IpucuTiklandi(QStringLiteral("VERGİ_NO"));
    EXPECT_EQ(bildirilen, QStringLiteral("vergi_no"));
    TIpucuBalonu* b = nullptr;
    // The balloon is a window of its own and not a child of the form, so it is looked for among
    // the top level widgets.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* x = qobject_cast<TIpucuBalonu*>(w); x && x->isVisible()) b = x;
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Label1()->text(), QStringLiteral("Vergi Numarası"));
    // The balloon points at the centre of the control named in the tip, in screen coordinates.
    EXPECT_EQ(b->HedefNokta(), alan->mapToGlobal(QPoint(alan->width() / 2, alan->height() / 2)));
    QPointer<TIpucuBalonu> izle(b);
    b->close();
    // A closed balloon deletes itself. That may happen later through the event loop, hence the
    // guarded pointer and the wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return izle.isNull(); }, 2000));
}

#include "MurvaFormTest.moc"

TEST(MurvaForm, KomutDugmesiFormunKomutunuYetkiyleCalistirir) {
    // The kit's command button runs the form's command through the form command component, so
    // the rights are checked the same way whichever route reached the command.
    TMesajKaydi mesaj;
    TCariKartFormu f;
    TMurvaForm* k = f.Kontrol;
    int kayit = 0, sil = 0;
    k->Islemler()->Kayit()->OnGerceklestir = [&] { ++kayit; };
    k->Islemler()->Sil()->OnGerceklestir = [&] { ++sil; };
    // Children of the form but living on the stack. They are declared after it, so they are
    // destroyed first and take themselves off its child list; otherwise the form would delete them
    // too.
    TvxDugme kaydet(&f), silDugmesi(&f);
    // The button knows only which operation it stands for; the form command component given below
    // supplies the command and its rights.
    kaydet.Islem = diKaydet;
    silDugmesi.Islem = diSil;
    kaydet.SetMurvaForm(k);
    silDugmesi.SetMurvaForm(k);
    using namespace YetkiKontrol;
    YetkiEkranlariniTemizle();
    YetkiBilgileriniTemizle();
    YetkiEkraniEkle(ytEkran, mdCari, 58, QStringLiteral("TCariKartFormu"), QStringLiteral("Cari Kart"),
                    nullptr, Variant::null());
    YetkiBilgisiEkle(10, 58, false, true, true, false, false, false, Variant::null()); // no delete
    YetkilerYuklendiAyarla(true);
    // The save button runs its handler. The delete button accepts the click, but the right is
    // missing, so the handler is not reached and one message is left.
    kaydet.click();
    silDugmesi.click();
    EXPECT_EQ(kayit, 1);
    EXPECT_EQ(sil, 0);
    EXPECT_EQ(mesaj.Mesajlar,
              QStringList{QStringLiteral("YETKİNİZ YOK !|Bu bölüm için Silme yetkiniz bulunmamaktadır.")});
    YetkilerYuklendiAyarla(false);
    YetkiEkranlariniTemizle();
    YetkiBilgileriniTemizle();
}

namespace {
// A child that moves the focus as it goes, as a focused editor does when its window is freed:
// children go in the base destructor, after the form's own part.
class OdakTasiyanAlan : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    // The application's signal is emitted by hand, so the case does not depend on real focus or an
    // active window. At this moment the parent form is already reduced to its base class.
    ~OdakTasiyanAlan() override { emit qApp->focusChanged(this, nullptr); }
};
} // namespace

TEST(MurvaForm, MusavirFormuYikilirkenOdakDegisiminiAlmaz) {
    auto* form = new TMusavirForm;
    auto* alan = new OdakTasiyanAlan(form);
    // Shows first that the form does listen to focus changes; without this the delete below would
    // prove nothing.
    emit qApp->focusChanged(nullptr, alan);
    EXPECT_EQ(form->SonAktifKontrol(), alan);
    // Under the sanitizers a call into the half-destroyed form is reported here.
    delete form;
}
