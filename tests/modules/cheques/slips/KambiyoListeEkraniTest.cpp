// The cheque and note lists on a real firm-year database, offscreen: the state boxes of each
// kind, "Tümü", the date checks and the monthly summary's state columns.
#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikOturum.h"
#include "modules/cheques/KambiyoListesi.h"
#include "modules/cheques/screens/Frame_KambiyoListesi.h"
#include "platform/ui/GridTableView.h"
#include "tests/modules/documents/BelgeOrtami.h"
#include "tests/ui/framework/KartTestOrtami.h"
#include "ui/framework/ModulKaydi.h"
#include "ui/framework/VxDateEdit.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QSet>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>

namespace {

// Loads the received and issued cheque and note lists from a small set of papers and checks which
// ones the state boxes and due dates let through. SetUp replaces the stored papers, points the
// shared session at the test database and collects messages in fMesaj; TearDown puts the session
// back. Tests change boxes or dates, call Hazirla to read again, then inspect the list grid and
// the monthly summary filled with it. Later tests cover the print variables, the selection, the
// rebuilding of a stored state and the file list dialog, which work from the controls or from the
// selected or focused rows.
class KambiyoListeEkrani : public BelgeTest::TBelgeTesti {
protected:
    void SetUp() override {
        TBelgeTesti::SetUp();
        BelgeTest::Calistir(Db(), {"DELETE FROM ISLEMLER", "DELETE FROM ISLEMLISTE", "DELETE FROM KAMBIYO"});
        fOnceki = Kitaplik::Oturum().FirmaVeritabani;
        Kitaplik::Oturum().FirmaVeritabani = &Db();
        Kitaplik::EkranArayuzunuAyarla(&fMesaj);
        // id, kind, state, due date, amount
        struct {
            // Tur decides which screen shows a paper: 0 received cheques, 1 issued cheques, 2
            // received notes, 3 issued notes. Durum is the stored state that the boxes filter on.
            int ID, Tur, Durum;
            const char* Vade;
            int Tutar;
        } const belgeler[] = {
            {1, 0, 0, "2024-01-10", 100},    {2, 0, 1, "2024-01-20", 200},    {3, 0, 4, "2024-01-25", 300},
            {4, 0, 16, "2024-01-31", 400},   {5, 0, 7, "2024-02-05", 500},    {6, 0, 8, "2024-02-10", 600},
            {7, 2, 13, "2024-03-01", 700},   {8, 2, 17, "2024-03-02", 800},   {9, 2, 0, "2024-03-03", 900},
            {10, 1, 10, "2024-04-01", 1000}, {11, 1, 12, "2024-04-02", 1100}, {12, 3, 14, "2024-04-03", 1200},
        };
        QStringList komutlar;
        for (const auto& b : belgeler)
            komutlar << QStringLiteral(
                            "INSERT INTO KAMBIYO (ID, KAMBIYO_TURU, BELGE_NO, SONDURUM, VADESI, TUTAR, "
                            "DOVIZ_TUTAR, DOVIZ_CINSI, ORJINAL_BELGE) VALUES (%1, %2, 'N%1', %3, '%4', "
                            "%5, 0, 0, 0)")
                            .arg(b.ID)
                            .arg(b.Tur)
                            .arg(b.Durum)
                            .arg(QLatin1String(b.Vade))
                            .arg(b.Tutar);
        BelgeTest::Calistir(Db(), komutlar);
    }
    void TearDown() override {
        Kitaplik::EkranArayuzunuAyarla(nullptr);
        Kitaplik::Oturum().FirmaVeritabani = fOnceki;
        TBelgeTesti::TearDown();
    }
    // A set ignores row order and would hide a repeated row, so these comparisons prove which
    // papers are listed and nothing about their sequence.
    static QSet<int> Kayitlar(const TKambiyoListeEkrani& E) {
        QSet<int> r;
        for (int i = 0; i < E.grListe->RecordCount(); ++i)
            r << E.grListe->Value(i, E.grID->Index()).toInt();
        return r;
    }

    KartTest::TSoruluMesajlar fMesaj;
    fb::Database* fOnceki = nullptr;
};

TEST_F(KambiyoListeEkrani, TheReceivedChequeListFiltersByStateBoxesAndSumsEveryStateByMonth) {
    TAlinanCek_Liste liste;
    EXPECT_EQ(liste.FrameKontrol1->Baslik, "ALINAN ÇEKLERİN LİSTESİ (Müşteri Çekleri)");
    // Ticked at the start: in the portfolio, at the bank, as collateral, bounced, at the lawyer.
    ASSERT_TRUE(liste.Hazirla());
    // Of the states stored for received cheques, the starting boxes admit 0 (cheque 1) and 4
    // (cheque 3); states 1, 16, 7 and 8 stay out.
    EXPECT_EQ(Kayitlar(liste), QSet<int>({1, 3}));
    EXPECT_EQ(liste.grListe->Value(1, liste.grSonDurum->Index()).toString(), "Karşılıksız");

    // "İade Edildi" admits the returned bounced cheque too; "Tümü" lists states without a box.
    liste.DurumKutulari[KambiyoListesi::dkIadeEdildi]->setChecked(true);
    ASSERT_TRUE(liste.Hazirla());
    EXPECT_EQ(Kayitlar(liste), QSet<int>({1, 3, 4}));
    // Row 2 is cheque 4 in state 16, so the text checks here also rely on the rows following the
    // order of the seeded papers.
    EXPECT_EQ(liste.grListe->Value(2, liste.grSonDurum->Index()).toString(), "İade Edildi (Karşılıksız)");
    liste.aDTumu->setChecked(true);
    // While "Tümü" is ticked the single state boxes are disabled, as they no longer decide what is
    // listed.
    EXPECT_FALSE(liste.DurumKutulari[0]->isEnabled());
    ASSERT_TRUE(liste.Hazirla());
    EXPECT_EQ(Kayitlar(liste), QSet<int>({1, 2, 3, 4, 5, 6}));

    // Every box cleared: nothing listed, while the summary still covers every state; state 16 has a
    // column of its own and state 7 none, though its month has a row.
    liste.IsaretleriKaldir();
    ASSERT_TRUE(liste.Hazirla());
    EXPECT_EQ(liste.grListe->RecordCount(), 0);
    TcxGridTableView* ozet = liste.grAylikOzetListe;
    // One row for January (cheques 1 to 4) and one for February (5 and 6); the papers due in March
    // and April are of other kinds and add no row.
    ASSERT_EQ(ozet->RecordCount(), 2);
    EXPECT_EQ(ozet->Value(0, 0).toString(), "2024-Ocak");
    // Finds a state's column by its number in the column name, so it may be asked only for states
    // that have a column.
    const auto toplam = [&](int Satir, int Durum) {
        return ozet->Value(Satir, ozet->ColumnByName(QStringLiteral("grAylikOzet%1").arg(Durum))->Index())
            .toCurrency();
    };
    EXPECT_EQ(toplam(0, 16), Currency(400));
    // The 400 of cheque 4 is counted under state 16 alone and not added to state 6 too.
    EXPECT_EQ(toplam(0, 6), Currency());
    EXPECT_EQ(toplam(0, 4), Currency(300));
    EXPECT_EQ(toplam(1, 8), Currency(600));

    // A reversed due-date range reads nothing and is told once.
    liste.DurumKutulari[KambiyoListesi::dkPortfoyde]->setChecked(true);
    liste.aVade1->SetDate(TDateTime::fromQDate(QDate(2024, 2, 1)));
    liste.aVade2->SetDate(TDateTime::fromQDate(QDate(2024, 1, 1)));
    fMesaj.Mesajlar.clear();
    EXPECT_FALSE(liste.Hazirla());
    EXPECT_EQ(fMesaj.Mesajlar.size(), 1);
    // The grid was empty after the last successful load, and the refused range does not fill it
    // although a box is ticked again.
    EXPECT_EQ(liste.grListe->RecordCount(), 0);
    liste.aVade1->SetDate(TDateTime::fromQDate(QDate(2024, 1, 1)));
    liste.aVade2->SetDate(TDateTime::fromQDate(QDate(2024, 1, 15)));
    ASSERT_TRUE(liste.Hazirla());
    // Cheque 1, due 10 January, is the one cheque in state 0 and lies inside the range.
    EXPECT_EQ(Kayitlar(liste), QSet<int>({1}));
}

TEST_F(KambiyoListeEkrani, NoteAndIssuedListsUseTheStatesOfTheirKind) {
    // Received notes: the protest box stands where the bounce box stands, returns include 17.
    TAlinanSenet_Liste senetler;
    ASSERT_TRUE(senetler.Hazirla());
    // Note 7 is in state 13 and note 9 in state 0; note 8 waits in state 17 until the returns box
    // is ticked.
    EXPECT_EQ(Kayitlar(senetler), QSet<int>({7, 9}));
    senetler.DurumKutulari[KambiyoListesi::dkIadeEdildi]->setChecked(true);
    ASSERT_TRUE(senetler.Hazirla());
    EXPECT_EQ(Kayitlar(senetler), QSet<int>({7, 8, 9}));
    const TcxGridTableView* ozet = senetler.grAylikOzetListe;
    // All three received notes fall due in March, so they share one row, split over the state
    // columns.
    ASSERT_EQ(ozet->RecordCount(), 1);
    EXPECT_EQ(ozet->Value(0, ozet->ColumnByName(QStringLiteral("grAylikOzet17"))->Index()).toCurrency(),
              Currency(800));
    EXPECT_EQ(ozet->Value(0, ozet->ColumnByName(QStringLiteral("grAylikOzet13"))->Index()).toCurrency(),
              Currency(700));

    // Issued cheques: only "to be paid" at the start, the given-back box adds state 12; the issued
    // notes' given-back box is state 14.
    TVerilenCek_Liste cekler;
    // isVisibleTo tells whether the box would show once its screen is shown; isVisible would be
    // false for any box here, because the screen is never opened.
    EXPECT_FALSE(cekler.aDTumu->isVisibleTo(&cekler));
    ASSERT_TRUE(cekler.Hazirla());
    EXPECT_EQ(Kayitlar(cekler), QSet<int>({10}));
    cekler.DurumKutulari[2]->setChecked(true);
    ASSERT_TRUE(cekler.Hazirla());
    EXPECT_EQ(Kayitlar(cekler), QSet<int>({10, 11}));
    TVerilenSenet_Liste verilen;
    verilen.DurumKutulari[2]->setChecked(true);
    ASSERT_TRUE(verilen.Hazirla());
    EXPECT_EQ(Kayitlar(verilen), QSet<int>({12}));
    EXPECT_EQ(verilen.grListe->Value(0, verilen.grSonDurum->Index()).toString(), "Senet İade Alındı");
}

TEST(KambiyoListeEkranlari, TheFourListsAreRegistered) {
    KambiyoListeEkranlariniKaydet();
    for (const char* ad :
         {"TAlinanCek_Liste", "TVerilenCek_Liste", "TAlinanSenet_Liste", "TVerilenSenet_Liste"})
        EXPECT_TRUE(ModulKaydi::EkranSinifiBul(QLatin1String(ad))) << ad;
}

} // namespace

namespace {

// Returns the value of the first pair with this name, or null when there is none. The tests use
// that null to check that a list does not pass a variable, so a variable passed with a null value
// would look the same.
Variant Degisken(const QList<QPair<QString, Variant>>& D, const char* Ad) {
    for (const auto& [ad, deger] : D)
        if (ad == QLatin1String(Ad)) return deger;
    return Variant::null();
}

TEST_F(KambiyoListeEkrani, APrintNamesTheListItsRangesAndBoxesAndTheIssuedListsPrintTheSelection) {
    TAlinanSenet_Liste senetler;
    senetler.aVade1->SetDate(TDateTime::fromQDate(QDate(2024, 3, 1)));
    senetler.aVade2->SetDate(TDateTime::fromQDate(QDate(2024, 3, 31)));
    // The variables are taken before any Hazirla call: they describe the dates and boxes as they
    // stand, not the rows last read.
    auto d = senetler.RaporDegiskenleri();
    EXPECT_EQ(Degisken(d, "RaporAdi").toString(), "ALINAN SENETLER LİSTESİ");
    // The expected text is built with the same date conversion, so this checks the two limits and
    // the two spaces between them, not the date format.
    EXPECT_EQ(Degisken(d, "VadeAraligi").toString(),
              Donusumler::TarihMetni(TDateTime::fromQDate(QDate(2024, 3, 1))) + "  " +
                  Donusumler::TarihMetni(TDateTime::fromQDate(QDate(2024, 3, 31))));
    EXPECT_EQ(Degisken(d, "DProtesto").toString(), "Evet"); // the notes' protest box
    EXPECT_TRUE(Degisken(d, "DKarsiliksiz").isNull());
    EXPECT_EQ(Degisken(d, "DCiroEdildi").toString(), "Hayır");
    // Tab 1 holds the monthly summary, and the report title follows the tab that is open.
    senetler.Sekmeler->setCurrentIndex(1);
    EXPECT_EQ(Degisken(senetler.RaporDegiskenleri(), "RaporAdi").toString(),
              "ALINAN SENETLER LİSTESİ (AYLIK ÖZET)");

    TVerilenCek_Liste verilen;
    d = verilen.RaporDegiskenleri();
    EXPECT_EQ(Degisken(d, "RaporAdi").toString(), "VERİLEN ÇEKLER LİSTESİ");
    EXPECT_EQ(Degisken(d, "OdenecekCekler").toString(), "Evet");
    EXPECT_EQ(Degisken(d, "IadeAlinanCekler").toString(), "Hayır");
    EXPECT_TRUE(Degisken(d, "DTumu").isNull());
    EXPECT_FALSE(Degisken(d, "TarihAraligi").isNull());

    // The issued list's menu prints the selected papers; with none selected nothing is printed.
    verilen.DurumKutulari[1]->setChecked(true);
    verilen.DurumKutulari[2]->setChecked(true);
    ASSERT_TRUE(verilen.Hazirla());
    ASSERT_EQ(verilen.grListe->RecordCount(), 2);
    ASSERT_EQ(verilen.grListe->Site()->actions().size(), 3); // and "Dosya Listesi"
    EXPECT_EQ(verilen.grListe->Site()->actions().at(0)->text(), "Seçili Çekleri Yazdır");
    // Clears any selection first, so the refusal below comes from having no selected paper and not
    // from an empty list.
    verilen.grListe->ClearSelection();
    EXPECT_FALSE(verilen.SecilileriYazdir(true));
    verilen.grListe->SelectAll();
    EXPECT_EQ(verilen.SeciliBelgeler(), (QList<int>{10, 11}));
    // The received list has no print entries in its menu, which leaves it one action.
    EXPECT_EQ(TAlinanCek_Liste().grListe->Site()->actions().size(), 1);
}

} // namespace

namespace {

// Movement 900 ties cheque 6 to slip 500 with kind 25, while the cheque itself stays stored in
// state 8. The rebuild must derive state 0 from that movement and write it over the 8.
TEST_F(KambiyoListeEkrani, TheReceivedListRebuildsTheFocusedChequesStateAndShowsItsNames) {
    // Cheque 6 is stored as collected, but its latest movement is its entry.
    BelgeTest::Calistir(Db(),
                        {"INSERT INTO ISLEMLISTE (ISLEM_ID, ISLEM_KODU, TARIH, KOD) VALUES (500, 25, "
                         "'2024-01-05', '')",
                         "INSERT INTO ISLEMLER (ID, ISLEM_ID, ISLEM_KODU, TABLO_KODU, KAMBIYO_ID, TARIH, "
                         "EKLEMEZAMANI) VALUES (900, 500, 25, 13, 6, '2024-01-05', '2024-01-05 10:00:00')",
                         "UPDATE KAMBIYO SET KESIDECI = 'Ali Veli', OZEL_KOD2 = 'X1' WHERE ID = 6"});
    TAlinanCek_Liste liste;
    // State 8 is not among the starting boxes, so without "Tümü" cheque 6 would not be listed.
    liste.aDTumu->setChecked(true);
    ASSERT_TRUE(liste.Hazirla());
    // The row is searched by id; -1 means not found and stops the test before it is used as an
    // index.
    int satir = -1;
    for (int i = 0; i < liste.grListe->RecordCount(); ++i)
        if (liste.grListe->Value(i, liste.grID->Index()).toInt() == 6) satir = i;
    ASSERT_GE(satir, 0);
    EXPECT_EQ(liste.grListe->Value(satir, liste.grKesideci->Index()).toString(), "Ali Veli");
    // The array counts from zero, so OZEL_KOD2 is shown by element 1.
    EXPECT_EQ(liste.grListe->Value(satir, liste.grOzelKod[1]->Index()).toString(),
              "X1"); // no such group: the code
    EXPECT_FALSE(liste.grKesideci->Visible());

    // DurumunuGuncelle works on the focused row, so the focus must be set first.
    liste.grListe->SetFocusedRecordIndex(satir);
    ASSERT_TRUE(liste.DurumunuGuncelle());
    EXPECT_EQ(BelgeTest::Deger(Db(), "SELECT SONDURUM FROM KAMBIYO WHERE ID = 6"), "0");
    // The focus must survive the refresh, so that the user stays on the same cheque and sees its
    // new state.
    EXPECT_EQ(liste.grListe->FocusedRecordIndex(), satir);
    EXPECT_EQ(liste.grListe->Value(satir, liste.grSonDurum->Index()).toString(), "Portföyde");

    // Without a row nothing is rebuilt.
    liste.IsaretleriKaldir();
    ASSERT_TRUE(liste.Hazirla());
    fMesaj.Mesajlar.clear();
    EXPECT_FALSE(liste.DurumunuGuncelle());
    EXPECT_EQ(fMesaj.Mesajlar, QStringList{"DİKKAT !|Lütfen listeden bir kayıt seçiniz"});
}

} // namespace

namespace {

TEST_F(KambiyoListeEkrani, TheFileListOpensForTheFocusedDocument) {
    // The file list reads through the design of the program's data layer.
    if (!VeriTasarimi::BaglantiKatmani) MurvaDB::VeriKatmaniniBaslat();
    VeriTasarimi::TVeriTAsarimi tasarim;
    tasarim.SetTablolar(TohumTest::FirmaYiliTasarimi());
    tasarim.SetDefaultDatabase(&Db());
    VeriTasarimi::TVeriTAsarimi* onceki = VeriTasarimi::VarsayilanVeriTasarimi;
    VeriTasarimi::VarsayilanVeriTasarimi = &tasarim;
    // Puts the old design back on leaving the test, also when an ASSERT returns early. Being
    // declared after tasarim, it is destroyed before it, so the global pointer never refers to a
    // design that is gone.
    struct TGeriAl {
        VeriTasarimi::TVeriTAsarimi* o;
        ~TGeriAl() { VeriTasarimi::VarsayilanVeriTasarimi = o; }
    } geriAl{onceki};
    TAlinanCek_Liste liste;
    ASSERT_TRUE(liste.Hazirla());
    ASSERT_GT(liste.grListe->RecordCount(), 0);
    liste.grListe->SetFocusedRecordIndex(0);
    QString baslik;
    // Must be queued before the action is triggered: the modal dialog holds up the test in its own
    // event loop, where this timer fires, notes the title and closes the dialog. Without it the
    // test would wait forever.
    QTimer::singleShot(0, [&baslik] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) return;
        baslik = w->windowTitle();
        w->close();
    });
    // Searched by text because the entry's position differs between the received and issued menus.
    QAction* a = nullptr;
    for (QAction* x : liste.grListe->Site()->actions())
        if (x->text() == QStringLiteral("Dosya Listesi")) a = x;
    ASSERT_NE(a, nullptr);
    a->trigger();
    // An empty title here means that no modal window was open when the timer fired.
    EXPECT_TRUE(baslik.contains(QStringLiteral("DOSYALAR"))) << baslik.toStdString();
}

} // namespace
