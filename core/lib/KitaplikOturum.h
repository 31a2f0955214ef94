#pragma once
// The session of a logged-in run: the two databases, the user, the rights, the firm-year, the shared
// data module, the last SQL text and the command flags. The start window fills it as the user logs
// in and picks a firm-year; the session holds the firm-year's connection, which the main window opens
// and closes, and the main window sets the shared data module. A different firm or year is a new
// start of the program, so there is one session per run. Main thread only.
#include <QString>
#include <cstdint>
#include <memory>

class QObject;

namespace fb {
class Database;
class Transaction;
} // namespace fb

namespace Kitaplik {

struct TOturumKullanicisi {
    int32_t ID = -1;
    QString Kod;
    QString AdiSoyadi;         // ADI_SOYADI
    QString Tema;              // TEMA
    bool GirisYapildi = false; // the start window's user check was passed
};

struct TOturumFirmaYili {
    QString FirmaKodu;
    QString FirmaAdi;
    int32_t CalismaYili = 0; // the open firm-year database: DATA/<year><firm code>.FDB
    int32_t GirisYili = 0;   // the year chosen at log-in
};

struct TOturumYetkileri {
    int32_t YetkiID = -1;         // the rights group of the user's assignment to the firm
    bool GoruntulemeModu = false; // records open in view mode (the "GoruntulemeModu" right)
};

// The state of the screen commands and of the long works of the run.
struct TOturumKomutlari {
    // A command runs (depth of the running commands above 0): the main window refuses further
    // commands and keeps its ribbon disabled.
    bool KomutCalisiyor = false;
    // The running command was asked to stop.
    bool IslemIptalIstendi = false;
    // A screen opening runs (the generic commands refuse to run meanwhile).
    bool EkranAciliyor = false;
    // A progress run may go on; long loops stop when it turns false ("İptal").
    bool IslemDevamEtsin = false;
};

class TOturum {
public:
    TOturum();
    ~TOturum();
    // A fresh session put over the run's (tests) lets the old connection go.
    TOturum(TOturum&&) noexcept;
    TOturum& operator=(TOturum&&) noexcept;

    // The firm-year connection the session owns: the database object and its two shared read-write
    // transactions (the shared data module's and the updates'), made on the first call, closed by
    // whoever opened it. FirmaVeritabani points at it once it is open.
    fb::Database& FirmaBaglantisi();
    fb::Transaction& FirmaOrtakIslemi();
    fb::Transaction& FirmaGuncellemeIslemi();
    // Lets the connection go (its transactions first); FirmaVeritabani is cleared when it pointed at
    // it. The next FirmaBaglantisi makes a new one.
    void FirmaBaglantisiniBirak();

    // The management database: the start window's connection, open for the whole run.
    fb::Database* YonetimVeritabani = nullptr;
    // The open firm-year database: the session's own connection once the main window opened it
    // (nullptr until then; tests may point it at a database of their own).
    fb::Database* FirmaVeritabani = nullptr;
    // The shared data module of the open firm-year (the documents wing's OrtakIslemler::TOrtak, read
    // through OrtakIslemler::Ortak): the main window's, nullptr until it is made. Held by its base, so
    // that the core names no wing's type.
    QObject* OrtakVeriModulu = nullptr;
    // The last SQL text the data layer sent to the database (crash dialog, Ctrl+Alt+Shift+S).
    QString SonSQLMetni;
    TOturumKomutlari Komutlar;
    TOturumKullanicisi Kullanici;
    TOturumYetkileri Yetkiler;
    TOturumFirmaYili FirmaYili;

private:
    struct TFirmaBaglantisi;
    TFirmaBaglantisi& Baglanti();
    std::unique_ptr<TFirmaBaglantisi> fFirmaBaglantisi;
};

// The single session of the run.
TOturum& Oturum();

} // namespace Kitaplik
