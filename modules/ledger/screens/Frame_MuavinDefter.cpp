/*
 * Lists the movements of one account with debit, credit and balance, and offers commands on the
 * transactions behind them. Secenekler collects the filter controls, MuavinDefter::Hazirla
 * produces the rows, and FrameKontrol1KomutHazirla copies them into the grid. HesapAc and the two
 * service commands reload through FrameKontrol1->Hazirla instead of filling the grid themselves.
 * The hidden IslemID column links a row to its transaction, and the service commands and the
 * double click depend on it. The ticks live only in the grid and are lost with each refill.
 */
#include "modules/ledger/screens/Frame_MuavinDefter.h"

#include "core/lib/Numaralandirmalar.h"
#include "modules/common/Ortak.h"
#include "modules/documents/screens/BelgeAcici.h"
#include "modules/ledger/BelgeEntegrasyonu.h"
#include "modules/ledger/MuhMizan.h"
#include "modules/ledger/screens/DefterEkranlari.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/ListeSutunlari.h"
#include "ui/framework/MurvaExpressEditors.h"
#include "ui/framework/VxFilterHesapKodu.h"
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
// The screen name under which the three service commands ask for write permission.
constexpr const char* Ekran = "TMuavinDefter";
} // namespace

// Builds the filter band, the grid and the commands, in that order, because later parts refer to
// earlier ones. No ledger is read here; that waits for the prepare command or for HesapAc.
TMuavinDefter::TMuavinDefter(QWidget* parent) : TOlcekliFrame(parent) {
    setObjectName(QStringLiteral("MuavinDefter"));
    FrameKontrol1 = RaporKontrolu(this, QStringLiteral("MUAVİN DEFTER"), QStringLiteral("Muavin Defter"));

    auto* ana = new QVBoxLayout(this);
    auto* bant = new QHBoxLayout;
    ana->addLayout(bant);
    auto* hesap = new QGroupBox(QStringLiteral("Hesap"), this);
    auto* hl = new QHBoxLayout(hesap);
    hl->addWidget(new QLabel(QStringLiteral("Hesap Kodu"), hesap));
    aMuhasebeKoduA = new TvxFilterHesapKodu(hesap);
    aMuhasebeKoduA->setObjectName(QStringLiteral("aMuhasebeKoduA"));
    aMuhasebeKoduA->Properties()->HesapSecimTuru = hpstTumu;
    // Typed codes are turned to upper case, the form in which the chart screen stores them.
    aMuhasebeKoduA->Properties()->CharCase = ecUpperCase;
    aMuhasebeKoduA->setMinimumWidth(160);
    // Accounts added meanwhile appear in the list.
    aMuhasebeKoduA->Properties()->OnInitPopup = [](TcxCustomEdit*) {
        // The shared object may not exist yet, in which case the popup opens with the list it has.
        if (OrtakIslemler::Ortak) OrtakIslemler::Ortak->Secimler.memHesapPlaniniTekrarDoldur();
    };
    hl->addWidget(aMuhasebeKoduA);
    hl->addWidget(new QLabel(QStringLiteral("Kayıt Tipi "), hesap));
    aEntegreTipi = new TvxImageComboBox(hesap);
    aEntegreTipi->setObjectName(QStringLiteral("aEntegreTipi"));
    // The numbers are the values themselves, not positions: Secenekler passes them on as
    // EntegreTipi, and HesapAc selects an entry by the same number.
    aEntegreTipi->Properties()->Add(QStringLiteral("Tüm Kayıtlar"), Variant(0));
    aEntegreTipi->Properties()->Add(QStringLiteral("Entegreli"), Variant(1));
    aEntegreTipi->Properties()->Add(QStringLiteral("Entegresiz"), Variant(2));
    aEntegreTipi->SetEditValue(Variant(0));
    hl->addWidget(aEntegreTipi);
    cbDevirBakiyesi = new TvxCheckBox(hesap);
    cbDevirBakiyesi->setObjectName(QStringLiteral("cbDevirBakiyesi"));
    cbDevirBakiyesi->Properties()->Caption = QStringLiteral("Devir Bakiyesini Göster");
    // On by default, so a ledger opened through HesapAc, which does not touch this box, starts
    // with the carried-forward balance unless the user has cleared it.
    cbDevirBakiyesi->SetChecked(true);
    hl->addWidget(cbDevirBakiyesi);
    bant->addWidget(hesap);
    auto* donem = new QGroupBox(QStringLiteral("Tarih Aralığı"), this);
    auto* dl = new QHBoxLayout(donem);
    aTarihAraligi = new TvxTarihAraligi(donem);
    aTarihAraligi->setObjectName(QStringLiteral("aTarihAraligi"));
    DefterDonemleriniKur(aTarihAraligi);
    dl->addWidget(aTarihAraligi);
    bant->addWidget(donem);
    bant->addStretch();

    cxGrid1 = new TcxGrid(this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    grMuavinDefter = cxGrid1->CreateView<TcxGridTableView>(QStringLiteral("grMuavinDefter"));
    TcxGridTableView* v = grMuavinDefter;
    using T = TMuavinDefter;
    // The tick column and the running number have no counterpart in the ledger rows: one is set by
    // the user, the other is worked out for display. IslemID is hidden because only the code uses
    // it.
    static constexpr TUyeSutunu<T> kSutunlar[] = {
        {&T::grMuavinDefterSiraNo, {.Alan = "SiraNo", .Baslik = u"No.", .Tur = "Integer", .Genislik = 45}},
        {&T::grMuavinDefterSec, {.Alan = "Sec", .Baslik = u"Seç", .Tur = "Boolean", .Genislik = 40}},
        {&T::grMuavinDefterTarih, {.Alan = "Tarih", .Baslik = u"TARİH", .Tur = "DateTime", .Genislik = 80}},
        {&T::grMuavinDefterHesap_Kodu, {.Alan = "Hesap_Kodu", .Baslik = u"HESAP KODU", .Genislik = 100}},
        {&T::grMuavinDefterIslemTuru,
         {.Alan = "IslemTuru", .Baslik = u"İŞLEM TÜRÜ", .Tur = "Integer", .Genislik = 110}},
        {&T::grMuavinDefterBelgeNo, {.Alan = "BelgeNo", .Baslik = u"BELGE NO", .Genislik = 90}},
        {&T::grMuavinDefterAciklama, {.Alan = "Aciklama", .Baslik = u"AÇIKLAMA", .Genislik = 220}},
        {&T::grMuavinDefterKullanici_Onayi,
         {.Alan = "Kullanici_Onayi", .Baslik = u"Entegre", .Tur = "Boolean", .Genislik = 50}},
        {&T::grMuavinDefterBorc, TutarSutunu("Borc", u"BORÇ", 100, TLTutarBicimi)},
        {&T::grMuavinDefterAlacak, TutarSutunu("Alacak", u"ALACAK", 100, TLTutarBicimi)},
        {&T::grMuavinDefterBakiye,
         TutarSutunu("Bakiye", u"BAKİYE", 100, TLTutarBicimi, " ,0.00 ₺;-,0.00 ₺;''")},
        {&T::grMuavinDefterBorcAlacak, {.Alan = "BorcAlacak", .Baslik = u"", .Genislik = 30}},
        {&T::grMuavinDefterIslemID,
         {.Alan = "IslemID", .Baslik = u"ISLEMID", .Tur = "Integer", .Gorunur = false, .Genislik = 90}},
    };
    // Sets the column members through the pointers in the table; the lines below that adjust
    // single columns rely on it.
    SutunlariKur(*this, v, kSutunlar);
    grMuavinDefterSiraNo->OnGetDisplayText = [](TcxGridColumn* S, int Kayit, QString& Metin) {
        GridSiraNoMetni2(S, Kayit, Metin, true);
    };
    // Ticks are entered in the grid itself, so this column has to accept input; the other columns
    // show what the ledger returned.
    grMuavinDefterSec->SetReadOnly(false);
    grMuavinDefterIslemTuru->SetAlignment(Qt::AlignLeft);
    // Changes only the shown text. The cell keeps the number, which the double click needs to open
    // the document.
    grMuavinDefterIslemTuru->OnGetDisplayText = [](TcxGridColumn*, int, QString& Metin) {
        bool ok = false;
        const int t = Metin.toInt(&ok);
        // The range is tested before the cast, so a number outside the known kinds is not turned
        // into one. "137" is still translated, while "138", "-1" and an empty cell show nothing.
        Metin = ok && t >= 0 && t <= 137 ? IslemKoduMetni(TIslemKodlari(t)) : QString();
    };
    v->IncSearch = true;
    v->IncSearchItem = grMuavinDefterAciklama;
    // Rows are painted by the state of their tick, so the marking follows the column and is not
    // stored anywhere else.
    v->OnCustomDrawCell = [this](TcxGridTableView*, TcxGridCellDrawInfo& Hucre, bool&) {
        IsaretliSatiriBoya(Hucre, grMuavinDefterSec);
    };
    v->OnDblClick = [this](TcxGridTableView*) { grMuavinDefterCellDblClick(); };
    v->OnKeyDown = [this](TcxGridTableView* V, int Key, Qt::KeyboardModifiers, bool& Handled) {
        SecimTusu(V, grMuavinDefterSec, Key, Handled);
    };
    ana->addWidget(cxGrid1, 1);
    FrameKontrol1->AktifKontrol = aMuhasebeKoduA;
    FrameKontrol1->YazdirmaAyarlari.cxControl = v->Site();

    mnSe1 = new QAction(QStringLiteral("Tümünü Seç"), v->Site());
    mSeimiKapat1 = new QAction(QStringLiteral("Seçimi Kaldır"), v->Site());
    v->Site()->addAction(mnSe1);
    v->Site()->addAction(mSeimiKapat1);
    v->Site()->setContextMenuPolicy(Qt::ActionsContextMenu);
    // Every record, hidden by a filter or not.
    connect(mnSe1, &QAction::triggered, this, [this] {
        // The update bracket spares a repaint for each record while the whole column is written.
        grMuavinDefter->BeginUpdate();
        for (int i = 0; i < grMuavinDefter->RecordCount(); ++i)
            GridHucreYaz(grMuavinDefterSec, i, Variant(true));
        grMuavinDefter->EndUpdate();
    });
    // Clears the ticks over the same range as the select command, so no tick survives on a row
    // that a filter hides.
    connect(mSeimiKapat1, &QAction::triggered, this, [this] {
        grMuavinDefter->BeginUpdate();
        for (int i = 0; i < grMuavinDefter->RecordCount(); ++i)
            GridHucreYaz(grMuavinDefterSec, i, Variant(false));
        grMuavinDefter->EndUpdate();
    });

    const QString kategori = QStringLiteral("Servis İşlemleri");
    // A service command takes two callables: the first decides whether to go on, the second does
    // the work. Keeping the question in the first leaves YevmiyeYenidenOlustur free of dialogs.
    actYevmiyeKayitlariYenidenOlustur = ServisKomutu(
        this, "actYevmiyeKayitlariYenidenOlustur", QStringLiteral("Yevmiye K.Oluştur"),
        QStringLiteral("Yevmiye Kayıtlarını Yeniden Oluştur"), QStringLiteral("Alt+Y"), kategori,
        [] {
            // Permission is tested first, and the && then skips the question for a user who may
            // not write.
            return !YetkiYok(YetkiKontrol::ytKayit, Ekran) &&
                   Sor(QStringLiteral("Ekrandaki kayıtların yevmiye kayıtları yeniden oluşturulacaktır. "
                                      "Onaylıyor musunuz?"),
                       QStringLiteral("ONAY"), Kitaplik::mrDikkat1, Kitaplik::dgEvet);
        },
        [this] { YevmiyeYenidenOlustur(); });
    // This command and the next differ only in the question and in the flag handed to
    // EntegreIsaretle.
    actEntegreIsaretle = ServisKomutu(
        this, "actEntegreIsaretle", QStringLiteral("Entegre İşaretle"),
        QStringLiteral("Seçili Kayıtları Entegre Evet Olarak İşaretler"), QString(), kategori,
        [] {
            return !YetkiYok(YetkiKontrol::ytKayit, Ekran) &&
                   Sor(QStringLiteral(
                           "Ekranda görünen kayıtların Entegresi İşaretlenecektir. Onaylıyor musunuz?"),
                       QStringLiteral("ONAY"), Kitaplik::mrDikkat1, Kitaplik::dgEvet);
        },
        [this] { EntegreIsaretle(true); });
    actEntegreKaldir = ServisKomutu(
        this, "actEntegreKaldir", QStringLiteral("Entegre Kaldır"),
        QStringLiteral("Seçili Kayıtları Entegre Hayır Olarak İşaretler"), QString(), kategori,
        [] {
            return !YetkiYok(YetkiKontrol::ytKayit, Ekran) &&
                   Sor(QStringLiteral(
                           "Ekranda görünen kayıtların Entegresi Kaldırlacaktır. Onaylıyor musunuz?"),
                       QStringLiteral("ONAY"), Kitaplik::mrDikkat1, Kitaplik::dgEvet);
        },
        [this] { EntegreIsaretle(false); });

    // Runs before the list is prepared. Setting Dur stops the command, so the rows of the previous
    // account stay on the screen. A text of blanks counts as empty.
    FrameKontrol1->OnKomutHazirlaBasladi = [this](QObject*, bool& Dur) {
        if (aMuhasebeKoduA->EditText().trimmed().isEmpty()) {
            Dur = true;
            Bildir(QStringLiteral("Lütfen hesap kodu seçiniz."), QStringLiteral("DİKKAT !"));
        }
    };
    FrameKontrol1->OnKomutHazirla = [this](QObject*) { FrameKontrol1KomutHazirla(); };
    FrameKontrol1->OnKomutBul = [this](QObject*) { grMuavinDefter->ShowFindPanel(); };
    FrameKontrol1->OnRaporYazdir = [this](QObject*, TFrameRaporYazdirmaTuru) { FrameKontrol1RaporYazdir(); };
}

// Takes a snapshot of the filter controls, so the query depends on one value object and not on the
// widgets.
MuavinDefter::TMuavinSecenekleri TMuavinDefter::Secenekler() const {
    MuavinDefter::TMuavinSecenekleri s;
    s.HesapKodu = aMuhasebeKoduA->EditText();
    s.Tarih1 = aTarihAraligi->GetBaslangic();
    s.Tarih2 = aTarihAraligi->GetBitis();
    bool ok = false;
    // The editor's value is a variant and may be empty. Anything that is not a number counts as 0,
    // the entry for all records.
    s.EntegreTipi = aEntegreTipi->EditValue().toString().toInt(&ok);
    if (!ok) s.EntegreTipi = 0;
    s.DevirBakiyesi = cbDevirBakiyesi->Checked();
    return s;
}

// Replaces the grid's content with a newly read ledger. Without a database it returns before
// touching fDefter or the rows.
void TMuavinDefter::FrameKontrol1KomutHazirla() {
    fb::Database* db = Veritabani();
    if (!db) return;
    // Kept in a member because the balance footer is taken from the ledger's own total and not
    // summed from the cells.
    fDefter = MuavinDefter::Hazirla(*db, Secenekler());
    TcxGridTableView* v = grMuavinDefter;
    v->BeginUpdate();
    // Drops the ticks along with the rows. The loop writes no value into the tick column, so rows
    // have to be ticked again after every refill, including the one that ends a service command.
    v->SetRecordCount(0);
    for (const MuavinDefter::TMuavinSatiri& s : fDefter.Satirlar) {
        const int k = v->AppendRecord();
        GridHucreYaz(grMuavinDefterTarih, k, Variant(s.Tarih));
        // A carried-forward row sums up earlier movements and is no single entry, so its account
        // and integration cells stay empty while its date, amounts and balance are written.
        if (!s.Devir()) {
            GridHucreYaz(grMuavinDefterHesap_Kodu, k, Variant(s.HesapKodu));
            GridHucreYaz(grMuavinDefterKullanici_Onayi, k, Variant(s.KullaniciOnayi == QLatin1String("T")));
        }
        GridHucreYaz(grMuavinDefterIslemTuru, k, Variant(s.IslemTuru));
        GridHucreYaz(grMuavinDefterBelgeNo, k, Variant(s.BelgeNo));
        GridHucreYaz(grMuavinDefterAciklama, k, Variant(s.Aciklama));
        GridHucreParaYaz(grMuavinDefterBorc, k, true, false, s.Borc);
        GridHucreParaYaz(grMuavinDefterAlacak, k, true, false, s.Alacak);
        GridHucreYaz(grMuavinDefterBakiye, k, Variant(s.Bakiye));
        // The side of the balance has its own column beside the amount, so the two must be written
        // from the same row.
        GridHucreYaz(grMuavinDefterBorcAlacak, k, Variant(s.BorcAlacak));
        // The later commands read the transaction from this cell, not from fDefter, so they do not
        // need grid records and ledger rows to match by position.
        GridHucreYaz(grMuavinDefterIslemID, k, Variant(s.IslemID));
    }
    v->EndUpdate();
    // The balance footer is the list's balance without its side.
    GridAltToplamAta(grMuavinDefterBakiye, Variant(fDefter.BakiyeToplami()));
}

// Opens the ledger for an account chosen elsewhere: sets the filters, then loads. The two dates
// are used only when TumKayitlar is false. HesapKodu must not be blank, or the check at the start
// of the prepare command stops the load and shows its message.
void TMuavinDefter::HesapAc(const QString& HesapKodu, int EntegreTipi, bool TumKayitlar, TDateTime Baslangic,
                            TDateTime Bitis) {
    aMuhasebeKoduA->SetEditText(HesapKodu);
    // Holds back the editor's change events while the code sets the value; the load at the end
    // takes in all filters at once.
    aEntegreTipi->LockChangeEvents(true);
    aEntegreTipi->SetEditValue(Variant(EntegreTipi));
    aEntegreTipi->LockChangeEvents(false, false);
    if (TumKayitlar) {
        aTarihAraligi->SetDonem(tadTumKayitlar);
    } else {
        // The period is switched to a free range before its ends are set, so the dates are entered
        // under the period they belong to. Secenekler reads them back from this control.
        aTarihAraligi->SetDonem(tadOzelTarih);
        aTarihAraligi->SetBaslangic(Baslangic);
        aTarihAraligi->SetBitis(Bitis);
    }
    // Goes through the bar and not straight to FrameKontrol1KomutHazirla, so the load takes the
    // same path as the user's own command.
    FrameKontrol1->Hazirla();
}

// Sets or clears the integration mark on the transactions of the rows given by IsaretliKayitlar,
// then reloads so that the list shows what the database holds.
void TMuavinDefter::EntegreIsaretle(bool Isaretle) {
    fb::Database* db = Veritabani();
    if (!db) return;
    {
        // The hourglass covers only the writing; the block closes before the reload.
        TKumSaati k(Isaretle ? QStringLiteral("Entegre Evet Olarak İşaretleniyor...")
                             : QStringLiteral("Entegre Kayıtları Kaldırılıyor..."));
        const QString deger = Isaretle ? QStringLiteral("E") : QStringLiteral("H");
        for (int kayit : IsaretliKayitlar(grMuavinDefter, grMuavinDefterSec)) {
            const int id = GridHucreTamsayi(grMuavinDefterIslemID, kayit);
            // Rows without a transaction have no positive number and are skipped. With the numbers
            // 0, 57 and 57 the first row is passed over and 57 is written twice with the same
            // value.
            if (id > 0) MuavinDefter::EntegreDurumuYaz(*db, deger, id);
        }
    }
    // The reload applies the start check too. If the account box has been emptied meanwhile, the
    // marks are already written but the old rows stay and the message appears.
    FrameKontrol1->Hazirla();
}

// Rebuilds the journal entries of the chosen rows from their transactions. The permission and the
// question belong to the command in the constructor, so another caller has to ask for itself.
void TMuavinDefter::YevmiyeYenidenOlustur() {
    fb::Database* db = Veritabani();
    if (!db) return;
    {
        TKumSaati k(QStringLiteral("Yevmiye Kayıtları Yeniden Oluşturuluyor..."));
        // Works row by row, not transaction by transaction: a transaction that appears on two
        // chosen rows is rebuilt twice.
        for (int kayit : IsaretliKayitlar(grMuavinDefter, grMuavinDefterSec)) {
            const int id = GridHucreTamsayi(grMuavinDefterIslemID, kayit);
            if (id > 0) BelgeEntegrasyonu::BelgeEntegrasyonuYap(*db, id);
        }
    }
    FrameKontrol1->Hazirla();
}

void TMuavinDefter::grMuavinDefterCellDblClick() {
    const int k = grMuavinDefter->FocusedRecordIndex();
    // A double click with no focused record has nothing to open.
    if (k < 0) return;
    // Passes the transaction and its kind as numbers from the cells. The kind column shows a text,
    // but its display handler leaves the number in place.
    BelgeAcici::SatirBelgesiniAc(GridHucreTamsayi(grMuavinDefterIslemID, k),
                                 GridHucreTamsayi(grMuavinDefterIslemTuru, k), grMuavinDefter, 0);
}

// Supplies the heading values of the printed ledger; the rows come from the grid, which the
// constructor named as the control to print.
void TMuavinDefter::FrameKontrol1RaporYazdir() {
    // There is no report to fill until the preview object exists, so this test must come before
    // AktifRapor is called.
    if (!FrxPreview::BaskiOnIzleme) return;
    FrxCxReport::TfrxcxReport& r = *FrxPreview::BaskiOnIzleme->AktifRapor();
    FirmaVeriSetiniBagla(r);
    // The names are keys by which the report finds its values, so renaming one here requires the
    // same change in the report.
    r.Degisken(QStringLiteral("RaporAdi"), Variant(QStringLiteral("MUAVİN DEFTER")));
    r.Degisken(QStringLiteral("HesapAdi"), Variant(aMuhasebeKoduA->EditText()));
    // With all records chosen there are no meaningful ends to print, so a fixed text takes the
    // place of the two dates.
    const bool tum = aTarihAraligi->GetDonem() == tadTumKayitlar;
    r.Degisken(
        QStringLiteral("TarihAraligi"),
        Variant(tum ? QStringLiteral("Tüm Kayıtlar")
                    : MuhMizan::DonemMetni(false, aTarihAraligi->GetBaslangic(), aTarihAraligi->GetBitis())));
}

// The instance comes from the frame registry under this class. The cast yields null if the
// registry returns nothing or a frame of another type, so callers should test the result.
TMuavinDefter* MuavinDefterOrnegi() {
    return qobject_cast<TMuavinDefter*>(FrameOrnegi(&FrameSinifi<TMuavinDefter>()));
}
