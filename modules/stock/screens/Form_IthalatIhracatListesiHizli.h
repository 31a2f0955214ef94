#pragma once
// The import and export file picker "İthalat İhracat Dosyaları Listesi": the open files of one
// kind, narrowed by a text in their number or description, newest first. The document screens and
// the stock screens choose a file here, and add and change files through the file card; a file no
// document line carries can be deleted.
#include "ui/framework/BazKartFormu.h"
#include "ui/framework/BazListeFormu.h"

class TIthalatIhracatListesiHizli_Sanal : public MurvaExpress::TBazListeFormu {
    Q_OBJECT
public:
    explicit TIthalatIhracatListesiHizli_Sanal(QWidget* parent = nullptr);
    // The open files of kind tip (0 import, 1 export) containing Aranan, shown modally; true when
    // one was chosen, its number in DosyaNo. A search that finds no file offers to make one.
    bool Execute(int tip, const QString& Aranan);
    // Reads the list again for the kind shown: every open file, or those containing Aranan.
    void Doldur(const QString& Aranan);
    // The file card on a new file of the kind shown / on the focused one; true when it saved (the
    // list is read again, the file focused).
    bool DosyaEkle() { return KartAc(true); }
    bool DosyaDuzelt() { return KartAc(false); }
    // The focused file, unless a document line carries it, after the user confirmed.
    bool Sil() override;

    int AcilanTip = 0;      // the kind shown
    int KayitSayisi = 0;    // files found by the last fill
    QString DosyaNo;        // the file chosen; cleared at every start
    QString SecilenDosyaNo; // the focused file when deleting

protected:
    void Secildi(int Kayit) override;
    void Dolduruldu() override;

private:
    bool KartAc(bool Yeni);
    QString fAranan; // the search text of the last fill
};

TIthalatIhracatListesiHizli_Sanal* IthalatIhracatListesiHizli_SanalOrnegi();
