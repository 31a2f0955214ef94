#pragma once
// The shape the members' work-area screens share: the command component, a row of filter groups,
// a read-only grid filled from the engine's rows and printed by the command component with the
// screen's report variables, and the member field that looks a member up by identity number and
// opens the member picker for what it does not find.
#include "modules/members/AidatBelgeleri.h"
#include "platform/types/Variant.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/MurvaFrames.h"

#include <QMap>
#include <QString>
#include <functional>

class QFormLayout;
class TFlowLayout;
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

class TUyeCercevesi : public TOlcekliFrame {
    Q_OBJECT
public:
    TUyeCercevesi(const QString& Baslik, const QString& RaporAdi, const TFrameKomutlari& Komutlar,
                  QWidget* Parent = nullptr);

    TFrameKontrol* FrameKontrol1 = nullptr;
    TcxGridTableView* Grid() const { return fGrid; }
    QFormLayout* FiltreGrubu(const QString& Baslik);
    QVBoxLayout* Dikey() const { return fDikey; }
    TcxGridColumn* Sutun(const QString& Ad, const QString& Baslik, const QString& Tur, bool Gorunur = true,
                         const QString& Bicim = QString());
    void Temizle();
    int SatirEkle();
    void Yaz(int Satir, TcxGridColumn* Sutun, const Variant& Deger);
    Variant Odaktaki(TcxGridColumn* Sutun) const;
    std::function<QMap<QString, Variant>()> RaporDegiskenleri;
    std::function<void()> SatirAc;

private:
    TFlowLayout* fFiltreler;
    QVBoxLayout* fDikey;
    TcxGridTableView* fGrid;
};

// An empty date as Null in a grid cell, a zero amount as an empty one.
Variant GunHucresi(TDateTime t);
Variant ParaHucresi(Currency c);

} // namespace UyeEkranlari
