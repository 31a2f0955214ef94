#pragma once
// Downloading the Central Bank's rates for a run of days (a month, a year) into KURLAR with the one
// bulletin reader: day by day, each day stored in a transaction of its own, so that a cancel or a
// failure keeps every day stored before it. Each day's file is asked for once in a download, and
// the files of the days ahead are fetched while the days before are stored. Runs on any thread with
// a connection of its own; the caller shows the progress and asks for the cancel.
#include "modules/common/DovizKurlari.h"

#include <QDate>
#include <QList>
#include <QString>
#include <atomic>
#include <functional>

namespace fb {
class Database;
}

namespace KurIndirme {

struct TGunHatasi {
    QDate Tarih;
    OrtakIslemler::TMerkezBankasiSorguSonucu Sonuc = OrtakIslemler::dssDigerHata;
    QString Metin; // in Turkish, for the user
};

struct TKurIndirmeSonucu {
    int Kaydedilen = 0;        // days whose rates were stored
    int Toplam = 0;            // days of the range
    bool IptalEdildi = false;  // stopped by the caller before the range's end
    QList<TGunHatasi> Hatalar; // days that could not be stored
};

// Called before each day with the days done so far and the total; false cancels.
using TIlerleme = std::function<bool(int Yapilan, int Toplam, const QDate& Gun)>;

// The days of Ilk to Son (both included, at most today) with the bulletin that applies to each,
// stepping back 20 days at most as every download does. A day whose bulletin cannot be read is
// named in the result and stored not at all; the other days go on. Iptal is looked at before each
// day and during a download.
TKurIndirmeSonucu KurlariIndir(fb::Database& Db, const QDate& Ilk, const QDate& Son,
                               const TIlerleme& Ilerleme = {}, const std::atomic<bool>* Iptal = nullptr);

// The days of a month, and of a year, as the rate screen asks for them.
TKurIndirmeSonucu AyinKurlariniIndir(fb::Database& Db, int Yil, int Ay, const TIlerleme& Ilerleme = {},
                                     const std::atomic<bool>* Iptal = nullptr);
TKurIndirmeSonucu YilinKurlariniIndir(fb::Database& Db, int Yil, const TIlerleme& Ilerleme = {},
                                      const std::atomic<bool>* Iptal = nullptr);

// What the result tells the user: "" when every day was stored.
QString SonucMetni(const TKurIndirmeSonucu& Sonuc);

} // namespace KurIndirme
