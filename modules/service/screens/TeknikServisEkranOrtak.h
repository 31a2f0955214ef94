#pragma once
// What the technical-service forms share: the open firm-year, their warnings and the clock, named
// editors and two editors on one line, the settings they read as "Evet", the record-number line,
// saving and deleting a record under the hourglass, and the data of the form's print.
#include "modules/service/screens/TeknikServisBaskiTasarimi.h"

#include <QString>
#include <cstdint>
#include <functional>

class QWidget;
class TcxLabel;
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
// Sol and Sag on one line, Sag taking the room left.
QWidget* Yanyana(QWidget* Sol, QWidget* Sag);

// The numbered setting reads "Evet" (false while no settings are open).
bool EvetMi(uint8_t Ayar);
// "Kayıt No: <id>", or "Kayıt No: Yeni Kayıt" for a record not stored yet.
void KayitBilgisiYaz(TcxLabel* Etiket, int ID);

// Runs Kaydet under the hourglass; a failure is shown ("KAYIT YAPILAMADI !") and gives false.
bool KumSaatiyleKaydet(const std::function<void()>& Kaydet);
// Asks, then deletes the stored record; false where there is none or the user declines.
bool KaydiSil(int ID);

// The print's data once the record's own sets are open: the account, the title, the firm and the
// form's built-in design.
void RaporuDoldur(const QString& CariKodu, const QString& RaporAdi,
                  TeknikServisBaskiTasarimi::TServisFormu Form);

} // namespace TeknikServisEkranOrtak
