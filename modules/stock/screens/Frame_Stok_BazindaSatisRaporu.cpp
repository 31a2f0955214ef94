/*
 * Shows one row per stock with three figures for each of twelve months, the same class serving
 * sales and purchases by its fSatis flag. The prepare command reads fSatirlar and writes it to the
 * grid by fixed column arithmetic, so the column list built in the constructor and the writing
 * loop have to agree. Grid record r is fSatirlar[r], which HareketleriAc relies on to find the
 * stock of the focused row. The two functions at the end give the registry one entry for each
 * variant.
 */
#include "modules/stock/screens/Frame_Stok_BazindaSatisRaporu.h"

#include "core/lib/KitaplikOturum.h"
#include "modules/stock/screens/Frame_StokHareketleri.h"
#include "modules/stock/screens/StokEkranYardimcilari.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/KartServisleri.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/ListeSutunlari.h"
#include "ui/framework/cxGridUtils.h"

#include <QTableView>
#include <QVBoxLayout>
#include <vector>

using namespace StokRaporlari;
using namespace MurvaExpress;

namespace {

// Captions with Turkish letters; kAyAlanlari holds the plain ASCII field names. Both are read with
// the same month index, so their order must match.
const char16_t* const kAylar[12] = {u"OCAK",   u"ŞUBAT",   u"MART",  u"NİSAN", u"MAYIS", u"HAZİRAN",
                                    u"TEMMUZ", u"AĞUSTOS", u"EYLÜL", u"EKİM",  u"KASIM", u"ARALIK"};
const char* const kAyAlanlari[12] = {"OCAK",   "SUBAT",   "MART",  "NISAN", "MAYIS", "HAZIRAN",
                                     "TEMMUZ", "AGUSTOS", "EYLUL", "EKIM",  "KASIM", "ARALIK"};
// The three sections serve positive, negative and zero values; the last prints nothing, so a month
// that nets to zero looks blank. 1234.5 shows at least two decimals, and up to six appear when the
// value has them.
constexpr const char* kMiktarBicimi = ",0.00####;-,0.00####;''";
constexpr const char* kTutarBicimi = ",0.00;-,0.00;''";

} // namespace

TStok_BazindaAylikRapor::TStok_BazindaAylikRapor(bool Satis, QWidget* parent)
    : TOlcekliFrame(parent), FrameKontrol1(new TFrameKontrol(this)), fSatis(Satis) {
    // The object name, title and report name all follow the flag, which keeps the two variants
    // apart although they share one class.
    setObjectName(Satis ? QStringLiteral("Stok_BazindaAlisSatisRaporu")
                        : QStringLiteral("Stok_BazindaAlisRaporu"));
    FrameKontrol1->setObjectName(QStringLiteral("FrameKontrol1"));
    FrameKontrol1->Baslik = Satis ? QStringLiteral("STOK BAZLI AYLIK SATIŞ RAPORU")
                                  : QStringLiteral("STOK BAZLI AYLIK ALIŞ RAPORU");
    FrameKontrol1->Komutlar = {fkHazirla, fkYazdir, fkBul};
    // Reads the working year's rows for the chosen direction and rebuilds the grid. It needs an
    // open firm database, since the pointer is dereferenced at once.
    FrameKontrol1->OnKomutHazirla = [this](QObject*) {
        fSatirlar = AylikNetHareketler(*Kitaplik::Oturum().FirmaVeritabani,
                                       Kitaplik::Oturum().FirmaYili.CalismaYili, fSatis);
        grListe->BeginUpdate();
        // The count passes through zero so that the rows start out empty: the loop below skips
        // months without a value, and a reused row would keep the previous run's figure there.
        grListe->SetRecordCount(0);
        grListe->SetRecordCount(int(fSatirlar.size()));
        for (size_t r = 0; r < fSatirlar.size(); ++r) {
            const TAylikStokSatiri& s = fSatirlar[r];
            grListe->SetValue(int(r), 0, Variant(s.STOK_KODU));
            grListe->SetValue(int(r), 1, Variant(s.STOK_ADI));
            for (int a = 0; a < 12; ++a) {
                // Column 2 + a * 3 is the month's quantity, followed by amount and foreign amount,
                // after the two stock columns. For MAYIS a is 4, giving columns 14, 15 and 16;
                // ARALIK ends at 37. An absent value leaves the cell null.
                if (s.Miktar[size_t(a)]) grListe->SetValue(int(r), 2 + a * 3, Variant(*s.Miktar[size_t(a)]));
                if (s.Tutar[size_t(a)]) grListe->SetValue(int(r), 3 + a * 3, Variant(*s.Tutar[size_t(a)]));
                if (s.DovizTutar[size_t(a)])
                    grListe->SetValue(int(r), 4 + a * 3, Variant(*s.DovizTutar[size_t(a)]));
            }
        }
        grListe->EndUpdate();
    };
    FrameKontrol1->OnKomutBul = [this](QObject*) { grListe->ShowFindPanel(); };
    // Runs as printing starts and names the report and the control to print, so both belong to
    // this variant and this grid.
    FrameKontrol1->OnKomutYazdirBasladi = [this](QObject*, bool&) {
        FrameKontrol1->RaporAdi =
            fSatis ? QStringLiteral("Stok Bazında Satış Raporu") : QStringLiteral("Stok Bazında Alış Raporu");
        FrameKontrol1->YazdirmaAyarlari.cxControl = grListe->Site();
    };
    StokEkranlari::RaporDegiskenleriniBagla(FrameKontrol1, [this] { return RaporDegiskenleri(); });

    grListe = new TcxGridTableView(this);
    grListe->setObjectName(QStringLiteral("grListe"));
    // The stock's band, then a band of each month: its quantity, amount and foreign amount,
    // summed in the footer, the first two also in each group.
    grListe->AddBand(QStringLiteral("STOK"));
    for (const char16_t* ay : kAylar)
        grListe->AddBand(QString::fromUtf16(ay));
    // Owns the built names such as "OCAK_MIKTAR". The column records below hold only pointers into
    // these arrays, so the vector must be complete before the first constData and must live until
    // SutunlariKur has run.
    std::vector<QByteArray> alanlar;
    for (const char* ay : kAyAlanlari)
        for (const char* tur : {"_MIKTAR", "_TUTAR", "_DOVIZ_TUTAR"})
            alanlar.push_back(QByteArray(ay) + tur);
    QList<MurvaExpress::TListeSutunu> sutunlar = {
        {.Alan = "STOK_KODU", .Baslik = u"Stok Kodu", .Genislik = 110, .Bant = 0},
        {.Alan = "STOK_ADI", .Baslik = u"Stok Adı", .Genislik = 200, .Bant = 0}};
    for (int a = 0; a < 12; ++a) {
        // Band 0 is the stock's, so month a sits in band a + 1, while its names start at a * 3:
        // for MAYIS, band 5 and names 12 to 14. Quantity and foreign amount start hidden, which
        // leaves one visible column in each month's band, but they are filled and summed all the
        // same.
        const int bant = a + 1;
        const size_t i = size_t(a) * 3;
        sutunlar << MurvaExpress::TListeSutunu{.Alan = alanlar[i].constData(),
                                               .Baslik = u"Miktar",
                                               .Tur = "Float",
                                               .Gorunur = false,
                                               .Bicim = kMiktarBicimi,
                                               .Toplam = skSum,
                                               .ToplamBicimi = kMiktarBicimi,
                                               .Bant = bant}
                 << MurvaExpress::TListeSutunu{.Alan = alanlar[i + 1].constData(),
                                               .Baslik = u"Tutar",
                                               .Tur = "Currency",
                                               .Bicim = kTutarBicimi,
                                               .Toplam = skSum,
                                               .ToplamBicimi = kTutarBicimi,
                                               .Bant = bant}
                 << MurvaExpress::TListeSutunu{.Alan = alanlar[i + 2].constData(),
                                               .Baslik = u"Döviz Tutar",
                                               .Tur = "Currency",
                                               .Gorunur = false,
                                               .Bicim = kTutarBicimi,
                                               .Toplam = skSum,
                                               .ToplamBicimi = kTutarBicimi,
                                               .Bant = bant};
    }
    // The returned columns are in the order of the list, so the group sums can use the same 2 + a
    // * 3 arithmetic as the writing loop.
    const QList<TcxGridColumn*> kurulan = MurvaExpress::SutunlariKur(grListe, sutunlar);
    for (int a = 0; a < 12; ++a) {
        grListe->AddGroupSummary(kurulan[2 + a * 3], skSum, QString::fromLatin1(kMiktarBicimi));
        grListe->AddGroupSummary(kurulan[3 + a * 3], skSum, QString::fromLatin1(kTutarBicimi));
    }
    grListe->SetEditing(false);
    grListe->SetShowFooter(true);
    GridSatiriAcilir(grListe, [this](TcxGridTableView*) { HareketleriAc(); });

    auto* ana = new QVBoxLayout(this);
    ana->addWidget(grListe, 1);
}

TStok_BazindaAylikRapor::~TStok_BazindaAylikRapor() = default;

void TStok_BazindaAylikRapor::showEvent(QShowEvent* e) {
    // The flag lets the grid's layout be loaded at the first showing only; a later one leaves the
    // user's current arrangement alone.
    GridTasariminiIlkGosterimdeYukle(grListe, fTasarimYuklendi, true);
    TOlcekliFrame::showEvent(e);
}

void TStok_BazindaAylikRapor::Hazirla() {
    FrameKontrol1->Hazirla();
}

// Returns quietly when no row is focused or the index lies outside fSatirlar, as before the first
// prepare.
void TStok_BazindaAylikRapor::HareketleriAc() {
    const int k = grListe->FocusedRecordIndex();
    if (k < 0 || k >= int(fSatirlar.size())) return;
    TStok_Hareketler* s = Stok_HareketlerOrnegi();
    if (!s) return;
    s->aStokKod->SetEditValue(Variant(fSatirlar[size_t(k)].STOK_KODU));
    // Setting the value from code does not move the focus, so the field's exit handler is called
    // by hand; it comes before Hazirla so that the statement is prepared with the code already
    // taken in.
    s->aStokKod->OnExit(s->aStokKod);
    s->Hazirla();
    if (FrameEkrani()) FrameEkranindaGoster(&FrameSinifi<TStok_Hareketler>(), true, true, false);
}

QMap<QString, Variant> TStok_BazindaAylikRapor::RaporDegiskenleri() const {
    QMap<QString, Variant> v;
    // The year goes in as text, not as a number, so no thousands separator can get into it.
    v.insert(QStringLiteral("Dönem"), Variant(QString::number(Kitaplik::Oturum().FirmaYili.CalismaYili)));
    v.insert(QStringLiteral("RaporAdi"), Variant(fSatis ? QStringLiteral("STOK BAZINDA AYLIK SATIŞ RAPORU")
                                                        : QStringLiteral("STOK BAZINDA AYLIK ALIŞ RAPORU")));
    return v;
}

const TFrameSinifi& Stok_BazindaAlisSatisRaporuSinifi() {
    // A function-local static is built at the first call and the same object is returned
    // afterwards, so the reference stays valid. The registered name is not a C++ class: both
    // entries create TStok_BazindaAylikRapor and differ in the flag.
    static const TFrameSinifi s{QStringLiteral("TStok_BazindaAlisSatisRaporu"),
                                [] { return new TStok_BazindaAylikRapor(true); }};
    return s;
}

const TFrameSinifi& Stok_BazindaAlisRaporuSinifi() {
    static const TFrameSinifi s{QStringLiteral("TStok_BazindaAlisRaporu"),
                                [] { return new TStok_BazindaAylikRapor(false); }};
    return s;
}
