#include "ui/framework/YaziciAyar.h"

#include "core/lib/Cevirmeler.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "platform/os/ProgramData.h"
#include "platform/os/SettingsStore.h"
#include "platform/os/TempFolder.h"
#include "platform/report/ui/PrintJob.h"
#include "ui/framework/FrxCxReport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPageSize>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryFile>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace YaziciAyar {

QString LpProgrami = QStringLiteral("lp");

namespace {

constexpr double kSutunMm = 25.4 / 10; // 10 characters per inch
constexpr double kSatirMm = 25.4 / 6;  // 6 lines per inch

// Turkish letters and box lines in code page 857; the rest of its upper half is not needed.
const QHash<QChar, char>& oemTablosu() {
    static const QHash<QChar, char> t = [] {
        QHash<QChar, char> h;
        const char16_t harfler[] = u"ÇüéâäàåçêëèïîıÄÅÉæÆôöòûùİÖÜø£ØŞşáíóúñÑĞğ";
        for (int i = 0; harfler[i]; ++i)
            h.insert(QChar(harfler[i]), char(0x80 + i));
        h.insert(QChar(0x2500), char(0xC4)); // ─
        h.insert(QChar(0x2502), char(0xB3)); // │
        h.insert(QChar(0x253C), char(0xC5)); // ┼
        h.insert(QChar(0x250C), char(0xDA));
        h.insert(QChar(0x2510), char(0xBF));
        h.insert(QChar(0x2514), char(0xC0));
        h.insert(QChar(0x2518), char(0xD9));
        return h;
    }();
    return t;
}

char ansiKarakteri(QChar c) {
    switch (c.unicode()) {
    case 0x011E:
        return char(0xD0); // Ğ
    case 0x011F:
        return char(0xF0); // ğ
    case 0x0130:
        return char(0xDD); // İ
    case 0x0131:
        return char(0xFD); // ı
    case 0x015E:
        return char(0xDE); // Ş
    case 0x015F:
        return char(0xFE); // ş
    case 0x2500:
        return '-';
    case 0x2502:
        return '|';
    case 0x253C:
    case 0x250C:
    case 0x2510:
    case 0x2514:
    case 0x2518:
        return '+';
    default:
        break;
    }
    if (c.unicode() < 0x100 && c.unicode() != 0xD0 && c.unicode() != 0xF0 && c.unicode() != 0xDD &&
        c.unicode() != 0xFD && c.unicode() != 0xDE && c.unicode() != 0xFE)
        return char(c.unicode());
    return '?';
}

} // namespace

const QList<TKomutSeti>& KomutSetleri() {
    static const QList<TKomutSeti> s = {
        {QStringLiteral("Komutsuz (Düz Metin)"), {}, {}, {}, {}},
        {QStringLiteral("Epson ESC/P"), QByteArray("\x1b@\x1bt\x01", 5), QByteArray("\x1b@", 2),
         QByteArray("\x1b"
                    "E",
                    2),
         QByteArray("\x1b"
                    "F",
                    2)},
        {QStringLiteral("IBM Proprinter"), QByteArray("\x12", 1), QByteArray("\x12", 1),
         QByteArray("\x1b"
                    "E",
                    2),
         QByteArray("\x1b"
                    "F",
                    2)},
        {QStringLiteral("HP PCL"),
         QByteArray("\x1b"
                    "E",
                    2),
         QByteArray("\x1b"
                    "E",
                    2),
         QByteArray("\x1b(s3B", 5), QByteArray("\x1b(s0B", 5)},
    };
    return s;
}

QByteArray KodSayfasinaCevir(const QString& Metin, bool Oem) {
    QByteArray out;
    out.reserve(Metin.size());
    for (const QChar c : Metin) {
        if (c.unicode() < 0x80) {
            out += char(c.unicode());
        } else if (Oem) {
            const auto it = oemTablosu().constFind(c);
            out += it == oemTablosu().constEnd() ? '?' : *it;
        } else {
            out += ansiKarakteri(c);
        }
    }
    return out;
}

QByteArray MetinOlarakYaz(const report::PreparedReport& Hazir, const TMetinSecenekleri& S) {
    const TKomutSeti& komut = KomutSetleri().value(S.KomutSeti, KomutSetleri().first());
    QByteArray out = komut.Baslat;
    const QChar yatay = S.GrafikselCizgiler ? QChar(0x2500) : QLatin1Char('-');
    const QChar dikey = S.GrafikselCizgiler ? QChar(0x2502) : QLatin1Char('|');
    bool ilk = true;
    for (int p = 0; p < Hazir.pageCount(); ++p) {
        if (!S.Sayfalar.isEmpty() && !S.Sayfalar.contains(p)) continue;
        const report::PreparedPage& sayfa = Hazir.pages[p];
        const int sutun = std::max(1, int(std::lround(sayfa.sizeMm.width() / kSutunMm)));
        const int satir = std::max(1, int(std::lround(sayfa.sizeMm.height() / kSatirMm)));
        QList<QString> izgara(satir, QString(sutun, QLatin1Char(' ')));
        QList<QList<std::pair<int, int>>> kalin(satir); // bold spans per line
        auto koy = [&](int r, int c, QChar ch) {
            if (r >= 0 && r < satir && c >= 0 && c < sutun) izgara[r][c] = ch;
        };
        for (const report::PreparedItem& it : sayfa.items) {
            const QRectF& rc = it.rectMm;
            const int c0 = int(std::lround(rc.left() / kSutunMm));
            const int r0 = int(std::lround(rc.top() / kSatirMm));
            if (it.kind == report::ItemKind::Line) {
                const int c1 = int(std::lround(rc.right() / kSutunMm));
                const int r1 = int(std::lround(rc.bottom() / kSatirMm));
                if (r0 == r1)
                    for (int c = std::min(c0, c1); c < std::max(c0, c1); ++c)
                        koy(r0, c, yatay);
                else if (c0 == c1)
                    for (int r = std::min(r0, r1); r < std::max(r0, r1); ++r)
                        koy(r, c0, dikey);
                continue;
            }
            if (it.kind != report::ItemKind::Text) continue;
            const int en = std::max(1, int(std::lround(rc.width() / kSutunMm)));
            const QStringList satirlar = it.text.split(QLatin1Char('\n'));
            for (int i = 0; i < satirlar.size(); ++i) {
                QString t = satirlar[i].left(en);
                int c = c0;
                if (it.alignment & Qt::AlignRight)
                    c = c0 + en - int(t.size());
                else if (it.alignment & Qt::AlignHCenter)
                    c = c0 + (en - int(t.size())) / 2;
                for (int k = 0; k < t.size(); ++k)
                    koy(r0 + i, c + k, t[k]);
                if (it.font.bold() && r0 + i >= 0 && r0 + i < satir)
                    kalin[r0 + i].append({c, c + int(t.size())});
            }
        }
        if (!ilk && !S.SayfaSonlari) out += "\r\n";
        ilk = false;
        int sonSatir = satir - 1;
        while (sonSatir >= 0 && izgara[sonSatir].trimmed().isEmpty())
            --sonSatir;
        for (int r = 0; r <= sonSatir; ++r) {
            QString s = izgara[r];
            while (s.endsWith(QLatin1Char(' ')))
                s.chop(1);
            if (komut.KalinAc.isEmpty() || kalin[r].isEmpty()) {
                out += KodSayfasinaCevir(s, S.OemKodSayfasi);
            } else {
                for (int c = 0; c < s.size(); ++c) {
                    bool ac = false, kapa = false;
                    for (const auto& [a, b] : kalin[r]) {
                        ac |= c == a;
                        kapa |= c == b;
                    }
                    if (kapa) out += komut.KalinKapat;
                    if (ac) out += komut.KalinAc;
                    out += KodSayfasinaCevir(QString(s[c]), S.OemKodSayfasi);
                }
                out += komut.KalinKapat;
            }
            out += "\r\n";
        }
        if (S.SayfaSonlari) out += '\f';
    }
    out += komut.Bitir;
    return out;
}

bool HamYazdir(const QByteArray& Veri, const QString& Yazici, int Kopya, const QString& IsAdi,
               QString* Hata) {
    QString klasor;
    try {
        klasor = os::privateTempFolder();
    } catch (const std::exception& e) {
        if (Hata) *Hata = QString::fromUtf8(e.what());
        return false;
    }
    QTemporaryFile dosya(klasor + QStringLiteral("yazici-XXXXXX.prn"));
    if (!dosya.open() || dosya.write(Veri) != Veri.size() || !dosya.flush()) {
        if (Hata) *Hata = QStringLiteral("Yazıcıya gidecek dosya yazılamadı.");
        return false;
    }
    QStringList arg;
    if (!Yazici.isEmpty()) arg << QStringLiteral("-d") << Yazici;
    arg << QStringLiteral("-o") << QStringLiteral("raw") << QStringLiteral("-n")
        << QString::number(std::max(1, Kopya));
    if (!IsAdi.isEmpty()) arg << QStringLiteral("-t") << IsAdi;
    arg << QStringLiteral("--") << dosya.fileName();
    QProcess p;
    p.start(LpProgrami, arg);
    if (!p.waitForStarted(10000)) {
        if (Hata) *Hata = QStringLiteral("Yazdırma sistemi çalıştırılamadı (%1).").arg(LpProgrami);
        return false;
    }
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        if (Hata)
            *Hata = QStringLiteral("Yazdırma sistemi işi kabul etmedi: %1")
                        .arg(QString::fromLocal8Bit(p.readAllStandardError()).trimmed());
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------

TfrxYazdir_Sanal::TfrxYazdir_Sanal(QWidget* Parent) : TOlcekliForm(Parent, Qt::Dialog) {
    setWindowTitle(QStringLiteral("YAZDIR"));
    setWindowModality(Qt::ApplicationModal);
    auto* ana = new QVBoxLayout(this);

    auto* yazici = new QGroupBox(QStringLiteral("Yazıcı"), this);
    auto* yd = new QHBoxLayout(yazici);
    PrintersCB = new QComboBox(yazici);
    FileCB = new QCheckBox(QStringLiteral("Dosyaya yazdır"), yazici);
    yd->addWidget(PrintersCB, 1);
    yd->addWidget(FileCB);
    ana->addWidget(yazici);

    auto* sayfalar = new QGroupBox(QStringLiteral("Sayfalar"), this);
    auto* sd = new QGridLayout(sayfalar);
    AllRB = new QRadioButton(QStringLiteral("Tümü"), sayfalar);
    CurPageRB = new QRadioButton(QStringLiteral("Geçerli sayfa"), sayfalar);
    PageNumbersRB = new QRadioButton(QStringLiteral("Sayfalar:"), sayfalar);
    PageNumbersE = new QLineEdit(sayfalar);
    AllRB->setChecked(true);
    sd->addWidget(AllRB, 0, 0);
    sd->addWidget(CurPageRB, 1, 0);
    sd->addWidget(PageNumbersRB, 2, 0);
    sd->addWidget(PageNumbersE, 2, 1);
    ana->addWidget(sayfalar);

    auto* kopya = new QGroupBox(QStringLiteral("Kopya"), this);
    auto* kd = new QHBoxLayout(kopya);
    CopiesE = new QSpinBox(kopya);
    CopiesE->setRange(1, 999);
    CollateCB = new QCheckBox(QStringLiteral("Harmanla"), kopya);
    CollateCB->setChecked(true);
    kd->addWidget(CopiesE);
    kd->addWidget(CollateCB);
    ana->addWidget(kopya);

    ScaleGB = new QGroupBox(QStringLiteral("Baskı Şekli"), this);
    auto* bd = new QGridLayout(ScaleGB);
    PrintModeCB = new QComboBox(ScaleGB);
    PrintModeCB->addItems({QStringLiteral("Varsayılan"), QStringLiteral("Böl"), QStringLiteral("Birleştir"),
                           QStringLiteral("Ölçeklendir")});
    PagPageSizeCB = new QComboBox(ScaleGB);
    PagPageSizeCB->setEnabled(false);
    bd->addWidget(PrintModeCB, 0, 0);
    bd->addWidget(new QLabel(QStringLiteral("Sayfa Boyu"), ScaleGB), 1, 0);
    bd->addWidget(PagPageSizeCB, 1, 1);
    ana->addWidget(ScaleGB);

    OtherGB = new QGroupBox(QStringLiteral("Diğer"), this);
    auto* od = new QGridLayout(OtherGB);
    PrintPagesCB = new QComboBox(OtherGB);
    PrintPagesCB->addItems({QStringLiteral("Tüm Sayfalar"), QStringLiteral("Tek Numaralı Sayfalar"),
                            QStringLiteral("Çift Numaralı Sayfalar")});
    DuplexCB = new QComboBox(OtherGB);
    DuplexCB->addItems({QStringLiteral("Varsayılan"), QStringLiteral("Dikey"), QStringLiteral("Yatay"),
                        QStringLiteral("Tek Yön")});
    OrderCB = new QComboBox(OtherGB);
    OrderCB->addItems({QStringLiteral("Düz (1, 2, 3)"), QStringLiteral("Ters (3, 2, 1)")});
    od->addWidget(PrintPagesCB, 0, 0, 1, 2);
    od->addWidget(new QLabel(QStringLiteral("Çift Yön"), OtherGB), 1, 0);
    od->addWidget(DuplexCB, 1, 1);
    od->addWidget(new QLabel(QStringLiteral("Kural"), OtherGB), 2, 0);
    od->addWidget(OrderCB, 2, 1);
    ana->addWidget(OtherGB);

    EscGB = new QGroupBox(QStringLiteral("Nokta Vuruşlu Yazıcı"), this);
    auto* ed = new QGridLayout(EscGB);
    EscCB = new QComboBox(EscGB);
    for (const TKomutSeti& k : KomutSetleri())
        EscCB->addItem(k.Ad);
    EscCB->setCurrentIndex(KomutSetleri().size() > 1 ? 1 : 0);
    PageBreaksCB = new QCheckBox(QStringLiteral("Sayfa Sonları"), EscGB);
    OemCB = new QCheckBox(QStringLiteral("OEM Kod Sayfası"), EscGB);
    PseudoCB = new QCheckBox(QStringLiteral("Grafiksel Çizgiler"), EscGB);
    for (QCheckBox* c : {PageBreaksCB, OemCB, PseudoCB})
        c->setChecked(true);
    ed->addWidget(EscCB, 0, 0, 1, 3);
    ed->addWidget(PageBreaksCB, 1, 0);
    ed->addWidget(OemCB, 1, 1);
    ed->addWidget(PseudoCB, 1, 2);
    ana->addWidget(EscGB);
    EscGB->setVisible(false);

    auto* dugmeler = new QHBoxLayout;
    MenuDugme2 = new QPushButton(QStringLiteral("&Yazdır"), this);
    MenuDugme1 = new QPushButton(QStringLiteral("Yazıcı &Ayarları"), this);
    MenuDugme4 = new QPushButton(QStringLiteral("&İptal"), this);
    dugmeler->addWidget(MenuDugme2);
    dugmeler->addWidget(MenuDugme1);
    dugmeler->addStretch(1);
    dugmeler->addWidget(MenuDugme4);
    ana->addLayout(dugmeler);

    PrintersCB->addItems(report::printerNames());
    const int i = PrintersCB->findText(report::defaultPrinterName());
    PrintersCB->setCurrentIndex(i >= 0 ? i : (PrintersCB->count() ? 0 : -1));
    OldIndex = PrintersCB->currentIndex();
    YaziciDegisti();

    connect(PrintersCB, &QComboBox::currentIndexChanged, this, [this] { YaziciDegisti(); });
    connect(PrintModeCB, &QComboBox::currentIndexChanged, this, [this](int m) {
        PagPageSizeCB->setEnabled(m != 0);
        if (m == 0)
            PagPageSizeCB->setCurrentIndex(0);
        else if (PagPageSizeCB->currentIndex() <= 0) {
            const int a4 = PagPageSizeCB->findData(int(QPageSize::A4));
            if (a4 >= 0) PagPageSizeCB->setCurrentIndex(a4);
        }
    });
    connect(PageNumbersE, &QLineEdit::textEdited, this, [this] { PageNumbersRB->setChecked(true); });
    connect(PageNumbersRB, &QRadioButton::toggled, this, [this](bool on) {
        if (on && isVisible()) PageNumbersE->setFocus();
    });
    connect(MenuDugme2, &QPushButton::clicked, this, [this] {
        setProperty("Tag", 1);
        close();
    });
    connect(MenuDugme1, &QPushButton::clicked, this, [this] {
        const std::unique_ptr<report::Printer> yazici = AyarlanacakYazici();
        if (!yazici) return;
        if (!PrintersCB->currentText().isEmpty()) yazici->setPrinterName(PrintersCB->currentText());
        yazici->setCopyCount(CopiesE->value());
        yazici->setCollateCopies(CollateCB->isChecked());
        if (!yazici->choose(this, QStringLiteral("Yazıcı Ayarları"))) return;
        const int i = PrintersCB->findText(yazici->printerName());
        if (i >= 0) PrintersCB->setCurrentIndex(i);
        CopiesE->setValue(std::max(1, yazici->copyCount()));
        CollateCB->setChecked(yazici->collateCopies());
    });
    connect(MenuDugme4, &QPushButton::clicked, this, [this] {
        setProperty("Tag", 0);
        close();
    });
}

TfrxYazdir_Sanal::~TfrxYazdir_Sanal() = default;

void TfrxYazdir_Sanal::keyPressEvent(QKeyEvent* Olay) {
    if (Olay->key() == Qt::Key_Escape) {
        MenuDugme4->click();
        return;
    }
    TOlcekliForm::keyPressEvent(Olay);
}

void TfrxYazdir_Sanal::YaziciDegisti() {
    const QString onceki = PagPageSizeCB->currentIndex() > 0 ? PagPageSizeCB->currentText() : QString();
    PagPageSizeCB->clear();
    PagPageSizeCB->addItem(QStringLiteral("Varsayılan"), -1);
    report::PrintSystem* sistem = report::printing();
    QList<QPageSize> boyutlar = sistem ? sistem->pageSizes(PrintersCB->currentText()) : QList<QPageSize>();
    if (boyutlar.isEmpty())
        boyutlar = {QPageSize(QPageSize::A4), QPageSize(QPageSize::A5), QPageSize(QPageSize::Letter)};
    for (const QPageSize& b : boyutlar)
        if (b.id() != QPageSize::Custom) PagPageSizeCB->addItem(b.name(), int(b.id()));
    const int i = onceki.isEmpty() ? 0 : PagPageSizeCB->findText(onceki);
    PagPageSizeCB->setCurrentIndex(i >= 0 ? i : 0);
}

std::unique_ptr<report::Printer> AyarlanacakYazici() {
    QString hata;
    report::PrintSystem* sistem = report::printing(&hata);
    if (!sistem) {
        using namespace Kitaplik;
        EkranArayuzu().MesajPenceresi(Variant(hata), QStringLiteral("YAZICI AYARLARI"), mrDikkat1,
                                      TMesajDugmeleri{dgTamam}, dgTamam, nullptr);
        return nullptr;
    }
    return sistem->printer();
}

QString TfrxYazdir_Sanal::IniDosyasi() {
    return os::userFilePath(QStringLiteral("Yazici.ini"), FrxCxReport::ProgramKlasoru());
}

QString TfrxYazdir_Sanal::Bolum() const {
    const QString dosya = AReport ? QFileInfo(AReport->FileName).fileName() : QString();
    return ARaporAdi + QLatin1Char('-') + Cevirmeler::KucukHarfTR(dosya);
}

void TfrxYazdir_Sanal::AyarlariKaydet() {
    os::SettingsStore ini(IniDosyasi());
    const QString b = Bolum();
    ini.writeString(b, QStringLiteral("Yazıcı"), PrintersCB->currentText());
    ini.writeInteger(b, QStringLiteral("Kopya Sayısı"), CopiesE->value());
    ini.writeBool(b, QStringLiteral("Harmanla"), CollateCB->isChecked());
    ini.writeInteger(b, QStringLiteral("Baskı Kuralı"), OrderCB->currentIndex());
    ini.writeInteger(b, QStringLiteral("Çift Yön"), DuplexCB->currentIndex());
    ini.writeInteger(b, QStringLiteral("Çıkış Türü"), EscCB->currentIndex());
    ini.writeBool(b, QStringLiteral("Sayfa Sonları"), PageBreaksCB->isChecked());
    ini.writeBool(b, QStringLiteral("OEM Kod Sayfası"), OemCB->isChecked());
    ini.writeBool(b, QStringLiteral("Grafiksel Çizgiler"), PseudoCB->isChecked());
    ini.sync();
}

void TfrxYazdir_Sanal::AyarlariOku() {
    os::SettingsStore ini(IniDosyasi());
    const QString b = Bolum();
    if (!ini.keyExists(b)) return;
    const QString yazici =
        Cevirmeler::KucukHarfTR(ini.readString(b, QStringLiteral("Yazıcı")).value_or(QString()));
    int bulunan = -1;
    for (int i = 0; i < PrintersCB->count() && bulunan < 0; ++i)
        if (Cevirmeler::KucukHarfTR(PrintersCB->itemText(i)) == yazici) bulunan = i;
    if (bulunan < 0) bulunan = PrintersCB->findText(report::defaultPrinterName());
    if (bulunan >= 0) PrintersCB->setCurrentIndex(bulunan);
    CopiesE->setValue(std::max(1, ini.readInteger(b, QStringLiteral("Kopya Sayısı")).value_or(1)));
    CollateCB->setChecked(ini.readBool(b, QStringLiteral("Harmanla")).value_or(true));
    const int sira = ini.readInteger(b, QStringLiteral("Baskı Kuralı")).value_or(0);
    if (sira >= 0 && sira < OrderCB->count()) OrderCB->setCurrentIndex(sira);
    const int cift = ini.readInteger(b, QStringLiteral("Çift Yön")).value_or(0);
    if (cift >= 0 && cift < DuplexCB->count()) DuplexCB->setCurrentIndex(cift);
    const int esc = ini.readInteger(b, QStringLiteral("Çıkış Türü")).value_or(1);
    if (esc >= 0 && esc < EscCB->count()) EscCB->setCurrentIndex(esc);
    PageBreaksCB->setChecked(ini.readBool(b, QStringLiteral("Sayfa Sonları")).value_or(true));
    OemCB->setChecked(ini.readBool(b, QStringLiteral("OEM Kod Sayfası")).value_or(true));
    PseudoCB->setChecked(ini.readBool(b, QStringLiteral("Grafiksel Çizgiler")).value_or(true));
}

void TfrxYazdir_Sanal::Goster() {
    AyarlariOku();
    const bool nokta = AReport && AReport->DotMatrix;
    ScaleGB->setVisible(!nokta);
    OtherGB->setVisible(!nokta);
    EscGB->setVisible(nokta);
    // Odd/even pages, the print mode and its paper as the report was last printed.
    if (auto* cx = dynamic_cast<FrxCxReport::TfrxcxReport*>(AReport)) {
        const report::PrintOptions& o = cx->PrintOptions;
        PrintPagesCB->setCurrentIndex(o.pages == report::PrintPages::Odd    ? 1
                                      : o.pages == report::PrintPages::Even ? 2
                                                                            : 0);
        PrintModeCB->setCurrentIndex(int(o.mode));
        if (o.mode != report::PrintMode::Default && o.sheetSize.isValid()) {
            const int i = PagPageSizeCB->findData(int(o.sheetSize.id()));
            if (i > 0) PagPageSizeCB->setCurrentIndex(i);
        }
    }
}

bool TfrxYazdir_Sanal::Kapat() {
    fDosyaya = false;
    fCikisDosyasi.clear();
    if (property("Tag").toInt() == 1 && FileCB->isChecked()) {
        QString ad = DosyaSecKancasi ? DosyaSecKancasi()
                                     : QFileDialog::getSaveFileName(this, QStringLiteral("YAZDIR"), QString(),
                                                                    QStringLiteral("Printer files (*.prn)"));
        if (ad.isEmpty()) {
            setProperty("Tag", 0);
        } else {
            if (!ad.endsWith(QStringLiteral(".prn"), Qt::CaseInsensitive))
                ad = QFileInfo(ad).path() + QLatin1Char('/') + QFileInfo(ad).completeBaseName() +
                     QStringLiteral(".prn");
            fDosyaya = true;
            fCikisDosyasi = ad;
        }
    }
    if (property("Tag").toInt() != 1) {
        PrintersCB->setCurrentIndex(OldIndex);
        return false;
    }
    AyarlariKaydet();
    return Yazdir();
}

bool TfrxYazdir_Sanal::Yazdir() {
    LastError.clear();
    if (!AReport) return false;
    if (AReport->prepared().pageCount() == 0) AReport->prepare(true);
    const report::PreparedReport& hazir = AReport->prepared();
    QString aralik;
    if (CurPageRB->isChecked()) {
        aralik = QString::number(OnIzleme ? std::max(1, OnIzleme->pageIndex() + 1) : 1);
    } else if (PageNumbersRB->isChecked()) {
        aralik = PageNumbersE->text().trimmed();
    }
    if (AReport->DotMatrix) {
        TMetinSecenekleri s;
        s.KomutSeti = EscCB->currentIndex();
        s.GrafikselCizgiler = PseudoCB->isChecked();
        s.OemKodSayfasi = OemCB->isChecked();
        s.SayfaSonlari = PageBreaksCB->isChecked();
        if (!report::parsePageRange(aralik, hazir.pageCount(), &s.Sayfalar, &LastError)) return false;
        const QByteArray veri = MetinOlarakYaz(hazir, s);
        if (fDosyaya) {
            QFile f(fCikisDosyasi);
            if (!f.open(QIODevice::WriteOnly) || f.write(veri) != veri.size()) {
                LastError = QStringLiteral("'%1' yazılamadı: %2").arg(fCikisDosyasi, f.errorString());
                return false;
            }
            return true;
        }
        return HamYazdir(veri, PrintersCB->currentText(), CopiesE->value(), AYaziciBasligi, &LastError);
    }
    report::PrintOptions o;
    o.printerName = PrintersCB->currentText();
    o.outputFileName = fDosyaya ? fCikisDosyasi : QString();
    o.jobName = AYaziciBasligi;
    o.copies = CopiesE->value();
    o.collate = CollateCB->isChecked();
    o.pageRange = aralik;
    o.pages = PrintPagesCB->currentIndex() == 1   ? report::PrintPages::Odd
              : PrintPagesCB->currentIndex() == 2 ? report::PrintPages::Even
                                                  : report::PrintPages::All;
    o.duplex = DuplexCB->currentIndex() == 1   ? report::PrintDuplex::LongEdge
               : DuplexCB->currentIndex() == 2 ? report::PrintDuplex::ShortEdge
               : DuplexCB->currentIndex() == 3 ? report::PrintDuplex::Simplex
                                               : report::PrintDuplex::PrinterDefault;
    o.reverseOrder = OrderCB->currentIndex() == 1;
    o.mode = report::PrintMode(std::clamp(PrintModeCB->currentIndex(), 0, 3));
    const int kagit = PagPageSizeCB->currentData().toInt();
    o.sheetSize = kagit >= 0 ? QPageSize(QPageSize::PageSizeId(kagit)) : QPageSize(QPageSize::A4);
    if (auto* cx = dynamic_cast<FrxCxReport::TfrxcxReport*>(AReport)) {
        cx->PrintOptions.pages = o.pages;
        cx->PrintOptions.mode = o.mode;
        cx->PrintOptions.sheetSize = o.sheetSize;
    }
    return report::printReport(hazir, o, &LastError);
}

bool TfrxYazdir_Sanal::Execute(report::Report* Report, const QString& RaporAdi, const QString& YaziciBasligi,
                               const QString& DialogBasligi, bool DirektYazdir) {
    if (!Report) return false;
    setProperty("Tag", 0);
    AReport = Report;
    ARaporAdi = RaporAdi;
    AYaziciBasligi = YaziciBasligi;
    setWindowTitle(DialogBasligi);
    OldIndex = PrintersCB->currentIndex();
    Goster();
    if (DirektYazdir) {
        setProperty("Tag", 1);
        return Kapat();
    }
    // Shown modally: the buttons set the outcome and close.
    QEventLoop dongu;
    QPointer<TfrxYazdir_Sanal> self(this);
    auto baglanti = connect(this, &QObject::destroyed, &dongu, &QEventLoop::quit);
    show();
    while (self && isVisible())
        dongu.processEvents(QEventLoop::WaitForMoreEvents);
    disconnect(baglanti);
    return self && Kapat();
}

TfrxYazdir_Sanal* frxYazdirFormu() {
    static QPointer<TfrxYazdir_Sanal> form;
    if (!form) form = new TfrxYazdir_Sanal;
    return form;
}

} // namespace YaziciAyar
