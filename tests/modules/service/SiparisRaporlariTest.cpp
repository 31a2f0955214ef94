// The orders' dispatch reports and the call-notes list on a firm-year database: the cargo report's
// package content and recipient, only sent orders; the warehouse exit summed per product and
// shipment kind of the packaging orders; the summary's state captions and province split; the
// call notes by customer, order date and due date.
#include "modules/service/SiparisRaporlari.h"
#include "modules/service/MusteriNotlari.h"

#include "tests/modules/service/SiparisOrnekleri.h"

using namespace BelgeTest;
using namespace SiparisTest;
using namespace SiparisRaporlari;

namespace {

// The tests keep apart by using their own IslemID range, code prefix and day each, so one test's
// orders do not enter another's daily report.
class SiparisRaporlariTest : public TBelgeTesti {
protected:
    // A period that starts and ends on the same day, for reports of that single day.
    static TDonem Gun(const QDate& G) { return {TDateTime::fromQDate(G), TDateTime::fromQDate(G)}; }
};

TEST_F(SiparisRaporlariTest, CargoReportListsSentOrdersWithTheirPackageContent) {
    CariYaz(Db(), QStringLiteral("SRK-C1"), QStringLiteral("KARGO LTD"),
            QStringLiteral("YENİ MAHALLE ANKARA"), QStringLiteral("Ali Veli"));
    StokYaz(Db(), QStringLiteral("SRK-S1"), QStringLiteral("ÇAY"), QStringLiteral("Kg"));
    StokYaz(Db(), QStringLiteral("SRK-S2"), QStringLiteral("ŞEKER"));
    // The long name pushes the package content over its limit: "1 Adet, " and 70 letters make 78
    // characters a line, so three lines and two separators make 236.
    StokYaz(Db(), QStringLiteral("SRK-S3"), QString(70, u'X'));
    const QDate g(2025, 2, 3);
    // The middle line names a product without a stock card: it must drop out of the package
    // content and still count in the order's value.
    SiparisYaz(Db(), {830001,
                      g,
                      QStringLiteral("SRK-C1"),
                      3,
                      QStringLiteral("MNG"),
                      {{"SRK-S1", 2}, {"SRK-YOK", 5}, {"SRK-S2", 1.5}}});
    // Neither the customer nor the product has a card, yet the order itself must stay in the
    // report.
    SiparisYaz(Db(), {830002, g, QStringLiteral("SRK-YOKCARI"), 3, {}, {{"SRK-YOK", 1}}});
    // State 7 instead of 3 keeps this order out although its day and customer match.
    SiparisYaz(Db(), {830003, g, QStringLiteral("SRK-C1"), 7, {}, {{"SRK-S1", 1}}});
    SiparisYaz(Db(),
               {830004, g, QStringLiteral("SRK-C1"), 3, {}, {{"SRK-S3", 1}, {"SRK-S3", 2}, {"SRK-S3", 3}}});
    // Sent, but a day later: absent from the daily report and present in the one without dates.
    SiparisYaz(Db(), {830005, g.addDays(1), QStringLiteral("SRK-C1"), 3, {}, {{"SRK-S1", 1}}});
    const std::vector<TKargoSatiri> r = KargoGonderimRaporu(Db(), Gun(g));
    ASSERT_EQ(r.size(), 3u) << "only the day's orders marked sent";
    EXPECT_EQ(r[0].SIPARIS_NO, QStringLiteral("TS-830001"));
    // Lines are joined by a carriage return, quantities use the decimal comma, and SRK-S2 shows
    // the unit that StokYaz gives by default.
    EXPECT_EQ(r[0].PAKET_ICERIGI, QStringLiteral("2 Kg, ÇAY\r1,5 Adet, ŞEKER"));
    EXPECT_EQ(r[0].ALICI_ADI, QStringLiteral("KARGO LTD Ali Veli"));
    EXPECT_EQ(r[0].ADRES, QStringLiteral("CAD. 1 NO 2"));
    // The last word of ADRES_ILILCE is the province and everything before it the district, so a
    // district of two words stays whole.
    EXPECT_EQ(r[0].ILCE, QStringLiteral("YENİ MAHALLE"));
    EXPECT_EQ(r[0].IL, QStringLiteral("ANKARA"));
    EXPECT_EQ(r[0].SEVKIYAT_YERI, QStringLiteral("MNG"));
    // 2 x 10 + 5 x 10 + 1.5 x 10 = 85, the line without a card included.
    EXPECT_EQ(r[0].MAL_BEDELI, Currency(85));
    EXPECT_TRUE(r[0].TAKIP_NO.isEmpty());
    // Unknown customer and missing stock cards: empty fields, empty content.
    EXPECT_TRUE(r[1].ALICI_ADI.isEmpty());
    EXPECT_TRUE(r[1].PAKET_ICERIGI.isEmpty());
    // The 236 characters are cut to 200.
    EXPECT_EQ(r[2].PAKET_ICERIGI.size(), 200);
    // Both dates empty: no date criterion.
    int bizim = 0;
    // Without dates the report may also hold orders of other tests, so only numbers starting with
    // TS-8300 are counted. The four are 830001, 830002, 830004 and 830005; 830003 is still left
    // out by its state.
    for (const TKargoSatiri& k : KargoGonderimRaporu(Db(), {}))
        bizim += k.SIPARIS_NO.startsWith(QStringLiteral("TS-8300")) ? 1 : 0;
    EXPECT_EQ(bizim, 4);
}

TEST_F(SiparisRaporlariTest, WarehouseExitSumsPackagingOrdersPerProductAndShipmentKind) {
    StokYaz(Db(), QStringLiteral("SRD-S1"), QStringLiteral("UN"));
    const QDate g(2025, 3, 4);
    // The first two orders differ only in customer and must merge into one ARAS row of 2 + 3 = 5.
    // The third has its own shipment kind and stays apart. The fourth is in state 3, and its 10
    // must not be added.
    SiparisYaz(Db(), {830101, g, QStringLiteral("SRD-C1"), 7, QStringLiteral("ARAS"), {{"SRD-S1", 2}}});
    SiparisYaz(Db(), {830102, g, QStringLiteral("SRD-C2"), 7, QStringLiteral("ARAS"), {{"SRD-S1", 3}}});
    SiparisYaz(Db(), {830103, g, QStringLiteral("SRD-C2"), 7, QStringLiteral("YURTICI"), {{"SRD-S1", 4}}});
    SiparisYaz(Db(), {830104, g, QStringLiteral("SRD-C2"), 3, QStringLiteral("ARAS"), {{"SRD-S1", 10}}});
    QStringList r;
    for (const TDepoCikisSatiri& s : DepoCikisRaporu(Db(), Gun(g)))
        r << s.SEVKIYAT_TURU + u'|' + s.STOK_KOD + u'|' + s.STOK_ADI + u'|' + QString::number(s.MIKTAR);
    EXPECT_EQ(r, (QStringList{QStringLiteral("ARAS|SRD-S1|UN|5"), QStringLiteral("YURTICI|SRD-S1|UN|4")}));
}

TEST_F(SiparisRaporlariTest, SummaryShowsStateCaptionsAndTheProvince) {
    CariYaz(Db(), QStringLiteral("SRO-C1"), QStringLiteral("ÖZET"), QStringLiteral("İZMİR"));
    StokYaz(Db(), QStringLiteral("SRO-S1"), QStringLiteral("SU"));
    const QDate g(2025, 4, 5);
    // Line total 2 x 7.5 = 15. State 9 has a caption, while state 0 of the next order has none and
    // must give an empty text.
    SiparisYaz(Db(), {830201, g, QStringLiteral("SRO-C1"), 9, {}, {{"SRO-S1", 2, 7.5}}});
    SiparisYaz(Db(), {830202, g, QStringLiteral("SRO-C1"), 0, {}, {{"SRO-S1", 1}}});
    const std::vector<TOzetSatiri> r = OzetRapor(Db(), Gun(g));
    // Each order wrote an account row and one stock row to ISLEMLER; counting both kinds would
    // give 4.
    ASSERT_EQ(r.size(), 2u) << "the order lines, not the account rows";
    EXPECT_EQ(r[0].SON_DURUM, QStringLiteral("Değişim"));
    EXPECT_TRUE(r[1].SON_DURUM.isEmpty());
    // A single word in ADRES_ILILCE is taken as the province, leaving the district empty.
    EXPECT_EQ(r[0].CARI_IL, QStringLiteral("İZMİR"));
    EXPECT_TRUE(r[0].CARI_ILCE.isEmpty());
    EXPECT_EQ(r[0].URUN_ADI, QStringLiteral("SU"));
    EXPECT_EQ(r[0].TUTAR, Currency(15));
    EXPECT_EQ(r[0].MIKTAR, 2.0);
    EXPECT_EQ(r[0].TARIH_AY, QStringLiteral("Nisan"));
    EXPECT_EQ(r[0].TARIH_GUN, 5);
    EXPECT_EQ(r[0].TARIH_YIL, 2025);
}

TEST_F(SiparisRaporlariTest, CallNotesFilterByCustomerOrderDateAndDueDate) {
    const QDate g(2025, 5, 6);
    // The order with the lower id gets the later date, so sorting by date can be told from sorting
    // by id. Its Vade stays NULL.
    TSiparisOrnegi vadesiz{830301, g.addDays(1), QStringLiteral("SRN-C1")};
    TSiparisOrnegi vadeli{830302, g, QStringLiteral("SRN-C1")};
    vadeli.Vade = QStringLiteral("'2025-06-01'");
    SiparisYaz(Db(), vadesiz);
    SiparisYaz(Db(), vadeli);
    SiparisYaz(Db(), {830303, g, QStringLiteral("SRN-C2")});
    // Runs the query built from the filter and returns the order ids in list order. The filter is
    // given by position: customer, order date from and to, then due date from and to.
    const auto idler = [this](const MusteriNotlari::TGorusmeNotlariFiltresi& F) {
        QList<int> r;
        for (const auto& s : BelgeListeleri::Calistir(Db(), MusteriNotlari::GorusmeNotlariSorgusu(F)))
            r << s.value(QStringLiteral("ISLEM_ID")).toInt();
        return r;
    };
    const TDateTime t1 = TDateTime::fromQDate(g), t2 = TDateTime::fromQDate(g.addDays(1));
    EXPECT_EQ(idler({QStringLiteral("SRN-C1"), t1, t2, {}, {}}), (QList<int>{830302, 830301}))
        << "oldest first";
    // An empty customer does not filter. Two of the orders share a day, so the ids are sorted
    // before comparing rather than relying on their order.
    QList<int> hepsi = idler({{}, t1, t2, {}, {}});
    std::sort(hepsi.begin(), hepsi.end());
    EXPECT_EQ(hepsi, (QList<int>{830301, 830302, 830303}));
    // A due date set leaves out the orders without one.
    EXPECT_EQ(idler({QStringLiteral("SRN-C1"), t1, t2, TDateTime::fromQDate(QDate(2025, 5, 1)), {}}),
              QList<int>{830302});
    // The only due date, 1 June, lies after this upper bound, and the order without one is left
    // out here too, so nothing remains.
    EXPECT_EQ(idler({QStringLiteral("SRN-C1"), t1, t2, {}, TDateTime::fromQDate(QDate(2025, 5, 31))}),
              QList<int>{});
}

} // namespace
