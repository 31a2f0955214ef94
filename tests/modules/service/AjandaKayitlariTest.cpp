// The agenda's entries as its screen reads and edits them, on a real firm-year: the entries the
// documents and cheques write are shown beside the users' own, a private entry only to its owner.
#include "modules/service/AjandaKayitlari.h"
#include "core/lib/Numaralandirmalar.h"
#include "modules/documents/Ajanda.h"
#include "tests/modules/documents/BelgeOrtami.h"

#include <functional>

using namespace AjandaKayitlari;
using namespace BelgeTest;

namespace {

TEST(AjandaHatirlatma, ChoicesAndMinutesGoBothWays) {
    const std::pair<const char*, int> tablo[] = {
        {"Zamanında", 0},     {"15 Dakika Önce", 15},  {"30 Dakika Önce", 30}, {"1 Saat Önce", 60},
        {"2 Saat Önce", 120}, {"3 Saat Önce", 180},    {"1 Gün Önce", 1440},   {"2 Gün Önce", 2880},
        {"3 Gün Önce", 4320}, {"1 Hafta Önce", 10080},
    };
    for (const auto& [metin, dakika] : tablo) {
        EXPECT_EQ(HatirlatmaDakikasi(QString::fromUtf8(metin)), dakika) << metin;
        EXPECT_EQ(HatirlatmaMetni(dakika), QString::fromUtf8(metin)) << dakika;
    }
    EXPECT_EQ(HatirlatmaDakikasi(QStringLiteral("2 hafta ne olursa")), 20160);
    EXPECT_EQ(HatirlatmaMetni(45), QString()); // a moved reminder without a choice of its own
    EXPECT_EQ(HatirlatmaSecenekleri().first(), QStringLiteral("Kapalı"));
}

TEST(AjandaHatirlatma, DueRemindersOnceEachAndNotForOldEntries) {
    const TDateTime simdi = DateTimeUtils::EncodeDateTime(2026, 5, 10, 12, 0, 0, 0);
    auto kayit = [](int id, int gun, int saat, int dakika, int secenek = SecenekEtkin | SecenekHatirlatma) {
        TAjandaKaydi k;
        k.ID = id;
        k.Baslangic = DateTimeUtils::EncodeDateTime(2026, 5, gun, saat, 0, 0, 0);
        k.HatirlatmaDakikasi = dakika;
        k.Secenekler = secenek;
        return k;
    };
    const std::vector<TAjandaKaydi> kayitlar = {
        kayit(1, 11, 10, 1440),            // a day before tomorrow 10:00: due
        kayit(2, 11, 13, 1440),            // tomorrow 13:00: not yet
        kayit(3, 10, 12, 0),               // now, on time: due
        kayit(4, 10, 14, 60),              // 13:00: not yet
        kayit(5, 8, 9, 0),                 // two days ago: left alone
        kayit(6, 10, 11, 0, SecenekEtkin), // no reminder
    };
    std::vector<int> ids;
    for (const auto& k : ZamaniGelenler(kayitlar, simdi, {}))
        ids.push_back(k.ID);
    EXPECT_EQ(ids, (std::vector<int>{1, 3}));
    const QSet<QString> gosterilen{HatirlatmaAnahtari(kayitlar[0])};
    ASSERT_EQ(ZamaniGelenler(kayitlar, simdi, gosterilen).size(), 1u);
    // Moved to another moment it reminds again.
    TAjandaKaydi tasinan = kayitlar[0];
    tasinan.Baslangic = DateTimeUtils::EncodeDateTime(2026, 5, 11, 11, 0, 0, 0);
    EXPECT_EQ(ZamaniGelenler({tasinan}, simdi, gosterilen).size(), 1u);
}

// The occurrences of a recurring entry in a window, each counted from the first start: a monthly
// entry on the 31st falls on the last day of a shorter month and comes back to the 31st after it.
TEST(AjandaTekrar, OccurrencesOfEachPatternInAWindow) {
    const auto gun = [](int Y, int A, int G, int S = 9) {
        return DateTimeUtils::EncodeDateTime(Y, A, G, S, 0, 0, 0);
    };
    struct TDurum {
        const char* Ad;
        TTekrar Tekrar;
        TDateTime Baslangic, Ilk, Son;
        QStringList Beklenen; // "dd.MM.yyyy hh:mm"
    };
    const TDurum durumlar[] = {
        {"tek", {}, gun(2026, 1, 5), gun(2026, 1, 1), gun(2026, 1, 31), {"05.01.2026 09:00"}},
        {"tek, pencere dışında", {}, gun(2026, 1, 5), gun(2026, 2, 1), gun(2026, 2, 28), {}},
        {"günlük, 3 kez",
         {ttGunluk, 1, 3},
         gun(2026, 1, 30),
         gun(2026, 1, 1),
         gun(2026, 12, 31),
         {"30.01.2026 09:00", "31.01.2026 09:00", "01.02.2026 09:00"}},
        {"iki haftada bir, pencereden",
         {ttHaftalik, 2, 0},
         gun(2026, 1, 1),
         gun(2026, 1, 10),
         gun(2026, 2, 10),
         {"15.01.2026 09:00", "29.01.2026 09:00"}},
        {"aylık, ayın 31'i",
         {ttAylik, 1, 0, QDate(2026, 5, 1)},
         gun(2026, 1, 31),
         gun(2026, 1, 1),
         gun(2026, 12, 31),
         {"31.01.2026 09:00", "28.02.2026 09:00", "31.03.2026 09:00", "30.04.2026 09:00"}},
        {"yıllık, 29 Şubat",
         {ttYillik, 1, 2},
         gun(2024, 2, 29),
         gun(2024, 1, 1),
         gun(2030, 1, 1),
         {"29.02.2024 09:00", "28.02.2025 09:00"}},
    };
    for (const TDurum& d : durumlar) {
        TAjandaKaydi k;
        k.ID = 7;
        k.Baslangic = d.Baslangic;
        k.Bitis = TDateTime(d.Baslangic.value + 1.0 / 24);
        k.Tekrar = d.Tekrar;
        QStringList r;
        for (const TAjandaKaydi& t : Tekrarlar(k, d.Ilk, d.Son)) {
            EXPECT_EQ(t.ID, 7) << d.Ad;
            EXPECT_NEAR(t.Bitis.value - t.Baslangic.value, 1.0 / 24, 1e-9) << d.Ad;
            r << t.Baslangic.toQDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm"));
        }
        EXPECT_EQ(r, d.Beklenen) << d.Ad;
    }
    // A daily entry without an end gives at most 5000 occurrences.
    TAjandaKaydi her;
    her.Baslangic = her.Bitis = gun(2000, 1, 1);
    her.Tekrar = {ttGunluk, 1, 0};
    EXPECT_EQ(Tekrarlar(her, gun(2000, 1, 1), gun(2030, 1, 1)).size(), 5000u);
    // The stored text goes both ways; an unreadable one is no pattern.
    const TTekrar t{ttAylik, 2, 6, QDate(2026, 12, 31)};
    EXPECT_EQ(TekrarMetni(t), QStringLiteral("TUR=3;ARALIK=2;SAYI=6;SON=2026-12-31"));
    EXPECT_EQ(TekrarOku(TekrarMetni(t)), t);
    EXPECT_EQ(TekrarOku(QStringLiteral("TUR=abc;SAYI=-3;çöp")), TTekrar());
    EXPECT_EQ(TekrarMetni(TTekrar()), QString());
}

// Each occurrence of a recurring entry reminds on its own, once.
TEST(AjandaTekrar, EachOccurrenceRemindsOnce) {
    TAjandaKaydi k;
    k.ID = 9;
    k.Baslangic = k.Bitis = DateTimeUtils::EncodeDateTime(2026, 5, 1, 10, 0, 0, 0);
    k.HatirlatmaDakikasi = 60;
    k.Tekrar = {ttHaftalik, 1, 0};
    const TDateTime simdi = DateTimeUtils::EncodeDateTime(2026, 5, 15, 9, 30, 0, 0);
    const std::vector<TAjandaKaydi> gelen = ZamaniGelenler({k}, simdi, {});
    ASSERT_EQ(gelen.size(), 1u);
    EXPECT_EQ(gelen[0].Baslangic, DateTimeUtils::EncodeDateTime(2026, 5, 15, 10, 0, 0, 0));
    EXPECT_TRUE(ZamaniGelenler({k}, simdi, {HatirlatmaAnahtari(gelen[0])}).empty());
    // A week later the next occurrence reminds again.
    EXPECT_EQ(ZamaniGelenler({k}, TDateTime(simdi.value + 7), {HatirlatmaAnahtari(gelen[0])}).size(), 1u);
}

// A weekly series of five from Monday 1 June 09:00 with two exceptions: its second occurrence moved
// to Tuesday 15:00 and its fourth deleted. The views show the moved one at its new moment and the
// deleted one nowhere; the reminders follow the same.
TEST(AjandaTekrar, ExceptionsTakeTheirOccurrencesPlaceInTheViewsAndTheReminders) {
    const auto an = [](int G, int S, int D = 0) {
        return DateTimeUtils::EncodeDateTime(2026, 6, G, S, D, 0, 0);
    };
    TAjandaKaydi desen;
    desen.ID = 10;
    desen.Tur = otDesen;
    desen.Baslangic = an(1, 9);
    desen.Bitis = an(1, 10);
    desen.Baslik = QStringLiteral("Haftalık toplantı");
    desen.HatirlatmaDakikasi = 60;
    desen.Tekrar = {ttHaftalik, 1, 5, {}};
    TAjandaKaydi degisen = DegisenTekrar(desen, 1);
    EXPECT_EQ(degisen.Baslangic, an(8, 9));
    EXPECT_EQ(degisen.Bitis, an(8, 10));
    EXPECT_EQ(degisen.Tekrar, TTekrar());
    degisen.ID = 11;
    degisen.Baslangic = an(9, 15);
    degisen.Bitis = an(9, 16);
    degisen.Baslik = QStringLiteral("Ertelendi");
    TAjandaKaydi silinen = DegisenTekrar(desen, 3);
    silinen.ID = 12;
    silinen.Tur = otSilinenTekrar;
    TAjandaKaydi sahipsiz = silinen; // a deleted occurrence of a series that is gone
    sahipsiz.ID = 13;
    sahipsiz.UstID = 99;
    const std::vector<TAjandaKaydi> kayitlar = {desen, degisen, silinen, sahipsiz};

    QStringList gorunen;
    for (const TAjandaKaydi& k : Gorunenler(kayitlar, an(1, 0), an(30, 23)))
        gorunen << QStringLiteral("%1#%2 %3 %4")
                       .arg(k.ID)
                       .arg(k.TekrarSirasi)
                       .arg(k.Baslangic.toQDateTime().toString(QStringLiteral("dd.MM hh:mm")), k.Baslik);
    EXPECT_EQ(gorunen,
              QStringList({"10#0 01.06 09:00 Haftalık toplantı", "11#1 09.06 15:00 Ertelendi",
                           "10#2 15.06 09:00 Haftalık toplantı", "10#4 29.06 09:00 Haftalık toplantı"}));

    const struct {
        TDateTime Simdi;
        QStringList Beklenen; // the captions and starts due
    } anlar[] = {
        {an(8, 8, 30), {}},                                 // the moved occurrence's old moment
        {an(9, 14, 30), {"Ertelendi 09.06 15:00"}},         // its new one
        {an(22, 8, 30), {}},                                // the deleted occurrence
        {an(15, 8, 30), {"Haftalık toplantı 15.06 09:00"}}, // the series goes on
    };
    for (const auto& a : anlar) {
        QStringList r;
        for (const TAjandaKaydi& k : ZamaniGelenler(kayitlar, a.Simdi, {}))
            r << k.Baslik + u' ' + k.Baslangic.toQDateTime().toString(QStringLiteral("dd.MM hh:mm"));
        EXPECT_EQ(r, a.Beklenen) << a.Simdi.toQDateTime().toString().toStdString();
    }
}

class AjandaKayitlariTest : public TBelgeTesti {
protected:
    void SetUp() override {
        TBelgeTesti::SetUp();
        Calistir(Db(), {"DELETE FROM AJANDA", "DELETE FROM CARI WHERE KODU = 'AJ-1'",
                        "INSERT INTO CARI (KODU, UNVANI, ADI_SOYADI) VALUES ('AJ-1', 'Ege Ticaret', '')"});
    }
    static OrtakIslemler::TIslemListesiKaydi Belge(int Id, const char* Hatirlatma) {
        OrtakIslemler::TIslemListesiKaydi k;
        k.ISLEM_ID = Id;
        k.ISLEM_KODU = ikSatisFaturasi;
        k.BELGE_NO = QStringLiteral("F-1");
        k.CARI_KOD = QStringLiteral("AJ-1");
        k.VADE = DateTimeUtils::EncodeDate(2026, 3, 31);
        k.HATIRLATMA_ZAMANI = QString::fromUtf8(Hatirlatma);
        return k;
    }
    QStringList Gorunen(const char* Kullanici) {
        QStringList r;
        for (const auto& k : Kayitlar(Db(), QString::fromLatin1(Kullanici)))
            r << QStringLiteral("%1|%2|%3").arg(k.Baslik).arg(k.HatirlatmaDakikasi).arg(k.IslemID);
        return r;
    }
};

TEST_F(AjandaKayitlariTest, DocumentAndChequeEntriesShowAndKeepTheirOwnRows) {
    OrtakIslemler::BelgeAjandaKaydiYaz(Db(), Belge(700, "1 Gün Önce"));
    OrtakIslemler::TKambiyoKayitlari c;
    c.ID = 700;
    c.BELGE_NO = QStringLiteral("C-7");
    c.VADESI = DateTimeUtils::EncodeDate(2026, 4, 30);
    OrtakIslemler::KambiyoAjandaKaydiYaz(Db(), 700, c, QStringLiteral("2 Saat Önce"));
    std::vector<TAjandaKaydi> k = Kayitlar(Db(), QStringLiteral("AHMET"));
    ASSERT_EQ(k.size(), 2u);
    EXPECT_EQ(k[0].HatirlatmaDakikasi, 1440);
    EXPECT_EQ(k[0].Baslangic, DateTimeUtils::EncodeDate(2026, 3, 31));
    EXPECT_EQ(k[0].Bitis, k[0].Baslangic);
    EXPECT_EQ(k[0].IslemKodu, ikSatisFaturasi);
    EXPECT_TRUE(k[0].Hatirlatir());
    EXPECT_EQ(k[1].HatirlatmaDakikasi, 120);
    EXPECT_EQ(k[1].Baslangic, DateTimeUtils::EncodeDateTime(2026, 4, 30, 8, 0, 0, 0));
    // "Kapalı" on the document removes its entry only.
    OrtakIslemler::AjandaKaydiniSil(Db(), 700, OrtakIslemler::akBelge);
    k = Kayitlar(Db(), QStringLiteral("AHMET"));
    ASSERT_EQ(k.size(), 1u);
    EXPECT_EQ(k[0].Baslangic, DateTimeUtils::EncodeDateTime(2026, 4, 30, 8, 0, 0, 0));
}

TEST_F(AjandaKayitlariTest, AUsersEventIsStoredEditedAndAPrivateOneStaysWithItsOwner) {
    TAjandaKaydi e;
    e.Baslangic = DateTimeUtils::EncodeDateTime(2026, 6, 1, 9, 30, 0, 0);
    e.Bitis = DateTimeUtils::EncodeDateTime(2026, 6, 1, 8, 0, 0, 0); // before the start
    e.Baslik = QStringLiteral("Tedarikçi görüşmesi");
    e.Yer = QStringLiteral("Depo");
    e.HatirlatmaDakikasi = 15;
    KayitYaz(Db(), e, QStringLiteral("AHMET"));
    ASSERT_GT(e.ID, 0);
    TAjandaKaydi o = KayitOku(Db(), e.ID);
    EXPECT_EQ(o.Bitis, o.Baslangic);
    EXPECT_EQ(o.KullaniciNo, QStringLiteral("AHMET"));
    EXPECT_EQ(o.Yer, QStringLiteral("Depo"));
    EXPECT_EQ(o.IslemID, 0);
    EXPECT_EQ(Deger(Db(), QStringLiteral("SELECT REMINDERDATA FROM AJANDA WHERE ID = %1").arg(e.ID)),
              QStringLiteral("01.06.2026 09:30:00"));

    TAjandaKaydi gizli;
    gizli.Baslangic = e.Baslangic;
    gizli.Baslik = QStringLiteral("Özel");
    gizli.Gizli = true;
    KayitYaz(Db(), gizli, QStringLiteral("AHMET"));
    EXPECT_EQ(Gorunen("AHMET"), QStringList({"Tedarikçi görüşmesi|15|0", "Özel|0|0"}));
    EXPECT_EQ(Gorunen("MEHMET"), QStringList({"Tedarikçi görüşmesi|15|0"}));
    // Another user can neither see nor delete it.
    EXPECT_EQ(KayitlariSil(Db(), {gizli.ID, e.ID}, QStringLiteral("MEHMET")), 1);
    EXPECT_EQ(Gorunen("AHMET"), QStringList({"Özel|0|0"}));

    // Edited by its owner, made public: everybody sees it, still its owner's.
    gizli.Gizli = false;
    gizli.Baslik = QStringLiteral("Açık");
    KayitYaz(Db(), gizli, QStringLiteral("MEHMET"));
    EXPECT_EQ(Gorunen("MEHMET"), QStringList({"Açık|0|0"}));
    EXPECT_EQ(KayitOku(Db(), gizli.ID).KullaniciNo, QStringLiteral("AHMET"));
}

// A recurring entry with its resource is stored as a pattern row (type 1) and read back; made single
// again it loses its pattern.
TEST_F(AjandaKayitlariTest, ARecurringEntryAndItsResourceAreStoredAndReadBack) {
    TAjandaKaydi e;
    e.Baslangic = e.Bitis = DateTimeUtils::EncodeDateTime(2026, 6, 1, 9, 0, 0, 0);
    e.Baslik = QStringLiteral("Haftalık toplantı");
    e.Kaynak = QStringLiteral("Toplantı Odası");
    e.Tekrar = {ttHaftalik, 1, 10};
    KayitYaz(Db(), e, QStringLiteral("AHMET"));
    const auto satir = [&] {
        return Deger(Db(), QStringLiteral("SELECT TYPE1 || '|' || COALESCE(RECURRENCEINFO, '-') || '|' || "
                                          "COALESCE(RESOURCEID, '-') FROM AJANDA WHERE ID = %1")
                               .arg(e.ID));
    };
    EXPECT_EQ(satir(), QStringLiteral("1|TUR=2;ARALIK=1;SAYI=10|Toplantı Odası"));
    const TAjandaKaydi o = KayitOku(Db(), e.ID);
    EXPECT_EQ(o.Tekrar, e.Tekrar);
    EXPECT_EQ(o.Kaynak, e.Kaynak);
    e.Tekrar = {};
    e.Kaynak.clear();
    KayitYaz(Db(), e, QStringLiteral("AHMET"));
    EXPECT_EQ(satir(), QStringLiteral("0|-|-"));
}

// The exceptions of a stored series: a changed occurrence is a row of type 4 and a deleted one of
// type 3, each pointing at its series and naming its place; a place has at most one exception; only
// whoever sees the series deletes its occurrences.
TEST_F(AjandaKayitlariTest, AnOccurrenceChangedOrDeletedOnItsOwnIsStoredAsAnExceptionOfItsSeries) {
    const auto an = [](int G, int S) { return DateTimeUtils::EncodeDateTime(2026, 6, G, S, 0, 0, 0); };
    TAjandaKaydi desen;
    desen.Baslangic = an(1, 9);
    desen.Bitis = an(1, 10);
    desen.Baslik = QStringLiteral("Haftalık toplantı");
    desen.Tekrar = {ttHaftalik, 1, 5, {}};
    KayitYaz(Db(), desen, QStringLiteral("AHMET"));
    TAjandaKaydi degisen = DegisenTekrar(KayitOku(Db(), desen.ID), 1);
    degisen.Baslangic = an(9, 11);
    degisen.Bitis = an(9, 12);
    KayitYaz(Db(), degisen, QStringLiteral("MEHMET"));
    // Changed again from the series, the place keeps one exception.
    degisen = DegisenTekrar(KayitOku(Db(), desen.ID), 1);
    degisen.Baslangic = an(9, 15);
    degisen.Bitis = an(9, 16);
    degisen.Baslik = QStringLiteral("Ertelendi");
    KayitYaz(Db(), degisen, QStringLiteral("MEHMET"));
    EXPECT_TRUE(TekrariSil(Db(), desen.ID, 3, QStringLiteral("MEHMET")));
    EXPECT_FALSE(TekrariSil(Db(), desen.ID, 5, QStringLiteral("MEHMET"))); // a series of five: places 0 to 4
    EXPECT_FALSE(TekrariSil(Db(), degisen.ID, 0, QStringLiteral("MEHMET"))); // not a series
    const QString sql = QStringLiteral(
        "SELECT TYPE1, PARENTID1, RECURRENCEINDEX, START1, CAPTION, COALESCE(RECURRENCEINFO, '-'), "
        "KULLANICI_NO FROM AJANDA WHERE PARENTID1 IS NOT NULL ORDER BY RECURRENCEINDEX");
    const QString p = QString::number(desen.ID);
    EXPECT_EQ(Satirlar(Db(), sql),
              QStringList({"4|" + p + "|1|09.06.2026 15:00:00|Ertelendi|-|MEHMET",
                           "3|" + p + "|3|22.06.2026 09:00:00|Haftalık toplantı|-|AHMET"}));
    std::vector<TAjandaKaydi> okunan = Kayitlar(Db(), QStringLiteral("AHMET"));
    QStringList gorunen;
    for (const TAjandaKaydi& k : Gorunenler(okunan, an(1, 0), an(30, 23)))
        gorunen << k.Baslangic.toQDateTime().toString(QStringLiteral("dd.MM hh:mm"));
    EXPECT_EQ(gorunen, QStringList({"01.06 09:00", "09.06 15:00", "15.06 09:00", "29.06 09:00"}));

    // The changed occurrence edited again stays its series' exception.
    TAjandaKaydi yine = KayitOku(Db(), degisen.ID);
    EXPECT_EQ(yine.Tur, otDegisenTekrar);
    yine.Yer = QStringLiteral("Depo");
    KayitYaz(Db(), yine, QStringLiteral("AHMET"));
    EXPECT_EQ(Satirlar(Db(), sql).value(0), "4|" + p + "|1|09.06.2026 15:00:00|Ertelendi|-|MEHMET");

    // The changed occurrence deleted stays deleted: its old moment does not come back.
    EXPECT_EQ(KayitlariSil(Db(), {degisen.ID}, QStringLiteral("AHMET")), 1);
    EXPECT_EQ(Deger(Db(), QStringLiteral("SELECT TYPE1 FROM AJANDA WHERE ID = %1").arg(degisen.ID)),
              QStringLiteral("3"));
    gorunen.clear();
    for (const TAjandaKaydi& k : Gorunenler(Kayitlar(Db(), QStringLiteral("AHMET")), an(1, 0), an(30, 23)))
        gorunen << k.Baslangic.toQDateTime().toString(QStringLiteral("dd.MM hh:mm"));
    EXPECT_EQ(gorunen, QStringList({"01.06 09:00", "15.06 09:00", "29.06 09:00"}));

    // A private series: another user neither deletes its occurrences nor sees its exceptions.
    TAjandaKaydi gizli = desen;
    gizli.ID = 0;
    gizli.Gizli = true;
    KayitYaz(Db(), gizli, QStringLiteral("AHMET"));
    EXPECT_FALSE(TekrariSil(Db(), gizli.ID, 0, QStringLiteral("MEHMET")));
    EXPECT_TRUE(TekrariSil(Db(), gizli.ID, 0, QStringLiteral("AHMET")));
    EXPECT_EQ(
        Deger(Db(),
              QStringLiteral("SELECT GIZLI || KULLANICI_NO FROM AJANDA WHERE PARENTID1 = %1").arg(gizli.ID)),
        QStringLiteral("TAHMET"));
    for (const TAjandaKaydi& k : Kayitlar(Db(), QStringLiteral("MEHMET")))
        EXPECT_NE(k.UstID, gizli.ID);
}

// The whole series rewritten: another pattern or another start drops its exceptions (their places
// would stand for other moments), any other change keeps them; the series deleted takes them along.
TEST_F(AjandaKayitlariTest, TheSeriesRewrittenKeepsOrDropsItsExceptionsAndDeletedTakesThem) {
    const struct {
        const char* Ad;
        std::function<void(TAjandaKaydi&)> Degistir;
        int Kalan; // exceptions left
    } durumlar[] = {
        {"konu ve yer",
         [](TAjandaKaydi& k) {
             k.Baslik = QStringLiteral("Yeni konu");
             k.Yer = QStringLiteral("Depo");
         },
         2},
        {"bitiş", [](TAjandaKaydi& k) { k.Bitis = TDateTime(k.Bitis.value + 1.0 / 24); }, 2},
        {"kaynak", [](TAjandaKaydi& k) { k.Kaynak = QStringLiteral("Oda 1"); }, 2},
        {"tekrar sayısı", [](TAjandaKaydi& k) { k.Tekrar.Sayi = 6; }, 0},
        {"tekrar türü", [](TAjandaKaydi& k) { k.Tekrar.Tur = ttGunluk; }, 0},
        {"başlangıç", [](TAjandaKaydi& k) { k.Baslangic = TDateTime(k.Baslangic.value + 1.0 / 24); }, 0},
        {"tek kayıt", [](TAjandaKaydi& k) { k.Tekrar = TTekrar(); }, 0},
    };
    for (const auto& d : durumlar) {
        Calistir(Db(), {"DELETE FROM AJANDA"});
        TAjandaKaydi desen;
        desen.Baslangic = desen.Bitis = DateTimeUtils::EncodeDateTime(2026, 6, 1, 9, 0, 0, 0);
        desen.Baslik = QStringLiteral("Seri");
        desen.Tekrar = {ttHaftalik, 1, 5, {}};
        KayitYaz(Db(), desen, QStringLiteral("AHMET"));
        TAjandaKaydi degisen = DegisenTekrar(desen, 2);
        KayitYaz(Db(), degisen, QStringLiteral("AHMET"));
        ASSERT_TRUE(TekrariSil(Db(), desen.ID, 4, QStringLiteral("AHMET")));
        TAjandaKaydi k = KayitOku(Db(), desen.ID); // as the dialog has it
        d.Degistir(k);
        KayitYaz(Db(), k, QStringLiteral("AHMET"));
        EXPECT_EQ(Deger(Db(), "SELECT COUNT(*) FROM AJANDA WHERE PARENTID1 IS NOT NULL").toInt(), d.Kalan)
            << d.Ad;
        if (d.Kalan) {
            EXPECT_EQ(KayitlariSil(Db(), {desen.ID}, QStringLiteral("AHMET")), 1) << d.Ad;
            EXPECT_EQ(Deger(Db(), "SELECT COUNT(*) FROM AJANDA"), QStringLiteral("0")) << d.Ad;
        }
    }
}

} // namespace
