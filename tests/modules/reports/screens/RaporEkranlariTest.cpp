// The reports wing's screens shown for real on an embedded firm-year: the document closing with and
// without the edit right, its closing run, its delete and its repair; the unpaid open documents and
// the balance ageing with its balance-kind boxes; the letters, e-mailed one per account; the custom
// report, whose text only the SQL console's right unlocks.
#include "core/lib/Donusumler.h"
#include "modules/reports/screens/Frame_BakiyeMutabakatMektubu.h"
#include "modules/reports/screens/Frame_Cari_HesapBakiyeler.h"
#include "modules/reports/screens/Frame_Finans_AcikEvraklar.h"
#include "modules/reports/screens/Frame_Finans_Ayrintili_Tahsilat_Listesi.h"
#include "modules/reports/screens/Frame_Finans_BakiyeRiskAnalizi.h"
#include "modules/reports/screens/Frame_Finans_BakiyeYaslandirma.h"
#include "modules/reports/screens/Frame_Finans_Belge_Kapatma.h"
#include "modules/reports/screens/Frame_OzelRaporlar.h"
#include "platform/ui/GridTableView.h"
#include "tests/ui/framework/KartTestOrtami.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/RaporAktar.h"
#include "ui/framework/VxDateEdit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>

using namespace KartTest;

namespace {

// Runs while the program's static objects are set up, before any test. The test library takes over
// the object, so the pointer is not to be deleted. The names are the firm-year tables that the
// tests fill and the screens read.
auto* const gOrtam = ::testing::AddGlobalTestEnvironment(
    new TKartOrtami({QStringLiteral("CARI"), QStringLiteral("ISLEMLER"), QStringLiteral("ISLEMLISTE"),
                     QStringLiteral("CARI_KAPATMA"), QStringLiteral("LOG"), QStringLiteral("GRUPLAR"),
                     QStringLiteral("CARI_YETKILILER"), QStringLiteral("KAMBIYO"), QStringLiteral("KASA"),
                     QStringLiteral("FIRMA"), QStringLiteral("STOK"), QStringLiteral("BANKALAR"),
                     QStringLiteral("GIDER"), QStringLiteral("GELIR"), QStringLiteral("DEPO")}));

// Gives each test one account with two open documents and a payment that does not cover them both.
// The document closing screen is registered for rights, and a test decides through Ekran() whether
// its user may edit.
class BelgeKapatmaEkrani : public ::testing::Test {
protected:
    void SetUp() override {
        // CARI_KAPATMA holds the links between documents and payments. A link left over would make
        // a new test start with a document partly closed.
        for (const char* t : {"CARI", "ISLEMLER", "CARI_KAPATMA"})
            Calistir(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
        Mesaj().Mesajlar.clear();
        Mesaj().Cevaplar.clear();
        Calistir(
            QStringLiteral("INSERT INTO CARI (KODU, UNVANI, HESAP_TIPI) VALUES ('120', 'Alıcı A.Ş.', 0)"));
        // 60 + 50 = 110 stand open against a payment of 100. A full closing therefore has to split
        // the payment and leave 10 open.
        D1 = Satir("F1", "2026-01-10", "60", "0");
        D2 = Satir("F2", "2026-01-20", "50", "0");
        P = Satir("T1", "2026-01-05", "0", "100");
        // Rights and screens are global lists, so what an earlier test entered goes before this
        // screen is registered anew.
        YetkiKontrol::YetkiEkranlariniTemizle();
        YetkiKontrol::YetkiBilgileriniTemizle();
        // Module and number 1511 have to be the same as in Ekran(), or the right given there would
        // not belong to this screen.
        YetkiKontrol::YetkiEkraniEkle(YetkiKontrol::ytEkran, YetkiKontrol::mdFinans, 1511,
                                      QStringLiteral("TFinans_Belge_Kapatma"),
                                      QStringLiteral("Belge Kapatma"), nullptr, Variant::null());
    }
    void TearDown() override {
        // The loaded flag goes back as well, so tests that do not deal with rights run as if none
        // had been read.
        YetkiKontrol::YetkilerYuklendiAyarla(false);
        YetkiKontrol::YetkiBilgileriniTemizle();
        YetkiKontrol::YetkiEkranlariniTemizle();
    }
    // TARIH is the same for every row; just the due date differs. The database gives the ID, and
    // as nothing else inserts meanwhile, the highest one belongs to the row just written.
    int Satir(const char* Belge, const char* Vade, const char* Borc, const char* Alacak) {
        Calistir(
            QStringLiteral(
                "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, CARI_KOD, TARIH, VADE, "
                "BELGE_NO, BORC, ALACAK) VALUES (3, 22, 1, '120', '2026-01-01', '%1', '%2', %3, %4)")
                .arg(QLatin1String(Vade), QLatin1String(Belge), QLatin1String(Borc), QLatin1String(Alacak)));
        return TohumTest::Deger(Db(), QStringLiteral("SELECT MAX(ID) FROM ISLEMLER")).toInt();
    }
    // The screen made for a user with (or without) the edit right on it.
    std::unique_ptr<TFinans_Belge_Kapatma> Ekran(bool Duzelt) {
        // The right and the loaded flag are entered before the screen is built, so it finds them
        // from the start. Duzelt is the last of the flags; the others are the same for both kinds
        // of user.
        YetkiKontrol::YetkiBilgisiEkle(YetkiKontrol::YetkiModulKodu(YetkiKontrol::mdFinans), 1511, false,
                                       true, true, true, true, Duzelt, Variant::null());
        YetkiKontrol::YetkilerYuklendiAyarla(true);
        auto e = std::make_unique<TFinans_Belge_Kapatma>();
        e->aCariKodu->SetEditValue(Variant(QStringLiteral("120")));
        e->ListeleriHazirla();
        return e;
    }
    // Ticks every row of the grid as the user would, one posted edit each.
    static void Isaretle(TcxGridTableView* G, TcxGridColumn* Sec) {
        // SetValue alone does not stand for a user's edit, so the change handler is called after
        // each row. It is what brings the sums and the offered commands up to date.
        for (int i = 0; i < G->RecordCount(); ++i) {
            G->SetValue(i, Sec->Index(), Variant(true));
            G->OnEditValueChanged(G, Sec);
        }
    }
    // One text for each document, with the payment's ID and the amount, as "7:60". A document
    // without a link gives an empty text, because LIST over no rows is NULL. The cast drops the
    // decimals from the text.
    QStringList Baglar() {
        QStringList r;
        for (int id : {D1, D2})
            r << TohumTest::Deger(Db(), QStringLiteral("SELECT LIST(KAPATAN_ISLEM_ID || ':' || CAST(TUTAR AS "
                                                       "INTEGER)) FROM CARI_KAPATMA WHERE ISLEM_ID = %1")
                                            .arg(id));
        return r;
    }
    // The IDs of documents F1 and F2 and of payment T1, new in each test.
    int D1 = 0, D2 = 0, P = 0;
};

// Goes through the whole life of a closing on one screen: tick both sides, close, list again,
// refuse the delete, then delete. Baglar() reads the links from the database, so the grid is not
// its own witness.
TEST_F(BelgeKapatmaEkrani, TickedRowsCloseGreedilyAndTheRestStaysOpen) {
    auto e = Ekran(true);
    // HESAP_TIPI 0 of the account selects this entry by itself.
    EXPECT_EQ(e->aHesapTipi->currentText(), QStringLiteral("ALICI"));
    ASSERT_EQ(e->grAcikBelgeler->RecordCount(), 2);
    ASSERT_EQ(e->grOdemeler->RecordCount(), 1);
    EXPECT_TRUE(e->actTumBelgeleriKapat->isVisible());
    // Closing the selection needs ticks on both sides, whereas closing everything is offered
    // without any.
    EXPECT_FALSE(e->actSecimiKapat->isVisible());
    Isaretle(e->grAcikBelgeler, e->BelgeSutunlari().Sec);
    EXPECT_TRUE(e->actKapatmaKaydiSil->isVisible());
    EXPECT_FALSE(e->actSecimiKapat->isVisible());
    EXPECT_EQ(e->aAcikBelgelerSecilenTutar->text(), QStringLiteral("110,00"));
    // Weighted by amount: 10 January plus 50 x 10 / 110 = 4.5 days. The fraction is dropped, so it
    // is the 14th and not the 15th.
    EXPECT_EQ(e->aAcikBelgelerOrtalamaVade->text(), QStringLiteral("14.01.2026"));
    Isaretle(e->grOdemeler, e->OdemeSutunlari().Sec);
    ASSERT_TRUE(e->actSecimiKapat->isVisible());
    e->actSecimiKapat->trigger();
    // The payment of 100 first covers the 60 of F1 in full; the 40 that remain go to F2.
    EXPECT_EQ(Baglar(), QStringList({QStringLiteral("%1:60").arg(P), QStringLiteral("%1:40").arg(P)}));
    // Listed again from the links: the second document keeps 10, the payment is gone.
    ASSERT_EQ(e->grAcikBelgeler->RecordCount(), 1);
    EXPECT_EQ(e->grAcikBelgeler->Value(0, e->BelgeSutunlari().Kalan->Index()).toCurrency(), Currency(10));
    EXPECT_EQ(e->grOdemeler->RecordCount(), 0);
    EXPECT_FALSE(e->actSecimiKapat->isVisible());

    // The delete asks first; "Hayır" keeps the links.
    Isaretle(e->grAcikBelgeler, e->BelgeSutunlari().Sec);
    Mesaj().Cevaplar.push_back(Kitaplik::dgHayir);
    e->actKapatmaKaydiSil->trigger();
    EXPECT_EQ(Baglar()[1], QStringLiteral("%1:40").arg(P));
    e->actKapatmaKaydiSil->trigger();
    // F1 is fully closed and so was not in the list to be ticked; its link stays. Just the link of
    // F2 goes, and its full 50 are open again.
    EXPECT_EQ(Baglar(), QStringList({QStringLiteral("%1:60").arg(P), QString()}));
    EXPECT_EQ(e->grAcikBelgeler->RecordCount(), 1);
    EXPECT_EQ(e->grAcikBelgeler->Value(0, e->BelgeSutunlari().Kalan->Index()).toCurrency(), Currency(50));
}

// An account whose type the selector does not list has no sides: nothing listed, no closing,
// even right after an account whose type had them.
TEST_F(BelgeKapatmaEkrani, AnAccountTypeOutsideTheListListsNothingAndOffersNoClosing) {
    // Type 8 is valid in the table but has no entry in the selector.
    Calistir(QStringLiteral("INSERT INTO CARI (KODU, UNVANI, HESAP_TIPI) VALUES ('130', 'Sekiz', 8)"));
    // 130 gets a document of its own, so an empty list below is due to its type and not to a lack
    // of rows.
    Calistir(QStringLiteral("UPDATE ISLEMLER SET CARI_KOD = '130' WHERE ID = %1").arg(D2));
    auto e = Ekran(true);
    ASSERT_EQ(e->grAcikBelgeler->RecordCount(), 1);
    EXPECT_TRUE(e->actTumBelgeleriKapat->isVisible());
    // The same screen is used again on purpose: whatever it kept of 120 must not serve for 130.
    e->aCariKodu->SetEditValue(Variant(QStringLiteral("130")));
    e->aCariKodu->OnExit(e->aCariKodu);
    e->ListeleriHazirla();
    // No entry selected, rather than the one that 120 had left there.
    EXPECT_EQ(e->aHesapTipi->currentIndex(), -1);
    EXPECT_EQ(e->grAcikBelgeler->RecordCount(), 0);
    EXPECT_EQ(e->grOdemeler->RecordCount(), 0);
    EXPECT_FALSE(e->actTumBelgeleriKapat->isVisible());
}

TEST_F(BelgeKapatmaEkrani, WithoutTheEditRightNoClosingCommandIsOfferedNorRuns) {
    auto e = Ekran(false);
    // Both sides are ticked, so everything but the right is fulfilled and a hidden command is
    // hidden because of the right.
    Isaretle(e->grAcikBelgeler, e->BelgeSutunlari().Sec);
    Isaretle(e->grOdemeler, e->OdemeSutunlari().Sec);
    for (QAction* a :
         {e->actSecimiKapat, e->actTumBelgeleriKapat, e->actKapatmaKaydiSil, e->actKayitlariDuzelt})
        EXPECT_FALSE(a->isVisible()) << a->text().toStdString();
    // Reached by its shortcut all the same, the run is refused.
    e->actSecimiKapat->trigger();
    // The table is counted, since a refused run has to leave no link at all.
    EXPECT_EQ(TohumTest::SatirSayisi(Db(), QStringLiteral("CARI_KAPATMA"), QString()), 0);
}

// Closes everything without ticks, then takes the payment away behind the screen's back, so that
// its links lead nowhere and the repair has something to do.
TEST_F(BelgeKapatmaEkrani, CloseAllAndRepairOfLinksWhosePaymentIsGone) {
    auto e = Ekran(true);
    Mesaj().Cevaplar.push_back(Kitaplik::dgHayir);
    e->actTumBelgeleriKapat->trigger();
    EXPECT_EQ(TohumTest::SatirSayisi(Db(), QStringLiteral("CARI_KAPATMA"), QString()), 0);
    e->actTumBelgeleriKapat->trigger();
    // One link for each document: 60 and 40 out of the payment of 100.
    EXPECT_EQ(TohumTest::SatirSayisi(Db(), QStringLiteral("CARI_KAPATMA"), QString()), 2);

    e->actKayitlariDuzelt->trigger();
    ASSERT_FALSE(Mesaj().Mesajlar.isEmpty());
    // The recorded messages hold title and text with a bar between them. With every payment
    // present the repair reports that there is nothing to do.
    EXPECT_EQ(Mesaj().Mesajlar.last(), QStringLiteral("DİKKAT !|Düzeltilecek Kayıt Bulunamadı"));
    // Deleted directly in the table and not through a screen, so the two links stay behind with an
    // ID that no longer exists.
    Calistir(QStringLiteral("DELETE FROM ISLEMLER WHERE ID = %1").arg(P));
    e->actKayitlariDuzelt->trigger();
    // The last message is the question itself. No answer is queued, so it is agreed to and both
    // links go.
    EXPECT_EQ(Mesaj().Mesajlar.last(), QStringLiteral("ONAY|Kayıtlar Düzeltilecektir. Onaylıyormusunuz ?"));
    EXPECT_EQ(TohumTest::SatirSayisi(Db(), QStringLiteral("CARI_KAPATMA"), QString()), 0);
}

// One document 30 days overdue gives an interest that can be worked out by hand. The list has to
// be empty before the prepare and again after a criterion changes.
TEST_F(BelgeKapatmaEkrani, OpenDocumentsShowDaysAndOnceRoundedInterestAfterPrepareOnly) {
    Calistir(QStringLiteral("DELETE FROM ISLEMLER"));
    const QDate gun(2026, 3, 1);
    Satir("F1", gun.addDays(-30).toString(Qt::ISODate).toLatin1().constData(), "1000", "0");
    // A payment without a link; it is there to make the screen tick its box by itself.
    Satir("T1", "2026-01-01", "0", "5");
    TFinans_AcikEvraklar e;
    e.CariHesapAl(QStringLiteral("120"));
    EXPECT_TRUE(e.aCariBakiyeyeGoreHesapla->isChecked()); // the payment of 5 is not closed
    e.aCariBakiyeyeGoreHesapla->setChecked(false);
    e.aHesapTarihi->SetDate(TDateTime::fromQDate(gun));
    e.aYillikFaizOrani->setValue(24);
    // The monthly rate follows the yearly one: 24 / 12 = 2.
    EXPECT_DOUBLE_EQ(e.aAylikFaiz->value(), 2);
    EXPECT_EQ(e.Grid()->RecordCount(), 0);
    e.FrameKontrol1->Hazirla();
    ASSERT_EQ(e.Grid()->RecordCount(), 1);
    TcxGridTableView* g = e.Grid();
    const auto deger = [g](const char* Alan) {
        return g->Value(0, g->ColumnByName(QString::fromLatin1(Alan))->Index());
    };
    // Negative, as the due date of 30 January lies before the calculation date.
    EXPECT_EQ(deger("GUN_SAYISI").toInt(), -30);
    // 1000 x 24 / 100 x 30 / 365 = 19.726. The value keeps its third decimal; it is the total
    // below that is rounded, 1.019,73.
    EXPECT_EQ(deger("FAIZ").toCurrency(), *Currency::tryParse(QStringLiteral("19.726")));
    // isVisible() would be false for any part of a window that is not shown; this asks whether the
    // label would be seen if the window were.
    EXPECT_TRUE(e.aKapatmaBilgi->isVisibleTo(&e));
    // The payment of 5 is not taken off, because the box for calculating by balance is unticked.
    EXPECT_EQ(e.aGenelBakiye->text(), QStringLiteral("1.019,73"));
    e.aYillikGunSayisi->setValue(360); // a changed criterion empties the list
    EXPECT_EQ(e.Grid()->RecordCount(), 0);
}

// The boxes act on a list that is already prepared: the grid keeps its two records, and
// GorunenKodlar() tells which of them are shown.
TEST_F(BelgeKapatmaEkrani, AgeingShowsTheTickedBalanceKinds) {
    // Debit and credit of 1000 each give the balance of 0 that the third box stands for; 120 owes
    // 110 - 100 = 10.
    Calistir(QStringLiteral("INSERT INTO CARI (KODU, UNVANI, HESAP_TIPI) VALUES ('121', 'Denk', 0)"));
    Calistir(QStringLiteral("INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, CARI_KOD, TARIH, BORC, "
                            "ALACAK) VALUES (4, 22, 1, '121', '2026-01-01', 1000, 1000)"));
    TFinans_BakiyeYaslandirma e;
    e.aTarih2->SetDate(TDateTime::fromQDate(QDate(2026, 2, 1)));
    e.FrameKontrol1->Hazirla();
    EXPECT_EQ(e.Grid()->RecordCount(), 2);
    EXPECT_EQ(e.GorunenKodlar(), QStringList({QStringLiteral("120")}));
    e.aBakiyesizler->setChecked(true);
    EXPECT_EQ(e.GorunenKodlar().size(), 2);
    // With debit and credit balances both off, the account with the balance of 0 is the one left.
    e.aBorcBakiyesi->setChecked(false);
    e.aAlacakBakiyesi->setChecked(false);
    EXPECT_EQ(e.GorunenKodlar(), QStringList({QStringLiteral("121")}));
}

// Keeps what would be sent, with whether each attachment was there at the time.
struct TPostaKaydi : RaporAktar::IPostaGonderici {
    QList<RaporAktar::TEPosta> Gonderilen;
    QList<bool> EkVardi;
    // The attachment is looked at during the call, as the file may be gone once the sender
    // returns. Exactly one that is not empty counts as there; a missing file has the size 0. The
    // answer is success every time.
    bool Gonder(const RaporAktar::TEPosta& Posta, QString*) override {
        Gonderilen << Posta;
        EkVardi << (Posta.Ekler.size() == 1 && QFile(Posta.Ekler.first()).size() > 0);
        return true;
    }
};

// Three accounts with a balance, one of them without an address, are ticked and mailed. Two
// letters go out, and the third account is named in the closing message.
TEST_F(BelgeKapatmaEkrani, LettersGoOnePerAccountToItsOwnAddresses) {
    Calistir(QStringLiteral("UPDATE CARI SET EPOSTA = 'alici@ornek.com.tr' WHERE KODU = '120'"));
    Calistir(
        QStringLiteral("INSERT INTO CARI (KODU, UNVANI, HESAP_TIPI, EPOSTA, FIRMA_YETKILISI) VALUES ('320', "
                       "'Satıcı Ltd.', 1, 'satici@ornek.com.tr', 'Ayşe Hanım')"));
    // No address, yet a balance from the movement below, so it is listed and can be ticked.
    Calistir(QStringLiteral("INSERT INTO CARI (KODU, UNVANI, HESAP_TIPI) VALUES ('200', 'Adressiz', 0)"));
    Calistir(QStringLiteral(
        "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, CARI_KOD, TARIH, BORC, ALACAK) "
        "VALUES (5, 22, 1, '320', '2026-01-01', 0, 70)"));
    Calistir(QStringLiteral(
        "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, CARI_KOD, TARIH, BORC, ALACAK) "
        "VALUES (6, 22, 1, '200', '2026-01-01', 9, 0)"));
    // Kept here too after it is handed over, so the test can read what was recorded.
    auto posta = std::make_shared<TPostaKaydi>();
    RaporAktar::PostaGondericiAyarla(posta);
    TFinnas_BakiyeMutabakatMektubu e;
    e.aTarih->SetDate(TDateTime::fromQDate(QDate(2026, 3, 1)));
    // The range is entered the wrong way round. Preparing swaps the codes and moves the first
    // title along with its code, so the three accounts from 120 to 320 are found.
    e.aCariKodu1->SetEditValue(Variant(QStringLiteral("320")));
    e.aCariKodu2->SetEditValue(Variant(QStringLiteral("120")));
    e.aUnvan1->SetCaption(QStringLiteral("Satıcı Ltd."));
    e.FrameKontrol1->Hazirla();
    EXPECT_EQ(e.aCariKodu1->EditText(), QStringLiteral("120"));
    EXPECT_EQ(e.aCariKodu2->EditText(), QStringLiteral("320"));
    EXPECT_EQ(e.aUnvan2->Caption(), QStringLiteral("Satıcı Ltd."));
    ASSERT_EQ(e.Grid()->RecordCount(), 3);

    e.actMutabakatMektubu->trigger(); // nothing ticked
    EXPECT_EQ(Mesaj().Mesajlar.last(), QStringLiteral("DİKKAT !|Listeden kayıt seçiniz."));
    e.aTumunuSec->setChecked(true);
    const auto secili = e.SeciliHesaplar();
    ASSERT_EQ(secili.size(), 3u);
    QStringList hitaplar;
    for (const auto& m : secili)
        hitaplar << m.Kodu + u'=' + m.FirmaYetkilisi;
    // An account with no contact person gets the general form of address instead of an empty one.
    EXPECT_TRUE(hitaplar.contains(QStringLiteral("120=Sayın Yetkili")));
    EXPECT_TRUE(hitaplar.contains(QStringLiteral("320=Sayın Ayşe Hanım")));

    EXPECT_EQ(e.MektuplariGonder(false), 2);
    ASSERT_EQ(posta->Gonderilen.size(), 2);
    QStringList alicilar;
    for (const auto& p : posta->Gonderilen)
        alicilar << p.Alicilar.join(u',') + u'|' + p.Konu;
    // Sorted, so the check does not depend on the order in which the letters left.
    alicilar.sort();
    EXPECT_EQ(alicilar,
              QStringList({QStringLiteral("alici@ornek.com.tr|Cari Mutabakat Mektubu - Alıcı A.Ş."),
                           QStringLiteral("satici@ornek.com.tr|Cari Mutabakat Mektubu - Satıcı Ltd.")}));
    EXPECT_EQ(posta->EkVardi, QList<bool>({true, true}));
    EXPECT_TRUE(Mesaj().Mesajlar.last().contains(QStringLiteral("E-posta adresi olmayan hesaplar: 200")));
    // The sender is global; taken back here so that later tests do not write into this record.
    RaporAktar::PostaGondericiAyarla(nullptr);
}

// First runs a listed report with an account as its criterion, then tries to open its text without
// and with the console's right, and last puts a statement in it that would change data.
TEST_F(BelgeKapatmaEkrani, CustomReportTextIsUnlockedByTheConsoleRightAndRunsOnlyASelect) {
    Calistir(QStringLiteral(
        "INSERT INTO ISLEMLISTE (ISLEM_ID, ISLEM_KODU, CARI_KOD, TARIH, BELGE_NO, TUTAR) VALUES "
        "(900, 17, '120', '2026-05-02', 'S1', 40)"));
    // The console is registered as a screen but the user is given no right on it yet. With the
    // loaded flag set, this counts as refused.
    YetkiKontrol::YetkiEkraniEkle(YetkiKontrol::ytEkran, YetkiKontrol::mdYonetim, 1100,
                                  QStringLiteral("TVeriYonetici_Sanal"), QStringLiteral("SQL Konsolu"),
                                  nullptr, Variant::null());
    YetkiKontrol::YetkilerYuklendiAyarla(true);
    TOzelRaporlar e;
    e.FrameKontrol1->Hazirla();
    EXPECT_EQ(Mesaj().Mesajlar.last(), QStringLiteral("UYARI|Lütfen Listeden bir rapor seçiniz..."));
    e.aCariKodu->SetEditValue(Variant(QStringLiteral("120")));
    e.aRaporlistesi->setCurrentRow(0);
    // Called by hand after the row is set. The text it builds takes in the account's condition
    // because a code is already entered.
    e.RaporSecildi();
    EXPECT_TRUE(e.aSorgu_GY->toPlainText().contains(QStringLiteral("AND ISLEMLISTE.CARI_KOD=:pCariKodu ")));
    e.FrameKontrol1->Hazirla();
    ASSERT_EQ(e.Grid()->RecordCount(), 1);
    EXPECT_EQ(
        e.Grid()->Value(0, e.Grid()->ColumnByName(QStringLiteral("grListeIRSALIYE_NO"))->Index()).toString(),
        QStringLiteral("S1"));

    // Without the console's right the text stays locked.
    e.SorguyuAc();
    EXPECT_FALSE(e.aSorgu_GY->isEnabled());
    YetkiKontrol::YetkiBilgisiEkle(YetkiKontrol::YetkiModulKodu(YetkiKontrol::mdYonetim), 1100, false, true,
                                   false, false, false, false, Variant::null());
    e.SorguyuAc();
    // The right on another screen, the console, decides here, and it takes effect without building
    // the report screen again.
    EXPECT_TRUE(e.aSorgu_GY->isEnabled());
    e.aSorgu_GY->setPlainText(QStringLiteral("UPDATE CARI SET UNVANI = 'X'"));
    e.FrameKontrol1->Hazirla();
    EXPECT_TRUE(Mesaj().Mesajlar.last().startsWith(QStringLiteral("HATA|Sadece tek bir SELECT")));
    // The columns of the report that ran before are gone too, so its rows cannot be taken for the
    // result of the refused text.
    EXPECT_EQ(e.Grid()->ColumnCount(), 0);
    // Read from the table itself: the title is unchanged, so the statement did not run.
    EXPECT_EQ(TohumTest::Deger(Db(), QStringLiteral("SELECT UNVANI FROM CARI WHERE KODU = '120'")),
              QStringLiteral("Alıcı A.Ş."));
}

// Two accounts with balances of opposite kinds are selected together. Each has to get a letter
// with its own figure at its own address.
TEST_F(BelgeKapatmaEkrani, BalanceReportLettersAreMailedEachToItsOwnAccount) {
    Calistir(QStringLiteral("UPDATE CARI SET EPOSTA = 'alici@ornek.com.tr' WHERE KODU = '120'"));
    Calistir(QStringLiteral(
        "INSERT INTO CARI (KODU, UNVANI, HESAP_TIPI, EPOSTA, PASIF) VALUES ('121', 'Başka', 0, "
        "'baska@ornek.com.tr', 'F')"));
    Calistir(QStringLiteral(
        "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, CARI_KOD, TARIH, BORC, ALACAK) "
        "VALUES (7, 22, 1, '121', '2026-01-01', 0, 25)"));
    auto posta = std::make_shared<TPostaKaydi>();
    RaporAktar::PostaGondericiAyarla(posta);
    TCari_HesapBakiyeler e;
    e.aBakiyeTarihi->SetDate(TDateTime::fromQDate(QDate(2026, 2, 1)));
    // With neither kind of balance ticked there is nothing to list, and the screen says so instead
    // of showing an empty list.
    e.aBorcBakiyesi->setChecked(false);
    e.aAlacakBakiyesi->setChecked(false);
    e.FrameKontrol1->Hazirla();
    EXPECT_EQ(Mesaj().Mesajlar.last(),
              QStringLiteral("DİKKAT !|Lütfen bakiye seçeneklerden en ez birini seçiniz."));
    e.aBorcBakiyesi->setChecked(true);
    e.aAlacakBakiyesi->setChecked(true);
    e.FrameKontrol1->Hazirla();
    EXPECT_EQ(e.Kodlar(), QStringList({"120", "121"}));
    // Letters are made for the selected rows, not for all that are listed.
    e.Grid()->SelectAll();
    const auto mektup = e.MektupSatirlari();
    ASSERT_EQ(mektup.size(), 2u);
    // A credit of 25 and no debit gives "ALACAK". The amount in words comes from the program's own
    // function, so the test checks its place in the sentence and not its wording.
    EXPECT_TRUE(mektup[1].BAKIYEMETNI.endsWith(QStringLiteral("25,00 TL ALACAK Bakiyesi vermektedir. (") +
                                               Donusumler::TutarLiraKurusMetni(Currency(25)) +
                                               QStringLiteral(" TL)")));
    EXPECT_EQ(e.MutabakatGonder(), 2);
    ASSERT_EQ(posta->Gonderilen.size(), 2);
    for (const RaporAktar::TEPosta& p : posta->Gonderilen) {
        // Exactly one recipient, so no account sees another's address. The subject ends with the
        // account's title, which tells whose letter it is whatever the order.
        ASSERT_EQ(p.Alicilar.size(), 1);
        EXPECT_EQ(p.Alicilar[0], p.Konu.endsWith(QStringLiteral("Başka"))
                                     ? QStringLiteral("baska@ornek.com.tr")
                                     : QStringLiteral("alici@ornek.com.tr"));
    }
    EXPECT_EQ(posta->EkVardi, QList<bool>({true, true}));
    RaporAktar::PostaGondericiAyarla(nullptr);
}

// The summary has a line for the whole list and one for the ticked rows, each with date, days and
// amount. Ticking a single row has to fill the second.
TEST_F(BelgeKapatmaEkrani, DetailedCollectionListSummarisesTheTickedRows) {
    TFinans_Ayrintili_Tahsilat_Listesi e;
    e.aCariKodu->SetEditValue(Variant(QStringLiteral("120")));
    e.aHesapTarihi->SetDate(TDateTime::fromQDate(QDate(2026, 1, 21)));
    e.FrameKontrol1->Hazirla();
    ASSERT_EQ(e.Grid()->RecordCount(), 2);
    EXPECT_TRUE(e.aKapatmaBilgi->isVisibleTo(&e));
    EXPECT_EQ(e.aOzet[0][2]->text(), QStringLiteral("110,00"));
    // Nothing is ticked yet, so the date stays empty rather than showing some default.
    EXPECT_EQ(e.aOzet[3][0]->text(), QString());
    TcxGridColumn* sec = e.Grid()->ColumnByName(QStringLiteral("SEC"));
    ASSERT_TRUE(sec);
    // The second row is F2, due on 20 January with 50. Against the calculation date of 21 January
    // that is -1 day.
    e.Grid()->SetValue(1, sec->Index(), Variant(true));
    e.Grid()->OnEditValueChanged(e.Grid(), sec);
    EXPECT_EQ(e.aOzet[3][0]->text(), QStringLiteral("20.01.2026"));
    EXPECT_EQ(e.aOzet[3][1]->text(), QStringLiteral("-1"));
    EXPECT_EQ(e.aOzet[3][2]->text(), QStringLiteral("50,00"));
}

TEST_F(BelgeKapatmaEkrani, RiskAnalysisListsEveryAccountWithItsStatus) {
    // The balance is 60 + 50 - 100 = 10. With a limit of 100 the ratio, 10 / 100 as a percentage,
    // is 10 too, and the account stays under its limit.
    Calistir(QStringLiteral("UPDATE CARI SET RISK_LIMITI = 100 WHERE KODU = '120'"));
    TFinans_BakiyeRiskAnalizi e;
    e.FrameKontrol1->Hazirla();
    ASSERT_EQ(e.Grid()->RecordCount(), 1);
    TcxGridTableView* g = e.Grid();
    EXPECT_EQ(g->Value(0, g->ColumnByName(QStringLiteral("TOPLAMRISK"))->Index()).toCurrency(), Currency(10));
    EXPECT_EQ(g->Value(0, g->ColumnByName(QStringLiteral("RISK_ORANI"))->Index()).toCurrency(), Currency(10));
    EXPECT_EQ(g->Value(0, g->ColumnByName(QStringLiteral("DURUM"))->Index()).toString(),
              QStringLiteral("Limit Altında"));
}

} // namespace
