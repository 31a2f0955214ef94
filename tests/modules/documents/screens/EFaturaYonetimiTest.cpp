// The mailbox screen on a real firm-year database and the integrators' stand-in: folders and
// commands by the integrator setting, titles, the rights checked by the commands themselves,
// downloads and answers from the screen, and a stalled integrator that leaves the window alive.
#include "modules/documents/screens/Frame_eFaturaYonetimi.h"

#include "core/lib/KitaplikOturum.h"
#include "modules/documents/EFaturaOnKosullari.h"
#include "platform/ui/ChartControl.h"
#include "platform/ui/GridTableView.h"
#include "tests/modules/documents/BelgeOrtami.h"
#include "tests/ui/framework/KartTestOrtami.h"
#include "tools/sahte-entegrator/SahteEntegrator.h"
#include "ui/framework/KartServisleri.h"
#include "ui/framework/VxTarihAraligi.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

using namespace BelgeTest;
using namespace EntegratorBaglantisi;
using F = TFatura_eFaturaYonetimi;

namespace {

// Drives the mailbox screen through its folders and commands, with a real EFATURA table on one
// side and a local integrator server on the other. Ac builds and shows the screen with callbacks
// for database, settings, rights and preconditions; tests then run commands by name and compare
// lists, server state and the messages that Mesaj records in place of dialogs. Both the table and
// the server start empty for each test, so exact counts can be expected. Rows or invoices are put
// in before the list, download or update that should find them.
class EFaturaYonetimi : public TBelgeTesti {
protected:
    void SetUp() override {
        TBelgeTesti::SetUp();
        Calistir(Db(), {"DELETE FROM EFATURA"});
        Kitaplik::EkranArayuzunuAyarla(&Mesaj);
        Sunucu.Baslat();
    }
    // The screen goes first: its callbacks capture this fixture and reach the database, and its
    // commands use the message recorder and the server, which are taken down after it.
    void TearDown() override {
        Ekran.reset();
        Kitaplik::EkranArayuzunuAyarla(nullptr);
        Sunucu.Durdur();
        Calistir(Db(), {"DELETE FROM EFATURA"});
        TBelgeTesti::TearDown();
    }
    // Each call replaces the screen in Ekran, so a reference from an earlier call is dead once Ac
    // is called again. SureMs is the total time allowed for an integrator call; the two-minute
    // default keeps it out of the way of tests that aren't about waiting.
    F& Ac(uint8_t Entegrator, int SureMs = 120000) {
        TEntegratorAdresleri a;
        a.UyumsoftUretim = a.DigitalPlanetUretim = Sunucu.Adres();
        a.UyumsoftYazilimKimligi = QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e");
        a.SertifikaDosyasi = Sunucu.SertifikaDosyasi();
        a.ToplamSureMs = SureMs;
        Ekran = std::make_unique<F>(a, false);
        Ekran->Veritabani = [this] { return &Db(); };
        Ekran->AyarlariOku = [Entegrator] {
            TEntegratorAyarlari s;
            s.ENTEGRATOR = Entegrator;
            s.ENTEGRATOR_KULLANICI_ADI = QStringLiteral("kullanici");
            s.ENTEGRATOR_SIFRE = QStringLiteral("parola");
            s.ENTEGRATOR_FIRMA_KISA_KOD = QStringLiteral("FIRMA");
            return s;
        };
        // Reads Yasak at each question, so a test can withdraw a right while the screen is already
        // open.
        Ekran->YetkiVar = [this](const QString& y) { return !Yasak.contains(y); };
        // Lets every send pass the preconditions; the test about those checks sets this callback
        // back to null.
        Ekran->OnKosullar = [] { return true; };
        Ekran->resize(1100, 600);
        // Shown last, with the callbacks in place, because the first show already loads layouts
        // and menus.
        Ekran->show();
        return *Ekran;
    }
    // Finds a folder by its own name and its parent's, since the name alone need not be unique in
    // the tree. Root items have no parent and are never returned; null means no match, and the
    // callers here use the result without a check.
    QTreeWidgetItem* Dugum(const QString& Ust, const QString& Ad) {
        for (QTreeWidgetItem* i : Ekran->trKlasorler->findItems(Ad, Qt::MatchExactly | Qt::MatchRecursive))
            if (i->parent() && i->parent()->text(0) == Ust) return i;
        return nullptr;
    }
    // Puts n incoming invoices dated today on the server, each awaiting an answer. The index fills
    // a single digit of the UUID and the number: i = 2 gives 9c9c0002-... and TED2024000000002.
    // Keep n at 10 or below, or both grow too long.
    void Gelenler(int n) {
        for (int i = 0; i < n; ++i) {
            SahteEntegrator::TFatura f;
            f.UUID = QStringLiteral("9c9c000%1-0000-4000-8000-000000000000").arg(i);
            f.Numara = QStringLiteral("TED202400000000%1").arg(i);
            f.Giden = false;
            f.Durum = QStringLiteral("WaitingForAprovement");
            f.Tarih = f.Olusturma = QDate::currentDate();
            Sunucu.FaturaEkle(f);
        }
    }

    SahteEntegrator::TSahteEntegrator Sunucu;
    KartTest::TSoruluMesajlar Mesaj;
    std::unique_ptr<F> Ekran;
    QStringList Yasak;
};

} // namespace

TEST_F(EFaturaYonetimi, FoldersAndCommandsFollowTheIntegrator) {
    F& e = Ac(EntegratorYok);
    EXPECT_EQ(e.Eylemler(F::tabTaslaklar),
              (QStringList{QStringLiteral("actFatura_Imzala"), QStringLiteral("actFatura_TaslaklardanSil")}));
    EXPECT_TRUE(Dugum(QStringLiteral("Giden Kutusu"), QStringLiteral("Gönderilenler"))->isHidden());
    EXPECT_TRUE(Dugum(QStringLiteral("E-FATURA"), QStringLiteral("Gelen Kutusu"))->isHidden());
    EXPECT_TRUE(e.trKlasorler->topLevelItem(1)->isHidden()) << "E-ARŞİV";

    // This destroys the first screen, so e must not be used from here on.
    F& d = Ac(EntegratorUyumsoft);
    EXPECT_EQ(d.Eylemler(F::tabTaslaklar), (QStringList{QStringLiteral("actFatura_ImzasizGonder"),
                                                        QStringLiteral("actFatura_TaslaklardanSil")}));
    EXPECT_FALSE(d.trKlasorler->topLevelItem(1)->isHidden());
    d.trKlasorler->setCurrentItem(Dugum(QStringLiteral("Gelen Kutusu"), QStringLiteral("Gelen Faturalar")));
    EXPECT_EQ(d.AktifSayfa(), F::tabGelenKutusu);
    EXPECT_EQ(d.lblSekmeBasligi->text(), QStringLiteral("E-FATURA - GELEN FATURALAR"));
    // Reached by position: the second root (E-ARŞİV), its first child, then that one's second
    // child. Reordering the folders breaks this line.
    d.trKlasorler->setCurrentItem(d.trKlasorler->topLevelItem(1)->child(0)->child(1));
    EXPECT_EQ(d.AktifSayfa(), F::tabEArsivGidenKutusu);
    EXPECT_EQ(d.lblSekmeBasligi->text(), QStringLiteral("E-ARŞİV - GÖNDERİLENLER"));
    Calistir(
        Db(),
        {"INSERT INTO EFATURA (UUID, FATURA_TURU, FATURA_YAPISI, FATURA_NO, UNVAN, FATURA_PROFILI, XML, "
         "DUZENLEME_TARIHI, TOPLAM_TUTAR, PARA_BIRIMI) VALUES ('9c9c0000-0000-4000-8000-0000000000ff', 0, 0, "
         "'ABC2024000000001', 'Alıcı AŞ', 'TEMELFATURA', '<Invoice/>', CURRENT_DATE, 118, 'TL')"});
    d.trKlasorler->setCurrentItem(Dugum(QStringLiteral("Giden Kutusu"), QStringLiteral("Taslaklar")));
    d.ListeyiYenile(F::tabTaslaklar);
    ASSERT_EQ(d.UUIDler(F::tabTaslaklar).size(), 1);
    EXPECT_EQ(d.lblSekmeBasligi->text(), QStringLiteral("E-FATURA - TASLAKLAR"));
    EXPECT_FALSE(d.lblSekmeResmi->pixmap().isNull()) << "the title takes the folder's picture";
    // The drafts grid on the kit: "Seç" marks, a stored text shows as a picture, not as text.
    TcxGridTableView* g = d.Grid(F::tabTaslaklar);
    ASSERT_EQ(g->RecordCount(), 1);
    // The column is looked up by caption, so its position may change; -1 survives when there is
    // none and stops the test before it is used as an index.
    int xml = -1;
    for (int c = 0; c < g->ColumnCount(); ++c)
        if (g->Columns(c)->Caption() == u"XML") xml = c;
    ASSERT_GE(xml, 0);
    // The row does hold '<Invoice/>', yet its display text is empty; the cell is left to the
    // custom draw handler.
    EXPECT_TRUE(g->DisplayText(0, xml).isEmpty());
    EXPECT_TRUE(g->OnCustomDrawCell);
    EXPECT_EQ(g->Columns(0)->Caption(), QStringLiteral("Seç"));
    // Setting column 0 of the only row to true marks it, so the marked UUIDs must equal the listed
    // ones.
    g->SetValue(0, 0, Variant(true));
    EXPECT_EQ(d.Isaretliler(F::tabTaslaklar), d.UUIDler(F::tabTaslaklar));

    // The period: the last thirty days at first; an open start lists everything up to the end.
    Calistir(Db(), {"INSERT INTO EFATURA (UUID, FATURA_TURU, FATURA_YAPISI, FATURA_NO, DUZENLEME_TARIHI) "
                    "VALUES ('9c9c0000-0000-4000-8000-0000000000fe', 0, 0, 'ABC2024000000000', "
                    "DATEADD(-60 DAY TO CURRENT_DATE))",
                    "INSERT INTO EFATURA (UUID, FATURA_TURU, FATURA_YAPISI, FATURA_NO, DUZENLEME_TARIHI) "
                    "VALUES ('9c9c0000-0000-4000-8000-0000000000fd', 0, 0, 'ABC2024000000009', "
                    "DATEADD(5 DAY TO CURRENT_DATE))"});
    // Three drafts now exist, dated today, 60 days ago and 5 days ahead. The first period shows
    // today's alone (1), an open start adds the old one (2), and all records add the future one
    // (3).
    d.ListeyiYenile(F::tabTaslaklar);
    EXPECT_EQ(d.UUIDler(F::tabTaslaklar).size(), 1);
    // An empty date means no lower limit; the end of the period stays, which is why the draft 5
    // days ahead is still left out.
    d.aDonem->SetBaslangic(TDateTime());
    d.ListeyiYenile(F::tabTaslaklar);
    EXPECT_EQ(d.UUIDler(F::tabTaslaklar).size(), 2);
    d.aDonem->SetDonem(MurvaExpress::tadTumKayitlar);
    d.ListeyiYenile(F::tabTaslaklar);
    EXPECT_EQ(d.UUIDler(F::tabTaslaklar).size(), 3);
    d.grab().save(TestSupport::suiteTempDir() + QStringLiteral("/efatura_taslaklar.png"));
    d.SayfaAc(F::tabOzet);
    // The summary has one category per month, twelve in all, and the current month comes last.
    EXPECT_EQ(d.OzetKategorileri.size(), 12);
    EXPECT_EQ(d.OzetKategorileri.last(), QDate::currentDate().toString(QStringLiteral("yyyy.MM")));
    EXPECT_EQ(static_cast<TdxChartControl*>(d.OzetGrafigi())->ValueAxisTitle(), QStringLiteral("ADET"));
    // The picture goes to the folder named in KAVLOR_SCREEN_DIR when that is set, otherwise to the
    // suite's temporary folder.
    d.grab().save((qEnvironmentVariableIsEmpty("KAVLOR_SCREEN_DIR")
                       ? TestSupport::suiteTempDir()
                       : qEnvironmentVariable("KAVLOR_SCREEN_DIR")) +
                  QStringLiteral("/efatura_yonetimi.png"));
}

// The six lists take the user's saved layouts and the shell's grid menu once, when the screen first
// shows.
TEST_F(EFaturaYonetimi, ListsTakeTheSavedLayoutsAndTheGridMenuOnce) {
    struct TKayitliGridler final : MurvaExpress::IGridServisleri {
        QStringList Tasarimlar, Menuler;
        void GridTasarimYukle(TcxGridTableView* V) override { Tasarimlar << V->objectName(); }
        void GridPopupBagla(TcxGridTableView* V) override { Menuler << V->objectName(); }
    } gridler;
    // Registered before Ac, because the screen asks for these services when it is first shown.
    MurvaExpress::GridServisleriAyarla(&gridler);
    // The recorder is a local object while the screen lives on until TearDown, so the global
    // pointer is withdrawn on every way out. Declared after the recorder, the guard runs before
    // the recorder is destroyed.
    const auto geri = qScopeGuard([] { MurvaExpress::GridServisleriAyarla(nullptr); });
    F& e = Ac(EntegratorUyumsoft);
    const QStringList adlar{"tvGelenKutusu", "tvTaslaklar",       "tvImzalananlar",
                            "tvGidenKutusu", "tvEArsivTaslaklar", "tvEArsivGidenKutusu"};
    // The comparison covers order as well as names: the lists must be handed over in exactly this
    // sequence.
    EXPECT_EQ(gridler.Tasarimlar, adlar);
    EXPECT_EQ(gridler.Menuler, adlar);
    // A second show must not load the layouts again, or changes made since the first one would be
    // overwritten.
    e.hide();
    e.show();
    EXPECT_EQ(gridler.Tasarimlar.size(), 6) << "once for the screen's life";
}

TEST_F(EFaturaYonetimi, InboxDownloadAnswersAndTheirRights) {
    Gelenler(3);
    F& e = Ac(EntegratorUyumsoft);
    e.SayfaAc(F::tabGelenKutusu);
    ASSERT_TRUE(e.Komut(QStringLiteral("actFatura_GelenKutusuIndir")))
        << Mesaj.Mesajlar.join(u'\n').toStdString();
    ASSERT_EQ(e.UUIDler(F::tabGelenKutusu).size(), 3);

    // Rejecting asks first; No sends nothing.
    e.Odakla(F::tabGelenKutusu, e.UUIDler(F::tabGelenKutusu).first());
    Mesaj.Cevaplar = {Kitaplik::dgHayir};
    e.Komut(QStringLiteral("actFatura_Reddet"));
    EXPECT_EQ(Sunucu.IstekSayisi(QStringLiteral("SendDocumentResponse")), 0);
    Mesaj.Cevaplar = {Kitaplik::dgEvet};
    e.Komut(QStringLiteral("actFatura_Reddet"));
    SahteEntegrator::TFatura f;
    // Reads the invoice back from the server, which proves that the answer and its reason arrived
    // there and not just that the command ran.
    ASSERT_TRUE(Sunucu.Fatura(e.UUIDler(F::tabGelenKutusu).first(), f));
    EXPECT_EQ(f.Cevap, QStringLiteral("Declined"));
    EXPECT_EQ(f.CevapSebebi, OrtakIslemler::RetSebebi);

    // Without the right the command refuses, whatever the folders show.
    Yasak = {QStringLiteral("EFaturaIcerigi")};
    // The confirmed rejection above has already been counted, so the refusal is measured against
    // this number and not against zero.
    const int once = Sunucu.IstekSayisi(QStringLiteral("SendDocumentResponse"));
    // Yes is waiting as the answer, so a refusal can only come from the missing right and not from
    // the question.
    Mesaj.Cevaplar = {Kitaplik::dgEvet};
    EXPECT_FALSE(e.Komut(QStringLiteral("actFatura_KabulEt")));
    EXPECT_EQ(Sunucu.IstekSayisi(QStringLiteral("SendDocumentResponse")), once);
    EXPECT_FALSE(e.Komut(QStringLiteral("actFatura_GelenKutusuIndir")));
}

TEST_F(EFaturaYonetimi, AStalledIntegratorTimesOutAndTheWindowStaysAlive) {
    F& e = Ac(EntegratorUyumsoft, 1500);
    // The server holds its answer for 20 seconds while the screen allows 1.5, so the download can
    // only end by its own time limit.
    Sunucu.Davranis(QStringLiteral("GetOutboxInvoiceList"), SahteEntegrator::TDavranis::Bekle, 20000);
    int tik = 0;
    QTimer t;
    // The counter moves only while events are processed. At one tick per 50 ms, 1.5 seconds allow
    // about 30, so asking for 10 leaves room for a slow machine, while a blocked window would give
    // almost none.
    QObject::connect(&t, &QTimer::timeout, [&] { ++tik; });
    t.start(50);
    e.SayfaAc(F::tabGidenKutusu);
    QElapsedTimer sure;
    sure.start();
    e.Komut(QStringLiteral("actFatura_GidenKutusuIndir"));
    // Well above the 1.5 second limit to allow for slow runs, and well below the 20 seconds a call
    // without a limit would take.
    EXPECT_LT(sure.elapsed(), 8000);
    EXPECT_GE(tik, 10) << "events ran while the integrator was waited for";
    ASSERT_EQ(Mesaj.Mesajlar.size(), 1) << "an unreachable integrator ends the download with one message";
    // Recorded messages have the form title|text. Only the beginning is compared, so whatever
    // follows the first sentence is left open.
    EXPECT_TRUE(Mesaj.Mesajlar.first().startsWith(
        QStringLiteral("ENTEGRATÖR HATA MESAJI|Entegratör ile bağlantı kurulamadı.")))
        << Mesaj.Mesajlar.first().toStdString();
}

// "Hazırla" on the sent invoices asks the integrator for each one's state behind a progress window;
// an answer quicker than the window's own delay must not leave it showing at 0 % once all is done.
TEST_F(EFaturaYonetimi, TheProgressWindowGoesWithTheStatesUpdate) {
    SahteEntegrator::TFatura f;
    f.UUID = QStringLiteral("9d9d0001-0000-4000-8000-000000000000");
    f.Numara = QStringLiteral("FKE2024000000001");
    f.Giden = true;
    f.Tarih = f.Olusturma = QDate::currentDate();
    Sunucu.FaturaEkle(f);
    // The same UUID must stand in the table and on the server: the row makes the screen ask, and
    // the server's invoice lets it answer.
    Calistir(Db(), {QStringLiteral("INSERT INTO EFATURA (UUID, FATURA_TURU, FATURA_YAPISI, FATURA_NO, "
                                   "GONDERIM_DURUMU, DUZENLEME_TARIHI) VALUES ('%1', 0, 2, '%2', 'İşlemde', "
                                   "CURRENT_DATE)")
                        .arg(f.UUID, f.Numara)});
    F& e = Ac(EntegratorUyumsoft);
    e.SayfaAc(F::tabGidenKutusu);
    e.Hazirla();
    // Without this check the test could pass because no update ran and no progress window was ever
    // made.
    EXPECT_EQ(Sunucu.IstekSayisi(QStringLiteral("QueryOutboxInvoiceStatus")), 1)
        << "the sent invoice's state was asked for";
    // Longer than the window waits before it shows itself.
    QTest::qWait(600);
    // Finding no such window is fine too; what counts is that none found is still visible.
    for (QWidget* w : e.findChildren<QWidget*>(QStringLiteral("IslemDurumu")))
        EXPECT_FALSE(w->isVisible()) << "the progress window stays up after the update ended";
}

TEST_F(EFaturaYonetimi, SendingStopsAtTheFirmsNumberAndTheInternet) {
    F& e = Ac(EntegratorUyumsoft);
    e.OnKosullar = nullptr; // the program's own checks
    Calistir(Db(),
             {"INSERT INTO EFATURA (UUID, FATURA_TURU, FATURA_YAPISI, FATURA_NO, XML, DUZENLEME_TARIHI) "
              "VALUES ('9c9c0000-0000-4000-8000-0000000000fc', 0, 0, 'ABC2024000000003', '<Invoice/>', "
              "CURRENT_DATE)"});
    e.ListeyiYenile(F::tabTaslaklar);
    // Sending takes the marked drafts, so without this mark the command would have nothing to
    // check or send.
    e.Isaretle(F::tabTaslaklar, QStringLiteral("9c9c0000-0000-4000-8000-0000000000fc"), true);
    QString vergiNo = QStringLiteral("12345");
    bool internet = true;
    // Both callbacks read the local variables by reference, so changing those between the two
    // commands changes what the checks see.
    OrtakIslemler::EFaturaOnKosulKaynagiAyarla({[&](QString& No) {
                                                    No = vergiNo;
                                                    return true;
                                                },
                                                [&] { return internet; }});
    // The callbacks refer to locals of this test, so the source is emptied before they go out of
    // scope.
    const auto birak = qScopeGuard([] { OrtakIslemler::EFaturaOnKosulKaynagiAyarla({}); });
    Mesaj.Mesajlar.clear();
    e.SayfaAc(F::tabTaslaklar);
    // The five-digit number ends this attempt at the tax number check, although the internet is
    // reported as present.
    e.Komut(QStringLiteral("actFatura_ImzasizGonder"));
    // A ten-digit number passes the first check, so the second attempt gets as far as the internet
    // check and stops there.
    vergiNo = QStringLiteral("1234567890");
    internet = false;
    e.Komut(QStringLiteral("actFatura_ImzasizGonder"));
    // One message per attempt, in this order, shows that each stopped at a different check; the
    // empty request log then shows that neither reached the integrator.
    EXPECT_EQ(Mesaj.Mesajlar, (QStringList{QStringLiteral("DİKKAT !|") + OrtakIslemler::FirmaVergiNoYok,
                                           QStringLiteral("İNTERNET YOK|") + OrtakIslemler::InternetYok}));
    EXPECT_TRUE(Sunucu.Istekler().empty());
}
