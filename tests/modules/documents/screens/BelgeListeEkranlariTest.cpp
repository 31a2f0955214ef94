// The document list screens on documents written by real saves: the sales list's period and its
// cancel command, the invoice list's bulk delete refused without the delete right of the invoice
// screen (and done with it), the conversion wizard's candidates and ticks, and the quick-sale scan.
#include "modules/documents/screens/BelgeListeEkranlari.h"
#include "modules/documents/screens/BelgeListeDiyaloglari.h"
#include "modules/documents/screens/BelgeListeSiparis.h"

#include "core/db/AnaVeritabani.h"
#include "core/schema/SayacServisi.h"
#include "modules/documents/BelgeZinciri.h"
#include "modules/documents/FaturaKaydi.h"
#include "modules/documents/screens/Frame_Fatura.h"
#include "platform/types/ScopeGuard.h"
#include "platform/ui/GridTableView.h"
#include "tests/modules/documents/BelgeOrtami.h"
#include "tests/modules/documents/FaturaOrnekleri.h"
#include "tests/modules/documents/SahteYevmiye.h"
#include "ui/framework/BaskiHizmetleriArayuzu.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/GridYazdir.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/VxTarihAraligi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <algorithm>

using namespace BelgeTest;

namespace {

class BelgeListeEkranlari : public TBelgeTesti {
protected:
    void SetUp() override {
        TBelgeTesti::SetUp();
        MurvaDB::AnaVeritabani = &Db();
        if (!VeriTasarimi::BaglantiKatmani) MurvaDB::VeriKatmaniniBaslat();
        // The lists' links run on the firm-year design.
        static VeriTasarimi::TVeriTAsarimi* tasarim = [] {
            auto* t = new VeriTasarimi::TVeriTAsarimi;
            t->Tablolar().LoadFromFile(TestSupport::sourceDir() +
                                       QStringLiteral("/data/tasarim/FirmaYili.xml"));
            return t;
        }();
        tasarim->SetDefaultDatabase(&Db());
        fEskiTasarim = VeriTasarimi::VarsayilanVeriTasarimi;
        VeriTasarimi::VarsayilanVeriTasarimi = tasarim;
        Kitaplik::EkranArayuzunuAyarla(&fEkran);
        fEkran.Cevap = Kitaplik::dgEvet;
        fSayac = std::make_unique<SayacServisi::TSayacServisi>(&Db());
        fOkuyucu = std::make_unique<TTestKontrolOkuyucu>(Db());
        fKaydedici = std::make_unique<FaturaKaydi::TFaturaKaydedici>(Db(), *fSayac, &fYevmiye, *fOkuyucu);
    }
    void TearDown() override {
        fKaydedici.reset();
        fOkuyucu.reset();
        fSayac.reset();
        YetkiKontrol::YetkilerYuklendiAyarla(false);
        YetkiKontrol::YetkiEkranlariniTemizle();
        YetkiKontrol::YetkiBilgileriniTemizle();
        Kitaplik::EkranArayuzunuAyarla(nullptr);
        VeriTasarimi::VarsayilanVeriTasarimi->SetDefaultDatabase(nullptr);
        VeriTasarimi::VarsayilanVeriTasarimi = fEskiTasarim;
        MurvaDB::AnaVeritabani = nullptr;
        TBelgeTesti::TearDown();
    }
    int Fatura(const QString& No, const QString& Cari, TDateTime Tarih) {
        Calistir(Db(),
                 {QStringLiteral("UPDATE OR INSERT INTO CARI (KODU, UNVANI, HESAP_TIPI) VALUES ('%1', 'EKRAN "
                                 "TİCARET', 0) MATCHING (KODU)")
                      .arg(Cari)});
        FaturaEkrani::TFaturaEkrani b = NakitSatis(No, Cari);
        b.aTarih = b.aIslemTarihi = Tarih;
        FaturaKaydi::TKaydetSonucu s;
        EXPECT_TRUE(fKaydedici->Kaydet(b, false, false, &s)) << s.Hata.toStdString();
        return b.IslemID;
    }
    QStringList Nolar(MurvaExpress::TBazListeFormu& L) {
        QStringList r;
        TcxGridColumn* c = L.Grid()->ColumnByName(L.Grid()->objectName() + QStringLiteral("BELGE_NO"));
        for (int i = 0; i < L.Grid()->RecordCount(); ++i)
            r << L.Grid()->Value(i, c->Index()).toString().trimmed();
        return r;
    }
    static TDateTime Bugun(int Gun = 0) { return TDateTime::fromQDate(QDate::currentDate().addDays(Gun)); }

    VeriTasarimi::TVeriTAsarimi* fEskiTasarim = nullptr;
    TKayitliEkran fEkran;
    TSahteYevmiye fYevmiye;
    std::unique_ptr<SayacServisi::TSayacServisi> fSayac;
    std::unique_ptr<TTestKontrolOkuyucu> fOkuyucu;
    std::unique_ptr<FaturaKaydi::TFaturaKaydedici> fKaydedici;
};

TEST_F(BelgeListeEkranlari, SalesListOpensOnTheLastThreeMonthsAndCancelsEveryRow) {
    const int yeni = Fatura(QStringLiteral("EKR-0001"), QStringLiteral("EKR-C1"), Bugun(-10));
    Fatura(QStringLiteral("EKR-0002"), QStringLiteral("EKR-C1"), Bugun(-200));
    TBazIslemListe_SatisFaturalari l;
    EXPECT_EQ(l.windowTitle(), QStringLiteral("SATIŞ FATURALARI LİSTESİ"));
    EXPECT_EQ(l.IslemKodu, 13);
    EXPECT_EQ(l.aTarihAraligi->GetDonem(), MurvaExpress::tadSonUcAy);
    l.aCariKodu->SetEditText(QStringLiteral("EKR-C1"));
    ASSERT_TRUE(l.ListeyiHazirla());
    EXPECT_EQ(Nolar(l), QStringList{QStringLiteral("EKR-0001")});
    // The print carries the periods and the title.
    const auto yazici = l.ListeyiYazdir(false);
    const report::Variables& d = yazici->Report()->variables();
    ASSERT_TRUE(d.find(QStringLiteral("TarihAraligi")));
    EXPECT_EQ(d.find(QStringLiteral("TarihAraligi"))->Value.toString(),
              TBelgeListeFormu::AralikMetni(l.aTarihAraligi->GetBaslangic(), l.aTarihAraligi->GetBitis()));
    EXPECT_EQ(d.find(QStringLiteral("VadeAraligi"))->Value.toString(), QStringLiteral("  "));
    EXPECT_EQ(d.find(QStringLiteral("RaporAdi"))->Value.toString(),
              QStringLiteral("SATIŞ FATURALARI LİSTESİ"));

    l.Grid()->SetFocusedRecordIndex(0);
    fEkran.Al();
    l.IptalEt();
    const QStringList kutular = fEkran.Al();
    ASSERT_EQ(kutular.size(), 2);
    EXPECT_TRUE(kutular[0].startsWith(QStringLiteral("BELGE İPTAL EDİLECEK | "))) << kutular[0].toStdString();
    EXPECT_TRUE(kutular[0].contains(QStringLiteral("EKR-0001 Tarih ve Nolu 118,00 Meblağlı Belgeyi İPTAL")));
    EXPECT_TRUE(kutular[1].startsWith(QStringLiteral("MUHASEBE FİŞİ SİL")));
    EXPECT_EQ(
        Deger(Db(), QStringLiteral("SELECT COUNT(*) FROM ISLEMLER WHERE ISLEM_ID = %1 AND ISLEM_KODU <> 66")
                        .arg(yeni)),
        QStringLiteral("0"));
    EXPECT_TRUE(Nolar(l).isEmpty());
    l.aIptalleriGoster->setChecked(true);
    EXPECT_EQ(l.Grid()->RecordCount(), 0) << "a filter change empties the grid";
    l.ListeyiHazirla();
    EXPECT_EQ(Nolar(l), QStringList{QStringLiteral("EKR-0001")});
    l.Grid()->SetFocusedRecordIndex(0);
    l.IptalVazgec();
    EXPECT_EQ(Deger(Db(), QStringLiteral("SELECT ISLEM_KODU FROM ISLEMLISTE WHERE ISLEM_ID = %1").arg(yeni)),
              QStringLiteral("13"));
}

TEST_F(BelgeListeEkranlari, BulkDeleteChecksTheDeleteRightOfTheInvoiceScreenWhenItRuns) {
    Fatura(QStringLiteral("EKS-0001"), QStringLiteral("EKS-C1"), Bugun(-1));
    Fatura(QStringLiteral("EKS-0002"), QStringLiteral("EKS-C1"), Bugun(-1));
    using namespace YetkiKontrol;
    YetkiEkranlariniTemizle();
    YetkiBilgileriniTemizle();
    YetkiEkraniEkle(ytEkran, mdFatura, 99201, FaturaTurleri::HakEkranAdi(FaturaTurleri::ftSatis),
                    QStringLiteral("Satış Faturası"), nullptr, Variant::null());
    YetkiBilgisiEkle(YetkiModulKodu(mdFatura), 99201, false, true, true, false, true, true, Variant::null());
    YetkilerYuklendiAyarla(true);

    TFaturaListe l;
    l.SetFrameTipi(BelgeListeleri::fSatisFatura);
    EXPECT_EQ(l.windowTitle(), QStringLiteral("SATIŞ FATURALARI LİSTESİ"));
    l.aCariKodu->SetEditText(QStringLiteral("EKS-C1"));
    l.ListeyiHazirla();
    ASSERT_EQ(l.Grid()->RecordCount(), 2);
    l.Grid()->SelectAll();
    fEkran.Al();
    EXPECT_FALSE(l.FaturaSil());
    const QStringList kutular = fEkran.Al();
    ASSERT_EQ(kutular.size(), 1);
    EXPECT_TRUE(kutular[0].contains(QStringLiteral("yetkiniz bulunmamaktadır"))) << kutular[0].toStdString();
    EXPECT_EQ(Deger(Db(), QStringLiteral("SELECT COUNT(*) FROM ISLEMLISTE WHERE CARI_KOD = 'EKS-C1'")),
              QStringLiteral("2"));

    YetkiBilgileriniTemizle();
    YetkiBilgisiEkle(YetkiModulKodu(mdFatura), 99201, false, true, true, true, true, true, Variant::null());
    EXPECT_TRUE(l.FaturaSil());
    EXPECT_EQ(Deger(Db(), QStringLiteral("SELECT COUNT(*) FROM ISLEMLISTE WHERE CARI_KOD = 'EKS-C1'")),
              QStringLiteral("0"));
    EXPECT_EQ(l.Grid()->RecordCount(), 0);
}

// The print the document screens hand to the print preview, recorded: the document and whether it
// went out without the preview.
struct TKayitliBaski final : TBaskiHizmetleriArayuzu {
    QStringList Basilan;
    TKayitliBaski() { BaskiHizmetleriAyarla(this); }
    ~TKayitliBaski() override {
        if (&BaskiHizmetleri() == this) BaskiHizmetleriAyarla(nullptr);
    }
    void FrameYazdir(TFrameKontrol* k, TFrameRaporYazdirmaTuru) override {
        Basilan
            << QStringLiteral("%1%2").arg(k->IslemID).arg(FrxPreview::DirekYazdirIstendi ? " direkt" : "");
        FrxPreview::DirekYazdirIstendi = false;
    }
};

// "Fatura Yazdır (Seçilenleri)": each selected invoice is opened on the sales invoice screen and
// printed by it without the preview, in list order; the screen starts a new document afterwards.
TEST_F(BelgeListeEkranlari, BatchPrintOpensEachInvoiceOnItsScreenAndPrintsItQuietly) {
    const int a = Fatura(QStringLiteral("EKY-0001"), QStringLiteral("EKY-C1"), Bugun(-2));
    const int b = Fatura(QStringLiteral("EKY-0002"), QStringLiteral("EKY-C1"), Bugun(-1));
    TKayitliBaski baski;
    TFaturaListe l;
    l.SetFrameTipi(BelgeListeleri::fSatisFatura);
    l.aCariKodu->SetEditText(QStringLiteral("EKY-C1"));
    l.ListeyiHazirla();
    ASSERT_EQ(l.Grid()->RecordCount(), 2);
    l.Grid()->SelectAll();
    std::vector<int> sira;
    for (const Variant& v : l.SeciliDegerler(QStringLiteral("ISLEM_ID")))
        sira.push_back(v.toInt());
    ASSERT_EQ(sira.size(), 2u);
    fEkran.Al();
    l.FaturaYazdir();
    EXPECT_EQ(baski.Basilan, (QStringList{QStringLiteral("%1 direkt").arg(sira[0]),
                                          QStringLiteral("%1 direkt").arg(sira[1])}))
        << fEkran.Al().join(u'\n').toStdString();
    EXPECT_TRUE((sira == std::vector<int>{a, b}) || (sira == std::vector<int>{b, a}));
    TFatura* f = HostFaturasi(13);
    ASSERT_TRUE(f);
    EXPECT_LT(f->FrameKontrol1->IslemID, 1) << "a new document after the walk";
    EXPECT_FALSE(FrxPreview::DirekYazdirIstendi);
}

TEST_F(BelgeListeEkranlari, ProductListOfSelectedInvoicesSumsAStockCodeAndItsSecondUnit) {
    Calistir(Db(), {QStringLiteral(
                       "UPDATE OR INSERT INTO STOK (STOK_KODU, STOK_ADI, BIRIM, BIRIM2, BIRIM1_KAC_BIRIM2) "
                       "VALUES ('FKS18', 'Çay', 'Adet', 'Koli', 4) MATCHING (STOK_KODU)")});
    for (const char* no : {"EKU-0001", "EKU-0002"}) {
        Calistir(Db(),
                 {QStringLiteral(
                     "UPDATE OR INSERT INTO CARI (KODU, UNVANI, HESAP_TIPI) VALUES ('EKU-C1', 'ÜRÜN', 0) "
                     "MATCHING (KODU)")});
        FaturaEkrani::TFaturaEkrani b = NakitSatis(QString::fromLatin1(no), QStringLiteral("EKU-C1"));
        b.aTarih = b.aIslemTarihi = Bugun(-2);
        b.Hesap.Satirlar[0].grMiktar = 5;
        SatirlariHesapla(b);
        ASSERT_TRUE(fKaydedici->Kaydet(b, false, false));
    }
    TFaturaListe l;
    l.SetFrameTipi(BelgeListeleri::fSatisFatura);
    l.aCariKodu->SetEditText(QStringLiteral("EKU-C1"));
    l.ListeyiHazirla();
    ASSERT_EQ(l.Grid()->RecordCount(), 2);
    l.Grid()->SelectAll();
    l.UrunListesiYazdir();
    ASSERT_EQ(l.Urunler.size(), 1u);
    EXPECT_EQ(l.Urunler[0].Kodu, QStringLiteral("FKS18"));
    EXPECT_EQ(l.Urunler[0].Miktar, 10.0);
    EXPECT_EQ(l.Urunler[0].Miktar2, 2.5);
    EXPECT_EQ(l.Urunler[0].Birim2, QStringLiteral("Koli"));
}

TEST_F(BelgeListeEkranlari, ConversionWizardOffersTheAccountsOpenNotesAndTicksThePassedOnes) {
    Calistir(Db(),
             {QStringLiteral(
                 "UPDATE OR INSERT INTO CARI (KODU, UNVANI, HESAP_TIPI) VALUES ('EKD-C1', 'DÖNÜŞÜM', 0) "
                 "MATCHING (KODU)")});
    std::vector<int> idler;
    for (const char* no : {"EKD-I1", "EKD-I2"}) {
        FaturaEkrani::TFaturaEkrani b = NakitSatis(QString::fromLatin1(no), QStringLiteral("EKD-C1"));
        b.Tip = FaturaTurleri::ftSatisIrsaliyesi;
        b.aOdemeSekli = FaturaEkrani::osAcikHesap;
        b.aKasaKodu.clear();
        b.aIrsaliyeNo = QString::fromLatin1(no);
        b.aIrsaliyeTarihi = b.aTarih;
        ASSERT_TRUE(fKaydedici->Kaydet(b, false, false));
        idler.push_back(b.IslemID);
    }
    TBelgeDonusumleri_Sanal d;
    d.Execute(QStringLiteral("EKD-C1"), 5, {idler[1]}, 0, false);
    EXPECT_EQ(d.aDonusecekBelge->currentText(), QStringLiteral("SATIŞ İRSALİYESİ"));
    EXPECT_EQ(d.aDonusmeTuru->currentText(), QStringLiteral("SATIŞ FATURASI"));
    EXPECT_EQ(d.grBelgeDonusum->RecordCount(), 2);
    EXPECT_EQ(d.Secilenler(), std::vector<int>{idler[1]});
    // An id that is not a candidate ticks nothing; nothing ticked keeps the wizard open.
    d.Execute(QStringLiteral("EKD-C1"), 5, {987654}, 0, false);
    EXPECT_TRUE(d.Secilenler().empty());
    fEkran.Al();
    EXPECT_FALSE(d.Tamam());
    EXPECT_EQ(fEkran.Al(),
              QStringList{QStringLiteral("EKSİK BİLGİ | Lütfen dönüşüm yapılacak belgeleri işaretleyiniz.")});
    // An empty account: no source, the target group hidden.
    d.Execute(QString(), 5, {}, 0, false);
    EXPECT_EQ(d.aDonusecekBelge->currentIndex(), -1);
    EXPECT_TRUE(d.lyGrup->isHidden());
}

// Bulk invoicing from the sales dispatch-note list: two notes give one invoice each, saved by the
// sales invoice screen with consecutive numbers, without a pop-up per document; the notes are marked.
TEST_F(BelgeListeEkranlari, BulkInvoicingFromTheDispatchNoteListSavesOneInvoicePerNote) {
    OrtakIslemler::YevmiyeServisiAyarla(&fYevmiye);
    TScopeGuard birak([] { OrtakIslemler::YevmiyeServisiAyarla(nullptr); });
    Calistir(Db(),
             {QStringLiteral(
                 "UPDATE OR INSERT INTO CARI (KODU, UNVANI, HESAP_TIPI) VALUES ('EKT-C1', 'TOPLU FATURA', 0) "
                 "MATCHING (KODU)")});
    std::vector<int> notlar;
    for (const char* no : {"EKT-I1", "EKT-I2"}) {
        FaturaEkrani::TFaturaEkrani b = NakitSatis(QString::fromLatin1(no), QStringLiteral("EKT-C1"));
        b.Tip = FaturaTurleri::ftSatisIrsaliyesi;
        b.aOdemeSekli = FaturaEkrani::osAcikHesap;
        b.aKasaKodu.clear();
        b.aTarih = b.aIslemTarihi = b.aIrsaliyeTarihi = Bugun(-1);
        b.aIrsaliyeNo = QString::fromLatin1(no);
        ASSERT_TRUE(fKaydedici->Kaydet(b, false, false));
        notlar.push_back(b.IslemID);
    }
    TIrsaliye_Liste_Satis l;
    if (l.aCariKodu) l.aCariKodu->SetEditText(QStringLiteral("EKT-C1"));
    l.ListeyiHazirla();
    l.Grid()->SelectAll();
    std::vector<int> secili;
    for (const Variant& v : l.SeciliDegerler(QStringLiteral("ISLEM_ID")))
        secili.push_back(v.toInt());
    std::sort(secili.begin(), secili.end());
    ASSERT_EQ(secili, notlar) << "the list holds the two notes";
    TestSupport::modalIcinde([&] {
        TFatura_TopluFaturalandirma_Sanal* d = Fatura_TopluFaturalandirma_SanalOrnegi();
        d->aFaturaNo->setText(QStringLiteral("EKTF001"));
        d->Tamam();
    });
    fEkran.Al();
    l.Donustur();
    EXPECT_TRUE(fEkran.Al().isEmpty()) << "no pop-up per document";
    EXPECT_EQ(
        Satirlar(Db(), QStringLiteral("SELECT BELGE_NO, CARI_KOD FROM ISLEMLISTE WHERE ISLEM_KODU = 13 AND "
                                      "CARI_KOD = 'EKT-C1' ORDER BY BELGE_NO")),
        (QStringList{QStringLiteral("EKTF001|EKT-C1"), QStringLiteral("EKTF002|EKT-C1")}));
    EXPECT_EQ(Satirlar(Db(), QStringLiteral("SELECT COUNT(DISTINCT N.ENTEGRE_ID) FROM ISLEMLISTE N JOIN "
                                            "ISLEMLISTE F ON F.ISLEM_ID = N.ENTEGRE_ID AND F.ISLEM_KODU = 13 "
                                            "WHERE N.ISLEM_ID IN (%1, %2)")
                                 .arg(notlar[0])
                                 .arg(notlar[1])),
              QStringList{QStringLiteral("2")});
}

TEST_F(BelgeListeEkranlari, OrderLinePickerOffersOpenLinesOnceAndWarnsOfMissingStock) {
    Calistir(Db(), {QStringLiteral(
                       "UPDATE OR INSERT INTO CARI (KODU, UNVANI, HESAP_TIPI) VALUES ('EKP-C1', 'SEÇİM', 0) "
                       "MATCHING (KODU)")});
    FaturaEkrani::TFaturaEkrani s = NakitSatis(QStringLiteral("EKP-S1"), QStringLiteral("EKP-C1"));
    s.Tip = FaturaTurleri::ftSiparisAlinan;
    s.aOdemeSekli = FaturaEkrani::osAcikHesap;
    s.aKasaKodu.clear();
    s.Hesap.Satirlar[0].grMiktar = 10;
    SatirlariHesapla(s);
    ASSERT_TRUE(fKaydedici->Kaydet(s, false, false));
    TSiparisler_Secim_Listesi_Sanal d;
    d.Execute(QStringLiteral("EKP-C1"), QString(), 17, false);
    ASSERT_EQ(d.grSiparisListesi->RecordCount(), 1);
    fEkran.Al();
    d.Aktar(true);
    EXPECT_EQ(d.SecilenlerListesi, QStringList{QString::number(s.grFaturaSatirID[0])});
    const QStringList kutular = fEkran.Al();
    ASSERT_EQ(kutular.size(), 1);
    EXPECT_TRUE(kutular[0].startsWith(QStringLiteral("YETERLİ MİKTAR YOK | ")) &&
                kutular[0].endsWith(QStringLiteral("\nÜrünün sevkiyatı için yeterli miktar yoktur.")))
        << kutular[0].toStdString();
    // A line already on the calling document is not offered again.
    d.OncedenSecilenlerListesi = {QString::number(s.grFaturaSatirID[0])};
    d.Execute(QStringLiteral("EKP-C1"), QString(), 17, false);
    EXPECT_EQ(d.grSiparisListesi->RecordCount(), 0);
    BelgeListeleri::TSiparisKaydi k;
    fEkran.Al();
    EXPECT_FALSE(d.SiparisDurumu(0, k));
    EXPECT_EQ(fEkran.Al(), QStringList{QStringLiteral("DİKKAT ! | Seçilen sipariş kaydı bulunamadı")});
}

TEST_F(BelgeListeEkranlari, QuickSaleCompletesAScanAfterAPauseAndTakesTheKeypadQuantity) {
    TFatura_HizliSatisEkrani_Sanal h;
    h.TusBasildi(u'1', 1000);
    h.TusBasildi(u'2', 1010);
    h.Zamanlayici(1060); // 50 ms: still typing
    h.TusBasildi(u'3', 1070);
    h.Zamanlayici(1221);
    ASSERT_EQ(h.grFatura->RecordCount(), 1);
    TcxGridColumn* ad = h.grFatura->ColumnByName(QStringLiteral("grFaturaUrunAdi"));
    TcxGridColumn* miktar = h.grFatura->ColumnByName(QStringLiteral("grFaturaMiktar"));
    EXPECT_EQ(h.grFatura->Value(0, ad->Index()).toString(), QStringLiteral("123"));
    EXPECT_EQ(h.grFatura->Value(0, miktar->Index()).toDouble(), 1.0);
    h.TusTakimi(QStringLiteral("5"));
    h.TusBasildi(u'9', 2000);
    h.TusBasildi(u'\r', 2005);
    ASSERT_EQ(h.grFatura->RecordCount(), 2);
    EXPECT_EQ(h.grFatura->Value(1, ad->Index()).toString(), QStringLiteral("9"));
    EXPECT_EQ(h.grFatura->Value(1, miktar->Index()).toDouble(), 5.0);
    EXPECT_TRUE(h.aMiktar->text().isEmpty());
    // Enter with nothing typed adds an empty line of one.
    h.TusBasildi(u'\r', 3000);
    EXPECT_EQ(h.grFatura->RecordCount(), 3);
}

} // namespace
