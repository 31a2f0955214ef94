#pragma once
// The e-signature choices of the workstation's user (session settings), as the signing code reads
// them: the main window fills them at start, the settings screen after an edit. The card's PIN is
// held only in the secret store's protected form and opened where it is sent to the card.
#include <QString>
#include <optional>

namespace os {
class SettingsStore;
}

namespace Kitaplik {

struct TEImzaAyarlari {
    QString PKCS11Kitapligi;             // "cdEImzaPKCS11Kitapligi"
    std::optional<int> SertifikaKaynagi; // "eImzaSertifikaKaynagi": certificate store or card
    std::optional<int> KartOkuyucu;      // "eImzaKartOkuyucu": the card reader's index
    QString KartSifre;                   // "eImzaKartSifre", protected (GizliDegerAc opens it)
    QString SeriNo;                      // "eImzaSeriNo": the chosen certificate
};

const TEImzaAyarlari& EImzaAyarlari();
void EImzaAyarlariniDegistir(const TEImzaAyarlari& Ayarlar);

// Takes each value the session-settings key holds; a missing one leaves its entry as it was. A PIN
// an earlier version stored in clear is protected on the way in (dropped when the program's
// secret store cannot protect it).
void EImzaAyarlariniOku(const os::SettingsStore& Depo);

} // namespace Kitaplik
