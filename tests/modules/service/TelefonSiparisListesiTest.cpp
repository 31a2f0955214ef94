// The telephone order list's engine on a firm-year database: the state captions of the stored
// values, the list's filters by state, period and customer with its customer and invoice joins, the
// lines of one order, the workflow move (from any state, only the state written, missing headers
// passed over) and bulk invoicing that reads each order again, so a second run invoices nothing.
#include "modules/service/TelefonSiparisListesi.h"

#include "core/lib/Donusumler.h"
#include "tests/modules/service/SiparisOrnekleri.h"

#include <map>

using namespace BelgeTest;
using namespace SiparisTest;
using namespace TelefonSiparisListesi;

namespace {

class TelefonSiparisListesiTest : public TBelgeTesti {
protected:
    // Ids come back in the order the statement returns the rows, so comparing the result with a
    // fixed vector checks the sorting as well as the filter. The expected lists run by ascending
    // date, which for the sample orders is also ascending ISLEM_ID.
    std::vector<int> Idler(const TSiparisListesiFiltresi& F) {
        std::vector<int> r;
        for (const TSatir& s : BelgeListeleri::Calistir(Db(), SiparisListesiSorgusu(F)))
            r.push_back(s.value(QStringLiteral("ISLEM_ID")).toInt());
        return r;
    }
    // Reads the state column straight from the header table, so the workflow checks do not lean on
    // the module's own list statement.
    int Durum(int IslemID) {
        return Deger(Db(), QStringLiteral("SELECT SIPARIS_SON_DURUM FROM ISLEMLISTE WHERE ISLEM_ID = %1")
                               .arg(IslemID))
            .toInt();
    }
};

TEST(TelefonSiparisDurumlari, StoredValuesReadThroughTheStateTable) {
    // Stored values 1 to 9 have a caption. The last three rows probe the edges: 0 and 10 lie just
    // outside the table and null has no value, and each must give an empty caption rather than an
    // error.
    const std::pair<Variant, const char*> kDurumlar[] = {
        {Variant(1), "Onay Bekliyor"},
        {Variant(2), "Onaylandı"},
        {Variant(3), "Gönderildi"},
        {Variant(4), "Teslim Edildi"},
        {Variant(5), "İade Edildi"},
        {Variant(6), "İptal Edildi"},
        {Variant(7), "Paketlemede"},
        {Variant(8), "Kargoya Verildi"},
        {Variant(9), "Değişim"},
        {Variant(0), ""},
        {Variant(10), ""},
        {Variant::null(), ""},
    };
    for (const auto& [deger, baslik] : kDurumlar)
        EXPECT_EQ(DurumBasligi(deger).toStdString(), baslik) << deger.toString().toStdString();
    // The boxes' and the criterion's order, and every right named once.
    QStringList sira, yetkiler;
    for (const TDurumTanimi& d : DurumTanimlari()) {
        sira << QString::number(int(d.Deger));
        yetkiler << QString::fromLatin1(d.YetkiKodu);
    }
    // The order is not numeric: 7 (packing) stands right after 1, and 8 (handed to the carrier)
    // right after 3. A change in the table's order shows up here as a different string.
    EXPECT_EQ(sira.join(u','), QStringLiteral("1,7,2,3,8,4,5,6,9"));
    yetkiler.removeDuplicates();
    // The string above already proves nine entries, so nine names left after removing duplicates
    // means no two states share a right.
    EXPECT_EQ(yetkiler.size(), 9);
    // The expected side is a std::string so that the text is compared, not the address of a
    // character array.
    EXPECT_EQ(DurumTanimi(6)->YetkiKodu, std::string("TIptalYetkisi"));
}

TEST_F(TelefonSiparisListesiTest, ListFiltersByStatePeriodAndCustomerWithItsJoins) {
    CariYaz(Db(), QStringLiteral("TSL-C1"), QStringLiteral("TELEFON MÜŞTERİSİ"),
            QStringLiteral("KADIKÖY/İSTANBUL"));
    const QDate g(2026, 3, 10);
    // Five orders on consecutive days, 10 to 14 March. 810004 carries state 0 and 810005 belongs
    // to a second customer. CariYaz is called here for TSL-C1 only, yet 810005 is still expected
    // in the lists that are not limited to one customer.
    for (const TSiparisOrnegi& s : {TSiparisOrnegi{810001, g, QStringLiteral("TSL-C1"), 1},
                                    TSiparisOrnegi{810002, g.addDays(1), QStringLiteral("TSL-C1"), 3},
                                    TSiparisOrnegi{810003, g.addDays(2), QStringLiteral("TSL-C1"), 7},
                                    TSiparisOrnegi{810004, g.addDays(3), QStringLiteral("TSL-C1"), 0},
                                    TSiparisOrnegi{810005, g.addDays(4), QStringLiteral("TSL-C2"), 9}})
        SiparisYaz(Db(), s);
    // A sales invoice the second order became.
    Calistir(Db(), {QStringLiteral("INSERT INTO ISLEMLISTE (ISLEM_ID, ISLEM_KODU, TARIH, BELGE_NO, CARI_KOD) "
                                   "VALUES (810099, 13, '2026-03-20', 'TSLF-1', 'TSL-C1')"),
                    QStringLiteral(
                        "UPDATE ISLEMLISTE SET ENTEGRE_ID = 810099, DURUM = 3 WHERE ISLEM_ID = 810002")});
    const std::vector<int> hepsi{1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Both ends of the period are inclusive: 810001 is dated on t1 and 810005 on t2, and both are
    // expected when every customer is listed.
    const TDateTime t1 = TDateTime::fromQDate(g), t2 = TDateTime::fromQDate(g.addDays(4));
    struct TDurum {
        const char* Ad;
        TSiparisListesiFiltresi F;
        std::vector<int> Beklenen;
    };
    // In the period's end case the range closes on 11 March, so 810002 of that day stays and
    // 810003 of the 12th drops out. A default TDateTime as start sets no lower bound, which leaves
    // customer and state to narrow the rows to 810001. The invoice 810099 is dated 20 March, after
    // the end of every period used here.
    const TDurum kDurumlar[] = {
        // State 0 (imported documents) matches no box and is never listed.
        {"every state, one customer", {t1, t2, QStringLiteral("TSL-C1"), hepsi}, {810001, 810002, 810003}},
        {"every customer", {t1, t2, {}, hepsi}, {810001, 810002, 810003, 810005}},
        {"sent and exchanged", {t1, t2, {}, {3, 9}}, {810002, 810005}},
        {"the period's end", {t1, TDateTime::fromQDate(g.addDays(1)), {}, hepsi}, {810001, 810002}},
        {"open start",
         {TDateTime(), TDateTime::fromQDate(g.addDays(1)), QStringLiteral("TSL-C1"), {1}},
         {810001}},
    };
    for (const TDurum& d : kDurumlar)
        EXPECT_EQ(Idler(d.F), d.Beklenen) << d.Ad;
    // No state ticked: no statement at all.
    EXPECT_TRUE(SiparisListesiSorgusu({t1, t2, {}, {}}).SQL.isEmpty());

    const std::vector<TSatir> r =
        BelgeListeleri::Calistir(Db(), SiparisListesiSorgusu({t1, t2, QStringLiteral("TSL-C1"), {3}}));
    // An assertion that ends the test, because the lines below index r[0].
    ASSERT_EQ(r.size(), 1u);
    // FATNO is the BELGE_NO of row 810099, reached through the ENTEGRE_ID written on order 810002
    // above. State 3 picks out that one order.
    EXPECT_EQ(r[0].value(QStringLiteral("FATNO")).toString(), QStringLiteral("TSLF-1"));
    EXPECT_EQ(r[0].value(QStringLiteral("UNVANI")).toString(), QStringLiteral("TELEFON MÜŞTERİSİ"));
    EXPECT_EQ(r[0].value(QStringLiteral("ADRES")).toString(), QStringLiteral("CAD. 1 NO 2"));
    // Without their columns in use the joins are left out.
    TSiparisListesiFiltresi dar{t1, t2, QStringLiteral("TSL-C1"), {3}};
    // These three flags switch off the customer columns, the invoice number and the group names.
    // With all of them off the statement must contain no join at all.
    dar.MusteriAlanlari = dar.FaturaNo = dar.GrupAdlari = false;
    const BelgeListeleri::TListeSorgusu s = SiparisListesiSorgusu(dar);
    EXPECT_FALSE(s.Metin().contains(QStringLiteral("JOIN")));
    // The customer filter is still set and still finds the order, so filtering by customer must
    // not depend on the customer join.
    EXPECT_EQ(BelgeListeleri::Calistir(Db(), s).size(), 1u);
    // Only the columns asked for, with the one join they need.
    TSiparisListesiFiltresi az{t1, t2, QStringLiteral("TSL-C1"), {3}};
    // FATNO needs the invoice join, while nothing in this list needs the customer table, so its
    // alias must be missing from the text.
    az.Alanlar = QStringList{QStringLiteral("ISLEM_ID"), QStringLiteral("FATNO")};
    const BelgeListeleri::TListeSorgusu a = SiparisListesiSorgusu(az);
    EXPECT_FALSE(a.Metin().contains(QStringLiteral("CARI C"))) << a.Metin().toStdString();
    const std::vector<TSatir> ar = BelgeListeleri::Calistir(Db(), a);
    ASSERT_EQ(ar.size(), 1u);
    // Exactly two columns in the row: nothing is added to the requested list behind the caller's
    // back.
    EXPECT_EQ(ar[0].size(), 2);
    EXPECT_EQ(ar[0].value(QStringLiteral("FATNO")).toString(), QStringLiteral("TSLF-1"));
}

TEST_F(TelefonSiparisListesiTest, LinesOfOneOrderWithAnOutgoingQuantity) {
    StokYaz(Db(), QStringLiteral("TSL-S1"), QStringLiteral("KALEM"));
    // Three lines with quantities 2, 0 and 3. The one with 0 has no outgoing quantity and must be
    // left out. TSL-YOK has no stock card written here, so its line must survive the lookup of the
    // name.
    SiparisYaz(Db(), {810101,
                      QDate(2026, 4, 1),
                      QStringLiteral("TSL-C3"),
                      1,
                      {},
                      {{"TSL-S1", 2}, {"TSL-YOK", 0}, {"TSL-YOK", 3}}});
    // ID and ISLEM_ID are two different columns of the header, and the lines statement takes both,
    // so the first is read back after the insert.
    const int id = Deger(Db(), QStringLiteral("SELECT ID FROM ISLEMLISTE WHERE ISLEM_ID = 810101")).toInt();
    QStringList r;
    // Each line is flattened to code, name and quantity. A missing stock name becomes empty text,
    // which gives TSL-YOK||3 with nothing between the bars.
    for (const TSatir& s : BelgeListeleri::Calistir(Db(), SiparisSatirlariSorgusu(id, 810101)))
        r << s.value(QStringLiteral("STOK_KOD")).toString() + u'|' +
                 Donusumler::VarMetin(s.value(QStringLiteral("STOK_ADI"))) + u'|' +
                 QString::number(s.value(QStringLiteral("CIKAN_MIKTAR")).toDouble());
    EXPECT_EQ(r, (QStringList{QStringLiteral("TSL-S1|KALEM|2"), QStringLiteral("TSL-YOK||3")}));
}

TEST_F(TelefonSiparisListesiTest, WorkflowWritesOnlyTheStateFromAnyState) {
    SiparisYaz(Db(), {810201, QDate(2026, 5, 1), QStringLiteral("TSL-C4"), 4});
    SiparisYaz(Db(), {810202, QDate(2026, 5, 2), QStringLiteral("TSL-C4"), 6});
    // The columns that a state change must leave alone. DURUM is among them: it is the invoicing
    // mark, separate from SIPARIS_SON_DURUM, which holds the workflow state.
    const QString sutunlar = QStringLiteral(
        "SELECT BELGE_NO, TUTAR, DURUM, ENTEGRE_ID, SON_OLUSTURMA, SON_OLUSTURMA_KULNO FROM ISLEMLISTE WHERE "
        "ISLEM_ID IN (810201, 810202) ORDER BY ISLEM_ID");
    const QStringList once = Satirlar(Db(), sutunlar);
    // The number of order lines is taken before the move as well, to show that changing a state
    // neither adds nor removes any.
    const int satirlar =
        Deger(Db(), QStringLiteral("SELECT COUNT(*) FROM ISLEMLER WHERE ISLEM_ID IN (810201, 810202)"))
            .toInt();
    // "Onayı İptal Et" on a delivered and a cancelled order; a deleted order is passed over.
    EXPECT_EQ(SiparisDurumuDegistir(Db(), {810201, 810299, 810202}, sdOnayBekliyor), 2);
    // Both orders end at 1 although they started at 4 and 6. Of the three ids passed, 810299 has
    // no header, so the returned count was 2 and the id after it was still processed.
    EXPECT_EQ(Durum(810201), 1);
    EXPECT_EQ(Durum(810202), 1);
    EXPECT_EQ(Satirlar(Db(), sutunlar), once);
    EXPECT_EQ(Deger(Db(), QStringLiteral("SELECT COUNT(*) FROM ISLEMLER WHERE ISLEM_ID IN (810201, 810202)"))
                  .toInt(),
              satirlar);
    // From 1 directly to 8: no intermediate state is required.
    EXPECT_EQ(SiparisDurumuDegistir(Db(), {810201}, sdKargoyaVerildi), 1);
    EXPECT_EQ(Durum(810201), 8);
    // A value outside the table changes nothing.
    EXPECT_EQ(SiparisDurumuDegistir(Db(), {810201}, 0), 0);
    // 0 and 10 are the nearest values on either side of the table. The count is 0 for both and the
    // order keeps state 8.
    EXPECT_EQ(SiparisDurumuDegistir(Db(), {810201}, 10), 0);
    EXPECT_EQ(Durum(810201), 8);
}

// A target that "invoices" an order by marking it as the document screen's save does.
class TSahteFaturaHedefi : public BelgeListeleri::ITopluFaturaHedefi {
public:
    // Keeps a reference only, so the database must outlive the target.
    explicit TSahteFaturaHedefi(fb::Database& D) : fDb(D) {}
    bool FaturaKes(const BelgeListeleri::TTopluFaturaSatiri& S, const QString& Aciklama, TDateTime,
                   const QString& No, int& Id) override {
        // A refused order returns before anything is written or recorded, so its row stays as it
        // was and Id is left unset.
        if (S.IslemID == Basarisiz) return false;
        // Ids follow the count of recorded invoices: 820000, then 820001, and so on.
        Id = 820000 + int(Kesilen.size());
        // The mark goes into the same database that the bulk run reads, which is what lets a later
        // run find the order already invoiced.
        Calistir(fDb, {QStringLiteral("UPDATE ISLEMLISTE SET DURUM = 3, ENTEGRE_ID = %1 WHERE ISLEM_ID = %2")
                           .arg(Id)
                           .arg(S.IslemID)});
        Kesilen << No + u'|' + QString::number(S.IslemID) + u'|' + Aciklama;
        return true;
    }
    void Yazdir(int Id, const BelgeListeleri::TTopluFaturaSatiri&) override { Yazilan << Id; }
    void Ilerle(int Sira, const QString& Metin) override { Ilerleme << QString::number(Sira) + u' ' + Metin; }
    QStringList Kesilen, Ilerleme;
    QList<int> Yazilan;
    // 0 matches none of the orders used here, so every save succeeds until a test sets an id.
    int Basarisiz = 0;

private:
    fb::Database& fDb;
};

TEST_F(TelefonSiparisListesiTest, BulkInvoicingSkipsInvoicedOrdersAndASecondRunMakesNone) {
    std::vector<BelgeListeleri::TTopluFaturaSatiri> secili;
    for (int i = 1; i <= 5; ++i) {
        TSiparisOrnegi s{810300 + i, QDate(2026, 6, i), QStringLiteral("TSL-C5")};
        // Orders 2 and 4 start with 3, the same value FaturaKes writes into DURUM.
        s.FaturaDurumu = (i == 2 || i == 4) ? 3 : -1; // two already invoiced
        SiparisYaz(Db(), s);
        // The selection row as filled here gives no hint that an order is invoiced, so skipping 2
        // and 4 has to come from reading the order in the database.
        secili.push_back(
            {810300 + i, QStringLiteral("TSL-C5"), QStringLiteral("TSL-C5"), Currency(), Currency()});
    }
    TSahteFaturaHedefi h(Db());
    const auto ilk = TelefonSiparisListesi::TopluFaturalandir(Db(), secili, QStringLiteral("TSF000098"),
                                                              TDateTime(), true, h);
    // Skipped orders use up no number: 98, 99 and 100 go to 810301, 810303 and 810305. The step
    // from 99 to 100 also checks that the carry keeps the width of the number.
    EXPECT_EQ(h.Kesilen, (QStringList{QStringLiteral("TSF000098|810301|Satış Faturası - TSL-C5"),
                                      QStringLiteral("TSF000099|810303|Satış Faturası - TSL-C5"),
                                      QStringLiteral("TSF000100|810305|Satış Faturası - TSL-C5")}));
    // The progress index is the position in the selection, counted from zero, not the count of
    // invoices: 0, 2, 4.
    EXPECT_EQ(h.Ilerleme, (QStringList{QStringLiteral("0 TSF000098 numaralı fatura kesiliyor"),
                                       QStringLiteral("2 TSF000099 numaralı fatura kesiliyor"),
                                       QStringLiteral("4 TSF000100 numaralı fatura kesiliyor")}));
    EXPECT_EQ(ilk.Faturalar.size(), 3u);
    // Three invoices and two skipped orders account for the five selected, and Yazdir was reached
    // once for each invoice.
    EXPECT_EQ(ilk.Atlanan, 2);
    EXPECT_EQ(h.Yazilan.size(), 3);
    EXPECT_FALSE(ilk.Hata);
    // The same selection again: every order is invoiced by now.
    h.Kesilen.clear();
    const auto ikinci = TelefonSiparisListesi::TopluFaturalandir(Db(), secili, QStringLiteral("TSF000101"),
                                                                 TDateTime(), false, h);
    EXPECT_TRUE(h.Kesilen.isEmpty());
    // The selection has not changed, only the database has: the two orders invoiced beforehand and
    // the three from the first run are all skipped.
    EXPECT_EQ(ikinci.Atlanan, 5);
}

TEST_F(TelefonSiparisListesiTest, BulkInvoicingStopsAtTheFirstFailedSave) {
    std::vector<BelgeListeleri::TTopluFaturaSatiri> secili;
    for (int i = 1; i <= 3; ++i) {
        SiparisYaz(Db(), {810400 + i, QDate(2026, 7, i), QStringLiteral("TSL-C6")});
        secili.push_back(
            {810400 + i, QStringLiteral("TSL-C6"), QStringLiteral("C6"), Currency(), Currency()});
    }
    // An order deleted meanwhile: passed over.
    secili.insert(secili.begin(),
                  {810409, QStringLiteral("TSL-C6"), QStringLiteral("C6"), Currency(), Currency()});
    TSahteFaturaHedefi h(Db());
    // The middle one of the three existing orders fails, so there is one order before it to
    // succeed and one after it to stay untouched.
    h.Basarisiz = 810402;
    const auto r =
        TelefonSiparisListesi::TopluFaturalandir(Db(), secili, QStringLiteral("A-9"), TDateTime(), false, h);
    EXPECT_TRUE(r.Hata);
    // The missing order stands first in the selection but takes no number, so A-9 goes to 810401.
    // Nothing is recorded for 810402, which failed.
    EXPECT_EQ(h.Kesilen, QStringList{QStringLiteral("A-9|810401|Satış Faturası - C6")});
    // FaturaKes would have set this to 3 had the run gone on past the failure.
    EXPECT_EQ(Deger(Db(), QStringLiteral("SELECT DURUM FROM ISLEMLISTE WHERE ISLEM_ID = 810403")).toInt(), 0)
        << "the rows after the failure are not touched";
}

} // namespace
