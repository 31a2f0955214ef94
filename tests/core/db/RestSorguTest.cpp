// The query runner and the table object on the application-server back-end, against a fake server.
#include "RestSahteSunucu.h"

#include "core/db/Kriterler.h"
#include "core/db/SorguCalistir.h"
#include "core/db/VxRestConnection.h"
#include "core/db/VxRestDataSet.h"
#include "core/db/VxRestVeriPaketi.h"
#include "core/db/ZIZTablo.h"
#include "core/lib/Sifreleyici.h"
#include "core/schema/VeriTasarimi.h"

#include <gtest/gtest.h>

using namespace VxRestVeriPaketi;
using MurvaDB::TSorguCalistir;
using MurvaDB::ZIZTabloParametresi;

namespace {

// Two rows that expose losses on the way. 9007199254740993 is 2^53 + 1, which a double cannot hold
// and would turn into 9007199254740992. The Turkish letters test the text encoding, the negative
// amount its sign, and the null name must come back as null and not as empty text.
VxRestVeriPaketi::TPaket cariPaketi() {
    VxRestVeriPaketi::TPaket p;
    p.Sutunlar = {{QStringLiteral("ID"), ftLargeint},
                  {QStringLiteral("ADI"), ftWideString, 40},
                  {QStringLiteral("TUTAR"), ftCurrency},
                  {QStringLiteral("TARIH"), ftDateTime},
                  {QStringLiteral("AKTIF"), ftBoolean}};
    p.Satirlar.push_back({Variant::fromInt64(9007199254740993LL), QStringLiteral("Şeker İçecek"),
                          Currency::fromRaw(1234567),
                          DateTimeUtils::EncodeDateTime(2024, 1, 31, 13, 45, 0, 0), true});
    p.Satirlar.push_back(
        {Variant::fromInt64(2), Variant::null(), Currency::fromRaw(-5000), Variant::null(), false});
    return p;
}

// Members are destroyed in reverse order: first the design, which was given a pointer to the
// connection, then the connection, then the server. SetUp can read the port at once because the
// server's constructor has already bound it.
class RestSorguTest : public ::testing::Test {
protected:
    void SetUp() override {
        baglanti.Host = QStringLiteral("127.0.0.1");
        baglanti.Port = sunucu.Port();
        baglanti.SetDatabaseID(7);
        baglanti.BaglantiZamanAsimi = 2000;
        baglanti.IstekZamanAsimi = 5000;
        sunucu.Yanit(QStringLiteral("Provizyon"), QJsonObject{{QStringLiteral("basarili"), true}});
        // The packet is built anew for each call, written in binary form, wrapped by YukYaz and
        // sent as the data field. A query gets these same two rows whatever its SQL says.
        sunucu.Yanit(QStringLiteral("SorguCalistir"), [](const TRestSahteSunucu::TIstek&) {
            return QJsonObject{
                {QStringLiteral("data"),
                 YukYaz(AkisYaz(PaketBelgesi(cariPaketi(), QStringLiteral("T")), rdbBinary), true)}};
        });
        tasarim.SetDefaultRestConnection(&baglanti);
    }
    static QString gelenSQL(const TRestSahteSunucu::TIstek& i) {
        // The SQL text is the second entry of _parameters and travels encoded; SifreCoz turns it
        // back so that tests can compare plain text.
        return QString::fromLatin1(Sifreleyici::SifreCoz(i.Parametreler.at(1).toString().toLatin1()));
    }
    // The row request (the last call), checked for each parameter as the server reads it.
    void parametrelerGeldi(std::initializer_list<const char*> Parcalar) {
        const auto istekler = sunucu.Istekler(QStringLiteral("SorguCalistir"));
        // A failure here ends only this helper, not the calling test. The check must come before
        // back(), which is undefined on an empty vector.
        ASSERT_FALSE(istekler.empty());
        // The raw bytes are searched instead of parsed JSON, so the fragments also fix the order
        // of the keys, the digits of large numbers and the UTF-8 text.
        const QByteArray govde = istekler.back().Govde;
        for (const char* parca : Parcalar)
            EXPECT_TRUE(govde.contains(parca)) << parca << "\n" << govde.constData();
    }

    TRestSahteSunucu sunucu;
    TvxRestConnection baglanti;
    VeriTasarimi::TVeriTAsarimi tasarim;
};

// Rows read back through the runner's typed accessors.
void satirlariOku(TSorguCalistir& q) {
    // Expects the cursor on the first row and leaves it at the end, so it can run once per
    // opening. A wrong count stops here, before fields of absent rows are read.
    ASSERT_EQ(q.RecordCount(), 2);
    EXPECT_EQ(q.FieldCount(), 5);
    // Column names are found whatever their case: adi matches ADI. An unknown name gives a null
    // pointer, not an exception.
    EXPECT_TRUE(q.FieldExist(QStringLiteral("adi")));
    EXPECT_FALSE(q.FieldExist(QStringLiteral("YOK")));
    EXPECT_EQ(q.FieldByName(QStringLiteral("YOK")), nullptr);
    EXPECT_EQ(q.FieldByName(QStringLiteral("ID"))->AsLargeInt(), 9007199254740993LL);
    EXPECT_EQ(q.FieldByName(QStringLiteral("ADI"))->AsString(), QStringLiteral("Şeker İçecek"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("TUTAR"))->AsCurrency().raw(), 1234567);
    EXPECT_DOUBLE_EQ(q.FieldByName(QStringLiteral("TARIH"))->AsDate().value,
                     DateTimeUtils::EncodeDateTime(2024, 1, 31, 13, 45, 0, 0).value);
    EXPECT_TRUE(q.FieldByName(QStringLiteral("AKTIF"))->AsBoolean());
    q.Next();
    EXPECT_EQ(q.Fields()[0]->AsInteger(), 2);
    EXPECT_TRUE(q.FieldByName(QStringLiteral("ADI"))->AsVariant().isNull());
    EXPECT_EQ(q.Deger(QStringLiteral("TUTAR")).toCurrency().raw(), -5000);
    EXPECT_FALSE(q.FieldByName(QStringLiteral("AKTIF"))->AsBoolean());
    q.Next();
    EXPECT_TRUE(q.Eof());
}

} // namespace

TEST_F(RestSorguTest, RunnerOpensWithTypedParameters) {
    // Both output kinds resolve to the same REST query type on this design, so the whole sequence
    // runs once for each.
    for (MurvaDB::TSorguCikisTipi tip : {MurvaDB::dtDataSet, MurvaDB::dtQuery}) {
        SCOPED_TRACE(int(tip));
        TSorguCalistir q(QStringLiteral("CARI"), tip, nullptr, &tasarim);
        EXPECT_EQ(q.SorguCikisTipi(), MurvaDB::sctRestQuery);
        EXPECT_EQ(q.DataSetTipi(), MurvaDB::dstRest);
        ASSERT_NE(q.GecerliRestDataSet(), nullptr);
        EXPECT_EQ(q.GecerliRestDataSet()->RestConnection(), &baglanti);
        // The names are ADI, ID, T, B, G and N. :ADI stands in both lines but makes one parameter,
        // hence the six counted below.
        q.Ekle(QStringLiteral("SELECT * FROM CARI WHERE ADI = :ADI AND ID > :ID"));
        q.Ekle(QStringLiteral("AND TARIH < :T AND AKTIF = :B AND KOD = :G AND ADI <> :ADI AND X = :N"));
        EXPECT_EQ(q.ParamCount(), 6); // ADI once
        EXPECT_EQ(q.ParamByName(QStringLiteral("YOK")), nullptr);
        EXPECT_FALSE(q.Params().Exist(QStringLiteral("YOK")));
        // A leading colon is accepted: :ADI and ADI reach the same parameter.
        q.ParamByName(QStringLiteral(":ADI"))->SetAsString(QStringLiteral("Şeker"));
        q.ParametreEkle(QStringLiteral("ID"), MurvaDB::ptInteger, Variant::fromInt64(9007199254740993LL));
        q.ParamByName(QStringLiteral("T"))
            ->SetAsDateTime(DateTimeUtils::EncodeDateTime(2024, 1, 31, 13, 45, 0, 0));
        q.ParamByName(QStringLiteral("B"))->SetAsBoolean(true);
        q.ParamByName(QStringLiteral("G"))
            ->SetAsVariant(Variant(QUuid(QStringLiteral("{8F2C1D3E-0A4B-4C5D-9E6F-112233445566}"))));
        // A value is written first so that Clear has something to remove; the request then carries
        // N with its string type 24 and an empty value.
        q.ParamByName(QStringLiteral("N"))->SetAsString(QStringLiteral("silinecek"));
        q.ParamByName(QStringLiteral("N"))->Clear();
        // The facade follows the last lookup and reads back what was written.
        ZIZTabloParametresi* p = q.ParamByName(QStringLiteral("ADI"));
        // This lookup moves p from ADI to ID. A pointer kept from an earlier ParamByName reads
        // another parameter after the next lookup, so ask for the name again before using it.
        q.ParamByName(QStringLiteral("ID"));
        EXPECT_EQ(p->Name(), QStringLiteral("ID"));
        EXPECT_EQ(p->AsInt64(), 9007199254740993LL);
        EXPECT_EQ(q.ParamByName(QStringLiteral("ADI"))->AsString(), QStringLiteral("Şeker"));
        EXPECT_DOUBLE_EQ(q.ParamByName(QStringLiteral("T"))->AsDate().value,
                         DateTimeUtils::EncodeDateTime(2024, 1, 31, 13, 45, 0, 0).value);
        // Only columns hold blobs.
        EXPECT_THROW(q.ParamByName(QStringLiteral("ADI"))->ClearBlob(), Exception);
        // Six parameters take the indexes 0 to 5, so 6 is the first one out of range.
        EXPECT_THROW(q.Params()[6]->AsString(), Exception);

        q.Open();
        const auto istekler = sunucu.Istekler(QStringLiteral("SorguCalistir"));
        // The parameter names stay in the text and their values travel beside it. Each Ekle line
        // ends with a line feed, the last one too.
        EXPECT_EQ(
            gelenSQL(istekler.back()),
            QStringLiteral("SELECT * FROM CARI WHERE ADI = :ADI AND ID > :ID\nAND TARIH < :T AND AKTIF = :B "
                           "AND KOD = :G AND ADI <> :ADI AND X = :N\n"));
        EXPECT_EQ(istekler.back().Parametreler.at(6).toInt(), int(omOpen));
        // The date goes out with the clock time that was set, 13:45, unshifted although it ends in
        // Z. The 64-bit ID is a JSON number with all its digits, and the GUID is text with its
        // braces.
        parametrelerGeldi(
            {R"({"Parametre":"ADI","VeriTipi":24,"Deger":"Şeker"})",
             R"({"Parametre":"ID","VeriTipi":25,"Deger":9007199254740993})",
             R"({"Parametre":"T","VeriTipi":11,"Deger":"2024-01-31T13:45:00.000Z"})",
             R"({"Parametre":"B","VeriTipi":5,"Deger":true})",
             R"({"Parametre":"G","VeriTipi":35,"Deger":"{8F2C1D3E-0A4B-4C5D-9E6F-112233445566}"})",
             R"({"Parametre":"N","VeriTipi":24,"Deger":""})"});
        satirlariOku(q);

        // A changed text keeps the values of the names it still has.
        q.Temizle();
        // ID comes through Temizle with its value, while the five names missing from the new text
        // are gone.
        q.Ekle(QStringLiteral("SELECT * FROM CARI WHERE ID > :ID"));
        EXPECT_EQ(q.ParamCount(), 1);
        EXPECT_EQ(q.ParamByName(QStringLiteral("ID"))->AsLargeInt(), 9007199254740993LL);
        q.Close();
        EXPECT_FALSE(q.GecerliRestDataSet()->Active());
    }
}

TEST_F(RestSorguTest, ExecuteAndTheCallersDataSet) {
    {
        // A modifying text runs without rows.
        TSorguCalistir q(QStringLiteral("CARI"), MurvaDB::dtQuery, nullptr, &tasarim);
        q.Ekle(QStringLiteral("UPDATE CARI SET ADI = :ADI WHERE ID = :ID"));
        q.ParametreEkle(QStringLiteral("ADI"), MurvaDB::ptString, QStringLiteral("Yeni"));
        q.ParametreEkle(QStringLiteral("ID"), MurvaDB::ptSmallint, 3);
        // Execute makes the same SorguCalistir call as Open and differs in the mode at entry 6.
        // The fake server answers with the two rows even so, yet the data set must stay inactive.
        q.Execute();
        const auto istekler = sunucu.Istekler(QStringLiteral("SorguCalistir"));
        ASSERT_FALSE(istekler.empty());
        EXPECT_EQ(istekler.back().Parametreler.at(6).toInt(), int(omExecute));
        parametrelerGeldi({R"({"Parametre":"ADI","VeriTipi":24,"Deger":"Yeni"})",
                           R"({"Parametre":"ID","VeriTipi":3,"Deger":3})"});
        EXPECT_FALSE(q.GecerliRestDataSet()->Active());
    }
    {
        // The caller's data set: it gets the design's connection and keeps its text (free SQL).
        TvxRestDataSet ds;
        // The text is set before the runner takes the data set over. The runner finds the
        // parameter ID in it without any Ekle, and since ds is declared first it outlives the
        // runner.
        ds.SetSQL(QStringLiteral("SELECT * FROM CARI WHERE ID = :ID"));
        TSorguCalistir q(QStringLiteral("CARI"), MurvaDB::dtDataSet, &ds, &tasarim, true);
        EXPECT_EQ(q.SorguCikisTipi(), MurvaDB::sctRestHariciQuery);
        EXPECT_EQ(ds.RestConnection(), &baglanti);
        EXPECT_EQ(q.SQL().Count(), 1);
        q.ParamByName(QStringLiteral("ID"))->SetAsWord(7);
        q.Open();
        EXPECT_TRUE(ds.Active());
        parametrelerGeldi({R"({"Parametre":"ID","VeriTipi":4,"Deger":7})"});
        satirlariOku(q);
        q.Close();
        EXPECT_FALSE(ds.Active());
    }
    // A Firebird data set on an application-server design is refused.
    EXPECT_THROW(TSorguCalistir(QStringLiteral("CARI"), MurvaDB::dtHariciDataSet, nullptr, &tasarim),
                 Exception);
}

TEST_F(RestSorguTest, TableOpensThroughTheRunner) {
    // YIL and FIRMA_KODU are in the design but not in the column list given to Open. They come out
    // as conditions instead, filled from the arguments 2024 and "01".
    auto* t = tasarim.Tablolar().Add();
    t->TableName = QStringLiteral("CARI");
    t->FieldDefs().AddPrimary(QStringLiteral("ID"), VeriTasarimi::fbtInteger, 0, 0);
    for (const char* a : {"ADI", "TUTAR", "TARIH", "AKTIF", "YIL", "FIRMA_KODU"})
        t->FieldDefs().Add(QString::fromLatin1(a), VeriTasarimi::fbtString, 10, false, 0, false);

    MurvaDB::ZIZTablo tablo(nullptr, &tasarim);
    EXPECT_EQ(tablo.DataSetTipi(), MurvaDB::dstRest);
    ASSERT_TRUE(tablo.Open(QStringLiteral("CARI"),
                           {QStringLiteral("ID"), QStringLiteral("ADI"), QStringLiteral("TUTAR"),
                            QStringLiteral("TARIH"), QStringLiteral("AKTIF")},
                           {}, QStringLiteral("01"), 2024))
        << tablo.HataMesaji.toStdString();
    const auto istekler = sunucu.Istekler(QStringLiteral("SorguCalistir"));
    ASSERT_FALSE(istekler.empty());
    const QString sql = gelenSQL(istekler.back());
    // Only the part up to WHERE is compared exactly; the conditions are looked up by name, so
    // their order is left open.
    EXPECT_TRUE(
        sql.startsWith(QStringLiteral("SELECT\n    ID,\n    ADI,\n    TUTAR,\n    TARIH,\n    AKTIF\nFROM\n"
                                      "    CARI \nWHERE\n")))
        << sql.toStdString();
    EXPECT_TRUE(sql.contains(QStringLiteral(":YIL"))) << sql.toStdString();
    EXPECT_TRUE(sql.contains(QStringLiteral(":FIRMA_KODU"))) << sql.toStdString();
    // The company code is sent as text, which keeps the leading zero of "01".
    parametrelerGeldi({R"({"Parametre":"YIL","VeriTipi":3,"Deger":2024})",
                       R"({"Parametre":"FIRMA_KODU","VeriTipi":24,"Deger":"01"})"});
    ASSERT_TRUE(tablo.Active());
    EXPECT_EQ(tablo.RecordCount(), 2);
    EXPECT_EQ(tablo.FieldByName(QStringLiteral("ID"))->AsLargeInt(), 9007199254740993LL);
    EXPECT_EQ(tablo.ParamByName(QStringLiteral("YIL"))->AsInteger(), 2024);
    // Comes last because it moves the cursor to the end of the rows.
    satirlariOku(*tablo.SorguCalistir());
}

TEST(RestDataSetHazirla, LooksUpOnlyAMissingKeyFromTheDefaultDesign) {
    VeriTasarimi::TVeriTAsarimi tasarim;
    auto* t = tasarim.Tablolar().Add();
    t->TableName = QStringLiteral("SATIR");
    t->FieldDefs().AddPrimary(QStringLiteral("YIL"), VeriTasarimi::fbtInteger, 0, 0);
    t->FieldDefs().AddPrimary(QStringLiteral("SIRA"), VeriTasarimi::fbtInteger, 0, 0);
    t->FieldDefs().Add(QStringLiteral("ADI"), VeriTasarimi::fbtString, 10, false, 0, false);
    // The global pointer would outlive this local design, so the old value is kept and put back at
    // the end. The checks are EXPECT, which go on after a failure and still reach that line.
    VeriTasarimi::TVeriTAsarimi* onceki = VeriTasarimi::VarsayilanVeriTasarimi;
    VeriTasarimi::VarsayilanVeriTasarimi = &tasarim;
    TvxRestDataSet ds;
    // SATIR has two key columns, returned in the order they were defined and joined with a
    // semicolon. CARI is not in this design and adds nothing.
    EXPECT_EQ(MurvaDB::RestDataSetHazirla(QStringLiteral("SATIR, CARI"), &ds, QString()),
              QStringLiteral("YIL;SIRA"));
    // A key that the caller already has stops the lookup and the result is empty, as it is for an
    // unknown table or a null data set.
    EXPECT_EQ(MurvaDB::RestDataSetHazirla(QStringLiteral("SATIR"), &ds, QStringLiteral("ID")), QString());
    EXPECT_EQ(MurvaDB::RestDataSetHazirla(QStringLiteral("YOK"), &ds, QString()), QString());
    EXPECT_EQ(MurvaDB::RestDataSetHazirla(QStringLiteral("SATIR"), nullptr, QString()), QString());
    VeriTasarimi::VarsayilanVeriTasarimi = onceki;
}
