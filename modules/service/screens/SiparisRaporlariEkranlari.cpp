/*
 * Builds three report screens over telephone orders: a cargo list, a warehouse exit list and a
 * pivot summary. The shared frame's constructor wires the command handlers and the period editors;
 * each screen then adds its own grid under them in fAna and names the control to print. A prepare
 * first checks the dates, then runs the screen's Doldur, which queries the company database for
 * Donem() and replaces what the grid held. The two lists are written cell by cell through column
 * names, while the summary hands its whole record set to a pivot model. Printing takes its
 * variables from the frame, so the period and the title come the same way for all three.
 */
#include "modules/service/screens/SiparisRaporlariEkranlari.h"

#include "core/lib/DonusumlerAdres.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/KitaplikYardimcilari.h"
#include "core/lib/TarihAraliklari.h"
#include "platform/report/ui/ComponentPrinter.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "platform/ui/PivotGrid.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/ListeSutunlari.h"
#include "ui/framework/TarihAraligiListesi.h"
#include "ui/framework/cxGridUtils.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

using namespace MurvaExpress;
using namespace SiparisRaporlari;

namespace {

// An index into the period list, so it holds only as long as TarihAraligiListesiDoldur keeps that
// entry in the same place.
constexpr int kBugun = 21;
// The part after the semicolon is the pattern for negative amounts; both parts ask for thousands
// grouping and two decimals.
constexpr const char* kPara = ",0.00;-,0.00";

// An unset date goes into the cell as null, so the cell holds no value instead of some zero date.
Variant Tarih(TDateTime t) {
    return t.isEmpty() ? Variant::null() : Variant(t);
}

// Text for the printed period; an unset date gives an empty string and never reaches the date
// formatting.
QString Gun(TDateTime t) {
    return t.isEmpty() ? QString() : t.toQDate().toString(QStringLiteral("dd.MM.yyyy"));
}

// Fills the list anew, a record per row, Yaz(yaz, row) writing its cells by field through
// yaz(field, value); the focused record stays where the list still reaches it.
template <class L, class Y> void ListeyiDoldur(TcxGridTableView* g, const L& Satirlar, Y&& Yaz) {
    // The focus is remembered as a position, not as an order: after a prepare that returns other
    // rows, the same position may show a different record.
    const int odak = g->FocusedRecordIndex();
    // Removing and appending rows happens inside one update, so the view need not follow each
    // single cell.
    g->BeginUpdate();
    g->SetRecordCount(0);
    for (const auto& s : Satirlar) {
        const int r = g->AppendRecord();
        // Column names are put together from the fixed text "grListe" and the field, so "TARIH" is
        // sought as "grListeTARIH". A grid filled here must therefore be created under the name
        // grListe, and each field written needs a row in its column table.
        const auto yaz = [g, r](const char* Alan, const Variant& Deger) {
            g->SetValue(r, g->ColumnByName(QStringLiteral("grListe") + QLatin1String(Alan))->Index(), Deger);
        };
        Yaz(yaz, s);
    }
    g->EndUpdate();
    // Runs after the update ends, when the new count stands. With record 7 focused before and 5
    // records now, nothing is restored; a list without focus gave a negative index and is passed
    // over too.
    if (odak >= 0 && odak < g->RecordCount()) g->SetFocusedRecordIndex(odak);
}

// Makes a read-only list with a footer from a column table. The table must have an "SN" row, since
// its column is looked up below and used at once.
TcxGridTableView* Grid(QWidget* Ust, const QString& Ad, std::span<const TListeSutunu> Sutunlar) {
    auto* g = new TcxGridTableView(Ust);
    g->setObjectName(Ad);
    SutunlariKur(g, Sutunlar, {QString(), 80});
    g->SetEditing(false);
    g->SetShowFooter(true);
    // The row number is made while displaying and is stored nowhere: record 0 shows "1.", record 1
    // shows "2.". That is why neither Doldur writes an SN cell.
    g->ColumnByName(Ad + QStringLiteral("SN"))->OnGetDisplayText =
        [](TcxGridColumn*, int Kayit, QString& Metin) { Metin = QString::number(Kayit + 1) + u'.'; };
    return g;
}

// clang-format off
const TListeSutunu kKargo[] = {
    {.Alan = "SN", .Baslik = u"S.N.", .Alansiz = true, .Genislik = 45, .Toplam = skCount, .ToplamBicimi = "0"},
    {.Alan = "TARIH", .Baslik = u"Tarih", .Tur = "DateTime"},
    {.Alan = "SIPARIS_NO", .Baslik = u"Sipariş No"},
    {.Alan = "SEVKIYAT_YERI", .Baslik = u"Sevkiyat Yeri"},
    {.Alan = "TAKIP_NO", .Baslik = u"TAKİP NO"},
    {.Alan = "ALICI_ADI", .Baslik = u"ALICI ADI", .Genislik = 200},
    {.Alan = "PAKET_ICERIGI", .Baslik = u"PAKET İÇERİĞİ", .Genislik = 240},
    {.Alan = "MAL_BEDELI", .Baslik = u"MAL BEDELİ", .Tur = "Currency", .Bicim = kPara},
    {.Alan = "ADRES", .Baslik = u"ADRES", .Genislik = 240},
    {.Alan = "ILCE", .Baslik = u"İLÇE"},
    {.Alan = "IL", .Baslik = u"İL"},
    {.Alan = "TELEFON", .Baslik = u"TELEFON"},
    {.Alan = "ODEME_SEKLI", .Baslik = u"ÖDEME ŞEKLİ", .Gorunur = false},
    {.Alan = "OZELKOD1", .Baslik = u"Özel Kod 1 Kodu", .Gorunur = false},
    {.Alan = "OZELKOD2", .Baslik = u"Özel Kod 2 Kodu", .Gorunur = false},
    {.Alan = "OZELKOD3", .Baslik = u"Özel Kod 3 Kodu", .Gorunur = false},
    {.Alan = "OZELKOD4", .Baslik = u"Özel Kod 4 Kodu", .Gorunur = false},
    {.Alan = "OZELKOD1ACIK", .Baslik = u"Özel Kod 1", .Gorunur = false},
    {.Alan = "OZELKOD2ACIK", .Baslik = u"Özel Kod 2", .Gorunur = false},
    {.Alan = "OZELKOD3ACIK", .Baslik = u"Özel Kod 3", .Gorunur = false},
    {.Alan = "OZELKOD4ACIK", .Baslik = u"Özel Kod 4", .Gorunur = false},
};

// SEVKIYAT_TURU carries the readable name of the shipment kind when there is one, see Doldur. The
// footer counts the rows under S.N. and adds up the quantities, written with two decimals at most.
const TListeSutunu kDepo[] = {
    {.Alan = "SN", .Baslik = u"S.N.", .Alansiz = true, .Genislik = 45, .Toplam = skCount, .ToplamBicimi = "0"},
    {.Alan = "SEVKIYAT_TURU", .Baslik = u"Sevkiyat Yeri", .Genislik = 160},
    {.Alan = "STOK_KOD", .Baslik = u"Ürün Kodu"},
    {.Alan = "STOK_ADI", .Baslik = u"Ürün Adı", .Genislik = 260},
    {.Alan = "MIKTAR", .Baslik = u"Miktar", .Tur = "Float", .Bicim = ",0.##;-,0.##", .Toplam = skSum, .ToplamBicimi = ",0.##;-,0.##"},
};
// clang-format on

// The summary's fields in the order of the record, with their first place.
struct TOzetAlani {
    // Given to the pivot model twice, as the field's definition and as the name of its column in
    // the records; taking both from this table keeps them matched.
    const char* Alan;
    const char16_t* Baslik;
    // Row, data or filter area at the start. Product and state begin as rows, quantity and amount
    // as data, the rest wait among the filters.
    TPivotAlanYeri Yer;
    // Null leaves the pivot field's format as the model has it by default.
    const char* Bicim;
    // Reads the field's value from one record. It is a plain function pointer, so the lambdas in
    // the table cannot capture anything. The numbered codes count from 1 in the name but from 0 in
    // the array: OZEL_KOD1 reads OZEL_KOD[0].
    Variant (*Deger)(const TOzetSatiri&);
};
// clang-format off
const TOzetAlani kOzet[] = {
    {"URUN_ADI", u"Ürün Adı", paSatir, nullptr, [](const TOzetSatiri& r) { return Variant(r.URUN_ADI); }},
    {"SON_DURUM", u"Son Durum", paSatir, nullptr, [](const TOzetSatiri& r) { return Variant(r.SON_DURUM); }},
    {"MIKTAR", u"Miktar", paVeri, ",#.####;-,#.####", [](const TOzetSatiri& r) { return Variant(r.MIKTAR); }},
    {"TUTAR", u"Tutar", paVeri, ",0.00;-,0.00", [](const TOzetSatiri& r) { return Variant(r.TUTAR); }},
    {"TARIH", u"Tarih", paFiltre, nullptr, [](const TOzetSatiri& r) { return Tarih(r.TARIH); }},
    {"CARI_IL", u"Cari İl", paFiltre, nullptr, [](const TOzetSatiri& r) { return Variant(r.CARI_IL); }},
    {"SATICI", u"Satıcı", paFiltre, nullptr, [](const TOzetSatiri& r) { return Variant(r.SATICI); }},
    {"OZEL_KOD1_ADI", u"Özel Kod 1 Adı", paFiltre, nullptr, [](const TOzetSatiri& r) { return Variant(r.OZEL_KOD_ADI[0]); }},
    {"OZEL_KOD2_ADI", u"Özel Kod 2 Adı", paFiltre, nullptr, [](const TOzetSatiri& r) { return Variant(r.OZEL_KOD_ADI[1]); }},
    {"OZEL_KOD3_ADI", u"Özel Kod 3 Adı", paFiltre, nullptr, [](const TOzetSatiri& r) { return Variant(r.OZEL_KOD_ADI[2]); }},
    {"OZEL_KOD4_ADI", u"Özel Kod 4 Adı", paFiltre, nullptr, [](const TOzetSatiri& r) { return Variant(r.OZEL_KOD_ADI[3]); }},
    {"TARIH_GUN", u"Gün", paFiltre, nullptr, [](const TOzetSatiri& r) { return Variant(r.TARIH_GUN); }},
    {"TARIH_AY", u"Ay", paFiltre, nullptr, [](const TOzetSatiri& r) { return Variant(r.TARIH_AY); }},
    {"TARIH_YIL", u"Yıl", paFiltre, nullptr, [](const TOzetSatiri& r) { return Variant(r.TARIH_YIL); }},
    {"SIPARIS_NO", u"Sipariş No", paFiltre, nullptr, [](const TOzetSatiri& r) { return Variant(r.SIPARIS_NO); }},
    {"URUN_KODU", u"Ürün Kodu", paFiltre, nullptr, [](const TOzetSatiri& r) { return Variant(r.URUN_KODU); }},
    {"BIRIM_FIYAT", u"Birim Fiyatı", paFiltre, nullptr, [](const TOzetSatiri& r) { return Variant(r.BIRIM_FIYAT); }},
    {"OZEL_KOD1", u"Özel Kod 1 Kodu", paFiltre, nullptr, [](const TOzetSatiri& r) { return Variant(r.OZEL_KOD[0]); }},
    {"OZEL_KOD2", u"Özel Kod 2 Kodu", paFiltre, nullptr, [](const TOzetSatiri& r) { return Variant(r.OZEL_KOD[1]); }},
    {"OZEL_KOD3", u"Özel Kod 3 Kodu", paFiltre, nullptr, [](const TOzetSatiri& r) { return Variant(r.OZEL_KOD[2]); }},
    {"OZEL_KOD4", u"Özel Kod 4 Kodu", paFiltre, nullptr, [](const TOzetSatiri& r) { return Variant(r.OZEL_KOD[3]); }},
    {"SEVKIYAT_SEKLI", u"Sevkiyat Şekli", paFiltre, nullptr, [](const TOzetSatiri& r) { return Variant(r.SEVKIYAT_SEKLI_ADI.isEmpty() ? r.SEVKIYAT_SEKLI : r.SEVKIYAT_SEKLI_ADI); }},
    {"ODEME_SEKLI", u"Ödeme Şekli", paFiltre, nullptr, [](const TOzetSatiri& r) { return Variant(r.ODEME_SEKLI_ADI.isEmpty() ? r.ODEME_SEKLI : r.ODEME_SEKLI_ADI); }},
    {"CARI_KODU", u"Cari Kodu", paFiltre, nullptr, [](const TOzetSatiri& r) { return Variant(r.CARI_KODU); }},
    {"CARI_UNVANI", u"Cari Unvanı", paFiltre, nullptr, [](const TOzetSatiri& r) { return Variant(r.CARI_UNVANI); }},
    {"CARI_ILCE", u"Cari İlçe", paFiltre, nullptr, [](const TOzetSatiri& r) { return Variant(r.CARI_ILCE); }},
};
// clang-format on

} // namespace

// ---- the shared frame --------------------------------------------------------------------------------

TSiparisRaporCercevesi::TSiparisRaporCercevesi(const QString& Baslik, const QString& RaporAdi,
                                               const QString& RaporBasligi, const QString& Not,
                                               QWidget* parent)
    : TOlcekliFrame(parent), FrameKontrol1(new TFrameKontrol(this)), fRaporBasligi(RaporBasligi) {
    FrameKontrol1->setObjectName(QStringLiteral("FrameKontrol1"));
    FrameKontrol1->Baslik = Baslik;
    FrameKontrol1->RaporAdi = RaporAdi;
    // The commands common to all three; a screen that offers more sets the handler itself, as the
    // cargo list does for sending.
    FrameKontrol1->Komutlar = {fkHazirla, fkYazdir};
    FrameKontrol1->YazdirmaAyarlari.OtomatikYazdir = true;
    // Runs ahead of the prepare and can stop it. The handlers set here capture only this and read
    // the editors when called, so they may be assigned before the editors are created further
    // down.
    FrameKontrol1->OnKomutHazirlaBasladi = [this](QObject*, bool& Dur) {
        if (aTarih->ItemIndex() < 0) {
            // With no period chosen yet, the prepare falls back to a default entry instead of
            // querying with whatever the date edits hold.
            aTarih->SetItemIndex(kBugun);
            // The dates are filled here directly because the check that follows reads them from
            // the two edits.
            TarihAraligiListesi::TarihAraligiDoldur(aTarih, aTarih1, aTarih2);
        }
        // Dur is only ever raised here, never cleared, so a stop asked for by the caller stays in
        // force.
        if (!TarihAraliklari::TarihAraligiKontrol(aTarih1->Date(), aTarih2->Date())) Dur = true;
    };
    FrameKontrol1->OnKomutHazirla = [this](QObject*) {
        // The wait indicator goes on before the query and has to go off on both ways out, after
        // success and after an exception.
        Kitaplik::EkranArayuzu().KumSaati(true, QStringLiteral("Hazırlanıyor..."), false);
        try {
            // Virtual call into the concrete report. It is made from a command and not from this
            // constructor, where the derived override would not be in place yet.
            Doldur();
        } catch (...) {
            Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
            // Passed on after the indicator is off, so the failure still reaches whoever started
            // the command.
            throw;
        }
        Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
    };
    FrameKontrol1->OnRaporDegiskenleriniDoldur = [this](QObject*) {
        FrxCxReport::TfrxcxReport* r = FrxPreview::AktifRapor();
        // Without an active report there is nothing to give the variables to, and the handler
        // leaves quietly.
        if (!r) return;
        const QMap<QString, Variant> v = RaporDegiskenleri();
        for (auto i = v.cbegin(); i != v.cend(); ++i)
            r->Degisken(i.key(), i.value());
    };
    // A change of the working period only resets the date range; the rows on the screen stay until
    // the next prepare.
    FrameKontrol1->Bildirimler().OnDonemDegisti = [this](QObject*) {
        TarihAraligiListesi::CalismaYiliAraligi(aTarih, aTarih1, aTarih2);
    };

    auto* ust = new QHBoxLayout;
    auto* tarih = new QGroupBox(QStringLiteral("Tarih Aralığı"), this);
    auto* tl = new QGridLayout(tarih);
    aTarih = new TcxComboBox(tarih);
    aTarih->setObjectName(QStringLiteral("aTarih"));
    aTarih->setMinimumWidth(150);
    aTarih1 = new TcxDateEdit(tarih);
    aTarih1->setObjectName(QStringLiteral("aTarih1"));
    aTarih2 = new TcxDateEdit(tarih);
    aTarih2->setObjectName(QStringLiteral("aTarih2"));
    tl->addWidget(aTarih, 0, 0, 1, 2);
    tl->addWidget(aTarih1, 1, 0);
    tl->addWidget(aTarih2, 1, 1);
    // The list is filled before the signal is connected below, so filling it does not set off the
    // date calculation.
    TarihAraligiListesi::TarihAraligiListesiDoldur({aTarih});
    // Choosing a period rewrites both dates; the query itself reads only the dates, never the
    // chosen entry.
    connect(aTarih, &TcxCustomEdit::editValueChanged, this,
            [this] { TarihAraligiListesi::TarihAraligiDoldur(aTarih, aTarih1, aTarih2); });
    ust->addWidget(tarih);
    // A report without a note gets a stretch in its place, which keeps the period group at its own
    // width on the left. The summary is the one that passes an empty note.
    if (!Not.isEmpty()) {
        auto* notKutusu = new QGroupBox(QStringLiteral("ÖNEMLİ NOT"), this);
        auto* nl = new QVBoxLayout(notKutusu);
        auto* etiket = new QLabel(Not, notKutusu);
        etiket->setWordWrap(true);
        nl->addWidget(etiket);
        ust->addWidget(notKutusu, 1);
    } else {
        ust->addStretch(1);
    }
    // Becomes the frame's layout with the period row on top; the derived constructors append their
    // grids to it, so it has to exist when this constructor ends.
    fAna = new QVBoxLayout(this);
    fAna->addLayout(ust);
    FrameKontrol1->AktifKontrol = aTarih;
}

// Read from the edits at each call, nothing is cached: a changed date takes effect with the next
// prepare.
TDonem TSiparisRaporCercevesi::Donem() const {
    return {aTarih1->Date(), aTarih2->Date()};
}

// Joins the two days with a single space, as "dd.MM.yyyy dd.MM.yyyy", and adds the title given to
// the constructor, which is separate from the design name in FrameKontrol1->RaporAdi. The keys are
// the names a printed design refers to.
QMap<QString, Variant> TSiparisRaporCercevesi::RaporDegiskenleri() const {
    QMap<QString, Variant> v;
    v.insert(QStringLiteral("TarihAraligi"), Variant(Gun(aTarih1->Date()) + u' ' + Gun(aTarih2->Date())));
    v.insert(QStringLiteral("RaporAdi"), Variant(fRaporBasligi));
    return v;
}

// ---- cargo shipment ---------------------------------------------------------------------------------------

TTeleMarketKargoGonderim::TTeleMarketKargoGonderim(QWidget* parent)
    : TSiparisRaporCercevesi(
          QStringLiteral("KARGO GÖNDERİM RAPORU"), QStringLiteral("TeleMarket Kargo Gönderim Raporu"),
          QStringLiteral("KARGO GÖNDERİM RAPORU"),
          QStringLiteral("Bu bölümde verdiğiniz tarih aralığına göre sadece GÖNDERİLDİ olarak "
                         "işaretlenen siparişler listelenir."),
          parent) {
    setObjectName(QStringLiteral("TeleMarketKargoGonderim"));
    // The name is not free to change: ListeyiDoldur and the phone column lookup below both build
    // column names from it.
    grListe = Grid(this, QStringLiteral("grListe"), kKargo);
    fAna->addWidget(grListe, 1);
    // Changes the displayed text only, the cell keeps the number as the query returned it. A blank
    // number is left alone and does not go through the formatter.
    grListe->ColumnByName(QStringLiteral("grListeTELEFON"))->OnGetDisplayText = [](TcxGridColumn*, int,
                                                                                   QString& M) {
        if (!M.trimmed().isEmpty()) M = Donusumler::TelefonBicimleSifirli(M);
    };
    FrameKontrol1->YazdirmaAyarlari.cxControl = grListe->Site();
    // The send command exports the grid.
    FrameKontrol1->OnKomutGonder = [this](QObject*) { GridDisaAktar(grListe, this); };
}

void TTeleMarketKargoGonderim::Doldur() {
    // The rows are kept in the member because Satirlar() hands them out by reference; the next
    // prepare replaces them. If the query throws, the assignment does not happen and both the old
    // rows and the old list remain.
    fSatirlar = KargoGonderimRaporu(*Kitaplik::Oturum().FirmaVeritabani, Donem());
    ListeyiDoldur(grListe, fSatirlar, [](const auto& yaz, const TKargoSatiri& s) {
        yaz("TARIH", Tarih(s.TARIH));
        yaz("SIPARIS_NO", Variant(s.SIPARIS_NO));
        // The name is shown where the record has one, otherwise the code, so the cell is empty
        // only when both are. ODEME_SEKLI below follows the same rule.
        yaz("SEVKIYAT_YERI", Variant(s.SEVKIYAT_YERI_ADI.isEmpty() ? s.SEVKIYAT_YERI : s.SEVKIYAT_YERI_ADI));
        yaz("TAKIP_NO", Variant(s.TAKIP_NO));
        yaz("ALICI_ADI", Variant(s.ALICI_ADI));
        yaz("PAKET_ICERIGI", Variant(s.PAKET_ICERIGI));
        yaz("MAL_BEDELI", Variant(s.MAL_BEDELI));
        yaz("ADRES", Variant(s.ADRES));
        yaz("ILCE", Variant(s.ILCE));
        yaz("IL", Variant(s.IL));
        yaz("TELEFON", Variant(s.TELEFON));
        yaz("ODEME_SEKLI", Variant(s.ODEME_SEKLI_ADI.isEmpty() ? s.ODEME_SEKLI : s.ODEME_SEKLI_ADI));
        // Codes and descriptions are paired by position: i = 0 writes OZELKOD1 and OZELKOD1ACIK, i
        // = 3 writes OZELKOD4 and OZELKOD4ACIK. The columns start hidden but are filled anyway, so
        // a user who shows one finds its values.
        static const char* const kKod[4] = {"OZELKOD1", "OZELKOD2", "OZELKOD3", "OZELKOD4"};
        static const char* const kAcik[4] = {"OZELKOD1ACIK", "OZELKOD2ACIK", "OZELKOD3ACIK", "OZELKOD4ACIK"};
        for (size_t i = 0; i < 4; ++i) {
            yaz(kKod[i], Variant(s.OZELKOD[i]));
            yaz(kAcik[i], Variant(s.OZELKOD_ACIK[i]));
        }
    });
}

// ---- warehouse exit -------------------------------------------------------------------------------------

TTeleMarketDepoCikis::TTeleMarketDepoCikis(QWidget* parent)
    : TSiparisRaporCercevesi(
          QStringLiteral("DEPO ÇIKIŞ RAPORU"), QStringLiteral("TeleMarket Depo Çıkış"),
          QStringLiteral("DEPO ÇIKIŞ RAPORU"),
          QStringLiteral("Bu bölümde verdiğiniz tarih aralığına göre sadece PAKETLEMEDE olarak "
                         "işaretlenen siparişler listelenir."),
          parent) {
    setObjectName(QStringLiteral("TeleMarketDepoCikis"));
    grListe = Grid(this, QStringLiteral("grListe"), kDepo);
    fAna->addWidget(grListe, 1);
    // Printing works on the grid's site, so the grid has to be created before this line.
    FrameKontrol1->YazdirmaAyarlari.cxControl = grListe->Site();
}

void TTeleMarketDepoCikis::Doldur() {
    // Held only for the length of the fill; unlike the cargo list, this screen offers no access to
    // its rows afterwards.
    const std::vector<TDepoCikisSatiri> satirlar =
        DepoCikisRaporu(*Kitaplik::Oturum().FirmaVeritabani, Donem());
    ListeyiDoldur(grListe, satirlar, [](const auto& yaz, const TDepoCikisSatiri& s) {
        // Falls back to the code when the shipment kind has no name.
        yaz("SEVKIYAT_TURU", Variant(s.SEVKIYAT_ADI.isEmpty() ? s.SEVKIYAT_TURU : s.SEVKIYAT_ADI));
        yaz("STOK_KOD", Variant(s.STOK_KOD));
        yaz("STOK_ADI", Variant(s.STOK_ADI));
        yaz("MIKTAR", Variant(s.MIKTAR));
    });
}

// ---- summary --------------------------------------------------------------------------------------------

TTeleMarketOzetRapor::TTeleMarketOzetRapor(QWidget* parent)
    : TSiparisRaporCercevesi(QStringLiteral("SİPARİŞLER ÖZET RAPORU"),
                             QStringLiteral("TeleMarket Alınan Siparişler Özet"),
                             QStringLiteral("ALINAN SİPARİŞLER ÖZET"), QString(), parent) {
    setObjectName(QStringLiteral("TeleMarketOzetRapor"));
    grOzetTablo = new TcxPivotGrid(this);
    grOzetTablo->setObjectName(QStringLiteral("grOzetTablo"));
    // The grand totals: "Toplam" over the last column, "Genel Toplam" before the last row.
    grOzetTablo->Model()->ToplamMetni = QStringLiteral("Toplam");
    grOzetTablo->Model()->SatirToplamMetni = QStringLiteral("Genel Toplam");
    // The product and the state in columns of their own, under their captions: the printed table
    // carries them.
    grOzetTablo->Model()->SetSatirAlanlariSutunda(true);
    // One pivot field per row of kOzet, in that order. Doldur walks the same table, so a new field
    // needs only a new row there.
    std::vector<TPivotAlani> alanlar;
    for (const TOzetAlani& a : kOzet) {
        TPivotAlani p;
        p.Alan = QString::fromLatin1(a.Alan);
        p.Baslik = QString::fromUtf16(a.Baslik);
        p.Yer = a.Yer;
        if (a.Bicim) p.Bicim = QString::fromLatin1(a.Bicim);
        alanlar.push_back(p);
    }
    grOzetTablo->Model()->SetAlanlar(std::move(alanlar));
    // The field bar and the table work on one model, so the bar is created from the table's model
    // and not given fields of its own.
    grOzetAlanlari = new TcxPivotAlanCubugu(grOzetTablo->Model(), this);
    grOzetAlanlari->setObjectName(QStringLiteral("grOzetAlanlari"));
    fAna->addWidget(grOzetAlanlari);
    fAna->addWidget(grOzetTablo, 1);
    // The pivot itself is the printed control here, where the lists give their site.
    FrameKontrol1->YazdirmaAyarlari.cxControl = grOzetTablo;
}

void TTeleMarketOzetRapor::Doldur() {
    const std::vector<TOzetSatiri> satirlar = OzetRapor(*Kitaplik::Oturum().FirmaVeritabani, Donem());
    QStringList adlar;
    for (const TOzetAlani& a : kOzet)
        adlar << QString::fromLatin1(a.Alan);
    // Values are matched to names by position alone: the third value of each record belongs to the
    // third name, MIKTAR. Both loops run over kOzet, which keeps the two in step.
    std::vector<std::vector<Variant>> kayitlar;
    kayitlar.reserve(satirlar.size());
    for (const TOzetSatiri& s : satirlar) {
        std::vector<Variant> k;
        k.reserve(std::size(kOzet));
        for (const TOzetAlani& a : kOzet)
            k.push_back(a.Deger(s));
        kayitlar.push_back(std::move(k));
    }
    // Replaces all earlier records; a period without orders hands over an empty set, which clears
    // the table.
    grOzetTablo->Model()->SetKayitlar(adlar, std::move(kayitlar));
    // The bar is refreshed after the model has its new records, not before, as it would otherwise
    // show the state of the previous prepare.
    grOzetAlanlari->Yenile();
    grOzetTablo->setFocus();
}
