#pragma once
// "ÖDENMEMİŞ AÇIK EVRAKLAR RAPORU": the unpaid documents of one current account with their days to
// or past the due date and the interest on each, their average due date and totals.
#include "modules/reports/screens/AcikKalemCercevesi.h"

class TFinans_AcikEvraklar : public TAcikKalemCercevesi {
    Q_OBJECT
public:
    explicit TFinans_AcikEvraklar(QWidget* Parent = nullptr);

    void AcikBelgeleriListele();
    void ListeyiTemizle();
    void EkraniTemizle();
    // Takes up the account as leaving the code editor does (the ageing report hands one over).
    void CariHesapAl(const QString& Kod);
};

// The screen's single instance, shown in the work area when there is one.
TFinans_AcikEvraklar* Finans_AcikEvraklarOrnegi();
