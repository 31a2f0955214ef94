// Validation and saving of the document screen's document on a firm-year database: the rows of a
// cash sales invoice read back through the balances, a resave under the same id, a failure at
// every step leaving everything as it was, the refusals with their messages, the e-document's draft
// row, the merge of duplicate lines, the conversion marks and the instalment plan.
#include "modules/documents/FaturaKaydi.h"
#include "core/schema/SayacServisi.h"
#include "modules/common/Bakiyeler.h"
#include "modules/documents/BelgeListeleri.h"
#include "modules/documents/Taksitlendirme.h"
#include "tests/modules/documents/BelgeOrtami.h"
#include "tests/modules/documents/FaturaOrnekleri.h"
#include "tests/modules/documents/SahteBelgeEkranlari.h"
#include "tests/modules/documents/SahteYevmiye.h"

#include <QRegularExpression>

using namespace BelgeTest;
using namespace FaturaEkrani;
using namespace FaturaKaydi;
using FaturaTurleri::ftSatis;

namespace {

class FaturaKaydiTest : public TBelgeTesti {
protected:
    void SetUp() override {
        TBelgeTesti::SetUp();
        Kitaplik::EkranArayuzunuAyarla(&fEkran);
        fSayac = std::make_unique<SayacServisi::TSayacServisi>(&Db());
        fOkuyucu = std::make_unique<TTestKontrolOkuyucu>(Db());
        fKaydedici = std::make_unique<TFaturaKaydedici>(Db(), *fSayac, &fYevmiye, *fOkuyucu);
    }
    void TearDown() override {
        fKaydedici.reset();
        fOkuyucu.reset();
        fSayac.reset();
        Kitaplik::EkranArayuzunuAyarla(nullptr);
        TBelgeTesti::TearDown();
    }
    std::string Sql(const QString& s) { return Satirlar(Db(), s).join(u'\n').toStdString(); }
    std::string Hareketler(int IslemID) {
        return Sql(QStringLiteral(
                       "SELECT TABLO_KODU, BORC, ALACAK, ACIKLAMA, STOK_KOD, KASA_KOD, KOD2 FROM ISLEMLER "
                       "WHERE ISLEM_ID = %1 ORDER BY TABLO_KODU, BORC")
                       .arg(IslemID));
    }
    int Say(const QString& s) { return Deger(Db(), s).toInt(); }

    TKayitliEkran fEkran;
    TSahteYevmiye fYevmiye;
    std::unique_ptr<SayacServisi::TSayacServisi> fSayac;
    std::unique_ptr<TTestKontrolOkuyucu> fOkuyucu;
    std::unique_ptr<TFaturaKaydedici> fKaydedici;
};

TEST_F(FaturaKaydiTest, CashSalesInvoiceWritesItsRowsAndResaveKeepsTheId) {
    Calistir(Db(),
             {QStringLiteral("UPDATE OR INSERT INTO CARI (KODU, UNVANI, HESAP_TIPI) VALUES ('FKC-NAKIT', "
                             "'FK TİCARET LTD', 0) MATCHING (KODU)")});
    TFaturaEkrani b = NakitSatis(QStringLiteral("FKN-0001"), QStringLiteral("FKC-NAKIT"));
    b.aKasaKodu = QStringLiteral("FKK-NAKIT");
    TKaydetSonucu sonuc;
    ASSERT_TRUE(fKaydedici->Kaydet(b, false, true, &sonuc)) << sonuc.Hata.toStdString();
    const int id = b.IslemID;
    ASSERT_GT(id, 0);
    EXPECT_EQ(Sql(QStringLiteral("SELECT ISLEM_KODU, BELGE_NO, TUTAR, KDV_TUTAR, BRUT_TUTAR, KOD, KASA_KOD, "
                                 "ENTEGRE_EDILSIN FROM ISLEMLISTE WHERE ISLEM_ID = %1")
                      .arg(id)),
              "13|FKN-0001|118|18|100|2|FKK-NAKIT|E");
    EXPECT_EQ(Hareketler(id), "1|0|118|TAHSİLAT Satış||FKK-NAKIT|PeşinFatura\n"
                              "1|118|0|Satış||FKK-NAKIT|\n"
                              "2|118|0|TAHSİLAT Satış||FKK-NAKIT|PeşinFatura\n"
                              "3|0|100|Satış|FKS18|FKK-NAKIT|");
    EXPECT_EQ(
        Sql(QStringLiteral("SELECT ISLEM_TIPI, BELGE_TIPI, TUTAR FROM LOG WHERE ISLEM_ID = %1").arg(id)),
        "0|13|118");
    EXPECT_EQ(fYevmiye.Yapilan, 1);
    EXPECT_EQ(Say(QStringLiteral("SELECT COUNT(*) FROM MUHFISLISTE WHERE ISLEM_ID = %1").arg(id)), 1);
    // Read back through the balances: the account is settled, the cash box holds the money.
    OrtakIslemler::TDevirBakiyeBilgisi cari, kasa;
    OrtakIslemler::CariDevirBakiyesi(Db(), QStringLiteral("FKC-NAKIT"), -1, cari, TDateTime(), TDateTime());
    OrtakIslemler::KasaDevirBakiyesi(Db(), QStringLiteral("FKK-NAKIT"), kasa, TDateTime(), TDateTime());
    EXPECT_EQ(cari.BorcToplami, Currency(118));
    EXPECT_EQ(cari.Bakiye, Currency());
    EXPECT_EQ(kasa.Bakiye, Currency(118));
    ASSERT_EQ(b.grFaturaSatirID.size(), 1u);
    const int satirID = b.grFaturaSatirID[0];
    EXPECT_GT(satirID, 0);

    // Saved again: the same ISLEM_ID and SATIR_ID, new rows in place of the old, history kind 1.
    const QString eskiIdler =
        Satirlar(Db(), QStringLiteral("SELECT ID FROM ISLEMLER WHERE ISLEM_ID = %1").arg(id)).join(u',');
    b.aAciklama = QStringLiteral("Satış 2");
    ASSERT_TRUE(fKaydedici->Kaydet(b, false, false, &sonuc)) << sonuc.Hata.toStdString();
    EXPECT_EQ(b.IslemID, id);
    EXPECT_EQ(Say(QStringLiteral("SELECT COUNT(*) FROM ISLEMLER WHERE ISLEM_ID = %1 AND ID IN (%2)")
                      .arg(id)
                      .arg(eskiIdler)),
              0);
    EXPECT_EQ(Say(QStringLiteral("SELECT COUNT(*) FROM ISLEMLER WHERE ISLEM_ID = %1").arg(id)), 4);
    EXPECT_EQ(
        Sql(QStringLiteral("SELECT SATIR_ID FROM ISLEMLER WHERE ISLEM_ID = %1 AND TABLO_KODU = 3").arg(id)),
        std::to_string(satirID));
    EXPECT_EQ(Sql(QStringLiteral("SELECT ISLEM_TIPI FROM LOG WHERE ISLEM_ID = %1 ORDER BY ID").arg(id)),
              "0\n1");
    EXPECT_EQ(Say(QStringLiteral("SELECT COUNT(*) FROM ISLEMLISTE WHERE ISLEM_ID = %1").arg(id)), 1);
}

// A copy is a new document to the history; every save leaves the lines' cost in the header.
TEST_F(FaturaKaydiTest, SaveAsIsANewDocumentAndEverySaveCostsItsLines) {
    TFaturaEkrani alis = NakitSatis(QStringLiteral("FKM-A1"), QStringLiteral("FKC-MAL"));
    alis.Tip = FaturaTurleri::ftAlis;
    alis.Hesap.Satirlar[0].grBirimFiyat = 60;
    SatirlariHesapla(alis);
    ASSERT_TRUE(fKaydedici->Kaydet(alis, false, false));
    TFaturaEkrani b = NakitSatis(QStringLiteral("FKM-0001"), QStringLiteral("FKC-MAL"));
    ASSERT_TRUE(fKaydedici->Kaydet(b, false, false));
    const int ilk = b.IslemID;
    const QString maliyet = QStringLiteral(
        "SELECT TOPLAM_MIKTAR, TOPLAM_MALIYET, KAR_ZARAR, KAR_YUZDESI FROM ISLEMLISTE WHERE ISLEM_ID = %1");
    EXPECT_EQ(Sql(maliyet.arg(ilk)), "1|60|40|66,6667");

    b.aFaturaNo = QStringLiteral("FKM-0002");
    TKaydetSonucu sonuc;
    ASSERT_TRUE(fKaydedici->Kaydet(b, true, false, &sonuc)) << sonuc.Hata.toStdString();
    ASSERT_NE(b.IslemID, ilk);
    EXPECT_EQ(Sql(QStringLiteral("SELECT ISLEM_TIPI FROM LOG WHERE ISLEM_ID = %1").arg(b.IslemID)), "0");
    EXPECT_EQ(Sql(QStringLiteral("SELECT ISLEM_TIPI FROM LOG WHERE ISLEM_ID = %1").arg(ilk)), "0");
    EXPECT_EQ(Sql(maliyet.arg(b.IslemID)), "1|60|40|66,6667");
}

// Open-account documents are refused past the limit by the account's whole risk: its balance,
// the received papers still at risk and what it was sent or ordered and not yet invoiced.
TEST_F(FaturaKaydiTest, RiskCountsPapersDispatchNotesAndOrders) {
    Calistir(Db(), {QStringLiteral("UPDATE OR INSERT INTO CARI (KODU, UNVANI, HESAP_TIPI) VALUES ('FKC-RSK', "
                                   "'FK RİSK LTD', 0) MATCHING (KODU)")});
    const auto fatura = [&](const char* No) {
        TFaturaEkrani b = NakitSatis(QString::fromLatin1(No), QStringLiteral("FKC-RSK"));
        b.aCariUnvani = b.CariKaydi.Unvani = QStringLiteral("FK RİSK LTD");
        b.aOdemeSekli = osAcikHesap;
        b.aKasaKodu.clear();
        b.CariKaydi.Limit_Uyarisi = 1;
        b.CariKaydi.Risk_Limiti = Currency(1000);
        return b;
    };
    // An uninvoiced sales dispatch note of 950: 950 + 118 is past the limit.
    Calistir(Db(),
             {QStringLiteral("INSERT INTO ISLEMLISTE (ISLEM_ID, ISLEM_KODU, CARI_KOD, TUTAR, ENTEGRE_ID) "
                             "VALUES (990001, 22, 'FKC-RSK', 950, 0)")});
    TFaturaEkrani b = fatura("FKRS-1");
    TKaydetSonucu sonuc;
    EXPECT_FALSE(fKaydedici->Kaydet(b, false, false, &sonuc));
    ASSERT_FALSE(fEkran.Kutular.isEmpty());
    EXPECT_EQ(fEkran.Al().first().toStdString(),
              "RİSK LİMİT AŞILMAKTADIR | FK RİSK LTD Cari Hesabına Tanımlanmış Olan 1 000,00 TL RİSK Tutarı "
              "aşılmaktadır. Bu işlem ile birlikte toplam risk 1 068,00 TL'sına Ulaşacaktır. İşleme devam "
              "edemezsiniz Yöneticinize başvurunuz... ");
    // Invoiced, the note no longer counts; a received order, a cheque in the portfolio and a bounced
    // note do, an issued cheque and a cheque already collected do not.
    Calistir(Db(), {QStringLiteral("UPDATE ISLEMLISTE SET ENTEGRE_ID = 5 WHERE ISLEM_ID = 990001")});
    EXPECT_TRUE(fKaydedici->Kaydet(b, false, false, &sonuc)) << sonuc.Hata.toStdString();
    fEkran.Al();
    Calistir(Db(),
             {QStringLiteral("INSERT INTO ISLEMLISTE (ISLEM_ID, ISLEM_KODU, CARI_KOD, TUTAR, ENTEGRE_ID) "
                             "VALUES (990002, 17, 'FKC-RSK', 300, 0)"),
              QStringLiteral("INSERT INTO KAMBIYO (ID, CARI_KOD, KAMBIYO_TURU, SONDURUM, VADESI, TUTAR) "
                             "VALUES (990003, 'FKC-RSK', 0, 0, '2100-01-01', 200)"),
              QStringLiteral("INSERT INTO KAMBIYO (ID, CARI_KOD, KAMBIYO_TURU, SONDURUM, VADESI, TUTAR) "
                             "VALUES (990004, 'FKC-RSK', 2, 13, '2000-01-01', 100)"),
              QStringLiteral("INSERT INTO KAMBIYO (ID, CARI_KOD, KAMBIYO_TURU, SONDURUM, VADESI, TUTAR) "
                             "VALUES (990005, 'FKC-RSK', 1, 10, '2100-01-01', 5000)"),
              QStringLiteral("INSERT INTO KAMBIYO (ID, CARI_KOD, KAMBIYO_TURU, SONDURUM, VADESI, TUTAR) "
                             "VALUES (990006, 'FKC-RSK', 0, 6, '2100-01-01', 5000)")});
    EXPECT_EQ(OrtakIslemler::CariToplamRiski(Db(), QStringLiteral("FKC-RSK"), DateTimeUtils::Now()),
              Currency(118 + 300 + 200 + 100));
    TFaturaEkrani ikinci = fatura("FKRS-2");
    ikinci.Hesap.Satirlar[0].grBirimFiyat = 250; // 295 more: 1 013
    SatirlariHesapla(ikinci);
    EXPECT_FALSE(fKaydedici->Kaydet(ikinci, false, false, &sonuc));
    EXPECT_EQ(fEkran.Al().size(), 1);
    ikinci.Hesap.Satirlar[0].grBirimFiyat = 200; // 236 more: 954
    SatirlariHesapla(ikinci);
    EXPECT_TRUE(fKaydedici->Kaydet(ikinci, false, false, &sonuc)) << sonuc.Hata.toStdString();
}

// A failure at any step of the writing leaves the stored document and the screen's record as they
// were, and tells the user in Turkish.
TEST_F(FaturaKaydiTest, FailureAtEveryStepRollsBackAndKeepsTheInput) {
    TFaturaEkrani b = NakitSatis(QStringLiteral("FKH-0001"), QStringLiteral("FKC-HATA"));
    ASSERT_TRUE(fKaydedici->Kaydet(b, false, false));
    const int id = b.IslemID;
    const auto durum = [&] {
        return Hareketler(id) + "\n" +
               Sql(QStringLiteral("SELECT ACIKLAMA, TUTAR FROM ISLEMLISTE WHERE ISLEM_ID = %1").arg(id)) +
               "\n" + Sql(QStringLiteral("SELECT COUNT(*) FROM LOG WHERE ISLEM_ID = %1").arg(id)) + "\n" +
               Sql(QStringLiteral("SELECT COUNT(*) FROM MUHFISLISTE WHERE ISLEM_ID = %1").arg(id));
    };
    const std::string once = durum();
    fEkran.Al();
    for (const char* hatali : {"CariHareketiYaz", "OdemeHareketleriYaz", "CokluOdemeHareketleriYaz",
                               "BaslikKaydiYaz", "SatirlariYaz", "EFaturaTaslaginiSil", "BelgeAjandaKaydiYaz",
                               "DonusenBelgeleriIsaretle", "Yevmiye", "Zincir"}) {
        SCOPED_TRACE(hatali);
        for (bool yeni : {false, true}) {
            TFaturaEkrani x = b;
            x.aAciklama = QStringLiteral("Değişen");
            x.Hesap.Satirlar[0].grMiktar = 2;
            SatirlariHesapla(x);
            if (yeni) {
                x.IslemID = -1;
                x.aFaturaNo = QStringLiteral("FKH-0002");
                x.grFaturaSatirID.clear();
            }
            const TFaturaEkrani girdi = x;
            fKaydedici->AdimOncesi = [&](const char* Adim) {
                if (qstrcmp(Adim, hatali) == 0) throw Exception(QStringLiteral("yazılamadı"));
            };
            fYevmiye.Hata = qstrcmp(hatali, "Zincir") == 0;
            TKaydetSonucu sonuc;
            EXPECT_FALSE(fKaydedici->Kaydet(x, false, true, &sonuc));
            EXPECT_EQ(sonuc.Hata.toStdString(),
                      "Belge kayıt edilemedi, yapılan işlemlerin tümü geri alındı.\r" +
                          std::string(qstrcmp(hatali, "Zincir") == 0 ? "yevmiye kurulamadı" : "yazılamadı"));
            EXPECT_EQ(fEkran.Al().join(u'\n').toStdString(),
                      "KAYIT YAPILAMADI ! | " + sonuc.Hata.toStdString());
            EXPECT_EQ(durum(), once);
            EXPECT_EQ(Say(QStringLiteral("SELECT COUNT(*) FROM ISLEMLISTE WHERE BELGE_NO = 'FKH-0002'")), 0);
            EXPECT_EQ(x.IslemID, girdi.IslemID);
            EXPECT_EQ(x.aFaturaNo, girdi.aFaturaNo);
            EXPECT_EQ(x.grFaturaSatirID, girdi.grFaturaSatirID);
            EXPECT_EQ(x.Hesap.Satirlar.size(), girdi.Hesap.Satirlar.size());
            EXPECT_EQ(x.Hesap.AltToplamlar.YGenelToplam, girdi.Hesap.AltToplamlar.YGenelToplam);
        }
    }
    fKaydedici->AdimOncesi = nullptr;
    fYevmiye.Hata = false;
}

// Two workstations hold the same stored document: the first to save wins; the second, holding the
// document as it was before, is refused with its message and keeps what it typed, and the first's
// save stays. Deleted meanwhile, it is not brought back by a save either. The screen that saved
// saves again.
TEST_F(FaturaKaydiTest, AStaleCopyOfTheDocumentDoesNotWriteOverALaterSave) {
    TFaturaEkrani b = NakitSatis(QStringLiteral("FKY-0001"), QStringLiteral("FKC-IKI"));
    ASSERT_TRUE(fKaydedici->Kaydet(b, false, false));
    ASSERT_TRUE(b.OkunanSonKayit.has_value());
    TFaturaEkrani birinci = b, ikinci = b;
    birinci.aAciklama = QStringLiteral("Birinci");
    ikinci.aAciklama = QStringLiteral("İkinci");
    ikinci.Hesap.Satirlar[0].grMiktar = 3;
    SatirlariHesapla(ikinci);
    ASSERT_TRUE(fKaydedici->Kaydet(birinci, false, false));
    fEkran.Al();
    const auto durum = [&] {
        return Sql(QStringLiteral("SELECT ACIKLAMA, TUTAR FROM ISLEMLISTE WHERE ISLEM_ID = %1")
                       .arg(b.IslemID)) +
               "\n" + Hareketler(b.IslemID) + "\n" +
               Sql(QStringLiteral("SELECT COUNT(*) FROM LOG WHERE ISLEM_ID = %1").arg(b.IslemID));
    };
    const std::string once = durum();
    const TFaturaEkrani girdi = ikinci;
    TKaydetSonucu sonuc;
    EXPECT_FALSE(fKaydedici->Kaydet(ikinci, false, true, &sonuc));
    EXPECT_EQ(sonuc.Hata, OrtakIslemler::BelgeDegistirilmisMesaji());
    EXPECT_EQ(fEkran.Al().join(u'\n').toStdString(),
              "KAYIT YAPILAMADI ! | " + OrtakIslemler::BelgeDegistirilmisMesaji().toStdString());
    EXPECT_EQ(durum(), once);
    EXPECT_EQ(once.substr(0, once.find('\n')), "Birinci|118");
    EXPECT_EQ(ikinci.aAciklama, girdi.aAciklama);
    EXPECT_EQ(ikinci.Hesap.AltToplamlar.YGenelToplam, girdi.Hesap.AltToplamlar.YGenelToplam);
    EXPECT_EQ(ikinci.OkunanSonKayit, girdi.OkunanSonKayit);
    // Kept as a copy (of a number of its own), the second's work is stored beside the first's.
    ikinci.aFaturaNo = QStringLiteral("FKY-0002");
    ASSERT_TRUE(fKaydedici->Kaydet(ikinci, true, false));
    EXPECT_NE(ikinci.IslemID, b.IslemID);
    EXPECT_EQ(durum(), once);
    // The winner saves again and again.
    birinci.aAciklama = QStringLiteral("Birinci 2");
    ASSERT_TRUE(fKaydedici->Kaydet(birinci, false, false));
    ASSERT_TRUE(fKaydedici->Kaydet(birinci, false, false));
    // Cancelled from a list meanwhile: the save does not bring it back.
    ASSERT_EQ(BelgeListeleri::BelgeyiIptalEt(Db(), b.IslemID, false, &fYevmiye), BelgeListeleri::isYapildi);
    EXPECT_FALSE(fKaydedici->Kaydet(birinci, false, false, &sonuc));
    EXPECT_EQ(sonuc.Hata.toStdString(), "İPTAL Edilmiş Kayıtlar Tekrar Kayıt Edilemez");
    EXPECT_EQ(
        Sql(QStringLiteral("SELECT DISTINCT ISLEM_KODU FROM ISLEMLER WHERE ISLEM_ID = %1").arg(b.IslemID)),
        "66");
    ASSERT_EQ(BelgeListeleri::IptalVazgec(Db(), b.IslemID, &fYevmiye), BelgeListeleri::isYapildi);
    // Deleted on another workstation: the screen's copy is refused, nothing comes back.
    OrtakIslemler::TBelgeZinciri zincir(Db(), *fSayac, &fYevmiye);
    ASSERT_TRUE(zincir.BelgeyiSil(b.IslemID));
    fEkran.Al();
    EXPECT_FALSE(fKaydedici->Kaydet(birinci, false, false, &sonuc));
    EXPECT_EQ(sonuc.Hata, OrtakIslemler::BelgeDegistirilmisMesaji());
    EXPECT_EQ(Say(QStringLiteral("SELECT COUNT(*) FROM ISLEMLER WHERE ISLEM_ID = %1").arg(b.IslemID)), 0);
    fEkran.Al();
}

// The refusals of the table: each with its exact message and caption, nothing written.
TEST_F(FaturaKaydiTest, RefusalsShowTheirMessageAndWriteNothing) {
    TFaturaEkrani ilk = NakitSatis(QStringLiteral("FKR-0001"), QStringLiteral("FKC-RED"));
    ASSERT_TRUE(fKaydedici->Kaydet(ilk, false, false));
    fEkran.Al();
    struct TDurum {
        const char* Ad;
        std::function<void(TFaturaEkrani&)> Hazirla;
        int Adim;
        std::string Kutu;
    };
    const std::vector<TDurum> durumlar = {
        {"duplicate number", [](TFaturaEkrani&) {}, 14,
         "AYNI FATURA İLE KAYIT YAPILAMAZ! | FKR-0001  Nolu Belge Daha Önceden Kayıt Edilmiştir. Aynı Numara "
         "ile "
         "tekrar kayıt yapılamaz"},
        {"cash-register receipt on open account",
         [](TFaturaEkrani& b) {
             b.aFaturaNo = QStringLiteral("FKR-0002");
             b.aSatisTuru = stYazarKasa;
             b.aOdemeSekli = osAcikHesap;
         },
         13, "UYARI | Yazar Kasa Fişi işleminde Ödeme şekli Açık Hesap olarak seçilemez."},
        {"e-archive internet sale without payment date",
         [](TFaturaEkrani& b) {
             b.aFaturaNo = QStringLiteral("FKR-0003");
             b.aFaturaProfili = QStringLiteral("EARSIV_INT_KAGIT");
         },
         5, "DİKKAT ! | E-Arşiv türü İnternetten satış ise ödeme tarihi boş bırakılamaz."},
        {"risk limit",
         [](TFaturaEkrani& b) {
             b.aFaturaNo = QStringLiteral("FKR-0004");
             b.aOdemeSekli = osAcikHesap;
             b.CariKaydi.Limit_Uyarisi = 1;
             b.CariKaydi.Risk_Limiti = Currency(1000);
         },
         0,
         "RİSK LİMİT AŞILMAKTADIR | FK TİCARET LTD Cari Hesabına Tanımlanmış Olan 1 000,00 TL RİSK Tutarı "
         "aşılmaktadır. Bu işlem ile birlikte toplam risk 1 018,00 TL'sına Ulaşacaktır. İşleme devam "
         "edemezsiniz "
         "Yöneticinize başvurunuz... "},
        {"cash-only account with due days",
         [](TFaturaEkrani& b) {
             b.aFaturaNo = QStringLiteral("FKR-0005");
             b.CariKaydi.Sadece_Pesin_Calisir = true;
             b.aVadeGunSayisi = 30;
         },
         29,
         "DİKKAT ! | FK TİCARET LTD Unvanlı firmanın risk tanımlarında \"Sadece Peşin Çalışır\" diye "
         "işaretlenmiştir. Vadeli satış yapılamaz. Vade gün sayısı:30 gün girilmiştir."},
        {"e-invoice to a person of a one-word name",
         [](TFaturaEkrani& b) {
             b.aFaturaNo = QStringLiteral("FKR-0007");
             b.aFaturaProfili = QStringLiteral("TEMELFATURA");
             b.CariKaydi.Unvani = QStringLiteral("Cher");
             b.CariKaydi.Vergi_No_Tcno = QStringLiteral("12345678901");
         },
         5,
         "DİKKAT ! | E-Belgede kişinin adı ve soyadı ayrı yazılır. Cari hesabın unvanına adını ve soyadını "
         "birlikte (örneğin \"Ali Yılmaz\") giriniz."},
    };
    fKaydedici->CariRiskToplami = [](const QString&) { return Currency(900); };
    const int once = Say(QStringLiteral("SELECT COUNT(*) FROM ISLEMLISTE"));
    for (const TDurum& d : durumlar) {
        SCOPED_TRACE(d.Ad);
        TFaturaEkrani b = NakitSatis(QStringLiteral("FKR-0001"), QStringLiteral("FKC-RED"));
        d.Hazirla(b);
        TKaydetSonucu sonuc;
        EXPECT_FALSE(fKaydedici->Kaydet(b, false, true, &sonuc));
        EXPECT_EQ(sonuc.Kontrol.Adim, d.Adim);
        const QStringList kutular = fEkran.Al();
        ASSERT_FALSE(kutular.isEmpty());
        EXPECT_EQ(kutular.first().toStdString(), d.Kutu);
        EXPECT_EQ(b.IslemID, -1);
        EXPECT_TRUE(b.aUUID.isEmpty()); // no UUID is given to a refused document
        EXPECT_EQ(Say(QStringLiteral("SELECT COUNT(*) FROM ISLEMLISTE")), once);
    }
    fKaydedici->CariRiskToplami = nullptr;
    // A purchase invoice of a number the supplier already used is only questioned (No refuses).
    TFaturaEkrani alis = NakitSatis(QStringLiteral("FKR-A1"), QStringLiteral("FKC-RED"));
    alis.Tip = FaturaTurleri::ftAlis;
    ASSERT_TRUE(fKaydedici->Kaydet(alis, false, false));
    fEkran.Al();
    TFaturaEkrani alis2 = NakitSatis(QStringLiteral("FKR-A1"), QStringLiteral("FKC-RED"));
    alis2.Tip = FaturaTurleri::ftAlis;
    TKaydetSonucu alisSonuc;
    EXPECT_FALSE(fKaydedici->Kaydet(alis2, false, false, &alisSonuc));
    EXPECT_EQ(alisSonuc.Kontrol.Adim, 15);
    EXPECT_EQ(
        fEkran.Al().first().toStdString(),
        "KAYITLI FATURA UYARISI ! | FKR-A1  Nolu Belge Aynı Cari hesap için Daha Önceden Kayıt Edilmiştir. "
        "Aynı Numaranın Tekrar Kayıt Edilmesini İstiyormusunuz ?");
    fEkran.Cevap = Kitaplik::dgEvet;
    EXPECT_TRUE(fKaydedici->Kaydet(alis2, false, false));
    fEkran.Cevap = Kitaplik::dgTanimsiz;
    fEkran.Al();
    // The same invoice paid in cash is not checked against the limit; a saved one never is.
    TFaturaEkrani b = NakitSatis(QStringLiteral("FKR-0006"), QStringLiteral("FKC-RED"));
    b.CariKaydi.Limit_Uyarisi = 1;
    b.CariKaydi.Risk_Limiti = Currency(1);
    EXPECT_TRUE(fKaydedici->Kaydet(b, false, false));
}

TEST_F(FaturaKaydiTest, ValidationFocusAndQuestions) {
    TSahteSatirOkuyucu satirOkuyucu;
    // A document of no value is questioned; No ends validation at once without the pop-up.
    TFaturaEkrani b = NakitSatis(QStringLiteral("FKV-1"));
    b.Hesap.Satirlar[0].grBirimFiyat = 0;
    SatirlariHesapla(b);
    fEkran.Cevap = Kitaplik::dgHayir;
    auto s = FaturaKontrolu::KayitOncesiKontrol(b, *fOkuyucu, false);
    EXPECT_FALSE(s.Tamam);
    EXPECT_EQ(s.Adim, 9);
    EXPECT_EQ(s.OdakAlani.toStdString(), "aTarih");
    EXPECT_EQ(fEkran.Al().join(u'\n').toStdString(),
              "DİKKAT ! | Dikkat Bedel içermeyen bir kayıt yapıyorsunuz. Eminmisiniz ?");

    // A line without a code: the cell of that line gets the focus, then the closing pop-up.
    b = NakitSatis(QStringLiteral("FKV-2"));
    b.Hesap.Satirlar.push_back(OrnekSatir(QString(), 1, 5, 18));
    SatirlariHesapla(b);
    fEkran.Cevap = Kitaplik::dgTanimsiz;
    s = FaturaKontrolu::KayitOncesiKontrol(b, *fOkuyucu, false);
    EXPECT_EQ(s.Adim, 19);
    EXPECT_EQ(s.OdakSatiri, 1);
    EXPECT_EQ(s.OdakSutunu.toStdString(), "grStokKodu");
    EXPECT_EQ(fEkran.Al().join(u'\n').toStdString(),
              "KAYIT YAPILAMADI | Stok/Gider kodu girilmemiştir. Lütfen gerekli düzeltmeyi yapınız...");

    // A cash-register receipt needs no account; a dispatch note with no dispatch date is "Tarih".
    b = NakitSatis(QStringLiteral("FKV-3"));
    b.aCariKodu.clear();
    b.aSatisTuru = stYazarKasa;
    EXPECT_TRUE(FaturaKontrolu::KayitOncesiKontrol(b, *fOkuyucu, false).Tamam);
    b = NakitSatis(QStringLiteral("FKV-4"));
    b.Tip = FaturaTurleri::ftSatisIrsaliyesi;
    b.aIrsaliyeNo = QStringLiteral("I-1");
    s = FaturaKontrolu::KayitOncesiKontrol(b, *fOkuyucu, false);
    EXPECT_EQ(s.Adim, 8);
    EXPECT_EQ(fEkran.Al().first().toStdString(), "EKSİK BİLGİ ! | Lütfen \"Tarih\" bölümünü doldurunuz.");

    // An exemption invoice: both exemption messages in one run.
    b = NakitSatis(QStringLiteral("FKV-5"));
    b.aFaturaProfili = QStringLiteral("TEMELFATURA");
    b.aEFaturaTipi = QStringLiteral("ISTISNA");
    b.aKDVIstisnaSebebi = QStringLiteral("301");
    b.aOTVIstisnaSebebi = QStringLiteral("101");
    b.Hesap.Satirlar[0].grOTVoran = Currency(10);
    SatirlariHesapla(b);
    s = FaturaKontrolu::KayitOncesiKontrol(b, *fOkuyucu, false);
    EXPECT_EQ(s.Adim, 5);
    EXPECT_EQ(s.Sekme.toStdString(), "tabGenel");
    const QStringList k = fEkran.Al();
    ASSERT_GE(k.size(), 2);
    EXPECT_TRUE(k[0].contains(QStringLiteral("KDV istisnası seçtiyseniz K.D.V. Tutarı")));
    EXPECT_TRUE(k[1].contains(QStringLiteral("ÖTV istisnası seçtiyseniz Ö.T.V. Tutarı")));
    // With reason 501 VAT is allowed.
    b.aKDVIstisnaSebebi = QStringLiteral("501");
    b.aOTVIstisnaSebebi.clear();
    s = FaturaKontrolu::KayitOncesiKontrol(b, *fOkuyucu, false);
    EXPECT_TRUE(s.Tamam);
    EXPECT_EQ(b.aUUID.size(), 36); // an e-document gets its UUID once every check passed
    fEkran.Al();
    // Its number left empty, the e-document gets the series of its profile, its year and the
    // running sequence.
    Ayarlar().Degerler[QStringLiteral("EFATURA_SERI_UCHANE")] = Variant(QStringLiteral("FKE"));
    b.aFaturaNo.clear();
    s = FaturaKontrolu::KayitOncesiKontrol(b, *fOkuyucu, false);
    Ayarlar().Degerler.remove(QStringLiteral("EFATURA_SERI_UCHANE"));
    EXPECT_TRUE(s.Tamam);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^FKE%1\\d{9}$").arg(b.aTarih.toQDate().year()))
                    .match(b.aFaturaNo)
                    .hasMatch())
        << b.aFaturaNo.toStdString();
    fEkran.Al();
}

// The checks ask nothing themselves: the questions they reach come back in their order, nothing is
// saved until they are answered, and a No ends the save at its question with the closing pop-up.
TEST_F(FaturaKaydiTest, QuestionsComeBackToTheCallerAndTheSaveRunsWithTheAnswers) {
    TFaturaEkrani b = NakitSatis(QString(), QStringLiteral("FKC-SORU"));
    b.Hesap.Satirlar[0].grBirimFiyat = 0;
    SatirlariHesapla(b);
    // An empty line at the end leaves the record at the first run.
    b.Hesap.Satirlar.push_back(OrnekSatir(QString(), 0, 0, 18));
    fEkran.Al();
    const int oncekiSayi = Say(QStringLiteral("SELECT COUNT(*) FROM ISLEMLISTE"));

    FaturaKontrolu::TKontrolCevaplari cevaplar;
    TKaydetSonucu sonuc;
    EXPECT_FALSE(fKaydedici->Kaydet(b, false, false, cevaplar, sonuc));
    EXPECT_TRUE(fEkran.Al().isEmpty()) << "nothing asked or shown by the save";
    EXPECT_EQ(b.Hesap.Satirlar.size(), 1u);
    EXPECT_TRUE(b.aFaturaNo.isEmpty()) << "the record stays as it came while questions are left";
    ASSERT_EQ(sonuc.Kontrol.Sorular.size(), 3u);
    EXPECT_EQ(sonuc.Kontrol.Sorular[0].Adim, 9);
    EXPECT_EQ(sonuc.Kontrol.Sorular[1].Adim, 10);
    EXPECT_EQ(sonuc.Kontrol.Sorular[2].Adim, 19);
    EXPECT_EQ(sonuc.Kontrol.Sorular[2].Satir, 0);
    EXPECT_EQ(Say(QStringLiteral("SELECT COUNT(*) FROM ISLEMLISTE")), oncekiSayi);
    const auto sorular = sonuc.Kontrol.Sorular;

    // Asked in order, the asking ends at the No to the number.
    QList<int> sorulan;
    EXPECT_FALSE(FaturaKontrolu::SorulariSor(sonuc.Kontrol.Sorular, cevaplar,
                                             [&](const FaturaKontrolu::TKontrolSorusu& q) {
                                                 sorulan.push_back(q.Adim);
                                                 return q.Adim == 9;
                                             }));
    EXPECT_EQ(sorulan, (QList<int>{9, 10}));
    EXPECT_FALSE(fKaydedici->Kaydet(b, false, false, cevaplar, sonuc));
    EXPECT_TRUE(sonuc.Kontrol.Sorular.empty());
    EXPECT_EQ(sonuc.Kontrol.Adim, 10);
    EXPECT_EQ(sonuc.Kontrol.OdakAlani.toStdString(), "aFaturaNo");
    EXPECT_TRUE(sonuc.Kontrol.KapanisMesaji);
    EXPECT_TRUE(b.aFaturaNo.isEmpty());
    EXPECT_TRUE(fEkran.Al().isEmpty());

    // Yes to every question: the next number is given and the document stored.
    cevaplar = FaturaKontrolu::TKontrolCevaplari();
    for (const auto& q : sorular)
        cevaplar.Ekle(q, true);
    ASSERT_TRUE(fKaydedici->Kaydet(b, false, false, cevaplar, sonuc)) << sonuc.Hata.toStdString();
    EXPECT_GT(b.IslemID, 0);
    EXPECT_FALSE(b.aFaturaNo.isEmpty());
    EXPECT_TRUE(fEkran.Al().isEmpty());
}

// A stock whose card warns on invoices warns on the special invoices too (a retail sale), not on
// a dispatch note.
TEST_F(FaturaKaydiTest, MinimumStockWarningOfInvoicesCoversTheSpecialInvoices) {
    struct TUyaranOkuyucu final : TTestKontrolOkuyucu {
        using TTestKontrolOkuyucu::TTestKontrolOkuyucu;
        bool StokDurumu(const QString&, FaturaKontrolu::TStokDurumu& d) override {
            d.Adi = QStringLiteral("ÇAY");
            d.StokUyari = 2;
            d.Asgari_Stok = 5;
            return true;
        }
    } okuyucu(Db());
    struct TDurum {
        FaturaTurleri::TFaturaFrameTipi Tip;
        bool Uyarir;
    };
    for (const TDurum& d : {TDurum{ftSatis, true}, TDurum{FaturaTurleri::ftSatisPerakende, true},
                            TDurum{FaturaTurleri::ftVerilenFiyatFarki, true},
                            TDurum{FaturaTurleri::ftSatisIrsaliyesi, false}}) {
        SCOPED_TRACE(int(d.Tip));
        TFaturaEkrani b = NakitSatis(QStringLiteral("FKA-%1").arg(int(d.Tip)));
        b.Tip = d.Tip;
        b.aIrsaliyeNo = QStringLiteral("IA-%1").arg(int(d.Tip));
        b.aIrsaliyeTarihi = b.aTarih;
        fEkran.Cevap = Kitaplik::dgEvet;
        FaturaKontrolu::KayitOncesiKontrol(b, okuyucu, false);
        bool soruldu = false;
        for (const QString& k : fEkran.Al())
            soruldu = soruldu || k.contains(QStringLiteral("ASGARİ MİKTARIN ALTINA DÜŞÜYOR"));
        EXPECT_EQ(soruldu, d.Uyarir);
    }
}

// An e-archive document has one draft per UUID, updated by every save; turned into a paper
// invoice its draft goes and its UUID is cleared, in the save's transaction.
TEST_F(FaturaKaydiTest, EArchiveDocumentKeepsOneDraftPerUuid) {
    TFaturaEkrani b = NakitSatis(QStringLiteral("FKE-2024-000000012345"), QStringLiteral("FKC-EARSIV"));
    b.aFaturaProfili = QStringLiteral("EARSIV_KAGIT");
    fKaydedici->UBLXMLOlustur = [](const TFaturaEkrani& x, QString& Xml) {
        Xml = QStringLiteral("<Invoice>%1</Invoice>").arg(x.aAciklama);
        return true;
    };
    TKaydetSonucu sonuc;
    ASSERT_TRUE(fKaydedici->Kaydet(b, false, false, &sonuc)) << sonuc.Hata.toStdString();
    const QString uuid = b.aUUID;
    ASSERT_EQ(uuid.size(), 36);
    const QString sorgu =
        QStringLiteral("SELECT FATURA_YAPISI, FATURA_NO, UNVAN, PARA_BIRIMI, TOPLAM_TUTAR, TC_VERGI_NO, "
                       "FATURA_PROFILI, ADRES, ADRES_ILCE, ADRES_IL, FATURA_TURU, DUZENLEME_SAATI, XML FROM "
                       "EFATURA WHERE UUID = '%1'")
            .arg(uuid);
    EXPECT_EQ(Sql(sorgu),
              "0|FKE-2024-0000000|FK TİCARET LTD|TL|118|12345678901|EARSIV_KAGIT|Atatürk Cad. No: "
              "5|MERKEZ|ADANA|1|10:30:00|<Invoice>Satış</Invoice>");
    EXPECT_EQ(Sql(QStringLiteral("SELECT UUID FROM ISLEMLISTE WHERE ISLEM_ID = %1").arg(b.IslemID)),
              uuid.toStdString());
    b.aAciklama = QStringLiteral("Yeni");
    ASSERT_TRUE(fKaydedici->Kaydet(b, false, false));
    EXPECT_EQ(b.aUUID, uuid);
    EXPECT_EQ(Sql(QStringLiteral("SELECT COUNT(*), MIN(XML) FROM EFATURA WHERE UUID = '%1'").arg(uuid)),
              "1|<Invoice>Yeni</Invoice>");

    // In the outbox it cannot be saved again; as a copy it gets a new UUID.
    Calistir(Db(), {QStringLiteral("UPDATE EFATURA SET FATURA_YAPISI = 2 WHERE UUID = '%1'").arg(uuid)});
    TKaydetSonucu red;
    TFaturaEkrani x = b;
    EXPECT_FALSE(fKaydedici->Kaydet(x, false, false, &red));
    EXPECT_EQ(red.Kontrol.Adim, 4);
    x = b;
    x.aFaturaNo = QStringLiteral("FKE-KOPYA");
    ASSERT_TRUE(fKaydedici->Kaydet(x, true, false));
    EXPECT_NE(x.IslemID, b.IslemID);
    EXPECT_NE(x.aUUID, uuid);
    Calistir(Db(), {QStringLiteral("UPDATE EFATURA SET FATURA_YAPISI = 0 WHERE UUID = '%1'").arg(uuid)});

    // A failing save keeps the draft; a paper invoice loses it and its UUID.
    b.aFaturaProfili.clear();
    fKaydedici->AdimOncesi = [](const char* Adim) {
        if (qstrcmp(Adim, "Yevmiye") == 0) throw Exception(QStringLiteral("x"));
    };
    TFaturaEkrani y = b;
    EXPECT_FALSE(fKaydedici->Kaydet(y, false, false));
    EXPECT_EQ(Say(QStringLiteral("SELECT COUNT(*) FROM EFATURA WHERE UUID = '%1'").arg(uuid)), 1);
    EXPECT_EQ(y.aUUID, uuid);
    // A new e-archive invoice failing to be written, or refused by the account's risk, is left
    // without a UUID.
    TFaturaEkrani z = NakitSatis(QStringLiteral("FKE-0002"), QStringLiteral("FKC-EARSIV"));
    z.aFaturaProfili = QStringLiteral("EARSIV_KAGIT");
    EXPECT_FALSE(fKaydedici->Kaydet(z, false, false));
    EXPECT_TRUE(z.aUUID.isEmpty());
    fKaydedici->AdimOncesi = nullptr;
    z.aOdemeSekli = osAcikHesap;
    z.CariKaydi.Limit_Uyarisi = 1;
    z.CariKaydi.Risk_Limiti = Currency(100);
    fEkran.Al();
    EXPECT_FALSE(fKaydedici->Kaydet(z, false, false));
    EXPECT_TRUE(fEkran.Al().join(u'\n').startsWith(QStringLiteral("RİSK LİMİT AŞILMAKTADIR")));
    EXPECT_TRUE(z.aUUID.isEmpty());
    ASSERT_TRUE(fKaydedici->Kaydet(b, false, false));
    EXPECT_TRUE(b.aUUID.isEmpty());
    EXPECT_EQ(Say(QStringLiteral("SELECT COUNT(*) FROM EFATURA WHERE UUID = '%1'").arg(uuid)), 0);
    fEkran.Al();
}

// The reminder goes with the document: written when switched on, removed when switched off, and a
// save without its message starts no new document whatever KAYDET_YENI says.
// Saved with an e-document profile while no integrator is set, the invoice is stored with its
// draft waiting in the mailbox and the save says it was not sent; with an integrator it is sent.
TEST_F(FaturaKaydiTest, AnEDocumentWithoutAnIntegratorIsToldItsDraftWaits) {
    fKaydedici->UBLXMLOlustur = [](const TFaturaEkrani&, QString& Xml) {
        Xml = QStringLiteral("<Invoice/>");
        return true;
    };
    int gonderilen = 0;
    fKaydedici->EBelgeGonder = [&](const TFaturaEkrani&, QString&) { return ++gonderilen > 0; };
    for (const bool entegrator : {false, true}) {
        SCOPED_TRACE(entegrator);
        fOkuyucu->EntegratorFonksiyonu = [entegrator] { return entegrator; };
        TFaturaEkrani b = NakitSatis(entegrator ? QStringLiteral("FKE-2024-000000000002")
                                                : QStringLiteral("FKE-2024-000000000001"),
                                     QStringLiteral("FKC-EARSIV"));
        b.aFaturaProfili = QStringLiteral("EARSIV_KAGIT");
        TKaydetSonucu sonuc;
        ASSERT_TRUE(fKaydedici->Kaydet(b, false, false, &sonuc)) << sonuc.Hata.toStdString();
        EXPECT_EQ(sonuc.EBelgeGonderilmedi, !entegrator);
        EXPECT_EQ(gonderilen, entegrator ? 1 : 0);
        EXPECT_EQ(Sql(QStringLiteral("SELECT FATURA_YAPISI FROM EFATURA WHERE UUID = '%1'").arg(b.aUUID)),
                  "0")
            << "the draft waits among the drafts";
    }
    EXPECT_TRUE(EntegratorsuzEBelgeMesaji().contains(QStringLiteral("entegratörü tanımlı olmadığı")));
    // A paper invoice is no e-document: nothing to tell.
    fOkuyucu->EntegratorFonksiyonu = [] { return false; };
    TFaturaEkrani k = NakitSatis(QStringLiteral("FKK-1"), QStringLiteral("FKC-EARSIV"));
    TKaydetSonucu sonuc;
    ASSERT_TRUE(fKaydedici->Kaydet(k, false, false, &sonuc)) << sonuc.Hata.toStdString();
    EXPECT_FALSE(sonuc.EBelgeGonderilmedi);
}

TEST_F(FaturaKaydiTest, ReminderIsWrittenAndRemovedWithTheDocument) {
    TFaturaEkrani b = NakitSatis(QStringLiteral("FKA-0001"), QStringLiteral("FKC-AJANDA"));
    b.aHatirlatma = true;
    b.aHatirlatmaZamani = QStringLiteral("1 Gün Önce");
    b.aVade = TDateTime(45360);
    TSahteBelgeEkranlari ekranlar;
    Ayarlar().Degerler[QStringLiteral("KAYDET_YENI")] = Variant(QStringLiteral("Evet"));
    ASSERT_TRUE(fKaydedici->Kaydet(b, false, false));
    EXPECT_EQ(ekranlar.YeniKayit, 0);
    const QString ajanda = QStringLiteral("SELECT COUNT(*) FROM AJANDA WHERE ISLEM_ID = %1").arg(b.IslemID);
    EXPECT_EQ(Say(ajanda), 1);
    b.aHatirlatma = false;
    ASSERT_TRUE(fKaydedici->Kaydet(b, false, true));
    EXPECT_EQ(ekranlar.YeniKayit, 1);
    EXPECT_EQ(Say(ajanda), 0);
}

// The draft names the document's currency by the program's own code table.
TEST_F(FaturaKaydiTest, DraftCarriesTheCurrencyCode) {
    TFaturaEkrani b = NakitSatis(QStringLiteral("FKP-1"));
    b.aUUID = QStringLiteral("00000000-0000-4000-8000-00000000fa01");
    b.Hesap.Belge.aDovizCinsi = 4;
    fb::Transaction tr(&Db());
    tr.TRParams = fb::Transaction::WriteParams();
    tr.StartTransaction();
    EFaturaKaydiYaz(Db(), tr, b, QString());
    fb::Statement q(&Db(), &tr);
    q.SetSQL(QStringLiteral("SELECT PARA_BIRIMI, XML FROM EFATURA WHERE UUID = '%1'").arg(b.aUUID));
    q.ExecQuery();
    ASSERT_FALSE(q.Eof());
    EXPECT_EQ(q.Fields(0)->AsString().toStdString(), "EUR");
    EXPECT_TRUE(q.Fields(1)->IsNull()); // no text: Null
    q.Close();
    tr.Rollback();
}

TEST(FaturaYazicilari, DistrictAndProvince) {
    const std::pair<const char*, const char*> durumlar[] = {
        {"MERKEZ / ADANA", "MERKEZ|ADANA"},
        {"ÇANKAYA ANKARA", "ÇANKAYA|ANKARA"},
        {"ADANA", "|ADANA"},
        {"", "|"},
        {"YENİ MAHALLE/ANKARA", "YENİ MAHALLE|ANKARA"},
    };
    for (const auto& [girdi, beklenen] : durumlar) {
        QString ilce, il;
        IlIlceAyir(QString::fromUtf8(girdi), ilce, il);
        EXPECT_EQ((ilce + u'|' + il).toStdString(), beklenen) << girdi;
    }
}

TEST(FaturaYazicilari, AccountRowStartsEmptyAndCarriesOnlyItsLink) {
    TFaturaEkrani b = NakitSatis(QStringLiteral("A-1"));
    const TIslemKaydi r = CariHareketiYaz(b, 42, 77);
    EXPECT_EQ(r.ENTEGRE_ID, 77);
    EXPECT_EQ(r.ISLEM_ID, 42);
    EXPECT_TRUE(r.STOK_KOD.isEmpty());
    EXPECT_EQ(r.CIKAN_MIKTAR, 0);
    EXPECT_EQ(r.KDV_ORAN, Currency());
    EXPECT_EQ(r.TABLO_KODU, int(tkCari));
    EXPECT_EQ(r.BORC, Currency(118));
    // A purchase invoice's account row is a credit; its lines are debits.
    b.Tip = FaturaTurleri::ftAlis;
    EXPECT_EQ(CariHareketiYaz(b, 1).ALACAK, Currency(118));
    EXPECT_EQ(SatirlariYaz(b, 1, false, {5}).front().BORC, Currency(100));
    // A dispatch note's account row.
    b.Tip = FaturaTurleri::ftSatisIrsaliyesi;
    b.aIrsaliyeTarihi = TDateTime(45300);
    EXPECT_EQ(CariHareketiYaz(b, 1).TABLO_KODU, int(tkCariIrsaliye));
    EXPECT_EQ(double(CariHareketiYaz(b, 1).TARIH), 45300.0);
}

// Duplicate lines merge only when everything that makes their amounts is equal, and the merged
// line is calculated again, taxes included.
TEST(FaturaYazicilari, DuplicateLinesMergeOnlyWhenTheirTaxesAgree) {
    TFaturaEkrani b = NakitSatis(QStringLiteral("A-1"));
    b.Hesap.Satirlar.push_back(OrnekSatir(QStringLiteral("FKS18"), 2, 100, 18));
    auto otvli = OrnekSatir(QStringLiteral("FKS18"), 1, 100, 18);
    otvli.grOTVoran = Currency(10);
    b.Hesap.Satirlar.push_back(otvli);
    auto iskontolu = OrnekSatir(QStringLiteral("FKS18"), 1, 100, 18);
    iskontolu.grIskOran[1] = Currency(5);
    b.Hesap.Satirlar.push_back(iskontolu);
    b.grFaturaSatirID = {11, 12, 13, 14};
    // The special communications tax is typed on each line; the discounted line's VAT was
    // corrected by hand by a kuruş.
    b.Hesap.Satirlar[0].grOzelIslem = Currency(5);
    b.Hesap.Satirlar[1].grOzelIslem = Currency(5);
    SatirlariHesapla(b);
    b.Hesap.Satirlar[3].grKdvTutar += Currency::fromRaw(100);
    b.Hesap.SatirHesapla(3, FaturaSatiri::grKdvTutar);
    b.Hesap.AltToplamlariHesapla();
    const Currency genel = b.Hesap.AltToplamlar.YGenelToplam;
    const Currency elleKdv = b.Hesap.Satirlar[3].grKdvTutar;
    FaturaSatirBirlestir(b, &OrnekSatirOkuyucu());
    ASSERT_EQ(b.Hesap.Satirlar.size(), 3u);
    EXPECT_EQ(b.grFaturaSatirID, (std::vector<int>{11, 13, 14}));
    EXPECT_EQ(b.Hesap.Satirlar[0].grMiktar, 3);
    EXPECT_EQ(b.Hesap.Satirlar[0].grKdvTutar, Currency(54));
    EXPECT_EQ(b.Hesap.Satirlar[0].grOzelIslem, Currency(10));
    EXPECT_EQ(b.Hesap.Satirlar[0].grGenelToplam, Currency(364));
    EXPECT_EQ(b.Hesap.Satirlar[1].grOTVTutar, Currency(10));
    EXPECT_EQ(b.Hesap.Satirlar[2].grKdvTutar, elleKdv);
    EXPECT_EQ(b.Hesap.AltToplamlar.YGenelToplam, genel);
}

TEST(FaturaYazicilari, PaymentRowsByForm) {
    // A purchase paid by card: an account debit "ÖDEME …" and a bank credit.
    TFaturaEkrani b = NakitSatis(QStringLiteral("A-1"));
    b.Tip = FaturaTurleri::ftAlis;
    b.aOdemeSekli = osBanka;
    b.aBankaKodu = QStringLiteral("B1");
    auto r = OdemeHareketleriYaz(b, 1);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].ACIKLAMA.toStdString(), "ÖDEME Satış");
    EXPECT_EQ(r[0].BORC, Currency(118));
    EXPECT_EQ(r[1].TABLO_KODU, int(tkBanka));
    EXPECT_EQ(r[1].ALACAK, Currency(118));
    // Several forms: 50 in cash and nothing by bank write the account row of 50 and the cash row.
    b = NakitSatis(QStringLiteral("A-2"));
    b.aOdemeSekli = osCoklu;
    b.Hesap.aKasaTutar = Currency(50);
    b.Hesap.AltToplamlariHesapla();
    r = CokluOdemeHareketleriYaz(b, 1);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].ALACAK, Currency(50));
    EXPECT_EQ(r[1].TABLO_KODU, int(tkKasa));
    EXPECT_EQ(r[1].BORC, Currency(50));
    // A foreign-currency document paid in full by several forms settles the account to the kuruş:
    // its payment rows add up to the local figure of its account row, which the lines' local parts
    // make (at 32,1237 a kuruş off the converted grand total for some prices).
    bool ayri = false;
    for (int kurus = 50; kurus < 500 && !ayri; ++kurus) {
        b = NakitSatis(QStringLiteral("A-4"));
        b.Hesap.Belge.aOrjinalDoviz = 1;
        b.Hesap.Belge.aDovizCinsi = 1;
        b.Hesap.Belge.aDovizKuru = P("32.1237");
        b.Hesap.Satirlar[0].grBirimFiyat = kurus / 100.0;
        SatirlariHesapla(b);
        Currency rapor, doviz, tl;
        b.Hesap.AltToplamOku(QStringLiteral("Genel Toplam"), rapor, doviz, tl);
        if (tl == b.Hesap.AltToplamlar.YGenelToplam) continue;
        ayri = true;
        SCOPED_TRACE(kurus);
        b.aOdemeSekli = osCoklu;
        b.aBankaKodu = QStringLiteral("B1");
        b.Hesap.aKasaTutar = doviz - P("0.50");
        b.Hesap.aBankaTutar = P("0.50");
        b.Hesap.AltToplamlariHesapla();
        OdemeTutarlariniAyarla(b.Hesap);
        const TIslemKaydi cari = CariHareketiYaz(b, 1);
        r = CokluOdemeHareketleriYaz(b, 1);
        ASSERT_EQ(r.size(), 3u);
        EXPECT_EQ(r[0].ALACAK, cari.BORC);
        EXPECT_EQ(r[1].BORC + r[2].BORC, cari.BORC);
    }
    EXPECT_TRUE(ayri);
    // A retail receipt without an account: only the cash row, with the plain description.
    b = NakitSatis(QStringLiteral("A-3"));
    b.aCariKodu.clear();
    r = OdemeHareketleriYaz(b, 1);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].ACIKLAMA.toStdString(), "Satış");
}

TEST_F(FaturaKaydiTest, ConvertedSourcesAreMarkedInTheSave) {
    TFaturaEkrani siparis = NakitSatis(QStringLiteral("FKS-0001"), QStringLiteral("FKC-DONUSUM"));
    siparis.Tip = FaturaTurleri::ftSiparisAlinan;
    siparis.aOdemeSekli = osAcikHesap;
    ASSERT_TRUE(fKaydedici->Kaydet(siparis, false, false));
    TFaturaEkrani fatura = NakitSatis(QStringLiteral("FKS-0002"), QStringLiteral("FKC-DONUSUM"));
    fatura.DonusturulecekIslemIDler = {siparis.IslemID};
    ASSERT_TRUE(fKaydedici->Kaydet(fatura, false, false));
    EXPECT_EQ(Sql(QStringLiteral("SELECT ENTEGRE_ID, DURUM FROM ISLEMLISTE WHERE ISLEM_ID = %1")
                      .arg(siparis.IslemID)),
              QStringLiteral("%1|3").arg(fatura.IslemID).toStdString());
    EXPECT_EQ(Sql(QStringLiteral("SELECT DISTINCT ENTEGRE_ID FROM ISLEMLER WHERE ISLEM_ID = %1")
                      .arg(siparis.IslemID)),
              std::to_string(fatura.IslemID));
    // Saving the order again keeps the marks set by the conversion, on its header and lines.
    ASSERT_TRUE(fKaydedici->Kaydet(siparis, false, false));
    EXPECT_EQ(Sql(QStringLiteral("SELECT ENTEGRE_ID, DURUM FROM ISLEMLISTE WHERE ISLEM_ID = %1")
                      .arg(siparis.IslemID)),
              QStringLiteral("%1|3").arg(fatura.IslemID).toStdString());
    EXPECT_EQ(Sql(QStringLiteral("SELECT DISTINCT ENTEGRE_ID FROM ISLEMLER WHERE ISLEM_ID = %1")
                      .arg(siparis.IslemID)),
              std::to_string(fatura.IslemID));
}

// ---- instalments -------------------------------------------------------------------------------------

TEST(Taksitlendirme, AutomaticPlanByRemainderRule) {
    using namespace Taksitlendirme;
    TTaksitBilgileri b = Hazirla(QStringLiteral("C1"), QStringLiteral("ABC"), 0, 0, 0, Currency(1000),
                                 QStringLiteral("F-1"), TDateTime::fromQDate(QDate(2024, 1, 1)), 7);
    b.aTaksitSayisi = 3;
    b.aPesinatTutari = Currency(100);
    auto metin = [](const std::vector<TTaksitSatiri>& p) {
        QStringList r;
        for (const auto& s : p)
            r << s.TaksitNo + u' ' + s.Tarih.toQDate().toString(QStringLiteral("dd.MM")) + u' ' +
                     s.Tutar.toString();
        return r.join(u'|').toStdString();
    };
    EXPECT_EQ(metin(OtomatikTaksitlendir(b)), "Peşinat 01.01 100|1 31.01 300|2 29.02 300|3 29.03 300");
    b.aPesinatTutari = Currency();
    b.aAylikFaizOrani = Currency(10);
    EXPECT_EQ(metin(OtomatikTaksitlendir(b)), "1 31.01 366,6667|2 29.02 366,6667|3 29.03 366,6666");
    b.aKusurat = kuSonTaksite;
    EXPECT_EQ(metin(OtomatikTaksitlendir(b)), "1 31.01 367|2 29.02 367|3 29.03 366");
    b.aKusurat = kuIlkTaksite;
    EXPECT_EQ(metin(OtomatikTaksitlendir(b)), "1 31.01 366|2 29.02 367|3 29.03 367");
    b.aTaksitPeryodu = tpGunluk;
    b.aGunPeryodu = 10;
    EXPECT_EQ(metin(OtomatikTaksitlendir(b)), "1 31.01 366|2 10.02 367|3 20.02 367");

    // Booked to the kuruş with the remainder on the last row: 1 100,00 stays 1 100,00.
    b.aKusurat = kuEsitOlarak;
    b.aTaksitPeryodu = tpAylik;
    auto plan = OtomatikTaksitlendir(b);
    QString hata;
    ASSERT_TRUE(KurusaYuvarla(b, plan, hata));
    EXPECT_EQ(metin(plan), "1 31.01 366,67|2 29.02 366,67|3 29.03 366,66");
    // A hand edit that keeps the sum is kept; one that breaks it is refused.
    plan = OtomatikTaksitlendir(b);
    plan[0].Tutar = Currency(400);
    plan[1].Tutar = Currency::fromRaw(3333333);
    EXPECT_TRUE(KurusaYuvarla(b, plan, hata));
    EXPECT_EQ(plan[0].Tutar, Currency(400));
    plan = OtomatikTaksitlendir(b);
    plan[0].Tutar = Currency(400);
    EXPECT_FALSE(KurusaYuvarla(b, plan, hata));
    EXPECT_EQ(hata.toStdString(),
              "Taksit tutarlarının toplamı (1 133,33) ödenecek toplam tutara (1 100,00) eşit "
              "değildir. Lütfen taksit tutarlarını düzeltiniz.");
}

TEST_F(FaturaKaydiTest, InstalmentPlanWritesItsAccrualsOnce) {
    using namespace Taksitlendirme;
    TTaksitBilgileri b = Hazirla(QStringLiteral("FKC-TAKSIT"), QStringLiteral("ABC"), 0, 0, 0, Currency(1000),
                                 QStringLiteral("FKT-1"), TDateTime(45352), 987001);
    b.aTaksitSayisi = 3;
    b.aPesinatTutari = Currency(100);
    const auto plan = OtomatikTaksitlendir(b);
    ASSERT_TRUE(TaksitleriKaydet(Db(), *fSayac, b, plan));
    const QString ozet = QStringLiteral("SELECT COUNT(DISTINCT h.ISLEM_ID), COUNT(*), SUM(l.BORC), "
                                        "SUM(l.ALACAK), MIN(h.ISLEM_KODU), MIN(h.KOD3) FROM "
                                        "ISLEMLISTE h JOIN ISLEMLER l ON l.ISLEMLISTE_ID = h.ID WHERE "
                                        "h.ISLEM_KODU = 59 AND h.KOD3 = '987001'");
    EXPECT_EQ(Sql(ozet), "4|8|1000|1000|59|987001");
    EXPECT_EQ(Sql(QStringLiteral(
                  "SELECT h.KOD2, l.TABLO_KODU, l.MUHASEBE_KODU, l.BORC, l.ALACAK, l.KOD FROM ISLEMLISTE "
                  "h JOIN ISLEMLER l ON l.ISLEMLISTE_ID = h.ID WHERE h.KOD3 = '987001' AND h.KOD2 = "
                  "'Peşinat' ORDER BY l.ID")),
              "Peşinat|33|940 50|100|0|0\nPeşinat|0|940 51|0|100|0");
    // Saved again: the plan is replaced, not doubled.
    ASSERT_TRUE(TaksitleriKaydet(Db(), *fSayac, b, plan));
    EXPECT_EQ(Sql(ozet), "4|8|1000|1000|59|987001");
    // With 10 % interest the plan books 1 100,00 to the kuruş.
    b.aPesinatTutari = Currency();
    b.aAylikFaizOrani = Currency(10);
    ASSERT_TRUE(TaksitleriKaydet(Db(), *fSayac, b, OtomatikTaksitlendir(b)));
    EXPECT_EQ(Sql(ozet), "3|6|1100|1100|59|987001");
    QString hata;
    auto bozuk = OtomatikTaksitlendir(b);
    bozuk[0].Tutar = Currency(1);
    EXPECT_FALSE(TaksitleriKaydet(Db(), *fSayac, b, bozuk, &hata));
    EXPECT_FALSE(hata.isEmpty());
    EXPECT_EQ(Sql(ozet), "3|6|1100|1100|59|987001");
}

} // namespace
