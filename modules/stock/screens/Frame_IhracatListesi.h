#pragma once
// "İHRACAT LİSTESİ": the export files of an opening period by state and account, with their customs
// declaration, invoice and amounts; files are added and changed on the file card, deleted while no
// document line carries them, and a file's movements open from it.
#include "modules/stock/IthalatIhracatListeleri.h"
#include "ui/framework/RaporCercevesi.h"

class QComboBox;
class TcxLabel;
namespace KodGirisi {
class TvxKodEdit;
}
namespace MurvaExpress {
class TvxTarihAraligi;
}

class TIhracatListesi : public RaporCercevesi::TRaporCercevesi {
    Q_OBJECT
public:
    explicit TIhracatListesi(QWidget* Parent = nullptr);

    MurvaExpress::TvxTarihAraligi* aTarihAraligi = nullptr;
    QComboBox* aDurumu = nullptr; // "Tümü", "Açık", "Kapalı"
    KodGirisi::TvxKodEdit* aCariKodu = nullptr;
    TcxLabel* aUnvan = nullptr;

    void Hazirla();
    // The file card on a new export file / on the focused one; true when it saved (the list is
    // read again, the file focused while it still shows).
    bool Ekle();
    bool Duzenle();
    // The focused file, unless a document line carries it, after the user confirmed.
    bool Sil();
    // The focused file's movements on the export movements screen.
    void Detaylar();
    const std::vector<IthalatIhracatListeleri::TDosyaSatiri>& Dosyalar() const { return fDosyalar; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    const IthalatIhracatListeleri::TDosyaSatiri* Odaktaki() const;
    void Odakla(int ID);
    std::vector<IthalatIhracatListeleri::TDosyaSatiri> fDosyalar;
    bool fTasarimYuklendi = false;
};

TIhracatListesi* IhracatListesiOrnegi();
