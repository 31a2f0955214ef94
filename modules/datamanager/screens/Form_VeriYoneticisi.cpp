/*
 * Builds the window of the SQL console: a table list, an editor with line numbers and completion,
 * parameter rows, a message box and an editable result grid. Calistir takes the editor's text,
 * lets SQLKonsolu split and run it, and fills TSonucModeli, while an edited cell goes back to the
 * database through SonucHucresiDegisti. Statements and cell edits share one long-lived
 * transaction, fIslem, which stays open until the user saves or cancels, though each part of a
 * script commits it at once. fAnahtar, fKolonlar and fSonucTablosu describe the result now in the
 * grid and must change together with it. fDolduruluyor must be set while the code itself changes
 * the model, since the model's signals would otherwise be taken for the user's edits.
 */
#include "modules/datamanager/screens/Form_VeriYoneticisi.h"

#include "modules/datamanager/screens/Form_VeriYoneticisiBul.h"

#include "core/db/TabloXml.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/MurvaSynSQL.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/Transaction.h"
#include "ui/framework/YetkiKontrol.h"

#include <QAbstractItemView>
#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QCompleter>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QSplitter>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>
#include <QTreeView>
#include <QVBoxLayout>

using namespace Kitaplik;

namespace {

// Makes a button and places it in the layout; the object name is what identifies it from outside
// the constructor.
QPushButton* Dugme(QLayout* l, const QString& Metin, const QString& Ipucu, const QString& Ad) {
    auto* b = new QPushButton(Metin);
    b->setToolTip(Ipucu);
    b->setObjectName(Ad);
    l->addWidget(b);
    return b;
}

const QString kOnayBasligi = QStringLiteral("DİKKAT !! ONAY BEKLENİYOR");

// The wait cursor for as long as the object lives, however the work it covers ends.
class TMesgulImlec {
public:
    // Override cursors form a stack, so nested objects of this class work as long as each push has
    // its own restore.
    TMesgulImlec() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TMesgulImlec() { QGuiApplication::restoreOverrideCursor(); }
    // Not copyable, since a copy would restore a cursor it never set.
    TMesgulImlec(const TMesgulImlec&) = delete;
    TMesgulImlec& operator=(const TMesgulImlec&) = delete;
};

// The completion list's roles: the word to insert, and each column's look as rich text.
constexpr int TamamlamaKelimesi = Qt::UserRole + 1;
// The markup is kept in a role of its own, so matching and inserting work on the plain word.
constexpr int TamamlamaGorunumu = Qt::UserRole + 2;
// Characters that end a word for the completion.
const QString KelimeSonu = QStringLiteral("()[]. ");
constexpr int NoktaGecikmesi = 300; // ms after a "." before the list opens by itself

// Draws a completion row in the colours and weights of its markup; a chosen row in the
// selection's own colours, so it stays readable.
class TTamamlamaCizici : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Paints in two passes: the style first draws the row without its text, which gives the
    // background and the selection, and a text document then draws the markup on top.
    void paint(QPainter* p, const QStyleOptionViewItem& Secenek, const QModelIndex& i) const override {
        QStyleOptionViewItem o = Secenek;
        initStyleOption(&o, i);
        const bool secili = o.state & QStyle::State_Selected;
        // Cleared before the style draws, or the plain text would appear underneath the rich text.
        o.text.clear();
        o.widget->style()->drawControl(QStyle::CE_ItemViewItem, &o, p, o.widget);
        QTextDocument d;
        d.setDocumentMargin(1);
        d.setDefaultFont(o.font);
        d.setHtml(i.data(TamamlamaGorunumu).toString());
        // Going through plain text drops the markup's colours, so the selection's text colour set
        // on the paint context below takes effect.
        if (secili) d.setPlainText(d.toPlainText());
        p->save();
        p->translate(o.rect.topLeft());
        // The painter has already been moved to the row's corner, so the clip is given from 0,0.
        // It keeps a long entry from running into the next column.
        p->setClipRect(QRect(QPoint(), o.rect.size()));
        QAbstractTextDocumentLayout::PaintContext ctx;
        if (secili) ctx.palette.setColor(QPalette::Text, o.palette.color(QPalette::HighlightedText));
        d.documentLayout()->draw(p, ctx);
        p->restore();
    }
};

QString SureMetni(qint64 a, qint64 b, qint64 c) {
    return QStringLiteral("Execute : %1 ms  /  Fetch : %2 ms  /  Grid Doldurma : %3 ms").arg(a).arg(b).arg(c);
}

} // namespace

namespace {

// The gutter beside the editor; the editor knows where its lines are and paints it.
class TSatirNumaralari : public QWidget {
public:
    // The editor is parent and data source in one, so the plain pointer fEditor stays valid for
    // the gutter's whole life.
    explicit TSatirNumaralari(TSQLEditoru* Editor) : QWidget(Editor), fEditor(Editor) {
        setObjectName(QStringLiteral("SatirNumaralari"));
    }
    QSize sizeHint() const override { return {fEditor->SatirNumarasiGenisligi(), 0}; }

protected:
    // Only passes the event on: the positions of the lines come from protected members of the text
    // edit, which the editor class can reach.
    void paintEvent(QPaintEvent* e) override { fEditor->SatirNumaralariniCiz(e); }

private:
    TSQLEditoru* fEditor;
};

} // namespace

TSQLEditoru::TSQLEditoru(QWidget* parent)
    : QPlainTextEdit(parent), fSatirNumaralari(new TSatirNumaralari(this)) {
    // More lines may need one more digit, so the gutter's width is checked whenever the number of
    // lines changes.
    connect(this, &QPlainTextEdit::blockCountChanged, this, [this] { GenislikGuncelle(); });
    // Scrolling moves the numbers with the text; any other repaint of the text repaints them.
    connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect& r, int dy) {
        if (dy)
            fSatirNumaralari->scroll(0, dy);
        else
            fSatirNumaralari->update(0, r.y(), fSatirNumaralari->width(), r.height());
        // An update that covers the whole viewport may come from a change of layout, so the width
        // is checked then as well.
        if (r.contains(viewport()->rect())) GenislikGuncelle();
    });
    GenislikGuncelle();
}

// Room for the digits of the last line number, at least three, plus 10 pixels. With 1234 lines the
// loop divides three times, so four digits are measured. Because of the minimum the text does not
// shift as a short query grows past 9 or 99 lines.
int TSQLEditoru::SatirNumarasiGenisligi() const {
    int basamak = 1;
    for (int n = std::max(1, blockCount()); n >= 10; n /= 10)
        ++basamak;
    return 10 + fontMetrics().horizontalAdvance(QLatin1Char('9')) * std::max(3, basamak);
}

void TSQLEditoru::GenislikGuncelle() {
    // Setting the margins can resize the viewport and so lead back here through resizeEvent;
    // comparing first ends that round once the margin is right.
    if (viewportMargins().left() != SatirNumarasiGenisligi())
        setViewportMargins(SatirNumarasiGenisligi(), 0, 0, 0);
    // The gutter lies over the left margin just reserved, inside the editor's frame and over its
    // full height.
    const QRect r = contentsRect();
    fSatirNumaralari->setGeometry(r.left(), r.top(), SatirNumarasiGenisligi(), r.height());
}

// Gives the one-based number and the top edge in viewport pixels of each line in view. It walks
// from the first visible block and stops at the first one that starts below the viewport, so the
// cost depends on the window's height and not on the length of the text.
QList<QPair<int, int>> TSQLEditoru::GorunenSatirlar() const {
    QList<QPair<int, int>> satirlar;
    QTextBlock b = firstVisibleBlock();
    qreal ust = blockBoundingGeometry(b).translated(contentOffset()).top();
    const int alt = viewport()->height();
    for (; b.isValid() && ust <= alt; b = b.next()) {
        if (b.isVisible()) satirlar << qMakePair(b.blockNumber() + 1, qRound(ust));
        ust += blockBoundingRect(b).height();
    }
    return satirlar;
}

// Painting is limited to the rectangle of the event: the background, the dividing line at the
// right edge, then the numbers whose row touches that rectangle. The numbers end 4 pixels before
// the line.
void TSQLEditoru::SatirNumaralariniCiz(QPaintEvent* e) {
    QPainter p(fSatirNumaralari);
    p.fillRect(e->rect(), palette().color(QPalette::Window));
    p.setPen(palette().color(QPalette::Mid));
    const int sag = fSatirNumaralari->width() - 1;
    p.drawLine(sag, e->rect().top(), sag, e->rect().bottom());
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    const int yukseklik = fontMetrics().height();
    for (const auto& [no, ust] : GorunenSatirlar())
        if (ust + yukseklik >= e->rect().top() && ust <= e->rect().bottom())
            p.drawText(0, ust, sag - 4, yukseklik, Qt::AlignRight | Qt::AlignVCenter, QString::number(no));
}

// While the completion list is open, the completer offers the keys to the editor first and acts
// itself on those left unaccepted. Ignoring these lets it choose or close; handled here, Enter
// would break the line and Tab would insert a tab.
void TSQLEditoru::keyPressEvent(QKeyEvent* e) {
    if (TamamlamaListesi && TamamlamaListesi->isVisible()) switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Escape:
            e->ignore();
            return;
        default:
            break;
        }
    QPlainTextEdit::keyPressEvent(e);
}

void TSQLEditoru::resizeEvent(QResizeEvent* e) {
    // The base class goes first, so that the gutter is placed by the new size.
    QPlainTextEdit::resizeEvent(e);
    GenislikGuncelle();
}

void TSQLEditoru::changeEvent(QEvent* e) {
    QPlainTextEdit::changeEvent(e);
    // The gutter is measured in the editor's font, so a new font changes its width.
    if (e->type() == QEvent::FontChange) GenislikGuncelle();
}

// The result rows of a run. Every row is fetched before the grid is filled; with "Hızlı Mod" the
// grid is given the rows as its view reaches them, a batch at a time, instead of all at once.
class TSonucModeli : public QStandardItemModel {
public:
    using QStandardItemModel::QStandardItemModel;

    static constexpr qsizetype HizliParti = 100;

    // Each cell keeps, besides what it shows, its text as an export writes it.
    static constexpr int AktarimRolu = Qt::UserRole + 1;

    // Empties the rows, the columns and the header, as well as the rows still waiting. Calistir
    // therefore sets the header labels anew for each result.
    void Temizle() {
        clear();
        fBekleyen.clear();
        fBekleyenAktarim.clear();
        fSiradaki = 0;
    }
    // Rows with one value per column (null as an invalid variant), and their export texts.
    void Doldur(QList<QList<QVariant>> Satirlar, QList<QStringList> Aktarim, bool Duzenlenebilir,
                bool Hizli) {
        // The new rows only wait here at first. In fast mode the view draws them in through
        // canFetchMore and fetchMore; otherwise one call to Ekle hands over all of them.
        fBekleyen = std::move(Satirlar);
        fBekleyenAktarim = std::move(Aktarim);
        fSiradaki = 0;
        fDuzenlenebilir = Duzenlenebilir;
        if (!Hizli) Ekle(fBekleyen.size());
    }
    // The whole result as the grid holds it, with its edits, also the rows not given to it yet.
    TabloXml::TSonucTablosu AktarimTablosu(const QStringList& Sutunlar) const {
        TabloXml::TSonucTablosu t;
        t.Sutunlar = Sutunlar;
        // Rows already in the grid are read from their items, since an edit changes the export
        // text there and not in the waiting lists.
        for (int r = 0; r < rowCount(); ++r) {
            QStringList satir;
            for (int c = 0; c < columnCount(); ++c)
                satir << (item(r, c) ? item(r, c)->data(AktarimRolu).toString() : QString());
            t.Satirlar << std::move(satir);
        }
        // The rest starts at fSiradaki, the first row not handed over, so no row is written twice
        // or left out.
        for (qsizetype r = fSiradaki; r < fBekleyenAktarim.size(); ++r)
            t.Satirlar << fBekleyenAktarim[r];
        return t;
    }
    // Every fetched row, also those the grid has not been given yet.
    int KayitSayisi() const { return fBekleyen.isEmpty() ? rowCount() : int(fBekleyen.size()); }
    // The rows are flat: only the invisible root has more to give, and a cell never has children.
    bool canFetchMore(const QModelIndex& Ust) const override {
        return !Ust.isValid() && fSiradaki < fBekleyen.size();
    }
    void fetchMore(const QModelIndex& Ust) override {
        if (!Ust.isValid()) Ekle(HizliParti);
    }

private:
    // Moves up to Adet rows from the waiting list into the grid. With 250 rows and batches of 100
    // the calls add 100, 100 and 50, as the end is capped at the list's size.
    void Ekle(qsizetype Adet) {
        const qsizetype son = std::min(fBekleyen.size(), fSiradaki + Adet);
        for (; fSiradaki < son; ++fSiradaki) {
            QList<QStandardItem*> r;
            const QStringList aktarim = fBekleyenAktarim.value(fSiradaki);
            for (const QVariant& v : std::as_const(fBekleyen[fSiradaki])) {
                auto* it = new QStandardItem(v.toString());
                // Null looks like an empty text in the grid, so this role records which of the two
                // the cell held.
                it->setData(!v.isValid(), Qt::UserRole);
                // r.size() is the current column here, as the item is appended to r only at the
                // end of the pass.
                it->setData(aktarim.value(r.size()), AktarimRolu);
                it->setEditable(fDuzenlenebilir);
                r << it;
            }
            appendRow(r);
        }
        // The lists are emptied only after the last row has been handed over. Until then their
        // size is the full count that KayitSayisi reports: 250 while just 100 rows are in the
        // grid. Afterwards the grid's own row count says the same.
        if (fSiradaki == fBekleyen.size()) {
            fBekleyen.clear();
            fBekleyenAktarim.clear();
            fSiradaki = 0;
        }
    }

    QList<QList<QVariant>> fBekleyen;
    QList<QStringList> fBekleyenAktarim;
    qsizetype fSiradaki = 0;
    // Kept from Doldur, as rows added later by fetchMore must get the same editing right as the
    // first batch.
    bool fDuzenlenebilir = false;
};

// The Qt::Window flag makes this a window of its own even when it has a parent. The transaction
// object is made once here and serves every run until the window is destroyed.
TVeriYonetici_Sanal::TVeriYonetici_Sanal(fb::Database* Db, QWidget* parent)
    : QWidget(parent, Qt::Window), fDb(Db), fIslem(std::make_unique<fb::Transaction>(Db)) {
    setObjectName(QString::fromLatin1(EkranAdi));
    setWindowTitle(QStringLiteral("VERİ YÖNETİCİSİ"));
    resize(1024, 748);
    // Statements and cell edits need to write, unlike the catalogue look-ups, which open read
    // transactions of their own.
    fIslem->TRParams = fb::Transaction::WriteParams();

    auto* ana = new QVBoxLayout(this);
    auto* dugmeler = new QHBoxLayout;
    ana->addLayout(dugmeler);
    connect(Dugme(dugmeler, QStringLiteral("&Çalıştır"), QStringLiteral("Çalıştır"),
                  QStringLiteral("btnCalistir")),
            &QPushButton::clicked, this, [this] { Calistir(); });
    connect(Dugme(dugmeler, QStringLiteral("&Yeni"), QStringLiteral("Yeni Sorgu"), QStringLiteral("btnYeni")),
            &QPushButton::clicked, this, [this] { Yeni(); });
    connect(Dugme(dugmeler, QStringLiteral("&Aç"), QStringLiteral("Sorgu Aç"), QStringLiteral("btnAc")),
            &QPushButton::clicked, this, [this] {
                const QString yol = QFileDialog::getOpenFileName(
                    this, {}, {}, QStringLiteral("Sorgu Dosyası (*.Sql *.sql);;Tüm Dosyalar (*)"));
                if (!yol.isEmpty()) SorguAc(yol);
            });
    connect(Dugme(dugmeler, QStringLiteral("&Kaydet"), QStringLiteral("Sorguyu Kaydet"),
                  QStringLiteral("btnKaydet")),
            &QPushButton::clicked, this, [this] {
                // A query that was opened or saved before goes back to its own file without a
                // question; only a new one asks for a name.
                QString yol = SorguDosyasiAdi;
                if (yol.isEmpty())
                    yol = QFileDialog::getSaveFileName(this, {}, {}, QStringLiteral("Sorgu Dosyası (*.sql)"));
                if (!yol.isEmpty()) SorguKaydet(yol);
            });
    connect(Dugme(dugmeler, QStringLiteral("&F.Kaydet"), QStringLiteral("Sorguyu Farkıl Kaydet"),
                  QStringLiteral("btnFarkliKaydet")),
            &QPushButton::clicked, this, [this] {
                const QString yol =
                    QFileDialog::getSaveFileName(this, {}, {}, QStringLiteral("Sorgu Dosyası (*.sql)"));
                if (!yol.isEmpty()) SorguKaydet(yol);
            });
    connect(
        Dugme(dugmeler, QStringLiteral("&Tüm Değişiklikleri Kaydet"), {}, QStringLiteral("btnCommit")),
        &QPushButton::clicked, this, [this] {
            // The question is asked here in the button's handler. TumDegisiklikleriKaydet itself
            // commits without asking, so any other caller has to ask first.
            if (Kitaplik::Sor(
                    QStringLiteral(
                        "Yaptığınız Değişiklikleri Onaylıyormusunuz. Hiçbir şekilde geri dönüşü yoktur.."),
                    kOnayBasligi, mrTehlike))
                TumDegisiklikleriKaydet();
        });
    connect(
        Dugme(dugmeler, QStringLiteral("Değişiklikleri İptal &Et"), {}, QStringLiteral("btnRollback")),
        &QPushButton::clicked, this, [this] {
            // As with saving, only the button asks; DegisiklikleriIptalEt rolls back at once.
            if (Kitaplik::Sor(QStringLiteral("Yaptığınız Değişiklikleri İPTAL Edilecektir Onaylıyormusunuz."),
                              kOnayBasligi, mrTehlike))
                DegisiklikleriIptalEt();
        });
    connect(Dugme(dugmeler, QStringLiteral("Yedekten Geri Yükle"), {}, QStringLiteral("btnGeriYukle")),
            &QPushButton::clicked, this, [this] {
                const QString yol =
                    QFileDialog::getOpenFileName(this, {}, {}, QStringLiteral("XML Dosya Biçimi (*.xml)"));
                if (!yol.isEmpty()) YedektenGeriYukle(yol);
            });
    connect(Dugme(dugmeler, QStringLiteral("Versiyon Küçült"), {}, QStringLiteral("btnVersiyonKucult")),
            &QPushButton::clicked, this, [this] { VersiyonKucult(); });
    dugmeler->addStretch();

    auto* bolme = new QSplitter;
    ana->addWidget(bolme, 1);
    auto* sol = new QWidget;
    auto* solDuzen = new QVBoxLayout(sol);
    solDuzen->setContentsMargins(0, 0, 0, 0);
    fTablolar = new QListWidget;
    fTablolar->setObjectName(QStringLiteral("lstTablolar"));
    fSistem = new QCheckBox(QStringLiteral("Sistem Tabloları Görünsün"));
    solDuzen->addWidget(fTablolar);
    solDuzen->addWidget(fSistem);
    sol->setMaximumWidth(240);
    bolme->addWidget(sol);
    connect(fSistem, &QCheckBox::toggled, this, [this] { TabloListesiniDoldur(); });
    // A double click or Enter only: where the desktop activates items on a single click, a click
    // would otherwise throw the query in the editor away.
    connect(fTablolar, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* i) { TabloSec(i); });
    // Sends the list's key presses through eventFilter, which handles Enter there.
    fTablolar->installEventFilter(this);

    fSekmeler = new QTabWidget;
    bolme->addWidget(fSekmeler);
    bolme->setStretchFactor(1, 1);
    auto* sorgu = new QSplitter(Qt::Vertical);
    fEditor = new TSQLEditoru;
    fEditor->setObjectName(QStringLiteral("SQLEditor"));
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::Monospace);
    fEditor->setFont(f);
    // Works on the editor's document, so the highlighting follows the text without further calls;
    // it gets the table names from TabloListesiniDoldur.
    fRenklendirici = new MurvaSynSQL::TSQLRenklendirici(fEditor->document());
    auto* editorAlani = new QWidget;
    auto* editorDuzen = new QVBoxLayout(editorAlani);
    editorDuzen->setContentsMargins(0, 0, 0, 0);
    fBul = new TBulDegistirPaneli(fEditor);
    editorDuzen->addWidget(fBul);
    editorDuzen->addWidget(fEditor, 1);
    sorgu->addWidget(editorAlani);
    auto* alt = new QSplitter;
    fParametreler = new QTableWidget(0, 1);
    fParametreler->setObjectName(QStringLiteral("Parametreler"));
    fParametreler->setHorizontalHeaderLabels({QStringLiteral("Parametreler")});
    fParametreler->horizontalHeader()->setStretchLastSection(true);
    fMesaj = new QPlainTextEdit;
    fMesaj->setObjectName(QStringLiteral("Mesaj"));
    fMesaj->setReadOnly(true);
    alt->addWidget(fParametreler);
    alt->addWidget(fMesaj);
    sorgu->addWidget(alt);
    fSekmeler->addTab(sorgu, QStringLiteral("SORGU"));
    auto* veri = new QWidget;
    auto* veriDuzen = new QVBoxLayout(veri);
    fSonuc = new TSonucModeli(this);
    fSonucGrid = new QTableView;
    fSonucGrid->setObjectName(QStringLiteral("grVeri"));
    fSonucGrid->setModel(fSonuc);
    // Needed for customContextMenuRequested, which the export menu below hangs on.
    fSonucGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    veriDuzen->addWidget(fSonucGrid);
    auto* secenekler = new QHBoxLayout;
    fHizliMod = new QCheckBox(QStringLiteral("Hızlı Mod"));
    fHizliMod->setObjectName(QStringLiteral("chkHizliMod"));
    secenekler->addWidget(fHizliMod);
    fTumAlanlar = new QCheckBox(QStringLiteral("Tüm Alanları Göster"));
    secenekler->addWidget(fTumAlanlar);
    secenekler->addStretch();
    fKayitKonumu = new QLabel;
    fKayitKonumu->setObjectName(QStringLiteral("lblKayitKonumu"));
    secenekler->addWidget(fKayitKonumu);
    veriDuzen->addLayout(secenekler);
    // The view gets its selection model together with its model, so this connection has to come
    // after setModel.
    connect(fSonucGrid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { KayitKonumunuGoster(); });
    connect(fSonuc, &QAbstractItemModel::modelReset, this, [this] { KayitKonumunuGoster(); });
    // Rows given later ("Hızlı Mod"): the first of them becomes the current record.
    connect(fSonuc, &QAbstractItemModel::rowsInserted, this, [this] {
        // While Calistir fills the grid it sets the current row and the position itself, once,
        // instead of once per inserted row.
        if (fDolduruluyor) return;
        if (!fSonucGrid->currentIndex().isValid()) fSonucGrid->setCurrentIndex(fSonuc->index(0, 0));
        KayitKonumunuGoster();
    });
    KayitKonumunuGoster();
    fSekmeler->addTab(veri, QStringLiteral("VERİ"));
    connect(fTumAlanlar, &QCheckBox::toggled, this, [this](bool hepsi) {
        // Only the first five columns are shown by default; the box switches those from the sixth
        // on. Calistir applies the same rule to each new result.
        for (int i = 5; i < fSonuc->columnCount(); ++i)
            fSonucGrid->setColumnHidden(i, !hepsi);
    });
    connect(fSonucGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        QMenu menu;
        QMenu* aktar = menu.addMenu(QStringLiteral("Verileri Aktar"));
        // The position in this list is passed on as the export's layout number, so the order of
        // the entries must match the numbers TabloXml::TabloyuXmlYaz takes.
        const QStringList adlar{QStringLiteral("XML Dosya"), QStringLiteral("XML Dosya (İndeksli)"),
                                QStringLiteral("XML Dosya (Attribute)"),
                                QStringLiteral("XML Dosy (İndeksli Attribute)")};
        for (int i = 0; i < adlar.size(); ++i)
            connect(aktar->addAction(adlar[i]), &QAction::triggered, this, [this, i] {
                QString yol =
                    QFileDialog::getSaveFileName(this, {}, {}, QStringLiteral("XML Dosya Biçimi (*.xml)"));
                if (yol.isEmpty()) return;
                // A name typed without the ending gets it, so that the restore's file filter finds
                // the file again.
                if (!yol.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive)) yol += QStringLiteral(".xml");
                VerileriAktar(yol, i);
            });
        menu.exec(fSonucGrid->viewport()->mapToGlobal(p));
    });
    connect(fSonuc, &QStandardItemModel::itemChanged, this, [this](QStandardItem* i) {
        // Changes made by the code itself are not edits: without this test, filling or clearing
        // the grid could be written to the database.
        if (fDolduruluyor) return;
        // An edit is what an export of the grid writes from now on.
        fDolduruluyor = true;
        // Setting the export role raises itemChanged again for the same item, so the flag is held
        // around this line to stop the handler from calling itself.
        i->setData(TabloXml::YazilanMetin(i->text(), fSayisal.value(i->column())), TSonucModeli::AktarimRolu);
        fDolduruluyor = false;
        // Only after the export text is up to date is the cell written to the database.
        SonucHucresiDegisti(i->row(), i->column());
    });

    auto* durum = new QHBoxLayout;
    fDurum = new QLabel(QStringLiteral("Henüz sorgu çalıştırılmadı"));
    fDurum->setObjectName(QStringLiteral("lblSorguDurumu"));
    fKursor = new QLabel(QStringLiteral("1:1"));
    fKursor->setObjectName(QStringLiteral("lblKursorPozisyonu"));
    durum->addWidget(fDurum, 1);
    durum->addWidget(fKursor);
    ana->addLayout(durum);

    // Runs on each change of the text, including those made by the code, such as opening a file or
    // picking a table.
    connect(fEditor, &QPlainTextEdit::textChanged, this, [this] { ParametreleriEsle(); });
    connect(fEditor, &QPlainTextEdit::cursorPositionChanged, this, [this] {
        // Any move of the cursor removes the red error mark, which is why HataGoster places the
        // cursor before it sets the mark.
        HataIsaretiniKaldir();
        const QTextCursor c = fEditor->textCursor();
        fKursor->setText(QStringLiteral("%1 : %2").arg(c.positionInBlock() + 1).arg(c.blockNumber() + 1));
    });
    fTamamlayici = new QCompleter(this);
    fTamamlayici->setWidget(fEditor);
    fTamamlayici->setCaseSensitivity(Qt::CaseInsensitive);
    fTamamlayici->setModel(new QStandardItemModel(0, 2, fTamamlayici));
    // Column 0 holds only the category; the typed word is matched against the second column, in
    // the role that holds the word to insert.
    fTamamlayici->setCompletionColumn(1);
    fTamamlayici->setCompletionRole(TamamlamaKelimesi);
    auto* liste = new QTreeView;
    liste->setWindowTitle(QStringLiteral("Otomatik Tamamla"));
    liste->setHeaderHidden(true);
    liste->setRootIsDecorated(false);
    liste->setUniformRowHeights(true);
    liste->setFont(QFont(QStringLiteral("Tahoma")));
    fTamamlayici->setPopup(liste);
    liste->setItemDelegate(new TTamamlamaCizici(liste)); // after: the completer puts in its own
    // Installed after setPopup, so that this filter sees the keys before the completer's own, as
    // Qt calls the last installed filter first.
    liste->installEventFilter(this);
    // Lets the editor's keyPressEvent see whether the list is open.
    fEditor->TamamlamaListesi = liste;
    connect(fTamamlayici, qOverload<const QString&>(&QCompleter::activated), this, [this](const QString& k) {
        // The typed beginning is selected and replaced, not added to, so the word also takes the
        // list's spelling: "sel" becomes "SELECT".
        QTextCursor c = fEditor->textCursor();
        c.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor,
                       int(fTamamlayici->completionPrefix().size()));
        c.insertText(k);
        fEditor->setTextCursor(c);
    });
    // While the list is open it follows the word being typed.
    connect(fEditor, &QPlainTextEdit::cursorPositionChanged, this, [this] {
        if (!fTamamlayici->popup()->isVisible()) return;
        fTamamlayici->setCompletionPrefix(KelimeBasi());
        // When nothing fits the word any more the list closes, and the keys go to the editor as
        // usual.
        if (fTamamlayici->completionCount() == 0) return fTamamlayici->popup()->hide();
        // The first match is selected again after each change, in the column that carries the word
        // to insert.
        fTamamlayici->popup()->setCurrentIndex(fTamamlayici->completionModel()->index(0, 1));
    });
    fNoktaZamanlayici = new QTimer(this);
    fNoktaZamanlayici->setSingleShot(true);
    fNoktaZamanlayici->setInterval(NoktaGecikmesi);
    connect(fNoktaZamanlayici, &QTimer::timeout, this, [this] {
        // The focus may have moved elsewhere during the delay; the list must not open then.
        if (fEditor->hasFocus()) TamamlamaGoster();
    });
    fEditor->installEventFilter(this);
    fEditor->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(fEditor, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        // The menu is built for each click, because its entries are enabled by the state of the
        // editor at that moment. exec returns once it is closed, so it can be deleted right after.
        QMenu* menu = EditorMenusu();
        menu->exec(fEditor->viewport()->mapToGlobal(p));
        delete menu;
    });
    // Comes last because it fills the table list and the highlighter, and reads the system tables
    // box, all made above.
    TabloListesiniDoldur();
}

// Builds the editor's context menu; the caller deletes it. The entries call the same functions as
// the keys handled in eventFilter and in the text edit.
QMenu* TVeriYonetici_Sanal::EditorMenusu() {
    auto* menu = new QMenu(fEditor);
    auto ekle = [&](const QString& Metin, QKeySequence Tus, bool Etkin, auto Is) {
        QAction* a = menu->addAction(Metin);
        a->setShortcut(Tus); // shown only: the editor's key handling does the work
        a->setEnabled(Etkin);
        connect(a, &QAction::triggered, this, Is);
    };
    const bool secim = fEditor->textCursor().hasSelection();
    ekle(QStringLiteral("Geri Al"), QKeySequence(Qt::CTRL | Qt::Key_Z),
         fEditor->document()->isUndoAvailable(), [this] { fEditor->undo(); });
    ekle(QStringLiteral("Yeniden Yaz"), QKeySequence(Qt::CTRL | Qt::Key_Y),
         fEditor->document()->isRedoAvailable(), [this] { fEditor->redo(); });
    menu->addSeparator();
    ekle(QStringLiteral("Kopyala"), QKeySequence(Qt::CTRL | Qt::Key_C), secim, [this] { fEditor->copy(); });
    ekle(QStringLiteral("Kes"), QKeySequence(Qt::CTRL | Qt::Key_X), secim, [this] { fEditor->cut(); });
    ekle(QStringLiteral("Yapıştır"), QKeySequence(Qt::CTRL | Qt::Key_V), fEditor->canPaste(),
         [this] { fEditor->paste(); });
    menu->addSeparator();
    ekle(QStringLiteral("Bul"), QKeySequence(Qt::CTRL | Qt::Key_F), true, [this] { fBul->Goster(false); });
    ekle(QStringLiteral("Değiştir"), QKeySequence(Qt::CTRL | Qt::Key_D), true,
         [this] { fBul->Goster(true); });
    menu->addSeparator();
    ekle(QStringLiteral("Planı Göster"), QKeySequence(), true, [this] { PlaniGoster(); });
    ekle(QStringLiteral("Kod Oluştur"), QKeySequence(), true, [this] { KodOlustur(); });
    return menu;
}

void TVeriYonetici_Sanal::TamamlamaTusu(const QKeyEvent* k) {
    // Any key stops the waiting timer, so the list opens by itself only after a pause following
    // the "."; typing on quickly keeps it closed.
    fNoktaZamanlayici->stop();
    // A character that ends a word takes the chosen item first, then is typed itself.
    if (fTamamlayici->popup()->isVisible() && k->text().size() == 1 && KelimeSonu.contains(k->text()[0]) &&
        !(k->modifiers() & Qt::ControlModifier)) {
        // The current entry is read before the list is hidden and is then announced as if the
        // completer had chosen it, so the handler of activated inserts it. The key itself is not
        // consumed here, and its character follows the inserted word.
        const QModelIndex i = fTamamlayici->popup()->currentIndex();
        fTamamlayici->popup()->hide();
        if (i.isValid()) Q_EMIT fTamamlayici->activated(i.data(TamamlamaKelimesi).toString());
    }
    if (k->text() == QLatin1String(".")) fNoktaZamanlayici->start();
}

bool TVeriYonetici_Sanal::eventFilter(QObject* o, QEvent* e) {
    if (o == fTablolar && e->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(e)->key();
        if ((tus == Qt::Key_Return || tus == Qt::Key_Enter) && fTablolar->currentItem()) {
            TabloSec(fTablolar->currentItem());
            // Consumed, so that the list does not also activate the item.
            return true;
        }
    }
    // The open list has the keys; what it does not use it hands to the editor past its filters.
    if (o == fTamamlayici->popup() && e->type() == QEvent::KeyPress) {
        TamamlamaTusu(static_cast<QKeyEvent*>(e));
        // Not consumed: the completer still has to move through the list, choose from it or pass
        // the key to the editor.
        return false;
    }
    if (o == fEditor && (e->type() == QEvent::KeyPress || e->type() == QEvent::ShortcutOverride)) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Exactly Ctrl: AltGr can arrive as Ctrl with Alt, and characters typed that way must
        // reach the editor.
        const bool ctrl = (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) ==
                          Qt::ControlModifier;
        // Ctrl+D deletes a character in the text editor on this platform and Ctrl+Y may not redo:
        // the console's own meanings of these keys come first.
        if (ctrl && !(k->modifiers() & Qt::ShiftModifier) &&
            (k->key() == Qt::Key_F || k->key() == Qt::Key_D || k->key() == Qt::Key_Y)) {
            if (e->type() == QEvent::ShortcutOverride) {
                // Accepting the override makes Qt deliver the key as an ordinary key press instead
                // of triggering a shortcut; the action follows when that press arrives.
                e->accept();
                return true;
            }
            if (k->key() == Qt::Key_Y)
                fEditor->redo();
            else
                fBul->Goster(k->key() == Qt::Key_D);
            return true;
        }
        // A ShortcutOverride comes before the press of the same key, so only the press is counted
        // here.
        if (e->type() == QEvent::KeyPress) TamamlamaTusu(k);
        if (e->type() == QEvent::KeyPress && k->key() == Qt::Key_Space &&
            (k->modifiers() & Qt::ControlModifier)) {
            // Ctrl+Space opens the list, and with Shift added the hint for EXTRACT is shown
            // instead. Both are consumed, so no space is typed.
            if (k->modifiers() & Qt::ShiftModifier)
                ParametreIpucuGoster(QStringLiteral("EXTRACT"));
            else
                TamamlamaGoster();
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

QList<MurvaSynSQL::TTamamlamaOgesi> TVeriYonetici_Sanal::TamamlamaOgeleri() const {
    const QTextCursor c = fEditor->textCursor();
    // Asks whether the text before the cursor refers to one of the known tables; an empty answer
    // means there is none.
    const QString tablo =
        MurvaSynSQL::TamamlamaTablosu(c.block().text(), c.positionInBlock(), fTabloIsimleri);
    const QString varsayilan = QStringLiteral("default");
    QList<MurvaSynSQL::TTamamlamaOgesi> ogeler;
    if (!tablo.isEmpty() && fDb && fDb->Connected()) {
        // After a table only its columns are offered. They are read from the database at each
        // call, so a column added and committed meanwhile appears.
        for (const QString& alan : SQLKonsolu::TabloAlanlari(fDb, tablo))
            MurvaSynSQL::TamamlamaOgesiEkle(ogeler, 7, {}, varsayilan, alan);
        return ogeler;
    }
    MurvaSynSQL::TamamlamaSabitleriniEkle(ogeler);
    // Ordinary tables come first and those with "$" after them, under a category of their own. The
    // system tables box does not matter here, since fTabloIsimleri holds all names.
    for (const QString& t : fTabloIsimleri)
        if (!t.contains(QLatin1Char('$'))) MurvaSynSQL::TamamlamaOgesiEkle(ogeler, 2, {}, varsayilan, t);
    for (const QString& t : fTabloIsimleri)
        if (t.contains(QLatin1Char('$'))) MurvaSynSQL::TamamlamaOgesiEkle(ogeler, 3, {}, varsayilan, t);
    return ogeler;
}

QStringList TVeriYonetici_Sanal::TamamlamaListesi() const {
    QStringList sonuc;
    for (const auto& o : TamamlamaOgeleri())
        sonuc << o.Ekle;
    return sonuc;
}

// The part of the word left of the cursor, taken from the current line only. With "SELECT K.AD"
// and the cursor at the end it is "AD", as the "." ends a word. The tab is tested separately
// because KelimeSonu does not contain it.
QString TVeriYonetici_Sanal::KelimeBasi() const {
    const QTextCursor c = fEditor->textCursor();
    const QString satir = c.block().text();
    int bas = c.positionInBlock();
    while (bas > 0 && !KelimeSonu.contains(satir[bas - 1]) && satir[bas - 1] != QLatin1Char('\t'))
        --bas;
    return satir.mid(bas, c.positionInBlock() - bas);
}

void TVeriYonetici_Sanal::TamamlamaGoster() {
    {
        // The block ends the wait cursor before the list opens; collecting the entries may read
        // the database.
        const TMesgulImlec mesgul;
        auto* model = static_cast<QStandardItemModel*>(fTamamlayici->model());
        // Only the rows go; the model stays the one the completer was given.
        model->removeRows(0, model->rowCount());
        for (const auto& o : TamamlamaOgeleri()) {
            auto* baslik = new QStandardItem(MurvaSynSQL::KategoriBasligi(o.Kategori));
            baslik->setData(MurvaSynSQL::GorunumHtml(o.Gorunum, 0), TamamlamaGorunumu);
            auto* kelime = new QStandardItem(o.Ekle);
            kelime->setData(o.Ekle, TamamlamaKelimesi);
            kelime->setData(MurvaSynSQL::GorunumHtml(o.Gorunum, 1), TamamlamaGorunumu);
            model->appendRow({baslik, kelime});
        }
    }
    // Set after the model is filled, so that the filter works on the new entries.
    fTamamlayici->setCompletionPrefix(KelimeBasi());
    auto* liste = static_cast<QTreeView*>(fTamamlayici->popup());
    liste->setColumnWidth(0, 100);
    QRect r = fEditor->cursorRect();
    // The width of the rectangle sets the width of the list: 100 pixels go to the category column,
    // the rest to the word.
    r.setWidth(400);
    fTamamlayici->complete(r);
    liste->setCurrentIndex(fTamamlayici->completionModel()->index(0, 1));
}

// Looks the word up among the fixed entries only, ignoring case, so no database is needed. The
// "pre" style keeps the spaces of the entry's layout; an unknown word gives an empty text and no
// hint.
QString TVeriYonetici_Sanal::ParametreIpucu(const QString& Kelime) {
    QList<MurvaSynSQL::TTamamlamaOgesi> ogeler;
    MurvaSynSQL::TamamlamaSabitleriniEkle(ogeler);
    for (const auto& o : ogeler)
        if (o.Ekle.compare(Kelime, Qt::CaseInsensitive) == 0)
            return QStringLiteral("<p style=\"white-space:pre\">%1</p>")
                .arg(MurvaSynSQL::GorunumHtml(o.Gorunum, 1));
    return {};
}

void TVeriYonetici_Sanal::ParametreIpucuGoster(const QString& Kelime) {
    const QString ipucu = ParametreIpucu(Kelime);
    if (ipucu.isEmpty()) return;
    const QRect r = fEditor->cursorRect();
    QToolTip::showText(fEditor->viewport()->mapToGlobal(r.bottomLeft()), ipucu, fEditor->viewport());
}

// Defined here, where fb::Transaction is a complete type, as the unique_ptr that holds the
// transaction needs for deleting it.
TVeriYonetici_Sanal::~TVeriYonetici_Sanal() = default;

void TVeriYonetici_Sanal::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (e->spontaneous()) return; // a window restored from the task bar keeps its state
    // Tables may have changed while the window was hidden, so the list is read again each time it
    // is shown.
    TabloListesiniDoldur();
    fSekmeler->setCurrentIndex(0);
    fEditor->setFocus();
}

void TVeriYonetici_Sanal::closeEvent(QCloseEvent* e) {
    // Closing only hides the window object, which VeriYonetici_SanalOrnegi hands out again later,
    // so the rows are dropped here. The flag keeps the clearing from being taken for edits.
    fDolduruluyor = true;
    fSonuc->Temizle();
    fDolduruluyor = false;
    // Key and columns belong to the rows just dropped; without a key SonucHucresiDegisti writes
    // nothing.
    fAnahtar.clear();
    fKolonlar.clear();
    QWidget::closeEvent(e);
}

QStandardItemModel* TVeriYonetici_Sanal::Sonuc() const {
    return fSonuc;
}

void TVeriYonetici_Sanal::TabloListesiniDoldur() {
    fTablolar->clear();
    fTabloIsimleri.clear();
    // Without a connection the list stays empty, and the highlighter has to forget the old names
    // too.
    if (!fDb || !fDb->Connected()) return fRenklendirici->TabloIsimleriniAyarla({});
    for (const QString& ad : SQLKonsolu::TabloAdlari(fDb)) {
        // Every name is remembered, also those the list hides, since the highlighter and the
        // completion use them all.
        fTabloIsimleri << ad;
        if (!ad.contains(QLatin1Char('$')) || fSistem->isChecked()) fTablolar->addItem(ad);
    }
    fRenklendirici->TabloIsimleriniAyarla(fTabloIsimleri);
}

// Brings the parameter rows in line with the editor's text: the name is in the row's header and
// the value in its only cell. Values already typed stay as long as their name remains in the text.
void TVeriYonetici_Sanal::ParametreleriEsle() {
    QList<SQLKonsolu::Parametre> satirlar;
    for (int i = 0; i < fParametreler->rowCount(); ++i) {
        const QTableWidgetItem* v = fParametreler->item(i, 0);
        // Each row must have a header item, since its text is read without a test; whoever adds
        // rows has to set one. The value cell may be missing and then counts as empty.
        satirlar << SQLKonsolu::Parametre(fParametreler->verticalHeaderItem(i)->text(),
                                          v ? v->text() : QString());
    }
    const auto yeni =
        SQLKonsolu::ParametreleriEsle(satirlar, SQLKonsolu::ParametreAdlari(fEditor->toPlainText()));
    // Most key strokes change no parameter; returning here leaves the cells untouched and spares
    // rebuilding them.
    if (yeni == satirlar) return;
    fParametreler->setRowCount(int(yeni.size()));
    for (int i = 0; i < yeni.size(); ++i) {
        fParametreler->setVerticalHeaderItem(i, new QTableWidgetItem(yeni[i].first));
        fParametreler->setItem(i, 0, new QTableWidgetItem(yeni[i].second));
    }
}

void TVeriYonetici_Sanal::TabloSec(QListWidgetItem* Oge) {
    Yeni();
    // Remembered for VerileriAktar, which uses it when the result has no table name of its own.
    SorguIcinSecilenTablo = Oge->text();
    fEditor->setPlainText(SQLKonsolu::TabloSorgusu(Oge->text()));
}

void TVeriYonetici_Sanal::Yeni() {
    fEditor->clear();
    // Without a file name the next save asks for one instead of overwriting the query opened
    // before.
    SorguDosyasiAdi.clear();
    ParametreleriEsle();
    fSekmeler->setCurrentIndex(0);
    fEditor->setFocus();
}

bool TVeriYonetici_Sanal::SorguAc(const QString& Yol) {
    const auto d = SQLKonsolu::SorguDosyasiOku(Yol);
    // An unreadable file changes nothing: the text, the parameters and the file name stay as they
    // were.
    if (!d) return false;
    fEditor->setPlainText(d->SQL);
    // Setting the text has already made rows with empty values through textChanged, so the file's
    // rows, which carry the values, must be put in after it.
    fParametreler->setRowCount(int(d->Parametreler.size()));
    for (int i = 0; i < d->Parametreler.size(); ++i) {
        fParametreler->setVerticalHeaderItem(i, new QTableWidgetItem(d->Parametreler[i].first));
        fParametreler->setItem(i, 0, new QTableWidgetItem(d->Parametreler[i].second));
    }
    // Now the rows of names the text does not contain are dropped and missing ones are added.
    ParametreleriEsle();
    SorguDosyasiAdi = Yol;
    fSekmeler->setCurrentIndex(0);
    return true;
}

bool TVeriYonetici_Sanal::SorguKaydet(const QString& Yol) {
    SQLKonsolu::SorguDosyasi d;
    for (int i = 0; i < fParametreler->rowCount(); ++i) {
        const QTableWidgetItem* v = fParametreler->item(i, 0);
        d.Parametreler << SQLKonsolu::Parametre(fParametreler->verticalHeaderItem(i)->text(),
                                                v ? v->text() : QString());
    }
    d.SQL = fEditor->toPlainText();
    // The name is remembered only after a successful write, so a failed save does not change where
    // the next one goes.
    if (!SQLKonsolu::SorguDosyasiYaz(Yol, d)) return false;
    SorguDosyasiAdi = Yol;
    return true;
}

// Shows the error and marks its place. SQL is the statement that was sent and Bas its start in the
// editor, so a range found within the statement is moved by Bas: with the statement at 15 and the
// range 7 to 11, characters 22 to 26 are selected.
void TVeriYonetici_Sanal::HataGoster(const QString& Metin, const QString& SQL, int Bas) {
    fMesaj->setPlainText(Metin);
    fDurum->setText(QStringLiteral("Sorgu Hatası !"));
    if (const auto a = SQLKonsolu::HataAraligiBul(SQL, Metin)) {
        QTextCursor c(fEditor->document());
        c.setPosition(Bas + a->Bas);
        c.setPosition(Bas + a->Son, QTextCursor::KeepAnchor);
        // Must come before the red palette: moving the cursor runs HataIsaretiniKaldir, which
        // would remove the mark at once.
        fEditor->setTextCursor(c);
        // An empty range or a single character only places the cursor, without the red mark.
        if (a->Son - a->Bas > 1) {
            // The saved palette must be the normal one, so the callers remove an older mark before
            // they run a statement.
            fEditorPaleti = fEditor->palette();
            QPalette p = fEditorPaleti;
            p.setColor(QPalette::Highlight, Qt::red);
            p.setColor(QPalette::HighlightedText, Qt::white);
            fEditor->setPalette(p);
            fHataIsaretli = true;
        }
    }
    fEditor->setFocus();
}

void TVeriYonetici_Sanal::HataIsaretiniKaldir() {
    if (!fHataIsaretli) return;
    // Does nothing without a mark, so it can be called at every move of the cursor.
    fHataIsaretli = false;
    fEditor->setPalette(fEditorPaleti);
}

// Runs the editor's text, either as a script or as one statement, and returns false when the text
// is empty or the server refuses it. A script takes no parameter rows and shows no result. A
// single statement fills the grid, and its changes wait in fIslem for the save button.
bool TVeriYonetici_Sanal::Calistir() {
    HataIsaretiniKaldir();
    // The untrimmed text is kept beside the trimmed one because error positions are counted in
    // what the editor holds.
    const QString tumu = fEditor->toPlainText();
    const QString metin = tumu.trimmed();
    if (metin.isEmpty()) {
        fMesaj->setPlainText(QStringLiteral("Çalıştırmak için sorgu yazmanız gerekmektedir."));
        fEditor->setFocus();
        return false;
    }
    const TMesgulImlec mesgul;
    const QStringList parcalar = SQLKonsolu::BetikBol(metin);
    fIslem->EnsureStarted();
    if (parcalar.size() > 1) {
        // A script: each part is kept as soon as it has run; a failing part ends the script there.
        int bas = 0;
        for (int i = 0; i < parcalar.size(); ++i) {
            // Searching on from the end of the previous part gives equal statements their own
            // places: in "DELETE FROM A; DELETE FROM A" the first is at 0, the search goes on from
            // 13, and the second is found at 15.
            bas = std::max(0, int(tumu.indexOf(parcalar[i], bas)));
            try {
                SQLKonsolu::Calistir(fDb, fIslem.get(), parcalar[i]);
                // The commit also lets a later part use a table that an earlier part created.
                fIslem->CommitRetaining();
            } catch (const std::exception& e) {
                HataGoster(QString::fromUtf8(e.what()), parcalar[i], bas);
                return false;
            }
            bas += int(parcalar[i].size());
        }
        fEditor->clear();
        return true;
    }
    // Taken from the parts, a single statement loses its closing ";". A text holding only comments
    // has no parts and is sent whole, so that the server's answer is shown.
    const QString sql = parcalar.value(0, metin);
    // Set before the old rows go and cleared on both ways out below; left set, it would silence
    // all later edits.
    fDolduruluyor = true;
    fSonuc->Temizle();
    fAnahtar.clear();
    QElapsedTimer saat;
    saat.start();
    qint64 calistirma = 0, cekme = 0;
    int satir = 0;
    try {
        QList<SQLKonsolu::Parametre> parametreler;
        for (int i = 0; i < fParametreler->rowCount(); ++i) {
            const QTableWidgetItem* v = fParametreler->item(i, 0);
            parametreler << SQLKonsolu::Parametre(fParametreler->verticalHeaderItem(i)->text(),
                                                  v ? v->text() : QString());
        }
        SQLKonsolu::SorguSonucu sonuc = SQLKonsolu::SorguCalistir(fDb, fIslem.get(), sql, parametreler);
        calistirma = sonuc.CalistirmaMs;
        cekme = sonuc.CekmeMs;
        // Started again after the fetch, so the third time covers the key look-up and the filling
        // of the grid.
        saat.restart();
        fKolonlar = sonuc.Kolonlar;
        fSayisal = sonuc.Sayisal;
        QList<QList<QVariant>> satirlar = std::move(sonuc.Satirlar);
        QList<QStringList> aktarim = std::move(sonuc.Aktarim);
        // Counted before the rows are moved into the model, for the message at the end.
        satir = int(satirlar.size());
        fSonucTablosu = SQLKonsolu::SorguTablosu(sql);
        try {
            fAnahtar = SQLKonsolu::AnahtarAlanlari(fDb, fSonucTablosu);
        } catch (const std::exception&) {
            fAnahtar.clear(); // no key found: the result stays read-only
        }
        for (const QString& a : fAnahtar)
            if (!fKolonlar.contains(a)) fAnahtar.clear();
        // The labels also create the columns, so a result without rows still shows its headers.
        fSonuc->setHorizontalHeaderLabels(fKolonlar);
        fSonuc->Doldur(std::move(satirlar), std::move(aktarim), !fAnahtar.isEmpty(), fHizliMod->isChecked());
        // In fast mode no row may be there yet; the rowsInserted handler then chooses the first
        // one when it arrives.
        if (fSonuc->rowCount() > 0) fSonucGrid->setCurrentIndex(fSonuc->index(0, 0));
        KayitKonumunuGoster();
        for (int i = 0; i < fSonuc->columnCount(); ++i)
            fSonucGrid->setColumnHidden(i, i >= 5 && !fTumAlanlar->isChecked());
    } catch (const std::exception& e) {
        // Cleared before the error is shown, as the normal end of the function is not reached from
        // here.
        fDolduruluyor = false;
        HataGoster(QString::fromUtf8(e.what()), sql, std::max(0, int(tumu.indexOf(sql))));
        return false;
    }
    fDolduruluyor = false;
    const qint64 grid = saat.elapsed();
    const QString sure = SureMetni(calistirma, cekme, grid);
    fDurum->setText(sure);
    fMesaj->setPlainText(
        QStringLiteral("Sorgu başarılı bir şekilde sonuçlanmıştır.\n\n%1\n\nToplam %2 adet kayıt çekildi.")
            .arg(sure)
            .arg(satir));
    fSekmeler->setCurrentIndex(1);
    return true;
}

void TVeriYonetici_Sanal::KayitKonumunuGoster() {
    const QModelIndex i = fSonucGrid->currentIndex();
    // Without a current row the position is 0. The total also counts rows fast mode has not given
    // to the grid yet, so it can read "1 / 250" with 100 rows loaded.
    fKayitKonumu->setText(
        QStringLiteral("%1 / %2").arg(i.isValid() ? i.row() + 1 : 0).arg(fSonuc->KayitSayisi()));
}

void TVeriYonetici_Sanal::SonucHucresiDegisti(int Satir, int Sutun) {
    // Without a key the row cannot be named in an update, so nothing is written.
    if (fAnahtar.isEmpty() || fSonucTablosu.isEmpty()) return;
    // The column and key names come from the statement's own result, quoted; the table name is
    // checked against the catalogue by the key look-up that found its key.
    QStringList anahtarDegerleri;
    for (const QString& a : std::as_const(fAnahtar))
        anahtarDegerleri << fSonuc->item(Satir, int(fKolonlar.indexOf(a)))->text();
    try {
        SQLKonsolu::HucreYaz(fDb, fIslem.get(), fSonucTablosu, fKolonlar[Sutun],
                             fSonuc->item(Satir, Sutun)->text(), fAnahtar, anahtarDegerleri);
    } catch (const std::exception& e) {
        // A refused update only shows the server's message; no exception may leave this function,
        // as it is called from a signal handler.
        fMesaj->setPlainText(QString::fromUtf8(e.what()));
    }
}

void TVeriYonetici_Sanal::TumDegisiklikleriKaydet() {
    // Retaining keeps the transaction usable for the next statement. The commit has to come before
    // the list is read, since the list is read in a transaction of its own, which does not see
    // uncommitted tables.
    if (fIslem->InTransaction()) fIslem->CommitRetaining();
    TabloListesiniDoldur();
}

void TVeriYonetici_Sanal::DegisiklikleriIptalEt() {
    // Drops what single statements and cell edits have done since the last commit; the parts of a
    // script were committed as they ran and stay.
    if (fIslem->InTransaction()) fIslem->RollbackRetaining();
    TabloListesiniDoldur();
}

bool TVeriYonetici_Sanal::YedektenGeriYukle(const QString& Yol) {
    try {
        // Takes the connection and not fIslem, so the console's own transaction is not handed to
        // the restore.
        return TabloXml::XmldenTabloyaYukle(fDb, Yol);
    } catch (const std::exception& e) {
        EkranArayuzu().MesajPenceresi(Variant(QString::fromUtf8(e.what())), QStringLiteral("HATA"), mrDikkat1,
                                      {dgTamam}, dgTamam, nullptr);
        return false;
    }
}

void TVeriYonetici_Sanal::VerileriAktar(const QString& Yol, int Duzen) {
    // What the grid shows, edits included, under the name of the table it came from (the table
    // picked in the list when the result has none of its own), so that a restore goes back there.
    QString tablo = fSonucTablosu;
    if (tablo.startsWith(QLatin1Char('"')) && tablo.endsWith(QLatin1Char('"')) && tablo.size() > 1)
        tablo = tablo.mid(1, tablo.size() - 2);
    else
        tablo = tablo.toUpper();
    // A statement without "FROM " leaves the name empty. Otherwise cari becomes CARI, and "Cari"
    // in quotes becomes Cari with its case kept.
    if (tablo.isEmpty()) tablo = SorguIcinSecilenTablo;
    try {
        TabloXml::TabloyuXmlYaz(fSonuc->AktarimTablosu(fKolonlar), tablo, Yol, Duzen);
    } catch (const std::exception& e) {
        EkranArayuzu().MesajPenceresi(Variant(QString::fromUtf8(e.what())), QStringLiteral("HATA"), mrDikkat1,
                                      {dgTamam}, dgTamam, nullptr);
    }
}

void TVeriYonetici_Sanal::VersiyonKucult() {
    SQLKonsolu::VersiyonKucult(fDb, fIslem.get());
}

void TVeriYonetici_Sanal::PlaniGoster() {
    HataIsaretiniKaldir();
    const QString tumu = fEditor->toPlainText();
    // Errors are counted in the trimmed text, so its start in the editor is looked up below: with
    // two blank lines in front, the offset is 2.
    const QString sql = tumu.trimmed();
    try {
        fMesaj->setPlainText(SQLKonsolu::Plan(fDb, sql));
    } catch (const std::exception& e) {
        HataGoster(QString::fromUtf8(e.what()), sql, std::max(0, int(tumu.indexOf(sql))));
    }
}

void TVeriYonetici_Sanal::KodOlustur() {
    // The editor's text goes out as typed, untrimmed, so blank lines become empty Add calls.
    QGuiApplication::clipboard()->setText(SQLKonsolu::KodOlustur(fEditor->toPlainText()));
}

// Hands out the single console window, made at the first call, whose Db it keeps. When the rights
// check returns true there is no window, so callers must expect nullptr.
TVeriYonetici_Sanal* VeriYonetici_SanalOrnegi(fb::Database* Db) {
    if (YetkiKontrol::KomutYetkisiKontrolEt(YetkiKontrol::ytErisim,
                                            QString::fromLatin1(TVeriYonetici_Sanal::EkranAdi), true))
        return nullptr;
    // QPointer turns null when the window is deleted, for instance with a parent, and the next
    // call then makes a new one instead of returning a dead pointer.
    static QPointer<TVeriYonetici_Sanal> ornek;
    if (!ornek) ornek = new TVeriYonetici_Sanal(Db);
    return ornek;
}
