// The stock opening slip, the stock count and the stock slip list as the user works them: values
// typed into the grids, the checks told in the message box, the slips written and listed.
#include "core/lib/KitaplikOturum.h"
#include "modules/stock/screens/Frame_StokAcilisFisi.h"
#include "modules/stock/screens/Frame_Stok_EnvanterSayimi.h"
#include "modules/stock/screens/Frame_Stok_FisListesi.h"
#include "modules/stock/screens/Frame_UretimListeleri.h"
#include "modules/stock/screens/Frame_UretimPlanlama.h"
#include "platform/ui/Editors.h"

#include "platform/ui/GridTableView.h"
#include "tests/modules/stock/StokOrtami.h"
#include "tests/ui/framework/KartTestOrtami.h"
#include "ui/framework/KavDataListeleri.h"
#include "ui/framework/VxDateEdit.h"
#include "ui/framework/VxTarihAraligi.h"
#include <QDoubleSpinBox>
#include <QLabel>
#include <QTableView>

#include <QComboBox>

using namespace StokTest;

namespace {

// Works stock and production screens against a test database and compares grid texts, told
// messages and stored rows with expected values. In the editable grids a value goes in through
// Gir, HucreDegisti then lets the screen take it over and work out its dependent cells, and Kaydet
// checks and writes. The screens share one message recorder and one session, so the fixture clears
// the recorder and sets the working year before a test, and puts the year back afterwards. Answers
// for question boxes must be queued in Cevaplar before the call that asks.
class StokBelgeEkranlari : public TStokTesti {
protected:
    void SetUp() override {
        // The base set-up comes first because the inserts below already need its database; both
        // cards carry stock type 0, which the count screen later names "Ticari Mal".
        TStokTesti::SetUp();
        Calistir(
            Db(),
            {"INSERT INTO STOK (STOK_KODU, STOK_ADI, BIRIM, STOK_TURU, BARKOD) VALUES ('ÇAY', 'Çay', "
             "'Kg', 0, '869')",
             "INSERT INTO STOK (STOK_KODU, STOK_ADI, BIRIM, STOK_TURU) VALUES ('ŞEKER', 'Şeker', 'Kg', 0)"});
        // The session outlives a single test, so its year is kept here for TearDown; the opening
        // slip's expected date, 01.01.2024, depends on the 2024 set next.
        fYil = Kitaplik::Oturum().FirmaYili.CalismaYili;
        Kitaplik::Oturum().FirmaYili.CalismaYili = 2024;
        // Messages and answers left by an earlier test would otherwise be read by last() or answer
        // a question of this one.
        KartTest::Mesaj().Mesajlar.clear();
        KartTest::Mesaj().Cevaplar.clear();
    }
    void TearDown() override {
        Kitaplik::Oturum().FirmaYili.CalismaYili = fYil;
        TStokTesti::TearDown();
    }
    // A template because the opening slip and the count have their own row lists; it needs only
    // size(), indexing and a StokKodu. Returns the first match, or -1 when no row has the code, so
    // check the result before using it as an index.
    template <class F> static int SatirNo(const F& Satirlar, const char* Kod) {
        for (size_t i = 0; i < Satirlar.size(); ++i)
            if (Satirlar[i].StokKodu == QString::fromUtf8(Kod)) return int(i);
        return -1;
    }
    // Focuses the row before setting the cell, as a user would. It does not call HucreDegisti: the
    // test must do that next for the entry to reach the screen's checks and totals.
    static void Gir(TcxGridTableView* g, int Satir, TcxGridColumn* c, const Variant& v) {
        g->SetFocusedRecordIndex(Satir);
        g->SetValue(Satir, c->Index(), v);
    }
    int fYil = 0;
};

// Follows one opening through its whole life: refused while incomplete, saved, saved again
// unchanged, opened by its id, then reset and removed.
TEST_F(StokBelgeEkranlari, AcilisFisiGirilirDenetlenirKaydedilir) {
    TStok_AcilisFisi f;
    f.FrameKontrol1->Hazirla();
    TcxGridTableView* g = f.Grid();
    // This index is used to the end of the test, also after saves, so the test relies on the rows
    // keeping their order.
    const int cay = SatirNo(f.Satirlar(), "ÇAY");
    ASSERT_GE(cay, 0);
    // No opening yet: the quantity cell is empty.
    EXPECT_EQ(g->DisplayText(cay, f.grListeMIKTAR->Index()), QString());

    Gir(g, cay, f.grListeMIKTAR, Variant(10.0));
    f.HucreDegisti(cay, f.grListeMIKTAR);
    // A refused save must do three things: tell the reason, move the focus to the missing price
    // and leave the database without any part of the slip.
    EXPECT_FALSE(f.Kaydet()); // a quantity without a price
    EXPECT_EQ(KartTest::Mesaj().Mesajlar.last(),
              QStringLiteral("TABLODA HATALI SÜTUN !|Birim Fiyat Girilmemiş"));
    EXPECT_EQ(KartTest::Mesaj().Resimler.last(), Kitaplik::mrProblem);
    EXPECT_EQ(g->FocusedColumn(), f.grListeBIRIMFIYAT);
    EXPECT_EQ(Deger(Db(), QStringLiteral("SELECT COUNT(*) FROM ISLEMLISTE WHERE ISLEM_KODU = 55")), "0");

    Gir(g, cay, f.grListeBIRIMFIYAT, Variant(2.5));
    f.HucreDegisti(cay, f.grListeBIRIMFIYAT);
    // The total follows from the two entries: 10 x 2.5 = 25, shown with two decimals and a decimal
    // comma.
    EXPECT_EQ(g->DisplayText(cay, f.grListeACILISTUTARI->Index()), QStringLiteral("25,00"));
    EXPECT_TRUE(f.DegerGirildi);
    EXPECT_TRUE(f.Kaydet());
    EXPECT_FALSE(f.DegerGirildi);
    // TUTAR holds the total 25 and TUTAR2 the quantity 10; the date is the first day of the
    // working year set in SetUp.
    EXPECT_EQ(
        Satirlar(Db(), QStringLiteral("SELECT TUTAR, TUTAR2, TARIH FROM ISLEMLISTE WHERE ISLEM_KODU = 55")),
        QStringList{"25|10|01.01.2024"});
    const int id =
        Deger(Db(), QStringLiteral("SELECT ISLEM_ID FROM ISLEMLISTE WHERE ISLEM_KODU = 55")).toInt();
    // The row must take over the id of the slip just written.
    EXPECT_EQ(f.Satirlar()[size_t(cay)].IslemID, id);
    EXPECT_EQ(f.aAcilisTarihi->Date(), Gun("2024-01-01"));

    // Saved again with nothing changed: nothing is written and the busy cursor ends.
    EXPECT_TRUE(f.Kaydet());
    EXPECT_FALSE(KartTest::Mesaj().KumSaatiAcik) << "the busy cursor stays after a save without changes";

    // Opening the document focuses its stock.
    g->SetFocusedRecordIndex(cay == 0 ? 1 : 0);
    // The focus was moved to another row first; without that, the check below would pass even if
    // Ac did nothing.
    f.Ac(id);
    EXPECT_EQ(g->FocusedRecordIndex(), cay);

    // The reset asks twice (yes, then no to giving up) and the save removes the opening.
    KartTest::Mesaj().Cevaplar = {Kitaplik::dgEvet, Kitaplik::dgHayir};
    // The reset itself only marks the row as changed; the opening leaves the database with the
    // Kaydet that follows.
    f.aSifirlamaClick();
    EXPECT_TRUE(f.Satirlar()[size_t(cay)].Degisti);
    EXPECT_TRUE(f.Kaydet());
    EXPECT_EQ(Deger(Db(), QStringLiteral("SELECT COUNT(*) FROM ISLEMLER WHERE ISLEM_KODU = 55")), "0");
}

// Books a purchase, counts both stocks with one surplus and one shortage, and then looks for the
// two resulting slips in the slip list.
TEST_F(StokBelgeEkranlari, SayimFisleriVeFisListesi) {
    // Gives both stocks 12 on hand, ÇAY at 4 and ŞEKER at 5; these prices later value the count
    // differences.
    Kaydet(11, "A-1", "2024-01-10", "", {{"ÇAY", 12, 0, 4}, {"ŞEKER", 12, 0, 5}});
    TStok_EnvanterSayimi s;
    // The count's date lies after the purchase of 10 January, so the 12 received are part of the
    // book quantity.
    s.aTarih2->SetDate(Gun("2024-06-30"));
    s.FrameKontrol1->Hazirla();
    TcxGridTableView* g = s.Grid();
    ASSERT_EQ(s.Satirlar().size(), 2u);
    EXPECT_EQ(s.grStokAdi->Caption(), QStringLiteral("Stok Adı- Stok Tipi: Ticari Mal"));
    const int cay = SatirNo(s.Satirlar(), "ÇAY"), seker = SatirNo(s.Satirlar(), "ŞEKER");
    Gir(g, cay, s.grSonMiktar, Variant(15.0));
    s.HucreDegisti(cay, s.grSonMiktar);
    Gir(g, seker, s.grSonMiktar, Variant(10.0));
    s.HucreDegisti(seker, s.grSonMiktar);
    // The difference decides the column: ÇAY counted 15 against 12 gives 3 in, ŞEKER counted 10
    // against 12 gives 2 out.
    EXPECT_EQ(g->DisplayText(cay, s.grGiren->Index()), QStringLiteral("3"));
    EXPECT_EQ(g->DisplayText(seker, s.grCikan->Index()), QStringLiteral("2"));
    EXPECT_TRUE(s.Kaydet());
    // Prepared again: the books now hold the counts.
    EXPECT_DOUBLE_EQ(s.Satirlar()[size_t(cay)].KalanMiktar, 15);
    EXPECT_DOUBLE_EQ(s.Satirlar()[size_t(seker)].KalanMiktar, 10);
    // The entered count is emptied after the save, so the same difference is not waiting to be
    // booked a second time.
    EXPECT_FALSE(s.Satirlar()[size_t(cay)].SonMiktar);

    // A counted stock has movements: it cannot be deleted.
    g->SetFocusedRecordIndex(cay);
    s.Sil();
    EXPECT_EQ(KartTest::Mesaj().Mesajlar.last(),
              QStringLiteral("KAYIT SİLİNEMEZ !|\"ÇAY\" Kodlu stok işlem görmüştür.\rÖncelikle bu stoğa ait "
                             "işlemleri siliniz."));
    EXPECT_EQ(KartTest::Mesaj().Resimler.last(), Kitaplik::mrProblem);
    // A card without movements is deleted after the question with the danger picture.
    Calistir(Db(),
             {"INSERT INTO STOK (STOK_KODU, STOK_ADI, BIRIM, STOK_TURU) VALUES ('TUZ', 'Tuz', 'Kg', 0)"});
    // The card was inserted behind the screen's back, so the list must be prepared again before
    // SatirNo can find it.
    s.FrameKontrol1->Hazirla();
    g->SetFocusedRecordIndex(SatirNo(s.Satirlar(), "TUZ"));
    KartTest::Mesaj().Cevaplar = {Kitaplik::dgHayir};
    // "Hayır" is queued, so the question is asked but the card must still be there afterwards.
    s.Sil();
    EXPECT_EQ(KartTest::Mesaj().Mesajlar.last(),
              QStringLiteral("SİL|TUZ - Tuz \rKayıt silinecektir. Onaylıyormusunuz ?"));
    EXPECT_EQ(KartTest::Mesaj().Resimler.last(), Kitaplik::mrTehlike);
    EXPECT_EQ(Deger(Db(), QStringLiteral("SELECT COUNT(*) FROM STOK WHERE STOK_KODU = 'TUZ'")), "1");

    TStok_FisListesi l;
    // Takes the date limits away, so the slips are found whatever date they carry.
    l.aTarih->SetDonem(MurvaExpress::tadTumKayitlar);
    l.FrameKontrol1->Hazirla();
    // Two slips only: surplus and shortage are written separately, and the purchase booked at the
    // start is not listed here.
    ASSERT_EQ(l.Fisler().size(), 2u);
    QStringList belgeler;
    for (int i = 0; i < l.Grid()->RecordCount(); ++i)
        belgeler << l.Grid()->DisplayText(i,
                                          l.Grid()->ColumnByName(QStringLiteral("grListeBELGE_NO"))->Index());
    EXPECT_EQ(belgeler, (QStringList{"SAYIM NOKSANI", "SAYIM FAZLASI"}));
    // Row 1 is the surplus: 3 of ÇAY at 4 makes 12,00.
    EXPECT_EQ(l.Grid()->DisplayText(1, l.Grid()->ColumnByName(QStringLiteral("grListeTUTAR"))->Index()),
              QStringLiteral("12,00"));
}

TEST_F(StokBelgeEkranlari, UretimFisVeReceteListeleri) {
    // A recipe of ÇAY (kind 63) and a production slip (kind 64) of it.
    using namespace OrtakIslemler;
    // Both kinds are stored for the same stock, so each list can only tell them apart by
    // ISLEM_KODU. The kind also serves as the total, which makes a mixed-up row visible: the
    // recipe must show 63,00.
    for (int tur : {63, 64}) {
        TBelgeKaydi b;
        // Clearing comes before the fields are filled; done later it would wipe them.
        IslemListesiKaydiTemizle(b.Baslik);
        b.Baslik.ISLEM_KODU = tur;
        b.Baslik.KOD = QStringLiteral("ÇAY");
        b.Baslik.TARIH = Gun("2024-03-01");
        b.Baslik.ACIKLAMA = tur == 63 ? QStringLiteral("Reçete") : QStringLiteral("Üretim");
        b.Baslik.TUTAR = Currency::fromDouble(tur);
        fZincir->BelgeKaydet(b);
    }
    TUretim_Fisi_Liste f;
    f.aTarih->SetDonem(MurvaExpress::tadTumKayitlar);
    f.FrameKontrol1->Hazirla();
    ASSERT_EQ(f.Belgeler().size(), 1u);
    EXPECT_EQ(f.Belgeler()[0].Aciklama, QStringLiteral("Üretim"));
    EXPECT_EQ(f.FrameKontrol1->Baslik, QStringLiteral("ÜRETİM FİŞ LİSTESİ"));
    TUretim_Recete_Liste r;
    r.FrameKontrol1->Hazirla();
    ASSERT_EQ(r.Belgeler().size(), 1u);
    EXPECT_EQ(r.Grid()->DisplayText(0, r.Grid()->ColumnByName(QStringLiteral("grListeSTOK_ADI"))->Index()),
              QStringLiteral("Çay"));
    EXPECT_EQ(r.Grid()->DisplayText(0, r.Grid()->ColumnByName(QStringLiteral("grListeTUTAR"))->Index()),
              QStringLiteral("63,00"));
}

// The production slip list keeps a slip's money, notes and special codes in its hidden columns:
// the currency with its flag, the document currency by name, a special code by its group's name
// (the code itself when no group has it), and the firm's names of the special codes as captions.
TEST_F(StokBelgeEkranlari, UretimFisListesiGizliSutunlari) {
    using namespace OrtakIslemler;
    // The same code BÖL stands in two group kinds with different names, so a lookup that ignores
    // GRUP_TURU could give "Başka Tür" instead of "Bölge Üretimi".
    Calistir(Db(),
             {"DELETE FROM GRUPLAR WHERE GRUP_TURU IN (10, 13)",
              "INSERT INTO GRUPLAR (GRUP_TURU, GRUP_KODU, GRUP_ADI) VALUES (10, 'BÖL', 'Bölge Üretimi')",
              "INSERT INTO GRUPLAR (GRUP_TURU, GRUP_KODU, GRUP_ADI) VALUES (13, 'BÖL', 'Başka Tür')"});
    // Set before the screen is built so that its caption is "Şube"; OZEL_KOD2 and OZEL_KOD4 show
    // the default captions.
    BelgeTest::Ayarlar().Degerler[QStringLiteral("OZEL_KOD1")] = Variant(QStringLiteral("Şube"));
    TBelgeKaydi b;
    IslemListesiKaydiTemizle(b.Baslik);
    b.Baslik.ISLEM_KODU = 64;
    b.Baslik.KOD = QStringLiteral("ÇAY");
    b.Baslik.TARIH = Gun("2024-03-02");
    b.Baslik.DOVIZ_CINSI = 4;
    b.Baslik.ORJINAL_DOVIZ = 1;
    b.Baslik.DOVIZ_TUTAR = Currency::fromDouble(120.5);
    b.Baslik.DOVIZ_ISKONTO_TUTAR = Currency::fromDouble(3);
    b.Baslik.KDV_DOVIZ_TUTAR = Currency::fromDouble(24.1);
    b.Baslik.NOT1 = QStringLiteral("Gece vardiyası");
    b.Baslik.OZEL_KOD = QStringLiteral("BÖL");
    // No group has this code, so the cell must fall back to the code itself.
    b.Baslik.OZEL_KOD2 = QStringLiteral("YOK");
    fZincir->BelgeKaydet(b);

    TUretim_Fisi_Liste f;
    f.aTarih->SetDonem(MurvaExpress::tadTumKayitlar);
    f.FrameKontrol1->Hazirla();
    ASSERT_EQ(f.Belgeler().size(), 1u);
    TcxGridTableView* g = f.Grid();
    const struct {
        const char* Sutun;
        const char* Baslik;
        const char* Metin;
    } sutunlar[] = {
        {"DOVIZ_TUTAR", "Döviz Tutar", "120,50"},
        {"DOVIZ_ISKONTO_TUTAR", "Döviz İskonto Tutar", "3,00"},
        {"ORJINAL_DOVIZ", "Orjinal Belge", "Döviz"},
        {"DOVIZ_CINSI", "Döviz Cinsi", "EUR"},
        {"KDV_DOVIZ_TUTAR", "Döviz KDV Tutar", "24,10"},
        {"NOT1", "Notlar 1", "Gece vardiyası"},
        {"OZEL_KOD", "Şube", "Bölge Üretimi"},
        {"OZEL_KOD2", "İşlem Özel Kod (2)", "YOK"},
        {"OZEL_KOD4", "İşlem Özel Kod (4)", ""},
    };
    // The column name is appended to each message, since a failure inside the loop would not
    // otherwise tell which column it was.
    for (const auto& s : sutunlar) {
        TcxGridColumn* c = g->ColumnByName(QStringLiteral("grListe") + QLatin1String(s.Sutun));
        ASSERT_TRUE(c) << s.Sutun;
        EXPECT_FALSE(c->Visible()) << s.Sutun;
        EXPECT_EQ(c->Caption(), QString::fromUtf8(s.Baslik)) << s.Sutun;
        EXPECT_EQ(g->DisplayText(0, c->Index()), QString::fromUtf8(s.Metin)) << s.Sutun;
    }
    // The hidden columns follow the shown ones: the row number stays first.
    EXPECT_EQ(g->ColumnByName(QStringLiteral("grListeSiraNo"))->Index(), 0);
    EXPECT_EQ(g->ColumnByName(QStringLiteral("grListeOZEL_KOD4"))->Index(), g->ColumnCount() - 1);
    // The currency cell shows the currency's flag from the picture store.
    const int cins = g->ColumnByName(QStringLiteral("grListeDOVIZ_CINSI"))->Index();
    const QVariant resim = g->Site()->model()->index(0, cins).data(Qt::DecorationRole);
    ASSERT_TRUE(resim.canConvert<QIcon>());
    ASSERT_EQ(KavData::Resimler().ImageParalar16.size(), 20);
    // Icons are compared by cacheKey, which copies of one QIcon share; index 4 is the DOVIZ_CINSI
    // stored on the slip.
    EXPECT_EQ(resim.value<QIcon>().cacheKey(), KavData::Resimler().ImageParalar16[4].cacheKey());

    // A renamed special code reaches the caption at the next change of the screen settings.
    BelgeTest::Ayarlar().Degerler[QStringLiteral("OZEL_KOD2")] = Variant(QStringLiteral("Vardiya"));
    f.FrameKontrol1->Bildirimler().OnEkranAyarlariDegisti(&f);
    EXPECT_EQ(g->ColumnByName(QStringLiteral("grListeOZEL_KOD2"))->Caption(), QStringLiteral("Vardiya"));
    // The stock slip list does not show production slips.
    EXPECT_TRUE(StokFisListesi::StokFisleri(Db(), {}, {}).empty());
    Calistir(Db(), {"DELETE FROM GRUPLAR WHERE GRUP_TURU IN (10, 13)"});
}

// Checks the order the planning screen asks for, first the product and then a recipe belonging to
// it, and afterwards the needs worked out from the quantity.
TEST_F(StokBelgeEkranlari, UretimPlanlamaEkrani) {
    // 20 of ÇAY from 5 of ŞEKER; 10 of ŞEKER in stock.
    using namespace OrtakIslemler;
    TBelgeKaydi b;
    IslemListesiKaydiTemizle(b.Baslik);
    b.Baslik.ISLEM_KODU = 63;
    b.Baslik.KOD = QStringLiteral("ÇAY");
    // The quantity the recipe yields is kept as text in KOD2; the screen offers this 20 as its
    // first production quantity.
    b.Baslik.KOD2 = QStringLiteral("20");
    b.Baslik.TARIH = Gun("2024-01-02");
    TIslemKaydi l;
    IslemKaydiTemizle(l);
    l.ISLEM_KODU = 63;
    l.TABLO_KODU = 35;
    l.TARIH = b.Baslik.TARIH;
    l.STOK_KOD = QStringLiteral("ŞEKER");
    l.GIREN_MIKTAR = 5;
    l.BIRIM_FIYAT = 2;
    b.Satirlar.push_back(l);
    const int recete = fZincir->BelgeKaydet(b);
    Kaydet(11, "A-1", "2024-01-05", "", {{"ŞEKER", 10, 0, 3}});

    TUretim_Planlama p;
    p.aUretimRecetisi->SetEditValue(Variant(QString::number(recete)));
    EXPECT_FALSE(p.ReceteDegisti()); // no product yet
    EXPECT_EQ(KartTest::Mesaj().Mesajlar.last(),
              QStringLiteral("DİKKAT|Önce üretilecek ürünü seçmelisiniz."));
    // ŞEKER exists as a card but is only an ingredient of the recipe, so the number is valid and
    // still refused for this product.
    p.aUretilecekUrun->SetEditValue(Variant(QStringLiteral("ŞEKER")));
    p.UrunDegisti();
    p.aUretimRecetisi->SetEditValue(Variant(QString::number(recete)));
    EXPECT_FALSE(p.ReceteDegisti()); // not a recipe of this product
    EXPECT_TRUE(
        KartTest::Mesaj().Mesajlar.last().contains(QStringLiteral("Kayıt Nolu Üretim Reçetesi Bulunamadı")));

    p.aUretilecekUrun->SetEditValue(Variant(QStringLiteral("ÇAY")));
    p.UrunDegisti();
    EXPECT_EQ(p.aStokAdi->text(), QStringLiteral("Çay"));
    p.aUretimRecetisi->SetEditValue(Variant(QString::number(recete)));
    ASSERT_TRUE(p.ReceteDegisti());
    EXPECT_DOUBLE_EQ(p.aUretimMiktari->value(), 20); // the recipe's own quantity at first
    // Setting the value is enough to recalculate the rows. The need is 5 x 50 / 20 = 12.5, and
    // with 10 in stock 2.5 are short.
    p.aUretimMiktari->setValue(50);
    ASSERT_EQ(p.Satirlar().size(), 1u);
    EXPECT_DOUBLE_EQ(p.Satirlar()[0].GerekliMiktar, 12.5);
    EXPECT_DOUBLE_EQ(p.Satirlar()[0].EksikMiktar, 2.5);
    EXPECT_EQ(p.Grid()->DisplayText(
                  0, p.Grid()->ColumnByName(QStringLiteral("grListeUretimIcinEksikMiktar"))->Index()),
              QStringLiteral("2,5"));
    // The multiplier counts from the recipe's own 20, not from the 50 entered before: 3 x 20 = 60,
    // which needs 5 x 60 / 20 = 15.
    p.aCarpan->setValue(3);
    EXPECT_DOUBLE_EQ(p.aUretimMiktari->value(), 60);
    EXPECT_DOUBLE_EQ(p.Satirlar()[0].GerekliMiktar, 15);
}

} // namespace
