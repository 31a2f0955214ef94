/*
 * Turns each call on the application server into an HTTP request, and its JSON reply into a value
 * or an ERestHatasi. The public methods name the command and lay out their arguments, as path
 * segments for GET or as comma-joined JSON text for POST. Cagir then checks the connection, builds
 * the address, sends the request and judges the reply. Where an object is expected, nesne turns
 * any other result into none. Connection settings are read again at each call, so a change to them
 * takes effect with the next call.
 */
#include "core/db/SunucuFonksiyonlari.h"

#include "core/db/VxRestConnection.h"
#include "platform/net/HttpClient.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QStringList>
#include <QUrl>

namespace {

const QString SinifAdi = QStringLiteral("TSunucuFonksiyonlari");

QByteArray jsonMetni(const QJsonValue& v) {
    // A single value as compact JSON text (QJsonDocument holds only arrays and objects).
    QByteArray t = QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact);
    // Cuts the wrapping array's brackets off: the text "a" is first written as ["a"] and comes
    // back as "a" with its quotes and escapes intact.
    return t.mid(1, t.size() - 2);
}

// A path segment as the server reads it: percent-encoded UTF-8.
QByteArray yolParcasi(const QString& s) {
    // A slash inside a value becomes %2F, so one argument stays one segment and cannot shift those
    // after it.
    return QUrl::toPercentEncoding(s);
}

} // namespace

// The connection is borrowed and never deleted here, so it must outlive the proxy.
TSunucuFonksiyonlariClient::TSunucuFonksiyonlariClient(TvxRestConnection* ARestConnection)
    : fConnection(ARestConnection) {}

TSunucuFonksiyonlariClient::TSunucuFonksiyonlariClient(TvxRestConnection* ARestConnection,
                                                       bool AInstanceOwner)
    : fConnection(ARestConnection), fInstanceOwner(AInstanceOwner) {}

TSunucuFonksiyonlariClient::~TSunucuFonksiyonlariClient() = default;

QByteArray TSunucuFonksiyonlariClient::KomutYolu(const QString& KomutMetni) {
    // "TSunucuFonksiyonlari.\"SorguCalistir\"" -> TSunucuFonksiyonlari/%22SorguCalistir%22
    const qsizetype nokta = KomutMetni.indexOf(u'.');
    // Only the first dot separates class from method; without a dot the whole text is the method
    // and no class segment is written.
    const QString sinif = nokta < 0 ? QString() : KomutMetni.left(nokta);
    const QString metot = nokta < 0 ? KomutMetni : KomutMetni.mid(nokta + 1);
    QByteArray yol;
    if (!sinif.isEmpty()) yol = yolParcasi(sinif) + '/';
    return yol + yolParcasi(metot);
}

QJsonValue TSunucuFonksiyonlariClient::Cagir(const QString& KomutMetni, bool Post,
                                             const QStringList& YolParametreleri,
                                             const QByteArray& GovdeParametreleri) {
    if (!fConnection) throw ERestHatasi(QStringLiteral("Uygulama sunucusu bağlantısı tanımlanmamış."));
    const TvxRestConnection& b = *fConnection;
    const QString protokol = b.Protocol.trimmed().toLower();
    if (protokol != u"http" && protokol != u"https")
        throw ERestHatasi(QStringLiteral("Uygulama sunucusu için geçersiz protokol: %1").arg(b.Protocol));

    // Provizyon for database 7 ends in /TSunucuFonksiyonlari/Provizyon/7: the position of a
    // segment is what tells the arguments apart.
    QByteArray url = b.BaseURL().toUtf8() + '/' + KomutYolu(KomutMetni);
    for (const QString& p : YolParametreleri)
        url += '/' + yolParcasi(p);

    net::HttpRequest istek;
    istek.Url = url;
    istek.Headers << QByteArray("Accept: application/json");
    if (Post) {
        istek.Post = true;
        // The arguments are pasted in as text, so the caller must supply valid JSON values already
        // separated by commas.
        istek.Body = "{\"_parameters\":[" + GovdeParametreleri + "]}";
        istek.Headers << QByteArray("Content-Type: application/json; charset=utf-8");
    }
    istek.UserName = b.UserName;
    istek.Password = b.Password;
    istek.ConnectTimeoutMs = b.BaglantiZamanAsimi;
    istek.TimeoutMs = b.IstekZamanAsimi;
    istek.MaxReplyBytes = b.MaksimumYanitBoyutu;
    istek.CaFile = b.SertifikaDosyasi;
    net::HttpReply yanit;
    try {
        yanit = net::Send(istek);
    } catch (const net::HttpError& e) {
        // These three failures keep their own message, since calling them a failed connection
        // would mislead the user; the rest are reported as one.
        switch (e.failure()) {
        case net::HttpFailure::Timeout:
        case net::HttpFailure::TooLarge:
        case net::HttpFailure::CredentialsOverHttp:
            throw ERestHatasi(e.message());
        default:
            throw ERestHatasi(QStringLiteral("Uygulama sunucusuna bağlanılamadı: %1").arg(e.message()));
        }
    }
    const long durum = yanit.Status;

    QJsonParseError pe;
    const QJsonDocument doc = QJsonDocument::fromJson(yanit.Body, &pe);
    // A body that is not a JSON object gives an empty object here, so the error test below is
    // simply skipped and the status is judged first.
    const QJsonObject kok = doc.object();
    // Tested before the status, so the server's own explanation wins over the general texts below,
    // even on a 401 or 500 reply.
    if (kok.contains(u"error")) {
        QString m = kok.value(u"error").toString();
        // An error that is not a string, such as an object, reads as empty text; its JSON form is
        // shown instead.
        if (m.isEmpty()) m = QString::fromUtf8(jsonMetni(kok.value(u"error")));
        throw ERestHatasi(QStringLiteral("Uygulama sunucusu hata bildirdi: %1").arg(m));
    }
    if (durum == 401 || durum == 403)
        throw ERestHatasi(QStringLiteral("Uygulama sunucusu kullanıcı adını veya parolayı kabul etmedi."));
    if (durum < 200 || durum >= 300)
        throw ERestHatasi(QStringLiteral("Uygulama sunucusu isteği kabul etmedi (HTTP %1).").arg(durum));
    // Reached only with a 2xx status. An empty body fails here too, so even a call whose result is
    // ignored needs a JSON object in reply.
    if (pe.error != QJsonParseError::NoError || !doc.isObject())
        throw ERestHatasi(QStringLiteral("Uygulama sunucusunun yanıtı okunamadı."));
    // A missing or non-array "result" counts as an empty array and gives null rather than an
    // error; elements after the first are ignored.
    const QJsonArray sonuc = kok.value(u"result").toArray();
    return sonuc.isEmpty() ? QJsonValue(QJsonValue::Null) : sonuc.first();
}

namespace {
std::optional<QJsonObject> nesne(const QJsonValue& v) {
    if (!v.isObject()) return std::nullopt;
    return v.toObject();
}
} // namespace

void TSunucuFonksiyonlariClient::DataModuleCreate(const QJsonValue& Sender, const QString&) {
    // An undefined Sender goes out as JSON null, so the body still carries one argument.
    Cagir(SinifAdi + QStringLiteral(".\"DataModuleCreate\""), true, {},
          jsonMetni(Sender.isUndefined() ? QJsonValue() : Sender));
}

QJsonValue TSunucuFonksiyonlariClient::VeritabaniListesi(const QString&) {
    return Cagir(SinifAdi + QStringLiteral(".VeritabaniListesi"), false, {}, {});
}

std::optional<QJsonObject> TSunucuFonksiyonlariClient::Provizyon(int DBID, const QString&) {
    return nesne(Cagir(SinifAdi + QStringLiteral(".Provizyon"), false, {QString::number(DBID)}, {}));
}

std::optional<QJsonObject> TSunucuFonksiyonlariClient::TabloIsimleri(int DBID, bool SistemTablolariDahil,
                                                                     const QString&) {
    return nesne(Cagir(
        SinifAdi + QStringLiteral(".TabloIsimleri"), false,
        {QString::number(DBID), SistemTablolariDahil ? QStringLiteral("true") : QStringLiteral("false")},
        {}));
}

std::optional<QJsonObject> TSunucuFonksiyonlariClient::SorguCalistir(int DBID, const QString& SQLSorgusu,
                                                                     const QByteArray& Parametreler,
                                                                     int VeriTuru, int Bicim, bool Sikistir,
                                                                     int OpenMode, const QString&) {
    // The order of the values is the server's argument order. Parametreler is inserted as text
    // without parsing, because a QJsonObject would sort its keys and lose the order of the pairs;
    // when empty it becomes [] so that the later values keep their places.
    QByteArray g = jsonMetni(DBID) + ',' + jsonMetni(SQLSorgusu) + ',' +
                   (Parametreler.isEmpty() ? QByteArray("[]") : Parametreler) + ',' + jsonMetni(VeriTuru) +
                   ',' + jsonMetni(Bicim) + ',' + jsonMetni(Sikistir) + ',' + jsonMetni(OpenMode);
    return nesne(Cagir(SinifAdi + QStringLiteral(".\"SorguCalistir\""), true, {}, g));
}

std::optional<QJsonObject>
TSunucuFonksiyonlariClient::Sorgu_DegisiklikleriUygula(int DBID, const QJsonValue& ADeltaList,
                                                       const QString& SQL, const QString&) {
    QByteArray g = jsonMetni(DBID) + ',' + jsonMetni(ADeltaList.isUndefined() ? QJsonValue() : ADeltaList) +
                   ',' + jsonMetni(SQL);
    return nesne(Cagir(SinifAdi + QStringLiteral(".\"Sorgu_DegisiklikleriUygula\""), true, {}, g));
}
