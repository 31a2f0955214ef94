// The agenda's entries as its screen reads and edits them, on a real firm-year: the entries the
// documents and cheques write are shown beside the users' own, a private entry only to its owner.
#include "modules/service/AjandaKayitlari.h"
#include "core/lib/Numaralandirmalar.h"
#include "modules/documents/Ajanda.h"
#include "tests/modules/documents/BelgeOrtami.h"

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

} // namespace
