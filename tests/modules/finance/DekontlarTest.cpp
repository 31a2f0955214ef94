// The current-account and cash vouchers: amounts in three currencies, the rows each kind posts, the
// checks before a save, and a voucher stored through the save chain and read back on the shared
// firm-year.
#include "modules/finance/Dekontlar.h"

#include "core/lib/KitaplikOturum.h"
#include "core/schema/SayacServisi.h"
#include "modules/ledger/BelgeEntegrasyonu.h"
#include "modules/ledger/HesapKoduSablonlari.h"
#include "tests/modules/documents/BelgeOrtami.h"
#include "tests/modules/documents/SahteYevmiye.h"

using namespace OrtakIslemler;
using namespace BelgeTest;
using namespace Dekontlar;

// Texts shown as they are in a failure.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

constexpr int USD = 1, EUR = 4;

Currency P(const char* s) {
    return *Currency::tryParse(QString::fromLatin1(s));
}

TDekontGirdisi Girdi(TIslemKodlari Kod, const char* Tutar) {
    TDekontGirdisi g;
    g.IslemKodu = Kod;
    g.CariKodu = QStringLiteral("120.001");
    g.CariUnvani = QStringLiteral("Deniz Ticaret");
    g.KasaKodu = QStringLiteral("K1");
    g.BankaKodu = QStringLiteral("B1");
    g.Tarih = DateTimeUtils::EncodeDate(2026, 3, 1);
    g.BelgeNo = QStringLiteral("D-1");
    g.Tutar = P(Tutar);
    g.GelirKodu = QStringLiteral("600 01");
    g.GiderKodu = QStringLiteral("770 01");
    g.KarsiCariKodu = QStringLiteral("120.002");
    g.KarsiKasaKodu = QStringLiteral("K2");
    g.KarsiBankaKodu = QStringLiteral("B2");
    return g;
}

// "<TABLO_KODU><B|A> <local>/<document>/<report> <CARI_KOD> <KASA_KOD> <KOD>" per row.
QStringList Ozet(const TBelgeKaydi& b) {
    QStringList r;
    for (const TIslemKaydi& s : b.Satirlar) {
        const bool borc = s.BORC != Currency() || s.ALACAK == Currency();
        r << QStringLiteral("%1%2 %3/%4/%5 %6 %7 %8")
                 .arg(s.TABLO_KODU)
                 .arg(QChar(borc ? u'B' : u'A'))
                 .arg((borc ? s.BORC : s.ALACAK).toString(u'.'),
                      (borc ? s.DOVIZLI_BORC : s.DOVIZLI_ALACAK).toString(u'.'),
                      (borc ? s.RAPOR_DOVIZ_BORC : s.RAPOR_DOVIZ_ALACAK).toString(u'.'), s.CARI_KOD,
                      s.KASA_KOD, s.KOD);
    }
    return r;
}

} // namespace

TEST(Dekontlar, StandartCevrimUcParaBirimindeDortHane) {
    struct {
        int Orjinal;
        double Kur, RaporKur;
        const char *Yerel, *Doviz, *Rapor;
    } const durumlar[] = {
        {0, 30, 32.5, "100", "3.3333", "3.0769"}, // typed in local currency
        {1, 30, 32.5, "3000", "100", "92.3077"},  // typed in the document currency
        {1, 30, 0, "3000", "100", "0"},           // no report rate: no report amount, not the local one
        {0, 0, 0, "100", "100", "0"},             // TL voucher, the report currency without its rate
    };
    for (const auto& d : durumlar) {
        const TUcluTutar t = StandartCevrim(P("100"), {d.Orjinal, USD, d.Kur, EUR, d.RaporKur});
        EXPECT_EQ(t, (TUcluTutar{P(d.Yerel), P(d.Doviz), P(d.Rapor)})) << d.Orjinal << ' ' << d.Kur;
    }
    // A local report currency needs no rate.
    EXPECT_EQ(StandartCevrim(P("100"), {0, USD, 30, 0, 0}).Rapor, P("100"));
    EXPECT_EQ(Kurusa({P("100"), P("3.3333"), P("3.0769")}), (TUcluTutar{P("100"), P("3.33"), P("3.08")}));
}

TEST(Dekontlar, HerTurunSatirlariSirasiVeTarafi) {
    struct {
        TIslemKodlari Kod;
        QStringList Satirlar;
    } const durumlar[] = {
        {ikCariBorcDekont, {"1B 100/100/100 120.001  ", "7A 100/100/100 120.001  "}},
        {ikCariAlacakDekont, {"6B 100/100/100 120.001  ", "1A 100/100/100 120.001  "}},
        {ikCariVirman, {"1B 100/100/100 120.001  ", "1A 100/100/100 120.002  120.002"}},
        {ikCariNakitOdeme, {"1B 100/100/100 120.001 K1 ", "2A 100/100/100 120.001 K1 "}},
        {ikCariNakitTahsilat, {"2B 100/100/100 120.001 K1 ", "1A 100/100/100 120.001 K1 "}},
        {ikCariHareket, {"1B 100/100/100 120.001  0"}},
        {ikKasaVirman, {"2B 100/100/100  K1 ", "2A 100/100/100  K2 "}},
        {ikBankaNakitYatan, {"5B 100/100/100  K1 ", "2A 100/100/100  K1 "}},
        {ikBankaNakitCekilen, {"2B 100/100/100  K1 ", "5A 100/100/100  K1 "}},
        {ikBankaGelenHavale, {"5B 100/100/100 120.001  ", "1A 100/100/100 120.001  "}},
        {ikBankaGidenHavale, {"1B 100/100/100 120.001  ", "5A 100/100/100 120.001  "}},
        {ikBankaGelir, {"5B 100/100/100   ", "7A 100/100/100   "}},
        {ikBankaGider, {"6B 100/100/100   ", "5A 100/100/100   "}},
        {ikBankaVirman, {"5B 100/100/100   ", "5A 100/100/100   "}},
        {ikBankaKrediKullanimi, {"5B 100/100/100   ", "5A 100/100/100   "}},
    };
    for (const auto& d : durumlar) {
        TBelgeKaydi b;
        BelgeyiKur(Girdi(d.Kod, "100"), TIslemKaydi(), b);
        EXPECT_EQ(Ozet(b), d.Satirlar) << int(d.Kod);
        EXPECT_EQ(b.Baslik.ISLEM_KODU, int(d.Kod));
        EXPECT_EQ(b.Baslik.BANKA_KOD, QStringLiteral("B1"));
    }
    // A free movement of the credit side: one credit row, no counter-posting.
    TDekontGirdisi g = Girdi(ikCariHareket, "100");
    g.HareketTipi = 1;
    TBelgeKaydi b;
    BelgeyiKur(g, TIslemKaydi(), b);
    EXPECT_EQ(Ozet(b), QStringList{"1A 100/100/100 120.001  1"});
    EXPECT_EQ(b.Baslik.KOD, QStringLiteral("1"));
}

TEST(Dekontlar, KasaGelirVeGiderNetTutarVeKdv) {
    for (TIslemKodlari kod : {ikKasaGelir, ikKasaGider}) {
        TDekontGirdisi g = Girdi(kod, "118");
        g.KdvTutari = P("18");
        TBelgeKaydi b;
        BelgeyiKur(g, TIslemKaydi(), b);
        const QStringList beklenen = kod == ikKasaGelir
                                         ? QStringList{"2B 118/118/118  K1 ", "7A 100/100/100  K1 "}
                                         : QStringList{"6B 100/100/100  K1 ", "2A 118/118/118  K1 "};
        EXPECT_EQ(Ozet(b), beklenen);
        const TIslemKaydi& hesap = b.Satirlar[kod == ikKasaGelir ? 1 : 0];
        EXPECT_EQ(hesap.KDV_TUTAR, P("18"));
        EXPECT_EQ(b.Baslik.TUTAR, P("118"));
        EXPECT_EQ(b.Baslik.KDV_TUTAR, P("18"));
        EXPECT_EQ(b.Baslik.BRUT_TUTAR, P("100"));
        EXPECT_EQ(b.Baslik.TOPLAM, P("100"));
        EXPECT_EQ(b.Baslik.KOD, QStringLiteral("2"));
        EXPECT_TRUE(b.Baslik.CARI_KOD.isEmpty()) << "the account group is not on a cash voucher";
    }
    // Reopened in the document currency, the VAT is the one typed.
    TDekontGirdisi g = Girdi(ikKasaGelir, "118");
    g.Doviz = {1, USD, 30, 0, 0};
    g.KdvTutari = P("18");
    TBelgeKaydi b;
    BelgeyiKur(g, TIslemKaydi(), b);
    EXPECT_EQ(b.Baslik.KDV_TUTAR, P("540"));
    EXPECT_EQ(BelgedenOku(b).KdvTutari, P("18"));
    // An older cash receipt opens as a cash income.
    b.Baslik.ISLEM_KODU = ikKasaGiris;
    EXPECT_EQ(BelgedenOku(b).IslemKodu, ikKasaGelir);
}

TEST(Dekontlar, KayittanOnceDenetimler) {
    struct {
        TIslemKodlari Kod;
        std::function<void(TDekontGirdisi&)> Degistir;
        const char* Alan;
    } const durumlar[] = {
        {ikCariBorcDekont, [](TDekontGirdisi& g) { g.Tutar = Currency(); }, "aTutar"},
        {ikCariBorcDekont, [](TDekontGirdisi& g) { g.GelirKodu = QStringLiteral(" "); }, "aGelirKodu"},
        {ikCariAlacakDekont, [](TDekontGirdisi& g) { g.GiderKodu.clear(); }, "aGiderKodu"},
        {ikCariVirman, [](TDekontGirdisi& g) { g.KarsiCariKodu.clear(); }, "aCariKoduAlacakli"},
        {ikCariVirman, [](TDekontGirdisi& g) { g.KarsiCariKodu = g.CariKodu; }, "aCariKoduAlacakli"},
        {ikKasaVirman, [](TDekontGirdisi& g) { g.KarsiKasaKodu = g.KasaKodu; }, "aKasaKodu"},
        {ikKasaGelir, [](TDekontGirdisi& g) { g.KdvTutari = P("120"); }, "aKDVTutari"},
        {ikKasaGider, [](TDekontGirdisi& g) { g.KdvTutari = P("-1"); }, "aKDVTutari"},
        {ikCariNakitTahsilat,
         [](TDekontGirdisi& g) {
             g.Doviz = {0, USD, 0, 0, 0};
         },
         "aDovizKuru"},
        {ikCariNakitTahsilat,
         [](TDekontGirdisi& g) {
             g.Doviz = {1, 0, 0, 0, 0};
         },
         "aDovizKuru"},
    };
    for (const auto& d : durumlar) {
        TDekontGirdisi g = Girdi(d.Kod, "118");
        EXPECT_FALSE(Denetle(g)) << int(d.Kod);
        d.Degistir(g);
        const TDekontHatasi h = Denetle(g);
        EXPECT_EQ(h.Alan, QString::fromLatin1(d.Alan)) << int(d.Kod) << ' ' << h.Neden.toStdString();
    }
    TDekontGirdisi g = Girdi(ikCariVirman, "1");
    g.KarsiCariKodu = g.CariKodu;
    EXPECT_EQ(Denetle(g).Neden, QStringLiteral("Aynı Cari hesap arasında virman işlemi yapılamaz"));
}

TEST(Dekontlar, OtomatikAciklamalar) {
    TDekontGirdisi g = Girdi(ikCariVirman, "1");
    g.KarsiCariAdi = QStringLiteral("Ege Gıda");
    EXPECT_EQ(OtomatikAciklama(g), QStringLiteral("Ege Gıda Hesabından Deniz Ticaret Hesabına Virman"));
    g.IslemKodu = ikCariNakitTahsilat;
    EXPECT_EQ(OtomatikAciklama(g), QStringLiteral("Deniz Ticaret Nakit Tahsilat"));
    g.IslemKodu = ikKasaGider;
    g.GiderAdi = QStringLiteral("Kırtasiye");
    g.KasaAdi = QStringLiteral("Merkez Kasa");
    EXPECT_EQ(OtomatikAciklama(g), QStringLiteral("Kırtasiye - Merkez Kasa"));
}

class DekontKaydi : public TBelgeTesti {
protected:
    void SetUp() override {
        TBelgeTesti::SetUp();
        Calistir(Db(), {"DELETE FROM ISLEMLER WHERE ISLEM_KODU IN (0, 1, 2, 51, 52, 56, 95, 96, 129)",
                        "DELETE FROM ISLEMLISTE WHERE ISLEM_KODU IN (0, 1, 2, 51, 52, 56, 95, 96, 129)"});
        Sayac = std::make_unique<SayacServisi::TSayacServisi>(&Db());
        Zincir = std::make_unique<TBelgeZinciri>(Db(), *Sayac, &Yevmiye);
    }
    void TearDown() override {
        Zincir.reset();
        Sayac.reset();
        TBelgeTesti::TearDown();
    }
    TSahteYevmiye Yevmiye;
    std::unique_ptr<SayacServisi::TSayacServisi> Sayac;
    std::unique_ptr<TBelgeZinciri> Zincir;
};

TEST_F(DekontKaydi, BorcDekontuKurusunaKadarYazilirVeAyniAcilir) {
    TDekontGirdisi g = Girdi(ikCariBorcDekont, "100");
    g.Doviz = {0, USD, 30, EUR, 32.5};
    g.Vade = DateTimeUtils::EncodeDate(2026, 3, 11);
    g.CariAdresKodu = QString(25, u'A');
    g.Aciklama = QString(120, u'x');
    TBelgeKaydi b;
    BelgeyiKur(g, TIslemKaydi(), b);
    const int id = Zincir->BelgeKaydet(b);
    ASSERT_GT(id, 0);
    EXPECT_EQ(Satirlar(Db(), QStringLiteral(
                                 "SELECT TABLO_KODU || '|' || BORC || '|' || DOVIZLI_BORC || '|' || "
                                 "RAPOR_DOVIZ_BORC || '|' || "
                                 "ALACAK || '|' || DOVIZLI_ALACAK || '|' || RAPOR_DOVIZ_ALACAK || '|' || "
                                 "CHAR_LENGTH(CARI_ADRES_KODU) || '|' || CHAR_LENGTH(ACIKLAMA) FROM "
                                 "ISLEMLER WHERE ISLEM_ID = %1 ORDER BY ID")
                                 .arg(id)),
              (QStringList{"1|100.0000|3.3300|3.0800|0.0000|0.0000|0.0000|20|100",
                           "7|0.0000|0.0000|0.0000|100.0000|3.3300|3.0800|20|100"}));
    EXPECT_EQ(
        Deger(Db(), QStringLiteral("SELECT TUTAR || '|' || DOVIZ_TUTAR || '|' || RAPOR_DOVIZ_TUTAR || '|' || "
                                   "CHAR_LENGTH(CARI_ADRES_KODU) || '|' || GELIR_KOD FROM ISLEMLISTE "
                                   "WHERE ISLEM_ID = %1")
                        .arg(id)),
        QStringLiteral("100.0000|3.3300|3.0800|25|600 01"));
    // The journal voucher of the save balances.
    EXPECT_EQ(Yevmiye.Yapilan, 1);
    EXPECT_EQ(
        Deger(Db(), QStringLiteral("SELECT (SUM(BORC) - SUM(ALACAK)) || '' FROM MUHFISI WHERE ISLEM_ID = %1")
                        .arg(id)),
        QStringLiteral("0.0000"));

    TBelgeKaydi okunan;
    ASSERT_TRUE(BelgeyiYukle(Db(), id, okunan.Baslik, okunan.Satirlar));
    const TDekontGirdisi o = BelgedenOku(okunan);
    EXPECT_EQ(o.Tutar, g.Tutar);
    EXPECT_EQ(o.GelirKodu, g.GelirKodu);
    EXPECT_EQ(o.Vade, g.Vade);
    EXPECT_EQ(o.Doviz.DovizKuru, 30);
    EXPECT_EQ(o.Doviz.RaporDovizKuru, 32.5);
    // Written again from what was read, the rows stay the same.
    TBelgeKaydi yine;
    yine.Baslik.ISLEM_ID = id;
    BelgeyiKur(o, TIslemKaydi(), yine);
    EXPECT_EQ(Ozet(yine), Ozet(b));
}

TEST_F(DekontKaydi, VadesizDekontBaslikTarihiSatirBos) {
    TDekontGirdisi g = Girdi(ikCariNakitTahsilat, "50");
    TBelgeKaydi b;
    BelgeyiKur(g, TIslemKaydi(), b);
    const int id = Zincir->BelgeKaydet(b);
    EXPECT_EQ(Deger(Db(), QStringLiteral("SELECT EXTRACT(DAY FROM VADE) || '.' || EXTRACT(MONTH FROM VADE) "
                                         "FROM ISLEMLISTE WHERE ISLEM_ID = %1")
                              .arg(id)),
              QStringLiteral("1.3"));
    EXPECT_EQ(Satirlar(Db(), QStringLiteral("SELECT COALESCE(EXTRACT(YEAR FROM VADE), 0) FROM ISLEMLER WHERE "
                                            "ISLEM_ID = %1")
                                 .arg(id))
                  .join(u','),
              QStringLiteral("0,0"));
}

// What was typed is what a stored voucher gives back: the amount in its own currency, to four
// places, without the charges booked beside it; saved again unchanged it books the same rows.
TEST_F(DekontKaydi, YazilanTutarSaklanirVeYenidenKayitAyniSatirlar) {
    Calistir(Db(), {"DELETE FROM ISLEMLER WHERE ISLEM_KODU IN (6, 58)",
                    "DELETE FROM ISLEMLISTE WHERE ISLEM_KODU IN (6, 58)"});
    TDekontGirdisi vergi = Girdi(ikVergiBenzeriOdeme, "1000");
    vergi.Kasadan = true;
    vergi.OdemeTuru = QStringLiteral("KDV");
    vergi.DamgaVergisi = P("10");
    vergi.GecikmeZammi = P("25");
    TDekontGirdisi havale = Girdi(ikBankaGidenHavale, "500");
    havale.GiderTutari = P("7.5");
    TDekontGirdisi dovizli = Girdi(ikCariBorcDekont, "100.1234");
    dovizli.Doviz = {1, USD, 30, EUR, 32.5};
    for (const TDekontGirdisi& g : {vergi, havale, dovizli}) {
        TBelgeKaydi b;
        BelgeyiKur(g, TIslemKaydi(), b);
        const int id = Zincir->BelgeKaydet(b);
        ASSERT_GT(id, 0) << g.IslemKodu;
        TBelgeKaydi okunan;
        ASSERT_TRUE(BelgeyiYukle(Db(), id, okunan.Baslik, okunan.Satirlar));
        const TDekontGirdisi o = BelgedenOku(okunan);
        EXPECT_EQ(o.Tutar, g.Tutar) << g.IslemKodu;
        TBelgeKaydi yine;
        yine.Baslik.ISLEM_ID = id;
        BelgeyiKur(o, TIslemKaydi(), yine);
        EXPECT_EQ(Zincir->BelgeKaydet(yine), id);
        ASSERT_TRUE(BelgeyiYukle(Db(), id, okunan.Baslik, okunan.Satirlar));
        EXPECT_EQ(Ozet(okunan), Ozet(b)) << g.IslemKodu;
        EXPECT_EQ(BelgedenOku(okunan).Tutar, g.Tutar) << g.IslemKodu;
    }
}

TEST(Dekontlar, HavaleMasrafiGonderenBankadanDortSatir) {
    // Bank code of each row after the summary.
    const auto bankalar = [](const TBelgeKaydi& b) {
        QStringList r;
        for (const TIslemKaydi& s : b.Satirlar)
            r << s.BANKA_KOD + u'/' + s.GELIR_GIDER_KOD;
        return r;
    };
    TDekontGirdisi g = Girdi(ikBankaGidenHavale, "1000");
    g.GiderTutari = P("5");
    TBelgeKaydi b;
    BelgeyiKur(g, TIslemKaydi(), b);
    EXPECT_EQ(Ozet(b), (QStringList{"1B 1000/1000/1000 120.001  ", "5A 1000/1000/1000 120.001  ",
                                    "6B 5/5/5 120.001  ", "5A 5/5/5 120.001  "}));
    EXPECT_EQ(bankalar(b), (QStringList{"B1/", "B1/", "B1/770 01", "B1/770 01"}));
    EXPECT_EQ(b.Baslik.TUTAR, P("1000"));
    EXPECT_EQ(b.Baslik.TUTAR2, P("5"));
    EXPECT_EQ(b.Baslik.TUTAR4, P("5"));
    EXPECT_EQ(b.Baslik.GELIR_GIDER_KOD, QStringLiteral("770 01"));
    // Without a charge: two rows; with an expense code but no charge: refused.
    g.GiderTutari = Currency();
    g.GiderKodu.clear();
    BelgeyiKur(g, TIslemKaydi(), b);
    EXPECT_EQ(b.Satirlar.size(), 2u);
    EXPECT_FALSE(Denetle(g));
    g.GiderKodu = QStringLiteral("770 01");
    EXPECT_EQ(Denetle(g).Neden, QStringLiteral("Gider Tutarı"));
    g.GiderKodu.clear();
    g.GiderTutari = P("5");
    EXPECT_EQ(Denetle(g).Neden, QStringLiteral("Gider Hesabı"));

    // Between two accounts the charge leaves with the money, from the giving one.
    TDekontGirdisi v = Girdi(ikBankaVirman, "1000");
    v.GiderTutari = P("5");
    BelgeyiKur(v, TIslemKaydi(), b);
    QStringList kodlar;
    for (const TIslemKaydi& s : b.Satirlar)
        kodlar << QString::number(s.TABLO_KODU) + u':' + s.BANKA_KOD;
    EXPECT_EQ(kodlar, (QStringList{"5:B1", "5:B2", "6:B2", "5:B2"}));
    EXPECT_EQ(b.Baslik.BANKA_KOD, QStringLiteral("B1"));
    EXPECT_EQ(b.Baslik.KOD, QStringLiteral("B2"));
    v.KarsiBankaKodu.clear();
    EXPECT_EQ(Denetle(v).Alan, QStringLiteral("aBankaCikis"));

    // The charge reopens in the currency it was typed in.
    v = Girdi(ikBankaVirman, "100");
    v.Doviz = {1, USD, 30, 0, 0};
    v.GiderTutari = P("2");
    BelgeyiKur(v, TIslemKaydi(), b);
    EXPECT_EQ(b.Baslik.TUTAR2, P("60"));
    EXPECT_EQ(BelgedenOku(b).GiderTutari, P("2"));
    EXPECT_EQ(BelgedenOku(b).KarsiBankaKodu, QStringLiteral("B2"));
}

TEST(Dekontlar, VergiBenzeriOdemeToplamiOdeyenSatirda) {
    TDekontGirdisi g = Girdi(ikVergiBenzeriOdeme, "1000");
    g.Kasadan = true;
    g.OdemeTuru = QStringLiteral("KDV");
    g.DamgaVergisi = P("10");
    g.GecikmeZammi = P("25");
    TBelgeKaydi b;
    EXPECT_FALSE(Denetle(g));
    BelgeyiKur(g, TIslemKaydi(), b);
    EXPECT_EQ(Ozet(b), (QStringList{"32B 1000/1000/1000  K1 ", "6B 10/10/10  K1 ", "36B 25/25/25  K1 ",
                                    "2A 1035/1035/1035  K1 "}));
    EXPECT_EQ(b.Baslik.TUTAR, P("1035"));
    EXPECT_EQ(b.Baslik.TUTAR2, P("10"));
    EXPECT_EQ(b.Baslik.TUTAR3, P("25"));
    EXPECT_EQ(b.Baslik.KOD2, QStringLiteral("1"));
    EXPECT_EQ(b.Baslik.KOD, QStringLiteral("KDV"));
    // From a bank: the bank row credits the whole, and so does the header.
    g.Kasadan = false;
    BelgeyiKur(g, TIslemKaydi(), b);
    EXPECT_EQ(Ozet(b).last(), QStringLiteral("5A 1035/1035/1035   "));
    EXPECT_EQ(b.Baslik.TUTAR, P("1035"));
    EXPECT_EQ(b.Baslik.KOD2, QStringLiteral("0"));
    EXPECT_FALSE(BelgedenOku(b).Kasadan);
    EXPECT_EQ(BelgedenOku(b).GecikmeZammi, P("25"));
    // No stamp duty nor late charge: two rows; an amount of 0 with a stamp duty passes.
    g.DamgaVergisi = g.GecikmeZammi = Currency();
    BelgeyiKur(g, TIslemKaydi(), b);
    EXPECT_EQ(b.Satirlar.size(), 2u);
    g.Tutar = Currency();
    g.DamgaVergisi = P("15");
    EXPECT_FALSE(Denetle(g));
    BelgeyiKur(g, TIslemKaydi(), b);
    EXPECT_EQ(Ozet(b), (QStringList{"32B 0/0/0   ", "6B 15/15/15   ", "5A 15/15/15   "}));
    // Refused: stamp duty without its account, negative stamp duty or late charge.
    g.GiderKodu.clear();
    EXPECT_EQ(Denetle(g).Neden, QStringLiteral("Damga vergisi girildiyse gider kodu girmelisiniz."));
    g.GiderKodu = QStringLiteral("770 01");
    g.GecikmeZammi = P("-1");
    EXPECT_EQ(Denetle(g).Alan, QStringLiteral("aGecikmeZammi"));
}

// With the real ledger: the voucher's journal lines are on the accounts' ledger codes and balance.
TEST_F(DekontKaydi, BorcDekontununYevmiyesiDengeli) {
    for (int i = 0; i < HesapKoduSablonlari::SablonSayisi; ++i)
        HesapKoduSablonlari::HesapKoduSablonlari[i] =
            QString::fromUtf8(HesapKoduSablonlari::SablonTanimi(i).Varsayilan);
    Kitaplik::Oturum().FirmaVeritabani = &Db();
    Calistir(Db(),
             {"UPDATE OR INSERT INTO CARI (KODU, UNVANI, HESAP_TIPI, MUHASEBE_KODU) VALUES ('120.001', "
              "'Deniz Ticaret', 0, '120 01') MATCHING (KODU)",
              "UPDATE OR INSERT INTO GELIR (KOD, ADI, MUHASEBE_KODU) VALUES ('600 01', 'Hizmet', '600 01') "
              "MATCHING (KOD)"});
    BelgeEntegrasyonu::TYevmiyeServisi defter;
    TBelgeZinciri zincir(Db(), *Sayac, &defter);
    TDekontGirdisi g = Girdi(ikCariBorcDekont, "100");
    g.Doviz = {0, USD, 30, EUR, 32.5};
    TBelgeKaydi b;
    TIslemKaydi sablon;
    sablon.ENTEGRE_EDILSIN = b.Baslik.ENTEGRE_EDILSIN = QStringLiteral("E");
    BelgeyiKur(g, sablon, b);
    const int id = zincir.BelgeKaydet(b);
    Kitaplik::Oturum().FirmaVeritabani = nullptr;
    EXPECT_EQ(
        Satirlar(Db(), QStringLiteral("SELECT TRIM(HESAP_KODU) || '|' || BORC || '|' || ALACAK FROM MUHFISI "
                                      "WHERE ISLEM_ID = %1 ORDER BY BORC DESC")
                           .arg(id)),
        (QStringList{"120 01|100.0000|0.0000", "600 01|0.0000|100.0000"}));
}
