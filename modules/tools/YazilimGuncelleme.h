#pragma once
// The software update without its window: the update index, the download over verified HTTPS,
// and the signature check of the setup file before anything runs.
#include <QByteArray>
#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>

namespace os {
class SettingsStore;
} // namespace os

struct TGuncellemeAyarlari {
    QString IndeksAdresi;                                         // https address of the update index
    QString DosyaAdiAnahtari = QStringLiteral("KURULUM_DOSYASI"); // the index line naming the setup file
    QString AdresAnahtari = QStringLiteral("KURULUM_ADRESI");     // the index line naming its base address
    // The maker's public key (PEM) that signs every setup file; a setting, never built in. Without
    // it no update runs.
    QByteArray ImzaAnahtari;
    QString CaDosyasi;   // certificate bundle of the update server; empty: the system's
    QString HedefKlasor; // where the setup file is written; empty: the temporary folder
};

// The update's settings in the session settings: "GuncellemeIndeksAdresi", "GuncellemeImzaAnahtari"
// (the maker's public key as PEM text) and "GuncellemeSertifikaDosyasi"; a missing value stays
// empty.
TGuncellemeAyarlari GuncellemeAyarlariniOku(const os::SettingsStore& Depo);

struct TGuncellemeIndeksi {
    QString DosyaAdi, TemelAdres;
    // The setup file's address: the base address, one "/", the file name.
    QString Adres() const;
};

// The first lines "name=value" naming the file and the base address; none when either is missing.
std::optional<TGuncellemeIndeksi> GuncellemeIndeksiniCoz(const QByteArray& Metin,
                                                         const TGuncellemeAyarlari& Ayarlar);

// Whether the signature (of the SHA-256 digest) over the data matches the PEM public key.
bool ImzaDogrula(const QByteArray& Veri, const QByteArray& Imza, const QByteArray& AnahtarPem);

class TYazilimGuncelleyici {
public:
    explicit TYazilimGuncelleyici(TGuncellemeAyarlari Ayarlar) : fAyarlar(std::move(Ayarlar)) {}

    // Starts the checked setup file (tests replace it); true when it started.
    std::function<bool(const QString& Dosya)> Baslat;
    // While the setup file arrives: bytes received and expected (0 while unknown); it may pump
    // events, and raising Iptal there stops the download.
    std::function<void(int64_t Alinan, int64_t Toplam)> Ilerleme;
    std::atomic<bool> Iptal{false};

    // Reads the index, downloads the setup file and its signature (the file's address plus
    // ".sig"), checks it and, only when it holds, starts it. The status line's text is in Durum.
    bool GuncellemeyiIndir();

    QString Durum;
    QString IndirilenExe;
    // The server's answer to the setup file's request (0 when it was not asked).
    long DosyaDurumu = 0;
    const TGuncellemeAyarlari& Ayarlar() const { return fAyarlar; }

private:
    TGuncellemeAyarlari fAyarlar;
};
