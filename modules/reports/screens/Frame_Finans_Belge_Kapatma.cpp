/*
 * Loads the documents and payments of one account into two grids and turns row ticks into closing
 * records through the AcikKalemler functions. A change of account, account type or the
 * closed-records box ends in ListeleriHazirla, which refills both grids and so drops their ticks
 * and link marks. The writing commands read the ticks back from the cells through Secimler, so the
 * grids themselves hold the selection. Moving the focus starts a short timer whose handler looks
 * up the linked rows and flags them in the hidden Kapanan column, which both the cell drawing and
 * the master filters read.
 */
#include "modules/reports/screens/Frame_Finans_Belge_Kapatma.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/Numaralandirmalar.h"
#include "modules/accounts/screens/CariRaporCercevesi.h"
#include "modules/documents/screens/BelgeAcici.h"
#include "modules/reports/FaizHesaplari.h"
#include "modules/reports/screens/AcikKalemCercevesi.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/FiltreBandi.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/ListeSutunlari.h"
#include "ui/framework/MurvaExpressIslem.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

using namespace AcikKalemler;

namespace {

// Serves as the frame's object name, as the key its command rights are read with and as the screen
// name in each Yetkili check, so the three must stay the same string.
const QString kEkranAdi = QStringLiteral("TFinans_Belge_Kapatma");

// The two grids, as the kinds of their columns: the payments tick after the row number, the
// documents after the ids.
enum TIslemGridi { tBelge, tOdeme };
using S = TFinans_Belge_Kapatma::TSutunlar;
// One mask per grid kind. A column entry with one of these masks in Turler is meant for that grid,
// which lets a member such as Sec or Tutar have two entries with a different place or caption.
constexpr unsigned kBelgeler = MurvaExpress::SutunTurleri(tBelge),
                   kOdemeler = MurvaExpress::SutunTurleri(tOdeme);
constexpr const char* kParaBicimi = ",0.00;-,0.00";
// GridKur builds both grids from this one table, and each entry fills the TSutunlar member it
// names. The hidden ID, IslemID, Kapanan and IslemKodu columns carry values that the code reads
// back from the rows, so they cannot be dropped as unused.
constexpr MurvaExpress::TUyeSutunu<S> kIslemSutunlari[] = {
    {&S::Sn, {.Alan = "SN", .Baslik = u"Sn", .Turler = kBelgeler}},
    {&S::Sn, {.Alan = "SN", .Baslik = u"Sn.", .Turler = kOdemeler}},
    {&S::Sec, {.Alan = "SEC", .Baslik = u"Seç", .Tur = "Boolean", .Duzenlenir = true, .Turler = kOdemeler}},
    {&S::ID, {.Alan = "ID", .Baslik = u"ID", .Tur = "Integer", .Gorunur = false}},
    {&S::IslemID, {.Alan = "ISLEM_ID", .Baslik = u"İŞLEM ID", .Tur = "Integer", .Gorunur = false}},
    {&S::Sec, {.Alan = "SEC", .Baslik = u"Seç", .Tur = "Boolean", .Duzenlenir = true, .Turler = kBelgeler}},
    {&S::Tarih, {.Alan = "TARIH", .Baslik = u"Tarih", .Tur = "Date"}},
    {&S::BelgeNo, {.Alan = "BELGE_NO", .Baslik = u"Belge No"}},
    {&S::Tur, {.Alan = "ISLEM_KODU", .Baslik = u"İşlem Türü"}},
    {&S::Vade, {.Alan = "VADE", .Baslik = u"Vade", .Tur = "Date"}},
    {&S::Tutar,
     {.Alan = "TUTAR",
      .Baslik = u"Bele Tutarı",
      .Tur = "Currency",
      .Bicim = kParaBicimi,
      .Toplam = skSum,
      .ToplamBicimi = kParaBicimi,
      .Turler = kBelgeler}},
    {&S::Tutar,
     {.Alan = "TUTAR",
      .Baslik = u"Belge Tutarı",
      .Tur = "Currency",
      .Bicim = kParaBicimi,
      .Toplam = skSum,
      .ToplamBicimi = kParaBicimi,
      .Turler = kOdemeler}},
    {&S::Kalan,
     {.Alan = "KALAN_TUTAR",
      .Baslik = u"Kalan Tutar",
      .Tur = "Currency",
      .Bicim = kParaBicimi,
      .Toplam = skSum,
      .ToplamBicimi = kParaBicimi}},
    {&S::Kapanan, {.Alan = "KAPANAN", .Baslik = u"KAPANAN", .Tur = "Integer", .Gorunur = false}},
    {&S::IslemKodu, {.Alan = "ISLEM_KODU_NO", .Baslik = u"İŞLEM KODU", .Tur = "Integer", .Gorunur = false}},
};

// Dereferences the session's company database without a test, so that database must be set before
// this screen lists or writes.
fb::Database& Veritabani() {
    return *Kitaplik::Oturum().FirmaVeritabani;
}

bool Sor(const QString& Metin, const QString& Baslik, bool VarsayilanEvet) {
    using namespace Kitaplik;
    // Only an explicit dgEvet counts as consent; whatever else the message window returns is a no.
    // VarsayilanEvet picks just the preselected button, and the commands that close everything or
    // delete links pass false for it.
    return EkranArayuzu().MesajPenceresi(Variant(Metin), Baslik, mrSoru, TMesajDugmeleri{dgEvet, dgHayir},
                                         VarsayilanEvet ? dgEvet : dgHayir, nullptr) == dgEvet;
}

// A screen operation in "Diğer İşlemler" run through its command object with the busy text.
QAction* Islem(QWidget* Ekran, const char* Ad, const QString& Baslik, const QString& Kisayol,
               const QString& Mesgul, std::function<void()> Gerceklestir) {
    return MurvaExpress::OzelKomut(Ekran, Ad, Baslik, Kisayol, QStringLiteral("Diğer İşlemler"),
                                   [Mesgul, Gerceklestir = std::move(Gerceklestir)] {
                                       // An empty Mesgul means the operation runs without the busy
                                       // display, which is how actKayitlariDuzelt is set up.
                                       if (!Mesgul.isEmpty())
                                           Kitaplik::EkranArayuzu().KumSaati(true, Mesgul, false);
                                       try {
                                           Gerceklestir();
                                       } catch (...) {
                                           // The busy display is switched off on the failing path
                                           // too, or it would stay up after an exception. The
                                           // rethrow then leaves the error to the caller.
                                           if (!Mesgul.isEmpty())
                                               Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
                                           throw;
                                       }
                                       if (!Mesgul.isEmpty())
                                           Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
                                   });
}

// A total of the ticked rows: read-only, to the right.
void TutarAlani(QLineEdit* E) {
    E->setReadOnly(true);
    E->setAlignment(Qt::AlignRight);
}

// Day 0 stands for no date and gives an empty text. The floor drops the time of day that an
// averaged date can carry: a value ending in .75 shows the same day as one ending in .00.
QString TarihMetni(double Gun) {
    if (Gun == 0) return QString();
    return TDateTime(std::floor(Gun)).toQDate().toString(QStringLiteral("dd.MM.yyyy"));
}

// The locale is fixed to Turkish, whatever the machine uses: 1234.5 becomes "1.234,50".
QString ParaMetni(Currency Tutar) {
    return QLocale(QLocale::Turkish, QLocale::Turkey).toString(Tutar.toDouble(), 'f', 2);
}

} // namespace

TFinans_Belge_Kapatma::TFinans_Belge_Kapatma(QWidget* Parent) : TOlcekliFrame(Parent) {
    setObjectName(kEkranAdi);
    FrameKontrol1 = new TFrameKontrol(this);
    FrameKontrol1->Baslik = QStringLiteral("CARİ HESAP BELGE KAPATMA");
    FrameKontrol1->Komutlar = TFrameKomutlari{fkHazirla};
    FrameKontrol1->OnKomutHazirla = [this](QObject*) {
        Kitaplik::EkranArayuzu().KumSaati(true, QStringLiteral("Liste Hazırlanıyor..."), false);
        // With no account typed in, the account list is opened first. If nothing is chosen there,
        // the code is still empty and ListeleriHazirla simply empties both grids.
        if (aCariKodu->EditText().trimmed().isEmpty())
            KodGirisi::CariKoduListedenSec(aCariKodu, aUnvan, CariKaydi);
        ListeleriHazirla();
        Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
    };

    auto* dikey = new QVBoxLayout(this);
    auto* ust = new QHBoxLayout;
    // The criteria and the totals of the ticked rows, in a row of groups over the grids.
    using T = TFinans_Belge_Kapatma;
    using MurvaExpress::fdYok;
    // Each row is bound to the member it fills, and fdYok keeps the band itself from reacting to a
    // change. The reactions are connected by hand further down, once the grids and timers exist.
    // The account types are filled in here as well, before currentIndexChanged is connected, so
    // filling them does not start a listing.
    static constexpr MurvaExpress::TFiltreSatiri<T> kKriterler[] = {
        {.Uye = &T::aCariKodu,
         .Grup = u"Cari Hesap",
         .Baslik = u"Cari Kodu",
         .Ad = "aCariKodu",
         .Degisince = fdYok},
        {.Uye = &T::aUnvan, .Grup = u"Cari Hesap", .Degisince = fdYok},
        {.Uye = &T::aHesapTipi,
         .Grup = u"Cari Hesap",
         .Baslik = u"Hesap Tipi",
         .Ad = "aHesapTipi",
         .Degisince = fdYok,
         .Hazirla = [](T& e) { AcikKalemEkrani::HesapTipleriniDoldur(e.aHesapTipi); }},
        {.Uye = &T::aKapananKayitlarGoster,
         .Grup = u"Seçenekler",
         .Baslik = u"Kapanan Kayıtları Göster",
         .Degisince = fdYok},
        {.Uye = &T::aFiltre,
         .Grup = u"Seçenekler",
         .Baslik = u"Filtre ",
         .Secenekler = u"Yok;Ödemeleri Filtrele;Belgeleri Filtrele",
         .Degisince = fdYok},
        {.Uye = &T::aAcikBelgelerOrtalamaVade,
         .Grup = u"Seçilen Açık Belgelerin",
         .Baslik = u"Ortalama Vadesi :",
         .Degisince = fdYok,
         .Hazirla = [](T& e) { e.aAcikBelgelerOrtalamaVade->setReadOnly(true); }},
        {.Uye = &T::aAcikBelgelerSecilenTutar,
         .Grup = u"Seçilen Açık Belgelerin",
         .Baslik = u"Toplam Tutarı :",
         .Degisince = fdYok,
         .Hazirla = [](T& e) { TutarAlani(e.aAcikBelgelerSecilenTutar); }},
        {.Uye = &T::aOdemelerOrtalamaVade,
         .Grup = u"Seçilen Ödemelerin / Tahsilatların",
         .Baslik = u"Ortalama Vadesi",
         .Degisince = fdYok,
         .Hazirla = [](T& e) { e.aOdemelerOrtalamaVade->setReadOnly(true); }},
        {.Uye = &T::aOdemelerSecilenTutar,
         .Grup = u"Seçilen Ödemelerin / Tahsilatların",
         .Baslik = u"Toplam Tutarı :",
         .Degisince = fdYok,
         .Hazirla = [](T& e) { TutarAlani(e.aOdemelerSecilenTutar); }},
    };
    // Nothing of the band is asked again: every criterion is read from its member.
    MurvaExpress::TFiltreBandi(this, ust).Kur(std::span<const MurvaExpress::TFiltreSatiri<T>>(kKriterler),
                                              this);
    ust->addStretch(1);
    dikey->addLayout(ust);
    auto* gridler = new QHBoxLayout;
    const auto gridGrubu = [this, gridler](const QString& Baslik, TcxGridTableView* G) {
        auto* g = new QGroupBox(Baslik, this);
        (new QVBoxLayout(g))->addWidget(G);
        gridler->addWidget(g, 1);
    };
    // fBelge and fOdeme go in by reference and the grid handlers keep those references. That works
    // because both are members of the frame and not locals of this constructor.
    grAcikBelgeler = GridKur(QStringLiteral("grAcikBelgeler"), fBelge, false);
    grOdemeler = GridKur(QStringLiteral("grOdemeler"), fOdeme, true);
    gridGrubu(QStringLiteral("AÇIK BELGELER"), grAcikBelgeler);
    gridGrubu(QStringLiteral("ÖDEMELER / TAHSİLATLAR"), grOdemeler);
    dikey->addLayout(gridler, 1);

    actSecimiKapat = Islem(this, "actSecimiKapat", QStringLiteral("Seçimi Kapat"), QStringLiteral("Alt+K"),
                           QStringLiteral("Seçilen kayıtlar kapatılıyor..."), [this] { SecimiKapat(); });
    actTumBelgeleriKapat =
        Islem(this, "actTumBelgeleriKapat", QStringLiteral("Tüm Belgeleri Kapat"), QStringLiteral("Alt+T"),
              QStringLiteral("Tüm Kayıtlar Kapatılıyor..."), [this] { TumBelgeleriKapat(); });
    actKapatmaKaydiSil =
        Islem(this, "actKapatmaKaydiSil", QStringLiteral("Kapatma Kaydı Sil"), QStringLiteral("Alt+S"),
              QStringLiteral("Kapatma kaydı siliniyor..."), [this] { KapatmaKaydiSil(); });
    actKayitlariDuzelt = Islem(this, "actKayitlariDuzelt", QStringLiteral("Kayıtları Düzelt"), QString(),
                               QString(), [this] { KayitlariDuzelt(); });
    CariRaporEkranlari::YardimVideosuEylemi(this, FrameKontrol1->Baslik)
        ->setProperty("Category", QStringLiteral("Diğer İşlemler"));

    timeBelgeyiKapatanOdemeler = new QTimer(this);
    timeOdemeIleKApatilanBelgeler = new QTimer(this);
    for (QTimer* t : {timeBelgeyiKapatanOdemeler, timeOdemeIleKApatilanBelgeler}) {
        // Single shot with 250 ms: start() on a running QTimer restarts it, so moving quickly
        // through ten rows leads to one database lookup for the row where the focus rests, not to
        // ten.
        t->setSingleShot(true);
        t->setInterval(250);
    }
    connect(timeBelgeyiKapatanOdemeler, &QTimer::timeout, this,
            [this] { BelgeyiKapatanOdemeleriIsaretle(); });
    connect(timeOdemeIleKApatilanBelgeler, &QTimer::timeout, this,
            [this] { OdemeIleKapatilanBelgeleriIsaretle(); });
    grAcikBelgeler->OnFocusedRecordChanged = [this](TcxGridTableView*, int, int) {
        timeBelgeyiKapatanOdemeler->start();
    };
    grOdemeler->OnFocusedRecordChanged = [this](TcxGridTableView*, int, int) {
        timeOdemeIleKApatilanBelgeler->start();
    };
    // Each filter choice restarts the timer of the grid that drives it. Choice 1 narrows the
    // payments to those linked to the focused document, choice 2 narrows the documents to those
    // linked to the focused payment, and choice 0 removes both master filters at once.
    connect(aFiltre, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i == 0) {
            grAcikBelgeler->Filtering().ClearMasterFilter();
            grOdemeler->Filtering().ClearMasterFilter();
        } else if (i == 1) {
            timeBelgeyiKapatanOdemeler->start();
        } else {
            timeOdemeIleKApatilanBelgeler->start();
        }
    });

    // Leaving the field checks the code and refreshes the caption and account type, but does not
    // itself list. Listing follows from the button, a change of the code, the type selector, the
    // closed-records box or the prepare command.
    aCariKodu->OnExit = [this](KodGirisi::TvxKodEdit*) {
        KodGirisi::CariKoduKontrolEt(aCariKodu, aUnvan, CariKaydi);
        HesapTipiniAl();
    };
    aCariKodu->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        if (KodGirisi::CariKoduListedenSec(aCariKodu, aUnvan, CariKaydi)) {
            HesapTipiniAl();
            ListeleriHazirla();
        }
    };
    aCariKodu->Properties()->OnChange = [this](TcxCustomEdit*) {
        HesapTipiniAl();
        ListeleriHazirla();
    };
    connect(aHesapTipi, &QComboBox::currentIndexChanged, this, [this] { ListeleriHazirla(); });
    connect(aKapananKayitlarGoster, &QCheckBox::toggled, this, [this] { ListeleriHazirla(); });

    // The rights must be loaded before KomutlariGoster, which tests them through Duzeltebilir.
    // Passing false keeps "Tüm Belgeleri Kapat" hidden until a listing has found something open.
    Yetkiler = YetkiKontrol::EkranKomutYetkileri(kEkranAdi);
    KomutlariGoster(false);
}

// Builds one of the two grids and wires its ticking, double click, colouring and context menu. S
// is filled here and must outlive the grid, since the handlers look up their column indexes
// through it on each call.
TcxGridTableView* TFinans_Belge_Kapatma::GridKur(const QString& Ad, TSutunlar& S, bool Odemeler) {
    auto* g = new TcxGridTableView(this);
    g->setObjectName(Ad);
    g->SetShowFooter(true);
    g->SetEditing(true);
    MurvaExpress::SutunlariKur(S, g, kIslemSutunlari, {.Onek = Ad, .Tur = Odemeler ? tOdeme : tBelge});
    // A tick posts at once: the totals and the commands follow it.
    g->OnEditValueChanged = [this, g](TcxGridTableView*, TcxGridColumn*) {
        // The comparison is made when a tick happens, not while the grid is being built; by then
        // the constructor has stored the returned grid in grAcikBelgeler or grOdemeler.
        if (g == grAcikBelgeler)
            SecilenBelgeleriHesapla();
        else
            SecilenOdemeleriHesapla();
        // The current visibility is passed back in as Listelendi, so a tick changes the commands
        // that depend on the selection and leaves the result of the last listing as it was.
        KomutlariGoster(actTumBelgeleriKapat->isVisible());
    };
    g->OnDblClick = [g, &S](TcxGridTableView*) {
        const int r = g->FocusedRecordIndex();
        // A negative index means no row has the focus, so there is no document to open.
        if (r < 0) return;
        BelgeAcici::SatirBelgesiniAc(g->Value(r, S.IslemID->Index()).toInt(),
                                     g->Value(r, S.IslemKodu->Index()).toInt(), g);
    };
    // Ticked rows are drawn yellow, rows of the linked mark green, closed rows pale.
    g->OnCustomDrawCell = [g, &S](TcxGridTableView*, TcxGridCellDrawInfo& Hucre, bool&) {
        const int r = Hucre.RecordIndex;
        if (r < 0) return;
        // Averages the cell's present colour with the given one, so successive marks blend instead
        // of replacing each other. A white cell of a ticked row becomes (255, 255, 191); if the
        // row is also linked, the green is mixed into that and gives (191, 255, 159).
        const auto karistir = [&Hucre](QColor Renk) {
            const QColor a = Hucre.BrushColor;
            Hucre.BrushColor = QColor((a.red() + Renk.red()) / 2, (a.green() + Renk.green()) / 2,
                                      (a.blue() + Renk.blue()) / 2);
        };
        if (g->Value(r, S.Sec->Index()).toBool()) karistir(QColor(255, 255, 128));
        if (g->Value(r, S.Kapanan->Index()).toInt() == 1) karistir(QColor(128, 255, 128));
        if (g->Value(r, S.Kalan->Index()).toCurrency() == Currency()) {
            const QColor f = Hucre.TextColor;
            // Three parts of the text's own colour, one part white and one part pure green,
            // divided by five. Black text of a fully closed row therefore turns into (51, 102,
            // 51).
            Hucre.TextColor = QColor((f.red() * 3 + 255 + 0) / 5, (f.green() * 3 + 255 + 255) / 5,
                                     (f.blue() * 3 + 255 + 0) / 5);
        }
    };
    g->Site()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(g->Site(), &QWidget::customContextMenuRequested, g, [this, g, &S](const QPoint& Yer) {
        QMenu m;
        m.addAction(QStringLiteral("Tümünü İşaretle"), this, [this, g, &S] { TumunuIsaretle(g, S, true); });
        m.addAction(QStringLiteral("İşaretleri Kaldır"), this,
                    [this, g, &S] { TumunuIsaretle(g, S, false); });
        m.exec(g->Site()->viewport()->mapToGlobal(Yer));
    });
    return g;
}

bool TFinans_Belge_Kapatma::Duzeltebilir() const {
    return Yetkiler.contains(YetkiKontrol::ytDuzelt);
}

// Returns -1 when nothing is selected, because currentData is then invalid. The test on validity
// keeps a stored type of 0 apart from no type at all.
int TFinans_Belge_Kapatma::HesapTipi() const {
    return aHesapTipi->currentData().isValid() ? aHesapTipi->currentData().toInt() : -1;
}

void TFinans_Belge_Kapatma::HesapTipiniAl() {
    Kitaplik::TCariKaydi k;
    const QString kod = aCariKodu->EditText().trimmed();
    // An empty or unreadable code leaves here before anything is assigned, so CariKaydi, the
    // caption and the selector keep what they had.
    if (kod.isEmpty() || !Kitaplik::CariKaydiOku(kod, 0, k)) return;
    CariKaydi = k;
    aUnvan->SetCaption(k.Unvani);
    const int i = aHesapTipi->findData(k.HesapTipi);
    // Setting the index would otherwise fire currentIndexChanged and list at once, and the callers
    // that list themselves would then do it twice.
    const QSignalBlocker b(aHesapTipi);
    // A type the selector does not list selects nothing: no side, so nothing is listed or closed
    // (the previous account's type must not stay).
    aHesapTipi->setCurrentIndex(i);
}

// Brings the four commands in line with the rights, the ticks and the last listing. Closing a
// selection needs a tick on both sides, deleting links needs a ticked document only, and
// Listelendi stands for "some document still has an open amount". It has to be called after each
// change of ticks or rows.
void TFinans_Belge_Kapatma::KomutlariGoster(bool Listelendi) {
    const bool duzelt = Duzeltebilir();
    actSecimiKapat->setVisible(duzelt && BelgeSecildiMi() && OdemeSecildiMi());
    actKapatmaKaydiSil->setVisible(duzelt && BelgeSecildiMi());
    actTumBelgeleriKapat->setVisible(duzelt && Listelendi);
    actKayitlariDuzelt->setVisible(duzelt);
}

void TFinans_Belge_Kapatma::GridiDoldur(TcxGridTableView* G, const TSutunlar& S,
                                        const std::vector<TAcikKalem>& Kalemler) {
    // Dropping all rows first also clears the old ticks and link marks; the new rows start with
    // Sec false and Kapanan 0.
    G->SetRecordCount(0);
    int n = 0;
    for (const TAcikKalem& k : Kalemler) {
        const int r = G->AppendRecord();
        G->SetValue(r, S.Sn->Index(), Variant(QString::number(++n) + u'.'));
        G->SetValue(r, S.ID->Index(), Variant(k.ID));
        G->SetValue(r, S.IslemID->Index(), Variant(k.ISLEM_ID));
        G->SetValue(r, S.Sec->Index(), Variant(false));
        // An empty date is stored as null, so the cell stays blank instead of showing a zero date.
        G->SetValue(r, S.Tarih->Index(), k.TARIH.isEmpty() ? Variant::null() : Variant(k.TARIH));
        G->SetValue(r, S.BelgeNo->Index(), Variant(k.BELGE_NO));
        G->SetValue(r, S.Tur->Index(), Variant(IslemKoduMetni(TIslemKodlari(k.ISLEM_KODU))));
        G->SetValue(r, S.Vade->Index(), k.VADE.isEmpty() ? Variant::null() : Variant(k.VADE));
        G->SetValue(r, S.Tutar->Index(), Variant(k.TUTAR));
        G->SetValue(r, S.Kalan->Index(), Variant(k.KALAN_TUTAR));
        G->SetValue(r, S.Kapanan->Index(), Variant(0));
        G->SetValue(r, S.IslemKodu->Index(), Variant(k.ISLEM_KODU));
    }
}

void TFinans_Belge_Kapatma::ListeleriHazirla() {
    const QString kod = aCariKodu->EditText().trimmed();
    grAcikBelgeler->BeginUpdate();
    grOdemeler->BeginUpdate();
    std::vector<TAcikKalem> belgeler, odemeler;
    if (!kod.isEmpty()) {
        const TYonler yon = HesapTipiYonleri(HesapTipi());
        // Runs before the two Listele calls, so both lists are read from the links as they stand
        // after it.
        YetimKapatmalariTemizle(Veritabani());
        const bool hepsi = aKapananKayitlarGoster->isChecked();
        belgeler = Listele(Veritabani(), kod, yon.Belgeler, false, hepsi);
        odemeler = Listele(Veritabani(), kod, yon.Odemeler, true, hepsi);
    }
    GridiDoldur(grAcikBelgeler, fBelge, belgeler);
    GridiDoldur(grOdemeler, fOdeme, odemeler);
    grAcikBelgeler->EndUpdate();
    grOdemeler->EndUpdate();
    SecilenBelgeleriHesapla();
    SecilenOdemeleriHesapla();
    // A filled list is not enough, because closed documents are listed too when the box is ticked.
    // Remaining amounts of 0,00 and 0,00 leave the close-all command hidden, while 0,00 and 150,00
    // offer it to a user with the edit right.
    bool acik = false;
    for (const TAcikKalem& k : belgeler)
        acik = acik || k.KALAN_TUTAR > Currency();
    KomutlariGoster(acik);
}

// Returns an entry for each record in grid order, ticked or not, with the tick in Secili. Callers
// must test that flag themselves. The amount handed on is Kalan, what is still open, not the full
// Tutar.
std::vector<TSecim> TFinans_Belge_Kapatma::Secimler(TcxGridTableView* G, const TSutunlar& S) const {
    std::vector<TSecim> r;
    for (int i = 0; i < G->RecordCount(); ++i)
        r.push_back({G->Value(i, S.ID->Index()).toInt(), G->Value(i, S.Kalan->Index()).toCurrency(),
                     G->Value(i, S.Sec->Index()).toBool()});
    return r;
}

bool TFinans_Belge_Kapatma::BelgeSecildiMi() const {
    for (const TSecim& s : Secimler(grAcikBelgeler, fBelge))
        if (s.Secili) return true;
    return false;
}

bool TFinans_Belge_Kapatma::OdemeSecildiMi() const {
    for (const TSecim& s : Secimler(grOdemeler, fOdeme))
        if (s.Secili) return true;
    return false;
}

// Pairs the due date of each ticked row with its remaining amount. A half-paid document of
// 1.000,00 thus enters the average and the total with 500,00.
void TFinans_Belge_Kapatma::SecilenleriHesapla(TcxGridTableView* G, const TSutunlar& S, QLineEdit* Vade,
                                               QLineEdit* Tutar) {
    std::vector<FaizHesaplari::TVadeliTutar> satirlar;
    for (int i = 0; i < G->RecordCount(); ++i)
        if (G->Value(i, S.Sec->Index()).toBool())
            satirlar.push_back(
                {G->Value(i, S.Vade->Index()).toDateTime(), G->Value(i, S.Kalan->Index()).toCurrency()});
    const FaizHesaplari::TOrtalama o = FaizHesaplari::AgirlikliOrtalama(satirlar);
    Vade->setText(TarihMetni(o.Vade));
    Tutar->setText(ParaMetni(o.Toplam));
}

void TFinans_Belge_Kapatma::SecilenBelgeleriHesapla() {
    SecilenleriHesapla(grAcikBelgeler, fBelge, aAcikBelgelerOrtalamaVade, aAcikBelgelerSecilenTutar);
}

void TFinans_Belge_Kapatma::SecilenOdemeleriHesapla() {
    SecilenleriHesapla(grOdemeler, fOdeme, aOdemelerOrtalamaVade, aOdemelerSecilenTutar);
}

void TFinans_Belge_Kapatma::TumunuIsaretle(TcxGridTableView* G, const TSutunlar& S, bool Isaret) {
    // Setting cells from code is followed by an explicit update of totals and commands, the same
    // steps the edit handler takes for a single tick.
    for (int i = 0; i < G->RecordCount(); ++i)
        G->SetValue(i, S.Sec->Index(), Variant(Isaret));
    if (G == grAcikBelgeler)
        SecilenBelgeleriHesapla();
    else
        SecilenOdemeleriHesapla();
    KomutlariGoster(actTumBelgeleriKapat->isVisible());
}

void TFinans_Belge_Kapatma::SecimiKapat() {
    // The right is asked again here: the command can be reached by its shortcut too.
    if (!CariRaporEkranlari::Yetkili(YetkiKontrol::ytDuzelt, kEkranAdi)) return;
    // SecimiEslestir expects the documents first and the payments second, and its pairing is what
    // gets written. The reload afterwards fetches the new remaining amounts and clears the ticks,
    // so the same selection is not left standing for a second run.
    KapatmalariYaz(Veritabani(),
                   SecimiEslestir(Secimler(grAcikBelgeler, fBelge), Secimler(grOdemeler, fOdeme)));
    ListeleriHazirla();
}

void TFinans_Belge_Kapatma::TumBelgeleriKapat() {
    if (!CariRaporEkranlari::Yetkili(YetkiKontrol::ytDuzelt, kEkranAdi)) return;
    if (!Sor(QStringLiteral("Tüm Kayıtlar Kapatılacaktır. Onaylıyor musunuz?"), QStringLiteral("DİKKAT"),
             false))
        return;
    // Closing everything is the ordinary closing with all rows ticked, so the matching, writing
    // and reloading stay in SecimiKapat alone.
    TumunuIsaretle(grAcikBelgeler, fBelge, true);
    TumunuIsaretle(grOdemeler, fOdeme, true);
    SecimiKapat();
}

void TFinans_Belge_Kapatma::KapatmaKaydiSil() {
    if (!CariRaporEkranlari::Yetkili(YetkiKontrol::ytDuzelt, kEkranAdi)) return;
    if (!Sor(QStringLiteral("Seçtiğiniz kayıtların kapatma kayıtları silinecektir. Onaylıyormusunuz?"),
             QStringLiteral("DİKKAT"), false))
        return;
    // Only ticks in the document grid count here; ticked payments have no influence on which links
    // are deleted.
    std::vector<int> idler;
    for (const TSecim& s : Secimler(grAcikBelgeler, fBelge))
        if (s.Secili) idler.push_back(s.ID);
    KapatmaKayitlariniSil(Veritabani(), idler);
    ListeleriHazirla();
}

void TFinans_Belge_Kapatma::KayitlariDuzelt() {
    using namespace Kitaplik;
    if (!CariRaporEkranlari::Yetkili(YetkiKontrol::ytDuzelt, kEkranAdi)) return;
    const std::vector<int> idler = DuzeltilecekBelgeler(Veritabani());
    // Without this exit the user would be asked to confirm a repair that has nothing to work on.
    if (idler.empty()) {
        EkranArayuzu().MesajPenceresi(Variant(QStringLiteral("Düzeltilecek Kayıt Bulunamadı")),
                                      QStringLiteral("DİKKAT !"), mrDikkat1, TMesajDugmeleri{dgTamam},
                                      dgTamam, nullptr);
        return;
    }
    if (!Sor(QStringLiteral("Kayıtlar Düzeltilecektir. Onaylıyormusunuz ?"), QStringLiteral("ONAY"), true))
        return;
    // The namespace is needed: inside this method the plain name finds the member function, which
    // hides the AcikKalemler function of the same name and takes no arguments.
    AcikKalemler::KayitlariDuzelt(Veritabani(), idler);
}

// Flags in Hedef the rows linked to the focused row of Kaynak. Odemeler tells that the source is
// the payment grid and so selects the direction of the lookup. With the focused document linked to
// payments 7 and 9, the payment rows with those IDs get Kapanan 1 and the others stay 0.
void TFinans_Belge_Kapatma::Isaretle(TcxGridTableView* Kaynak, const TSutunlar& KS, TcxGridTableView* Hedef,
                                     const TSutunlar& HS, bool Odemeler) {
    // Both grids are cleared, not just the target, because the marks belong to the latest driving
    // row only. Otherwise marks from an earlier move in the other grid would stay coloured.
    for (TcxGridTableView* g : {grAcikBelgeler, grOdemeler}) {
        const TSutunlar& s = g == grAcikBelgeler ? fBelge : fOdeme;
        for (int i = 0; i < g->RecordCount(); ++i)
            g->SetValue(i, s.Kapanan->Index(), Variant(0));
    }
    const int r = Kaynak->FocusedRecordIndex();
    // With no focused row the marks stay cleared and the database is not asked.
    if (r < 0) return;
    const int id = Kaynak->Value(r, KS.ID->Index()).toInt();
    const std::vector<int> bagli =
        Odemeler ? OdemeIleKapatilanBelgeler(Veritabani(), id) : BelgeyiKapatanOdemeler(Veritabani(), id);
    for (int i = 0; i < Hedef->RecordCount(); ++i)
        if (std::find(bagli.begin(), bagli.end(), Hedef->Value(i, HS.ID->Index()).toInt()) != bagli.end())
            Hedef->SetValue(i, HS.Kapanan->Index(), Variant(1));
    Hedef->update();
}

void TFinans_Belge_Kapatma::BelgeyiKapatanOdemeleriIsaretle() {
    // Under choice 2 the documents are themselves filtered by their Kapanan marks. Marking from a
    // document would reset those marks and take away what the filter shows, so moving within the
    // filtered grid leaves them alone.
    if (aFiltre->currentIndex() != 2) Isaretle(grAcikBelgeler, fBelge, grOdemeler, fOdeme, false);
    if (aFiltre->currentIndex() == 1)
        grOdemeler->Filtering().SetMasterFilter(fOdeme.Kapanan, Variant(1));
    else
        grOdemeler->Filtering().ClearMasterFilter();
}

void TFinans_Belge_Kapatma::OdemeIleKapatilanBelgeleriIsaretle() {
    // Mirror of the case above: under choice 1 the payments are the filtered side, so a focus
    // change among them must not rewrite the marks.
    if (aFiltre->currentIndex() != 1) Isaretle(grOdemeler, fOdeme, grAcikBelgeler, fBelge, true);
    if (aFiltre->currentIndex() == 2)
        grAcikBelgeler->Filtering().SetMasterFilter(fBelge.Kapanan, Variant(1));
    else
        grAcikBelgeler->Filtering().ClearMasterFilter();
}
