#pragma once
// The slip screens of cheques and notes: a header (the slip's accounts by its kind, date, number,
// description, sub-type and currency) over one grid line per document. An entry or opening slip
// types its documents into the grid; a moving slip picks them from the documents in the state it
// takes. Saving, removing a line and deleting the slip go through the cheque wing's slip engine.
// The reminder of the documents a slip creates, the report currency of a received-cheque slip and
// the ledger-posting choice of the bottom panel are kept with the slip. One screen class per
// document kind, with a small host screen per slip kind.
#include "modules/cheques/KambiyoBordrosu.h"
#include "ui/framework/MurvaFrames.h"

class QAction;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QPushButton;
class TcxGridColumn;
class TcxGridTableView;
class TcxLabel;
namespace IslemBaslik {
class TFrameAltPanel;
}
namespace KodGirisi {
class TvxKodEdit;
}
namespace MurvaExpress {
class TvxDateEdit;
class TvxTextEdit;
} // namespace MurvaExpress

class TKambiyoBordroEkrani : public TOlcekliFrame {
    Q_OBJECT
public:
    // KambiyoTuru 0..3, FrameTipi the ordinal of the kind on that screen.
    TKambiyoBordroEkrani(int KambiyoTuru, int FrameTipi, QWidget* Parent = nullptr);

    // Opens the stored slip (an id below 1 starts a new one).
    void Ac(int IslemID);
    // The same; a new slip starts on this account (as when it was typed and left).
    void Ac(int IslemID, const QString& CariKodu);
    void Yeni();
    // False when the slip was refused (told in the message box) or the save failed.
    bool Kaydet();
    void Sil();
    // Adds a line: a new document on entry and opening slips, picked ones on the others.
    void Ekle();
    // The documents of these ids as lines (what the picker chose).
    void BelgeleriEkle(const QList<int>& Kayitlar);
    // Creating slips: a series of new documents through the serial dialog.
    void SeriEkle();
    // Creating slips: the focused line through the entry dialog; its amounts stay as they are
    // while a later slip has moved its document.
    void Duzenle();
    void Cikar();
    // Ctrl+F2 in the grid: the stored slip under a new id, reopened there. Ctrl+Alt+F3: the
    // deletion without the latest-movement check. Both need the full right on the slip's screen.
    void NumaraDegistir();
    void KontrolsuzSil();
    // Before a print: false for a slip never saved (told); saves a changed slip, except an
    // issued-note slip, and computes the lines' average due date and present value.
    bool YazdirmaHazirla();
    // The report data of the print: the slip's counterpart account, header, firm and documents.
    void RaporVerileriniAc();
    TDateTime OrtalamaVade() const { return fOrtalamaVade; }
    Currency BugunkuDeger() const { return fBugunkuDeger; }

    // The slip as the screen holds it.
    KambiyoBordrosu::TBordro Bordro() const;
    // Issued slips: the field a new slip starts in (nullptr: the screen's first).
    QWidget* IlkAlan() const;
    int IslemKodu() const { return fIslemKodu; }

    TFrameKontrol* FrameKontrol1 = nullptr;
    KodGirisi::TvxKodEdit *aCariKodu, *aAvukatKodu, *aBankaKodu, *aKasaKodu;
    TcxLabel* aCariUnvani;
    MurvaExpress::TvxDateEdit* aTarih;
    MurvaExpress::TvxTextEdit *aBelgeNo, *aAciklama, *aOzelKod, *aOzelKod2, *aOzelKod3, *aOzelKod4;
    QComboBox *aAltTur, *aOrjinalDoviz, *aDovizCinsi;
    QDoubleSpinBox* aDovizKuru;
    // The reminder of the documents the slip creates ("Hatırlat" and its lead time).
    QCheckBox* aHatirlat;
    QComboBox* aHatirlatmaZamani;
    // Received-cheque slips: the report currency and its rate at the slip date.
    QComboBox* aDovizCinsiRapor;
    QDoubleSpinBox* aDovizKuruRapor;
    // The ledger-posting choice and who saved the slip last.
    IslemBaslik::TFrameAltPanel* FrameAltPanel1;
    // "Yardım Videosu": the slip's help video, when its address is set.
    QAction* actYardimVideosu;
    TcxGridTableView* grListe;
    TcxLabel* aToplam;
    QPushButton* btnSeriEkle;
    TcxGridColumn *grID, *grBelgeNo, *grVadesi, *grKesideci, *grBanka, *grKesideYeri, *grSubesi, *grHesapNo,
        *grCiroEden, *grDovizCinsi, *grTutarDoviz, *grTutar, *grNotlar, *grCari, *grAlindigiTarih,
        *grKurFarki;
    // Notes: the payer, the guarantor and the court of each line, shown as the note has them.
    TcxGridColumn *grOdeyecekUnvan = nullptr, *grKefilUnvan = nullptr, *grMahkeme = nullptr;

private:
    void SatirlariGoster();
    void GridiOku();
    void ToplamlariGoster();
    void CariCikis();
    // Whether the slip kind shows the reminder; whether it carries a report currency.
    bool HatirlatmaVar() const;
    bool RaporDovizVar() const;
    // The report currency's rate at the slip date (1 for the local currency).
    void RaporKuruAl();
    // The slip's rate of its currency for the account at the slip date (1 for the local currency;
    // a currency without a rate keeps the rate shown).
    void KurAl();
    // While the slip holds lines its type and currency kind stay as they are, and a foreign slip's
    // currency too.
    void AlanlariEtkinlestir();
    // The bottom panel of a stored or just saved slip: its posting choice, id and last saver.
    void PanelGoster(const KambiyoBordrosu::TBordro& B);
    // False (told) when the user lacks the full right on this slip's screen.
    bool TamYetkili() const;
    void AltTurleriDoldur();
    // Payment slips of issued papers: the cash box with "Kasadan", the bank account with
    // "Bankadan" (an issued cheque's bank account always).
    void OdemeYeriniUygula();
    bool Acilis() const;
    // The kinds whose description follows the date: bounced, returns and openings.
    bool TarihleOnerir() const;
    // The description proposed for the accounts and the type chosen; Tarihten: the date changed,
    // proposed whatever the accounts are.
    void AciklamaYenile(bool Tarihten = false);
    // Puts the slip's bank account on the issued cheques' dialogs.
    void BankaBilgisi(QString& Kodu, QString& Adi) const;

    int fKambiyoTuru, fIslemKodu;
    bool fOlusturan;
    KambiyoBordrosu::TBordro fBordro;
    QString fCariUnvani;
    QString fSonBelgeNo; // the number of the last line put on the slip through a dialog
    int fFrameTipi = 0;
    QString fOncekiHesaplar; // the accounts and type the description was last made for
    QString fOncekiCari;     // the current account when its field was last left
    TDateTime fOrtalamaVade; // of the lines, for the print
    Currency fBugunkuDeger;
    bool fYukleniyor = false;    // a stored slip is being put on the screen
    QFormLayout* fSol = nullptr; // the accounts' rows
};

// The four screens.
class TAlinanCek : public TKambiyoBordroEkrani {
    Q_OBJECT
public:
    explicit TAlinanCek(int FrameTipi, QWidget* Parent = nullptr)
        : TKambiyoBordroEkrani(0, FrameTipi, Parent) {}
};
class TVerilenCek : public TKambiyoBordroEkrani {
    Q_OBJECT
public:
    explicit TVerilenCek(int FrameTipi, QWidget* Parent = nullptr)
        : TKambiyoBordroEkrani(1, FrameTipi, Parent) {}
};
class TAlinanSenet : public TKambiyoBordroEkrani {
    Q_OBJECT
public:
    explicit TAlinanSenet(int FrameTipi, QWidget* Parent = nullptr)
        : TKambiyoBordroEkrani(2, FrameTipi, Parent) {}
};
class TVerilenSenet : public TKambiyoBordroEkrani {
    Q_OBJECT
public:
    explicit TVerilenSenet(int FrameTipi, QWidget* Parent = nullptr)
        : TKambiyoBordroEkrani(3, FrameTipi, Parent) {}
};

// Registers the host screen of every slip kind under its class name.
void KambiyoBordroEkranlariniKaydet();
// The host class name of a slip kind's ISLEM_KODU; empty for any other code.
QString BordroEkraniSinifi(int IslemKodu);
