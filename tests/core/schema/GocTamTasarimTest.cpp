// Data-version migrations on firm-year databases made from the shipped design: a new one runs every
// step to the end, and an old one whose re-typed columns have views on them keeps its values.
#include "core/schema/VeriGocleri.h"

#include "tests/core/schema/FirmaYiliTestOrtami.h"

#include <gtest/gtest.h>

using namespace VeriTasarimi;
using namespace FirmaYiliTest;

namespace {

// The columns the migrations re-type, one of each step.
const std::vector<std::pair<QString, QString>> kYenidenTiplenen = {
    {"ISLEMLER", "BIRIM_FIYAT"},     {"ISLEMLER", "BIRIM_FIYAT_DOVIZ"}, {"STOK", "TL_ALIS_FIYATI"},
    {"STOK", "TL_PAR_SATIS_FIYATI"}, {"ISLEMLISTE", "DOVIZ_KURU"},      {"STOK_FIYATLAR", "FIYATI"},
};

class GocTamTasarim : public ::testing::Test {
protected:
    void SetUp() override {
        TasarimiYukle(fTasarim);
        fTasarim.SetDefaultDatabase(&fDb);
        fYol = YeniVeritabaniYolu(QStringLiteral("GOC_TAM"));
    }
    void TearDown() override {
        fB.reset();
        if (VarsayilanVeriTasarimi == &fTasarim) VarsayilanVeriTasarimi = nullptr;
        if (fDb.Connected()) fDb.Close();
        fTasarim.SetDefaultDatabase(nullptr);
        QFile::remove(fYol);
    }
    bool Olustur(int Versiyon) {
        const bool tamam = fTasarim.Tablolar().CreateDataBase(
            fYol, true, Versiyon, true, false, false, TestSupport::adminUser(), TestSupport::adminPassword());
        fHatalar = HataMetinleri(fTasarim.Tablolar());
        return tamam;
    }
    fb::Database& Ac() {
        fDb.DBName = fYol;
        fDb.UserName = TestSupport::adminUser();
        fDb.Password = TestSupport::adminPassword();
        fDb.Open();
        VarsayilanVeriTasarimi = &fTasarim;
        fB = std::make_unique<TBaglanti>(fYol);
        return fDb;
    }
    // The column's type as "DOUBLE PRECISION" or "DECIMAL(p,s)".
    QString AlanTipi(const QString& Tablo, const QString& Alan) {
        const QStringList t =
            fB->Deger(QStringLiteral("SELECT F.RDB$FIELD_TYPE, COALESCE(F.RDB$FIELD_SCALE, 0), "
                                     "F.RDB$FIELD_PRECISION FROM RDB$RELATION_FIELDS RF JOIN "
                                     "RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
                                     "WHERE RF.RDB$RELATION_NAME = '%1' AND RF.RDB$FIELD_NAME = "
                                     "'%2'")
                          .arg(Tablo, Alan))
                .split(u'|');
        if (t.size() < 3) return {};
        if (t[0] == u"27") return QStringLiteral("DOUBLE PRECISION");
        return QStringLiteral("DECIMAL(%1,%2)").arg(t[2]).arg(-t[1].toInt());
    }
    QString TasarimTipi(const QString& Tablo, const QString& Alan) {
        const TFirebirdFieldDef* f = fTasarim.AlanBul(Tablo, Alan);
        return f ? AlanTipiSQL(f->DataType, f->Size, f->Precision, true) : QString();
    }
    QString Sira(const QString& Tablo, const QString& Alan) {
        return fB->Deger(QStringLiteral("SELECT RDB$FIELD_POSITION FROM RDB$RELATION_FIELDS WHERE "
                                        "RDB$RELATION_NAME = '%1' AND RDB$FIELD_NAME = '%2'")
                             .arg(Tablo, Alan));
    }

    TVeriTAsarimi fTasarim;
    fb::Database fDb;
    QString fYol, fHatalar;
    std::unique_ptr<TBaglanti> fB;
};

} // namespace

TEST_F(GocTamTasarim, YeniVeritabaniButunAdimlariSonunaKadarCalistirir) {
    ASSERT_TRUE(Olustur(450)) << fHatalar.toStdString();
    fb::Database& db = Ac();
    const QString once = NesneSayilari(*fB);
    const QString sira = Sira(QStringLiteral("ISLEMLER"), QStringLiteral("BIRIM_FIYAT"));
    const std::vector<int> calisan = VeriGocleri::DataVersionDegisti(db, -1, 450);
    EXPECT_EQ(calisan, VeriGocleri::GocEsikleri());
    EXPECT_EQ(VeriGocleri::KayitliSurum(db), 450);
    // The re-typed columns already had the design's types: nothing was dropped or moved, and the
    // procedures the steps drop are there again.
    EXPECT_EQ(Yazi(NesneSayilari(*fB)), Yazi(once));
    EXPECT_EQ(Yazi(Sira(QStringLiteral("ISLEMLER"), QStringLiteral("BIRIM_FIYAT"))), Yazi(sira));
    for (const auto& [tablo, alan] : kYenidenTiplenen)
        EXPECT_EQ(Yazi(AlanTipi(tablo, alan)), Yazi(TasarimTipi(tablo, alan))) << Yazi(tablo + u'.' + alan);
}

TEST_F(GocTamTasarim, EskiVeritabaniViewlarinaRagmenGuncellenirVeDegerleriKorunur) {
    // A database of version 195, made when the unit prices were four-place decimals, with values
    // in them and the design's views and procedures over them.
    const QStringList fiyatlar = {QStringLiteral("BIRIM_FIYAT"), QStringLiteral("BIRIM_FIYAT_DOVIZ")};
    for (const QString& alan : fiyatlar)
        fTasarim.AlanBul(QStringLiteral("ISLEMLER"), alan)->DataType = fbtCurrency;
    ASSERT_TRUE(Olustur(195)) << fHatalar.toStdString();
    for (const QString& alan : fiyatlar)
        fTasarim.AlanBul(QStringLiteral("ISLEMLER"), alan)->DataType = fbtFloat;
    {
        TBaglanti b(fYol);
        b.Calistir({QStringLiteral("INSERT INTO ISLEMLER (ID, ISLEM_ID, TABLO_KODU, STOK_KOD, BIRIM_FIYAT, "
                                   "BIRIM_FIYAT_DOVIZ) VALUES (1, 10, 3, 'S1', 12.3456, 0.0125)"),
                    QStringLiteral("INSERT INTO ISLEMLER (ID, ISLEM_ID, TABLO_KODU, STOK_KOD, BIRIM_FIYAT, "
                                   "BIRIM_FIYAT_DOVIZ) VALUES (2, 11, 3, 'S2', 987654.5, NULL)")});
    }
    // The new program's schema upgrade leaves the column's type as it is; the customer has a view of
    // his own on the same column.
    ASSERT_TRUE(Olustur(450)) << fHatalar.toStdString();
    {
        TBaglanti b(fYol);
        b.Calistir(
            {QStringLiteral("CREATE VIEW USR_FIYATLAR (STOK, FIYAT) AS SELECT STOK_KOD, BIRIM_FIYAT * 2 "
                            "FROM ISLEMLER")});
    }
    fb::Database& db = Ac();
    const QString once = NesneSayilari(*fB);
    ASSERT_EQ(Yazi(AlanTipi(QStringLiteral("ISLEMLER"), QStringLiteral("BIRIM_FIYAT"))),
              Yazi("DECIMAL(18,4)"));

    const std::vector<int> calisan = VeriGocleri::DataVersionDegisti(db, 195, 450);
    EXPECT_EQ(calisan.front(), 196);
    EXPECT_EQ(VeriGocleri::KayitliSurum(db), 450);

    // The same types as a new database gets, the same values, the same objects.
    for (const auto& [tablo, alan] : kYenidenTiplenen)
        EXPECT_EQ(Yazi(AlanTipi(tablo, alan)), Yazi(TasarimTipi(tablo, alan))) << Yazi(tablo + u'.' + alan);
    EXPECT_EQ(
        Yazi(fB->Satirlar(QStringLiteral("SELECT ID, BIRIM_FIYAT, BIRIM_FIYAT_DOVIZ FROM ISLEMLER ORDER "
                                         "BY ID"))),
        Yazi(QStringList{"1|12.3456|0.0125", "2|987654.5|<null>"}));
    EXPECT_EQ(Yazi(fB->Satirlar(QStringLiteral("SELECT STOK, FIYAT FROM USR_FIYATLAR ORDER BY STOK"))),
              Yazi(QStringList{"S1|24.6912", "S2|1975309"}));
    EXPECT_EQ(Yazi(fB->Satirlar(QStringLiteral("SELECT ORJINAL_BIRIM_FIYAT FROM V_ISLEMLER ORDER BY ID"))),
              Yazi(QStringList{"12.3456", "987654.5"}));
    EXPECT_EQ(Yazi(NesneSayilari(*fB)), Yazi(once));
}

// A firm-year of the previous data version whose price look-up has an older text answers with the
// design's after the upgrade.
TEST_F(GocTamTasarim, FiyatAramasiOncekiSurumdenTasarimdakiMetneGecer) {
    ASSERT_TRUE(Olustur(439)) << fHatalar.toStdString();
    fb::Database& db = Ac();
    fB->Calistir({QStringLiteral(
        "ALTER PROCEDURE STOK_FIYATI (STOK_KODU VARCHAR(30), FIYAT_TIPI SMALLINT, DOVIZ_CINSI SMALLINT, "
        "FIYAT_GRUBU VARCHAR(30) = NULL, TARIH DATE = NULL) RETURNS (FIYAT DOUBLE PRECISION, PARA_BIRIMI "
        "SMALLINT) AS BEGIN FIYAT = -1; PARA_BIRIMI = 0; SUSPEND; END")});
    fB = std::make_unique<TBaglanti>(fYol); // the altering connection no longer holds the procedure
    EXPECT_EQ(VeriGocleri::DataVersionDegisti(db, 439, 450), std::vector<int>{440});
    EXPECT_EQ(Yazi(fB->Deger(QStringLiteral("SELECT FIYAT FROM STOK_FIYATI('YOK', 1, 0, NULL, NULL)"))),
              Yazi(QStringLiteral("0")));
}
