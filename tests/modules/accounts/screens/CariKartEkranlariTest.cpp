// The current-account card, quick list, statement and monthly summary shown for real on the
// documents' firm-year database, with movements written by the document save chain and the card
// typed with the keyboard only.
#include "core/lib/KitaplikOturum.h"
#include "core/lib/OrtakBelgeIslemleri.h"
#include "modules/accounts/CariEkranlariArayuzu.h"
#include "modules/accounts/screens/CariModulu.h"
#include "modules/accounts/screens/Form_CariAdresGiris.h"
#include "modules/accounts/screens/Form_CariHesapDetayHizli.h"
#include "modules/accounts/screens/Form_CariHesapListeHizli.h"
#include "modules/accounts/screens/Form_HesapAylikOzet.h"
#include "modules/accounts/screens/Frame_Hareketler.h"
#include "modules/documents/EFaturaOnKosullari.h"
#include "modules/documents/screens/Frame_IslemBaslik.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "tests/modules/accounts/screens/CariEkranOrtami.h"
#include "tests/support/Odak.h"
#include "tests/support/PencereDenetimi.h"
#include "tests/ui/framework/KartTestOrtami.h"
#include "ui/framework/DiyalogYerlesimi.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/MurvaExpress.h"
#include "ui/framework/VxTarihAraligi.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

using CariTest::Gun;

namespace {

class CariKartEkranlari : public CariTest::TCariEkranTesti {
protected:
    // The base class empties movements, accounts and the log but not the addresses, which several
    // tests here count.
    void SetUp() override {
        CariTest::TCariEkranTesti::SetUp();
        BelgeTest::Calistir(Db(), {QStringLiteral("DELETE FROM CARI_ADRES")});
    }
    // Writes the row directly, without the card, so it leaves no history row in LOG and the tests
    // can count LOG rows made by the screens alone. Without a contact name an empty text is
    // stored.
    void Cari(const QString& Kod, const QString& Unvan, const QString& Yetkili = {}) {
        BelgeTest::Calistir(
            Db(), {QStringLiteral("INSERT INTO CARI (KODU, UNVANI, FIRMA_YETKILISI, Pasif) VALUES ('%1', "
                                  "'%2', '%3', 'F')")
                       .arg(Kod, Unvan, Yetkili)});
    }
    // Counts the rows of a table that meet the condition; an empty condition counts the whole
    // table.
    int Say(const QString& Tablo, const QString& Kosul) { return TohumTest::SatirSayisi(Db(), Tablo, Kosul); }
    // The fixture account: before 2024 a debit of 500 and a credit of 700, then three movements.
    void EkstreHesabi() {
        Cari(QStringLiteral("C1"), QStringLiteral("ÇINAR GIDA"));
        Kaydet({.IslemKodu = 13,
                .BelgeNo = "F0",
                .Tarih = Gun(2023, 6, 1),
                .CariKod = "C1",
                .Borc = Currency(500)});
        Kaydet({.IslemKodu = 52,
                .BelgeNo = "T0",
                .Tarih = Gun(2023, 7, 1),
                .CariKod = "C1",
                .Alacak = Currency(700)});
        Kaydet({.IslemKodu = 13,
                .BelgeNo = "F1",
                .Tarih = Gun(2024, 1, 10),
                .CariKod = "C1",
                .Borc = Currency(100)});
        Kaydet({.IslemKodu = 52,
                .BelgeNo = "T1",
                .Tarih = Gun(2024, 2, 5),
                .CariKod = "C1",
                .Alacak = Currency(30)});
        // Dated the 29th on purpose, so that a February ending on the 28th would lose it. The raw
        // value counts ten-thousandths: 502500 is 50.25.
        Kaydet({.IslemKodu = 13,
                .BelgeNo = "F2",
                .Tarih = Gun(2024, 2, 29),
                .CariKod = "C1",
                .Borc = Currency::fromRaw(502500)});
    }
};

// Returns the shared statement with a custom period from the first to the last day of 2024. The
// period is set on each call, since an earlier test may have left another one. The caller still
// has to open an account with Ac.
TCari_Hareketler* Ekstre2024() {
    TCari_Hareketler* e = Cari_HareketlerOrnegi();
    e->aTarihAraligi()->SetDonem(MurvaExpress::tadOzelTarih);
    e->aTarihAraligi()->SetBaslangic(Gun(2024, 1, 1));
    e->aTarihAraligi()->SetBitis(Gun(2024, 12, 31));
    return e;
}

// The signed running balances in the order shown.
QList<double> Bakiyeler(TCari_Hareketler* e) {
    QList<double> r;
    for (int k : e->GorunenSira())
        r << e->Ekstre().Satirlar[size_t(k)].Bakiye.toDouble();
    return r;
}

} // namespace

TEST_F(CariKartEkranlari, ANewCardTypedByKeysIsSavedWithOneHistoryRowAndFoundByThePicker) {
    TCari_HesapKarti* kart = Cari_HesapKartiOrnegi();
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(KartTest::Gorundu(kart));
        // The account table is empty, so the proposed code is the first one.
        EXPECT_EQ(kart->aCariKodu()->EditText(), QStringLiteral("0000001"));
        // The focus arrives through the event loop, hence the wait. It may sit on the editor
        // itself or on a line edit inside it, so both are accepted. Typing earlier would send the
        // keys elsewhere.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return kart->aCariKodu()->isAncestorOf(QApplication::focusWidget()) ||
                   QApplication::focusWidget() == kart->aCariKodu();
        }));
        // The picture is only kept for looking at; nothing compares it.
        kart->grab().save(TestSupport::suiteTempDir() + QStringLiteral("/h74-cari-kart.png"));
        KartTest::Tus(Qt::Key_Tab);
        KartTest::Yaz(QStringLiteral("ışık ticaret"));
        KartTest::Tus(Qt::Key_F2);
        // A refused save leaves the card open. It is reported with the kept messages and then
        // closed, because Ac below does not return while the card is shown.
        if (kart->isVisible()) {
            ADD_FAILURE() << "the card stayed open: " << KartTest::Mesaj().Mesajlar.join(u'\n').toStdString();
            kart->reject();
        }
    });
    kart->setWindowTitle(QStringLiteral("YENİ CARİ HESAP"));
    // Opens a new card for -1 and runs the code prepared above while it waits. True means the card
    // was saved, not cancelled.
    EXPECT_TRUE(kart->Ac(-1));
    EXPECT_EQ(Say(QStringLiteral("CARI"), QStringLiteral("KODU = '0000001' AND UNVANI = 'IŞIK TİCARET'")), 1);
    EXPECT_EQ(Say(QStringLiteral("LOG"),
                  QStringLiteral("BELGE_TIPI = 97 AND BELGENO = '0000001' AND ISLEM_TIPI = 0")),
              1);
    // The count without a condition shows that the save wrote no second history row of another
    // kind.
    EXPECT_EQ(Say(QStringLiteral("LOG"), {}), 1);

    TCari_ListeHizli_Sanal* liste = Cari_ListeHizli_SanalOrnegi();
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(KartTest::Gorundu(liste));
        EXPECT_EQ(liste->KayitSayisi, 1);
        // The grid's inner widget needs the focus, as Return has to reach the row and not the
        // search field.
        liste->grListe()->Site()->setFocus();
        KartTest::Tus(Qt::Key_Return);
        if (liste->isVisible()) liste->reject();
    });
    // "ış" in Turkish lower case meets "IŞIK".
    EXPECT_TRUE(liste->Execute(QStringLiteral("ış")));
    EXPECT_EQ(liste->CariKodu, QStringLiteral("0000001"));
}

TEST_F(CariKartEkranlari, TheQuickListFindsByCodeTitleAndContactsInTurkishCase) {
    Cari(QStringLiteral("ABC01"), QStringLiteral("KARA TİCARET"));
    Cari(QStringLiteral("X2"), QStringLiteral("İSTANBUL ŞUBESİ"));
    Cari(QStringLiteral("X3"), QStringLiteral("DENİZ AŞ"), QStringLiteral("Abc Yılmaz"));
    Cari(QStringLiteral("X4"), QStringLiteral("IŞIK LTD"));
    // This title contains "ABC" and would match the first search, so its absence from the results
    // shows that passive accounts are left out.
    BelgeTest::Calistir(
        Db(), {QStringLiteral("INSERT INTO CARI (KODU, UNVANI, Pasif) VALUES ('X5', 'ABC PASİF', 'T')")});
    TCari_ListeHizli_Sanal* liste = Cari_ListeHizli_SanalOrnegi();
    struct TDurum {
        const char* Aranan;
        QStringList Kodlar;
    };
    for (const TDurum& d : {TDurum{"abc", {"X3", "ABC01"}}, TDurum{"ış", {"X4"}}, TDurum{"istanbul", {"X2"}},
                            TDurum{"", {"X3", "X4", "X2", "ABC01"}}}) {
        SCOPED_TRACE(d.Aranan);
        liste->Ara(false, QString::fromUtf8(d.Aranan));
        QStringList kodlar;
        for (const auto& s : liste->Satirlar())
            kodlar << s.KODU;
        EXPECT_EQ(kodlar, d.Kodlar); // by title in Turkish order, the passive account never
    }
}

TEST_F(CariKartEkranlari, AnAccountWithMovementsIsNotDeletedAndOneWithoutGoesWithItsRows) {
    Cari(QStringLiteral("D1"), QStringLiteral("HAREKETLİ"));
    Cari(QStringLiteral("D2"), QStringLiteral("HAREKETSİZ"));
    // D2 gets an address so the deletion has a dependent row to take along.
    BelgeTest::Calistir(
        Db(),
        {QStringLiteral("INSERT INTO CARI_ADRES (CARI_KODU, ADRES_KODU, UNVAN) VALUES ('D2', 'A', 'X')")});
    Kaydet(
        {.IslemKodu = 13, .BelgeNo = "F9", .Tarih = Gun(2024, 1, 2), .CariKod = "D1", .Borc = Currency(10)});
    TCari_ListeHizli_Sanal* liste = Cari_ListeHizli_SanalOrnegi();
    // The shared beginning finds both accounts. In title order HAREKETLİ is record 0 and
    // HAREKETSİZ record 1, which the focus calls below rely on.
    liste->Ara(false, QStringLiteral("HAREKET"));
    ASSERT_EQ(liste->KayitSayisi, 2);
    liste->grListe()->SetFocusedRecordIndex(0); // HAREKETLİ
    // D1 has a movement, so Sil returns false, tells why and leaves the row. The next deletion
    // runs on the same list without searching again.
    EXPECT_FALSE(liste->Sil());
    EXPECT_TRUE(KartTest::Mesaj().Mesajlar.join(u'\n').contains(
        QStringLiteral("\"D1\" Kodlu Cari Hesap işlem görmüştür.")));
    EXPECT_EQ(Say(QStringLiteral("CARI"), QStringLiteral("KODU = 'D1'")), 1);
    liste->grListe()->SetFocusedRecordIndex(1);
    EXPECT_TRUE(liste->Sil());
    EXPECT_EQ(Say(QStringLiteral("CARI"), QStringLiteral("KODU = 'D2'")), 0);
    EXPECT_EQ(Say(QStringLiteral("CARI_ADRES"), QStringLiteral("CARI_KODU = 'D2'")), 0);
    // The history marks a deletion with kind 2; elsewhere in these tests a new card gives 0 and a
    // changed one 1.
    EXPECT_EQ(Say(QStringLiteral("LOG"), QStringLiteral("ISLEM_TIPI = 2 AND BELGENO = 'D2'")), 1);
}

TEST_F(CariKartEkranlari, TheStatementCarriesForward200CreditAndBalancesFollowTheShownOrder) {
    EkstreHesabi();
    TCari_Hareketler* e = Ekstre2024();
    e->resize(1200, 700);
    e->Ac(QStringLiteral("C1"));
    QApplication::processEvents();
    EXPECT_EQ(e->aUnvan()->Caption(), QStringLiteral("ÇINAR GIDA"));
    // One carried-forward row and the three movements of 2024; those of 2023 appear only inside
    // the carried amount.
    ASSERT_EQ(e->grCariHareket()->RecordCount(), 4);
    const auto& devir = e->Ekstre().Satirlar[0];
    EXPECT_TRUE(devir.Devir);
    EXPECT_EQ(devir.Alacak, Currency(200));
    EXPECT_EQ(devir.Aciklama, QStringLiteral("01.01.2024 Tarihli Devir Bakiyesi"));
    // Step by step: 200 credit gives -200, F1 adds 100 for -100, T1 takes 30 for -130, and F2 adds
    // 50.25 for -79.75. Debit counts as plus, credit as minus.
    EXPECT_EQ(Bakiyeler(e), (QList<double>{-200, -100, -130, -79.75}));
    // The footer: debit minus credit of the shown rows, on its side.
    const auto& alt = e->grCariHareket()->FooterSummaryItems();
    QString bakiye;
    // The footer item is found through its column's name, so the check does not depend on the
    // order in which the totals were added.
    for (int i = 0; i < int(alt.size()); ++i)
        if (alt[size_t(i)].Column->Name() == QLatin1String("grCariHareketBakiye"))
            bakiye = e->grCariHareket()->FooterSummaryValue(i).toString();
    // The raw value -797500 is -79.75, the last running balance. The (A) checked next marks the
    // credit side.
    EXPECT_EQ(bakiye, OrtakBelgeIslemleri::BakiyeFormatla(Currency::fromRaw(-797500)));
    EXPECT_TRUE(bakiye.contains(QStringLiteral("(A)")));
    e->show();
    QApplication::processEvents();
    e->grab().save(TestSupport::suiteTempDir() + QStringLiteral("/h74-cari-ekstre.png"));

    // Sorted by date descending: the running balance starts with the newest row.
    e->grCariHareket()->Columns(2)->SetSortOrder(soDescending);
    // The balances are worked out again some time after the sort order changes, so the first value
    // is awaited instead of read at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Bakiyeler(e).value(0) == 50.25; }, 2000))
        << Bakiyeler(e).value(0);
    // From the newest row down: F2 gives 50.25, T1 takes 30 for 20.25, F1 adds 100 for 120.25, and
    // the carried 200 credit ends at -79.75. The closing figure is the same in either direction.
    EXPECT_EQ(Bakiyeler(e), (QList<double>{50.25, 20.25, 120.25, -79.75}));
    // Filtered to the invoices: the carried-forward row is hidden and counts no more.
    e->grCariHareket()->Columns(2)->SetSortOrder(soNone);
    e->grCariHareket()->Filtering().SetFilterRowText(e->grCariHareket()->Columns(8), QStringLiteral("F"));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // Only F1 and F2 remain: 100, then 100 + 50.25 = 150.25. Had the hidden carried row
            // still counted, the list would begin at -100.
            return Bakiyeler(e) == QList<double>{100, 150.25};
        },
        2000))
        << Bakiyeler(e).size();
    // The filter is emptied before the print rows are taken, because those follow what is shown;
    // the carried-forward row has to be back as the first one.
    e->grCariHareket()->Filtering().SetFilterRowText(e->grCariHareket()->Columns(8), QString());
    e->hide();

    // The print takes the rows as shown, with the balance in Turkish.
    const auto satirlar = e->RaporTablosunuDoldur();
    ASSERT_FALSE(satirlar.empty());
    EXPECT_EQ(satirlar.front().Bakiye, QStringLiteral("-200,00"));
    EXPECT_EQ(e->EkstreDegiskenleri().value(QStringLiteral("Cari_Kodu")).toString(), QStringLiteral("C1"));
}

// Passing through the account field keeps the statement on screen; preparing it again keeps the
// focused movement; the account and special-code name columns show names, the code columns codes.
TEST_F(CariKartEkranlari, TheStatementStaysWhenTheAccountFieldIsLeftAsItWasAndARefreshKeepsTheRow) {
    EkstreHesabi();
    // Only the header row of F1 gets the special code, and the group table gives that code a name,
    // so the name column and the code column can be told apart.
    BelgeTest::Calistir(
        Db(),
        {QStringLiteral("DELETE FROM GRUPLAR WHERE GRUP_TURU = 10"),
         QStringLiteral(
             "INSERT INTO GRUPLAR (GRUP_TURU, GRUP_KODU, GRUP_ADI) VALUES (10, 'B1', 'BAYİ SATIŞI')"),
         QStringLiteral("UPDATE ISLEMLER SET OZEL_KOD = 'B1' WHERE BELGE_NO = 'F1' AND TABLO_KODU = 1")});
    TCari_Hareketler* e = Ekstre2024();
    e->resize(1200, 700);
    e->show();
    e->Ac(QStringLiteral("C1"));
    QApplication::processEvents();
    TcxGridTableView* g = e->grCariHareket();
    ASSERT_EQ(g->RecordCount(), 4);
    // Reads a cell by column name, so the checks do not depend on column positions. The name has
    // to exist, as the found column is used directly.
    const auto hucre = [g](int Kayit, const char* Sutun) {
        return g->Value(Kayit, g->ColumnByName(QLatin1String(Sutun))->Index()).toString();
    };
    // The row of F1 is searched by its document number; -1 means it is missing and stops the test.
    int f1 = -1;
    for (int k = 0; k < g->RecordCount(); ++k)
        if (hucre(k, "grCariHareketBelgeNo") == u"F1") f1 = k;
    ASSERT_GE(f1, 0);
    EXPECT_EQ(hucre(f1, "grCariHareketCariKod"), QStringLiteral("ÇINAR GIDA"));
    EXPECT_EQ(hucre(f1, "grCariHareketOzelKod"), QStringLiteral("BAYİ SATIŞI"));
    EXPECT_EQ(hucre(f1, "grCariHareketOzelKod1Kodu"), QStringLiteral("B1"));

    g->SetFocusedRowIndex(2);
    // The document number is remembered because record indexes may differ after the refresh; the
    // number still identifies the movement.
    const QString odak = hucre(g->FocusedRecordIndex(), "grCariHareketBelgeNo");
    e->aCariKodu()->setFocus();
    QApplication::processEvents();
    // The key goes to the widget that really holds the focus, which can be a part inside the
    // account editor. Leaving the field with an unchanged code must neither empty the grid nor
    // move its focused row.
    QTest::keyClick(TestSupport::odaktaki(), Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(g->RecordCount(), 4);
    EXPECT_EQ(g->FocusedRowIndex(), 2);
    // Unlike leaving the field, this reads the rows again, so the focus has to be found anew.
    e->Hazirla();
    QApplication::processEvents();
    ASSERT_EQ(g->RecordCount(), 4);
    ASSERT_GE(g->FocusedRecordIndex(), 0);
    EXPECT_EQ(hucre(g->FocusedRecordIndex(), "grCariHareketBelgeNo"), odak);
    e->hide();
}

TEST_F(CariKartEkranlari, TheStatementWithoutAnAccountIsRefusedAndSideTabsShowOnlyWithRows) {
    EkstreHesabi();
    TCari_Hareketler* e = Ekstre2024();
    // The shared statement may still hold an account from an earlier test, so the field is emptied
    // explicitly before asking for the rows.
    e->aCariKodu()->SetEditValue(Variant(QString()));
    e->Hazirla();
    EXPECT_TRUE(e->CariHesapSecilmedi);
    EXPECT_TRUE(KartTest::Mesaj().Mesajlar.join(u'\n').contains(CariEkstresi::CariSecilmediMesaji));
    // Opening with a code after the refusal shows that the refused state does not stay behind.
    e->Ac(QStringLiteral("C1"));
    QStringList sekmeler;
    for (int i = 0; i < e->cxGrid1()->count(); ++i)
        sekmeler << e->cxGrid1()->tabText(i);
    // Movements always; the summary because there are movements; nothing else has rows.
    EXPECT_EQ(sekmeler, (QStringList{QStringLiteral("&Hareketler"), QStringLiteral("&Özet")}));
    EXPECT_EQ(e->SekmeGridi(CariEkstreSekmeleri::skOzet)->RecordCount(), 2); // invoices and collections
}

TEST_F(CariKartEkranlari, TheMonthlySummaryHas13RowsWithALeapFebruaryAndFootersEqualToTheSums) {
    EkstreHesabi();
    THesapAylikOzet* o = HesapAylikOzetOrnegi();
    o->Doldur(QStringLiteral("C1"), QStringLiteral("ÇINAR GIDA"), HesapAylikOzet::htCari, 0);
    // One opening row and twelve months. Row 0 is therefore the period's start and row n is month
    // n, so February is row 2.
    ASSERT_EQ(o->grListe()->RecordCount(), 13);
    EXPECT_EQ(o->grListe()->DisplayText(0, 0), QStringLiteral("DÖNEM BAŞI"));
    EXPECT_EQ(o->grListe()->DisplayText(2, 0), QStringLiteral("ŞUBAT 2024"));
    EXPECT_EQ(o->Ozet().Satirlar[2].Borc, Currency::fromRaw(502500)); // the 29th counts in February
    EXPECT_EQ(o->Ozet().Satirlar[0].Alacak, Currency(200));
    // The closing side: 200 credit carried, plus 30 credit, less 100 and 50.25 debit, leaves 79.75
    // credit, raw 797500.
    EXPECT_EQ(o->Ozet().KapanisAlacak, Currency::fromRaw(797500));
    EXPECT_EQ(o->aHesapKodu()->text(), QStringLiteral("C1"));
    EXPECT_FALSE(o->grListe()->Columns(5)->Visible()); // local money: no currency bands
}

TEST_F(CariKartEkranlari, ThePickerReturnsTheChosenCodeToADocumentsAccountEditor) {
    Cari(QStringLiteral("M7"), QStringLiteral("MAVİ DENİZ"));
    Cari(QStringLiteral("M8"), QStringLiteral("MAVİ KUŞ"));
    // The account part of the document header, as the document screen holds it.
    IslemBaslik::TFrameCariHesap baslik;
    // A piece of the title in lower case stands in the code field. It fits MAVİ KUŞ and not MAVİ
    // DENİZ, so the picker opens with one row.
    baslik.aCariKodu->SetEditValue(Variant(QStringLiteral("kuş")));
    TCari_ListeHizli_Sanal* liste = Cari_ListeHizli_SanalOrnegi();
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(KartTest::Gorundu(liste));
        ASSERT_EQ(liste->KayitSayisi, 1);
        liste->grListe()->Site()->setFocus();
        KartTest::Tus(Qt::Key_Return);
        if (liste->isVisible()) liste->reject();
    });
    // Opens the picker and waits; the chosen account must arrive both as the code in the editor
    // and as the loaded account record.
    baslik.CariSec();
    EXPECT_EQ(baslik.aCariKodu->EditText(), QStringLiteral("M8"));
    EXPECT_EQ(baslik.CariKaydi.Unvani, QStringLiteral("MAVİ KUŞ"));
}

TEST_F(CariKartEkranlari, TheCardQueriesTheTaxpayerFillsItsListsAndComputesTheRiskTab) {
    Cari(QStringLiteral("R1"), QStringLiteral("RİSKLİ AŞ"));
    // The cheque falls due in 2099, so it is not yet due whenever the test runs and counts as held
    // in the portfolio with 150.
    BelgeTest::Calistir(Db(),
                        {QStringLiteral("DELETE FROM KAMBIYO"),
                         QStringLiteral("INSERT INTO KAMBIYO (ID, KAMBIYO_TURU, SONDURUM, VADESI, CARI_KOD, "
                                        "TUTAR, BELGE_NO) VALUES (1, 0, 0, '2099-01-01', 'R1', 150, 'Ç1')")});
    Kaydet({.IslemKodu = 13,
            .BelgeNo = "F1",
            .Tarih = Gun(2024, 1, 10),
            .CariKod = "R1",
            .Borc = Currency(100)});
    const int id = TohumTest::Deger(Db(), QStringLiteral("SELECT ID FROM CARI WHERE KODU = 'R1'")).toInt();
    TCari_HesapKarti* kart = Cari_HesapKartiOrnegi();
    // The e-Noter service answered by a local stand-in; the card fills through the engine.
    QString sorulan;
    kart->MukellefSorgusu = [&](const QString& No, ENoterServisleri::TTCKimlikBilgisi& b) {
        sorulan = No;
        b.Basarili = true;
        b.Unvani = QStringLiteral("RİSKLİ ANONİM ŞİRKETİ");
        b.Adi = QStringLiteral("AYŞE");
        b.Soyadi = QStringLiteral("KAYA");
        b.VergiDairesiAdi = QStringLiteral("KADIKÖY");
        b.IsAdresi.MahalleSemt = QStringLiteral("MODA MAH.");
        b.IsAdresi.KapiNo = QStringLiteral("5");
        b.IsAdresi.DaireNo = QStringLiteral("3");
        b.IsAdresi.Il = QStringLiteral("İSTANBUL");
        b.IsAdresi.Ilce = QStringLiteral("KADIKÖY");
        return true;
    };
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(KartTest::Gorundu(kart));
        EXPECT_EQ(kart->aCariKodu()->EditText(), QStringLiteral("R1"));
        EXPECT_FALSE(kart->aCariKodu()->isEnabled()); // an existing account keeps its code
        kart->aVergiNo()->SetEditValue(Variant(QStringLiteral("1234567890")));
        EXPECT_TRUE(kart->MukellefBilgileriniDoldur(kart->aVergiNo()->EditText()));
        EXPECT_EQ(kart->Editor(QStringLiteral("VERGI_DAIRESI"))->EditText(), QStringLiteral("KADIKÖY"));
        // The door number 5 and the flat number 3 of the answer are joined into one part of the
        // address line; district and province are joined in the next check.
        EXPECT_TRUE(kart->Editor(QStringLiteral("ADRES1"))->EditText().contains(QStringLiteral("NO:5/3")));
        EXPECT_EQ(kart->Editor(QStringLiteral("ADRES_ILILCE"))->EditText(),
                  QStringLiteral("KADIKÖY / İSTANBUL"));
        // The intermediary's "VKN" button asks the integrator and takes the registered user's
        // title and alias; a short number is refused before any query.
        int araciSorgu = 0;
        // Counts the queries, so a refused click can be told from one that asked and got nothing.
        // Only the full ten-digit number is answered as registered.
        kart->AraciKurumSorgusu = [&](const QString& No) {
            ++araciSorgu;
            EntegratorBaglantisi::TBasitSonuc c;
            c.Basarili = true;
            c.Sonuc = Variant(No == QLatin1String("9876543210"));
            c.Unvan = QStringLiteral("ARACI DIŞ TİCARET AŞ");
            c.GelenPostaKutusuYolcuBeraberiURN = QStringLiteral("urn:mail:yolcu@araci");
            return c;
        };
        auto* vkn = qobject_cast<TcxCustomTextEdit*>(kart->Editor(QStringLiteral("ARACI_KURUM_VKN")));
        // The click handler is called directly below, so both the text editor and its handler must
        // exist first.
        ASSERT_TRUE(vkn && vkn->Properties()->OnButtonClick);
        // Offline, nothing is asked.
        bool internet = false;
        // Replaces the source of the e-invoice preconditions: a fixed number, and a connection
        // state read from the local variable at the time of each click.
        OrtakIslemler::EFaturaOnKosulKaynagiAyarla({[](QString& No) {
                                                        No = QStringLiteral("1111111111");
                                                        return true;
                                                    },
                                                    [&] { return internet; }});
        // Puts the default source back when this code is left, also when an ASSERT ends it early;
        // the replacement refers to a local variable that is gone by then.
        const auto kaynak = qScopeGuard([] { OrtakIslemler::EFaturaOnKosulKaynagiAyarla({}); });
        vkn->SetEditValue(Variant(QStringLiteral("9876543210")));
        // The kept messages are emptied before each refused click, because the comparison is with
        // the complete list and not with a part of it.
        KartTest::Mesaj().Mesajlar.clear();
        vkn->Properties()->OnButtonClick(vkn, 0);
        EXPECT_EQ(KartTest::Mesaj().Mesajlar,
                  QStringList{QStringLiteral("İNTERNET YOK|") + OrtakIslemler::InternetYok});
        EXPECT_EQ(araciSorgu, 0);
        internet = true;
        // Nine digits, one short of the minimum. The connection is up now, so the refusal can only
        // come from the length.
        vkn->SetEditValue(Variant(QStringLiteral("987654321")));
        KartTest::Mesaj().Mesajlar.clear();
        vkn->Properties()->OnButtonClick(vkn, 0);
        EXPECT_EQ(KartTest::Mesaj().Mesajlar,
                  QStringList{QStringLiteral("DİKKAT !|Girdiğiniz değer en az 10 hane olmalıdır.")});
        EXPECT_EQ(araciSorgu, 0);
        vkn->SetEditValue(Variant(QStringLiteral("9876543210")));
        vkn->Properties()->OnButtonClick(vkn, 0);
        EXPECT_EQ(araciSorgu, 1);
        EXPECT_EQ(kart->Editor(QStringLiteral("ARACI_KURUM_UNVANI"))->EditText(),
                  QStringLiteral("ARACI DIŞ TİCARET AŞ"));
        EXPECT_EQ(kart->Editor(QStringLiteral("ARACI_ADRES_URN"))->EditText(),
                  QStringLiteral("urn:mail:yolcu@araci"));
        // The account's own tax office is still the one from the taxpayer query: the
        // intermediary's answer fills only the intermediary's fields.
        EXPECT_EQ(kart->Editor(QStringLiteral("VERGI_DAIRESI"))->EditText(), QStringLiteral("KADIKÖY"));
        kart->AraciKurumSorgusu = nullptr;
        // The risk tab: the limit as typed, not yet saved.
        kart->Editor(QStringLiteral("RISK_LIMITI"))->SetEditValue(Variant(Currency(1000)));
        // The page is found by its title and not by a fixed index. The figures are read after
        // switching to it, with no separate call to calculate them.
        for (int i = 0; i < kart->Sayfalar()->count(); ++i)
            if (kart->Sayfalar()->tabText(i) == QStringLiteral("Risk / Analiz"))
                kart->Sayfalar()->setCurrentIndex(i);
        EXPECT_EQ(kart->Risk().ACIK_HESAP, Currency(100));
        EXPECT_EQ(kart->Risk().AC_PORTFOYDE, Currency(150));
        // The open account of 100 and the cheque of 150 make 250; against the typed limit of 1000
        // that is a ratio of 25 percent.
        EXPECT_EQ(kart->Risk().TOPLAM_RISK, Currency(250));
        EXPECT_EQ(kart->Risk().RISK_ORANI, Currency(25));
        // An address through its dialog.
        TCari_AdresGiris_Sanal* adres = Cari_AdresGiris_SanalOrnegi();
        // The address dialog opens on top of the card, which is modal already, so the helper is
        // given the dialog it has to wait for.
        TestSupport::modalIcinde(adres, [&] {
            ASSERT_TRUE(KartTest::Gorundu(adres));
            adres->Editor(QStringLiteral("aAdresKodu"))->SetEditValue(Variant(QStringLiteral("ŞUBE")));
            adres->Editor(QStringLiteral("aUnvani"))->SetEditValue(Variant(QStringLiteral("RİSKLİ ŞUBE")));
            adres->findChild<QPushButton*>(QStringLiteral("btnKaydet"))->click();
            if (adres->isVisible()) adres->reject();
        });
        kart->AdresEkle();
        EXPECT_EQ(kart->grAdresler()->RecordCount(), 1);
        // The card is made the active window again after the dialog closed, before its save button
        // is pressed.
        kart->activateWindow();
        KartTest::Gorundu(kart);
        kart->Dugme(QStringLiteral("btnKaydet"))->click();
        if (kart->isVisible()) {
            ADD_FAILURE() << KartTest::Mesaj().Mesajlar.join(u'\n').toStdString();
            kart->reject();
        }
    });
    kart->setWindowTitle(QStringLiteral("RİSKLİ AŞ HESAP DETAYLARI"));
    EXPECT_TRUE(kart->Ac(id));
    kart->MukellefSorgusu = nullptr;
    EXPECT_EQ(sorulan, QStringLiteral("1234567890"));
    // Checks one field from each source: the typed tax number, the first name given by the
    // service, and the limit typed on the card.
    EXPECT_EQ(Say(QStringLiteral("CARI"), QStringLiteral("KODU = 'R1' AND VERGI_NO_TCNO = '1234567890' AND "
                                                         "KIMLIK_ADI = 'AYŞE' AND RISK_LIMITI = 1000")),
              1);
    EXPECT_EQ(Say(QStringLiteral("CARI_ADRES"), QStringLiteral("CARI_KODU = 'R1' AND ADRES_KODU = 'ŞUBE'")),
              1);
    // One change row for the whole save, although the account and its new address were both
    // written.
    EXPECT_EQ(Say(QStringLiteral("LOG"), QStringLiteral("ISLEM_TIPI = 1 AND BELGENO = 'R1'")), 1);
}

TEST_F(CariKartEkranlari, SaveAsWithACodeAlreadyTakenIsRefusedAndTheCardStaysOpen) {
    Cari(QStringLiteral("A1"), QStringLiteral("BİRİNCİ"));
    Cari(QStringLiteral("A2"), QStringLiteral("İKİNCİ"));
    const int id = TohumTest::Deger(Db(), QStringLiteral("SELECT ID FROM CARI WHERE KODU = 'A1'")).toInt();
    TCari_HesapKarti* kart = Cari_HesapKartiOrnegi();
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(KartTest::Gorundu(kart));
        // Save-as turns the loaded card into a new one, and so the code, locked for an existing
        // account, can be typed again.
        kart->FarkliKaydet();
        EXPECT_TRUE(kart->aCariKodu()->isEnabled());
        kart->aCariKodu()->SetEditValue(Variant(QStringLiteral("A2")));
        KartTest::Tus(Qt::Key_F2);
        EXPECT_TRUE(kart->isVisible());
        EXPECT_TRUE(KartTest::Mesaj().Mesajlar.join(u'\n').contains(
            QStringLiteral("KAYIT YAPILAMADI !|\"A2\" Kodu daha önceden kullanılmıştır.")));
        kart->reject();
    });
    // The card was cancelled after the refusal, so Ac reports false. The counts below show that
    // neither an account nor a history row was written.
    EXPECT_FALSE(kart->Ac(id));
    EXPECT_EQ(Say(QStringLiteral("CARI"), {}), 2);
    EXPECT_EQ(Say(QStringLiteral("LOG"), {}), 0);
}

TEST_F(CariKartEkranlari, ThePrintedStatementHoldsTheCarryForwardEachMovementAndTheClosingBalance) {
    EkstreHesabi();
    TCari_Hareketler* e = Ekstre2024();
    e->Ac(QStringLiteral("C1"));
    FrxCxReport::TfrxcxReport rapor;
    e->EkstreRaporunuHazirla(rapor);
    rapor.PrintOptions.outputFileName =
        QDir(TestSupport::suiteTempDir()).filePath(QStringLiteral("ekstre.pdf"));
    // Print writes the PDF to the file named above and reports failure through its result, with
    // the reason in LastError.
    ASSERT_TRUE(rapor.Print()) << rapor.LastError.toStdString();
    QProcess p;
    // The text is read back with the external pdftotext program, which must be installed where the
    // tests run; "-" sends its output to the standard output. If it cannot be started,
    // waitForFinished returns false and the test stops.
    p.start(QStringLiteral("pdftotext"), {rapor.PrintOptions.outputFileName, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(20000));
    const QString metin = QString::fromUtf8(p.readAllStandardOutput());
    // The parts cover the carried row, the account, the three document numbers, two movement
    // amounts and the first and last balances. On a miss the whole text is printed, as the missing
    // part alone would not tell why.
    for (const QString& parca :
         {QStringLiteral("01.01.2024 Tarihli Devir Bakiyesi"), QStringLiteral("ÇINAR GIDA"),
          QStringLiteral("F1"), QStringLiteral("T1"), QStringLiteral("F2"), QStringLiteral("100,00"),
          QStringLiteral("50,25"), QStringLiteral("-200,00"), QStringLiteral("-79,75"),
          QStringLiteral("Bakiye (TL):")})
        EXPECT_TRUE(metin.contains(parca)) << parca.toStdString() << "\n" << metin.toStdString();
}

// The built-in statement layout: the firm, the title, the account and the period over column
// headers that fit, amounts with thousands ("6.270,30") and a totals row of the debits and credits.
TEST_F(CariKartEkranlari, TheBuiltInStatementLayoutCarriesTheFirmHeadersFormattedAmountsAndTotals) {
    Cari(QStringLiteral("C7"), QStringLiteral("YEDİ TİCARET"));
    // The heading takes its title from the firm table, so that table is reduced to one known row.
    BelgeTest::Calistir(
        Db(), {QStringLiteral("DELETE FROM FIRMA"),
               QStringLiteral("INSERT INTO FIRMA (KODU, UNVANI) VALUES ('ABC', 'ÇAĞLAR TİCARET LTD')")});
    Kaydet({.IslemKodu = 13,
            .BelgeNo = "F7",
            .Tarih = Gun(2024, 3, 1),
            .CariKod = "C7",
            .Borc = Currency::fromRaw(62703000)});
    Kaydet({.IslemKodu = 52,
            .BelgeNo = "T7",
            .Tarih = Gun(2024, 3, 5),
            .CariKod = "C7",
            .Alacak = Currency(1000)});
    TCari_Hareketler* e = Ekstre2024();
    e->Ac(QStringLiteral("C7"));
    FrxCxReport::TfrxcxReport rapor;
    e->EkstreRaporunuHazirla(rapor);
    rapor.PrintOptions.outputFileName =
        QDir(TestSupport::suiteTempDir()).filePath(QStringLiteral("ekstre-yerlesik.pdf"));
    ASSERT_TRUE(rapor.Print()) << rapor.LastError.toStdString();
    QProcess p;
    // With -layout the program keeps the placement of the columns, so headers and amounts stay
    // readable as rows.
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-layout"), rapor.PrintOptions.outputFileName, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(20000));
    const QString metin = QString::fromUtf8(p.readAllStandardOutput());
    for (const QString& parca :
         {QStringLiteral("ÇAĞLAR TİCARET LTD"), QStringLiteral("CARİ HESAP HAREKETLERİ"),
          QStringLiteral("YEDİ TİCARET"), QStringLiteral("01.01.2024 - 31.12.2024"), QStringLiteral("Tarih"),
          QStringLiteral("Belge No"), QStringLiteral("Açıklama"), QStringLiteral("Borç"),
          QStringLiteral("Alacak"), QStringLiteral("Bakiye"), QStringLiteral("6.270,30"),
          QStringLiteral("1.000,00"), QStringLiteral("5.270,30"), QStringLiteral("Toplam")})
        EXPECT_TRUE(metin.contains(parca)) << parca.toStdString() << "\n" << metin.toStdString();
    // The same amount without separator and second decimal must not appear anywhere, which rules
    // out a column printed as a raw number.
    EXPECT_FALSE(metin.contains(QStringLiteral("6270,3"))) << metin.toStdString();
}

TEST_F(CariKartEkranlari, ANewAccountCodeMovesTheAccountWithItsMovementsAndATakenOneIsRefused) {
    Cari(QStringLiteral("K1"), QStringLiteral("ESKİ KOD"));
    Cari(QStringLiteral("K2"), QStringLiteral("BAŞKASI"));
    Kaydet({.IslemKodu = 13,
            .BelgeNo = "F1",
            .Tarih = Gun(2024, 1, 10),
            .CariKod = "K1",
            .Borc = Currency(100)});
    const int id = TohumTest::Deger(Db(), QStringLiteral("SELECT ID FROM CARI WHERE KODU = 'K1'")).toInt();
    TCari_HesapKarti* kart = Cari_HesapKartiOrnegi();
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(KartTest::Gorundu(kart));
        kart->KodDegistir();
        ASSERT_TRUE(KartTest::Gorundu(kart));
        // Typed in lower case, the code is still recognised as the taken K2.
        kart->aYeniHesapKodu()->SetEditValue(Variant(QStringLiteral("k2")));
        kart->Dugme(QStringLiteral("btnKaydet"))->click();
        EXPECT_TRUE(kart->isVisible()); // K2 is taken
        kart->aYeniHesapKodu()->SetEditValue(Variant(QStringLiteral("yeni1")));
        // Asked first: "Hayır" keeps the card open and changes nothing.
        KartTest::Mesaj().Cevaplar = {Kitaplik::dgHayir};
        kart->Dugme(QStringLiteral("btnKaydet"))->click();
        EXPECT_TRUE(kart->isVisible());
        EXPECT_EQ(Say(QStringLiteral("ISLEMLER"), QStringLiteral("CARI_KOD = 'K1'")), 1);
        // The new code typed as "yeni1" is looked for as YENİ1, with the Turkish capital İ.
        EXPECT_EQ(Say(QStringLiteral("CARI"), QStringLiteral("KODU = 'YENİ1'")), 0);
        KartTest::Mesaj().Cevaplar = {Kitaplik::dgEvet};
        kart->Dugme(QStringLiteral("btnKaydet"))->click();
        if (kart->isVisible()) {
            ADD_FAILURE() << KartTest::Mesaj().Mesajlar.join(u'\n').toStdString();
            kart->reject();
        }
    });
    EXPECT_TRUE(kart->Ac(id));
    EXPECT_TRUE(KartTest::Mesaj().Mesajlar.join(u'\n').contains(QStringLiteral("\"K2\" Kodu daha önceden")));
    // The question came twice, once for each answer. The attempt with K2 was refused before any
    // question, otherwise there would be three.
    EXPECT_EQ(KartTest::Mesaj().Mesajlar.filter(QStringLiteral("KOD DEĞİŞİKLİĞİ|\"K1\" kodlu")).size(), 2);
    // The ID stays the same: the account is renamed, not copied. The checks below find the
    // movement's header and its line under the new code, and no header left under the old one.
    EXPECT_EQ(Say(QStringLiteral("CARI"), QStringLiteral("ID = %1 AND KODU = 'YENİ1'").arg(id)), 1);
    EXPECT_EQ(Say(QStringLiteral("ISLEMLER"), QStringLiteral("CARI_KOD = 'YENİ1'")), 1);
    EXPECT_EQ(Say(QStringLiteral("ISLEMLISTE"), QStringLiteral("CARI_KOD = 'YENİ1'")), 1);
    EXPECT_EQ(Say(QStringLiteral("ISLEMLER"), QStringLiteral("CARI_KOD = 'K1'")), 0);
}

TEST_F(CariKartEkranlari, EnterOnAMovementOpensItsDocumentAndTheCarriedForwardRowOpensNothing) {
    EkstreHesabi();
    // An offer, which gives the statement a side tab with one row. Its ID is kept for comparison
    // with the ID handed to the document screens.
    const int teklif = Kaydet({.IslemKodu = 15, .BelgeNo = "TK1", .Tarih = Gun(2024, 3, 1), .CariKod = "C1"});
    TCari_Hareketler* e = Ekstre2024();
    e->Ac(QStringLiteral("C1"));
    // The documents wing's screens as the statement reaches them: what was asked.
    struct TBelgeler : CariIslemleri::TCariEkranlariArayuzu {
        QList<std::pair<int, int>> Acilan;
        void SatirBelgesiniAc(int IslemID, int IslemKodu, int Baglam) override {
            // Kind and context are packed into one number: kind 52 with context 1 gives 521, kind
            // 15 with context 0 gives 150. This can be read back while the context is a single
            // digit.
            Acilan << std::pair{IslemID, IslemKodu * 10 + Baglam};
        }
    } belgeler;
    CariIslemleri::CariEkranlariAyarla(&belgeler);
    e->grCariHareket()->SetFocusedRecordIndex(0);
    e->SatirAc(e->grCariHareket());
    EXPECT_TRUE(belgeler.Acilan.isEmpty());
    // Records follow the statement's rows: 0 carried forward, 1 F1, 2 T1, 3 F2.
    e->grCariHareket()->SetFocusedRecordIndex(2); // T1, the cash collection
    e->SatirAc(e->grCariHareket());
    // A side tab's row opens with no row code of its own.
    TcxGridTableView* teklifler = e->SekmeGridi(CariEkstreSekmeleri::skTeklifler);
    ASSERT_EQ(teklifler->RecordCount(), 1);
    teklifler->SetFocusedRecordIndex(0);
    e->SatirAc(teklifler);
    // The global pointer leads to an object on this stack, so it is taken back before the ASSERT
    // below could end the test.
    CariIslemleri::CariEkranlariAyarla(nullptr);
    ASSERT_EQ(belgeler.Acilan.size(), 2);
    // The ID must be that of the row itself, so it is compared with the statement's data at the
    // same index.
    EXPECT_EQ(belgeler.Acilan[0].first, e->Ekstre().Satirlar[2].IslemID);
    EXPECT_EQ(belgeler.Acilan[0].second, 52 * 10 + 1);
    EXPECT_EQ(belgeler.Acilan[1], std::pair(teklif, 15 * 10));
}

TEST_F(CariKartEkranlari, AnUnknownGroupCodeLeftOrCtrlSpaceOpensTheGroupPickerOfItsKind) {
    QList<std::pair<int, QString>> istekler;
    // Replaces the group picker for the whole program: it notes the kind and search text, answers
    // TOPTAN and reports a choice. It refers to a local list and is removed after the card has
    // closed.
    KodGirisi::SecimListesiAyarla(KodGirisi::slGrup, [&](const KodGirisi::TSecimIstegi& Istek, QString& Kod) {
        istekler << std::pair{Istek.AltTur, Istek.AramaMetni};
        Kod = QStringLiteral("TOPTAN");
        return true;
    });
    TCari_HesapKarti* kart = Cari_HesapKartiOrnegi();
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(KartTest::Gorundu(kart));
        TcxCustomEdit* grup = kart->Editor(QStringLiteral("GRUP_KODU"));
        MurvaExpress::GuvenliOdaklan(grup);
        KartTest::Yaz(QStringLiteral("TOP"));
        // Moving the focus away is what makes the field check its code; TOP is unknown, so the
        // picker is asked.
        MurvaExpress::GuvenliOdaklan(kart->Editor(QStringLiteral("UNVANI")));
        // The check may run after the focus change through the event loop, so the events get a
        // moment before the field is read.
        QTest::qWait(50);
        EXPECT_EQ(grup->EditText(), QStringLiteral("TOPTAN"));
        MurvaExpress::GuvenliOdaklan(kart->Editor(QStringLiteral("BOLGESI")));
        KartTest::Tus(Qt::Key_Space, Qt::ControlModifier);
        kart->reject();
    });
    kart->Ac(-1);
    KodGirisi::SecimListesiAyarla(KodGirisi::slGrup, {});
    ASSERT_GE(istekler.size(), 2);
    // The group field asks for kind 1 with the typed text. For the region the last request is
    // taken, so further requests in between would not disturb the check.
    EXPECT_EQ(istekler[0], (std::pair{1, QStringLiteral("TOP")}));
    EXPECT_EQ(istekler.back().first, 5); // "Bölgesi": regions
}

TEST_F(CariKartEkranlari, ASearchThatFindsNothingOpensANewCardWithTheTextAsTitleAndListsItAfterwards) {
    // The highest existing code is 0000041, so the new card must propose 0000042 with the same
    // width.
    Cari(QStringLiteral("0000041"), QStringLiteral("VAR OLAN"));
    TCari_ListeHizli_Sanal* liste = Cari_ListeHizli_SanalOrnegi();
    TCari_HesapKarti* kart = Cari_HesapKartiOrnegi();
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(KartTest::Gorundu(kart));
        EXPECT_EQ(kart->windowTitle(), QStringLiteral("YENİ CARİ HESAP"));
        EXPECT_EQ(kart->aCariKodu()->EditText(), QStringLiteral("0000042"));
        // The search text stands in the title field as typed; the capitals appear only after
        // saving, in CariAdi below.
        EXPECT_EQ(kart->Editor(QStringLiteral("UNVANI"))->EditText(), QStringLiteral("yeni müşteri"));
        // Prepared from inside the card, because the list opens only after the card has been saved
        // by F2, and Execute is waiting through both windows.
        TestSupport::modalIcinde([&] {
            ASSERT_TRUE(KartTest::Gorundu(liste));
            EXPECT_EQ(liste->KayitSayisi, 1);
            liste->grListe()->Site()->setFocus();
            KartTest::Tus(Qt::Key_Return);
            if (liste->isVisible()) liste->reject();
        });
        KartTest::Tus(Qt::Key_F2);
        if (kart->isVisible()) kart->reject();
    });
    EXPECT_TRUE(liste->Execute(QStringLiteral("yeni müşteri")));
    EXPECT_EQ(liste->CariKodu, QStringLiteral("0000042"));
    EXPECT_EQ(liste->CariAdi, QStringLiteral("YENİ MÜŞTERİ"));
    EXPECT_TRUE(KartTest::Mesaj().Mesajlar.join(u'\n').contains(
        QStringLiteral("KAYIT BULUNAMADI|İçinde 'yeni müşteri' kelimesi geçen kayıt bulunamadı.")));
}

TEST_F(CariKartEkranlari, TheCardShowsTheNamesOfItsSpecialCodesAndOfTheRelatedAccount) {
    // Code B exists in two kinds with different names. The first special code belongs to kind 24
    // and must show BAYİ; a lookup by code alone could give the name of kind 25.
    BelgeTest::Calistir(
        Db(),
        {QStringLiteral("DELETE FROM GRUPLAR"),
         QStringLiteral("INSERT INTO GRUPLAR (GRUP_TURU, GRUP_KODU, GRUP_ADI) VALUES (24, 'B', 'BAYİ')"),
         QStringLiteral(
             "INSERT INTO GRUPLAR (GRUP_TURU, GRUP_KODU, GRUP_ADI) VALUES (25, 'B', 'BAŞKA TÜR')")});
    Cari(QStringLiteral("K9"), QStringLiteral("ANA FİRMA"));
    // The second special code X has no group, so its name label has to stay empty instead of
    // repeating the code.
    BelgeTest::Calistir(
        Db(), {QStringLiteral("INSERT INTO CARI (KODU, UNVANI, OZEL_KOD1, OZEL_KOD2, ILISKILI_CARI_KODU) "
                              "VALUES ('Z1', 'ŞUBE FİRMA', 'B', 'X', 'K9')")});
    const int id = TohumTest::Deger(Db(), QStringLiteral("SELECT ID FROM CARI WHERE KODU = 'Z1'")).toInt();
    TCari_HesapKarti* kart = Cari_HesapKartiOrnegi();
    // Loads the account without showing the card, which is enough to fill its fields and labels.
    kart->Yukle(id);
    EXPECT_EQ(kart->findChild<TcxLabel*>(QStringLiteral("aOzelKod1Adi"))->Caption(), QStringLiteral("BAYİ"));
    EXPECT_EQ(kart->findChild<TcxLabel*>(QStringLiteral("aOzelKod2Adi"))->Caption(), QString());
    EXPECT_EQ(kart->findChild<TcxLabel*>(QStringLiteral("aIlisUnvan"))->Caption(),
              QStringLiteral("ANA FİRMA"));
    kart->Yukle(-1); // a new card right after shows nothing of it
    EXPECT_EQ(kart->findChild<TcxLabel*>(QStringLiteral("aOzelKod1Adi"))->Caption(), QString());
    EXPECT_EQ(kart->Editor(QStringLiteral("OZEL_KOD1"))->EditText(), QString());
}

TEST_F(CariKartEkranlari, TheLimitedListOffersEveryAccountWhenTheLimitCutsItShort) {
    Cari(QStringLiteral("L1"), QStringLiteral("BİR"));
    Cari(QStringLiteral("L2"), QStringLiteral("İKİ"));
    // A limit of one record with two accounts in the table makes the limited list incomplete.
    BelgeTest::Ayarlar().Degerler[QStringLiteral("LISTEMAKSIMUMKAYIT")] = Variant(1);
    TCari_ListeHizli_Sanal* liste = Cari_ListeHizli_SanalOrnegi();
    liste->Ara(true, QString());
    EXPECT_EQ(liste->KayitSayisi, 1);
    // The list is never shown here, so isVisible would be false for the hint in either case.
    // isHidden tells whether the hint itself was switched off.
    EXPECT_FALSE(liste->dxKayitSayisi()->isHidden());
    // Listing everything asks first; the answer is set beforehand, and the list then holds both
    // accounts and no hint.
    KartTest::Mesaj().Cevaplar = {Kitaplik::dgEvet};
    liste->TumunuListele();
    EXPECT_EQ(liste->KayitSayisi, 2);
    EXPECT_TRUE(liste->dxKayitSayisi()->isHidden());
    liste->Ara(false, QStringLiteral("bir")); // a search has no limit, so no hint
    EXPECT_TRUE(liste->dxKayitSayisi()->isHidden());
}

// "Telefon" is the mask editor the main window gives the telephone mask on focus, and its masked
// text is stored.
TEST_F(CariKartEkranlari, TheTelephoneIsTheMaskEditorOfTheTelephoneMaskAndItsTextIsStored) {
    TCari_HesapKarti* kart = Cari_HesapKartiOrnegi();
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(KartTest::Gorundu(kart));
        auto* tel = qobject_cast<TcxMaskEdit*>(kart->Editor(QStringLiteral("IS_TELEFONU1")));
        ASSERT_TRUE(tel) << "the telephone is not a mask editor";
        EXPECT_TRUE(tel->objectName().endsWith(QLatin1String("_TF")));
        // What the main window does when the field takes the focus.
        tel->Properties()->MaskKind = emkRegExprEx;
        tel->Properties()->EditMask = QStringLiteral(R"(\d\d\d' '-' ' \d\d\d ' ' \d\d ' ' \d\d)");
        tel->UpdateMask();
        kart->Editor(QStringLiteral("UNVANI"))->setFocus();
        KartTest::Yaz(QStringLiteral("ışık yapı"));
        tel->LineEdit()->setFocus();
        // The cursor goes to the start so the ten digits fill the mask from its first place; the
        // mask adds the hyphen and blanks, giving "212 - 555 00 11".
        tel->LineEdit()->setCursorPosition(0);
        KartTest::Yaz(QStringLiteral("2125550011"));
        EXPECT_EQ(tel->LineEdit()->text(), QStringLiteral("212 - 555 00 11"));
        KartTest::Tus(Qt::Key_F2);
        if (kart->isVisible()) {
            ADD_FAILURE() << "the card stayed open: " << KartTest::Mesaj().Mesajlar.join(u'\n').toStdString();
            kart->reject();
        }
    });
    kart->setWindowTitle(QStringLiteral("YENİ CARİ HESAP"));
    EXPECT_TRUE(kart->Ac(-1));
    // The number is stored with the mask's separators and not as bare digits.
    EXPECT_EQ(Say(QStringLiteral("CARI"), QStringLiteral("IS_TELEFONU1 = '212 - 555 00 11'")), 1);
}

// "Faaliyet Sektörü" raises each word's first letter as it is typed (Turkish i too), after a blank,
// a slash or a hyphen, and stores the text so.
TEST_F(CariKartEkranlari, TheSectorIsTypedWithCapitalWordBeginnings) {
    TCari_HesapKarti* kart = Cari_HesapKartiOrnegi();
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(KartTest::Gorundu(kart));
        kart->Editor(QStringLiteral("UNVANI"))->setFocus();
        KartTest::Yaz(QStringLiteral("ışık yapı"));
        TcxCustomEdit* sektor = kart->Editor(QStringLiteral("FAALIYET_SEKTORU"));
        // The field's page has to be in front first, because a field on a hidden page does not
        // take the keyboard focus.
        kart->Sayfalar()->setCurrentIndex(2);
        sektor->setFocus();
        KartTest::Yaz(QStringLiteral("inşaat ve yapı/ısıtma-su"));
        EXPECT_EQ(sektor->EditText(), QStringLiteral("İnşaat Ve Yapı/Isıtma-Su"));
        KartTest::Tus(Qt::Key_F2);
        if (kart->isVisible()) {
            ADD_FAILURE() << "the card stayed open: " << KartTest::Mesaj().Mesajlar.join(u'\n').toStdString();
            kart->reject();
        }
    });
    kart->setWindowTitle(QStringLiteral("YENİ CARİ HESAP"));
    EXPECT_TRUE(kart->Ac(-1));
    EXPECT_EQ(Say(QStringLiteral("CARI"), QStringLiteral("FAALIYET_SEKTORU = 'İnşaat Ve Yapı/Isıtma-Su'")),
              1);
}

// Both "Ülke" fields are the country list by name: 52 "TÜRKİYE" on a new card and for a stored 0,
// and a chosen country is stored by its code.
TEST_F(CariKartEkranlari, TheCountriesAreChosenByNameFromTheCountryListAndStoredByCode) {
    // One stored 0 and one real code: 0 must appear as TÜRKİYE, while 4 must appear as ALMANYA.
    BelgeTest::Calistir(Db(),
                        {QStringLiteral("INSERT INTO CARI (KODU, UNVANI, ULKE, ARACI_ADRES_ULKE) VALUES "
                                        "('U1', 'DIŞ FİRMA', 0, 4)")});
    const int id = TohumTest::Deger(Db(), QStringLiteral("SELECT ID FROM CARI WHERE KODU = 'U1'")).toInt();
    TCari_HesapKarti* kart = Cari_HesapKartiOrnegi();
    kart->Yukle(id);
    EXPECT_EQ(kart->Editor(QStringLiteral("ULKE"))->EditText(), QStringLiteral("TÜRKİYE"));
    EXPECT_EQ(kart->Editor(QStringLiteral("ARACI_ADRES_ULKE"))->EditText(), QStringLiteral("ALMANYA"));

    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(KartTest::Gorundu(kart));
        EXPECT_EQ(kart->Editor(QStringLiteral("ULKE"))->EditText(), QStringLiteral("TÜRKİYE"));
        // The loaded U1 had ALMANYA here, so a new card showing TÜRKİYE proves that the earlier
        // account's choice does not stay on the shared card.
        EXPECT_EQ(kart->Editor(QStringLiteral("ARACI_ADRES_ULKE"))->EditText(), QStringLiteral("TÜRKİYE"));
        kart->Editor(QStringLiteral("ARACI_ADRES_ULKE"))->SetEditValue(Variant(4));
        kart->Editor(QStringLiteral("UNVANI"))->setFocus();
        KartTest::Yaz(QStringLiteral("ihracat firması"));
        KartTest::Tus(Qt::Key_F2);
        if (kart->isVisible()) {
            ADD_FAILURE() << "the card stayed open: " << KartTest::Mesaj().Mesajlar.join(u'\n').toStdString();
            kart->reject();
        }
    });
    kart->setWindowTitle(QStringLiteral("YENİ CARİ HESAP"));
    EXPECT_TRUE(kart->Ac(-1));
    // Leaving U1 out of the condition picks the new account without relying on its proposed code.
    // ULKE was never touched, so its 52 is the value a new card brings.
    EXPECT_EQ(
        Say(QStringLiteral("CARI"), QStringLiteral("KODU <> 'U1' AND ULKE = 52 AND ARACI_ADRES_ULKE = 4")),
        1);
}

TEST_F(CariKartEkranlari, TheLookUpFieldsAreButtonEditorsWhoseButtonOpensTheListOfCtrlSpace) {
    QList<std::pair<int, QString>> istekler;
    const auto secici = [&](const KodGirisi::TSecimIstegi& Istek, QString& Kod) {
        istekler << std::pair{Istek.AltTur, Istek.AramaMetni};
        Kod = QStringLiteral("SECILEN");
        return true;
    };
    KodGirisi::SecimListesiAyarla(KodGirisi::slGrup, secici);
    KodGirisi::SecimListesiAyarla(KodGirisi::slBankaAdi, secici);
    // The bank fields hold a bank's name, not a bank account: the account picker is never asked.
    KodGirisi::SecimListesiAyarla(KodGirisi::slBanka, [](const KodGirisi::TSecimIstegi&, QString&) {
        ADD_FAILURE() << "the bank-account picker opened for a bank name";
        return false;
    });
    TCari_HesapKarti* kart = Cari_HesapKartiOrnegi();
    kart->Yukle(-1);
    // For each look-up field three things are required: it is a button editor, it has exactly one
    // button, and that button has an action, so it is not just drawn.
    for (const char* alan :
         {"ADRES_ILILCE", "FATURA_ADRESI_ILILCE", "ARACI_ADRES_IL_ILCE", "VERGI_DAIRESI", "BANKA_ADI1",
          "BANKA_ADI2", "BANKA_ADI3", "GRUP_KODU", "BOLGESI", "FIYAT_GRUBU", "MUSTERI_TEMSILCISI",
          "MUSTERI_KAYNAK", "PLASIYER", "OZEL_KOD1", "OZEL_KOD4", "ILISKILI_CARI_KODU"}) {
        auto* e = qobject_cast<TcxButtonEdit*>(kart->Editor(QString::fromLatin1(alan)));
        ASSERT_NE(e, nullptr) << alan;
        ASSERT_EQ(e->Properties()->Buttons.size(), 1) << alan;
        EXPECT_NE(e->ButtonAction(0), nullptr) << alan;
    }
    // A plain field keeps its plain editor.
    EXPECT_EQ(qobject_cast<TcxButtonEdit*>(kart->Editor(QStringLiteral("UNVANI"))), nullptr);
    // Puts a text into the field, presses its button as the mouse would, and returns what the
    // field holds afterwards.
    const auto bas = [&](const char* Alan, const QString& Metin) {
        auto* e = qobject_cast<TcxButtonEdit*>(kart->Editor(QString::fromLatin1(Alan)));
        e->SetEditValue(Variant(Metin));
        e->ClickButton(0);
        return e->EditText();
    };
    EXPECT_EQ(bas("BOLGESI", QStringLiteral("EGE")), QStringLiteral("SECILEN"));
    EXPECT_EQ(bas("FIYAT_GRUBU", QStringLiteral("F")), QStringLiteral("SECILEN"));
    EXPECT_EQ(bas("BANKA_ADI2", QStringLiteral("ZİR")), QStringLiteral("SECILEN"));
    bas("OZEL_KOD3", QStringLiteral("K"));
    // The pickers are global and refer to the local list, so they are removed before the checks
    // that could end the test.
    KodGirisi::SecimListesiAyarla(KodGirisi::slGrup, {});
    KodGirisi::SecimListesiAyarla(KodGirisi::slBankaAdi, {});
    KodGirisi::SecimListesiAyarla(KodGirisi::slBanka, {});
    ASSERT_EQ(istekler.size(), 4);
    // Each request carries the kind of its field and the text that stood in it: the region is kind
    // 5, the price group 69 and the third special code 26. The bank request is checked by its text
    // only.
    EXPECT_EQ(istekler[0], (std::pair{5, QStringLiteral("EGE")}));
    EXPECT_EQ(istekler[1].first, 69);
    EXPECT_EQ(istekler[2].second, QStringLiteral("ZİR"));
    EXPECT_EQ(istekler[3], (std::pair{26, QStringLiteral("K")}));
}

TEST_F(CariKartEkranlari, ABankFieldPicksFromTheBankNamesNotFromTheBankAccounts) {
    // ZİRAAT stands in both tables: as the short name of a bank and in the bank account B01. The
    // result therefore shows which of the two was asked.
    BelgeTest::Calistir(
        Db(), {QStringLiteral("DELETE FROM BANKA_LISTE"), QStringLiteral("DELETE FROM BANKALAR"),
               QStringLiteral("INSERT INTO BANKA_LISTE (BANKA_KISAADI, BANKA_UNVANI) VALUES ('ZİRAAT', "
                              "'T.C. ZİRAAT BANKASI')"),
               QStringLiteral("INSERT INTO BANKA_LISTE (BANKA_KISAADI, BANKA_UNVANI) VALUES ('AKBANK', "
                              "'AKBANK T.A.Ş.')"),
               QStringLiteral("INSERT INTO BANKALAR (KODU, RUMUZ, BANKA_ADI, HESAP_TIPI) VALUES ('B01', "
                              "'VADESİZ', 'ZİRAAT', 0)")});
    TCari_HesapKarti* kart = Cari_HesapKartiOrnegi();
    kart->Yukle(-1);
    auto* e = qobject_cast<TcxButtonEdit*>(kart->Editor(QStringLiteral("BANKA_ADI3")));
    ASSERT_NE(e, nullptr);
    e->SetEditValue(Variant(QStringLiteral("zir")));
    QString baslik;
    // The start value -1 makes the later check fail if the code inside the window never ran.
    int gorunen = -1;
    TestSupport::modalIcinde([&] {
        auto* l = qobject_cast<KodGirisi::TKodSecimListesi*>(QApplication::activeModalWidget());
        ASSERT_NE(l, nullptr);
        baslik = l->windowTitle();
        gorunen = l->GorunenSatirSayisi();
        // Return in the search field takes the remaining row and closes the window, so ClickButton
        // can return.
        QTest::keyClick(l->Arama(), Qt::Key_Return);
    });
    e->ClickButton(0);
    EXPECT_EQ(baslik, QStringLiteral("BANKALAR LİSTESİ"));
    // Two names are stored; "zir" leaves only ZİRAAT, matched in Turkish case.
    EXPECT_EQ(gorunen, 1) << "the typed text narrows the names";
    EXPECT_EQ(e->EditText(), QStringLiteral("ZİRAAT")) << "the short name, not the account code B01";
}

TEST_F(CariKartEkranlari, TheRiskPrintWithoutAStoredDesignHoldsTheAccountAndEveryFigure) {
    Cari(QStringLiteral("R2"), QStringLiteral("RİSK PRINT LTD"));
    BelgeTest::Calistir(Db(),
                        {QStringLiteral("DELETE FROM KAMBIYO"),
                         QStringLiteral("INSERT INTO KAMBIYO (ID, KAMBIYO_TURU, SONDURUM, VADESI, CARI_KOD, "
                                        "TUTAR, BELGE_NO) VALUES (1, 0, 0, '2099-01-01', 'R2', 150, 'Ç1')")});
    Kaydet({.IslemKodu = 13,
            .BelgeNo = "F1",
            .Tarih = Gun(2024, 1, 10),
            .CariKod = "R2",
            .Borc = Currency(100)});
    const int id = TohumTest::Deger(Db(), QStringLiteral("SELECT ID FROM CARI WHERE KODU = 'R2'")).toInt();
    TCari_HesapKarti* kart = Cari_HesapKartiOrnegi();
    kart->Yukle(id);
    // The limit is typed but not saved, so the printed 1.000,00 and the ratio must come from the
    // card and not from the table.
    kart->Editor(QStringLiteral("RISK_LIMITI"))->SetEditValue(Variant(Currency(1000)));
    // Called directly because the card is not shown and its risk page is not opened here.
    kart->RiskAnaliziniHesapla();
    FrxCxReport::TfrxcxReport rapor;
    kart->RiskRaporunuHazirla(rapor);
    // The report starts without pages, so the pages found now are the built-in design.
    ASSERT_GT(rapor.pageCount(), 0);
    rapor.PrintOptions.outputFileName =
        QDir(TestSupport::suiteTempDir()).filePath(QStringLiteral("risk.pdf"));
    ASSERT_TRUE(rapor.Print()) << rapor.LastError.toStdString();
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-layout"), rapor.PrintOptions.outputFileName, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(20000));
    const QString metin = QString::fromUtf8(p.readAllStandardOutput());
    // The figures follow from the data: open account 100, portfolio 150, total 250 and a ratio of
    // 25 against the limit of 1000. The last two parts are captions for which no amounts were
    // prepared.
    for (const QString& parca :
         {QStringLiteral("RİSK ANALİZ RAPORU"), QStringLiteral("RİSK PRINT LTD"), QStringLiteral("2024"),
          QStringLiteral("Risk Limiti"), QStringLiteral("1.000,00"), QStringLiteral("Portföydeki"),
          QStringLiteral("150,00"), QStringLiteral("Açık Hesap Bakiyesi"), QStringLiteral("100,00"),
          QStringLiteral("250,00"), QStringLiteral("Risk Oranı"), QStringLiteral("25,00"),
          QStringLiteral("Ödemelerin Dağılımı"), QStringLiteral("Senet Cirosu")})
        EXPECT_TRUE(metin.contains(parca)) << parca.toStdString() << "\n" << metin.toStdString();
    // A design of the firm's own is not replaced.
    FrxCxReport::TfrxcxReport kendi;
    // One page, even an empty one, counts as the firm's own design: the page count stays 1 and no
    // built-in data band is added.
    kendi.addPage(QStringLiteral("Kendi"));
    kart->RiskRaporunuHazirla(kendi);
    EXPECT_EQ(kendi.pageCount(), 1);
    EXPECT_EQ(kendi.findBand(QStringLiteral("MasterData1")), nullptr);
}

namespace {

// An order or invoice of stock lines saved through the document chain: each line quantity (out
// for kinds 13 and 17, in for 18) with its currency amount, carrying an order line's id when given.
int SiparisKaydet(OrtakIslemler::TBelgeZinciri& Zincir, int IslemKodu, const QString& BelgeNo,
                  const QList<std::tuple<double, Currency, int>>& Satirlar) {
    using namespace OrtakIslemler;
    TBelgeKaydi b;
    IslemListesiKaydiTemizle(b.Baslik);
    b.Baslik.ISLEM_KODU = IslemKodu;
    b.Baslik.BELGE_NO = BelgeNo;
    b.Baslik.TARIH = Gun(2024, 3, 1);
    b.Baslik.CARI_KOD = QStringLiteral("C1");
    // Quantity and currency amount go to matching sides: kind 18 fills the incoming quantity and
    // the debit, the others the outgoing quantity and the credit.
    for (const auto& [miktar, doviz, satirId] : Satirlar) {
        TIslemKaydi s;
        IslemKaydiTemizle(s);
        s.ISLEM_KODU = IslemKodu;
        s.TARIH = b.Baslik.TARIH;
        s.TESLIM_TARIHI = Gun(2024, 3, 15);
        s.BELGE_NO = BelgeNo;
        s.TABLO_KODU = 3;
        s.CARI_KOD = QStringLiteral("C1");
        s.STOK_KOD = QStringLiteral("ST1");
        // An invoice line with the ID of an order line is counted as a delivery of that line; 0
        // means no link.
        s.SATIR_ID = satirId;
        (IslemKodu == 18 ? s.GIREN_MIKTAR : s.CIKAN_MIKTAR) = miktar;
        s.DOVIZ_CINSI = 1;
        (IslemKodu == 18 ? s.DOVIZLI_BORC : s.DOVIZLI_ALACAK) = doviz;
        b.Satirlar.push_back(s);
    }
    return Zincir.BelgeKaydet(b);
}

} // namespace

TEST_F(CariKartEkranlari, TheOrderTabsAreBandedViewsWithQuantitiesThatHideZeroAndFooterSums) {
    EkstreHesabi();
    // Each order line carries its own line id, as the document screen gives it.
    ASSERT_GT(SiparisKaydet(*fZincir, 17, QStringLiteral("AS-1"),
                            {{10, Currency(100), 701}, {5, Currency(50), 702}}),
              0);
    ASSERT_GT(SiparisKaydet(*fZincir, 13, QStringLiteral("SF-1"), {{4, Currency(40), 701}}), 0);
    ASSERT_GT(SiparisKaydet(*fZincir, 18, QStringLiteral("VS-1"), {{3, Currency(30), 0}}), 0);
    TCari_Hareketler* e = Ekstre2024();
    e->Ac(QStringLiteral("C1"));
    QStringList sekmeler;
    for (int i = 0; i < e->cxGrid1()->count(); ++i)
        sekmeler << e->cxGrid1()->tabText(i);
    EXPECT_TRUE(sekmeler.contains(QStringLiteral("Alınan Siparisler"))) << sekmeler.join(u',').toStdString();
    EXPECT_TRUE(sekmeler.contains(QStringLiteral("Verilen Siparişler")));

    // Looks up a footer total by field; the columns are named after the grid plus the field. A
    // column without a total gives "yok", which fails the comparison with a readable value.
    const auto toplam = [](TcxGridTableView* g, const QString& Alan) {
        const auto& items = g->FooterSummaryItems();
        for (int i = 0; i < int(items.size()); ++i)
            if (items[size_t(i)].Column == g->ColumnByName(g->objectName() + Alan))
                return g->Summaries().FooterSummaryText(i);
        return QStringLiteral("yok");
    };
    auto* alinan =
        qobject_cast<TcxGridBandedTableView*>(e->SekmeGridi(CariEkstreSekmeleri::skAlinanSiparisler));
    ASSERT_NE(alinan, nullptr);
    EXPECT_EQ(alinan->objectName(), QStringLiteral("grAlinanSiparisler"));
    ASSERT_EQ(alinan->BandCount(), 1);
    EXPECT_EQ(alinan->Bands(0).Caption, QStringLiteral("Alınan Siparisler"));
    for (int c = 0; c < alinan->ColumnCount(); ++c)
        EXPECT_EQ(alinan->Columns(c)->BandIndex(), 0);
    ASSERT_EQ(alinan->RecordCount(), 2); // 6 of the first left, all 5 of the second
    // Ordered 10 + 5 = 15, delivered 4, left 6 + 5 = 11, and the currency amounts 100 + 50 = 150.
    EXPECT_EQ(toplam(alinan, QStringLiteral("TOPLAM_SIPARIS_MIKTARI")), QStringLiteral("15,00"));
    EXPECT_EQ(toplam(alinan, QStringLiteral("SEVKEDILENMIKTAR")), QStringLiteral("4,00"));
    EXPECT_EQ(toplam(alinan, QStringLiteral("KALAN_MIKTAR")), QStringLiteral("11,00"));
    EXPECT_EQ(toplam(alinan, QStringLiteral("DOVIZLI_ALACAK")), QStringLiteral("150,00"));

    auto* verilen =
        qobject_cast<TcxGridBandedTableView*>(e->SekmeGridi(CariEkstreSekmeleri::skVerilenSiparisler));
    ASSERT_NE(verilen, nullptr);
    ASSERT_EQ(verilen->RecordCount(), 1);
    // Both indexes are looked up by the column's full name, because the shown text is read by
    // index.
    const int sevk = verilen->ColumnByName(QStringLiteral("grVerilenSiparislerSEVK_EDILEN_MIKTAR"))->Index();
    const int kalan = verilen->ColumnByName(QStringLiteral("grVerilenSiparislerKALAN_MIKTAR"))->Index();
    EXPECT_EQ(verilen->DisplayText(0, sevk), QString()); // nothing shipped: 0 shows empty
    EXPECT_EQ(verilen->DisplayText(0, kalan), QStringLiteral("3,00"));
    EXPECT_EQ(toplam(verilen, QStringLiteral("KALAN_MIKTAR")), QStringLiteral("3,00"));
    // The other tabs are plain views.
    EXPECT_EQ(qobject_cast<TcxGridBandedTableView*>(e->SekmeGridi(CariEkstreSekmeleri::skOzet)), nullptr);
}

namespace {

// The other wings' screens as the accounts screens reach them: what was asked, nothing opened.
struct TSahteCariEkranlari : CariIslemleri::TCariEkranlariArayuzu {
    // One list for the calls of this object, each as a line of text, so comparing the whole list
    // also reveals a call that was not expected.
    QStringList Istekler;
    void KambiyoHareketleriniGoster(int KambiyoID, int TabloKodu) override {
        Istekler << QStringLiteral("kambiyo %1 %2").arg(KambiyoID).arg(TabloKodu);
    }
    void CariNakitTahsilatAc(const QString& K) override { Istekler << QStringLiteral("nakit tahsilat ") + K; }
    void CariNakitOdemeAc(const QString& K) override { Istekler << QStringLiteral("nakit ödeme ") + K; }
    void BankaGelenHavaleAc(const QString& K) override { Istekler << QStringLiteral("gelen havale ") + K; }
    void BankaGidenHavaleAc(const QString& K) override { Istekler << QStringLiteral("giden havale ") + K; }
    void AlinanCekGirisAc(const QString& K) override { Istekler << QStringLiteral("çek giriş ") + K; }
    void AlinanCekCikisAc(const QString& K) override { Istekler << QStringLiteral("çek ciro ") + K; }
    void VerilenCekCikisAc(const QString& K) override { Istekler << QStringLiteral("firma çeki ") + K; }
    void AlinanSenetGirisAc(const QString& K) override { Istekler << QStringLiteral("senet giriş ") + K; }
    void AlinanSenetCikisAc(const QString& K) override { Istekler << QStringLiteral("senet ciro ") + K; }
    void VerilenSenetCikisAc(const QString& K) override { Istekler << QStringLiteral("firma seneti ") + K; }
};

} // namespace

TEST_F(CariKartEkranlari, EnterOrADoubleClickOnAChequeOrNoteShowsItsHistoryWithTheRowCodeOfItsKind) {
    EkstreHesabi();
    // The cheque carries the earlier date and is expected as record 0, the note as record 1.
    BelgeTest::Calistir(
        Db(),
        {QStringLiteral("DELETE FROM KAMBIYO"),
         QStringLiteral("INSERT INTO KAMBIYO (ID, KAMBIYO_TURU, SONDURUM, VADESI, CARI_KOD, TUTAR, BELGE_NO, "
                        "TARIH) VALUES (8, 0, 0, '2024-05-01', 'C1', 150, 'Ç-1', '2024-01-01')"),
         QStringLiteral("INSERT INTO KAMBIYO (ID, KAMBIYO_TURU, SONDURUM, VADESI, CARI_KOD, TUTAR, BELGE_NO, "
                        "TARIH) VALUES (9, 2, 2, '2024-06-01', 'C1', 250, 'S-1', '2024-01-02')")});
    TSahteCariEkranlari sahte;
    CariIslemleri::CariEkranlariAyarla(&sahte);
    TCari_Hareketler* e = Ekstre2024();
    e->Ac(QStringLiteral("C1"));
    TcxGridTableView* g = e->SekmeGridi(CariEkstreSekmeleri::skKambiyo);
    ASSERT_EQ(g->RecordCount(), 2);
    g->SetFocusedRecordIndex(1); // the received note
    g->Site()->setFocus();
    // The first row goes through the Return key and the second through SatirAc directly, so both
    // the key's connection and the method itself are covered.
    QTest::keyClick(g->Site(), Qt::Key_Return);
    g->SetFocusedRecordIndex(0); // the received cheque
    e->SatirAc(g);
    CariIslemleri::CariEkranlariAyarla(nullptr);
    // The expected codes differ by kind: 15 for the note and 13 for the cheque, each with the ID
    // of its own row.
    EXPECT_EQ(sahte.Istekler, (QStringList{QStringLiteral("kambiyo 9 15"), QStringLiteral("kambiyo 8 13")}));
    // The shared setup does not empty this table, so the rows are removed here to keep them out of
    // the tests that follow.
    BelgeTest::Calistir(Db(), {QStringLiteral("DELETE FROM KAMBIYO")});
}

TEST_F(CariKartEkranlari, TheContactAndGuaranteeGridsKeepTheStoredNumbersAndShowTheirEntries) {
    Cari(QStringLiteral("G1"), QStringLiteral("TEMİNATLI AŞ"));
    BelgeTest::Calistir(
        Db(),
        {QStringLiteral("DELETE FROM CARI_YETKILILER"), QStringLiteral("DELETE FROM CARI_TEMINAT"),
         QStringLiteral("INSERT INTO CARI_YETKILILER (CARI_KODU, ADI_SOYADI, TOPLU_SMS_GONDER) VALUES "
                        "('G1', 'AYŞE KAYA', 1)"),
         QStringLiteral("INSERT INTO CARI_YETKILILER (CARI_KODU, ADI_SOYADI, TOPLU_SMS_GONDER) VALUES "
                        "('G1', 'ALİ KAYA', 0)"),
         QStringLiteral("INSERT INTO CARI_TEMINAT (CARI_KODU, ISLEM_TIPI, BELGE_NO, TEMINAT_TUTARI) VALUES "
                        "('G1', 1, 'T-1', 500)")});
    const int id = TohumTest::Deger(Db(), QStringLiteral("SELECT ID FROM CARI WHERE KODU = 'G1'")).toInt();
    TCari_HesapKarti* kart = Cari_HesapKartiOrnegi();
    kart->Yukle(id);
    TcxGridTableView* y = kart->grYetkililer();
    TcxGridTableView* t = kart->grTeminatlar();
    const int sms = y->ColumnByName(QStringLiteral("grYetkiliTOPLU_SMS_GONDER"))->Index();
    const int tip = t->ColumnByName(QStringLiteral("grTeminatISLEM_TIPI"))->Index();
    ASSERT_EQ(y->RecordCount(), 2);
    // Keyed by the contact's name, so the check does not depend on the order of the rows. Each
    // entry pairs the stored number with the text shown for it.
    QMap<QString, std::pair<int, QString>> smsler;
    for (int r = 0; r < 2; ++r)
        smsler.insert(y->Value(r, 1).toString(), {y->Value(r, sms).toInt(), y->DisplayText(r, sms)});
    EXPECT_EQ(smsler.value(QStringLiteral("AYŞE KAYA")), (std::pair{1, QStringLiteral("Hayır")}));
    EXPECT_EQ(smsler.value(QStringLiteral("ALİ KAYA")), (std::pair{0, QStringLiteral("Evet")}));
    // The column has to use a list of entries with their own values, as that is what turns the
    // number into a text without changing it.
    EXPECT_NE(dynamic_cast<TcxImageComboBoxProperties*>(y->Columns(sms)->Properties()), nullptr);
    ASSERT_EQ(t->RecordCount(), 1);
    EXPECT_EQ(t->Value(0, tip).toInt(), 1);
    EXPECT_EQ(t->DisplayText(0, tip), QStringLiteral("VERİLEN"));
    // These two tables are not emptied by the setup, so the rows are taken out again.
    BelgeTest::Calistir(
        Db(), {QStringLiteral("DELETE FROM CARI_YETKILILER"), QStringLiteral("DELETE FROM CARI_TEMINAT")});
}

// The card on a laptop's screen and on the smallest one: the frame fits, the fields scroll inside
// the card and its buttons stay in view; it opens centred on the area.
TEST_F(CariKartEkranlari, TheCardFitsSmallScreensWithItsButtonsInView) {
    TCari_HesapKarti* kart = Cari_HesapKartiOrnegi();
    auto* kaydirma = kart->findChild<QScrollArea*>();
    ASSERT_TRUE(kaydirma);
    // States what the test depends on: if the card were small enough for both areas, nothing below
    // would have to shrink or scroll.
    EXPECT_GT(kart->sizeHint().height(), 700) << "the card is taller than the smaller screens";
    for (const QRect alan : {QRect(0, 0, 1366, 768 - 40), QRect(0, 0, 1024, 768 - 40)}) {
        SCOPED_TRACE(alan.width());
        TestSupport::modalIcinde([&] {
            ASSERT_TRUE(KartTest::Gorundu(kart));
            // The shared card may still be small from an earlier opening. Going back to its
            // natural size first makes Yerlestir really fit it into the area.
            kart->resize(kart->sizeHint());
            DiyalogYerlesimi::Yerlestir(kart, alan);
            QApplication::processEvents();
            EXPECT_TRUE(alan.contains(kart->frameGeometry())) << kart->frameGeometry().height();
            // One pixel of difference is allowed, because the centre of an even width is rounded.
            EXPECT_LE(qAbs(kart->frameGeometry().center().x() - alan.center().x()), 1);
            for (QPushButton* b : kart->findChildren<QPushButton*>()) {
                // Buttons on hidden pages and those inside the scroll area are left out; the
                // latter may rightly be scrolled out of sight. The rest, such as the save button,
                // must lie within the card.
                if (!b->isVisible() || kaydirma->isAncestorOf(b)) continue;
                EXPECT_TRUE(kart->rect().contains(QRect(b->mapTo(kart, QPoint()), b->size())))
                    << b->text().toStdString();
            }
            EXPECT_TRUE(kart->TamamDugmesi()->isVisible());
            // Either the fields are taller than their view and the scroll bar shows, or they fit
            // completely. Fields cut off without a scroll bar would fail both.
            EXPECT_TRUE(kaydirma->verticalScrollBar()->isVisible() ||
                        kaydirma->widget()->height() <= kaydirma->viewport()->height());
            kart->reject();
        });
        kart->Ac(-1);
    }
}

// Alt+letter reaches one item on every page of the card.
TEST_F(CariKartEkranlari, EveryPageOfTheCardHasDistinctMnemonics) {
    TCari_HesapKarti* kart = Cari_HesapKartiOrnegi();
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(KartTest::Gorundu(kart));
        for (QTabWidget* t : kart->findChildren<QTabWidget*>())
            for (int i = 0; i < t->count(); ++i) {
                // The page is brought to the front before the check, so the letters are compared
                // as the user meets them, page by page together with the rest of the card.
                t->setCurrentIndex(i);
                EXPECT_EQ(TestSupport::CakisanMnemonikler(kart).join(u'|').toStdString(), "")
                    << t->tabText(i).toStdString();
            }
        kart->reject();
    });
    kart->Ac(-1);
}

// A new card after one left scrolled down on another page opens at its top: the first page, the
// fields scrolled back and the keyboard on the code.
TEST_F(CariKartEkranlari, ASecondNewCardOpensAtItsTop) {
    TCari_HesapKarti* kart = Cari_HesapKartiOrnegi();
    auto* kaydirma = kart->findChild<QScrollArea*>();
    ASSERT_TRUE(kaydirma);
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(KartTest::Gorundu(kart));
        // The card is made small enough to scroll; at its full size there would be no position to
        // reset.
        DiyalogYerlesimi::Yerlestir(kart, QRect(0, 0, 1024, 768 - 40));
        QApplication::processEvents();
        ASSERT_TRUE(kart->Sayfalar());
        // Scrolled down to the pages and left on the second one.
        kaydirma->verticalScrollBar()->setValue(kaydirma->verticalScrollBar()->maximum());
        // Without a scrolled position the second opening would pass without proving anything, so
        // the test insists on it here.
        ASSERT_GT(kaydirma->verticalScrollBar()->value(), 0) << "the small card does not scroll";
        kart->Sayfalar()->setCurrentIndex(1);
        kart->reject();
    });
    // The first opening runs and is cancelled here; the second one below uses the same card
    // instance in the state it was left in.
    kart->Ac(-1);
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(KartTest::Gorundu(kart));
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return kart->aCariKodu()->isAncestorOf(QApplication::focusWidget()) ||
                   QApplication::focusWidget() == kart->aCariKodu();
        }));
        EXPECT_EQ(kaydirma->verticalScrollBar()->value(), 0);
        for (QTabWidget* t : kart->findChildren<QTabWidget*>()) {
            // An empty tab widget has the current index -1 and is passed over.
            if (t->count() > 0) {
                EXPECT_EQ(t->currentIndex(), 0) << t->tabText(0).toStdString();
            }
        }
        kart->reject();
    });
    kart->Ac(-1);
}

// Tab from the code walks the head's fields in their order, then the tax number and the tax office,
// and never stops on anything that is not shown with a size (an emptied tab widget of an earlier
// layout used to take six Tabs after the title).
TEST_F(CariKartEkranlari, TabWalksTheCardsFieldsInTheirOrderAndOnlyWhatIsShown) {
    TCari_HesapKarti* kart = Cari_HesapKartiOrnegi();
    QStringList yol;
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(KartTest::Gorundu(kart));
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return kart->aCariKodu()->isAncestorOf(QApplication::focusWidget()) ||
                   QApplication::focusWidget() == kart->aCariKodu();
        }));
        // Eleven stops from the code to the tax office. Each round notes the focused field first
        // and presses Tab afterwards, so the starting field is part of the list.
        for (int i = 0; i < 11; ++i) {
            QWidget* w = QApplication::focusWidget();
            ASSERT_TRUE(w);
            EXPECT_TRUE(w->isVisible() && w->width() > 0 && w->height() > 0)
                << i << " " << w->metaObject()->className();
            // The focus is often on a part inside an editor, so the parents are climbed up to the
            // first name that begins with "a". If the climb reaches the card, the widget's class
            // name is noted instead, which makes a foreign stop visible in the comparison.
            QWidget* editor = w;
            while (editor && editor != kart && !editor->objectName().startsWith(u'a'))
                editor = editor->parentWidget();
            yol << (editor && editor != kart ? editor->objectName()
                                             : QString::fromLatin1(w->metaObject()->className()));
            KartTest::Tus(Qt::Key_Tab);
        }
        kart->reject();
    });
    kart->Ac(-1);
    // Compared as a whole after the card has closed, so a skipped, added or swapped stop shows at
    // its place in the list.
    EXPECT_EQ(yol, (QStringList{"aKODU", "aUNVANI", "aADI_SOYADI", "aGRUP_KODU", "aHESAP_TIPI", "aPasif",
                                "aEFATURA_TABI", "aDOVIZ_CINSI", "aORJINAL_DOVIZ", "aVERGI_NO_TCNO",
                                "aVERGI_DAIRESI"}));
}
