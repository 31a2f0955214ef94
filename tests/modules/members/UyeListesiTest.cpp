/*
 * Exercises the member list on a database that the shared fixture empties before each test: the
 * tabs, the coded texts, the balances, the mail labels, deletion by number and the stored SMS
 * batches. Members go in through Uye, which uses the real save and therefore raises names to
 * capitals. Raw SQL then puts rows into states the test needs, such as a null mark or one number
 * on two rows, and Hareket adds account rows. Expected rows are addressed by index, so the name
 * order of the list is part of what is checked.
 */
#include "modules/members/UyeListesi.h"
#include "tests/modules/members/UyeOrtami.h"

#include <gtest/gtest.h>

namespace {

using namespace UyeTest;
using namespace UyeListesi;

class TUyeListesiTesti : public TUyeTesti {
protected:
    // Keeps the order in which Uyeler returns the rows, so comparing the result checks the sorting
    // as well as the selection.
    QStringList Adlar(TUyeSekmesi Sekme) {
        QStringList r;
        for (const UyeKarti::TSatir& s : Uyeler(Db(), Sekme))
            r << s.value(QStringLiteral("NC_ADI")).toString();
        return r;
    }
    // Writes the account row directly, without a document behind it. Each arg call fills the
    // lowest placeholder still open, so the calls must follow the column order; the two texts go
    // in together as %3 and %4.
    void Hareket(int ID, int Kod, const char* No, const char* Tarih, int Borc, int Alacak) {
        Calistir(Db(),
                 {QStringLiteral("INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, UYE_NO, TARIH, "
                                 "BORC, ALACAK) VALUES (%1, %2, 34, '%3', '%4', %5, %6)")
                      .arg(ID)
                      .arg(Kod)
                      .arg(QLatin1String(No), QLatin1String(Tarih))
                      .arg(Borc)
                      .arg(Alacak)});
    }
};

TEST_F(TUyeListesiTesti, TabsSplitByTheLeftMarkAndANullMarkIsOnlyUnderAll) {
    Uye(1, "11111111111", QStringLiteral("Cem"));
    Uye(2, "22222222222", QStringLiteral("Ayşe"), Currency(), 0, true);
    const int bos = Uye(3, "33333333333", QStringLiteral("Bora"));
    const int nul = Uye(4, "44444444444", QStringLiteral("Deniz"));
    Calistir(Db(), {QStringLiteral("UPDATE UYE SET UY_UYLIKTEN_CIKTI = '' WHERE ID = %1").arg(bos),
                    QStringLiteral("UPDATE UYE SET UY_UYLIKTEN_CIKTI = NULL WHERE ID = %1").arg(nul)});
    // An empty mark counts as active for the tab, so BORA is listed here, although KodMetni reads
    // the same mark as "Pasif" below.
    EXPECT_EQ(Adlar(usAktifUyeler), (QStringList{"BORA", "CEM"}));
    EXPECT_EQ(Adlar(usPasifUyeler), (QStringList{"AYŞE"}));
    EXPECT_EQ(Adlar(usTumUyeler), (QStringList{"AYŞE", "BORA", "CEM", "DENİZ"}));
    // Empty and null marks both read "Pasif"; the list never carries the internet password.
    const auto satirlar = Uyeler(Db(), usTumUyeler);
    // Indexes follow the name order: 0 AYŞE, 1 BORA with the empty mark, 2 CEM, 3 DENİZ with the
    // null mark.
    EXPECT_EQ(KodMetni("UY_UYLIKTEN_CIKTI", satirlar[1].value("UY_UYLIKTEN_CIKTI")), "Pasif");
    EXPECT_EQ(KodMetni("UY_UYLIKTEN_CIKTI", satirlar[3].value("UY_UYLIKTEN_CIKTI")), "Pasif");
    EXPECT_EQ(KodMetni("UY_UYLIKTEN_CIKTI", satirlar[2].value("UY_UYLIKTEN_CIKTI")), "Aktif");
    EXPECT_FALSE(satirlar[0].contains("INT_SIFRESI"));
    EXPECT_FALSE(satirlar[0].contains("RESIM"));
    // The picture column is read only on request, through the third argument.
    EXPECT_TRUE(Uyeler(Db(), usTumUyeler, true)[0].contains("RESIM"));
}

// Every row carries every list column under its own name with its own value: a column empty on a
// row reads Null there, whatever the row before held.
TEST_F(TUyeListesiTesti, EachRowReadsItsOwnValuesUnderTheirNames) {
    const int a = Uye(1, "11111111111", QStringLiteral("Cem"));
    Uye(2, "22222222222", QStringLiteral("Deniz"));
    // The filled row belongs to Cem, who sorts before Deniz. A value carried over from one row to
    // the next would therefore show up in the second row.
    Calistir(Db(), {QStringLiteral("UPDATE UYE SET AD_BULVAR = 'ATATÜRK', AD_IL = 'İZMİR', APT_DAIRE = '7' "
                                   "WHERE ID = %1")
                        .arg(a)});
    const auto satirlar = Uyeler(Db(), usTumUyeler);
    ASSERT_EQ(satirlar.size(), 2u);
    for (const UyeKarti::TSatir& s : satirlar)
        EXPECT_EQ(s.keys(), [] {
            // The keys of a row come in ascending order, so the column list is sorted before the
            // comparison.
            QStringList l = ListeSutunlari();
            l.sort();
            return l;
        }());
    EXPECT_EQ(satirlar[0].value("NC_TCKIMLIK").toString(), "11111111111");
    EXPECT_EQ(satirlar[0].value("AD_BULVAR").toString(), "ATATÜRK");
    EXPECT_EQ(satirlar[0].value("AD_IL").toString(), "İZMİR");
    EXPECT_EQ(satirlar[0].value("APT_DAIRE").toString(), "7");
    EXPECT_EQ(satirlar[1].value("NC_TCKIMLIK").toString(), "22222222222");
    EXPECT_EQ(satirlar[1].value("UY_UYE_NO").toInt(), 2);
    for (const char* c : {"AD_BULVAR", "AD_IL", "APT_DAIRE"})
        EXPECT_TRUE(satirlar[1].value(QString::fromLatin1(c)).isNull()) << c;
}

TEST_F(TUyeListesiTesti, BalancesAtTheDayLeaveOutLaterAndDeletedRows) {
    Hareket(1, 61, "7", "2026-01-01", 100, 0);
    Hareket(2, 60, "7", "2026-02-01", 0, 40);
    Hareket(3, 61, "7", "2026-02-02", 500, 0); // after the day
    Hareket(4, 66, "7", "2026-01-05", 900, 0); // a deleted document
    Hareket(5, 61, "8", "2026-01-01", 50, 0);
    Hareket(6, 60, "8", "2026-01-03", 0, 50);
    Hareket(7, 60, "9", "2026-01-03", 0, 20);
    // A null debit must count as nothing and not spoil the sum: member 9 stays at 0 - 20 = -20.
    Calistir(Db(), {"INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, UYE_NO, TARIH, BORC) "
                    "VALUES (8, 60, 34, '9', '2026-01-04', NULL)"});
    // The day itself is included: member 7 has 100 from January less the 40 booked on 1 February,
    // so 60. The 500 of the next day and the 900 under code 66 stay out.
    const auto b = Bakiyeler(Db(), Gun(2026, 2, 1));
    ASSERT_EQ(b.size(), 3);
    EXPECT_EQ(b["7"].Borc, Currency(100));
    EXPECT_EQ(b["7"].Alacak, Currency(40));
    EXPECT_EQ(b["7"].Bakiye(), Currency(60));
    EXPECT_EQ(b["7"].Tipi(), "Borç");
    EXPECT_EQ(b["8"].Bakiye(), Currency());
    EXPECT_EQ(b["8"].Tipi(), "Bakiyesiz");
    EXPECT_EQ(b["9"].Bakiye(), Currency(-20));
    EXPECT_EQ(b["9"].Tipi(), "Alacak");
    EXPECT_FALSE(b.contains("10"));
    // Without a date: the end of the open year.
    EXPECT_EQ(BakiyeTarihi(TDateTime(), 2026), Gun(2026, 12, 31));
    // At the year's end the 500 joins in: 100 + 500 - 40 = 560. The 900 is still left out.
    EXPECT_EQ(Bakiyeler(Db(), BakiyeTarihi(TDateTime(), 2026))["7"].Bakiye(), Currency(560));
}

TEST_F(TUyeListesiTesti, CodedColumnsReadAsTheirTexts) {
    // Null reads like 1 for NC_CINSIYET, not like 0. APT_TIPI accepts both a stored text, shown as
    // it is, and a number, while a text that is no code gives nothing for NC_MEDENI_HALI. TAHSILI
    // 10 has another text here than in AileKodMetni, so the two lists are not interchangeable.
    struct {
        const char* Alan;
        Variant Deger;
        const char* Metin;
    } const durumlar[] = {
        {"NC_CINSIYET", Variant(0), "Erkek"},
        {"NC_CINSIYET", Variant::null(), "Kadın"},
        {"NC_CINSIYET", Variant(1), "Kadın"},
        {"TAHSILI", Variant(-1), ""},
        {"TAHSILI", Variant(10), "Yüksel Lisnas"},
        {"UY_CIKMA_SEKLI", Variant(2), "Ölüm"},
        {"APT_TIPI", Variant(QStringLiteral("Villa")), "Villa"},
        {"APT_TIPI", Variant(3), "Ortak Alan"},
        {"APT_TAHSILAT_DURUMU", Variant(5), "Takibe Alınacak"},
        {"ODEME_TIPI", Variant(1), "Yıllık"},
        {"NC_MEDENI_HALI", Variant(QStringLiteral("x")), ""},
        {"UY_UYLIKTEN_CIKTI", Variant("H"), "Aktif"},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(KodMetni(d.Alan, d.Deger), QString::fromUtf8(d.Metin)) << d.Alan;
    EXPECT_TRUE(KodluSutun("AD_IRTIBAT"));
    EXPECT_FALSE(KodluSutun("ADI_SOYADI"));
}

TEST_F(TUyeListesiTesti, MailLabelsReadTheChosenMembersByName) {
    const int a = Uye(1, "11111111111", QStringLiteral("Cem"));
    Uye(2, "22222222222", QStringLiteral("Ayşe"));
    const int c = Uye(3, "33333333333", QStringLiteral("Bora"));
    // The rows come back by name, BORA before CEM, not in the order of the IDs passed.
    const auto r = PostaEtiketleri(Db(), {a, c});
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].value("NC_ADI").toString(), "BORA");
    EXPECT_EQ(r[1].value("NC_ADI").toString(), "CEM");
    // No chosen member means no labels, not labels for everybody.
    EXPECT_TRUE(PostaEtiketleri(Db(), {}).empty());
}

TEST_F(TUyeListesiTesti, DeletingANumberRemovesEveryRowOfItUnlessItHasAccountRows) {
    Uye(5, "55555555555", QStringLiteral("Cem"));
    Uye(6, "66666666666", QStringLiteral("Ayşe"));
    // A number on two rows (older data) goes with both.
    Calistir(Db(), {"UPDATE UYE SET UY_UYE_NO = '5'"});
    // The result is the number of rows deleted, and each of them leaves its own history row, hence
    // the 2 in LOG.
    EXPECT_EQ(UyeNoSil(Db(), QStringLiteral("5")), 2);
    EXPECT_EQ(D("SELECT COUNT(*) FROM UYE"), "0");
    EXPECT_EQ(D("SELECT COUNT(*) FROM LOG WHERE ISLEM_TIPI = 2 AND BELGE_TIPI = 102"), "2");
    // Only a deleted document's row still keeps the member.
    Uye(7, "77777777777");
    // Code 66 is ignored by the balances but still blocks the deletion, so a member with a zero
    // balance can be undeletable.
    Hareket(1, 66, "7", "2026-01-01", 10, 0);
    EXPECT_EQ(UyeNoSil(Db(), QStringLiteral("7")), 0);
    EXPECT_EQ(D("SELECT COUNT(*) FROM UYE"), "1");
}

} // namespace

#include "modules/members/UyeSmsKayitlari.h"

namespace {

TEST_F(TUyeListesiTesti, AnAcceptedBatchIsStoredAndListedForAYear) {
    using namespace UyeSmsKayitlari;
    // The shared fixture does not empty SMS.
    Calistir(Db(), {"DELETE FROM SMS"});
    TGonderimKaydi k;
    k.IsNo = QStringLiteral("12345");
    k.OrnekMesaj = QStringLiteral("Sayin ALI");
    k.Gonderici = QStringLiteral("DERNEK");
    // The value counts days, with the time of day as the fraction: 0.5 is noon and 0.25 is six in
    // the morning.
    k.KayitZamani = Gun(2026, 12, 28).value + 0.5;
    k.Baslangic = Gun(2026, 12, 28).value + 0.25;
    k.Bitis = Gun(2026, 12, 29).value + 0.25;
    GonderimKaydet(Db(), k);
    k.IsNo = QStringLiteral("99");
    k.Baslangic = Gun(2025, 1, 1);
    GonderimKaydet(Db(), k);
    const auto l = GonderilenMesajlar(Db(), Gun(2026, 12, 28));
    ASSERT_EQ(l.size(), 1u); // the older one is out of the year
    // The job number goes in as text and is read back as a number.
    EXPECT_EQ(l[0].MesajID, 12345);
    EXPECT_EQ(l[0].OrnekMesaj, QStringLiteral("Sayin ALI"));
    EXPECT_DOUBLE_EQ(l[0].Baslangic.value, Gun(2026, 12, 28).value + 0.25);
    EXPECT_EQ(D("SELECT GONDERILEN_MODUL FROM SMS WHERE MESAJ_ID = 12345"), "0");
}

} // namespace
