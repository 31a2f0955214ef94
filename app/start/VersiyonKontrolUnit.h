#pragma once
// The program's own release history (one row per released build, the last row is the running
// program) and the release notes read from the maker's web server.
#include "platform/types/DateTime.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class QWidget;

namespace VersiyonKontrolUnit {

struct TVersiyonBilgisi {
    uint16_t Major = 0;
    int16_t Minor = 0;
    uint16_t Low = 0;
    uint16_t Build = 0;
    bool GuncellemeGerekli = false;
    TDateTime Tarih;
    uint32_t Veritabani = 0; // data version of the design this release needs
};

// The collections of the unit: rows by index, in the order added.
template <class T> class TListe {
public:
    T& Add() { return fSatirlar.emplace_back(); }
    const T& GetItem(int i) const { return fSatirlar.at(size_t(i)); }
    void SetItem(int i, const T& v) { fSatirlar.at(size_t(i)) = v; }
    void Remove(int i) { fSatirlar.erase(fSatirlar.begin() + i); }
    int Count() const { return int(fSatirlar.size()); }
    void Clear() { fSatirlar.clear(); }

private:
    std::vector<T> fSatirlar;
};

using TVersiyonListesi = TListe<TVersiyonBilgisi>;

struct TSonDegisiklikBilgisi {
    QString Versiyon; // as written on the page
    TDateTime VersiyonTarihi;
    QStringList Satirlar;
};

using TSonDegisiklikListesi = TListe<TSonDegisiklikBilgisi>;

TVersiyonListesi& VersiyonListesi();
TSonDegisiklikListesi& SonDegisiklikListesi();

// The built-in history, filled once (VersiyonGecmisi.cpp); later calls change nothing.
void VersiyonGecmisiniYukle();

void VersiyonEkle(uint16_t Major, int16_t Minor, uint16_t Low, uint16_t Build, bool GuncellemeGerekli,
                  uint32_t Veritabani, TDateTime Tarih);

// Fields of the last row; 0 for an empty table.
uint16_t VersiyonMajor();
uint16_t VersiyonLow();
uint16_t VersiyonBuild();
int VeritabaniVersiyonu();
// "Major.Low.Build" of the running program.
QString ProgramVersiyonu();

int64_t VersiyonKarsilastirmaSayisi(int a, int b, int c, int d);
int64_t VersiyonMetnindenSayi(const QString& Metin);
TDateTime NoktaliTarihOku(const QString& Metin);
// The empty date for a day that does not exist.
TDateTime TarihOlustur(int Gun, int Ay, int Yil);

// The maker's web server ("https://host"), a workstation setting; the release notes are read from
// its path "/destek/guncellemeler/kavlor3.html". Empty: nothing can be read.
extern QString WebSunucusu;
// The maker's web site and e-mail shown in the about box (settings).
extern QString WebSitesi;
extern QString EPostaAdresi;

// The entries of a release-notes page for the versions not older than the running one, newest
// first.
void SonDegisiklikleriAyristir(const QString& Sayfa, TSonDegisiklikListesi& Liste);
// Fetches the page and refills SonDegisiklikListesi(); a failure raises to the caller.
void SonDegisiklikleriOku();
// Hands the history and the release notes to the tools wing, which reads them through its own
// interface ("Hakkında", the software update). Called at the program's start.
void VersiyonGecmisiniVer();

} // namespace VersiyonKontrolUnit
