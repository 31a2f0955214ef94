#pragma once
// The firm-year dialog of the administration panel: opens a new firm-year or gives the current
// one a new title.
#include "core/schema/YonetimIslemleri.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace fb {
class Database;
}

class TYeniFirmaEkle : public QDialog {
    Q_OBJECT
public:
    explicit TYeniFirmaEkle(QWidget* parent = nullptr);

    bool Yeni = true;
    // Modal; Firma is the firm-year to rename (none for a new one). True when something was written.
    bool Calistir(fb::Database& Yonetim, const YonetimIslemleri::TFirmaYiliOrtami& Ortam, bool Yeni,
                  const YonetimIslemleri::TFirmaYili* Firma = nullptr);
    void TamamBasildi();
    bool KodKontrol();

    QLineEdit* aCalismaYili;
    QLineEdit* aFirmaKod_BH;
    QLineEdit* aUnvan;
    QLabel* BilgiMesaji;
    QPushButton* Tamam;
    QPushButton* iptal;

private:
    void Bilgi(const QString& Metin);

    fb::Database* fYonetim = nullptr;
    YonetimIslemleri::TFirmaYiliOrtami fOrtam;
    int fFirmaID = 0;
};
