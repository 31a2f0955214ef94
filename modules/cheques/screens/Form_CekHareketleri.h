#pragma once
// "KAMBİYO EVRAĞINA AİT HAREKETLER LİSTESİ": every slip that moved one cheque or note, newest
// first, under the document's due date, number and amount; Enter, a double click or "&Tamam"
// closes the list and opens the slip of the focused row.
#include "ui/framework/BazKartFormu.h"
#include "ui/framework/BazListeFormu.h"

class TcxLabel;

class TCekHareketleri_Sanal : public MurvaExpress::TBazListeFormu {
    Q_OBJECT
public:
    explicit TCekHareketleri_Sanal(QWidget* parent = nullptr);
    // The history of the document with that id; TabloKodu is the row code of its kind (13 received
    // cheque, 14 issued cheque, 15 received note, 16 issued note). Returns when the list closes.
    void Execute(int KambiyoID, int KambiyoTuru);
    // The rows and the header, without showing the list.
    void Listele(int KambiyoID, int KambiyoTuru);
    // Closes the list and opens the focused row's slip; nothing without a focused row.
    void SatiriAc();

    TcxLabel* aVade() const { return fVade; }
    TcxLabel* aBelgeNo() const { return fBelgeNo; }
    TcxLabel* aTutar() const { return fTutar; }

protected:
    void SatirAcildi() override { SatiriAc(); }

private:
    TcxLabel *fVade, *fBelgeNo, *fTutar;
};

TCekHareketleri_Sanal* CekHareketleri_SanalOrnegi();
