/*
 * Builds a trial balance in a three-band grid and hands what it shows to printing, export and the
 * subsidiary ledger. Secenekler gathers the choices above the grid, Liste runs the calculation
 * with them and writes rows and totals, and the later steps read the grid's cells instead of
 * calculating again. Hidden columns carry the codes and flags that drawing, printing and the
 * ledger command need, so they must be filled with every row. Printing lists first when nothing
 * has been listed yet, copies the cells into the data set fMizan and binds it to the report in the
 * frame's report event.
 */
#include "modules/ledger/screens/Form_MuhMizan.h"

#include "modules/documents/screens/RaporDosyalari.h"
#include "modules/ledger/screens/DefterEkranlari.h"
#include "platform/report/DataSets.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/ListeSutunlari.h"
#include "ui/framework/MurvaExpressEditors.h"
#include "ui/framework/VxTarihAraligi.h"
#include "ui/framework/cxGridUtils.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

using namespace MurvaExpress;
using namespace DefterEkranlari;

namespace {

// The value of an entry is its index in Metinler, not its text. Secenekler casts that index to an
// enum, so the texts must stand in the order of the enum's values: in aEntegreTipi "Entegresiz" is
// the third text and gives 2.
TvxImageComboBox* Secim(QWidget* Sahip, const char* Ad, const QStringList& Metinler, int Varsayilan) {
    auto* c = new TvxImageComboBox(Sahip);
    c->setObjectName(QString::fromLatin1(Ad));
    for (int i = 0; i < Metinler.size(); ++i)
        c->Properties()->Add(Metinler[i], Variant(i));
    c->SetEditValue(Variant(Varsayilan));
    c->setMinimumWidth(150);
    return c;
}

// The amounts' band: their footer cells hold the trial balance's own totals, written by the screen.
constexpr TListeSutunu Tutar(const char* Alan, const char16_t* Baslik) {
    // TutarSutunu asks for a sum over the rows. It is taken off here and a plain footer cell kept,
    // because the rows are a tree: 500.00 on a parent and the same 500.00 on its child would sum
    // to 1000.00.
    TListeSutunu s = TutarSutunu(Alan, Baslik, 110);
    s.Toplam = skNone;
    s.Altlik = true;
    s.Bant = 1;
    return s;
}
// The system band's hidden columns, read by the drawing and the printing.
constexpr TListeSutunu Sistem(const char* Alan, const char16_t* Baslik, const char* Tur) {
    return {.Alan = Alan, .Baslik = Baslik, .Tur = Tur, .Gorunur = false, .Genislik = 90, .Bant = 2};
}

// The chosen entry's value as a number. An empty or non-numeric value fails the conversion and
// gives 0, the value of the first entry.
int Deger(const TvxImageComboBox* c) {
    bool ok = false;
    const int v = c->EditValue().toString().toInt(&ok);
    return ok ? v : 0;
}

// The print data of the grid, in record order: "Hesap_Adi", the four amounts (0 for an empty cell),
// "Kebir" and "Muavin".
class TMizanVeriSeti final : public report::ReportDataSet {
public:
    // These names are what a report can ask for. A name added here also needs a branch in
    // GetValue, and one in GetFieldType unless it is numeric.
    TMizanVeriSeti() {
        UserName = QStringLiteral("tbMizan");
        Name = QStringLiteral("tbMizan");
        Fields = {QStringLiteral("Hesap_Adi"),   QStringLiteral("Borc"),          QStringLiteral("Alacak"),
                  QStringLiteral("Borc_Bakiye"), QStringLiteral("Alacak_Bakiye"), QStringLiteral("Kebir"),
                  QStringLiteral("Muavin")};
    }
    int RecordCount() override { return int(Satirlar.size()); }
    // Reads the current record, RecNo. Outside 0 to RecordCount() - 1, which is every position
    // while Satirlar is empty, the result is an invalid QVariant, as it is for an unknown field.
    QVariant GetValue(const QString& Alan) override {
        if (RecNo < 0 || RecNo >= RecordCount()) return {};
        const MuhMizan::TMizanYazdirmaSatiri& s = Satirlar[size_t(RecNo)];
        // QString::toLower ignores the locale, so "BORC_BAKIYE" becomes "borc_bakiye" under
        // Turkish settings too. The names compared below must be written in lower case.
        const QString a = Alan.toLower();
        if (a == u"hesap_adi") return s.Hesap_Adi;
        if (a == u"borc") return s.Borc.toDouble();
        if (a == u"alacak") return s.Alacak.toDouble();
        if (a == u"borc_bakiye") return s.Borc_Bakiye.toDouble();
        if (a == u"alacak_bakiye") return s.Alacak_Bakiye.toDouble();
        if (a == u"kebir") return s.Kebir;
        if (a == u"muavin") return s.Muavin;
        return {};
    }
    // Amounts are turned into text from the Currency itself, not from the double that GetValue
    // returns. The account text and the two flags go to the base class.
    QString GetDisplayText(const QString& Alan) override {
        if (RecNo < 0 || RecNo >= RecordCount()) return {};
        const MuhMizan::TMizanYazdirmaSatiri& s = Satirlar[size_t(RecNo)];
        const QString a = Alan.toLower();
        if (a == u"borc") return s.Borc.toString();
        if (a == u"alacak") return s.Alacak.toString();
        if (a == u"borc_bakiye") return s.Borc_Bakiye.toString();
        if (a == u"alacak_bakiye") return s.Alacak_Bakiye.toString();
        return report::ReportDataSet::GetDisplayText(Alan);
    }
    // A name that is neither the account text nor one of the flags counts as numeric, which fits
    // the four amounts.
    report::FieldType GetFieldType(const QString& Alan) override {
        const QString a = Alan.toLower();
        if (a == u"hesap_adi") return report::fftString;
        if (a == u"kebir" || a == u"muavin") return report::fftBoolean;
        return report::fftNumeric;
    }
    std::vector<MuhMizan::TMizanYazdirmaSatiri> Satirlar;
};

} // namespace

// Builds the choices, then the grid, then the commands. From the grid on the order matters: the
// search and drawing settings use the column members that SutunlariKur sets, and the frame's
// controls need the view's site.
TMuhMizan::TMuhMizan(QWidget* parent) : TOlcekliFrame(parent) {
    setObjectName(QStringLiteral("MuhMizan"));
    FrameKontrol1 = RaporKontrolu(this, QStringLiteral("MİZAN"), QStringLiteral("Mizan"));

    auto* ana = new QVBoxLayout(this);
    auto* bant = new QHBoxLayout;
    ana->addLayout(bant);
    auto* donem = new QGroupBox(QStringLiteral("DÖNEM"), this);
    auto* dl = new QVBoxLayout(donem);
    aTarih = new TvxTarihAraligi(donem);
    aTarih->setObjectName(QStringLiteral("aTarih"));
    DefterDonemleriniKur(aTarih);
    dl->addWidget(aTarih);
    auto* dil = new QHBoxLayout;
    dil->addWidget(new QLabel(QStringLiteral("Dil :"), donem));
    aRaporDili =
        Secim(donem, "aRaporDili",
              {QStringLiteral("Türkçe"), QStringLiteral("İngilizce"), QStringLiteral("Diğer Dil")}, 0);
    dil->addWidget(aRaporDili);
    dl->addLayout(dil);
    bant->addWidget(donem);

    auto* aralik = new QGroupBox(QStringLiteral("Hesap Aralığı"), this);
    auto* al = new QVBoxLayout(aralik);
    aHesap1 = new TvxHesapKodu(aralik);
    aHesap1->setObjectName(QStringLiteral("aHesap1"));
    aHesap2 = new TvxHesapKodu(aralik);
    aHesap2->setObjectName(QStringLiteral("aHesap2"));
    al->addWidget(aHesap1);
    al->addWidget(aHesap2);
    bant->addWidget(aralik);

    auto* secenek = new QGroupBox(QStringLiteral("Mizan Seçenekleri"), this);
    auto* sl = new QVBoxLayout(secenek);
    MizanSecenekleri = Secim(secenek, "MizanSecenekleri", MuhMizan::MizanSecenekleriMetinleri(), 2);
    aSeviye = Secim(secenek, "aSeviye", MuhMizan::SeviyeMetinleri(), 0);
    aEntegreTipi =
        Secim(secenek, "aEntegreTipi",
              {QStringLiteral("Tüm Kayıtlar"), QStringLiteral("Entegreli"), QStringLiteral("Entegresiz")}, 0);
    sl->addWidget(MizanSecenekleri);
    sl->addWidget(aSeviye);
    sl->addWidget(aEntegreTipi);
    // This box is hidden and put in no layout, yet Secenekler reads it, so it must exist. It gives
    // false unless code checks it.
    aSistemHesaplari = new TvxCheckBox(secenek);
    aSistemHesaplari->setObjectName(QStringLiteral("aSistemHesaplari"));
    aSistemHesaplari->Properties()->Caption = QStringLiteral("Üst Seviye Hesaplar");
    aSistemHesaplari->SetChecked(false);
    aSistemHesaplari->hide();
    aOlmayanKebirler = new TvxCheckBox(secenek);
    aOlmayanKebirler->setObjectName(QStringLiteral("aOlmayanKebirler"));
    aOlmayanKebirler->Properties()->Caption = QStringLiteral("Eksik Kebir Hesaplarını Ekle");
    aOlmayanKebirler->SetChecked(false);
    sl->addWidget(aOlmayanKebirler);
    bant->addWidget(secenek);
    bant->addStretch();

    cxGrid1 = new TcxGrid(this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    gvMizan = cxGrid1->CreateView<TcxGridBandedTableView>(QStringLiteral("gvMizan"));
    TcxGridBandedTableView* v = gvMizan;
    const int bHesap = v->AddBand(QStringLiteral("HESAP"));
    const int bTutar = v->AddBand(QStringLiteral("TUTAR"));
    const int bSistem = v->AddBand(QStringLiteral("SİSTEM"));
    v->Bands(bSistem).Visible = false;
    using T = TMuhMizan;
    // Bant is the index AddBand returned, written as a constant because the table is constexpr: 0
    // for HESAP, 1 for TUTAR, 2 for SİSTEM. Reordering the AddBand calls means changing these
    // numbers; the assertion below catches a mismatch only in builds where Q_ASSERT is active.
    static constexpr TUyeSutunu<T> kSutunlar[] = {
        {&T::gaHesapKodu,
         {.Alan = "HesapKodu", .Baslik = u"Hesap Kodu", .Gorunur = false, .Genislik = 100, .Bant = 0}},
        {&T::gaHesapAdi,
         {.Alan = "HesapAdi", .Baslik = u"HESAP ADI", .Gorunur = false, .Genislik = 220, .Bant = 0}},
        {&T::gaHesapKoduAdi,
         {.Alan = "HesapKoduAdi",
          .Baslik = u"HESAP KODU VE HESAP ADI",
          .Genislik = 360,
          .Altlik = true,
          .Bant = 0}},
        {&T::gaBorc, Tutar("Borc", u"BORÇ TOPLAM")},
        {&T::gaAlacak, Tutar("Alacak", u"ALACAK TOPLAM")},
        {&T::gaBorcBakiye, Tutar("BorcBakiye", u"BORÇ BAKİYE")},
        {&T::gaAlacakBakiye, Tutar("AlacakBakiye", u"ALACAK BAKİYE")},
        {&T::gaSeviye, Sistem("Seviye", u"Seviye", "Integer")},
        {&T::gaTersBakiye, Sistem("TersBakiye", u"Ters", "Boolean")},
        {&T::gaMuavin, Sistem("Muavin", u"Muavin", "Boolean")},
        {&T::gaKebir, Sistem("Kebir", u"Kebir", "Boolean")},
    };
    Q_ASSERT(bHesap == 0 && bTutar == 1 && bSistem == 2);
    // Creates the columns and stores each in the member its entry names, so no column pointer may
    // be used before this call.
    SutunlariKur(*this, v, kSutunlar, {.Onek = QStringLiteral("ga"), .EnAzGenislik = 0});
    v->SetEditing(false);
    v->SetColumnsQuickCustomization(false);
    // The rows are the chart's tree in its order: sorting, grouping or filtering would break it.
    v->AllowSorting = v->AllowGrouping = v->AllowFiltering = false;
    v->IncSearch = true;
    v->IncSearchItem = gaHesapKoduAdi;
    // Colours are set step by step, a later test overriding an earlier one. The focused row is
    // left out and keeps the grid's own look.
    v->OnCustomDrawCell = [this](TcxGridTableView*, TcxGridCellDrawInfo& H, bool& Bitti) {
        if (H.RecordIndex < 0 || H.RecordIndex == gvMizan->FocusedRecordIndex()) return;
        const int k = H.RecordIndex;
        // Balances turn red first, then the next test turns the whole row green when gaMuavin is
        // set. Red text therefore remains only on the balances of the other accounts.
        if (H.Column == gaBorcBakiye || H.Column == gaAlacakBakiye) H.TextColor = QColor(255, 0, 0);
        if (GridHucreMantiksal(gaMuavin, k)) H.TextColor = QColor(0, 128, 0);
        // A cell without a background of its own counts as white in the blend with grey that sets
        // the two debit columns apart.
        const QColor zemin = H.BrushColor.isValid() ? H.BrushColor : QColor(Qt::white);
        if (H.Column == gaBorc || H.Column == gaBorcBakiye)
            H.BrushColor = OrtaRenk(zemin, QColor(208, 208, 208));
        if (GridHucreMantiksal(gaTersBakiye, k) && (H.Column == gaBorcBakiye || H.Column == gaAlacakBakiye) &&
            GridHucrePara(H.Column, k) > Currency())
            H.BrushColor = OrtaRenk(H.BrushColor, QColor(255, 128, 128));
        // This comes last because KalinYaz paints the cell at once, with the colours set above,
        // and sets Bitti. A colour changed after it would not show.
        if (GridHucreTamsayi(gaSeviye, k) == 0) KalinYaz(H, Bitti);
    };
    v->OnDblClick = [this](TcxGridTableView*) { MuavinDefterAc(); };
    v->OnKeyDown = [this](TcxGridTableView*, int Key, Qt::KeyboardModifiers, bool& Handled) {
        if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
            Handled = true;
            MuavinDefterAc();
        }
    };
    ana->addWidget(cxGrid1, 1);
    FrameKontrol1->YazdirmaAyarlari.cxControl = v->Site();
    FrameKontrol1->AktifKontrol = v->Site();

    actMuavinDefter =
        ServisKomutu(this, "actMuavinDefter", QStringLiteral("Muavin Defter"), QString(),
                     QStringLiteral("Alt+M"), QStringLiteral("Diğer"), {}, [this] { MuavinDefterAc(); });
    // The print right is asked in the start function; false there refuses the command before
    // DisaAktar touches the columns.
    actDisaAktar = ServisKomutu(
        this, "actDisaAktar", QStringLiteral("Dışa Aktar"), QStringLiteral("Mizanı dosyaya aktarır"),
        QString(), QStringLiteral("Diğer"), [] { return !YetkiYok(YetkiKontrol::ytYazdir, "TMuhMizan"); },
        [this] { DisaAktar(); });

    FrameKontrol1->OnKomutHazirla = [this](QObject*) { Liste(); };
    fMizan = std::make_unique<TMizanVeriSeti>();
    // Prints what the grid holds: choices changed since the last listing take effect only after a
    // new one. With no database open, Liste returns without rows and the data set stays empty.
    FrameKontrol1->OnKomutYazdir = [this](QObject*) {
        if (!Alindi) Liste();
        // The cast is valid because the object created above is a TMizanVeriSeti. Clearing keeps
        // the rows of an earlier print out of this one.
        auto& s = static_cast<TMizanVeriSeti&>(*fMizan).Satirlar;
        s.clear();
        for (int k = 0; k < gvMizan->RecordCount(); ++k) {
            MuhMizan::TMizanYazdirmaSatiri& r = s.emplace_back();
            r.Hesap_Adi = GridHucreMetni(gaHesapKoduAdi, k);
            r.Borc = GridHucrePara(gaBorc, k);
            r.Alacak = GridHucrePara(gaAlacak, k);
            r.Borc_Bakiye = GridHucrePara(gaBorcBakiye, k);
            r.Alacak_Bakiye = GridHucrePara(gaAlacakBakiye, k);
            r.Kebir = GridHucreMantiksal(gaKebir, k);
            r.Muavin = GridHucreMantiksal(gaMuavin, k);
        }
        // Values are read at RecNo, so the data set goes back to its first row once filled.
        fMizan->First();
    };
    FrameKontrol1->OnKomutBul = [this](QObject*) { gvMizan->ShowFindPanel(); };
    FrameKontrol1->OnRaporYazdir = [this](QObject*, TFrameRaporYazdirmaTuru) { FrameKontrol1RaporYazdir(); };
}

// Defined here and not in the header, where ReportDataSet is only declared: the unique_ptr needs
// the complete class to delete it.
TMuhMizan::~TMuhMizan() = default;

// Reads the controls afresh at each call. The clamps keep the casts inside the ranges given here:
// a 9 in aSeviye would become 6 and a negative value 0. The account codes pass as typed.
MuhMizan::TMizanSecenekleri TMuhMizan::Secenekler() const {
    MuhMizan::TMizanSecenekleri s;
    s.Secenek = MuhMizan::TMizanSecenegi(std::clamp(Deger(MizanSecenekleri), 0, 6));
    s.Seviye = MuhMizan::TMizanSeviyesi(std::clamp(Deger(aSeviye), 0, 6));
    s.RaporDili = MuhMizan::TRaporDili(std::clamp(Deger(aRaporDili), 0, 2));
    s.Hesap1 = aHesap1->EditText();
    s.Hesap2 = aHesap2->EditText();
    s.BaslangicTarihi = aTarih->GetBaslangic();
    s.BitisTarihi = aTarih->GetBitis();
    s.EntegreTipi = MuhasebeHesapPlani::TEntegreTipi(std::clamp(Deger(aEntegreTipi), 0, 2));
    s.SistemHesaplari = aSistemHesaplari->Checked();
    s.OlmayanKebirler = aOlmayanKebirler->Checked();
    return s;
}

// With no database open it returns before touching anything, so the earlier rows, totals and
// Alindi stay as they were. Otherwise the result is calculated in full before the grid is emptied.
void TMuhMizan::Liste() {
    if (!Veritabani()) return;
    const MuhMizan::TMizan m = MuhMizan::Liste(Secenekler());
    TcxGridBandedTableView* v = gvMizan;
    v->BeginUpdate();
    v->SetRecordCount(0);
    for (const MuhMizan::TMizanSatiri& s : m.Satirlar) {
        const int k = v->AppendRecord();
        GridHucreYaz(gaHesapKodu, k, Variant(s.HesapKodu));
        GridHucreYaz(gaHesapAdi, k, Variant(s.HesapAdi));
        GridHucreYaz(gaHesapKoduAdi, k, Variant(MuhMizan::HesapKoduAdiMetni(s)));
        GridHucreParaYaz(gaBorc, k, true, false, s.Borc);
        GridHucreParaYaz(gaAlacak, k, true, false, s.Alacak);
        GridHucreParaYaz(gaBorcBakiye, k, true, false, s.BorcBakiye);
        GridHucreParaYaz(gaAlacakBakiye, k, true, false, s.AlacakBakiye);
        GridHucreYaz(gaSeviye, k, Variant(s.Seviye));
        GridHucreYaz(gaTersBakiye, k, Variant(s.TersBakiye));
        GridHucreYaz(gaMuavin, k, Variant(s.Muavin));
        GridHucreYaz(gaKebir, k, Variant(s.Kebir));
    }
    v->EndUpdate();
    // The totals come from the calculation, not from the rows just written. Alindi is set only
    // now, which tells the print command that the grid holds a listing.
    ToplamBorc = m.ToplamBorc;
    ToplamAlacak = m.ToplamAlacak;
    BakiyeBorc = m.BakiyeBorc;
    BakiyeAlacak = m.BakiyeAlacak;
    Alindi = true;
    GridAltToplamAta(gaHesapKoduAdi, Variant(QStringLiteral("TOPLAM :")));
    GridAltToplamAta(gaBorc, Variant(ToplamBorc));
    GridAltToplamAta(gaAlacak, Variant(ToplamAlacak));
    GridAltToplamAta(gaBorcBakiye, Variant(BakiyeBorc));
    GridAltToplamAta(gaAlacakBakiye, Variant(BakiyeAlacak));
    FrameKontrolunuOdakla(v->Site());
}

void TMuhMizan::DisaAktar() {
    // Swaps the joined "code and name" column for the two hidden ones while the export runs. Each
    // swap sits in one BeginUpdate and EndUpdate pair.
    gvMizan->BeginUpdate();
    gaHesapKoduAdi->SetVisible(false);
    gaHesapKodu->SetVisible(true);
    gaHesapAdi->SetVisible(true);
    gvMizan->EndUpdate();
    // Undoes the swap. A column added to the swap above must be added here too, or the screen is
    // left changed after an export.
    const auto geriAl = [this] {
        gvMizan->BeginUpdate();
        gaHesapKodu->SetVisible(false);
        gaHesapAdi->SetVisible(false);
        gaHesapKoduAdi->SetVisible(true);
        gvMizan->EndUpdate();
    };
    // The columns are restored on both ways out. An exception is passed on after that, so the
    // caller still learns of the failure.
    try {
        OrtakIslemler::DisaAktar(gvMizan, this);
    } catch (...) {
        geriAl();
        throw;
    }
    geriAl();
}

// Reached by double click, Enter and the side panel's command. With no focused row it does
// nothing. The code comes from the hidden gaHesapKodu, since the visible column joins it with the
// name; the period and integration choice are the controls' present ones.
void TMuhMizan::MuavinDefterAc() {
    const int k = gvMizan->FocusedRecordIndex();
    if (k < 0) return;
    DefterEkranlari::MuavinDefteriAc(GridHucreMetni(gaHesapKodu, k), Deger(aEntegreTipi),
                                     aTarih->GetDonem() == tadTumKayitlar, aTarih->GetBaslangic(),
                                     aTarih->GetBitis());
}

// Runs when the frame outputs the report and does nothing without a preview object.
void TMuhMizan::FrameKontrol1RaporYazdir() {
    if (!FrxPreview::BaskiOnIzleme) return;
    FrxCxReport::TfrxcxReport& r = *FrxPreview::BaskiOnIzleme->AktifRapor();
    // The same report may come by again, so the data set is added only when its name is not there
    // yet. fMizan keeps ownership; the report gets a plain pointer.
    if (!r.dataSets().find(fMizan->UserName)) r.dataSets().add(fMizan.get());
    FirmaVeriSetiniBagla(r);
    r.Degisken(QStringLiteral("RaporAdi"), Variant(QStringLiteral("MİZAN")));
    r.Degisken(QStringLiteral("Donem"),
               Variant(MuhMizan::DonemMetni(aTarih->GetDonem() == tadTumKayitlar, aTarih->GetBaslangic(),
                                            aTarih->GetBitis())));
}
