// Sorting a 100 000-row spreadsheet grid by one column, against std::sort of the same keys with
// the same comparison (target <= 2): a number column, a text column in Turkish order, and a
// number column that is already sorted (the input that hurts a plain middle-pivot quicksort).
// Number columns are measured against two baselines: the column's texts sorted by their values
// (the same keys and comparison as the grid's), and the values read beforehand (the target: the
// grid's reading of the texts and reordering of its rows count against it).
#include "platform/ui/TurkishCollation.h"
#include "ui/controls/grid/XGrid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <algorithm>
#include <cstdio>

namespace {

constexpr int kRows = 100000;

double ms(const QElapsedTimer& t) {
    return double(t.nsecsElapsed()) / 1e6;
}

const char* const kAdlar[] = {"Çağlar", "İlker", "Irmak", "Şahin",  "Öztürk",
                              "Güneş",  "Ünal",  "Doğan", "Yıldız", "Ege"};

void Olc(const char* ad, TSiralamaTipi tip, const std::function<QString(int)>& deger) {
    TMurvaXGrid g;
    g.setColCount(4);
    g.setRowCount(kRows + 1);
    for (int r = 1; r <= kRows; ++r) {
        g.setCells(1, r, deger(r));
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
    double metinTaban = 0;
    if (tip == stSayi) {
        std::vector<QString> k;
        for (int r = 1; r <= kRows; ++r)
            k.push_back(g.Cells(1, r));
        t.start();
        std::sort(k.begin(), k.end(),
                  [](const QString& a, const QString& b) { return SayiMetniOku(a) < SayiMetniOku(b); });
        metinTaban = ms(t);
    }
    t.start();
    if (tip == stSayi)
        std::sort(sayilar.begin(), sayilar.end());
    else
        std::sort(metinler.begin(), metinler.end(), [](const QString& a, const QString& b) {
            return TurkishCollation::Compare(a, b, false) < 0;
        });
    const double taban = ms(t);

    t.restart();
    g.SiralaAZ(1);
    const double izgara = ms(t);
    if (tip == stSayi)
        std::printf("%-26s grid %7.1f ms   std::sort of the texts by value %7.1f ms   ratio %.2f\n", ad,
                    izgara, metinTaban, izgara / metinTaban);
    std::printf("%-26s grid %7.1f ms   std::sort of the %s %7.1f ms   ratio %.2f (target <= 2)\n", ad, izgara,
                tip == stSayi ? "values read beforehand" : "texts, same comparison", taban, izgara / taban);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QRandomGenerator rnd(20260327);
    Olc("numbers, random", stSayi, [&](int) {
        return QString::number(double(rnd.bounded(100000000)) / 100.0, 'f', 2).replace(u'.', u',');
    });
    Olc("numbers, already sorted", stSayi, [](int r) { return QString::number(r); });
    Olc("names, Turkish order", stMetin, [&](int) {
        return QString::fromUtf8(kAdlar[rnd.bounded(10)]) + u' ' + QString::number(rnd.bounded(100000));
    });
    return 0;
}
