/*
 * Adds and edits a single warehouse record on top of TBazKartFormu. The constructor describes the
 * fields and keeps pointers to their editors; KayitAcildi then adapts the form to a new or an
 * existing record, and KayitYapilabilir decides whether it may be saved. The two depend on each
 * other: the code is locked for existing records, and so its uniqueness is checked just for new
 * ones.
 */
#include "modules/stock/screens/Form_DepoDetay.h"

#include "core/lib/KitaplikOturum.h"
#include "core/lib/Numaralandirmalar.h"
#include "core/lib/ui/KitaplikUyarilar.h"
#include "modules/stock/Depolar.h"
#include "platform/ui/EditBase.h"

using namespace MurvaExpress;

namespace {

// clang-format off
constexpr TAlanTanimi kAlanlar[] = {
    {.Alan = "DEPO_KODU", .Grup = u"DEPO BİLGİLERİ", .Baslik = u"Depo Kodu :", .Bayraklar = abZorunlu, .EditorAdi = "aKodu"},
    {.Alan = "DEPO_ADI", .Grup = u"DEPO BİLGİLERİ", .Baslik = u"Depo Adı :", .Bayraklar = abZorunlu, .EditorAdi = "aDepoAdi"},
    {.Alan = "DEPO_ADRESI", .Grup = u"DEPO BİLGİLERİ", .Baslik = u"Depo Adresi :", .EditorAdi = "aDepoAdresi"},
};
// clang-format on

} // namespace

TDepo_Detay_Sanal::TDepo_Detay_Sanal(QWidget* parent)
    : TBazKartFormu(QStringLiteral("DEPO"), QStringLiteral("ID"), parent) {
    setObjectName(QStringLiteral("Depo_Detay_Sanal"));
    setWindowTitle(QStringLiteral("DEPO DETAY BİLGİLERİ"));
    AlanlariKur(kAlanlar, QString());
    KayitTuru = ikDepoKarti;
    KodAlani = QStringLiteral("DEPO_KODU");
    AdAlani = QStringLiteral("DEPO_ADI");
    TamamIptalDugmeleri();
    // The editors can be looked up only after AlanlariKur has created them from kAlanlar.
    fKodu = Alanlar().Editor(KodAlani);
    fAdi = Alanlar().Editor(AdAlani);
    fAdresi = Alanlar().Editor(QStringLiteral("DEPO_ADRESI"));
    resize(420, 170);
}

bool TDepo_Detay_Sanal::KayitYapilabilir() {
    // Handed to the warning call below, which can turn it false. For an existing record, or with
    // no company database open, the check is skipped and saving is allowed.
    bool tamam = true;
    // The code of an existing warehouse cannot change, so only a new one can clash.
    if (YeniKayit() && Kitaplik::Oturum().FirmaVeritabani) {
        const QString kod = fKodu->EditValue().toString();
        Kitaplik::KayitYapilamadiUyarisi(Depolar::DepoKoduVar(*Kitaplik::Oturum().FirmaVeritabani, kod),
                                         u'"' + kod +
                                             QStringLiteral("\" daha önceden tanımlanmıştır.\nLütfen gerekli "
                                                            "değişikliği yapınız."),
                                         fKodu, tamam);
    }
    return tamam;
}

void TDepo_Detay_Sanal::KayitAcildi(bool Yeni) {
    fKodu->setEnabled(Yeni);
    setWindowTitle(Yeni ? QStringLiteral("DEPO EKLE") : QStringLiteral("DEPO DÜZENLE"));
    // The code editor is disabled for an existing record, so the focus goes to the name there.
    IlkOdakAyarla(Yeni ? fKodu : fAdi);
}

TDepo_Detay_Sanal* Depo_Detay_SanalOrnegi() {
    // One shared card, built on the first call rather than at program start, because a widget
    // needs a running QApplication. The warehouse list uses this same instance.
    static TDepo_Detay_Sanal* kart = new TDepo_Detay_Sanal;
    return kart;
}
