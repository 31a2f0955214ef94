// Instalments and their collections: the instalment's rows, the open instalments of an account,
// and the paid mark that a collection writes in its own save and takes back with its delete, on
// the shared firm-year through the save chain.
#include "modules/finance/Taksitler.h"

#include "core/schema/SayacServisi.h"
#include "modules/finance/Dekontlar.h"
#include "tests/modules/documents/BelgeOrtami.h"
#include "tests/modules/documents/SahteYevmiye.h"

using namespace OrtakIslemler;
using namespace BelgeTest;
using namespace Taksitler;

// GoogleTest finds this through the namespace of QString, the global one, so it must stay outside
// the anonymous namespace. It is inline because the same function may be defined in other test
// sources linked into one program.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

// The parse result is dereferenced unchecked, so the text must be a valid amount with a dot for
// decimals, such as "300.125".
Currency P(const char* s) {
    return *Currency::tryParse(QString::fromLatin1(s));
}

// An unpaid instalment whose due date is day Gun of February 2026, so Gun must lie in 1 to 28. The
// document total stays 900 whatever Tutar is.
TTaksitGirdisi Taksit(const char* Cari, const char* No, int Gun, const char* Tutar) {
    TTaksitGirdisi g;
    g.CariKodu = QString::fromLatin1(Cari);
    g.BelgeTarihi = DateTimeUtils::EncodeDate(2026, 1, 5);
    g.BelgeNo = QStringLiteral("F-7");
    g.BelgeTutari = P("900");
    g.TaksitNo = QString::fromLatin1(No);
    g.Vade = DateTimeUtils::EncodeDate(2026, 2, Gun);
    g.Tutar = P(Tutar);
    g.Aciklama = QStringLiteral("Taksit");
    return g;
}

// Both a cash and a bank code are filled in every time; Kasadan alone decides which one the built
// rows carry. TaksitID ties the collection to its instalment. The due date (1 February) and the
// collection date (10 February) differ on purpose, so a test can tell which one was used.
Dekontlar::TDekontGirdisi Tahsilat(const char* Cari, int TaksitID, const char* Tutar, bool Kasadan = true) {
    Dekontlar::TDekontGirdisi g;
    g.IslemKodu = ikTaksitOdemesi;
    g.CariKodu = QString::fromLatin1(Cari);
    g.CariUnvani = QStringLiteral("Deniz Ticaret");
    g.KasaKodu = QStringLiteral("K1");
    g.BankaKodu = QStringLiteral("B1");
    g.Kasadan = Kasadan;
    g.Tarih = DateTimeUtils::EncodeDate(2026, 2, 10);
    g.Vade = DateTimeUtils::EncodeDate(2026, 2, 1);
    g.TaksitID = TaksitID;
    g.Tutar = P(Tutar);
    return g;
}

} // namespace

// Saves instalments and collections through one real save chain with a fake journal. The chain is
// given the counter service and the address of Yevmiye, so both have to outlive it.
class TaksitKaydi : public TBelgeTesti {
protected:
    void SetUp() override {
        TBelgeTesti::SetUp();
        // Rows left by earlier tests would spoil the counts by ISLEM_KODU and the lists of open
        // instalments.
        Calistir(Db(), {"DELETE FROM ISLEMLER WHERE ISLEM_KODU IN (59, 62)",
                        "DELETE FROM ISLEMLISTE WHERE ISLEM_KODU IN (59, 62)"});
        Dekontlar::BelgeAdimlariniKaydet();
        Sayac = std::make_unique<SayacServisi::TSayacServisi>(&Db());
        Zincir = std::make_unique<TBelgeZinciri>(Db(), *Sayac, &Yevmiye);
    }
    void TearDown() override {
        // The chain goes before the counter it was built on, and both before the base class tears
        // down.
        Zincir.reset();
        Sayac.reset();
        TBelgeTesti::TearDown();
    }
    // ID 0 saves a new document; any other ID is put in the header first, so the save replaces
    // that document. Returns the document's number.
    int TaksitKaydet(const TTaksitGirdisi& g, int ID = 0) {
        TBelgeKaydi b;
        b.Baslik.ISLEM_ID = ID;
        BelgeyiKur(g, b);
        return Zincir->BelgeKaydet(b);
    }
    int TahsilatKaydet(const Dekontlar::TDekontGirdisi& g, int ID = 0) {
        TBelgeKaydi b;
        b.Baslik.ISLEM_ID = ID;
        Dekontlar::BelgeyiKur(g, TIslemKaydi(), b);
        return Zincir->BelgeKaydet(b);
    }
    // "<KOD of both rows>|<DURUM>" of an instalment.
    QString Durum(int ID) {
        // One arg() call fills both %1 marks. An open instalment reads "0,0|0" and a paid one
        // "1,1|1", so a mark written to the rows but not to the header, or to one row only, shows
        // up.
        return Deger(Db(),
                     QStringLiteral("SELECT LIST(TRIM(KOD), ',') || '|' || (SELECT DURUM FROM ISLEMLISTE "
                                    "WHERE ISLEM_ID = %1) FROM ISLEMLER WHERE ISLEM_ID = %1")
                         .arg(ID));
    }
    // Keeps the order of the query, so callers can check the sorting as well as the content.
    QList<int> Acik(const char* Cari) {
        QList<int> r;
        for (const TAcikTaksit& t : AcikTaksitler(Db(), QString::fromLatin1(Cari)))
            r << t.IslemID;
        return r;
    }
    TSahteYevmiye Yevmiye;
    std::unique_ptr<SayacServisi::TSayacServisi> Sayac;
    std::unique_ptr<TBelgeZinciri> Zincir;
};

// Each refused case spoils one field, and Denetle answers with that field's label; an empty label
// means the input is accepted. Zero and negative amounts are refused alike.
TEST(Taksitler, EksikAlanlarSirayla) {
    struct {
        const char *No, *Tutar;
        bool Vadeli;
        const char* Eksik;
    } const durumlar[] = {
        {"", "10", true, "Taksit No"},
        {"1", "10", false, "Taksit Tarihi"},
        {"1", "0", true, "Taksit Tutarı"},
        {"1", "-5", true, "Taksit Tutarı"},
        {"1", "10", true, ""},
    };
    for (const auto& d : durumlar) {
        TTaksitGirdisi g = Taksit("120.001", d.No, 1, d.Tutar);
        if (!d.Vadeli) g.Vade = TDateTime();
        // The labels hold Turkish letters, so they are read as UTF-8; Latin-1 would garble "Taksit
        // Tutarı".
        EXPECT_EQ(Denetle(g).Baslik, QString::fromUtf8(d.Eksik)) << d.No << ' ' << d.Tutar;
    }
}

TEST_F(TaksitKaydi, TaksitIkiSatirlaYazilirAyniNumarayiVeIlkKaydiKorur) {
    // The third decimal is there to test rounding: 300.125 is stored as 300.13, equal on the debit
    // and the credit row.
    const int id = TaksitKaydet(Taksit("120.001", "1", 1, "300.125"));
    EXPECT_EQ(Satirlar(Db(), QStringLiteral("SELECT TABLO_KODU || '|' || BORC || '|' || ALACAK || '|' || "
                                            "MUHASEBE_KODU || '|' || TRIM(KOD) || '|' || KOD2 FROM ISLEMLER "
                                            "WHERE ISLEM_ID = %1 ORDER BY ID")
                                 .arg(id)),
              (QStringList{"33|300.1300|0.0000|940 50|0|1", "0|0.0000|300.1300|940 51|0|1"}));
    // Read before the second save, so the comparison below proves that saving again leaves the
    // creation stamp alone.
    const QString ilk =
        Deger(Db(), QStringLiteral("SELECT ILK_OLUSTURMA || '' FROM ISLEMLISTE WHERE ISLEM_ID = %1").arg(id));
    TTaksitGirdisi g = Taksit("120.001", "1", 1, "300.125");
    g.Aciklama = QStringLiteral("değişti");
    EXPECT_EQ(TaksitKaydet(g, id), id);
    EXPECT_EQ(Deger(Db(), QStringLiteral(
                              "SELECT ILK_OLUSTURMA || '|' || ACIKLAMA FROM ISLEMLISTE WHERE ISLEM_ID = %1")
                              .arg(id)),
              ilk + QStringLiteral("|değişti"));
    // Still two rows, not four: the second save replaces the rows instead of adding to them.
    EXPECT_EQ(Deger(Db(), QStringLiteral("SELECT COUNT(*) || '' FROM ISLEMLER WHERE ISLEM_ID = %1").arg(id)),
              QStringLiteral("2"));
    EXPECT_TRUE(Zincir->BelgeyiSil(id));
    EXPECT_EQ(Deger(Db(), QStringLiteral("SELECT COUNT(*) || '' FROM ISLEMLER WHERE ISLEM_ID = %1").arg(id)),
              QStringLiteral("0"));
}

TEST_F(TaksitKaydi, AcikTaksitlerHesabinOdenmemisleriVadeSirasiyla) {
    // Saved in the reverse of due order, so a list sorted by document number would fail.
    const int ikinci = TaksitKaydet(Taksit("120.001", "2", 20, "100"));
    const int birinci = TaksitKaydet(Taksit("120.001", "1", 5, "100"));
    // Due first of all, so it would head the list if paid instalments were not left out.
    TTaksitGirdisi odenmis = Taksit("120.001", "3", 1, "100");
    odenmis.Odendi = true;
    TaksitKaydet(odenmis);
    const int baska = TaksitKaydet(Taksit("120.002", "1", 1, "100"));
    EXPECT_EQ(Acik("120.001"), (QList<int>{birinci, ikinci}));
    EXPECT_EQ(Acik("120.002"), QList<int>{baska});
    // A quote in the code is a value, not SQL.
    EXPECT_TRUE(Acik("120.001' OR '1'='1").isEmpty());
    EXPECT_TRUE(AcikTaksitBul(Db(), nullptr, birinci, QStringLiteral("120.001")));
    // This instalment is open, so only the account can be the reason it is not found.
    EXPECT_FALSE(AcikTaksitBul(Db(), nullptr, baska, QStringLiteral("120.001")));
}

TEST_F(TaksitKaydi, TahsilatOdenmisYaparSilinmesiVeBaskaTaksiteGecmesiGeriAcar) {
    const int t1 = TaksitKaydet(Taksit("120.001", "1", 1, "100"));
    const int t2 = TaksitKaydet(Taksit("120.001", "2", 1, "100"));
    const int tahsilat = TahsilatKaydet(Tahsilat("120.001", t1, "100"));
    EXPECT_EQ(Durum(t1), QStringLiteral("1,1|1"));
    EXPECT_EQ(Acik("120.001"), QList<int>{t2});
    // Saved again unchanged: still paid.
    EXPECT_EQ(TahsilatKaydet(Tahsilat("120.001", t1, "100"), tahsilat), tahsilat);
    EXPECT_EQ(Durum(t1), QStringLiteral("1,1|1"));
    // Pointed at the second instalment: the first opens again.
    TahsilatKaydet(Tahsilat("120.001", t2, "100"), tahsilat);
    EXPECT_EQ(Durum(t1), QStringLiteral("0,0|0"));
    EXPECT_EQ(Durum(t2), QStringLiteral("1,1|1"));
    // Deleted from any screen: the instalment is open again.
    EXPECT_TRUE(Zincir->BelgeyiSil(tahsilat));
    EXPECT_EQ(Durum(t2), QStringLiteral("0,0|0"));
    // The first was opened by the move and the second by the delete.
    EXPECT_EQ(Acik("120.001"), (QList<int>{t1, t2}));
}

TEST_F(TaksitKaydi, TahsilatiOlanTaksitTahsilatSilinmedenSilinmez) {
    const int t = TaksitKaydet(Taksit("120.001", "1", 1, "100"));
    const int tahsilat = TahsilatKaydet(Tahsilat("120.001", t, "100"));
    // The refused delete must leave the paid mark as it was. Once the collection is gone, the same
    // delete succeeds.
    EXPECT_THROW(Zincir->BelgeyiSil(t), Exception);
    EXPECT_EQ(Durum(t), QStringLiteral("1,1|1"));
    EXPECT_TRUE(Zincir->BelgeyiSil(tahsilat));
    EXPECT_TRUE(Zincir->BelgeyiSil(t));
    EXPECT_EQ(Deger(Db(), QStringLiteral("SELECT COUNT(*) || '' FROM ISLEMLER WHERE ISLEM_ID = %1").arg(t)),
              QStringLiteral("0"));
}

TEST_F(TaksitKaydi, BaskaHesabinVeyaOdenmisTaksitReddedilirHicbirSeyYazilmaz) {
    const int baska = TaksitKaydet(Taksit("120.002", "1", 1, "100"));
    // The instalment belongs to 120.002, the collection to 120.001.
    EXPECT_THROW(TahsilatKaydet(Tahsilat("120.001", baska, "100")), Exception);
    const int t = TaksitKaydet(Taksit("120.001", "1", 1, "100"));
    TahsilatKaydet(Tahsilat("120.001", t, "100"));
    // A second collection of a paid instalment is refused too.
    EXPECT_THROW(TahsilatKaydet(Tahsilat("120.001", t, "100")), Exception);
    // Of three attempts only the valid one is stored.
    EXPECT_EQ(Deger(Db(), QStringLiteral("SELECT COUNT(*) || '' FROM ISLEMLISTE WHERE ISLEM_KODU = 62")),
              QStringLiteral("1"));
    EXPECT_EQ(Durum(baska), QStringLiteral("0,0|0"));
}

TEST_F(TaksitKaydi, YevmiyedeHataOlursaNeTahsilatNeOdenmisIsareti) {
    const int t = TaksitKaydet(Taksit("120.001", "1", 1, "100"));
    // The fake journal now fails, which must undo the collection and the paid mark together.
    Yevmiye.Hata = true;
    EXPECT_THROW(TahsilatKaydet(Tahsilat("120.001", t, "100")), Exception);
    Yevmiye.Hata = false;
    EXPECT_EQ(Durum(t), QStringLiteral("0,0|0"));
    EXPECT_EQ(Deger(Db(), QStringLiteral("SELECT COUNT(*) || '' FROM ISLEMLISTE WHERE ISLEM_KODU = 62")),
              QStringLiteral("0"));
}

TEST(Taksitler, TahsilatSatirlariKasaVeyaBankaYerelVeDoviz) {
    // Satirlar lists the rows as "<TABLO_KODU><B debit or A credit> <local>/<currency>/<report>
    // <cash> <bank>". An empty code leaves its space behind, hence the trailing blank after K1 and
    // the double blank before B1.
    struct {
        bool Kasadan;
        int Orjinal;
        const char* Satirlar;
        const char* Kod;
    } const durumlar[] = {
        {true, 0, "2B 300/10/300 K1 ;1A 300/10/300 K1 ", "0"},
        {false, 0, "5B 300/10/300  B1;1A 300/10/300  B1", "1"},
        {true, 1, "2B 9000/300/9000 K1 ;1A 9000/300/9000 K1 ", "0"},
    };
    for (const auto& d : durumlar) {
        Dekontlar::TDekontGirdisi g = Tahsilat("120.001", 41, "300", d.Kasadan);
        // With the rate of 30, a local 300 gives 300 / 30 = 10 in currency; when Orjinal is 1 the
        // 300 is the currency amount and gives 300 * 30 = 9000 local.
        g.Doviz = {d.Orjinal, 1, 30, 0, 0};
        TBelgeKaydi b;
        Dekontlar::BelgeyiKur(g, TIslemKaydi(), b);
        QStringList r;
        for (const TIslemKaydi& s : b.Satirlar) {
            const bool borc = s.BORC != Currency();
            r << QStringLiteral("%1%2 %3/%4/%5 %6 %7")
                     .arg(s.TABLO_KODU)
                     .arg(QChar(borc ? u'B' : u'A'))
                     .arg((borc ? s.BORC : s.ALACAK).toString(u'.'),
                          (borc ? s.DOVIZLI_BORC : s.DOVIZLI_ALACAK).toString(u'.'),
                          (borc ? s.RAPOR_DOVIZ_BORC : s.RAPOR_DOVIZ_ALACAK).toString(u'.'), s.KASA_KOD,
                          s.BANKA_KOD);
        }
        EXPECT_EQ(r.join(u';'), QString::fromLatin1(d.Satirlar)) << d.Kasadan << d.Orjinal;
        EXPECT_EQ(b.Baslik.KOD, QString::fromLatin1(d.Kod));
        // The header keeps the instalment's number as text, and BelgedenOku gets TaksitID back
        // from the built document.
        EXPECT_EQ(b.Baslik.KOD2, QStringLiteral("41"));
        const Dekontlar::TDekontGirdisi o = Dekontlar::BelgedenOku(b);
        EXPECT_EQ(o.TaksitID, 41);
        EXPECT_EQ(o.Kasadan, d.Kasadan);
    }
    // The automatic description starts with the due date.
    EXPECT_EQ(Dekontlar::OtomatikAciklama(Tahsilat("120.001", 41, "300")),
              QStringLiteral("01.02.2026 Tarihli Taksit Tahsilatı Deniz Ticaret"));
    // The instalment number is 0 here too, yet the message returned is the one about the amount.
    EXPECT_EQ(Dekontlar::Denetle(Tahsilat("120.001", 0, "0")).Neden,
              QStringLiteral("Bedelsiz Kayıt Yapılamaz Lütfen Tutar Giriniz."));
}
