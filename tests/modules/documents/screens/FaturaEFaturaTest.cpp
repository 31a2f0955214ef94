// The e-invoice the document screen builds from what it shows: a line's discount as a fraction, the
// withholding and ÖTV subtotals by their names, the VAT base with the ÖTV, a withholding invoice's
// totals, a return's reference to the invoice it returns, the export buyer's country, the
// e-document number the number field proposes and a person's name.
#include "modules/documents/screens/Frame_Fatura.h"

#include "core/lib/SabitKodListeleri.h"
#include "einvoice/integration/UBLFaturaOlustur.h"
#include "einvoice/ubl/UBLYardimcilari.h"
#include "platform/types/ScopeGuard.h"
#include "platform/ui/Editors.h"
#include "tests/modules/documents/screens/FaturaEkraniKlavye.h"
#include "tests/modules/documents/screens/FaturaEkraniTesti.h"

#include <QApplication>
#include <libxml/parser.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

using namespace BelgeTest;
using namespace FaturaTurleri;
using namespace FaturaEkrani;

namespace {

// The texts of the nodes an XPath selects in an invoice text, joined by "|".
std::string Sec(const QString& Xml, const char* Yol) {
    const QByteArray u = Xml.toUtf8();
    xmlDocPtr d = xmlReadMemory(u.constData(), int(u.size()), nullptr, "UTF-8", XML_PARSE_NONET);
    if (!d) return "<okunamadı>";
    xmlXPathContextPtr c = xmlXPathNewContext(d);
    xmlXPathRegisterNs(c, BAD_CAST "inv", BAD_CAST "urn:oasis:names:specification:ubl:schema:xsd:Invoice-2");
    for (const auto& [onek, uri] : UBLYardimcilari::UBLIsimAlanlari())
        xmlXPathRegisterNs(c, BAD_CAST onek.toUtf8().constData(), BAD_CAST uri.toUtf8().constData());
    xmlXPathObjectPtr o = xmlXPathEvalExpression(BAD_CAST Yol, c);
    std::string s;
    if (o && o->type == XPATH_NODESET && o->nodesetval)
        for (int i = 0; i < o->nodesetval->nodeNr; ++i) {
            xmlChar* t = xmlNodeGetContent(o->nodesetval->nodeTab[i]);
            if (i) s += '|';
            s += t ? reinterpret_cast<const char*>(t) : "";
            xmlFree(t);
        }
    else if (o && o->type == XPATH_NUMBER)
        s = QString::number(o->floatval).toStdString();
    xmlXPathFreeObject(o);
    xmlXPathFreeContext(c);
    xmlFreeDoc(d);
    return s;
}

std::string Metin(const QString& s) {
    return s.toStdString();
}

class FaturaEFaturaTest : public TFaturaEkraniTesti {
protected:
    void SetUp() override {
        TFaturaEkraniTesti::SetUp();
        for (int t = KodGirisi::slGrup; t <= KodGirisi::slPlasiyer; ++t)
            KodGirisi::SecimListesiAyarla(KodGirisi::TSecimListesiTuru(t),
                                          [](const KodGirisi::TSecimIstegi&, QString&) { return false; });
        fEskiAyarlar = Ayarlar().Degerler;
        static bool hazir = false;
        if (!hazir) {
            hazir = true;
            Calistir(
                Db(),
                {QStringLiteral("INSERT INTO STOK (STOK_KODU, STOK_ADI, BIRIM, SATISKDVORAN) VALUES "
                                "('EF1', 'HİZMET', 'ADET', '20')"),
                 QStringLiteral("INSERT INTO CARI (KODU, UNVANI, VERGI_NO_TCNO) VALUES ('EFK', "
                                "'Ali Veli Demir', '12345678901')"),
                 QStringLiteral("INSERT INTO CARI (KODU, UNVANI, VERGI_NO_TCNO) VALUES ('EFV', 'TEK', "
                                "'1234567890')"),
                 // 4: ALMANYA in the customs' country list.
                 QStringLiteral("INSERT INTO CARI (KODU, UNVANI, ULKE, ARACI_ADRES_ULKE) VALUES ('EFD', "
                                "'MÜLLER GMBH', 4, 4)"),
                 QStringLiteral("INSERT INTO ISLEMLISTE (ISLEM_ID, ISLEM_KODU, TARIH, BELGE_NO, CARI_KOD) "
                                "VALUES (95301, 11, '2024-02-20', 'XYZ2024000000012', 'EFK')"),
                 QStringLiteral("INSERT INTO ISLEMLISTE (ISLEM_ID, ISLEM_KODU, TARIH, BELGE_NO, CARI_KOD) "
                                "VALUES (95302, 22, '2024-02-21', 'IRS-7', 'EFK')")});
        }
    }
    void TearDown() override {
        Ayarlar().Degerler = fEskiAyarlar;
        for (int t = KodGirisi::slGrup; t <= KodGirisi::slPlasiyer; ++t)
            KodGirisi::SecimListesiAyarla(KodGirisi::TSecimListesiTuru(t), nullptr);
        TFaturaEkraniTesti::TearDown();
    }

    // A sales invoice for the account, its lines as given, worked out by the screen.
    TFatura& Belge(const QString& Cari, std::vector<FaturaSatiri::TSatirHucreleri> Satirlar,
                   FaturaTurleri::TFaturaFrameTipi Tip = ftSatis) {
        TFatura& f = Ekran(Tip);
        f.Bas.aCariKodu_BH->SetEditValue(Variant(Cari));
        f.aCariKodu_BHExit();
        f.SatirlariTemizle();
        f.Hesap.Satirlar = std::move(Satirlar);
        f.grFaturaSatirID.assign(f.Hesap.Satirlar.size(), 0);
        for (int i = 0; i < int(f.Hesap.Satirlar.size()); ++i)
            f.Hesap.SatirHesapla(i, FaturaSatiri::grMiktar);
        f.Kalemler.grFaturaModel->Yenile();
        f.AltToplamlariGoster();
        return f;
    }
    static FaturaSatiri::TSatirHucreleri Satir(double Miktar, double Fiyat) {
        FaturaSatiri::TSatirHucreleri s;
        s.grStokKodu = QStringLiteral("EF1");
        s.grStokAdi = QStringLiteral("HİZMET");
        s.grBirim = QStringLiteral("ADET");
        s.grMiktar = Miktar;
        s.grBirimFiyat = Fiyat;
        s.grKdvOran = Currency(20);
        return s;
    }
    QString Xml(TFatura& f) {
        return UBLFaturaOlustur::UBLXMLMetni(f.EFaturaBilgisi(), QStringLiteral("ABC2024000000001"));
    }

    QMap<QString, Variant> fEskiAyarlar;
};

// A discount of 12.5 % is the factor 0.125; an ÖTV line's VAT base holds its ÖTV and the ÖTV
// subtotals are named by the list, document and line alike.
TEST_F(FaturaEFaturaTest, IndirimCarpaniVeOTV) {
    auto s = Satir(3, 100);
    s.grIskOran[0] = Currency::fromDouble(12.5);
    auto o = Satir(1, 1000);
    o.grOTVVergiTuru = QStringLiteral("0071");
    o.grOTVoran = Currency(10);
    TFatura& f = Belge(QStringLiteral("EFV"), {s, o});
    f.Hesap.SatirHesapla(1, FaturaSatiri::grOTVoran);
    f.Hesap.AltToplamlariHesapla();
    ASSERT_EQ(f.Hesap.Satirlar[1].grOTVTutar, Currency(100));
    ASSERT_EQ(f.Hesap.Satirlar[1].grKdvTutar, Currency(220));
    const UBLFaturaOlustur::TFaturaBilgisi b = f.EFaturaBilgisi();
    ASSERT_EQ(b.Satirlar.size(), 2u);
    EXPECT_DOUBLE_EQ(b.Satirlar[0].IndirimOraniSatirOrtalama, 0.125);
    const QString x = Xml(f);
    EXPECT_EQ(Sec(x, "//cac:InvoiceLine[1]/cac:AllowanceCharge/cbc:MultiplierFactorNumeric"), "0.125");
    EXPECT_EQ(Sec(x, "//cac:InvoiceLine[1]/cac:AllowanceCharge/cbc:Amount"), "37.5");
    EXPECT_EQ(
        Sec(x, "//cac:InvoiceLine[2]/cac:TaxTotal/cac:TaxSubtotal/cac:TaxCategory/cac:TaxScheme/cbc:Name"),
        "Katma Değer Vergisi|ÖTV 1. LİSTE");
    EXPECT_EQ(Sec(x, "//cac:InvoiceLine[2]/cac:TaxTotal/cac:TaxSubtotal[1]/cbc:TaxableAmount"), "1100");
    const char* t = "/inv:Invoice/cac:TaxTotal/cac:TaxSubtotal";
    EXPECT_EQ(Sec(x, (std::string(t) + "/cac:TaxCategory/cac:TaxScheme/cbc:Name").c_str()),
              "ÖTV 1. LİSTE|Katma Değer Vergisi");
    EXPECT_EQ(Sec(x, (std::string(t) + "/cac:TaxCategory/cac:TaxScheme/cbc:TaxTypeCode").c_str()),
              "0071|0015");
    // 262.50 + 1 000 with its 100 ÖTV: the base the VAT of 272.50 was computed on.
    EXPECT_EQ(Sec(x, (std::string(t) + "/cbc:TaxableAmount").c_str()), "1362.5");
    EXPECT_EQ(Sec(x, (std::string(t) + "[2]/cbc:TaxAmount").c_str()), "272.5");
}

// Withholding at 9/10: the subtotals carry the code's text, and the invoice is inclusive of the whole
// VAT while the payable amount leaves the withheld part out.
TEST_F(FaturaEFaturaTest, TevkifatAdlariVeToplamlar) {
    // The rate's group only for this test: other tests of the database expect none.
    Calistir(Db(),
             {QStringLiteral("INSERT INTO GRUPLAR (GRUP_TURU, GRUP_KODU, GRUP_ADI, CARPAN, BOLEN) VALUES "
                             "(12, '9/10', 'Dokuz onda', 9, 10)")});
    TScopeGuard sil(
        [this] { Calistir(Db(), {QStringLiteral("DELETE FROM GRUPLAR WHERE GRUP_KODU = '9/10'")}); });
    auto s = Satir(1, 2000);
    s.grTEVKIFATVergiKodu = QStringLiteral("613");
    TFatura& f = Belge(QStringLiteral("EFV"), {s});
    f.EBelge.aEFaturaTipi->SetEditValue(QStringLiteral("TEVKIFAT"));
    ASSERT_TRUE(f.TevkifatKoduAta(0, QStringLiteral("9/10")));
    f.Hesap.AltToplamlariHesapla();
    ASSERT_EQ(f.Hesap.Satirlar[0].grKDVTevTutar, Currency(360));
    const std::string ad = Metin(SabitKodListeleri::TevkifatKodlariMetni(QStringLiteral("613")));
    ASSERT_FALSE(ad.empty());
    const QString x = Xml(f);
    EXPECT_EQ(
        Sec(x, "/inv:Invoice/cac:WithholdingTaxTotal/cac:TaxSubtotal/cac:TaxCategory/cac:TaxScheme/cbc:Name"),
        ad);
    EXPECT_EQ(Sec(x,
                  "//cac:InvoiceLine/cac:WithholdingTaxTotal/cac:TaxSubtotal/cac:TaxCategory/cac:TaxScheme/"
                  "cbc:Name"),
              ad);
    EXPECT_EQ(Sec(x, "//cac:InvoiceLine/cac:WithholdingTaxTotal/cac:TaxSubtotal/cbc:Percent"), "90");
    EXPECT_EQ(Sec(x, "/inv:Invoice/cac:LegalMonetaryTotal/cbc:TaxInclusiveAmount"), "2400");
    EXPECT_EQ(Sec(x, "/inv:Invoice/cac:LegalMonetaryTotal/cbc:PayableAmount"), "2040");
}

// A return converted from an invoice (and a dispatch note) refers to the invoice alone; a saved
// return finds it by the conversion's mark.
TEST_F(FaturaEFaturaTest, IadeFaturasiReferansi) {
    TFatura& f = Belge(QStringLiteral("EFV"), {Satir(1, 100)}, ftAlistanIade);
    f.Bas.aFaturaProfili->SetEditValue(QStringLiteral("TEMELFATURA"));
    f.EBelge.aEFaturaTipi->SetEditValue(QStringLiteral("IADE"));
    f.DonusturulecekIslemIDler = {95302, 95301};
    QString x = Xml(f);
    EXPECT_EQ(Sec(x, "/inv:Invoice/cac:BillingReference/cac:InvoiceDocumentReference/cbc:ID"),
              "XYZ2024000000012");
    EXPECT_EQ(Sec(x, "/inv:Invoice/cac:BillingReference/cac:InvoiceDocumentReference/cbc:IssueDate"),
              "2024-02-20");
    Calistir(Db(),
             {QStringLiteral("UPDATE ISLEMLISTE SET ENTEGRE_ID = 95399 WHERE ISLEM_ID IN (95301, 95302)")});
    f.DonusturulecekIslemIDler.clear();
    f.FrameKontrol1->IslemID = 95399;
    x = Xml(f);
    EXPECT_EQ(Sec(x, "/inv:Invoice/cac:BillingReference/cac:InvoiceDocumentReference/cbc:ID"),
              "XYZ2024000000012");
    f.EBelge.aEFaturaTipi->SetEditValue(QStringLiteral("SATIS"));
    EXPECT_EQ(Sec(Xml(f), "count(//cac:BillingReference)"), "0");
    f.FrameKontrol1->IslemID = 0;
    Calistir(Db(),
             {QStringLiteral("UPDATE ISLEMLISTE SET ENTEGRE_ID = NULL WHERE ISLEM_ID IN (95301, 95302)")});
}

// The export buyer and a passenger invoice's intermediary are in the countries the card names.
TEST_F(FaturaEFaturaTest, IhracatAlicisininUlkesi) {
    TFatura& f = Belge(QStringLiteral("EFD"), {Satir(1, 100)});
    f.Bas.aFaturaProfili->SetEditValue(QStringLiteral("IHRACAT"));
    const QString x = Xml(f);
    EXPECT_EQ(Sec(x, "/inv:Invoice/cac:BuyerCustomerParty/cac:Party/cac:PostalAddress/cac:Country/cbc:Name"),
              "ALMANYA");
    EXPECT_EQ(
        Sec(x, "/inv:Invoice/cac:AccountingSupplierParty/cac:Party/cac:PostalAddress/cac:Country/cbc:Name"),
        "TÜRKİYE");
    f.Bas.aFaturaProfili->SetEditValue(QStringLiteral("YOLCUBERABERFATURA"));
    EXPECT_EQ(Sec(Xml(f), "/inv:Invoice/cac:TaxRepresentativeParty/cac:PostalAddress/cac:Country/cbc:Name"),
              "ALMANYA");
}

// Without an integrator the number field proposes the e-document number: the profile's series, the
// document's year and the sequence after the last e-invoice; a paper invoice keeps the kind's own.
TEST_F(FaturaEFaturaTest, EBelgeNumarasiOnerilir) {
    Ayarlar().Degerler[QStringLiteral("EFATURA_SERI_UCHANE")] = Variant(QStringLiteral("KVL"));
    Ayarlar().Degerler[QStringLiteral("ENTEGRATOR_EARSIV_SERI")] = Variant(QStringLiteral("EAR"));
    Ayarlar().Degerler[QStringLiteral("ENTEGRATOR")] = Variant(0);
    Calistir(Db(),
             {QStringLiteral("INSERT INTO ISLEMLISTE (ISLEM_ID, ISLEM_KODU, TARIH, BELGE_NO, EFATURADIR) "
                             "VALUES (95310, 13, '2023-12-30', 'KVL2023000000042', 'T')")});
    TFatura& f = Belge(QStringLiteral("EFV"), {Satir(1, 100)});
    f.Bas.aTarih->SetDate(DateTimeUtils::EncodeDate(2024, 3, 5));
    f.Bas.aFaturaProfili->SetEditValue(QStringLiteral("TICARIFATURA"));
    f.aFaturaNoPropertiesButtonClick();
    EXPECT_EQ(f.Bas.aFaturaNo->EditText(), QStringLiteral("KVL2024000000043"));
    // A typed series on an e-document is numbered the same way.
    f.Bas.aFaturaNo->SetEditValue(Variant(QStringLiteral("ab")));
    EXPECT_EQ(f.Bas.aFaturaNo->EditText(), QStringLiteral("KVL2024000000043"));
    f.Bas.aFaturaProfili->SetEditValue(QStringLiteral("EARSIV_KAGIT"));
    f.aFaturaNoPropertiesButtonClick();
    EXPECT_EQ(f.Bas.aFaturaNo->EditText(), QStringLiteral("EAR2024000000043"));
    f.Bas.aFaturaProfili->SetEditValue(Variant(QString()));
    f.aFaturaNoPropertiesButtonClick();
    EXPECT_NE(f.Bas.aFaturaNo->EditText(), QStringLiteral("KVL2024000000043"));
    Calistir(Db(), {QStringLiteral("DELETE FROM ISLEMLISTE WHERE ISLEM_ID = 95310")});
}

// A person's first and family names come without the blank between them.
TEST_F(FaturaEFaturaTest, KisiAdiSoyadi) {
    TFatura& f = Belge(QStringLiteral("EFK"), {Satir(1, 100)});
    f.Bas.aFaturaProfili->SetEditValue(QStringLiteral("TEMELFATURA"));
    const QString x = Xml(f);
    EXPECT_EQ(Sec(x, "/inv:Invoice/cac:AccountingCustomerParty/cac:Party/cac:Person/cbc:FirstName"),
              "Ali Veli");
    EXPECT_EQ(Sec(x, "/inv:Invoice/cac:AccountingCustomerParty/cac:Party/cac:Person/cbc:FamilyName"),
              "Demir");
}

} // namespace

// The tax total has a subtotal for each rate a written line is at: a note row without a stock at
// 0 % adds none, a line at 0 % adds its "351" subtotal with its base.
TEST_F(FaturaEFaturaTest, VergiToplamiYalnizSatirlarinOranlari) {
    FaturaSatiri::TSatirHucreleri not_;
    not_.grAciklama = QStringLiteral("Teslimat notu");
    TFatura& f = Belge(QStringLiteral("EFV"), {Satir(2, 50), not_});
    f.Hesap.AltToplamlariHesapla();
    const char* t = "/inv:Invoice/cac:TaxTotal/cac:TaxSubtotal";
    QString x = Xml(f);
    EXPECT_EQ(Sec(x, (std::string(t) + "/cbc:Percent").c_str()), "20");
    EXPECT_EQ(Sec(x, (std::string(t) + "/cbc:TaxableAmount").c_str()), "100");

    auto sifir = Satir(1, 40);
    sifir.grKdvOran = Currency(0);
    TFatura& g = Belge(QStringLiteral("EFV"), {Satir(2, 50), not_, sifir});
    g.Hesap.AltToplamlariHesapla();
    x = Xml(g);
    EXPECT_EQ(Sec(x, (std::string(t) + "/cbc:Percent").c_str()), "0|20");
    EXPECT_EQ(Sec(x, (std::string(t) + "/cbc:TaxableAmount").c_str()), "40|100");
    EXPECT_EQ(Sec(x, (std::string(t) + "/cac:TaxCategory/cbc:TaxExemptionReasonCode").c_str()), "351");
}
