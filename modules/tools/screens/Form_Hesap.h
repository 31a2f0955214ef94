#pragma once
// The on-screen calculator "HESAP MAKİNESİ": buttons and keys over the calculator's arithmetic.
#include "core/lib/HesapMakinesi.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;

class THesapMak_Sanal : public QDialog {
public:
    explicit THesapMak_Sanal(QWidget* parent = nullptr);

    THesapMakinesi Hesap;
    QLabel* Ekran() const { return fEkran; }
    QLabel* HafizaEtiketi() const { return fHafiza; }
    QLabel* HataEtiketi() const { return fHata; }
    QPlainTextEdit* Gecmis() const { return fGecmis; }

    void SuperDugme1Click(int Numara);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void done(int r) override;

private:
    void Yenile();
    QLabel* fEkran;
    QLabel* fHafiza;
    QLabel* fHata;
    QPlainTextEdit* fGecmis;
};

// The one calculator of the program, made on first use and kept.
THesapMak_Sanal* HesapMak_SanalOrnegi();
