#pragma once
// What the document screen and the mailbox ask of the e-invoice side to show an invoice: the
// integrator's PDF printed, the stored document's XML view opened. The documents wing installs
// the one on the firm's integrator at start, made at its first use (EBelgeGorunumleriYapiciAyarla);
// tests install their own.
#include "einvoice/integration/EFaturaGorunumleri.h"
#include "modules/documents/EFaturaGorunumu.h"

#include <functional>
#include <memory>

namespace fb {
class Database;
}

class IEBelgeGorunumleri {
public:
    virtual ~IEBelgeGorunumleri() = default;
    // Downloads the PDF of the sent invoice and prints it through the print dialog; Sonuc tells
    // whether it was printed. The caller shows HataMesaji when Basarili is false.
    virtual EntegratorBaglantisi::TBasitSonuc FaturaPDFIndirGoster(const QString& UUID, bool EArsiv) = 0;
    // Opens the stored document of the UUID in the browser; false when there is nothing to show.
    // Raises when the stored text is no invoice or a file of the view cannot be written.
    virtual bool FaturaXMLGoster(const QString& UUID, bool EArsiv) = 0;
};
// Not owned; nullptr: none (nothing is shown).
void EBelgeGorunumleriAyarla(IEBelgeGorunumleri* Gorunumler);
// The views made by Yapici at the first EBelgeGorunumleri (the first print or view), once.
void EBelgeGorunumleriYapiciAyarla(IEBelgeGorunumleri* (*Yapici)());
IEBelgeGorunumleri* EBelgeGorunumleri();

class TEntegratorGorunumleri final : public IEBelgeGorunumleri {
public:
    explicit TEntegratorGorunumleri(const EntegratorBaglantisi::TEntegratorAdresleri& Adresler =
                                        EntegratorBaglantisi::TEntegratorAdresleri(),
                                    bool TestPortal = false);
    ~TEntegratorGorunumleri() override;

    EntegratorBaglantisi::TBasitSonuc FaturaPDFIndirGoster(const QString& UUID, bool EArsiv) override;
    bool FaturaXMLGoster(const QString& UUID, bool EArsiv) override;

    // The firm's integrator settings; unset: from the program settings (read at each call).
    std::function<EntegratorBaglantisi::TEntegratorAyarlari()> AyarlariOku;
    // The firm-year of the mailbox; unset: the open one.
    std::function<fb::Database*()> Veritabani;
    // The PDF printer; unset: the session's PDF print (the print dialog first).
    EFaturaGorunumleri::TPDFYazdir Yazdir;
    // Opens the XML view; unset: the system's program for the file.
    OrtakIslemler::TDosyaAc Ac;

private:
    // Made on first use: the program's start pays nothing for it.
    EntegratorBaglantisi::TEntegratorAdresleri fAdresler;
    bool fTestPortal;
    std::unique_ptr<EntegratorBaglantisi::TEntegrasyon> fEntegrasyon;
};
