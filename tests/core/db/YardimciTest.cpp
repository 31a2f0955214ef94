// Criteria, the unit helpers, the worker-thread counter and the current user (no database).
#include "core/db/Kriterler.h"
#include "core/db/MurvaDB.h"
#include "core/db/VeriKatmani.h"
#include "core/lib/KitaplikOturum.h"

#include <gtest/gtest.h>

using namespace MurvaDB;

namespace {

// An empty parameter name is built from the prefix and the field, ":" and KODU giving :KODU. A
// given name is used as it stands, without a second prefix.
TEST(Kriterler, ParametreAdlari) {
    EXPECT_EQ(TabloKriteriEkle(QStringLiteral("KODU"), 1, kkEsit, sopAND, {}, true, QStringLiteral(":"))
                  .ParametreAdi,
              QStringLiteral(":KODU"));
    EXPECT_EQ(TabloKriteriEkle(QStringLiteral("KODU"), 1, kkEsit, sopAND, QStringLiteral(":K1"), true,
                               QStringLiteral(":"))
                  .ParametreAdi,
              QStringLiteral(":K1"));
    EXPECT_EQ(KriterParantezAc().AlanAdi, QStringLiteral("("));
    EXPECT_EQ(KriterVe(false).Onay, false);
    // Comma, semicolon and the space after the comma all separate, yet ", " yields no empty entry
    // between a and b.
    EXPECT_EQ(KriterDegerleriniAyir(QStringLiteral("a, b;c")).size(), 3);
    EXPECT_TRUE(KriterDegerleriniAyir(QString()).isEmpty());
}

TEST(Kriterler, KriterSQLMetinleri) {
    struct Durum {
        const char* Alan;
        TKriterKosulu Kosul;
        const char* Parametre;
        const char* Onek;
        const char* Beklenen;
    };
    // A name with two dots loses its first part, so CARI.C.KODU becomes C.KODU, while CARI.KODU
    // with one dot stays whole. A bracket after the dot comes out alone, even though a parameter
    // was given. With an empty parameter the prefix and field make one, as in KODU=:KODU. The two
    // names for BETWEEN may be split by a comma or a space. The null conditions end in a space,
    // which the comparison includes.
    const Durum durumlar[] = {
        {"KODU", kkEsit, ":KODU", "", "KODU=:KODU"},
        {"KODU", kkEsit, "", ":", "KODU=:KODU"},
        {"KODU", kkEsit, ":K", ":", "KODU=:K"},
        {"CARI.KODU", kkLike, ":K", "", "CARI.KODU LIKE :K"},
        {"CARI.C.KODU", kkEsit, ":K", "", "C.KODU=:K"},
        {"CARI.(", kkEsit, ":K", "", "("},
        {"OR", kkEsit, "", ":", "OR"},
        {"TARIH", kkBetween, ":T1,:T2", "", "TARIH BETWEEN :T1 AND :T2"},
        {"TARIH", kkNotBetween, ":T1 :T2", "", "TARIH NOT BETWEEN :T1 AND :T2"},
        {"ACIKLAMA", kkIsNull, "", ":", "ACIKLAMA IS NULL "},
        {"ACIKLAMA", kkIsNotNull, "", ":", "ACIKLAMA IS NOT NULL "},
        {"ID", kkIn, ":I1, :I2", "", "ID IN (:I1, :I2)"},
        {"ID", kkNotIn, ":I1", "", "ID NOT IN (:I1)"},
        {"AD", kkContaining, ":A", "", "AD CONTAINING :A"},
        {"AD", kkNotContaining, ":A", "", "AD NOT CONTAINING :A"},
        {"AD", kkNotLike, ":A", "", "AD NOT LIKE :A"},
        {"N", kkEsitDegil, ":N", "", "N<>:N"},
        {"N", kkBuyuk, ":N", "", "N>:N"},
        {"N", kkBuyukEsit, ":N", "", "N>=:N"},
        {"N", kkKucuk, ":N", "", "N<:N"},
        {"N", kkKucukEsit, ":N", "", "N<=:N"},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(KriterSQL(QString::fromUtf8(d.Alan), d.Kosul, QString::fromUtf8(d.Parametre), true,
                            QString::fromUtf8(d.Onek)),
                  QString::fromUtf8(d.Beklenen))
            << d.Alan;
    // With the fourth argument false the field text is taken as ready SQL and passed through,
    // without operator or parameter.
    EXPECT_EQ(KriterSQL(QStringLiteral("A > 1"), kkEsit, {}, false, {}), QStringLiteral("A > 1"));
    // BETWEEN needs two names and gets one. The try block allows the message to be compared, and
    // ADD_FAILURE covers the case where nothing is thrown.
    try {
        KriterSQL(QStringLiteral("TARIH"), kkBetween, QStringLiteral(":T1"), true, {});
        ADD_FAILURE();
    } catch (const EVeriKatmaniHatasi& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Between parametre hatası : TARIH | :T1 | :T1"));
    }
}

TEST(Kriterler, KriterDegerleri) {
    const TTabloKriteri k = TabloKriteriEkleCokDegerli(QStringLiteral("AD"), {QStringLiteral("şeker"), 2},
                                                       kkContaining, sopAND, {}, true);
    // A value for kkContaining is upper-cased by Turkish rules, ş becoming Ş; the number beside it
    // comes out as its plain text.
    EXPECT_EQ(KriterDegeri(k, 0).toString(), QStringLiteral("ŞEKER"));
    EXPECT_EQ(KriterDegeri(k, 1).toString(), QStringLiteral("2"));
    // Two values are stored at indexes 0 and 1, so 3 and -1 are both out of range and give null
    // instead of an error.
    EXPECT_TRUE(KriterDegeri(k, 3).isNull());
    EXPECT_TRUE(KriterDegeri(k, -1).isNull());
    TTabloKritericlass n;
    n.Assign(TabloKriteriEkle(QStringLiteral("N"), 5));
    EXPECT_EQ(KriterNesnesiDegeri(n, 0).toInt(), 5);
}

TEST(MurvaDBYardimcilari, MetinVeTarih) {
    // With the last argument true, text made only of separators is not cut into empty pieces: ",,"
    // comes back whole, and three spaces come back as one empty entry.
    EXPECT_EQ(MetniParcala(QStringLiteral(",,"), QStringLiteral(","), true),
              QStringList{QStringLiteral(",,")});
    EXPECT_TRUE(MetniParcala(QString(), QStringLiteral(","), true).isEmpty());
    EXPECT_EQ(MetniParcala(QStringLiteral("   "), QStringLiteral(" "), true), QStringList{QString()});
    // With the flag false the empty piece between two commas is kept, but the one after the
    // trailing comma is dropped.
    EXPECT_EQ(MetniParcala(QStringLiteral("a,,b,"), QStringLiteral(","), false), (QStringList{"a", "", "b"}));
    EXPECT_EQ(ParametreAdlariniAyir(QStringLiteral(":A, :B;:C")), (QStringList{":A", ":B", ":C"}));
    EXPECT_EQ(NoktaSayisi(QStringLiteral("a.b.c")), 2);
    EXPECT_EQ(AlanKismi(QStringLiteral("C.KODU")), QStringLiteral("KODU"));
    EXPECT_EQ(TakmaAdAl(QStringLiteral("A+B AS TOPLAM")), QStringLiteral("TOPLAM"));
    // Turkish pairs are i with İ and ı with I; the usual Unicode upper-casing would turn i into I.
    EXPECT_EQ(TurkceBuyukHarf(QStringLiteral("ığüşiöç az")), QStringLiteral("IĞÜŞİÖÇ AZ"));
    EXPECT_EQ(AyinGunSayisi(2, 1900), 29);
    EXPECT_EQ(AyinGunSayisi(2, 2023), 28);
    // Month 13 does not raise but gets 30, so the caller has to check the month itself.
    EXPECT_EQ(AyinGunSayisi(13, 2023), 30);
    // A day past the end of the month is pulled back to its last day: 31 February 2020 becomes the
    // 29th. A wrong month is not corrected and raises, as the 01.13.2020 case shows.
    EXPECT_EQ(MetniTariheCevir(QStringLiteral("31.02.2020")).value,
              DateTimeUtils::EncodeDate(2020, 2, 29).value);
    EXPECT_EQ(MetniTariheCevir(QStringLiteral("05.06.2021")).value,
              DateTimeUtils::EncodeDate(2021, 6, 5).value);
    EXPECT_EQ(MetniTariheCevir(QStringLiteral("  ")).value, 0.0);
    EXPECT_THROW(MetniTariheCevir(QStringLiteral("01.13.2020")), Exception);
    EXPECT_TRUE(VarMantiksalTF(QStringLiteral(" t ")));
    EXPECT_TRUE(VarMantiksalTF(QStringLiteral("1")));
    EXPECT_FALSE(VarMantiksalTF(QStringLiteral("F")));
    // Any fraction or size is irrelevant here: 2.5 is not zero and so counts as true.
    EXPECT_EQ(VarTFMetni(2.5), QStringLiteral("T"));
    // A day number this far below zero is outside the accepted range and comes back as 0.
    EXPECT_EQ(VarTarihGuvenli(TDateTime(-700000.0)).value, 0.0);
    EXPECT_EQ(VarPara(QStringLiteral(" ")).raw(), 0);
    EXPECT_EQ(VarInt64(Variant::null()), 0);
}

TEST(VeriKatmani, IsParcacigiSayaciVeKullanici) {
    // The counter is global, so it is set to a known value before counting.
    ThreadKullanimSayaci = 0;
    ThreadKullanimiBaslat();
    ThreadKullanimiBaslat();
    ThreadKullanimiBitir();
    // Two starts and one end leave the counter at 1, which is enough to answer true even though
    // the argument is false.
    EXPECT_TRUE(ThreadKullanilsin(false));
    // One use is open but three ends follow; the counter must stop at 0, as a negative value would
    // swallow later starts.
    for (int i = 0; i < 3; ++i)
        ThreadKullanimiBitir();
    EXPECT_EQ(ThreadKullanimSayaci, 0);
    EXPECT_FALSE(ThreadKullanilsin(false));
    // An exception thrown inside the function has to reach the caller with its own type, not as a
    // general failure.
    EXPECT_THROW(
        ThreadIleCalistir(QStringLiteral("OpenThr"), [] { throw EVeriKatmaniHatasi(QStringLiteral("x")); }),
        EVeriKatmaniHatasi);
    TKullaniciBilgisi k;
    EXPECT_EQ(k.KullaniciID, -1);
    EXPECT_FALSE(k.ResimDolu());
    // Resim() gives access to the stored image itself, so the assignment fills the object and
    // ResimDolu turns true.
    k.Resim() = QImage(2, 1, QImage::Format_RGB32);
    EXPECT_TRUE(k.ResimDolu());
    ASSERT_TRUE(AktifKullanici);
    Kitaplik::Oturum().SonSQLMetni = QStringLiteral("SELECT 1");
    // Closing the data layer also clears the last SQL text of the session. It is the last step
    // because it affects global state.
    VeriKatmaniniKapat();
    EXPECT_TRUE(Kitaplik::Oturum().SonSQLMetni.isEmpty());
}

} // namespace

namespace {

// A field's number is read from the start of its description, so "012 - Bakiye" is field 12.
// Fields that lack this form cannot be found by number.
TEST(MurvaDBYardimcilari, TasarimAlanAramalari) {
    VeriTasarimi::TVeriTAsarimi t;
    VeriTasarimi::TFirebirdTableCreator* tablo = t.Tablolar().Add();
    tablo->TableName = QStringLiteral("CARI");
    tablo->FieldDefs().Add(QStringLiteral("KODU"), VeriTasarimi::fbtString, 20, true, 0, false, {},
                           QStringLiteral("001 - Cari kodu"));
    tablo->FieldDefs().Add(QStringLiteral("BAKIYE"), VeriTasarimi::fbtCurrency, 0, false, 0, false, {},
                           QStringLiteral("012 - Bakiye"));
    // This description has the same digits but no spaces around the dash, and the lookup of 12
    // below must still give BAKIYE.
    tablo->FieldDefs().Add(QStringLiteral("NOT"), VeriTasarimi::fbtMemo, 0, false, 0, false, {},
                           QStringLiteral("012-Numarasız"));
    // The table is stored as CARI and asked for as cari: the name lookup ignores case.
    const TFirebirdFieldInfo a = AlanNumarasiylaBul(&t, QStringLiteral("cari"), 12);
    EXPECT_EQ(a.Name, QStringLiteral("BAKIYE"));
    EXPECT_EQ(a.DataType, VeriTasarimi::fbtCurrency);
    EXPECT_TRUE(AlanNumarasiylaBul(&t, QStringLiteral("CARI"), 99).Name.isEmpty());
    // An unknown table gives the same fbtString that a real text field would have, so success must
    // be judged by the Name and not by the type.
    EXPECT_EQ(AlanNumarasiylaBul(&t, QStringLiteral("YOK"), 1).DataType, VeriTasarimi::fbtString);
    EXPECT_EQ(AlanVeriTipiBul(&t, QStringLiteral("CARI"), QStringLiteral("bakiye")),
              VeriTasarimi::fbtCurrency);
    EXPECT_EQ(AlanVeriTipiBul(&t, QStringLiteral("CARI"), QStringLiteral("YOK")), VeriTasarimi::fbtString);
    EXPECT_EQ(AlanTanimiBul(&t, QStringLiteral("CARI"), QStringLiteral("KODU"))->Size, 20);
    // This lookup returns a pointer, and null is its answer for a table that does not exist.
    EXPECT_EQ(AlanTanimiBul(&t, QStringLiteral("YOK"), QStringLiteral("KODU")), nullptr);
}

} // namespace
