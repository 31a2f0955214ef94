// The frame host and the per-screen command component with real screens offscreen and a fake
// main window.
#include "ui/framework/AnaPencereArayuzu.h"
#include "ui/framework/BaskiHizmetleriArayuzu.h"
#include "ui/framework/MurvaFrames.h"
#include "ui/framework/YetkiKontrol.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "tests/support/TestSupport.h"
#include "tests/ui/framework/MesajKaydi.h"

#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QShortcut>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace {

// Records the notices and what it knew of the running command at each.
struct TSahteAnaPencere final : TAnaPencereArayuzu {
    QList<int> Mesajlar;
    QList<bool> Calisiyor;
    std::function<void(TFrameKomutu, int64_t)> komutSuresi;
    int degisiklik = 0;
    void FrameKomutMesaji(int WParam) override {
        Mesajlar << WParam;
        Calisiyor << Kitaplik::Oturum().Komutlar.KomutCalisiyor;
    }
    void KomutSuresi(TFrameKontrol*, TFrameKomutu c, int64_t ms) override {
        if (komutSuresi) komutSuresi(c, ms);
    }
    void FrameDegisikligi(TFrameKontrol*) override { ++degisiklik; }
};

// The preview's side of a screen's automatic print.
struct TSahteBaski final : TBaskiHizmetleriArayuzu {
    std::function<void(TFrameRaporYazdirmaTuru)> yazdir;
    TSahteBaski() { BaskiHizmetleriAyarla(this); }
    ~TSahteBaski() override { BaskiHizmetleriAyarla(nullptr); }
    void FrameYazdir(TFrameKontrol*, TFrameRaporYazdirmaTuru t) override {
        if (yazdir) yazdir(t);
    }
};

} // namespace

class TEkranA : public TOlcekliFrame {
    Q_OBJECT
public:
    TEkranA() {
        auto* l = new QVBoxLayout(this);
        Kod = new QLineEdit(this);
        Adi = new QLineEdit(this);
        Bilgi = new QLabel(this);
        Bilgi->setObjectName(QStringLiteral("aKayitBilgi"));
        l->addWidget(Kod);
        l->addWidget(Adi);
        l->addWidget(Bilgi);
        Kontrol = new TFrameKontrol(this);
        Kontrol->AktifKontrol = Kod;
        ++Sayac;
    }
    ~TEkranA() override { --Sayac; }
    QLineEdit *Kod, *Adi;
    QLabel* Bilgi;
    TFrameKontrol* Kontrol;
    static inline int Sayac = 0;
};

class TEkranB : public TOlcekliFrame {
    Q_OBJECT
public:
    TEkranB() {
        auto* l = new QVBoxLayout(this);
        l->addWidget(new QLineEdit(this));
        Kontrol = new TFrameKontrol(this);
    }
    TFrameKontrol* Kontrol;
};

// A screen without a command component.
class TBilgiEkrani : public TOlcekliFrame {
    Q_OBJECT
public:
    TBilgiEkrani() { ++Sayac; }
    ~TBilgiEkrani() override { --Sayac; }
    static inline int Sayac = 0;
};

// A screen with an embedded frame that carries a component of its own.
class TIcFrame : public TOlcekliFrame {
    Q_OBJECT
public:
    explicit TIcFrame(QWidget* parent) : TOlcekliFrame(parent) { Kontrol = new TFrameKontrol(this); }
    TFrameKontrol* Kontrol;
};

class TDisEkran : public TOlcekliFrame {
    Q_OBJECT
public:
    TDisEkran() {
        Kontrol = new TFrameKontrol(this);
        Ic = new TIcFrame(this);
    }
    TFrameKontrol* Kontrol;
    TIcFrame* Ic;
};

// A screen kind whose rows differ only by their kind.
class TTurluEkran : public TOlcekliFrame {
    Q_OBJECT
public:
    TTurluEkran(int T, const QString& Baslik) : Tur(T) {
        setWindowTitle(Baslik);
        Kontrol = new TFrameKontrol(this);
    }
    const int Tur;
    TFrameKontrol* Kontrol;
};

// A kind that goes by its row's name while it is built (as a voucher takes its rights name).
class TAdliEkran : public TOlcekliFrame {
    Q_OBJECT
public:
    TAdliEkran(const TSatirAdi& Satir, int T) : Tur(T), KurulurkenAdi(Satir.Ad) {}
    const int Tur;
    const QString KurulurkenAdi;
};

namespace {

class FrameKontrolTest : public ::testing::Test {
protected:
    void SetUp() override {
        AnaPencereAyarla(&Ana);
        Kitaplik::EkranArayuzunuAyarla(&Mesaj);
        Pencere.resize(400, 300);
        FrameEkraniAyarla(&Pencere);
        Pencere.show();
        Pencere.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Pencere));
    }
    void TearDown() override {
        FrameleriSerbestBirak();
        FrameEkraniAyarla(nullptr);
        AnaPencereAyarla(nullptr);
        Kitaplik::EkranArayuzunuAyarla(nullptr);
        YetkiKontrol::YetkilerYuklendiAyarla(false);
    }
    TEkranA* A() { return static_cast<TEkranA*>(FrameOrnegi(&FrameSinifi<TEkranA>())); }
    TSahteAnaPencere Ana;
    TMesajKaydi Mesaj;
    QWidget Pencere;
};

TEST_F(FrameKontrolTest, OneInstancePerScreenClassAndOneShownAtATime) {
    FrameEkranindaGoster(&FrameSinifi<TEkranA>(), true, true, false);
    TEkranA* a = A();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(AktifFrameKontrol(), a->Kontrol);
    EXPECT_EQ(Pencere.focusWidget(), a->Kod) << "entering the screen focuses its active control";

    a->Adi->setFocus();
    FrameEkranindaGoster(&FrameSinifi<TEkranA>(), true, true, false);
    EXPECT_EQ(TEkranA::Sayac, 1);
    EXPECT_EQ(A(), a);
    EXPECT_EQ(AktifFrameKontrol(), a->Kontrol);
    EXPECT_EQ(OncekiFrameKontrol(), a->Kontrol);
    EXPECT_EQ(Pencere.focusWidget(), a->Adi) << "no second focus";

    FrameEkranindaGoster(&FrameSinifi<TEkranB>(), true, true, false);
    auto* b = static_cast<TEkranB*>(FrameBul(&FrameSinifi<TEkranB>()));
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(a->isVisible());
    EXPECT_TRUE(b->isVisible());
    EXPECT_EQ(AktifFrameKontrol(), b->Kontrol);
    EXPECT_EQ(OncekiFrameKontrol(), a->Kontrol);

    // a screen inside a tab stays when another is shown
    b->Kontrol->SekmeIcinde = true;
    FrameEkranindaGoster(&FrameSinifi<TEkranA>(), true, true, false);
    EXPECT_TRUE(a->isVisible());
    EXPECT_TRUE(b->isVisible());

    FrameEkranindaGoster(nullptr, true, false, false);
    EXPECT_EQ(OncekiFrameKontrol(), a->Kontrol);
    EXPECT_EQ(AktifFrameKontrol(), nullptr);

    // an unknown class: a clear message and nothing changes
    const TFrameSinifi bilinmeyen{QStringLiteral("TYokEkran"), {}};
    FrameEkranindaGoster(&FrameSinifi<TEkranA>(), true, true, false);
    FrameEkranindaGoster(&bilinmeyen, true, true, false);
    EXPECT_EQ(AktifFrameKontrol(), a->Kontrol);
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(FrameOrnegi(&bilinmeyen), nullptr);
    EXPECT_EQ(
        Mesaj.Mesajlar,
        (QStringList{QStringLiteral("EKRAN BULUNAMADI !|\"TYokEkran\" adında bir ekran tanımlı değil."),
                     QStringLiteral("EKRAN BULUNAMADI !|\"TYokEkran\" adında bir ekran tanımlı değil.")}));

    FrameleriSerbestBirak();
    EXPECT_EQ(TEkranA::Sayac, 0);
}

// Once the user's rights are loaded, a screen the user has no access to is not shown, however it is
// reached (a link from another screen as much as the ribbon); a screen the rights do not define is
// everyone's.
TEST_F(FrameKontrolTest, AScreenWithoutTheAccessRightIsNotShown) {
    using namespace YetkiKontrol;
    YetkiEkraniEkle(ytEkran, mdKasa, 9001, QStringLiteral("TEkranA"), QStringLiteral("Ekran A"), nullptr, {});
    YetkilerYuklendiAyarla(true);
    EXPECT_FALSE(FrameEkranindaGoster(&FrameSinifi<TEkranA>(), true, true, false));
    QWidget* a = FrameBul(&FrameSinifi<TEkranA>());
    EXPECT_TRUE(!a || !a->isVisible());
    EXPECT_EQ(Mesaj.Mesajlar,
              QStringList{QStringLiteral("YETKİNİZ YOK !|Üzgünüm, bu ekrana erişim yetkiniz yok.")});
    EXPECT_TRUE(FrameEkranindaGoster(&FrameSinifi<TEkranB>(), true, true, false));

    YetkiBilgisiEkle(YetkiModulKodu(mdKasa), 9001, false, true, false, false, false, false, {});
    EXPECT_TRUE(FrameEkranindaGoster(&FrameSinifi<TEkranA>(), true, true, false));
    ASSERT_TRUE(FrameBul(&FrameSinifi<TEkranA>()));
    EXPECT_TRUE(FrameBul(&FrameSinifi<TEkranA>())->isVisible());
    EXPECT_EQ(Mesaj.Mesajlar.size(), 1);
    YetkiBilgileriniTemizle();
    YetkiEkranlariniTemizle();
}

// The focus going into a pop-up of one of the screen's controls (a drop-down list) and back stays
// in the screen: the control keeps the focus, and the screen is neither left nor entered.
TEST_F(FrameKontrolTest, APopupOfAControlKeepsTheFocusInTheScreen) {
    FrameEkranindaGoster(&FrameSinifi<TEkranA>(), true, true, false);
    TEkranA* a = A();
    ASSERT_NE(a, nullptr);
    auto olaylar = std::make_shared<QStringList>(); // the screen outlives the test
    a->Kontrol->Bildirimler().OnShow = [olaylar](QObject*) { *olaylar << QStringLiteral("OnShow"); };
    a->Kontrol->Bildirimler().OnHide = [olaylar](QObject*) { *olaylar << QStringLiteral("OnHide"); };
    a->Adi->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), a->Adi);

    auto* acilir = new QFrame(a->Adi, Qt::Popup);
    auto* liste = new QLineEdit(acilir);
    acilir->resize(120, 40);
    acilir->show();
    liste->setFocus(Qt::PopupFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), liste);
    acilir->hide();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), a->Adi) << "the focus is back where the pop-up was opened";
    EXPECT_EQ(*olaylar, QStringList());
    delete acilir;

    // Leaving the screen for a control outside it and coming back still counts.
    auto* disari = new QLineEdit(&Pencere);
    disari->show();
    disari->setFocus();
    a->Adi->setFocus();
    EXPECT_EQ(*olaylar, (QStringList{QStringLiteral("OnHide"), QStringLiteral("OnShow")}));
    delete disari;
}

// A modal window over the screen (a pick list, a question) and back is no leaving nor entering: the
// control the user was in keeps the keyboard, not the screen's first control.
TEST_F(FrameKontrolTest, AModalWindowOverTheScreenKeepsItsControl) {
    FrameEkranindaGoster(&FrameSinifi<TEkranA>(), true, true, false);
    TEkranA* a = A();
    ASSERT_NE(a, nullptr);
    auto olaylar = std::make_shared<QStringList>();
    a->Kontrol->Bildirimler().OnShow = [olaylar](QObject*) { *olaylar << QStringLiteral("OnShow"); };
    a->Kontrol->Bildirimler().OnHide = [olaylar](QObject*) { *olaylar << QStringLiteral("OnHide"); };
    QApplication::setActiveWindow(&Pencere);
    a->Adi->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), a->Adi);

    QDialog d(&Pencere);
    auto* ara = new QLineEdit(&d);
    QTimer::singleShot(0, &d, [&] {
        QApplication::setActiveWindow(&d);
        ara->setFocus();
        QApplication::processEvents();
        d.accept();
    });
    d.exec();
    QApplication::setActiveWindow(&Pencere);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), a->Adi);
    EXPECT_EQ(*olaylar, QStringList());
}

TEST_F(FrameKontrolTest, AScreenWithoutComponentIsKeptOnceAndFreedWithTheHost) {
    QWidget* s = FrameOrnegi(&FrameSinifi<TBilgiEkrani>());
    FrameEkranindaGoster(&FrameSinifi<TBilgiEkrani>(), true, true, false);
    EXPECT_EQ(FrameOrnegi(&FrameSinifi<TBilgiEkrani>()), s);
    EXPECT_EQ(TBilgiEkrani::Sayac, 1);
    EXPECT_EQ(AktifFrameKontrol(), nullptr);
    FrameleriSerbestBirak();
    EXPECT_EQ(TBilgiEkrani::Sayac, 0);

    // the host panel takes its screens with it, one never shown as well
    auto* panel = new QWidget;
    FrameEkraniAyarla(panel);
    FrameEkranindaGoster(&FrameSinifi<TEkranA>(), true, true, false);
    FrameOrnegi(&FrameSinifi<TBilgiEkrani>());
    EXPECT_EQ(TEkranA::Sayac + TBilgiEkrani::Sayac, 2);
    delete panel;
    EXPECT_EQ(TEkranA::Sayac + TBilgiEkrani::Sayac, 0);
    EXPECT_EQ(AktifFrameKontrol(), nullptr);
    FrameEkraniAyarla(&Pencere);
}

// Two rows of one screen kind are two screens of their own, each going by its row's name: kept
// once per row, and showing one hides the other.
TEST_F(FrameKontrolTest, RowsOfOneKindAreScreensOfTheirOwn) {
    const TFrameSinifi bir = EkranSatiri<TTurluEkran>("TBirinciListe", 1, QStringLiteral("BİRİNCİ"));
    const TFrameSinifi iki = EkranSatiri<TTurluEkran>("TIkinciListe", 2, QStringLiteral("İKİNCİ"));
    auto* a = qobject_cast<TTurluEkran*>(FrameOrnegi(&bir));
    auto* b = qobject_cast<TTurluEkran*>(FrameOrnegi(&iki));
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(FrameOrnegi(&bir), a);
    EXPECT_EQ(FrameBul(&iki), b);
    EXPECT_EQ(std::pair(a->Tur, a->windowTitle()), std::pair(1, QStringLiteral("BİRİNCİ")));
    EXPECT_EQ(std::pair(b->Tur, b->windowTitle()), std::pair(2, QStringLiteral("İKİNCİ")));
    EXPECT_EQ(EkranAdi(a), QStringLiteral("TBirinciListe"));
    EXPECT_EQ(EkranAdi(b), QStringLiteral("TIkinciListe"));
    FrameEkranindaGoster(&bir, true, true, false);
    FrameEkranindaGoster(&iki, true, true, false);
    EXPECT_FALSE(a->isVisible());
    EXPECT_TRUE(b->isVisible());
    EXPECT_EQ(AktifFrameKontrol(), b->Kontrol);
    // Made by the row alone, outside the host, the screen still goes by the row's name.
    std::unique_ptr<QWidget> kendi(iki.Olustur());
    EXPECT_EQ(EkranAdi(kendi.get()), QStringLiteral("TIkinciListe"));
    EXPECT_EQ(FrameBul(&iki), b);
}

// A kind that takes the row's name first has it in its constructor, ahead of the row's values.
TEST_F(FrameKontrolTest, ARowHandsItsNameToAKindThatTakesIt) {
    const TFrameSinifi satir = EkranSatiri<TAdliEkran>("TAdliListe", 7);
    std::unique_ptr<QWidget> e(satir.Olustur());
    auto* a = qobject_cast<TAdliEkran*>(e.get());
    ASSERT_TRUE(a);
    EXPECT_EQ(std::pair(a->KurulurkenAdi, a->Tur), std::pair(QStringLiteral("TAdliListe"), 7));
    EXPECT_EQ(EkranAdi(a), QStringLiteral("TAdliListe"));
}

// A screen of the class made outside the host (on its own, or put into another window) is neither
// reused nor moved into the work area: the host makes and keeps its own.
TEST_F(FrameKontrolTest, OnlyTheHostsOwnScreensAreReused) {
    TEkranA kendi;
    QDialog pencere;
    auto* gomulu = new TEkranA;
    gomulu->setParent(&pencere);
    ASSERT_EQ(TEkranA::Sayac, 2);
    EXPECT_EQ(FrameBul(&FrameSinifi<TEkranA>()), nullptr);
    TEkranA* a = A();
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, &kendi);
    EXPECT_NE(a, gomulu);
    EXPECT_EQ(TEkranA::Sayac, 3);
    EXPECT_EQ(A(), a);
    EXPECT_EQ(FrameBul(&FrameSinifi<TEkranA>()), a);
    FrameEkranindaGoster(&FrameSinifi<TEkranA>(), true, true, false);
    EXPECT_EQ(TEkranA::Sayac, 3);
    EXPECT_EQ(a->parentWidget(), &Pencere);
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(kendi.parentWidget(), nullptr);
    EXPECT_EQ(gomulu->parentWidget(), &pencere);
    EXPECT_EQ(AktifFrameKontrol(), a->Kontrol);
    // Freeing the host's screens leaves the others alone.
    FrameleriSerbestBirak();
    EXPECT_EQ(TEkranA::Sayac, 2);
}

TEST_F(FrameKontrolTest, EmbeddedComponentsServeTheOuterScreen) {
    auto* d = static_cast<TDisEkran*>(FrameOrnegi(&FrameSinifi<TDisEkran>()));
    EXPECT_EQ(d->Kontrol->Ekran(), d);
    EXPECT_EQ(d->Ic->Kontrol->Ekran(), d);
    EXPECT_EQ(FrameKontrolBul(d->Ic, true), nullptr);
    EXPECT_EQ(FrameKontrolBul(d, true), d->Kontrol);
}

TEST_F(FrameKontrolTest, PrintOnAnUnpreparedScreenPreparesFirst) {
    TEkranA* a = A();
    TFrameKontrol* k = a->Kontrol;
    QStringList olaylar;
    bool ortadaCalisiyor = false;
    k->OnKomutYazdirBasladi = [&](QObject*, bool&) { olaylar << "YazdirBasladi"; };
    k->OnKomutHazirlaBasladi = [&](QObject*, bool&) { olaylar << "HazirlaBasladi"; };
    k->OnKomutHazirla = [&](QObject*) { olaylar << "Hazirla"; };
    k->OnKomutHazirlaBitti = [&](QObject*) { olaylar << "HazirlaBitti"; };
    k->OnKomutYazdir = [&](QObject*) {
        olaylar << "Yazdir";
        ortadaCalisiyor = Kitaplik::Oturum().Komutlar.KomutCalisiyor;
    };
    k->OnKomutYazdirBitti = [&](QObject*) { olaylar << "YazdirBitti"; };
    k->YazdirmaAyarlari.OtomatikYazdir = true;
    TSahteBaski baski;
    baski.yazdir = [&](TFrameRaporYazdirmaTuru t) { olaylar << QStringLiteral("kanca %1").arg(t); };
    QList<TFrameKomutu> sureler;
    Ana.komutSuresi = [&](TFrameKomutu c, int64_t ms) {
        EXPECT_GE(ms, 0);
        sureler << c;
    };
    k->Yazdir();
    baski.yazdir = nullptr;
    Ana.komutSuresi = nullptr;
    EXPECT_EQ(olaylar, (QStringList{"YazdirBasladi", "HazirlaBasladi", "Hazirla", "HazirlaBitti", "Yazdir",
                                    "kanca 0", "YazdirBitti"}));
    EXPECT_EQ(Ana.Mesajlar, (QList<int>{1, 1, 0, 0}));
    EXPECT_TRUE(ortadaCalisiyor) << "the ribbon stays disabled until the print itself ends";
    EXPECT_EQ(Ana.Calisiyor, (QList<bool>{true, true, true, false}));
    EXPECT_EQ(sureler, (QList<TFrameKomutu>{fkHazirla, fkYazdir}));
    EXPECT_TRUE(k->Durum[fkHazirla].Tamamlandi);

    // prepared now: a second print does not prepare again
    olaylar.clear();
    Ana.Mesajlar.clear();
    k->Yazdir();
    EXPECT_EQ(Ana.Mesajlar, (QList<int>{1, 0}));
    EXPECT_FALSE(olaylar.contains("Hazirla"));
}

TEST_F(FrameKontrolTest, AVetoingStartHandlerStopsTheCommand) {
    TFrameKontrol* k = A()->Kontrol;
    QStringList olaylar;
    k->OnKomutSilBasladi = [&](QObject*, bool& dur) {
        olaylar << "Basladi";
        dur = true;
    };
    k->OnKomutSil = [&](QObject*) { olaylar << "Sil"; };
    k->OnKomutSilBitti = [&](QObject*) { olaylar << "Bitti"; };
    k->Sil();
    EXPECT_EQ(olaylar, (QStringList{"Basladi", "Bitti"}));
    EXPECT_EQ(Ana.Mesajlar, (QList<int>{1, 0}));
    EXPECT_FALSE(Kitaplik::Oturum().Komutlar.KomutCalisiyor);
}

TEST_F(FrameKontrolTest, SaveCaptionAndTheModifiedFlag) {
    FrameEkranindaGoster(&FrameSinifi<TEkranA>(), true, true, false);
    TEkranA* a = A();
    TFrameKontrol* k = a->Kontrol;
    k->KayitBilgisiGoster();
    EXPECT_EQ(a->Bilgi->text(), QStringLiteral("ID: Yeni"));

    // a failing save: the "HATA" box, no caption refresh, and the changes are still unsaved
    QTest::keyClicks(a->Kod, QStringLiteral("C001"));
    ASSERT_TRUE(k->GetModified());
    k->OnKomutKayit = [&](QObject*) {
        k->IslemID = 15;
        throw std::runtime_error("Kayıt yapılamadı.");
    };
    QString kutuMetni;
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, 2000));
        auto* kutu = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(kutu, nullptr);
        kutuMetni = kutu->windowTitle() + u'|' + kutu->text();
        kutu->accept();
    });
    k->Kayit();
    EXPECT_EQ(kutuMetni, QStringLiteral("HATA|Kayıt yapılamadı."));
    EXPECT_EQ(a->Bilgi->text(), QStringLiteral("ID: Yeni"));
    EXPECT_TRUE(k->GetModified());
    EXPECT_EQ(Ana.Mesajlar, (QList<int>{1, 0}));

    k->OnKomutKayit = [&](QObject*) { k->IslemID = 15; };
    k->Kayit();
    EXPECT_EQ(a->Bilgi->text(), QStringLiteral("ID: 15"));
    EXPECT_FALSE(k->GetModified());

    // an exception of another kind still re-enables the main window on its way out
    k->OnKomutYeni = [](QObject*) { throw 42; };
    Ana.Mesajlar.clear();
    EXPECT_THROW(k->Yeni(), int);
    EXPECT_EQ(Ana.Mesajlar, (QList<int>{1, 0}));
    EXPECT_FALSE(Kitaplik::Oturum().Komutlar.KomutCalisiyor);
}

TEST_F(FrameKontrolTest, ChangeHookOnlyWhenTheStateFlips) {
    FrameEkranindaGoster(&FrameSinifi<TEkranA>(), true, true, false);
    TEkranA* a = A();
    a->Kontrol->DegisiklikKontrolu = true;
    a->Kontrol->IslemID = 3;
    Ana.degisiklik = 0;
    DegisiklikKontroluAcik = true;
    TFrameSaati::Ornek().KontrolEt();
    QTest::keyClick(a->Kod, Qt::Key_X);
    TFrameSaati::Ornek().KontrolEt();
    TFrameSaati::Ornek().KontrolEt();
    EXPECT_TRUE(DegisiklikDurumu);
    a->Kontrol->SetModified(false);
    TFrameSaati::Ornek().KontrolEt();
    EXPECT_FALSE(DegisiklikDurumu);
    EXPECT_EQ(Ana.degisiklik, 2);
    DegisiklikKontroluAcik = false;
}

TEST_F(FrameKontrolTest, RightsAreCheckedWhereTheCommandRuns) {
    TEkranA* a = A();
    TFrameKontrol* k = a->Kontrol;
    FrameEkranindaGoster(&FrameSinifi<TEkranA>(), true, true, false);
    YetkiKontrol::YetkiEkranlariniTemizle();
    YetkiKontrol::YetkiBilgileriniTemizle();
    YetkiKontrol::YetkiEkraniEkle(YetkiKontrol::ytEkran, YetkiKontrol::mdCari, 57, QStringLiteral("TEkranA"),
                                  QStringLiteral("Ekran A"), nullptr, Variant::null());
    YetkiKontrol::YetkiBilgisiEkle(10, 57, false, true, true, false, false, false, Variant::null());
    YetkiKontrol::YetkilerYuklendiAyarla(true);
    int kayit = 0, sil = 0;
    k->OnKomutKayit = [&](QObject*) { ++kayit; };
    k->OnKomutSil = [&](QObject*) { ++sil; };
    QShortcut kaydet(QKeySequence(Qt::Key_F2), a);
    QObject::connect(&kaydet, &QShortcut::activated, k, [k] { k->Kayit(); });

    k->Sil(); // no delete right
    EXPECT_EQ(sil, 0);
    EXPECT_TRUE(k->Hata);
    k->GoruntulemeModundaAcildi = true;
    QTest::keyClick(a->Kod, Qt::Key_F2); // save through the shortcut in view-only mode
    EXPECT_EQ(kayit, 0);
    k->GoruntulemeModundaAcildi = false;
    QTest::keyClick(a->Kod, Qt::Key_F2);
    EXPECT_EQ(kayit, 1);
    EXPECT_EQ(Ana.Mesajlar, (QList<int>{1, 0})) << "refused commands send no notice";
    EXPECT_EQ(
        Mesaj.Mesajlar,
        (QStringList{QStringLiteral("YETKİNİZ YOK !|Bu bölüm için Silme yetkiniz bulunmamaktadır."),
                     QStringLiteral(
                         "GÖRÜNTÜLEME MODU|Kayıt görüntüleme modunda açıldı; kaydedilemez ve silinemez.")}));

    // A screen the registry does not define (the welcome page) has every right, as the main window
    // shows it: its print runs for a user whose rights are loaded.
    int yazdir = 0;
    k->OnKomutYazdir = [&](QObject*) { ++yazdir; };
    k->Yazdir();
    EXPECT_EQ(yazdir, 0) << "a defined screen without the print right";
    YetkiKontrol::YetkiEkranlariniTemizle();
    Mesaj.Mesajlar.clear();
    k->Yazdir();
    k->Sil();
    EXPECT_EQ(yazdir, 1);
    EXPECT_EQ(sil, 1);
    EXPECT_TRUE(Mesaj.Mesajlar.isEmpty()) << Mesaj.Mesajlar.join(u'\n').toStdString();
    EXPECT_EQ(YetkiKontrol::EkranKomutYetkileri(QStringLiteral("TEkranA")).count(), 6u);
    EXPECT_TRUE(YetkiKontrol::EkranYetkileri(QStringLiteral("TEkranA")).isEmpty()) << "the registry's answer";
    YetkiKontrol::YetkiEkranlariniTemizle();
    YetkiKontrol::YetkiBilgileriniTemizle();
}

// A screen that saves through its own path (a button, a print that saves first) is held to the
// save right, and a stored record to the right to correct it.
TEST_F(FrameKontrolTest, EverySaveAsksTheSaveRightAndAStoredRecordTheRightToCorrect) {
    TEkranA* a = A();
    TFrameKontrol* k = a->Kontrol;
    FrameEkranindaGoster(&FrameSinifi<TEkranA>(), true, true, false);
    YetkiKontrol::YetkiEkranlariniTemizle();
    YetkiKontrol::YetkiBilgileriniTemizle();
    YetkiKontrol::YetkiEkraniEkle(YetkiKontrol::ytEkran, YetkiKontrol::mdCari, 57, QStringLiteral("TEkranA"),
                                  QStringLiteral("Ekran A"), nullptr, Variant::null());
    // Access and print only.
    YetkiKontrol::YetkiBilgisiEkle(10, 57, false, true, false, false, true, false, Variant::null());
    YetkiKontrol::YetkilerYuklendiAyarla(true);
    int kaydedilen = 0;
    k->OnKaydet = [&](QObject*, bool&) { ++kaydedilen; };
    k->IslemID = -1;
    k->Kaydet(false);
    k->Kaydet(true);
    EXPECT_EQ(kaydedilen, 0);
    EXPECT_TRUE(k->Hata);

    // Save but not correct: a new record is saved, a stored one is not, a copy of it is.
    YetkiKontrol::YetkiBilgileriniTemizle();
    YetkiKontrol::YetkiBilgisiEkle(10, 57, false, true, true, false, false, false, Variant::null());
    int kayit = 0;
    k->OnKomutKayit = [&](QObject*) { ++kayit; };
    k->Kaydet(false);
    k->Kayit();
    EXPECT_EQ(kaydedilen, 1);
    EXPECT_EQ(kayit, 1);
    k->IslemID = 12;
    Mesaj.Mesajlar.clear();
    k->Kaydet(false);
    k->Kayit();
    EXPECT_EQ(kaydedilen, 1);
    EXPECT_EQ(kayit, 1);
    EXPECT_EQ(Mesaj.Mesajlar.value(0).toStdString(),
              "YETKİ|Kayıt düzeltme yetkiniz bulunmamaktadır. Lütfen sistem yöneticinizle görüşünüz.");
    k->Kaydet(true);
    EXPECT_EQ(kaydedilen, 2);

    // With the right to correct, the stored record is saved.
    YetkiKontrol::YetkiBilgileriniTemizle();
    YetkiKontrol::YetkiBilgisiEkle(10, 57, false, true, true, false, false, true, Variant::null());
    k->Kaydet(false);
    k->Kayit();
    EXPECT_EQ(kaydedilen, 3);
    EXPECT_EQ(kayit, 2);
    k->IslemID = -1;
    YetkiKontrol::YetkiEkranlariniTemizle();
    YetkiKontrol::YetkiBilgileriniTemizle();
}

} // namespace

#include "FrameKontrolTest.moc"
#include "core/lib/KitaplikOturum.h"
