#pragma once
// The stored file's card "DOSYA YÖNETİMİ DETAYLARI": the chosen file, its description, group and
// special code, and the owner it belongs to.
#include "modules/accounts/DosyaYonetimi.h"
#include "ui/framework/BazKartFormu.h"

class TDosya_Yonetimi_Detay_Sanal : public MurvaExpress::TBazKartFormu {
    Q_OBJECT
public:
    explicit TDosya_Yonetimi_Detay_Sanal(QWidget* parent = nullptr);
    // The owner of new files (document date, number, kind, id, code), handed on by the list.
    DosyaYonetimi::TDosyaKaydi Degiskenler;
    // Takes the file at the path as the one to store (the file dialog's choice).
    void DosyaSec(const QString& Yol);
    // Opens the stored file of the card; refused for a file not saved yet.
    void DosyayiAc();
    TcxCustomEdit* Editor(const char* Alan) const;
    QString SecilenYol() const { return fYol; }

protected:
    void KayitAcildi(bool Yeni) override;
    bool KayitYapilabilir() override;
    MurvaExpress::TKayitSonucu KaydiYaz(const MurvaExpress::TKartDegerleri& Degerler, bool Kopya) override;

private:
    QString fYol;
};

TDosya_Yonetimi_Detay_Sanal* Dosya_Yonetimi_Detay_SanalOrnegi();

// Opens the stored file with the program's messages: a type that runs code only after Evet.
void DepolananDosyayiAc(int ID);
