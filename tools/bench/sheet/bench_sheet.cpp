// Sorting a 100 000-row spreadsheet grid by one column, against std::sort of the same keys with
// the same comparison (target <= 2; the median of alternating rounds, headless): a number column,
// a text column in Turkish order, and a number column that is already sorted (the input that
// hurts a plain middle-pivot quicksort).
// Number columns are measured against two baselines: the column's texts sorted by their values
// (the same keys and comparison as the grid's), and the values read beforehand (the target: the
// grid's reading of the texts and reordering of its rows count against it).
#include "platform/ui/TurkishCollation.h"
#include "tools/bench/common/Hedefler.h"
#include "ui/controls/grid/XGrid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

bench::Targets Hedefler;

constexpr int kRows = 100000;
constexpr int kTur = 21;

double ms(const QElapsedTimer& t) {
    return double(t.nsecsElapsed()) / 1e6;
}

const char* const kAdlar[] = {"Çağlar", "İlker", "Irmak", "Şahin",  "Öztürk",
                              "Güneş",  "Ünal",  "Doğan", "Yıldız", "Ege"};

double Ortanca(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Each figure is the median of kTur alternating rounds; every round sorts the same unsorted input.
// Tekrar > 1 (an input already in order, which a sort leaves as it is): each round sorts that
// many times, so that a figure of a few milliseconds is timed long enough to be stable.
void Olc(const char* ad, TSiralamaTipi tip, const std::function<QString(int)>& deger, int Tekrar = 1) {
    std::vector<QString> girdi;
    for (int r = 1; r <= kRows; ++r)
        girdi.push_back(deger(r));
    std::vector<double> izgaraSure, tabanSure, metinTabanSure;
    for (int tur = 0; tur < kTur; ++tur) {
        TMurvaXGrid g;
        g.setColCount(4);
        g.setRowCount(kRows + 1);
        for (int r = 1; r <= kRows; ++r) {
            g.setCells(1, r, girdi[size_t(r - 1)]);
            g.setCells(2, r, QString::number(r));
        }
        g.Sutun(1).SiralamaTipi = tip;

        std::vector<QString> metinler;
        std::vector<double> sayilar;
        for (int r = 1; r <= kRows; ++r) {
            if (tip == stSayi)
                sayilar.push_back(SayiMetniOku(g.Cells(1, r)));
            else
                metinler.push_back(g.Cells(1, r));
        }
        QElapsedTimer t;
        if (tip == stSayi) {
            std::vector<QString> k;
            for (int r = 1; r <= kRows; ++r)
                k.push_back(g.Cells(1, r));
            t.start();
            std::sort(k.begin(), k.end(),
                      [](const QString& a, const QString& b) { return SayiMetniOku(a) < SayiMetniOku(b); });
            metinTabanSure.push_back(ms(t));
        }
        t.start();
        for (int k = 0; k < Tekrar; ++k) {
            if (tip == stSayi)
                std::sort(sayilar.begin(), sayilar.end());
            else
                std::sort(metinler.begin(), metinler.end(), [](const QString& a, const QString& b) {
                    return TurkishCollation::Compare(a, b, false) < 0;
                });
        }
        tabanSure.push_back(ms(t) / Tekrar);

        t.restart();
        for (int k = 0; k < Tekrar; ++k)
            g.SiralaAZ(1);
        izgaraSure.push_back(ms(t) / Tekrar);
    }
    const double izgara = Ortanca(izgaraSure), taban = Ortanca(tabanSure);
    if (tip == stSayi) {
        const double metinTaban = Ortanca(metinTabanSure);
        std::printf("%-26s grid %7.1f ms   std::sort of the texts by value %7.1f ms   ratio %.2f\n", ad,
                    izgara, metinTaban, izgara / metinTaban);
    }
    std::printf("%-26s grid %7.1f ms   std::sort of the %s %7.1f ms\n", ad, izgara,
                tip == stSayi ? "values read beforehand" : "texts, same comparison", taban);
    Hedefler.atMost(std::string(ad) + ", grid / std::sort (medians)", izgara / taban, 2.00);
    std::vector<double> oranlar;
    for (size_t i = 0; i < izgaraSure.size(); ++i)
        oranlar.push_back(izgaraSure[i] / tabanSure[i]);
    std::sort(oranlar.begin(), oranlar.end());
    std::printf("%-26s ratio in each of %d rounds: median %.2f, middle half %.2f–%.2f\n", "", kTur,
                Ortanca(oranlar), oranlar[oranlar.size() / 4], oranlar[oranlar.size() * 3 / 4]);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QRandomGenerator rnd(20260327);
    Olc("numbers, random", stSayi, [&](int) {
        return QString::number(double(rnd.bounded(100000000)) / 100.0, 'f', 2).replace(u'.', u',');
    });
    Olc(
        "numbers, already sorted", stSayi, [](int r) { return QString::number(r); }, 25);
    Olc("names, Turkish order", stMetin, [&](int) {
        return QString::fromUtf8(kAdlar[rnd.bounded(10)]) + u' ' + QString::number(rnd.bounded(100000));
    });
    return Hedefler.exitCode();
}
