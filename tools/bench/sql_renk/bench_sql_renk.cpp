// The SQL editor's colouring. A 100 000-line script put into the editor, every line coloured once,
// against the same editor without colouring (target <= 4). One keystroke in the middle of that
// script, only its line coloured again, against a keystroke in a 100-line script (target <= 2: the
// cost of a keystroke does not grow with the script); beside it the keystroke without colouring.
// Alternating rounds, the medians of each.
#include "core/lib/MurvaSynSQL.h"
#include "tools/bench/common/Hedefler.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <algorithm>
#include <cstdio>

namespace {

constexpr int kBuyuk = 100000;
constexpr int kKucuk = 100;
constexpr int kTus = 1000;

double ms(const QElapsedTimer& t) {
    return double(t.nsecsElapsed()) / 1e6;
}

QString Betik(int Satir) {
    QStringList s;
    s.reserve(Satir);
    for (int i = 0; i < Satir; ++i) {
        switch (i % 4) {
        case 0:
            s << QStringLiteral(
                     "INSERT INTO STOK (ID, KOD, ADI, FIYAT) VALUES (%1, 'K%1', 'Ürün %1', %1.25);")
                     .arg(i);
            break;
        case 1:
            s << QStringLiteral("UPDATE CARI SET BAKIYE = BAKIYE + :TUTAR WHERE KOD = 'C%1'; -- satır %1")
                     .arg(i);
            break;
        case 2:
            s << QStringLiteral("/* %1 */ SELECT CAST(FIYAT AS NUMERIC(18, 4)), UPPER(ADI) FROM STOK s")
                     .arg(i);
            break;
        default:
            s << QStringLiteral("  WHERE s.ID BETWEEN %1 AND %2 AND ADI CONTAINING 'select';")
                     .arg(i)
                     .arg(i + 9);
            break;
        }
    }
    return s.join(QLatin1Char('\n'));
}

struct Olcum {
    double Yukleme = 1e18;
    double Tus = 1e18;
};

Olcum Olc(const QString& Metin, bool Renkli) {
    QPlainTextEdit ed;
    QFont f(QStringLiteral("Courier New")); // as in the console
    f.setStyleHint(QFont::Monospace);
    ed.setFont(f);
    ed.resize(800, 600);
    ed.show();
    if (Renkli) {
        auto* r = new MurvaSynSQL::TSQLRenklendirici(ed.document());
        r->TabloIsimleriniAyarla({QStringLiteral("STOK"), QStringLiteral("CARI")});
    }
    QApplication::processEvents();
    Olcum o;
    QElapsedTimer t;
    t.start();
    ed.setPlainText(Metin);
    QApplication::processEvents();
    o.Yukleme = ms(t);
    // A line of the middle that is not the script's longest: shortening the longest line makes the
    // editor look for the new longest one over the whole text, coloured or not.
    QTextCursor c(ed.document()->findBlockByNumber(ed.document()->blockCount() / 2 + 1));
    c.movePosition(QTextCursor::EndOfBlock);
    ed.setTextCursor(c);
    QApplication::processEvents();
    t.restart();
    for (int i = 0; i < kTus; ++i)
        QTest::keyClick(&ed, i % 2 ? Qt::Key_Backspace : Qt::Key_A);
    QApplication::processEvents();
    o.Tus = ms(t) / kTus;
    return o;
}

struct Olcumler {
    std::vector<double> Yukleme, Tus;
    void Ekle(const Olcum& o) {
        Yukleme.push_back(o.Yukleme);
        Tus.push_back(o.Tus);
    }
    // Medians of the alternating rounds.
    Olcum Ortanca() const { return {bench::median(Yukleme), bench::median(Tus)}; }
};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString buyuk = Betik(kBuyuk), kucuk = Betik(kKucuk);
    Olcumler duzler, renkliler, renkliKucukler;
    for (int tur = 0; tur < 4; ++tur) {
        const Olcum d = Olc(buyuk, false);
        const Olcum r = Olc(buyuk, true);
        const Olcum k = Olc(kucuk, true);
        if (tur == 0) continue; // warm-up
        duzler.Ekle(d);
        renkliler.Ekle(r);
        renkliKucukler.Ekle(k);
    }
    const Olcum duz = duzler.Ortanca(), renkli = renkliler.Ortanca(), renkliKucuk = renkliKucukler.Ortanca();
    const double yukleme = renkli.Yukleme / duz.Yukleme, tus = renkli.Tus / renkliKucuk.Tus;
    std::printf(
        "bench_sql_renk load (medians): %d lines, plain editor %.0f ms, coloured %.0f ms, ratio %.2f\n",
        kBuyuk, duz.Yukleme, renkli.Yukleme, yukleme);
    std::printf(
        "bench_sql_renk keystroke (medians): coloured, %d lines %.3f ms, %d lines %.3f ms, ratio %.2f; "
        "plain editor %.3f ms\n",
        kBuyuk, renkli.Tus, kKucuk, renkliKucuk.Tus, tus, duz.Tus);
    bench::Targets targets;
    targets.atMost("load: coloured / plain editor", yukleme, 4.0);
    targets.atMost("keystroke: coloured, large script / small script", tus, 2.0);
    return targets.exitCode();
}
