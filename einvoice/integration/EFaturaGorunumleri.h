#pragma once
// Two ways of looking at an e-invoice. The PDF print: the integrator's rendering of a sent invoice
// downloaded, kept in the user's private temporary folder and handed to a PDF printer. The XML
// view's pieces: the style sheet that travels in the invoice (its attachments written beside the
// view), the style-sheet instruction put into the text, and the view file itself.
#include "einvoice/integration/EntegratorBaglantisi.h"

#include <QByteArray>
#include <QString>
#include <functional>

class QIODevice;

namespace EFaturaGorunumleri {

using EntegratorBaglantisi::TBasitSonuc;
using EntegratorBaglantisi::TEntegrasyon;

// Prints the PDF read from the device (positioned anywhere); true when it was printed.
using TPDFYazdir = std::function<bool(QIODevice& Akis)>;

// Uyumsoft's error text for the PDF download; %1 is the UUID.
inline const QString PDFIndirilemedi =
    QStringLiteral("%1 numaralı Fatura pdf dosyası entegratörden indirilemedi.");

// The file the downloaded PDF is kept in: "earsiv_fatura.pdf" in the user's private temporary
// folder, replaced on every print. Raises when that folder cannot be used.
QString PDFDosyaAdi();

// Downloads the PDF of the sent invoice: Uyumsoft GetOutboxInvoicePdf, DigitalPlanet
// GetEArchiveInvoice (EArsiv) or GetInvoicePDF. Pdf holds the bytes when Basarili.
TBasitSonuc FaturaPDFIndir(TEntegrasyon& Entegrasyon, const QString& UUID, bool EArsiv, bool Baglan,
                           QByteArray& Pdf);
// Writes the downloaded bytes to PDFDosyaAdi() and prints them; Basarili false (nothing printed)
// when the file could not be written. Sonuc: whether it was printed.
TBasitSonuc PDFKaydetYazdir(const QByteArray& Pdf, const TPDFYazdir& Yazdir);
// Both: downloads and prints. Nothing is written or printed when the download failed.
TBasitSonuc FaturaPDFIndirGoster(TEntegrasyon& Entegrasyon, const QString& UUID, bool EArsiv, bool Baglan,
                                 const TPDFYazdir& Yazdir);

// The last part of a file name as an invoice attachment names it: drive and folder parts (either
// separator) are dropped; empty for a name that leaves no file name (".", "..", "a/").
QString DosyaAdiSonParcasi(const QString& Ad);
// Decodes the standard Base64 text and writes the bytes to the file; raises when it cannot.
void Base64DosyayaYaz(const QString& Base64, const QString& DosyaAdi);
// The style sheet of the invoice text: "general_earsiv.xslt" (EArsiv) or "general.xslt", unless an
// attachment named *.xsl or *.xslt travels in it (the last one wins). Every named attachment is
// written into Klasor under the last part of its name. Raises when the text is not an invoice.
QString FaturaXSLTBul(const QString& Metin, const QString& Klasor, bool EArsiv);
// The text with the style-sheet instruction for Sablon: unchanged when it refers to the sheet
// already; else as a first line when the text has no XML declaration, or just before the first
// "<Invoice " element start.
QString XSLTTalimatiEkle(const QString& Metin, const QString& Sablon);
// Writes the view of the stored invoice text into Klasor as "EFATURA_ID<ID>.xml" with its style
// sheet beside it (the built-in one written afresh); returns the file's path. Klasor should be the
// view's own folder, so that no attachment of one invoice is seen by another.
// Raises when a file cannot be written or the text is not an invoice.
QString FaturaXMLGorunumuYaz(const QString& Metin, int ID, const QString& Klasor, bool EArsiv);

// The view file rendered in process: its style sheet (the one its instruction names, inside the
// view's folder) applied by libxslt with every file and network access of the sheet denied, and the
// invoice read without network or entity loading. The HTML result; raises when it cannot be made.
QString GorunumuHTMLYap(const QString& GorunumDosyasi);

} // namespace EFaturaGorunumleri
