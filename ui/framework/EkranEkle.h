#pragma once
// The screen registry: every screen and value right the program knows, registered with the rights
// component before rights are loaded or edited, each with its kind, module, permission code,
// screen key, caption for the rights editor, opening action and default value.
#include <QString>
#include <functional>

class QAction;

namespace EkranEkle {

// Finds a main-window action by name (not case-sensitive); nullptr when there is none.
using TAksiyonBul = std::function<QAction*(const QString& AksiyonAdi)>;

// Clears the definitions and registers every row in order; every call gives the same list.
// Without AksiyonBul (no main window yet) the rows get no action.
void EkranlariKaydet(const TAksiyonBul& AksiyonBul = {});

// The number of rows of the table.
int EkranSatirSayisi();

} // namespace EkranEkle
