#pragma once
// Text messages to members through the SMS provider: the personal message made from a template
// with "[caption]" placeholders, the receiving number, the SMS count of a text, the XML body of
// a bulk send and the provider's replies read into their meaning. Nothing here logs or shows the
// account's password.
#include "platform/types/DateTime.h"
#include "platform/types/Exception.h"

#include <atomic>

#include <QList>
#include <QPair>
#include <QString>
#include <vector>

namespace UyeSms {

// The SMS a text costs: 155 characters each, at most four.
int SmsAdedi(int Uzunluk);
// "n/155 1 SMS" and its bands.
QString UzunlukMetni(int Uzunluk);

// The number the provider gets (with 90 in front), or empty when the typed one is shorter than
// 10 or longer than 12 characters.
QString GsmNo(const QString& CepTelefonu);

// Every "[caption]" of the row's columns replaced by the column's text (captions compared exactly,
// in the order given), then the Turkish letters by plain ones.
QString MesajOlustur(const QString& Sablon, const QList<QPair<QString, QString>>& Degerler);
QString TurkceHarfsiz(const QString& Metin);

struct TMesaj {
    QString Mesaj, GsmNo;
};

struct TGonderim {
    QString KullaniciKodu, Sifre, Gonderici;
    TDateTime Baslangic, Bitis;
    std::vector<TMesaj> Mesajlar;
};

// "ddmmyyyyhhnn".
QString ZamanMetni(TDateTime t);
// The bulk send's body: written by an XML writer (values escaped, a "]]>" inside a message split
// across two CDATA sections), line breaks as "&", 7-bit text (other characters as "?").
QByteArray TopluGonderimGovdesi(const TGonderim& g);

// The credit in a reply of the credit query: its second word, "0" without one.
QString KrediCevabi(const QString& Cevap);

struct TGonderimSonucu {
    bool Kabul = false;
    QString Sonuc; // the job number; "0" for a reply without one (an empty reply too); empty when refused
    QString Mesaj; // what the user is told ("DURUM"); empty for an unknown code
};
TGonderimSonucu GonderimCevabi(const QString& Cevap);

// ---- the delivery report of a batch

struct TRaporSatiri {
    QString AdiSoyadi, HesapNo, TelefonNo, IletimTarihi;
    int MesajDurumu = 0, Operator = 0, MesajBoyu = 0, Hata = 0;
};

struct TRapor {
    bool Reddedildi = false;
    QString Mesaj; // the refusal's text ("DURUM")
    std::vector<TRaporSatiri> Satirlar;
};

// A member for the report's numbers: mobile number, name, member number.
struct TRaporUyesi {
    QString CepTelefonu, AdiSoyadi, UyeNo;
};

// The report's lines ("<br>" between them), each matched to the member whose stored mobile number
// is the reported one without its country code; an unknown number gives no name and member "0".
TRapor RaporCevabi(const QString& Cevap, const QList<TRaporUyesi>& Uyeler);

// ---- the provider's requests, over https only (a plain http address is refused before anything
// is sent); every value is percent-encoded; a failure's text names neither the address nor the
// account.

struct TSmsHesabi {
    QString Adres; // the provider's endpoint, "https://host[:port]"
    QString KullaniciKodu, Sifre;
    QString CaDosyasi; // a certificate bundle to trust; empty: the system's
    int ZamanAsimiMs = 30000;
};

// The provider's answers are a few lines; the longest, a delivery report, takes some 40 bytes a
// member, so 4 MB holds that of 100 000 members. A larger answer (also one that unpacks to more)
// is refused before more of it is kept.
inline constexpr qint64 EnFazlaCevapBoyutu = 4 * 1024 * 1024;

class ESmsBaglantisi : public Exception {
public:
    using Exception::Exception;
};

// The remaining credit (ESmsBaglantisi on a transport failure or an HTTP error status).
QString KrediSorgula(const TSmsHesabi& Hesap, const std::atomic<bool>* Iptal = nullptr);
// Sends the batch. A transport failure is no reply: Sonuc "0" and BaglantiHatasi with its text.
struct TGonderimDenemesi {
    TGonderimSonucu Sonuc;
    bool BaglantiHatasi = false;
    QString Hata;
};
TGonderimDenemesi TopluGonder(const TSmsHesabi& Hesap, const TGonderim& g,
                              const std::atomic<bool>* Iptal = nullptr);
// The delivery report of the job (ESmsBaglantisi on a transport failure).
TRapor RaporIste(const TSmsHesabi& Hesap, const QString& IsNo, const QList<TRaporUyesi>& Uyeler,
                 const std::atomic<bool>* Iptal = nullptr);

// The provider's endpoint, a setting of the installation ("SmsSaglayiciAdresi" of the session
// settings, read by SaglayiciAdresiniOku); "https://api.netgsm.com.tr" until one is set.
// A certificate bundle to trust for it ("SmsSaglayiciSertifikasi"; empty: the system's).
QString SaglayiciAdresi();
QString SaglayiciSertifikasi();
void SaglayiciAdresiniAyarla(const QString& Adres, const QString& Sertifika = QString());
void SaglayiciAdresiniOku();

QString MesajDurumuMetni(int Kod);
QString OperatorMetni(int Kod);
QString HataMetni(int Kod);

} // namespace UyeSms
