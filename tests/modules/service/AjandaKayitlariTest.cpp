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

} // namespace
