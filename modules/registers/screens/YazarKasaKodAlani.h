#pragma once
// The register code field of the register screens: the code with its picker button and the name
// beside it, and the register read by the code.
#include "core/db/KitaplikDepo.h"

#include <QWidget>

class QLabel;
class QLineEdit;

class TYazarKasaKodAlani : public QWidget {
    Q_OBJECT
public:
    // Baslik: the caption before the code (none: the form around captions it).
    explicit TYazarKasaKodAlani(QWidget* parent = nullptr,
                                const QString& Baslik = QStringLiteral("Yazar Kasa :"));
    QLineEdit* aYazarKasaKodu = nullptr;
    QLabel* aYazarKasaAdi = nullptr;
    // The register of the code; its KOD is empty when none has the code.
    Kitaplik::TYazarKasaKaydi YazarKasaKaydi;
    QString Kod() const;
    // Leaving the code: reads the register and shows its name.
    void KodKontrol();
    // After the exit handling, whether a register is chosen; else the warning of the case
    // (BosMesaj for an empty code) under "YAZAR KASA SEÇİLMEDİ" and the focus on the code.
    bool Secildi(const QString& BosMesaj);
};
