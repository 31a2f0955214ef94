#pragma once
// What the accounts wing's screens ask of the other wings' screens: the document behind a
// statement row, the movement history of a cheque or note, and new cash, bank, cheque and note
// slips preset to an account. The main window
// installs the real one (CariEkranlariAyarla); tests install fakes. The base does nothing: a slip
// whose wing is not built opens nothing. Main thread only.
#include <QString>

namespace CariIslemleri {

class TCariEkranlariArayuzu {
public:
    virtual ~TCariEkranlariArayuzu() = default;

    // Opens the document of a statement row (its ISLEM_ID and ISLEM_KODU) in the screen that edits
    // its kind. Baglam is the row code the row stands for: 1 on the movements, where an opening
    // row opens the account's opening slip; 0 on the side tabs.
    virtual void SatirBelgesiniAc(int /*IslemID*/, int /*IslemKodu*/, int /*Baglam*/) {}

    // The movement history of the cheque or note (its KAMBIYO id and the row code of its kind:
    // 13 received cheque, 14 issued cheque, 15 received note, 16 issued note), shown modally.
    virtual void KambiyoHareketleriniGoster(int /*KambiyoID*/, int /*TabloKodu*/) {}

    // New vouchers of the cash and bank wing for the account: cash collection, cash payment,
    // incoming and outgoing bank transfer.
    virtual void CariNakitTahsilatAc(const QString& /*CariKodu*/) {}
    virtual void CariNakitOdemeAc(const QString& /*CariKodu*/) {}
    virtual void BankaGelenHavaleAc(const QString& /*CariKodu*/) {}
    virtual void BankaGidenHavaleAc(const QString& /*CariKodu*/) {}
    // New slips of the cheques and notes wing for the account: received-cheque entry and
    // endorsement, own-cheque issue, received-note entry and endorsement, own-note issue.
    virtual void AlinanCekGirisAc(const QString& /*CariKodu*/) {}
    virtual void AlinanCekCikisAc(const QString& /*CariKodu*/) {}
    virtual void VerilenCekCikisAc(const QString& /*CariKodu*/) {}
    virtual void AlinanSenetGirisAc(const QString& /*CariKodu*/) {}
    virtual void AlinanSenetCikisAc(const QString& /*CariKodu*/) {}
    virtual void VerilenSenetCikisAc(const QString& /*CariKodu*/) {}
};

// Not owned; nullptr restores the base.
void CariEkranlariAyarla(TCariEkranlariArayuzu* Ekranlar);
TCariEkranlariArayuzu& CariEkranlari();

} // namespace CariIslemleri
