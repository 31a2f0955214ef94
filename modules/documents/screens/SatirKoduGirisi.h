#pragma once
// The code cell of a document line: its list button and its validation, which fill the line from
// a stock card, an expense or an income account (by the document's kind) or turn several stocks
// chosen together into lines. The document screen calls one routine per handler.
#include <QString>
#include <QStringList>
#include <functional>

namespace SatirDoldurma {

class TSatirDoldurucu;

// The stock quick list with multiple selection: true when the user chose, the codes in order.
// Until the stock wing installs its own, the single-choice stock pick list serves.
using TCokluStokSecimi = std::function<bool(const QString& AramaMetni, QStringList& SecilenStokKodlari)>;
void CokluStokSecimiAyarla(TCokluStokSecimi Liste);

// Writes the default discounts into a new line.
using TVarsayilanIskontolar = std::function<void(int Satir)>;

// The list button of line Satir's code cell (Kod: the cell's text): the expense or income account
// list, or the stock list; a choice fills the line, several stocks become lines of their own.
// True when something was chosen.
bool StokKoduDugmesi(TSatirDoldurucu& Doldurucu, int Satir, const QString& Kod,
                     const TVarsayilanIskontolar& VarsayilanIskontolariYaz = {});

// The validation of line Satir's code cell. Giris is the typed text and, on return, the editor's
// value (in Turkish upper case, or the code chosen in the list). False: the entry is refused
// (unknown code, list cancelled), without a message.
bool StokKoduDogrula(TSatirDoldurucu& Doldurucu, int Satir, QString& Giris,
                     const TVarsayilanIskontolar& VarsayilanIskontolariYaz = {});

// What the user is told of a typed code that matched nothing: a stock card, or an expense or
// income account, by the document's kind.
QString BulunamayanKodMetni(const TSatirDoldurucu& Doldurucu, const QString& Kod);

} // namespace SatirDoldurma
