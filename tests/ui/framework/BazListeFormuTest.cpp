// The list base on a real embedded database: the date range and criteria, the footer sum, the
// row opened in its card, what the list prints and exports, its search and its commands; the
// kit's column declaration.
#include "ui/framework/BazListeFormu.h"
#include "core/db/VeriKatmani.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/schema/VeriTasarimi.h"
#include "platform/firebird/Database.h"
#include "platform/report/Report.h"
#include "tests/core/schema/TohumTestVeritabani.h"
#include "tests/support/TestSupport.h"
#include "tests/ui/framework/KartTestOrtami.h"
#include "ui/framework/BazKartFormu.h"
#include "ui/framework/GridYazdir.h"
#include "ui/framework/KartServisleri.h"
#include "ui/framework/ListeSutunlari.h"
#include "ui/framework/YetkiKontrol.h"

#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTableView>
#include <QTimer>
#include <optional>

using namespace MurvaExpress;

namespace {

// The key ISLEM_ID has to be among the columns although users work with BELGE_NO: the tests read
// it back from the grid with OdakDegeri and SutunBul.
constexpr TListeSutunu kSutunlar[] = {
    {"ISLEM_ID", u"ID", "Integer", false},
    {"BELGE_NO", u"Belge No"},
    {"TARIH", u"Tarih", "DateTime"},
    {"TUTAR", u"Tutar", "Currency"},
};
constexpr TAlanTanimi kKart[] = {{.Alan = "BELGE_NO"}};

// The tests share one table, so the three seeded rows must survive each of them. The delete
// callbacks below just note the id and run no SQL, and the search test's UPDATEs touch columns
// that no other test checks.
class BazListeFormu : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The data layer is global to the process, so it is started just when nothing before this
        // suite has done so.
        if (!VeriTasarimi::BaglantiKatmani) MurvaDB::VeriKatmaniniBaslat();
        Db = TestSupport::createEmbeddedDatabase(QStringLiteral("bazliste"));
        TohumTest::TablolariOlustur(*Db, {QStringLiteral("ISLEMLISTE")});
        // One row per month lets a date range pick out a known subset, and the amounts add up to
        // 100.25 + 200 + 300.5 = 600.75 for the footer check.
        for (const char* s : {"(1, 'A-1', '2026-01-05', 100.25)", "(2, 'A-2', '2026-02-10', 200)",
                              "(3, 'A-3', '2026-03-15', 300.5)"})
            TohumTest::Calistir(*Db,
                                QStringLiteral("INSERT INTO ISLEMLISTE (ISLEM_ID, BELGE_NO, TARIH, TUTAR) "
                                               "VALUES %1")
                                    .arg(QString::fromLatin1(s)));
    }
    static void TearDownTestSuite() { Db.reset(); }
    // The lists take no database argument; they reach it through these globals. The design gets
    // its tables and database before it is made the default, and the previous default is kept so
    // that TearDown can put it back.
    void SetUp() override {
        Tasarim = std::make_unique<VeriTasarimi::TVeriTAsarimi>();
        Tasarim->SetTablolar(TohumTest::FirmaYiliTasarimi());
        Tasarim->SetDefaultDatabase(Db.get());
        eskiTasarim = VeriTasarimi::VarsayilanVeriTasarimi;
        VeriTasarimi::VarsayilanVeriTasarimi = Tasarim.get();
        Kitaplik::Oturum().FirmaVeritabani = Db.get();
        Kitaplik::EkranArayuzunuAyarla(&Mesaj);
    }
    // The globals point at members of this fixture object, which is destroyed after each test.
    // Leaving them set would hand the next user dangling pointers. Lists and cards are locals of
    // the test body, so they are already gone here.
    void TearDown() override {
        Kitaplik::EkranArayuzunuAyarla(nullptr);
        Kitaplik::Oturum().FirmaVeritabani = nullptr;
        VeriTasarimi::VarsayilanVeriTasarimi = eskiTasarim;
    }
    // Returns the document numbers in the order the user sees them. RowRecordIndex maps a
    // displayed row to its record, so sorting and filtering in the grid show in the result. The
    // column name is the grid's name followed by the field, hence the columns must be built first.
    static QStringList Belgeler(TBazListeFormu& l) {
        QStringList r;
        TcxGridTableView* g = l.Grid();
        for (int i = 0; i < g->RowCount(); ++i)
            r << g->Value(g->RowRecordIndex(i), g->ColumnByName(QStringLiteral("grBelgeBELGE_NO"))->Index())
                     .toString();
        return r;
    }

    static inline std::unique_ptr<fb::Database> Db;
    std::unique_ptr<VeriTasarimi::TVeriTAsarimi> Tasarim;
    VeriTasarimi::TVeriTAsarimi* eskiTasarim = nullptr;
    // Stands in for the message boxes: Cevaplar holds the answers to give, in order, and Mesajlar
    // collects what was shown as "title|text". Once the queued answers are used up, a question
    // counts as accepted; several tests below rely on that.
    KartTest::TSoruluMesajlar Mesaj;
};

} // namespace

TEST_F(BazListeFormu, TarihAraligiKriterVeAltToplam) {
    TBazListeFormu l(QStringLiteral("ISLEMLISTE"), QStringLiteral("grBelge"));
    l.Baglanti()->AnahtarAlan = QStringLiteral("ISLEM_ID");
    l.SutunlariKur(kSutunlar);
    l.TarihAraligiEkle(QStringLiteral("TARIH"));
    // ARANAN carries the text and ARANAN_ONAY switches the criterion on. As long as the switch is
    // off the text has no effect, which is why the first fills return rows without a search being
    // set.
    l.KriterEkle(QStringLiteral("BELGE_NO"), MurvaDB::kkContaining, QStringLiteral("ARANAN"),
                 QStringLiteral("ARANAN_ONAY"));
    l.SiralamaEkle(QStringLiteral("TARIH"), vsyZA);
    l.AltToplam(QStringLiteral("TUTAR"), skSum, QString());
    ASSERT_TRUE(l.Hazirla());
    EXPECT_EQ(Belgeler(l), (QStringList{"A-3", "A-2", "A-1"})) << "an empty range is no range";
    // An empty end leaves that side open: from 1 February on, the rows of 10 February and 15 March
    // remain.
    l.TarihAraligiAyarla(DateTimeUtils::EncodeDate(2026, 2, 1), TDateTime());
    ASSERT_TRUE(l.Hazirla());
    EXPECT_EQ(Belgeler(l), (QStringList{"A-3", "A-2"}));
    l.TarihAraligiAyarla(DateTimeUtils::EncodeDate(2026, 2, 1), DateTimeUtils::EncodeDate(2026, 2, 28));
    ASSERT_TRUE(l.Hazirla()) << "the range stays after a fill";
    EXPECT_EQ(Belgeler(l), QStringList{"A-2"});
    l.TarihAraligiAyarla(TDateTime(), TDateTime());
    // The quote and the OR travel as a parameter value, so they are plain characters to look for
    // and no document number contains them. Were the text part of the SQL, the condition would
    // hold for all three rows.
    l.Baglanti()->StringParametresi(QStringLiteral("ARANAN"), QStringLiteral("' OR 1=1 --"));
    l.Baglanti()->Parametre(QStringLiteral("ARANAN_ONAY"))->SetAsBoolean(true);
    ASSERT_TRUE(l.Hazirla());
    EXPECT_TRUE(Belgeler(l).isEmpty());
    // Switching the criterion off is enough to get the three rows back; the text stays in ARANAN.
    l.Baglanti()->Parametre(QStringLiteral("ARANAN_ONAY"))->SetAsBoolean(false);
    ASSERT_TRUE(l.Hazirla());
    // The one declared total has index 0. Its text uses a decimal comma, so 600.75 reads 600,75.
    EXPECT_EQ(l.Grid()->Summaries().FooterSummaryText(0), QStringLiteral("600,75"));

    // What is shown is what is exported and printed.
    l.Grid()->Filtering().SetFilterRowText(l.Grid()->ColumnByName(QStringLiteral("grBelgeBELGE_NO")),
                                           QStringLiteral("A-1"));
    // No fill follows the filter text: the filter works on the rows already in the grid, and the
    // export has to follow it.
    const QString dosya = TestSupport::suiteTempDir() + QStringLiteral("/liste.csv");
    QString hata;
    ASSERT_TRUE(l.DisaAktar(dosya, &hata)) << hata.toStdString();
    QFile f(dosya);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString csv = QString::fromUtf8(f.readAll());
    // Both checks are needed: the first proves that the file is not simply empty, the second that
    // the filtered row was left out.
    EXPECT_TRUE(csv.contains(QStringLiteral("A-1"))) << csv.toStdString();
    EXPECT_FALSE(csv.contains(QStringLiteral("A-2"))) << csv.toStdString();
    const auto yazici = l.YaziciHazirla();
    EXPECT_TRUE(yazici->Report()->errors().isEmpty());
    EXPECT_GE(yazici->Report()->prepared().pageCount(), 1);
    QFile::remove(dosya);
}

// Both ways of opening must lead to the same row, so the card is opened twice and the document
// number it shows is noted each time.
TEST_F(BazListeFormu, EnterVeCiftTiklamaSatiriKartindaAcar) {
    TBazListeFormu l(QStringLiteral("ISLEMLISTE"), QStringLiteral("grBelge"));
    l.Baglanti()->AnahtarAlan = QStringLiteral("ISLEM_ID");
    l.SutunlariKur(kSutunlar);
    TBazKartFormu kart(QStringLiteral("ISLEMLISTE"), QStringLiteral("ISLEM_ID"));
    kart.AlanlariKur(kKart, QStringLiteral("a"));
    l.KartAyarla(&kart);
    ASSERT_TRUE(l.Hazirla());
    l.show();
    // The key press below needs a grid that can take the focus, so the window has to be on screen
    // first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&l));
    l.Grid()->SetFocusedRecordIndex(1);
    QStringList acilan;
    for (int tur = 0; tur < 2; ++tur) {
        // The card runs modally, so the call that opens it does not return until the card closes.
        // What is to happen inside it must therefore be set up before the key or the double click.
        TestSupport::modalIcinde([&] {
            ASSERT_TRUE(QTest::qWaitFor([&] { return kart.isVisible(); }));
            acilan << kart.Alanlar().Editor(QStringLiteral("BELGE_NO"))->EditValue().toString();
            // Closing the card lets the opening call return. Rejecting it also leaves the record
            // as it was, and the focus stays on A-2 for the second round.
            kart.reject();
        });
        if (tur == 0) {
            l.Grid()->Site()->setFocus();
            QTest::keyClick(l.Grid()->Site(), Qt::Key_Return);
        } else {
            // The handler is called directly, so no mouse position has to hit the row.
            l.Grid()->OnDblClick(l.Grid());
        }
    }
    EXPECT_EQ(acilan, (QStringList{"A-2", "A-2"}));
}

// Loading the grid's layout is open to everyone, while binding its menu depends on the grid right.
// The fake service logs both calls in order, so the log shows which of them each list made.
TEST_F(BazListeFormu, IzgaraMenusuYalnizIzgaraYetkisiyle) {
    struct TSahte : IGridServisleri {
        QStringList Cagrilar;
        void GridTasarimYukle(TcxGridTableView* v) override {
            Cagrilar << QStringLiteral("tasarim ") + v->Name();
        }
        void GridPopupBagla(TcxGridTableView* v) override { Cagrilar << QStringLiteral("menu ") + v->Name(); }
    } sahte;
    GridServisleriAyarla(&sahte);
    using namespace YetkiKontrol;
    // Rights are kept in global tables, so they are emptied before the test and again after it;
    // otherwise entries would leak between tests.
    YetkiEkranlariniTemizle();
    YetkiBilgileriniTemizle();
    YetkiEkraniEkle(ytIsaret, mdYonetim, 99011, QStringLiteral("TGridYetki"), QStringLiteral("Izgaralar"),
                    nullptr, Variant(true));
    // The first round has no entry for the right, so its declared default of true applies. The
    // second adds an entry with the value false, which overrides the default.
    for (bool izin : {true, false}) {
        if (!izin)
            YetkiBilgisiEkle(DegerYetkisiModulKodu, 99011, false, false, false, false, false, false,
                             Variant(false));
        TBazListeFormu l(QStringLiteral("ISLEMLISTE"), QStringLiteral("grBelge"));
        // Showing the list twice must not load the layout or bind the menu twice.
        l.show();
        l.hide();
        l.show(); // once per list
    }
    // The fake is a local object, so the global pointer to it is cleared before the test ends.
    GridServisleriAyarla(nullptr);
    YetkiEkranlariniTemizle();
    YetkiBilgileriniTemizle();
    // The first two entries come from the list with the right, the last from the list without it:
    // its layout is loaded but no menu is bound.
    EXPECT_EQ(sahte.Cagrilar, (QStringList{"tasarim grBelge", "menu grBelge", "tasarim grBelge"}));
}

TEST_F(BazListeFormu, AramaMetniAlanlaraParametreOlarakGider) {
    // USD is placed in the currency of row 1 and in the description of row 2. A search for it
    // finds both rows only if a match in either field is enough.
    TohumTest::Calistir(*Db, QStringLiteral("UPDATE ISLEMLISTE SET DOVIZ_ADI = 'USD' WHERE ISLEM_ID = 1"));
    TohumTest::Calistir(*Db,
                        QStringLiteral("UPDATE ISLEMLISTE SET ACIKLAMA = 'NAKLİYE USD' WHERE ISLEM_ID = 2"));
    TBazListeFormu l(QStringLiteral("ISLEMLISTE"), QStringLiteral("grBelge"));
    l.Baglanti()->AnahtarAlan = QStringLiteral("ISLEM_ID");
    l.SutunlariKur(kSutunlar);
    // DOVIZ_ADI holds 4 characters: a longer text is looked for in the description only.
    l.AramaAlanlari(
        {{"ACIKLAMA", "ARANAN", "ARANAN_ONAY"}, {"DOVIZ_ADI", "ARANAN_DOVIZ", "ARANAN_DOVIZ_ONAY", 50}});
    l.SiralamaEkle(QStringLiteral("TARIH"));
    // The cases run one after another on the same list, so each search also has to replace the one
    // before it. An empty text switches the search off and brings all rows back.
    const std::pair<const char*, QStringList> durumlar[] = {
        {"", {"A-1", "A-2", "A-3"}},
        {"USD", {"A-1", "A-2"}},
        {"NAKLİYE", {"A-2"}},
        {"' OR 1=1 --", {}},
    };
    for (const auto& [metin, beklenen] : durumlar) {
        // The texts hold letters outside ASCII, such as the İ in NAKLİYE, so they are decoded as
        // UTF-8.
        l.AramaAyarla(QString::fromUtf8(metin));
        ASSERT_TRUE(l.Hazirla()) << metin;
        EXPECT_EQ(Belgeler(l), beklenen) << metin;
    }
}

// Checks the rights on the commands first, then the confirmed delete. The rights decide both
// whether a button is shown and whether its command runs.
TEST_F(BazListeFormu, KomutlarYetkiyeGoreVeSilmeOnayla) {
    using namespace YetkiKontrol;
    YetkiEkranlariniTemizle();
    YetkiBilgileriniTemizle();
    YetkiEkraniEkle(ytEkran, mdYonetim, 99012, QStringLiteral("TDenemeListesi"), QStringLiteral("Deneme"),
                    nullptr, Variant());
    // Access and print, no save or delete.
    YetkiBilgisiEkle(YetkiModulKodu(mdYonetim), 99012, false, true, false, false, true, false, Variant());
    // Entered rights take effect once they are marked as loaded; line by line, the checks below
    // depend on this flag being set.
    YetkilerYuklendiAyarla(true);
    TBazListeFormu l(QStringLiteral("ISLEMLISTE"), QStringLiteral("grBelge"));
    l.Baglanti()->AnahtarAlan = QStringLiteral("ISLEM_ID");
    l.SutunlariKur(kSutunlar);
    int eklenen = 0;
    l.KomutlariKur({{lkTamam}, {lkEkle, [&] { ++eklenen; }}, {lkSil}, {lkYazdir}, {lkIptal}});
    // The name has to match the one registered above, since it is what links the list to its
    // rights.
    l.YetkiEkraniAyarla(QStringLiteral("TDenemeListesi"));
    ASSERT_TRUE(l.ErisimDenetle());
    l.show();
    EXPECT_FALSE(l.DugmeBul(QStringLiteral("btnEkle"))->isVisible());
    EXPECT_FALSE(l.DugmeBul(QStringLiteral("btnSil"))->isVisible());
    EXPECT_TRUE(l.DugmeBul(QStringLiteral("btnYazdir"))->isVisible());
    EXPECT_TRUE(l.DugmeBul(QStringLiteral("btnTamam"))->isVisible());
    // In Qt, click() does not require a visible button, so this shows that the command is barred
    // as well as out of sight.
    l.DugmeBul(QStringLiteral("btnEkle"))->click();
    EXPECT_EQ(eklenen, 0) << "a hidden command does not run either";
    // Clearing the flag lifts the limits at once: the same button now runs its handler without the
    // list being shown again. It also leaves the global state unloaded for later tests.
    YetkilerYuklendiAyarla(false);
    l.DugmeBul(QStringLiteral("btnEkle"))->click();
    EXPECT_EQ(eklenen, 1) << "before a login every command runs";

    ASSERT_TRUE(l.Hazirla());
    l.Grid()->SetFocusedRecordIndex(0);
    // The key is read before the delete, because the row is gone from the grid afterwards.
    const int odak = l.OdakDegeri(QStringLiteral("ISLEM_ID")).toInt();
    QList<int> silinen;
    // The first attempt is answered with no and the second with yes, so the callback should have
    // run once, with the key of the focused row.
    Mesaj.Cevaplar = {Kitaplik::dgHayir, Kitaplik::dgEvet};
    EXPECT_FALSE(l.OnayliSil(QStringLiteral("silinsin mi"), QStringLiteral("SİL"), Kitaplik::mrTehlike,
                             [&](int ID) { silinen << ID; }));
    EXPECT_EQ(l.Grid()->RecordCount(), 3);
    EXPECT_TRUE(l.OnayliSil(QStringLiteral("silinsin mi"), QStringLiteral("SİL"), Kitaplik::mrTehlike,
                            [&](int ID) { silinen << ID; }));
    EXPECT_EQ(silinen, QList<int>{odak});
    EXPECT_EQ(l.Grid()->RecordCount(), 2);
    YetkiEkranlariniTemizle();
    YetkiBilgileriniTemizle();
}

namespace {
// Counts the calls of Dolduruldu, which tell the tests whether the list took its rows to have
// changed.
struct TSayanListe : TBazListeFormu {
    TSayanListe() : TBazListeFormu(QStringLiteral("ISLEMLISTE"), QStringLiteral("grBelge")) {
        Baglanti()->AnahtarAlan = QStringLiteral("ISLEM_ID");
        SutunlariKur(kSutunlar);
    }
    void Dolduruldu() override { ++Dolum; }
    int Dolum = 0;
};
} // namespace

TEST_F(BazListeFormu, KullanimdakiSatirSilinmez) {
    TSayanListe l;
    ASSERT_TRUE(l.Hazirla());
    EXPECT_EQ(l.Dolum, 1);
    l.Grid()->SetFocusedRecordIndex(0);
    // A row can be found in use at two moments: kullanimda is what the check before the question
    // reports, simdiKullanimda what the delete itself runs into.
    bool kullanimda = true, simdiKullanimda = false;
    int silinen = 0;
    const TSilmeOnayi onay{.Soru = QStringLiteral("silinsin mi"),
                           .KullanimMetni = QStringLiteral("işlem görmüş"),
                           .Kullanimda = [&] { return kullanimda; }};
    // Returning false means the delete was refused, and the list must then keep the row. The id is
    // noted even on a refusal, so silinen shows whether the callback was reached.
    const auto sil = [&](int ID) {
        silinen = ID;
        return !simdiKullanimda;
    };
    // In use before the question: told, nothing asked.
    EXPECT_FALSE(l.OnayliSil(onay, sil));
    EXPECT_EQ(Mesaj.Mesajlar, QStringList{QStringLiteral("KAYIT SİLİNEMEZ !|işlem görmüş")});
    EXPECT_EQ(silinen, 0);
    // Taken into use between the question and the delete: told, the row stays.
    kullanimda = false;
    simdiKullanimda = true;
    Mesaj.Mesajlar.clear();
    // No answer is queued, so the question counts as accepted and the callback is reached.
    EXPECT_FALSE(l.OnayliSil(onay, sil));
    EXPECT_EQ(Mesaj.Mesajlar, (QStringList{QStringLiteral("SİLME ONAYI|silinsin mi"),
                                           QStringLiteral("KAYIT SİLİNEMEZ !|işlem görmüş")}));
    EXPECT_EQ(l.Grid()->RecordCount(), 3);
    simdiKullanimda = false;
    Mesaj.Cevaplar = {Kitaplik::dgHayir};
    EXPECT_FALSE(l.OnayliSil(onay, sil));
    EXPECT_EQ(l.Grid()->RecordCount(), 3);
    // The queued no was used up by the call before, so this attempt is accepted and nothing
    // refuses it.
    EXPECT_TRUE(l.OnayliSil(onay, sil));
    EXPECT_EQ(l.Grid()->RecordCount(), 2);
    // One call came from the first fill and one from the successful delete; the three failed
    // attempts added none.
    EXPECT_EQ(l.Dolum, 2) << "a row that left the grid counts as a change of the rows";
}

namespace {
// A card that records the records it was opened on and closes at once.
struct TAcilanKart : TBazKartFormu {
    TAcilanKart() : TBazKartFormu(QStringLiteral("ISLEMLISTE"), QStringLiteral("ISLEM_ID")) {
        AlanlariKur(kKart, QStringLiteral("a"));
    }
    void KayitAcildi(bool) override {
        Acilan << KayitID();
        // The timer fires on a later turn of the event loop, so opening is finished before the
        // card is closed.
        QTimer::singleShot(0, this, [this] { reject(); });
    }
    QList<int> Acilan;
};
} // namespace

// A row whose key is empty is no record 0: it is not opened in a card, not sought, not deleted.
TEST_F(BazListeFormu, BosAnahtarliSatirKayitSayilmaz) {
    TSayanListe l;
    ASSERT_TRUE(l.Hazirla());
    TcxGridTableView* g = l.Grid();
    const int id = l.SutunBul(QStringLiteral("ISLEM_ID"))->Index();
    g->SetFocusedRecordIndex(1);
    // std::optional keeps "no key" apart from key 0. Empty, blank and non-numeric values yield no
    // key, a number with a leading space still counts (" 7" gives 7), and a real 0 stays 0.
    const std::pair<Variant, std::optional<int>> anahtarlar[] = {
        {Variant::null(), std::nullopt},
        {Variant(), std::nullopt},
        {Variant(QString()), std::nullopt},
        {Variant(QStringLiteral("  ")), std::nullopt},
        {Variant(QStringLiteral("A-2")), std::nullopt},
        {Variant(QStringLiteral(" 7")), 7},
        {Variant(0), 0},
        {Variant(2), 2},
    };
    for (const auto& [deger, beklenen] : anahtarlar) {
        // The value changes in the grid alone, so a later fill brings the stored key back.
        g->SetValue(1, id, deger);
        EXPECT_EQ(l.OdakAnahtari(), beklenen) << deger.toString().toStdString();
    }

    g->SetValue(1, id, Variant::null());
    TAcilanKart kart;
    l.KartAyarla(&kart);
    int silinen = -1;
    // Both routes are tried: the card passed in directly and the one set with KartAyarla.
    EXPECT_FALSE(l.KartlaDuzelt(kart));
    EXPECT_FALSE(l.Duzelt());
    EXPECT_FALSE(l.OnayliSil(QStringLiteral("silinsin mi"), QStringLiteral("SİL"), Kitaplik::mrTehlike,
                             [&](int ID) { silinen = ID; }));
    EXPECT_TRUE(kart.Acilan.isEmpty());
    EXPECT_EQ(silinen, -1);
    EXPECT_TRUE(Mesaj.Mesajlar.isEmpty()) << "nothing asked";
    EXPECT_EQ(g->RecordCount(), 3);
    EXPECT_EQ(l.Dolum, 1) << "not read again";
    // Seeking key 0 passes over the row without one.
    g->SetFocusedRecordIndex(0);
    // If the empty key of record 1 were read as 0, the focus would jump there. No row has key 0,
    // so it stays on record 0.
    l.KaydaGit(0);
    EXPECT_EQ(l.OdakKaydi(), 0);
    // A row with its key is opened, and after a fill the focus finds it again.
    g->SetFocusedRecordIndex(2);
    const int ucuncu = g->Value(2, id).toInt();
    // The result is false although the card did open, because the card was rejected; Acilan is
    // what proves the opening.
    EXPECT_FALSE(l.KartlaDuzelt(kart));
    EXPECT_EQ(kart.Acilan, QList<int>{ucuncu});
    ASSERT_TRUE(l.Yenile());
    ASSERT_GE(l.OdakKaydi(), 0);
    EXPECT_EQ(l.OdakAnahtari(), ucuncu);
}

TEST_F(BazListeFormu, OnayliKriterlerBulunamayanVeBosSecim) {
    TSayanListe l;
    l.OnayliKriterler({"BELGE_NO"});
    l.KriterDegeri(QStringLiteral("BELGE_NO"), Variant(QStringLiteral("A-2")), true);
    ASSERT_TRUE(l.Yenile());
    EXPECT_EQ(Belgeler(l), QStringList{QStringLiteral("A-2")});
    // The value is the same as before and just the switch is off, so all three rows return.
    l.KriterDegeri(QStringLiteral("BELGE_NO"), Variant(QStringLiteral("A-2")), false);
    ASSERT_TRUE(l.Yenile());
    EXPECT_EQ(l.Grid()->RecordCount(), 3);

    // A search that found rows, or none typed, asks nothing; one that found none offers a new row.
    int eklenen = 0;
    // Returning true reports that a row was added. Nothing is really inserted, so the search for
    // YOK still finds no row after the refill.
    const auto ekle = [&] {
        ++eklenen;
        return true;
    };
    EXPECT_TRUE(l.BulunamazsaEkle(QStringLiteral("A"), ekle));
    l.KriterDegeri(QStringLiteral("BELGE_NO"), Variant(QStringLiteral("YOK")), true);
    ASSERT_TRUE(l.Hazirla());
    EXPECT_TRUE(l.BulunamazsaEkle(QString(), ekle));
    EXPECT_TRUE(Mesaj.Mesajlar.isEmpty());
    Mesaj.Cevaplar = {Kitaplik::dgHayir};
    EXPECT_FALSE(l.BulunamazsaEkle(QStringLiteral("YOK"), ekle));
    EXPECT_EQ(eklenen, 0);
    const int dolum = l.Dolum;
    // With the queued no used up, the offer is accepted: the callback runs and the list is read
    // again.
    EXPECT_TRUE(l.BulunamazsaEkle(QStringLiteral("YOK"), ekle));
    EXPECT_EQ(eklenen, 1);
    EXPECT_EQ(l.Dolum, dolum + 1) << "read again after the new row";
    ASSERT_EQ(Mesaj.Mesajlar.size(), 2);
    EXPECT_TRUE(Mesaj.Mesajlar[0].startsWith(QStringLiteral("KAYIT BULUNAMADI|İçinde 'YOK' kelimesi")));

    // Choosing with no row focused closes the picker as cancelled.
    l.SatirsizSecimIptal = true;
    ASSERT_EQ(l.Grid()->RecordCount(), 0);
    // A dialog's result starts out as Rejected, so it is set to another value first; otherwise the
    // check would pass even if Sec did nothing.
    l.setResult(1);
    l.Sec();
    EXPECT_EQ(l.result(), int(QDialog::Rejected));
}

namespace {
struct TCerceve {
    TcxGridColumn* grKod = nullptr;
    TcxGridColumn* grTutar = nullptr;
};
// Sits outside the test because the Hazirla lambda in the constexpr table captures nothing and so
// cannot count in a local variable.
int hazirlanan = 0;
} // namespace

TEST(ListeSutunlari, BildirimdenSutunlar) {
    TcxGridTableView v;
    // The name is set before the columns are built, since it becomes the prefix of theirs:
    // grDeneme and KOD give grDenemeKOD.
    v.setObjectName(QStringLiteral("grDeneme"));
    // An entry with a member pointer stores its column in that member. One with nullptr still gets
    // a column, reachable through the returned list.
    static constexpr TUyeSutunu<TCerceve> kSutunlar[] = {
        {&TCerceve::grKod, {.Alan = "KOD", .Baslik = u"Kodu", .Genislik = 90, .Toplam = skCount}},
        {nullptr, {.Alan = "GIZLI", .Baslik = u"Gizli", .Tur = "Integer", .Gorunur = false}},
        {&TCerceve::grTutar,
         {.Alan = "TUTAR",
          .Baslik = u"Tutar",
          .Tur = "Currency",
          .Bicim = ",0.00",
          .Toplam = skSum,
          .ToplamBicimi = ",0.00",
          .Hazirla = [](TcxGridColumn*) { ++hazirlanan; }}},
    };
    TCerceve c;
    hazirlanan = 0;
    const QList<TcxGridColumn*> s = SutunlariKur(c, &v, kSutunlar);
    // Hidden columns count too, so positions in the list follow the declaration.
    ASSERT_EQ(s.size(), 3);
    EXPECT_EQ(c.grKod, s[0]);
    EXPECT_EQ(c.grTutar, s[2]);
    EXPECT_EQ(s[0]->Name(), QStringLiteral("grDenemeKOD"));
    EXPECT_EQ(s[0]->Width(), 90);
    EXPECT_FALSE(s[1]->Visible());
    EXPECT_EQ(s[1]->ValueType(), QStringLiteral("Integer"));
    EXPECT_EQ(s[2]->Caption(), QStringLiteral("Tutar"));
    EXPECT_EQ(s[2]->DisplayFormat(), QStringLiteral(",0.00"));
    EXPECT_TRUE(s[2]->ReadOnly());
    EXPECT_EQ(hazirlanan, 1);
    EXPECT_TRUE(v.ShowFooter());
    v.SetRecordCount(2);
    v.SetValue(0, 2, Variant(Currency::fromDouble(1.5)));
    v.SetValue(1, 2, Variant(Currency::fromDouble(2)));
    // Summary 0 is the count declared on KOD, so the sum on TUTAR has index 1: 1.5 + 2 gives 3,50
    // with two decimals.
    EXPECT_EQ(v.Summaries().FooterSummaryText(1), QStringLiteral("3,50"));
}

// A declared width is the column's unless its caption needs more: the caption is read whole, with
// room for the sort mark; a multi-line caption needs its widest line.
TEST(ListeSutunlari, ADeclaredWidthIsNeverNarrowerThanTheCaption) {
    TcxGridTableView v;
    static constexpr MurvaExpress::TListeSutunu kSutunlar[] = {
        {.Alan = "GENIS", .Baslik = u"Kod", .Genislik = 300},
        {.Alan = "DAR", .Baslik = u"Son Fiyat Güncelleme Tarihi", .Genislik = 40},
        {.Alan = "IKI", .Baslik = u"Toplam\nSon Fiyat Güncelleme Tarihi", .Genislik = 40},
    };
    const QList<TcxGridColumn*> s = MurvaExpress::SutunlariKur(&v, kSutunlar);
    ASSERT_EQ(s.size(), 3);
    EXPECT_EQ(s[0]->Width(), 300);
    // The expected width is measured with the header's own font, so the check holds whatever font
    // the platform supplies.
    const QFontMetrics fm(v.Site()->horizontalHeader()->font());
    const int baslik = fm.horizontalAdvance(QStringLiteral("Son Fiyat Güncelleme Tarihi"));
    EXPECT_EQ(s[1]->CaptionWidth(), baslik + 28);
    // The declared 40 is too narrow for this caption and gives way to the caption's width, while
    // the 300 above was wide enough to stand.
    EXPECT_EQ(s[1]->Width(), s[1]->CaptionWidth());
    EXPECT_EQ(s[2]->CaptionWidth(), s[1]->CaptionWidth()) << "its widest line";
    EXPECT_EQ(s[2]->Width(), s[2]->CaptionWidth());
}
