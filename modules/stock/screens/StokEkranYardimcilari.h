#pragma once
// Small pieces the stock screens share: a setting's text and the VAT rate of a new card, the period
// list of a report's filter, the print's variables, the group picker of a code editor that keeps the typed
// text when cancelled, whether a group code exists, and the picture lists of the tax codes.
#include "core/lib/Numaralandirmalar.h"
#include "platform/types/Currency.h"
#include "platform/types/Variant.h"

#include <QList>
#include <QMap>
#include <QString>
#include <cstdint>
#include <functional>

class TFrameKontrol;
class QAction;
class QObject;
class QWidget;
class TcxButtonEdit;
class TcxComboBox;
class TcxGridColumn;
class TcxDateEdit;
class TcxCustomTextEdit;
class TcxImageComboBox;
class TcxLabel;
namespace KodGirisi {
class TvxKodEdit;
}
namespace Kitaplik {
struct TCariKaydi;
struct TStokKaydi;
} // namespace Kitaplik

namespace StokEkranlari {

// A program setting's text, trimmed; Varsayilan where it is empty or cannot be read.
QString AyarMetni(uint8_t No, const QString& Varsayilan = QString());
// The VAT rate a new card starts with (setting 136; 0 where it is empty or cannot be read).
double KdvOrani();

// Setting 117: a report prepares itself as soon as it is first shown (false where it cannot be read).
bool GosterilinceHazirla();
// The period list "aTarih" and its two days "aTarih1", "aTarih2" of a report's filter, made on Sahip.
void TarihSecimiYap(QWidget* Sahip, TcxComboBox*& Tarih, TcxDateEdit*& Tarih1, TcxDateEdit*& Tarih2);
// The two days "aTarih1", "aTarih2" alone, as the period list has them.
void GunleriYap(QWidget* Sahip, TcxDateEdit*& Tarih1, TcxDateEdit*& Tarih2);
// The periods into the list, its choice writing the two days, the first period chosen.
void TarihSecimiBagla(QObject* Baglam, TcxComboBox* Tarih, TcxDateEdit* Tarih1, TcxDateEdit* Tarih2);
// A product code editor: upper case, its button opening the stock list with its text; a product
// picked or typed runs Degisti.
void UrunSecimiKur(TcxButtonEdit* Kod, QObject* Baglam, std::function<void()> Degisti);
// The print's variables, asked of the screen as each print starts, into the report being printed.
void RaporDegiskenleriniBagla(TFrameKontrol* Kontrol, std::function<QMap<QString, Variant>()> Degiskenler);

// The group list of the kind, searched with the editor's text; a choice replaces the text.
// True when a group was chosen.
bool GrupSec(TcxCustomTextEdit* Editor, TGrupTuru Tur);
// Whether a group of the kind has that code (an empty code counts as found).
bool GrupVar(TGrupTuru Tur, const QString& Kod);
// The special consumption tax and VAT-withholding lists into a picture combo (first an empty item).
void OtvListesiDoldur(TcxImageComboBox* Kutu);
void TevkifatListesiDoldur(TcxImageComboBox* Kutu);

// An import (0) or export (1) file-number editor: its button opens the file picker of the kind with
// the editor's text; leaving it with a number that is no file of the kind opens the picker too,
// a known one is shown as stored, an empty one stays empty.
void DosyaNoEditoruKur(TcxButtonEdit* Editor, int Tip);
// The editor's leave step on its own (what leaving the editor runs).
void DosyaNoCoz(TcxButtonEdit* Editor, int Tip);

// A stock or current-account code editor of a filter: leaving it checks the code, shows its name on
// Ad and reads its card into Kayit (emptied where the code is empty or no card has it); its button
// picks from the list, the card read again after the pick where SecinceOku.
void StokKoduBagla(KodGirisi::TvxKodEdit* Kod, TcxLabel* Ad, Kitaplik::TStokKaydi& Kayit, bool SecinceOku);
void CariKoduBagla(KodGirisi::TvxKodEdit* Kod, TcxLabel* Unvan, Kitaplik::TCariKaydi& Kayit, bool SecinceOku);

// An action Ad of the screen with its caption, among the screen's own actions.
QAction* Eylem(QWidget* Sahip, const QString& Ad, const QString& Metin);
// An amount as a text box shows it: Turkish, two places.
QString ParaMetni(Currency c);
// Each column as wide as its caption in the screen's font with a margin, at least EnAz pixels.
void BasligaGoreGenislet(const QWidget* Ekran, const QList<TcxGridColumn*>& Sutunlar, int EnAz = 90);

} // namespace StokEkranlari
