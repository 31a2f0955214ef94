#pragma once
// The XAdES-BES signature of UBL-TR invoices on xmlsec (OpenSSL back-end), with the signing
// certificate taken from the program's certificate store: PKCS#12 or PEM files in a folder of the
// user's that only the user may read (mode 0700), found by the certificate's serial number.
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

struct _xmlDoc;
struct _xmlNode;
struct evp_pkey_st;

namespace DijitalImza {

struct TSertifikaSatiri;
struct TKartOkuyucu;

// The target of the signature in an invoice.
extern const QString FaturaImzaYolu; // "Invoice\ext:UBLExtensions\ext:UBLExtension\ext:ExtensionContent"

// Results of XMLImzala.
enum : quint8 {
    ImzaTamam = 0,
    ImzaYazilamadi = 1, // the signature could not be written into the document
    ImzaHedefYok = 2,   // no text, or the target node path not found
    ImzaSertifikaYok =
        3 // no usable certificate (none, out of its validity dates, or no matching private key)
};

// A certificate with its private key, as the signer needs it.
struct TImzaSertifikasi {
    QString SeriNo;       // serial-number bytes in upper-case hexadecimal, no separators
    QByteArray Sertifika; // DER
    QByteArray Anahtar;   // a store file's private key, unencrypted PKCS#8 PEM; wiped when the object goes
    // A smart card's private key (it never leaves the card); keeps the card's logged-in session open.
    std::shared_ptr<evp_pkey_st> KartAnahtari;
    QDateTime Baslangic, Bitis;
    bool AnahtarUyumlu = false; // the key belongs to the certificate
    TImzaSertifikasi() = default;
    TImzaSertifikasi(const TImzaSertifikasi&) = default;
    TImzaSertifikasi& operator=(const TImzaSertifikasi&) = default;
    ~TImzaSertifikasi();
    // Inside its validity dates at `an` and with a usable private key.
    bool Kullanilabilir(const QDateTime& an = QDateTime::currentDateTimeUtc()) const;
};

// The program's certificate store: *.p12, *.pfx and *.pem files of one folder (a PEM file holds the
// certificate and its key). A folder that group or others may enter is not read.
class TSertifikaDeposu {
public:
    explicit TSertifikaDeposu(QString klasor) : fKlasor(std::move(klasor)) {}
    // The user's store folder, made with mode 0700 when missing.
    static QString VarsayilanKlasor();
    // The folder is private to the user (no group or other permission bits).
    bool KlasorGuvenli() const;
    // The first certificate of the store (files in name order) whose serial text equals `seriNo`
    // exactly; `parola` opens protected files.
    std::optional<TImzaSertifikasi> SertifikaBul(const QString& seriNo,
                                                 const QString& parola = QString()) const;
    // Every certificate of the store (files in name order): a protected file is read with `parola`,
    // and one that does not open with it is left out. Nothing when the folder is not private.
    QList<TSertifikaSatiri> Sertifikalar(const QString& parola = QString()) const;
    // Takes a PKCS#12 file into the store: it must open with `parola` and hold a certificate with
    // its matching private key; it is copied as it stands (still protected by its password) under
    // the certificate's serial number, readable by the user only. False with the reason in `mesaj`.
    bool Ekle(const QString& dosya, const QString& parola, QString* seriNo = nullptr,
              QString* mesaj = nullptr) const;
    const QString& Klasor() const { return fKlasor; }

private:
    QString fKlasor;
};

// The signing certificate of the user's e-signature settings: with the program's store as the key
// source, the store certificate of the chosen serial number (a protected file is opened with the
// stored PIN, opened only here); with the smart card, PKCS11SertifikaBul; any other source gives none.
std::optional<TImzaSertifikasi> AktifSertifika(QString* mesaj = nullptr);

// The smart card's certificate: the PKCS#11 module `modul` (an absolute path only), the slot at
// index `slot` (0-based), log-in as the normal user with the PIN in its protected form (opened only
// for the log-in and wiped after it), then the certificate of serial `seriNo` with its key. A slot
// index out of range gives none without a message; otherwise `mesaj` receives the reason.
std::optional<TImzaSertifikasi> PKCS11SertifikaBul(const QString& modul, int slot, const QString& korunanPin,
                                                   const QString& seriNo, QString* mesaj = nullptr);

// A certificate as the settings screen lists it.
struct TSertifikaSatiri {
    QString SeriNo;  // as TImzaSertifikasi::SeriNo
    QString Sahibi;  // SertifikaIsmiCoz's display text of the subject
    QString Uretici; // the issuer's common name, else its organisation
    QDateTime Baslangic, Bitis;
    bool OzelAnahtar = false;
};

// A reader slot of a PKCS#11 module.
struct TKartOkuyucu {
    QString Aciklama; // the slot's description
    bool KartVar = false;
};

// The reader slots of the PKCS#11 module `modul` (an absolute path only); none with the reason in
// `mesaj` when the module cannot be loaded.
std::optional<QList<TKartOkuyucu>> PKCS11Okuyuculari(const QString& modul, QString* mesaj = nullptr);

// The certificates on the card in slot `slot`, read without logging in (the PIN is not needed to
// list them); a certificate has a private key when the card shows a key of the same id. Empty for
// a slot without a card, one out of range, or a module that does not load.
QList<TSertifikaSatiri> PKCS11Sertifikalari(const QString& modul, int slot);

// The node a path names ("Invoice\ext:UBLExtensions\..."): pieces split at "\" and "/", each the
// qualified name of the first direct child that bears it, from the document node; nullptr when a
// piece is not found.
_xmlNode* ImzaDugumunuBul(_xmlDoc* belge, const QString& yol);

// Signs the invoice text in `satirlar` with `sertifika` (enveloped, Canonical XML 1.0 with comments,
// RSA-SHA256, SHA-256 digests, XAdES 1.3.2 signed properties with the signing time in UTC, the
// certificate's digest and the claimed role "Tedarikçi"); every Id ends with `imzaNo`. On success
// the list holds the signed text; on any other result it is unchanged.
quint8 XMLImzala(QStringList& satirlar, const QString& imzaNo,
                 const std::optional<TImzaSertifikasi>& sertifika, const QString& hedefYol = FaturaImzaYolu,
                 const QDateTime& imzaZamani = QDateTime());

// The parts of a certificate subject and the text the settings screen shows for it.
struct TSertifikaIsimBilgisi {
    QString Ulke;    // "c"
    QString Il;      // "l"
    QString Firma;   // "o"
    QString VergiNo; // "sn"
    QString Yetkili; // "cn"
    QString DuzgunGorunumluIsim;
};

// Reads a subject written as "/"-separated key=value pieces ("/C=TR/O=ÖRNEK A.Ş./SN=1234567890/CN=Ali Veli").
void SertifikaIsmiCoz(const QString& konu, TSertifikaIsimBilgisi& bilgi);

// The serial number of a DER certificate in the store's form.
QString SeriNoMetni(const QByteArray& sertifikaDer);

} // namespace DijitalImza
