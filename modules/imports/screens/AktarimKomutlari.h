#pragma once
// The commands of the import screens: each an action of the screen (in the screen's menu category,
// with its key) that runs its work as the kit's own operation.
#include <QString>
#include <functional>

class QAction;
class QWidget;

namespace AktarimEkranlari {

// The action Ad of Ekran with its caption and key (none when empty), in the category Kategori;
// Gerceklestir runs as the operation of the same name with "Islem" in place of "act".
QAction* Komut(QWidget* Ekran, const char* Ad, const QString& Baslik, const QString& Kisayol,
               const QString& Kategori, std::function<void()> Gerceklestir);

} // namespace AktarimEkranlari
