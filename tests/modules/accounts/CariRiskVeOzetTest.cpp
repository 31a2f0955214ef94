// The card's risk figures against a fixture of papers in their states, dispatch notes and orders
// saved through the save chain; the monthly summary of a leap year with its carried balance and
// footers; the look-up checks.
#include "core/lib/KitaplikCalismaDegerleri.h"
#include "core/lib/KitaplikOturum.h"
#include "modules/accounts/CariAramaAlanlari.h"
#include "modules/accounts/CariRiskAnalizi.h"
#include "modules/accounts/HesapAylikOzet.h"
#include "modules/common/Bakiyeler.h"
#include "platform/types/ScopeGuard.h"
#include "tests/modules/accounts/CariOrtami.h"

using namespace CariTest;
using namespace BelgeTest;

namespace {

class CariRisk : public TCariTesti {
protected:
    void Kambiyo(int Tur, int Durum, TDateTime Vade, const QString& Cari, const QString& Ciro,
                 Currency Tutar) {
        fb::Transaction tr(&Db());
        tr.TRParams = fb::Transaction::WriteParams();
        tr.StartTransaction();
        fb::Statement q(&Db(), &tr);
        q.SetSQL(
            "INSERT INTO KAMBIYO (ID, KAMBIYO_TURU, SONDURUM, VADESI, CARI_KOD, CIRO_KOD, TUTAR, BELGE_NO) "
            "VALUES (:ID, :T, :D, :V, :C, :K, :U, 'K')");
        static int id = 0;
        q.ParamByName("ID")->SetAsInteger(++id);
        q.ParamByName("T")->SetAsInteger(Tur);
        q.ParamByName("D")->SetAsInteger(Durum);
        q.ParamByName("V")->SetAsDate(Vade);
        q.ParamByName("C")->SetAsString(Cari);
        q.ParamByName("K")->SetAsString(Ciro);
        q.ParamByName("U")->SetAsCurrency(Tutar);
        q.ExecQuery();
        tr.Commit();
    }
};

TEST_F(CariRisk, FiguresOfAFixture) {
    using namespace CariRiskAnalizi;
    // The session's working year goes back to what it was for the cases after this one.
    const TScopeGuard yilGeri(
        [yil = Kitaplik::Oturum().FirmaYili.CalismaYili] { Kitaplik::Oturum().FirmaYili.CalismaYili = yil; });
    Kitaplik::Oturum().FirmaYili.CalismaYili = 2024;
    const TDateTime bugun = Gun(2024, 6, 15), dun = Gun(2024, 6, 14), yarin = Gun(2024, 6, 16);
    const QString k = "RSK1";
    // The papers of the accounts this fixture uses start from nothing, whatever ran before.
    Calistir(Db(), {"DELETE FROM KAMBIYO WHERE CARI_KOD IN ('RSK1', 'BASKA') OR CIRO_KOD = 'RSK1'"});
    // Open balance 250: a sales invoice (gross 200, VAT 50) and its collection of 0.
    THareket fatura{13, "RF-1", Gun(2024, 5, 1), k, Currency(250), {}};
    fatura.BrutTutar = Currency(200);
    fatura.KdvTutar = Currency(50);
    Kaydet(fatura);
    THareket iade{14, "RI-1", Gun(2024, 5, 2), k, {}, Currency(0)};
    iade.BrutTutar = Currency(20);
    iade.KdvTutar = Currency(4);
    Kaydet(iade);
    // Dispatch notes and orders: open ones count, an invoiced one does not.
    Kaydet({22, "RS-1", Gun(2024, 5, 3), k, Currency(40), {}});
    THareket faturali{22, "RS-2", Gun(2024, 5, 3), k, Currency(1000), {}};
    faturali.EntegreId = 77;
    Kaydet(faturali);
    Kaydet({17, "RO-1", Gun(2024, 5, 4), k, Currency(60), {}});
    Kaydet({18, "RO-2", Gun(2024, 5, 4), k, {}, Currency(9)});
    // Received cheques and notes in their states.
    Kambiyo(ktAlinanCek, kdPortfoyde, bugun, k, "", Currency(100)); // due today: portfolio
    Kambiyo(ktAlinanCek, kdPortfoyde, dun, k, "", Currency(10));    // due yesterday: overdue
    Kambiyo(ktAlinanCek, kdTahsilde, yarin, k, "", Currency(20));
    Kambiyo(ktAlinanCek, kdKarsiliksiz, dun, k, "", Currency(5));
    Kambiyo(ktAlinanSenet, kdTahsilde, dun, k, "", Currency(7)); // the notes' overdue, not the cheques'
    Kambiyo(ktAlinanSenet, kdProtestolu, yarin, k, "", Currency(8));
    Kambiyo(ktVerilenCek, kdOdenecek, dun, k, "", Currency(11));
    Kambiyo(ktAlinanCek, kdCiro, yarin, "BASKA", k, Currency(30));  // endorsed to the account
    Kambiyo(ktAlinanCek, kdCiro, bugun, "BASKA", k, Currency(300)); // due today: not counted there
    Kambiyo(ktAlinanCek, kdPortfoyde, bugun, "BASKA", "", Currency(900));

    const TRiskAnalizi r = RiskAnaliziniHesapla(Db(), " " + k + " ", Currency(1000), bugun + 0.75);
    EXPECT_EQ(r.ACIK_HESAP, Currency(250 + 40 + 1000 + 60 - 9)); // every current-account row counts
    EXPECT_EQ(r.AC_PORTFOYDE, Currency(100));
    EXPECT_EQ(r.AC_VADESI_GECMIS, Currency(10));
    EXPECT_EQ(r.AC_TAHSILDE, Currency(20));
    EXPECT_EQ(r.AC_KARSILIKSIZ, Currency(5));
    EXPECT_EQ(r.AC_RISK_TOPLAMI, Currency(135));
    EXPECT_EQ(r.AS_VADESI_GECMIS, Currency(7));
    EXPECT_EQ(r.AS_TAHSILDE, Currency());
    EXPECT_EQ(r.AS_PROTESTO, Currency(8));
    EXPECT_EQ(r.AS_RISK_TOPLAMI, Currency(15));
    EXPECT_EQ(r.CEK_SENET_RISK, Currency(150));
    EXPECT_EQ(r.VC_ODENECEK, Currency(11));
    EXPECT_EQ(r.VC_CIRO_EDILMIS, Currency(30));
    EXPECT_EQ(r.SA_IRSALIYE, Currency(40));
    EXPECT_EQ(r.SA_ALINAN_SIPARIS, Currency(60));
    EXPECT_EQ(r.AA_VERILEN_SIPARIS, Currency(9));
    EXPECT_EQ(r.IRSALIYE_SIPARIS_RISKI, Currency(100));
    EXPECT_EQ(r.TOPLAM_RISK, r.ACIK_HESAP + Currency(250));
    // A document's save checks the limit against the same total.
    EXPECT_EQ(OrtakIslemler::CariToplamRiski(Db(), k, bugun + 0.75), r.TOPLAM_RISK);
    EXPECT_EQ(r.RISK_ORANI, r.TOPLAM_RISK * Currency(100) / Currency(1000));
    EXPECT_EQ(r.SA_SATIS_TOP, Currency(200));
    EXPECT_EQ(r.SA_SATIS_IDAE, Currency(20));
    EXPECT_EQ(r.SA_KDV, Currency(46));
    EXPECT_EQ(r.SA_NET_SATISLAR, Currency(200 + 40 + 60 - 20));
    EXPECT_EQ(r.SA_KDVSATIS, Currency(280 + 46));
    EXPECT_EQ(r.SA_KAR, r.SA_NET_SATISLAR - r.SA_SATIS_MALIYETI);
    ASSERT_EQ(RaporAlanlari(r).size(), 53);
    EXPECT_EQ(RaporAlanlari(r).first().first, "ACIK_HESAP");
    const auto satir = RaporSatiri(r, 2024, "RİSKLİ", Currency(1000), 5, true);
    ASSERT_EQ(satir.size(), 58);
    EXPECT_EQ(satir[0].second.toString(), "2024");
    EXPECT_EQ(satir[3].second.toString(), "Tümünde");
    EXPECT_EQ(satir[5].first, "ACIK_HESAP");

    // The ratio: limit 1000 and risk 250 give 25; a limit of 0 gives 0 whatever the total.
    EXPECT_EQ(RiskOrani(Currency(250), Currency(1000)), Currency(25));
    EXPECT_EQ(RiskOrani(Currency(250), Currency()), Currency());
    EXPECT_EQ(RiskOrani(Currency(250), Currency(-5)), Currency());
    EXPECT_EQ(RiskAnaliziniHesapla(Db(), k, Currency(), bugun).RISK_ORANI, Currency());
    // A code not yet stored: zeros everywhere.
    EXPECT_EQ(RiskAnaliziniHesapla(Db(), "YOK-1", Currency(1000), bugun).TOPLAM_RISK, Currency());
}

TEST_F(CariRisk, MonthlySummaryOfALeapYear) {
    using namespace HesapAylikOzet;
    const QString k = "AYL1";
    Calistir(Db(), {"DELETE FROM CARI WHERE KODU IN ('AYL1', 'AYL2')",
                    "INSERT INTO CARI (KODU, UNVANI) VALUES ('AYL1', 'A')",
                    "INSERT INTO CARI (KODU, UNVANI) VALUES ('AYL2', 'B')"});
    Kaydet({13, "A-0", Gun(2023, 12, 20), k, Currency(100), {}}); // carried into 2024
    Kaydet({13, "A-1", Gun(2024, 2, 29), k, Currency(300), {}});
    Kaydet({52, "A-2", Gun(2024, 3, 1), k, {}, Currency(50)});
    Kaydet({52, "A-3", Gun(2024, 12, 31), k, {}, Currency(1000)});
    Kaydet({66, "A-4", Gun(2024, 4, 1), k, Currency(777), {}});
    const TAylikOzet o = AylikOzetHazirla(Db(), k, htCari, 2024, 0);
    ASSERT_EQ(o.Satirlar.size(), 13u);
    EXPECT_TRUE(o.YerelBantlar);
    EXPECT_EQ(o.Satirlar[0].Donem, "DÖNEM BAŞI");
    EXPECT_EQ(o.Satirlar[0].Borc, Currency(100));
    EXPECT_EQ(o.Satirlar[2].Donem, "ŞUBAT 2024");
    EXPECT_EQ(o.Satirlar[2].Borc, Currency(300)); // 29 February falls in February
    EXPECT_EQ(o.Satirlar[3].Alacak, Currency(50));
    EXPECT_EQ(o.Satirlar[4].Borc, Currency()); // the deleted invoice does not count
    EXPECT_EQ(o.Satirlar[12].Alacak, Currency(1000));
    EXPECT_EQ(o.Satirlar[3].BorcBakiye, Currency(350));
    EXPECT_EQ(o.Satirlar[12].AlacakBakiye, Currency(650));
    Currency borc, alacak;
    for (const TAylikOzetSatiri& s : o.Satirlar)
        borc += s.Borc, alacak += s.Alacak;
    EXPECT_EQ(o.Borc, borc);
    EXPECT_EQ(o.Alacak, alacak);
    EXPECT_EQ(o.KapanisBorc, Currency());
    EXPECT_EQ(o.KapanisAlacak, alacak - borc);
    EXPECT_EQ(GrafikEtiketi(0), "DB");
    EXPECT_EQ(GrafikEtiketi(2), "Şub");
    EXPECT_FALSE(AylikOzetHazirla(Db(), k, htCari, 2024, 1).YerelBantlar);

    // A carried balance of exactly zero leaves both first-row cells empty.
    Kaydet({13, "Z-0", Gun(2023, 5, 1), "AYL2", Currency(40), {}});
    Kaydet({52, "Z-1", Gun(2023, 6, 1), "AYL2", {}, Currency(40)});
    const TAylikOzet sifir = AylikOzetHazirla(Db(), "AYL2", htCari, 2024, 0);
    EXPECT_EQ(sifir.Satirlar[0].Borc, Currency());
    EXPECT_EQ(sifir.Satirlar[0].Alacak, Currency());
}

TEST_F(CariRisk, AnExpenseAccountShowsItsOwnCarryIn) {
    using namespace HesapAylikOzet;
    // A current account with the same code has a balance; the expense account's first row must
    // not show it.
    Calistir(Db(), {"DELETE FROM CARI WHERE KODU = 'GDR1'",
                    "INSERT INTO CARI (KODU, UNVANI) VALUES ('GDR1', 'AYNI KOD')"});
    Kaydet({13, "G-0", Gun(2023, 12, 1), "GDR1", Currency(5000), {}});
    Calistir(
        Db(),
        {"INSERT INTO ISLEMLER (TABLO_KODU, ISLEM_KODU, TARIH, GELIR_GIDER_KOD, BORC, DOVIZLI_BORC) VALUES "
         "(6, 23, '2023-11-01', 'GDR1', 70, 2)",
         "INSERT INTO ISLEMLER (TABLO_KODU, ISLEM_KODU, TARIH, GELIR_GIDER_KOD, BORC, DOVIZLI_BORC) VALUES "
         "(6, 23, '2024-01-05', 'GDR1', 30, 1)"});
    const TAylikOzet o = AylikOzetHazirla(Db(), "GDR1", htGider, 2024, 0);
    EXPECT_EQ(o.Satirlar[0].Borc, Currency(70));
    EXPECT_EQ(o.Satirlar[0].Alacak, Currency());
    EXPECT_EQ(o.Satirlar[1].Borc, Currency(30));
    EXPECT_EQ(o.Satirlar[1].BorcDoviz, Currency(1));
    EXPECT_EQ(o.KapanisBorc, Currency(100));
}

TEST_F(CariRisk, LookUpFields) {
    using namespace CariAramaAlanlari;
    Calistir(Db(),
             {"INSERT INTO GRUPLAR (GRUP_TURU, GRUP_KODU, GRUP_ADI) VALUES (1, 'TOPTAN', 'Toptancılar')",
              "INSERT INTO GRUPLAR (GRUP_TURU, GRUP_KODU, GRUP_ADI) VALUES (26, 'OZ3', 'Üçüncü')",
              "INSERT INTO VERGI_DAIRELERI (VD_ADI) VALUES ('KADIKÖY')",
              "INSERT INTO PLASIYER (KODU) VALUES ('P1')"});
    EXPECT_TRUE(AlanGecerli(Db(), "GRUP_KODU", "TOPTAN"));
    EXPECT_FALSE(AlanGecerli(Db(), "BOLGESI", "TOPTAN")); // another kind counts as not found
    EXPECT_TRUE(AlanGecerli(Db(), "BOLGESI", ""));
    EXPECT_TRUE(AlanGecerli(Db(), "VERGI_DAIRESI", "KADIKÖY"));
    EXPECT_FALSE(AlanGecerli(Db(), "VERGI_DAIRESI", "YOK' OR 1=1 --"));
    EXPECT_EQ(AramaMetni("VERGI_DAIRESI", "Kadı"), "Kadı");
    EXPECT_EQ(AramaMetni("MUSTERI_TEMSILCISI", "Ali"), "");
    EXPECT_EQ(AramaAlani("MUSTERI_KAYNAK")->GrupTuru, 64);
    EXPECT_TRUE(PlasiyerGecerli(Db(), "P1"));
    EXPECT_FALSE(PlasiyerGecerli(Db(), "P2"));
    EXPECT_TRUE(PlasiyerGecerli(Db(), ""));
    TGrupSonucu g = OzelKodKontrol(Db(), 26, " OZ3 ");
    EXPECT_TRUE(g.Bulundu);
    EXPECT_EQ(g.Adi, "Üçüncü");
    EXPECT_FALSE(OzelKodKontrol(Db(), 24, "OZ3").Bulundu);
    g = OzelKodKontrol(Db(), 24, "  ");
    EXPECT_TRUE(g.Bulundu);
    EXPECT_TRUE(g.Adi.isEmpty());
}

} // namespace
