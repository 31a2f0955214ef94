#pragma once
// The two filter lookups that check what the user typed against an outside source: ledger
// account codes, looked up in the chart of accounts through the main window's hooks and checked
// for the kind of account the screen needs, and identity and tax numbers.
#include "ui/framework/HesapSeciciArayuzu.h"
#include "ui/framework/VxFilterLookup.h"

namespace MurvaExpress {

enum THesapPlaniSecimTuru { hpstMuavin, hpstKebir, hpstGrup, hpstTumu, hpstYeni };
enum TFilterHesapKoduDefterTuru { fhdfOtomatik, fhdfMuhasebe, fhdfIsletme, fhdfOzel };

// (var ADisplayValue, var AErrorText, var AError): raised at the start of the outside check.
using TvxValidateBasladi = std::function<void(Variant& ADisplayValue, QString& AErrorText, bool& AError)>;

// The tag of the edit button that opens or adds the typed account (or identity).
inline constexpr int HesapAcmaDugmesiEtiketi = 112233;

// Shared by both: the new-item button and the outside check's switches.
class TvxFilterDisKontrolProperties : public TvxFilterLookupProperties {
public:
    // Whether the properties hold the tagged edit button; writing removes every such button and,
    // when True, adds one.
    bool HesapAcmaOtomatik() const;
    void SetHesapAcmaOtomatik(bool Value);
    bool Uyari_Bulunamadi = false;
    TvxValidateBasladi OnValidateBasladi;

protected:
    bool ListeKontroluYapilir() const override { return false; }
    // The code typed and the code to look up: the key of the row whose display text it is, when
    // the key and display columns differ.
    QString AramaKodu(const QString& Kod) const;
    bool ListedeVar(const QString& Kod) const;
};

class TvxFilterHesapKoduProperties : public TvxFilterDisKontrolProperties {
public:
    TvxFilterHesapKoduProperties();
    std::unique_ptr<TcxCustomEditProperties> Clone() const override {
        return std::make_unique<TvxFilterHesapKoduProperties>(*this);
    }
    QString KindName() const override { return QStringLiteral("FilterHesapKodu"); }
    TcxCustomEdit* CreateEdit(QWidget* parent, bool inPlace) const override;
    void ValidateDisplayValue(Variant& DisplayValue, QString& ErrorText, bool& Error,
                              TcxCustomEdit* edit) const override;

    THesapPlaniSecimTuru HesapSecimTuru = hpstMuavin;
    bool Uyari_HesapTuru = true;
    TFilterHesapKoduDefterTuru DefterTuru() const { return fDefterTuru; }
    // Binds the list again for the ledger.
    void SetDefterTuru(TFilterHesapKoduDefterTuru Value);
    // Binds the list of the ledger in use through the main window's hook.
    void CalisilanDefterTuruDegisti();
    // Account templates ("120 @ 01") are taken unchecked only where the screen asks for them.
    bool SablonKabul = false;

    QString FirmaKodu;
    int Yil = -1;
    // An identity or tax number typed after the code; a name for a new account.
    mutable QString IlgiliTCVergiNo;
    mutable QString YeniHesapAdi;

private:
    int Defter() const;
    TFilterHesapKoduDefterTuru fDefterTuru = fhdfOtomatik;
};

class TvxFilterHesapKodu : public TvxFilterLookup {
    Q_OBJECT
public:
    explicit TvxFilterHesapKodu(QWidget* AOwner = nullptr, bool inPlace = false);
    TvxFilterHesapKodu(std::unique_ptr<TvxFilterHesapKoduProperties> p, QWidget* parent, bool inPlace);
    TvxFilterHesapKoduProperties* Properties() const {
        return static_cast<TvxFilterHesapKoduProperties*>(TcxCustomEdit::Properties());
    }
    TvxFilterHesapKoduProperties* ActiveProperties() const { return Properties(); }
    // The clipboard's text, cleaned by the account-code rule, goes into the editor; the
    // clipboard itself is left as the user put it.
    void PasteFromClipboard() override;

protected:
    void DoEditKeyPress(QChar& Key) override;
    void DoButtonClick(int index) override;
};

class TvxFilterKimlikNoProperties : public TvxFilterDisKontrolProperties {
public:
    TvxFilterKimlikNoProperties();
    std::unique_ptr<TcxCustomEditProperties> Clone() const override {
        return std::make_unique<TvxFilterKimlikNoProperties>(*this);
    }
    QString KindName() const override { return QStringLiteral("FilterKimlikNo"); }
    TcxCustomEdit* CreateEdit(QWidget* parent, bool inPlace) const override;
    void ValidateDisplayValue(Variant& DisplayValue, QString& ErrorText, bool& Error,
                              TcxCustomEdit* edit) const override;
};

class TvxFilterKimlikNo : public TvxFilterLookup {
    Q_OBJECT
public:
    explicit TvxFilterKimlikNo(QWidget* AOwner = nullptr, bool inPlace = false);
    TvxFilterKimlikNo(std::unique_ptr<TvxFilterKimlikNoProperties> p, QWidget* parent, bool inPlace);
    TvxFilterKimlikNoProperties* Properties() const {
        return static_cast<TvxFilterKimlikNoProperties*>(TcxCustomEdit::Properties());
    }
    TvxFilterKimlikNoProperties* ActiveProperties() const { return Properties(); }

protected:
    void DoEditKeyPress(QChar& Key) override;
    void DoButtonClick(int index) override;
};

// The key rule of identity and tax numbers on the text being edited.
void KimlikNoTusuSuz(const QString& Metin, QChar& Key);

// Check digits: an identity number (T.C. Kimlik No: eleven digits, the first not 0, the tenth and
// eleventh computed from the others) and a tax number (Vergi Kimlik No: ten digits, the last
// computed from the first nine).
bool TCKimlikNoGecerli(const QString& No);
bool VergiNoGecerli(const QString& No);

} // namespace MurvaExpress
