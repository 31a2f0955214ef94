// The base forms of entry windows, shown for real offscreen: the ribbon window's buttons, title and
// embedded print page; the older form base's field snapshot and its current and data forms.
#include "ui/framework/Form_BazRibbon.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/MurvaFrames.h"
#include "ui/framework/MusavirForm.h"

#include "platform/report/ui/PreviewWidget.h"
#include "platform/ui/Backstage.h"
#include "platform/ui/Editors.h"
#include "platform/ui/Ribbon.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace MurvaExpress;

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
    for (const char* sinif :
         {"TBazRibbonForm", "MurvaExpress::TMusavirForm", "MurvaExpress::TMusavirModalForm"})
        EXPECT_NE(FrameSinifiBul(QString::fromLatin1(sinif)), nullptr) << sinif;
    EXPECT_EQ(f->ritabYazdir->Caption(), QStringLiteral("Yazdır / Gönder"));
    EXPECT_FALSE(f->ritabYazdir->TabVisible());

    // "Yeni" for a new record whatever the title, else the title.
    f->PencereBasligi(Variant(QStringLiteral("Çağlar Ticaret Ltd. Şti.")));
    EXPECT_EQ(f->Ribbon()->DocumentName(), QStringLiteral("Yeni"));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Yeni - Üste Açılan Ribbon Form"));
    f->SetID(12);
    f->PencereBasligi(Variant(QStringLiteral("Çağlar Ticaret Ltd. Şti.")));
    EXPECT_EQ(f->Ribbon()->DocumentName(), QStringLiteral("Çağlar Ticaret Ltd. Şti."));

    // Tamam closes and frees the window with tag 1.
    f->biTamam->setVisible(true);
    f->show();
    int tag = -1;
    QObject::connect(f, &TBazRibbonForm::Kapaniyor, [&](int t) { tag = t; });
    QToolButton* tamam = f->barGiris->ButtonOf(f->biTamam);
    ASSERT_NE(tamam, nullptr);
    ASSERT_TRUE(tamam->isVisible());
    QTest::mouseClick(tamam, Qt::LeftButton);
    EXPECT_EQ(tag, 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return izle.isNull(); }, 2000));
}

TEST(GirisFormu, KapatmaKutusuEtiketiDegistirmez) {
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

TEST(GirisFormu, GomuluOnIzlemeyeYazdirir) {
    QTemporaryDir klasor;
    TfrxcxReport tasarim;
    report::Band* baslik =
        tasarim.addPage()->addBand(report::BandKind::ReportTitle, QStringLiteral("ReportTitle1"));
    auto* metin = baslik->add<report::TextView>(QStringLiteral("Memo1"));
    metin->Text = QStringLiteral("Cari: [Cari]");
    metin->Width = 150;
    const QString yol = klasor.filePath(QStringLiteral("CariEkstre.kvr"));
    ASSERT_TRUE(tasarim.saveToFile(yol));

    TBazRibbonForm f;
    f.setAttribute(Qt::WA_DeleteOnClose, false);
    f.show();
    bool dolduruldu = false;
    ASSERT_TRUE(f.RaporYazdir(
        [&](TfrxcxReport& r) {
            r.Degisken(QStringLiteral("Cari"), Variant(QStringLiteral("Çağlar Ticaret")));
            dolduruldu = true;
        },
        yol, QStringLiteral("Cari Ekstre"), nullptr))
        << f.RaporHatasi.toStdString();
    EXPECT_TRUE(dolduruldu);
    ASSERT_NE(f.OnIzleme(), nullptr);
    EXPECT_EQ(f.OnIzleme()->parentWidget(), f.ritabYazdir);
    EXPECT_TRUE(f.ritabYazdir->TabVisible());
    EXPECT_EQ(f.UygulamaMenusu->ActiveTab(), f.ritabYazdir);
    EXPECT_EQ(f.OnIzleme()->pageCount(), 1);
    report::PreviewWidget* ilk = f.OnIzleme();

    // A second print reuses the preview; a design that cannot be read is told, not printed.
    EXPECT_FALSE(
        f.RaporYazdir({}, klasor.filePath(QStringLiteral("Yok.kvr")), QStringLiteral("Yok"), nullptr));
    EXPECT_TRUE(f.RaporHatasi.startsWith(QStringLiteral("\"Yok\" rapor tasarımı okunamadı: ")))
        << f.RaporHatasi.toStdString();
    EXPECT_EQ(f.OnIzleme(), ilk);

    // The printing chain takes the print when it is there.
    TBazRibbonYazdirma alinan;
    BazRibbonYazdirmaKancasi = [&](const TBazRibbonYazdirma& y) {
        alinan = y;
        return true;
    };
    EXPECT_TRUE(f.RaporYazdir({}, 2, QStringLiteral("a.kvr"), QStringLiteral("A"), nullptr, nullptr,
                              QStringLiteral("MURAT")));
    BazRibbonYazdirmaKancasi = nullptr;
    EXPECT_EQ(alinan.RaporPaylasimTuru, 2);
    EXPECT_EQ(alinan.KullaniciKodu, QStringLiteral("MURAT"));
    EXPECT_TRUE(alinan.FirmaKodu.isEmpty());
    EXPECT_EQ(alinan.OnIzleme, ilk);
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
        Gizli->hide();
        Kapali->setEnabled(false);
        Unvan->SetEditValue(Variant(QStringLiteral("Çağlar Ticaret")));
        Form.show();
    }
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
    f.SetDegistirildi(false);
    EXPECT_FALSE(f.Degistirildi());
    const QStringList ilk = f.AlanGoruntusu();
    EXPECT_TRUE(ilk.contains(QStringLiteral("Çağlar Ticaret")));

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
    f.SetDegistirildi(true);
    EXPECT_TRUE(f.Degistirildi());
    f.SetDegistirildi(false);
    EXPECT_FALSE(f.Degistirildi());
}

TEST(GirisFormu, MusavirFormuGosterimi) {
    QList<std::pair<int, QWidget*>> mesajlar;
    MusavirFormMesajKancasi = [&](int m, QWidget* w) { mesajlar << std::pair{m, w}; };
    TMusavirOrnegi a, b;
    TMusavirForm onIzleme;
    onIzleme.setObjectName(QStringLiteral("BaskiOnIzleme"));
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
    a.Form.AktifKontroluHatirla();
    a.Onay->setFocus();
    a.Form.hide();
    a.Form.show();
    EXPECT_EQ(a.Form.focusWidget(), a.Satir); // the window's focus, not the one focused before the hide
    EXPECT_FALSE(a.Form.Hazirlaniyor());
    EXPECT_TRUE(a.Form.Hazirlaniyor());
    a.Form.HazirlamaBitti();
    EXPECT_FALSE(a.Form.Hazirlaniyor());
    MusavirFormMesajKancasi = nullptr;
}
