#pragma once
// What the document engine asks of the screens above it: the document's voucher window after the
// voucher check, the active screen's new-record command after a save, and the agenda screen's
// refresh after its entries changed. The main window installs the real one (BelgeEkranlariAyarla);
// tests install fakes. The base does nothing. Main thread only.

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
};

// Not owned; nullptr restores the base.
void BelgeEkranlariAyarla(TBelgeEkranlariArayuzu* Ekranlar);
TBelgeEkranlariArayuzu& BelgeEkranlari();

} // namespace OrtakIslemler
