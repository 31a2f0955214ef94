/*
 * Builds the stock opening slip, a band with the opening date and a default warehouse above a grid
 * whose row numbers are used directly as indexes into fSatirlar. Preparing the list refills that
 * vector, and SatiriYaz paints one record into its grid row. An edited cell travels the other way:
 * HucreDegisti stores it in the record, has the row recalculated and paints the row again. Saving
 * and resetting work on the vector, not on the grid's text, so a value that never reaches the
 * record is not saved. The flag fHesaplaniyor separates the screen's own writes from the user's.
 */
#include "modules/stock/screens/Frame_StokAcilisFisi.h"

#include "core/db/KitaplikDepo.h"
#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikOturum.h"
#include "core/schema/SayacServisi.h"
#include "modules/accounts/screens/CariRaporCercevesi.h"
#include "modules/stock/screens/Form_DepoListesi.h"
#include "modules/stock/screens/Form_StokDetay.h"
#include "modules/stock/screens/StokEkranYardimcilari.h"
#include "platform/ui/Editors.h"
#include "ui/framework/MurvaExpress.h"
#include "ui/framework/VxDateEdit.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace CariRaporEkranlari;
using namespace AcilisFisiEkranlari;
using namespace StokAcilisFisi;

namespace {

const QString kMiktarBicimi = QStringLiteral(",0.00######;-,0.00######");

// The code of an existing warehouse as stored; empty when there is none.
QString DepoKodu(const QString& Kod) {
    Kitaplik::TDepoKaydi d;
    // The blank test comes first, so empty or all-space input never reaches the lookup. Callers
    // rely on the empty result to tell an unknown code from a known one.
    if (Kod.trimmed().isEmpty() || !Kitaplik::DepoKaydiOku(Variant(Kod.trimmed()), 0, d)) return {};
    return d.DepoKodu;
}

// The warehouse picker; the chosen code, or nothing when cancelled.
std::optional<QString> DepoSec() {
    TDepo_Listesi_Sanal* l = Depo_Listesi_SanalOrnegi();
    if (!l->Execute()) return std::nullopt;
    return l->DepoKodu;
}

} // namespace

// The order matters: the columns must exist before their widths, read-only state and totals are
// set, and AcilanSutun is chosen from them.
TStok_AcilisFisi::TStok_AcilisFisi(QWidget* Parent) : TAcilisFisiCercevesi(EkranBasligi, RaporAdi, Parent) {
    setObjectName(QStringLiteral("Stok_AcilisFisi"));
    using T = TStok_AcilisFisi;
    // The table is constexpr and its lambda captures nothing, so the screen arrives as the
    // parameter e.
    static constexpr TFiltreSatiri<T> kKriterler[] = {
        {.Uye = &T::aAcilisTarihi,
         .Grup = u"STOK AÇILIŞ FİŞİ - SEÇENEKLER",
         .Baslik = u"Açılış Tarihi :",
         .Ad = "aAcilisTarihi",
         .Degisince = fdYok},
        {.Uye = &T::aDepo,
         .Grup = u"STOK AÇILIŞ FİŞİ - SEÇENEKLER",
         .Baslik = u"Varsayılan Depo Kodu :",
         .Ad = "aDepo",
         .Degisince = fdYok,
         .Hazirla =
             [](T& e) {
                 e.aDepo->Properties()->CharCase = ecUpperCase;
                 e.aDepo->Properties()->OnButtonClick = [&e](TcxCustomEdit*, int) {
                     // A cancelled picker yields no value, and the field keeps what it had.
                     if (const std::optional<QString> kod = DepoSec()) {
                         e.aDepo->SetEditValue(Variant(DepoKodu(*kod)));
                     }
                 };
                 // Passing the screen as context object ends the connection when the screen is
                 // destroyed, so the captured reference is not used after that.
                 connect(e.aDepo->LineEdit(), &QLineEdit::editingFinished, &e, [&e] { e.aDepoExit(); });
             }},
    };
    FiltreBandiKur(*this, kKriterler);

    static constexpr MurvaExpress::TUyeSutunu<T> kSutunlar[] = {
        {&T::fSNo, {.Alan = "grListeSNo", .Baslik = u"Sn."}},
        {&T::grListeISLEMID,
         {.Alan = "grListeISLEMID", .Baslik = u"İşlem ID", .Tur = "Integer", .Gorunur = false}},
        {&T::fID, {.Alan = "grListeID", .Baslik = u"STOK ID", .Tur = "Integer", .Gorunur = false}},
        {&T::fKod, {.Alan = "grListeSTOKKODU", .Baslik = u"Stok Kodu"}},
        {&T::fAd, {.Alan = "grListeSTOKADI", .Baslik = u"Stok Adı"}},
        {&T::fBirim, {.Alan = "grListeBIRIM", .Baslik = u"Birim"}},
        {&T::grListeMIKTAR,
         {.Alan = "grListeMIKTAR", .Baslik = u"Miktar", .Tur = "Float", .Bicim = ",0.00######;-,0.00######"}},
        {&T::grListeBIRIMFIYAT,
         {.Alan = "grListeBIRIMFIYAT",
          .Baslik = u"Birim Fiyatı",
          .Tur = "Float",
          .Bicim = ",0.00######;-,0.00######"}},
        {&T::grListeACILISTUTARI,
         {.Alan = "grListeACILISTUTARI",
          .Baslik = u"Açılış Tutarı",
          .Tur = "Currency",
          .Bicim = ",0.00;-,0.00"}},
        {&T::fDoviz, {.Alan = "grListeDOVIZ_CINSI", .Baslik = u"Döviz Cinsi", .Gorunur = false}},
        {&T::grListeBIRIMFIYATDOVIZ,
         {.Alan = "grListeBIRIMFIYATDOVIZ",
          .Baslik = u"Birim Fiyat (Döviz)",
          .Tur = "Float",
          .Gorunur = false,
          .Bicim = ",0.00######;-,0.00######"}},
        {&T::grListeACILISTUTARIDOVIZ,
         {.Alan = "grListeACILISTUTARIDOVIZ",
          .Baslik = u"Açılış Tutarı (Döviz)",
          .Tur = "Currency",
          .Gorunur = false,
          .Bicim = ",0.00;-,0.00"}},
        {&T::grListeDEPOKODU, {.Alan = "grListeDEPOKODU", .Baslik = u"Depo Kodu", .Gorunur = false}},
        {&T::fDegisti, {.Alan = "grListeDegisti", .Baslik = u"Değişti", .Tur = "Boolean"}},
    };
    // Each column as wide as its caption, the name wider.
    StokEkranlari::BasligaGoreGenislet(this, SutunlariKur(*this, kSutunlar));
    fAd->SetWidth(240);
    // These four columns are the ones HucreDegisti has a branch for. Another column made editable
    // here would need its own branch there, or its entry would not reach the record.
    for (TcxGridColumn* c : {grListeMIKTAR, grListeBIRIMFIYAT, grListeBIRIMFIYATDOVIZ, grListeDEPOKODU})
        c->SetReadOnly(false);
    AltToplam(grListeACILISTUTARI);
    AltToplam(grListeACILISTUTARIDOVIZ);
    AcilanSutun = grListeMIKTAR;
    GridiBagla(YenidenHazirlamaSorusu);
    aSifirlama = new QPushButton(QStringLiteral("Stokları Sıfırla"), this);
    aSifirlama->setObjectName(QStringLiteral("aSifirlama"));
    connect(aSifirlama, &QPushButton::clicked, this, [this] { aSifirlamaClick(); });
    // With a layout of another kind the cast gives null and the button stays a child of the screen
    // without being placed.
    if (auto* yerlesim = qobject_cast<QVBoxLayout*>(layout()))
        yerlesim->addWidget(aSifirlama, 0, Qt::AlignLeft);
    YardimVideosuEylemi(this, EkranBasligi);
    // The date and warehouse are read when the function is called, so the report gets the values
    // then on the screen.
    RaporDegiskenleri = [this] {
        return StokAcilisFisi::RaporDegiskenleri(aAcilisTarihi->Date(), aDepo->Text());
    };
}

void TStok_AcilisFisi::SatiriYaz(int r) {
    const TAcilisSatiri& s = fSatirlar[size_t(r)];
    // Raised around all the writes below so that HucreDegisti returns at once if they trigger it;
    // without it a repaint could be taken as user input.
    fHesaplaniyor = true;
    KimlikYaz(r, s.IslemID, s.StokID, s.StokKodu, s.StokAdi, s.Degisti);
    Yaz(r, fBirim, Variant(s.Birim));
    // A row with no stored movement and no change shows empty amounts instead of zeros. With
    // IslemID 0 and Degisti false the cells are null; once Degisti is true, or with IslemID 12,
    // the same zero quantity is shown as 0.
    const bool bos = s.IslemID < 1 && !s.Degisti;
    Yaz(r, grListeMIKTAR, bos ? Variant::null() : Variant(s.Miktar));
    Yaz(r, grListeBIRIMFIYAT, bos ? Variant::null() : Variant(s.BirimFiyat));
    Yaz(r, grListeACILISTUTARI, bos ? Variant::null() : Variant(s.AcilisTutari));
    Yaz(r, fDoviz, Variant(DovizKoduMetni(s.DovizCinsi)));
    Yaz(r, grListeBIRIMFIYATDOVIZ, bos ? Variant::null() : Variant(s.BirimFiyatDoviz));
    Yaz(r, grListeACILISTUTARIDOVIZ, bos ? Variant::null() : Variant(s.AcilisTutariDoviz));
    Yaz(r, grListeDEPOKODU, Variant(s.DepoKodu));
    fHesaplaniyor = false;
}

void TStok_AcilisFisi::AcilisListesiHazirla() {
    TDateTime tarih = aAcilisTarihi->Date();
    fSatirlar = StokAcilisFisi::AcilisListesiHazirla(Veritabani(), tarih);
    // The call can fill in tarih when the field was empty; that date is then shown. A date the
    // user had already entered is left alone.
    if (aAcilisTarihi->Date().isEmpty() && !tarih.isEmpty()) aAcilisTarihi->SetDate(tarih);
    ListeyiYaz(grListeMIKTAR);
}

void TStok_AcilisFisi::HucreDegisti(int r, TcxGridColumn* c) {
    if (fHesaplaniyor || r < 0 || size_t(r) >= fSatirlar.size() || !c) return;
    TAcilisSatiri& s = fSatirlar[size_t(r)];
    const Variant v = Grid()->Value(r, c->Index());
    // A cleared cell counts as 0.
    const double sayi = v.isNull() ? 0.0 : v.toDouble();
    if (c == grListeMIKTAR) {
        s.Miktar = sayi;
    } else if (c == grListeBIRIMFIYAT) {
        s.BirimFiyat = sayi;
    } else if (c == grListeBIRIMFIYATDOVIZ) {
        s.BirimFiyatDoviz = sayi;
    } else if (c == grListeDEPOKODU) {
        const QString yazilan = v.isNull() ? QString() : v.toString().trimmed();
        QString kod = yazilan.isEmpty() ? QString() : DepoKodu(yazilan);
        if (!yazilan.isEmpty() && kod.isEmpty()) {
            // Not a warehouse: the picker; cancelled, the entry is taken back.
            const std::optional<QString> secilen = DepoSec();
            if (!secilen) {
                // The record has not been touched yet, so painting it again brings back the
                // previous code, and neither change flag is set.
                SatiriYaz(r);
                return;
            }
            kod = Donusumler::BuyukHarfTR(*secilen);
        }
        // An emptied cell stores an empty code. No amount depends on the warehouse, so this branch
        // marks the row itself and leaves without recalculating.
        s.DepoKodu = kod;
        s.Degisti = true;
        DegerGirildi = true;
        SatiriYaz(r);
        return;
    } else {
        return;
    }
    // Recalculation must precede SatiriYaz, which shows the record's amounts as they stand.
    AcilisSatiriHesapla(s);
    DegerGirildi = true;
    SatiriYaz(r);
}

void TStok_AcilisFisi::aDepoExit() {
    const QString yazilan = aDepo->Text().trimmed();
    // The default warehouse may be left blank.
    if (yazilan.isEmpty()) return;
    const QString kod = DepoKodu(yazilan);
    if (!kod.isEmpty()) {
        // The comparison uses the untrimmed text, so " D1 " is replaced by "D1" when that is the
        // stored code, while an exact entry is not rewritten.
        if (kod != aDepo->Text()) aDepo->SetEditValue(Variant(kod));
        return;
    }
    // An unknown code opens the picker; on cancel the text stays and the focus returns to the
    // field.
    if (const std::optional<QString> secilen = DepoSec())
        aDepo->SetEditValue(Variant(DepoKodu(*secilen)));
    else
        aDepo->setFocus();
}

void TStok_AcilisFisi::aSifirlamaClick() {
    SifirlamaYap(SifirlamaSorusu, SifirlamaIptalSorusu, [this] { StoklariSifirla(fSatirlar); });
}

bool TStok_AcilisFisi::KartiGoster(int ID, const QString& Baslik) {
    TStok_Detay_Sanal* kart = Stok_Detay_SanalOrnegi();
    kart->setWindowTitle(Baslik);
    return kart->Ac(ID);
}

bool TStok_AcilisFisi::Kaydet() {
    const TKontrolSonucu k = AcilisDegerleriKontrol(fSatirlar);
    // Row 0 is a valid row, so a negative number means no error was found. A column name other
    // than "Miktar" leads to the unit price cell.
    if (k.Satir >= 0)
        return HataliSatir(k.Satir, k.Mesaj,
                           k.Sutun == QStringLiteral("Miktar") ? grListeMIKTAR : grListeBIRIMFIYAT,
                           Kitaplik::mrProblem);
    // Nothing of a failed save is kept: the entered values stay on the screen.
    return KayitYap(
        [this] {
            // The counter service works on the same database object as the save and lives only for
            // this call.
            SayacServisi::TSayacServisi sayac(&Veritabani());
            return AcilislariKaydet(Veritabani(), sayac, fSatirlar, aAcilisTarihi->Date(),
                                    aDepo->Text().trimmed(), Kitaplik::Oturum().FirmaYili.CalismaYili);
        },
        {});
}

TStok_AcilisFisi* Stok_AcilisFisiOrnegi() {
    return qobject_cast<TStok_AcilisFisi*>(FrameOrnegi(&FrameSinifi<TStok_AcilisFisi>()));
}
