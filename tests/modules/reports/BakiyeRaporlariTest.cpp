// The balance report, the reconciliation letters, the Form Ba/Bs lists, the risk analysis and the
// custom reports on a firm-year database.
#include "core/lib/Donusumler.h"
#include "modules/reports/FormBaBs.h"
#include "modules/reports/HesapBakiyeleri.h"
#include "modules/reports/MutabakatMektubu.h"
#include "modules/reports/OzelRaporlar.h"
#include "modules/reports/RiskAnalizi.h"
#include "tests/modules/documents/BelgeOrtami.h"

#include <QDate>

using namespace BelgeTest;

namespace {

// Meant for amounts with decimals. The parse result is used without a check, so Metin must be a
// valid number written with a point.
Currency P(const char* Metin) {
    return *Currency::tryParse(QString::fromLatin1(Metin));
}

// The fixture supplies accounts, movements and invoices to the reports under test, each from a
// clean table. Balances are read from ISLEMLER, while the Ba/Bs lists and the waybill part of the
// risk read ISLEMLISTE, so a test fills the table its report uses.
class BakiyeRaporuTesti : public TBelgeTesti {
protected:
    void SetUp() override {
        TBelgeTesti::SetUp();
        Calistir(Db(), {"DELETE FROM ISLEMLER", "DELETE FROM ISLEMLISTE", "DELETE FROM CARI"});
    }
    void Cari(const char* Kod, const char* Unvan, int Doviz = 0, const char* Yetkili = "",
              const char* Vkn = nullptr, int Ulke = 52) {
        // The text goes through several arg passes, so a title containing a percent sign and a
        // digit would be altered by a later pass. Titles are read as UTF-8 to keep their Turkish
        // letters. Without Vkn the tax number is NULL and not an empty string.
        Calistir(Db(),
                 {QStringLiteral("INSERT INTO CARI (KODU, UNVANI, DOVIZ_CINSI, FIRMA_YETKILISI, "
                                 "MUHASEBE_YETKILISI, VERGI_NO_TCNO, ULKE, PASIF) VALUES ('%1', '%2', %3, "
                                 "'%4', 'Muhasebe', %5, %6, 'F')")
                      .arg(QLatin1String(Kod), QString::fromUtf8(Unvan))
                      .arg(Doviz)
                      .arg(QString::fromUtf8(Yetkili),
                           Vkn ? u'\'' + QLatin1String(Vkn) + u'\'' : QStringLiteral("NULL"))
                      .arg(Ulke)});
    }
    void Hareket(const char* Kod, const char* Tarih, const char* Borc, const char* Alacak,
                 const char* DBorc = "0", const char* DAlacak = "0", int IslemKodu = 22) {
        // Local and foreign amounts are separate columns and are not derived from each other. A
        // test can therefore give an account a local balance while its currency balance is zero.
        Calistir(Db(),
                 {QStringLiteral("INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, CARI_KOD, TARIH, "
                                 "BORC, ALACAK, DOVIZLI_BORC, DOVIZLI_ALACAK) VALUES (1, %1, 1, '%2', '%3', "
                                 "%4, %5, %6, %7)")
                      .arg(IslemKodu)
                      .arg(QLatin1String(Kod), QLatin1String(Tarih), QLatin1String(Borc),
                           QLatin1String(Alacak), QLatin1String(DBorc), QLatin1String(DAlacak))});
    }
    void Fatura(const char* Kod, int IslemKodu, const char* Tarih, const char* Tutar,
                const char* BelgeNo = "'A1'", const char* Entegre = "E") {
        // BelgeNo is inserted as raw SQL, so the caller passes its own quotes, or NULL for an
        // invoice without a number. ISLEM_ID is written explicitly, which is why it needs a
        // counter.
        Calistir(Db(), {QStringLiteral(
                            "INSERT INTO ISLEMLISTE (ISLEM_ID, ISLEM_KODU, CARI_KOD, TARIH, BELGE_NO, "
                            "BRUT_TUTAR, OTV, ENTEGRE_EDILSIN) VALUES (%1, %2, '%3', '%4', %5, %6, 0, '%7')")
                            .arg(++fSira)
                            .arg(IslemKodu)
                            .arg(QLatin1String(Kod), QLatin1String(Tarih), QLatin1String(BelgeNo),
                                 QLatin1String(Tutar), QLatin1String(Entegre))});
    }
    static QStringList Kodlar(const std::vector<HesapBakiyeleri::TSatir>& S) {
        QStringList r;
        for (const auto& s : S)
            r << s.KODU;
        return r;
    }
    // Raised before use, so the first invoice gets 1001. GoogleTest builds a new fixture object
    // for each test, so the count starts again each time.
    int fSira = 1000;
};

// One set of accounts is read under changing options. Each account stands for one case: debit,
// balanced, balanced only in its currency, only a deleted movement, and credit.
TEST_F(BakiyeRaporuTesti, BalancesOfEveryAccountUnderTheBalanceOptions) {
    Cari("120", "Bir");
    Cari("121", "Denk");
    Cari("122", "Dolar", 1);
    Cari("123", "Silinmiş");
    Cari("124", "Alacaklı");
    Hareket("120", "2026-01-05", "700", "0");
    Hareket("120", "2026-12-30", "50", "0");
    // With only the working year set, the balance runs to 31 December 2026. The row of 30 December
    // counts and this one does not, so the account stands at 700 + 50 = 750.
    Hareket("120", "2027-01-02", "999", "0"); // after the balance date
    Hareket("121", "2026-01-05", "1000", "0");
    Hareket("121", "2026-01-06", "0", "1000");
    Hareket("122", "2026-01-05", "3000", "0", "100", "0");
    Hareket("122", "2026-01-06", "0", "3200", "0", "100");
    Hareket("123", "2026-01-05", "10", "0", "0", "0", 66);
    Hareket("124", "2026-01-05", "0", "30");
    HesapBakiyeleri::TKosullar k;
    k.CalismaYili = 2026; // no date: the year's last day
    auto r = HesapBakiyeleri::Hazirla(Db(), k);
    // By default only accounts with a balance are listed. The order is by title, so 124 (Alacaklı)
    // comes before 120 (Bir).
    EXPECT_EQ(Kodlar(r), QStringList({"124", "120"})); // by title
    EXPECT_EQ(r[1].ORJINAL_BAKIYE, Currency(750));
    EXPECT_EQ(r[1].BAKIYE_TIPI, QStringLiteral("B"));
    EXPECT_EQ(r[0].ORJINAL_ALACAK_BAKIYE, Currency(30));

    k.Bakiyesiz = true;
    r = HesapBakiyeleri::Hazirla(Db(), k);
    // Asking for zero balances also brings in 123, whose only movement belongs to a deleted
    // document and so counts as none.
    EXPECT_EQ(Kodlar(r), QStringList({"124", "120", "121", "122", "123"}));
    // This and the next reference point into r, so they must not be used once r is assigned again
    // further down.
    const auto& denk = r[2];
    EXPECT_EQ(denk.ORJINAL_BORC_TOPLAMI, Currency(1000));
    EXPECT_EQ(denk.ORJINAL_ALACAK_TOPLAMI, Currency(1000));
    // A zero balance on an account with movements is typed "A". Only an account without any
    // movement has an empty type, as r[4] shows.
    EXPECT_EQ(denk.BAKIYE_TIPI, QStringLiteral("A"));
    // The USD account goes by its USD balance of 0, its local balance stays aside.
    const auto& dolar = r[3];
    EXPECT_EQ(dolar.ORJINAL_BAKIYE, Currency());
    // Debit minus credit in local money, 3000 - 3200. The account still counts as zero, because
    // its own currency decides which list it belongs to.
    EXPECT_EQ(dolar.YEREL_BAKIYE, Currency(-200));
    EXPECT_EQ(dolar.ORJINAL_BORC_TOPLAMI, Currency(100));
    EXPECT_FALSE(r[4].Hareketli);
    EXPECT_TRUE(r[4].BAKIYE_TIPI.isEmpty());

    k.Borc = false;
    k.Bakiyesiz = false;
    EXPECT_EQ(Kodlar(HesapBakiyeleri::Hazirla(Db(), k)), QStringList({"124"}));
    k.IslemGormemis = true;
    // This option replaces the balance choices and does not add to them: credit balances are still
    // switched on, yet 124 is no longer listed.
    EXPECT_EQ(Kodlar(HesapBakiyeleri::Hazirla(Db(), k)), QStringList({"123"}));
    k = {};
    k.CariKodu = QStringLiteral("120");
    k.Tarih = TDateTime::fromQDate(QDate(2026, 6, 30));
    // An explicit date takes over from the year: by 30 June only the first 700 has been posted.
    r = HesapBakiyeleri::Hazirla(Db(), k);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].ORJINAL_BAKIYE, Currency(700));
    HesapBakiyeleri::TKosullar hic;
    hic.Borc = hic.Alacak = false;
    // With debit and credit off and the other options at their defaults, nothing is left that
    // could select an account.
    EXPECT_FALSE(HesapBakiyeleri::SecenekVar(hic));
}

TEST_F(BakiyeRaporuTesti, LetterSentences) {
    using HesapBakiyeleri::BakiyeMetni;
    const QString t = QStringLiteral("31.12.2026");
    // Amounts are printed with a decimal comma and two digits, then again in words. The words come
    // from the shared converter, so this test checks where they are placed and not how they are
    // spelled.
    EXPECT_EQ(
        BakiyeMetni(P("1250.5"), QStringLiteral("B"), QStringLiteral("TL"), t),
        QStringLiteral("Firmamızda bulunan cari hesabınız 31.12.2026 tarihi itibari 1250,50 TL BORÇ Bakiyesi "
                       "vermektedir. (") +
            Donusumler::TutarLiraKurusMetni(P("1250.5")) + QStringLiteral(" TL)"));
    // The sign is dropped, because the word for debit or credit already gives the direction. The
    // type passed in chooses that word.
    EXPECT_TRUE(BakiyeMetni(Currency(-40), QStringLiteral("A"), QStringLiteral("USD"), t)
                    .contains(QStringLiteral("itibari 40,00 USD ALACAK Bakiyesi vermektedir. (")));
    // A zero balance has a fixed sentence of its own, without direction, currency or amount in
    // words. Its double space and decimal point are part of the expected text.
    EXPECT_EQ(
        BakiyeMetni(Currency(), QStringLiteral("A"), QStringLiteral("TL"), t),
        QStringLiteral("Firmamızda bulunan cari hesabınız 31.12.2026 tarihi itibari  Bakiyeniz 0.00 (Sıfır) "
                       "Vermemektedir."));
    HesapBakiyeleri::TSatir s;
    s.KODU = QStringLiteral("122");
    s.DOVIZ_CINSI = 1;
    // The four amounts are local debit, local credit, foreign debit and foreign credit. The
    // currency is set on the row beforehand, since it decides which pair becomes the account's own
    // balance.
    HesapBakiyeleri::BakiyeleriYaz(s, {Currency(3000), Currency(), Currency(100), Currency()});
    const auto m = HesapBakiyeleri::MektupSatiri(s, t);
    EXPECT_EQ(m.DOVIZCINSI, QStringLiteral("USD"));
    EXPECT_EQ(m.BAKIYETL, Currency(3000));
    EXPECT_EQ(m.BAKIYECARIDOVIZ, Currency(100));
    // The sentence quotes the balance in the account's currency, 100 USD, although the record also
    // carries the 3000 in local money.
    EXPECT_TRUE(m.BAKIYEMETNI.contains(QStringLiteral("100,00 USD BORÇ")));
}

TEST_F(BakiyeRaporuTesti, ReconciliationLettersOverACodeRange) {
    Cari("120", "Ziya", 0, "Ahmet Bey");
    Cari("120 01", "Alt Hesap");
    Cari("320", "Satıcı");
    Cari("400", "Dışarıda");
    Cari("ZZ9", "Zeta");
    Cari("500", "Dolar", 1);
    Hareket("120", "2026-01-05", "100", "0");
    Hareket("120 01", "2026-01-05", "0", "20");
    // A movement of zero on both sides leaves 320 at a zero balance, so it is listed only because
    // zero balances are asked for below.
    Hareket("320", "2026-01-05", "0", "0");
    Hareket("400", "2026-01-05", "5", "0");
    Hareket("500", "2026-01-05", "900", "0", "0", "0");
    QString a = QStringLiteral("320"), b = QStringLiteral("120");
    // The bounds are passed by reference and come back swapped when they are in the wrong order.
    EXPECT_TRUE(MutabakatMektubu::AraligiDuzelt(a, b));
    EXPECT_EQ(a + u'-' + b, QStringLiteral("120-320"));
    QString c = QStringLiteral("120"), d;
    EXPECT_TRUE(MutabakatMektubu::AraligiDuzelt(c, d));
    // An empty end takes the value of the start, so the range becomes that single account.
    EXPECT_EQ(d, QStringLiteral("120"));

    MutabakatMektubu::TKosullar k;
    k.Tarih = TDateTime::fromQDate(QDate(2026, 3, 5));
    k.Kod1 = a;
    k.Kod2 = b;
    k.Bakiyesiz = true;
    auto r = MutabakatMektubu::Hazirla(Db(), k);
    QStringList kodlar;
    for (const auto& s : r)
        kodlar << s.Kodu + u'=' + s.BakiyeTipi;
    // Order is by title: Alt Hesap, Satıcı, Ziya. The code "120 01" compares as text and falls
    // inside 120-320, while 400 stays out.
    EXPECT_EQ(kodlar, QStringList({"120 01=Alacak", "320=Bakiyesiz", "120=Borç"}));
    // The balance is given without a sign; the credit side shows only in BakiyeTipi.
    EXPECT_EQ(r[0].Bakiye, Currency(20));
    // No end code: no upper bound, codes beginning with Z included; a USD account by its USD balance.
    k.Kod1 = QStringLiteral("4");
    // Hazirla itself treats an empty end as unbounded, unlike AraligiDuzelt, which fills it from
    // the start. A caller that skips the correction therefore gets every later code.
    k.Kod2.clear();
    kodlar.clear();
    for (const auto& s : MutabakatMektubu::Hazirla(Db(), k))
        kodlar << s.Kodu + u'=' + s.BakiyeTipi;
    // Account 500 has 900 in local money but nothing in USD, so it counts as zero. ZZ9 has no
    // movement at all and is reported the same way.
    EXPECT_EQ(kodlar, QStringList({"400=Borç", "500=Bakiyesiz", "ZZ9=Bakiyesiz"}));

    const auto m = MutabakatMektubu::MektupKaydi(r[0], QStringLiteral("Adres"));
    // Without a contact name the greeting falls back to a general one. r still holds the first
    // result, where r[0] is "120 01" and r[2] is "120".
    EXPECT_EQ(m.FirmaYetkilisi, QStringLiteral("Sayın Yetkili"));
    EXPECT_EQ(MutabakatMektubu::MektupKaydi(r[2], QString()).FirmaYetkilisi,
              QStringLiteral("Sayın Ahmet Bey"));
    EXPECT_EQ(MutabakatMektubu::TarihMetni(k.Tarih), QStringLiteral("5/3/2026"));
}

// Amounts lose their decimals before they are added up, and accounts sharing a tax number become
// one line. The fractions are chosen so that rounding after the sum would give other totals.
TEST_F(BakiyeRaporuTesti, BaBsMergesByTaxNumberAfterFlooringEachAccount) {
    Cari("320", "Tedarik A", 0, "", "1234567890");
    Cari("321", "Tedarik A Şube", 0, "", "1234567890");
    Cari("322", "Yurt Dışı", 0, "", "999", 1);
    Cari("120", "Müşteri", 0, "", nullptr);
    Fatura("320", 11, "2026-05-03", "3000.60");
    Fatura("321", 23, "2026-05-20", "2000.70");
    Fatura("320", 11, "2026-06-01", "999"); // another month
    Fatura("322", 14, "2026-05-04", "7000", "NULL");
    Fatura("120", 13, "2026-05-05", "6000.9");
    Fatura("120", 13, "2026-05-06", "0.9", "'A2'", "H");
    Fatura("120", 12, "2026-05-07", "10");
    FormBaBs::TKosullar k;
    k.Tarih1 = TDateTime::fromQDate(QDate(2026, 5, 1));
    k.Tarih2 = TDateTime::fromQDate(QDate(2026, 5, 31));
    k.Limit = Currency(5000);
    const auto ba = FormBaBs::Listele(Db(), FormBaBs::flBa, k);
    ASSERT_EQ(ba.size(), 2u);
    EXPECT_EQ(ba[0].GRUPLAMA, QStringLiteral("1234567890"));
    // 3000.60 and 2000.70 are cut to 3000 and 2000 first, which gives 5000; adding first would
    // give 5001. The total equals the limit, so the limit is inclusive.
    EXPECT_EQ(ba[0].Tutar, Currency(5000));
    EXPECT_EQ(ba[0].Sayi, 2);
    // The foreign account is shown under this number and not under its own 999. Its invoice has no
    // document number, so it adds 7000 to the amount but nothing to the count.
    EXPECT_EQ(ba[1].VKNNO, QStringLiteral("1111111111"));
    EXPECT_EQ(ba[1].Sayi, 0); // no document number
    const auto bs = FormBaBs::Listele(Db(), FormBaBs::flBs, k);
    ASSERT_EQ(bs.size(), 1u);
    // An account without a tax number is grouped under its own code, so it cannot merge with
    // another account.
    EXPECT_EQ(bs[0].GRUPLAMA, QStringLiteral("120"));
    EXPECT_EQ(bs[0].Tutar, Currency(6010)); // 6000 + 0 (another flag) + 10
    // Counts invoices and not distinct numbers: two of the three carry the number A1.
    EXPECT_EQ(bs[0].Sayi, 3);
    k.Entegre = QStringLiteral("H");
    k.Limit = Currency();
    // The flag leaves only the 0.9 invoice, which is cut to 0. The line is still listed, because a
    // limit of zero keeps it.
    EXPECT_EQ(FormBaBs::Listele(Db(), FormBaBs::flBs, k)[0].Tutar, Currency());
    k.Limit = Currency(5001);
    k.Entegre.clear();
    // Clearing the flag brings both kinds of invoice back. The merged 5000 now falls below the
    // limit, which leaves only the foreign account with 7000.
    EXPECT_EQ(FormBaBs::Listele(Db(), FormBaBs::flBa, k).size(), 1u);
    k.Tarih1 = TDateTime();
    // A missing start date gives an empty list and not an open range, so both dates have to be
    // set.
    EXPECT_TRUE(FormBaBs::Listele(Db(), FormBaBs::flBa, k).empty());

    // The other form's list is searched for the same party to fill the opposite side. Account 120
    // has no purchases there, so the Ba amount and count stay zero.
    const FormBaBs::TMutabakat m = FormBaBs::MutabakatKaydi(bs[0], FormBaBs::flBs, ba);
    EXPECT_EQ(m.CARI_KOD, QStringLiteral("120"));
    EXPECT_EQ(m.BSSAYI, 3);
    EXPECT_EQ(m.BASAYI, 0);
    EXPECT_EQ(m.BA, Currency());
    EXPECT_EQ(FormBaBs::SekmeBasligi(FormBaBs::flBa, 12), QStringLiteral("ALIŞLAR formBa (12 Firma)"));
}

} // namespace

namespace {

TEST_F(BakiyeRaporuTesti, RiskAgainstTheLimit) {
    // Cleared here because SetUp does not touch KAMBIYO, and rows left in it would add to the
    // risk.
    Calistir(Db(), {"DELETE FROM KAMBIYO"});
    Cari("120", "Riskli");
    Cari("121", "Limitsiz");
    Calistir(Db(), {"UPDATE CARI SET RISK_LIMITI = 10000 WHERE KODU = '120'"});
    Hareket("120", "2026-01-05", "4000", "0");
    Hareket("121", "2026-01-05", "50", "0");
    Calistir(Db(), {"INSERT INTO KAMBIYO (ID, CARI_KOD, TUTAR, SONDURUM) VALUES (1, '120', 3000, 0)",
                    "INSERT INTO KAMBIYO (ID, CARI_KOD, TUTAR, SONDURUM) VALUES (2, '120', 1000, 13)",
                    "INSERT INTO KAMBIYO (ID, CARI_KOD, TUTAR, SONDURUM) VALUES (3, '120', 777, 1)"});
    Calistir(Db(),
             {"INSERT INTO ISLEMLISTE (ISLEM_ID, ISLEM_KODU, CARI_KOD, TUTAR, ENTEGRE_ID) VALUES (2001, 22, "
              "'120', 2000, 0)",
              "INSERT INTO ISLEMLISTE (ISLEM_ID, ISLEM_KODU, CARI_KOD, TUTAR, ENTEGRE_ID) VALUES (2002, 22, "
              "'120', 500, NULL)",
              "INSERT INTO ISLEMLISTE (ISLEM_ID, ISLEM_KODU, CARI_KOD, TUTAR, ENTEGRE_ID) VALUES (2003, 22, "
              "'120', 900, 7)"});
    std::map<QString, RiskAnalizi::TSatir> m;
    for (const auto& s : RiskAnalizi::Hazirla(Db()))
        m[s.CARI_KODU] = s;
    const auto& r = m[QStringLiteral("120")];
    // Only waybills whose ENTEGRE_ID is 0 or NULL count: 2000 + 500. The 900 one refers to another
    // record and is left out.
    EXPECT_EQ(r.IRSALIYE, Currency(2500));
    // Open balance 4000, waybills 2500, and 3000 + 1000 from KAMBIYO in states 0 and 13; the 777
    // in state 1 is excluded. Against the limit of 10000 that makes 105 percent.
    EXPECT_EQ(r.TOPLAMRISK, Currency(10500));
    EXPECT_EQ(r.RISK_ORANI, Currency(105));
    EXPECT_EQ(r.DURUM, QStringLiteral("Risk Sınırını Aşmış"));
    EXPECT_EQ(m[QStringLiteral("121")].DURUM, QStringLiteral("Limit Tanımlanmamış"));
    // With no limit to divide by, the ratio stays 0 and the status names the missing limit, even
    // though the account owes 50.
    EXPECT_EQ(m[QStringLiteral("121")].RISK_ORANI, Currency());

    struct {
        int Limit, Acik;
        const char* Durum;
    } const ornekler[] = {
        {1000, 1000, "Risk Sınırını Aşmış"}, {1000, 999, "Limit Altında"}, {1000, -5, "Riski Yok"}};
    // Hesapla works on a bare row, so the status borders need no database. Reaching the limit
    // exactly already counts as over it, one less is below it, and a negative balance is no risk.
    for (const auto& o : ornekler) {
        RiskAnalizi::TSatir s;
        s.RISK_LIMITI = Currency(o.Limit);
        s.ACIK_HESAP = Currency(o.Acik);
        RiskAnalizi::Hesapla(s);
        EXPECT_EQ(s.DURUM, QString::fromUtf8(o.Durum)) << o.Acik;
    }
}

TEST_F(BakiyeRaporuTesti, CustomReportRunsOneSelectReadOnly) {
    Cari("120", "Kargo Alıcısı");
    // District and city share one column, split at the slash. The report returns them as ILCE and
    // IL.
    Calistir(Db(), {"UPDATE CARI SET ADRES_ILILCE = 'Kadıköy/İstanbul' WHERE KODU = '120'"});
    Calistir(Db(),
             {"INSERT INTO ISLEMLISTE (ISLEM_ID, ISLEM_KODU, CARI_KOD, TARIH, BELGE_NO, TUTAR, OZEL_KOD2) "
              "VALUES (3001, 17, '120', '2026-05-02', 'S1', 40, 'K2')",
              "INSERT INTO ISLEMLISTE (ISLEM_ID, ISLEM_KODU, CARI_KOD, TARIH, BELGE_NO, TUTAR, OZEL_KOD2) "
              "VALUES (3002, 17, '120', '2026-05-03', 'S2', 50, 'K9')"});
    OzelRaporlar::TFiltreler f;
    f.CariKodu = QStringLiteral("120");
    // The array counts from zero while the columns count from one, so index 1 filters OZEL_KOD2.
    f.OzelKod[1] = QStringLiteral("K2");
    const QString sql = OzelRaporlar::RaporSorgusu(1, f);
    // Only filters that are set appear in the query, and their values are bound by name and not
    // written into the text. The same f must therefore go to Calistir along with the query.
    EXPECT_TRUE(
        sql.contains(QStringLiteral("WHERE ISLEMLISTE.ISLEM_KODU=17 AND ISLEMLISTE.CARI_KOD=:pCariKodu AND "
                                    "ISLEMLISTE.OZEL_KOD2=:pOzelKod2 ORDER BY ISLEMLISTE.TARIH ")));
    // A number without a report gives an empty text, which the caller has to check before running
    // it.
    EXPECT_TRUE(OzelRaporlar::RaporSorgusu(2, f).isEmpty());
    const OzelRaporlar::TSonuc r = OzelRaporlar::Calistir(Db(), sql, f);
    // Both waybills belong to the account, but S2 has the code K9, so the bound filter leaves one
    // row.
    ASSERT_EQ(r.Satirlar.size(), 1u);
    const auto deger = [&r](const char* Sutun) {
        // Looks a column up by name, so column order doesn't matter. The name must exist in the
        // result, because indexOf gives -1 otherwise and that is used as an index.
        return r.Satirlar[0][r.Sutunlar.indexOf(QString::fromLatin1(Sutun))].toString().trimmed();
    };
    EXPECT_EQ(deger("IL"), QStringLiteral("İstanbul"));
    EXPECT_EQ(deger("ILCE"), QStringLiteral("Kadıköy"));
    EXPECT_EQ(deger("ADRESI"), QString());
    EXPECT_EQ(deger("IRSALIYE_NO"), QStringLiteral("S1"));

    // Only a SELECT runs, and nothing it touches is written.
    EXPECT_THROW(OzelRaporlar::Calistir(Db(), QStringLiteral("UPDATE CARI SET UNVANI = 'X'"), f),
                 OzelRaporlar::ESorguReddedildi);
    // A block that begins with a word other than SELECT is refused in the same way, so a delete
    // cannot be carried inside it.
    EXPECT_THROW(
        OzelRaporlar::Calistir(Db(), QStringLiteral("EXECUTE BLOCK AS BEGIN DELETE FROM CARI; END"), f),
        OzelRaporlar::ESorguReddedildi);
    // This one is a SELECT and passes the statement check, then fails on the unknown column. Any
    // exception is accepted, since the error need not be ESorguReddedildi.
    EXPECT_ANY_THROW(OzelRaporlar::Calistir(Db(), QStringLiteral("SELECT NOPE FROM CARI"), f));
    // The single account still exists under its old title, so neither the UPDATE nor the block's
    // DELETE took effect.
    EXPECT_EQ(Deger(Db(), QStringLiteral("SELECT UNVANI FROM CARI")), QStringLiteral("Kargo Alıcısı"));
}

} // namespace
