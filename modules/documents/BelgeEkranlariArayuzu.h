#pragma once
// What the document engine asks of the screens above it: the document's voucher window after the
// voucher check, the active screen's new-record command after a save, and the agenda screen's
// refresh after its entries changed; for the voucher screens, the default ledger choice and a
// record's stored files; for prints, the member card's identity number. The main window installs the real one
// (BelgeEkranlariAyarla); tests install fakes. The base does nothing. Main thread only.

#include "platform/types/DateTime.h"

#include <QString>

namespace EntegratorBaglantisi {
struct TBasitSonuc;
}

namespace OrtakIslemler {

class TBelgeEkranlariArayuzu {
public:
    virtual ~TBelgeEkranlariArayuzu() = default;

    // Opens the journal voucher window of the document.
    virtual void YevmiyeKaydiGoster(int /*IslemID*/) {}
    // Runs the active screen's new-record command.
    virtual void YeniKayitKomutu() {}
    // The agenda screen, when it is open, reads its entries again.
    virtual void AjandaEkraniYenile() {}
    // The logged-in user's default ledger choice of a new voucher: 0 "Evet", 1 "Hayır".
    virtual int VarsayilanEntegreAyari() { return 0; }
    // The accounts wing's statement and detailed statement of the account, opened in the work area.
    virtual void CariHareketleriAc(const QString& /*CariKodu*/) {}
    virtual void CariDetayliHareketleriAc(const QString& /*CariKodu*/) {}
    // The stock wing's movement statement of the stock, limited to the account unless it is empty.
    virtual void StokHareketleriAc(const QString& /*StokKodu*/, const QString& /*CariKodu*/) {}
    // Opens the stored files of a record (the file management list of its owner).
    virtual void DosyalariAc(int /*IslemID*/, int /*IslemKodu*/, const QString& /*BelgeNo*/,
                             TDateTime /*Tarih*/) {}
    // The identity number of the member card being printed; empty without one.
    virtual QString UyeKartiTCKimlikNo() { return {}; }
    // The stock quick list opened with Arama (an unknown barcode of a document line): true and the
    // chosen stock's code. The base has no list and chooses nothing.
    virtual bool StokListesindenSec(const QString& /*Arama*/, QString& /*StokKodu*/) { return false; }
    // Asks the selected integrator whether the tax or identity number is a registered e-invoice
    // user (connecting for the call); false, or Sonuc.Basarili false, when the query failed. The
    // base has no integrator to ask.
    // Opens the barcode-label form for the stock lines of the saved document (the stock wing's);
    // false when there is none to open.
    virtual bool EtiketBasimiAc(int /*IslemID*/) { return false; }
    virtual bool EFaturaMukellefiSorgula(const QString& /*VergiNo*/,
                                         EntegratorBaglantisi::TBasitSonuc& /*Sonuc*/) {
        return false;
    }
};

// Not owned; nullptr restores the base.
void BelgeEkranlariAyarla(TBelgeEkranlariArayuzu* Ekranlar);
TBelgeEkranlariArayuzu& BelgeEkranlari();

} // namespace OrtakIslemler
