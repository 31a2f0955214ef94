#pragma once
// The stock card "STOK KARTI": one STOK row with its price definitions, units, product details,
// special fields, accounting codes and tax codes. A new card starts with the next code and the
// firm's VAT rate; "&Çoğalt" turns the card shown into a new one; "&Hesap Kodu Değiştir" lets the
// code of a stored card change, which the save carries onto its prices and movements. The save
// checks the code and stores the card and its prices in one transaction.
#include "modules/stock/StokKarti.h"
#include "ui/framework/BazKartFormu.h"
#include "ui/framework/KartAltListesi.h"

#include <memory>

class QLabel;
class QPushButton;
class QTabWidget;
class TcxGridTableView;
class TcxCustomTextEdit;
class TcxLabel;

class TStok_Detay_Sanal : public MurvaExpress::TBazKartFormu {
    Q_OBJECT
public:
    explicit TStok_Detay_Sanal(QWidget* parent = nullptr);
    // Opens the card with that ID (below 0: a new one) modally; true when the user stored it (the
    // card's ID then in Kart().ID). A card that is not there is told and a new one opened.
    bool Ac(int Kayit_ID);
    // Loads without showing.
    void Yukle(int Kayit_ID);

    const StokKarti::TStokKarti& Kart() const { return fKart; }
    TcxCustomEdit* Editor(const char* Alan) const;
    TcxCustomTextEdit* aSablon() const { return fSablon; }
    QLabel* aBarkodResmi() const { return fBarkodResmi; }
    TcxGridTableView* grFiyatlar() const { return fFiyatGrid; }
    QTabWidget* Sayfalar() const;
    QPushButton* Dugme(const QString& Ad) const;

    // The card's commands.
    void Cogalt();
    void HesapKoduDegistir();
    void Dosyalar();
    // The price rows: the focused one deleted after the question, moved up or down.
    bool FiyatSil();
    void FiyatTasi(int Yon);
    // The account-code template of that code into the accounting rows; false when there is none.
    bool SablonUygula(const QString& Kod);
    // The barcode preview drawn again from the barcode editor; false when it is no EAN-13.
    bool BarkodCiz();

protected:
    MurvaExpress::TKayitSonucu KaydiYaz(const MurvaExpress::TKartDegerleri& Degerler, bool Kopya) override;
    int KayitID() const override { return fKart.ID > 0 ? fKart.ID : -1; }

private:
    void EditorleriYaz();
    void Goster();
    void OtvDegisti(bool Oran);
    void BirimDegisti();
    void GrupAdlariniYaz();
    void DilBasliklariniYaz();

    StokKarti::TStokKarti fKart;
    std::vector<StokFiyatlari::TFiyatTanimi> fYuklenenFiyatlar;
    TcxGridTableView* fFiyatGrid = nullptr;
    std::unique_ptr<MurvaExpress::TAltListe<StokFiyatlari::TFiyatTanimi>> fFiyatListesi;
    TcxCustomTextEdit* fSablon = nullptr;
    QLabel* fBarkodResmi = nullptr;
    TcxLabel* fGrupAdi = nullptr;
    TcxLabel* fOzelKodAdi[4] = {};
    TcxLabel* fBirimEtiketleri[4] = {};
    TdxLayoutGroup* fSayfaGrubu = nullptr;
    bool fKodDegisiyor = false;
    bool fOtvAyarlaniyor = false;
};

TStok_Detay_Sanal* Stok_Detay_SanalOrnegi();
