// The data link's list grid on a real embedded firm-year database: filling, writing back, and the
// rows a record link saves; the memory table's bound lookups.
#include "core/db/VeriKatmani.h"
#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/schema/VeriTasarimi.h"
#include "platform/firebird/Database.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "tests/core/schema/TohumTestVeritabani.h"
#include "tests/support/Odak.h"
#include "tests/ui/framework/MesajKaydi.h"
#include "ui/framework/MurvaExpressEditors.h"
#include "ui/framework/MurvaExpressIslem.h"
#include "ui/framework/VeriBaglantisi.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using namespace MurvaExpress;
using namespace MurvaDB;
using namespace Qt::Literals::StringLiterals;

namespace {

// One embedded database serves the whole suite, while the design, the list grid Liste and its link
// are made anew for each test. Link reads kind 7 of GRUPLAR in name order into Liste; tests call
// Hazirla to fill it, Sutun to read a column back and Say to count what the table holds. Link is
// declared after Liste, so it is destroyed first and its GridView pointer stays valid for its
// whole life.
class VeriBaglantisiGridTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The connection layer is global to the process, so it is started just when nothing, such
        // as another suite, has installed one.
        if (!VeriTasarimi::BaglantiKatmani) MurvaDB::VeriKatmaniniBaslat();
        Db = TestSupport::createEmbeddedDatabase(QStringLiteral("veribaglantisigrid"));
        TohumTest::TablolariOlustur(*Db, {QStringLiteral("GRUPLAR"), QStringLiteral("CARI")});
        // The key covers kind and code together, so a code may repeat under another kind.
        // TabloKaydetBirIslemde depends on it when it writes K1001 under kind 8 while kind 7 still
        // has its own K1001.
        TohumTest::Calistir(*Db,
                            QStringLiteral("CREATE UNIQUE INDEX UQ_GRUP ON GRUPLAR (GRUP_TURU, GRUP_KODU)"));
        // The trigger below names this exception, so it has to exist before the trigger is
        // created.
        TohumTest::Calistir(*Db, QStringLiteral("CREATE EXCEPTION REDDEDILDI 'Bu grup yazılamaz.'"));
        // A row with the code RED is refused by the database itself, which gives a test a way to
        // make an insert fail in the middle of a save.
        TohumTest::Calistir(*Db,
                            QStringLiteral("CREATE TRIGGER GRUPLAR_RED FOR GRUPLAR BEFORE INSERT AS BEGIN "
                                           "IF (NEW.GRUP_KODU = 'RED') THEN EXCEPTION REDDEDILDI; END"));
    }
    static void TearDownTestSuite() { Db.reset(); }
    void SetUp() override {
        Tasarim = std::make_unique<VeriTasarimi::TVeriTAsarimi>();
        Tasarim->SetTablolar(TohumTest::FirmaYiliTasarimi());
        // A new record starts with this default, so it falls under the same kind 7 that the list's
        // criterion reads.
        Tasarim->AlanBul(QStringLiteral("GRUPLAR"), QStringLiteral("GRUP_TURU"))->DefaultData =
            QStringLiteral("7");
        Tasarim->SetDefaultDatabase(Db.get());
        // The previous default design is remembered before it is replaced; TearDown puts it back
        // so that later suites don't see this test's design.
        eskiTasarim = VeriTasarimi::VarsayilanVeriTasarimi;
        VeriTasarimi::VarsayilanVeriTasarimi = Tasarim.get();
        // Messages meant for the screen land in Mesaj, where a test can read them. Its address is
        // global state from here on, which is why TearDown sets it to null.
        Kitaplik::EkranArayuzunuAyarla(&Mesaj);
        // The table outlives each test, so emptying it here, and not only after a test, gives a
        // known start even when the one before stopped halfway.
        TohumTest::Calistir(*Db, QStringLiteral("DELETE FROM GRUPLAR"));
        // The ids follow this order but the Turkish alphabet does not: Irmak (1005) sorts before
        // İncir (1004). Name order and id order therefore differ in the last two rows, and a fill
        // that ignored the sort would show.
        const char16_t* adlar[] = {u"Cam", u"Çay", u"Dut", u"İncir", u"Irmak"};
        int id = 1001; // clear of the numbers the key generator gives
        for (const char16_t* ad : adlar) {
            // Both places marked %1 are replaced by the first arg and %2 by the second: id 1003
            // gives ID 1003, code 'K1003' and name 'Dut'.
            TohumTest::Calistir(*Db,
                                QStringLiteral("INSERT INTO GRUPLAR (ID, GRUP_TURU, GRUP_KODU, GRUP_ADI) "
                                               "VALUES (%1, 7, 'K%1', '%2')")
                                    .arg(id)
                                    .arg(QString::fromUtf16(ad)));
            ++id;
        }

        // A column finds its field through its name, the view's object name followed by the field
        // name: grListe + GRUP_ADI. The fourth column starts with grBaska, so it belongs to no
        // field of this view and has to stay empty.
        Liste.setObjectName(QStringLiteral("grListe"));
        for (auto [ad, tip] : {std::pair{"grListeID", "Integer"},
                               {"grListeGRUP_KODU", "String"},
                               {"grListeGRUP_ADI", "String"},
                               {"grBaskaGRUP_ADI", "String"}})
            Liste.CreateColumn(QString::fromLatin1(ad))->SetValueType(QString::fromLatin1(tip));
        Link.SetVeriTasarimi(Tasarim.get());
        Link.TabloAdi = QStringLiteral("GRUPLAR");
        Link.AnahtarAlan = QStringLiteral("ID");
        Link.GridView = &Liste;
        Link.Alanlar({QStringLiteral("ID"), QStringLiteral("GRUP_KODU"), QStringLiteral("GRUP_ADI")});
        // The criterion takes its value from the link parameter TUR, so the kind is chosen at each
        // fill and not fixed in the link.
        auto* k = Link.Ayarlar().Kriterler.Add();
        k->AlanAdi = QStringLiteral("GRUP_TURU");
        k->Deger = QStringLiteral(":TUR");
        Link.Ayarlar().Siralama.Add()->AlanAdi = QStringLiteral("GRUP_ADI");
    }
    // The global default is put back before the design it pointed to is destroyed; the other way
    // round it would point to a dead object for a moment.
    void TearDown() override {
        Kitaplik::EkranArayuzunuAyarla(nullptr);
        VeriTasarimi::VarsayilanVeriTasarimi = eskiTasarim;
        Tasarim.reset();
    }

    // TUR is set on each call because a finished fill leaves the link without parameters. Ekle
    // true appends to the rows in the grid, false replaces them; Islem, when given, can cancel the
    // fill.
    bool Hazirla(bool Ekle = false, TIslem* Islem = nullptr) {
        Link.Parametre(QStringLiteral("TUR"))->SetAsInteger(7);
        return Link.Hazirla(Ekle, Islem);
    }
    // Reads what the grid holds, not the table, from the top row down. A cell that was never
    // filled comes out as empty text.
    QStringList Sutun(int s) const {
        QStringList l;
        for (int r = 0; r < Liste.RecordCount(); ++r)
            l << Donusumler::VarMetin(Liste.Value(r, s));
        return l;
    }
    // Counts in the database, past the link and the grid; with no condition it counts the whole
    // table.
    int Say(const QString& kosul = {}) {
        return TohumTest::SatirSayisi(*Db, QStringLiteral("GRUPLAR"), kosul);
    }

    static inline std::unique_ptr<fb::Database> Db;
    std::unique_ptr<VeriTasarimi::TVeriTAsarimi> Tasarim;
    VeriTasarimi::TVeriTAsarimi* eskiTasarim = nullptr;
    TMesajKaydi Mesaj;
    TcxGridTableView Liste;
    TvxVeriBaglantisi Link;
};

} // namespace

// The fill is run twice with replacement, then once appending and once more replacing, with
// handlers added on the way, so each check sees just what its own step changed.
TEST_F(VeriBaglantisiGridTest, HazirlaSatirlariGrideDoldurur) {
    // The sum is set up before the fill, so its value shows whether the footer was brought up to
    // date when the rows came in.
    Liste.AddFooterSummary(Liste.Columns(0), skSum);
    ASSERT_TRUE(Hazirla());
    // What the fill wrote inside its update bracket is what the view and its footer show.
    EXPECT_EQ(Liste.ViewModel()->index(1, 2).data().toString(), QStringLiteral("Çay"));
    // The five ids add up to 5015.
    EXPECT_EQ(Liste.FooterSummaryValue(0).toInt(), 1001 + 1002 + 1003 + 1004 + 1005);
    int acBitti = 0, doldurulan = 0;
    // The end of a fill is reported with row -1, as no single row is meant; a call with another
    // row number would add 0 and the count would stay short of 1.
    Link.OnAcBitti = [&](TvxBazVeriBaglantisi*, int r) { acBitti += r == -1; };
    Link.OnGridSatirDoldur = [&](TvxBazVeriBaglantisi*, int) { ++doldurulan; };
    ASSERT_TRUE(Hazirla());
    EXPECT_EQ(Sutun(2), (QStringList{u"Cam"_s, u"Çay"_s, u"Dut"_s, u"Irmak"_s, u"İncir"_s}));
    EXPECT_EQ(Liste.Value(0, 0).toInt(), 1001);
    EXPECT_EQ(Sutun(3), QStringList(5, QString())); // another view's column is left alone
    EXPECT_EQ(acBitti, 1);
    EXPECT_EQ(doldurulan, 5);
    // The rows now live in the grid alone: the data set is closed and the parameters are gone. A
    // caller that fills again must set them again.
    EXPECT_FALSE(Link.Active());
    EXPECT_EQ(Link.ParametreSayisi(), 0);

    // Appending keeps what is there; a skipped row never reaches the grid.
    Link.OnGridSatirOnay = [&](TvxBazVeriBaglantisi* l, bool& onay) {
        // The handler sees the data set standing on the row in question and answers through onay.
        // Dut (K1003) is turned down, so a fill now gives four rows.
        onay = l->DBTablo()->FieldByName(QStringLiteral("GRUP_KODU"))->AsString() != QLatin1String("K1003");
    };
    ASSERT_TRUE(Hazirla(true));
    // Five rows from before and four new ones make nine; the replacing fill after it leaves four.
    EXPECT_EQ(Liste.RecordCount(), 9);
    ASSERT_TRUE(Hazirla(false));
    EXPECT_EQ(Sutun(1), (QStringList{u"K1001"_s, u"K1002"_s, u"K1005"_s, u"K1004"_s}));
}

// Covers how a database value becomes a cell by the column's value type, and which hidden columns
// a fill may leave out.
TEST_F(VeriBaglantisiGridTest, DegerTipineGoreVeGorunenSutunlar) {
    TcxGridTableView v;
    v.setObjectName(QStringLiteral("grTur"));
    for (auto [ad, tip] : {std::pair{"grTurID", "Integer"},
                           {"grTurTARIH", "DateTime"},
                           {"grTurTUTAR", "Currency"},
                           {"grTurGIZLI", "String"},
                           {"grTurETIKETLI", "String"}})
        v.CreateColumn(QString::fromLatin1(ad))->SetValueType(QString::fromLatin1(tip));
    TvxVeriBaglantisi l;
    l.SetVeriTasarimi(Tasarim.get());
    // With free SQL the statement is given whole, so this link needs no table name, field list or
    // criteria.
    l.SetSerbestSQL(true);
    // The rows come in id order, 1001 first. Its date is 1899-12-30, day zero of TDateTime, which
    // stands for no date; the others get a real one. The amount of the second row is 1002 / 8 =
    // 125.25, which a currency holds exactly.
    l.SetSQL(
        {QStringLiteral("SELECT ID, CASE WHEN ID = 1001 THEN DATE '1899-12-30' ELSE DATE '2024-02-29' END "
                        "AS TARIH, CAST(ID AS NUMERIC(18,4)) / 8 AS TUTAR, GRUP_KODU AS GIZLI, "
                        "GRUP_ADI AS ETIKETLI FROM GRUPLAR WHERE GRUP_TURU = 7 ORDER BY ID")});
    l.GridView = &v;
    // Two hidden columns differ only in Tag. With GridOptimize on, the fill saves the work for a
    // hidden column unless its Tag is 1, so code that reads a hidden cell must mark its column.
    v.Columns(3)->SetVisible(false);
    v.Columns(4)->SetVisible(false);
    v.Columns(4)->Tag = 1;
    l.GridOptimize = true;
    ASSERT_TRUE(l.Hazirla());
    ASSERT_EQ(v.RecordCount(), 5);
    EXPECT_TRUE(v.Value(0, 1).isNull()); // the empty date shows as an empty cell
    EXPECT_EQ(v.Value(1, 1).toDateTime(), TDateTime::fromQDate(QDate(2024, 2, 29)));
    EXPECT_EQ(v.Value(1, 2).type(), varCurrency);
    EXPECT_EQ(v.Value(1, 2).toCurrency(), Currency::fromDouble(125.25));
    EXPECT_TRUE(v.Value(0, 3).isNullOrEmpty());                 // hidden: not copied
    EXPECT_EQ(v.Value(0, 4).toString(), QStringLiteral("Cam")); // hidden but Tag 1
}

// A fill cancelled halfway must not leave a part of the list that could be taken for the whole.
TEST_F(VeriBaglantisiGridTest, IptalEdilenHazirlaBosGridBirakir) {
    TIslem islem(kkHazirla);
    // Starts as true, so the check below also fails if the handler never ran.
    bool sonuc = true;
    // The cancel comes at row index 2, when the grid already has rows in it; an empty grid
    // afterwards means they were taken out again.
    Link.OnGridSatirDoldur = [&](TvxBazVeriBaglantisi*, int r) {
        if (r == 2) islem.Iptal();
    };
    // Hazirla gets the same operation that is running it, which is how it can notice the cancel
    // between rows.
    islem.OnGerceklestir = [&] { sonuc = Hazirla(false, &islem); };
    islem.Baslat();
    EXPECT_FALSE(sonuc);
    EXPECT_EQ(Liste.RecordCount(), 0);
    EXPECT_FALSE(Link.Active());

    // A table that does not open: told once, false.
    Link.TabloAdi = QStringLiteral("GRUPLAR_YOK");
    Link.Alanlar({});
    EXPECT_ANY_THROW(Hazirla());
}

// Follows a record from the list to its editors, into the database and back to one grid row. Link
// is the list, kayit the record; saving through kayit must put the row where the sort order wants
// it without filling the whole list again.
TEST_F(VeriBaglantisiGridTest, KaydedilenYeniKayitSiraliYerineGirer) {
    ASSERT_TRUE(Hazirla());
    TvxVeriBaglantisi kayit;
    kayit.SetVeriTasarimi(Tasarim.get());
    kayit.TabloAdi = QStringLiteral("GRUPLAR");
    kayit.AnahtarAlan = QStringLiteral("ID");
    // The record link carries the same order as the list, so the place found for a new row agrees
    // with the order of the rows already there.
    kayit.Ayarlar().Siralama.Add()->AlanAdi = QStringLiteral("GRUP_ADI");
    TvxTextEdit turu, kodu, adi;
    const std::pair<TvxTextEdit*, const char*> b[] = {
        {&turu, "GRUP_TURU"}, {&kodu, "GRUP_KODU"}, {&adi, "GRUP_ADI"}};
    for (auto [e, ad] : b) {
        // The editor's field name is given before it joins the link.
        e->Baglanti()->AlanAdi = QString::fromLatin1(ad);
        e->Baglanti()->SetVeriBaglantisi(&kayit);
    }
    // The code gets the check that looks for an equal value before a save; the equal code further
    // down depends on it.
    kodu.Baglanti()->Ozellikler.include(vboBenzersiz);
    // From here Link.Yeni and Link.Ac hand the work to kayit: the list's commands fill the
    // record's editors.
    Link.GridDetayVeriBaglantisi = &kayit;
    // No row number is -5, so a value that stays at it tells that the handler was not called.
    int yeniBitti = -5;
    kayit.OnYeniBitti = [&](TvxBazVeriBaglantisi*, int r) { yeniBitti = r; };

    // The places build on each other, as each row stays in the grid for the next. After Ceviz the
    // order is Cam, Ceviz, Çay, Dut, Irmak, İncir, so Ilgaz goes in at 4, before Irmak; then there
    // are seven rows and Zeytin takes 7. Reordering these entries changes the expected numbers.
    const struct {
        const char16_t* Kod;
        const char16_t* Ad;
        int Yer;
    } durumlar[] = {
        {u"K6", u"Ceviz", 1},  // after Cam, before Çay
        {u"K7", u"Ilgaz", 4},  // dotless I before the dotted İ
        {u"K8", u"Zeytin", 7}, // after every row
        {u"K9", u"Armut", 0},  // before every row
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(QString::fromUtf16(d.Ad).toStdString());
        Link.Yeni();
        // Link.Yeni has set itself as the record's source; through this the save knows which grid
        // to add the row to.
        ASSERT_EQ(kayit.KaynakVeriBaglantisi.data(), &Link);
        EXPECT_EQ(turu.EditValue().toString(), QStringLiteral("7"));
        kodu.SetEditValue(Variant(QString::fromUtf16(d.Kod)));
        adi.SetEditValue(Variant(QString::fromUtf16(d.Ad)));
        ASSERT_TRUE(kayit.Kaydet());
        ASSERT_FALSE(kayit.AnahtarDegeri.isNull()); // the key came back through RETURNING
        EXPECT_EQ(Donusumler::VarMetin(Liste.Value(d.Yer, 2)), QString::fromUtf16(d.Ad));
        EXPECT_TRUE(DegerlerAyni(Liste.Value(d.Yer, 0), kayit.AnahtarDegeri)); // filled from the database
        // The new row gets the focus, and the same number reaches OnYeniBitti and the record link,
        // so all three agree on where the record is.
        EXPECT_EQ(Liste.FocusedRecordIndex(), d.Yer);
        EXPECT_EQ(yeniBitti, d.Yer);
        EXPECT_EQ(kayit.KaynakKaydaAitGridSatirNumarasi(), d.Yer);
    }
    EXPECT_EQ(Liste.RecordCount(), 9);

    // An equal code is refused before anything is written.
    Link.Yeni();
    // The kind comes from the default again, so kind 7 with K6 is the same pair as the first row
    // saved above.
    kodu.SetEditValue(Variant(QStringLiteral("K6")));
    adi.SetEditValue(Variant(QStringLiteral("Başka")));
    EXPECT_FALSE(kayit.Kaydet());
    ASSERT_FALSE(Mesaj.Mesajlar.isEmpty());
    EXPECT_TRUE(Mesaj.Mesajlar.last().contains(QStringLiteral("daha önce kullanılmıştır")));
    EXPECT_EQ(Say(QStringLiteral("GRUP_KODU = 'K6'")), 1);
    EXPECT_EQ(Liste.RecordCount(), 9);

    // A saved change reaches its row; a deleted record leaves the grid.
    Liste.SetFocusedRecordIndex(2);
    Link.Ac();
    EXPECT_EQ(adi.EditValue().toString(), QStringLiteral("Ceviz"));
    // The longer name still belongs between Cam and Çay, so the row keeps its index and can be
    // checked at 2.
    adi.SetEditValue(Variant(QStringLiteral("Ceviz Ağacı")));
    ASSERT_TRUE(kayit.Kaydet());
    EXPECT_EQ(Liste.Value(2, 2).toString(), QStringLiteral("Ceviz Ağacı"));
    EXPECT_EQ(Liste.RecordCount(), 9);
    ASSERT_TRUE(kayit.Sil());
    EXPECT_EQ(Liste.RecordCount(), 8);
    // With its row gone the record has no place in the grid any more, which is told as -1.
    EXPECT_EQ(kayit.KaynakKaydaAitGridSatirNumarasi(), -1);
}

// Finding a place for a row in memory works only if the comparison orders values as the database
// does. The first half checks the comparison, the second half a new row in a descending list.
TEST_F(VeriBaglantisiGridTest, AzalanSiraVeUzunMetinler) {
    EXPECT_LT(GridDegerleriniKarsilastir(Variant(-5), Variant(3), QStringLiteral("Integer")), 0);
    EXPECT_LT(GridDegerleriniKarsilastir(Variant(Currency::fromDouble(-1234.5)),
                                         Variant(Currency::fromDouble(2)), QStringLiteral("Currency")),
              0);
    // Case is ignored and ş stands before t. By character codes it would be the other way round,
    // as ş lies far behind the capital T.
    EXPECT_LT(GridDegerleriniKarsilastir(Variant(u"şeker"_s), Variant(u"TUZ"_s), QStringLiteral("String")),
              0);
    // The letter ğ follows g in the alphabet, although its character code is higher than that of
    // z.
    EXPECT_GT(GridDegerleriniKarsilastir(Variant(u"zz"_s), Variant(u"ğğ"_s), QStringLiteral("String")), 0);
    // Beyond thirty characters the texts still differ.
    EXPECT_LT(GridDegerleriniKarsilastir(Variant(QString(40, u'a') + u'b'), Variant(QString(40, u'a') + u'c'),
                                         QStringLiteral("String")),
              0);
    // A null value comes before a text, so it has a fixed place and need not be handled by the
    // caller.
    EXPECT_LT(GridDegerleriniKarsilastir(Variant::null(), Variant(u"a"_s), QStringLiteral("String")), 0);

    // A descending item: after every row whose value is greater.
    Link.Ayarlar().Siralama.Items(0)->SiralamaYonu = vsyZA;
    ASSERT_TRUE(Hazirla());
    EXPECT_EQ(Sutun(2), (QStringList{u"İncir"_s, u"Irmak"_s, u"Dut"_s, u"Çay"_s, u"Cam"_s}));
    TvxVeriBaglantisi kayit;
    kayit.SetVeriTasarimi(Tasarim.get());
    kayit.TabloAdi = QStringLiteral("GRUPLAR");
    kayit.AnahtarAlan = QStringLiteral("ID");
    kayit.Ayarlar().Siralama.Add()->AlanAdi = QStringLiteral("GRUP_ADI");
    kayit.Ayarlar().Siralama.Items(0)->SiralamaYonu = vsyZA;
    TvxTextEdit turu, kodu, adi;
    turu.Baglanti()->AlanAdi = QStringLiteral("GRUP_TURU");
    kodu.Baglanti()->AlanAdi = QStringLiteral("GRUP_KODU");
    adi.Baglanti()->AlanAdi = QStringLiteral("GRUP_ADI");
    for (TvxTextEdit* e : {&turu, &kodu, &adi})
        e->Baglanti()->SetVeriBaglantisi(&kayit);
    // The source is set by hand here, so the record link's own Yeni is called and not the list's.
    kayit.KaynakVeriBaglantisi = &Link;
    kayit.Yeni();
    kodu.SetEditValue(Variant(QStringLiteral("K20")));
    adi.SetEditValue(Variant(QStringLiteral("Elma")));
    ASSERT_TRUE(kayit.Kaydet());
    // In descending order Elma goes below Irmak and above Dut, at index 2; a search made for
    // ascending order would put it elsewhere.
    EXPECT_EQ(Sutun(2), (QStringList{u"İncir"_s, u"Irmak"_s, u"Elma"_s, u"Dut"_s, u"Çay"_s, u"Cam"_s}));
}

// Changes are made straight in the table, behind the grid's back, so a new text in a cell can only
// come from reading the row again.
TEST_F(VeriBaglantisiGridTest, SatirYenilemeVeritabanindakiniOkur) {
    ASSERT_TRUE(Hazirla());
    TohumTest::Calistir(*Db, QStringLiteral("UPDATE GRUPLAR SET GRUP_ADI = 'Dut Bahçesi' WHERE ID = 1003"));
    Liste.SetFocusedRecordIndex(2);
    // The row is read with the list's own criterion, so TUR is needed for a single row as well.
    Link.Parametre(QStringLiteral("TUR"))->SetAsInteger(7);
    // The row is given as -1 while row 2 has the focus, and row 2 is the one that gets the new
    // name.
    Link.GridSatiriniYenile(false, 1003, -1, QStringLiteral("ID"));
    EXPECT_EQ(Liste.Value(2, 2).toString(), QStringLiteral("Dut Bahçesi"));
    EXPECT_EQ(Liste.Value(1, 2).toString(), QStringLiteral("Çay"));

    // The same through a hand-written statement, reading only the grid's columns.
    TvxVeriBaglantisi serbest;
    serbest.SetVeriTasarimi(Tasarim.get());
    serbest.SetSerbestSQL(true);
    serbest.SetSQL({QStringLiteral("SELECT ID, GRUP_KODU, GRUP_ADI FROM GRUPLAR WHERE GRUP_TURU = 7")});
    serbest.GridView = &Liste;
    TohumTest::Calistir(*Db, QStringLiteral("UPDATE GRUPLAR SET GRUP_ADI = 'Camlı' WHERE ID = 1001"));
    // Here the row is given as 0 although the focus is still on row 2, so the number given counts
    // and not the focus.
    serbest.GridSatiriniYenile(true, 1001, 0, QStringLiteral("ID"));
    EXPECT_EQ(Liste.Value(0, 2).toString(), QStringLiteral("Camlı"));
    EXPECT_EQ(serbest.SQL().size(), 1); // the link's own statement is unchanged
}

// Saving a whole grid means deleting the rows that meet the link's criterion and inserting the
// grid's rows in their place. Kind 7 is the source and must stay as it is; kind 8 is what gets
// replaced.
TEST_F(VeriBaglantisiGridTest, TabloKaydetBirIslemde) {
    ASSERT_TRUE(Hazirla());
    // Written back under another kind: the grid's rows replace what that kind had.
    TvxVeriBaglantisi yaz;
    yaz.SetVeriTasarimi(Tasarim.get());
    yaz.TabloAdi = QStringLiteral("GRUPLAR");
    yaz.GridView = &Liste;
    // This criterion limits the deletion. With TUR at 8 the rows of kind 7 are out of its reach.
    auto* k = yaz.Ayarlar().Kriterler.Add();
    k->AlanAdi = QStringLiteral("GRUP_TURU");
    k->Deger = QStringLiteral(":TUR");
    TohumTest::Calistir(*Db, QStringLiteral("INSERT INTO GRUPLAR (ID, GRUP_TURU, GRUP_KODU, GRUP_ADI) VALUES "
                                            "(50, 8, 'ESKI', 'Eski')"));
    // Called for each record before it is written. Both values have to change: the grid's ids 1001
    // to 1005 are still taken by kind 7, so row 3, for example, is written as 2003 with kind 8.
    yaz.OnGridKayitDoldur = [&](TvxBazVeriBaglantisi* l, int r) {
        l->FieldByName(QStringLiteral("GRUP_TURU"))->SetAsVariant(Variant(8));
        l->FieldByName(QStringLiteral("ID"))->SetAsVariant(Variant(2000 + r));
    };
    int bitti = 0;
    yaz.OnKayitBitti = [&](TvxBazVeriBaglantisi*, int r) { bitti += r == -1; };

    // One refused insert: the deletion and the inserts before it are rolled back.
    Liste.SetValue(3, 1, Variant(QStringLiteral("RED")));
    yaz.Parametre(QStringLiteral("TUR"))->SetAsInteger(8);
    EXPECT_ANY_THROW(yaz.TabloKaydet(true));
    EXPECT_EQ(Say(QStringLiteral("GRUP_TURU = 8")), 1);
    EXPECT_EQ(Say(QStringLiteral("GRUP_KODU = 'ESKI'")), 1);
    EXPECT_EQ(bitti, 0);

    Liste.SetValue(3, 1, Variant(QStringLiteral("K4B")));
    // A cell still being edited is posted first.
    TcxTextEditProperties metin;
    // The column needs editor properties and the view an active window, or no cell editor would
    // open to type into.
    Liste.Columns(2)->SetProperties(&metin);
    Liste.resize(600, 300);
    Liste.show();
    Liste.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Liste));
    const QModelIndex hucre = Liste.ViewModel()->index(0, 2);
    Liste.Site()->setCurrentIndex(hucre);
    Liste.Site()->edit(hucre);
    QWidget* editor = TestSupport::odaktaki();
    ASSERT_NE(editor, nullptr);
    // Selects the old text, so that the typing replaces Cam and does not add to it.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, QStringLiteral("Cam Yeni"));
    yaz.Parametre(QStringLiteral("TUR"))->SetAsInteger(8);
    // No Enter was pressed and the cell was not left: the new name exists only in the open editor
    // until the save posts it.
    ASSERT_TRUE(yaz.TabloKaydet(true));
    EXPECT_EQ(Liste.Value(0, 2).toString(), QStringLiteral("Cam Yeni"));
    EXPECT_EQ(Say(QStringLiteral("GRUP_TURU = 8 AND GRUP_ADI = 'Cam Yeni'")), 1);
    EXPECT_EQ(Say(QStringLiteral("GRUP_TURU = 8")), 5);
    EXPECT_EQ(Say(QStringLiteral("GRUP_KODU = 'ESKI'")), 0);
    EXPECT_EQ(Say(QStringLiteral("GRUP_TURU = 7")), 5); // the other kind untouched
    EXPECT_EQ(bitti, 1);

    // Every record skipped: the deletion alone is what the save asked for.
    yaz.OnGridKayitOnay = [](TvxBazVeriBaglantisi*, int, bool& onay) { onay = false; };
    yaz.Parametre(QStringLiteral("TUR"))->SetAsInteger(8);
    ASSERT_TRUE(yaz.TabloKaydet(true));
    EXPECT_EQ(Say(QStringLiteral("GRUP_TURU = 8")), 0);

    // TabloSil: a refusal deletes nothing and is reported.
    int yapilamadi = 0;
    Link.OnSilBasladi = [](TvxBazVeriBaglantisi*, const Variant&, int, bool& onay) { onay = false; };
    Link.OnSilYapilamadi = [&](TvxBazVeriBaglantisi*, const Variant&, int) { ++yapilamadi; };
    Link.Parametre(QStringLiteral("TUR"))->SetAsInteger(7);
    EXPECT_FALSE(Link.TabloSil());
    EXPECT_EQ(yapilamadi, 1);
    EXPECT_EQ(Say(QStringLiteral("GRUP_TURU = 7")), 5);
    Link.OnSilBasladi = nullptr;
    // TUR is set once more before the second try, as each run of the link is given its own
    // parameters.
    Link.Parametre(QStringLiteral("TUR"))->SetAsInteger(7);
    EXPECT_TRUE(Link.TabloSil());
    EXPECT_EQ(Say(QStringLiteral("GRUP_TURU = 7")), 0);
}

// The direction setting decides which row gets the focus after a deletion: upwards, row 3 hands it
// to row 2.
TEST_F(VeriBaglantisiGridTest, GridKaydiSilYukariOdaklanir) {
    ASSERT_TRUE(Hazirla());
    Link.GridSatirSilmeYonu = gsyYukari;
    Link.GridKaydiSil(&Liste, 3);
    EXPECT_EQ(Liste.RecordCount(), 4);
    EXPECT_EQ(Liste.FocusedRecordIndex(), 2);
    Link.GridKaydiSil(&Liste, 9); // beyond the last: nothing
    EXPECT_EQ(Liste.RecordCount(), 4);
    // The key column is found by its name, through the field given in AnahtarAlan.
    EXPECT_EQ(Link.GridAnahtarSutunu(), Liste.Columns(0));
}

// For this editor kind the stored value is the object kept with the item, not its index or text:
// Kasa is item 1 but stands for 7.
TEST_F(VeriBaglantisiGridTest, ComboDegeriKalemNesnesindenOkunur) {
    Tasarim->AlanBul(QStringLiteral("GRUPLAR"), QStringLiteral("GRUP_TURU"))->EditorTipi =
        VeriTasarimi::vetComboBoxValue;
    TvxVeriBaglantisi kayit;
    kayit.SetVeriTasarimi(Tasarim.get());
    kayit.TabloAdi = QStringLiteral("GRUPLAR");
    TvxComboBox c;
    c.Properties()->AddObject(QStringLiteral("Banka"), 3);
    c.Properties()->AddObject(QStringLiteral("Kasa"), 7);
    c.Baglanti()->AlanAdi = QStringLiteral("GRUP_TURU");
    c.Baglanti()->SetVeriBaglantisi(&kayit);
    // With no item chosen the value is -1, so no item should use -1 as its own object.
    EXPECT_EQ(c.Baglanti()->EditDegeri().toInt(), -1);
    c.Baglanti()->EditDegeriAyarla(Variant(7));
    EXPECT_EQ(c.ItemIndex(), 1);
    EXPECT_EQ(c.Baglanti()->EditDegeri().toInt(), 7);
    // A value that no item has clears the choice instead of leaving the last one, Kasa, on show.
    c.Baglanti()->EditDegeriAyarla(Variant(99));
    EXPECT_EQ(c.ItemIndex(), -1);
}

// A picture is written only when it was changed in its editor. The test tells the two cases apart
// by altering the column behind the form and looking at what a save does to it.
TEST_F(VeriBaglantisiGridTest, ResimEditoruDegisinceYazilir) {
    TvxVeriBaglantisi kayit;
    kayit.SetVeriTasarimi(Tasarim.get());
    kayit.TabloAdi = QStringLiteral("CARI");
    kayit.AnahtarAlan = QStringLiteral("ID");
    TvxTextEdit kodu;
    TvxImage resim;
    kodu.Baglanti()->AlanAdi = QStringLiteral("KODU");
    resim.Baglanti()->AlanAdi = QStringLiteral("RESIM");
    kodu.Baglanti()->SetVeriBaglantisi(&kayit);
    resim.Baglanti()->SetVeriBaglantisi(&kayit);
    const auto resimYap = [](Qt::GlobalColor renk) {
        QPixmap p(4, 4);
        p.fill(renk);
        return p;
    };

    // A new record always takes its picture.
    kayit.Yeni();
    kodu.SetEditValue(Variant(QStringLiteral("C1")));
    resim.SetPicture(resimYap(Qt::red));
    // The picture is kept in its stored form, so the one read back can be compared byte by byte.
    const QByteArray kirmizi = resim.EditValue().toBytes();
    ASSERT_TRUE(kayit.Kaydet());
    const Variant anahtar = kayit.AnahtarDegeri;
    // Yeni empties the editors first, so the red picture can only come back from the database.
    kayit.Yeni();
    kayit.AnahtarDegeri = anahtar;
    ASSERT_TRUE(kayit.Ac());
    EXPECT_EQ(resim.EditValue().toBytes(), kirmizi);

    // Unchanged, the picture is not written again: another user's change to it stays.
    TohumTest::Calistir(*Db, QStringLiteral("UPDATE CARI SET RESIM = NULL WHERE KODU = 'C1'"));
    kodu.SetEditValue(Variant(QStringLiteral("C1A")));
    ASSERT_TRUE(kayit.Kaydet());
    EXPECT_EQ(Say(), 5);
    EXPECT_EQ(
        TohumTest::SatirSayisi(*Db, QStringLiteral("CARI"), QStringLiteral("KODU = 'C1A' AND RESIM IS NULL")),
        1);
    // Changed, it is.
    ASSERT_TRUE(kayit.Ac());
    resim.SetPicture(resimYap(Qt::blue));
    ASSERT_TRUE(kayit.Kaydet());
    EXPECT_EQ(TohumTest::SatirSayisi(*Db, QStringLiteral("CARI"), QStringLiteral("RESIM IS NOT NULL")), 1);

    // A blob that is no picture shows none.
    TohumTest::Calistir(*Db, QStringLiteral("UPDATE CARI SET RESIM = 'resim degil' WHERE KODU = 'C1A'"));
    ASSERT_TRUE(kayit.Ac());
    EXPECT_TRUE(resim.EditValue().isNullOrEmpty());
    // SetUp empties GRUPLAR only, so this test has to remove its own row from CARI.
    TohumTest::Calistir(*Db, QStringLiteral("DELETE FROM CARI"));
}

namespace {

// Stands in for a lookup list and writes what happens to it into a log shared with the test: list
// a gives "a+" when locked and "a-" when released. The log is borrowed and must outlive the list.
struct TSahteListe final : TMemDataListeBaglantisi {
    QStringList* Gunluk;
    QString Ad;
    TvxMemData* Tablo = nullptr;
    TSahteListe(QStringList* g, QString a) : Gunluk(g), Ad(std::move(a)) {}
    void DoldurmaKilidi(bool k) override { *Gunluk << Ad + (k ? u'+' : u'-'); }
    TvxMemData* GridDoldurmaTablosu() const override { return Tablo; }
};

} // namespace

// While the table is being filled, the lists bound to it are locked, so they don't follow each
// row. The shared log shows the order of locks, fill and releases, also when the fill fails.
TEST(VxMemDataListeTest, DoldururkenBagliListelerKilitli) {
    QStringList gunluk;
    TSahteListe a(&gunluk, QStringLiteral("a")), b(&gunluk, QStringLiteral("b"));
    TvxMemData t;
    t.FieldDefs().Add(QStringLiteral("KOD"), ftString, 10);
    t.FilterBagla(&a);
    t.FilterBagla(&b);
    ASSERT_EQ(t.FilterLookupSayisi(), 2);
    EXPECT_EQ(t.FilterLookupProperties(1), &b);
    bool hata = true;
    // This mode fills on each call; the second Doldur below would otherwise have no reason to run
    // the handler again.
    t.DoldurmaTipi = mtdtHerZamanDoldur;
    t.OnDoldur = [&](TvxMemData* s) {
        gunluk << QStringLiteral("doldur");
        s->Doldur(); // not entered again
        if (hata) throw Exception(QStringLiteral("okunamadı"));
    };
    // The list given as second argument is left out of the locking, so the log has no entry for b.
    // The "a-" at the end shows that the release happens on the way out of an exception too.
    EXPECT_THROW(t.Doldur(false, &b), Exception);
    EXPECT_EQ(gunluk, (QStringList{u"a+"_s, u"doldur"_s, u"a-"_s}));
    EXPECT_FALSE(t.Dolduruluyor());
    gunluk.clear();
    hata = false;
    t.Doldur();
    // Locks are released in the reverse of the order they were taken: a, b, then b, a.
    EXPECT_EQ(gunluk, (QStringList{u"a+"_s, u"b+"_s, u"doldur"_s, u"b-"_s, u"a-"_s}));

    // A copy is bound to nothing; either side going first unbinds.
    TSahteListe kopya = a;
    EXPECT_EQ(t.FilterLookupSayisi(), 2);
    {
        // When c goes out of scope it takes itself off the table, which would otherwise lock a
        // dead list on its next fill.
        TSahteListe c(&gunluk, QStringLiteral("c"));
        t.FilterBagla(&c);
        EXPECT_EQ(t.FilterLookupSayisi(), 3);
    }
    EXPECT_EQ(t.FilterLookupSayisi(), 2);
    {
        // The other way round: the table goes first and a lives on. Its binding to t is not
        // touched, as the five log entries of the next fill show.
        TvxMemData kisa;
        kisa.FilterBagla(&a);
    }
    gunluk.clear();
    t.Doldur();
    EXPECT_EQ(gunluk.size(), 5);
}
