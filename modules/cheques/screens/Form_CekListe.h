#pragma once
// "KAMBİYO EVRAKLARI": the cheques or notes a moving slip may take (the state its kind takes, its
// account filter and currency, by due date), less those already on the slip; several rows may be
// chosen at once.
#include "modules/cheques/KambiyoBordrosu.h"
#include "ui/framework/BazKartFormu.h"
#include "ui/framework/BazListeFormu.h"

#include <QList>

class TCekListe_Sanal : public MurvaExpress::TBazListeFormu {
    Q_OBJECT
public:
    // Senet: the notes' list "SENET LİSTE" with their payer columns.
    explicit TCekListe_Sanal(bool Senet = false, QWidget* parent = nullptr);
    // The ids of the documents already on the calling slip, filled by the caller before every call.
    QList<int> EklenenKayitlar;
    // Lists the documents of the query without those on the slip; OrjinalBelge 1 shows the currency
    // columns, 0 the local amount.
    void Listele(const KambiyoBordrosu::TSecimSorgusu& Sorgu, int OrjinalBelge);
    // Shows the list; true when closed with "&Tamam" (or Enter), the chosen rows in Secilenler.
    bool Execute(const KambiyoBordrosu::TSecimSorgusu& Sorgu, int OrjinalBelge);
    // The ids of the chosen rows (the focused one when none is marked).
    QList<int> Secilenler() const;

protected:
    void SatirAcildi() override { Sec(); }
};

TCekListe_Sanal* CekListe_SanalOrnegi();
TCekListe_Sanal* SenetListe_SanalOrnegi();
