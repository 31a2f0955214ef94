/*
 * Checks an XML text against an XSD file with libxml2 and turns the outcome into message texts and
 * a result record. XMLSemaDogrula tests that the schema file exists, then runs
 * XMLSemaDogrulaLibxml2 and converts what it returns or raises. That function loads the schema,
 * then parses and validates the text in one pass. Both stages report through hataTopla into a
 * THataKaydi, which keeps one error with its position. Guard objects swap libxml2's loader and
 * error handler and put the old ones back on scope exit. The schema folder is the one state kept
 * between calls.
 */
#include "einvoice/ubl/XMLSemaKontrol.h"

#include "einvoice/ubl/XMLBaglama.h"
#include "platform/os/ProgramData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/schemasInternals.h>
#include <libxml/tree.h>
#include <libxml/xmlIO.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlschemas.h>

#include <memory>

namespace XMLSemaKontrol {

namespace {

QString gXSDKlasoru;

const QString kXsdYok = QStringLiteral("XSD dosyası dosya konumunda bulunamadı");

// Stays on the caller's stack while libxml2 holds its address as callback data, so it must outlive
// the context or guard it is registered with.
struct THataKaydi {
    xmlParserCtxt* Ayristirici = nullptr; // while validating during parsing: the position source
    bool Var = false;
    QString Neden;
    int Satir = 0;
    int Sutun = 0;
};

// Keeps the first error only; later ones follow from it.
void hataTopla(void* veri, xmlErrorPtr hata) {
    auto* k = static_cast<THataKaydi*>(veri);
    // Warnings rank below XML_ERR_ERROR and do not make a document invalid. The null test covers
    // xmlCtxtGetLastError having nothing to give.
    if (k->Var || !hata || hata->level < XML_ERR_ERROR) return;
    k->Var = true;
    k->Neden = QString::fromUtf8(hata->message ? hata->message : "").trimmed();
    k->Satir = hata->line;
    k->Sutun = hata->int2;
    // Errors of the validator carry no position of their own: take the parser's (end of the tag).
    if (k->Satir <= 0 && k->Ayristirici && k->Ayristirici->input) {
        k->Satir = k->Ayristirici->input->line;
        k->Sutun = k->Ayristirici->input->col;
    }
}

QString konumluMesaj(const THataKaydi& k) {
    return k.Neden + QStringLiteral("\r\n") +
           QStringLiteral("Hata %1. satırın %2. sütunundadır.").arg(k.Satir).arg(k.Sutun);
}

// Schema documents and the instance may name other files; only local files are read.
class TYerelYukleyici {
public:
    TYerelYukleyici() : fEski(xmlGetExternalEntityLoader()) {
        xmlSetExternalEntityLoader(xmlNoNetExternalEntityLoader);
    }
    // Puts back whatever loader was installed before, so guards may nest as long as they end in
    // reverse order, which block scope ensures.
    ~TYerelYukleyici() { xmlSetExternalEntityLoader(fEski); }
    TYerelYukleyici(const TYerelYukleyici&) = delete;
    TYerelYukleyici& operator=(const TYerelYukleyici&) = delete;

private:
    xmlExternalEntityLoader fEski;
};

// Sends libxml2's global error reports to `kayit` for a while, then gives the old handler back.
class TGenelHataYonlendir {
public:
    // Handler and context are saved as a pair, since a handler called with another's context would
    // misread the pointer.
    explicit TGenelHataYonlendir(THataKaydi* kayit)
        : fEski(xmlStructuredError), fEskiVeri(xmlStructuredErrorContext) {
        xmlSetStructuredErrorFunc(kayit, &hataTopla);
    }
    ~TGenelHataYonlendir() { xmlSetStructuredErrorFunc(fEskiVeri, fEski); }
    TGenelHataYonlendir(const TGenelHataYonlendir&) = delete;
    TGenelHataYonlendir& operator=(const TGenelHataYonlendir&) = delete;

private:
    xmlStructuredErrorFunc fEski;
    void* fEskiVeri;
};

struct TSemaSil {
    void operator()(xmlSchema* s) const { xmlSchemaFree(s); }
};

std::unique_ptr<xmlSchema, TSemaSil> semaYukle(const QString& xsdDosyasi, const QString& hedefIsimAlani) {
    TYerelYukleyici yukleyici;
    const QByteArray yol = QFile::encodeName(QFileInfo(xsdDosyasi).absoluteFilePath());
    xmlSchemaParserCtxt* pc = xmlSchemaNewParserCtxt(yol.constData());
    if (!pc) throw XMLBaglama::EXMLHata(QStringLiteral("XSD dosyası okunamadı: %1").arg(xsdDosyasi));
    THataKaydi hata;
    xmlSchemaSetParserStructuredErrors(pc, &hataTopla, &hata);
    std::unique_ptr<xmlSchema, TSemaSil> sema;
    {
        TGenelHataYonlendir yonlendir(&hata); // errors of reading the schema files themselves
        sema.reset(xmlSchemaParse(pc));
    }
    // Freed before the result is tested, so the raises below leave no parser context behind.
    xmlSchemaFreeParserCtxt(pc);
    if (!sema)
        throw XMLBaglama::EXMLHata(
            QStringLiteral("XSD dosyası yüklenemedi: %1")
                .arg(!hata.Var        ? xsdDosyasi
                     : hata.Satir > 0 ? QStringLiteral("%1 (%2. satır)").arg(hata.Neden).arg(hata.Satir)
                                      : hata.Neden));
    // A schema without a target namespace gives an empty text here, which fails against a
    // non-empty expectation; an empty hedefIsimAlani skips the check.
    const QString hedef = QString::fromUtf8(reinterpret_cast<const char*>(sema->targetNamespace));
    if (!hedefIsimAlani.isEmpty() && hedef != hedefIsimAlani)
        throw XMLBaglama::EXMLHata(
            QStringLiteral("XSD dosyasının hedef isim alanı (%1) beklenen isim alanı (%2) değil.")
                .arg(hedef, hedefIsimAlani));
    return sema;
}

} // namespace

QString XMLSemaDogrulaLibxml2(const QString& xmlMetni, const QString& xsdDosyasi,
                              const QString& hedefIsimAlani) {
    // Loaded first, so a bad schema raises even when the text itself would be refused. sema must
    // outlive vc, which only borrows it.
    auto sema = semaYukle(xsdDosyasi, hedefIsimAlani);

    const QByteArray veri = xmlMetni.toUtf8();
    if (veri.size() > XMLBaglama::TXMLDocument::AzamiBoyut())
        return QStringLiteral("XML belgesi izin verilen boyutu (%1 bayt) aşıyor.")
            .arg(XMLBaglama::TXMLDocument::AzamiBoyut());

    TYerelYukleyici yukleyici;
    THataKaydi hata;
    xmlSchemaValidCtxt* vc = xmlSchemaNewValidCtxt(sema.get());
    if (!vc) throw XMLBaglama::EXMLHata(QStringLiteral("Şema doğrulayıcısı oluşturulamadı."));
    xmlSchemaSetValidStructuredErrors(vc, &hataTopla, &hata);

    // Validation while parsing: the position of an error is the parser's position in the text.
    xmlParserCtxt* pc = xmlCreateMemoryParserCtxt(veri.constData(), int(veri.size()));
    if (!pc) {
        xmlSchemaFreeValidCtxt(vc);
        throw XMLBaglama::EXMLHata(QStringLiteral("XML ayrıştırıcısı oluşturulamadı."));
    }
    hata.Ayristirici = pc;
    // The text is UTF-16 in memory and UTF-8 here, whatever its declaration says.
    xmlCtxtUseOptions(pc, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_IGNORE_ENC);
    xmlSwitchEncoding(pc, XML_CHAR_ENCODING_UTF8);
    bool dtdVar = false;
    {
        TGenelHataYonlendir yonlendir(&hata);
        // The plug puts the validator in front of the parser's own SAX handlers, which still build
        // the tree; that is why myDoc can be examined for a DTD afterwards. It must be removed
        // before pc is freed.
        xmlSchemaSAXPlugStruct* tak = xmlSchemaSAXPlug(vc, &pc->sax, &pc->userData);
        xmlParseDocument(pc);
        dtdVar = pc->myDoc && (pc->myDoc->intSubset || pc->myDoc->extSubset);
        if (tak) xmlSchemaSAXUnplug(tak);
    }
    const bool iyi = pc->wellFormed;
    // With XML_PARSE_NOERROR a syntax error may not reach the handler, so the last error is
    // fetched from pc, which owns it; this has to come before pc is freed.
    if (!iyi && !hata.Var) {
        const xmlError* h = xmlCtxtGetLastError(pc);
        hataTopla(&hata, const_cast<xmlError*>(h));
    }
    hata.Ayristirici = nullptr;
    if (pc->myDoc) xmlFreeDoc(pc->myDoc);
    xmlFreeParserCtxt(pc);
    xmlSchemaFreeValidCtxt(vc);

    // The first failure found decides: a recorded error with its position, then ill-formed text,
    // then a DTD in an otherwise valid document.
    if (hata.Var) return konumluMesaj(hata);
    if (!iyi) return QStringLiteral("XML belgesi okunamadı.");
    if (dtdVar) return QStringLiteral("XML belgesinde DTD bildirimine izin verilmez.");
    return QString();
}

void XMLSemaDogrula(const QString& xmlMetni, const QString& xsdDosyasi, const QString& hedefIsimAlani,
                    TXMLSemaKontrolSonucu& sonuc) {
    sonuc = TXMLSemaKontrolSonucu();
    // Both verdicts get the same text, and Hata6ve4 stays empty on this path.
    if (!QFileInfo(xsdDosyasi).isFile()) {
        sonuc.Hata6 = kXsdYok;
        sonuc.Hata4 = kXsdYok;
        return;
    }
    // Tells a finished validation from an exception with an empty message, which would otherwise
    // look like a valid document.
    bool calisti = false;
    try {
        sonuc.Hata6 = XMLSemaDogrulaLibxml2(xmlMetni, xsdDosyasi, hedefIsimAlani).trimmed();
        calisti = true;
    } catch (const XMLBaglama::EXMLHata& e) {
        sonuc.Hata6 = e.Mesaj();
    } catch (const std::exception& e) {
        sonuc.Hata6 = QString::fromUtf8(e.what());
    }
    // One engine: its verdict fills both fields.
    sonuc.Hata4 = sonuc.Hata6;
    sonuc.Basarili = calisti && sonuc.Hata6.isEmpty() && sonuc.Hata4.isEmpty();
    sonuc.Hata6ve4 = QStringLiteral("MSXML 6 : ") + sonuc.Hata6 + QStringLiteral("\r\r") +
                     QStringLiteral("MSXML 4 : ") + sonuc.Hata4;
}

QString XSDKlasoru() {
    if (!gXSDKlasoru.isEmpty()) return gXSDKlasoru;
    return os::programDataPath(QStringLiteral("eFatura/xsdrt"));
}

// Setting an empty folder brings the default back.
void XSDKlasoruAyarla(const QString& klasor) {
    gXSDKlasoru = klasor;
}

QString FaturaSemaDosyasi() {
    return QDir(XSDKlasoru()).filePath(QStringLiteral("maindoc/UBL-Invoice-2.1.xsd"));
}

} // namespace XMLSemaKontrol
