/*
 * Builds a dialog for one address from a table of fields and moves the values between its editors
 * and an address record. For an existing address AdresYaz fills the editors before Ac, because Ac
 * clears them just for a new one; after Ac returns true, Adres reads the result. The
 * province-district and tax office fields are also checked against the firm database when they are
 * left, and open a pick list if the text is unknown.
 */
#include "modules/accounts/screens/Form_CariAdresGiris.h"

#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/ui/KitaplikUyarilar.h"
#include "modules/accounts/IlceVergiDaireleri.h"
#include "modules/accounts/screens/Form_VergiDairesi.h"
#include "modules/accounts/screens/Form_ililce.h"
#include "platform/ui/Editors.h"
#include "ui/framework/BazKartFormu.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/MurvaExpress.h"
#include "ui/framework/MurvaExpressEditors.h"

#include <QFormLayout>

using namespace CariHesapKarti;
using namespace MurvaExpress;

namespace {

struct TAlan {
    const char* Ad;
    const char16_t* Baslik;
    int Uzunluk;
    bool Iletisim;
};
// The row order counts: AdresYaz pairs its values with these rows by position, so a row added,
// removed or moved here needs the same change there. Ad is also the key by which Kontrol and Adres
// look the editors up.
const TAlan kAlanlar[] = {
    {"aAdresKodu", u"Adres Kodu :", 50, false},
    {"aUnvani", u"Adres Ünvanı :", 250, false},
    {"aAdres1", u"Adres :", 50, false},
    {"aAdres2", u"", 50, false},
    {"aAdresIlilce", u"İl-İlçe :", 30, false},
    {"aVergiDairesi", u"Vergi Dairesi :", 50, false},
    {"aVergiNumarasi", u"Vergi Tc No :", 11, false},
    {"aYetkili1", u"Yetkili 1 :", 20, true},
    {"aYetkili2", u"Yetkili 2 :", 20, true},
    {"aTelefon", u"Telefon :", 15, true},
    {"aCepTelefonu", u"Cep Telefonu :", 15, true},
};

} // namespace

TCari_AdresGiris_Sanal::TCari_AdresGiris_Sanal(QWidget* parent)
    : TBazSatirDiyalogu(QStringLiteral("CARİ HESAP EK ADRES DETAYI"), parent) {
    setObjectName(QStringLiteral("Cari_AdresGiris_Sanal"));
    QFormLayout* adres = Grup(QStringLiteral("Adres/Fatura Bilgileri"));
    QFormLayout* iletisim = Grup(QStringLiteral("İletişim Bilgileri"));
    for (const TAlan& a : kAlanlar) {
        const QString ad = QString::fromLatin1(a.Ad);
        const bool secimli = ad == QLatin1String("aAdresIlilce") || ad == QLatin1String("aVergiDairesi");
        TcxCustomTextEdit* e = secimli ? static_cast<TcxCustomTextEdit*>(new KodGirisi::TvxKodEdit)
                                       : static_cast<TcxCustomTextEdit*>(new TvxTextEdit);
        e->Properties()->MaxLength = a.Uzunluk;
        Ekle(a.Iletisim ? iletisim : adres, ad, QString::fromUtf16(a.Baslik), e);
        if (!secimli) continue;
        auto* k = static_cast<KodGirisi::TvxKodEdit*>(e);
        const bool ilce = ad == QLatin1String("aAdresIlilce");
        // Shared by the button and the exit check. It runs the pick dialog with the current text
        // and leaves the editor as it is when the dialog returns false.
        const auto sec = [k, ilce] {
            const QString metin = k->EditText();
            if (ilce ? Genel_ililce_SanalOrnegi()->Execute(metin)
                     : Genel_VergiDairesi_SanalOrnegi()->Execute(metin))
                k->SetEditValue(Variant(ilce ? Genel_ililce_SanalOrnegi()->ililceaktar
                                             : Genel_VergiDairesi_SanalOrnegi()->VergiDairesiAdi));
        };
        k->Properties()->OnButtonClick = [sec](TcxCustomEdit*, int) { sec(); };
        k->OnExit = [sec, ilce](KodGirisi::TvxKodEdit* s) {
            const QString metin = Donusumler::VarMetin(s->EditValue()).trimmed();
            // An empty field is allowed, and without an open firm database there is nothing to
            // check against.
            if (metin.isEmpty() || !Kitaplik::Oturum().FirmaVeritabani) return;
            if (ilce ? IlceVergiDaireleri::IlceVar(*Kitaplik::Oturum().FirmaVeritabani, metin)
                     : IlceVergiDaireleri::VergiDairesiAdiVar(*Kitaplik::Oturum().FirmaVeritabani, metin))
                return;
            GuvenliOdaklan(s);
            sec();
        };
    }
    resize(460, 440);
}

bool TCari_AdresGiris_Sanal::Ac(bool Yeni, const QString& CariKodu) {
    YeniKayit = Yeni;
    AcilanCariKodu = CariKodu;
    if (Yeni) Temizle();
    return Goster();
}

bool TCari_AdresGiris_Sanal::Kontrol() {
    if (!Zorunlu(QStringLiteral("aAdresKodu"), QStringLiteral("Adres Kodu")) ||
        !Zorunlu(QStringLiteral("aUnvani"), QStringLiteral("Adres Ünvanı")))
        return false;
    // The duplicate check is for a new address alone, since an existing one would find its own
    // code in the table.
    if (!YeniKayit || !Kitaplik::Oturum().FirmaVeritabani) return true;
    const QString kod = Donusumler::VarMetin(Editor(QStringLiteral("aAdresKodu"))->EditValue());
    bool tamam = true;
    // tamam starts as true; the warning call, given the result of the look-up, is what can turn it
    // false and keep the dialog open.
    Kitaplik::KayitYapilamadiUyarisi(AdresKoduVar(*Kitaplik::Oturum().FirmaVeritabani, AcilanCariKodu, kod),
                                     u'"' + kod + QStringLiteral("\" Kodu daha önceden kullanılmıştır.\r") +
                                         QStringLiteral("Lütfen gerekli değişikliği yapınız."),
                                     Editor(QStringLiteral("aAdresKodu")), tamam);
    return tamam;
}

TCariAdresi TCari_AdresGiris_Sanal::Adres() const {
    TCariAdresi a;
    const auto m = [this](const char* Ad) {
        return Donusumler::VarMetin(Editor(QString::fromLatin1(Ad))->EditValue());
    };
    a.ADRES_KODU = m("aAdresKodu");
    a.UNVAN = m("aUnvani");
    a.ADRES1 = m("aAdres1");
    a.ADRES2 = m("aAdres2");
    a.ADRES_ILILCE = m("aAdresIlilce");
    a.VERGI_DAIRESI = m("aVergiDairesi");
    a.VERGITCNO = m("aVergiNumarasi");
    a.YETKILI1 = m("aYetkili1");
    a.YETKILI2 = m("aYetkili2");
    a.TELEFON = m("aTelefon");
    a.CEP_TELEFONU = m("aCepTelefonu");
    return a;
}

void TCari_AdresGiris_Sanal::AdresYaz(const TCariAdresi& a) {
    const QString degerler[] = {a.ADRES_KODU,   a.UNVAN,         a.ADRES1,      a.ADRES2,
                                a.ADRES_ILILCE, a.VERGI_DAIRESI, a.VERGITCNO,   a.YETKILI1,
                                a.YETKILI2,     a.TELEFON,       a.CEP_TELEFONU};
    // i walks along with kAlanlar: 0 puts ADRES_KODU into aAdresKodu, 4 puts ADRES_ILILCE into
    // aAdresIlilce and 10 puts CEP_TELEFONU into aCepTelefonu.
    int i = 0;
    for (const TAlan& t : kAlanlar)
        Editor(QString::fromLatin1(t.Ad))->SetEditValue(Variant(degerler[i++]));
}

// One dialog is made at the first call and used again, so it keeps the last address until Ac
// clears it or AdresYaz overwrites it.
TCari_AdresGiris_Sanal* Cari_AdresGiris_SanalOrnegi() {
    static TCari_AdresGiris_Sanal* d = new TCari_AdresGiris_Sanal;
    return d;
}
