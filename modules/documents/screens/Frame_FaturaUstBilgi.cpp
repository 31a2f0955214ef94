// The document screen's header side: the document discount of the tab "Genel İndirim" (rates and
// amount spread over the lines, the lines' rates shown back in the header), the account's
// discounts put into the header, the reminder and the offer's group look-ups, the exemption
// reason lists of the e-document tab, and the header fields a stored document brings back beyond
// its document data.
#include "modules/documents/screens/Frame_Fatura.h"

#include "platform/types/ScopeGuard.h"
#include "platform/ui/Editors.h"

using namespace FaturaTurleri;
using namespace MurvaExpress;
using FaturaSatiri::TSatirHucreleri;

namespace {

Variant OranDegeri(const std::optional<Currency>& Oran) {
    return Oran && Oran->raw() != 0 ? Variant(*Oran) : Variant::null();
}

std::optional<Currency> EditorOrani(const TcxCustomEdit* e) {
    const Variant v = e->EditValue();
    if (v.isNullOrEmpty()) return std::nullopt;
    return v.toCurrency();
}

// An item list filled from nothing: the empty item first, then value and text of each reason.
} // namespace

// ---- the account's discounts ------------------------------------------------------------------------

// ---- document discount ------------------------------------------------------------------------------

void TFatura::GenelIndirimOraniGuncelle(int n) {
    if (n < 0 || n > 7) return;
    Hesap.GenelIndirimOraniGuncelle(n);
    FaturaEkrani::KilitliYaz(Bas.aIskOran[size_t(n)], OranDegeri(Hesap.aIskOran[size_t(n)]));
}

void TFatura::GenelIndirimOranlariniGuncelle() {
    for (int n = 0; n < 8; ++n)
        GenelIndirimOraniGuncelle(n);
}

// ---- reminder, internal note, shipment kind ---------------------------------------------------------------

// ---- exemption reasons ------------------------------------------------------------------------------------

// ---- opening
// ------------------------------------------------------------------------------------------------

// ---- the header part's handlers ---------------------------------------------------------------------------

namespace FaturaEkrani {

void TBaslikParcasi::IskontoAlaniYaz() {
    const std::array<Currency, 8> r = {f.CariKaydi.Iskonto_Orani1, f.CariKaydi.Iskonto_Orani2,
                                       f.CariKaydi.Iskonto_Orani3, f.CariKaydi.Iskonto_Orani4,
                                       f.CariKaydi.Iskonto_Orani5, f.CariKaydi.Iskonto_Orani6,
                                       f.CariKaydi.Iskonto_Orani7, f.CariKaydi.Iskonto_Orani8};
    for (size_t n = 0; n < 8; ++n) {
        KilitliYaz(aIskOran[n], OranDegeri(r[n]));
        f.Hesap.aIskOran[n] = EditorOrani(aIskOran[n]);
    }
}

bool TBaslikParcasi::SatirlarBos() const {
    for (const TSatirHucreleri& s : f.Hesap.Satirlar) {
        TSatirHucreleri bos;
        bos.grSatirDovizFiyati = s.grSatirDovizFiyati;
        bos.grIskOran = s.grIskOran;
        if (!(s == bos)) return false;
    }
    return true;
}

void TBaslikParcasi::aHatirlatPropertiesEditValueChanged() {
    if (aHatirlat->ItemIndex() == 1 && aHatirlatmaZamani->EditText().isEmpty())
        aHatirlatmaZamani->SetEditValue(QStringLiteral("Zamanında"));
}

void TBaslikParcasi::aISKtutarPropertiesEditValueChanged() {
    f.Hesap.aISKtutar = EditorOrani(aISKtutar);
    if (f.fHesaplaniyor || f.Hesap.fIskontoHesaplaniyor || f.EskiKayitAciliyor) return;
    f.BelgeDovizleriniAl();
    f.Hesap.GenelIndirimTutariDegisti();
    {
        // The rates the amount came to, shown without spreading them again.
        f.Hesap.fIskontoHesaplaniyor = true;
        const TScopeGuard bitir([this] { f.Hesap.fIskontoHesaplaniyor = false; });
        for (size_t n = 0; n < 8; ++n)
            KilitliYaz(aIskOran[n], OranDegeri(f.Hesap.aIskOran[n]));
    }
    f.Kalemler.grFaturaModel->Yenile();
    f.AltToplamlariGoster();
    f.FrameKontrol1->SetModified(true);
}

void TBaslikParcasi::aIskOranPropertiesEditValueChanged(int n) {
    if (n < 0 || n > 7) return;
    // The save reads the header's rates as they stand, spread or not.
    f.Hesap.aIskOran[size_t(n)] = EditorOrani(aIskOran[size_t(n)]);
    if (f.fHesaplaniyor || f.Hesap.fIskontoHesaplaniyor || f.EskiKayitAciliyor || f.DonusumdenAcildi) return;
    {
        f.Hesap.fIskontoHesaplaniyor = true;
        const TScopeGuard bitir([this] { f.Hesap.fIskontoHesaplaniyor = false; });
        aISKtutar->SetEditValue(Variant::null());
    }
    f.BelgeDovizleriniAl();
    f.Hesap.GenelIndirimOraniDegisti(n);
    f.DipIskontoGirildi = f.Hesap.DipIskontoGirildi;
    f.Kalemler.grFaturaModel->Yenile();
    f.AltToplamlariGoster();
    f.FrameKontrol1->SetModified(true);
}

void TEkAlanParcasi::aKurumIciNotPropertiesButtonClick() {
    KodGirisi::GrupKoduListedenSec(aKurumIciNot, aKurumIciNotAdi, gtKurumIciNot, KurumIciNot);
}

void TEkAlanParcasi::aSevkiyatSekliPropertiesButtonClick() {
    KodGirisi::GrupKoduListedenSec(aSevkiyatSekli, aSevkiyatSekliAdi, gtSevkiyatSekli, SevkiyatSekli);
}

void TBaslikParcasi::grIskOranPropertiesEditValueChanged(int n) {
    if (f.Hesap.fIskontoHesaplaniyor) return;
    f.GenelIndirimOraniGuncelle(n);
}

void TBaslikParcasi::EkBaslikAlanlariniOku(const FaturaEkrani::TFaturaEkrani& b, bool Donusum) {
    aHatirlat->SetItemIndex(b.aHatirlatma ? 1 : 0);
    aHatirlatmaZamani->SetEditValue(b.aHatirlatmaZamani.isEmpty() ? Variant::null()
                                                                  : Variant(b.aHatirlatmaZamani));
    MetinYaz(aTeslimCariKodu, b.aTeslimCariKodu);
    f.aTeslimCariKoduExit();
    if (f.TeklifMi()) {
        MetinYaz(f.Ek.aKurumIciNot, b.aKurumIciNot);
        MetinYaz(f.Ek.aSevkiyatSekli, b.aSevkiyatTuru);
        f.Ek.aKurumIciNotExit();
        f.Ek.aSevkiyatSekliExit();
    }
    // A conversion starts its e-document anew.
    if (!Donusum) f.EBelge.Oku(b);
}

} // namespace FaturaEkrani
