// History rows of LOG, the print counter and the record history of a document.
#include "modules/common/LogYazici.h"
#include "tests/modules/documents/BelgeOrtami.h"

using namespace OrtakIslemler;
using namespace BelgeTest;

namespace {

using LogYazici = TBelgeTesti;

// Writes one row for a document and one for a master record, then reads both back as text. The
// type of document and the user come along with each row.
TEST_F(LogYazici, RowsForDocumentsAndMasterRecords) {
    Calistir(Db(), {"DELETE FROM LOG"});
    // Longer than the 30 characters the row keeps. A letter outside ASCII takes two bytes in
    // UTF-8, so the length 30 shows that the cut counts characters; the description of 150 is cut
    // to 100 likewise.
    MurvaDB::AktifKullanici->AdiSoyadi = QString(50, u'Ş');
    // Day 45352 is 01.03.2024, and the raw amount counts ten-thousandths: 1234567 is 123,4567.
    LogYaz(Db(), ltKayit, 13, QString(150, u'ç'), 8001, TDateTime(45352), QStringLiteral("A 0001"),
           Currency::fromRaw(1234567));
    // A master record has no document number of its own, so ISLEM_ID is 0 and its code goes into
    // BELGENO. The empty date is stored as null.
    LogYaz(Db(), ltKayit, 97, QStringLiteral("Kavlor Ltd."), 0, TDateTime(), QStringLiteral("120 01"),
           Currency());
    EXPECT_EQ(Satirlar(Db(),
                       "SELECT ISLEM_TIPI, KULLANICI_NO, CHAR_LENGTH(KULLANICI_ADI), BELGE_TIPI, ISLEM_ID, "
                       "TARIH, BELGENO, CHAR_LENGTH(ACIKLAMA), TUTAR FROM LOG ORDER BY ID")
                  .join(u'\n')
                  .toStdString(),
              "0|AHMET|30|13|8001|01.03.2024|A 0001|100|123,4567\n"
              "0|AHMET|30|97|0|<null>|120 01|11|0");
    // LogYaz is given no time, so ZAMAN is filled on writing; a window of one minute is checked
    // since the exact moment cannot be known.
    EXPECT_EQ(Deger(Db(), "SELECT COUNT(*) FROM LOG WHERE ZAMAN > DATEADD(-1 MINUTE TO CURRENT_TIMESTAMP)")
                  .toStdString(),
              "2");
}

TEST_F(LogYazici, PrintCounterStartsFromNullAndIgnoresMissingDocuments) {
    // The row is written without a print count. In SQL null plus 1 stays null, so the first
    // increment has to treat null as 0 to return 1.
    Calistir(Db(), {"INSERT INTO ISLEMLISTE (ISLEM_ID) VALUES (8101)"});
    EXPECT_EQ(YazdirmaSayisiArttir(Db(), 8101), 1);
    EXPECT_EQ(YazdirmaSayisiArttir(Db(), 8101), 2);
    // No such document: the result is 0 and, as the next check shows, the counter of 8101 stays at
    // 2.
    EXPECT_EQ(YazdirmaSayisiArttir(Db(), 8199), 0);
    EXPECT_EQ(Deger(Db(), "SELECT YAZDIRMA_SAYISI FROM ISLEMLISTE WHERE ISLEM_ID = 8101").toStdString(), "2");
}

TEST_F(LogYazici, HistoryOfADocumentNewestFirst) {
    EXPECT_TRUE(KayitGecmisiOku(Db(), 8201).empty());
    // Inserted out of time order, so the sort must come from the reading: types 3, 1, 0 for 3, 2
    // and 1 March. The row of 8202 is the latest of all and would lead if the document were not
    // filtered.
    Calistir(Db(), {"INSERT INTO LOG (ISLEM_TIPI, ZAMAN, ISLEM_ID) VALUES (0, '2024-03-01 10:00', 8201)",
                    "INSERT INTO LOG (ISLEM_TIPI, ZAMAN, ISLEM_ID) VALUES (3, '2024-03-03 10:00', 8201)",
                    "INSERT INTO LOG (ISLEM_TIPI, ZAMAN, ISLEM_ID) VALUES (1, '2024-03-02 10:00', 8201)",
                    "INSERT INTO LOG (ISLEM_TIPI, ZAMAN, ISLEM_ID) VALUES (2, '2024-03-09 10:00', 8202)"});
    QStringList tipler;
    for (const TLogSatiri& s : KayitGecmisiOku(Db(), 8201))
        tipler << LogIslemTipiMetni(s.ISLEM_TIPI);
    EXPECT_EQ(tipler.join(u',').toStdString(), "Yazdır,Değiştirildi,Kayıt");
    EXPECT_EQ(LogIslemTipiMetni(4).toStdString(), "Kayıt-Çoğalt");
    // A type without a text of its own is shown as its number.
    EXPECT_EQ(LogIslemTipiMetni(9).toStdString(), "9");
}

TEST_F(LogYazici, HistoryOfAMasterRecordByKindAndCode) {
    // The last two rows are dated latest, so either would come first if the kind, the code or
    // ISLEM_ID 0 were left out of the search.
    Calistir(
        Db(),
        {"DELETE FROM LOG WHERE BELGE_TIPI = 104",
         "INSERT INTO LOG (ISLEM_TIPI, ZAMAN, KULLANICI_NO, KULLANICI_ADI, BELGE_TIPI, ISLEM_ID, BELGENO) "
         "VALUES (0, '2024-03-01 10:00', 'AHMET', 'Ahmet Yılmaz', 104, 0, 'D1')",
         "INSERT INTO LOG (ISLEM_TIPI, ZAMAN, KULLANICI_NO, KULLANICI_ADI, BELGE_TIPI, ISLEM_ID, BELGENO) "
         "VALUES (1, '2024-03-02 10:00', 'AYSE', 'Ayşe Kaya', 104, 0, 'D1')",
         "INSERT INTO LOG (ISLEM_TIPI, ZAMAN, KULLANICI_NO, KULLANICI_ADI, BELGE_TIPI, ISLEM_ID, BELGENO) "
         "VALUES (3, '2024-03-03 10:00', 'CAN', 'Can Er', 104, 0, 'D1')",
         // Another card of the kind, and a document that happens to carry the code.
         "INSERT INTO LOG (ISLEM_TIPI, ZAMAN, BELGE_TIPI, ISLEM_ID, BELGENO) "
         "VALUES (1, '2024-03-04 10:00', 104, 0, 'D2')",
         "INSERT INTO LOG (ISLEM_TIPI, ZAMAN, BELGE_TIPI, ISLEM_ID, BELGENO) "
         "VALUES (1, '2024-03-05 10:00', 104, 77, 'D1')"});
    // The newest of the three rows is a print, type 3, so the name of the last saver comes from
    // the change before it, type 1.
    const std::vector<TLogSatiri> r = KartGecmisiOku(Db(), 104, QStringLiteral("D1"));
    QStringList tipler;
    for (const TLogSatiri& s : r)
        tipler << QString::number(s.ISLEM_TIPI);
    EXPECT_EQ(tipler, (QStringList{"3", "1", "0"}));
    // A print is no save.
    EXPECT_EQ(SonKaydedenAdi(r), QStringLiteral("Ayşe Kaya"));
    // An empty history gives an empty name.
    EXPECT_TRUE(SonKaydedenAdi({}).isEmpty());
}

} // namespace
