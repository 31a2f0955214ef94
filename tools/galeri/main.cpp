// kavlor-galeri [out folder] [name filter]: opens every registered screen in the work area of a
// 1600-pixel-wide main window (offscreen) on a new firm-year made from the program's design in a
// temporary folder, writes the window to <out>/<screen>.png and lists what a
// look would find wrong: a screen that needs more width than the work area, a grid column whose
// caption is wider than the column, a shown text with a word of tools/text-check.words. It ends with
// 1 when it found any.
#include "app/Ana.h"
#include "app/ModulKayitlari.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/ProgramAyarlari.h"
#include "core/schema/AyarlarTablosu.h"
#include "core/schema/FirmaTohumlari.h"
#include "core/schema/VeriTasarimi.h"
#include "modules/tools/screens/Frame_Internet_Sekmesi.h"
#include "modules/tools/screens/InternetTarayicisi.h"
#include "platform/firebird/Database.h"
#include "ui/framework/ModulKaydi.h"
#include "ui/framework/MurvaFrames.h"
#include "ui/framework/YetkiKontrol.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextStream>
#include <memory>

namespace {

// Messages are written down, not shown: nothing waits for a click.
struct TKayitliMesajlar final : Kitaplik::TEkranArayuzu {
    TKayitliMesajlar() { Kitaplik::EkranArayuzunuAyarla(this); }
    ~TKayitliMesajlar() override { Kitaplik::EkranArayuzunuAyarla(nullptr); }
    QStringList Metinler;
    Kitaplik::TMesajDugmesi MesajPenceresi(const Variant& m, const QString& b, Kitaplik::TMesajResmi,
                                           const Kitaplik::TMesajDugmeleri& d, Kitaplik::TMesajDugmesi v,
                                           const QStringList*) override {
        Metinler << b + QStringLiteral(": ") + m.toString().simplified();
        return Kitaplik::VarsayilanDugme(v, d);
    }
};

// The words of tools/text-check.words as one whole-word pattern (case kept).
QRegularExpression HarfsizKelimeler() {
    QFile f(QStringLiteral(KV_KAYNAK_KLASORU "/tools/text-check.words"));
    QStringList kelimeler;
    if (f.open(QIODevice::ReadOnly | QIODevice::Text))
        for (const QString& satir : QString::fromUtf8(f.readAll()).split(u'\n')) {
            const QString k = satir.section(u'#', 0, 0).trimmed();
            if (!k.isEmpty()) kelimeler << QRegularExpression::escape(k);
        }
    if (kelimeler.isEmpty()) return QRegularExpression(QStringLiteral("(?!)"));
    return QRegularExpression(QStringLiteral("(?<![\\w])(") + kelimeler.join(u'|') +
                              QStringLiteral(")(?![\\w])"));
}

// The texts the screen shows: captions, buttons, group titles, tabs and column captions.
QStringList GorunenMetinler(QWidget* Ekran) {
    QStringList r;
    const auto gorunur = [Ekran](QWidget* w) { return w->isVisibleTo(Ekran); };
    for (QLabel* l : Ekran->findChildren<QLabel*>())
        if (gorunur(l) && !l->property("SabitMetin").isValid()) r << l->text();
    for (QAbstractButton* b : Ekran->findChildren<QAbstractButton*>())
        if (gorunur(b)) r << b->text();
    for (QGroupBox* g : Ekran->findChildren<QGroupBox*>())
        if (gorunur(g)) r << g->title();
    for (QTabWidget* t : Ekran->findChildren<QTabWidget*>())
        if (gorunur(t))
            for (int i = 0; i < t->count(); ++i)
                if (t->isTabVisible(i)) r << t->tabText(i);
    for (QHeaderView* h : Ekran->findChildren<QHeaderView*>())
        if (gorunur(h) && h->orientation() == Qt::Horizontal && h->model())
            for (int i = 0; i < h->count(); ++i)
                if (!h->isSectionHidden(i)) r << h->model()->headerData(i, Qt::Horizontal).toString();
    return r;
}

// Column captions the column is too narrow for (the header's own padding and sort mark aside).
QStringList KirpikBasliklar(QWidget* Ekran) {
    QStringList r;
    for (QTableView* t : Ekran->findChildren<QTableView*>()) {
        QHeaderView* h = t->horizontalHeader();
        if (!t->isVisibleTo(Ekran) || !h || !h->isVisibleTo(Ekran) || !h->model()) continue;
        const QFontMetrics fm(h->font());
        for (int i = 0; i < h->count(); ++i) {
            if (h->isSectionHidden(i) || h->sectionSize(i) <= 0) continue;
            const QString baslik = h->model()->headerData(i, Qt::Horizontal).toString();
            int genislik = 0; // of its widest line
            for (const QString& satir : baslik.split(u'\n'))
                genislik = std::max(genislik, fm.horizontalAdvance(satir));
            if (!baslik.isEmpty() && genislik + 8 > h->sectionSize(i))
                r << QStringLiteral("%1 \"%2\" (%3 < %4)")
                         .arg(t->objectName(), baslik.simplified())
                         .arg(h->sectionSize(i))
                         .arg(genislik + 8);
        }
    }
    return r;
}

// A new firm-year: the program's design, WIN1254 with PXW_TURK, and its first settings row. The
// embedded engine takes the administrator's name (KAVLOR_FB_ADMIN_PASSWORD for a password of its own).
std::unique_ptr<fb::Database> YeniFirmaYili(const QString& Yol) {
    const QString kullanici = QStringLiteral("SYSDBA");
    const QString parola = qEnvironmentVariableIsEmpty("KAVLOR_FB_ADMIN_PASSWORD")
                               ? QStringLiteral("masterkey")
                               : qEnvironmentVariable("KAVLOR_FB_ADMIN_PASSWORD");
    {
        VeriTasarimi::TVeriTAsarimi tasarim;
        fb::Database db;
        tasarim.SetDefaultDatabase(&db);
        tasarim.Tablolar().LoadFromFile(QStringLiteral(KV_KAYNAK_KLASORU "/data/tasarim/FirmaYili.xml"));
        tasarim.KarakterSeti = QStringLiteral("WIN1254");
        tasarim.Siralama = QStringLiteral("PXW_TURK");
        tasarim.BooleanTipi = VeriTasarimi::btString;
        const bool ok =
            tasarim.Tablolar().CreateDataBase(Yol, true, 1, true, false, false, kullanici, parola);
        tasarim.SetDefaultDatabase(nullptr);
        if (!ok) return nullptr;
    }
    auto db = std::make_unique<fb::Database>();
    db->DBName = Yol;
    db->UserName = kullanici;
    db->Password = parola;
    db->Open();
    FirmaTohumlari::AyarlarTablosu_Ilkayarlariyap(*db, true);
    return db;
}

void Bekle(int Ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < Ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ModulleriKaydet();
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("out/galeri");
    const QString filtre = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    QDir().mkpath(out);
    QTextStream log(stdout);

    TKayitliMesajlar mesajlar;
    QTemporaryDir klasor;
    std::unique_ptr<fb::Database> firmaYili;
    try {
        firmaYili = YeniFirmaYili(klasor.filePath(QStringLiteral("GALERI.FDB")));
    } catch (const std::exception& e) {
        log << "the firm-year could not be made: " << e.what() << '\n';
    }
    if (!firmaYili) {
        log << "the firm-year could not be made\n";
        return 2;
    }
    Kitaplik::Oturum().FirmaVeritabani = firmaYili.get();
    AyarlarTablosu::TAyarlarTablosuKaynagi ayarlar(*firmaYili);
    ayarlar.Ac();
    ProgramAyarlari::AyarKaynagiAyarla(&ayarlar);
    TAnaOrtami o;
    o.EkranArayuzleriniKur = false;
    auto ana = std::make_unique<TAna>(o);
    ModulKaydi::YetkileriTanit([&](const QString& Ad) { return ana->Komutlar().Aksiyon(Ad); });
    ana->resize(1600, 900);
    ana->show();
    YetkiKontrol::YetkiBilgisiEkle(0, 0, true, true, true, true, true, true, Variant::null());
    ana->Komutlar().YetkileriUygula();
    Bekle(100);
    const int alan = FrameEkrani()->width();
    log << "work area " << alan << " of a " << ana->width() << "-pixel window\n";
    // The web tab opens without its browser.
    TInternet_Sekmesi::TarayiciYap = [](QWidget*, TTarayiciOlaylari) -> TInternetTarayicisi* {
        return nullptr;
    };
    const QRegularExpression harfsiz = HarfsizKelimeler();
    int acilan = 0, bulgu = 0;
    for (const QString& ad : ModulKaydi::EkranAdlari()) {
        if (!filtre.isEmpty() && !ad.contains(filtre)) continue;
        mesajlar.Metinler.clear();
        QStringList notlar;
        try {
            if (!ana->EkranAc(ad)) notlar << QStringLiteral("does not open");
        } catch (const std::exception& e) {
            notlar << QStringLiteral("does not open: ") + QString::fromUtf8(e.what());
        }
        QWidget* w = FrameBul(FrameSinifiBul(ad));
        if (w && w->isVisible()) {
            ++acilan;
            Bekle(80);
            const int gereken = std::max(w->minimumSizeHint().width(), w->minimumWidth());
            if (gereken > alan)
                notlar << QStringLiteral("needs %1 pixels of width, the work area has %2")
                              .arg(gereken)
                              .arg(alan);
            if (ana->width() > 1600) notlar << QStringLiteral("the main window grew to %1").arg(ana->width());
            for (const QString& k : KirpikBasliklar(w))
                notlar << QStringLiteral("clipped caption: ") + k;
            for (const QString& m : GorunenMetinler(w))
                if (const auto e = harfsiz.match(m); e.hasMatch())
                    notlar
                        << QStringLiteral("unlettered \"%1\" in \"%2\"").arg(e.captured(1), m.simplified());
            ana->grab().save(out + QLatin1Char('/') + ad + QStringLiteral(".png"));
            if (ana->width() > 1600) ana->resize(1600, 900);
            // A form the registry opens by name but that is no work-area screen stays over the
            // next ones unless it goes.
            if (!FrameKontrolBul(w, true)) w->hide();
        }
        for (const QString& m : mesajlar.Metinler)
            notlar << QStringLiteral("message: ") + m;
        notlar.removeDuplicates();
        for (const QString& n : notlar)
            log << ad << ": " << n << '\n';
        bulgu += int(notlar.size());
    }
    log << acilan << " screens opened, " << bulgu << " findings\n";
    TInternet_Sekmesi::TarayiciYap = nullptr;
    ana.reset();
    ProgramAyarlari::AyarKaynagiAyarla(nullptr);
    Kitaplik::Oturum().FirmaVeritabani = nullptr;
    return bulgu ? 1 : 0;
}
