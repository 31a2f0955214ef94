// The program's message box, shown for real and answered with keys and the mouse.
#include "ui/framework/BaskiHizmetleriArayuzu.h"
#include "ui/framework/EkranKurulumu.h"
#include "ui/framework/Form_ExpressMesaj.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/MurvaFrames.h"

#include "core/db/KayitIslemleriArayuzu.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/ui/MURCONSTHata.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Runs Adim inside the box's modal loop once the box shows and has the keyboard (the box shown for
// the first time in the run becomes the active window only a little later), then the box's call
// returns.
TMesajDugmesi Cevapla(const std::function<TMesajDugmesi()>& Goster,
                      const std::function<void(TMesajFormu_Sanal*)>& Adim) {
    bool calisti = false;
    QTimer::singleShot(0, [&] {
        TMesajFormu_Sanal* f = MesajFormu();
        EXPECT_TRUE(QTest::qWaitFor([f] { return f->isVisible() && f->isActiveWindow(); }, 2000));
        calisti = true;
        Adim(f);
    });
    const TMesajDugmesi d = Goster();
    EXPECT_TRUE(calisti);
    return d;
}

// The key goes where the keyboard would send it: the focused button, else the box.
void Tus(TMesajFormu_Sanal* f, Qt::Key k) {
    QWidget* hedef = f->focusWidget() ? f->focusWidget() : f;
    QTest::keyClick(hedef, k);
}

QString OdakliDugme(TMesajFormu_Sanal* f) {
    auto* b = qobject_cast<QPushButton*>(f->focusWidget());
    return b ? b->objectName() : QString();
}

struct TDurum {
    TMesajDugmeleri Dugmeler;
    TMesajDugmesi Varsayilan;
    const char* Odak; // "" none
    TMesajDugmesi Escape;
    TMesajDugmesi Enter;
};

TEST(MesajPenceresi, DefaultFocusEscapeAndEnterFollowTheButtonSet) {
    const TDurum durumlar[] = {
        {{dgEvet, dgHayir}, dgTanimsiz, "Hayir", dgHayir, dgHayir},
        {{dgEvet, dgHayir}, dgEvet, "Evet", dgHayir, dgEvet},
        {{dgTamam}, dgTanimsiz, "Tamam", dgTamam, dgTamam},
        {{dgTamam, dgIptal}, dgTanimsiz, "Tamam", dgIptal, dgTamam},
        // the named default is not shown: no button has the focus and Enter does nothing
        {{dgEvet, dgIptal}, dgHayir, "", dgIptal, dgTanimsiz},
        // nothing to answer Escape with: it does nothing, the box stays
        {{dgEvet, dgTumu}, dgTanimsiz, "Evet", dgTanimsiz, dgEvet},
    };
    for (const TDurum& d : durumlar) {
        for (Qt::Key tus : {Qt::Key_Escape, Qt::Key_Return}) {
            const TMesajDugmesi beklenen = tus == Qt::Key_Escape ? d.Escape : d.Enter;
            QString odak;
            bool acikKaldi = false;
            const TMesajDugmesi cevap = Cevapla(
                [&] {
                    return MesajPenceresi(Variant(QStringLiteral("Silinsin mi ?")), QStringLiteral("SİL"),
                                          mrSoru, d.Dugmeler, d.Varsayilan);
                },
                [&](TMesajFormu_Sanal* f) {
                    odak = OdakliDugme(f);
                    Tus(f, tus);
                    if (beklenen == dgTanimsiz) {
                        acikKaldi = f->isVisible();
                        f->close(); // closed without a button
                    }
                });
            SCOPED_TRACE(std::string("odak ") + d.Odak + " tus " + std::to_string(int(tus)));
            EXPECT_EQ(odak, QString::fromLatin1(d.Odak));
            EXPECT_EQ(cevap, beklenen);
            if (beklenen == dgTanimsiz) {
                EXPECT_TRUE(acikKaldi);
            }
        }
    }
}

TEST(MesajPenceresi, CaptionTextDetailsAndAClickedButton) {
    const QStringList detay{QStringLiteral("Satır 1"), QStringLiteral("Satır 2")};
    QString baslik, metin, kutu;
    bool kutuGorunur = false;
    std::vector<QString> gorunenler;
    TMesajDugmesi cevap = Cevapla(
        [&] {
            return MesajPenceresi(Variant(42), QStringLiteral("Dikkat"), mrDikkat1,
                                  Kitaplik::KelimedenDugmeler(2 | 4 | 16), dgTanimsiz, &detay);
        },
        [&](TMesajFormu_Sanal* f) {
            baslik = f->windowTitle();
            metin = f->Metin()->text();
            kutu = f->MesajKutusu()->toPlainText();
            kutuGorunur = f->MesajKutusu()->isVisible();
            for (int d = dgTamam; d <= dgTumu; ++d)
                if (f->Dugme(TMesajDugmesi(d))->isVisible())
                    gorunenler.push_back(f->Dugme(TMesajDugmesi(d))->text());
            QTest::mouseClick(f->Dugme(dgIptal), Qt::LeftButton);
        });
    EXPECT_EQ(cevap, dgIptal);
    EXPECT_EQ(baslik, QStringLiteral("Dikkat !"));
    EXPECT_EQ(metin, QStringLiteral("42"));
    EXPECT_TRUE(kutuGorunur);
    EXPECT_EQ(kutu, QStringLiteral("Satır 1\nSatır 2"));
    EXPECT_EQ(gorunenler, (std::vector<QString>{QStringLiteral("&Tamam"), QStringLiteral("&Evet"),
                                                QStringLiteral("&İptal")}));

    // the next message keeps nothing of this one: no details, a Null text, its caption as given
    for (const char* b : {"DİKKAT", "dİkKaT", "DIKKAT", "Uyarı", "Dikkat !"}) {
        cevap = Cevapla([&] { return MesajPenceresi(Variant(), QString::fromUtf8(b), mrTamam1, {dgTamam}); },
                        [&](TMesajFormu_Sanal* f) {
                            baslik = f->windowTitle();
                            metin = f->Metin()->text();
                            kutuGorunur = f->MesajKutusu()->isVisible();
                            Tus(f, Qt::Key_Space);
                        });
        const QString beklenen = QString::fromUtf8(b) +
                                 (QString::fromUtf8(b).startsWith(u'U') || QString::fromUtf8(b).endsWith(u'!')
                                      ? QString()
                                      : QStringLiteral(" !"));
        EXPECT_EQ(baslik, beklenen);
        EXPECT_EQ(metin, QString());
        EXPECT_FALSE(kutuGorunur);
        EXPECT_EQ(cevap, dgTamam);
    }
}

TEST(MesajPenceresi, StartUpPutsTheBoxBehindTheLowerLayers) {
    EkranArayuzleriniKur(nullptr);
    QString baslik;
    const TMesajDugmesi cevap = Cevapla(
        [] {
            return Kitaplik::EkranArayuzu().MesajPenceresi(Variant(QStringLiteral("Kayıt silinsin mi ?")),
                                                           QStringLiteral("SİL"), mrTehlike,
                                                           {dgEvet, dgHayir}, dgTanimsiz, nullptr);
        },
        [&](TMesajFormu_Sanal* f) {
            baslik = f->windowTitle();
            Tus(f, Qt::Key_Return);
        });
    EXPECT_EQ(cevap, dgHayir);
    EXPECT_EQ(baslik, QStringLiteral("SİL"));

    // the library's plain error box now shows in the program's box
    QString metin;
    Cevapla([] { return TMesajDugmesi(MURCONST::HataMesaji(QStringLiteral("Dosya okunamadı"))); },
            [&](TMesajFormu_Sanal* f) {
                baslik = f->windowTitle();
                metin = f->Metin()->text();
                Tus(f, Qt::Key_Escape);
            });
    EXPECT_EQ(baslik, QStringLiteral("HATA !"));
    EXPECT_EQ(metin, QStringLiteral("Dosya okunamadı"));
    // printing reaches the preview and the designer
    EXPECT_TRUE(BaskiHizmetleri().TasarimciVar());
    EkranArayuzleriniKaldir();
    EXPECT_FALSE(Kitaplik::EkranArayuzuKurulu());
    EXPECT_FALSE(BaskiHizmetleri().TasarimciVar());
}

} // namespace
