// Sample windows of the document screen's payment tab (a multiple payment of cash and card) and of
// the instalment wizard with a plan of 1 000,00 in three.
#include "core/lib/ProgramAyarlari.h"
#include "modules/documents/screens/Form_EFaturaGonder.h"
#include "modules/documents/screens/Form_Taksitlendir.h"
#include "modules/documents/screens/Frame_Fatura.h"
#include "tools/screenshots/Samples.h"
#include "ui/framework/MurvaExpressEditors.h"
#include "ui/framework/VxDateEdit.h"

#include <QTabWidget>

namespace {

// Builds the invoice screen on its payment tab, the instalment wizard and the e-invoice send
// dialog, without a database. The first two call AyarlarHazir before creating their window, so
// that a settings source is in place by then. That source is TBosAyarlar, which reports itself
// open, does nothing when opened and answers null for whatever field is asked.
class TBosAyarlar : public ProgramAyarlari::TAyarKaynagi {
public:
    bool Acik() const override { return true; }
    void Ac() override {}
    Variant AlanDegeri(const QString&) override { return Variant::null(); }
};

// Installs the empty source only if none is set, so an existing one is kept. The object is static
// because its address is handed over and must stay valid after this function returns.
void AyarlarHazir() {
    static TBosAyarlar ayarlar;
    if (!ProgramAyarlari::AyarKaynagi()) ProgramAyarlari::AyarKaynagiAyarla(&ayarlar);
}

} // namespace

KAVLOR_SAMPLE("fatura-odeme-sekmesi") {
    AyarlarHazir();
    auto* f = FaturaCerceveOlustur(nullptr, FaturaTurleri::ftSatis);
    f->resize(1380, 860);
    f->Bas.aCariKodu_BH->SetEditValue(QStringLiteral("120.01.0007"));
    f->Bas.aCariUnvani->SetCaption(QStringLiteral("ÇAĞLAYAN GIDA TİCARET LTD. ŞTİ."));
    f->Bas.aFaturaNo->SetEditText(QStringLiteral("A2024000143"));
    f->Bas.aAciklama->SetEditValue(QStringLiteral("Satış Ft. - ÇAĞLAYAN GIDA TİCARET LTD. ŞTİ."));
    f->SatirlariTemizle();
    const std::pair<const char16_t*, double> satirlar[] = {{u"Çay Rize Filiz 1 kg", 250},
                                                           {u"Türk Kahvesi 100 g", 45.5}};
    for (const auto& [ad, fiyat] : satirlar) {
        const int s = f->SatirEkle();
        // The reference is taken anew after SatirEkle on each pass, so none is kept across a call
        // that adds a row.
        auto& h = f->Hesap.Satirlar[size_t(s)];
        // The code follows the row index: 0 gives ST1001 and 1 gives ST1002.
        h.grStokKodu = QStringLiteral("ST%1").arg(1001 + s);
        h.grStokAdi = QString::fromUtf16(ad);
        h.grBirim = h.grBirimAdi[0] = QStringLiteral("ADET");
        h.grMiktar = 4;
        h.grBirimFiyat = fiyat;
        h.grKdvOran = Currency(10);
        // The row is calculated after quantity, price and rate are in. The lines come to 4 × 250 =
        // 1000 and 4 × 45.5 = 182, together 1182, or 1300.20 with 10 per cent on top.
        f->Hesap.SatirHesapla(s, FaturaSatiri::grMiktar);
    }
    // The rows were written straight into Hesap.Satirlar, past the grid's model, so the model is
    // refreshed by hand.
    f->Kalemler.grFaturaModel->Yenile();
    // Codes set as the defaults would set them; without a database nothing is looked up.
    f->fHesaplaniyor = true;
    f->Odeme.aKasaKodu->SetEditText(QStringLiteral("K01"));
    f->Odeme.aBankaKodu->SetEditText(QStringLiteral("POS-ZRT"));
    f->Odeme.aOdemeSekli->SetItemIndex(3);
    f->fHesaplaniyor = false;
    f->Odeme.aKasaAdi->SetCaption(QStringLiteral("MERKEZ KASA"));
    f->Odeme.aBankaAdi->SetCaption(QStringLiteral("ZİRAAT BANKASI POS"));
    // The amounts are set with fHesaplaniyor back at false, unlike the codes above. Cash and card
    // add up to 300 + 900.20 = 1200.20.
    f->Odeme.aKasaTutar->SetEditValue(Currency(300));
    f->Odeme.aBankaTutar->SetEditValue(Currency::fromDouble(900.2));
    f->AltGirisSekmeleri->setCurrentWidget(f->TabOdeme);
    return f;
}

KAVLOR_SAMPLE("taksitlendirme-sihirbazi") {
    AyarlarHazir();
    auto* t = new TTaksitlendir_Sanal;
    t->Hazirla(QStringLiteral("120.01.0007"), QStringLiteral("ÇAĞLAYAN GIDA TİCARET LTD. ŞTİ."), 1, 0, 0,
               Currency(1000), QStringLiteral("A2024000143"), DateTimeUtils::EncodeDate(2024, 3, 1), 143);
    t->aTaksitSayisi->SetEditValue(3);
    t->aAciklama->SetEditValue(QStringLiteral("Peşin fiyatına üç taksit"));
    // Calls the button's handler directly, so the count of 3 must already be in its editor. 1000
    // does not divide evenly: 3 × 333.33 is 999.99, which leaves 0.01 to place.
    t->OtomatikTaksitBasildi();
    return t;
}

// The send dialog of a saved electronic e-archive invoice.
KAVLOR_SAMPLE("efatura-gonder") {
    auto* d = new TEFaturaGonder_Sanal;
    d->Hazirla(QStringLiteral("5f0c2a4e-1d2b-4c3d-9e8f-0a1b2c3d4e5f"),
               QStringLiteral("muhasebe@ornek.com.tr"), QStringLiteral("EARSIV_MAIL"));
    return d;
}
