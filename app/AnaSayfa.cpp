/*
 * Runs the welcome screen: tiles above a stack of pages with charts, tables, release notes and
 * guide links. A press on a page tile goes to SayfaDugmesi, which checks the user's right, sets
 * the commands, shows the page and starts the prepare command. Hazirla then reads the figures of
 * the current page in one transaction and fills its grid or charts. SayfaKur builds a page on
 * first use, so the pointers to its widgets stay null until then. fGuncel spares a second
 * computation on entry until the user leaves the screen.
 */
#include "app/AnaSayfa.h"

#include "app/start/VersiyonKontrolUnit.h"
#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikCalismaDegerleri.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/Numaralandirmalar.h"
#include "modules/documents/BelgeKayitlari.h"
#include "platform/firebird/Transaction.h"
#include "platform/types/FormatDateTime.h"
#include "platform/types/ScopeGuard.h"
#include "platform/ui/ChartControl.h"
#include "platform/ui/GridTableView.h"
#include "platform/ui/TileControl.h"
#include "platform/ui/TreeList.h"
#include "ui/framework/AnaPencereArayuzu.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/ListeSutunlari.h"
#include "ui/framework/YetkiKontrol.h"

#include <QApplication>
#include <QDate>
#include <QDesktopServices>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

using namespace Kitaplik;

namespace {

// Object names of the pages, indexed by TSayfa; the order must stay that of the enum and of the
// builder table in SayfaKur.
const char* const SayfaAdlari[] = {
    "KOLAY MENÜ", "GRAFİK", "ÖZET", "ÇEK VE SENETLER", "KARŞILAŞTIRMALI ALIŞ SATIŞ", "YARDIM KLAVUZLARI"};

// Tells whether the user may see the figures of this screen. A right that is null, empty or not
// convertible to a boolean counts as refused, so a failed conversion does not reach the caller.
bool GirisEkraniYetkisi() {
    const Variant v = YetkiKontrol::YetkiDegeri(QStringLiteral("TGirisEkrani"));
    try {
        return !v.isNullOrEmpty() && v.toBool();
    } catch (const std::exception&) {
        return false;
    }
}

// Gives the working year of the session. The reference matters: a year of 0 is replaced in the
// session itself by the current calendar year, so later readers of CalismaYili get the same year.
int CalisilanYil() {
    int& yil = Oturum().FirmaYili.CalismaYili;
    if (yil == 0) yil = QDate::currentDate().year();
    return yil;
}

// Twelve labels in calendar order. Label 0 belongs to month 1, which matches the monthly amounts,
// where month AY stands at index AY - 1.
QStringList AyEtiketleri() {
    QStringList r;
    for (int ay = 1; ay <= 12; ++ay)
        r << Donusumler::AyAdi(ay, false);
    return r;
}

// The minimum height keeps a chart readable when the layout squeezes it. Callers may pass a null
// parent; the layout the chart is put in later adopts it.
TdxChartControl* YeniGrafik(QWidget* Ust) {
    auto* v = new TdxChartControl(Ust);
    v->setMinimumHeight(180);
    return v;
}

// Replaces the chart's content by bar series over the categories. A bar under the mouse tells its
// category in full (Adlar, when given, else the category) and its amount.
void GrafikDoldur(TdxChartControl* Grafik, const QString& Baslik, const QStringList& Kategoriler,
                  const QList<QPair<QString, QList<Currency>>>& Seriler, bool Yatay = false,
                  const QStringList& Adlar = {}) {
    // The content is built anew on each call and replaces the old one as a whole, so nothing of an
    // earlier year or page remains. A legend appears from two series on, as a single one is
    // already named by the title.
    TChartContent c;
    c.Title = Baslik;
    c.Categories = Kategoriler;
    c.Horizontal = Yatay;
    c.Legend = Seriler.size() > 1;
    c.LegendAlignment = Qt::AlignBottom;
    c.Margins = QMargins(4, 4, 4, 4);
    // Both limits start from 0, so the axis includes the zero line. Amounts 50 and 200 give 0 to
    // 200; -30 and 100 give -30 to 100.
    double enBuyuk = 0, enKucuk = 0;
    for (const auto& [ad, degerler] : Seriler) {
        TChartSeries s{ad, {}};
        for (const Currency& d : degerler) {
            s.Values << d.toDouble();
            enBuyuk = std::max(enBuyuk, d.toDouble());
            enKucuk = std::min(enKucuk, d.toDouble());
        }
        c.Series << s;
    }
    c.Min = enKucuk;
    // Keeps the range from being empty: when the amounts are all zero, or there are none, both
    // limits are 0 and the axis runs from 0 to 1.
    c.Max = enBuyuk > enKucuk ? enBuyuk : enKucuk + 1;
    c.LabelFormat = QStringLiteral("%.0f");
    c.NiceNumbers = true;
    c.CategoryFontScale = 0.8;
    c.TruncateLabels = false;
    c.TurnLabels = true;
    Grafik->SetContent(c);
    // The full names are taken only when there is exactly one for each category; with any other
    // count they could not be paired by position, so the categories serve instead.
    const QStringList tamAdlar = Adlar.size() == Kategoriler.size() ? Adlar : Kategoriler;
    // The closure holds its own copies of the names and series, because the mouse asks for the
    // text long after this function has returned. value() gives an empty default for an index out
    // of range instead of failing. In the Turkish format an amount of 1234.5 reads 1.234,50.
    Grafik->ToolTip = [tamAdlar, seriler = c.Series](int Seri, int Sira) {
        const TChartSeries& s = seriler.value(Seri);
        const QString tutar =
            QLocale(QLocale::Turkish, QLocale::Turkey).toString(s.Values.value(Sira), 'f', 2);
        return tamAdlar.value(Sira).trimmed() + u'\n' + s.Name + QStringLiteral(": ") + tutar;
    };
}

// Turns the fixed monthly array into the list that GrafikDoldur takes, keeping the month order.
QList<Currency> Liste(const HosgeldinVerileri::TAylikTutarlar& t) {
    return QList<Currency>(t.begin(), t.end());
}

using MurvaExpress::TListeSutunu;

// The pages' tables spread their columns over their width: the declared widths are shares.
// The month rows: the figures shown with the purchases to the expenses summed in the footer, and
// the invoice and tax amounts they are made of, hidden.
constexpr TListeSutunu kAySutunlari[] = {
    {"DONEM", u"Dönem", "String", true, false, 110},
    {"NET_ALISLAR", u"ALIŞLAR", "Currency", true, false, 110, nullptr, skSum},
    {"NET_SATISLAR", u"SATIŞLAR", "Currency", true, false, 110, nullptr, skSum},
    {"ALIS_SATIS_FARKI", u"SATIŞ ALIŞ FARKI", "Currency", true, false, 120, nullptr, skSum},
    {"GELIRLER", u"GELİRLER", "Currency", true, false, 110, nullptr, skSum},
    {"GIDERLER", u"GİDERLER", "Currency", true, false, 110, nullptr, skSum},
    {"MAL_ALIS_FATURALARI", u"Alış Faturaları", "Currency", false, false, 100},
    {"MAL_ALIS_FATURA_KDVSI", u"Mal Alış KDV", "Currency", false, false, 100},
    {"SATIS_IADE_FATURALARI", u"Satış İade Faturaları", "Currency", false, false, 100},
    {"SATIS_IADE_KDVSI", u"Satış İade KDV", "Currency", false, false, 100},
    {"GIDER_FATURALARI", u"Gider Faturaları", "Currency", false, false, 100},
    {"GIDER_FATURA_KDVSI", u"Gider Fatura KDV", "Currency", false, false, 100},
    {"TOPLAM_IND_KDV", u"İndirilecek KDV", "Currency", false, false, 100},
    {"SATIS_FATURALARI", u"Satış Faturaları", "Currency", false, false, 100},
    {"SATIS_FATURA_KDVSI", u"Satış KDV", "Currency", false, false, 100},
    {"GELIR_FATURALARI", u"Gelir Faturaları", "Currency", false, false, 100},
    {"GELIR_FATURA_KDVSI", u"Gelir KDV", "Currency", false, false, 100},
    {"ALIS_IADE_FATURALARI", u"Alış İade Fatura", "Currency", false, false, 100},
    {"ALIS_IADE_KDVSI", u"Alış İade KDV", "Currency", false, false, 100},
    {"TOPLAM_HES_KDV", u"Hesaplanan KDV", "Currency", false, false, 100},
};

// The balance summary: the assets in the first band, the sources in the second.
constexpr TListeSutunu kOzetSutunlari[] = {
    {"MEVCUT_NO", u"No", "String", true, false, 36, nullptr, skNone, nullptr, false, 0},
    {"MEVCUT_ACIKLAMA", u"Açıklama", "String", true, false, 220, nullptr, skNone, nullptr, false, 0},
    {"MEVCUT_TUTAR", u"Tutar", "Currency", true, false, 120, nullptr, skNone, nullptr, false, 0},
    {"KAYNAK_NO", u"No", "String", true, false, 36, nullptr, skNone, nullptr, false, 1},
    {"KAYNAK_ACIKLAMA", u"Açıklama", "String", true, false, 220, nullptr, skNone, nullptr, false, 1},
    {"KAYNAK_TUTAR", u"Tutar", "Currency", true, false, 120, nullptr, skNone, nullptr, false, 1},
};

// The release notes: each version with its lines under it.
constexpr TListeSutunu kGuncellemeSutunlari[] = {
    {.Alan = "Bilgi", .Baslik = u"Güncelleme", .Tur = "", .Genislik = 360}};

// The cheques and notes falling due; the row's id and kind last (the double click reads them).
constexpr TListeSutunu kKambiyoSutunlari[] = {
    {"KAMBIYO_TURU_METNI", u"Kambiyo Türü", "String", true, false, 130},
    {"VADESI", u"Vadesi", "DateTime", true, false, 80, "dd.mm.yyyy"},
    {"UNVANI", u"Cari Hesap", "String", true, false, 220},
    {"BELGE_NO", u"Belge No", "String", true, false, 90},
    {"BANKA", u"Banka", "String", true, false, 120},
    {"HESAP_NO", u"Hesap No", "String", true, false, 100},
    {"TUTAR", u"Tutar", "Currency", true, false, 110},
    {"DOVIZ_CINSI", u"Döviz Cinsi", "String", true, false, 70},
    {"ID", u"ID", "Integer", false, false, 50},
    {"KAMBIYO_TURU", u"KAMBIYO_TURU", "Integer", false, false, 50},
};

} // namespace

// Builds the tiles, the title and the empty page places, connects the command component, and makes
// just the start page. The figures are not read here but later, from the event loop.
THosgeldin::THosgeldin(QWidget* parent) : TOlcekliFrame(parent), FrameKontrol1(new TFrameKontrol(this)) {
    setObjectName(QStringLiteral("Hosgeldin"));
    FrameKontrol1->setObjectName(QStringLiteral("FrameKontrol1"));
    FrameKontrol1->Baslik = QStringLiteral("Belvoran Kavlor Yazılım");
    FrameKontrol1->Komutlar = {fkHazirla, fkYazdir};

    auto* ana = new QVBoxLayout(this);
    ana->setContentsMargins(6, 6, 6, 6);
    ana->setSpacing(4);

    fDugmeler = new TdxTileControl(this);
    fDugmeler->setObjectName(QStringLiteral("Dugmeler"));
    fDugmeler->SetItemSize(76, 6);
    struct TDugme {
        const char* Ad;
        const char16_t* Metin;
        std::function<void()> Calistir;
    };
    // Makes the click handler of a page tile.
    const auto sayfa = [this](TSayfa s) { return [this, s] { SayfaDugmesi(s); }; };
    // Holds a pointer to the member and not the address itself, so the address is read from
    // Adresler at the moment of the press.
    const auto adres = [this](QString THosgeldinAdresleri::*a) {
        return [this, a] { AdresiAc(Adresler.*a); };
    };
    TdxTileControlGroup* raporlar = fDugmeler->CreateGroup(QStringLiteral("ANA SAYFA"));
    raporlar->SetColumnCount(6);
    const TDugme raporDugmeleri[] = {
        {"btnGirisSayfasi", u"Giriş Sayfası", sayfa(spKolayMenu)},
        {"btnGrafikler", u"Grafikler", sayfa(spGrafik)},
        {"btnOzetRapor", u"Özet Rapor", sayfa(spOzet)},
        {"btnAlisSatis", u"Alış/Satış", sayfa(spKarsilastirmali)},
        {"btnCekSenet", u"Çek ve Senetler", sayfa(spCekVeSenetler)},
        {"btnKlavuzlar", u"Klavuzlar", sayfa(spKlavuzlar)},
    };
    TdxTileControlGroup* yardim = fDugmeler->CreateGroup(QStringLiteral("YARDIM"));
    yardim->SetColumnCount(5);
    // Runs parallel to yardimDugmeleri below: the loop pairs the two by position to decide which
    // tiles are enabled. An entry added to or moved in one must be added or moved in the other.
    const QString THosgeldinAdresleri::*const yardimAdresleri[] = {
        &THosgeldinAdresleri::YardimKitabi, &THosgeldinAdresleri::PratikKullanim,
        &THosgeldinAdresleri::YardimVideolari, &THosgeldinAdresleri::SosyalMedya,
        &THosgeldinAdresleri::WebSitesi};
    const TDugme yardimDugmeleri[] = {
        {"btnYardimKitabi", u"Yardım Kitabı", adres(&THosgeldinAdresleri::YardimKitabi)},
        {"btnPratikKullanim", u"Pratik Kullanım", adres(&THosgeldinAdresleri::PratikKullanim)},
        {"btnYardimVideolari", u"Yardım Videoları", adres(&THosgeldinAdresleri::YardimVideolari)},
        {"btnSosyalMedya", u"Sosyal Medya", adres(&THosgeldinAdresleri::SosyalMedya)},
        {"btnWebSitesi", u"Web Sitemiz", adres(&THosgeldinAdresleri::WebSitesi)},
    };
    for (const TDugme& d : raporDugmeleri) {
        TdxTileControlItem* t = raporlar->CreateItem(QLatin1String(d.Ad), QString::fromUtf16(d.Metin));
        t->OnClick = [f = d.Calistir](TdxTileControlItem*) { f(); };
    }
    int yardimSirasi = 0;
    for (const TDugme& d : yardimDugmeleri) {
        TdxTileControlItem* t = yardim->CreateItem(QLatin1String(d.Ad), QString::fromUtf16(d.Metin));
        // A tile without an address is disabled, since AdresiAc would do nothing with an empty
        // one.
        t->SetEnabled(!(Adresler.*yardimAdresleri[yardimSirasi++]).isEmpty());
        t->SetColor(palette().color(QPalette::Mid));
        t->OnClick = [f = d.Calistir](TdxTileControlItem*) { f(); };
    }
    // Comes after the tiles are created, because the size hint depends on them. The fixed height
    // leaves the rest of the window to the pages.
    fDugmeler->setFixedHeight(fDugmeler->sizeHint().height());
    ana->addWidget(fDugmeler);

    fBaslik = new QLabel(FrameKontrol1->Baslik, this);
    QFont f = fBaslik->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    fBaslik->setFont(f);
    ana->addWidget(fBaslik);

    // Pages without tab headers, switched by the buttons above. Each is made when it is first
    // needed: the login shows one of them.
    fSayfalar = new QStackedWidget(this);
    // One empty place for each TSayfa value, up to spKlavuzlar, which must stay the last one. The
    // places fix the stack's indexes, so a page can be found by its enum value in whatever order
    // the pages are built.
    for (int i = 0; i <= spKlavuzlar; ++i) {
        auto* yer = new QWidget;
        (new QVBoxLayout(yer))->setContentsMargins(0, 0, 0, 0);
        fSayfalar->addWidget(yer);
    }
    ana->addWidget(fSayfalar, 1);

    // Entering the page prepares it, unless it was prepared since the user last left it: at the start
    // the timer below and the first focus on the page would otherwise compute every figure twice.
    FrameKontrol1->Bildirimler().OnShow = [this](QObject*) {
        if (!fGuncel) FrameKontrol1->Hazirla();
    };
    // Leaving the screen makes the figures stale, so the next entry computes them again.
    FrameKontrol1->Bildirimler().OnHide = [this](QObject*) { fGuncel = false; };
    // The prepare command ends in this screen's Hazirla. Code that wants fresh figures calls
    // FrameKontrol1->Hazirla(), so the work runs as a command and not as a bare method call.
    FrameKontrol1->OnKomutHazirla = [this](QObject*) { Hazirla(); };
    // Report name and control are taken at the start of each print, since they depend on the page
    // showing then. The guides page has neither, so it sets Dur.
    FrameKontrol1->OnKomutYazdirBasladi = [this](QObject*, bool& Dur) {
        FrameKontrol1->RaporAdi = RaporAdiBul();
        FrameKontrol1->YazdirmaAyarlari.cxControl = YazdirilacakKontrol();
        if (AktifSayfa() == spKlavuzlar) Dur = true;
    };

    // The year and the start page; prepared once right after the event loop runs.
    CalisilanYil();
    // A user without the right starts on the guides, the one page that shows no company figures.
    const TSayfa ilk = GirisEkraniYetkisi() ? spKolayMenu : spKlavuzlar;
    SayfaKur(ilk);
    fSayfalar->setCurrentIndex(ilk);
    // Waits for the event loop, so the constructor returns before the database is read. If the
    // screen was entered and prepared in the meantime, HazirlaBitti is set and nothing is done.
    // With this as context the call is dropped if the screen is destroyed first.
    QTimer::singleShot(1, this, [this] {
        if (!HazirlaBitti) FrameKontrol1->Hazirla();
    });
}

THosgeldin::~THosgeldin() {
    // The focus leaves this page while its widgets go; the command component's events capture it.
    disconnect(qApp, &QApplication::focusChanged, FrameKontrol1, nullptr);
}

// Builds the start page: release notes and the monthly chart side by side, the month table below
// them. It is made without a parent; SayfaKur puts it in its place, whose layout takes it over.
// Guncellemeleri_Goster fills the notes, KolayMenuHazirla the chart and the table.
QWidget* THosgeldin::KolayMenuSayfasi() {
    auto* s = new QWidget;
    auto* l = new QVBoxLayout(s);
    l->setContentsMargins(0, 0, 0, 0);
    auto* ust = new QSplitter(Qt::Horizontal, s);

    auto* notlar = new QWidget(ust);
    auto* nl = new QVBoxLayout(notlar);
    nl->setContentsMargins(0, 0, 0, 0);
    auto* nb = new QLabel(QStringLiteral("SON GÜNCELLEME BİLGİLERİ"), notlar);
    QFont f = nb->font();
    f.setBold(true);
    nb->setFont(f);
    nl->addWidget(nb);
    fGuncellemeler = new TcxTreeList(notlar);
    fGuncellemeler->setObjectName(QStringLiteral("lstGuncellemeler"));
    MurvaExpress::SutunlariKur(fGuncellemeler, kGuncellemeSutunlari, {.Onek = QStringLiteral("")});
    nl->addWidget(fGuncellemeler, 1);
    auto* tumu = new QPushButton(QStringLiteral("Tüm güncelleme bilgileri için tıklayınız."), notlar);
    tumu->setObjectName(QStringLiteral("btnTumGuncellemeler"));
    tumu->setFlat(true);
    connect(tumu, &QPushButton::clicked, this, [this] {
        // Without a site address an empty string is passed on, which AdresiAc ignores; otherwise
        // the path alone would be opened.
        AdresiAc(Adresler.WebSitesi.isEmpty()
                     ? QString()
                     : Adresler.WebSitesi + QStringLiteral("/kavlor/guncellemeler.html"));
    });
    nl->addWidget(tumu);
    ust->addWidget(notlar);

    // This chart lives here and not on the chart page, which is why Grafik() treats grAylar apart.
    fGrafikler[grAylar] = YeniGrafik(ust);
    ust->addWidget(fGrafikler[grAylar]);
    fGrafikler[grAylar]->setMinimumWidth(420);
    ust->setStretchFactor(0, 2);
    ust->setStretchFactor(1, 3);
    ust->setSizes({380, 620});
    l->addWidget(ust, 3);

    fAylar = new TcxGridTableView(s);
    fAylar->setObjectName(QStringLiteral("tvAylar"));
    // The columns are laid out once, after the last of them (each would relay the header out).
    fAylar->BeginUpdate();
    MurvaExpress::SutunlariKur(fAylar, kAySutunlari, {.Onek = QStringLiteral(""), .BaslikSigsin = false});
    fAylar->SetColumnAutoWidth(true);
    fAylar->EndUpdate();
    l->addWidget(fAylar, 2);
    return s;
}

// Lays four charts out in two rows of two: index 2 goes to row 1, column 0, and index 3 to row 1,
// column 1.
QWidget* THosgeldin::GrafikSayfasi() {
    auto* s = new QWidget;
    auto* g = new QGridLayout(s);
    g->setContentsMargins(0, 0, 0, 0);
    const TGrafik sira[] = {grSatislar, grAlislar, grGiderler, grGiderDagilimi};
    for (int i = 0; i < 4; ++i) {
        fGrafikler[sira[i]] = YeniGrafik(s);
        g->addWidget(fGrafikler[sira[i]], i / 2, i % 2);
    }
    return s;
}

// Builds the balance table. The bands come before the columns, because kOzetSutunlari refers to
// them by index. Double click and context menu both lead to DetaylariGoster.
QWidget* THosgeldin::OzetSayfasi() {
    fOzet = new TcxGridTableView;
    fOzet->setObjectName(QStringLiteral("tvOzet"));
    fOzet->AddBand(QStringLiteral("MEVCUTLAR")); // band 0
    fOzet->AddBand(QStringLiteral("KAYNAKLAR")); // band 1
    MurvaExpress::SutunlariKur(fOzet, kOzetSutunlari, {.Onek = QStringLiteral(""), .BaslikSigsin = false});
    fOzet->SetColumnAutoWidth(true);
    fOzet->OnDblClick = [this](TcxGridTableView*) { DetaylariGoster(); };
    fOzet->Site()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(fOzet->Site(), &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        QMenu m;
        m.addAction(QStringLiteral("Detayları Göster"), this, [this] { DetaylariGoster(); });
        // A scroll area reports the position in the coordinates of its viewport, so the viewport
        // does the mapping. exec returns once the menu is closed, which lets the menu live on the
        // stack.
        m.exec(fOzet->Site()->viewport()->mapToGlobal(p));
    });
    return fOzet;
}

// Builds the table of cheques and notes falling due; a double click hands the row's document to
// OnKambiyoHareketleri.
QWidget* THosgeldin::KambiyoSayfasi() {
    fKambiyo = new TcxGridTableView;
    fKambiyo->setObjectName(QStringLiteral("tvKambiyo"));
    MurvaExpress::SutunlariKur(fKambiyo, kKambiyoSutunlari,
                               {.Onek = QStringLiteral(""), .BaslikSigsin = false});
    fKambiyo->SetColumnAutoWidth(true);
    fKambiyo->OnDblClick = [this](TcxGridTableView* v) {
        const int r = v->FocusedRecordIndex();
        // No record is focused when the table is empty, and the handler is optional.
        if (r < 0 || !OnKambiyoHareketleri) return;
        // Columns 8 and 9 are the hidden ID and KAMBIYO_TURU of kKambiyoSutunlari; moving a column
        // there means changing these indexes. The kind is shifted by 13 for the handler, so kind 2
        // is passed as 15.
        OnKambiyoHareketleri(v->Value(r, 8).toInt(), 13 + v->Value(r, 9).toInt());
    };
    return fKambiyo;
}

// The chart is itself the page, with no widget around it.
QWidget* THosgeldin::KarsilastirmaSayfasi() {
    fGrafikler[grKarsilastirma] = YeniGrafik(nullptr);
    return fGrafikler[grKarsilastirma];
}

// Builds the guide buttons, five to a row. One without a path is shown disabled and gets no click
// handler.
QWidget* THosgeldin::KlavuzSayfasi() {
    auto* s = new QWidget;
    auto* g = new QGridLayout(s);
    const struct {
        const char* Ad;
        const char16_t* Metin;
        const char* Yol; // below the maker's site; none: not published yet
    } klavuzlar[] = {
        {"btnHakkimizda", u"Hakkımızda", "/klavuzlar/Hakkimizda.pdf"},
        {"btnGenelKlavuz", u"Genel  Klavuz", "/klavuzlar/Genel.pdf"},
        {"btnCari", u"CARİ", "/klavuzlar/Cari.pdf"},
        {"btnFinans", u"FİNANS", "/klavuzlar/Finans.pdf"},
        {"btnKasa", u"KASA", "/klavuzlar/Kasa.pdf"},
        {"btnStok", u"STOK", nullptr},
        {"btnFatura", u"FATURA", nullptr},
        {"btnCekSenetKlavuzu", u"ÇEK / SENET", nullptr},
        {"btnBanka", u"BANKA", nullptr},
        {"btnMuhasebe", u"MUHASEBE", nullptr},
    };
    int i = 0;
    for (const auto& k : klavuzlar) {
        auto* b = new QPushButton(QString::fromUtf16(k.Metin), s);
        b->setObjectName(QLatin1String(k.Ad));
        b->setMinimumSize(140, 48);
        b->setEnabled(k.Yol != nullptr);
        if (k.Yol)
            connect(b, &QPushButton::clicked, this, [this, yol = QLatin1String(k.Yol)] {
                AdresiAc(Adresler.WebSitesi.isEmpty() ? QString() : Adresler.WebSitesi + yol);
            });
        fKlavuzDugmeleri << b;
        // Button 7, for example, goes to row 1, column 2.
        g->addWidget(b, i / 5, i % 5);
        ++i;
    }
    // The ten buttons fill rows 0 and 1; the empty row 2 takes the spare height, so they stay at
    // the top.
    g->setRowStretch(2, 1);
    return s;
}

// Returns the page, building it on the first call. It is const so that const readers such as
// Grafik() can ask for a page; the building goes through a const_cast. Repeated calls cost a
// lookup and give the same widget.
QWidget* THosgeldin::SayfaKur(TSayfa Sayfa) const {
    if (fSayfa[Sayfa]) return fSayfa[Sayfa];
    auto* h = const_cast<THosgeldin*>(this);
    // Indexed by TSayfa, in the same order as SayfaAdlari; a new page needs an entry in both.
    QWidget* (THosgeldin::*const yapicilar[])() = {
        &THosgeldin::KolayMenuSayfasi, &THosgeldin::GrafikSayfasi,        &THosgeldin::OzetSayfasi,
        &THosgeldin::KambiyoSayfasi,   &THosgeldin::KarsilastirmaSayfasi, &THosgeldin::KlavuzSayfasi};
    QWidget* (THosgeldin::*const yapici)() = yapicilar[Sayfa];
    QWidget* w = (h->*yapici)();
    w->setObjectName(QString::fromUtf8(SayfaAdlari[Sayfa]));
    h->fSayfa[Sayfa] = w;
    // The layout of the empty place takes the page as its child, so the page is destroyed together
    // with the stack.
    fSayfalar->widget(Sayfa)->layout()->addWidget(w);
    return w;
}

// Builds the page that carries the chart before reading the pointer, so a chart can be filled even
// if its page has not been shown. Charts other than the monthly and the comparison one belong to
// the chart page.
TdxChartControl* THosgeldin::Grafik(TGrafik Grafik) const {
    SayfaKur(Grafik == grAylar ? spKolayMenu : Grafik == grKarsilastirma ? spKarsilastirmali : spGrafik);
    return fGrafikler[Grafik];
}

// The stack index is the TSayfa value, as the places were added in that order.
THosgeldin::TSayfa THosgeldin::AktifSayfa() const {
    return TSayfa(fSayfalar->currentIndex());
}

// Opens an address through the AdresAc handler when one is set, else with the desktop's own
// program. An empty address is ignored.
void THosgeldin::AdresiAc(const QString& Adres) {
    if (Adres.isEmpty()) return;
    const QUrl url(Adres);
    if (AdresAc)
        AdresAc(url);
    else
        QDesktopServices::openUrl(url);
}

// Makes a page current under the given title. The page is built before it is switched to, so the
// current page has its widgets, which the Hazirla methods and the printing rely on. Komutlar must
// be set before the call, because the main window is told here to adjust the screen's commands.
// There may be no main window, and then that step is left out.
void THosgeldin::SayfaGoster(TSayfa Sayfa, const QString& Baslik) {
    FrameKontrol1->Baslik = Baslik;
    fBaslik->setText(Baslik);
    SayfaKur(Sayfa);
    fSayfalar->setCurrentIndex(Sayfa);
    if (TAnaPencereArayuzu* ana = AnaPencere()) ana->FrameKomutlariniAyarla(FrameKontrol1);
}

// Answers a page tile. The guides are open to everyone; for the other pages the right is asked at
// each press, and a refusal shows a message and leads to the guides.
void THosgeldin::SayfaDugmesi(TSayfa Sayfa) {
    if (Sayfa == spKlavuzlar) {
        // The guides have nothing to prepare or print, so the screen offers no commands there.
        FrameKontrol1->Komutlar = {};
        SayfaGoster(spKlavuzlar, QStringLiteral("KLAVUZLAR"));
        return;
    }
    if (!GirisEkraniYetkisi()) {
        EkranArayuzu().MesajPenceresi(
            Variant(QStringLiteral(
                "Giriş ekranındaki raporları görmeye yetkiniz yok. Lütfen yöneticinize başvurunuz.")),
            QStringLiteral("DİKKAT !"), mrDikkat1, {dgTamam}, dgTamam, nullptr);
        FrameKontrol1->Komutlar = {};
        SayfaGoster(spKlavuzlar, QStringLiteral("KLAVUZLAR"));
        return;
    }
    // Indexed by TSayfa without the guides: spKlavuzlar has returned above, so its index, one past
    // the last title, is not used here.
    static const char16_t* const Basliklar[] = {u"Belvoran Kavlor Yazılım", u"ANA SAYFA - GRAFİK",
                                                u"ÖZET RAPOR", u"VADESİ GELMİŞ ÇEK VE SENETLER",
                                                u"KARŞILAŞTIRMALI ALIŞ/SATIŞ"};
    FrameKontrol1->Komutlar = {fkHazirla, fkYazdir};
    SayfaGoster(Sayfa, QString::fromUtf16(Basliklar[Sayfa]));
    // Must follow SayfaGoster, since Hazirla picks its work by the current page.
    FrameKontrol1->Hazirla();
}

// Empties the charts of the chart page, so old figures do not stay while new ones are read. The
// pointers are null as long as that page has not been built.
void THosgeldin::GrafikleriTemizle() {
    for (TGrafik g : {grSatislar, grAlislar, grGiderler, grGiderDagilimi})
        if (fGrafikler[g]) fGrafikler[g]->Clear();
}

// Computes the current page. The flags are set at the very end, so an exception from a query
// leaves them unset and the next entry tries again. Without a company database nothing is read,
// yet the page counts as prepared.
void THosgeldin::Hazirla() {
    EkranArayuzu().KumSaati(true, QStringLiteral("Hazırlanıyor..."), false);
    // Takes the wait cursor back on every way out, also when a query throws.
    TScopeGuard kum([] { EkranArayuzu().KumSaati(false, QString(), false); });
    GrafikleriTemizle();
    fb::Database* db = Kitaplik::Oturum().FirmaVeritabani;
    if (db) {
        const int yil = CalisilanYil();
        fb::Transaction tr(db);
        // The read parameters are set before the start, as they describe the transaction to be
        // opened. The page methods share this transaction and leave the commit to this one.
        tr.TRParams = fb::Transaction::ReadParams();
        tr.StartTransaction();
        switch (AktifSayfa()) {
        case spOzet:
            OzetHazirla(*db, tr, yil);
            break;
        case spGrafik:
            GrafikHazirla(*db, tr, yil);
            break;
        case spCekVeSenetler:
            KambiyoHazirla(*db, tr);
            break;
        case spKarsilastirmali:
            KarsilastirmaHazirla(*db, tr, yil);
            break;
        case spKolayMenu:
            KolayMenuHazirla(*db, tr, yil);
            break;
        case spKlavuzlar:
            break;
        }
        tr.Commit();
    }
    HazirlaBitti = true;
    fGuncel = true;
}

// Fills the month table and its chart from a single read. The five net figures are put both in the
// row and in net, so table and chart show the same amounts.
void THosgeldin::KolayMenuHazirla(fb::Database& Db, fb::Transaction& Tr, int Yil) {
    const HosgeldinVerileri::TAylar aylar = HosgeldinVerileri::AylikToplamlar(Db, Tr, Yil);
    fAylar->BeginUpdate();
    fAylar->SetRecordCount(0);
    HosgeldinVerileri::TAylikTutarlar net[5];
    for (const auto& a : aylar) {
        const int r = fAylar->AppendRecord();
        // Months count from 1 and the array from 0: March, AY 3, goes to index 2.
        const size_t i = size_t(a.AY - 1);
        net[0][i] = a.NET_ALISLAR();
        net[1][i] = a.NET_SATISLAR();
        net[2][i] = a.ALIS_SATIS_FARKI();
        net[3][i] = a.GELIRLER();
        net[4][i] = a.GIDERLER();
        // c walks through kAySutunlari in order: 0 is the period, 1 to 5 the net figures, 6 to 19
        // the hidden amounts. The values are placed by position alone, so both lists below must
        // keep the order of that table.
        int c = 0;
        fAylar->SetValue(r, c++, Variant(Donusumler::AyAdi(a.AY, false) + u' ' + QString::number(Yil)));
        for (const auto& n : net)
            fAylar->SetValue(r, c++, Variant(n[i]));
        for (const Currency& t :
             {a.MAL_ALIS_FATURALARI, a.MAL_ALIS_FATURA_KDVSI, a.SATIS_IADE_FATURALARI, a.SATIS_IADE_KDVSI,
              a.GIDER_FATURALARI, a.GIDER_FATURA_KDVSI, a.TOPLAM_IND_KDV, a.SATIS_FATURALARI,
              a.SATIS_FATURA_KDVSI, a.GELIR_FATURALARI, a.GELIR_FATURA_KDVSI, a.ALIS_IADE_FATURALARI,
              a.ALIS_IADE_KDVSI, a.TOPLAM_HES_KDV})
            fAylar->SetValue(r, c++, Variant(t));
    }
    // The update block closes after the last row, so the grid is redrawn once and not for each
    // cell.
    fAylar->EndUpdate();
    GrafikDoldur(Grafik(grAylar), QString::number(Yil) + QStringLiteral(" ALIŞ SATIŞ GELİR GİDER"),
                 AyEtiketleri(),
                 {{QStringLiteral("Alışlar"), Liste(net[0])},
                  {QStringLiteral("Satışlar"), Liste(net[1])},
                  {QStringLiteral("Satış Alış Farkı"), Liste(net[2])},
                  {QStringLiteral("Gelirler"), Liste(net[3])},
                  {QStringLiteral("Giderler"), Liste(net[4])}});
}

// Fills the four charts of the chart page: three by month from one read of the gross amounts, and
// the spread of the expenses from a second one.
void THosgeldin::GrafikHazirla(fb::Database& Db, fb::Transaction& Tr, int Yil) {
    const QString yil = QString::number(Yil);
    const HosgeldinVerileri::TAylikBrutlar b = HosgeldinVerileri::AylikBrutlar(Db, Tr, Yil);
    GrafikDoldur(Grafik(grSatislar), yil + QStringLiteral(" SATIŞLAR"), AyEtiketleri(),
                 {{QStringLiteral("Satışlar"), Liste(b.Satislar)}});
    GrafikDoldur(Grafik(grAlislar), yil + QStringLiteral(" ALIŞLAR"), AyEtiketleri(),
                 {{QStringLiteral("Alışlar"), Liste(b.Alislar)}});
    GrafikDoldur(Grafik(grGiderler), yil + QStringLiteral(" AYLIK GİDERLER"), AyEtiketleri(),
                 {{QStringLiteral("Giderler"), Liste(b.Giderler)}});
    const HosgeldinVerileri::TGiderDagilimi d = HosgeldinVerileri::GiderDagilimi(Db, Tr, Yil);
    QStringList etiketler;
    QList<Currency> tutarlar;
    QStringList adlar;
    // Three lists run in step: the short label for the axis, the full name for the text under the
    // mouse, and the amount.
    for (const auto& dilim : d) {
        etiketler << dilim.Etiket;
        adlar << dilim.TamAd;
        tutarlar << dilim.Tutar;
    }
    // Empty slots still need distinct categories.
    for (int i = 0; i < etiketler.size(); ++i)
        if (etiketler[i].isEmpty()) etiketler[i] = QString(i + 1, u' ');
    // Drawn with horizontal bars, with the full names given for the text under the mouse.
    GrafikDoldur(Grafik(grGiderDagilimi), yil + QStringLiteral(" GİDER DAĞILIMI"), etiketler,
                 {{QStringLiteral("Gider"), tutarlar}}, true, adlar);
}

// Fills the balance table. Each row carries an asset in columns 0 to 2 and a source in columns 3
// to 5.
void THosgeldin::OzetHazirla(fb::Database& Db, fb::Transaction& Tr, int Yil) {
    const HosgeldinVerileri::TOzet ozet = HosgeldinVerileri::OzetTablosu(Db, Tr, Yil);
    fOzet->BeginUpdate();
    fOzet->SetRecordCount(0);
    for (const auto& s : ozet) {
        const int r = fOzet->AppendRecord();
        int c = 0;
        for (const HosgeldinVerileri::TOzetTarafi* t : {&s.Mevcut, &s.Kaynak}) {
            // The two sides can differ in length. A side that has no entry in this row gets nulls
            // rather than zeros, and DetaylariGoster recognises it by the null number.
            fOzet->SetValue(r, c++, t->Var ? Variant(t->No) : Variant::null());
            fOzet->SetValue(r, c++, t->Var ? Variant(t->Aciklama) : Variant::null());
            fOzet->SetValue(r, c++, t->Var ? Variant(t->Tutar) : Variant::null());
        }
    }
    fOzet->EndUpdate();
}

// Lists the cheques and notes due as of now; the working year plays no part here.
void THosgeldin::KambiyoHazirla(fb::Database& Db, fb::Transaction& Tr) {
    const QList<HosgeldinVerileri::TVadesiGelenKambiyo> l =
        HosgeldinVerileri::VadesiGelenKambiyolar(Db, Tr, DateTimeUtils::Now());
    fKambiyo->BeginUpdate();
    fKambiyo->SetRecordCount(0);
    for (const auto& k : l) {
        const int r = fKambiyo->AppendRecord();
        // In the order of kKambiyoSutunlari, by position. ID and kind must stay at 8 and 9, where
        // the double click reads them.
        const Variant degerler[] = {Variant(KambiyoTuruMetni(k.KambiyoTuru)),
                                    Variant(k.Vadesi),
                                    Variant(k.CariHesap),
                                    Variant(k.BelgeNo),
                                    Variant(k.Banka),
                                    Variant(k.HesapNo),
                                    Variant(k.Tutar),
                                    Variant(OrtakIslemler::DovizKoduMetni(k.DovizCinsi)),
                                    Variant(k.ID),
                                    Variant(k.KambiyoTuru)};
        for (int c = 0; c < int(std::size(degerler)); ++c)
            fKambiyo->SetValue(r, c, degerler[c]);
    }
    fKambiyo->EndUpdate();
}

// Uses the same gross monthly amounts as the chart page, but sets purchases and sales side by side
// in one chart; being two series, they get a legend.
void THosgeldin::KarsilastirmaHazirla(fb::Database& Db, fb::Transaction& Tr, int Yil) {
    const HosgeldinVerileri::TAylikBrutlar b = HosgeldinVerileri::AylikBrutlar(Db, Tr, Yil);
    GrafikDoldur(
        Grafik(grKarsilastirma), QString::number(Yil) + QStringLiteral(" ALIŞ/SATIŞ KARŞILAŞTIRMASI"),
        AyEtiketleri(),
        {{QStringLiteral("Alışlar"), Liste(b.Alislar)}, {QStringLiteral("Satışlar"), Liste(b.Satislar)}});
}

// Opens the list behind the focused amount. It does nothing without a table, a focused cell or a
// handler.
void THosgeldin::DetaylariGoster() {
    if (!fOzet) return;
    const int r = fOzet->FocusedRecordIndex();
    TcxGridColumn* c = fOzet->FocusedColumn();
    if (r < 0 || !c || !OnDetayGoster) return;
    // Band 1 holds the sources, band 0 the assets.
    const bool kaynak = c->BandIndex() == 1;
    // Only an amount of a side that has the row opens a list.
    if (c->ValueType() != QLatin1String("Currency") || fOzet->Value(r, kaynak ? 3 : 0).isNullOrEmpty())
        return;
    OnDetayGoster(kaynak, r);
}

// Fills the release notes through the SurumNotlariniOku handler. Without a handler, or when
// nothing could be read, the tree is left empty; a standard exception from reading is swallowed,
// as the notes are not worth stopping the screen for.
void THosgeldin::Guncellemeleri_Goster() {
    QList<TSurumNotu> notlar;
    if (SurumNotlariniOku) {
        try {
            SurumNotlariniOku(notlar);
        } catch (const std::exception&) {
            // what was read before the failure is shown
        }
    }
    // The tree exists only after its page has been built, and the user may have started on another
    // page.
    SayfaKur(spKolayMenu);
    fGuncellemeler->BeginUpdate();
    fGuncellemeler->Clear();
    for (const TSurumNotu& n : notlar) {
        // The version with its date becomes a top node, and its lines go under it as children.
        TcxTreeListNode* surum = fGuncellemeler->Add();
        surum->SetValues(0, Variant(n.Versiyon + QStringLiteral(" - (") +
                                    SysUtils::FormatDateTime(QStringLiteral("dd.mm.yyyy"), n.Tarih) + u')'));
        for (const QString& satir : n.Notlar)
            fGuncellemeler->Add(surum)->SetValues(0, Variant(satir));
    }
    fGuncellemeler->FullExpand();
    fGuncellemeler->EndUpdate();
    // Comes after the nodes are in and expanded, so the width is measured on the full content.
    fGuncellemeler->Columns(0)->ApplyBestFit();
}

// Names the report after the current page; the guides page gives an empty name.
QString THosgeldin::RaporAdiBul() const {
    switch (AktifSayfa()) {
    case spGrafik:
        return QStringLiteral("Satış Grafiği");
    case spOzet:
        return QStringLiteral("Özet Rapor");
    case spKolayMenu:
        return QStringLiteral("Alış-Satış Gelir-Gider Tablosu");
    case spCekVeSenetler:
        return QStringLiteral("Vadesi Geçmiş Çek ve Senetler");
    case spKarsilastirmali:
        return QStringLiteral("Karşılaştırmalı Alış Satış Grafiği");
    case spKlavuzlar:
        break;
    }
    return {};
}

// Chooses what is printed for the current page. The chart page is printed as a whole, with its
// four charts, while the other pages give just their main table or chart; the guides give null.
QWidget* THosgeldin::YazdirilacakKontrol() const {
    switch (AktifSayfa()) {
    case spGrafik:
        return fSayfa[spGrafik];
    case spOzet:
        return fOzet;
    case spKolayMenu:
        return fAylar;
    case spCekVeSenetler:
        return fKambiyo;
    case spKarsilastirmali:
        return fGrafikler[grKarsilastirma];
    case spKlavuzlar:
        break;
    }
    return nullptr;
}

// Prepares the report for printing: the data sets bound to it are removed, and it is given the
// name of the current page.
void THosgeldin::RaporuHazirla(FrxCxReport::TfrxcxReport& Rapor) const {
    Rapor.BagliDataSetleriKaldir();
    Rapor.Degisken(QStringLiteral("RaporAdi"), Variant(RaporAdiBul()));
}

// Appends the latest changes to Notlar, without clearing what it already holds. A failure while
// reading is held back until the entries already in the list are copied, then thrown on. The
// caller thus gets both the partial notes and the error, which suits the way Guncellemeleri_Goster
// shows what was read before a failure.
void SonDegisiklikleriGetir(QList<TSurumNotu>& Notlar) {
    std::exception_ptr hata;
    try {
        VersiyonKontrolUnit::SonDegisiklikleriOku();
    } catch (...) {
        hata = std::current_exception();
    }
    const VersiyonKontrolUnit::TSonDegisiklikListesi& liste = VersiyonKontrolUnit::SonDegisiklikListesi();
    for (int i = 0; i < liste.Count(); ++i) {
        const auto& d = liste.GetItem(i);
        Notlar.append({d.Versiyon, d.VersiyonTarihi, d.Satirlar});
    }
    if (hata) std::rethrow_exception(hata);
}

// Returns the instance of this screen from the framework. The unchecked cast relies on FrameOrnegi
// giving an object of the class it is asked for.
THosgeldin* HosgeldinOrnegi() {
    return static_cast<THosgeldin*>(FrameOrnegi(&FrameSinifi<THosgeldin>()));
}
