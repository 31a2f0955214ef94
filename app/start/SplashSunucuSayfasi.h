#pragma once
// The start window's server page: the local database server's version and service, the machine's
// names and addresses, the server's port and the communication port switch. Built the first time
// it is shown; every showing asks the server again.
#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class TDisIPSorgulama;
namespace crypto {
class SecretStore;
}
namespace os {
class SettingsStore;
}

class TSplashSunucuSayfasi final : public QWidget {
    Q_OBJECT
public:
    TSplashSunucuSayfasi(os::SettingsStore& Ayarlar, const crypto::SecretStore& Kasa,
                         QWidget* parent = nullptr);

    // Asks the server and the machine again (the outside address only until it is known).
    void Yenile();

    QLabel* SunucuSurumu = nullptr;
    QLabel* BilgisayarAdi = nullptr;
    QLabel* Port = nullptr;
    QLabel* YerelIp = nullptr;
    QLabel* DisIp = nullptr;
    QLabel* CalismaGrubu = nullptr;
    QPushButton* ServisBaslat = nullptr;
    QPushButton* ServisDurdur = nullptr;
    QCheckBox* IletisimPortu = nullptr;

private:
    os::SettingsStore& fAyarlar;
    const crypto::SecretStore& fKasa;
    QPushButton* fPortDegistir = nullptr;
    QPushButton* fGelismis = nullptr;
    TDisIPSorgulama* fDisIpSorgusu = nullptr;
    bool fDisIpAlindi = false;
};
