#pragma once
// The group of a person a note names (its payer, its guarantor): title, address, telephone and tax or
// identity number, one line each, under the captions and editor names a dialog declares.
#include <QString>
#include <array>

class QGroupBox;
class QLineEdit;
class QWidget;

namespace KambiyoEkranlari {

struct TKisiSatiri {
    const char* Ad;         // the editor's object name
    const char16_t* Baslik; // its caption
};
using TKisiSatirlari = std::array<TKisiSatiri, 4>;

// The payer's lines, as both note dialogs show them.
inline constexpr TKisiSatirlari kOdeyecekSatirlari{{{"aOdeyecekUnvan", u"Unvanı :"},
                                                    {"aOdeyecekAdres", u"Adres :"},
                                                    {"aOdeyecekTelefon", u"Telefon :"},
                                                    {"aOdeyecekVergiTcNo", u"Vergi Tc No :"}}};

// Makes the group and its four editors (title, address, telephone, number, in this order).
QGroupBox* KisiGrubu(QWidget* Sahip, const QString& Baslik, const TKisiSatirlari& Satirlar,
                     std::array<QLineEdit*, 4>& Editorler);

} // namespace KambiyoEkranlari
