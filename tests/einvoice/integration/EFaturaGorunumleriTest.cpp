// The invoice views: the PDF download of both integrators on the local server (the bytes kept in the
// private temporary folder and handed to the printer; a refusal or a failed call writes and prints
// nothing), and the XML view's style sheet, attachments and style-sheet instruction.
#include "einvoice/integration/EFaturaGorunumleri.h"
#include "core/lib/KitaplikYardimcilari.h"
#include "tests/einvoice/integration/SahteSoapSunucusu.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace EFaturaGorunumleri;
using namespace EntegratorBaglantisi;

namespace {

const QString U = QStringLiteral("5d0c7e1a-2b3c-4d5e-8f90-a1b2c3d4e5f6");
// Holds line breaks and letters outside ASCII, so any conversion to text on the way to the file or
// the printer would show as a difference.
const QByteArray Pdf = "%PDF-1.4\n% e-arşiv faturası\n%%EOF\n";

// The log-in answer. Its ticket BILET-1 must turn up again in the request that follows the log-in.
const QByteArray Bilet = "<GetFormsAuthenticationTicketResponse xmlns=\"http://tempuri.org/\">"
                         "<GetFormsAuthenticationTicketResult>BILET-1</GetFormsAuthenticationTicketResult>"
                         "</GetFormsAuthenticationTicketResponse>";

QByteArray UyumsoftCevabi(const QByteArray& Ic) {
    return "<GetOutboxInvoicePdfResponse xmlns=\"http://tempuri.org/\">" + Ic +
           "</GetOutboxInvoicePdfResponse>";
}

// Builds the element names from the operation, so "GetInvoicePDF" gives GetInvoicePDFResponse and
// GetInvoicePDFResult. Both codes stay 0, which leaves success or refusal to the ServiceResult in
// Ic.
QByteArray DigitalPlanetCevabi(const QByteArray& Islem, const QByteArray& Ic) {
    return "<" + Islem + "Response xmlns=\"http://tempuri.org/\"><" + Islem + "Result>" + Ic +
           "<StatusCode>0</StatusCode><ErrorCode>0</ErrorCode></" + Islem + "Result></" + Islem + "Response>";
}

// Runs downloads against the local server with the temporary folder redirected to one of its own.
// A test first scripts the answer, then gets a connection from Entegrasyon and passes it to Indir,
// which records what reached the printer.
class EFaturaPDF : public ::testing::Test {
protected:
    void SetUp() override {
        // The private temporary folder of this test alone.
        fEskiTmp = qgetenv("TMPDIR");
        // The variable holds for the whole process, so it is set before any code under test asks
        // for the temporary folder. fGecici was created earlier, with the fixture, and thus lies
        // in the real one.
        qputenv("TMPDIR", fGecici.path().toLocal8Bit());
    }
    void TearDown() override {
        // qgetenv gives an empty value for an unset variable, and setting that back would leave
        // TMPDIR defined but empty. Hence the variable is removed instead.
        if (fEskiTmp.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", fEskiTmp);
    }
    // Each call replaces the connection, so a reference from an earlier call must not be used
    // after the next one.
    TEntegrasyon& Entegrasyon(uint8_t Entegrator) {
        TEntegratorAdresleri a;
        a.UyumsoftUretim = a.DigitalPlanetUretim = QString::fromLatin1(Sunucu.Adres(""));
        a.UyumsoftYazilimKimligi = QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e");
        a.SertifikaDosyasi = Sunucu.SertifikaDosyasi();
        fEntegrasyon = std::make_unique<TEntegrasyon>(a, false);
        TEntegratorAyarlari s;
        s.ENTEGRATOR = Entegrator;
        s.ENTEGRATOR_KULLANICI_ADI = QStringLiteral("kullanici");
        s.ENTEGRATOR_SIFRE = QStringLiteral("parola");
        s.ENTEGRATOR_FIRMA_KISA_KOD = QStringLiteral("FIRMA");
        fEntegrasyon->AyarlariAl(s);
        // Prepared for both integrators, though the tests see the log-in only with DigitalPlanet.
        Sunucu.Yanit("GetFormsAuthenticationTicket", Bilet);
        return *fEntegrasyon;
    }
    // Downloads and prints through a printer that keeps what it was given.
    TBasitSonuc Indir(TEntegrasyon& E, bool EArsiv) {
        // Cleared before each download, so after a failure the values tell of this call and not of
        // the one before.
        Yazdirilan.clear();
        Yazdirma = 0;
        return FaturaPDFIndirGoster(E, U, EArsiv, true, [this](QIODevice& Akis) {
            ++Yazdirma;
            // Rewinds first, so the reading does not depend on where the stream stands when it is
            // handed over.
            Akis.seek(0);
            Yazdirilan = Akis.readAll();
            return true;
        });
    }
    // Spells the expected path out instead of asking PDFDosyaAdi, so that the comparison of the
    // two means something. The user's id is part of the folder name.
    QString Dosya() const {
        return fGecici.path() + QStringLiteral("/KavlorSet-%1/earsiv_fatura.pdf").arg(getuid());
    }
    // A missing file reads as empty, which differs from any PDF the tests expect.
    QByteArray DosyaIcerigi() const {
        QFile f(Dosya());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    SahteSoapSunucusu Sunucu;
    QByteArray Yazdirilan;
    int Yazdirma = 0;

private:
    // Deleted with its content when the fixture goes. Each test has its own fixture, so a PDF from
    // another test cannot be mistaken for a fresh one.
    QTemporaryDir fGecici;
    QByteArray fEskiTmp;
    std::unique_ptr<TEntegrasyon> fEntegrasyon;
};

} // namespace

TEST_F(EFaturaPDF, UyumsoftPdfDosyayaYazilirVeYazdirilir) {
    Sunucu.Yanit("GetOutboxInvoicePdf",
                 UyumsoftCevabi("<GetOutboxInvoicePdfResult IsSucceded=\"true\"><Value><Data>" +
                                Pdf.toBase64() + "</Data></Value></GetOutboxInvoicePdfResult>"));
    const TBasitSonuc r = Indir(Entegrasyon(EntegratorUyumsoft), true);
    ASSERT_TRUE(r.Basarili) << r.HataMesaji.toStdString();
    // Basarili speaks of the download and Sonuc of the printing, so both have to be looked at.
    EXPECT_TRUE(r.Sonuc.toBool()) << "printed";
    EXPECT_EQ(Yazdirma, 1);
    EXPECT_EQ(Yazdirilan, Pdf);
    EXPECT_EQ(PDFDosyaAdi(), Dosya());
    EXPECT_EQ(DosyaIcerigi(), Pdf);
    // Takes the permissions of the folder around the PDF; neither the group nor others may have
    // the read bit.
    EXPECT_EQ(QFileInfo(QFileInfo(Dosya()).path()).permissions() & (QFile::ReadOther | QFile::ReadGroup), 0)
        << "a folder of the user alone";
    const auto istekler = Sunucu.Istekler();
    ASSERT_EQ(istekler.size(), 1u);
    // The action arrives in quotes, hence the quote at the end of the compared text.
    EXPECT_TRUE(istekler[0].Action.endsWith("IBasicIntegration/GetOutboxInvoicePdf\""))
        << istekler[0].Action.constData();
    // Looks for the UUID between any opening and closing tag, so the element's name and prefix
    // stay open.
    EXPECT_TRUE(istekler[0].Body.contains(">" + U.toLatin1() + "</")) << istekler[0].Body.constData();

    // A print cancelled in the dialog: downloaded and kept, but not printed.
    const TBasitSonuc iptal = FaturaPDFIndirGoster(Entegrasyon(EntegratorUyumsoft), U, true, true,
                                                   [](QIODevice&) { return false; });
    EXPECT_TRUE(iptal.Basarili);
    EXPECT_FALSE(iptal.Sonuc.toBool());
}

TEST_F(EFaturaPDF, DigitalPlanetEArsivVeEFaturaIslemleri) {
    // Both operations are scripted at once with different PDFs, so the bytes show which one the
    // EArsiv argument chose.
    Sunucu.Yanit(
        "GetEArchiveInvoice",
        DigitalPlanetCevabi("GetEArchiveInvoice", "<ServiceResult>Successful</ServiceResult><ReturnValue>" +
                                                      Pdf.toBase64() + "</ReturnValue>"));
    Sunucu.Yanit("GetInvoicePDF",
                 DigitalPlanetCevabi("GetInvoicePDF", "<ServiceResult>Successful</ServiceResult>"
                                                      "<ReturnValue>" +
                                                          QByteArray("%PDF-e").toBase64() +
                                                          "</ReturnValue>"));
    TEntegrasyon& e = Entegrasyon(EntegratorDigitalPlanet);
    TBasitSonuc r = Indir(e, true);
    ASSERT_TRUE(r.Basarili) << r.HataMesaji.toStdString();
    EXPECT_EQ(Yazdirilan, Pdf);
    EXPECT_EQ(DosyaIcerigi(), Pdf);
    r = Indir(e, false);
    ASSERT_TRUE(r.Basarili) << r.HataMesaji.toStdString();
    EXPECT_EQ(Yazdirilan, QByteArray("%PDF-e"));
    // The second PDF is shorter than the first, so a file overwritten without being cut would
    // still show the old tail.
    EXPECT_EQ(DosyaIcerigi(), QByteArray("%PDF-e")) << "replaced on every print";

    const auto istekler = Sunucu.Istekler();
    // The order is log-in, GetEArchiveInvoice, log-in, GetInvoicePDF, which is why the checks
    // below look at indexes 1 and 3.
    ASSERT_EQ(istekler.size(), 4u); // each with its own log-in
    const QByteArray& arsiv = istekler[1].Body;
    EXPECT_TRUE(arsiv.contains("<ns1:Ticket>BILET-1</ns1:Ticket>")) << arsiv.constData();
    // The e-archive call names its key by value and type and asks for a file type, whereas the
    // e-invoice call at index 3 has an element for the UUID alone.
    EXPECT_TRUE(arsiv.contains("<ns1:Value>" + U.toLatin1() + "</ns1:Value>"));
    EXPECT_TRUE(arsiv.contains("<ns1:ValueType>UUID</ns1:ValueType>"));
    EXPECT_TRUE(arsiv.contains("<ns1:FileType>PDF</ns1:FileType>"));
    EXPECT_TRUE(istekler[3].Action.endsWith("GetInvoicePDF\"")) << istekler[3].Action.constData();
    EXPECT_TRUE(istekler[3].Body.contains("<ns1:UUID>" + U.toLatin1() + "</ns1:UUID>"))
        << istekler[3].Body.constData();
}

// Every failure ends in the result with the Part's text: nothing is printed and no file is written.
TEST_F(EFaturaPDF, HatalardaNeYazilirNeYazdirilir) {
    const QString uyumsoftHatasi =
        QStringLiteral("%1 numaralı Fatura pdf dosyası entegratörden indirilemedi.").arg(U);
    // One failing download: the scripted answer and the message expected from it.
    struct Durum {
        const char* Ad;
        uint8_t Entegrator;
        QByteArray Islem, Cevap; // empty answer: the server answers with a SOAP fault
        QString Mesaj;
        bool Baslar; // the message starts with Mesaj (the cause follows it)
    };
    // Three kinds of failure. A refusal gives the integrator's own words, a failed call gives a
    // fixed text with the cause below it, and an answer that succeeds without a document gives the
    // fixed text alone.
    const std::vector<Durum> durumlar = {
        {"Uyumsoft reddetti", EntegratorUyumsoft, "GetOutboxInvoicePdf",
         UyumsoftCevabi("<GetOutboxInvoicePdfResult IsSucceded=\"false\" Message=\"Fatura bulunamadı\"/>"),
         QStringLiteral("Fatura bulunamadı"), false},
        {"Uyumsoft çağrı hatası", EntegratorUyumsoft, "GetOutboxInvoicePdf", {}, uyumsoftHatasi, true},
        {"Uyumsoft boş belge", EntegratorUyumsoft, "GetOutboxInvoicePdf",
         UyumsoftCevabi("<GetOutboxInvoicePdfResult IsSucceded=\"true\"/>"), uyumsoftHatasi, false},
        {"DigitalPlanet reddetti", EntegratorDigitalPlanet, "GetEArchiveInvoice",
         DigitalPlanetCevabi("GetEArchiveInvoice",
                             "<ServiceResult>Error</ServiceResult><ServiceResultDescription>"
                             "Belge yok</ServiceResultDescription>"),
         QStringLiteral("Belge yok"), false},
        {"DigitalPlanet çağrı hatası",
         EntegratorDigitalPlanet,
         "GetEArchiveInvoice",
         {},
         BaglantiHatasi,
         true},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.Ad);
        // Replaces the answer left by the case before, since all cases share one server.
        Sunucu.Yanit(d.Islem, d.Cevap);
        const TBasitSonuc r = Indir(Entegrasyon(d.Entegrator), true);
        EXPECT_FALSE(r.Basarili);
        // The newline in the prefix makes sure that something follows on a line of its own; the
        // cause itself is left open.
        if (d.Baslar)
            EXPECT_TRUE(r.HataMesaji.startsWith(d.Mesaj + u'\n')) << r.HataMesaji.toStdString();
        else
            EXPECT_EQ(r.HataMesaji, d.Mesaj);
        EXPECT_EQ(Yazdirma, 0);
        // The cases share one temporary folder, so a file written by one of them would fail this
        // check in the later ones too.
        EXPECT_FALSE(QFileInfo::exists(Dosya()));
    }
    // Without an integrator nothing is asked.
    const size_t once = Sunucu.Istekler().size();
    // The cases above have left requests on the server, so the count is compared with the one
    // taken just before and not with zero.
    EXPECT_FALSE(Indir(Entegrasyon(EntegratorYok), true).Basarili);
    EXPECT_EQ(Sunucu.Istekler().size(), once);
    EXPECT_EQ(Yazdirma, 0);
}

// ---- the XML view -----------------------------------------------------------------------------------

namespace {

// The root's start tag stands apart because a later check needs its exact text to see that the
// instruction lies directly in front of it.
const char* const Kok =
    "<Invoice xmlns=\"urn:oasis:names:specification:ubl:schema:xsd:Invoice-2\" "
    "xmlns:cac=\"urn:oasis:names:specification:ubl:schema:xsd:CommonAggregateComponents-2\" "
    "xmlns:cbc=\"urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2\">";

// Both texts go in through one arg call, so a percent sign in the name is not taken for a
// placeholder. The name is not escaped, so it must hold nothing that XML reserves.
QString Ek(const QString& Ad, const QByteArray& Icerik) {
    return QStringLiteral("<cac:AdditionalDocumentReference><cbc:ID>1</cbc:ID><cac:Attachment>"
                          "<cbc:EmbeddedDocumentBinaryObject mimeCode=\"application/octet-stream\" "
                          "filename=\"%1\">%2</cbc:EmbeddedDocumentBinaryObject></cac:Attachment>"
                          "</cac:AdditionalDocumentReference>")
        .arg(Ad, QString::fromLatin1(Icerik.toBase64()));
}

// With Bildirim the XML declaration takes the first line and the root starts the second; otherwise
// the text begins with the root.
QString Fatura(const QString& Ekler, bool Bildirim = false) {
    return (Bildirim ? QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") : QString()) +
           QString::fromLatin1(Kok) + QStringLiteral("\n  <cbc:ID>ABC2024000000001</cbc:ID>") + Ekler +
           QStringLiteral("\n</Invoice>");
}

QByteArray Oku(const QString& Yol) {
    QFile f(Yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Slash, backslash and the colon of a drive all end a folder part, whatever the platform. A name
// that ends in ".." or a separator has no last part and gives an empty text.
TEST(EFaturaXMLGorunumu, DosyaAdininSonParcasi) {
    for (const auto& [ad, son] : std::vector<std::pair<const char*, const char*>>{
             {"a.pdf", "a.pdf"},
             {"../x", "x"},
             {"..\\..\\Windows\\x.xslt", "x.xslt"},
             {"C:\\Temp\\b.xsl", "b.xsl"},
             {"C:b.pdf", "b.pdf"},
             {"/etc/passwd", "passwd"},
             {"a/..", ""},
             {"..", ""},
             {"klasor/", ""},
         })
        EXPECT_EQ(DosyaAdiSonParcasi(QString::fromLatin1(ad)), QString::fromLatin1(son)) << ad;
}

// The Part's cases: two attachments written beside the view and the sheet among them chosen; none:
// the built-in sheet, written once (and again when an attachment of its name replaced it); the
// instruction as a first line or before the root; a name with folder parts stays in the folder.
TEST(EFaturaXMLGorunumu, SablonEklerVeTalimat) {
    // One view with what it must leave behind. Dosyalar has to be in name order, because the
    // folder is listed that way for the comparison.
    struct Durum {
        const char* Ad;
        QString Metin;
        bool EArsiv;
        QString Sablon;       // the sheet the view uses
        QStringList Dosyalar; // the files in the folder afterwards
        QString IlkSatir;     // the view's first line
    };
    const QString talimat = QStringLiteral("<?xml-stylesheet type=\"text/xsl\" href=\"%1\"?>");
    const QString bildirim = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    // The built-in sheet is written even when an attached one is used, as "iki ek" shows. In the
    // last case two sheets are attached and the later one wins, its extension matched whatever its
    // case, while an attachment with a blank name is not written at all.
    const std::vector<Durum> durumlar = {
        {"iki ek",
         Fatura(Ek(QStringLiteral("a.pdf"), "%PDF-a") + Ek(QStringLiteral("b.xslt"), "<xsl/>")),
         false,
         QStringLiteral("b.xslt"),
         {QStringLiteral("EFATURA_ID7.xml"), QStringLiteral("a.pdf"), QStringLiteral("b.xslt"),
          QStringLiteral("general.xslt")},
         talimat.arg(QStringLiteral("b.xslt"))},
        {"eksiz e-arşiv",
         Fatura({}),
         true,
         QStringLiteral("general_earsiv.xslt"),
         {QStringLiteral("EFATURA_ID7.xml"), QStringLiteral("general_earsiv.xslt")},
         talimat.arg(QStringLiteral("general_earsiv.xslt"))},
        {"bildirimli",
         Fatura({}, true),
         false,
         QStringLiteral("general.xslt"),
         {QStringLiteral("EFATURA_ID7.xml"), QStringLiteral("general.xslt")},
         bildirim},
        {"klasör parçalı ad ve son şablon",
         Fatura(Ek(QStringLiteral("../x.xsl"), "<ilk/>") + Ek(QStringLiteral("C:\\a\\y.XSLT"), "<son/>") +
                Ek(QStringLiteral("   "), "yok")),
         false,
         QStringLiteral("y.XSLT"),
         {QStringLiteral("EFATURA_ID7.xml"), QStringLiteral("general.xslt"), QStringLiteral("x.xsl"),
          QStringLiteral("y.XSLT")},
         talimat.arg(QStringLiteral("y.XSLT"))},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.Ad);
        QTemporaryDir ust;
        // The view's folder lies one level below the temporary one, so a name such as "../x.xsl"
        // that kept its folder part would land in ust, where the check below would find it.
        const QString klasor = ust.filePath(QStringLiteral("gorunum"));
        QDir().mkpath(klasor);
        // The second argument becomes part of the file name: 7 gives EFATURA_ID7.xml.
        const QString yol = FaturaXMLGorunumuYaz(d.Metin, 7, klasor, d.EArsiv);
        EXPECT_EQ(yol, QDir(klasor).filePath(QStringLiteral("EFATURA_ID7.xml")));
        EXPECT_EQ(QDir(klasor).entryList(QDir::Files, QDir::Name), d.Dosyalar);
        EXPECT_EQ(QDir(ust.path()).entryList(QDir::Files), QStringList()) << "nothing outside the folder";
        const QString gorunum = QString::fromUtf8(Oku(yol));
        // Compares only as much of the first line as the case states, so whatever else stands on
        // that line does not matter.
        EXPECT_EQ(gorunum.section(u'\n', 0, 0).left(d.IlkSatir.size()), d.IlkSatir);
        // Counts the instruction, as a view with two of them would name its style sheet twice.
        EXPECT_EQ(gorunum.count(talimat.arg(d.Sablon)), 1) << gorunum.toStdString();
        // Asked again after the view is written, the choice must still be the same sheet.
        EXPECT_EQ(FaturaXSLTBul(d.Metin, klasor, d.EArsiv), d.Sablon);
    }
    // With a declaration the instruction stands right before the root, on its line.
    const QString b = XSLTTalimatiEkle(Fatura({}, true), QStringLiteral("general.xslt"));
    EXPECT_TRUE(
        b.contains(QStringLiteral("\n") + talimat.arg(QStringLiteral("general.xslt")) + QLatin1String(Kok)));
    // Adding the same instruction twice changes nothing, so a text that has been through this step
    // can go through it again.
    EXPECT_EQ(XSLTTalimatiEkle(b, QStringLiteral("general.xslt")), b) << "a text that refers to it stays";

    // The attachments' contents, and the built-in sheet written afresh for every view.
    QTemporaryDir d;
    // The calls from here on share one folder, so each finds the files of the views before it.
    FaturaXMLGorunumuYaz(Fatura(Ek(QStringLiteral("a.pdf"), "%PDF-a")), 1, d.path(), false);
    EXPECT_EQ(Oku(d.filePath(QStringLiteral("a.pdf"))), QByteArray("%PDF-a"));
    EXPECT_EQ(Oku(d.filePath(QStringLiteral("general.xslt"))), Kitaplik::XsltSablonu(false));
    {
        // Dated back: a second write would show as a new date.
        QFile f(d.filePath(QStringLiteral("general.xslt")));
        // Opened for reading and writing, so the content is not cut. The file has to be open for
        // its time to be set.
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(
            f.setFileTime(QDateTime(QDate(2000, 1, 1), QTime(0, 0)), QFileDevice::FileModificationTime));
    }
    FaturaXMLGorunumuYaz(Fatura({}), 2, d.path(), false);
    EXPECT_GT(QFileInfo(d.filePath(QStringLiteral("general.xslt"))).lastModified().date(), QDate(2000, 1, 1));
    // A received invoice that carries its own "general.xslt" replaces the file for its view only.
    FaturaXMLGorunumuYaz(Fatura(Ek(QStringLiteral("general.xslt"), "<baskasi/>")), 3, d.path(), false);
    // The attachment wins over the built-in sheet of the same name, so this view is shown with the
    // sender's own sheet.
    EXPECT_EQ(Oku(d.filePath(QStringLiteral("general.xslt"))), QByteArray("<baskasi/>"));
    FaturaXMLGorunumuYaz(Fatura({}), 4, d.path(), false);
    // Without a fresh copy for each view, invoice 4 would be shown with the sheet that came with
    // invoice 3.
    EXPECT_EQ(Oku(d.filePath(QStringLiteral("general.xslt"))), Kitaplik::XsltSablonu(false));

    // A text that is no invoice, or an attachment that is no Base64, ends the view with its error.
    EXPECT_THROW(FaturaXMLGorunumuYaz(QStringLiteral("<Invoice"), 5, d.path(), false), Exception);
    // No character of "***" belongs to Base64. Qt's decoder skips such characters by default and
    // would give an empty file, so the error needs a strict decoding.
    EXPECT_THROW(
        FaturaXMLGorunumuYaz(Fatura(QStringLiteral("<cac:AdditionalDocumentReference><cac:Attachment>"
                                                   "<cbc:EmbeddedDocumentBinaryObject filename=\"c.pdf\">"
                                                   "***</cbc:EmbeddedDocumentBinaryObject></cac:Attachment>"
                                                   "</cac:AdditionalDocumentReference>")),
                             6, d.path(), false),
        Exception);
}

// The view rendered in process: the invoice's own sheet applied, and a sheet that reaches for files
// outside gets nothing.
TEST(EFaturaXMLGorunumu, SablonIcerdeUygulanirDosyaErisimiYok) {
    // Each attachment carries a cbc:ID of its own, but value-of takes the first match in document
    // order, which is the invoice's number. The bar marks where the value ends.
    const QByteArray b = "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\" "
                         "xmlns:cbc=\"urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2\">"
                         "<xsl:template match=\"/\"><html><body>B:<xsl:value-of select=\"//cbc:ID\"/>|"
                         "</body></html></xsl:template>"
                         "</xsl:stylesheet>";
    // The four views share this folder, so each has its own number and none overwrites the view
    // file of another.
    QTemporaryDir d;
    const QString yol = FaturaXMLGorunumuYaz(
        Fatura(Ek(QStringLiteral("a.pdf"), "%PDF-a") + Ek(QStringLiteral("b.xslt"), b)), 8, d.path(), false);
    // Gets just the path of the view; the style sheet is the one the view's instruction names,
    // lying beside it.
    const QString html = GorunumuHTMLYap(yol);
    EXPECT_TRUE(html.contains(QStringLiteral("B:ABC2024000000001|<"))) << html.toStdString();
    // A sheet that reads a file is refused whole.
    const QByteArray okuyan =
        "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
        "<xsl:template match=\"/\"><html><xsl:value-of select=\"document('/etc/hostname')\"/>"
        "</html></xsl:template></xsl:stylesheet>";
    const QString yol1 =
        FaturaXMLGorunumuYaz(Fatura(Ek(QStringLiteral("d.xslt"), okuyan)), 11, d.path(), false);
    // Writing the view succeeded above: the sheet is stored as it came, and the refusal comes when
    // it is applied.
    EXPECT_THROW(GorunumuHTMLYap(yol1), Exception);
    // An include of a file outside the folder: the sheet is refused.
    const QByteArray disari =
        "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
        "<xsl:include href=\"file:///etc/passwd\"/></xsl:stylesheet>";
    const QString yol2 =
        FaturaXMLGorunumuYaz(Fatura(Ek(QStringLiteral("c.xsl"), disari)), 9, d.path(), false);
    // The include is refused while the sheet is being loaded or applied, again after the view was
    // written without complaint.
    EXPECT_THROW(GorunumuHTMLYap(yol2), Exception);
    // The built-in sheet renders too.
    const QString yol3 = FaturaXMLGorunumuYaz(Fatura({}), 10, d.path(), false);
    // The sheets of the earlier views still lie in the folder, but this invoice has no attachment,
    // so its view refers to general.xslt.
    EXPECT_NO_THROW(GorunumuHTMLYap(yol3));
}
