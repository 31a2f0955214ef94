#pragma once
// The member card's detail dialogs: a family member, a duty, a request and a course enrolment of
// one member. Each shows one row of its table and writes it at once (with its history row) when
// saved, whatever the member card does afterwards.
#include "modules/members/UyeAltKayitlari.h"
#include "ui/framework/BazKartFormu.h"

class TUyeDetayDiyalogu : public MurvaExpress::TBazKartFormu {
    Q_OBJECT
public:
    TUyeDetayDiyalogu(UyeAltKayitlari::TAltTablo Tablo, const QString& Ad, const QString& Baslik,
                      QWidget* parent = nullptr);
    // The member the row belongs to, set before Ac.
    int UyeNo = 0;
    QString UyeAdi;
    UyeAltKayitlari::TAltTablo Tablo() const { return fTablo; }

protected:
    MurvaExpress::TKayitSonucu KaydiYaz(const MurvaExpress::TKartDegerleri& Degerler, bool Kopya) override;

private:
    UyeAltKayitlari::TAltTablo fTablo;
};

TUyeDetayDiyalogu* UyeAileDetay_SanalOrnegi();
TUyeDetayDiyalogu* UyeGorevleri_SanalOrnegi();
TUyeDetayDiyalogu* UyeIstek_SanalOrnegi();
TUyeDetayDiyalogu* UyeKursiyerDetay_SanalOrnegi();
// The dialog of a table.
TUyeDetayDiyalogu* UyeDetayDiyalogu(UyeAltKayitlari::TAltTablo Tablo);
