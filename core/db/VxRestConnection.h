#pragma once
// Connection to the application server: where the server is, which of its databases is meant,
// the handshake, the table names, and the query and change calls of the application-server
// data set.
#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class TSunucuFonksiyonlariClient;
class TvxRestDataSet;
class TStringList;

// A reply of the server read as a plain result.
struct TvxRestBazSorguSonucu {
    bool Basarili = false;
    bool Hata = false;
    QString HataMesaji;
    // "basarili", "hata" (JSON Booleans, False when absent) and "hataMesaji" (empty when absent).
    static TvxRestBazSorguSonucu Oku(const QJsonObject& Yanit);
};

class TvxRestConnection : public QObject {
public:
    explicit TvxRestConnection(QObject* AOwner = nullptr);
    ~TvxRestConnection() override;

    // --- where the server is (the REST connection component's settings)
    QString Protocol = QStringLiteral("http"); // "http" or "https"; https verifies the certificate
    QString Host = QStringLiteral("localhost");
    int Port = 8080;
    QString UrlPath = QStringLiteral("datasnap/rest");
    QString UserName; // HTTP basic authentication when not empty; https only
    // Never written to a log or an error text.
    QString Password;
    // Milliseconds: making the connection, and a whole call. A dead server cannot hold the
    // window longer than these.
    int BaglantiZamanAsimi = 10000;
    int IstekZamanAsimi = 60000;
    // Bytes: the largest reply (and unpacked payload) accepted.
    int64_t MaksimumYanitBoyutu = int64_t(512) * 1024 * 1024;
    // Certificate bundle for https (empty: the system's).
    QString SertifikaDosyasi;

    QString BaseURL() const; // protocol://host:port/UrlPath

    int DatabaseID() const { return FDatabaseID; }
    void SetDatabaseID(int Value) { FDatabaseID = Value; }

    // The proxy, made on first use and owned.
    TSunucuFonksiyonlariClient* SunucuFonksiyonlari();

    // fConnected := the handshake; returns it.
    bool Open();
    void Close(bool DatasetleriKapat = false);
    // The stored state and, only when that is True, a fresh handshake.
    bool Connected();
    void SetConnected(bool Value);

    // The handshake: "Sunucu yanıt vermiyor." when there is no reply object, followed by the cause
    // when the call failed; a reply whose "basarili" is not True raises the server's answer.
    bool Provizyon();
    // "0. CARI", "1. STOK", ...; False for a missing list, no reply, "hata" True or no
    // "data"/"tablolar"; an error of the call itself propagates.
    bool GetTableNames(TStringList* TabloIsimleri, bool SistemTablolariDahil);
    // The SQL text goes to the server scrambled (its 8-bit Turkish code page form).
    std::optional<QJsonObject> SorguCalistir(int DBID, const QString& SQLSorgusu,
                                             const QByteArray& Parametreler, int VeriTuru, int Bicim,
                                             bool Sikistir, int OpenMode);
    std::optional<QJsonObject> DegisiklikleriUygula(int DBID, const QJsonValue& ADeltaList,
                                                    const QString& SQL);

    int DatasetAdedi() const { return int(fDatasetListesi.size()); }

private:
    friend class TvxRestDataSet;
    int FDatabaseID = 0;
    bool fConnected = false;
    std::unique_ptr<TSunucuFonksiyonlariClient> FSunucuFonksiyonlariClient;
    std::vector<TvxRestDataSet*> fDatasetListesi;
    // The data sets set on this connection: they are closed and let go of it when it goes away.
    std::vector<TvxRestDataSet*> fKullananlar;
};

namespace VxRest {
// The text in the 8-bit Turkish code page (windows-1254); characters it lacks become "?".
QByteArray SistemKodSayfasina(const QString& Metin);
} // namespace VxRest
