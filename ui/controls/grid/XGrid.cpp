#include "ui/controls/grid/XGrid.h"

#include "core/lib/MURCONST.h"
#include "platform/types/Exception.h"
#include "ui/controls/AlanMetni.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>
#include <stdexcept>

TGridRect GridRect(int x, int y, int x1, int y1) {
    return TGridRect{x, y, x1, y1};
}

TColor RenkKaydir(TColor Renk, int Fark) {
    TColor sonuc = 0;
    for (int k = 0; k < 3; ++k) {
        const int v = std::clamp(int((Renk >> (8 * k)) & 0xFF) + Fark, 0, 255);
        sonuc |= TColor(v) << (8 * k);
    }
    return sonuc;
}

// Keeps digits, signs and separators; the sign rule counts "-" and an enclosing "(...)".
static QString SayiTemizle(const QString& Metin, bool& negatif) {
    const QString m = Metin.isEmpty() ? QStringLiteral("0") : Metin;
    int isaret = 0;
    bool eksi = false;
    QString s;
    for (int i = 0; i < m.size(); ++i) {
        const QChar c = m[i];
        if (c == u'-') eksi = true;
        if (c == u'(' && i == 0) ++isaret;
        if (c == u')' && i == m.size() - 1) ++isaret;
        if (c.isDigit() && c.unicode() < 128)
            s += c;
        else if (QStringLiteral(",./:;\\").contains(c))
            s += u'.';
    }
    if (eksi) ++isaret, ++isaret; // a minus sign alone counts as both marks
    // A minus sign with parentheses cancels: 4 marks; parentheses alone or minus alone: 2.
    negatif = isaret == 2;
    s = s.trimmed();
    if (s.isEmpty() || s == u'.') s = QStringLiteral("0");
    return s;
}

// Read in place (sorting reads it once per row): the kept characters go to a small buffer.
// The common plain form "123", "1234,56": digits, at most one separator between digits, at most
// 15 digits and 22 decimals, so that m / 10^k is the correctly rounded value from_chars gives too.
static bool duzSayiOku(const QString& Metin, double& v) {
    static constexpr double kOnlar[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const char16_t* p = reinterpret_cast<const char16_t*>(Metin.constData());
    const qsizetype n = Metin.size();
    if (n > 16) return false;
    uint64_t m = 0;
    int ondalik = -1, rakam = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i];
        if (c >= u'0' && c <= u'9') {
            if (++rakam > 15) return false;
            m = m * 10 + uint64_t(c - u'0');
            if (ondalik >= 0) ++ondalik;
        } else if ((c == u',' || c == u'.') && ondalik < 0 && i > 0 && i + 1 < n) {
            ondalik = 0;
        } else {
            return false;
        }
    }
    v = ondalik > 0 ? double(m) / kOnlar[ondalik] : double(m);
    return true;
}

double SayiMetniOku(const QString& Metin) {
    if (Metin.isEmpty()) return 0;
    if (double v; duzSayiOku(Metin, v)) return v;
    char buf[64];
    int n = 0, isaret = 0;
    bool eksi = false;
    const qsizetype son = Metin.size() - 1;
    for (qsizetype i = 0; i <= son; ++i) {
        const char16_t c = Metin[i].unicode();
        char k = 0;
        if (c == u'-')
            eksi = true;
        else if (c == u'(' && i == 0)
            ++isaret;
        else if (c == u')' && i == son)
            ++isaret;
        if (c >= u'0' && c <= u'9')
            k = char(c);
        else if (c == u',' || c == u'.' || c == u'/' || c == u':' || c == u';' || c == u'\\')
            k = '.';
        if (!k) continue;
        if (k == '.' && n > 0 && buf[n - 1] == '.') return 0; // two separators in a row
        if (n == int(sizeof buf)) return 0;
        buf[n++] = k;
    }
    if (eksi) isaret += 2;
    if (n == 0 || (n == 1 && buf[0] == '.')) return 0;
    double v = 0;
    const auto [son_, hata] = std::from_chars(buf, buf + n, v);
    if (hata != std::errc() || son_ != buf + n) return 0;
    return isaret == 2 ? -v : v;
}

int TamsayiMetniOku(const QString& Metin) {
    bool negatif = false;
    const QString s = SayiTemizle(Metin, negatif);
    bool ok = false;
    const int v = s.toInt(&ok);
    if (!ok) throw std::invalid_argument("'" + Metin.toStdString() + "' is not a valid integer value");
    return negatif ? -v : v;
}

QFont XGridVarsayilanFont() {
    static const QFont f = [] {
        QFont font;
        for (const char* ad : {"Tahoma", "Verdana", "DejaVu Sans", "Liberation Sans"}) {
            if (QFontDatabase::hasFamily(QString::fromLatin1(ad))) {
                font = QFont(QString::fromLatin1(ad));
                break;
            }
        }
        font.setPointSize(8);
        return font;
    }();
    return f;
}

// ---- column record --------------------------------------------------------------------------

TMurvaXGridSutun::TMurvaXGridSutun(TMurvaXGrid* grid, int index)
    : Renk(grid->Color), YaziTipi(grid->GridFont), YaziRengi(grid->GridFontRengi),
      CizgiRengiSol(grid->IzgaraCizgiRengi()), CizgiRengiSag(grid->IzgaraCizgiRengi()),
      CizgiRengiUst(grid->IzgaraCizgiRengi()), CizgiRengiAlt(grid->IzgaraCizgiRengi()), fGrid(grid),
      fIndex(index) {}

QString TMurvaXGridSutun::Baslik() const {
    return fGrid->Cells(fIndex, 0);
}
void TMurvaXGridSutun::setBaslik(const QString& s) {
    fGrid->setCells(fIndex, 0, s);
}
int TMurvaXGridSutun::Width() const {
    return fGrid->ColWidths(fIndex);
}
void TMurvaXGridSutun::setWidth(int w) {
    fGrid->setColWidths(fIndex, w);
}
void TMurvaXGridSutun::setGizli(bool g) {
    if (g)
        fGrid->SutunGizle(fIndex);
    else
        fGrid->SutunGoster(fIndex);
}
void TMurvaXGridSutun::setRenk(TColor c) {
    Renk = c;
    fGrid->viewport()->update();
}
void TMurvaXGridSutun::setYaziTipi(const QFont& f, QColor renk) {
    YaziTipi = f;
    YaziRengi = renk;
    fGrid->viewport()->update();
}
void TMurvaXGridSutun::setHiza(TAlignment h) {
    if (h == Hiza) return;
    Hiza = h;
    fGrid->viewport()->update();
}
void TMurvaXGridSutun::AyarDegisti() {
    Renk = fGrid->Color;
    YaziTipi = fGrid->GridFont;
    YaziRengi = fGrid->GridFontRengi;
}
void TMurvaXGridSutun::Assign(const TMurvaXGridSutun& o) {
    Renk = o.Renk;
    YaziTipi = o.YaziTipi;
    YaziRengi = o.YaziRengi;
    Hiza = o.Hiza;
    if (o.fGrid != fGrid || o.fIndex != fIndex) setBaslik(o.Baslik());
    GercekGenislik = o.GercekGenislik;
    fGizli = o.fGizli;
    Tag = o.Tag;
    Tag1 = o.Tag1;
    TagStr = o.TagStr;
    SiralamaTipi = o.SiralamaTipi;
    ResimHizaDikey = o.ResimHizaDikey;
    ResimHizaYatay = o.ResimHizaYatay;
    Cerceve = o.Cerceve;
    CizgiKalinligi = o.CizgiKalinligi;
}

// ---- the grid -------------------------------------------------------------------------------

TMurvaXGrid::TMurvaXGrid(QWidget* parent) : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setMouseTracking(true);
    setObjectName(QStringLiteral("MurvaXGrid"));
    IzgaraKodu = objectName();
    YenidenBoyutla(fColCount, fRowCount);
    setXGridOzellikleri(XO(xoKursorOtomatikAtlama) | XO(xoKopyala));
    EditorYarat();
    Timer.setInterval(100);
    connect(&Timer, &QTimer::timeout, this, [this] { ImlecRengiAdimi(); });
    ScrollTimer.setInterval(75);
    connect(&ScrollTimer, &QTimer::timeout, this, [this] { KaydirmaAdimi(); });
    fKontrolMetini = Cells(0, 0);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
        fTopRow = fFixedRows + v;
        viewport()->update();
    });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
        fLeftCol = fFixedCols + v;
        viewport()->update();
    });
    GuncelleKaydirma();
}

TMurvaXGrid::~TMurvaXGrid() = default;

void TMurvaXGrid::SatirSirasiniDuzelt() {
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

QString TMurvaXGrid::BoyutHatasi(qint64 cols, qint64 rows) {
    if (cols <= EnFazlaSutun && rows <= EnFazlaSatir &&
        std::max<qint64>(cols, 1) * std::max<qint64>(rows, 1) <= EnFazlaHucre)
        return {};
    return QStringLiteral(
               "Izgara çok büyük: %1 sütun, %2 satır istendi (en çok %3 sütun, %4 satır, %5 hücre).")
        .arg(cols)
        .arg(rows)
        .arg(EnFazlaSutun)
        .arg(EnFazlaSatir)
        .arg(EnFazlaHucre);
}

void TMurvaXGrid::YenidenBoyutla(int cols, int rows) {
    cols = std::max(cols, 1);
    rows = std::max(rows, 1);
    if (const QString hata = BoyutHatasi(cols, rows); !hata.isEmpty()) throw Exception(hata);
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
    fColWidths.resize(cols, DefaultColWidth);
    fRowHeights.resize(rows, DefaultRowHeight);
    fFixedCols = std::min(fFixedCols, cols - 1 < 0 ? 0 : std::max(0, cols - 1));
    fFixedRows = std::min(fFixedRows, std::max(0, rows - 1));
    fCol = std::clamp(fCol, fFixedCols, cols - 1);
    fRow = std::clamp(fRow, fFixedRows, rows - 1);
    fAnchorCol = std::clamp(fAnchorCol, fFixedCols, cols - 1);
    fAnchorRow = std::clamp(fAnchorRow, fFixedRows, rows - 1);
    fLeftCol = std::clamp(fLeftCol, fFixedCols, cols - 1);
    fTopRow = std::clamp(fTopRow, fFixedRows, rows - 1);
    (void)eskiRows;
    SizeChanged();
    GuncelleKaydirma();
    viewport()->update();
}

void TMurvaXGrid::SizeChanged() {
    const int eski = int(FSutunlar.size());
    if (eski > fColCount) FSutunlar.resize(size_t(fColCount));
    for (int c = eski; c < fColCount; ++c)
        FSutunlar.push_back(std::make_unique<TMurvaXGridSutun>(this, c));
    if (fGelismisSatirDenetimi) FSatirlar.resize(size_t(fRowCount));
}

void TMurvaXGrid::setColCount(int n) {
    if (n != fColCount) YenidenBoyutla(n, fRowCount);
}

void TMurvaXGrid::setRowCount(int n) {
    if (n == fRowCount) return;
    const int eski = fRowCount;
    YenidenBoyutla(fColCount, n);
    // Row numbers follow a grid that grows by one row under the cursor.
    if (Ozellik(xoSiraNo) && n == eski + 1 && fFixedRows > 0 && fRow == n - 2) {
        if (fRow == fFixedRows) {
            setCells(0, fRow, QStringLiteral("1"));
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

void TMurvaXGrid::setFixedCols(int n) {
    fFixedCols = std::clamp(n, 0, fColCount - 1);
    fCol = std::max(fCol, fFixedCols);
    fAnchorCol = std::max(fAnchorCol, fFixedCols);
    fLeftCol = std::max(fLeftCol, fFixedCols);
    GuncelleKaydirma();
    viewport()->update();
}

void TMurvaXGrid::setFixedRows(int n) {
    fFixedRows = std::clamp(n, 0, fRowCount - 1);
    fRow = std::max(fRow, fFixedRows);
    fAnchorRow = std::max(fAnchorRow, fFixedRows);
    fTopRow = std::max(fTopRow, fFixedRows);
    GuncelleKaydirma();
    viewport()->update();
}

void TMurvaXGrid::setColWidths(int c, int w) {
    w = std::clamp(w, 0, EnFazlaBoyut);
    if (c < 0 || c >= fColCount || fColWidths[c] == w) return;
    fColWidths[c] = w;
    if (OnSutunBoyutlandirildi) OnSutunBoyutlandirildi(this);
    GuncelleKaydirma();
    viewport()->update();
}

void TMurvaXGrid::setRowHeights(int r, int h) {
    h = std::clamp(h, 0, EnFazlaBoyut);
    if (r < 0 || r >= fRowCount || fRowHeights[r] == h) return;
    fRowHeights[r] = h;
    GuncelleKaydirma();
    viewport()->update();
}

QString TMurvaXGrid::Cells(int c, int r) const {
    if (c < 0 || r < 0 || c >= fColCount || r >= fRowCount) return {};
    return fCells[hucre(c, r)];
}

void TMurvaXGrid::setCells(int c, int r, const QString& s) {
    if (c < 0 || r < 0 || c >= fColCount || r >= fRowCount) return;
    QString& h = fCells[hucre(c, r)];
    if (h == s) return;
    h = s;
    if (!Tazeleme && !Ciziliyor) viewport()->update();
}

TAlan* TMurvaXGrid::Objects(int c, int r) const {
    if (c < 0 || r < 0 || c >= fColCount || r >= fRowCount) return nullptr;
    return fObjects[hucre(c, r)].get();
}

void TMurvaXGrid::setObjects(int c, int r, std::unique_ptr<TAlan> a) {
    if (c < 0 || r < 0 || c >= fColCount || r >= fRowCount) return;
    ObjRef(c, r) = std::move(a);
    viewport()->update();
}

TGridRect TMurvaXGrid::Selection() const {
    return GridRect(std::min(fCol, fAnchorCol), std::min(fRow, fAnchorRow), std::max(fCol, fAnchorCol),
                    std::max(fRow, fAnchorRow));
}

// The cursor goes to the Left/Top corner; the anchor to Right/Bottom (which may lie before it).
void TMurvaXGrid::setSelection(const TGridRect& g) {
    auto sinir = [](int v, int lo, int hi) { return std::clamp(v, lo, std::max(lo, hi)); };
    fCol = sinir(g.Left, fFixedCols, fColCount - 1);
    fRow = sinir(g.Top, fFixedRows, fRowCount - 1);
    fAnchorCol = sinir(g.Right, fFixedCols, fColCount - 1);
    fAnchorRow = sinir(g.Bottom, fFixedRows, fRowCount - 1);
    viewport()->update();
}

bool TMurvaXGrid::FocusCell(int c, int r, bool moveAnchor) {
    c = std::clamp(c, fFixedCols, fColCount - 1);
    r = std::clamp(r, fFixedRows, fRowCount - 1);
    if (!SelectCell(c, r)) return false;
    fCol = c;
    fRow = r;
    if (moveAnchor || !goRangeSelect) {
        fAnchorCol = c;
        fAnchorRow = r;
    }
    // Keep the cursor on screen.
    if (fRow < fTopRow)
        setTopRow(fRow);
    else {
        int y = 0;
        for (int i = 0; i < fFixedRows; ++i)
            y += fRowHeights[i];
        int alt = fTopRow, h = y;
        for (; alt < fRowCount; ++alt) {
            h += fRowHeights[alt];
            if (h > viewport()->height()) break;
        }
        if (fRow >= alt && alt > fTopRow) {
            int top = fRow, yuk = y + fRowHeights[fRow];
            while (top - 1 >= fFixedRows && yuk + fRowHeights[top - 1] <= viewport()->height())
                yuk += fRowHeights[--top];
            setTopRow(top);
        }
    }
    if (fCol < fLeftCol)
        setLeftCol(fCol);
    else {
        int x = 0;
        for (int i = 0; i < fFixedCols; ++i)
            x += fColWidths[i];
        int w = x;
        for (int i = fLeftCol; i <= fCol; ++i)
            w += fColWidths[i];
        if (w > viewport()->width() && fCol > fLeftCol) {
            int left = fCol, gen = x + fColWidths[fCol];
            while (left - 1 >= fFixedCols && gen + fColWidths[left - 1] <= viewport()->width())
                gen += fColWidths[--left];
            setLeftCol(left);
        }
    }
    viewport()->update();
    return true;
}

void TMurvaXGrid::setCol(int c) {
    if (c != fCol) FocusCell(c, fRow, true);
}
void TMurvaXGrid::setRow(int r) {
    if (r != fRow) FocusCell(fCol, r, true);
}

void TMurvaXGrid::setLeftCol(int c) {
    c = std::clamp(c, fFixedCols, fColCount - 1);
    horizontalScrollBar()->setMaximum(std::max(horizontalScrollBar()->maximum(), c - fFixedCols));
    horizontalScrollBar()->setValue(c - fFixedCols);
    fLeftCol = c;
}

void TMurvaXGrid::setTopRow(int r) {
    r = std::clamp(r, fFixedRows, fRowCount - 1);
    verticalScrollBar()->setMaximum(std::max(verticalScrollBar()->maximum(), r - fFixedRows));
    verticalScrollBar()->setValue(r - fFixedRows);
    fTopRow = r;
}

void TMurvaXGrid::GuncelleKaydirma() {
    int sabitY = 0, sabitX = 0;
    for (int i = 0; i < fFixedRows; ++i)
        sabitY += fRowHeights[i];
    for (int i = 0; i < fFixedCols; ++i)
        sabitX += fColWidths[i];
    // The last top row that still fills the view.
    qint64 h = sabitY;
    int r = fRowCount;
    while (r - 1 >= fFixedRows && h + fRowHeights[r - 1] <= viewport()->height())
        h += fRowHeights[--r];
    qint64 w = sabitX;
    int c = fColCount;
    while (c - 1 >= fFixedCols && w + fColWidths[c - 1] <= viewport()->width())
        w += fColWidths[--c];
    verticalScrollBar()->setRange(0, std::max(0, std::min(r, fRowCount - 1) - fFixedRows));
    verticalScrollBar()->setPageStep(std::max(1, VisibleRowCount()));
    horizontalScrollBar()->setRange(0, std::max(0, std::min(c, fColCount - 1) - fFixedCols));
    horizontalScrollBar()->setPageStep(std::max(1, VisibleColCount()));
}

int TMurvaXGrid::VisibleRowCount() const {
    int y = 0, n = 0;
    for (int i = 0; i < fFixedRows; ++i)
        y += fRowHeights[i];
    for (int r = fTopRow; r < fRowCount; ++r) {
        y += fRowHeights[r];
        if (y > viewport()->height()) break;
        ++n;
    }
    return n;
}

int TMurvaXGrid::VisibleColCount() const {
    int x = 0, n = 0;
    for (int i = 0; i < fFixedCols; ++i)
        x += fColWidths[i];
    for (int c = fLeftCol; c < fColCount; ++c) {
        x += fColWidths[c];
        if (x > viewport()->width()) break;
        ++n;
    }
    return n;
}

QRect TMurvaXGrid::CellRect(int c, int r) const {
    if (c < 0 || r < 0 || c >= fColCount || r >= fRowCount) return {};
    int x = 0, y = 0;
    if (c < fFixedCols) {
        for (int i = 0; i < c; ++i)
            x += fColWidths[i];
    } else {
        if (c < fLeftCol) return {};
        for (int i = 0; i < fFixedCols; ++i)
            x += fColWidths[i];
        for (int i = fLeftCol; i < c && x < viewport()->width(); ++i)
            x += fColWidths[i];
    }
    if (r < fFixedRows) {
        for (int i = 0; i < r; ++i)
            y += fRowHeights[i];
    } else {
        if (r < fTopRow) return {};
        for (int i = 0; i < fFixedRows; ++i)
            y += fRowHeights[i];
        for (int i = fTopRow; i < r && y < viewport()->height(); ++i)
            y += fRowHeights[i];
    }
    if (x >= viewport()->width() || y >= viewport()->height()) return {};
    return QRect(x, y, fColWidths[c], fRowHeights[r]);
}

bool TMurvaXGrid::MouseToCell(QPoint p, int& c, int& r) const {
    c = r = -1;
    int x = 0;
    for (int i = 0; i < fColCount && c < 0; i = (i + 1 == fFixedCols ? std::max(fLeftCol, i + 1) : i + 1)) {
        if (p.x() >= x && p.x() < x + fColWidths[i]) c = i;
        x += fColWidths[i];
        if (x > viewport()->width()) break;
    }
    int y = 0;
    for (int i = 0; i < fRowCount && r < 0; i = (i + 1 == fFixedRows ? std::max(fTopRow, i + 1) : i + 1)) {
        if (p.y() >= y && p.y() < y + fRowHeights[i]) r = i;
        y += fRowHeights[i];
        if (y > viewport()->height()) break;
    }
    return c >= 0 && r >= 0;
}

// ---- properties -----------------------------------------------------------------------------

void TMurvaXGrid::setSecimiGizle(bool b) {
    fSecimiGizle = b;
    fSecimGizle = b;
    viewport()->update();
}

void TMurvaXGrid::setIzgaraCizgiRengi(TColor c) {
    fIzgaraCizgiRengi = c;
    viewport()->update();
}

void TMurvaXGrid::setXGridOzellikleri(TMurvaXGridOzellikleri o) {
    fXGridOzellikleri = o;
    fIzgaraCizgiKalinligi = (o & XO(xoIzgaraCizgisi)) ? 1 : 0;
    viewport()->update();
}

void TMurvaXGrid::setAyar(const TAyar* a) {
    fAyar = a;
    if (a) {
        fSecimGizle = true;
        Color = a->Nesne_ZeminRengi;
        GridFont = a->Nesne_Font.qfont();
        GridFontRengi = a->Nesne_Font.qcolor();
        setSecimRengi(a->Nesne_AktifZeminRengi);
        setSecimMetinRengi(a->Nesne_AktifFont.Color);
        for (auto& s : FSutunlar) {
            s->Renk = a->Nesne_ZeminRengi;
            s->YaziTipi = GridFont;
            s->YaziRengi = GridFontRengi;
        }
        FixedColor = a->Liste_BaslikRengi;
        FixedFont = a->Liste_BaslikFontu.qfont();
        FixedFontRengi = a->Liste_BaslikFontu.qcolor();
    }
    for (auto& s : FSutunlar)
        s->AyarDegisti();
    viewport()->update();
}

void TMurvaXGrid::setResimListesi(TResimListesi* l) {
    fResimListesi = l;
    viewport()->update();
}

void TMurvaXGrid::setSecimRengi(TColor c) {
    fSecimRengi = c;
    fSecimRengiBaslangic = c;
    if (fSecimRengiBitis == 0x1FFFFFFF) fSecimRengiBitis = RenkKaydir(c, 64);
    viewport()->update();
}

void TMurvaXGrid::setSecimMetinRengi(TColor c) {
    fSecimMetinRengi = c;
    viewport()->update();
}

void TMurvaXGrid::setSecimCerceveRengi(TColor c) {
    fSecimCerceveRengi = c;
    viewport()->update();
}

void TMurvaXGrid::setIzgaraTipi(TIzgaraTipi t) {
    fIzgaraTipi = t;
    if (t == itTakvim) {
        setFixedYok(true);
        setGelismisSatirDenetimi(true);
        TakvimHazirla();
    }
    viewport()->update();
}

void TMurvaXGrid::setDikeyHiza(TTextLayout h) {
    fDikeyHiza = h;
    viewport()->update();
}

void TMurvaXGrid::setGelismisSatirDenetimi(bool b) {
    fGelismisSatirDenetimi = b;
    if (b) FSatirlar.resize(size_t(fRowCount));
}

void TMurvaXGrid::setFixedYok(bool b) {
    fFixedYok = b;
    viewport()->update();
}

void TMurvaXGrid::setAktifImlec(bool b) {
    fAktifImlec = b;
    if (b) {
        Timer.start();
    } else {
        fSecimRengi = fSecimRengiBaslangic;
        Timer.stop();
        viewport()->update();
    }
}

// ---- model helpers --------------------------------------------------------------------------

TAlan* TMurvaXGrid::Alan(int Col, int Row, bool YoksaYarat) {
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
        a->CerceveRengiIc = fIzgaraCizgiRengi;
        a->Renk = s.Renk;
        a->Font = s.YaziTipi;
        a->FontRengi = s.YaziRengi;
        a->HizaYatay = s.Hiza;
        a->HizaDikey = fDikeyHiza;
    }
    return a.get();
}

void TMurvaXGrid::EditorMetni(const QString& Metin) {
    if (fEditor) fEditor->setText(Metin);
}

bool TMurvaXGrid::Secilmis(int SutunNo, int SatirNo) const {
    const TGridRect s = Selection();
    return SutunNo >= s.Left && SutunNo <= s.Right && SatirNo >= s.Top && SatirNo <= s.Bottom;
}

bool TMurvaXGrid::SatirSecilmis(int SatirNo) const {
    const TGridRect s = Selection();
    return SatirNo >= s.Top && SatirNo <= s.Bottom;
}

bool TMurvaXGrid::SatirBos(int BaslangicSutunu, int SatirNo) const {
    QString t;
    for (int c = std::max(0, BaslangicSutunu); c < fColCount; ++c)
        t += Cells(c, SatirNo).trimmed();
    return t.isEmpty();
}

int TMurvaXGrid::GizliSutunSayisi() const {
    int n = 0;
    for (int c = 0; c < fColCount; ++c)
        n += BuSutunGizli(c) ? 1 : 0;
    return n;
}

double TMurvaXGrid::SutunToplami(int Sutun) const {
    double t = 0;
    for (int r = fFixedRows; r < fRowCount; ++r)
        t += SayiMetniOku(Cells(Sutun, r));
    return t;
}

// Past two letters (702 columns) the scheme has no more names; those headings are left empty.
void TMurvaXGrid::BaslikHarfleriYaz() {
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

void TMurvaXGrid::SatirNumaralariniYaz() {
    for (int r = fFixedRows; r < fRowCount; ++r)
        setCells(0, r, QString::number(r - fFixedRows + 1));
}

void TMurvaXGrid::BeginUpdate() {
    if (EditorGorunur && fEditor && fEditor->isVisible()) EditorGizle();
    Tazeleme = true;
    SonDrawRow = -1;
    SonDrawYukseklik = 0;
}

void TMurvaXGrid::EndUpdate() {
    if (!Tazeleme) return;
    Tazeleme = false;
    GuncelleKaydirma();
    viewport()->update();
}

void TMurvaXGrid::Tazele_Satir(int SatirNo) {
    for (int c = 0; c < fColCount; ++c)
        viewport()->update(CellRect(c, SatirNo));
}

void TMurvaXGrid::IzgaraAyalrariniYap() {
    if (OnIzgaraAyarlari) OnIzgaraAyarlari(this);
}

int TMurvaXGrid::AlanDurumu(int c, int r) const {
    if (c < fFixedCols || r < fFixedRows) return gdFixed;
    if (c == fCol && r == fRow) return gdSelected;
    return 0;
}

void TMurvaXGrid::HucreyiYenidenCiz(int c, int r, TGridDrawState, bool notSelect) {
    if (notSelect) notSelectCell = true;
    viewport()->update(CellRect(c, r));
}

bool TMurvaXGrid::BuSatirGizliIc(int r) const {
    return fGelismisSatirDenetimi && BuSatirGizli(r);
}

// ---- drawing --------------------------------------------------------------------------------

void TMurvaXGrid::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    p.fillRect(viewport()->rect(), RenkQ(Color));
    if (Ciziliyor) return;
    const int W = viewport()->width(), H = viewport()->height();
    auto satirlar = [&] {
        std::vector<int> v;
        int y = 0;
        for (int r = 0; r < fFixedRows && y < H; ++r)
            y += fRowHeights[r], v.push_back(r);
        for (int r = fTopRow; r < fRowCount && y < H; ++r)
            y += fRowHeights[r], v.push_back(r);
        return v;
    }();
    std::vector<int> sutunlar;
    {
        int x = 0;
        for (int c = 0; c < fFixedCols && x < W; ++c)
            x += fColWidths[c], sutunlar.push_back(c);
        for (int c = fLeftCol; c < fColCount && x < W; ++c)
            x += fColWidths[c], sutunlar.push_back(c);
    }
    int y = 0;
    for (int r : satirlar) {
        int x = 0;
        const int h = fRowHeights[r];
        for (int c : sutunlar) {
            const int w = fColWidths[c];
            if (w > 0 && h > 0) {
                TGridDrawState st = 0;
                if (c < fFixedCols || r < fFixedRows)
                    st |= gdFixed;
                else {
                    if (Secilmis(c, r)) st |= gdSelected;
                    if (c == fCol && r == fRow) st |= gdFocused;
                }
                if (notSelectCell && c == fCol && r == fRow) {
                    notSelectControl = true;
                    st = 0;
                }
                DrawCell(p, c, r, QRect(x, y, w, h), st);
            }
            x += w;
        }
        y += h;
    }
    notSelectCell = false;
    if (Ozellik(xoSecimCercevesi) && !(fEditor && fEditor->isVisible())) SecimCercevesiCiz(p);
}

void TMurvaXGrid::DrawCell(QPainter& p, int ACol, int ARow, QRect ARect, TGridDrawState AState) {
    const bool kendisi = DefaultCellDraw || !OnDrawCell || ARow < fFixedRows;
    if (kendisi) {
        if (fFixedYok) AState &= ~gdFixed;
        if (BuSutunGizli(ACol) || BuSatirGizliIc(ARow) || Tazeleme || Ciziliyor) return;
        if (!notSelectControl && ACol == fCol && ARow == fRow) AState = gdSelected;
        notSelectControl = false;
        const int lw = fIzgaraCizgiKalinligi;
        if (lw > 0 && !(AState & gdFixed)) {
            p.fillRect(QRect(ARect.left(), ARect.bottom() - lw + 1, ARect.width(), lw),
                       RenkQ(fIzgaraCizgiRengi));
            p.fillRect(QRect(ARect.right() - lw + 1, ARect.top(), lw, ARect.height()),
                       RenkQ(fIzgaraCizgiRengi));
        }
        if (AState & gdFixed) {
            const TColor fc = MURCONST::RenkRGB(FixedColor);
            p.fillRect(ARect, RenkQ(fc));
            p.setPen(RenkQ(RenkKaydir(fc, 128)));
            p.drawLine(ARect.left(), ARect.top(), ARect.right(), ARect.top());
            p.drawLine(ARect.left(), ARect.top() + 1, ARect.left(), ARect.bottom());
            p.setPen(RenkQ(RenkKaydir(fc, -128)));
            p.drawLine(ARect.left() + 1, ARect.bottom(), ARect.right(), ARect.bottom());
            p.drawLine(ARect.right(), ARect.top(), ARect.right(), ARect.bottom());
        }
        if (EditorGorunur && fEditor && fEditor->isVisible() && ACol == fCol && ARow == fRow) {
            QRect r = ARect;
            AlanCerceveCiz(p, AState, r, ARow, ACol);
            return;
        }
        AlanDoldur(p, AState, ACol, ARow, ARect);
        return;
    }
    OnDrawCell(this, p, ACol, ARow, ARect, AState);
}

void TMurvaXGrid::AlanDoldur(QPainter& p, TGridDrawState State, int Col, int Row, QRect TexRect) {
    if (Ciziliyor) return;
    if (fFixedYok) State &= ~gdFixed;
    const int lw = fIzgaraCizgiKalinligi;
    if (State & gdFixed) TexRect.adjust(1, 1, lw == 0 ? -1 : 0, lw == 0 ? -1 : 0);
    TAlan* a = Objects(Col, Row);
    if (!a) {
        AlanCiz(p, TexRect.adjusted(0, 0, -lw, -lw), false, Row, Col, State);
        return;
    }
    if (!a->GruptaMi()) {
        QRect r = TexRect.adjusted(0, 0, -lw, -lw);
        for (int i = 1; i <= a->GrupAlt && Row + i < fRowCount; ++i)
            r.setBottom(r.bottom() + fRowHeights[Row + i]);
        for (int i = 1; i <= a->GrupSag && Col + i < fColCount; ++i)
            r.setRight(r.right() + fColWidths[Col + i]);
        AlanCiz(p, r, false, Row, Col, State);
        return;
    }
    const int hc = a->GrupBaskaniSutun, hr = a->GrupBaskaniSatir;
    const TAlan* bas = (hc == Col && hr == Row) ? a : Objects(hc, hr);
    if (!bas) bas = a;
    int gw = 0, gh = 0, dx = 0, dy = 0;
    for (int c = hc; c <= hc + bas->GrupSag && c < fColCount; ++c)
        gw += fColWidths[c];
    for (int r = hr; r <= hr + bas->GrupAlt && r < fRowCount; ++r)
        gh += fRowHeights[r];
    for (int c = hc; c < Col; ++c)
        dx += fColWidths[c];
    for (int r = hr; r < Row; ++r)
        dy += fRowHeights[r];
    // The whole group is painted as one cell; this member shows its part of it.
    p.save();
    p.setClipRect(TexRect);
    p.translate(TexRect.left() - dx, TexRect.top() - dy);
    AlanCiz(p, QRect(0, 0, gw, gh), true, hr, hc, State);
    p.restore();
}

void TMurvaXGrid::AlanCerceveCiz(QPainter& p, TGridDrawState State, QRect& rect, int Row, int Col) {
    if (Ozellik(xoIzgaraCizgisi)) return;
    const TAlan* a = Objects(Col, Row);
    const TMurvaXGridSutun& s = *FSutunlar[Col];
    const TCerceve cer = a ? a->Cerceve : s.Cerceve;
    const int k = a ? a->CerceveKalinligi : s.CizgiKalinligi;
    const TColor sol = a ? a->CerceveRengiSol : s.CizgiRengiSol,
                 sag = a ? a->CerceveRengiSag : s.CizgiRengiSag;
    const TColor ust = a ? a->CerceveRengiust : s.CizgiRengiUst,
                 alt = a ? a->CerceveRengiAlt : s.CizgiRengiAlt;
    const TColor zemin = a ? a->Renk : s.Renk;
    (void)State;
    if ((cer & xcDortYan) == 0 || k < 1 || ((Col < fFixedCols || Row < fFixedRows) && !fFixedYok)) return;
    auto renk = [&](TCerceveStili y, TColor c) { return RenkQ((cer & XC(y)) ? c : zemin); };
    const int L = rect.left(), T = rect.top(), R = rect.right() + 1, B = rect.bottom() + 1;
    for (int i = 0; i < k; ++i) {
        p.setPen(renk(xcUst, ust));
        p.drawLine(L + i, T + i, R - i - 1, T + i);
        p.setPen(renk(xcSol, sol));
        p.drawLine(L + i, T + i, L + i, B - i - 1);
        p.setPen(renk(xcAlt, alt));
        p.drawLine(L + i, B - 1 - i, R - i - 1, B - 1 - i);
        p.setPen(renk(xcSag, sag));
        p.drawLine(R - 1 - i, T + i, R - 1 - i, B - i - 1);
    }
    rect.adjust((cer & XC(xcSol)) ? k : 0, (cer & XC(xcUst)) ? k : 0, (cer & XC(xcSag)) ? -k : 0,
                (cer & XC(xcAlt)) ? -k : 0);
}

void TMurvaXGrid::AlanCiz(QPainter& p, QRect rect, bool, int Row, int Col, TGridDrawState State) {
    if (Ciziliyor) return;
    if (fFixedYok) State &= ~gdFixed;
    QRect r = rect;
    AlanCerceveCiz(p, State, r, Row, Col);
    const TAlan* a = Objects(Col, Row);
    const TMurvaXGridSutun& s = *FSutunlar[Col];
    QColor zemin;
    QFont font;
    QColor yazi;
    if (State & gdFixed) {
        zemin = RenkQ(MURCONST::RenkRGB(FixedColor));
        font = FixedFont;
        yazi = FixedFontRengi;
    } else {
        zemin = RenkQ(s.Renk);
        font = s.YaziTipi;
        yazi = s.YaziRengi;
    }
    if (a) {
        zemin = RenkQ(a->Renk);
        font = a->Font;
        yazi = a->FontRengi;
    }
    if (OnAlanRengi) OnAlanRengi(this, Col, Row, font, yazi, zemin);
    if ((State & gdSelected) && !fSecimGizle) {
        const TGridRect sel = Selection();
        bool vurgula = true;
        if (Ozellik(xoSecimCercevesi)) vurgula = !goRowSelect && !(Col == sel.Left && Row == sel.Top);
        if (vurgula) {
            const TColor z = RenkT(zemin);
            TColor yeni = z == 0xFFFFFF ? fSecimRengi : RenkKaydir(z, -32);
            if (fIzgaraTipi != itXCell) yeni = fSecimRengi;
            zemin = RenkQ(yeni);
            if (!OnAlanRengi) {
                if (a) font = a->Font, yazi = a->FontRengi;
            } else {
                font = s.YaziTipi;
                yazi = s.YaziRengi;
            }
            yazi = fIzgaraTipi == itXCell ? RenkQ(RenkKaydir(RenkT(yazi), -32)) : RenkQ(fSecimMetinRengi);
        }
    }
    p.fillRect(r, zemin);
    if (a && a->ResimIndex != -1 && fResimListesi && a->ResimIndex < fResimListesi->Count())
        HucreResmiCiz(p, r, fResimListesi->Items(a->ResimIndex), &s);
    TAlignment h = a ? a->HizaYatay : s.Hiza;
    TTextLayout v = a ? a->HizaDikey : fDikeyHiza;
    if (BasliklariOrtala && (State & gdFixed) && Row < fFixedRows) h = taCenter, v = tlCenter;
    r.adjust(1, 0, -1, 0);
    const QSize blok = AlanMetniCiz(p, r, Cells(Col, Row), font, yazi, h, v, a ? a->Aci : 0,
                                    a ? a->KelimeBol : false, a ? a->KarakterAraligi : 0);
    if (Ozellik(xoOtomatikSatirYuksekligi)) {
        if (Row != SonDrawRow) {
            if (SonDrawRow >= 0 && SonDrawRow < fRowCount && fRowHeights[SonDrawRow] < SonDrawYukseklik) {
                fRowHeights[SonDrawRow] = SonDrawYukseklik;
                QTimer::singleShot(0, this, [this] {
                    GuncelleKaydirma();
                    viewport()->update();
                });
            }
            SonDrawYukseklik = fRowHeights[Row];
            SonDrawRow = Row;
        }
        SonDrawYukseklik = std::max(SonDrawYukseklik, blok.height());
    }
}

// The cell text through the kit's text drawing (no background: the cell is filled already).
QSize TMurvaXGrid::AlanMetniCiz(QPainter& p, QRect r, const QString& s, const QFont& f, QColor renk,
                                TAlignment h, TTextLayout v, int aci, bool kelimeBol, float aralik) {
    p.setFont(f);
    p.setPen(renk);
    TMetinCizimAyarlari A{};
    A.YatayHiza = h == taLeftJustify ? 0 : h == taRightJustify ? 2 : 1;
    A.DikeyHiza = v == tlTop ? 0 : v == tlCenter ? 1 : 2;
    A.Aci = uint16_t(((aci % 360) + 360) % 360);
    A.KelimeBol = kelimeBol ? 1 : 0;
    A.KarakterAraligi = aralik;
    QSize boyut;
    ::AlanMetniCiz(p, s, r, boyut, A);
    return boyut;
}

void TMurvaXGrid::HucreResmiCiz(QPainter& p, const QRect& alan, const TXResim& resim,
                                const TMurvaXGridSutun* sutun) {
    QImage img = resim.Resim();
    if (img.isNull() && !resim.DosyaAdi.isEmpty()) img.load(resim.DosyaAdi);
    if (img.isNull() || alan.isEmpty()) return;
    int w = img.width(), h = img.height();
    const int W = alan.width(), H = alan.height();
    const bool sigar = w <= W && h <= H;
    if (!sigar) {
        // Scaled to fit, keeping the proportions.
        if (W < w) {
            h = int(std::lround(double(h) / w * W));
            w = W;
        }
        if (H < h) {
            w = int(std::lround(double(w) / h * H));
            h = H;
        }
    }
    const TTextLayout dikey = sutun ? sutun->ResimHizaDikey : tlCenter;
    const TAlignment yatay = sutun ? sutun->ResimHizaYatay : taCenter;
    int x = yatay == taLeftJustify ? 0 : yatay == taRightJustify ? W - w : (W - w) / 2;
    int y = dikey == tlTop ? 0 : dikey == tlBottom ? H - h : (H - h) / 2;
    if (!sigar) x = std::max(0, x), y = std::max(0, y);
    const QRect hedef(alan.left() + x, alan.top() + y, w, h);
    if (resim.Gecirgen() && resim.GecirgenRenk() != clNone) {
        // The transparent colour is left out.
        QImage m = img.convertToFormat(QImage::Format_ARGB32);
        const QRgb g = RenkQ(resim.GecirgenRenk()).rgb();
        for (int j = 0; j < m.height(); ++j) {
            auto* line = reinterpret_cast<QRgb*>(m.scanLine(j));
            for (int i = 0; i < m.width(); ++i)
                if ((line[i] | 0xFF000000u) == (g | 0xFF000000u)) line[i] = 0;
        }
        img = m;
    }
    if (sigar)
        p.drawImage(hedef.topLeft(), img);
    else
        p.drawImage(hedef, img);
}

void TMurvaXGrid::SecimCercevesiCiz(QPainter& p) {
    const TGridRect s = Selection();
    int sonSutun = fLeftCol, sonSatir = fTopRow;
    for (int c = fLeftCol; c < fColCount && !CellRect(c, fTopRow).isEmpty(); ++c)
        sonSutun = c;
    for (int r = fTopRow; r < fRowCount && !CellRect(fLeftCol, r).isEmpty(); ++r)
        sonSatir = r;
    p.setPen(RenkQ(fSecimCerceveRengi));
    for (int r = std::max(s.Top, fTopRow); r <= std::min(s.Bottom, sonSatir); ++r)
        for (int c = std::max(s.Left, fLeftCol); c <= std::min(s.Right, sonSutun); ++c) {
            const QRect k = CellRect(c, r);
            if (k.isEmpty()) continue;
            if (r == s.Top || r == fTopRow) p.drawLine(k.left(), k.top(), k.right(), k.top());
            if (r == s.Bottom || r == sonSatir) p.drawLine(k.left(), k.bottom(), k.right(), k.bottom());
            if (c == s.Left || c == fLeftCol) p.drawLine(k.left(), k.top(), k.left(), k.bottom());
            if (c == s.Right || c == sonSutun) p.drawLine(k.right(), k.top(), k.right(), k.bottom());
        }
}

void TMurvaXGrid::ImlecRengiAdimi() {
    if (fEditor && fEditor->isVisible()) return;
    if (!fSecimRengiYonu) {
        if (++fSecimRengiDegeri > 12) fSecimRengiYonu = true;
    } else if (--fSecimRengiDegeri < 1) {
        fSecimRengiYonu = false;
    }
    const TColor bas = fSecimRengiBaslangic, son = fSecimRengiBitis;
    TColor yeni = 0;
    for (int k = 0; k < 3; ++k) {
        const int b = int((bas >> (8 * k)) & 0xFF), e = int((son >> (8 * k)) & 0xFF);
        const int v = std::max(0, int(std::lround(b + fSecimRengiDegeri * (e - b) / 13.0)));
        yeni |= TColor(std::min(v, 255)) << (8 * k);
    }
    fSecimRengi = yeni;
    const TGridRect s = Selection();
    for (int r = s.Top; r <= s.Bottom; ++r)
        for (int c = s.Left; c <= s.Right; ++c)
            viewport()->update(CellRect(c, r));
}

void TMurvaXGrid::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    GuncelleKaydirma();
    if (fTakvimDugmeSag) fTakvimDugmeSag->move(viewport()->width() - fTakvimDugmeSag->width(), 0);
}

void TMurvaXGrid::scrollContentsBy(int, int) {
    viewport()->update();
}
