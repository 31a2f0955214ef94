// The e-invoice of a 1 000-line document: building it against writing the same element tree with
// plain libxml2 calls (target: at most 2×), and signing it against the `xmlsec1 --sign` command line
// on the same unsigned document, signature template and key (target: at most 1.2×).
//
// The plain build replays the tree of the builder's own text: the elements, namespace declarations,
// attributes and texts in document order, each one libxml2 call with its text already made, then the
// tree written out. It formats no amount and decides nothing, so it is the least any hand-written
// libxml2 code of the same tree takes. Its text is compared with the builder's.
//
// The key and its self-signed certificate are made at run time in a temporary folder. The template
// of xmlsec1 is the program's signature with its digest, signature, certificate and key values
// emptied, so both sides compute the same signature of the same text. The command line's time is
// the wall time of the process (start, reading the files, signing, writing the result); the
// program's is the wall time of the call (reading the text, signing, laying out the Base64 texts and
// writing the text). Rounds alternate between the two sides; the medians are compared.
#include "einvoice/integration/DijitalImza.h"
#include "einvoice/integration/UBLFaturaOlustur.h"
#include "tests/einvoice/integration/UBLFaturaOrnekleri.h"
#include "tools/bench/common/Hedefler.h"

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <vector>

using namespace UBLFaturaOlustur;

namespace {

constexpr int kSatir = 1000;
// With an odd count one round stands in the middle for the median. The builder goes first in 11 of
// the 21 rounds and the plain build in 10.
constexpr int kYapTekrar = 21;
constexpr int kImzaTekrar = 15;
const QString kNo = QStringLiteral("KVL2026000001000");
// Where the sizes of the results go, so that no side's work is left out by the compiler.
volatile qsizetype gUzunluk = 0;

// Counts only the time this thread spends on a processor, so other processes taking the machine do
// not lengthen a build. It would not see the work of a child process, which is why signing is
// measured by wall time.
double IslemciMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double Ortanca(const std::vector<double>& v) {
    return bench::median(v);
}

// A TL invoice of kSatir lines at 18 % and 8 % with discounts, its totals and VAT distribution as
// the document screen works them out.
TFaturaBilgisi BuyukFatura() {
    TFaturaBilgisi b = UBLFaturaOrnekleri::TemelBelge();
    b.Notlar1 = QStringLiteral("İrsaliye A123 04.03.2024");
    b.SiparisNo = QStringLiteral("SIP-2024-17");
    b.SiparisTarihi = UBLFaturaOrnekleri::Gun(2024, 3, 1);
    static const char* const kStoklar[] = {"Kalem", "Un", "Defter", "Çay 500 g", "Şeker 1 kg", "Zeytinyağı"};
    static const char* const kBirimler[] = {"ADET", "KG", "ADET", "PAKET", "KG", "LT"};
    for (int i = 0; i < kSatir; ++i) {
        // One index picks the item and its unit together, so both arrays must keep the same length
        // and order. As 6 is a multiple of 3, each item also keeps one VAT rate: 8 % for indexes 0
        // and 3, 18 % for the rest.
        const int k = i % 6;
        // The differing periods vary the lines without any randomness, so each run measures the
        // same document. For i = 15 this gives 16 packets at 0.25 + 15 × 1.37 = 20.80, with a
        // discount of 0.10 and 8 % VAT.
        b.Satirlar.push_back(UBLFaturaOrnekleri::SatirOlustur(kStoklar[k], 1 + i % 17, kBirimler[k],
                                                              0.25 + (i % 97) * 1.37, (i % 5 == 0) ? 0.10 : 0,
                                                              (i % 3 == 0) ? 8 : 18));
        if (i % 4 == 0) b.Satirlar.back().Aciklama = QStringLiteral("Satır %1").arg(i + 1);
    }
    // Works on the finished list of lines, so it has to follow the loop.
    UBLFaturaOrnekleri::Toplamla(b);
    return b;
}

// ---- the plain libxml2 build ----

// One step of writing the tree; the texts point into the parsed builder text, which stays alive.
struct TAdim {
    // The kind decides what the pointers mean. Ac uses ad as the element name; AdAlani has the
    // prefix in ad, null for a default namespace, and the address in deger; Nitelik has name and
    // value; Metin uses deger alone; Kapat uses neither.
    enum Tur : unsigned char { Ac, AdAlani, OgeAdAlani, Nitelik, Metin, Kapat } tur;
    int adAlani = -1; // index into the namespaces declared so far
    const xmlChar* ad = nullptr;
    const xmlChar* deger = nullptr;
};

// The recording of a parsed document as a flat list of steps. It does not free kaynak; main does
// that after the last DuzYaz, because names and texts in the steps still point into it.
struct TTarif {
    xmlDocPtr kaynak = nullptr;
    std::vector<TAdim> adimlar;
    std::vector<const xmlNs*> adAlanlari;
    // Compares pointers and not addresses, so a namespace declared again on another element counts
    // as a separate entry. The linear search runs only while recording and is outside the measured
    // time.
    int AdAlaniSirasi(const xmlNs* ns) const {
        for (size_t i = 0; i < adAlanlari.size(); ++i)
            if (adAlanlari[i] == ns) return int(i);
        return -1;
    }
    // Walks siblings in the loop and children by recursion, which gives document order. An element
    // a with one declaration p, one attribute p:x and a text becomes Ac, AdAlani, Nitelik, Metin,
    // Kapat.
    void Ekle(const xmlNode* n) {
        for (; n; n = n->next) {
            // Line breaks between elements arrive as text nodes too and are recorded, so the
            // replay reproduces the layout as well.
            if (n->type == XML_TEXT_NODE) {
                adimlar.push_back({TAdim::Metin, -1, nullptr, n->content});
                continue;
            }
            // Comments and other node kinds are left out; if the builder wrote one, the comparison
            // in main would report a difference.
            if (n->type != XML_ELEMENT_NODE) continue;
            adimlar.push_back({TAdim::Ac, -1, n->name, nullptr});
            // Declarations are recorded before the element's own namespace and its attributes,
            // because an element may use a prefix that it declares itself. The position in
            // adAlanlari is the index DuzYaz uses later.
            for (const xmlNs* d = n->nsDef; d; d = d->next) {
                adAlanlari.push_back(d);
                adimlar.push_back({TAdim::AdAlani, -1, d->prefix, d->href});
            }
            if (n->ns) adimlar.push_back({TAdim::OgeAdAlani, AdAlaniSirasi(n->ns), nullptr, nullptr});
            // An attribute with an empty value has no child node, so an empty literal stands in
            // for its text.
            for (const xmlAttr* a = n->properties; a; a = a->next)
                adimlar.push_back({TAdim::Nitelik, a->ns ? AdAlaniSirasi(a->ns) : -1, a->name,
                                   a->children ? a->children->content : BAD_CAST ""});
            Ekle(n->children);
            adimlar.push_back({TAdim::Kapat, -1, nullptr, nullptr});
        }
    }
};

// Writes the tree with one libxml2 call a step and gives its text.
std::vector<char> DuzYaz(const TTarif& t) {
    xmlDocPtr d = xmlNewDoc(BAD_CAST "1.0");
    // Filled in the same order as the list in TTarif, so an index recorded there finds the
    // matching new namespace here.
    std::vector<xmlNsPtr> adAlanlari;
    adAlanlari.reserve(t.adAlanlari.size());
    // The open elements from the root down to the current one; the tree may be at most 64 levels
    // deep.
    xmlNodePtr yigin[64];
    int derinlik = 0;
    for (const TAdim& a : t.adimlar) {
        switch (a.tur) {
        case TAdim::Ac: {
            // Created without a namespace, since the declaration may be on this very element and
            // is made by a later step. OgeAdAlani then sets it.
            xmlNodePtr n = xmlNewDocNode(d, nullptr, a.ad, nullptr);
            if (derinlik == 0)
                xmlDocSetRootElement(d, n);
            else
                xmlAddChild(yigin[derinlik - 1], n);
            yigin[derinlik++] = n;
            break;
        }
        case TAdim::AdAlani:
            // xmlNewNs takes the address before the prefix, hence deger ahead of ad.
            adAlanlari.push_back(xmlNewNs(yigin[derinlik - 1], a.deger, a.ad));
            break;
        case TAdim::OgeAdAlani:
            xmlSetNs(yigin[derinlik - 1], adAlanlari[size_t(a.adAlani)]);
            break;
        case TAdim::Nitelik:
            if (a.adAlani >= 0)
                xmlNewNsProp(yigin[derinlik - 1], adAlanlari[size_t(a.adAlani)], a.ad, a.deger);
            else
                xmlNewProp(yigin[derinlik - 1], a.ad, a.deger);
            break;
        case TAdim::Metin:
            // xmlNewDocText takes the text as plain characters, not as markup, so an ampersand
            // already decoded by the parser is escaped again on output.
            xmlAddChild(yigin[derinlik - 1], xmlNewDocText(d, a.deger));
            break;
        case TAdim::Kapat:
            --derinlik;
            break;
        }
    }
    xmlBufferPtr buf = xmlBufferCreate();
    // Level 0 and format 0 add no indentation, and dumping the root node alone writes no XML
    // declaration. Both matter for the byte comparison with the builder's text.
    xmlNodeDump(buf, d, xmlDocGetRootElement(d), 0, 0);
    const char* c = reinterpret_cast<const char*>(xmlBufferContent(buf));
    // Copied out first, because the content belongs to the buffer freed on the next line.
    std::vector<char> sonuc(c, c + xmlBufferLength(buf));
    xmlBufferFree(buf);
    xmlFreeDoc(d);
    return sonuc;
}

// ---- the key ----

struct TAnahtar {
    // Both are owned by this object and freed in its destructor, which is why copying is deleted.
    EVP_PKEY* anahtar = nullptr;
    X509* sertifika = nullptr;
    TAnahtar() {
        anahtar = EVP_RSA_gen(2048);
        sertifika = X509_new();
        // The field counts from zero, so 2 means an X.509 version 3 certificate.
        X509_set_version(sertifika, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(sertifika), 0x5A1E5);
        // Valid from one day ago, in seconds, so a small clock difference cannot make it not yet
        // valid.
        X509_gmtime_adj(X509_getm_notBefore(sertifika), -86400);
        X509_gmtime_adj(X509_getm_notAfter(sertifika), 365L * 86400);
        X509_set_pubkey(sertifika, anahtar);
        X509_NAME* ad = X509_get_subject_name(sertifika);
        X509_NAME_add_entry_by_txt(ad, "C", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>("TR"), -1,
                                   -1, 0);
        X509_NAME_add_entry_by_txt(ad, "CN", MBSTRING_UTF8,
                                   reinterpret_cast<const unsigned char*>("Kavlor Gıda Ticaret A.Ş."), -1, -1,
                                   0);
        // Issuer equal to subject is what makes the certificate self-signed. Signing comes last
        // because the signature covers the fields set above.
        X509_set_issuer_name(sertifika, ad);
        X509_sign(sertifika, anahtar, EVP_sha256());
    }
    ~TAnahtar() {
        X509_free(sertifika);
        EVP_PKEY_free(anahtar);
    }
    TAnahtar(const TAnahtar&) = delete;
    TAnahtar& operator=(const TAnahtar&) = delete;

    QByteArray AnahtarPem() const {
        BIO* b = BIO_new(BIO_s_mem());
        // No cipher and no password are given, so the key is written unencrypted and xmlsec1 can
        // read it without asking.
        PEM_write_bio_PrivateKey(b, anahtar, nullptr, nullptr, 0, nullptr, nullptr);
        char* p = nullptr;
        const long n = BIO_get_mem_data(b, &p);
        // The pointer leads into the BIO's own memory, so the bytes are copied before BIO_free.
        QByteArray s(p, qsizetype(n));
        BIO_free(b);
        return s;
    }
    QByteArray SertifikaPem() const {
        BIO* b = BIO_new(BIO_s_mem());
        PEM_write_bio_X509(b, sertifika);
        char* p = nullptr;
        const long n = BIO_get_mem_data(b, &p);
        QByteArray s(p, qsizetype(n));
        BIO_free(b);
        return s;
    }
    DijitalImza::TImzaSertifikasi ImzaSertifikasi() const {
        DijitalImza::TImzaSertifikasi s;
        unsigned char* der = nullptr;
        // With a null pointer passed in, i2d_X509 allocates the buffer itself, and it has to be
        // released with OPENSSL_free.
        const int n = i2d_X509(sertifika, &der);
        s.Sertifika = QByteArray(reinterpret_cast<const char*>(der), n);
        OPENSSL_free(der);
        // Worked out from the certificate bytes, so Sertifika has to be filled first.
        s.SeriNo = DijitalImza::SeriNoMetni(s.Sertifika);
        s.Anahtar = AnahtarPem();
        s.Baslangic = QDateTime::currentDateTimeUtc().addDays(-1);
        s.Bitis = QDateTime::currentDateTimeUtc().addDays(365);
        s.AnahtarUyumlu = true;
        return s;
    }
};

bool Yaz(const QString& yol, const QByteArray& veri) {
    QFile f(yol);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(veri) == veri.size();
}

// The xmlsec1 template of a signed text: the values xmlsec computes emptied.
QByteArray Sablon(const QByteArray& imzali) {
    xmlDocPtr d = xmlReadMemory(imzali.constData(), int(imzali.size()), nullptr, "UTF-8", XML_PARSE_NONET);
    if (!d) return {};
    // A named function object instead of a lambda, because it has to call itself for the children.
    struct {
        void operator()(xmlNodePtr n) const {
            for (; n; n = n->next) {
                if (n->type != XML_ELEMENT_NODE) continue;
                const char* ad = reinterpret_cast<const char*>(n->name);
                // The namespace is checked along with the name, so an element of the same name
                // from another namespace is not emptied.
                const bool ds =
                    n->ns && xmlStrEqual(n->ns->href, BAD_CAST "http://www.w3.org/2000/09/xmldsig#");
                if (ds && (!strcmp(ad, "DigestValue") || !strcmp(ad, "SignatureValue") ||
                           !strcmp(ad, "X509Certificate"))) {
                    // Only the content goes; the element itself stays as the place xmlsec1 writes
                    // its value to.
                    xmlNodeSetContent(n, nullptr);
                } else if (ds && !strcmp(ad, "KeyValue")) {
                    // Unlinking moves n->children on to the next child, so the loop ends when none
                    // is left.
                    while (n->children) {
                        xmlNodePtr c = n->children;
                        xmlUnlinkNode(c);
                        xmlFreeNode(c);
                    }
                } else {
                    (*this)(n->children);
                }
            }
        }
    } bosalt;
    bosalt(xmlDocGetRootElement(d));
    xmlBufferPtr buf = xmlBufferCreate();
    xmlNodeDump(buf, d, xmlDocGetRootElement(d), 0, 0);
    QByteArray s(reinterpret_cast<const char*>(xmlBufferContent(buf)), xmlBufferLength(buf));
    xmlBufferFree(buf);
    xmlFreeDoc(d);
    return s;
}

} // namespace

// `bench_efatura 1` measures building alone, `bench_efatura 2` signing alone.
int main(int argc, char** argv) {
    // Without an argument, or with one that is not a number, this is 0 and both parts run.
    const int bolum = argc > 1 ? std::atoi(argv[1]) : 0;
    bench::Targets hedef;
    const TFaturaBilgisi belge = BuyukFatura();

    // ---- building ----
    QStringList liste;
    if (!UBLXMLOlustur(belge, &liste, kNo)) {
        return hedef.setupFailed("building the invoice");
    }
    const QByteArray metin = liste.join(u'\n').toUtf8();
    TTarif tarif;
    tarif.kaynak = xmlReadMemory(metin.constData(), int(metin.size()), nullptr, "UTF-8", XML_PARSE_NONET);
    if (!tarif.kaynak) {
        return hedef.setupFailed("reading the built invoice back");
    }
    tarif.Ekle(xmlDocGetRootElement(tarif.kaynak));
    {
        // Runs before the rounds, so a difference in the text is recorded before any time is
        // taken.
        const std::vector<char> duz = DuzYaz(tarif);
        const bool ayni = QByteArray(duz.data(), qsizetype(duz.size())) == metin;
        std::printf("invoice of %d lines: %lld bytes, %zu writing steps; plain text %s\n", kSatir,
                    static_cast<long long>(metin.size()), tarif.adimlar.size(),
                    ayni ? "the same" : "DIFFERS");
        hedef.holds("the plain writer's text is the builder's", ayni);
    }
    std::vector<double> program, duz;
    qsizetype uzunluk = 0;
    for (int r = 0; r < (bolum == 2 ? 0 : kYapTekrar); ++r) {
        const bool once = r % 2 == 0;
        for (int yan = 0; yan < 2; ++yan) {
            // True for the builder's turn. In even rounds yan 0 is the builder; in odd rounds yan
            // 0 is the plain build and the builder follows.
            if ((yan == 0) == once) {
                const double t0 = IslemciMs();
                QStringList l;
                UBLXMLOlustur(belge, &l, kNo);
                // The clock is read while the result is still alive, so freeing it is not counted;
                // the plain side does the same.
                program.push_back(IslemciMs() - t0);
                uzunluk += l.size();
            } else {
                const double t0 = IslemciMs();
                const std::vector<char> s = DuzYaz(tarif);
                duz.push_back(IslemciMs() - t0);
                uzunluk += qsizetype(s.size());
            }
        }
    }
    // With signing alone both vectors are empty, and there would be no median or smallest value to
    // take.
    if (bolum != 2) {
        const double yapOran = Ortanca(program) / Ortanca(duz);
        std::printf("build (processor time of the thread, median of %d alternating rounds): builder %.2f ms "
                    "(best %.2f), plain libxml2 %.2f ms (best %.2f); ratio %.2f\n",
                    kYapTekrar, Ortanca(program), *std::min_element(program.begin(), program.end()),
                    Ortanca(duz), *std::min_element(duz.begin(), duz.end()), yapOran);
        gUzunluk = uzunluk;
        hedef.atMost("build / plain libxml2 (medians)", yapOran, 2.0);
    }
    // No later code replays the steps, whose pointers are invalid from here on.
    xmlFreeDoc(tarif.kaynak);
    if (bolum == 1) return hedef.exitCode();

    // ---- signing ----
    if (QStandardPaths::findExecutable(QStringLiteral("xmlsec1")).isEmpty()) {
        return hedef.setupFailed("finding xmlsec1 (signing not measured)");
    }
    QTemporaryDir klasor;
    const TAnahtar anahtar;
    const std::optional<DijitalImza::TImzaSertifikasi> sertifika = anahtar.ImzaSertifikasi();
    const QString anahtarYolu = klasor.filePath(QStringLiteral("anahtar.pem")),
                  sertifikaYolu = klasor.filePath(QStringLiteral("sertifika.pem")),
                  sablonYolu = klasor.filePath(QStringLiteral("sablon.xml")),
                  ciktiYolu = klasor.filePath(QStringLiteral("imzali.xml"));
    // The private key is stored unencrypted in this folder, so only the owner may enter it.
    QFile::setPermissions(klasor.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // One fixed signing time for all signatures, so every round signs the same content.
    const QDateTime zaman = QDateTime::currentDateTimeUtc();
    // XMLImzala signs the list it is given, so it works on a copy and liste stays unsigned for the
    // rounds.
    QStringList imzali = liste;
    if (DijitalImza::XMLImzala(imzali, kNo, sertifika, DijitalImza::FaturaImzaYolu, zaman) !=
        DijitalImza::ImzaTamam) {
        return hedef.setupFailed("the program's first signature");
    }
    const QByteArray sablon = Sablon(imzali.join(u'\n').toUtf8());
    if (sablon.isEmpty() || !Yaz(anahtarYolu, anahtar.AnahtarPem()) ||
        !Yaz(sertifikaYolu, anahtar.SertifikaPem()) || !Yaz(sablonYolu, sablon)) {
        return hedef.setupFailed("writing the files of xmlsec1");
    }
    // The certificate is passed together with the key so that xmlsec1 can fill in the certificate
    // element. The id-attr option names Id as an identifier on SignedProperties, without which a
    // reference to that element could not be resolved.
    const QStringList imzalaArgumanlari = {
        QStringLiteral("--sign"),
        QStringLiteral("--privkey-pem"),
        anahtarYolu + u',' + sertifikaYolu,
        QStringLiteral("--id-attr:Id"),
        QStringLiteral("http://uri.etsi.org/01903/v1.3.2#:SignedProperties"),
        QStringLiteral("--output"),
        ciktiYolu,
        sablonYolu};
    // True only if the process started, ended within two minutes, did not crash and returned 0.
    auto calistir = [](const QStringList& argumanlar) {
        QProcess p;
        p.start(QStringLiteral("xmlsec1"), argumanlar);
        return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    };
    // Both results verify against the certificate.
    {
        const QString programYolu = klasor.filePath(QStringLiteral("program.xml"));
        Yaz(programYolu, imzali.join(u'\n').toUtf8());
        // The certificate is self-signed, so it serves as its own trusted root.
        const QStringList dogrula = {QStringLiteral("--verify"), QStringLiteral("--trusted-pem"),
                                     sertifikaYolu, QStringLiteral("--id-attr:Id"),
                                     QStringLiteral("http://uri.etsi.org/01903/v1.3.2#:SignedProperties")};
        const bool imzalandi = calistir(imzalaArgumanlari);
        const bool p = calistir(dogrula + QStringList{programYolu});
        // The output file exists only after a successful signing run, so verification is skipped
        // if that failed.
        const bool x = imzalandi && calistir(dogrula + QStringList{ciktiYolu});
        std::printf("signed text: %lld bytes; the program's signature %s, xmlsec1's %s\n",
                    static_cast<long long>(imzali.join(u'\n').toUtf8().size()),
                    p ? "verifies" : "DOES NOT VERIFY", x ? "verifies" : "DOES NOT VERIFY");
        // Times of a signature that does not verify would say nothing, so the run ends here with
        // the failure recorded.
        if (!hedef.holds("both signatures verify", p && x)) return hedef.exitCode();
    }
    std::vector<double> imza, komut, bosKomut;
    for (int r = 0; r < kImzaTekrar; ++r) {
        const bool once = r % 2 == 0;
        for (int yan = 0; yan < 2; ++yan) {
            QElapsedTimer t;
            if ((yan == 0) == once) {
                // Copied before the clock starts, because each signing needs an unsigned list and
                // the copy is not part of the work compared.
                QStringList l = liste;
                t.start();
                DijitalImza::XMLImzala(l, kNo, sertifika, DijitalImza::FaturaImzaYolu, zaman);
                imza.push_back(double(t.nsecsElapsed()) / 1e6);
            } else {
                t.start();
                calistir(imzalaArgumanlari);
                komut.push_back(double(t.nsecsElapsed()) / 1e6);
            }
        }
        QElapsedTimer t;
        t.start();
        // Shows how much of the command line's time goes into starting the process. It is only
        // printed and not taken off the ratio.
        calistir({QStringLiteral("--version")});
        bosKomut.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    const double imzaOran = Ortanca(imza) / Ortanca(komut);
    std::printf("sign (wall time, median of %d alternating rounds): XMLImzala %.2f ms (best %.2f), "
                "xmlsec1 --sign %.2f ms (best %.2f; xmlsec1 --version alone %.2f ms); ratio %.2f\n",
                kImzaTekrar, Ortanca(imza), *std::min_element(imza.begin(), imza.end()), Ortanca(komut),
                *std::min_element(komut.begin(), komut.end()), Ortanca(bosKomut), imzaOran);
    hedef.atMost("XMLImzala / xmlsec1 --sign (medians)", imzaOran, 1.2);
    return hedef.exitCode();
}
