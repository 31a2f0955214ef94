#pragma once
// The imports' tests: a copy of the documents' firm-year database for each case, a counter for the
// openings, templates made in memory and source files written into the suite's folder.
#include "core/db/KitaplikDepo.h"
#include "core/schema/SayacServisi.h"
#include "tests/modules/documents/BelgeOrtami.h"

#include <QDir>
#include <QFile>

namespace AktarimTest {

inline Kitaplik::TSablonKaydi Sablon(int DosyaTuru, const QStringList& Hucreler) {
    Kitaplik::TSablonKaydi s;
    s.DOSYA_TURU = DosyaTuru;
    for (int i = 0; i < Hucreler.size(); ++i)
        s.SutunDegerleri[size_t(i + 1)] = Hucreler[i];
    return s;
}

// Cells 1..n naming the fields 1..n of a ";" line.
inline QStringList SiraliHucreler(int n) {
    QStringList r;
    for (int i = 1; i <= n; ++i)
        r << QString::number(i);
    return r;
}

// Written as UTF-8 with its mark.
inline QString DosyaYaz(const QString& Ad, const QByteArray& Icerik) {
    const QString yol = QDir(TestSupport::suiteTempDir()).filePath(Ad);
    QFile f(yol);
    f.open(QIODevice::WriteOnly);
    f.write("\xEF\xBB\xBF" + Icerik);
    return yol;
}

// Each case works on its own copy of the empty firm-year database, removed when the case ends: the
// cards, documents, templates, log rows and counters an import writes never meet another case.
class TAktarimTesti : public BelgeTest::TBelgeTesti {
protected:
    void SetUp() override {
        BelgeTest::TBelgeTesti::SetUp();
        fDb.reset();
        fKopya = BelgeTest::VeritabaniYolu(QStringLiteral("AKTARIM"));
        ASSERT_TRUE(QFile::copy(BelgeTest::OrtakVeritabaniYolu(), fKopya));
        fDb = TestSupport::databaseFor(fKopya);
        fDb->Open();
        fSayac = std::make_unique<SayacServisi::TSayacServisi>(&Db());
    }
    void TearDown() override {
        fSayac.reset();
        BelgeTest::TBelgeTesti::TearDown();
        if (!fKopya.isEmpty()) QFile::remove(fKopya);
    }
    SayacServisi::TSayacServisi& Sayac() { return *fSayac; }
    std::unique_ptr<SayacServisi::TSayacServisi> fSayac;
    QString fKopya;
};

} // namespace AktarimTest
