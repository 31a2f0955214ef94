#pragma once
// What the document engine and the document screens ask of the other screens: the active screen's
// new-record command after a save, the agenda screen's refresh after its entries changed, the default
// ledger choice of a new voucher, the account's and the stock's statements, the stock quick list, the
// barcode labels of a saved document and, for prints, the member card's identity number. The main
// window installs the real one (EkranGecisleriAyarla, or all roles at once with BelgeEkranlariAyarla);
// tests install fakes. The base does nothing. Main thread only.
#include <QString>

namespace OrtakIslemler {

class TEkranGecisArayuzu {
public:
    virtual ~TEkranGecisArayuzu() = default;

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
    // The identity number of the member card being printed; empty without one.
    virtual QString UyeKartiTCKimlikNo() { return {}; }
    // The stock quick list opened with Arama (an unknown barcode of a document line): true and the
    // chosen stock's code. The base has no list and chooses nothing.
    virtual bool StokListesindenSec(const QString& /*Arama*/, QString& /*StokKodu*/) { return false; }
    // Opens the barcode-label form for the stock lines of the saved document (the stock wing's);
    // false when there is none to open.
    virtual bool EtiketBasimiAc(int /*IslemID*/) { return false; }
};

// Not owned; nullptr restores the base.
void EkranGecisleriAyarla(TEkranGecisArayuzu* Gecisler);
TEkranGecisArayuzu& EkranGecisleri();

} // namespace OrtakIslemler
