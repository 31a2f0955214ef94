// Whole-grid operations: rows and columns, hiding, fitting widths, merging, sorting, clipboard,
// search.
#include "ui/controls/grid/XGridIslemler.h"

#include "core/lib/Cevirmeler.h"
#include "core/lib/Donusumler.h"
#include "platform/os/TempFolder.h"
#include "platform/ui/TurkishCollation.h"
#include "ui/controls/grid/XGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFontMetrics>
#include <QMimeData>
#include <QRegularExpression>
#include <algorithm>
#include <numeric>

// The clipboard marker of a copied block; the block itself travels in the transfer file.
static const QString kXGridMime = QStringLiteral("application/x-kavlor-xgrid");

void TXGridIslemler::Grupla(TGridRect Rect) {
    TMurvaXGrid& Iz = *fGrid;
    auto& Hu = fGrid->fHucreler;
    const int l = std::min(Rect.Left, Rect.Right), rr = std::max(Rect.Left, Rect.Right);
    const int t = std::min(Rect.Top, Rect.Bottom), b = std::max(Rect.Top, Rect.Bottom);
    TAlan* bas = Hu.Alan(l, t, true);
    if (!bas) return;
    bas->GrupBaskaniSatir = t;
    bas->GrupBaskaniSutun = l;
    bas->GrupSag = uint16_t(rr - l);
    bas->GrupAlt = uint16_t(b - t);
    for (int r = t; r <= b; ++r)
        for (int c = l; c <= rr; ++c) {
            if (c == l && r == t) continue;
            TAlan* a = Hu.Alan(c, r, true);
            if (!a) continue;
            a->Cerceve = bas->Cerceve;
            a->Renk = bas->Renk;
            a->GrupBaskaniSatir = t;
            a->GrupBaskaniSutun = l;
        }
    Iz.viewport()->update();
}

void TXGridIslemler::GrubuCoz(int Col, int Row) {
    TMurvaXGrid& Iz = *fGrid;
    auto& Hu = fGrid->fHucreler;
    const TAlan* a = Hu.Objects(Col, Row);
    if (!a || !a->GruptaMi()) return;
    const int hc = a->GrupBaskaniSutun, hr = a->GrupBaskaniSatir;
    TAlan* bas = Hu.Objects(hc, hr);
    if (!bas) return;
    for (int r = hr; r <= hr + bas->GrupAlt; ++r)
        for (int c = hc; c <= hc + bas->GrupSag; ++c)
            if (TAlan* u = Hu.Objects(c, r); u && u != bas) {
                u->GrupBaskaniSatir = u->GrupBaskaniSutun = -1;
                u->GrupSag = u->GrupAlt = 0;
            }
    bas->GrupBaskaniSatir = bas->GrupBaskaniSutun = -1;
    bas->GrupSag = bas->GrupAlt = 0;
    Iz.viewport()->update();
}

void TXGridIslemler::SatirEkle(int Row, int Count) {
    TMurvaXGrid& Iz = *fGrid;
    auto& Hu = fGrid->fHucreler;
    auto& Yer = fGrid->fYerlesim;
    auto& Sec = fGrid->fSecim;
    auto& Duz = fGrid->fDuzenleyici;
    auto& Ciz = fGrid->fCizim;
    const bool editor = Iz.EditorGorunur && Duz.fEditor && Duz.fEditor->isVisible();
    if (editor) Duz.EditorGizle();
    Ciz.Ciziliyor = true;
    Count = std::max(Count, 1);
    Row = std::clamp(Row, 0, Hu.fRowCount);
    const int col = Sec.fCol, top = Yer.fTopRow;
    int row = Sec.fRow;
    const int eski = Hu.fRowCount;
    Hu.YenidenBoyutla(Hu.fColCount, Hu.fRowCount + Count);
    // The new rows come at the end; move them before Row with their default height.
    Hu.SatirlariTasi(eski, Row, Count);
    for (int r = Row; r < Row + Count; ++r)
        Hu.fRowHeights[r] = Iz.DefaultRowHeight;
    SatirIslemiBitir(col, row, top, editor);
}

void TXGridIslemler::SatirSil(int Row, int Count) {
    TMurvaXGrid& Iz = *fGrid;
    auto& Hu = fGrid->fHucreler;
    auto& Yer = fGrid->fYerlesim;
    auto& Sec = fGrid->fSecim;
    auto& Duz = fGrid->fDuzenleyici;
    auto& Ciz = fGrid->fCizim;
    const bool editor = Iz.EditorGorunur && Duz.fEditor && Duz.fEditor->isVisible();
    if (editor) Duz.EditorGizle();
    Ciz.Ciziliyor = true;
    Count = std::max(Count, 1);
    const int col = Sec.fCol, top = Yer.fTopRow;
    int row = Sec.fRow;
    Row = std::clamp(Row, 0, Hu.fRowCount - 1);
    Count = std::min(Count, Hu.fRowCount - Row);
    Hu.SatirlariTasi(Row, Hu.fRowCount - Count, Count);
    for (int r = Hu.fRowCount - Count; r < Hu.fRowCount; ++r)
        for (int c = 0; c < Hu.fColCount; ++c) {
            Hu.fCells[Hu.hucre(c, r)].clear();
            Hu.ObjRef(c, r).reset();
        }
    if (Hu.fGelismisSatirDenetimi)
        Hu.FSatirlar.erase(Hu.FSatirlar.begin() + Row, Hu.FSatirlar.begin() + Row + Count);
    const int kalan = Hu.fRowCount - Count;
    if (kalan <= Hu.fFixedRows) {
        Hu.YenidenBoyutla(Hu.fColCount, Hu.fFixedRows + 1);
        SatirTemizle(Hu.fFixedRows, 1);
    } else {
        Hu.YenidenBoyutla(Hu.fColCount, kalan);
    }
    SatirIslemiBitir(col, row, top, editor);
}

// The common end of inserting and deleting rows: cursor, numbers, repaint, journal, editor.
void TXGridIslemler::SatirIslemiBitir(int col, int row, int top, bool editor) {
    TMurvaXGrid& Iz = *fGrid;
    auto& Hu = fGrid->fHucreler;
    auto& Yer = fGrid->fYerlesim;
    auto& Sec = fGrid->fSecim;
    auto& Duz = fGrid->fDuzenleyici;
    auto& Ciz = fGrid->fCizim;
    auto& Kay = fGrid->fOtomatikKayit;
    row = std::clamp(row, Hu.fFixedRows, Hu.fRowCount - 1);
    if (top >= Hu.fFixedRows) Yer.setTopRow(std::min(top, Hu.fRowCount - 1));
    Ciz.Ciziliyor = false;
    Sec.fSonSelCol = Sec.fSonSelRow = -1;
    Sec.setSelection(GridRect(col, row, col, row));
    if (Iz.Ozellik(xoSiraNo) && Hu.fFixedCols > 0)
        for (int r = Hu.fFixedRows; r < Hu.fRowCount; ++r)
            Hu.setCells(0, r, Cevirmeler::SayiyiGrupla(r - Hu.fFixedRows + 1));
    if (!Ciz.Tazeleme) Iz.viewport()->update();
    Kay.DegisiklikBildir();
    if (editor) Duz.EditorGoster(Sec.fCol, Sec.fRow);
}

void TXGridIslemler::SatirTemizle(int Row, int Count) {
    auto& Hu = fGrid->fHucreler;
    for (int r = Row; r < Row + std::max(Count, 1) && r < Hu.fRowCount; ++r)
        for (int c = Hu.fFixedCols; c < Hu.fColCount; ++c)
            Hu.setCells(c, r, QString());
}

void TXGridIslemler::SatirTemizleEx(int Row, int Count) {
    TMurvaXGrid& Iz = *fGrid;
    auto& Hu = fGrid->fHucreler;
    if (Row < 0) return;
    for (int r = Row; r < Row + std::max(Count, 1) && r < Hu.fRowCount; ++r) {
        SatirGoster(r);
        for (int c = Hu.fFixedCols; c < Hu.fColCount; ++c) {
            Hu.setCells(c, r, QString());
            Hu.ObjRef(c, r).reset();
        }
    }
    Iz.viewport()->update();
}

void TXGridIslemler::SatirYerDegistir(int Row1, int Row2) {
    TMurvaXGrid& Iz = *fGrid;
    auto& Hu = fGrid->fHucreler;
    if (Row1 < 0 || Row2 < 0 || Row1 >= Hu.fRowCount || Row2 >= Hu.fRowCount) return;
    for (int c = 0; c < Hu.fColCount; ++c)
        std::swap(Hu.fCells[Hu.hucre(c, Row1)], Hu.fCells[Hu.hucre(c, Row2)]);
    Iz.viewport()->update();
}

// Later columns move one place left with their texts, objects and widths.
void TXGridIslemler::SutunSil(int SutunNo) {
    TMurvaXGrid& Iz = *fGrid;
    auto& Hu = fGrid->fHucreler;
    if (SutunNo < 0 || SutunNo >= Hu.fColCount || SutunNo >= int(Hu.FSutunlar.size()) || Hu.fColCount <= 1)
        return;
    for (int r = 0; r < Hu.fRowCount; ++r) {
        auto b = Hu.fCells.begin() + ptrdiff_t(r) * Hu.fColCount;
        std::rotate(b + SutunNo, b + SutunNo + 1, b + Hu.fColCount);
        auto o = Hu.fObjects.begin() + ptrdiff_t(r) * Hu.fColCount;
        std::rotate(o + SutunNo, o + SutunNo + 1, o + Hu.fColCount);
        Hu.fCells[size_t(r) * Hu.fColCount + Hu.fColCount - 1].clear();
        Hu.fObjects[size_t(r) * Hu.fColCount + Hu.fColCount - 1].reset();
    }
    Hu.fColWidths.erase(Hu.fColWidths.begin() + SutunNo);
    Hu.fColWidths.push_back(Iz.DefaultColWidth);
    Hu.FSutunlar.erase(Hu.FSutunlar.begin() + SutunNo);
    for (int c = 0; c < int(Hu.FSutunlar.size()); ++c)
        Hu.FSutunlar[c]->fIndex = c;
    Hu.YenidenBoyutla(int(Hu.FSutunlar.size()), Hu.fRowCount);
}

void TXGridIslemler::Temizle() {
    TMurvaXGrid& Iz = *fGrid;
    auto& Hu = fGrid->fHucreler;
    auto& Yer = fGrid->fYerlesim;
    auto& Sec = fGrid->fSecim;
    auto& Ciz = fGrid->fCizim;
    SutunGoster_Tumu();
    SatirGoster_Tumu();
    Hu.fFixedCols = Hu.fFixedRows = 0;
    Hu.fCells.assign(Hu.fCells.size(), QString());
    for (auto& o : Hu.fObjects)
        o.reset();
    Hu.YenidenBoyutla(1, 1);
    Sec.fCol = Sec.fRow = Sec.fAnchorCol = Sec.fAnchorRow = Yer.fLeftCol = Yer.fTopRow = 0;
    Sec.fSonSelCol = Sec.fSonSelRow = -1;
    Ciz.fSecimGizle = true;
    Iz.viewport()->update();
}

void TXGridIslemler::Temizle_Ic() {
    auto& Hu = fGrid->fHucreler;
    for (int r = Hu.fFixedRows; r < Hu.fRowCount; ++r)
        for (int c = 0; c < Hu.fColCount; ++c) {
            Hu.fCells[Hu.hucre(c, r)].clear();
            Hu.ObjRef(c, r).reset();
        }
    Hu.YenidenBoyutla(Hu.fColCount, Hu.fFixedRows + 1);
}

void TXGridIslemler::SutunGizle(int Sutun) {
    auto& Hu = fGrid->fHucreler;
    if (Sutun < 0 || Sutun >= int(Hu.FSutunlar.size()) || Hu.FSutunlar[Sutun]->fGizli) return;
    Hu.FSutunlar[Sutun]->GercekGenislik = Hu.fColWidths[Sutun];
    Hu.FSutunlar[Sutun]->fGizli = true;
    Hu.setColWidths(Sutun, 0);
}

void TXGridIslemler::SutunGoster(int Sutun) {
    auto& Hu = fGrid->fHucreler;
    if (Sutun < 0 || Sutun >= int(Hu.FSutunlar.size()) || !Hu.FSutunlar[Sutun]->fGizli) return;
    Hu.FSutunlar[Sutun]->fGizli = false;
    Hu.setColWidths(Sutun, Hu.FSutunlar[Sutun]->GercekGenislik);
}

void TXGridIslemler::SutunGoster_Tumu() {
    auto& Hu = fGrid->fHucreler;
    for (int c = 0; c < int(Hu.FSutunlar.size()); ++c)
        SutunGoster(c);
}

void TXGridIslemler::SatirGizle(int Satir) {
    auto& Hu = fGrid->fHucreler;
    if (!Hu.fGelismisSatirDenetimi || Satir < 0 || Satir >= int(Hu.FSatirlar.size()) ||
        Hu.FSatirlar[Satir].Gizli)
        return;
    Hu.FSatirlar[Satir].GercekGenislik = int16_t(Hu.fRowHeights[Satir]);
    Hu.FSatirlar[Satir].Gizli = true;
    Hu.setRowHeights(Satir, 0);
}

void TXGridIslemler::SatirGoster(int Satir) {
    auto& Hu = fGrid->fHucreler;
    if (!Hu.fGelismisSatirDenetimi || Satir < 0 || Satir >= int(Hu.FSatirlar.size()) ||
        !Hu.FSatirlar[Satir].Gizli)
        return;
    Hu.FSatirlar[Satir].Gizli = false;
    Hu.setRowHeights(Satir, Hu.FSatirlar[Satir].GercekGenislik);
}

void TXGridIslemler::SatirGoster_Tumu() {
    auto& Hu = fGrid->fHucreler;
    for (int r = 0; r < int(Hu.FSatirlar.size()); ++r)
        SatirGoster(r);
}

void TXGridIslemler::OtomatikSutunGenisligi(int Sutun, int Minimum) {
    auto& Hu = fGrid->fHucreler;
    if (Sutun < 0 || Sutun >= Hu.fColCount || Hu.BuSutunGizli(Sutun)) return;
    Minimum = std::max(Minimum, 6);
    int enGenis = 6;
    for (int r = 0; r < Hu.fRowCount; ++r) {
        const TAlan* a = Hu.Objects(Sutun, r);
        const QFontMetrics fm(a ? a->Font : Hu.FSutunlar[Sutun]->YaziTipi);
        for (const QString& satir :
             Hu.Cells(Sutun, r).split(QRegularExpression(QStringLiteral("\r\n|\n|\r"))))
            enGenis = std::max(enGenis, fm.horizontalAdvance(satir));
    }
    Hu.setColWidths(Sutun, std::max(enGenis, Minimum) + 6);
}

void TXGridIslemler::OtomatikSutunGenislikleri(int Minimum) {
    auto& Hu = fGrid->fHucreler;
    for (int c = 0; c < Hu.fColCount; ++c)
        OtomatikSutunGenisligi(c, Minimum);
}

int TXGridIslemler::VarsayilanKarsilastir(int SortCol, int row1, int row2) const {
    auto& Hu = fGrid->fHucreler;
    const QString a = Hu.Cells(SortCol, row1), b = Hu.Cells(SortCol, row2);
    int k = 0;
    switch (SortCol < int(Hu.FSutunlar.size()) ? Hu.FSutunlar[SortCol]->SiralamaTipi : stMetin) {
    case stMetin:
        k = TurkishCollation::Compare(a, b, false);
        break;
    case stTarih:
        k = Donusumler::TarihMetniCevir(a).compare(Donusumler::TarihMetniCevir(b));
        break;
    case stSayi: {
        const double d = SayiMetniOku(a) - SayiMetniOku(b);
        k = d > 0 ? 1 : d < 0 ? -1 : 0;
        break;
    }
    }
    if (k == 0) return row1 - row2;
    if (a.isEmpty()) return 1;
    if (b.isEmpty()) return -1;
    return k;
}

void TXGridIslemler::SiralaAZ(int Sutun) {
    Sirala(Sutun, nullptr, nullptr);
}

// Sorted as a permutation of the original rows (O(n log n) on every input), then applied.
void TXGridIslemler::Sirala(int col, TCompareProc compare, TSwapProc swap) {
    TMurvaXGrid& Iz = *fGrid;
    auto& Hu = fGrid->fHucreler;
    if (col < 0) col = fSiralanacakSutun;
    if (col >= Hu.fColCount || Hu.fRowCount - Hu.fFixedRows < 2) return;
    const int n = Hu.fRowCount - Hu.fFixedRows;
    std::vector<int> sira(static_cast<size_t>(n));
    std::iota(sira.begin(), sira.end(), Hu.fFixedRows);
    if (compare) {
        std::stable_sort(sira.begin(), sira.end(),
                         [&](int a, int b) { return compare(fGrid, col, a, b) < 0; });
    } else {
        // An index of rows is sorted: each key is read once, empty texts go last, equal keys
        // keep their earlier order (the row breaks the tie, so the order is total), and an
        // index already in order is left as it is.
        const TSiralamaTipi tip = col < int(Hu.FSutunlar.size()) ? Hu.FSutunlar[col]->SiralamaTipi : stMetin;
        std::vector<int> bos;
        auto sirala = [&](auto anahtar, auto kucuk) {
            using K = decltype(anahtar(QString()));
            std::vector<std::pair<K, int>> v;
            v.reserve(size_t(n));
            for (int r = Hu.fFixedRows; r < Hu.fRowCount; ++r) {
                // The texts lie apart in memory: the one a few rows ahead is fetched meanwhile.
                if (r + 16 < Hu.fRowCount) __builtin_prefetch(Hu.fCells[Hu.hucre(col, r + 16)].constData());
                const QString& t = Hu.fCells[Hu.hucre(col, r)];
                if (t.isEmpty())
                    bos.push_back(r);
                else
                    v.emplace_back(anahtar(t), r);
            }
            const auto once = [&](const std::pair<K, int>& x, const std::pair<K, int>& y) {
                const int k = kucuk(x.first, y.first);
                return k != 0 ? k < 0 : x.second < y.second;
            };
            if (!std::is_sorted(v.begin(), v.end(), once)) std::sort(v.begin(), v.end(), once);
            size_t i = 0;
            for (const auto& x : v)
                sira[i++] = x.second;
            for (int r : bos)
                sira[i++] = r;
        };
        if (tip == stSayi)
            sirala([](const QString& t) { return SayiMetniOku(t); },
                   [](double a, double b) { return a < b   ? -1
                                                   : a > b ? 1
                                                           : 0; });
        else if (tip == stTarih)
            sirala([](const QString& t) { return Donusumler::TarihMetniCevir(t); },
                   [](const QString& a, const QString& b) { return a.compare(b); });
        else
            sirala([](const QString& t) { return t; },
                   [](const QString& a, const QString& b) { return TurkishCollation::Compare(a, b, false); });
    }
    bool ayni = true;
    for (int i = 0; i < n && ayni; ++i)
        ayni = sira[size_t(i)] == Hu.fFixedRows + i;
    if (ayni) {
        Iz.viewport()->update();
        return;
    }
    if (swap) {
        // Applied by cycles through the caller's swap: at most n swaps.
        std::vector<int> yer(static_cast<size_t>(Hu.fRowCount)); // where each original row is now
        std::vector<int> icerik(static_cast<size_t>(Hu.fRowCount));
        std::iota(yer.begin(), yer.end(), 0);
        std::iota(icerik.begin(), icerik.end(), 0);
        for (int i = 0; i < n; ++i) {
            const int hedef = Hu.fFixedRows + i, kaynak = yer[size_t(sira[i])];
            if (kaynak == hedef) continue;
            swap(fGrid, col, hedef, kaynak);
            const int h = icerik[size_t(hedef)], k = icerik[size_t(kaynak)];
            std::swap(icerik[size_t(hedef)], icerik[size_t(kaynak)]);
            yer[size_t(h)] = kaynak;
            yer[size_t(k)] = hedef;
        }
    } else {
        // Only the row index changes: row i shows the row that was at sira[i].
        std::vector<int> yeri(Hu.fSatirYeri);
        for (int i = 0; i < n; ++i)
            yeri[size_t(Hu.fFixedRows + i)] = Hu.fSatirYeri[size_t(sira[size_t(i)])];
        Hu.fSatirYeri = std::move(yeri);
        Hu.fSatirSirasiKarisik = true;
    }
    Iz.viewport()->update();
}

int TXGridIslemler::Bul(int SutunNo, int Baslangic, const QString& Aranan) const {
    auto& Hu = fGrid->fHucreler;
    if (SutunNo < 0 || SutunNo >= Hu.fColCount || Baslangic >= Hu.fRowCount) return -1;
    const QString a = Cevirmeler::BuyukHarfTR(Aranan);
    for (int r = std::max(0, Baslangic); r < Hu.fRowCount; ++r)
        if (Cevirmeler::BuyukHarfTR(Hu.Cells(SutunNo, r)) == a) return r;
    return -1;
}

int TXGridIslemler::BulveUzerineGit(int SutunNo, int Baslangic, const QString& Aranan) {
    auto& Sec = fGrid->fSecim;
    const int r = Bul(SutunNo, Baslangic, Aranan);
    if (r >= 0) Sec.FocusCell(Sec.fCol, r, true);
    return r;
}

void TXGridIslemler::Al(const TMurvaXGrid& Source) {
    TMurvaXGrid& Iz = *fGrid;
    auto& Hu = fGrid->fHucreler;
    Temizle();
    Hu.YenidenBoyutla(Source.ColCount(), Source.RowCount());
    for (int r = 0; r < Hu.fRowCount; ++r)
        for (int c = 0; c < Hu.fColCount; ++c)
            Hu.fCells[Hu.hucre(c, r)] = Source.Cells(c, r);
    Iz.viewport()->update();
}

// ---- clipboard ------------------------------------------------------------------------------

QString TXGridIslemler::AktarimDosyasi(bool Satirlar) const {
    TMurvaXGrid& Iz = *fGrid;
    return os::privateTempFolder() + Iz.IzgaraKodu +
           (Satirlar ? QStringLiteral("S.Tmp") : QStringLiteral(".Tmp"));
}

TYapistirmaTuru TXGridIslemler::KopyalamaTuru() const {
    TMurvaXGrid& Iz = *fGrid;
    auto& Hu = fGrid->fHucreler;
    auto& Sec = fGrid->fSecim;
    if (!Iz.Ozellik(xoKopyala)) return ytYok;
    const TGridRect s = Sec.Selection();
    return s.Left == Hu.fFixedCols && s.Right == Hu.fColCount - 1 ? ytSatir : ytNormal;
}

TYapistirmaTuru TXGridIslemler::YapistirmaTuru() const {
    TMurvaXGrid& Iz = *fGrid;
    if (!Iz.Ozellik(xoYapistir)) return ytYok;
    const QMimeData* m = QApplication::clipboard()->mimeData();
    if (!m) return ytYok;
    if (m->hasFormat(kXGridMime)) {
        if (QFile::exists(AktarimDosyasi(true))) return ytSatir;
        if (QFile::exists(AktarimDosyasi(false))) return ytNormal;
        return ytYok;
    }
    return m->hasText() ? ytMetin : ytYok;
}

void TXGridIslemler::Kopyala() {
    TMurvaXGrid& Iz = *fGrid;
    auto& Hu = fGrid->fHucreler;
    auto& Sec = fGrid->fSecim;
    if (!Iz.Ozellik(xoKopyala)) return;
    const TGridRect s = Sec.Selection();
    fKesim = s;
    fKesildi = false;
    const bool satirlar = s.Left == Hu.fFixedCols && s.Right == Hu.fColCount - 1;
    TMurvaXGrid blok;
    blok.setFixedCols(0);
    blok.setFixedRows(0);
    blok.Hucreler().YenidenBoyutla(s.Right - s.Left + 1, s.Bottom - s.Top + 1);
    for (int r = s.Top; r <= s.Bottom; ++r)
        for (int c = s.Left; c <= s.Right; ++c) {
            blok.setCells(c - s.Left, r - s.Top, Hu.Cells(c, r));
            if (const TAlan* a = Hu.Objects(c, r)) {
                auto kopya = std::make_unique<TAlan>(*a);
                if (kopya->GruptaMi()) {
                    kopya->GrupBaskaniSatir -= s.Top;
                    kopya->GrupBaskaniSutun -= s.Left;
                }
                blok.Hucreler().setObjects(c - s.Left, r - s.Top, std::move(kopya));
            }
        }
    QFile::remove(AktarimDosyasi(!satirlar));
    if (!blok.Dosya().DosyayaKaydet(AktarimDosyasi(satirlar)))
        throw std::runtime_error(
            QStringLiteral("Kopyalama dosyası yazılamadı: %1").arg(AktarimDosyasi(satirlar)).toStdString());
    auto* m = new QMimeData;
    m->setData(kXGridMime, Iz.IzgaraKodu.toUtf8());
    QApplication::clipboard()->setMimeData(m);
}

void TXGridIslemler::Kes() {
    TMurvaXGrid& Iz = *fGrid;
    if (!Iz.Ozellik(xoKopyala)) return;
    Kopyala();
    fKesildi = true;
}

void TXGridIslemler::Yapistir() {
    TMurvaXGrid& Iz = *fGrid;
    auto& Hu = fGrid->fHucreler;
    auto& Sec = fGrid->fSecim;
    auto& Ciz = fGrid->fCizim;
    auto& Kay = fGrid->fOtomatikKayit;
    if (!Iz.Ozellik(xoYapistir)) return;
    const TYapistirmaTuru tur = YapistirmaTuru();
    if (tur == ytYok) return;
    if (tur == ytMetin) {
        Hu.setCells(Sec.fCol, Sec.fRow, QApplication::clipboard()->text());
        return;
    }
    const TGridRect s = Sec.Selection();
    const int hc = tur == ytSatir ? Hu.fFixedCols : s.Left, hr = s.Top;
    const QString dosya = AktarimDosyasi(tur == ytSatir);
    if (!QFile::exists(dosya)) return;
    Ciz.BeginUpdate();
    TMurvaXGrid blok;
    if (!blok.Dosya().DosyadanYukle(dosya)) {
        Ciz.EndUpdate();
        return;
    }
    if (fKesildi && fKesim.Left >= 0 && fKesim.Top >= 0) {
        for (int r = fKesim.Top; r <= fKesim.Bottom && r < Hu.fRowCount; ++r)
            for (int c = fKesim.Left; c <= fKesim.Right && c < Hu.fColCount; ++c) {
                Hu.setCells(c, r, QString());
                Hu.ObjRef(c, r).reset();
            }
    }
    if (hr + blok.RowCount() > Hu.fRowCount) Hu.YenidenBoyutla(Hu.fColCount, hr + blok.RowCount());
    for (int r = 0; r < blok.RowCount(); ++r)
        for (int c = 0; c < blok.ColCount(); ++c) {
            if (hc + c >= Hu.fColCount) break;
            Hu.setCells(hc + c, hr + r, blok.Cells(c, r));
            if (const TAlan* a = blok.Objects(c, r)) {
                TAlan* hedef = Hu.Alan(hc + c, hr + r, true);
                *hedef = *a;
                if (hedef->GruptaMi()) {
                    hedef->GrupBaskaniSatir += hr;
                    hedef->GrupBaskaniSutun += hc;
                }
            }
        }
    Sec.setSelection(
        GridRect(hc, hr, std::min(hc + blok.ColCount() - 1, Hu.fColCount - 1), hr + blok.RowCount() - 1));
    fKesim = TGridRect{-1, -1, -1, -1};
    Ciz.EndUpdate();
    fKesildi = false;
    Kay.DegisiklikBildir();
}
