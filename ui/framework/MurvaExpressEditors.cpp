#include "ui/framework/MurvaExpressEditors.h"

#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/MurvaCevirmeler.h"
#include "platform/types/FormatSettings.h"
#include "platform/types/ScopeGuard.h"
#include "ui/framework/VxDateEdit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

namespace MurvaExpress {

TvxBaglanti* EditorBaglantisi(QWidget* Edit) {
    auto* s = dynamic_cast<TvxBaglantiSahibi*>(Edit);
    return s ? s->Baglanti() : nullptr;
}

void YazilanKarakteriDuzenle(const TcxCustomEdit* Edit, QChar& Key, TvxKarakterTipi Tip) {
    KarakterTipiUygula(Edit->EditText(), Key, Edit->SelStart(), Tip);
}

// ---- free-text editors ---------------------------------------------------------------------------

TvxTextEdit::TvxTextEdit(QWidget* AOwner)
    : TvxTextEdit(std::make_unique<TvxTextEditProperties>(), AOwner, false) {}
TvxTextEdit::TvxTextEdit(std::unique_ptr<TvxTextEditProperties> p, QWidget* parent, bool inPlace)
    : TcxTextEdit(std::move(p), parent, inPlace), TvxBaglantiSahibi(this) {}
void TvxTextEdit::DoEditKeyPress(QChar& Key) {
    YazilanKarakteriDuzenle(this, Key, KarakterTipi);
    TcxTextEdit::DoEditKeyPress(Key);
}

TvxMaskEdit::TvxMaskEdit(QWidget* AOwner)
    : TvxMaskEdit(std::make_unique<TvxMaskEditProperties>(), AOwner, false) {}
TvxMaskEdit::TvxMaskEdit(std::unique_ptr<TvxMaskEditProperties> p, QWidget* parent, bool inPlace)
    : TcxMaskEdit(std::move(p), parent, inPlace), TvxBaglantiSahibi(this) {}
void TvxMaskEdit::DoEditKeyPress(QChar& Key) {
    YazilanKarakteriDuzenle(this, Key, KarakterTipi);
    TcxMaskEdit::DoEditKeyPress(Key);
}

void TvxMemo::DoEditKeyPress(QChar& Key) {
    YazilanKarakteriDuzenle(this, Key, KarakterTipi);
    TcxMemo::DoEditKeyPress(Key);
}

void TvxButtonEdit::DoEditKeyPress(QChar& Key) {
    YazilanKarakteriDuzenle(this, Key, KarakterTipi);
    TcxButtonEdit::DoEditKeyPress(Key);
}

void TvxPopupEdit::DoEditKeyPress(QChar& Key) {
    YazilanKarakteriDuzenle(this, Key, KarakterTipi);
    TcxPopupEdit::DoEditKeyPress(Key);
}

TvxLookupComboBox::TvxLookupComboBox(QWidget* AOwner)
    : TvxLookupComboBox(std::make_unique<TcxLookupComboBoxProperties>(), AOwner, false) {}
TvxLookupComboBox::TvxLookupComboBox(std::unique_ptr<TcxLookupComboBoxProperties> p, QWidget* parent,
                                     bool inPlace)
    : TcxLookupComboBox(std::move(p), parent, inPlace), TvxBaglantiSahibi(this) {}
void TvxLookupComboBox::DoEditKeyPress(QChar& Key) {
    YazilanKarakteriDuzenle(this, Key, KarakterTipi);
    TcxLookupComboBox::DoEditKeyPress(Key);
}

void TvxComboBoxProperties::AddObject(const QString& Item, int Object) {
    while (ItemObjects.size() < Items.size())
        ItemObjects << 0;
    Items << Item;
    ItemObjects << Object;
}

TvxComboBox::TvxComboBox(QWidget* AOwner)
    : TvxComboBox(std::make_unique<TvxComboBoxProperties>(), AOwner, false) {}
TvxComboBox::TvxComboBox(std::unique_ptr<TvxComboBoxProperties> p, QWidget* parent, bool inPlace)
    : TcxComboBox(std::move(p), parent, inPlace), TvxBaglantiSahibi(this) {}
void TvxComboBox::DoEditKeyPress(QChar& Key) {
    const TvxKarakterTipi ozellik = Properties()->KarakterTipi;
    YazilanKarakteriDuzenle(this, Key, ozellik != ktNormal ? ozellik : KarakterTipi);
    TcxComboBox::DoEditKeyPress(Key);
}

TvxCurrencyEdit::TvxCurrencyEdit(QWidget* AOwner)
    : TvxCurrencyEdit(std::make_unique<TvxCurrencyEditProperties>(), AOwner, false) {}
TvxCurrencyEdit::TvxCurrencyEdit(std::unique_ptr<TvxCurrencyEditProperties> p, QWidget* parent, bool inPlace)
    : TcxCurrencyEdit(std::move(p), parent, inPlace), TvxBaglantiSahibi(this) {}

// ---- account codes ---------------------------------------------------------------------------------

namespace {

bool HesapKoduHarfi(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || QStringView(u"ĞİŞÜÖÇ").contains(c);
}

// Keys that are no characters of the code but still reach the editor.
bool DenetimTusu(QChar c) {
    return c == u'\b' || c == u'\t' || c == u'\r' || c == QChar(0x1B);
}

bool Ayrac(QChar c) {
    return c == u' ' || c == u'@';
}

} // namespace

void HesapKoduTusuSuz(const QString& Metin, int Konum, int SecimSonu, QChar& Key) {
    const QChar once = Konum > 0 && Konum <= Metin.size() ? Metin.at(Konum - 1) : QChar();
    const QChar sonra = SecimSonu >= 0 && SecimSonu < Metin.size() ? Metin.at(SecimSonu) : QChar();
    if (Key == u',' || Key == u'.') Key = u' ';
    if (!HesapKoduHarfi(Key) && !DenetimTusu(Key) && !Ayrac(Key)) {
        Key = QChar();
        return;
    }
    const bool bosluk = Key == u' ';
    if ((bosluk && Konum <= 0) || (bosluk && Ayrac(once)) || (Key == u'@' && once == u'@') ||
        (Ayrac(Key) && Ayrac(sonra)))
        Key = QChar();
}

QString HesapKoduMetniTemizle(const QString& Metin, int MaxLength) {
    const QString buyuk = MurvaCevirmeler::MetniBuyut(Metin);
    QString r;
    r.reserve(buyuk.size());
    for (QChar c : buyuk) {
        if (c == u',' || c == u'.') c = u' ';
        if (HesapKoduHarfi(c) || DenetimTusu(c) || Ayrac(c)) r += c;
    }
    r.replace(QStringLiteral("  "), QStringLiteral(" "));
    r.replace(QStringLiteral("   "), QStringLiteral(" "));
    if (MaxLength > 0) r.truncate(MaxLength);
    return r;
}

TvxHesapKodu::TvxHesapKodu(QWidget* AOwner)
    : TvxHesapKodu(std::make_unique<TvxHesapKoduProperties>(), AOwner, false) {}
TvxHesapKodu::TvxHesapKodu(std::unique_ptr<TvxHesapKoduProperties> p, QWidget* parent, bool inPlace)
    : TcxButtonEdit(std::move(p), parent, inPlace), TvxBaglantiSahibi(this) {}

void TvxHesapKodu::DoEditKeyPress(QChar& Key) {
    YazilanKarakteriDuzenle(this, Key, KarakterTipi);
    const QLineEdit* le = LineEdit();
    const int son = le->hasSelectedText() ? le->selectionEnd() : le->cursorPosition();
    HesapKoduTusuSuz(EditText(), SelStart(), son, Key);
    if (!Key.isNull()) TcxButtonEdit::DoEditKeyPress(Key);
}

void TvxHesapKodu::PasteFromClipboard() {
    const QString metin = QGuiApplication::clipboard()->text();
    if (metin.isEmpty() || ReadOnly()) return;
    LineEdit()->insert(HesapKoduMetniTemizle(metin, Properties()->MaxLength));
}

// ---- telephone numbers ---------------------------------------------------------------------------

Variant TelefonNormallestir(const Variant& Deger) {
    const QString metin = Donusumler::VarMetin(Deger);
    QString rakamlar;
    for (QChar c : metin)
        if (c >= u'0' && c <= u'9') rakamlar += c;
    if (rakamlar.size() > 10) rakamlar = rakamlar.right(10);
    return rakamlar == metin ? Deger : Variant(rakamlar);
}

TvxTelefonProperties::TvxTelefonProperties() {
    MaskKind = emkStandard;
    IgnoreMaskBlank = true;
    MaxLength = 10;
    EditMask = QStringLiteral("!\\(999\\) 000 00 00;0;_");
    ValidationOptions = TcxEditValidationOptions{false, false, false};
}

QString TvxTelefonProperties::MaskeliMetin(const QString& Rakamlar) const {
    const QString qm = QtInputMask();
    const QString m = qm.section(u';', 0, 0);
    const QString b = qm.section(u';', 1);
    const QChar bos = b.isEmpty() ? QChar(u' ') : b.at(0);
    QString out;
    int k = 0;
    for (int i = 0; i < m.size(); ++i) {
        const QChar c = m.at(i);
        if (c == u'\\') {
            if (i + 1 < m.size()) out += m.at(++i);
        } else if (c == u'0' || c == u'9') {
            out += k < Rakamlar.size() ? Rakamlar.at(k++) : bos;
        } else {
            out += c;
        }
    }
    return out;
}

QString TvxTelefonProperties::GetDisplayText(const Variant& value) const {
    if (AlwaysShowBlanksAndLiterals) return TcxMaskEditProperties::GetDisplayText(value);
    const QString metin = Donusumler::VarMetin(value).trimmed();
    return metin.isEmpty() ? QString() : MaskeliMetin(metin);
}

void TvxTelefonProperties::ValidateDisplayValue(Variant& DisplayValue, QString& ErrorText, bool& Error,
                                                TcxCustomEdit* edit) const {
    // The notice below is the only report: no kit tool tip or error mark beside it.
    const_cast<TvxTelefonProperties*>(this)->ValidationOptions =
        TcxEditValidationOptions{false, false, false};
    TcxMaskEditProperties::ValidateDisplayValue(DisplayValue, ErrorText, Error, edit);
    if (!Error && DisplayValue.isText()) {
        // Blank is allowed; begun but not finished is not.
        TcxMaskEditProperties tam(*this);
        tam.IgnoreMaskBlank = false;
        Variant v;
        QString neden;
        Error = !tam.ParseText(DisplayValue.toString(), v, neden);
    }
    if (!Error) return;
    ErrorText =
        QStringLiteral("Girilen telefon numarası geçersizdir. Lütfen numarayı eksiksiz girmeye çalışın.");
    Kitaplik::EkranArayuzu().MesajPenceresi(Variant(ErrorText), QStringLiteral("DİKKAT !"),
                                            Kitaplik::mrDikkat1, {Kitaplik::dgTamam}, Kitaplik::dgTamam,
                                            nullptr);
}

TvxTelefon::TvxTelefon(QWidget* AOwner)
    : TvxTelefon(std::make_unique<TvxTelefonProperties>(), AOwner, false) {}
TvxTelefon::TvxTelefon(std::unique_ptr<TvxTelefonProperties> p, QWidget* parent, bool inPlace)
    : TcxMaskEdit(std::move(p), parent, inPlace), TvxBaglantiSahibi(this) {
    ShowValue();
}

void TvxTelefon::SetEditValue(const Variant& Value) {
    TcxMaskEdit::SetEditValue(TelefonNormallestir(Value));
}

void TvxTelefon::ShowValue() {
    const TvxTelefonProperties* p = Properties();
    // Without the focus an empty number shows nothing, not the mask's blanks.
    const bool maskeli = Focused() || p->MaskKind != emkStandard || p->AlwaysShowBlanksAndLiterals;
    const QString maske = maskeli ? p->QtInputMask() : QString();
    if (LineEdit()->inputMask() != maske) LineEdit()->setInputMask(maske);
    fGosteriliyor = true;
    TScopeGuard son([this] { fGosteriliyor = false; });
    TcxMaskEdit::ShowValue();
}

void TvxTelefon::DoEditKeyPress(QChar& Key) {
    TcxMaskEdit::DoEditKeyPress(Key);
    if (Key != u'0') return;
    QLineEdit* l = LineEdit();
    const int bas = l->hasSelectedText() ? l->selectionStart() : l->cursorPosition();
    const QString onceki = l->displayText().left(bas);
    for (QChar c : onceki)
        if (c.isDigit()) return;
    Key = QChar();
}

QString TvxTelefon::EditText() const {
    return LineEdit()->displayText();
}

void TvxTelefon::SetEditText(const QString& Text) {
    if (fGosteriliyor) return TcxMaskEdit::SetEditText(Text);
    const QString rakamlar = Donusumler::VarMetin(TelefonNormallestir(Variant(Text)));
    const TvxTelefonProperties* p = Properties();
    const bool tam = Focused() || p->MaskKind != emkStandard || p->AlwaysShowBlanksAndLiterals;
    TcxMaskEdit::SetEditText(tam ? p->MaskeliMetin(rakamlar) : p->GetDisplayText(Variant(rakamlar)));
    Variant deger;
    QString neden;
    if (p->ParseText(EditText(), deger, neden)) SetEditValue(deger);
}

// ---- helpers -------------------------------------------------------------------------------------

QString TarihMetin(TDateTime Tarih) {
    return Tarih.value == 0 ? QString() : SysUtils::DateToStr(Tarih);
}

void EditorOzellikSiniflariniKaydet() {
    // The text before the bar is the registered name, the rest its description.
    const auto kaydet = [](const QString& Metin, EditRepository::Factory Uretici) {
        EditRepository::Register(Metin.section(u'|', 0, 0), Metin.section(u'|', 1), std::move(Uretici));
    };
    kaydet(QStringLiteral("TarihGirisi|Sadece gün girişi ile ay ve yıl bölümünü otomatik tamamlar."),
           [] { return std::make_unique<TvxDateEditProperties>(); });
    kaydet(QStringLiteral("HesapKodu|Hesap kodu girişi."),
           [] { return std::make_unique<TvxHesapKoduProperties>(); });
    kaydet(QStringLiteral("Telefon|Telefon numarası girişi"),
           [] { return std::make_unique<TvxTelefonProperties>(); });
}

namespace {
// Registered with the editors themselves: whatever places one can also choose the kinds by name.
const bool kOzelliklerKayitli = (EditorOzellikSiniflariniKaydet(), true);
} // namespace

} // namespace MurvaExpress
