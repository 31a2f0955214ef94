// Command objects on a real form: validation, the unsaved-changes question, the veto, the busy
// cursor, the form lock, errors, the changed state and the audit record.
#include "ui/framework/IslemGunluguArayuzu.h"
#include "ui/framework/MurvaExpress.h"
#include "ui/framework/MurvaExpressIslem.h"

#include "core/lib/KitaplikEkranArayuzu.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace MurvaExpress;

namespace {

struct TSahteForm final : TIslemFormu {
    QWidget* Pencere = nullptr;
    bool Degisti = false;
    bool Kontrol = true;
    bool DegisiklikKontroluAcik() const override { return Kontrol; }
    bool Degistirildi() const override { return Degisti; }
    void DegistirildiAyarla(bool d) override { Degisti = d; }
    QString KayitGunluguIslemTuru() const override {
        return QStringLiteral("Cari Hesap Kartı Tanımlama Ekranı");
    }
    QWidget* Form() const override { return Pencere; }
};

// The main window's side of the works: what a test gives it, else the base.
struct TSahteGunluk final : TIslemGunluguArayuzu {
    std::function<void(const std::exception&)> hata;
    std::function<void(const TKayitGunluguBilgisi&)> kayit;
    std::function<void()> ilerleme;
    TSahteGunluk() { IslemGunluguAyarla(this); }
    ~TSahteGunluk() override { IslemGunluguAyarla(nullptr); }
    void IslemHatasi(const std::exception& e) override {
        if (hata)
            hata(e);
        else
            TIslemGunluguArayuzu::IslemHatasi(e);
    }
    // The handler is also the switch: while kayit is empty this answers false. KayitGunluguYaz
    // calls kayit unchecked, so it must only be reached after a true answer here; an empty
    // std::function would throw std::bad_function_call.
    bool KayitGunluguTutulur() override { return bool(kayit); }
    void KayitGunluguYaz(const TKayitGunluguBilgisi& b) override { kayit(b); }
    void IslemIlerledi(TIslem*, const QString&, double) override {
        if (ilerleme) ilerleme();
    }
};

struct TSorular final : Kitaplik::TEkranArayuzu {
    TSorular() { Kitaplik::EkranArayuzunuAyarla(this); }
    ~TSorular() override { Kitaplik::EkranArayuzunuAyarla(nullptr); }
    // The default answer is No, so a question stops the command unless the test sets Cevap first.
    Kitaplik::TMesajDugmesi Cevap = Kitaplik::dgHayir;
    QStringList Basliklar;
    Kitaplik::TMesajDugmesi MesajPenceresi(const Variant&, const QString& b, Kitaplik::TMesajResmi,
                                           const Kitaplik::TMesajDugmeleri&, Kitaplik::TMesajDugmesi,
                                           const QStringList*) override {
        Basliklar << b;
        return Cevap;
    }
};

class IslemTest : public ::testing::Test {
protected:
    // Focus reaches a control only in an active window, and several tests depend on which control
    // has it. A failed ASSERT here makes gtest skip the test body instead of giving misleading
    // focus failures.
    void SetUp() override {
        auto* l = new QVBoxLayout(&Pencere);
        Kod = new QLineEdit(&Pencere);
        Sonraki = new QLineEdit(&Pencere);
        l->addWidget(Kod);
        l->addWidget(Sonraki);
        Form.Pencere = &Pencere;
        Islemler.SetForm(&Pencere, &Form);
        Pencere.show();
        Pencere.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Pencere));
    }
    QWidget Pencere;
    // Both are children of Pencere, which deletes them.
    QLineEdit *Kod, *Sonraki;
    TSahteForm Form;
    TSorular Sorular;
    TSahteGunluk Sahte;
    TIslemler Islemler;
};

TEST_F(IslemTest, ANewRecordAsksBeforeLosingChangesAndAskesAgainAfterNo) {
    TIslemYeni* yeni = Islemler.Yeni();
    int is = 0, son = 0;
    yeni->OnGerceklestir = [&] { ++is; };
    yeni->OnSonlandir = [&] { ++son; };
    Form.Degisti = true;
    yeni->Baslat();
    yeni->Baslat();
    EXPECT_EQ(is, 0);
    // A refused run does no work but still calls OnSonlandir, so two refusals give 2.
    EXPECT_EQ(son, 2);
    EXPECT_TRUE(Form.Degisti);
    EXPECT_EQ(Sorular.Basliklar, (QStringList{"DİKKAT !", "DİKKAT !"}));
    Sorular.Cevap = Kitaplik::dgEvet;
    yeni->Baslat();
    EXPECT_EQ(is, 1);
    EXPECT_FALSE(Form.Degisti) << "after the work the form counts as unchanged";
    // A run that did its work stays at ieGerceklestir; a vetoed one ends at ieBitti.
    EXPECT_EQ(yeni->AktifEvent(), ieGerceklestir);
}

TEST_F(IslemTest, AFailingWorkGivesEverythingBackOnce) {
    TIslemKayit* kayit = Islemler.Kayit();
    kayit->Ozellikler += ioKumSaati;
    kayit->FormuKilitle = true;
    kayit->UzerineGit = Sonraki;
    int son = 0;
    bool formAcikti = false;
    kayit->OnSonlandir = [&] { ++son; };
    kayit->OnGerceklestir = [&] {
        EXPECT_FALSE(Pencere.isEnabled());
        EXPECT_EQ(KumSaatiDerinligi(), 1);
        throw std::runtime_error("Kayıt yapılamadı");
    };
    Sahte.hata = [&](const std::exception& e) {
        // Sampled inside the error handler, because after Baslat returns the form would be enabled
        // whichever came first, the unlock or the error.
        formAcikti = Pencere.isEnabled() && KumSaatiDerinligi() == 0;
        EXPECT_STREQ(e.what(), "Kayıt yapılamadı");
    };
    Form.Degisti = true;
    Kod->setFocus();
    kayit->Baslat();
    // The handler refers to the local formAcikti while Sahte outlives this body, so it is dropped
    // as soon as it has served.
    Sahte.hata = nullptr;
    EXPECT_TRUE(kayit->Hata);
    EXPECT_TRUE(kayit->Tamamlandi);
    EXPECT_TRUE(formAcikti) << "the form is usable again before the error shows";
    EXPECT_EQ(son, 1);
    EXPECT_EQ(KumSaatiDerinligi(), 0);
    EXPECT_TRUE(Form.Degisti) << "the changed state is not touched";
    EXPECT_EQ(Pencere.focusWidget(), Kod) << "the focus does not move";
    EXPECT_FALSE(IslemDevamEdiyor());

    // an exception of another kind passes on, balanced
    kayit->OnGerceklestir = [] { throw 7; };
    // An int is no std::exception, so it cannot be handed to IslemHatasi and leaves Baslat
    // instead. OnSonlandir still runs on the way out, taking son from 1 to 2.
    EXPECT_THROW(kayit->Baslat(), int);
    EXPECT_EQ(KumSaatiDerinligi(), 0);
    EXPECT_TRUE(Pencere.isEnabled());
    EXPECT_EQ(son, 2);

    // success: the unchanged state, the focus to the chosen control, the audit record
    QList<TKayitGunluguBilgisi> gunluk;
    // Setting this handler also turns the audit record on, since KayitGunluguTutulur now answers
    // true.
    Sahte.kayit = [&](const TKayitGunluguBilgisi& b) { gunluk << b; };
    kayit->OnGerceklestir = nullptr; // no work handler: start, finish and success still run
    kayit->Baslat();
    EXPECT_FALSE(Form.Degisti);
    EXPECT_EQ(Pencere.focusWidget(), Sonraki);
    ASSERT_EQ(gunluk.size(), 1);
    EXPECT_EQ(gunluk[0].Operasyon, kgiEkleme);
    // The form's 33-character name is cut to its first 25 characters in the record.
    EXPECT_EQ(gunluk[0].IslemTuru, QStringLiteral("Cari Hesap Kartı Tanımlam"));
    EXPECT_EQ(kayit->KayitGunlugu.Operasyon, kgiIslemYok) << "the record is cleared after it is written";
    // The handler can refuse the record through kaydet: the next run still happens, but the count
    // stays at 1.
    kayit->OnKayitGunlugu = [](TKayitGunluguBilgisi&, bool& kaydet) { kaydet = false; };
    kayit->Baslat();
    EXPECT_EQ(gunluk.size(), 1);
    Sahte.kayit = nullptr;
}

TEST_F(IslemTest, AnInvalidFocusedValueOrAVetoRunsNoWork) {
    TIslemSil* sil = Islemler.Sil();
    int basla = 0, is = 0, son = 0;
    sil->OnBasla = [&](bool& onay) {
        ++basla;
        onay = false;
    };
    sil->OnGerceklestir = [&] { ++is; };
    sil->OnSonlandir = [&] { ++son; };
    // Two digits are only an intermediate match for \d{3}. setText does not consult the validator,
    // so the unacceptable "12" can be put in the field.
    Kod->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{3}")), Kod));
    Kod->setText(QStringLiteral("12"));
    Kod->setFocus();
    sil->Baslat();
    EXPECT_TRUE(sil->Hata);
    // The invalid value stops the run before OnBasla is asked, yet OnSonlandir still runs.
    EXPECT_EQ(basla, 0);
    EXPECT_EQ(son, 1);
    Kod->setText(QStringLiteral("123"));
    sil->Baslat();
    // A veto is not an error: Hata, set by the run before, is false again.
    EXPECT_FALSE(sil->Hata);
    EXPECT_EQ(basla, 1);
    EXPECT_EQ(is, 0);
    EXPECT_EQ(son, 2);
    EXPECT_EQ(sil->AktifEvent(), ieBitti);
}

TEST_F(IslemTest, CaptionsNamesAndProgress) {
    // An empty caption brings back the built-in one. Bul has none built in, so its caption stays
    // empty.
    Islemler.FarkliKayit()->SetAciklama(QString());
    EXPECT_EQ(Islemler.FarkliKayit()->Aciklama(), QStringLiteral("Çoğalt"));
    EXPECT_EQ(Islemler.InterneteGonder()->Aciklama(), QStringLiteral("İnternete Gönder"));
    EXPECT_EQ(Islemler.Bul()->Aciklama(), QString());
    EXPECT_EQ(Islemler.Sorgula()->objectName(), QStringLiteral("Sorgula"));
    EXPECT_EQ(Islemler.Islem(kkSorgula), Islemler.Sorgula());
    EXPECT_FALSE(Islemler.Bul()->Gorunur());

    TIslemHazirla* h = Islemler.Hazirla();
    int adim = 0;
    Sahte.ilerleme = [&] { ++adim; };
    const int eski = IlerlemeAraligi;
    // The interval is shared by all commands, so the old value is kept in eski and put back at the
    // end.
    IlerlemeAraligi = 60 * 60 * 1000; // no two calls of this test are that far apart
    h->ProcessMessages = true;
    h->OnGerceklestir = [&] {
        h->Ilerle(QStringLiteral("1"), false);
        h->Ilerle(QStringLiteral("2"), false);
        EXPECT_EQ(adim, 0) << "within the interval of the start";
        // Passing true gets past the interval, so these two calls both report while the two before
        // them did not.
        h->Ilerle(QStringLiteral("3"), true);
        h->Ilerle(QStringLiteral("4"), true);
        EXPECT_EQ(adim, 2);
    };
    h->Baslat();
    h->ProcessMessages = false;
    h->Ilerle();
    // A plain Ilerle outside a run, with ProcessMessages off, also reports: 2 becomes 3.
    EXPECT_EQ(adim, 3);
    IlerlemeAraligi = eski;
    Sahte.ilerleme = nullptr;
}

} // namespace
