#pragma once
// The list "DOSYALAR LİSTESİ" of one owner's stored files (a card or a document): adds, edits,
// deletes and opens them.
#include "modules/accounts/DosyaYonetimi.h"
#include "platform/ui/Editors.h"
#include "ui/framework/BazListeFormu.h"

class TDosya_Yonetimi_ListeHizli_Sanal : public MurvaExpress::TBazListeFormu {
    Q_OBJECT
public:
    explicit TDosya_Yonetimi_ListeHizli_Sanal(QWidget* parent = nullptr);
    // Shows the owner's files modally; always false (nothing is chosen here). Without the access
    // right the list does not open.
    bool Execute(int IslemID, int IslemTuru, const QString& Kod, TDateTime BelgeTarihi,
                 const QString& BelgeNo);
    // The owner's files into the grid, without showing the list.
    void DosyalariListele(int IslemID, int IslemTuru, const QString& Kod, TDateTime BelgeTarihi,
                          const QString& BelgeNo);
    bool DosyaEkle() { return KartAc(true); }
    bool DosyaDuzelt() { return KartAc(false); }
    bool DosyaSil();
    void DosyayiAc();

protected:
    void Dolduruldu() override;

private:
    // The file card on a new file / on the focused one, with the save right; the list is read again.
    bool KartAc(bool Yeni);
    TcxImageComboBoxProperties fDosyaTurleri;
    DosyaYonetimi::TDosyaKaydi fSahip;
};

TDosya_Yonetimi_ListeHizli_Sanal* Dosya_Yonetimi_ListeHizli_SanalOrnegi();
