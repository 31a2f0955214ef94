// Foreign-currency valuation of the bank accounts and cash boxes: which rows make the balances, the
// gain and loss of each account, the checks, the stored document and a second valuation that finds
// nothing left to value.
#include "modules/finance/DovizDegerleme.h"

#include "core/schema/SayacServisi.h"
#include "tests/modules/documents/BelgeOrtami.h"
#include "tests/modules/documents/SahteYevmiye.h"

using namespace OrtakIslemler;
using namespace BelgeTest;
using namespace DovizDegerleme;

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

Currency P(const char* s) {
    return *Currency::tryParse(QString::fromLatin1(s));
}

TEST(DovizDegerleme, KazancVeKayipHesabi) {
    struct {
        const char *Bakiye, *Doviz;
        double Kur;
        const char *Gelir, *Gider;
    } const durumlar[] = {
        {"30000", "1000", 32, "2000", "0"},
        {"30000", "1000", 29.5, "0", "500"},
        {"32000", "1000", 32, "0", "0"},            // already at the rate
        {"-3000", "-100", 32, "0", "200"},          // a negative balance falls further
        {"100.004", "3.333", 30.1234, "0.31", "0"}, // balances rounded first: 3.33 × 30.1234 = 100.31
    };
    for (const auto& d : durumlar) {
        TDegerlemeSatiri s;
        s.Bakiye = P(d.Bakiye);
        s.BakiyeDoviz = P(d.Doviz);
        FarkHesapla(s, d.Kur);
        EXPECT_EQ(s.KurFarkiGeliri, P(d.Gelir)) << d.Bakiye << ' ' << d.Kur;
        EXPECT_EQ(s.KurFarkiGideri, P(d.Gider)) << d.Bakiye << ' ' << d.Kur;
    }
}

TEST(DovizDegerleme, OnDenetimVeKayitDenetimiSirasi) {
    TDegerlemeGirdisi g;
    g.DovizCinsi = 1;
    g.Tarih = DateTimeUtils::EncodeDate(2026, 6, 30);
    g.Kur = 32;
    g.GiderKodu = QStringLiteral("656");
    g.GelirKodu = QStringLiteral("646");
    TDegerlemeSatiri kazanc;
    kazanc.KurFarkiGeliri = P("10");
    struct {
        void (*Degistir)(TDegerlemeGirdisi&);
        const char16_t* Baslik;
    } const durumlar[] = {
        {[](TDegerlemeGirdisi& g) { g.DovizCinsi = 0; }, u"Değerlemeye Tabi Döviz Cinsi"}, // local currency
        {[](TDegerlemeGirdisi& g) { g.Tarih = TDateTime(); }, u"Değerleme Tarihi"},
        {[](TDegerlemeGirdisi& g) { g.Kur = 0; }, u"Değerleme Kuru"},
        {[](TDegerlemeGirdisi& g) { g.GiderKodu = QStringLiteral(" "); }, u"Kur Farkı Gider Hesabı"},
        {[](TDegerlemeGirdisi& g) { g.GelirKodu.clear(); }, u"Kur Farkı Gelir Hesabı"},
    };
    for (const auto& d : durumlar) {
        TDegerlemeGirdisi h = g;
        d.Degistir(h);
        EXPECT_EQ(KayitDenetle(h, {kazanc}).Baslik, QString::fromUtf16(d.Baslik));
    }
    EXPECT_FALSE(OnDenetim(g));
    EXPECT_FALSE(KayitDenetle(g, {kazanc}));
    const TKayitHatasi bos = KayitDenetle(g, {TDegerlemeSatiri()});
    EXPECT_TRUE(bos.Bos);
    EXPECT_EQ(bos.Alan, QStringLiteral("aGiderKodu"));
}

class DegerlemeKaydi : public TBelgeTesti, public ::testing::WithParamInterface<THesapTuru> {
protected:
    void SetUp() override {
        TBelgeTesti::SetUp();
        Calistir(Db(), {"DELETE FROM ISLEMLER WHERE TABLO_KODU IN (2, 5, 6, 7)",
                        "DELETE FROM ISLEMLISTE WHERE ISLEM_KODU IN (67, 131)", "DELETE FROM BANKALAR",
                        "DELETE FROM KASA"});
        const bool banka = GetParam() == dtBanka;
        int no = 0;
        for (const auto& [kod, para] : {std::pair{"D1", 1}, {"D2", 1}, {"E1", 4}, {"T1", 0}})
            Calistir(Db(),
                     {(banka ? QStringLiteral("INSERT INTO BANKALAR (ID, KODU, BANKA_ADI, SUBE_KODU_ADI, "
                                              "HESAP_NO_IBAN, PARA_BIRIMI) VALUES (%3, '%1', 'Ad %1', "
                                              "'Şube', 'TR01', %2)")
                             : QStringLiteral("INSERT INTO KASA (ID, KASA_KODU, KASA_ADI, PARA_BIRIMI) "
                                              "VALUES (%3, '%1', 'Ad %1', %2)"))
                          .arg(QLatin1String(kod))
                          .arg(para)
                          .arg(++no)});
        // id, kind, account, date, debit, credit, currency debit, currency credit, taken over
        Satir(800001, 17, "D1", "2026-01-05", "30000", "0", "1000", "0");
        Satir(800002, 17, "D2", "2026-02-01", "0", "3000", "0", "100");
        Satir(800003, 66, "D1", "2026-01-05", "99999", "0", "999", "0");    // deleted document
        Satir(800004, 17, "D1", "2026-07-01", "99999", "0", "999", "0");    // after the date
        Satir(800005, 17, "D1", "2026-03-01", "99999", "0", "999", "0", 5); // taken over
        Satir(800006, 17, "E1", "2026-01-05", "35000", "0", "1000", "0");   // another currency
        Satir(800007, 17, "T1", "2026-01-05", "500", "0", "500", "0");
        Sayac = std::make_unique<SayacServisi::TSayacServisi>(&Db());
        Zincir = std::make_unique<TBelgeZinciri>(Db(), *Sayac, &Yevmiye);
    }
    void TearDown() override {
        Zincir.reset();
        Sayac.reset();
        TBelgeTesti::TearDown();
    }
    void Satir(int Id, int Kod, const char* Hesap, const char* Tarih, const char* Borc, const char* Alacak,
               const char* DBorc, const char* DAlacak, int EntegreId = 0) {
        const bool banka = GetParam() == dtBanka;
        Calistir(Db(),
                 {QStringLiteral("INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, %1, TARIH, BORC, "
                                 "ALACAK, DOVIZLI_BORC, DOVIZLI_ALACAK, ENTEGRE_ID) VALUES (%2, %3, %4, "
                                 "'%5', '%6', %7, %8, %9, %10, %11)")
                      .arg(banka ? QStringLiteral("BANKA_KOD") : QStringLiteral("KASA_KOD"))
                      .arg(Id)
                      .arg(Kod)
                      .arg(banka ? 5 : 2)
                      .arg(QLatin1String(Hesap), QLatin1String(Tarih), QLatin1String(Borc),
                           QLatin1String(Alacak), QLatin1String(DBorc), QLatin1String(DAlacak))
                      .arg(EntegreId)});
    }
    TDegerlemeGirdisi Girdi() const {
        TDegerlemeGirdisi g;
        g.Tarih = DateTimeUtils::EncodeDate(2026, 6, 30);
        g.BelgeNo = QStringLiteral("DG-1");
        g.Aciklama = VarsayilanAciklama(GetParam());
        g.DovizCinsi = 1;
        g.Kur = 32;
        g.GiderKodu = QStringLiteral("656 01");
        g.GelirKodu = QStringLiteral("646 01");
        return g;
    }
    static QStringList Ozet(const std::vector<TDegerlemeSatiri>& s) {
        QStringList r;
        for (const TDegerlemeSatiri& d : s)
            r << QStringLiteral("%1 %2/%3 +%4 -%5")
                     .arg(d.Kod, d.Bakiye.toString(u'.'), d.BakiyeDoviz.toString(u'.'),
                          d.KurFarkiGeliri.toString(u'.'), d.KurFarkiGideri.toString(u'.'));
        return r;
    }
    TSahteYevmiye Yevmiye;
    std::unique_ptr<SayacServisi::TSayacServisi> Sayac;
    std::unique_ptr<TBelgeZinciri> Zincir;
};

} // namespace

TEST_P(DegerlemeKaydi, DolarHesaplariDegerlenirIkinciDegerlemeSifirFarkBulur) {
    const THesapTuru tur = GetParam();
    const bool banka = tur == dtBanka;
    const TDegerlemeGirdisi g = Girdi();
    const std::vector<TDegerlemeSatiri> satirlar = Hesapla(Db(), tur, g);
    EXPECT_EQ(Ozet(satirlar), (QStringList{"D1 30000/1000 +2000 -0", "D2 -3000/-100 +0 -200"}));
    ASSERT_EQ(satirlar.size(), 2u);
    EXPECT_EQ(satirlar[0].Adi, QStringLiteral("Ad D1"));
    EXPECT_EQ(satirlar[0].Sube, banka ? QStringLiteral("Şube") : QString());

    TBelgeKaydi b;
    BelgeyiKur(tur, g, satirlar, b);
    const int id = Zincir->BelgeKaydet(b);
    ASSERT_GT(id, 0);
    const QString hesap = banka ? QStringLiteral("BANKA_KOD") : QStringLiteral("KASA_KOD");
    const int t = banka ? 5 : 2;
    EXPECT_EQ(Satirlar(Db(), QStringLiteral("SELECT ISLEM_KODU, TABLO_KODU, %1, BORC, ALACAK, GELIR_KOD, "
                                            "GELIR_GIDER_KOD, ENTEGRE_EDILSIN, DOVIZLI_BORC + DOVIZLI_ALACAK "
                                            "FROM ISLEMLER WHERE ISLEM_ID = %2 ORDER BY ID")
                                 .arg(hesap)
                                 .arg(id)),
              (QStringList{QStringLiteral("%1|%2|D1|2000|0|||E|0").arg(IslemKodu(tur)).arg(t),
                           QStringLiteral("%1|%2|D2|0|200|||E|0").arg(IslemKodu(tur)).arg(t),
                           QStringLiteral("%1|7|D1|0|2000|646 01||E|0").arg(IslemKodu(tur)),
                           QStringLiteral("%1|6|D2|200|0||656 01|E|0").arg(IslemKodu(tur))}));
    EXPECT_EQ(Deger(Db(), QStringLiteral("SELECT TUTAR || '|' || DOVIZ_CINSI || '|' || GELIR_KOD || '|' || "
                                         "GELIR_GIDER_KOD FROM ISLEMLISTE WHERE ISLEM_ID = %1")
                              .arg(id)),
              QStringLiteral("2200.0000|1|646 01|656 01"));

    // Opened again: the stored differences, balances 0.
    TDegerlemeGirdisi o;
    std::vector<TDegerlemeSatiri> okunan;
    ASSERT_TRUE(Yukle(Db(), tur, id, o, okunan));
    EXPECT_EQ(Ozet(okunan), (QStringList{"D1 0/0 +2000 -0", "D2 0/0 +0 -200"}));
    EXPECT_EQ(o.GiderKodu, g.GiderKodu);
    EXPECT_DOUBLE_EQ(o.Kur, 32);
    EXPECT_TRUE(o.Entegre);
    EXPECT_FALSE(Yukle(Db(), banka ? dtKasa : dtBanka, id, o, okunan)); // not the other kind's

    // The second valuation at the same date and rate: nothing to value, nothing to save.
    const std::vector<TDegerlemeSatiri> ikinci = Hesapla(Db(), tur, g);
    EXPECT_EQ(Ozet(ikinci), (QStringList{"D1 32000/1000 +0 -0", "D2 -3200/-100 +0 -0"}));
    EXPECT_TRUE(KayitDenetle(g, ikinci).Bos);
}

INSTANTIATE_TEST_SUITE_P(BankaVeKasa, DegerlemeKaydi, ::testing::Values(dtBanka, dtKasa));
