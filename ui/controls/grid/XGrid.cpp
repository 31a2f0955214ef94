/*
 * Implements the grid widget, its column records and the readers that turn cell text into numbers.
 * The widget does little itself: it hands painting to fCizim, keys and mouse to fSecim, scrolling
 * to fYerlesim and the in-place editor to fDuzenleyici, while fHucreler holds the cells, columns
 * and sizes. Column records keep colours, fonts and alignment, but pass caption, width and hiding
 * on to the grid. Setters that change the look end by asking the viewport for a repaint, and
 * drawing happens later in paintEvent.
 */
#include "ui/controls/grid/XGrid.h"

#include <QFocusEvent>
#include <QFontDatabase>
#include <QPainter>
#include <algorithm>
#include <charconv>
#include <stdexcept>

TGridRect GridRect(int x, int y, int x1, int y1) {
    return TGridRect{x, y, x1, y1};
}

// Shifts the three colour bytes separately and clamps them, so no byte carries into the next:
// 0x00F010 with 32 becomes 0x20FF30. The top byte is dropped, so a system colour such as
// 0xFF00000F is treated as plain bytes, not looked up.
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
    // An unpaired parenthesis leaves the count at 1, or 3 with a minus, and the number is then
    // read as positive.
    int isaret = 0;
    bool eksi = false;
    QString s;
    for (int i = 0; i < m.size(); ++i) {
        const QChar c = m[i];
        if (c == u'-') eksi = true;
        if (c == u'(' && i == 0) ++isaret;
        if (c == u')' && i == m.size() - 1) ++isaret;
        // isDigit also accepts digits of other scripts, which toInt would refuse, hence the limit
        // to ASCII.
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
    // Room for 15 digits and one separator.
    if (n > 16) return false;
    uint64_t m = 0;
    // ondalik is -1 until a separator is met, then counts the digits after it.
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
    // "1234,56" arrives here with m = 123456 and ondalik = 2, giving 1234.56. Fifteen digits stay
    // below 2^53, so m converts to double exactly and the division rounds just once.
    v = ondalik > 0 ? double(m) / kOnlar[ondalik] : double(m);
    return true;
}

// Tries the plain form first and falls back to cleaning the text for signs, parentheses and stray
// characters: "(12,5) " has a trailing space, so its closing mark does not count and it reads as
// 12.5, while "(12,5)" gives -12.5. Text that makes no number gives 0 and never throws, unlike
// TamsayiMetniOku.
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
        // Compares with the last kept character, so skipped characters between two separators do
        // not hide the repetition.
        if (k == '.' && n > 0 && buf[n - 1] == '.') return 0; // two separators in a row
        if (n == int(sizeof buf)) return 0;
        buf[n++] = k;
    }
    if (eksi) isaret += 2;
    if (n == 0 || (n == 1 && buf[0] == '.')) return 0;
    double v = 0;
    const auto [son_, hata] = std::from_chars(buf, buf + n, v);
    // The whole buffer must be consumed. "1.234,56" becomes "1.234.56", parsing stops at the
    // second point, and the result is 0.
    if (hata != std::errc() || son_ != buf + n) return 0;
    return isaret == 2 ? -v : v;
}

// Empty text or text without digits reads as 0, and "(12)" as -12. A separator beside digits, as
// in "12,5", or a value too large for int makes toInt fail and throws, so callers must be ready
// for the exception.
int TamsayiMetniOku(const QString& Metin) {
    bool negatif = false;
    const QString s = SayiTemizle(Metin, negatif);
    bool ok = false;
    const int v = s.toInt(&ok);
    if (!ok) throw std::invalid_argument("'" + Metin.toStdString() + "' is not a valid integer value");
    return negatif ? -v : v;
}

// Picks the first installed family and keeps it for the whole run. With none of them present, Qt's
// default family is used at 8 points. QFontDatabase needs the application object, so this must not
// run before that exists.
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
      CizgiRengiSol(grid->Cizim().IzgaraCizgiRengi()), CizgiRengiSag(grid->Cizim().IzgaraCizgiRengi()),
      CizgiRengiUst(grid->Cizim().IzgaraCizgiRengi()), CizgiRengiAlt(grid->Cizim().IzgaraCizgiRengi()),
      fGrid(grid), fIndex(index) {}

// The caption is not stored in the record; it is the text of the column's cell in row 0.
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
// Overwrites the column's own colour and font with the grid's. It asks for no repaint, so the
// caller has to.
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
    // Skipped for the very same column, where the caption would be written over itself. fGrid and
    // fIndex are never copied, as they tie the record to its place.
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
    // Qt no longer clears the background with this attribute, so the paint code has to cover the
    // exposed area itself.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setMouseTracking(true);
    setObjectName(QStringLiteral("MurvaXGrid"));
    IzgaraKodu = objectName();
    fHucreler.YenidenBoyutla(fHucreler.fColCount, fHucreler.fRowCount);
    // Goes through the setter so that the line thickness matches the flags; without
    // xoIzgaraCizgisi it becomes 0.
    setXGridOzellikleri(XO(xoKursorOtomatikAtlama) | XO(xoKopyala));
    fDuzenleyici.EditorYarat();
    fSecim.fKontrolMetini = fHucreler.Cells(0, 0);
    fYerlesim.KaydirmaCubuklariniBagla();
    fYerlesim.GuncelleKaydirma();
}

TMurvaXGrid::~TMurvaXGrid() = default;

// An empty answer means the size is allowed. A count below 1 is taken as 1 in the cell product,
// and the product is formed in 64 bits after both single limits have passed.
QString TMurvaXGrid::BoyutHatasi(qint64 cols, qint64 rows) {
    if (cols <= TMurvaXGrid::EnFazlaSutun && rows <= TMurvaXGrid::EnFazlaSatir &&
        std::max<qint64>(cols, 1) * std::max<qint64>(rows, 1) <= TMurvaXGrid::EnFazlaHucre)
        return {};
    return QStringLiteral(
               "Izgara çok büyük: %1 sütun, %2 satır istendi (en çok %3 sütun, %4 satır, %5 hücre).")
        .arg(cols)
        .arg(rows)
        .arg(TMurvaXGrid::EnFazlaSutun)
        .arg(TMurvaXGrid::EnFazlaSatir)
        .arg(TMurvaXGrid::EnFazlaHucre);
}

void TMurvaXGrid::setXGridOzellikleri(TMurvaXGridOzellikleri o) {
    fXGridOzellikleri = o;
    fCizim.fIzgaraCizgiKalinligi = (o & XO(xoIzgaraCizgisi)) ? 1 : 0;
    viewport()->update();
}

void TMurvaXGrid::setAyar(const TAyar* a) {
    // The pointer is kept, so the settings object must outlive its use by the grid. Null leaves
    // the grid's present colours and fonts as they are.
    fAyar = a;
    if (a) {
        fCizim.fSecimGizle = true;
        Color = a->Nesne_ZeminRengi;
        GridFont = a->Nesne_Font.qfont();
        GridFontRengi = a->Nesne_Font.qcolor();
        fCizim.setSecimRengi(a->Nesne_AktifZeminRengi);
        fCizim.setSecimMetinRengi(a->Nesne_AktifFont.Color);
        for (auto& s : fHucreler.FSutunlar) {
            s->Renk = a->Nesne_ZeminRengi;
            s->YaziTipi = GridFont;
            s->YaziRengi = GridFontRengi;
        }
        FixedColor = a->Liste_BaslikRengi;
        FixedFont = a->Liste_BaslikFontu.qfont();
        FixedFontRengi = a->Liste_BaslikFontu.qcolor();
    }
    // Runs for null too, so colours and fonts set on single columns are lost either way. It has to
    // follow the assignments above, because the columns read the grid's values.
    for (auto& s : fHucreler.FSutunlar)
        s->AyarDegisti();
    viewport()->update();
}

void TMurvaXGrid::setResimListesi(TResimListesi* l) {
    fResimListesi = l;
    viewport()->update();
}

void TMurvaXGrid::setIzgaraTipi(TIzgaraTipi t) {
    fIzgaraTipi = t;
    if (t == itTakvim) {
        fCizim.setFixedYok(true);
        fHucreler.setGelismisSatirDenetimi(true);
        fTakvim.TakvimHazirla();
    }
    viewport()->update();
}

void TMurvaXGrid::IzgaraAyalrariniYap() {
    if (OnIzgaraAyarlari) OnIzgaraAyarlari(this);
}

void TMurvaXGrid::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    fYerlesim.GuncelleKaydirma();
    // Keeps the button at the right edge: in a viewport 400 wide, a 20-wide button moves to x =
    // 380.
    if (fTakvim.fTakvimDugmeSag)
        fTakvim.fTakvimDugmeSag->move(viewport()->width() - fTakvim.fTakvimDugmeSag->width(), 0);
}

// No pixels are shifted; the whole viewport is painted afresh at the new scroll position.
void TMurvaXGrid::scrollContentsBy(int, int) {
    viewport()->update();
}

bool TMurvaXGrid::SelectCell(int ACol, int ARow) {
    return fSecim.SelectCell(ACol, ARow);
}

void TMurvaXGrid::Aktar(const TMurvaXGrid& Source) {
    hide();
    if (parentWidget() != Source.parentWidget()) setParent(Source.parentWidget());
    TXGridHucreler& H = fHucreler;
    const TXGridHucreler& SH = Source.fHucreler;
    H.YenidenBoyutla(SH.fColCount, SH.fRowCount);
    for (int c = 0; c < H.fColCount && c < SH.SutunSayisi(); ++c) {
        // Assign writes the source's caption into row 0, so this grid's text is saved before and
        // put back after.
        const QString baslik = Cells(c, 0);
        H.FSutunlar[c]->Assign(*SH.FSutunlar[c]);
        setCells(c, 0, baslik); // texts stay this grid's own
    }
    H.fFixedCols = SH.fFixedCols;
    H.fFixedRows = SH.fFixedRows;
    DefaultColWidth = Source.DefaultColWidth;
    DefaultRowHeight = Source.DefaultRowHeight;
    H.fColWidths = SH.fColWidths;
    H.fRowHeights = SH.fRowHeights;
    // The positions are written straight to the fields, without passing through SelectCell.
    fSecim.fCol = Source.fSecim.fCol, fSecim.fRow = Source.fSecim.fRow;
    fSecim.fAnchorCol = Source.fSecim.fAnchorCol, fSecim.fAnchorRow = Source.fSecim.fAnchorRow;
    fYerlesim.fLeftCol = Source.fYerlesim.fLeftCol, fYerlesim.fTopRow = Source.fYerlesim.fTopRow;
    goRowSelect = Source.goRowSelect;
    fSecim.goRangeSelect = Source.fSecim.goRangeSelect;
    Color = Source.Color;
    FixedColor = Source.FixedColor;
    GridFont = Source.GridFont;
    GridFontRengi = Source.GridFontRengi;
    FixedFont = Source.FixedFont;
    FixedFontRengi = Source.FixedFontRengi;
    TXGridCizim& C = fCizim;
    const TXGridCizim& SC = Source.fCizim;
    C.fSecimGizle = SC.fSecimGizle;
    C.fSecimiGizle = SC.fSecimiGizle;
    C.fIzgaraCizgiRengi = SC.fIzgaraCizgiRengi;
    setXGridOzellikleri(Source.fXGridOzellikleri);
    C.fSecimRengi = SC.fSecimRengi;
    C.fSecimMetinRengi = SC.fSecimMetinRengi;
    C.fSecimCerceveRengi = SC.fSecimCerceveRengi;
    C.fSecimRengiBaslangic = SC.fSecimRengiBaslangic;
    C.fSecimRengiBitis = SC.fSecimRengiBitis;
    fIzgaraTipi = Source.fIzgaraTipi;
    C.fDikeyHiza = SC.fDikeyHiza;
    fIslemler.fSiralanacakSutun = Source.fIslemler.fSiralanacakSutun;
    H.fGelismisSatirDenetimi = SH.fGelismisSatirDenetimi;
    if (H.fGelismisSatirDenetimi) H.FSatirlar = SH.FSatirlar;
    fSecim.fSonSelCol = Source.fSecim.fSonSelCol, fSecim.fSonSelRow = Source.fSecim.fSonSelRow;
    C.fFixedYok = SC.fFixedYok;
    EditorGorunur = Source.EditorGorunur;
    C.setAktifImlec(SC.fAktifImlec);
    fTakvim.fTakvimGoster = Source.fTakvim.fTakvimGoster;
    Takvim = Source.Takvim;
    IzgaraKodu = Source.IzgaraKodu;
    fIslemler.fKesim = Source.fIslemler.fKesim;
    fIslemler.fKesildi = Source.fIslemler.fKesildi;
    OnDrawCell = Source.OnDrawCell;
    OnKeyDown = Source.OnKeyDown;
    OnAlanaGirdi = Source.OnAlanaGirdi;
    OnAlandanCikti = Source.OnAlandanCikti;
    OnEditorSec = Source.OnEditorSec;
    OnSecildi = Source.OnSecildi;
    OnSutunBoyutlandirildi = Source.OnSutunBoyutlandirildi;
    // Geometry is relative to the parent, so it follows the reparenting at the top. The scroll
    // bars are worked out from the new size before the grid is shown again.
    setGeometry(Source.geometry());
    fYerlesim.GuncelleKaydirma();
    setVisible(Source.isVisible());
    viewport()->update();
}

// Releases the cell objects at once, but the widget itself goes when control returns to the event
// loop, so a handler of this grid may call it. The pointer must not be kept after that.
void TMurvaXGrid::HafizadanAt() {
    for (auto& o : fHucreler.fObjects)
        o.reset();
    fIslemler.Temizle();
    deleteLater();
}

// ---- the widget's events, handed to the parts -----------------------------------------------

void TMurvaXGrid::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    fCizim.Ciz(p);
}

void TMurvaXGrid::keyPressEvent(QKeyEvent* e) {
    // Keys that fSecim does not take go on to the scroll area.
    if (!fSecim.TusBasildi(e)) QAbstractScrollArea::keyPressEvent(e);
}

void TMurvaXGrid::mousePressEvent(QMouseEvent* e) {
    fSecim.FareBasildi(e);
}

void TMurvaXGrid::mouseMoveEvent(QMouseEvent* e) {
    fSecim.FareHareketi(e);
}

void TMurvaXGrid::mouseReleaseEvent(QMouseEvent*) {
    fSecim.FareBirakildi();
}

void TMurvaXGrid::mouseDoubleClickEvent(QMouseEvent* e) {
    fSecim.FareCiftTiklandi(e);
}

void TMurvaXGrid::focusInEvent(QFocusEvent* e) {
    TAkilliAlan* ed = fDuzenleyici.Editor();
    // Brings back a hidden editor on the current cell. Position and text are set before it
    // appears, and it is enabled and shown before setFocus, since a disabled or hidden widget
    // cannot take the focus at once.
    if (EditorGorunur && ed && !ed->isVisible()) {
        fDuzenleyici.EditorPozisyon(Col(), Row(), false);
        ed->setText(Cells(Col(), Row()));
        ed->setEnabled(true);
        ed->show();
        ed->setFocus();
    }
    fCizim.OdakGeldi();
    QAbstractScrollArea::focusInEvent(e);
    viewport()->update();
}

void TMurvaXGrid::focusOutEvent(QFocusEvent* e) {
    fCizim.OdakGitti();
    QAbstractScrollArea::focusOutEvent(e);
    viewport()->update();
}
