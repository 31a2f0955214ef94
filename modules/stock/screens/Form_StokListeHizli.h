#pragma once
// The stock quick list "STOK LİSTESİ": the picker every stock-code editor and document line of
// the program opens with the typed text. It lists the active cards whose code, name, barcode or
// first other party's code hold the text, with their book quantity; one card or, with multiple
// choice, the checked ones are chosen; cards are added, changed and deleted through the stock card.
#include "ui/framework/BazListeFormu.h"

#include <QStringList>

class QLabel;

class TStok_ListeHizli_Sanal : public MurvaExpress::TBazListeFormu {
    Q_OBJECT
public:
    explicit TStok_ListeHizli_Sanal(QWidget* parent = nullptr);
    // Lists the cards holding Aranan (every active card when empty) and shows the list modally;
    // true when the user chose. Without the access right says so and returns false.
    bool Execute(const QString& Aranan, bool CokluSecim = false);
    // Reads the list again for the search text.
    void Listele(const QString& Aranan);
    // The stock card on a new card / on the focused one; true when it saved (the list is read
    // again: without a search text after a new card).
    bool StokEkle();
    bool StokDuzelt();
    // The focused card after the user confirmed, refused while a movement has its code.
    bool Sil() override;

    // The chosen card, and the checked ones in the list's order (multiple choice).
    QString StokKodu, StokAdi, Barkod;
    QStringList SecilenStokKodlari;
    bool BirdenFazlaSecim = false;

    QLabel* aBaslik() const { return fBaslik; }
    QLabel* aAranan() const { return fAranan; }
    // The multiple-choice check of a row of the grid.
    void Isaretle(int Kayit, bool Secili);

protected:
    void Secildi(int Kayit) override;

private:
    QLabel *fBaslik, *fAranan;
    QString fArananMetin;
};

TStok_ListeHizli_Sanal* Stok_ListeHizli_SanalOrnegi();

// The width of a stock-code editor or column: the room of the longest code a card can hold.
int StokKoduGenisligi(const QWidget* Kontrol);
