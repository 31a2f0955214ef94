#pragma once
// The start window's settings page: the data locations, the backup folder and days, the document
// folders and the login this workstation gives the Firebird server. Built the first time it is
// shown; the start window fills it from the session settings it has read.
#include <QWidget>

#include <array>

class QLineEdit;
class QPushButton;
class QSpinBox;
class QTreeWidget;

class TSplashAyarlarSayfasi final : public QWidget {
    Q_OBJECT
public:
    explicit TSplashAyarlarSayfasi(QWidget* parent = nullptr);

    // The index of the chosen location (-1: none).
    int SeciliKonum() const;

    QTreeWidget* Konumlar = nullptr;
    QPushButton* Ekle = nullptr;
    QPushButton* Duzenle = nullptr;
    QPushButton* Sil = nullptr;
    QPushButton* Varsayilan = nullptr;
    QLineEdit* YedeklemeKonumu = nullptr;
    QSpinBox* YedeklemeGun = nullptr;
    QLineEdit* OrtakBelgeler = nullptr;
    QLineEdit* KisiselBelgeler = nullptr;
    QLineEdit* FirebirdKullanicisi = nullptr;
    QLineEdit* FirebirdParolasi = nullptr;
    QLineEdit* FirebirdYoneticiKullanicisi = nullptr;
    QLineEdit* FirebirdYoneticiParolasi = nullptr;

private:
    // A folder picked into Edit (the one it holds shown first).
    void KlasorSec(QLineEdit* Edit);
    // The browse buttons of the backup folder and the shared and personal document folders.
    std::array<QPushButton*, 3> fGozat{};
};
