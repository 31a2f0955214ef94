#pragma once
// The start window's machine page: the operating system, the processor and the memory. Built the
// first time it is shown; every showing reads them again.
#include <QWidget>

class QLabel;

class TSplashSistemSayfasi final : public QWidget {
    Q_OBJECT
public:
    explicit TSplashSistemSayfasi(QWidget* parent = nullptr);

    void Doldur();

    QLabel* IsletimSistemi = nullptr;
    QLabel* Islemci = nullptr;
    QLabel* Hafiza = nullptr;
};
