#pragma once
// A fresh data folder with its management database, the firm-year design, a fake message box
// that records what it was asked, running code while a modal window is on show, and typing and
// clicking on the windows.
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/schema/VeriTasarimi.h"
#include "core/schema/YonetimIslemleri.h"
#include "core/schema/YonetimVeritabani.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "tests/support/FbTestDatabase.h"
#include "tests/support/TestSupport.h"
#include "tests/support/VeriOkuma.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace YonetimTest {

// Records every message; answers with the queued buttons, then with the box's default.
class TSahteEkran : public Kitaplik::TEkranArayuzu {
public:
    QStringList Mesajlar; // "CAPTION: text"
    std::deque<Kitaplik::TMesajDugmesi> Cevaplar;
    Kitaplik::TMesajDugmesi MesajPenceresi(const Variant& Mesaj, const QString& Baslik, Kitaplik::TMesajResmi,
                                           const Kitaplik::TMesajDugmeleri& Dugmeler,
                                           Kitaplik::TMesajDugmesi Aktif, const QStringList*) override {
        Mesajlar << Baslik + QStringLiteral(": ") + Mesaj.toString();
        if (!Cevaplar.empty()) {
            const auto c = Cevaplar.front();
            Cevaplar.pop_front();
            return c;
        }
        return Kitaplik::VarsayilanDugme(Aktif, Dugmeler);
    }
};

class TOrtam {
public:
    // Sunucu: a test server ("host/port") through which every database of the folder is reached.
    explicit TOrtam(const QString& Sunucu = {})
        : fOnek(Sunucu.isEmpty() ? QString() : Sunucu + u':'),
          fKlasor(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                      ? QStringLiteral("/dev/shm/kavlor-XXXXXX")
                      : TestSupport::suiteTempDir() + QStringLiteral("/veri-XXXXXX")) {
        Kitaplik::EkranArayuzunuAyarla(&Ekran);
        VeriTasarimi::TVeriTAsarimi yonetimTasarimi;
        fb::Database tasarimDb;
        yonetimTasarimi.SetDefaultDatabase(&tasarimDb);
        YonetimVeritabani::TasarimiYukle(yonetimTasarimi,
                                         TestSupport::sourceDir() + QStringLiteral("/data/") +
                                             QString::fromLatin1(YonetimVeritabani::TasarimDosyasi));
        if (!YonetimVeritabani::Hazirla(yonetimTasarimi, VeriKlasoru(), 437, TestSupport::adminPassword()))
            throw std::runtime_error("YONETIM.FDB could not be made in " + VeriKlasoru().toStdString() +
                                     ":\n" + Hatalari(yonetimTasarimi.Tablolar()).toStdString());
        yonetimTasarimi.Tablolar().BaglantiyiKapat();
        yonetimTasarimi.SetDefaultDatabase(nullptr);
        Yonetim = TestSupport::databaseFor(VeriKlasoru() + QStringLiteral("/YONETIM.FDB"));
        Yonetim->Open();
        FirmaTasarimi.SetDefaultDatabase(&fFirmaDb);
        YonetimIslemleri::FirmaYiliTasarimiYukle(
            FirmaTasarimi, TestSupport::sourceDir() + QStringLiteral("/data/tasarim/FirmaYili.xml"));
        Ortam.Tasarim = &FirmaTasarimi;
        Ortam.VeriKlasoru = VeriKlasoru();
        Ortam.VeriVersiyonu = 437;
        Ortam.SunucuKullanici = TestSupport::adminUser();
        Ortam.SunucuSifresi = TestSupport::adminPassword();
    }
    ~TOrtam() {
        Kitaplik::EkranArayuzunuAyarla(nullptr);
        Yonetim->Close();
        FirmaTasarimi.SetDefaultDatabase(nullptr);
    }
    // The folder on this machine, and as the program names it (with the server before it).
    QString Klasor() const { return fKlasor.path(); }
    QString VeriKlasoru() const { return fOnek + fKlasor.path(); }

    // One value of a select on a database of the folder ("" for NULL or no row).
    static QString Deger(fb::Database& db, const QString& sql) { return TestSupport::IlkAlan(db, sql); }
    void Calistir(const QString& sql) { TestSupport::Calistir(*Yonetim, sql); }

    TSahteEkran Ekran;
    std::unique_ptr<fb::Database> Yonetim;
    VeriTasarimi::TVeriTAsarimi FirmaTasarimi;
    YonetimIslemleri::TFirmaYiliOrtami Ortam;

private:
    // What the designer was told when it could not make or open the database: its own notes and
    // the engine's reason for each statement that failed.
    static QString Hatalari(const VeriTasarimi::TFirebirdDatabaseDesigner& d) {
        QStringList r = d.VeritabaniBaglantiHatalari.items();
        for (const auto& h : d.DDLHatalari)
            r << h.Nesne + QStringLiteral(": ") + h.SQL.left(300) + QStringLiteral(" -> ") + h.Hata;
        return r.join(u'\n');
    }

    QString fOnek;
    QTemporaryDir fKlasor;
    fb::Database fFirmaDb;
};

// Runs `is` once a visible top-level window of that object name is the active modal window
// (waited for up to 30 s); `goruldu` tells whether it came.
inline void PencereAcilinca(const QString& ad, std::function<void(QWidget&)> is, bool* goruldu = nullptr) {
    auto* t = new QTimer;
    auto sure = std::make_shared<QElapsedTimer>();
    sure->start();
    QObject::connect(t, &QTimer::timeout, [t, sure, ad, is, goruldu] {
        QWidget* w = QApplication::activeModalWidget();
        const bool hazir = w && w->isVisible() && w->objectName() == ad;
        if (!hazir && sure->elapsed() < 30000) return;
        t->stop();
        t->deleteLater();
        if (!hazir) return;
        if (goruldu) *goruldu = true;
        is(*w);
        TestSupport::basarisizsaModallariKapat();
    });
    t->start(5);
}

// The visible button of that text on the window.
inline QPushButton* Dugmesi(QWidget& w, const QString& metin) {
    for (QPushButton* b : w.findChildren<QPushButton*>())
        if (b->text() == metin && b->isVisible()) return b;
    ADD_FAILURE() << "no button " << metin.toStdString();
    return nullptr;
}

inline void Tikla(QWidget& w, const QString& metin) {
    if (QPushButton* b = Dugmesi(w, metin)) QTest::mouseClick(b, Qt::LeftButton);
}

// Typed key by key; letters the test keyboard has no key for are inserted as typed text.
inline void Yaz(QLineEdit* e, const QString& metin) {
    e->clear();
    for (QChar c : metin)
        if (c.unicode() < 128)
            QTest::keyClicks(e, QString(c));
        else
            e->insert(QString(c));
}

} // namespace YonetimTest
