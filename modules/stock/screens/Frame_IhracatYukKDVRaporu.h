#pragma once
// "YÜKLENİLEN KDV LİSTESİ": the purchase and expense invoices that went into one export file with
// the VAT borne on them, in the tax office's thirteen columns; sent as a workbook.
#include "modules/stock/belgeler/IhracatYukKdv.h"
#include "ui/framework/RaporCercevesi.h"

class TcxButtonEdit;

class TIhracatYukKDVRaporu : public RaporCercevesi::TRaporCercevesi {
    Q_OBJECT
public:
    explicit TIhracatYukKDVRaporu(QWidget* Parent = nullptr);

    TcxButtonEdit* aIhracatDosya = nullptr;
    // False (told) without a file number.
    bool Hazirla();
    // Writes the list to the workbook the user names and opens it; false when cancelled or failed
    // (the error told).
    bool ExcelGonder();
    // Where the workbook goes: the save dialog by default; an empty name cancels.
    std::function<QString()> ExcelDosyasiSor;
    // Opening the written workbook with the desktop's program.
    std::function<void(const QString&)> DosyaAc;
    const std::vector<IhracatYukKdv::TYukKdvSatiri>& Satirlar() const { return fSatirlar; }

private:
    std::vector<IhracatYukKdv::TYukKdvSatiri> fSatirlar;
    QList<TcxGridColumn*> fSutunlar;
};

TIhracatYukKDVRaporu* IhracatYukKDVRaporuOrnegi();
