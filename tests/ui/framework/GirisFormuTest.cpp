// The base forms of entry windows, shown for real offscreen: the ribbon window's buttons, title and
// embedded print page; the older form base's field snapshot and its current and data forms.
#include "ui/framework/Form_BazRibbon.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/MurvaFrames.h"
#include "ui/framework/MusavirForm.h"

#include "core/lib/KitaplikCalismaDegerleri.h"
#include "platform/os/SettingsStore.h"
#include "platform/report/ui/PreviewWidget.h"
#include "platform/ui/Backstage.h"
#include "platform/ui/Editors.h"
#include "platform/ui/Ribbon.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace MurvaExpress;

// The form lives on the heap because closing it deletes it. The QPointer turns null at that
// moment, which is how the end of the test sees that the window is gone.
TEST(GirisFormu, RibbonFormununDugmeleriVeBasligi) {
    auto* f = new TBazRibbonForm;
    QPointer<TBazRibbonForm> izle(f);
    EXPECT_EQ(f->ID(), -1);
    EXPECT_EQ(f->Caption(), QStringLiteral("Üste Açılan Ribbon Form"));
    EXPECT_EQ(f->Ribbon()->ApplicationButtonText(), QStringLiteral("DOSYA"));
    EXPECT_EQ(f->Ribbon()->ColorSchemeName(), QStringLiteral("White"));
    EXPECT_EQ(f->tabGiris->Caption(), QStringLiteral("GİRİŞ"));
    EXPECT_EQ(f->barGiris->Caption(), QStringLiteral("İşlemler"));
    EXPECT_EQ(f->barGiris->Actions(), (QList<QAction*>{f->biTamam, f->biKaydet, f->biKapat, f->biYazdir}));
    EXPECT_EQ(f->barGiris->ItemCount(), 5); // with the separator before Yazdır
    // Kaydet and Tamam share F2. Both start hidden, and Qt does not fire the shortcut of a hidden
    // action, so the two do not compete unless a window shows both.
    const struct {
        QAction* a;
        const char* baslik;
        QKeySequence kisayol;
    } dugmeler[] = {{f->biKaydet, "Kaydet", QKeySequence(Qt::Key_F2)},
                    {f->biKapat, "Kapat", QKeySequence()},
                    {f->biTamam, "Tamam", QKeySequence(Qt::Key_F2)},
                    {f->biYazdir, "Yazdır", QKeySequence(Qt::Key_F4)}};
    for (const auto& d : dugmeler) {
        EXPECT_EQ(d.a->text(), QString::fromUtf8(d.baslik));
        EXPECT_EQ(d.a->toolTip(), QString::fromUtf8(d.baslik));
        EXPECT_EQ(d.a->shortcut(), d.kisayol) << d.baslik;
        EXPECT_FALSE(d.a->isVisible()) << d.baslik; // until a window shows it
    }
    EXPECT_EQ(f->GizliSayfalar->currentWidget(), f->tabFormTasarimi);
    // Form classes are looked up by a name string. TBazRibbonForm goes by its bare name and the
    // two adviser forms by their namespace-qualified ones, so a changed spelling breaks the lookup
    // at run time, not at compile time.
    for (const char* sinif :
         {"TBazRibbonForm", "MurvaExpress::TMusavirForm", "MurvaExpress::TMusavirModalForm"})
        EXPECT_NE(FrameSinifiBul(QString::fromLatin1(sinif)), nullptr) << sinif;
    EXPECT_EQ(f->ritabYazdir->Caption(), QStringLiteral("Yazdır / Gönder"));
    // The print tab stays hidden until there is something to print; RaporYazdir turns it on.
    EXPECT_FALSE(f->ritabYazdir->TabVisible());

    // "Yeni" for a new record whatever the title, else the title.
    f->PencereBasligi(Variant(QStringLiteral("Çağlar Ticaret Ltd. Şti.")));
    // PencereBasligi decides by the ID. It is still -1 here, so the passed title is ignored; once
    // the ID is 12, the same call with the same title makes that title the document name.
    EXPECT_EQ(f->Ribbon()->DocumentName(), QStringLiteral("Yeni"));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Yeni - Üste Açılan Ribbon Form"));
    f->SetID(12);
    f->PencereBasligi(Variant(QStringLiteral("Çağlar Ticaret Ltd. Şti.")));
    EXPECT_EQ(f->Ribbon()->DocumentName(), QStringLiteral("Çağlar Ticaret Ltd. Şti."));

    // Tamam closes and frees the window with tag 1.
    f->biTamam->setVisible(true);
    f->show();
    // Starts at a value the close is not expected to send, so a signal that never comes fails the
    // check instead of passing by chance.
    int tag = -1;
    QObject::connect(f, &TBazRibbonForm::Kapaniyor, [&](int t) { tag = t; });
    // Clicking the bar's own button also covers the link between button and action, which
    // trigger() would skip. The action had to be made visible first, or there would be no visible
    // button to click.
    QToolButton* tamam = f->barGiris->ButtonOf(f->biTamam);
    ASSERT_NE(tamam, nullptr);
    ASSERT_TRUE(tamam->isVisible());
    QTest::mouseClick(tamam, Qt::LeftButton);
    EXPECT_EQ(tag, 1);
    // Kapaniyor has already been emitted when the click returns, but the deletion needs the event
    // loop to run, hence the wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return izle.isNull(); }, 2000));
}

// Kapaniyor carries the form's Tag at closing time. The close box leaves whatever the window had
// set, while Kapat and Kaydet write their own result, 0 and 1, over it.
TEST(GirisFormu, KapatmaKutusuEtiketiDegistirmez) {
    // In the two button cases the starting tag differs from the expected one (7 to 0, 0 to 1), so
    // a button that left the tag alone would fail.
    const struct {
        const char* ad;
        int etiket;
        std::function<void(TBazRibbonForm*)> kapat;
        int beklenen;
    } durumlar[] = {
        {"kapatma kutusu", 7, [](TBazRibbonForm* f) { f->close(); }, 7},
        {"Kapat", 7, [](TBazRibbonForm* f) { f->biKapat->trigger(); }, 0},
        {"Kaydet", 0, [](TBazRibbonForm* f) { f->biKaydet->trigger(); }, 1},
    };
    for (const auto& d : durumlar) {
        auto* f = new TBazRibbonForm;
        QPointer<TBazRibbonForm> izle(f);
        f->Tag = d.etiket;
        f->show();
        int tag = -1;
        QObject::connect(f, &TBazRibbonForm::Kapaniyor, [&](int t) { tag = t; });
        d.kapat(f);
        EXPECT_EQ(tag, d.beklenen) << d.ad;
        EXPECT_TRUE(QTest::qWaitFor([&] { return izle.isNull(); }, 2000)) << d.ad;
    }
}

TEST(GirisFormu, YazdirmaOnIzlemeFormundanGecer) {
    QTemporaryDir klasor;
    // The program folder and the session user are process-wide values. They are pointed at the
    // temporary folder and a test user before anything is saved or printed, and cleared at the
    // end.
    Kitaplik::CalismaDegerleri().ProgramKlasoru = klasor.path() + QLatin1Char('/');
    qputenv("XDG_DATA_HOME", QFile::encodeName(klasor.path() + QStringLiteral("/kullanici")));
    Kitaplik::Oturum().Kullanici.Kod = QStringLiteral("MURAT");
    // The standard design and a copy of it, the copy the default with printer settings of its own.
    const QString raporlar = klasor.path() + QStringLiteral("/Raporlar/");
    QDir().mkpath(raporlar);
    // A copy's file name is the report name, a hyphen and the copy's own name, so "Cari
    // Ekstre-A4.fr3" is listed as "A4". The different text before [Cari] shows later which of the
    // two designs was printed.
    for (const auto& [dosya, metin] :
         {std::pair{"Cari Ekstre.fr3", "Standart: [Cari]"}, std::pair{"Cari Ekstre-A4.fr3", "A4: [Cari]"}}) {
        TfrxcxReport tasarim;
        report::Band* b = tasarim.addPage()->addBand(report::BandKind::ReportTitle, QStringLiteral("Baslik"));
        auto* m = b->add<report::TextView>(QStringLiteral("Memo1"));
        m->Text = QString::fromUtf8(metin);
        m->Width = 150;
        ASSERT_TRUE(tasarim.saveToFile(raporlar + QString::fromUtf8(dosya)));
    }
    {
        os::SettingsStore ini(FrxPreview::RaporVarIniDosyasi());
        // Two lookups follow each other: the report name gives the default copy, "A4", and the
        // section "Cari Ekstre-A4" gives that copy's printer settings. The 3 written there must
        // come back in the preview's copy count.
        ini.writeString(FrxPreview::VarsayilanRaporlarBolumu, QStringLiteral("Cari Ekstre"),
                        QStringLiteral("A4"));
        ini.writeInteger(QStringLiteral("Cari Ekstre-A4"), QStringLiteral("Kopya"), 3);
        ini.sync();
    }
    // Passed to both prints, it supplies the variable that replaces [Cari] in the prepared text.
    const auto doldur = [](TfrxcxReport& r) {
        r.Degisken(QStringLiteral("Cari"), Variant(QStringLiteral("Çağlar Ticaret")));
    };
    const auto metinler = [](const report::PreparedReport& p) {
        QStringList t;
        for (const report::PreparedPage& sayfa : p.pages)
            for (const report::PreparedItem& i : sayfa.items)
                if (i.kind == report::ItemKind::Text) t << i.text;
        return t;
    };

    TBazRibbonForm f;
    // This form is on the stack, so Qt must not delete it when it closes.
    f.setAttribute(Qt::WA_DeleteOnClose, false);
    f.show();
    ASSERT_TRUE(
        f.RaporYazdir(doldur, QStringLiteral("Cari Ekstre.fr3"), QStringLiteral("Cari Ekstre"), nullptr))
        << f.RaporHatasi.toStdString();
    FrxPreview::TBaskiOnIzleme* o = f.OnIzlemeFormu();
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(f.ritabYazdir->isAncestorOf(o));
    EXPECT_TRUE(f.ritabYazdir->TabVisible());
    EXPECT_TRUE(f.UygulamaMenusu->IsShowing()) << "the pages are shown in the window's application menu";
    EXPECT_EQ(f.UygulamaMenusu->ActiveTab(), f.ritabYazdir);
    // The preview form's design list, default design and printer settings.
    ASSERT_EQ(o->aTasarim->count(), 2);
    EXPECT_EQ(o->aTasarim->itemText(0), FrxPreview::OrjinalTasarimMetni);
    EXPECT_EQ(o->SeciliTasarimMetni(), QStringLiteral("A4"));
    EXPECT_EQ(o->aKopyaSayisi->value(), 3);
    EXPECT_EQ(o->KullaniciKodu, QStringLiteral("MURAT"));
    EXPECT_TRUE(o->FirmaKodu.isEmpty());
    EXPECT_EQ(f.OnIzleme(), o->fPreview);
    // The standard file name was passed, yet the A4 text came out: the stored default takes
    // precedence over the design named in the call.
    EXPECT_EQ(metinler(o->fPreview->report()), QStringList{QStringLiteral("A4: Çağlar Ticaret")});
    // and its exports.
    const QString pdf = klasor.filePath(QStringLiteral("ekstre.pdf"));
    EXPECT_TRUE(o->DisaAktar(pdf, false));
    EXPECT_GT(QFileInfo(pdf).size(), 0);

    // A second print reuses the form; the long form passes the sharing kind and the user, whose
    // default is none: the standard design.
    f.UygulamaMenusu->Close();
    ASSERT_TRUE(f.RaporYazdir(doldur, FrxPreview::rptKullanici, QStringLiteral("Cari Ekstre.fr3"),
                              QStringLiteral("Cari Ekstre"), nullptr, nullptr, QStringLiteral("AYSE")))
        << f.RaporHatasi.toStdString();
    // The preview is the same object as before, so user, sharing kind, selected design and pages
    // must each be replaced, not left over from the first print.
    EXPECT_EQ(f.OnIzlemeFormu(), o);
    EXPECT_EQ(o->RaporPaylasimTuru, FrxPreview::rptKullanici);
    EXPECT_EQ(o->KullaniciKodu, QStringLiteral("AYSE"));
    EXPECT_TRUE(o->StandartTasarimSecili());
    EXPECT_EQ(metinler(o->fPreview->report()), QStringList{QStringLiteral("Standart: Çağlar Ticaret")});
    // The menu was closed before the second print, so this shows that RaporYazdir opens it again.
    EXPECT_TRUE(f.UygulamaMenusu->IsShowing());
    // Later tests in the same process would otherwise see a folder that is deleted with klasor.
    Kitaplik::CalismaDegerleri().ProgramKlasoru.clear();
    Kitaplik::Oturum().Kullanici.Kod.clear();
}

namespace {

// An adviser form with a few fields, one hidden and one disabled.
struct TMusavirOrnegi {
    TMusavirOrnegi() {
        auto* l = new QVBoxLayout(&Form);
        Unvan = new TcxTextEdit(&Form);
        Sehir = new QComboBox(&Form);
        Sehir->addItems({QStringLiteral("İstanbul"), QStringLiteral("İzmir")});
        Onay = new QCheckBox(&Form);
        Satir = new QLineEdit(&Form);
        Gizli = new QLineEdit(&Form);
        Kapali = new QLineEdit(&Form);
        for (QWidget* w : std::initializer_list<QWidget*>{Unvan, Sehir, Onay, Satir, Gizli, Kapali})
            l->addWidget(w);
        // Hidden explicitly before the form is shown: showing a parent also shows its children,
        // except those hidden this way.
        Gizli->hide();
        Kapali->setEnabled(false);
        Unvan->SetEditValue(Variant(QStringLiteral("Çağlar Ticaret")));
        Form.show();
    }
    // Owns the fields as their Qt parent. The pointers below are valid only as long as this member
    // lives.
    TMusavirForm Form;
    TcxTextEdit* Unvan;
    QComboBox* Sehir;
    QCheckBox* Onay;
    QLineEdit *Satir, *Gizli, *Kapali;
};

} // namespace

TEST(GirisFormu, MusavirFormuAlanGoruntusu) {
    TMusavirOrnegi o;
    TMusavirForm& f = o.Form;
    // Takes the present field values as the baseline that Degistirildi compares with, so it has to
    // come after the fields are filled.
    f.SetDegistirildi(false);
    EXPECT_FALSE(f.Degistirildi());
    const QStringList ilk = f.AlanGoruntusu();
    EXPECT_TRUE(ilk.contains(QStringLiteral("Çağlar Ticaret")));

    // Each undo step must restore the exact starting value: the combo box selected its first item
    // when it was filled, the check box starts unchecked and the line edit empty.
    const struct {
        const char* ad;
        std::function<void()> degistir, geriAl;
    } durumlar[] = {
        {"metin", [&] { o.Unvan->SetEditValue(Variant(QStringLiteral("Çağlar A.Ş."))); },
         [&] { o.Unvan->SetEditValue(Variant(QStringLiteral("Çağlar Ticaret"))); }},
        {"seçim", [&] { o.Sehir->setCurrentIndex(1); }, [&] { o.Sehir->setCurrentIndex(0); }},
        {"onay", [&] { o.Onay->setChecked(true); }, [&] { o.Onay->setChecked(false); }},
        {"satır", [&] { o.Satir->setText(QStringLiteral("Kadıköy")); }, [&] { o.Satir->clear(); }},
    };
    for (const auto& d : durumlar) {
        d.degistir();
        EXPECT_TRUE(f.Degistirildi()) << d.ad;
        d.geriAl(); // changed and changed back reads as unchanged
        EXPECT_FALSE(f.Degistirildi()) << d.ad;
        EXPECT_EQ(f.AlanGoruntusu(), ilk) << d.ad; // the snapshot round-trips
    }
    o.Gizli->setText(QStringLiteral("görünmez"));
    o.Kapali->setText(QStringLiteral("kapalı"));
    EXPECT_FALSE(f.Degistirildi()); // hidden and disabled fields are not looked at
    // The flag can also be forced: the form reads as changed although no visible field differs
    // from the baseline, until it is set back to false.
    f.SetDegistirildi(true);
    EXPECT_TRUE(f.Degistirildi());
    f.SetDegistirildi(false);
    EXPECT_FALSE(f.Degistirildi());
}

TEST(GirisFormu, MusavirFormuGosterimi) {
    QList<std::pair<int, QWidget*>> mesajlar;
    // The hook is global and holds a reference to the local list, so it is reset before the test
    // ends. The forms are destroyed after that reset and can no longer report through it.
    MusavirFormMesajKancasi = [&](int m, QWidget* w) { mesajlar << std::pair{m, w}; };
    TMusavirOrnegi a, b;
    TMusavirForm onIzleme;
    onIzleme.setObjectName(QStringLiteral("BaskiOnIzleme"));
    // The constructor of TMusavirOrnegi has already shown both forms. Hiding them makes the next
    // show a real change, and the list is cleared afterwards so that it holds only the messages
    // from here on.
    a.Form.hide();
    b.Form.hide();
    mesajlar.clear();

    a.Form.show();
    EXPECT_EQ(AktifMusavirForm(), &a.Form);
    b.Form.show();
    EXPECT_EQ(SonVeriFormu(), &b.Form);
    EXPECT_EQ(OncekiVeriFormu(), &a.Form);
    onIzleme.show(); // a tool form never becomes a data form
    EXPECT_EQ(AktifMusavirForm(), &onIzleme);
    EXPECT_EQ(SonVeriFormu(), &b.Form);
    onIzleme.hide();
    // Hiding the current form leaves none current, even though both data forms are still visible;
    // there is no fallback to the last one.
    EXPECT_EQ(AktifMusavirForm(), nullptr);
    EXPECT_EQ(mesajlar, (QList<std::pair<int, QWidget*>>{{WM_FORMGOSTERILDI, &a.Form},
                                                         {WM_FORMGOSTERILDI, &b.Form},
                                                         {WM_FORMGOSTERILDI, &onIzleme},
                                                         {WM_FORMGIZLENDI, &onIzleme}}));

    // The remembered control takes the focus when the form is shown again.
    a.Form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&a.Form));
    a.Satir->setFocus();
    EXPECT_EQ(a.Form.SonAktifKontrol(), a.Satir);
    // Satir is remembered, then the focus moves to Onay. Without the remembered control the form
    // would come back with Onay focused.
    a.Form.AktifKontroluHatirla();
    a.Onay->setFocus();
    a.Form.hide();
    a.Form.show();
    EXPECT_EQ(a.Form.focusWidget(), a.Satir); // the window's focus, not the one focused before the hide
    // Hazirlaniyor changes state when read: the first call returns false and marks the form as
    // preparing, and later calls return true until HazirlamaBitti. An extra call, even in a check,
    // changes what the next one returns.
    EXPECT_FALSE(a.Form.Hazirlaniyor());
    EXPECT_TRUE(a.Form.Hazirlaniyor());
    a.Form.HazirlamaBitti();
    EXPECT_FALSE(a.Form.Hazirlaniyor());
    MusavirFormMesajKancasi = nullptr;
}
