#pragma once
// The start window's login page: the data location, the user code and password, the Caps Lock
// warning and "Giriş". The one page built with the window.
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TSplashOturumSayfasi final : public QWidget {
    Q_OBJECT
public:
    explicit TSplashOturumSayfasi(QWidget* parent = nullptr);

    QComboBox* Veritabani = nullptr;
    QLineEdit* KullaniciKodu = nullptr;
    QLineEdit* Parola = nullptr;
    QLabel* BuyukHarf = nullptr;
    QPushButton* Giris = nullptr;
};
