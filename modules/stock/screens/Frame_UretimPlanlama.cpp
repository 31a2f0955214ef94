/*
 * Works out what a planned production run needs and shows it in the grid without storing anything.
 * Choosing a product empties the plan, and choosing one of its recipes loads the lines into
 * fSatirlar, prices them, scales them to the planned quantity and draws them. Later quantity
 * changes only rescale and redraw those lines, and the multiplier acts by setting the quantity.
 * The spin boxes signal on changes made by code as well as by the user, so methods that set
 * several editors raise fKilitli meanwhile to keep the handlers quiet.
 */
#include "modules/stock/screens/Frame_UretimPlanlama.h"

#include "modules/stock/screens/Form_UretimReceteListe.h"
#include "modules/stock/screens/StokEkranYardimcilari.h"
#include "platform/types/FormatSettings.h"
#include "platform/ui/Editors.h"
#include "ui/framework/FiltreBandi.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/MurvaExpress.h"
#include "ui/framework/VxDateEdit.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>

using namespace RaporCercevesi;
using namespace UretimPlanlama;

namespace {

using E = TUretim_Planlama;
using MurvaExpress::fdYok;

// The screen's UrunDegisti is handed over as the callback, so a changed product also drops the
// recipe and lines that belonged to the former one.
void UrunHazirla(E& Ekran) {
    StokEkranlari::UrunSecimiKur(Ekran.aUretilecekUrun, &Ekran, [&Ekran] { Ekran.UrunDegisti(); });
}

// A recipe can arrive in two ways, picked through the button or typed, and both end in
// ReceteDegisti, which does all the checking and loading.
void ReceteHazirla(E& Ekran) {
    TcxButtonEdit* recete = Ekran.aUretimRecetisi;
    recete->Properties()->OnButtonClick = [&Ekran, recete](TcxCustomEdit*, int) {
        // The picker lists recipes by product code, so a product has to be there first; otherwise
        // the user is told and sent to that editor.
        const QString urun = Ekran.aUretilecekUrun->Text().trimmed();
        if (urun.isEmpty()) {
            Uyari(UrunSecilmedi, QStringLiteral("DİKKAT"));
            Ekran.aUretilecekUrun->setFocus();
            return;
        }
        TUretim_Recete_Liste_Hizli_Sanal* d = Uretim_Recete_Liste_Hizli_SanalOrnegi();
        // A cancelled picker leaves the present recipe and its lines untouched.
        if (!d->Execute(urun)) return;
        recete->SetEditValue(Variant(d->UretimReceteno));
        // Setting the value from code does not raise editingFinished, so the handler has to be
        // called here.
        Ekran.ReceteDegisti();
    };
    // editingFinished comes on Enter or on leaving the editor, so a half-typed id is not looked up
    // at each keystroke.
    QObject::connect(recete->LineEdit(), &QLineEdit::editingFinished, &Ekran,
                     [&Ekran] { Ekran.ReceteDegisti(); });
}

void MiktarKutusu(QDoubleSpinBox* k) {
    k->setDecimals(10);
    k->setRange(0, 1e12);
}
void CarpanHazirla(E& Ekran) {
    MiktarKutusu(Ekran.aCarpan);
    QObject::connect(Ekran.aCarpan, &QDoubleSpinBox::valueChanged, &Ekran,
                     [&Ekran] { Ekran.CarpanDegisti(); });
}
void MiktarHazirla(E& Ekran) {
    MiktarKutusu(Ekran.aUretimMiktari);
    QObject::connect(Ekran.aUretimMiktari, &QDoubleSpinBox::valueChanged, &Ekran,
                     [&Ekran] { Ekran.MiktarDegisti(); });
}
// This box shows the recipe's own quantity, the reference for both the multiplier and the scaling,
// so it is filled by code only and closed to the user.
void BazMiktarHazirla(E& Ekran) {
    MiktarKutusu(Ekran.aBazUretimMiktari);
    Ekran.aBazUretimMiktari->setEnabled(false);
}

// The product and its recipe, each with its title under it, the quantity planned (the multiplier, the
// quantity and the recipe's own quantity shown under it) and the date the prices are read on; each
// editor's change is followed by the screen itself.
// clang-format off
constexpr MurvaExpress::TFiltreSatiri<E> kFiltreler[] = {
    {.Uye = &E::aUretilecekUrun, .Grup = u"Üretilecek Ürün", .Degisince = fdYok, .Hazirla = &UrunHazirla},
    {.Uye = &E::aStokAdi, .Grup = u"Üretilecek Ürün", .Degisince = fdYok},
    {.Uye = &E::aUretimRecetisi, .Grup = u"Reçete Bilgileri", .Degisince = fdYok, .Hazirla = &ReceteHazirla},
    {.Uye = &E::aReceteAciklama, .Grup = u"Reçete Bilgileri", .Degisince = fdYok},
    {.Uye = &E::aCarpan, .Grup = u"Planlanan Üretim Miktarı", .Baslik = u"Çarpan ", .Degisince = fdYok, .Hazirla = &CarpanHazirla},
    {.Uye = &E::aUretimMiktari, .Grup = u"Planlanan Üretim Miktarı", .Baslik = u"Üretilecek Miktar", .Degisince = fdYok, .Hazirla = &MiktarHazirla},
    {.Uye = &E::aBazUretimMiktari, .Grup = u"Planlanan Üretim Miktarı", .Bayraklar = MurvaExpress::fbBosEtiket, .Degisince = fdYok, .Hazirla = &BazMiktarHazirla},
    {.Uye = &E::aHesapTarihi, .Grup = u"Hesap Tarihi", .Degisince = fdYok},
};
// clang-format on

} // namespace

TUretim_Planlama::TUretim_Planlama(QWidget* Parent)
    : TRaporCercevesi(EkranBasligi, RaporAdi, TFrameKomutlari{fkYeni, fkYazdir}, Parent) {
    setObjectName(QStringLiteral("Uretim_Planlama"));
    FiltreBandiKur(*this, kFiltreler);

    using T = TUretim_Planlama;
    // The third part of a number format applies to zero and is an empty text here, so zero
    // quantities and prices leave the cell blank. The cost format has no such part, and a zero
    // cost shows as 0.00.
    static constexpr MurvaExpress::TUyeSutunu<T> kSutunlar[] = {
        {&T::fKod, {.Alan = "grListeStokKodu", .Baslik = u"Stok Kodu"}},
        {&T::fAd, {.Alan = "grListeStokAdi", .Baslik = u"Stok Adı"}},
        {&T::fBirim, {.Alan = "grListeBirim", .Baslik = u"Birim"}},
        {&T::fRecete,
         {.Alan = "grListeReceteMiktari",
          .Baslik = u"Reçetedeki Yazılı Miktar",
          .Tur = "Float",
          .Bicim = ",#.########;-,#.########;''"}},
        {&T::fGerekli,
         {.Alan = "grListeUretimIcinGerekenMiktar",
          .Baslik = u"Üretim İçin Gerekli Miktar",
          .Tur = "Float",
          .Bicim = ",#.########;-,#.########;''"}},
        {&T::fFiyat,
         {.Alan = "grListeBirimFiyat",
          .Baslik = u"Birim Fiyat",
          .Tur = "Float",
          .Bicim = ",#.########;-,#.########;''"}},
        {&T::fTip, {.Alan = "grListeFiyatTipi", .Baslik = u"Fiyat Tipi"}},
        {&T::fMaliyet,
         {.Alan = "grListeToplamMaliyet",
          .Baslik = u"Toplam Maliyet",
          .Tur = "Currency",
          .Bicim = ",0.00;-,0.00"}},
        {&T::fFiili,
         {.Alan = "grListeFiiliStokMiktar",
          .Baslik = u"Fiili Stok Miktarı",
          .Tur = "Float",
          .Bicim = ",0.0#######;-,0.0#######;''"}},
        {&T::fEksik,
         {.Alan = "grListeUretimIcinEksikMiktar",
          .Baslik = u"Üretim İçin Eksik Miktar",
          .Tur = "Float",
          .Bicim = ",0.0#######;-,0.0#######;''"}},
    };
    StokEkranlari::BasligaGoreGenislet(this, SutunlariKur(*this, kSutunlar));
    fAd->SetWidth(220);
    // Cost is the one column that can be added up, since the quantities of the lines are in units
    // of their own.
    AltToplam(fMaliyet);
    FrameKontrol1->OnKomutYeni = [this](QObject*) { Yeni(); };
    // The report takes the texts as they stand in the editors when it asks for them, so its
    // numbers look the same as on the screen.
    RaporDegiskenleri = [this] {
        QMap<QString, Variant> v;
        v.insert(
            QStringLiteral("Hesap_Tarihi"),
            Variant(aHesapTarihi->Date().isEmpty() ? QString() : SysUtils::DateToStr(aHesapTarihi->Date())));
        v.insert(QStringLiteral("Uretilecek_Urun_Kodu"), Variant(aUretilecekUrun->Text()));
        v.insert(QStringLiteral("Uretilecek_Urun_Adi"), Variant(aStokAdi->text()));
        v.insert(QStringLiteral("Recete_Kodu"), Variant(aUretimRecetisi->Text()));
        v.insert(QStringLiteral("Recete_Aciklama"), Variant(aReceteAciklama->text()));
        v.insert(QStringLiteral("Uretim_Carpani"), Variant(aCarpan->text()));
        v.insert(QStringLiteral("Uretilecek_Miktar"), Variant(aUretimMiktari->text()));
        v.insert(QStringLiteral("Recete_Miktari"), Variant(aBazUretimMiktari->text()));
        return v;
    };
    // Comes last because it writes to the editors and clears the grid, which all have to exist by
    // then.
    Yeni();
}

void TUretim_Planlama::Yeni() {
    // Without the lock, setting the multiplier to 1 would run CarpanDegisti and put the old
    // recipe's base quantity into the quantity box, and each quantity change would redraw the grid
    // halfway through the reset.
    fKilitli = true;
    fSatirlar.clear();
    Temizle();
    aHesapTarihi->SetDate(DateTimeUtils::Date());
    aUretilecekUrun->SetEditValue(Variant::null());
    aUretimRecetisi->SetEditValue(Variant::null());
    aStokAdi->clear();
    aReceteAciklama->clear();
    aCarpan->setValue(1);
    // Zero also means "not entered yet": ReceteDegisti replaces it with the recipe's own quantity.
    aUretimMiktari->setValue(0);
    aBazUretimMiktari->setValue(0);
    fKilitli = false;
    aUretilecekUrun->setFocus();
}

// Recipe and lines go together, since a recipe id is valid for its own product only. The planned
// quantity and the multiplier stay as they are.
void TUretim_Planlama::UrunDegisti() {
    fKilitli = true;
    aUretimRecetisi->SetEditValue(Variant::null());
    aReceteAciklama->clear();
    fSatirlar.clear();
    Temizle();
    fKilitli = false;
    const QString kod = aUretilecekUrun->Text().trimmed();
    aStokAdi->setText(kod.isEmpty() ? QString() : UretimPlanlama::StokAdi(Veritabani(), kod));
}

bool TUretim_Planlama::ReceteDegisti() {
    if (fKilitli) return false;
    // The old lines go before any check, so a refused or emptied recipe leaves an empty plan and
    // not the lines of the previous one.
    fSatirlar.clear();
    Temizle();
    const QString metin = aUretimRecetisi->Text().trimmed();
    if (metin.isEmpty()) return false;
    const QString urun = aUretilecekUrun->Text().trimmed();
    if (urun.isEmpty()) {
        Uyari(UrunSecilmedi, QStringLiteral("DİKKAT"));
        aUretilecekUrun->setFocus();
        return false;
    }
    bool sayi = false;
    const int id = metin.toInt(&sayi);
    // Text that is not a whole number, such as "12a", is removed without a message; a number that
    // is not a recipe of this product is reported first. The product is part of the check, so the
    // id of another product's recipe is refused too.
    if (!sayi || !ReceteVar(Veritabani(), urun, id)) {
        if (sayi) Uyari(ReceteBulunamadi(urun, metin), QStringLiteral("DİKKAT"));
        aUretimRecetisi->SetEditValue(Variant::null());
        return false;
    }
    const TRecete r = ReceteYukle(Veritabani(), id);
    fSatirlar = r.Satirlar;
    aReceteAciklama->setText(r.Aciklama);
    // Setting the quantity would otherwise call MiktarDegisti, which would scale and draw the new
    // lines before they have prices.
    fKilitli = true;
    aBazUretimMiktari->setValue(r.BazMiktar);
    // A quantity the user has already entered is kept: with a recipe for 10, an entered 25 stays
    // 25, while 0 becomes 10.
    if (aUretimMiktari->value() == 0) aUretimMiktari->setValue(r.BazMiktar);
    fKilitli = false;
    // Prices are read at this point for the date in aHesapTarihi; MiktarDegisti later rescales the
    // same lines without reading them again.
    FiyatlariGuncelle(Veritabani(), fSatirlar, aHesapTarihi->Date());
    SatirlariOlcekle(fSatirlar, r.BazMiktar, aUretimMiktari->value());
    Goster();
    return true;
}

// Scales from the recipe's base quantity each time and not from the previous result, so repeated
// changes do not build on one another. With no recipe chosen there are no lines and the grid stays
// empty.
void TUretim_Planlama::MiktarDegisti() {
    if (fKilitli) return;
    SatirlariOlcekle(fSatirlar, aBazUretimMiktari->value(), aUretimMiktari->value());
    Goster();
}

void TUretim_Planlama::CarpanDegisti() {
    if (fKilitli || aCarpan->value() <= 0) return;
    // With a base quantity of 10, a multiplier of 2.5 gives 25. The changed value signals
    // MiktarDegisti, so the lines follow without a call here. It works in this direction only:
    // typing a quantity does not alter the multiplier.
    aUretimMiktari->setValue(aBazUretimMiktari->value() * aCarpan->value());
}

void TUretim_Planlama::Goster() {
    const QStringList tipler = FiyatTipleri();
    Grid()->BeginUpdate();
    Temizle();
    for (const TPlanSatiri& s : fSatirlar) {
        const int r = SatirEkle();
        Yaz(r, fKod, Variant(s.StokKodu));
        Yaz(r, fAd, Variant(s.StokAdi));
        Yaz(r, fBirim, Variant(s.Birim));
        Yaz(r, fRecete, Variant(s.ReceteMiktari));
        Yaz(r, fGerekli, Variant(s.GerekliMiktar));
        Yaz(r, fFiyat, Variant(s.BirimFiyat));
        // QStringList::value gives an empty text for an index outside the list, so an unknown
        // price type shows a blank cell.
        Yaz(r, fTip, Variant(tipler.value(s.FiyatTipi)));
        Yaz(r, fMaliyet, Variant(s.ToplamMaliyet));
        Yaz(r, fFiili, Variant(s.FiiliStokMiktari));
        Yaz(r, fEksik, Variant(s.EksikMiktar));
    }
    Grid()->EndUpdate();
}
