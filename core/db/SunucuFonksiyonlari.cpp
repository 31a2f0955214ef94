#include "core/db/SunucuFonksiyonlari.h"

#include "core/db/VxRestConnection.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QStringList>
#include <QUrl>
#include <curl/curl.h>

namespace {

const QString SinifAdi = QStringLiteral("TSunucuFonksiyonlari");

struct TCurlGlobal {
    TCurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~TCurlGlobal() { curl_global_cleanup(); }
};

void curlHazirla() {
    static TCurlGlobal g;
    (void)g;
}

struct TYanitTamponu {
    QByteArray veri;
    int64_t sinir = 0;
    bool asildi = false;
};

size_t yanitYaz(char* p, size_t size, size_t n, void* ud) {
    auto* t = static_cast<TYanitTamponu*>(ud);
    const size_t len = size * n;
    if (int64_t(t->veri.size()) + int64_t(len) > t->sinir) {
        t->asildi = true;
        return 0; // aborts the transfer
    }
    t->veri.append(p, qsizetype(len));
    return len;
}

QByteArray jsonMetni(const QJsonValue& v) {
    // A single value as compact JSON text (QJsonDocument holds only arrays and objects).
    QByteArray t = QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact);
    return t.mid(1, t.size() - 2);
}

// A path segment as the server reads it: percent-encoded UTF-8.
QByteArray yolParcasi(const QString& s) {
    return QUrl::toPercentEncoding(s);
}

struct TCurlTemizle {
    CURL* c;
    curl_slist* basliklar = nullptr;
    ~TCurlTemizle() {
        if (basliklar) curl_slist_free_all(basliklar);
        curl_easy_cleanup(c);
    }
};

} // namespace

TSunucuFonksiyonlariClient::TSunucuFonksiyonlariClient(TvxRestConnection* ARestConnection)
    : fConnection(ARestConnection) {}

TSunucuFonksiyonlariClient::TSunucuFonksiyonlariClient(TvxRestConnection* ARestConnection,
                                                       bool AInstanceOwner)
    : fConnection(ARestConnection), fInstanceOwner(AInstanceOwner) {}

TSunucuFonksiyonlariClient::~TSunucuFonksiyonlariClient() = default;

QByteArray TSunucuFonksiyonlariClient::KomutYolu(const QString& KomutMetni) {
    // "TSunucuFonksiyonlari.\"SorguCalistir\"" -> TSunucuFonksiyonlari/%22SorguCalistir%22
    const qsizetype nokta = KomutMetni.indexOf(u'.');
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

    QByteArray url = b.BaseURL().toUtf8() + '/' + KomutYolu(KomutMetni);
    for (const QString& p : YolParametreleri)
        url += '/' + yolParcasi(p);

    curlHazirla();
    CURL* c = curl_easy_init();
    if (!c) throw ERestHatasi(QStringLiteral("HTTP istemcisi başlatılamadı."));
    TCurlTemizle temizle{c};
    char hataMetni[CURL_ERROR_SIZE] = {0};
    TYanitTamponu yanit;
    yanit.sinir = b.MaksimumYanitBoyutu > 0 ? b.MaksimumYanitBoyutu : INT64_MAX;

    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(qMax(1, b.BaglantiZamanAsimi)));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(qMax(1, b.IstekZamanAsimi)));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    const QByteArray ca = b.SertifikaDosyasi.toLocal8Bit();
    if (!ca.isEmpty()) curl_easy_setopt(c, CURLOPT_CAINFO, ca.constData());
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, hataMetni);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, yanitYaz);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &yanit);
    curl_easy_setopt(c, CURLOPT_ACCEPT_ENCODING, "");
    const QByteArray kullanici = b.UserName.toUtf8();
    const QByteArray parola = b.Password.toUtf8();
    if (!kullanici.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_HTTPAUTH, long(CURLAUTH_BASIC));
        curl_easy_setopt(c, CURLOPT_USERNAME, kullanici.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, parola.constData());
    }
    temizle.basliklar = curl_slist_append(temizle.basliklar, "Accept: application/json");
    QByteArray govde;
    if (Post) {
        govde = "{\"_parameters\":[" + GovdeParametreleri + "]}";
        temizle.basliklar =
            curl_slist_append(temizle.basliklar, "Content-Type: application/json; charset=utf-8");
        curl_easy_setopt(c, CURLOPT_POST, 1L);
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, govde.constData());
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(govde.size()));
    } else {
        curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    }
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, temizle.basliklar);

    const CURLcode rc = curl_easy_perform(c);
    if (rc != CURLE_OK) {
        // The curl text names the host, never the credentials.
        const QString ayrinti =
            QString::fromUtf8(hataMetni[0] ? hataMetni : curl_easy_strerror(rc)).trimmed();
        if (yanit.asildi) throw ERestHatasi(QStringLiteral("Sunucunun yanıtı izin verilen boyutu aşıyor."));
        if (rc == CURLE_OPERATION_TIMEDOUT)
            throw ERestHatasi(QStringLiteral("Sunucu belirlenen sürede yanıt vermedi (%1 ms).\r\n%2")
                                  .arg(b.IstekZamanAsimi)
                                  .arg(ayrinti));
        throw ERestHatasi(QStringLiteral("Uygulama sunucusuna bağlanılamadı: %1").arg(ayrinti));
    }
    long durum = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &durum);

    QJsonParseError pe;
    const QJsonDocument doc = QJsonDocument::fromJson(yanit.veri, &pe);
    const QJsonObject kok = doc.object();
    if (kok.contains(u"error")) {
        QString m = kok.value(u"error").toString();
        if (m.isEmpty()) m = QString::fromUtf8(jsonMetni(kok.value(u"error")));
        throw ERestHatasi(QStringLiteral("Uygulama sunucusu hata bildirdi: %1").arg(m));
    }
    if (durum == 401 || durum == 403)
        throw ERestHatasi(QStringLiteral("Uygulama sunucusu kullanıcı adını veya parolayı kabul etmedi."));
    if (durum < 200 || durum >= 300)
        throw ERestHatasi(QStringLiteral("Uygulama sunucusu isteği kabul etmedi (HTTP %1).").arg(durum));
    if (pe.error != QJsonParseError::NoError || !doc.isObject())
        throw ERestHatasi(QStringLiteral("Uygulama sunucusunun yanıtı okunamadı."));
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
