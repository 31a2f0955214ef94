#pragma once
// TMurvaXGrid: the kit's own string grid. Per-column and per-row records, an object per cell
// (TAlan) with its colours, font, borders, alignment, rotation and merging, an in-place editor,
// a pulsing cursor colour, three looks (plain, spreadsheet, calendar), sorting, hiding and a
// clipboard of its own. Painted by the program; only the visible cells are drawn.
#include "ui/controls/AkilliAlan.h"
#include "ui/controls/Ayar.h"
#include "ui/controls/MenuDugme.h"
#include "ui/controls/ResimListesi.h"
#include <QAbstractScrollArea>
#include <QDate>
#include <QFont>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

class TMurvaXGrid;
class QIODevice;

// The auto-save control record: 136 bytes as the control file holds it.
struct TOtomatikKayitFormati {
    bool KayitDurumu = true;
    int16_t FirmaYili = 0;
    QByteArray FirmaKodu; // up to 20 characters
    int8_t FisTipi = 0;
    QByteArray Tarih; // up to 13 characters
    long double FisNo = 0;
    QByteArray Aciklama; // up to 50 characters
    QByteArray KasaKodu; // up to 34 characters
    static constexpr int Boyut = 136;
    QByteArray Yaz() const;
    static TOtomatikKayitFormati Oku(const QByteArray& b);
};

enum TIzgaraTipi : uint8_t { itStandard, itXCell, itTakvim };

enum TMurvaXGridOzelligi : uint8_t {
    xoIzgaraCizgisi,
    xoSecimCercevesi,
    xoKursorOtomatikAtlama,
    xoSatirSec,
    xoDuzenlenebilir,
    xoKopyala,
    xoYapistir,
    xoSatirEkle,
    xoSatirSil,
    xoSiraNo,
    xoOtomatikSatirYuksekligi
};
// The option set, bit n for ordinal n (16 bits as stored).
using TMurvaXGridOzellikleri = uint16_t;
constexpr TMurvaXGridOzellikleri XO(TMurvaXGridOzelligi o) {
    return TMurvaXGridOzellikleri(1u << o);
}

enum THareketTipi : uint8_t { htSola, htSaga, htUste, htAlta, htSonrakine };
enum TYapistirmaTuru : uint8_t { ytYok, ytNormal, ytSatir, ytMetin };
enum TCerceveStili : uint8_t { xcSol, xcSag, xcUst, xcAlt, xcSolUstSagAlt, xcSolAltSagUst };
using TCerceve = uint8_t; // bit n for ordinal n
constexpr TCerceve XC(TCerceveStili s) {
    return TCerceve(1u << s);
}
constexpr TCerceve xcDortYan = XC(xcSol) | XC(xcSag) | XC(xcUst) | XC(xcAlt);
enum TSiralamaTipi : uint8_t { stMetin, stTarih, stSayi };
enum TOzellikTuru : uint8_t { otMetin, otListe, otDugme, otSpin };
using TOzellikTipi = uint8_t;
enum TAlignment : uint8_t { taLeftJustify, taRightJustify, taCenter };
// Draw state of a cell, bits as the string grid gives them.
using TGridDrawState = uint8_t;
constexpr TGridDrawState gdSelected = 1, gdFocused = 2, gdFixed = 4;

// A rectangle of cells, bounds included. Right/Bottom may be smaller than Left/Top when the
// anchor should sit at the far corner.
struct TGridRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool operator==(const TGridRect&) const = default;
};
TGridRect GridRect(int x, int y, int x1, int y1);

// A colour channel shift: each of red, green, blue by Fark, clamped to 0..255; top byte dropped.
TColor RenkKaydir(TColor Renk, int Fark);

// Lenient number reading of cell texts: signs, parentheses and any of , . / : ; \ as the decimal
// separator; letters are dropped. Never fails (0).
double SayiMetniOku(const QString& Metin);
// The same cleaning, then a strict integer conversion; throws std::invalid_argument otherwise.
int TamsayiMetniOku(const QString& Metin);

// The font of the kit's cells: "MS Sans Serif" 8 pt mapped to an installed sans font.
QFont XGridVarsayilanFont();

// The cell object.
struct TAlan {
    bool Kullan = true;
    int CerceveKalinligi = 0;
    TCerceve Cerceve = xcDortYan;
    TColor CerceveRengiSol = 0, CerceveRengiSag = 0, CerceveRengiAlt = 0, CerceveRengiust = 0;
    TColor CerceveRengiIc = 0;
    TColor Renk = 0xFFFFFF;
    TAlignment HizaYatay = taLeftJustify;
    TTextLayout HizaDikey = tlTop;
    QFont Font = XGridVarsayilanFont();
    QColor FontRengi = Qt::black;
    int GrupBaskaniSatir = -1, GrupBaskaniSutun = -1;
    uint16_t GrupSag = 0, GrupAlt = 0;
    QString Formul;
    int ResimIndex = -1;
    int Aci = 0;
    bool KelimeBol = false;
    float KarakterAraligi = 0;
    bool GruptaMi() const { return GrupBaskaniSatir != -1; }
};

class TMurvaXGridSutun {
public:
    explicit TMurvaXGridSutun(TMurvaXGrid* grid, int index);
    TMurvaXGrid* Grid() const { return fGrid; }
    int Index() const { return fIndex; }
    QString Baslik() const;
    void setBaslik(const QString& s);
    int Width() const;
    void setWidth(int w);
    bool Gizli() const { return fGizli; }
    void setGizli(bool g);
    void setRenk(TColor c);
    void setYaziTipi(const QFont& f, QColor renk = Qt::black);
    void setHiza(TAlignment h);
    void AyarDegisti();
    void Assign(const TMurvaXGridSutun& o);

    TColor Renk;
    QFont YaziTipi;
    QColor YaziRengi = Qt::black;
    TAlignment Hiza = taLeftJustify;
    int Tag = 0, Tag1 = 0;
    QString TagStr;
    TSiralamaTipi SiralamaTipi = stMetin;
    TTextLayout ResimHizaDikey = tlCenter;
    TAlignment ResimHizaYatay = taCenter;
    TCerceve Cerceve = 0;
    int CizgiKalinligi = 1;
    TColor CizgiRengiSol, CizgiRengiSag, CizgiRengiUst, CizgiRengiAlt;
    int GercekGenislik = 64;

private:
    friend class TMurvaXGrid;
    TMurvaXGrid* fGrid;
    int fIndex;
    bool fGizli = false;
};

struct TMurvaXGridSatir {
    int16_t GercekGenislik = 64;
    bool Gizli = false;
    int Tag = 0;
    TOzellikTipi OzelikTipi = 0;
    uint8_t AltSatir = 0;
    bool fAltSatirAcik = true;
};

// Settings of the calendar look (colours as $BBGGRR values).
struct TXTakvim {
    QDate Tarih = QDate::currentDate();
    bool Hafta = true;
    bool Dugmeler = true;
    QFont Font_Baslik = [] {
        QFont f = XGridVarsayilanFont();
        f.setBold(true);
        return f;
    }();
    QColor Font_BaslikRengi = Qt::white;
    QFont Font_GunIsimleri = Font_Baslik;
    QColor Font_GunIsimleriRengi = Qt::black;
    QFont Font_Hafta = XGridVarsayilanFont();
    TColor Font_HaftaRengi = 0x804000;
    TColor Renk_Baslik = 0xC08000;
    TColor Renk_Cizgi = 0xC0C0C0;
    TColor Renk_Cumartesi = 0xFFFFFF;
    TColor Renk_CumartesiFont = 0;
    TColor Renk_Pazar = 0xF4F4FF;
    TColor Renk_PazarFont = 0xFF;
    TColor Renk_Hafta = 0xF8F8F8;
    TColor Renk_DigerGunler = 0xC0C0C0;
    TColor Renk_GunIsimleri = 0xFFFFFF;
    int BaslikYuksekligi = 22;
};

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
    using TCompareProc = std::function<int(TMurvaXGrid*, int SortCol, int row1, int row2)>;
    using TSwapProc = std::function<void(TMurvaXGrid*, int SortCol, int row1, int row2)>;

    explicit TMurvaXGrid(QWidget* parent = nullptr);
    ~TMurvaXGrid() override;

    // ---- the string grid underneath ---------------------------------------------------------
    // The largest grid a file or a step may ask for, and the largest column width and row height
    // (pixels): every sum of widths or heights stays within an int.
    static constexpr int EnFazlaSutun = 16384;
    static constexpr int EnFazlaSatir = 1048576;
    static constexpr qint64 EnFazlaHucre = 4194304;
    static constexpr int EnFazlaBoyut = 2000;
    // Empty when a grid of this size may be made; otherwise the message that refuses it.
    static QString BoyutHatasi(qint64 cols, qint64 rows);
    int ColCount() const { return fColCount; }
    int RowCount() const { return fRowCount; }
    void setColCount(int n);
    void setRowCount(int n);
    int FixedCols() const { return fFixedCols; }
    int FixedRows() const { return fFixedRows; }
    void setFixedCols(int n);
    void setFixedRows(int n);
    int ColWidths(int c) const { return fColWidths[c]; }
    int RowHeights(int r) const { return fRowHeights[r]; }
    void setColWidths(int c, int w);
    void setRowHeights(int r, int h);
    int DefaultColWidth = 64;
    int DefaultRowHeight = 20;
    QString Cells(int c, int r) const;
    void setCells(int c, int r, const QString& s);
    TAlan* Objects(int c, int r) const;
    // Puts a cell object into a cell (the grid owns it), freeing the one there.
    void setObjects(int c, int r, std::unique_ptr<TAlan> a);
    int Col() const { return fCol; }
    int Row() const { return fRow; }
    void setCol(int c);
    void setRow(int r);
    TGridRect Selection() const;
    void setSelection(const TGridRect& g);
    int LeftCol() const { return fLeftCol; }
    int TopRow() const { return fTopRow; }
    void setLeftCol(int c);
    void setTopRow(int r);
    int VisibleRowCount() const;
    int VisibleColCount() const;
    QRect CellRect(int c, int r) const; // empty when the cell is not on screen
    bool MouseToCell(QPoint p, int& c, int& r) const;
    bool goRowSelect = false;
    bool goRangeSelect = true;
    TColor Color = clWindow;
    TColor FixedColor = clBtnFace;
    QFont GridFont = XGridVarsayilanFont();
    QColor GridFontRengi = Qt::black;
    int GridLineWidth() const { return fIzgaraCizgiKalinligi; }

    // ---- properties of its own -------------------------------------------------------------
    bool SecimiGizle() const { return fSecimiGizle; }
    void setSecimiGizle(bool b);
    TMurvaXGridSutun& Sutun(int c) { return *FSutunlar[c]; }
    int SutunSayisi() const { return int(FSutunlar.size()); }
    TMurvaXGridSatir* Satir(int r) { return r >= 0 && r < int(FSatirlar.size()) ? &FSatirlar[r] : nullptr; }
    QFont FixedFont = XGridVarsayilanFont();
    QColor FixedFontRengi = Qt::black;
    TColor IzgaraCizgiRengi() const { return fIzgaraCizgiRengi; }
    void setIzgaraCizgiRengi(TColor c);
    TMurvaXGridOzellikleri XGridOzellikleri() const { return fXGridOzellikleri; }
    void setXGridOzellikleri(TMurvaXGridOzellikleri o);
    bool Ozellik(TMurvaXGridOzelligi o) const { return fXGridOzellikleri & XO(o); }
    TColor SecimRengi() const { return fSecimRengi; }
    void setSecimRengi(TColor c);
    TColor SecimMetinRengi() const { return fSecimMetinRengi; }
    void setSecimMetinRengi(TColor c);
    TColor SecimCerceveRengi() const { return fSecimCerceveRengi; }
    void setSecimCerceveRengi(TColor c);
    TColor SecimRengiAktif() const { return fSecimRengiBitis; }
    void setSecimRengiAktif(TColor c) { fSecimRengiBitis = c; }
    TIzgaraTipi IzgaraTipi() const { return fIzgaraTipi; }
    virtual void setIzgaraTipi(TIzgaraTipi t);
    TTextLayout DikeyHiza() const { return fDikeyHiza; }
    void setDikeyHiza(TTextLayout h);
    int SiralanacakSutun() const { return fSiralanacakSutun; }
    void setSiralanacakSutun(int c) { fSiralanacakSutun = c < 0 ? 0 : c; }
    bool GelismisSatirDenetimi() const { return fGelismisSatirDenetimi; }
    void setGelismisSatirDenetimi(bool b);
    bool FixedYok() const { return fFixedYok; }
    void setFixedYok(bool b);
    bool AktifImlec() const { return fAktifImlec; }
    void setAktifImlec(bool b);
    // The look-and-feel settings (not owned): colours and fonts of cells, selection and headers.
    const TAyar* Ayar() const { return fAyar; }
    void setAyar(const TAyar* a);
    // The picture list of the cells' pictures (not owned).
    TResimListesi* ResimListesi() const { return fResimListesi; }
    void setResimListesi(TResimListesi* l);
    bool OtomatikSatirEkle = false;
    QString IzgaraKodu;
    bool BasliklariOrtala = false;
    bool YildizKopya = false;
    bool DefaultCellDraw = false;
    bool EditorGorunur = false;
    bool OtomatikYukleme = false;
    bool Updating() const { return Tazeleme; }
    QString KontrolMetini() const { return fKontrolMetini; }

    TSecildi OnSecildi;
    TEditorSec OnEditorSec;
    TMurvaXGridEvent OnAlanaGirdi, OnAlandanCikti, OnEditorDugmesiBasildi, OnDegisti, OnEditorAktif;
    std::function<void(TMurvaXGrid*)> OnSutunBoyutlandirildi, OnIzgaraAyarlari;
    TAlanDegisti OnAlanDegisti;
    TOnAlanRengi OnAlanRengi;
    TIcerikDegisti OnIcerikDegisti;
    // A screen's own cell drawing; non-fixed cells are left to it unless DefaultCellDraw.
    std::function<void(TMurvaXGrid*, QPainter&, int Col, int Row, QRect, TGridDrawState)> OnDrawCell;
    std::function<void(TMurvaXGrid*, int Key, Qt::KeyboardModifiers)> OnKeyDown;

    // ---- model helpers -----------------------------------------------------------------------
    TAlan* Alan(int Col, int Row, bool YoksaYarat);
    // The cell editor: the kit's smart edit placed over the current cell while editing.
    TAkilliAlan* Editor() const { return fEditor; }
    void EditorMetni(const QString& Metin);
    bool Secilmis(int SutunNo, int SatirNo) const;
    bool SatirSecilmis(int SatirNo) const;
    bool SatirBos(int BaslangicSutunu, int SatirNo) const;
    int GizliSutunSayisi() const;
    double SutunToplami(int Sutun) const;
    void BaslikHarfleriYaz();
    void SatirNumaralariniYaz();
    void BeginUpdate();
    void EndUpdate();
    void Tazele_Satir(int SatirNo);
    void IzgaraAyalrariniYap();

    // ---- cursor, editor, merged cells --------------------------------------------------------
    virtual bool SelectCell(int ACol, int ARow);
    void Hareket(THareketTipi HareketTipi);
    void EditorGoster(int Sutun, int Satir);
    void EditorPozisyon(int Sutun, int Satir, bool ZeminDoldur);
    void EditorGizle();
    void EditorSifirla();
    // The editor's key handler; answers whether the key was consumed.
    bool EditorKeyDown(int Key, Qt::KeyboardModifiers Shift);
    void EditorDugmesineBas();
    void DuzenlemeyiBaslat();
    void Grupla(TGridRect Rect);
    void GrubuCoz(int Col, int Row);
    void GrubuSec(int Col, int Row);

    // ---- rows, columns, sorting, clipboard ---------------------------------------------------
    void SatirEkle(int Row, int Count);
    void SatirSil(int Row, int Count);
    void SatirTemizle(int Row, int Count);
    void SatirTemizleEx(int Row, int Count);
    void SatirYerDegistir(int Row1, int Row2);
    void SutunSil(int SutunNo);
    void Temizle();
    void Temizle_Ic();
    void SutunGizle(int Sutun);
    void SutunGoster(int Sutun);
    void SutunGoster_Tumu();
    bool BuSutunGizli(int Sutun) const;
    void SatirGizle(int Satir);
    void SatirGoster(int Satir);
    void SatirGoster_Tumu();
    bool BuSatirGizli(int Satir) const;
    void OtomatikSutunGenisligi(int Sutun, int Minimum);
    void OtomatikSutunGenislikleri(int Minimum);
    void SiralaAZ(int Sutun);
    void Sirala(int col, TCompareProc compare, TSwapProc swap);
    int VarsayilanKarsilastir(int SortCol, int row1, int row2) const;
    TYapistirmaTuru KopyalamaTuru() const;
    TYapistirmaTuru YapistirmaTuru() const;
    void Kopyala();
    void Kes();
    void Yapistir();
    int Bul(int SutunNo, int Baslangic, const QString& Aranan) const;
    int BulveUzerineGit(int SutunNo, int Baslangic, const QString& Aranan);
    void Al(const TMurvaXGrid& Source);
    // Takes over the layout, settings and handlers of another grid (not its texts).
    void Aktar(const TMurvaXGrid& Source);
    // Frees every cell object, empties the grid and deletes it.
    void HafizadanAt();
    void DegisiklikBildir();
    // The transfer file of a copied block (rows: the whole rows' file).
    QString AktarimDosyasi(bool Satirlar) const;

    // ---- file formats ------------------------------------------------------------------------
    // The grid text (layout and content) as 8-bit text in the ANSI code page.
    QByteArray IzgaraMetni() const;
    // Reads a grid text into a new grid and takes it over only when it reads whole; a bad text
    // leaves this grid as it was and answers false with the reason in Hata.
    bool IzgaraMetniOku(const QByteArray& metin, QString* Hata = nullptr);
    bool StringStreamKaydet(QIODevice& Stream) const;
    bool StringStreamYukle(QIODevice& Stream, QString* Hata = nullptr);
    bool StreamKaydet(QIODevice& Stream) const;
    bool StreamYukle(QIODevice& Stream, QString* Hata = nullptr);
    bool DosyayaKaydet(const QString& DosyaAdi) const;
    bool DosyadanYukle(const QString& DosyaAdi, QString* Hata = nullptr);
    QByteArray IcerikMetni() const;
    bool IcerikMetniOku(const QByteArray& metin, QString* Hata = nullptr);
    bool IcerikKaydet(const QString& DosyaAdi) const;
    bool IcerikYukle(const QString& DosyaAdi, QString* Hata = nullptr);
    // Takes over the layout, records, texts and cell objects of another grid.
    void IcerigiAl(TMurvaXGrid& Kaynak);

    // ---- auto-save journal -------------------------------------------------------------------
    TOtomatikKayitFormati OtomatikKayitFormati;
    QString OtomatikKayitDosyasi() const { return fOtomatikKayitDosyasi; }
    void setOtomatikKayitDosyasi(const QString& Ad);
    QString OtomatikKayitKontrolDosyasi() const { return fOtomatikKayitKontrolDosyasi; }
    bool OtomatikKayitAcik() const { return fOtomatikKayit; }
    void OtomatikKayit_Basla();
    void OtomatikKayit_Bitir() { fOtomatikKayit = false; }
    void OtomatikKayit_Sil();
    // Replays the journal; a malformed line leaves the grid as it was and answers false.
    bool OtomatikKayit_Yukle(QString* Hata = nullptr);
    TOtomatikKayitFormati OtomatikKayit_Kontrol() const;
    void OtomatikKayit_KontrolDosyasiKayit(bool KayitYapildi);

    // ---- calendar look -----------------------------------------------------------------------
    TXTakvim Takvim;
    bool TakvimGoster() const { return fTakvimGoster; }
    void setTakvimGoster(bool b);
    void TakvimHazirla();
    void OncekiAy() { TakvimSayfaDegistir(-1); }
    void SonrakiAy() { TakvimSayfaDegistir(1); }
    void TakvimSayfaDegistir(int Fark);
    TMenuDugme* TakvimDugmesi(bool Sag) const { return Sag ? fTakvimDugmeSag : fTakvimDugmeSol; }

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

    // Cell drawing pipeline.
    void DrawCell(QPainter& p, int ACol, int ARow, QRect ARect, TGridDrawState AState);
    void AlanDoldur(QPainter& p, TGridDrawState State, int Col, int Row, QRect TexRect);
    void AlanCiz(QPainter& p, QRect rect, bool bitmap, int Row, int Col, TGridDrawState State);
    void AlanCerceveCiz(QPainter& p, TGridDrawState State, QRect& rect, int Row, int Col);
    void SecimCercevesiCiz(QPainter& p);
    void EditorYarat();
    // A cell picture into the cell's rectangle, placed by the column, scaled down when too big.
    void HucreResmiCiz(QPainter& p, const QRect& alan, const TXResim& resim, const TMurvaXGridSutun* sutun);
    // Text of a cell; answers the size of the text block.
    QSize AlanMetniCiz(QPainter& p, QRect r, const QString& s, const QFont& f, QColor renk, TAlignment h,
                       TTextLayout v, int aci, bool kelimeBol, float aralik);
    void AlanaGir(int Col, int Row);
    void AlandanCik(int Col, int Row);
    void ImlecRengiAdimi();
    void KaydirmaAdimi();
    void Tikla();
    void SizeChanged();
    void SonaGit(bool ctrl);
    // The platform's move of the cursor: asks SelectCell, then moves; Shift extends.
    bool FocusCell(int c, int r, bool moveAnchor);
    bool BuSatirGizliIc(int r) const;
    void GuncelleKaydirma();
    void HucreyiYenidenCiz(int c, int r, TGridDrawState st, bool notSelect = false);
    int AlanDurumu(int c, int r) const;
    std::unique_ptr<TAlan>& ObjRef(int c, int r) { return fObjects[hucre(c, r)]; }
    // Where a cell is stored: rows are reached through the row index, so sorting and moving rows
    // move index entries, not cells.
    size_t hucre(int c, int r) const { return size_t(fSatirYeri[size_t(r)]) * size_t(fColCount) + size_t(c); }
    // Stores the rows in their shown order again (before the storage is resized).
    void SatirSirasiniDuzelt();
    void YenidenBoyutla(int cols, int rows);
    void AlanDegisikligiKaydet(int c, int r);
    void TamKayitYaz();
    void SatirIslemiBitir(int col, int row, int top, bool editor);
    // Moves rows as blocks (through the row index).
    void SatirlariTasi(int kaynak, int hedef, int adet);

    bool Tazeleme = false;
    bool Ciziliyor = false;

private:
    friend class TMurvaXGridSutun;
    int fColCount = 5, fRowCount = 5, fFixedCols = 1, fFixedRows = 1;
    std::vector<int> fColWidths, fRowHeights;
    std::vector<QString> fCells;
    std::vector<std::unique_ptr<TAlan>> fObjects;
    std::vector<int> fSatirYeri; // shown row -> stored row
    bool fSatirSirasiKarisik = false;
    int fCol = 1, fRow = 1, fAnchorCol = 1, fAnchorRow = 1, fLeftCol = 1, fTopRow = 1;

    QPoint fAktifAlan{0, 0};
    QString fKontrolMetini;
    int fAktifCellCol = -1, fAktifCellRow = -1;
    QString fCellGirisMetni;
    bool notSelectControl = false;
    bool notSelectCell = false;
    QTimer Timer, ScrollTimer;
    bool fSecimGizle = false, fSecimiGizle = false;
    TAkilliAlan* fEditor = nullptr;
    std::unique_ptr<TAkilliAlanIzgarasi> fEditorBaglantisi;
    TColor fIzgaraCizgiRengi = 0;
    int fIzgaraCizgiKalinligi = 0;
    TMurvaXGridOzellikleri fXGridOzellikleri = 0;
    TColor fSecimRengi = 0, fSecimMetinRengi = 0, fSecimCerceveRengi = 0;
    TIzgaraTipi fIzgaraTipi = itStandard;
    int fSonYon = 0;
    std::vector<std::unique_ptr<TMurvaXGridSutun>> FSutunlar;
    std::vector<TMurvaXGridSatir> FSatirlar;
    TTextLayout fDikeyHiza = tlTop;
    int fSiralanacakSutun = 0;
    bool fGelismisSatirDenetimi = false;
    int ClickCol = -1, ClickRow = -1;
    int fSonSelCol = -1, fSonSelRow = -1;
    bool fFixedYok = false;
    TColor fSecimRengiBaslangic = 0, fSecimRengiBitis = 0x1FFFFFFF;
    int fSecimRengiDegeri = 0;
    bool fSecimRengiYonu = false, fAktifImlec = false;
    int _IlkSatir = -1, MouseY = 0;
    TGridRect fKesim{-1, -1, -1, -1};
    bool fKesildi = false;
    int fMouseX = 0, fMouseY = 0;
    int SonDrawRow = -1, SonDrawYukseklik = 0;
    bool fSecimSuruklenyor = false;
    bool fTakvimGoster = false;
    TMenuDugme *fTakvimDugmeSol = nullptr, *fTakvimDugmeSag = nullptr;
    QPointer<const TAyar> fAyar;
    QPointer<TResimListesi> fResimListesi;
    bool fOtomatikKayit = false;
    QString fOtomatikKayitDosyasi, fOtomatikKayitKontrolDosyasi;
};
