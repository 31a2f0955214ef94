// Chart additions on the chart data set, the small shared helpers, and the cost and profit of a
// sales document on a real firm-year database.
#include "core/db/KitaplikCari.h"
#include "core/lib/KitaplikOturum.h"
#include "modules/documents/BelgeMaliyeti.h"
#include "modules/documents/HesapPlaniEkleri.h"
#include "platform/data/MemData.h"
#include "platform/firebird/FbDataSet.h"
#include "platform/firebird/Transaction.h"
#include "tests/modules/documents/BelgeOrtami.h"

using namespace OrtakIslemler;
using BelgeTest::Calistir;
using BelgeTest::Satirlar;

namespace {

TEST(HesapPlaniEkleriTest, EksikUstHesaplarPlaceholderIleEklenir) {
    TMemData ds;
    ds.FieldDefs().Add(QStringLiteral("KOD"), ftString, 20);
    ds.FieldDefs().Add(QStringLiteral("ADI"), ftString, 73);
    ds.CreateDataSet();
    ds.AppendRecord({QStringLiteral("120"), QStringLiteral("ALICILAR")});
    TanimsizHesaplariListele(ds, QStringLiteral(" 120  01 001 "), QStringLiteral("Ahmet"));
    TanimsizHesaplariListele(ds, QStringLiteral("120  01 001"), QStringLiteral("ikinci")); // there: nothing
    TanimsizHesaplariListele(ds, QStringLiteral("  "), QStringLiteral("boş"));
    QStringList r;
    for (ds.First(); !ds.Eof(); ds.Next())
        r << ds.FieldByName(QStringLiteral("KOD"))->AsString() + u'|' +
                 ds.FieldByName(QStringLiteral("ADI"))->AsString();
    // The code keeps the blanks the caller gave; its parent is made of its trimmed levels.
    EXPECT_EQ(r, (QStringList{QStringLiteral("120|ALICILAR"), QStringLiteral("120  01 001|Ahmet"),
                              QStringLiteral("120 01|TANIMSIZ HESAP !")}));
}

TEST(HesapPlaniEkleriTest, KucukYardimcilar) {
    EXPECT_EQ(OrijinalBelgeMetni(1), QStringLiteral("DÖVİZ"));
    EXPECT_EQ(OrijinalBelgeMetni(2), QStringLiteral("TL"));
    EXPECT_EQ(OrijinalBelgeMetni(0), QStringLiteral("TL"));
    fb::Database db; // never reached: the value is kept
    EXPECT_FALSE(DovizKuruEditorDegeri(db, QStringLiteral("USD"), {}, true, 45000));
    EXPECT_FALSE(DovizKuruEditorDegeri(db, QStringLiteral("USD"), {}, false, TDateTime()));
}

class OrtakYardimcilarVtTest : public BelgeTest::TBelgeTesti {};

TEST_F(OrtakYardimcilarVtTest, HesapKontrolCalistirEkleyipOnaylar) {
    // Codes of this test's own, removed again: the database is the whole program's.
    const QString sil = QStringLiteral("DELETE FROM HESAPPLANI WHERE KOD STARTING WITH '689'");
    Calistir(Db(), {sil, QStringLiteral("INSERT INTO HESAPPLANI (KOD, ADI) VALUES ('689', 'SATIŞLAR')")});
    fb::Transaction tr(&Db());
    tr.TRParams = fb::Transaction::WriteParams();
    fb::FbDataSet ds(&Db());
    ds.SetTransaction(&tr);
    ds.SetUpdateTransaction(&tr);
    ds.AutoUpdateOptions.UpdateTableName = QStringLiteral("HESAPPLANI");
    ds.AutoUpdateOptions.KeyFields = QStringLiteral("KOD"); // the id comes from the database
    VeriKumesiSQLAyarla(ds, QStringLiteral("SELECT KOD, ADI FROM HESAPPLANI"));
    EXPECT_TRUE(ds.InsertSQL.contains(QStringLiteral("HESAPPLANI")));
    HesapKontrolCalistir(ds, QStringLiteral("689 01 001"), QStringLiteral("Yurt içi"));
    EXPECT_FALSE(ds.Active());
    EXPECT_EQ(Kitaplik::Oturum().SonSQLMetni, QStringLiteral("SELECT KOD, ADI FROM HESAPPLANI"));
    if (tr.InTransaction()) tr.Commit();
    EXPECT_EQ(
        Satirlar(Db(), QStringLiteral(
                           "SELECT KOD, ADI FROM HESAPPLANI WHERE KOD STARTING WITH '689' ORDER BY KOD")),
        (QStringList{QStringLiteral("689|SATIŞLAR"), QStringLiteral("689 01|TANIMSIZ HESAP !"),
                     QStringLiteral("689 01 001|Yurt içi")}));
    Calistir(Db(), {sil});
}

TEST_F(OrtakYardimcilarVtTest, SatisBelgesininMaliyetiVeKari) {
    // Rows of this test's own (ids far above the counter's, stock codes of its own), removed again.
    const QString sil = QStringLiteral("DELETE FROM ISLEMLER WHERE STOK_KOD IN ('MLY1', 'MLY2', 'MLYX')");
    const TDateTime gun = DateTimeUtils::EncodeDate(2024, 3, 10);
    auto tarih = [&](int ek) {
        return QStringLiteral("'%1'").arg(TDateTime(double(gun) + ek).toQDate().toString(Qt::ISODate));
    };
    Calistir(
        Db(),
        {QStringLiteral("DELETE FROM ISLEMLER"), QStringLiteral("DELETE FROM ISLEMLISTE"),
         QStringLiteral("INSERT INTO ISLEMLISTE (ISLEM_ID, ISLEM_KODU, TARIH) VALUES (900900, 13, %1)")
             .arg(tarih(0)),
         // purchases of S1: an older one, the latest (two on that day: the newest document counts), one
         // too late, a deleted one
         QStringLiteral(
             "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, TARIH, STOK_KOD, GIREN_MIKTAR, BORC, "
             "BORC_ILAVE) VALUES (900910, 11, 3, %1, 'MLY1', 10, 50, 0)")
             .arg(tarih(-30)),
         QStringLiteral(
             "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, TARIH, STOK_KOD, GIREN_MIKTAR, BORC, "
             "BORC_ILAVE) VALUES (900911, 11, 3, %1, 'MLY1', 4, 40, 0)")
             .arg(tarih(5)),
         QStringLiteral(
             "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, TARIH, STOK_KOD, GIREN_MIKTAR, BORC, "
             "BORC_ILAVE) VALUES (900912, 11, 3, %1, 'MLY1', 4, 48, 4)")
             .arg(tarih(5)),
         QStringLiteral(
             "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, TARIH, STOK_KOD, GIREN_MIKTAR, BORC, "
             "BORC_ILAVE) VALUES (900913, 11, 3, %1, 'MLY1', 1, 999, 0)")
             .arg(tarih(8)),
         QStringLiteral(
             "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, TARIH, STOK_KOD, GIREN_MIKTAR, BORC, "
             "BORC_ILAVE) VALUES (900914, 66, 3, %1, 'MLY1', 1, 999, 0)")
             .arg(tarih(6)),
         // rows of S1 that are not incoming, newer than its latest purchase: a later document on that
         // day and a sale the day after
         QStringLiteral(
             "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, TARIH, STOK_KOD, CIKAN_MIKTAR, ALACAK) "
             "VALUES (900915, 13, 3, %1, 'MLY1', 1, 777)")
             .arg(tarih(5)),
         QStringLiteral(
             "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, TARIH, STOK_KOD, CIKAN_MIKTAR, ALACAK) "
             "VALUES (900916, 13, 3, %1, 'MLY1', 1, 777)")
             .arg(tarih(6)),
         // the document: S1 sold 3 for 60 + 3; S2 without any purchase; a service line not of stock
         QStringLiteral(
             "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, TARIH, STOK_KOD, CIKAN_MIKTAR, ALACAK, "
             "ALACAK_ILAVE) VALUES (900900, 13, 3, %1, 'MLY1', 3, 60, 3)")
             .arg(tarih(0)),
         QStringLiteral(
             "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, TARIH, STOK_KOD, CIKAN_MIKTAR, ALACAK, "
             "ALACAK_ILAVE) VALUES (900900, 13, 3, %1, 'MLY2', 2, 10, 0)")
             .arg(tarih(0)),
         QStringLiteral(
             "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, TARIH, STOK_KOD, CIKAN_MIKTAR, ALACAK) "
             "VALUES (900900, 13, 1, %1, 'MLYX', 1, 500)")
             .arg(tarih(0))});
    // unit cost 52 / 4 = 13: cost 39, revenue 73, profit 34, 87,1795 %
    const TBelgeMaliyeti m = BelgeMaliyetiHesapla(Db(), 900900, gun);
    EXPECT_EQ(m.Miktar, 5.0);
    EXPECT_EQ(m.Maliyet, Currency(39));
    EXPECT_EQ(m.KarZarar, Currency(34));
    EXPECT_EQ(m.KarYuzdesi.toFixed(4), QStringLiteral("87,1795"));
    EXPECT_TRUE(SatirMaliyetleriniHesapla(Db(), 900900, gun));
    EXPECT_EQ(
        Satirlar(Db(), QStringLiteral("SELECT TOPLAM_MIKTAR, TOPLAM_MALIYET, KAR_ZARAR, FATURA_ICERIK FROM "
                                      "ISLEMLISTE WHERE ISLEM_ID = 900900")),
        (QStringList{QStringLiteral("5|39|34|MLY1\r\nMLY2")}));
    Calistir(Db(), {sil, QStringLiteral("DELETE FROM ISLEMLISTE WHERE ISLEM_ID = 900900")});
}

TEST_F(OrtakYardimcilarVtTest, MaliyetAlislardanOkunurHavuzBelgelerArasindaKalir) {
    // Two sales documents costed one after the other through one pool of statements. MLZ1: its
    // latest purchase has two rows of it (the first row counts), newer rows are sales only, and a
    // purchase of "mlz1" is another code; MLZ2: one purchase.
    const QString sil = QStringLiteral("DELETE FROM ISLEMLER WHERE STOK_KOD IN ('MLZ1', 'mlz1', 'MLZ2')");
    const TDateTime gun = DateTimeUtils::EncodeDate(2024, 5, 10);
    const QString t = QStringLiteral("'%1'").arg(gun.toQDate().toString(Qt::ISODate));
    QStringList sql{QStringLiteral("DELETE FROM ISLEMLER"), QStringLiteral("DELETE FROM ISLEMLISTE")};
    for (int id : {900950, 900951})
        sql << QStringLiteral("INSERT INTO ISLEMLISTE (ISLEM_ID, ISLEM_KODU, TARIH) VALUES (%1, 13, %2)")
                   .arg(id)
                   .arg(t);
    const QString giris = QStringLiteral(
        "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, TARIH, STOK_KOD, GIREN_MIKTAR, BORC) "
        "VALUES (%1, 11, 3, %2, '%3', %4, %5)");
    const QString cikis = QStringLiteral(
        "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, TARIH, STOK_KOD, CIKAN_MIKTAR, ALACAK) "
        "VALUES (%1, 13, 3, %2, '%3', %4, %5)");
    sql << giris.arg(900960).arg(t, QStringLiteral("MLZ1")).arg(2).arg(20)
        << giris.arg(900960).arg(t, QStringLiteral("MLZ1")).arg(1).arg(30)
        << giris.arg(900961).arg(t, QStringLiteral("mlz1")).arg(1).arg(99)
        << giris.arg(900962).arg(t, QStringLiteral("MLZ2")).arg(4).arg(8);
    for (int i = 0; i < 30; ++i)
        sql << cikis.arg(900970 + i).arg(t, QStringLiteral("MLZ1")).arg(1).arg(15);
    sql << cikis.arg(900950).arg(t, QStringLiteral("MLZ1")).arg(3).arg(60)
        << cikis.arg(900951).arg(t, QStringLiteral("MLZ2")).arg(5).arg(20);
    Calistir(Db(), sql);

    TSorguKapsami::THavuz havuz;
    EXPECT_TRUE(SatirMaliyetleriniHesapla(Db(), 900950, gun, &havuz));
    EXPECT_TRUE(SatirMaliyetleriniHesapla(Db(), 900951, gun, &havuz));
    // 3 × 20 / 2 = 30, profit 30; 5 × 8 / 4 = 10, profit 10
    EXPECT_EQ(Satirlar(Db(), QStringLiteral("SELECT ISLEM_ID, TOPLAM_MIKTAR, TOPLAM_MALIYET, KAR_ZARAR, "
                                            "FATURA_ICERIK FROM ISLEMLISTE WHERE ISLEM_ID IN (900950, "
                                            "900951) ORDER BY ISLEM_ID")),
              (QStringList{QStringLiteral("900950|3|30|30|MLZ1"), QStringLiteral("900951|5|10|10|MLZ2")}));
    EXPECT_EQ(BelgeMaliyetiHesapla(Db(), 900950, gun).Maliyet, Currency(30));
    Calistir(Db(), {sil, QStringLiteral("DELETE FROM ISLEMLISTE WHERE ISLEM_ID IN (900950, 900951)")});
}

} // namespace
