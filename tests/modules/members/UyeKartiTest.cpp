// The member record on a firm-year database: the proposed number, the row rules, save-as, the
// unique number, the detail rows and deleting a member.
#include "modules/members/UyeAltKayitlari.h"
#include "modules/members/UyeIsyerleri.h"
#include "platform/crypto/PasswordHash.h"
#include "tests/modules/members/UyeOrtami.h"

using namespace UyeTest;
using UyeKarti::TSatir;

namespace {

// Adds nothing of its own. The shared fixture empties UYE, ISLEMLER, LOG, GNL_NUMARALAR and the
// detail tables in SetUp, and the numbers and history sequences expected below count from that
// state.
class UyeKartiTesti : public TUyeTesti {};

TEST_F(UyeKartiTesti, AnEmptyTableProposesOneThenPastTheHighest) {
    EXPECT_EQ(UyeKarti::OnerilenUyeNo(Db()), 1);
    EXPECT_EQ(UyeKarti::OnerilenUyeNo(Db()), 1) << "proposing draws nothing";
    // The two numbers agree here, so the call draws from the counter: the next proposal is 2
    // although UYE still holds no member. With 40 against 2 they differ, and 40 comes back
    // unchanged.
    EXPECT_EQ(UyeKarti::SaklananUyeNo(Db(), 1, 1), 1);
    EXPECT_EQ(UyeKarti::OnerilenUyeNo(Db()), 2) << "past the number drawn at the save";
    EXPECT_EQ(UyeKarti::SaklananUyeNo(Db(), 40, 2), 40) << "a typed number is stored as typed";
    // Storing 7 moves the proposal to 8. The 40 above was only returned, not written to UYE, so it
    // does not lift the proposal to 41.
    Uye(7, "11111111111");
    EXPECT_EQ(UyeKarti::OnerilenUyeNo(Db()), 8);
}

TEST_F(UyeKartiTesti, TheRowRulesAndItsHistoryRow) {
    TSatir s;
    s["UY_UYE_NO"] = QStringLiteral("1");
    s["NC_ADI"] = QStringLiteral("ali");
    s["NC_SOYADI"] = QStringLiteral("şahin");
    s["AD_MAHALLE"] = QStringLiteral("MERKEZ");
    s["AD_IL"] = QStringLiteral("İSTANBUL");
    s["ETIKETLER"] = QString(250, u'x');
    s["INT_SIFRESI"] = QStringLiteral("gizli");
    s["UY_UYLIKTEN_CIKTI"] = false;
    s["UY_CIKIS_TARIH"] = TDateTime();
    s["NC_DOGUM_TARIHI"] = Gun(1980, 3, 15);
    // -1 asks for a new row, and the result is its ID. The last argument is the history text,
    // which LOG keeps as passed, in small letters, while the names in the row become capitals.
    const int id = UyeKarti::UyeKaydet(Db(), s, -1, QStringLiteral("ali şahin"));
    const QString sid = QString::number(id);
    // The save adds three values by itself: ADI_SOYADI joins both names, ADRESI_EV is put together
    // from the address parts with gaps for the empty ones, and NC_DINI gets a default. The false
    // mark becomes 'H', the empty date null, and the 250 characters are cut to 200.
    EXPECT_EQ(D("SELECT NC_ADI, NC_SOYADI, ADI_SOYADI, NC_DINI, UY_UYLIKTEN_CIKTI, UY_CIKIS_TARIH, "
                "CHAR_LENGTH(ETIKETLER), ADRESI_EV FROM UYE WHERE ID = " +
                sid)
                  .toStdString(),
              "ALİ|ŞAHİN|ALİ ŞAHİN|İSLAM|H|<null>|200|MERKEZ     NO:/    /İSTANBUL");
    EXPECT_EQ(D("SELECT ISLEM_TIPI, BELGE_TIPI, ACIKLAMA, BELGENO FROM LOG").toStdString(),
              "0|102|ali şahin|1");
    // The internet password is never kept in the clear.
    const QString sifre = D("SELECT INT_SIFRESI FROM UYE WHERE ID = " + sid);
    EXPECT_NE(sifre, QStringLiteral("gizli"));
    EXPECT_TRUE(crypto::verifyPassword(QStringLiteral("gizli"), sifre));

    // Saved again with the hash it read: unchanged; a cleared birth date becomes null.
    TSatir o = UyeKarti::UyeOku(Db(), id);
    o["NC_DOGUM_TARIHI"] = Variant::null();
    EXPECT_EQ(UyeKarti::UyeKaydet(Db(), o, id, QStringLiteral("ALİ ŞAHİN")), id);
    // Comparing the stored text itself shows that a hash is not hashed a second time; if it were,
    // the password would no longer verify after an edit.
    EXPECT_EQ(D("SELECT INT_SIFRESI, NC_DOGUM_TARIHI FROM UYE WHERE ID = " + sid),
              sifre + QStringLiteral("|<null>"));
    EXPECT_EQ(S("SELECT ISLEM_TIPI FROM LOG ORDER BY ID").join(u',').toStdString(), "0,1");
}

TEST_F(UyeKartiTesti, SaveAsKeepsTheOriginalAndNumbersAreUnique) {
    const int id = Uye(1, "11111111111");
    TSatir s = UyeKarti::UyeOku(Db(), id);
    s["NC_ADI"] = QStringLiteral("Veli");
    // With -1 the row is a new member and meets the original's number 1, so the save throws. Once
    // the number is 2, the copy gets a row of its own.
    EXPECT_THROW(UyeKarti::UyeKaydet(Db(), s, -1, QString()), UyeKarti::EUyeNoKullanilmis);
    s["UY_UYE_NO"] = QStringLiteral("2");
    const int kopya = UyeKarti::UyeKaydet(Db(), s, -1, QString());
    EXPECT_NE(kopya, id);
    EXPECT_EQ(S("SELECT UY_UYE_NO, NC_ADI FROM UYE ORDER BY ID").join(u',').toStdString(), "1|ALİ,2|VELİ");
}

TEST_F(UyeKartiTesti, HeaderTitleCountsCompletedYears) {
    // Only completed years count: on 10 December a birthday on the 11th still gives 45, while one
    // on the day itself counts. Ages below ten get a leading zero, and without a birth date the
    // age part is dropped.
    struct {
        TDateTime Dogum, Bugun;
        const char* Metin;
    } const Durumlar[] = {
        {Gun(1980, 3, 15), Gun(2026, 12, 10), "ALİ ŞAHİN - 46 Yaşında"},
        {Gun(1980, 12, 11), Gun(2026, 12, 10), "ALİ ŞAHİN - 45 Yaşında"},
        {Gun(2020, 12, 10), Gun(2026, 12, 10), "ALİ ŞAHİN - 06 Yaşında"},
        {TDateTime(), Gun(2026, 12, 10), "ALİ ŞAHİN"},
    };
    for (const auto& d : Durumlar)
        EXPECT_EQ(UyeKarti::BaslikMetni(QStringLiteral("ALİ"), QStringLiteral("ŞAHİN"), d.Dogum, d.Bugun),
                  QString::fromUtf8(d.Metin));
}

TEST_F(UyeKartiTesti, DeleteGoesByIdAndNotWithAccountRows) {
    const int a = Uye(5, "11111111111");
    Calistir(Db(), {"INSERT INTO UYE (UY_UYE_NO, NC_ADI) VALUES (6, 'X')"});
    EXPECT_TRUE(UyeKarti::SilinemezNedeni(Db(), 5).isEmpty());
    Calistir(
        Db(),
        {"INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, UYE_NO, BORC) VALUES (9, 61, 34, '6', 1)"});
    EXPECT_TRUE(UyeKarti::SilinemezNedeni(Db(), 6).startsWith(
        QStringLiteral("\"6\" Nolu Üye Hesabı işlem görmüştür.")));
    // Passes a + 1 as long as member a can be read, otherwise 0. Nothing may be deleted here, and
    // the next call shows that a is still in place.
    EXPECT_FALSE(UyeKarti::UyeSil(Db(), UyeKarti::UyeOku(Db(), a).isEmpty() ? 0 : a + 1));
    EXPECT_TRUE(UyeKarti::UyeSil(Db(), a));
    EXPECT_EQ(S("SELECT UY_UYE_NO FROM UYE").join(u',').toStdString(), "6");
    EXPECT_EQ(D("SELECT ISLEM_TIPI, BELGE_TIPI, BELGENO FROM LOG WHERE ISLEM_TIPI = 2").toStdString(),
              "2|102|5");
}

TEST_F(UyeKartiTesti, DetailRowsAreWrittenAtOnceWithTheirHistory) {
    using namespace UyeAltKayitlari;
    TSatir aile;
    aile["YAKINLIGI"] = QStringLiteral("Eşi");
    aile["NC_ADI"] = QStringLiteral("Ayşe");
    aile["NC_SOYADI"] = QStringLiteral("Şahin");
    aile["NC_DOGUM_TARIHI"] = Gun(1985, 1, 2);
    aile["INT_SIFRESI"] = QStringLiteral("parola");
    const int id = SatirYaz(Db(), atAile, 3, aile, -1);
    EXPECT_EQ(D("SELECT UYE_NO, NC_ADI FROM UYEAILE WHERE ID = " + QString::number(id)).toStdString(),
              "3|Ayşe");
    EXPECT_NE(D("SELECT INT_SIFRESI FROM UYEAILE"), QStringLiteral("parola"));
    // Editing with an emptied date stores null; a row deleted meanwhile is written anew.
    aile["NC_DOGUM_TARIHI"] = TDateTime();
    EXPECT_EQ(SatirYaz(Db(), atAile, 3, aile, id), id);
    EXPECT_EQ(D("SELECT NC_DOGUM_TARIHI FROM UYEAILE").toStdString(), "<null>");
    EXPECT_TRUE(SatirSil(Db(), atAile, id));
    // The ID is given but its row is gone, so a new row with a higher ID is inserted. A caller has
    // to go on with the returned ID, not the one it passed.
    EXPECT_GT(SatirYaz(Db(), atAile, 3, aile, id), id);
    // An insert is logged as 0 and an edit as 1. The row written anew still counts as an edit
    // because an ID was passed, and SatirSil adds no history row.
    EXPECT_EQ(S("SELECT ISLEM_TIPI, BELGE_TIPI, ACIKLAMA FROM LOG ORDER BY ID").join(u',').toStdString(),
              "0|113|Ayşe Şahin,1|113|Ayşe Şahin,1|113|Ayşe Şahin");

    TSatir kurs;
    kurs["SINIF_ADI"] = QStringLiteral("A");
    kurs["DERS_ADI"] = QStringLiteral("1");
    kurs["BASLAMA_TARIHI"] = Gun(2026, 1, 5);
    SatirYaz(Db(), atKurs, 3, kurs, -1);
    ASSERT_EQ(Satirlar(Db(), atKurs, 3).size(), 1u);
    EXPECT_TRUE(Satirlar(Db(), atKurs, 4).empty());
    EXPECT_EQ(D("SELECT COUNT(*) FROM LOG WHERE BELGE_TIPI <> 113").toStdString(), "0");
}

TEST_F(UyeKartiTesti, AWorkplaceIsOfferedTheNextCodeOfTheLastOne) {
    // The shared fixture does not empty this table.
    Calistir(Db(), {"DELETE FROM UYEISYERI"});
    EXPECT_EQ(UyeIsyerleri::SonrakiIsyeriKodu(Db()), QStringLiteral("0000001"));
    // IS0007 is stored last, so IS0008 is offered: prefix and zero padding stay and the number
    // grows by one. Going by the highest code would give IS0100.
    Calistir(Db(), {"INSERT INTO UYEISYERI (ISYERI_KODU, UNVANI) VALUES ('IS0099', 'A')",
                    "INSERT INTO UYEISYERI (ISYERI_KODU, UNVANI) VALUES ('IS0007', 'B')"});
    // The last one stored, not the highest code.
    EXPECT_EQ(UyeIsyerleri::SonrakiIsyeriKodu(Db()), QStringLiteral("IS0008"));
    EXPECT_TRUE(UyeIsyerleri::IsyeriKoduVar(Db(), QStringLiteral("IS0099")));
    EXPECT_FALSE(UyeIsyerleri::IsyeriKoduVar(Db(), QStringLiteral("IS0100")));
}

TEST(UyeAileMetinleri, CodedColumnsShowTheirTexts) {
    using UyeAltKayitlari::AileKodMetni;
    EXPECT_EQ(AileKodMetni("NC_CINSIYETI", -1), QString());
    EXPECT_EQ(AileKodMetni("NC_CINSIYETI", 1), QStringLiteral("Kadın"));
    EXPECT_EQ(AileKodMetni("TAHSILI", 10), QStringLiteral("Öğrenci Değil"));
    // For this column the value 3 has no text and comes back as its digits, whereas -1 above gives
    // an empty string.
    EXPECT_EQ(AileKodMetni("NC_VERILIS_NEDENI", 3), QStringLiteral("3"));
}

} // namespace
