// Whole-grid operations: rows and columns, hiding, fitting widths, sorting, clipboard, search.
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

// Moves `adet` rows starting at `kaynak` so that they start at `hedef`; the rows between shift.
void TMurvaXGrid::SatirlariTasi(int kaynak, int hedef, int adet) {
    if (adet <= 0 || kaynak == hedef) return;
    const size_t C = size_t(fColCount);
    auto dondur = [&](auto& v, size_t per) {
        auto b = v.begin();
        if (hedef > kaynak)
            std::rotate(b + kaynak * per, b + (kaynak + adet) * per, b + (hedef + adet) * per);
        else
            std::rotate(b + hedef * per, b + kaynak * per, b + (kaynak + adet) * per);
    };
    (void)C;
    dondur(fSatirYeri, 1);
    dondur(fRowHeights, 1);
    fSatirSirasiKarisik = true;
}

void TMurvaXGrid::SatirEkle(int Row, int Count) {
    const bool editor = EditorGorunur && fEditor && fEditor->isVisible();
    if (editor) EditorGizle();
    Ciziliyor = true;
    Count = std::max(Count, 1);
    Row = std::clamp(Row, 0, fRowCount);
    const int col = fCol, top = fTopRow;
    int row = fRow;
    const int eski = fRowCount;
    YenidenBoyutla(fColCount, fRowCount + Count);
    // The new rows come at the end; move them before Row with their default height.
    SatirlariTasi(eski, Row, Count);
    for (int r = Row; r < Row + Count; ++r)
        fRowHeights[r] = DefaultRowHeight;
    SatirIslemiBitir(col, row, top, editor);
}

void TMurvaXGrid::SatirSil(int Row, int Count) {
    const bool editor = EditorGorunur && fEditor && fEditor->isVisible();
    if (editor) EditorGizle();
    Ciziliyor = true;
    Count = std::max(Count, 1);
    const int col = fCol, top = fTopRow;
    int row = fRow;
    Row = std::clamp(Row, 0, fRowCount - 1);
    Count = std::min(Count, fRowCount - Row);
    SatirlariTasi(Row, fRowCount - Count, Count);
    for (int r = fRowCount - Count; r < fRowCount; ++r)
        for (int c = 0; c < fColCount; ++c) {
            fCells[hucre(c, r)].clear();
            ObjRef(c, r).reset();
        }
    if (fGelismisSatirDenetimi) FSatirlar.erase(FSatirlar.begin() + Row, FSatirlar.begin() + Row + Count);
    const int kalan = fRowCount - Count;
    if (kalan <= fFixedRows) {
        YenidenBoyutla(fColCount, fFixedRows + 1);
        SatirTemizle(fFixedRows, 1);
    } else {
        YenidenBoyutla(fColCount, kalan);
    }
    SatirIslemiBitir(col, row, top, editor);
}

// The common end of inserting and deleting rows: cursor, numbers, repaint, journal, editor.
void TMurvaXGrid::SatirIslemiBitir(int col, int row, int top, bool editor) {
    row = std::clamp(row, fFixedRows, fRowCount - 1);
    if (top >= fFixedRows) setTopRow(std::min(top, fRowCount - 1));
    Ciziliyor = false;
    fSonSelCol = fSonSelRow = -1;
    setSelection(GridRect(col, row, col, row));
    if (Ozellik(xoSiraNo) && fFixedCols > 0)
        for (int r = fFixedRows; r < fRowCount; ++r)
            setCells(0, r, Cevirmeler::SayiyiGrupla(r - fFixedRows + 1));
    if (!Tazeleme) viewport()->update();
    DegisiklikBildir();
    if (editor) EditorGoster(fCol, fRow);
}

void TMurvaXGrid::SatirTemizle(int Row, int Count) {
    for (int r = Row; r < Row + std::max(Count, 1) && r < fRowCount; ++r)
        for (int c = fFixedCols; c < fColCount; ++c)
            setCells(c, r, QString());
}

void TMurvaXGrid::SatirTemizleEx(int Row, int Count) {
    if (Row < 0) return;
    for (int r = Row; r < Row + std::max(Count, 1) && r < fRowCount; ++r) {
        SatirGoster(r);
        for (int c = fFixedCols; c < fColCount; ++c) {
            setCells(c, r, QString());
            ObjRef(c, r).reset();
        }
    }
    viewport()->update();
}

void TMurvaXGrid::SatirYerDegistir(int Row1, int Row2) {
    if (Row1 < 0 || Row2 < 0 || Row1 >= fRowCount || Row2 >= fRowCount) return;
    for (int c = 0; c < fColCount; ++c)
        std::swap(fCells[hucre(c, Row1)], fCells[hucre(c, Row2)]);
    viewport()->update();
}

// Later columns move one place left with their texts, objects and widths.
void TMurvaXGrid::SutunSil(int SutunNo) {
    if (SutunNo < 0 || SutunNo >= fColCount || SutunNo >= int(FSutunlar.size()) || fColCount <= 1) return;
    for (int r = 0; r < fRowCount; ++r) {
        auto b = fCells.begin() + ptrdiff_t(r) * fColCount;
        std::rotate(b + SutunNo, b + SutunNo + 1, b + fColCount);
        auto o = fObjects.begin() + ptrdiff_t(r) * fColCount;
        std::rotate(o + SutunNo, o + SutunNo + 1, o + fColCount);
        fCells[size_t(r) * fColCount + fColCount - 1].clear();
        fObjects[size_t(r) * fColCount + fColCount - 1].reset();
    }
    fColWidths.erase(fColWidths.begin() + SutunNo);
    fColWidths.push_back(DefaultColWidth);
    FSutunlar.erase(FSutunlar.begin() + SutunNo);
    for (int c = 0; c < int(FSutunlar.size()); ++c)
        FSutunlar[c]->fIndex = c;
    YenidenBoyutla(int(FSutunlar.size()), fRowCount);
}

void TMurvaXGrid::Temizle() {
    SutunGoster_Tumu();
    SatirGoster_Tumu();
    fFixedCols = fFixedRows = 0;
    fCells.assign(fCells.size(), QString());
    for (auto& o : fObjects)
        o.reset();
    YenidenBoyutla(1, 1);
    fCol = fRow = fAnchorCol = fAnchorRow = fLeftCol = fTopRow = 0;
    fSonSelCol = fSonSelRow = -1;
    fSecimGizle = true;
    viewport()->update();
}

void TMurvaXGrid::Temizle_Ic() {
    for (int r = fFixedRows; r < fRowCount; ++r)
        for (int c = 0; c < fColCount; ++c) {
            fCells[hucre(c, r)].clear();
            ObjRef(c, r).reset();
        }
    YenidenBoyutla(fColCount, fFixedRows + 1);
}

void TMurvaXGrid::SutunGizle(int Sutun) {
    if (Sutun < 0 || Sutun >= int(FSutunlar.size()) || FSutunlar[Sutun]->fGizli) return;
    FSutunlar[Sutun]->GercekGenislik = fColWidths[Sutun];
    FSutunlar[Sutun]->fGizli = true;
    setColWidths(Sutun, 0);
}

void TMurvaXGrid::SutunGoster(int Sutun) {
    if (Sutun < 0 || Sutun >= int(FSutunlar.size()) || !FSutunlar[Sutun]->fGizli) return;
    FSutunlar[Sutun]->fGizli = false;
    setColWidths(Sutun, FSutunlar[Sutun]->GercekGenislik);
}

void TMurvaXGrid::SutunGoster_Tumu() {
    for (int c = 0; c < int(FSutunlar.size()); ++c)
        SutunGoster(c);
}

bool TMurvaXGrid::BuSutunGizli(int Sutun) const {
    if (Sutun < 0 || Sutun >= int(FSutunlar.size())) return false;
    return FSutunlar[Sutun]->fGizli || fColWidths[Sutun] <= 0;
}

void TMurvaXGrid::SatirGizle(int Satir) {
    if (!fGelismisSatirDenetimi || Satir < 0 || Satir >= int(FSatirlar.size()) || FSatirlar[Satir].Gizli)
        return;
    FSatirlar[Satir].GercekGenislik = int16_t(fRowHeights[Satir]);
    FSatirlar[Satir].Gizli = true;
    setRowHeights(Satir, 0);
}

void TMurvaXGrid::SatirGoster(int Satir) {
    if (!fGelismisSatirDenetimi || Satir < 0 || Satir >= int(FSatirlar.size()) || !FSatirlar[Satir].Gizli)
        return;
    FSatirlar[Satir].Gizli = false;
    setRowHeights(Satir, FSatirlar[Satir].GercekGenislik);
}

void TMurvaXGrid::SatirGoster_Tumu() {
    for (int r = 0; r < int(FSatirlar.size()); ++r)
        SatirGoster(r);
}

bool TMurvaXGrid::BuSatirGizli(int Satir) const {
    if (!fGelismisSatirDenetimi || Satir < 0 || Satir >= int(FSatirlar.size())) return false;
    return FSatirlar[Satir].Gizli || fRowHeights[Satir] <= 0;
}

void TMurvaXGrid::OtomatikSutunGenisligi(int Sutun, int Minimum) {
    if (Sutun < 0 || Sutun >= fColCount || BuSutunGizli(Sutun)) return;
    Minimum = std::max(Minimum, 6);
    int enGenis = 6;
    for (int r = 0; r < fRowCount; ++r) {
        const TAlan* a = Objects(Sutun, r);
        const QFontMetrics fm(a ? a->Font : FSutunlar[Sutun]->YaziTipi);
        for (const QString& satir : Cells(Sutun, r).split(QRegularExpression(QStringLiteral("\r\n|\n|\r"))))
            enGenis = std::max(enGenis, fm.horizontalAdvance(satir));
    }
    setColWidths(Sutun, std::max(enGenis, Minimum) + 6);
}

void TMurvaXGrid::OtomatikSutunGenislikleri(int Minimum) {
    for (int c = 0; c < fColCount; ++c)
        OtomatikSutunGenisligi(c, Minimum);
}

int TMurvaXGrid::VarsayilanKarsilastir(int SortCol, int row1, int row2) const {
    const QString a = Cells(SortCol, row1), b = Cells(SortCol, row2);
    int k = 0;
    switch (SortCol < int(FSutunlar.size()) ? FSutunlar[SortCol]->SiralamaTipi : stMetin) {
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

void TMurvaXGrid::SiralaAZ(int Sutun) {
    Sirala(Sutun, nullptr, nullptr);
}

// Sorted as a permutation of the original rows (O(n log n) on every input), then applied.
void TMurvaXGrid::Sirala(int col, TCompareProc compare, TSwapProc swap) {
    if (col < 0) col = fSiralanacakSutun;
    if (col >= fColCount || fRowCount - fFixedRows < 2) return;
    const int n = fRowCount - fFixedRows;
    std::vector<int> sira(static_cast<size_t>(n));
    std::iota(sira.begin(), sira.end(), fFixedRows);
    if (compare) {
        std::stable_sort(sira.begin(), sira.end(),
                         [&](int a, int b) { return compare(this, col, a, b) < 0; });
    } else {
        // An index of rows is sorted: each key is read once, empty texts go last, equal keys
        // keep their earlier order (the row breaks the tie, so the order is total), and an
        // index already in order is left as it is.
        const TSiralamaTipi tip = col < int(FSutunlar.size()) ? FSutunlar[col]->SiralamaTipi : stMetin;
        std::vector<int> bos;
        auto sirala = [&](auto anahtar, auto kucuk) {
            using K = decltype(anahtar(QString()));
            std::vector<std::pair<K, int>> v;
            v.reserve(size_t(n));
            for (int r = fFixedRows; r < fRowCount; ++r) {
                // The texts lie apart in memory: the one a few rows ahead is fetched meanwhile.
                if (r + 16 < fRowCount) __builtin_prefetch(fCells[hucre(col, r + 16)].constData());
                const QString& t = fCells[hucre(col, r)];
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
        ayni = sira[size_t(i)] == fFixedRows + i;
    if (ayni) {
        viewport()->update();
        return;
    }
    if (swap) {
        // Applied by cycles through the caller's swap: at most n swaps.
        std::vector<int> yer(static_cast<size_t>(fRowCount)); // where each original row is now
        std::vector<int> icerik(static_cast<size_t>(fRowCount));
        std::iota(yer.begin(), yer.end(), 0);
        std::iota(icerik.begin(), icerik.end(), 0);
        for (int i = 0; i < n; ++i) {
            const int hedef = fFixedRows + i, kaynak = yer[size_t(sira[i])];
            if (kaynak == hedef) continue;
            swap(this, col, hedef, kaynak);
            const int h = icerik[size_t(hedef)], k = icerik[size_t(kaynak)];
            std::swap(icerik[size_t(hedef)], icerik[size_t(kaynak)]);
            yer[size_t(h)] = kaynak;
            yer[size_t(k)] = hedef;
        }
    } else {
        // Only the row index changes: row i shows the row that was at sira[i].
        std::vector<int> yeri(fSatirYeri);
        for (int i = 0; i < n; ++i)
            yeri[size_t(fFixedRows + i)] = fSatirYeri[size_t(sira[size_t(i)])];
        fSatirYeri = std::move(yeri);
        fSatirSirasiKarisik = true;
    }
    viewport()->update();
}

int TMurvaXGrid::Bul(int SutunNo, int Baslangic, const QString& Aranan) const {
    if (SutunNo < 0 || SutunNo >= fColCount || Baslangic >= fRowCount) return -1;
    const QString a = Cevirmeler::BuyukHarfTR(Aranan);
    for (int r = std::max(0, Baslangic); r < fRowCount; ++r)
        if (Cevirmeler::BuyukHarfTR(Cells(SutunNo, r)) == a) return r;
    return -1;
}

int TMurvaXGrid::BulveUzerineGit(int SutunNo, int Baslangic, const QString& Aranan) {
    const int r = Bul(SutunNo, Baslangic, Aranan);
    if (r >= 0) FocusCell(fCol, r, true);
    return r;
}

void TMurvaXGrid::Al(const TMurvaXGrid& Source) {
    Temizle();
    YenidenBoyutla(Source.ColCount(), Source.RowCount());
    for (int r = 0; r < fRowCount; ++r)
        for (int c = 0; c < fColCount; ++c)
            fCells[hucre(c, r)] = Source.Cells(c, r);
    viewport()->update();
}

void TMurvaXGrid::DegisiklikBildir() {
    if (OnDegisti) OnDegisti(this, -1, -1);
    if (fOtomatikKayit && !OtomatikYukleme) {
        TamKayitYaz();
        OtomatikKayit_KontrolDosyasiKayit(false);
    }
}

// ---- clipboard ------------------------------------------------------------------------------

QString TMurvaXGrid::AktarimDosyasi(bool Satirlar) const {
    return os::privateTempFolder() + IzgaraKodu +
           (Satirlar ? QStringLiteral("S.Tmp") : QStringLiteral(".Tmp"));
}

TYapistirmaTuru TMurvaXGrid::KopyalamaTuru() const {
    if (!Ozellik(xoKopyala)) return ytYok;
    const TGridRect s = Selection();
    return s.Left == fFixedCols && s.Right == fColCount - 1 ? ytSatir : ytNormal;
}

TYapistirmaTuru TMurvaXGrid::YapistirmaTuru() const {
    if (!Ozellik(xoYapistir)) return ytYok;
    const QMimeData* m = QApplication::clipboard()->mimeData();
    if (!m) return ytYok;
    if (m->hasFormat(kXGridMime)) {
        if (QFile::exists(AktarimDosyasi(true))) return ytSatir;
        if (QFile::exists(AktarimDosyasi(false))) return ytNormal;
        return ytYok;
    }
    return m->hasText() ? ytMetin : ytYok;
}

void TMurvaXGrid::Kopyala() {
    if (!Ozellik(xoKopyala)) return;
    const TGridRect s = Selection();
    fKesim = s;
    fKesildi = false;
    const bool satirlar = s.Left == fFixedCols && s.Right == fColCount - 1;
    TMurvaXGrid blok;
    blok.setFixedCols(0);
    blok.setFixedRows(0);
    blok.YenidenBoyutla(s.Right - s.Left + 1, s.Bottom - s.Top + 1);
    for (int r = s.Top; r <= s.Bottom; ++r)
        for (int c = s.Left; c <= s.Right; ++c) {
            blok.setCells(c - s.Left, r - s.Top, Cells(c, r));
            if (const TAlan* a = Objects(c, r)) {
                auto kopya = std::make_unique<TAlan>(*a);
                if (kopya->GruptaMi()) {
                    kopya->GrupBaskaniSatir -= s.Top;
                    kopya->GrupBaskaniSutun -= s.Left;
                }
                blok.setObjects(c - s.Left, r - s.Top, std::move(kopya));
            }
        }
    QFile::remove(AktarimDosyasi(!satirlar));
    if (!blok.DosyayaKaydet(AktarimDosyasi(satirlar)))
        throw std::runtime_error(
            QStringLiteral("Kopyalama dosyası yazılamadı: %1").arg(AktarimDosyasi(satirlar)).toStdString());
    auto* m = new QMimeData;
    m->setData(kXGridMime, IzgaraKodu.toUtf8());
    QApplication::clipboard()->setMimeData(m);
}

void TMurvaXGrid::Kes() {
    if (!Ozellik(xoKopyala)) return;
    Kopyala();
    fKesildi = true;
}

void TMurvaXGrid::Yapistir() {
    if (!Ozellik(xoYapistir)) return;
    const TYapistirmaTuru tur = YapistirmaTuru();
    if (tur == ytYok) return;
    if (tur == ytMetin) {
        setCells(fCol, fRow, QApplication::clipboard()->text());
        return;
    }
    const TGridRect s = Selection();
    const int hc = tur == ytSatir ? fFixedCols : s.Left, hr = s.Top;
    const QString dosya = AktarimDosyasi(tur == ytSatir);
    if (!QFile::exists(dosya)) return;
    BeginUpdate();
    TMurvaXGrid blok;
    if (!blok.DosyadanYukle(dosya)) {
        EndUpdate();
        return;
    }
    if (fKesildi && fKesim.Left >= 0 && fKesim.Top >= 0) {
        for (int r = fKesim.Top; r <= fKesim.Bottom && r < fRowCount; ++r)
            for (int c = fKesim.Left; c <= fKesim.Right && c < fColCount; ++c) {
                setCells(c, r, QString());
                ObjRef(c, r).reset();
            }
    }
    if (hr + blok.RowCount() > fRowCount) YenidenBoyutla(fColCount, hr + blok.RowCount());
    for (int r = 0; r < blok.RowCount(); ++r)
        for (int c = 0; c < blok.ColCount(); ++c) {
            if (hc + c >= fColCount) break;
            setCells(hc + c, hr + r, blok.Cells(c, r));
            if (const TAlan* a = blok.Objects(c, r)) {
                TAlan* hedef = Alan(hc + c, hr + r, true);
                *hedef = *a;
                if (hedef->GruptaMi()) {
                    hedef->GrupBaskaniSatir += hr;
                    hedef->GrupBaskaniSutun += hc;
                }
            }
        }
    setSelection(
        GridRect(hc, hr, std::min(hc + blok.ColCount() - 1, fColCount - 1), hr + blok.RowCount() - 1));
    fKesim = TGridRect{-1, -1, -1, -1};
    EndUpdate();
    fKesildi = false;
    DegisiklikBildir();
}

void TMurvaXGrid::Aktar(const TMurvaXGrid& Source) {
    hide();
    if (parentWidget() != Source.parentWidget()) setParent(Source.parentWidget());
    YenidenBoyutla(Source.fColCount, Source.fRowCount);
    for (int c = 0; c < fColCount && c < Source.SutunSayisi(); ++c) {
        const QString baslik = Cells(c, 0);
        FSutunlar[c]->Assign(*Source.FSutunlar[c]);
        setCells(c, 0, baslik); // texts stay this grid's own
    }
    fFixedCols = Source.fFixedCols;
    fFixedRows = Source.fFixedRows;
    DefaultColWidth = Source.DefaultColWidth;
    DefaultRowHeight = Source.DefaultRowHeight;
    fColWidths = Source.fColWidths;
    fRowHeights = Source.fRowHeights;
    fCol = Source.fCol, fRow = Source.fRow, fAnchorCol = Source.fAnchorCol, fAnchorRow = Source.fAnchorRow;
    fLeftCol = Source.fLeftCol, fTopRow = Source.fTopRow;
    goRowSelect = Source.goRowSelect;
    goRangeSelect = Source.goRangeSelect;
    Color = Source.Color;
    FixedColor = Source.FixedColor;
    GridFont = Source.GridFont;
    GridFontRengi = Source.GridFontRengi;
    FixedFont = Source.FixedFont;
    FixedFontRengi = Source.FixedFontRengi;
    fSecimGizle = Source.fSecimGizle;
    fSecimiGizle = Source.fSecimiGizle;
    fIzgaraCizgiRengi = Source.fIzgaraCizgiRengi;
    setXGridOzellikleri(Source.fXGridOzellikleri);
    fSecimRengi = Source.fSecimRengi;
    fSecimMetinRengi = Source.fSecimMetinRengi;
    fSecimCerceveRengi = Source.fSecimCerceveRengi;
    fSecimRengiBaslangic = Source.fSecimRengiBaslangic;
    fSecimRengiBitis = Source.fSecimRengiBitis;
    fIzgaraTipi = Source.fIzgaraTipi;
    fDikeyHiza = Source.fDikeyHiza;
    fSiralanacakSutun = Source.fSiralanacakSutun;
    fGelismisSatirDenetimi = Source.fGelismisSatirDenetimi;
    if (fGelismisSatirDenetimi) FSatirlar = Source.FSatirlar;
    fSonSelCol = Source.fSonSelCol, fSonSelRow = Source.fSonSelRow;
    fFixedYok = Source.fFixedYok;
    EditorGorunur = Source.EditorGorunur;
    setAktifImlec(Source.fAktifImlec);
    fTakvimGoster = Source.fTakvimGoster;
    Takvim = Source.Takvim;
    IzgaraKodu = Source.IzgaraKodu;
    fKesim = Source.fKesim;
    fKesildi = Source.fKesildi;
    OnDrawCell = Source.OnDrawCell;
    OnKeyDown = Source.OnKeyDown;
    OnAlanaGirdi = Source.OnAlanaGirdi;
    OnAlandanCikti = Source.OnAlandanCikti;
    OnEditorSec = Source.OnEditorSec;
    OnSecildi = Source.OnSecildi;
    OnSutunBoyutlandirildi = Source.OnSutunBoyutlandirildi;
    setGeometry(Source.geometry());
    GuncelleKaydirma();
    setVisible(Source.isVisible());
    viewport()->update();
}

void TMurvaXGrid::HafizadanAt() {
    for (auto& o : fObjects)
        o.reset();
    Temizle();
    deleteLater();
}
