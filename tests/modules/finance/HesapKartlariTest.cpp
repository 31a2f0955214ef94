// Bank accounts and cash boxes written, renamed and deleted on a real firm-year: codes unique and
// not empty, a code change carried into every row that names the code in one go, a delete refused
// while any movement names it, and the balances the picker and the list show.
#include "modules/finance/BankaHesaplari.h"
#include "modules/finance/Kasalar.h"
#include "tests/modules/documents/BelgeOrtami.h"

using namespace BelgeTest;
using namespace HesapKartlari;

namespace {

class HesapKartlariTesti : public TBelgeTesti {
protected:
    void SetUp() override {
        TBelgeTesti::SetUp();
        Temizle();
    }
    // The rows a case writes by hand carry fixed document ids that a document saved later in the
    // program may be given: they go with the case.
    void TearDown() override {
        Temizle();
        TBelgeTesti::TearDown();
    }
    void Temizle() {
        Calistir(Db(), {"DELETE FROM BANKALAR", "DELETE FROM KASA", "DELETE FROM ISLEMLER",
                        "DELETE FROM ISLEMLISTE", "DELETE FROM KAMBIYO", "DELETE FROM BANKA_LISTE"});
    }
    int Banka(const QString& Kod, const QString& Ad = QStringLiteral("ZİRAAT")) {
        int id = -1;
        EXPECT_EQ(Kaydet(Db(), BankaHesaplari::BankaTanimi(), id,
                         {{"KODU", Variant(Kod)},
                          {"BANKA_ADI", Variant(Ad)},
                          {"HESAP_TIPI", Variant(0)},
                          {"PASIF", Variant(QStringLiteral("F"))}}),
                  kkKaydedildi);
        return id;
    }
    // One posting row of a document on the account.
    void Satir(const char* Sutun, const QString& Kod, int TabloKodu, const char* Borc, const char* Alacak,
               int IslemKodu = 22, const char* Tarih = "2024-03-01") {
        Calistir(Db(),
                 {QStringLiteral(
                      "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, %1, TARIH, BORC, ALACAK, "
                      "DOVIZLI_BORC, DOVIZLI_ALACAK) VALUES (1, %2, %3, '%4', '%5', %6, %7, %6, %7)")
                      .arg(QLatin1String(Sutun))
                      .arg(IslemKodu)
                      .arg(TabloKodu)
                      .arg(Kod, QLatin1String(Tarih), QLatin1String(Borc), QLatin1String(Alacak))});
    }
};

TEST_F(HesapKartlariTesti, CodesAreUniqueAndNotEmptyAndTheCardsOtherColumnsOnly) {
    const int id = Banka(QStringLiteral("01"));
    EXPECT_GT(id, 0);
    int yeni = -1;
    EXPECT_EQ(Kaydet(Db(), BankaHesaplari::BankaTanimi(), yeni, {{"KODU", Variant(QStringLiteral(" 01 "))}}),
              kkKodVar);
    EXPECT_EQ(Kaydet(Db(), BankaHesaplari::BankaTanimi(), yeni, {{"KODU", Variant(QStringLiteral("  "))}}),
              kkKodBos);
    EXPECT_EQ(yeni, -1);
    // A change keeps the stored code whatever the values say, and a column the card does not
    // keep (ID) is never written.
    int ayni = id;
    EXPECT_EQ(Kaydet(Db(), BankaHesaplari::BankaTanimi(), ayni,
                     {{"KODU", Variant(QStringLiteral("99"))},
                      {"RUMUZ", Variant(QStringLiteral("Maaş"))},
                      {"ID", Variant(12345)}}),
              kkKaydedildi);
    EXPECT_EQ(ayni, id);
    EXPECT_EQ(Satirlar(Db(), "SELECT ID, KODU, RUMUZ, BANKA_ADI FROM BANKALAR"),
              QStringList{QStringLiteral("%1|01|Maaş|ZİRAAT").arg(id)});
    // A row another user deleted meanwhile is added again.
    Calistir(Db(), {"DELETE FROM BANKALAR"});
    int gitti = id;
    EXPECT_EQ(Kaydet(Db(), BankaHesaplari::BankaTanimi(), gitti, {{"KODU", Variant(QStringLiteral("01"))}}),
              kkKaydedildi);
    EXPECT_EQ(Deger(Db(), "SELECT COUNT(*) FROM BANKALAR WHERE KODU = '01'"), "1");
}

TEST_F(HesapKartlariTesti, ACodeChangeMovesEveryRowOfTheCodeInOneGo) {
    const int id = Banka(QStringLiteral("01"));
    Banka(QStringLiteral("02"));
    Satir("BANKA_KOD", QStringLiteral("01"), 5, "100", "0");
    Satir("BANKA_KOD", QStringLiteral("02"), 5, "7", "0");
    Calistir(Db(), {"INSERT INTO ISLEMLISTE (ISLEM_ID, ISLEM_KODU, BANKA_KOD) VALUES (1, 22, '01')",
                    "INSERT INTO KAMBIYO (ID, KAMBIYO_TURU, BANKA_KOD) VALUES (1, 0, '01')"});
    int i = id;
    // The new code of another account is refused and nothing moves.
    EXPECT_EQ(Kaydet(Db(), BankaHesaplari::BankaTanimi(), i, {}, QStringLiteral("02")), kkYeniKodVar);
    EXPECT_EQ(Deger(Db(), "SELECT COUNT(*) FROM ISLEMLER WHERE BANKA_KOD = '01'"), "1");
    EXPECT_EQ(Kaydet(Db(), BankaHesaplari::BankaTanimi(), i, {}, QStringLiteral("05")), kkKaydedildi);
    EXPECT_EQ(Satirlar(Db(), "SELECT KODU FROM BANKALAR ORDER BY KODU"), QStringList({"02", "05"}));
    EXPECT_EQ(Satirlar(Db(), "SELECT BANKA_KOD FROM ISLEMLER ORDER BY BANKA_KOD"), QStringList({"02", "05"}));
    EXPECT_EQ(Deger(Db(), "SELECT BANKA_KOD FROM ISLEMLISTE"), "05");
    EXPECT_EQ(Deger(Db(), "SELECT BANKA_KOD FROM KAMBIYO"), "05");
    EXPECT_EQ(BankaHesaplari::BankaBakiyesi(Db(), QStringLiteral("05")).Bakiye, Currency(100));
}

TEST_F(HesapKartlariTesti, ADeleteIsRefusedWhileAnyRowNamesTheCode) {
    Banka(QStringLiteral("01"));
    Banka(QStringLiteral("02"));
    Banka(QStringLiteral("03"));
    // A row of a deleted document counts; so does a cheque held at the bank.
    Satir("BANKA_KOD", QStringLiteral("01"), 5, "10", "0", 66);
    Calistir(Db(), {"INSERT INTO KAMBIYO (ID, KAMBIYO_TURU, BANKA_KOD) VALUES (2, 0, '02')"});
    EXPECT_EQ(Sil(Db(), BankaHesaplari::BankaTanimi(), QStringLiteral("01")), ksKullaniliyor);
    EXPECT_EQ(Sil(Db(), BankaHesaplari::BankaTanimi(), QStringLiteral("02")), ksKullaniliyor);
    EXPECT_EQ(Sil(Db(), BankaHesaplari::BankaTanimi(), QStringLiteral("03")), ksSilindi);
    EXPECT_EQ(Sil(Db(), BankaHesaplari::BankaTanimi(), QStringLiteral("03")), ksBulunamadi);
    EXPECT_EQ(Satirlar(Db(), "SELECT KODU FROM BANKALAR ORDER BY KODU"), QStringList({"01", "02"}));
}

TEST_F(HesapKartlariTesti, ABankBalanceCountsEachSideOnlyAboveZeroAndNoDeletedDocument) {
    Banka(QStringLiteral("01"));
    Satir("BANKA_KOD", QStringLiteral("01"), 5, "300", "0");
    Satir("BANKA_KOD", QStringLiteral("01"), 5, "0", "500");
    Satir("BANKA_KOD", QStringLiteral("01"), 5, "1000", "0", 66); // deleted
    Satir("BANKA_KOD", QStringLiteral("01"), 1, "1000", "0");     // the account side of a voucher
    const BankaHesaplari::TBakiye b = BankaHesaplari::BankaBakiyesi(Db(), QStringLiteral("01"));
    EXPECT_TRUE(b.HareketVar);
    EXPECT_EQ(b.Bakiye, Currency(-200));
    EXPECT_EQ(b.DovizBakiye, Currency(-200));
    EXPECT_FALSE(BankaHesaplari::BankaBakiyesi(Db(), QStringLiteral("02")).HareketVar);
    // A negative side counts as nothing.
    Satir("BANKA_KOD", QStringLiteral("03"), 5, "-50", "20");
    EXPECT_EQ(BankaHesaplari::BankaBakiyesi(Db(), QStringLiteral("03")).Bakiye, Currency(-20));
}

TEST_F(HesapKartlariTesti, BankNamesAreUniqueWhenNewAndKeptInCapitals) {
    int id = -1;
    EXPECT_EQ(
        BankaHesaplari::BankaAdiKaydet(Db(), id, QStringLiteral("işbank"), QStringLiteral("İş Bankası")),
        BankaHesaplari::baKaydedildi);
    int ikinci = -1;
    EXPECT_EQ(BankaHesaplari::BankaAdiKaydet(Db(), ikinci, QStringLiteral("İŞBANK"), QStringLiteral("Başka")),
              BankaHesaplari::baVar);
    EXPECT_EQ(BankaHesaplari::BankaAdiKaydet(Db(), ikinci, QString(), QStringLiteral("Başka")),
              BankaHesaplari::baEksik);
    EXPECT_TRUE(BankaHesaplari::BankaAdiVar(Db(), QStringLiteral("İŞBANK")));
    // A change is not checked against the other names.
    int y = -1;
    BankaHesaplari::BankaAdiKaydet(Db(), y, QStringLiteral("GARANTİ"), QStringLiteral("Garanti"));
    EXPECT_EQ(BankaHesaplari::BankaAdiKaydet(Db(), y, QStringLiteral("İŞBANK"), QStringLiteral("Garanti")),
              BankaHesaplari::baKaydedildi);
    EXPECT_EQ(Satirlar(Db(), "SELECT BANKA_KISAADI FROM BANKA_LISTE ORDER BY ID"),
              QStringList({"İŞBANK", "İŞBANK"}));
    BankaHesaplari::BankaListesiOlustur(Db());
    EXPECT_GT(Deger(Db(), "SELECT COUNT(*) FROM BANKA_LISTE").toInt(), 10);
}

TEST_F(HesapKartlariTesti, CashBoxesFollowTheSameRulesAndTheirListAndPickerBalancesDiffer) {
    int a = -1, b = -1;
    ASSERT_EQ(Kaydet(Db(), Kasalar::KasaTanimi(), a,
                     {{"KASA_KODU", Variant(QStringLiteral("K1"))},
                      {"KASA_ADI", Variant(QStringLiteral("Merkez"))},
                      {"PARA_BIRIMI", Variant(0)}}),
              kkKaydedildi);
    ASSERT_EQ(Kaydet(Db(), Kasalar::KasaTanimi(), b,
                     {{"KASA_KODU", Variant(QStringLiteral("K2"))},
                      {"KASA_ADI", Variant(QStringLiteral("Döviz"))},
                      {"PARA_BIRIMI", Variant(1)},
                      {"PASIF", Variant(QStringLiteral("T"))}}),
              kkKaydedildi);
    int c = -1;
    EXPECT_EQ(Kaydet(Db(), Kasalar::KasaTanimi(), c, {{"KASA_KODU", Variant(QStringLiteral("K1"))}}),
              kkKodVar);
    Satir("KASA_KOD", QStringLiteral("K1"), 2, "100", "0", 3, "2024-01-10");
    Satir("KASA_KOD", QStringLiteral("K1"), 2, "0", "-40", 3, "2024-02-10");
    Calistir(Db(),
             {"INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, KASA_KOD, TARIH, BORC, DOVIZLI_BORC) "
              "VALUES (2, 3, 2, 'K2', '2024-01-05', 300, 10)"});
    auto liste = [&](const char* Tarih, const char* Pasif) {
        QString sql = Kasalar::ListeSorgusu().join(u' ');
        sql.replace(QStringLiteral(":TAR1"),
                    Tarih ? QStringLiteral("'%1'").arg(QLatin1String(Tarih)) : QStringLiteral("NULL"));
        sql.replace(QStringLiteral(":PASIF"),
                    Pasif ? QStringLiteral("'%1'").arg(QLatin1String(Pasif)) : QStringLiteral("NULL"));
        return Satirlar(Db(), "SELECT KASA_KODU, TUTAR FROM (" + sql + ")");
    };
    // The list: the signed difference, in the box's own currency, up to the date.
    EXPECT_EQ(liste(nullptr, nullptr), QStringList({"K1|140", "K2|10"}));
    EXPECT_EQ(liste("2024-01-31", "F"), QStringList({"K1|100"}));
    EXPECT_EQ(liste(nullptr, "T"), QStringList({"K2|10"}));
    // The same through the list's reader, its parameters bound.
    const QList<Kasalar::TKasaSatiri> satirlar =
        Kasalar::KasaListesi(Db(), QDate(2024, 1, 31), QStringLiteral("F"));
    ASSERT_EQ(satirlar.size(), 1);
    EXPECT_EQ(satirlar[0].Kodu, QStringLiteral("K1"));
    EXPECT_EQ(satirlar[0].Tutar, Currency(100));
    EXPECT_EQ(Kasalar::KasaListesi(Db(), QDate(), QString()).size(), 2);
    EXPECT_FALSE(Kasalar::KasaListesi(Db(), QDate(2023, 1, 1), QString()).value(0).HareketVar);
    // The picker: every box, a side whose sum is not above 0 counts as 0, over all dates.
    EXPECT_EQ(Satirlar(Db(), Kasalar::SecimSorgusu().join(u' ').prepend(
                                 "SELECT KASA_KODU, BAKIYE, BAKIYE_DOVIZ FROM (") +
                                 ")"),
              QStringList({"K1|100|100", "K2|300|10"}));
    // A box named only by a deleted document cannot go either.
    Calistir(Db(), {"UPDATE ISLEMLER SET ISLEM_KODU = 66 WHERE KASA_KOD = 'K2'"});
    EXPECT_EQ(Sil(Db(), Kasalar::KasaTanimi(), QStringLiteral("K2")), ksKullaniliyor);
    int k1 = a;
    EXPECT_EQ(Kaydet(Db(), Kasalar::KasaTanimi(), k1, {}, QStringLiteral("K9")), kkKaydedildi);
    EXPECT_EQ(Satirlar(Db(), "SELECT DISTINCT KASA_KOD FROM ISLEMLER ORDER BY 1"), QStringList({"K2", "K9"}));
}

} // namespace
