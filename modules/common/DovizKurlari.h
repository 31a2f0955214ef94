#pragma once
// Exchange rates: the Central Bank's daily bulletin (fetched over HTTPS, read with the hardened XML
// reader, stepped back over weekends and holidays), its rows in KURLAR, and the rate look-ups that
// documents, vouchers and reports use. The download runs on a worker thread; the caller's thread
// only waits, keeping the progress bar and its cancel alive, and then writes the rows itself.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"
#include "platform/types/Exception.h"

#include <QDate>
#include <QList>
#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace fb {
class Database;
}
namespace os {
class SettingsStore;
}
namespace Kitaplik {
struct TCariKaydi;
}

namespace OrtakIslemler {

enum TMerkezBankasiSorguSonucu { dssBasarili, dssInternetYok, dssSayfaBulunamadi, dssDigerHata };

struct TMerkezBankasiDovizBilgisi {
    QString Kod;
    QString SorguTarihi; // MM/DD/YYYY as the bulletin gives it
    QString DovizAdi;
    QString DovizAdi_Ingilizce;
    uint16_t Birim = 0;
    Currency Alis, Satis, EfektifAlis, EfektifSatis;
};

// A bulletin that is not the Central Bank's file, or holds a value that is no number.
class EKurBulteniHatali : public Exception {
public:
    using Exception::Exception;
};

struct TMerkezBankasiBulteni {
    QDate Tarih; // the bulletin's own date
    QString BultenNo;
    QList<TMerkezBankasiDovizBilgisi> Dovizler;
};

// Reads a whole bulletin; EKurBulteniHatali (Turkish, with the cause) when any part is unusable,
// so a bad file never gives half a bulletin.
TMerkezBankasiBulteni MerkezBankasiBulteniOku(const QByteArray& Metin);

// The rates server's base address: a session setting, the Central Bank's own by default.
inline constexpr char16_t MerkezBankasiAdresiDegeri[] = u"TCMB Kur Adresi";
inline constexpr char16_t MerkezBankasiVarsayilanAdres[] = u"https://www.tcmb.gov.tr/";
QString MerkezBankasiAdresiOku(const os::SettingsStore& Depo);

// How the reader reaches the server; the main window sets it at start from the settings.
struct TKurSunucusu {
    QString TemelAdres = QString::fromUtf16(MerkezBankasiVarsayilanAdres);
    int DenemeSuresiMs = 15000; // one try, connection included
    QString CaDosyasi;          // certificate bundle; empty: the system's
};
TKurSunucusu& KurSunucusu();

// The server's answers within one download of a run of days, so that each day's file is asked for
// once: a Sunday and a Monday step back over a Saturday already answered to a Friday already read.
// The files of the days ahead are asked for a few at a time on threads of its own while the days
// before are stored, never more than a couple of weeks ahead of the days asked for. Only found and
// not-found answers are kept; an error is handed out once and the file asked for again later.
class TBultenHafizasi {
public:
    explicit TBultenHafizasi(const TKurSunucusu& Sunucu = KurSunucusu());
    ~TBultenHafizasi(); // stops the fetches ahead (the one in flight is cut) and waits for them
    TBultenHafizasi(const TBultenHafizasi&) = delete;
    TBultenHafizasi& operator=(const TBultenHafizasi&) = delete;

    // Starts fetching the files of Gunler, in their order, Paralel at a time; no new request
    // starts once Iptal is raised or a request finds no connection. Called once.
    void OnceAl(const QList<QDate>& Gunler, int Paralel, const std::atomic<bool>* Iptal = nullptr);

    struct TCevap {
        TMerkezBankasiSorguSonucu Sonuc = dssDigerHata;
        TMerkezBankasiBulteni Bulten; // when found
        QString HataMetni;
    };
    // The answer for the file of Gun: waited for while it is on its way; none when nobody has
    // asked for it yet (the caller then asks and gives the answer with Koy).
    std::optional<TCevap> Cevap(const QDate& Gun);
    void Koy(const QDate& Gun, const TCevap& Cevap);
    int IstekSayisi() const { return fIstekler.load(); } // requests sent ahead

private:
    struct TIc;
    void Calis();
    std::unique_ptr<TIc> d;
    std::atomic<int> fIstekler{0};
};

// The reader of one bulletin. Al is synchronous and may run on any thread; an instance is not shared
// between threads.
class TMerkezBankasiDovizKurlari {
public:
    explicit TMerkezBankasiDovizKurlari(const TKurSunucusu& Sunucu = KurSunucusu()) : fSunucu(Sunucu) {}

    // The bulletin that applies to Tarih: that of the day before, stepping back one day while the
    // server has no file, at most KacGunOnceyeKadarDonulecek further days. Iptal, when set, is
    // looked at before each try (dssDigerHata once it is true).
    TMerkezBankasiSorguSonucu Al(const QDate& Tarih, int KacGunOnceyeKadarDonulecek,
                                 const std::atomic<bool>* Iptal = nullptr);

    int DovizSayisi() const { return int(fBulten.Dovizler.size()); }
    TMerkezBankasiDovizBilgisi Doviz(int Index) const;
    TMerkezBankasiDovizBilgisi Doviz(const QString& DovizKodu) const; // by code, any case
    QDate Tarih() const { return fBulten.Tarih; }
    QString BultenNo() const { return fBulten.BultenNo; }
    const TMerkezBankasiBulteni& Bulten() const { return fBulten; }
    int DenemeSayisi() const { return fDenemeSayisi; } // days tried by the last Al
    // Answers from (and to) the download's memory; nullptr: every try is a request.
    void HafizaKullan(TBultenHafizasi* Hafiza) { fHafiza = Hafiza; }
    QString HataMetni() const { return fHataMetni; } // why the last Al failed, in Turkish

    static QByteArray GunAdresi(const QString& TemelAdres, const QDate& Gun);
    // One request for the file of Gun; on success Bulten holds it. Kes, when raised, cuts it.
    static TMerkezBankasiSorguSonucu DosyaAl(const TKurSunucusu& Sunucu, const QDate& Gun,
                                             TMerkezBankasiBulteni& Bulten, QString& HataMetni,
                                             const std::atomic<bool>* Kes = nullptr);

private:
    TMerkezBankasiSorguSonucu GunuAl(const QDate& Gun);

    TKurSunucusu fSunucu;
    TBultenHafizasi* fHafiza = nullptr;
    TMerkezBankasiBulteni fBulten;
    int fDenemeSayisi = 0;
    QString fHataMetni;
};

// Al on a worker thread while the calling thread waits with the progress bar of the library
// (its cancel button ends the wait at once; the try in flight then ends by its time-out and is
// thrown away). On success Okuyucu holds the bulletin.
// Asked while waiting; false cancels. The main window sets it to its progress bar's cancel.
std::function<bool()>& KurIndirmeDevamEtsin();
TMerkezBankasiSorguSonucu KurlariArkaPlandaAl(TMerkezBankasiDovizKurlari& Okuyucu, const QDate& Tarih,
                                              int KacGunOnceyeKadarDonulecek);

// Writes the bulletin under Tarih in one transaction: a currency's existing row of that date gets
// the four Central Bank rates (its special rates kept), a missing one is added. Workstations take
// turns, so two storing the same date at once leave one row per currency. YayimTarihiYaz fills
// YAYIM_TARIHI with the bulletin's date.
void KurlariKaydet(fb::Database& Db, const QDate& Tarih, const TMerkezBankasiBulteni& Bulten,
                   bool YayimTarihiYaz, int BeklemeSuresiMs = 30000);

// ---- look-ups ---------------------------------------------------------------------------------
// Rate kinds 0-9: TCMB_DOVIZ_ALIS, TCMB_DOVIZ_SATIS, TCMB_EFEKTIF_ALIS, TCMB_EFEKTIF_SATIS,
// OZEL1_ALIS … OZEL3_SATIS. Rates are amounts with four decimals; "TL" and "" give 1.
QString KurTuruAlani(int KurTuru); // empty above 9
QString KurTuruMetni(int KurTuru);

// The firm's default kind (setting 23), kept by the main window; -1 until set, when it is read
// from the settings.
void SistemKurCinsiAyarla(int KurTuru);
int SistemKurCinsi();

bool KurVarMi(fb::Database& Db, const QDate& Tarih);
// The Central Bank's buying and selling rate of one currency on the date, as stored; none without
// a row. Throws fb::FbError.
struct TMerkezBankasiKuru {
    QString DovizCinsi; // trimmed
    double Alis = 0, Satis = 0;
};
std::optional<TMerkezBankasiKuru> MerkezBankasiKuru(fb::Database& Db, const QDate& Tarih,
                                                    const QString& Doviz);
Currency DovizKuruBul(fb::Database& Db, const QString& DovizKodu, int KurTuru, const QDate& Tarih);
// Fetches and stores the rates of Tarih (nothing for a date after today, nothing on failure). A
// date stored once in this run is not fetched again, so a rate nobody filled in does not cost a
// download at every look-up; a failed fetch is tried again at the next look-up once the retry
// interval has passed, up to KurDenemeSiniri tries of the date in a run.
void MerkezBankasiKurlariniAl(fb::Database& Db, const QDate& Tarih);
constexpr int KurDenemeSiniri = 3;
// The wait before a failed date is tried again; five minutes unless set (tests).
void KurYenidenDenemeAraligiAyarla(int Ms);
int CariKurTuru(const Kitaplik::TCariKaydi& Cari);
Currency CariDovizKuru(fb::Database& Db, const QString& DovizKodu, const Kitaplik::TCariKaydi& Cari,
                       const QDate& Tarih);
Currency CariDovizKuruBul(fb::Database& Db, const QString& CariKodu, const QDate& Tarih);
Currency DovizKuruTureGore(fb::Database& Db, const QString& DovizKodu, int KurTuru, const QDate& Tarih);
Currency DovizKuruVarsayilan(fb::Database& Db, const QString& DovizKodu, const QDate& Tarih);
// The default rate a screen offers for the currency on the day (today where no day is given); 0
// where none can be had, for the user to type.
double OnerilenKur(fb::Database& Db, const QString& DovizKodu, const QDate& Gun);

struct TRaporDovizBilgisi {
    int DovizKodu = 0;
    QString DovizAdi;
    Currency Kur;
};
void RaporDovizBilgisiAl(fb::Database& Db, TRaporDovizBilgisi& Bilgi, const QDate& Tarih);

// Forgets which dates this run has fetched (tests, and a new firm-year).
void AlinanKurTarihleriniUnut();

// The main window's start: today's rates when the date has no row yet (YAYIM_TARIHI left empty);
// every failure is swallowed.
void KurlariYoksaIndirKaydet(fb::Database& Db, const QDate& Tarih);

} // namespace OrtakIslemler
