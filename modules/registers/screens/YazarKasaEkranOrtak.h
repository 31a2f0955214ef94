#pragma once
// What the register screens share: the firm's database, their read-only lists and how a row of
// values is laid into a list's columns.
#include "platform/types/Variant.h"

#include <QList>
#include <QString>

#include <span>

class QWidget;
class TcxGridColumn;
class TcxGridTableView;
namespace fb {
class Database;
}

namespace YazarKasaEkranlari {

// The firm's database of the session; none before a firm is opened.
fb::Database* Vt();

// A list the user reads but does not edit, with the row to filter it by typing.
TcxGridTableView* AramaListesi(QWidget* Sahip, const QString& Ad);

// Writes the values into row r, the first value into the first column and so on.
void SatirYaz(TcxGridTableView* Liste, int r, const QList<TcxGridColumn*>& Sutunlar,
              std::span<const Variant> Degerler);

// A column of the stored model number that shows the register model's name.
void ModelAdiSutunu(TcxGridColumn* Sutun);

} // namespace YazarKasaEkranlari
