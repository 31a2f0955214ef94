/*
 * Shows colour swatches in a grid and lets the user pick one by mouse or keyboard. Cell values are
 * decimal texts in one row-major list, which olustur refills when the palette type or the
 * automatic row changes; drawing, searching and picking read the colours back from it. SetCurrent
 * moves the current cell, while sec makes its value the chosen colour and raises the callback.
 */
#include "ui/controls/RenkTablosu.h"

#include "core/lib/Cevirmeler.h"
#include "core/lib/CevirmelerSistem.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace {

constexpr TColor k16[2][8] = {
    {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0x808080},
    {0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF}};
constexpr TColor k48[6][8] = {
    {0x8080FF, 0x80FFFF, 0x80FF80, 0x80FF00, 0xFFFF80, 0xFF8000, 0xC080FF, 0xFF80FF},
    {0x0000FF, 0x00FFFF, 0x00FF80, 0x40FF00, 0xFFFF00, 0xC08000, 0xC08080, 0xFF00FF},
    {0x404080, 0x4080FF, 0x00FF00, 0x808000, 0x804000, 0xFF8080, 0x400080, 0x8000FF},
    {0x000080, 0x0080FF, 0x008000, 0x408000, 0xFF0000, 0xA00000, 0x800080, 0xFF0080},
    {0x000040, 0x004080, 0x004000, 0x404000, 0x800000, 0x400000, 0x400040, 0x800040},
    {0x000000, 0x008080, 0x408080, 0x004040, 0x808080, 0x808040, 0xC0C0C0, 0xFFFFFF}};
constexpr TColor kOffice[5][8] = {
    {0x000000, 0x003399, 0x003333, 0x003300, 0x663300, 0x800000, 0x993333, 0x333333},
    {0x000080, 0x0066FF, 0x008080, 0x008000, 0x808000, 0xFF0000, 0x996666, 0x808080},
    {0x0000FF, 0x0099FF, 0x00CC99, 0x669933, 0xCCCC33, 0xFF6633, 0x800080, 0x969696},
    {0xFF00FF, 0x00CCFF, 0x00FFFF, 0x00FF00, 0xFFFF00, 0xFFCC00, 0x663399, 0xC0C0C0},
    {0xCC99FF, 0x99CCFF, 0x99FFFF, 0xCCFFCC, 0xFFFFCC, 0xFFCC99, 0xFF99CC, 0xFFFFFF}};
// One base colour per column of the extra palette, paired by index with the flags in kEkstraSoluk,
// so the two tables must keep the same length and order.
constexpr TColor kEkstraTaban[13] = {0x808080, 0x0000FF, 0x0060C0, 0x00FFFF, 0x00FF00, 0x408000, 0xFFFF00,
                                     0xCC9900, 0xFF8000, 0xFF0000, 0xC08080, 0xFF00FF, 0x8000FF};
constexpr bool kEkstraSoluk[13] = {false, false, true,  false, false, false, false,
                                   true,  true,  false, true,  false, true};

// Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int yuvarla(double v) {
    return int(std::nearbyint(v));
}

// Rounds the three channels separately to multiples of 8: 20 becomes 16, 28 becomes 32. From 252
// up the result would be 256, which does not fit a byte, so it becomes 255.
TColor yasla(TColor c) {
    TColor out = 0;
    for (int k = 0; k < 3; ++k) {
        int v = int((c >> (8 * k)) & 0xFF);
        v = 8 * yuvarla(v / 8.0);
        if (v == 256) v = 255;
        out |= TColor(v) << (8 * k);
    }
    return out;
}

} // namespace

// Fills the column outwards from c, which lands on row o + h. satirSayisi includes the automatic
// row. For 14 rows and o = 1, h is 6 (6.5 rounded to even): the base is on row 7, negative tone
// steps reach up to row 1, positive ones down to row 13, and row 0 keeps 0.
QList<TColor> RenkTablosuEkstraSutun(TColor c, bool m, int satirSayisi, int o) {
    QList<TColor> s(satirSayisi, 0);
    const int h = yuvarla((satirSayisi - o) / 2.0);
    const int r = int(c & 0xFF), g = int((c >> 8) & 0xFF), b = int((c >> 16) & 0xFF);
    const int lo = std::min({r, g, b});
    int hi = std::max({r, g, b});
    int top = 255;
    if (m) {
        hi = yuvarla(hi * 75 / 100.0);
        top = 192;
    }
    const bool gri = c == 0x808080;
    // Tone change per row. Dividing by h + 1 stops short of the limit: for 0x0000FF and h = 6 the
    // step is 255 / 7 = 36.43, so the last row shifts by 219, not 255. Grey divides by h and
    // covers the full distance, 127.
    const float acik = gri ? float(top - lo) / float(h) : float(top - lo) / float(h + 1);
    for (int k = 0; k <= h; ++k) {
        const int row = o + h + k;
        if (row < satirSayisi)
            s[row] = yasla(Cevirmeler::RenkTonuAyarla(c, int16_t(yuvarla(k * acik)), false, 0));
    }
    const float koyu = gri ? float(hi) / float(h) : float(hi / (h + 2.05));
    for (int k = h; k >= 0; --k) {
        const int row = o + h - k;
        if (row >= 0 && row < satirSayisi)
            s[row] = yasla(Cevirmeler::RenkTonuAyarla(c, int16_t(-yuvarla(k * koyu)), false, 0));
    }
    return s;
}

TRenkTablosu::TRenkTablosu(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    olustur();
}

void TRenkTablosu::SetRenkTablosuTipi(TRenkTablosuTipi Value) {
    fRenkTablosuTipi = Value;
    olustur();
}

void TRenkTablosu::SetOtomatikRenkSecenegi(bool Value) {
    if (Value == fOtomatikRenkSecenegi) return;
    fOtomatikRenkSecenegi = Value;
    olustur();
}

// Leaves fRenk alone, and the current cell keeps its position (clamped to the new size), not its
// colour. To mark the chosen colour again after a rebuild, call SetRenk.
void TRenkTablosu::olustur() {
    const int o = fOtomatikRenkSecenegi ? 1 : 0;
    int satir = 2, hucreY = 15;
    fColWidth = 15;
    switch (fRenkTablosuTipi) {
    case rtt16:
        fColCount = 8;
        satir = 2;
        break;
    case rtt48:
        fColCount = 8;
        satir = 6;
        break;
    case rttOffice:
        fColCount = 8;
        satir = 5;
        hucreY = 16;
        break;
    case rttExtra:
        fColCount = 13;
        satir = 13;
        fColWidth = 13;
        hucreY = 13;
        break;
    }
    fRowHeights = QList<int>(satir + o, hucreY);
    if (o) fRowHeights[0] = 16;
    fCells = QStringList(fColCount * (satir + o));
    for (int col = 0; col < fColCount; ++col) {
        QList<TColor> sutun;
        if (fRenkTablosuTipi == rttExtra)
            sutun = RenkTablosuEkstraSutun(kEkstraTaban[col], kEkstraSoluk[col], satir + o, o);
        for (int row = 0; row < satir; ++row) {
            TColor v = 0;
            switch (fRenkTablosuTipi) {
            case rtt16:
                v = k16[row][col];
                break;
            case rtt48:
                v = k48[row][col];
                break;
            case rttOffice:
                v = kOffice[row][col];
                break;
            case rttExtra:
                // The generated column already includes the automatic row, hence the offset; the
                // fixed tables do not.
                v = sutun[row + o];
                break;
            }
            fCells[(row + o) * fColCount + col] = QString::number(v);
        }
        // The whole top row holds -1, so sec yields the automatic colour whatever the current
        // column is.
        if (o) fCells[col] = QStringLiteral("-1");
    }
    fCol = std::min(fCol, fColCount - 1);
    fRow = std::min(fRow, RowCount() - 1);
    fSatirSecili = false;
    sigdir();
    update();
}

// resizeEvent calls this as well; skipping setFixedSize once the size fits keeps the two from
// triggering each other endlessly.
void TRenkTablosu::sigdir() {
    int h = 0;
    for (int r : fRowHeights)
        h += r;
    const int w = fColWidth * fColCount;
    if (width() != w || height() != h) setFixedSize(w, h);
}

void TRenkTablosu::resizeEvent(QResizeEvent*) {
    sigdir();
}

QRect TRenkTablosu::CellRect(int col, int row) const {
    int y = 0;
    for (int r = 0; r < row; ++r)
        y += fRowHeights[r];
    return QRect(col * fColWidth, y, fColWidth, fRowHeights.value(row));
}

// Not const, as an empty text is replaced by "0" in the list itself. The index is unchecked, so
// the cell must lie inside the grid.
TColor TRenkTablosu::hucreDegeri(int col, int row) {
    QString& t = fCells[row * fColCount + col];
    if (t.isEmpty()) t = QStringLiteral("0");
    return TColor(Cevirmeler::MetniTamsayiyaCevir(t));
}

TColor TRenkTablosu::AktifRenk() const {
    return TColor(Cevirmeler::MetniTamsayiyaCevir(Cell(fCol, fRow)));
}

// Positions outside the grid are ignored, which stops the arrow keys at the edges without
// wrapping. The automatic row keeps the column, so Down returns to the one the user came from.
void TRenkTablosu::SetCurrent(int col, int row) {
    if (col < 0 || row < 0 || col >= fColCount || row >= RowCount()) return;
    fCol = col;
    fRow = row;
    fSatirSecili = fOtomatikRenkSecenegi && row == 0;
    update();
}

// fRenk takes the value even when no cell holds it; the current cell then stays put. The callback
// is not raised.
void TRenkTablosu::SetRenk(TColor Value) {
    fRenk = Value;
    if (fOtomatikRenkSecenegi && Value == TColor(-1)) {
        SetCurrent(0, 0);
        return;
    }
    for (int row = 0; row < RowCount(); ++row)
        for (int col = 0; col < fColCount; ++col)
            if (hucreDegeri(col, row) == Value) {
                SetCurrent(col, row);
                return;
            }
}

void TRenkTablosu::sec() {
    fRenk = hucreDegeri(fCol, fRow);
    if (OnRenkSecildi) OnRenkSecildi(this);
}

void TRenkTablosu::mousePressEvent(QMouseEvent* e) {
    for (int row = 0; row < RowCount(); ++row)
        for (int col = 0; col < fColCount; ++col)
            if (CellRect(col, row).contains(e->position().toPoint())) SetCurrent(col, row);
}

// Picks the cell set by the press, not the one under the pointer. Releasing outside the widget
// picks nothing.
void TRenkTablosu::mouseReleaseEvent(QMouseEvent* e) {
    if (rect().contains(e->position().toPoint())) sec();
}

void TRenkTablosu::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        sec();
        return;
    case Qt::Key_Left:
        SetCurrent(fCol - 1, fRow);
        return;
    case Qt::Key_Right:
        SetCurrent(fCol + 1, fRow);
        return;
    case Qt::Key_Up:
        SetCurrent(fCol, fRow - 1);
        return;
    case Qt::Key_Down:
        SetCurrent(fCol, fRow + 1);
        return;
    default:
        QWidget::keyPressEvent(e);
    }
}

void TRenkTablosu::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int o = fOtomatikRenkSecenegi ? 1 : 0;
    if (o) {
        const QRect band(0, 0, width(), fRowHeights[0]);
        p.fillRect(band, Qt::white);
        QFont f = font();
        f.setPointSize(8);
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(band, Qt::AlignCenter | Qt::TextSingleLine, QStringLiteral("Otomatik Renk"));
        if (fSatirSecili) {
            p.setPen(Qt::black);
            p.drawRect(band.adjusted(0, 0, -1, -1));
        }
    }
    for (int row = o; row < RowCount(); ++row)
        for (int col = 0; col < fColCount; ++col) {
            const QRect r = CellRect(col, row);
            const bool secili = !fSatirSecili && col == fCol && row == fRow;
            if (fRenkTablosuTipi == rttExtra && row == 3) {
                p.setPen(Qt::white);
                p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
            }
            p.fillRect(r.adjusted(1, 1, -1, -1), RenkQ(hucreDegeri(col, row)));
            QColor cerceve = secili ? Qt::black : QColor(0xC0, 0xC0, 0xC0);
            // White frames on colour rows 2, 6 and 9, counted from 0 below the automatic row,
            // divide the extra palette into bands.
            if (!secili && fRenkTablosuTipi == rttExtra && (row == o + 2 || row == o + 6 || row == o + 9))
                cerceve = Qt::white;
            p.setPen(cerceve);
            p.drawRect(r.adjusted(0, 0, -1, -1));
            if (secili) {
                p.setPen(QColor(0xC0, 0xC0, 0xC0));
                p.drawRect(r.adjusted(1, 1, -2, -2));
            }
        }
}
