// A stored header reads back into the header fields the save wrote it from, for the kinds whose
// header columns carry something of their own (offers, recipes, transfers, other receipts and
// issues), and a saved document loads whole: header, account, lines with their row ids, totals.
#include "modules/documents/FaturaEkraniYukleme.h"

#include "modules/documents/FaturaKaydi.h"
#include "tests/modules/documents/BelgeOrtami.h"
#include "tests/modules/documents/FaturaOrnekleri.h"
#include "tests/modules/documents/SahteYevmiye.h"

#include "core/lib/KitaplikOturum.h"
#include "core/schema/SayacServisi.h"

using namespace BelgeTest;
using namespace FaturaTurleri;
using FaturaEkrani::TFaturaEkrani;

namespace {

// Checks in two ways that reading a document undoes saving it. The first test fills a screen
// state, writes it into a header record in memory and reads that into an empty state, for several
// document kinds; no database is involved. The second saves a document with two lines through the
// real saver and loads it by its id. The filled state starts from a cash sale and gives related
// fields different values, such as D1, D2 and D3 for the warehouses, so that two swapped columns
// cannot go unnoticed.
TFaturaEkrani Dolu(TFaturaFrameTipi Tip) {
    TFaturaEkrani b = NakitSatis(QStringLiteral("YK-1"));
    b.Tip = Tip;
    b.aIrsaliyeNo = QStringLiteral("IR-5");
    b.aIrsaliyeTarihi = TDateTime(45350);
    b.aVade = TDateTime(45382);
    b.aTeslimTarihi = TDateTime(45360);
    b.aDepo = QStringLiteral("D1");
    b.aDepoGiris = QStringLiteral("D2");
    b.aDepoCikis = QStringLiteral("D3");
    b.aStokKod = QStringLiteral("MAMUL");
    b.aUretimMiktari = QStringLiteral("12");
    b.aStokGirisTuru = 2;
    b.aStokCikisTuru = 1;
    b.aTakipKodu = QStringLiteral("TK");
    b.aPlasiyerKodu = QStringLiteral("P1");
    b.aTeslimCariKodu = QStringLiteral("TC1");
    b.aCariAdresKodu = QStringLiteral("ŞUBE");
    // The codes run from OK0 to OK9 and are later compared as one array, so a code stored in the
    // wrong place fails as well as a lost one.
    for (int i = 0; i < 10; ++i)
        b.erOzelKod[size_t(i)] = QStringLiteral("OK%1").arg(i);
    b.erOzelTarih = {TDateTime(45001), TDateTime(45002), TDateTime(45003)};
    b.erOzelTutar = {Currency(1), Currency(2), Currency(3)};
    b.aNotlar1_GY = QStringLiteral("N1");
    b.aNotlar2_GY = QStringLiteral("N2");
    b.aNotlar3_GY = QStringLiteral("N3");
    b.aHatirlatma = true;
    b.aHatirlatmaZamani = QStringLiteral("15 Dk Önce");
    b.aSatisTuru = FaturaEkrani::stYurtdisi;
    b.aEntegre = 1;
    b.aEntegreMetni = QStringLiteral("Entegre Kapalı");
    b.aKurFarki = true;
    b.aOnayKontrol = 1;
    b.aOdemeKosulu = 1;
    b.aGecerlilikGunu = QStringLiteral("30");
    b.aGenelSartlar = QStringLiteral("GŞ");
    b.aOdemeSartlari = QStringLiteral("ÖŞ");
    b.aOzelBeyanlar = QStringLiteral("ÖB");
    b.aSonDurum = 2;
    b.aTerminTarihi = TDateTime(45400);
    b.aTeslimYeri = QStringLiteral("Depo");
    b.aSevkiyatTuru = QStringLiteral("KARGO");
    b.aKurumIciNot = QStringLiteral("KİN");
    b.aFaturaProfili = QStringLiteral("EARSIVFATURA");
    b.aFaturaTuru = QStringLiteral("T");
    b.aEFaturaTipi = QStringLiteral("ISTISNA");
    b.aKDVIstisnaSebebi = QStringLiteral("301");
    b.aOTVIstisnaSebebi = QStringLiteral("101");
    b.aIhracKayitliSebebi = QStringLiteral("701");
    b.aUUID = QStringLiteral("0b6a1c1e-0d5f-4a8e-9a55-0f5a5b1c2d3e");
    b.aDonemBaslangic = TDateTime(45300);
    b.aDonemBitis = TDateTime(45330);
    b.aDonemAciklama = QStringLiteral("Şubat");
    b.aSiparisNo = QStringLiteral("SP-1");
    b.aSiparisTarihi = TDateTime(45340);
    b.aEArsivOdemeSekli = QStringLiteral("97");
    b.aEArsivOdemeSekliDigerAciklamasi = QStringLiteral("Havale");
    b.aEArsivOdemeAracisiKodu = QStringLiteral("ARACI");
    b.aEArsivOdemeTarihi = TDateTime(45353);
    b.aEArsivGonderimTarihi = TDateTime(45354);
    b.aEArsivTasiyiciVergiTc = QStringLiteral("1111111111");
    b.aEArsivTasiyiciUnvani = QStringLiteral("TAŞIYICI");
    b.aEArsivIrsaliyeYerGecer = true;
    // The document's currency and rate (1 at 32.5) differ from those for the report (2 at 35.25),
    // because a mix-up of the two pairs would otherwise pass.
    b.Hesap.Belge.aOrjinalDoviz = 1;
    b.Hesap.Belge.aDovizCinsi = 1;
    b.Hesap.Belge.aDovizKuru = Currency::fromDouble(32.5);
    b.Hesap.Belge.aDovizCinsiRapor = 2;
    b.Hesap.Belge.aDovizKuruRapor = Currency::fromDouble(35.25);
    b.Hesap.aIskOran[0] = Currency(5);
    b.Hesap.aISKtutar = Currency(7);
    b.aBankaKodu = QStringLiteral("B1");
    // The bank and cash parts differ, 40 and 78, for the same reason.
    b.Hesap.aBankaTutar = Currency(40);
    b.Hesap.aKasaTutar = Currency(78);
    return b;
}

TEST(FaturaEkraniYukleme, BaslikKaydiYazdigiAlanlaraGeriOkunur) {
    // The sale stands for the kinds without header columns of their own and ends in the default
    // branch of the switch below; each of the others has its own case there.
    for (TFaturaFrameTipi tip :
         {ftSatis, ftTeklifVerilen, ftUretimRecetesi, ftDepoVirman, ftSairGiris, ftSairCikis}) {
        SCOPED_TRACE(int(tip));
        const TFaturaEkrani b = Dolu(tip);
        OrtakIslemler::TIslemListesiKaydi k;
        // The record is cleared first, so a column the writer does not fill has a known value when
        // it is read.
        OrtakIslemler::IslemListesiKaydiTemizle(k);
        FaturaKaydi::BaslikKaydiYaz(b, k);
        // The id is set by hand, since nothing is saved here that could give one. It is not part
        // of the filled state, so it is checked apart from the other fields.
        k.ISLEM_ID = 77;
        TFaturaEkrani g;
        // The kind is set before reading, because it tells which fields the shared columns belong
        // to. The rest of the state starts empty, so a field the reader misses differs from the
        // filled one.
        g.Tip = tip;
        FaturaEkrani::BaslikKaydiOku(k, g);
        EXPECT_EQ(g.IslemID, 77);
        // Compares with == and reports only the field's name, which lets one lambda serve texts,
        // dates, amounts and whole arrays.
        const auto ayni = [&](const auto& Yazilan, const auto& Okunan, const char* Ad) {
            EXPECT_TRUE(Yazilan == Okunan) << Ad;
        };
#define AYNI(a) ayni(b.a, g.a, #a)
        AYNI(aCariKodu);
        AYNI(aFaturaNo);
        AYNI(aTarih);
        AYNI(aSaat);
        AYNI(aIrsaliyeNo);
        AYNI(aIrsaliyeTarihi);
        AYNI(aVade);
        AYNI(aTeslimTarihi);
        AYNI(aIslemTarihi);
        AYNI(aAciklama);
        AYNI(aTakipKodu);
        AYNI(aPlasiyerKodu);
        AYNI(aTeslimCariKodu);
        AYNI(aCariAdresKodu);
        AYNI(erOzelKod);
        AYNI(erOzelTarih);
        AYNI(erOzelTutar);
        AYNI(aHatirlatma);
        AYNI(aHatirlatmaZamani);
        AYNI(aSatisTuru);
        AYNI(aEntegre);
        AYNI(aEntegreMetni);
        AYNI(aKurFarki);
        AYNI(aOnayKontrol);
        AYNI(aFaturaProfili);
        AYNI(aFaturaTuru);
        AYNI(aEFaturaTipi);
        AYNI(aKDVIstisnaSebebi);
        AYNI(aOTVIstisnaSebebi);
        AYNI(aIhracKayitliSebebi);
        AYNI(aUUID);
        AYNI(aDonemBaslangic);
        AYNI(aDonemBitis);
        AYNI(aDonemAciklama);
        AYNI(aSiparisNo);
        AYNI(aSiparisTarihi);
        AYNI(aEArsivOdemeSekli);
        AYNI(aEArsivOdemeSekliDigerAciklamasi);
        AYNI(aEArsivOdemeAracisiKodu);
        AYNI(aEArsivOdemeTarihi);
        AYNI(aEArsivGonderimTarihi);
        AYNI(aEArsivTasiyiciVergiTc);
        AYNI(aEArsivTasiyiciUnvani);
        AYNI(aEArsivIrsaliyeYerGecer);
        AYNI(aBankaKodu);
        AYNI(aKasaKodu);
        AYNI(Hesap.Belge.aOrjinalDoviz);
        AYNI(Hesap.Belge.aDovizCinsi);
        AYNI(Hesap.Belge.aDovizKuru);
        AYNI(Hesap.Belge.aDovizCinsiRapor);
        AYNI(Hesap.Belge.aDovizKuruRapor);
        AYNI(Hesap.aIskOran);
        AYNI(Hesap.aISKtutar);
        AYNI(Hesap.aBankaTutar);
        AYNI(Hesap.aKasaTutar);
        // The fields above are compared for every kind in the list. Those below are compared just
        // for the kind that has a use for them, as the others are not expected to bring them back.
        switch (tip) {
        case ftTeklifVerilen:
            AYNI(aOdemeKosulu);
            AYNI(aGecerlilikGunu);
            AYNI(aGenelSartlar);
            AYNI(aOdemeSartlari);
            AYNI(aOzelBeyanlar);
            AYNI(aSonDurum);
            AYNI(aTerminTarihi);
            AYNI(aTeslimYeri);
            AYNI(aSevkiyatTuru);
            AYNI(aKurumIciNot);
            break;
        case ftUretimRecetesi:
            AYNI(aStokKod);
            AYNI(aUretimMiktari);
            break;
        case ftDepoVirman:
            // A transfer is checked for its two warehouses, D2 in and D3 out; the single warehouse
            // aDepo is compared in the default branch only.
            AYNI(aDepoGiris);
            AYNI(aDepoCikis);
            break;
        case ftSairGiris:
            AYNI(aStokGirisTuru);
            break;
        case ftSairCikis:
            AYNI(aStokCikisTuru);
            break;
        default:
            AYNI(aDepo);
            AYNI(aNotlar1_GY);
            AYNI(aNotlar2_GY);
            AYNI(aNotlar3_GY);
            AYNI(aOdemeSekli);
        }
#undef AYNI
    }
}

class FaturaEkraniYuklemeDb : public TBelgeTesti {
protected:
    void SetUp() override {
        TBelgeTesti::SetUp();
        // The session only borrows the fixture's database, so the pointer is cleared in TearDown
        // before the base class does its own clean-up.
        Kitaplik::Oturum().FirmaVeritabani = fDb.get();
    }
    void TearDown() override {
        Kitaplik::Oturum().FirmaVeritabani = nullptr;
        TBelgeTesti::TearDown();
    }
};

TEST_F(FaturaEkraniYuklemeDb, KayitliBelgeButunOkunur) {
    // The account and the cash desk must exist because the load is expected to return them. UPDATE
    // OR INSERT with MATCHING lets the test run again on a database that already has these rows.
    Calistir(Db(),
             {QStringLiteral("UPDATE OR INSERT INTO CARI (KODU, UNVANI) VALUES ('FKC1', 'FK TİCARET LTD') "
                             "MATCHING (KODU)"),
              QStringLiteral("UPDATE OR INSERT INTO KASA (KASA_KODU, KASA_ADI) VALUES ('K1', 'Merkez Kasa') "
                             "MATCHING (KASA_KODU)")});
    TFaturaEkrani b = NakitSatis(QStringLiteral("YK-2"));
    // A second line makes the order of the lines and their row ids worth checking. The totals are
    // worked out again after it is added, since they are what the loaded document is compared
    // with.
    b.Hesap.Satirlar.push_back(OrnekSatir(QStringLiteral("FKS8"), 3, 20, 8));
    SatirlariHesapla(b);
    SayacServisi::TSayacServisi sayac(&Db());
    TTestKontrolOkuyucu okuyucu(Db());
    TSahteYevmiye yevmiye;
    TKayitliEkran ekran;
    // Collects the messages shown during the save, so that a failed save can print them together
    // with the error text.
    Kitaplik::EkranArayuzunuAyarla(&ekran);
    FaturaKaydi::TFaturaKaydedici k(Db(), sayac, &yevmiye, okuyucu);
    FaturaKaydi::TKaydetSonucu sonuc;
    // The save also fills the document's id and the row ids of its lines in b; the load and the
    // comparisons below depend on both.
    ASSERT_TRUE(k.Kaydet(b, false, false, &sonuc))
        << sonuc.Hata.toStdString() << ekran.Al().join(u'\n').toStdString();
    Kitaplik::EkranArayuzunuAyarla(nullptr);

    TFaturaEkrani g;
    // Loads into a fresh state, so whatever is found in g comes from the database and not from the
    // document that was saved.
    ASSERT_TRUE(FaturaEkrani::BelgeYukle(Db(), nullptr, b.IslemID, ftSatis, g, &OrnekSatirOkuyucu()));
    EXPECT_EQ(g.IslemID, b.IslemID);
    EXPECT_EQ(g.aFaturaNo, QStringLiteral("YK-2"));
    EXPECT_EQ(g.aKasaKodu, QStringLiteral("K1"));
    EXPECT_TRUE(g.CariKaydi.Okundu);
    EXPECT_EQ(g.aCariUnvani, QStringLiteral("FK TİCARET LTD"));
    EXPECT_TRUE(g.OkunanSonKayit.has_value());
    // An assertion and not just an expectation, because the second line is read by its index
    // below.
    ASSERT_EQ(g.Hesap.Satirlar.size(), 2u);
    EXPECT_EQ(g.grFaturaSatirID, b.grFaturaSatirID);
    EXPECT_EQ(g.Hesap.Satirlar[1].grStokKodu, QStringLiteral("FKS8"));
    // The totals after loading must equal those worked out before saving, which would fail if a
    // line lost a value on the way.
    EXPECT_EQ(g.Hesap.AltToplamlar.YGenelToplam, b.Hesap.AltToplamlar.YGenelToplam);
    EXPECT_EQ(g.Hesap.AltToplamlar.YKDV, b.Hesap.AltToplamlar.YKDV);
}

} // namespace
