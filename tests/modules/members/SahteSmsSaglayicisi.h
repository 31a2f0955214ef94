/*
 * Runs an httplib TLS server on a thread of its own, on a port the system picks. A test registers
 * replies by path with Cevap, gives the account from Hesap to the calling code, then reads
 * Istekler. Each request is recorded before its reply goes out, so a caller that has its answer
 * finds the request in the list.
 */
#pragma once
// The SMS provider of the tests on 127.0.0.1 over HTTPS: it answers each request path with the
// reply a test gives (or fails it with a status, or stalls), and keeps what it was sent.
#include "modules/members/UyeSms.h"
#include "tests/platform/net/TestServers.h"
#include "tests/support/TestSupport.h"

#include <QMap>
#include <QMutex>
#include <atomic>
#include <chrono>
#include <httplib.h>
#include <stdexcept>
#include <thread>

namespace UyeTest {

class TSahteSmsSaglayicisi {
public:
    struct TCevap {
        QByteArray Govde;
        int Durum = 200;
        bool Takil = false;
    };
    struct TIstek {
        std::string Yol, Sorgu, Govde;
    };

    TSahteSmsSaglayicisi()
        : fSunucu(Sertifika().certFile.toLocal8Bit().constData(),
                  Sertifika().keyFile.toLocal8Bit().constData()) {
        const auto isle = [this](const httplib::Request& q, httplib::Response& r) {
            TCevap c;
            {
                // Guards the request list and the reply map, and is released before the stall
                // below so that a stalled request holds up neither Cevap nor other requests.
                QMutexLocker l(&fKilit);
                std::string sorgu;
                for (const auto& [k, v] : q.params)
                    sorgu += k + '=' + v + '&';
                Istekler.push_back({q.path, sorgu, q.body});
                // A path with no registered reply gets an empty 404.
                c = fCevaplar.value(QString::fromStdString(q.path), TCevap{"", 404});
            }
            // Stalls for at most 100 x 50 ms = 5 s, longer than the default 3000 ms timeout in
            // Hesap; fDuruyor ends it early.
            for (int i = 0; c.Takil && i < 100 && !fDuruyor; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            r.status = c.Durum;
            r.set_content(c.Govde.toStdString(), "text/plain");
        };
        fSunucu.Get(R"(/.*)", isle);
        fSunucu.Post(R"(/.*)", isle);
        fPort = fSunucu.bind_to_any_port("127.0.0.1");
        fIs = std::thread([this] { fSunucu.listen_after_bind(); });
        // A constructor that throws gets no destructor call, and destroying a joinable std::thread
        // ends the process, so the thread is joined here first.
        if (fPort <= 0 || !TestSupport::sunucuHazir(fSunucu)) {
            Durdur();
            throw std::runtime_error("SMS test provider did not start");
        }
    }
    ~TSahteSmsSaglayicisi() { Durdur(); }

    void Cevap(const QString& Yol, const TCevap& c) {
        QMutexLocker l(&fKilit);
        fCevaplar.insert(Yol, c);
    }
    UyeSms::TSmsHesabi Hesap(int ZamanAsimiMs = 3000) const {
        UyeSms::TSmsHesabi h;
        h.Adres = QStringLiteral("https://127.0.0.1:%1").arg(fPort);
        h.KullaniciKodu = QStringLiteral("8500 1");
        // Unescaped, the & and = would split a query or form field.
        h.Sifre = QStringLiteral("gizli&=ş");
        h.CaDosyasi = Sertifika().certFile;
        h.ZamanAsimiMs = ZamanAsimiMs;
        return h;
    }
    std::vector<TIstek> Istekler;

private:
    static const Certificate& Sertifika() {
        static const Certificate c;
        return c;
    }
    // The flag goes first so that a stalled handler returns soon and the join does not wait out
    // its full stall.
    void Durdur() {
        fDuruyor = true;
        fSunucu.stop();
        if (fIs.joinable()) fIs.join();
    }
    httplib::SSLServer fSunucu;
    int fPort = 0;
    std::thread fIs;
    std::atomic<bool> fDuruyor{false};
    QMutex fKilit;
    QMap<QString, TCevap> fCevaplar;
};

} // namespace UyeTest
