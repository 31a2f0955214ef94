#pragma once
// The start window's firm page: the firm-years the user may open, with "Giriş", "İptal" and the
// backup of the chosen one. Built the first time it is shown.
#include <QWidget>

class QPushButton;
class QTreeWidget;

class TSplashFirmaSayfasi final : public QWidget {
    Q_OBJECT
public:
    explicit TSplashFirmaSayfasi(QWidget* parent = nullptr);

    QTreeWidget* Firmalar = nullptr; // year, firm code, firm name, rights id (hidden)
    QPushButton* Yedekle = nullptr;
    QPushButton* Iptal = nullptr;
    QPushButton* FirmaGiris = nullptr;
};
