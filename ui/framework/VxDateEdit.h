#pragma once
// The framework's date editor: the kit's date editor bound to a data link column, taking any
// separator key and completing a partly typed date from the working year and the clock.
#include "platform/types/DateTime.h"
#include "ui/framework/MurvaExpressEditors.h"

#include <cstdint>
#include <functional>

namespace MurvaExpress {

// ---- the working year and the clock ------------------------------------------------------------

// The working year the main window sets when the user picks one; 0 until then.
extern uint16_t CalisilanYil;
// The current moment (tests fix it); the system clock when empty.
extern std::function<TDateTime()> SistemZamaniKancasi;
TDateTime SistemZamani();
TDateTime SistemTarihi(); // the date part of SistemZamani
int SistemYili();         // and its year and month
int SistemAyi();

// ---- typed dates -------------------------------------------------------------------------------

// A separator key ("*", "+", ",", "-", ".", "/", ":", ";", "\", "_") typed into a date editor
// becomes the date separator while the text is at most nine characters long, else the time one.
QChar TarihAyiriciTusu(QChar Tus, int MetinUzunlugu);
// Every character but digits, blanks and the time separator becomes the date separator at
// positions 1 to 9 and the time separator from position 10 on.
QString TarihMetniDuzelt(const QString& Metin);
// The edit format of a date editor: the given one, else the short date format in lower case
// ("hh:nn" added for date and time).
QString TarihDuzenlemeBicimi(TcxDateEditKind Tur, const QString& Bicim);
// The completion of a typed date: a day alone takes the current month of the working year, a
// day and a month the working year, a two-digit year the century 2000, a day past the month's
// end the last day. Empty when no day, month and year result; the text as typed when they make
// no date.
QString TarihGirisiniTamamla(const QString& Metin, TcxDateEditKind Tur, const QString& DuzenlemeBicimi);

// ---- the editor --------------------------------------------------------------------------------

class TvxDateEdit;
class TvxDateEditProperties
    : public TvxProperties<TcxDateEditProperties, TvxDateEdit, TvxDateEditProperties> {
public:
    QString KindName() const override { return QStringLiteral("TarihGirisi"); }
    // A date is edited in the program's short date format whatever EditFormat says.
    QString GetEditText(const Variant& value) const override;
    bool SistemBiciminiKullan = true;
};

class TvxDateEdit : public TcxDateEdit, public TvxBaglantiSahibi {
    Q_OBJECT
public:
    explicit TvxDateEdit(QWidget* AOwner = nullptr);
    TvxDateEdit(std::unique_ptr<TvxDateEditProperties> p, QWidget* parent, bool inPlace);
    TvxDateEditProperties* Properties() const {
        return static_cast<TvxDateEditProperties*>(TcxCustomEdit::Properties());
    }
    TvxDateEditProperties* ActiveProperties() { return AktifOzellikler<TvxDateEditProperties>(this); }

    // The shown text with its separators made the program's own.
    QString Text() const;
    // The text, separators made the program's own, taken as the value; a text that is no date
    // leaves the editor empty.
    void SetText(const QString& Value);

protected:
    void DoEditKeyPress(QChar& Key) override;
    void DoValidateDisplayValue(Variant& DisplayValue, QString& ErrorText, bool& Error) override;
    void DoInitPopup() override;
};

} // namespace MurvaExpress
