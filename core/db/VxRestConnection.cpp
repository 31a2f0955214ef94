/*
 * Carries the calls between data sets and the application server through one lazily made proxy.
 * Opening is a handshake that either succeeds or throws, and the stored flag only remembers its
 * outcome. Query text is converted to single-byte windows-1254, scrambled and passed on, while
 * replies come back as JSON objects or as nothing. Data sets enter themselves in the list of
 * users, which lets the destructor cut their link before the connection is gone.
 */
#include "core/db/VxRestConnection.h"

#include "core/db/SunucuFonksiyonlari.h"
#include "core/db/VxRestDataSet.h"
#include "core/lib/Sifreleyici.h"
#include "core/schema/VeriTasarimi.h"
#include "platform/types/Exception.h"
#include "platform/types/StringList.h"

#include <QJsonArray>
#include <algorithm>

namespace {

// windows-1254 from 0x80 to 0xFF (0 where the code page has no character).
constexpr char16_t Cp1254[128] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152,
    0,      0,      0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122,
    0x0161, 0x203A, 0x0153, 0,      0,      0x0178, 0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6,
    0x00A7, 0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF, 0x00B0, 0x00B1, 0x00B2, 0x00B3,
    0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF, 0x00C0,
    0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7, 0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD,
    0x00CE, 0x00CF, 0x011E, 0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x00D5, 0x00D6, 0x00D7, 0x00D8, 0x00D9, 0x00DA,
    0x00DB, 0x00DC, 0x0130, 0x015E, 0x00DF, 0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7,
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF, 0x011F, 0x00F1, 0x00F2, 0x00F3, 0x00F4,
    0x00F5, 0x00F6, 0x00F7, 0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x0131, 0x015F, 0x00FF,
};

} // namespace

// Works on UTF-16 units, so a character outside the basic plane is two surrogates and gives two
// question marks. Each unit yields exactly one byte, which is why reserving the text's length is
// enough.
QByteArray VxRest::SistemKodSayfasina(const QString& Metin) {
    QByteArray r;
    r.reserve(Metin.size());
    for (QChar ch : Metin) {
        const char16_t u = ch.unicode();
        if (u < 0x80) {
            r.append(char(u));
            continue;
        }
        // The table's zero entries cannot match, because u is at least 0x80 here. U+011E is found
        // at i = 80 and becomes 0x80 + 80 = 0xD0; a unit found nowhere keeps the question mark.
        char b = '?';
        for (int i = 0; i < 128; ++i)
            if (Cp1254[i] == u) {
                b = char(0x80 + i);
                break;
            }
        r.append(b);
    }
    return r;
}

// A value of another JSON type counts as absent: "basarili" given as 1 or as the text "true" reads
// as false.
TvxRestBazSorguSonucu TvxRestBazSorguSonucu::Oku(const QJsonObject& Yanit) {
    TvxRestBazSorguSonucu s;
    s.Basarili = Yanit.value(u"basarili").toBool(false);
    s.Hata = Yanit.value(u"hata").toBool(false);
    s.HataMesaji = Yanit.value(u"hataMesaji").toString();
    return s;
}

TvxRestConnection::TvxRestConnection(QObject* AOwner) : QObject(AOwner) {
    // The design makes its server-functions proxy through this hook; a design can only have a
    // connection once one was made, so setting it here is early enough.
    if (!VeriTasarimi::SunucuFonksiyonlariOlustur)
        VeriTasarimi::SunucuFonksiyonlariOlustur = [](TvxRestConnection* c) {
            // The design gets a proxy of its own, separate from the one SunucuFonksiyonlari()
            // keeps for this connection.
            return std::make_shared<TSunucuFonksiyonlariClient>(c);
        };
}

TvxRestConnection::~TvxRestConnection() {
    for (TvxRestDataSet* d : fDatasetListesi)
        if (d && d->Active()) d->Close();
    // Loops over a copy, because SetRestConnection(nullptr) erases the data set from fKullananlar
    // and would invalidate the iterators of the list itself.
    for (TvxRestDataSet* d : std::vector<TvxRestDataSet*>(fKullananlar))
        d->SetRestConnection(nullptr);
}

QString TvxRestConnection::BaseURL() const {
    QString yol = UrlPath;
    while (yol.startsWith(u'/'))
        yol.remove(0, 1);
    while (yol.endsWith(u'/'))
        yol.chop(1);
    QString host = Host;
    if (host.contains(u':') && !host.startsWith(u'[')) host = u'[' + host + u']'; // IPv6
    QString url = Protocol.trimmed().toLower() + QStringLiteral("://") + host + u':' + QString::number(Port);
    if (!yol.isEmpty()) url += u'/' + yol;
    return url;
}

// Creation is not locked, so a caller that will use a worker thread has to call this once
// beforehand, as TvxRestDataSet::Sorgula does.
TSunucuFonksiyonlariClient* TvxRestConnection::SunucuFonksiyonlari() {
    if (!FSunucuFonksiyonlariClient)
        FSunucuFonksiyonlariClient = std::make_unique<TSunucuFonksiyonlariClient>(this);
    return FSunucuFonksiyonlariClient.get();
}

bool TvxRestConnection::Open() {
    fConnected = false; // a failed handshake leaves the connection closed
    fConnected = Provizyon();
    return fConnected;
}

void TvxRestConnection::Close(bool) {
    fConnected = false;
}

bool TvxRestConnection::Connected() {
    // A closed connection answers without touching the network. An open one costs a round trip,
    // and a failed handshake arrives as an exception, not as false.
    return fConnected && Provizyon();
}

void TvxRestConnection::SetConnected(bool Value) {
    if (Value)
        Open();
    else
        Close();
}

// Returns true or throws, never false. Only "basarili" decides; a reply lacking it counts as a
// refusal.
bool TvxRestConnection::Provizyon() {
    std::optional<QJsonObject> yanit;
    try {
        yanit = SunucuFonksiyonlari()->Provizyon(FDatabaseID);
    } catch (const Exception& e) {
        // The cause (refused, TLS, credentials, time-out) stays in the text.
        throw ERestHatasi(QStringLiteral("Sunucu yanıt vermiyor.\r\n") + e.message());
    }
    if (!yanit) throw ERestHatasi(QStringLiteral("Sunucu yanıt vermiyor."));
    const TvxRestBazSorguSonucu s = TvxRestBazSorguSonucu::Oku(*yanit);
    if (!s.Basarili)
        throw ERestHatasi(QStringLiteral("Sunucu aşağıdaki yanıtı döndürdü:\r\n\r\n") + s.HataMesaji);
    return true;
}

// Appends to the list without clearing it. The whole reply is checked before the first Add, so a
// false result leaves the list as it was.
bool TvxRestConnection::GetTableNames(TStringList* TabloIsimleri, bool SistemTablolariDahil) {
    if (!TabloIsimleri) return false;
    const std::optional<QJsonObject> yanit =
        SunucuFonksiyonlari()->TabloIsimleri(FDatabaseID, SistemTablolariDahil);
    if (!yanit) return false;
    if (yanit->value(u"hata").toBool(false)) return false;
    const QJsonValue data = yanit->value(u"data");
    if (!data.isObject() || !data.toObject().value(u"tablolar").isArray()) return false;
    const QJsonArray tablolar = data.toObject().value(u"tablolar").toArray();
    for (qsizetype i = 0; i < tablolar.size(); ++i)
        TabloIsimleri->Add(QString::number(i) + QStringLiteral(". ") +
                           tablolar.at(i).toObject().value(u"tablo").toString());
    return true;
}

std::optional<QJsonObject> TvxRestConnection::SorguCalistir(int DBID, const QString& SQLSorgusu,
                                                            const QByteArray& Parametreler, int VeriTuru,
                                                            int Bicim, bool Sikistir, int OpenMode) {
    // The conversion comes first because the scrambling works on bytes. The scrambled bytes then
    // travel as Latin-1, which maps each byte to the character of the same number and so loses
    // none.
    const QByteArray karisik = Sifreleyici::Sifrele(0, VxRest::SistemKodSayfasina(SQLSorgusu));
    return SunucuFonksiyonlari()->SorguCalistir(DBID, QString::fromLatin1(karisik), Parametreler, VeriTuru,
                                                Bicim, Sikistir, OpenMode);
}

std::optional<QJsonObject> TvxRestConnection::DegisiklikleriUygula(int DBID, const QJsonValue& ADeltaList,
                                                                   const QString& SQL) {
    return SunucuFonksiyonlari()->Sorgu_DegisiklikleriUygula(DBID, ADeltaList, SQL);
}
