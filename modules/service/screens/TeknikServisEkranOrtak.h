#pragma once
// What the technical-service forms share: the open firm-year, their warnings and the clock, named
// editors and two editors on one line, the settings they read as "Evet", the record-number line,
// saving and deleting a record under the hourglass, and the data of the form's print.
#include "core/db/KitaplikCari.h"
#include "core/lib/Numaralandirmalar.h"
#include "modules/service/screens/TeknikServisBaskiTasarimi.h"
#include "ui/framework/FiltreBandi.h"

#include <QString>
#include <cstdint>
#include <functional>

class QFormLayout;
class QLayout;
class QWidget;
class TcxCustomEdit;
class TcxDateEdit;
class TcxLabel;
class TFrameKontrol;
namespace KodGirisi {
class TvxKodEdit;
}
namespace fb {
class Database;
}

namespace TeknikServisEkranOrtak {

// The open firm-year database (none before a firm-year is open).
fb::Database* Db();
void Uyar(const QString& Metin, const QString& Baslik = QStringLiteral("DİKKAT !"));
// The time now as "hh:mm".
QString Saat();

// An editor of that kind on Sahip, named Ad.
template <class E> E* Editor(QWidget* Sahip, const char* Ad) {
    auto* e = new E(Sahip);
    e->setObjectName(QLatin1String(Ad));
    return e;
}
// The form's command bar on Form (named FrameKontrol1): new, save, delete and print, the print going
// out by itself and refused while the record may not be printed.
TFrameKontrol* FormKontrolu(QWidget* Form, const QString& Baslik, const QString& RaporAdi);
// A group box of that caption on Sahip, laid on Yer, and the form of its lines.
QFormLayout* GrupFormu(QWidget* Sahip, QLayout* Yer, const QString& Baslik);
// Every editor of the form emptied, but Haric (the record-number line).
void EditorleriBosalt(QWidget* Form, const TcxCustomEdit* Haric);

// Sol and Sag on one line, Sag taking the room left.
QWidget* Yanyana(QWidget* Sol, QWidget* Sag);

// A line beside the line before, in a box of its own (with MurvaExpress::HazirAlan).
inline constexpr unsigned kYaninda = MurvaExpress::fbYanina | MurvaExpress::fbKutuda;
// A line of a group of a service form for an editor held in an array member of the form
// (MurvaExpress::UyeOgesi).
template <class F>
constexpr MurvaExpress::TFiltreSatiri<F> ServisOgesi(const char16_t* Grup, const char16_t* Baslik,
                                                     QWidget* (*Oge)(F&), unsigned Bayraklar = 0) {
    return {
        .Grup = Grup, .Baslik = Baslik, .Bayraklar = Bayraklar, .Degisince = MurvaExpress::fdYok, .Oge = Oge};
}

// The numbered setting reads "Evet" (false while no settings are open).
bool EvetMi(uint8_t Ayar);
// "Kayıt No: <id>", or "Kayıt No: Yeni Kayıt" for a record not stored yet.
void KayitBilgisiYaz(TcxLabel* Etiket, int ID);

// The account code field: leaving it reads the account into Kayit with its title and address beside
// it (an empty code clears them), then hands the code to Okundu; its button picks from the list.
void CariAlaniBagla(KodGirisi::TvxKodEdit* Kod, TcxLabel* Unvan, TcxLabel* Adres, Kitaplik::TCariKaydi& Kayit,
                    std::function<void(const QString& Kod)> Okundu);
// A group code field of that kind: leaving it names the group beside it; its button picks from the list.
void GrupAlaniBagla(KodGirisi::TvxKodEdit* Kod, TcxLabel* Ad, TGrupTuru Tur);

// Before a save: every editor of the form takes its typed value, then the account and the date every
// record needs are wanted; a missing one is told, focused and gives false.
bool GirisleriAl(QWidget* Form, KodGirisi::TvxKodEdit* CariKodu, TcxDateEdit* Tarih);

// Runs Kaydet under the hourglass; a failure is shown ("KAYIT YAPILAMADI !") and gives false.
bool KumSaatiyleKaydet(const std::function<void()>& Kaydet);
// Asks, then deletes the stored record; false where there is none or the user declines.
bool KaydiSil(int ID);

// The print's data once the record's own sets are open: the account, the title, the firm and the
// form's built-in design.
void RaporuDoldur(const QString& CariKodu, const QString& RaporAdi,
                  TeknikServisBaskiTasarimi::TServisFormu Form);

} // namespace TeknikServisEkranOrtak
