// The instalment list and the bank slip list on a firm-year database: which rows each keeps, by
// state, account and dates, and in what order.
#include "modules/reports/BankaFisListesi.h"
#include "modules/reports/TaksitListesi.h"
#include "tests/modules/documents/BelgeOrtami.h"

#include <QDate>

using namespace BelgeTest;

namespace {

// The year is fixed at 2026, so G(3, 31) is 31 March 2026; rows and ranges in this file only meet
// if the inserted dates stay in that year.
TDateTime G(int Ay, int Gun) {
    return TDateTime::fromQDate(QDate(2026, Ay, Gun));
}

class TaksitVeBankaListesi : public TBelgeTesti {
protected:
    void SetUp() override {
        TBelgeTesti::SetUp();
        // The tests compare whole result lists, so a row left in any of these tables could add an
        // id or shift the order. Both accounts are written again because the lists show their
        // titles.
        Calistir(Db(), {"DELETE FROM ISLEMLER", "DELETE FROM ISLEMLISTE", "DELETE FROM CARI",
                        "INSERT INTO CARI (KODU, UNVANI) VALUES ('120', 'Alıcı A.Ş.')",
                        "INSERT INTO CARI (KODU, UNVANI) VALUES ('121', 'Öteki Ltd.')"});
    }
    // The defaults 59 and 33 are the pair the list keeps; passing another value for either makes a
    // row that must stay out. Kod is the state the Durum condition is compared with.
    void Taksit(int IslemID, const char* Cari, const char* Tarih, const char* Vade, const char* Kod,
                int IslemKodu = 59, int TabloKodu = 33) {
        Calistir(
            Db(),
            {QStringLiteral("INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, CARI_KOD, TARIH, "
                            "VADE, KOD, KOD2, BORC) VALUES (%1, %2, %3, '%4', '%5', '%6', '%7', '1', 100)")
                 .arg(IslemID)
                 .arg(IslemKodu)
                 .arg(TabloKodu)
                 .arg(QLatin1String(Cari), QLatin1String(Tarih), QLatin1String(Vade), QLatin1String(Kod))});
    }
    // Returns the ids in the order the list gave them, so one comparison checks both which rows
    // are kept and how they are sorted.
    QList<int> Kimlikler(const TaksitListesi::TKosullar& K) {
        QList<int> r;
        for (const TaksitListesi::TSatir& s : TaksitListesi::Listele(Db(), K))
            r << s.ISLEM_ID;
        return r;
    }
};

TEST_F(TaksitVeBankaListesi, KeepsInstalmentRowsByStateAccountAndDatesInDueOrder) {
    // The dates sit on the edges of the ranges below: rows 1 and 2 on the first and last day of
    // March, rows 3 and 4 one day outside. By due date the order is 2, 4, 3, 1. Rows 5 and 6 are
    // due earliest, so they would lead the list if they slipped through.
    Taksit(1, "120", "2026-03-01", "2026-05-10", "0");
    Taksit(2, "120", "2026-03-31", "2026-04-10", "1");
    Taksit(3, "121", "2026-02-28", "2026-04-20", "0");
    Taksit(4, "120", "2026-04-01", "2026-04-15", "2");     // another mark: "Ödendi", listed only under all
    Taksit(5, "120", "2026-03-10", "2026-04-01", "0", 22); // another kind
    Taksit(6, "120", "2026-03-10", "2026-04-01", "0", 59, 1); // another row code
    struct TDurum {
        const char* Ad;
        TaksitListesi::TKosullar K;
        QList<int> Beklenen;
    };
    // A condition left out does not restrict the list. The blanks around 121 must be ignored for
    // the account to match, and row 4, due on 15 April itself, appears in both due ranges because
    // each end is inclusive.
    const TDurum durumlar[] = {
        {"to be paid", {.Durum = QStringLiteral("0")}, {3, 1}},
        {"paid", {.Durum = QStringLiteral("1")}, {2}},
        {"all", {}, {2, 4, 3, 1}},
        {"account", {.CariKodu = QStringLiteral(" 121 ")}, {3}},
        {"March, both ends", {.Tarih1 = G(3, 1), .Tarih2 = G(3, 31)}, {2, 1}},
        {"due from 15 April", {.Vade1 = G(4, 15)}, {4, 3, 1}},
        {"due up to 15 April", {.Vade2 = G(4, 15)}, {2, 4}},
    };
    for (const TDurum& d : durumlar)
        EXPECT_EQ(Kimlikler(d.K), d.Beklenen) << d.Ad;
    const auto satirlar = TaksitListesi::Listele(Db(), {});
    // Index 1 is row 4 and index 2 is row 3, following the due order 2, 4, 3, 1.
    EXPECT_EQ(satirlar[1].DURUMU, QStringLiteral("Ödendi"));
    EXPECT_EQ(satirlar[2].DURUMU, QStringLiteral("Ödenecek"));
    EXPECT_EQ(satirlar[2].CARI_KOD_UNVANI, QStringLiteral("Öteki Ltd."));
    EXPECT_EQ(satirlar[2].BORC, Currency(100));
}

TEST_F(TaksitVeBankaListesi, BankSlipListKeepsBankKindsLatestFirst) {
    // The template leaves %3 and %5 unquoted because a null pointer must become SQL NULL; the
    // quotes are added here only when there is a value. %1 is used twice, so slip 10 gets the
    // document number B10.
    const auto baslik = [this](int IslemID, int IslemKodu, const char* Cari, const char* Tarih,
                               const char* Vade) {
        Calistir(Db(), {QStringLiteral("INSERT INTO ISLEMLISTE (ISLEM_ID, ISLEM_KODU, CARI_KOD, TARIH, VADE, "
                                       "BELGE_NO, TUTAR) VALUES (%1, %2, %3, '%4', %5, 'B%1', 50)")
                            .arg(IslemID)
                            .arg(IslemKodu)
                            .arg(Cari ? u'\'' + QLatin1String(Cari) + u'\'' : QStringLiteral("NULL"),
                                 QLatin1String(Tarih),
                                 Vade ? u'\'' + QLatin1String(Vade) + u'\'' : QStringLiteral("NULL"))});
    };
    baslik(10, 5, "120", "2026-03-05", "2026-03-05");
    baslik(11, 6, "121", "2026-03-05", nullptr); // same date: the later id first; no due date
    baslik(12, 58, nullptr, "2026-03-20", "2026-04-01");
    baslik(13, 66, "120", "2026-03-21", "2026-03-21"); // deleted
    baslik(14, 13, "120", "2026-03-22", "2026-03-22"); // an invoice
    baslik(15, 67, "120", "2026-01-02", "2026-01-02");
    const auto kimlikler = [this](const BankaFisListesi::TKosullar& K) {
        QList<int> r;
        for (const BankaFisListesi::TSatir& s : BankaFisListesi::Listele(Db(), K))
            r << s.ISLEM_ID;
        return r;
    };
    // Newest date first, then the higher id: 20 March, the two of 5 March, 2 January. Slips 13 and
    // 14 have the latest dates, so they would head the list if their kinds were kept.
    EXPECT_EQ(kimlikler({}), (QList<int>{12, 11, 10, 15}));
    EXPECT_EQ(kimlikler({.CariKodu = QStringLiteral("120")}), (QList<int>{10, 15}));
    EXPECT_EQ(kimlikler({.Tarih1 = G(3, 1), .Tarih2 = G(3, 5)}), (QList<int>{11, 10}));
    EXPECT_EQ(kimlikler({.Vade1 = G(3, 1)}), (QList<int>{12, 10})); // a due range drops rows without one
    const auto s = BankaFisListesi::Listele(Db(), {.CariKodu = QStringLiteral("121")});
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].UNVANI, QStringLiteral("Öteki Ltd."));
    EXPECT_EQ(s[0].TUTAR, Currency(50));
    // The predicate is checked directly as well, since the rows above cover only kinds 5, 6, 58
    // and 67 of those listed.
    for (int tur : {3, 4, 5, 6, 7, 8, 9, 10, 58, 67})
        EXPECT_TRUE(BankaFisListesi::ListelenenTur(tur)) << tur;
    EXPECT_FALSE(BankaFisListesi::ListelenenTur(66));
}

} // namespace
