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

// Merges a block through the cell store, creating missing cell objects on the way. The texts are
// not touched. The spans are kept in 16 bits, so a block may reach at most 65535 columns or rows
// beyond its head.
void TXGridIslemler::Grupla(TGridRect Rect) {
    TMurvaXGrid& Izgara = *fGrid;
    auto& Hucreler = fGrid->Hucreler();
    const int l = std::min(Rect.Left, Rect.Right), rr = std::max(Rect.Left, Rect.Right);
    const int t = std::min(Rect.Top, Rect.Bottom), b = std::max(Rect.Top, Rect.Bottom);
    TAlan* bas = Hucreler.Alan(l, t, true);
    if (!bas) return;
    bas->GrupBaskaniSatir = t;
    bas->GrupBaskaniSutun = l;
    bas->GrupSag = uint16_t(rr - l);
    bas->GrupAlt = uint16_t(b - t);
    for (int r = t; r <= b; ++r)
        for (int c = l; c <= rr; ++c) {
            if (c == l && r == t) continue;
            TAlan* a = Hucreler.Alan(c, r, true);
            if (!a) continue;
            // The other cells take on the frame and colour of the head, so the block looks like
            // one cell. Only the head carries the spans.
            a->Cerceve = bas->Cerceve;
            a->Renk = bas->Renk;
            a->GrupBaskaniSatir = t;
            a->GrupBaskaniSutun = l;
        }
    Izgara.viewport()->update();
}

// Undoes a merge from any cell of the block. Texts, frames and colours stay as they are.
void TXGridIslemler::GrubuCoz(int Col, int Row) {
    TMurvaXGrid& Izgara = *fGrid;
    auto& Hucreler = fGrid->Hucreler();
    const TAlan* a = Hucreler.Objects(Col, Row);
    if (!a || !a->GruptaMi()) return;
    // Kept as plain numbers, since the loop clears these fields in the cell that a points to.
    const int hc = a->GrupBaskaniSutun, hr = a->GrupBaskaniSatir;
    TAlan* bas = Hucreler.Objects(hc, hr);
    if (!bas) return;
    for (int r = hr; r <= hr + bas->GrupAlt; ++r)
        for (int c = hc; c <= hc + bas->GrupSag; ++c)
            if (TAlan* u = Hucreler.Objects(c, r); u && u != bas) {
                u->GrupBaskaniSatir = u->GrupBaskaniSutun = -1;
                u->GrupSag = u->GrupAlt = 0;
            }
    bas->GrupBaskaniSatir = bas->GrupBaskaniSutun = -1;
    bas->GrupSag = bas->GrupAlt = 0;
    Izgara.viewport()->update();
}

// The common start of inserting and deleting rows: the editor is put away and painting waits.
TXGridIslemler::TSatirIslemi TXGridIslemler::SatirIslemiBasla() {
    // The editor is closed first, so its text reaches its cell before rows move. Painting stays
    // held back until SatirIslemiBitir, so each call needs that one after it; the returned record
    // carries the cursor, the top row and whether to open the editor again.
    TXGridDuzenleyici& Duzenleyici = fGrid->Duzenleyici();
    const bool editor = fGrid->EditorGorunur && Duzenleyici.Acik();
    if (editor) Duzenleyici.EditorGizle();
    fGrid->Cizim().setCiziliyor(true);
    return {fGrid->Col(), fGrid->Row(), fGrid->Yerlesim().TopRow(), editor};
}

void TXGridIslemler::SatirEkle(int Row, int Count) {
    TMurvaXGrid& Izgara = *fGrid;
    auto& Hucreler = fGrid->Hucreler();
    const TSatirIslemi islem = SatirIslemiBasla();
    // A count below 1 means one row. Row may equal the row count, which adds the rows at the end.
    Count = std::max(Count, 1);
    Row = std::clamp(Row, 0, Hucreler.RowCount());
    // The old row count is also the number of the first new row. Inserting 2 rows before row 3 of
    // 10 makes 12, then moves rows 10 and 11 to 3 and 4, and the old row 3 becomes row 5.
    const int eski = Hucreler.RowCount();
    Hucreler.YenidenBoyutla(Hucreler.ColCount(), Hucreler.RowCount() + Count);
    // The new rows come at the end; move them before Row with their default height.
    Hucreler.SatirlariTasi(eski, Row, Count);
    // Done after the move, so that the heights are written at the final places.
    for (int r = Row; r < Row + Count; ++r)
        Hucreler.YukseklikYaz(r, Izgara.DefaultRowHeight);
    SatirIslemiBitir(islem);
}

// The rows to go are moved to the end, emptied there and cut off by the resize. Deleting 2 rows
// from row 3 of 10 moves them to 8 and 9 and leaves 8 rows.
void TXGridIslemler::SatirSil(int Row, int Count) {
    auto& Hucreler = fGrid->Hucreler();
    const TSatirIslemi islem = SatirIslemiBasla();
    Count = std::max(Count, 1);
    Row = std::clamp(Row, 0, Hucreler.RowCount() - 1);
    Count = std::min(Count, Hucreler.RowCount() - Row);
    Hucreler.SatirlariTasi(Row, Hucreler.RowCount() - Count, Count);
    for (int r = Hucreler.RowCount() - Count; r < Hucreler.RowCount(); ++r)
        for (int c = 0; c < Hucreler.ColCount(); ++c) {
            // Cells are addressed through hucre, because a shown row need not be stored at its own
            // number once rows have been sorted or moved.
            Hucreler.fCells[Hucreler.hucre(c, r)].clear();
            Hucreler.ObjRef(c, r).reset();
        }
    if (Hucreler.GelismisSatirDenetimi())
        Hucreler.FSatirlar.erase(Hucreler.FSatirlar.begin() + Row, Hucreler.FSatirlar.begin() + Row + Count);
    const int kalan = Hucreler.RowCount() - Count;
    // One free row must remain for the cursor. With one fixed row and three in all, deleting two
    // leaves 1, so the grid gets 2 rows and the free one is emptied.
    if (kalan <= Hucreler.FixedRows()) {
        Hucreler.YenidenBoyutla(Hucreler.ColCount(), Hucreler.FixedRows() + 1);
        SatirTemizle(Hucreler.FixedRows(), 1);
    } else {
        Hucreler.YenidenBoyutla(Hucreler.ColCount(), kalan);
    }
    SatirIslemiBitir(islem);
}

// The common end of inserting and deleting rows: cursor, numbers, repaint, journal, editor.
void TXGridIslemler::SatirIslemiBitir(const TSatirIslemi& islem) {
    TMurvaXGrid& Izgara = *fGrid;
    auto& Hucreler = fGrid->Hucreler();
    auto& Yerlesim = fGrid->Yerlesim();
    auto& Secim = fGrid->Secim();
    auto& Duzenleyici = fGrid->Duzenleyici();
    auto& Cizim = fGrid->Cizim();
    auto& Kayit = fGrid->OtomatikKayit();
    // The cursor goes back to its old row number, held within the free rows: from row 9 it comes
    // to row 7 when 8 rows are left.
    const int col = islem.col, row = std::clamp(islem.row, Hucreler.FixedRows(), Hucreler.RowCount() - 1);
    if (islem.top >= Hucreler.FixedRows()) Yerlesim.setTopRow(std::min(islem.top, Hucreler.RowCount() - 1));
    // Painting is allowed again before the selection is set and the repaint asked for.
    Cizim.setCiziliyor(false);
    Secim.SecimiUnut();
    Secim.setSelection(GridRect(col, row, col, row));
    // The numbers in column 0 are written anew, since rows have shifted; the first free row is
    // number 1, whatever the count of fixed rows.
    if (Izgara.Ozellik(xoSiraNo) && Hucreler.FixedCols() > 0)
        for (int r = Hucreler.FixedRows(); r < Hucreler.RowCount(); ++r)
            Hucreler.setCells(0, r, Cevirmeler::SayiyiGrupla(r - Hucreler.FixedRows() + 1));
    if (!Cizim.Updating()) Izgara.viewport()->update();
    Kayit.DegisiklikBildir();
    // Reopened last, when the cursor and the top row are final, and only if SatirIslemiBasla
    // closed it.
    if (islem.editor) Duzenleyici.EditorGoster(Secim.Col(), Secim.Row());
}

// Empties the texts of the free columns; cell objects, heights and the fixed columns stay. A count
// below 1 clears one row, and rows past the end are skipped.
void TXGridIslemler::SatirTemizle(int Row, int Count) {
    auto& Hucreler = fGrid->Hucreler();
    for (int r = Row; r < Row + std::max(Count, 1) && r < Hucreler.RowCount(); ++r)
        for (int c = Hucreler.FixedCols(); c < Hucreler.ColCount(); ++c)
            Hucreler.setCells(c, r, QString());
}

// Goes further than SatirTemizle: hidden rows are shown again and the cell objects are freed,
// which takes their colours, frames and merges with them.
void TXGridIslemler::SatirTemizleEx(int Row, int Count) {
    TMurvaXGrid& Izgara = *fGrid;
    auto& Hucreler = fGrid->Hucreler();
    if (Row < 0) return;
    for (int r = Row; r < Row + std::max(Count, 1) && r < Hucreler.RowCount(); ++r) {
        SatirGoster(r);
        for (int c = Hucreler.FixedCols(); c < Hucreler.ColCount(); ++c) {
            Hucreler.setCells(c, r, QString());
            Hucreler.ObjRef(c, r).reset();
        }
    }
    Izgara.viewport()->update();
}

// Exchanges the texts only; cell objects, heights and row records stay where they are. A row
// number outside the grid makes the call do nothing.
void TXGridIslemler::SatirYerDegistir(int Row1, int Row2) {
    TMurvaXGrid& Izgara = *fGrid;
    auto& Hucreler = fGrid->Hucreler();
    if (Row1 < 0 || Row2 < 0 || Row1 >= Hucreler.RowCount() || Row2 >= Hucreler.RowCount()) return;
    for (int c = 0; c < Hucreler.ColCount(); ++c)
        std::swap(Hucreler.fCells[Hucreler.hucre(c, Row1)], Hucreler.fCells[Hucreler.hucre(c, Row2)]);
    Izgara.viewport()->update();
}

// Later columns move one place left with their texts, objects and widths.
void TXGridIslemler::SutunSil(int SutunNo) {
    TMurvaXGrid& Izgara = *fGrid;
    auto& Hucreler = fGrid->Hucreler();
    if (SutunNo < 0 || SutunNo >= Hucreler.ColCount() || SutunNo >= int(Hucreler.FSutunlar.size()) ||
        Hucreler.ColCount() <= 1)
        return;
    // Here r counts stored rows, not shown ones. The same change is made in all of them, so the
    // row index plays no part.
    for (int r = 0; r < Hucreler.RowCount(); ++r) {
        auto b = Hucreler.fCells.begin() + ptrdiff_t(r) * Hucreler.ColCount();
        // Rotation carries the deleted column to the end of its row: A B C D without column 1
        // becomes A C D B. The last place is then cleared, and the resize below cuts it off.
        std::rotate(b + SutunNo, b + SutunNo + 1, b + Hucreler.ColCount());
        auto o = Hucreler.fObjects.begin() + ptrdiff_t(r) * Hucreler.ColCount();
        std::rotate(o + SutunNo, o + SutunNo + 1, o + Hucreler.ColCount());
        Hucreler.fCells[size_t(r) * Hucreler.ColCount() + Hucreler.ColCount() - 1].clear();
        Hucreler.fObjects[size_t(r) * Hucreler.ColCount() + Hucreler.ColCount() - 1].reset();
    }
    Hucreler.fColWidths.erase(Hucreler.fColWidths.begin() + SutunNo);
    // A width is added at the end so that there is still one for each column until YenidenBoyutla
    // shortens the grid.
    Hucreler.fColWidths.push_back(Izgara.DefaultColWidth);
    Hucreler.FSutunlar.erase(Hucreler.FSutunlar.begin() + SutunNo);
    // Records after the deleted one have moved, so their stored positions are renumbered. Their
    // count is then the new column count.
    for (int c = 0; c < int(Hucreler.FSutunlar.size()); ++c)
        Hucreler.Sutun(c).fIndex = c;
    Hucreler.YenidenBoyutla(int(Hucreler.FSutunlar.size()), Hucreler.RowCount());
}

// Brings the grid down to one empty cell. Hidden columns and rows are shown first, while their
// saved sizes are still there, and the fixed counts go to 0 so that cell (0, 0) is free for the
// cursor.
void TXGridIslemler::Temizle() {
    TMurvaXGrid& Izgara = *fGrid;
    auto& Hucreler = fGrid->Hucreler();
    auto& Yerlesim = fGrid->Yerlesim();
    auto& Secim = fGrid->Secim();
    auto& Cizim = fGrid->Cizim();
    SutunGoster_Tumu();
    SatirGoster_Tumu();
    Hucreler.fFixedCols = Hucreler.fFixedRows = 0;
    Hucreler.fCells.assign(Hucreler.fCells.size(), QString());
    for (auto& o : Hucreler.fObjects)
        o.reset();
    Hucreler.YenidenBoyutla(1, 1);
    Secim.Yerlestir(0, 0);
    Yerlesim.setPencere(0, 0);
    Secim.SecimiUnut();
    Cizim.SecimiSakla(true);
    Izgara.viewport()->update();
}

void TXGridIslemler::Temizle_Ic() {
    // Keeps the fixed rows and leaves one empty row below them. Fixed columns are emptied too,
    // unlike in SatirTemizle.
    auto& Hucreler = fGrid->Hucreler();
    for (int r = Hucreler.FixedRows(); r < Hucreler.RowCount(); ++r)
        for (int c = 0; c < Hucreler.ColCount(); ++c) {
            Hucreler.fCells[Hucreler.hucre(c, r)].clear();
            Hucreler.ObjRef(c, r).reset();
        }
    Hucreler.YenidenBoyutla(Hucreler.ColCount(), Hucreler.FixedRows() + 1);
}

void TXGridIslemler::SutunGizle(int Sutun) {
    auto& Hucreler = fGrid->Hucreler();
    // A column already hidden is left alone; hiding it again would store width 0 as its real
    // width, and SutunGoster could not bring it back.
    if (Sutun < 0 || Sutun >= int(Hucreler.FSutunlar.size()) || Hucreler.Sutun(Sutun).fGizli) return;
    Hucreler.Sutun(Sutun).GercekGenislik = Hucreler.ColWidths(Sutun);
    Hucreler.Sutun(Sutun).fGizli = true;
    Hucreler.setColWidths(Sutun, 0);
}

void TXGridIslemler::SutunGoster(int Sutun) {
    auto& Hucreler = fGrid->Hucreler();
    if (Sutun < 0 || Sutun >= int(Hucreler.FSutunlar.size()) || !Hucreler.Sutun(Sutun).fGizli) return;
    Hucreler.Sutun(Sutun).fGizli = false;
    Hucreler.setColWidths(Sutun, Hucreler.Sutun(Sutun).GercekGenislik);
}

void TXGridIslemler::SutunGoster_Tumu() {
    auto& Hucreler = fGrid->Hucreler();
    for (int c = 0; c < int(Hucreler.FSutunlar.size()); ++c)
        SutunGoster(c);
}

// Works only where rows keep records, as the real height is stored there, in 16 bits. A second
// call does nothing, for the same reason as with columns.
void TXGridIslemler::SatirGizle(int Satir) {
    auto& Hucreler = fGrid->Hucreler();
    if (!Hucreler.GelismisSatirDenetimi() || Satir < 0 || Satir >= int(Hucreler.FSatirlar.size()) ||
        Hucreler.FSatirlar[Satir].Gizli)
        return;
    Hucreler.FSatirlar[Satir].GercekGenislik = int16_t(Hucreler.RowHeights(Satir));
    Hucreler.FSatirlar[Satir].Gizli = true;
    Hucreler.setRowHeights(Satir, 0);
}

void TXGridIslemler::SatirGoster(int Satir) {
    auto& Hucreler = fGrid->Hucreler();
    if (!Hucreler.GelismisSatirDenetimi() || Satir < 0 || Satir >= int(Hucreler.FSatirlar.size()) ||
        !Hucreler.FSatirlar[Satir].Gizli)
        return;
    // The mark is removed before the height is set, so whatever setRowHeights sets off sees a
    // visible row.
    Hucreler.FSatirlar[Satir].Gizli = false;
    Hucreler.setRowHeights(Satir, Hucreler.FSatirlar[Satir].GercekGenislik);
}

void TXGridIslemler::SatirGoster_Tumu() {
    auto& Hucreler = fGrid->Hucreler();
    for (int r = 0; r < int(Hucreler.FSatirlar.size()); ++r)
        SatirGoster(r);
}

// Fits a column to its longest line of text, fixed rows included, so headings fit as well. Hidden
// columns are skipped, since a new width would bring them into view.
void TXGridIslemler::OtomatikSutunGenisligi(int Sutun, int Minimum) {
    auto& Hucreler = fGrid->Hucreler();
    if (Sutun < 0 || Sutun >= Hucreler.ColCount() || Hucreler.BuSutunGizli(Sutun)) return;
    // The least width is 6, which also covers the -1 passed on a double click. With a widest line
    // of 80 and a minimum of 50 the column becomes 86; an empty column with -1 becomes 12.
    Minimum = std::max(Minimum, 6);
    int enGenis = 6;
    for (int r = 0; r < Hucreler.RowCount(); ++r) {
        const TAlan* a = Hucreler.Objects(Sutun, r);
        // Each cell is measured in the font of its own object, or in the column's where it has
        // none.
        const QFontMetrics fm(a ? a->Font : Hucreler.Sutun(Sutun).YaziTipi);
        for (const QString& satir :
             Hucreler.Cells(Sutun, r).split(QRegularExpression(QStringLiteral("\r\n|\n|\r"))))
            enGenis = std::max(enGenis, fm.horizontalAdvance(satir));
    }
    Hucreler.setColWidths(Sutun, std::max(enGenis, Minimum) + 6);
}

void TXGridIslemler::OtomatikSutunGenislikleri(int Minimum) {
    auto& Hucreler = fGrid->Hucreler();
    for (int c = 0; c < Hucreler.ColCount(); ++c)
        OtomatikSutunGenisligi(c, Minimum);
}

// Negative means row1 comes first. The column's sort type decides how the texts are read; a column
// without a record is compared as text.
int TXGridIslemler::VarsayilanKarsilastir(int SortCol, int row1, int row2) const {
    auto& Hucreler = fGrid->Hucreler();
    const QString a = Hucreler.Cells(SortCol, row1), b = Hucreler.Cells(SortCol, row2);
    int k = 0;
    switch (SortCol < int(Hucreler.FSutunlar.size()) ? Hucreler.Sutun(SortCol).SiralamaTipi : stMetin) {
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
    // Equal values keep their row order, so two different rows are never reported as equal. When
    // the values differ, an empty text goes last, whichever way the comparison fell.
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
    TMurvaXGrid& Izgara = *fGrid;
    auto& Hucreler = fGrid->Hucreler();
    // A negative column means the one remembered in fSiralanacakSutun. Fewer than two free rows
    // leave nothing to sort.
    if (col < 0) col = fSiralanacakSutun;
    if (col >= Hucreler.ColCount() || Hucreler.RowCount() - Hucreler.FixedRows() < 2) return;
    const int n = Hucreler.RowCount() - Hucreler.FixedRows();
    // sira[i] is the row that will be shown at the i-th free place; it starts as the present
    // order.
    std::vector<int> sira(static_cast<size_t>(n));
    std::iota(sira.begin(), sira.end(), Hucreler.FixedRows());
    if (compare) {
        // The caller's comparison may call rows equal, so a stable sort is used to keep their
        // order.
        std::stable_sort(sira.begin(), sira.end(),
                         [&](int a, int b) { return compare(fGrid, col, a, b) < 0; });
    } else {
        // An index of rows is sorted: each key is read once, empty texts go last, equal keys
        // keep their earlier order (the row breaks the tie, so the order is total), and an
        // index already in order is left as it is.
        const TSiralamaTipi tip =
            col < int(Hucreler.FSutunlar.size()) ? Hucreler.Sutun(col).SiralamaTipi : stMetin;
        std::vector<int> bos;
        // anahtar makes the sort key from a text, and kucuk compares two keys as negative, zero or
        // positive. For the numbers "3", "" and "1" in rows 1 to 3, the filled rows sort to 3, 1
        // and the empty row 2 follows, so sira becomes 3, 1, 2.
        auto sirala = [&](auto anahtar, auto kucuk) {
            using K = decltype(anahtar(QString()));
            std::vector<std::pair<K, int>> v;
            v.reserve(size_t(n));
            for (int r = Hucreler.FixedRows(); r < Hucreler.RowCount(); ++r) {
                // The texts lie apart in memory: the one a few rows ahead is fetched meanwhile.
                if (r + 16 < Hucreler.RowCount())
                    __builtin_prefetch(Hucreler.fCells[Hucreler.hucre(col, r + 16)].constData());
                const QString& t = Hucreler.fCells[Hucreler.hucre(col, r)];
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
        ayni = sira[size_t(i)] == Hucreler.FixedRows() + i;
    // With the order already right, neither the row index nor the caller's swap is touched.
    if (ayni) {
        Izgara.viewport()->update();
        return;
    }
    if (swap) {
        // Applied by cycles through the caller's swap: at most n swaps.
        std::vector<int> yer(static_cast<size_t>(Hucreler.RowCount())); // where each original row is now
        // The reverse of yer: which original row now lies at a place. Both must be updated after
        // each swap, or later sources would be looked up wrongly. For sira 3, 1, 2 with one fixed
        // row, the swaps are 1 with 3 and then 2 with 3; the third place is right by then.
        std::vector<int> icerik(static_cast<size_t>(Hucreler.RowCount()));
        std::iota(yer.begin(), yer.end(), 0);
        std::iota(icerik.begin(), icerik.end(), 0);
        for (int i = 0; i < n; ++i) {
            const int hedef = Hucreler.FixedRows() + i, kaynak = yer[size_t(sira[i])];
            if (kaynak == hedef) continue;
            swap(fGrid, col, hedef, kaynak);
            const int h = icerik[size_t(hedef)], k = icerik[size_t(kaynak)];
            std::swap(icerik[size_t(hedef)], icerik[size_t(kaynak)]);
            yer[size_t(h)] = kaynak;
            yer[size_t(k)] = hedef;
        }
    } else {
        // Only the row index changes: row i shows the row that was at sira[i].
        std::vector<int> yeri(Hucreler.fSatirYeri);
        // The new index is built in a copy, because old entries are still read while it is filled.
        // An index of 0, 1, 2, 3 with sira 3, 1, 2 becomes 0, 3, 1, 2. Texts and cell objects
        // follow the index; heights and row records are not moved here.
        for (int i = 0; i < n; ++i)
            yeri[size_t(Hucreler.FixedRows() + i)] = Hucreler.fSatirYeri[size_t(sira[size_t(i)])];
        Hucreler.fSatirYeri = std::move(yeri);
        // Notes that shown and stored order now differ, which has to be put right before the
        // storage is resized.
        Hucreler.fSatirSirasiKarisik = true;
    }
    Izgara.viewport()->update();
}

// Finds the first row, from Baslangic on and including it, whose whole text equals the one sought,
// ignoring case by Turkish rules. To find the next match, pass the last result plus one. The
// answer is -1 when nothing matches or the column or start is past the end.
int TXGridIslemler::Bul(int SutunNo, int Baslangic, const QString& Aranan) const {
    auto& Hucreler = fGrid->Hucreler();
    if (SutunNo < 0 || SutunNo >= Hucreler.ColCount() || Baslangic >= Hucreler.RowCount()) return -1;
    const QString a = Cevirmeler::BuyukHarfTR(Aranan);
    for (int r = std::max(0, Baslangic); r < Hucreler.RowCount(); ++r)
        if (Cevirmeler::BuyukHarfTR(Hucreler.Cells(SutunNo, r)) == a) return r;
    return -1;
}

// The cursor changes its row and keeps its column, even if another column was searched. Without a
// match it stays, and -1 is returned.
int TXGridIslemler::BulveUzerineGit(int SutunNo, int Baslangic, const QString& Aranan) {
    auto& Secim = fGrid->Secim();
    const int r = Bul(SutunNo, Baslangic, Aranan);
    if (r >= 0) Secim.FocusCell(Secim.Col(), r, true);
    return r;
}

// Takes over the size and the texts; cell objects, widths and fixed counts of the source are not
// copied. The loops run to this grid's own size, since YenidenBoyutla can refuse a size past the
// limits.
void TXGridIslemler::Al(const TMurvaXGrid& Source) {
    TMurvaXGrid& Izgara = *fGrid;
    auto& Hucreler = fGrid->Hucreler();
    Temizle();
    Hucreler.YenidenBoyutla(Source.ColCount(), Source.RowCount());
    for (int r = 0; r < Hucreler.RowCount(); ++r)
        for (int c = 0; c < Hucreler.ColCount(); ++c)
            Hucreler.fCells[Hucreler.hucre(c, r)] = Source.Cells(c, r);
    Izgara.viewport()->update();
}

// ---- clipboard ------------------------------------------------------------------------------

QString TXGridIslemler::AktarimDosyasi(bool Satirlar) const {
    // The name depends on IzgaraKodu, so grids with the same code exchange blocks through the same
    // file. Whole rows and plain blocks have separate names, which tell YapistirmaTuru what was
    // copied.
    TMurvaXGrid& Izgara = *fGrid;
    return os::privateTempFolder() + Izgara.IzgaraKodu +
           (Satirlar ? QStringLiteral("S.Tmp") : QStringLiteral(".Tmp"));
}

TYapistirmaTuru TXGridIslemler::KopyalamaTuru() const {
    TMurvaXGrid& Izgara = *fGrid;
    auto& Hucreler = fGrid->Hucreler();
    auto& Secim = fGrid->Secim();
    if (!Izgara.Ozellik(xoKopyala)) return ytYok;
    const TGridRect s = Secim.Selection();
    // A selection from the first free column to the last counts as whole rows.
    return s.Left == Hucreler.FixedCols() && s.Right == Hucreler.ColCount() - 1 ? ytSatir : ytNormal;
}

TYapistirmaTuru TXGridIslemler::YapistirmaTuru() const {
    TMurvaXGrid& Izgara = *fGrid;
    if (!Izgara.Ozellik(xoYapistir)) return ytYok;
    const QMimeData* m = QApplication::clipboard()->mimeData();
    if (!m) return ytYok;
    // The marker only says that a block was copied; the file must exist too. Kopyala removes the
    // file of the other kind, so the one found here belongs to the latest copy. Plain text counts
    // only without the marker.
    if (m->hasFormat(kXGridMime)) {
        if (QFile::exists(AktarimDosyasi(true))) return ytSatir;
        if (QFile::exists(AktarimDosyasi(false))) return ytNormal;
        return ytYok;
    }
    return m->hasText() ? ytMetin : ytYok;
}

void TXGridIslemler::Kopyala() {
    TMurvaXGrid& Izgara = *fGrid;
    auto& Hucreler = fGrid->Hucreler();
    auto& Secim = fGrid->Secim();
    if (!Izgara.Ozellik(xoKopyala)) return;
    const TGridRect s = Secim.Selection();
    // Remembered for Kes, which needs to know what to clear at paste time. A new copy also cancels
    // an earlier cut.
    fKesim = s;
    fKesildi = false;
    const bool satirlar = s.Left == Hucreler.FixedCols() && s.Right == Hucreler.ColCount() - 1;
    // A temporary grid without fixed cells carries the block to the file, so that its cell (0, 0)
    // is the top left of the selection. Columns 2 to 4 of rows 5 and 6 make a grid of 3 by 2.
    TMurvaXGrid blok;
    blok.setFixedCols(0);
    blok.setFixedRows(0);
    blok.Hucreler().YenidenBoyutla(s.Right - s.Left + 1, s.Bottom - s.Top + 1);
    for (int r = s.Top; r <= s.Bottom; ++r)
        for (int c = s.Left; c <= s.Right; ++c) {
            blok.setCells(c - s.Left, r - s.Top, Hucreler.Cells(c, r));
            if (const TAlan* a = Hucreler.Objects(c, r)) {
                auto kopya = std::make_unique<TAlan>(*a);
                // Heads of merged blocks are stored relative to the copied block: a head in row 5
                // of a selection starting at row 5 becomes row 0. Yapistir adds the target
                // position back.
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
    // The clipboard is set after the file is written, so a failed write leaves its old contents in
    // place. The clipboard takes ownership of the object.
    auto* m = new QMimeData;
    m->setData(kXGridMime, Izgara.IzgaraKodu.toUtf8());
    QApplication::clipboard()->setMimeData(m);
}

// Nothing is removed yet; the cells are cleared when Yapistir runs. The mark is set after Kopyala,
// because Kopyala resets it.
void TXGridIslemler::Kes() {
    TMurvaXGrid& Izgara = *fGrid;
    if (!Izgara.Ozellik(xoKopyala)) return;
    Kopyala();
    fKesildi = true;
}

void TXGridIslemler::Yapistir() {
    TMurvaXGrid& Izgara = *fGrid;
    auto& Hucreler = fGrid->Hucreler();
    auto& Secim = fGrid->Secim();
    auto& Cizim = fGrid->Cizim();
    auto& Kayit = fGrid->OtomatikKayit();
    if (!Izgara.Ozellik(xoYapistir)) return;
    const TYapistirmaTuru tur = YapistirmaTuru();
    if (tur == ytYok) return;
    // Foreign text goes into the cursor cell as a whole; it is not split into rows and columns.
    if (tur == ytMetin) {
        Hucreler.setCells(Secim.Col(), Secim.Row(), QApplication::clipboard()->text());
        return;
    }
    const TGridRect s = Secim.Selection();
    // Whole rows go in at the first free column, whichever column is selected; other blocks start
    // at the selection's top left cell.
    const int hc = tur == ytSatir ? Hucreler.FixedCols() : s.Left, hr = s.Top;
    const QString dosya = AktarimDosyasi(tur == ytSatir);
    if (!QFile::exists(dosya)) return;
    // Each way out from here on needs its EndUpdate, the failed load included.
    Cizim.BeginUpdate();
    TMurvaXGrid blok;
    if (!blok.Dosya().DosyadanYukle(dosya)) {
        Cizim.EndUpdate();
        return;
    }
    // The cut cells are cleared before the block is written, because source and target may overlap
    // and clearing later would wipe pasted cells. The block is already loaded by then, so a failed
    // load loses nothing.
    if (fKesildi && fKesim.Left >= 0 && fKesim.Top >= 0) {
        for (int r = fKesim.Top; r <= fKesim.Bottom && r < Hucreler.RowCount(); ++r)
            for (int c = fKesim.Left; c <= fKesim.Right && c < Hucreler.ColCount(); ++c) {
                Hucreler.setCells(c, r, QString());
                Hucreler.ObjRef(c, r).reset();
            }
    }
    // The grid grows downwards but not sideways: 4 rows pasted at row 8 of 10 make 12 rows, while
    // columns past the right edge are dropped.
    if (hr + blok.RowCount() > Hucreler.RowCount())
        Hucreler.YenidenBoyutla(Hucreler.ColCount(), hr + blok.RowCount());
    for (int r = 0; r < blok.RowCount(); ++r)
        for (int c = 0; c < blok.ColCount(); ++c) {
            if (hc + c >= Hucreler.ColCount()) break;
            Hucreler.setCells(hc + c, hr + r, blok.Cells(c, r));
            if (const TAlan* a = blok.Objects(c, r)) {
                // The copied object is written over the target's, which is created if missing.
                // Where the block has no object, the target keeps the one it had.
                TAlan* hedef = Hucreler.Alan(hc + c, hr + r, true);
                *hedef = *a;
                if (hedef->GruptaMi()) {
                    // Back from block positions to grid positions: a head stored as row 0 and
                    // pasted at row 8 becomes row 8.
                    hedef->GrupBaskaniSatir += hr;
                    hedef->GrupBaskaniSutun += hc;
                }
            }
        }
    Secim.setSelection(GridRect(hc, hr, std::min(hc + blok.ColCount() - 1, Hucreler.ColCount() - 1),
                                hr + blok.RowCount() - 1));
    // The cut is finished. The block can be pasted again, but the old source cells are not cleared
    // a second time.
    fKesim = TGridRect{-1, -1, -1, -1};
    Cizim.EndUpdate();
    fKesildi = false;
    Kayit.DegisiklikBildir();
}
