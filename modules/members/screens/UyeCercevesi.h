#pragma once
// What the members' work-area screens share on the framework's filtered frame: the open database,
// the cell forms of dates and amounts, and the member field that looks a member up by identity
// number and opens the member picker for what it does not find.
#include "modules/members/AidatBelgeleri.h"
#include "platform/types/Variant.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/FiltreliCerceve.h"
#include "ui/framework/MurvaFrames.h"

#include <QString>
#include <functional>

class QFormLayout;
class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace fb {
class Database;
}

namespace UyeEkranlari {

// The open firm-year database (none before a firm-year is open).
fb::Database* Veritabani();
inline const QString ParaBicimi = QStringLiteral(",0.00;-,0.00");
// The same format in a column declaration.
constexpr const char* kParaBicimi = ",0.00;-,0.00";

// A member's identity-number field with its picker button and the member's name beside it.
class TUyeAlani : public QWidget {
    Q_OBJECT
public:
    explicit TUyeAlani(QWidget* Parent, bool IptaldeBosalt = false);
    QLineEdit* aTcKimlik() const { return fTc; }
    QLabel* aAdiSoyadi() const { return fAd; }
    // The member the field last read (empty after a look-up that found nothing).
    const AidatBelgeleri::TUyeBilgisi& Uye() const { return fUye; }
    void TcYaz(const QString& Tc); // sets the text and looks it up
    // Leaving the field: the member by identity number, the picker when it is not found.
    void Denetle();
    void PickerAc();
    std::function<void()> OnUyeDegisti;

private:
    void Goster();
    QLineEdit* fTc;
    QLabel* fAd;
    bool fIptaldeBosalt;
    AidatBelgeleri::TUyeBilgisi fUye;
    QString fOnceki;
};

// The members' work-area screens stand on the framework's filtered frame.
using TUyeCercevesi = MurvaExpress::TFiltreliCerceve;

// An empty date as Null in a grid cell, a zero amount as an empty one.
Variant GunHucresi(TDateTime t);
Variant ParaHucresi(Currency c);

} // namespace UyeEkranlari
