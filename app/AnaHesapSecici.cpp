// The account-code editors' side of the main window: the general ledger's chart in the shared data
// module, its look-ups and the new and edit buttons of the editors.
#include "app/AnaHesapSecici.h"

#include "app/Ana.h"
#include "modules/common/Ortak.h"
#include "modules/ledger/HesapKodlari.h"
#include "platform/types/ScopeGuard.h"
#include "ui/framework/MurvaExpress.h"
#include "ui/framework/VxFilterHesapKodu.h"

using namespace MurvaExpress;

// Looks a code up in memHesapBul. The answer is preset to not found, so it holds on the early
// return too; HesapTuru is written only for an account that was found.
void TAnaHesapSecici::HesapBulFunction(const QString& HesapKodu, VxHesapPlaniHesapBilgisi& Bilgi) {
    Bilgi.HesapKodu = HesapKodu;
    Bilgi.Bulundu = false;
    OrtakIslemler::TOrtak* ortak = fAna.Ortak();
    if (!ortak || !ortak->Secimler.memHesapBul.Active()) return;
    TvxMemData& t = ortak->Secimler.memHesapBul;
    // The table is filled on first use, and again at a later look-up if it is empty by then.
    if (t.IsEmpty()) t.Doldur();
    // Locate moves the current record, so attached controls are held still until the guard
    // releases them.
    t.DisableControls();
    const TScopeGuard ac([&t] { t.EnableControls(); });
    if (t.Locate(QStringLiteral("HesapKodu"), Variant(HesapKodu))) {
        Bilgi.Bulundu = true;
        Bilgi.HesapTuru = VxHesapPlaniHesapTuru(t.FieldByName(QStringLiteral("HesapTuru"))->AsInteger());
    }
}

// Offers to open an unknown account and tells whether that succeeded. Codes containing "@" are
// turned down. An editor with its own YeniHesapAdi goes through the code check with that name;
// otherwise YeniHesapSor decides, and without a handler the answer is false.
bool TAnaHesapSecici::HesapAcmaOnerisi(QWidget* Sahip, QString& Kod) {
    if (Kod.contains(u'@')) return false;
    auto* e = qobject_cast<TvxFilterHesapKodu*>(Sahip);
    if (e && !e->Properties()->YeniHesapAdi.isEmpty())
        return HesapKodlari::HesapKodlariniKontrolEt(Kod, e->Properties()->YeniHesapAdi, true,
                                                     QStringLiteral("TANIMSIZ HESAP !"));
    return YeniHesapSor && YeniHesapSor(Kod);
}

void TAnaHesapSecici::HesapBul(uint8_t Defter, const QString& Kod, const QString&,
                               VxHesapPlaniHesapBilgisi& Bilgi, int) {
    // For a Defter other than 1, Bilgi stays exactly as the caller passed it.
    if (Defter == 1) HesapBulFunction(Kod, Bilgi);
}

void TAnaHesapSecici::HesapListesi(uint8_t Defter, TvxFilterHesapKoduProperties* P) {
    if (Defter == 1) HesapListesiBagla(P);
}

void TAnaHesapSecici::HesapListesiBagla(TvxFilterHesapKoduProperties* P) {
    OrtakIslemler::TOrtak* ortak = fAna.Ortak();
    if (!P || !ortak) return;
    P->ListSource = &ortak->Secimler.memHesapPlani;
    P->KeyFieldNames = QStringLiteral("HesapKodu");
    P->ListFieldNames = QStringLiteral("HesapKodu;HesapAdi");
    P->ListFieldIndex = 0;
    P->ShowHeader = true;
    P->DropDownWidth = 700;
    P->ListColumns = {{QStringLiteral("HesapKodu"), QStringLiteral("Hesap Kodu"), 140, 100},
                      {QStringLiteral("HesapAdi"), QStringLiteral("Hesap Adı"), 600, 200}};
    // Binding the same properties again must not add the two filter fields twice.
    if (P->FiltreAlanlari.Count() == 0) {
        TvxFilterLookupFiltreAlani* kod = P->FiltreAlanlari.Add();
        kod->AlanAdi = QStringLiteral("HesapKodu");
        kod->FiltreTipi = lftBastan;
        TvxFilterLookupFiltreAlani* ad = P->FiltreAlanlari.Add();
        ad->AlanAdi = QStringLiteral("HesapAdi");
        ad->FiltreTipi = lftKelimelerinTamami;
    }
    ortak->Secimler.memHesapPlani.FilterBagla(P);
}

// Serves the editor button tagged HesapAcmaDugmesiEtiketi: an empty or unknown code leads to a new
// account, a known one to editing it. Cancelling either returns before the change event.
void TAnaHesapSecici::HesapKoduDugmesi(TcxCustomEdit* Editor, int DugmeIndeksi, int DegisiklikOlayi) {
    auto* e = qobject_cast<TvxFilterHesapKodu*>(Editor);
    if (!e) return;
    QString kod = e->Text();
    const auto& dugmeler = e->Properties()->Buttons;
    if (kod.contains(u'@') || DugmeIndeksi < 0 || DugmeIndeksi >= dugmeler.size() ||
        dugmeler[DugmeIndeksi].Tag != HesapAcmaDugmesiEtiketi)
        return;
    VxHesapPlaniHesapBilgisi b;
    if (!kod.isEmpty()) HesapBulFunction(kod, b);
    // With an empty code no look-up took place, so that test comes first and b is not read.
    if (kod.isEmpty() || !b.Bulundu) {
        if (!YeniHesapSor || !YeniHesapSor(kod)) return;
        // YeniHesapSor may have altered kod, so it is written back and posted.
        e->SetEditValue(Variant(kod));
        e->PostEditValue();
    } else {
        if (!HesapDuzeltSor || !HesapDuzeltSor(kod)) return;
        HesapBulFunction(e->Text(), b);
        // The account was deleted or its code changed meanwhile: the editor lets go of it.
        if (!b.Bulundu) e->Temizle();
    }
    if (DegisiklikOlayi && e->Properties()->OnEditValueChanged) e->Properties()->OnEditValueChanged(e);
}
