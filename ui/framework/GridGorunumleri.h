#pragma once
// A list's named views: the grid's layout kept in a file of the user's own, chosen from a combo
// whose menu offers "Görünümü Kaydet".
#include <QString>
#include <functional>

class QWidget;
class TcxComboBox;
class TcxGridTableView;

namespace GridGorunumleri {

// The grid's layout into the file (its folder made when missing); a file that cannot be written
// changes nothing.
void Yaz(const TcxGridTableView* Grid, const QString& Yol);
// The layout the file holds onto the grid; a missing or unreadable file changes nothing.
void Oku(TcxGridTableView* Grid, const QString& Yol);
// The combo's menu "Görünümü Kaydet" runs Kaydet; a chosen view runs Yukle.
void SecimiBagla(QWidget* Sahip, TcxComboBox* Secim, std::function<void()> Kaydet,
                 std::function<void()> Yukle);

} // namespace GridGorunumleri
