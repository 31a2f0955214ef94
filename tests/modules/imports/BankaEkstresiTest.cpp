// A bank statement workbook: the lines of the range with their amounts (signed or in two
// columns), the rules that give the counter accounts in table order and Turkish letter case, the
// vouchers posted with their history row and journal voucher, and the same file read again
// showing its lines as already there; the lines checked before any is posted, typed ones like
// those of the file.
#include "modules/imports/BankaEkstresi.h"
#include "modules/ledger/BelgeEntegrasyonu.h"
#include "tests/import/CalismaKitabiYaz.h"
#include "tests/modules/imports/AktarimOrtami.h"

#include <QDate>
#include <functional>

namespace {

using namespace AktarimTest;
using namespace BankaEkstresi;

// All dates in these cases fall in 2026, so a case names just month and day, month first: Gun(3,
// 31) is 31 March 2026.
TDateTime Gun(int Ay, int G) {
    return TDateTime::fromQDate(QDate(2026, Ay, G));
}

// Satirlar is Python source that runs after the title row has been appended, so each row in it
// must be a whole ws.append statement ending in a newline. This lets a case mix real date cells
// (datetime.date) with dates and amounts typed as text. The titles take the first row of the
// sheet, and a failed write is reported here while the path is still returned.
QString Ekstre(const char* Ad, const QString& Satirlar) {
    const QString yol = QDir(TestSupport::suiteTempDir()).filePath(QString::fromLatin1(Ad));
    EXPECT_TRUE(XlsxTest::CalismaKitabiYaz(
        yol, QStringLiteral("ws.append(['Tarih', 'Açıklama', 'Tutar', 'Dekont'])\n") + Satirlar))
        << XlsxTest::OpenpyxlGerekli;
    return yol;
}

class BankaEkstresiTest : public TAktarimTesti {
protected:
    // The base SetUp has to run first, because it opens the database copy the statements work on.
    // The rows of ISLEMLER go before those of ISLEMLISTE: they are found through the bank code on
    // the header, so with the headers gone first the subquery would find nothing and the lines
    // would stay behind. Deleting before inserting lets the cards be made whether or not their
    // codes are already there.
    void SetUp() override {
        TAktarimTesti::SetUp();
        BelgeTest::Calistir(
            Db(),
            {"DELETE FROM AKTARIM_TANIMLARI",
             // Each case starts without the documents an earlier case posted to these banks.
             "DELETE FROM ISLEMLER WHERE ISLEM_ID IN (SELECT ISLEM_ID FROM ISLEMLISTE WHERE BANKA_KOD IN "
             "('B-EK', 'B-2'))",
             "DELETE FROM ISLEMLISTE WHERE BANKA_KOD IN ('B-EK', 'B-2')",
             "DELETE FROM BANKALAR WHERE KODU IN ('B-EK', 'B-2')",
             "INSERT INTO BANKALAR (KODU, BANKA_ADI, MUHASEBE_KODU) VALUES ('B-EK', 'EKSTRE', '102.01')",
             "INSERT INTO BANKALAR (KODU, BANKA_ADI, MUHASEBE_KODU) VALUES ('B-2', 'İKİNCİ', '102.02')",
             "DELETE FROM CARI WHERE KODU = 'C-HVL'",
             "INSERT INTO CARI (KODU, UNVANI, PASIF, MUHASEBE_KODU) VALUES ('C-HVL', 'HAVALECİ', 'F', "
             "'120.01')"});
    }
    // The columns are named by their sheet letters. The amount comes from one signed column here:
    // a positive cell such as 1500 becomes Giren, and '-1.250,50' becomes a Cikan of 1250.5
    // without its sign.
    TSutunEslemesi Esleme() {
        TSutunEslemesi e;
        e.Tarih = QStringLiteral("A");
        e.Aciklama = QStringLiteral("B");
        e.BorcAlacak = QStringLiteral("C");
        e.DekontNo = QStringLiteral("D");
        return e;
    }
};

TEST_F(BankaEkstresiTest, RulesMatchInTableOrderAndTurkishCase) {
    // As the checks below use them, the fields after the number are the text to find, the text
    // that rules the line out, the description to put in its place and the account code. The last
    // rule has no text to find and must match nothing; otherwise the line "başka" would end up on
    // KAS.X.
    const std::vector<TEslestirmeKurali> k = {
        {1, QStringLiteral("HAVALE"), {}, {}, QStringLiteral("CAR.C1")},
        {2, QStringLiteral("HAVALE KİRA"), {}, {}, QStringLiteral("GİD.K1")},
        {3, QStringLiteral("iade"), QStringLiteral("masraf"), {}, QStringLiteral("GEL.I1")},
        {4, QStringLiteral("ÜCRET"), {}, QStringLiteral("Banka ücreti"), QStringLiteral("GİD.U1")},
        {5, QString(), {}, {}, QStringLiteral("KAS.X")}};
    // Both of the first two rules fit this text. The first in the list wins, although the second
    // is longer and more exact, so the order of the list decides the account.
    EXPECT_EQ(BankaTanimBul(k, QStringLiteral("gelen havale kira")).HesapKodu, QStringLiteral("CAR.C1"));
    // In Turkish the capital of "i" is "İ" and the capital of "ı" is "I". "İADE" therefore equals
    // the rule's "iade", while "IADE" reads as "ıade" and finds no rule. A comparison that ignores
    // case without regard to language would get one of these two wrong.
    EXPECT_EQ(BankaTanimBul(k, QStringLiteral("İADE")).HesapKodu, QStringLiteral("GEL.I1"));
    EXPECT_TRUE(BankaTanimBul(k, QStringLiteral("IADE")).HesapKodu.isEmpty())
        << "a plain capital I is no dotted i";
    // Rule 3 finds "iade" but is ruled out by "masraf", and the search goes on instead of stopping
    // there. Rule 4 then finds "ücret" inside "ücreti" and brings its own description along with
    // the account.
    const TEslestirmeTanimi t = BankaTanimBul(k, QStringLiteral("iade masraf ücreti"));
    EXPECT_EQ(t.HesapKodu, QStringLiteral("GİD.U1")) << "the excluded rule is passed over";
    EXPECT_EQ(t.GercekAciklama, QStringLiteral("Banka ücreti"));
    EXPECT_TRUE(BankaTanimBul(k, QStringLiteral("başka")).HesapKodu.isEmpty());
    // The prefix before the dot chooses the kind, and it is matched by exact case: "CAR.1" gives
    // 5, but "car.1" gives ikBos, just as an empty code does.
    const std::pair<const char*, int> turler[] = {{"CAR.1", 5}, {"KAS.1", 3},     {"GEL.1", 7}, {"GİD.1", 8},
                                                  {"BAN.1", 9}, {"car.1", ikBos}, {"", ikBos}};
    for (const auto& [kod, tur] : turler)
        EXPECT_EQ(IslemTipiBelirle(QString::fromUtf8(kod), true), tur) << kod;
    // The flag tells whether money comes into the bank. Accounts and cash have a separate code for
    // each direction: 5 in and 6 out for CAR, 3 in and 4 out for KAS.
    EXPECT_EQ(IslemTipiBelirle(QStringLiteral("CAR.1"), false), 6);
    EXPECT_EQ(IslemTipiBelirle(QStringLiteral("KAS.1"), false), 4);
}

TEST_F(BankaEkstresiTest, AStatementIsPostedWithHistoryAndJournalAndReadAgainShowsItsLinesAsThere) {
    const QString yol = Ekstre(
        "ekstre.xlsx", QStringLiteral("ws.append([datetime.date(2026, 3, 2), 'GELEN HAVALE', 1500, 'D1'])\n"
                                      "ws.append(['03.03.2026', 'Giden havale ödeme', '-1.250,50', None])\n"
                                      "ws.append([datetime.date(2026, 3, 31), 'VİRMAN', 100, 'D3'])\n"
                                      "ws.append([datetime.date(2026, 4, 1), 'DIŞARIDA', 10, 'D4'])\n"
                                      "ws.append([datetime.date(2026, 3, 5), 'TUTARSIZ', 0, 'D5'])\n"));
    // Both ends of the range count: the row of 31 March stays and the one of 1 April goes. With
    // the row of zero amount also gone, three of the five data rows are left.
    auto satirlar = EkstreOku(yol, Esleme(), Gun(3, 1), Gun(3, 31));
    ASSERT_EQ(satirlar.size(), 3u)
        << "the title row, the row after the range and the row without amount fall out";
    EXPECT_EQ(satirlar[1].Cikan, Currency::fromDouble(1250.5));
    // The second row has no receipt number, so it gets one made of its date and its place:
    // 20260303 followed by 000002. The number depends on nothing else, so reading the same file
    // again gives the same one.
    EXPECT_EQ(satirlar[1].DekontNo, QStringLiteral("20260303000002"));

    // The rule has to be saved before Eslestir runs, since that call is handed the database and
    // the lines but no rules. This one rule covers both transfers: the direction of the amount
    // makes the first a 5 and the second a 6.
    TEslestirmeKurali kural{0, QStringLiteral("havale"), {}, {}, QStringLiteral("CAR.C-HVL")};
    KuralKaydet(Db(), kural);
    EXPECT_TRUE(Eslestir(Db(), satirlar));
    EXPECT_EQ(satirlar[0].IslemKodu, 5);
    EXPECT_EQ(satirlar[1].IslemKodu, 6);
    EXPECT_EQ(satirlar[2].IslemKodu, ikBos);
    // No rule fits the third line, so its account is filled in as a user would do it. IslemKodu is
    // left at ikBos on purpose: Aktar has to work out the kind from the account code, and the line
    // is posted below as 9.
    satirlar[2].HesapKodu = QStringLiteral("BAN.B-2");

    BelgeEntegrasyonu::TYevmiyeServisi yevmiye;
    const auto sonuc = Aktar(Db(), Sayac(), &yevmiye, satirlar, QStringLiteral("B-EK"), 0);
    EXPECT_EQ(sonuc.Yazilan, 3);
    // A transfer between banks has no current account. CARI_KOD stays empty and the other bank
    // goes into KOD, while BANKA_KOD remains the bank of the statement.
    EXPECT_EQ(BelgeTest::Satirlar(Db(),
                                  "SELECT L.ISLEM_KODU, L.CARI_KOD, L.BANKA_KOD, L.KOD, CAST(L.TUTAR AS "
                                  "VARCHAR(20)), L.TAKIP_KODU FROM ISLEMLISTE L WHERE L.NOT1 STARTING WITH "
                                  "'Banka Hesap' AND L.TARIH BETWEEN '2026-03-01' AND '2026-03-31' ORDER BY "
                                  "L.TARIH"),
              QStringList({"5|C-HVL|B-EK||1500.0000|Aktarım", "6|C-HVL|B-EK||1250.5000|Aktarım",
                           "9||B-EK|B-2|100.0000|Aktarım"}));
    // The transfer of 100 came in, so the statement's bank is debited and B-2 is credited. Both
    // lines carry TABLO_KODU 5, because both sides are banks.
    EXPECT_EQ(BelgeTest::Satirlar(Db(),
                                  "SELECT I.TABLO_KODU, I.BANKA_KOD, CAST(I.BORC AS VARCHAR(20)), "
                                  "CAST(I.ALACAK AS VARCHAR(20)) FROM ISLEMLER I JOIN ISLEMLISTE L ON "
                                  "L.ISLEM_ID = I.ISLEM_ID WHERE L.ISLEM_KODU = 9 AND L.BANKA_KOD = 'B-EK' "
                                  "ORDER BY I.ID"),
              QStringList({"5|B-EK|100.0000|0.0000", "5|B-2|0.0000|100.0000"}));
    EXPECT_EQ(BelgeTest::Deger(
                  Db(), "SELECT COUNT(*) FROM LOG G JOIN ISLEMLISTE L ON L.ISLEM_ID = G.ISLEM_ID WHERE "
                        "L.BANKA_KOD = 'B-EK' AND L.ISLEM_KODU IN (5, 6, 9) AND G.ISLEM_TIPI = 0"),
              QStringLiteral("3"));
    EXPECT_EQ(BelgeTest::Deger(
                  Db(), "SELECT COUNT(*) FROM MUHFISLISTE M JOIN ISLEMLISTE L ON L.ISLEM_ID = M.ISLEM_ID "
                        "WHERE L.BANKA_KOD = 'B-EK' AND L.ISLEM_KODU IN (5, 6, 9)"),
              QStringLiteral("3"))
        << "the journal voucher is built with the document";

    // The file is read afresh rather than reusing the lines above, which Eslestir and the typed
    // account have already changed. The new lines have no account yet and must still be found
    // among the posted ones.
    auto tekrar = EkstreOku(yol, Esleme(), Gun(3, 1), Gun(3, 31));
    EXPECT_EQ(BenzerKayitlariBul(Db(), QStringLiteral("B-EK"), Gun(3, 1), Gun(3, 31), tekrar), 3);
    for (const auto& s : tekrar)
        EXPECT_TRUE(s.Benzer) << s.Aciklama.toStdString();
}

TEST_F(BankaEkstresiTest, BothColumnsFilledPostTheNetAmountInItsDirection) {
    std::vector<TEkstreSatiri> s(1);
    s[0].Tarih = Gun(5, 2);
    s[0].HesapKodu = QStringLiteral("CAR.C-HVL");
    s[0].Giren = Currency::fromDouble(100);
    s[0].Cikan = Currency::fromDouble(130);
    s[0].DekontNo = QStringLiteral("NET-1");
    // 100 in and 130 out leave 30 going out, so one document of kind 6 over 30 is written instead
    // of two. Passing nullptr for the journal service is allowed, and the document is posted all
    // the same.
    EXPECT_EQ(Aktar(Db(), Sayac(), nullptr, s, QStringLiteral("B-EK"), 0).Yazilan, 1);
    EXPECT_EQ(BelgeTest::Deger(Db(),
                               "SELECT ISLEM_KODU || '|' || CAST(TUTAR AS VARCHAR(20)) FROM ISLEMLISTE WHERE "
                               "BELGE_NO = 'NET-1'"),
              QStringLiteral("6|30.0000"));
}

// The bank's side follows the money, whatever the counter account's kind; the header's currency
// amount without a foreign currency is the amount as it came.
TEST_F(BankaEkstresiTest, TheBanksSideFollowsTheMoneyOnIncomeAndExpenseAccounts) {
    // Satirlar holds the expected lines in order of ID, as table code, debit and credit. The bank
    // is table 5 throughout, income is 7 and expense is 6. Money in debits the bank and money out
    // credits it, so GEL-C, an income paid back, debits the income account with 40 and credits the
    // bank. In all four cases the debit line is written first.
    struct {
        const char *Kod, *No;
        double Giren, Cikan;
        const char* Satirlar;
    } const durumlar[] = {
        {"GEL.600 01", "GEL-G", 40, 0, "5|40.0000|0.0000,7|0.0000|40.0000"},
        {"GEL.600 01", "GEL-C", 0, 40, "7|40.0000|0.0000,5|0.0000|40.0000"},
        {"GİD.770 01", "GID-C", 0, 25, "6|25.0000|0.0000,5|0.0000|25.0000"},
        {"GİD.770 01", "GID-G", 25, 0, "5|25.0000|0.0000,6|0.0000|25.0000"},
    };
    // The documents of earlier rounds stay in the database, so each round needs a receipt number
    // of its own for the query to pick out just its two lines.
    for (const auto& d : durumlar) {
        std::vector<TEkstreSatiri> s(1);
        s[0].Tarih = Gun(5, 3);
        s[0].HesapKodu = QString::fromUtf8(d.Kod);
        s[0].Giren = Currency::fromDouble(d.Giren);
        s[0].Cikan = Currency::fromDouble(d.Cikan);
        s[0].DekontNo = QString::fromLatin1(d.No);
        ASSERT_EQ(Aktar(Db(), Sayac(), nullptr, s, QStringLiteral("B-EK"), 0).Yazilan, 1) << d.No;
        EXPECT_EQ(
            BelgeTest::Satirlar(Db(), QStringLiteral("SELECT I.TABLO_KODU, CAST(I.BORC AS VARCHAR(20)), "
                                                     "CAST(I.ALACAK AS VARCHAR(20)) FROM ISLEMLER I "
                                                     "WHERE I.BELGE_NO = '%1' ORDER BY I.ID")
                                          .arg(QString::fromLatin1(d.No)))
                .join(u','),
            QString::fromLatin1(d.Satirlar))
            << d.No;
    }
    std::vector<TEkstreSatiri> s(1);
    s[0].Tarih = Gun(5, 4);
    s[0].HesapKodu = QStringLiteral("CAR.C-HVL");
    // Four decimals are needed to tell the two header columns apart: TUTAR is rounded to 100.12,
    // while DOVIZ_TUTAR keeps 100.1234.
    s[0].Giren = *Currency::tryParse(QStringLiteral("100.1234"));
    s[0].DekontNo = QStringLiteral("TAM-1");
    ASSERT_EQ(Aktar(Db(), Sayac(), nullptr, s, QStringLiteral("B-EK"), 0).Yazilan, 1);
    EXPECT_EQ(BelgeTest::Deger(Db(), "SELECT CAST(TUTAR AS VARCHAR(20)) || '|' || CAST(DOVIZ_TUTAR AS "
                                     "VARCHAR(20)) FROM ISLEMLISTE WHERE BELGE_NO = 'TAM-1'"),
              QStringLiteral("100.1200|100.1234"));
}

TEST_F(BankaEkstresiTest, TheLinesToBePostedAreCheckedReadOrTypedAlike) {
    BelgeTest::Calistir(Db(), {"DELETE FROM GIDER WHERE KOD = 'G-PAS'",
                               "INSERT INTO GIDER (KOD, ADI, PASIF) VALUES ('G-PAS', 'ESKİ GİDER', 'T')"});
    // The code is looked up among the cards of its own kind: C-HVL exists as a current account, so
    // "CAR.C-HVL" is found and "KAS.C-HVL" is not. A passive card still counts as defined. A bare
    // prefix, an unknown prefix and an empty code do not.
    const std::pair<const char*, bool> kodlar[] = {
        {"CAR.C-HVL", true}, {"BAN.B-2", true},    {"GİD.G-PAS", true},  {"CAR.YOK", false},
        {"CAR.", false},     {"KAS.C-HVL", false}, {"XYZ.C-HVL", false}, {"", false}};
    for (const auto& [kod, var] : kodlar)
        EXPECT_EQ(HesapKoduTanimli(Db(), QString::fromUtf8(kod)), var) << kod;

    // This line has no fault, and each case below spoils one copy of it. Its date is the last day
    // of the checked range, so the line would also fail if the end of the range stopped counting.
    TEkstreSatiri iyi;
    iyi.Tarih = Gun(3, 31);
    iyi.Aciklama = QStringLiteral("KİRA");
    iyi.HesapKodu = QStringLiteral("CAR.C-HVL");
    iyi.Cikan = Currency::fromDouble(1200);
    iyi.ElleGirildi = true;
    struct TDurum {
        const char* Ad;
        std::function<void(TEkstreSatiri&)> Boz;
        const char* Hata; // empty: none
    };
    // Hata is a fragment of the expected message, and an empty one means that the line must pass.
    // "both columns" passes because 5 in and 1200 out still leave a net amount. "wide receipt" is
    // 31 characters long, one over the limit of 30. The last case clears the date as well as the
    // account: a line without an account is not posted, so its missing date must not be reported
    // either.
    const TDurum durumlar[] = {
        {"good typed line", [](TEkstreSatiri&) {}, ""},
        {"passive card", [](TEkstreSatiri& s) { s.HesapKodu = QStringLiteral("GİD.G-PAS"); }, ""},
        {"both columns", [](TEkstreSatiri& s) { s.Giren = Currency::fromDouble(5); }, ""},
        {"no date", [](TEkstreSatiri& s) { s.Tarih = TDateTime(); }, "tarihi girilmemiş"},
        {"after the range", [](TEkstreSatiri& s) { s.Tarih = Gun(4, 1); }, "aralığının dışında"},
        {"before the range", [](TEkstreSatiri& s) { s.Tarih = Gun(2, 28); }, "aralığının dışında"},
        {"negative", [](TEkstreSatiri& s) { s.Cikan = Currency::fromDouble(-3); }, "eksi olamaz"},
        {"no amount", [](TEkstreSatiri& s) { s.Cikan = Currency(); }, "tutarı girilmemiş"},
        {"wide receipt", [](TEkstreSatiri& s) { s.DekontNo = QString(31, u'7'); }, "30 karakter"},
        {"no card", [](TEkstreSatiri& s) { s.HesapKodu = QStringLiteral("CAR.YOK"); }, "CAR.YOK hesap kodu"},
        {"no kind: not posted, not checked",
         [](TEkstreSatiri& s) {
             s.HesapKodu.clear();
             s.Tarih = TDateTime();
         },
         ""},
    };
    for (const TDurum& d : durumlar) {
        // The good line stands before the spoiled one. A single fault with Satir equal to 1 thus
        // shows that the index counts from zero and that the good line is not blamed.
        std::vector<TEkstreSatiri> satirlar = {iyi, iyi};
        d.Boz(satirlar[1]);
        const auto hatalar = SatirlariDenetle(Db(), satirlar, Gun(3, 1), Gun(3, 31));
        if (!*d.Hata) {
            EXPECT_TRUE(hatalar.empty())
                << d.Ad << ": " << (hatalar.empty() ? "" : hatalar[0].Mesaj.toStdString());
            // The checks below read hatalar[0], which does not exist for a line that passed.
            continue;
        }
        ASSERT_EQ(hatalar.size(), 1u) << d.Ad;
        EXPECT_EQ(hatalar[0].Satir, 1) << d.Ad;
        EXPECT_TRUE(hatalar[0].Mesaj.contains(QString::fromUtf8(d.Hata)))
            << d.Ad << ": " << hatalar[0].Mesaj.toStdString();
        EXPECT_TRUE(hatalar[0].Mesaj.startsWith(QStringLiteral("Elle girilen")))
            << hatalar[0].Mesaj.toStdString();
    }
    // In a currency a line needs its amount in the currency too.
    {
        std::vector<TEkstreSatiri> dovizli = {iyi};
        // The last argument is the currency; left out, as in the calls above, no amount in a
        // currency is asked for. With 1 given, the line's 1200 alone is not enough, and it passes
        // once DovizDegeri is 40.
        auto h = SatirlariDenetle(Db(), dovizli, Gun(3, 1), Gun(3, 31), 1);
        ASSERT_EQ(h.size(), 1u);
        EXPECT_TRUE(h[0].Mesaj.endsWith(QStringLiteral("döviz değeri girilmemiş.")))
            << h[0].Mesaj.toStdString();
        dovizli[0].DovizDegeri = Currency::fromDouble(40);
        EXPECT_TRUE(SatirlariDenetle(Db(), dovizli, Gun(3, 1), Gun(3, 31), 1).empty());
    }

    // A typed line without a receipt number gets one by its date and place, as the file's do.
    std::vector<TEkstreSatiri> numarasiz(3, iyi);
    numarasiz[0].DekontNo = QStringLiteral("D1");
    // The place is counted over all lines, including the first, which keeps its own D1. The second
    // line therefore ends in 000002 and not in 000001.
    numarasiz[1].Tarih = Gun(3, 5);
    numarasiz[2].Tarih = TDateTime();
    DekontNolariniTamamla(numarasiz);
    EXPECT_EQ(numarasiz[0].DekontNo, QStringLiteral("D1"));
    EXPECT_EQ(numarasiz[1].DekontNo, QStringLiteral("20260305000002"));
    EXPECT_TRUE(numarasiz[2].DekontNo.isEmpty()) << "no date, no number";

    // Several faults of one line are told together; a line of the file is named without "Elle".
    iyi.ElleGirildi = false;
    iyi.Tarih = Gun(4, 2);
    iyi.HesapKodu = QStringLiteral("CAR.YOK");
    const auto hatalar = SatirlariDenetle(Db(), {iyi}, Gun(3, 1), Gun(3, 31));
    // The date outside the range and the unknown card belong to the same line, so they come as one
    // entry with both reasons joined by a comma. The message gives the date as 02.04.2026 and the
    // amount as 1.200,00.
    ASSERT_EQ(hatalar.size(), 1u);
    EXPECT_EQ(hatalar[0].Mesaj,
              QStringLiteral("02.04.2026 tarihli \"KİRA\" satırı (1.200,00): tarihi 01.03.2026 - "
                             "31.03.2026 aralığının dışında, CAR.YOK hesap kodu tanımlı değil."));
}

} // namespace
