/*
 * Shows the movements of one current account in two tabs: a flat detailed list, and movements with
 * their content lines beneath them. Filtre gathers the controls into one value, Hazirla loads the
 * rows for the tab in front into fAyrintili or fIcerik, and a fill method copies them to the grid.
 * Double clicks and reports go back to these vectors by row number, so vectors and grids have to
 * be filled and emptied together. Changing a filter empties both tabs. Printing uses the grid
 * itself for the first tab and data sets built from fIcerik for the second.
 */
#include "modules/accounts/screens/Frame_CariDetayliHareketler.h"

#include "core/db/KitaplikCari.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/KitaplikYardimcilari.h"
#include "core/lib/Numaralandirmalar.h"
#include "core/lib/OrtakBelgeIslemleri.h"
#include "core/lib/TarihAraliklari.h"
#include "modules/accounts/screens/CariRaporCercevesi.h"
#include "modules/common/HucreDegeri.h"
#include "modules/documents/screens/BelgeAcici.h"
#include "platform/report/DataSets.h"
#include "platform/ui/Editors.h"
#include "platform/ui/FlowLayout.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/ListeSutunlari.h"
#include "ui/framework/MurvaExpressEditors.h"
#include "ui/framework/TarihAraligiListesi.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <span>

using namespace CariDetayliHareketler;

namespace {

// The three sections are for positive, negative and zero values, and the last one prints nothing,
// so zero amounts leave the cell blank. The footers use a format without the third section and do
// show a zero total.
constexpr const char* kParaBicimi = ",0.00;-,0.00;''";
// clang-format off
constexpr MurvaExpress::TListeSutunu kAyrintili[] = {
    {.Alan = "grAyrintiliSIRANO", .Baslik = u"Sn.", .Gorunur = false, .Genislik = 100},
    {.Alan = "grAyrintiliTarih", .Baslik = u"Tarih", .Tur = "DateTime", .Genislik = 100},
    {.Alan = "grAyrintiliColumn4", .Baslik = u"Vadesi", .Tur = "DateTime", .Gorunur = false, .Genislik = 100},
    {.Alan = "grAyrintiliBeleNo", .Baslik = u"Belge No", .Genislik = 100},
    {.Alan = "grAyrintiliIslemTipi", .Baslik = u"İşlem Tipi", .Genislik = 100},
    {.Alan = "grAyrintiliAciklama", .Baslik = u"Açıklama", .Genislik = 220},
    {.Alan = "grAyrintiliStokKodu", .Baslik = u"Stok Adı", .Genislik = 100},
    {.Alan = "grAyrintiliEkAciklama", .Baslik = u"Ek Açıklama", .Gorunur = false, .Genislik = 220},
    {.Alan = "grAyrintiliMiktar", .Baslik = u"Miktar", .Tur = "Float", .Genislik = 100},
    {.Alan = "grAyrintiliFiyat", .Baslik = u"Fiyat (TL)", .Tur = "Currency", .Gorunur = false, .Genislik = 100, .Bicim = kParaBicimi},
    {.Alan = "grAyrintiliBirim", .Baslik = u"Birim", .Genislik = 100},
    {.Alan = "grAyrintiliFiyatDahil", .Baslik = u"Fiyat (TL) KDV Dahil", .Tur = "Float", .Genislik = 100},
    {.Alan = "grAyrintiliUrunTutar", .Baslik = u"Stok Tutarı (TL)", .Tur = "Currency", .Gorunur = false, .Genislik = 100, .Bicim = kParaBicimi},
    {.Alan = "grAyrintiliBrutTutar", .Baslik = u"Brüt Tutar", .Tur = "Currency", .Gorunur = false, .Genislik = 100, .Bicim = kParaBicimi},
    {.Alan = "grAyrintiliIndirimTutari", .Baslik = u"İndirim Tutarı", .Tur = "Currency", .Gorunur = false, .Genislik = 100, .Bicim = kParaBicimi},
    {.Alan = "grAyrintiliKDV", .Baslik = u"KDV Tutarı (TL)", .Tur = "Currency", .Genislik = 100, .Bicim = kParaBicimi},
    {.Alan = "grAyrintiliBorc", .Baslik = u"BORÇ (TL)", .Tur = "Currency", .Genislik = 100, .Bicim = kParaBicimi},
    {.Alan = "grAyrintiliAlacak", .Baslik = u"ALACAK (TL)", .Tur = "Currency", .Genislik = 100, .Bicim = kParaBicimi},
    {.Alan = "grAyrintiliBakiye", .Baslik = u"BAKİYE (TL)", .Tur = "Currency", .Genislik = 100, .Bicim = kParaBicimi},
    {.Alan = "grAyrintiliDovizCinsi", .Baslik = u"Döviz Cinsi", .Gorunur = false, .Genislik = 100},
    {.Alan = "grAyrintiliDovizKuru", .Baslik = u"Döviz Kuru", .Tur = "Float", .Gorunur = false, .Genislik = 100},
    {.Alan = "grAyrintiliBorcDoviz", .Baslik = u"BORÇ (Döviz)", .Tur = "Currency", .Gorunur = false, .Genislik = 100, .Bicim = kParaBicimi},
    {.Alan = "grAyrintiliAlacakDoviz", .Baslik = u"ALACAK (Döviz)", .Tur = "Currency", .Gorunur = false, .Genislik = 100, .Bicim = kParaBicimi},
    {.Alan = "grAyrintiliBakiyeDoviz", .Baslik = u"BAKİYE (Döviz)", .Tur = "Currency", .Gorunur = false, .Genislik = 100, .Bicim = kParaBicimi},
};
// The order is a contract with IcerikDetayliDoldur, which writes values by position. The first
// column must stay IslemID, because the detail view is linked through it.
constexpr MurvaExpress::TListeSutunu kHareket[] = {
    {.Alan = "grHareketIslemID", .Baslik = u"IslemID", .Tur = "Integer", .Gorunur = false, .Genislik = 100},
    {.Alan = "grHareketTarih", .Baslik = u"Tarih", .Tur = "DateTime", .Genislik = 100},
    {.Alan = "grHareketIslemTurAdi", .Baslik = u"İşlem Türü", .Genislik = 100},
    {.Alan = "grHareketBelgeNo", .Baslik = u"Belge No", .Genislik = 100},
    {.Alan = "grHareketAciklama", .Baslik = u"Açıklama", .Genislik = 220},
    {.Alan = "grHareketBorc", .Baslik = u"Borç", .Tur = "Currency", .Genislik = 100, .Bicim = kParaBicimi},
    {.Alan = "grHareketAlacak", .Baslik = u"Alacak", .Tur = "Currency", .Genislik = 100, .Bicim = kParaBicimi},
    {.Alan = "grHareketBorcBakiye", .Baslik = u"Borç Bakiyesi", .Tur = "Currency", .Genislik = 100, .Bicim = kParaBicimi},
    {.Alan = "grHareketAlacakBakiye", .Baslik = u"Alacak Bakiyesi", .Tur = "Currency", .Genislik = 100, .Bicim = kParaBicimi},
    {.Alan = "grHareketBorcDoviz", .Baslik = u"Borç Döviz", .Tur = "Currency", .Gorunur = false, .Genislik = 100, .Bicim = kParaBicimi},
    {.Alan = "grHareketAlacakDoviz", .Baslik = u"Alacak Döviz", .Tur = "Currency", .Gorunur = false, .Genislik = 100, .Bicim = kParaBicimi},
    {.Alan = "grHareketBorcBakiyeDoviz", .Baslik = u"Borç Bakiyesi Döviz", .Tur = "Currency", .Gorunur = false, .Genislik = 100, .Bicim = kParaBicimi},
    {.Alan = "grHareketAlacakBakiyeDoviz", .Baslik = u"Alacak Bakiyesi Döviz", .Tur = "Currency", .Gorunur = false, .Genislik = 100, .Bicim = kParaBicimi},
    {.Alan = "grHareketIslemTurKodu", .Baslik = u"IslemTurKodu", .Tur = "Integer", .Gorunur = false, .Genislik = 100},
};
// Filled by position in IcerikDetayliDoldur. Its first column holds the IslemID that ties a
// content line to its movement.
constexpr MurvaExpress::TListeSutunu kDetay[] = {
    {.Alan = "grHareketDetayIslemID", .Baslik = u"IslemID", .Tur = "Integer", .Gorunur = false, .Genislik = 100},
    {.Alan = "grHareketDetayAciklama", .Baslik = u"Açıklama", .Genislik = 220},
    {.Alan = "grHareketDetayMiktar", .Baslik = u"Miktar", .Tur = "Float", .Genislik = 100},
    {.Alan = "grHareketDetayBirim", .Baslik = u"Birim", .Genislik = 100},
    {.Alan = "grHareketDetayBirimFiyat", .Baslik = u"Birim Fiyat", .Tur = "Currency", .Genislik = 100, .Bicim = kParaBicimi},
    {.Alan = "grHareketDetayTutar", .Baslik = u"Tutar", .Tur = "Currency", .Genislik = 100, .Bicim = kParaBicimi},
    {.Alan = "grHareketDetayKDV", .Baslik = u"KDV", .Tur = "Currency", .Genislik = 100, .Bicim = kParaBicimi},
    {.Alan = "grHareketDetayEkAciklama", .Baslik = u"Ek Acıklama", .Genislik = 220},
    {.Alan = "grHareketDetayDovizCinsi", .Baslik = u"Döviz Cinsi", .Genislik = 100},
};
// clang-format on

using HucreDegeri::Para;

} // namespace

// Builds the filter row, the two tabs and then the handlers. The order matters: the lists are
// filled before their change handlers are connected, and the grids exist before DovizTumuDegisti
// is called, since that call empties them.
TCari_DetayliHareketler::TCari_DetayliHareketler(QWidget* parent)
    : TOlcekliFrame(parent), FrameKontrol1(new TFrameKontrol(this)) {
    setObjectName(QStringLiteral("Cari_DetayliHareketler"));
    FrameKontrol1->setObjectName(QStringLiteral("FrameKontrol1"));
    FrameKontrol1->Baslik = EkranBasligi;
    CariRaporEkranlari::YardimVideosuEylemi(this, EkranBasligi);
    FrameKontrol1->Komutlar = {fkHazirla, fkYazdir, fkBul};
    FrameKontrol1->YazdirmaAyarlari.OtomatikYazdir = true;

    auto* ana = new QVBoxLayout(this);
    ana->setContentsMargins(6, 6, 6, 6);
    // The filter groups share the row and wrap to a second one where the screen is too narrow.
    auto* ust = new TFlowLayout;
    ust->SetFill(TFlowLayout::FillWidth);
    auto* cari = new QGroupBox(QStringLiteral("Cari Hesap"), this);
    auto* cl = new QHBoxLayout(cari);
    aCariKodu = new KodGirisi::TvxKodEdit(cari);
    aCariKodu->setObjectName(QStringLiteral("aCariKodu"));
    aCariKodu->setMinimumWidth(130);
    aUnvan = new MurvaExpress::TvxLabel(cari);
    aUnvan->setObjectName(QStringLiteral("aUnvan"));
    aUnvan->setMinimumWidth(220);
    cl->addWidget(aCariKodu);
    cl->addWidget(aUnvan, 1);
    ust->addWidget(cari);
    // Builds one period group: a list of named periods and two date fields. The pointers are
    // passed by reference so that the members themselves are set. The date fields take the list's
    // name plus a digit, so "aVade" gives aVade1 and aVade2.
    const auto aralik = [&](const QString& Baslik, const char* Ad, TcxComboBox*& Liste, TcxDateEdit*& T1,
                            TcxDateEdit*& T2) {
        auto* g = new QGroupBox(Baslik, this);
        auto* l = new QHBoxLayout(g);
        Liste = new TcxComboBox(g);
        Liste->setObjectName(QString::fromLatin1(Ad));
        Liste->setMinimumWidth(150);
        T1 = new TcxDateEdit(g);
        T2 = new TcxDateEdit(g);
        T1->setObjectName(QString::fromLatin1(Ad) + u'1');
        T2->setObjectName(QString::fromLatin1(Ad) + u'2');
        for (TcxDateEdit* t : {T1, T2}) {
            t->Properties()->DisplayFormat = QStringLiteral("dd/mm/yyyy");
            t->setMinimumWidth(110);
        }
        l->addWidget(Liste);
        l->addWidget(T1);
        l->addWidget(T2);
        ust->addWidget(g);
    };
    aralik(QStringLiteral("Tarih Aralığı"), "aTarih", aTarih, aTarih1, aTarih2);
    aralik(QStringLiteral("Vade Aralığı"), "aVade", aVade, aVade1, aVade2);
    auto* doviz = new QGroupBox(QStringLiteral("Döviz Cinsi"), this);
    auto* dl = new QHBoxLayout(doviz);
    aDovizCinsiTumu = new QCheckBox(QStringLiteral("Tümü"), doviz);
    aDovizCinsiTumu->setObjectName(QStringLiteral("aDovizCinsiTumu"));
    aDovizCinsiTumu->setChecked(true);
    aDovizCinsi = new TcxComboBox(doviz);
    aDovizCinsi->setObjectName(QStringLiteral("aDovizCinsi"));
    aDovizCinsi->Properties()->DropDownListStyle = lsFixedList;
    // Items are added in number order from 0, so an item's index is the currency number itself.
    // Filtre passes the index on without translating it, which sorting the list or leaving out an
    // entry would break.
    for (int i = 0; i < DovizCinsiAdedi; ++i)
        aDovizCinsi->Properties()->Items << DovizKoduMetni(i);
    aOrjinalDoviz = new TcxComboBox(doviz);
    aOrjinalDoviz->setObjectName(QStringLiteral("aOrjinalDoviz"));
    aOrjinalDoviz->Properties()->DropDownListStyle = lsFixedList;
    // The index is used as the filter value: 0 for local currency, 1 for foreign currency.
    aOrjinalDoviz->Properties()->Items = {QStringLiteral("Yerel Para"), QStringLiteral("Döviz")};
    dl->addWidget(aDovizCinsiTumu);
    dl->addWidget(new QLabel(QStringLiteral("Döviz Cinsi :"), doviz));
    dl->addWidget(aDovizCinsi);
    dl->addWidget(new QLabel(QStringLiteral("Orjinal Belge :"), doviz));
    dl->addWidget(aOrjinalDoviz);
    ust->addWidget(doviz);
    ana->addLayout(ust);

    Sayfalar = new QTabWidget(this);
    Sayfalar->setObjectName(QStringLiteral("Sayfalar"));
    grAyrintili = new TcxGridTableView(Sayfalar);
    grAyrintili->setObjectName(QStringLiteral("grAyrintili"));
    MurvaExpress::SutunlariKur(grAyrintili, kAyrintili, {.Onek = QStringLiteral(""), .EnAzGenislik = 0});
    grAyrintili->SetShowFooter(true);
    // The order in which footers are added sets their index. These four take 0 to 3, and the two
    // balances added next take 4 and 5, the numbers AyrintiliDoldur writes to. A new footer placed
    // before the balances would shift them.
    for (const char* s : {"grAyrintiliKDV", "grAyrintiliBorc", "grAyrintiliAlacak", "grAyrintiliMiktar"})
        grAyrintili->AddFooterSummary(grAyrintili->ColumnByName(QString::fromLatin1(s)), skSum,
                                      QStringLiteral(",0.00;-,0.00"));
    // The balance footers show the shown rows' debit less credit as a balance text.
    grAyrintili->AddFooterSummary(grAyrintili->ColumnByName(QStringLiteral("grAyrintiliBakiye")), skSum);
    // This footer gets index 5 and, like the one before it, has its text set by AyrintiliDoldur.
    grAyrintili->AddFooterSummary(grAyrintili->ColumnByName(QStringLiteral("grAyrintiliBakiyeDoviz")), skSum);
    grAyrintili->IncSearch = true;
    Sayfalar->addTab(grAyrintili, DetayliSekmesi);
    cxGrid2 = new TcxGrid(Sayfalar);
    cxGrid2->setObjectName(QStringLiteral("cxGrid2"));
    grHareket = cxGrid2->CreateView<TcxGridTableView>(QStringLiteral("grHareket"));
    MurvaExpress::SutunlariKur(grHareket, kHareket, {.Onek = QStringLiteral(""), .EnAzGenislik = 0});
    grHareket->SetShowFooter(true);
    grHareket->AddFooterSummary(grHareket->ColumnByName(QStringLiteral("grHareketBorc")), skSum,
                                QStringLiteral(",0.00;-,0.00"));
    grHareket->AddFooterSummary(grHareket->ColumnByName(QStringLiteral("grHareketAlacak")), skSum,
                                QStringLiteral(",0.00;-,0.00"));
    grHareketDetay = cxGrid2->CreateView<TcxGridTableView>(QStringLiteral("grHareketDetay"));
    MurvaExpress::SutunlariKur(grHareketDetay, kDetay, {.Onek = QStringLiteral(""), .EnAzGenislik = 0});
    // Master and detail are joined on column 0 of each view, the IslemID in both. A detail row
    // appears under the movement that has the same number.
    cxGrid2->SetDetail(grHareket, grHareket->Columns(0), grHareketDetay, grHareketDetay->Columns(0));
    cxGrid2->SetActiveView(grHareket);
    Sayfalar->addTab(cxGrid2, IcerikDetayliSekmesi);
    ana->addWidget(Sayfalar, 1);

    // Fills both period lists in one call, before the handlers below are connected, so that
    // filling them does not set any dates.
    TarihAraligiListesi::TarihAraligiListesiDoldur({aTarih, aVade});
    // Choosing a named period only fills the two dates. The change of the dates then empties the
    // grids, which is why the period lists themselves are not among the controls connected below.
    connect(aTarih, &TcxCustomEdit::editValueChanged, this,
            [this] { TarihAraligiListesi::TarihAraligiDoldur(aTarih, aTarih1, aTarih2); });
    connect(aVade, &TcxCustomEdit::editValueChanged, this,
            [this] { TarihAraligiListesi::TarihAraligiDoldur(aVade, aVade1, aVade2); });
    // Rows already shown belong to the old filter, so any change here empties both tabs until the
    // list is prepared again.
    for (TcxCustomEdit* e : std::initializer_list<TcxCustomEdit*>{aCariKodu, aDovizCinsi, aOrjinalDoviz,
                                                                  aTarih1, aTarih2, aVade1, aVade2})
        connect(e, &TcxCustomEdit::editValueChanged, this, [this] { GridleriTemizle(); });
    connect(aDovizCinsiTumu, &QCheckBox::toggled, this, [this] { DovizTumuDegisti(); });
    // The box was ticked before its signal was connected, so the matching state of the two
    // currency lists has to be set by hand once.
    DovizTumuDegisti();
    // Leaving the code field checks the code and shows the account's title. The record k is needed
    // by the call but not kept. fUnvan holds the title for the reports and for
    // IcerikDetayliHazirla, so code that sets the account without leaving the field has to call
    // this handler itself, as Ac does.
    aCariKodu->OnExit = [this](KodGirisi::TvxKodEdit*) {
        Kitaplik::TCariKaydi k;
        KodGirisi::CariKoduKontrolEt(aCariKodu, aUnvan, k);
        fUnvan = aUnvan->EditText();
    };
    // Picking from the list sets code and title without relying on the exit handler, so fUnvan is
    // refreshed here as well.
    aCariKodu->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        Kitaplik::TCariKaydi k;
        KodGirisi::CariKoduListedenSec(aCariKodu, aUnvan, k);
        fUnvan = aUnvan->EditText();
    };
    // The focused record index is used directly as an index into fAyrintili. The range check
    // covers an empty grid and a negative index when no row has the focus.
    grAyrintili->OnDblClick = [this](TcxGridTableView*) {
        const int r = grAyrintili->FocusedRecordIndex();
        if (r >= 0 && r < int(fAyrintili.size()))
            SatirBelgesiniAc(fAyrintili[size_t(r)].IslemID, fAyrintili[size_t(r)].IslemTipi);
    };
    // The same as for the detailed list, but the document type comes from IslemTurKodu of the
    // movement.
    grHareket->OnDblClick = [this](TcxGridTableView*) {
        const int r = grHareket->FocusedRecordIndex();
        if (r >= 0 && r < int(fIcerik.Hareketler.size()))
            SatirBelgesiniAc(fIcerik.Hareketler[size_t(r)].IslemID,
                             fIcerik.Hareketler[size_t(r)].IslemTurKodu);
    };

    // A change of working period resets only the document dates. The maturity range keeps what the
    // user entered.
    FrameKontrol1->Bildirimler().OnDonemDegisti = [this](QObject*) {
        TarihAraligiListesi::CalismaYiliAraligi(aTarih, aTarih1, aTarih2);
    };
    FrameKontrol1->AktifKontrol = aCariKodu;
    // Runs ahead of the preparation and stops it by setting Dur. HazirlikEngeli returns the reason
    // as text, and an empty text means that nothing stands in the way. CariHesapSecilmedi is set
    // for whatever reason is returned, and the focus goes to the account code in each case.
    FrameKontrol1->OnKomutHazirlaBasladi = [this](QObject*, bool& Dur) {
        const QString engel = HazirlikEngeli(Filtre());
        CariHesapSecilmedi = !engel.isEmpty();
        if (CariHesapSecilmedi) {
            Kitaplik::EkranArayuzu().MesajPenceresi(Variant(engel), QStringLiteral("DİKKAT !"),
                                                    Kitaplik::mrDikkat1, {Kitaplik::dgTamam},
                                                    Kitaplik::dgTamam, nullptr);
            aCariKodu->setFocus();
            Dur = true;
        }
    };
    // The result is not needed here, because the message about a missing entry has already been
    // shown by the handler above.
    FrameKontrol1->OnKomutHazirla = [this](QObject*) { Hazirla(); };
    // Chooses the report by the tab in front. The data sets are rebuilt for each print of the
    // second tab, so that their row counts match what fIcerik holds at that moment.
    FrameKontrol1->OnKomutYazdirBasladi = [this](QObject*, bool&) {
        const bool detayli = Sayfalar->currentIndex() == 0;
        FrameKontrol1->RaporAdi = detayli ? QStringLiteral("Cari Ayrıntılı Hareketler")
                                          : QStringLiteral("Detaylı "
                                                           "Hareketler");
        // "Detaylı" prints its grid; "İçerik Detaylı" the design on the report datasets.
        FrameKontrol1->YazdirmaAyarlari.cxControl = detayli ? grAyrintili->Site() : nullptr;
        if (!detayli) RaporVerileriniHazirla();
    };
    FrameKontrol1->OnRaporYazdir = [this](QObject*, TFrameRaporYazdirmaTuru) {
        FrxCxReport::TfrxcxReport* r = FrxPreview::AktifRapor();
        // Without an active report there is nothing to set the variables on.
        if (!r) return;
        // Uses the stored title, not the label, so the report names the account that was last
        // checked or picked.
        r->Degisken(QStringLiteral("CariHesap"), Variant(fUnvan));
        // Takes the dates as the fields display them, so an empty range prints as a single space
        // between two empty texts.
        r->Degisken(QStringLiteral("TarihAraligi"),
                    Variant(aTarih1->LineEdit()->text() + u' ' + aTarih2->LineEdit()->text()));
        r->Degisken(QStringLiteral("VadeAraligi"),
                    Variant(aVade1->LineEdit()->text() + u' ' + aVade2->LineEdit()->text()));
        r->Degisken(QStringLiteral("RaporAdi"), Variant(RaporAdiDegiskeni));
        // Testing the data set alone would not do: it stays alive after an earlier print of the
        // second tab and would then be bound to the report of the first tab too. The band names
        // must exist in the report design.
        if (Sayfalar->currentIndex() == 1 && fRaporHareket) {
            r->DataSetBagla(fRaporHareket.get(), QStringLiteral("MasterData1"));
            r->DataSetBagla(fRaporDetay.get(), QStringLiteral("DetailData1"));
        }
    };
}

// Defined here, where the full type of the report data sets is known, as deleting them through
// unique_ptr requires.
TCari_DetayliHareketler::~TCari_DetayliHareketler() = default;

// Keeps the two currency lists in step with the box. Ticked, both are disabled and have no
// selection (-1). Unticked, both start at 0, the first currency and local currency. The grids are
// emptied explicitly, so this does not depend on whether setting an index reports a change.
void TCari_DetayliHareketler::DovizTumuDegisti() {
    const bool tumu = aDovizCinsiTumu->isChecked();
    aDovizCinsi->setEnabled(!tumu);
    aOrjinalDoviz->setEnabled(!tumu);
    aDovizCinsi->SetItemIndex(tumu ? -1 : 0);
    aOrjinalDoviz->SetItemIndex(tumu ? -1 : 0);
    GridleriTemizle();
}

// Reads the controls as they stand, without checking them: the code may be empty and the dates may
// be missing. HazirlikEngeli and the range checks in Hazirla judge the result.
TFiltre TCari_DetayliHareketler::Filtre() const {
    TFiltre f;
    f.CariKodu = aCariKodu->EditText().trimmed();
    f.Tarih1 = aTarih1->Date();
    f.Tarih2 = aTarih2->Date();
    f.Vade1 = aVade1->Date();
    f.Vade2 = aVade2->Date();
    // -1 stands for all currencies and is used for both fields while the box is ticked. With the
    // box off, the first currency and "Döviz" give DovizCinsi 0 and OrjinalDoviz 1.
    f.DovizCinsi = aDovizCinsiTumu->isChecked() ? -1 : aDovizCinsi->ItemIndex();
    f.OrjinalDoviz = aDovizCinsiTumu->isChecked() ? -1 : aOrjinalDoviz->ItemIndex();
    return f;
}

// Drops the rows and the grid records together. If only one side were emptied, a double click
// could look up a row that no longer matches the one on screen. Both tabs are emptied, whichever
// is in front.
void TCari_DetayliHareketler::GridleriTemizle() {
    fAyrintili.clear();
    fIcerik = {};
    grAyrintili->SetRecordCount(0);
    grHareket->SetRecordCount(0);
    grHareketDetay->SetRecordCount(0);
}

// Loads the tab in front and returns false if the filter is incomplete, no company database is
// open or a date range is refused. The other tab stays empty until it is prepared while it is in
// front.
bool TCari_DetayliHareketler::Hazirla() {
    // No period chosen: "Bugüne Kadar", which fills the dates like any choice.
    if (aTarih->LineEdit()->text().trimmed().isEmpty()) {
        aTarih->SetItemIndex(0);
        // The dates must be filled before Filtre reads them below, otherwise this run would still
        // use an empty range.
        TarihAraligiListesi::TarihAraligiDoldur(aTarih, aTarih1, aTarih2);
    }
    const TFiltre f = Filtre();
    // The obstacle is tested again without a message, so that a call which does not come through
    // the command's start handler cannot load without an account. The database pointer is checked
    // here because it is dereferenced further down.
    if (!HazirlikEngeli(f).isEmpty() || !Kitaplik::Oturum().FirmaVeritabani) return false;
    // The document dates are checked first, and the maturity dates only if those are accepted.
    if (!TarihAraliklari::TarihAraligiKontrol(f.Tarih1, f.Tarih2) ||
        !TarihAraliklari::TarihAraligiKontrol(f.Vade1, f.Vade2))
        return false;
    // From here on every way out has to switch the wait display off again, which is why the
    // loading sits in a try block.
    Kitaplik::EkranArayuzu().KumSaati(true, QStringLiteral("Hazırlanıyor..."), false);
    // Emptied before loading, so that a failed load leaves blank grids and not the rows of the
    // previous filter.
    GridleriTemizle();
    try {
        if (Sayfalar->currentIndex() == 0) {
            fAyrintili = AyrintiliHazirla(*Kitaplik::Oturum().FirmaVeritabani, f);
            AyrintiliDoldur();
        } else {
            // The account title is passed along with the filter, taken from fUnvan and not from
            // the label.
            fIcerik = IcerikDetayliHazirla(*Kitaplik::Oturum().FirmaVeritabani, f, fUnvan);
            IcerikDetayliDoldur();
        }
    } catch (...) {
        // The wait display would stay on if the exception passed straight through. The error
        // itself is left to the caller.
        Kitaplik::EkranArayuzu().KumSaati(false, {}, false);
        throw;
    }
    Kitaplik::EkranArayuzu().KumSaati(false, {}, false);
    return true;
}

// Copies fAyrintili to the first tab, one record for each row in the same order, and then sets the
// two balance footers. The updates are bracketed so that the grid is not refreshed for each cell.
void TCari_DetayliHareketler::AyrintiliDoldur() {
    TcxGridTableView* g = grAyrintili;
    g->BeginUpdate();
    g->SetRecordCount(int(fAyrintili.size()));
    for (int i = 0; i < int(fAyrintili.size()); ++i) {
        const TAyrintiliSatir& s = fAyrintili[size_t(i)];
        // The values stand in the column order of kAyrintili, and a column added there needs its
        // value at the same place here. The first row is numbered "1.". A negative IslemTipi has
        // no code to translate and gives an empty text. A zero quantity or tax-included price
        // becomes null and leaves the cell blank.
        const Variant degerler[] = {
            Variant(QString::number(i + 1) + u'.'),
            HucreDegeri::Tarih(s.Tarih),
            HucreDegeri::Tarih(s.Vade),
            Variant(s.BelgeNo),
            Variant(s.IslemTipi < 0 ? QString() : IslemKoduMetni(TIslemKodlari(s.IslemTipi))),
            Variant(s.Aciklama),
            Variant(s.StokAdi),
            Variant(s.EkAciklama),
            s.Miktar == 0 ? Variant::null() : Variant(s.Miktar),
            Para(s.Fiyat),
            Variant(s.Birim),
            s.FiyatDahil == 0 ? Variant::null() : Variant(s.FiyatDahil),
            Para(s.UrunTutar),
            Para(s.BrutTutar),
            Para(s.IndirimTutar),
            Para(s.KDV),
            Para(s.Borc),
            Para(s.Alacak),
            Variant(s.Bakiye),
            Variant(DovizKoduMetni(s.DovizCinsi)),
            Variant(s.DovizKuru),
            Para(s.BorcDoviz),
            Para(s.AlacakDoviz),
            Variant(s.BakiyeDoviz),
        };
        for (int c = 0; c < int(std::size(degerler)); ++c)
            g->SetValue(i, c, degerler[c]);
    }
    g->EndUpdate();
    // The balances are built from the movements, not from the balance column. Rows with a debit of
    // 100 and a credit of 30 give 70, which BakiyeFormatla turns into text.
    Currency bakiye, bakiyeDoviz;
    for (const TAyrintiliSatir& s : fAyrintili) {
        bakiye += s.Borc - s.Alacak;
        bakiyeDoviz += s.BorcDoviz - s.AlacakDoviz;
    }
    // 4 and 5 are the positions of the two balance footers in the order in which the constructor
    // added them.
    g->SetFooterSummaryValue(4, Variant(OrtakBelgeIslemleri::BakiyeFormatla(bakiye)));
    g->SetFooterSummaryValue(5, Variant(OrtakBelgeIslemleri::BakiyeFormatla(bakiyeDoviz)));
}

// Fills the movements and their content lines as two flat lists. No nesting is done here: the grid
// finds the lines of a movement through the IslemID in column 0 of both views, so the detail rows
// need no particular position.
void TCari_DetayliHareketler::IcerikDetayliDoldur() {
    grHareket->BeginUpdate();
    grHareket->SetRecordCount(int(fIcerik.Hareketler.size()));
    for (int i = 0; i < int(fIcerik.Hareketler.size()); ++i) {
        const THareketSatiri& s = fIcerik.Hareketler[size_t(i)];
        // In the column order of kHareket. IslemTurKodu comes last, in a hidden column.
        const Variant degerler[] = {Variant(s.IslemID),
                                    HucreDegeri::Tarih(s.Tarih),
                                    Variant(s.IslemTurAdi),
                                    Variant(s.BelgeNo),
                                    Variant(s.Aciklama),
                                    Para(s.Borc),
                                    Para(s.Alacak),
                                    Para(s.BorcBakiye),
                                    Para(s.AlacakBakiye),
                                    Para(s.BorcDoviz),
                                    Para(s.AlacakDoviz),
                                    Para(s.BorcBakiyeDoviz),
                                    Para(s.AlacakBakiyeDoviz),
                                    Variant(s.IslemTurKodu)};
        for (int c = 0; c < int(std::size(degerler)); ++c)
            grHareket->SetValue(i, c, degerler[c]);
    }
    grHareket->EndUpdate();
    grHareketDetay->BeginUpdate();
    grHareketDetay->SetRecordCount(int(fIcerik.Detaylar.size()));
    for (int i = 0; i < int(fIcerik.Detaylar.size()); ++i) {
        const TDetaySatiri& s = fIcerik.Detaylar[size_t(i)];
        // In the column order of kDetay, with the IslemID first for the link to the movement.
        const Variant degerler[] = {Variant(s.IslemID), Variant(s.Aciklama),   Variant(s.Miktar),
                                    Variant(s.Birim),   Para(s.BirimFiyat),    Para(s.Tutar),
                                    Para(s.KDV),        Variant(s.EkAciklama), Variant(s.DovizCinsi)};
        for (int c = 0; c < int(std::size(degerler)); ++c)
            grHareketDetay->SetValue(i, c, degerler[c]);
    }
    grHareketDetay->EndUpdate();
}

namespace {
// Turns a grid value into the type the report engine works with. Null and empty values become an
// invalid QVariant, dates, whole numbers and floating-point numbers keep their kind, and
// everything else is passed as text.
QVariant RaporDegeri(const Variant& v) {
    if (v.isNullOrEmpty()) return QVariant();
    if (v.isDate()) return QVariant(v.toDateTime().toQDateTime());
    if (v.isOrdinal()) return QVariant(v.toInt());
    if (v.isFloat()) return QVariant(v.toDouble());
    return QVariant(v.toString());
}
// A zero amount becomes null, which RaporDegeri then turns into an empty value, so the report
// prints a blank where it would otherwise print 0. An amount such as 12.50 passes unchanged.
Variant RaporPara(Currency c) {
    return c == Currency() ? Variant::null() : Variant(c);
}
} // namespace

// Builds the two data sets the second tab's report reads, on top of fIcerik and without copying
// its rows. Each set announces its fields and row count and answers for one field of one row at a
// time. A field has to appear both in the name list and in the hash of the getter, under exactly
// the same name.
void TCari_DetayliHareketler::RaporVerileriniHazirla() {
    static const QStringList hareketAlanlari = {
        "IslemID",    "IslemTurKodu", "Tarih",           "IslemTurAdi",
        "CariKod",    "Vadesi",       "BelgeNo",         "Aciklama",
        "Borc",       "Alacak",       "BorcBakiye",      "AlacakBakiye",
        "BorcDoviz",  "AlacakDoviz",  "BorcBakiyeDoviz", "AlacakBakiyeDoviz",
        "DovizCinsi", "OrjinalBelge", "OzelKod",         "OzelKod2",
        "OzelKod3",   "OzelKod4",     "Entegre",         "Koyu",
        "CariUnvani", "TarihAraligi", "VadeAraligi",     "Bakiye",
        "BakiyeTipi"};
    static const QStringList detayAlanlari = {"IslemID",    "Aciklama", "EkAciklama", "Miktar",
                                              "BirimFiyat", "Tutar",    "KDV",        "BirimFiyatDoviz",
                                              "TutarDoviz", "KDVDoviz", "DovizCinsi"};
    fRaporHareket = std::make_unique<report::UserDataSet>();
    fRaporHareket->Name = fRaporHareket->UserName = QStringLiteral("Hareketler");
    fRaporHareket->Fields = hareketAlanlari;
    fRaporHareket->RangeEnd = report::reCount;
    // The count is fixed at this moment, while the getter reads fIcerik as it is when called.
    fRaporHareket->RangeEndCount = int(fIcerik.Hareketler.size());
    fRaporHareket->OnGetValue = [this](const QString& Alan, int No) -> QVariant {
        // If the grids are emptied after the data set was built, its count is still the old one.
        // The check then gives an empty value instead of reading past the end of the vector.
        if (No < 0 || No >= int(fIcerik.Hareketler.size())) return {};
        const THareketSatiri& s = fIcerik.Hareketler[size_t(No)];
        // Maps report field names to the row. The four special codes are counted from 0 in the
        // array, so "OzelKod" is element 0 and "OzelKod4" element 3. "Koyu" carries the Devir
        // value of the row. The hash is built anew for each field asked for.
        const QHash<QString, Variant> d = {
            {"IslemID", Variant(s.IslemID)},
            {"IslemTurKodu", Variant(s.IslemTurKodu)},
            {"Tarih", s.Tarih.isEmpty() ? Variant::null() : Variant(s.Tarih)},
            {"IslemTurAdi", Variant(s.IslemTurAdi)},
            {"CariKod", Variant(s.CariKod)},
            {"Vadesi", s.Vadesi.isEmpty() ? Variant::null() : Variant(s.Vadesi)},
            {"BelgeNo", Variant(s.BelgeNo)},
            {"Aciklama", Variant(s.Aciklama)},
            {"Borc", RaporPara(s.Borc)},
            {"Alacak", RaporPara(s.Alacak)},
            {"BorcBakiye", RaporPara(s.BorcBakiye)},
            {"AlacakBakiye", RaporPara(s.AlacakBakiye)},
            {"BorcDoviz", RaporPara(s.BorcDoviz)},
            {"AlacakDoviz", RaporPara(s.AlacakDoviz)},
            {"BorcBakiyeDoviz", RaporPara(s.BorcBakiyeDoviz)},
            {"AlacakBakiyeDoviz", RaporPara(s.AlacakBakiyeDoviz)},
            {"DovizCinsi", Variant(s.DovizCinsi)},
            {"OrjinalBelge", Variant(s.OrjinalBelge)},
            {"OzelKod", Variant(s.OzelKod[0])},
            {"OzelKod2", Variant(s.OzelKod[1])},
            {"OzelKod3", Variant(s.OzelKod[2])},
            {"OzelKod4", Variant(s.OzelKod[3])},
            {"Entegre", Variant(s.Entegre)},
            {"Koyu", Variant(s.Devir)},
            {"CariUnvani", Variant(s.CariUnvani)},
            {"TarihAraligi", Variant(s.TarihAraligi)},
            {"VadeAraligi", Variant(s.VadeAraligi)},
            {"Bakiye", RaporPara(s.Bakiye)},
            {"BakiyeTipi", Variant(s.BakiyeTipi)}};
        return RaporDegeri(d.value(Alan));
    };
    fRaporDetay = std::make_unique<report::UserDataSet>();
    fRaporDetay->Name = fRaporDetay->UserName = QStringLiteral("Detay Hareketler");
    fRaporDetay->Fields = detayAlanlari;
    fRaporDetay->RangeEnd = report::reCount;
    // Counts all content lines of all movements. The IslemID field is what relates a line to its
    // movement.
    fRaporDetay->RangeEndCount = int(fIcerik.Detaylar.size());
    fRaporDetay->OnGetValue = [this](const QString& Alan, int No) -> QVariant {
        // The same guard as for the movements, for a count that is older than the vector.
        if (No < 0 || No >= int(fIcerik.Detaylar.size())) return {};
        const TDetaySatiri& s = fIcerik.Detaylar[size_t(No)];
        // The amounts are passed as they are and not through RaporPara, so a zero here stays a
        // zero, unlike in the movements.
        const QHash<QString, Variant> d = {{"IslemID", Variant(s.IslemID)},
                                           {"Aciklama", Variant(s.Aciklama)},
                                           {"EkAciklama", Variant(s.EkAciklama)},
                                           {"Miktar", Variant(s.Miktar)},
                                           {"BirimFiyat", Variant(s.BirimFiyat)},
                                           {"Tutar", Variant(s.Tutar)},
                                           {"KDV", Variant(s.KDV)},
                                           {"BirimFiyatDoviz", Variant(s.BirimFiyatDoviz)},
                                           {"TutarDoviz", Variant(s.TutarDoviz)},
                                           {"KDVDoviz", Variant(s.KDVDoviz)},
                                           {"DovizCinsi", Variant(s.DovizCinsi)}};
        return RaporDegeri(d.value(Alan));
    };
}

// Opens the document behind a row of either tab. The grid in front is passed along with the
// document's number and type.
void TCari_DetayliHareketler::SatirBelgesiniAc(int IslemID, int IslemTipi) {
    // The carried-forward rows have no document.
    if (IslemID < 1) return;
    BelgeAcici::SatirBelgesiniAc(IslemID, IslemTipi, Sayfalar->currentIndex() == 0 ? grAyrintili : grHareket);
}

// Entry point for opening the screen on a given account. Within a frame host the screen is brought
// up first, and nothing is changed if that is refused. Without a host the account is set and
// prepared directly.
void TCari_DetayliHareketler::Ac(const QString& CariKodu) {
    if (FrameEkrani() && !FrameEkranindaGoster(&FrameSinifi<TCari_DetayliHareketler>(), true, true, false))
        return;
    aCariKodu->SetEditValue(Variant(CariKodu));
    // Setting the value from code does not leave the field, so the exit handler is called by hand.
    // Without it the title and fUnvan would still be those of the previous account.
    if (aCariKodu->OnExit) aCariKodu->OnExit(aCariKodu);
    // Goes through the frame control's command and not this class's own Hazirla, because the start
    // handler with its message is attached there.
    FrameKontrol1->Hazirla();
}

// The cast gives null if the frame obtained is not of this class.
TCari_DetayliHareketler* Cari_DetayliHareketlerOrnegi() {
    return qobject_cast<TCari_DetayliHareketler*>(FrameOrnegi(&FrameSinifi<TCari_DetayliHareketler>()));
}
