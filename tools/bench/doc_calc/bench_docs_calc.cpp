// The document engine on long documents, in processor time of the thread, medians of rounds:
//  1. one line of a 1 000-line document changed and the totals taken again, against one plain
//     pass that adds up the nine amounts of every line (target: at most 2x);
//  2. every line recalculated and totalled (a rate change of the header), 1 000 lines, against
//     the same plain pass; and at 4 000 lines against 1 000 (linear: at most 4.5x);
//  3. a document rate change re-pricing the lines, 4 000 against 1 000 (at most 4.5x);
//  4. a document discount amount spread over the lines, 4 000 against 1 000 (at most 4.5x).
#include "modules/documents/FaturaToplamlari.h"
#include "tools/bench/common/Hedefler.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <utility>
#include <vector>

using namespace FaturaToplamlari;
using namespace FaturaSatiri;

namespace {

class TOkuyucu : public TSatirHesapOkuyucu {
public:
    Currency CariDovizKuru(const QString&) override { return Currency(30); }
    bool KDVTevkifatOrani(const QString&, int32_t& Carpan, int32_t& Bolen) override {
        Carpan = 5;
        Bolen = 10;
        return true;
    }
};

double islemciSaniyesi() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Median of the rounds' times of f, each round running f `tekrar` times; seconds per run.
double olc(int tur, int tekrar, const std::function<void()>& f) {
    std::vector<double> sureler;
    for (int r = 0; r < tur; ++r) {
        const double bas = islemciSaniyesi();
        for (int k = 0; k < tekrar; ++k)
            f();
        sureler.push_back((islemciSaniyesi() - bas) / tekrar);
    }
    std::sort(sureler.begin(), sureler.end());
    return sureler[sureler.size() / 2];
}

void belgeDoldur(TFaturaHesabi& h, int Adet) {
    const char* kdv[] = {"1", "8", "10", "18", "20"};
    h.Belge.aDovizCinsi = 1; // kept in TL, document currency USD
    h.Belge.aDovizKuru = Currency(30);
    h.Satirlar.clear();
    for (int i = 0; i < Adet; ++i) {
        TSatirHucreleri s;
        s.grStokKodu = QStringLiteral("STK%1").arg(i);
        s.grBirim = i % 3 ? QStringLiteral("Adet") : QStringLiteral("Kg");
        s.grMiktar = 1 + i % 17;
        s.grBirimFiyat = 3.75 + (i % 101) * 1.13;
        s.grKdvOran = *Currency::tryParse(QString::fromLatin1(kdv[i % 5]));
        if (i % 4 == 0) s.grIskOran[0] = Currency(10);
        if (i % 8 == 0) s.grIskOran[1] = Currency(5);
        if (i % 10 == 0) s.grKDVTevOran = QStringLiteral("601");
        if (i % 3 == 0) {
            s.grSatirDovizCinsi = 1; // USD
            s.grSatirDovizFiyati = 2.5 + i % 13;
        }
        if (i % 7 == 0) {
            s.grOTVoran = Currency(25);
            s.grOTVVergiTuru = QStringLiteral("0071");
        }
        h.Satirlar.push_back(s);
    }
    h.TumSatirlariHesapla(grBirimFiyat);
}

// The two in alternating rounds, so that a change of the machine's load falls on both alike.
std::pair<double, double> olcIkili(int tur, int tekrar, const std::function<void()>& a,
                                   const std::function<void()>& b) {
    std::vector<double> sa, sb;
    for (int r = 0; r < tur; ++r) {
        sa.push_back(olc(1, tekrar, a));
        sb.push_back(olc(1, tekrar, b));
    }
    std::sort(sa.begin(), sa.end());
    std::sort(sb.begin(), sb.end());
    return {sa[sa.size() / 2], sb[sb.size() / 2]};
}

volatile int64_t gYutucu;

double duzGecis(const TFaturaHesabi& h) {
    return olc(31, 200, [&] {
        Currency t[9];
        for (const TSatirHucreleri& s : h.Satirlar) {
            t[0] += s.grToplam;
            t[1] += s.grIskTutar;
            t[2] += s.grAraToplam;
            t[3] += s.grOTVTutar;
            t[4] += s.grStopaj;
            t[5] += s.grKdvTutar;
            t[6] += s.grKDVTevTutar;
            t[7] += s.grOzelIslem;
            t[8] += s.grGenelToplam;
        }
        int64_t z = 0;
        for (const Currency& c : t)
            z += c.raw();
        gYutucu = z;
    });
}

// The two medians side by side; the verdict is the caller's.
void rapor(const char* ad, double program, double taban) {
    std::printf("%-58s %10.1f us %10.1f us %7.2fx\n", ad, program * 1e6, taban * 1e6, program / taban);
}

} // namespace

int main() {
    TOkuyucu okuyucu;
    TFaturaHesabi bin(&okuyucu), dortBin(&okuyucu);
    belgeDoldur(bin, 1000);
    belgeDoldur(dortBin, 4000);
    bench::Targets hedef;
    std::printf("%-58s %13s %13s %8s  (medians)\n", "", "program", "baseline", "ratio");

    const double duz = duzGecis(bin);
    int sira = 0;
    const double tekSatir = olc(31, 200, [&] {
        TSatirHucreleri& s = bin.Satirlar[500];
        s.grMiktar = 1 + (++sira % 9);
        bin.SatirHesapla(500, grMiktar);
    });
    rapor("one line of 1 000 changed and totalled / plain pass", tekSatir, duz);
    hedef.atMost("one line of 1 000 changed and totalled / plain pass", tekSatir / duz, 2.0);

    const auto [tumBin, tumDortBin] = olcIkili(
        21, 3, [&] { bin.TumSatirlariHesapla(grMiktar); }, [&] { dortBin.TumSatirlariHesapla(grMiktar); });
    rapor("every line of 1 000 recalculated and totalled / plain pass", tumBin, duz);
    rapor("every line recalculated, 4 000 / 1 000 lines", tumDortBin, tumBin);
    hedef.growsAtMost("every line recalculated, 4 000 against 1 000 lines", tumBin, tumDortBin, 4.0, 1.125);

    int kurSirasi = 0;
    auto kurDegistir = [&](TFaturaHesabi& h) {
        h.Belge.aDovizKuru = Currency(30 + (++kurSirasi % 3));
        h.KurDegisinceFiyatlariGuncelle(true);
    };
    const auto [kurBin, kurDortBin] = olcIkili(
        21, 3, [&] { kurDegistir(bin); }, [&] { kurDegistir(dortBin); });
    rapor("document rate changed, lines re-priced, 4 000 / 1 000 lines", kurDortBin, kurBin);
    hedef.growsAtMost("document rate changed, lines re-priced, 4 000 against 1 000 lines", kurBin, kurDortBin,
                      4.0, 1.125);

    int tutar = 0;
    const auto [indirimBin, indirimDortBin] = olcIkili(
        21, 3,
        [&] {
            bin.aISKtutar = Currency(100 + (++tutar % 7));
            bin.GenelIndirimTutariDegisti();
        },
        [&] {
            dortBin.aISKtutar = Currency(400 + (++tutar % 7));
            dortBin.GenelIndirimTutariDegisti();
        });
    rapor("document discount amount spread, 4 000 / 1 000 lines", indirimDortBin, indirimBin);
    hedef.growsAtMost("document discount amount spread, 4 000 against 1 000 lines", indirimBin,
                      indirimDortBin, 4.0, 1.125);
    std::printf("document rate change over 1 000 lines: %.1f us\n", kurBin * 1e6);
    std::printf("document discount amount spread over 1 000 lines: %.1f us\n", indirimBin * 1e6);
    return hedef.exitCode();
}
