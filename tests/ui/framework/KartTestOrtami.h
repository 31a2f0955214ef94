#pragma once
// An embedded firm-year database with the tables the record screens use, the design as the
// default one, a logged-in user, and a message box that records every message and answers the
// questions from a queue (Evet when it is empty).
#include "core/db/VeriKatmani.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/schema/VeriTasarimi.h"
#include "platform/firebird/Database.h"
#include "platform/ui/EditBase.h"
#include "tests/core/schema/TohumTestVeritabani.h"
#include "tests/support/FbTestDatabase.h"
#include "tests/support/Odak.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace KartTest {

struct TSoruluMesajlar final : Kitaplik::TEkranArayuzu {
    QStringList Mesajlar;
    QList<Kitaplik::TMesajResmi> Resimler; // the picture of each message
    std::deque<Kitaplik::TMesajDugmesi> Cevaplar;
    bool KumSaatiAcik = false; // the busy cursor as the screen left it
    void KumSaati(bool Ac, const QString&, bool) override { KumSaatiAcik = Ac; }
    Kitaplik::TMesajDugmesi MesajPenceresi(const Variant& m, const QString& b, Kitaplik::TMesajResmi r,
                                           const Kitaplik::TMesajDugmeleri& d, Kitaplik::TMesajDugmesi,
                                           const QStringList*) override {
        Mesajlar << b + u'|' + m.toString();
        Resimler << r;
        if (!d.contains(Kitaplik::dgEvet)) return Kitaplik::dgTamam;
        if (Cevaplar.empty()) return Kitaplik::dgEvet;
        const Kitaplik::TMesajDugmesi c = Cevaplar.front();
        Cevaplar.pop_front();
        return c;
    }
};

// One database and design for the whole test program: the screens are single instances that keep
// the design they were made with.
class TKartOrtami : public ::testing::Environment {
public:
    explicit TKartOrtami(QStringList Tablolar) : fTablolar(std::move(Tablolar)) {}
    void SetUp() override {
        if (!VeriTasarimi::BaglantiKatmani) MurvaDB::VeriKatmaniniBaslat();
        Db = TestSupport::createEmbeddedDatabase(QStringLiteral("kart"));
        TohumTest::TablolariOlustur(*Db, fTablolar);
        Tasarim = std::make_unique<VeriTasarimi::TVeriTAsarimi>();
        Tasarim->SetTablolar(TohumTest::FirmaYiliTasarimi());
        Tasarim->SetDefaultDatabase(Db.get());
        VeriTasarimi::VarsayilanVeriTasarimi = Tasarim.get();
        Kitaplik::Oturum().FirmaVeritabani = Db.get();
        if (!MurvaDB::AktifKullanici)
            MurvaDB::AktifKullanici = std::make_unique<MurvaDB::TKullaniciBilgisi>();
        MurvaDB::AktifKullanici->KullaniciKodu = QStringLiteral("AYSE");
        MurvaDB::AktifKullanici->AdiSoyadi = QStringLiteral("Ayşe Kaya");
        Kitaplik::EkranArayuzunuAyarla(&Mesaj);
    }
    void TearDown() override {
        Kitaplik::EkranArayuzunuAyarla(nullptr);
        Kitaplik::Oturum().FirmaVeritabani = nullptr;
    }
    static inline std::unique_ptr<fb::Database> Db;
    static inline std::unique_ptr<VeriTasarimi::TVeriTAsarimi> Tasarim;
    static inline TSoruluMesajlar Mesaj;

private:
    QStringList fTablolar;
};

inline fb::Database& Db() {
    return *TKartOrtami::Db;
}
inline TSoruluMesajlar& Mesaj() {
    return TKartOrtami::Mesaj;
}

inline void Calistir(const QString& Sql) {
    TohumTest::Calistir(Db(), Sql);
}
inline int Say(const QString& Tablo, const QString& Kosul = {}) {
    return TohumTest::SatirSayisi(Db(), Tablo, Kosul);
}

// Types the text into the focused control as a user would, character by character (Turkish
// letters too), without any mouse. Both wait for a focus that has not come back yet.
inline void Yaz(const QString& Metin) {
    for (QChar c : Metin) {
        QWidget* w = TestSupport::odaktaki();
        ASSERT_TRUE(w) << "nothing has the focus";
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}
inline void Tus(int Tus, Qt::KeyboardModifiers Durum = Qt::NoModifier) {
    QWidget* w = TestSupport::odaktaki();
    ASSERT_TRUE(w) << "nothing has the focus";
    QTest::keyClick(w, Qt::Key(Tus), Durum);
}

// Waits for the window to be shown and active.
inline bool Gorundu(QWidget* w) {
    if (!QTest::qWaitFor([w] { return w->isVisible(); }, 3000)) return false;
    // Without a window manager a window shown again is not always made active by itself.
    if (QApplication::activeWindow() != w) {
        w->activateWindow();
        if (!QTest::qWaitFor([w] { return QApplication::activeWindow() == w; }, 200))
            QApplication::setActiveWindow(w);
    }
    return QTest::qWaitFor([w] { return QApplication::activeWindow() == w; }, 3000);
}

} // namespace KartTest
