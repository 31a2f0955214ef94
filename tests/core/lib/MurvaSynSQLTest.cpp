// The SQL editor's fixed vocabulary: its counts per category, the keyword de-duplication and the
// display markup of a function's parameters.
#include "core/lib/MurvaSynSQL.h"

#include <gtest/gtest.h>

using namespace MurvaSynSQL;

namespace {

TEST(MurvaSynSQLTest, SabitSozcukler) {
    QStringList kelimeler;
    SqlAnahtarKelimeleri(kelimeler);
    EXPECT_EQ(kelimeler.size(), 282);
    QList<TTamamlamaOgesi> l;
    TamamlamaSabitleriniEkle(l);
    int sayilar[8] = {};
    for (const TTamamlamaOgesi& o : l)
        ++sayilar[o.Kategori];
    EXPECT_EQ(sayilar[0], 71);
    EXPECT_EQ(sayilar[4], 10);
    EXPECT_EQ(sayilar[5], 12);
    EXPECT_EQ(sayilar[1], 16);
    EXPECT_EQ(sayilar[6], 241);
    auto kac = [&](const QString& k) {
        int n = 0;
        for (const TTamamlamaOgesi& o : l)
            n += o.Ekle == k;
        return n;
    };
    EXPECT_EQ(kac(QStringLiteral("CASE")), 1);
    EXPECT_EQ(kac(QStringLiteral("AVG")), 1);
    EXPECT_EQ(kac(QStringLiteral("condition")), 1);
    for (const TTamamlamaOgesi& o : l)
        if (o.Ekle == QLatin1String("AVG")) {
            EXPECT_EQ(o.Kategori, 4);
            EXPECT_EQ(o.Gorunum,
                      QStringLiteral("Fonksiyon\\column{}\\style{+B}\\color{clPurple}AVG\\color{clBlack}"
                                     "\\style{-B} \\color{clRed}\\style{+B}(\\style{-B}\\color{clblack}"
                                     "<Alan_Adı>\\color{clRed}\\style{+B})\\style{-B}\\color{clblack}"));
        }
    EXPECT_EQ(KategoriBasligi(6), QString());
    EXPECT_EQ(KategoriBasligi(3), QStringLiteral("Sistem Tablosu"));
}

TEST(MurvaSynSQLTest, TamamlamaTablosu) {
    const QStringList t{QStringLiteral("CARI"), QStringLiteral("STOK")};
    struct Durum {
        const char* Satir;
        int Sutun;
        const char* Tablo;
    };
    const Durum durumlar[] = {
        {"SELECT * FROM cari", 18, "CARI"},
        {"SELECT cari.", 12, "CARI"},
        {"SELECT cari.KO", 14, "CARI"},
        {"SELECT c.", 9, ""},
        {"SELECT ", 7, ""},
        {"cari", 0, ""},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(TamamlamaTablosu(QString::fromLatin1(d.Satir), d.Sutun, t), QString::fromLatin1(d.Tablo))
            << d.Satir;
}

} // namespace
