#pragma once
// "HESAP TRANSFERİ": moves every transaction of one account onto another account of the same kind
// (merging duplicate cards). The work is the engine's (HesapTransferi); the screen reads the two
// cards, asks and reports.
#include "modules/documents/HesapTransferi.h"
#include "ui/framework/MurvaFrames.h"

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;

class TYonetim_Hesap_Kodu_Degistir : public TOlcekliFrame {
    Q_OBJECT
public:
    TYonetim_Hesap_Kodu_Degistir();

    TFrameKontrol* FrameKontrol1;
    QComboBox* aHesapTipi() const { return fHesapTipi; }
    QLineEdit* aKaynak() const { return fKaynak; }
    QLineEdit* aHedef() const { return fHedef; }
    QLabel* aKaynakAdi() const { return fKaynakAdi; }
    QLabel* aHedefAdi() const { return fHedefAdi; }

    // Leaving a code field: the card of the kind is read and its name shown; a code that names no
    // card opens the kind's picker.
    void KaynakCikis();
    void HedefCikis();
    void Yeni();
    // Validates, asks and transfers; true when the rows were moved.
    bool Kaydet();

    // The picker of a kind: the typed text in, the chosen code out; false when nothing was chosen
    // (tests replace it).
    std::function<bool(int Tip, QString& Kod)> HesapSec;

private:
    // Both codes, their names and their records empty.
    void KodlariTemizle();
    void KodCikis(QLineEdit* Alan, QLabel* Ad, std::optional<HesapTransferi::THesapBilgisi>& Kayit);
    void Sec(QLineEdit* Alan, QLabel* Ad, std::optional<HesapTransferi::THesapBilgisi>& Kayit);
    bool ListedenSec(int Tip, QString& Kod);

    QComboBox* fHesapTipi;
    QLineEdit *fKaynak, *fHedef;
    QLabel *fKaynakAdi, *fHedefAdi;
    std::optional<HesapTransferi::THesapBilgisi> fKaynakKaydi, fHedefKaydi;
};
