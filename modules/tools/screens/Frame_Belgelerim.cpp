#include "modules/tools/screens/Frame_Belgelerim.h"

#include "core/lib/KitaplikCalismaDegerleri.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikYardimcilari.h"
#include "core/lib/ui/DosyaAra.h"
#include "modules/tools/screens/KabukListesi.h"
#include "platform/types/FormatSettings.h"
#include "ui/framework/MurvaExpressIslem.h"

#include <QAbstractFileIconProvider>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMimeDatabase>
#include <QProcess>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

enum { ssDosyaAdi, ssBoyut, ssDosyaTuru, ssTarih, ssKonum };

QString TamYol(const QString& Yol) {
    return QDir::cleanPath(QFileInfo(Yol).absoluteFilePath());
}

QComboBox* Secici(QWidget* Ust, const char* Ad, std::initializer_list<const char16_t*> Ogeler, int Ilk) {
    auto* c = new QComboBox(Ust);
    c->setObjectName(QLatin1String(Ad));
    for (const char16_t* o : Ogeler)
        c->addItem(QString::fromUtf16(o));
    c->setCurrentIndex(Ilk);
    return c;
}

// The folder's files with the column titles, sizes and dates in the program's own words, as the
// results list shows them.
class TBelgeDosyalari : public QFileSystemModel {
public:
    using QFileSystemModel::QFileSystemModel;
    QVariant headerData(int Bolum, Qt::Orientation Yon, int Rol) const override {
        static const char16_t* basliklar[] = {u"Ad", u"Boyut", u"Tür", u"Değiştirme Tarihi"};
        if (Yon == Qt::Horizontal && Rol == Qt::DisplayRole && Bolum >= 0 && Bolum < 4)
            return QString::fromUtf16(basliklar[Bolum]);
        return QFileSystemModel::headerData(Bolum, Yon, Rol);
    }
    QVariant data(const QModelIndex& i, int Rol) const override {
        if (Rol == Qt::DisplayRole && i.column() == 1)
            return isDir(i) ? QString() : TBelgelerim::BoyutMetni(size(i));
        if (Rol == Qt::DisplayRole && i.column() == 3)
            return SysUtils::DateTimeToStr(TDateTime::fromQDateTime(lastModified(i)));
        return QFileSystemModel::data(i, Rol);
    }
};

} // namespace

QString TBelgelerim::OrtakBelgelerimKlasoru() {
    const Kitaplik::TCalismaDegerleri& d = Kitaplik::CalismaDegerleri();
    if (!d.OrtakBelgelerKlasoru.trimmed().isEmpty()) return d.OrtakBelgelerKlasoru.trimmed();
    // The shared folder sits beside the office's databases.
    return d.VeriKlasoru.isEmpty() ? QString() : d.VeriKlasoru + QStringLiteral("/Ortak Belgeler");
}

QString TBelgelerim::YerelBelgelerimKlasoru() {
    const Kitaplik::TCalismaDegerleri& d = Kitaplik::CalismaDegerleri();
    if (!d.YerelBelgelerKlasoru.trimmed().isEmpty()) return d.YerelBelgelerKlasoru.trimmed();
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

bool TBelgelerim::KlasorIcinde(const QString& Klasor, const QString& Yol) {
    if (Klasor.trimmed().isEmpty() || Yol.trimmed().isEmpty()) return false;
    // Links resolved where the path exists; the plain clean path of one that does not.
    auto gercek = [](const QString& p) {
        const QString c = QFileInfo(p).canonicalFilePath();
        return c.isEmpty() ? TamYol(p) : c;
    };
    const QString k = gercek(Klasor), y = gercek(Yol);
    return y == k || y.startsWith(k.endsWith(u'/') ? k : k + u'/');
}

QString TBelgelerim::BoyutMetni(qint64 Bayt) {
    const qint64 kb = Bayt / 1024;
    return (kb > 0 ? QString::number(kb) : QString()) + QStringLiteral(" KB");
}

QStringList TBelgelerim::AramaMaskeleri(const QString& Metin) {
    const QString maske = Metin.contains(u'*') || Metin.contains(u'?') ? Metin : u'*' + Metin + u'*';
    // Split at commas and blanks; a part in double quotes stays whole.
    QStringList r;
    QString parca;
    bool tirnak = false;
    for (QChar c : maske) {
        if (c == u'"') {
            tirnak = !tirnak;
        } else if (!tirnak && (c == u',' || c == u' ')) {
            if (!parca.isEmpty()) r << parca;
            parca.clear();
        } else {
            parca += c;
        }
    }
    if (!parca.isEmpty()) r << parca;
    return r.isEmpty() ? QStringList{QStringLiteral("**")} : r;
}

TBelgelerim::TBelgelerim() : fArama(std::make_unique<TDosyaAra>()) {
    setObjectName(QStringLiteral("Belgelerim"));
    setWindowTitle(QStringLiteral("BELGELERİM"));
    FrameKontrol1 = new TFrameKontrol(this);
    FrameKontrol1->Baslik = QStringLiteral("BELGELERİM");
    FrameKontrol1->AktifKontroluHatirla = true;
    FrameKontrol1->DegisiklikKontrolu = false;
    auto* panel = new QWidget;
    auto* ph = new QHBoxLayout(panel);
    fGorunumSecici = GorunumSecici(panel);
    fKlasorSecici = Secici(panel, "cbKlasor", {u"Ortak Belgeler", u"Kişisel Belgelerim"}, 0);
    ph->addWidget(fGorunumSecici);
    ph->addWidget(fKlasorSecici);
    FrameKontrol1->SetOzelPanel(panel);

    DosyaAc = [](const QString& Yol) { Kitaplik::DosyaAc(Yol); };
    ProgramBaslat = [](const QString& Program, const QStringList& Parametreler) {
        QProcess::startDetached(Program, Parametreler); // a missing program is not reported
    };

    auto* lay = new QVBoxLayout(this);
    auto* satir = new QHBoxLayout;
    satir->addWidget(new QLabel(QStringLiteral("Konum "), this));
    fKonum = new TKonumCubugu(this);
    fKonum->setObjectName(QStringLiteral("eKonum"));
    satir->addWidget(fKonum, 2);
    satir->addWidget(new QLabel(QStringLiteral("Ara "), this));
    fAra = new QLineEdit(this);
    fAra->setObjectName(QStringLiteral("eAra"));
    fAra->setPlaceholderText(QStringLiteral("aradığınız dosya adı.."));
    satir->addWidget(fAra, 1);
    fBul = new QPushButton(QStringLiteral("Ara"), this);
    fBulIptal = new QPushButton(QStringLiteral("Aramayı Kapat"), this);
    fBulIptal->setToolTip(QStringLiteral("Aramayı Durdur/Kapat"));
    fBulIptal->hide();
    satir->addWidget(fBul);
    satir->addWidget(fBulIptal);
    lay->addLayout(satir);

    fDosyalar = new TBelgeDosyalari(this);
    fDosyalar->setFilter(QDir::AllEntries | QDir::NoDotAndDotDot);
    fDosyalar->setReadOnly(true);
    fListe = new TKabukListesi(this);
    fListe->setObjectName(QStringLiteral("ShellListView1"));
    fListe->SetModel(fDosyalar);
    fListe->SetCokluSecim(true);
    lay->addWidget(fListe, 1);

    fSonucModeli = new QStandardItemModel(0, 5, this);
    fSonucModeli->setHorizontalHeaderLabels({QStringLiteral("Dosya Adı"), QStringLiteral("Boyut"),
                                             QStringLiteral("Dosya Türü"),
                                             QStringLiteral("Değiştirme Tarihi"), QStringLiteral("Konum")});
    fSonucModeli->horizontalHeaderItem(ssBoyut)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    fSonuclar = new TKabukListesi(this);
    fSonuclar->setObjectName(QStringLiteral("lvSonuclar"));
    fSonuclar->SetModel(fSonucModeli);
    fSonuclar->SetCokluSecim(false);
    fSonuclar->Detaylar()->header()->setSectionResizeMode(
        QHeaderView::Stretch); // the columns share the width
    fSonuclar->hide();
    lay->addWidget(fSonuclar, 1);
    auto* menu = new QMenu(this);
    menu->addAction(QStringLiteral("Aç"), this, [this] { A1Click(); });
    menu->addSeparator();
    menu->addAction(QStringLiteral("Klasöre Git"), this, [this] { KlasreGit1Click(); });
    for (QAbstractItemView* v : {static_cast<QAbstractItemView*>(fSonuclar->Simgeler()),
                                 static_cast<QAbstractItemView*>(fSonuclar->Detaylar())}) {
        v->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(v, &QWidget::customContextMenuRequested, menu,
                [menu, v](const QPoint& p) { menu->popup(v->viewport()->mapToGlobal(p)); });
    }
    connect(fSonuclar, &TKabukListesi::Etkinlestirildi, this, [this] { A1Click(); });
    // The browse list's menu stands in for the desktop's menu of the folder on show.
    fListeMenusu = new QMenu(this);
    fListeMenusu->setObjectName(QStringLiteral("pmListe"));
    QAction* ac = fListeMenusu->addAction(QStringLiteral("Aç"), this, [this] { SecilenleriAc(); });
    fListeMenusu->addSeparator();
    fListeMenusu->addAction(QStringLiteral("Klasöre Git"), this, [this] {
        if (!fGecerli.isEmpty() && DosyaAc) DosyaAc(fGecerli);
    });
    connect(fListeMenusu, &QMenu::aboutToShow, this, [this, ac] { ac->setEnabled(!Secilenler().isEmpty()); });
    for (QAbstractItemView* v : {static_cast<QAbstractItemView*>(fListe->Simgeler()),
                                 static_cast<QAbstractItemView*>(fListe->Detaylar())}) {
        v->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(v, &QWidget::customContextMenuRequested, fListeMenusu,
                [this, v](const QPoint& p) { fListeMenusu->popup(v->viewport()->mapToGlobal(p)); });
    }
    // A folder of the list opens in the list; a file with its program.
    connect(fListe, &TKabukListesi::Etkinlestirildi, this, [this](const QModelIndex& i) {
        const QString yol = fDosyalar->filePath(i);
        if (fDosyalar->isDir(i))
            KonumaGit(yol);
        else if (KlasorIcinde(fKok, yol) && DosyaAc)
            DosyaAc(yol);
    });

    // The search: subfolders (none through a link out of the folder), letter case aside, no size
    // bounds, the screen usable meanwhile.
    fArama->AltKlasorler = true;
    fArama->BaslamaYeriIcinde = true;
    fArama->BoyutEnAz = fArama->BoyutEnFazla = 0;
    fArama->Bekle = false;
    fArama->Basladi = [this](TDosyaAra*) { AramaBasladi(); };
    QAbstractFileIconProvider* simgeler = fDosyalar->iconProvider();
    fArama->Dosya = [this, simgeler](TDosyaAra*, const QString& Klasor, TDosyaListesiOgesi& Oge) {
        const QFileInfo f(Klasor + Oge.DosyaAdi);
        static const QMimeDatabase turler;
        QList<QStandardItem*> satir;
        auto* ad = new QStandardItem(simgeler->icon(f), Oge.DosyaAdi);
        auto* boyut = new QStandardItem(BoyutMetni(f.size()));
        boyut->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        satir << ad << boyut << new QStandardItem(turler.mimeTypeForFile(f).comment().left(80))
              << new QStandardItem(SysUtils::DateTimeToStr(TDateTime::fromQDateTime(f.lastModified())))
              << new QStandardItem(Klasor);
        for (QStandardItem* o : satir)
            o->setEditable(false);
        fSonucModeli->appendRow(satir);
    };
    fArama->Bitti = [this](TDosyaAra*) {
        if (!fKapaniyor) FrameKontrolunuOdakla(static_cast<QWidget*>(fSonuclar->Aktif()));
    };

    // The screen's commands: new office documents.
    auto komut = [this](const char* Ad, const QString& Baslik, const QString& Program, const QString& Tur) {
        auto* islem = new MurvaExpress::TOzelIslem(this);
        islem->setObjectName(QString::fromLatin1(Ad).replace(QLatin1String("act"), QLatin1String("Islem_")));
        islem->SetForm(this);
        auto* a = new QAction(Baslik, this);
        a->setObjectName(QString::fromLatin1(Ad));
        a->setProperty("Category", QStringLiteral("Yeni Belge"));
        addAction(a);
        islem->SetAksiyon(a);
        islem->OnGerceklestir = [this, Program, Tur] {
            if (ProgramBaslat) ProgramBaslat(Program, {Tur});
        };
        connect(a, &QAction::triggered, islem, [islem] { islem->Baslat(); });
        return a;
    };
    const QString ofis = QStringLiteral("libreoffice");
    fWord =
        komut("actYeniWordBelgesi", QStringLiteral("Yeni Word Belgesi"), ofis, QStringLiteral("--writer"));
    fExcel =
        komut("actYeniExcelBelgesi", QStringLiteral("Yeni Excel Belgesi"), ofis, QStringLiteral("--calc"));
    fPowerpoint = komut("actYeniPowerpointBelgesi", QStringLiteral("Yeni Powerpoint Belgesi"), ofis,
                        QStringLiteral("--impress"));

    connect(fGorunumSecici, &QComboBox::currentIndexChanged, this, [this](int i) {
        fListe->SetGorunum(i);
        fSonuclar->SetGorunum(i);
    });
    connect(fKlasorSecici, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i == 0) KlasorDegistir(OrtakBelgelerimKlasoru());
        if (i == 1) KlasorDegistir(YerelBelgelerimKlasoru());
    });
    connect(fKonum, &TKonumCubugu::KonumSecildi, this, [this](const QString& Yol) {
        // A typed name without a leading "/" is below the folder on show.
        if (!fGecerli.isEmpty() && !Yol.isEmpty() && QDir::isRelativePath(Yol) &&
            KonumaGit(QDir(fGecerli).filePath(Yol)))
            return;
        if (KonumaGit(Yol)) return;
        fKonum->SetKonum(fGecerli);
        if (!Yol.isEmpty())
            Kitaplik::EkranArayuzu().MesajPenceresi(
                Variant(QStringLiteral("\"%1\" konumu bulunamadı ya da belge klasörünün dışında.").arg(Yol)),
                QStringLiteral("DİKKAT !"), Kitaplik::mrDikkat1, {Kitaplik::dgTamam}, Kitaplik::dgTamam,
                nullptr);
    });
    connect(fBul, &QPushButton::clicked, this, [this] { btnBulClick(); });
    connect(fBulIptal, &QPushButton::clicked, this, [this] { btnBulIptalClick(); });
    connect(fAra, &QLineEdit::returnPressed, this, [this] { btnBulClick(); });
    fListe->SetGorunum(fGorunumSecici->currentIndex());
    fSonuclar->SetGorunum(fGorunumSecici->currentIndex());
    KlasorDegistir(OrtakBelgelerimKlasoru());
}

TBelgelerim::~TBelgelerim() {
    fKapaniyor = true;
    if (fArama->Ariyor()) fArama->Bitir();
    fArama->Basladi = nullptr;
    fArama->Dosya = nullptr;
    fArama->Bitti = nullptr;
}

void TBelgelerim::KlasorDegistir(const QString& Klasor) {
    const QString k = Klasor.trimmed().isEmpty() ? QString() : TamYol(Klasor);
    if (k == fKok && !fKok.isEmpty()) return;
    fKok = k;
    // The shared or personal folder is made on first use.
    if (!fKok.isEmpty()) QDir().mkpath(fKok);
    fKonum->SetKok(fKok);
    Goster(fKok);
}

bool TBelgelerim::KonumaGit(const QString& Yol) {
    const QString y = TamYol(Yol.trimmed());
    if (Yol.trimmed().isEmpty() || !KlasorIcinde(fKok, y) || !QFileInfo(y).isDir()) return false;
    Goster(y);
    return true;
}

void TBelgelerim::Goster(const QString& Klasor) {
    fGecerli = Klasor;
    fKonum->SetKonum(Klasor);
    if (Klasor.isEmpty()) {
        // No folder: an empty list, not the whole file system.
        fListe->SetModel(nullptr);
        return;
    }
    fListe->SetModel(fDosyalar);
    fListe->SetKok(fDosyalar->setRootPath(Klasor));
}

bool TBelgelerim::Ariyor() const {
    return fArama->Ariyor();
}

bool TBelgelerim::AramaSonuclariAcik() const {
    return !fSonuclar->isHidden();
}

void TBelgelerim::btnBulClick() {
    // A search under way is stopped; a second never starts inside it.
    if (fArama->Ariyor()) {
        fArama->Bitir();
        return;
    }
    if (fGecerli.isEmpty()) return;
    fArama->SetDosyaTuru(AramaMaskeleri(fAra->text()));
    fArama->BaslamaYeri = fGecerli;
    fArama->Basla();
}

void TBelgelerim::AramaBasladi() {
    fSonucModeli->removeRows(0, fSonucModeli->rowCount());
    AramaModu(true);
    QCoreApplication::processEvents();
}

void TBelgelerim::AramaModu(bool Sonuclar) {
    setUpdatesEnabled(false);
    fBul->setVisible(!Sonuclar);
    fBulIptal->setVisible(Sonuclar);
    fListe->setVisible(!Sonuclar);
    fSonuclar->setVisible(Sonuclar);
    fAra->setEnabled(!Sonuclar);
    fKonum->setEnabled(!Sonuclar);
    setUpdatesEnabled(true);
}

void TBelgelerim::btnBulIptalClick() {
    if (fArama->Ariyor()) {
        fArama->Bitir(); // the rows found so far stay
        return;
    }
    fAra->clear();
    AramaModu(false);
}

QString TBelgelerim::SeciliKonum() const {
    const QModelIndex i = fSonuclar->Secili();
    return i.isValid() ? fSonucModeli->item(i.row(), ssKonum)->text() : QString();
}

QString TBelgelerim::SeciliDosya() const {
    const QModelIndex i = fSonuclar->Secili();
    return i.isValid() ? fSonucModeli->item(i.row(), ssDosyaAdi)->text() : QString();
}

void TBelgelerim::A1Click() {
    const QString konum = SeciliKonum();
    if (konum.isEmpty()) return;
    const QString yol = KlasorSonunaBoluEkle(konum) + SeciliDosya();
    if (KlasorIcinde(fKok, yol) && DosyaAc) DosyaAc(yol);
}

void TBelgelerim::KlasreGit1Click() {
    const QString konum = SeciliKonum();
    if (konum.isEmpty()) return;
    if (KlasorIcinde(fKok, konum) && DosyaAc) DosyaAc(konum);
}

QStringList TBelgelerim::Secilenler() const {
    QStringList r;
    if (fGecerli.isEmpty() || !fListe->Aktif()->selectionModel()) return r;
    for (const QModelIndex& i : fListe->Aktif()->selectionModel()->selectedIndexes())
        if (i.column() == 0) r << fDosyalar->filePath(i);
    return r;
}

void TBelgelerim::SecilenleriAc() {
    QString klasor;
    for (const QString& yol : Secilenler()) {
        if (!KlasorIcinde(fKok, yol)) continue;
        if (QFileInfo(yol).isDir()) {
            if (klasor.isEmpty()) klasor = yol;
        } else if (DosyaAc) {
            DosyaAc(yol);
        }
    }
    // A chosen folder opens in the list, as a double click does.
    if (!klasor.isEmpty()) KonumaGit(klasor);
}
