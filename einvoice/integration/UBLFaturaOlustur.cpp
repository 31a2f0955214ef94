/*
 * Turns one invoice record into the lines of a UBL 2.1 XML document for the Turkish e-invoice and
 * e-archive profiles. UBLXMLOlustur puts the prefix rules in force, creates an empty document and
 * hands it to a writer, which first fixes the currency, the exemption flags and the parsed
 * addresses and then fills the document section by section, ending with the invoice lines. The
 * sections only read those shared values, so they must be set first. Numbers pass through
 * SayiMetni, which formats digits itself and leaves extreme values to a pattern formatter. With
 * automatic node creation on, asking for an element creates it, which is why optional fields are
 * tested before their element is touched.
 */
#include "einvoice/integration/UBLFaturaOlustur.h"

#include "core/lib/Donusumler.h"
#include "core/lib/DonusumlerAdres.h"
#include "core/lib/Numaralandirmalar.h"
#include "einvoice/integration/Araclar_IrsaliyeAyristir.h"
#include "einvoice/integration/EFaturaProfili.h"
#include "einvoice/ubl/UBLInvoice21.h"
#include "einvoice/ubl/UBLYardimcilari.h"
#include "platform/types/FormatFloat.h"
#include "platform/types/FormatSettings.h"

#include <QHash>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace UBLFaturaOlustur {

// Reaches the caller through the hata argument of UBLXMLOlustur when the document cannot be
// created.
const QString XMLBileseniEksikMesaji = QStringLiteral("Windows xml bileşeni eksik.");

namespace {

using namespace UBLInvoice21;
using Extended = long double;
using Donusumler::TPostaAdresi;
using NodePtr = std::shared_ptr<XMLBaglama::IXMLNode>;

// Name and code of VAT are shared by the invoice's subtotals and those of the lines, so both
// levels name the tax alike.
const QString KDVAdi = QStringLiteral("Katma Değer Vergisi");
const QString KDVKodu = QStringLiteral("0015");

// Currency is a fixed-point number with four decimals: a raw value of 123400 is 12.34. Dividing as
// long double keeps digits that a double could lose on large amounts.
Extended Deger(Currency c) {
    return Extended(c.raw()) / Extended(10000);
}

// Prefix rules in force for one build.
struct TOnekKapsami {
    // The rules are added and removed in a pair, and the destructor runs on every way out of the
    // scope, early returns and exceptions included. A copy of this object would remove them twice.
    TOnekKapsami() { UBLYardimcilari::UBLIsimAlanlariniEkle(); }
    ~TOnekKapsami() { UBLYardimcilari::UBLIsimAlanlariniKaldir(); }
};

// Writes a single invoice. The counters start at zero and are never reset, so a second document
// needs a new writer. Yaz is the only entry point, because the section methods rely on the state
// it prepares.
class TYazici {
public:
    TYazici(const TFaturaBilgisi& b, const QString& no) : B(b), No(no) {}

    void Yaz(IXMLInvoiceType& f);

private:
    // Both are references, not copies: the invoice and the number must outlive the writer.
    // UBLXMLOlustur uses it as a temporary within one statement, which keeps to that.
    const TFaturaBilgisi& B;
    const QString& No;
    // Currency code put on every amount and named as the document's currency. It stays TRY unless
    // Yaz finds an invoice issued in its original foreign currency.
    QString Para = QStringLiteral("TRY");
    // Doviz goes together with Para: it selects the foreign-currency figures that Para labels.
    // Changing one without the other would put a currency code on amounts of another currency.
    bool Doviz = false, KDVIstisna = false, OTVIstisna = false;
    // The first counter hands out its value and then rises, so additional documents are numbered
    // from 0. The second rises before use, so tax subtotals are numbered from 1, running on from
    // ÖTV into VAT.
    int EkBelgeSayaci = 0, AltToplamSayaci = 0;
    Donusumler::TAdiSOyadi MusteriAdi, FirmaAdi;
    TPostaAdresi FirmaAdresi, MusteriAdresi;

    // Unit codes of the unit texts met so far: the lookup lower-cases every name of the unit table,
    // and an invoice names only a few units over all its lines.
    QHash<QString, QString> BirimKodlari;

    int EkBelgeSiraNo() { return EkBelgeSayaci++; }
    // Looks the text up in the cache and asks the unit table only on a miss. The key is the exact
    // text, so two spellings of a unit take two entries. The reference points into the hash and
    // may be invalid after the next insertion; use it at once.
    const QString& BirimKodu(const QString& birim) {
        auto it = BirimKodlari.find(birim);
        if (it == BirimKodlari.end()) it = BirimKodlari.insert(birim, UBLYardimcilari::BirimKoduBul(birim));
        return it.value();
    }
    // Picks the document-currency or the TL side of a total, in step with the code in Para.
    Currency Sec(const TAltToplam& t) const { return Doviz ? t.Belge : t.TL; }

    // Labels the amount with Para but converts nothing: the caller must pass a figure already in
    // the document's currency. It is rounded to two decimals here, so sums should be formed before
    // the call.
    void Tutar(const NodePtr& n, Extended x) const {
        n->SetAttribute(QStringLiteral("currencyID"), Para);
        n->SetText(SayiMetni(x, 2));
    }
    void Tutar(const NodePtr& n, Currency c) const { Tutar(n, Deger(c)); }
    static void Metin(const NodePtr& n, const QString& s) { n->SetText(s); }
    static void Kimlik(const NodePtr& n, const QString& sema, const QString& s) {
        n->SetAttribute(QStringLiteral("schemeID"), sema);
        n->SetText(s);
    }
    static QString Tarih(TDateTime t) { return Donusumler::IsoTarihMetni(t); }
    static QString Yuzde(Extended x) { return SayiMetni(x, 2); }

    void Baslik(IXMLInvoiceType& f);
    void Notlar(IXMLInvoiceType& f);
    void Referanslar(IXMLInvoiceType& f);
    void Imza(IXMLInvoiceType& f);
    void Taraflar(IXMLInvoiceType& f);
    void Odeme(IXMLInvoiceType& f);
    void Kurlar(IXMLInvoiceType& f);
    void Vergiler(IXMLInvoiceType& f);
    void Toplamlar(IXMLInvoiceType& f);
    void Satir(IXMLInvoiceType& f, int k, const TSatirBilgisi& s);
};

// Both sides are upper-cased by the Turkish rules, so that i pairs with İ and ı with I; a plain
// upper-casing would miss such words. The test is for a substring anywhere in the text, not for
// whole words.
bool MetinIcerirMi(const QString& metin, std::initializer_list<const char*> liste) {
    const QString m = Donusumler::BuyukHarfTR(metin);
    for (const char* s : liste)
        if (m.contains(Donusumler::BuyukHarfTR(QString::fromUtf8(s)))) return true;
    return false;
}

// Completes neighbourhood, avenue and street with their abbreviations, joins them into StreetName
// and writes the rest. District and city are written even when empty, the other optional parts
// only when filled. A blank country becomes TÜRKİYE.
void UBLAdresiniYaz(const std::shared_ptr<IXMLAddressType_cac>& e, const TPostaAdresi& a,
                    const QString& ulke = QString()) {
    if (!e) return;
    QString mahalle = a.Mahalle, cadde = a.Cadde, sokak = a.Sokak;
    // The patterns begin with a blank, so the abbreviation must start a later word: "Moda Mah" is
    // left alone, while "Mahmutbey" matches nothing and becomes "Mahmutbey MH.". An empty part
    // gets no suffix, which would otherwise stand alone in the street name.
    if (!mahalle.isEmpty() &&
        !MetinIcerirMi(mahalle, {" MAHALLESİ", " MAHALLE", " MAH", " MAH.", " MH", " MH.", " MH,", " MAH,"}))
        mahalle += QStringLiteral(" MH.");
    if (!cadde.isEmpty() &&
        !MetinIcerirMi(cadde, {" CADDESİ", " CADDE", " CAD", " CAD.", " CD", " CD.", " CD,"}))
        cadde += QStringLiteral(" CD.");
    if (!sokak.isEmpty() &&
        !MetinIcerirMi(sokak, {" SOKAĞI", " SOKAK", " SOK", " SOK.", " SK", " SK.", " SK,", " SOK,"}))
        sokak += QStringLiteral(" SK.");
    if (!a.Daire.isEmpty()) e->Room()->SetText(a.Daire);
    // With all four parts empty only the joining blanks remain; trimming removes them and no
    // StreetName is created.
    const QString sokakAdi = (mahalle + u' ' + cadde + u' ' + sokak + u' ' + a.Diger).trimmed();
    if (!sokakAdi.isEmpty()) e->StreetName()->SetText(sokakAdi);
    if (!a.Kapi.isEmpty()) e->BuildingNumber()->SetText(a.Kapi);
    e->CitySubdivisionName()->SetText(a.Ilce);
    e->CityName()->SetText(a.Il);
    if (!a.PostaKodu.isEmpty()) e->PostalZone()->SetText(a.PostaKodu);
    e->Country()->Name()->SetText(ulke.trimmed().isEmpty() ? QStringLiteral("TÜRKİYE") : ulke.trimmed());
}

// The discount's factor with the decimals it needs to be exact (0.1, 0.125, 0.2125), at most 12.
QString CarpanMetni(Extended oran) {
    // Tries 2 to 11 decimals and stops at the first rounding that matches within 1e-12, a margin
    // that absorbs binary noise. 0.2125 fails at 0.21 and at three decimals and matches at four.
    // One third never matches and falls through to twelve decimals, 0.333333333333.
    for (int ondalik = 2; ondalik < 12; ++ondalik) {
        const Extended ust = std::pow(Extended(10), ondalik);
        const Extended yuvarlak = std::round(oran * ust) / ust;
        if (std::fabs(oran - yuvarlak) < 1e-12L) return SayiMetni(yuvarlak, ondalik);
    }
    return SayiMetni(oran, 12);
}

void TYazici::Yaz(IXMLInvoiceType& f) {
    // A foreign currency counts only when the invoice is also marked as issued in it; otherwise
    // the TL figures and TRY stay in use.
    if (B.OrjinalDoviz == 1 && B.DovizCinsi != 0) {
        Para = DovizKoduMetni(B.DovizCinsi);
        Doviz = true;
    }
    // The invoice type alone does not make an exemption: a reason code must be given too. The
    // flags let zero-tax subtotals through and have the reason written in them, for VAT and ÖTV
    // separately.
    KDVIstisna = B.EFaturaTipi == u"ISTISNA" && !B.KDVIstisnaSebebi.Deger.isEmpty();
    OTVIstisna = B.EFaturaTipi == u"ISTISNA" && !B.OTVIstisnaSebebi.Deger.isEmpty();
    {
        // The inner trim keeps an empty second address line from leaving two blanks before the
        // district and city.
        const QString firma = ((B.Firma.ADRES1.trimmed() + u' ' + B.Firma.ADRES2.trimmed()).trimmed() + u' ' +
                               B.Firma.ADRES_ILILCE)
                                  .trimmed();
        Donusumler::AdresAyristir(firma, FirmaAdresi);
        Donusumler::AdresAyristir((B.MusteriAdresi.Adres.trimmed() + u' ' + B.MusteriAdresi.IlIlce).trimmed(),
                                  MusteriAdresi);
        MusteriAdi = Donusumler::AdSoyadAyir(B.MusteriAdresi.Unvani);
        FirmaAdi = Donusumler::AdSoyadAyir(B.Firma.UNVANI);
        // The split keeps the blank before the family name; the invoice's first name does not.
        MusteriAdi.Adi = MusteriAdi.Adi.trimmed();
        FirmaAdi.Adi = FirmaAdi.Adi.trimmed();
    }

    static const std::pair<const char*, const char*> kOnekler[] = {
        {"cac", "urn:oasis:names:specification:ubl:schema:xsd:CommonAggregateComponents-2"},
        {"xades", "http://uri.etsi.org/01903/v1.3.2#"},
        {"udt", "urn:un:unece:uncefact:data:specification:UnqualifiedDataTypesSchemaModule:2"},
        {"cbc", "urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2"},
        {"ccts", "urn:un:unece:uncefact:documentation:2"},
        {"ubltr", "urn:oasis:names:specification:ubl:schema:xsd:TurkishCustomizationExtensionComponents"},
        {"qdt", "urn:oasis:names:specification:ubl:schema:xsd:QualifiedDatatypes-2"},
        {"ext", "urn:oasis:names:specification:ubl:schema:xsd:CommonExtensionComponents-2"},
        {"ds", "http://www.w3.org/2000/09/xmldsig#"},
        {"xsi", "http://www.w3.org/2001/XMLSchema-instance"},
    };
    // These go on the root element before any section adds its own elements. The xsi entry is also
    // the one that the schemaLocation attribute below uses.
    for (const auto& [onek, uri] : kOnekler)
        f.DeclareNamespace(QString::fromLatin1(onek), QString::fromLatin1(uri));
    // The value is a pair, namespace and then schema location. The blank at the end of the first
    // literal separates the two once the compiler has joined them.
    f.SetAttributeNS(QStringLiteral("xsi:schemaLocation"),
                     QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"),
                     QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:Invoice-2 "
                                    "..\\xsdrt\\maindoc\\UBL-Invoice-2.1.xsd"));

    // Baslik also calls Notlar and Referanslar, so those two do not appear in this list.
    Baslik(f);
    Imza(f);
    Taraflar(f);
    Odeme(f);
    Kurlar(f);
    Vergiler(f);
    Toplamlar(f);
    for (size_t k = 0; k < B.Satirlar.size(); ++k)
        Satir(f, int(k), B.Satirlar[k]);
}

void TYazici::Baslik(IXMLInvoiceType& f) {
    // Nothing is assigned here: asking for ExtensionContent creates it empty. UBL-TR places the
    // XML signature inside this element, so it has to exist although no text goes in.
    f.UBLExtensions()->Add()->ExtensionContent();
    Metin(f.UBLVersionID(), QStringLiteral("2.1"));
    Metin(f.CustomizationID(), QStringLiteral("TR1.2"));
    // The e-archive variants, such as mail or internet delivery, differ only inside the program:
    // the document names one common profile for them. Other profiles are written as they stand.
    Metin(f.ProfileID(), EFaturaProfili::EArsivProfiliMi(B.FaturaProfili) ? QStringLiteral("EARSIVFATURA")
                                                                          : B.FaturaProfili);
    // Integrator 2 gets the record's own number as ID. Integrator 1 gets none while the number is
    // empty or still "Otomatik". For the others the given number is written as it is.
    if (B.Entegrator == 2)
        Metin(f.ID(), QString::number(B.IslemID));
    else if (B.Entegrator != 1 || (!No.isEmpty() && No != u"Otomatik"))
        Metin(f.ID(), No);
    Metin(f.CopyIndicator(), QStringLiteral("false"));
    Metin(f.UUID(), B.UUID.trimmed());
    Metin(f.IssueDate(), Tarih(B.Tarih));
    if (B.Saat.left(2).toInt() > 0) Metin(f.IssueTime(), B.Saat + QStringLiteral(":00"));
    Metin(f.InvoiceTypeCode(), B.EFaturaTipi);
    Notlar(f);
    Metin(f.DocumentCurrencyCode(), Para);
    Metin(f.LineCountNumeric(), QString::number(B.Satirlar.size()));
    Referanslar(f);
}

void TYazici::Notlar(IXMLInvoiceType& f) {
    auto not_ = [&](const QString& s) { f.Note()->Add()->SetText(s); };
    // The amount in words is taken from the TL total even when the document's currency is foreign.
    not_(QStringLiteral("YALNIZ : ") + Donusumler::TutarTLKurusMetni(B.GenelToplam.TL));
    if (B.DovizCinsi > 0) {
        not_(QStringLiteral("ONLY : ") + B.GenelToplamIngilizce.toUpper());
        not_(QStringLiteral("Döviz Kuru : ") + SysUtils::FormatFloat(QStringLiteral("#.####"), B.DovizKuru) +
             QStringLiteral(" TL/") + Para);
    }
    if (!B.Notlar2.isEmpty()) {
        // Each line of the memo becomes a note of its own: "a\r\nb\r\n" gives the two notes a and
        // b. A blank line in the middle still gives an empty note.
        QString n = B.Notlar2;
        n.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (n.endsWith(u'\n')) n.chop(1); // a memo's last line break starts no line
        for (const QString& satir : n.split(u'\n'))
            not_(satir);
    }
    if (!EFaturaProfili::EArsivProfiliMi(B.FaturaProfili) && B.VadesiMetni.size() > 3)
        not_(QStringLiteral("Vadesi : ") + B.VadesiMetni);
    if (B.EArsivIrsaliyeYerineGecer) not_(QStringLiteral("İrsaliye Yerine Geçer"));
    if (EFaturaProfili::EArsivMailProfiliMi(B.FaturaProfili) && B.EArsivIrsaliyeYerineGecer)
        not_(QStringLiteral("E-Arşiv İzni Kapsamında Elektronik Olarak iletilmiştir."));
}

void TYazici::Referanslar(IXMLInvoiceType& f) {
    if (!B.SiparisNo.isEmpty()) Metin(f.OrderReference()->ID(), B.SiparisNo);
    if (Donusumler::TarihDoluMu(B.SiparisTarihi))
        Metin(f.OrderReference()->IssueDate(), Tarih(B.SiparisTarihi));

    // A return names the invoices it returns; receivers refuse a return without them.
    if (B.EFaturaTipi == u"IADE")
        for (const TBelgeReferansi& r : B.IadeEdilenFaturalar) {
            auto d = f.BillingReference()->Add()->InvoiceDocumentReference();
            Metin(d->ID(), r.BelgeNo);
            Metin(d->IssueDate(), Tarih(r.Tarih));
        }

    Araclar_IrsaliyeAyristir::TIrsaliyeler irsaliyeler;
    // Delivery notes are picked out of the free text in Notlar1. An entry whose date cannot be
    // read, or is zero, is passed over, since the reference needs an issue date.
    Araclar_IrsaliyeAyristir::IrsaliyeReferansAyikla(B.Notlar1, irsaliyeler);
    for (const auto& i : irsaliyeler) {
        TDateTime t;
        if (!SysUtils::TryStrToDate(i.IrsaliyeTarihi, t) || t.value == 0) continue;
        auto r = f.DespatchDocumentReference()->Add();
        Metin(r->ID(), i.IrsaliyeNo);
        Metin(r->IssueDate(), Tarih(t));
    }
    // The invoice's own delivery note is a fallback for a text that named none; with entries found
    // in the text it is not added, which avoids listing the same note twice.
    if (irsaliyeler.empty() && Donusumler::TarihDoluMu(B.IrsaliyeTarihi)) {
        auto r = f.DespatchDocumentReference()->Add();
        Metin(r->ID(), B.IrsaliyeNo);
        Metin(r->IssueDate(), Tarih(B.IrsaliyeTarihi));
    }

    // What follows exists only for e-archive invoices, which state their way of delivery as
    // additional documents.
    if (!EFaturaProfili::EArsivProfiliMi(B.FaturaProfili)) return;
    // Stores a key and its value as a document: the key goes into DocumentTypeCode, the value into
    // DocumentType. The ID is the running number from 0, and the date is the invoice's, whatever
    // the value is about.
    auto ek = [&](const QString& kod, const QString& deger) {
        auto r = f.AdditionalDocumentReference()->Add();
        Metin(r->ID(), QString::number(EkBelgeSiraNo()));
        Metin(r->IssueDate(), Tarih(B.Tarih));
        Metin(r->DocumentTypeCode(), kod);
        Metin(r->DocumentType(), deger);
    };
    ek(QStringLiteral("SendingType"), EFaturaProfili::EArsivMailProfiliMi(B.FaturaProfili)
                                          ? QStringLiteral("ELEKTRONIK")
                                          : QStringLiteral("KAGIT"));
    // Sales over the internet add the web address, and the carrier and shipping date where known;
    // the other e-archive profiles end here.
    if (!EFaturaProfili::EArsivInternetProfiliMi(B.FaturaProfili)) return;
    ek(QStringLiteral("WebURL"), B.Firma.WEB);
    if (!B.EArsivTasiyisiciUnvani.trimmed().isEmpty())
        ek(QStringLiteral("PartyName"), B.EArsivTasiyisiciUnvani);
    if (Donusumler::TarihDoluMu(B.EArsivGonderimTarihi))
        ek(QStringLiteral("SendingDate"), Tarih(B.EArsivGonderimTarihi));
    // Length decides the kind of number: 11 characters is a person's TCKN, anything else is taken
    // as a VKN. Trimming comes first so that blanks do not change the count.
    const QString tc = B.EArsivTasiyiciTCNo.trimmed();
    if (!tc.isEmpty()) {
        ek(QStringLiteral("IdentificationType"),
           tc.size() == 11 ? QStringLiteral("TCKN") : QStringLiteral("VKN"));
        ek(QStringLiteral("IdentificationValue"), B.EArsivTasiyiciTCNo);
    }
}

// Describes who signs and where the signature is found; the cryptographic signature itself is not
// made here.
void TYazici::Imza(IXMLInvoiceType& f) {
    const auto& F = B.Firma;
    auto imza = f.Signature()->Add();
    Kimlik(imza->ID(), QStringLiteral("VKN_TCKN"), F.VERGI_NO);
    auto taraf = imza->SignatoryParty();
    Kimlik(taraf->PartyIdentification()->Add()->ID(),
           F.VERGI_NO.trimmed().size() == 11 ? QStringLiteral("TCKN") : QStringLiteral("VKN"), F.VERGI_NO);
    if (B.Entegrator == 2) Metin(taraf->PartyName()->Name(), F.UNVANI);
    UBLAdresiniYaz(taraf->PostalAddress(), FirmaAdresi);
    if (B.Entegrator == 2) {
        Metin(taraf->PartyTaxScheme()->TaxScheme()->Name(), F.VERGI_DAIRESI);
        taraf->Contact()->Telephone();
    }
    // A fragment within the same document: the signature element must carry the same Id without
    // the leading #. The prefix depends on the integrator, so number X gives #Signature_X or, for
    // integrator 2, #Sign-Id-SignatureId-X.
    Metin(imza->DigitalSignatureAttachment()->ExternalReference()->URI(),
          (B.Entegrator == 2 ? QStringLiteral("#Sign-Id-SignatureId-") : QStringLiteral("#Signature_")) + No);
}

void TYazici::Taraflar(IXMLInvoiceType& f) {
    const auto& F = B.Firma;
    {
        auto p = f.AccountingSupplierParty()->Party();
        if (!F.WEB.isEmpty()) Metin(p->WebsiteURI(), F.WEB);
        Kimlik(p->PartyIdentification()->Add()->ID(),
               F.VERGI_NO.size() == 11 ? QStringLiteral("TCKN") : QStringLiteral("VKN"), F.VERGI_NO);
        if (!F.MersisNo.isEmpty())
            Kimlik(p->PartyIdentification()->Add()->ID(), QStringLiteral("MERSISNO"), F.MersisNo);
        if (!F.TicSicNo.isEmpty())
            Kimlik(p->PartyIdentification()->Add()->ID(), QStringLiteral("TICARETSICILNO"), F.TicSicNo);
        Metin(p->PartyName()->Name(), F.UNVANI);
        UBLAdresiniYaz(p->PostalAddress(), FirmaAdresi);
        Metin(p->PartyTaxScheme()->TaxScheme()->Name(), F.VERGI_DAIRESI);
        auto c = p->Contact();
        if (!F.TELEFON.isEmpty()) Metin(c->Telephone(), F.TELEFON);
        if (!F.FAKS.isEmpty()) Metin(c->Telefax(), F.FAKS);
        if (!F.EMAIL.isEmpty()) Metin(c->ElectronicMail(), F.EMAIL);
        // An 11-character number marks a natural person, whose first and family names are needed
        // besides the trade name. They come from the split that Yaz made.
        if (F.VERGI_NO.size() == 11) {
            Metin(p->Person()->FirstName(), FirmaAdi.Adi);
            Metin(p->Person()->FamilyName(), FirmaAdi.Soyadi);
        }
    }

    const auto& C = B.CariKaydi;
    const auto& M = B.MusteriAdresi;
    const bool ihracat = EFaturaProfili::IhracatProfiliMi(B.FaturaProfili);
    const bool yolcu = EFaturaProfili::YolcuBeraberProfiliMi(B.FaturaProfili);
    auto p = f.AccountingCustomerParty()->Party();
    // For export and accompanied-baggage sales the customer is the fixed customs authority. The
    // real buyer follows below as BuyerCustomerParty, so both parts must be kept in step.
    if (ihracat || yolcu) {
        p->WebsiteURI();
        Kimlik(p->PartyIdentification()->Add()->ID(), QStringLiteral("VKN"), QStringLiteral("1460415308"));
        Metin(p->PartyName()->Name(), QStringLiteral("Gümrük ve Ticaret Bakanlığı"));
        auto a = p->PostalAddress();
        a->Room();
        Metin(a->StreetName(), QStringLiteral("Üniversiteler Mh. Dumlupınar Bulvarı"));
        a->BuildingName();
        Metin(a->BuildingNumber(), QStringLiteral("151"));
        Metin(a->CitySubdivisionName(), QStringLiteral("Çankaya"));
        Metin(a->CityName(), QStringLiteral("Ankara"));
        Metin(a->Country()->Name(), QStringLiteral("Türkiye"));
        Metin(p->PartyTaxScheme()->TaxScheme()->Name(), QStringLiteral("Ulus"));
    } else {
        if (!C.Web.isEmpty()) Metin(p->WebsiteURI(), C.Web);
        // With 11 characters the buyer is a person: TCKN, and Person instead of PartyName. With 10
        // the number is a VKN. With 9 or fewer, or none, the filler 1111111111 is written so that
        // the identification is never empty.
        const int n = int(M.VergiNo.size());
        if (n == 11)
            Kimlik(p->PartyIdentification()->Add()->ID(), QStringLiteral("TCKN"), M.VergiNo);
        else
            Kimlik(p->PartyIdentification()->Add()->ID(), QStringLiteral("VKN"),
                   n > 9 ? M.VergiNo : QStringLiteral("1111111111"));
        if (n < 11) Metin(p->PartyName()->Name(), M.Unvani);
        UBLAdresiniYaz(p->PostalAddress(), MusteriAdresi);
        Metin(p->PartyTaxScheme()->TaxScheme()->Name(), M.VergiDairesi);
        auto c = p->Contact();
        if (!C.Is_Telefonu1.isEmpty()) Metin(c->Telephone(), C.Is_Telefonu1);
        if (!C.Faks1.isEmpty()) Metin(c->Telefax(), C.Faks1);
        if (!C.Eposta.isEmpty()) Metin(c->ElectronicMail(), C.Eposta);
        if (n == 11) {
            Metin(p->Person()->FirstName(), MusteriAdi.Adi);
            Metin(p->Person()->FamilyName(), MusteriAdi.Soyadi);
        }
    }

    if (ihracat) {
        auto b = f.BuyerCustomerParty()->Party();
        Kimlik(b->PartyIdentification()->Add()->ID(), QStringLiteral("PARTYTYPE"), QStringLiteral("EXPORT"));
        // A natural person abroad is named through Person further down, a company through
        // PartyName; the legal entity is written for both.
        if (!C.Ihracat_GercekKisi) Metin(b->PartyName()->Name(), C.Unvani);
        // The buyer's country must be passed on here, because without it the address would say
        // TÜRKİYE.
        UBLAdresiniYaz(b->PostalAddress(), MusteriAdresi, C.Ulke);
        auto tuzel = b->PartyLegalEntity()->Add();
        Metin(tuzel->RegistrationName(), C.Ihracat_ResmiUnvan);
        Metin(tuzel->CompanyID(), C.Ihracat_VKN);
        if (C.Ihracat_GercekKisi) {
            Metin(b->Person()->FirstName(), MusteriAdi.Adi);
            Metin(b->Person()->FamilyName(), MusteriAdi.Soyadi);
        }
    } else if (yolcu) {
        auto b = f.BuyerCustomerParty()->Party();
        Kimlik(b->PartyIdentification()->Add()->ID(), QStringLiteral("PARTYTYPE"), QStringLiteral("TAXFREE"));
        UBLAdresiniYaz(b->PostalAddress(), MusteriAdresi);
        auto kisi = b->Person();
        Metin(kisi->FirstName(), MusteriAdi.Adi);
        Metin(kisi->FamilyName(), MusteriAdi.Soyadi);
        Metin(kisi->NationalityID(), C.Turist_Uyrugu);
        auto h = kisi->FinancialAccount();
        Metin(h->ID(), C.Turist_BankaHesapNo);
        Metin(h->CurrencyCode(), C.Turist_BankaDovizCinsi);
        Metin(h->PaymentNote(), C.Turist_OdemeNotu);
        Metin(h->FinancialInstitutionBranch()->Name(), C.Turist_BankaSube);
        Metin(h->FinancialInstitutionBranch()->FinancialInstitution()->Name(), C.Turist_BankaAdi);
        Metin(kisi->IdentityDocumentReference()->ID(), C.Turist_Pasaport_No);
        Metin(kisi->IdentityDocumentReference()->IssueDate(), Tarih(C.Turist_Pasaport_Tarihi));

        // A tourist's invoice also names the intermediary that handles the tax refund, identified
        // by its number and its mailbox label.
        auto t = f.TaxRepresentativeParty();
        Kimlik(t->PartyIdentification()->Add()->ID(), QStringLiteral("ARACIKURUMVKN"), C.AraciKurum_VKN);
        Kimlik(t->PartyIdentification()->Add()->ID(), QStringLiteral("ARACIKURUMETIKET"),
               C.AraciKurum_Adres_Urn);
        Metin(t->PartyName()->Name(), C.AraciKurum_Unvani);
        auto a = t->PostalAddress();
        Metin(a->Room(), C.AraciKurum_Adres_Daire);
        Metin(a->StreetName(), (C.AraciKurum_Adres_Cadde + u' ' + C.AraciKurum_Adres_Sokak).trimmed());
        Metin(a->BlockName(), C.AraciKurum_Adres_Blok);
        Metin(a->BuildingName(), C.AraciKurum_Adres_Bina);
        Metin(a->BuildingNumber(), C.AraciKurum_Adres_Kapi);
        Metin(a->CitySubdivisionName(), C.AraciKurum_Adres_Ilce);
        Metin(a->CityName(), C.AraciKurum_Adres_Il);
        Metin(a->PostalZone(), C.AraciKurum_Adres_PostaKodu);
        Metin(a->Region(), C.AraciKurum_Adres_Semt);
        Metin(a->District(), C.AraciKurum_Adres_Mahalle);
        Metin(a->Country()->Name(), C.AraciKurum_Adres_Ulke);
    }
}

void TYazici::Odeme(IXMLInvoiceType& f) {
    // Only internet sales carry payment details. The test precedes the first Add, so other
    // profiles get no empty PaymentMeans.
    if (!EFaturaProfili::EArsivInternetProfiliMi(B.FaturaProfili)) return;
    auto m = f.PaymentMeans()->Add();
    Metin(m->PaymentMeansCode(), B.EArsivOdemeSekli);
    Metin(m->PaymentDueDate(), Tarih(B.EArsivOdemeTarihi));
    if (B.EArsivOdemeSekli == u"1") {
        Metin(m->PaymentChannelCode(), B.EArsivOdemeAracisiKodu);
        Metin(m->InstructionNote(), B.EArsivOdemeAracisiKodu);
    } else if (B.EArsivOdemeSekli == u"97") {
        Metin(m->InstructionNote(), B.EArsivOdemeSekliDigerAciklamasi);
    }
    // Depends on the explanation alone, not on the payment code, so terms can appear beside any
    // way of payment.
    if (!B.EArsivOdemeSekliDigerAciklamasi.trimmed().isEmpty()) {
        auto t = f.PaymentTerms();
        Metin(t->Note(), B.EArsivOdemeSekliDigerAciklamasi);
        Metin(t->PaymentDueDate(), Tarih(B.Vadesi));
    }
}

void TYazici::Kurlar(IXMLInvoiceType& f) {
    // A TRY invoice has nothing to convert, so none of the four rate elements is created.
    if (!Doviz) return;
    const QString kur = Donusumler::SayiBicimle(QStringLiteral("#.####"), Extended(B.DovizKuru));
    // The same rate, TL for one unit of the foreign currency with at most four decimals, goes into
    // all four uses: tax, pricing, payment and alternative payment.
    for (auto e : {f.TaxExchangeRate(), f.PricingExchangeRate(), f.PaymentExchangeRate(),
                   f.PaymentAlternativeExchangeRate()}) {
        Metin(e->SourceCurrencyCode(), Para);
        Metin(e->TargetCurrencyCode(), QStringLiteral("TRY"));
        Metin(e->CalculationRate(), kur);
    }
}

void TYazici::Vergiler(IXMLInvoiceType& f) {
    auto toplam = f.TaxTotal()->Add();
    // The total comes from the invoice's own sums, not from adding the subtotals below, so
    // skipping a subtotal does not change it. Withheld VAT is reported separately at the end.
    Tutar(toplam->TaxAmount(), Sec(B.KDV) + Sec(B.OTV));
    for (const TOTVDagilimi& o : B.OTVDagilimi) {
        // A zero amount is written only under an ÖTV exemption, where the subtotal carries the
        // reason. The test is on the TL amount even if the foreign one is then written.
        if (!(o.OTV > Currency(0) || (o.OTV == Currency(0) && OTVIstisna))) continue;
        auto a = toplam->TaxSubtotal()->Add();
        Tutar(a->TaxAmount(), Doviz ? o.OTVDoviz : o.OTV);
        Metin(a->CalculationSequenceNumeric(), QString::number(++AltToplamSayaci));
        Metin(a->Percent(), SayiMetni(Extended(o.Oran), 2, true));
        auto kat = a->TaxCategory();
        if (OTVIstisna) {
            Metin(kat->TaxExemptionReasonCode(), B.OTVIstisnaSebebi.Deger);
            Metin(kat->TaxExemptionReason(), B.OTVIstisnaSebebi.Metin);
        }
        Metin(kat->TaxScheme()->Name(), o.Kod.Metin);
        Metin(kat->TaxScheme()->TaxTypeCode(), o.Kod.Deger);
    }
    for (size_t i = 0; i < B.KDVDagilimi.size(); ++i) {
        const TKDVDagilimi& k = B.KDVDagilimi[i];
        const Currency matrah = Doviz ? k.Matrah_Doviz : k.MatrahTL, kdv = Doviz ? k.KDV_Doviz : k.KDVTL;
        auto kdvSemasi = [&](const std::shared_ptr<IXMLTaxCategoryType_cac>& kat) {
            Metin(kat->TaxScheme()->Name(), KDVAdi);
            Metin(kat->TaxScheme()->TaxTypeCode(), KDVKodu);
        };
        // Must stay ahead of the two skips below. A 0 percent record with no tax is written here
        // even when its base is zero; the later test would drop it. Code 351 and its text give
        // receivers the reason for the zero.
        if (k.Oran == 0 && k.KDVTL == Currency(0) && !KDVIstisna) {
            auto a = toplam->TaxSubtotal()->Add();
            Tutar(a->TaxableAmount(), matrah);
            Tutar(a->TaxAmount(), kdv);
            Metin(a->CalculationSequenceNumeric(), QString::number(++AltToplamSayaci));
            Metin(a->Percent(), Yuzde(k.Oran));
            auto kat = a->TaxCategory();
            Metin(kat->TaxExemptionReasonCode(), QStringLiteral("351"));
            Metin(kat->TaxExemptionReason(), QStringLiteral("351 İstisna Olmayan Diğer"));
            kdvSemasi(kat);
            continue;
        }
        if (k.KDVTL < Currency(0)) continue;
        // A zero VAT at a rate without exemption: a subtotal only for a record that stands for tax
        // (a base of its own); the record itself decides, not a line of the same index.
        if (k.KDVTL == Currency(0) && !KDVIstisna && matrah == Currency(0)) continue;
        auto a = toplam->TaxSubtotal()->Add();
        if (!KDVIstisna) Tutar(a->TaxableAmount(), matrah);
        Tutar(a->TaxAmount(), kdv);
        Metin(a->CalculationSequenceNumeric(), QString::number(++AltToplamSayaci));
        Metin(a->Percent(), Yuzde(k.Oran));
        auto kat = a->TaxCategory();
        if (KDVIstisna) {
            Metin(kat->TaxExemptionReasonCode(), B.KDVIstisnaSebebi.Deger);
            Metin(kat->TaxExemptionReason(), B.KDVIstisnaSebebi.Metin);
        }
        kdvSemasi(kat);
    }

    // Without withheld VAT the method ends here and no WithholdingTaxTotal is created.
    if (!(B.KDVTevkifati.TL > Currency(0))) return;
    for (const TKDVTevkifatBilgisi& g : B.TevkifatGruplari) {
        auto w = f.WithholdingTaxTotal()->Add();
        Tutar(w->TaxAmount(), g.TevkifatTutari);
        auto a = w->TaxSubtotal()->Add();
        // The base of a withholding is the VAT, not the price: with 200 of VAT and 180 withheld,
        // the base is 200 and the tax amount 180.
        Tutar(a->TaxableAmount(), g.KDV);
        Tutar(a->TaxAmount(), g.TevkifatTutari);
        Metin(a->Percent(), Yuzde(g.GercekOran));
        Metin(a->TaxCategory()->TaxScheme()->Name(), g.TevkifatKoduMetni);
        Metin(a->TaxCategory()->TaxScheme()->TaxTypeCode(), g.TevkifatKodu);
    }
}

void TYazici::Toplamlar(IXMLInvoiceType& f) {
    auto t = f.LegalMonetaryTotal();
    // The figures build on each other: with a net amount of 100, VAT of 20 and 10 of it withheld,
    // the tax-inclusive amount is 120 and the payable amount 110.
    Tutar(t->LineExtensionAmount(), Sec(B.ToplamTutar));
    Tutar(t->TaxExclusiveAmount(), Sec(B.AraToplam));
    // With the whole VAT: the withheld part is left out of the payable amount only.
    Tutar(t->TaxInclusiveAmount(), Sec(B.GenelToplam) + Sec(B.KDVTevkifati));
    if (Sec(B.Indirim) != Currency(0)) Tutar(t->AllowanceTotalAmount(), Sec(B.Indirim));
    Tutar(t->PayableAmount(), Sec(B.GenelToplam));
}

// The index k counts from zero, while the line's ID counts from one.
void TYazici::Satir(IXMLInvoiceType& f, int k, const TSatirBilgisi& s) {
    const bool ihracat = EFaturaProfili::IhracatProfiliMi(B.FaturaProfili);
    auto l = f.InvoiceLine()->Add();
    Metin(l->ID(), QString::number(k + 1));
    if (ihracat) l->Note()->Add()->SetText(s.KABIN_MARKASI);
    auto miktar = l->InvoicedQuantity();
    miktar->SetAttribute(QStringLiteral("unitCode"), BirimKodu(s.Birim));
    miktar->SetText(SayiMetni(Extended(s.Miktar), 4));
    // The line's net amount comes from its own field, AraToplamHucresi; the tax bases further down
    // are taken from AraToplam.
    Tutar(l->LineExtensionAmount(), s.AraToplamHucresi);

    if (ihracat) {
        auto d = l->Delivery()->Add();
        auto a = d->DeliveryAddress();
        Metin(a->CitySubdivisionName(), s.TESLIM_ODEME_ILCE);
        Metin(a->CityName(), s.TESLIM_ODEME_SEHIR);
        Metin(a->Country()->Name(), s.TESLIM_ODEME_ULKE);
        Kimlik(d->DeliveryTerms()->Add()->ID(), QStringLiteral("INCOTERMS"), s.TESLIM_SEKLI);
        auto sh = d->Shipment();
        Metin(sh->ID(), QStringLiteral("1"));
        Metin(sh->GoodsItem()->Add()->RequiredCustomsID(), s.GTIP);
        Metin(sh->ShipmentStage()->Add()->TransportModeCode(), s.GONDERIM_SEKLI);
        auto paket = sh->TransportHandlingUnit()->Add()->ActualPackage()->Add();
        // A package number below 1 means none was given, and the ID is then left as empty text.
        Metin(paket->ID(), s.KABIN_NUMARASI >= 1 ? QString::number(s.KABIN_NUMARASI) : QString());
        Metin(paket->Quantity(), QString::number(s.KABIN_ADEDI));
        Metin(paket->PackagingTypeCode(), s.KABIN_CINSI);
    }

    // The factor is a fraction, not a percentage, and applies to the total before the discount: 25
    // off 200 is written with factor 0.125, amount 25 and base 200.
    if (s.IndirimOraniSatirOrtalama > 0) {
        auto a = l->AllowanceCharge()->Add();
        Metin(a->ChargeIndicator(), QStringLiteral("false"));
        Metin(a->MultiplierFactorNumeric(), CarpanMetni(Extended(s.IndirimOraniSatirOrtalama)));
        Tutar(a->Amount(), Extended(s.Indirim));
        Tutar(a->BaseAmount(), Extended(s.Toplam));
    }

    // Line taxes: VAT, income-tax withholding, ÖTV; the line's tax amount is the sum of what is written.
    std::shared_ptr<IXMLTaxTotalType_cac> vergi;
    Extended vergiToplami = 0;
    // Creates TaxTotal at the first subtotal, so an untaxed line gets no empty element, and adds
    // the amount to the sum. A new kind of line tax must come through here, or the line's tax
    // amount will not include it.
    auto altToplam = [&](Extended tutar) {
        if (!vergi) vergi = l->TaxTotal();
        auto a = vergi->TaxSubtotal()->Add();
        vergiToplami += tutar;
        return a;
    };
    auto kdvSemasi = [&](const std::shared_ptr<IXMLTaxCategoryType_cac>& kat) {
        Metin(kat->TaxScheme()->Name(), KDVAdi);
        Metin(kat->TaxScheme()->TaxTypeCode(), KDVKodu);
    };
    // Three outcomes: VAT above zero, or zero under an exemption, gives a normal subtotal; a rate
    // with zero VAT and no exemption gives none; no VAT, no rate and no exemption goes to the else
    // branch and its code 351.
    if (s.KDV != 0 || s.KDVOrani != 0 || KDVIstisna) {
        if (s.KDV > 0 || (s.KDV == 0 && KDVIstisna)) {
            auto a = altToplam(Extended(s.KDV));
            // The VAT is computed on the amount with its ÖTV.
            if (!KDVIstisna) Tutar(a->TaxableAmount(), Extended(s.AraToplam) + Extended(s.OTV));
            Tutar(a->TaxAmount(), Extended(s.KDV));
            // Sequence numbers on the line are fixed at 1 for each tax; the running counter
            // belongs to the invoice's subtotals only.
            Metin(a->CalculationSequenceNumeric(), QStringLiteral("1"));
            Metin(a->Percent(), Yuzde(Extended(s.KDVOrani)));
            auto kat = a->TaxCategory();
            if (KDVIstisna) {
                Metin(kat->TaxExemptionReasonCode(), B.KDVIstisnaSebebi.Deger);
                Metin(kat->TaxExemptionReason(), B.KDVIstisnaSebebi.Metin);
            }
            kdvSemasi(kat);
        }
    } else {
        auto a = altToplam(0);
        Tutar(a->TaxableAmount(), Extended(s.AraToplam));
        Tutar(a->TaxAmount(), Extended(0));
        Metin(a->CalculationSequenceNumeric(), QStringLiteral("1"));
        Metin(a->Percent(), QStringLiteral("0"));
        auto kat = a->TaxCategory();
        Metin(kat->TaxExemptionReasonCode(), QStringLiteral("351"));
        Metin(kat->TaxExemptionReason(), QStringLiteral("351 İstisna Olmayan Diğer"));
        kdvSemasi(kat);
    }
    // The withheld income tax is added to the line's tax amount like the others, with the net
    // amount as its base.
    if (s.Stopaj > 0) {
        auto a = altToplam(Extended(s.Stopaj));
        Tutar(a->TaxableAmount(), Extended(s.AraToplam));
        Tutar(a->TaxAmount(), Extended(s.Stopaj));
        Metin(a->CalculationSequenceNumeric(), QStringLiteral("1"));
        Metin(a->Percent(), Yuzde(Extended(s.StopajOran)));
        Metin(a->TaxCategory()->TaxScheme()->Name(), QStringLiteral("STPJ"));
        Metin(a->TaxCategory()->TaxScheme()->TaxTypeCode(), QStringLiteral("0003"));
    }
    if (s.OTV > 0 || (s.OTV == 0 && OTVIstisna)) {
        auto a = altToplam(Extended(s.OTV));
        Tutar(a->TaxAmount(), Extended(s.OTV));
        Metin(a->CalculationSequenceNumeric(), QStringLiteral("1"));
        Metin(a->Percent(), SayiMetni(Extended(s.OTVOrani), 2, true));
        auto kat = a->TaxCategory();
        if (OTVIstisna) {
            Metin(kat->TaxExemptionReasonCode(), B.OTVIstisnaSebebi.Deger);
            Metin(kat->TaxExemptionReason(), B.OTVIstisnaSebebi.Metin);
        }
        Metin(kat->TaxScheme()->Name(), s.OTVVergiTuru.Metin);
        Metin(kat->TaxScheme()->TaxTypeCode(), s.OTVVergiTuru.Deger);
    }
    // Stays empty when no branch above wrote a subtotal, for example with a rate of 20, zero VAT
    // and neither withholding nor ÖTV. The amount is written last because only now is the sum
    // complete.
    if (vergi) {
        // Its place comes before the subtotals in the schema; the model puts it there.
        Tutar(vergi->TaxAmount(), vergiToplami);
    }

    if (s.KDVTevkifat > 0) {
        // The line holds only its own form of the rate, so the percentage to print is taken from
        // the first invoice group with an equal one. Without a match it remains 0.
        double oran = 0;
        for (const TKDVTevkifatBilgisi& g : B.TevkifatGruplari)
            if (g.Oran == s.KDVTevOran) {
                oran = g.GercekOran;
                break;
            }
        auto w = l->WithholdingTaxTotal()->Add();
        Tutar(w->TaxAmount(), Extended(s.KDVTevkifat));
        auto a = w->TaxSubtotal()->Add();
        Tutar(a->TaxableAmount(), Extended(s.KDV));
        Tutar(a->TaxAmount(), Extended(s.KDVTevkifat));
        Metin(a->CalculationSequenceNumeric(), QStringLiteral("1"));
        Metin(a->Percent(), Yuzde(Extended(oran)));
        // The name is looked up by tax code, independently of the rate found above, and stays
        // empty if no group has that code.
        QString ad;
        for (const TKDVTevkifatBilgisi& g : B.TevkifatGruplari)
            if (g.TevkifatKodu == s.TEVKIFATVergiKodu) {
                ad = g.TevkifatKoduMetni;
                break;
            }
        Metin(a->TaxCategory()->TaxScheme()->Name(), ad);
        Metin(a->TaxCategory()->TaxScheme()->TaxTypeCode(), s.TEVKIFATVergiKodu);
    }

    auto item = l->Item();
    // A description is appended after a hyphen; one made only of blanks is ignored and leaves the
    // stock name alone.
    Metin(item->Name(), s.Aciklama.trimmed().isEmpty() ? s.StokAdi : s.StokAdi + u'-' + s.Aciklama);
    if (ihracat) Metin(item->ItemInstance()->Add()->ProductTraceID(), s.GUMRUK_TAKIP_NO);
    // Written without Tutar because a unit price needs up to eight decimals: at two, 0.0125 would
    // be rounded and no longer fit quantity times price.
    auto fiyat = l->Price()->PriceAmount();
    fiyat->SetAttribute(QStringLiteral("currencyID"), Para);
    fiyat->SetText(SayiMetni(Extended(s.BirimFiyat), 8));
}

} // namespace

// Returns false without touching hata when there is no list to fill, and false with a message when
// the document cannot be created. On success the list's former content is replaced; on failure it
// is left as it was.
bool UBLXMLOlustur(const TFaturaBilgisi& belge, QStringList* liste, const QString& belgeNo, QString* hata) {
    if (!liste) return false;
    // Declared before the document on purpose: locals are destroyed in reverse order, so the
    // prefix rules hold while the document is built, turned into text and destroyed.
    TOnekKapsami onekler;
    std::shared_ptr<IXMLInvoiceType> fatura;
    // Only the creation is guarded. An exception thrown later, while the sections are written,
    // passes on to the caller.
    try {
        fatura = NewInvoice();
    } catch (const std::exception&) {
        if (hata) *hata = XMLBileseniEksikMesaji;
        return false;
    }
    auto& d = fatura->OwnerDocument();
    // The options must be set before the writer runs: its sections count on elements being created
    // when they are asked for.
    d.SetOptions(XMLBaglama::doNodeAutoCreate | XMLBaglama::doNodeAutoIndent | XMLBaglama::doAttrNull |
                 XMLBaglama::doAutoPrefix | XMLBaglama::doNamespaceDecl);
    TYazici(belge, belgeNo).Yaz(*fatura);
    *liste = fatura->XMLSatirlari();
    return true;
}

// Writes x with at most ondalik decimals, a point as separator and no thousands separators. With
// sifirlar the decimals are padded, so 18 gives 18.00 at two decimals; without it, 18. An exact
// zero is "0" in both cases.
QString SayiMetni(long double x, int ondalik, bool sifirlar) {
    if (x == 0) return QStringLiteral("0");
    const long double a = std::fabs(x);
    // These limits also protect the fixed buffers below: at most 16 decimals fit kesir, and a
    // value under 1e20 fits out. Infinity and NaN have no digits to work on, so they too go to the
    // pattern formatter.
    if (!std::isfinite(x) || ondalik < 0 || ondalik > 16 || a >= 1e20L) {
        const QString bicim = (sifirlar ? QStringLiteral("0.") : QStringLiteral("#.")) +
                              QString(ondalik, sifirlar ? u'0' : u'#');
        return Donusumler::SayiBicimle2(bicim, x);
    }
    // The digits as FormatFloat takes them: 15 significant of a value a double holds exactly, else
    // 18, rounded on the binary value.
    char buf[64];
    // True when the value survives a trip through double. Fifteen digits then hide the binary
    // tail: 2.675, stored slightly too low, becomes the digits 2675 and rounds to 2.68 at two
    // decimals.
    const bool cift = (long double)(double)a == a;
    const auto r =
        cift ? std::to_chars(buf, buf + sizeof buf - 1, double(a), std::chars_format::scientific, 14)
             : std::to_chars(buf, buf + sizeof buf - 1, a, std::chars_format::scientific, 17);
    *r.ptr = 0;
    // Holds the significant digits without point or sign: at most 18, and one more if rounding
    // carries over.
    char d[24];
    int n = 0;
    const char* e = std::find(static_cast<const char*>(buf), static_cast<const char*>(r.ptr), 'e');
    for (const char* p = buf; p < e; ++p)
        if (*p != '.') d[n++] = *p;
    // 12.5 prints as 1.25 with exponent 1, so the digits are 125 and nokta is 2, which reads 0.125
    // × 10^2.
    int nokta = std::atoi(e + 1) + 1; // the value is 0.<d> × 10^nokta
    int bas = 0;
    while (bas < n && d[bas] == '0')
        ++bas;
    n -= bas;
    nokta -= bas;
    std::memmove(d, d + bas, size_t(n));
    // Trailing zeros carry no value; without them the comparison below tells whether there is
    // anything to round.
    while (n > 0 && d[n - 1] == '0')
        --n;
    // Rounded to the decimals, half away from zero, on these digits.
    const int kalan = nokta + ondalik;
    // kalan is how many digits survive. For 2.675 at two decimals it is 1 + 2 = 3 of 4 digits. It
    // is negative when the value lies more than one place below the last decimal, as 0.0004 does,
    // and then nothing is left.
    if (kalan < n) {
        if (kalan < 0) {
            n = 0;
        } else {
            const bool yukari = d[kalan] >= '5';
            n = kalan;
            if (yukari) {
                // The carry turns nines into zeros until it meets another digit. If it runs off
                // the front, a 1 is put before them and the point moves: 9.999 becomes 1000 with
                // nokta 2, that is 10. It also serves 0.005, where no digit is kept and the 1
                // gives 0.01.
                int i = n - 1;
                while (i >= 0 && d[i] == '9')
                    d[i--] = '0';
                if (i >= 0) {
                    ++d[i];
                } else {
                    std::memmove(d + 1, d, size_t(n));
                    d[0] = '1';
                    ++n;
                    ++nokta;
                }
            }
            while (n > 0 && d[n - 1] == '0')
                --n;
        }
    }
    if (n == 0) return QString(); // rounded away: the pattern writes nothing
    char out[80];
    int m = 0;
    if (x < 0) out[m++] = '-';
    // Places beyond the stored digits are filled with zeros: the digit 1 with nokta 3 is written
    // as 100.
    if (nokta > 0)
        for (int i = 0; i < nokta; ++i)
            out[m++] = i < n ? d[i] : '0';
    else if (sifirlar)
        out[m++] = '0';
    // Counts the decimals to show: all of them with sifirlar, otherwise up to the last non-zero
    // one, so 18.50 is shown as 18.5 and a whole number gets no point.
    int gosterilen = sifirlar ? ondalik : 0;
    char kesir[20];
    for (int k = 0; k < ondalik; ++k) {
        // Index of the digit at decimal k. For 0.05 nokta is -1, so the first decimal falls before
        // the digits and is 0, and the second takes the 5.
        const int i = nokta + k;
        kesir[k] = i >= 0 && i < n ? d[i] : '0';
        if (kesir[k] != '0') gosterilen = std::max(gosterilen, k + 1);
    }
    if (gosterilen > 0) {
        out[m++] = '.';
        for (int k = 0; k < gosterilen; ++k)
            out[m++] = kesir[k];
    }
    // Without sifirlar a positive value below one has no integer digit yet: 0.5 stands as .5 and
    // gets its zero here.
    if (out[0] == '.') return u'0' + QString::fromLatin1(out, m);
    return QString::fromLatin1(out, m);
}

// The discount as a fraction of the total: 25 on 200 gives 0.125. A zero total is replaced by 1 to
// avoid dividing by zero, so no discount on an empty line gives 0.
double SatirIndirimOrani(double Toplam, double Indirim) {
    return Indirim / (Toplam == 0 ? 1 : Toplam);
}

// The same document as one text, its lines joined by line feeds. Failure shows only as an empty
// result, without the error message.
QString UBLXMLMetni(const TFaturaBilgisi& belge, const QString& belgeNo) {
    QStringList l;
    return UBLXMLOlustur(belge, &l, belgeNo) ? l.join(u'\n') : QString();
}

} // namespace UBLFaturaOlustur
