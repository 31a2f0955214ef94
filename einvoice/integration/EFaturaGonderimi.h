#pragma once
// Sending one e-invoice or e-archive invoice to the firm's integrator: the Uyumsoft envelope
// (InvoiceInfo) zipped in memory for CompressedSendInvoice, the bare document for DigitalPlanet's
// template sends, and the integrators' first identity as the result. Nothing is shown and no
// database row is touched here; the caller stores the answer.
#include "einvoice/integration/EntegratorBaglantisi.h"
#include "platform/types/DateTime.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

namespace EFaturaGonderimi {

using EntegratorBaglantisi::TBasitSonuc;
using EntegratorBaglantisi::TEntegrasyon;

// What an e-archive envelope tells beside the document (the header's e-archive fields).
struct TEArsivBilgisi {
    QString FaturaProfili;  // EARSIV_KAGIT, EARSIV_MAIL, EARSIV_INT_KAGIT, EARSIV_INT_MAIL
    TDateTime OdemeTarihi;  // payment date of an internet sale
    QString OdemeAraciKodu; // payment intermediary
    QString
        OdemeBankaKodu; // payment means code: 48 card, 30 transfer, 10 on delivery, 1 intermediary, 97 other
    QString OdemeKosullari;   // the text of "other"
    TDateTime GonderimTarihi; // shipment date
    QString TasiyiciVergiTC, TasiyiciUnvani;
    QString MailAdresi; // delivery address of an electronic profile
};

// The text as an XML attribute value or element text: & < > and " escaped.
QString XmlMetni(const QString& Metin);
// The Uyumsoft envelope: declaration, <InvoiceInfo ...>, the document lines unchanged, the
// target customer, the e-archive lines (EArsivZarfSatirlari, when given) and </InvoiceInfo>.
QStringList UyumsoftZarfi(const QStringList& Belge, const QString& VknTckn, const QString& Unvan,
                          const QStringList& EArsivSatirlari = {});
// EArchiveInvoiceInfo with its internet-sale block, and the notification of an electronic profile.
QStringList EArsivZarfSatirlari(const TEArsivBilgisi& Bilgi);
// One deflated entry of that name in a zip archive held in memory (empty on failure).
QByteArray ZipBaytlari(const QString& GirdiAdi, const QByteArray& Icerik, QString* Hata = nullptr);
// UTF-8 with a byte-order mark, the lines joined by line feeds.
QByteArray BOMluMetin(const QStringList& Satirlar);

// ENTEGRATOR_EFATURA_SABLON when not blank, else "MANUAL".
QString DigitalPlanetSablonKodu(const EntegratorBaglantisi::TEntegratorAyarlari& Ayarlar);
// Internet sales: ENTEGRATOR_ETIC_SABLON or "ECOMMERCE"; other e-archive profiles:
// ENTEGRATOR_EARSIV_SABLON or "EARCHIVE".
QString DigitalPlanetEArsivSablonKodu(const EntegratorBaglantisi::TEntegratorAyarlari& Ayarlar,
                                      const QString& Profil);

// Sends the document (Belge: its lines; Uyumsoft adds its envelope lines around them). UUID and
// InvoiceID of the result are the first identity the integrator returned. Without an integrator
// nothing is sent.
TBasitSonuc EFaturaGonder(TEntegrasyon& Entegrasyon, QStringList& Belge, const QString& UUID,
                          const QString& VknTckn, const QString& Unvan, bool Baglan);
// Manual mode (no integrator): the zip file for upload by hand, and the optional schema check.
struct TEFaturaGonderimSecenekleri {
    TDateTime Tarih;  // issue date, for the file name
    QString FaturaNo; // invoice number, for the file name
    // The folder of the zip (asked once through KlasorSec while empty and kept for the caller).
    QString* HedefKlasor = nullptr;
    std::function<QString()> KlasorSec; // empty text: cancelled
    bool XSDKontrol = false;
    QString SemaDosyasi; // empty: XMLSemaKontrol::FaturaSemaDosyasi()
};
inline const QString IptalEdildi = QStringLiteral("İşlem kullanıcı tarafından iptal edildi.");
inline const QString ZipOlusturulamadi = QStringLiteral("Sıkıştırılmış XML dosyası oluşturulamadı.");

// "E-Fatura_" + the date as yyyy_mm_dd + "_" + the number with blanks as "_" + ".xml", cleaned of
// path characters.
QString ManuelDosyaAdi(TDateTime Tarih, const QString& FaturaNo);
// The document for a wrapper: a leading byte-order mark and XML declaration taken off the copy;
// the rest of the text stays byte for byte.
QStringList ZarfIcinBelge(const QStringList& Belge);
// The schema check of a document: empty when valid or when the schema file is missing.
QString SemaHatasi(const QStringList& Belge, const QString& SemaDosyasi);

// EFaturaGonder with the manual zip file and the schema check.
TBasitSonuc EFaturaGonder(TEntegrasyon& Entegrasyon, QStringList& Belge, const QString& UUID,
                          const QString& VknTckn, const QString& Unvan,
                          const TEFaturaGonderimSecenekleri& Secenek, bool Baglan);
// Profil: the draft's own profile, which chooses DigitalPlanet's template; the Uyumsoft envelope
// follows the header's (Bilgi.FaturaProfili).
TBasitSonuc EArsivFaturaGonder(TEntegrasyon& Entegrasyon, QStringList& Belge, const QString& UUID,
                               const QString& VknTckn, const QString& Unvan, const TEArsivBilgisi& Bilgi,
                               bool Baglan, const QString& Profil);

} // namespace EFaturaGonderimi
