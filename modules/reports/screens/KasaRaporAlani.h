#pragma once
// The cash-box field of the cash reports: a code editor with the box's name beside it. Leaving it
// resolves a typed code (an unknown one opens the picker), the ellipsis opens the picker; an empty
// code clears both. The last resolved box is kept for the print.
#include "core/db/KitaplikFinans.h"

#include <QWidget>
#include <functional>

class TcxLabel;
namespace KodGirisi {
class TvxKodEdit;
}

namespace KasaRaporAlani {

class TKasaAlani : public QWidget {
    Q_OBJECT
public:
    explicit TKasaAlani(QWidget* Parent);
    KodGirisi::TvxKodEdit* aKasa = nullptr;
    TcxLabel* aKasaAdi = nullptr;
    Kitaplik::TKasaKaydi KasaKaydi;
    QString Kod() const;
    // Sets and resolves a code.
    void KodYaz(const QString& Kod);
    // The code changed.
    std::function<void()> OnDegisti;

private:
    void Coz();
};

} // namespace KasaRaporAlani
