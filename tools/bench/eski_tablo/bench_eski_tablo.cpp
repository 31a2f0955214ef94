// A table file of 1 000 000 records (a 20-character name, an amount, an age): opening it and
// walking every record with one field read, against one sequential pass that reads the same bytes
// in 32 KB pieces into memory and adds up the same field (target: at most 2×); and the open with a
// case-insensitive Turkish filter on the name against the plain open (target: at most 3×).
// Alternating rounds, the median of each; `bench_eski_tablo [records] [rounds]`.
#include "import/legacy/BelvoranDB.h"
#include "tools/bench/common/Hedefler.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <unistd.h>
#include <vector>

using namespace BelvoranDB;

namespace {

const char* const kAdlar[] = {"ŞEKER", "şeker", "Ali",   "Veli", "İSTANBUL",
                              "Çağla", "Ömer",  "Ilgaz", "ılık", "su"};

double Ortanca(const std::vector<double>& v) {
    return bench::median(v);
}

void TabloYap(const QString& yol, int adet) {
    TMurvaTable t;
    t.SetTableName(yol);
    TAlanTanimi ad, tutar, yas;
    ad.Ad = QStringLiteral("ADI");
    ad.Tip = ftString;
    ad.Boyut = 20;
    tutar.Ad = QStringLiteral("TUTAR");
    tutar.Tip = ftCurrency;
    yas.Ad = QStringLiteral("YAS");
    yas.Tip = ftInteger;
    t.FieldDefs = {ad, tutar, yas};
    t.CreateTable(5, 0);
    const int boy = t.RecordSize();
    const int64_t bas = t.DataStart();
    t.Close();
    // The records in bulk, in the layout of the format.
    std::vector<char> kayitlar(size_t(adet) * size_t(boy), '\0');
    for (int i = 0; i < adet; ++i) {
        char* k = kayitlar.data() + size_t(i) * size_t(boy);
        const QByteArray a =
            BelvoranDBUtils::AnsiKodla(QString::fromUtf8(kAdlar[i % 10]) + QString::number(i % 7));
        std::memcpy(k + 4, a.constData(), size_t(a.size()));
        const int64_t para = int64_t(i) * 125 - 50000;
        std::memcpy(k + 4 + 21, &para, 8);
        const int32_t y = i % 90;
        std::memcpy(k + 4 + 29, &y, 4);
    }
    QFile f(yol);
    f.open(QIODevice::ReadWrite);
    f.seek(bas);
    f.write(kayitlar.data(), qint64(kayitlar.size()));
}

int64_t CursorIleOku(const QString& yol, int& adet) {
    TMurvaTable t;
    t.SetTableName(yol);
    t.Open();
    TTMField& tutar = t.FieldByName(QStringLiteral("TUTAR"));
    int64_t toplam = 0;
    adet = 0;
    for (t.First(); !t.Eof(); t.Next()) {
        toplam += tutar.AsCurrency().raw();
        ++adet;
    }
    return toplam;
}

// The same bytes in one sequential pass: the data area read in 32 KB pieces into one block of
// memory (the cursor, too, holds every record in memory), then the field added up record by record.
int64_t DuzOku(const QString& yol, int64_t bas, int boy, int& adet) {
    const int fd = ::open(QFile::encodeName(yol).constData(), O_RDONLY);
    const int64_t boyut = ::lseek(fd, 0, SEEK_END) - bas;
    std::unique_ptr<char[]> blok(new char[size_t(boyut)]);
    for (int64_t k = 0; k < boyut;) {
        const ssize_t n = ::pread(fd, blok.get() + k, size_t(std::min<int64_t>(32768, boyut - k)), bas + k);
        if (n <= 0) break;
        k += n;
    }
    ::close(fd);
    int64_t toplam = 0;
    adet = 0;
    for (int64_t i = 0; i + boy <= boyut; i += boy) {
        int64_t v;
        std::memcpy(&v, blok.get() + i + 4 + 21, 8);
        toplam += v;
        ++adet;
    }
    return toplam;
}

int Ac(const QString& yol, bool suzgec) {
    TMurvaTable t;
    t.SetTableName(yol);
    if (suzgec) {
        t.Filter = QStringLiteral("ADI > 'istanbul' OR ADI = 'şeker3'");
        t.Filtered = true;
        t.FiltreHarfDuyarsiz = true;
    }
    t.Open();
    return t.RecordCount();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int adet = argc > 1 ? std::atoi(argv[1]) : 1000000;
    const int tur = argc > 2 ? std::atoi(argv[2]) : 7;
    QTemporaryDir klasor;
    const QString yol = klasor.filePath(QStringLiteral("bench.kxb"));
    std::printf("tablo yapılıyor: %d kayıt...\n", adet);
    std::fflush(stdout);
    TabloYap(yol, adet);
    int64_t bas;
    int boy;
    {
        TMurvaTable t;
        t.SetTableName(yol);
        t.OnlyScheme = true;
        t.Open();
        bas = t.DataStart();
        boy = t.RecordSize();
    }

    std::vector<double> imlec, duz, plain, suzgecli;
    int n1 = 0, n2 = 0;
    int64_t t1 = 0, t2 = 0;
    int bulunan = 0;
    for (int i = 0; i < tur; ++i) {
        QElapsedTimer s;
        s.start();
        t1 = CursorIleOku(yol, n1);
        imlec.push_back(double(s.nsecsElapsed()) / 1e6);
        s.restart();
        t2 = DuzOku(yol, bas, boy, n2);
        duz.push_back(double(s.nsecsElapsed()) / 1e6);
        s.restart();
        Ac(yol, false);
        plain.push_back(double(s.nsecsElapsed()) / 1e6);
        s.restart();
        bulunan = Ac(yol, true);
        suzgecli.push_back(double(s.nsecsElapsed()) / 1e6);
    }
    if (n1 != adet || n2 != adet || t1 != t2) {
        std::printf("HATA: okunan kayıtlar tutmuyor (%d, %d; %lld, %lld)\n", n1, n2, (long long)t1,
                    (long long)t2);
        return 2;
    }
    const double r1 = Ortanca(imlec) / Ortanca(duz);
    const double r2 = Ortanca(suzgecli) / Ortanca(plain);
    std::printf("okuma: imleç %.1f ms, düz geçiş %.1f ms\n", Ortanca(imlec), Ortanca(duz));
    std::printf("süzgeç: Türkçe harf duyarsız %.1f ms (%d kayıt), düz açılış %.1f ms\n", Ortanca(suzgecli),
                bulunan, Ortanca(plain));
    bench::Targets hedefler;
    hedefler.atMost("reading, cursor / plain pass", r1, 2.0);
    hedefler.atMost("Turkish filter / plain open", r2, 3.0);
    return hedefler.exitCode();
}
