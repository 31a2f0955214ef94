// Finance, group, firm, warehouse, trade-file, device and member readers, and the cheque state.
#include "core/db/KitaplikDepo.h"
#include "core/db/KitaplikFinans.h"
#include "core/lib/KitaplikGizliDeger.h"
#include "core/lib/ProgramAyarlari.h"
#include "core/schema/AyarlarTablosu.h"
#include "platform/crypto/SecretStore.h"
#include "tests/core/db/OkuyucuOrtami.h"
#include "tests/support/SahteAyarlar.h"

#include "core/lib/KitaplikOturum.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <QBuffer>
#include <QDate>
#include <QImage>
#include <functional>
#include <memory>

using namespace Kitaplik;
using OkuyucuOrtami::OkuyucuTest;

namespace {

// Reads a present key, then a missing one into the same record: found, then not found with the
// record emptied (the field shown is the one the present read filled).
struct TOkumaDurumu {
    // Passed to SCOPED_TRACE, so a failed check names the row it came from.
    const char* Ad;
    // Var chooses the present or the missing key. Alan receives the fields as text after the read,
    // and the result is what the reader itself returned.
    std::function<bool(bool Var, QString& Alan)> Oku;
    // Compared only after the read of the present key. After the missing key the text must come
    // down to nothing instead.
    QString Beklenen;
};

// Hides the record type K behind one signature, so readers of different records fit in a single
// array. Callers must name K, because a lambda argument does not let the compiler deduce the
// std::function parameters.
template <class K>
std::function<bool(bool, QString&)> Okuyucu(std::function<bool(bool, K&)> oku,
                                            std::function<QString(const K&)> alan) {
    // With a fresh record for each call the second read would look empty even if the reader left
    // old values in place. The shared pointer also lets copies of the returned function work on
    // the same record.
    auto k = std::make_shared<K>(); // kept between the two reads on purpose
    // Captured by value because both parameters are gone once Okuyucu returns. The lambdas inside
    // them may still refer to locals of the test, so the result must not outlive that test.
    return [oku, alan, k](bool var, QString& sonuc) {
        const bool b = oku(var, *k);
        // Runs after a failed read too, and so brings any leftover value into the text that the
        // test checks.
        sonuc = alan(*k);
        return b;
    };
}

} // namespace

// Each row describes one reader and the loop at the end runs them alike. A new reader needs only a
// row whose expected text contains something other than slashes and zeros, since those are
// stripped in the check for an emptied record.
TEST_F(OkuyucuTest, HerOkuyucuVarOlanVeOlmayanKayit) {
    const Variant yok(QStringLiteral("YOK"));
    // Where a reader takes a number after the key, it selects what the key is matched against: the
    // cash desk K1 is found as "K1" with 0 and as 1 with 1. The key "abc" in the second row also
    // requires that text which is no number gives false and not an exception.
    const TOkumaDurumu durumlar[] = {
        {"KasaKodu",
         Okuyucu<TKasaKaydi>(
             [&](bool v, TKasaKaydi& k) { return KasaKaydiOku(v ? Variant("K1") : yok, 0, k); },
             [](const TKasaKaydi& k) {
                 return k.Adi + u'/' + QString::number(k.DovizCinsi) + u'/' + k.ParaBirim;
             }),
         QStringLiteral("Merkez Kasa/2/2")},
        {"KasaID",
         Okuyucu<TKasaKaydi>(
             [&](bool v, TKasaKaydi& k) { return KasaKaydiOku(v ? Variant(1) : Variant("abc"), 1, k); },
             [](const TKasaKaydi& k) { return k.Kodu; }),
         QStringLiteral("K1")},
        {"Banka",
         Okuyucu<TBankaKaydi>(
             [&](bool v, TBankaKaydi& k) { return BankaKaydiOku(v ? Variant("Ziraat") : yok, 1, k); },
             [](const TBankaKaydi& k) {
                 return k.Kodu + u'/' + k.Sube + u'/' + QString::number(k.HesapTipi);
             }),
         QStringLiteral("B1/Kızılay/1")},
        {"Kambiyo",
         Okuyucu<TKambiyoKaydi>(
             [&](bool v, TKambiyoKaydi& k) { return KambiyoKaydiOku(v ? Variant(5) : Variant(999), 0, k); },
             [](const TKambiyoKaydi& k) {
                 // The amount is compared through raw(), an integer, so number formatting cannot
                 // influence the result. An emptied record gives "/0/0" here, which the final
                 // check reduces to nothing.
                 return k.Belge_No + u'/' + QString::number(k.Tutar.raw()) + u'/' +
                        QString::number(k.SonDurum);
             }),
         QStringLiteral("Ç-1/12507500/9")},
        {"Gelir",
         Okuyucu<TGelirHesaplari>(
             [&](bool v, TGelirHesaplari& k) { return GelirKaydiOku(v ? Variant("600") : yok, 0, k); },
             [](const TGelirHesaplari& k) {
                 // The flag adds text only when it is set, so a cleared record still yields an
                 // empty string. A flag left over from the first read would show up as "T".
                 return k.ADI + (k.KDV_DAHIL ? QStringLiteral("/T") : QString());
             }),
         QStringLiteral("Satışlar/T")},
        {"Gider",
         Okuyucu<TGiderHesaplari>(
             [&](bool v, TGiderHesaplari& k) { return GiderKaydiOku(v ? Variant("Kira") : yok, 1, k); },
             [](const TGiderHesaplari& k) { return k.KOD + u'/' + k.MUHASEBE_ITHALAT_KAP; }),
         QStringLiteral("770 01/770 99")},
        {"HesapPlani",
         Okuyucu<THesapPlaniKaydi>(
             [&](bool v, THesapPlaniKaydi& k) {
                 return HesapPlaniKaydiOku(v ? QStringLiteral("100 01") : QStringLiteral("999"), k);
             },
             [](const THesapPlaniKaydi& k) {
                 // The same device as for the income account: Muavin must go back to false on a
                 // failed read, or "muavin" would remain in the text.
                 return k.ADI + (k.Muavin ? QStringLiteral("/muavin") : QString());
             }),
         QStringLiteral("Merkez kasa/muavin")},
        {"UyeHesapPlani",
         Okuyucu<TUyeHesapPlaniKaydi>(
             [&](bool v, TUyeHesapPlaniKaydi& k) {
                 return UyeHesapPlaniKaydiOku(v ? QStringLiteral("100") : QStringLiteral("999"), k);
             },
             [](const TUyeHesapPlaniKaydi& k) { return k.ADI; }),
         QStringLiteral("Kasa")},
        {"Grup",
         Okuyucu<TGrupKaydi>(
             [&](bool v, TGrupKaydi& k) {
                 return GrupKaydiOku(v ? Variant("X") : yok, 1, gtStokOzelKod2, k);
             },
             [](const TGrupKaydi& k) {
                 // The divisor has two rules. A found row never shows 0, yet a record emptied
                 // after a miss must hold 0, because a 1 would survive the stripping in the loop
                 // and fail the check.
                 return k.GrupAdi + u'/' + k.GrupTuru + u'/' + QString::number(k.Bolen);
             }),
         QStringLiteral("İkinci/29/1")}, // a stored divisor of 0 reads as 1
        {"GrupID",
         Okuyucu<TGrupKaydi>(
             [&](bool v, TGrupKaydi& k) {
                 // The id stays 1 in both reads and only the group kind changes. An id alone is
                 // therefore not enough: a row of another kind counts as not found.
                 return GrupKaydiOku(Variant(1), 0, v ? gtStokOzelKod1 : gtStokOzelKod2, k);
             },
             [](const TGrupKaydi& k) { return k.GrupAdi + u'/' + QString::number(k.Bolen); }),
         QStringLiteral("Birinci/3")},
        {"Depo",
         Okuyucu<TDepoKaydi>(
             [&](bool v, TDepoKaydi& k) { return DepoKaydiOku(v ? Variant("Ana Depo") : yok, 2, k); },
             [](const TDepoKaydi& k) { return k.DepoKodu + u'/' + k.DepoAdresi; }),
         QStringLiteral("D1/Ostim")},
        {"Plasiyer",
         Okuyucu<TPlasiyerKaydi>(
             [&](bool v, TPlasiyerKaydi& k) {
                 return PlasiyerKaydiOku(v ? QStringLiteral("P1") : QStringLiteral("P9"), k);
             },
             [](const TPlasiyerKaydi& k) {
                 return k.AdiSoyadi + u'/' + QString::number(k.SatisPrim1.raw());
             }),
         QStringLiteral("Can Er/25000")},
        {"Urun",
         Okuyucu<TUrunKaydiTS>(
             [&](bool v, TUrunKaydiTS& k) { return UrunKaydiOku(v ? Variant("U1") : yok, 0, k); },
             [](const TUrunKaydiTS& k) { return k.URUN_ADI + u'/' + k.SERI_NO; }),
         QStringLiteral("Yazıcı/SN-9")},
        {"Sablon",
         Okuyucu<TSablonKaydi>(
             [&](bool v, TSablonKaydi& k) {
                 return SablonKaydiOku(Variant("Stoklar"), 2, v ? vatStokKartlari : vatCariKartlari, k);
             },
             [](const TSablonKaydi& k) {
                 // Slot 50 is read after the failed lookup as well, so emptying the record must
                 // leave that index usable.
                 return k.KODU + u'/' + k.SutunDegerleri[1] + k.SutunDegerleri[2] + k.SutunDegerleri[50];
             }),
         QStringLiteral("SB1/AZ")}, // the same name under another import kind is not found
        {"YazarKasa",
         Okuyucu<TYazarKasaKaydi>(
             [&](bool v, TYazarKasaKaydi& k) { return YazarKasaKaydiOku(v ? Variant(1) : Variant(2), 1, k); },
             [](const TYazarKasaKaydi& k) { return k.KOD + u'/' + QString::number(k.ILETISIM_HIZI); }),
         QStringLiteral("YK1/9600")},
        {"Uye",
         Okuyucu<TUyeKaydi>(
             [&](bool v, TUyeKaydi& k) {
                 return UyeKaydiOku(v ? QStringLiteral("10000000146") : QStringLiteral("1"), 3, k);
             },
             [](const TUyeKaydi& k) {
                 // Eight fields are joined and the last one is expected to be empty, which is why
                 // the expected text ends in a slash after "120 U 42". Filling NC_DOGUM_YERI in
                 // the reader would break this row.
                 return QStringList{k.NC_ADI,     k.NC_SOYADI, k.UY_UYE_NO,     k.UY_UYELIK_GRUBU,
                                    k.AD_TELCEP1, k.AD_EMAIL,  k.MUHASEBE_KODU, k.NC_DOGUM_YERI}
                     .join(u'/');
             }),
         QStringLiteral("Fatma/Güneş/42/Asil/0532/f@g.tr/120 U 42/")}, // birth data is not read
        {"UyeNo",
         Okuyucu<TUyeKaydi>(
             [&](bool v, TUyeKaydi& k) {
                 // With 0 the key is the member number. Words in place of digits must end as not
                 // found, without a conversion error.
                 return UyeKaydiOku(v ? QStringLiteral("42") : QStringLiteral("kırk iki"), 0, k);
             },
             [](const TUyeKaydi& k) { return k.NC_ADI; }),
         QStringLiteral("Fatma")},
        {"Faaliyet",
         Okuyucu<TFaaliyetKaydi>(
             [&](bool v, TFaaliyetKaydi& k) {
                 return FaaliyetKaydiOku(v ? QStringLiteral("Piknik") : QStringLiteral("Yok"), 1, k);
             },
             [](const TFaaliyetKaydi& k) { return k.KODU + u'/' + QString::number(k.BUTCESI.raw()); }),
         QStringLiteral("F1/7500000")},
        {"UyeIsyeri",
         Okuyucu<TUyeIsyeriKaydi>(
             [&](bool v, TUyeIsyeriKaydi& k) {
                 return UyeIsyeriKaydiOku(v ? Variant("Demir Atölyesi") : yok, 2, k);
             },
             [](const TUyeIsyeriKaydi& k) {
                 return k.ISYERI_KODU + u'/' + k.SEKTOR + u'/' + QString::number(k.CALISAN_SAYI) + u'/' +
                        k.ADRES_ILILCE;
             }),
         QStringLiteral("I1/Metal/12/Konya")},
    };
    // The present key has to be read first. It fills the record that the second read must then
    // clear.
    for (const TOkumaDurumu& d : durumlar) {
        SCOPED_TRACE(d.Ad);
        QString alan;
        EXPECT_TRUE(d.Oku(true, alan));
        EXPECT_EQ(alan, d.Beklenen);
        EXPECT_FALSE(d.Oku(false, alan));
        // Slashes are separators and 0 is how an emptied number prints, so both are removed before
        // comparing. "Merkez Kasa/2/2" turns into "/0/" or similar after a miss, and nothing may
        // be left of it.
        EXPECT_EQ(alan.remove(u'/').remove(u'0'), QString()); // every field emptied
    }
}

TEST_F(OkuyucuTest, FirmaBilgileri) {
    TFirmaBilgileri f;
    ASSERT_TRUE(FirmaBilgileriOku(f));
    EXPECT_EQ(f.UNVANI, QStringLiteral("Deneme A.Ş."));
    // Built by the reader from ADRES1, ADRES2 and ADRES_ILILCE with single spaces between:
    // "Atatürk Cd.", "No 5" and "Çankaya/Ankara".
    EXPECT_EQ(f.ADRES_TAM, QStringLiteral("Atatürk Cd. No 5 Çankaya/Ankara"));
    // Telephone, fax, e-mail and web address joined in that order, again with single spaces.
    EXPECT_EQ(f.ILETISIM_TAM, QStringLiteral("0312 0313 a@b.tr b.tr"));
    EXPECT_EQ(f.SERMAYE, Currency(50000));
    Calistir("DELETE FROM FIRMA");
    // The same record is passed again on purpose: the title from the first read must be gone when
    // the table has no row.
    EXPECT_FALSE(FirmaBilgileriOku(f));
    EXPECT_TRUE(f.UNVANI.isEmpty());
    // Puts the company row back, so that a later test on the same database still finds one.
    // SifrelerKorunmusOkunur, for example, updates and reads this table.
    Calistir("INSERT INTO FIRMA (ID, KODU, UNVANI, ADRES1, ADRES2, ADRES_ILILCE, TELEFON, FAKS, EMAIL, WEB, "
             "SERMAYE)"
             " VALUES (1, '01', 'Deneme A.Ş.', 'Atatürk Cd.', 'No 5', 'Çankaya/Ankara', '0312', '0313', "
             "'a@b.tr', 'b.tr', 50000)");
}

TEST_F(OkuyucuTest, YalnizDetayHesaplarVeMuavin) {
    TGelirHesaplari gelir;
    TGiderHesaplari gider;
    EXPECT_FALSE(GiderKaydiOku(Variant("770"), 0, gider)); // 770 01 lies below it
    EXPECT_TRUE(GiderKaydiOku(Variant("770 01"), 0, gider));
    // The income reader accepts an account that has others below it unless its last argument is
    // true. 600 is found here and refused on the next line because 600 01 exists, while the
    // expense reader refuses 770 without being asked.
    EXPECT_TRUE(GelirKaydiOku(Variant("600"), 0, gelir));
    EXPECT_FALSE(GelirKaydiOku(Variant("600"), 0, gelir, true));
    EXPECT_TRUE(GelirKaydiOku(Variant("600 01"), 0, gelir, true));
    THesapPlaniKaydi h;
    ASSERT_TRUE(HesapPlaniKaydiOku(QStringLiteral("100"), h));
    // Muavin is false because 100 01 lies below 100. The flag thus tells whether an account is at
    // the lowest level.
    EXPECT_FALSE(h.Muavin);
    ASSERT_TRUE(HesapPlaniKaydiOku(QStringLiteral("1000"), h)); // "1000" is no sub-account of "100"
    EXPECT_TRUE(h.Muavin);
}

namespace {
// Gives OZEL_KOD_TURU2 the value "Metin" and sets "Liste" as the general value, so that gtOzelKod2
// and gtOzelKod3 take different paths in the same test.
struct TSahteAyarlar : TestSupport::TSahteAyarlar {
    TSahteAyarlar() {
        Degerler.insert(QStringLiteral("OZEL_KOD_TURU2"), Variant(QStringLiteral("Metin")));
        Deger = Variant(QStringLiteral("Liste"));
    }
};
} // namespace

TEST_F(OkuyucuTest, SerbestMetinOzelKoduListeOkumaz) {
    TSahteAyarlar ayarlar;
    // The source is registered globally by address and lives on this test's stack, so it has to be
    // unregistered before the function ends.
    ProgramAyarlari::AyarKaynagiAyarla(&ayarlar);
    TGrupKaydi g;
    // A leftover name, so that the empty name below proves the record was cleared and not merely
    // untouched.
    g.GrupAdi = QStringLiteral("eski");
    // A free-text kind accepts the code without needing a list row: the result is true, but there
    // is no name to return.
    EXPECT_TRUE(GrupKaydiOku(Variant("OK"), 1, gtOzelKod2, g)); // kind 13, setting 36 "metin"
    EXPECT_TRUE(g.GrupAdi.isEmpty());
    EXPECT_FALSE(GrupKaydiOku(Variant("OK"), 1, gtOzelKod3, g)); // a list: read, and there is none
    ProgramAyarlari::AyarKaynagiAyarla(nullptr);
    // Without a settings source the same call goes to the list and finds the stored row. This
    // shows that the row existed and that the setting alone kept it from being read.
    EXPECT_TRUE(GrupKaydiOku(Variant("OK"), 1, gtOzelKod2, g));
    EXPECT_EQ(g.GrupAdi, QStringLiteral("Özel kod"));
}

TEST_F(OkuyucuTest, TekDegerOkuyuculari) {
    // Blanks around the code are ignored: " K1 " finds K1.
    EXPECT_EQ(KasaAdiOku(QStringLiteral(" K1 ")), QStringLiteral("Merkez Kasa"));
    EXPECT_EQ(BankaUnvaniOku(QStringLiteral("ZRT")), QStringLiteral("T.C. Ziraat Bankası A.Ş."));
    // The result is put together from several values of the account, with spaces between them.
    EXPECT_EQ(BankaHesapBilgisiOku(QStringLiteral("B1")), QStringLiteral("Ziraat Kızılay TR12"));
    EXPECT_EQ(GelirAdiOku(QStringLiteral("600 01")), QStringLiteral("Yurt içi"));
    // The name of 770 is returned although GiderKaydiOku refuses that account for having
    // sub-accounts. The name readers do not apply that restriction.
    EXPECT_EQ(GiderAdiOku(QStringLiteral("770")), QStringLiteral("Genel yönetim"));
    EXPECT_EQ(DepoAdiOku(QStringLiteral("D1")), QStringLiteral("Ana Depo"));
    // The list works because the six functions share one signature. Blank and unknown codes both
    // give an empty string, so a caller cannot tell them apart by the result.
    for (auto f : {KasaAdiOku, BankaUnvaniOku, BankaHesapBilgisiOku, GelirAdiOku, GiderAdiOku, DepoAdiOku}) {
        EXPECT_EQ(f(QStringLiteral("  ")), QString());
        EXPECT_EQ(f(QStringLiteral("YOK")), QString());
    }
}

TEST_F(OkuyucuTest, IthalatVeIhracatDosyalariAyri) {
    TIthalatIhracatKaydi d;
    // DS-1 is stored once under kind 0 and once under kind 1 with different accounts, so the file
    // number identifies a record only together with its kind.
    ASSERT_TRUE(IthalatIhracatKaydiOku(QStringLiteral("DS-1"), 0, d));
    EXPECT_EQ(d.CARI_KOD, QStringLiteral("120 01"));
    EXPECT_TRUE(d.DURUM);
    // Read into the same record, so DURUM must be actively set to false: it still holds true from
    // the first read.
    ASSERT_TRUE(IthalatIhracatKaydiOku(QStringLiteral("DS-1"), 1, d));
    EXPECT_EQ(d.CARI_KOD, QStringLiteral("120 02"));
    EXPECT_FALSE(d.DURUM); // "t"
    EXPECT_FALSE(IthalatIhracatKaydiOku(QStringLiteral("DS-1"), 2, d));
    EXPECT_TRUE(d.DOSYA_NO.isEmpty());
}

TEST_F(OkuyucuTest, KambiyoDurumuSonHareketten) {
    // Kind of the latest movement, header KOD, state.
    const struct {
        int Kod;
        // Stored as KOD of the slip header. It decides the state for kind 30, where an empty code
        // gives 2 and "1" gives 3.
        const char* Belge;
        // Several kinds may lead to one state, as 27 and 92 both give 6. A kind with no state of
        // its own is stored as its own number, as 77 shows.
        int Durum;
    } durumlar[] = {{25, "", 0}, {26, "", 1}, {30, "", 2}, {30, "1", 3}, {28, "", 8},
                    {29, "", 4}, {31, "", 5}, {27, "", 6}, {49, "", 15}, {32, "", 0},
                    {33, "", 0}, {69, "", 0}, {92, "", 6}, {77, "", 77}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.Kod);
        // The rows 900 and 901 are inserted again in each round, so those of the previous round
        // must go first from both tables.
        Calistir("DELETE FROM ISLEMLER WHERE KAMBIYO_ID = 6");
        Calistir("DELETE FROM ISLEMLISTE WHERE ISLEM_ID IN (900, 901)");
        // An older movement one day before the tested one. Its kind 25 means state 0, so a row
        // expecting another state fails if the wrong movement is taken.
        Calistir("INSERT INTO ISLEMLER (ID, ISLEM_ID, ISLEM_KODU, KAMBIYO_ID, TARIH, EKLEMEZAMANI)"
                 " VALUES (900, 900, 25, 6, '2026-01-05', '2026-01-05 09:00:00')");
        // The byte array made by toUtf8 lives until the end of the whole statement, so the pointer
        // from constData stays valid during the call.
        OkuyucuTest::Calistir(
            QStringLiteral("INSERT INTO ISLEMLER (ID, ISLEM_ID, ISLEM_KODU, KAMBIYO_ID, TARIH, EKLEMEZAMANI)"
                           " VALUES (901, 901, %1, 6, '2026-01-06', '2026-01-06 10:00:00')")
                .arg(d.Kod)
                .toUtf8()
                .constData());
        OkuyucuTest::Calistir(
            QStringLiteral(
                "INSERT INTO ISLEMLISTE (ID, ISLEM_ID, ISLEM_KODU, KOD) VALUES (901, 901, %1, '%2')")
                .arg(d.Kod)
                .arg(QString::fromLatin1(d.Belge))
                .toUtf8()
                .constData());
        // Works out the state and stores it with the cheque; the read that follows only fetches
        // what was stored. In the other order the state of the previous round would be seen.
        KambiyoSonIslemBul(6);
        TKambiyoKaydi k;
        ASSERT_TRUE(KambiyoKaydiOku(Variant(6), 0, k));
        EXPECT_EQ(k.SonDurum, d.Durum);
    }
    // A header code that is no number stops before the state is changed.
    Calistir("UPDATE ISLEMLISTE SET KOD = 'x' WHERE ISLEM_ID = 901");
    EXPECT_THROW(KambiyoSonIslemBul(6), EConvertError);
    TKambiyoKaydi k;
    KambiyoKaydiOku(Variant(6), 0, k);
    // 77 was left by the last row of the table above, so adding a row after that one changes the
    // number expected here.
    EXPECT_EQ(k.SonDurum, 77);
    // No movement at all: back in the portfolio.
    Calistir("DELETE FROM ISLEMLER WHERE KAMBIYO_ID = 6");
    // The header row 901 with the code "x" is still stored, yet nothing is thrown: with no
    // movement for the cheque its header does not matter.
    KambiyoSonIslemBul(6);
    KambiyoKaydiOku(Variant(6), 0, k);
    EXPECT_EQ(k.SonDurum, 0);
}

// Checks the question whether a given slip, with a given date, is the last movement of a cheque.
// Two slips of the same day, 910 and 911, serve as the stored movements.
TEST_F(OkuyucuTest, KambiyoSonHareketi) {
    Calistir("DELETE FROM ISLEMLER WHERE KAMBIYO_ID = 5");
    Calistir("INSERT INTO ISLEMLER (ID, ISLEM_ID, ISLEM_KODU, KAMBIYO_ID, TARIH, EKLEMEZAMANI)"
             " VALUES (910, 910, 25, 5, '2026-02-10', '2026-02-10 09:00:00')");
    Calistir("INSERT INTO ISLEMLER (ID, ISLEM_ID, ISLEM_KODU, KAMBIYO_ID, TARIH, EKLEMEZAMANI)"
             " VALUES (911, 911, 26, 5, '2026-02-10', '2026-02-10 11:00:00')");
    const TDateTime gun = TDateTime::fromQDate(QDate(2026, 2, 10));
    // Slip id 0 stands for a slip without a row, and it counts as the last even with a date years
    // before the stored ones.
    EXPECT_TRUE(KambiyoSonHareketi(5, 0, TDateTime::fromQDate(QDate(2020, 1, 1)))); // not stored yet
    EXPECT_FALSE(KambiyoSonHareketi(5, 910, TDateTime::fromQDate(QDate(2026, 2, 9))));
    // The date passed in is what counts, not the stored one. Slip 910 is stored on 10 February,
    // but with 11 February it comes after 911, whereas with its own day it does not.
    EXPECT_TRUE(KambiyoSonHareketi(5, 910, TDateTime::fromQDate(QDate(2026, 2, 11))));
    EXPECT_FALSE(KambiyoSonHareketi(5, 910, gun)); // same day: 911 was added later
    EXPECT_TRUE(KambiyoSonHareketi(5, 911, gun));
    EXPECT_TRUE(KambiyoSonHareketi(77, 1, gun)); // no movement at all
    // The greater slip id of the day is the later, whatever the stamps say.
    Calistir("UPDATE ISLEMLER SET EKLEMEZAMANI = '2026-02-10 12:00:00' WHERE ID = 910");
    // Slip 910 now has the newer stamp, 12:00 against 11:00, and still loses to 911.
    EXPECT_FALSE(KambiyoSonHareketi(5, 910, gun));
    EXPECT_TRUE(KambiyoSonHareketi(5, 911, gun));
    Calistir("DELETE FROM ISLEMLER WHERE KAMBIYO_ID = 5");
}

// The state follows the movement KambiyoSonHareketi calls the latest: the later day, then the
// greater slip id of that day, whatever order the slips were stored in.
TEST_F(OkuyucuTest, KambiyoDurumuGunVeFisSirasiylaSonHareketten) {
    const TDateTime gun = TDateTime::fromQDate(QDate(2026, 3, 10));
    // Recalculates before reading, so each call reflects the movements stored at that moment.
    // EXPECT_TRUE is used because the ASSERT macros return without a value and cannot stand in a
    // lambda that returns one.
    const auto durum = [] {
        KambiyoSonIslemBul(6);
        TKambiyoKaydi k;
        EXPECT_TRUE(KambiyoKaydiOku(Variant(6), 0, k));
        return k.SonDurum;
    };
    Calistir("DELETE FROM ISLEMLER WHERE KAMBIYO_ID = 6");
    // A bounce of 10 March stored after a collection of 11 March: the collection is the latest.
    Calistir("INSERT INTO ISLEMLER (ID, ISLEM_ID, ISLEM_KODU, KAMBIYO_ID, TARIH, EKLEMEZAMANI)"
             " VALUES (920, 920, 28, 6, '2026-03-11', '2026-03-11 09:00:00')");
    // Slip 921 has both the greater id and the later stamp, but the earlier day. Only a comparison
    // that begins with the day picks 920.
    Calistir("INSERT INTO ISLEMLER (ID, ISLEM_ID, ISLEM_KODU, KAMBIYO_ID, TARIH, EKLEMEZAMANI)"
             " VALUES (921, 921, 29, 6, '2026-03-10', '2026-03-12 09:00:00')");
    // 8 belongs to kind 28 of slip 920; taking 921 with kind 29 would give 4. Neither slip has a
    // header row here, and the state is still found.
    EXPECT_EQ(durum(), 8);
    EXPECT_TRUE(KambiyoSonHareketi(6, 920, TDateTime::fromQDate(QDate(2026, 3, 11))));
    EXPECT_FALSE(KambiyoSonHareketi(6, 921, gun));
    // Two slips of one day: the greater id is the latest, even with the older stamp.
    Calistir("DELETE FROM ISLEMLER WHERE KAMBIYO_ID = 6");
    Calistir("INSERT INTO ISLEMLER (ID, ISLEM_ID, ISLEM_KODU, KAMBIYO_ID, TARIH, EKLEMEZAMANI)"
             " VALUES (930, 930, 28, 6, '2026-03-10', '2026-03-10 15:00:00')");
    Calistir("INSERT INTO ISLEMLER (ID, ISLEM_ID, ISLEM_KODU, KAMBIYO_ID, TARIH, EKLEMEZAMANI)"
             " VALUES (931, 931, 26, 6, '2026-03-10', '2026-03-10 08:00:00')");
    // Slip 931 of kind 26 gives 1. Ordering by stamp would choose 930 and give 8.
    EXPECT_EQ(durum(), 1);
    EXPECT_TRUE(KambiyoSonHareketi(6, 931, gun));
    EXPECT_FALSE(KambiyoSonHareketi(6, 930, gun));
    Calistir("DELETE FROM ISLEMLER WHERE KAMBIYO_ID = 6");
}

TEST_F(OkuyucuTest, BelgeIslemIDVeEntegreIsaretleri) {
    // Two slips share the document number A-1 and differ in kind and integration id, so each
    // lookup or reset below can be checked for leaving the other one alone.
    Calistir("INSERT INTO ISLEMLISTE (ID, ISLEM_ID, ISLEM_KODU, BELGE_NO, ENTEGRE_ID, DURUM) VALUES (950, "
             "950, 13, 'A-1', 70, 1)");
    Calistir("INSERT INTO ISLEMLISTE (ID, ISLEM_ID, ISLEM_KODU, BELGE_NO, ENTEGRE_ID, DURUM) VALUES (951, "
             "951, 12, 'A-1', 71, 1)");
    Calistir("INSERT INTO ISLEMLER (ID, ISLEM_ID, ENTEGRE_ID) VALUES (950, 950, 70)");
    Calistir("INSERT INTO ISLEMLER (ID, ISLEM_ID, ENTEGRE_ID) VALUES (951, 951, 71)");
    // The number is trimmed before the search, and the kind picks between the two slips. An
    // unknown kind or a blank number gives 0.
    EXPECT_EQ(BelgeIslemIDBul(QStringLiteral(" A-1 "), 13), 950);
    EXPECT_EQ(BelgeIslemIDBul(QStringLiteral("A-1"), 12), 951);
    EXPECT_EQ(BelgeIslemIDBul(QStringLiteral("A-1"), 14), 0);
    EXPECT_EQ(BelgeIslemIDBul(QStringLiteral("  "), 13), 0);
    // Works by integration id and touches two tables: ENTEGRE_ID becomes 0 in both, and DURUM
    // becomes -1 in ISLEMLISTE.
    EntegreIsaretleriniSifirla(70);
    fb::Database& db = *Kitaplik::Oturum().FirmaVeritabani;
    // Joining both columns into one text checks them with a single query. In SQL a NULL in either
    // would make the whole text NULL and fail the comparison.
    EXPECT_EQ(TohumTest::Deger(
                  db, QStringLiteral("SELECT ENTEGRE_ID || '/' || DURUM FROM ISLEMLISTE WHERE ID = 950")),
              QStringLiteral("0/-1"));
    // The slip with id 71 must keep its values, which shows that the reset is limited to the given
    // id.
    EXPECT_EQ(TohumTest::Deger(
                  db, QStringLiteral("SELECT ENTEGRE_ID || '/' || DURUM FROM ISLEMLISTE WHERE ID = 951")),
              QStringLiteral("71/1"));
    EXPECT_EQ(TohumTest::Deger(db, QStringLiteral("SELECT ENTEGRE_ID FROM ISLEMLER WHERE ID = 950")),
              QStringLiteral("0"));
    EXPECT_EQ(TohumTest::Deger(db, QStringLiteral("SELECT ENTEGRE_ID FROM ISLEMLER WHERE ID = 951")),
              QStringLiteral("71"));
    Calistir("DELETE FROM ISLEMLER WHERE ID IN (950, 951)");
    Calistir("DELETE FROM ISLEMLISTE WHERE ID IN (950, 951)");
}

TEST_F(OkuyucuTest, ResimOkuAdlariDenetler) {
    // Width and height differ from each other and from the 1 by 1 image below, so a size check is
    // enough to recognise this picture.
    QImage kaynak(5, 2, QImage::Format_RGB32);
    kaynak.fill(Qt::blue);
    QByteArray png;
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    kaynak.save(&b, "PNG");
    // Passed to three reads that find no usable picture. One size check after them is enough,
    // since a replacement by any of them would stay visible.
    QImage degismez(1, 1, QImage::Format_RGB32);
    Calistir("UPDATE STOK SET RESIM = NULL WHERE ID = 11");
    ResimOku(11, QStringLiteral("STOK"), QStringLiteral("RESIM"), degismez);  // no picture: left as it was
    ResimOku(999, QStringLiteral("STOK"), QStringLiteral("RESIM"), degismez); // no row
    Calistir("UPDATE STOK SET RESIM = 'no picture' WHERE ID = 11");
    ResimOku(11, QStringLiteral("STOK"), QStringLiteral("RESIM"), degismez); // data that is no picture
    EXPECT_EQ(degismez.size(), QSize(1, 1));
    {
        // The picture is binary, so it goes in through a parameter and not as SQL text. The
        // parameters of the transaction are set before the statement runs, and the commit makes
        // the picture visible to the read after the block.
        fb::Transaction tr(Kitaplik::Oturum().FirmaVeritabani);
        tr.TRParams = fb::Transaction::WriteParams();
        fb::Statement st(Kitaplik::Oturum().FirmaVeritabani, &tr);
        st.SetSQL(QStringLiteral("UPDATE STOK SET RESIM = :R WHERE ID = 11"));
        st.ParamByName(QStringLiteral("R"))->SetAsBytes(png);
        st.ExecQuery();
        tr.Commit();
    }
    QImage resim;
    // The table name is accepted in lower case.
    ResimOku(11, QStringLiteral("stok"), QStringLiteral("RESIM"), resim);
    EXPECT_EQ(resim.size(), QSize(5, 2));
    // A table or column name cannot be bound as a parameter, so the reader checks it and throws if
    // it does not fit. A wrong name is thus an error, while a missing row or picture passes
    // silently.
    EXPECT_THROW(ResimOku(11, QStringLiteral("STOK; DROP TABLE STOK"), QStringLiteral("RESIM"), resim),
                 MurvaDB::EVeriKatmaniHatasi);
    EXPECT_THROW(ResimOku(11, QStringLiteral("STOK"), QStringLiteral("YOK_ALAN"), resim),
                 MurvaDB::EVeriKatmaniHatasi);
    Calistir("UPDATE STOK SET RESIM = NULL WHERE ID = 11");
}

// Passwords kept in the database are handed on in protected form; one still in clear is stored
// back protected at its first read (later when another user holds the row), and only
// GizliDegerAc opens it.
TEST_F(OkuyucuTest, SifrelerKorunmusOkunur) {
    // Registered globally by address, like the settings source further down. Both registrations
    // are taken back before these locals are destroyed.
    crypto::SecretStore kasa(TestSupport::suiteTempDir() + QStringLiteral("/okuyucu-kasasi"));
    GizliKasaAyarla(&kasa);
    Calistir("UPDATE FIRMA SET SMS_SIFRE = 'sms-Şifre 1'");
    Calistir("UPDATE AKTARIMSABLONLARI SET OTURUM_PAROLA = 'ftp-parola'");
    Calistir("INSERT INTO AYARLAR (ID, ENTEGRATOR_SIFRE) VALUES (1, 'entegratör')");
    AyarlarTablosu::TAyarlarTablosuKaynagi ayarlar(*OkuyucuOrtami::Veritabani());
    ProgramAyarlari::AyarKaynagiAyarla(&ayarlar);
    // Three ways to reach a stored password: the company record, an import template and a setting.
    // They run through the same checks, and the first row is used again later by its index.
    const struct {
        const char* Ad;
        std::function<QString()> Oku;
        const char* Saklanan; // the column as stored
        QString Acik;
    } sifreler[] = {
        {"SMS_SIFRE",
         [] {
             TFirmaBilgileri f;
             EXPECT_TRUE(FirmaBilgileriOku(f));
             return f.SMS_SIFRE;
         },
         "SELECT SMS_SIFRE FROM FIRMA", QStringLiteral("sms-Şifre 1")},
        {"OTURUM_PAROLA",
         [] {
             TSablonKaydi k;
             EXPECT_TRUE(SablonKaydiOku(Variant("Stoklar"), 2, vatStokKartlari, k));
             return k.OTURUM_PAROLA;
         },
         "SELECT OTURUM_PAROLA FROM AKTARIMSABLONLARI", QStringLiteral("ftp-parola")},
        {"ENTEGRATOR_SIFRE",
         [] {
             Variant v;
             // Setting 127 is the one kept in ENTEGRATOR_SIFRE, as the query of this row shows.
             ProgramAyarlari::AyarDegeriOku(127, v);
             return v.toString();
         },
         "SELECT ENTEGRATOR_SIFRE FROM AYARLAR", QStringLiteral("entegratör")},
    };
    fb::Database& db = *OkuyucuOrtami::Veritabani();
    for (const auto& s : sifreler) {
        SCOPED_TRACE(s.Ad);
        // The column still holds clear text at this point, so this first read is the one that has
        // to protect it and write it back.
        const QString korunan = s.Oku();
        EXPECT_TRUE(crypto::SecretStore::isProtected(korunan)) << korunan.toStdString();
        EXPECT_EQ(GizliDegerAc(korunan), s.Acik);
        // The stored text must equal the text handed out, not just open to the same password.
        EXPECT_EQ(TohumTest::Deger(db, QString::fromLatin1(s.Saklanan)), korunan) << "stored back protected";
        // A value that is already protected must not be protected a second time, or the text would
        // change at each read.
        EXPECT_EQ(s.Oku(), korunan) << "a protected value is handed on as it is";
    }

    // a row that another user holds: handed on protected now, stored at a later read
    Calistir("UPDATE FIRMA SET SMS_SIFRE = 'yeni'");
    {
        fb::Transaction kilit(&db);
        kilit.TRParams = fb::Transaction::WriteParams();
        fb::Statement st(&db, &kilit);
        // Changes no value, but an update still claims the row for this transaction until it ends.
        st.SetSQL(QStringLiteral("UPDATE FIRMA SET UNVANI = UNVANI"));
        kilit.EnsureStarted();
        st.ExecQuery();
        // The read has to succeed while the row is held: storing the protected form fails quietly
        // and the caller gets its password all the same.
        EXPECT_EQ(GizliDegerAc(sifreler[0].Oku()), QStringLiteral("yeni"));
        // Frees the row. The two checks that follow show the order: the column is still in clear,
        // and the next read stores the protected form.
        kilit.Rollback();
    }
    EXPECT_EQ(TohumTest::Deger(db, QStringLiteral("SELECT SMS_SIFRE FROM FIRMA")), QStringLiteral("yeni"));
    const QString korunan = sifreler[0].Oku();
    EXPECT_EQ(TohumTest::Deger(db, QStringLiteral("SELECT SMS_SIFRE FROM FIRMA")), korunan);

    // protected with another key: an error, never a wrong password or the protected text
    crypto::SecretStore baska(TestSupport::suiteTempDir() + QStringLiteral("/baska-kasa"));
    // From here on values are opened with this second store, which did not protect them.
    GizliKasaAyarla(&baska);
    EXPECT_THROW(GizliDegerAc(korunan), EGizliDegerHatasi);
    // An empty value opens to an empty one without an error, even though the store in use cannot
    // open the other password.
    EXPECT_EQ(GizliDegerAc(QString()), QString());

    // Must come before the end of the function: the stores and the settings source are locals, and
    // the global pointers would otherwise outlive them.
    GizliKasaAyarla(nullptr);
    ProgramAyarlari::AyarKaynagiAyarla(nullptr);
    Calistir("UPDATE FIRMA SET SMS_SIFRE = NULL");
    Calistir("UPDATE AKTARIMSABLONLARI SET OTURUM_PAROLA = NULL");
    Calistir("DELETE FROM AYARLAR");
}
