#pragma once
// "ÜRETİM FİŞİ": one production run. The product, its recipe and the produced quantity above; the
// materials the run takes in the grid, scaled from the recipe and editable in the grid or through
// the line-entry dialog; the slip's money, special codes, notes and integration beside them; the
// totals in local, document and report money below. Saved, reopened, browsed, printed and deleted
// as a document of its own.
//
// Nothing of the firm-year is read while the screen is made: the document number, the default
// integration and the report currency are read when the screen is first shown or used.
#include "modules/stock/belgeler/UretimFisi.h"
#include "ui/framework/RaporCercevesi.h"

#include <array>
#include <optional>

class TcxButtonEdit;
class TcxButtonEditProperties;
class TcxLabel;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;
namespace MurvaExpress {
class TvxDateEdit;
}
namespace KodGirisi {
class TvxKodEdit;
}

class TUretim_Fisi : public RaporCercevesi::TRaporCercevesi {
    Q_OBJECT
public:
    explicit TUretim_Fisi(QWidget* Parent = nullptr);
    ~TUretim_Fisi() override;

    TcxButtonEdit *aStokKod = nullptr, *aUretimRecetisi = nullptr, *aDepo = nullptr;
    QDoubleSpinBox *aUretimMiktari = nullptr, *aBazUretimMiktari = nullptr, *aCarpan = nullptr;
    MurvaExpress::TvxDateEdit *aTarih = nullptr, *aIslemTarihi = nullptr;
    QLineEdit *aAciklama = nullptr, *aBelgeNo = nullptr, *aTakipNo = nullptr;
    QLabel *aStokAdi = nullptr, *aBirimMaliyet = nullptr, *aKayitBilgi = nullptr, *aSonKayitEden = nullptr,
           *aYevmiyeKaydi = nullptr;
    QComboBox *aOrjinalDoviz = nullptr, *aDovizCinsi = nullptr, *aDovizCinsiRapor = nullptr,
              *aEntegre = nullptr;
    QDoubleSpinBox *aDovizKuru = nullptr, *aDovizKuruRapor = nullptr;
    QToolButton *aOncekiKayit = nullptr, *aSonrakiKayit = nullptr; // the slips before and after by date
    std::array<KodGirisi::TvxKodEdit*, 10> aOzelKod{};             // aOzelKod1 .. aOzelKod10
    std::array<TcxLabel*, 10> aOzelKodAdi{};
    std::array<QPlainTextEdit*, 3> aNot{}; // "Notlar", "Notlar 2", "Notlar 3"
    // The totals per money: "Toplam", "İndirim", "Ek Vergiler", "Kesintiler", "K.D.V.", "G.Toplam"
    // of "Yerel Para Topl." (0), "Döviz Toplamları" (1) and "Rapor Döviz Topl." (2).
    std::array<std::array<QLabel*, 6>, 3> aToplamlar{};
    TcxGridColumn *grSira = nullptr, *grStokKodu = nullptr, *grBarkod = nullptr, *grStokAdi = nullptr,
                  *grAciklama = nullptr, *grMiktar = nullptr, *grBirim = nullptr, *grBirimFiyat = nullptr,
                  *grToplam = nullptr, *grIskOran = nullptr, *grIskOran2 = nullptr, *grIskOran3 = nullptr,
                  *grIskOran4 = nullptr, *grIskTutar = nullptr, *grAraToplam = nullptr, *grOTVoran = nullptr,
                  *grOTVTutar = nullptr, *grKDVTevOran = nullptr, *grKDVTevTutar = nullptr,
                  *grStopajOran = nullptr, *grStopaj = nullptr, *grKdvOran = nullptr, *grKdvTutar = nullptr,
                  *grOzelIslem = nullptr, *grGenelToplam = nullptr, *grGenisAciklama = nullptr,
                  *grDepo = nullptr, *grGirdiMiktari = nullptr, *grBirimFiyatDoviz = nullptr,
                  *grUretimFisiFiyatTipi = nullptr;

    // A new slip: editors emptied, both dates today, the next document number, one empty line.
    void Yeni();
    // Opens a stored slip; an id below 1 starts a new one.
    void Ac(int IslemID);
    // Checked first (the first failure told); Sonuc shows the "saved" pop-up. False when nothing
    // was stored.
    bool Kaydet(bool Sonuc = true);
    // Asked first; a stored slip only.
    bool Sil();
    // The neighbouring slip by date.
    void Gezin(bool Sonraki);
    // Leaving the product editor: a code, name or barcode resolved (the picker when none matches,
    // a cancel keeps the product it had); another product drops the recipe and the lines.
    void UrunDegisti();
    // The recipe typed or picked: its lines scaled to the produced quantity. False (told) when it
    // is not one of the product's recipes.
    bool ReceteDegisti();
    void MiktarDegisti();
    // Reads a line's cell back after an edit.
    void HucreDegisti(int Satir, TcxGridColumn* Sutun);
    // The line-entry dialog: a new line, or the focused one changed.
    void SatirEkle();
    void SatirDuzenle();
    // Asked first: the selected lines go.
    void SatirCikar();
    // The rate of the document (Rapor false) or report currency at the production date.
    void KurAl(bool Rapor);
    const UretimFisi::TUretimFisi& Fis() const { return fFis; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FirmaAyarlariniOku();
    void FisiOku();
    void BasligiGoster(const UretimFisi::TUretimFisi& f);
    void Goster();
    void SatiriYaz(int Satir);
    void ToplamlariGoster();
    void SutunBasliklariniAyarla();
    bool KontrolEt();
    void RaporVerileriniHazirla();
    void DegisiklikVar();
    // The line value a column's cell holds; none for the code and text cells.
    std::optional<UretimFisi::TSatirAlani> SatirAlani(TcxGridColumn* Sutun) const;
    // The code cell's value resolved through its look-up and picker; false when refused.
    bool KodHucresi(int Satir, TcxGridColumn* Sutun, const QString& Metin);
    UretimFisi::TUretimFisi fFis;
    bool fKilitli = false;
    bool fFirmaOkunacak = true; // the firm-year's part of a new slip is still to be read
    std::unique_ptr<TcxButtonEditProperties> fStokDugmesi, fDepoDugmesi, fTevkifatDugmesi;
    std::unique_ptr<TcxImageComboBoxProperties> fFiyatTipleri;
};

// The screen's single instance, created hidden on first use.
TUretim_Fisi* Uretim_FisiOrnegi();
