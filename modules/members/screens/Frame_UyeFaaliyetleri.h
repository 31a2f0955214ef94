#pragma once
// The members' activities: the activity card and list, and the activity's lines (income and
// expense, budget, participants, non-participants) with their entry dialog.
#include "modules/members/screens/UyeCercevesi.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class TcxComboBox;
class TcxCurrencyEdit;
namespace MurvaExpress {
class TvxCurrencyEdit;
class TvxDateEdit;
} // namespace MurvaExpress

// "FAALİYET DETAY": one activity.
class TUyeFaaliyetDetay_Sanal : public QDialog {
    Q_OBJECT
public:
    TUyeFaaliyetDetay_Sanal();
    bool Ac(int Kayit_ID); // -1: a new activity; true when saved
    bool Kaydet();
    QLineEdit *aKodu, *aKonu, *aOrganizator;
    QPlainTextEdit* aDetaylar_GY;
    QComboBox* aUyelikGrubu;
    MurvaExpress::TvxCurrencyEdit* aButcesi;
    MurvaExpress::TvxDateEdit *aBaslama, *aBitis;

private:
    int fID = -1;
};
TUyeFaaliyetDetay_Sanal* UyeFaaliyetDetay_SanalOrnegi();

// "FAALİYETLER LİSTESİ": the activities starting within a period.
class TUyeFaaliyetDetayListe;

class TUyeFaaliyetListesi : public UyeEkranlari::TUyeCercevesi {
    Q_OBJECT
public:
    explicit TUyeFaaliyetListesi(QWidget* Parent = nullptr);
    void Hazirla();
    // "Detaylar": the details screen of the focused activity, shown in the work area and prepared;
    // nullptr when there is no focused row or the screen could not be shown.
    TUyeFaaliyetDetayListe* DetaylariAc();
    TcxComboBox* aTarih;
    MurvaExpress::TvxDateEdit *aTarih1, *aTarih2;

private:
    TcxGridColumn *fID, *fSira, *fKodu, *fKonusu, *fDetaylari, *fBaslama, *fBitis, *fOrganizator, *fGrup,
        *fButce;
};

// "ÜYE FAALİYET DETAY GİRİŞ": one line of an activity.
class TUyeFaaliyetDetayGiris_Sanal : public QDialog {
    Q_OBJECT
public:
    TUyeFaaliyetDetayGiris_Sanal();
    bool Ac(int Kayit_ID, const QString& FaaliyetKodu);
    bool Kaydet();
    void KodDenetle();
    void UyeDenetle();
    QLineEdit *aFaaliyetKodu, *aUyeNo, *aAciklama;
    QLabel *aFaaliyetAdi, *aAdiSoyadi;
    QComboBox* aIslemTipi;
    MurvaExpress::TvxCurrencyEdit* aTutar;
    MurvaExpress::TvxDateEdit* aTarih;

private:
    int fID = -1;
};
TUyeFaaliyetDetayGiris_Sanal* UyeFaaliyetDetayGiris_SanalOrnegi();

// "FAALİYET DETAYLARI": the lines of one activity, or of all, in four tabs.
class TUyeFaaliyetDetayListe : public UyeEkranlari::TUyeCercevesi {
    Q_OBJECT
public:
    explicit TUyeFaaliyetDetayListe(QWidget* Parent = nullptr);
    // Refreshes the tab in front; with no activity code only after the user agrees.
    void Hazirla();
    void KodDenetle();
    QLineEdit* aFaaliyetKodu;
    QLabel* aFaaliyetAdi;
    QTabWidget* Sayfalar;
    TcxGridTableView *grGelirGider, *grButce, *grKatilanlar, *grKatilmayanlar;

private:
    void SekmeDegisti();
};
