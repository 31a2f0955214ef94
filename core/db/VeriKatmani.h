#pragma once
// Program-wide state of the data layer: worker-thread mode, the last SQL text, the current user,
// the hooks the screen framework sets at start-up, and the start-up and shut-down of the layer.
#include "platform/types/Exception.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

namespace OrtakIslemler {
class TSQLIzleyicisiArayuzu;
}

namespace MurvaDB {

// Errors of the data layer itself (misuse, missing design or connection).
class EVeriKatmaniHatasi : public Exception {
public:
    using Exception::Exception;
};

// ---- worker-thread mode ----------------------------------------------------------------------
// While above 0 every open, fetch-all and execute of the data layer runs in a worker thread.
extern int32_t ThreadKullanimSayaci;
// Milliseconds between two message pumps of a waiting caller (kept for callers; the wait runs
// an event loop, so window messages are handled as they arrive).
extern int32_t ThreadBeklemeAraligi;
// The same pair of the application-server data set.
extern int32_t RestThreadKullanimSayaci;
extern int32_t RestThreadBeklemeAraligi;

void ThreadKullanimiBaslat();
void ThreadKullanimiBitir(); // never below 0

// True when a call with this Thread argument uses a worker.
bool ThreadKullanilsin(bool Thread);

// Runs Is in a worker thread named Onek + the tick count while the calling thread keeps handling
// its events; an error of Is is raised again in the caller as the same exception.
void ThreadIleCalistir(const QString& Onek, const std::function<void()>& Is);
// The same as the runner a data set's OpenOnWorker / FetchAllOnWorker takes.
std::function<void(const std::function<void()>&)> IsciIleCalistirici(const QString& Onek);
// The name of the last worker started (tests).
QString SonThreadAdi();

// ---- last SQL text ---------------------------------------------------------------------------
// Keeps each statement of the query builder in Kitaplik::Oturum().SonSQLMetni
// (OrtakIslemler::SQLIzleyicisiAyarla).
OrtakIslemler::TSQLIzleyicisiArayuzu& SonSQLKaydi();

// ---- current user ----------------------------------------------------------------------------
class TKullaniciBilgisi {
public:
    TKullaniciBilgisi() = default;
    TKullaniciBilgisi(const TKullaniciBilgisi&) = delete;
    TKullaniciBilgisi& operator=(const TKullaniciBilgisi&) = delete;

    QImage& Resim() { return fResim; }
    const QImage& Resim() const { return fResim; }
    QStringList& UyeOlduguKullaniciGruplari() { return fUyeOlduguKullaniciGruplari; }
    QStringList& UyeOlduguTakvimGruplari() { return fUyeOlduguTakvimGruplari; }
    bool ResimDolu() const { return fResim.width() > 0 || fResim.height() > 0; }

    QString KullaniciKodu;
    QString AdiSoyadi;
    QString YetkiGrupKodu;
    int32_t YetkiGrupID = 0;
    int32_t KullaniciID = -1;
    // No password: the log-in checks it against the stored hash and does not keep it.
    QString VeriTabaniAdi;
    QString VeriTabani;
    QString UyeOlduguGrupIDleriSQLMetni;

private:
    QImage fResim;
    QStringList fUyeOlduguKullaniciGruplari;
    QStringList fUyeOlduguTakvimGruplari;
};

// Made by the start-up of the layer (and before it, so that it is never missing).
extern std::unique_ptr<TKullaniciBilgisi> AktifKullanici;

// ---- hooks the screen framework sets at start-up (tests set fakes) ---------------------------
// The plain message box: VeriTasarimi::VeriMesajlari().DuzMesaj (core/schema/VeriMesajlariArayuzu.h).
void DuzMesaj(const QString& Metin);

// ---- start-up and shut-down ------------------------------------------------------------------
// Empties the default design, makes the current user, sets the counters to 0 and the intervals
// to 100 and installs the design connection layer (VeriTasarimi::BaglantiKatmani).
void VeriKatmaniniBaslat();
// Clears the session's last SQL text.
void VeriKatmaniniKapat();

} // namespace MurvaDB
