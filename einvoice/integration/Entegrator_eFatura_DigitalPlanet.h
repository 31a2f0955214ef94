#pragma once
// The typed client of the DigitalPlanet integrator's service IntegrationServiceSoap: the result
// classes, arrays and enumerations of its contract in one type table, and the operations the
// program calls, each (but the log-in) with the ticket as its first parameter.
#include "platform/net/SoapClient.h"

#include <QString>
#include <memory>

namespace Entegrator_eFatura_DigitalPlanet {

extern const char* const ServisTablosu;

void DigitalPlanetTipleriniKaydet(soap::TypeRegistry& registry, const QString& tns);

struct Islem {
    const char* Ad;
    const char* Sonuc; // result class; "string" for a plain text result
};
const std::vector<Islem>& Islemler();

class IntegrationServiceSoap {
public:
    IntegrationServiceSoap(const QString& tns, const soap::Endpoint& endpoint);

    const soap::TypeRegistry& tipler() const { return *fTipler; }
    soap::Client& istemci() { return fIstemci; }

    // An operation's request; with a ticket, "Ticket" is already set.
    soap::ObjectPtr Istek(const QString& operation, const QString& ticket = {}) const;
    // The operation's result object (an empty one when the answer carried none).
    soap::ObjectPtr Cagir(const QString& operation, const soap::Object& request);
    // GetFormsAuthenticationTicket: the ticket, or an error raised with the server's text.
    QString Giris(const QString& corporateCode, const QString& loginName, const QString& password);

    // Successful, else the service's description as the error text (empty when it gave none).
    static bool Basarili(const soap::Object& result, QString* hata = nullptr);

private:
    std::unique_ptr<soap::TypeRegistry> fTipler;
    soap::Client fIstemci;
};

} // namespace Entegrator_eFatura_DigitalPlanet
