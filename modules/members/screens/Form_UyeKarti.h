#pragma once
// The member card "ÜYE KARTI": identity, membership, dues, contact, address, education, leaving,
// flat and custom fields of one member, with the member's account and opening balance, family
// members, duties, requests and courses on tabs of their own. The detail rows are written at once;
// the member's own row when the card is saved.
#include "modules/members/AidatBelgeleri.h"
#include "modules/members/UyeAltKayitlari.h"
#include "ui/framework/BazKartFormu.h"
#include "ui/framework/KartAltListesi.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QLabel;
class QComboBox;
class TcxCurrencyEdit;
class TcxImageComboBox;
namespace MurvaExpress {
class TvxDateEdit;
}
class TcxGridTableView;

class TUyeAltListesi;
namespace ENoterServisleri {
struct TTCKimlikBilgisi;
}
namespace FrxCxReport {
class TfrxcxReport;
}
namespace UyeBaskilari {
class TBaskiTablosu;
}

class TUye_Karti_Sanal : public MurvaExpress::TBazKartFormu {
    Q_OBJECT
public:
    explicit TUye_Karti_Sanal(QWidget* parent = nullptr);
    ~TUye_Karti_Sanal() override;

    // The member number the card shows (its detail rows go by it).
    int UyeNo();
    // The member's stored files.
    void Belgeler();
    // Save as a new member: the number can be typed, the original stays.
    void FarkliKaydet();
    // The account tab again from the stored rows.
    void HesapHareketleriniYukle();
    // "&Sorgula": the identity number as typed looked up; a found person's names and home address
    // fill the card. False when nothing was found (the look-up tells why).
    bool TcSorgula();
    // The look-up (tests put their own); unset: the e-Noter service with the firm's settings.
    std::function<bool(const QString& No, ENoterServisleri::TTCKimlikBilgisi& Bilgi)> MukellefSorgusu;
    // "&Yazdır": the stored member of the number shown on the design "Üye Kartı".
    void Yazdir();
    // The design (when the report has none), the firm's data and the stored member's fields.
    void RaporuHazirla(FrxCxReport::TfrxcxReport& Rapor);

    QLabel* aBaslik() const { return fBaslik; }
    TcxGridTableView* grUyeHesapHareketleri() const { return fHareketler; }
    TcxGridTableView* AltListeGridi(UyeAltKayitlari::TAltTablo Tablo) const;
    TUyeAltListesi* AltListe(UyeAltKayitlari::TAltTablo Tablo) const;
    MurvaExpress::TvxDateEdit* aAcilisTarihi() const { return fAcilisTarihi; }
    QComboBox* aBakiyeTipi() const { return fBakiyeTipi; }
    TcxCurrencyEdit* aAcilisTutar() const { return fAcilisTutar; }
    TcxImageComboBox* aAcilisDovizCinsi() const { return fAcilisDovizCinsi; }
    TcxCurrencyEdit* aAcilisDovizTutar() const { return fAcilisDovizTutar; }
    // "Tahsilat Girişi" (kind 60) and "Tahakkuk Girişi" (kind 61): the card closes unconfirmed and
    // a new document of the kind opens for the card's identity number.
    void AidatBelgesiGir(int IslemKodu);
    // A double click on an account row: the card closes unconfirmed and the row's document opens.
    void HareketBelgesiniAc();

protected:
    MurvaExpress::TKayitSonucu KaydiYaz(const MurvaExpress::TKartDegerleri& Degerler, bool Kopya) override;
    void KayitAcildi(bool Yeni) override;
    void KayitYapildi(bool Yeni) override;

private:
    void BaslikYenile();
    void OzelAlanBasliklari();
    void AlanTerkEdildi(const QString& Alan);
    void AltListeleriYukle();
    void AcilisBakiyesiniYukle();
    bool fFarkli = false;
    int fOnerilenNo = 0; // the number the new card proposed, drawn when it is saved unchanged
    UyeBaskilari::TBaskiTablosu* fBaski = nullptr;
    QLabel* fBaslik;
    TcxGridTableView* fHareketler;
    MurvaExpress::TvxDateEdit* fAcilisTarihi;
    QComboBox* fBakiyeTipi;
    TcxCurrencyEdit* fAcilisTutar;
    TcxImageComboBox* fAcilisDovizCinsi;
    TcxCurrencyEdit* fAcilisDovizTutar;
    AidatBelgeleri::TAcilisBakiyesi fKaydedilecekAcilis; // as typed when the save began
    std::vector<std::pair<int, int>> fHareketBelgeleri;  // ISLEM_ID and ISLEM_KODU of each account row
    std::unique_ptr<TUyeAltListesi> fListeler[4];
};

// A member's detail rows on the card: read from their table, each add, edit and delete written at
// once through the row's dialog.
class TUyeAltListesi final : public MurvaExpress::TAltListeTabani {
public:
    TUyeAltListesi(TcxGridTableView* Grid, UyeAltKayitlari::TAltTablo Tablo, QStringList Sutunlar,
                   TUye_Karti_Sanal* Kart);
    void Yukle(int UyeNo);
    const std::vector<UyeKarti::TSatir>& Satirlar() const { return fSatirlar; }

protected:
    int Sayi() const override { return int(fSatirlar.size()); }
    QList<Variant> Hucreler(int Satir) const override;
    bool YeniDuzenle() override;
    bool SatirDuzenle(int Satir) override;
    QString SilmeSorusu(int Satir) const override;
    void SatirSil(int Satir) override;

private:
    bool Ac(int ID);
    UyeAltKayitlari::TAltTablo fTablo;
    QStringList fSutunlar;
    TUye_Karti_Sanal* fKart;
    int fUyeNo = 0;
    std::vector<UyeKarti::TSatir> fSatirlar;
};

TUye_Karti_Sanal* Uye_Karti_SanalOrnegi();
// The identity number typed on the member card while the card exists (the prints look for the
// member's photo file by it); empty without a card or for a text that is not all digits.
QString UyeKartiTcKimlikNo();
