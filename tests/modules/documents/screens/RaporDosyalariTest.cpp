// Report designs of the documents loaded into the shared data module's report: file names that stay
// in their folder, the design chooser with the firm's remembered choice, pictures and period, the
// shown report, and the grid export by extension.
#include "modules/documents/screens/RaporDosyalari.h"

#include "core/lib/KitaplikCalismaDegerleri.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/schema/VeriTasarimi.h"
#include "modules/common/Ortak.h"
#include "modules/documents/BelgeEkranlariArayuzu.h"
#include "platform/os/SettingsStore.h"
#include "platform/report/Report.h"
#include "platform/report/ReportObjects.h"
#include "platform/types/ScopeGuard.h"
#include "platform/ui/GridTableView.h"
#include "tests/modules/documents/BelgeOrtami.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/YaziciAyar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTableView>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace OrtakIslemler;
using namespace Kitaplik;

namespace {

// Records each message as "title: text" and answers with the active button, so no window waits for
// a user and a test can also check that nothing was said.
class KayitliEkran : public Kitaplik::TEkranArayuzu {
public:
    QStringList Mesajlar;
    TMesajDugmesi MesajPenceresi(const Variant& Mesaj, const QString& Baslik, TMesajResmi,
                                 const TMesajDugmeleri&, TMesajDugmesi AktifDugme,
                                 const QStringList*) override {
        Mesajlar << Baslik + QStringLiteral(": ") + Mesaj.toString();
        return AktifDugme;
    }
};

// Gives each test its own temporary folder for designs, pictures, settings and output, and a data
// module without a database in the global Ortak.
class RaporDosyalari : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fKlasor.isValid());
        // Settings and user data that follow the XDG variables land in the temporary folder, so a
        // design remembered in one test is not seen by the next.
        qputenv("XDG_DATA_HOME", QFile::encodeName(fKlasor.path() + QStringLiteral("/veri")));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(fKlasor.path() + QStringLiteral("/ayar")));
        Kitaplik::CalismaDegerleri().ProgramKlasoru = fKlasor.path() + u'/';
        Kitaplik::CalismaDegerleri().RaporKlasoru = Raporlar();
        // The firm code is used twice in these tests: as the name of the logo picture, 01.JPG, and
        // at the start of the key for the remembered design.
        Kitaplik::Oturum().FirmaYili.FirmaKodu = QStringLiteral("01");
        Kitaplik::EkranArayuzunuAyarla(&fEkran);
        fOrtak = std::make_unique<TOrtak>(nullptr, nullptr);
        Ortak = fOrtak.get();
    }
    void TearDown() override {
        // The global is cleared before the module is destroyed, and the shared settings and hooks
        // are reset because they outlive the test.
        Ortak = nullptr;
        fOrtak.reset();
        Kitaplik::EkranArayuzunuAyarla(nullptr);
        Kitaplik::CalismaDegerleri() = {};
        Kitaplik::Oturum().FirmaYili = {};
        DisaAktarmaDosyasiSec = nullptr;
        RaporGosterKancasi = nullptr;
    }
    // Ends with a slash, as file names are appended to it directly.
    QString Raporlar() const { return fKlasor.path() + QStringLiteral("/Raporlar/"); }
    QString Resimler() const { return fKlasor.path() + QStringLiteral("/Resimler/"); }
    // A design with a text and, by name, picture objects.
    void Tasarim(const QString& Ad, const QString& Metin, const QStringList& Resimler = {}) {
        report::Report r;
        report::Band* b = r.addPage()->addBand(report::BandKind::ReportTitle, QStringLiteral("ReportTitle1"));
        report::TextView* t = b->add<report::TextView>(QStringLiteral("Memo1"));
        t->Text = Metin;
        t->Width = 150;
        // The object names matter: loading a design looks for pictures by name, such as logo or
        // Resim.
        for (const QString& p : Resimler)
            b->add<report::PictureView>(p);
        QDir().mkpath(Raporlar());
        // A failed assertion leaves this helper but not the calling test, which runs on with the
        // failure recorded.
        ASSERT_TRUE(r.saveToFile(Raporlar() + Ad + QStringLiteral(".fr3")));
    }
    void Resim(const QString& Ad, QColor Renk) {
        QDir().mkpath(Resimler());
        // One plain colour over the whole picture lets a single pixel identify the file later.
        QImage i(4, 4, QImage::Format_RGB32);
        i.fill(Renk);
        ASSERT_TRUE(i.save(Resimler() + Ad + QStringLiteral(".JPG"), "JPG"));
    }
    // The picture's colour as the JPEG keeps it: red, green or blue by its strongest part.
    static QColor Renk(report::Report& R, const QString& Nesne) {
        auto* p = R.find<report::PictureView>(Nesne);
        // A missing object or an empty picture gives an invalid colour, which equals none of the
        // expected ones.
        if (!p || p->Picture.isNull()) return {};
        const QColor c = p->Picture.pixelColor(1, 1);
        // JPEG does not keep colours exactly, so a pure colour is recognised by one part above 200
        // and the other two below 50. Anything else is returned as found and shows up in the
        // failure text.
        if (c.red() > 200 && c.green() < 50 && c.blue() < 50) return Qt::red;
        if (c.green() > 200 && c.red() < 50 && c.blue() < 50) return Qt::green;
        if (c.blue() > 200 && c.red() < 50 && c.green() < 50) return Qt::blue;
        return c;
    }

    QTemporaryDir fKlasor;
    KayitliEkran fEkran;
    std::unique_ptr<TOrtak> fOrtak;
};

TEST_F(RaporDosyalari, DesignFileNamesStayInTheReportFolder) {
    // Each row is report, remembered design and expected name. The design is trimmed and joined
    // with a hyphen, so " A5 " gives "Fatura-A5". Separators of either kind, a leading dot or an
    // empty report name give an empty result, which means no file.
    const std::tuple<const char*, const char*, const char*> durumlar[] = {
        {"Fatura", "", "Fatura"},
        {"Fatura", "Fatura", "Fatura"}, // the remembered design is the report itself
        {"Fatura", " A5 ", "Fatura-A5"},
        {"Satış Faturası", "Kopya", "Satış Faturası-Kopya"},
        {"Fatura", "../../etc/passwd", ""},
        {"Fatura", "alt/tasarim", ""},
        {"Fatura", "alt\\tasarim", ""},
        {"Fatura", ".gizli", ""},
        {"../Fatura", "", ""},
        {"", "A5", ""},
    };
    for (const auto& [rapor, tasarim, beklenen] : durumlar)
        EXPECT_EQ(RaporDosyasiAdi(QString::fromUtf8(rapor), QString::fromUtf8(tasarim)),
                  QString::fromUtf8(beklenen))
            << rapor << " / " << tasarim;
}

TEST_F(RaporDosyalari, ChooserListsTheVariantsAndTheFirmsChoice) {
    // Fatura2 and Faturalar-X begin with the same letters but lack the hyphen after "Fatura", so
    // they must stay out of the list.
    for (const char* ad : {"Fatura", "Fatura-A5", "Fatura-Kopya", "Fatura2", "Faturalar-X"})
        Tasarim(QString::fromUtf8(ad), QStringLiteral("x"));
    QString secili;
    EXPECT_EQ(VarsayilanRaporListesi(QStringLiteral("Fatura.fr3"), &secili),
              QStringList({QStringLiteral("Fatura"), QStringLiteral("A5"), QStringLiteral("Kopya")}));
    EXPECT_EQ(secili, QStringLiteral("Fatura")) << "nothing remembered: the base design";

    {
        os::SettingsStore ayarlar;
        // The key is the firm code, a blank and the report text exactly as the chooser receives
        // it, here with its extension.
        ASSERT_TRUE(ayarlar.writeString(VarsayilanRaporlarAnahtari, QStringLiteral("01 Fatura.fr3"),
                                        QStringLiteral("Kopya")));
        ASSERT_TRUE(ayarlar.sync());
    }
    VarsayilanRaporListesi(QStringLiteral("Fatura.fr3"), &secili);
    EXPECT_EQ(secili, QStringLiteral("Kopya"));
    Kitaplik::Oturum().FirmaYili.FirmaKodu = QStringLiteral("02");
    VarsayilanRaporListesi(QStringLiteral("Fatura.fr3"), &secili);
    EXPECT_EQ(secili, QStringLiteral("Fatura")) << "another firm's choice is its own";

    EXPECT_TRUE(VarsayilanRaporListesi(QString(), &secili).isEmpty());
    EXPECT_EQ(VarsayilanRaporListesi(QStringLiteral("../Raporlar/Fatura.fr3")).size(), 3)
        << "only the base name of the text counts";
}

TEST_F(RaporDosyalari, LoadingPutsPicturesAndThePeriodIn) {
    Tasarim(QStringLiteral("Üye Mektubu"), QStringLiteral("Dönem: [Tarih]"),
            {QStringLiteral("logo"), QStringLiteral("logo2"), QStringLiteral("Resim")});
    Tasarim(QStringLiteral("Logosuz"), QStringLiteral("sade"));
    // Three colours tell three sources apart: red is the firm's logo, blue the placeholder and
    // green the photo filed under a member's identity number.
    Resim(QStringLiteral("01"), Qt::red);
    Resim(QStringLiteral("ResimYok"), Qt::blue);
    Resim(QStringLiteral("12345678901"), Qt::green);
    // The same shared report is loaded again and again below, so each load also has to replace
    // what the previous one left.
    report::Report& r = fOrtak->Raporlar.Rapor;

    fOrtak->Raporlar.RaporTarihAraligi = QStringLiteral("01.01.2024 - 31.01.2024 'ocak'");
    ASSERT_TRUE(RaporDosyasiYukle(r, QStringLiteral("Üye Mektubu"), true, true));
    EXPECT_EQ(Renk(r, QStringLiteral("logo")), QColor(Qt::red));
    EXPECT_EQ(Renk(r, QStringLiteral("logo2")), QColor(Qt::red));
    EXPECT_EQ(Renk(r, QStringLiteral("Resim")), QColor(Qt::blue)) << "no member card: the placeholder";
    ASSERT_NE(r.variables().find(QStringLiteral("Tarih")), nullptr);
    EXPECT_EQ(r.variables().find(QStringLiteral("Tarih"))->Value.toString(),
              fOrtak->Raporlar.RaporTarihAraligi);

    // Plays an open member card by answering with an identity number.
    struct TUyeKarti final : OrtakIslemler::TBelgeEkranlariArayuzu {
        QString No;
        QString UyeKartiTCKimlikNo() override { return No; }
    } uye;
    uye.No = QStringLiteral("12345678901");
    OrtakIslemler::BelgeEkranlariAyarla(&uye);
    // The global must not keep pointing at a local object. The guard also runs when an assertion
    // leaves the test early, and before uye is destroyed.
    TScopeGuard birak([] { OrtakIslemler::BelgeEkranlariAyarla(nullptr); });
    ASSERT_TRUE(RaporDosyasiYukle(r, QStringLiteral("Üye Mektubu"), true, false));
    EXPECT_EQ(Renk(r, QStringLiteral("Resim")), QColor(Qt::green));
    // The last argument is false this time, so the Tarih variable of the first load must be gone
    // and not merely left unchanged.
    EXPECT_EQ(r.variables().find(QStringLiteral("Tarih")), nullptr);
    // As a path this would lead to 01.JPG, which is red; the expected blue shows that it was not
    // followed.
    uye.No = QStringLiteral("../Resimler/01");
    ASSERT_TRUE(RaporDosyasiYukle(r, QStringLiteral("Üye Mektubu"), true, false));
    EXPECT_EQ(Renk(r, QStringLiteral("Resim")), QColor(Qt::blue)) << "a path is no identity number";

    EXPECT_TRUE(RaporDosyasiYukle(r, QStringLiteral("Logosuz"), false, true)) << "a design without a logo";
    EXPECT_FALSE(RaporDosyasiYukle(r, QStringLiteral("Yok"), false, true));
    EXPECT_EQ(r.pageCount(), 0) << "a missing design leaves no design, and no message";
    EXPECT_TRUE(fEkran.Mesajlar.isEmpty());
}

TEST_F(RaporDosyalari, ShownReportPrintsThePeriodAsItStands) {
    // The design has a logo object but this test saves no picture for it, and the report must
    // still be shown.
    Tasarim(QStringLiteral("Cari Ekstre"), QStringLiteral("[Tarih]"), {QStringLiteral("logo")});
    // The stray apostrophe and "+ 1" would break or alter the text if the period were put into an
    // expression. It has to arrive as a plain value.
    fOrtak->Raporlar.RaporTarihAraligi = QStringLiteral("01.01.2024 - 31.01.2024 ' + 1");
    QStringList metinler;
    // The hook receives the prepared report in place of a window. Picture items are passed over,
    // so the list holds just the printed texts.
    RaporGosterKancasi = [&](report::Report& r) {
        for (const report::PreparedPage& s : r.prepared().pages)
            for (const report::PreparedItem& i : s.items)
                if (i.kind == report::ItemKind::Text) metinler << i.text;
    };
    RaporGoster(QStringLiteral("Cari Ekstre"));
    EXPECT_EQ(metinler, QStringList({fOrtak->Raporlar.RaporTarihAraligi}));
}

TEST_F(RaporDosyalari, PreviewInTheMainWindowTakesTheFirmsDesignAndThePeriod) {
    Tasarim(QStringLiteral("Fatura"), QStringLiteral("standart [Tarih]"), {QStringLiteral("logo")});
    Tasarim(QStringLiteral("Fatura-A5"), QStringLiteral("A5 [Tarih] [<Cari Ek Adres.\"Unvani\">]"));
    Resim(QStringLiteral("01"), Qt::red);
    fOrtak->Raporlar.RaporTarihAraligi = QStringLiteral("Ocak 2024");
    fOrtak->Raporlar.memCariAdres.Open();
    fOrtak->Raporlar.memCariAdres.Append();
    fOrtak->Raporlar.memCariAdres.FieldByName(QStringLiteral("Unvani"))
        ->SetAsString(QStringLiteral("Işık Gıda"));
    // The row is posted so that the A5 design can read the Unvani field from the data set.
    fOrtak->Raporlar.memCariAdres.Post();
    auto form = std::make_unique<FrxPreview::TBaskiOnIzleme>();
    // The preview is reached through a global bare pointer while this test owns the form, so the
    // pointer is cleared before the form goes away.
    FrxPreview::BaskiOnIzleme = form.get();
    // Asks the form for its active report on each call, since the design changes between the
    // checks.
    auto metinler = [&] {
        QStringList r;
        for (const report::PreparedPage& p : form->AktifRapor()->prepared().pages)
            for (const report::PreparedItem& i : p.items)
                if (i.kind == report::ItemKind::Text) r << i.text;
        return r;
    };

    RaporOnizle(QStringLiteral("Fatura"), QStringLiteral("Satış Faturası"));
    EXPECT_EQ(metinler(), QStringList({QStringLiteral("standart Ocak 2024")}));
    EXPECT_EQ(Renk(*form->AktifRapor(), QStringLiteral("logo")), QColor(Qt::red));

    // The design chosen in the preview gets the data module's data sets and the period too.
    form->aTasarim->setCurrentIndex(form->aTasarim->findText(QStringLiteral("A5")));
    EXPECT_EQ(metinler(), QStringList({QStringLiteral("A5 Ocak 2024 Işık Gıda")}));

    {
        os::SettingsStore ayarlar;
        // The key has no extension here because the preview is called with "Fatura" alone; the
        // chooser test uses "Fatura.fr3" for both.
        ASSERT_TRUE(ayarlar.writeString(VarsayilanRaporlarAnahtari, QStringLiteral("01 Fatura"),
                                        QStringLiteral("A5")));
    }
    // Going back to the first design makes sure that A5 below comes from the remembered choice and
    // not from the selection made earlier.
    form->aTasarim->setCurrentIndex(0);
    RaporOnizle(QStringLiteral("Fatura"), QStringLiteral("Satış Faturası"));
    EXPECT_EQ(form->SeciliTasarimMetni(), QStringLiteral("A5")) << "the firm's remembered design";
    EXPECT_EQ(metinler(), QStringList({QStringLiteral("A5 Ocak 2024 Işık Gıda")}));
    FrxPreview::BaskiOnIzleme = nullptr;
}

TEST_F(RaporDosyalari, PrintedWithTheRememberedDesign) {
    Tasarim(QStringLiteral("Fatura"), QStringLiteral("standart [Tarih]"));
    Tasarim(QStringLiteral("Fatura-A5"), QStringLiteral("A5"));
    fOrtak->Raporlar.RaporTarihAraligi = QStringLiteral("Şubat 2024");
    auto form = std::make_unique<FrxPreview::TBaskiOnIzleme>();
    FrxPreview::BaskiOnIzleme = form.get();
    YaziciAyar::TfrxYazdir_Sanal* yazdir = YaziciAyar::frxYazdirFormu();
    const QString cikis = fKlasor.filePath(QStringLiteral("cikti"));
    // Remembers the given design, prints to a file and returns the printed texts. A refused print
    // gives an empty list, so it cannot be taken for a printed page.
    auto yazdirilan = [&](const char* Tasarim) {
        // The report name is set first because the design choice is saved for the report the
        // preview currently holds.
        form->RaporDosyaAdi = QStringLiteral("Fatura");
        form->VarsayilanTasarimKaydet(QString::fromUtf8(Tasarim));
        yazdir->FileCB->setChecked(true);
        // Supplies the output path in place of a file dialog.
        yazdir->DosyaSecKancasi = [&] { return cikis; };
        QStringList r;
        if (!RaporDosyasiYazdir(QStringLiteral("Fatura"), QStringLiteral("Fatura"), true)) return r;
        for (const report::PreparedPage& p : fOrtak->Raporlar.Rapor.prepared().pages)
            for (const report::PreparedItem& i : p.items)
                if (i.kind == report::ItemKind::Text) r << i.text;
        return r;
    };
    EXPECT_EQ(yazdirilan("A5"), QStringList({QStringLiteral("A5")}));
    EXPECT_EQ(yazdirilan("Fatura"), QStringList({QStringLiteral("standart Şubat 2024")}))
        << "a remembered design of the report's own name is the report itself";
    EXPECT_EQ(yazdirilan(""), QStringList({QStringLiteral("standart Şubat 2024")}));
    EXPECT_TRUE(yazdirilan("../../Raporlar/Fatura-A5").isEmpty())
        << "nothing is read from outside the folder";
    // The last run was refused, and the shared report must not still hold the design printed
    // before it.
    EXPECT_TRUE(fOrtak->Raporlar.Rapor.pageCount() == 0);
    // The print form is shared and outlives this test, while the hook refers to a local variable.
    yazdir->DosyaSecKancasi = nullptr;
    FrxPreview::BaskiOnIzleme = nullptr;
}

TEST_F(RaporDosyalari, DesignOpensForEditingAsTheUsersOwnCopy) {
    Tasarim(QStringLiteral("Tahsilat Makbuzu"), QStringLiteral("[Tarih]"));
    fOrtak->Raporlar.RaporTarihAraligi = QStringLiteral("Mart 2024");
    QString dosya;
    // Takes the place of the designer. The checks inside run while the report is loaded, and the
    // file name is kept for the check after the call.
    RaporTasarlaKancasi = [&](report::Report& r, const QString& d) {
        dosya = d;
        EXPECT_EQ(r.pageCount(), 1);
        EXPECT_EQ(r.variables().find(QStringLiteral("Tarih"))->Value.toString(), QStringLiteral("Mart 2024"));
    };
    RaporTasarla(QStringLiteral("Tahsilat Makbuzu"));
    EXPECT_EQ(dosya, FrxCxReport::KullaniciTasarimKlasoru() + QStringLiteral("Tahsilat Makbuzu.fr3"))
        << "the shipped design stays as it is";
    // Emptied so that a hook call for the refused name would be noticed.
    dosya.clear();
    RaporTasarla(QStringLiteral("../Tahsilat Makbuzu"));
    EXPECT_TRUE(dosya.isEmpty());
    RaporTasarlaKancasi = nullptr;
}

TEST_F(RaporDosyalari, GridPrintGoesThroughThePrintPreview) {
    Tasarim(QStringLiteral("Cari Liste"), QStringLiteral("liste"));
    auto form = std::make_unique<FrxPreview::TBaskiOnIzleme>();
    FrxPreview::BaskiOnIzleme = form.get();
    TcxGridTableView v;
    v.CreateColumn(QStringLiteral("KODU"));
    GridRaporYazdirListe(&v, QStringLiteral("Cari Liste"));
    EXPECT_EQ(form->RaporDosyaAdi, QStringLiteral("Cari Liste"));
    EXPECT_EQ(form->RaporAdi, QStringLiteral("Cari Liste"));
    // The preview must hold the grid's own view, not a copy; the cast puts both pointers in the
    // same type for the comparison.
    EXPECT_EQ(form->cxControl.data(), static_cast<QAbstractItemView*>(v.Site()));
    FrxPreview::BaskiOnIzleme = nullptr;
}

TEST_F(RaporDosyalari, GridExportByExtension) {
    TcxGridTableView v;
    TcxGridColumn* c = v.CreateColumn(QStringLiteral("AD"));
    c->SetCaption(QStringLiteral("Ünvan"));
    v.SetRecordCount(1);
    v.SetValue(0, c->Index(), Variant(QStringLiteral("Işık Gıda")));
    QString hedef = fKlasor.path() + QStringLiteral("/deneme.XLS");
    // The hook returns hedef by reference, so changing that variable picks the target of the next
    // export.
    DisaAktarmaDosyasiSec = [&](QWidget*) { return hedef; };
    EXPECT_TRUE(DisaAktar(&v));
    EXPECT_TRUE(QFileInfo(hedef).size() > 0) << "the comparison ignores letter case";

    hedef = fKlasor.path() + QStringLiteral("/liste.TXT");
    EXPECT_TRUE(DisaAktar(&v));
    QFile f(hedef);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(f.readAll()).contains(QStringLiteral("Işık Gıda")));

    hedef = fKlasor.path() + QStringLiteral("/liste.doc");
    EXPECT_FALSE(DisaAktar(&v));
    // An unknown extension is refused before a file is created. The single message below also
    // shows that the two successful exports said nothing.
    EXPECT_FALSE(QFileInfo::exists(hedef));
    EXPECT_EQ(fEkran.Mesajlar,
              QStringList({QStringLiteral("DİKKAT: Belirtiğiniz formatta aktarma yapılamamaktadır.")}));

    hedef.clear(); // cancelled
    EXPECT_FALSE(DisaAktar(&v));
}

// A slip's papers from the ids its grid holds, by due date, with the slip's figures.
class KambiyoBordrosu : public BelgeTest::TBelgeTesti {};

TEST_F(KambiyoBordrosu, PapersOfTheGridByDueDate) {
    VeriTasarimi::TVeriTAsarimi tasarim;
    tasarim.SetDefaultDatabase(&Db());
    TOrtak o(&tasarim, nullptr);
    // The global points at a local module here, so it has to be cleared before the test returns.
    Ortak = &o;
    // Rows with these ids are removed first as well as last, so leftovers of an interrupted run do
    // not get in the way.
    BelgeTest::Calistir(Db(),
                        {QStringLiteral("DELETE FROM KAMBIYO WHERE ID IN (97101, 97102)"),
                         QStringLiteral("INSERT INTO KAMBIYO (ID, BELGE_NO, VADESI, TUTAR) VALUES (97101, "
                                        "'S-1', '2024-06-01', 10)"),
                         QStringLiteral("INSERT INTO KAMBIYO (ID, BELGE_NO, VADESI, TUTAR) VALUES (97102, "
                                        "'S-2', '2024-05-01', 20)")});
    TcxGridTableView v;
    TcxGridColumn* id = v.CreateColumn(QStringLiteral("ID"));
    v.SetRecordCount(2);
    v.SetValue(0, id->Index(), Variant(97101));
    v.SetValue(1, id->Index(), Variant(97102));
    // The grid holds S-1 before S-2, but S-2 is due a month earlier, so the expected order can
    // come only from the due dates. The passed value 29 differs from the papers' total of 30,
    // which shows that the given figure is stored and not a sum.
    KambiyoVadeHesapla(&v, id, Currency(29), TDateTime(45420));
    QStringList sira;
    for (o.Raporlar.RaporKambiyo.First(); !o.Raporlar.RaporKambiyo.Eof(); o.Raporlar.RaporKambiyo.Next())
        sira << o.Raporlar.RaporKambiyo.FieldByName(QStringLiteral("BELGE_NO"))->AsString();
    EXPECT_EQ(sira, QStringList({QStringLiteral("S-2"), QStringLiteral("S-1")}));
    EXPECT_EQ(o.Raporlar.RaporKambiyoMem.FieldByName(QStringLiteral("BugunkuDeger"))->AsCurrency(),
              Currency(29));
    // The data set is closed while its database is still in place; the rows are deleted and the
    // database withdrawn afterwards.
    o.Raporlar.RaporKambiyo.Close();
    Ortak = nullptr;
    BelgeTest::Calistir(Db(), {QStringLiteral("DELETE FROM KAMBIYO WHERE ID IN (97101, 97102)")});
    tasarim.SetDefaultDatabase(nullptr);
}

} // namespace
