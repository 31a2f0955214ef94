#pragma once
// What the tools wing reads of the program's release history: the running version, the release
// notes of the newer releases and the maker's addresses shown in "Hakkında". The history itself
// belongs to the program's start, which hands it over here; unset parts read as empty.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace VersiyonBilgileri {

// One release's entry of the release notes.
struct TSurumNotu {
    QString Versiyon; // as written on the page
    QDate Tarih;
    QStringList Satirlar;
};

struct TVersiyonGecmisi {
    std::function<QString()> ProgramVersiyonu;           // "Major.Low.Build" of the running program
    std::function<QList<TSurumNotu>()> SonDegisiklikler; // newest first, the running one included
    std::function<void()> SonDegisiklikleriOku;          // reads the notes again; a failure raises
    std::function<QString()> WebSitesi;
    std::function<QString()> EPostaAdresi;
};

void VersiyonGecmisiAyarla(TVersiyonGecmisi Gecmis);
const TVersiyonGecmisi& VersiyonGecmisi();

// The parts above, each empty when unset.
QString ProgramVersiyonu();
QList<TSurumNotu> SonDegisiklikler();
void SonDegisiklikleriOku();
QString WebSitesi();
QString EPostaAdresi();

} // namespace VersiyonBilgileri
