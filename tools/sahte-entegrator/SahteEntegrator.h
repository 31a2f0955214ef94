#pragma once
// A local stand-in for both e-invoice integrators (the Uyumsoft and the DigitalPlanet services) on
// https://127.0.0.1: it keeps a mailbox of invoices, takes sends, answers the list, detail,
// document, state, answer, resend, taxpayer and customs operations from that mailbox, and can be
// told to answer one operation with a canned body, a SOAP fault, a stall or a dropped connection.
// Every request is recorded; an Uyumsoft request without a SoftwareDefinitionId header is refused. Used by
// the tests and, run by hand, by tools/sahte-entegrator.
#include <QByteArray>
#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTime>
#include <memory>
#include <mutex>
#include <vector>

namespace SahteEntegrator {

// The fault text of an Uyumsoft request without a software identity in its header.
inline const QString YazilimKimligiYok = QStringLiteral("SoftwareDefinitionId belirtilmemiş.");

struct TFatura {
    QString UUID;
    QString Numara;
    QString Vkn, Unvan;
    QString Profil = QStringLiteral("TICARIFATURA");
    QString Tip = QStringLiteral("SATIS");
    QString ParaBirimi = QStringLiteral("TRY");
    QString Tutar = QStringLiteral("118.00");         // tax inclusive (payable)
    QString VergisizTutar = QStringLiteral("100.00"); // tax exclusive
    QDate Tarih = QDate::currentDate();
    QTime Saat = QTime(10, 30, 0);
    QDate Olusturma = QDate::currentDate();   // when it reached the integrator
    QString Durum = QStringLiteral("Queued"); // Uyumsoft InvoiceStatus value name
    int DurumKodu = 19;                       // DigitalPlanet StatusCode
    QString DurumAciklamasi = QStringLiteral("İşlemde");
    bool Giden = true;
    bool EArsiv = false;
    QByteArray Xml; // the UBL text
    QString Zarf;   // the Uyumsoft envelope it came in (sends only)
    QString Sablon; // DigitalPlanet template code (sends only)
    QString Cevap;  // the firm's answer to a received invoice: Approved or Declined
    QString CevapSebebi;
    int YenidenGonderim = 0;
    QString GtbRefNo, GtbTescilNo;
    QDate GtbIhracatTarihi;
};

struct TMukellef {
    QString Unvan;
    QStringList AliciKutulari;
    QStringList GonderenKutulari;
};

enum class TDavranis {
    Normal,
    Hata,  // a SOAP fault
    Bekle, // an answer only after the given time (or the server's stop)
    Kopar  // the connection closed without an answer
};

struct TIstek {
    QString Yol;   // the request path
    QString Islem; // the operation (body element's local name)
    QByteArray Govde;
};

class TSahteEntegrator {
public:
    // The certificate is written into Klasor (a private temporary folder when empty).
    explicit TSahteEntegrator(const QString& Klasor = QString());
    ~TSahteEntegrator();

    void Baslat(int Port = 0); // 0: a free port
    void Durdur();
    QString Adres() const; // https://127.0.0.1:<port>
    int Port() const;
    QString SertifikaDosyasi() const;

    void FaturaEkle(const TFatura& Fatura);
    void KutuyuBosalt(); // invoices, taxpayers, answers, behaviours and requests
    std::vector<TFatura> Faturalar() const;
    bool Fatura(const QString& UUID, TFatura& Sonuc) const;
    void MukellefEkle(const QString& Vkn, const TMukellef& Mukellef);

    void Davranis(const QString& Islem, TDavranis D, int BeklemeMs = 0);
    // The answer body (inside the SOAP envelope) of an operation, in place of the mailbox's answer.
    void Yanit(const QString& Islem, const QByteArray& Govde);
    void YanitlariTemizle();

    std::vector<TIstek> Istekler() const;
    int IstekSayisi(const QString& Islem) const;
    void IstekleriTemizle();

    // Numbers the integrator gives: the series, the year, and a nine-digit sequence.
    QString NumaraSerisi = QStringLiteral("FKE");

    struct TIc;

private:
    std::unique_ptr<TIc> d;
};

} // namespace SahteEntegrator
