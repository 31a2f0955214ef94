#pragma once
// Proxy of the application server's functions (server class TSunucuFonksiyonlari), called over
// its REST interface: GET methods take their arguments as path segments, POST methods as the JSON
// body {"_parameters":[...]}; the server answers {"result":[...]} or {"error":"..."}.
#include "platform/types/Exception.h"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

class TvxRestConnection;

// A failed call to the application server: unreachable, timed out, refused or an unreadable reply.
class ERestHatasi : public Exception {
public:
    using Exception::Exception;
};

class TSunucuFonksiyonlariClient {
public:
    explicit TSunucuFonksiyonlariClient(TvxRestConnection* ARestConnection);
    // AInstanceOwner: the proxy owns the objects it passes and receives. Values here are copies,
    // so the flag changes nothing; it stays for callers that pass it.
    TSunucuFonksiyonlariClient(TvxRestConnection* ARestConnection, bool AInstanceOwner);
    virtual ~TSunucuFonksiyonlariClient();
    TSunucuFonksiyonlariClient(const TSunucuFonksiyonlariClient&) = delete;
    TSunucuFonksiyonlariClient& operator=(const TSunucuFonksiyonlariClient&) = delete;

    TvxRestConnection* RestConnection() const { return fConnection; }
    bool InstanceOwner() const { return fInstanceOwner; }

    // Each call throws ERestHatasi when the server cannot be reached or refuses the call.
    // The JSON-object results are none when the server sent no object.
    void DataModuleCreate(const QJsonValue& Sender, const QString& ARequestFilter = {});
    QJsonValue VeritabaniListesi(const QString& ARequestFilter = {});
    std::optional<QJsonObject> Provizyon(int DBID, const QString& ARequestFilter = {});
    std::optional<QJsonObject> TabloIsimleri(int DBID, bool SistemTablolariDahil,
                                             const QString& ARequestFilter = {});
    // Parametreler: the JSON array text of the typed parameters (its pairs keep their order).
    std::optional<QJsonObject> SorguCalistir(int DBID, const QString& SQLSorgusu,
                                             const QByteArray& Parametreler, int VeriTuru, int Bicim,
                                             bool Sikistir, int OpenMode, const QString& ARequestFilter = {});
    std::optional<QJsonObject> Sorgu_DegisiklikleriUygula(int DBID, const QJsonValue& ADeltaList,
                                                          const QString& SQL,
                                                          const QString& ARequestFilter = {});

    // The command's URL below the connection's base address, e.g. TSunucuFonksiyonlari/%22SorguCalistir%22.
    static QByteArray KomutYolu(const QString& KomutMetni);

private:
    // One call: GET with the arguments in the path, or POST with them as the JSON body.
    // Returns the first element of the reply's "result" array (null when there is none).
    QJsonValue Cagir(const QString& KomutMetni, bool Post, const QStringList& YolParametreleri,
                     const QByteArray& GovdeParametreleri);

    TvxRestConnection* fConnection;
    bool fInstanceOwner = false;
};
