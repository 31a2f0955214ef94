/*
 * Signs an XML document with an enveloped XAdES signature, using a certificate from a folder of
 * store files or from a PKCS#11 card. The searches reduce a certificate to a TImzaSertifikasi: DER
 * bytes, validity and either a PEM key or a handle to the card's key. XMLImzala puts a template
 * built as text under the target node, lets xmlsec fill it in and, for a card, has the signature
 * value made again on the card. The second half lists certificates for display and adds files to
 * the store. The serial number as SeriNo writes it links these parts: it selects a certificate and
 * names its store file.
 */
#include "einvoice/integration/DijitalImza.h"

#include "core/lib/Donusumler.h"
#include "core/lib/EImzaAyarlari.h"
#include "core/lib/KitaplikGizliDeger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>
#include <mutex>

#include <libp11.h>
#include <libxml/c14n.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>
#include <xmlsec/crypto.h>
#include <xmlsec/openssl/evp.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmlsec.h>

namespace DijitalImza {

// Read by ImzaDugumunuBul from the document node down, so the first part is the root element. Each
// part is the name with its prefix exactly as the document writes it.
const QString FaturaImzaYolu =
    QStringLiteral("Invoice\\ext:UBLExtensions\\ext:UBLExtension\\ext:ExtensionContent");

namespace {

// 1,048,576 bytes. DosyaOku and Ekle refuse a larger file before reading it into memory.
constexpr qint64 AzamiSertifikaBoyutu = 1 << 20;

// Owns one BIO and frees it with the scope; a copy of the struct would free it twice. The reading
// form does not copy the bytes it is given, so that QByteArray has to outlive the TBio.
struct TBio {
    BIO* b;
    explicit TBio(const QByteArray& d) : b(BIO_new_mem_buf(d.constData(), int(d.size()))) {}
    TBio() : b(BIO_new(BIO_s_mem())) {}
    ~TBio() { BIO_free(b); }
    QByteArray Icerik() const {
        char* p = nullptr;
        // The pointer leads into the BIO's own buffer; the QByteArray made from it is a copy and
        // stays valid after the BIO is freed.
        const long n = BIO_get_mem_data(b, &p);
        return QByteArray(p, qsizetype(n));
    }
};

// A missing or unreadable time gives an invalid QDateTime, which Kullanilabilir refuses. struct tm
// counts years from 1900 and months from 0, so 124, 2, 5 becomes 5 March 2024.
QDateTime Zaman(const ASN1_TIME* t) {
    struct tm tm {};
    if (!t || ASN1_TIME_to_tm(t, &tm) != 1) return {};
    return QDateTime(QDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday),
                     QTime(tm.tm_hour, tm.tm_min, tm.tm_sec), Qt::UTC);
}

// The number's bytes as upper-case hex, two digits each with leading zeros kept: the bytes 0A 1B
// give "0A1B". The searches compare this text exactly, so a configured serial number must have the
// same form, without blanks or colons.
QString SeriNo(X509* x) {
    const ASN1_INTEGER* s = X509_get0_serialNumber(x);
    return QByteArray(reinterpret_cast<const char*>(ASN1_STRING_get0_data(s)), ASN1_STRING_length(s))
        .toHex()
        .toUpper();
}

// Certificate and key of one store file; the key may be missing.
bool DosyaOku(const QString& yol, const QByteArray& parola, X509*& x, EVP_PKEY*& k) {
    // Both are cleared first so that the caller can free them whatever the result is. After a
    // false return a key may still be set, as when an archive holds a key but no certificate.
    x = nullptr;
    k = nullptr;
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly) || f.size() > AzamiSertifikaBoyutu) return false;
    const QByteArray d = f.readAll();
    const QString uzanti = QFileInfo(yol).suffix().toLower();
    // The suffix alone decides the format: these two are read as PKCS#12, everything else as PEM.
    if (uzanti == u"p12" || uzanti == u"pfx") {
        TBio b(d);
        PKCS12* p = d2i_PKCS12_bio(b.b, nullptr);
        if (!p) return false;
        const bool ok = PKCS12_parse(p, parola.constData(), &k, &x, nullptr) == 1;
        PKCS12_free(p);
        return ok && x;
    }
    {
        TBio b(d);
        x = PEM_read_bio_X509(b.b, nullptr, nullptr, nullptr);
    }
    if (!x) return false;
    TBio b(d);
    // A fresh reader starts at the beginning again, so certificate and key may stand in either
    // order in the file. A key that is missing or does not open with the password leaves k null
    // and the result is still true: the certificate can be listed, though not used to sign.
    k = PEM_read_bio_PrivateKey(b.b, nullptr, nullptr, const_cast<char*>(parola.constData()));
    return true;
}

// Copies everything out of x and k, which stay the caller's to free. With a null k, as for a card,
// neither Anahtar nor AnahtarUyumlu is set here and the caller has to see to the key.
TImzaSertifikasi SertifikaYap(X509* x, EVP_PKEY* k) {
    TImzaSertifikasi s;
    s.SeriNo = SeriNo(x);
    unsigned char* der = nullptr;
    // With a null output pointer i2d_X509 allocates the buffer itself, hence the OPENSSL_free
    // after the bytes are copied.
    const int n = i2d_X509(x, &der);
    if (n > 0) s.Sertifika = QByteArray(reinterpret_cast<const char*>(der), n);
    OPENSSL_free(der);
    s.Baslangic = Zaman(X509_get0_notBefore(x));
    s.Bitis = Zaman(X509_get0_notAfter(x));
    if (k) {
        TBio b;
        // Written as PKCS#8 PEM without a cipher, because XMLImzala hands it to xmlsec without a
        // password. The destructor of TImzaSertifikasi overwrites it.
        if (PEM_write_bio_PKCS8PrivateKey(b.b, k, nullptr, nullptr, 0, nullptr, nullptr) == 1)
            s.Anahtar = b.Icerik();
        s.AnahtarUyumlu = X509_check_private_key(x, k) == 1;
    }
    return s;
}

void XmlsecBaslat() {
    // call_once lets the first signature of the process do the set-up and makes a second thread
    // wait until it is finished. xmlSecInit has to come before the two crypto calls.
    static std::once_flag bayrak;
    std::call_once(bayrak, [] {
        xmlSecInit();
        xmlSecCryptoAppInit(nullptr);
        xmlSecCryptoInit();
    });
}

// The signature's markup with its layout: a line feed and level − 1 tabs before every start tag
// and before the end tag of an element with element children; long Base64 texts in lines of 64.
class TDuzen {
public:
    // Grows with each call. Levels are not tracked, so every Ac needs a Kapat with the same level
    // and name. As Girinti comes first, the text begins with a line feed before the first tag.
    QString Metin;
    // The attributes are pasted in as they are; they have to come from Nitelik, which escapes
    // their values and puts the blank in front.
    void Ac(int seviye, const QString& ad, const QString& nitelikler = QString()) {
        Girinti(seviye);
        Metin += u'<' + ad + nitelikler + u'>';
    }
    void Kapat(int seviye, const QString& ad) {
        Girinti(seviye);
        Metin += QStringLiteral("</") + ad + u'>';
    }
    void Bos(int seviye, const QString& ad, const QString& nitelikler = QString()) {
        Girinti(seviye);
        Metin += u'<' + ad + nitelikler + QStringLiteral("/>");
    }
    void Yazi(int seviye, const QString& ad, const QString& yazi, bool base64 = false) {
        Girinti(seviye);
        // Base64 has no character that needs escaping in markup, so only plain text goes through
        // toHtmlEscaped. A name such as "A & B" would otherwise break the parsing of the template.
        Metin += u'<' + ad + u'>' + (base64 ? Base64Duzen(yazi, seviye) : yazi.toHtmlEscaped()) +
                 QStringLiteral("</") + ad + u'>';
    }
    static QString Base64Duzen(const QString& s, int seviye) {
        // Up to 64 characters stay on the tag's line. Longer text begins and ends with a line
        // feed: 100 characters at level 3 give a line of 64, a line of 36 and then one tab before
        // the end tag.
        if (s.size() <= 64) return s;
        QString r = QStringLiteral("\n");
        for (qsizetype i = 0; i < s.size(); i += 64)
            r += s.mid(i, 64) + u'\n';
        return r + QString(qMax(0, seviye - 2), u'\t');
    }

private:
    void Girinti(int seviye) { Metin += u'\n' + QString(qMax(0, seviye - 1), u'\t'); }
};

QString Nitelik(const char* ad, const QString& deger) {
    return QStringLiteral(" %1=\"%2\"").arg(QLatin1String(ad), deger.toHtmlEscaped());
}

QString IssuerAdi(X509* x) {
    TBio b;
    // RFC 2253 form without the escaping of bytes above 127: letters such as "ş" come out as
    // UTF-8, which fromUtf8 reads, and not as backslash codes.
    X509_NAME_print_ex(b.b, X509_get_issuer_name(x), 0, XN_FLAG_RFC2253 & ~ASN1_STRFLGS_ESC_MSB);
    return QString::fromUtf8(b.Icerik());
}

QString KonuAdi(X509* x) {
    TBio b;
    X509_NAME_print_ex(b.b, X509_get_subject_name(x), 0, XN_FLAG_RFC2253 & ~ASN1_STRFLGS_ESC_MSB);
    return QString::fromUtf8(b.Icerik());
}

// XML signatures give the serial number in decimal, unlike the hex of SeriNo: the bytes 0A 1B are
// "0A1B" there and "2587" here.
QString SeriOndalik(X509* x) {
    BIGNUM* bn = ASN1_INTEGER_to_BN(X509_get0_serialNumber(x), nullptr);
    char* s = BN_bn2dec(bn);
    const QString r = QString::fromLatin1(s);
    OPENSSL_free(s);
    BN_free(bn);
    return r;
}

// Builds the whole ds:Signature as text. What xmlsec is to compute stays an empty element, while
// SignedProperties must be complete, since its digest goes into SignedInfo. The line feeds and
// tabs inside the signed parts are digested too, so the layout cannot be changed after signing.
// The number no goes into the Ids and the references alike: with "F1" the reference
// "#SignedProperties_F1" meets the Id "SignedProperties_F1".
QString ImzaSablonu(const QString& no, const TImzaSertifikasi& s, const QDateTime& zaman) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(s.Sertifika.constData());
    // d2i_X509 moves the pointer it is given, so it gets a local one. Bytes that cannot be decoded
    // give null, and the three names stay empty.
    X509* x = d2i_X509(nullptr, &p, long(s.Sertifika.size()));
    const QString issuer = x ? IssuerAdi(x) : QString(), seri = x ? SeriOndalik(x) : QString(),
                  konu = x ? KonuAdi(x) : QString();
    X509_free(x);
    unsigned char ozet[EVP_MAX_MD_SIZE];
    unsigned int ozetBoyu = 0;
    // Taken over the DER bytes of the certificate. SHA-256 gives 32 bytes, which are 44 Base64
    // characters, so the value stays on one line in the template.
    EVP_Digest(s.Sertifika.constData(), size_t(s.Sertifika.size()), ozet, &ozetBoyu, EVP_sha256(), nullptr);
    const QString sertifikaOzeti =
        QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(ozet), int(ozetBoyu)).toBase64());

    const QString ds = QStringLiteral("http://www.w3.org/2000/09/xmldsig#");
    const QString sha256 = QStringLiteral("http://www.w3.org/2001/04/xmlenc#sha256");
    TDuzen d;
    d.Ac(1, QStringLiteral("ds:Signature"),
         Nitelik("xmlns:ds", ds) + Nitelik("Id", QStringLiteral("Signature_") + no));
    d.Ac(2, QStringLiteral("ds:SignedInfo"), Nitelik("Id", QStringLiteral("SignedInfo_") + no));
    // Inclusive canonical XML with comments. KartlaImzala repeats this step by itself with
    // XML_C14N_1_0 and its comments flag set, so the two have to change together.
    d.Bos(
        3, QStringLiteral("ds:CanonicalizationMethod"),
        Nitelik("Algorithm", QStringLiteral("http://www.w3.org/TR/2001/REC-xml-c14n-20010315#WithComments")));
    // KartlaImzala signs with EVP_sha256 to match this method; another algorithm here would need
    // the same change there.
    d.Bos(3, QStringLiteral("ds:SignatureMethod"),
          Nitelik("Algorithm", QStringLiteral("http://www.w3.org/2001/04/xmldsig-more#rsa-sha256")));
    // An empty URI means the whole document. The enveloped-signature transform takes the signature
    // itself out before digesting, as the digest could otherwise not be written without changing
    // what it covers.
    d.Ac(3, QStringLiteral("ds:Reference"), Nitelik("URI", QString()));
    d.Ac(4, QStringLiteral("ds:Transforms"));
    d.Bos(5, QStringLiteral("ds:Transform"),
          Nitelik("Algorithm", ds + QStringLiteral("enveloped-signature")));
    d.Kapat(4, QStringLiteral("ds:Transforms"));
    d.Bos(4, QStringLiteral("ds:DigestMethod"), Nitelik("Algorithm", sha256));
    d.Bos(4, QStringLiteral("ds:DigestValue"));
    d.Kapat(3, QStringLiteral("ds:Reference"));
    // The first reference leaves out everything inside the signature, the signing time and role
    // included; this second one brings them under the signature. Its "#" reference is found by Id,
    // which IdleriKaydet has to register beforehand.
    d.Ac(3, QStringLiteral("ds:Reference"),
         Nitelik("Id", QStringLiteral("SignedProperties-Reference_") + no) +
             Nitelik("Type", QStringLiteral("http://uri.etsi.org/01903#SignedProperties")) +
             Nitelik("URI", QStringLiteral("#SignedProperties_") + no));
    d.Bos(4, QStringLiteral("ds:DigestMethod"), Nitelik("Algorithm", sha256));
    d.Bos(4, QStringLiteral("ds:DigestValue"));
    d.Kapat(3, QStringLiteral("ds:Reference"));
    d.Kapat(2, QStringLiteral("ds:SignedInfo"));
    d.Bos(2, QStringLiteral("ds:SignatureValue"), Nitelik("Id", QStringLiteral("id") + no));
    d.Ac(2, QStringLiteral("ds:KeyInfo"));
    d.Ac(3, QStringLiteral("ds:X509Data"));
    d.Ac(4, QStringLiteral("ds:X509IssuerSerial"));
    d.Yazi(5, QStringLiteral("ds:X509IssuerName"), issuer);
    d.Yazi(5, QStringLiteral("ds:X509SerialNumber"), seri);
    d.Kapat(4, QStringLiteral("ds:X509IssuerSerial"));
    d.Yazi(4, QStringLiteral("ds:X509SubjectName"), konu);
    // Left empty for xmlsec, which writes in the certificate that XMLImzala loads beside the key.
    d.Bos(4, QStringLiteral("ds:X509Certificate"));
    d.Kapat(3, QStringLiteral("ds:X509Data"));
    // xmlsec writes the public key of the key it signs with. For a card that is the working key,
    // so KartlaImzala replaces the numbers afterwards.
    d.Bos(3, QStringLiteral("ds:KeyValue"));
    d.Kapat(2, QStringLiteral("ds:KeyInfo"));
    d.Ac(2, QStringLiteral("ds:Object"));
    d.Ac(3, QStringLiteral("xades:QualifyingProperties"),
         Nitelik("xmlns:xades", QStringLiteral("http://uri.etsi.org/01903/v1.3.2#")) +
             Nitelik("Target", QStringLiteral("#Signature_") + no));
    d.Ac(4, QStringLiteral("xades:SignedProperties"),
         Nitelik("Id", QStringLiteral("SignedProperties_") + no));
    d.Ac(5, QStringLiteral("xades:SignedSignatureProperties"));
    // Written in UTC: 14:30 at three hours east becomes "11:30:00Z".
    d.Yazi(6, QStringLiteral("xades:SigningTime"),
           zaman.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ")));
    d.Ac(6, QStringLiteral("xades:SigningCertificate"));
    d.Ac(7, QStringLiteral("xades:Cert"));
    d.Ac(8, QStringLiteral("xades:CertDigest"));
    d.Bos(9, QStringLiteral("ds:DigestMethod"), Nitelik("Algorithm", sha256));
    d.Yazi(9, QStringLiteral("ds:DigestValue"), sertifikaOzeti, true);
    d.Kapat(8, QStringLiteral("xades:CertDigest"));
    d.Ac(8, QStringLiteral("xades:IssuerSerial"));
    d.Yazi(9, QStringLiteral("ds:X509IssuerName"), issuer);
    d.Yazi(9, QStringLiteral("ds:X509SerialNumber"), seri);
    d.Kapat(8, QStringLiteral("xades:IssuerSerial"));
    d.Kapat(7, QStringLiteral("xades:Cert"));
    d.Kapat(6, QStringLiteral("xades:SigningCertificate"));
    d.Ac(6, QStringLiteral("xades:SignerRole"));
    d.Ac(7, QStringLiteral("xades:ClaimedRoles"));
    d.Yazi(8, QStringLiteral("xades:ClaimedRole"), QStringLiteral("Tedarikçi"));
    d.Kapat(7, QStringLiteral("xades:ClaimedRoles"));
    d.Kapat(6, QStringLiteral("xades:SignerRole"));
    d.Kapat(5, QStringLiteral("xades:SignedSignatureProperties"));
    d.Kapat(4, QStringLiteral("xades:SignedProperties"));
    d.Kapat(3, QStringLiteral("xades:QualifyingProperties"));
    d.Kapat(2, QStringLiteral("ds:Object"));
    d.Kapat(1, QStringLiteral("ds:Signature"));
    return d.Metin;
}

// Without a DTD libxml2 does not take a plain "Id" attribute for an identifier, and the reference
// to SignedProperties could not be resolved. Walks the node, its following siblings and everything
// below them.
void IdleriKaydet(xmlDocPtr doc, xmlNodePtr n) {
    for (; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE) continue;
        for (xmlAttrPtr a = n->properties; a; a = a->next)
            if (!a->ns && xmlStrEqual(a->name, BAD_CAST "Id")) {
                xmlChar* v = xmlNodeListGetString(doc, a->children, 1);
                // A value already registered is skipped, so the first element with an Id keeps it.
                if (v && !xmlGetID(doc, v)) xmlAddID(nullptr, doc, v, a);
                xmlFree(v);
            }
        IdleriKaydet(doc, n->children);
    }
}

// The key xmlsec works with while a card signs: made once per run, never used for a signature
// that is handed on.
const QByteArray& GeciciAnahtar() {
    // Made at the first card signature and then kept, once even when several threads arrive
    // together. Runs that sign with store files do not pay for the key generation.
    static const QByteArray pem = [] {
        // Not EVP_RSA_gen: its variadic function cannot be called through the late libcrypto.
        EVP_PKEY* k = nullptr;
        EVP_PKEY_CTX* c = EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr);
        if (c && EVP_PKEY_keygen_init(c) == 1 && EVP_PKEY_CTX_set_rsa_keygen_bits(c, 2048) == 1)
            EVP_PKEY_generate(c, &k);
        EVP_PKEY_CTX_free(c);
        TBio b;
        PEM_write_bio_PKCS8PrivateKey(b.b, k, nullptr, nullptr, 0, nullptr, nullptr);
        EVP_PKEY_free(k);
        return b.Icerik();
    }();
    return pem;
}

// The first direct child element with that local name; the prefix is not looked at. A null parent
// gives null, so calls can be nested without a test at each step, as for KeyInfo, KeyValue,
// RSAKeyValue.
xmlNodePtr DSCocuk(xmlNodePtr n, const char* ad) {
    for (xmlNodePtr c = n ? n->children : nullptr; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE && xmlStrEqual(c->name, BAD_CAST ad)) return c;
    return nullptr;
}

// Canonicalisation asks this for each node, and 1 keeps the node: here SignedInfo and what lies
// below it.
int SignedInfoGorunur(void* kok, xmlNodePtr dugum, xmlNodePtr ebeveyn) {
    // A namespace declaration is an xmlNs passed as a node and has no parent field to follow, so
    // the climb starts from the parent handed in beside it.
    xmlNodePtr n = dugum && dugum->type != XML_NAMESPACE_DECL ? dugum : ebeveyn;
    for (; n; n = n->parent)
        if (n == kok) return 1;
    return 0;
}

// Lines are joined without a line feed at either end. A 2048-bit signature of 256 bytes is 344
// characters: five lines of 64 and one of 24.
QString Base64Satirlar(const QByteArray& veri) {
    const QByteArray b = veri.toBase64();
    QStringList l;
    for (qsizetype i = 0; i < b.size(); i += 64)
        l << QString::fromLatin1(b.mid(i, 64));
    return l.join(u'\n');
}

// Big-endian without leading zero bytes, the form XML signatures want for key numbers: the
// exponent 65537 is 01 00 01, in Base64 "AQAB".
QByteArray BnBaytlari(const BIGNUM* bn) {
    QByteArray b(BN_num_bytes(bn), '\0');
    BN_bn2bin(bn, reinterpret_cast<unsigned char*>(b.data()));
    return b;
}

// The signature value of SignedInfo made with the card's key, and the key value of the card's
// certificate in place of the working key's.
bool KartlaImzala(xmlDocPtr doc, xmlNodePtr imza, const TImzaSertifikasi& s) {
    // Has to run after xmlSecDSigCtxSign: SignedInfo must already hold both digests, since the
    // card signs them as they stand in the tree.
    xmlNodePtr si = DSCocuk(imza, "SignedInfo"), sv = DSCocuk(imza, "SignatureValue");
    if (!si || !sv) return false;
    xmlOutputBufferPtr cikis = xmlAllocOutputBuffer(nullptr);
    // Done on the node in its place in the document, because inclusive canonical XML also writes
    // the namespaces SignedInfo inherits from the elements around it. A detached copy would give
    // other bytes.
    if (xmlC14NExecute(doc, SignedInfoGorunur, si, XML_C14N_1_0, nullptr, 1, cikis) < 0) {
        xmlOutputBufferClose(cikis);
        return false;
    }
    const QByteArray kanonik(reinterpret_cast<const char*>(xmlOutputBufferGetContent(cikis)),
                             qsizetype(xmlOutputBufferGetSize(cikis)));
    xmlOutputBufferClose(cikis);

    EVP_MD_CTX* md = EVP_MD_CTX_new();
    size_t boy = 0;
    QByteArray deger;
    // The call without an output buffer asks for the size; the second one signs. That one reports
    // the length really written, so the array is resized once more.
    bool ok = md && EVP_DigestSignInit(md, nullptr, EVP_sha256(), nullptr, s.KartAnahtari.get()) == 1 &&
              EVP_DigestSign(md, nullptr, &boy, reinterpret_cast<const unsigned char*>(kanonik.constData()),
                             size_t(kanonik.size())) == 1;
    if (ok) {
        deger.resize(qsizetype(boy));
        ok = EVP_DigestSign(md, reinterpret_cast<unsigned char*>(deger.data()), &boy,
                            reinterpret_cast<const unsigned char*>(kanonik.constData()),
                            size_t(kanonik.size())) == 1;
        deger.resize(qsizetype(boy));
    }
    EVP_MD_CTX_free(md);
    if (!ok) return false;
    xmlNodeSetContent(sv, BAD_CAST Base64Satirlar(deger).toUtf8().constData());

    // The key value: the certificate's RSA public key.
    const unsigned char* p = reinterpret_cast<const unsigned char*>(s.Sertifika.constData());
    X509* x = d2i_X509(nullptr, &p, long(s.Sertifika.size()));
    EVP_PKEY* acik = x ? X509_get0_pubkey(x) : nullptr;
    BIGNUM *mod = nullptr, *us = nullptr;
    // Only an RSA key has both "n" and "e". Any other kind ends in false, and XMLImzala then drops
    // the document although SignatureValue has already been written.
    const bool rsa =
        acik && EVP_PKEY_get_bn_param(acik, "n", &mod) == 1 && EVP_PKEY_get_bn_param(acik, "e", &us) == 1;
    xmlNodePtr rkv = DSCocuk(DSCocuk(DSCocuk(imza, "KeyInfo"), "KeyValue"), "RSAKeyValue");
    if (rsa && rkv) {
        if (xmlNodePtr m = DSCocuk(rkv, "Modulus"))
            xmlNodeSetContent(m,
                              BAD_CAST(u'\n' + Base64Satirlar(BnBaytlari(mod)) + u'\n').toUtf8().constData());
        if (xmlNodePtr e = DSCocuk(rkv, "Exponent"))
            xmlNodeSetContent(e,
                              BAD_CAST(u'\n' + Base64Satirlar(BnBaytlari(us)) + u'\n').toUtf8().constData());
    }
    // EVP_PKEY_get_bn_param allocated both numbers, so they are freed here. The public key itself
    // belongs to x and must not be freed separately.
    BN_free(mod);
    BN_free(us);
    X509_free(x);
    return rsa && rkv;
}

// The layout of the Base64 texts the signer wrote outside the signed part (signature value,
// certificate, key value): lines of 64, as in the rest of the signature. Whitespace in Base64 does
// not change the value, so this comes after the signature is made.
void Base64Duzenle(xmlNodePtr n, int seviye) {
    // DigestValue is absent on purpose: those elements lie in the signed part, where a line break
    // added now would invalidate the signature.
    static const char* const kAdlar[] = {"SignatureValue", "X509Certificate", "Modulus", "Exponent"};
    for (; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE) continue;
        bool base64 = false;
        for (const char* ad : kAdlar)
            base64 = base64 || xmlStrEqual(n->name, BAD_CAST ad);
        if (base64) {
            xmlChar* c = xmlNodeGetContent(n);
            QString t = QString::fromUtf8(reinterpret_cast<const char*>(c));
            xmlFree(c);
            // Existing breaks are removed first, so the result does not depend on how xmlsec or
            // KartlaImzala laid the text out.
            t.remove(QRegularExpression(QStringLiteral("\\s")));
            xmlNodeSetContent(n, BAD_CAST TDuzen::Base64Duzen(t, seviye).toUtf8().constData());
        } else {
            // Levels count as in the template, with the signature at 1. X509Certificate is thus
            // reached at level 4 and gets two tabs before its end tag.
            Base64Duzenle(n->children, seviye + 1);
        }
    }
}

} // namespace

TImzaSertifikasi::~TImzaSertifikasi() {
    // OPENSSL_cleanse is used because the compiler may not leave it out, as it may a memset before
    // the end of life. Copies share the key's bytes, and the shared buffer is overwritten when its
    // last holder goes.
    if (!Anahtar.isEmpty()) OPENSSL_cleanse(Anahtar.data(), size_t(Anahtar.size()));
}

// Needs a certificate, one of the two kinds of key and a proven match between them. Both ends of
// the validity count as valid, and a date that could not be read refuses the certificate.
bool TImzaSertifikasi::Kullanilabilir(const QDateTime& an) const {
    return !Sertifika.isEmpty() && (!Anahtar.isEmpty() || KartAnahtari) && AnahtarUyumlu &&
           Baslangic.isValid() && Bitis.isValid() && Baslangic <= an && an <= Bitis;
}

QString TSertifikaDeposu::VarsayilanKlasor() {
    const QString k = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
                      QStringLiteral("/sertifikalar");
    // The permissions are set only when the folder is made here. An existing folder keeps its own,
    // and KlasorGuvenli decides whether it may be used.
    if (!QFileInfo::exists(k)) {
        QDir().mkpath(k);
        QFile::setPermissions(k, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    return k;
}

// One bit for group or others is enough to refuse the folder: 0700 passes, 0750 does not. A
// missing folder is refused as well.
bool TSertifikaDeposu::KlasorGuvenli() const {
    const QFileInfo fi(fKlasor);
    if (!fi.isDir()) return false;
    const auto baskalari = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                           QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    return (fi.permissions() & baskalari) == 0;
}

// Tries the files in name order and takes the first one that opens with the password and bears the
// serial number. Files that do not open are passed over, so a wrong password looks the same as a
// missing certificate. Validity is not tested here; XMLImzala does that through Kullanilabilir.
std::optional<TImzaSertifikasi> TSertifikaDeposu::SertifikaBul(const QString& seriNo,
                                                               const QString& parola) const {
    if (seriNo.isEmpty() || !KlasorGuvenli()) return std::nullopt;
    QByteArray p = parola.toUtf8();
    std::optional<TImzaSertifikasi> sonuc;
    const QStringList dosyalar =
        QDir(fKlasor).entryList({QStringLiteral("*.p12"), QStringLiteral("*.pfx"), QStringLiteral("*.pem"),
                                 QStringLiteral("*.P12"), QStringLiteral("*.PFX"), QStringLiteral("*.PEM")},
                                QDir::Files, QDir::Name);
    for (const QString& ad : dosyalar) {
        X509* x = nullptr;
        EVP_PKEY* k = nullptr;
        if (DosyaOku(QDir(fKlasor).filePath(ad), p, x, k) && SeriNo(x) == seriNo) sonuc = SertifikaYap(x, k);
        // Freed on each turn, after failures too, since DosyaOku may leave a key behind;
        // SertifikaYap has copied what is needed.
        EVP_PKEY_free(k);
        X509_free(x);
        if (sonuc) break;
    }
    OPENSSL_cleanse(p.data(), size_t(p.size()));
    return sonuc;
}

namespace {

// Stands for a failed session, a PIN that cannot be opened or is refused, a failed listing and a
// serial number the card does not hold.
const QString kDikkatKart =
    QStringLiteral("Akıllı Kart için oturum açılamadı. Lütfen şifre tanımınızı kontrol ediniz.");

// The module, its slots and the open session; freed when the last key that needs them goes.
struct TPKCS11Baglami {
    // The destructor undoes the steps in reverse: slots, module, context. Yuklu is kept apart from
    // Ctx because a context whose load failed must still be freed, though there is no module to
    // unload.
    PKCS11_CTX* Ctx = nullptr;
    PKCS11_SLOT* Slotlar = nullptr;
    unsigned int SlotSayisi = 0;
    bool Yuklu = false;
    ~TPKCS11Baglami() {
        if (Slotlar) PKCS11_release_all_slots(Ctx, Slotlar, SlotSayisi); // logs out and closes the sessions
        if (Yuklu) PKCS11_CTX_unload(Ctx);
        if (Ctx) PKCS11_CTX_free(Ctx);
    }
};

} // namespace

// Loads the module, opens the slot, logs in and looks for the serial number among the card's
// certificates. A blank module name and a slot outside the list return without a message; the
// other failures fill mesaj. The context b closes everything on an early return, while after
// success the returned key keeps it alive.
std::optional<TImzaSertifikasi> PKCS11SertifikaBul(const QString& modul, int slot, const QString& korunanPin,
                                                   const QString& seriNo, QString* mesaj) {
    auto bildir = [&](const QString& m) {
        if (mesaj) *mesaj = m;
        return std::nullopt;
    };
    if (modul.trimmed().isEmpty()) return std::nullopt;
    const QString kitaplikHatasi = QStringLiteral("Kart okuyucu kitaplığı açılırken şu hata oluştu: \r\n") +
                                   modul + QStringLiteral("\r\n");
    // A bare name would be searched for along the loader's path: only a named file is loaded.
    if (!QFileInfo(modul).isAbsolute())
        return bildir(kitaplikHatasi + QStringLiteral("Kitaplık tam yoluyla verilmelidir."));
    auto b = std::make_shared<TPKCS11Baglami>();
    b->Ctx = PKCS11_CTX_new();
    if (!b->Ctx || PKCS11_CTX_load(b->Ctx, QFile::encodeName(modul).constData()) != 0)
        return bildir(kitaplikHatasi + QStringLiteral("Kitaplık yüklenemedi."));
    b->Yuklu = true;
    // A failed listing counts as no slots, so the range test that follows ends the search.
    if (PKCS11_enumerate_slots(b->Ctx, &b->Slotlar, &b->SlotSayisi) != 0) b->SlotSayisi = 0;
    // The slot is an index into this listing. AktifSertifika passes −1 when no reader is set, and
    // that ends here.
    if (slot < 0 || unsigned(slot) >= b->SlotSayisi) return std::nullopt;
    // Tested before the session is opened, so a blank PIN is not presented to the card.
    if (korunanPin.trimmed().isEmpty())
        return bildir(
            QStringLiteral("Akıllı karta oturum açmak için şifre tanımlaması yapmanız gerekmektedir."));
    PKCS11_SLOT* s = &b->Slotlar[slot];
    if (!s->token || PKCS11_open_session(s, 0) != 0) return bildir(kDikkatKart);
    QByteArray pin;
    try {
        pin = Kitaplik::GizliDegerAc(korunanPin).toUtf8();
    } catch (const Kitaplik::EGizliDegerHatasi&) {
        return bildir(kDikkatKart);
    }
    const int giris = PKCS11_login(s, 0, pin.constData());
    // Overwritten before the result is looked at, so the PIN is gone on both paths.
    OPENSSL_cleanse(pin.data(), size_t(pin.size()));
    if (giris != 0) return bildir(kDikkatKart);
    PKCS11_CERT* sertifikalar = nullptr;
    unsigned int n = 0;
    if (PKCS11_enumerate_certs(s->token, &sertifikalar, &n) != 0) return bildir(kDikkatKart);
    for (unsigned int i = 0; i < n; ++i) {
        X509* x = sertifikalar[i].x509;
        if (!x || SeriNo(x) != seriNo) continue;
        // No key is passed because the card does not give its private key out as PEM; the match is
        // tested below through the handle. A certificate without a key on the card is still
        // returned, and Kullanilabilir refuses it.
        TImzaSertifikasi c = SertifikaYap(x, nullptr);
        PKCS11_KEY* k = PKCS11_find_key(&sertifikalar[i]);
        EVP_PKEY* p = k ? PKCS11_get_private_key(k) : nullptr;
        if (p) {
            c.AnahtarUyumlu = X509_check_private_key(x, p) == 1;
            // The deleter holds b, so the module stays loaded and logged in as long as any copy of
            // the key exists. The key is freed first and the context after it; the other order
            // would leave the key pointing into an unloaded library.
            c.KartAnahtari = std::shared_ptr<evp_pkey_st>(p, [b](EVP_PKEY* e) { EVP_PKEY_free(e); });
        }
        return c;
    }
    return bildir(kDikkatKart);
}

// A source that is not set counts as 0, the store folder; 1 is the card, and any other value gives
// no certificate. KartSifre serves both: the card search gets it still protected and opens it
// itself, the store gets the opened text. The store path leaves mesaj untouched.
std::optional<TImzaSertifikasi> AktifSertifika(QString* mesaj) {
    const Kitaplik::TEImzaAyarlari& a = Kitaplik::EImzaAyarlari();
    const int kaynak = a.SertifikaKaynagi.value_or(0);
    if (kaynak == 1)
        return PKCS11SertifikaBul(a.PKCS11Kitapligi, a.KartOkuyucu.value_or(-1), a.KartSifre, a.SeriNo,
                                  mesaj);
    if (kaynak != 0) return std::nullopt;
    QString parola;
    try {
        parola = Kitaplik::GizliDegerAc(a.KartSifre);
    } catch (const Kitaplik::EGizliDegerHatasi&) {
        return std::nullopt;
    }
    auto s = TSertifikaDeposu(TSertifikaDeposu::VarsayilanKlasor()).SertifikaBul(a.SeriNo, parola);
    parola.fill(u'\0');
    return s;
}

// Takes a subject such as "/O=Firma/SN=123/CN=Yetkili" and builds the display name "Yetkili (Firma
// - 123)" from it. Earlier content of bilgi is dropped, parts without a value are skipped, and a
// repeated key keeps its last value.
void SertifikaIsmiCoz(const QString& konu, TSertifikaIsimBilgisi& bilgi) {
    bilgi = {};
    for (const QString& parca : konu.split(u'/', Qt::SkipEmptyParts)) {
        const QStringList kv = parca.split(u'=', Qt::SkipEmptyParts);
        if (kv.size() < 2) continue;
        const QString anahtar = kv.at(0).toLower(), deger = kv.at(1).trimmed();
        if (anahtar == u"c")
            bilgi.Ulke = deger;
        else if (anahtar == u"l")
            bilgi.Il = deger;
        else if (anahtar == u"o")
            bilgi.Firma = deger;
        else if (anahtar == u"sn")
            bilgi.VergiNo = deger;
        else if (anahtar == u"cn")
            bilgi.Yetkili = deger;
    }
    const QString vergi = bilgi.VergiNo.isEmpty() ? QString() : QStringLiteral(" - ") + bilgi.VergiNo;
    // Compared after KucukHarfTR, so that a certificate whose CN repeats the company name in other
    // case shows it once: "Firma - 123".
    const bool farkli = Donusumler::KucukHarfTR(bilgi.Yetkili) != Donusumler::KucukHarfTR(bilgi.Firma);
    if (!bilgi.Yetkili.isEmpty() && !bilgi.Firma.isEmpty() && farkli)
        bilgi.DuzgunGorunumluIsim = bilgi.Yetkili + QStringLiteral(" (") + bilgi.Firma + vergi + u')';
    else if (!bilgi.Yetkili.isEmpty())
        bilgi.DuzgunGorunumluIsim = bilgi.Yetkili + vergi;
    else if (!bilgi.Firma.isEmpty())
        bilgi.DuzgunGorunumluIsim = bilgi.Firma + vergi;
    else
        bilgi.DuzgunGorunumluIsim = bilgi.VergiNo;
}

// For callers that hold only the DER bytes; the text has the form the searches compare. Bytes that
// cannot be decoded give an empty text.
QString SeriNoMetni(const QByteArray& sertifikaDer) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(sertifikaDer.constData());
    X509* x = d2i_X509(nullptr, &p, long(sertifikaDer.size()));
    const QString s = x ? SeriNo(x) : QString();
    X509_free(x);
    return s;
}

_xmlNode* ImzaDugumunuBul(_xmlDoc* belge, const QString& yol) {
    if (!belge) return nullptr;
    // xmlDoc and xmlNode begin with the same fields, children among them, so the first turn of the
    // loop can test the root element like any other child.
    xmlNodePtr n = reinterpret_cast<xmlNodePtr>(belge);
    static const QRegularExpression ayirac(QStringLiteral("[\\\\/]"));
    for (const QString& parca : yol.split(ayirac, Qt::SkipEmptyParts)) {
        const QByteArray ad = parca.toUtf8();
        xmlNodePtr bulunan = nullptr;
        for (xmlNodePtr c = n->children; c && !bulunan; c = c->next) {
            if (c->type != XML_ELEMENT_NODE) continue;
            // Names are compared as text, prefix included: "ext:UBLExtension" is not found where
            // the document binds another prefix to that namespace. The first match on each level
            // is taken and not reconsidered if a later part is missing.
            QByteArray nitelikli = c->ns && c->ns->prefix
                                       ? QByteArray(reinterpret_cast<const char*>(c->ns->prefix)) + ':'
                                       : QByteArray();
            nitelikli += reinterpret_cast<const char*>(c->name);
            if (nitelikli == ad) bulunan = c;
        }
        if (!bulunan) return nullptr;
        n = bulunan;
    }
    return n;
}

// Parses the lines, adds the template under the target, signs, and writes the result back.
// satirlar is replaced only at the very end, so each failure code leaves it as it was. The target
// is looked for before the certificate is tested: a document without it answers ImzaHedefYok even
// when no certificate is given.
quint8 XMLImzala(QStringList& satirlar, const QString& imzaNo,
                 const std::optional<TImzaSertifikasi>& sertifika, const QString& hedefYol,
                 const QDateTime& imzaZamani) {
    if (satirlar.isEmpty()) return ImzaHedefYok;
    const QByteArray metin = satirlar.join(u'\n').toUtf8();
    // Our own text, still read as outside text: no network, no DTD, no entity expansion.
    xmlDocPtr doc = xmlReadMemory(metin.constData(), int(metin.size()), nullptr, "UTF-8",
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!doc) return ImzaHedefYok;
    // Frees the document on each return below. The signature's nodes belong to it once they are
    // added.
    struct TBelgeSahibi {
        xmlDocPtr d;
        ~TBelgeSahibi() { xmlFreeDoc(d); }
    } sahip{doc};
    xmlNodePtr hedef = ImzaDugumunuBul(doc, hedefYol);
    if (!hedef) return ImzaHedefYok;
    if (!sertifika || !sertifika->Kullanilabilir()) return ImzaSertifikaYok;

    XmlsecBaslat();
    const QDateTime zaman = imzaZamani.isValid() ? imzaZamani : QDateTime::currentDateTimeUtc();
    const QByteArray sablon = ImzaSablonu(imzaNo, *sertifika, zaman).toUtf8();
    xmlNodePtr liste = nullptr;
    // Parsed in the context of the target, so the new nodes see the namespaces in scope there. The
    // list holds the leading line feed as a text node besides the signature element.
    if (xmlParseInNodeContext(hedef, sablon.constData(), int(sablon.size()), XML_PARSE_NONET, &liste) !=
            XML_ERR_OK ||
        !liste) {
        xmlFreeNodeList(liste);
        return ImzaYazilamadi;
    }
    xmlNodePtr imza = nullptr;
    for (xmlNodePtr n = liste; n;) {
        xmlNodePtr sonraki = n->next;
        xmlUnlinkNode(n);
        xmlAddChild(hedef, n);
        if (n->type == XML_ELEMENT_NODE) imza = n;
        n = sonraki;
    }
    // Comes after the signature is in the tree and before signing, as xmlsec resolves the
    // reference to SignedProperties through these Ids.
    IdleriKaydet(doc, imza);

    // A card's key cannot be handed to xmlsec (it sees no private part in it): xmlsec computes the
    // digests with a key of its own, and the signature value is then made on the card.
    const QByteArray& pem = sertifika->KartAnahtari ? GeciciAnahtar() : sertifika->Anahtar;
    xmlSecKeyPtr anahtar = xmlSecCryptoAppKeyLoadMemory(reinterpret_cast<const xmlSecByte*>(pem.constData()),
                                                        static_cast<xmlSecSize>(pem.size()),
                                                        xmlSecKeyDataFormatPem, nullptr, nullptr, nullptr);
    if (!anahtar) return ImzaSertifikaYok;
    // Attaches the certificate to the key, from where xmlsec writes it into KeyInfo. With a card
    // this is the card's certificate beside the working key.
    if (xmlSecCryptoAppKeyCertLoadMemory(
            anahtar, reinterpret_cast<const xmlSecByte*>(sertifika->Sertifika.constData()),
            static_cast<xmlSecSize>(sertifika->Sertifika.size()), xmlSecKeyDataFormatDer) < 0) {
        xmlSecKeyDestroy(anahtar);
        return ImzaSertifikaYok;
    }
    // Up to the assignment of signKey the key has to be destroyed by hand on failure; from then on
    // xmlSecDSigCtxDestroy frees it, and a second destroy would be a double free.
    xmlSecDSigCtxPtr ctx = xmlSecDSigCtxCreate(nullptr);
    if (!ctx) {
        xmlSecKeyDestroy(anahtar);
        return ImzaYazilamadi;
    }
    ctx->signKey = anahtar; // the context owns it now
    const int r = xmlSecDSigCtxSign(ctx, imza);
    xmlSecDSigCtxDestroy(ctx);
    if (r < 0) return ImzaYazilamadi;
    if (sertifika->KartAnahtari && !KartlaImzala(doc, imza, *sertifika)) return ImzaYazilamadi;
    Base64Duzenle(imza, 1);

    xmlBufferPtr buf = xmlBufferCreate();
    // The format argument is 0 because indenting now would change digested whitespace. The dump
    // begins at the root element, so the returned lines carry no XML declaration.
    xmlNodeDump(buf, doc, xmlDocGetRootElement(doc), 0, 0);
    const QString imzali =
        QString::fromUtf8(reinterpret_cast<const char*>(xmlBufferContent(buf)), xmlBufferLength(buf));
    xmlBufferFree(buf);
    // Joining the lines with line feeds again, as at the start, gives back exactly the text that
    // was dumped.
    satirlar = imzali.split(u'\n');
    return ImzaTamam;
}

// ---- the certificates the settings screen lists ---------------------------------------------------

namespace {

// The first entry of that kind as UTF-8, whatever string type the certificate uses. An absent
// entry or a failed conversion gives an empty text.
QString AdParcasi(X509_NAME* ad, int nid) {
    const int i = X509_NAME_get_index_by_NID(ad, nid, -1);
    if (i < 0) return {};
    unsigned char* utf8 = nullptr;
    const int n = ASN1_STRING_to_UTF8(&utf8, X509_NAME_ENTRY_get_data(X509_NAME_get_entry(ad, i)));
    if (n < 0) return {};
    const QString r = QString::fromUtf8(reinterpret_cast<const char*>(utf8), n);
    OPENSSL_free(utf8);
    return r;
}

// Whether there is a private key is passed in, because a store file proves it with the key itself
// and a card only by matching ids.
TSertifikaSatiri SatirYap(X509* x, bool ozelAnahtar) {
    TSertifikaSatiri s;
    s.SeriNo = SeriNo(x);
    // The subject in the "/"-separated form the name reader takes.
    X509_NAME* konu = X509_get_subject_name(x);
    QString metin;
    // SN is the subject's own serialNumber field, which SertifikaIsmiCoz takes as VergiNo, and not
    // the certificate's serial number. A "/" inside a value becomes a blank, since the reader
    // splits there: "A/B" is passed as "A B".
    for (const auto& [nid, ad] : {std::pair{NID_countryName, "C"},
                                  {NID_localityName, "L"},
                                  {NID_organizationName, "O"},
                                  {NID_serialNumber, "SN"},
                                  {NID_commonName, "CN"}}) {
        const QString d = AdParcasi(konu, nid);
        if (!d.isEmpty()) metin += u'/' + QLatin1String(ad) + u'=' + QString(d).replace(u'/', u' ');
    }
    TSertifikaIsimBilgisi bilgi;
    SertifikaIsmiCoz(metin, bilgi);
    s.Sahibi = bilgi.DuzgunGorunumluIsim;
    X509_NAME* ureten = X509_get_issuer_name(x);
    s.Uretici = AdParcasi(ureten, NID_commonName);
    if (s.Uretici.isEmpty()) s.Uretici = AdParcasi(ureten, NID_organizationName);
    s.Baslangic = Zaman(X509_get0_notBefore(x));
    s.Bitis = Zaman(X509_get0_notAfter(x));
    s.OzelAnahtar = ozelAnahtar;
    return s;
}

// The same patterns as in SertifikaBul. They have to stay alike, or the screen would list
// certificates that the search for signing does not find.
const QStringList kDepoDosyalari = {QStringLiteral("*.p12"), QStringLiteral("*.pfx"),
                                    QStringLiteral("*.pem"), QStringLiteral("*.P12"),
                                    QStringLiteral("*.PFX"), QStringLiteral("*.PEM")};

} // namespace

// Lists what opens with this password; other files are left out without a message, and so is
// everything when the folder is open to others. A PEM file without a usable key is listed with
// OzelAnahtar false.
QList<TSertifikaSatiri> TSertifikaDeposu::Sertifikalar(const QString& parola) const {
    QList<TSertifikaSatiri> r;
    if (!KlasorGuvenli()) return r;
    QByteArray p = parola.toUtf8();
    for (const QString& ad : QDir(fKlasor).entryList(kDepoDosyalari, QDir::Files, QDir::Name)) {
        X509* x = nullptr;
        EVP_PKEY* k = nullptr;
        if (DosyaOku(QDir(fKlasor).filePath(ad), p, x, k))
            r << SatirYap(x, k && X509_check_private_key(x, k) == 1);
        EVP_PKEY_free(k);
        X509_free(x);
    }
    OPENSSL_cleanse(p.data(), size_t(p.size()));
    return r;
}

// Opens the file first to prove that the password fits and that it holds the matching private key,
// then stores its bytes unchanged. The copy therefore keeps its password, and the same one has to
// be configured for signing.
bool TSertifikaDeposu::Ekle(const QString& dosya, const QString& parola, QString* seriNo,
                            QString* mesaj) const {
    auto bildir = [&](const QString& m) {
        if (mesaj) *mesaj = m;
        return false;
    };
    if (!KlasorGuvenli())
        return bildir(QStringLiteral("Sertifika deposu klasörü yalnızca kullanıcıya açık değil: ") + fKlasor);
    QFile f(dosya);
    if (!f.open(QIODevice::ReadOnly) || f.size() > AzamiSertifikaBoyutu)
        return bildir(QStringLiteral("Sertifika dosyası okunamadı: ") + dosya);
    const QByteArray veri = f.readAll();
    f.close();
    QByteArray p = parola.toUtf8();
    X509* x = nullptr;
    EVP_PKEY* k = nullptr;
    {
        TBio b(veri);
        PKCS12* p12 = d2i_PKCS12_bio(b.b, nullptr);
        if (p12) {
            if (PKCS12_parse(p12, p.constData(), &k, &x, nullptr) != 1) x = nullptr;
            PKCS12_free(p12);
        }
    }
    OPENSSL_cleanse(p.data(), size_t(p.size()));
    // The match and the serial number are taken before the frees. After them x serves only as a
    // flag for whether a certificate was read and must not be dereferenced.
    const bool uygun = x && k && X509_check_private_key(x, k) == 1;
    const QString seri = x ? SeriNo(x) : QString();
    EVP_PKEY_free(k);
    X509_free(x);
    if (!x)
        return bildir(QStringLiteral("Sertifika dosyası açılamadı. Dosyanın PKCS#12 (.p12, .pfx) olduğunu ve "
                                     "şifresini kontrol ediniz."));
    if (!uygun)
        return bildir(QStringLiteral("Sertifika dosyasında sertifikaya ait özel anahtar bulunamadı."));
    // Written under a temporary name and renamed, so that a failed copy leaves no half file.
    const QString hedef = QDir(fKlasor).filePath(seri + QStringLiteral(".p12"));
    const QString gecici = hedef + QStringLiteral(".yeni");
    // Clears what an interrupted earlier attempt may have left under this name.
    QFile::remove(gecici);
    QFile g(gecici);
    // The permissions are narrowed while the file is still empty, so the key's bytes do not reach
    // a file that others can read.
    if (!g.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        !g.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) || g.write(veri) != veri.size()) {
        g.remove();
        return bildir(QStringLiteral("Sertifika depoya yazılamadı: ") + hedef);
    }
    g.close();
    // QFile::rename does not replace an existing file. Adding a certificate again therefore
    // removes the copy with the same serial number first.
    QFile::remove(hedef);
    if (!QFile::rename(gecici, hedef)) {
        QFile::remove(gecici);
        return bildir(QStringLiteral("Sertifika depoya yazılamadı: ") + hedef);
    }
    if (seriNo) *seriNo = seri;
    return true;
}

namespace {

// The module loaded with its slots; freed at the end of the caller's scope.
struct TPKCS11Modulu {
    // Made for listing, where nothing outlives the call, so a plain local object is enough and no
    // shared ownership is needed. If Yuklu is false, Hata holds the message and the slots must not
    // be used.
    PKCS11_CTX* Ctx = nullptr;
    PKCS11_SLOT* Slotlar = nullptr;
    unsigned int SlotSayisi = 0;
    bool Yuklu = false;
    QString Hata;
    explicit TPKCS11Modulu(const QString& modul) {
        const QString kitaplikHatasi =
            QStringLiteral("Kart okuyucu kitaplığı açılırken şu hata oluştu: \r\n") + modul +
            QStringLiteral("\r\n");
        if (!QFileInfo(modul).isAbsolute()) {
            Hata = kitaplikHatasi + QStringLiteral("Kitaplık tam yoluyla verilmelidir.");
            return;
        }
        Ctx = PKCS11_CTX_new();
        if (!Ctx || PKCS11_CTX_load(Ctx, QFile::encodeName(modul).constData()) != 0) {
            Hata = kitaplikHatasi + QStringLiteral("Kitaplık yüklenemedi.");
            return;
        }
        Yuklu = true;
        // A module that loads but cannot list its slots counts as loaded with none, so the caller
        // gets an empty list and no error.
        if (PKCS11_enumerate_slots(Ctx, &Slotlar, &SlotSayisi) != 0) SlotSayisi = 0;
    }
    ~TPKCS11Modulu() {
        if (Slotlar) PKCS11_release_all_slots(Ctx, Slotlar, SlotSayisi);
        if (Yuklu) PKCS11_CTX_unload(Ctx);
        if (Ctx) PKCS11_CTX_free(Ctx);
    }
};

// Empty ids match nothing; a key and a certificate that both lack an id would otherwise be taken
// for a pair.
bool AyniKimlik(const unsigned char* a, size_t an, const unsigned char* b, size_t bn) {
    return an > 0 && an == bn && std::equal(a, a + an, b);
}

} // namespace

// No value means the module could not be loaded, an empty list that it has no readers. Slots
// without a card stay in the list, because the position is the slot number that PKCS11SertifikaBul
// and PKCS11Sertifikalari expect.
std::optional<QList<TKartOkuyucu>> PKCS11Okuyuculari(const QString& modul, QString* mesaj) {
    TPKCS11Modulu m(modul);
    if (!m.Yuklu) {
        if (mesaj) *mesaj = m.Hata;
        return std::nullopt;
    }
    QList<TKartOkuyucu> r;
    for (unsigned int i = 0; i < m.SlotSayisi; ++i) {
        const PKCS11_SLOT& s = m.Slotlar[i];
        r << TKartOkuyucu{QString::fromUtf8(s.description ? s.description : "").trimmed(),
                          s.token != nullptr && s.token->initialized};
    }
    return r;
}

// Works without a PIN, so it shows what the card reveals before a log-in. Each failure gives an
// empty list without a message. The rows hold copies, since the certificates are released with m
// at the end.
QList<TSertifikaSatiri> PKCS11Sertifikalari(const QString& modul, int slot) {
    QList<TSertifikaSatiri> r;
    TPKCS11Modulu m(modul);
    if (!m.Yuklu || slot < 0 || unsigned(slot) >= m.SlotSayisi) return r;
    PKCS11_SLOT* s = &m.Slotlar[slot];
    if (!s->token || !s->token->initialized || PKCS11_open_session(s, 0) != 0) return r;
    PKCS11_CERT* sertifikalar = nullptr;
    unsigned int n = 0;
    if (PKCS11_enumerate_certs(s->token, &sertifikalar, &n) != 0) return r;
    // Without the log-in a card shows its public keys (and keys it keeps public); a certificate
    // whose id one of them bears has its key on the card.
    PKCS11_KEY *ozel = nullptr, *acik = nullptr;
    unsigned int on = 0, an = 0;
    // A failed key listing counts as no keys: the certificates are still shown, marked as having
    // none unless the other listing supplies a match.
    if (PKCS11_enumerate_keys(s->token, &ozel, &on) != 0) on = 0;
    if (PKCS11_enumerate_public_keys(s->token, &acik, &an) != 0) an = 0;
    for (unsigned int i = 0; i < n; ++i) {
        X509* x = sertifikalar[i].x509;
        if (!x) continue;
        bool anahtar = false;
        for (unsigned int j = 0; j < on && !anahtar; ++j)
            anahtar = AyniKimlik(ozel[j].id, ozel[j].id_len, sertifikalar[i].id, sertifikalar[i].id_len);
        for (unsigned int j = 0; j < an && !anahtar; ++j)
            anahtar = AyniKimlik(acik[j].id, acik[j].id_len, sertifikalar[i].id, sertifikalar[i].id_len);
        r << SatirYap(x, anahtar);
    }
    return r;
}

} // namespace DijitalImza
