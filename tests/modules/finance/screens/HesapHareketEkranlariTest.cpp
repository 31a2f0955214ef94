// The bank and cash statements and the bank-account list, shown for real on an embedded
// firm-year: the carried-forward row and the balances that follow a new sort, the cheque tabs that
// show only with rows and open a document's history, the refusals of the add command, and the
// list's balances and deletion.
#include "core/schema/FirmaTohumlari.h"
#include "modules/cheques/screens/Form_CekHareketleri.h"
#include "modules/documents/screens/BelgelerModulu.h"
#include "modules/finance/screens/BankaResimleri.h"
#include "modules/finance/screens/FinansModulu.h"
#include "modules/finance/screens/Frame_BankaHareketler.h"
#include "modules/finance/screens/Frame_BankaHesapListesi.h"
#include "modules/finance/screens/Frame_KasaHareket.h"
#include "modules/finance/screens/Frame_KasaListesi.h"
#include "modules/finance/screens/HesapHareketGridi.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "tests/ui/framework/KartTestOrtami.h"
#include "ui/framework/KavDataListeleri.h"
#include "ui/framework/KodGirisi.h"

#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

using namespace KartTest;

// Seeds a small fixed ledger, drives the real screens over it and compares what their grids show,
// as text, with balances worked out by hand. Each fixture test starts from the same two bank
// accounts, one cash box and seven postings, then adds the rows its own case needs. The statement
// screens come from accessor functions and outlive a test, so a test sets the account and dates it
// depends on before preparing the screen. Messages go to a shared recorder that also holds the
// queued answers. The logo and picture test at the end uses no database rows.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

// Holds no state of its own: the data lives in the database and the messages in the shared
// recorder, so SetUp has to reset both for the tests to stay independent of their order.
class HesapHareketEkranlari : public ::testing::Test {
protected:
    void SetUp() override {
        BelgelerModulunuKaydet();
        FinansModulunuKaydet();
        // The tests compare whole row lists and insert fixed IDs, so rows left by an earlier test
        // would change balances and counts.
        for (const char* t : {"BANKALAR", "KASA", "ISLEMLER", "ISLEMLISTE", "KAMBIYO", "LOG"})
            Calistir(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        Calistir(QStringLiteral(
            "INSERT INTO BANKALAR (ID, KODU, BANKA_ADI, HESAP_NO_IBAN, PARA_BIRIMI, HESAP_TIPI) "
            "VALUES (1, 'B1', 'ZİRAAT', 'TR01', 0, 0)"));
        Calistir(QStringLiteral(
            "INSERT INTO BANKALAR (ID, KODU, BANKA_ADI, HESAP_NO_IBAN, PARA_BIRIMI, HESAP_TIPI) "
            "VALUES (2, 'B2', 'AKBANK', 'TR02', 0, 0)"));
        Calistir(
            QStringLiteral("INSERT INTO KASA (KASA_KODU, KASA_ADI, PARA_BIRIMI) VALUES ('K1', 'Merkez', 0)"));
        // B1 gets 100 in and 40 out in January, then 30 out and 50 in during February. A period
        // starting on 1 February therefore carries 60 forward and ends at 60 - 30 + 50 = 80.
        Satir(1, 22, 5, "B1", "2026-01-05", "100", "0");
        Satir(2, 23, 5, "B1", "2026-01-10", "0", "40");
        // The tests expect a posting with operation code 66 to stay out of the balances. Its 999
        // is deliberately large: if it were counted, January would close at 1059 instead of 60.
        Satir(3, 66, 5, "B1", "2026-01-12", "999", "0");
        Satir(4, 23, 5, "B1", "2026-02-03", "0", "30");
        Satir(5, 22, 5, "B1", "2026-02-05", "50", "0");
        // K1 takes in 80 in January and pays out 20 in February, so its statement from 1 February
        // carries 80 and closes at 60.
        Satir(6, 3, 2, "K1", "2026-01-02", "80", "0");
        Satir(7, 4, 2, "K1", "2026-02-02", "0", "20");
        // The recorder outlives a test. Several tests expect exactly one message, and a leftover
        // answer would be given to the wrong question.
        Mesaj().Mesajlar.clear();
        Mesaj().Cevaplar.clear();
    }
    void TearDown() override { TestSupport::basarisizsaModallariKapat(); }

    // Writes one posting. Table code 5 puts the account in BANKA_KOD and any other value puts it
    // in KASA_KOD. The slip ID also forms the document number, so slip 4 gets 'B4'. The amounts go
    // into the SQL unquoted and must be plain numbers with a decimal point.
    static void Satir(int IslemID, int Kod, int Tablo, const char* Hesap, const char* Tarih, const char* Borc,
                      const char* Alacak) {
        Calistir(
            QStringLiteral(
                "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, %1, TARIH, BELGE_NO, BORC, "
                "ALACAK) VALUES (%2, %3, %4, '%5', '%6', 'B%2', %7, %8)")
                .arg(QLatin1String(Tablo == 5 ? "BANKA_KOD" : "KASA_KOD"))
                .arg(IslemID)
                .arg(Kod)
                .arg(Tablo)
                .arg(QLatin1String(Hesap), QLatin1String(Tarih), QLatin1String(Borc), QLatin1String(Alacak)));
    }

    // "<Borç>|<Alacak>|<Borç Bakiyesi>|<Alacak Bakiyesi>" of the shown rows.
    static QStringList Gorunen(TcxGridTableView* g, const QString& Onek) {
        // Walks the rows in displayed order and maps each to its record, because sorting and
        // filtering change the rows but not the record numbers that DisplayText takes. Reading by
        // record number would miss exactly the reordering these tests check.
        QStringList r;
        auto c = [&](const char* a) { return g->ColumnByName(Onek + QLatin1String(a))->Index(); };
        for (int i = 0; i < g->RowCount(); ++i) {
            const int k = g->RowRecordIndex(i);
            r << QStringList{g->DisplayText(k, c("Borc")), g->DisplayText(k, c("Alacak")),
                             g->DisplayText(k, c("BorcBakiye")), g->DisplayText(k, c("AlacakBakiye"))}
                     .join(u'|');
        }
        return r;
    }
};

} // namespace

TEST_F(HesapHareketEkranlari, BankaEkstresiDevirVeSiralamayaGoreBakiye) {
    TBanka_Hareketler* e = Banka_HareketlerOrnegi();
    e->aBankaKod->SetEditValue(Variant(QStringLiteral("B1")));
    e->aTarih1->SetDate(TDateTime::fromQDate(QDate(2026, 2, 1)));
    e->aTarih2->SetDate(TDateTime::fromQDate(QDate(2026, 12, 31)));
    ASSERT_TRUE(e->Hazirla());
    TcxGridTableView* g = e->grBankaHareketleri;
    const QString o = QStringLiteral("grBankaHareketleri");
    // The dates came from "Bugüne Kadar" when no period was chosen; the typed range is set again.
    e->aTarih1->SetDate(TDateTime::fromQDate(QDate(2026, 2, 1)));
    e->aTarih2->SetDate(TDateTime::fromQDate(QDate(2026, 12, 31)));
    ASSERT_TRUE(e->Hazirla());
    // The first row sums everything before 1 February: 100 - 40 = 60. The next rows continue from
    // it: 60 - 30 = 30, then 30 + 50 = 80. A zero amount shows as empty text.
    EXPECT_EQ(Gorunen(g, o), (QStringList{"100,00|40,00|60,00|", "|30,00|30,00|", "50,00||80,00|"}));
    const int sn = g->ColumnByName(o + QStringLiteral("SIRANO"))->Index();
    // The sequence number counts the carried-forward row as well, so the second posting of the
    // period is number 3.
    EXPECT_EQ(g->Value(g->RowRecordIndex(2), sn).toInt(), 3);
    // Sorted by "Alacak" the balances follow the new order.
    g->ColumnByName(o + QStringLiteral("Alacak"))->SetSortOrder(soDescending);
    // Credits of 40, 30 and none are already in descending order, so rows and balances match the
    // unsorted view. The ascending sort below is the one that really moves rows.
    EXPECT_EQ(Gorunen(g, o), (QStringList{"100,00|40,00|60,00|", "|30,00|30,00|", "50,00||80,00|"}));
    g->ClearSorting();
    g->ColumnByName(o + QStringLiteral("Borc"))->SetSortOrder(soAscending);
    // The carried-forward row sorts like any other. The 30 credit now comes first and gives a
    // credit balance of 30, the 50 debit turns it into a debit balance of 20, and the carried 100
    // and 40 bring it to 80.
    EXPECT_EQ(Gorunen(g, o), (QStringList{"|30,00||30,00", "50,00||20,00|", "100,00|40,00|80,00|"}));
    g->ClearSorting();
    // A filter keeps only its rows, and the balances run over what is shown; clearing it gives
    // the first balances back.
    TcxGridColumn* borc = g->ColumnByName(o + QStringLiteral("Borc"));
    g->Filtering().SetShowFilterRow(true);
    g->Filtering().SetFilterRowText(borc, QStringLiteral("5"));
    // The text 5 keeps the 50 and drops the 100, and the carried 60 goes with its row. The balance
    // therefore restarts from zero and shows 50.
    EXPECT_EQ(Gorunen(g, o), (QStringList{"50,00||50,00|"}));
    g->Filtering().SetFilterRowText(borc, QString());
    EXPECT_EQ(Gorunen(g, o), (QStringList{"100,00|40,00|60,00|", "|30,00|30,00|", "50,00||80,00|"}));

    // Space marks the focused row; a marked row is drawn on the blue-mixed background.
    e->resize(1100, 600);
    e->show();
    ASSERT_TRUE(Gorundu(e)); // the keys go to the active window, whatever was shown before
    g->SetFocusedRecordIndex(g->RowRecordIndex(0));
    g->Site()->setFocus();
    Tus(Qt::Key_Space);
    // The mark is a value in the gcIsaretle column, separate from focus, so it stays on the row
    // when the focus moves down.
    const int isaret = g->ColumnByName(QStringLiteral("gcIsaretle"))->Index();
    EXPECT_TRUE(g->Value(g->RowRecordIndex(0), isaret).toBool());
    Tus(Qt::Key_Down); // the focus away from the marked row
    const QImage resim = g->Site()->viewport()->grab().toImage();
    QTableView* t = g->Site();
    // Samples a pixel close to the cell's top left corner to read the background rather than the
    // text. The image is grabbed once, so both rows are compared in the same painted state.
    auto renk = [&](int Satir) {
        const QRect r = t->visualRect(t->model()->index(Satir, borc->Index()));
        return resim.pixelColor(r.left() + 3, r.top() + 2);
    };
    // The focus is on row 1 by now, so row 2 is neither marked nor focused and gives the plain
    // background that the mixed colour is computed from.
    EXPECT_EQ(renk(0), HesapHareketGridi::IsaretliZemin(renk(2)));
    // White keeps its blue at 255 while red and green drop to 192.
    EXPECT_EQ(HesapHareketGridi::IsaretliZemin(Qt::white), QColor(192, 192, 255));
    e->hide();
}

TEST_F(HesapHareketEkranlari, BankaCekSekmeleriYalnizSatirlaGorunur) {
    TBanka_Hareketler* e = Banka_HareketlerOrnegi();
    e->aBankaKod->SetEditValue(Variant(QStringLiteral("B1")));
    ASSERT_TRUE(e->Hazirla());
    // Without a KAMBIYO row the tab stays hidden; visibility is worked out when the screen is
    // prepared, so the insert below needs a second Hazirla.
    EXPECT_FALSE(e->cxGrid1->isTabVisible(2));
    Calistir(QStringLiteral("INSERT INTO KAMBIYO (ID, KAMBIYO_TURU, SONDURUM, BANKA_KOD, TUTAR, BELGE_NO) "
                            "VALUES (1, 0, 2, 'B1', 500, 'C-77')"));
    ASSERT_TRUE(e->Hazirla());
    EXPECT_TRUE(e->cxGrid1->isTabVisible(2)); // "Tahsil &Çekleri"
    EXPECT_FALSE(e->cxGrid1->isTabVisible(1));
    // Tab 0 holds the account movements, so the grid of cheque tab n is Kambiyolar[n - 1].
    ASSERT_EQ(e->Kambiyolar[1]->RecordCount(), 1);
}

// A double click on a cheque or note row shows that document's movement history: the history of
// the document with its own row code, not the rows another kind left under the same id.
TEST_F(HesapHareketEkranlari, CekSekmesindeCiftTiklamaBelgeninHareketleriniGosterir) {
    // One case: the tab the document must appear on, its ID, the kind and last state that lead it
    // there, and the row code its own history carries.
    struct TDurum {
        int Sekme, ID, Tur, Durum, TabloKodu;
        const char* BelgeNo;
    };
    const TDurum durumlar[] = {
        {2, 11, 0, 2, 13, "Ç-11"},  // "Tahsil &Çekleri"
        {3, 12, 1, 10, 14, "Ç-12"}, // "&Verilen Çekler"
        {4, 13, 2, 3, 15, "S-13"},  // "Teminat &Senetleri"
    };
    // All documents are inserted before the screen is prepared, so that one Hazirla makes the
    // three tabs visible.
    for (const TDurum& d : durumlar) {
        Calistir(
            QStringLiteral("INSERT INTO KAMBIYO (ID, KAMBIYO_TURU, SONDURUM, BANKA_KOD, TUTAR, BELGE_NO, "
                           "VADESI) VALUES (%1, %2, %3, 'B1', 750, '%4', '2026-04-30')")
                .arg(d.ID)
                .arg(d.Tur)
                .arg(d.Durum)
                .arg(QString::fromUtf8(d.BelgeNo)));
        // The slip that moved the document, and a row of another kind under the same id.
        for (const int tablo : {d.TabloKodu, d.TabloKodu == 13 ? 15 : 13})
            Calistir(
                QStringLiteral("INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, KAMBIYO_ID, TARIH, "
                               "BELGE_NO, BORC) VALUES (%1, 27, %2, %3, '2026-03-01', 'BR', 750)")
                    .arg(d.ID * 100 + tablo)
                    .arg(tablo)
                    .arg(d.ID));
    }
    TBanka_Hareketler* e = Banka_HareketlerOrnegi();
    e->aBankaKod->SetEditValue(Variant(QStringLiteral("B1")));
    ASSERT_TRUE(e->Hazirla());
    e->resize(1100, 600);
    e->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(e));
    // The history dialog is fetched beforehand so that the callback can read and close the same
    // instance the double click opens.
    TCekHareketleri_Sanal* l = CekHareketleri_SanalOrnegi();
    for (const TDurum& d : durumlar) {
        SCOPED_TRACE(d.BelgeNo);
        QTabBar* bar = e->cxGrid1->tabBar();
        ASSERT_TRUE(e->cxGrid1->isTabVisible(d.Sekme));
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(d.Sekme).center());
        ASSERT_EQ(e->cxGrid1->currentIndex(), d.Sekme);
        TcxGridTableView* g = e->Kambiyolar[d.Sekme - 1];
        ASSERT_EQ(g->RecordCount(), 1);
        QTableView* t = g->Site();
        const QPoint yer = t->visualRect(t->model()->index(0, 0)).center();
        QList<int> islemler;
        QString belge;
        // The callback is handed over before the double click, because the dialog is modal and has
        // to be read and closed while it is open. The results go into outer variables and are
        // checked once the clicks return.
        TestSupport::modalIcinde([&] {
            ASSERT_TRUE(KartTest::Gorundu(l));
            TcxGridTableView* h = l->Grid();
            const int c = h->ColumnByName(h->objectName() + QStringLiteral("ISLEM_ID"))->Index();
            for (int i = 0; i < h->RecordCount(); ++i)
                islemler << h->Value(i, c).toInt();
            belge = l->aBelgeNo()->Caption();
            l->reject();
        });
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, yer);
        QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, yer);
        // Slip IDs are built as document ID times 100 plus row code. Document 11 expects only
        // 1113; its other row, 1115, has the same KAMBIYO_ID but code 15, and would appear if the
        // history were selected by ID alone.
        EXPECT_EQ(islemler, QList<int>{d.ID * 100 + d.TabloKodu});
        EXPECT_EQ(belge, QStringLiteral("BELGE NO. : ") + QString::fromUtf8(d.BelgeNo));
    }
    e->hide();
}

TEST_F(HesapHareketEkranlari, BankaSecilmedenHazirlikVeEklemeReddedilir) {
    TBanka_Hareketler* e = Banka_HareketlerOrnegi();
    // YOK is a code with no row in BANKALAR, so a filled-in field is not enough: the add command
    // is refused for an unknown account too.
    e->aBankaKod->SetEditValue(Variant(QStringLiteral("YOK")));
    e->Ekle();
    ASSERT_EQ(Mesaj().Mesajlar.size(), 1);
    EXPECT_TRUE(Mesaj().Mesajlar[0].startsWith(QStringLiteral("BANKA HESABI SEÇİLMEMİŞ|")));
    // Without an account the prepare command asks first; "Hayır" leaves the views empty.
    e->aBankaKod->SetEditValue(Variant(QString()));
    Mesaj().Mesajlar.clear();
    Mesaj().Cevaplar = {Kitaplik::dgHayir};
    e->FrameKontrol1->Hazirla();
    ASSERT_EQ(Mesaj().Mesajlar.size(), 1);
    EXPECT_TRUE(Mesaj().Mesajlar[0].startsWith(QStringLiteral("Uyarı|Banka seçmeden")));
    // Rows shown for an earlier account must not remain after the refusal.
    EXPECT_EQ(e->grBankaHareketleri->RecordCount(), 0);
}

TEST_F(HesapHareketEkranlari, BankaListesiBakiyeVeKullanilanHesapSilinmez) {
    TBanka_Liste l;
    l.aTarih2->SetDate(TDateTime::fromQDate(QDate(2026, 1, 31)));
    l.Hazirla();
    TcxGridTableView* g = l.grListe;
    const int kod = g->ColumnByName(QStringLiteral("grListeKODU"))->Index();
    const int tutar = g->ColumnByName(QStringLiteral("grListeTUTAR"))->Index();
    QStringList r;
    for (int i = 0; i < g->RecordCount(); ++i)
        r << g->Value(i, kod).toString() + u'|' + g->DisplayText(i, tutar);
    // B1 shows 100 - 40 = 60 because the end date leaves out February and code 66 is not counted.
    // B2 has no postings and shows an empty amount, not 0,00. AKBANK comes before ZİRAAT, so the
    // order is not that of the codes.
    EXPECT_EQ(r, (QStringList{"B2|", "B1|60,00"}));
    // B1 has postings: refused; B2 has none: asked and deleted.
    for (int i = 0; i < g->RecordCount(); ++i)
        if (g->Value(i, kod).toString() == QStringLiteral("B1")) g->SetFocusedRecordIndex(i);
    l.Sil();
    ASSERT_EQ(Mesaj().Mesajlar.size(), 1);
    EXPECT_TRUE(
        Mesaj().Mesajlar[0].startsWith(QStringLiteral("KAYIT SİLİNEMEZ !|\"B1\" Kodlu banka hesabı")));
    for (int i = 0; i < g->RecordCount(); ++i)
        if (g->Value(i, kod).toString() == QStringLiteral("B2")) g->SetFocusedRecordIndex(i);
    // The answer is queued before Sil because the question is asked, and has to be answered,
    // inside that call.
    Mesaj().Cevaplar = {Kitaplik::dgEvet};
    l.Sil();
    EXPECT_EQ(Say(QStringLiteral("BANKALAR"), QStringLiteral("KODU = 'B2'")), 0);
}

// The list shows each bank's logo beside its name (none for a name the bank list lacks) and each
// account kind's picture beside the kind.
TEST_F(HesapHareketEkranlari, BankaListesiLogolarVeHesapTuruResimleri) {
    // B2 gets kind 4 and B3 kind 1 while B1 keeps 0, so the kind pictures are checked for three
    // different values.
    Calistir(QStringLiteral("UPDATE BANKALAR SET HESAP_TIPI = 4 WHERE KODU = 'B2'"));
    Calistir(
        QStringLiteral("INSERT INTO BANKALAR (ID, KODU, BANKA_ADI, HESAP_NO_IBAN, PARA_BIRIMI, HESAP_TIPI) "
                       "VALUES (3, 'B3', 'YERELBANK', 'TR03', 0, 1)"));
    TBanka_Liste l;
    l.aTarih2->SetDate(TDateTime());
    l.Hazirla();
    TcxGridTableView* g = l.grListe;
    QAbstractItemModel* m = g->Site()->model();
    const KavData::TResimler& r = KavData::Resimler();
    // The two size checks also guard the indexing below, where a bank's position and the account
    // kind are used directly as list indexes.
    ASSERT_EQ(r.imgBanka16.size(), FirmaTohumlari::BankaImageAdedi());
    ASSERT_EQ(r.img_BankaHesapTurleri16.size(), 8);
    // Compares icons by cache key, which copies of one QIcon share, so a match means the very same
    // picture. It takes a displayed row, not a record number, and returns 0 when the cell has no
    // icon.
    const auto resim = [&](int Satir, const char* Alan) -> qint64 {
        const int c = g->ColumnByName(QStringLiteral("grListe") + QLatin1String(Alan))->Index();
        const QVariant d = m->index(Satir, c).data(Qt::DecorationRole);
        return d.canConvert<QIcon>() ? d.value<QIcon>().cacheKey() : 0;
    };
    // Finds a bank's position by exact name, which is also the index of its logo; -1 means the
    // name is not in the list.
    const auto sira = [](const QString& Banka) {
        for (int i = 0; i < FirmaTohumlari::BankaImageAdedi(); ++i)
            if (FirmaTohumlari::BankaAdi(i) == Banka) return i;
        return -1;
    };
    QStringList gorulen;
    const int kod = g->ColumnByName(QStringLiteral("grListeKODU"))->Index();
    for (int i = 0; i < g->RowCount(); ++i) {
        const int k = g->RowRecordIndex(i);
        if (k < 0) continue; // a group row
        const QString banka =
            g->Value(k, g->ColumnByName(QStringLiteral("grListeBANKA_ADI"))->Index()).toString();
        const int tur = g->Value(k, g->ColumnByName(QStringLiteral("grListeHESAP_TIPI"))->Index()).toInt();
        const int s = sira(banka);
        EXPECT_EQ(resim(i, "BANKA_SIMGE"), s < 0 ? 0 : r.imgBanka16[s].cacheKey()) << banka.toStdString();
        EXPECT_EQ(resim(i, "HESAP_TIPI"), r.img_BankaHesapTurleri16[tur].cacheKey());
        gorulen << g->Value(k, kod).toString();
    }
    // The rows may be grouped and sorted by the list, so the codes are sorted first; the check is
    // that each account was visited once.
    gorulen.sort();
    EXPECT_EQ(gorulen, (QStringList{"B1", "B2", "B3"}));
    // Confirms that the made-up name really took the branch without a logo in the loop above.
    EXPECT_LT(sira(QStringLiteral("YERELBANK")), 0);
    l.resize(1000, 320);
    l.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&l));
    // Saves a picture of the list only when the variable names a folder; the outcome of the test
    // does not depend on it.
    if (qEnvironmentVariableIsSet("KAVLOR_EKRAN_RESMI"))
        l.grab().save(qEnvironmentVariable("KAVLOR_EKRAN_RESMI") + QStringLiteral("/banka_liste.png"));
}

TEST(BankaResimleri, HarflerVeBirbirindenAyriResimler) {
    // Two words give their initials, a single word gives its first two letters, surrounding spaces
    // are ignored and an empty name gives no letters.
    const std::pair<const char*, const char*> harfler[] = {
        {"AKBANK", "AK"}, {"İŞ BANKASI", "İB"}, {"ZİRAAT", "Zİ"}, {"  TEB ", "TE"}, {"", ""}};
    for (const auto& [ad, beklenen] : harfler)
        EXPECT_EQ(BankaResimleri::LogoHarfleri(QString::fromUtf8(ad)), QString::fromUtf8(beklenen)) << ad;
    // Eight kind pictures, no two alike; nothing outside the kinds.
    QList<QImage> resimler;
    // Each picture is compared with all earlier ones, which covers every pair among the kinds 0 to
    // 7.
    for (int i = 0; i <= 7; ++i) {
        const QImage im = BankaResimleri::HesapTuruResmi(i).pixmap(16, 16).toImage();
        ASSERT_FALSE(im.isNull()) << i;
        for (const QImage& o : resimler)
            EXPECT_NE(im, o) << i;
        resimler << im;
    }
    EXPECT_TRUE(BankaResimleri::HesapTuruResmi(8).isNull());
    // Neighbours in the bank list never share a colour.
    const auto renk = [](int i) {
        return BankaResimleri::BankaLogosu(QStringLiteral("X"), i).pixmap(16, 16).toImage().pixelColor(3, 8);
    };
    for (int i = 1; i < FirmaTohumlari::BankaImageAdedi(); ++i)
        EXPECT_NE(renk(i), renk(i - 1)) << i;
}

TEST_F(HesapHareketEkranlari, KasaListesiDetayiKasaEkstresiniAcar) {
    TKasa_Liste l;
    l.aTarih2->SetDate(TDateTime());
    l.Hazirla();
    ASSERT_EQ(l.Grid()->RecordCount(), 1);
    l.Grid()->SetFocusedRecordIndex(0);
    TKasa_Hareketleri* e = Kasa_HareketleriOrnegi();
    // The dates are set before the details command, which fills in the cash box and keeps this
    // period. The empty end date sets no upper limit, so the February posting is shown.
    e->aTarih1->SetDate(TDateTime::fromQDate(QDate(2026, 2, 1)));
    e->aTarih2->SetDate(TDateTime());
    l.FrameKontrol1->Detaylar();
    EXPECT_EQ(e->aKasa->EditText(), QStringLiteral("K1"));
    EXPECT_EQ(Gorunen(e->grKasaHareket, QStringLiteral("grKasaHareket")),
              (QStringList{"80,00||80,00|", "|20,00|60,00|"}));
    // The carried-forward row opens nothing.
    e->grKasaHareket->SetFocusedRecordIndex(0);
    // This row is a sum of earlier postings and belongs to no single slip, so the open command has
    // to cope with a focused row that has no document.
    e->BelgeyiAc();
}
