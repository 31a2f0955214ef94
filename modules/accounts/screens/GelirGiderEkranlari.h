#pragma once
// The income and expense accounts' quick lists (pickers showing the year balance of the row) and
// cards. The two pairs are twins: one list and one card base, each made for its table; the four
// screens are the income list "GELİR HESAPLARI", the expense list "GİDER HESAPLARI" and their
// cards "GELİR HESABI DETAYLARI" and "GİDER HESABI DETAY".
#include "modules/accounts/GelirGiderHesaplari.h"
#include "ui/framework/BazKartFormu.h"
#include "ui/framework/BazListeFormu.h"

class QLabel;
class QPushButton;

class TGelirGiderKarti : public MurvaExpress::TBazKartFormu {
    Q_OBJECT
public:
    // The card of the table, going by its screen name.
    explicit TGelirGiderKarti(GelirGiderHesaplari::THesapTablosu Tablo, QWidget* parent = nullptr);
    TcxCustomEdit* Editor(const char* Alan) const;
    TcxCustomEdit* aYeniHesapKodu() const { return fYeniKod; }
    // "&Farklı Kaydet": the next save adds a new account with the next code.
    void FarkliKaydet();
    // "&Hesap Kodu Değiştir": shows the new-code editor.
    void HesapKoduDegistir();

protected:
    bool KayitYapilabilir() override;
    void KayitAcildi(bool Yeni) override;
    MurvaExpress::TKayitSonucu KaydiYaz(const MurvaExpress::TKartDegerleri& Degerler, bool Kopya) override;

private:
    GelirGiderHesaplari::THesapTablosu fTablo;
    TcxCustomEdit* fYeniKod;
};

class TGelirGiderListesi : public MurvaExpress::TBazListeFormu {
    Q_OBJECT
public:
    TGelirGiderListesi(GelirGiderHesaplari::THesapTablosu Tablo, TGelirGiderKarti* Kart,
                       QWidget* parent = nullptr);
    // Lists the accounts whose code or name holds the text (all for an empty one) and shows the
    // list; true when a sub-account was chosen (its code in SecilenKod).
    bool Execute(const QString& Aranan);
    void Ara(const QString& Aranan);
    // "&Tamam": only an account without sub-accounts is taken.
    void Tamam();
    // Whether the record is an upper account, by the code of the record after it.
    bool UstHesap(int Kayit) const;
    // The pop-up's "Gelir/Gider Hesaplarını Oluştur": the built-in accounts; the list stays.
    void HesaplariOlustur();
    bool HesapSil();
    // The year balance of the focused row into the labels.
    void BakiyeGoster();
    QLabel* aAranan() const { return fAranan; }
    QLabel* aBakiye() const { return fBakiye; }
    QLabel* aDovizBakiye() const { return fDovizBakiye; }
    QString SecilenKod;

protected:
    // Enter and a double click choose the row, as "Tamam" does; editing is "Düzelt".
    void SatirAcildi() override { Tamam(); }

private:
    void AdlariDoldur();
    QString fAranan_; // the search the list shows, kept across an edit
    bool Yetkili(int Tur);
    GelirGiderHesaplari::THesapTablosu fTablo;
    QLabel *fAranan, *fBakiye, *fDovizBakiye;
};

class TGelir_Hesap_Listesi_Hizli_Sanal : public TGelirGiderListesi {
    Q_OBJECT
public:
    explicit TGelir_Hesap_Listesi_Hizli_Sanal(QWidget* parent = nullptr);
    QString GelirKodu() const { return SecilenKod; }
};
class TGider_Hesap_Liste_Hizli_Sanal : public TGelirGiderListesi {
    Q_OBJECT
public:
    explicit TGider_Hesap_Liste_Hizli_Sanal(QWidget* parent = nullptr);
    QString GiderKodu() const { return SecilenKod; }
};

// The income card goes by "TGelir_Hesap_Detay_Sanal", the expense card by "TGiderKarti" (their
// rights and the screen name).
TGelirGiderKarti* Gelir_Hesap_Detay_SanalOrnegi();
TGelirGiderKarti* GiderKartiOrnegi();
TGelir_Hesap_Listesi_Hizli_Sanal* Gelir_Hesap_Listesi_Hizli_SanalOrnegi();
TGider_Hesap_Liste_Hizli_Sanal* Gider_Hesap_Liste_Hizli_SanalOrnegi();
