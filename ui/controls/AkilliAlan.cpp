/*
 * Implements a line edit whose field kind decides how text is typed, formatted, checked and drawn:
 * numbers, money, dates, lists, colours, check marks and account codes. Keys pass through tusAsagi
 * and then karakterBasildi before the base edit sees them; a text change ends in degisti, which
 * informs OnChange and the grid. The text itself is the value, and the numeric and date accessors
 * parse it on demand. SetText applies the number rules, and leaving the field applies the decimals
 * and the date and range checks. An optional multi-line editor lies over the field and is kept
 * equal to its text.
 */
#include "ui/controls/AkilliAlan.h"

#include "core/lib/MURCONST.h"
#include "platform/types/Exception.h"
#include "platform/types/FormatDateTime.h"
#include "platform/types/FormatFloat.h"
#include "platform/types/FormatSettings.h"
#include "platform/ui/SkinController.h"
#include "ui/controls/Ayar.h"
#include "ui/controls/PopupForm.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTimer>
#include <cmath>

using namespace DateTimeUtils;

namespace {

constexpr const char* kSimgeFontu = "Murva Program Simgeleri";

// The number texts of the smart edit: comma decimals, never the process's settings.
TFormatSettings virgulAyari() {
    // The settings are copied, so the comma set here does not reach the rest of the process.
    TFormatSettings fs = FormatSettings();
    fs.DecimalSeparator = u',';
    return fs;
}

// Puts a space before each position that has a multiple of three digits to its right: "1234567"
// becomes "1 234 567". It expects bare digits, since a minus would be counted as one: "-123" would
// come out as "- 123".
QString gruplaRakam(const QString& rakamlar) {
    QString out;
    const qsizetype n = rakamlar.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += u' ';
        out += rakamlar[i];
    }
    return out;
}

// Joins the ASCII digits wherever they stand in the text, so "1a2" gives 12. Nine digits at most
// are read, which fits an int; a text without digits gives 0.
int rakamlariAl(const QString& s) {
    QString r;
    for (QChar c : s)
        if (c.isDigit() && c.unicode() < 0x80) r += c;
    return r.isEmpty() ? 0 : r.left(9).toInt();
}

bool kelimeAyirici(QChar c) {
    return c == u'\n' || c == u'\r' || c == u' ' || c == u'.';
}

QChar harf(QChar c, bool buyuk) {
    // The two strings pair up by index, so a letter added to one needs its partner at the same
    // place in the other. They are searched before the ASCII range because Turkish pairs i with İ
    // and ı with I; the plain offset of 32 would turn i into I.
    static const QString kucuk = QStringLiteral("ğüşöçıi"), buyukler = QStringLiteral("ĞÜŞÖÇIİ");
    if (buyuk) {
        const qsizetype i = kucuk.indexOf(c);
        if (i >= 0) return buyukler[i];
        if (c >= u'a' && c <= u'z') return QChar(c.unicode() - 32);
    } else {
        const qsizetype i = buyukler.indexOf(c);
        if (i >= 0) return kucuk[i];
        if (c >= u'A' && c <= u'Z') return QChar(c.unicode() + 32);
    }
    return c;
}

// The kit's private messages to a window, as custom events.
QEvent::Type mesajTipi(int mesaj) {
    // The sum has to stay within QEvent::MaxUser to be a valid custom event type.
    return QEvent::Type(QEvent::User + mesaj);
}

// One menu, made on first use and kept until the process ends. The fields share it, so whoever
// fills it has to clear it first.
QMenu& ortakMenu() {
    static QMenu* m = new QMenu;
    return *m;
}

// Looks at the opening parenthesis alone, after leading blanks, so a half-typed "(12" counts as
// well.
bool parantezli(const QString& Metin) {
    return Metin.trimmed().startsWith(u'(');
}

// The amount a number text shows without its sign: the accounting parentheses are read as the
// sign, so "(1 234,50)" and "1 234,50" both read 1234.5 here.
long double gosterilenSayi(const QString& Metin) {
    // ParantezliSayiOku negates what stands in parentheses and the next line undoes exactly that.
    // A written minus is kept: "-5" still reads -5.
    const long double n = ParantezliSayiOku(Metin.trimmed());
    return parantezli(Metin) ? -n : n;
}

} // namespace

// Reads a number by the process's decimal separator. Before the separator only digits and minus
// signs are kept, which drops the grouping blanks: with a comma separator "1 234,5" is converted
// as "1234,5". What follows the separator is passed on unchanged, so a stray letter there makes
// the conversion fail and the result 0.
long double SayiOku(const QString& Metin) {
    const QChar ayirici = FormatSettings().DecimalSeparator;
    const qsizetype k = Metin.indexOf(ayirici);
    const QString once = k < 0 ? Metin : Metin.left(k);
    const QString sonra = k < 0 ? QString() : Metin.mid(k + 1);
    QString tam;
    for (QChar c : once)
        if (c == u'-' || (c >= u'0' && c <= u'9')) tam += c;
    // A missing whole part becomes zero, so ",5" reads as "0,5" and a lone minus as "-0".
    if (tam.isEmpty() || tam == u"-") tam += u'0';
    const QString metin = sonra.isEmpty() ? tam : tam + ayirici + sonra;
    double v = 0;
    if (!SysUtils::TryStrToFloat(metin, v)) return 0;
    return v;
}

// Accounting notation: "(5)" reads as -5. The parenthesis has to be the first character, so
// callers trim the text before.
long double ParantezliSayiOku(const QString& Metin) {
    if (!Metin.startsWith(u'(')) return SayiOku(Metin);
    QString s = Metin;
    s.remove(u'(').remove(u')');
    return -SayiOku(s);
}

// Formats with a decimal comma and groups the whole part: -1234567.5 gives "-1 234 567,5". The
// fraction is not grouped.
QString BinlikAyir(long double Sayi) {
    const QString s = SysUtils::FloatToStr(double(Sayi), virgulAyari());
    qsizetype k = s.indexOf(u',');
    if (k < 0) k = s.indexOf(u'.');
    const QString tam = k < 0 ? s : s.left(k);
    const QString kesir = k < 0 ? QString() : s.mid(k);
    // A number written like "1E20" has its exponent in the whole part and would be torn apart by
    // the grouping, so it is returned as it is.
    if (tam.contains(u'E')) return s;
    const bool eksi = tam.startsWith(u'-');
    // The minus is taken off before grouping and put back after, because gruplaRakam counts
    // characters.
    return (eksi ? QStringLiteral("-") : QString()) + gruplaRakam(eksi ? tam.mid(1) : tam) + kesir;
}

// Replaces character by character, so the length stays the same. The auto-completion relies on
// that when it compares prefixes of equal length.
QString HarfDonustur(const QString& Metin, bool Buyuk) {
    QString s = Metin;
    for (QChar& c : s)
        c = harf(c, Buyuk);
    return s;
}

// Raises the first letter and those after a blank, a dot or a line end. With SadeceIlkHarf the
// other letters are lowered too: "aLi veli" becomes "Ali Veli", without it "ALi Veli".
QString KelimeBaslariniBuyut(const QString& Metin, bool SadeceIlkHarf) {
    QString s = Metin;
    for (qsizetype i = 0; i < s.size(); ++i) {
        // Lowering comes first; done after the next step it would undo the capital just set.
        if (SadeceIlkHarf) s[i] = harf(s[i], false);
        if (i == 0 || kelimeAyirici(s[i - 1])) s[i] = harf(s[i], true);
    }
    return s;
}

TCustomSpecialEdit::TCustomSpecialEdit(QWidget* parent) : QLineEdit(parent) {
    fZeminAktif = fZeminInAktif = MURCONST::RenkRGB(0xFF000005);
    setFrame(false);
    setTextMargins(2, 0, 0, 0);
    resize(121, 19);
    connect(this, &QLineEdit::textChanged, this, [this](const QString& t) {
        // Carries a change made on the field over to the multi-line editor. The flag keeps the
        // editor's own textChanged handler from writing the text back, and equal texts are left
        // alone because setPlainText would reset the editor's caret and undo history.
        if (fCokSatirAlani && !fCokSatirEsitleniyor && fCokSatirAlani->toPlainText() != t) {
            fCokSatirEsitleniyor = true;
            fCokSatirAlani->setPlainText(t);
            fCokSatirAlani->moveCursor(QTextCursor::End);
            fCokSatirEsitleniyor = false;
        }
        degisti();
    });
    renk(fZeminInAktif, fMetinInAktif);
}

TCustomSpecialEdit::~TCustomSpecialEdit() {
    // The line edit's own destructor may still change the text: not for this half-gone field.
    disconnect(this, &QLineEdit::textChanged, this, nullptr);
    if (fCokSatirAlani) disconnect(fCokSatirAlani, nullptr, this, nullptr);
    // With the grid pointer gone, no late change or focus event can write into a cell while the
    // field is being destroyed.
    fXGrid = nullptr;
    // The multi-line editor goes first: its last focus change must not reach a field half gone.
    if (fCokSatirAlani) fCokSatirAlani->removeEventFilter(this);
    delete fCokSatirAlani;
    fCokSatirAlani = nullptr;
}

// Changes the background and text roles alone, so the selection colours and the other palette
// roles keep their values.
void TCustomSpecialEdit::renk(TColor zemin, TColor yazi) {
    QPalette p = palette();
    p.setColor(QPalette::Base, RenkQ(zemin));
    p.setColor(QPalette::Text, RenkQ(yazi));
    setPalette(p);
}

// Combines the caller's read-only wish with the kinds that take no typing. fReadOnly keeps the
// caller's wish alone, while isReadOnly() gives the combined result. SetText still works on a
// locked field, which is how a list choice gets in.
void TCustomSpecialEdit::yaziKilidi() {
    // Kinds that forbid typing keep the base edit read-only: it then shows no caret.
    QLineEdit::setReadOnly(fReadOnly || fListeReadOnly || fAlanTipi == atRenk || fAlanTipi == atIsaret);
    if (fCokSatirAlani) fCokSatirAlani->setReadOnly(isReadOnly());
}

namespace {

// A money or stepped number text with exactly Ondalik decimals: rounded half away from zero where
// it has more, padded with zeros where it has fewer, grouped by thousands, parentheses kept.
QString OndalikHaneleriDuzenle(const QString& V, int Ondalik) {
    if (Ondalik < 1) return V;
    const bool parantez = parantezli(V);
    // Read inside the parentheses: "(1 234,50)" must not lose its fraction to the closing one.
    const QString T = BinlikAyir(gosterilenSayi(V));
    qsizetype k = T.indexOf(u',');
    if (k < 0) k = T.indexOf(u'.');
    QString tam = k < 0 ? T : T.left(k);
    QString ondalik = k < 0 ? QString() : T.mid(k + 1);
    const bool eksi = tam.startsWith(u'-');
    QString rakam = tam;
    rakam.remove(u'-').remove(u' ');
    if (ondalik.size() > Ondalik) {
        // The first dropped digit decides. As the sign is kept apart, rounding up here means away
        // from zero for negative numbers too.
        const bool yukari = ondalik[Ondalik] >= u'5';
        QString d = rakam + ondalik.left(Ondalik);
        if (yukari) {
            qsizetype i = d.size() - 1;
            // The carry runs left over the nines. "9,999" with two decimals gives the digits
            // "999", which become "000" and then "1000" with the new leading one, so the result is
            // "10,00".
            while (i >= 0 && d[i] == u'9')
                d[i--] = u'0';
            if (i >= 0)
                d[i] = QChar(d[i].unicode() + 1);
            else
                d.prepend(u'1');
        }
        // The digits are cut from the right, so a whole part that grew by the carry keeps its
        // extra digit.
        rakam = d.left(d.size() - Ondalik);
        ondalik = d.right(Ondalik);
    }
    while (ondalik.size() < Ondalik)
        ondalik += u'0';
    if (rakam.isEmpty()) rakam = QStringLiteral("0");
    QString sonuc = (eksi ? QStringLiteral("-") : QString()) + gruplaRakam(rakam) + u',' + ondalik;
    if (parantez) sonuc = u'(' + sonuc + u')';
    return sonuc;
}

} // namespace

// Brings a value into the form its kind shows and stores it. Number kinds without decimals are
// formatted or grouped, money and spin fields get their fixed decimals when the decimals flag is
// on, and an unwanted zero becomes an empty text. Modified is set by comparing the value as passed
// in with the present text.
void TCustomSpecialEdit::SetText(const QString& Value) {
    QString V = Value;
    if (V != text()) Modified = true;
    const bool sayi = fAlanTipi == atSayi || fAlanTipi == atPara;
    // A mark field holds a single sign: anything that is not blank becomes "b" in the symbol font
    // or "X" in another font.
    if (fAlanTipi == atIsaret && !V.trimmed().isEmpty())
        V = font().family() == QLatin1String(kSimgeFontu) ? QStringLiteral("b") : QStringLiteral("X");
    // Where the star is allowed it stands for itself and is not read as a number.
    if (!(Yildiz && V == u"*")) {
        if (fOndalik < 1 && sayi) {
            const bool parantez = parantezli(V);
            // The accounting parentheses carry the sign: the number is read inside them.
            const long double n = gosterilenSayi(V);
            if (!fFormat.isEmpty()) {
                try {
                    // A mask that FormatFloat refuses with an exception falls back to plain
                    // grouping, so the number is still shown.
                    V = SysUtils::FormatFloat(fFormat, n);
                } catch (const Exception&) {
                    V = BinlikAyir(n);
                }
            } else {
                V = BinlikAyir(n);
            }
            if (!fSifir && n == 0) V.clear();
            if (parantez) {
                // The parentheses are the sign here, so a minus inside them is dropped: "(-5)"
                // becomes "(5)".
                if (V.startsWith(u'-')) V.remove(0, 1);
                V = u'(' + V + u')';
            }
        }
        // The flag is off while the user types and on when the field is left or SetExtended
        // writes. Otherwise "1" would turn into "1,00" at once and disturb the typing.
        if ((fAlanTipi == atPara || fAlanTipi == atSpin) && fOndalikKontroluYap)
            V = OndalikHaneleriDuzenle(V, fOndalik);
        // This second test also catches what the steps above leave behind: "(0)" has been emptied
        // to "()" by now, which reads as zero and is cleared.
        if (sayi && !fSifir && gosterilenSayi(V) == 0) V.clear();
    }
    // Setting the text runs degisti, which can call SetText again for money. That exchange ends
    // because a text that formatting leaves unchanged is not set a second time.
    if (V != text()) setText(V);
}

// Switches the kind and resets what the former kind may have left: the list lock, the Modified
// mark and the cursor shape. The text is neither converted nor checked here.
void TCustomSpecialEdit::SetAlanTipi(TAlanTipi Value) {
    if (Value == fAlanTipi) return;
    fAlanTipi = Value;
    fListeReadOnly = false;
    Modified = false;
    setCursor(Qt::IBeamCursor);
    switch (Value) {
    case atSayi:
    case atPara:
        // The number kinds are edited on one line, so an open multi-line editor is closed first.
        SetCokSatir(false);
        setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        break;
    case atVergiNo:
        setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        break;
    case atHesapKodu:
        SetDugmeResmi(dr_Secim);
        break;
    case atTarih:
        // A full date such as 05/03/2024 has ten characters.
        setMaxLength(10);
        SetDugmeResmi(dr_Tarih);
        break;
    case atSpin:
        Spin = TSpin{};
        break;
    case atListe:
    case atMetinSecim:
        setCursor(Qt::ArrowCursor);
        fListeReadOnly = true;
        // This is the default limit of QLineEdit; it lifts the ten characters that a date kind may
        // have set before.
        setMaxLength(32767);
        if (fDugmeGenisligi == 0) fDugmeGenisligi = 16;
        SetDugmeResmi(Value == atListe ? dr_ListeAsagiOk : dr_Secim);
        break;
    case atListeMetin:
        SetDugmeResmi(dr_ListeAsagiOk);
        break;
    case atRenk:
        setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        break;
    case atIsaret: {
        setCursor(Qt::ArrowCursor);
        QFont f = font();
        f.setFamily(QLatin1String(kSimgeFontu));
        setFont(f);
        break;
    }
    default:
        break;
    }
    // Comes after the switch because the lock depends on the new kind and on fListeReadOnly, which
    // the switch sets.
    yaziKilidi();
    update();
    if (fMenuDugme) DugmeleriYerlestir();
}

// Converts the text already present; characters typed later are converted one by one in
// karakterBasildi.
void TCustomSpecialEdit::SetKarakterTipi(TKarakterTipi Value) {
    if (Value == fKarakterTipi) return;
    fKarakterTipi = Value;
    switch (Value) {
    case ktBuyuk:
        SetText(HarfDonustur(text(), true));
        break;
    case ktKucuk:
        SetText(HarfDonustur(text(), false));
        break;
    case ktIlkHarfBuyuk:
    case ktSadeceIlkHarfBuyuk:
        SetText(KelimeBaslariniBuyut(text(), Value == ktSadeceIlkHarfBuyuk));
        break;
    default:
        break;
    }
}

void TCustomSpecialEdit::SetOndalik(int Value) {
    // The count is held between 0 and 15, so the mask and the rounding can rely on it not being
    // negative. Setting the text to itself runs the formatting rules again.
    fOndalik = std::clamp(Value, 0, 15);
    SetText(text());
    update();
}

void TCustomSpecialEdit::SetSifir(bool Value) {
    fSifir = Value;
    SetText(text());
    update();
}

void TCustomSpecialEdit::SetFormat(const QString& Value) {
    fFormat = Value;
    // Removing the mask leaves the shown text alone; it takes effect with the next SetText.
    if (!Value.isEmpty()) SetText(text());
}

// Parses the shown text on each call, so the result has no more decimals than the text shows. An
// empty field gives 0.
long double TCustomSpecialEdit::Extended() const {
    return ParantezliSayiOku(text().trimmed());
}

void TCustomSpecialEdit::SetExtended(long double Value) {
    // An equal value leaves the text untouched, so an empty field set to 0 stays empty.
    if (Value == Extended() || fAlanTipi == atMetin) return;
    QString maske = fFormat.isEmpty() ? QStringLiteral("### ### ### ### ###") : fFormat;
    // The required digit before the decimals takes the last slot of the default mask's last group,
    // so the groups stay three digits wide ("1 234 567,89", "0,50").
    if (fOndalik > 0)
        maske = (fFormat.isEmpty() ? QStringLiteral("### ### ### ### ##") : fFormat) + QStringLiteral("0.") +
                QString(fOndalik, u'0');
    // Raised for this one call so that SetText rounds and pads the decimals even while the field
    // has the focus, and lowered again afterwards for the typing that may follow.
    fOndalikKontroluYap = true;
    QString metin;
    try {
        metin = SysUtils::FormatFloat(maske, Value).trimmed();
    } catch (const Exception&) {
        metin = BinlikAyir(Value);
    }
    SetText(metin);
    fOndalikKontroluYap = false;
    update();
}

void TCustomSpecialEdit::SetListe(const QStringList& Value) {
    fListe = Value;
    // The field's own list is sorted, by character code and not by Turkish order. fItemIndex is
    // not moved along.
    if (fAlfabetikSira) fListe.sort();
}

void TCustomSpecialEdit::SetAlfabetikSira(bool Value) {
    fAlfabetikSira = Value;
    // Turning the order off later does not bring the former sequence back.
    if (Value) fListe.sort();
}

// Stores the colour of a colour field and shows it as the background with an empty text. The value
// -1 means automatic and is shown as a word, black on white.
void TCustomSpecialEdit::SetRenk(TColor Value) {
    if (fAlanTipi != atRenk) return;
    fRenk = Value;
    if (Value == TColor(-1)) {
        SetText(QStringLiteral("Otomatik"));
        renk(clWhite, clBlack);
    } else {
        SetText(QString());
        renk(Value, fMetinAktif);
    }
    update();
}

void TCustomSpecialEdit::SetZeminInAktif(TColor Value) {
    if (Value == fZeminInAktif) return;
    fZeminInAktif = Value;
    // A focused field keeps its active colours until it is left, and a colour field keeps showing
    // its colour.
    if (!hasFocus() && fAlanTipi != atRenk) renk(Value, fMetinInAktif);
}

void TCustomSpecialEdit::SetMetinInAktif(TColor Value) {
    fMetinInAktif = Value;
    QPalette p = palette();
    p.setColor(QPalette::Text, RenkQ(Value));
    setPalette(p);
}

// Keeps the pointer, so the settings have to outlive the field or be taken away with null. Colours
// and font are copied now and need another call after a change, while the date check reads the
// working month and year from the object each time.
void TCustomSpecialEdit::SetAyar(const TAyar* Value) {
    fAyar = Value;
    if (!Value) return;
    fZeminInAktif = Value->Nesne_ZeminRengi;
    fZeminAktif = Value->Nesne_AktifZeminRengi;
    setFont(Value->Nesne_Font.qfont());
    fMetinAktif = Value->Nesne_AktifFont.Color;
    fMetinInAktif = Value->Nesne_Font.Color;
    if (fAlanTipi != atRenk) renk(fZeminInAktif, fMetinInAktif);
    YuzYil = Value->OtomatikYil;
}

void TCustomSpecialEdit::SetAlignment(Qt::Alignment Value) {
    setAlignment(Value | Qt::AlignVCenter);
    // SetEditRect replaces the vertical part of the alignment with the one that Layout asks for.
    SetEditRect();
}

void TCustomSpecialEdit::SetReadOnly(bool Value) {
    fReadOnly = Value;
    // Read-only also turns AutoSelect off, and making the field writable again does not turn it
    // back on.
    if (Value) AutoSelect = false;
    for (auto* b : {fMenuDugme, fSpinDugme})
        if (b) b->setEnabled(!Value && isEnabled());
    yaziKilidi();
}

void TCustomSpecialEdit::SetBorderStyle(TAkilliAlanBorderStyle Value) {
    fBorderStyle = Value;
    // The right margin is carried over because it keeps the text clear of the buttons.
    setTextMargins(Value == bsNone ? 0 : 2, 0, textMargins().right(), 0);
    update();
}

void TCustomSpecialEdit::SetCerceveRengi(TColor Value) {
    fCerceveRengi = Value;
    if (fBorderStyle == bsFrame) update();
}

void TCustomSpecialEdit::SetDugmeResmi(TDugmeResmi Value) {
    fDugmeResmi = Value;
    // For list, date, spin, colour and text choice kinds DugmeleriYerlestir puts the picture of
    // the kind over this one; the other kinds show what is set here.
    if (fMenuDugme) fMenuDugme->SetOtomatikDugmeResmi(Value);
}

// Width 0 removes both buttons, while another value creates the missing ones. The sign is ignored
// for the size. The second button exists for other kinds too, but is shown for spin fields alone.
void TCustomSpecialEdit::SetDugmeGenisligi(int Value) {
    fDugmeGenisligi = Value;
    if (std::abs(Value) < 1) {
        delete fMenuDugme;
        delete fSpinDugme;
        fMenuDugme = fSpinDugme = nullptr;
    } else {
        for (TXPControlButton** b : {&fMenuDugme, &fSpinDugme})
            if (!*b) {
                *b = new TXPControlButton(this);
                (*b)->SetCaption(QString());
                (*b)->hide();
                (*b)->resize(std::abs(Value), height());
                (*b)->setCursor(Qt::ArrowCursor);
                TXPControlButton* dugme = *b;
                // The buttons are children of the field and die with it, so the captured pointer
                // stays valid as long as they can be clicked.
                dugme->OnClick = [this](TXPControlButton* d) { DugmeTiklandi(d); };
            }
    }
    DugmeleriYerlestir();
}

// Places the buttons at the right edge and picks their picture from the kind. A framed field of
// 121 by 19 with a button width of 16 has M = 3, so the button covers columns 102 to 117 and, when
// it is not a spin field, rows 0 to 16.
void TCustomSpecialEdit::DugmeleriYerlestir() {
    const int bw = std::abs(fDugmeGenisligi);
    const bool kenar = fBorderStyle != bsNone;
    const int M = kenar ? 3 : 2;
    if (fDugmeGenisligi != 0 && fMenuDugme) {
        TDugmeResmi r = fDugmeResmi;
        switch (fAlanTipi) {
        case atListe:
        case atListeMetin:
            r = dr_ListeAsagiOk;
            break;
        case atMetinSecim:
            r = dr_Secim;
            break;
        case atTarih:
            r = dr_Tarih;
            break;
        case atSpin:
            r = dr_Spin_Yukari;
            break;
        case atRenk:
            r = dr_Renk;
            break;
        default:
            break;
        }
        fMenuDugme->SetOtomatikDugmeResmi(r);
        fMenuDugme->CustomColors.OutRect = MURCONST::RenkAcKoyu(fZeminInAktif, -64, false);
        fMenuDugme->CustomColors.BtnFirst = MURCONST::RenkAcKoyu(fZeminInAktif, 48, false);
        fMenuDugme->CustomColors.BtnLast = MURCONST::RenkAcKoyu(fZeminInAktif, -48, false);
        const int top = kenar ? 0 : 1;
        // A spin field gives the upper button about half the height: for height 19 the half, 9.5,
        // is rounded to 10, which makes rows 0 to 9.
        const int bottom =
            fAlanTipi == atSpin ? int(std::nearbyint(height() / 2.0)) + top - 1 : height() + top - M;
        const int left = width() - M - bw;
        // A QRect made from two points includes both corners, hence the -1 on the right side.
        fMenuDugme->setGeometry(QRect(QPoint(left, top), QPoint(left + bw - 1, bottom)));
        fMenuDugme->show();
    } else if (fMenuDugme) {
        fMenuDugme->hide();
    }
    if (fAlanTipi == atSpin && fDugmeGenisligi != 0 && fSpinDugme && fMenuDugme) {
        fSpinDugme->SetOtomatikDugmeResmi(dr_Spin_Asagi);
        const int mTop = fMenuDugme->y(), mBottom = fMenuDugme->geometry().bottom();
        // The lower button starts one row above the bottom of the upper one. With rows 0 to 9
        // above, it starts at row 8 and is cut at height() - M, which is 16 for a framed field of
        // height 19.
        const int top = mTop + (mBottom - mTop) - 1;
        const int bottom = std::min(top + (mBottom - mTop), height() - M);
        const int left = width() - M - bw;
        fSpinDugme->setGeometry(QRect(QPoint(left, top), QPoint(left + bw - 1, bottom)));
        fSpinDugme->show();
    } else if (fSpinDugme) {
        fSpinDugme->hide();
    }
    // Has to follow the showing and hiding above, since the margin counts the visible buttons.
    SetEditRect();
}

// Reserves room for the buttons on the right and sets the vertical alignment. The set width counts
// even while the buttons are hidden, as isVisible() is false before the window is shown. A width
// of 16 gives a margin of 19, three of them as a gap.
void TCustomSpecialEdit::SetEditRect() {
    int serit = std::max(0, std::abs(fDugmeGenisligi));
    for (auto* b : {fMenuDugme, fSpinDugme})
        if (b && b->isVisible()) serit = std::max(serit, b->width());
    const int sol = fBorderStyle == bsNone ? 0 : 2;
    setTextMargins(sol, 0, serit + (serit ? 3 : 0), 0);
    Qt::Alignment dikey = Layout == tlTop      ? Qt::AlignTop
                          : Layout == tlBottom ? Qt::AlignBottom
                                               : Qt::AlignVCenter;
    setAlignment((alignment() & Qt::AlignHorizontal_Mask) | dikey);
    // The multi-line editor takes its place from the margins just set, so it is moved last.
    CokSatirYerlestir();
}

void TCustomSpecialEdit::SetCokSatir(bool Value) {
    if (Value == CokSatir()) return;
    if (!Value) {
        // Without this, focus meant for the field would still be passed to the editor that is
        // about to go.
        setFocusProxy(nullptr);
        // The editor gives up the focus while it is whole, so its focus-out still reaches the
        // field's rules; once it is going, nothing of it reaches the field.
        fCokSatirAlani->clearFocus();
        // The member is cleared before the deletion, so code that runs meanwhile already finds a
        // single-line field.
        QPlainTextEdit* alan = std::exchange(fCokSatirAlani, nullptr);
        alan->removeEventFilter(this);
        disconnect(alan, nullptr, this, nullptr);
        delete alan;
        return;
    }
    // The lines are edited in a text editor over the field; the field's text follows it, so the
    // value rules, events and bindings work on one text.
    fCokSatirAlani = new QPlainTextEdit(this);
    fCokSatirAlani->setFrameShape(QFrame::NoFrame);
    fCokSatirAlani->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    fCokSatirAlani->setTabChangesFocus(!WantTabs);
    // The text is filled in before the filter and the signal are connected, so opening the editor
    // does not count as a change.
    fCokSatirAlani->setPlainText(text());
    fCokSatirAlani->setReadOnly(isReadOnly());
    fCokSatirAlani->installEventFilter(this);
    connect(fCokSatirAlani, &QPlainTextEdit::textChanged, this, [this] {
        if (fCokSatirEsitleniyor) return;
        fCokSatirEsitleniyor = true;
        // The flag stops the field from writing the text back into the editor, while degisti still
        // runs through the field's textChanged.
        QLineEdit::setText(fCokSatirAlani->toPlainText());
        fCokSatirEsitleniyor = false;
    });
    // The field hands its focus to the editor. hasFocus() of the field follows the proxy, so the
    // rules that ask for it also hold while the editor is in use.
    setFocusProxy(fCokSatirAlani);
    CokSatirYerlestir();
    fCokSatirAlani->show();
}

void TCustomSpecialEdit::CokSatirYerlestir() {
    if (!fCokSatirAlani) return;
    const QMargins m = textMargins();
    const int k = fBorderStyle == bsNone ? 0 : 1;
    // Fills the field inside its frame and leaves the strip with the buttons free.
    fCokSatirAlani->setGeometry(rect().adjusted(k + m.left(), k, -k - m.right(), -k));
}

// A key of the multi-line editor through the field's key rules; true when the rules took it.
bool TCustomSpecialEdit::cokSatirTusu(QKeyEvent* e) {
    const QTextCursor imlec = fCokSatirAlani->textCursor();
    // The key rules read caret and selection from the line edit, so the editor's are copied there
    // first. The length is negative when the caret stands before the anchor, which keeps the
    // direction of the selection.
    setSelection(imlec.anchor(), imlec.position() - imlec.anchor());
    if (tusAsagi(e)) return true;
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // A new line also with Ctrl held (the text editor itself ignores Ctrl+Enter).
        if (!fCokSatirAlani->isReadOnly()) fCokSatirAlani->insertPlainText(QStringLiteral("\n"));
        return true;
    }
    QString k = e->text();
    if (k.isEmpty() || (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) || ctrl) return false;
    // A refused character counts as taken, so the editor does not insert it either.
    if (!karakterBasildi(e, k)) return true;
    // An unchanged character is left to the text editor; one changed by the rules, such as a
    // raised letter, is inserted here instead.
    if (k == e->text()) return false;
    fCokSatirAlani->insertPlainText(k);
    return true;
}

// Routes the editor's events to the field's own handlers. A key that the rules took stops here,
// while key releases and focus changes are handled by the field and then still reach the editor.
bool TCustomSpecialEdit::eventFilter(QObject* o, QEvent* e) {
    if (o != fCokSatirAlani || !fCokSatirAlani) return QLineEdit::eventFilter(o, e);
    switch (e->type()) {
    case QEvent::KeyPress:
        if (cokSatirTusu(static_cast<QKeyEvent*>(e))) {
            e->accept();
            return true;
        }
        break;
    case QEvent::KeyRelease:
        keyReleaseEvent(static_cast<QKeyEvent*>(e));
        break;
    case QEvent::FocusIn:
        focusInEvent(static_cast<QFocusEvent*>(e));
        break;
    case QEvent::FocusOut:
        focusOutEvent(static_cast<QFocusEvent*>(e));
        break;
    default:
        break;
    }
    return QLineEdit::eventFilter(o, e);
}

void TCustomSpecialEdit::DugmeTiklandi(TXPControlButton* Dugme) {
    if (fAlanTipi == atTarih || fAlanTipi == atListe || fAlanTipi == atListeMetin || fAlanTipi == atRenk)
        PopupAc();
    // The popup opens without the focus, but the spin step, the button event and the call to the
    // grid need it.
    if (!hasFocus()) return;
    // The first button steps up, the second one down.
    if (fAlanTipi == atSpin) SpinAdim(Dugme == fMenuDugme ? Spin.Artis : -Spin.Artis);
    if (OnDugmeBasildi) OnDugmeBasildi(this);
    if (fXGrid) {
        try {
            fXGrid->EditorDugmesineBas();
        } catch (...) {
        }
    }
}

void TCustomSpecialEdit::owneraBildir(int mesaj) {
    // The event is posted, so the parent gets it from the event loop after the current handler has
    // ended. A field without a parent tells nobody.
    if (QWidget* w = parentWidget()) QCoreApplication::postEvent(w, new QEvent(mesajTipi(mesaj)));
}

// Opens the popup of the kind and hooks PopupKapandi to its closing. The parent is told and the
// present text and colour are remembered before the read-only test, so both happen for a locked
// field too.
void TCustomSpecialEdit::PopupAc() {
    owneraBildir(WM_AKILLIALAN_POPUP_ACILIYOR);
    Modified_GirisMetni = text();
    Modified_GirisRengi = fRenk;
    if (fReadOnly) return;
    TPopupListe& liste = PopupListe();
    int genislik = width();
    const QFontMetrics fm(liste.font());
    // The list is at least as wide as the field and wide enough for its longest entry plus 8
    // pixels.
    for (const QString& s : fListe)
        genislik = std::max(genislik, fm.horizontalAdvance(s) + 8);
    liste.resize(genislik, liste.height());
    const auto kapandi = [this](QWidget* p) { PopupKapandi(p); };
    if (fAlanTipi == atRenk) {
        TPopupRenk& r = PopupRenk();
        r.RenkTablosuTipi = RenkTablosuTipi;
        r.Renk = fRenk;
        r.OnKapandi = kapandi;
        r.Popup(this, -2, Qt::AlignLeft, -2);
    } else if (fAlanTipi == atTarih) {
        TPopupTakvim& t = PopupTakvim();
        t.Tarih = 0;
        // The check may rewrite the text, for example by completing the year. If the date is not
        // valid, the calendar opens without one.
        if (!text().trimmed().isEmpty() && TarihDogrula(text())) {
            try {
                t.Tarih = Date();
            } catch (const Exception&) {
                t.Tarih = 0;
            }
        }
        t.OnKapandi = kapandi;
        t.Popup(this, -2, Qt::AlignLeft, -2);
    } else {
        if (fAlanTipi == atListe || fAlanTipi == atListeMetin) liste.OnKapandi = kapandi;
        liste.Text = text();
        liste.Items = fListe;
        liste.RenkMetinInAktif = fMetinInAktif;
        liste.RenkMetinAktif = fMetinAktif;
        liste.RenkZeminAktif = fZeminAktif;
        liste.Renk = fZeminInAktif;
        liste.Popup(this, -2, Qt::AlignLeft, -2);
    }
}

void TCustomSpecialEdit::PopupKapandi(QWidget* Popup) {
    owneraBildir(WM_AKILLIALAN_POPUP_KAPANDI);
    // The handlers are taken off all three popups, so a later closing does not call back into this
    // field. It happens before the value is set, which may run foreign event code.
    PopupTakvim().OnKapandi = nullptr;
    PopupListe().OnKapandi = nullptr;
    PopupRenk().OnKapandi = nullptr;
    // A popup closed without a choice has Selected off; the value then stays, while the colours
    // and Modified below are still brought up to date.
    if (fAlanTipi == atTarih && Popup == &PopupTakvim() && PopupTakvim().Selected) {
        DegerDegisecek();
        const QString eski = text();
        SetText(SysUtils::FormatDateTime(QStringLiteral("dd/mm/yyyy"), PopupTakvim().Tarih));
        if (text() != eski && OnSecimDegisti) OnSecimDegisti(this);
    } else if ((fAlanTipi == atListe || fAlanTipi == atListeMetin) && Popup == &PopupListe() &&
               PopupListe().Selected) {
        DegerDegisecek();
        const QString eski = text();
        const int eskiIndeks = fItemIndex;
        SetText(PopupListe().Text);
        fItemIndex = PopupListe().ItemIndex;
        // The index is compared as well, because a list can hold the same text twice.
        if ((text() != eski || fItemIndex != eskiIndeks) && OnSecimDegisti) OnSecimDegisti(this);
    } else if (fAlanTipi == atRenk && Popup == &PopupRenk() && PopupRenk().Selected) {
        DegerDegisecek();
        const TColor eski = fRenk;
        SetRenk(PopupRenk().Renk);
        if (fRenk != eski && OnSecimDegisti) OnSecimDegisti(this);
    }
    if (hasFocus()) {
        renk(fAlanTipi == atRenk ? (fRenk == TColor(-1) ? clWhite : fRenk) : fZeminAktif, fMetinAktif);
        OdakGorunumu();
        if (fAlanTipi == atListeMetin || fAlanTipi == atTarih) selectAll();
    }
    // Compares with what was remembered on opening, and leaves Modified set if it already was.
    Modified =
        Modified || (fAlanTipi == atRenk ? fRenk != Modified_GirisRengi : text() != Modified_GirisMetni);
}

void TCustomSpecialEdit::OdakGorunumu() {
    if (fBorderStyle == bsNone) return;
    if (TdxSkinController::Instance().SkinSet() && hasFocus()) {
        fZeminAktif = RenkT(TdxSkinController::Renk(TSkinRengi::Icerik));
        fMetinAktif = RenkT(TdxSkinController::Renk(TSkinRengi::Yazi));
    }
    // When the active and inactive backgrounds are equal, the focus would not be visible on a list
    // field, so it borrows the selection colours.
    if (hasFocus() && fAlanTipi == atListe && fZeminAktif == fZeminInAktif) {
        QPalette p = palette();
        p.setColor(QPalette::Base, p.color(QPalette::Highlight));
        p.setColor(QPalette::Text, p.color(QPalette::HighlightedText));
        setPalette(p);
    }
    if (PopupListe().isVisible() && fAlanTipi == atListe) renk(fZeminInAktif, fMetinInAktif);
    update();
}

// Reads the date from fixed places of the completed text: "5/3/2024" is first padded to
// "05/03/2024", then day, month and year are taken at 0, 3 and 6. Other kinds and an empty field
// give 0, and an impossible date throws EConvertError.
TDateTime TCustomSpecialEdit::Date() const {
    if (fAlanTipi != atTarih) return 0;
    // The cast is needed because TarihDuzelt may set the century while it completes the year.
    const QString t = const_cast<TCustomSpecialEdit*>(this)->TarihDuzelt(text().trimmed());
    if (t.isEmpty()) return 0;
    bool ok1, ok2, ok3;
    const int y = t.mid(6, 4).toInt(&ok1), m = t.mid(3, 2).toInt(&ok2), d = t.mid(0, 2).toInt(&ok3);
    TDateTime r;
    if (!TryEncodeDate(ok1 ? y : 0, ok2 ? m : 0, ok3 ? d : 0, r))
        throw EConvertError(QStringLiteral("'%1' geçerli bir tarih değil.").arg(t));
    return r;
}

void TCustomSpecialEdit::SetDate(TDateTime Value) {
    if (fAlanTipi != atTarih) return;
    try {
        // If the present text is no valid date, Date() throws; this is caught and the new value is
        // written.
        if (Date() == Value) return;
    } catch (const Exception&) {
    }
    SetText(SysUtils::DateToStr(Value));
    update();
}

int TCustomSpecialEdit::ItemIndex() const {
    if (text().isEmpty()) return -1;
    int i = fItemIndex;
    const QString k = HarfDonustur(text(), true);
    // The text wins over the stored index. Case is ignored by the Turkish rules, the first of
    // equal entries is taken, and a text that is not in the list gives the stored index.
    for (int j = 0; j < fListe.size(); ++j)
        if (HarfDonustur(fListe[j], true) == k) return j;
    return i;
}

void TCustomSpecialEdit::SetItemIndex(int Value) {
    fItemIndex = Value;
    // An index outside the list empties the text, after which ItemIndex() returns -1 whatever was
    // stored.
    if (Value < 0 || Value >= fListe.size())
        SetText(QString());
    else
        SetText(fListe[Value]);
}

bool TCustomSpecialEdit::TumuSecili() const {
    // An empty text counts as fully selected, so callers that need a real selection test for empty
    // themselves.
    return text().isEmpty() ? true : (selectionStart() == 0 && selectedText().size() == text().size());
}

void TCustomSpecialEdit::Clear() {
    fListe.clear();
    fItemIndex = -1;
    if (fAlanTipi == atListe) SetText(QString());
}

// Completes a typed date without checking it. Day and month are padded to two digits and a short
// year is added to YuzYil: with "/" as separator and the century 2000, "5/3/24" becomes
// "05/03/2024".
QString TCustomSpecialEdit::TarihDuzelt(const QString& T) {
    if (T.trimmed() == u"*" && fXGrid && fXGrid->IzgaraKodu() == u"ISLETMEFIS") return QStringLiteral("*");
    int buYil, buAy, buGun;
    DecodeDate(Now(), buYil, buAy, buGun);
    // Takes the century of today, so 2024 gives 2000, unless a working month is in force.
    if (CalisilanAy < 1) YuzYil = buYil / 100 * 100;
    if (T.trimmed().isEmpty()) return QString();
    const QChar ayirici = FormatSettings().DateSeparator;
    QStringList parcalar;
    QString parca;
    // Whatever is not a digit ends a part. The separator added to the text closes the last one.
    for (QChar c : T + ayirici) {
        if (c >= u'0' && c <= u'9') {
            parca += c;
        } else {
            parcalar << parca;
            parca.clear();
        }
    }
    for (int i = 0; i < parcalar.size(); ++i) {
        if (i < 2) {
            parcalar[i] = (QStringLiteral("00") + parcalar[i]).right(2);
        } else {
            if (YuzYil < 1900) YuzYil = 1900;
            const int n = rakamlariAl(parcalar[i]);
            if (n < 1000 && n < YuzYil) parcalar[i] = QString::number(n + YuzYil);
        }
    }
    return parcalar.join(ayirici).left(10);
}

// Checks a date and completes it from the settings or today. It writes the completed text into the
// field even if the date is wrong, so it is not a mere question. Typing "5/3" without settings
// gives the fifth of March of the current year.
bool TCustomSpecialEdit::TarihDogrula(const QString& T0) {
    if (T0 == u"*") return true;
    // Each check completes two-digit years from the century again, whatever an earlier check left.
    CalisilanAy = 0;
    const QString T = TarihDuzelt(T0);
    int buYil, buAy, buGun;
    DecodeDate(Now(), buYil, buAy, buGun);
    int D = rakamlariAl(T.mid(0, 2)), M = rakamlariAl(T.mid(3, 2)), Y = rakamlariAl(T.mid(6, 4));
    // A text without any usable figure counts as no date: the field is emptied and the check
    // passes.
    if (D == 0 && M == 0 && Y == 0) {
        SetText(QString());
        return true;
    }
    if (fAyar) {
        if (Y == 0 && fAyar->CalisilanYil <= 0) Y = buYil;
        CalisilanAy = M == 0 ? fAyar->CalisilanAy : 0;
        YuzYil = Y == 0 ? fAyar->CalisilanYil : fAyar->OtomatikYil;
    } else {
        YuzYil = buYil;
        CalisilanAy = M == 0 ? buAy : 0;
        if (fXGrid && fXGrid->IzgaraAyar()) {
            const TAyar* a = fXGrid->IzgaraAyar();
            if (a->CalisilanAy > 0) CalisilanAy = a->CalisilanAy;
            if (a->CalisilanYil > 0) YuzYil = a->CalisilanYil;
        }
    }
    if (Y == 0) Y = YuzYil;
    if (M == 0) M = CalisilanAy;
    // Later tests overrule earlier ones, so with several faults one part is chosen for the
    // selection below.
    enum { Yok, Gun, Ay, Yil } hata = Yok;
    if (D < 1) hata = Gun;
    if (M < 1 || M > 12) hata = Ay;
    if (Y < 1) hata = Yil;
    // The day is compared with the month's length only once year and month are usable; 31/04 is
    // refused here because April has 30 days.
    if (Y > 0 && M >= 1 && M <= 12 && D > DaysInMonth(Y, M)) hata = Gun;
    const QChar ayirici = FormatSettings().DateSeparator;
    SetText(TarihDuzelt(QString::number(D) + ayirici + QString::number(M) + ayirici + QString::number(Y)));
    if (hata == Yok) return true;
    QApplication::beep();
    // While the field is being left, focusOutEvent brings the focus back itself once the change
    // has finished.
    if (!fCikista) setFocus();
    // The text was padded above, so day, month and year stand at 0, 3 and 6.
    if (hata == Gun) setSelection(0, 2);
    if (hata == Ay) setSelection(3, 2);
    if (hata == Yil) setSelection(6, 4);
    return false;
}

bool TCustomSpecialEdit::GecerliTarih() {
    return TarihDogrula(text());
}

bool TCustomSpecialEdit::SpinAraligiUygun() {
    // Equal limits mean that there is no range.
    if (Spin.Min == Spin.Max) return true;
    const long double v = Extended();
    if (v >= Spin.Min && v <= Spin.Max) return true;
    QApplication::beep();
    selectAll();
    return false;
}

void TCustomSpecialEdit::SpinAdim(double A) {
    DegerDegisecek();
    long double x = Extended() + A;
    // Stops at the limit instead of refusing the step: 9 plus 2 in the range 0 to 10 gives 10.
    // Spin.Min must not be above Spin.Max, as std::clamp requires.
    if (Spin.Min != Spin.Max) x = std::clamp<long double>(x, Spin.Min, Spin.Max);
    if (x != Extended()) SetExtended(x);
    Modified = true;
    if (OnSecimDegisti)
        OnSecimDegisti(this);
    else if (OnChange)
        OnChange(this);
}

// Runs after a text change from whichever source. A money text is regrouped first and the caret
// put back behind the same digit; then OnChange and the grid get the text.
void TCustomSpecialEdit::degisti() {
    // The flag suppresses a single change and resets itself.
    if (fDegismesin) {
        fDegismesin = false;
        return;
    }
    if (fAlanTipi == atPara) {
        const QString t = text();
        const int caret = cursorPosition();
        // Counts the characters before the caret apart from blanks, minus and opening parenthesis.
        // Those may come and go with the regrouping, while the counted ones keep their order.
        int N = 0;
        for (int i = 0; i < caret && i < t.size(); ++i)
            if (t[i] != u' ' && t[i] != u'-' && t[i] != u'(') ++N;
        // Accounting parentheses stay around the grouped number while typing; what is typed
        // goes before the closing one.
        const bool parantez = parantezli(t);
        const QString ic = parantez && t.endsWith(u')') ? t.chopped(1) : t;
        const QChar son = ic.isEmpty() ? QChar() : ic.back();
        QStringList parcalar;
        QString p;
        for (QChar c : ic + u',') {
            if (c == u',' || c == u'.' || c == u'\'') {
                if (!p.isEmpty()) parcalar << p;
                p.clear();
            } else {
                p += c;
            }
        }
        const QString kesir = parcalar.size() > 1 ? parcalar[1] : QString();
        QString G = BinlikAyir(gosterilenSayi(t));
        if (parantez && !G.isEmpty()) G = u'(' + G + u')';
        // A text that ends in a comma or dot is left alone, since regrouping "12," would give "12"
        // and swallow the mark just typed.
        if (son != u',' && son != u'.' && G != t) {
            qsizetype K = t.indexOf(QRegularExpression(QStringLiteral("[.,]"))) + 1;
            // With the caret further into the decimals the text also stays as typed, so "12,50"
            // does not lose its zero.
            if (K == 0 || K >= N) {
                // BinlikAyir drops a fraction of zeros, so it is put back: typing 4 into "123,00"
                // gives "1234,00", which becomes "1 234,00".
                if (!kesir.isEmpty() && SayiOku(kesir) == 0)
                    G.insert(parantez ? G.size() - 1 : G.size(), FormatSettings().DecimalSeparator + kesir);
                SetText(G);
                const QString y = text();
                int pos = 0, sayac = 0;
                // Walks to the place that has N counted characters before it. "1234" with the
                // caret at its end has N = 4, and in "1 234" that is position 5.
                while (pos < y.size() && sayac < N) {
                    if (y[pos] != u' ' && y[pos] != u'-' && y[pos] != u'(') ++sayac;
                    ++pos;
                }
                // A lone "0" gets the caret behind it; the 2 is cut to the text's length in the
                // next line.
                if (fSifir && y.size() == 1) pos = 2;
                setCursorPosition(std::min<int>(pos, int(y.size())));
                return; // the nested change has already done the rest
            }
        }
    }
    if (OnChange) OnChange(this);
    if (fXGrid) {
        try {
            // The grid's cell follows the text with each change, not only when the field is left.
            fXGrid->HucreyeYaz(text());
        } catch (...) {
        }
    }
}

void TCustomSpecialEdit::isaretDegistir() {
    // SetText turns the "b" into "X" when the field does not use the symbol font.
    SetText(text().trimmed().isEmpty() ? QStringLiteral("b") : QString());
    end(false);
}

void TCustomSpecialEdit::sonrakiAlan(bool geri) {
    focusNextPrevChild(!geri);
}

// Key down; true when the key is consumed.
bool TCustomSpecialEdit::tusAsagi(QKeyEvent* e) {
    const int key = e->key();
    const bool alt = e->modifiers() & Qt::AltModifier, ctrl = e->modifiers() & Qt::ControlModifier,
               shift = e->modifiers() & Qt::ShiftModifier;
    // Remembered for keyReleaseEvent, which reports a choice in a list only if the index has moved
    // since.
    OldItemIndex = fItemIndex;
    KeyPressed = true;
    if (fKeyDownYok) {
        fKeyDownYok = false;
        return true;
    }
    // These keys can leave the cell in a grid, so spin and date fields check their value before
    // letting them through.
    const bool gezinme = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab ||
                         key == Qt::Key_Backtab || key == Qt::Key_Left || key == Qt::Key_Right ||
                         key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
                         key == Qt::Key_PageDown || key == Qt::Key_Home || key == Qt::Key_End;
    const bool popupTuru =
        fAlanTipi == atTarih || fAlanTipi == atListe || fAlanTipi == atListeMetin || fAlanTipi == atRenk;
    bool izgaraGorsun = true;
    // Alt+Down opens the popup, so the grid must not get to see it first.
    if ((fAlanTipi == atListe || fAlanTipi == atListeMetin || fAlanTipi == atRenk || fAlanTipi == atTarih) &&
        alt && key == Qt::Key_Down)
        izgaraGorsun = false;
    if (fXGrid && fAlanTipi == atSpin && gezinme && !SpinAraligiUygun()) return true;
    if (fXGrid && fAlanTipi == atTarih && gezinme && !(Yildiz && text() == u"*") && !TarihDogrula(text()))
        return true;
    // A mark field has no caret to move, so Left and Right go to the neighbouring cell.
    if (fAlanTipi == atIsaret && fXGrid && (key == Qt::Key_Left || key == Qt::Key_Right)) {
        fXGrid->EditorGizle();
        fXGrid->Hareket(key == Qt::Key_Right);
        return true;
    }
    // The grid gets the key before the field's own rules, except while a popup list is open, which
    // needs the keys itself.
    if (fXGrid && !PopupListe().isVisible() && izgaraGorsun &&
        fXGrid->EditorKeyDown(this, VkFromQtKey(key, e->modifiers()), ShiftDurumu(e->modifiers())))
        return true;
    if (popupTuru && alt && key == Qt::Key_Down) {
        PopupAc();
        return true;
    }
    if (popupTuru && alt && key == Qt::Key_Up) return true;
    if (fAlanTipi == atRenk && key == Qt::Key_Space && !ctrl && !alt) {
        PopupAc();
        return true;
    }
    if (fAlanTipi == atSpin && !fXGrid && alt && (key == Qt::Key_Up || key == Qt::Key_Down)) {
        SpinAdim(key == Qt::Key_Up ? Spin.Artis : -Spin.Artis);
        return true;
    }
    // Steps through the list without opening it and stops at both ends. Up and Down do this only
    // if they are not set to move between fields, while Left and Right do it either way.
    if (fAlanTipi == atListe && !fListe.isEmpty() && !alt) {
        int i = fItemIndex;
        if (key == Qt::Key_Left || (key == Qt::Key_Up && !GecisTuslari)) i = std::max(0, i - 1);
        if (key == Qt::Key_Right || (key == Qt::Key_Down && !GecisTuslari))
            i = std::min(int(fListe.size()) - 1, i + 1);
        if (i != fItemIndex) {
            fItemIndex = i;
            SetText(fListe[i]);
        }
        if (!GecisTuslari && (key == Qt::Key_Up || key == Qt::Key_Down)) return true;
    }
    // Space alone opens a list or presses the choice button. With Ctrl or Alt it does the same for
    // the other kinds, where a plain space may be text.
    if (key == Qt::Key_Space) {
        if (!ctrl && !alt) {
            if (fAlanTipi == atListe) {
                PopupAc();
                return true;
            }
            if (fAlanTipi == atMetinSecim) {
                if (OnDugmeBasildi) OnDugmeBasildi(this);
                return true;
            }
        } else {
            if (popupTuru)
                PopupAc();
            else if (OnDugmeBasildi)
                OnDugmeBasildi(this);
            else if (fXGrid)
                fXGrid->EditorDugmesineBas();
            return true;
        }
    }
    // Left unhandled on purpose, so that cokSatirTusu can insert the new line.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && CokSatir() && (!GecisTuslari || ctrl))
        return false;
    if (key == Qt::Key_Insert && !shift && !ctrl) fInsert = !fInsert;
    // Inside a grid the moving is left to the grid, which has already seen the key above.
    if (GecisTuslari && !fXGrid) {
        if ((key == Qt::Key_Up || key == Qt::Key_Down) && !CokSatir() && !alt) {
            sonrakiAlan(key == Qt::Key_Up);
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            sonrakiAlan(false);
            return true;
        }
    }
    if (!WantTabs && (key == Qt::Key_Tab || key == Qt::Key_Backtab)) {
        sonrakiAlan(key == Qt::Key_Backtab || shift);
        return true;
    }
    if (fAlanTipi == atListe || fAlanTipi == atRenk || fAlanTipi == atMetinSecim || fAlanTipi == atIsaret)
        end(false);
    // Keys are swallowed here so that a locked field does not react to them, but the moving and
    // popup keys above have had their turn.
    if (fReadOnly) return !(key == Qt::Key_C && ctrl); // copying stays possible
    return false;
}

// Key press of one character; false when the character is dropped. k may be changed.
bool TCustomSpecialEdit::karakterBasildi(QKeyEvent* e, QString& k) {
    // Input of several characters, as from an input method, is passed on as it is.
    if (k.size() != 1) return true;
    QChar c = k[0];
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    if (c == u' ' && ctrl) return false;
    if (c == u'\r' || c == u'\n') {
        if (fXGrid) return false;
        if (GecisTuslari && !ctrl) return false;
    }
    if (fKeyDownYok) {
        fKeyDownYok = false;
        return true;
    }
    if (fAlanTipi == atIsaret) {
        if (c == u' ') isaretDegistir();
        return false;
    }
    const int P = cursorPosition();
    const QString t = text();
    switch (fKarakterTipi) {
    case ktBuyuk:
        c = harf(c, true);
        break;
    case ktKucuk:
        c = harf(c, false);
        break;
    case ktIlkHarfBuyuk:
    case ktSadeceIlkHarfBuyuk:
        if (fKarakterTipi == ktSadeceIlkHarfBuyuk) c = harf(c, false);
        // A letter is raised at the start of a word, at the start of the text, and when it
        // replaces the whole text.
        if ((P > 0 && kelimeAyirici(t[P - 1])) || t.isEmpty() || P == 0 || TumuSecili()) c = harf(c, true);
        break;
    default:
        break;
    }
    k = QString(c);
    const bool tumu = TumuSecili() && !t.isEmpty();
    // The star is accepted only as the whole content, so the field has to be empty or fully
    // selected.
    const bool yildiz = c == u'*' && (tumu || t.isEmpty());
    if (!(fAlanTipi == atHesapKodu && Yildiz && (t.isEmpty() || tumu))) {
        const bool sayiTuru = fAlanTipi == atSayi || fAlanTipi == atPara || fAlanTipi == atHesapKodu ||
                              fAlanTipi == atRakkam || fAlanTipi == atTarih;
        // Once the field holds the star, no printable character may join it.
        if (sayiTuru && t.trimmed() == u"*" && c.unicode() >= 32) return false;
        if (fAlanTipi == atSayi || fAlanTipi == atPara) {
            if (!(yildiz && Yildiz)) {
                if (!(c.isDigit() || c == u'.' || c == u',' || c == u'\b' || c == u'-' || c == u'(' ||
                      c == u')'))
                    return false;
                // The sign keys work at any caret position and act as switches: "12" becomes "-12"
                // and, on the next minus, "12" again. A parenthesis wraps the text, and either key
                // takes existing parentheses away.
                if ((c == u'-' || c == u'(' || c == u')') && !tumu) {
                    int oncekiler = 0;
                    for (int i = 0; i < P; ++i)
                        if (t[i] != u' ' && t[i] != u'-' && t[i] != u'(') ++oncekiler;
                    QString y = t;
                    if (c == u'-') {
                        if (y.startsWith(u'('))
                            y = y.mid(1, y.size() - 2);
                        else if (y.startsWith(u'-'))
                            y.remove(0, 1);
                        else
                            y.prepend(u'-');
                    } else {
                        if (y.startsWith(u'('))
                            y = y.mid(1, y.size() - 2);
                        else
                            y = u'(' + y + u')';
                    }
                    setText(y);
                    int pos = 0, sayac = 0;
                    // Puts the caret back behind the same digits: with "12" and the caret at its
                    // end, "(12)" gets it at 3, before the closing parenthesis.
                    while (pos < y.size() && sayac < oncekiler) {
                        if (y[pos] != u' ' && y[pos] != u'-' && y[pos] != u'(') ++sayac;
                        ++pos;
                    }
                    setCursorPosition(pos);
                    return false;
                }
                // A second decimal mark is refused, whether it is a dot or a comma.
                if ((c == u'.' || c == u',') && (t.contains(u'.') || t.contains(u','))) return false;
            }
        }
        if (fAlanTipi == atRakkam && !(yildiz && Yildiz) && !(c.isDigit() || c == u'\b')) return false;
        if (fAlanTipi == atHesapKodu) {
            if (c == u' ' && t.trimmed().isEmpty()) return false;
            if (!(yildiz && Yildiz)) {
                const bool ozel = c == u'/' || c == u'%' || c == u'\b' || c == u'\t' || c == u'\r';
                // Account codes are divided by blanks, so other punctuation in these ranges
                // becomes one: typing "120.01" gives "120 01". The next tests refuse a leading
                // blank and two in a row.
                if (!ozel && (c.unicode() < u'0' || (c >= u':' && c <= u'?'))) c = u' ';
                if (c == u' ' && P > 0 && t[P - 1] == u' ') return false;
                if (c == u' ' && t.trimmed().isEmpty()) return false;
                k = QString(c);
            }
        }
    }
    // Overwrite mode replaces the character under the caret itself and reports it as dropped, so
    // the base edit does not insert it again.
    if (!fInsert && c.unicode() > 30 && c != u'\b' && P < t.size() && !fReadOnly && !fListeReadOnly) {
        QString y = t;
        y[P] = c;
        SetText(y);
        setCursorPosition(P + 1);
        return false;
    }
    if (!WantTabs && c == u'\t') return false;
    if (!CokSatir() && c == u'\r') return false;
    // A typed letter jumps to the next entry that begins with it, going on from the start after
    // the end. With Ada, Ali, Bora and Ada chosen, "a" picks Ali and another "a" picks Ada again.
    if (fAlanTipi == atListe && !fListe.isEmpty() && c != u' ') {
        const QChar aranan = harf(c, true);
        const auto eslesir = [&](int i) {
            return !fListe[i].isEmpty() && harf(fListe[i][0], true) == aranan;
        };
        int bulunan = -1;
        for (int i = fItemIndex + 1; i < fListe.size() && bulunan < 0; ++i)
            if (eslesir(i)) bulunan = i;
        for (int i = 0; i <= fItemIndex && i < fListe.size() && bulunan < 0; ++i)
            if (eslesir(i)) bulunan = i;
        if (bulunan >= 0) {
            fItemIndex = bulunan;
            SetText(fListe[bulunan]);
        }
        return false;
    }
    if (fAlanTipi == atRenk) return false;
    if (fReadOnly || fListeReadOnly) return false;
    // Adds the separator before the third and fifth digit: a 1 typed after "05" first makes "05/",
    // and the base edit then adds the digit.
    if (fAlanTipi == atTarih && c.isDigit() && !t.isEmpty() && t.back().isDigit() &&
        (t.size() == 2 || t.size() == 5) && !hasSelectedText()) {
        setText(t + FormatSettings().DateSeparator);
        end(false);
    }
    return true;
}

bool TCustomSpecialEdit::event(QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // The base class would use Tab to move the focus before keyPressEvent sees it; sent there
        // directly, it obeys the grid and WantTabs.
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
            keyPressEvent(k);
            return true;
        }
    }
    if (e->type() == mesajTipi(WM_AKILLIALAN_POPUP_AC)) {
        PopupAc();
        return true;
    }
    if (e->type() == QEvent::ShortcutOverride) {
        // Alt+Down and the spin keys belong to the field, not to a window shortcut.
        auto* k = static_cast<QKeyEvent*>(e);
        if ((k->modifiers() & Qt::AltModifier) && (k->key() == Qt::Key_Down || k->key() == Qt::Key_Up)) {
            e->accept();
            return true;
        }
    }
    return QLineEdit::event(e);
}

// A key goes through the key rules, then the character rules, and what is left goes to the base
// edit. Characters with Ctrl or Alt skip the character rules, so shortcuts such as copying keep
// working.
void TCustomSpecialEdit::keyPressEvent(QKeyEvent* e) {
    if (tusAsagi(e)) {
        e->accept();
        return;
    }
    QString k = e->text();
    if (!k.isEmpty() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        if (!karakterBasildi(e, k)) {
            e->accept();
            return;
        }
        if (k != e->text()) {
            // The base edit inserts the text carried by the event, so a changed character needs a
            // new event.
            QKeyEvent yeni(QEvent::KeyPress, e->key(), e->modifiers(), k, e->isAutoRepeat(),
                           ushort(e->count()));
            QLineEdit::keyPressEvent(&yeni);
            return;
        }
    } else if (!k.isEmpty() && (e->modifiers() & Qt::ControlModifier) && k == u" ") {
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void TCustomSpecialEdit::keyReleaseEvent(QKeyEvent* e) {
    const int key = e->key();
    static const QList<int> icerikDisi = {
        Qt::Key_Menu,      Qt::Key_Super_R, Qt::Key_Return,   Qt::Key_Enter,   Qt::Key_Pause,
        Qt::Key_CapsLock,  Qt::Key_Shift,   Qt::Key_Control,  Qt::Key_Tab,     Qt::Key_Backtab,
        Qt::Key_Insert,    Qt::Key_PageUp,  Qt::Key_PageDown, Qt::Key_NumLock, Qt::Key_ScrollLock,
        Qt::Key_Backspace, Qt::Key_Delete,  Qt::Key_Left,     Qt::Key_Right,   Qt::Key_Up,
        Qt::Key_Down,      Qt::Key_Home,    Qt::Key_End};
    const bool icerik = !icerikDisi.contains(key) &&
                        !(e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) && !e->text().isEmpty();
    // Completion waits for the release because the typed character is in the text by then.
    if (icerik && OtomatikTamamlama && !fListe.isEmpty() && fAlanTipi != atListe) {
        const int caret = cursorPosition();
        const QString P = HarfDonustur(text().left(caret), true);
        if (!P.isEmpty())
            for (const QString& s : fListe)
                if (HarfDonustur(s.left(P.size()), true) == P) {
                    SetText(s);
                    // The negative length selects backwards from the end: "An" completed to
                    // "Ankara" gives setSelection(6, -4), so "kara" is selected, the caret stays
                    // at 2 and the next letter replaces the proposal.
                    setSelection(int(s.size()), caret - int(s.size()));
                    break;
                }
    }
    if (key != Qt::Key_Tab && key != Qt::Key_Return && key != Qt::Key_Enter) Modified = true;
    // A release can arrive without its press when the focus came in between; such a key is not
    // reported.
    if (KeyPressed && OnSecimDegisti) {
        if (fAlanTipi != atListe || fItemIndex != OldItemIndex) OnSecimDegisti(this);
    }
    KeyPressed = false;
    OldItemIndex = fItemIndex;
    QLineEdit::keyReleaseEvent(e);
}

void TCustomSpecialEdit::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    // Coming back from a popup or another window does not count as entering the field, so text and
    // selection stay as they were.
    if (e->reason() == Qt::PopupFocusReason || e->reason() == Qt::ActiveWindowFocusReason) return;
    // No forced decimals while typing; focusOutEvent turns them on again.
    fOndalikKontroluYap = false;
    if (fXGrid) {
        try {
            // In a grid the cell is the source, so the editor starts with the cell's present text.
            SetText(fXGrid->HucreMetni());
        } catch (...) {
        }
    }
    if (AutoSelect && fAlanTipi != atListe) selectAll();
    fInsert = true;
    if (fAlanTipi == atIsaret && fXGrid) {
        fZeminAktif = fXGrid->SecimRengi();
        fMetinAktif = fXGrid->SecimMetinRengi();
    }
    if (fSifir && (fAlanTipi == atPara || fAlanTipi == atSpin) && text() == u"0") SetText(QString());
    if (fAlanTipi != atRenk)
        renk(fZeminAktif, fMetinAktif);
    else if (fRenk == TColor(-1))
        renk(clWhite, clBlack);
    else
        renk(fRenk, fMetinAktif);
    SetEditRect();
    OdakGorunumu();
}

// Finishes the value in a fixed order: decimals first, then the date and range checks, then the
// colours and the grid. A refused value returns early and gets the focus back, so the later steps
// do not run for it.
void TCustomSpecialEdit::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    if (e->reason() == Qt::PopupFocusReason || e->reason() == Qt::ActiveWindowFocusReason) return;
    fOndalikKontroluYap = true;
    SetText(text());
    const auto kal = [this] {
        // Leaving is refused: the focus comes back once the focus change has finished.
        const int bas = selectionStart(), uzunluk = int(selectedText().size());
        // The field is the timer's context object, so nothing is called if it is destroyed before
        // the timer fires.
        QTimer::singleShot(0, this, [this, bas, uzunluk] {
            setFocus(Qt::OtherFocusReason);
            if (bas >= 0) setSelection(bas, uzunluk); // the faulty part stays selected
        });
    };
    if (fAlanTipi == atTarih && !(Yildiz && text() == u"*")) {
        try {
            fCikista = true;
            const bool gecerli = TarihDogrula(text());
            fCikista = false;
            if (!gecerli) return kal();
            // The check lets a star pass; in a field that does not allow it, it is cleared here.
            SetText(text() == u"*" ? QString() : TarihDuzelt(text()));
        } catch (...) {
            fCikista = false;
        }
    }
    if (fAlanTipi == atSpin && !SpinAraligiUygun()) return kal();
    if (fAlanTipi != atRenk)
        renk(fZeminInAktif, fMetinInAktif);
    else if (fZeminAktif == TColor(-1) || fRenk == TColor(-1))
        renk(clWhite, fMetinInAktif);
    else
        renk(fRenk, fMetinInAktif);
    SetEditRect();
    if (fXGrid) {
        try {
            fXGrid->HucreyeYaz(text());
            QWidget* aktif = QApplication::focusWidget();
            // The editor hides itself when the focus went anywhere but to the grid widget.
            if (aktif != fXGrid->IzgaraWidget()) hide();
        } catch (...) {
        }
    }
}

void TCustomSpecialEdit::mousePressEvent(QMouseEvent* e) {
    // Taken before the base handler and setFocus can change it: the first click gives the focus,
    // and a click on an already focused field opens the popup.
    const bool odaktaydi = hasFocus();
    QLineEdit::mousePressEvent(e);
    if (focusPolicy() != Qt::NoFocus && isEnabled()) setFocus(Qt::MouseFocusReason);
    if (e->button() == Qt::LeftButton && odaktaydi && (fAlanTipi == atListe || fAlanTipi == atRenk) &&
        !PopupListe().isVisible() && !PopupRenk().isVisible())
        PopupAc();
}

void TCustomSpecialEdit::mouseReleaseEvent(QMouseEvent* e) {
    if (fAlanTipi == atIsaret && e->button() == Qt::LeftButton) isaretDegistir();
    QLineEdit::mouseReleaseEvent(e);
}

void TCustomSpecialEdit::mouseDoubleClickEvent(QMouseEvent* e) {
    // These fields have no text to select by mouse, or are locked, so the word selection of the
    // base class is held back; mouseMoveEvent does the same for dragging.
    if (fAlanTipi == atIsaret || fReadOnly || fAlanTipi == atListe || fAlanTipi == atRenk) return;
    QLineEdit::mouseDoubleClickEvent(e);
}

void TCustomSpecialEdit::mouseMoveEvent(QMouseEvent* e) {
    if (fAlanTipi == atIsaret || fReadOnly || fAlanTipi == atListe || fAlanTipi == atRenk) return;
    QLineEdit::mouseMoveEvent(e);
}

QMenu* TCustomSpecialEdit::DuzenMenusu() {
    QMenu& m = ortakMenu();
    // Clearing the shared menu deletes the actions of the field that used it last, together with
    // their connections.
    m.clear();
    const bool dolu = !text().isEmpty();
    const auto ekle = [&](const QString& baslik, const QString& kisayol, bool acik, auto eylem) {
        QAction* a = m.addAction(baslik);
        if (!kisayol.isEmpty()) a->setShortcut(QKeySequence(kisayol));
        a->setShortcutVisibleInContextMenu(true);
        a->setEnabled(acik);
        QObject::connect(a, &QAction::triggered, this, eylem);
    };
    ekle(QStringLiteral("Geri Al"), QStringLiteral("Alt+Backspace"), isUndoAvailable(), [this] { undo(); });
    m.addSeparator();
    ekle(QStringLiteral("Kes"), QStringLiteral("Ctrl+X"), dolu, [this] { cut(); });
    ekle(QStringLiteral("Koplaya"), QStringLiteral("Ctrl+C"), dolu, [this] { copy(); });
    ekle(QStringLiteral("Yapıştır"), QStringLiteral("Ctrl+V"), !QApplication::clipboard()->text().isEmpty(),
         [this] {
             paste();
             // Pasting from the menu causes no key release, which would otherwise set Modified and
             // report the change.
             Modified = true;
             if (OnSecimDegisti) OnSecimDegisti(this);
         });
    m.addSeparator();
    ekle(QStringLiteral("Tümünü Seç"), QString(), dolu, [this] { selectAll(); });
    return &m;
}

void TCustomSpecialEdit::contextMenuEvent(QContextMenuEvent* e) {
    DuzenMenusu()->exec(e->globalPos());
}

void TCustomSpecialEdit::resizeEvent(QResizeEvent* e) {
    QLineEdit::resizeEvent(e);
    DugmeleriYerlestir();
}

void TCustomSpecialEdit::showEvent(QShowEvent* e) {
    QLineEdit::showEvent(e);
    // The buttons count as visible only once the field is shown, so the layout and the margin are
    // worked out again here.
    DugmeleriYerlestir();
}

void TCustomSpecialEdit::changeEvent(QEvent* e) {
    QLineEdit::changeEvent(e);
    if (e->type() == QEvent::EnabledChange) SetReadOnly(fReadOnly); // the buttons follow
}

void TCustomSpecialEdit::paintEvent(QPaintEvent* e) {
    if (fAlanTipi == atIsaret) {
        // The check mark of the symbol font, drawn.
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Base));
        if (text() == u"b" || text() == u"X") {
            QPen kalem(palette().color(QPalette::Text), 2);
            p.setPen(kalem);
            p.setRenderHint(QPainter::Antialiasing);
            // The mark is drawn in a centred square as high as the field allows: 121 by 19 leaves
            // 113 by 11, so s is 11.
            const QRectF r = QRectF(rect()).adjusted(4, 4, -4, -4);
            const double s = std::min(r.width(), r.height());
            const QPointF o(r.center().x() - s / 2, r.center().y() - s / 2);
            p.drawPolyline(QPolygonF({o + QPointF(0.1 * s, 0.55 * s), o + QPointF(0.4 * s, 0.85 * s),
                                      o + QPointF(0.95 * s, 0.15 * s)}));
        }
    } else {
        QLineEdit::paintEvent(e);
    }
    // The painter above has ended with its block; a widget can have only one active painter at a
    // time.
    QPainter p(this);
    if (fAlanTipi == atRenk) {
        // The colour frame ends before the button if one is shown. It is two lines thick, or one
        // in a field of at most 11 pixels in height.
        const int sag = fMenuDugme && fMenuDugme->isVisible() ? fMenuDugme->x() : width();
        const TColor c = fRenk == TColor(-1) ? fZeminInAktif
                                             : (hasFocus() ? MURCONST::RenkAcKoyu(fRenk, -48, false) : fRenk);
        p.setPen(RenkQ(c));
        p.drawRect(QRect(QPoint(2, 2), QPoint(sag - 3, height() - 3)));
        if (height() > 11) p.drawRect(QRect(QPoint(3, 3), QPoint(sag - 4, height() - 4)));
    }
    if (fBorderStyle == bsNone) return;
    // drawRect with a one-pixel pen covers one pixel more to the right and below, so the rectangle
    // is made smaller to stay inside the field.
    const QRect r = rect().adjusted(0, 0, -1, -1);
    if (TdxSkinController::Instance().SkinSet()) {
        p.setPen(TdxSkinController::Renk(TSkinRengi::Cerceve));
        p.drawRect(r);
        p.setPen(isEnabled() ? palette().color(QPalette::Base)
                             : TdxSkinController::Renk(TSkinRengi::PasifYazi));
        p.drawRect(r.adjusted(1, 1, -1, -1));
        return;
    }
    if (XPStyle || fBorderStyle == bsFrame) {
        p.setPen(XPStyle ? QColor(0xC0, 0xC0, 0xC0) : RenkQ(fCerceveRengi));
        p.drawRect(r);
        return;
    }
    // The sunken frame: outer lines from the owner's colour, inner ones from the field's.
    const TColor sahip = parentWidget() ? RenkT(parentWidget()->palette().color(QPalette::Window)) : clWhite;
    const TColor ic = RenkT(palette().color(QPalette::Base));
    p.setPen(RenkQ(MURCONST::RenkAcKoyu(sahip, -80, false)));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(RenkQ(MURCONST::RenkAcKoyu(sahip, 64, false)));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.setPen(RenkQ(fZeminInAktif));
    p.drawLine(r.left() + 1, r.top() + 1, r.right() - 1, r.top() + 1);
    p.drawLine(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom() - 1);
    // The inner lower and right lines vanish into the background while the field is focused and
    // are darker than it otherwise.
    p.setPen(RenkQ(hasFocus() ? ic : MURCONST::RenkAcKoyu(ic, -48, false)));
    p.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
    p.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);
}
