/*
 * Lets a counter enter the quantity on hand for each stock and turns the differences from the book
 * into slips. Hazirla reads the list by the chosen options, an edit comes back through
 * HucreDegisti into fSatirlar, SatiriYaz repaints that row with its derived figures, and Kaydet
 * stores from fSatirlar, not from the grid. Grid row r is fSatirlar[r] throughout. The typed
 * counts live only in that vector, and each Hazirla replaces it, so the counts are lost whenever
 * the list is read again.
 */
#include "modules/stock/screens/Frame_Stok_EnvanterSayimi.h"

#include "core/lib/KitaplikOturum.h"
#include "core/schema/SayacServisi.h"
#include "modules/documents/BelgeZinciri.h"
#include "modules/stock/StokKarti.h"
#include "modules/stock/screens/Form_StokDetay.h"
#include "modules/stock/screens/Frame_StokHareketleri.h"
#include "modules/stock/screens/StokEkranYardimcilari.h"
#include "platform/ui/Editors.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/MurvaExpress.h"
#include "ui/framework/VxDateEdit.h"

#include <QCheckBox>
#include <QComboBox>

using namespace CariRaporEkranlari;
using namespace StokEnvanterSayimi;

namespace {

// With two sections, zero uses the first and prints 0, so a stock with no difference still shows a
// figure in the sums.
const QString kMiktarBicimi = QStringLiteral(",0.####;-,0.####");

} // namespace

TStok_EnvanterSayimi::TStok_EnvanterSayimi(QWidget* Parent)
    : TCariRaporCercevesi(
          EkranBasligi, RaporAdi,
          TFrameKomutlari{fkHazirla, fkKayit, fkSil, fkYazdir, fkDetaylar, fkBul, fkEkle, fkDuzenle},
          Parent) {
    setObjectName(QStringLiteral("Stok_EnvanterSayimi"));
    using T = TStok_EnvanterSayimi;
    // The lambdas fill the lists and set the count date to today. Secenekler passes on the combos'
    // indexes, not their texts, so the order of StokTipleri, DegerlemeFiyatlari and Durumlar
    // carries meaning.
    static constexpr TFiltreSatiri<T> kKriterler[] = {
        {.Uye = &T::aStokTipi,
         .Grup = u"SEÇENEKLER",
         .Baslik = u"Stok Tipi :",
         .Degisince = fdYok,
         .Hazirla = [](T& e) { e.aStokTipi->addItems(StokTipleri()); }},
        {.Uye = &T::aTarih2,
         .Grup = u"SEÇENEKLER",
         .Baslik = u"Sayım Tarihi :",
         .Degisince = fdYok,
         .Hazirla = [](T& e) { e.aTarih2->SetDate(DateTimeUtils::Date()); }},
        {.Uye = &T::aDegerlemeFiyati,
         .Grup = u"SEÇENEKLER",
         .Baslik = u"Değerleme Fiyatı :",
         .Degisince = fdYok,
         .Hazirla = [](T& e) { e.aDegerlemeFiyati->addItems(DegerlemeFiyatlari()); }},
        {.Uye = &T::aEksiBakiyeler,
         .Grup = u"İŞLEMLER",
         .Baslik = u"Eksi Bakiyesi Veren Hesapları Sıfırla :",
         .Varsayilan = 1,
         .Bayraklar = fbBaslikSolda,
         .Degisince = fdYok},
        {.Uye = &T::aTumStoklariSifirla,
         .Grup = u"İŞLEMLER",
         .Baslik = u"Tüm Stok Hesaplarını Sıfırla :",
         .Bayraklar = fbBaslikSolda,
         .Degisince = fdYok},
        {.Uye = &T::aFiyatBilgisiElleGirilecek,
         .Grup = u"İŞLEMLER",
         .Baslik = u"Birim Fiyat Ellen Girilecek :",
         .Bayraklar = fbBaslikSolda,
         .Degisince = fdYok},
        {.Uye = &T::aDurum,
         .Grup = u"HESAP DURUMU",
         .Degisince = fdYok,
         .Hazirla = [](T& e) { e.aDurum->addItems(Durumlar()); }},
    };
    FiltreBandiKur(*this, kKriterler);

    static constexpr MurvaExpress::TUyeSutunu<T> kSutunlar[] = {
        {&T::fSNo, {.Alan = "grStoklarListesiSNo", .Baslik = u"S.n."}},
        {&T::fID, {.Alan = "grStoklarListesiID", .Baslik = u"ID", .Tur = "Integer", .Gorunur = false}},
        {&T::grBarkod, {.Alan = "grStoklarListesiBARKOD", .Baslik = u"Barkod"}},
        {&T::fKod, {.Alan = "grStoklarListesiSTOKKODU", .Baslik = u"Stok Kodu"}},
        {&T::grStokAdi, {.Alan = "grStoklarListesiSTOKADI", .Baslik = u"Stok Adı"}},
        {&T::fTur, {.Alan = "grStoklarListesiSTOKTURU", .Baslik = u"Stok Türü", .Gorunur = false}},
        {&T::fBirim, {.Alan = "grStoklarListesiBIRIM", .Baslik = u"Birim"}},
        {&T::grGirisTutar,
         {.Alan = "grStoklarListesiGIRISTUTAR",
          .Baslik = u"Giriş Tutarı",
          .Tur = "Currency",
          .Gorunur = false,
          .Bicim = ",0.00;-,0.00"}},
        {&T::grCikisTutar,
         {.Alan = "grStoklarListesiCIKISTUTAR",
          .Baslik = u"Çıkış Tutarı",
          .Tur = "Currency",
          .Gorunur = false,
          .Bicim = ",0.00;-,0.00"}},
        {&T::grGiren,
         {.Alan = "grStoklarListesiGIRENMIKTAR",
          .Baslik = u"Giriş Yapılacak Miktar",
          .Tur = "Float",
          .Bicim = ",0.####;-,0.####"}},
        {&T::grCikan,
         {.Alan = "grStoklarListesiCIKANMIKTAR",
          .Baslik = u"Çıkış Yapılacak Miktar",
          .Tur = "Float",
          .Bicim = ",0.####;-,0.####"}},
        {&T::grKalan,
         {.Alan = "grStoklarListesiKALANMIKTAR",
          .Baslik = u"Kalan Miktar",
          .Tur = "Float",
          .Bicim = ",0.####;-,0.####"}},
        {&T::grSonMiktar,
         {.Alan = "grStoklarListesiSONMIKTAR",
          .Baslik = u"Elinizdeki Miktar",
          .Tur = "Float",
          .Bicim = ",0.####;-,0.####"}},
        {&T::grBirimFiyat,
         {.Alan = "grStoklarListesiBIRIMFIYAT",
          .Baslik = u"Birim Fiyatı",
          .Tur = "Float",
          .Bicim = ",0.00##;-,0.00##"}},
    };
    // Each column as wide as its caption, the name wider.
    StokEkranlari::BasligaGoreGenislet(this, SutunlariKur(*this, kSutunlar));
    // Set after the widening to captions, which would otherwise have the last word on this column
    // too.
    grStokAdi->SetWidth(240);
    // The counted quantity is the figure a counter types, so it is opened for editing here; the
    // unit price follows the checkbox connected below.
    grSonMiktar->SetReadOnly(false);
    AltToplam(grGirisTutar);
    AltToplam(grCikisTutar);
    AltToplam(grGiren, skSum, kMiktarBicimi);
    AltToplam(grCikan, skSum, kMiktarBicimi);
    Grid()->SetEditing(true);
    // A counter scans or types a barcode to reach the row.
    Grid()->IncSearch = true;
    // Incremental search looks in the barcode column, so a scanned code moves the focus to its
    // row.
    Grid()->IncSearchItem = grBarkod;
    // Needs both the checkbox and the column to exist, hence its place after the band and the
    // columns. Ticking it only unlocks the price cells: it is not among Secenekler and does not
    // change what Hazirla reads.
    connect(aFiyatBilgisiElleGirilecek, &QCheckBox::toggled, this,
            [this](bool Elle) { grBirimFiyat->SetReadOnly(!Elle); });
    // Marks stocks whose book quantity is below zero in red. Selected cells keep the selection's
    // colours, and an index outside fSatirlar is left alone, since the grid and the vector can
    // differ in length while the list is rebuilt.
    Grid()->OnCustomDrawCell = [this](TcxGridTableView*, TcxGridCellDrawInfo& Hucre, bool&) {
        if (Hucre.Selected || Hucre.RecordIndex < 0 || size_t(Hucre.RecordIndex) >= fSatirlar.size()) return;
        if (fSatirlar[size_t(Hucre.RecordIndex)].KalanMiktar < 0) {
            Hucre.BrushColor = QColor(255, 200, 200);
            Hucre.TextColor = QColor(160, 0, 0);
        }
    };
    Grid()->OnEditValueChanged = [this](TcxGridTableView*, TcxGridColumn* c) {
        HucreDegisti(Grid()->FocusedRecordIndex(), c);
    };
    YardimVideosuEylemi(this, EkranBasligi);

    FrameKontrol1->OnKomutHazirla = [this](QObject*) { Hazirla(); };
    FrameKontrol1->OnKomutKayit = [this](QObject*) { Kaydet(); };
    FrameKontrol1->OnKomutSil = [this](QObject*) { Sil(); };
    // The ID -1 stands for a card that does not exist yet; editing passes the focused row's own ID
    // instead.
    FrameKontrol1->OnKomutEkle = [this](QObject*) { StokKartiniAc(-1, QStringLiteral("YENİ STOK KARTI")); };
    FrameKontrol1->OnKomutDuzenle = [this](QObject*) {
        if (Grid()->RecordCount() > 0 && OdaktakiSatir() >= 0)
            StokKartiniAc(Odaktaki(fID).toInt(), Odaktaki(grStokAdi).toString());
    };
    FrameKontrol1->OnKomutDetaylar = [this](QObject*) { DetaylariAc(); };
    // The options are read when the report asks for its variables, not now, so the printout
    // carries the choices in force at that moment.
    RaporDegiskenleri = [this] { return StokEnvanterSayimi::RaporDegiskenleri(Secenekler()); };
    // A double click goes through the control's edit command, so it opens the card the same way as
    // the button.
    Grid()->OnDblClick = [this](TcxGridTableView*) { FrameKontrol1->Duzenle(); };
}

// An unselected combo reports -1, and max turns that into 0, the first choice, so no negative
// index reaches the query.
TSayimSecenekleri TStok_EnvanterSayimi::Secenekler() const {
    TSayimSecenekleri s;
    s.StokTipi = std::max(0, aStokTipi->currentIndex());
    s.SayimTarihi = aTarih2->Date();
    s.DegerlemeFiyati = std::max(0, aDegerlemeFiyati->currentIndex());
    s.EksiBakiyeler = aEksiBakiyeler->isChecked();
    s.TumStoklariSifirla = aTumStoklariSifirla->isChecked();
    s.Durum = std::max(0, aDurum->currentIndex());
    return s;
}

void TStok_EnvanterSayimi::SatiriYaz(int r) {
    const TSayimSatiri& s = fSatirlar[size_t(r)];
    // While the flag is up HucreDegisti returns at once. Without it a cell written here could be
    // taken for a user's edit and start writing the row again from inside itself.
    fYaziliyor = true;
    Yaz(r, fSNo, Variant(QString::number(r + 1) + QLatin1Char('.')));
    Yaz(r, fID, Variant(s.ID));
    Yaz(r, grBarkod, Variant(s.Barkod));
    Yaz(r, fKod, Variant(s.StokKodu));
    Yaz(r, grStokAdi, Variant(s.StokAdi));
    // A kind outside the list gives an empty text rather than a bad index.
    Yaz(r, fTur, Variant(StokTipleri().value(s.StokTuru)));
    Yaz(r, fBirim, Variant(s.Birim));
    Yaz(r, grGirisTutar, Variant(s.GirisTutar()));
    Yaz(r, grCikisTutar, Variant(s.CikisTutar()));
    // The test asks whether a count was entered, not whether it is above zero. A count of 0 is a
    // real count and gets its in and out quantities; an untouched row has no value and leaves
    // these cells null, so it adds nothing to their footer sums.
    Yaz(r, grGiren, s.SonMiktar ? Variant(s.GirenMiktar()) : Variant::null());
    Yaz(r, grCikan, s.SonMiktar ? Variant(s.CikanMiktar()) : Variant::null());
    Yaz(r, grKalan, Variant(s.KalanMiktar));
    Yaz(r, grSonMiktar, s.SonMiktar ? Variant(*s.SonMiktar) : Variant::null());
    Yaz(r, grBirimFiyat, Variant(s.BirimFiyat));
    fYaziliyor = false;
}

void TStok_EnvanterSayimi::Hazirla() {
    // The captions repeat the stock kind and price basis used, so the list still tells them after
    // the combos are changed.
    grStokAdi->SetCaption(QStringLiteral("Stok Adı- Stok Tipi: ") + aStokTipi->currentText());
    grBirimFiyat->SetCaption(QStringLiteral("Birim Fiyat ") + aDegerlemeFiyati->currentText());
    // The focus is remembered before the rows are cleared, so the counter comes back to the same
    // position after a save or an edited card.
    const int odak = OdaktakiSatir();
    fSatirlar = SayimListesiHazirla(Veritabani(), Secenekler(), Kitaplik::Oturum().FirmaYili.CalismaYili);
    Grid()->BeginUpdate();
    Temizle();
    // Rows are added in the vector's order and SatiriYaz takes the new row's index as the vector's
    // index, so nothing else may add rows to this grid.
    for (size_t i = 0; i < fSatirlar.size(); ++i)
        SatiriYaz(SatirEkle());
    Grid()->EndUpdate();
    // With the focus on row 7 and five rows left, it moves to 4; with none focused, -1 becomes 0.
    // An empty list must be skipped, because clamp is undefined when its upper bound, here -1, is
    // below the lower.
    if (!fSatirlar.empty()) Grid()->SetFocusedRecordIndex(std::clamp(odak, 0, int(fSatirlar.size()) - 1));
}

// Takes an edited count or price from the grid into fSatirlar. Edits in other columns are dropped,
// and a null column or a row outside the vector is ignored.
void TStok_EnvanterSayimi::HucreDegisti(int r, TcxGridColumn* c) {
    if (fYaziliyor || r < 0 || size_t(r) >= fSatirlar.size() || !c) return;
    TSayimSatiri& s = fSatirlar[size_t(r)];
    const Variant v = Grid()->Value(r, c->Index());
    if (c == grSonMiktar)
        s.SonMiktar = v.isNull() ? std::nullopt : std::optional<double>(v.toDouble());
    else if (c == grBirimFiyat)
        s.BirimFiyat = v.isNull() ? 0.0 : v.toDouble();
    else
        return;
    // The whole row is written again because the in and out quantities and amounts are worked out
    // from the two values that can change.
    SatiriYaz(r);
}

// Stores from the counts held in fSatirlar and returns true only when the slips were saved.
// Afterwards the list is read again, so the next count starts from the new book quantities.
bool TStok_EnvanterSayimi::Kaydet() {
    const TSayimToplami t = Toplamlar(fSatirlar);
    // With nothing to book in or out no slip is made; the list is just read afresh.
    if (t.Giren <= 0 && t.Cikan <= 0) {
        Hazirla();
        return false;
    }
    OrtakIslemler::KayitEdiliyorGoster();
    SayacServisi::TSayacServisi sayac(&Veritabani());
    try {
        const TSayimSonucu r = SayimFisleriniKaydet(Veritabani(), sayac, OrtakIslemler::YevmiyeServisi(),
                                                    fSatirlar, aTarih2->Date());
        // Two slips can result but the control keeps one ID. NoksanIslemID goes first when it is
        // above 0: with 41 there and 42 in FazlaIslemID the control gets 41, with 0 and 42 it gets
        // 42.
        FrameKontrol1->IslemID = r.NoksanIslemID > 0 ? r.NoksanIslemID : r.FazlaIslemID;
    } catch (const std::exception& e) {
        // Neither slip was kept: the counts stay on the screen.
        Uyari(QString::fromUtf8(e.what()), QStringLiteral("KAYIT YAPILAMADI"));
        return false;
    }
    OrtakIslemler::KayitTamamlandi(true);
    Hazirla();
    return true;
}

void TStok_EnvanterSayimi::Sil() {
    const int r = OdaktakiSatir();
    if (r < 0 || size_t(r) >= fSatirlar.size()) return;
    const TSayimSatiri& s = fSatirlar[size_t(r)];
    // Checked before the question, so the user is not asked to confirm a deletion that the stock's
    // movements forbid.
    if (StokKarti::StokHareketiVar(Veritabani(), s.StokKodu)) {
        Uyari(QLatin1Char('"') + s.StokKodu + QStringLiteral("\" Kodlu stok işlem görmüştür.\r") +
                  QStringLiteral("Öncelikle bu stoğa ait işlemleri siliniz."),
              QStringLiteral("KAYIT SİLİNEMEZ !"), Kitaplik::mrProblem);
        Grid()->setFocus();
        return;
    }
    if (!Soru(s.StokKodu + QStringLiteral(" - ") + s.StokAdi +
                  QStringLiteral(" \rKayıt silinecektir. Onaylıyormusunuz ?"),
              QStringLiteral("SİL"), false, Kitaplik::mrTehlike))
        return;
    QString hata;
    // The deletion can still be refused after the confirmation; hata then carries the reason to
    // show.
    if (!StokKarti::StokKartiSil(Veritabani(), s.StokKodu, hata)) {
        Uyari(hata, QStringLiteral("KAYIT SİLİNEMEZ !"), Kitaplik::mrProblem);
        return;
    }
    OrtakIslemler::SilmeTamamlandi();
}

void TStok_EnvanterSayimi::StokKartiniAc(int ID, const QString& Baslik) {
    TStok_Detay_Sanal* kart = Stok_Detay_SanalOrnegi();
    kart->setWindowTitle(Baslik.trimmed());
    // The list is read again only when Ac returns true. After a false it is left as it is, and
    // with it the counts typed so far.
    if (kart->Ac(ID)) Hazirla();
}

void TStok_EnvanterSayimi::DetaylariAc() {
    // Both ends are tested because the focus can be -1 on an empty list and the index is used
    // directly on fSatirlar.
    const int r = OdaktakiSatir();
    if (r < 0 || size_t(r) >= fSatirlar.size()) return;
    TStok_Hareketler* h = Stok_HareketlerOrnegi();
    if (!h) return;
    h->aStokKod->SetEditValue(Variant(fSatirlar[size_t(r)].StokKodu));
    h->Hazirla();
    h->aStokKod->OnExit(h->aStokKod);
    if (FrameEkrani()) FrameEkranindaGoster(&FrameSinifi<TStok_Hareketler>(), true, true, false);
}
