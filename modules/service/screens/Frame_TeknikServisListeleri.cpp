/*
 * Builds seven list screens of service work from one frame class, four for devices and three for
 * calls, told apart only by the list type kept in fTur. Two static tables name the columns, and a
 * bit mask in a row says which lists take it; the constructor filters one table by type and sets
 * up the grid, filters and print settings from it. When the list is queried, Sorgu reads the
 * filter editors through Filtre and passes the result to ListeSorgusu. Adding and editing both end
 * in FormAc, which picks the entry form by type. For printing, RaporuDoldur combines the layout
 * object, the grid and the values from RaporDegiskenleri. TeknikServisListesi supplies the name,
 * caption and report name of each screen.
 */
#include "modules/service/screens/Frame_TeknikServisListeleri.h"

#include "core/db/KitaplikCari.h"
#include "core/lib/ProgramAyarlari.h"
#include "modules/service/screens/Frame_TeknikServisCagri.h"
#include "modules/service/screens/Frame_TeknikServisKabul.h"
#include "modules/service/screens/TeknikServisBaskiTasarimi.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/MurvaFrames.h"
#include "ui/framework/VxTarihAraligi.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTableView>

using namespace MurvaExpress;
namespace ts = TeknikServis;

namespace {

// Replaces the number of the transaction type with its label in the cell's text. Text that is not
// a whole number, an empty cell included, is left as it came.
void TurMetni(TcxGridColumn* c) {
    c->OnGetDisplayText = [](TcxGridColumn*, int, QString& m) {
        bool sayi = false;
        const int n = m.toInt(&sayi);
        if (sayi) m = ts::IslemTuruMetni(n);
    };
}
// Turns the T/F flag into a word. The comparison trims first, so a padded "T " also reads as Evet;
// a value that is neither T nor F stays as it is.
void HazirMetni(TcxGridColumn* c) {
    c->OnGetDisplayText = [](TcxGridColumn*, int, QString& m) {
        if (m.trimmed() == u"T")
            m = QStringLiteral("Evet");
        else if (m.trimmed() == u"F")
            m = QStringLiteral("Hayır");
    };
}
// Unlike TurMetni, this blanks the cell when the value is not a whole number, so a job with no
// delivery method shows nothing instead of raw text.
void TeslimSekliMetni(TcxGridColumn* c) {
    c->OnGetDisplayText = [](TcxGridColumn*, int, QString& m) {
        bool sayi = false;
        const int n = m.toInt(&sayi);
        m = sayi ? ts::TeslimSekliMetni(n) : QString();
    };
}
// The section after the semicolon formats negative amounts: -1234.5 keeps its minus sign and, like
// a positive amount, gets grouped thousands and two decimals.
void Para(TcxGridColumn* c) {
    c->SetDisplayFormat(QStringLiteral(",0.00;-,0.00"));
}
void Tarih(TcxGridColumn* c) {
    c->SetDisplayFormat(QStringLiteral("dd.MM.yyyy"));
}

// clang-format off
// The lists' columns in their order, one table for the devices' lists and one for the calls'; a row
// names the lists that show it (none: every list of its table), the shown columns first, then the
// others, hidden at start.
constexpr unsigned kTumu = SutunTurleri(ts::ltTumIsler);
// With kTumu and kTeslim this splits the four device lists into three groups that do not overlap,
// so rows can be given to a group or to several joined with |.
constexpr unsigned kServiste = SutunTurleri(ts::ltServistekiler, ts::ltHazirBekleyenler);
constexpr unsigned kTeslim = SutunTurleri(ts::ltTeslimEdilenler);
// Row order is column order. A field may stand in several rows with another caption, as TARIH
// does, but the masks of those rows must not overlap: columns are looked up by "grListe" plus the
// field name, so a list should get each field once. For the delivered list the table starts SN,
// TESLIM_TARIHI, then TARIH as "Kabul Tarihi"; for the other three it starts SN, then TARIH as
// "Tarih". Rows written by position depend on the member order of TListeSutunu, which is why
// hidden rows with a Hazirla function spell out every value before it.
const TListeSutunu kCihazSutunlari[] = {
    {"SN", u"No.", "Integer", true, true},
    {.Alan = "TESLIM_TARIHI", .Baslik = u"Teslim Edildiği Tarih", .Tur = "DateTime", .Hazirla = Tarih, .Turler = kTeslim},
    {.Alan = "TARIH", .Baslik = u"Tarih", .Tur = "DateTime", .Hazirla = Tarih, .Turler = kTumu | kServiste},
    {.Alan = "TARIH", .Baslik = u"Kabul Tarihi", .Tur = "DateTime", .Hazirla = Tarih, .Turler = kTeslim},
    {"BELGE_NO", u"Belge No"},
    {"UNVANI", u"Cari Unvanı", "String", true, false, 240},
    {"URUN_ADI", u"Ürün Adı"},
    {"TEKNISYEN_ADI", u"Teknisyen"},
    {.Alan = "TAHMINI_TUTAR", .Baslik = u"Tahmini Tutar", .Tur = "Currency", .Hazirla = Para, .Turler = kTumu},
    {"SON_DURUM_ADI", u"Son Durum"},
    {.Alan = "NE_ASAMADA_ADI", .Baslik = u"Ne Aşamada", .Turler = kTumu},
    {.Alan = "TESLIM_EDILCEK_TARIH", .Baslik = u"Teslim Edilecek Tarih", .Tur = "DateTime", .Hazirla = Tarih, .Turler = kTumu | kServiste},
    {.Alan = "TESLIME_HAZIR", .Baslik = u"Hazır", .Hazirla = HazirMetni, .Turler = kTumu},
    {.Alan = "TESTARIHI", .Baslik = u"Teslim Edildiği Tarih", .Tur = "DateTime", .Hazirla = Tarih, .Turler = kTumu},
    {.Alan = "NET_UCRET", .Baslik = u"Net Ücret", .Tur = "Currency", .Hazirla = Para, .Turler = kServiste | kTeslim},
    {"ID", u"ID", "Integer", false},
    {"CARI_KOD", u"Cari Kodu", "String", false},
    {"URUN_KODU", u"Ürün kodu", "String", false},
    {"TEKNISYEN", u"Teknisyen Kodu", "String", false},
    {"SERVIS_YERI", u"Servis Yeri Kodu", "String", false},
    {"TESLIM_YERI", u"Teslim Yeri Kodu", "String", false},
    {"SON_DURUMU", u"Son Durum Kodu", "String", false},
    {"NE_ASAMADA", u"Ne Aşamada Kodu", "String", false},
    {"ISLEM_TURU", u"İşlem Türü", "Integer", false, false, 0, nullptr, skNone, nullptr, false, -1, TurMetni},
    {"SAAT", u"Saat", "String", false},
    {"TESLIM_EDILECEK_SAAT", u"Teslim Edilecek Saat", "String", false},
    {"ACIKLAMA", u"Açıklama", "String", false},
    {"ONEMLI_BILGI_VARMI", u"Önemli Bilgi", "String", false},
    {"ONEMLI_BILGI_DETAY", u"Önemli Bilgi Detay", "String", false},
    {"TAKIP_NO", u"Takip No", "String", false},
    {"SERVIS_YERI_ADI", u"Servis Yeri", "String", false},
    {"TESLIM_YERI_ADI", u"Teslim Yeri", "String", false},
    {"SIKAYETLER", u"Şikayetler", "String", false},
    {"ARIZA_TESPITI", u"Arıza Tespiti", "String", false},
    {"YAPILAN_ISLEM", u"Yapılan İşlem", "String", false},
    {"YAPILAN_ISLEM_TURU", u"Yapılan İşlem Türü", "String", false},
    {"BEKLENEN_PARCA", u"Bekleyen Parça", "String", false},
    {"KULLANILAN_MALZEME", u"Kullanılan Malzemeler", "String", false},
    {"GORUSULEN_KISI", u"Görüşen Kişi", "String", false},
    {"GORUSME_NOTLARI", u"Görüşme Notları", "String", false},
    {"TESLIM_SAATI", u"Teslim Saati", "String", false},
    {"TESLIM_SEKLI", u"Teslim Şekli", "Integer", false, false, 0, nullptr, skNone, nullptr, false, -1, TeslimSekliMetni},
    {"TESLIM_ALAN", u"Teslim Alan", "String", false},
    {"TESLIM_EDEN", u"Teslim Eden", "String", false},
    {"TESLIM_NOTLARI", u"Teslim Notları", "String", false},
    {"URUN_GRUP", u"Ürün Grubu", "String", false},
    {"MARKA", u"Markası", "String", false},
    {"MODEL", u"Modeli", "String", false},
    {"SERI_NO", u"Seri No", "String", false},
    {"AKSESUAR", u"Aksesuarları", "String", false},
    {"ALIS_TARIHI", u"Ürün Satın Alma Tarihi", "DateTime", false, false, 0, nullptr, skNone, nullptr, false, -1, Tarih},
    {"ALINAN_YER", u"Ürün Satın Alındığı Yer", "String", false},
    {"GARANTI_BASLANGIC", u"Garanti Başlangıç Tarihi", "DateTime", false, false, 0, nullptr, skNone, nullptr, false, -1, Tarih},
    {"GARANTI_BITIS", u"Garanti Bitiş Tarihi", "DateTime", false, false, 0, nullptr, skNone, nullptr, false, -1, Tarih},
    {"OZEL_KOD1", u"İşlem Özel Kod (1)", "String", false},
    {"OZEL_KOD2", u"İşlem Özel Kod (2)", "String", false},
    {"OZEL_KOD3", u"İşlem Özel Kod (3)", "String", false},
    {"OZEL_KOD4", u"İşlem Özel Kod (4)", "String", false},
};
// The pending calls show the call's time before the planned date, every call after it.
constexpr unsigned kBekleyen = SutunTurleri(ts::ltBekleyenCagrilar);
// Joins the pending and the all-calls lists, which share most columns; the remote help list has
// its own mask because it captions the same fields differently.
constexpr unsigned kCagrilar = SutunTurleri(ts::ltBekleyenCagrilar, ts::ltTumCagrilar);
constexpr unsigned kTumCagrilar = SutunTurleri(ts::ltTumCagrilar);
constexpr unsigned kUzakYardim = SutunTurleri(ts::ltUzakYardimlar);
// The same masking as in the device table. SIKAYETLER, for example, is "Müşteri Şikayetleri" on
// the two call lists and "Yapılan İşlemler" on the remote help list, while the call lists take
// their hidden "Yapılan İşlemler" from TESLIM_NOTLARI.
const TListeSutunu kCagriSutunlari[] = {
    {"SN", u"NO", "Integer", true, true},
    {.Alan = "TARIH", .Baslik = u"Çağrı Tarihi", .Tur = "DateTime", .Hazirla = Tarih, .Turler = kCagrilar},
    {.Alan = "TARIH", .Baslik = u"Tarih", .Tur = "DateTime", .Hazirla = Tarih, .Turler = kUzakYardim},
    {.Alan = "SAAT", .Baslik = u"Çağrı Saati", .Turler = kBekleyen},
    {.Alan = "SAAT", .Baslik = u"Saat", .Turler = kUzakYardim},
    {.Alan = "TESLIM_EDILCEK_TARIH", .Baslik = u"Planlanan Tarih", .Tur = "DateTime", .Hazirla = Tarih, .Turler = kCagrilar},
    {.Alan = "TESLIM_EDILECEK_SAAT", .Baslik = u"Planlanan Saat", .Turler = kCagrilar},
    {.Alan = "SAAT", .Baslik = u"Çağrı Saati", .Turler = kTumCagrilar},
    {"TEKNISYEN_ADI", u"Teknisyen"},
    {"UNVANI", u"Firma Unvanı", "String", true, false, 240},
    {"GORUSULEN_KISI", u"Görüşülen Kişi"},
    {.Alan = "ACIKLAMA", .Baslik = u"Açıklama", .Turler = kUzakYardim},
    {.Alan = "NET_UCRET", .Baslik = u"Net Ücreti", .Tur = "Currency", .Hazirla = Para, .Turler = kUzakYardim},
    {.Alan = "SIKAYETLER", .Baslik = u"Müşteri Şikayetleri", .Genislik = 240, .Turler = kCagrilar},
    {.Alan = "SIKAYETLER", .Baslik = u"Yapılan İşlemler", .Genislik = 240, .Turler = kUzakYardim},
    {.Alan = "TESLIM_TARIHI", .Baslik = u"Yapıldığı Tarih", .Tur = "DateTime", .Hazirla = Tarih, .Turler = kTumCagrilar},
    {"ID", u"ID", "Integer", false},
    {"BELGE_NO", u"Çağrı No", "String", false},
    {"CARI_KOD", u"Firma Kodu", "String", false},
    {.Alan = "ACIKLAMA", .Baslik = u"Açıklama", .Gorunur = false, .Turler = kCagrilar},
    {.Alan = "NET_UCRET", .Baslik = u"Net Ücreti", .Tur = "Currency", .Gorunur = false, .Hazirla = Para, .Turler = kCagrilar},
    {.Alan = "TESLIM_SAATI", .Baslik = u"Yapılan Saat", .Gorunur = false, .Turler = kCagrilar},
    {.Alan = "TESLIM_ALAN", .Baslik = u"Hizmeti Teslim Alan Kişi", .Gorunur = false, .Turler = kCagrilar},
    {.Alan = "TESLIM_NOTLARI", .Baslik = u"Yapılan İşlemler", .Gorunur = false, .Turler = kCagrilar},
};
// clang-format on

// The date ranges a list shows, each with the filter members it fills.
using TTarihSatiri = TFiltreSatiri<ts::TListeFiltresi>;
// Some rows fill the same members: the first and the last both fill Tarih1 and Tarih2, the second
// and third both fill TesTarih1 and TesTarih2. This works because no list shows both rows of such
// a pair; a list that did would have two editors competing for one value.
constexpr TTarihSatiri kTarihler[] = {
    {.Editor = aeTarih,
     .Baslik = u"Alınan Tarih Aralığı",
     .Baslangic = &ts::TListeFiltresi::Tarih1,
     .Bitis = &ts::TListeFiltresi::Tarih2},
    {.Editor = aeTarih,
     .Baslik = u"Teslim Edilen Tarih",
     .Baslangic = &ts::TListeFiltresi::TesTarih1,
     .Bitis = &ts::TListeFiltresi::TesTarih2},
    {.Editor = aeTarih,
     .Baslik = u"Teslim Edilecek Tarih",
     .Baslangic = &ts::TListeFiltresi::TesTarih1,
     .Bitis = &ts::TListeFiltresi::TesTarih2},
    {.Editor = aeTarih,
     .Baslik = u"Teslim Edildiği Tarih",
     .Baslangic = &ts::TListeFiltresi::TeslimTarih1,
     .Bitis = &ts::TListeFiltresi::TeslimTarih2},
    {.Editor = aeTarih,
     .Baslik = u"Tarih Aralığı",
     .Baslangic = &ts::TListeFiltresi::Tarih1,
     .Bitis = &ts::TListeFiltresi::Tarih2},
};
// Positions in kTarihler, so both must keep the same order: tsTeslimEdilecek is 2 and picks the
// third row. A row inserted in the table needs its name at the same place here.
enum { tsAlinan, tsTeslimEdilen, tsTeslimEdilecek, tsTeslimEdildigi, tsTarih };

} // namespace

// Sets up one list completely from its type. The steps depend on each other: columns must exist
// before they are looked up by name, and the date editors are created here for the query and
// report callbacks to read later.
TTeknikServisListeTabani::TTeknikServisListeTabani(ts::TListeTuru Tur, const QString& Baslik,
                                                   const QString& RaporAdi, QWidget* parent)
    : TBelgeListeFormu(QStringLiteral("grListe"), Baslik, parent), fTur(Tur) {
    Baglanti()->AnahtarAlan = QStringLiteral("ID");
    FrameKontrol1->RaporAdi = RaporAdi;
    // Relies on the order of TListeTuru: the device lists must have the values up to
    // ltTeslimEdilenler and the call lists those after it. FormAc makes the same test, so a new
    // list type has to be placed with both in mind.
    const bool cihaz = Tur <= ts::ltTeslimEdilenler;
    FrameKontrol1->Komutlar = TFrameKomutlari{fkHazirla, fkYazdir, fkBul, fkEkle};
    // The edit command is left out for the all-calls and remote help lists only. The btnDuzenle
    // button and the command handler below are set for every type.
    if (Tur != ts::ltTumCagrilar && Tur != ts::ltUzakYardimlar) FrameKontrol1->Komutlar.include(fkDuzenle);
    FrameKontrol1->OnKomutEkle = [this](QObject*) { Ekle(); };
    Dugme(QStringLiteral("btnEkle"), QStringLiteral("&Ekle"), [this] { Ekle(); });
    Dugme(QStringLiteral("btnDuzenle"), QStringLiteral("&Düzelt"), [this] { Duzenle(); });
    FrameKontrol1->OnKomutDuzenle = [this](QObject*) { Duzenle(); };
    // The list prints through the print preview under its report name: a design of the firm's
    // own when there is one, else the list's built-in layout of the grid.
    FrameKontrol1->OnKomutYazdir = nullptr;
    FrameKontrol1->YazdirmaAyarlari.OtomatikYazdir = true;
    FrameKontrol1->YazdirmaAyarlari.cxControl = Grid()->Site();
    // Connections from the button to this frame are dropped before the new one is made; otherwise
    // a handler already connected there would run as well on the same click.
    if (QPushButton* d = DugmeBul(QStringLiteral("btnYazdir"))) {
        d->disconnect(this);
        connect(d, &QPushButton::clicked, this, [this] { FrameKontrol1->Yazdir(); });
    }
    // Made once per screen for its list type and kept, since RaporuDoldur applies it again for
    // each report it fills.
    fListeTasarimi = std::make_shared<TeknikServisBaskiTasarimi::TListeTasarimi>(Tur);
    FrameKontrol1->OnRaporDegiskenleriniDoldur = [this](QObject*) { RaporuDoldur(); };

    // The list's rows of its table.
    std::vector<TListeSutunu> sutunlar;
    // Both arrays are wrapped in a span because they differ in length; the choice then has one
    // type and the loop still knows where the chosen table ends.
    for (const TListeSutunu& s : cihaz ? std::span<const TListeSutunu>(kCihazSutunlari)
                                       : std::span<const TListeSutunu>(kCagriSutunlari))
        if (TurunSutunu(s, Tur)) sutunlar.push_back(s);
    // From here on the grid has its columns. The calls below that name SN or ID, and the caption
    // change for the special codes, need them in place.
    SutunlariKur(sutunlar);
    SiraNoSutunu(QStringLiteral("SN"));
    Etiketle({QStringLiteral("ID")}, 1);
    Etiketle({QStringLiteral("SN")}, 3);
    // Only the call lists get a row count in the footer, under the SN column.
    if (!cihaz) AltToplam(QStringLiteral("SN"), skCount, QStringLiteral("0"));
    if (TcxGridColumn* t = Grid()->ColumnByName(QStringLiteral("grListeTESLIME_HAZIR"));
        t && Tur == ts::ltTeslimEdilenler)
        t->OnGetDisplayText = nullptr;

    // The filters: the account (not on the pending calls) and the date ranges of the member.
    if (Tur == ts::ltBekleyenCagrilar) {
        // The pending calls get no account filter and no date range, so the date editors are not
        // created for them. Filtre and RaporuDoldur skip the account for this type too, so a
        // hidden editor cannot narrow the list unseen.
        aCariKodu->parentWidget()->hide();
    } else {
        // Adds a single row of kTarihler to the filter band and returns the editor made for it.
        // Passing a one-element span lets each list pick its own rows from the shared table.
        const auto ekle = [this](int Sira) {
            FiltreBandiKur(std::span<const TTarihSatiri>(&kTarihler[Sira], 1));
            return FiltreEditoru<TvxTarihAraligi>(kTarihler[Sira]);
        };
        if (cihaz) {
            aAlinan = ekle(tsAlinan);
            // The second range always fills TesTarih1 and TesTarih2; only the caption changes,
            // delivered date on the delivered list and planned date on the others. The list of all
            // jobs gets a third range with its own members, so it can filter on planned and actual
            // delivery at once.
            aIkinci = ekle(Tur == ts::ltTeslimEdilenler ? tsTeslimEdilen : tsTeslimEdilecek);
            if (Tur == ts::ltTumIsler) aTeslimEdilen = ekle(tsTeslimEdildigi);
        } else {
            aAlinan = ekle(tsTarih);
        }
    }
    OzelKodSutunlariniAyarla();
    // The editors are read when the query is asked for, not here, so each run uses what the user
    // has entered by then.
    Sorgu = [this] { return ts::ListeSorgusu(fTur, Filtre()); };
    // Gives the name and value pairs a printed design can use. The names must stay as they are for
    // designs that refer to them. A range whose editor was not created gives an empty text.
    RaporDegiskenleri = [this, RaporAdi] {
        QList<std::pair<QString, QString>> d;
        const auto aralik = [](TvxTarihAraligi* a) {
            return a ? AralikMetni(a->GetBaslangic(), a->GetBitis()) : QString();
        };
        switch (fTur) {
        case ts::ltTumIsler:
            d = {{QStringLiteral("AlinanTarih"), aralik(aAlinan)},
                 {QStringLiteral("TeslimEdilecekTarih"), aralik(aIkinci)},
                 {QStringLiteral("TeslimEdilenTarih"), aralik(aTeslimEdilen)},
                 {QStringLiteral("CariUnvani"), aCariUnvani->Caption()},
                 {QStringLiteral("RaporAdi"), QStringLiteral("TEKNİK SERVİS ÜRÜNLER LİSTESİ")}};
            break;
        case ts::ltServistekiler:
        case ts::ltHazirBekleyenler:
        case ts::ltTeslimEdilenler:
            // These lists have just one second range, so it is passed under both the planned and
            // the delivered name. In the list of all jobs the two names carry separate ranges.
            d = {{QStringLiteral("AlinanTarih"), aralik(aAlinan)},
                 {QStringLiteral("TeslimEdilecekTarih"), aralik(aIkinci)},
                 {QStringLiteral("TeslimEdilenTarih"), aralik(aIkinci)},
                 {QStringLiteral("CariUnvani"), aCariUnvani->Caption()},
                 {QStringLiteral("RaporAdi"),
                  fTur == ts::ltServistekiler      ? QStringLiteral("SERVİSTEKİ ÜRÜNLER LİSTESİ")
                  : fTur == ts::ltHazirBekleyenler ? QStringLiteral("TESLİME HAZIR ÜRÜNLER LİSTESİ")
                                                   : QStringLiteral("TESLİM EDİLEN ÜRÜNLER LİSTESİ")}};
            break;
        case ts::ltBekleyenCagrilar:
            d = {{QStringLiteral("RaporAdi"), QStringLiteral("BEKLEYEN ÇAĞRILAR LİSTESİ")}};
            break;
        case ts::ltTumCagrilar:
        case ts::ltUzakYardimlar: {
            // An empty date prints as an empty text.
            const QString b =
                aAlinan ? AralikMetni(aAlinan->GetBaslangic(), TDateTime()).trimmed() : QString();
            // Each end is formatted alone, by leaving the other end empty, so that the two can be
            // joined with a fixed separator. With neither date chosen, TarihAraligi holds only
            // that separator.
            const QString s = aAlinan ? AralikMetni(TDateTime(), aAlinan->GetBitis()).trimmed() : QString();
            d = {{QStringLiteral("RaporAdi"), fTur == ts::ltTumCagrilar
                                                  ? QStringLiteral("TÜM ÇAĞRILAR LİSTESİ")
                                                  : QStringLiteral("UZAKTAN YARDIMLAR LİSTESİ")},
                 {QStringLiteral("TarihAraligi"), b + QStringLiteral("   -    ") + s},
                 {QStringLiteral("CariKodu"), aCariKodu->EditText().trimmed()},
                 {QStringLiteral("CariUnvani"), aCariUnvani->Caption()}};
            break;
        }
        }
        return d;
    };
}

// Runs when the frame asks for the report's variables, and does nothing if no report is active at
// that moment.
void TTeknikServisListeTabani::RaporuDoldur() {
    FrxCxReport::TfrxcxReport* r = FrxPreview::AktifRapor();
    if (!r) return;
    // Recipients are cleared before the account is looked at, so a list printed without an
    // account, or with a code that cannot be read, does not keep the addresses of an earlier
    // report.
    FrxPreview::PostaAlicilariTemizle();
    const QString kod = fTur == ts::ltBekleyenCagrilar ? QString() : aCariKodu->EditText().trimmed();
    Kitaplik::TCariKaydi cari;
    if (!kod.isEmpty() && Kitaplik::CariKaydiOku(kod, 0, cari)) Kitaplik::CariPostaAlicilariniAyarla(cari);
    const TeknikServisBaskiTasarimi::TDegiskenler d = RaporDegiskenleri();
    fListeTasarimi->Uygula(*r, Grid(), d);
    // The values are given to the layout and then also set on the report itself, after Uygula, so
    // these are the last ones written.
    for (const auto& [ad, deger] : d)
        r->Degisken(ad, Variant(deger));
}

// Captions the four special code columns with the names from the program settings. Setting i
// belongs to column OZEL_KODi. The call lists do not have these columns, so there every pass of
// the loop is skipped.
void TTeknikServisListeTabani::OzelKodSutunlariniAyarla() {
    for (int i = 1; i <= 4; ++i) {
        TcxGridColumn* c = Grid()->ColumnByName(QStringLiteral("grListeOZEL_KOD%1").arg(i));
        if (!c) continue;
        Variant v;
        if (ProgramAyarlari::AyarKaynagi()) AyarDegeriOku(uint8_t(i), v);
        // A missing settings source, an empty value and a name of spaces only all lead to the
        // default caption; for i = 2 that is "İşlem Özel Kod (2)".
        const QString ad = v.isNullOrEmpty() ? QString() : v.toString().trimmed();
        c->SetCaption(ad.isEmpty() ? QStringLiteral("İşlem Özel Kod (%1)").arg(i) : ad);
    }
}

// Collects the current state of the filter editors. The whole of kTarihler is offered to the band,
// whichever rows this list has.
ts::TListeFiltresi TTeknikServisListeTabani::Filtre() const {
    ts::TListeFiltresi f;
    // The rows a list did not show fill nothing.
    Bant().Doldur(std::span<const TTarihSatiri>(kTarihler), f);
    if (fTur != ts::ltBekleyenCagrilar) f.CariKodu = aCariKodu->EditText().trimmed();
    return f;
}

// Chooses the form by type: device lists open the intake form, remote help its own form, and the
// pending and all-calls lists the call form. If the form's getter returns null, nothing opens.
void TTeknikServisListeTabani::FormAc(int ID) {
    if (fTur <= ts::ltTeslimEdilenler) {
        if (TTeknikServis_KabulFormu* f = TeknikServis_KabulFormuOrnegi()) f->Ac(ID);
    } else if (fTur == ts::ltUzakYardimlar) {
        if (TTeknikServisUzakYardimFormu* f = TeknikServisUzakYardimFormuOrnegi()) f->Ac(ID);
    } else if (TTeknikServisCagriFormu* f = TeknikServisCagriFormuOrnegi()) {
        f->Ac(ID);
    }
}

void TTeknikServisListeTabani::Ekle() {
    // -1 asks the form for a new record instead of an existing one.
    FormAc(-1);
}

void TTeknikServisListeTabani::Duzenle() {
    if (OdakKaydi() < 0) return;
    // The ID column is hidden at start in both tables but has to stay there, as it links a row to
    // its record. Without a focused row or with an empty ID the method returns, so no form is
    // opened with a meaningless number.
    const Variant id = OdakDegeri(QStringLiteral("ID"));
    if (id.isNullOrEmpty()) return;
    FormAc(id.toInt());
}

// Opening a row takes the same path as the edit button, with the same checks.
void TTeknikServisListeTabani::SatirAcildi() {
    Duzenle();
}

// Describes the screen for a list type. All seven use the same frame class and differ in the
// registered name, the caption and the report name, while Tur is bound in by the helper.
TFrameSinifi TeknikServisListesi(ts::TListeTuru Tur) {
    const auto satir = [Tur](const char* Ad, const QString& Baslik, const QString& RaporAdi) {
        return EkranSatiri<TTeknikServisListeTabani>(Ad, Tur, Baslik, RaporAdi);
    };
    switch (Tur) {
    case ts::ltTumIsler:
        // The four device lists pass the same report name, so the preview sees them as one report.
        // What tells their printouts apart is the title in the RaporAdi variable, which the
        // constructor sets by type.
        return satir("TTeknikServis_Liste", QStringLiteral("TEKNİK SERVİS ÜRÜNLER LİSTESİ"),
                     QStringLiteral("Sersisteki Ürünler Listesi"));
    case ts::ltServistekiler:
        return satir("TTeknikServisServistekiUrunler", QStringLiteral("SERVİSTEKİ ÜRÜNLER"),
                     QStringLiteral("Sersisteki Ürünler Listesi"));
    case ts::ltHazirBekleyenler:
        return satir("TTeknikServisHazirBekleyenler", QStringLiteral("TESLİME HAZIR ÜRÜNLER LİSTESİ"),
                     QStringLiteral("Sersisteki Ürünler Listesi"));
    case ts::ltTeslimEdilenler:
        return satir("TTeknikServisTeslimEdilenUrunler", QStringLiteral("TESLİM EDİLEN ÜRÜNLER LİSTESİ"),
                     QStringLiteral("Sersisteki Ürünler Listesi"));
    case ts::ltBekleyenCagrilar:
        return satir("TTeknikServisBekleyenCagrilar", QStringLiteral("BEKLEYEN ÇAĞRILAR"),
                     QStringLiteral("Teknik Servis Bekleyen Çağrılar"));
    case ts::ltTumCagrilar:
        return satir("TTeknikServisTumCagrilarListesi", QStringLiteral("TÜM ÇAĞRILAR LİSTESİ"),
                     QStringLiteral("Teknik Servis Tüm Çağrılar"));
    case ts::ltUzakYardimlar:
        // Leaves the switch for the return below it, which also serves any value without a case,
        // so the function returns a screen on every path.
        break;
    }
    return satir("TTeknikServisUzakYardimListesi", QStringLiteral("UZAKTAN YARDIMLAR LİSTESİ"),
                 QStringLiteral("Teknik Servis Uzak Yardım Listesi"));
}
