/*
 * Builds invoice files in a folder of the running test and checks what is left there: the invoice,
 * its viewing copy, the style sheet and the zip, together with the returned status and messages.
 * The signer is passed as a callable and the schema as a path, so the tests can swap in a fake
 * signature, no signer, or a schema that accepts, refuses or does not exist. A zip is expected
 * only when the invoice is signed and passes the schema; the invoice itself is expected even
 * without a signature. The last test covers the file name helpers alone.
 */
#include "einvoice/integration/EFaturaDosyasi.h"

#include "core/lib/KitaplikYardimcilari.h"

#include "UBLFaturaOrnekleri.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <zip.h>

using namespace EFaturaDosyasi;

namespace {

// A file that cannot be opened reads as empty, so a caller's check on the content fails instead of
// the read.
QByteArray Oku(const QString& yol) {
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns void because the ASSERT macros need it. A failed assertion leaves just this helper; the
// calling test is marked as failed but runs on.
void Yaz(const QString& yol, const QByteArray& icerik) {
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(icerik);
}

// The entries of a zip file: name and content.
std::vector<std::pair<QString, QByteArray>> ZipGirdileri(const QString& yol) {
    std::vector<std::pair<QString, QByteArray>> r;
    int hata = 0;
    zip_t* z = zip_open(QFile::encodeName(yol).constData(), ZIP_RDONLY, &hata);
    // An archive that cannot be opened gives an empty list, which the caller's check of the entry
    // count reports.
    if (!z) return r;
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(z, zip_uint64_t(i), 0, &st);
        // The buffer has the uncompressed size from the entry's record, so a single read takes the
        // whole content.
        QByteArray icerik(qsizetype(st.size), '\0');
        zip_file_t* f = zip_fopen_index(z, zip_uint64_t(i), 0);
        zip_fread(f, icerik.data(), st.size);
        zip_fclose(f);
        r.emplace_back(QString::fromUtf8(st.name), icerik);
    }
    zip_close(z);
    return r;
}

// Must equal the namespace of the invoice's root element, or neither schema below would declare
// that element.
const char* kFaturaNS = "urn:oasis:names:specification:ubl:schema:xsd:Invoice-2";

// An invoice schema that takes any invoice, and one that takes none.
QString Sema(const QString& klasor, bool gecer) {
    // The accepting schema types Invoice as xs:anyType, so its content is free. The refusing one
    // demands a single Imza child in the invoice namespace, which a UBL invoice does not have.
    // Different file names let both stand in one folder.
    const QString yol = klasor + (gecer ? QStringLiteral("/gecer.xsd") : QStringLiteral("/gecmez.xsd"));
    const QByteArray icerik = gecer ? QByteArray("<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
                                                 "targetNamespace=\"") +
                                          kFaturaNS +
                                          "\"><xs:element name=\"Invoice\" type=\"xs:anyType\"/></xs:schema>"
                                    : QByteArray("<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
                                                 "targetNamespace=\"") +
                                          kFaturaNS + "\" xmlns:i=\"" + kFaturaNS +
                                          "\" elementFormDefault=\"qualified\"><xs:element name=\"Invoice\">"
                                          "<xs:complexType><xs:sequence><xs:element name=\"Imza\" "
                                          "type=\"xs:string\"/></xs:sequence></xs:complexType></xs:element>"
                                          "</xs:schema>";
    Yaz(yol, icerik);
    return yol;
}

// Stands in for the signature: an element in the extension content, Id with the number.
bool SahteImza(QStringList& metin, const QString& belgeNo) {
    // Fills the first empty extension content it finds and stops. Without such a line it returns
    // false, which counts as a failed signature, so a signed result also proves that the document
    // carried the place for it.
    for (QString& satir : metin)
        if (satir.contains(QStringLiteral("<ext:ExtensionContent/>"))) {
            satir.replace(QStringLiteral("<ext:ExtensionContent/>"),
                          QStringLiteral("<ext:ExtensionContent><ds:Signature Id=\"Signature_%1\"/>"
                                         "</ext:ExtensionContent>")
                              .arg(belgeNo));
            return true;
        }
    return false;
}

class EFaturaDosyasiTest : public ::testing::Test {
protected:
    void SetUp() override {
        fKlasor = TestSupport::suiteTempDir() + QStringLiteral("/efatura_") +
                  QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Files left by an earlier run would spoil the checks that no zip exists, so the folder
        // starts empty each time.
        QDir(fKlasor).removeRecursively();
        QDir().mkpath(fKlasor);
        // The other names derive from this one: the viewing copy adds "_Görüntüle" before the
        // extension, and the zip swaps the extension.
        fDosya = fKlasor + QStringLiteral("/E-Fatura_2024-03-05_ABC2024000000007.xml");
    }
    QString fKlasor, fDosya;
};

TEST_F(EFaturaDosyasiTest, SignedInvoiceWithViewingCopyStylesheetAndZip) {
    const auto belge = UBLFaturaOrnekleri::TLFatura();
    const QString no = QStringLiteral("ABC2024000000007");
    // A stale style sheet is planted first, so the later comparison with the built-in one proves
    // that it was overwritten.
    Yaz(fKlasor + QStringLiteral("/general.xslt"), "eski");
    for (int tur = 0; tur < 2; ++tur) { // a second run overwrites every file
        const TSonuc r = EFaturaDosyasiOlustur(belge, no, fDosya, SahteImza, Sema(fKlasor, true));
        EXPECT_EQ(r.Durum, TDurum::Tamam);
        EXPECT_TRUE(r.Imzali);
        EXPECT_TRUE(r.ZipYazildi);
        EXPECT_TRUE(r.Mesajlar.empty());
    }
    const QByteArray f = Oku(fDosya);
    // The file starts with the UTF-8 byte order mark and goes straight on to the root element,
    // without an XML declaration.
    ASSERT_TRUE(f.startsWith("\xEF\xBB\xBF<Invoice "));
    EXPECT_TRUE(f.contains("<ds:Signature Id=\"Signature_ABC2024000000007\"/>"));

    const QByteArray gorBayt =
        Oku(fKlasor + QStringLiteral("/E-Fatura_2024-03-05_ABC2024000000007_Görüntüle.xml"));
    EXPECT_TRUE(gorBayt.startsWith("\xEF\xBB\xBF<?xml-stylesheet"));
    // Decoding drops the byte order mark, so the first line compares without it; the raw bytes
    // were checked just above.
    const QStringList gor = QString::fromUtf8(gorBayt).split(u'\n');
    ASSERT_GE(gor.size(), 2);
    EXPECT_EQ(gor[0], QStringLiteral("<?xml-stylesheet type=\"text/xsl\" href=\"general.xslt\"?>"));
    EXPECT_TRUE(gor[1].startsWith(QStringLiteral("<Invoice ")));
    EXPECT_TRUE(gor.join(u'\n').contains(QStringLiteral("<ext:ExtensionContent/>"))) << "the unsigned text";
    EXPECT_EQ(Oku(fKlasor + QStringLiteral("/general.xslt")), Kitaplik::XsltSablonu(false));

    // The entry must carry the bare file name without folders, and its bytes must equal the signed
    // file, byte order mark included.
    const auto girdiler = ZipGirdileri(fKlasor + QStringLiteral("/E-Fatura_2024-03-05_ABC2024000000007.zip"));
    ASSERT_EQ(girdiler.size(), 1u);
    EXPECT_EQ(girdiler[0].first, QStringLiteral("E-Fatura_2024-03-05_ABC2024000000007.xml"));
    EXPECT_EQ(girdiler[0].second, f);
}

TEST_F(EFaturaDosyasiTest, NoZipFromAnUnsignedInvoice) {
    const auto belge = UBLFaturaOrnekleri::TLFatura();
    // The empty braces pass no signer at all. The schema accepts, so the missing signature is the
    // one reason for the status and the missing zip.
    const TSonuc r =
        EFaturaDosyasiOlustur(belge, QStringLiteral("ABC2024000000007"), fDosya, {}, Sema(fKlasor, true));
    EXPECT_EQ(r.Durum, TDurum::ImzaYok);
    EXPECT_FALSE(r.Imzali);
    EXPECT_FALSE(r.ZipYazildi);
    ASSERT_EQ(r.Mesajlar.size(), 1u);
    EXPECT_EQ(r.Mesajlar[0].Metin, QStringLiteral("E-Faturanız imzalanamadı"));
    EXPECT_TRUE(Oku(fDosya).contains("<ext:ExtensionContent/>"));
    EXPECT_FALSE(QFile::exists(fKlasor + QStringLiteral("/E-Fatura_2024-03-05_ABC2024000000007.zip")));

    // A signer that fails leaves the unsigned text too.
    const TSonuc r2 = EFaturaDosyasiOlustur(
        belge, QStringLiteral("ABC2024000000007"), fDosya,
        [](QStringList& m, const QString&) {
            // The signer ruins its lines before it reports failure. The check below holds only
            // when the written text does not come from what a failed signer left behind.
            m.clear();
            return false;
        },
        Sema(fKlasor, true));
    EXPECT_EQ(r2.Durum, TDurum::ImzaYok);
    EXPECT_TRUE(Oku(fDosya).contains("<ext:ExtensionContent/>"));
}

TEST_F(EFaturaDosyasiTest, SchemaMissingOrFailing) {
    const auto belge = UBLFaturaOrnekleri::TLFatura();
    const QString no = QStringLiteral("ABC2024000000007");
    const QString zip = fKlasor + QStringLiteral("/E-Fatura_2024-03-05_ABC2024000000007.zip");

    // The signature succeeds here, yet a schema that cannot be found still prevents the zip, while
    // the invoice stays on disk.
    TSonuc r = EFaturaDosyasiOlustur(belge, no, fDosya, SahteImza, fKlasor + QStringLiteral("/yok.xsd"));
    EXPECT_EQ(r.Durum, TDurum::SemaDosyasiYok);
    ASSERT_EQ(r.Mesajlar.size(), 1u);
    EXPECT_EQ(r.Mesajlar[0].Metin,
              QStringLiteral("Şematron kontrolü için şema dosyası (UBL-Invoice-2.1.xsd) bulunamadı."));
    EXPECT_TRUE(QFile::exists(fDosya));
    EXPECT_FALSE(QFile::exists(zip));

    r = EFaturaDosyasiOlustur(belge, no, fDosya, SahteImza, Sema(fKlasor, false));
    EXPECT_EQ(r.Durum, TDurum::SemaHatasi);
    ASSERT_EQ(r.Mesajlar.size(), 1u);
    EXPECT_EQ(r.Mesajlar[0].Baslik, QStringLiteral("ŞEMATRON HATASI !"));
    EXPECT_EQ(r.Mesajlar[0].Metin,
              QStringLiteral("E-Fatura, aşağıda belirtilen nedenlerle şematron kontrolünde geçemedi."));
    // The details carry the validator's own reasons, so they need only be non-empty; their wording
    // is not fixed here.
    EXPECT_FALSE(r.Mesajlar[0].Ayrintilar.join(u' ').trimmed().isEmpty());
    EXPECT_FALSE(QFile::exists(zip));

    // Unsigned and failing: both messages, in order.
    r = EFaturaDosyasiOlustur(belge, no, fDosya, {}, Sema(fKlasor, false));
    // The count is asserted before the indexing, so a missing message ends the test instead of
    // being read past the end.
    ASSERT_EQ(r.Mesajlar.size(), 2u);
    EXPECT_EQ(r.Mesajlar[0].Metin, QStringLiteral("E-Faturanız imzalanamadı"));
    EXPECT_EQ(r.Mesajlar[1].Baslik, QStringLiteral("ŞEMATRON HATASI !"));
}

TEST_F(EFaturaDosyasiTest, AFileThatCannotBeWrittenStopsTheCommand) {
    // The folder yok/klasor is never created. Signer and schema are both good, so writing is the
    // one step that can fail.
    const TSonuc r =
        EFaturaDosyasiOlustur(UBLFaturaOrnekleri::TLFatura(), QStringLiteral("ABC2024000000007"),
                              fKlasor + QStringLiteral("/yok/klasor/F.xml"), SahteImza, Sema(fKlasor, true));
    EXPECT_EQ(r.Durum, TDurum::YazmaHatasi);
    ASSERT_EQ(r.Mesajlar.size(), 1u);
    EXPECT_FALSE(r.ZipYazildi);
}

TEST(EFaturaDosyaAdi, ProposedAndCleanedNames) {
    const TDateTime gun = UBLFaturaOrnekleri::Gun(2024, 3, 5);
    // Month and day are padded to two digits, and the blanks in the number are dropped.
    EXPECT_EQ(OnerilenDosyaAdi(gun, QStringLiteral("ABC 2024 000000007")),
              QStringLiteral("E-Fatura_2024-03-05_ABC2024000000007.xml"));
    // The slashes go but the dots stay, since behind the "E-Fatura_" prefix they no longer lead
    // the name.
    EXPECT_EQ(OnerilenDosyaAdi(gun, QStringLiteral("../../etc/passwd")),
              QStringLiteral("E-Fatura_2024-03-05_....etcpasswd.xml"));
    const struct {
        const char* ad;
        const char* temiz;
    } durumlar[] = {
        {"F.xml", "F.xml"},           {"a/b\\c:d*e?f\"g<h>i|j.xml", "abcdefghij.xml"},
        {"..gizli.xml", "gizli.xml"}, {"sat\x01\x1f\x7fır.xml", "satır.xml"},
        {"///", "E-Fatura"},          {"", "E-Fatura"},
    };
    // Path separators, the other reserved characters and control characters are removed, and so
    // are leading dots. When nothing remains, as with "///", the name becomes "E-Fatura".
    for (const auto& d : durumlar)
        EXPECT_EQ(DosyaAdiTemizle(QString::fromUtf8(d.ad)), QString::fromUtf8(d.temiz)) << d.ad;
    EXPECT_EQ(GoruntulemeDosyasi(QStringLiteral("/k/E-Fatura_1.xml")),
              QStringLiteral("/k/E-Fatura_1_Görüntüle.xml"));
}

} // namespace
