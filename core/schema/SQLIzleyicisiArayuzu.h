#pragma once
// What the query builder tells about the statements it runs: each text just before it runs. The data
// layer keeps the last one for the crash report (MurvaDB::SonSQLKaydi, installed by the program's
// start and the main window with SQLIzleyicisiAyarla); tests install fakes. The base keeps nothing.
// Main thread only.
#include <QString>

namespace OrtakIslemler {

class TSQLIzleyicisiArayuzu {
public:
    virtual ~TSQLIzleyicisiArayuzu() = default;

    virtual void SQLCalisacak(const QString& /*SQL*/) {}
};

// Not owned; nullptr restores the base.
void SQLIzleyicisiAyarla(TSQLIzleyicisiArayuzu* Izleyici);
TSQLIzleyicisiArayuzu& SQLIzleyicisi();

} // namespace OrtakIslemler
