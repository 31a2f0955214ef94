#pragma once
// What the bank-account and the cash-box cards share: the code typed anew under the code ("Yeni
// Hesap Kodu", hidden until asked for), the copy under the next free code, and the write of the
// row through the wing's account cards with the refusals named after the account's kind.
#include "modules/finance/HesapKartlari.h"
#include "ui/framework/BazKartFormu.h"

#include <initializer_list>

class QPushButton;
namespace fb {
class Database;
}

// The account's kind on its card: the code's column and caption, the kind as the refusals name it
// ("banka hesabı"), its rows, its next free code, the name's column, the kind its history is
// written under and the screen whose rights it follows.
struct THesapKartiTuru {
    const char* KodAlani;
    const char16_t* KodBasligi;
    const char16_t* HesapAdi;
    const HesapKartlari::TKartTanimi& (*Tanim)();
    QString (*SonrakiKod)(fb::Database& Db, int Adim);
    const char* AdAlani;
    uint8_t KayitTuru;
    const char16_t* YetkiEkrani;
};

class THesapKartiFormu : public MurvaExpress::TBazKartFormu {
    Q_OBJECT
public:
    TcxCustomEdit* Editor(const char* Alan) const;
    TcxCustomEdit* aYeniHesapKodu() const { return fYeniKod; }
    QPushButton* FarkliKaydetDugmesi() const { return fFarkli; }
    QPushButton* KodDegistirDugmesi() const { return fKodDegistir; }

    // The buttons' work, as the user runs it: the values stay and go in as a new account under the
    // next free code; the new code's field shown.
    void FarkliKaydet();
    void KodDegistir();

protected:
    THesapKartiFormu(const QString& Tablo, const THesapKartiTuru& Tur, QWidget* parent);
    // An editor's text trimmed; empty for none.
    static QString Metin(const TcxCustomEdit* e);
    // The ledger fields pick from the chart of accounts on their button (a read-only one does not;
    // a pick given up keeps the code the card holds); a template is typed, not picked.
    void MuhasebeKoduSecimi(std::initializer_list<const char*> Alanlar);
    // The card's buttons: "&Farklı Kaydet", the account's files (the button Ad under Baslik, the
    // files kept under DosyaTuru) and the code's change under KodDegistirBasligi. Returns the files'.
    QPushButton* KartDugmeleri(const QString& Ad, const QString& Baslik, const QString& DosyaTuru,
                               const QString& KodDegistirBasligi);
    // Once the fields are made: the new code's field under the code.
    void YeniKodAlaniniKur();
    // A record loaded: no copy pending, the new code's field emptied and hidden.
    void YeniKoduGizle();
    // The write of the shown row (PASIF empty: in use); Kod: the code it was stored under.
    MurvaExpress::TKayitSonucu HesabiYaz(bool Kopya, QString& Kod);

    QPushButton *fFarkli = nullptr, *fKodDegistir = nullptr;
    TcxCustomEdit* fYeniKod = nullptr;
    bool fKopya = false;

private:
    THesapKartiTuru fTur;
};
