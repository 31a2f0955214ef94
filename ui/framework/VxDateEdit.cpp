/*
 * Turns what a user types into a date editor into a full date. While typing, DoEditKeyPress
 * rewrites separator keys; on validation, DoValidateDisplayValue sends the text through
 * TarihGirisiniTamamla, which fills missing parts from CalisilanYil and the clock, and hands the
 * result to the kit's own check. Text and SetText share one separator clean-up, TarihMetniDuzelt.
 * CalisilanYil and SistemZamaniKancasi are program-wide state, so changing either alters later
 * completions wherever they run.
 */
#include "ui/framework/VxDateEdit.h"

#include "core/lib/Donusumler.h"
#include "platform/types/FormatDateTime.h"
#include "platform/types/FormatSettings.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <algorithm>

using namespace DateTimeUtils;

namespace MurvaExpress {

uint16_t CalisilanYil = 0;
std::function<TDateTime()> SistemZamaniKancasi;

TDateTime SistemZamani() {
    return SistemZamaniKancasi ? SistemZamaniKancasi() : Now();
}

TDateTime SistemTarihi() {
    return DateOf(SistemZamani());
}

int SistemYili() {
    int y, m, d;
    DecodeDate(SistemZamani(), y, m, d);
    return y;
}

int SistemAyi() {
    int y, m, d;
    DecodeDate(SistemZamani(), y, m, d);
    return m;
}

namespace {

bool AyiriciTusuMu(QChar c) {
    static const QString tuslar = QStringLiteral("*+,-./:;\\_");
    return tuslar.contains(c);
}

} // namespace

// ---- typed dates -------------------------------------------------------------------------------

QChar TarihAyiriciTusu(QChar Tus, int MetinUzunlugu) {
    if (!AyiriciTusuMu(Tus)) return Tus;
    return MetinUzunlugu <= 9 ? FormatSettings().DateSeparator : FormatSettings().TimeSeparator;
}

QString TarihMetniDuzelt(const QString& Metin) {
    const QChar saat = FormatSettings().TimeSeparator;
    QString s = Metin;
    // Characters are replaced one for one, so length and positions stay put. With . and : as
    // separators, 05/03/2024 14.30 becomes 05.03.2024 14:30: the slashes sit at indexes 2 and 5,
    // the last dot at 13.
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if ((c >= u'0' && c <= u'9') || c == u' ' || c == saat) continue;
        s[i] = i < 9 ? FormatSettings().DateSeparator : saat;
    }
    return s;
}

QString TarihDuzenlemeBicimi(TcxDateEditKind Tur, const QString& Bicim) {
    if (!Bicim.isEmpty()) return Bicim;
    const QString kisa = FormatSettings().ShortDateFormat.toLower();
    return Tur == ckDateTime ? kisa + QStringLiteral(" hh:nn") : kisa;
}

QString TarihGirisiniTamamla(const QString& Metin, TcxDateEditKind Tur, const QString& DuzenlemeBicimi) {
    const TFormatSettings& fs = FormatSettings();
    const QString kisa = fs.ShortDateFormat.toLower();
    QChar ayirici = fs.DateSeparator;
    // The first character that is no d, m or y is taken as the separator the format really uses;
    // it may differ from DateSeparator, which stays as the fallback.
    for (QChar c : kisa)
        if (c != u'd' && c != u'm' && c != u'y') {
            ayirici = c;
            break;
        }

    // Which position of the typed parts is the day, month, year (and hour, minute, second).
    int gunSira = -1, aySira = -1, yilSira = -1, saatSira = -1, dakikaSira = -1, saniyeSira = -1;
    QStringList bicimParcalari;
    if (Tur == ckDateTime) {
        QString b = TarihDuzenlemeBicimi(Tur, DuzenlemeBicimi).toLower();
        // Date and time parts are counted in one run, so dd.mm.yyyy hh:nn gives day 0, month 1,
        // year 2, hour 3 and minute 4.
        for (QChar& c : b)
            if (c == ayirici || c == fs.TimeSeparator || c == u':') c = u' ';
        bicimParcalari = b.split(u' ');
    } else {
        bicimParcalari = kisa.split(ayirici);
    }
    for (int i = 0; i < bicimParcalari.size(); ++i) {
        const QString& p = bicimParcalari[i];
        if (p.isEmpty()) continue;
        switch (p[0].unicode()) {
        case u'd':
            gunSira = i;
            break;
        case u'm':
            aySira = i;
            break;
        case u'y':
            yilSira = i;
            break;
        case u'h':
            saatSira = i;
            break;
        case u'n':
            dakikaSira = i;
            break;
        case u's':
            saniyeSira = i;
            break;
        default:
            break;
        }
    }

    QString ayrik = Metin;
    static const QString ayiricilar = QStringLiteral("/,.*-;\\: ");
    // One marker replaces the accepted separators, so the typed parts are numbered like the
    // format's parts. Two separators in a row leave an empty part, which still takes up a
    // position.
    for (QChar& c : ayrik)
        if (c == ayirici || c == fs.TimeSeparator || ayiricilar.contains(c)) c = u'\x01';
    const QStringList parcalar = ayrik.split(u'\x01');
    auto parca = [&](int sira) {
        // A position the format lacks or the user did not type yields 0, which the steps below
        // read as missing.
        return sira >= 0 && sira < parcalar.size() ? Donusumler::MetniTamsayiyaCevir(parcalar[sira]) : 0;
    };
    int gun = parca(gunSira), ay = parca(aySira), yil = parca(yilSira);
    const int saat = parca(saatSira), dakika = parca(dakikaSira), saniye = parca(saniyeSira);

    // Filling in applies to text shorter or longer than the short format. With dd.mm.yyyy and 2023
    // as working year, 31.2 gives day 31, month 2, year 2023, and the month-end cap below makes it
    // 28.02.2023. Empty text gets nothing filled in, so its month stays 0 and the result is empty.
    if (!Metin.isEmpty() && Metin.size() != fs.ShortDateFormat.size()) {
        if (yil == 0) yil = CalisilanYil != 0 ? CalisilanYil : SistemYili();
        if (ay == 0) ay = SistemAyi();
    }
    if (yil <= 99) yil += 2000;
    if (!Metin.trimmed().isEmpty() && ay >= 1 && ay <= 12 && yil >= 1 && yil <= 9999)
        gun = std::min(gun, DaysInMonth(yil, ay));

    if (yil == 0 || ay == 0 || gun == 0) return QString();
    TDateTime tarih;
    if (!TryEncodeDate(yil, ay, gun, tarih)) return Metin;
    if (Tur == ckDate) return SysUtils::FormatDateTime(fs.ShortDateFormat, tarih);
    TDateTime zaman;
    if (!TryEncodeTime(saat, dakika, saniye, 0, zaman)) return Metin;
    return SysUtils::FormatDateTime(TarihDuzenlemeBicimi(Tur, DuzenlemeBicimi), tarih + zaman);
}

// ---- the editor --------------------------------------------------------------------------------

QString TvxDateEditProperties::GetEditText(const Variant& value) const {
    if (!SistemBiciminiKullan || Kind != ckDate || value.isNullOrEmpty() || value.toDateTime().isEmpty())
        return TcxDateEditProperties::GetEditText(value);
    return SysUtils::FormatDateTime(FormatSettings().ShortDateFormat, value.toDateTime());
}

TvxDateEdit::TvxDateEdit(QWidget* AOwner)
    : TvxDateEdit(std::make_unique<TvxDateEditProperties>(), AOwner, false) {}

TvxDateEdit::TvxDateEdit(std::unique_ptr<TvxDateEditProperties> p, QWidget* parent, bool inPlace)
    : TcxDateEdit(std::move(p), parent, inPlace), TvxBaglantiSahibi(this) {}

QString TvxDateEdit::Text() const {
    return TarihMetniDuzelt(LineEdit() ? LineEdit()->text() : TcxDateEdit::Text());
}

void TvxDateEdit::SetText(const QString& Value) {
    SetEditText(TarihMetniDuzelt(Value));
    SetModified(true);
    // A refused value must not linger in the editor, so the text is emptied and posted once more.
    if (PostEditValue()) return;
    SetEditText(QString());
    SetModified(true);
    PostEditValue();
}

void TvxDateEdit::DoEditKeyPress(QChar& Key) {
    // The length is that of the text before this key, so a slash typed after the ten characters of
    // 05.03.2024 becomes the time separator.
    Key = TarihAyiriciTusu(Key, int(EditText().size()));
    TcxDateEdit::DoEditKeyPress(Key);
}

void TvxDateEdit::DoValidateDisplayValue(Variant& DisplayValue, QString& ErrorText, bool& Error) {
    if (DisplayValue.isText())
        DisplayValue = Variant(
            TarihGirisiniTamamla(DisplayValue.toString(), Properties()->Kind, Properties()->EditFormat));
    TcxDateEdit::DoValidateDisplayValue(DisplayValue, ErrorText, Error);
}

void TvxDateEdit::DoInitPopup() {
    TcxDateEdit::DoInitPopup();
    // An empty editor opens its calendar on today (the program's clock).
    if (Date().isEmpty() && Calendar()) Calendar()->setSelectedDate(SistemTarihi().toQDate());
}

} // namespace MurvaExpress
