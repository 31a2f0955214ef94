// Agenda entries of documents, cheques and law-file events: lead times from the reminder text, the
// start from the due date and time, one entry per record, and records of three sources that
// share an id kept apart.
#include "modules/documents/Ajanda.h"
#include "modules/documents/BelgeYazici.h"
#include "tests/modules/documents/BelgeOrtami.h"
#include "tests/modules/documents/SahteBelgeEkranlari.h"

using namespace OrtakIslemler;
using namespace BelgeTest;

namespace {

// A leading number is multiplied by the length of its unit in minutes. A text without a leading
// digit or with a unit that is not known gives 0, which is also the value of "Zamanında", so a
// caller cannot tell these cases apart.
TEST(AjandaSuresi, MinutesFromTheReminderText) {
    // "  4   saat" is 4 * 60 = 240, so extra blanks and a missing "Önce" do not matter, and "2 GÜN
    // ÖNCE" shows that capitals do not either. "bir saat önce" has its number as a word and "5 ay
    // önce" counts in months; both give 0.
    const std::pair<const char*, int> tablo[] = {
        {"Zamanında", 0},
        {"15 Dakika Önce", 15},
        {"30 Dakika Önce", 30},
        {"1 Saat Önce", 60},
        {"2 Saat Önce", 120},
        {"3 Saat Önce", 180},
        {"1 Gün Önce", 1440},
        {"2 Gün Önce", 2880},
        {"3 Gün Önce", 4320},
        {"1 Hafta Önce", 10080},
        {"2 GÜN ÖNCE", 2880},
        {"  4   saat", 240},
        {"", 0},
        {"saat", 0},
        {"bir saat önce", 0},
        {"5 ay önce", 0},
    };
    for (const auto& [metin, dakika] : tablo)
        EXPECT_EQ(HatirlatmaSuresiMetni(QString::fromUtf8(metin)), dakika) << metin;
}

// The result is the day of the first argument plus the time read from the second. Adding 0.75 to
// the day sets it to 18:00, yet 09:30 is still expected.
TEST(AjandaSuresi, StartFromTheDateAndTimeText) {
    const TDateTime gun = DateTimeUtils::EncodeDate(2025, 3, 14);
    // The due date's own time of day does not count, only the time text.
    EXPECT_EQ(AjandaBaslangici(gun + 0.75, QStringLiteral("09:30")),
              DateTimeUtils::EncodeDateTime(2025, 3, 14, 9, 30, 0, 0));
    // An hour of one digit is accepted.
    EXPECT_EQ(AjandaBaslangici(gun, QStringLiteral("8:05")),
              DateTimeUtils::EncodeDateTime(2025, 3, 14, 8, 5, 0, 0));
    // An empty time is not an error: the entry starts at midnight of the due day.
    EXPECT_EQ(AjandaBaslangici(gun, QString()), gun);
    // A time text that is present but cannot be read gives the current moment, not the due day.
    // "12:61" has a valid hour, so the minutes are checked too.
    for (const char* bozuk : {"25:00", "saat", "12:61"}) {
        // The clock is read before and after the call, because the exact moment the function takes
        // cannot be known; the result has to lie between the two readings.
        const TDateTime once = DateTimeUtils::Now();
        const TDateTime t = AjandaBaslangici(gun, QString::fromLatin1(bozuk));
        EXPECT_GE(t.value, once.value) << bozuk;
        EXPECT_LE(t.value, DateTimeUtils::Now().value) << bozuk;
    }
}

// The fake screens are a member, so they are installed before SetUp runs, and each test starts
// with a refresh counter of its own at zero.
class Ajanda : public TBelgeTesti {
protected:
    void SetUp() override {
        TBelgeTesti::SetUp();
        // Ids 9100 to 9199 belong to this fixture. Clearing them lets a test compare complete
        // lists of entries, and deleting the account first keeps the insert from meeting a
        // leftover row. Title and name of this account appear joined as "Ege Ticaret Ayşe Kaya" in
        // captions and messages.
        Calistir(
            Db(),
            {"DELETE FROM AJANDA WHERE ISLEM_ID BETWEEN 9100 AND 9199",
             "DELETE FROM CARI WHERE KODU = 'AJ-120'",
             "INSERT INTO CARI (KODU, UNVANI, ADI_SOYADI) VALUES ('AJ-120', 'Ege Ticaret', 'Ayşe Kaya')"});
    }
    void TearDown() override { TBelgeTesti::TearDown(); }
    // Gives one string per entry with the columns joined by "|". A doubled entry therefore shows
    // up as an extra string, and the order by source and then ID keeps the comparison stable.
    QStringList Girisler(int Id) {
        return Satirlar(Db(),
                        QStringLiteral("SELECT KAYNAK, ISLEM_KODU, CAPTION, START1, REMINDERMINUTES, "
                                       "KULLANICI_NO FROM AJANDA WHERE ISLEM_ID = %1 ORDER BY KAYNAK, ID")
                            .arg(Id));
    }
    // The due date and SAAT together give the start, 31.03.2025 10:15, and "1 Gün Önce" gives 1440
    // minutes. The raw amount 11805000 counts ten-thousandths, so it is 1180.5.
    static TIslemListesiKaydi Belge(int Id, const char* No) {
        TIslemListesiKaydi k;
        k.ISLEM_ID = Id;
        k.ISLEM_KODU = ikSatisFaturasi;
        k.BELGE_NO = QString::fromLatin1(No);
        k.CARI_KOD = QStringLiteral("AJ-120");
        k.TARIH = DateTimeUtils::EncodeDate(2025, 3, 1);
        k.VADE = DateTimeUtils::EncodeDate(2025, 3, 31);
        k.SAAT = QStringLiteral("10:15");
        k.HATIRLATMA_ZAMANI = QStringLiteral("1 Gün Önce");
        k.TUTAR = Currency::fromRaw(11805000);
        k.DOVIZ_CINSI = 1;
        k.DOVIZ_TUTAR = Currency(40);
        k.NOTLAR = QStringLiteral("Kargo ile");
        return k;
    }
    // No time and no currency are set here: the tests expect the entry at 08:00 of the due date,
    // with "TL" and a foreign amount of 0 in its message.
    static TKambiyoKayitlari Cek(int Id) {
        TKambiyoKayitlari c;
        c.ID = Id;
        c.KAMBIYO_TURU = 0;
        c.BELGE_NO = QStringLiteral("C-77");
        c.BANKA = QStringLiteral("Ziraat");
        c.SUBE = QStringLiteral("Konak");
        c.CARI_KOD = QStringLiteral("AJ-120");
        c.VADESI = DateTimeUtils::EncodeDate(2025, 4, 30);
        c.TUTAR = Currency(2500);
        return c;
    }
    TSahteBelgeEkranlari fEkranlar;
};

// The second write has to find the row of the first and replace its caption, start and reminder. A
// plain insert would leave two strings in the list.
TEST_F(Ajanda, ADocumentSavedTwiceKeepsOneEntryWithTheLastTexts) {
    TIslemListesiKaydi b = Belge(9101, "A-1");
    BelgeAjandaKaydiYaz(Db(), b);
    b.BELGE_NO = QStringLiteral("A-2");
    b.SAAT = QStringLiteral("16:40");
    b.HATIRLATMA_ZAMANI = QStringLiteral("2 Saat Önce");
    BelgeAjandaKaydiYaz(Db(), b);
    EXPECT_EQ(Girisler(9101), QStringList({"1|13|A-2 " + IslemKoduUzunMetni(ikSatisFaturasi) +
                                           " Ege Ticaret Ayşe Kaya|31.03.2025 16:40:00|120|AHMET"}));
    // Each write made without a caller's transaction refreshes the agenda screen once, even when
    // it only updates.
    EXPECT_EQ(fEkranlar.AjandaYenileme, 2);
    // The finish and the reminder date are moved along with the start; all three must show the new
    // 16:40.
    EXPECT_EQ(Satirlar(Db(),
                       "SELECT TYPE1, FINISH, OPTIONS, RECURRENCEINDEX, REMINDERDATA, STATE, LABELCOLOR "
                       "FROM AJANDA WHERE ISLEM_ID = 9101"),
              QStringList({"0|31.03.2025 16:40:00|6|-1|31.03.2025 16:40:00|2|8689404"}));
    // The message is compared character by character, so the blanks inside the labels count as
    // well.
    const QString beklenen =
        QStringList({"Belge Türü      :" + IslemKoduUzunMetni(ikSatisFaturasi),
                     "Cari                :Ege Ticaret Ayşe Kaya", "Belge No        :A-2",
                     "Belge Tarihi    :01.03.2025", "Vade Tarihi     :31.03.2025",
                     "Orinal Belge   :Yerel Para", "Yerel Para      :1180,5", "Döviz Cinsi     :USD",
                     "Döviz Tutarı   :40", "------NOTLAR------", "Kargo ile", "", "", ""})
            .join(QStringLiteral("\r\n"));
    // The expected text ends in empty lines; trimmed() removes those line breaks before the
    // comparison.
    EXPECT_EQ(Deger(Db(), "SELECT MESSAGE1 FROM AJANDA WHERE ISLEM_ID = 9101"), beklenen.trimmed());
}

// An entry is identified by its ISLEM_ID together with KAYNAK: 1 for a document, 2 for a cheque, 3
// for a law-file event. Looking up by the id alone would let each of these writes overwrite
// another's entry.
TEST_F(Ajanda, ADocumentAChequeAndALawFileEventWithTheSameIdNeverCollide) {
    BelgeAjandaKaydiYaz(Db(), Belge(9102, "F-9"));
    KambiyoAjandaKaydiYaz(Db(), 9102, Cek(9102), QStringLiteral("3 Gün Önce"));
    HukukAjandaKaydiYaz(Db(), QStringLiteral("13:00"), 9102, QStringLiteral("1 Hafta Önce"),
                        DateTimeUtils::EncodeDate(2025, 5, 2), QStringLiteral("Duruşma\rnotlar"),
                        QStringLiteral("Dava 12 - Duruşma"));
    // Each one written again stays its own single entry.
    BelgeAjandaKaydiYaz(Db(), Belge(9102, "F-10"));
    KambiyoAjandaKaydiYaz(Db(), 9102, Cek(9102), QStringLiteral("1 Gün Önce"));
    HukukAjandaKaydiYaz(Db(), QStringLiteral("14:00"), 9102, QStringLiteral("Zamanında"),
                        DateTimeUtils::EncodeDate(2025, 5, 2), QStringLiteral("Duruşma"),
                        QStringLiteral("Dava 12 - Duruşma"));
    const QString fatura = IslemKoduUzunMetni(ikSatisFaturasi);
    // The cheque went from three days to one, so 4320 became 1440, and the event moved from 13:00
    // to 14:00 with 0 minutes. Only the document entry carries an operation code; the other two
    // have 0.
    EXPECT_EQ(Girisler(9102),
              QStringList({"1|13|F-10 " + fatura + " Ege Ticaret Ayşe Kaya|31.03.2025 10:15:00|1440|AHMET",
                           "2|0|" + KambiyoTuruMetni(0) +
                               "-C-77-Ziraat-Ege Ticaret Ayşe Kaya|30.04.2025 08:00:00|1440|AHMET",
                           "3|0|Dava 12 - Duruşma|02.05.2025 14:00:00|0|AHMET"}));

    // The document reads its own reminder; deleting it leaves the other two.
    QString metin;
    HatirlatmaZamaniOku(Db(), nullptr, 9102, metin);
    EXPECT_EQ(metin, "1 Gün Önce");
    AjandaKaydiniSil(Db(), 9102, akBelge);
    EXPECT_EQ(Girisler(9102).size(), 2);
    // The variable is set to a text other than the deleted reminder, so a stale read and an
    // untouched value can be told apart.
    metin = QStringLiteral("Zamanında");
    HatirlatmaZamaniOku(Db(), nullptr, 9102, metin);
    EXPECT_EQ(metin, "Zamanında"); // no entry: left as it was
    AjandaKaydiniSil(Db(), 9102, akKambiyo);
    EXPECT_EQ(Satirlar(Db(), "SELECT KAYNAK FROM AJANDA WHERE ISLEM_ID = 9102"), QStringList({"3"}));
}

TEST_F(Ajanda, AChequeEntryTextsAndAnEntryWrittenBeforeSourcesWereKept) {
    // An entry of an earlier version (no source) is taken over, not doubled.
    Calistir(Db(), {"INSERT INTO AJANDA (ISLEM_ID, CAPTION, REMINDERMINUTES) VALUES (9103, 'eski', 15)"});
    // The row inserted above has a null KAYNAK. The write sets its source to 2 and its minutes
    // from 15 to 30, and one row remains.
    KambiyoAjandaKaydiYaz(Db(), 9103, Cek(9103), QStringLiteral("30 Dakika Önce"));
    EXPECT_EQ(Satirlar(Db(), "SELECT KAYNAK, REMINDERMINUTES FROM AJANDA WHERE ISLEM_ID = 9103"),
              QStringList({"2|30"}));
    const QString beklenen =
        QStringList({"Belge Türü      :" + KambiyoTuruMetni(0), "Belge No        :C-77",
                     "Cari               :Ege Ticaret Ayşe Kaya", "Banka Adı       :Ziraat",
                     "Şubesi            :Konak", "Orinal Belge   :Yerel Para", "Yerel Para      :2500",
                     "Döviz Cinsi     :TL", "Döviz Tutarı   :0", "Vadesi           :30.04.2025"})
            .join(QStringLiteral("\r\n"));
    EXPECT_EQ(Deger(Db(), "SELECT MESSAGE1 FROM AJANDA WHERE ISLEM_ID = 9103"), beklenen);

    // Deleting what is not there changes nothing and refreshes nothing.
    const int once = fEkranlar.AjandaYenileme;
    // SetUp has cleared id 9199, so there is nothing to delete, and the counter is compared with
    // its value just before the call.
    AjandaKaydiniSil(Db(), 9199, akHukuk);
    EXPECT_EQ(fEkranlar.AjandaYenileme, once);
}

// With a transaction passed in, the write neither commits nor refreshes the screens; both are left
// to the caller.
TEST_F(Ajanda, WritesInTheCallersTransactionWaitForItsCommit) {
    fb::Transaction tr(&Db());
    tr.TRParams = fb::Transaction::WriteParams();
    tr.StartTransaction();
    BelgeAjandaKaydiYaz(Db(), Belge(9104, "T-1"), &tr);
    // Girisler reads through Db() and not through tr, so it cannot see the row that is still
    // uncommitted.
    EXPECT_TRUE(Girisler(9104).isEmpty());
    EXPECT_EQ(fEkranlar.AjandaYenileme, 0) << "nothing to read before the commit";
    // After the rollback no entry may remain, which shows that the write did not commit on a
    // connection or transaction of its own.
    tr.Rollback();
    EXPECT_TRUE(Girisler(9104).isEmpty());
}

} // namespace
