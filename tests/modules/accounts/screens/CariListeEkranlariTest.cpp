// The chart-of-accounts picker, the current-account list and the reconciliation dialog shown for
// real on the embedded firm-year.
#include "core/lib/KitaplikOturum.h"
#include "modules/accounts/CariEkranlariArayuzu.h"
#include "modules/accounts/screens/Form_HesapPlani.h"
#include "modules/accounts/screens/Form_HesapPlaniEkle.h"
#include "modules/accounts/screens/Form_Mutabakatlar.h"
#include "modules/accounts/screens/Frame_CariDetayliHareketler.h"
#include "modules/accounts/screens/Frame_CariHesapListesi.h"
#include "platform/ui/GridTableView.h"
#include "tests/core/schema/TohumSuiti.h"
#include "tests/support/PencereDenetimi.h"
#include "tests/ui/framework/KartTestOrtami.h"
#include "ui/framework/YetkiKontrol.h"

#include "platform/report/DataSets.h"
#include "platform/ui/Editors.h"
#include "ui/framework/KodGirisi.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

using namespace KartTest;

namespace {

// The static flag limits the table creation to the first test of the program run; later calls
// return at once. It is set only after EksikTablolariOlustur returns, so if that call threw, the
// next test would try again.
void TablolariHazirla() {
    static bool hazir = false;
    if (hazir) return;
    TohumTest::EksikTablolariOlustur(
        Db(),
        QStringList{
            "HESAPPLANI",   "MUHFISI",    "CARI",         "ISLEMLER",   "ISLEMLISTE",       "LOG",
            "GRUPLAR",      "MUTABAKAT",  "PRJ_GOREVLER", "CARI_ADRES", "CARI_TEMINAT",     "CARI_YETKILILER",
            "CARI_GORUSME", "CARI_BANKA", "STOK",         "KAMBIYO",    "CARI_HUKUK_DOSYA", "ITHALAT_IHRACAT",
            "FINANSRAPORU", "TS_URUN",    "TS_SERVIS",    "GNL_POSTA",  "DOSYALAR"});
    hazir = true;
}

// Each test starts with empty tables, no recorded messages and working year 2024. The session
// values it overrides are saved in SetUp and put back in TearDown, because the session object is
// shared by the whole program.
class CariListeEkranlari : public ::testing::Test {
protected:
    void SetUp() override {
        TablolariHazirla();
        // LOG is emptied here as well, since the deletion test expects exactly one log row for its
        // account.
        for (const char* t : {"HESAPPLANI", "CARI", "ISLEMLER", "MUTABAKAT", "LOG"})
            Calistir(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
        // Leftover messages would spoil the tests that compare the whole list or its size, and a
        // leftover answer could be given to the wrong question.
        Mesaj().Mesajlar.clear();
        Mesaj().Cevaplar.clear();
        // The old values must be read before the year is overwritten below, otherwise TearDown
        // would restore 2024 instead of the real one.
        fYil = Kitaplik::Oturum().FirmaYili.CalismaYili;
        fGiris = Kitaplik::Oturum().Kullanici.GirisYapildi;
        Kitaplik::Oturum().FirmaYili.CalismaYili = 2024;
    }
    void TearDown() override {
        // The other suites of the program expect these tables as they left them.
        for (const char* t : {"HESAPPLANI", "CARI", "ISLEMLER", "MUTABAKAT"})
            Calistir(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
        Kitaplik::Oturum().FirmaYili.CalismaYili = fYil;
        Kitaplik::Oturum().Kullanici.GirisYapildi = fGiris;
        // The list test loads its own rights. They are dropped and the loaded flag is turned off
        // so that the next test is not judged by them.
        YetkiKontrol::YetkiBilgileriniTemizle();
        YetkiKontrol::YetkilerYuklendiAyarla(false);
    }
    int fYil = 0;
    bool fGiris = false;
};

// Scans from the top and returns the first record whose trimmed text in the column equals the
// value, or -1 when there is none. The index is a position in the current content, so it has to be
// looked up again after the list is refilled or a record is deleted.
int KayitBul(TcxGridTableView* g, int Sutun, const QString& Deger) {
    for (int k = 0; k < g->RecordCount(); ++k)
        if (g->Value(k, Sutun).toString().trimmed() == Deger) return k;
    return -1;
}

} // namespace

// The four rows form one branch of three levels, 760, 760 1 and 760 1 01, plus 770, which the text
// "76" must filter out. Only 760 1 01 has both an upper account and nothing below it, so it is the
// one account the picker may return.
TEST_F(CariListeEkranlari, HesapPlaniSecicisindeYalnizcaMuavinSecilir) {
    for (const char* s : {"('760', 'PAZARLAMA GİDERLERİ')", "('760 1', 'REKLAM')", "('760 1 01', 'GAZETE')",
                          "('770', 'GENEL YÖNETİM')"})
        Calistir(QStringLiteral("INSERT INTO HESAPPLANI (KOD, ADI) VALUES ") + QString::fromUtf8(s));
    TGenel_HesapPlani_Sanal* p = Genel_HesapPlani_SanalOrnegi();
    // Without a logged-in user only sub-accounts are listed, by their name.
    p->HesapPlaniListele(QStringLiteral("76"));
    ASSERT_EQ(p->Grid()->RecordCount(), 1);
    EXPECT_EQ(p->Grid()->Value(0, 0).toString(), QStringLiteral("GAZETE"));

    // With a logged-in user the same filter lists the upper accounts too, which is why three
    // records are expected in the dialog instead of one.
    Kitaplik::Oturum().Kullanici.GirisYapildi = true;
    // The block is handed over before Execute is called below, because Execute does not return
    // until the dialog closes. The steps inside therefore run while the dialog is open.
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(Gorundu(p));
        EXPECT_EQ(p->windowTitle(), QStringLiteral("HESAP PLANI"));
        EXPECT_TRUE(p->Dugme(QStringLiteral("btnSil"))->isVisible());
        TcxGridTableView* g = p->Grid();
        ASSERT_EQ(g->RecordCount(), 3);
        // The typed text puts the cursor on its own code.
        EXPECT_EQ(g->FocusedRecordIndex(), 0);
        // Column 0 holds the indented display text with code and name joined, while column 1 holds
        // the bare code. That is why the searches below look in column 1.
        EXPECT_EQ(g->Value(1, 0).toString(), QStringLiteral("          760 1  -  REKLAM"));
        p->grab().save(TestSupport::suiteTempDir() + QStringLiteral("/h75-hesapplani.png"));
        // Both upper levels are tried, the root and the middle one. Each click must leave the
        // dialog open and add one message, which gives the two identical entries compared
        // afterwards.
        for (const char* ust : {"760", "760 1"}) {
            g->SetFocusedRecordIndex(KayitBul(g, 1, QString::fromLatin1(ust)));
            QTest::mouseClick(p->Dugme(QStringLiteral("btnTamam")), Qt::LeftButton);
            EXPECT_TRUE(p->isVisible()) << ust;
        }
        EXPECT_EQ(Mesaj().Mesajlar,
                  QStringList(2, QStringLiteral("Geçersiz Hesap|Lütfen muavin hesap seçiniz.")));
        // An upper account is not deleted.
        g->SetFocusedRecordIndex(0);
        p->Sil();
        // All four rows are counted, including 770, which the filtered grid does not show.
        EXPECT_EQ(TohumTest::SatirSayisi(Db(), QStringLiteral("HESAPPLANI")), 4);
        g->SetFocusedRecordIndex(KayitBul(g, 1, QStringLiteral("760 1 01")));
        // The Return key on the grid must accept the focused account just as the OK button does.
        QTest::keyClick(static_cast<QWidget*>(g->Site()), Qt::Key_Return);
        // If the choice was refused, the dialog is closed by hand. Without this, Execute would
        // keep waiting and the test would hang instead of failing; the recorded messages tell the
        // reason.
        if (p->isVisible()) {
            ADD_FAILURE() << Mesaj().Mesajlar.join(u'\n').toStdString();
            p->reject();
        }
    });
    EXPECT_TRUE(p->Execute(QStringLiteral("760")));
    EXPECT_EQ(p->HesapKodu, QStringLiteral("760 1 01"));
    EXPECT_EQ(p->HesapAdi, QStringLiteral("GAZETE"));
}

// Three accounts cover the cases: A1 with movements on both sides, S1 with a credit only and Y1
// with none. The steps build on each other: Y1 is deleted first, and the re-numbering then works
// on the two accounts that remain.
TEST_F(CariListeEkranlari, CariListesiBakiyeleriGosterirVeSilmeYetkiIster) {
    Calistir(
        QStringLiteral("INSERT INTO CARI (ID, KODU, UNVANI, HESAP_TIPI, PASIF, DOVIZ_CINSI) VALUES (1, 'A1', "
                       "'Alıcı Ahmet', 0, 'F', 0)"));
    Calistir(
        QStringLiteral("INSERT INTO CARI (ID, KODU, UNVANI, HESAP_TIPI, PASIF, DOVIZ_CINSI) VALUES (2, 'S1', "
                       "'Satıcı Bora', 1, 'F', 0)"));
    Calistir(
        QStringLiteral("INSERT INTO CARI (ID, KODU, UNVANI, HESAP_TIPI, PASIF, DOVIZ_CINSI) VALUES (3, 'Y1', "
                       "'Yeni Cem', 0, 'F', 0)"));
    // The placeholder %1 appears twice, so every movement gets an ISLEM_ID equal to its ID and
    // stands as a transaction of its own. The amounts go into the SQL as text and need a dot as
    // decimal separator.
    const auto hareket = [](int Id, const char* Kod, const char* Borc, const char* Alacak) {
        Calistir(QStringLiteral(
                     "INSERT INTO ISLEMLER (ID, ISLEM_ID, TABLO_KODU, ISLEM_KODU, TARIH, CARI_KOD, BORC, "
                     "ALACAK) VALUES (%1, %1, 1, 52, '2024-03-01', '%2', %3, %4)")
                     .arg(Id)
                     .arg(QLatin1String(Kod), QLatin1String(Borc), QLatin1String(Alacak)));
    };
    hareket(1, "A1", "1500.25", "0");
    hareket(2, "A1", "0", "1700");
    hareket(3, "S1", "0", "420.5");

    TCari_Listesi l;
    l.aTarih2->SetDate(TDateTime::fromQDate(QDate(2024, 12, 31)));
    l.Hazirla();
    TcxGridTableView* g = l.grListe;
    ASSERT_EQ(g->RecordCount(), 3);
    const int a = KayitBul(g, 2, QStringLiteral("A1"));
    // The balance is debit minus credit: 1500.25 - 1700 = -199.75, so a negative figure means the
    // account is in credit.
    EXPECT_EQ(g->Value(a, 6).toCurrency(), Currency::fromDouble(-199.75));
    // An account without movements has a null balance, not zero.
    EXPECT_TRUE(g->Value(KayitBul(g, 2, QStringLiteral("Y1")), 6).isNull());
    // Debit-balance accounts out: the customer in credit and the empty one stay.
    l.aBorcBakiyesi->setChecked(false);
    l.aAlacakBakiyesi->setChecked(false);
    EXPECT_EQ(g->RecordCount(), 0); // a changed option empties the list
    l.Hazirla();
    // With both balance options off, A1 (-199.75) and S1 (-420.50) drop out. Y1 has no balance on
    // either side and stays.
    ASSERT_EQ(g->RecordCount(), 1);
    EXPECT_EQ(g->Value(0, 2).toString(), QStringLiteral("Y1"));
    l.aBorcBakiyesi->setChecked(true);
    l.aAlacakBakiyesi->setChecked(true);
    l.aRenkliGoster->setChecked(true);
    l.Hazirla();
    l.resize(1200, 420);
    l.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&l));
    l.grab().save(TestSupport::suiteTempDir() + QStringLiteral("/h75-cariliste.png"));
    // The print goes through the preview with the grid's view.
    bool dur = false;
    // The handler is called directly, so the test checks what it prepares for printing: the
    // control to print and the report name.
    l.FrameKontrol1->OnKomutYazdirBasladi(l.FrameKontrol1, dur);
    EXPECT_NE(qobject_cast<QAbstractItemView*>(l.FrameKontrol1->YazdirmaAyarlari.cxControl.data()), nullptr);
    EXPECT_EQ(l.FrameKontrol1->RaporAdi, QStringLiteral("Cari Hesaplar Listesi"));

    // Postal labels: the selected accounts only, in title order; none selected prints nothing.
    g->ClearSelection();
    l.PostaEtiketYazdir();
    EXPECT_EQ(l.PostaVeriSeti(), nullptr);
    g->SelectAll();
    l.PostaEtiketYazdir();
    ASSERT_NE(l.PostaVeriSeti(), nullptr);
    EXPECT_EQ(l.PostaVeriSeti()->UserName, QStringLiteral("CariPosta"));
    // All three accounts are selected now, and the dataset must hold one record for each.
    EXPECT_EQ(l.PostaVeriSeti()->RecordCount(), 3);
    l.PostaVeriSeti()->First();
    EXPECT_EQ(l.PostaVeriSeti()->GetValue(QStringLiteral("UNVANI")).toString(),
              QStringLiteral("Alıcı Ahmet"));
    g->ClearSelection();

    // Without the delete right nothing is deleted, whatever route asked.
    YetkiKontrol::YetkiEkraniEkle(YetkiKontrol::ytEkran, YetkiKontrol::mdCari, 57,
                                  QStringLiteral("TCari_Listesi"), QStringLiteral("Cari Hesap Listesi"),
                                  nullptr, Variant::null());
    // Of the six flags only the second is set here. The later calls also set the fourth for
    // deleting and the sixth for re-numbering, so each step grants just the right it is testing.
    YetkiKontrol::YetkiBilgisiEkle(YetkiKontrol::YetkiModulKodu(YetkiKontrol::mdCari), 57, false, true, false,
                                   false, false, false, Variant::null());
    YetkiKontrol::YetkilerYuklendiAyarla(true);
    // Y1 has no movements, so the missing right is the only thing that can stop its deletion here.
    g->SetFocusedRecordIndex(KayitBul(g, 2, QStringLiteral("Y1")));
    Mesaj().Mesajlar.clear();
    l.Sil();
    l.HesapKodlariniYenidenOlustur();
    EXPECT_EQ(TohumTest::SatirSayisi(Db(), QStringLiteral("CARI")), 3);
    // One message for the refused deletion and one for the refused re-numbering.
    EXPECT_EQ(Mesaj().Mesajlar.size(), 2);
    // With it, the account without movements goes after "Evet".
    YetkiKontrol::YetkiBilgileriniTemizle();
    YetkiKontrol::YetkiBilgisiEkle(YetkiKontrol::YetkiModulKodu(YetkiKontrol::mdCari), 57, false, true, false,
                                   true, false, false, Variant::null());
    g->SetFocusedRecordIndex(KayitBul(g, 2, QStringLiteral("A1")));
    l.Sil(); // has movements: explained, kept
    EXPECT_EQ(TohumTest::SatirSayisi(Db(), QStringLiteral("CARI")), 3);
    g->SetFocusedRecordIndex(KayitBul(g, 2, QStringLiteral("Y1")));
    // The answer is queued just before the call that asks for confirmation, and the fake message
    // box hands it out in place of a user.
    Mesaj().Cevaplar = {Kitaplik::dgEvet};
    l.Sil();
    EXPECT_EQ(TohumTest::SatirSayisi(Db(), QStringLiteral("CARI")), 2);
    EXPECT_EQ(TohumTest::SatirSayisi(Db(), QStringLiteral("LOG"),
                                     QStringLiteral("BELGE_TIPI = 97 AND BELGENO = "
                                                    "'Y1'")),
              1);
    // The grid must lose the deleted account by itself; the test does not call Hazirla again.
    EXPECT_EQ(g->RecordCount(), 2);

    // Re-numbering asks for the start code and twice whether to go on; "Evet" to giving up stops it.
    YetkiKontrol::YetkiBilgileriniTemizle();
    YetkiKontrol::YetkiBilgisiEkle(YetkiKontrol::YetkiModulKodu(YetkiKontrol::mdCari), 57, false, true, false,
                                   false, false, true, Variant::null());
    // Queues the answers, arranges for the input dialog to be filled in and accepted, then starts
    // the re-numbering. The dialog belongs to the called method, so it can only be reached as the
    // active modal widget.
    const auto numarala = [&](std::deque<Kitaplik::TMesajDugmesi> Cevaplar) {
        Mesaj().Cevaplar = std::move(Cevaplar);
        TestSupport::modalIcinde([&] {
            auto* d = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            // The start code is typed in lower case with number 0000. The accounts get N0001 and
            // N0002, so the letters are raised to upper case and counting begins one after the
            // typed number.
            d->setTextValue(QStringLiteral("n0000"));
            d->accept();
        });
        l.HesapKodlariniYenidenOlustur();
    };
    numarala({Kitaplik::dgEvet});
    EXPECT_EQ(TohumTest::SatirSayisi(Db(), QStringLiteral("CARI"), QStringLiteral("KODU STARTING WITH 'N'")),
              0);
    // "Hayır" to giving up and then "Evet" to the second question lets the re-numbering run.
    numarala({Kitaplik::dgHayir, Kitaplik::dgEvet});
    EXPECT_EQ(
        TohumTest::SatirSayisi(Db(), QStringLiteral("CARI"), QStringLiteral("KODU IN ('N0001', 'N0002')")),
        2);
    // The movements must follow their accounts to the new codes: two of A1 and one of S1 make
    // three.
    EXPECT_EQ(TohumTest::SatirSayisi(Db(), QStringLiteral("ISLEMLER"),
                                     QStringLiteral("CARI_KOD STARTING WITH 'N'")),
              3);
}

// The filter band on the narrowest and a laptop's screen: every group whole, none over another.
TEST_F(CariListeEkranlari, FiltreBandiDarEkrandaUstUsteBinmez) {
    TCari_Listesi l;
    l.show();
    for (const int genislik : {1000, 1340}) {
        l.resize(genislik, 600);
        // The pending layout events have to be handled first, or the positions read below would
        // still be those of the previous width.
        QApplication::processEvents();
        // A window cannot be made narrower than its minimum size. Without this check the test
        // could pass at a larger width than the one it names.
        EXPECT_EQ(l.width(), genislik) << "the screen's minimum is wider";
        // The colliding groups are joined into one text, so a failure prints their names and not
        // just a count.
        EXPECT_EQ(TestSupport::CakisanGruplar(&l).join(u'|').toStdString(), "") << genislik;
        EXPECT_GE(l.grListe->Site()->mapTo(&l, QPoint()).y(),
                  l.findChild<QGroupBox*>(QStringLiteral("lyBakiyeDurumu"))->geometry().bottom())
            << "the list starts below the band";
    }
}

// One credit of 250.10 in January gives a balance of -250.10 at that month's end, and it stays so
// in the following months because nothing else is booked. January is then reconciled with the same
// amount and the other months are left open.
TEST_F(CariListeEkranlari, MutabakatPenceresiAyinSonlariniGosterirVeKaydeder) {
    Calistir(QStringLiteral(
        "INSERT INTO CARI (ID, KODU, UNVANI, HESAP_TIPI, PASIF) VALUES (1, 'M1', 'Mutabık', 0, "
        "'F')"));
    Calistir(QStringLiteral(
        "INSERT INTO ISLEMLER (ID, ISLEM_ID, TABLO_KODU, ISLEM_KODU, TARIH, CARI_KOD, BORC, ALACAK) "
        "VALUES (1, 1, 1, 52, '2024-01-15', 'M1', 0, 250.10)"));
    TMutabakatlar_Sanal* m = Mutabakatlar_SanalOrnegi();
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(Gorundu(m));
        TcxGridTableView* g = m->grMutabakat();
        ASSERT_EQ(g->RecordCount(), 12);
        EXPECT_EQ(m->lblDovizAdi()->text(), QStringLiteral("TL"));
        g->SetValue(0, 1, Variant(Currency::fromDouble(-250.1)));
        // Setting the cell from code is not enough here; the test itself reports the edit for row
        // 0, with the text as a user types it, using a decimal comma. The status in column 3
        // depends on this step.
        m->TutarDegisti(0, QStringLiteral("-250,10"));
        EXPECT_EQ(g->Value(0, 3).toString(), QStringLiteral("Mutabakat Girildi"));
        m->grab().save(TestSupport::suiteTempDir() + QStringLiteral("/h75-mutabakat.png"));
        m->TamamBasildi();
    });
    EXPECT_TRUE(m->Ac(QStringLiteral("M1"), 0, 0, 0, QStringLiteral("Mutabık")));
    // All twelve months are stored, although an amount was entered for January only.
    EXPECT_EQ(TohumTest::SatirSayisi(Db(), QStringLiteral("MUTABAKAT"), QStringLiteral("KOD = 'M1'")), 12);
    m->MutabakatlariYukle(QStringLiteral("M1"), 0);
    // Column 5 is the difference that is left. January gives -250.10 - (-250.10) = 0, while
    // February has no entry and keeps the full -250.10.
    EXPECT_EQ(m->grMutabakat()->Value(0, 5).toCurrency(), Currency());
    EXPECT_EQ(m->grMutabakat()->Value(1, 5).toCurrency(), Currency::fromDouble(-250.1));
}

// The same five movements are shown in two ways: the first page lists an invoice by its stock
// lines, the second keeps one row per transaction and holds the lines apart as details. Both must
// end at the same balance.
TEST_F(CariListeEkranlari, DetayliHareketlerIkiGorunumuHazirlar) {
    Calistir(QStringLiteral(
        "INSERT INTO CARI (ID, KODU, UNVANI, HESAP_TIPI, PASIF) VALUES (1, 'D1', 'Detaylı', 0, "
        "'F')"));
    const auto satir = [](int Id, int Tablo, int Islem, const char* Tarih, const char* Borc,
                          const char* Alacak, const char* Toplam) {
        // Rows 1 to 3 share ISLEM_ID 1 and so form one invoice, while each later row uses its own
        // ID. The chained arg calls fill the lowest remaining placeholder, so their order must
        // match the numbering in the SQL.
        Calistir(QStringLiteral(
                     "INSERT INTO ISLEMLER (ID, ISLEM_ID, TABLO_KODU, ISLEM_KODU, TARIH, CARI_KOD, BORC, "
                     "ALACAK, GENEL_TOPLAM, CIKAN_MIKTAR, STOK_KOD) VALUES (%1, %2, %3, %4, '%5', 'D1', "
                     "%6, %7, %8, 2, 'S1')")
                     .arg(Id)
                     .arg(Id < 4 ? 1 : Id)
                     .arg(Tablo)
                     .arg(Islem)
                     .arg(QLatin1String(Tarih), QLatin1String(Borc), QLatin1String(Alacak),
                          QLatin1String(Toplam)));
    };
    // The account row's debit of 240 equals the totals of the two stock lines, 120 + 120. Counting
    // both kinds of row would double the invoice.
    satir(1, 1, 13, "2024-02-01", "240", "0", "0");   // the invoice's account row
    satir(2, 3, 13, "2024-02-01", "0", "100", "120"); // its two stock lines
    satir(3, 3, 13, "2024-02-01", "0", "100", "120");
    // This debit lies before the start date of 1 February set further down, so it reaches the
    // views only through the carried-forward row.
    satir(4, 1, 52, "2024-01-05", "50", "0", "0");
    satir(5, 1, 53, "2024-03-01", "0", "90", "0");

    TCari_DetayliHareketler e;
    Mesaj().Mesajlar.clear();
    // No account has been chosen yet. The preparation must raise the flag and warn the user.
    e.FrameKontrol1->Hazirla();
    EXPECT_TRUE(e.CariHesapSecilmedi);
    EXPECT_EQ(Mesaj().Mesajlar.value(0),
              QStringLiteral("DİKKAT !|") + CariDetayliHareketler::CariSecilmediMesaji);
    e.aCariKodu->SetEditValue(Variant(QStringLiteral("D1")));
    // With no period chosen the preparation takes "Bugüne Kadar" and its dates.
    ASSERT_TRUE(e.Hazirla());
    EXPECT_EQ(e.aTarih->LineEdit()->text(), QStringLiteral("Bugüne Kadar"));
    EXPECT_FALSE(e.aTarih2->Date().isEmpty());
    e.aTarih1->SetDate(TDateTime::fromQDate(QDate(2024, 2, 1)));
    ASSERT_TRUE(e.Hazirla());
    // The carried-forward row, two stock lines for the invoice, the credit.
    ASSERT_EQ(e.grAyrintili->RecordCount(), 4);
    // 50 carried forward + 120 + 120 - 90 = 200, a debit balance, which the footer marks with (B).
    EXPECT_EQ(e.Ayrintili().back().Bakiye, Currency(200));
    EXPECT_EQ(e.grAyrintili->Summaries().FooterSummaryText(4).trimmed(), QStringLiteral("200,00 (B)"));
    e.Sayfalar->setCurrentIndex(1);
    ASSERT_TRUE(e.Hazirla());
    // Here the invoice counts once: the carried-forward 50, the invoice of 240 and the credit of
    // 90 make three rows, again ending at 50 + 240 - 90 = 200. Its two stock lines are in
    // Detaylar.
    EXPECT_EQ(e.grHareket->RecordCount(), 3);
    EXPECT_EQ(e.IcerikDetayli().Hareketler.back().BorcBakiye, Currency(200));
    EXPECT_EQ(e.IcerikDetayli().Detaylar.size(), 2u);
    // A changed criterion empties the views.
    e.aTarih1->SetDate(TDateTime());
    EXPECT_EQ(e.grHareket->RecordCount(), 0);
    e.Hazirla();
    e.resize(1280, 460);
    e.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&e));
    e.grab().save(TestSupport::suiteTempDir() + QStringLiteral("/h75-detayli.png"));
    bool dur = false;
    e.FrameKontrol1->OnKomutYazdirBasladi(e.FrameKontrol1, dur);
    // "İçerik Detaylı" prints its design on the report datasets.
    EXPECT_EQ(e.FrameKontrol1->YazdirmaAyarlari.cxControl.data(), nullptr);
    EXPECT_EQ(e.FrameKontrol1->RaporAdi, QStringLiteral("Detaylı Hareketler"));
    ASSERT_NE(e.RaporHareketleri(), nullptr);
    EXPECT_EQ(e.RaporHareketleri()->RecordCount(), 3);
    EXPECT_EQ(e.RaporDetaylari()->UserName, QStringLiteral("Detay Hareketler"));
    e.RaporHareketleri()->First();
    // The balance after the first row is 50, the January debit, which is the oldest amount of the
    // account.
    EXPECT_EQ(e.RaporHareketleri()->GetValue(QStringLiteral("BorcBakiye")).toDouble(), 50.0);
}

// Account 100 is inserted first because the codes tried below, 100 01 and 100 02, need it as their
// upper account.
TEST_F(CariListeEkranlari, HesapBilgisiPenceresiKoduVeAdiKisaltirVeDenetler) {
    Calistir(QStringLiteral("INSERT INTO HESAPPLANI (KOD, ADI) VALUES ('100', 'KASA')"));
    // The full text has 26 characters and is cut to 25, five more than the 20 that are expected in
    // the table.
    const QString uzunKod = QStringLiteral("100 01 ABCDEFGHIJKLMNOPQRS").left(25);
    const QString uzunAd = QString(80, u'K');
    THesapKoduSonucu sonuc;
    // YeniHesapSor opens a dialog that the test holds no pointer to, so it is picked up as the
    // active modal widget.
    TestSupport::modalIcinde([&] {
        auto* d = qobject_cast<THesapPlaniEkle_Sanal*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("YENİ HESAP"));
        d->aHesapAdi()->SetEditValue(Variant(uzunAd));
        d->TamamBasildi();
        if (d->isVisible()) {
            ADD_FAILURE() << Mesaj().Mesajlar.join(u'\n').toStdString();
            d->reject();
        }
    });
    sonuc = YeniHesapSor(uzunKod);
    EXPECT_TRUE(sonuc.Basarili);
    // The 25-character code is stored as its first 20, "100 01 ABCDEFGHIJKLM", and the
    // 80-character name as 73. YeniHesapSor writes the row itself, unlike the Execute call at the
    // end of this test.
    EXPECT_EQ(TohumTest::SatirSayisi(
                  Db(), QStringLiteral("HESAPPLANI"),
                  QStringLiteral("KOD = '%1' AND CHAR_LENGTH(ADI) = 73").arg(uzunKod.left(20).trimmed())),
              1);
    // The picker's own dialog refuses an empty name and a code without its upper account.
    THesapPlaniEkle_Sanal* d = HesapPlaniEkle_SanalOrnegi();
    // The list is cleared so that the two messages counted below come from this dialog alone.
    Mesaj().Mesajlar.clear();
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(Gorundu(d));
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Hesap Ekle"));
        // The name is still empty and the upper account 150 does not exist, yet only the message
        // about the name appears: the name is checked first.
        d->aHesapKodu()->SetEditValue(Variant(QStringLiteral("150 01")));
        d->TamamBasildi();
        EXPECT_TRUE(d->isVisible());
        // With a name given, the check moves on to the code, and 150 01 is refused because 150 is
        // not in the chart. The next try, 100 02, passes since 100 is there.
        d->aHesapAdi()->SetEditValue(Variant(QStringLiteral("MALZEME")));
        d->TamamBasildi();
        EXPECT_TRUE(d->isVisible());
        d->aHesapKodu()->SetEditValue(Variant(QStringLiteral("100 02")));
        d->TamamBasildi();
        if (d->isVisible()) {
            ADD_FAILURE() << Mesaj().Mesajlar.join(u'\n').toStdString();
            d->reject();
        }
    });
    EXPECT_TRUE(d->Execute(QString(), 0));
    EXPECT_EQ(d->HesapKodu, QStringLiteral("100 02"));
    ASSERT_EQ(Mesaj().Mesajlar.size(), 2);
    EXPECT_TRUE(Mesaj().Mesajlar[0].contains(QStringLiteral("Hesap Adı")));
    EXPECT_EQ(Mesaj().Mesajlar[1], QStringLiteral("UYARI|") + HesapPlaniListesi::UstHesapTanimsizMetni());
    // Execute writes nothing.
    EXPECT_EQ(TohumTest::SatirSayisi(Db(), QStringLiteral("HESAPPLANI"), QStringLiteral("KOD = '100 02'")),
              0);
}

namespace {

// The cash and bank wing and the cheques wing as the list reaches them: which slip for which account.
struct TFisEkranlari : CariIslemleri::TCariEkranlariArayuzu {
    // Every override adds the slip's name and the account code it received, so one list shows
    // which slip was opened, for whom and in what order.
    QStringList Acilan;
    void CariNakitTahsilatAc(const QString& K) override { Acilan << QStringLiteral("NakitTahsilat:") + K; }
    void CariNakitOdemeAc(const QString& K) override { Acilan << QStringLiteral("NakitOdeme:") + K; }
    void BankaGelenHavaleAc(const QString& K) override { Acilan << QStringLiteral("GelenHavale:") + K; }
    void BankaGidenHavaleAc(const QString& K) override { Acilan << QStringLiteral("GidenHavale:") + K; }
    void AlinanCekGirisAc(const QString& K) override { Acilan << QStringLiteral("AlinanCekGiris:") + K; }
    void AlinanCekCikisAc(const QString& K) override { Acilan << QStringLiteral("AlinanCekCikis:") + K; }
    void VerilenCekCikisAc(const QString& K) override { Acilan << QStringLiteral("VerilenCekCikis:") + K; }
    void AlinanSenetGirisAc(const QString& K) override { Acilan << QStringLiteral("AlinanSenetGiris:") + K; }
    void AlinanSenetCikisAc(const QString& K) override { Acilan << QStringLiteral("AlinanSenetCikis:") + K; }
    void VerilenSenetCikisAc(const QString& K) override {
        Acilan << QStringLiteral("VerilenSenetCikis:") + K;
    }
};

} // namespace

TEST_F(CariListeEkranlari, TheSlipItemsOpenTheirSlipForTheFocusedAccountAndTheBaseOpensNothing) {
    Calistir(
        QStringLiteral("INSERT INTO CARI (ID, KODU, UNVANI, HESAP_TIPI, PASIF, DOVIZ_CINSI) VALUES (1, 'A1', "
                       "'Alıcı Ahmet', 0, 'F', 0)"));
    Calistir(
        QStringLiteral("INSERT INTO CARI (ID, KODU, UNVANI, HESAP_TIPI, PASIF, DOVIZ_CINSI) VALUES (2, 'B2', "
                       "'Bora Bakkal', 0, 'F', 0)"));
    TCari_Listesi l;
    l.Hazirla();
    TcxGridTableView* g = l.grListe;
    ASSERT_EQ(g->RecordCount(), 2);
    // The second account is used on purpose: a handler that took the first record instead of the
    // focused one would report A1.
    const int b2 = KayitBul(g, 2, QStringLiteral("B2"));
    ASSERT_GE(b2, 0);
    g->SetFocusedRecordIndex(b2);
    // Each item under "İŞLEMLER" in its sub-menu, in the list's order.
    const QList<std::pair<const char*, const char*>> ogeler = {
        {"Kasa", "NakitTahsilat1"},     {"Kasa", "Nakitdeme1"},          {"Banka", "GelenHavale1"},
        {"Banka", "GidenHavale1"},      {"Çek", "ekGiriBordrosu1"},      {"Çek", "ekkCiro1"},
        {"Çek", "ekkBordrosu1"},        {"Senet", "SenetGiriBordrosu1"}, {"Senet", "SenetkCiro1"},
        {"Senet", "SenetkFirmaSeneti1"}};
    QMenu* islemler = nullptr;
    for (QAction* a : l.PopupMenu1->actions())
        if (a->menu() && a->text() == QStringLiteral("İŞLEMLER")) islemler = a->menu();
    ASSERT_TRUE(islemler);
    QList<QAction*> bulunan;
    for (const auto& [menu, ad] : ogeler) {
        QAction* oge = nullptr;
        for (QAction* m : islemler->actions())
            if (m->menu() && m->text() == QString::fromUtf8(menu))
                for (QAction* a : m->menu()->actions())
                    if (a->objectName() == QLatin1String(ad)) oge = a;
        // A missing item stops the test here, so no null pointer is triggered later; the name is
        // printed to show which one.
        ASSERT_TRUE(oge) << ad;
        bulunan << oge;
    }
    // Without a wing to answer, nothing opens and nothing is said.
    for (QAction* a : bulunan)
        a->trigger();
    EXPECT_TRUE(Mesaj().Mesajlar.isEmpty()) << Mesaj().Mesajlar.join(u'\n').toStdString();
    TFisEkranlari fis;
    // The list reaches the slips through this registered interface. The same actions that did
    // nothing a moment ago must now arrive at the recorder.
    CariIslemleri::CariEkranlariAyarla(&fis);
    for (QAction* a : bulunan)
        a->trigger();
    // The recorder is a local object, so it is unregistered before it goes out of scope; otherwise
    // a dangling pointer would remain for later tests.
    CariIslemleri::CariEkranlariAyarla(nullptr);
    // The comparison covers order as well: ten items were triggered in menu order, and each must
    // have opened its own slip with code B2.
    EXPECT_EQ(fis.Acilan,
              (QStringList{QStringLiteral("NakitTahsilat:B2"), QStringLiteral("NakitOdeme:B2"),
                           QStringLiteral("GelenHavale:B2"), QStringLiteral("GidenHavale:B2"),
                           QStringLiteral("AlinanCekGiris:B2"), QStringLiteral("AlinanCekCikis:B2"),
                           QStringLiteral("VerilenCekCikis:B2"), QStringLiteral("AlinanSenetGiris:B2"),
                           QStringLiteral("AlinanSenetCikis:B2"), QStringLiteral("VerilenSenetCikis:B2")}));
}
