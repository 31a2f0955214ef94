// Movement lines, received orders and carried-over cheques from ";" files: each document whole
// through the save chain, the amounts completed as the file gives them, the checks that name the
// rows they refuse, and a document that fails on its last row leaving nothing of itself.
#include "modules/imports/BelgeAktarimi.h"
#include "modules/imports/CariHareketAktarimi.h"
#include "modules/imports/CekSenetAktarimi.h"
#include "tests/modules/imports/AktarimOrtami.h"

#include <QDate>

namespace {

using namespace AktarimTest;

class BelgeVeHareketAktarimiTest : public TAktarimTesti {};

TEST_F(BelgeVeHareketAktarimiTest, MovementLinesAreCheckedThenWrittenOneDocumentEach) {
    BelgeTest::Calistir(Db(), {"INSERT INTO CARI (KODU, UNVANI, PASIF) VALUES ('M-1', 'HAREKETLİ', 'F')"});
    const QString yol =
        DosyaYaz(QStringLiteral("hareket.csv"), "Kod;Tarih;Vade;No;Tip;Açıklama;Borç;Alacak\n"
                                                "M-1;05.03.2026;;F1;FT;Mart faturası;100;\n"
                                                "M-1;06.03.2026;30.04.2026;T1;;Tahsilat;;250\n"
                                                "M-1;07.03.2026;;X;;İkisi;100;50\n"
                                                "M-1;08.03.2026;;X;;Eksi;-40;\n"
                                                "YOK;09.03.2026;;X;;Kartsız;10;\n"
                                                "M-1;;;X;;Tarihsiz;10;\n");
    // The template names eleven fields while the file has eight columns; the fields beyond the
    // last column simply stay empty. The title row is skipped, which leaves six of the seven rows.
    auto satirlar = CariHareketAktarimi::DosyaOku(Sablon(1, SiraliHucreler(11)), yol, true);
    ASSERT_EQ(satirlar.size(), 6u);
    // Row numbers are those of the file with the title row as 1, so the third movement is reported
    // as row 4. The user can find the row in the file by that number. The first two movements are
    // good and do not appear.
    EXPECT_EQ(
        AktarimOrtak::HataMetinleri(CariHareketAktarimi::Denetle(Db(), satirlar)),
        QStringList({"4. satır: Borç ve alacak birlikte dolu; satırın tek tutarı olmalı.",
                     "5. satır: Borç ve alacak eksi olamaz.", "6. satır: \"YOK\" kodlu cari hesap kartı yok.",
                     "7. satır: Tarih boş ya da geçersiz."}));
    // Just the two rows that passed the check go on to be written.
    satirlar.resize(2);
    EXPECT_EQ(CariHareketAktarimi::Aktar(Db(), Sayac(), satirlar).Yazilan, 2);
    // The invoice has no due date, so its document date, 5 March, is used; the collection keeps
    // its own, 30 April. The document type is put in front of the description ("FT Mart
    // faturası"). A debit row gets KOD 0 and a debit line, a credit row KOD 1 and a credit line.
    EXPECT_EQ(
        BelgeTest::Satirlar(
            Db(),
            "SELECT L.ACIKLAMA, CAST(L.VADE AS VARCHAR(10)), CAST(L.TUTAR AS VARCHAR(20)), L.KOD, "
            "CAST(I.BORC AS VARCHAR(20)), CAST(I.ALACAK AS VARCHAR(20)), I.TABLO_KODU FROM ISLEMLISTE L "
            "JOIN ISLEMLER I ON I.ISLEM_ID = L.ISLEM_ID WHERE L.ISLEM_KODU = 129 AND L.CARI_KOD = 'M-1' "
            "ORDER BY L.TARIH"),
        QStringList({"FT Mart faturası|2026-03-05|100.0000|0|100.0000|0.0000|1",
                     "Tahsilat|2026-04-30|250.0000|1|0.0000|250.0000|1"}));
}

// Hesapla fills in whatever amounts the file left out, and it works in both directions: from the
// grand total back to the unit price, and from the unit price forward to the grand total.
TEST_F(BelgeVeHareketAktarimiTest, AnOrderTotalWithVatGivesNetVatAndUnitPrice) {
    BelgeAktarimi::TBelgeSatiri s;
    s.StokKdvOrani = 18;
    s.Miktar = 4;
    s.GenelToplam = Currency::fromDouble(118);
    // Backwards from the total: 118 / 1.18 gives 100 net, the remaining 18 is VAT, and 100 / 4
    // gives a unit price of 25.
    BelgeAktarimi::Hesapla(s);
    EXPECT_EQ(s.AraToplam, Currency::fromDouble(100));
    EXPECT_EQ(s.KdvTutar, Currency::fromDouble(18));
    EXPECT_EQ(s.ToplamTutar, Currency::fromDouble(100));
    EXPECT_DOUBLE_EQ(s.BirimFiyat, 25);

    BelgeAktarimi::TBelgeSatiri f;
    f.StokKdvOrani = 18;
    f.Miktar = 2;
    f.BirimFiyat = 50;
    f.IskontoTutar = Currency::fromDouble(10);
    // Forwards from the price: 2 x 50 is 100, less the discount of 10 is 90. VAT is taken after
    // the discount, 90 x 0.18 = 16.20, which makes 106.20 in all. ToplamTutar stays at the 100
    // before the discount.
    BelgeAktarimi::Hesapla(f);
    EXPECT_EQ(f.ToplamTutar, Currency::fromDouble(100));
    EXPECT_EQ(f.AraToplam, Currency::fromDouble(90));
    EXPECT_EQ(f.KdvTutar, Currency::fromDouble(16.2));
    EXPECT_EQ(f.GenelToplam, Currency::fromDouble(106.2));

    EXPECT_EQ(BelgeAktarimi::DovizCinsiNo(QStringLiteral("eur")),
              BelgeAktarimi::DovizCinsiNo(QStringLiteral("EUR")));
    EXPECT_GT(BelgeAktarimi::DovizCinsiNo(QStringLiteral("usd")), 0);
    // Zero stands for the local currency and is also the answer for a code that is not known, so a
    // caller cannot tell the two apart by the number.
    EXPECT_EQ(BelgeAktarimi::DovizCinsiNo(QStringLiteral("TRY")), 0);
    EXPECT_EQ(BelgeAktarimi::DovizCinsiNo(QStringLiteral("XYZ")), 0);
}

TEST_F(BelgeVeHareketAktarimiTest, OrdersFindOrMakeTheirCardsAndAFailingLastRowLeavesNoHalfDocument) {
    // B-S2 and B-S3 carry the same firm code in two different columns, STOK_KOD_FIRMA and
    // STOK_KOD_FIRMA3. The search has to look through both columns to notice that "ÇİFT" is
    // ambiguous.
    BelgeTest::Calistir(
        Db(),
        {"INSERT INTO STOK (STOK_KODU, STOK_ADI, SATISKDVORAN, PASIF) VALUES ('B-S1', 'VİDA', 8, 'F')",
         "INSERT INTO STOK (STOK_KODU, STOK_ADI, STOK_KOD_FIRMA, PASIF) VALUES ('B-S2', 'A', 'ÇİFT', 'F')",
         "INSERT INTO STOK (STOK_KODU, STOK_ADI, STOK_KOD_FIRMA3, PASIF) VALUES ('B-S3', 'B', 'ÇİFT', 'F')"});
    // Fields 1, 2, 5, 11, 16, 18, 24: date, number, title, tax number, stock code, quantity, total.
    const auto satir = [](std::initializer_list<std::pair<int, const char*>> Alanlar) {
        // All 24 cells are made first and stay empty unless named, so every row has the same
        // number of separators. Fields count from 1 and the list from 0, hence n - 1.
        QList<QByteArray> p(24);
        for (const auto& [n, v] : Alanlar)
            p[n - 1] = v;
        return p.join(';') + '\n';
    };
    const QString yol = DosyaYaz(QStringLiteral("siparis.csv"), satir({{1, "Tarih"}, {2, "No"}}) +
                                                                    satir({{1, "10.02.2026"},
                                                                           {2, "S-1"},
                                                                           {5, "Yeni Alıcı"},
                                                                           {11, "1234567890"},
                                                                           {16, "B-S1"},
                                                                           {18, "4"},
                                                                           {24, "108"}}) +
                                                                    satir({{1, "11.02.2026"},
                                                                           {2, "BOZUK"},
                                                                           {5, "Yeni Alıcı"},
                                                                           {11, "1234567890"},
                                                                           {16, "ÇİFT"},
                                                                           {18, "1"},
                                                                           {24, "10"}}));
    auto satirlar = BelgeAktarimi::DosyaOku(Sablon(1, SiraliHucreler(24)), yol);
    ASSERT_EQ(satirlar.size(), 2u) << "the header line has no date";
    EXPECT_TRUE(BelgeAktarimi::Denetle(satirlar, true).empty());
    EXPECT_EQ(BelgeAktarimi::HesaplariKontrolEt(Db(), satirlar, true, 20), 2);
    // An account that does not exist yet is made with the tax number as its code. Both rows carry
    // the same tax number, so the second finds the account that the first one caused to be made.
    EXPECT_EQ(satirlar[0].CariKodu, QStringLiteral("1234567890"));
    EXPECT_EQ(satirlar[1].CariKodu, QStringLiteral("1234567890")) << "the account made for the first row";
    EXPECT_EQ(satirlar[0].StokKodu, QStringLiteral("B-S1"));
    EXPECT_DOUBLE_EQ(satirlar[0].StokKdvOrani, 8);
    EXPECT_EQ(satirlar[1].StokKodu, QStringLiteral("ÇİFT")) << "two cards hold the code: a card of its own";
    // The title is stored in capitals by Turkish rules: "i" becomes "İ" and "ı" becomes "I", so
    // "Yeni Alıcı" turns into "YENİ ALICI".
    EXPECT_EQ(BelgeTest::Deger(Db(), "SELECT UNVANI FROM CARI WHERE KODU = '1234567890'"),
              QStringLiteral("YENİ ALICI"));
    // This must come after HesaplariKontrolEt, which puts the stock card's VAT rate on the row.
    // With the 8 percent of B-S1 the total of 108 gives 100 net; without the rate the net amount
    // could not be worked out.
    BelgeAktarimi::BelgeleriHesapla(satirlar);
    EXPECT_EQ(satirlar[0].AraToplam, Currency::fromDouble(100));

    // The stock line of the second document is refused by the database.
    BelgeTest::Calistir(
        Db(), {"CREATE EXCEPTION E_AKTARIM_DENEME 'deneme'",
               "CREATE TRIGGER T_AKTARIM_DENEME FOR ISLEMLER BEFORE INSERT AS BEGIN "
               "IF (NEW.BELGE_NO = 'BOZUK' AND NEW.TABLO_KODU = 22) THEN EXCEPTION E_AKTARIM_DENEME; END"});
    // The trigger refuses just the stock line (TABLO_KODU 22) of the document BOZUK. S-1 comes
    // before it and is written whole, so the failure arrives when one document is already finished
    // and another is under way.
    EXPECT_ANY_THROW(BelgeAktarimi::Aktar(Db(), Sayac(), satirlar));
    // The trigger uses the exception, so it has to be dropped first; Firebird refuses to drop an
    // object that another one still depends on.
    BelgeTest::Calistir(Db(), {"DROP TRIGGER T_AKTARIM_DENEME", "DROP EXCEPTION E_AKTARIM_DENEME"});
    // S-1 outlives the failure of the document after it, since each document stands or falls by
    // itself. It has one line for the account (19) and one for the stock (22). The unit price on
    // both is the net 100 / 4 = 25, while the header carries 108 with VAT.
    EXPECT_EQ(BelgeTest::Satirlar(
                  Db(), "SELECT L.BELGE_NO, CAST(L.TUTAR AS VARCHAR(20)), I.TABLO_KODU, I.STOK_KOD, "
                        "CAST(I.BIRIM_FIYAT AS INTEGER) FROM ISLEMLISTE L JOIN ISLEMLER I ON "
                        "I.ISLEM_ID = L.ISLEM_ID WHERE L.ISLEM_KODU = 17 AND L.CARI_KOD = "
                        "'1234567890' ORDER BY I.TABLO_KODU"),
              QStringList({"S-1|108.0000|19||25", "S-1|108.0000|22|B-S1|25"}));
    // The lines are looked up by document number and not by account, so any line of the failed
    // document would be counted here, whatever its table code.
    EXPECT_EQ(BelgeTest::Deger(Db(), "SELECT COUNT(*) FROM ISLEMLER WHERE BELGE_NO = 'BOZUK'"),
              QStringLiteral("0"));
}

TEST_F(BelgeVeHareketAktarimiTest, CarriedOverChequesMakeOneSlipWithTheirStateAndTheTotalOfThoseWritten) {
    const QString yol =
        DosyaYaz(QStringLiteral("cek.csv"), "No;Vade;Tutar;Cari;Tarih;Banka\n"
                                            "Ç-1;31.03.2026;1000;C1;;ÇOK UZUN ADLI BİR BANKA AŞ\n"
                                            "Ç-2;;0;C1;;B\n"
                                            "Ç-3;30.04.2026;200;C1;;B\n");
    // The second cheque has neither a due date nor an amount. It is still read, so three rows come
    // back, and it is left to Aktar to pass over it.
    const auto satirlar = CekSenetAktarimi::DosyaOku(Sablon(1, SiraliHucreler(6)), yol, true);
    ASSERT_EQ(satirlar.size(), 3u);
    CekSenetAktarimi::TAktarimAyarlari ayar;
    ayar.KambiyoTipi = 0;
    // The settings are not yet usable here: the type is 0 and no opening date is set. Aktar
    // refuses them with an exception before the same rows are posted with a type and a date below.
    EXPECT_THROW(CekSenetAktarimi::Aktar(Db(), Sayac(), satirlar, ayar), AktarimOrtak::EAktarimHatasi);
    ayar.KambiyoTipi = 1;
    ayar.AcilisTarihi = TDateTime::fromQDate(QDate(2026, 1, 1));
    const auto sonuc = CekSenetAktarimi::Aktar(Db(), Sayac(), satirlar, ayar);
    // The empty row is not counted and adds nothing to the slip, whose total is 1000 + 200 = 1200.
    EXPECT_EQ(sonuc.Yazilan, 2);
    EXPECT_EQ(
        BelgeTest::Deger(Db(), QStringLiteral("SELECT ISLEM_KODU || '|' || CAST(TUTAR AS VARCHAR(20)) FROM "
                                              "ISLEMLISTE WHERE ISLEM_ID = %1")
                                   .arg(sonuc.IslemID)),
        QStringLiteral("69|1200.0000"));
    // Each cheque has two lines, a debit with table code 13 and a credit with 0, both with the
    // cheque's own due date. The descending order puts the 13 first. The bank name is cut to 20
    // characters, which ends it in the middle of "BANKA".
    EXPECT_EQ(
        BelgeTest::Satirlar(Db(),
                            QStringLiteral("SELECT K.BELGE_NO, K.KAMBIYO_TURU, K.SONDURUM, K.BANKA, "
                                           "I.TABLO_KODU, CAST(I.BORC AS VARCHAR(20)), CAST(I.ALACAK AS "
                                           "VARCHAR(20)), CAST(I.VADE AS VARCHAR(10)) FROM ISLEMLER I JOIN "
                                           "KAMBIYO K ON K.ID = I.KAMBIYO_ID WHERE I.ISLEM_ID = %1 ORDER BY "
                                           "K.BELGE_NO, I.TABLO_KODU DESC")
                                .arg(sonuc.IslemID)),
        QStringList({"Ç-1|0|0|ÇOK UZUN ADLI BİR BA|13|1000.0000|0.0000|2026-03-31",
                     "Ç-1|0|0|ÇOK UZUN ADLI BİR BA|0|0.0000|1000.0000|2026-03-31",
                     "Ç-3|0|0|B|13|200.0000|0.0000|2026-04-30", "Ç-3|0|0|B|0|0.0000|200.0000|2026-04-30"}));
}

TEST_F(BelgeVeHareketAktarimiTest, AChequeFileWithOneBadRowWritesNothingUntilTheRowIsLeftOut) {
    // The faults, in order: a day that February does not have, an amount with the letter O in
    // place of zeros, a negative amount and an account code of 17 characters. B-6 with an amount
    // of 0,00 and B-7 with no amount at all are not faults but rows to leave out.
    const QString yol = DosyaYaz(QStringLiteral("cek-bozuk.csv"), "No;Vade;Tutar;Cari\n"
                                                                  "B-1;31.03.2026;1000;C1\n"
                                                                  "B-2;31.02.2026;300;C1\n"
                                                                  "B-3;30.04.2026;1.2OO;C1\n"
                                                                  "B-4;30.04.2026;-50;C1\n"
                                                                  "B-5;30.04.2026;70;C1234567890123456\n"
                                                                  "B-6;30.04.2026;0,00;C1\n"
                                                                  "B-7;;;C1\n");
    const auto satirlar = CekSenetAktarimi::DosyaOku(Sablon(1, SiraliHucreler(4)), yol, true);
    ASSERT_EQ(satirlar.size(), 7u);
    QStringList h = AktarimOrtak::HataMetinleri(CekSenetAktarimi::Denetle(satirlar));
    EXPECT_EQ(h.size(), 4) << h.join(u'\n').toStdString();
    // The title row counts as row 1, so B-2 to B-5 are rows 3 to 6. Each of them must give exactly
    // one message.
    for (const char* satir : {"3. satır", "4. satır", "5. satır", "6. satır"})
        EXPECT_TRUE(h.filter(QString::fromUtf8(satir)).size() == 1) << satir;
    EXPECT_TRUE(h.filter(QStringLiteral("8. satır")).isEmpty()) << "an empty row is left out, not a fault";
    CekSenetAktarimi::TAktarimAyarlari ayar;
    ayar.AcilisTarihi = TDateTime::fromQDate(QDate(2026, 1, 1));
    // The count before the attempt is what the later one is compared with, so the check does not
    // depend on the table being empty at the start.
    const QString once = BelgeTest::Deger(Db(), "SELECT COUNT(*) FROM KAMBIYO");
    // Aktar checks the rows again by itself and does not rely on the caller having done so. One
    // bad row stops the whole file, so not even the valid B-1 is written.
    EXPECT_THROW(CekSenetAktarimi::Aktar(Db(), Sayac(), satirlar, ayar), AktarimOrtak::EAktarimHatasi);
    EXPECT_EQ(BelgeTest::Deger(Db(), "SELECT COUNT(*) FROM KAMBIYO"), once);
    EXPECT_EQ(BelgeTest::Deger(Db(), "SELECT COUNT(*) FROM ISLEMLER WHERE BELGE_NO LIKE 'B-%'"),
              QStringLiteral("0"));

    // The user lets the valid rows through: those are written, and only those.
    std::vector<CekSenetAktarimi::TCekSatiri> gecerli;
    // Row 2 is the good cheque, and rows 7 and 8 are the two without an amount. They are passed on
    // to show that Aktar skips them: three rows go in, one cheque is written, and the slip's total
    // is 1000.
    for (const auto& s : satirlar)
        if (s.SatirNo == 2 || s.SatirNo >= 7) gecerli.push_back(s);
    const auto sonuc = CekSenetAktarimi::Aktar(Db(), Sayac(), gecerli, ayar);
    EXPECT_EQ(sonuc.Yazilan, 1);
    EXPECT_EQ(BelgeTest::Deger(Db(), QStringLiteral("SELECT CAST(TUTAR AS VARCHAR(20)) FROM ISLEMLISTE WHERE "
                                                    "ISLEM_ID = %1")
                                         .arg(sonuc.IslemID)),
              QStringLiteral("1000.0000"));
}

} // namespace
