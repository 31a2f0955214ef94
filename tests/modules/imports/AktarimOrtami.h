#pragma once
// The imports' tests: the documents' firm-year database, a counter for the openings, templates
// made in memory and source files written into the suite's folder.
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

class TAktarimTesti : public BelgeTest::TBelgeTesti {
protected:
    void SetUp() override {
        BelgeTest::TBelgeTesti::SetUp();
        fSayac = std::make_unique<SayacServisi::TSayacServisi>(&Db());
    }
    void TearDown() override {
        fSayac.reset();
        BelgeTest::TBelgeTesti::TearDown();
    }
    SayacServisi::TSayacServisi& Sayac() { return *fSayac; }
    std::unique_ptr<SayacServisi::TSayacServisi> fSayac;
};

} // namespace AktarimTest
