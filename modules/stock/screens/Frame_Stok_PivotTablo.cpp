/*
 * Summarises stock movements by year, month, stock and warehouse, and shows one result on two
 * tabs: a pivot table and a flat list. The prepare command first checks the dates in
 * HazirlaBasladi; HazirlaIsi then queries with the values from Filtre and feeds both tabs from
 * fSatirlar. kAlanlar ties each field name to its getter, and the pivot layout and the list
 * columns refer to fields by those names. Printing follows the tab in front; for the pivot, the
 * page settings of a shared printer link are saved, replaced for the print and put back when it
 * ends.
 */
#include "modules/stock/screens/Frame_Stok_PivotTablo.h"

#include "core/lib/KitaplikOturum.h"
#include "core/lib/TarihAraliklari.h"
#include "modules/stock/screens/StokEkranYardimcilari.h"
#include "platform/report/ui/ComponentPrinter.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "platform/ui/PivotGrid.h"
#include "ui/framework/FiltreBandi.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/ListeSutunlari.h"
#include "ui/framework/TarihAraligiListesi.h"

#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

using namespace StokRaporlari;
using namespace MurvaExpress;

namespace {

// At least two and at most four decimals, with thousands separators; the part after the semicolon
// is for negative values. 2.5 shows two decimals, 2.1255 all four. The valuation price in the list
// uses it too, as a unit price may need the extra digits.
constexpr const char* kMiktar = ",0.00##;-,0.00##";
// Two decimals at all times, for amounts.
constexpr const char* kTutar = ",0.00;-,0.00";

// The record's fields as the pivot and the list know them, with their labels.
struct TAlan {
    // The key that joins the tables: kListe and IlkDuzen name their fields by this text, so a
    // rename must be made in all of them.
    const char* Ad;
    const char16_t* Baslik;
    // A plain function pointer, so the getters in the table must be lambdas without captures.
    Variant (*Deger)(const TOzetSatiri&);
};
// clang-format off
const TAlan kAlanlar[] = {
    {"YIL", u"Yıl", [](const TOzetSatiri& r) { return Variant(r.YIL); }},
    {"AY", u"Ay", [](const TOzetSatiri& r) { return Variant(r.AY); }},
    {"STOK_KOD", u"Stok Kodu", [](const TOzetSatiri& r) { return Variant(r.STOK_KOD); }},
    {"DEPO_KOD", u"Depo Kodu", [](const TOzetSatiri& r) { return Variant(r.DEPO_KOD); }},
    {"STOK_ADI", u"Stok Adı", [](const TOzetSatiri& r) { return Variant(r.STOK_ADI); }},
    {"BIRIM", u"Birim", [](const TOzetSatiri& r) { return Variant(r.BIRIM); }},
    {"BIRIM2", u"2.Birim", [](const TOzetSatiri& r) { return Variant(r.BIRIM2); }},
    {"STOK_TURU", u"Stok Tipi", [](const TOzetSatiri& r) { return Variant(r.STOK_TURU); }},
    {"GRUP_KODU", u"Grup Adı", [](const TOzetSatiri& r) { return Variant(r.GRUP_KODU); }},
    {"DEGERLEME_FIYATI", u"Fiyatı (Dğrlm)", [](const TOzetSatiri& r) { return Variant(r.DEGERLEME_FIYATI); }},
    {"MIKTAR_DEVIR", u"Devir Miktar", [](const TOzetSatiri& r) { return Variant(r.MIKTAR_DEVIR); }},
    {"DEVIR_TUTAR", u"Devir Tutarı", [](const TOzetSatiri& r) { return Variant(r.DEVIR_TUTAR); }},
    {"MIKTAR_GIREN", u"Giren Miktar", [](const TOzetSatiri& r) { return Variant(r.MIKTAR_GIREN); }},
    {"ALIS_TUTARI", u"Alış Tutarı", [](const TOzetSatiri& r) { return Variant(r.ALIS_TUTARI); }},
    {"MIKTAR_CIKAN", u"Çıkan Miktar", [](const TOzetSatiri& r) { return Variant(r.MIKTAR_CIKAN); }},
    {"ALIS_TUTARI_DOVIZ", u"Alış Tutarı (Döviz)", [](const TOzetSatiri& r) { return Variant(r.ALIS_TUTARI_DOVIZ); }},
    {"SATIS_TUTARI", u"Satış Tutarı", [](const TOzetSatiri& r) { return Variant(r.SATIS_TUTARI); }},
    {"SATIS_TUTARI_DOVIZ", u"Satış Tutarı (Döviz)", [](const TOzetSatiri& r) { return Variant(r.SATIS_TUTARI_DOVIZ); }},
    {"MIKTAR_GIREN_TOPLAM", u"Giren M.Toplami", [](const TOzetSatiri& r) { return Variant(r.MIKTAR_GIREN_TOPLAM); }},
    {"ALIS_TUTARI_TOPLAM", u"Toplam Alış Tutarı", [](const TOzetSatiri& r) { return Variant(r.ALIS_TUTARI_TOPLAM); }},
    {"ORTALAMA_ALIS", u"Ort.Alış Fiyatı", [](const TOzetSatiri& r) { return Variant(r.ORTALAMA_ALIS); }},
    {"ORTALAMA_ALIS_DOVIZ", u"Ort.Alış Fiyatı (Dvz)", [](const TOzetSatiri& r) { return Variant(r.ORTALAMA_ALIS_DOVIZ); }},
    {"ORTALAMA_SATIS", u"Ort.Satiş Fiyatı", [](const TOzetSatiri& r) { return Variant(r.ORTALAMA_SATIS); }},
    {"ORTALAMA_SATIS_DOVIZ", u"Ort.Satış Fiyatı (Dvz)", [](const TOzetSatiri& r) { return Variant(r.ORTALAMA_SATIS_DOVIZ); }},
    {"ENVANTER_DEGERI", u"Envanter Değeri", [](const TOzetSatiri& r) { return Variant(r.ENVANTER_DEGERI); }},
    {"SATISLARIN_MALIYETI", u"Satışların Maliyeti", [](const TOzetSatiri& r) { return Variant(r.SATISLARIN_MALIYETI); }},
    {"KAR_ZARAR", u"Kar / Zarar", [](const TOzetSatiri& r) { return Variant(r.KAR_ZARAR); }},
    {"KAR_ZARAR_DURUM", u"Kar / Zarar Durum", [](const TOzetSatiri& r) { return Variant(r.KAR_ZARAR_DURUM); }},
    {"ENVANTER_DURUMU", u"Envanter Durumu", [](const TOzetSatiri& r) { return Variant(r.ENVANTER_DURUMU); }},
    {"MIKTAR_KALAN", u"Kalan Miktar", [](const TOzetSatiri& r) { return Variant(r.MIKTAR_KALAN); }},
};
// The list page's columns.
const TListeSutunu kListe[] = {
    {"YIL", u"Yıl", "Integer", true, false, 0, nullptr, skCount},
    {"AY", u"Ay", "String"},
    {"STOK_KOD", u"Stok Kodu", "String"},
    {"STOK_ADI", u"Stok Adı", "String", true, false, 200},
    {"DEPO_KOD", u"Depo Kodu", "String"},
    {"MIKTAR_GIREN", u"Giren Miktar", "Float", true, false, 0, kMiktar, skSum, kMiktar},
    {"ALIS_TUTARI", u"Alış Tutarı", "Currency", true, false, 0, kTutar, skSum, kTutar},
    {"ALIS_TUTARI_DOVIZ", u"Alış Tutarı (Döviz)", "Currency", true, false, 0, kTutar, skSum, kTutar},
    {"SATIS_TUTARI", u"Satış Tutarı", "Currency", true, false, 0, kTutar, skSum, kTutar},
    {"SATIS_TUTARI_DOVIZ", u"Satış Tutarı (Döviz)", "Currency", true, false, 0, kTutar, skSum, kTutar},
    {"MIKTAR_CIKAN", u"Çıkan Miktar", "Float", true, false, 0, kMiktar, skSum, kMiktar},
    {"MIKTAR_DEVIR", u"Devir Miktar", "Float", true, false, 0, kMiktar, skSum, kMiktar},
    {"DEGERLEME_FIYATI", u"Fiyatı (Dğrlm)", "Currency", true, false, 0, kMiktar},
    {"DEVIR_TUTAR", u"Devir Tutarı", "Currency", true, false, 0, kTutar, skSum, kTutar},
};
// clang-format on

std::vector<TPivotAlani> IlkDuzen() {
    // Quantities get this format; the fields given none keep an empty one.
    const auto m = QString::fromLatin1(kMiktar);
    // Shortens the table below: a field is summed and has no format of its own unless told
    // otherwise.
    const auto A = [](const QString& Alan, const QString& Baslik, TPivotAlanYeri Yer,
                      TPivotOzet Ozet = poToplam, const QString& Bicim = QString()) {
        TPivotAlani a;
        a.Alan = Alan;
        a.Baslik = Baslik;
        a.Yer = Yer;
        a.Ozet = Ozet;
        a.Bicim = Bicim;
        return a;
    };
    // The first layout: stock names down, year and warehouse across, five quantities as data. The
    // paFiltre fields are those the user can drag into the table. Amounts are summed, but the
    // valuation price takes the largest value, since adding up unit prices means nothing: a stock
    // priced 10 in three monthly records must show 10, not 30.
    return {A(QStringLiteral("STOK_ADI"), QStringLiteral("Stok Adı"), paSatir),
            A(QStringLiteral("YIL"), QStringLiteral("Yıl"), paSutun),
            A(QStringLiteral("DEPO_KOD"), QStringLiteral("Depo Kodu"), paSutun),
            A(QStringLiteral("MIKTAR_DEVIR"), QStringLiteral("Devir"), paVeri, poToplam, m),
            A(QStringLiteral("MIKTAR_GIREN"), QStringLiteral("Giren"), paVeri, poToplam, m),
            A(QStringLiteral("MIKTAR_GIREN_TOPLAM"), QStringLiteral("Toplam Giren"), paVeri, poToplam, m),
            A(QStringLiteral("MIKTAR_CIKAN"), QStringLiteral("Çıkan"), paVeri, poToplam, m),
            A(QStringLiteral("MIKTAR_KALAN"), QStringLiteral("Kalan"), paVeri, poToplam, m),
            A(QStringLiteral("AY"), QStringLiteral("Ay"), paFiltre),
            A(QStringLiteral("ALIS_TUTARI"), QStringLiteral("Alış Tutarı"), paFiltre),
            A(QStringLiteral("SATIS_TUTARI"), QStringLiteral("Satış Tutarı"), paFiltre),
            A(QStringLiteral("DEGERLEME_FIYATI"), QStringLiteral("Fiyatı (Dğrlm)"), paFiltre, poEnBuyuk),
            A(QStringLiteral("DEVIR_TUTAR"), QStringLiteral("Devir Tutarı"), paFiltre),
            A(QStringLiteral("BIRIM"), QStringLiteral("Birim"), paFiltre),
            A(QStringLiteral("ALIS_TUTARI_TOPLAM"), QStringLiteral("Toplam Alış Tutarı"), paFiltre),
            A(QStringLiteral("ENVANTER_DEGERI"), QStringLiteral("Envanter Değeri"), paFiltre),
            A(QStringLiteral("SATISLARIN_MALIYETI"), QStringLiteral("Satışların Maliyeti"), paFiltre),
            A(QStringLiteral("KAR_ZARAR"), QStringLiteral("Kar / Zarar"), paFiltre),
            A(QStringLiteral("KAR_ZARAR_DURUM"), QStringLiteral("Kar / Zarar Durum"), paFiltre),
            A(QStringLiteral("ENVANTER_DURUMU"), QStringLiteral("Envanter Durumu"), paFiltre)};
}

} // namespace

// Builds the controls in code and hooks up the commands. The handlers capture this and use
// controls created further down, which works because they run on a command and not during
// construction.
TStok_PivotTablo::TStok_PivotTablo(QWidget* parent)
    : TOlcekliFrame(parent), FrameKontrol1(new TFrameKontrol(this)) {
    setObjectName(QStringLiteral("Stok_PivotTablo"));
    FrameKontrol1->setObjectName(QStringLiteral("FrameKontrol1"));
    FrameKontrol1->Baslik = QStringLiteral("Stok Raporu (Özet Tablo)");
    FrameKontrol1->Komutlar = {fkHazirla, fkYazdir};
    // The check comes first and can refuse through Dur; the query is in the second handler.
    FrameKontrol1->OnKomutHazirlaBasladi = [this](QObject*, bool& Dur) { HazirlaBasladi(Dur); };
    FrameKontrol1->OnKomutHazirla = [this](QObject*) { HazirlaIsi(); };
    // The page in front is printed: the pivot or the list.
    FrameKontrol1->OnKomutYazdirBasladi = [this](QObject*, bool&) {
        // Tab 0 is the pivot because it is added first below; changing the order of the tabs
        // breaks this test and the one in OnRaporDegiskenleriniDoldur.
        const bool ozet = Sayfalar->currentIndex() == 0;
        FrameKontrol1->RaporAdi =
            ozet ? QStringLiteral("Stok Özet Rapor") : QStringLiteral("Stok Özet Raporu");
        // The pivot is printed as the widget itself, the list through its Site. The cast gives
        // both branches of the conditional the same type.
        FrameKontrol1->YazdirmaAyarlari.cxControl = ozet ? static_cast<QWidget*>(pivot) : grListe->Site();
    };
    // Undoes OzetSayfasiniAyarla. Nothing is saved when the list was printed, so the link is then
    // left alone.
    FrameKontrol1->OnKomutYazdirBitti = [this](QObject*) {
        if (fOncekiSayfa && fYazdirilanLink) {
            fYazdirilanLink->PrinterPage = fOncekiSayfa->first;
            fYazdirilanLink->AutoWidth = fOncekiSayfa->second;
        }
        // Emptied so that the next print saves the link's settings afresh instead of keeping
        // these.
        fOncekiSayfa.reset();
        fYazdirilanLink = nullptr;
    };
    FrameKontrol1->OnRaporDegiskenleriniDoldur = [this](QObject*) {
        FrxCxReport::TfrxcxReport* r = FrxPreview::AktifRapor();
        // The handler writes into the report at hand, so without one there is nothing to fill.
        if (!r) return;
        if (Sayfalar->currentIndex() == 0)
            if (report::ComponentPrinter* y = r->ComponentPrinter())
                if (report::ComponentPrinterLink* l = y->currentLink()) {
                    // The printer's link serves every screen: its page goes back after this print.
                    if (!fOncekiSayfa) fOncekiSayfa = std::make_pair(l->PrinterPage, l->AutoWidth);
                    // Remembered because the current link may be another one by the time the print
                    // ends, and the saved page belongs to this one.
                    fYazdirilanLink = l;
                    // Must follow the saving above. If the handler runs twice for one print, the
                    // check on fOncekiSayfa keeps the first copy; a second save would take this
                    // report's page for the original.
                    OzetSayfasiniAyarla(*l);
                }
        // The variables are set for both tabs, the page settings for the pivot alone.
        const QMap<QString, Variant> v = RaporDegiskenleri();
        for (auto i = v.cbegin(); i != v.cend(); ++i)
            r->Degisken(i.key(), i.value());
    };

    auto* filtre = new QGroupBox(this);
    auto* f = new QGridLayout(filtre);
    // Creates the three date controls and hands them back through the pointers, so they can be
    // laid out below.
    StokEkranlari::TarihSecimiYap(filtre, aTarih, aTarih1, aTarih2);
    aStokKod = new KodGirisi::TvxKodEdit(filtre);
    aStokKod->setObjectName(QStringLiteral("aStokKod"));
    aStokKod->KarakterTipi = ktBuyuk;
    aStokAdi = new TcxLabel(filtre);
    aStokAdi->setObjectName(QStringLiteral("aStokAdi"));
    aCariKodu = new KodGirisi::TvxKodEdit(filtre);
    aCariKodu->setObjectName(QStringLiteral("aCariKodu"));
    aCariKodu->KarakterTipi = ktBuyuk;
    aUnvan = new TcxLabel(filtre);
    aUnvan->setObjectName(QStringLiteral("aUnvan"));
    for (TcxLabel* l : {aStokAdi, aUnvan})
        l->setMinimumWidth(220);
    aStokTipi = new TcxComboBox(filtre);
    aStokTipi->setObjectName(QStringLiteral("aStokTipi"));
    // Filtre turns the position in this list into the stock type by taking one off, so the order
    // is part of the query: a new type goes at the end, and "Tümü" stays first.
    aStokTipi->Properties()->Items = {QStringLiteral("Tümü"),          QStringLiteral("Ticari Mal"),
                                      QStringLiteral("Sabit Kıymet"),  QStringLiteral("Gider"),
                                      QStringLiteral("Hizmet"),        QStringLiteral("Hammadde"),
                                      QStringLiteral("Yardımcı Madde")};
    // Starts on "Ticari Mal", which Filtre passes on as type 0.
    aStokTipi->SetItemIndex(1);
    aDegerlemeFiyati = new TcxComboBox(filtre);
    aDegerlemeFiyati->setObjectName(QStringLiteral("aDegerlemeFiyati"));
    // The position is cast straight to TOzetDegerleme, so this order must stay the same as that of
    // the enum.
    aDegerlemeFiyati->Properties()->Items = {
        QStringLiteral("Son Alış Fiyatı"),           QStringLiteral("En Yüksek Alış Fiyatı"),
        QStringLiteral("En Düşük Alış Fiyatı"),      QStringLiteral("Son Satış Fiyatı"),
        QStringLiteral("En Yüksek Satış Fiyatı"),    QStringLiteral("En Düşük Satış Fiyatı"),
        QStringLiteral("Dönem İçi Ortalama Fiyatı"), QStringLiteral("Genel Ortalama Fiyatı")};
    aDegerlemeFiyati->SetItemIndex(0);
    for (TcxComboBox* c : {aStokTipi, aDegerlemeFiyati})
        c->setMinimumWidth(190);
    f->addWidget(new QLabel(QStringLiteral("Tarih Aralığı"), filtre), 0, 0);
    f->addWidget(aTarih, 0, 1);
    f->addWidget(aTarih1, 0, 2);
    f->addWidget(aTarih2, 0, 3);
    f->addWidget(new QLabel(QStringLiteral("Stok Hesabı"), filtre), 1, 0);
    f->addWidget(aStokKod, 1, 1);
    f->addWidget(aStokAdi, 1, 2, 1, 2);
    f->addWidget(new QLabel(QStringLiteral("Cari Hesap"), filtre), 2, 0);
    f->addWidget(aCariKodu, 2, 1);
    f->addWidget(aUnvan, 2, 2, 1, 2);
    auto* secenek = new QGroupBox(QStringLiteral("Seçenekler"), filtre);
    auto* s = new QGridLayout(secenek);
    s->addWidget(new QLabel(QStringLiteral("Stok Hesap Tipi :"), secenek), 0, 0);
    s->addWidget(aStokTipi, 0, 1);
    s->addWidget(new QLabel(QStringLiteral("Değerleme Fiyatı :"), secenek), 1, 0);
    s->addWidget(aDegerlemeFiyati, 1, 1);
    // The options span the three filter rows in column 4; the empty column 5 takes the spare
    // width, so the editors keep together on the left.
    f->addWidget(secenek, 0, 4, 3, 1);
    f->setColumnStretch(5, 1);

    // Code editor and name label are bound as a pair, so both must exist by now.
    StokEkranlari::StokKoduBagla(aStokKod, aStokAdi, StokKaydi, false);
    StokEkranlari::CariKoduBagla(aCariKodu, aUnvan, CariKaydi, false);

    Sayfalar = new QTabWidget(this);
    Sayfalar->setObjectName(QStringLiteral("Sayfalar"));
    auto* ozet = new QWidget(Sayfalar);
    pivot = new TcxPivotGrid(ozet);
    pivot->setObjectName(QStringLiteral("pivot"));
    // The row fields (the stock's name) in columns of their own, under their captions: the printed
    // table carries them.
    pivot->Model()->SetSatirAlanlariSutunda(true);
    // Sets the layout before any records arrive; HazirlaIsi later replaces the records and leaves
    // the fields where the user has put them.
    pivot->Model()->SetAlanlar(IlkDuzen());
    // The fields are dragged between the areas; a field's values are chosen by a double click.
    pivotAlanlari = new TcxPivotAlanCubugu(pivot->Model(), ozet);
    pivotAlanlari->setObjectName(QStringLiteral("pivotAlanlari"));
    auto* ol = new QVBoxLayout(ozet);
    ol->setContentsMargins(0, 0, 0, 0);
    ol->addWidget(pivotAlanlari);
    ol->addWidget(pivot, 1);
    // Must stay the first tab, as the print handlers know the pivot by index 0.
    Sayfalar->addTab(ozet, QStringLiteral("Özet Tablo"));
    grListe = new TcxGridTableView(Sayfalar);
    grListe->setObjectName(QStringLiteral("grListe"));
    // Columns are created in the order of kListe, and HazirlaIsi writes cells by that same index.
    SutunlariKur(grListe, kListe, {QString(), 80});
    // The rows are a copy of a query result, so the cells can't be edited.
    grListe->SetEditing(false);
    grListe->SetShowFooter(true);
    Sayfalar->addTab(grListe, QStringLiteral("Liste"));

    // Needs the date controls made by TarihSecimiYap near the top.
    StokEkranlari::TarihSecimiBagla(this, aTarih, aTarih1, aTarih2);
    FrameKontrol1->AktifKontrol = aStokKod;

    auto* ana = new QVBoxLayout(this);
    ana->addWidget(filtre);
    ana->addWidget(Sayfalar, 1);
}

TStok_PivotTablo::~TStok_PivotTablo() = default;

// Goes through the frame's command instead of calling HazirlaIsi, so that a call from code takes
// the same way as the button, date check included.
void TStok_PivotTablo::Hazirla() {
    FrameKontrol1->Hazirla();
}

// Turns the controls into the query's filter. Codes are trimmed, so one made of spaces counts as
// empty.
TOzetFiltresi TStok_PivotTablo::Filtre() const {
    TOzetFiltresi f;
    f.Tarih1 = aTarih1->Date();
    f.Tarih2 = aTarih2->Date();
    f.StokKodu = aStokKod->EditText().trimmed();
    f.CariKodu = aCariKodu->EditText().trimmed();
    // -1 stands for all types. "Tümü" at index 0 gives -1, "Ticari Mal" at 1 gives 0 and "Yardımcı
    // Madde" at 6 gives 5. With nothing selected the index is -1; std::max raises it to 0, so this
    // too means all types instead of -2.
    f.StokTipi = std::max(0, aStokTipi->ItemIndex()) - 1;
    // Nothing selected falls back to the first price, "Son Alış Fiyatı", so the cast never gets a
    // negative number.
    f.Degerleme = TOzetDegerleme(std::max(0, aDegerlemeFiyati->ItemIndex()));
    return f;
}

// With no range selected, the first one in the list is taken and its dates are filled in. This has
// to come before the check, which reads those dates.
void TStok_PivotTablo::HazirlaBasladi(bool& Dur) {
    if (aTarih->ItemIndex() < 0) {
        aTarih->SetItemIndex(0);
        TarihAraligiListesi::TarihAraligiDoldur(aTarih, aTarih1, aTarih2);
    }
    // Dur is only ever set to true here; a value already set by the caller is left as it is.
    if (!TarihAraliklari::TarihAraligiKontrol(aTarih1->Date(), aTarih2->Date())) Dur = true;
}

// Runs one query and hands its rows to both tabs, so pivot and list show the same figures. The
// company database pointer is dereferenced without a test, so a company must be open.
void TStok_PivotTablo::HazirlaIsi() {
    fSatirlar = StokOzeti(*Kitaplik::Oturum().FirmaVeritabani, Filtre());
    // The names and the values of each record are both taken from kAlanlar in its order; the pivot
    // gets them as separate lists, so position is what links a value to its name.
    QStringList adlar;
    for (const TAlan& a : kAlanlar)
        adlar << QString::fromLatin1(a.Ad);
    std::vector<std::vector<Variant>> kayitlar;
    kayitlar.reserve(fSatirlar.size());
    for (const TOzetSatiri& r : fSatirlar) {
        std::vector<Variant> k;
        k.reserve(std::size(kAlanlar));
        for (const TAlan& a : kAlanlar)
            k.push_back(a.Deger(r));
        kayitlar.push_back(std::move(k));
    }
    // The records are moved, not copied, so kayitlar must not be used after this line. The list
    // below reads from fSatirlar instead.
    pivot->Model()->SetKayitlar(adlar, std::move(kayitlar));

    grListe->BeginUpdate();
    // Down to zero first, so that the rows of the last run go before the new count is set.
    grListe->SetRecordCount(0);
    grListe->SetRecordCount(int(fSatirlar.size()));
    for (size_t i = 0; i < fSatirlar.size(); ++i)
        for (int c = 0; c < int(std::size(kListe)); ++c)
            for (const TAlan& a : kAlanlar)
                if (qstrcmp(a.Ad, kListe[c].Alan) == 0) {
                    // Fields are matched by name because the two tables differ in order: STOK_ADI
                    // is column 3 of the list but entry 4 of kAlanlar. A list column whose name is
                    // not in kAlanlar would stay empty without any error.
                    const Variant v = a.Deger(fSatirlar[i]);
                    grListe->SetValue(int(i), c, v);
                }
    grListe->EndUpdate();
}

// Changes a link that other screens print with too. The print handlers save and restore
// PrinterPage and AutoWidth and nothing else, so a setting outside these two would stay changed
// after the print unless it is saved there as well.
void TStok_PivotTablo::OzetSayfasiniAyarla(report::ComponentPrinterLink& Link) {
    // A4, the columns fitted to the page's width, the title above and the page and time below.
    Link.PrinterPage.DMPaper = 9;
    // In thousandths of a millimetre: 210000 by 297000 is 210 by 297 mm. It must agree with the
    // paper code above.
    Link.PrinterPage.PageSize = QSize(210000, 297000);
    Link.AutoWidth = true;
    Link.PrinterPage.PageHeaderText = QStringLiteral("STOK ÖZET RAPOR");
    QFont baslik(QStringLiteral("Tahoma"));
    baslik.setPointSize(10);
    baslik.setBold(true);
    Link.PrinterPage.PageHeaderFont = baslik;
    // Cleared because the link may still carry a left footer from an earlier print.
    Link.PrinterPage.PageFooterLeftText.clear();
    // The texts in brackets are placeholders that the printer replaces on each page, so they must
    // be kept letter for letter.
    Link.PrinterPage.PageFooterCenterText = QStringLiteral("[Page #] / [Total Pages]");
    Link.PrinterPage.PageFooterText = QStringLiteral("[Date & Time Printed]");
}

// The keys are the names under which the report looks the values up. The values are the texts
// shown in the controls, not the numbers Filtre sends to the query.
QMap<QString, Variant> TStok_PivotTablo::RaporDegiskenleri() const {
    QMap<QString, Variant> v;
    v.insert(QStringLiteral("TarihAraligi"),
             Variant(MurvaExpress::TFiltreBandi::AralikMetni(aTarih1->Date(), aTarih2->Date())));
    v.insert(QStringLiteral("StokTipi"), Variant(aStokTipi->EditText()));
    v.insert(QStringLiteral("DegerlemeFiyati"), Variant(aDegerlemeFiyati->EditText()));
    v.insert(QStringLiteral("RaporAdi"), Variant(QStringLiteral("STOK ÖZET RAPORU")));
    return v;
}
