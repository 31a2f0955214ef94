/*
 * Checks account codes and identity or tax numbers typed into filter lookup boxes. Keys are
 * filtered one by one in the editors' DoEditKeyPress; the finished text goes through
 * ValidateDisplayValue of the properties, which runs the inherited check, calls OnValidateBasladi,
 * turns the text into a key with AramaKodu and looks it up. Both checks depend on HesapSecici():
 * when it offers no lookup, the drop-down list alone decides. An unknown code may be rescued by
 * OnYeniOgeEkle or, without such a handler, by opening a new record. The account check also leaves
 * IlgiliTCVergiNo and YeniHesapAdi in the properties.
 */
#include "ui/framework/VxFilterHesapKodu.h"

#include "core/lib/Cevirmeler.h"
#include "core/lib/Donusumler.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

namespace MurvaExpress {

namespace {

QString Tirnakli(const QString& Metin) {
    return u'"' + Metin + u'"';
}

bool RakamMi(const QString& Metin) {
    // An empty text counts as all digits, which is why both number checks test the length first.
    return std::all_of(Metin.begin(), Metin.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

// ---- the outside check's shared part ------------------------------------------------------------

bool TvxFilterDisKontrolProperties::HesapAcmaOtomatik() const {
    // The setting has no field of its own: the button with this tag is the setting, so taking it
    // out of Buttons by other means turns it off too.
    return ButtonIndexByTag(HesapAcmaDugmesiEtiketi) >= 0;
}

void TvxFilterDisKontrolProperties::SetHesapAcmaOtomatik(bool Value) {
    Buttons.removeIf([](const TcxEditButton& b) { return b.Tag == HesapAcmaDugmesiEtiketi; });
    if (!Value) return;
    TcxEditButton b;
    b.Kind = bkEllipsis;
    b.Hint = QStringLiteral("Düzenle / Ekle");
    b.Tag = HesapAcmaDugmesiEtiketi;
    b.Visible = true;
    Buttons << b;
}

// Gives the key of the row the typed text belongs to, for lists that show one field and key on
// another. Text that matches no row comes back unchanged, so the caller's lookup still runs with
// what was typed.
QString TvxFilterDisKontrolProperties::AramaKodu(const QString& Kod) const {
    if (KeyFieldNames.compare(ListField() ? ListField()->FieldName() : QString(), Qt::CaseInsensitive) == 0)
        return Kod;
    const int r = KayitBul(Variant(Kod), false);
    return r >= 0 ? Donusumler::VarMetin(KeyOf(r)) : Kod;
}

bool TvxFilterDisKontrolProperties::ListedeVar(const QString& Kod) const {
    return KayitBul(Variant(Kod), false) >= 0;
}

// ---- account codes ------------------------------------------------------------------------------

TvxFilterHesapKoduProperties::TvxFilterHesapKoduProperties() {
    CalisilanDefterTuruDegisti();
}

TcxCustomEdit* TvxFilterHesapKoduProperties::CreateEdit(QWidget* parent, bool inPlace) const {
    return new TvxFilterHesapKodu(std::make_unique<TvxFilterHesapKoduProperties>(*this), parent, inPlace);
}

int TvxFilterHesapKoduProperties::Defter() const {
    switch (fDefterTuru) {
    case fhdfOtomatik:
        return HesapSecici().CalisilanDefterTuru();
    case fhdfMuhasebe:
        return 1;
    case fhdfIsletme:
        return 2;
    case fhdfOzel:
        return 3;
    }
    return 0;
}

void TvxFilterHesapKoduProperties::SetDefterTuru(TFilterHesapKoduDefterTuru Value) {
    fDefterTuru = Value;
    CalisilanDefterTuruDegisti();
}

void TvxFilterHesapKoduProperties::CalisilanDefterTuruDegisti() {
    const int d = Defter();
    // Ledgers 1 and 2 have a list to load; for other numbers the list already present is left as
    // it is.
    if (d == 1 || d == 2) HesapSecici().HesapListesi(uint8_t(d), this);
}

void TvxFilterHesapKoduProperties::ValidateDisplayValue(Variant& DisplayValue, QString& ErrorText,
                                                        bool& Error, TcxCustomEdit* edit) const {
    TvxFilterDisKontrolProperties::ValidateDisplayValue(DisplayValue, ErrorText, Error, edit);
    // Cleared before the early return, so a failure there leaves no name from a previous check.
    YeniHesapAdi.clear();
    if (Error) return;
    if (OnValidateBasladi) OnValidateBasladi(DisplayValue, ErrorText, Error);
    const QString metin = Donusumler::VarMetin(DisplayValue);
    // A template of codes is the screen's to check, and only where it asks for templates.
    if (SablonKabul && metin.contains(u'@')) {
        Error = false;
        ErrorText.clear();
        return;
    }

    IlgiliTCVergiNo.clear();
    const QStringList parcalar = Donusumler::MetniParcala(metin, QStringLiteral(" ."), true);
    // A last part counts as an identity or tax number from ten characters on, since those have 11
    // and 10 digits; shorter parts are ordinary sub-codes.
    if (parcalar.size() >= 2 && parcalar.last().size() > 9) IlgiliTCVergiNo = parcalar.last();

    const QString ret = Tirnakli(metin) + QStringLiteral(" değeri geçersizdir");
    const QString kod = metin.trimmed();
    const QString arama = AramaKodu(kod);
    THesapSeciciArayuzu& secici = HesapSecici();
    const bool hookVar = secici.HesapPlaniVar();
    if (!kod.isEmpty() && !hookVar) {
        // Without the chart's hooks the list alone decides.
        if (!ListedeVar(kod)) {
            Error = true;
            ErrorText = ret;
        }
    } else if (!kod.isEmpty()) {
        ErrorText.clear();
        VxHesapPlaniHesapBilgisi bilgi;
        const int defter = Defter();
        if (defter == 1 || defter == 2) secici.HesapBul(uint8_t(defter), arama, FirmaKodu, bilgi, Yil);
        // An unknown account whose code ends in such a number can take its name from the identity
        // record. If there is none, KimlikAc may open one, and the second KimlikBul then reads it.
        if (!bilgi.Bulundu && !IlgiliTCVergiNo.isEmpty() && secici.KimlikAramaVar()) {
            VxKimlikNoBilgisi kimlik;
            secici.KimlikBul(IlgiliTCVergiNo, kimlik);
            if (!kimlik.Bulundu && secici.KimlikAc(edit, IlgiliTCVergiNo))
                secici.KimlikBul(IlgiliTCVergiNo, kimlik);
            if (kimlik.Bulundu) YeniHesapAdi = kimlik.Unvani;
        }
        // hpstYeni accepts a code the chart does not have. It has no row in the table below, so no
        // account type is demanded either.
        if (bilgi.Bulundu || HesapSecimTuru == hpstYeni) {
            static const struct {
                THesapPlaniSecimTuru Secim;
                VxHesapPlaniHesapTuru Tur;
                const char* Metin;
            } gerekli[] = {{hpstMuavin, vxhptuMuavin, "Hesap kodu MUAVİN hesap değildir."},
                           {hpstKebir, vxhptuKebir, "Hesap kodu KEBİR hesap değildir."},
                           {hpstGrup, vxhptuGrup, "Hesap kodu GRUP hesap değildir."}};
            // With hpstMuavin chosen and an account of type vxhptuKebir found, the first row
            // matches and the code is refused. The message survives only if Uyari_HesapTuru and
            // RaiseException are both on; Error stays set either way.
            for (const auto& g : gerekli)
                if (g.Secim == HesapSecimTuru && bilgi.HesapTuru != g.Tur) {
                    Error = true;
                    ErrorText = Tirnakli(kod) + u' ' + QString::fromUtf8(g.Metin);
                    if (!Uyari_HesapTuru || !ValidationOptions.RaiseException) ErrorText.clear();
                }
        } else {
            Error = true;
            ErrorText = ret;
            // The handler has priority: when one is set, HesapAc is not tried, even if the handler
            // added nothing.
            if (OnYeniOgeEkle) {
                ErrorText.clear();
                bool eklendi = false;
                OnYeniOgeEkle(edit, DisplayValue, eklendi);
                if (eklendi) Error = false;
            } else if (secici.HesapAcmaVar() && HesapAcmaOtomatik()) {
                QString yeni = arama;
                if (secici.HesapAc(edit, yeni)) Error = false;
                ErrorText.clear();
                YeniHesapAdi.clear();
            }
            if (Error && Uyari_Bulunamadi && !ValidationOptions.RaiseException) ErrorText.clear();
        }
        if (!Error) DisplayValue = Variant(kod);
    }
    // A private ledger takes any code (the new-item event and the hook were still offered it).
    if (fDefterTuru == fhdfOzel) {
        Error = false;
        ErrorText.clear();
    }
}

TvxFilterHesapKodu::TvxFilterHesapKodu(QWidget* AOwner, bool inPlace)
    : TvxFilterHesapKodu(std::make_unique<TvxFilterHesapKoduProperties>(), AOwner, inPlace) {}

TvxFilterHesapKodu::TvxFilterHesapKodu(std::unique_ptr<TvxFilterHesapKoduProperties> p, QWidget* parent,
                                       bool inPlace)
    : TvxFilterLookup(std::move(p), parent, inPlace) {
    KarakterTipi = ktBuyuk;
    // A new value ends the number typed after the last code.
    connect(this, &TcxCustomEdit::editValueChanged, this, [this] { Properties()->IlgiliTCVergiNo.clear(); });
}

void TvxFilterHesapKodu::DoEditKeyPress(QChar& Key) {
    YazilanKarakteriDuzenle(this, Key, KarakterTipi);
    const QLineEdit* le = LineEdit();
    // A typed key replaces the selection, so the filter needs the selection's end; with nothing
    // selected the cursor stands in for it. In 120.01 with 01 selected, son is 6.
    const int son = le->hasSelectedText() ? le->selectionEnd() : le->cursorPosition();
    HesapKoduTusuSuz(EditText(), SelStart(), son, Key);
    if (!Key.isNull()) TcxCustomLookupEdit::DoEditKeyPress(Key);
}

void TvxFilterHesapKodu::PasteFromClipboard() {
    const QString metin = QGuiApplication::clipboard()->text();
    if (metin.isEmpty() || ReadOnly()) return;
    // Pasted text does not come through DoEditKeyPress key by key, so it is cleaned here as a
    // whole; insert then replaces the selection if there is one.
    LineEdit()->insert(HesapKoduMetniTemizle(metin, Properties()->MaxLength));
    EditingChanged();
}

void TvxFilterHesapKodu::DoButtonClick(int index) {
    TvxFilterLookup::DoButtonClick(index);
    HesapSecici().HesapKoduDugmesi(this, index);
}

// ---- identity and tax numbers -------------------------------------------------------------------

void KimlikNoTusuSuz(const QString& Metin, QChar& Key) {
    const ushort k = Key.unicode();
    if (Key.isNull()) return;
    // A blank is let in once the text holds a non-digit, so ABC can be followed by one but 123
    // cannot.
    if (k == u' ') {
        if (Metin.trimmed().isEmpty() || RakamMi(Metin)) Key = QChar();
        return;
    }
    if (k == u'*' || k == u'?') {
        if (RakamMi(Metin)) Key = QChar();
        return;
    }
    if (k < u'0') {
        // 8, 9 and 13 are backspace, tab and enter, which must still reach the editor.
        if (k != u'/' && k != u'%' && k != 8 && k != 9 && k != 13) Key = QChar();
        return;
    }
    if (k >= u':' && k <= u'>') Key = QChar();
}

// The tenth digit comes from the first nine, the eleventh from the first ten. For 12345678950 the
// odd places sum to 25 and the even ones to 20; 25 * 7 - 20 = 155 gives 5, and the first ten
// digits sum to 50, giving 0.
bool TCKimlikNoGecerli(const QString& No) {
    if (No.size() != 11 || !RakamMi(No) || No[0] == u'0') return false;
    int d[11];
    for (int i = 0; i < 11; ++i)
        d[i] = No[i].unicode() - u'0';
    const int tekler = d[0] + d[2] + d[4] + d[6] + d[8];
    const int ciftler = d[1] + d[3] + d[5] + d[7];
    // The difference can be negative and % keeps the sign: -29 % 10 is -9, and adding 10 brings it
    // to 1.
    const int onuncu = ((tekler * 7 - ciftler) % 10 + 10) % 10;
    int toplam = 0;
    for (int i = 0; i < 10; ++i)
        toplam += d[i];
    return d[9] == onuncu && d[10] == toplam % 10;
}

bool VergiNoGecerli(const QString& No) {
    if (No.size() != 10 || !RakamMi(No)) return false;
    int toplam = 0;
    for (int i = 0; i < 9; ++i) {
        const int t = (No[i].unicode() - u'0' + 9 - i) % 10;
        int v = 9;
        // Nine is kept apart because doubling it modulo 9 would give 0. Other values are doubled 9
        // - i times: t = 1 at i = 0 ends as 512 % 9 = 8.
        if (t != 9) {
            v = t;
            for (int j = 0; j < 9 - i; ++j)
                v = v * 2 % 9;
        }
        toplam += v;
    }
    return No[9].unicode() - u'0' == (10 - toplam % 10) % 10;
}

TvxFilterKimlikNoProperties::TvxFilterKimlikNoProperties() {
    if (!ListSource) HesapSecici().KimlikListesi(this);
}

TcxCustomEdit* TvxFilterKimlikNoProperties::CreateEdit(QWidget* parent, bool inPlace) const {
    return new TvxFilterKimlikNo(std::make_unique<TvxFilterKimlikNoProperties>(*this), parent, inPlace);
}

void TvxFilterKimlikNoProperties::ValidateDisplayValue(Variant& DisplayValue, QString& ErrorText, bool& Error,
                                                       TcxCustomEdit* edit) const {
    TvxFilterDisKontrolProperties::ValidateDisplayValue(DisplayValue, ErrorText, Error, edit);
    // Unlike in the account check, the handler is called even after the inherited check failed;
    // the lookup is skipped then.
    if (OnValidateBasladi) OnValidateBasladi(DisplayValue, ErrorText, Error);
    const QString metin = Donusumler::VarMetin(DisplayValue);
    const QString ret = Tirnakli(metin) + QStringLiteral(" T.C Kimlik / Vergi numarası geçersizdir");
    const QString kod = metin.trimmed();
    const QString arama = AramaKodu(kod);
    if (!kod.isEmpty() && !Error) {
        THesapSeciciArayuzu& secici = HesapSecici();
        if (secici.KimlikAramaVar()) {
            VxKimlikNoBilgisi bilgi;
            bilgi.Bulundu = FindByKey(Variant(arama)) >= 0;
            if (!bilgi.Bulundu) secici.KimlikBul(arama, bilgi);
            if (!bilgi.Bulundu) {
                Error = true;
                ErrorText = ret;
                if (OnYeniOgeEkle) {
                    bool eklendi = false;
                    OnYeniOgeEkle(edit, DisplayValue, eklendi);
                    if (eklendi) Error = false;
                } else if (HesapAcmaOtomatik() && secici.KimlikAc(edit, arama)) {
                    Error = false;
                }
                ErrorText.clear();
            }
        } else if (!ListedeVar(kod)) {
            Error = true;
            ErrorText = ret;
        }
    }
    // The refusal stands without a text unless Uyari_Bulunamadi and RaiseException are both on.
    if (Error && (!Uyari_Bulunamadi || !ValidationOptions.RaiseException)) ErrorText.clear();
    if (!Error) DisplayValue = Variant(kod);
}

TvxFilterKimlikNo::TvxFilterKimlikNo(QWidget* AOwner, bool inPlace)
    : TvxFilterKimlikNo(std::make_unique<TvxFilterKimlikNoProperties>(), AOwner, inPlace) {}

TvxFilterKimlikNo::TvxFilterKimlikNo(std::unique_ptr<TvxFilterKimlikNoProperties> p, QWidget* parent,
                                     bool inPlace)
    : TvxFilterLookup(std::move(p), parent, inPlace) {
    KarakterTipi = ktBuyuk;
}

void TvxFilterKimlikNo::DoEditKeyPress(QChar& Key) {
    YazilanKarakteriDuzenle(this, Key, KarakterTipi);
    KimlikNoTusuSuz(EditText(), Key);
    if (!Key.isNull()) TcxCustomLookupEdit::DoEditKeyPress(Key);
}

void TvxFilterKimlikNo::DoButtonClick(int index) {
    TvxFilterLookup::DoButtonClick(index);
    HesapSecici().KimlikNoDugmesi(this, index);
}

} // namespace MurvaExpress
