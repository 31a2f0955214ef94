#pragma once
// The members' reports and runs: account movements, the accrual and receipt lists, the unpaid
// dues, the bulk accrual and the business book with its trial balance.
#include "modules/members/screens/UyeCercevesi.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;
class QTabWidget;
class TcxPivotGrid;
class TcxCurrencyEdit;
class TcxLabel;
namespace KodGirisi {
class TvxKodEdit;
}
namespace MurvaExpress {
class TvxCurrencyEdit;
class TvxDateEdit;
} // namespace MurvaExpress

// "ÜYE HESAP HAREKETLERİ": one member's or every member's movements with a carried-forward row.
class TUye_Hareketler : public UyeEkranlari::TUyeCercevesi {
    Q_OBJECT
public:
    explicit TUye_Hareketler(QWidget* Parent = nullptr);
    void Hazirla();
    UyeEkranlari::TUyeAlani* aUye() const { return fUye; }
    MurvaExpress::TvxDateEdit *aBaslangic, *aBitis, *aVadeBaslangic, *aVadeBitis;

private:
    UyeEkranlari::TUyeAlani* fUye;
    TcxGridColumn *fIslemID, *fIslemKodu, *fTarih, *fTur, *fVade, *fBelge, *fAciklama, *fBorc, *fAlacak,
        *fBorcBakiye, *fAlacakBakiye;
};

// "TAHAKKUKLAR LİSTESİ" and "ALINDI BELGELERI".
class TUyeAidatListesi : public UyeEkranlari::TUyeCercevesi {
    Q_OBJECT
public:
    TUyeAidatListesi(int IslemKodu, QWidget* Parent);
    void Hazirla();
    UyeEkranlari::TUyeAlani* aUye() const { return fUye; }
    MurvaExpress::TvxDateEdit *aBaslangic, *aBitis;
    QLineEdit *aIlkMakbuzNo = nullptr, *aSonMakbuzNo = nullptr;

private:
    int fIslemKodu;
    UyeEkranlari::TUyeAlani* fUye;
    TcxGridColumn *fIslemID, *fTc, *fUyeNo, *fAdi, *fTarih, *fBelge, *fAciklama, *fDonem, *fTutar, *fMakbuz,
        *fYer;
};

class TUye_Tahakkuk_Liste : public TUyeAidatListesi {
    Q_OBJECT
public:
    explicit TUye_Tahakkuk_Liste(QWidget* Parent = nullptr) : TUyeAidatListesi(61, Parent) {}
};

class TUye_Tahsilat_Liste : public TUyeAidatListesi {
    Q_OBJECT
public:
    explicit TUye_Tahsilat_Liste(QWidget* Parent = nullptr) : TUyeAidatListesi(60, Parent) {}
};

// "ÖDENMEMİŞ AİDATLAR RAPORU".
class TUye_OdenmemisAidatlar : public UyeEkranlari::TUyeCercevesi {
    Q_OBJECT
public:
    explicit TUye_OdenmemisAidatlar(QWidget* Parent = nullptr);
    void Hazirla();
    UyeEkranlari::TUyeAlani* aUye() const { return fUye; }
    MurvaExpress::TvxDateEdit* aHesapTarihi;
    QSpinBox* aGunSayisi;
    TcxCurrencyEdit* aFaizOrani;
    QCheckBox *aBorcBakiyesi, *aAlacakBakiyesi;
    // "Hareketler" (the open lines) and "Aidat Tablosu" (the open debits by member and period);
    // the view in front is the one printed.
    QTabWidget* Gorunumler;
    TcxPivotGrid* aAidatTablosu;

private:
    void GorunumDegisti();
    UyeEkranlari::TUyeAlani* fUye;
    TcxGridColumn *fIslemID, *fIslemKodu, *fDonem, *fTarih, *fBelge, *fUyeNo, *fAciklama, *fGun, *fFaiz,
        *fBorc, *fAlacak, *fBakiye;
};

// "ÜYE TOPLU AİDAT TAHAKKUKU".
class TUye_Tahakkuk_Toplu : public UyeEkranlari::TUyeCercevesi {
    Q_OBJECT
public:
    explicit TUye_Tahakkuk_Toplu(QWidget* Parent = nullptr);
    bool KayitYapilabilir();
    // Asks, then charges every active member with progress; a cancel keeps what was written.
    bool TopluTahakkukYap();
    MurvaExpress::TvxDateEdit* aTarih;
    KodGirisi::TvxKodEdit* aDonem;
    TcxLabel* aDonemAdi;
    QLineEdit* aAciklama;
    QComboBox* aTur;
    QSpinBox* aCarpan;
    MurvaExpress::TvxCurrencyEdit* aSabitTutar;
    QLabel* aIlerleme;
};

// "KURS / DERS LİSTESİ": every member's course enrolments, edited through the course dialog.
class TUye_KursListesi : public UyeEkranlari::TUyeCercevesi {
    Q_OBJECT
public:
    explicit TUye_KursListesi(QWidget* Parent = nullptr);
    void Hazirla();
    bool Duzenle();

private:
    QList<TcxGridColumn*> fSutunlar;
};

// "İŞLETME DEFTERİ": the book, its monthly totals and the trial balance.
class TUye_Defter_Isletme : public UyeEkranlari::TUyeCercevesi {
    Q_OBJECT
public:
    explicit TUye_Defter_Isletme(QWidget* Parent = nullptr);
    void Hazirla();
    MurvaExpress::TvxDateEdit *aBaslangic, *aBitis;
    QLineEdit* aHesapKodu;
    QComboBox* aIslemTuru;
    QCheckBox* aIslemGormemis;
    TcxGridTableView* grMizan() const { return fMizan; }
    TcxGridTableView* grOzet() const { return fOzet; }

private:
    TcxGridTableView *fMizan, *fOzet;
    TcxGridColumn *fID, *fIslemID, *fTarih, *fBelge, *fHesap, *fAciklama, *fGelir, *fGelirKdv, *fGelirToplam,
        *fGider, *fGiderKdv, *fGiderToplam;
};
