// ASCII-spelled words of names written with their Turkish letters, in the case they came in.
#include "core/lib/TurkceYazim.h"

#include <gtest/gtest.h>

TEST(TurkceYazim, KnownWordsTakeTheirLettersInTheirCase) {
    const struct {
        const char* Girdi;
        const char* Beklenen;
    } durumlar[] = {
        {"ACIKLAMA", "AÇIKLAMA"},
        {"BORC", "BORÇ"},
        {"Alinan Cek Cikis Avukat", "Alınan Çek Çıkış Avukat"},
        {"Hizli Liste", "Hızlı Liste"},
        {"ozel kodlar", "özel kodlar"},
        {"ODEME SEKLI", "ÖDEME ŞEKLİ"},
        {"Finnas Bakiye Mutabakat Mektubu", "Finans Bakiye Mutabakat Mektubu"},
        {"Cari Hesap Kartı", "Cari Hesap Kartı"}, // already Turkish: as it is
        {"KAVLOR ISLEM-LISTE/2", "KAVLOR İŞLEM-LİSTE/2"},
        {"CariListe", "CariListe"}, // a name in mixed case stays
        {"Ülke ve ULKE", "Ülke ve ÜLKE"},
        {"", ""},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(TurkceYazim::HarfleriDuzelt(QString::fromUtf8(d.Girdi)).toStdString(), d.Beklenen)
            << d.Girdi;
}
