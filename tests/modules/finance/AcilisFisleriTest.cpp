// The bank and cash opening slips on the shared firm-year: one opening document per changed row
// with its two rows, read back on the right side; a reset then a save removes them; untouched rows
// keep theirs; a failure half way through the save changes nothing.
#include "modules/finance/AcilisFisleri.h"

#include "core/schema/SayacServisi.h"
#include "tests/modules/documents/BelgeOrtami.h"

using namespace BelgeTest;
using namespace AcilisFisleri;

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

Currency P(const char* s) {
    return *Currency::tryParse(QString::fromLatin1(s));
}

const QDate kTarih(2026, 1, 1);

double Kur(int DovizCinsi, const QDate&) {
    return DovizCinsi == 1 ? 40.0 : 0.0;
}

class AcilisFisiTesti : public TBelgeTesti {
protected:
    void SetUp() override {
        TBelgeTesti::SetUp();
        Calistir(
            Db(),
            {"DELETE FROM ISLEMLER WHERE ISLEM_KODU = 55", "DELETE FROM ISLEMLISTE WHERE ISLEM_KODU = 55",
             "DELETE FROM BANKALAR", "DELETE FROM KASA",
             "INSERT INTO BANKALAR (ID, KODU, RUMUZ, PARA_BIRIMI) VALUES (1, 'AB1', 'Vadesiz TL', 0)",
             "INSERT INTO BANKALAR (ID, KODU, RUMUZ, PARA_BIRIMI, PASIF) VALUES (2, 'AB2', 'Dolar', 1, 'T')",
             "INSERT INTO BANKALAR (ID, KODU, RUMUZ, PARA_BIRIMI) VALUES (3, 'AB3', 'Yedek', 0)",
             "INSERT INTO KASA (ID, KASA_KODU, KASA_ADI, PARA_BIRIMI) VALUES (1, 'AK1', 'Merkez', 0)"});
        Sayac = std::make_unique<SayacServisi::TSayacServisi>(&Db());
    }
    void TearDown() override {
        Sayac.reset();
        TBelgeTesti::TearDown();
    }
    QList<TAcilisSatiri> Yukle(THesapTuru Tur) {
        return AcilisFisleri::Yukle(Db(), Tur, kTarih, Kur).Satirlar;
    }
    int Kaydet(THesapTuru Tur, const QList<TAcilisSatiri>& s) {
        return AcilisFisleri::Kaydet(Db(), *Sayac, Tur, s, kTarih, 2026);
    }
    // "<code> <TABLO_KODU><B|A> <local>/<currency>" of every kind-55 row.
    QStringList Satirlar() {
        return BelgeTest::Satirlar(
            Db(), QStringLiteral("SELECT COALESCE(NULLIF(BANKA_KOD, ''), KASA_KOD), TABLO_KODU, BORC, "
                                 "ALACAK, DOVIZLI_BORC, DOVIZLI_ALACAK, "
                                 "DOVIZ_CINSI FROM ISLEMLER WHERE ISLEM_KODU = 55 ORDER BY 1, ID"));
    }
    std::unique_ptr<SayacServisi::TSayacServisi> Sayac;
};

} // namespace

TEST_F(AcilisFisiTesti, DegisenHerSatirIcinBirBelgeVeDogruTaraf) {
    QList<TAcilisSatiri> s = Yukle(afBanka);
    ASSERT_EQ(s.size(), 3); // accounts not in use too
    EXPECT_DOUBLE_EQ(s[0].Kur, 1.0);
    EXPECT_DOUBLE_EQ(s[1].Kur, 40.0);
    // A local account copies the amount; the dollar account follows its rate.
    s[0].Tutar = P("1500.555");
    s[0].BakiyeTipi = 0;
    SatirHesapla(s[0], daTutar, afBanka, kTarih, Kur);
    EXPECT_EQ(s[0].TutarDoviz, P("1500.555"));
    s[1].TutarDoviz = P("100");
    s[1].BakiyeTipi = 1;
    SatirHesapla(s[1], daTutarDoviz, afBanka, kTarih, Kur);
    EXPECT_EQ(s[1].Tutar, P("4000"));
    EXPECT_EQ(Kaydet(afBanka, s), 2);
    EXPECT_EQ(Satirlar(), (QStringList{"AB1|5|1500,56|0|1500,56|0|0", "AB1|0|0|1500,56|0|1500,56|0",
                                       "AB2|0|4000|0|100|0|1", "AB2|5|0|4000|0|100|1"}));
    EXPECT_EQ(Deger(Db(), QStringLiteral("SELECT COUNT(*) FROM ISLEMLISTE WHERE ISLEM_KODU = 55")),
              QStringLiteral("2"));
    EXPECT_EQ(Deger(Db(), QStringLiteral("SELECT ACIKLAMA FROM ISLEMLISTE WHERE BANKA_KOD = 'AB1'")),
              QStringLiteral("Açılış Bakiyesi >> Vadesiz TL"));

    // Read back with their sides; an untouched row keeps its document when another is saved.
    s = Yukle(afBanka);
    EXPECT_EQ(s[0].BakiyeTipi, 0);
    EXPECT_EQ(s[1].BakiyeTipi, 1);
    EXPECT_EQ(s[1].Tutar, P("4000"));
    EXPECT_DOUBLE_EQ(s[1].Kur, 40.0);
    const int dolarBelgesi = s[1].IslemID;
    s[0].Tutar = P("200");
    SatirHesapla(s[0], daTutar, afBanka, kTarih, Kur);
    EXPECT_EQ(Kaydet(afBanka, s), 1);
    s = Yukle(afBanka);
    EXPECT_EQ(s[1].IslemID, dolarBelgesi);
    EXPECT_EQ(s[0].Tutar, P("200"));

    // A reset then a save removes every opening of the kind and writes none.
    AcilisFisleri::Sifirla(s, kTarih, Kur);
    EXPECT_EQ(Kaydet(afBanka, s), 3);
    EXPECT_TRUE(Satirlar().isEmpty());
    EXPECT_EQ(Deger(Db(), QStringLiteral("SELECT COUNT(*) FROM ISLEMLISTE WHERE ISLEM_KODU = 55")),
              QStringLiteral("0"));
}

TEST_F(AcilisFisiTesti, DenetimlerVeKasaSatiri) {
    QList<TAcilisSatiri> s = Yukle(afKasa);
    ASSERT_EQ(s.size(), 1);
    s[0].Tutar = P("50");
    s[0].Degisti = true;
    EXPECT_EQ(Denetle(s).Mesaj, BakiyeTipiEksik);
    EXPECT_EQ(Kaydet(afKasa, s), 0); // refused: nothing written
    s[0].Tutar = Currency();
    s[0].TutarDoviz = P("5");
    EXPECT_EQ(Denetle(s).Mesaj, YerelTutarEksik);
    // The cash slip makes an empty side "Borçlu".
    s[0].TutarDoviz = Currency();
    s[0].Tutar = P("50");
    SatirHesapla(s[0], daTutar, afKasa, kTarih, Kur);
    EXPECT_EQ(s[0].BakiyeTipi, 0);
    EXPECT_EQ(Denetle(s).Satir, -1);
    EXPECT_EQ(Kaydet(afKasa, s), 1);
    EXPECT_EQ(Satirlar(), (QStringList{"AK1|2|50|0|50|0|0", "AK1|0|0|50|0|50|0"}));
}

TEST_F(AcilisFisiTesti, YaridaKalanKayitHicbirSeyDegistirmez) {
    QList<TAcilisSatiri> s = Yukle(afBanka);
    s[0].Tutar = P("10");
    s[0].BakiyeTipi = 0;
    SatirHesapla(s[0], daTutar, afBanka, kTarih, Kur);
    ASSERT_EQ(Kaydet(afBanka, s), 1);
    const QStringList once = Satirlar();
    // The second account's rows are refused by the database after the first ones were written.
    Calistir(Db(),
             {"CREATE EXCEPTION E_ACILIS_DENEME 'deneme'",
              "CREATE TRIGGER T_ACILIS_DENEME FOR ISLEMLER BEFORE INSERT AS BEGIN IF (NEW.BANKA_KOD = 'AB3') "
              "THEN EXCEPTION E_ACILIS_DENEME; END"});
    s = Yukle(afBanka);
    s[0].Tutar = P("99");
    SatirHesapla(s[0], daTutar, afBanka, kTarih, Kur);
    s[2].Tutar = P("7");
    s[2].BakiyeTipi = 1;
    SatirHesapla(s[2], daTutar, afBanka, kTarih, Kur);
    EXPECT_ANY_THROW(Kaydet(afBanka, s));
    Calistir(Db(), {"DROP TRIGGER T_ACILIS_DENEME", "DROP EXCEPTION E_ACILIS_DENEME"});
    EXPECT_EQ(Satirlar(), once);
}
