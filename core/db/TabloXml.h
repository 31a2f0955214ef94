#pragma once
// A query result written to an XML file in one of four layouts, and the element layout loaded back
// into a table of the database.
#include <QString>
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

// Called before each row's insert with the prepared statement, so that a caller can add values.
using SatirGeriCagirimi = std::function<void(fb::Statement&)>;

// Loads the rows of the element layout into the table the root names, in a transaction of its own:
// all rows or none. Table and column names must be in the database's catalogue (unknown columns
// are skipped, an unknown table raises); "ID" is never taken from the file. True when at least one
// top-level element had a "kayitlar" child. A missing file gives false.
bool XmldenTabloyaYukle(fb::Database* Db, const QString& DosyaAdi, const SatirGeriCagirimi& GeriCagirim = {});

// The text of a column value as the export writes it; empty for nothing to write.
QString DegerMetni(fb::Statement& Sorgu, int Sutun);

} // namespace TabloXml
