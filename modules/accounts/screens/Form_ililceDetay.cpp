/*
 * Edits a single district text on a card driven by TBazKartFormu. The constructor builds the one
 * editor and keeps a pointer to it, KayitAcildi sets title and focus for each opened record, and
 * KaydiYaz saves through IlceKaydet and ties every refusal to that editor's field.
 */
#include "modules/accounts/screens/Form_ililceDetay.h"

#include "core/lib/KitaplikOturum.h"
#include "modules/accounts/IlceVergiDaireleri.h"
#include "platform/ui/EditBase.h"

using namespace MurvaExpress;

namespace {

constexpr TAlanTanimi kAlanlar[] = {
    {.Alan = "ILILCE", .Baslik = u"İlçe / İl", .EditorAdi = "aIlilce"},
};

} // namespace

TGenel_ililceDetay_Sanal::TGenel_ililceDetay_Sanal(QWidget* parent)
    : TBazKartFormu(QStringLiteral("ILILCE"), QStringLiteral("ID"), parent) {
    setObjectName(QStringLiteral("Genel_ililceDetay_Sanal"));
    setWindowTitle(QStringLiteral("İL - İLÇE DETAYLARI"));
    AlanlariKur(kAlanlar, QString());
    TamamIptalDugmeleri();
    // Fetched after AlanlariKur, which builds the editors from the table; earlier there would be
    // nothing to find.
    fIlilce = Alanlar().Editor(QStringLiteral("ILILCE"));
    resize(380, 110);
}

void TGenel_ililceDetay_Sanal::KayitAcildi(bool Yeni) {
    // The card is shared by adding and editing, so the title is set anew each time a record opens
    // and replaces the constructor's.
    setWindowTitle(Yeni ? QStringLiteral("İL - İLÇE EKLE") : QStringLiteral("İL - İLÇE DÜZENLENİYOR"));
    IlkOdakAyarla(fIlilce);
}

TKayitSonucu TGenel_ililceDetay_Sanal::KaydiYaz(const TKartDegerleri& d, bool /*Kopya*/) {
    using namespace IlceVergiDaireleri;
    if (!Kitaplik::Oturum().FirmaVeritabani) return TKayitSonucu::Vazgecildi();
    const QString metin = d.Metin("ILILCE");
    // A modifiable copy is passed to the save and reported afterwards, so a number changed by the
    // save would reach the base.
    int id = KayitID();
    switch (IlceKaydet(*Kitaplik::Oturum().FirmaVeritabani, id, metin)) {
    // Both results for an empty entry lead to the same field, since the card has no separate code
    // and name.
    case khBos:
    case khAdBos:
        return TKayitSonucu::Eksik(QStringLiteral("İL - İLÇE"), QStringLiteral("ILILCE"));
    case khVar:
        return TKayitSonucu::Reddet(IlceVarMetni(metin), QStringLiteral("ILILCE"));
    case khYok:
        break;
    }
    return TKayitSonucu::Kaydedildi(id);
}

TGenel_ililceDetay_Sanal* Genel_ililceDetay_SanalOrnegi() {
    static TGenel_ililceDetay_Sanal* kart = new TGenel_ililceDetay_Sanal;
    return kart;
}
