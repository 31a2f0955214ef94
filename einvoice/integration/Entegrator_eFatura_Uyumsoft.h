#pragma once
// The typed client of the Uyumsoft integrator's service IBasicIntegration: its message classes
// and the UBL invoice tree of its answers registered in one type table, its 42 operations in
// the document/literal wrapped style, the SOAPAction rule and the software identifier header.
#include "platform/net/SoapClient.h"

#include <QString>
#include <memory>

namespace Entegrator_eFatura_Uyumsoft {

extern const char* const UblTemelTablosu;
extern const char* const UblBelgeTablosu;
extern const char* const ServisTablosu;

// Fills the registry with every class, list and enumeration of the contract in namespace tns.
void UyumsoftTipleriniKaydet(soap::TypeRegistry& registry, const QString& tns);

// TNS + "IBasicIntegration/" + the operation; GetSystemDate belongs to the base contract.
QString SoapEylemi(const QString& tns, const QString& operation);

struct Islem {
    const char* Ad;
    const char* Sonuc; // result class
};
// The operations in the contract's order.
const std::vector<Islem>& Islemler();

// A software identifier as Uyumsoft issues it: a GUID in its 36-character hyphenated form.
bool YazilimKimligiGecerli(const QString& kimlik);
inline const QString YazilimKimligiYok =
    QStringLiteral("Uyumsoft yazılım kimliği (SoftwareDefinitionId) tanımlı değil veya geçersiz; "
                   "entegratöre istek gönderilmedi. Entegratör ayarlarını kontrol ediniz.");

class IBasicIntegration {
public:
    // address: the service address (https); softwareId: the identifier Uyumsoft issued. Without a
    // valid one every call is refused before anything is sent.
    IBasicIntegration(const QString& tns, const soap::Endpoint& endpoint, const QString& softwareId);

    const soap::TypeRegistry& tipler() const { return *fTipler; }
    soap::Client& istemci() { return fIstemci; }

    // The request of an operation, its userInfo already holding the credentials.
    soap::ObjectPtr Istek(const QString& operation, const soap::Object& userInfo) const;
    soap::ObjectPtr KullaniciBilgisi(const QString& userName, const QString& password) const;
    // Sends the request and returns the operation's result object (an empty one when the answer
    // carried none, IsSucceded false).
    soap::ObjectPtr Cagir(const QString& operation, const soap::Object& request);

private:
    std::unique_ptr<soap::TypeRegistry> fTipler;
    soap::Client fIstemci;
    QString fYazilimKimligi;
};

} // namespace Entegrator_eFatura_Uyumsoft
