// Truncated and randomly damaged files of both formats: the readers report errors and never read
// past what they hold (the sanitizer build checks the latter).
#include "import/legacy/BelvoranDB.h"
#include "import/legacy/Dosya2Eski.h"
#include "import/legacy/Dosya2Kavlor.h"
#include "tests/import/legacy/EskiDosyaOrtak.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <random>

using namespace BelvoranDB;

namespace {

// Rounds of random damage; KAVLOR_BOZUK_DOSYA_TURU asks for a longer run by hand.
int Tur(int varsayilan) {
    // qEnvironmentVariableIntValue gives 0 when the variable is unset or holds no number, so these
    // cases, like zero and negative values, fall back to varsayilan.
    const int n = qEnvironmentVariableIntValue("KAVLOR_BOZUK_DOSYA_TURU");
    return n > 0 ? n : varsayilan;
}

QByteArray Oku(const QString& yol) {
    QFile f(yol);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}
// Truncate matters: the same path is written again and again, and a shorter damaged copy must not
// keep the tail of the longer one before it. The QFile closes on return, so the bytes are on disk
// before a reader opens the path.
void Yaz(const QString& yol, const QByteArray& b) {
    QFile f(yol);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(b);
}

TAlanTanimi Alan(const char* ad, TAlanTipi tip, int boyut = 0) {
    TAlanTanimi t;
    t.Ad = QString::fromUtf8(ad);
    t.Tip = tip;
    t.Boyut = boyut;
    return t;
}

// Opens the table in both modes, walks it with a filter and reads every field.
void TabloyuOku(const QString& yol) {
    for (bool bellek : {true, false}) {
        TMurvaTable t;
        // No waiting for a busy file, since this runs for hundreds of damaged copies.
        t.Bekleme.ZamanAsimiMs = 0;
        t.SetUseDataMemory(bellek);
        t.SetTableName(yol);
        // The sort and the filter name columns that a damaged header may no longer hold, so both
        // get resolved against broken definitions too.
        t.IndexFieldNames = QStringLiteral("ADI;TUTAR");
        t.Filter = QStringLiteral("ADI > 'B' OR TUTAR < 5");
        t.Filtered = true;
        // An Exception is an accepted outcome at any point of the walk. Nothing is asserted here;
        // what fails a test is a crash or some other exception type getting out.
        try {
            t.Open();
            for (t.First(); !t.Eof(); t.Next())
                for (int i = 0; i < t.FieldCount(); ++i) {
                    (void)t.Fields(i).AsString();
                    (void)t.Fields(i).DisplayText();
                }
        } catch (const Exception&) {
        }
    }
}

// Unlike TabloyuOku this catches nothing: the record reader has to report damage through the
// message box and a false Acik(), and an exception fails the test.
void KayitDosyasiniOku(const QString& yol) {
    Dosya2Eski::TDosya2Eski d;
    d.Bekleme.ZamanAsimiMs = 0;
    d.Ac2(1, yol, 66);
    if (!d.Acik()) return;
    // The cap bounds a round when damage makes the record count large.
    for (int n = 1; n <= std::min(d.KayitSayisi(), 50); ++n) {
        d.SetKayitNo(n);
        d.Oku();
        // Fields count from 1, so both ends lie outside the table on purpose: with 4 fields i runs
        // from 0 to 5.
        for (int i = 0; i <= d.Alanlar().AlanSayisi + 1; ++i) {
            (void)d.VeriAl(QString(), i).toString();
            (void)d.GetPara(i);
            (void)d.StokOku_Metin(i);
        }
    }
    // Fields 1 to 3 are asked for even if the damaged field table now holds fewer.
    d.IndeksOlustur({1, 2, 3});
    d.Kapat();
}

} // namespace

TEST(BozukDosyalar, TabloDosyasi) {
    QTemporaryDir klasor;
    const QString yol = klasor.filePath(QStringLiteral("t.kxb"));
    {
        TMurvaTable t;
        t.SetTableName(yol);
        t.FieldDefs = {Alan("ADI", ftString, 12), Alan("TUTAR", ftCurrency), Alan("NOT", ftMemo),
                       Alan("TARIH", ftDateTime), Alan("K", ftSmallint, 1)};
        TIndeksTanimi x;
        x.Ad = QStringLiteral("Sirali_Alanlar");
        x.Alanlar = QStringLiteral("ADI");
        t.IndexDefs = {x};
        t.CreateTable(5, 0);
        // TUTAR runs from -3 to 4, so the "TUTAR < 5" of the filter keeps all eight undamaged rows
        // and the walk reaches each of them. The memo grows from empty to 49 letters.
        for (int i = 0; i < 8; ++i) {
            t.Append();
            t.Fields(0).SetAsString(QStringLiteral("Ad %1 ş").arg(i));
            t.Fields(1).SetAsInteger(i - 3);
            t.Fields(2).SetAsString(QString(i * 7, u'ğ'));
            t.Post();
        }
    }
    const QByteArray saglam = Oku(yol);
    const QByteArray yigin = Oku(klasor.filePath(QStringLiteral("t.kxm")));
    // Each length up to 400 is tried, then each 13th (413, 426 and so on). The memo file stays
    // whole during this phase.
    for (int boy = 0; boy < saglam.size(); boy += (boy < 400 ? 1 : 13)) {
        Yaz(yol, saglam.left(boy));
        TabloyuOku(yol);
    }
    std::mt19937 rnd(TestSupport::testTohumu());
    for (int tur = 0, son = Tur(400); tur < son; ++tur) {
        QByteArray b = saglam;
        const int adet = 1 + int(rnd() % 8);
        for (int i = 0; i < adet; ++i)
            b[int(rnd() % b.size())] = char(rnd());
        Yaz(yol, b);
        QByteArray y = yigin;
        // The + 1 lets the cut keep the full size and avoids a modulo by zero on an empty memo
        // file. The file is rewritten in each round, so a cut does not carry over into the next.
        if (tur % 3 == 0) y.truncate(int(rnd() % (y.size() + 1)));
        Yaz(klasor.filePath(QStringLiteral("t.kxm")), y);
        TabloyuOku(yol);
    }
    for (int tur = 0; tur < 50; ++tur) {
        QByteArray b(int(rnd() % 2000), '\0');
        for (char& c : b)
            c = char(rnd());
        // Half of the noise files get the first 26 bytes of a real table, so reading can get
        // beyond a check of the file's start. The size test keeps the copy inside b.
        if (tur % 2 == 0 && b.size() > 26) std::memcpy(b.data(), saglam.constData(), 26);
        Yaz(yol, b);
        TabloyuOku(yol);
    }
}

TEST(BozukDosyalar, KayitDosyasi) {
    // Declared first and so destroyed last: it receives the messages of all readers below.
    TKayitliMesajlar mesajlar;
    QTemporaryDir klasor;
    const QString yol = klasor.filePath(QStringLiteral("K.kxd"));
    {
        Dosya2Eski::TDosya2Eski d;
        d.DosyaAdi = yol;
        d.YeniDosya();
        d.AlanEkle(QStringLiteral("KOD"), Dosya2Eski::vtMetin, 10);
        d.AlanEkle(QStringLiteral("TARIH"), Dosya2Eski::vtTarih, 0);
        d.AlanEkle(QStringLiteral("BLOB"), Dosya2Eski::vtStok, 0);
        d.AlanEkle(QStringLiteral("TUTAR"), Dosya2Eski::vtPara, 0);
        d.Yarat(1);
        for (int i = 0; i < 5; ++i) {
            d.Ekle();
            d.VeriKoy(QString(), 1, Variant(QStringLiteral("K%1").arg(i)));
            d.VeriKoy(QString(), 2, Variant(QStringLiteral("01/02/2003")));
            d.StokKoy_Metin(3, QString(i * 5, u'x'));
            d.Kaydet();
        }
        d.Kapat();
    }
    const QByteArray saglam = Oku(yol);
    // Single steps cover the header and the records, with jumps of 97 across the field table: 200,
    // 297 and on to 9027, just ahead of the first record at 9033.
    for (int boy = 0; boy < saglam.size(); boy += (boy < 200 || boy > 9000 ? 1 : 97)) {
        Yaz(yol, saglam.left(boy));
        KayitDosyasiniOku(yol);
    }
    std::mt19937 rnd(TestSupport::testTohumu());
    for (int tur = 0, son = Tur(300); tur < son; ++tur) {
        QByteArray b = saglam;
        const int adet = 1 + int(rnd() % 6);
        for (int i = 0; i < adet; ++i) {
            // Mostly the parts that steer the reading: header, field table, records.
            const int bolge = int(rnd() % 3);
            // The three ranges are bytes 0 to 67, 137 to 9032, and 9033 to the end. The last
            // modulo needs at least one record in the file, which the five rows above provide.
            const int konum = bolge == 0   ? int(rnd() % 68)
                              : bolge == 1 ? 137 + int(rnd() % 8896)
                                           : 9033 + int(rnd() % (b.size() - 9033));
            b[konum] = char(rnd());
        }
        Yaz(yol, b);
        KayitDosyasiniOku(yol);
        // The record-file table converts what the reader accepts.
        QFile::remove(klasor.filePath(QStringLiteral("K.kxb")));
        // With the K.kxb of an earlier round still there, Ac2 would open that table instead of
        // converting the newly damaged file.
        Dosya2Kavlor::TDosya2Kavlor t;
        t.Bekleme.ZamanAsimiMs = 0;
        t.Ac2(1, yol, 66);
    }
}
