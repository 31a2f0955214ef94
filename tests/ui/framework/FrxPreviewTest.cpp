// The print-preview form: design files and their names, RaporVar.ini, the print hook, the report
// functions designs call, and the design commands with sharing through RAPOR_TASARIMLARI.
#include "ui/framework/FrxPreview.h"

#include "core/db/RaporFonksiyonlari.h"
#include "core/lib/KitaplikCalismaDegerleri.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "tests/support/FbTestDatabase.h"
#include "tests/support/TestSupport.h"
#include "ui/framework/BaskiHizmetleriArayuzu.h"
#include "ui/framework/RaporTasarim.h"

#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Transaction.h"
#include "platform/os/ProgramData.h"
#include "platform/ui/Backstage.h"
#include "platform/ui/GridTableView.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace FrxPreview;
using namespace Kitaplik;

namespace {

// The designer a test gives the preview.
struct TSahteTasarimci final : TBaskiHizmetleriArayuzu {
    // Receives the report and the file path the preview passes to Tasarla; its return value goes
    // back to the caller as the outcome of the design session.
    std::function<bool(report::Report&, const QString&)> tasarla;
    explicit TSahteTasarimci(std::function<bool(report::Report&, const QString&)> t) : tasarla(std::move(t)) {
        // Registers this object's address as the global service, so the object has to outlive any
        // design command that runs while it is installed.
        BaskiHizmetleriAyarla(this);
    }
    ~TSahteTasarimci() override {
        // Clears the service just when this object is still the installed one. A test may have
        // called BaskiHizmetleriAyarla(nullptr) before the object goes out of scope, and then
        // there is nothing to undo.
        if (&BaskiHizmetleri() == this) BaskiHizmetleriAyarla(nullptr);
    }
    bool TasarimciVar() override { return true; }
    bool Tasarla(report::Report& r, const QString& dosya) override { return tasarla(r, dosya); }
};

// Records every message and answers from a queue (then with the default button).
class KayitliEkran : public TEkranArayuzu {
public:
    QStringList Mesajlar;
    // Answers are taken from the front, one per message, so a test lists them in the order in
    // which the questions appear. Unused answers stay queued for the next message, which is why
    // tests assign the whole list instead of appending to it.
    QList<TMesajDugmesi> Cevaplar;
    TMesajDugmesi MesajPenceresi(const Variant& Mesaj, const QString& Baslik, TMesajResmi,
                                 const TMesajDugmeleri&, TMesajDugmesi AktifDugme,
                                 const QStringList*) override {
        // Title and text are stored as one entry, "title: text", so the size of the list is the
        // number of windows shown, and a search with contains() covers both parts.
        Mesajlar.append(Baslik + QStringLiteral(": ") + Mesaj.toString());
        return Cevaplar.isEmpty() ? AktifDugme : Cevaplar.takeFirst();
    }
};

// A file that is missing or can't be opened gives an empty array, the same as an empty file.
// Comparing against non-empty content therefore also proves that the file exists.
QByteArray dosyaIcerigi(const QString& yol) {
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A design with one text in its title band.
QByteArray tasarim(const QString& metin) {
    // The same text has to give the same bytes on repeated calls: the sharing test compares a
    // stored file with a freshly built design.
    report::Report r;
    report::Band* b = r.addPage()->addBand(report::BandKind::ReportTitle, QStringLiteral("ReportTitle1"));
    b->add<report::TextView>(QStringLiteral("Memo1"))->Text = metin;
    return r.saveToXml();
}

// Creates the missing parent folders first, so a test can write into Raporlar without making it.
// The ASSERT leaves only this helper on failure; the calling test goes on and fails later at its
// own checks.
void yaz(const QString& yol, const QByteArray& icerik) {
    QDir().mkpath(QFileInfo(yol).absolutePath());
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(icerik);
}

// Texts come in page order and, within a page, in item order. Items of other kinds are skipped, so
// an index into the result is not an index into page.items.
QStringList sayfaMetinleri(const report::PreparedReport& p) {
    QStringList t;
    for (const report::PreparedPage& page : p.pages)
        for (const report::PreparedItem& i : page.items)
            if (i.kind == report::ItemKind::Text) t.append(i.text);
    return t;
}

// Gives a test its own temporary program folder, user data folder, recorded message window and
// preview form. These are reached through process-wide globals, so TearDown has to put them back
// or the next test would see pointers to destroyed objects.
class FrxPreviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(klasor.isValid());
        programKlasoru(klasor.path());
        // Moves the per-user data folder under the temporary one before the form is created, so
        // designs and settings saved for the user neither touch the real account nor carry over
        // from another test.
        qputenv("XDG_DATA_HOME", QFile::encodeName(klasor.path() + QStringLiteral("/kullanici")));
        EkranArayuzunuAyarla(&ekran);
        form = std::make_unique<TBaskiOnIzleme>();
        // The global is a plain pointer beside the owning unique_ptr. The print hook takes no form
        // argument, so the tests of the hook depend on this assignment.
        BaskiOnIzleme = form.get();
    }
    void TearDown() override {
        // The global is cleared before the form is destroyed so that it doesn't point to a dead
        // object. The recorder is uninstalled after the form, so a message raised during
        // destruction still has a receiver.
        BaskiOnIzleme = nullptr;
        form.reset();
        EkranArayuzunuAyarla(nullptr);
        CalismaDegerleri().ProgramKlasoru.clear();
        CalismaDegerleri().RaporKlasoru.clear();
        BaskiHizmetleriAyarla(nullptr);
    }
    static void programKlasoru(const QString& yol) {
        // The stored folder ends in a slash, which is added here; callers pass the path without
        // one. A path "/tmp/x" is stored as "/tmp/x/".
        CalismaDegerleri().ProgramKlasoru = yol + QLatin1Char('/');
    }
    // Stays bound to the fixture's own temporary folder. After a test points programKlasoru()
    // elsewhere, this still names the first folder.
    QString raporlar() const { return klasor.path() + QStringLiteral("/Raporlar/"); }
    static QString kullaniciRaporlari() { return FrxCxReport::KullaniciTasarimKlasoru(); }
    // Selects the design without preparing pages, and leaves firm and user empty unless the test
    // needs them in the settings key.
    void hazirla(const QString& dosya, TRaporPaylasimTuru tur = rptProgram, const QString& firma = {},
                 const QString& kullanici = {}) {
        form->RaporHazirla(tur, dosya, QString(), nullptr, firma, kullanici);
    }

    QTemporaryDir klasor;
    KayitliEkran ekran;
    std::unique_ptr<TBaskiOnIzleme> form;
};

} // namespace

// Follows one report from file names to the settings file and back: names in the list, the key
// built from firm, user and report, values saved per design, and the saved default picked up by a
// print.
TEST_F(FrxPreviewTest, DesignNamesKeysAndSections) {
    yaz(raporlar() + QStringLiteral("Cari Ekstre.fr3"), tasarim(QStringLiteral("standart")));
    yaz(raporlar() + QStringLiteral("Cari Ekstre-A4.fr3"), tasarim(QStringLiteral("A4 kopyası")));
    // With two hyphens the listed name is the part after the last one: "Cari Ekstre-A-B.fr3"
    // appears as "B", not as "A-B".
    yaz(raporlar() + QStringLiteral("Cari Ekstre-A-B.fr3"), tasarim(QStringLiteral("B")));
    // A leading dot keeps a file out of the list, though the rest of its name follows the pattern
    // of a copy.
    yaz(raporlar() + QStringLiteral(".Cari Ekstre-gizli.fr3"), tasarim(QStringLiteral("gizli")));
    hazirla(QStringLiteral("Cari Ekstre.fr3"), rptKullaniciVeFirma, QStringLiteral("01"),
            QStringLiteral("5"));

    QStringList metinler;
    for (int i = 0; i < form->aTasarim->count(); ++i)
        metinler.append(form->aTasarim->itemText(i));
    // Sorted because the order among the copies is not part of the check. The next check is made
    // on the list itself and fixes the one position that matters: the standard design comes first.
    metinler.sort();
    EXPECT_EQ(metinler, (QStringList{QStringLiteral("A4"), QStringLiteral("B"), OrjinalTasarimMetni}));
    EXPECT_EQ(form->aTasarim->itemText(0), OrjinalTasarimMetni);

    form->VarsayilanTasarimKaydet(QStringLiteral("A4"));
    form->aTasarim->setCurrentIndex(form->aTasarim->findText(QStringLiteral("A4")));
    // The section name is firm, user, report and design: "01" and "5" with "Cari Ekstre" and "A4"
    // give "01_5_Cari Ekstre-A4". Changing this form would leave saved settings unread.
    EXPECT_EQ(form->AyarBolumu(), QStringLiteral("01_5_Cari Ekstre-A4"));
    form->aSayfaAraligi->setCurrentIndex(2);
    // isHidden() reports the box's own state. The form is not shown in this test, so isVisible()
    // would be false in both cases and prove nothing.
    EXPECT_FALSE(form->aSayfaAraligiNumaralar->isHidden());
    form->aSayfaAraligi->setCurrentIndex(1);
    EXPECT_TRUE(form->aSayfaAraligiNumaralar->isHidden());
    form->aKopyaSayisi->setValue(3);
    form->aDuplex->setCurrentIndex(2);
    form->BaskiAyarlariniKaydet();
    const QString ini = QString::fromUtf8(dosyaIcerigi(RaporVarIniDosyasi()));
    // The default is stored under the key without a design name, "01_5_Cari Ekstre", while the box
    // values go to a section that includes it. The default must be found before a design is known.
    EXPECT_TRUE(ini.contains(QStringLiteral("[VARSAYILAN RAPORLAR]\n01_5_Cari Ekstre=A4")))
        << ini.toStdString();
    EXPECT_TRUE(ini.contains(QStringLiteral("[01_5_Cari Ekstre-A4]"))) << ini.toStdString();
    EXPECT_TRUE(ini.contains(QStringLiteral("Kopya=3")));

    // Another design resets the boxes from its own (empty) section; the copy brings them back.
    form->aTasarim->setCurrentIndex(0);
    EXPECT_EQ(form->aKopyaSayisi->value(), 1);
    form->aTasarim->setCurrentIndex(form->aTasarim->findText(QStringLiteral("A4")));
    EXPECT_EQ(form->aKopyaSayisi->value(), 3);
    EXPECT_EQ(form->aDuplex->currentIndex(), 2);

    // The default copy is what a print loads.
    form->RaporYazdir(nullptr, rptKullaniciVeFirma, QStringLiteral("Cari Ekstre.fr3"), QString(), nullptr,
                      nullptr, fryYazdir, QStringLiteral("01"), QStringLiteral("5"));
    // The caller asks for "Cari Ekstre.fr3", yet the stored default A4 decides which file is
    // loaded. The prepared text is checked as well, because the selection alone would not show
    // that the file behind it was read.
    EXPECT_EQ(form->SeciliTasarimMetni(), QStringLiteral("A4"));
    EXPECT_TRUE(sayfaMetinleri(form->AktifRapor()->prepared()).contains(QStringLiteral("A4 kopyası")));
}

TEST_F(FrxPreviewTest, DeletedDefaultFallsBackToStandardWithNotice) {
    yaz(raporlar() + QStringLiteral("Liste.fr3"), tasarim(QStringLiteral("standart")));
    hazirla(QStringLiteral("Liste.fr3"));
    // No file "Liste-Silinen.fr3" is written, so the stored default names a design that can't be
    // found, as after a deletion.
    form->VarsayilanTasarimKaydet(QStringLiteral("Silinen"));
    // Cleared here so that the first recorded message is one raised by the print, not by the
    // preparation or the saving of the default.
    ekran.Mesajlar.clear();
    // The report is named without its extension here and with ".fr3" above. Both have to lead to
    // the same settings key, or the stored default would not be looked up at all.
    form->RaporYazdir(nullptr, rptProgram, QStringLiteral("Liste"), QString(), nullptr, nullptr, fryYazdir,
                      {}, {});
    EXPECT_EQ(form->SeciliTasarimMetni(), OrjinalTasarimMetni);
    EXPECT_TRUE(sayfaMetinleri(form->AktifRapor()->prepared()).contains(QStringLiteral("standart")));
    ASSERT_FALSE(ekran.Mesajlar.isEmpty());
    EXPECT_TRUE(ekran.Mesajlar.first().contains(QStringLiteral("\"Silinen\"")))
        << ekran.Mesajlar.first().toStdString();
}

TEST_F(FrxPreviewTest, EmptyDesignNameKeepsTheCallersReport) {
    // A reference to the form's own report, not a copy: the page built here must be the one that
    // RaporYazdir prepares.
    FrxCxReport::TfrxcxReport& r = *form->AktifRapor();
    r.addPage()
        ->addBand(report::BandKind::ReportTitle, QStringLiteral("B"))
        ->add<report::TextView>(QStringLiteral("M"))
        ->Text = QStringLiteral("elle kurulan");
    // With an empty design name nothing may be loaded over the report, so the page built by hand
    // is still there when it is prepared. The design group is disabled because there is no file to
    // choose, copy or edit.
    form->RaporYazdir(nullptr, rptProgram, QString(), QString(), nullptr, nullptr, fryYazdir, {}, {});
    EXPECT_FALSE(form->lgTasarim->isEnabled());
    EXPECT_TRUE(sayfaMetinleri(r.prepared()).contains(QStringLiteral("elle kurulan")));
}

TEST_F(FrxPreviewTest, HookRemembersTheScreenOnlyForItsOwnPrints) {
    yaz(raporlar() + QStringLiteral("Liste.fr3"), tasarim(QStringLiteral("liste")));
    QWidget ekranPenceresi;
    TFrameKontrol kontrol(&ekranPenceresi);
    kontrol.RaporAdi = QStringLiteral("Liste");
    kontrol.Baslik = QStringLiteral("Cari Liste");
    // Counts the runs of the fill event. An exact count is compared, so a second call within one
    // print would fail the test as well as a missing one.
    int doldurma = 0;
    kontrol.OnRaporDegiskenleriniDoldur = [&](QObject*) { ++doldurma; };

    FrameYazdirmaKancasi(&kontrol, fryYazdir);
    EXPECT_EQ(doldurma, 1);
    EXPECT_EQ(form->FrameKontrol, &kontrol);
    // The form's report name comes from the screen's Baslik, "Cari Liste", while RaporAdi,
    // "Liste", serves to find the design file.
    EXPECT_EQ(form->RaporAdi, QStringLiteral("Cari Liste"));

    // An unrelated print does not run the old screen's fill event.
    form->RaporYazdir(nullptr, rptProgram, QStringLiteral("Liste"), QString(), nullptr, nullptr, fryYazdir,
                      {}, {});
    EXPECT_EQ(doldurma, 1);
    EXPECT_EQ(form->FrameKontrol, nullptr);

    // The direct-print request is used up by the hook, also without a screen.
    DirekYazdirIstendi = true;
    FrameYazdirmaKancasi(nullptr, fryYazdir);
    EXPECT_FALSE(DirekYazdirIstendi);
}

// Evaluates the functions through a real report: an expression goes into a text view, the report
// is prepared, and the printed text is compared. This covers the registration and the conversion
// of arguments along with the result.
TEST_F(FrxPreviewTest, ReportFunctionsAnswerAsDesignsCallThem) {
    struct Case {
        const char* ifade;
        QString beklenen;
    };
    // Several bracketed calls can share one text, with the characters between them printed as they
    // are. In the last case both Yaziyla calls give nothing, so just "=" is left of that part. For
    // amounts, -1234567.891 prints with blanks between thousands, a decimal comma, "(A)" for the
    // negative side and a trailing blank, which belongs to the expected value.
    const Case cases[] = {
        {"[Yaziyla(12.5)]", QStringLiteral("Onİki TL, Elli KR")},
        {"[Yaziyla(12)]", QStringLiteral("Onİki TL")},
        {"[DovizToMetin(0)]|[DovizToMetin(1)]|[DovizToMetin(2)]", QStringLiteral("TL|DÖVİZ|")},
        {"[KucukHarf('IŞIK İĞNE')]", QStringLiteral("ışık iğne")},
        {"[BuyukHarf('istanbul ılık')]", QStringLiteral("İSTANBUL ILIK")},
        {"[IlkHarfBuyuk('çağlar TİCARET')]", QStringLiteral("Çağlar Ticaret")},
        {"[YaziylaIngilizce(1.25)]", QStringLiteral("One dollars, Twenty-Five cents")},
        {"[DovizCinsiToMetin(4)]", QStringLiteral("EUR")},
        {"[BulDegistir('a-b-c','-','/')]", QStringLiteral("a/b/c")},
        {"[BorcAlacakFormati(-1234567.891)]", QStringLiteral("1 234 567,89 (A) ")},
        {"[BorcAlacakFormati(0)]", QStringLiteral("0,00")},
        // Only zero is plain: an amount below half a kuruş still shows its side.
        {"[BorcAlacakFormati(0.004)]|[BorcAlacakFormati(-0.0049)]", QStringLiteral("0,00 (B) |0,00 (A) ")},
        {"[BorcAlacakFormati(0.00004)]", QStringLiteral("0,00")}, // zero at four decimals
        {"[TLYuvarla(2.345)]", QStringLiteral("2,35")},
        {"[UlkeAdiBul(999)]|[KullaniciAdiBul('K7')]", QStringLiteral("TÜRKİYE|K7")},
        {"[Yaziyla('yazı')]=[Yaziyla(0)]|[DovizToMetin('x')]", QStringLiteral("=|TL")},
    };
    FrxCxReport::TfrxcxReport& r = *form->AktifRapor();
    // A fixed count, so adding or removing a report function requires a change here too.
    EXPECT_EQ(r.functions().size(), 29);
    for (const Case& c : cases) {
        // Removes the page of the previous case. The registered functions must survive clear(),
        // since later cases call them on the same report.
        r.clear();
        report::TextView* t = r.addPage()
                                  ->addBand(report::BandKind::ReportTitle, QStringLiteral("B"))
                                  ->add<report::TextView>(QStringLiteral("M"));
        t->Text = QString::fromUtf8(c.ifade);
        t->Width = 180;
        ASSERT_TRUE(r.prepare());
        // value(0) gives an empty string when no text was printed, so a failed evaluation shows up
        // as a mismatch with the report's errors beside it instead of reading past the end.
        EXPECT_EQ(sayfaMetinleri(r.prepared()).value(0), c.beklenen)
            << c.ifade << " " << r.errors().join(' ').toStdString();
    }
    // A date out of the program's range is an error of the preparation, not a value.
    r.clear();
    r.addPage()
        ->addBand(report::BandKind::ReportTitle, QStringLiteral("B"))
        ->add<report::TextView>(QStringLiteral("M"))
        ->Text = QStringLiteral("[FloatToDate(1e12)]");
    // The return value is left unchecked on purpose of the case: what counts is that the
    // out-of-range date leaves an entry in errors().
    r.prepare();
    EXPECT_FALSE(r.errors().isEmpty());
    // Index 12 fixes the function's position in the table as well as its text; inserting a
    // function ahead of it shifts the index and fails these three checks.
    EXPECT_TRUE(
        RaporFonksiyonlari::Fonksiyonlar().at(12).Aciklama.startsWith(QStringLiteral("0=gtBanka 1=gtCari")));
    // Entries 11 and 12 are expected without a blank between them, unlike 0 and 1 at the start.
    // The check compares the literal text, so a change of spacing counts as a change.
    EXPECT_TRUE(RaporFonksiyonlari::Fonksiyonlar().at(12).Aciklama.contains(
        QStringLiteral("11=gtKategori12=gtKdvTevkifat")));
    EXPECT_TRUE(
        RaporFonksiyonlari::Fonksiyonlar().at(12).Aciklama.endsWith(QStringLiteral("50=gtOdemeSekli end")));
}

// A design name becomes part of a file name, so cleaning must leave nothing that can select
// another folder. The test covers the cleaning function first and then the copy command that
// depends on it.
TEST_F(FrxPreviewTest, DesignNamesAreCleanedBeforeTheyBecomeFiles) {
    struct Case {
        const char* ad;
        const char* temiz; // empty: refused
    };
    // Three outcomes are covered: outer blanks are trimmed, characters such as ":" are replaced
    // one for one ("a:b*c?" gives "a_b_c_"), and names with a path separator, a leading dot or a
    // line break are refused whole instead of repaired.
    const Case cases[] = {{"A4 Yatay", "A4 Yatay"},
                          {"  Kopya 2 ", "Kopya 2"},
                          {"a:b*c?", "a_b_c_"},
                          {"..\\..\\x", ""},
                          {"../x", ""},
                          {"alt/klasor", ""},
                          {"..", ""},
                          {".gizli", ""},
                          {"", ""},
                          {"sat\nir", ""}};
    for (const Case& c : cases)
        EXPECT_EQ(RaporTasarim::TasarimAdiTemizle(QString::fromUtf8(c.ad)), QString::fromUtf8(c.temiz))
            << c.ad;

    yaz(raporlar() + QStringLiteral("Liste.fr3"), tasarim(QStringLiteral("standart")));
    hazirla(QStringLiteral("Liste.fr3"));
    ekran.Mesajlar.clear();
    // The backslash counts as a separator even on systems where it is an ordinary character in
    // file names.
    EXPECT_FALSE(form->TasarimKopyala(QStringLiteral("..\\Raporlar2")));
    EXPECT_FALSE(form->TasarimKopyala(QStringLiteral("/tmp/x")));
    // One message per refused name: the command tells the user and doesn't just return false.
    EXPECT_EQ(ekran.Mesajlar.size(), 2);
    EXPECT_EQ(QDir(raporlar()).entryList(QDir::Files), QStringList{QStringLiteral("Liste.fr3")});

    // entryList() is also empty for a folder that doesn't exist, so this holds whether or not the
    // refused copies caused the user folder to be created.
    EXPECT_EQ(QDir(kullaniciRaporlari()).entryList(QDir::Files), QStringList());

    // A copy that cannot be written (a folder stands under its name) is reported, and not listed.
    ASSERT_TRUE(QDir().mkpath(kullaniciRaporlari() + QStringLiteral("Liste-Yeni.fr3")));
    ekran.Mesajlar.clear();
    EXPECT_FALSE(form->TasarimKopyala(QStringLiteral("Yeni")));
    // The list must gain its entry after a successful write, not before, or the user could select
    // a design that has no file.
    EXPECT_EQ(form->aTasarim->findText(QStringLiteral("Yeni")), -1);
    EXPECT_EQ(ekran.Mesajlar.size(), 1);
}

// Walks through the guards of the design commands: the standard design can't be deleted or shared,
// a copy can be deleted, and editing the standard design needs two confirmations.
TEST_F(FrxPreviewTest, CopyDeleteAndEditGuards) {
    yaz(raporlar() + QStringLiteral("Liste.fr3"), tasarim(QStringLiteral("standart")));
    hazirla(QStringLiteral("Liste.fr3"));
    // The enabled states are computed when this is called, from the design selected at that
    // moment. It has to be called again after the selection changes, as is done below after the
    // copy.
    form->TasarimMenusunuAyarla();
    auto eylem = [&](const char* ad) {
        for (QAction* a : form->TasarimMenusu->actions())
            if (a->objectName() == QLatin1String(ad)) return a;
        // The cast gives this return the same type as the one in the loop; a lambda without a
        // stated return type needs both to agree.
        return static_cast<QAction*>(nullptr);
    };
    EXPECT_FALSE(eylem("TasarimiSil")->isEnabled());
    EXPECT_FALSE(eylem("TasarimiPaylas")->isEnabled());
    EXPECT_FALSE(form->TasarimSil());

    ASSERT_TRUE(form->TasarimKopyala(QStringLiteral("Benim")));
    EXPECT_EQ(form->SeciliTasarimMetni(), QStringLiteral("Benim"));
    // The copy is compared byte for byte with its source, so copying must not load the design and
    // write it out again in another form.
    EXPECT_EQ(dosyaIcerigi(kullaniciRaporlari() + QStringLiteral("Liste-Benim.fr3")),
              dosyaIcerigi(raporlar() + QStringLiteral("Liste.fr3")));
    form->TasarimMenusunuAyarla();
    EXPECT_TRUE(eylem("TasarimiSil")->isEnabled());

    // Editing the standard design asks twice; the second question only after "Geç".
    form->aTasarim->setCurrentIndex(0);
    ekran.Mesajlar.clear();
    // "Tamam" at the first question ends the command, so one message is recorded and the second
    // question is not reached.
    ekran.Cevaplar = {dgTamam};
    EXPECT_FALSE(form->TasarimDuzenle());
    EXPECT_EQ(ekran.Mesajlar.size(), 1);
    ekran.Cevaplar = {dgGec, dgEvet};
    ekran.Mesajlar.clear();
    EXPECT_FALSE(form->TasarimDuzenle()); // no designer installed: said so
    // Two questions plus the notice that there is no designer. The queue is empty by the third
    // message, so that one is answered with its default button.
    EXPECT_EQ(ekran.Mesajlar.size(), 3);

    form->aTasarim->setCurrentIndex(form->aTasarim->findText(QStringLiteral("Benim")));
    // The answer to the question that guards the deletion. Afterwards the copy's file is gone and
    // the list is back to the standard design alone.
    ekran.Cevaplar = {dgEvet};
    EXPECT_TRUE(form->TasarimSil());
    EXPECT_FALSE(QFile::exists(kullaniciRaporlari() + QStringLiteral("Liste-Benim.fr3")));
    EXPECT_EQ(form->aTasarim->count(), 1);
}

// Shares a design through a database, then loads it from a second program folder. Planted rows
// check that names and contents read from the table are tested before anything is written to disk.
TEST_F(FrxPreviewTest, SharedDesignsTravelByteForByte) {
    std::unique_ptr<fb::Database> db =
        TestSupport::createEmbeddedDatabase(QStringLiteral("rapor_tasarimlari"));
    {
        // The block ends the statement and the transaction before other code uses the connection.
        // The commit is needed because the later steps run in transactions of their own and must
        // see the table.
        fb::Transaction tr(db.get());
        tr.StartTransaction();
        fb::Statement s(db.get(), &tr);
        // SUB_TYPE 0 is Firebird's binary blob type, so the design's bytes are stored without
        // conversion between character sets. A text blob could alter them and break the byte
        // comparison below.
        s.SetSQL(QStringLiteral(
            "CREATE TABLE RAPOR_TASARIMLARI (ID INTEGER GENERATED BY DEFAULT AS IDENTITY PRIMARY "
            "KEY, RAPOR_ADI VARCHAR(80), TASARIM_ADI VARCHAR(80), DURUMU INTEGER, HAZIRLAYAN "
            "VARCHAR(50), RAPOR BLOB SUB_TYPE 0)"));
        s.ExecQuery();
        tr.Commit();
    }
    // The lambda holds a reference to the local db, so it must be reset at the end of the test
    // before the database object is destroyed.
    RaporTasarim::PaylasimVeritabani = [&] { return db.get(); };
    Oturum().Kullanici.AdiSoyadi = QStringLiteral("Çağlar Öztürk");

    yaz(raporlar() + QStringLiteral("Hesap Özeti.fr3"), tasarim(QStringLiteral("standart")));
    // Characters outside ASCII in the text, and in the report and design names, make a wrong
    // conversion visible on the way in or out.
    const QByteArray benim = tasarim(QStringLiteral("Şube kopyası ğüşiöç"));
    yaz(raporlar() + QStringLiteral("Hesap Özeti-Şube.fr3"), benim);
    hazirla(QStringLiteral("Hesap Özeti.fr3"));
    form->aTasarim->setCurrentIndex(form->aTasarim->findText(QStringLiteral("Şube")));
    ASSERT_TRUE(form->TasarimPaylas());
    ASSERT_TRUE(form->TasarimPaylas()); // the same design again updates its row

    auto satirSayisi = [&] {
        fb::Transaction tr(db.get());
        tr.StartTransaction();
        fb::Statement s(db.get(), &tr);
        // MIN(HAZIRLAYAN) puts the author's name in the same single row as the count, so one query
        // checks both.
        s.SetSQL(QStringLiteral("SELECT COUNT(*), MIN(HAZIRLAYAN) FROM RAPOR_TASARIMLARI"));
        s.ExecQuery();
        // EXPECT is used because this lambda returns a value; the ASSERT macros return without one
        // and would not compile here.
        EXPECT_EQ(s.Fields(1)->AsString(), QStringLiteral("Çağlar Öztürk"));
        return s.Fields(0)->AsInteger();
    };
    // Still one row after two calls: report and design name identify the row, and the second call
    // replaces its content.
    EXPECT_EQ(satirSayisi(), 1);

    // A planted row whose name would leave the designs folder, and one that is no design.
    {
        fb::Transaction tr(db.get());
        tr.StartTransaction();
        fb::Statement s(db.get(), &tr);
        s.SetSQL(
            QStringLiteral("INSERT INTO RAPOR_TASARIMLARI (RAPOR_ADI, TASARIM_ADI, DURUMU, RAPOR) VALUES "
                           "(:R, :T, 0, :B)"));
        // Each row has one defect. The first two carry a valid design, so just their names can
        // cause the refusal; "Bozuk" has an acceptable name and content that is not a design. One
        // prepared statement is run three times with new parameters.
        for (const auto& [ad, icerik] :
             {std::pair{QStringLiteral("..\\..\\kotu"), benim}, std::pair{QStringLiteral("../kotu"), benim},
              std::pair{QStringLiteral("Bozuk"), QByteArray("<script/>")}}) {
            s.ParamByName(QStringLiteral("R"))->SetAsString(QStringLiteral("Hesap Özeti"));
            s.ParamByName(QStringLiteral("T"))->SetAsString(ad);
            s.ParamByName(QStringLiteral("B"))->SetAsBytes(icerik);
            s.ExecQuery();
        }
        tr.Commit();
    }

    // A second program folder loads it.
    QTemporaryDir ikinci;
    // Moves the program folder but not the user data folder, which still lies under the fixture's
    // directory. Loaded designs are therefore expected there and not under ikinci.
    programKlasoru(ikinci.path());
    const QString ikinciRaporlar = ikinci.path() + QStringLiteral("/Raporlar/");
    yaz(ikinciRaporlar + QStringLiteral("Hesap Özeti.fr3"), tasarim(QStringLiteral("standart")));
    // A local design with the same name as the shared one. It must stay untouched in the program
    // folder while the loaded file in the user folder takes its place in the list.
    yaz(ikinciRaporlar + QStringLiteral("Hesap Özeti-Şube.fr3"), tasarim(QStringLiteral("eski yerel")));
    hazirla(QStringLiteral("Hesap Özeti.fr3"));
    ekran.Cevaplar = {dgEvet};
    ekran.Mesajlar.clear();
    // The table holds four rows: the shared design and the three planted ones. The result counts
    // the designs that were written, so it is 1.
    EXPECT_EQ(form->PaylasilanTasarimlariYukle(), 1);
    // Loaded among the user's designs, in place of the local copy of that name.
    EXPECT_EQ(dosyaIcerigi(kullaniciRaporlari() + QStringLiteral("Hesap Özeti-Şube.fr3")), benim);
    EXPECT_EQ(dosyaIcerigi(ikinciRaporlar + QStringLiteral("Hesap Özeti-Şube.fr3")),
              tasarim(QStringLiteral("eski yerel")));
    EXPECT_EQ(QDir(kullaniciRaporlari()).entryList(QDir::Files).size(), 1);
    EXPECT_EQ(QDir(ikinciRaporlar).entryList(QDir::Files).size(), 2);
    EXPECT_EQ(QDir(ikinci.path()).entryList(QDir::Files), QStringList());
    // The planted names would climb out of a designs folder, so the program folder and the user's
    // files folder are searched for the file they would have left.
    EXPECT_FALSE(QFile::exists(ikinci.path() + QStringLiteral("/kotu.fr3")));
    EXPECT_FALSE(QFile::exists(os::userFilesFolder() + QStringLiteral("/kotu.fr3")));
    // The standard design and "Şube". Two files exist under that name, in the program and the user
    // folder, but they make one entry, and its stored path is the user's file.
    EXPECT_EQ(form->aTasarim->count(), 2);
    EXPECT_EQ(form->aTasarim->itemData(1, Qt::UserRole).toString(),
              kullaniciRaporlari() + QStringLiteral("Hesap Özeti-Şube.fr3"));
    ASSERT_EQ(ekran.Mesajlar.size(), 2); // the question, then the refused rows
    EXPECT_TRUE(ekran.Mesajlar.last().contains(QStringLiteral("Bozuk")));
    EXPECT_EQ(form->SeciliTasarimMetni(), OrjinalTasarimMetni);
    RaporTasarim::PaylasimVeritabani = nullptr;
}

namespace {

// Runs the external program pdftotext, where "-" sends the text to standard output. If it is not
// installed or doesn't finish in 30 seconds the result is empty or partial, and the text checks of
// the calling tests fail.
QString pdfMetni(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Finds a button by its exact tooltip, so rewording a tooltip breaks the lookup. The result is
// null when none matches, and callers check it before clicking.
QToolButton* dugme(QWidget* form, const QString& ipucu) {
    for (QToolButton* b : form->findChildren<QToolButton*>())
        if (b->toolTip() == ipucu) return b;
    return nullptr;
}

} // namespace

// Prints a grid wider than the paper, once filtered and once not, and checks three things in each
// pass: the column widths on paper, the restored minimum widths, and the rows and filter text in
// the PDF.
TEST_F(FrxPreviewTest, GridPrintFitsColumnsBelowTheirMinimumsAndPrintsTheFilterBar) {
    TcxGridTableView view;
    view.setObjectName(QStringLiteral("tvCari"));
    const QStringList basliklar = {QStringLiteral("Kod"), QStringLiteral("Ünvan"), QStringLiteral("Şehir")};
    // 1 100 pixels are wider than the paper; the first column's minimum alone would fit.
    const QList<int> genislikler = {300, 500, 300}, enAzlar = {300, 0, 0};
    for (int i = 0; i < 3; ++i) {
        TcxGridColumn* c = view.CreateColumn();
        c->SetCaption(basliklar.at(i));
        c->SetWidth(genislikler.at(i));
        // A minimum of 300 equals the first column's width, so that column couldn't shrink at all
        // while its minimum is in force.
        c->SetMinWidth(enAzlar.at(i));
    }
    view.Filtering().SetShowFilterRow(true);
    const QStringList sehirler = {QStringLiteral("İstanbul"), QStringLiteral("Ankara"),
                                  QStringLiteral("İzmir")};
    // Six records over three cities give two per city: i = 1 and i = 4 are "Ankara", which is why
    // the filter "Ank" leaves two rows.
    for (int i = 0; i < 6; ++i) {
        const int r = view.AppendRecord();
        view.SetValue(r, 0, Variant(QStringLiteral("C%1").arg(i + 1)));
        view.SetValue(r, 1, Variant(QStringLiteral("Çağlar Ticaret %1").arg(i + 1)));
        view.SetValue(r, 2, Variant(sehirler.at(i % 3)));
    }
    view.resize(1300, 400);
    view.show();
    // The grid must really be laid out on screen before it is printed, so the test stops here if
    // the window doesn't appear.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

    struct Durum {
        QString filtre; // typed into the filter row of "Şehir"
        QString cubuk;  // the filter bar printed
        int satir;      // rows printed
    };
    // The second pass has an empty filter and runs on the same grid, so it also proves that the
    // first filter and its printed bar leave nothing behind.
    const QList<Durum> durumlar = {
        {QStringLiteral("Ank"), QStringLiteral("Şehir içinde 'Ank'"), 2},
        {QString(), QString(), 6},
    };
    for (const Durum& d : durumlar) {
        view.Filtering().SetFilterRowText(view.Columns(2), d.filtre);
        // The design name is empty and the grid's site is passed instead, so the pages are made
        // from the grid itself. The title is given separately, as there is no file to take it
        // from.
        form->RaporYazdir(nullptr, rptProgram, QString(), QStringLiteral("Cari Liste"), view.Site(), nullptr,
                          fryYazdir, {}, {});
        report::ComponentPrinterLink* link = form->dxComponentPrinter1->currentLink();
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->FilterBarText, d.cubuk);
        // The columns share the paper's width in the ratio of their widths: the minimums were let
        // go while the pages were made, and are back afterwards.
        const QList<double> basilan = link->columnWidthsMm();
        ASSERT_EQ(basilan.size(), 3);
        const double genislik = form->AktifRapor()->page(0)->contentWidth();
        for (int i = 0; i < 3; ++i) {
            // Widths follow the ratio 300 : 500 : 300 out of 1100. On a content width of 190 mm,
            // for example, that is about 51.8, 86.4 and 51.8 mm; half a millimetre is allowed for
            // rounding.
            EXPECT_NEAR(basilan.at(i), genislik * genislikler.at(i) / 1100.0, 0.5) << i;
            EXPECT_EQ(view.Columns(i)->MinWidth(), enAzlar.at(i)) << i;
        }

        // Printed into a PDF file: the grid's pages go out as text.
        const QString pdf = klasor.filePath(QStringLiteral("liste.pdf"));
        // With a file name set, Yazdir() writes a PDF, so the test needs no printer.
        form->AktifRapor()->PrintOptions.outputFileName = pdf;
        ASSERT_TRUE(form->Yazdir()) << form->AktifRapor()->LastError.toStdString();
        const QString metin = pdfMetni(pdf);
        // The name occurs once in each record, so the number of matches is the number of rows
        // printed.
        EXPECT_EQ(metin.count(QStringLiteral("Çağlar Ticaret")), d.satir) << metin.toStdString();
        EXPECT_EQ(metin.contains(QStringLiteral("içinde")), !d.cubuk.isEmpty()) << metin.toStdString();
        if (!d.cubuk.isEmpty()) {
            EXPECT_TRUE(metin.contains(d.cubuk)) << metin.toStdString();
        }
    }
}

// Drives the page setup window with real mouse and key events, first accepted and then cancelled,
// and compares the report's page, the prepared pages and the preview after each.
TEST_F(FrxPreviewTest, PageSetupAppliesPaperOrientationAndMarginsAndPreparesAgain) {
    yaz(raporlar() + QStringLiteral("Liste.fr3"), tasarim(QStringLiteral("sayfa yapısı")));
    form->resize(1000, 700);
    form->show();
    form->RaporYazdir(nullptr, rptProgram, QStringLiteral("Liste"), QString(), nullptr, nullptr, fryYazdir,
                      {}, {});
    ASSERT_EQ(form->fPreview->pageCount(), 1);
    EXPECT_EQ(form->fPreview->report().pages.at(0).sizeMm, QSizeF(210, 297));
    QToolButton* sayfaYapisi = dugme(form.get(), QStringLiteral("Sayfa Yapısı"));
    ASSERT_NE(sayfaYapisi, nullptr);

    // tamam selects the button to press; the other two fields are the page size and left margin
    // expected afterwards. They are equal in both passes because cancelling must leave the first
    // pass's result in place.
    struct Durum {
        bool tamam;
        QSizeF boyut;
        double sol;
    };
    // A5 turned sideways with a 25 mm left margin; then the same chosen and cancelled.
    for (const Durum& d : {Durum{true, QSizeF(210, 148), 25}, Durum{false, QSizeF(210, 148), 25}}) {
        bool goruldu = false;
        // The callback is registered before the window is opened: SayfaYapisi() doesn't return
        // until the window closes, so the steps have to run from inside it.
        TestSupport::modalIcinde(form.get(), [&] {
            auto* p = qobject_cast<TSayfaYapisiPenceresi*>(QApplication::activeModalWidget());
            // An ASSERT in the callback leaves just the callback. The flag goruldu, set after
            // these checks and tested outside, shows that the steps were really reached.
            ASSERT_NE(p, nullptr);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(p));
            goruldu = true;
            p->Kagit->setCurrentIndex(p->Kagit->findText(QStringLiteral("A5")));
            QTest::mouseClick(p->Yatay, Qt::LeftButton, {},
                              QPoint(8, p->Yatay->height() / 2)); // on its circle
            p->Sol->setFocus();
            // Selecting the old value makes the typed digits replace it instead of being added to
            // it.
            p->Sol->selectAll();
            // The cancelled pass types 40 while 25 is still expected, so a value that slipped
            // through in spite of the cancel would show in LeftMargin.
            QTest::keyClicks(p->Sol, d.tamam ? QStringLiteral("25") : QStringLiteral("40"));
            QTest::mouseClick(p->Dugmeler->button(d.tamam ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel),
                              Qt::LeftButton);
        });
        EXPECT_EQ(form->SayfaYapisi(), d.tamam);
        EXPECT_TRUE(goruldu);
        const report::ReportPage* sayfa = form->AktifRapor()->page(0);
        EXPECT_EQ(sayfa->PaperSize, 11);
        EXPECT_EQ(sayfa->PageOrientation, report::Orientation::Landscape);
        EXPECT_DOUBLE_EQ(sayfa->LeftMargin, d.sol);
        // A5 is 148 by 210 mm upright, so sideways it is 210 by 148. Checking the prepared page
        // proves that the report was prepared again, since changing the page settings alone
        // wouldn't alter pages already made.
        EXPECT_EQ(form->AktifRapor()->prepared().pages.at(0).sizeMm, d.boyut);
        EXPECT_EQ(form->fPreview->report().pages.at(0).sizeMm, d.boyut);
        EXPECT_TRUE(sayfaMetinleri(form->fPreview->report()).contains(QStringLiteral("sayfa yapısı")));
    }
    // The window opens on the report's page as it now is; the button opens it too.
    TestSupport::modalIcinde(form.get(), [&] {
        auto* p = qobject_cast<TSayfaYapisiPenceresi*>(QApplication::activeModalWidget());
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->Kagit->currentText(), QStringLiteral("A5"));
        EXPECT_TRUE(p->Yatay->isChecked());
        EXPECT_DOUBLE_EQ(p->Genislik->value(), 210);
        EXPECT_DOUBLE_EQ(p->Sol->value(), 25);
        // Closes the window without applying anything. It is modal, so the click below would not
        // return while it stays open.
        p->reject();
    });
    QTest::mouseClick(sayfaYapisi, Qt::LeftButton);
}

// Changes a text in the preview and follows it into the report's prepared pages and an exported
// PDF. Output must use the edited pages; preparing again from the design would bring the old text
// back.
TEST_F(FrxPreviewTest, EditedPreviewIsWhatPrints) {
    yaz(raporlar() + QStringLiteral("Liste.fr3"), tasarim(QStringLiteral("düzenlenecek")));
    form->resize(1000, 700);
    form->show();
    form->RaporYazdir(nullptr, rptProgram, QStringLiteral("Liste"), QString(), nullptr, nullptr, fryYazdir,
                      {}, {});
    QToolButton* duzenle = dugme(form.get(), QStringLiteral("Ön İzlemeyi Düzenle"));
    ASSERT_NE(duzenle, nullptr);
    // The button is a toggle: this click starts editing, and the same click at the end of the test
    // stops it.
    QTest::mouseClick(duzenle, Qt::LeftButton);
    EXPECT_TRUE(form->fPreview->editing());

    const QList<report::PreparedItem>& ogeler = form->fPreview->report().pages.at(0).items;
    // Starts at -1 so that a text that isn't found stops the test at the ASSERT below, before the
    // value is used as an item index.
    int oge = -1;
    for (int i = 0; i < ogeler.size(); ++i)
        if (ogeler.at(i).text == QStringLiteral("düzenlenecek")) oge = i;
    ASSERT_GE(oge, 0);
    ASSERT_TRUE(form->fPreview->setItemText(0, oge, QStringLiteral("Düzeltildi")));
    // The edit was made through the preview but is looked for in the form's report: both have to
    // show the change, since the export works from the report.
    EXPECT_TRUE(sayfaMetinleri(form->AktifRapor()->prepared()).contains(QStringLiteral("Düzeltildi")));
    const QString pdf = klasor.filePath(QStringLiteral("duzenli.pdf"));
    ASSERT_TRUE(form->DisaAktar(pdf, false));
    EXPECT_TRUE(pdfMetni(pdf).contains(QStringLiteral("Düzeltildi")));

    QTest::mouseClick(duzenle, Qt::LeftButton);
    EXPECT_FALSE(form->fPreview->editing());
}

TEST_F(FrxPreviewTest, PreviewPreparedWhileHiddenFitsThePageWidthWhenShown) {
    // The form lives in a tab of the application menu that is opened only after the print.
    yaz(raporlar() + QStringLiteral("Liste.fr3"), tasarim(QStringLiteral("genişlik")));
    form->RaporYazdir(nullptr, rptProgram, QStringLiteral("Liste"), QString(), nullptr, nullptr, fryYazdir,
                      {}, {});
    EXPECT_EQ(form->aZoom->currentText(), QStringLiteral("Sayfa Genişliği"));
    form->resize(1100, 800);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    // The width available to the page is that of the scroll area's viewport, without a vertical
    // scroll bar or frame.
    const int gorunen = form->fPreview->findChild<QScrollArea*>()->viewport()->width();
    EXPECT_LE(form->fPreview->pageRect(0).width(), gorunen);
    // Bounds the zoom from below, leaving up to 60 pixels for margins. With a viewport of 900
    // pixels the page has to be between 841 and 900 wide; a zoom computed for the hidden form's
    // size would miss this.
    EXPECT_GT(form->fPreview->pageRect(0).width(), gorunen - 60);
}

TEST_F(FrxPreviewTest, ReportSettingsAreKeptPerUserWhenTheProgramFolderCannotBeWritten) {
    yaz(raporlar() + QStringLiteral("Liste.fr3"), tasarim(QStringLiteral("standart")));
    yaz(raporlar() + QStringLiteral("Liste-A4.fr3"), tasarim(QStringLiteral("A4 kopyası")));
    // The shipped designs are read where they are; nothing can be made in the program folder (a
    // folder path under a plain file holds even for root).
    CalismaDegerleri().RaporKlasoru = raporlar();
    // An empty plain file named "kurulu". The next line makes the program folder a path below it,
    // which can't be created because a file is not a folder.
    yaz(klasor.filePath(QStringLiteral("kurulu")), {});
    programKlasoru(klasor.filePath(QStringLiteral("kurulu/bin")));
    hazirla(QStringLiteral("Liste.fr3"));
    form->VarsayilanTasarimKaydet(QStringLiteral("A4"));
    form->aTasarim->setCurrentIndex(form->aTasarim->findText(QStringLiteral("A4")));
    form->aKopyaSayisi->setValue(2);
    ekran.Mesajlar.clear();
    form->BaskiAyarlariniKaydet();
    // A successful save is announced too. The list was cleared just before, so the first message
    // belongs to this call.
    ASSERT_FALSE(ekran.Mesajlar.isEmpty());
    EXPECT_TRUE(ekran.Mesajlar.first().contains(QStringLiteral("kayıt edilmiştir")))
        << ekran.Mesajlar.first().toStdString();

    // A second form has no memory of the first one's boxes, so the values it shows must have come
    // from the saved settings.
    TBaskiOnIzleme ikinci;
    ikinci.RaporHazirla(rptProgram, QStringLiteral("Liste.fr3"), QString(), nullptr, {}, {});
    EXPECT_EQ(ikinci.VarsayilanTasarim(), QStringLiteral("A4"));
    // Moves away and back because a combo box reports a change only when its index really changes.
    // If A4 were already selected, setting it again would not load its section.
    ikinci.aTasarim->setCurrentIndex(0);
    ikinci.aTasarim->setCurrentIndex(ikinci.aTasarim->findText(QStringLiteral("A4")));
    EXPECT_EQ(ikinci.aKopyaSayisi->value(), 2);
    CalismaDegerleri().RaporKlasoru.clear();
}

namespace {

// A file that can't be loaded or prepared gives a list with one entry, the error text, which may
// be empty. A valid design without texts gives an empty list, so the two cases stay distinct in
// comparisons.
QStringList tasarimMetinleri(const QString& dosya) {
    report::Report r;
    QString hata;
    if (!r.loadFromFile(dosya, &hata) || !r.prepare()) return {hata};
    return sayfaMetinleri(r.prepared());
}

// Every file of a folder with its contents.
QMap<QString, QByteArray> klasorIcerigi(const QString& klasor) {
    // A map is ordered by name, so two snapshots compare equal whatever order the folder is read
    // in. Hidden files are included, so a stray dot file would show up as a change; a missing
    // folder gives an empty map.
    QMap<QString, QByteArray> icerik;
    for (const QString& ad : QDir(klasor).entryList(QDir::Files | QDir::Hidden))
        icerik.insert(ad, dosyaIcerigi(QDir(klasor).filePath(ad)));
    return icerik;
}

} // namespace

// Runs copy, edit and reload against an installed folder that must not change. Whatever the user
// saves has to land in the user folder, and a file there has to take precedence over the shipped
// one of the same name.
TEST_F(FrxPreviewTest, DesignsTheUserSavesGoToTheUserFolderAndShadowTheShippedOnes) {
    // The installed designs folder: one that holds the shipped designs and is made read-only (root may
    // still write there, so its contents are compared), and one that cannot be made at all because a
    // plain file stands in its path (no design shipped).
    struct Case {
        const char* ad;
        bool tasarimlarVar;
    };
    for (const Case c : {Case{"salt okunur", true}, Case{"düz dosya altında", false}}) {
        SCOPED_TRACE(c.ad);
        QTemporaryDir kurulum;
        QString sevk = kurulum.filePath(QStringLiteral("Raporlar/"));
        if (c.tasarimlarVar) {
            yaz(sevk + QStringLiteral("Liste.fr3"), tasarim(QStringLiteral("standart")));
            yaz(sevk + QStringLiteral("Liste-Yatay.fr3"), tasarim(QStringLiteral("yatay")));
            // chopped(1) drops the trailing slash to name the folder itself. The execute bits stay
            // set because without them the files inside couldn't be opened.
            QFile::setPermissions(sevk.chopped(1),
                                  QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
        } else {
            yaz(kurulum.filePath(QStringLiteral("kurulu")), {});
            sevk = kurulum.filePath(QStringLiteral("kurulu/Raporlar/"));
        }
        CalismaDegerleri().RaporKlasoru = sevk;
        const QMap<QString, QByteArray> onceki = klasorIcerigi(sevk);
        // The user folder lies in the fixture's directory and outlives one pass of the loop, so
        // the files of the first case would otherwise hide the second case's result.
        QDir(kullaniciRaporlari()).removeRecursively();
        // The designer: the design's text gets a word, or a text is put on an empty design.
        TSahteTasarimci tasarimci([](report::Report& r, const QString& dosya) {
            if (auto* metin = r.find<report::TextView>(QStringLiteral("Memo1")))
                metin->Text += QStringLiteral(" düzenlendi");
            else
                r.lastPage()
                    ->addBand(report::BandKind::ReportTitle, QStringLiteral("ReportTitle1"))
                    ->add<report::TextView>(QStringLiteral("Memo1"))
                    ->Text = QStringLiteral("düzenlendi");
            // Saves to the path chosen by the preview. The preview is thus what decides between
            // the shipped and the user folder, and the checks below test that choice.
            return r.saveToFile(dosya);
        });
        hazirla(QStringLiteral("Liste.fr3"));

        ekran.Mesajlar.clear();
        ASSERT_TRUE(form->TasarimKopyala(QStringLiteral("Benim"))) << ekran.Mesajlar.join('|').toStdString();
        const QString kopya = kullaniciRaporlari() + QStringLiteral("Liste-Benim.fr3");
        EXPECT_EQ(form->SeciliTasarimDosyasi(), kopya);
        // With no design shipped the copy still succeeds and makes a loadable file without any
        // text, hence the empty list and not an error entry.
        EXPECT_EQ(tasarimMetinleri(kopya),
                  c.tasarimlarVar ? QStringList{QStringLiteral("standart")} : QStringList());

        // The standard design edited anyway ("Geç", then "Evet"), and a shipped copy edited.
        form->aTasarim->setCurrentIndex(0);
        ekran.Cevaplar = {dgGec, dgEvet};
        ASSERT_TRUE(form->TasarimDuzenle());
        const QString standart = kullaniciRaporlari() + QStringLiteral("Liste.fr3");
        // The designer adds " düzenlendi" to an existing Memo1, so "standart" becomes "standart
        // düzenlendi". Where no design was shipped it finds no Memo1 and puts the single word on a
        // new band.
        EXPECT_EQ(tasarimMetinleri(standart),
                  QStringList{QString::fromUtf8(c.tasarimlarVar ? "standart düzenlendi" : "düzenlendi")});
        // The selected entry must now point to the user's file. If it kept the shipped path, the
        // next edit or print would start from the unedited design.
        EXPECT_EQ(form->SeciliTasarimDosyasi(), standart);
        if (c.tasarimlarVar) {
            form->aTasarim->setCurrentIndex(form->aTasarim->findText(QStringLiteral("Yatay")));
            ASSERT_TRUE(form->TasarimDuzenle());
            EXPECT_EQ(tasarimMetinleri(kullaniciRaporlari() + QStringLiteral("Liste-Yatay.fr3")),
                      QStringList{QStringLiteral("yatay düzenlendi")});
        }
        BaskiHizmetleriAyarla(nullptr);

        // Another preview lists each design once, reads the user's files and prints the edited standard.
        TBaskiOnIzleme ikinci;
        ikinci.RaporYazdir(nullptr, rptProgram, QStringLiteral("Liste.fr3"), QString(), nullptr, nullptr,
                           fryYazdir, {}, {});
        // Each entry is written as its name and folder, so a design listed twice or taken from the
        // wrong folder changes the list.
        QStringList liste;
        for (int i = 0; i < ikinci.aTasarim->count(); ++i)
            liste.append(ikinci.aTasarim->itemText(i) + QStringLiteral(" ") +
                         QFileInfo(ikinci.aTasarim->itemData(i, Qt::UserRole).toString()).absolutePath());
        // absolutePath() has no trailing slash, so it is removed here as well before the texts are
        // compared.
        const QString kullanici = QDir::cleanPath(kullaniciRaporlari());
        QStringList beklenen = {OrjinalTasarimMetni + QStringLiteral(" ") + kullanici,
                                QStringLiteral("Benim ") + kullanici};
        if (c.tasarimlarVar) beklenen.append(QStringLiteral("Yatay ") + kullanici);
        liste.sort();
        beklenen.sort();
        EXPECT_EQ(liste, beklenen);
        EXPECT_EQ(sayfaMetinleri(ikinci.AktifRapor()->prepared()), tasarimMetinleri(standart));

        // Compares names and contents with the snapshot taken before any command ran. This holds
        // even where the permissions don't stop a write.
        EXPECT_EQ(klasorIcerigi(sevk), onceki);
        // Gives the write permission back so that the temporary directory can remove the folder at
        // the end of the pass.
        QFile::setPermissions(sevk.chopped(1), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    CalismaDegerleri().RaporKlasoru.clear();
}

// Covers the form inside an application menu: a print opens the menu on the tab that hosts the
// form, closes another window's menu, and a finished printout closes the menu again.
TEST_F(FrxPreviewTest, PreviewOpensTheApplicationMenuOnItsPrintTabAndPrintClosesIt) {
    yaz(raporlar() + QStringLiteral("Liste.fr3"), tasarim(QStringLiteral("menüde")));
    // A window with an application menu whose print tab hosts the form, and another window
    // whose menu is open.
    QWidget pencere, diger;
    pencere.resize(1000, 700);
    diger.resize(400, 300);
    // The menus are declared after their windows, so they are destroyed before them.
    TdxRibbonBackstageView menu(&pencere), digerMenu(&diger);
    TdxRibbonBackstageViewTabSheet* hesap =
        menu.AddTab(QStringLiteral("bstabHesap"), QStringLiteral("Hesap"));
    TdxRibbonBackstageViewTabSheet* sekme =
        menu.AddTab(QStringLiteral("bstabYazdir"), QStringLiteral("Yazdır / Gönder"));
    digerMenu.AddTab(QStringLiteral("bstabHesap"), QStringLiteral("Hesap"));
    QPointer<TBaskiOnIzleme> hosted = BaskiOnIzlemeOlustur(sekme);
    // Makes the hosted form the global preview for this test in place of the fixture's form, which
    // stays alive and is put back on the last line.
    BaskiOnIzleme = hosted;
    pencere.show();
    diger.show();
    digerMenu.Show();
    // The first tab added is the active one, so the print tab must be selected by the print itself
    // and the check after it means something.
    ASSERT_EQ(menu.ActiveTab(), hesap);
    EXPECT_FALSE(hosted->BaskiSekmesiAcik());

    hosted->RaporYazdir(nullptr, rptProgram, QStringLiteral("Liste"), QString(), nullptr, nullptr, fryYazdir,
                        {}, {});
    EXPECT_TRUE(menu.IsShowing());
    EXPECT_EQ(menu.ActiveTab(), sekme);
    EXPECT_EQ(menu.Tag, 1);
    EXPECT_FALSE(digerMenu.IsShowing()) << "only the menu that shows the pages stays open";
    EXPECT_TRUE(hosted->BaskiSekmesiAcik());
    EXPECT_TRUE(hosted->Timer1->isActive());
    EXPECT_EQ(hosted->fPreview->pageCount(), 1);
    EXPECT_TRUE(sayfaMetinleri(hosted->fPreview->report()).contains(QStringLiteral("menüde")));
    EXPECT_TRUE(ekran.Mesajlar.isEmpty()) << ekran.Mesajlar.join(u'\n').toStdString();

    // The focus timer works while the print tab shows and rests on any other tab.
    hosted->findChild<QWidget*>(QStringLiteral("dxLayoutControl1"))->clearFocus();
    menu.SetActiveTab(hesap);
    // Long enough to show that the timer keeps running while another tab is in front; had it done
    // its work there, it would already have stopped.
    QTest::qWait(600);
    EXPECT_TRUE(hosted->Timer1->isActive());
    menu.SetActiveTab(sekme);
    pencere.activateWindow();
    // The focus can't move into a window that isn't active, so the test waits for activation
    // before it expects the timer to finish and stop.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&pencere));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !hosted->Timer1->isActive(); }, 3000));

    // Printed: the menu gives the window back.
    const QString pdf = klasor.filePath(QStringLiteral("menu.pdf"));
    // Sends the button's print to a file, so a non-empty PDF shows that printing took place before
    // the menu closed.
    hosted->AktifRapor()->PrintOptions.outputFileName = pdf;
    hosted->btnYazdir->click();
    EXPECT_TRUE(QFileInfo(pdf).size() > 0) << hosted->AktifRapor()->LastError.toStdString();
    EXPECT_FALSE(menu.IsShowing());
    // The hosted form goes away with the local windows when the test ends, so the global must not
    // keep pointing to it.
    BaskiOnIzleme = form.get();
}

TEST_F(FrxPreviewTest, PrintPageFitsBesideTheMenuOn1024Pixels) {
    // On a 1024 × 768 screen the application menu leaves about 850 pixels to the print page:
    // every part of it stays inside, and the mail list's headings read whole.
    const int genislik = 1024 - 170;
    QWidget sayfa;
    sayfa.resize(genislik, 700);
    TBaskiOnIzleme* f = BaskiOnIzlemeOlustur(&sayfa);
    sayfa.show();
    // Lets the pending layout and show events run, since the widget positions and header sizes
    // read below aren't final until then.
    QApplication::processEvents();
    // A minimum above 854 pixels would make the window grow past the space the menu leaves, so the
    // hint is checked along with the actual width.
    EXPECT_LE(sayfa.minimumSizeHint().width(), genislik);
    EXPECT_LE(sayfa.width(), genislik);
    for (QWidget* w : f->findChildren<QWidget*>())
        if (w->isVisible() && w->parentWidget() &&
            !qobject_cast<QAbstractScrollArea*>(w->parentWidget()->parentWidget())) {
            // The position is converted to the form's coordinates, because pos() is relative to
            // the direct parent. Widgets directly on the content of a scroll area were left out
            // above: they may reach past the edge and be scrolled into view.
            const QRect r(w->mapTo(f, QPoint()), w->size());
            EXPECT_LE(r.right(), f->rect().right())
                << w->metaObject()->className() << " " << w->objectName().toStdString();
        }
    QHeaderView* baslik = f->grPostaListe->horizontalHeader();
    for (int i = 0; i < baslik->count(); ++i) {
        const QString metin = f->grPostaListe->horizontalHeaderItem(i)->text();
        // sectionSizeHint() is the width a heading needs to be read in full, so a narrower section
        // would cut it off.
        EXPECT_GE(baslik->sectionSize(i), baslik->sectionSizeHint(i)) << metin.toStdString();
    }
    // The columns together must fit the visible width, or the list would need a horizontal scroll
    // bar; one pixel is allowed for rounding.
    EXPECT_LE(baslik->length(), f->grPostaListe->viewport()->width() + 1);
}
