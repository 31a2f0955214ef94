/*
 * Sets assets and debts of a chosen date side by side in one grid with two bands. Hazirla
 * calculates the lines and writes both the local and the currency amount into each row;
 * TutarSutunlari then only switches which pair of columns is visible, so another report type needs
 * no new calculation. The hidden level column decides which rows are drawn bold. A change of date
 * empties the list, so old figures do not stay under a new date, and Hazirla must be run again.
 */
#include "modules/reports/screens/Frame_Genel_Durum_Raporu.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "modules/reports/screens/ListeBaskisi.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/KavDataListeleri.h"
#include "ui/framework/KumSaatiKapsami.h"
#include "ui/framework/MurvaFrames.h"
#include "ui/framework/VxDateEdit.h"

#include <QDate>
#include <QFont>
#include <QPainter>

using namespace CariRaporEkranlari;
using namespace GenelDurumRaporu;

namespace {

// A band's description, amount and currency amount (shown by the report's currency); a zero amount
// leaves its cell empty.
constexpr MurvaExpress::TListeSutunu Aciklama(const char* Alan, int Bant) {
    // Bant is the position of the band in the order of the AddBand calls: 0 for assets, 1 for
    // debts.
    return {.Alan = Alan, .Baslik = u"Açıklama", .Genislik = 300, .Bant = Bant};
}

// The format has three parts, for positive, negative and zero amounts. A zero is hidden only in
// the display; the cell still holds 0.
constexpr MurvaExpress::TListeSutunu Tutar(const char* Alan, const char16_t* Baslik, bool Gorunur, int Bant) {
    return {.Alan = Alan,
            .Baslik = Baslik,
            .Tur = "Currency",
            .Gorunur = Gorunur,
            .Genislik = 130,
            .Bicim = ",0.00;-,0.00;''",
            .Bant = Bant};
}

} // namespace

TFinans_Genel_Durum_Raporu::TFinans_Genel_Durum_Raporu(QWidget* Parent)
    : TCariRaporCercevesi(QStringLiteral("GENEL DURUM RAPORU"), QStringLiteral("Genel Durum RaporuYeni"),
                          TFrameKomutlari{fkHazirla, fkYazdir}, Parent) {
    setObjectName(QStringLiteral("TFinans_Genel_Durum_Raporu"));
    using T = TFinans_Genel_Durum_Raporu;
    static constexpr TFiltreSatiri<T> kKriterler[] = {
        {.Uye = &T::aTarih2,
         .Grup = u"",
         .Baslik = u"Durum Tarihi ",
         .Ad = "aTarih2",
         .Degisince = fdYok,
         .Hazirla = [](T& e) { e.aTarih2->SetDate(TDateTime::fromQDate(QDate::currentDate())); }},
        {.Uye = &T::aOrjinalDoviz,
         .Grup = u"",
         .Baslik = u"Rapor Tipi ",
         .Ad = "aOrjinalDoviz",
         .Degisince = fdYok,
         .Hazirla =
             [](T& e) {
                 KavData::BelgeParaTuruKutusuDoldur(e.aOrjinalDoviz);
                 // The first type is chosen before the change handler is connected, so
                 // TutarSutunlari does not run for it. The starting visibility in kSutunlar must
                 // therefore suit index 0: "Tutar" shown, "Döviz Tutar" hidden.
                 e.aOrjinalDoviz->SetItemIndex(0);
             }},
    };
    FiltreBandiKur(*this, kKriterler);

    // The assets' band and the debts' band, each its description, amount and currency amount.
    Grid()->AddBand(QStringLiteral("MECUTLAR"));
    // Added second, so it becomes band 1. Swapping the two calls would put the debt columns under
    // the assets' heading.
    Grid()->AddBand(QStringLiteral("BORÇLAR"));
    static constexpr MurvaExpress::TUyeSutunu<T> kSutunlar[] = {
        {&T::grSolAciklama, Aciklama("SOL_ACIKLAMA", 0)},
        {&T::grSolTutar, Tutar("SOL_TUTAR", u"Tutar", true, 0)},
        {&T::grSolDoviz, Tutar("SOL_DOVIZ", u"Döviz Tutar", false, 0)},
        {&T::grSagAciklama, Aciklama("SAG_ACIKLAMA", 1)},
        {&T::grSagTutar, Tutar("SAG_TUTAR", u"Tutar", true, 1)},
        {&T::grSagDoviz, Tutar("SAG_DOVIZ", u"Döviz Tutar", false, 1)},
        {&T::grListeSeviye, {.Alan = "SEVIYE", .Baslik = u"Seviye", .Tur = "Integer", .Gorunur = false}},
    };
    SutunlariKur(*this, kSutunlar);
    // One row carries an asset line and an unrelated debt line. Sorting by one side would shuffle
    // the other.
    Grid()->AllowSorting = false;
    Grid()->AllowGrouping = false;
    Grid()->OnCustomDrawCell = [this](TcxGridTableView*, TcxGridCellDrawInfo& Hucre, bool&) {
        if (Hucre.RecordIndex < 0 || !Hucre.Canvas) return;
        // Only level 1 rows are bold; a row of level 2, for example, keeps the normal font.
        if (Grid()->Value(Hucre.RecordIndex, grListeSeviye->Index()).toInt() != 1) return;
        QFont yazi = Hucre.Canvas->font();
        yazi.setBold(true);
        Hucre.Canvas->setFont(yazi);
    };

    // Set after the filter band has put in today's date, so that first value does not call
    // Temizle.
    aTarih2->Properties()->OnChange = [this](TcxCustomEdit*) { Temizle(); };
    connect(aOrjinalDoviz, &TcxCustomEdit::editValueChanged, this, [this] { TutarSutunlari(); });
    FrameKontrol1->AktifKontrol = aTarih2;
    FrameKontrol1->OnKomutHazirla = [this](QObject*) { Hazirla(); };
    // The grid as shown; without a design file, as the built-in list under the screen's title.
    ListeBaskisi::Bagla(*this, {});
    CariRaporEkranlari::YardimVideosuEylemi(this, FrameKontrol1->Baslik)
        ->setProperty("Category", QStringLiteral("Diğer İşlemler"));
}

// Only index 1 selects the currency columns. Any other index, including -1 for no selection, shows
// the local amounts.
void TFinans_Genel_Durum_Raporu::TutarSutunlari() {
    const bool doviz = aOrjinalDoviz->ItemIndex() == 1;
    grSolTutar->SetVisible(!doviz);
    grSagTutar->SetVisible(!doviz);
    grSolDoviz->SetVisible(doviz);
    grSagDoviz->SetVisible(doviz);
}

void TFinans_Genel_Durum_Raporu::Hazirla() {
    // An emptied date box is set back to today, so the calculation gets a date and the screen
    // shows which one was used.
    if (aTarih2->Date().toQDate().isNull()) aTarih2->SetDate(TDateTime::fromQDate(QDate::currentDate()));
    const MurvaExpress::TKumSaatiKapsami kumSaati(QStringLiteral("Hazırlanıyor..."));
    // Calculated before BeginUpdate: if the database call throws, the old list stays and the grid
    // is not left locked.
    const std::vector<TSatir> satirlar =
        GenelDurumRaporu::Satirlar(GenelDurumRaporu::Hesapla(Veritabani(), aTarih2->Date().toQDate()));
    Grid()->BeginUpdate();
    Temizle();
    for (const TSatir& s : satirlar) {
        const int r = SatirEkle();
        Yaz(r, grSolAciklama, Variant(s.SolAciklama));
        Yaz(r, grSolTutar, Variant(s.Sol.Yerel));
        Yaz(r, grSolDoviz, Variant(s.Sol.Doviz));
        Yaz(r, grSagAciklama, Variant(s.SagAciklama));
        Yaz(r, grSagTutar, Variant(s.Sag.Yerel));
        Yaz(r, grSagDoviz, Variant(s.Sag.Doviz));
        // The drawing handler reads this value back to find the bold rows.
        Yaz(r, grListeSeviye, Variant(s.Seviye));
    }
    Grid()->EndUpdate();
}
