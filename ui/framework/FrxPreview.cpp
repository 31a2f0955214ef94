/*
 * Prepares a report from a design file and a screen's data, then shows it in a preview, prints it
 * or lays it out again on other paper. A print comes in through FrameYazdirmaKancasi or
 * RaporYazdir; the form then stores the request and binds the printed grid in RaporHazirla, and
 * loads the design, binds data and runs the fill events in RaporuHazirla, before PrepareReport
 * makes the pages. The form keeps one report and one component printer across prints, so each
 * print must overwrite what the last one left. Choosing another design repeats the second half of
 * this path through TasarimSec.
 */
#include "ui/framework/FrxPreview.h"

#include "core/db/RaporFonksiyonlari.h"
#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "platform/os/ProgramData.h"
#include "platform/os/SettingsStore.h"
#include "platform/types/ScopeGuard.h"
#include "platform/ui/Backstage.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/AnaPencereArayuzu.h"
#include "ui/framework/MurvaExpress.h"
#include "ui/framework/YaziciAyar.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace FrxPreview {

using namespace Kitaplik;
using namespace MurvaExpress;

// The form that the global entries work on. It turns null by itself when the form is destroyed,
// and those entries then do nothing. BaskiOnIzlemeOlustur returns a new form without setting this
// pointer, so that is left to its caller.
QPointer<TBaskiOnIzleme> BaskiOnIzleme;
// A request for one print only: FrameYazdirmaKancasi turns its next fryYazdir into fryDirekYazdir
// and resets the flag on every way out. While it is set, RaporuHazirla does not show the pages of
// a changed design either.
bool DirekYazdirIstendi = false;

namespace {

// Each aTasarim entry carries these three values beside its text; TasarimListesiniHazirla writes
// them, and the selection is always resolved through them, not through the text.
constexpr int DosyaRolu = Qt::UserRole;
constexpr int ResimRolu = Qt::UserRole + 1;
// 1 for the standard design, 0 for a copy. StandartTasarimSecili reads it, and the delete and
// share commands depend on the answer.
constexpr int EtiketRolu = Qt::UserRole + 2;

// The grid's table view behind a printed control (the view itself or its inner table).
TcxGridTableView* GridGorunumu(QObject* Kontrol) {
    // The walk starts at the control itself and climbs its parents, so both the view and a table
    // inside it lead to the same result. A null control skips the loop and gives null.
    for (QObject* o = Kontrol; o; o = o->parent())
        if (auto* v = qobject_cast<TcxGridTableView*>(o)) return v;
    return nullptr;
}

// Every column of the view may be printed narrower than its minimum for as long as this lives
// (the component printer fits the columns to the paper); the minimums come back afterwards.
class TEnAzGenislikler {
public:
    explicit TEnAzGenislikler(TcxGridTableView* Gorunum) : fGorunum(Gorunum) {
        // Null is allowed, since the printed control need not be a grid; both the constructor and
        // the destructor then do nothing.
        if (!Gorunum) return;
        for (int i = 0; i < Gorunum->ColumnCount(); ++i) {
            // The minimum is stored before it is set to 0, and its position in the list is the
            // column's index, which the destructor relies on.
            fEnAzlar.append(Gorunum->Columns(i)->MinWidth());
            Gorunum->Columns(i)->SetMinWidth(0);
        }
    }
    ~TEnAzGenislikler() {
        // The view may have been destroyed while the report was prepared; the QPointer is null
        // then and there is nothing to restore.
        if (!fGorunum) return;
        // Both bounds are needed because the number of columns can change meanwhile: columns
        // beyond the stored list keep their width limits, and stored values without a column are
        // dropped.
        for (int i = 0; i < fGorunum->ColumnCount() && i < fEnAzlar.size(); ++i)
            fGorunum->Columns(i)->SetMinWidth(fEnAzlar.at(i));
    }
    // A copy would put the minimums back at its own end, while the original still needs them at 0.
    TEnAzGenislikler(const TEnAzGenislikler&) = delete;
    TEnAzGenislikler& operator=(const TEnAzGenislikler&) = delete;

private:
    QPointer<TcxGridTableView> fGorunum;
    QList<int> fEnAzlar;
};

} // namespace

// ---------------------------------------------------------------------------------------------
// Page setup of the previewed report

TSayfaYapisiPenceresi::TSayfaYapisiPenceresi(QWidget* Parent) : QDialog(Parent) {
    setWindowTitle(QStringLiteral("Sayfa Yapısı"));
    auto* ana = new QVBoxLayout(this);
    auto* kagit = new QGroupBox(QStringLiteral("Kağıt"), this);
    auto* kd = new QGridLayout(kagit);
    Kagit = new QComboBox(kagit);
    // The paper number is the entry's data, and KagidaGoreBoyut, SayfadanAl and SayfayaYaz go by
    // it alone. The list is filled before the signals are connected, so the first entry becoming
    // current sets no size.
    for (const TKagit& k : Kagitlar())
        Kagit->addItem(k.Ad, k.No);
    Genislik = new QDoubleSpinBox(kagit);
    Yukseklik = new QDoubleSpinBox(kagit);
    for (QDoubleSpinBox* k : {Genislik, Yukseklik}) {
        k->setLocale(QLocale(QLocale::Turkish, QLocale::Turkey)); // "210,0 mm" on every machine
        // Page values beyond these limits are clamped and rounded to one decimal when SayfadanAl
        // fills the boxes, and SayfayaYaz writes back the rounded value.
        k->setRange(10, 2000);
        k->setDecimals(1);
        k->setSuffix(QStringLiteral(" mm"));
    }
    kd->addWidget(new QLabel(QStringLiteral("Boyut"), kagit), 0, 0);
    kd->addWidget(Kagit, 0, 1, 1, 3);
    kd->addWidget(new QLabel(QStringLiteral("Genişlik"), kagit), 1, 0);
    kd->addWidget(Genislik, 1, 1);
    kd->addWidget(new QLabel(QStringLiteral("Yükseklik"), kagit), 1, 2);
    kd->addWidget(Yukseklik, 1, 3);
    ana->addWidget(kagit);

    auto* yon = new QGroupBox(QStringLiteral("Yönlendirme"), this);
    auto* yd = new QHBoxLayout(yon);
    Dikey = new QRadioButton(QStringLiteral("Dikey"), yon);
    Yatay = new QRadioButton(QStringLiteral("Yatay"), yon);
    Dikey->setChecked(true);
    yd->addWidget(Dikey);
    yd->addWidget(Yatay);
    ana->addWidget(yon);

    auto* bosluk = new QGroupBox(QStringLiteral("Kenar Boşlukları"), this);
    auto* bd = new QGridLayout(bosluk);
    const QStringList adlar = {QStringLiteral("Sol"), QStringLiteral("Üst"), QStringLiteral("Sağ"),
                               QStringLiteral("Alt")};
    for (int i = 0; i < 4; ++i) {
        auto* k = new QDoubleSpinBox(bosluk);
        k->setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));
        k->setRange(0, 200);
        k->setDecimals(1);
        k->setSuffix(QStringLiteral(" mm"));
        (i == 0 ? Sol : i == 1 ? Ust : i == 2 ? Sag : Alt) = k;
        // Two pairs of label and box per row: i = 1 (Üst) goes to row 0, columns 2 and 3; i = 2
        // (Sağ) to row 1, columns 0 and 1.
        bd->addWidget(new QLabel(adlar.at(i), bosluk), i / 2, (i % 2) * 2);
        bd->addWidget(k, i / 2, (i % 2) * 2 + 1);
    }
    ana->addWidget(bosluk);

    Dugmeler = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    Dugmeler->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Tamam"));
    Dugmeler->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("İptal"));
    connect(Dugmeler, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Dugmeler, &QDialogButtonBox::rejected, this, &QDialog::reject);
    ana->addWidget(Dugmeler);

    // A paper from the list gives its size (turned the chosen way); typing a size makes it the
    // user's own paper.
    connect(Kagit, &QComboBox::currentIndexChanged, this, [this] { KagidaGoreBoyut(); });
    // Listening to Dikey alone is enough: the two buttons exclude each other, so choosing Yatay
    // also toggles Dikey.
    connect(Dikey, &QRadioButton::toggled, this, [this] {
        if (fAyarlaniyor) return;
        const double g = Genislik->value(), y = Yukseklik->value();
        const bool yatay = Yatay->isChecked();
        // Width and height are swapped only when their shape disagrees with the chosen direction:
        // 210 x 297 becomes 297 x 210 on Yatay, while a user's 300 x 200 stays as it is there.
        if ((g > y) != yatay) {
            // Without the blockers the swap would look like a typed size, and the handler below
            // would turn A4 into the user's own paper.
            const QSignalBlocker a(Genislik), b(Yukseklik);
            Genislik->setValue(y);
            Yukseklik->setValue(g);
        }
    });
    for (QDoubleSpinBox* k : {Genislik, Yukseklik})
        connect(k, &QDoubleSpinBox::valueChanged, this, [this] {
            // Sizes set by SayfadanAl or KagidaGoreBoyut are not typed by the user and must not
            // change the chosen paper.
            if (fAyarlaniyor) return;
            const int ozel = Kagit->findData(report::ComponentPrinterPage::UserDefinedPaper);
            const QSignalBlocker b(Kagit);
            Kagit->setCurrentIndex(ozel);
        });
}

const QList<TSayfaYapisiPenceresi::TKagit>& TSayfaYapisiPenceresi::Kagitlar() {
    // Sizes are in millimetres for portrait; KagidaGoreBoyut swaps them for landscape. The zero
    // width of the last entry marks a paper without a size of its own.
    static const QList<TKagit> liste = {
        {QStringLiteral("A3"), 8, 297, 420},
        {QStringLiteral("A4"), 9, 210, 297},
        {QStringLiteral("A5"), 11, 148, 210},
        {QStringLiteral("B5"), 13, 182, 257},
        {QStringLiteral("Letter"), 1, 215.9, 279.4},
        {QStringLiteral("Legal"), 5, 215.9, 355.6},
        {QStringLiteral("Özel"), report::ComponentPrinterPage::UserDefinedPaper, 0, 0},
    };
    return liste;
}

void TSayfaYapisiPenceresi::KagidaGoreBoyut() {
    const int no = Kagit->currentData().toInt();
    for (const TKagit& k : Kagitlar()) {
        // The user's own paper has width 0 and is skipped here, so choosing it leaves the typed
        // size in the boxes.
        if (k.No != no || k.Genislik <= 0) continue;
        // The earlier state is kept because SayfadanAl also gets here, through setCurrentIndex,
        // with the flag already set. Clearing it at the end would let the sizes SayfadanAl sets
        // afterwards count as typed and switch the paper.
        const bool once = fAyarlaniyor;
        fAyarlaniyor = true;
        const bool yatay = Yatay->isChecked();
        // With Yatay chosen, A4 gives 297 wide and 210 high.
        Genislik->setValue(yatay ? k.Yukseklik : k.Genislik);
        Yukseklik->setValue(yatay ? k.Genislik : k.Yukseklik);
        fAyarlaniyor = once;
    }
}

void TSayfaYapisiPenceresi::SayfadanAl(const report::ReportPage& Sayfa) {
    // Holds back the direction and size handlers while the page's values are put in one by one;
    // otherwise they would react to half-filled boxes.
    fAyarlaniyor = true;
    const int i = Kagit->findData(Sayfa.PaperSize);
    // A paper number that is not in the list is shown as the user's own paper.
    Kagit->setCurrentIndex(i >= 0 ? i : Kagit->findData(report::ComponentPrinterPage::UserDefinedPaper));
    // The page's own sizes must follow the paper choice: a change of the index runs
    // KagidaGoreBoyut, which fills in the sizes of the list and would overwrite them.
    Genislik->setValue(Sayfa.PaperWidth);
    Yukseklik->setValue(Sayfa.PaperHeight);
    (Sayfa.PageOrientation == report::Orientation::Landscape ? Yatay : Dikey)->setChecked(true);
    Sol->setValue(Sayfa.LeftMargin);
    Ust->setValue(Sayfa.TopMargin);
    Sag->setValue(Sayfa.RightMargin);
    Alt->setValue(Sayfa.BottomMargin);
    fAyarlaniyor = false;
}

void TSayfaYapisiPenceresi::SayfayaYaz(report::ReportPage& Sayfa) const {
    // Width and height are written as the boxes show them, already turned: A4 landscape goes out
    // as 297 x 210 together with Landscape.
    Sayfa.PaperSize = Kagit->currentData().toInt();
    Sayfa.PaperWidth = Genislik->value();
    Sayfa.PaperHeight = Yukseklik->value();
    Sayfa.PageOrientation =
        Yatay->isChecked() ? report::Orientation::Landscape : report::Orientation::Portrait;
    Sayfa.LeftMargin = Sol->value();
    Sayfa.TopMargin = Ust->value();
    Sayfa.RightMargin = Sag->value();
    Sayfa.BottomMargin = Alt->value();
}

QString RaporVarIniDosyasi() {
    return os::userFilePath(QStringLiteral("RaporVar.ini"), FrxCxReport::ProgramKlasoru());
}

QString AyarOneki(TRaporPaylasimTuru Tur, const QString& FirmaKodu, const QString& KullaniciKodu) {
    // With the codes "01" and "ALI" the four cases give "", "01_", "ALI_" and "01_ALI_". An empty
    // code still leaves its underscore, so a print through the hook, which passes no codes, uses
    // "_" for rptFirma.
    switch (Tur) {
    case rptProgram:
        return {};
    case rptFirma:
        return FirmaKodu + QLatin1Char('_');
    case rptKullanici:
        return KullaniciKodu + QLatin1Char('_');
    case rptKullaniciVeFirma:
        return FirmaKodu + QLatin1Char('_') + KullaniciKodu + QLatin1Char('_');
    }
    // Reached only by a number that is none of the enum's values, which is possible because the
    // hook casts the screen's setting to this type; such a print shares the program-wide settings.
    return {};
}

QString DosyaKokAdi(const QString& Dosya) {
    const QFileInfo info(Dosya);
    // Only the folder and the last suffix are dropped: "Raporlar/Stok.v2.fr3" gives "Stok.v2", and
    // "Stok" stays "Stok".
    return info.suffix().isEmpty() ? info.fileName() : info.completeBaseName();
}

QString TasarimMetni(const QString& Dosya) {
    const QString kok = DosyaKokAdi(Dosya);
    // The last dash decides: "Stok-Kopya.fr3" gives "Kopya", "Stok-A-B.fr3" gives "B", and a name
    // without a dash is returned whole.
    const qsizetype tire = kok.lastIndexOf(QLatin1Char('-'));
    return tire < 0 ? kok : kok.mid(tire + 1);
}

QList<TTasarimOgesi> TasarimListesi(const QString& RaporDosyaAdi) {
    QList<TTasarimOgesi> liste;
    const QString standart = FrxCxReport::RaporTasarimDosyasi(RaporDosyaAdi);
    // The standard design always comes first, whether its file exists or not, so the list is never
    // empty.
    liste.append({OrjinalTasarimMetni, standart, TasarimResmi, 1});
    // The dash in the pattern keeps the standard design out: for "Stok.fr3" it is "Stok-*.fr3",
    // which finds "Stok-Kopya.fr3" but not "Stok.fr3".
    const QString desen = QFileInfo(standart).completeBaseName() + QStringLiteral("-*.fr3");
    // The shipped copies, then the user's; a user's copy takes the place of the shipped one of its name.
    QStringList adlar;
    // Only file names are collected here, so a name present in both folders makes one entry. The
    // names are not sorted; they come in the order the folders list them.
    for (const QString& klasor : {FrxCxReport::TasarimKlasoru(), FrxCxReport::KullaniciTasarimKlasoru()})
        for (const QString& ad :
             QDir(klasor).entryList({desen}, QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort))
            if (!ad.startsWith(QLatin1Char('.')) && !adlar.contains(ad)) adlar.append(ad);
    // The path is looked up again through TasarimDosyasiBul instead of being built from the folder
    // of the find; that is what puts the user's file before the shipped one.
    for (const QString& ad : adlar)
        liste.append({TasarimMetni(ad), FrxCxReport::TasarimDosyasiBul(ad), TasarimResmi, 0});
    return liste;
}

// ---------------------------------------------------------------------------------------------

TBaskiOnIzleme::TBaskiOnIzleme(QWidget* Parent)
    : TOlcekliForm(Parent), fAktifRapor(new FrxCxReport::TfrxcxReport) {
    setWindowTitle(QStringLiteral("BASKI ÖNİZLEME"));
    setWindowFlag(Qt::FramelessWindowHint);
    fAktifRapor->DoublePass = true;
    if (fAktifRapor->pageCount() == 0) fAktifRapor->addPage(QStringLiteral("Page1"));
    dxComponentPrinter1 = new report::ComponentPrinter(this);

    auto* ana = new QHBoxLayout(this);
    ana->setContentsMargins(4, 4, 4, 4);
    auto* sol = new QWidget(this);
    // RaporFocus and Timer1 find this panel by its object name, so the name must stay the same in
    // all three places.
    sol->setObjectName(QStringLiteral("dxLayoutControl1"));
    // A plain widget takes no focus by default. Timer1 stops only once this panel has the focus,
    // so without a focus policy it would keep running.
    sol->setFocusPolicy(Qt::StrongFocus);
    auto* solDuzen = new QVBoxLayout(sol);
    solDuzen->setContentsMargins(0, 0, 0, 0);

    biOnIzlemeYazdir = new QWidget(sol);
    auto* yazdirma = new QGridLayout(biOnIzlemeYazdir);
    btnYazdir = new QPushButton(QStringLiteral("&Yazdır"), biOnIzlemeYazdir);
    btnYazdir->setToolTip(QStringLiteral("Yazdır (F4)"));
    aKopyaSayisi = new QSpinBox(biOnIzlemeYazdir);
    aKopyaSayisi->setRange(1, 999);
    yazdirma->addWidget(btnYazdir, 0, 0);
    yazdirma->addWidget(new QLabel(QStringLiteral("Kopya"), biOnIzlemeYazdir), 0, 1);
    yazdirma->addWidget(aKopyaSayisi, 0, 2);
    aYaziciListesi = new QComboBox(biOnIzlemeYazdir);
    yazdirma->addWidget(aYaziciListesi, 1, 0, 1, 2);
    btnYaziciOzellikleri = new QToolButton(biOnIzlemeYazdir);
    btnYaziciOzellikleri->setToolTip(QStringLiteral("Yazıcı Ayarları"));
    btnYaziciOzellikleri->setText(QStringLiteral("..."));
    yazdirma->addWidget(btnYaziciOzellikleri, 1, 2);
    aSayfaAraligi = new QComboBox(biOnIzlemeYazdir);
    // BaskiKontrolleriniUygula goes by position: 1 is the current page, 2 the typed range, and
    // everything else prints all pages.
    aSayfaAraligi->addItems({QStringLiteral("Tüm Sayfaları Yazdır"), QStringLiteral("Geçerli Sayfayı Yazdır"),
                             QStringLiteral("Sayfa Aralığını Yazdır")});
    yazdirma->addWidget(aSayfaAraligi, 2, 0, 1, 3);
    aSayfaAraligiNumaralar = new QLineEdit(biOnIzlemeYazdir);
    aSayfaAraligiNumaralar->setToolTip(QStringLiteral(
        "Çıktı almak istediğiniz sayfaları veya sayfa aralıklarını yazabilirsiniz. Örnek, 1,3,5-12"));
    aSayfaAraligiNumaralar->setVisible(false);
    yazdirma->addWidget(aSayfaAraligiNumaralar, 3, 0, 1, 3);
    aHarmanla = new QComboBox(biOnIzlemeYazdir);
    // The position is what the settings file stores, and 0 means collated; changing the order
    // would change the meaning of saved settings.
    aHarmanla->addItems(
        {QStringLiteral("Harmanlanmış (1,2,3 - 1,2,3)"), QStringLiteral("Harmanlanmamış (1,1,1 - 2,2,2)")});
    yazdirma->addWidget(aHarmanla, 4, 0, 1, 3);
    aDuplex = new QComboBox(biOnIzlemeYazdir);
    // Here too the position is saved and read back: 0 one-sided, 1 long edge, 2 short edge.
    aDuplex->addItems({QStringLiteral("Tek Yüze Yazdır"),
                       QStringLiteral("Çift Taraflı (Uzun Kenardan Çevrilen)"),
                       QStringLiteral("Çift Taraflı (Kısa Kenardan Çevrilen)")});
    yazdirma->addWidget(aDuplex, 5, 0, 1, 3);
    aSayfaTipi = new QComboBox(biOnIzlemeYazdir);
    aSayfaTipi->addItems({QStringLiteral("Tüm Sayfalar"), QStringLiteral("Tek Numaralı Sayfalar"),
                          QStringLiteral("Çift Numaralı Sayfalar")});
    // The box is hidden and in no layout, yet BaskiKontrolleriniUygula still reads it; as long as
    // no code changes its index, it stays at 0 and all pages are printed.
    aSayfaTipi->setVisible(false);
    cxLabel1 =
        new QLabel(QStringLiteral("<a href=\"#\">Bu tasarım için ayarları kaydet.</a>"), biOnIzlemeYazdir);
    yazdirma->addWidget(cxLabel1, 6, 0, 1, 3);
    solDuzen->addWidget(biOnIzlemeYazdir);

    lgTasarim = new QWidget(sol);
    auto* tasarim = new QHBoxLayout(lgTasarim);
    tasarim->setContentsMargins(0, 0, 0, 0);
    aTasarim = new QComboBox(lgTasarim);
    btnTasarim = new QToolButton(lgTasarim);
    btnTasarim->setToolTip(QStringLiteral("Tasarım Seçenekleri"));
    btnTasarim->setText(QStringLiteral("..."));
    btnTasarim->setPopupMode(QToolButton::InstantPopup);
    TasarimMenusu = new QMenu(btnTasarim);
    btnTasarim->setMenu(TasarimMenusu);
    tasarim->addWidget(aTasarim, 1);
    tasarim->addWidget(btnTasarim);
    solDuzen->addWidget(lgTasarim);

    auto* aktar = new QWidget(sol);
    auto* aktarDuzen = new QGridLayout(aktar);
    aktarDuzen->setContentsMargins(0, 0, 0, 0);
    aExport = new QComboBox(aktar);
    aExport->addItems({QStringLiteral("ADOBE READER (PDF)"), QStringLiteral("MICROSOFT EXCEL"),
                       QStringLiteral("MICROSOFT WORD"), QStringLiteral("HTML (Web Sayfası)"),
                       QStringLiteral("XML (eXtended Markup Language)"),
                       QStringLiteral("CSV (Virgülle Ayrılmış Metin)"),
                       QStringLiteral("JPEG (Resim Dosyası)")});
    aDosyaKaydet = new QPushButton(QStringLiteral("K&aydet"), aktar);
    ePostaGonder = new QPushButton(QStringLiteral("&E-Posta"), aktar);
    aGonderilecekKisiler = new QLineEdit(aktar);
    aGonderilecekKisiler->setReadOnly(true);
    aGonderilecekKisiler->setToolTip(QStringLiteral("Gönderilecek Kişiler"));
    grPostaListe = new QTableWidget(0, 3, aktar);
    grPostaListe->setHorizontalHeaderLabels(
        {QStringLiteral("Seç"), QStringLiteral("Adı Soyadı (Unvanı)"), QStringLiteral("Mail Adresi")});
    grPostaListe->verticalHeader()->hide();
    // The headings read whole in the panel's width: the name takes what the other two leave.
    grPostaListe->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grPostaListe->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    grPostaListe->setMaximumHeight(120);
    aktarDuzen->addWidget(aExport, 0, 0);
    aktarDuzen->addWidget(aDosyaKaydet, 0, 1);
    aktarDuzen->addWidget(aGonderilecekKisiler, 1, 0);
    aktarDuzen->addWidget(ePostaGonder, 1, 1);
    aktarDuzen->addWidget(grPostaListe, 2, 0, 1, 2);
    solDuzen->addWidget(aktar);
    solDuzen->addStretch(1);
    ana->addWidget(sol);

    // The whole right side is one widget so that RaporYazdir can hide it at once when the report
    // is only to be sent.
    dxOnizlemeYeri = new QWidget(this);
    auto* onizleme = new QVBoxLayout(dxOnizlemeYeri);
    onizleme->setContentsMargins(0, 0, 0, 0);
    // A tool bar, so that on a narrow page (the application menu on a 1024-pixel screen) the
    // buttons that do not fit wait behind its extension button instead of being cut off.
    auto* arac = new QToolBar(dxOnizlemeYeri);
    arac->setObjectName(QStringLiteral("OnizlemeAraclari"));
    arac->setToolButtonStyle(Qt::ToolButtonTextOnly);
    aZoom = new QComboBox(dxOnizlemeYeri);
    aZoom->setToolTip(QStringLiteral("Görüntü Seviyesi"));
    aZoom->addItems(report::PreviewWidget::zoomLevels());
    aSayfa = new QLineEdit(dxOnizlemeYeri);
    aSayfa->setToolTip(QStringLiteral("Geçerli Sayfa"));
    aSayfa->setMaximumWidth(60);
    aSayfaSayisi = new QLabel(dxOnizlemeYeri);
    fPreview = new report::PreviewWidget(dxOnizlemeYeri);
    // Adds the button to the bar at the time of the call, so the order of the calls, mixed with
    // the addWidget calls, is the order on screen. It captures the constructor's locals by
    // reference and must not outlive it.
    auto dugme = [&](const QString& ipucu, const QString& metin, auto islem) {
        auto* b = new QToolButton(dxOnizlemeYeri);
        b->setToolTip(ipucu);
        b->setText(metin);
        connect(b, &QToolButton::clicked, this, islem);
        arac->addWidget(b);
    };
    dugme(QStringLiteral("İlk Sayfaya Git"), QStringLiteral("|<"), [this] { fPreview->firstPage(); });
    dugme(QStringLiteral("Önceki Sayfa"), QStringLiteral("<"), [this] { fPreview->priorPage(); });
    arac->addWidget(aSayfa);
    arac->addWidget(aSayfaSayisi);
    dugme(QStringLiteral("Sonraki Sayfa"), QStringLiteral(">"), [this] { fPreview->nextPage(); });
    dugme(QStringLiteral("Son Sayfa"), QStringLiteral(">|"), [this] { fPreview->lastPage(); });
    dugme(QStringLiteral("Yakınlaştır"), QStringLiteral("+"), [this] { fPreview->zoomIn(); });
    dugme(QStringLiteral("Uzaklaştır"), QStringLiteral("-"), [this] { fPreview->zoomOut(); });
    arac->addWidget(aZoom);
    dugme(QStringLiteral("Bul"), QStringLiteral("Bul"), [this] {
        bool tamam = false;
        const QString aranan =
            QInputDialog::getText(this, QStringLiteral("Bul"), QStringLiteral("Aranacak metin :"),
                                  QLineEdit::Normal, fPreview->findText(), &tamam);
        if (tamam && !aranan.isEmpty()) fPreview->find(aranan);
    });
    dugme(QStringLiteral("Sonrakini Bul"), QStringLiteral("»"), [this] { fPreview->findNext(); });
    dugme(QStringLiteral("Sayfa Yapısı"), QStringLiteral("Sayfa Yapısı"), [this] { SayfaYapisi(); });
    dugme(QStringLiteral("Küçük Resimler"), QStringLiteral("▦"),
          [this] { fPreview->setThumbnailsVisible(!fPreview->thumbnailsVisible()); });
    cxButton16 = new QToolButton(dxOnizlemeYeri);
    cxButton16->setToolTip(QStringLiteral("Ön İzlemeyi Düzenle"));
    cxButton16->setText(QStringLiteral("Düzenle"));
    cxButton16->setCheckable(true);
    connect(cxButton16, &QToolButton::toggled, this, [this](bool on) { fPreview->setEditing(on); });
    arac->addWidget(cxButton16);
    // What is edited in the preview is what prints and exports.
    connect(fPreview, &report::PreviewWidget::reportEdited, this, [this] {
        // Edits go back only while the report is shown in this form's own preview. If the last
        // print went to a caller's widget, fPreview still holds older pages, which would replace
        // the report's.
        if (fAktifRapor->Preview == fPreview) fAktifRapor->prepared() = fPreview->report();
    });
    onizleme->addWidget(arac);
    onizleme->addWidget(fPreview, 1);
    ana->addWidget(dxOnizlemeYeri, 1);

    // Started by RaporYazdir after it opens the print tab; it retries every half second until the
    // panel really has the focus, since a tab that is just opening may not accept it yet.
    Timer1 = new QTimer(this);
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, [this] {
        // While the tab is not open the timer keeps ticking but leaves the focus where the user is
        // working.
        if (!BaskiSekmesiAcik()) return;
        QWidget* yer = findChild<QWidget*>(QStringLiteral("dxLayoutControl1"));
        if (yer && yer->hasFocus())
            Timer1->stop();
        else
            RaporFocus();
    });

    connect(aSayfaAraligi, &QComboBox::currentIndexChanged, this, [this] { SayfaAraligiDegisti(); });
    // Fires on a choice by the user. The places in this file that fill the list or preselect a
    // design block the signal, because each call prepares the whole report.
    connect(aTasarim, &QComboBox::currentIndexChanged, this, [this](int i) { TasarimSec(i); });
    connect(cxLabel1, &QLabel::linkActivated, this, [this] { BaskiAyarlariniKaydet(); });
    connect(btnYazdir, &QPushButton::clicked, this, [this] {
        Yazdir();
        // Printed from inside the application menu: the menu gives the window back.
        if (TdxRibbonBackstageView* menu = UygulamaMenusu()) menu->Close();
    });
    connect(btnYaziciOzellikleri, &QToolButton::clicked, this, [this] {
        // The system's dialog of the chosen printer; what it settles comes back to the boxes.
        const std::unique_ptr<report::Printer> yazici = YaziciAyar::AyarlanacakYazici();
        if (!yazici) return;
        // The list must be filled first, as the dialog's printer is taken from it and looked up in
        // it afterwards.
        YazicilariHazirla();
        if (!aYaziciListesi->currentText().isEmpty()) yazici->setPrinterName(aYaziciListesi->currentText());
        yazici->setCopyCount(aKopyaSayisi->value());
        yazici->setCollateCopies(aHarmanla->currentIndex() == 0);
        // Up to here only the dialog's printer object was changed, so cancelling leaves every box
        // as it was.
        if (!yazici->choose(this, QStringLiteral("Yazıcı Ayarları"))) return;
        const int i = aYaziciListesi->findText(yazici->printerName());
        // A printer that is not in the list leaves the earlier choice in place.
        if (i >= 0) aYaziciListesi->setCurrentIndex(i);
        aKopyaSayisi->setValue(std::max(1, yazici->copyCount()));
        aHarmanla->setCurrentIndex(yazici->collateCopies() ? 0 : 1);
        // Any duplex mode other than long or short edge is shown as one-sided.
        aDuplex->setCurrentIndex(yazici->duplex() == report::PrinterDuplex::LongSide    ? 1
                                 : yazici->duplex() == report::PrinterDuplex::ShortSide ? 2
                                                                                        : 0);
    });
    connect(aDosyaKaydet, &QPushButton::clicked, this, [this] { DosyaKaydet(); });
    connect(ePostaGonder, &QPushButton::clicked, this, [this] { EPostaGonder(); });
    connect(TasarimMenusu, &QMenu::aboutToShow, this, [this] { TasarimMenusunuAyarla(); });
    aZoom->setEditable(true);
    // This signal comes only from the user's choice or typing, so the text that zoomChanged writes
    // below does not come back as a new zoom.
    connect(aZoom, &QComboBox::textActivated, this, [this](const QString& t) { fPreview->setZoomText(t); });
    connect(fPreview, &report::PreviewWidget::zoomChanged, this, [this] {
        const QSignalBlocker b(aZoom);
        aZoom->setEditText(fPreview->zoomText());
    });
    connect(fPreview, &report::PreviewWidget::pageChanged, this, [this](int i) {
        const QSignalBlocker b(aSayfa);
        // The preview counts pages from 0 and the box from 1: index 4 is shown as 5, and an index
        // below 0 still shows 1.
        aSayfa->setText(QString::number(std::max(1, i + 1)));
    });
    connect(aSayfa, &QLineEdit::editingFinished, this, [this] {
        const int n = Donusumler::MetniTamsayiyaCevir(aSayfa->text());
        // The signal also comes when the box merely loses the focus, so the preview moves only if
        // the number differs from the shown page.
        if (n != fPreview->pageIndex() + 1) fPreview->goToPage(n);
    });

    // The design menu; its commands live in the design-command unit.
    TasarimMenusu->addSection(QStringLiteral("Yerel"));
    TasarimMenusu->addAction(QStringLiteral("Yeni Bir Kopyasını Oluştur"), this,
                             [this] { TasarimKopyala(QString()); });
    QAction* varsayilan = TasarimMenusu->addAction(QStringLiteral("Varsayılan Tasarım Olarak Belirle"), this,
                                                   [this] { VarsayilanTasarimYap(); });
    varsayilan->setToolTip(QStringLiteral(
        "Seçili olan tasarım yalnızca bu bilgisayarda geçerli olmak üzere  varsayılan olarak belirlenir. "));
    TasarimMenusu->addAction(QStringLiteral("Tasarımı Düzenle"), this, [this] { TasarimDuzenle(); });
    // TasarimMenusunuAyarla recognises this command and the share command by their object names in
    // order to switch them off for the standard design.
    TasarimMenusu->addAction(QStringLiteral("Tasarımı Sil"), this, [this] { TasarimSil(); })
        ->setObjectName(QStringLiteral("TasarimiSil"));
    TasarimMenusu->addSection(QStringLiteral("Sunucu"));
    TasarimMenusu->addAction(QStringLiteral("Tüm Kullanıcılar İle Paylaş"), this, [this] { TasarimPaylas(); })
        ->setObjectName(QStringLiteral("TasarimiPaylas"));
    TasarimMenusu->addAction(QStringLiteral("Paylaşılan Tasarımları Yükle"), this,
                             [this] { PaylasilanTasarimlariYukle(); });

    PostaAlicilariTemizle();
    RaporFonksiyonlari::RaporFonksiyonlariniEkle(*fAktifRapor);
}

TBaskiOnIzleme::~TBaskiOnIzleme() = default;

void TBaskiOnIzleme::showEvent(QShowEvent* e) {
    // The printers are listed when the form is first shown and not in the constructor, so creating
    // the form does not wait for them.
    YazicilariHazirla();
    TOlcekliForm::showEvent(e);
}

void TBaskiOnIzleme::YazicilariHazirla() {
    // A direct print can come before the form was ever shown, so every method that uses the
    // printer box calls this first. The flag lets the list be filled once; later calls keep the
    // user's choice.
    if (fYazicilarHazir) return;
    fYazicilarHazir = true;
    YaziciListesiniDoldur();
}

void TBaskiOnIzleme::YaziciListesiniDoldur() {
    aYaziciListesi->clear();
    aYaziciListesi->addItems(report::printerNames());
    // The system's default printer is selected, else the first of the list, and nothing (-1) when
    // the list is empty.
    const int i = aYaziciListesi->findText(report::defaultPrinterName());
    aYaziciListesi->setCurrentIndex(i >= 0 ? i : (aYaziciListesi->count() > 0 ? 0 : -1));
}

void TBaskiOnIzleme::SayfaAraligiDegisti() {
    aSayfaAraligiNumaralar->setVisible(aSayfaAraligi->currentIndex() == 2);
}

QString TBaskiOnIzleme::SeciliTasarimDosyasi() const {
    return aTasarim->currentIndex() < 0 ? QString() : aTasarim->currentData(DosyaRolu).toString();
}

QString TBaskiOnIzleme::SeciliTasarimMetni() const {
    return aTasarim->currentText();
}

bool TBaskiOnIzleme::StandartTasarimSecili() const {
    return aTasarim->currentIndex() >= 0 && aTasarim->currentData(EtiketRolu).toInt() == 1;
}

void TBaskiOnIzleme::TasarimListesiniHazirla() {
    // Clearing and adding change the current index, and each change would start TasarimSec.
    // Afterwards the standard design is current, until HazirTasarimDosyasi selects the default
    // one.
    const QSignalBlocker b(aTasarim);
    aTasarim->clear();
    for (const TTasarimOgesi& oge : TasarimListesi(RaporDosyaAdi)) {
        aTasarim->addItem(oge.Metin);
        const int i = aTasarim->count() - 1;
        aTasarim->setItemData(i, oge.Dosya, DosyaRolu);
        aTasarim->setItemData(i, oge.Resim, ResimRolu);
        aTasarim->setItemData(i, oge.Etiket, EtiketRolu);
    }
}

QString TBaskiOnIzleme::VarsayilanTasarim() const {
    os::SettingsStore ini(RaporVarIniDosyasi());
    // For rptKullanici, user "ALI" and "Stok.fr3" the key is "ALI_Stok". The value is a copy's
    // name, not a path; without an entry the result is empty, which HazirTasarimDosyasi takes as
    // the standard design. VarsayilanTasarimKaydet must build the same key.
    const QString anahtar =
        AyarOneki(RaporPaylasimTuru, FirmaKodu, KullaniciKodu) + DosyaKokAdi(RaporDosyaAdi);
    return ini.readString(VarsayilanRaporlarBolumu, anahtar).value_or(QString());
}

void TBaskiOnIzleme::VarsayilanTasarimKaydet(const QString& Ad) {
    os::SettingsStore ini(RaporVarIniDosyasi());
    const QString anahtar =
        AyarOneki(RaporPaylasimTuru, FirmaKodu, KullaniciKodu) + DosyaKokAdi(RaporDosyaAdi);
    ini.writeString(VarsayilanRaporlarBolumu, anahtar, Ad);
    ini.sync();
}

QString TBaskiOnIzleme::AyarBolumu() const {
    // Built from the selected design and not from the report, so each copy has settings of its
    // own: rptFirma with "01" and "Stok-Kopya.fr3" gives "01_Stok-Kopya". The design must
    // therefore be selected before settings are read or written.
    return AyarOneki(RaporPaylasimTuru, FirmaKodu, KullaniciKodu) + DosyaKokAdi(SeciliTasarimDosyasi());
}

void TBaskiOnIzleme::BaskiAyarlariniKaydet() {
    YazicilariHazirla();
    os::SettingsStore ini(RaporVarIniDosyasi());
    const QString bolum = AyarBolumu();
    ini.writeString(bolum, QStringLiteral("Yazıcı"), aYaziciListesi->currentText());
    ini.writeInteger(bolum, QStringLiteral("Kopya"), aKopyaSayisi->value());
    ini.writeInteger(bolum, QStringLiteral("Harmanla"), aHarmanla->currentIndex());
    ini.writeInteger(bolum, QStringLiteral("Duplex"), aDuplex->currentIndex());
    // The result of writing the file decides the message, so the user is not told of a save that
    // did not happen.
    const bool yazildi = ini.sync();
    Kitaplik::EkranArayuzu().MesajPenceresi(
        Variant(yazildi ? QStringLiteral("Yazıcı ve baskı seçenekleri geçerli tasarım için kayıt edilmiştir.")
                        : QStringLiteral("Baskı seçenekleri kaydedilemedi: %1 dosyasına yazılamıyor.")
                              .arg(RaporVarIniDosyasi())),
        QStringLiteral("BASKI AYARLARINI KAYDET"), yazildi ? mrTamam2 : mrDikkat1, TMesajDugmeleri{dgTamam},
        dgTamam, nullptr);
}

void TBaskiOnIzleme::BaskiAyarlariniUygula() {
    YazicilariHazirla();
    os::SettingsStore ini(RaporVarIniDosyasi());
    const QString bolum = AyarBolumu();
    const QString yazici = ini.readString(bolum, QStringLiteral("Yazıcı")).value_or(QString());
    // Four steps: the saved printer if it is still in the list, then the system's default, then
    // the first one, and -1 if there is none.
    int i = yazici.isEmpty() ? -1 : aYaziciListesi->findText(yazici);
    if (i < 0) i = aYaziciListesi->findText(report::defaultPrinterName());
    if (i < 0 && aYaziciListesi->count() > 0) i = 0;
    aYaziciListesi->setCurrentIndex(i);
    // A missing value or one below 1 becomes a single copy; the box itself caps it at 999.
    aKopyaSayisi->setValue(std::max(1, ini.readInteger(bolum, QStringLiteral("Kopya")).value_or(1)));
    aHarmanla->setCurrentIndex(
        std::clamp(ini.readInteger(bolum, QStringLiteral("Harmanla")).value_or(0), 0, 1));
    // Clamped because the file can hold any number: a saved 7 selects entry 2 and a missing one
    // entry 0.
    aDuplex->setCurrentIndex(std::clamp(ini.readInteger(bolum, QStringLiteral("Duplex")).value_or(0), 0, 2));
    // The page range is not saved with a design, so each print and each change of design starts
    // with all pages.
    aSayfaAraligi->setCurrentIndex(0);
}

void TBaskiOnIzleme::BaskiKontrolleriniUygula() {
    YazicilariHazirla();
    report::PrintOptions& o = fAktifRapor->PrintOptions;
    o.printerName = aYaziciListesi->currentText();
    o.copies = aKopyaSayisi->value();
    o.collate = aHarmanla->currentIndex() == 0;
    o.pages = aSayfaTipi->currentIndex() == 1   ? report::PrintPages::Odd
              : aSayfaTipi->currentIndex() == 2 ? report::PrintPages::Even
                                                : report::PrintPages::All;
    switch (aSayfaAraligi->currentIndex()) {
    case 1:
        // A range of one page, counted from 1: with preview index 2 it is "3".
        o.pageRange = QString::number(std::max(1, fPreview->pageIndex() + 1));
        break;
    case 2:
        o.pageRange = aSayfaAraligiNumaralar->text().trimmed();
        break;
    default:
        // The options live in the report across prints, so the range of the last one must be
        // erased, or it would limit this print too.
        o.pageRange.clear();
    }
    o.duplex = aDuplex->currentIndex() == 1   ? report::PrintDuplex::LongEdge
               : aDuplex->currentIndex() == 2 ? report::PrintDuplex::ShortEdge
                                              : report::PrintDuplex::Simplex;
    o.jobName = RaporAdi;
}

bool TBaskiOnIzleme::Yazdir() {
    // The boxes are copied into the options at the moment of printing, since their changes are not
    // followed one by one.
    BaskiKontrolleriniUygula();
    // The prepared pages as shown are printed; without any the report prepares itself.
    const bool yazdi =
        fAktifRapor->prepared().pageCount() > 0
            ? report::printReport(fAktifRapor->prepared(), fAktifRapor->PrintOptions, &fAktifRapor->LastError)
            : fAktifRapor->Print();
    if (!yazdi)
        Kitaplik::EkranArayuzu().MesajPenceresi(Variant(fAktifRapor->LastError),
                                                QStringLiteral("YAZDIRILAMADI"), mrDikkat1,
                                                TMesajDugmeleri{dgTamam}, dgTamam, nullptr);
    return yazdi;
}

void TBaskiOnIzleme::OnIzlemeKontrolleriniAyarla() {
    // The page boxes describe this form's own preview; when the pages are in a caller's widget
    // they stay untouched.
    if (fAktifRapor->Preview != fPreview) return;
    const QSignalBlocker b(aSayfa);
    aSayfa->setText(QString::number(std::max(1, fPreview->pageIndex() + 1)));
    aSayfaSayisi->setText(QString::number(fPreview->pageCount()));
}

TdxRibbonBackstageView* TBaskiOnIzleme::UygulamaMenusu() const {
    // The form may also sit on a plain widget or on none; the cast then gives null, and callers
    // take the path without a menu.
    auto* sekme = qobject_cast<TdxRibbonBackstageViewTabSheet*>(fBackStageTab.data());
    if (!sekme) return nullptr;
    // The first menu above the tab decides, and only if it still lists the tab among its own.
    for (QWidget* w = sekme->parentWidget(); w; w = w->parentWidget())
        if (auto* menu = qobject_cast<TdxRibbonBackstageView*>(w))
            return menu->Tabs().contains(sekme) ? menu : nullptr;
    return nullptr;
}

bool TBaskiOnIzleme::BaskiSekmesiAcik() const {
    const TdxRibbonBackstageView* menu = UygulamaMenusu();
    // Inside a menu, the menu must be showing with this tab active; without one, the form's own
    // visibility decides.
    return menu ? menu->IsShowing() && menu->ActiveTab() == fBackStageTab.data() : isVisible();
}

void TBaskiOnIzleme::RaporFocus() {
    GuvenliOdaklan(findChild<QWidget*>(QStringLiteral("dxLayoutControl1")));
}

void TBaskiOnIzleme::TasarimSec(int Index) {
    // The fill events run screen code during the preparation, so a change of design that arrives
    // meanwhile is ignored instead of starting a second one. A negative index means an empty list.
    if (fTasarimDegisiyor || Index < 0) return;
    fTasarimDegisiyor = true;
    // The saved settings belong to the design, so those of the new one are loaded before its pages
    // are made.
    BaskiAyarlariniUygula();
    RaporuHazirla(true);
    fTasarimDegisiyor = false;
    RaporFocus();
}

void TBaskiOnIzleme::RaporHazirla(TRaporPaylasimTuru Tur, const QString& RaporDosyaAdi_,
                                  const QString& RaporAdi_, QAbstractItemView* cxControl_,
                                  const QString& FirmaKodu_, const QString& KullaniciKodu_) {
    RaporDosyaAdi = RaporDosyaAdi_;
    RaporAdi = RaporAdi_.isEmpty() ? RaporDosyaAdi_ : RaporAdi_;
    KullaniciKodu = KullaniciKodu_;
    FirmaKodu = FirmaKodu_;
    RaporPaylasimTuru = Tur;
    // Uses RaporDosyaAdi, which must be set above; HazirTasarimDosyasi later selects from this
    // list.
    TasarimListesiniHazirla();
    cxControl = cxControl_;
    if (cxControl_) {
        // The same link serves every print, so each of its grid settings is written again below,
        // even when the new control is no grid view.
        report::ComponentPrinterLink* link = dxComponentPrinter1->links().isEmpty()
                                                 ? dxComponentPrinter1->addLink()
                                                 : dxComponentPrinter1->links().first();
        link->setComponent(cxControl_);
        QPointer<TcxGridTableView> gorunum = GridGorunumu(cxControl_);
        // Dropped first, so that a function made for the previous grid does not answer for this
        // control.
        link->MinimumWidth = nullptr;
        // The function reads the minimums when it is called, not now. During RaporYazdir it
        // therefore returns the 0 set by TEnAzGenislikler. It holds a QPointer and answers 0 for a
        // destroyed view or a column out of range.
        if (gorunum)
            link->MinimumWidth = [gorunum](int Sutun) {
                return gorunum && Sutun >= 0 && Sutun < gorunum->ColumnCount()
                           ? gorunum->Columns(Sutun)->MinWidth()
                           : 0;
            };
        link->AutoWidth = gorunum && gorunum->ColumnAutoWidth();
        // The filter bar is printed while the view is filtered.
        link->FilterBarText = gorunum ? gorunum->Filtering().FilterCaption() : QString();
        dxComponentPrinter1->setCurrentLink(link);
        fAktifRapor->SetComponentPrinter(dxComponentPrinter1);
    } else {
        // Without this the report would still hold the printer with the grid of an earlier print.
        fAktifRapor->SetComponentPrinter(nullptr);
    }
    // Switches off datasets that the report finds by name although they are not bound to it, so a
    // design cannot draw on the data of some other screen. Datasets bound to the report keep their
    // state, so binding has to come before this step.
    for (report::ReportDataSet* ds : report::ReportDataSet::globalList())
        if (ds->Enabled && !ds->UserName.isEmpty() && fAktifRapor->findDataSet(ds->UserName) == ds &&
            !fAktifRapor->dataSets().find(ds->UserName))
            ds->Enabled = false;
    // With false the default design is selected and filled, but no pages are made yet; RaporYazdir
    // does that after applying the print settings.
    RaporuHazirla(false);
}

QString TBaskiOnIzleme::HazirTasarimDosyasi(bool TasarimDegisti) {
    // The user has just chosen this design, so the stored default no longer counts.
    if (TasarimDegisti) return SeciliTasarimDosyasi();
    const QString varsayilan = VarsayilanTasarim();
    QString dosya = FrxCxReport::RaporTasarimDosyasi(RaporDosyaAdi);
    // The standard design can itself be stored as the default, under its list text; no copy is
    // looked for then.
    if (!varsayilan.isEmpty() && varsayilan != OrjinalTasarimMetni) {
        const QString kopya = FrxCxReport::TasarimKopyasiDosyasi(RaporDosyaAdi, varsayilan);
        if (QFileInfo::exists(kopya))
            dosya = kopya;
        else
            Kitaplik::EkranArayuzu().MesajPenceresi(
                Variant(QStringLiteral(
                            "\"%1\" isimli varsayılan tasarım bulunamadı; orijinal tasarım kullanılıyor.")
                            .arg(varsayilan)),
                QStringLiteral("Varsayılan Tasarım"), mrDikkat1, TMesajDugmeleri{dgTamam}, dgTamam, nullptr);
    }
    // Selecting the design here would otherwise run TasarimSec and prepare the report a second
    // time.
    const QSignalBlocker b(aTasarim);
    // Entries are matched by the exact path text. If none matches, the combo keeps its entry and
    // only the returned path tells which design is used.
    for (int i = 0; i < aTasarim->count(); ++i)
        if (aTasarim->itemData(i, DosyaRolu).toString() == dosya) aTasarim->setCurrentIndex(i);
    return dosya;
}

bool TBaskiOnIzleme::RaporuHazirla(bool TasarimDegisti) {
    FrxCxReport::TfrxcxReport& rapor = *fAktifRapor;
    // Without a file name the report keeps the pages it has, and only data and variables are
    // renewed below.
    if (!RaporDosyaAdi.isEmpty()) {
        rapor.clear();
        rapor.YerlesikTasarim = false;
        rapor.prepared().pages.clear();
        if (rapor.Preview) rapor.Preview->clear();
    }
    lgTasarim->setEnabled(!RaporDosyaAdi.isEmpty());
    if (!RaporDosyaAdi.isEmpty()) {
        const QString dosya = HazirTasarimDosyasi(TasarimDegisti);
        // Set before the test, so the fill events can see which design was wanted even when its
        // file does not exist; the report is simply empty for them then.
        rapor.FileName = dosya;
        if (QFileInfo::exists(dosya)) {
            QString hata;
            if (!rapor.loadFromFile(dosya, &hata)) {
                // Whatever the failed load had already read is thrown away, so no partial design
                // is printed.
                rapor.clear();
                Kitaplik::EkranArayuzu().MesajPenceresi(Variant(hata), QStringLiteral("RAPOR TASARIMI"),
                                                        mrDikkat1, TMesajDugmeleri{dgTamam}, dgTamam,
                                                        nullptr);
            }
            // Set once more, so that the name is right whatever loading or clearing did to it.
            rapor.FileName = dosya;
            // The order matters: the design's variables are removed first, then the program's
            // fixed ones are set, and the fill events further down add their own.
            rapor.DegiskenleriTemizle();
            if (TAnaPencereArayuzu* ana = AnaPencere()) ana->BaskiSabitDegiskenleri(rapor);
        }
    }
    FrxCxReport::TcxGridDataSet* grid = rapor.GridDataSet();
    // The grid dataset is reused across prints; unbinding it keeps the rows of the last grid out
    // of a report without one.
    grid->SetGridView(nullptr);
    if (auto* tablo = qobject_cast<QTableView*>(cxControl.data())) {
        // Designs refer to the rows by this name, so renaming the grid object on a screen breaks
        // the designs made for it.
        grid->UserName = tablo->objectName().isEmpty() ? QStringLiteral("Grid") : tablo->objectName();
        grid->SetGridView(tablo);
        // Done after loading, because the band that may receive the dataset comes from the design.
        rapor.DataSetBagla(grid, FrxCxReport::MasterDataAdi);
    }
    // The fill steps run last, when the design is loaded, the grid bound and the old variables
    // gone; run earlier, their values would be wiped.
    if (fDegiskenleriDoldurProc) fDegiskenleriDoldurProc();
    if (FrameKontrol) {
        if (FrameKontrol->OnRaporDegiskenleriniDoldur)
            FrameKontrol->OnRaporDegiskenleriniDoldur(FrameKontrol);
        // Tested again because the event just run is screen code and may have changed the pointer.
        if (FrameKontrol && FrameKontrol->OnRaporYazdir)
            FrameKontrol->OnRaporYazdir(FrameKontrol, YazdirmaTuru);
    }
    // Only a change of design makes the pages here; on a first print RaporYazdir makes them
    // itself.
    if (TasarimDegisti) {
        fPreview->setZoomMode(report::PreviewWidget::ZoomMode::PageWidth);
        rapor.PrepareReport(true);
        if (!DirekYazdirIstendi) {
            // After a change of design the pages go to the form's own preview, even if the print
            // began in a caller's widget.
            rapor.Preview = fPreview;
            fPreview->setReport(rapor.prepared());
            OnIzlemeKontrolleriniAyarla();
        }
    }
    return true;
}

void TBaskiOnIzleme::RaporYazdir(TRaporDegiskenleriniDoldurProc DegiskenleriDoldurProc,
                                 TRaporPaylasimTuru Tur, const QString& RaporDosyaAdi_,
                                 const QString& RaporAdi_, QAbstractItemView* cxControl_,
                                 report::PreviewWidget* Preview, TFrameRaporYazdirmaTuru YazdirmaTuru_,
                                 const QString& FirmaKodu_, const QString& KullaniciKodu_) {
    // A print that does not come through the hook belongs to no screen: the fill events of the
    // screen printed last must not run for it.
    if (!fKancadanGeliyor) FrameKontrol = nullptr;
    ePostaGonder->setEnabled(true);
    // Kept after the print, because TasarimSec runs it again for every design the user then
    // chooses.
    fDegiskenleriDoldurProc = std::move(DegiskenleriDoldurProc);
    // Lives until the end of the method, so the minimums are 0 for both PrepareReport calls below
    // and return afterwards.
    const TEnAzGenislikler enAzlar(GridGorunumu(cxControl_));
    RaporHazirla(Tur, RaporDosyaAdi_, RaporAdi_, cxControl_, FirmaKodu_, KullaniciKodu_);
    // A direct print has no preview to update; the other branch sets the widget it shows the pages
    // in.
    fAktifRapor->Preview = nullptr;
    if (YazdirmaTuru_ == fryDirekYazdir) {
        KumSaatiAc(QStringLiteral("Yazdırılıyor..."));
        // RaporHazirla has selected the design by now, so this reads that design's settings;
        // BaskiKontrolleriniUygula then carries them into the options.
        BaskiAyarlariniUygula();
        fAktifRapor->PrepareReport(true);
        BaskiKontrolleriniUygula();
        const bool yazdi =
            fAktifRapor->prepared().pageCount() > 0 &&
            report::printReport(fAktifRapor->prepared(), fAktifRapor->PrintOptions, &fAktifRapor->LastError);
        // With no pages printReport is not called, so a text has to be supplied for the message.
        if (!yazdi && fAktifRapor->LastError.isEmpty())
            fAktifRapor->LastError = QStringLiteral("Yazdırılacak sayfa yok.");
        KumSaatiKapat();
        if (!yazdi)
            Kitaplik::EkranArayuzu().MesajPenceresi(Variant(fAktifRapor->LastError),
                                                    QStringLiteral("YAZDIRILAMADI"), mrDikkat1,
                                                    TMesajDugmeleri{dgTamam}, dgTamam, nullptr);
    } else {
        // The caller's widget is used when given; this form's own preview and tab are then left
        // closed.
        report::PreviewWidget* hedef = Preview ? Preview : fPreview;
        fAktifRapor->Preview = hedef;
        KumSaatiAc(QStringLiteral("Ön İzleme Hazırlanıyor..."));
        BaskiAyarlariniUygula();
        hedef->setZoomMode(report::PreviewWidget::ZoomMode::PageWidth);
        {
            const QSignalBlocker b(aZoom);
            aZoom->setCurrentText(QStringLiteral("Sayfa Genişliği"));
        }
        fAktifRapor->PrepareReport(true);
        hedef->setReport(fAktifRapor->prepared());
        OnIzlemeKontrolleriniAyarla();
        {
            const QSignalBlocker b(aSayfa);
            aSayfa->setText(QStringLiteral("1"));
        }
        KumSaatiKapat();
        if (!Preview) {
            if (TdxRibbonBackstageView* menu = UygulamaMenusu()) {
                // The user sees the pages inside the application menu, opened on its print tab.
                auto* sekme = static_cast<TdxRibbonBackstageViewTabSheet*>(fBackStageTab.data());
                menu->Tag = 1;
                for (QWidget* pencere : QApplication::topLevelWidgets())
                    for (TdxRibbonBackstageView* diger : pencere->findChildren<TdxRibbonBackstageView*>())
                        if (diger != menu) diger->Close();
                // The tab is made visible, then active, and the menu is shown last, so it opens
                // directly on the print page.
                sekme->SetTabVisible(true);
                menu->SetActiveTab(sekme);
                Timer1->start();
                if (!menu->IsShowing()) menu->Show();
            } else if (fBackStageTab) {
                fBackStageTab->setVisible(true);
                // Brings every level above the form to the front, so nested tabs open too. A
                // QTabWidget keeps its pages in an inner stack, which is why it is looked for two
                // levels up and a plain stack one level up.
                for (QWidget* w = fBackStageTab; w; w = w->parentWidget()) {
                    if (auto* tabs = qobject_cast<QTabWidget*>(
                            w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
                        tabs->setCurrentWidget(w);
                    if (auto* yigin = qobject_cast<QStackedWidget*>(w->parentWidget()))
                        yigin->setCurrentWidget(w);
                }
                Timer1->start();
            } else {
                // The pages are prepared, but the form sits on no tab that could be opened to show
                // them.
                Kitaplik::EkranArayuzu().MesajPenceresi(
                    Variant(QStringLiteral("Baskı Ön İzleme bileşenine, uygulama menüsü sekmesi ekleyiniz.")),
                    QStringLiteral("DİKKAT !"), mrDikkat1, TMesajDugmeleri{dgTamam}, dgTanimsiz, nullptr);
            }
        }
    }
    // Only fryYazdir brings back what the two send modes hide; a direct print leaves the form as
    // it was.
    if (YazdirmaTuru_ == fryYazdir) {
        dxOnizlemeYeri->setVisible(true);
        biOnIzlemeYazdir->setVisible(true);
    } else if (YazdirmaTuru_ == fryGonder || YazdirmaTuru_ == fryEPosta) {
        dxOnizlemeYeri->setVisible(false);
        biOnIzlemeYazdir->setVisible(false);
    }
}

bool TBaskiOnIzleme::SayfaYapisi() {
    FrxCxReport::TfrxcxReport& rapor = *fAktifRapor;
    if (rapor.pageCount() == 0) rapor.addPage(QStringLiteral("Page1"));
    TSayfaYapisiPenceresi pencere(this);
    // The window starts from the first page's values, but on acceptance they are written to every
    // page of the report.
    pencere.SayfadanAl(*rapor.page(0));
    if (pencere.exec() != QDialog::Accepted) return false;
    // This changes the loaded report, not the design file: the next RaporuHazirla with a file name
    // clears it.
    for (const auto& sayfa : rapor.pages())
        pencere.SayfayaYaz(*sayfa);
    // The pages are laid out again on the new paper from the data as it stands.
    const TEnAzGenislikler enAzlar(GridGorunumu(cxControl.data()));
    KumSaatiAc(QStringLiteral("Ön İzleme Hazırlanıyor..."));
    // Closes the hourglass on every way out of the method.
    const TScopeGuard kapat([] { KumSaatiKapat(); });
    // The user may have changed the filter since RaporHazirla stored its text, so it is read again
    // for the new layout.
    if (dxComponentPrinter1->currentLink() && dxComponentPrinter1->currentLink()->component())
        if (TcxGridTableView* g = GridGorunumu(cxControl.data()))
            dxComponentPrinter1->currentLink()->FilterBarText = g->Filtering().FilterCaption();
    rapor.PrepareReport(true);
    // After a direct print there is no preview, and the new pages are only prepared.
    if (report::PreviewWidget* hedef = rapor.Preview.data()) {
        hedef->setReport(rapor.prepared());
        OnIzlemeKontrolleriniAyarla();
    }
    return true;
}

void TBaskiOnIzleme::TasarimMenusunuAyarla() {
    // Only a copy can be deleted or shared; with the standard design or no selection both commands
    // are off.
    const bool kopya = aTasarim->currentIndex() >= 0 && !StandartTasarimSecili();
    for (QAction* a : TasarimMenusu->actions())
        if (a->objectName() == QLatin1String("TasarimiSil") ||
            a->objectName() == QLatin1String("TasarimiPaylas"))
            a->setEnabled(kopya);
}

// ---------------------------------------------------------------------------------------------
// Global entries

FrxCxReport::TfrxcxReport* AktifRapor() {
    return BaskiOnIzleme ? BaskiOnIzleme->AktifRapor() : nullptr;
}

void RaporYazdir(TRaporDegiskenleriniDoldurProc DegiskenleriDoldurProc, TRaporPaylasimTuru Tur,
                 const QString& RaporDosyaAdi, const QString& RaporAdi, QAbstractItemView* cxControl,
                 report::PreviewWidget* Preview, TFrameRaporYazdirmaTuru YazdirmaTuru,
                 const QString& FirmaKodu, const QString& KullaniciKodu) {
    if (BaskiOnIzleme)
        BaskiOnIzleme->RaporYazdir(std::move(DegiskenleriDoldurProc), Tur, RaporDosyaAdi, RaporAdi, cxControl,
                                   Preview, YazdirmaTuru, FirmaKodu, KullaniciKodu);
}

TBaskiOnIzleme* BaskiOnIzlemeOlustur(QWidget* Sayfa) {
    auto* form = new TBaskiOnIzleme(Sayfa);
    // UygulamaMenusu and RaporYazdir find the tab to open through this pointer. It is null without
    // a parent widget, and a preview then ends in the message asking for a tab.
    form->fBackStageTab = Sayfa;
    if (Sayfa) {
        // A layout the page already has is kept and the form joins it, since a widget can have
        // only one.
        if (!Sayfa->layout()) {
            auto* duzen = new QVBoxLayout(Sayfa);
            duzen->setContentsMargins(0, 0, 0, 0);
        }
        Sayfa->layout()->addWidget(form);
    }
    form->show();
    return form;
}

void FrameRaporYazdir(TFrameKontrol* FrameKontrol, const QList<report::ReportDataSet*>& DataSetler,
                      QAbstractItemView* cxControl, TRaporPaylasimTuru Tur, report::PreviewWidget* Preview,
                      TFrameRaporYazdirmaTuru YazdirmaTuru, const QString& FirmaKodu,
                      const QString& KullaniciKodu) {
    if (!FrameKontrol) return;
    // Bound before RaporYazdir, because RaporHazirla switches off global datasets that are not
    // bound to the report by then.
    if (FrxCxReport::TfrxcxReport* rapor = AktifRapor()) rapor->DataSetBagla(DataSetler, false);
    // No fill procedure is passed: the screen's own events do that work when the call comes
    // through the hook. A screen named "Stok" uses "Stok.fr3".
    RaporYazdir(nullptr, Tur, FrameKontrol->RaporAdi + QStringLiteral(".fr3"), FrameKontrol->Baslik,
                cxControl, Preview, YazdirmaTuru, FirmaKodu, KullaniciKodu);
}

void FrameYazdirmaKancasi(TFrameKontrol* FrameKontrol, TFrameRaporYazdirmaTuru YazdirmaTuru) {
    TFrameRaporYazdirmaTuru tur = YazdirmaTuru;
    // Only a plain print is redirected; sending stays sending even while the flag is set.
    if (tur == fryYazdir && DirekYazdirIstendi) tur = fryDirekYazdir;
    // Declared before the first return, so the request is used up even when nothing is printed.
    // The flag stays set during the print itself.
    struct Temizle {
        ~Temizle() { DirekYazdirIstendi = false; }
    } temizle;
    if (!FrameKontrol || !BaskiOnIzleme) return;
    TBaskiOnIzleme* form = BaskiOnIzleme;
    form->FrameKontrol = FrameKontrol;
    form->YazdirmaTuru = tur;
    // Tells RaporYazdir to keep the FrameKontrol set above; for any other print it clears it, and
    // the screen's fill events would not run.
    form->fKancadanGeliyor = true;
    // Resets the mark at every exit, so a later print from elsewhere is not taken for one of this
    // screen.
    struct Bitir {
        TBaskiOnIzleme* f;
        ~Bitir() { f->fKancadanGeliyor = false; }
    } bitir{form};
    // A control that is no item view becomes null here, and the report then prints without the
    // component printer. The empty codes make settings keys with bare underscores, the same for
    // all firms and users.
    FrameRaporYazdir(
        FrameKontrol, {}, qobject_cast<QAbstractItemView*>(FrameKontrol->YazdirmaAyarlari.cxControl.data()),
        TRaporPaylasimTuru(FrameKontrol->YazdirmaAyarlari.RaporTuru), nullptr, tur, QString(), QString());
}

void PostaAlicilariTemizle() {
    if (BaskiOnIzleme) BaskiOnIzleme->PostaAlicilariTemizle();
}

void PostaAlicisiEkle(const QString& EPosta, const QString& AdiSoyadi, const QString& FirmaUnvani) {
    if (BaskiOnIzleme) BaskiOnIzleme->PostaAlicisiEkle(EPosta, AdiSoyadi, FirmaUnvani);
}

} // namespace FrxPreview
