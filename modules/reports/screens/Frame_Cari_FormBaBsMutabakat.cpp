/*
 * Compares the purchase and sales document totals of accounts over a period and prints a
 * reconciliation form for the focused account. Hazirla queries both lists with the same
 * conditions, keeps them in fBa and fBs and copies them into the grids of the two tabs. Grid
 * record i and vector element i must stay the same row, because FormBaBsKaydiHazirla goes from the
 * focused record back to the vector. Its result feeds the form's one-row table, the report
 * variables and the jump to the account's movements. A change of the dates, the limit or the
 * integrated choice empties vectors and grids together.
 */
#include "modules/reports/screens/Frame_Cari_FormBaBsMutabakat.h"

#include "core/db/KayitIslemleriArayuzu.h"
#include "core/db/KitaplikCari.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/ProgramAyarlari.h"
#include "core/lib/TarihAraliklari.h"
#include "core/schema/KodListeleri.h"
#include "modules/accounts/screens/CariRaporCercevesi.h"
#include "modules/accounts/screens/Frame_Hareketler.h"
#include "modules/common/Ortak.h"
#include "modules/documents/RaporAcicilari.h"
#include "modules/reports/screens/AcilisHazirligi.h"
#include "modules/reports/screens/ListeBaskisi.h"
#include "modules/reports/screens/RaporTablosu.h"
#include "platform/report/ReportObjects.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/FiltreBandi.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/KavDataListeleri.h"
#include "ui/framework/KumSaatiKapsami.h"
#include "ui/framework/ListeSutunlari.h"
#include "ui/framework/VxDateEdit.h"

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLocale>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Stored from zero, so month m is at m - 1. The month combo box is filled from the same array
// after one extra first item, which makes its index equal the month number.
const char* const kAylar[] = {"Ocak",   "Şubat",   "Mart",  "Nisan", "Mayıs", "Haziran",
                              "Temmuz", "Ağustos", "Eylül", "Ekim",  "Kasım", "Aralık"};

int CalismaYili() {
    const int y = Kitaplik::Oturum().FirmaYili.CalismaYili;
    // Without a working year of the firm, zero or below, the current calendar year is used.
    return y > 0 ? y : QDate::currentDate().year();
}

QString TarihMetin(TDateTime T) {
    return T.isEmpty() ? QString() : T.toQDate().toString(QStringLiteral("dd.MM.yyyy"));
}

// The country column's names: the program's country list by code, read once; without its data
// file Türkiye alone.
TcxImageComboBoxProperties& UlkeListesi() {
    // The function-local static is built on the first call and then shared by both grids. A failed
    // read is therefore not tried again while the program runs.
    static TcxImageComboBoxProperties p = [] {
        KodListeleri::TKodListeleri l;
        try {
            KodListeleri::YardimciAlanlarEkle(l);
        } catch (const std::exception&) {
        }
        // An exception above may leave the list empty. One entry, code 52, is then added so that
        // the column can still show that country by name.
        if (l.luUlkeKodlari.Satirlar.isEmpty())
            l.luUlkeKodlari.ListeyeEkle(l.luUlkeKodlari.ListeTuru, 52, QStringLiteral("TÜRKİYE"));
        TcxImageComboBoxProperties u;
        // Add takes the shown name first and the stored code second.
        for (const KodListeleri::TListeSatiri& r : l.luUlkeKodlari.Satirlar)
            u.Add(r.AlanAdi, r.AlanKodu);
        return u;
    }();
    return p;
}

// The purchases' and the sales' lists, each its kind of the table.
constexpr unsigned kBa = MurvaExpress::SutunTurleri(FormBaBs::flBa),
                   kBs = MurvaExpress::SutunTurleri(FormBaBs::flBs);
// The order of this table is also the order of the values in Doldur, which writes by column
// number. Fourteen columns are common and each kind adds its own count and amount, so either grid
// has sixteen. The amount must stay last, because KurGrid puts the footer sum on the last column.
constexpr MurvaExpress::TListeSutunu kListeSutunlari[] = {
    {.Alan = "SN", .Baslik = u"Sn.", .Genislik = 120},
    {.Alan = "GRUPLAMA", .Baslik = u"GRUPLAMA", .Gorunur = false, .Genislik = 120},
    {.Alan = "KODU", .Baslik = u"Cari Kodu", .Gorunur = false, .Genislik = 120},
    {.Alan = "UNVAN", .Baslik = u"Firma Unvanı", .Genislik = 240},
    {.Alan = "VKNNO", .Baslik = u"Vergi Tc Kimlik No", .Genislik = 120},
    {.Alan = "ULKE",
     .Baslik = u"Ülke",
     .Tur = "Integer",
     .Genislik = 120,
     .Hazirla = [](TcxGridColumn* c) { KavData::ListeSutunu(c, UlkeListesi()); }},
    {.Alan = "CEPTEL1", .Baslik = u"Cep Telefonu", .Gorunur = false, .Genislik = 120},
    {.Alan = "CEPTEL2", .Baslik = u"Cep Telefonu 2", .Gorunur = false, .Genislik = 120},
    {.Alan = "ISTEL1", .Baslik = u"İş Telefonu", .Genislik = 120},
    {.Alan = "ISTEL2", .Baslik = u"İş Telefonu 2", .Gorunur = false, .Genislik = 120},
    {.Alan = "FAKS1", .Baslik = u"Faks No 1", .Gorunur = false, .Genislik = 120},
    {.Alan = "FAKS2", .Baslik = u"Faks No 2", .Gorunur = false, .Genislik = 120},
    {.Alan = "FIRMA_YETKILI", .Baslik = u"Firma Yetkilisi", .Gorunur = false, .Genislik = 120},
    {.Alan = "MUHASEBE_YETKILI", .Baslik = u"Muhasebe Yetkilisi", .Genislik = 120},
    {.Alan = "BASAYI", .Baslik = u"Alış Belge Sayısı", .Tur = "Integer", .Genislik = 120, .Turler = kBa},
    {.Alan = "BSSAYI", .Baslik = u"Satış Belge Sayısı", .Tur = "Integer", .Genislik = 120, .Turler = kBs},
    {.Alan = "BA",
     .Baslik = u"Alış Belge Tutarı (KDV Hariç)",
     .Tur = "Currency",
     .Genislik = 120,
     .Bicim = "0,00;-0,00",
     .Turler = kBa},
    {.Alan = "BS",
     .Baslik = u"Satış Belge Tutarı KDV Hariç",
     .Tur = "Currency",
     .Genislik = 120,
     .Bicim = "0,00;-0,00",
     .Turler = kBs},
};

QString AyYil(TDateTime T) {
    if (T.isEmpty()) return QString();
    const QDate d = T.toQDate();
    // Gives "Mart/2024" for any day in March 2024.
    return QString::fromUtf8(kAylar[d.month() - 1]) + u'/' + QString::number(d.year());
}

} // namespace

TCari_FormBaBsMutabakat::TCari_FormBaBsMutabakat(QWidget* Parent) : TOlcekliFrame(Parent) {
    setObjectName(QStringLiteral("TCari_FormBaBsMutabakat"));
    // TarihAraligi is the key under which ListeDegiskenleri gives the period, so the two have to
    // be named alike.
    fListeTasarimi = std::make_unique<ListeBaskisi::TListeTasarimi>(
        QList<ListeBaskisi::TKriter>{{QStringLiteral("Dönemi"), QStringLiteral("TarihAraligi")}});
    FrameKontrol1 = new TFrameKontrol(this);
    FrameKontrol1->Baslik = QStringLiteral("FORM BA-BS MUTABAKAT");
    FrameKontrol1->RaporAdi = QStringLiteral("FormBaBsMutabakat");
    FrameKontrol1->Komutlar = TFrameKomutlari{fkHazirla, fkYazdir, fkDetaylar, fkBul};
    FrameKontrol1->YazdirmaAyarlari.OtomatikYazdir = true;

    auto* dikey = new QVBoxLayout(this);
    auto* filtre = new QGroupBox(QStringLiteral("Dönem"), this);
    auto* satir = new QHBoxLayout(filtre);
    aDonem = new QComboBox(filtre);
    aDonem->setObjectName(QStringLiteral("aDonem"));
    // The free date range takes index 0, so January is 1 and December 12. DonemSec uses the index
    // as the month without converting it.
    aDonem->addItem(QStringLiteral("Özel Tarih Aralığı"));
    for (const char* a : kAylar)
        aDonem->addItem(QString::fromUtf8(a));
    aTarih1 = new MurvaExpress::TvxDateEdit(filtre);
    aTarih2 = new MurvaExpress::TvxDateEdit(filtre);
    aFaturaLimiti = new QDoubleSpinBox(filtre);
    aFaturaLimiti->setRange(0, 999999999999.0);
    aFaturaLimiti->setDecimals(2);
    aEntegre = new QComboBox(filtre);
    // The second argument is the value Hazirla passes on: an empty text for no restriction, E or H
    // for the two others.
    aEntegre->addItem(QStringLiteral("Tümü"), QString());
    aEntegre->addItem(QStringLiteral("Entegre Onaylı"), QStringLiteral("E"));
    aEntegre->addItem(QStringLiteral("Entegre Onaysız"), QStringLiteral("H"));
    // The period's list, its two dates beside it, then the limit over the "integrated" choice.
    auto* form = new QFormLayout;
    satir->addLayout(form);
    satir->addWidget(aTarih1);
    satir->addWidget(aTarih2);
    auto* form2 = new QFormLayout;
    satir->addLayout(form2);
    using T = TCari_FormBaBsMutabakat;
    using MurvaExpress::HazirAlan;
    // The widgets already exist at this point; the table only gives each one its group and its
    // label.
    static constexpr MurvaExpress::TFiltreSatiri<T> kKriterler[] = {
        HazirAlan<T>(u"Dönem", u"Dönem", &T::aDonem),
        HazirAlan<T>(u"Sınır", u"Limit", &T::aFaturaLimiti),
        HazirAlan<T>(u"Sınır", u"Entegre", &T::aEntegre),
    };
    MurvaExpress::TFiltreBandi bant(this, satir);
    // The forms are registered under the group names used in kKriterler and before Kur, which
    // places the rows into them. A group name changed in one place has to be changed in the other.
    bant.GrupFormu(QStringLiteral("Dönem"), form);
    bant.GrupFormu(QStringLiteral("Sınır"), form2);
    bant.Kur(std::span<const MurvaExpress::TFiltreSatiri<T>>(kKriterler), this);
    satir->addStretch(1);
    dikey->addWidget(filtre);
    Sekmeler = new QTabWidget(this);
    // The purchases must be the first tab and the sales the second, as AktifListe derives the list
    // from the tab's index.
    grListeBA = KurGrid(FormBaBs::flBa);
    grListeBS = KurGrid(FormBaBs::flBs);
    Sekmeler->addTab(grListeBA, QString());
    Sekmeler->addTab(grListeBS, QString());
    dikey->addWidget(Sekmeler, 1);
    // The tabs are added without a text. Their captions contain the record counts, so both grids
    // have to exist first.
    BasliklariYaz();

    auto* liste = new QAction(QStringLiteral("Listeyi Yazdır"), this);
    liste->setObjectName(QStringLiteral("Islem_ListeyiYazdir"));
    liste->setShortcut(QKeySequence(Qt::ALT | Qt::Key_L));
    // The shortcut works only while the focus is inside this screen, so the same key can serve
    // another open screen.
    liste->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(liste, &QAction::triggered, this, [this] {
        // The grid is chosen when the command runs and captured by value, so the report keeps the
        // list that was on show when printing began.
        TcxGridTableView* g = AktifListe() == FormBaBs::flBa ? grListeBA : grListeBS;
        FrxPreview::RaporYazdir(
            [this, g] {
                FrxCxReport::TfrxcxReport* r = FrxPreview::AktifRapor();
                if (!r) return;
                const QMap<QString, Variant> d = ListeDegiskenleri();
                fListeTasarimi->Uygula(*r, g, d);
                // Passes on every entry of the map, so a variable added to ListeDegiskenleri
                // reaches the report without a change here.
                for (auto it = d.constBegin(); it != d.constEnd(); ++it)
                    r->Degisken(it.key(), it.value());
            },
            FrxPreview::rptProgram, QStringLiteral("Form BaBs Listesi.fr3"),
            QStringLiteral("Form Ba Bs Listesi"), g->Site(), nullptr, fryYazdir);
    });
    addAction(liste);
    addAction(CariRaporEkranlari::YardimVideosuEylemi(this, FrameKontrol1->Baslik));

    FrameKontrol1->OnKomutHazirla = [this](QObject*) { Hazirla(); };
    // Runs at the start of each print and points the settings at the grid of the tab then open. A
    // control set once in the constructor would keep printing the same list after a change of tab.
    FrameKontrol1->OnKomutYazdirBasladi = [this](QObject*, bool&) {
        FrameKontrol1->YazdirmaAyarlari.cxControl =
            AktifListe() == FormBaBs::flBa ? grListeBA->Site() : grListeBS->Site();
    };
    // The field order is repeated by the record in FormBaBsTablosunuDoldur, where the values are
    // given by position.
    memFormBABS = new TRaporTablosu(QStringLiteral("memFormBABS"), QStringLiteral("Form BaBs Değerler"),
                                    {QStringLiteral("CARI_KOD"), QStringLiteral("BASAYI"),
                                     QStringLiteral("BA"), QStringLiteral("BSSAYI"), QStringLiteral("BS")},
                                    this);
    FrameKontrol1->OnRaporDegiskenleriniDoldur = [this](QObject*) {
        FrxCxReport::TfrxcxReport* r = FrxPreview::AktifRapor();
        if (!r) return;
        // The form's data set and design are prepared before the variables are set. Both take
        // their figures from the same focused row, so the table and the variables agree.
        MutabakatFormunuHazirla(*r);
        const QMap<QString, Variant> d = RaporDegiskenleri();
        for (auto it = d.constBegin(); it != d.constEnd(); ++it)
            r->Degisken(it.key(), it.value());
    };
    FrameKontrol1->OnKomutDetaylar = [this](QObject*) {
        const FormBaBs::TMutabakat m = FormBaBsKaydiHazirla();
        // The code is empty when no row is focused, and then nothing opens. A double click in
        // either grid comes through here too.
        if (!m.CARI_KOD.isEmpty()) Cari_HareketlerOrnegi()->Ac(m.CARI_KOD);
    };
    FrameKontrol1->OnKomutBul = [this](QObject*) {
        (AktifListe() == FormBaBs::flBa ? grListeBA : grListeBS)->ShowFindPanel();
    };

    // The signals are connected only after the boxes have been filled, so adding the items does
    // not set dates or empty lists.
    connect(aDonem, &QComboBox::currentIndexChanged, this, [this](int i) { DonemSec(i); });
    aTarih1->Properties()->OnChange = [this](TcxCustomEdit*) { BaBsListeleriniTemizle(); };
    aTarih2->Properties()->OnChange = [this](TcxCustomEdit*) { BaBsListeleriniTemizle(); };
    connect(aFaturaLimiti, &QDoubleSpinBox::valueChanged, this, [this] { BaBsListeleriniTemizle(); });
    connect(aEntegre, &QComboBox::currentIndexChanged, this, [this] { BaBsListeleriniTemizle(); });

    // The previous month, but at least January.
    aDonem->setCurrentIndex(std::max(1, QDate::currentDate().month() - 1));
    // In March the index is 2 and in January it is held at 1, because index 0 would mean free
    // dates. The month comes from today but the year from CalismaYili: opened in March 2025 with
    // working year 2024, the screen starts with February 2024.
    DonemSec(aDonem->currentIndex());
    Variant sinir;
    try {
        ProgramAyarlari::AyarDegeriOku(19, sinir); // FORMBABA_SINIR
    } catch (...) {
        sinir = Variant::null(); // no settings: no limit
    }
    // An empty setting gives 0. The value is set before the first preparation, since a change of
    // the limit empties the lists.
    aFaturaLimiti->setValue(sinir.isNullOrEmpty() ? 0 : sinir.toCurrency().toDouble());
    // Prepared on opening with the limit already in place.
    RaporAcilisi::AcilistaHazirla(FrameKontrol1);
}

void TCari_FormBaBsMutabakat::MutabakatFormunuHazirla(FrxCxReport::TfrxcxReport& Rapor) {
    // The table comes first, because the account code used below is read from its first record.
    FormBaBsTablosunuDoldur();
    // The built-in form is drawn only into a report without pages; a design that is already loaded
    // stays as it is. The second argument says whether the account's data set will be available
    // for the title and address lines.
    if (Rapor.pageCount() == 0) MutabakatFormuTasarimi(Rapor, OrtakIslemler::Ortak != nullptr);
    // The report may already have the table from an earlier run or from its design, so it is
    // looked up by name before it is added.
    if (!Rapor.dataSets().find(memFormBABS->UserName)) Rapor.dataSets().add(memFormBABS);
    const QString kod = memFormBABS->Satirlar.empty() ? QString() : memFormBABS->Satirlar[0][0].toString();
    // The account's report data set, and the preview mails the form to that account only.
    if (OrtakIslemler::Ortak) {
        // The account is opened even with an empty code, so the shared data set follows the
        // present selection and not the one before.
        OrtakIslemler::RaporCariAc(kod);
        const QString cari = QStringLiteral("Cari Hesap");
        if (report::ReportDataSet* ds = OrtakIslemler::Ortak->Raporlar.Rapor.dataSets().find(cari))
            if (!Rapor.dataSets().find(cari)) Rapor.dataSets().add(ds);
    } else {
        // The recipients are emptied before the account is looked up. Without a focused row or a
        // readable account the list then stays empty, and the form is not addressed to the account
        // printed before.
        MurvaDB::KayitIslemleriArayuzu().OnizlemePostaAlicilariniAyarla({});
        Kitaplik::TCariKaydi k;
        if (!kod.isEmpty() && Kitaplik::CariKaydiOku(kod, 0, k)) Kitaplik::CariPostaAlicilariniAyarla(k);
    }
}

void TCari_FormBaBsMutabakat::MutabakatFormuTasarimi(FrxCxReport::TfrxcxReport& Rapor, bool CariVerisi) {
    Rapor.YerlesikTasarim = true;
    report::ReportPage* p = Rapor.addPage(QStringLiteral("Page1"));
    const QString ds = memFormBABS->UserName;
    const auto alan = [&ds](const char* Ad) { return report::fieldText(ds, QLatin1String(Ad)); };
    report::Band* b = p->addBand(report::BandKind::MasterData, QStringLiteral("MasterData1"));
    // The band repeats for each record of its data set. The table always holds exactly one, so the
    // form appears once.
    b->DataSet = memFormBABS;
    b->DataSetName = ds;
    b->Height = 120;
    double ust = 0;
    // Places one text line at the present height and moves ust down by its height plus 1. The
    // heading of height 8 starts at 0, the period line at 9 and the account line at 17, so a line
    // can be added or left out without recalculating the others.
    const auto metin = [&](const QString& Ad, const QString& Yazi, double Yukseklik = 7, bool Kalin = false) {
        auto* t = report::addText(b, Ad, Yazi, 0, ust, 180, Yukseklik);
        if (Kalin) report::asBold(t);
        ust += Yukseklik + 1;
        return t;
    };
    metin(QStringLiteral("mBaslik"), QStringLiteral("FORM BA / FORM BS MUTABAKAT FORMU"), 8, true)
        ->Alignment = Qt::AlignHCenter | Qt::AlignTop;
    // Both placeholders are report variables, not table fields, and are filled from
    // RaporDegiskenleri under the same names.
    metin(QStringLiteral("mDonem"), QStringLiteral("Dönemi : [Donemi]    Tarih : [Tarih]"));
    metin(QStringLiteral("mCari"), QStringLiteral("Cari Hesap : ") + alan("CARI_KOD"));
    // The account's title and address from the account report data set, when there is one.
    if (CariVerisi) {
        // These two lines take 8 and 11 units, so the paragraph after them starts at 44 with the
        // account data and at 25 without it.
        metin(QStringLiteral("mCariUnvani"), QStringLiteral("[<Cari Hesap.\"UNVANI\">]"), 7, true);
        metin(QStringLiteral("mCariAdresi"), QStringLiteral("[<Cari Hesap.\"TAM_ADRES\">]"), 10);
    }
    metin(
        QStringLiteral("mMetin"),
        QStringLiteral("Yukarıda belirtilen dönemde firmanızla aramızdaki belgelerin sayısı ve KDV hariç "
                       "tutarları aşağıdadır. Kayıtlarınızla uyuşup uyuşmadığını bildirmenizi rica ederiz."),
        14);
    // The table's figures are used here as fields; an account found in only one of the lists still
    // gets both lines.
    metin(QStringLiteral("mBa"), QStringLiteral("Form Ba (Alışlar) : ") + alan("BASAYI") +
                                     QStringLiteral(" Adet   ") + alan("BA") + QStringLiteral(" TL"));
    metin(QStringLiteral("mBs"), QStringLiteral("Form Bs (Satışlar) : ") + alan("BSSAYI") +
                                     QStringLiteral(" Adet   ") + alan("BS") + QStringLiteral(" TL"));
}

// Defined here, where TListeTasarimi is a complete type, as the unique_ptr member needs that to
// delete its object.
TCari_FormBaBsMutabakat::~TCari_FormBaBsMutabakat() = default;

TcxGridTableView* TCari_FormBaBsMutabakat::KurGrid(FormBaBs::TListe Liste) {
    const bool ba = Liste == FormBaBs::flBa;
    auto* g = new TcxGridTableView(this); // reparented into its tab
    g->setObjectName(ba ? QStringLiteral("grListeBA") : QStringLiteral("grListeBS"));
    g->SetShowFooter(true);
    g->SetEditing(false);
    // The kind passed as Tur picks the columns from the shared table: the purchase grid gets
    // BASAYI and BA, the sales grid BSSAYI and BS.
    MurvaExpress::SutunlariKur(g, kListeSutunlari, {.Tur = Liste});
    // The last column is the amount in both grids, since BA and BS each come last among the
    // columns of their kind.
    g->AddFooterSummary(g->Columns(g->ColumnCount() - 1), skSum, QStringLiteral(",0;-,0"));
    // Column 3 is the firm's title, counting from 0 and including the hidden columns before it. A
    // column inserted ahead of it would move this count.
    if (ba) g->AddFooterSummary(g->Columns(3), skCount, QStringLiteral("# Adet"));
    g->OnDblClick = [this](TcxGridTableView*) { FrameKontrol1->Detaylar(); };
    return g;
}

FormBaBs::TListe TCari_FormBaBsMutabakat::AktifListe() const {
    // Any index other than 1 counts as the purchases, also when no tab is current.
    return Sekmeler->currentIndex() == 1 ? FormBaBs::flBs : FormBaBs::flBa;
}

void TCari_FormBaBsMutabakat::DonemSec(int Ay) {
    if (Ay <= 0) return; // free dates: the editors stay as they are
    const QDate ilk(CalismaYili(), Ay, 1);
    aTarih1->SetDate(TDateTime::fromQDate(ilk));
    // The last day is found by going to the first of the next month and one day back, which
    // handles month lengths and leap years: 1 February 2024 gives 1 March, then 29 February. For
    // December the step crosses into the next year and returns to the 31st.
    aTarih2->SetDate(TDateTime::fromQDate(ilk.addMonths(1).addDays(-1)));
    // Empties the lists directly, whether or not the two editors report a change.
    BaBsListeleriniTemizle();
}

void TCari_FormBaBsMutabakat::BasliklariYaz() {
    // The counts come from the grids, so this has to run after they are filled to show the present
    // numbers.
    Sekmeler->setTabText(0, FormBaBs::SekmeBasligi(FormBaBs::flBa, grListeBA->RecordCount()));
    Sekmeler->setTabText(1, FormBaBs::SekmeBasligi(FormBaBs::flBs, grListeBS->RecordCount()));
}

void TCari_FormBaBsMutabakat::BaBsListeleriniTemizle() {
    // Vectors and grids are emptied together. If only the grids were, a later focus index could be
    // matched with rows of the former period.
    fBa.clear();
    fBs.clear();
    grListeBA->SetRecordCount(0);
    grListeBS->SetRecordCount(0);
}

void TCari_FormBaBsMutabakat::Doldur(TcxGridTableView* g, const std::vector<FormBaBs::TSatir>& Satirlar) {
    g->BeginUpdate();
    g->SetRecordCount(0);
    int n = 0;
    for (const FormBaBs::TSatir& s : Satirlar) {
        const int r = g->AppendRecord();
        // One value for each column of the grid, in the order of kListeSutunlari with the other
        // kind's two columns left out. The last two are the count and the amount of whichever list
        // is being filled, and the first is the running number as "1.", "2." and so on.
        const Variant d[] = {Variant(QString::number(++n) + u'.'),
                             Variant(s.GRUPLAMA),
                             Variant(s.KODU),
                             Variant(s.UNVAN),
                             Variant(s.VKNNO),
                             Variant(s.ULKE),
                             Variant(s.CEPTEL1),
                             Variant(s.CEPTEL2),
                             Variant(s.ISTEL1),
                             Variant(s.ISTEL2),
                             Variant(s.FAKS1),
                             Variant(s.FAKS2),
                             Variant(s.FIRMA_YETKILI),
                             Variant(s.MUHASEBE_YETKILI),
                             Variant(s.Sayi),
                             Variant(s.Tutar)};
        for (int i = 0; i < int(std::size(d)); ++i)
            g->SetValue(r, i, d[i]);
    }
    g->EndUpdate();
}

void TCari_FormBaBsMutabakat::Hazirla() {
    const TDateTime t1 = aTarih1->Date(), t2 = aTarih2->Date();
    // The range is checked only when both dates are given. If the check fails the method ends
    // before any query, and the lists keep what they held; a blank date skips the check and goes
    // to the query as it is.
    if (!t1.isEmpty() && !t2.isEmpty() && !TarihAraliklari::TarihAraligiKontrol(t1, t2)) return;
    const MurvaExpress::TKumSaatiKapsami kumSaati(QStringLiteral("Hazırlanıyor..."));
    FormBaBs::TKosullar k;
    k.Tarih1 = t1;
    k.Tarih2 = t2;
    // The spin box works with double, while the query takes the limit as Currency; 0 is passed on
    // like any other limit.
    k.Limit = Currency::fromDouble(aFaturaLimiti->value());
    k.Entegre = aEntegre->currentData().toString();
    // Both lists are always read with the same conditions, whichever tab is open, because the form
    // sets an account's purchases against its sales.
    fBa = FormBaBs::Listele(CariRaporEkranlari::Veritabani(), FormBaBs::flBa, k);
    fBs = FormBaBs::Listele(CariRaporEkranlari::Veritabani(), FormBaBs::flBs, k);
    // The lists are emptied by the date editors' change only, so filling them keeps the rows.
    Doldur(grListeBA, fBa);
    Doldur(grListeBS, fBs);
    // Comes after both grids are filled, as the captions show their record counts.
    BasliklariYaz();
}

FormBaBs::TMutabakat TCari_FormBaBsMutabakat::FormBaBsKaydiHazirla() const {
    const FormBaBs::TListe aktif = AktifListe();
    const TcxGridTableView* g = aktif == FormBaBs::flBa ? grListeBA : grListeBS;
    const std::vector<FormBaBs::TSatir>& satirlar = aktif == FormBaBs::flBa ? fBa : fBs;
    const int r = g->FocusedRecordIndex();
    // The focused record number serves directly as an index into the vector, which holds because
    // Doldur adds one record for each row in the same order. A negative number, or one past the
    // end, gives an empty record with no account code, and the callers test for that code.
    if (r < 0 || r >= int(satirlar.size())) return {};
    // The row comes from the open list and the other list is passed beside it, so that one record
    // can carry both the purchase and the sales figures.
    return FormBaBs::MutabakatKaydi(satirlar[size_t(r)], aktif, aktif == FormBaBs::flBa ? fBs : fBa);
}

void TCari_FormBaBsMutabakat::FormBaBsTablosunuDoldur() {
    const FormBaBs::TMutabakat m = FormBaBsKaydiHazirla();
    // The table is emptied and gets a single new record, even when no row is focused. The code is
    // then empty, but the form still has a record to print.
    memFormBABS->Satirlar.clear();
    memFormBABS->Satirlar.push_back({QVariant(m.CARI_KOD), QVariant(m.BASAYI), QVariant(m.BA.toDouble()),
                                     QVariant(m.BSSAYI), QVariant(m.BS.toDouble())});
}

QMap<QString, Variant> TCari_FormBaBsMutabakat::RaporDegiskenleri() const {
    QMap<QString, Variant> v;
    // Read anew from the focused row, so the variables match the table as long as the focus does
    // not move between the two calls.
    const FormBaBs::TMutabakat m = FormBaBsKaydiHazirla();
    v.insert(QStringLiteral("CARI_KOD"), Variant(m.CARI_KOD));
    v.insert(QStringLiteral("BASAYI"), Variant(m.BASAYI));
    v.insert(QStringLiteral("BA"), Variant(m.BA));
    v.insert(QStringLiteral("BSSAYI"), Variant(m.BSSAYI));
    v.insert(QStringLiteral("BS"), Variant(m.BS));
    v.insert(QStringLiteral("Tarih"),
             Variant(TarihMetin(aTarih1->Date()) + QStringLiteral(" - ") + TarihMetin(aTarih2->Date())));
    // Only the first date names the period: 15.03.2024 to 20.04.2024 gives "Mart/2024", while the
    // variable Tarih above shows both dates in full.
    v.insert(QStringLiteral("Donemi"), Variant(AyYil(aTarih1->Date())));
    return v;
}

QMap<QString, Variant> TCari_FormBaBsMutabakat::ListeDegiskenleri() const {
    QMap<QString, Variant> v;
    // The printed list is headed with the caption of the open tab, so it carries the text that
    // BasliklariYaz last gave it.
    v.insert(QStringLiteral("RaporAdi"), Variant(Sekmeler->tabText(Sekmeler->currentIndex())));
    v.insert(QStringLiteral("TarihAraligi"), Variant(AyYil(aTarih1->Date())));
    return v;
}
