#pragma once
// What the document and account screens ask of the e-document side: whether a tax or identity
// number is a registered e-invoice user. The main window installs the real one (EBelgeSorgusuAyarla,
// or all roles at once with BelgeEkranlariAyarla); tests install fakes. The base has no integrator
// to ask. Main thread only.
#include <QString>

namespace EntegratorBaglantisi {
struct TBasitSonuc;
}

namespace OrtakIslemler {

class TEBelgeSorguArayuzu {
public:
    virtual ~TEBelgeSorguArayuzu() = default;

    // Asks the selected integrator whether the tax or identity number is a registered e-invoice
    // user (connecting for the call); false, or Sonuc.Basarili false, when the query failed.
    virtual bool EFaturaMukellefiSorgula(const QString& /*VergiNo*/,
                                         EntegratorBaglantisi::TBasitSonuc& /*Sonuc*/) {
        return false;
    }
};

// Not owned; nullptr restores the base.
void EBelgeSorgusuAyarla(TEBelgeSorguArayuzu* Sorgu);
TEBelgeSorguArayuzu& EBelgeSorgusu();

} // namespace OrtakIslemler
