#pragma once
// The assignment dialog: one user gets one right group on one firm code (every year of it).
#include "core/schema/YonetimIslemleri.h"

#include <QDialog>

class QComboBox;
class QPushButton;

namespace fb {
class Database;
}

class TYetkiEkle : public QDialog {
    Q_OBJECT
public:
    explicit TYetkiEkle(QWidget* parent = nullptr);

    bool Yeni = true;
    // Modal; Atama is the assignment to edit (none for a new one). True when saved.
    bool Execute(fb::Database& Yonetim, bool Yeni, const YonetimIslemleri::TYetkiAtamasi* Atama = nullptr);
    void TamamBasildi();

    QComboBox* aKullanici;
    QComboBox* aFirma;
    QComboBox* aYetkiGurubu;
    QPushButton* Tamam;
    QPushButton* iptal;

private:
    fb::Database* fYonetim = nullptr;
    int fID = 0;
};
