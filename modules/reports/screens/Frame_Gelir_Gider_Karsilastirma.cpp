/*
 * Shows income and expense accounts in two grids side by side and prints the same comparison.
 * Hazirla turns the criteria into fSonuc, then fills both grids and the total boxes from it. Cell
 * drawing goes back to fSonuc by record index, so the records of a grid and the rows of its side
 * must keep the same order. Printing runs no calculation of its own: RaporVerileriniDoldur copies
 * the grids and boxes into fOzet, fGelirler and fGiderler, and the data sets in fVeriSetleri hand
 * these to the report. A print therefore has figures only after Hazirla has run.
 */
#include "modules/reports/screens/Frame_Gelir_Gider_Karsilastirma.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/KitaplikYardimcilari.h"
#include "core/lib/TarihAraliklari.h"
#include "modules/finance/screens/Frame_GelirGiderHareketleri.h"
#include "modules/reports/screens/AcilisHazirligi.h"
#include "modules/reports/screens/RaporTablosu.h"
#include "platform/report/DataSets.h"
#include "platform/report/ReportObjects.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/FiltreBandi.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/KartServisleri.h"
#include "ui/framework/KumSaatiKapsami.h"
#include "ui/framework/MurvaFrames.h"
#include "ui/framework/TarihAraligiListesi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QTableView>
#include <QVBoxLayout>

using namespace RaporCercevesi;
using namespace GelirGiderKarsilastirma;

namespace {

// An empty TDateTime becomes a null QDate, so an unset date stays recognisable as unset in the
// criteria.
QDate Gun(const TDateTime& t) {
    return t.isEmpty() ? QDate() : t.toQDate();
}

// The two sides' grids, as the kinds of their columns.
enum TYan { tGelir, tGider };

// The columns both grids share, in order; the name and the balance are shown.
constexpr MurvaExpress::TListeSutunu kTarafSutunlari[] = {
    {.Alan = "ID", .Baslik = u"Kayıt No", .Tur = "Integer", .Gorunur = false},
    {.Alan = "DURUM", .Baslik = u"Durum", .Gorunur = false},
    {.Alan = "KOD", .Baslik = u"Hesap Kodu", .Gorunur = false},
    {.Alan = "GRUP_KODU", .Baslik = u"Grup Kodu", .Gorunur = false},
    {.Alan = "ADI",
     .Baslik = u"Gelir Hesabı Adı",
     .Genislik = 320,
     .Turler = MurvaExpress::SutunTurleri(tGelir)},
    {.Alan = "ADI",
     .Baslik = u"Gider Hesabı Adı",
     .Genislik = 320,
     .Turler = MurvaExpress::SutunTurleri(tGider)},
    {.Alan = "BAKIYE", .Baslik = u"Bakiye", .Tur = "Currency", .Bicim = ",0.00;-,0.00"},
    {.Alan = "BIRIM", .Baslik = u"Birim", .Gorunur = false},
    {.Alan = "MUHASEBE_KODU", .Baslik = u"Muhasebe Kodu", .Gorunur = false},
    {.Alan = "KDV_ORAN", .Baslik = u"KDV Oranı", .Gorunur = false},
    {.Alan = "KDV_HES", .Baslik = u"Kdv Hesap Kodu", .Gorunur = false},
    {.Alan = "KDV_DAHIL", .Baslik = u"KDV Dahil", .Gorunur = false},
    {.Alan = "OTVORAN", .Baslik = u"ÖTV Oranı", .Gorunur = false},
    {.Alan = "MUHASEBE_OTV", .Baslik = u"Muhasebe ÖTV Hes.", .Gorunur = false},
    {.Alan = "STOPAJORAN", .Baslik = u"Stopaj Oranı", .Gorunur = false},
    {.Alan = "MUHASEBE_STOPAJ", .Baslik = u"Muhasabe Stopaj Hes.", .Gorunur = false},
    {.Alan = "MUHASEBE_ITHALAT", .Baslik = u"Muhasebe İthalat Hes.", .Gorunur = false},
    {.Alan = "MUHASEBE_OZISLEM", .Baslik = u"Muhasebe Ö.İletişim Hs.", .Gorunur = false},
};

// Gelir picks between the two ADI entries of kTarafSutunlari. Each grid gets only the one with its
// own caption, so a lookup of the column "ADI" by name has one answer.
void TarafSutunlari(TcxGridTableView* G, bool Gelir) {
    MurvaExpress::SutunlariKur(G, kTarafSutunlari,
                               {.Onek = QStringLiteral(""), .Tur = Gelir ? tGelir : tGider});
    G->SetEditing(false);
    // Sorting and grouping stay off because a row's place carries meaning: the accounts form a
    // tree in prepared order, and UstHesapMi judges a row from the list and its index.
    G->AllowSorting = false;
    G->AllowGrouping = false;
    G->IncSearch = true;
    G->IncSearchItem = G->ColumnByName(QStringLiteral("ADI"));
}

// These three names tie the data sets to the design: they are given as the sets' user names and
// are also written into the field texts of the built-in design. A design file that refers to a set
// by such a name stops finding it when the text changes, spelling included.
const QString kOzet = QStringLiteral("Gelir Gider Karşılaştırma");
const QString kGelirler = QStringLiteral("Gelir Hesaplari (Karşılaştırma)");
const QString kGiderler = QStringLiteral("Gider Hesapları Karşılaştırma");
// The order is fixed by the switch in TRaporVeriSetleri, which works on the position in this list.
// "Kar" stands at 4 and is answered by case 4; a new field goes at the end with a new case.
const QStringList kOzetAlanlari = {
    QStringLiteral("GelirToplami"),     QStringLiteral("Zarar"), QStringLiteral("GenelToplam"),
    QStringLiteral("GiderToplami"),     QStringLiteral("Kar"),   QStringLiteral("HesapDurum"),
    QStringLiteral("RaporTarihAraligi")};
// Position 0 is the name and 1 the balance; the row reader in TRaporVeriSetleri relies on it.
const QStringList kSatirAlanlari = {QStringLiteral("HESAPADI"), QStringLiteral("BAKIYE")};

QString Alan(const QString& VeriSeti, const QString& Ad) {
    return report::fieldText(VeriSeti, Ad);
}

// Returns the text object so that the caller can still adjust it, as the "Bakiye" heading does
// with its alignment. Tutar is for fields that hold an amount.
report::TextView* Yazi(report::Band* Bant, const QString& Ad, const QString& Metin, double Sol, double Ust,
                       double Genislik, bool Tutar = false) {
    auto* t = report::addText(Bant, Ad, Metin, Sol, Ust, Genislik);
    return Tutar ? report::asMoney(t) : t;
}

// One side's list under its heading.
void TarafBandi(report::ReportPage* P, const QString& VeriSeti, const QString& Baslik, const char* Ek) {
    // The suffix keeps object names apart when both sides stand on one page: "Veri" becomes
    // "VeriGelir" and "VeriGider".
    const QString ek = QLatin1String(Ek);
    report::Band* b = P->addBand(report::BandKind::MasterData, QStringLiteral("Baslik") + ek);
    b->RowCount = 1; // the heading, once
    b->Height = 7;
    Yazi(b, QStringLiteral("hAd") + ek, Baslik, 0, 1, 150);
    Yazi(b, QStringLiteral("hBakiye") + ek, QStringLiteral("Bakiye"), 150, 1, 40)->Alignment =
        Qt::AlignRight | Qt::AlignTop;
    report::Band* v = P->addBand(report::BandKind::MasterData, QStringLiteral("Veri") + ek);
    // The data set makes this band repeat for each record. A side without accounts still gets its
    // heading, which stands in a band of its own.
    v->DataSetName = VeriSeti;
    v->Height = 5;
    Yazi(v, QStringLiteral("dAd") + ek, Alan(VeriSeti, QStringLiteral("HESAPADI")), 0, 0, 150);
    Yazi(v, QStringLiteral("dBakiye") + ek, Alan(VeriSeti, QStringLiteral("BAKIYE")), 150, 0, 40, true);
}

// The built-in "Gelir Gider Karşılaştırma" design: the title with the state and the range, the
// income accounts, the expense accounts, then the totals and the result.
void VarsayilanTasarim(FrxCxReport::TfrxcxReport& Rapor) {
    // The design is 190 wide throughout: the title texts take all of it, and the lists divide it
    // into 150 for the name and 40 for the balance.
    report::ReportPage* p = Rapor.addPage(QStringLiteral("Page1"));
    report::Band* baslik = p->addBand(report::BandKind::ReportTitle, QStringLiteral("ReportTitle1"));
    baslik->Height = 20;
    Yazi(baslik, QStringLiteral("mBaslik"), QStringLiteral("GELİR - GİDER KARŞILAŞTIRMA"), 0, 0, 190);
    Yazi(baslik, QStringLiteral("mDurum"),
         QStringLiteral("Hesap Durumu: ") + Alan(kOzet, QStringLiteral("HesapDurum")), 0, 7, 190);
    Yazi(baslik, QStringLiteral("mAralik"),
         QStringLiteral("Tarih Aralığı: ") + Alan(kOzet, QStringLiteral("RaporTarihAraligi")), 0, 13, 190);
    TarafBandi(p, kGelirler, QStringLiteral("Gelir Hesabı Adı"), "Gelir");
    TarafBandi(p, kGiderler, QStringLiteral("Gider Hesabı Adı"), "Gider");
    report::Band* ozet = p->addBand(report::BandKind::ReportSummary, QStringLiteral("ReportSummary1"));
    ozet->Height = 32;
    // The second member is used three times: as the field to read and, after "e" or "t", as the
    // object name of the label and of the amount. It must be spelled as in kOzetAlanlari.
    const std::pair<const char16_t*, const char*> satirlar[] = {
        {u"Gelir Toplamı :", "GelirToplami"},
        {u"Gider Toplamı :", "GiderToplami"},
        {u"Kâr :", "Kar"},
        {u"Zarar :", "Zarar"},
        {u"Genel Toplam :", "GenelToplam"},
    };
    double ust = 2;
    for (const auto& [etiket, alan] : satirlar) {
        const QString ad = QLatin1String(alan);
        Yazi(ozet, QStringLiteral("e") + ad, QString::fromUtf16(etiket), 100, ust, 50);
        Yazi(ozet, QStringLiteral("t") + ad, Alan(kOzet, ad), 150, ust, 40, true);
        ust += 6;
    }
}

// Makes a box that shows a total but takes no typing. Its value is set by Hazirla and read back by
// RaporVerileriniDoldur; its place on the screen comes later, from the form of its side.
TcxCurrencyEdit* Toplam(QWidget* Sahip, const char* Ad) {
    auto* e = new TcxCurrencyEdit(Sahip);
    e->setObjectName(QLatin1String(Ad));
    e->Properties()->DisplayFormat = QStringLiteral(",0.00;-,0.00");
    e->Properties()->DecimalPlaces = 2;
    e->SetReadOnly(true);
    return e;
}

} // namespace

// fVeriSetleri receives *this while the frame is still being built. That works because fOzet,
// fGelirler and fGiderler are declared before it in the class and so already exist; they are also
// destroyed after it. Keep that order of members.
TGelir_Gider_Karsilastirma::TGelir_Gider_Karsilastirma(QWidget* Parent)
    : TRaporCercevesi(QStringLiteral("GELİR/GİDER KARŞILAŞTIRMA"),
                      QStringLiteral("Gelir Gider Karşılaştırma"),
                      TFrameKomutlari{fkHazirla, fkYazdir, fkBul}, Parent),
      fVeriSetleri(std::make_unique<TRaporVeriSetleri>(*this)) {
    setObjectName(QStringLiteral("TGelir_Gider_Karsilastirma"));
    using T = TGelir_Gider_Karsilastirma;
    // The criteria do not recalculate when changed. Apart from aTarih, whose handler below fills
    // the two dates, they are just read when Hazirla runs.
    static constexpr TFiltreSatiri<T> kKriterler[] = {
        {.Uye = &T::aDurum,
         .Grup = u"Hesap Durumu",
         .Ad = "aDurum",
         .Secenekler = u"Aktif Hesaplar;Kullanılmayan Hesaplar;Tümü",
         .Degisince = fdYok},
        {.Uye = &T::aIslemGormemis,
         .Grup = u"Hesap Durumu",
         .Baslik = u"İşlem Görmemiş Hesaplar",
         .Ad = "aIslemGormemis",
         .Varsayilan = 1,
         .Degisince = fdYok},
        {.Uye = &T::aTarih,
         .Grup = u"Bakiye Tarih Aralığı",
         .Ad = "aTarih",
         .Degisince = fdYok,
         .Hazirla = [](T& e) { e.aTarih->setMinimumWidth(150); }},
        {.Uye = &T::aTarih1, .Grup = u"Bakiye Tarih Aralığı", .Ad = "aTarih1", .Degisince = fdYok},
        {.Uye = &T::aTarih2,
         .Grup = u"Bakiye Tarih Aralığı",
         .Ad = "aTarih2",
         .Bayraklar = fbYanina,
         .Degisince = fdYok},
    };
    FiltreBandiKur(*this, kKriterler);

    // The base's grid is the income side; the expense side stands beside it, each with its totals.
    grGelir = Grid();
    grGelir->setObjectName(QStringLiteral("grGelir"));
    grGider = new TcxGridTableView(this);
    grGider->setObjectName(QStringLiteral("grGider"));
    TarafSutunlari(grGelir, true);
    TarafSutunlari(grGider, false);
    auto* dikey = static_cast<QVBoxLayout*>(layout());
    // The base has already put its grid into the vertical layout. It is taken out here so that it
    // can go into the left column beside grGider. The unchecked cast above needs the base frame to
    // keep a QVBoxLayout.
    dikey->removeWidget(grGelir);
    auto* yan = new QHBoxLayout;
    // Each side: its grid over the form of its totals.
    MurvaExpress::TFiltreBandi bant(this, yan);
    // The grid has the stretch in its column, so extra height goes to the rows and not to the
    // totals; both columns have stretch 1 and share the width equally. GrupFormu links a group
    // name to its form, so the names given here must match those in kToplamlar and be registered
    // before bant.Kur.
    const auto taraf = [&](TcxGridTableView* G, const QString& Grup) {
        auto* d = new QVBoxLayout;
        d->addWidget(G, 1);
        auto* f = new QFormLayout;
        d->addLayout(f);
        yan->addLayout(d, 1);
        bant.GrupFormu(Grup, f);
    };
    // The boxes must exist before bant.Kur, since kToplamlar holds only pointers to the members
    // and no way to create them.
    aGelirToplami = Toplam(this, "aGelirToplami");
    aZarar = Toplam(this, "aZarar");
    aGenelToplamGelir = Toplam(this, "aGenelToplamGelir");
    aGiderToplami = Toplam(this, "aGiderToplami");
    aKar = Toplam(this, "aKar");
    aGenelToplamGider = Toplam(this, "aGenelToplamGider");
    taraf(grGelir, QStringLiteral("Gelir"));
    taraf(grGider, QStringLiteral("Gider"));
    using T = TGelir_Gider_Karsilastirma;
    using MurvaExpress::HazirAlan;
    static constexpr MurvaExpress::TFiltreSatiri<T> kToplamlar[] = {
        HazirAlan<T>(u"Gelir", u"Gelir Toplamı :", &T::aGelirToplami),
        HazirAlan<T>(u"Gelir", u"Zarar :", &T::aZarar),
        HazirAlan<T>(u"Gelir", u"Genel Toplam :", &T::aGenelToplamGelir),
        HazirAlan<T>(u"Gider", u"Gider Toplamı :", &T::aGiderToplami),
        HazirAlan<T>(u"Gider", u"Kâr :", &T::aKar),
        HazirAlan<T>(u"Gider", u"Genel Toplam :", &T::aGenelToplamGider),
    };
    bant.Kur(std::span<const MurvaExpress::TFiltreSatiri<T>>(kToplamlar), this);
    dikey->addLayout(yan, 1);

    // A parent account is drawn in bold, halfway between the text colour and red.
    for (TcxGridTableView* g : {grGelir, grGider}) {
        // Captured by value, so each grid's handlers keep their own side after the loop. The rows
        // are read from fSonuc at drawing time, so a new result needs no new handler.
        const bool gelir = g == grGelir;
        g->OnCustomDrawCell = [this, gelir](TcxGridTableView*, TcxGridCellDrawInfo& Hucre, bool&) {
            const auto& s = (gelir ? fSonuc.Gelir : fSonuc.Gider).Satirlar;
            // fSonuc is replaced before the grids are refilled, so a record can briefly have no
            // matching row. With 12 rows, record 12 or above is left as it is instead of reading
            // past the end.
            if (Hucre.RecordIndex < 0 || size_t(Hucre.RecordIndex) >= s.size() ||
                !UstHesapMi(s, size_t(Hucre.RecordIndex)))
                return;
            // A selected row keeps its selection text colour; the bold type below still marks it
            // as a parent account.
            if (!Hucre.Selected) Hucre.TextColor = OrtaRenk(Hucre.TextColor, QColor(Qt::red));
            if (Hucre.Canvas) {
                QFont f = Hucre.Canvas->font();
                f.setBold(true);
                Hucre.Canvas->setFont(f);
            }
        };
        g->OnDblClick = [this, gelir](TcxGridTableView*) { HesabiAc(gelir); };
    }
    // SatirAc, set below, opens the income side only. The Enter key of the expense grid is
    // therefore caught in eventFilter.
    grGider->Site()->installEventFilter(this);
    SatirAc = [this] { HesabiAc(true); };

    // The list is filled before the handler is connected, so filling it does not write into the
    // two date boxes.
    TarihAraligiListesi::TarihAraligiListesiDoldur({aTarih});
    connect(aTarih, &TcxCustomEdit::editValueChanged, this,
            [this] { TarihAraligiListesi::TarihAraligiDoldur(aTarih, aTarih1, aTarih2); });
    FrameKontrol1->OnKomutHazirla = [this](QObject*) { Hazirla(); };
    FrameKontrol1->OnKomutBul = [this](QObject*) {
        (grGider->FocusedRecordIndex() > 0 ? grGider : grGelir)->ShowFindPanel();
    };
    FrameKontrol1->Bildirimler().OnDonemDegisti = [this](QObject*) {
        TarihAraligiListesi::CalismaYilinaTasi(aTarih, aTarih1, aTarih2);
    };
    // The print reads the three data sets of its own; the grids are not printed as pictures.
    FrameKontrol1->YazdirmaAyarlari.OtomatikYazdir = false;
    FrameKontrol1->YazdirmaAyarlari.cxControl = nullptr;
    FrameKontrol1->OnKomutYazdir = [this](QObject*) { Yazdir(false); };
    FrameKontrol1->OnKomutOnIzleme = [this](QObject*) { Yazdir(true); };
    RaporAcilisi::AcilistaHazirla(FrameKontrol1);
}

// Opens the focused expense account on either Enter key, main or keypad. Returning true ends the
// event there, so the grid does not act on the same key press; all other events go on to the base.
bool TGelir_Gider_Karsilastirma::eventFilter(QObject* Nesne, QEvent* Olay) {
    if (Nesne == grGider->Site() && Olay->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(Olay);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            HesabiAc(false);
            return true;
        }
    }
    return TRaporCercevesi::eventFilter(Nesne, Olay);
}

// Three data sets that fetch values from the frame when the report asks for them. The header only
// declares this type, so its full definition has to stand before the frame's destructor.
struct TGelir_Gider_Karsilastirma::TRaporVeriSetleri {
    report::UserDataSet Ozet, Gelirler, Giderler;
    explicit TRaporVeriSetleri(TGelir_Gider_Karsilastirma& E) {
        Ozet.Name = QStringLiteral("MemTable");
        Ozet.UserName = kOzet;
        Ozet.Fields = kOzetAlanlari;
        // Makes a set of exactly one record: RecNo 0 is still inside, RecNo 1 is the end.
        Ozet.OnCheckEOF = [this] { return Ozet.RecNo >= 1; };
        Ozet.OnGetValue = [&E](const QString& Ad, int) -> QVariant {
            const TRaporOzeti& o = E.fOzet;
            // A name that is not in the list gives -1, matches no case and ends in the empty value
            // below.
            switch (kOzetAlanlari.indexOf(Ad)) {
            case 0:
                return o.GelirToplami.toDouble();
            case 1:
                return o.Zarar.toDouble();
            case 2:
                return o.GenelToplam.toDouble();
            case 3:
                return o.GiderToplami.toDouble();
            case 4:
                return o.Kar.toDouble();
            case 5:
                return o.HesapDurum;
            case 6:
                return o.RaporTarihAraligi;
            }
            return {};
        };
        // Alan is the position in kSatirAlanlari here and hides the function of the same name. The
        // last argument is not needed.
        const auto satir = [](const TRaporSatiri& S, int Alan, int) -> QVariant {
            return Alan == 0 ? QVariant(S.HESAPADI) : Alan == 1 ? QVariant(S.BAKIYE.toDouble()) : QVariant();
        };
        KayitVeriSeti<TRaporSatiri>(Gelirler, QStringLiteral("memGelir"), kGelirler, kSatirAlanlari,
                                    E.fGelirler, satir);
        KayitVeriSeti<TRaporSatiri>(Giderler, QStringLiteral("memGider"), kGiderler, kSatirAlanlari,
                                    E.fGiderler, satir);
    }
};

// Defaulted here and not in the header, because unique_ptr can delete TRaporVeriSetleri only where
// the type is complete.
TGelir_Gider_Karsilastirma::~TGelir_Gider_Karsilastirma() = default;

// Collects the print's data from the controls instead of fSonuc, so the amounts printed are those
// on the screen. The column positions are looked up by name on every call, so they do not depend
// on the column order.
void TGelir_Gider_Karsilastirma::RaporVerileriniDoldur() {
    fOzet.GelirToplami = aGelirToplami->Value();
    fOzet.Zarar = aZarar->Value();
    fOzet.GenelToplam = aGenelToplamGelir->Value();
    fOzet.GiderToplami = aGiderToplami->Value();
    fOzet.Kar = aKar->Value();
    fOzet.HesapDurum = HesapDurumMetni(aDurum->currentIndex());
    fOzet.RaporTarihAraligi = aTarih1->EditText() + QStringLiteral(" - ") + aTarih2->EditText();
    const auto taraf = [](TcxGridTableView* G, std::vector<TRaporSatiri>& L) {
        L.clear();
        const int ad = G->ColumnByName(QStringLiteral("ADI"))->Index();
        const int bakiye = G->ColumnByName(QStringLiteral("BAKIYE"))->Index();
        // Walks the rows as shown and turns each into its record index, since the two numberings
        // need not agree. A row without a record gives a negative index and is left out.
        for (int r = 0; r < G->RowCount(); ++r) {
            const int k = G->RowRecordIndex(r);
            if (k < 0) continue;
            const Variant b = G->Value(k, bakiye);
            // An account without a balance has a null cell, which becomes a zero amount here
            // because TRaporSatiri cannot hold "no value".
            L.push_back({G->DisplayText(k, ad), b.isNullOrEmpty() ? Currency() : b.toCurrency()});
        }
    };
    taraf(grGelir, fGelirler);
    taraf(grGider, fGiderler);
}

void TGelir_Gider_Karsilastirma::RaporuHazirla(FrxCxReport::TfrxcxReport& Rapor) {
    RaporVerileriniDoldur();
    // A design read from a file already has pages and is kept. The check also stops a second call
    // on the same report from adding the built-in page again.
    if (Rapor.pageCount() == 0) {
        VarsayilanTasarim(Rapor);
        Rapor.YerlesikTasarim = true;
    }
    Rapor.DataSetBagla({&fVeriSetleri->Ozet, &fVeriSetleri->Gelirler, &fVeriSetleri->Giderler}, false);
}

// Both grids are held while the report runs and released in reverse order. The catch block
// releases them too before passing the exception on; otherwise a failed print would leave them
// frozen.
void TGelir_Gider_Karsilastirma::Yazdir(bool OnIzleme) {
    grGelir->BeginUpdate();
    grGider->BeginUpdate();
    const auto birak = [this] {
        grGider->EndUpdate();
        grGelir->EndUpdate();
    };
    try {
        FrxPreview::RaporYazdir(
            [this] {
                // The report object belongs to RaporYazdir, so the callback asks for the active
                // one; when there is none, nothing is prepared.
                if (FrxCxReport::TfrxcxReport* r = FrxPreview::AktifRapor()) RaporuHazirla(*r);
            },
            FrxPreview::rptProgram, QStringLiteral("Gelir Gider Karşılaştırma.fr3"),
            OnIzleme ? QStringLiteral("Gelir Gider Karşılaştırma")
                     : QStringLiteral("GELİR - GİDER KARŞILAŞTIRMA"),
            nullptr, nullptr, fryYazdir);
    } catch (...) {
        birak();
        throw;
    }
    birak();
}

// Rebuilds the grid from nothing. Rows are appended in list order to an empty grid, so record r is
// T.Satirlar[r]; the bold drawing of parent accounts depends on this.
void TGelir_Gider_Karsilastirma::Doldur(TcxGridTableView* G, const TTaraf& T) {
    G->BeginUpdate();
    G->SetRecordCount(0);
    // The column found is used without a check, so every name written below must also stand in
    // kTarafSutunlari.
    const auto yaz = [G](int r, const char* Ad, const Variant& v) {
        G->SetValue(r, G->ColumnByName(QLatin1String(Ad))->Index(), v);
    };
    for (const TSatir& s : T.Satirlar) {
        const int r = G->AppendRecord();
        yaz(r, "ID", Variant(s.ID));
        yaz(r, "DURUM", Variant(s.Durum()));
        yaz(r, "KOD", Variant(s.KOD));
        yaz(r, "GRUP_KODU", Variant(s.GRUP_KODU));
        yaz(r, "ADI", Variant(s.HesapAdi()));
        // A missing balance is written as null, which keeps it apart from an account whose balance
        // is really 0.
        yaz(r, "BAKIYE", s.Bakiye ? Variant(*s.Bakiye) : Variant::null());
        yaz(r, "BIRIM", Variant(s.BIRIM));
        yaz(r, "MUHASEBE_KODU", Variant(s.MUHASEBE_KODU));
        yaz(r, "KDV_ORAN", Variant(s.KDV_ORAN));
        yaz(r, "KDV_HES", Variant(s.KDV_HES));
        yaz(r, "KDV_DAHIL", Variant(s.KdvDahilMetni()));
        yaz(r, "OTVORAN", Variant(s.OTVORAN));
        yaz(r, "MUHASEBE_OTV", Variant(s.MUHASEBE_OTV));
        yaz(r, "STOPAJORAN", Variant(s.STOPAJORAN));
        yaz(r, "MUHASEBE_STOPAJ", Variant(s.MUHASEBE_STOPAJ));
        yaz(r, "MUHASEBE_ITHALAT", Variant(s.MUHASEBE_ITHALAT));
        yaz(r, "MUHASEBE_OZISLEM", Variant(s.MUHASEBE_OZISLEM));
    }
    G->EndUpdate();
}

void TGelir_Gider_Karsilastirma::Hazirla() {
    // Without a company database there is nothing to read; the screen keeps what it shows.
    if (!Kitaplik::Oturum().FirmaVeritabani) return;
    if (aTarih->EditText().trimmed().isEmpty()) { // no period chosen
        aTarih->SetItemIndex(1);                  // "Çalışılan Yıl"
        // Called directly, so the dates are filled before the range check below whether or not the
        // selection above has already triggered the handler.
        TarihAraligiListesi::TarihAraligiDoldur(aTarih, aTarih1, aTarih2);
    }
    if (!TarihAraliklari::TarihAraligiKontrol(aTarih1->Date(), aTarih2->Date())) return;
    // Created after the early returns, so a refused range shows no waiting message. It ends with
    // the method, also when the calculation throws.
    const MurvaExpress::TKumSaatiKapsami kumSaati(QStringLiteral("Hazırlanıyor..."));
    TKosullar k;
    // With no selection currentIndex is -1, which is raised to 0, "Aktif Hesaplar". The other
    // choices pass unchanged, for example 2 for "Tümü".
    k.Durum = std::max(0, aDurum->currentIndex());
    k.IslemGormemis = aIslemGormemis->isChecked();
    k.Tarih1 = Gun(aTarih1->Date());
    k.Tarih2 = Gun(aTarih2->Date());
    // Read now because Doldur empties the grid and the focus would be lost.
    const int odak = grGelir->FocusedRecordIndex();
    // The namespace is needed: a plain Hazirla would mean this method. The full result is stored
    // before the grids are filled, since their drawing reads it.
    fSonuc = GelirGiderKarsilastirma::Hazirla(Veritabani(), k);
    Doldur(grGider, fSonuc.Gider);
    Doldur(grGelir, fSonuc.Gelir);
    aGelirToplami->SetValue(fSonuc.Gelir.Toplam);
    aGiderToplami->SetValue(fSonuc.Gider.Toplam);
    aKar->SetValue(fSonuc.Kar);
    aZarar->SetValue(fSonuc.Zarar);
    aGenelToplamGelir->SetValue(fSonuc.GenelToplamGelir);
    aGenelToplamGider->SetValue(fSonuc.GenelToplamGider);
    // Focus returns by position, not by account. Position 7 is restored among 10 records, but left
    // alone when only 5 remain.
    if (odak >= 0 && odak < grGelir->RecordCount()) grGelir->SetFocusedRecordIndex(odak);
}

// Reads the account code from the hidden KOD column of the chosen side and opens its movements.
// Nothing happens when no record has the focus.
void TGelir_Gider_Karsilastirma::HesabiAc(bool Gelir) {
    TcxGridTableView* g = Gelir ? grGelir : grGider;
    const int r = g->FocusedRecordIndex();
    if (r < 0) return;
    const QString kod = g->Value(r, g->ColumnByName(QStringLiteral("KOD"))->Index()).toString().trimmed();
    if (Gelir)
        Gelir_Hesap_HareketleriOrnegi()->Ac(kod);
    else
        Gider_Hesap_HareketleriOrnegi()->Ac(kod);
}

// Each grid has its own flag, so that the loading of one layout is tracked apart from the other.
void TGelir_Gider_Karsilastirma::showEvent(QShowEvent* Olay) {
    MurvaExpress::GridTasariminiIlkGosterimdeYukle(grGelir, fGelirTasarimi, true);
    MurvaExpress::GridTasariminiIlkGosterimdeYukle(grGider, fGiderTasarimi, true);
    TRaporCercevesi::showEvent(Olay);
}
