#pragma once
// The questions the main window puts to the firm's integrator for the other screens: whether a tax
// or identity number is a registered e-invoice user, with its title and mailbox aliases (the
// current-account card's intermediary button, the document screen's account check). The documents
// wing installs the one on the firm's integrator at start, made at its first use
// (EBelgeSorgulariYapiciAyarla).
#include "einvoice/integration/EntegratorBaglantisi.h"

#include <functional>
#include <memory>

class TEntegratorSorgulari final {
public:
    explicit TEntegratorSorgulari(const EntegratorBaglantisi::TEntegratorAdresleri& Adresler =
                                      EntegratorBaglantisi::TEntegratorAdresleri(),
                                  bool TestPortal = false);
    ~TEntegratorSorgulari();

    // Connects, asks and disconnects on a worker thread while the window keeps painting. false
    // without an integrator, or when the integrator could not be asked (HataMesaji says why);
    // true with Sonuc.Basarili false when it refused the question.
    bool EFaturaMukellefiSorgula(const QString& VknTckn, EntegratorBaglantisi::TBasitSonuc& Sonuc);

    // The firm's integrator settings; unset: from the program settings (read at each call).
    std::function<EntegratorBaglantisi::TEntegratorAyarlari()> AyarlariOku;

private:
    EntegratorBaglantisi::TEntegratorAdresleri fAdresler;
    bool fTestPortal;
    // Made on first use: the program's start pays nothing for it.
    std::unique_ptr<EntegratorBaglantisi::TEntegrasyon> fEntegrasyon;
};

// Not owned; nullptr: none (nothing can be asked).
void EBelgeSorgulariAyarla(TEntegratorSorgulari* Sorgular);
// The queries made by Yapici at the first EBelgeSorgulari (the first query), once.
void EBelgeSorgulariYapiciAyarla(TEntegratorSorgulari* (*Yapici)());
TEntegratorSorgulari* EBelgeSorgulari();
