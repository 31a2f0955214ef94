/*
 * Adds an instalment field to the general transaction form and ties the amount and due date to it.
 * TaksitSec fills these fields from the pick list, and TaksitNo turns the field's text into a
 * number for both the write and the save check. The same class serves the cash box and the bank
 * account; fKasadan is fixed at construction and decides the caption, the stored direction and the
 * account named in the report.
 */
#include "modules/finance/screens/Frame_TaksitTahsilati.h"

#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "modules/finance/Taksitler.h"
#include "modules/finance/screens/Form_TaksitListeHizli.h"
#include "platform/ui/Editors.h"
#include "platform/ui/LayoutControl.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/MurvaExpressEditors.h"
#include "ui/framework/VxDateEdit.h"

using namespace MurvaExpress;
using namespace OrtakIslemler;

namespace {
// The amount is the instalment's.
constexpr TDekontAlani kAlanlar[] = {
    {.Alan = {.Alan = "aTaksitSeciniz", .Tur = aeButon, .Baslik = u"Taksit Kayıt No", .Uzunluk = 30}},
    {.Alan = {.Alan = "aTutar",
              .Tur = aeTutar,
              .Baslik = u"Taksit Tutarı",
              .Bayraklar = abSaltOkunur,
              .Bicim = u",0.00;-,0.00;''"}},
};
} // namespace

// UyeAlanlariniKur has to run first, because UyeEditoru looks up an editor made from the table.
// The last two flags are opposites, so the form is set up for either the cash box or the bank
// account.
TTaksitTahsilati::TTaksitTahsilati(const TSatirAdi& Satir, bool Kasadan, QWidget* parent)
    : TBazIslemGenel(Satir, parent), fKasadan(Kasadan) {
    UyeAlanlariniKur(kAlanlar);
    aTaksitSeciniz = qobject_cast<TvxButtonEdit*>(UyeEditoru("aTaksitSeciniz"));
    aTaksitSeciniz->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) { TaksitSec(); };
    UyeAyarla(ikTaksitOdemesi,
              Kasadan ? QStringLiteral("TAKSİT TAHSİLATI (KASADAN)")
                      : QStringLiteral("TAKSİT TAHSİLATI (BANKADAN)"),
              QStringLiteral("Taksit Tahsilatı"), QStringLiteral("Taksit Tahsilatı"), true, Kasadan,
              !Kasadan);
}

// Zero and negative entries also give -1, so 0 stands for an empty field alone: "12" gives 12,
// blanks give 0, and "0", "-3" or "abc" give -1.
int TTaksitTahsilati::TaksitNo() const {
    const QString metin = aTaksitSeciniz->EditText().trimmed();
    if (metin.isEmpty()) return 0;
    bool ok = false;
    const int id = metin.toInt(&ok);
    return ok && id > 0 ? id : -1;
}

// The list is opened for one account, so without an account code the user is warned and sent to
// that field.
void TTaksitTahsilati::TaksitSec() {
    const QString cari = aCariKodu->EditText().trimmed();
    if (cari.isEmpty()) {
        Kitaplik::EkranArayuzu().MesajPenceresi(Variant(QStringLiteral("Lütfen Cari Hesabı Seçiniz")),
                                                QStringLiteral("Eksik Bilgi"), Kitaplik::mrDikkat1,
                                                {Kitaplik::dgTamam}, Kitaplik::dgTamam, nullptr);
        aCariKodu->setFocus();
        return;
    }
    TTaksit_ListeHizli_Sanal* l = Taksit_ListeHizli_SanalOrnegi();
    // A cancelled list leaves the earlier choice, due date and amount as they were.
    if (!l->Execute(cari)) return;
    aTaksitSeciniz->SetEditValue(l->ISLEMID > 0 ? Variant(QString::number(l->ISLEMID)) : Variant::null());
    aVadesi->SetEditValue(l->TAKSITVADESI.isEmpty() ? Variant::null() : Variant(l->TAKSITVADESI));
    aTutar->SetEditValue(Variant(l->TAKSITTUTARI));
    // The totals come last because the amount has just been replaced.
    ToplamlariHesapla();
}

void TTaksitTahsilati::UyeAlanlariniYaz(Dekontlar::TDekontGirdisi& G) const {
    TBazIslemGenel::UyeAlanlariniYaz(G);
    G.Kasadan = fKasadan;
    // An unusable entry is written as 0, the same as no instalment: "abc" gives -1 and then 0.
    // KayitYapilabilir reads the field itself and still sees the -1, so it can refuse the entry.
    G.TaksitID = std::max(0, TaksitNo());
}

void TTaksitTahsilati::UyeAlanlariniOku(const Dekontlar::TDekontGirdisi& G) {
    TBazIslemGenel::UyeAlanlariniOku(G);
    // A document without an instalment shows an empty field, not "0", which TaksitNo would take as
    // an invalid entry.
    aTaksitSeciniz->SetEditValue(G.TaksitID > 0 ? Variant(QString::number(G.TaksitID)) : Variant::null());
}

void TTaksitTahsilati::RaporDegiskenleriniDoldur() {
    TBazIslemGenel::RaporDegiskenleriniDoldur();
    FrxCxReport::TfrxcxReport* r = FrxPreview::AktifRapor();
    if (!r) return;
    // The name and the code must come from the same side; a control the form does not have yields
    // an empty text.
    const TcxLabel* ad = fKasadan ? aKasaAdi : aBankaAdi;
    const KodGirisi::TvxKodEdit* kod = fKasadan ? aKasaKodu : aBankaKodu;
    r->Degisken(QStringLiteral("TahsilatHesapAdi"), Variant(ad ? ad->Caption() : QString()));
    r->Degisken(QStringLiteral("TahsilatHesapKodu"), Variant(kod ? kod->EditText() : QString()));
}

void TTaksitTahsilati::IslemYap(TBazIslemTipi Tip, bool& Onay, TBelgeKaydi* Belge) {
    TBazIslemGenel::IslemYap(Tip, Onay, Belge);
    // A new entry starts at the account code, which TaksitSec needs first. The focus is left alone
    // while an existing record is being opened.
    if (Onay && Tip == bitYeni && !fEskiKayitAciliyor) aCariKodu->setFocus();
}

void TTaksitTahsilati::KayitYapilabilir(bool& Onay) {
    TBazIslemGenel::KayitYapilabilir(Onay);
    if (!Onay) return;
    // The field names an open instalment of the account, or none; the save checks it once more
    // under its own transaction.
    const int taksit = TaksitNo();
    fb::Database* db = Kitaplik::Oturum().FirmaVeritabani;
    // True when the saved document being edited already collects this same instalment. That
    // instalment is no longer among the open ones, so without this exception saving the document
    // again would be refused.
    const bool kendisi = [&] {
        if (taksit < 1 || IslemID < 1 || !db) return false;
        TIslemListesiKaydi b;
        std::vector<TIslemKaydi> s;
        return BelgeyiYukle(*db, IslemID, b, s) && Taksitler::TahsilEdilenTaksit(b) == taksit;
    }();
    // An empty field (0) passes and -1 is refused without a lookup. For a new document, 12 passes
    // only if instalment 12 is open for the account code now in the form.
    if (taksit < 0 || (taksit > 0 && db && !kendisi &&
                       !Taksitler::AcikTaksitBul(*db, nullptr, taksit, aCariKodu->EditText()))) {
        Reddet({QStringLiteral("Taksit Kayıt No bu cari hesabın ödenmemiş taksitlerinden birini göstermiyor. "
                               "Lütfen taksiti listeden seçiniz."),
                QStringLiteral("DİKKAT !"), QStringLiteral("aTaksitSeciniz"), false});
        Onay = false;
    }
}

// The array is static because the returned span only points at it. The flag in each row becomes
// the constructor's Kasadan.
std::span<const TFrameSinifi> TaksitTahsilatlari() {
    static const TFrameSinifi satirlar[] = {
        EkranSatiri<TTaksitTahsilati>("TBazIslemGenel_TaksitTahsilatiKasa", true),
        EkranSatiri<TTaksitTahsilati>("TBazIslemGenel_TaksitTahsilatiBanka", false),
    };
    return satirlar;
}
