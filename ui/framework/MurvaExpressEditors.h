#pragma once
// The framework's editors: the kit's editors with a binding to a data link column (Baglanti),
// Turkish letter case while typing (KarakterTipi) and, for account codes and telephone numbers,
// an input discipline of their own. Screens place these, never a bare kit editor.
#include "platform/ui/EditLookup.h"
#include "platform/ui/Editors.h"
#include "ui/framework/MurvaExpress.h"
#include "ui/framework/VeriBaglantisi.h"

#include <memory>

namespace MurvaExpress {

// Holds the editor's binding for the editor's whole life; assigning copies into it.
class TvxBaglantiSahibi {
public:
    TvxBaglanti* Baglanti() const { return fBaglanti.get(); }
    void SetBaglanti(const TvxBaglanti& Deger) { fBaglanti->Assign(Deger); }
    virtual ~TvxBaglantiSahibi() = default;

protected:
    explicit TvxBaglantiSahibi(QWidget* Edit) : fBaglanti(std::make_unique<TvxBaglanti>(Edit)) {}

private:
    std::unique_ptr<TvxBaglanti> fBaglanti;
};

// The binding of a framework editor; none for any other control.
TvxBaglanti* EditorBaglantisi(QWidget* Edit);

// The character typed into a free-text editor, cased by the editor's rule at its caret.
void YazilanKarakteriDuzenle(const TcxCustomEdit* Edit, QChar& Key, TvxKarakterTipi Tip);

// Properties whose editor is the framework's; Clone keeps the class.
template <class Taban, class Editor, class Bu> class TvxProperties : public Taban {
public:
    std::unique_ptr<TcxCustomEditProperties> Clone() const override {
        return std::make_unique<Bu>(static_cast<const Bu&>(*this));
    }
    TcxCustomEdit* CreateEdit(QWidget* parent, bool inPlace) const override {
        return new Editor(std::make_unique<Bu>(static_cast<const Bu&>(*this)), parent, inPlace);
    }
};

// The editor's properties as its own class; raises when they are of another class.
template <class P> P* AktifOzellikler(TcxCustomEdit* Edit) {
    auto* p = dynamic_cast<P*>(Edit->Properties());
    if (!p) throw Exception(QStringLiteral("Editörün özellikleri beklenen türde değil."));
    return p;
}

// ---- plain bound editors ---------------------------------------------------------------------

class TvxLabel : public TcxLabel, public TvxBaglantiSahibi {
    Q_OBJECT
public:
    explicit TvxLabel(QWidget* AOwner = nullptr) : TcxLabel(AOwner), TvxBaglantiSahibi(this) {}
};

class TvxCheckBox : public TcxCheckBox, public TvxBaglantiSahibi {
    Q_OBJECT
public:
    explicit TvxCheckBox(QWidget* AOwner = nullptr) : TcxCheckBox(AOwner), TvxBaglantiSahibi(this) {}
};

class TvxImageComboBox : public TcxImageComboBox, public TvxBaglantiSahibi {
    Q_OBJECT
public:
    explicit TvxImageComboBox(QWidget* AOwner = nullptr)
        : TcxImageComboBox(AOwner), TvxBaglantiSahibi(this) {}
};

class TvxSpinEdit : public TcxSpinEdit, public TvxBaglantiSahibi {
    Q_OBJECT
public:
    explicit TvxSpinEdit(QWidget* AOwner = nullptr) : TcxSpinEdit(AOwner), TvxBaglantiSahibi(this) {}
};

class TvxHyperLinkEdit : public TcxHyperLinkEdit, public TvxBaglantiSahibi {
    Q_OBJECT
public:
    explicit TvxHyperLinkEdit(QWidget* AOwner = nullptr)
        : TcxHyperLinkEdit(AOwner), TvxBaglantiSahibi(this) {}
};

class TvxTimeEdit : public TcxTimeEdit, public TvxBaglantiSahibi {
    Q_OBJECT
public:
    explicit TvxTimeEdit(QWidget* AOwner = nullptr) : TcxTimeEdit(AOwner), TvxBaglantiSahibi(this) {}
};

class TvxImage : public TcxImage, public TvxBaglantiSahibi {
    Q_OBJECT
public:
    explicit TvxImage(QWidget* AOwner = nullptr) : TcxImage(AOwner), TvxBaglantiSahibi(this) {}
};

class TvxRichEdit : public TcxRichEdit, public TvxBaglantiSahibi {
    Q_OBJECT
public:
    explicit TvxRichEdit(QWidget* AOwner = nullptr) : TcxRichEdit(AOwner), TvxBaglantiSahibi(this) {}
};

// ---- free-text editors with casing -------------------------------------------------------------

class TvxTextEdit;
class TvxTextEditProperties
    : public TvxProperties<TcxTextEditProperties, TvxTextEdit, TvxTextEditProperties> {};

class TvxTextEdit : public TcxTextEdit, public TvxBaglantiSahibi {
    Q_OBJECT
public:
    explicit TvxTextEdit(QWidget* AOwner = nullptr);
    TvxTextEdit(std::unique_ptr<TvxTextEditProperties> p, QWidget* parent, bool inPlace);
    TvxTextEditProperties* Properties() const {
        return static_cast<TvxTextEditProperties*>(TcxCustomEdit::Properties());
    }
    TvxTextEditProperties* ActiveProperties() { return AktifOzellikler<TvxTextEditProperties>(this); }
    TvxKarakterTipi KarakterTipi = ktNormal;

protected:
    void DoEditKeyPress(QChar& Key) override;
};

class TvxMaskEdit;
class TvxMaskEditProperties
    : public TvxProperties<TcxMaskEditProperties, TvxMaskEdit, TvxMaskEditProperties> {};

class TvxMaskEdit : public TcxMaskEdit, public TvxBaglantiSahibi {
    Q_OBJECT
public:
    explicit TvxMaskEdit(QWidget* AOwner = nullptr);
    TvxMaskEdit(std::unique_ptr<TvxMaskEditProperties> p, QWidget* parent, bool inPlace);
    TvxMaskEditProperties* Properties() const {
        return static_cast<TvxMaskEditProperties*>(TcxCustomEdit::Properties());
    }
    TvxMaskEditProperties* ActiveProperties() { return AktifOzellikler<TvxMaskEditProperties>(this); }
    TvxKarakterTipi KarakterTipi = ktNormal;

protected:
    void DoEditKeyPress(QChar& Key) override;
};

class TvxMemo : public TcxMemo, public TvxBaglantiSahibi {
    Q_OBJECT
public:
    explicit TvxMemo(QWidget* AOwner = nullptr) : TcxMemo(AOwner), TvxBaglantiSahibi(this) {}
    TvxKarakterTipi KarakterTipi = ktNormal;

protected:
    void DoEditKeyPress(QChar& Key) override;
};

class TvxButtonEdit : public TcxButtonEdit, public TvxBaglantiSahibi {
    Q_OBJECT
public:
    explicit TvxButtonEdit(QWidget* AOwner = nullptr) : TcxButtonEdit(AOwner), TvxBaglantiSahibi(this) {}
    TvxKarakterTipi KarakterTipi = ktNormal;

protected:
    void DoEditKeyPress(QChar& Key) override;
};

class TvxPopupEdit : public TcxPopupEdit, public TvxBaglantiSahibi {
    Q_OBJECT
public:
    explicit TvxPopupEdit(QWidget* AOwner = nullptr) : TcxPopupEdit(AOwner), TvxBaglantiSahibi(this) {}
    TvxKarakterTipi KarakterTipi = ktNormal;

protected:
    void DoEditKeyPress(QChar& Key) override;
};

// Base of the filter lookups.
class TvxLookupComboBox : public TcxLookupComboBox, public TvxBaglantiSahibi {
    Q_OBJECT
public:
    explicit TvxLookupComboBox(QWidget* AOwner = nullptr);
    TvxLookupComboBox(std::unique_ptr<TcxLookupComboBoxProperties> p, QWidget* parent, bool inPlace);
    TvxKarakterTipi KarakterTipi = ktNormal;

protected:
    void DoEditKeyPress(QChar& Key) override;
};

class TvxComboBox;
// Items may carry an integer each (ItemObjects, by position; 0 where none is given): a column
// whose editor kind stores that integer reads and writes it.
class TvxComboBoxProperties
    : public TvxProperties<TcxComboBoxProperties, TvxComboBox, TvxComboBoxProperties> {
public:
    TvxKarakterTipi KarakterTipi = ktNormal; // takes precedence over the editor's own when set
    QList<int> ItemObjects;
    void AddObject(const QString& Item, int Object);
    int ItemObject(int Index) const { return ItemObjects.value(Index, 0); }
};

class TvxComboBox : public TcxComboBox, public TvxBaglantiSahibi {
    Q_OBJECT
public:
    explicit TvxComboBox(QWidget* AOwner = nullptr);
    TvxComboBox(std::unique_ptr<TvxComboBoxProperties> p, QWidget* parent, bool inPlace);
    TvxComboBoxProperties* Properties() const {
        return static_cast<TvxComboBoxProperties*>(TcxCustomEdit::Properties());
    }
    TvxComboBoxProperties* ActiveProperties() { return AktifOzellikler<TvxComboBoxProperties>(this); }
    TvxKarakterTipi KarakterTipi = ktNormal;

protected:
    void DoEditKeyPress(QChar& Key) override;
};

class TvxCurrencyEdit;
class TvxCurrencyEditProperties
    : public TvxProperties<TcxCurrencyEditProperties, TvxCurrencyEdit, TvxCurrencyEditProperties> {};

class TvxCurrencyEdit : public TcxCurrencyEdit, public TvxBaglantiSahibi {
    Q_OBJECT
public:
    explicit TvxCurrencyEdit(QWidget* AOwner = nullptr);
    TvxCurrencyEdit(std::unique_ptr<TvxCurrencyEditProperties> p, QWidget* parent, bool inPlace);
    TvxCurrencyEditProperties* Properties() const {
        return static_cast<TvxCurrencyEditProperties*>(TcxCustomEdit::Properties());
    }
    TvxCurrencyEditProperties* ActiveProperties() { return AktifOzellikler<TvxCurrencyEditProperties>(this); }
};

// ---- account codes -------------------------------------------------------------------------------

class TvxHesapKodu;
class TvxHesapKoduProperties
    : public TvxProperties<TcxButtonEditProperties, TvxHesapKodu, TvxHesapKoduProperties> {
public:
    QString KindName() const override { return QStringLiteral("HesapKodu"); }
};

// The account-code key rule, after casing: "," and "." become a blank; only digits, A–Z, the
// Turkish capitals, blank and "@" pass; no leading blank, no blank or "@" doubled.
void HesapKoduTusuSuz(const QString& Metin, int Konum, int SecimSonu, QChar& Key);
// The account-code rule on a whole text (pasted): Turkish upper case, separators to blanks,
// anything else dropped, doubled blanks folded; cut to MaxLength when above 0.
QString HesapKoduMetniTemizle(const QString& Metin, int MaxLength);

class TvxHesapKodu : public TcxButtonEdit, public TvxBaglantiSahibi {
    Q_OBJECT
public:
    explicit TvxHesapKodu(QWidget* AOwner = nullptr);
    TvxHesapKodu(std::unique_ptr<TvxHesapKoduProperties> p, QWidget* parent, bool inPlace);
    TvxHesapKoduProperties* Properties() const {
        return static_cast<TvxHesapKoduProperties*>(TcxCustomEdit::Properties());
    }
    TvxHesapKoduProperties* ActiveProperties() { return AktifOzellikler<TvxHesapKoduProperties>(this); }
    TvxKarakterTipi KarakterTipi = ktBuyuk;
    // The clipboard's text, cleaned by the account-code rule, goes into the editor; the
    // clipboard itself is left as the user put it.
    void PasteFromClipboard() override;

protected:
    void DoEditKeyPress(QChar& Key) override;
};

// ---- telephone numbers -----------------------------------------------------------------------

// Only the digits of the value's text, the last ten when more; the value itself (of its own
// type) when that changes nothing.
Variant TelefonNormallestir(const Variant& Deger);

class TvxTelefon;
// A fixed mask: an optional three-digit area code in brackets and seven digits; literals are
// not part of the value.
class TvxTelefonProperties : public TvxProperties<TcxMaskEditProperties, TvxTelefon, TvxTelefonProperties> {
public:
    TvxTelefonProperties();
    QString KindName() const override { return QStringLiteral("Telefon"); }
    QString GetDisplayText(const Variant& value) const override;
    // An incomplete number is refused with the program's notice.
    void ValidateDisplayValue(Variant& DisplayValue, QString& ErrorText, bool& Error,
                              TcxCustomEdit* edit) const override;
    bool AlwaysShowBlanksAndLiterals = false;
    // The digits in the mask with blanks and literals.
    QString MaskeliMetin(const QString& Rakamlar) const;
};

class TvxTelefon : public TcxMaskEdit, public TvxBaglantiSahibi {
    Q_OBJECT
public:
    explicit TvxTelefon(QWidget* AOwner = nullptr);
    TvxTelefon(std::unique_ptr<TvxTelefonProperties> p, QWidget* parent, bool inPlace);
    TvxTelefonProperties* Properties() const {
        return static_cast<TvxTelefonProperties*>(TcxCustomEdit::Properties());
    }
    TvxTelefonProperties* ActiveProperties() { return AktifOzellikler<TvxTelefonProperties>(this); }
    // The value is stored normalised.
    void SetEditValue(const Variant& Value) override;
    // The text as shown, the mask's blanks in their places (the line edit's own text drops
    // them, which would shift every digit after a gap).
    QString EditText() const override;
    // Setting: the number normalised, shown in the mask and taken as the value.
    void SetEditText(const QString& Text) override;

protected:
    void ShowValue() override;
    // A 0 typed before the first digit is the trunk prefix, not part of the ten digits: taken, it
    // would push the number's last digit out of the mask.
    void DoEditKeyPress(QChar& Key) override;

private:
    bool fGosteriliyor = false;
};

// ---- helpers ---------------------------------------------------------------------------------

// Empty for the empty date (0); else the date in the program's short date format.
QString TarihMetin(TDateTime Tarih);

// Frees the object, swallowing what its destructor raises (one declared noexcept(false)), and
// clears the pointer.
template <class T> void GuvenliSerbestBirak(T*& Nesne) {
    T* n = Nesne;
    Nesne = nullptr;
    if (!n) return;
    try {
        delete n;
    } catch (...) {
        // a failing destructor must not stop the caller's own clean-up
    }
}
template <class T> void GuvenliSerbestBirak(std::unique_ptr<T>& Nesne) {
    T* n = Nesne.release();
    GuvenliSerbestBirak(n);
}

// The framework's properties classes by their registered names (grid columns, stored layouts).
// Runs at start-up; calling it again changes nothing.
void EditorOzellikSiniflariniKaydet();

} // namespace MurvaExpress
