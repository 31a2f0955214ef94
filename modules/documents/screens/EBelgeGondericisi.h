#pragma once
// The send dialog's sender on the firm's integrator: the stored draft of the UUID read, sent
// through the integrator of the firm's settings (read again at each send, so saved settings count
// at once) and the answer stored on the open firm-year.
#include "einvoice/integration/EntegratorBaglantisi.h"
#include "modules/documents/TaslakGonderimi.h"
#include "modules/documents/screens/Form_EFaturaGonder.h"

#include <functional>

namespace fb {
class Database;
}

class TEntegratorGondericisi final : public IEBelgeGonderici {
public:
    explicit TEntegratorGondericisi(const EntegratorBaglantisi::TEntegratorAdresleri& Adresler =
                                        EntegratorBaglantisi::TEntegratorAdresleri(),
                                    bool TestPortal = false);

    void Hazirla(const QString& UUID) override;
    EntegratorBaglantisi::TBasitSonuc Gonder(const QString& UUID, const QString& Eposta,
                                             const QString& Profil) override;
    void Sonuclandir(const QString& UUID, const EntegratorBaglantisi::TBasitSonuc& Sonuc) override;
    // The XML view of the final copy, when the integrator gave one (EBelgeGorunumleri).
    void SonKopyayiGoster(const QString& UUID) override;

    // The firm's integrator settings (125–128, 138–142); unset: from the program settings.
    std::function<EntegratorBaglantisi::TEntegratorAyarlari()> AyarlariOku;
    // The firm-year the drafts are on; unset: the open one.
    std::function<fb::Database*()> Veritabani;

private:
    fb::Database& Db() const;
    EntegratorBaglantisi::TEntegrasyon fEntegrasyon;
    OrtakIslemler::TTaslakFatura fTaslak;
    // The last send stored with its final copy, for its view.
    QString fSonKopyaUUID;
    bool fSonKopyaEArsiv = false;
};

// The integrator settings as the program settings hold them, the password opened.
EntegratorBaglantisi::TEntegratorAyarlari ProgramEntegratorAyarlari();
