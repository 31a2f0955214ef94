#pragma once
// What the entry dialog of one cheque or note and the serial dialog of a run share: the document
// kind, the editors of a line with the slip's bank account, the currency editors and the two-way
// conversion of the amounts, what a new line takes from the account, and the guarantor's and
// payer's fields of a line. Each dialog makes the editors where it lays them out.
#include "modules/cheques/KambiyoBordrosu.h"
#include "modules/cheques/screens/KambiyoAlani.h"
#include "modules/cheques/screens/KambiyoKisiGrubu.h"
#include "ui/framework/FiltreBandi.h"

#include <QDialog>
#include <QPointer>

#include <initializer_list>
#include <span>
#include <utility>

class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
namespace MurvaExpress {
class TvxDateEdit;
}

class TKambiyoGirisFormu : public QDialog {
    Q_OBJECT
public:
    // KambiyoTuru 0 received cheque, 1 issued cheque, 2 received note, 3 issued note.
    TKambiyoGirisFormu(int KambiyoTuru, QWidget* Parent);

    int KambiyoTuru() const { return fKambiyoTuru; }

    // The slip's bank account shown on the issued-cheque dialogs.
    QString BankaKodu, BankaAdi;
    TDateTime BelgeDuzenlemeTarihi;

    QLabel *aBankaKodu = nullptr, *aBankaAdi = nullptr;
    QLineEdit *aCekNo = nullptr, *aBanka = nullptr, *aHesapNo = nullptr, *aSubesi = nullptr,
              *aKesideYeri = nullptr, *aCiroEden = nullptr, *aKesideci = nullptr, *aNotlar = nullptr,
              *aMahkeme = nullptr, *aKefilUnvan = nullptr, *aKefilAdres = nullptr, *aKefilTelefon = nullptr,
              *aKefilVergiTcNo = nullptr, *aOdeyecekUnvan = nullptr, *aOdeyecekAdres = nullptr,
              *aOdeyecekTelefon = nullptr, *aOdeyecekVergiTcNo = nullptr;
    MurvaExpress::TvxDateEdit* aVadesi = nullptr;
    QComboBox *aOrjinalBelge = nullptr, *aDovizCinsi = nullptr;
    QDoubleSpinBox *aTutar = nullptr, *aTutarDoviz = nullptr, *aDovizKuru = nullptr;

protected:
    // A line's text editor of that name.
    QLineEdit* SatirEditoru(const char* Ad);
    // An amount editor (from 0, with the thousands' separator) of that many decimals.
    static QDoubleSpinBox* TutarEditoru(QWidget* Sahip, const char* Ad, int Basamak = 2);
    // The labels of the slip's bank account (aBankaKodu, aBankaAdi), with their placeholders.
    void BankaEtiketleriniKur(QWidget* Sahip);
    // The document currency, its kind and its rate (aOrjinalBelge, aDovizCinsi, aDovizKuru): they
    // come from the slip and are not typed into here.
    void DovizEditorleriniKur(QWidget* Sahip);
    // The slip's bank account into its labels.
    void BankaEtiketleriniYaz();
    // A new line of a received document takes the account's title as its endorser (and the
    // drawer of a cheque, the payer of a note).
    void CaridenDoldur(const QString& CariHesapKodu);
    // The slip's currency and rate, the other amount following the one typed in that currency.
    void ParaBirimiAyarla(int BelgeParaBirimi, int DovizCinsi, Currency DovizKuru);
    // One amount typed: the other follows at the rate.
    void TutarDegisti();
    void DovizDegisti();
    // The line's editors emptied (the amounts without their conversion).
    void SatirAlanlariniTemizle();
    // A note's court and guarantor, a received note's payer.
    void KisiAlanlariniOku(KambiyoBordrosu::TBordroSatiri& S) const;
    // The amounts of the issued notes keep their four places.
    bool Yuvarlanir() const { return fKambiyoTuru != 3; }

    // The group forms of a dialog, each under the name its rows give.
    using TGrupFormlari = std::initializer_list<std::pair<const char16_t*, QFormLayout*>>;
    // The dialog's rows of its kind on the forms of their groups, each editor as the dialog made it.
    template <class F>
    void AlanlariYerlestir(F& Ekran, std::span<const MurvaExpress::TFiltreSatiri<F>> Satirlar,
                           TGrupFormlari Gruplar) {
        MurvaExpress::TFiltreBandi bant(this, layout());
        for (const auto& [ad, form] : Gruplar)
            bant.GrupFormu(QString::fromUtf16(ad), form);
        bant.Kur(Satirlar, &Ekran, fKambiyoTuru);
    }
    // The group of a received note's payer (grOdeyecek, shown on that kind only) and of a note's
    // guarantor (shown on notes only), their editors named and captioned by the rows.
    QGroupBox* OdeyecekGrubu(const QString& Baslik);
    QGroupBox* KefilGrubu(const QString& Baslik, const KambiyoEkranlari::TKisiSatirlari& Satirlar);
    // The line editors the kind leaves out stay hidden, and each amount follows the other at the rate.
    void AlanlariBagla();

    int fKambiyoTuru;
    bool fHesaplaniyor = false;
};

// An editor's amount.
Currency KambiyoTutari(const QDoubleSpinBox* E);

// The dialog of each kind is made once and kept.
template <class T> T* KambiyoFormuOrnegi() {
    static QPointer<T> ornek;
    if (!ornek) ornek = new T;
    return ornek;
}
