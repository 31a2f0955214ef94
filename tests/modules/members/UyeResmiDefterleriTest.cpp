// The decision book and the register of receipt books on a firm-year database.
#include "modules/members/AlindiDefteri.h"
#include "modules/members/KararDefteri.h"
#include "modules/members/UyeKayitDefteri.h"
#include "tests/modules/members/UyeOrtami.h"

#include <gtest/gtest.h>

namespace {

using namespace UyeTest;

class TResmiDefterTesti : public TUyeTesti {
protected:
    // The base SetUp has to run first, since it prepares the database that Db() works on. From
    // GRUPLAR only type 40 is removed; the other groups stay as they were.
    void SetUp() override {
        TUyeTesti::SetUp();
        Calistir(Db(), {"DELETE FROM UYEKARAR", "DELETE FROM UYEALINDIDEFTER",
                        "DELETE FROM GRUPLAR WHERE GRUP_TURU = 40"});
    }
    // Returns a record that passes Eksik. The related-document date is left empty on purpose for
    // the zero-date check below.
    KararDefteri::TKararKaydi Karar(TDateTime Tarih, const QString& No) {
        KararDefteri::TKararKaydi k;
        k.KararTarihi = Tarih;
        k.KararNo = No;
        k.KararKonusu = QStringLiteral("ÖDEME KARARI");
        k.BaskanAdiSoyadi = QStringLiteral("Ayşe Işık");
        k.KatilanlarAdiSoyadi = QStringLiteral("Ali, Veli");
        k.KararMetni = QStringLiteral("Ödenmesine karar verilmiştir.");
        return k;
    }
};

TEST_F(TResmiDefterTesti, DecisionsAreCheckedReplacedAndListedLatestFirst) {
    using namespace KararDefteri;
    TKararKaydi bos;
    // Eksik gives the caption of the first field found missing, and an empty string once the
    // record can be saved. A text of blanks only counts as missing.
    EXPECT_EQ(Eksik(bos), QStringLiteral("Karar Tarih"));
    TKararKaydi k = Karar(Gun(2026, 3, 5), QStringLiteral("7"));
    k.KararMetni = QStringLiteral("   ");
    EXPECT_EQ(Eksik(k), QStringLiteral("Karar Metni"));
    k.KararMetni = QStringLiteral("Metin");
    EXPECT_TRUE(Eksik(k).isEmpty());

    // Kaydet writes the new row's ID back into the record, which is why the record is passed as a
    // variable and the ID copied straight afterwards.
    Kaydet(Db(), k);
    const int ilk = k.ID;
    TKararKaydi okunan = Oku(Db(), ilk);
    EXPECT_EQ(okunan.KararNo, QStringLiteral("7"));
    EXPECT_TRUE(okunan.IlgiEvrakTarihi.isEmpty()); // the zero date reads back as none
    // Read as text to see what is really stored: an empty date goes in as day zero of TDateTime,
    // not as null. SQL on this column has to look for that day.
    EXPECT_EQ(D("SELECT CAST(ILGI_EV_TARIH AS VARCHAR(10)) FROM UYEKARAR"), QStringLiteral("1899-12-30"));
    // An edit replaces the row: a new id, one row.
    okunan.KararKonusu = QStringLiteral("DEĞİŞTİ");
    // Saving puts a new row in place of the old one, so an ID remembered from before the edit
    // finds nothing, and Oku answers it with ID -1.
    Kaydet(Db(), okunan);
    EXPECT_NE(okunan.ID, ilk);
    EXPECT_EQ(Oku(Db(), ilk).ID, -1);
    EXPECT_EQ(D("SELECT COUNT(*) FROM UYEKARAR"), QStringLiteral("1"));

    // Shares its day with number 7 to test the tie: 9 is listed before 7, after the later decision
    // of April.
    TKararKaydi b = Karar(Gun(2026, 3, 5), QStringLiteral("9"));
    Kaydet(Db(), b);
    TKararKaydi c = Karar(Gun(2026, 4, 30), QStringLiteral("1"));
    Kaydet(Db(), c);
    // Two empty dates mean no limit on either side.
    auto l = Kararlar(Db(), TDateTime(), TDateTime());
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0].KararNo, QStringLiteral("1"));
    EXPECT_EQ(l[1].KararNo, QStringLiteral("9"));
    EXPECT_EQ(l[2].KararNo, QStringLiteral("7"));
    l = Kararlar(Db(), Gun(2026, 4, 1), Gun(2026, 4, 30)); // the last day counts
    ASSERT_EQ(l.size(), 1u);
    EXPECT_TRUE(Sil(Db(), l[0].ID));
    EXPECT_EQ(Kararlar(Db(), TDateTime(), TDateTime()).size(), 2u);
}

TEST_F(TResmiDefterTesti, TemplatesFollowTheYearAndTheChairman) {
    using namespace KararDefteri;
    EXPECT_EQ(SablonAdlari().size(), 22);
    // The text speaks of the year before the one passed: 2019 gives 2018 in both subject and body.
    TSablon s = Sablon(19, QString(), 2019);
    ASSERT_TRUE(s.Var);
    EXPECT_EQ(s.Konu, QStringLiteral("2018 YILI DERNEK BEYANNAMESİ"));
    EXPECT_TRUE(s.Satirlar[0].contains(QStringLiteral(" 2018 dönemine")));
    // Without a chairman the name's place stays empty, which leaves two blanks in the sentence;
    // template 3 shows the same place filled.
    s = Sablon(2, QString(), 2019);
    EXPECT_TRUE(s.Satirlar[0].startsWith(QStringLiteral("      Yönetim Kurulu  başkanlığında")));
    EXPECT_TRUE(Sablon(3, QStringLiteral("Ayşe"), 2019)
                    .Satirlar[0]
                    .contains(QStringLiteral("Kurulu Ayşe başkanlığında")));
    EXPECT_EQ(Sablon(1, {}, 2019).Satirlar.size(), 8);
    // Blank lines of a template are kept as entries, so they are part of the count of 8.
    EXPECT_TRUE(Sablon(1, {}, 2019).Satirlar[1].isEmpty());
    // 0 and 21 have no text although there are 22 names. Var has to be checked before Satirlar is
    // indexed, as the assertion above does.
    EXPECT_FALSE(Sablon(0, {}, 2019).Var);
    EXPECT_FALSE(Sablon(21, {}, 2019).Var);
}

TEST_F(TResmiDefterTesti, SignatureBlockHoldsFortyNamesFourToALine) {
    using KararDefteri::Imzalar;
    // A name is padded to 25 characters, so "Ali", "Can" and "Ece" are each followed by 22 blanks.
    const QString p = QString(25 - 3, QLatin1Char(' '));
    // Names are trimmed and the empty one between the commas is dropped. The chairman comes last
    // and gets no padding.
    EXPECT_EQ(Imzalar(QStringLiteral(" Ali,, Can ,Ece"), QStringLiteral("Baş")),
              QStringLiteral("Ali") + p + QStringLiteral("Can") + p + QStringLiteral("Ece") + p +
                  QStringLiteral("Baş"));
    QStringList adlar;
    // Two digits keep all forty names equally long, from Üye01 to Üye40.
    for (int i = 1; i <= 40; ++i)
        adlar << QStringLiteral("Üye%1").arg(i, 2, 10, QLatin1Char('0'));
    const QString blok = Imzalar(adlar.join(QLatin1Char(',')), QStringLiteral("Başkan"));
    // Lines are separated by four carriage returns in a row. Forty names at four to a line make
    // ten lines.
    const QStringList satirlar = blok.split(QString(4, QChar(13)));
    ASSERT_EQ(satirlar.size(), 10);
    EXPECT_TRUE(satirlar[9].endsWith(QStringLiteral("Üye40")));
    EXPECT_FALSE(blok.contains(QStringLiteral("Başkan"))); // the 41st name, the chairman, is left out
    // A name of 25 characters or more stays whole.
    const QString uzun(30, QLatin1Char('X'));
    // Nothing is put between a long name and the next one: the 30 letters run straight into "B".
    EXPECT_EQ(Imzalar(uzun, QStringLiteral("B")), uzun + QStringLiteral("B"));
}

TEST_F(TResmiDefterTesti, ReceiptBooksKeepWhatIsTypedInTheirNumberRange) {
    using namespace AlindiDefteri;
    Calistir(Db(), {"INSERT INTO GRUPLAR (GRUP_TURU, GRUP_KODU, GRUP_ADI) VALUES (40, 'K', 'KAPANDI')"});
    TAlindiKaydi k;
    EXPECT_EQ(Eksik(k), QStringLiteral("Makbuz No"));
    k.MakbuzNo = 5;
    // A first number of "0" is treated as not entered.
    k.BaslamaNo = QStringLiteral("0");
    EXPECT_EQ(Eksik(k), QStringLiteral("Başlangıç No."));
    k.BaslamaNo = QStringLiteral("200"); // a first number above the last is kept as typed
    k.BitisNo = QStringLiteral("101");
    EXPECT_TRUE(Eksik(k).isEmpty());
    k.Durum = QStringLiteral("K");
    k.IlkTarih = Gun(2026, 1, 2);
    k.ToplamTutar = Currency(1250);
    Kaydet(Db(), k);
    const int ilk = k.ID;
    TAlindiKaydi o = Oku(Db(), ilk);
    EXPECT_EQ(o.BaslamaNo, QStringLiteral("200"));
    EXPECT_EQ(o.IlkTarih.value, Gun(2026, 1, 2).value);
    EXPECT_TRUE(o.SonTarih.isEmpty());
    // Empty dates are stored as null in this table, unlike the decision book, which stores day
    // zero.
    EXPECT_EQ(D("SELECT COUNT(*) FROM UYEALINDIDEFTER WHERE SON_TARIH IS NULL AND BOS_TES_TARIH IS NULL"),
              QStringLiteral("1"));
    // As in the decision book, saving again replaces the row under a new ID.
    Kaydet(Db(), o);
    EXPECT_NE(o.ID, ilk);
    // Books of the same number are both kept; 0 and 0 list books 1 to 10000.
    TAlindiKaydi ayni = k;
    ayni.ID = -1;
    Kaydet(Db(), ayni);
    TAlindiKaydi disarida = k;
    disarida.ID = -1;
    // One past the upper end of the default range, so the 0 and 0 listing must leave it out, while
    // 6 to 20000 finds it alone.
    disarida.MakbuzNo = 10001;
    Kaydet(Db(), disarida);
    const auto l = Defter(Db(), 0, 0);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].MakbuzNo, 5);
    // The name is looked up in GRUPLAR by the stored code K, the row inserted at the start of this
    // test.
    EXPECT_EQ(l[0].DurumAdi, QStringLiteral("KAPANDI"));
    EXPECT_EQ(Defter(Db(), 6, 20000).size(), 1u);
    EXPECT_TRUE(DurumVar(Db(), QStringLiteral("K")));
    EXPECT_FALSE(DurumVar(Db(), QStringLiteral("X")));
    EXPECT_TRUE(Sil(Db(), l[0].ID));
}

} // namespace

namespace {

using namespace UyeTest;

class TUyeKayitDefteriTesti : public TUyeTesti {};

TEST_F(TUyeKayitDefteriTesti, PageShowsThePledgeAndTheLinesWithTheirRunningBalance) {
    using namespace UyeKayitDefteri;
    // Payment type 0 is taken twelve times, 12 x 50 = 600; type 1 is already the amount for the
    // year.
    EXPECT_EQ(YillikTaahhut(0, Currency(50)), Currency(600));
    EXPECT_EQ(YillikTaahhut(1, Currency(50)), Currency(50));
    Uye(7, "77777777777", QStringLiteral("Ali"), Currency(50), 0);
    // The last row belongs to member 8 and must not reach the page, so four of the five remain.
    Calistir(Db(), {"INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, UYE_NO, TARIH, BORC, ALACAK) "
                    "VALUES (1, 61, 34, '7', '2026-01-01', 100, 0)",
                    "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, UYE_NO, TARIH, BORC, ALACAK) "
                    "VALUES (2, 66, 34, '7', '2026-01-15', 500, 0)",
                    "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, UYE_NO, TARIH, BORC, ALACAK) "
                    "VALUES (3, 60, 34, '7', '2026-02-01', 0, 100)",
                    "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, UYE_NO, TARIH, BORC, ALACAK) "
                    "VALUES (4, 60, 34, '7', '2026-03-01', 0, 30)",
                    "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, UYE_NO, TARIH, BORC, ALACAK) "
                    "VALUES (5, 61, 34, '8', '2026-03-01', 999, 0)"});
    const TSayfa s = Sayfa(Db(), 7);
    EXPECT_TRUE(s.UyeVar);
    // The member number serves as the page number, filled up with zeros to four digits.
    EXPECT_EQ(s.Baslik, QStringLiteral("ÜYE NO / SAYFA NO : 0007"));
    // Looks a field up by its caption. The marker differs from an empty value, so a renamed
    // caption fails as missing and is not mistaken for an empty field.
    const auto alan = [&s](const char* Baslik) {
        for (const auto& [b, d] : s.Alanlar)
            if (b == QString::fromUtf8(Baslik)) return d;
        return QStringLiteral("<yok>");
    };
    EXPECT_EQ(alan("YILLIK AİDAT TAAHÜDÜ :"), QStringLiteral("600,00"));
    EXPECT_EQ(alan("T.C. Kimlik No. :"), QStringLiteral("77777777777"));
    ASSERT_EQ(s.Hareketler.size(), 4u);
    EXPECT_EQ(s.Hareketler[0].BorcBakiye, Currency(100));
    // The deleted document is listed and counts for nothing; a zero balance shows on neither side.
    EXPECT_EQ(s.Hareketler[1].IslemKodu, 66);
    EXPECT_EQ(s.Hareketler[1].BorcBakiye, Currency(100));
    // Running balance: 100, still 100 after the row with code 66, 100 - 100 = 0, then 0 - 30 =
    // -30. The credit side shows its balance with the minus sign.
    EXPECT_EQ(s.Hareketler[2].BorcBakiye, Currency());
    EXPECT_EQ(s.Hareketler[2].AlacakBakiye, Currency());
    EXPECT_EQ(s.Hareketler[3].AlacakBakiye, Currency(-30));
    // No member of that number: the fields stay empty.
    const TSayfa bos = Sayfa(Db(), 99);
    EXPECT_FALSE(bos.UyeVar);
    // The captions are there even without a member, so the page keeps its layout and only the
    // values are empty.
    EXPECT_EQ(bos.Alanlar.size(), s.Alanlar.size());
    EXPECT_TRUE(bos.Alanlar[0].second.isEmpty());
    EXPECT_TRUE(bos.Hareketler.empty());
}

} // namespace
