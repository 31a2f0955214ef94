#pragma once
// The start window's backup page: where the chosen firm-year is backed up, the backup's lines and
// "Başlat", "İptal", "Devam Et". Built the first time it is shown.
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class TSplashYedeklemeSayfasi final : public QWidget {
    Q_OBJECT
public:
    explicit TSplashYedeklemeSayfasi(QWidget* parent = nullptr);

    QLabel* Baslik = nullptr;
    QLabel* Klasor = nullptr;
    QPlainTextEdit* Satirlar = nullptr;
    QLabel* Uyari = nullptr;
    QPushButton* Baslat = nullptr;
    QPushButton* Iptal = nullptr;
    QPushButton* Devam = nullptr;
};
