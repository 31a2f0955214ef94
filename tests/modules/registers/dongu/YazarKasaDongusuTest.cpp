// The virtual register's whole cycle through the screens on a real firm-year: the stock cards sent
// as products, scans on the till (a weighed one among them), the sales fetched and posted as one
// register-sales document with its cash and stock rows and voucher, and the register cleared.
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "modules/documents/BelgeZinciri.h"
#include "modules/ledger/BelgeEntegrasyonu.h"
#include "modules/ledger/HesapKoduSablonlari.h"
#include "modules/registers/YazarKasaIslemleri.h"
#include "modules/registers/screens/Form_YazarKasaSanalSatis.h"
#include "modules/registers/screens/Frame_YazarKasaAl.h"
#include "modules/registers/screens/Frame_YazarKasaGonder.h"
#include "modules/registers/screens/YazarKasaKodAlani.h"
#include "platform/ui/GridTableView.h"
#include "tests/modules/documents/BelgeOrtami.h"
#include "tests/support/SahteMesajlar.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <deque>

using namespace BelgeTest;

namespace {

using TMesajlar = TestSupport::TSahteMesajlar;

// Drives the real screens against one shared register link. Gonder uploads cards through the send
// screen, Okut scans on the till, and the tests fetch with TYazarKasa_Al and compare the database,
// the register memory and the messages shown. The link, session, screen interface and ledger
// service are global, so SetUp installs them and TearDown removes them.
class YazarKasaDongusu : public TBelgeTesti {
protected:
    void SetUp() override {
        TBelgeTesti::SetUp();
        // Here the whole STOK table is emptied, unlike a deletion by prefix, because the send grid
        // lists every card and its count is checked. YK3 is in department 2, so it can be filtered
        // out of the upload.
        Calistir(
            Db(),
            {"DELETE FROM ISLEMLER", "DELETE FROM ISLEMLISTE", "DELETE FROM MUHFISI",
             "DELETE FROM MUHFISLISTE", "DELETE FROM LOG", "DELETE FROM YAZARKASA", "DELETE FROM STOK",
             "INSERT INTO YAZARKASA (KOD, ADI, MODEL, ILETISIM_PORTU, KASA_KOD) VALUES ('ON', 'Ön Kasa', 0, "
             "'COM1', '001')",
             "INSERT INTO STOK (STOK_KODU, STOK_ADI, BARKOD, TL_PAR_SATIS_FIYATI, KDV_DAHIL, SATISKDVORAN, "
             "BIRIM, DEPARTMAN, STOK_TURU) VALUES ('YK1', 'Çay', '8690001', 118, 'T', 18, 'ADET', 1, 0)",
             "INSERT INTO STOK (STOK_KODU, STOK_ADI, BARKOD, TL_PAR_SATIS_FIYATI, KDV_DAHIL, SATISKDVORAN, "
             "BIRIM, DEPARTMAN, STOK_TURU) VALUES ('YK2', 'Peynir', '2100001012346', 200, 'F', 10, 'KG', 1, "
             "0)",
             "INSERT INTO STOK (STOK_KODU, STOK_ADI, BARKOD, TL_PAR_SATIS_FIYATI, KDV_DAHIL, SATISKDVORAN, "
             "BIRIM, DEPARTMAN, STOK_TURU) VALUES ('YK3', 'Zeytin', '8690003', 90, 'F', 10, 'KG', 2, 0)"});
        Kitaplik::Oturum().FirmaVeritabani = fDb.get();
        // The screens report through this fake, which records their messages as title and text
        // joined by a bar and answers their questions, so no dialog waits for a user.
        Kitaplik::EkranArayuzunuAyarla(&fMesaj);
        // The firm's posting templates as the program loads them at start (the built-in ones).
        HesapKoduSablonlari::HesapKodlariniYukle();
        OrtakIslemler::YevmiyeServisiAyarla(&fYevmiye);
        // The register memory belongs to the global link and outlives the fixture. Without this,
        // items and counters of the previous test would be posted again.
        YazarKasaIslemleri::Baglanti().SanalYazarKasaPLUHafiza().Clear();
    }
    void TearDown() override {
        // The globals hold addresses of this fixture's members and its database, so they are reset
        // before those are destroyed.
        OrtakIslemler::YevmiyeServisiAyarla(nullptr);
        Kitaplik::EkranArayuzunuAyarla(nullptr);
        Kitaplik::Oturum().FirmaVeritabani = nullptr;
        TBelgeTesti::TearDown();
    }
    YazarKasalar::TPLUListesi& Hafiza() { return YazarKasaIslemleri::Baglanti().SanalYazarKasaPLUHafiza(); }
    // Sends the cards of department 1, as the grid's filter row shows them.
    void Gonder() {
        // The grid loads three cards and the filter leaves two. The upload must follow the
        // filtered view, which the tests confirm by finding two items in memory. An ASSERT in this
        // helper leaves only the helper, so a test still has to check the memory itself.
        TYazarKasa_Gonder g;
        g.show();
        g.Hazirla();
        ASSERT_EQ(g.Grid()->RecordCount(), 3);
        TcxGridColumn* departman = g.Grid()->ColumnByName(QStringLiteral("grYazarKasaGonderDEPARTMAN"));
        ASSERT_TRUE(departman);
        g.Grid()->Filtering().SetFilterRowText(departman, QStringLiteral("1"));
        ASSERT_EQ(g.Grid()->FilteredRecordCount(), 2);
        g.YazarKasa->aYazarKasaKodu->setText(QStringLiteral("ON"));
        ASSERT_TRUE(g.Gonder()) << fMesaj.Mesajlar.join(u'\n').toStdString();
    }
    // Types the barcode and presses Return as a scanner would, so the counting runs through the
    // screen's own key handling.
    void Okut(TYazarKasa_SanalSatis_Sanal& d, const char* Barkod) {
        QTest::keyClicks(d.Edit1, QString::fromLatin1(Barkod));
        QTest::keyClick(d.Edit1, Qt::Key_Return);
    }
    QString D(const QString& Sql) { return Deger(Db(), Sql); }

    TMesajlar fMesaj;
    BelgeEntegrasyonu::TYevmiyeServisi fYevmiye;
};

// The expected total is made up of two pieces of Çay at 118 including VAT, 236, and 1.234 kg of
// Peynir at 200 plus 10 %, 271.48, together 507.48. The cash row and the grid must both arrive at
// it.
TEST_F(YazarKasaDongusu, UploadScanFetchGivesTheSalesDocumentAndClearsTheRegister) {
    Gonder();
    ASSERT_EQ(Hafiza().Count(), 2);
    EXPECT_EQ(Hafiza()[0].Fiyati, Currency(118)); // the stored retail price as it is
    {
        TYazarKasa_SanalSatis_Sanal d;
        d.show();
        // A single scan of this barcode counts 1.234 instead of one piece, which is what its
        // digits 01234 before the last one spell in thousandths.
        Okut(d, "2100001012346");
        Okut(d, "8690001");
        Okut(d, "8690001");
        // YK3 has a card but was filtered out of the upload. The till looks in the register memory
        // and not in the stock table, so it cannot sell it.
        Okut(d, "8690003"); // not sent: only a warning
    }
    EXPECT_EQ(Hafiza().Bul(QStringLiteral("2100001012346"))->SatisMiktari, Currency::fromDouble(1.234));
    EXPECT_EQ(Hafiza().Bul(QStringLiteral("8690001"))->SatisMiktari, Currency(2));

    TYazarKasa_Al al;
    al.show();
    // Yeni prepares an empty document and already fills in its number, before a register is
    // chosen.
    al.Yeni();
    EXPECT_FALSE(al.aFaturaNo->text().isEmpty());
    al.YazarKasa->aYazarKasaKodu->setText(QStringLiteral("ON"));
    // Earlier messages are dropped, so the last one checked below must come from this save.
    fMesaj.Mesajlar.clear();
    // Kayit reads the counters, posts the document and asks about clearing in one go. No answer
    // was prepared, and the counters still end at 0, so the fake agrees by default.
    ASSERT_TRUE(al.Kayit()) << fMesaj.Mesajlar.join(u'\n').toStdString();
    ASSERT_GT(al.IslemID(), 0);
    const QString id = QString::number(al.IslemID());
    EXPECT_EQ(D("SELECT ISLEM_KODU FROM ISLEMLISTE WHERE ISLEM_ID = " + id), QStringLiteral("68"));
    EXPECT_EQ(D("SELECT CAST(BORC AS NUMERIC(18,2)) FROM ISLEMLER WHERE TABLO_KODU = 2 AND ISLEM_ID = " + id),
              QStringLiteral("507,48"));
    EXPECT_EQ(D("SELECT COUNT(*) FROM ISLEMLER WHERE TABLO_KODU = 3 AND ISLEM_ID = " + id),
              QStringLiteral("2"));
    EXPECT_EQ(D("SELECT COUNT(*) FROM MUHFISLISTE WHERE ISLEM_ID = " + id), QStringLiteral("1"));
    // The clearing was asked for, and the counters are 0; the grid shows the stored lines.
    ASSERT_FALSE(fMesaj.Mesajlar.isEmpty());
    EXPECT_TRUE(fMesaj.Mesajlar.last().startsWith(QStringLiteral("YAZAR KASA SIFIRLAMA|")));
    for (const auto& b : Hafiza())
        EXPECT_EQ(b.SatisMiktari, Currency());
    ASSERT_EQ(al.Grid()->RecordCount(), 2);
    TcxGridColumn* genel = al.Grid()->ColumnByName(QStringLiteral("grGenelToplam"));
    ASSERT_TRUE(genel);
    // Adding up the grid's line totals ties what the user sees to the cash row: the lines shown
    // must give the same 507.48.
    Currency toplam;
    for (int r = 0; r < al.Grid()->RecordCount(); ++r)
        toplam += al.Grid()->Value(r, genel->Index()).toCurrency();
    EXPECT_EQ(toplam, Currency::fromDouble(507.48));

    // With nothing sold the next fetch is refused as empty and stores nothing.
    fMesaj.Mesajlar.clear();
    // The same screen is saved again while its grid still shows the stored lines. The refusal
    // depends on the counters, which are now 0, and the header count stays at one.
    EXPECT_FALSE(al.Kayit());
    ASSERT_FALSE(fMesaj.Mesajlar.isEmpty());
    EXPECT_TRUE(fMesaj.Mesajlar.last().startsWith(QStringLiteral("DİKKAT !|Boş Kayıt Yapılamaz")));
    EXPECT_EQ(D("SELECT COUNT(*) FROM ISLEMLISTE"), QStringLiteral("1"));
}

// The save itself succeeds here, but the unmatched barcode keeps the register from being cleared,
// so both counters survive.
TEST_F(YazarKasaDongusu, AnUnmatchedBarcodeIsReportedAndBlocksTheClear) {
    Gonder();
    // The item is put straight into the register memory, since the send screen offers only stock
    // cards and 999 has none.
    Hafiza().Ekle(QStringLiteral("999"), QStringLiteral("Kartsız"), 1, Currency(5)).SatisMiktari =
        Currency(3);
    Hafiza().Bul(QStringLiteral("8690001"))->SatisMiktari = Currency(1);
    TYazarKasa_Al al;
    al.show();
    al.Yeni();
    al.YazarKasa->aYazarKasaKodu->setText(QStringLiteral("ON"));
    fMesaj.Mesajlar.clear();
    ASSERT_TRUE(al.Kayit());
    ASSERT_FALSE(fMesaj.Mesajlar.isEmpty());
    // The report is the last message shown, so no question about clearing follows it.
    EXPECT_TRUE(fMesaj.Mesajlar.last().contains(QStringLiteral("999")));
    EXPECT_EQ(Hafiza().Bul(QStringLiteral("999"))->SatisMiktari, Currency(3));
    EXPECT_EQ(Hafiza().Bul(QStringLiteral("8690001"))->SatisMiktari, Currency(1));

    // A register nobody defined, or none at all, is refused before anything is read.
    for (const char* kod : {"", "YOK"}) {
        al.YazarKasa->aYazarKasaKodu->setText(QString::fromLatin1(kod));
        fMesaj.Mesajlar.clear();
        EXPECT_FALSE(al.Kayit());
        ASSERT_EQ(fMesaj.Mesajlar.size(), 1);
        EXPECT_TRUE(fMesaj.Mesajlar[0].startsWith(QStringLiteral("YAZAR KASA SEÇİLMEDİ|"))) << kod;
    }
    EXPECT_EQ(D("SELECT COUNT(*) FROM ISLEMLISTE"), QStringLiteral("1"));
}

// A stored document opens with every stored column of its lines, the further ones hidden until the
// user shows them; a fetch leaves them 0 or empty.
TEST_F(YazarKasaDongusu, AStoredDocumentShowsEveryStoredColumnOfItsLines) {
    Gonder();
    Hafiza().Bul(QStringLiteral("8690001"))->SatisMiktari = Currency(2);
    TYazarKasa_Al al;
    al.show();
    al.Yeni();
    al.YazarKasa->aYazarKasaKodu->setText(QStringLiteral("ON"));
    ASSERT_TRUE(al.Kayit()) << fMesaj.Mesajlar.join(u'\n').toStdString();
    const int id = al.IslemID();
    ASSERT_GT(id, 0);
    ASSERT_EQ(al.Grid()->RecordCount(), 1);
    // Reads a cell of the first row by column name. A missing column is reported with EXPECT and
    // gives a null value, because ASSERT cannot be used in a function that returns something.
    const auto hucre = [](TYazarKasa_Al& E, const char* Sutun) {
        TcxGridColumn* c = E.Grid()->ColumnByName(QString::fromLatin1(Sutun));
        EXPECT_TRUE(c) << Sutun;
        return c ? E.Grid()->Value(0, c->Index()) : Variant::null();
    };
    for (const char* s : {"grDepo", "grGenisAciklama", "grKDVTevOran"})
        EXPECT_EQ(hucre(al, s).toString(), QString()) << s;
    for (const char* s : {"grToplamDoviz", "grGenelToplamDoviz", "grIskTutar"})
        EXPECT_EQ(hucre(al, s).toCurrency(), Currency()) << s;
    EXPECT_FALSE(al.Grid()->ColumnByName(QStringLiteral("grDepo"))->Visible());

    // The fetch leaves these columns 0 or empty, so they are filled directly. TABLO_KODU = 3
    // limits the change to the stock row and leaves the cash row alone.
    Calistir(Db(),
             {QStringLiteral("UPDATE ISLEMLER SET DEPO_KOD = 'ANA', GENIS_ACIKLAMA = 'Uzun açıklama', "
                             "DOVIZ_CINSI = 1, ORJINAL_DOVIZ = 1, DOVIZ_KURU = 30, ISKONTO_ORAN_2 = 5, "
                             "OTV_ORAN = 2.5, DOVIZ_GENEL_TOPLAM = 7.87, KDV_TEVKIFAT_ORAN = '2/10' WHERE "
                             "TABLO_KODU = 3 AND ISLEM_ID = %1")
                  .arg(id)});
    // A fresh screen is used so that the values have to come from the database and not from lines
    // the first one still holds.
    TYazarKasa_Al acilan;
    acilan.show();
    acilan.Ac(id);
    ASSERT_EQ(acilan.Grid()->RecordCount(), 1);
    EXPECT_EQ(hucre(acilan, "grDepo").toString(), QStringLiteral("ANA"));
    EXPECT_EQ(hucre(acilan, "grGenisAciklama").toString(), QStringLiteral("Uzun açıklama"));
    EXPECT_EQ(hucre(acilan, "grKDVTevOran").toString(), QStringLiteral("2/10"));
    EXPECT_EQ(hucre(acilan, "grDovizCinsi").toInt(), 1);
    EXPECT_EQ(hucre(acilan, "grOrjinalDoviz").toInt(), 1);
    EXPECT_DOUBLE_EQ(hucre(acilan, "grDovizKuru").toDouble(), 30);
    EXPECT_DOUBLE_EQ(hucre(acilan, "grIskOran2").toDouble(), 5);
    EXPECT_DOUBLE_EQ(hucre(acilan, "grOTVoran").toDouble(), 2.5);
    EXPECT_EQ(hucre(acilan, "grGenelToplamDoviz").toCurrency(), Currency::fromDouble(7.87));
    TcxGridColumn* doviz = acilan.Grid()->ColumnByName(QStringLiteral("grDovizCinsi"));
    TcxGridColumn* orjinal = acilan.Grid()->ColumnByName(QStringLiteral("grOrjinalDoviz"));
    // The cell holds 1 but shows a word. Value and DisplayText differ for such columns, so code
    // that needs the number must not read the displayed text.
    EXPECT_EQ(acilan.Grid()->DisplayText(0, orjinal->Index()), QStringLiteral("Döviz"));
    EXPECT_NE(acilan.Grid()->DisplayText(0, doviz->Index()), QStringLiteral("1"));
    EXPECT_EQ(acilan.Grid()->ColumnByName(QStringLiteral("grIskOran"))->Caption(),
              QStringLiteral("Oran İskonto 1"));
}

} // namespace
