// Member activities and their lines on a firm-year database.
#include "modules/members/UyeFaaliyetleri.h"
#include "tests/modules/members/UyeOrtami.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace {

using namespace UyeTest;
using namespace UyeFaaliyetleri;

class TFaaliyetTesti : public TUyeTesti {
protected:
    // Both tables are emptied because the tests count all their rows.
    void SetUp() override {
        TUyeTesti::SetUp();
        Calistir(Db(), {"DELETE FROM UYEFAALIYET", "DELETE FROM UYEFAALIYETDETAY"});
    }
    static TDateTime Saat(int Y, int A, int G, int S, int D) {
        return TDateTime::fromQDateTime(QDateTime(QDate(Y, A, G), QTime(S, D)));
    }
    // Returns the record after Kaydet has run on it, so that a test can use its ID to read, change
    // or delete the activity. The end time is left unset.
    TFaaliyetKaydi Faaliyet(const char* Kod, const char* Konu, TDateTime Baslama, const char* Detay = "") {
        TFaaliyetKaydi k;
        k.Kodu = QString::fromUtf8(Kod);
        k.Konusu = QString::fromUtf8(Konu);
        k.Detaylari = QString::fromUtf8(Detay);
        k.Baslama = Baslama;
        Kaydet(Db(), k);
        return k;
    }
    // Returns the saved line; changing it and passing it to SatirKaydet again updates the same
    // row.
    TSatir Satir(const char* Kod, int Tip, TDateTime Tarih, Currency Tutar, const char* UyeNo = "") {
        TSatir s;
        s.FaaliyetKodu = QString::fromUtf8(Kod);
        s.IslemTipi = Tip;
        s.Tarih = Tarih;
        s.Tutar = Tutar;
        s.UyeNo = QString::fromUtf8(UyeNo);
        SatirKaydet(Db(), s);
        return s;
    }
};

TEST_F(TFaaliyetTesti, ActivitiesAreCheckedLoggedFoundAndListedByStart) {
    TFaaliyetKaydi k;
    // The required fields are asked for in a fixed order: code, subject, start.
    EXPECT_EQ(Eksik(k), QStringLiteral("KODU"));
    k.Kodu = QStringLiteral("F1");
    EXPECT_EQ(Eksik(k), QStringLiteral("KONU"));
    k.Konusu = QStringLiteral("Bahar");
    EXPECT_EQ(Eksik(k), QStringLiteral("BAŞLAMA ZAMANI"));

    const TFaaliyetKaydi a = Faaliyet("F1", "Kapadokya", Saat(2026, 5, 10, 23, 30), "Otobüsle GEZİ");
    // An end time that was not set is stored as NULL, not as a zero date.
    EXPECT_EQ(D("SELECT COUNT(*) FROM UYEFAALIYET WHERE BITIS IS NULL"), QStringLiteral("1"));
    // A first save logs type 0 and a later change type 1, both under document type 117 with the
    // activity's code.
    EXPECT_EQ(D("SELECT ISLEM_TIPI || '/' || BELGE_TIPI || '/' || TRIM(BELGENO) FROM LOG"),
              QStringLiteral("0/117/F1"));
    TFaaliyetKaydi b = Faaliyet("F2", "Konser", Saat(2026, 5, 11, 0, 0));
    b.Konusu = QStringLiteral("Yaz Konseri");
    Kaydet(Db(), b);
    EXPECT_EQ(Oku(Db(), b.ID).Konusu, QStringLiteral("Yaz Konseri"));
    EXPECT_EQ(D("SELECT COUNT(*) FROM LOG WHERE ISLEM_TIPI = 1 AND BELGE_TIPI = 117"), QStringLiteral("1"));
    // Two activities may share a code: the code finds the first one.
    Faaliyet("F1", "İkinci", Saat(2026, 6, 1, 9, 0));
    EXPECT_EQ(KodlaOku(Db(), QStringLiteral("F1")).ID, a.ID);

    // A lower-case search finds upper-case details, Turkish letters and all.
    auto l = Ara(Db(), QStringLiteral("gezi"));
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].ID, a.ID);
    // The quote is searched for as plain text; as part of the SQL it would make the condition true
    // for every row.
    EXPECT_EQ(Ara(Db(), QStringLiteral("' OR 1=1 --")).size(), 0u);
    EXPECT_EQ(Ara(Db(), QString()).size(), 3u);

    // The end date takes its whole day, not the next midnight; no dates list everything.
    l = Faaliyetler(Db(), Gun(2026, 5, 1), Gun(2026, 5, 10));
    // F1 starts on 10 May at 23:30 and is inside the range; F2 starts at 00:00 on 11 May and is
    // outside until the end date moves to the 11th.
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].ID, a.ID);
    EXPECT_EQ(Faaliyetler(Db(), Gun(2026, 5, 1), Gun(2026, 5, 11)).size(), 2u);
    EXPECT_EQ(Faaliyetler(Db(), TDateTime(), TDateTime()).size(), 3u);
    EXPECT_TRUE(Sil(Db(), a.ID));
    // Reading a deleted activity gives a record with ID -1, not an error.
    EXPECT_EQ(Oku(Db(), a.ID).ID, -1);
}

TEST_F(TFaaliyetTesti, IncomeAndExpenseCarryARunningBalance) {
    Satir("F1", itGelir, Gun(2026, 5, 1), Currency(100));
    Satir("F1", itGelir, Gun(2026, 5, 2), Currency(50));
    TSatir gider = Satir("F1", itGider, Gun(2026, 5, 3), Currency(30));
    Satir("F2", itGelir, Gun(2026, 5, 2), Currency(1000));
    // A budget line is kept apart: its 400 must not enter the running balance below.
    Satir("F1", itGelirButce, Gun(2026, 5, 1), Currency(400));
    auto g = GelirGider(Db(), QStringLiteral("F1"));
    ASSERT_EQ(g.size(), 3u);
    // The balance runs by date within F1: 100, then 100 + 50 = 150, then 150 - 30 = 120. The 1000
    // of F2 is left out.
    EXPECT_EQ(g[0].Bakiye, Currency(100));
    EXPECT_EQ(g[1].Bakiye, Currency(150));
    EXPECT_EQ(g[2].Bakiye, Currency(120));
    EXPECT_EQ(g[2].Gider, Currency(30));
    // The expense first: -30, 70, 120.
    gider.Tarih = Gun(2026, 4, 30);
    SatirKaydet(Db(), gider);
    g = GelirGider(Db(), QStringLiteral("F1"));
    EXPECT_EQ(g[0].Bakiye, Currency(-30));
    EXPECT_EQ(g[1].Bakiye, Currency(70));
    EXPECT_EQ(g[2].Bakiye, Currency(120));
    // An empty code takes in every activity: three lines of F1 and one of F2. A fifth would mean
    // the edited expense had been added again.
    EXPECT_EQ(GelirGider(Db(), QString()).size(), 4u);
    // A budget line edited into an expense moves to the income and expense lines.
    auto b = Butce(Db(), QStringLiteral("F1"));
    ASSERT_EQ(b.size(), 1u);
    b[0].IslemTipi = itGider;
    SatirKaydet(Db(), b[0]);
    EXPECT_TRUE(Butce(Db(), QStringLiteral("F1")).empty());
    // The three earlier lines and the former budget line, now an expense.
    EXPECT_EQ(GelirGider(Db(), QStringLiteral("F1")).size(), 4u);
    EXPECT_EQ(IslemTipiMetni(3), QStringLiteral("Gelir Kaynağı(Bütçe)"));
    // A type number without a text gives an empty string.
    EXPECT_TRUE(IslemTipiMetni(7).isEmpty());
    TSatir bos;
    bos.FaaliyetKodu = QStringLiteral("F1");
    // A new line has no valid type yet, so the type is reported even though the activity code is
    // set.
    EXPECT_EQ(SatirEksik(bos), QStringLiteral("İşlem Tipi"));
}

TEST_F(TFaaliyetTesti, NonParticipantsAreTheMembersWithoutAParticipationLine) {
    Uye(1, "11111111111", QStringLiteral("Zeki"));
    Uye(2, "22222222222", QStringLiteral("Ayşe"));
    Uye(3, "33333333333", QStringLiteral("Can"), Currency(), 0, true); // left: still a member row
    Satir("F1", itKatildi, Gun(2026, 5, 1), Currency(), "1");
    Satir("F1", itKatildi, Gun(2026, 5, 1), Currency());      // no member: counts nobody
    Satir("F2", itKatildi, Gun(2026, 5, 1), Currency(), "2"); // another activity
    // A member number that is not a number must neither break the queries nor match a member.
    Satir("F1", itKatildi, Gun(2026, 5, 1), Currency(), "abc");
    const auto k = Katilanlar(Db(), QStringLiteral("F1"));
    // Participation lines are listed as they stand, so the blank and the abc lines count too,
    // though only the first finds a member.
    ASSERT_EQ(k.size(), 3u);
    EXPECT_EQ(k[0].UyeAdiSoyadi, QStringLiteral("ZEKİ ŞAHİN"));
    EXPECT_EQ(k[0].TcKimlik, QStringLiteral("11111111111"));
    // A line without a member keeps its place in the list with an empty name.
    EXPECT_TRUE(k[1].UyeAdiSoyadi.isEmpty());
    const auto m = Katilmayanlar(Db(), QStringLiteral("F1"));
    // Member 1 took part in F1 and is out; member 2 stays in because the F2 line does not count
    // here. The blank and abc lines must not empty the list or remove anyone from it.
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].UyeNo, QStringLiteral("2")); // by name: Ayşe, Can
    EXPECT_EQ(m[1].UyeNo, QStringLiteral("3"));
}

} // namespace
