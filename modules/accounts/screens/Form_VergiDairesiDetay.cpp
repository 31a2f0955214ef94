/*
 * Edits one tax office on a card built from a field table. TBazKartFormu drives the card and calls
 * back here twice: KayitAcildi places the cursor when a record opens, and KaydiYaz stores the
 * values and translates the outcome for the base. The checks for empty and duplicate entries come
 * back from VergiDairesiKaydet as result codes, and each is tied to the field the user has to
 * correct.
 */
#include "modules/accounts/screens/Form_VergiDairesiDetay.h"

#include "core/lib/KitaplikOturum.h"
#include "modules/accounts/IlceVergiDaireleri.h"
#include "platform/ui/EditBase.h"

using namespace MurvaExpress;

namespace {

// clang-format off
constexpr TAlanTanimi kAlanlar[] = {
    {.Alan = "KODU", .Baslik = u"Vergi Dairesi Kodu :", .EditorAdi = "aKodu"},
    {.Alan = "VD_ADI", .Baslik = u"Vergi Dairesi Adı :", .Bayraklar = abBuyukHarf, .EditorAdi = "aVergiDairesiAdi"},
    {.Alan = "IL", .Baslik = u"Bağlı Olduğu İL", .Bayraklar = abBuyukHarf, .EditorAdi = "aIL"},
    {.Alan = "TELEFON", .Baslik = u"Telefon :", .EditorAdi = "aTelefon"},
    {.Alan = "FAKS", .Baslik = u"Faks :", .EditorAdi = "aFaks"},
    {.Alan = "NOTLAR", .Tur = aeMemo, .Baslik = u"Notlar :", .EditorAdi = "aNotlar_GY"},
};
// clang-format on

} // namespace

TGenel_VergiDairesiDetay_Sanal::TGenel_VergiDairesiDetay_Sanal(QWidget* parent)
    : TBazKartFormu(QStringLiteral("VERGI_DAIRELERI"), QStringLiteral("ID"), parent) {
    setObjectName(QStringLiteral("Genel_VergiDairesiDetay_Sanal"));
    setWindowTitle(QStringLiteral("VERGİ DAİRESİ DETAY"));
    // Each entry brings its own EditorAdi, so an empty string is passed here.
    AlanlariKur(kAlanlar, QString());
    TamamIptalDugmeleri();
    resize(440, 300);
}

TcxCustomEdit* TGenel_VergiDairesiDetay_Sanal::Editor(const char* Alan) const {
    // Alanlar() cannot be called on a const object, hence the cast; the lookup itself changes
    // nothing here. The name is converted as Latin-1, which suits the plain ASCII field names.
    return const_cast<TGenel_VergiDairesiDetay_Sanal*>(this)->Alanlar().Editor(QString::fromLatin1(Alan));
}

void TGenel_VergiDairesiDetay_Sanal::KayitAcildi(bool /*Yeni*/) {
    // New and existing records alike start at the code field.
    IlkOdakAyarla(Editor("KODU"));
}

TKayitSonucu TGenel_VergiDairesiDetay_Sanal::KaydiYaz(const TKartDegerleri& d, bool /*Kopya*/) {
    using namespace IlceVergiDaireleri;
    // Without a company database the save is reported as abandoned, not as an error in a field.
    if (!Kitaplik::Oturum().FirmaVeritabani) return TKayitSonucu::Vazgecildi();
    // The initialiser is positional and differs from the order on the card: the city comes before
    // the office name. Both are strings, so swapping them would compile and store each in the
    // other's place.
    TVergiDairesi k{KayitID(),          d.Metin("KODU"), d.Metin("IL"),    d.Metin("VD_ADI"),
                    d.Metin("TELEFON"), d.Metin("FAKS"), d.Metin("NOTLAR")};
    switch (VergiDairesiKaydet(*Kitaplik::Oturum().FirmaVeritabani, k)) {
    case khBos:
        return TKayitSonucu::Eksik(QStringLiteral("KODU"), QStringLiteral("KODU"));
    case khAdBos:
        return TKayitSonucu::Eksik(QStringLiteral("Vergi Dairesi Adı"), QStringLiteral("VD_ADI"));
    case khVar:
        // The message is built from the code in k, the record that was passed to the save, and the
        // code field is named as the one to change.
        return TKayitSonucu::Reddet(VergiDairesiVarMetni(k.Kodu), QStringLiteral("KODU"));
    case khYok:
        // khYok is the result without an objection. The switch has no default, so a newly added
        // result code would also reach the success return until it gets a case.
        break;
    }
    // The ID is taken from k after the save instead of from KayitID(), so the base receives
    // whatever number the record holds by then.
    return TKayitSonucu::Kaydedildi(k.ID);
}

TGenel_VergiDairesiDetay_Sanal* Genel_VergiDairesiDetay_SanalOrnegi() {
    static TGenel_VergiDairesiDetay_Sanal* kart = new TGenel_VergiDairesiDetay_Sanal;
    return kart;
}
