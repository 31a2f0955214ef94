// The telephone order list offscreen on a firm-year database: the state boxes, the workflow refused
// without its right and done with it, the lines of the focused order following the arrow keys but
// not the page keys, an order opened in the order entry through the registry, bulk invoicing
// through the sales-invoice screen (numbered invoices, invoiced orders skipped, a second run none),
// the call notes and the dispatch reports prepared on their screens.
#include "modules/service/screens/TelefonSiparisListesiEkrani.h"
#include "modules/service/TelefonSiparisListesi.h"
#include "modules/service/screens/MusteriNotlariEkrani.h"
#include "modules/service/screens/ServisModulu.h"
#include "modules/service/screens/SiparisRaporlariEkranlari.h"

#include "core/lib/KitaplikOturum.h"
#include "core/schema/SayacServisi.h"
#include "modules/documents/FaturaKaydi.h"
#include "modules/documents/screens/BelgeListeDiyaloglari.h"
#include "platform/report/ui/ComponentPrinter.h"
#include "platform/types/ScopeGuard.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "platform/ui/PivotGrid.h"
#include "tests/modules/documents/FaturaOrnekleri.h"
#include "tests/modules/documents/SahteYevmiye.h"
#include "tests/modules/service/SiparisOrnekleri.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/ModulKaydi.h"
#include "ui/framework/MurvaFrames.h"
#include "ui/framework/TarihAraligiListesi.h"
#include "ui/framework/VxTarihAraligi.h"
#include "ui/framework/YetkiKontrol.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSet>
#include <QTableView>
#include <QTest>

using namespace BelgeTest;
using namespace SiparisTest;

namespace {

// The order entry's place in the registry, holding the id it was asked to open.
class TSahteSiparisGirisi : public TOlcekliFrame {
public:
    // The handler notes the id it is asked to open and leaves it unchanged, so no order entry and
    // no database row are needed to see which order was requested.
    TSahteSiparisGirisi() : FrameKontrol1(new TFrameKontrol(this)) {
        FrameKontrol1->OnAc = [](QObject*, int32_t& Id) { Acilan << Id; };
    }
    TFrameKontrol* FrameKontrol1;
    // Static because the registry's factory makes the instances and the test holds no pointer to
    // them. It outlives a case, so it is cleared before use.
    static inline QList<int> Acilan;
};

// Sets up what the order screens take from globals: the session database, the default design, the
// message interface and the workspace that opened frames stand on. TearDown gives these back in an
// order that frees the screens before the things they use.
class TelefonSiparisListesiEkrani : public TBelgeTesti {
protected:
    void SetUp() override {
        TBelgeTesti::SetUp();
        Kitaplik::Oturum().FirmaVeritabani = &Db();
        if (!VeriTasarimi::BaglantiKatmani) MurvaDB::VeriKatmaniniBaslat();
        // The design is read from the XML file once, by the first case, and kept until the process
        // ends; later cases just point it at their database.
        static VeriTasarimi::TVeriTAsarimi* tasarim = [] {
            auto* t = new VeriTasarimi::TVeriTAsarimi;
            t->Tablolar().LoadFromFile(TestSupport::sourceDir() +
                                       QStringLiteral("/data/tasarim/FirmaYili.xml"));
            return t;
        }();
        tasarim->SetDefaultDatabase(&Db());
        // Remembered before it is replaced, so tests of other fixtures in the same program get
        // their own design back.
        fEskiTasarim = VeriTasarimi::VarsayilanVeriTasarimi;
        VeriTasarimi::VarsayilanVeriTasarimi = tasarim;
        Kitaplik::EkranArayuzunuAyarla(&fEkran);
        FrameEkraniAyarla(&fCalismaAlani);
    }
    void TearDown() override {
        // Frames opened through the registry or the invoicing are freed first, while the
        // workspace, the design and the session database are still there.
        FrameleriSerbestBirak();
        FrameEkraniAyarla(nullptr);
        // A static of the list class, emptied so that a value set during one case does not reach
        // the next.
        TTeleMarketSiparisListesi::TopluFaturaHedefi = nullptr;
        YetkiKontrol::YetkilerYuklendiAyarla(false);
        YetkiKontrol::YetkiEkranlariniTemizle();
        YetkiKontrol::YetkiBilgileriniTemizle();
        Kitaplik::EkranArayuzunuAyarla(nullptr);
        // Must come before the old design is put back: one line later this call would detach the
        // wrong design from its database.
        VeriTasarimi::VarsayilanVeriTasarimi->SetDefaultDatabase(nullptr);
        VeriTasarimi::VarsayilanVeriTasarimi = fEskiTasarim;
        Kitaplik::Oturum().FirmaVeritabani = nullptr;
        TBelgeTesti::TearDown();
    }
    // The list on one customer's orders of every date.
    void Hazirla(TTeleMarketSiparisListesi& L, const QString& Cari) {
        // The orders carry fixed dates in 2026, so the period is opened to every date; otherwise
        // the rows found would depend on the day the test runs.
        L.aCariKodu->SetEditText(Cari);
        L.aTarih->SetDonem(MurvaExpress::tadTumKayitlar);
        L.Hazirla();
    }
    // Columns are named after their grid followed by the field, so the same helper reads the order
    // list, its lines and the report grids. It returns the display text in row order, which lets a
    // check compare captions and names as the user sees them.
    QStringList Sutun(TcxGridTableView* G, const char* Alan) {
        QStringList r;
        TcxGridColumn* c = G->ColumnByName(G->objectName() + QLatin1String(Alan));
        for (int i = 0; i < G->RecordCount(); ++i)
            r << G->DisplayText(i, c->Index());
        return r;
    }
    // Asks the table and not the grid, so a check on it shows what was really stored.
    int Durum(int IslemID) {
        return Deger(Db(), QStringLiteral("SELECT SIPARIS_SON_DURUM FROM ISLEMLISTE WHERE ISLEM_ID = %1")
                               .arg(IslemID))
            .toInt();
    }

    VeriTasarimi::TVeriTAsarimi* fEskiTasarim = nullptr;
    // Stands in for the message boxes: Cevap is the answer its questions get, and Al() hands over
    // what has been said so far.
    TKayitliEkran fEkran;
    QWidget fCalismaAlani;
};

TEST_F(TelefonSiparisListesiEkrani, StateBoxesAndAnEmptySelectionOfStates) {
    // The third value is the state. As the check below shows, 3 appears as "Gönderildi" and 7 as
    // "Paketlemede", in the order of their dates.
    SiparisYaz(Db(), {840001, QDate(2026, 2, 1), QStringLiteral("TSE-C1"), 3});
    SiparisYaz(Db(), {840002, QDate(2026, 2, 2), QStringLiteral("TSE-C1"), 7});
    TTeleMarketSiparisListesi l;
    // "Tüm Siparişler" starts ticked: every state box ticked and locked.
    for (QCheckBox* c : l.aDurumlar)
        EXPECT_TRUE(c->isChecked() && !c->isEnabled()) << c->text().toStdString();
    Hazirla(l, QStringLiteral("TSE-C1"));
    EXPECT_EQ(Sutun(l.Grid(), "SIPARIS_SON_DURUM"),
              (QStringList{QStringLiteral("Gönderildi"), QStringLiteral("Paketlemede")}));
    l.aTumSiparisler->setChecked(false);
    // Unticking the common box releases the others and empties them, so the selection goes from
    // every state to none at all.
    for (QCheckBox* c : l.aDurumlar)
        EXPECT_TRUE(!c->isChecked() && c->isEnabled());
    EXPECT_FALSE(l.DurumSecildiMi());
    // No state chosen means no orders, not all orders, and the lines grid is emptied along with
    // the list.
    l.Hazirla();
    EXPECT_EQ(l.Grid()->RecordCount(), 0);
    EXPECT_EQ(l.grSiparisDetay->RecordCount(), 0);
    // The box's place in the row is not the state's number: box 1 lets state 7 through.
    l.aDurumlar[1]->setChecked(true); // "Paketleme"
    l.Hazirla();
    EXPECT_EQ(Sutun(l.Grid(), "BELGE_NO"), QStringList{QStringLiteral("TS-840002")});
}

// Each state shows its caption with a picture of its own; who took and who last saved an order show
// as the users' names (the first user of a code), a code no user has as it is.
TEST_F(TelefonSiparisListesiEkrani, StatesShowTheirPictureAndUsersTheirNames) {
    SiparisYaz(Db(), {840051, QDate(2026, 2, 1), QStringLiteral("TSE-K1"), 4});
    SiparisYaz(Db(), {840052, QDate(2026, 2, 2), QStringLiteral("TSE-K1"), 9});
    Calistir(Db(),
             {QStringLiteral("UPDATE ISLEMLISTE SET ILK_OLUSTURMA_KULNO = 'AHMET', SON_OLUSTURMA_KULNO = "
                             "'ZEYNEP' WHERE ISLEM_ID = 840051"),
              QStringLiteral("UPDATE ISLEMLISTE SET ILK_OLUSTURMA_KULNO = 'ESKI' WHERE ISLEM_ID = 840052")});
    // The users' names live in the management database, which is separate from the firm-year one,
    // so the case makes one for itself.
    std::unique_ptr<fb::Database> yonetim =
        TestSupport::createEmbeddedDatabase(QStringLiteral("siparis-kul"));
    // Runs even when an ASSERT leaves the test early. It is declared after the database, so it
    // acts while that still exists, and it clears the session pointer before dropping the file.
    TScopeGuard birak([&] {
        Kitaplik::Oturum().YonetimVeritabani = nullptr;
        yonetim->DropDatabase();
    });
    Calistir(*yonetim, {QStringLiteral("CREATE TABLE KULLANICILAR (ID INTEGER, KOD VARCHAR(20), ADI_SOYADI "
                                       "VARCHAR(60))")});
    // AHMET is entered twice, with ids 1 and 3, to check that the first one's name is shown; ESKI
    // is left without a user to check that the bare code stays.
    Calistir(*yonetim, {QStringLiteral("INSERT INTO KULLANICILAR VALUES (1, 'AHMET', 'Ahmet Yılmaz')"),
                        QStringLiteral("INSERT INTO KULLANICILAR VALUES (2, 'ZEYNEP', 'Zeynep Kaya')"),
                        QStringLiteral("INSERT INTO KULLANICILAR VALUES (3, 'AHMET', 'Başka Ahmet')")});
    Kitaplik::Oturum().YonetimVeritabani = yonetim.get();
    TTeleMarketSiparisListesi l;
    TcxGridTableView* g = l.Grid();
    for (const char* a : {"ILK_OLUSTURMA_KULNO", "SON_OLUSTURMA_KULNO"})
        g->ColumnByName(g->objectName() + QLatin1String(a))->SetVisible(true);
    Hazirla(l, QStringLiteral("TSE-K1"));
    ASSERT_EQ(g->RecordCount(), 2);
    EXPECT_EQ(Sutun(g, "ILK_OLUSTURMA_KULNO"),
              (QStringList{QStringLiteral("Ahmet Yılmaz"), QStringLiteral("ESKI")}));
    // The second order has no last user, and its cell stays empty rather than showing a code.
    EXPECT_EQ(Sutun(g, "SON_OLUSTURMA_KULNO"), (QStringList{QStringLiteral("Zeynep Kaya"), QString()}));
    EXPECT_EQ(Sutun(g, "SIPARIS_SON_DURUM"),
              (QStringList{QStringLiteral("Teslim Edildi"), QStringLiteral("Değişim")}));
    TcxGridColumn* durum = g->ColumnByName(g->objectName() + QStringLiteral("SIPARIS_SON_DURUM"));
    // The pictures hang on the column's image properties. If the column had another kind, the cast
    // gives null and the ASSERT stops the case before the pointer is used.
    auto* resimler = dynamic_cast<TcxImageComboBoxProperties*>(durum->Properties());
    ASSERT_NE(resimler, nullptr);
    QSet<int> farkli;
    for (int r = 0; r < g->RecordCount(); ++r) {
        // Goes from the cell's value to the matching item, from there to its picture number, and
        // checks that number against the picture list before using it as an index.
        const int i = resimler->IndexOfValue(g->Value(r, durum->Index()));
        ASSERT_GE(i, 0) << r;
        const int resim = resimler->Items[i].ImageIndex;
        ASSERT_TRUE(resim >= 0 && resim < resimler->Images.size()) << r;
        EXPECT_FALSE(resimler->Images[resim].isNull());
        farkli << resim;
    }
    // Two orders in different states have to give two different picture numbers; a shared picture
    // would leave a single entry in the set.
    EXPECT_EQ(farkli.size(), 2);
    EXPECT_EQ(resimler->Items.size(), 9);
}

TEST_F(TelefonSiparisListesiEkrani, WorkflowIsRefusedWithoutItsRightAndAsksFirst) {
    SiparisYaz(Db(), {840101, QDate(2026, 2, 3), QStringLiteral("TSE-C2"), 1});
    SiparisYaz(Db(), {840102, QDate(2026, 2, 4), QStringLiteral("TSE-C2"), 4});
    TTeleMarketSiparisListesi l;
    Hazirla(l, QStringLiteral("TSE-C2"));
    ASSERT_EQ(l.Grid()->RecordCount(), 2);
    // The workflow acts on the selected rows, so a selection must exist before
    // SiparisDurumuDegistir is called.
    l.Grid()->SelectAll();
    using namespace YetkiKontrol;
    // Registered with a default of true, so the refusal below can come only from the user's own
    // record, which says false and has precedence over the default.
    YetkiEkraniEkle(ytIsaret, mdTeleMarket, 11502, QStringLiteral("TOnaylama"),
                    QStringLiteral("Onaylama Yetkisi"), nullptr, Variant(true));
    YetkiBilgisiEkle(DegerYetkisiModulKodu, 11502, false, false, false, false, false, false, Variant(false));
    // Marks the records above as loaded, so the right is judged by them.
    YetkilerYuklendiAyarla(true);
    // Drops what was said so far, so the next check sees the refusal alone.
    fEkran.Al();
    // The right is tested before the question is asked: the single message is the refusal, and the
    // order stays in state 1.
    l.SiparisDurumuDegistir(TelefonSiparisListesi::sdOnaylandi);
    EXPECT_EQ(fEkran.Al(), QStringList{QStringLiteral(
                               "YETKİ KONTROL | Onaylama Yetkiniz Yoktur. Lütfen Yöneticinize Başvurun")});
    EXPECT_EQ(Durum(840101), 1);
    // With the right, "No" to the question changes nothing; "Yes" moves both orders.
    YetkiBilgileriniTemizle();
    YetkiBilgisiEkle(DegerYetkisiModulKodu, 11502, false, false, false, false, false, false, Variant(true));
    fEkran.Cevap = Kitaplik::dgHayir;
    l.SiparisDurumuDegistir(TelefonSiparisListesi::sdOnaylandi);
    EXPECT_EQ(fEkran.Al(), QStringList{QStringLiteral("Onay | Ekranda Seçilen Kayıtları Onaylıyormusunuz")});
    EXPECT_EQ(Durum(840101), 1);
    fEkran.Cevap = Kitaplik::dgEvet;
    // Selected again before the run that really changes the rows, so the result does not depend on
    // what the answer "No" left selected.
    l.Grid()->SelectAll();
    l.SiparisDurumuDegistir(TelefonSiparisListesi::sdOnaylandi);
    // The orders came from states 1 and 4 and both end in 2, so approval also takes a later state
    // back.
    EXPECT_EQ(Durum(840101), 2);
    EXPECT_EQ(Durum(840102), 2);
    EXPECT_EQ(Sutun(l.Grid(), "SIPARIS_SON_DURUM"),
              (QStringList{QStringLiteral("Onaylandı"), QStringLiteral("Onaylandı")}))
        << "the list is prepared again";
    // "İptal Et" asks a right the wing registers like its siblings: granted by default.
    ServisModulunuKaydet();
    ModulKaydi::YetkileriTanit();
    // With the user's records gone, the default given at registration decides. The answer is still
    // "Yes", so the question is passed and both orders reach state 6.
    YetkiBilgileriniTemizle();
    l.Grid()->SelectAll();
    l.SiparisDurumuDegistir(TelefonSiparisListesi::sdIptalEdildi);
    EXPECT_EQ(Durum(840101), 6);
    EXPECT_EQ(Durum(840102), 6);
}

TEST_F(TelefonSiparisListesiEkrani, LinesFollowTheArrowKeysAndOpenTheirOrder) {
    StokYaz(Db(), QStringLiteral("TSE-S1"), QStringLiteral("DEFTER"));
    // The three orders have one, two and one line, so the number of rows in the lines grid tells
    // whether it has moved on to another order.
    SiparisYaz(Db(), {840201, QDate(2026, 2, 5), QStringLiteral("TSE-C3"), 1, {}, {{"TSE-S1", 1}}});
    SiparisYaz(Db(),
               {840202, QDate(2026, 2, 6), QStringLiteral("TSE-C3"), 1, {}, {{"TSE-S1", 2}, {"TSE-S1", 3}}});
    SiparisYaz(Db(), {840203, QDate(2026, 2, 7), QStringLiteral("TSE-C3"), 1, {}, {{"TSE-S1", 4}}});
    TTeleMarketSiparisListesi l;
    // The list is shown at a height that holds the three rows, so Page Down runs to the last one
    // at once.
    l.resize(1000, 700);
    l.show();
    Hazirla(l, QStringLiteral("TSE-C3"));
    ASSERT_EQ(l.Grid()->RecordCount(), 3);
    // Site is the table view behind the grid; the keys must go to it for the grid's key handling
    // to run.
    QTableView* t = l.Grid()->Site();
    t->setFocus();
    l.Grid()->SetFocusedRecordIndex(0);
    // Down goes from row 0 to row 1, order 840202, whose two lines then fill the lower grid.
    QTest::keyClick(t, Qt::Key_Down);
    EXPECT_EQ(Sutun(l.grSiparisDetay, "CIKAN_MIKTAR").size(), 2);
    EXPECT_EQ(Sutun(l.grSiparisDetay, "STOK_ADI"),
              (QStringList{QStringLiteral("DEFTER"), QStringLiteral("DEFTER")}));
    // Page Down moves the focus but leaves the lines of the order before.
    QTest::keyClick(t, Qt::Key_PageDown);
    EXPECT_EQ(l.Grid()->FocusedRecordIndex(), 2);
    EXPECT_EQ(Sutun(l.grSiparisDetay, "CIKAN_MIKTAR").size(), 2);
    // Up and Down end on row 2 again, but this time by arrow key, so the lines are read: order
    // 840203 has one.
    QTest::keyClick(t, Qt::Key_Up);
    QTest::keyClick(t, Qt::Key_Down);
    EXPECT_EQ(Sutun(l.grSiparisDetay, "CIKAN_MIKTAR").size(), 1);

    // Enter on a line opens its order in the order entry, found by its class name.
    ModulKaydi::EkranSinifiEkle(
        {QStringLiteral("TTeleMarketSiparis"), [] { return new TSahteSiparisGirisi; }});
    TSahteSiparisGirisi::Acilan.clear();
    l.grSiparisDetay->SetFocusedRecordIndex(0);
    // Sent to the lines grid, which shows the last order, so 840203 is the id expected.
    QTest::keyClick(l.grSiparisDetay->Site(), Qt::Key_Return);
    EXPECT_EQ(TSahteSiparisGirisi::Acilan, QList<int>{840203});
    l.Grid()->SetFocusedRecordIndex(0);
    // The same key on the order list opens the focused order. Its id is added behind the first
    // one, which shows that each Enter opened exactly one order.
    QTest::keyClick(t, Qt::Key_Return);
    EXPECT_EQ(TSahteSiparisGirisi::Acilan, (QList<int>{840203, 840201}));
}

// Five orders, two already invoiced: three sales invoices saved by the sales-invoice screen with the
// start number and the two after it, in list order; the same run again makes none.
TEST_F(TelefonSiparisListesiEkrani, BulkInvoicingMakesOneNumberedInvoicePerOpenOrderOnce) {
    TSahteYevmiye yevmiye;
    OrtakIslemler::YevmiyeServisiAyarla(&yevmiye);
    TScopeGuard birak([] { OrtakIslemler::YevmiyeServisiAyarla(nullptr); });
    fEkran.Cevap = Kitaplik::dgEvet;
    // MATCHING on the code makes this an update when the account is already there, so the case
    // does not fail on a duplicate.
    Calistir(Db(), {QStringLiteral("UPDATE OR INSERT INTO CARI (KODU, UNVANI, HESAP_TIPI) VALUES ('TSE-C4', "
                                   "'TOPLU SİPARİŞ', 0) MATCHING (KODU)")});
    SayacServisi::TSayacServisi sayac(&Db());
    TTestKontrolOkuyucu okuyucu(Db());
    FaturaKaydi::TFaturaKaydedici kaydedici(Db(), sayac, &yevmiye, okuyucu);
    std::vector<int> siparisler;
    for (int i = 1; i <= 5; ++i) {
        // Starts from a ready cash sale and turns it into an incoming order on open account, with
        // the cash desk code emptied to match. The dates run from 1 to 5 March, which fixes the
        // order of the list.
        FaturaEkrani::TFaturaEkrani s =
            NakitSatis(QStringLiteral("TSE-S%1").arg(i), QStringLiteral("TSE-C4"));
        s.Tip = FaturaTurleri::ftSiparisAlinan;
        s.aOdemeSekli = FaturaEkrani::osAcikHesap;
        s.aKasaKodu.clear();
        s.aTarih = s.aIslemTarihi = TDateTime::fromQDate(QDate(2026, 3, i));
        ASSERT_TRUE(kaydedici.Kaydet(s, false, false));
        // The id is filled in by the save, so it can be read only after Kaydet has succeeded.
        siparisler.push_back(s.IslemID);
    }
    // All five get delivery state 1, then the second and fourth, at positions 1 and 3, are marked
    // as invoiced: these are TSE-S2 and TSE-S4.
    Calistir(Db(),
             {QStringLiteral("UPDATE ISLEMLISTE SET SIPARIS_SON_DURUM = 1 WHERE ISLEM_ID IN (%1, %2, %3, %4, "
                             "%5)")
                  .arg(siparisler[0])
                  .arg(siparisler[1])
                  .arg(siparisler[2])
                  .arg(siparisler[3])
                  .arg(siparisler[4]),
              QStringLiteral("UPDATE ISLEMLISTE SET DURUM = 3, ENTEGRE_ID = 1 WHERE ISLEM_ID IN (%1, %2)")
                  .arg(siparisler[1])
                  .arg(siparisler[3])});
    TTeleMarketSiparisListesi l;
    Hazirla(l, QStringLiteral("TSE-C4"));
    ASSERT_EQ(l.Grid()->RecordCount(), 5);
    // One full run of the command. The dialog's steps are handed over before Donustur, which
    // blocks while the dialog is open. All five rows are selected each time, so leaving out
    // invoiced orders is the command's work and not the test's.
    const auto calistir = [&](const QString& No) {
        l.Grid()->SelectAll();
        TestSupport::modalIcinde([No] {
            TFatura_TopluFaturalandirma_Sanal* d = Fatura_TopluFaturalandirma_SanalOrnegi();
            d->aFaturaNo->setText(No);
            d->Tamam();
        });
        l.Donustur();
    };
    // Follows ENTEGRE_ID from an order (ISLEM_KODU 17) to its invoice (13), giving lines such as
    // "TSEF001|TSE-S1".
    const QString faturalar = QStringLiteral(
        "SELECT F.BELGE_NO || '|' || S.BELGE_NO FROM ISLEMLISTE S JOIN ISLEMLISTE F ON F.ISLEM_ID = "
        "S.ENTEGRE_ID AND "
        "F.ISLEM_KODU = 13 WHERE S.ISLEM_KODU = 17 AND S.CARI_KOD = 'TSE-C4' ORDER BY F.BELGE_NO");
    // Starting at TSEF001, orders 1, 3 and 5 get 001, 002 and 003: the skipped orders use up no
    // number.
    calistir(QStringLiteral("TSEF001"));
    EXPECT_EQ(Satirlar(Db(), faturalar),
              (QStringList{QStringLiteral("TSEF001|TSE-S1"), QStringLiteral("TSEF002|TSE-S3"),
                           QStringLiteral("TSEF003|TSE-S5")}));
    // By now every order points to an invoice, so the run from TSEF004 makes nothing and the count
    // stays at 3.
    calistir(QStringLiteral("TSEF004"));
    EXPECT_EQ(
        Deger(Db(), QStringLiteral("SELECT COUNT(*) FROM ISLEMLISTE WHERE ISLEM_KODU = 13 AND CARI_KOD = "
                                   "'TSE-C4'"))
            .toInt(),
        3);
    // The orders keep their delivery state.
    EXPECT_EQ(Durum(siparisler[0]), 1);
}

TEST_F(TelefonSiparisListesiEkrani, CallNotesAndReportsPrepareOnTheirScreens) {
    CariYaz(Db(), QStringLiteral("TSE-C5"), QStringLiteral("NOT MÜŞTERİSİ"));
    StokYaz(Db(), QStringLiteral("TSE-S5"), QStringLiteral("KAĞIT"));
    // Both orders have the same day, customer and product and differ in state and quantity, 3 with
    // 2 pieces and 7 with 5, so the quantity in a report tells which order it took.
    SiparisYaz(
        Db(),
        {840401, QDate(2026, 4, 1), QStringLiteral("TSE-C5"), 3, QStringLiteral("PTT"), {{"TSE-S5", 2}}});
    SiparisYaz(
        Db(),
        {840402, QDate(2026, 4, 1), QStringLiteral("TSE-C5"), 7, QStringLiteral("PTT"), {{"TSE-S5", 5}}});

    TTeleMarketGorusmeNotlari n;
    // The notes list is filtered like the order list, by account and an open period, and shows
    // both orders whatever their state.
    n.aCariKodu->SetEditText(QStringLiteral("TSE-C5"));
    n.aTarih->SetDonem(MurvaExpress::tadTumKayitlar);
    n.Hazirla();
    EXPECT_EQ(Sutun(n.Grid(), "BELGE_NO"),
              (QStringList{QStringLiteral("TS-840401"), QStringLiteral("TS-840402")}));
    EXPECT_EQ(Sutun(n.Grid(), "CARI_UNVANI"),
              (QStringList{QStringLiteral("NOT MÜŞTERİSİ"), QStringLiteral("NOT MÜŞTERİSİ")}));

    // Takes the common base of the report frames, so one helper serves the three of them. The
    // custom range is chosen before the dates are set. The same day at both ends has to include
    // that day's orders.
    const auto gun = [](TSiparisRaporCercevesi& R) {
        R.aTarih->SetItemIndex(4); // a custom range
        R.aTarih1->SetDate(TDateTime::fromQDate(QDate(2026, 4, 1)));
        R.aTarih2->SetDate(TDateTime::fromQDate(QDate(2026, 4, 1)));
        R.FrameKontrol1->Hazirla();
    };
    TTeleMarketKargoGonderim k;
    gun(k);
    // The dispatch report takes the order in state 3 alone: its 2 pieces appear and the 5 of the
    // other order do not.
    EXPECT_EQ(Sutun(k.grListe, "PAKET_ICERIGI"), QStringList{QStringLiteral("2 Adet, KAĞIT")});
    // The blank at the end belongs to the expected text.
    EXPECT_EQ(Sutun(k.grListe, "ALICI_ADI"), QStringList{QStringLiteral("NOT MÜŞTERİSİ ")});
    TTeleMarketDepoCikis d;
    gun(d);
    EXPECT_EQ(Sutun(d.grListe, "STOK_ADI"), QStringList{QStringLiteral("KAĞIT")});
    // The depot report takes the other order, the one in state 7, with its 5 pieces.
    EXPECT_EQ(Sutun(d.grListe, "MIKTAR"), QStringList{QStringLiteral("5")});
    TTeleMarketOzetRapor o;
    gun(o);
    TcxPivotGridModel* ozet = o.grOzetTablo->Model();
    // The summary counts both orders. They share a product but not a state, and a row stands for
    // the pair, so there are two.
    EXPECT_EQ(ozet->SatirAnahtarlari().size(), 2u);
    // The product and the state stand in the first two printed columns under their captions, the
    // rows' grand total under its caption: the print carries the row labels.
    report::ComponentPrinterLink baski(o.grOzetTablo);
    // The layout has to be built before pages and column widths can be read from it. One width per
    // model column then shows that the print drops none.
    baski.rebuildReport();
    ASSERT_GE(baski.pageCount(), 1);
    ASSERT_EQ(baski.columnWidthsMm().size(), ozet->columnCount());
    EXPECT_EQ(ozet->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Ürün Adı"));
    EXPECT_EQ(ozet->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Son Durum"));
    // A row key holds the product and then the state, the same order as the first two columns, so
    // the cells can be compared with the key as a whole.
    for (int r = 0; r < int(ozet->SatirAnahtarlari().size()); ++r)
        EXPECT_EQ(
            (QStringList{ozet->data(ozet->index(r, 0)).toString(), ozet->data(ozet->index(r, 1)).toString()}),
            ozet->SatirAnahtarlari()[size_t(r)]);
    // Two key rows take indexes 0 and 1, so the grand total stands at row 2.
    EXPECT_EQ(ozet->data(ozet->index(2, 0)).toString(), QStringLiteral("Genel Toplam"));
    // The last column is the total. Its header continues on a second line after the caption, so
    // just the beginning is compared.
    EXPECT_TRUE(ozet->headerData(ozet->columnCount() - 1, Qt::Horizontal)
                    .toString()
                    .startsWith(QStringLiteral("Toplam\n")));
    EXPECT_EQ(o.RaporDegiskenleri().value(QStringLiteral("RaporAdi")).toString(),
              QStringLiteral("ALINAN SİPARİŞLER ÖZET"));
    // A reversed range leaves the last result.
    k.aTarih1->SetDate(TDateTime::fromQDate(QDate(2026, 4, 2)));
    // The start is now 2 April while the end is still 1 April. Earlier messages are dropped before
    // the report is asked for again.
    fEkran.Al();
    k.FrameKontrol1->Hazirla();
    EXPECT_EQ(k.grListe->RecordCount(), 1);
}

} // namespace
