// Current-account cards from a ";" file: the statuses against the stored codes, the cards and
// their openings of 1 January of the working year, the checks that stop a file before anything
// is written, the update of chosen columns, and a card that the database refuses leaving no half.
#include "modules/imports/CariKartAktarimi.h"
#include "tests/modules/imports/AktarimOrtami.h"

namespace {

using namespace AktarimTest;
using namespace CariKartAktarimi;

// The tests here share one path: Oku turns bytes into rows, Denetle lists what is wrong with them,
// Aktar writes them, and Acilislar reads the stored openings back. Denetle and Aktar are separate
// calls, so a test that wants the checks must call Denetle itself; several pass rows straight to
// Aktar.
class CariKartAktarimiTest : public TAktarimTesti {
protected:
    // The template gives 35 cells in order, so a value's place between the semicolons decides its
    // column and the words of a header row do not. The default settings treat the first row as a
    // header; a file without one needs IlkSatirBaslik false.
    std::vector<TCariSatiri> Oku(const char* Ad, const QByteArray& Icerik, TYuklemeAyarlari Ayarlar = {}) {
        return DosyaOku(Db(), Sablon(1, SiraliHucreler(35)), DosyaYaz(QString::fromLatin1(Ad), Icerik),
                        Ayarlar);
    }
    // An opening is a slip of kind 55 with two lines, so one opening gives two strings and a card
    // without one gives an empty list. Ordering by I.ID keeps the lines in the order they were
    // written, which the expected lists rely on. The fields are date, amount, side (0 debit, 1
    // credit), table code, debit and credit.
    QStringList Acilislar(const QString& Kod) {
        return BelgeTest::Satirlar(
            Db(),
            QStringLiteral(
                "SELECT CAST(L.TARIH AS VARCHAR(10)), CAST(L.TUTAR AS VARCHAR(20)), L.KOD, I.TABLO_KODU, "
                "CAST(I.BORC AS VARCHAR(20)), CAST(I.ALACAK AS VARCHAR(20)) FROM ISLEMLISTE L "
                "JOIN ISLEMLER I ON I.ISLEM_ID = L.ISLEM_ID WHERE L.ISLEM_KODU = 55 AND "
                "L.CARI_KOD = '%1' ORDER BY I.ID")
                .arg(Kod));
    }
};

// C-VAR is stored before the file is read, because Durum is set while reading: a code found in
// CARI becomes DurumMevcut and an unknown one DurumYeni.
TEST_F(CariKartAktarimiTest, AHeaderedFileShowsStatusesAndWritesCardsWithTheirOpenings) {
    BelgeTest::Calistir(Db(), {"INSERT INTO CARI (KODU, UNVANI, PASIF) VALUES ('C-VAR', 'ESKİ', 'F')"});
    // The sixth field, under VNo, is empty, and the eleven-digit number much further right is what
    // ends up in VERGI_NO_TCNO. The amount is in Turkish form: 1.250,50 has a thousands point and
    // a decimal comma, and is stored as 1250.5000.
    const auto satirlar =
        Oku("cari.csv", QByteArray("Kod;Unvan;Unvan2;Tip;VD;VNo;Bakiye;Tip\n"
                                   "C-VAR;Eski Firma;;;;;;\n"
                                   "C-YENI;Yeni Ünvan;Ltd.;Tedarikçi;Kadıköy;;1.250,50;Alacak;"
                                   ";;;;;;;;;;;;;;;;;;;;12345678901\n"));
    ASSERT_EQ(satirlar.size(), 2u);
    EXPECT_EQ(satirlar[0].Durum, DurumMevcut);
    EXPECT_EQ(satirlar[1].Durum, DurumYeni);
    // Row numbers count the file's lines with the header included: header 1, C-VAR 2, C-YENI 3.
    // The messages of Denetle use the same numbers.
    EXPECT_EQ(satirlar[1].SatirNo, 3);

    TAktarimAyarlari ayar;
    // The working year dates the opening: 2026 gives 2026-01-01.
    ayar.CalismaYili = 2026;
    EXPECT_TRUE(Denetle(Db(), satirlar, ayar).empty());
    const TAktarimSonucu sonuc = Aktar(Db(), Sayac(), satirlar, ayar);
    EXPECT_EQ(sonuc.Eklenen, 1);
    // MevcutlariGuncelle is not set here, so the stored card is passed over and counted neither as
    // added nor as updated.
    EXPECT_EQ(sonuc.Guncellenen, 0);
    EXPECT_EQ(sonuc.Acilis, 1);
    // FATURA_UNVANI is not a field of the file: it is made by joining the two title parts with a
    // space. Tedarikçi has become account type 1, and a new card is stored with PASIF 'F'.
    EXPECT_EQ(BelgeTest::Deger(Db(), "SELECT UNVANI || '|' || ADI_SOYADI || '|' || HESAP_TIPI || '|' || "
                                     "VERGI_NO_TCNO || '|' || FATURA_UNVANI || '|' || PASIF FROM CARI "
                                     "WHERE KODU = 'C-YENI'"),
              QStringLiteral("Yeni Ünvan|Ltd.|1|12345678901|Yeni Ünvan Ltd.|F"));
    EXPECT_EQ(BelgeTest::Deger(Db(), "SELECT UNVANI FROM CARI WHERE KODU = 'C-VAR'"), QStringLiteral("ESKİ"));
    // A credit balance: the account's row is the credit line, the debit line carries no account.
    EXPECT_EQ(Acilislar(QStringLiteral("C-YENI")),
              QStringList({"2026-01-01|1250.5000|1|0|1250.5000|0.0000",
                           "2026-01-01|1250.5000|1|1|0.0000|1250.5000"}));
}

TEST_F(CariKartAktarimiTest, AccountAndBalanceTypesReadAsTheirWords) {
    // Words, single letters and digits lead to the same types, in either case. A leading space is
    // not dropped: "s" is 1 but " S" falls back to 0, as an empty text does. A text naming both
    // sides, such as "A/S", is 2.
    const std::pair<const char*, int> hesap[] = {
        {"Tedarikçi", 1},      {"s", 1},     {"1", 1},        {" S", 0},    {"2", 2}, {"A/S", 2},
        {"alıcı / satıcı", 2}, {"ortak", 3}, {"Personel", 4}, {"Diğer", 5}, {"", 0}};
    // The words hold Turkish letters, so they must be decoded as UTF-8; fromLatin1 would break
    // "Tedarikçi" and "borç". The streamed word tells which pair failed.
    for (const auto& [metin, tip] : hesap)
        EXPECT_EQ(HesapTipiBul(QString::fromUtf8(metin)), tip) << metin;
    // Here an unknown word means debit, 0, and a credit word is found even behind other text, as
    // in " 12 alacak".
    const std::pair<const char*, int> bakiye[] = {{"alacak", 1}, {"1", 1}, {"A", 1}, {"borç", 0},
                                                  {"x", 0},      {"", 0},  {"0", 0}, {" 12 alacak", 1}};
    for (const auto& [metin, tip] : bakiye)
        EXPECT_EQ(BakiyeTipiBul(QString::fromUtf8(metin)), tip) << metin;
}

TEST_F(CariKartAktarimiTest, AFaultyFileIsReportedRowByRowAndNothingIsWritten) {
    // No header, so the first K-1 is row 1. Each later row breaks one rule: a repeated code, a
    // code of 17 characters where 15 fit, and an empty title.
    const auto satirlar = Oku("hatali.csv",
                              QByteArray("K-1;Bir\n"
                                         "K-1;İki\n"
                                         "K-UZUN-KOD-123456;Uzun\n"
                                         "K-2;\n"),
                              {false, false, {}});
    TAktarimAyarlari ayar;
    ayar.CalismaYili = 2026;
    const auto hatalar = Denetle(Db(), satirlar, ayar);
    QStringList m = AktarimOrtak::HataMetinleri(hatalar);
    // A repeated code is reported at its later row and names the earlier one; the first K-1 row is
    // not an error by itself.
    EXPECT_EQ(m, QStringList({"2. satır: \"K-1\" cari kodu dosyada 1. satırda da var.",
                              "3. satır: \"K-UZUN-KOD-123456\" cari kodu 15 karakterden uzun.",
                              "4. satır: \"K-2\" cari kodunun ünvanı boş."}));
    // Aktar is not called, so this shows that Denetle writes nothing. The count needs a database
    // without K- cards from elsewhere, and the last test of this file writes some.
    EXPECT_EQ(BelgeTest::Deger(Db(), "SELECT COUNT(*) FROM CARI WHERE KODU STARTING WITH 'K-'"),
              QStringLiteral("0"));
}

TEST_F(CariKartAktarimiTest, MadeCodesFollowTheStartTextAndTheHeader) {
    // The members in order: the first row is a header, codes are made even for rows that have one,
    // and the text from which the codes start. The codes x and y in the file are therefore
    // replaced.
    TYuklemeAyarlari ayar{true, true, QStringLiteral("C0009")};
    auto satirlar = Oku("oto.csv", QByteArray("başlık\nx;Bir\ny;İki\n"), ayar);
    ASSERT_EQ(satirlar.size(), 2u);
    EXPECT_EQ(satirlar[0].Kod, QStringLiteral("C0009"));
    // Counting carries inside the digits and keeps their width: C0009 is followed by C0010, not
    // C00010.
    EXPECT_EQ(satirlar[1].Kod, QStringLiteral("C0010"));
    ayar.IlkSatirBaslik = false;
    satirlar = Oku("oto.csv", QByteArray("x;Bir\n"), ayar);
    // Without a header the first code is one lower than the start text. Both results fit an offset
    // of the row number less 2: row 2 gives C0009 + 0, row 1 gives C0009 - 1.
    EXPECT_EQ(satirlar[0].Kod, QStringLiteral("C0008"));
    // An empty code is made even without the box.
    satirlar = Oku("bos.csv", QByteArray("h\n;Bir\n"), {true, false, {}});
    // With no start text the made code is six digits wide and begins at 1.
    EXPECT_EQ(satirlar[0].Kod, QStringLiteral("000001"));
}

TEST_F(CariKartAktarimiTest, AnUpdateWritesOnlyTheChosenColumnsAndABalanceOfZeroRemovesTheOpening) {
    TAktarimAyarlari ayar;
    ayar.CalismaYili = 2026;
    // The balance type "B" is not a credit word, so the 300 is opened as a debit.
    Aktar(Db(), Sayac(), Oku("ilk.csv", QByteArray("G-1;Ad;Soyad;;Vd;;300;B\n"), {false, false, {}}), ayar);
    ASSERT_EQ(Acilislar(QStringLiteral("G-1")).size(), 2);

    // Only the title: the tax office and the opening stay.
    ayar.MevcutlariGuncelle = true;
    // The list holds column names and bounds what an update may touch on a stored card.
    ayar.GuncellenecekAlanlar = {QStringLiteral("UNVANI")};
    // The row leaves the second title part and the tax office empty and gives a balance of 0, so a
    // write of every column would blank Soyad and Vd and remove the opening.
    auto satirlar = Oku("guncel.csv", QByteArray("G-1;Yeni Ad;;;;;0;\n"), {false, false, {}});
    ASSERT_EQ(satirlar[0].Durum, DurumMevcut);
    EXPECT_TRUE(Denetle(Db(), satirlar, ayar).empty());
    EXPECT_EQ(Aktar(Db(), Sayac(), satirlar, ayar).Guncellenen, 1);
    // FATURA_UNVANI follows UNVANI although it is not in the list. It is built from the file's
    // row, whose second title part is empty, so it becomes "Yeni Ad" and not "Yeni Ad Soyad",
    // while ADI_SOYADI keeps its stored value.
    EXPECT_EQ(BelgeTest::Deger(Db(), "SELECT UNVANI || '|' || ADI_SOYADI || '|' || VERGI_DAIRESI || '|' || "
                                     "FATURA_UNVANI FROM CARI WHERE KODU = 'G-1'"),
              QStringLiteral("Yeni Ad|Soyad|Vd|Yeni Ad"));
    // The file's balance of 0 has no effect here, as BAKIYE was not chosen.
    EXPECT_EQ(Acilislar(QStringLiteral("G-1")).size(), 2);

    // The balance chosen: a balance of 0 removes the opening and writes none; 75 replaces it.
    ayar.GuncellenecekAlanlar = {QStringLiteral("BAKIYE")};
    Aktar(Db(), Sayac(), satirlar, ayar);
    EXPECT_TRUE(Acilislar(QStringLiteral("G-1")).isEmpty());
    // The title is empty, which does not matter as only the balance is chosen. An empty balance
    // type means debit, so the account's line, table code 1, carries 75 on the debit side.
    Aktar(Db(), Sayac(), Oku("yeni.csv", QByteArray("G-1;;;;;;75;\n"), {false, false, {}}), ayar);
    EXPECT_EQ(Acilislar(QStringLiteral("G-1")), QStringList({"2026-01-01|75.0000|0|1|75.0000|0.0000",
                                                             "2026-01-01|75.0000|0|0|0.0000|75.0000"}));

    // Two stored cards of one code cannot be updated.
    BelgeTest::Calistir(Db(), {"INSERT INTO CARI (KODU, UNVANI, PASIF) VALUES ('G-1', 'İKİZ', 'F')"});
    EXPECT_EQ(
        AktarimOrtak::HataMetinleri(Denetle(Db(), satirlar, ayar)),
        QStringList(
            {"1. satır: \"G-1\" cari kodu 2 cari kartında var; hangisinin güncelleneceği belli değil."}));
}

TEST_F(CariKartAktarimiTest, ACardTheDatabaseRefusesLeavesNeitherCardNorOpeningAndTheOnesBeforeStay) {
    const auto satirlar =
        Oku("ret.csv", QByteArray("R-1;Bir;;;;;10;\nR-2;İki;;;;;20;\n"), {false, false, {}});
    TAktarimAyarlari ayar;
    ayar.CalismaYili = 2026;
    // A value that cannot be stored fails the second card after its opening's rows were written.
    auto hatali = satirlar;
    // HESAP_TIPI is a number column, so the text makes the database refuse the row. The bad value
    // is put in after reading because Oku would have turned the word into a valid type.
    hatali[1].Alanlar.insert(QStringLiteral("HESAP_TIPI"), Variant(QStringLiteral("sayı değil")));
    EXPECT_ANY_THROW(Aktar(Db(), Sayac(), hatali, ayar));
    // The count of 1 alone does not say which card stayed; the opening of R-1 and the missing one
    // of R-2 do. A card and its opening are kept or dropped together, and a later failure does not
    // undo earlier cards.
    EXPECT_EQ(BelgeTest::Deger(Db(), "SELECT COUNT(*) FROM CARI WHERE KODU IN ('R-1', 'R-2')"),
              QStringLiteral("1"));
    EXPECT_EQ(Acilislar(QStringLiteral("R-1")).size(), 2);
    EXPECT_TRUE(Acilislar(QStringLiteral("R-2")).isEmpty());
}

TEST_F(CariKartAktarimiTest, TheUserStopsBetweenCards) {
    const auto satirlar = Oku("dur.csv", QByteArray("D-1;Bir\nD-2;İki\nD-3;Üç\n"), {false, false, {}});
    TAktarimAyarlari ayar;
    ayar.CalismaYili = 2026;
    // Returning false ends the run without an exception. With Konum < 2 the stop comes after two
    // cards, and those two stay stored, unlike a stop in the chart of accounts import, which adds
    // nothing.
    const auto sonuc = Aktar(Db(), Sayac(), satirlar, ayar, [](int Konum, int) { return Konum < 2; });
    EXPECT_TRUE(sonuc.Durduruldu);
    EXPECT_EQ(sonuc.Eklenen, 2);
    EXPECT_EQ(BelgeTest::Deger(Db(), "SELECT COUNT(*) FROM CARI WHERE KODU STARTING WITH 'D-'"),
              QStringLiteral("2"));
}

} // namespace

namespace {

TEST_F(CariKartAktarimiTest, CardsWrittenTogetherStayWholeWhenOneFails) {
    auto satirlar = Oku("toplu.csv", QByteArray("T-1;Bir\nT-2;İki\nT-3;Üç\n"), {false, false, {}});
    // These cards have no balance and so no opening to write. The middle one fails: T-1 before it
    // must stay, and T-3 must not be written although it is valid itself.
    satirlar[1].Alanlar.insert(QStringLiteral("VADE_GUN_SAYISI"), Variant(QStringLiteral("sayı değil")));
    TAktarimAyarlari ayar;
    ayar.CalismaYili = 2026;
    EXPECT_ANY_THROW(Aktar(Db(), Sayac(), satirlar, ayar));
    EXPECT_EQ(BelgeTest::Satirlar(Db(), "SELECT KODU FROM CARI WHERE KODU STARTING WITH 'T-' ORDER BY KODU"),
              QStringList({"T-1"}));
}

} // namespace

namespace {

// New and stored cards in turn in one batch: each row goes through the statement of its own
// columns, the stored card's columns not chosen left as they were.
TEST_F(CariKartAktarimiTest, NewAndStoredCardsInTurnEachWriteTheirOwnColumns) {
    // K-2 starts with a tax office of its own and no FATURA_UNVANI, so both a kept column and a
    // filled one can be seen afterwards.
    BelgeTest::Calistir(Db(), {"INSERT INTO CARI (KODU, UNVANI, VERGI_DAIRESI, PASIF) VALUES ('K-2', 'ESKİ', "
                               "'Vd', 'F')"});
    TAktarimAyarlari ayar;
    ayar.CalismaYili = 2026;
    ayar.MevcutlariGuncelle = true;
    // The list binds stored cards only. K-1 and K-3 are new and take their tax office from the
    // file, while K-2 keeps Vd although the file says Üsküdar.
    ayar.GuncellenecekAlanlar = {QStringLiteral("UNVANI")};
    const auto satirlar =
        Oku("karisik.csv", QByteArray("K-1;Bir;;;Kadıköy\nK-2;Yeni;;;Üsküdar\nK-3;Üç;;;Şile\n"),
            {false, false, {}});
    EXPECT_TRUE(Denetle(Db(), satirlar, ayar).empty());
    const auto sonuc = Aktar(Db(), Sayac(), satirlar, ayar);
    EXPECT_EQ(sonuc.Eklenen, 2);
    EXPECT_EQ(sonuc.Guncellenen, 1);
    // If the rows were written with one shared set of columns, either K-2 would show Üsküdar or
    // K-1 and K-3 would lose their tax offices.
    EXPECT_EQ(BelgeTest::Satirlar(Db(),
                                  "SELECT KODU || '|' || UNVANI || '|' || VERGI_DAIRESI || '|' || "
                                  "FATURA_UNVANI || '|' || PASIF FROM CARI WHERE KODU STARTING WITH 'K-' "
                                  "ORDER BY KODU"),
              QStringList({"K-1|Bir|Kadıköy|Bir|F", "K-2|Yeni|Vd|Yeni|F", "K-3|Üç|Şile|Üç|F"}));
}

} // namespace
