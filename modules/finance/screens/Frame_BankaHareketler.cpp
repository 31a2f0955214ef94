/*
 * Shows the movements of a bank account in one grid and the cheques and notes held at the bank in
 * five more, each on its own tab. Hazirla checks the date and due ranges, gathers them with the
 * account code into a TSecim and fills all the grids from it. A change of the account code empties
 * the grids, so rows do not stay under a different account. FrameKontrol1 drives the commands, and
 * the callbacks it calls are set in the constructor. Double-click and Enter open a movement's
 * document, and Ekle starts a new bank voucher for the chosen account.
 */
#include "modules/finance/screens/Frame_BankaHareketler.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/KitaplikYardimcilari.h"
#include "core/lib/Numaralandirmalar.h"
#include "core/lib/ProgramAyarlari.h"
#include "core/lib/TarihAraliklari.h"
#include "modules/cheques/screens/Form_CekHareketleri.h"
#include "modules/finance/screens/Form_BankaFisi.h"
#include "modules/finance/screens/HesapHareketGridi.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/KavDataListeleri.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/ListeSutunlari.h"
#include "ui/framework/TarihAraligiListesi.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

using namespace HesapHareketleri;

namespace {

constexpr const char* kPara = ",0.00;-,0.00";
// Movement columns are named with this prefix plus the field name, and the lookups below depend on
// it. The mark column is the exception, as the constructor renames it.
const QString kOnek = QStringLiteral("grBankaHareketleri");

// clang-format off
constexpr MurvaExpress::TListeSutunu kHareket[] = {
    {.Alan = "SIRANO", .Baslik = u"S.N.", .Tur = "Integer", .Genislik = 50, .Toplam = skCount, .ToplamBicimi = "0"},
    {.Alan = "IslemID", .Baslik = u"Kayıt No", .Tur = "Integer", .Gorunur = false},
    {.Alan = "IslemTurKodu", .Baslik = u"İşlem Tür Kodu", .Tur = "Integer", .Gorunur = false},
    {.Alan = "Tarih", .Baslik = u"Tarih", .Tur = "DateTime", .Genislik = 90},
    {.Alan = "IslemTurAdi", .Baslik = u"İşlem Türü", .Genislik = 140},
    {.Alan = "Vadesi", .Baslik = u"Vadesi", .Tur = "DateTime", .Gorunur = false},
    {.Alan = "Banka", .Baslik = u"Banka", .Gorunur = false},
    {.Alan = "BankaHesapNo", .Baslik = u"Hesap Numarası", .Gorunur = false},
    {.Alan = "BelgeNo", .Baslik = u"Belge No", .Genislik = 100},
    {.Alan = "CariKod", .Baslik = u"Cari Hesap", .Gorunur = false},
    {.Alan = "Aciklama", .Baslik = u"Açıklama", .Genislik = 260},
    {.Alan = "Borc", .Baslik = u"Borç", .Tur = "Currency", .Genislik = 110, .Bicim = kPara, .Toplam = skSum, .ToplamBicimi = kPara},
    {.Alan = "Alacak", .Baslik = u"Alacak", .Tur = "Currency", .Genislik = 110, .Bicim = kPara, .Toplam = skSum, .ToplamBicimi = kPara},
    {.Alan = "BorcBakiye", .Baslik = u"Borç Bakiyesi", .Tur = "Currency", .Genislik = 110, .Bicim = kPara},
    {.Alan = "AlacakBakiye", .Baslik = u"Alacak Bakiyesi", .Tur = "Currency", .Genislik = 110, .Bicim = kPara},
    {.Alan = "Koyu", .Baslik = u"", .Tur = "Boolean", .Gorunur = false},
    {.Alan = "RaporAraligi", .Baslik = u"Rapor Aralığı", .Gorunur = false},
    {.Alan = "DovizKuru", .Baslik = u"Döviz Kuru", .Tur = "Float", .Gorunur = false, .Bicim = ",0.0000"},
    {.Alan = "DovizCinsi", .Baslik = u"Döviz Cinsi", .Tur = "Integer", .Gorunur = false, .Hazirla = KavData::DovizCinsiSutunu},
    {.Alan = "BorcDoviz", .Baslik = u"Döviz Borç", .Tur = "Currency", .Gorunur = false, .Bicim = kPara, .Toplam = skSum, .ToplamBicimi = kPara},
    {.Alan = "AlacakDoviz", .Baslik = u"Döviz Alacak", .Tur = "Currency", .Gorunur = false, .Bicim = kPara, .Toplam = skSum, .ToplamBicimi = kPara},
    {.Alan = "BorcBakiyeDoviz", .Baslik = u"Döviz Borç Bakiye", .Tur = "Currency", .Gorunur = false, .Bicim = kPara},
    {.Alan = "AlacakBakiyeDoviz", .Baslik = u"Döviz Alacak Bakiye", .Tur = "Currency", .Gorunur = false, .Bicim = kPara},
    {.Alan = "OrjinalBelge", .Baslik = u"Orjinal Belge", .Tur = "Integer", .Gorunur = false},
    {.Alan = "Entegre", .Baslik = u"Entegre", .Gorunur = false},
    {.Alan = "OzelKod1", .Baslik = u"Özel Kod 1", .Gorunur = false},
    {.Alan = "OzelKod2", .Baslik = u"Özel Kod 2", .Gorunur = false},
    {.Alan = "OzelKod3", .Baslik = u"Özel Kod 3", .Gorunur = false},
    {.Alan = "OzelKod4", .Baslik = u"Özel Kod 4", .Gorunur = false},
    {.Alan = "OzelKod5", .Baslik = u"Özel Kod 5", .Gorunur = false},
    {.Alan = "OzelKod6", .Baslik = u"Özel Kod 6", .Gorunur = false},
    {.Alan = "OzelKod7", .Baslik = u"Özel Kod 7", .Gorunur = false},
    {.Alan = "OzelKod8", .Baslik = u"Özel Kod 8", .Gorunur = false},
    {.Alan = "OzelKod9", .Baslik = u"Özel Kod 9", .Gorunur = false},
    {.Alan = "OzelKod10", .Baslik = u"Özel Kod 10", .Gorunur = false},
    {.Alan = "gcIsaretle", .Baslik = u"İşaretle", .Tur = "Boolean", .Genislik = 60},
};
// The order is fixed by KambiyolariDoldur, which writes its values by position, and by the
// double-click handler, which reads the id from column 0. A column added or moved here needs the
// same change there.
constexpr MurvaExpress::TListeSutunu kKambiyo[] = {
    {.Alan = "ID", .Baslik = u"Kayıt No", .Tur = "Integer", .Genislik = 70, .Toplam = skCount, .ToplamBicimi = "0"},
    {.Alan = "KambiyoTuru", .Baslik = u"Kambiyo Türü", .Genislik = 110},
    {.Alan = "CariKod", .Baslik = u"Cari Kodu"},
    {.Alan = "BankaKod", .Baslik = u"Banka Kodu"},
    {.Alan = "KasaKod", .Baslik = u"Kasa Kodu", .Gorunur = false},
    {.Alan = "CiroKod", .Baslik = u"Ciro Kodu", .Gorunur = false},
    {.Alan = "IadeKod", .Baslik = u"İade Kodu", .Gorunur = false},
    {.Alan = "Vadesi", .Baslik = u"Vadesi", .Tur = "DateTime", .Genislik = 90},
    {.Alan = "BelgeNo", .Baslik = u"Belge No", .Genislik = 100},
    {.Alan = "KesideYeri", .Baslik = u"Keşide Yeri"},
    {.Alan = "Kesideci", .Baslik = u"Keşideci"},
    {.Alan = "CiroEden", .Baslik = u"Ciro Eden", .Gorunur = false},
    {.Alan = "Bankasi", .Baslik = u"Bankası"},
    {.Alan = "Subesi", .Baslik = u"Şubesi", .Gorunur = false},
    {.Alan = "HesapNo", .Baslik = u"Hesap No", .Gorunur = false},
    {.Alan = "Odeyecek", .Baslik = u"Ödeyecek", .Gorunur = false},
    {.Alan = "Kefil", .Baslik = u"Kefil", .Gorunur = false},
    {.Alan = "OrjinalBelge", .Baslik = u"Orjinal Belge", .Tur = "Integer", .Gorunur = false},
    {.Alan = "Tutar", .Baslik = u"Tutar (TL)", .Tur = "Currency", .Genislik = 110, .Bicim = kPara, .Toplam = skSum, .ToplamBicimi = kPara},
    {.Alan = "DovizCinsi", .Baslik = u"Döviz Cinsi", .Tur = "Integer", .Hazirla = KavData::DovizCinsiSutunu},
    {.Alan = "DovizTutar", .Baslik = u"Tutar (Döviz)", .Tur = "Currency", .Genislik = 110, .Bicim = kPara, .Toplam = skSum, .ToplamBicimi = kPara},
    {.Alan = "Notlar", .Baslik = u"Notlar", .Genislik = 160},
    {.Alan = "SonDurum", .Baslik = u"Son Durumu", .Genislik = 110},
};
// clang-format on

fb::Database* Db() {
    return Kitaplik::Oturum().FirmaVeritabani;
}

// A missing date goes into the grid as null, so the cell stays empty.
Variant Gun(const QDate& d) {
    return d.isValid() ? Variant(TDateTime::fromQDate(d)) : Variant::null();
}

// An open end of a range becomes an empty text: without a start date the range reads " -
// 31.12.2024".
QString KisaTarih(const QDate& d) {
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

} // namespace

// Builds the controls first, then fills the range lists, then connects the handlers. The handlers
// use the grids and the date editors, so these have to exist before a signal can arrive.
TBanka_Hareketler::TBanka_Hareketler(QWidget* parent)
    : TOlcekliFrame(parent), FrameKontrol1(new TFrameKontrol(this)) {
    setObjectName(QStringLiteral("Banka_Hareketler"));
    FrameKontrol1->setObjectName(QStringLiteral("FrameKontrol1"));
    FrameKontrol1->Baslik = QStringLiteral("BANKA HESAP HAREKETLERİ");
    FrameKontrol1->RaporAdi = QStringLiteral("Banka Hareketler");
    FrameKontrol1->Komutlar = {fkHazirla, fkEkle, fkYazdir, fkBul};
    FrameKontrol1->YazdirmaAyarlari.OtomatikYazdir = true;

    auto* ana = new QVBoxLayout(this);
    ana->setContentsMargins(6, 6, 6, 6);
    auto* ust = new QHBoxLayout;
    HesapHareketGridi::HesapGrubu(this, ust, QStringLiteral("Banka Hesabı"), "aBankaKod", "aBankaAdi",
                                  aBankaKod, aBankaAdi);
    HesapHareketGridi::AralikGrubu(this, ust, QStringLiteral("Tarih Aralığı"), QStringLiteral("aTarih"),
                                   QStringLiteral("aTarih1"), QStringLiteral("aTarih2"), 110, aTarih, aTarih1,
                                   aTarih2);
    HesapHareketGridi::AralikGrubu(this, ust, QStringLiteral("Vade Aralığı"), QStringLiteral("aVade"),
                                   QStringLiteral("aVade1"), QStringLiteral("aVade2"), 110, aVade, aVade1,
                                   aVade2);
    ana->addLayout(ust);

    cxGrid1 = new QTabWidget(this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    grBankaHareketleri = new TcxGridTableView(cxGrid1);
    grBankaHareketleri->setObjectName(kOnek);
    MurvaExpress::SutunlariKur(grBankaHareketleri, kHareket, {.Onek = kOnek, .EnAzGenislik = 0});
    grBankaHareketleri->SetShowFooter(true);
    // The mark column loses the prefix, and the later lookups for the Space key and the colouring
    // use the short name.
    grBankaHareketleri->ColumnByName(kOnek + QStringLiteral("gcIsaretle"))
        ->SetName(QStringLiteral("gcIsaretle"));
    // Covers the mark column too; a mark is changed through the Space key below, not by editing
    // the cell.
    for (int i = 0; i < grBankaHareketleri->ColumnCount(); ++i)
        grBankaHareketleri->Columns(i)->SetReadOnly(true);
    // Has to be in place before the first load, because the running balances are written when the
    // grid arranges its rows at the end of HareketleriDoldur.
    HesapHareketGridi::BakiyeleriIzle(grBankaHareketleri,
                                      HesapHareketGridi::SutunlariBul(grBankaHareketleri, kOnek));
    cxGrid1->addTab(grBankaHareketleri, QStringLiteral("&Hareketler"));
    const QList<TKambiyoSekmesi>& sekmeler = KambiyoSekmeleri();
    // Five cheque and note grids, so KambiyoSekmeleri must have at least five entries. Tab 0 holds
    // the movements, which puts grid i on tab i + 1.
    for (int i = 0; i < 5; ++i) {
        auto* g = new TcxGridTableView(cxGrid1);
        g->setObjectName(QStringLiteral("grKambiyo%1").arg(i + 1));
        MurvaExpress::SutunlariKur(g, kKambiyo, {.Onek = g->objectName(), .EnAzGenislik = 0});
        g->SetShowFooter(true);
        g->SetEditing(false);
        // Kind 2 is a note, the others count as cheques. The same columns serve both, with
        // captions and visibility adjusted.
        const bool senet = sekmeler[i].KambiyoTuru == 2;
        g->ColumnByName(g->objectName() + QStringLiteral("BelgeNo"))
            ->SetCaption(senet ? QStringLiteral("Senet No") : QStringLiteral("Çek No"));
        for (const char* a : {"KesideYeri", "Bankasi"})
            if (senet) g->ColumnByName(g->objectName() + QLatin1String(a))->SetVisible(false);
        if (senet) {
            // The column was hidden just above; the caption is for a user who brings it back.
            g->ColumnByName(g->objectName() + QStringLiteral("KesideYeri"))
                ->SetCaption(QStringLiteral("Düzenlendiği Yer"));
            g->ColumnByName(g->objectName() + QStringLiteral("Odeyecek"))->SetVisible(true);
        }
        Kambiyolar[i] = g;
        cxGrid1->addTab(g, QString::fromUtf16(sekmeler[i].Baslik));
        // Hidden until Hazirla finds rows for it.
        cxGrid1->setTabVisible(i + 1, false);
        // The loop index is captured by value, so each grid keeps its own tab and passes the
        // matching SatirKodu.
        g->OnDblClick = [this, i](TcxGridTableView* v) {
            const int k = v->FocusedRecordIndex();
            if (k < 0) return;
            const int id = v->Value(k, 0).toInt();
            CekHareketleri_SanalOrnegi()->Execute(id, KambiyoSekmeleri()[i].SatirKodu);
        };
    }
    ana->addWidget(cxGrid1, 1);

    // Filled before the handlers are connected, so that a change made by the filling does not pass
    // for the user's choice of a range.
    TarihAraligiListesi::TarihAraligiListesiDoldur({aTarih, aVade});
    connect(aTarih, &TcxCustomEdit::editValueChanged, this, [this] {
        // Tells Hazirla that a range has been chosen and that it must not put its default in.
        fSecildi = true;
        TarihAraligiListesi::TarihAraligiDoldur(aTarih, aTarih1, aTarih2);
    });
    // Does not touch fSecildi: choosing a due range alone still leaves the date range to its
    // default.
    connect(aVade, &TcxCustomEdit::editValueChanged, this,
            [this] { TarihAraligiListesi::TarihAraligiDoldur(aVade, aVade1, aVade2); });
    // Runs when the field is left; Ac calls it by hand for a code set from the program.
    aBankaKod->OnExit = [this](KodGirisi::TvxKodEdit*) {
        KodGirisi::BankaKoduKontrolEt(aBankaKod, aBankaAdi, BankaKaydi);
    };
    aBankaKod->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        KodGirisi::BankaKoduListedenSecTureGore(aBankaKod, aBankaAdi, BankaKaydi, bhtTumu);
    };
    // Reacts to the value itself, whether it was typed, picked from the list or set by Ac.
    connect(aBankaKod, &TcxCustomEdit::editValueChanged, this, [this] { BankaKoduDegisti(); });
    grBankaHareketleri->OnDblClick = [this](TcxGridTableView*) { BelgeyiAc(); };
    grBankaHareketleri->OnKeyDown = [this](TcxGridTableView* g, int Tus, Qt::KeyboardModifiers,
                                           bool& Islendi) {
        // Without a focused row the keys are left to the grid.
        const int k = g->FocusedRecordIndex();
        if (k < 0) return;
        if (Tus == Qt::Key_Return || Tus == Qt::Key_Enter) {
            BelgeyiAc();
            Islendi = true;
        } else if (Tus == Qt::Key_Space) {
            // Space turns the mark of the focused row on or off and reports the key as handled, as
            // Enter does above. Other keys pass through.
            const int c = g->ColumnByName(QStringLiteral("gcIsaretle"))->Index();
            g->SetValue(k, c, Variant(!g->Value(k, c).toBool()));
            Islendi = true;
        }
    };
    HesapHareketGridi::IsaretlileriBoya(grBankaHareketleri,
                                        grBankaHareketleri->ColumnByName(QStringLiteral("gcIsaretle")));
    FrameKontrol1->AktifKontrol = aBankaKod;
    // Hazirla itself does not refuse an empty code, so the question about going on without a bank
    // is asked here.
    HesapHareketGridi::HesapsizSor(*FrameKontrol1, aBankaKod,
                                   QStringLiteral("Banka seçmeden devam etmek istediğinize emin misiniz ?"));
    FrameKontrol1->OnKomutHazirla = [this](QObject*) { Hazirla(); };
    FrameKontrol1->OnKomutEkle = [this](QObject*) { Ekle(); };
    FrameKontrol1->OnKomutBul = [this](QObject*) {
        // The search opens on the grid of the current tab, not always on the movements.
        if (auto* g = qobject_cast<TcxGridTableView*>(cxGrid1->currentWidget())) g->ShowFindPanel();
    };
    FrameKontrol1->OnKomutYazdirBasladi = [this](QObject*, bool&) {
        auto* g = qobject_cast<TcxGridTableView*>(cxGrid1->currentWidget());
        // Prints the grid of the open tab. It is set at each start of printing, because the user
        // may have changed tabs since the last one.
        FrameKontrol1->YazdirmaAyarlari.cxControl = g ? g->Site() : nullptr;
    };
    // Gives the active report its headings; without an active report there is nothing to fill.
    FrameKontrol1->OnRaporYazdir = [this](QObject*, TFrameRaporYazdirmaTuru) {
        FrxCxReport::TfrxcxReport* r = FrxPreview::AktifRapor();
        if (!r) return;
        const int sekme = cxGrid1->currentIndex();
        // The ranges are taken as the editors show them, so the printed dates match the screen and
        // an open end stays blank.
        r->Degisken(
            QStringLiteral("TarihAraligi"),
            Variant(aTarih1->LineEdit()->text() + QStringLiteral("  ") + aTarih2->LineEdit()->text()));
        r->Degisken(QStringLiteral("VadeAraligi"),
                    Variant(aVade1->LineEdit()->text() + QStringLiteral("  ") + aVade2->LineEdit()->text()));
        r->Degisken(QStringLiteral("BankaHesabi"), Variant(BankaKaydi.Adi + u' ' + BankaKaydi.HesapNo));
        // Tab 0, or no tab at all, takes the title of the movements. The others are shifted by
        // one: tab 3 uses entry 2 of KambiyoSekmeleri.
        r->Degisken(QStringLiteral("RaporAdi"),
                    Variant(sekme <= 0 ? QStringLiteral("BANKA HESAP HAREKETLERİ")
                                       : QString::fromUtf16(KambiyoSekmeleri()[sekme - 1].RaporAdi)));
    };
    FrameKontrol1->Bildirimler().OnEkranAyarlariDegisti = [this](QObject*) { OzelKodBasliklari(); };
    FrameKontrol1->Bildirimler().OnDonemDegisti = [this](QObject*) {
        // The range is filled explicitly because selecting an item that is already selected need
        // not raise a change. The dates are moved to the working year last, since the filling
        // would overwrite them.
        aTarih->SetItemIndex(1);
        TarihAraligiListesi::TarihAraligiDoldur(aTarih, aTarih1, aTarih2);
        TarihAraligiListesi::CalismaYilinaTasi(nullptr, aTarih1, aTarih2);
    };
}

void TBanka_Hareketler::OzelKodBasliklari() {
    // Expects ten titles. An empty one leaves the column's current caption, such as "Özel Kod 3",
    // as it is.
    const QStringList basliklar = HesapHareketGridi::OzelKodBasliklari();
    for (int i = 0; i < 10; ++i) {
        const QString& t = basliklar[i];
        if (!t.isEmpty())
            grBankaHareketleri->ColumnByName(kOnek + QStringLiteral("OzelKod%1").arg(i + 1))->SetCaption(t);
    }
}

void TBanka_Hareketler::BankaKoduDegisti() {
    const QString kod = aBankaKod->EditText().trimmed();
    // Emptied first, so that clearing the field does not leave the previous account in the record
    // that the report heading prints.
    BankaKaydi = {};
    if (!kod.isEmpty()) Kitaplik::BankaKaydiOku(Variant(kod), 0, BankaKaydi);
    GridleriTemizle();
}

void TBanka_Hareketler::GridleriTemizle() {
    grBankaHareketleri->SetRecordCount(0);
    // Relies on all five grids being there; the constructor creates them before it connects the
    // code field.
    for (TcxGridTableView* g : Kambiyolar)
        g->SetRecordCount(0);
}

// Returns false without touching the grids when there is no database or a range is refused. On
// success the grids hold the new selection and the tabs match their contents.
bool TBanka_Hareketler::Hazirla() {
    if (!Db()) return false;
    // On the first run with no range chosen, the dates are set to everything up to today. The flag
    // is then set, so later runs keep the dates that stand in the editors.
    if (!fSecildi) {
        aTarih->SetItemIndex(0); // "Bugüne Kadar"
        TarihAraligiListesi::TarihAraligiDoldur(aTarih, aTarih1, aTarih2);
        fSecildi = true;
    }
    // Both ranges are checked before anything is loaded, so a refused one leaves the earlier rows
    // on the screen.
    if (!TarihAraliklari::TarihAraligiKontrol(aTarih1->Date(), aTarih2->Date()) ||
        !TarihAraliklari::TarihAraligiKontrol(aVade1->Date(), aVade2->Date()))
        return false;
    TSecim s;
    s.Kod = aBankaKod->EditText().trimmed();
    s.Tarih1 = HesapHareketGridi::Gunu(aTarih1->Date());
    s.Tarih2 = HesapHareketGridi::Gunu(aTarih2->Date());
    s.Vade1 = HesapHareketGridi::Gunu(aVade1->Date());
    s.Vade2 = HesapHareketGridi::Gunu(aVade2->Date());
    // Both fills have to be finished when this returns, because the loop below decides on the tabs
    // by their row counts.
    HesapHareketGridi::Hazirlarken(grBankaHareketleri, [&] {
        HareketleriDoldur(s);
        KambiyolariDoldur(s);
    });
    // A cheque or note tab shows only while it has rows.
    for (int i = 0; i < 5; ++i)
        cxGrid1->setTabVisible(i + 1, Kambiyolar[i]->RecordCount() > 0);
    return true;
}

// Writes one grid row for each movement. The cells shared with other account screens go through
// HareketHucreleriniYaz; the bank, the account number, the range and the special codes are added
// here.
void TBanka_Hareketler::HareketleriDoldur(const TSecim& Secim) {
    const QList<THareketSatiri> satirlar = Hareketler(*Db(), htBanka, Secim);
    TcxGridTableView* g = grBankaHareketleri;
    // Finds a column by its field name. The result is used without a null test, so the name has to
    // exist in kHareket.
    auto c = [g](const char* Ad) { return g->ColumnByName(kOnek + QLatin1String(Ad))->Index(); };
    const HesapHareketGridi::THareketSutunlari ortak =
        HesapHareketGridi::HareketSutunlariniBul(g, kOnek, "DovizKuru");
    // The indexes are looked up once, outside the row loop. For the special codes only the first
    // is looked up.
    const int cBanka = c("Banka"), cHesap = c("BankaHesapNo"), cAralik = c("RaporAraligi"),
              cOzel = c("OzelKod1");
    // The same text goes into each row: 01.01.2024 to 31.01.2024 becomes "01.01.2024 -
    // 31.01.2024".
    const QString aralik = KisaTarih(Secim.Tarih1) + QStringLiteral(" - ") + KisaTarih(Secim.Tarih2);
    g->BeginUpdate();
    // Going through 0 drops the old rows, so a cell that the loop skips cannot keep a value from
    // the previous load.
    g->SetRecordCount(0);
    g->SetRecordCount(int(satirlar.size()));
    for (int i = 0; i < satirlar.size(); ++i) {
        const THareketSatiri& s = satirlar[i];
        HesapHareketGridi::HareketHucreleriniYaz(g, i, s, ortak);
        g->SetValue(i, cAralik, Variant(aralik));
        // A Devir row carries no bank, account number or special codes, so it gets the shared
        // cells and the range alone.
        if (s.Devir) continue;
        g->SetValue(i, cBanka, Variant(s.BankaAdi));
        g->SetValue(i, cHesap, Variant(s.HesapNo));
        // Counts on from OzelKod1, so the ten columns must stay side by side and in order in
        // kHareket: k = 9 lands on OzelKod10.
        for (int k = 0; k < 10; ++k)
            g->SetValue(i, cOzel + k, Variant(s.OzelKodAdi[k]));
    }
    g->EndUpdate(); // arranges, which writes the running balances
}

// Selects by account and due range. The date range plays no part here, so a cheque can be listed
// although the movements of its day are outside the chosen dates.
void TBanka_Hareketler::KambiyolariDoldur(const TSecim& Secim) {
    for (int i = 0; i < 5; ++i) {
        const QList<TKambiyoSatiri> satirlar =
            BankadakiKambiyolar(*Db(), KambiyoSekmeleri()[i], Secim.Kod, Secim.Vade1, Secim.Vade2);
        TcxGridTableView* g = Kambiyolar[i];
        g->BeginUpdate();
        g->SetRecordCount(0);
        g->SetRecordCount(int(satirlar.size()));
        for (int r = 0; r < satirlar.size(); ++r) {
            const TKambiyoSatiri& s = satirlar[r];
            // One value for each column of kKambiyo, in the same order, 23 in both. A value out of
            // place would appear under the wrong caption without any error.
            const Variant d[] = {Variant(s.ID),
                                 Variant(KambiyoTuruMetni(s.KambiyoTuru)),
                                 Variant(s.CariKod),
                                 Variant(s.BankaKod),
                                 Variant(s.KasaKod),
                                 Variant(s.CiroKod),
                                 Variant(s.IadeKod),
                                 Gun(s.Vadesi),
                                 Variant(s.BelgeNo),
                                 Variant(s.KesideYeri),
                                 Variant(s.Kesideci),
                                 Variant(s.CiroEden),
                                 Variant(s.Banka),
                                 Variant(s.Sube),
                                 Variant(s.HesapNo),
                                 Variant(s.OdeyecekUnvan),
                                 Variant(s.KefilUnvan),
                                 Variant(s.OrjinalBelge),
                                 Variant(s.Tutar),
                                 Variant(s.DovizCinsi),
                                 Variant(s.DovizTutar),
                                 Variant(s.Notlar),
                                 Variant(KambiyoDurumMetni(uint8_t(s.SonDurum)))};
            // Writes by position, with the count taken from the array.
            for (int c = 0; c < int(std::size(d)); ++c)
                g->SetValue(r, c, d[c]);
        }
        g->EndUpdate();
    }
}

void TBanka_Hareketler::BelgeyiAc() {
    HesapHareketGridi::SatirBelgesiniAc(grBankaHareketleri, kOnek);
}

// Needs an account that can be read: an empty or unknown code gives a message and stops. The test
// reads into a local record, so BankaKaydi keeps its contents.
void TBanka_Hareketler::Ekle() {
    const QString kod = aBankaKod->EditText().trimmed();
    Kitaplik::TBankaKaydi k;
    if (kod.isEmpty() || !Kitaplik::BankaKaydiOku(Variant(kod), 0, k)) {
        Kitaplik::EkranArayuzu().MesajPenceresi(
            Variant(QStringLiteral("Yeni işlem eklemek için önce banka hesabı seçiniz..")),
            QStringLiteral("BANKA HESABI SEÇİLMEMİŞ"), Kitaplik::mrTamam1, {Kitaplik::dgTamam},
            Kitaplik::dgTamam, nullptr);
        return;
    }
    TBanka_Fisi_Sanal* f = Banka_Fisi_SanalOrnegi();
    // The account is handed over before Ac opens the voucher, which is started with -1 instead of
    // a stored id.
    f->IslemYapilanBanka = kod;
    f->Ac(-1);
    // The list is prepared again whatever happened in the voucher form, since its result is not
    // looked at here.
    FrameKontrol1->Hazirla();
}

// Opens the movements of a given account from elsewhere in the program. If a frame screen exists
// and does not show the frame, nothing is changed.
void TBanka_Hareketler::Ac(const QString& BankaKodu) {
    if (FrameEkrani() && !FrameEkranindaGoster(&FrameSinifi<TBanka_Hareketler>(), true, true, false)) return;
    // Setting the value runs BankaKoduDegisti, which reads the account and empties the grids. The
    // exit handler is then called by hand, because the focus does not leave the field here and the
    // code would go unchecked.
    aBankaKod->SetEditValue(Variant(BankaKodu));
    if (aBankaKod->OnExit) aBankaKod->OnExit(aBankaKod);
    // Goes through the frame control rather than straight to Hazirla, the same way as after Ekle.
    FrameKontrol1->Hazirla();
}

TBanka_Hareketler* Banka_HareketlerOrnegi() {
    // Gives null if the frame behind this entry is of another type.
    return qobject_cast<TBanka_Hareketler*>(FrameOrnegi(&FrameSinifi<TBanka_Hareketler>()));
}
