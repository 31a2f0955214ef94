/*
 * Fetches an invoice's PDF from the integrator and hands it to a print callback, and separately
 * turns invoice XML into a viewable page. FaturaXMLGorunumuYaz writes the built-in sheet, lets
 * FaturaXSLTBul unpack the attachments and choose the sheet, then stores the XML with an
 * instruction naming it. GorunumuHTMLYap starts from that stored file, finds the sheet through the
 * instruction and runs the transformation with file and network access refused to the sheet. The
 * link between both halves is the folder: XML and sheet must lie side by side. The PDF functions
 * report through TBasitSonuc, while the view functions throw Exception.
 */
#include "einvoice/integration/EFaturaGorunumleri.h"

#include "core/lib/KitaplikYardimcilari.h"
#include "einvoice/ubl/UBLInvoice21.h"
#include "einvoice/ubl/UBLYardimcilari.h"
#include "platform/os/TempFolder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <algorithm>
#include <libxml/parser.h>
#include <libxslt/security.h>
#include <libxslt/transform.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>
#include <memory>

namespace EFaturaGorunumleri {

using namespace EntegratorBaglantisi;

namespace {

void DosyayaYaz(const QString& Yol, const QByteArray& Veri) {
    QSaveFile f(Yol);
    if (!f.open(QIODevice::WriteOnly) || f.write(Veri) != Veri.size() || !f.commit())
        throw Exception(QStringLiteral("\"%1\" dosyası yazılamadı: %2").arg(Yol, f.errorString()));
}

// The prefix rules are in force while a document is read, and never after.
struct TOnekKapsami {
    // Constructor and destructor form a pair, so the rules are removed even when reading the
    // document throws. Copying is forbidden because a second destructor would remove them twice.
    TOnekKapsami() { UBLYardimcilari::UBLIsimAlanlariniEkle(); }
    ~TOnekKapsami() { UBLYardimcilari::UBLIsimAlanlariniKaldir(); }
    TOnekKapsami(const TOnekKapsami&) = delete;
    TOnekKapsami& operator=(const TOnekKapsami&) = delete;
};

QString YerlesikSablonAdi(bool EArsiv) {
    return EArsiv ? QStringLiteral("general_earsiv.xslt") : QStringLiteral("general.xslt");
}

} // namespace

// The name is fixed, so each PDF replaces the one before. A runtime_error from the temporary
// folder is turned into Exception, the type PDFKaydetYazdir catches.
QString PDFDosyaAdi() {
    try {
        return os::privateTempFolder() + QStringLiteral("earsiv_fatura.pdf");
    } catch (const std::runtime_error& e) {
        throw Exception(QString::fromStdString(e.what()));
    }
}

// Pdf is filled only on success: it is emptied on entry and again after any failure, so the caller
// cannot pick up an earlier document.
TBasitSonuc FaturaPDFIndir(TEntegrasyon& E, const QString& UUID, bool EArsiv, bool Baglan, QByteArray& Pdf) {
    Pdf.clear();
    const QString hata =
        E.Ayarlar().ENTEGRATOR == EntegratorUyumsoft ? PDFIndirilemedi.arg(UUID) : BaglantiHatasi;
    TBasitSonuc s = E.Calistir(
        Baglan,
        [&](TBasitSonuc& r) {
            const QString op = QStringLiteral("GetOutboxInvoicePdf");
            auto istek = E.Uyumsoft()->Istek(op, *E.UyumsoftKullanici());
            istek->set(QStringLiteral("invoiceId"), UUID);
            soap::ObjectPtr c = E.Uyumsoft()->Cagir(op, *istek);
            r.Basarili = c->flag(QStringLiteral("IsSucceded"));
            if (!r.Basarili) {
                r.HataMesaji = c->text(QStringLiteral("Message_"));
                return;
            }
            // A missing Value leaves Pdf empty, which the test after Calistir turns into a
            // failure.
            if (const soap::Object* v = c->child(QStringLiteral("Value")))
                Pdf = v->bytes(QStringLiteral("Data"));
        },
        [&](TBasitSonuc& r) {
            using Entegrator_eFatura_DigitalPlanet::IntegrationServiceSoap;
            const QString op =
                EArsiv ? QStringLiteral("GetEArchiveInvoice") : QStringLiteral("GetInvoicePDF");
            auto istek = E.DigitalPlanet().Istek(op, E.DigitalPlanetKullanici().Token);
            // The e-archive operation needs to be told what kind of key it gets and which format
            // to return; the e-invoice operation takes just the UUID.
            if (EArsiv) {
                istek->set(QStringLiteral("Value"), UUID);
                istek->set(QStringLiteral("ValueType"), QStringLiteral("UUID"));
                istek->set(QStringLiteral("FileType"), QStringLiteral("PDF"));
            } else {
                istek->set(QStringLiteral("UUID"), UUID);
            }
            soap::ObjectPtr c = E.DigitalPlanet().Cagir(op, *istek);
            r.Basarili = IntegrationServiceSoap::Basarili(*c, &r.HataMesaji);
            if (r.Basarili) Pdf = c->bytes(QStringLiteral("ReturnValue"));
        },
        hata);
    // A success without a document has nothing to print.
    if (s.Basarili && Pdf.isEmpty()) {
        s.Basarili = false;
        s.HataMesaji = PDFIndirilemedi.arg(UUID);
    }
    if (!s.Basarili) Pdf.clear();
    return s;
}

// Two answers are kept apart: Basarili says the file was written, Sonuc whether the callback
// printed it. Without a callback the result is a success with Sonuc false.
TBasitSonuc PDFKaydetYazdir(const QByteArray& Pdf, const TPDFYazdir& Yazdir) {
    TBasitSonuc s;
    s.Sonuc = Variant(false);
    try {
        DosyayaYaz(PDFDosyaAdi(), Pdf);
    } catch (const Exception& e) {
        s.HataMesaji = e.message();
        return s;
    }
    s.Basarili = true;
    // QBuffer works on a non-const array, hence the copy. Both live only until this function
    // returns, so the callback must finish reading before it comes back.
    QByteArray kopya = Pdf;
    QBuffer akis(&kopya);
    akis.open(QIODevice::ReadOnly);
    s.Sonuc = Variant(Yazdir && Yazdir(akis));
    return s;
}

TBasitSonuc FaturaPDFIndirGoster(TEntegrasyon& E, const QString& UUID, bool EArsiv, bool Baglan,
                                 const TPDFYazdir& Yazdir) {
    QByteArray pdf;
    TBasitSonuc s = FaturaPDFIndir(E, UUID, EArsiv, Baglan, pdf);
    if (!s.Basarili) return s;
    return PDFKaydetYazdir(pdf, Yazdir);
}

QString DosyaAdiSonParcasi(const QString& Ad) {
    // lastIndexOf gives -1 when a separator is absent, so a bare name starts at 0 and stays whole.
    // "C:\x\a.xslt" gives "a.xslt", and "x/" gives an empty name, as do "." and "..".
    const qsizetype kes = std::max({Ad.lastIndexOf(u'/'), Ad.lastIndexOf(u'\\'), Ad.lastIndexOf(u':')});
    const QString son = Ad.mid(kes + 1);
    if (son == u"." || son == u"..") return {};
    return son;
}

void Base64DosyayaYaz(const QString& Base64, const QString& DosyaAdi) {
    // Embedded objects are often wrapped into lines; the line breaks are no part of the code.
    static const QRegularExpression bosluk(QStringLiteral("\\s+"));
    QString metin = Base64;
    metin.remove(bosluk);
    // Decoding is strict and finishes before the file is opened: one foreign character raises the
    // exception and nothing is written.
    const auto sonuc =
        QByteArray::fromBase64Encoding(metin.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!sonuc)
        throw Exception(
            QStringLiteral("\"%1\" eki Base64 olarak çözülemedi.").arg(QFileInfo(DosyaAdi).fileName()));
    DosyayaYaz(DosyaAdi, *sonuc);
}

// Unpacks every named attachment into Klasor and returns the file name of the sheet to use. The
// built-in name is the starting value; an attachment ending in xsl or xslt replaces it, and with
// several of them the last one wins.
QString FaturaXSLTBul(const QString& Metin, const QString& Klasor, bool EArsiv) {
    QString sablon = YerlesikSablonAdi(EArsiv);
    TOnekKapsami onekler;
    auto belge = XMLBaglama::TXMLDocument::Olustur();
    belge->LoadFromXML(Metin);
    auto fatura = UBLInvoice21::GetInvoice(belge);
    // The references are reached as the binding reaches them: a missing attachment is made in memory
    // (and reads empty); the document is never written back.
    belge->SetOptions(belge->Options() | XMLBaglama::doNodeAutoCreate);
    auto cocuklar = fatura->ChildNodes();
    for (int i = 0; i < cocuklar.Count(); ++i) {
        auto c = cocuklar.Node(i);
        // The name is compared in lower case and by containment, so a prefix such as "cac:" does
        // not matter.
        if (c->NodeType() != XMLBaglama::TNodeType::Element ||
            !c->NodeName().toLower().contains(QLatin1String("additionaldocumentreference")))
            continue;
        auto ref = XMLBaglama::XMLCast<UBLInvoice21::IXMLDocumentReferenceType_cac>(c);
        auto nesne = ref->Attachment()->EmbeddedDocumentBinaryObject();
        const QString ad = nesne->Attribute(QStringLiteral("filename")).trimmed();
        if (ad.isEmpty()) continue;
        // Only the name's last part: every attachment stays inside the folder.
        QString dosya = DosyaAdiSonParcasi(ad);
        // No control characters or leading dots either: a plain file of the folder.
        dosya.remove(QRegularExpression(QStringLiteral("[\\x00-\\x1f*?\"<>|]")));
        while (dosya.startsWith(u'.'))
            dosya.remove(0, 1);
        if (dosya.trimmed().isEmpty()) continue;
        const QString uzanti = QFileInfo(dosya).suffix().toLower();
        // Only the extension is lowered for the test: "Fatura.XSLT" counts as a sheet and keeps
        // its spelling, which must match the file on disk.
        if (uzanti == u"xsl" || uzanti == u"xslt") sablon = dosya;
        Base64DosyayaYaz(nesne->Text(), QDir(Klasor).filePath(dosya));
    }
    return sablon;
}

QString XSLTTalimatiEkle(const QString& Metin, const QString& Sablon) {
    // A text that already names this sheet comes back unchanged, so the instruction is not added
    // twice.
    if (Metin.contains(QStringLiteral("href=\"%1\"").arg(Sablon))) return Metin;
    const QString talimat = QStringLiteral("<?xml-stylesheet type=\"text/xsl\" href=\"%1\"?>").arg(Sablon);
    // Without a declaration the instruction may stand first. With one it has to come later,
    // because an XML declaration is valid only at the very start; it then goes directly before the
    // root element. If "<Invoice " is not found, the text is returned without an instruction.
    if (Metin.left(5).toLower() != u"<?xml") return talimat + u'\n' + Metin;
    const qsizetype kok = Metin.indexOf(QLatin1String("<Invoice "));
    if (kok < 0) return Metin;
    QString s = Metin;
    s.insert(kok, talimat);
    return s;
}

QString FaturaXMLGorunumuYaz(const QString& Metin, int ID, const QString& Klasor, bool EArsiv) {
    // The built-in view is written afresh every time, so that no invoice is shown through a sheet an
    // earlier invoice's attachment of the same name left.
    Kitaplik::XsltSablonuOku(Klasor, true, EArsiv);
    // This must follow the writing of the built-in sheet: an attachment also called "general.xslt"
    // then replaces it, and this invoice is shown through its own sheet.
    const QString sablon = FaturaXSLTBul(Metin, Klasor, EArsiv);
    const QString yol = QDir(Klasor).filePath(QStringLiteral("EFATURA_ID%1.xml").arg(ID));
    DosyayaYaz(yol, XSLTTalimatiEkle(Metin, sablon).toUtf8());
    return yol;
}

namespace {

// Every access of a sheet to files and the network refused.
int Reddet(xsltSecurityPrefsPtr, xsltTransformContextPtr, const char*) {
    // Zero is libxslt's answer for "refused".
    return 0;
}

// Members are set up before the constructor body runs, so Onceki holds the preferences in force
// before this object. They apply to the whole process, which is why the destructor puts them back
// before freeing its own.
struct TGuvenlik {
    xsltSecurityPrefsPtr Prefs = xsltNewSecurityPrefs();
    xsltSecurityPrefsPtr Onceki = xsltGetDefaultSecurityPrefs();
    TGuvenlik() {
        for (xsltSecurityOption o :
             {XSLT_SECPREF_READ_FILE, XSLT_SECPREF_WRITE_FILE, XSLT_SECPREF_CREATE_DIRECTORY,
              XSLT_SECPREF_READ_NETWORK, XSLT_SECPREF_WRITE_NETWORK})
            xsltSetSecurityPrefs(Prefs, o, Reddet);
        // Includes and imports of the sheet go by the default preferences while it is parsed.
        xsltSetDefaultSecurityPrefs(Prefs);
    }
    ~TGuvenlik() {
        xsltSetDefaultSecurityPrefs(Onceki);
        xsltFreeSecurityPrefs(Prefs);
    }
};

// Parsing fetches nothing from the network, and CDATA sections are read as ordinary text nodes.
constexpr int GuvenliOkuma = XML_PARSE_NONET | XML_PARSE_NOCDATA;

} // namespace

QString GorunumuHTMLYap(const QString& GorunumDosyasi) {
    QFile f(GorunumDosyasi);
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("\"%1\" dosyası okunamadı: %2").arg(GorunumDosyasi, f.errorString()));
    const QByteArray metin = f.readAll();
    // Finds the first stylesheet instruction whose href stands in double quotes, the form
    // XSLTTalimatiEkle writes.
    static const QRegularExpression talimat(QStringLiteral("<\\?xml-stylesheet[^>]*href=\"([^\"]+)\""));
    const QRegularExpressionMatch m = talimat.match(QString::fromUtf8(metin));
    // Any path in the href is cut off, so the sheet is looked for only in the view's own folder.
    const QString ad = m.hasMatch() ? DosyaAdiSonParcasi(m.captured(1)) : QString();
    if (ad.isEmpty()) throw Exception(QStringLiteral("Faturanın görünüm şablonu bulunamadı."));
    QFile s(QFileInfo(GorunumDosyasi).dir().filePath(ad));
    if (!s.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("\"%1\" görünüm şablonu okunamadı.").arg(ad));
    const QByteArray sablon = s.readAll();
    // Declared before the sheet, the context and the result, so it outlives them all; the
    // preferences must hold during both parsing and transforming.
    TGuvenlik guvenlik;
    xmlDocPtr sablonBelgesi =
        xmlReadMemory(sablon.constData(), int(sablon.size()), "sablon.xslt", nullptr, GuvenliOkuma);
    if (!sablonBelgesi) throw Exception(QStringLiteral("\"%1\" görünüm şablonu okunamadı.").arg(ad));
    std::unique_ptr<xsltStylesheet, void (*)(xsltStylesheetPtr)> stil(xsltParseStylesheetDoc(sablonBelgesi),
                                                                      xsltFreeStylesheet);
    // On success the stylesheet takes over sablonBelgesi and frees it with itself. After a failed
    // parse the document is still ours, so it is freed by hand here and nowhere else.
    if (!stil) {
        xmlFreeDoc(sablonBelgesi);
        throw Exception(QStringLiteral("\"%1\" görünüm şablonu geçerli değil.").arg(ad));
    }
    std::unique_ptr<xmlDoc, void (*)(xmlDocPtr)> belge(
        xmlReadMemory(metin.constData(), int(metin.size()), "fatura.xml", nullptr, GuvenliOkuma), xmlFreeDoc);
    if (!belge) throw Exception(QStringLiteral("Fatura okunamadı."));
    // The context refers to the sheet and the invoice; as the later declaration it is released
    // before both.
    std::unique_ptr<xsltTransformContext, void (*)(xsltTransformContextPtr)> baglam(
        xsltNewTransformContext(stil.get(), belge.get()), xsltFreeTransformContext);
    // The default preferences cover the parsing of the sheet; the running transformation is bound
    // to the same refusals through its context.
    xsltSetCtxtSecurityPrefs(guvenlik.Prefs, baglam.get());
    std::unique_ptr<xmlDoc, void (*)(xmlDocPtr)> sonuc(
        xsltApplyStylesheetUser(stil.get(), belge.get(), nullptr, nullptr, nullptr, baglam.get()),
        xmlFreeDoc);
    if (!sonuc) throw Exception(QStringLiteral("Fatura görünümü oluşturulamadı."));
    xmlChar* cikti = nullptr;
    int boy = 0;
    // The sheet is passed along because its output settings decide how the result is written. An
    // empty result leaves cikti null and boy at 0, which yields an empty text.
    xsltSaveResultToString(&cikti, &boy, sonuc.get(), stil.get());
    const QString html = QString::fromUtf8(reinterpret_cast<const char*>(cikti), boy);
    // The buffer was allocated by libxml2 and has to go back through xmlFree, after the text has
    // been copied out of it.
    xmlFree(cikti);
    return html;
}

} // namespace EFaturaGorunumleri
