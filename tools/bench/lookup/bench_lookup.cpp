// One keystroke typed into an open filter lookup over 50 000 accounts (the list narrowed to the
// rows holding the text in either column, the open list refreshed, the matching row focused)
// against one plain pass of the same matching over the same cell texts (target <= 2).
#include "core/lib/Donusumler.h"
#include "core/lib/VeriKumesiHarfKurali.h"
#include "platform/data/MemData.h"
#include "platform/ui/FindPanel.h"
#include "tools/bench/common/Hedefler.h"
#include "ui/framework/MurvaExpress.h"
#include "ui/framework/VxFilterLookup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <cstdio>

using namespace MurvaExpress;

namespace {

// Types "kasa" key by key into a lookup over an in-memory table and, just before each key, has
// plainPass count the rows that match the text as it will stand after that key. The two times are
// summed separately over the word, and the count is compared with the number of rows the lookup
// shows. Table and widgets live through all the rounds; only the typed text and the open list are
// reset between them.
constexpr int kHesap = 50000;

double ms(const QElapsedTimer& t) {
    return double(t.nsecsElapsed()) / 1e6;
}

// The rows whose code or name holds the find text of what was typed.
int plainPass(TvxMemData& t, const QString& yazilan) {
    const TFindPanelQuery q(AramaMetniHazirla(yazilan, false), true);
    TField* kod = t.FieldByName(QStringLiteral("HesapKodu"));
    TField* ad = t.FieldByName(QStringLiteral("HesapAdi"));
    int n = 0;
    QStringList metinler;
    for (int r = 0; r < t.RecordCount(); ++r) {
        TDataSet::TRowScope k(&t, r);
        // The list is reused from row to row; without the clear, texts of earlier rows would count
        // as matches for this one.
        metinler.clear();
        metinler << kod->DisplayText() << ad->DisplayText();
        if (q.Matches(metinler)) ++n;
    }
    return n;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Donusumler::VeriKumesiHarfKuraliniKur();

    // The names repeat every eight accounts, 6 250 rows each. K occurs in four of them, KA in KASA
    // and BANKALAR, KAS in KASA alone, so the keys narrow the list in steps.
    static const char* adlar[] = {
        "KASA",           "ALICILAR",          "SATICILAR",       "BANKALAR", "İNDİRİLECEK KDV",
        "HESAPLANAN KDV", "YURT İÇİ SATIŞLAR", "ÇEŞİTLİ GİDERLER"};
    // Declared before the window, so it outlives the lookup that keeps a pointer to it as its list
    // source.
    TvxMemData t;
    t.FieldDefs().Add(QStringLiteral("HesapKodu"), ftString, 40);
    t.FieldDefs().Add(QStringLiteral("HesapAdi"), ftString, 120);
    t.CreateDataSet();
    // The code is unique, as the key field needs: account 12345 becomes "112 34 5", from 100 + 12,
    // 1234 % 100 and the last digit.
    for (int i = 0; i < kHesap; ++i)
        t.AppendRecord(
            {QStringLiteral("%1 %2 %3").arg(100 + i / 1000).arg(i / 10 % 100, 2, 10, QChar(u'0')).arg(i % 10),
             QString::fromUtf8(adlar[i % 8]) + QStringLiteral(" ŞUBESİ %1").arg(i)});

    QWidget w;
    auto* e = new TvxFilterLookup(&w);
    e->Properties()->ListSource = &t;
    e->Properties()->KeyFieldNames = QStringLiteral("HesapKodu");
    e->Properties()->ListFieldNames = QStringLiteral("HesapKodu;HesapAdi");
    e->resize(300, 24);
    w.resize(400, 100);
    w.show();
    QApplication::setActiveWindow(&w);
    e->setFocus();
    QApplication::processEvents();

    // Keystrokes that narrow the list step by step: "k", "ka", "kas", "kasa".
    const QString yazilacak = QStringLiteral("kasa");
    std::vector<double> bases, lookups;
    bool same = true;
    for (int tur = 0; tur < 5; ++tur) {
        // Empties the text and closes the list left by the round before, outside the timing.
        e->SelectAll();
        QTest::keyClick(e->LineEdit(), Qt::Key_Backspace);
        e->CloseUp(false);
        QApplication::processEvents();
        double b = 0, l = 0;
        for (int i = 0; i < yazilacak.size(); ++i) {
            QElapsedTimer tm;
            tm.start();
            const int n = plainPass(t, yazilacak.left(i + 1));
            b += ms(tm);
            // Asked again for each key, since the focus may have moved once the list is open; the
            // line edit is used when no widget has the focus.
            QWidget* hedef = QApplication::focusWidget() ? QApplication::focusWidget() : e->LineEdit();
            tm.restart();
            QTest::keyClick(hedef, yazilacak[i].toLatin1());
            l += ms(tm);
            same = same && n == e->GosterilenSatirSayisi();
        }
        // Drops only the times of the first round; its row counts have already been checked above.
        if (tur == 0) continue; // warm-up
        bases.push_back(b);
        lookups.push_back(l);
    }
    // These are sums over four keys: the printout divides them by the word's length, while the
    // target's ratio needs no division.
    const double base = bench::median(bases), lookup = bench::median(lookups);
    std::printf(
        "bench_lookup keystroke: %d accounts, medians of 4 alternating rounds: plain pass %.1f ms, filter "
        "lookup %.1f ms\n",
        kHesap, base / yazilacak.size(), lookup / yazilacak.size());
    bench::Targets targets;
    targets.holds("the lookup shows the rows the plain pass finds", same);
    targets.atMost("filter lookup / plain pass", lookup / base, 2.0);
    return targets.exitCode();
}
