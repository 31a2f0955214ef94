#pragma once
// The stock price information dialog "STOK FİYAT BİLGİSİ": one stock's active price definitions,
// latest purchases, latest sales and latest movements with one current account, from which the
// user picks a price (F2). One dialog for the whole session.
#include "modules/documents/screens/ModalPencere.h"

#include "platform/types/Currency.h"

#include <QString>
#include <cstdint>

class QPushButton;
class QTabWidget;
class QWidget;
class TcxGridTableView;
class TcxLabel;
class TcxSpinEdit;
namespace KodGirisi {
class TvxKodEdit;
}
namespace SatirDoldurma {
class TSatirDoldurucu;
}

class TStok_FiyatBilgisi_Sorgula : public TModalPencere {
    Q_OBJECT
public:
    explicit TStok_FiyatBilgisi_Sorgula(QWidget* parent = nullptr);
    ~TStok_FiyatBilgisi_Sorgula() override;

    // Shows the dialog modally for the stock, on the account's tab when CariKodu is given, else on
    // the price history; true when the user chose a price (SecilenFiyat, SecilenDovizKodu).
    bool Execute(const QString& StokKodu, const QString& CariKodu);
    // Everything Execute does before it shows the dialog.
    void Hazirla(const QString& StokKodu, const QString& CariKodu);
    bool FiyatSecildi() const { return fSecildi; }

    Currency SecilenFiyat;
    int32_t SecilenDovizKodu = 0; // 0 local money

    // ---- handlers and methods
    void tabTahihselShow();
    void tabSonSatislarShow();
    void tabSonAlislarShow();
    void tabCariHesapShow();
    void YenileBasildi();
    void mdSecBasildi();
    void KapatBasildi();
    void FiyatBilgisiTemizle();
    void StokKoduDegisti();
    void TarihselFiyatlariAc();
    void SonAlislariDoldur();
    void SonSatislariDoldur();
    void CariIslemleriDoldur();

    // ---- controls
    KodGirisi::TvxKodEdit* aStokKod = nullptr;
    TcxLabel* aStokAdi = nullptr;
    QTabWidget* Sayfalar = nullptr;
    QWidget *tabTahihsel = nullptr, *tabSonSatislar = nullptr, *tabSonAlislar = nullptr,
            *tabCariHesap = nullptr;
    TcxGridTableView *grFiyatlar = nullptr, *grSonSatislar = nullptr, *grSonAlislar = nullptr,
                     *grCariFiyat = nullptr;
    TcxSpinEdit *aSonIslemSayisiSatis = nullptr, *aSonIslemSayisiAlis = nullptr,
                *aSonIslemSayisiCari = nullptr;
    KodGirisi::TvxKodEdit* aCariKodu = nullptr;
    TcxLabel* aUnvan = nullptr;
    QWidget* dxListelemSayisi = nullptr;
    QPushButton *Kapat = nullptr, *Yenile = nullptr, *mdSec = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void sekmeGosterildi(int Index);
    void islemleriDoldur(int Tur, TcxGridTableView* Grid, TcxSpinEdit* Sayi, bool& Sorgulandi);
    // A tab's filler, and its flag of having been filled since the stock last changed; none for
    // another widget.
    struct TSekmeDoldurucu {
        bool* Sorgulandi = nullptr;
        void (TStok_FiyatBilgisi_Sorgula::*Doldur)() = nullptr;
    };
    TSekmeDoldurucu SekmeDoldurucusu(QWidget* Sekme);

    bool fStokKartiSorgulandi = false;
    bool fSonAlisSorgulandi = false;
    bool fSonSatisSorgulandi = false;
    bool fTarihselFiyatSorgulandi = false;
    bool fCariSorgulandi = false;
    bool fSecildi = false;
    bool fHazirlaniyor = false;
};

// The session's one dialog, made on first use.
TStok_FiyatBilgisi_Sorgula* Stok_FiyatBilgisi_SorgulaOrnegi();

namespace SatirDoldurma {
// The price menu of a document line: "Stok Fiyatlar Listesi" (without an account) and "Cari
// Hesap Fiyatları" (with the document's account) open the dialog for line Satir's stock; a picked
// price becomes the line's currency price and currency and the line is recalculated. True when a
// price was picked.
bool StokFiyatlarListesi(TSatirDoldurucu& Doldurucu, int Satir);
bool CariHesapFiyatlari(TSatirDoldurucu& Doldurucu, int Satir);
} // namespace SatirDoldurma
