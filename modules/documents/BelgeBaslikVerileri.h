#pragma once
// What a document's header and the voucher screens read from the database and write back beside
// the document: the account's address codes, whether a sales representative exists, the account's
// e-invoice mark after a taxpayer query, a user's name, and the print data of a stored voucher.
#include <QString>
#include <QStringList>

namespace fb {
class Database;
} // namespace fb
namespace OrtakIslemler {
class TBaskiVerileri;
} // namespace OrtakIslemler

namespace BelgeBaslikVerileri {

// The address codes of the account (CARI_ADRES), trimmed; KodSirasiyla: in code order, else in the
// order they were written.
QStringList CariAdresKodlari(fb::Database& Db, const QString& CariKodu, bool KodSirasiyla);

// A sales representative of the code exists.
bool PlasiyerVar(fb::Database& Db, const QString& Kodu);

// The account's e-invoice taxpayer mark (EFATURA_TABI "T"/"F"), in a transaction of its own.
void CariEFaturaTabiYaz(fb::Database& Db, const QString& CariKodu, bool Tabi);

// The name of the management database's user of the code; the code itself when the user has no
// name or is not there.
QString KullaniciAdiSoyadi(fb::Database& Yonetim, const QString& KullaniciKodu);

// The two data sets a voucher prints, added to its print data: its header through the header view
// ("Liste") and its line rows ("Detay"), each by the parameter ISLEMID.
void RaporVeriKumeleriniEkle(OrtakIslemler::TBaskiVerileri& Veriler);

} // namespace BelgeBaslikVerileri
