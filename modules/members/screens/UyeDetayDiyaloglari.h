#pragma once
// The member card's detail dialogs: a family member, a duty, a request and a course enrolment of
// one member. Each shows one row of its table and writes it at once (with its history row) when
// saved, whatever the member card does afterwards.
#include "modules/members/UyeAltKayitlari.h"
#include "ui/framework/BazKartFormu.h"

#include <QMap>
#include <QString>

namespace MurvaExpress {
class TvxLabel;
}

class TUyeDetayDiyalogu : public MurvaExpress::TBazKartFormu {
    Q_OBJECT
public:
    TUyeDetayDiyalogu(UyeAltKayitlari::TAltTablo Tablo, const QString& Ad, const QString& Baslik,
                      QWidget* parent = nullptr);
    // The member the row belongs to, set before Ac.
    int UyeNo = 0;
    QString UyeAdi;
    UyeAltKayitlari::TAltTablo Tablo() const { return fTablo; }
    // A group field of an enrolment (SINIF_ADI, DERS_ADI, OGETMEN, SON_DURUM) left (Liste false) or
    // its button pressed: a code of its group kind shows the group's name beside it; the button, and
    // a code that names no group, open the group picker (a cancelled one leaves the text).
    void GrupAlani(const QString& Alan, bool Liste);
    MurvaExpress::TvxLabel* GrupAdi(const QString& Alan) const { return fGrupAdlari.value(Alan); }

protected:
    MurvaExpress::TKayitSonucu KaydiYaz(const MurvaExpress::TKartDegerleri& Degerler, bool Kopya) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    UyeAltKayitlari::TAltTablo fTablo;
    QMap<QString, MurvaExpress::TvxLabel*> fGrupAdlari;
};

TUyeDetayDiyalogu* UyeAileDetay_SanalOrnegi();
TUyeDetayDiyalogu* UyeGorevleri_SanalOrnegi();
TUyeDetayDiyalogu* UyeIstek_SanalOrnegi();
TUyeDetayDiyalogu* UyeKursiyerDetay_SanalOrnegi();
// The dialog of a table.
TUyeDetayDiyalogu* UyeDetayDiyalogu(UyeAltKayitlari::TAltTablo Tablo);
