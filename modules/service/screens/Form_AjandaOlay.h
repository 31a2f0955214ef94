#pragma once
// The agenda's event dialog: subject, place, the resource booked (picked from those the agenda
// knows, or a new one typed), start and finish, the reminder, the recurrence with its count of
// times, private or not, and the notes of one entry; it fills and reads the entry, the agenda
// screen stores it. One occurrence of a series opened on its own has no recurrence of its own.
#include "modules/service/AjandaKayitlari.h"
#include "ui/framework/BazSatirDiyalogu.h"

class TcxCheckBox;
class TcxComboBox;
class TcxDateEdit;
class TcxMemo;
class TcxSpinEdit;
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
    // The resources "Kaynak" offers.
    void SetKaynaklar(const QStringList& Kaynaklar);

    TcxTextEdit* aKonu = nullptr;
    TcxTextEdit* aYer = nullptr;
    TcxDateEdit* aBaslangic = nullptr;
    TcxDateEdit* aBitis = nullptr;
    TcxComboBox* aKaynak = nullptr;
    TcxComboBox* aHatirlatma = nullptr;
    TcxComboBox* aTekrar = nullptr;
    TcxSpinEdit* aTekrarSayisi = nullptr; // 0: no end
    TcxCheckBox* aGizli = nullptr;
    TcxMemo* aMesaj = nullptr;

protected:
    bool Kontrol() override;

private:
    AjandaKayitlari::TAjandaKaydi fKayit;
};
