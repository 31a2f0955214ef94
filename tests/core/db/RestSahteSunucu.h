/*
 * Runs an httplib server on its own thread, on a free loopback port, and lets a test script its
 * replies. Each request goes through isle, which splits the path, records the call under fKilit
 * and then answers from fYanitlar. The test sets replies and reads recorded calls from its own
 * thread while handlers run on the server's threads, so the members they share are touched only
 * under the lock.
 */
#pragma once
// A small stand-in for the application server on 127.0.0.1: answers the REST calls of the server
// functions with replies the test sets, and keeps what it was sent.
#include "tests/support/TestSupport.h"

#include <httplib.h>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

class TRestSahteSunucu {
public:
    struct TIstek {
        QString Metot;           // "Provizyon", "SorguCalistir", ...
        QStringList Yol;         // path arguments of a GET
        QByteArray Govde;        // raw body of a POST
        QJsonArray Parametreler; // its "_parameters"
    };
    // Reply of a method: the value that goes into {"result":[...]} (undefined: an empty result).
    using TYanitlayici = std::function<QJsonValue(const TIstek&)>;

    TRestSahteSunucu() {
        fSunucu.Get(R"(/datasnap/rest/TSunucuFonksiyonlari/(.*))",
                    [this](const httplib::Request& q, httplib::Response& r) { isle(q, r, false); });
        fSunucu.Post(R"(/datasnap/rest/TSunucuFonksiyonlari/(.*))",
                     [this](const httplib::Request& q, httplib::Response& r) { isle(q, r, true); });
        // Binding before the thread starts makes the port known to the constructor, so Port() is
        // valid as soon as the object exists.
        fPort = fSunucu.bind_to_any_port("127.0.0.1");
        fIs = std::thread([this] { fSunucu.listen_after_bind(); });
        // A throwing constructor skips the destructor, and destroying a thread that is still
        // joinable ends the program, so Durdur must join it here.
        if (fPort <= 0 || !TestSupport::sunucuHazir(fSunucu)) {
            Durdur();
            throw std::runtime_error("the fake application server did not start");
        }
    }
    ~TRestSahteSunucu() { Durdur(); }

    void Durdur() {
        // stop() makes listen_after_bind return, which lets join finish. The joinable test allows
        // a second call, as when the destructor follows an explicit Durdur.
        fSunucu.stop();
        if (fIs.joinable()) fIs.join();
    }
    int Port() const { return fPort; }

    void Yanit(const QString& metot, TYanitlayici y) {
        std::lock_guard<std::mutex> k(fKilit);
        fYanitlar[metot] = std::move(y);
    }
    void Yanit(const QString& metot, const QJsonValue& sabit) {
        Yanit(metot, [sabit](const TIstek&) { return sabit; });
    }
    std::vector<TIstek> Istekler(const QString& metot) const {
        std::lock_guard<std::mutex> k(fKilit);
        std::vector<TIstek> r;
        for (const TIstek& i : fIstekler)
            if (i.Metot == metot) r.push_back(i);
        return r;
    }
    // Every call answers with this HTTP status and an empty body (0: normal replies).
    void Durum(int durum) {
        std::lock_guard<std::mutex> k(fKilit);
        fDurum = durum;
    }
    QString SonYetki() const {
        std::lock_guard<std::mutex> k(fKilit);
        return fSonYetki;
    }

private:
    void isle(const httplib::Request& q, httplib::Response& r, bool post) {
        // A path Metot/a/b gives the method Metot and Yol {a, b}; quotes in the method name are
        // dropped before the lookup.
        const QStringList parcalar = QString::fromStdString(q.matches[1].str()).split(u'/');
        TIstek i;
        i.Metot = parcalar.value(0);
        i.Metot.remove(u'"');
        i.Yol = parcalar.mid(1);
        if (post) {
            i.Govde = QByteArray::fromStdString(q.body);
            i.Parametreler = QJsonDocument::fromJson(i.Govde).object().value(u"_parameters").toArray();
        }
        // The reply function is copied out and run after the lock is released, so it may itself
        // call Yanit or Istekler without a deadlock.
        TYanitlayici y;
        {
            std::lock_guard<std::mutex> k(fKilit);
            fIstekler.push_back(i);
            fSonYetki = QString::fromStdString(q.get_header_value("Authorization"));
            auto it = fYanitlar.find(i.Metot);
            if (it != fYanitlar.end()) y = it->second;
            // Checked after the recording, so a call refused with this status still shows up in
            // Istekler.
            if (fDurum) {
                r.status = fDurum;
                return;
            }
        }
        if (!y) {
            r.status = 404;
            r.set_content(R"({"error":"Bilinmeyen metot"})", "application/json");
            return;
        }
        const QJsonValue v = y(i);
        QJsonArray sonuc;
        // A reply of true gives {"result":[true]}, an undefined one {"result":[]}.
        if (!v.isUndefined()) sonuc.append(v);
        r.set_content(QJsonDocument(QJsonObject{{QStringLiteral("result"), sonuc}})
                          .toJson(QJsonDocument::Compact)
                          .toStdString(),
                      "application/json");
    }

    httplib::Server fSunucu;
    int fPort = 0;
    std::thread fIs;
    mutable std::mutex fKilit;
    std::map<QString, TYanitlayici> fYanitlar;
    std::vector<TIstek> fIstekler;
    QString fSonYetki;
    int fDurum = 0;
};
