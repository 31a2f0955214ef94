#pragma once
// The price update from a file "HARİCİ DOSYADAN STOK FİYATLARINI GÜNCELLE": price definitions read
// from a workbook or a text file through an import template, shown with the card each row is
// stored under ("Yeni" where a card is made), and stored together.
#include "core/db/KitaplikDepo.h"
#include "modules/stock/StokFiyatDosyasi.h"
#include "ui/framework/MurvaFrames.h"

#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class TcxGridTableView;

class TStok_VeriGuncelleme : public TOlcekliFrame {
    Q_OBJECT
public:
    explicit TStok_VeriGuncelleme(QWidget* parent = nullptr);
    // The prepare command: the whole file read and matched; false (with the reason told) when the
    // template or the file is missing or a row cannot be read.
    bool Hazirla();
    // The save command: the new cards and the price rows in one transaction; false when nothing
    // was read.
    bool Kaydet();
    // The template of that code (kind: price files); its stored file location taken when it is
    // another template than the last.
    bool SablonAyarla(const QString& Kod);

    TFrameKontrol* FrameKontrol1;
    QLineEdit *aSablon, *aDosya;
    QLabel* aSablonAdi;
    QComboBox* aEslestirme;
    QCheckBox* aIlkSatirBaslik;
    TcxGridTableView* grSatirlar;
    const std::vector<StokFiyatDosyasi::TDosyaSatiri>& Satirlar() const { return fSatirlar; }

private:
    void Goster();
    Kitaplik::TSablonKaydi fSablon;
    QString fEskiSablonKodu;
    std::vector<StokFiyatDosyasi::TDosyaSatiri> fSatirlar;
};
