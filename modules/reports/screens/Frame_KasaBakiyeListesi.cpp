/*
 * Fills a grid with a cash box's daily receipts and payments, then writes row numbers and running
 * balances into it in whatever order the view shows. The constructor builds the filters, columns
 * and handlers; the prepare command runs GunlukBakiyeleriHazirla, which loads the rows and calls
 * YuruyenBakiyeleriHesapla. The same calculation runs again after every sort, filter or grouping,
 * so it takes its amounts back from the grid cells and not from the query result. Changing the box
 * or the range empties the grid until the next preparation. Opening a row passes its day and the
 * chosen box to the cash statement screen.
 */
#include "modules/reports/screens/Frame_KasaBakiyeListesi.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "modules/finance/screens/Frame_KasaHareket.h"
#include "modules/reports/GunlukKasaBakiyeleri.h"
#include "modules/reports/screens/KasaRaporAlani.h"
#include "modules/reports/screens/ListeBaskisi.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/KartServisleri.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/KumSaatiKapsami.h"
#include "ui/framework/VxDateEdit.h"
#include "ui/framework/VxTarihAraligi.h"

#include <QAction>
#include <QDate>
#include <QFont>
#include <QHash>
#include <QLocale>
#include <QPainter>

using namespace CariRaporEkranlari;
using RaporCercevesi::TutarHucresi;

using namespace MurvaExpress;

namespace {

// Reads an empty cell as zero, the reverse of TutarHucresi, which leaves the cell of a 0 amount
// empty. The balance calculation needs both directions to agree.
Currency Tutar(const Variant& v) {
    return v.isNullOrEmpty() ? Currency() : v.toCurrency();
}

// Day, month and year without leading zeros, joined by "/"; empty for an empty date.
QString TarihMetni(TDateTime t) {
    return t.isEmpty() ? QString() : t.toQDate().toString(QStringLiteral("d/M/yyyy"));
}

} // namespace

TKasa_Gunluk_Bakiyeler::TKasa_Gunluk_Bakiyeler(QWidget* Parent)
    : TCariRaporCercevesi(QStringLiteral("GÜNLÜK KASA BAKİYE LİSTESİ"),
                          QStringLiteral("Kasa Bakiyeler Listesi"),
                          TFrameKomutlari{fkHazirla, fkYazdir, fkBul}, Parent) {
    setObjectName(QStringLiteral("TKasa_Gunluk_Bakiyeler"));
    using T = TKasa_Gunluk_Bakiyeler;
    // The row order matters: the box editor has no member pointer here and is fetched below as
    // kKriterler[0]. The date range row names its member, so aTarihAraligi is set by the time the
    // handlers below use it.
    static constexpr TFiltreSatiri<T> kKriterler[] = {
        {.Grup = u"Kasa Hesabı ",
         .Degisince = fdYok,
         .Olustur = [](QWidget* Sahip) -> QWidget* { return new KasaRaporAlani::TKasaAlani(Sahip); }},
        {.Uye = &T::aTarihAraligi,
         .Grup = u"Tarih Aralığı",
         .Ad = "aTarihAraligi",
         .Varsayilan = tadSonUcAy,
         .Degisince = fdYok,
         .Hazirla =
             [](T& e) {
                 e.aTarihAraligi->SetDonemler({tadTumKayitlar, tadCalisilanAyaKadar, tadBuguneKadar,
                                               tadCalisilanYil, tadOzelTarih, tadAylar, tadSon7Gun,
                                               tadSon15Gun, tadSon30Gun, tadSonUcAy, tadSonAltiAy});
             }},
    };
    FiltreBandiKur(*this, kKriterler);
    // Must follow FiltreBandiKur, which creates the editor this looks up. If another criterion is
    // put first in the table, the index here has to change with it.
    Kasa = FiltreEditoru<KasaRaporAlani::TKasaAlani>(kKriterler[0]);

    using S = MurvaExpress::TUyeSutunu<T>;
    static constexpr const char* kPara = ",0.00;-,0.00";
    static constexpr const char* kDoviz = ",0.00 ;-,0.00";
    // clang-format off
    static constexpr S kSutunlar[] = {
        {&T::grKasaBakiyeListesiColumn1, {.Alan = "SN", .Baslik = u"S.N.", .Alansiz = true, .Genislik = 50, .Toplam = skCount, .ToplamBicimi = "0"}},
        {&T::grKasaBakiyeListesiKasaKodu, {.Alan = "KasaKodu", .Baslik = u"Kasa", .Gorunur = false}},
        {&T::grKasaBakiyeListesiTarih, {.Alan = "Tarih", .Baslik = u"Tarih", .Tur = "DateTime", .Genislik = 160}},
        {&T::grKasaBakiyeListesiBorc, {.Alan = "Borc", .Baslik = u"Girişler Toplamı", .Tur = "Currency", .Genislik = 120, .Bicim = kPara, .Toplam = skSum, .ToplamBicimi = kPara}},
        {&T::grKasaBakiyeListesiAlacak, {.Alan = "Alacak", .Baslik = u"Çıkışlar Toplamı", .Tur = "Currency", .Genislik = 120, .Bicim = kPara, .Toplam = skSum, .ToplamBicimi = kPara}},
        {&T::grKasaBakiyeListesiBorcBakiye, {.Alan = "BorcBakiye", .Baslik = u"Borç Bakiyesi", .Tur = "Currency", .Genislik = 120, .Bicim = kPara}},
        {&T::grKasaBakiyeListesiAlacakBakiye, {.Alan = "AlacakBakiye", .Baslik = u"Alacak Bakiyesi", .Tur = "Currency", .Genislik = 120, .Bicim = kPara}},
        {&T::grKasaBakiyeListesiBorcDoviz, {.Alan = "BorcDoviz", .Baslik = u"Girişler Toplamı (Döviz)", .Tur = "Currency", .Gorunur = false, .Bicim = kDoviz, .Toplam = skSum, .ToplamBicimi = kDoviz}},
        {&T::grKasaBakiyeListesiAlacakDoviz, {.Alan = "AlacakDoviz", .Baslik = u"Çıkışlar Toplamı (Döviz)", .Tur = "Currency", .Gorunur = false, .Bicim = kDoviz, .Toplam = skSum, .ToplamBicimi = kDoviz}},
        {&T::grKasaBakiyeListesiBorcBakiyeDoviz, {.Alan = "BorcBakiyeDoviz", .Baslik = u"Borç Bakiyesi (Döviz)", .Tur = "Currency", .Gorunur = false, .Bicim = kDoviz}},
        {&T::grKasaBakiyeListesiAlacakBakiyeDoviz, {.Alan = "AlacakBakiyeDoviz", .Baslik = u"Alacak Bakiyesi (Döviz)", .Tur = "Currency", .Gorunur = false, .Bicim = kDoviz}},
        {&T::grKasaBakiyeListesiKoyu, {.Alan = "Koyu", .Baslik = u"Koyu", .Tur = "Boolean", .Gorunur = false}},
    };
    // clang-format on
    SutunlariKur(*this, kSutunlar);
    // The user may group the rows, so the view can hold group rows between the records;
    // YuruyenBakiyeleriHesapla skips those.
    Grid()->AllowGrouping = true;
    // The amounts are neither sorted, filtered nor grouped by the user; the row number and the day
    // are sorted only; the carried-forward flag is not offered among the columns.
    for (TcxGridColumn* c :
         {grKasaBakiyeListesiBorc, grKasaBakiyeListesiAlacak, grKasaBakiyeListesiBorcBakiye,
          grKasaBakiyeListesiAlacakBakiye, grKasaBakiyeListesiBorcDoviz, grKasaBakiyeListesiAlacakDoviz,
          grKasaBakiyeListesiBorcBakiyeDoviz, grKasaBakiyeListesiAlacakBakiyeDoviz}) {
        c->AllowSorting = false;
        c->AllowFiltering = false;
        c->AllowGrouping = false;
    }
    for (TcxGridColumn* c : {grKasaBakiyeListesiColumn1, grKasaBakiyeListesiTarih}) {
        c->AllowFiltering = false;
        c->AllowGrouping = false;
    }
    grKasaBakiyeListesiKoyu->ShowInCustomization = false;
    Grid()->IncSearch = true;
    Grid()->IncSearchItem = grKasaBakiyeListesiTarih;
    // The carried-forward row is drawn in bold.
    Grid()->OnCustomDrawCell = [this](TcxGridTableView* G, TcxGridCellDrawInfo& Hucre, bool&) {
        // The index is tested before the cell is read, because a negative one has no record behind
        // it. Just the font is changed and the last argument is left untouched, so the cell's
        // normal drawing goes on, now in bold.
        if (!Hucre.Canvas || Hucre.RecordIndex < 0 ||
            !G->Value(Hucre.RecordIndex, grKasaBakiyeListesiKoyu->Index()).toBool())
            return;
        QFont f = Hucre.Canvas->font();
        f.setBold(true);
        Hucre.Canvas->setFont(f);
    };
    grKasaBakiyeListesiColumn1->OnGetDisplayText = [this](TcxGridColumn*, int Kayit, QString& Metin) {
        // The number is stored as an integer and gets its dot only for display: 3 is shown as
        // "3.". A record that has not been numbered yet shows nothing.
        const Variant v = Grid()->Value(Kayit, grKasaBakiyeListesiColumn1->Index());
        Metin = v.isNullOrEmpty() ? QString() : QString::number(v.toInt()) + u'.';
    };
    grKasaBakiyeListesiTarih->OnGetDisplayText = [this](TcxGridColumn*, int Kayit, QString& Metin) {
        const Variant v = Grid()->Value(Kayit, grKasaBakiyeListesiTarih->Index());
        if (v.isNullOrEmpty()) return;
        // The locale is fixed to Turkish so that the weekday name after the date does not follow
        // the machine's language.
        Metin = QLocale(QLocale::Turkish, QLocale::Turkey)
                    .toString(v.toDateTime().toQDate(), QStringLiteral("dd/MM/yyyy dddd"));
    };
    // "Kasa" lists the box's name.
    grKasaBakiyeListesiKasaKodu->OnGetDisplayText = [this](TcxGridColumn*, int Kayit, QString& Metin) {
        const QString kod = Grid()->Value(Kayit, grKasaBakiyeListesiKasaKodu->Index()).toString();
        if (kod.isEmpty()) return;
        // The display text is asked for again and again while the grid is drawn, so a name is read
        // once per code and then kept. An empty name is kept as well. GunlukBakiyeleriHazirla
        // clears the store, which is how a renamed box gets its new name here.
        auto i = fKasaAdlari.constFind(kod);
        if (i == fKasaAdlari.constEnd()) i = fKasaAdlari.insert(kod, Kitaplik::KasaAdiOku(kod));
        Metin = *i;
    };
    // Every arrangement (sort, filter, grouping) writes the balances again in the shown order.
    Grid()->OnArranged = [this](TcxGridTableView*) { YuruyenBakiyeleriHesapla(); };
    // Rows prepared for the former box or range must not stay under the new criteria, so a change
    // of either empties the grid.
    Kasa->OnDegisti = [this] { Temizle(); };
    aTarihAraligi->OnChange = [this](TvxTarihAraligi*) { Temizle(); };

    FrameKontrol1->AktifKontrol = Kasa->aKasa;
    FrameKontrol1->AktifKontroluHatirla = false;
    FrameKontrol1->OnKomutHazirla = [this](QObject*) {
        if (Kasa->Kod().isEmpty()) {
            // Answered: the box is to be chosen; closed without an answer: every box.
            const auto c = Kitaplik::EkranArayuzu().MesajPenceresi(
                Variant(QStringLiteral("Lütfen kasa hesabını seçiniz")), QStringLiteral("Uyarı"),
                Kitaplik::mrTamam1, {Kitaplik::dgTamam}, Kitaplik::dgTamam, nullptr);
            if (c == Kitaplik::dgTamam) {
                Kasa->aKasa->setFocus();
                return;
            }
        }
        // The focused position is taken before the rows are replaced and put back by index, not by
        // day. With row 7 focused and only 5 rows returned, the bounds test fails and the focus is
        // left as the refill set it.
        const int odak = OdaktakiSatir();
        GunlukBakiyeleriHazirla();
        if (odak >= 0 && odak < Grid()->RecordCount()) Grid()->SetFocusedRecordIndex(odak);
    };
    FrameKontrol1->Bildirimler().OnDonemDegisti = [this](QObject*) {
        aTarihAraligi->CalismaDoneminiGuncelle();
    };
    // Evaluated when called, so the values come from the filters as they stand then. The keys
    // TarihAraligi and KasaHesabi are the ones ListeBaskisi::Bagla is given below; rename them in
    // both places.
    RaporDegiskenleri = [this] {
        QMap<QString, Variant> v;
        v.insert(QStringLiteral("TarihAraligi"),
                 Variant(TarihMetni(aTarihAraligi->GetBaslangic()) + QStringLiteral("  ") +
                         TarihMetni(aTarihAraligi->GetBitis())));
        v.insert(QStringLiteral("KasaHesabi"), Variant(Kasa->KasaKaydi.Adi));
        v.insert(QStringLiteral("RaporAdi"), Variant(QStringLiteral("KASA GÜNLÜK BAKİYELER LİSTESİ")));
        return v;
    };
    // Without the design file the list prints under its title, range and box.
    ListeBaskisi::Bagla(*this, {{QStringLiteral("Tarih Aralığı"), QStringLiteral("TarihAraligi")},
                                {QStringLiteral("Kasa Hesabı"), QStringLiteral("KasaHesabi")}});
    // Opening a row and the "Hareketler" action both end in HareketleriAc, so the two ways cannot
    // drift apart.
    SatirAc = [this] { HareketleriAc(); };
    auto* a = new QAction(QStringLiteral("Hareketler"), this);
    a->setObjectName(QStringLiteral("actHareketler"));
    a->setProperty("Category", QStringLiteral("Diğer İşlemler"));
    // Limits a shortcut of this action to the time when the focus is in this frame or one of its
    // children, so that other open frames do not react to it.
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(a, &QAction::triggered, this, [this] { HareketleriAc(); });
    addAction(a);
    YardimVideosuEylemi(this, FrameKontrol1->Baslik);
}

// Runs the query first and touches the grid afterwards, with the filling enclosed in one update.
// The balance and number columns are not written here; they depend on the shown order and are left
// to YuruyenBakiyeleriHesapla.
void TKasa_Gunluk_Bakiyeler::GunlukBakiyeleriHazirla() {
    const TKumSaatiKapsami kumSaati(QStringLiteral("Hazırlanıyor..."));
    const std::vector<GunlukKasaBakiyeleri::TSatir> satirlar = GunlukKasaBakiyeleri::Hazirla(
        Veritabani(), Kasa->Kod(), aTarihAraligi->GetBaslangic(), aTarihAraligi->GetBitis());
    fKasaAdlari.clear(); // the names as they stand now
    Grid()->BeginUpdate();
    Temizle();
    for (const GunlukKasaBakiyeleri::TSatir& s : satirlar) {
        const int r = SatirEkle();
        // The carried-forward row gets the bold flag and no box code, while a day row gets the
        // code and no flag. An unset flag cell therefore means an ordinary day.
        Yaz(r, grKasaBakiyeListesiTarih, Variant(s.Tarih));
        if (s.Devir)
            Yaz(r, grKasaBakiyeListesiKoyu, Variant(true));
        else
            Yaz(r, grKasaBakiyeListesiKasaKodu, Variant(s.KasaKod));
        // A 0 amount leaves its cell empty.
        Yaz(r, grKasaBakiyeListesiBorc, TutarHucresi(s.Borc));
        Yaz(r, grKasaBakiyeListesiAlacak, TutarHucresi(s.Alacak));
        Yaz(r, grKasaBakiyeListesiBorcDoviz, TutarHucresi(s.BorcDoviz));
        Yaz(r, grKasaBakiyeListesiAlacakDoviz, TutarHucresi(s.AlacakDoviz));
    }
    Grid()->EndUpdate();
    // Called after the update is closed, since it reads the rows through the view's own order.
    YuruyenBakiyeleriHesapla();
}

void TKasa_Gunluk_Bakiyeler::YuruyenBakiyeleriHesapla() {
    // The flag is static, so it is shared by all instances of this frame. It is cleared on the
    // last line; an early return added in between would stop the balances from being written
    // again.
    static bool hesaplaniyor = false; // writing the cells arranges the view again
    if (hesaplaniyor) return;
    hesaplaniyor = true;
    TcxGridTableView* g = Grid();
    // The loop below sees just the rows the view currently holds. Records in a collapsed group
    // would get no number and would be missing from the running balance, so the groups are opened
    // first.
    if (g->Groups().GroupedColumnCount() > 0) g->FullExpand();
    std::vector<int> kayitlar;
    std::vector<GunlukKasaBakiyeleri::TSatir> satirlar;
    for (int r = 0; r < g->RowCount(); ++r) {
        // Turns a position in the view into a record index. If the view shows record 4, a group
        // row and record 2, kayitlar becomes {4, 2} and satirlar holds their amounts in that same
        // order.
        const int k = g->RowRecordIndex(r);
        if (k < 0) continue; // a group row
        kayitlar.push_back(k);
        // Only the four amounts are filled in; the day, the box and the carried-forward flag keep
        // their defaults, as the balances are calculated from amounts in order.
        GunlukKasaBakiyeleri::TSatir s;
        s.Borc = Tutar(g->Value(k, grKasaBakiyeListesiBorc->Index()));
        s.Alacak = Tutar(g->Value(k, grKasaBakiyeListesiAlacak->Index()));
        s.BorcDoviz = Tutar(g->Value(k, grKasaBakiyeListesiBorcDoviz->Index()));
        s.AlacakDoviz = Tutar(g->Value(k, grKasaBakiyeListesiAlacakDoviz->Index()));
        satirlar.push_back(s);
    }
    const auto b = GunlukKasaBakiyeleri::YuruyenBakiyeler(satirlar);
    g->BeginUpdate();
    for (size_t i = 0; i < kayitlar.size(); ++i) {
        const int k = kayitlar[i];
        // Position i in the balances belongs to record kayitlar[i]. In the example above record 4
        // gets number 1 with b[0], and record 2 gets number 2 with b[1].
        g->SetValue(k, grKasaBakiyeListesiColumn1->Index(), Variant(int(i) + 1));
        g->SetValue(k, grKasaBakiyeListesiBorcBakiye->Index(), TutarHucresi(b[i].Borc));
        g->SetValue(k, grKasaBakiyeListesiAlacakBakiye->Index(), TutarHucresi(b[i].Alacak));
        g->SetValue(k, grKasaBakiyeListesiBorcBakiyeDoviz->Index(), TutarHucresi(b[i].BorcDoviz));
        g->SetValue(k, grKasaBakiyeListesiAlacakBakiyeDoviz->Index(), TutarHucresi(b[i].AlacakDoviz));
    }
    g->EndUpdate();
    hesaplaniyor = false;
}

void TKasa_Gunluk_Bakiyeler::HareketleriAc() {
    // A focused row without a day, or no usable focus, opens nothing. The day and the box are
    // copied before the other screen is shown, so they come from this frame's state at the moment
    // of the request.
    const Variant v = Odaktaki(grKasaBakiyeListesiTarih);
    if (v.isNullOrEmpty()) return;
    const TDateTime gun = v.toDateTime();
    const QString kasa = Kasa->Kod();
    // The frame is shown through the host screen when there is one, and a refusal there ends the
    // request. Without a host the code goes straight on to the instance.
    if (FrameEkrani() && !FrameEkranindaGoster(&FrameSinifi<TKasa_Hareketleri>(), true, true, false)) return;
    TKasa_Hareketleri* e = Kasa_HareketleriOrnegi();
    if (!e) return;
    // Both ends get the same day, which makes the statement a one-day range. An empty box code is
    // passed on as it is.
    e->aTarih1->SetDate(gun);
    e->aTarih2->SetDate(gun);
    e->aKasa->SetEditValue(Variant(kasa));
    // Setting the value from code does not move the focus out of the field, so its exit handler is
    // run by hand before the statement is prepared.
    if (e->aKasa->OnExit) e->aKasa->OnExit(e->aKasa);
    e->FrameKontrol1->Hazirla();
}

void TKasa_Gunluk_Bakiyeler::showEvent(QShowEvent* Olay) {
    // The saved layout goes in before the base class handles the event; fTasarimYuklendi keeps it
    // from being loaded again on later showings.
    MurvaExpress::GridTasariminiIlkGosterimdeYukle(Grid(), fTasarimYuklendi, true);
    TCariRaporCercevesi::showEvent(Olay);
}
