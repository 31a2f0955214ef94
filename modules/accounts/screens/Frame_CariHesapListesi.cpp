/*
 * Builds the current account list screen: filters on top, a grid below, and a popup menu that
 * opens cards, documents, slips and movement screens for the focused account. Preparing runs from
 * Hazirla through Secenekler, which turns the filters and visible columns into query options, to
 * Doldur, which writes the fetched rows into the grid. The rows live in fSatirlar, and a grid
 * record index is also an index into that vector, so the two must be filled and emptied together.
 * Commands find their account through Satir, whose pointer lasts only until the rows are replaced.
 * Adding, editing and deleting prepare the list again, so that it shows the stored state.
 */
#include "modules/accounts/screens/Frame_CariHesapListesi.h"
#include "platform/ui/FlowLayout.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/MurvaCevirmeler.h"
#include "core/lib/Numaralandirmalar.h"
#include "core/lib/ProgramAyarlari.h"
#include "modules/accounts/CariEkranlariArayuzu.h"
#include "modules/accounts/CariEkstresi.h"
#include "modules/accounts/CariHesapKarti.h"
#include "modules/accounts/CariListeIslemleri.h"
#include "modules/accounts/screens/Form_CariHesapDetayHizli.h"
#include "modules/accounts/screens/Form_HesapAylikOzet.h"
#include "modules/accounts/screens/Form_Mutabakatlar.h"
#include "modules/accounts/screens/Frame_CariDetayliHareketler.h"
#include "modules/accounts/screens/Frame_Hareketler.h"
#include "modules/common/screens/BazIslem.h"
#include "modules/documents/screens/Frame_FaturaHostlari.h"
#include "platform/report/DataSets.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/GridGorunumleri.h"
#include "ui/framework/ListeSutunlari.h"
#include "ui/framework/MurvaExpress.h"
#include "ui/framework/YetkiKontrol.h"

#include <QAction>
#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStandardPaths>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

using namespace CariListesi;

namespace {

// Names this screen both in the rights check and in the file names of saved grid views, so
// changing it detaches existing rights and saved layouts from the list.
const QString kEkran = QStringLiteral("TCari_Listesi");

// The part after the semicolon formats negative amounts. It writes its own minus sign, so -5 keeps
// its sign and both forms show two decimals.
constexpr const char* kParaBicimi = ",0.00;-,0.00";

// clang-format off
constexpr MurvaExpress::TListeSutunu kSutunlar[] = {
    {.Alan = "gcSiraNo", .Baslik = u"Sn.", .Genislik = 110},
    {.Alan = "grListeUNVANI", .Baslik = u"Cari Hesap Unvanı", .Genislik = 240},
    {.Alan = "grListeKODU", .Baslik = u"Cari Kodu", .Genislik = 110},
    {.Alan = "grListeHESAP_TIPI", .Baslik = u"Hesap Tipi", .Genislik = 110},
    {.Alan = "grListeCEP_TELEFONU1", .Baslik = u"Cep Telefonu 1", .Genislik = 110},
    {.Alan = "grListeIS_TELEFONU1", .Baslik = u"İş Telefonu 1", .Genislik = 110},
    {.Alan = "gcBakiyeOrjinal", .Baslik = u"Bakiye", .Tur = "Currency", .Genislik = 110, .Bicim = kParaBicimi},
    {.Alan = "grListeDOVIZ_CINSI", .Baslik = u"Döviz Cinsi", .Genislik = 110},
    {.Alan = "gcBakiye", .Baslik = u"Bakiye (TL)", .Tur = "Currency", .Gorunur = false, .Genislik = 110, .Bicim = kParaBicimi},
    {.Alan = "gcBakiyeDoviz", .Baslik = u"Bakiye (Döviz)", .Tur = "Currency", .Gorunur = false, .Genislik = 110, .Bicim = kParaBicimi},
    {.Alan = "gcSonBorcHareketTarihi", .Baslik = u"Son İşlem - Borç Tarihi", .Tur = "DateTime", .Gorunur = false, .Genislik = 110},
    {.Alan = "gcSonBorcIslemTutari", .Baslik = u"Son İşlem - Borç Tutarı", .Tur = "Currency", .Gorunur = false, .Genislik = 110, .Bicim = kParaBicimi},
    {.Alan = "gcSonAlacakHareketTarihi", .Baslik = u"Son İşlem - Alacak Tarihi", .Tur = "DateTime", .Gorunur = false, .Genislik = 110},
    {.Alan = "gcSonAlacakIslemTutari", .Baslik = u"Son İşlem - Alacak Tutarı", .Tur = "Currency", .Gorunur = false, .Genislik = 110, .Bicim = kParaBicimi},
    {.Alan = "gcGrupAdi", .Baslik = u"Grup Adı", .Gorunur = false, .Genislik = 110},
    {.Alan = "gcBolgeAdi", .Baslik = u"Bölge Adı", .Gorunur = false, .Genislik = 110},
    {.Alan = "gcIliskiliCari", .Baslik = u"İlişkili Cari Hesap", .Gorunur = false, .Genislik = 110},
    {.Alan = "grListeLIMIT_UYARISI", .Baslik = u"Limit Uyarısı", .Gorunur = false, .Genislik = 110},
    {.Alan = "grListePASIF", .Baslik = u"Hesap Durumu", .Gorunur = false, .Genislik = 110},
    {.Alan = "grListeORJINAL_DOVIZ", .Baslik = u"Orjinal Döviz", .Gorunur = false, .Genislik = 110},
    {.Alan = "grListeGRUP_KODU", .Baslik = u"Grup Kodu", .Gorunur = false, .Genislik = 110},
    {.Alan = "grListeMUHASEBE_KODU", .Baslik = u"Muhasebe Kodu", .Gorunur = false, .Genislik = 110},
    {.Alan = "grListeBOLGESI", .Baslik = u"Bölge Kodu", .Gorunur = false, .Genislik = 110},
    {.Alan = "grListeID", .Baslik = u"Id", .Tur = "Integer", .Gorunur = false, .Genislik = 110},
};
// clang-format on
enum {
    // Column positions in the grid. The order must match kSutunlar entry for entry, because the
    // columns are addressed by these numbers: sBakiye is 8, and entry 8 of the table, counted from
    // 0, is gcBakiye. A column added to one list belongs at the same place in the other, or values
    // land under the wrong headings.
    sSiraNo,
    sUnvan,
    sKod,
    sTip,
    sCep,
    sIs,
    sBakiyeOrjinal,
    sDoviz,
    sBakiye,
    sBakiyeDoviz,
    sSonBorcTarihi,
    sSonBorcTutari,
    sSonAlacakTarihi,
    sSonAlacakTutari,
    sGrupAdi,
    sBolgeAdi,
    sIliskili,
    sLimit,
    sPasif,
    sOrjinalDoviz,
    sGrupKodu,
    sMuhasebeKodu,
    sBolge,
    sID
};

// Indexed by account type, 0 to 8. The drawing handler clamps the type to this range, so adding a
// colour here also means raising the clamp's upper bound.
const QColor kTurRenkleri[] = {QColor(0, 128, 0),    QColor(0, 0, 255),     QColor(128, 128, 128),
                               QColor(0, 128, 128),  QColor(192, 192, 192), QColor(128, 0, 128),
                               QColor(51, 153, 255), QColor(255, 165, 0),   QColor(255, 0, 0)};

// The cell's background mixed with the colour lightened by 128 a channel.
QColor Karistir(const QColor& Zemin, const QColor& Renk) {
    // The cap at 255 keeps each channel valid. On a white cell, green (0,128,0) is lightened to
    // (128,255,128), and the average with white is (191,255,191), a pale tint that leaves the text
    // readable.
    const auto ac = [](int c) { return std::min(255, c + 128); };
    return QColor((Zemin.red() + ac(Renk.red())) / 2, (Zemin.green() + ac(Renk.green())) / 2,
                  (Zemin.blue() + ac(Renk.blue())) / 2);
}

// Asks a yes/no question with Varsayilan as the default button. Callers compare the result with
// the one answer that lets them continue, so any other result stops the operation.
Kitaplik::TMesajDugmesi Sor(const QString& Metin, const QString& Baslik, Kitaplik::TMesajDugmesi Varsayilan,
                            Kitaplik::TMesajResmi Resim = Kitaplik::mrSoru) {
    return Kitaplik::EkranArayuzu().MesajPenceresi(
        Variant(Metin), Baslik, Resim, {Kitaplik::dgEvet, Kitaplik::dgHayir}, Varsayilan, nullptr);
}
using Kitaplik::Bildir;

} // namespace

// Builds the controls, then the grid, then the menus, and connects the handlers last. The order
// matters because the handlers use grListe and the lambdas take pointers to controls that must
// already exist.
TCari_Listesi::TCari_Listesi(QWidget* parent)
    : TOlcekliFrame(parent), FrameKontrol1(new TFrameKontrol(this)) {
    setObjectName(QStringLiteral("Cari_Listesi"));
    FrameKontrol1->setObjectName(QStringLiteral("FrameKontrol1"));
    FrameKontrol1->Baslik = ListeBasligi;
    FrameKontrol1->RaporAdi = RaporAdi;
    FrameKontrol1->Komutlar = {fkHazirla, fkSil, fkYazdir, fkDetaylar, fkBul, fkEkle, fkDuzenle};
    FrameKontrol1->AktifKontroluHatirla = true;
    FrameKontrol1->YazdirmaAyarlari.OtomatikYazdir = true;
    FrameKontrol1->YazdirmaAyarlari.OtomatikGonder = true;

    auto* ana = new QVBoxLayout(this);
    ana->setContentsMargins(6, 6, 6, 6);
    // The filter groups wrap to a second row on a narrow screen.
    auto* ust = new TFlowLayout;
    auto* durum = new QGroupBox(QStringLiteral("HESAP DURUMU"), this);
    auto* dl = new QHBoxLayout(durum);
    aDurum = new TcxComboBox(durum);
    aDurum->setObjectName(QStringLiteral("aDurum"));
    aDurum->Properties()->DropDownListStyle = lsFixedList;
    aDurum->Properties()->Items = DurumMetinleri();
    // The initial values are set before the change handlers are connected. Those handlers call
    // GridiTemizle, which needs grListe, and the grid is only created further down.
    aDurum->SetItemIndex(0);
    aGorunum = new TcxComboBox(durum);
    aGorunum->setObjectName(QStringLiteral("aGorunum"));
    aGorunum->Properties()->Items = GorunumMetinleri();
    aGorunum->SetItemIndex(0);
    aTarih2 = new TcxDateEdit(durum);
    aTarih2->setObjectName(QStringLiteral("aTarih2"));
    aTarih2->Properties()->DisplayFormat = QStringLiteral("dd/mm/yyyy");
    aTarih2->SetDate(TDateTime::fromQDate(QDate::currentDate()));
    aDurum->setMinimumWidth(170);
    aGorunum->setMinimumWidth(210);
    aTarih2->setMinimumWidth(110);
    dl->addWidget(new QLabel(QStringLiteral("Durum"), durum));
    dl->addWidget(aDurum);
    dl->addWidget(new QLabel(QStringLiteral("Görünüm"), durum));
    dl->addWidget(aGorunum);
    dl->addWidget(new QLabel(QStringLiteral("Bakiye Tarihi"), durum));
    dl->addWidget(aTarih2);
    ust->addWidget(durum);
    auto* bakiye = new QGroupBox(QStringLiteral("Bakiye Durumu"), this);
    bakiye->setObjectName(QStringLiteral("lyBakiyeDurumu"));
    auto* bl = new QHBoxLayout(bakiye);
    // Makes one check box inside its group and returns it, so that the caller can keep it in a
    // member. Ad becomes the object name and Baslik the caption.
    const auto kutu = [&](QWidget* Sahip, QLayout* L, const char* Ad, const char16_t* Baslik, bool Secili) {
        auto* c = new QCheckBox(QString::fromUtf16(Baslik), Sahip);
        c->setObjectName(QString::fromLatin1(Ad));
        c->setChecked(Secili);
        L->addWidget(c);
        return c;
    };
    aBorcBakiyesi = kutu(bakiye, bl, "aBorcBakiyesi", u"Borç Bakiyeliler", true);
    aAlacakBakiyesi = kutu(bakiye, bl, "aAlacakBakiyesi", u"Alacak Bakiyeliler", true);
    aBakiyesizler = kutu(bakiye, bl, "aBakiyesizler", u"Bakiyesizler", true);
    ust->addWidget(bakiye);
    auto* secenek = new QGroupBox(QStringLiteral("SEÇENEKLER"), this);
    auto* sl = new QHBoxLayout(secenek);
    aRenkliGoster = kutu(secenek, sl, "aRenkliGoster", u"Renkli Göster", false);
    aIslemGormemis = kutu(secenek, sl, "aIslemGormemis", u"Sadece İşlem Görmemiş ", false);
    ust->addWidget(secenek);
    ana->addLayout(ust);

    grListe = new TcxGridTableView(this);
    grListe->setObjectName(QStringLiteral("grListe"));
    // The footer summaries, the search column and the stored default layout below all refer to
    // these columns, so they have to be created first.
    MurvaExpress::SutunlariKur(grListe, kSutunlar, {.Onek = QStringLiteral(""), .EnAzGenislik = 0});
    grListe->ColumnByName(QStringLiteral("gcBakiyeOrjinal"))->HeaderHint =
        QStringLiteral("Kırmızı zemine boyanmış kayıtlar Hesap Tipine göre ters bakiye veriyor anlamına "
                       "gelmektedir.");
    grListe->SetMultiSelect(true);
    grListe->Filtering().SetShowFilterRow(true);
    grListe->Filtering().SetFilterRowInfoText(QStringLiteral("Arama Yapmak İçin Tıklayınız"));
    grListe->SetShowFooter(true);
    grListe->IncSearch = true;
    grListe->IncSearchItem = grListe->Columns(sUnvan);
    grListe->AddFooterSummary(grListe->Columns(sUnvan), skCount, QStringLiteral("0 Adet"));
    // The sum belongs to the TL balance column, which starts hidden; the visible balance column
    // has no total of its own.
    grListe->AddFooterSummary(grListe->Columns(sBakiye), skSum, QStringLiteral("#,##0.00"));
    // Colours are worked out at each drawing and not stored in the grid, so a change in the colour
    // option needs a repaint and no new query.
    grListe->OnCustomDrawCell = [this](TcxGridTableView*, TcxGridCellDrawInfo& c, bool&) {
        const TCariSatiri* s = Satir(c.RecordIndex);
        // Selected cells keep the selection colour. A record without a row behind it is left with
        // its normal background.
        if (!s || c.Selected) return;
        const int tip = std::clamp(s->HesapTipi, 0, 8);
        if (aRenkliGoster->isChecked()) c.BrushColor = Karistir(c.BrushColor, kTurRenkleri[tip]);
        // The red is mixed over whatever colour is already there. With type colouring on, a type 0
        // cell on white is (191,255,191) and becomes (223,191,159); without it, the white cell
        // becomes (255,191,191). An account without a balance is never marked.
        if (c.Column == grListe->Columns(sBakiyeOrjinal) && s->BakiyeVar &&
            TersBakiye(s->HesapTipi, s->Bakiye))
            c.BrushColor = Karistir(c.BrushColor, QColor(255, 0, 0));
    };
    ana->addWidget(grListe, 1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->addAction(QStringLiteral("Tümünü Seç"), this, [this] { grListe->SelectAll(); });
    // New documents for the focused account.
    QMenu* islemler = PopupMenu1->addMenu(QStringLiteral("İŞLEMLER"));
    QMenu* fatura = islemler->addMenu(QStringLiteral("Fatura"));
    QMenu* irsaliye = islemler->addMenu(QStringLiteral("İrsaliye"));
    // Adds a menu entry that opens a document for the focused account. Host is a plain function
    // pointer, which the captureless lambdas below convert to, and it is called on the click, so
    // building the menu asks for no document screen.
    const auto belge = [this](QMenu* Menu, const char* Ad, const char16_t* Baslik, TFaturaHostu* (*Host)()) {
        QAction* a = Menu->addAction(QString::fromUtf16(Baslik), this, [this, Host] {
            const TCariSatiri* s = Satir(grListe->FocusedRecordIndex());
            if (!s) return;
            // Both the host and its Fatura can be null; the click then does nothing.
            if (TFaturaHostu* h = Host(); h && h->Fatura) h->Fatura->Ac(-1, true, s->Kodu);
        });
        a->setObjectName(QString::fromLatin1(Ad));
    };
    belge(fatura, "SatFaturasDzenle1", u"Satış Faturası Düzenle",
          []() -> TFaturaHostu* { return FaturaHostuOrnegi(FaturaTurleri::ftSatis); });
    belge(fatura, "AlFaturasDzenle1", u"Alış Faturası Düzenle",
          []() -> TFaturaHostu* { return FaturaHostuOrnegi(FaturaTurleri::ftAlis); });
    belge(irsaliye, "SatrsaliyesiDzenle1", u"Satış İrsaliyesi Düzenle",
          []() -> TFaturaHostu* { return FaturaHostuOrnegi(FaturaTurleri::ftSatisIrsaliyesi); });
    belge(irsaliye, "AlrsaliyesiDzenle1", u"Alış İrsaliyesi Düzenle",
          []() -> TFaturaHostu* { return FaturaHostuOrnegi(FaturaTurleri::ftAlisIrsaliyesi); });
    // The cash, bank, cheque and note slips belong to other wings, reached through the screens'
    // interface; a wing not built opens nothing.
    using TFis = void (CariIslemleri::TCariEkranlariArayuzu::*)(const QString&);
    // The slip counterpart of the helper above: Ac is a pointer to a member function of the
    // interface, applied to the CariEkranlari() object at the moment of the click. Another slip
    // needs only one more call with its member function.
    const auto fis = [this](QMenu* Menu, const char* Ad, const char16_t* Baslik, TFis Ac) {
        QAction* a = Menu->addAction(QString::fromUtf16(Baslik), this, [this, Ac] {
            if (const TCariSatiri* s = Satir(grListe->FocusedRecordIndex()))
                (CariIslemleri::CariEkranlari().*Ac)(s->Kodu);
        });
        a->setObjectName(QString::fromLatin1(Ad));
    };
    using E = CariIslemleri::TCariEkranlariArayuzu;
    QMenu* kasa = islemler->addMenu(QStringLiteral("Kasa"));
    fis(kasa, "NakitTahsilat1", u"Nakit Tahsilat", &E::CariNakitTahsilatAc);
    fis(kasa, "Nakitdeme1", u"Nakit Ödeme", &E::CariNakitOdemeAc);
    QMenu* banka = islemler->addMenu(QStringLiteral("Banka"));
    fis(banka, "GelenHavale1", u"Gelen Havale/EFT/Kredi Kartı Tahsilatı", &E::BankaGelenHavaleAc);
    fis(banka, "GidenHavale1", u"Giden Havale/EFT/Kredi Kartı Ödeme", &E::BankaGidenHavaleAc);
    QMenu* cek = islemler->addMenu(QStringLiteral("Çek"));
    fis(cek, "ekGiriBordrosu1", u"Çek Giriş Bordrosu", &E::AlinanCekGirisAc);
    fis(cek, "ekkCiro1", u"Çek Çıkışı (Ciro)", &E::AlinanCekCikisAc);
    fis(cek, "ekkBordrosu1", u"Çek Çıkışı (Firma Çeki)", &E::VerilenCekCikisAc);
    QMenu* senet = islemler->addMenu(QStringLiteral("Senet"));
    fis(senet, "SenetGiriBordrosu1", u"Senet Giriş Bordrosu", &E::AlinanSenetGirisAc);
    fis(senet, "SenetkCiro1", u"Senet Çıkışı (Ciro)", &E::AlinanSenetCikisAc);
    fis(senet, "SenetkFirmaSeneti1", u"Senet Çıkışı (Firma Seneti)", &E::VerilenSenetCikisAc);
    QMenu* servis = PopupMenu1->addMenu(QStringLiteral("SERVİS"));
    servis->addAction(QStringLiteral("Olmayan Muhasebe Kodlarını Oluştur"), this,
                      [this] { OlmayanMuhasebeKodlariniOlustur(); });
    QAction* yeniden = servis->addAction(QStringLiteral("Hesap Kodlarını Yeniden Oluştur"), this,
                                         [this] { HesapKodlariniYenidenOlustur(); });
    yeniden->setObjectName(QStringLiteral("HesapKodlarnDeitir1"));
    yeniden->setVisible(false);
    // The re-numbering shows only after the view caption was clicked once.
    for (QLabel* l : findChildren<QLabel*>())
        if (l->text() == QLatin1String("Görünüm")) {
            // The name is how eventFilter recognises this label, and the filter installed next is
            // what brings the label's mouse presses there.
            l->setObjectName(QStringLiteral("dxLayoutControl1Item19"));
            l->installEventFilter(this);
        }
    // Kept in a member so that eventFilter can make the hidden entry visible later.
    fYenidenNumaralama = yeniden;
    // The list's own commands, in its menu; a shortcut (when given) works within the list.
    const auto islem = [this](const char* Ad, const char16_t* Baslik, QKeyCombination Tus,
                              void (TCari_Listesi::*Yap)()) {
        // One QAction serves both the shortcut and the menu entry, so the two run the same method.
        auto* a = new QAction(QString::fromUtf16(Baslik), this);
        a->setObjectName(QString::fromLatin1(Ad));
        // A caller passing {} gets a default key combination, which counts as no shortcut here;
        // the postal label command is registered that way.
        if (Tus != QKeyCombination()) {
            a->setShortcut(QKeySequence(Tus));
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        }
        connect(a, &QAction::triggered, this, [this, Yap] { (this->*Yap)(); });
        // The shortcut context covers the widget that holds the action and its children. Adding
        // the action to the frame makes the key work from the grid and the filters as well, which
        // the menu alone would not do.
        addAction(a);
        PopupMenu1->addAction(a);
    };
    islem("act_DetayliHareketler", u"Detaylı Hareketler", Qt::ALT | Qt::Key_D,
          &TCari_Listesi::DetayliHareketler);
    islem("Act_HesapOzeti", u"Hesap Özeti", Qt::ALT | Qt::Key_H, &TCari_Listesi::HesapOzeti);
    islem("act_PostaEtiketYazdir", u"Posta Etiket Yazdır", {}, &TCari_Listesi::PostaEtiketYazdir);
    islem("actMutabakat", u"Mutabakat", Qt::ALT | Qt::Key_M, &TCari_Listesi::Mutabakat);
    // The two help videos, each under its own name in the session settings.
    for (const auto& [ad, baslik] : {std::pair{"actVideo", u"Yardım Videosu (Cari Kart)"},
                                     std::pair{"actVideoListe", u"Yardım Videosu (Cari Liste)"}}) {
        auto* video = new QAction(QString::fromUtf16(baslik), this);
        video->setObjectName(QString::fromLatin1(ad));
        // The caption is also the key the video's address is looked up by, so rewording it changes
        // which address is found. It is captured by value because the action outlives this loop.
        connect(video, &QAction::triggered, this, [b = video->text()] {
            OrtakIslemler::YardimVideosuAdresiniAc(OrtakIslemler::YardimVideosuAdresi(b));
        });
        addAction(video);
    }
    // Without this policy Qt does not emit customContextMenuRequested, and the menu would not open
    // on a right click.
    grListe->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grListe, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(grListe->mapToGlobal(p)); });

    // A changed criterion empties the list until the next preparation.
    for (QCheckBox* c : {aBorcBakiyesi, aAlacakBakiyesi, aBakiyesizler, aIslemGormemis})
        connect(c, &QCheckBox::toggled, this, [this] { GridiTemizle(); });
    // Only the group is disabled; the boxes keep their check marks, and Secenekler still reads
    // them.
    connect(aIslemGormemis, &QCheckBox::toggled, bakiye, [bakiye](bool b) { bakiye->setEnabled(!b); });
    // The rows stay as they are, unlike with the criteria above, because the colour has no part in
    // the query.
    connect(aRenkliGoster, &QCheckBox::toggled, this, [this] { grListe->update(); });
    connect(aDurum, &TcxCustomEdit::editValueChanged, this, [this] { GridiTemizle(); });
    connect(aTarih2, &TcxCustomEdit::editValueChanged, this, [this] { GridiTemizle(); });

    // Named views: the grid's layout kept in a file of the user's configuration folder.
    GridGorunumleri::SecimiBagla(
        this, aGorunum, [this] { GorunumuKaydet(); }, [this] { GorunumuYukle(); });

    FrameKontrol1->AktifKontrol = aDurum;
    FrameKontrol1->OnKomutHazirla = [this](QObject*) { Hazirla(); };
    // Setting Dur stops the command before its own handler runs. Sil checks the right again, since
    // it can also be called without passing through here.
    FrameKontrol1->OnKomutSilBasladi = [this](QObject*, bool& Dur) {
        if (!Yetkili(YetkiKontrol::ytSil)) Dur = true;
    };
    FrameKontrol1->OnKomutSil = [this](QObject*) { Sil(); };
    FrameKontrol1->OnKomutEkle = [this](QObject*) { Ekle(); };
    FrameKontrol1->OnKomutDuzenle = [this](QObject*) { Duzelt(); };
    FrameKontrol1->OnKomutDetaylar = [this](QObject*) { Hareketler(); };
    // A double click on a row or Enter (consumed) edits it.
    grListe->OnDblClick = [this](TcxGridTableView*) {
        if (Satir(grListe->FocusedRecordIndex())) Duzelt();
    };
    // Key presses arrive at the grid's inner site widget and not at grListe, so the filter for
    // Enter has to sit there.
    grListe->Site()->installEventFilter(this);
    // Runs before each printout and sets the report name again, together with the grid widget that
    // is to be printed.
    FrameKontrol1->OnKomutYazdirBasladi = [this](QObject*, bool&) {
        FrameKontrol1->RaporAdi = RaporAdi;
        FrameKontrol1->YazdirmaAyarlari.cxControl = grListe->Site();
    };
    FrameKontrol1->OnRaporYazdir = [this](QObject*, TFrameRaporYazdirmaTuru) {
        FrxCxReport::TfrxcxReport* r = FrxPreview::AktifRapor();
        if (!r) return;
        // The variables take the text shown in the editors, so the printout carries the criteria
        // as the user sees them; the balance date is passed as text and not as a date value.
        r->Degisken(QStringLiteral("Durum"), Variant(aDurum->LineEdit()->text()));
        r->Degisken(QStringLiteral("BakiyeTarihi"), Variant(aTarih2->LineEdit()->text()));
        r->Degisken(QStringLiteral("RaporAdi"), Variant(RaporBasligi));
    };
    // Taken once the columns and footers are in place. GorunumuYukle returns to this layout for
    // the first entry of the view list, so later changes to the built-in columns belong above this
    // line.
    fVarsayilanGorunum = grListe->StoreToText();
    // Setting 117: the list prepares itself as soon as it is made.
    OnCreate = [this](QObject*) {
        // The zero timer puts the preparation off until control is back in the event loop, after
        // OnCreate has finished. With this as its context, the call is dropped if the frame is
        // destroyed first. The settings source is tested before the setting is read.
        if (ProgramAyarlari::AyarKaynagi() && CariEkstresi::OtomatikHazirlaAyari())
            QTimer::singleShot(0, this, [this] { FrameKontrol1->Hazirla(); });
    };
}

// Defined here, where the report dataset header is included, because destroying the dataset held
// by fPosta needs its complete type.
TCari_Listesi::~TCari_Listesi() = default;

// Prints labels for the selected records. Unlike Sil, it does not fall back to the focused record
// when nothing is selected.
void TCari_Listesi::PostaEtiketYazdir() {
    if (!Yetkili(YetkiKontrol::ytYazdir) || !Kitaplik::Oturum().FirmaVeritabani) return;
    QList<int> idler;
    for (int i = 0; i < grListe->SelectedRecordCount(); ++i)
        if (const TCariSatiri* s = Satir(grListe->SelectedRecordIndex(i))) idler << s->ID;
    // No selection prints nothing (rather than asking the database for an empty list).
    if (idler.isEmpty()) return;
    // The rows are kept in a member because the dataset's OnGetValue reads them while the report
    // runs, when local variables of this method could already be gone.
    fPostaSatirlari = PostaEtiketleri(*Kitaplik::Oturum().FirmaVeritabani, idler);
    fPosta = std::make_unique<report::UserDataSet>();
    fPosta->Name = fPosta->UserName = CariListesi::PostaVeriSeti;
    // The field names come from the first row, so a key that appears only in a later row would not
    // be listed. With no rows the field list stays empty.
    if (!fPostaSatirlari.empty()) fPosta->Fields = fPostaSatirlari.front().keys();
    fPosta->RangeEnd = report::reCount;
    // The range ends by count: with three rows the report asks for records 0 to 2, and the handler
    // below answers any number outside that with an empty value.
    fPosta->RangeEndCount = int(fPostaSatirlari.size());
    fPosta->OnGetValue = [this](const QString& Alan, int No) {
        if (No < 0 || No >= int(fPostaSatirlari.size())) return QVariant();
        const Variant v = fPostaSatirlari[size_t(No)].value(Alan);
        // Empty values are sorted out before the type tests, so a blank field reaches the report
        // as an invalid QVariant and not as 0 or an empty date. What is neither date, ordinal nor
        // float goes as text.
        if (v.isNullOrEmpty()) return QVariant();
        if (v.isDate()) return QVariant(v.toDateTime().toQDateTime());
        if (v.isOrdinal()) return QVariant(v.toInt());
        if (v.isFloat()) return QVariant(v.toDouble());
        return QVariant(v.toString());
    };
    // A plain pointer for the callback; fPosta keeps the ownership, so it must not be reset while
    // the report is still in use.
    report::UserDataSet* veri = fPosta.get();
    FrxPreview::RaporYazdir(
        [veri] {
            if (FrxCxReport::TfrxcxReport* r = FrxPreview::AktifRapor()) r->DataSetBagla(veri, QString());
        },
        FrxPreview::rptProgram, PostaTasarimi, CariListesi::PostaBasligi);
}

// Watches two objects: the grid's site for Enter, and the view caption for the click that reveals
// the re-numbering entry.
bool TCari_Listesi::eventFilter(QObject* o, QEvent* e) {
    if (o == grListe->Site() && e->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(e)->key();
        if ((tus == Qt::Key_Return || tus == Qt::Key_Enter) && Satir(grListe->FocusedRecordIndex())) {
            Duzelt();
            // Returning true ends the key here, so the grid does not handle it as well. With no
            // row focused, Enter goes on to the base class.
            return true;
        }
    }
    // The click is not consumed; it only reveals the menu entry and then takes its normal way. The
    // entry stays visible for the life of the frame.
    if (e->type() == QEvent::MouseButtonPress && o->objectName() == QLatin1String("dxLayoutControl1Item19") &&
        fYenidenNumaralama)
        fYenidenNumaralama->setVisible(true);
    return TOlcekliFrame::eventFilter(o, e);
}

QString TCari_Listesi::GorunumDosyasi() const {
    const QString klasor =
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/AYARLAR");
    // The qualified name is required, as the unqualified one would find this member function
    // itself. The file depends on the text now in the view box, so saving and loading reach the
    // same file only while that text is the same.
    return CariListesi::GorunumDosyasi(klasor, kEkran, QStringLiteral("aGorunum"),
                                       aGorunum->LineEdit()->text());
}

void TCari_Listesi::GorunumuKaydet() {
    GridGorunumleri::Yaz(grListe, GorunumDosyasi());
}

void TCari_Listesi::GorunumuYukle() {
    // The first entry, and any state without a chosen entry, stands for the built-in layout and
    // reads no file.
    if (aGorunum->ItemIndex() <= 0) {
        if (!fVarsayilanGorunum.isEmpty()) grListe->RestoreFromText(fVarsayilanGorunum);
        return;
    }
    GridGorunumleri::Oku(grListe, GorunumDosyasi());
}

// Tells whether the command may go on. YetkiKontrolEt answers the opposite question, true meaning
// stop, hence the negation.
bool TCari_Listesi::Yetkili(int YetkiTuru) {
    if (!YetkiKontrol::YetkilerYuklendi()) return true;
    return !YetkiKontrol::YetkiKontrolEt(YetkiKontrol::TYetkiTuru(YetkiTuru), kEkran, true);
}

TListeSecenekleri TCari_Listesi::Secenekler() const {
    TListeSecenekleri s;
    // The clamp keeps the cast within the three states: an index of -1, with nothing chosen,
    // becomes 0.
    s.Durum = TDurum(std::clamp(aDurum->ItemIndex(), 0, 2));
    s.BakiyeTarihi = aTarih2->Date();
    // The working year of the open firm is used when it is set; a value of 0 or less falls back to
    // the current calendar year.
    s.Yil = Kitaplik::Oturum().FirmaYili.CalismaYili > 0 ? Kitaplik::Oturum().FirmaYili.CalismaYili
                                                         : QDate::currentDate().year();
    s.BorcBakiyeliler = aBorcBakiyesi->isChecked();
    s.AlacakBakiyeliler = aAlacakBakiyesi->isChecked();
    s.Bakiyesizler = aBakiyesizler->isChecked();
    s.SadeceIslemGormemis = aIslemGormemis->isChecked();
    // Column visibility is part of the query options. A column switched on after a preparation is
    // therefore taken into account only from the next Hazirla.
    const auto gorunur = [&](int i) { return grListe->Columns(i)->Visible(); };
    s.BakiyelerGorunur = gorunur(sBakiyeOrjinal) || gorunur(sBakiye) || gorunur(sBakiyeDoviz);
    s.SonHareketler = gorunur(sSonBorcTarihi) || gorunur(sSonAlacakTarihi);
    s.Katilimlar.Grup = gorunur(sGrupAdi);
    s.Katilimlar.Bolge = gorunur(sBolgeAdi);
    s.Katilimlar.Iliskili = gorunur(sIliskili);
    return s;
}

// Returns the row behind a grid record, or null for -1, for an index past the grid's records and
// for one past the vector. The pointer goes into fSatirlar, so it must not be used after Hazirla,
// GridiTemizle or SatirlariGoster has run.
const TCariSatiri* TCari_Listesi::Satir(int Kayit) const {
    if (Kayit < 0 || Kayit >= grListe->RecordCount()) return nullptr;
    return Kayit < int(fSatirlar.size()) ? &fSatirlar[size_t(Kayit)] : nullptr;
}

void TCari_Listesi::GridiTemizle() {
    // The vector goes first: if the grid draws while its records are being dropped, Satir already
    // returns null and no stale row is read.
    fSatirlar.clear();
    grListe->SetRecordCount(0);
}

void TCari_Listesi::Hazirla() {
    if (!Kitaplik::Oturum().FirmaVeritabani) return;
    Kitaplik::EkranArayuzu().KumSaati(true, QStringLiteral("Hazırlanıyor..."), false);
    const int odak = grListe->FocusedRecordIndex();
    // The focus is remembered by account ID and not by position, since the new query can put the
    // account at another index. -1 stands for no focused row.
    const int odakID = odak >= 0 && odak < int(fSatirlar.size()) ? fSatirlar[size_t(odak)].ID : -1;
    try {
        // The assignment happens only if the query succeeds. If it throws, fSatirlar and the grid
        // still hold the previous rows and still match each other.
        fSatirlar = ListeHazirla(*Kitaplik::Oturum().FirmaVeritabani, Secenekler());
    } catch (...) {
        // The wait cursor has to be taken back on this path as well, before the exception goes on
        // to the caller.
        Kitaplik::EkranArayuzu().KumSaati(false, {}, false);
        throw;
    }
    Doldur();
    // If the account no longer meets the criteria, no row matches and this loop leaves the focus
    // alone.
    for (int i = 0; i < int(fSatirlar.size()); ++i)
        if (fSatirlar[size_t(i)].ID == odakID) grListe->SetFocusedRecordIndex(i);
    Kitaplik::EkranArayuzu().KumSaati(false, {}, false);
}

// Shows rows the caller already has, without a database query. The vector is taken by value and
// moved, so a caller that passes a temporary pays for no copy.
void TCari_Listesi::SatirlariGoster(std::vector<TCariSatiri> Satirlar) {
    fSatirlar = std::move(Satirlar);
    Doldur();
}

void TCari_Listesi::Doldur() {
    grListe->BeginUpdate();
    // Going through zero drops the old records, so no value of an earlier list can survive in a
    // reused record. The update bracket groups this with the filling below.
    grListe->SetRecordCount(0);
    grListe->SetRecordCount(int(fSatirlar.size()));
    // Null gives a blank cell, which keeps an account without a balance apart from one whose
    // balance is exactly 0,00.
    const auto para = [](bool Var, Currency c) { return Var ? Variant(c) : Variant::null(); };
    const auto tarih = [](TDateTime t) { return t.isEmpty() ? Variant::null() : Variant(t); };
    for (int i = 0; i < int(fSatirlar.size()); ++i) {
        const TCariSatiri& s = fSatirlar[size_t(i)];
        // Numbers the records from 1, so record 0 shows "1.".
        grListe->SetValue(i, sSiraNo, Variant(QString::number(i + 1) + u'.'));
        grListe->SetValue(i, sUnvan, Variant(s.Unvani));
        grListe->SetValue(i, sKod, Variant(s.Kodu));
        grListe->SetValue(i, sTip, Variant(CariHesapKarti::HesapTipiMetni(s.HesapTipi)));
        grListe->SetValue(i, sCep, Variant(s.CepTelefonu1));
        grListe->SetValue(i, sIs, Variant(s.IsTelefonu1));
        grListe->SetValue(i, sBakiyeOrjinal, para(s.BakiyeVar, s.BakiyeOrjinal()));
        grListe->SetValue(i, sDoviz, Variant(DovizKoduMetni(s.DovizCinsi)));
        grListe->SetValue(i, sBakiye, para(s.BakiyeVar, s.Bakiye));
        grListe->SetValue(i, sBakiyeDoviz, para(s.BakiyeVar, s.BakiyeDoviz));
        grListe->SetValue(i, sSonBorcTarihi, tarih(s.SonBorcTarihi));
        // The date decides whether the amount is shown: without a last movement the cell stays
        // blank instead of showing a zero amount.
        grListe->SetValue(i, sSonBorcTutari, para(!s.SonBorcTarihi.isEmpty(), s.SonBorcTutari));
        grListe->SetValue(i, sSonAlacakTarihi, tarih(s.SonAlacakTarihi));
        grListe->SetValue(i, sSonAlacakTutari, para(!s.SonAlacakTarihi.isEmpty(), s.SonAlacakTutari));
        grListe->SetValue(i, sGrupAdi, Variant(s.GrupAdi));
        grListe->SetValue(i, sBolgeAdi, Variant(s.BolgeAdi));
        grListe->SetValue(i, sIliskili, Variant(s.IliskiliUnvan));
        grListe->SetValue(i, sLimit, Variant(LimitUyarisiMetni(s.LimitUyarisi)));
        grListe->SetValue(i, sPasif, Variant(HesapDurumuMetni(s.Pasif)));
        grListe->SetValue(i, sOrjinalDoviz,
                          Variant(s.OrjinalDoviz ? QStringLiteral("Döviz") : QStringLiteral("Yerel Para")));
        grListe->SetValue(i, sGrupKodu, Variant(s.GrupKodu));
        grListe->SetValue(i, sMuhasebeKodu, Variant(s.MuhasebeKodu));
        grListe->SetValue(i, sBolge, Variant(s.Bolgesi));
        grListe->SetValue(i, sID, Variant(s.ID));
    }
    grListe->EndUpdate();
}

// The selected records or, if there are none, the focused one; empty when neither exists. The
// values are record indexes and not account IDs, so they hold only until the list is filled again.
QList<int> TCari_Listesi::SeciliKayitlar() const {
    QList<int> r;
    for (int i = 0; i < grListe->SelectedRecordCount(); ++i)
        r << grListe->SelectedRecordIndex(i);
    if (r.isEmpty() && grListe->FocusedRecordIndex() >= 0) r << grListe->FocusedRecordIndex();
    return r;
}

void TCari_Listesi::Sil() {
    // Every route (the command, the menu, a test) checks the right when it runs.
    if (!Yetkili(YetkiKontrol::ytSil) || !Kitaplik::Oturum().FirmaVeritabani) return;
    fb::Database& db = *Kitaplik::Oturum().FirmaVeritabani;
    const QList<int> secili = SeciliKayitlar();
    if (secili.isEmpty()) return;
    // A single account is checked for tasks and movements first, and the user is told why it
    // cannot be deleted before any question is asked. Several accounts go to one common question
    // and a progress display.
    if (secili.size() < 2) {
        const TCariSatiri* s = Satir(secili.first());
        if (!s) return;
        if (CariListeIslemleri::GorevVar(db, s->Kodu)) {
            Bildir(CariListeIslemleri::GorevVarMetni, QStringLiteral("DİKKAT !"));
            return;
        }
        if (CariListeIslemleri::HareketVar(db, s->Kodu)) {
            Bildir(CariListeIslemleri::HareketVarMetni(s->Kodu), QStringLiteral("KAYIT SİLİNEMEZ !"));
            return;
        }
        // No is the default button, so pressing Enter by habit deletes nothing.
        if (Sor(CariListeIslemleri::SilmeSorusu(s->Kodu, s->Unvani), QStringLiteral("SİLME ONAYI"),
                Kitaplik::dgHayir) != Kitaplik::dgEvet)
            return;
        // The ID, code and title are handed over in a new list before Hazirla replaces the rows
        // that s points into.
        CariListeIslemleri::HesaplariSil(db, {{s->ID, s->Kodu, s->Unvani}});
        Hazirla();
        return;
    }
    if (Sor(CariListeIslemleri::TopluSilmeSorusu(int(secili.size())), QStringLiteral("SİL"),
            Kitaplik::dgHayir) != Kitaplik::dgEvet)
        return;
    // The accounts are copied out of the rows, so the deletion does not depend on fSatirlar
    // staying unchanged while it runs.
    QList<CariListeIslemleri::TCariHesap> hesaplar;
    for (int k : secili)
        if (const TCariSatiri* s = Satir(k))
            hesaplar << CariListeIslemleri::TCariHesap{s->ID, s->Kodu, s->Unvani};
    Kitaplik::EkranArayuzu().KumSaati(true, QStringLiteral("Toplu Silme İşlemi Gerçekleştiriliyor .."),
                                      false);
    Kitaplik::EkranArayuzu().IslemDurumuBaslat(0, true, false, double(hesaplar.size()));
    // Ends the progress display and then the wait cursor. Both the normal and the failing path
    // call it, so neither stays on the screen.
    const auto bitir = [] {
        Kitaplik::EkranArayuzu().IslemDurumuBitir();
        Kitaplik::EkranArayuzu().KumSaati(false, {}, false);
    };
    try {
        // The callback is given the position and code of an account and passes them to the
        // progress display, whose upper limit was set to the number of accounts.
        CariListeIslemleri::HesaplariSil(db, hesaplar, [](int Sira, const QString& Kod) {
            Kitaplik::EkranArayuzu().IslemDurumuIlerlet(
                true, Kod + QStringLiteral(" kodlu cari Siliniyor..."), double(Sira));
        });
    } catch (...) {
        bitir();
        throw;
    }
    bitir();
    Hazirla();
}

void TCari_Listesi::HesapKodlariniYenidenOlustur() {
    if (!Yetkili(YetkiKontrol::ytDuzelt) || !Kitaplik::Oturum().FirmaVeritabani) return;
    bool tamam = false;
    const QString giris =
        QInputDialog::getText(this, CariListeIslemleri::KodDegistirBasligi,
                              CariListeIslemleri::KodDegistirSorusu, QLineEdit::Normal, QString(), &tamam);
    const QString baslangic = tamam ? MurvaCevirmeler::MetniBuyut(giris.trimmed()) : QString();
    Bildir(CariListeIslemleri::UzunSurerMetni, QStringLiteral("DİKKAT !"));
    // This question asks whether to give up, so No is the answer that continues and Yes is the
    // default. The next one asks whether to go on and needs Yes, with No as its default. Accepting
    // the default button therefore never starts the re-numbering.
    if (Sor(CariListeIslemleri::VazgecSorusu, QStringLiteral("DİKKAT"), Kitaplik::dgEvet,
            Kitaplik::mrDikkat1) != Kitaplik::dgHayir)
        return;
    if (Sor(CariListeIslemleri::DevamSorusu, QStringLiteral("DİKKAT"), Kitaplik::dgHayir,
            Kitaplik::mrDikkat1) != Kitaplik::dgEvet)
        return;
    // Every record of the list, in record order.
    QStringList kodlar;
    // The whole list is taken and not the selection, so the filters of the last preparation decide
    // which accounts are included and in which order.
    for (int i = 0; i < grListe->RecordCount(); ++i)
        if (const TCariSatiri* s = Satir(i)) kodlar << s->Kodu;
    Kitaplik::EkranArayuzu().KumSaati(true, QStringLiteral("Hesap Kodları Değiştiriliyor..."), false);
    try {
        CariListeIslemleri::HesapKodlariniYenidenOlustur(*Kitaplik::Oturum().FirmaVeritabani, kodlar,
                                                         baslangic);
    } catch (...) {
        Kitaplik::EkranArayuzu().KumSaati(false, {}, false);
        throw;
    }
    Kitaplik::EkranArayuzu().KumSaati(false, {}, false);
}

void TCari_Listesi::OlmayanMuhasebeKodlariniOlustur() {
    if (!Yetkili(YetkiKontrol::ytDuzelt) || !Kitaplik::Oturum().FirmaVeritabani) return;
    QList<int> idler;
    // The IDs of all listed accounts are passed on, including those that already have an
    // accounting code; no row is left out here on that ground.
    for (int i = 0; i < grListe->RecordCount(); ++i)
        if (const TCariSatiri* s = Satir(i)) idler << s->ID;
    if (idler.isEmpty()) return;
    if (Sor(QStringLiteral("Listedeki muhasebe kodu olmayan cari hesaplara muhasebe kodu oluşturulacaktır. "
                           "Onaylıyormusunuz?"),
            QStringLiteral("ONAY"), Kitaplik::dgHayir) != Kitaplik::dgEvet)
        return;
    Kitaplik::EkranArayuzu().KumSaati(true, QStringLiteral("Hesap Planı Oluşturuluyor"), false);
    try {
        CariListeIslemleri::OlmayanMuhasebeKodlariniOlustur(*Kitaplik::Oturum().FirmaVeritabani, idler);
    } catch (...) {
        Kitaplik::EkranArayuzu().KumSaati(false, {}, false);
        throw;
    }
    Kitaplik::EkranArayuzu().KumSaati(false, {}, false);
    // Prepares the list again so that the accounting code column shows what was just stored.
    Hazirla();
}

void TCari_Listesi::Mutabakat() {
    const TCariSatiri* s = Satir(grListe->FocusedRecordIndex());
    if (!s) {
        Bildir(QStringLiteral("Listeden bir kayıt seçiniz."), QStringLiteral("DİKKAT !"));
        return;
    }
    Mutabakatlar_SanalOrnegi()->Ac(s->Kodu, 0, s->DovizCinsi, s->OrjinalDoviz, s->Unvani);
}

bool TCari_Listesi::Ekle() {
    if (!Yetkili(YetkiKontrol::ytKayit)) return false;
    TCari_HesapKarti* kart = Cari_HesapKartiOrnegi();
    kart->setWindowTitle(QStringLiteral("YENİ CARİ HESAP"));
    // An ID of -1 opens the card for a new account. The return value tells whether it was stored,
    // and only then is the card's ID used to find the row.
    const bool kaydedildi = kart->Ac(-1);
    // The card stored the account; the list shows it with its balances and last movements.
    if (kaydedildi) {
        // The preparation has to come first, because KaydaGit searches the rows now loaded and the
        // new account is not among them before.
        Hazirla();
        KaydaGit(kart->Kart().ID);
    }
    // The focus returns to the grid whether or not the card was saved, so the keyboard works on
    // the list again.
    MurvaExpress::GuvenliOdaklan(grListe);
    return kaydedildi;
}

bool TCari_Listesi::Duzelt() {
    const TCariSatiri* s = Satir(grListe->FocusedRecordIndex());
    if (!s) return false;
    TCari_HesapKarti* kart = Cari_HesapKartiOrnegi();
    // The title and the ID are read from the row before the card is stored; the Hazirla below
    // replaces the rows, and s must not be touched after it.
    kart->setWindowTitle(s->Unvani + QStringLiteral(" HESAP DETAYLARI"));
    const bool kaydedildi = kart->Ac(s->ID);
    // After "Farklı Kaydet" the card's ID is the new account's.
    if (kaydedildi) {
        Hazirla();
        KaydaGit(kart->Kart().ID);
    }
    MurvaExpress::GuvenliOdaklan(grListe);
    return kaydedildi;
}

// Moves the focus to the account with this ID. When the filters keep it out of the list, nothing
// is found and the focus stays where it was.
void TCari_Listesi::KaydaGit(int CariID) {
    for (int i = 0; i < int(fSatirlar.size()); ++i)
        if (fSatirlar[size_t(i)].ID == CariID) {
            grListe->SetFocusedRecordIndex(i);
            return;
        }
}

// Without a focused row this method tells the user to choose one, as Mutabakat does, while the two
// movement commands below simply do nothing.
void TCari_Listesi::HesapOzeti() {
    const TCariSatiri* s = Satir(grListe->FocusedRecordIndex());
    if (!s) {
        Bildir(QStringLiteral("Listeden bir kayıt seçiniz."), QStringLiteral("DİKKAT !"));
        return;
    }
    HesapAylikOzetOrnegi()->Ac(s->Kodu, s->Unvani, HesapAylikOzet::htCari, s->DovizCinsi);
}

void TCari_Listesi::Hareketler() {
    if (const TCariSatiri* s = Satir(grListe->FocusedRecordIndex())) Cari_HareketlerOrnegi()->Ac(s->Kodu);
}

void TCari_Listesi::DetayliHareketler() {
    if (const TCariSatiri* s = Satir(grListe->FocusedRecordIndex()))
        Cari_DetayliHareketlerOrnegi()->Ac(s->Kodu);
}

// Hands out the instance that FrameOrnegi returns for this frame class. The cast gives null if
// that is null or a frame of another type, so callers should be ready for it.
TCari_Listesi* Cari_ListesiOrnegi() {
    return qobject_cast<TCari_Listesi*>(FrameOrnegi(&FrameSinifi<TCari_Listesi>()));
}
