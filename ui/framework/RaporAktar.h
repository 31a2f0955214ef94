#pragma once
// Export of the prepared report to document files and e-mail of the exported file.
#include <QString>
#include <QStringList>
#include <memory>

class TcxGridTableView;

namespace RaporAktar {

// The export kinds of the export box, 0..6: extension and save-dialog filter index.
struct TAktarmaTuru {
    QString Metin;
    QString Uzanti;
    int FiltreNo;
};
const QList<TAktarmaTuru>& AktarmaTurleri();
QString KayitFiltresi();

// Each blank, quotation mark, * / : < > ? \ and | replaced by "_".
QString DosyaAdinaCevir(const QString& Metin);
// The name with `Uzanti` appended unless it already ends with it (any letter case).
QString UzantiEkle(const QString& Dosya, const QString& Uzanti);
// Where the save dialog starts for a report: the folder a document was last saved to in this run,
// else the user's documents folder (the home folder where there is none), with the report's name.
QString KayitYolu(const QString& RaporAdi);
// The folder of a saved document, where the next save starts.
void KayitKlasorunuHatirla(const QString& Dosya);
// Names (no folder) of the files matching Desen in its folder, leaving out names beginning with ".".
QStringList DosyalariListele(const QString& Desen);

// The visible columns and the shown records of a grid view as CSV with ";" between values.
bool GridCsvYaz(TcxGridTableView* View, const QString& DosyaAdi, QString* Hata);

struct TEPosta {
    QString Konu;
    QString Metin;
    QStringList Alicilar;
    QStringList Ekler; // full paths
};

// Hands a message to whoever delivers it; false with a Turkish reason (never a password in it).
class IPostaGonderici {
public:
    virtual ~IPostaGonderici() = default;
    virtual bool Gonder(const TEPosta& Posta, QString* Hata) = 0;
    // Whether the attachments are read by the time Gonder returns (else they stay until the
    // program ends, for the mail program that is still composing).
    virtual bool EklerOkundu() const { return true; }
};

// SMTP (platform/net). The password is kept in the secret store's protected form and opened only
// for the send.
struct TSmtpAyarlari {
    QString Sunucu;
    int Port = 587;
    enum TGuvenlik { Yok, StartTls, Tls } Guvenlik = StartTls;
    QString Kullanici;
    QString KorunanParola; // SecretStore protected text; empty: no login
    QString Gonderen;      // From address
    int ZamanAsimiSn = 60;
};
class TSmtpPostaGonderici : public IPostaGonderici {
public:
    explicit TSmtpPostaGonderici(TSmtpAyarlari Ayarlar) : fAyarlar(std::move(Ayarlar)) {}
    bool Gonder(const TEPosta& Posta, QString* Hata) override;

private:
    TSmtpAyarlari fAyarlar;
};

// The desktop's mail program through xdg-email (subject, body and attachments as arguments).
class TMasaustuPostaGonderici : public IPostaGonderici {
public:
    QString Program = QStringLiteral("xdg-email");
    bool Gonder(const TEPosta& Posta, QString* Hata) override;
    bool EklerOkundu() const override { return false; }
    static QStringList Argumanlar(const TEPosta& Posta);
};

// The sender the e-mail command uses; unset: the desktop one.
void PostaGondericiAyarla(std::shared_ptr<IPostaGonderici> Gonderici);
IPostaGonderici& PostaGonderici();

// "Sayın yetkili,\r\n\r\n"%s" dokümanı ekte ilginize sunulmuştur.\r\n\r\nSaygılar.."
QString EPostaGovdeSablonu();

} // namespace RaporAktar
