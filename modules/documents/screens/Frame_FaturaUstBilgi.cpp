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

// A value the program puts into an editor without its change handler running.
void KilitliYaz(TcxCustomEdit* e, const Variant& Deger) {
    e->LockChangeEvents(true);
    e->SetEditValue(Deger);
    e->LockChangeEvents(false, false);
}

Variant OranDegeri(const std::optional<Currency>& Oran) {
    return Oran && Oran->raw() != 0 ? Variant(*Oran) : Variant::null();
}

std::optional<Currency> EditorOrani(const TcxCustomEdit* e) {
    const Variant v = e->EditValue();
    if (v.isNullOrEmpty()) return std::nullopt;
    return v.toCurrency();
}

void MetinYaz(TcxCustomEdit* e, const QString& Metin) {
    e->SetEditValue(Metin.isEmpty() ? Variant::null() : Variant(Metin));
}

// An item list filled from nothing: the empty item first, then value and text of each reason.
} // namespace

// ---- the account's discounts ------------------------------------------------------------------------

bool TFatura::SatirlarBos() const {
    for (const TSatirHucreleri& s : Hesap.Satirlar) {
        TSatirHucreleri bos;
        bos.grSatirDovizFiyati = s.grSatirDovizFiyati;
        bos.grIskOran = s.grIskOran;
        if (!(s == bos)) return false;
    }
    return true;
}

void TFatura::IskontoAlaniYaz() {
    const std::array<Currency, 8> r = {CariKaydi.Iskonto_Orani1, CariKaydi.Iskonto_Orani2,
                                       CariKaydi.Iskonto_Orani3, CariKaydi.Iskonto_Orani4,
                                       CariKaydi.Iskonto_Orani5, CariKaydi.Iskonto_Orani6,
                                       CariKaydi.Iskonto_Orani7, CariKaydi.Iskonto_Orani8};
    for (size_t n = 0; n < 8; ++n) {
        KilitliYaz(aIskOran[n], OranDegeri(r[n]));
        Hesap.aIskOran[n] = EditorOrani(aIskOran[n]);
    }
}

// ---- document discount ------------------------------------------------------------------------------

void TFatura::aIskOranPropertiesEditValueChanged(int n) {
    if (n < 0 || n > 7) return;
    // The save reads the header's rates as they stand, spread or not.
    Hesap.aIskOran[size_t(n)] = EditorOrani(aIskOran[size_t(n)]);
    if (fHesaplaniyor || Hesap.fIskontoHesaplaniyor || EskiKayitAciliyor || DonusumdenAcildi) return;
    {
        Hesap.fIskontoHesaplaniyor = true;
        const TScopeGuard bitir([this] { Hesap.fIskontoHesaplaniyor = false; });
        aISKtutar->SetEditValue(Variant::null());
    }
    BelgeDovizleriniAl();
    Hesap.GenelIndirimOraniDegisti(n);
    DipIskontoGirildi = Hesap.DipIskontoGirildi;
    grFaturaModel->Yenile();
    AltToplamlariGoster();
    FrameKontrol1->SetModified(true);
}

void TFatura::aISKtutarPropertiesEditValueChanged() {
    Hesap.aISKtutar = EditorOrani(aISKtutar);
    if (fHesaplaniyor || Hesap.fIskontoHesaplaniyor || EskiKayitAciliyor) return;
    BelgeDovizleriniAl();
    Hesap.GenelIndirimTutariDegisti();
    {
        // The rates the amount came to, shown without spreading them again.
        Hesap.fIskontoHesaplaniyor = true;
        const TScopeGuard bitir([this] { Hesap.fIskontoHesaplaniyor = false; });
        for (size_t n = 0; n < 8; ++n)
            KilitliYaz(aIskOran[n], OranDegeri(Hesap.aIskOran[n]));
    }
    grFaturaModel->Yenile();
    AltToplamlariGoster();
    FrameKontrol1->SetModified(true);
}

void TFatura::grIskOranPropertiesEditValueChanged(int n) {
    if (Hesap.fIskontoHesaplaniyor) return;
    GenelIndirimOraniGuncelle(n);
}

void TFatura::GenelIndirimOraniGuncelle(int n) {
    if (n < 0 || n > 7) return;
    Hesap.GenelIndirimOraniGuncelle(n);
    KilitliYaz(aIskOran[size_t(n)], OranDegeri(Hesap.aIskOran[size_t(n)]));
}

void TFatura::GenelIndirimOranlariniGuncelle() {
    for (int n = 0; n < 8; ++n)
        GenelIndirimOraniGuncelle(n);
}

// ---- reminder, internal note, shipment kind ---------------------------------------------------------------

void TFatura::aHatirlatPropertiesEditValueChanged() {
    if (aHatirlat->ItemIndex() == 1 && aHatirlatmaZamani->EditText().isEmpty())
        aHatirlatmaZamani->SetEditValue(QStringLiteral("Zamanında"));
}

void TFatura::aKurumIciNotPropertiesButtonClick() {
    KodGirisi::GrupKoduListedenSec(aKurumIciNot, aKurumIciNotAdi, gtKurumIciNot, KurumIciNot);
}

void TFatura::aSevkiyatSekliPropertiesButtonClick() {
    KodGirisi::GrupKoduListedenSec(aSevkiyatSekli, aSevkiyatSekliAdi, gtSevkiyatSekli, SevkiyatSekli);
}

// ---- exemption reasons ------------------------------------------------------------------------------------

// ---- opening
// ------------------------------------------------------------------------------------------------

void TFatura::EkBaslikAlanlariniOku(const FaturaEkrani::TFaturaEkrani& b, bool Donusum) {
    aHatirlat->SetItemIndex(b.aHatirlatma ? 1 : 0);
    aHatirlatmaZamani->SetEditValue(b.aHatirlatmaZamani.isEmpty() ? Variant::null()
                                                                  : Variant(b.aHatirlatmaZamani));
    MetinYaz(aTeslimCariKodu, b.aTeslimCariKodu);
    aTeslimCariKoduExit();
    if (TeklifMi()) {
        MetinYaz(aKurumIciNot, b.aKurumIciNot);
        MetinYaz(aSevkiyatSekli, b.aSevkiyatTuru);
        BaslikParcasi.aKurumIciNotExit();
        BaslikParcasi.aSevkiyatSekliExit();
    }
    // A conversion starts its e-document anew.
    if (!Donusum) EBelgeParcasi.Oku(b);
}
