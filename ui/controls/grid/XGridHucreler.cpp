#include "ui/controls/grid/XGridHucreler.h"

#include "platform/types/Exception.h"
#include "ui/controls/grid/XGrid.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <stdexcept>

void TXGridHucreler::SatirSirasiniDuzelt() {
    if (!fSatirSirasiKarisik) return;
    const size_t C = size_t(fColCount);
    std::vector<QString> cells(fCells.size());
    std::vector<std::unique_ptr<TAlan>> objs(fObjects.size());
    for (int r = 0; r < fRowCount; ++r)
        for (size_t c = 0; c < C; ++c) {
            cells[size_t(r) * C + c] = std::move(fCells[hucre(int(c), r)]);
            objs[size_t(r) * C + c] = std::move(fObjects[hucre(int(c), r)]);
        }
    fCells = std::move(cells);
    fObjects = std::move(objs);
    std::iota(fSatirYeri.begin(), fSatirYeri.end(), 0);
    fSatirSirasiKarisik = false;
}

void TXGridHucreler::YenidenBoyutla(int cols, int rows) {
    TMurvaXGrid& Izgara = *fGrid;
    auto& Yerlesim = fGrid->Yerlesim();
    auto& Secim = fGrid->Secim();
    cols = std::max(cols, 1);
    rows = std::max(rows, 1);
    if (const QString hata = TMurvaXGrid::BoyutHatasi(cols, rows); !hata.isEmpty()) throw Exception(hata);
    SatirSirasiniDuzelt();
    if (cols != fColCount) {
        std::vector<QString> cells(size_t(cols) * rows);
        std::vector<std::unique_ptr<TAlan>> objs(size_t(cols) * rows);
        const int ortakR = std::min(rows, fRowCount), ortakC = std::min(cols, fColCount);
        for (int r = 0; r < ortakR; ++r)
            for (int c = 0; c < ortakC; ++c) {
                cells[size_t(r) * cols + c] = std::move(fCells[size_t(r) * fColCount + c]);
                objs[size_t(r) * cols + c] = std::move(fObjects[size_t(r) * fColCount + c]);
            }
        fCells = std::move(cells);
        fObjects = std::move(objs);
    } else {
        fCells.resize(size_t(cols) * rows);
        fObjects.resize(size_t(cols) * rows);
    }
    const int eskiRows = fRowCount;
    fColCount = cols;
    fRowCount = rows;
    fSatirYeri.resize(size_t(rows));
    std::iota(fSatirYeri.begin(), fSatirYeri.end(), 0);
    fColWidths.resize(cols, Izgara.DefaultColWidth);
    fRowHeights.resize(rows, Izgara.DefaultRowHeight);
    fFixedCols = std::min(fFixedCols, cols - 1 < 0 ? 0 : std::max(0, cols - 1));
    fFixedRows = std::min(fFixedRows, std::max(0, rows - 1));
    Secim.SutunlariSinirla(fFixedCols, cols - 1);
    Secim.SatirlariSinirla(fFixedRows, rows - 1);
    Yerlesim.setPencere(std::clamp(Yerlesim.LeftCol(), fFixedCols, cols - 1),
                        std::clamp(Yerlesim.TopRow(), fFixedRows, rows - 1));
    (void)eskiRows;
    SizeChanged();
    Yerlesim.GuncelleKaydirma();
    Izgara.viewport()->update();
}

void TXGridHucreler::SizeChanged() {
    const int eski = int(FSutunlar.size());
    if (eski > fColCount) FSutunlar.resize(size_t(fColCount));
    for (int c = eski; c < fColCount; ++c)
        FSutunlar.push_back(std::make_unique<TMurvaXGridSutun>(fGrid, c));
    if (fGelismisSatirDenetimi) FSatirlar.resize(size_t(fRowCount));
}

void TXGridHucreler::setColCount(int n) {
    if (n != fColCount) YenidenBoyutla(n, fRowCount);
}

void TXGridHucreler::setRowCount(int n) {
    TMurvaXGrid& Izgara = *fGrid;
    auto& Secim = fGrid->Secim();
    if (n == fRowCount) return;
    const int eski = fRowCount;
    YenidenBoyutla(fColCount, n);
    // Row numbers follow a grid that grows by one row under the cursor.
    if (Izgara.Ozellik(xoSiraNo) && n == eski + 1 && fFixedRows > 0 && Secim.Row() == n - 2) {
        if (Secim.Row() == fFixedRows) {
            setCells(0, Secim.Row(), QStringLiteral("1"));
            setCells(0, n - 1, QStringLiteral("2"));
        } else {
            int onceki = 0;
            try {
                onceki = TamsayiMetniOku(Cells(0, n - 2).remove(u' '));
            } catch (const std::invalid_argument&) {
            }
            setCells(0, n - 1, QString::number(onceki + 1));
        }
    }
}

void TXGridHucreler::setFixedCols(int n) {
    TMurvaXGrid& Izgara = *fGrid;
    auto& Yerlesim = fGrid->Yerlesim();
    auto& Secim = fGrid->Secim();
    fFixedCols = std::clamp(n, 0, fColCount - 1);
    Secim.SutunlariSinirla(fFixedCols, std::numeric_limits<int>::max());
    Yerlesim.setPencere(std::max(Yerlesim.LeftCol(), fFixedCols), Yerlesim.TopRow());
    Yerlesim.GuncelleKaydirma();
    Izgara.viewport()->update();
}

void TXGridHucreler::setFixedRows(int n) {
    TMurvaXGrid& Izgara = *fGrid;
    auto& Yerlesim = fGrid->Yerlesim();
    auto& Secim = fGrid->Secim();
    fFixedRows = std::clamp(n, 0, fRowCount - 1);
    Secim.SatirlariSinirla(fFixedRows, std::numeric_limits<int>::max());
    Yerlesim.setPencere(Yerlesim.LeftCol(), std::max(Yerlesim.TopRow(), fFixedRows));
    Yerlesim.GuncelleKaydirma();
    Izgara.viewport()->update();
}

void TXGridHucreler::setColWidths(int c, int w) {
    TMurvaXGrid& Izgara = *fGrid;
    auto& Yerlesim = fGrid->Yerlesim();
    w = std::clamp(w, 0, TMurvaXGrid::EnFazlaBoyut);
    if (c < 0 || c >= fColCount || fColWidths[c] == w) return;
    fColWidths[c] = w;
    if (Izgara.OnSutunBoyutlandirildi) Izgara.OnSutunBoyutlandirildi(fGrid);
    Yerlesim.GuncelleKaydirma();
    Izgara.viewport()->update();
}

void TXGridHucreler::setRowHeights(int r, int h) {
    TMurvaXGrid& Izgara = *fGrid;
    auto& Yerlesim = fGrid->Yerlesim();
    h = std::clamp(h, 0, TMurvaXGrid::EnFazlaBoyut);
    if (r < 0 || r >= fRowCount || fRowHeights[r] == h) return;
    fRowHeights[r] = h;
    Yerlesim.GuncelleKaydirma();
    Izgara.viewport()->update();
}

QString TXGridHucreler::Cells(int c, int r) const {
    if (c < 0 || r < 0 || c >= fColCount || r >= fRowCount) return {};
    return fCells[hucre(c, r)];
}

void TXGridHucreler::setCells(int c, int r, const QString& s) {
    TMurvaXGrid& Izgara = *fGrid;
    auto& Cizim = fGrid->Cizim();
    if (c < 0 || r < 0 || c >= fColCount || r >= fRowCount) return;
    QString& h = fCells[hucre(c, r)];
    if (h == s) return;
    h = s;
    if (!Cizim.Updating() && !Cizim.Ciziliyor()) Izgara.viewport()->update();
}

TAlan* TXGridHucreler::Objects(int c, int r) const {
    if (c < 0 || r < 0 || c >= fColCount || r >= fRowCount) return nullptr;
    return fObjects[hucre(c, r)].get();
}

void TXGridHucreler::setObjects(int c, int r, std::unique_ptr<TAlan> a) {
    TMurvaXGrid& Izgara = *fGrid;
    if (c < 0 || r < 0 || c >= fColCount || r >= fRowCount) return;
    ObjRef(c, r) = std::move(a);
    Izgara.viewport()->update();
}

void TXGridHucreler::setGelismisSatirDenetimi(bool b) {
    fGelismisSatirDenetimi = b;
    if (b) FSatirlar.resize(size_t(fRowCount));
}

TAlan* TXGridHucreler::Alan(int Col, int Row, bool YoksaYarat) {
    auto& Cizim = fGrid->Cizim();
    if (Col < 0 || Row < 0 || Col >= fColCount || Row >= fRowCount) return nullptr;
    auto& a = ObjRef(Col, Row);
    if (!a && YoksaYarat) {
        a = std::make_unique<TAlan>();
        const TMurvaXGridSutun& s = *FSutunlar[Col];
        a->CerceveKalinligi = s.CizgiKalinligi;
        a->CerceveRengiSol = s.CizgiRengiSol;
        a->CerceveRengiSag = s.CizgiRengiSag;
        a->CerceveRengiust = s.CizgiRengiUst;
        a->CerceveRengiAlt = s.CizgiRengiAlt;
        a->CerceveRengiIc = Cizim.IzgaraCizgiRengi();
        a->Renk = s.Renk;
        a->Font = s.YaziTipi;
        a->FontRengi = s.YaziRengi;
        a->HizaYatay = s.Hiza;
        a->HizaDikey = Cizim.DikeyHiza();
    }
    return a.get();
}

bool TXGridHucreler::SatirBos(int BaslangicSutunu, int SatirNo) const {
    QString t;
    for (int c = std::max(0, BaslangicSutunu); c < fColCount; ++c)
        t += Cells(c, SatirNo).trimmed();
    return t.isEmpty();
}

int TXGridHucreler::GizliSutunSayisi() const {
    int n = 0;
    for (int c = 0; c < fColCount; ++c)
        n += BuSutunGizli(c) ? 1 : 0;
    return n;
}

double TXGridHucreler::SutunToplami(int Sutun) const {
    double t = 0;
    for (int r = fFixedRows; r < fRowCount; ++r)
        t += SayiMetniOku(Cells(Sutun, r));
    return t;
}

// Past two letters (702 columns) the scheme has no more names; those headings are left empty.
void TXGridHucreler::BaslikHarfleriYaz() {
    for (int c = 1; c < fColCount; ++c) {
        const int n = c - 1;
        QString s;
        if (n < 26)
            s = QChar(u'A' + n);
        else if (n < 702)
            s = QString(QChar(u'A' + (n / 26 - 1))) + QChar(u'A' + n % 26);
        setCells(c, 0, s);
    }
}

void TXGridHucreler::SatirNumaralariniYaz() {
    for (int r = fFixedRows; r < fRowCount; ++r)
        setCells(0, r, QString::number(r - fFixedRows + 1));
}
// Moves `adet` rows starting at `kaynak` so that they start at `hedef`; the rows between shift.
void TXGridHucreler::SatirlariTasi(int kaynak, int hedef, int adet) {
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

bool TXGridHucreler::BuSutunGizli(int Sutun) const {
    if (Sutun < 0 || Sutun >= int(FSutunlar.size())) return false;
    return FSutunlar[Sutun]->fGizli || fColWidths[Sutun] <= 0;
}

bool TXGridHucreler::BuSatirGizli(int Satir) const {
    if (!fGelismisSatirDenetimi || Satir < 0 || Satir >= int(FSatirlar.size())) return false;
    return FSatirlar[Satir].Gizli || fRowHeights[Satir] <= 0;
}
