#pragma once
// The entry dialogs of one cheque or note line on the creating slips: a new document, or a line
// of the slip edited. One dialog per document kind, each kept once; nothing is written by them:
// the slip reads the line after "&Tamam".
#include "modules/cheques/screens/KambiyoGirisFormu.h"

class QGroupBox;
namespace KodGirisi {
class TvxKodEdit;
}
namespace Kitaplik {
struct TCariKaydi;
}

// A received note's payer from the account's card: its title, its address lines, its telephones
// and its tax or identity number.
void OdeyecekBilgileriniDoldur(const Kitaplik::TCariKaydi& Kart, QLineEdit* Unvan, QLineEdit* Adres,
                               QLineEdit* Telefon, QLineEdit* VergiTcNo);

class TKambiyoEkleFormu : public TKambiyoGirisFormu {
    Q_OBJECT
public:
    // KambiyoTuru 0 received cheque, 1 issued cheque, 2 received note, 3 issued note.
    TKambiyoEkleFormu(int KambiyoTuru, QWidget* Parent = nullptr);

    // Prepares the dialog (a new line is cleared and gets its proposals; an edited one keeps what
    // SatiriYukle put in) and, with FormuGoster, shows it; true when "&Tamam" closed it.
    bool Hazirla(bool yeni, const QString& CariHesapKodu, int BelgeParaBirimi, int DovizCinsi,
                 Currency DovizKuru, bool Acilis, bool FormuGoster, TDateTime BelgeTarihi);
    // Fills the dialog from a line of the slip; the amounts are locked when Kilitli (a later slip
    // moved the document).
    void SatiriYukle(const KambiyoBordrosu::TBordroSatiri& S, bool Kilitli);
    // The line as the dialog holds it.
    KambiyoBordrosu::TBordroSatiri Satir() const;

    // The number of the last line put on the slip: the next new one proposes the one after it.
    QString SonIslenenSenetNo;
    bool TutarlarDegisemez = false;
    QString CariKodu;

    KodGirisi::TvxKodEdit* aCariKodu;
    QLabel *aCariUnvani, *aBilgiMesaji;
    QLineEdit* aAlacakli;
    MurvaExpress::TvxDateEdit *aTarihAlindigi, *aDuzenlemeTarihi;
    QComboBox* aOdemeSekli;
    // grYazdir: what a received note printed on its form takes besides the line (payee, date of
    // issue, manner of payment, court); kept on the dialog only.
    QGroupBox *grAcilis, *grBanka, *grKefil, *grOdeyecek, *grYazdir;

public slots:
    void Tamam();
    // A received note on its form: one row of the shared note table (the amount also in words),
    // shown on the design "Alınan Senet Yazdır"; the dialog stays open.
    void Yazdir();

private:
    void Temizle();
    void CariCikis();
    void TutarlariAc();
};

// The received documents' dialogs take the slip date last.
class TAlinanKambiyoEkleFormu : public TKambiyoEkleFormu {
    Q_OBJECT
public:
    using TKambiyoEkleFormu::TKambiyoEkleFormu;
    bool Execute(bool yeni, const QString& CariHesapKodu, int BelgeParaBirimi, int DovizCinsi,
                 Currency DovizKuru, bool Acilis, bool FormuGoster, TDateTime BelgeTarihi) {
        return Hazirla(yeni, CariHesapKodu, BelgeParaBirimi, DovizCinsi, DovizKuru, Acilis, FormuGoster,
                       BelgeTarihi);
    }
};
// The issued documents' dialogs take the slip date second.
class TVerilenKambiyoEkleFormu : public TKambiyoEkleFormu {
    Q_OBJECT
public:
    using TKambiyoEkleFormu::TKambiyoEkleFormu;
    bool Execute(bool yeni, TDateTime BelgeTarihi, const QString& CariHesapKodu, int BelgeParaBirimi,
                 int DovizCinsi, Currency DovizKuru, bool Acilis, bool FormuGoster) {
        return Hazirla(yeni, CariHesapKodu, BelgeParaBirimi, DovizCinsi, DovizKuru, Acilis, FormuGoster,
                       BelgeTarihi);
    }
};
class TAlinanCek_Ekle_Sanal : public TAlinanKambiyoEkleFormu {
    Q_OBJECT
public:
    explicit TAlinanCek_Ekle_Sanal(QWidget* Parent = nullptr) : TAlinanKambiyoEkleFormu(0, Parent) {}
};
class TAlinanSenet_Ekle_Sanal : public TAlinanKambiyoEkleFormu {
    Q_OBJECT
public:
    explicit TAlinanSenet_Ekle_Sanal(QWidget* Parent = nullptr) : TAlinanKambiyoEkleFormu(2, Parent) {}
};
class TVerilenCek_Ekle_Sanal : public TVerilenKambiyoEkleFormu {
    Q_OBJECT
public:
    explicit TVerilenCek_Ekle_Sanal(QWidget* Parent = nullptr) : TVerilenKambiyoEkleFormu(1, Parent) {}
};
class TVerilenSenet_Ekle_Sanal : public TVerilenKambiyoEkleFormu {
    Q_OBJECT
public:
    explicit TVerilenSenet_Ekle_Sanal(QWidget* Parent = nullptr) : TVerilenKambiyoEkleFormu(3, Parent) {}
};

TAlinanCek_Ekle_Sanal* AlinanCek_Ekle_SanalOrnegi();
TVerilenCek_Ekle_Sanal* VerilenCek_Ekle_SanalOrnegi();
TAlinanSenet_Ekle_Sanal* AlinanSenet_Ekle_SanalOrnegi();
TVerilenSenet_Ekle_Sanal* VerilenSenet_Ekle_SanalOrnegi();
// The entry dialog of a document kind.
TKambiyoEkleFormu* KambiyoEkleFormu(int KambiyoTuru);
