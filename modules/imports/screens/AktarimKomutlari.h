#pragma once
// What the import screens make alike: their commands, each an action of the screen (in the screen's
// menu category, with its key) that runs its work as the kit's own operation, and the editor of
// the name of the file they read, the firm's database and the working year.
#include <QString>
#include <functional>

namespace fb {
class Database;
}
class QAction;
class QLineEdit;
class QWidget;

namespace AktarimEkranlari {

// The action Ad of Ekran with its caption and key (none when empty), in the category Kategori;
// Gerceklestir runs as the operation of the same name with "Islem" in place of "act".
QAction* Komut(QWidget* Ekran, const char* Ad, const QString& Baslik, const QString& Kisayol,
               const QString& Kategori, std::function<void()> Gerceklestir);

// A read-only editor of a file's name (named aDosyaAdi) on Sahip, whose button picks the file with
// that caption and filter, starting from Baslangic (from the editor's text when empty).
QLineEdit* DosyaAdiEditoru(QWidget* Sahip, const QString& Baslik, const QString& Baslangic,
                           const QString& Suzgec);

// The firm's database of the session.
fb::Database& Veritabani();
// The session's working year; this year where none is set.
int CalismaYili();

} // namespace AktarimEkranlari
