#pragma once
// A query result written to an XML file in one of four layouts, and the element layout loaded back
// into a table of the database.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace fb {
class Database;
class Statement;
} // namespace fb

namespace TabloXml {

// 0 "XML Dosya", 1 "XML Dosya (İndeksli)", 2 "XML Dosya (Attribute)", 3 "XML Dosy (İndeksli Attribute)".
enum XmlDuzeni { Eleman = 0, IndeksliEleman = 1, Nitelik = 2, IndeksliNitelik = 3 };

// Every remaining row of the executed select, from its current row on, written under a root named
// after the table; numbers at full precision, "0" for zero; nulls and binary values left out.
// The file is replaced. Raises on an unwritable file.
void TabloyuXmlYaz(fb::Statement* Sorgu, const QString& TabloAdi, const QString& DosyaAdi, int Duzen);

// A result as its cells' texts in the export's form (DegerMetni); an empty text is not written.
struct TSonucTablosu {
    QStringList Sutunlar;
    QList<QStringList> Satirlar;
};
// The same file from such a result (a grid with its edits). A text with characters XML cannot
// hold (control characters) is written, in the element layouts, in base64 with kodlama="base64",
// which restore reads back; the attribute layouts, which restore does not read, get U+FFFD for
// them. The file always stays well-formed.
void TabloyuXmlYaz(const TSonucTablosu& Sonuc, const QString& TabloAdi, const QString& DosyaAdi, int Duzen);
// A typed text in the export's form: numbers with "." and without trailing zeros.
QString YazilanMetin(const QString& Metin, bool Sayisal);

// Called before each row's insert with the prepared statement, so that a caller can add values.
using SatirGeriCagirimi = std::function<void(fb::Statement&)>;

// Loads the rows of the element layout into the table the root names, in a transaction of its own:
// all rows or none. Table and column names must be in the database's catalogue (unknown columns
// are skipped, an unknown table raises); "ID" is never taken from the file; a row that sets no
// column is not inserted. A file of the other layouts (their values in "a1" … or in attributes)
// raises with its reason and loads nothing. True when at least one top-level element had a
// "kayitlar" child. A missing file gives false.
bool XmldenTabloyaYukle(fb::Database* Db, const QString& DosyaAdi, const SatirGeriCagirimi& GeriCagirim = {});

// The text of a column value as the export writes it; empty for nothing to write.
QString DegerMetni(fb::Statement& Sorgu, int Sutun);

} // namespace TabloXml
