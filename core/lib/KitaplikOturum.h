#pragma once
// The session of a logged-in run: the two databases, the user, the rights and the firm-year. The
// start window fills it as the user logs in and picks a firm-year; the main window takes it over
// when it opens that firm-year and sets the firm-year database. A different firm or year is a new
// start of the program, so there is one session per run. Main thread only.
#include <QString>
#include <cstdint>

namespace fb {
class Database;
}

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

class TOturum {
public:
    // The management database: the start window's connection, open for the whole run.
    fb::Database* YonetimVeritabani = nullptr;
    // The open firm-year database: the main window's (nullptr until it is opened).
    fb::Database* FirmaVeritabani = nullptr;
    TOturumKullanicisi Kullanici;
    TOturumYetkileri Yetkiler;
    TOturumFirmaYili FirmaYili;
};

// The single session of the run.
TOturum& Oturum();

} // namespace Kitaplik
