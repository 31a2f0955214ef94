#pragma once
// The dues accrual "AİDAT TAHAKKUKU" and the dues receipt "ÜYE NAKİT TAHSİLAT" of one member: the
// member by identity number, the document's fields, the member's account with its running balance,
// and saving, saving as new and deleting through the save chain.
#include "modules/members/AidatBelgeleri.h"
#include "modules/members/screens/UyeCercevesi.h"

class QLineEdit;
class TcxCurrencyEdit;
class TcxLabel;
namespace KodGirisi {
class TvxKodEdit;
}
namespace MurvaExpress {
class TvxDateEdit;
}

class TUyeAidatBelgesi : public UyeEkranlari::TUyeCercevesi {
    Q_OBJECT
public:
    TUyeAidatBelgesi(int IslemKodu, QWidget* Parent);
    // Loads the stored document (below 0: a new one).
    void Ac(int IslemID);
    void Yeni();
    bool KayitYapilabilir();
    bool Kaydet(bool Farkli);
    bool Sil();
    void HareketleriGoster();
    // Opens the document of the kind before (or after) this one by date.
    void Gezin(bool Sonraki);

    int IslemID() const { return fBelge.IslemID; }
    UyeEkranlari::TUyeAlani* aUye() const { return fUye; }
    MurvaExpress::TvxDateEdit* aTarih() const { return fTarih; }
    QLineEdit* aBelgeNo() const { return fBelgeNo; }
    QLineEdit* aAciklama() const { return fAciklama; }
    MurvaExpress::TvxDateEdit* aVade() const { return fVade; }
    QLineEdit* aDonem() const { return fDonem; }
    KodGirisi::TvxKodEdit* aKasa() const { return fKasa; }
    KodGirisi::TvxKodEdit* aGelir() const { return fGelir; }
    TcxLabel* aKasaAdi() const { return fKasaAdi; }
    TcxLabel* aGelirAdi() const { return fGelirAdi; }
    TcxCurrencyEdit* aTutar() const { return fTutar; }
    QLabel* aBakiye() const { return fBakiye; }

private:
    AidatBelgeleri::TAidatBelgesi fBelge;
    bool fYukleniyor = false;
    UyeEkranlari::TUyeAlani* fUye;
    MurvaExpress::TvxDateEdit *fTarih, *fVade = nullptr;
    QLineEdit *fBelgeNo, *fAciklama, *fDonem = nullptr;
    KodGirisi::TvxKodEdit *fKasa = nullptr, *fGelir = nullptr;
    TcxLabel *fKasaAdi = nullptr, *fGelirAdi = nullptr;
    TcxCurrencyEdit* fTutar;
    QLabel *fBakiye, *fKayitNo;
    TcxGridColumn *fTur, *fTarihS, *fVadeS, *fBelgeS, *fAciklamaS, *fBorc, *fAlacak, *fBakiyeS, *fIslemIDS,
        *fIslemKoduS;
};

class TUye_Tahakkuk_Girisi : public TUyeAidatBelgesi {
    Q_OBJECT
public:
    explicit TUye_Tahakkuk_Girisi(QWidget* Parent = nullptr) : TUyeAidatBelgesi(61, Parent) {}
};

class TUye_Tahsilat_Aidat : public TUyeAidatBelgesi {
    Q_OBJECT
public:
    explicit TUye_Tahsilat_Aidat(QWidget* Parent = nullptr) : TUyeAidatBelgesi(60, Parent) {}
};

// Opens a member document (kind 60 or 61) in its own screen.
void UyeBelgesiniAc(int IslemID, int IslemKodu);
