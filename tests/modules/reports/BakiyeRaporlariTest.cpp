// The balance report, the reconciliation letters and the Form Ba/Bs lists on a firm-year database.
#include "core/lib/Donusumler.h"
#include "modules/reports/FormBaBs.h"
#include "modules/reports/HesapBakiyeleri.h"
#include "modules/reports/MutabakatMektubu.h"
#include "tests/modules/documents/BelgeOrtami.h"

#include <QDate>

using namespace BelgeTest;

namespace {

Currency P(const char* Metin) {
    return *Currency::tryParse(QString::fromLatin1(Metin));
}

class BakiyeRaporuTesti : public TBelgeTesti {
protected:
    void SetUp() override {
        TBelgeTesti::SetUp();
        Calistir(Db(), {"DELETE FROM ISLEMLER", "DELETE FROM ISLEMLISTE", "DELETE FROM CARI"});
    }
    void Cari(const char* Kod, const char* Unvan, int Doviz = 0, const char* Yetkili = "",
              const char* Vkn = nullptr, int Ulke = 52) {
        Calistir(Db(),
                 {QStringLiteral("INSERT INTO CARI (KODU, UNVANI, DOVIZ_CINSI, FIRMA_YETKILISI, "
                                 "MUHASEBE_YETKILISI, VERGI_NO_TCNO, ULKE, PASIF) VALUES ('%1', '%2', %3, "
                                 "'%4', 'Muhasebe', %5, %6, 'F')")
                      .arg(QLatin1String(Kod), QString::fromUtf8(Unvan))
                      .arg(Doviz)
                      .arg(QString::fromUtf8(Yetkili),
                           Vkn ? u'\'' + QLatin1String(Vkn) + u'\'' : QStringLiteral("NULL"))
                      .arg(Ulke)});
    }
    void Hareket(const char* Kod, const char* Tarih, const char* Borc, const char* Alacak,
                 const char* DBorc = "0", const char* DAlacak = "0", int IslemKodu = 22) {
        Calistir(Db(),
                 {QStringLiteral("INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, CARI_KOD, TARIH, "
                                 "BORC, ALACAK, DOVIZLI_BORC, DOVIZLI_ALACAK) VALUES (1, %1, 1, '%2', '%3', "
                                 "%4, %5, %6, %7)")
                      .arg(IslemKodu)
                      .arg(QLatin1String(Kod), QLatin1String(Tarih), QLatin1String(Borc),
                           QLatin1String(Alacak), QLatin1String(DBorc), QLatin1String(DAlacak))});
    }
    void Fatura(const char* Kod, int IslemKodu, const char* Tarih, const char* Tutar,
                const char* BelgeNo = "'A1'", const char* Entegre = "E") {
        Calistir(Db(), {QStringLiteral(
                            "INSERT INTO ISLEMLISTE (ISLEM_ID, ISLEM_KODU, CARI_KOD, TARIH, BELGE_NO, "
                            "BRUT_TUTAR, OTV, ENTEGRE_EDILSIN) VALUES (%1, %2, '%3', '%4', %5, %6, 0, '%7')")
                            .arg(++fSira)
                            .arg(IslemKodu)
                            .arg(QLatin1String(Kod), QLatin1String(Tarih), QLatin1String(BelgeNo),
                                 QLatin1String(Tutar), QLatin1String(Entegre))});
    }
    static QStringList Kodlar(const std::vector<HesapBakiyeleri::TSatir>& S) {
        QStringList r;
        for (const auto& s : S)
            r << s.KODU;
        return r;
    }
    int fSira = 1000;
};

TEST_F(BakiyeRaporuTesti, BalancesOfEveryAccountUnderTheBalanceOptions) {
    Cari("120", "Bir");
    Cari("121", "Denk");
    Cari("122", "Dolar", 1);
    Cari("123", "Silinmiş");
    Cari("124", "Alacaklı");
    Hareket("120", "2026-01-05", "700", "0");
    Hareket("120", "2026-12-30", "50", "0");
    Hareket("120", "2027-01-02", "999", "0"); // after the balance date
    Hareket("121", "2026-01-05", "1000", "0");
    Hareket("121", "2026-01-06", "0", "1000");
    Hareket("122", "2026-01-05", "3000", "0", "100", "0");
    Hareket("122", "2026-01-06", "0", "3200", "0", "100");
    Hareket("123", "2026-01-05", "10", "0", "0", "0", 66);
    Hareket("124", "2026-01-05", "0", "30");
    HesapBakiyeleri::TKosullar k;
    k.CalismaYili = 2026; // no date: the year's last day
    auto r = HesapBakiyeleri::Hazirla(Db(), k);
    EXPECT_EQ(Kodlar(r), QStringList({"124", "120"})); // by title
    EXPECT_EQ(r[1].ORJINAL_BAKIYE, Currency(750));
    EXPECT_EQ(r[1].BAKIYE_TIPI, QStringLiteral("B"));
    EXPECT_EQ(r[0].ORJINAL_ALACAK_BAKIYE, Currency(30));

    k.Bakiyesiz = true;
    r = HesapBakiyeleri::Hazirla(Db(), k);
    EXPECT_EQ(Kodlar(r), QStringList({"124", "120", "121", "122", "123"}));
    const auto& denk = r[2];
    EXPECT_EQ(denk.ORJINAL_BORC_TOPLAMI, Currency(1000));
    EXPECT_EQ(denk.ORJINAL_ALACAK_TOPLAMI, Currency(1000));
    EXPECT_EQ(denk.BAKIYE_TIPI, QStringLiteral("A"));
    // The USD account goes by its USD balance of 0, its local balance stays aside.
    const auto& dolar = r[3];
    EXPECT_EQ(dolar.ORJINAL_BAKIYE, Currency());
    EXPECT_EQ(dolar.YEREL_BAKIYE, Currency(-200));
    EXPECT_EQ(dolar.ORJINAL_BORC_TOPLAMI, Currency(100));
    EXPECT_FALSE(r[4].Hareketli);
    EXPECT_TRUE(r[4].BAKIYE_TIPI.isEmpty());

    k.Borc = false;
    k.Bakiyesiz = false;
    EXPECT_EQ(Kodlar(HesapBakiyeleri::Hazirla(Db(), k)), QStringList({"124"}));
    k.IslemGormemis = true;
    EXPECT_EQ(Kodlar(HesapBakiyeleri::Hazirla(Db(), k)), QStringList({"123"}));
    k = {};
    k.CariKodu = QStringLiteral("120");
    k.Tarih = TDateTime::fromQDate(QDate(2026, 6, 30));
    r = HesapBakiyeleri::Hazirla(Db(), k);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].ORJINAL_BAKIYE, Currency(700));
    HesapBakiyeleri::TKosullar hic;
    hic.Borc = hic.Alacak = false;
    EXPECT_FALSE(HesapBakiyeleri::SecenekVar(hic));
}

TEST_F(BakiyeRaporuTesti, LetterSentences) {
    using HesapBakiyeleri::BakiyeMetni;
    const QString t = QStringLiteral("31.12.2026");
    EXPECT_EQ(
        BakiyeMetni(P("1250.5"), QStringLiteral("B"), QStringLiteral("TL"), t),
        QStringLiteral("Firmamızda bulunan cari hesabınız 31.12.2026 tarihi itibari 1250,50 TL BORÇ Bakiyesi "
                       "vermektedir. (") +
            Donusumler::TutarLiraKurusMetni(P("1250.5")) + QStringLiteral(" TL)"));
    EXPECT_TRUE(BakiyeMetni(Currency(-40), QStringLiteral("A"), QStringLiteral("USD"), t)
                    .contains(QStringLiteral("itibari 40,00 USD ALACAK Bakiyesi vermektedir. (")));
    EXPECT_EQ(
        BakiyeMetni(Currency(), QStringLiteral("A"), QStringLiteral("TL"), t),
        QStringLiteral("Firmamızda bulunan cari hesabınız 31.12.2026 tarihi itibari  Bakiyeniz 0.00 (Sıfır) "
                       "Vermemektedir."));
    HesapBakiyeleri::TSatir s;
    s.KODU = QStringLiteral("122");
    s.DOVIZ_CINSI = 1;
    HesapBakiyeleri::BakiyeleriYaz(s, {Currency(3000), Currency(), Currency(100), Currency()});
    const auto m = HesapBakiyeleri::MektupSatiri(s, t);
    EXPECT_EQ(m.DOVIZCINSI, QStringLiteral("USD"));
    EXPECT_EQ(m.BAKIYETL, Currency(3000));
    EXPECT_EQ(m.BAKIYECARIDOVIZ, Currency(100));
    EXPECT_TRUE(m.BAKIYEMETNI.contains(QStringLiteral("100,00 USD BORÇ")));
}

TEST_F(BakiyeRaporuTesti, ReconciliationLettersOverACodeRange) {
    Cari("120", "Ziya", 0, "Ahmet Bey");
    Cari("120 01", "Alt Hesap");
    Cari("320", "Satıcı");
    Cari("400", "Dışarıda");
    Cari("ZZ9", "Zeta");
    Cari("500", "Dolar", 1);
    Hareket("120", "2026-01-05", "100", "0");
    Hareket("120 01", "2026-01-05", "0", "20");
    Hareket("320", "2026-01-05", "0", "0");
    Hareket("400", "2026-01-05", "5", "0");
    Hareket("500", "2026-01-05", "900", "0", "0", "0");
    QString a = QStringLiteral("320"), b = QStringLiteral("120");
    EXPECT_TRUE(MutabakatMektubu::AraligiDuzelt(a, b));
    EXPECT_EQ(a + u'-' + b, QStringLiteral("120-320"));
    QString c = QStringLiteral("120"), d;
    EXPECT_TRUE(MutabakatMektubu::AraligiDuzelt(c, d));
    EXPECT_EQ(d, QStringLiteral("120"));

    MutabakatMektubu::TKosullar k;
    k.Tarih = TDateTime::fromQDate(QDate(2026, 3, 5));
    k.Kod1 = a;
    k.Kod2 = b;
    k.Bakiyesiz = true;
    auto r = MutabakatMektubu::Hazirla(Db(), k);
    QStringList kodlar;
    for (const auto& s : r)
        kodlar << s.Kodu + u'=' + s.BakiyeTipi;
    EXPECT_EQ(kodlar, QStringList({"120 01=Alacak", "320=Bakiyesiz", "120=Borç"}));
    EXPECT_EQ(r[0].Bakiye, Currency(20));
    // No end code: no upper bound, codes beginning with Z included; a USD account by its USD balance.
    k.Kod1 = QStringLiteral("4");
    k.Kod2.clear();
    kodlar.clear();
    for (const auto& s : MutabakatMektubu::Hazirla(Db(), k))
        kodlar << s.Kodu + u'=' + s.BakiyeTipi;
    EXPECT_EQ(kodlar, QStringList({"400=Borç", "500=Bakiyesiz", "ZZ9=Bakiyesiz"}));

    const auto m = MutabakatMektubu::MektupKaydi(r[0], QStringLiteral("Adres"));
    EXPECT_EQ(m.FirmaYetkilisi, QStringLiteral("Sayın Yetkili"));
    EXPECT_EQ(MutabakatMektubu::MektupKaydi(r[2], QString()).FirmaYetkilisi,
              QStringLiteral("Sayın Ahmet Bey"));
    EXPECT_EQ(MutabakatMektubu::TarihMetni(k.Tarih), QStringLiteral("5/3/2026"));
}

TEST_F(BakiyeRaporuTesti, BaBsMergesByTaxNumberAfterFlooringEachAccount) {
    Cari("320", "Tedarik A", 0, "", "1234567890");
    Cari("321", "Tedarik A Şube", 0, "", "1234567890");
    Cari("322", "Yurt Dışı", 0, "", "999", 1);
    Cari("120", "Müşteri", 0, "", nullptr);
    Fatura("320", 11, "2026-05-03", "3000.60");
    Fatura("321", 23, "2026-05-20", "2000.70");
    Fatura("320", 11, "2026-06-01", "999"); // another month
    Fatura("322", 14, "2026-05-04", "7000", "NULL");
    Fatura("120", 13, "2026-05-05", "6000.9");
    Fatura("120", 13, "2026-05-06", "0.9", "'A2'", "H");
    Fatura("120", 12, "2026-05-07", "10");
    FormBaBs::TKosullar k;
    k.Tarih1 = TDateTime::fromQDate(QDate(2026, 5, 1));
    k.Tarih2 = TDateTime::fromQDate(QDate(2026, 5, 31));
    k.Limit = Currency(5000);
    const auto ba = FormBaBs::Listele(Db(), FormBaBs::flBa, k);
    ASSERT_EQ(ba.size(), 2u);
    EXPECT_EQ(ba[0].GRUPLAMA, QStringLiteral("1234567890"));
    EXPECT_EQ(ba[0].Tutar, Currency(5000));
    EXPECT_EQ(ba[0].Sayi, 2);
    EXPECT_EQ(ba[1].VKNNO, QStringLiteral("1111111111"));
    EXPECT_EQ(ba[1].Sayi, 0); // no document number
    const auto bs = FormBaBs::Listele(Db(), FormBaBs::flBs, k);
    ASSERT_EQ(bs.size(), 1u);
    EXPECT_EQ(bs[0].GRUPLAMA, QStringLiteral("120"));
    EXPECT_EQ(bs[0].Tutar, Currency(6010)); // 6000 + 0 (another flag) + 10
    EXPECT_EQ(bs[0].Sayi, 3);
    k.Entegre = QStringLiteral("H");
    k.Limit = Currency();
    EXPECT_EQ(FormBaBs::Listele(Db(), FormBaBs::flBs, k)[0].Tutar, Currency());
    k.Limit = Currency(5001);
    k.Entegre.clear();
    EXPECT_EQ(FormBaBs::Listele(Db(), FormBaBs::flBa, k).size(), 1u);
    k.Tarih1 = TDateTime();
    EXPECT_TRUE(FormBaBs::Listele(Db(), FormBaBs::flBa, k).empty());

    const FormBaBs::TMutabakat m = FormBaBs::MutabakatKaydi(bs[0], FormBaBs::flBs, ba);
    EXPECT_EQ(m.CARI_KOD, QStringLiteral("120"));
    EXPECT_EQ(m.BSSAYI, 3);
    EXPECT_EQ(m.BASAYI, 0);
    EXPECT_EQ(m.BA, Currency());
    EXPECT_EQ(FormBaBs::SekmeBasligi(FormBaBs::flBa, 12), QStringLiteral("ALIŞLAR formBa (12 Firma)"));
}

} // namespace
