#pragma once
// The dues accrual "AİDAT TAHAKKUKU" and the dues receipt "ÜYE NAKİT TAHSİLAT" of one member: the
// member by identity number, the document's fields, the member's account with its running balance,
// and saving, saving as new and deleting through the save chain.
#include "modules/members/AidatBelgeleri.h"
#include "modules/members/screens/UyeCercevesi.h"

#include <vector>

class QLineEdit;
class QPushButton;
class TcxCurrencyEdit;
class TcxLabel;
namespace KodGirisi {
class TvxKodEdit;
}
namespace MurvaExpress {
class TvxCurrencyEdit;
class TvxDateEdit;
} // namespace MurvaExpress

namespace FrxCxReport {
class TfrxcxReport;
}
namespace UyeBaskilari {
class TBaskiTablosu;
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
    // The document as the screen's fields show it.
    AidatBelgeleri::TAidatBelgesi EkrandakiBelge() const;
    // A stored document unchanged on the screen (else the refusal is shown).
    bool Yazdirilabilir() const;
    // The design (when the report has none), the firm's data and the stored document with the
    // member's balance.
    void RaporuHazirla(FrxCxReport::TfrxcxReport& Rapor);

    int IslemID() const { return fBelge.IslemID; }
    UyeEkranlari::TUyeAlani* aUye() const { return fUye; }
    MurvaExpress::TvxDateEdit* aTarih() const { return fTarih; }
    QLineEdit* aBelgeNo() const { return fBelgeNo; }
    QLineEdit* aAciklama() const { return fAciklama; }
    MurvaExpress::TvxDateEdit* aVade() const { return fVade; }
    KodGirisi::TvxKodEdit* aDonem() const { return fDonem; }
    TcxLabel* aDonemAdi() const { return fDonemAdi; }
    KodGirisi::TvxKodEdit* aKasa() const { return fKasa; }
    KodGirisi::TvxKodEdit* aGelir() const { return fGelir; }
    TcxLabel* aKasaAdi() const { return fKasaAdi; }
    TcxLabel* aGelirAdi() const { return fGelirAdi; }
    TcxCurrencyEdit* aTutar() const;
    QLabel* aBakiye() const { return fBakiye; }
    // The "ÜYE BİLGİLERİ" panel of the member shown (the last one found when the field is emptied).
    QLabel* aPanelUyeNo() const { return fPanelUyeNo; }
    QLabel* aPanelGrubu() const { return fPanelGrubu; }
    QLabel* aPanelAdiSoyadi() const { return fPanelAdiSoyadi; }
    QLabel* aPanelBabaAdi() const { return fPanelBabaAdi; }
    QLabel* aResim() const { return fResim; }
    QLabel* aSonKayitEden() const { return fSonKayitEden; }
    // The member whose panel and account lines are shown.
    const AidatBelgeleri::TUyeBilgisi& GosterilenUye() const { return fGosterilenUye; }

private:
    // The lines of the document's group, the member panel and the navigation, for one kind.
    static std::vector<MurvaExpress::TFiltreSatiri<TUyeAidatBelgesi>> GirisSatirlari(bool Tahsilat);
    // The member of the field, else the last one the field found (the field emptied); the panel
    // and the account lines follow it.
    void UyeyiGoster();
    void PaneliGoster(); // the panel, the account lines and the balance of GosterilenUye
    AidatBelgeleri::TAidatBelgesi fBelge;
    AidatBelgeleri::TUyeBilgisi fGosterilenUye;
    QString fSonTc; // the last identity number the field found a member by
    UyeBaskilari::TBaskiTablosu* fBaski = nullptr;
    bool fYukleniyor = false;
    bool fYazdirildi = false; // the last print command reached the report
    UyeEkranlari::TUyeAlani* fUye;
    MurvaExpress::TvxDateEdit *fTarih, *fVade = nullptr;
    QLineEdit *fBelgeNo, *fAciklama;
    KodGirisi::TvxKodEdit *fDonem = nullptr, *fKasa = nullptr, *fGelir = nullptr;
    TcxLabel *fDonemAdi = nullptr, *fKasaAdi = nullptr, *fGelirAdi = nullptr;
    MurvaExpress::TvxCurrencyEdit* fTutar;
    QLabel *fBakiye, *fKayitNo, *fSonKayitEden;
    QPushButton *fOnceki, *fSonraki, *fYevmiye, *fGecmis;
    QLabel *fPanelUyeNo, *fPanelGrubu, *fPanelAdiSoyadi, *fPanelBabaAdi, *fResim;
    TcxGridColumn *fSiraS, *fTur, *fTarihS, *fVadeS, *fBelgeS, *fAciklamaS, *fBorc, *fAlacak, *fBakiyeS,
        *fIslemIDS, *fIslemKoduS;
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

// Opens a member document (kind 60 or 61; an id below 0 a new one) in its own screen, which it
// returns (nullptr for another kind).
TUyeAidatBelgesi* UyeBelgesiniAc(int IslemID, int IslemKodu);
