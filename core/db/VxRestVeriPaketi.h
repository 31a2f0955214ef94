#pragma once
// The data packets of the application-server back-end: rows with their column descriptions going
// from the server to a data set, and a data set's change list going back.
//
// A packet is a document {"FDBS":{"Version":15,"Manager":{"TableList":[table]}}}, each table
// {"class":"Table","Name":...,"ColumnList":[{"Name","DataType","Size","Precision","Scale",
// "AllowNull"}],"RowList":[{"RowState":...,"Original":{...},"Current":{...}}]}. Rows of a query
// are "Unchanged" with "Original"; a change list holds "Inserted" (Current), "Modified" (Original and
// Current) and "Deleted" (Original) rows in the order they were made. Values: JSON numbers for
// integers and floats, Booleans, texts; fixed-point values as "123.4500"; dates and times as
// "yyyy-mm-ddThh:nn:ss.zzz"; blobs and bytes in Base64; GUIDs braced; Null as null or absent.
// On the wire the document is JSON text (rdbJSON), its CBOR form (rdbBinary, rdbBelvoran) or an XML
// form of the same tree (rdbXML), in Base64, zlib-compressed first when asked.
#include "platform/data/DataSet.h"
#include "platform/types/Variant.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <cstdint>
#include <vector>

// Serialisation format of the rows.
enum TRestDataSetBicimi { rdbBelvoran, rdbJSON, rdbXML, rdbBinary };

namespace VxRestVeriPaketi {

struct TSutun {
    QString Ad;
    TFieldType Tip = ftUnknown;
    int Boyut = 0;
    int Hassasiyet = 0;
    int Ondalik = 0;
    bool Gerekli = false;
};

struct TPaket {
    std::vector<TSutun> Sutunlar;
    std::vector<std::vector<Variant>> Satirlar; // values by column
};

enum TDegisiklikTuru { dtEklendi, dtDegisti, dtSilindi };
struct TDegisiklik {
    TDegisiklikTuru Tur = dtDegisti;
    std::vector<Variant> Eski; // changed and deleted rows
    std::vector<Variant> Yeni; // inserted and changed rows
};

// The empty document a data set loads when the server refused a query.
inline constexpr const char* BosBelge = "{\"FDBS\":{\"Version\":15}}";

QJsonObject PaketBelgesi(const TPaket& Paket, const QString& TabloAdi);
// The first table of the document; an empty packet when it has none. ERestHatasi for a document
// that is no packet (wrong kinds, unknown column types, values that do not fit).
TPaket BelgeOku(const QJsonObject& Belge);

QJsonObject DegisiklikBelgesi(const std::vector<TSutun>& Sutunlar,
                              const std::vector<TDegisiklik>& Degisiklikler, const QString& TabloAdi);
std::vector<TDegisiklik> DegisiklikleriOku(const QJsonObject& Belge, std::vector<TSutun>* Sutunlar = nullptr);

// The document as a stream of the format, and back (ERestHatasi when unreadable).
QByteArray AkisYaz(const QJsonObject& Belge, TRestDataSetBicimi Bicim);
QJsonObject AkisOku(const QByteArray& Akis, TRestDataSetBicimi Bicim);

// Payload text: Base64 of the stream, zlib-compressed first when Sikistir.
QString YukYaz(const QByteArray& Akis, bool Sikistir);
// Back to the stream; ERestHatasi for bad Base64, a broken zlib stream or one that unpacks to
// more than Sinir bytes.
QByteArray YukCoz(const QString& Yuk, bool Sikistirma, int64_t Sinir);

QString TipAdi(TFieldType Tip);                  // "Integer", "WideString", ...
bool TipBul(const QString& Ad, TFieldType& Tip); // and back

} // namespace VxRestVeriPaketi
