/*
 * Builds invoice documents from sample data and checks the resulting UBL text. Most tests change a
 * few fields of a sample, build the text with Olustur and question it by XPath through TSorgu.
 * Others compare whole documents with golden files, read them back into the typed model, validate
 * them against the schema if one is at hand, or hold the number formatting against the general
 * pattern formatter.
 */
#include "einvoice/integration/UBLFaturaOlustur.h"

#include "core/lib/Donusumler.h"
#include "einvoice/ubl/UBLInvoice21.h"
#include "einvoice/ubl/UBLYardimcilari.h"
#include "einvoice/ubl/XMLBaglama.h"
#include "einvoice/ubl/XMLSemaKontrol.h"

#include "UBLFaturaOrnekleri.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <cmath>
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

using namespace UBLFaturaOlustur;
using namespace UBLFaturaOrnekleri;

namespace {

// XPath answers over a built invoice text, with the UBL prefixes.
class TSorgu {
public:
    // XPath 1.0 knows no default namespace, so the unprefixed invoice elements are reached through
    // the prefix inv, registered here. The parser may not fetch anything from the network.
    explicit TSorgu(const QString& metin) {
        const QByteArray u = metin.toUtf8();
        fDoc = xmlReadMemory(u.constData(), int(u.size()), nullptr, "UTF-8", XML_PARSE_NONET);
        fCtx = xmlXPathNewContext(fDoc);
        xmlXPathRegisterNs(fCtx, BAD_CAST "inv",
                           BAD_CAST "urn:oasis:names:specification:ubl:schema:xsd:Invoice-2");
        for (const auto& [onek, uri] : UBLYardimcilari::UBLIsimAlanlari())
            xmlXPathRegisterNs(fCtx, BAD_CAST onek.toUtf8().constData(), BAD_CAST uri.toUtf8().constData());
    }
    // The context points into the document and is therefore freed first.
    ~TSorgu() {
        xmlXPathFreeContext(fCtx);
        xmlFreeDoc(fDoc);
    }
    bool Gecerli() const { return fDoc != nullptr; }
    // The texts of the nodes the path selects, joined by "|".
    std::string operator()(const char* yol) const {
        // A missing node and an empty one both give an empty string; tests that must tell them
        // apart ask for count() as well. Numbers such as a count come back as text, "3" for
        // example.
        xmlXPathObjectPtr o = xmlXPathEvalExpression(BAD_CAST yol, fCtx);
        std::string s;
        if (o && o->type == XPATH_NODESET && o->nodesetval)
            for (int i = 0; i < o->nodesetval->nodeNr; ++i) {
                // The content is a newly allocated copy and has to be freed here.
                xmlChar* t = xmlNodeGetContent(o->nodesetval->nodeTab[i]);
                // The separator is written even next to an empty text, so an empty node in the
                // middle shows up as "||".
                if (i) s += '|';
                s += t ? reinterpret_cast<const char*>(t) : "";
                xmlFree(t);
            }
        else if (o && o->type == XPATH_NUMBER)
            s = QString::number(o->floatval).toStdString();
        xmlXPathFreeObject(o);
        return s;
    }

private:
    xmlDocPtr fDoc = nullptr;
    xmlXPathContextPtr fCtx = nullptr;
};

// The default number is the one that tests expect in signature references and IDs when they pass
// none.
QString Olustur(const TFaturaBilgisi& b, const QString& no = QStringLiteral("ABC2024000000007")) {
    return UBLXMLMetni(b, no);
}

// Holds a function and not a finished document, so each test builds its sample anew and cannot be
// affected by changes made elsewhere.
struct TAltin {
    const char* ad;
    TFaturaBilgisi (*belge)();
};
const TAltin kAltinlar[] = {
    {"tl", TLFatura},
    {"doviz", DovizliFatura},
    {"ihracat", IhracatFaturasi},
    {"yolcu", YolcuFaturasi},
    {"earsiv_internet", EArsivInternet},
    {"tevkifat", TevkifatFaturasi},
};

// The path leads into the source tree, so writing the golden files anew changes the ones under
// version control.
QString AltinYolu(const char* ad) {
    return TestSupport::sourceDir() +
           QStringLiteral("/tests/einvoice/integration/altin/%1.xml").arg(QLatin1String(ad));
}

// KAVLOR_ALTIN_YAZ=1 writes the golden files anew (look at every change before committing it).
TEST(UBLFaturaOlustur, GoldenDocuments) {
    const bool yaz = qEnvironmentVariableIntValue("KAVLOR_ALTIN_YAZ") == 1;
    for (const TAltin& a : kAltinlar) {
        const QString metin = Olustur(a.belge());
        QFile f(AltinYolu(a.ad));
        // In writing mode nothing is compared, so a passing run then says nothing about the
        // documents.
        if (yaz) {
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(metin.toUtf8());
            continue;
        }
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << a.ad;
        // The whole text is compared, so a change in spacing or element order fails as well as a
        // changed value.
        EXPECT_EQ(metin, QString::fromUtf8(f.readAll())) << a.ad;
    }
}

// Each golden document reads back into the typed model and writes out unchanged; against the real
// schema (UBL_XSD_DIR) it is valid.
TEST(UBLFaturaOlustur, DocumentsRoundTripAndValidate) {
    // Without this variable only the round trip is checked and the schema part is skipped.
    const QString xsd = qEnvironmentVariable("UBL_XSD_DIR");
    for (const TAltin& a : kAltinlar) {
        const QString metin = Olustur(a.belge());
        // The text begins directly with the root element, without an XML declaration.
        ASSERT_TRUE(metin.startsWith(QStringLiteral("<Invoice "))) << a.ad;
        // Registers the namespaces for the typed model and must be paired with the removal below.
        // The inner block makes sure that the document and the model are gone before the
        // registration is taken back.
        UBLYardimcilari::UBLIsimAlanlariniEkle();
        {
            auto belge = XMLBaglama::TXMLDocument::Olustur();
            belge->LoadFromXML(metin);
            auto fatura = UBLInvoice21::GetInvoice(belge);
            EXPECT_EQ(fatura->XML(), metin) << a.ad;
        }
        UBLYardimcilari::UBLIsimAlanlariniKaldir();
        if (xsd.isEmpty()) continue;
        // The schema wants the extension content filled: the signature goes there, a stand-in here.
        QString imzali = metin;
        // Only the copy for validation is changed; the round trip above has already used the text
        // as built.
        imzali.replace(QStringLiteral("<ext:ExtensionContent/>"),
                       QStringLiteral("<ext:ExtensionContent><y:Imza xmlns:y=\"urn:kavlor:test\"/>"
                                      "</ext:ExtensionContent>"));
        XMLSemaKontrol::TXMLSemaKontrolSonucu sonuc;
        XMLSemaKontrol::XMLSemaDogrula(
            imzali, xsd + QStringLiteral("/maindoc/UBL-Invoice-2.1.xsd"),
            QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:Invoice-2"), sonuc);
        EXPECT_TRUE(sonuc.Basarili) << a.ad << ": " << sonuc.Hata6ve4.toStdString();
    }
}

// The builder's numbers are the texts of the number patterns, to the character: ties of the
// decimal digits, values just below and above them, amounts of kuruş held as extended values,
// quantities and prices as doubles, negatives, tiny and large values.
TEST(UBLFaturaOlustur, NumbersAsThePatternsWriteThem) {
    // Pairs a pattern with the matching arguments of SayiMetni: ondalik is the largest number of
    // decimals, sifirlar keeps the zeros at the end. For 12.5, "#.##" gives 12.5 and "0.00" gives
    // two decimals.
    struct TBicim {
        const char* bicim;
        int ondalik;
        bool sifirlar;
    };
    const TBicim bicimler[] = {
        {"#.##", 2, false}, {"#.####", 4, false}, {"0.00", 2, true}, {"#.########", 8, false}};
    // The suffix L matters: 0.015L is held in extended precision, while 1.005 without it is a
    // double lying slightly below the tie, and the two kinds may round differently.
    std::vector<long double> degerler = {
        0.005L,   0.015L,  1.005,      2.675, 0.125,         0.5,      0.004999, 0.0049999999999L,
        9.995,    99.995L, 999999.995, 1e-9,  123456789.125, 1e15,     5e17L,    0.00005,
        0.000049, 12.5,    100,        1.1,   1e19L,         0.1 + 0.2};
    // A fixed seed makes each run produce the same values, so a mismatch can be repeated. The
    // xorshift state must not be zero, since it would then stay zero.
    uint64_t tohum = 88172645463325252ull;
    auto sonraki = [&] {
        tohum ^= tohum << 13;
        tohum ^= tohum >> 7;
        tohum ^= tohum << 17;
        return tohum;
    };
    // Four kinds per round: amounts with four decimals up to about 100 million either way, doubles
    // with three decimals below 100, doubles with a full 53-bit mantissa scaled by 2 to the power
    // of -90 to -11, and values such as 0.124 + 0.0005 = 0.1245 that lie close to a rounding
    // border.
    for (int i = 0; i < 20000; ++i) {
        const uint64_t r = sonraki();
        degerler.push_back((long double)(int64_t(r % 2000000000000ull) - 1000000000000ll) / 10000.0L);
        degerler.push_back(double(r % 100000) / 1000.0 * (r % 7 == 0 ? -1 : 1));
        degerler.push_back(std::ldexp(double(r >> 11), int(sonraki() % 80) - 90));
        degerler.push_back((long double)(r % 1000000) / 1000.0L + 0.0005L);
    }
    // Zero is checked apart from the list, with both signs, because negative zero could otherwise
    // gain a minus sign in one of the two formatters.
    for (const TBicim& b : bicimler)
        for (long double x : {0.0L, -0.0L})
            EXPECT_EQ(SayiMetni(x, b.ondalik, b.sifirlar),
                      Donusumler::SayiBicimle2(QString::fromLatin1(b.bicim), x));
    // Mismatches are counted and only the first ten printed: 80,022 values with two signs and four
    // patterns make 640,176 comparisons, and a systematic error would flood the output.
    int farkli = 0;
    for (const TBicim& b : bicimler) {
        const QString bicim = QString::fromLatin1(b.bicim);
        for (long double x : degerler)
            for (long double v : {x, -x}) {
                const QString beklenen = Donusumler::SayiBicimle2(bicim, v);
                const QString metin = SayiMetni(v, b.ondalik, b.sifirlar);
                // A null and an empty QString compare as equal, so nullness is compared
                // separately.
                if (metin != beklenen || metin.isNull() != beklenen.isNull()) {
                    if (++farkli <= 10)
                        ADD_FAILURE() << b.bicim << " " << double(v) << ": " << metin.toStdString() << " / "
                                      << beklenen.toStdString();
                }
            }
    }
    EXPECT_EQ(farkli, 0);
}

TEST(UBLFaturaOlustur, NoListNoDocument) {
    // Without a list there is nowhere to put the text, and the builder reports false.
    EXPECT_FALSE(UBLXMLOlustur(TemelBelge(), nullptr, QStringLiteral("ABC2024000000007")));
    QStringList l{QStringLiteral("eski")};
    EXPECT_TRUE(UBLXMLOlustur(TemelBelge(), &l, QStringLiteral("ABC2024000000007")));
    // The new document must be the first entry, not the text that was in the list before.
    EXPECT_TRUE(l.first().startsWith(QStringLiteral("<Invoice ")));
}

TEST(UBLFaturaOlustur, HeaderNumberTimeAndNotes) {
    // "-" stands for no ID element at all, as opposed to an empty one. Integrator 0 writes the
    // number as given, even when empty; integrator 1 leaves the element out for "Otomatik" and for
    // an empty number; integrator 2 writes 4711 whatever number is passed.
    const struct {
        int entegrator;
        const char* no;
        const char* id;
    } numaralar[] = {
        {0, "ABC2024000000007", "ABC2024000000007"},
        {0, "", ""},
        {1, "ABC2024000000007", "ABC2024000000007"},
        {1, "Otomatik", "-"},
        {1, "", "-"},
        {2, "ABC2024000000007", "4711"},
    };
    for (const auto& n : numaralar) {
        TFaturaBilgisi b = TemelBelge();
        b.Entegrator = n.entegrator;
        TSorgu q(Olustur(b, QString::fromLatin1(n.no)));
        // The count comes first because the query alone gives an empty string in both cases.
        const std::string id = q("count(/inv:Invoice/cbc:ID)") == "0" ? "-" : q("/inv:Invoice/cbc:ID");
        EXPECT_EQ(id, n.id) << n.entegrator << " " << n.no;
    }
    // Hours and minutes get ":00" added. An empty time and 00:30 write no time.
    const struct {
        const char* saat;
        const char* beklenen;
    } saatler[] = {{"09:30", "09:30:00"}, {"00:30", ""}, {"23:59", "23:59:00"}, {"", ""}};
    for (const auto& s : saatler) {
        TFaturaBilgisi b = TemelBelge();
        b.Saat = QString::fromLatin1(s.saat);
        EXPECT_EQ(TSorgu(Olustur(b))("/inv:Invoice/cbc:IssueTime"), s.beklenen) << s.saat;
    }

    // A TL document whose selector shows USD: amounts in TL, the currency notes all the same.
    TFaturaBilgisi b = TLFatura();
    b.DovizCinsi = 1;
    b.DovizKuru = 18.65;
    b.GenelToplamIngilizce = QStringLiteral("Six Dollars");
    TSorgu q(Olustur(b));
    EXPECT_EQ(q("/inv:Invoice/cbc:DocumentCurrencyCode"), "TRY");
    EXPECT_EQ(q("count(/inv:Invoice/cac:TaxExchangeRate)"), "0");
    // Seven notes in a fixed order, the fifth of them empty, which shows as "||". The English
    // total is put in capitals and the rate has a decimal comma.
    EXPECT_EQ(q("/inv:Invoice/cbc:Note"),
              "YALNIZ : İkiYüzYetmişAltı TL, OnAltı KR|ONLY : SIX DOLLARS|Döviz Kuru : 18,65 TL/TRY|"
              "Teslimat depoya yapılacaktır.||İade kabul edilmez.|Vadesi : 04.04.2024");
    EXPECT_EQ(q("/inv:Invoice/cbc:LineCountNumeric"), "3");

    TFaturaBilgisi bos = TemelBelge();
    TSorgu qb(Olustur(bos));
    // An invoice without lines still writes its line count and a tax total, both as 0.
    EXPECT_EQ(qb("/inv:Invoice/cbc:LineCountNumeric"), "0");
    EXPECT_EQ(qb("count(//cac:InvoiceLine)"), "0");
    EXPECT_EQ(qb("/inv:Invoice/cac:TaxTotal/cbc:TaxAmount"), "0");
}

TEST(UBLFaturaOlustur, DespatchReferences) {
    // The notes come first: the first row ignores IRS-9 although the fields are filled. A number
    // without a date is left out (A123 in the second row), but a date without a number is kept
    // with an empty ID. The fields are used when the notes are empty.
    const struct {
        const char* notlar;
        bool irsaliyeAlani;
        const char* beklenen; // ID@date, ...
    } durumlar[] = {
        {"A123 05.03.2024\nB456 06.03.2024", true, "A123@2024-03-05|B456@2024-03-06"},
        {"A123 B456 05.03.2024", false, "B456@2024-03-05"},
        {"123456 05.03.2024", false, "@2024-03-05"},
        // A reference whose date does not parse: none at all, and the screen's fields are not used.
        {"A123 31.02.2024", true, ""},
        {"", true, "IRS-9@2024-03-02"},
        {"", false, ""},
    };
    for (const auto& d : durumlar) {
        TFaturaBilgisi b = TemelBelge();
        b.Notlar1 = QString::fromUtf8(d.notlar);
        if (d.irsaliyeAlani) {
            b.IrsaliyeNo = QStringLiteral("IRS-9");
            b.IrsaliyeTarihi = Gun(2024, 3, 2);
        }
        TSorgu q(Olustur(b));
        std::string s;
        // The references are visited one by one, so that each ID stays beside its own date. Joined
        // lists from a single path could not show which reference lacks a part.
        const int n = std::stoi(q("count(//cac:DespatchDocumentReference)"));
        for (int i = 1; i <= n; ++i) {
            const std::string yol = "//cac:DespatchDocumentReference[" + std::to_string(i) + "]/cbc:";
            s += (i > 1 ? "|" : "") + q((yol + "ID").c_str()) + "@" + q((yol + "IssueDate").c_str());
        }
        EXPECT_EQ(s, d.beklenen) << d.notlar;
    }
}

TEST(UBLFaturaOlustur, PartiesByTaxNumber) {
    // Below ten digits the number is replaced by 1111111111, ten digits are kept as VKN, and
    // eleven make the buyer a person with TCKN. Twelve digits are kept as VKN but give neither a
    // company name nor a person.
    const struct {
        const char* vergiNo;
        const char* sema;
        const char* kimlik;
        bool ad, kisi;
    } durumlar[] = {
        {"1234567", "VKN", "1111111111", true, false},
        {"123456789", "VKN", "1111111111", true, false},
        {"9876543210", "VKN", "9876543210", true, false},
        {"11111111111", "TCKN", "11111111111", false, true},
        {"123456789012", "VKN", "123456789012", false, false},
    };
    for (const auto& d : durumlar) {
        TFaturaBilgisi b = TemelBelge();
        b.MusteriAdresi.VergiNo = QString::fromLatin1(d.vergiNo);
        b.MusteriAdresi.Unvani = QStringLiteral("Mehmet Ali Kaya");
        TSorgu q(Olustur(b));
        const char* p = "/inv:Invoice/cac:AccountingCustomerParty/cac:Party";
        auto y = [&](const char* s) { return q((std::string(p) + s).c_str()); };
        EXPECT_EQ(y("/cac:PartyIdentification/cbc:ID/@schemeID"), d.sema) << d.vergiNo;
        EXPECT_EQ(y("/cac:PartyIdentification/cbc:ID"), d.kimlik) << d.vergiNo;
        EXPECT_EQ(y("/cac:PartyName/cbc:Name"), d.ad ? "Mehmet Ali Kaya" : "") << d.vergiNo;
        // For a person the last word becomes the family name and the words before it the first
        // name, so "Mehmet Ali Kaya" gives "Mehmet Ali" and "Kaya".
        EXPECT_EQ(y("/cac:Person/cbc:FirstName") + "/" + y("/cac:Person/cbc:FamilyName"),
                  d.kisi ? "Mehmet Ali/Kaya" : "/")
            << d.vergiNo;
    }

    // A firm's identity number stored with a blank behind it: TCKN for the signatory (trimmed),
    // VKN for the seller (as stored); without MERSIS and trade-register numbers one identification;
    // without telephone, fax and e-mail an empty contact.
    TFaturaBilgisi b = TemelBelge();
    b.Firma.VERGI_NO = QStringLiteral("12345678901 ");
    b.Firma.MersisNo.clear();
    b.Firma.TELEFON.clear();
    b.Firma.EMAIL.clear();
    TSorgu q(Olustur(b));
    EXPECT_EQ(q("//cac:Signature/cac:SignatoryParty/cac:PartyIdentification/cbc:ID/@schemeID"), "TCKN");
    const char* s = "/inv:Invoice/cac:AccountingSupplierParty/cac:Party";
    EXPECT_EQ(q((std::string(s) + "/cac:PartyIdentification/cbc:ID/@schemeID").c_str()), "VKN");
    EXPECT_EQ(q((std::string("count(") + s + "/cac:PartyIdentification)").c_str()), "1");
    // The Contact element itself has to be present; the next check shows that it has no children.
    EXPECT_EQ(q((std::string("count(") + s + "/cac:Contact)").c_str()), "1");
    EXPECT_EQ(q((std::string("count(") + s + "/cac:Contact/*)").c_str()), "0");
    EXPECT_EQ(q("//cac:Signature/cac:DigitalSignatureAttachment/cac:ExternalReference/cbc:URI"),
              "#Signature_ABC2024000000007");
    // Integrator 2 refers to the signature by another prefix, while the document number behind it
    // stays the same.
    b.Entegrator = 2;
    EXPECT_EQ(
        TSorgu(Olustur(b))("//cac:Signature/cac:DigitalSignatureAttachment/cac:ExternalReference/cbc:URI"),
        "#Sign-Id-SignatureId-ABC2024000000007");
}

TEST(UBLFaturaOlustur, AddressParts) {
    TSorgu q(Olustur(TemelBelge()));
    // Ends in a slash, so that the short paths below can be appended directly.
    const char* a = "/inv:Invoice/cac:AccountingSupplierParty/cac:Party/cac:PostalAddress/";
    auto y = [&](const char* s) { return q((std::string(a) + s).c_str()); };
    EXPECT_EQ(y("cbc:Room"), "3");
    // Neighbourhood and street share one element, while the building and door numbers have
    // elements of their own.
    EXPECT_EQ(y("cbc:StreetName"), "Kültür MH. Atatürk CD.");
    EXPECT_EQ(y("cbc:BuildingNumber"), "5");
    EXPECT_EQ(y("cbc:CitySubdivisionName"), "Kadıköy");
    EXPECT_EQ(y("cbc:CityName"), "İstanbul");
    EXPECT_EQ(y("cac:Country/cbc:Name"), "TÜRKİYE");
}

TEST(UBLFaturaOlustur, DocumentTaxes) {
    // ÖTV first, then VAT in grid order; a zero-rate record without exemption carries 351.
    TFaturaBilgisi b = TemelBelge();
    b.KDV = {Para("36"), Para("36"), Para("36")};
    b.OTV = {Para("250"), Para("250"), Para("250")};
    b.OTVDagilimi.push_back(
        {{QStringLiteral("0071"), QStringLiteral("ÖTV 1. Liste")}, 25, Para("250"), Para("250")});
    b.KDVDagilimi.push_back({18, Para("200"), Para("36"), Para("200"), Para("36")});
    b.KDVDagilimi.push_back({0, Para("50"), Para("0"), Para("50"), Para("0")});
    TSorgu q(Olustur(b));
    const char* t = "/inv:Invoice/cac:TaxTotal/";
    auto y = [&](const char* s) { return q((std::string(t) + s).c_str()); };
    // The sum of both taxes: 250 ÖTV and 36 VAT.
    EXPECT_EQ(y("cbc:TaxAmount"), "286");
    // The numbering runs on across both taxes and does not start again at the first VAT record.
    EXPECT_EQ(y("cac:TaxSubtotal/cbc:CalculationSequenceNumeric"), "1|2|3");
    // The ÖTV rate is written with two fixed decimals, the VAT rates without needless zeros.
    EXPECT_EQ(y("cac:TaxSubtotal/cbc:Percent"), "25.00|18|0");
    EXPECT_EQ(y("cac:TaxSubtotal/cbc:TaxAmount"), "250|36|0");
    // Two values for three subtotals: the ÖTV one has no taxable amount, so the list starts with
    // the first VAT record.
    EXPECT_EQ(y("cac:TaxSubtotal/cbc:TaxableAmount"), "200|50");
    EXPECT_EQ(y("cac:TaxSubtotal/cac:TaxCategory/cbc:TaxExemptionReasonCode"), "351");
    EXPECT_EQ(y("cac:TaxSubtotal/cac:TaxCategory/cac:TaxScheme/cbc:TaxTypeCode"), "0071|0015|0015");
    EXPECT_EQ(q("count(/inv:Invoice/cac:LegalMonetaryTotal/cbc:AllowanceTotalAmount)"), "0");

    // A record at a rate whose VAT is 0 (the exemption not chosen): the record decides by its own
    // base, whatever the line of the same index is.
    TFaturaBilgisi z = TemelBelge();
    // The first record has a base of 100 and is written although its VAT is 0; the second has no
    // base and is left out. The lines get differing transaction types at the same indexes, to show
    // that those play no part.
    z.KDVDagilimi.push_back({18, Para("100"), Para("0"), Para("100"), Para("0")});
    z.KDVDagilimi.push_back({8, Para("0"), Para("0"), Para("0"), Para("0")});
    z.Satirlar.push_back(SatirOlustur("A", 1, "ADET", 100, 0, 18));
    z.Satirlar.back().FaturaSatirIslemTipi = 0;
    z.Satirlar.push_back(SatirOlustur("B", 1, "ADET", 0, 0, 8));
    z.Satirlar.back().FaturaSatirIslemTipi = 3;
    TSorgu qz(Olustur(z));
    EXPECT_EQ(qz("/inv:Invoice/cac:TaxTotal/cac:TaxSubtotal/cbc:Percent"), "18");
    EXPECT_EQ(qz("/inv:Invoice/cac:TaxTotal/cac:TaxSubtotal/cbc:TaxableAmount"), "100");

    // ISTISNA with a reason: no taxable amount, the code and the reason as the selector shows it.
    TFaturaBilgisi i = TemelBelge();
    // The code is expected twice, once in the document's tax total and once in the line's, because
    // the path with // finds both.
    i.EFaturaTipi = QStringLiteral("ISTISNA");
    i.KDVIstisnaSebebi = {QStringLiteral("301"), QStringLiteral("301 - Mal İhracatı")};
    i.KDVDagilimi.push_back({0, Para("100"), Para("0"), Para("100"), Para("0")});
    i.Satirlar.push_back(SatirOlustur("A", 1, "ADET", 100, 0, 0));
    TSorgu qi(Olustur(i));
    EXPECT_EQ(qi("count(//cac:TaxSubtotal/cbc:TaxableAmount)"), "0");
    EXPECT_EQ(qi("//cac:TaxSubtotal/cac:TaxCategory/cbc:TaxExemptionReasonCode"), "301|301");
    EXPECT_EQ(qi("/inv:Invoice/cac:TaxTotal/cac:TaxSubtotal/cac:TaxCategory/cbc:TaxExemptionReason"),
              "301 - Mal İhracatı");

    // Withholding lines on a SATIS invoice give a withholding total; a TEVKIFAT invoice without them none.
    TFaturaBilgisi w = TevkifatFaturasi();
    // The lines decide whether there is a withholding total, not the invoice type, so the type is
    // swapped in both directions.
    w.EFaturaTipi = QStringLiteral("SATIS");
    EXPECT_EQ(TSorgu(Olustur(w))("count(/inv:Invoice/cac:WithholdingTaxTotal)"), "1");
    TFaturaBilgisi w0 = TLFatura();
    w0.EFaturaTipi = QStringLiteral("TEVKIFAT");
    EXPECT_EQ(TSorgu(Olustur(w0))("count(//cac:WithholdingTaxTotal)"), "0");
}

// Units met again on later lines, and texts that differ only in case or a space, each keep the code
// of their own text.
TEST(UBLFaturaOlustur, UnitCodesOfRepeatedUnits) {
    TFaturaBilgisi b = TemelBelge();
    // The expected codes are looked up unit by unit, independently of the builder. A builder that
    // remembers codes must therefore keep them under the exact text: "KG", "kg" and " kg" are
    // three different keys.
    const char* const birimler[] = {"KG", "Adet", " kg", "kg", "Adet", "Dakika", "KG", "yok böyle"};
    std::string beklenen;
    for (const char* birim : birimler) {
        b.Satirlar.push_back(SatirOlustur("Mal", 1, birim, 1, 0, 18));
        if (!beklenen.empty()) beklenen += '|';
        beklenen += UBLYardimcilari::BirimKoduBul(QString::fromUtf8(birim)).toStdString();
    }
    TSorgu q(Olustur(b));
    EXPECT_EQ(q("//cac:InvoiceLine/cbc:InvoicedQuantity/@unitCode"), beklenen);
    // Guards the test itself: if both texts had the same code, mixing them up in the builder would
    // go unnoticed.
    EXPECT_NE(UBLYardimcilari::BirimKoduBul(QStringLiteral("kg")),
              UBLYardimcilari::BirimKoduBul(QStringLiteral(" kg")));
}

TEST(UBLFaturaOlustur, Lines) {
    TSorgu q(Olustur(TLFatura()));
    // The first line is 3 pieces at 12.5, which is 37.5; the discount of a tenth takes off 3.75
    // and leaves 33.75. The base of the discount is the amount before it.
    const char* l1 = "/inv:Invoice/cac:InvoiceLine[1]/";
    auto y = [&](const char* l, const char* s) { return q((std::string(l) + s).c_str()); };
    EXPECT_EQ(q("//cac:InvoiceLine/cbc:ID"), "1|2|3");
    EXPECT_EQ(y(l1, "cbc:InvoicedQuantity"), "3");
    EXPECT_EQ(y(l1, "cbc:InvoicedQuantity/@unitCode"), "NIU");
    EXPECT_EQ(y(l1, "cac:AllowanceCharge/cbc:MultiplierFactorNumeric"), "0.1");
    EXPECT_EQ(y(l1, "cac:AllowanceCharge/cbc:Amount"), "3.75");
    EXPECT_EQ(y(l1, "cac:AllowanceCharge/cbc:BaseAmount"), "37.5");
    EXPECT_EQ(y(l1, "cbc:LineExtensionAmount"), "33.75");
    EXPECT_EQ(y(l1, "cac:Price/cbc:PriceAmount"), "12.5");
    EXPECT_EQ(y(l1, "cac:Item/cbc:Name"), "Kalem-Mavi");
    const char* l2 = "/inv:Invoice/cac:InvoiceLine[2]/";
    EXPECT_EQ(y(l2, "cbc:InvoicedQuantity"), "2.5");
    // Unit prices keep up to eight decimals, more than the amounts do.
    EXPECT_EQ(y(l2, "cac:Price/cbc:PriceAmount"), "0.12345679");
    EXPECT_EQ(y(l2, "cac:Item/cbc:Name"), "Un");
    // A line without a discount writes no allowance element, not one with zero.
    EXPECT_EQ(q("count(/inv:Invoice/cac:InvoiceLine[2]/cac:AllowanceCharge)"), "0");

    // A line with VAT, income-tax withholding and ÖTV: its tax amount is the sum of its subtotals.
    TFaturaBilgisi b = TemelBelge();
    // The amount is 10 times 40 = 400. VAT at 20 % is 80, withholding at 2 % is 8 and ÖTV at 12.5
    // % is 50, together 138. On a line VAT comes first and ÖTV last, unlike in the document's tax
    // total, where ÖTV leads.
    TSatirBilgisi s = SatirOlustur("Akaryakıt", 10, "LT", 40, 0, 20);
    s.OTV = 50;
    s.OTVOrani = 12.5;
    s.OTVVergiTuru = {QStringLiteral("0071"), QStringLiteral("ÖTV 1. Liste")};
    s.Stopaj = 8;
    s.StopajOran = 2;
    b.Satirlar.push_back(s);
    TSorgu qs(Olustur(b));
    EXPECT_EQ(qs("//cac:InvoiceLine/cac:TaxTotal/cbc:TaxAmount"), "138");
    EXPECT_EQ(qs("//cac:InvoiceLine/cac:TaxTotal/cac:TaxSubtotal/cbc:TaxAmount"), "80|8|50");
    EXPECT_EQ(qs("//cac:InvoiceLine/cac:TaxTotal/cac:TaxSubtotal/cbc:Percent"), "20|2|12.50");
    EXPECT_EQ(
        qs("//cac:InvoiceLine/cac:TaxTotal/cac:TaxSubtotal/cac:TaxCategory/cac:TaxScheme/cbc:TaxTypeCode"),
        "0015|0003|0071");

    // A zero-rate line on a SATIS invoice: 351 with the taxable amount.
    TFaturaBilgisi z = TemelBelge();
    z.Satirlar.push_back(SatirOlustur("Kitap", 1, "ADET", 10, 0, 0));
    TSorgu qz(Olustur(z));
    EXPECT_EQ(qz("//cac:InvoiceLine/cac:TaxTotal/cac:TaxSubtotal/cbc:TaxableAmount"), "10");
    EXPECT_EQ(qz("//cac:InvoiceLine//cbc:TaxExemptionReasonCode"), "351");

    // Withholding at 9/10: percentage 90, the line's VAT as taxable amount.
    TFaturaBilgisi w = TevkifatFaturasi();
    // The rate is held both in the document's group and on the lines, so both are changed to keep
    // the sample consistent.
    w.TevkifatGruplari.front().Oran = QStringLiteral("9/10");
    w.TevkifatGruplari.front().GercekOran = 90;
    for (auto& l : w.Satirlar)
        l.KDVTevOran = QStringLiteral("9/10");
    TSorgu qw(Olustur(w));
    EXPECT_EQ(qw("/inv:Invoice/cac:InvoiceLine[1]/cac:WithholdingTaxTotal/cac:TaxSubtotal/cbc:Percent"),
              "90");
    EXPECT_EQ(qw("/inv:Invoice/cac:InvoiceLine[1]/cac:WithholdingTaxTotal/cac:TaxSubtotal/cbc:TaxableAmount"),
              "200");
}

// The discount's factor is a fraction with the decimals it needs to be exact; a line's VAT is
// computed on its amount with its ÖTV, and the subtotal's base says so.
TEST(UBLFaturaOlustur, DiscountFactorAndVATBase) {
    // The factor is the discount divided by the total, for example 10 / 80 = 0.125. Where the
    // division does not end, as with 100 / 300, it stops after twelve decimals.
    const struct {
        double toplam, indirim;
        const char* carpan;
    } durumlar[] = {
        {37.5, 3.75, "0.1"},          {80, 10, "0.125"}, {100, 21.25, "0.2125"},
        {300, 100, "0.333333333333"}, {7, 0.07, "0.01"}, {1000, 0.5, "0.0005"},
    };
    for (const auto& d : durumlar) {
        TFaturaBilgisi b = TemelBelge();
        TSatirBilgisi s = SatirOlustur("Mal", 1, "ADET", d.toplam, 0, 20);
        s.Indirim = d.indirim;
        // Computed after the discount is set, since the rate is derived from it and the line's
        // total.
        s.IndirimOraniSatirOrtalama = SatirIndirimOrani(s.Toplam, s.Indirim);
        b.Satirlar.push_back(s);
        EXPECT_EQ(TSorgu(Olustur(b))("//cac:InvoiceLine/cac:AllowanceCharge/cbc:MultiplierFactorNumeric"),
                  d.carpan)
            << d.toplam << " " << d.indirim;
    }
    // With a total of 0 there is nothing to divide by, and the discount itself comes back.
    EXPECT_DOUBLE_EQ(SatirIndirimOrani(0, 5), 5);

    TFaturaBilgisi b = TemelBelge();
    TSatirBilgisi s = SatirOlustur("Akaryakıt", 10, "LT", 40, 0, 20);
    s.OTV = 50;
    s.OTVOrani = 12.5;
    s.KDV = 90; // 20 % of 400 + 50
    s.OTVVergiTuru = {QStringLiteral("0071"), QStringLiteral("ÖTV 1. LİSTE")};
    b.Satirlar.push_back(s);
    TSorgu q(Olustur(b));
    // One value only: the VAT subtotal names 400 + 50 = 450 as its base, and the ÖTV subtotal
    // carries none.
    EXPECT_EQ(q("//cac:InvoiceLine/cac:TaxTotal/cac:TaxSubtotal/cbc:TaxableAmount"), "450");
    EXPECT_EQ(q("//cac:InvoiceLine/cac:TaxTotal/cac:TaxSubtotal/cac:TaxCategory/cac:TaxScheme/cbc:Name"),
              "Katma Değer Vergisi|ÖTV 1. LİSTE");
}

// A withholding invoice is inclusive of the whole VAT; only the payable amount leaves the withheld
// part out.
TEST(UBLFaturaOlustur, WithholdingInvoiceTotals) {
    TFaturaBilgisi b = TemelBelge();
    b.EFaturaTipi = QStringLiteral("TEVKIFAT");
    TSatirBilgisi s = SatirOlustur("Temizlik hizmeti", 1, "ADET", 2000, 0, 18);
    s.KDVTevOran = QStringLiteral("9/10");
    s.TEVKIFATVergiKodu = QStringLiteral("613");
    // VAT is 18 % of 2000 = 360, and nine tenths of that, 324, are withheld. The inclusive amount
    // is therefore 2360 and the payable amount 2360 - 324 = 2036.
    s.KDVTevkifat = 324;
    b.Satirlar.push_back(s);
    // Must follow the adding of the line, as the totals are formed from the lines.
    Toplamla(b);
    TSorgu q(Olustur(b));
    EXPECT_EQ(q("/inv:Invoice/cac:LegalMonetaryTotal/cbc:TaxExclusiveAmount"), "2000");
    EXPECT_EQ(q("/inv:Invoice/cac:LegalMonetaryTotal/cbc:TaxInclusiveAmount"), "2360");
    EXPECT_EQ(q("/inv:Invoice/cac:LegalMonetaryTotal/cbc:PayableAmount"), "2036");
    // Without withholding both are the grand total.
    TSorgu t(Olustur(TLFatura()));
    EXPECT_EQ(t("/inv:Invoice/cac:LegalMonetaryTotal/cbc:TaxInclusiveAmount"),
              t("/inv:Invoice/cac:LegalMonetaryTotal/cbc:PayableAmount"));
}

// A return names the invoices it returns, between the order and the dispatch references; other
// invoice types write none of them.
TEST(UBLFaturaOlustur, ReturnInvoiceReferences) {
    // Order number, despatch note and returned invoices are all filled, so that the position of
    // the billing references between their neighbours can be checked; the UBL schema prescribes
    // this order.
    TFaturaBilgisi b = TemelBelge();
    b.FaturaProfili = QStringLiteral("TEMELFATURA");
    b.EFaturaTipi = QStringLiteral("IADE");
    b.SiparisNo = QStringLiteral("S-1");
    b.IrsaliyeNo = QStringLiteral("A-5");
    b.IrsaliyeTarihi = Gun(2024, 3, 4);
    b.IadeEdilenFaturalar = {{QStringLiteral("XYZ2024000000012"), Gun(2024, 2, 20)},
                             {QStringLiteral("XYZ2024000000015"), Gun(2024, 2, 27)}};
    TSorgu q(Olustur(b));
    const char* r = "/inv:Invoice/cac:BillingReference/cac:InvoiceDocumentReference/";
    EXPECT_EQ(q((std::string(r) + "cbc:ID").c_str()), "XYZ2024000000012|XYZ2024000000015");
    EXPECT_EQ(q((std::string(r) + "cbc:IssueDate").c_str()), "2024-02-20|2024-02-27");
    // Looks back from the first billing reference and, below, ahead from the last one, so neither
    // neighbour may stand between the two.
    EXPECT_EQ(q("count(/inv:Invoice/cac:BillingReference[1]/preceding-sibling::cac:OrderReference)"), "1");
    EXPECT_EQ(
        q("count(/inv:Invoice/cac:BillingReference[2]/following-sibling::cac:DespatchDocumentReference)"),
        "1");
    // The list of returned invoices stays filled; changing the type alone must be enough to leave
    // the references out.
    b.EFaturaTipi = QStringLiteral("SATIS");
    EXPECT_EQ(TSorgu(Olustur(b))("count(//cac:BillingReference)"), "0");
}

// The export buyer's address is in the account's country; the customs authority and the seller stay
// in Türkiye.
TEST(UBLFaturaOlustur, ExportBuyerCountry) {
    // An export invoice has two customer parties: the buyer abroad under BuyerCustomerParty and
    // the customs authority under AccountingCustomerParty. Only the first follows the account's
    // country.
    TFaturaBilgisi b = IhracatFaturasi();
    b.CariKaydi.Ulke = QStringLiteral("ALMANYA");
    TSorgu q(Olustur(b));
    EXPECT_EQ(q("/inv:Invoice/cac:BuyerCustomerParty/cac:Party/cac:PostalAddress/cac:Country/cbc:Name"),
              "ALMANYA");
    // The spelling differs from the seller's "TÜRKİYE", and the comparison is exact, so the two
    // texts cannot be swapped.
    EXPECT_EQ(q("/inv:Invoice/cac:AccountingCustomerParty/cac:Party/cac:PostalAddress/cac:Country/cbc:Name"),
              "Türkiye");
    EXPECT_EQ(q("/inv:Invoice/cac:AccountingSupplierParty/cac:Party/cac:PostalAddress/cac:Country/cbc:Name"),
              "TÜRKİYE");
    // An account without a country falls back to Türkiye, in the seller's spelling.
    b.CariKaydi.Ulke.clear();
    EXPECT_EQ(TSorgu(Olustur(b))(
                  "/inv:Invoice/cac:BuyerCustomerParty/cac:Party/cac:PostalAddress/cac:Country/cbc:Name"),
              "TÜRKİYE");
}

} // namespace
