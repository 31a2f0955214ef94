#pragma once
// The agenda's event dialog: subject, place, start and finish, the reminder, private or not, and
// the notes of one entry; it fills and reads the entry, the agenda screen stores it.
#include "modules/service/AjandaKayitlari.h"
#include "ui/framework/BazSatirDiyalogu.h"

class TcxCheckBox;
class TcxComboBox;
class TcxDateEdit;
class TcxMemo;
class TcxTextEdit;

class TAjandaOlay_Sanal : public TBazSatirDiyalogu {
    Q_OBJECT
public:
    explicit TAjandaOlay_Sanal(QWidget* parent = nullptr);
    // Fills the dialog from the entry (a new one: ID 0).
    void Doldur(const AjandaKayitlari::TAjandaKaydi& Kayit);
    // The entry as the dialog holds it.
    AjandaKayitlari::TAjandaKaydi Kayit() const;
    // Shows the dialog on the entry; true (and the entry changed) when it was confirmed.
    bool Ac(AjandaKayitlari::TAjandaKaydi& Kayit);

    TcxTextEdit* aKonu = nullptr;
    TcxTextEdit* aYer = nullptr;
    TcxDateEdit* aBaslangic = nullptr;
    TcxDateEdit* aBitis = nullptr;
    TcxComboBox* aHatirlatma = nullptr;
    TcxCheckBox* aGizli = nullptr;
    TcxMemo* aMesaj = nullptr;

protected:
    bool Kontrol() override;

private:
    AjandaKayitlari::TAjandaKaydi fKayit;
};
