/*
 * Formats rate rows as bulletin XML and serves them by date from an httplib TLS server on its own
 * thread. A test stores days with Koy, gives the reader the result of Adres, and can read Istekler
 * to see how many requests arrived. Koy and Temizle run beside the request handler, so both maps
 * are guarded by fKilit, while the request counter and the stop flag are atomic.
 */
#pragma once
// A Central Bank rates server of the tests on 127.0.0.1 over HTTPS, with a certificate made when the
// test runs: it serves the bulletins it is given, 404 for every other day, and whatever a test puts
// in place of a day (a malformed file, a 500, a stall).
#include "modules/common/DovizKurlari.h"
#include "tests/platform/net/TestServers.h"
#include "tests/support/TestSupport.h"

#include <QDate>
#include <QMap>
#include <QMutex>
#include <atomic>
#include <chrono>
#include <httplib.h>
#include <stdexcept>
#include <thread>

namespace BelgeTest {

// Rates are kept as text so that a row can hold an empty value. The text goes into the XML
// unescaped, so it must not contain markup characters.
struct TKurSatiri {
    const char* Kod;
    const char* Isim;
    const char* Birim;
    const char* DovizAlis;
    const char* DovizSatis;
    const char* EfektifAlis;
    const char* EfektifSatis;
};

// A bulletin of the Central Bank's form for the day.
inline QByteArray BultenMetni(const QDate& Gun, std::initializer_list<TKurSatiri> Satirlar) {
    // 1 March 2024 gives Tarih="01.03.2024" and Date="03/01/2024"; the bulletin number is the same
    // for every day.
    QByteArray x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Tarih_Date Tarih=\"" +
                   Gun.toString(QStringLiteral("dd.MM.yyyy")).toLatin1() + "\" Date=\"" +
                   Gun.toString(QStringLiteral("MM/dd/yyyy")).toLatin1() + "\" Bulten_No=\"2024/47\">\n";
    int sira = 0;
    for (const TKurSatiri& s : Satirlar) {
        x += "<Currency CrossOrder=\"" + QByteArray::number(sira++) + "\" Kod=\"" + s.Kod +
             "\" CurrencyCode=\"" + s.Kod + "\"><Unit>" + s.Birim + "</Unit><Isim>" + s.Isim +
             "</Isim><CurrencyName>X</CurrencyName>" + "<ForexBuying>" + s.DovizAlis +
             "</ForexBuying><ForexSelling>" + s.DovizSatis + "</ForexSelling><BanknoteBuying>" +
             s.EfektifAlis + "</BanknoteBuying><BanknoteSelling>" + s.EfektifSatis +
             "</BanknoteSelling><CrossRateUSD/><CrossRateOther/></Currency>\n";
    }
    return x + "</Tarih_Date>\n";
}

// The usual bulletin of a day: dollar, euro, yen (per 100) and the special drawing right.
inline QByteArray OlaganBulten(const QDate& Gun, const char* DolarAlis = "32.1234") {
    // The rows differ on purpose in what they leave out: EUR has no banknote buying rate, XDR has
    // a zero selling rate and no banknote rates. JPY's 21.5000 for 100 units means 0.215 per yen.
    return BultenMetni(Gun, {{"USD", "ABD DOLARI", "1", DolarAlis, "32.2500", "32.0000", "32.3000"},
                             {"EUR", "EURO", "1", "35.0001", "35.1000", "", "35.2000"},
                             {"JPY", "JAPON YENİ", "100", "21.5000", "21.6000", "21.4000", "21.7000"},
                             {"XDR", "ÖZEL ÇEKME HAKKI (SDR)", "1", "43.0000", "0", "", ""}});
}

class TSahteKurSunucusu {
public:
    // Bozuk has no branch in the handler: it is served like Olagan, and the malformed content is
    // the body passed to Koy.
    enum TDurum { Olagan, Bozuk, SunucuHatasi, Takilan };

    TSahteKurSunucusu()
        : fSunucu(Sertifika().Dosya.toLocal8Bit().constData(),
                  Sertifika().Anahtar.toLocal8Bit().constData()) {
        // Only the second group selects the day: /kurlar/202403/01032024.xml looks up "01032024",
        // and the folder is not compared with it.
        fSunucu.Get(R"(/kurlar/(\d{6})/(\d{8})\.xml)",
                    [this](const httplib::Request& q, httplib::Response& r) {
                        // Counted before the look-up, so 404, 500 and stalled answers count too.
                        ++Istekler;
                        const QString gun = QString::fromStdString(q.matches[2].str());
                        QByteArray govde;
                        TDurum durum = Olagan;
                        {
                            // The body and state are copied out under the lock, which is released
                            // before a stall so that Koy and other requests need not wait for it.
                            QMutexLocker l(&fKilit);
                            if (!fGunler.contains(gun)) {
                                r.status = 404;
                                return;
                            }
                            govde = fGunler.value(gun);
                            durum = fDurumlar.value(gun, Olagan);
                        }
                        if (durum == SunucuHatasi) {
                            r.status = 500;
                            return;
                        }
                        if (durum == Takilan) {
                            // Stalls for up to 100 × 50 ms = 5 s, longer than the default 3000 ms
                            // in Adres; fDuruyor ends it early on shutdown.
                            for (int i = 0; i < 100 && !fDuruyor; ++i)
                                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                        }
                        r.set_content(govde.toStdString(), "application/xml");
                    });
        // Binding before the thread starts makes the port known to Adres.
        fPort = fSunucu.bind_to_any_port("127.0.0.1");
        fIs = std::thread([this] { fSunucu.listen_after_bind(); });
        if (fPort <= 0 || !TestSupport::sunucuHazir(fSunucu)) {
            // The destructor does not run when a constructor throws, and destroying a joinable
            // std::thread terminates the program, so the thread is joined first.
            Durdur();
            throw std::runtime_error("rates test server did not start");
        }
    }
    ~TSahteKurSunucusu() { Durdur(); }

    // Storing a day again replaces both its body and its state.
    void Koy(const QDate& Gun, const QByteArray& Govde, TDurum Durum = Olagan) {
        QMutexLocker l(&fKilit);
        const QString anahtar = Gun.toString(QStringLiteral("ddMMyyyy"));
        fGunler.insert(anahtar, Govde);
        fDurumlar.insert(anahtar, Durum);
    }
    void Temizle() {
        QMutexLocker l(&fKilit);
        fGunler.clear();
        fDurumlar.clear();
    }

    // The reader's way to this server, trusting its certificate.
    OrtakIslemler::TKurSunucusu Adres(int DenemeSuresiMs = 3000) const {
        OrtakIslemler::TKurSunucusu s;
        s.TemelAdres = QStringLiteral("https://127.0.0.1:%1/").arg(fPort);
        s.DenemeSuresiMs = DenemeSuresiMs;
        // Being self-signed, the server's certificate also serves as the CA file that verifies it.
        s.CaDosyasi = Sertifika().Dosya;
        return s;
    }

    std::atomic<int> Istekler{0};

private:
    struct TSertifika {
        QString Dosya, Anahtar;
    };
    // A self-signed certificate for 127.0.0.1, made once per test program.
    static const TSertifika& Sertifika() {
        static const Certificate c;
        static const TSertifika s{c.certFile, c.keyFile};
        return s;
    }
    void Durdur() {
        // Set before stopping, so that a stalled handler leaves its loop and the join is not held
        // up.
        fDuruyor = true;
        fSunucu.stop();
        if (fIs.joinable()) fIs.join();
    }

    httplib::SSLServer fSunucu;
    int fPort = 0;
    std::thread fIs;
    std::atomic<bool> fDuruyor{false};
    QMutex fKilit;
    QMap<QString, QByteArray> fGunler;
    QMap<QString, TDurum> fDurumlar;
};

} // namespace BelgeTest
