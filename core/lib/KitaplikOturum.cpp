#include "core/lib/KitaplikOturum.h"

#include "platform/firebird/Database.h"
#include "platform/firebird/Transaction.h"

namespace Kitaplik {

// The transactions go before the database they run on.
struct TOturum::TFirmaBaglantisi {
    fb::Database Db;
    fb::Transaction Ortak{&Db};
    fb::Transaction Guncelleme{&Db};
};

TOturum::TOturum() = default;
TOturum::TOturum(TOturum&&) noexcept = default;
TOturum& TOturum::operator=(TOturum&&) noexcept = default;

TOturum::~TOturum() {
    // At the process's end a connection nobody closed is left to the process: the client library
    // may already be gone.
    (void)fFirmaBaglantisi.release();
}

TOturum::TFirmaBaglantisi& TOturum::Baglanti() {
    if (!fFirmaBaglantisi) fFirmaBaglantisi = std::make_unique<TFirmaBaglantisi>();
    return *fFirmaBaglantisi;
}

fb::Database& TOturum::FirmaBaglantisi() {
    return Baglanti().Db;
}

fb::Transaction& TOturum::FirmaOrtakIslemi() {
    return Baglanti().Ortak;
}

fb::Transaction& TOturum::FirmaGuncellemeIslemi() {
    return Baglanti().Guncelleme;
}

void TOturum::FirmaBaglantisiniBirak() {
    if (!fFirmaBaglantisi) return;
    if (FirmaVeritabani == &fFirmaBaglantisi->Db) FirmaVeritabani = nullptr;
    fFirmaBaglantisi.reset();
}

TOturum& Oturum() {
    static TOturum oturum;
    return oturum;
}

} // namespace Kitaplik
