#pragma once
// "YAZAR KASA SIFIRLAMA": clears a chosen register's sales counters without posting them, after the
// user confirms that the sales were taken.
#include <QDialog>

class QLabel;
class QLineEdit;

class TYazarKasa_Sifirlama_Sanal : public QDialog {
    Q_OBJECT
public:
    explicit TYazarKasa_Sifirlama_Sanal(QWidget* parent = nullptr);
    QLineEdit* aYazarKasaKodu = nullptr;
    QLabel* aYazarKasaAdi = nullptr;
    // "&Sıfırla": true when the register's counters were cleared.
    bool Sifirla();

private:
    void KodKontrol();
};

TYazarKasa_Sifirlama_Sanal* YazarKasa_Sifirlama_SanalOrnegi();
