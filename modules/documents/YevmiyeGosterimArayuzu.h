#pragma once
// What the document engine and the voucher screens ask of the ledger's screens: a document's journal
// voucher window (after the voucher check, from a screen's command). The main window installs the
// real one (YevmiyeGosterimiAyarla, or all roles at once with BelgeEkranlariAyarla); tests install
// fakes. The base shows nothing. Main thread only.

namespace OrtakIslemler {

class TYevmiyeGosterimArayuzu {
public:
    virtual ~TYevmiyeGosterimArayuzu() = default;

    // Opens the journal voucher window of the document.
    virtual void YevmiyeKaydiGoster(int /*IslemID*/) {}
};

// Not owned; nullptr restores the base.
void YevmiyeGosterimiAyarla(TYevmiyeGosterimArayuzu* Gosterim);
TYevmiyeGosterimArayuzu& YevmiyeGosterimi();

} // namespace OrtakIslemler
