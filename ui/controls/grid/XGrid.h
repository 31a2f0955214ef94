#pragma once
// TMurvaXGrid: the kit's own string grid. Per-column and per-row records, an object per cell
// (TAlan) with its colours, font, borders, alignment, rotation and merging, an in-place editor,
// a pulsing cursor colour, three looks (plain, spreadsheet, calendar), sorting, hiding and a
// clipboard of its own. Painted by the program; only the visible cells are drawn.
//
// The grid holds its parts, each with its own state: the cells (TXGridHucreler), where they lie
// on screen (TXGridYerlesim), the cursor and selection with keys and mouse (TXGridSecim), the
// cell editor (TXGridDuzenleyici), the painting (TXGridCizim), the whole-grid operations
// (TXGridIslemler), the files (TXGridDosya), the auto-save journal (TXGridOtomatikKayit) and the
// calendar look (TXGridTakvim). The grid itself keeps the options, the look-and-feel settings,
// the screen's handlers and the widget's events, and answers the most used requests itself.
#include "ui/controls/grid/XGridCizim.h"
#include "ui/controls/grid/XGridDosya.h"
#include "ui/controls/grid/XGridDuzenleyici.h"
#include "ui/controls/grid/XGridHucreler.h"
#include "ui/controls/grid/XGridIslemler.h"
#include "ui/controls/grid/XGridSecim.h"
#include "ui/controls/grid/XGridTakvim.h"
#include "ui/controls/grid/XGridTurleri.h"
#include "ui/controls/grid/XGridYerlesim.h"
#include <QAbstractScrollArea>
#include <QPointer>
#include <functional>
#include <memory>

class TMurvaXGrid : public QAbstractScrollArea {
    Q_OBJECT
public:
    using TMurvaXGridEvent = std::function<void(TMurvaXGrid*, int Col, int Row)>;
    using TOnAlanRengi = std::function<void(TMurvaXGrid*, int Col, int Row, QFont& YaziTipi,
                                            QColor& YaziRengi, QColor& Zemin)>;
    using TEditorSec = std::function<void(TMurvaXGrid*, int Col, int Row, TAkilliAlan*& Editor)>;
    using TSecildi = std::function<void(TMurvaXGrid*, int Col, int Row, QObject* Editor)>;
    using TAlanDegisti =
        std::function<void(TMurvaXGrid*, int Col, int Row, int& NewCol, int& NewRow, bool& Degisebilir)>;
    using TIcerikDegisti = std::function<void(TMurvaXGrid*, int Col, int Row, const QString& EskiIcerik,
                                              const QString& YeniIcerik)>;
    using TCompareProc = TXGridIslemler::TCompareProc;
    using TSwapProc = TXGridIslemler::TSwapProc;

    explicit TMurvaXGrid(QWidget* parent = nullptr);
    ~TMurvaXGrid() override;

    // ---- the parts ---------------------------------------------------------------------------
    TXGridHucreler& Hucreler() { return fHucreler; }
    const TXGridHucreler& Hucreler() const { return fHucreler; }
    TXGridYerlesim& Yerlesim() { return fYerlesim; }
    const TXGridYerlesim& Yerlesim() const { return fYerlesim; }
    TXGridSecim& Secim() { return fSecim; }
    const TXGridSecim& Secim() const { return fSecim; }
    TXGridDuzenleyici& Duzenleyici() { return fDuzenleyici; }
    const TXGridDuzenleyici& Duzenleyici() const { return fDuzenleyici; }
    TXGridCizim& Cizim() { return fCizim; }
    const TXGridCizim& Cizim() const { return fCizim; }
    TXGridIslemler& Islemler() { return fIslemler; }
    const TXGridIslemler& Islemler() const { return fIslemler; }
    TXGridDosya& Dosya() { return fDosya; }
    const TXGridDosya& Dosya() const { return fDosya; }
    TXGridOtomatikKayit& OtomatikKayit() { return fOtomatikKayit; }
    const TXGridOtomatikKayit& OtomatikKayit() const { return fOtomatikKayit; }
    TXGridTakvim& TakvimSayfasi() { return fTakvim; }
    const TXGridTakvim& TakvimSayfasi() const { return fTakvim; }

    // ---- the string grid underneath ---------------------------------------------------------
    // The largest grid a file or a step may ask for, and the largest column width and row height
    // (pixels): every sum of widths or heights stays within an int.
    static constexpr int EnFazlaSutun = 16384;
    static constexpr int EnFazlaSatir = 1048576;
    static constexpr qint64 EnFazlaHucre = 4194304;
    static constexpr int EnFazlaBoyut = 2000;
    // Empty when a grid of this size may be made; otherwise the message that refuses it.
    static QString BoyutHatasi(qint64 cols, qint64 rows);
    int ColCount() const { return fHucreler.ColCount(); }
    int RowCount() const { return fHucreler.RowCount(); }
    void setColCount(int n) { fHucreler.setColCount(n); }
    void setRowCount(int n) { fHucreler.setRowCount(n); }
    int FixedCols() const { return fHucreler.FixedCols(); }
    int FixedRows() const { return fHucreler.FixedRows(); }
    void setFixedCols(int n) { fHucreler.setFixedCols(n); }
    void setFixedRows(int n) { fHucreler.setFixedRows(n); }
    int ColWidths(int c) const { return fHucreler.ColWidths(c); }
    int RowHeights(int r) const { return fHucreler.RowHeights(r); }
    void setColWidths(int c, int w) { fHucreler.setColWidths(c, w); }
    void setRowHeights(int r, int h) { fHucreler.setRowHeights(r, h); }
    int DefaultColWidth = 64;
    int DefaultRowHeight = 20;
    QString Cells(int c, int r) const { return fHucreler.Cells(c, r); }
    void setCells(int c, int r, const QString& s) { fHucreler.setCells(c, r, s); }
    TAlan* Objects(int c, int r) const { return fHucreler.Objects(c, r); }
    TAlan* Alan(int Col, int Row, bool YoksaYarat) { return fHucreler.Alan(Col, Row, YoksaYarat); }
    int Col() const { return fSecim.Col(); }
    int Row() const { return fSecim.Row(); }
    void setCol(int c) { fSecim.setCol(c); }
    void setRow(int r) { fSecim.setRow(r); }
    TGridRect Selection() const { return fSecim.Selection(); }
    void setSelection(const TGridRect& g) { fSecim.setSelection(g); }
    void setTopRow(int r) { fYerlesim.setTopRow(r); }
    QRect CellRect(int c, int r) const { return fYerlesim.CellRect(c, r); }
    bool goRowSelect = false;
    TColor Color = clWindow;
    TColor FixedColor = clBtnFace;
    QFont GridFont = XGridVarsayilanFont();
    QColor GridFontRengi = Qt::black;
    QFont FixedFont = XGridVarsayilanFont();
    QColor FixedFontRengi = Qt::black;

    // ---- properties of its own -------------------------------------------------------------
    TMurvaXGridSutun& Sutun(int c) { return fHucreler.Sutun(c); }
    bool BuSutunGizli(int Sutun) const { return fHucreler.BuSutunGizli(Sutun); }
    bool BuSatirGizli(int Satir) const { return fHucreler.BuSatirGizli(Satir); }
    void setGelismisSatirDenetimi(bool b) { fHucreler.setGelismisSatirDenetimi(b); }
    TMurvaXGridOzellikleri XGridOzellikleri() const { return fXGridOzellikleri; }
    void setXGridOzellikleri(TMurvaXGridOzellikleri o);
    bool Ozellik(TMurvaXGridOzelligi o) const { return fXGridOzellikleri & XO(o); }
    TIzgaraTipi IzgaraTipi() const { return fIzgaraTipi; }
    virtual void setIzgaraTipi(TIzgaraTipi t);
    // The look-and-feel settings (not owned): colours and fonts of cells, selection and headers.
    const TAyar* Ayar() const { return fAyar; }
    void setAyar(const TAyar* a);
    // The picture list of the cells' pictures (not owned).
    TResimListesi* ResimListesi() const { return fResimListesi; }
    void setResimListesi(TResimListesi* l);
    int GridLineWidth() const { return fCizim.GridLineWidth(); }
    TColor SecimRengi() const { return fCizim.SecimRengi(); }
    void setSecimRengi(TColor c) { fCizim.setSecimRengi(c); }
    TColor SecimMetinRengi() const { return fCizim.SecimMetinRengi(); }
    void setSecimMetinRengi(TColor c) { fCizim.setSecimMetinRengi(c); }
    void setSecimCerceveRengi(TColor c) { fCizim.setSecimCerceveRengi(c); }
    TColor SecimRengiAktif() const { return fCizim.SecimRengiAktif(); }
    void setIzgaraCizgiRengi(TColor c) { fCizim.setIzgaraCizgiRengi(c); }
    void setDikeyHiza(TTextLayout h) { fCizim.setDikeyHiza(h); }
    void setAktifImlec(bool b) { fCizim.setAktifImlec(b); }
    bool OtomatikSatirEkle = false;
    QString IzgaraKodu;
    bool BasliklariOrtala = false;
    bool YildizKopya = false;
    bool EditorGorunur = false;
    // The calendar look's settings (kept by the calendar part).
    TXTakvim& Takvim = fTakvim.Ayarlar;

    TSecildi OnSecildi;
    TEditorSec OnEditorSec;
    TMurvaXGridEvent OnAlanaGirdi, OnAlandanCikti, OnEditorDugmesiBasildi, OnDegisti, OnEditorAktif;
    std::function<void(TMurvaXGrid*)> OnSutunBoyutlandirildi, OnIzgaraAyarlari;
    TAlanDegisti OnAlanDegisti;
    TOnAlanRengi OnAlanRengi;
    TIcerikDegisti OnIcerikDegisti;
    // A screen's own cell drawing; non-fixed cells are left to it unless the painting's
    // DefaultCellDraw.
    std::function<void(TMurvaXGrid*, QPainter&, int Col, int Row, QRect, TGridDrawState)> OnDrawCell;
    std::function<void(TMurvaXGrid*, int Key, Qt::KeyboardModifiers)> OnKeyDown;

    // ---- cells, rows and columns -------------------------------------------------------------
    TAkilliAlan* Editor() const { return fDuzenleyici.Editor(); }
    void BaslikHarfleriYaz() { fHucreler.BaslikHarfleriYaz(); }
    void SatirNumaralariniYaz() { fHucreler.SatirNumaralariniYaz(); }
    void IzgaraAyalrariniYap();
    // The cursor's move onto a cell, as a screen's grid may refine it.
    virtual bool SelectCell(int ACol, int ARow);
    void Grupla(TGridRect Rect) { fIslemler.Grupla(Rect); }
    void GrubuCoz(int Col, int Row) { fIslemler.GrubuCoz(Col, Row); }
    void SatirEkle(int Row, int Count) { fIslemler.SatirEkle(Row, Count); }
    void SatirSil(int Row, int Count) { fIslemler.SatirSil(Row, Count); }
    void SatirYerDegistir(int Row1, int Row2) { fIslemler.SatirYerDegistir(Row1, Row2); }
    void SutunGizle(int Sutun) { fIslemler.SutunGizle(Sutun); }
    void SutunGoster(int Sutun) { fIslemler.SutunGoster(Sutun); }
    void SatirGizle(int Satir) { fIslemler.SatirGizle(Satir); }
    void SatirGoster(int Satir) { fIslemler.SatirGoster(Satir); }
    void SiralaAZ(int Sutun) { fIslemler.SiralaAZ(Sutun); }
    // Takes over the layout, settings and handlers of another grid (not its texts).
    void Aktar(const TMurvaXGrid& Source);
    // Frees every cell object, empties the grid and deletes it.
    void HafizadanAt();

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    bool focusNextPrevChild(bool) override { return false; }

private:
    TXGridHucreler fHucreler{this};
    TXGridYerlesim fYerlesim{this};
    TXGridSecim fSecim{this};
    TXGridDuzenleyici fDuzenleyici{this};
    TXGridCizim fCizim{this};
    TXGridIslemler fIslemler{this};
    TXGridDosya fDosya{this};
    TXGridOtomatikKayit fOtomatikKayit{this};
    TXGridTakvim fTakvim{this};
    TMurvaXGridOzellikleri fXGridOzellikleri = 0;
    TIzgaraTipi fIzgaraTipi = itStandard;
    QPointer<const TAyar> fAyar;
    QPointer<TResimListesi> fResimListesi;
};
