#pragma once
// "HESAP PLANI": the picker of the chart of accounts that the ledger-code fields open. It lists
// the accounts whose code or name holds the text, draws main and upper accounts apart, lets only
// a sub-account be chosen, and (for a logged-in user) adds, renames and deletes accounts.
#include "core/lib/KitaplikMuhasebeKodu.h"
#include "modules/ledger/HesapPlaniListesi.h"

#include <QDialog>
#include <QList>

class QPushButton;
class TcxGridTableView;

class TGenel_HesapPlani_Sanal : public QDialog {
    Q_OBJECT
public:
    explicit TGenel_HesapPlani_Sanal(QWidget* parent = nullptr);

    // True when the user chose a sub-account; HesapKodu and HesapAdi then hold it.
    bool Execute(const QString& HesKodu, const Kitaplik::THesapPlaniHesaplari& Hesaplar = {});
    // Lists the accounts for the text and puts the cursor on it.
    void HesapPlaniListele(const QString& Metin);
    // The buttons' work.
    void Tamam();
    void Ekle();
    void Duzelt();
    void Sil();

    Kitaplik::THesapPlaniHesaplari fHesaplar;
    QString HesapKodu, HesapAdi;
    TcxGridTableView* Grid() const { return fGrid; }
    const QList<HesapPlaniListesi::THesapSatiri>& Satirlar() const { return fSatirlar; }
    QPushButton* Dugme(const QString& Ad) const;

private:
    void Doldur();
    HesapPlaniListesi::THesapSatirTuru Tur(int Satir) const;
    // Writes are for a logged-in user only (the buttons are hidden otherwise).
    bool YazmaYetkisi() const;
    TcxGridTableView* fGrid;
    QList<HesapPlaniListesi::THesapSatiri> fSatirlar;
    QList<QPushButton*> fDugmeler;
};

TGenel_HesapPlani_Sanal* Genel_HesapPlani_SanalOrnegi();
