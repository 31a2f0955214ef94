/*
 * Signs sample invoices with certificates made on the spot and lets the separate xmlsec1 tool
 * judge the result; it also checks how certificates are found, imported and listed, and how a
 * signed invoice is sent as a zip file. A TDeneme makes the key and certificate and writes them
 * into the test's store folder or onto a software token, a lookup by serial number returns them,
 * and XMLImzala then signs a list of lines in place. The fixture holds the folder and an unsigned
 * invoice, which tests copy before signing. Tests that cannot do without xmlsec1 or SoftHSM2 are
 * skipped when it is missing.
 */
#include "einvoice/integration/DijitalImza.h"

#include "einvoice/integration/EFaturaGonderimi.h"
#include "einvoice/integration/UBLFaturaOlustur.h"

#include "UBLFaturaOrnekleri.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimeZone>
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>
#include <zip.h>

using namespace DijitalImza;

namespace {

// Given both to the invoice builder and to XMLImzala, which puts it into the Ids of the signature;
// the expected Ids below spell it out, so they change with it.
const QString kNo = QStringLiteral("ABC2020000000001");

// A self-signed RSA certificate valid from `gunOnce` days ago for `gun` days, with the serial `seri`.
struct TDeneme {
    // Both pointers are owned and freed in the destructor. Hand a TDeneme on by reference, since a
    // copy would free them a second time.
    EVP_PKEY* Anahtar = nullptr;
    X509* Sertifika = nullptr;
    TDeneme(long seri, int gunOnce, int gun) {
        Anahtar = EVP_RSA_gen(2048);
        Sertifika = X509_new();
        // The field counts from zero, so 2 means an X.509 version 3 certificate.
        X509_set_version(Sertifika, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(Sertifika), seri);
        // The offset is in seconds from now, 86400 to a day. A negative gunOnce puts the start in
        // the future: -10 begins ten days from today.
        X509_gmtime_adj(X509_getm_notBefore(Sertifika), -long(gunOnce) * 86400);
        // The end is also counted from now, hence the difference: 365 days that began 400 days ago
        // ended 35 days ago, and 365 days that began yesterday have 364 left.
        X509_gmtime_adj(X509_getm_notAfter(Sertifika), long(gun - gunOnce) * 86400);
        X509_set_pubkey(Sertifika, Anahtar);
        X509_NAME* ad = X509_get_subject_name(Sertifika);
        // The country goes in before the name. The issuer text in the signature lists them the
        // other way round, as CN=...,C=TR.
        X509_NAME_add_entry_by_txt(ad, "C", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>("TR"), -1,
                                   -1, 0);
        // The name has letters outside ASCII, so it must be declared as UTF-8 to come back
        // unchanged in the issuer and owner texts.
        X509_NAME_add_entry_by_txt(ad, "CN", MBSTRING_UTF8,
                                   reinterpret_cast<const unsigned char*>("ÖRNEK A.Ş."), -1, -1, 0);
        // The issuer is the subject itself, which lets the certificate serve as its own trusted
        // root when xmlsec1 checks the chain.
        X509_set_issuer_name(Sertifika, ad);
        // Signing comes last because it covers the fields set above; a change after it would make
        // the certificate's own signature wrong.
        X509_sign(Sertifika, Anahtar, EVP_sha256());
    }
    ~TDeneme() {
        // The certificate holds its own reference to the key, so the key is still to be freed
        // separately.
        X509_free(Sertifika);
        EVP_PKEY_free(Anahtar);
    }
    // Writes the certificate and then its key, unencrypted, into one file. Passing another key
    // gives a file whose two halves do not belong together.
    void PemYaz(const QString& yol, EVP_PKEY* anahtar = nullptr) const {
        FILE* f = fopen(QFile::encodeName(yol).constData(), "wb");
        PEM_write_X509(f, Sertifika);
        PEM_write_PrivateKey(f, anahtar ? anahtar : Anahtar, nullptr, nullptr, 0, nullptr, nullptr);
        fclose(f);
    }
    // Writes the certificate without a key: as the trusted root for xmlsec1, or as a store file
    // that cannot sign.
    void SertifikaPemYaz(const QString& yol) const {
        FILE* f = fopen(QFile::encodeName(yol).constData(), "wb");
        PEM_write_X509(f, Sertifika);
        fclose(f);
    }
    void P12Yaz(const QString& yol, const char* parola) const {
        // The zeros leave the encryption algorithms and iteration counts to OpenSSL's defaults;
        // the password protects the key and the certificate.
        PKCS12* p = PKCS12_create(parola, "imza", Anahtar, Sertifika, nullptr, 0, 0, 0, 0, 0);
        FILE* f = fopen(QFile::encodeName(yol).constData(), "wb");
        i2d_PKCS12_fp(f, p);
        fclose(f);
        PKCS12_free(p);
    }
};

// Gives each test a folder of its own with an empty certificate store in it, and a freshly built
// invoice without a signature.
class DijitalImzaTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder carries the test's name, so tests do not see each other's certificates; it is
        // emptied first because an earlier run may have left files behind.
        fKlasor = TestSupport::suiteTempDir() + QStringLiteral("/imza_") +
                  QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name());
        QDir(fKlasor).removeRecursively();
        QDir().mkpath(fKlasor + QStringLiteral("/depo"));
        // The store refuses a folder that others may read, so with the usual default permissions
        // the lookups would find nothing.
        QFile::setPermissions(fKlasor + QStringLiteral("/depo"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QStringList l;
        // A fatal failure here keeps the test body from running on an empty invoice.
        ASSERT_TRUE(UBLFaturaOlustur::UBLXMLOlustur(UBLFaturaOrnekleri::TLFatura(), &l, kNo));
        fFatura = l;
    }
    QString Depo() const { return fKlasor + QStringLiteral("/depo"); }
    // xmlsec1 --verify of the text by the certificate it carries, whose chain must end in the trusted
    // certificate (the signer's own unless another is given): the key is taken from the X.509 data
    // alone, so a key value beside an untrusted certificate cannot pass.
    bool Dogrula(const QStringList& metin, const TDeneme& d, QString* cikti = nullptr,
                 const TDeneme* guvenilen = nullptr) {
        // The names are fixed, so a second call in the same test overwrites the files of the
        // first.
        const QString xml = fKlasor + QStringLiteral("/imzali.xml"),
                      pem = fKlasor + QStringLiteral("/sertifika.pem");
        QFile f(xml);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The lines are joined by a bare line feed, as the tests do when they look at the text.
        // The signature covers the line ends inside the signed content, so another separator could
        // break it.
        f.write(metin.join(u'\n').toUtf8());
        f.close();
        (guvenilen ? *guvenilen : d).SertifikaPemYaz(pem);
        QProcess p;
        // Without a schema xmlsec1 does not know that Id on SignedProperties is an identifier; it
        // has to be told, or the reference to that element cannot be resolved.
        p.start(QStringLiteral("xmlsec1"),
                {QStringLiteral("--verify"), QStringLiteral("--enabled-key-data"), QStringLiteral("x509"),
                 QStringLiteral("--trusted-pem"), pem, QStringLiteral("--id-attr:Id"),
                 QStringLiteral("http://uri.etsi.org/01903/v1.3.2#:SignedProperties"), xml});
        p.waitForFinished(60000);
        // xmlsec1 reports its verdict and its errors on standard error; callers print them when a
        // check fails.
        if (cikti) *cikti = QString::fromUtf8(p.readAllStandardError());
        // The exit code means something only after a normal exit, so a crash of the tool counts as
        // not verified.
        return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }
    QString fKlasor;
    // XMLImzala changes the list it is given, so tests sign a copy and can compare with this one
    // afterwards.
    QStringList fFatura;
};

TEST_F(DijitalImzaTest, SignedInvoiceVerifiesAndATamperedOneDoesNot) {
    if (QStandardPaths::findExecutable(QStringLiteral("xmlsec1")).isEmpty())
        GTEST_SKIP() << "no xmlsec1 (tools/setup)";
    // The serial is looked up as upper-case hex with its leading zero, 0A1B2C3D, while the
    // signature shows the same number in decimal.
    TDeneme d(0x0A1B2C3D, 1, 365);
    d.P12Yaz(Depo() + QStringLiteral("/imza.p12"), "1234");
    const auto s = TSertifikaDeposu(Depo()).SertifikaBul(QStringLiteral("0A1B2C3D"), QStringLiteral("1234"));
    ASSERT_TRUE(s.has_value());
    EXPECT_TRUE(s->Kullanilabilir());

    QStringList metin = fFatura;
    ASSERT_EQ(XMLImzala(metin, kNo, s), ImzaTamam);
    const QString imzali = metin.join(u'\n');
    // Each Id is a fixed prefix followed by the invoice number, and the Target must name the Id of
    // the Signature element, or the signed properties would point at nothing.
    for (const char* id :
         {"Id=\"Signature_ABC2020000000001\"", "Id=\"SignedInfo_ABC2020000000001\"",
          "Id=\"idABC2020000000001\"", "Id=\"SignedProperties_ABC2020000000001\"",
          "Id=\"SignedProperties-Reference_ABC2020000000001\"", "Target=\"#Signature_ABC2020000000001\"",
          "<xades:ClaimedRole>Tedarikçi</xades:ClaimedRole>",
          "Type=\"http://uri.etsi.org/01903#SignedProperties\""})
        EXPECT_TRUE(imzali.contains(QString::fromUtf8(id))) << id;
    EXPECT_TRUE(imzali.contains(QStringLiteral("<ext:ExtensionContent>\n<ds:Signature ")));
    EXPECT_EQ(imzali.count(QStringLiteral("<ds:X509Certificate>")), 1);
    // Long Base64 texts in lines of 64 after a line feed, the end tag behind level − 2 tabs.
    const qsizetype sv = imzali.indexOf(QStringLiteral("<ds:SignatureValue Id=\"idABC2020000000001\">\n"));
    // Without the element indexOf gives -1 and the cutting below would work on unrelated text.
    ASSERT_GE(sv, 0);
    // Drops the start tag, cuts at the next tag and splits the rest. A 2048-bit RSA signature has
    // 256 bytes, that is 344 Base64 characters: five lines of 64 and one of 24, with an empty
    // piece before and after them.
    const QStringList deger = imzali.mid(sv).section(u'>', 1).section(u'<', 0, 0).split(u'\n');
    ASSERT_GE(deger.size(), 3);
    EXPECT_EQ(deger.first(), QString());
    EXPECT_EQ(deger.at(1).size(), 64);
    EXPECT_EQ(deger.last(), QString()) << "SignatureValue is on level 2: no tab";
    // The last line may be shorter than 64, and two tabs before the end tag mean that the
    // certificate element is on level 4.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("\n[A-Za-z0-9+/=]{1,64}\n\t\t</ds:X509Certificate>"))
                    .match(imzali)
                    .hasMatch());
    EXPECT_EQ(imzali.count(QStringLiteral("<ds:X509IssuerName>CN=ÖRNEK A.Ş.,C=TR</ds:X509IssuerName>")), 2);
    // 0x0A1B2C3D is 169552957 in decimal.
    EXPECT_TRUE(imzali.contains(QStringLiteral("<ds:X509SerialNumber>169552957</ds:X509SerialNumber>")));
    EXPECT_FALSE(imzali.contains(QStringLiteral("<?xml")));
    QString cikti;
    EXPECT_TRUE(Dogrula(metin, d, &cikti)) << cikti.toStdString();
    // Trusting another certificate only, the signer's chain does not verify.
    TDeneme baska(0x0B0B, 1, 365);
    EXPECT_FALSE(Dogrula(metin, d, &cikti, &baska)) << cikti.toStdString();

    QString degisik = imzali;
    // Changes one digit of the payable amount, which the signature covers.
    degisik.replace(QStringLiteral("<cbc:PayableAmount currencyID=\"TRY\">276.16</cbc:PayableAmount>"),
                    QStringLiteral("<cbc:PayableAmount currencyID=\"TRY\">276.17</cbc:PayableAmount>"));
    // Makes sure the replacement found its text; an unchanged invoice would verify and the next
    // check would fail for a misleading reason.
    ASSERT_NE(degisik, imzali);
    EXPECT_FALSE(Dogrula(degisik.split(u'\n'), d));
}

TEST_F(DijitalImzaTest, PemFileAndSigningTimeInUTC) {
    if (QStandardPaths::findExecutable(QStringLiteral("xmlsec1")).isEmpty())
        GTEST_SKIP() << "no xmlsec1 (tools/setup)";
    TDeneme d(0x7F, 1, 30);
    d.PemYaz(Depo() + QStringLiteral("/imza.pem"));
    const auto s = TSertifikaDeposu(Depo()).SertifikaBul(QStringLiteral("7F"));
    ASSERT_TRUE(s.has_value());
    QStringList metin = fFatura;
    // The offset is given in seconds, three hours east of UTC, so noon there must be written as
    // 09:00:00Z.
    const QDateTime zaman(QDate(2024, 3, 5), QTime(12, 0, 0), QTimeZone(3 * 3600));
    ASSERT_EQ(XMLImzala(metin, kNo, s, FaturaImzaYolu, zaman), ImzaTamam);
    EXPECT_TRUE(metin.join(u'\n').contains(
        QStringLiteral("<xades:SigningTime>2024-03-05T09:00:00Z</xades:SigningTime>")));
    EXPECT_TRUE(Dogrula(metin, d));
}

TEST_F(DijitalImzaTest, UnusableCertificatesGiveResult3AndLeaveTheText) {
    // In order: ended 35 days ago, starts in ten days, valid but saved with a foreign key, and
    // valid but saved without a key.
    TDeneme eski(0x01, 400, 365), yeni(0x02, -10, 365), baska(0x03, 1, 365), iyi(0x04, 1, 365);
    eski.PemYaz(Depo() + QStringLiteral("/eski.pem"));
    yeni.PemYaz(Depo() + QStringLiteral("/yeni.pem"));
    baska.PemYaz(Depo() + QStringLiteral("/baska.pem"), iyi.Anahtar); // a key that is not its own
    iyi.SertifikaPemYaz(Depo() + QStringLiteral("/anahtarsiz.pem"));
    const TSertifikaDeposu depo(Depo());
    for (const char* seri : {"01", "02", "03", "04"}) {
        // The lookup still returns such a certificate, and Kullanilabilir tells that it cannot
        // sign. A caller that tests only whether something was found would take it for a good one.
        const auto s = depo.SertifikaBul(QString::fromLatin1(seri));
        ASSERT_TRUE(s.has_value()) << seri;
        EXPECT_FALSE(s->Kullanilabilir()) << seri;
        QStringList metin = fFatura;
        EXPECT_EQ(XMLImzala(metin, kNo, s), ImzaSertifikaYok) << seri;
        // A refused signing must leave no partial change in the list.
        EXPECT_EQ(metin, fFatura) << seri;
    }
    QStringList metin = fFatura;
    // A lookup that found nothing can be passed straight on: it gives the same result as an
    // unusable certificate.
    EXPECT_EQ(XMLImzala(metin, kNo, std::nullopt), ImzaSertifikaYok);
    EXPECT_EQ(metin, fFatura);
}

TEST_F(DijitalImzaTest, StoreLookUp) {
    TDeneme d(0x0A1B2C3D, 1, 365);
    d.P12Yaz(Depo() + QStringLiteral("/imza.p12"), "1234");
    const TSertifikaDeposu depo(Depo());
    EXPECT_FALSE(depo.SertifikaBul(QStringLiteral("0a1b2c3d"), QStringLiteral("1234")).has_value())
        << "serials compare exactly";
    // With a wrong password the file cannot be opened, so the certificate counts as not found.
    EXPECT_FALSE(depo.SertifikaBul(QStringLiteral("0A1B2C3D"), QStringLiteral("yanlış")).has_value());
    EXPECT_FALSE(depo.SertifikaBul(QString()).has_value());
    // The same store finds it with the exact serial and password, which shows that the refusals
    // above came from the arguments and not from the file.
    EXPECT_TRUE(depo.SertifikaBul(QStringLiteral("0A1B2C3D"), QStringLiteral("1234")).has_value());
    // A folder that others may read is not used.
    QFile::setPermissions(Depo(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                      QFileDevice::ReadGroup | QFileDevice::ExeGroup);
    // The store object was made while the folder was still private, so the permissions must be
    // looked at on each call and not just once at construction.
    EXPECT_FALSE(depo.KlasorGuvenli());
    EXPECT_FALSE(depo.SertifikaBul(QStringLiteral("0A1B2C3D"), QStringLiteral("1234")).has_value());
}

TEST_F(DijitalImzaTest, TargetNodeByQualifiedNames) {
    TDeneme d(0x05, 1, 365);
    d.PemYaz(Depo() + QStringLiteral("/imza.pem"));
    const auto s = TSertifikaDeposu(Depo()).SertifikaBul(QStringLiteral("05"));
    // The cases are an invoice without extensions, one with the right namespace under the prefix e
    // instead of ext, a text that is not well-formed and an empty line. The second shows that the
    // target is matched by its prefixed name and not by its namespace.
    const struct {
        const char* metin;
        quint8 sonuc;
    } durumlar[] = {
        {"<Invoice xmlns=\"urn:oasis:names:specification:ubl:schema:xsd:Invoice-2\"/>", ImzaHedefYok},
        {"<Invoice xmlns=\"urn:oasis:names:specification:ubl:schema:xsd:Invoice-2\" "
         "xmlns:e=\"urn:oasis:names:specification:ubl:schema:xsd:CommonExtensionComponents-2\"><e:"
         "UBLExtensions>"
         "<e:UBLExtension><e:ExtensionContent/></e:UBLExtension></e:UBLExtensions></Invoice>",
         ImzaHedefYok},
        {"bozuk <metin", ImzaHedefYok},
        {"", ImzaHedefYok},
    };
    for (const auto& dd : durumlar) {
        QStringList metin{QString::fromUtf8(dd.metin)};
        const QStringList once = metin;
        EXPECT_EQ(XMLImzala(metin, kNo, s), dd.sonuc) << dd.metin;
        EXPECT_EQ(metin, once);
    }
    // A list without lines is a different input from a list holding one empty line, and gives the
    // same result.
    QStringList bos;
    EXPECT_EQ(XMLImzala(bos, kNo, s), ImzaHedefYok);

    // Several extensions: the first one's content.
    QStringList iki{
        QStringLiteral("<Invoice xmlns=\"urn:oasis:names:specification:ubl:schema:xsd:Invoice-2\" "
                       "xmlns:ext=\"urn:oasis:names:specification:ubl:schema:xsd:CommonExtensionComponents-"
                       "2\"><ext:UBLExtensions>"
                       "<ext:UBLExtension><ext:ExtensionContent/></"
                       "ext:UBLExtension><ext:UBLExtension><ext:ExtensionContent/>"
                       "</ext:UBLExtension></ext:UBLExtensions></Invoice>")};
    ASSERT_EQ(XMLImzala(iki, kNo, s), ImzaTamam);
    const QString t = iki.join(u'\n');
    // The first end tag closes the first extension, so a signature that starts before it lies in
    // that one and not in the second.
    EXPECT_LT(t.indexOf(QStringLiteral("<ds:Signature")), t.indexOf(QStringLiteral("</ext:UBLExtension>")));
}

} // namespace

#include "core/lib/EImzaAyarlari.h"

namespace {

TEST(DijitalImzaAyarlari, OnlyTheProgramStoreGivesACertificateHere) {
    // These settings are shared by the whole process, so the old ones are kept to be put back at
    // the end.
    const Kitaplik::TEImzaAyarlari eski = Kitaplik::EImzaAyarlari();
    Kitaplik::TEImzaAyarlari a;
    a.SertifikaKaynagi = 1; // the smart card
    a.SeriNo = QStringLiteral("0A1B2C3D");
    Kitaplik::EImzaAyarlariniDegistir(a);
    EXPECT_FALSE(DijitalImza::AktifSertifika().has_value());
    a.SertifikaKaynagi = 7;
    Kitaplik::EImzaAyarlariniDegistir(a);
    EXPECT_FALSE(DijitalImza::AktifSertifika().has_value());
    // The checks above are EXPECT and not ASSERT, so a failure does not leave the test before the
    // settings are restored.
    Kitaplik::EImzaAyarlariniDegistir(eski);
}

} // namespace

#include <libp11.h>

namespace {

// An absolute path, since PKCS11SertifikaBul does not load a module by its bare name.
const char* kSoftHSM = "/usr/lib/softhsm/libsofthsm2.so";

// A SoftHSM2 token "kavlor" (user PIN 1234) holding the key and certificate of `d`; the index of
// its slot, or -1 when SoftHSM2 is not there.
int KartHazirla(const QString& klasor, const TDeneme& d) {
    if (!QFile::exists(QString::fromLatin1(kSoftHSM)) ||
        QStandardPaths::findExecutable(QStringLiteral("softhsm2-util")).isEmpty())
        return -1;
    QDir().mkpath(klasor + QStringLiteral("/tokens"));
    QFile conf(klasor + QStringLiteral("/softhsm2.conf"));
    if (!conf.open(QIODevice::WriteOnly | QIODevice::Truncate)) return -1;
    // The tokens live inside the test's folder, so tokens the user may have in SoftHSM2 are left
    // alone.
    conf.write(
        ("directories.tokendir = " + klasor + "/tokens\nobjectstore.backend = file\nlog.level = ERROR\n")
            .toUtf8());
    conf.close();
    // Must be set before the tool starts and before the module is loaded: the child process
    // inherits it, and the module reads it in this process. It stays set after the return because
    // the code under test loads the module again.
    qputenv("SOFTHSM2_CONF", QFile::encodeName(conf.fileName()));
    QProcess p;
    // The tool picks whichever slot is free, so the slot has to be searched for by its label
    // afterwards.
    p.start(QStringLiteral("softhsm2-util"),
            {QStringLiteral("--init-token"), QStringLiteral("--free"), QStringLiteral("--label"),
             QStringLiteral("kavlor"), QStringLiteral("--pin"), QStringLiteral("1234"),
             QStringLiteral("--so-pin"), QStringLiteral("5678")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return -1;

    PKCS11_CTX* ctx = PKCS11_CTX_new();
    PKCS11_CTX_load(ctx, kSoftHSM);
    PKCS11_SLOT* slotlar = nullptr;
    unsigned int n = 0;
    PKCS11_enumerate_slots(ctx, &slotlar, &n);
    // A position in the enumerated list, which is what the lookups under test take, and not the
    // slot number of the module.
    int indeks = -1;
    for (unsigned int i = 0; i < n; ++i)
        if (slotlar[i].token && slotlar[i].token->initialized &&
            QByteArray(slotlar[i].token->label).trimmed() == "kavlor")
            indeks = int(i);
    if (indeks >= 0) {
        PKCS11_SLOT* s = &slotlar[indeks];
        // Key, public key and certificate are stored under one id, which is how a certificate on a
        // token is matched to its key.
        unsigned char id[] = {0x42};
        char etiket[] = "imza";
        // The session is opened for writing and the login is that of the user, not the security
        // officer. The first step that fails ends the chain and the token counts as not available.
        if (PKCS11_open_session(s, 1) != 0 || PKCS11_login(s, 0, "1234") != 0 ||
            PKCS11_store_private_key(s->token, d.Anahtar, etiket, id, 1) != 0 ||
            PKCS11_store_public_key(s->token, d.Anahtar, etiket, id, 1) != 0 ||
            PKCS11_store_certificate(s->token, d.Sertifika, etiket, id, 1, nullptr) != 0)
            indeks = -1;
    }
    // Slots go before the module and the module before the context; a failed store above also
    // comes through here.
    PKCS11_release_all_slots(ctx, slotlar, n);
    PKCS11_CTX_unload(ctx);
    PKCS11_CTX_free(ctx);
    return indeks;
}

TEST_F(DijitalImzaTest, SmartCardThroughPKCS11) {
    TDeneme d(0x0C0FFEE0, 1, 365);
    const int slot = KartHazirla(fKlasor + QStringLiteral("/hsm"), d);
    if (slot < 0) GTEST_SKIP() << "no SoftHSM2 (tools/setup)";
    const QString modul = QString::fromLatin1(kSoftHSM), seri = QStringLiteral("0C0FFEE0");

    QString mesaj;
    auto s = PKCS11SertifikaBul(modul, slot, QStringLiteral("1234"), seri, &mesaj);
    ASSERT_TRUE(s.has_value()) << mesaj.toStdString();
    EXPECT_TRUE(s->Kullanilabilir());
    // Unlike a certificate from a file, this one is usable with an empty Anahtar, so an empty
    // field alone does not mean that signing is impossible.
    EXPECT_TRUE(s->Anahtar.isEmpty()) << "the key stays on the card";
    QStringList metin = fFatura;
    ASSERT_EQ(XMLImzala(metin, kNo, s), ImzaTamam);
    // Signing on the card is tested even without xmlsec1; only the verification is left out then.
    if (!QStandardPaths::findExecutable(QStringLiteral("xmlsec1")).isEmpty()) {
        QString cikti;
        EXPECT_TRUE(Dogrula(metin, d, &cikti)) << cikti.toStdString();
    }
    s.reset();

    // No slot chosen, or one past the last: no certificate, no message, result 3.
    for (int yok : {-1, 1000}) {
        // The same string serves several lookups, and a text left from an earlier one would be
        // taken for a message of this one.
        mesaj.clear();
        const auto y = PKCS11SertifikaBul(modul, yok, QStringLiteral("1234"), seri, &mesaj);
        EXPECT_FALSE(y.has_value());
        EXPECT_TRUE(mesaj.isEmpty()) << yok;
        QStringList m = fFatura;
        EXPECT_EQ(XMLImzala(m, kNo, y), ImzaSertifikaYok);
    }
    mesaj.clear();
    EXPECT_FALSE(PKCS11SertifikaBul(modul, slot, QStringLiteral("9999"), seri, &mesaj).has_value());
    EXPECT_EQ(mesaj,
              QStringLiteral("Akıllı Kart için oturum açılamadı. Lütfen şifre tanımınızı kontrol ediniz."));
    mesaj.clear();
    // A PIN of blanks counts as none and gets its own message, different from that of a wrong PIN
    // above.
    EXPECT_FALSE(PKCS11SertifikaBul(modul, slot, QStringLiteral("  "), seri, &mesaj).has_value());
    EXPECT_EQ(mesaj,
              QStringLiteral("Akıllı karta oturum açmak için şifre tanımlaması yapmanız gerekmektedir."));
    // The module is loaded from an absolute path only.
    mesaj.clear();
    EXPECT_FALSE(
        PKCS11SertifikaBul(QStringLiteral("libsofthsm2.so"), slot, QStringLiteral("1234"), seri, &mesaj)
            .has_value());
    EXPECT_TRUE(mesaj.startsWith(
        QStringLiteral("Kart okuyucu kitaplığı açılırken şu hata oluştu: \r\nlibsofthsm2.so")))
        << mesaj.toStdString();
}

} // namespace

namespace {

TEST(SertifikaIsmi, DisplayTextFromTheSubject) {
    // The rows show the rule: the name stands first, with company and number in brackets if the
    // company differs; equal names are shown once; a missing part takes its separator with it.
    // Unknown keys and parts without an equals sign are passed over.
    const struct {
        const char* konu;
        const char* gorunen;
    } durumlar[] = {
        {"/C=TR/L=ANKARA/O=ÖRNEK A.Ş./SN=1234567890/CN=ÖRNEK A.Ş.", "ÖRNEK A.Ş. - 1234567890"},
        {"/C=TR/L=ANKARA/O=ÖRNEK A.Ş./SN=1234567890/CN=Ali Veli", "Ali Veli (ÖRNEK A.Ş. - 1234567890)"},
        {"/CN=Ali Veli/O=Ali Veli", "Ali Veli"},
        {"/O=ÖRNEK A.Ş./SN=1234567890", "ÖRNEK A.Ş. - 1234567890"},
        {"/SN=1234567890", "1234567890"},
        {"/cn= Ali Veli /x=y/novalue/CN=Ayşe Kaya", "Ayşe Kaya"},
        {"", ""},
    };
    for (const auto& d : durumlar) {
        DijitalImza::TSertifikaIsimBilgisi b;
        b.Ulke = QStringLiteral("eski");
        DijitalImza::SertifikaIsmiCoz(QString::fromUtf8(d.konu), b);
        EXPECT_EQ(b.DuzgunGorunumluIsim, QString::fromUtf8(d.gorunen)) << d.konu;
    }
    // In this subject text SN holds the tax number, so it lands in VergiNo.
    DijitalImza::TSertifikaIsimBilgisi b;
    DijitalImza::SertifikaIsmiCoz(QString::fromUtf8("/C=TR/L=ANKARA/O=ÖRNEK/SN=1/CN=Ali"), b);
    EXPECT_EQ(b.Ulke, QStringLiteral("TR"));
    EXPECT_EQ(b.Il, QStringLiteral("ANKARA"));
    EXPECT_EQ(b.VergiNo, QStringLiteral("1"));
}

} // namespace

// ---- the certificates the settings screen lists -------------------------------------------------

namespace {

TEST_F(DijitalImzaTest, PKCS12ImportsIntoTheStoreAndListsWithSerialAndValidity) {
    // Begun two days ago for 30 days, so it ends 28 days from now; the dates listed below follow
    // from this.
    TDeneme d(0x1A2B3C, 2, 30);
    const QString dis = fKlasor + QStringLiteral("/gelen.p12");
    d.P12Yaz(dis, "gizli");
    TSertifikaDeposu depo(Depo());
    QString seri, mesaj;
    // A wrong password takes nothing in.
    EXPECT_FALSE(depo.Ekle(dis, QStringLiteral("yanlış"), &seri, &mesaj));
    EXPECT_TRUE(mesaj.startsWith(QStringLiteral("Sertifika dosyası açılamadı."))) << mesaj.toStdString();
    EXPECT_TRUE(depo.Sertifikalar(QStringLiteral("gizli")).isEmpty());

    ASSERT_TRUE(depo.Ekle(dis, QStringLiteral("gizli"), &seri, &mesaj)) << mesaj.toStdString();
    EXPECT_EQ(seri, QStringLiteral("1A2B3C"));
    // The copy is named after the serial, not after the file it came from.
    const QString kopya = Depo() + QStringLiteral("/1A2B3C.p12");
    ASSERT_TRUE(QFile::exists(kopya));
    // Qt also reports the rights of the current user beside those of the owner, so these two are
    // masked out; what remains must be reading and writing for the owner alone.
    EXPECT_EQ(QFile::permissions(kopya) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    const QList<TSertifikaSatiri> l = depo.Sertifikalar(QStringLiteral("gizli"));
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0].SeriNo, QStringLiteral("1A2B3C"));
    // Owner and issuer are the same because the certificate is self-signed.
    EXPECT_EQ(l[0].Sahibi, QStringLiteral("ÖRNEK A.Ş."));
    EXPECT_EQ(l[0].Uretici, QStringLiteral("ÖRNEK A.Ş."));
    EXPECT_TRUE(l[0].OzelAnahtar);
    // Only the days are compared, since some time passes between making the certificate and this
    // line.
    EXPECT_EQ(l[0].Baslangic.date(), QDateTime::currentDateTimeUtc().addDays(-2).date());
    EXPECT_EQ(l[0].Bitis.date(), QDateTime::currentDateTimeUtc().addDays(28).date());
    // Without its password the protected file is not listed.
    EXPECT_TRUE(depo.Sertifikalar().isEmpty());
    // The chosen serial finds it for signing.
    const auto s = depo.SertifikaBul(seri, QStringLiteral("gizli"));
    ASSERT_TRUE(s.has_value());
    EXPECT_TRUE(s->Kullanilabilir());

    // A folder others may read is neither listed nor written to.
    QFile::setPermissions(Depo(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                      QFileDevice::ReadOther | QFileDevice::ExeOther);
    EXPECT_TRUE(depo.Sertifikalar(QStringLiteral("gizli")).isEmpty());
    EXPECT_FALSE(depo.Ekle(dis, QStringLiteral("gizli"), &seri, &mesaj));
}

TEST_F(DijitalImzaTest, TokenReadersAndCertificatesAreListedWithoutThePin) {
    TDeneme d(0x0BADCAFE, 1, 365);
    const int slot = KartHazirla(fKlasor + QStringLiteral("/hsm"), d);
    if (slot < 0) GTEST_SKIP() << "no SoftHSM2 (tools/setup)";
    const QString modul = QString::fromLatin1(kSoftHSM);
    QString mesaj;
    const auto okuyucular = PKCS11Okuyuculari(modul, &mesaj);
    ASSERT_TRUE(okuyucular.has_value()) << mesaj.toStdString();
    // Must hold before at(slot) is called, which needs a valid index.
    ASSERT_GT(okuyucular->size(), slot);
    EXPECT_TRUE(okuyucular->at(slot).KartVar);
    // SoftHSM2 keeps a free slot without an initialised token after the last one.
    EXPECT_FALSE(okuyucular->last().KartVar);

    // No PIN is passed: the certificate can be read from the token without logging in.
    const QList<TSertifikaSatiri> l = PKCS11Sertifikalari(modul, slot);
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0].SeriNo, QStringLiteral("0BADCAFE"));
    EXPECT_EQ(l[0].Sahibi, QStringLiteral("ÖRNEK A.Ş."));
    EXPECT_TRUE(l[0].OzelAnahtar); // the card shows the key's public half under the same id
    EXPECT_TRUE(PKCS11Sertifikalari(modul, int(okuyucular->size()) - 1).isEmpty()); // no card
    // A slot past the end gives an empty list, like a slot without a card.
    EXPECT_TRUE(PKCS11Sertifikalari(modul, 1000).isEmpty());

    // A module that does not load gives the library message and no readers.
    mesaj.clear();
    EXPECT_FALSE(PKCS11Okuyuculari(fKlasor + QStringLiteral("/yok.so"), &mesaj).has_value());
    EXPECT_TRUE(mesaj.startsWith(QStringLiteral("Kart okuyucu kitaplığı açılırken şu hata oluştu: ")))
        << mesaj.toStdString();
}

} // namespace

// Without an integrator the signed invoice goes into a zip file for upload by hand: one entry
// holding the signed text byte for byte, named by the issue date and the number.
TEST_F(DijitalImzaTest, ManualSendZipsTheSignedTextUnchanged) {
    if (QStandardPaths::findExecutable(QStringLiteral("xmlsec1")).isEmpty())
        GTEST_SKIP() << "no xmlsec1 (tools/setup)";
    TDeneme d(0x0A1B2C3E, 1, 365);
    d.P12Yaz(Depo() + QStringLiteral("/imza.p12"), "1234");
    const auto s = TSertifikaDeposu(Depo()).SertifikaBul(QStringLiteral("0A1B2C3E"), QStringLiteral("1234"));
    ASSERT_TRUE(s.has_value());
    QStringList metin = fFatura;
    ASSERT_EQ(XMLImzala(metin, kNo, s), ImzaTamam);
    // The bytes the zip entry is compared with, taken before anything is sent.
    const QByteArray imzali = metin.join(u'\n').toUtf8();

    EntegratorBaglantisi::TEntegrasyon e(EntegratorBaglantisi::TEntegratorAdresleri(), false);
    QString klasor;
    int soruldu = 0;
    EFaturaGonderimi::TEFaturaGonderimSecenekleri sec;
    sec.Tarih = DateTimeUtils::EncodeDate(2024, 3, 5);
    // The blanks in the number become underscores in the names of the zip file and its entry.
    sec.FaturaNo = QStringLiteral("ABC 2024 1");
    // The string belongs to the caller and keeps the folder between sends: it is empty at first,
    // so the first send asks and the second does not.
    sec.HedefKlasor = &klasor;
    sec.KlasorSec = [&] {
        ++soruldu;
        return fKlasor;
    };
    QStringList gonderilen = metin;
    auto r = EFaturaGonderimi::EFaturaGonder(e, gonderilen, QStringLiteral("u"), {}, {}, sec, false);
    ASSERT_TRUE(r.Basarili) << r.HataMesaji.toStdString();
    // Same date and number, so the same zip name: the single entry counted below shows that the
    // second send replaced the first and did not add to it.
    QStringList ikinci = metin;
    ASSERT_TRUE(EFaturaGonderimi::EFaturaGonder(e, ikinci, QStringLiteral("u"), {}, {}, sec, false).Basarili);
    EXPECT_EQ(soruldu, 1) << "the chosen folder is kept for the run";

    const QString zip = fKlasor + QStringLiteral("/E-Fatura_2024_03_05_ABC_2024_1.zip");
    int kod = 0;
    zip_t* z = zip_open(QFile::encodeName(zip).constData(), ZIP_RDONLY, &kod);
    ASSERT_NE(z, nullptr) << "no " << zip.toStdString();
    ASSERT_EQ(zip_get_num_entries(z, 0), 1);
    zip_stat_t st;
    zip_stat_index(z, 0, 0, &st);
    EXPECT_STREQ(st.name, "E-Fatura_2024_03_05_ABC_2024_1.xml");
    QByteArray icerik(qsizetype(st.size), '\0');
    zip_file_t* g = zip_fopen_index(z, 0, 0);
    zip_fread(g, icerik.data(), st.size);
    zip_fclose(g);
    zip_close(z);
    // The entry starts with the three bytes of the UTF-8 byte order mark, followed by the signed
    // text.
    EXPECT_EQ(icerik, QByteArray("\xEF\xBB\xBF") + imzali);
    const QString dosya = fKlasor + QStringLiteral("/girdi.xml");
    QFile f(dosya);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(icerik);
    f.close();
    const QString pem = fKlasor + QStringLiteral("/sertifika.pem");
    d.SertifikaPemYaz(pem);
    QProcess p;
    // Runs the tool on the bytes taken from the zip, byte order mark included; Dogrula would write
    // its own file from a list of lines.
    p.start(QStringLiteral("xmlsec1"),
            {QStringLiteral("--verify"), QStringLiteral("--trusted-pem"), pem, QStringLiteral("--id-attr:Id"),
             QStringLiteral("http://uri.etsi.org/01903/v1.3.2#:SignedProperties"), dosya});
    p.waitForFinished(60000);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().constData();

    // Cancelling the folder question writes nothing.
    QString bos;
    // A new empty target is needed here, as the folder kept from before would be used without
    // asking.
    sec.HedefKlasor = &bos;
    sec.KlasorSec = [] { return QString(); };
    QStringList ucuncu = metin;
    r = EFaturaGonderimi::EFaturaGonder(e, ucuncu, QStringLiteral("u"), {}, {}, sec, false);
    EXPECT_FALSE(r.Basarili);
    EXPECT_EQ(r.HataMesaji, EFaturaGonderimi::IptalEdildi);
}
