// The movement history of a cheque or note on the documents' firm-year database: the slips that
// moved it, written by the document save chain, newest first under the document's header, and
// "Kayıt Bulunamadı" for a document no slip moved.
#include "modules/cheques/KambiyoHareketleri.h"
#include "core/lib/KitaplikOturum.h"
#include "modules/cheques/screens/Form_CekHareketleri.h"
#include "platform/ui/Editors.h"
#include "tests/modules/accounts/CariOrtami.h"
#include "tests/ui/framework/KartTestOrtami.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using CariTest::Gun;

namespace {

class KambiyoHareketleriTest : public CariTest::TCariTesti {
protected:
    void SetUp() override {
        CariTest::TCariTesti::SetUp();
        // The list is a single instance that keeps the design and the connection it was made
        // with: one of each for the program, on the database the slips are saved to.
        if (!VeriTasarimi::BaglantiKatmani) MurvaDB::VeriKatmaniniBaslat();
        static fb::Database* ekran = [] {
            auto* d = TestSupport::databaseFor(BelgeTest::OrtakVeritabaniYolu()).release();
            d->Open();
            return d;
        }();
        static VeriTasarimi::TVeriTAsarimi* tasarim = [] {
            auto* t = new VeriTasarimi::TVeriTAsarimi;
            t->SetTablolar(TohumTest::FirmaYiliTasarimi());
            t->SetDefaultDatabase(ekran);
            return t;
        }();
        fOnceki = Kitaplik::Oturum().FirmaVeritabani;
        fOncekiTasarim = VeriTasarimi::VarsayilanVeriTasarimi;
        Kitaplik::Oturum().FirmaVeritabani = ekran;
        VeriTasarimi::VarsayilanVeriTasarimi = tasarim;
        BelgeTest::Calistir(
            Db(), {QStringLiteral("DELETE FROM ISLEMLER"), QStringLiteral("DELETE FROM ISLEMLISTE"),
                   QStringLiteral("DELETE FROM KAMBIYO"),
                   QStringLiteral("INSERT INTO KAMBIYO (ID, KAMBIYO_TURU, SONDURUM, VADESI, CARI_KOD, "
                                  "TUTAR, BELGE_NO) VALUES (7, 0, 1, '2024-03-15', 'C1', 1500, "
                                  "'Ç-100')")});
    }
    void TearDown() override {
        VeriTasarimi::VarsayilanVeriTasarimi = fOncekiTasarim;
        Kitaplik::Oturum().FirmaVeritabani = fOnceki;
        CariTest::TCariTesti::TearDown();
    }
    // A slip of that kind and date that moves document 7: its account row and the document's row.
    int Bordro(int IslemKodu, TDateTime Tarih, int TabloKodu = KambiyoHareketleri::tkAlinanCek) {
        using namespace OrtakIslemler;
        TBelgeKaydi b;
        IslemListesiKaydiTemizle(b.Baslik);
        b.Baslik.ISLEM_KODU = IslemKodu;
        b.Baslik.BELGE_NO = QStringLiteral("B%1").arg(IslemKodu);
        b.Baslik.TARIH = Tarih;
        b.Baslik.CARI_KOD = QStringLiteral("C1");
        b.Baslik.TUTAR = Currency(1500);
        TIslemKaydi s;
        IslemKaydiTemizle(s);
        s.ISLEM_KODU = IslemKodu;
        s.TARIH = Tarih;
        s.VADE = Gun(2024, 3, 15);
        s.BELGE_NO = b.Baslik.BELGE_NO;
        s.TABLO_KODU = 1;
        s.CARI_KOD = QStringLiteral("C1");
        s.ALACAK = Currency(1500);
        s.KAMBIYO_ID = 7;
        b.Satirlar.push_back(s);
        s.TABLO_KODU = TabloKodu;
        s.CARI_KOD.clear();
        std::swap(s.BORC, s.ALACAK);
        s.ACIKLAMA = QStringLiteral("evrak");
        b.Satirlar.push_back(s);
        return fZincir->BelgeKaydet(b);
    }
    static QList<int> IslemNolari(TCekHareketleri_Sanal* l) {
        QList<int> r;
        TcxGridTableView* g = l->Grid();
        const int c = g->ColumnByName(g->objectName() + QStringLiteral("ISLEM_ID"))->Index();
        for (int i = 0; i < g->RowCount(); ++i)
            r << g->Value(g->RowRecordIndex(i), c).toInt();
        return r;
    }
    fb::Database* fOnceki = nullptr;
    VeriTasarimi::TVeriTAsarimi* fOncekiTasarim = nullptr;
};

} // namespace

TEST_F(KambiyoHareketleriTest, ThreeSlipsShowNewestFirstUnderTheHeaderAndADateKeepsItsSlipsOrder) {
    const int giris = Bordro(25, Gun(2024, 1, 5));
    const int ciro = Bordro(26, Gun(2024, 2, 1));
    const int iade = Bordro(49, Gun(2024, 2, 1));
    ASSERT_TRUE(giris > 0 && ciro > giris && iade > ciro);
    // A note's row of the same id is another document's history.
    ASSERT_GT(Bordro(37, Gun(2024, 4, 1), KambiyoHareketleri::tkAlinanSenet), 0);
    TCekHareketleri_Sanal* l = CekHareketleri_SanalOrnegi();
    l->Listele(7, KambiyoHareketleri::SatirKodu(0));
    EXPECT_EQ(l->windowTitle(), QStringLiteral("KAMBİYO EVRAĞINA AİT HAREKETLER LİSTESİ"));
    EXPECT_EQ(IslemNolari(l), (QList<int>{iade, ciro, giris}));
    EXPECT_EQ(l->aVade()->Caption(), QStringLiteral("VADE : 15.03.2024"));
    EXPECT_EQ(l->aBelgeNo()->Caption(), QStringLiteral("BELGE NO. : Ç-100"));
    EXPECT_EQ(l->aTutar()->Caption(), QStringLiteral("TUTAR : 1.500,00"));
    TcxGridTableView* g = l->Grid();
    EXPECT_EQ(g->DisplayText(g->RowRecordIndex(0),
                             g->ColumnByName(g->objectName() + QStringLiteral("ISLEM_KODU"))->Index()),
              IslemKoduMetni(TIslemKodlari(49)));
    EXPECT_EQ(g->DisplayText(g->RowRecordIndex(0),
                             g->ColumnByName(g->objectName() + QStringLiteral("Sira"))->Index()),
              QStringLiteral("1."));

    // Sorting by date: the slips of one date follow in the same direction. The list is one
    // instance for the run: the order clicked here is taken off again when the case ends.
    struct TSiralamaGeriAl {
        TcxGridTableView* g;
        ~TSiralamaGeriAl() { g->ClearSorting(); }
    } siralamaGeriAl{g};
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(KartTest::Gorundu(l));
        QHeaderView* h = g->Site()->horizontalHeader();
        const int tarih = g->ColumnByName(g->objectName() + QStringLiteral("TARIH"))->VisibleIndex();
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                          QPoint(h->sectionViewportPosition(tarih) + 5, 5));
        QTest::qWait(50);
        // One click sorts the dates upwards, and the two slips of February with them.
        EXPECT_EQ(IslemNolari(l), (QList<int>{giris, ciro, iade}));
        // The row numbers follow the rows as shown.
        const int sira = g->ColumnByName(g->objectName() + QStringLiteral("Sira"))->Index();
        EXPECT_EQ(g->DisplayText(g->RowRecordIndex(0), sira), QStringLiteral("1."));
        EXPECT_EQ(g->DisplayText(g->RowRecordIndex(2), sira), QStringLiteral("3."));
        l->reject();
    });
    l->Execute(7, KambiyoHareketleri::tkAlinanCek);
}

TEST_F(KambiyoHareketleriTest, ADocumentWithoutMovementsShowsNotFoundAndTamamWithARowCloses) {
    TCekHareketleri_Sanal* l = CekHareketleri_SanalOrnegi();
    l->Listele(7, KambiyoHareketleri::tkAlinanCek);
    EXPECT_EQ(l->Grid()->RecordCount(), 0);
    EXPECT_EQ(l->aVade()->Caption(), KambiyoHareketleri::KayitBulunamadi);
    EXPECT_EQ(l->aBelgeNo()->Caption(), QString());
    EXPECT_EQ(l->aTutar()->Caption(), QString());
    // A document moved once: "&Tamam" on its row closes the list.
    ASSERT_GT(Bordro(25, Gun(2024, 1, 5)), 0);
    bool kapandi = false;
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(KartTest::Gorundu(l));
        EXPECT_EQ(l->Grid()->RecordCount(), 1);
        l->Grid()->SetFocusedRecordIndex(0);
        l->DugmeBul(QStringLiteral("btnTamam"))->click();
        kapandi = !l->isVisible();
        if (l->isVisible()) l->reject();
    });
    l->Execute(7, KambiyoHareketleri::tkAlinanCek);
    EXPECT_TRUE(kapandi);
    EXPECT_EQ(l->aBelgeNo()->Caption(), QStringLiteral("BELGE NO. : Ç-100"));
}

TEST(KambiyoHareketleri, RowCodesOfTheFourKinds) {
    using namespace KambiyoHareketleri;
    EXPECT_EQ(SatirKodu(0), 13);
    EXPECT_EQ(SatirKodu(1), 14);
    EXPECT_EQ(SatirKodu(2), 15);
    EXPECT_EQ(SatirKodu(3), 16);
    EXPECT_EQ(SatirKodu(4), 0);
}
