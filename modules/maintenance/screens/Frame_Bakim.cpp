/*
 * Checks the journal vouchers of a date range, lists them in four tabs and runs the repairs on
 * them. Hazirla is the centre: it fills fFisler and the voucher and journal line grids or, when
 * the last tab is open, the list of documents without a journal entry. The repairs take their work
 * from what was listed, namely the faulty vouchers in fFisler, the filtered rows of a grid or the
 * rows of fEntegre, while the rebuild of a whole range asks the database for its ids. What a
 * repair changes shows in the grids after Hazirla has run again, which the repairs offer or do at
 * their end.
 */
#include "modules/maintenance/screens/Frame_Bakim.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/KitaplikYardimcilari.h"
#include "core/lib/Numaralandirmalar.h"
#include "core/lib/TarihAraliklari.h"
#include "modules/documents/screens/BelgeAcici.h"
#include "modules/documents/screens/Form_LogBilgisiGoster.h"
#include "modules/ledger/BelgeEntegrasyonu.h"
#include "modules/ledger/screens/Form_YevmiyeKaydi_Goster.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/KartServisleri.h"
#include "ui/framework/ListeSutunlari.h"
#include "ui/framework/MurvaExpress.h"
#include "ui/framework/TarihAraligiListesi.h"
#include "ui/framework/VxDateEdit.h"
#include "ui/framework/YetkiKontrol.h"
#include "ui/framework/cxGridUtils.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPalette>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <span>

using namespace Kitaplik;
using YevmiyeOnarimi::TFisDurumu;

namespace {

using MurvaExpress::TListeSutunu;

constexpr const char* kParaBicimi = ",0.00;-,0.00";
constexpr const char* kSatirParaBicimi = "#,##0.00";

// The order is a contract: Doldur writes its values by position, and FisGridi takes column 2 as
// the document kind. The hidden flag columns at the end are needed too, since the row colouring in
// the constructor reads HataVar, Silindi, Degisti and Entegre from the cells.
constexpr TListeSutunu kSutunlar[] = {
    {.Alan = "ID", .Baslik = u"ID", .Tur = "Integer", .Gorunur = false, .Genislik = 110},
    {.Alan = "IslemID", .Baslik = u"İşlem No", .Tur = "Integer", .Genislik = 110},
    {.Alan = "IslemTuru", .Baslik = u"İşlem Türü", .Tur = "Integer", .Genislik = 110},
    {.Alan = "Tarih", .Baslik = u"Tarih", .Tur = "DateTime", .Genislik = 110},
    {.Alan = "BelgeNo", .Baslik = u"Belge No", .Genislik = 110},
    {.Alan = "Aciklama", .Baslik = u"Açıklama", .Genislik = 110},
    {.Alan = "SonDurum", .Baslik = u"Son Durum", .Genislik = 110},
    {.Alan = "BorcToplami",
     .Baslik = u"Borç Toplamı",
     .Tur = "Currency",
     .Genislik = 110,
     .Bicim = kParaBicimi},
    {.Alan = "AlacakToplami",
     .Baslik = u"Alacak Toplamı",
     .Tur = "Currency",
     .Genislik = 110,
     .Bicim = kParaBicimi},
    {.Alan = "Fark",
     .Baslik = u"Toplam Hatası (Fark Tutarı)",
     .Tur = "Currency",
     .Genislik = 180,
     .Bicim = kParaBicimi},
    {.Alan = "HataAciklama", .Baslik = u"Hata Açıklaması", .Genislik = 260},
    {.Alan = "HataVar", .Baslik = u"Hata Var", .Tur = "Boolean", .Gorunur = false, .Genislik = 110},
    {.Alan = "Silindi", .Baslik = u"Silindi", .Tur = "Boolean", .Gorunur = false, .Genislik = 110},
    {.Alan = "Degisti", .Baslik = u"Değişti", .Tur = "Boolean", .Gorunur = false, .Genislik = 110},
    {.Alan = "Entegre", .Baslik = u"Entegre", .Tur = "Boolean", .Gorunur = false, .Genislik = 110},
    {.Alan = "KullaniciOnayi",
     .Baslik = u"Kullanıcı Onayı",
     .Tur = "Boolean",
     .Gorunur = false,
     .Genislik = 110},
};

// SatirlariDoldur writes its twelve values in this order. Sn has a column but no stored value; its
// text is made while the grid is drawn.
constexpr TListeSutunu kSatirSutunlari[] = {
    {.Alan = "Sn", .Baslik = u"Sn.", .Genislik = 50},
    {.Alan = "ID", .Baslik = u"ID", .Tur = "Integer", .Gorunur = false, .Genislik = 110},
    {.Alan = "ISLEM_ID", .Baslik = u"Madde", .Tur = "Integer", .Genislik = 110},
    {.Alan = "HESAP_KODU", .Baslik = u"Hesap Kodu", .Genislik = 110},
    {.Alan = "HESAP_ADI", .Baslik = u"Hesap Adı", .Genislik = 260},
    {.Alan = "TARIH", .Baslik = u"Tarih", .Tur = "DateTime", .Genislik = 110},
    {.Alan = "ISLEM_TURU", .Baslik = u"İşlem Türü", .Tur = "Integer", .Genislik = 110},
    {.Alan = "BELGE_NO", .Baslik = u"Belge No", .Genislik = 110},
    {.Alan = "TCKIMLIK", .Baslik = u"TC Kimlik No", .Genislik = 110},
    {.Alan = "ACIKLAMA", .Baslik = u"Açıklama", .Genislik = 260},
    {.Alan = "BORC", .Baslik = u"Borç", .Tur = "Currency", .Genislik = 110, .Bicim = kSatirParaBicimi},
    {.Alan = "ALACAK", .Baslik = u"Alacak", .Tur = "Currency", .Genislik = 110, .Bicim = kSatirParaBicimi},
};

// KayitOlusmamislariHazirla fills these by position. The document kind is called ISLEM_KODU here
// but ISLEM_TURU in the journal lines and IslemTuru in the vouchers, so OdakliBelge needs a branch
// for each.
constexpr TListeSutunu kEntegreSutunlari[] = {
    {.Alan = "ISLEM_ID", .Baslik = u"İşlem No", .Tur = "Integer", .Genislik = 110},
    {.Alan = "ISLEM_KODU", .Baslik = u"İşlem Türü", .Tur = "Integer", .Genislik = 110},
    {.Alan = "TARIH", .Baslik = u"Tarih", .Tur = "DateTime", .Genislik = 110},
    {.Alan = "BELGE_NO", .Baslik = u"Belge No", .Genislik = 110},
    {.Alan = "ENTEGRE_EDILSIN", .Baslik = u"Entegre İzni", .Genislik = 110},
    {.Alan = "ACIKLAMA", .Baslik = u"Açıklama", .Genislik = 260},
    {.Alan = "TUTAR", .Baslik = u"Tutar", .Tur = "Currency", .Genislik = 110, .Bicim = kParaBicimi},
};

// The class name with its leading T, as the ribbon command in BakimModulu.cpp writes it. The
// frame's object name lacks the T and can't serve as this key.
const QString kEkranAdi = QStringLiteral("TYonetim_Yevmiye_Kayitlari");

// The user's right on this screen, checked whatever route reached the command; told when missing.
bool Yetkili(YetkiKontrol::TYetkiTuru Tur) {
    return !YetkiKontrol::YetkilerYuklendi() || !YetkiKontrol::KomutYetkisiKontrolEt(Tur, kEkranAdi, true);
}

// A kind number shown as the kind's short name.
void TurAdi(TcxGridColumn* c) {
    // The text comes in as the plain number and is replaced in place. Text that is no number, such
    // as an empty cell, and numbers outside 0 to 255 stay as they are: "300" is still shown as 300
    // and is never cast to the enum.
    c->OnGetDisplayText = [](TcxGridColumn*, int, QString& t) {
        bool ok = false;
        const int k = t.toInt(&ok);
        if (ok && k >= 0 && k < 256) t = IslemKoduMetni(TIslemKodlari(k));
    };
}

// A QDateEdit can't be empty, so its minimum date stands for "no date". It becomes an invalid
// QDate here, and callers must pass the edits through this function rather than read date()
// themselves.
QDate Tarih(const QDateEdit* d) {
    return d->date() == d->minimumDate() ? QDate() : d->date();
}

// Ad does double duty: it is the grid's object name and the prefix by which columns are looked up
// later, as in "grFis" + "SonDurum". It is therefore set before the columns are built, and
// renaming a grid means changing the lookups as well.
TcxGridTableView* Grid(QWidget* Ust, const QString& Ad, std::span<const TListeSutunu> Sutunlar) {
    auto* g = new TcxGridTableView(Ust);
    g->setObjectName(Ad);
    g->SetShowGroupByBox(false);
    g->SetEditing(false);
    g->Filtering().SetShowFilterRow(true);
    g->SetShowFooter(true);
    MurvaExpress::SutunlariKur(g, Sutunlar);
    return g;
}

// Both voucher grids are made here from the same table, so a column index found in one holds for
// the other. Sutun relies on that.
TcxGridTableView* FisGridi(QWidget* Ust, const QString& Ad) {
    TcxGridTableView* g = Grid(Ust, Ad, kSutunlar);
    TurAdi(g->Columns(2));
    for (const char* alan : {"BorcToplami", "AlacakToplami", "Fark"})
        g->AddFooterSummary(g->ColumnByName(Ad + QLatin1String(alan)), skSum);
    g->AddFooterSummary(g->ColumnByName(Ad + QStringLiteral("Tarih")), skCount);
    return g;
}

// Ties the wait notice to a scope, so that each early return closes it as well. It has to be a
// named local: an unnamed temporary would close the notice at the end of its own statement.
struct TKumSaati {
    explicit TKumSaati(const QString& Metin) { MurvaExpress::KumSaatiAc(Metin); }
    ~TKumSaati() { MurvaExpress::KumSaatiKapat(); }
};

} // namespace

// Builds the whole screen in code. The order matters in places: the grids must exist before their
// columns are looked up and before the loops that attach handlers to them, and the repair menu
// must exist before the context menus that borrow its actions.
TYonetim_Yevmiye_Kayitlari::TYonetim_Yevmiye_Kayitlari() {
    setObjectName(QStringLiteral("Yonetim_Yevmiye_Kayitlari"));
    FrameKontrol1 = new TFrameKontrol(this);
    FrameKontrol1->Baslik = QStringLiteral("YEVMİYE KAYITLARINI ONARMA");
    FrameKontrol1->Komutlar = {fkHazirla, fkKayit, fkYazdir, fkBul};
    FrameKontrol1->YazdirmaAyarlari.OtomatikYazdir = true;
    FrameKontrol1->OnKomutHazirla = [this](QObject*) { Hazirla(); };
    // The frame's record command saves no form here: it starts the rebuild of the range, the same
    // method as the menu entry "Tüm Kayıtları Yeniden Oluştur".
    FrameKontrol1->OnKomutKayit = [this](QObject*) { IlkYevmiyeKayitlariniHazirla(); };
    // Title and grid are picked at the moment of printing, so they follow the open tab. The
    // journal line tab has no title of its own and shares "Yevmiye Fişleri" with the first tab.
    FrameKontrol1->OnKomutYazdirBasladi = [this](QObject*, bool&) {
        const int sekme = fSekmeler->currentIndex();
        FrameKontrol1->RaporAdi = sekme == sHataliFisler ? QStringLiteral("Hatalı Yevmiye Fişleri")
                                  : sekme == sKayitOlusmamis
                                      ? QStringLiteral("Yevmiye Fişi Oluşmamış Kayıtlar")
                                      : QStringLiteral("Yevmiye Fişleri");
        FrameKontrol1->YazdirmaAyarlari.cxControl = AktifGrid()->Site();
    };
    FrameKontrol1->OnKomutBul = [this](QObject*) { AktifGrid()->ShowFindPanel(); };

    auto* lay = new QVBoxLayout(this);
    auto* ust = new QHBoxLayout;
    const TarihAraligiListesi::TTarihAraligiKutusu tarih = TarihAraligiListesi::TarihAraligiKutusu(this);
    fTarih = tarih.Aralik;
    fTarih1 = tarih.Ilk;
    fTarih2 = tarih.Son;
    ust->addWidget(tarih.Kutu);
    auto* onay = new QGroupBox(QStringLiteral("Kullanıcı Onayı"), this);
    auto* oh = new QHBoxLayout(onay);
    // The order is read back by index in OnayFiltresi: 0 all, 1 approved, 2 not approved. Moving a
    // text here without changing that method would make the buttons select the wrong filter.
    const char16_t* onaylar[] = {u"Tüm Fişler", u"Kullanıcı Onayı Olanlar", u"Kullanıcı Onayı Olmayanlar"};
    for (int i = 0; i < 3; ++i) {
        fOnay[i] = new QRadioButton(QString::fromUtf16(onaylar[i]), onay);
        oh->addWidget(fOnay[i]);
    }
    // The screen starts with approved vouchers alone, so an unapproved one is not looked for until
    // the user picks another button.
    fOnay[1]->setChecked(true);
    ust->addWidget(onay);

    fIslemler = new QToolButton(this);
    fIslemler->setObjectName(QStringLiteral("btnIslemler"));
    fIslemler->setText(QStringLiteral("&İşlemler"));
    fIslemler->setPopupMode(QToolButton::InstantPopup);
    // This one menu serves the button and the grids' right-click menus, so an entry added here
    // appears in both places.
    auto* menu = new QMenu(fIslemler);
    menu->setObjectName(QStringLiteral("pmIslemler"));
    menu->addAction(QStringLiteral("Yevmiye Kaydını Göster"), this, [this] { YevmiyeKaydiniGoster(); });
    menu->addAction(QStringLiteral("İşlemi Aç"), this, [this] { IslemiAc(); });
    menu->addAction(QStringLiteral("Kayıt Geçmişini Göster"), this, [this] { KayitGecmisiniGoster(); });
    menu->addSeparator();
    menu->addAction(QStringLiteral("Hatalı Fişlerdeki Toplam Hatalı Olanları Yeniden Oluştur"), this,
                    [this] { ToplamHatalilariYenidenOlustur(); });
    menu->addAction(QStringLiteral("Hatalı Fişler Yeniden Oluştur"), this,
                    [this] { HataliFisleriYenidenOlustur(); });
    menu->addAction(QStringLiteral("Hatalı Fişler Listesinde Silinmiş Fişleri Temizle"), this,
                    [this] { SilinmisFisleriTemizle(); });
    menu->addSeparator();
    menu->addAction(QStringLiteral("Tüm Kayıtları Yeniden Oluştur (Tarih Aralığına Göre)"), this,
                    [this] { IlkYevmiyeKayitlariniHazirla(); });
    menu->addAction(QStringLiteral("Yevmiye Kayıtları Listesinde  Filtrelenmiş Kayıtları Yeniden Oluştur"),
                    this, [this] { FiltrelenmisKayitlariYenidenOlustur(); });
    menu->addSeparator();
    menu->addAction(QStringLiteral("Fiş Listesindeki Filtrelenmiş  Kayıtlara Kullanıcı Onayı Ekle"), this,
                    [this] { KullaniciOnayiEkle(); });
    menu->addAction(QStringLiteral("Fiş Listesindeki Filtrelenmiş Kayıtlardan Kullanıcı Onayı Kaldır"), this,
                    [this] { KullaniciOnayiKaldir(); });
    fIslemler->setMenu(menu);
    ust->addWidget(fIslemler);
    ust->addStretch();
    lay->addLayout(ust);

    fDurum = new QLabel(this);
    fDurum->setObjectName(QStringLiteral("aIslemDurumu"));
    lay->addWidget(fDurum);
    fSekmeler = new QTabWidget(this);
    fFis = FisGridi(fSekmeler, QStringLiteral("grFis"));
    fHatali = FisGridi(fSekmeler, QStringLiteral("grHataliKayitlar"));
    fMuhFisi = Grid(fSekmeler, QStringLiteral("grMuhFisi"), kSatirSutunlari);
    fEntegre = Grid(fSekmeler, QStringLiteral("grEntegreListesi"), kEntegreSutunlari);
    // The vouchers by their state.
    fFis->ColumnByName(QStringLiteral("grFisSonDurum"))->SetGroupIndex(0);
    // The journal lines voucher by voucher, numbered, with each voucher's sums and the range's.
    fMuhFisi->Columns(SatirSutunu(QStringLiteral("ISLEM_ID")))->SetGroupIndex(0);
    fMuhFisi->Columns(SatirSutunu(QStringLiteral("Sn")))->OnGetDisplayText =
        [](TcxGridColumn* c, int Kayit, QString& t) { GridSiraNoMetni2(c, Kayit, t, false); };
    TurAdi(fMuhFisi->Columns(SatirSutunu(QStringLiteral("ISLEM_TURU"))));
    for (const char* alan : {"BORC", "ALACAK"}) {
        TcxGridColumn* c = fMuhFisi->Columns(SatirSutunu(QLatin1String(alan)));
        fMuhFisi->AddGroupSummary(c, skSum);
        fMuhFisi->AddFooterSummary(c, skSum);
    }
    fMuhFisi->AddFooterSummary(fMuhFisi->Columns(SatirSutunu(QStringLiteral("HESAP_KODU"))), skCount);
    TurAdi(fEntegre->Columns(EntegreSutunu(QStringLiteral("ISLEM_KODU"))));
    fEntegre->AddFooterSummary(fEntegre->Columns(EntegreSutunu(QStringLiteral("TUTAR"))), skSum);
    fEntegre->AddFooterSummary(fEntegre->Columns(EntegreSutunu(QStringLiteral("TARIH"))), skCount);
    // The order of these calls gives the tabs their indexes, 0 to 3, which AktifGrid, OdakliBelge
    // and Hazirla compare with sHataliFisler, sYevmiyeKatilari and sKayitOlusmamis. A new or moved
    // tab needs those constants changed with it.
    fSekmeler->addTab(fFis, QStringLiteral("Tüm Fişler"));
    fSekmeler->addTab(fHatali, QStringLiteral("Hatalı Fişler"));
    fSekmeler->addTab(fMuhFisi, QStringLiteral("Yevmiye Katıları"));
    fSekmeler->addTab(fEntegre, QStringLiteral("Kayıt Oluşmamış"));
    for (TcxGridTableView* g : {fFis, fHatali, fMuhFisi, fEntegre})
        g->OnDblClick = [this](TcxGridTableView*) { IslemiAc(); };
    if (MurvaExpress::IGridServisleri* s = MurvaExpress::GridServisleri()) {
        // The shell's grid menu (export, layouts) under the grid right, each grid with its number;
        // the repair menu joins it as it opens.
        const std::pair<TcxGridTableView*, int> numaralar[] = {
            {fFis, 4}, {fHatali, 5}, {fMuhFisi, 0}, {fEntegre, 3}};
        for (const auto& [g, no] : numaralar)
            s->GridPopupNumarayla(g, no);
        // Runs at each opening of the shared menu. Qt moves an action that a menu already holds
        // instead of adding it twice, so repeated openings don't pile up entries, and the actions
        // remain owned by the repair menu.
        FrameKontrol1->Bildirimler().OnPopup = [menu](QObject*) {
            if (MurvaExpress::IGridServisleri* s = MurvaExpress::GridServisleri())
                if (QMenu* m = s->GridPopupMenusu())
                    for (QAction* a : menu->actions())
                        m->addAction(a);
        };
    } else {
        // Without the shell's grid services the repair menu itself becomes the context menu.
        for (TcxGridTableView* g : {fFis, fHatali, fMuhFisi, fEntegre}) {
            g->Site()->setContextMenuPolicy(Qt::CustomContextMenu);
            // For a scroll area the requested point is in viewport coordinates, so it is mapped
            // from the viewport; mapping from the outer widget would shift the menu by the headers
            // and the frame.
            connect(g->Site(), &QWidget::customContextMenuRequested, this,
                    [menu, g](const QPoint& p) { menu->exec(g->Site()->viewport()->mapToGlobal(p)); });
        }
    }
    // Enter on a journal line runs the details command.
    fMuhFisi->OnKeyDown = [this](TcxGridTableView*, int Tus, Qt::KeyboardModifiers, bool& Islendi) {
        // Qt reports the main Enter key as Key_Return and the one on the number pad as Key_Enter,
        // so both are tested. Other keys leave Islendi untouched and go on to the grid's own
        // handling.
        if (Tus != Qt::Key_Return && Tus != Qt::Key_Enter) return;
        Islendi = true;
        FrameKontrol1->KomutCalistir(fkDetaylar);
    };
    // Another working year: the period "Çalışılan Yıl", the dates moved into that year.
    FrameKontrol1->Bildirimler().OnDonemDegisti = [this](QObject*) { CalismaYiliDegisti(); };
    for (TcxGridTableView* g : {fFis, fHatali})
        g->OnCustomDrawCell = [this, g](TcxGridTableView*, TcxGridCellDrawInfo& Hucre, bool&) {
            // Selected cells keep the selection colour, and a negative index has no record whose
            // flags could be read.
            if (Hucre.Selected || Hucre.RecordIndex < 0) return;
            const auto bayrak = [&](const char* Alan) {
                // The flags are read from the cells of the drawn grid, not from fFisler, because a
                // row number in the faulty list is not a position in fFisler. An empty cell counts
                // as false.
                const Variant v = g->Value(Hucre.RecordIndex, Sutun(QLatin1String(Alan)));
                return !v.isNullOrEmpty() && v.toBool();
            };
            const QColor c = SatirRengi(bayrak("HataVar"), bayrak("Silindi"), bayrak("Degisti"),
                                        bayrak("Entegre"), Hucre.BrushColor);
            // An invalid colour means that no flag was set, and the cell keeps its own background.
            if (c.isValid()) Hucre.BrushColor = c;
        };
    lay->addWidget(fSekmeler, 1);
    // The history of the steps, under its caption like the screen's other groups.
    auto* gecmis = new QGroupBox(QStringLiteral("İşlem Geçmişi"), this);
    gecmis->setObjectName(QStringLiteral("grpIslemGecmisi"));
    auto* gl = new QVBoxLayout(gecmis);
    fGecmis = new QPlainTextEdit(gecmis);
    fGecmis->setObjectName(QStringLiteral("aIslemGecmisi"));
    fGecmis->setReadOnly(true);
    fGecmis->setStyleSheet(QStringLiteral("QPlainTextEdit { color: lime; background: #202020; }"));
    fGecmis->setMaximumHeight(140);
    gl->addWidget(fGecmis);
    lay->addWidget(gecmis);
    connect(fSekmeler, &QTabWidget::currentChanged, this, [this](int Sekme) {
        // Opening the last tab prepares its list when it holds no rows, and since Hazirla asks
        // first there, the question returns at each opening while the list is still empty. The
        // other tabs are never refreshed by switching to them.
        if (Sekme == sKayitOlusmamis && fEntegre->RecordCount() == 0) Hazirla();
    });
}

// Gives the grid of the open tab for printing, searching and opening documents. The first tab
// falls under default, as would an index of -1, so the result is one of the four grids in all
// cases.
TcxGridTableView* TYonetim_Yevmiye_Kayitlari::AktifGrid() const {
    switch (fSekmeler->currentIndex()) {
    case sHataliFisler:
        return fHatali;
    case sYevmiyeKatilari:
        return fMuhFisi;
    case sKayitOlusmamis:
        return fEntegre;
    default:
        return fFis;
    }
}

// Looks a column up by grid name plus field, so "BORC" is sought as "grMuhFisiBORC". A field that
// isn't in the grid gives -1.
int TYonetim_Yevmiye_Kayitlari::SatirSutunu(const QString& Alan) const {
    TcxGridColumn* c = fMuhFisi->ColumnByName(QStringLiteral("grMuhFisi") + Alan);
    return c ? c->Index() : -1;
}

int TYonetim_Yevmiye_Kayitlari::EntegreSutunu(const QString& Alan) const {
    TcxGridColumn* c = fEntegre->ColumnByName(QStringLiteral("grEntegreListesi") + Alan);
    return c ? c->Index() : -1;
}

// Chooses a row's colour by the first flag that holds, in the order faulty, deleted, changed,
// integrated: a voucher that is both faulty and integrated is red. With no flag the result is an
// invalid colour, which tells the caller to leave the cell alone.
QColor TYonetim_Yevmiye_Kayitlari::SatirRengi(bool HataVar, bool Silindi, bool Degisti, bool Entegre,
                                              const QColor& Zemin) {
    QColor renk;
    if (HataVar)
        renk = QColor(255, 0, 0);
    else if (Silindi)
        renk = QColor(192, 192, 192);
    else if (Degisti)
        renk = QApplication::palette().color(QPalette::ToolTipText);
    else if (Entegre)
        renk = QColor(0, 128, 0);
    else
        return {};
    // An invalid QColor reads as 0 in each channel and would be mixed as black, so white takes its
    // place.
    const QColor z = Zemin.isValid() ? Zemin : QColor(Qt::white);
    // Averages the background with the colour raised by 128 and capped at 255, which gives a pale
    // tint that leaves the text readable. Red on white becomes (255, 191, 191): the red channel is
    // (255 + 255) / 2, the other two are (255 + 128) / 2 rounded down. Green on white becomes
    // (191, 255, 191).
    const auto karisim = [](int Zemin, int Renk) { return (Zemin + std::min(255, Renk + 128)) / 2; };
    return QColor(karisim(z.red(), renk.red()), karisim(z.green(), renk.green()),
                  karisim(z.blue(), renk.blue()));
}

// Searches fFis but serves the faulty list too, since FisGridi gives both grids the same columns.
int TYonetim_Yevmiye_Kayitlari::Sutun(const QString& Alan) const {
    TcxGridColumn* c = fFis->ColumnByName(QStringLiteral("grFis") + Alan);
    return c ? c->Index() : -1;
}

void TYonetim_Yevmiye_Kayitlari::CalismaYiliDegisti() {
    // Setting a combo box to the index it already has emits no change signal, so in that case the
    // range is applied by a direct call. Otherwise the change of index is left to bring it about.
    if (fTarih->currentIndex() == 1)
        TarihAraligiSecildi();
    else
        fTarih->setCurrentIndex(1);
    const int yil = MurvaExpress::CalisilanYil;
    if (yil <= 0) return;
    // An edit at its minimum date is empty and is skipped; moving it into the year would turn "no
    // date" into a real limit.
    for (QDateEdit* t : {fTarih1, fTarih2})
        if (t->date() != t->minimumDate())
            t->setDate(Kitaplik::TarihiYilaTasi(yil, TDateTime::fromQDate(t->date())).toQDate());
}

void TYonetim_Yevmiye_Kayitlari::TarihAraligiSecildi() {
    TarihAraligiListesi::TarihAraligiUygula(fTarih, fTarih1, fTarih2);
}

// Stamp and text are joined without a separator, so Metin has to begin with a space, as the
// callers' texts do.
void TYonetim_Yevmiye_Kayitlari::Gecmis(const QString& Metin) {
    fGecmis->appendPlainText(QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat) + Metin);
}

// Closes a step with its count and stamps the time alone, without the date that Gecmis writes.
// Nothing is put around the number, so the texts before and after it bring their own spaces.
void TYonetim_Yevmiye_Kayitlari::GecmisSonu(const QString& Metin, int Sayi, const QString& Kuyruk) {
    fGecmis->appendPlainText(QLocale().toString(QTime::currentTime(), QLocale::ShortFormat) + Metin +
                             QString::number(Sayi) + Kuyruk);
}

// Shows a list of vouchers in either voucher grid, replacing what was there. Rows are written in
// list order, so row i of fFis is fFisler[i], while the faulty grid numbers its rows by the
// shorter list from Hatalilar.
void TYonetim_Yevmiye_Kayitlari::Doldur(TcxGridTableView* Grid, const QList<TFisDurumu>& Fisler) {
    Grid->BeginUpdate();
    Grid->SetRecordCount(0);
    Grid->SetRecordCount(int(Fisler.size()));
    for (int i = 0; i < Fisler.size(); ++i) {
        const TFisDurumu& f = Fisler.at(i);
        // One value for each entry of kSutunlar, in the same order. When ToplamVar is false the
        // sums and the difference stay null instead of 0, so a voucher without sums doesn't look
        // like one that balances at 0,00.
        const Variant degerler[] = {Variant(f.ID),
                                    Variant(f.IslemID),
                                    Variant(f.IslemTuru),
                                    f.Tarih.isValid() ? Variant(TDateTime::fromQDate(f.Tarih))
                                                      : Variant::null(),
                                    Variant(f.BelgeNo),
                                    Variant(f.Aciklama),
                                    Variant(f.SonDurum),
                                    f.ToplamVar ? Variant(f.BorcToplami) : Variant::null(),
                                    f.ToplamVar ? Variant(f.AlacakToplami) : Variant::null(),
                                    f.ToplamVar ? Variant(f.Fark) : Variant::null(),
                                    Variant(f.HataAciklama),
                                    Variant(f.HataVar),
                                    Variant(f.Silindi),
                                    Variant(f.Degisti),
                                    Variant(f.Entegre),
                                    Variant(f.KullaniciOnayi)};
        for (int k = 0; k < int(std::size(degerler)); ++k)
            Grid->SetValue(i, k, degerler[k]);
    }
    Grid->EndUpdate();
}

// Works on the result of the last Hazirla and doesn't read the database. After a repair it still
// returns the old faults until the list is prepared again, and a filter set in the faulty grid
// doesn't narrow it.
QList<TFisDurumu> TYonetim_Yevmiye_Kayitlari::Hatalilar() const {
    QList<TFisDurumu> r;
    for (const TFisDurumu& f : fFisler)
        if (f.HataVar) r << f;
    return r;
}

// Maps the buttons by their index in the constructor's text list. The last value is the fallback,
// so it also applies if no button were checked.
YevmiyeOnarimi::TOnayFiltresi TYonetim_Yevmiye_Kayitlari::OnayFiltresi() const {
    return fOnay[0]->isChecked()   ? YevmiyeOnarimi::TumFisler
           : fOnay[1]->isChecked() ? YevmiyeOnarimi::KullaniciOnayiOlanlar
                                   : YevmiyeOnarimi::KullaniciOnayiOlmayanlar;
}

// Callers run this inside their loops with the count so far, giving texts like "İlerleme Durumu
// 3/40". Painting and timers are handled during the call while keys and clicks wait, so the user
// can't start a second command in the middle of a repair.
void TYonetim_Yevmiye_Kayitlari::Ilerleme(const QString& Metin, int Sira, int Toplam) {
    fDurum->setText(Metin + QStringLiteral("%1/%2").arg(Sira).arg(Toplam));
    // The counter is seen move; the user's input waits for the end.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Fills the journal line grid in the order of kSatirSutunlari. The rows are grouped by voucher, so
// the grid is expanded at the end; otherwise the lines could stay hidden under their group
// headers.
void TYonetim_Yevmiye_Kayitlari::SatirlariDoldur(const QList<YevmiyeOnarimi::TYevmiyeSatiri>& Satirlar) {
    fMuhFisi->BeginUpdate();
    fMuhFisi->SetRecordCount(0);
    fMuhFisi->SetRecordCount(int(Satirlar.size()));
    for (int i = 0; i < Satirlar.size(); ++i) {
        const YevmiyeOnarimi::TYevmiyeSatiri& y = Satirlar.at(i);
        const Variant degerler[] = {
            Variant::null(),
            Variant(y.ID),
            Variant(y.IslemID),
            Variant(y.HesapKodu),
            Variant(y.HesapAdi),
            y.Tarih.isValid() ? Variant(TDateTime::fromQDate(y.Tarih)) : Variant::null(),
            Variant(y.IslemTuru),
            Variant(y.BelgeNo),
            Variant(y.TCKimlik),
            Variant(y.Aciklama),
            Variant(y.Borc),
            Variant(y.Alacak)};
        for (int k = 0; k < int(std::size(degerler)); ++k)
            fMuhFisi->SetValue(i, k, degerler[k]);
    }
    fMuhFisi->EndUpdate();
    fMuhFisi->FullExpand();
}

// Prepares the lists for the open tab. The first three tabs share one pass, so preparing any of
// them refreshes all three; the last tab has a pass of its own. Nothing happens when no company
// database is open.
void TYonetim_Yevmiye_Kayitlari::Hazirla() {
    fb::Database* db = Kitaplik::Oturum().FirmaVeritabani;
    if (!db) return;
    if (fTarih->currentIndex() < 0) { // chosen, not applied: the dates stand as entered
        const QSignalBlocker b(fTarih);
        fTarih->setCurrentIndex(0);
    }
    TKumSaati kum(QStringLiteral("Yevmiye Maddeleri Hazırlanıyor..."));
    fIslemler->setEnabled(false);
    // Its destructor gives the menu back and writes the closing lines on each way out, including
    // the early return for the last tab and a refused question there. It also replaces whatever
    // status text was set before, so a message meant to last belongs in the history.
    struct TAc {
        TYonetim_Yevmiye_Kayitlari* e;
        ~TAc() {
            e->fIslemler->setEnabled(true);
            e->fDurum->setText(QStringLiteral("Yevmiye Kayıtları Kontrol İşlemi Bitti."));
            e->fGecmis->appendPlainText(QStringLiteral("İşlem Tamamlandı."));
            e->fGecmis->verticalScrollBar()->setValue(e->fGecmis->verticalScrollBar()->maximum());
        }
    } ac{this};
    if (fSekmeler->currentIndex() == sKayitOlusmamis) {
        KayitOlusmamislariHazirla();
        return;
    }
    // Read once and used for both queries below, so that vouchers and journal lines are listed
    // under the same approval filter.
    const YevmiyeOnarimi::TOnayFiltresi onay = OnayFiltresi();
    fDurum->setText(QStringLiteral("Yevmiye Maddeleri Hazırlanıyor..."));
    Gecmis(QStringLiteral(" Yevmiye Maddeleri Hazırlanıyor..."));
    // All voucher checks happen in this call. The steps written to the history further down only
    // report counts taken from its result, and their order there says nothing about when a check
    // ran.
    fFisler = YevmiyeOnarimi::FisleriDenetle(*db, Tarih(fTarih1), Tarih(fTarih2), onay);
    GecmisSonu(QStringLiteral(" Yevmiye Maddeleri Hazırlanıyor Bitti "), int(fFisler.size()),
               QStringLiteral(" Adet Fiş Listelendi"));
    int toplam = 0, kodsuz = 0, planda = 0, belgesiz = 0;
    for (const TFisDurumu& f : std::as_const(fFisler)) {
        toplam += f.HataToplam;
        kodsuz += f.HataEntegreKodu;
        // Counts how often the phrase occurs in the error text, so a voucher with two accounts
        // missing from the chart adds 2. The phrase, with its leading space and comma, must match
        // the wording that FisleriDenetle writes, or the count stays 0.
        planda += int(f.HataAciklama.count(QStringLiteral(" Hesap Planında Yok,")));
        belgesiz += f.HataFisKayitlardaYok;
    }
    Gecmis(QStringLiteral(" Borç - Alacak Toplamları Kontrol Ediliyor..."));
    GecmisSonu(QStringLiteral(" Borç - Alacak Toplamları Kontrol Ediliyor Bitti "), toplam,
               QStringLiteral(" Adet Fiş Tespit Edildi"));
    Gecmis(QStringLiteral(" Entegre Kodları Tanımsız Olan Kayıtlar Kontrol Ediliyor..."));
    GecmisSonu(QStringLiteral(" Entegre Kodları Tanımsız Olan Kayıtlar Kontrol Ediliyor Bitti "), kodsuz,
               QStringLiteral(" Adet Fiş Tespit Edildi."));
    Gecmis(QStringLiteral(" Entegre Kodları Hesap Planında Varmı Diye Kontrol Ediliyor..."));
    GecmisSonu(QStringLiteral(" Entegre Kodları Hesap Planında Varmı Diye Kontrol Ediliyor Bitti "), planda,
               QStringLiteral(" Adet Fiş Tespit Edildi."));
    Gecmis(QStringLiteral(" Yevmiye Defteri Çekiliyor..."));
    SatirlariDoldur(YevmiyeOnarimi::YevmiyeSatirlari(*db, Tarih(fTarih1), Tarih(fTarih2), onay));
    fDurum->setText(QStringLiteral("Yevmiye Fişleri ve Kayıtları Listelendi."));
    Gecmis(QStringLiteral(" Yevmiye Defteri Çekiliyor Bitti."));
    Gecmis(QStringLiteral(" Fiş Listesinde Mevcut Kayıtlardan Silinmiş Fişler Tespit Ediliyor..."));
    GecmisSonu(QStringLiteral(" Fiş Listesinde Mevcut Kayıtlardan Silinmiş Fişler Tespit Ediliyor Bitti "),
               belgesiz, QStringLiteral(" Adet Fiş Tespit Edildi."));
    // The grid is grouped by state, and the groups are opened so that the vouchers show at once.
    Doldur(fFis, fFisler);
    fFis->FullExpand();
    const QList<TFisDurumu> hatali = Hatalilar();
    Doldur(fHatali, hatali);
    // Told last, when the grids are filled, so the faulty vouchers are already listed when the
    // message appears.
    if (!hatali.isEmpty())
        Kitaplik::Bildir(QString::number(hatali.size()) +
                             QStringLiteral(" Adet Hatalı Fiş Olduğu Tespit edildi"),
                         QStringLiteral("YEVMİYE KAYIT KONTROLÜ"), mrTehlike);
}

// Lists the documents that have no journal entry. It uses the database without a null check and so
// may only be called after one, as Hazirla does. A refusal leaves the old rows standing, and the
// approval buttons have no effect on this list.
void TYonetim_Yevmiye_Kayitlari::KayitOlusmamislariHazirla() {
    if (!Kitaplik::Sor(
            QStringLiteral("Yevmiye kaydı oluşmamış kayıtlar listelenecektir. İşlemin Hazırlanması Seçilen "
                           "Tarih Aralığına Göre Uzun Sürebilir. Devam etmek istiyormusunuz."),
            QStringLiteral("OLUŞMAMIŞ YEVMİYE MADDELERİ"), mrSoru, dgEvet))
        return;
    Gecmis(QStringLiteral(" Yevmiye Maddesi Oluşturulmamış Kayıtlar Tespit Ediliyor..."));
    const QList<YevmiyeOnarimi::TKaydiOlmayan> liste =
        YevmiyeOnarimi::KaydiOlmayanlar(*Kitaplik::Oturum().FirmaVeritabani, Tarih(fTarih1), Tarih(fTarih2));
    fEntegre->BeginUpdate();
    fEntegre->SetRecordCount(0);
    fEntegre->SetRecordCount(int(liste.size()));
    for (int i = 0; i < liste.size(); ++i) {
        const YevmiyeOnarimi::TKaydiOlmayan& k = liste.at(i);
        // Same order as kEntegreSutunlari; a column added there needs its value at the same place
        // here.
        const Variant degerler[] = {Variant(k.IslemID),
                                    Variant(k.IslemKodu),
                                    k.Tarih.isValid() ? Variant(TDateTime::fromQDate(k.Tarih))
                                                      : Variant::null(),
                                    Variant(k.BelgeNo),
                                    Variant(k.EntegreEdilsin),
                                    Variant(k.Aciklama),
                                    Variant(k.Tutar)};
        for (int c = 0; c < int(std::size(degerler)); ++c)
            fEntegre->SetValue(i, c, degerler[c]);
    }
    fEntegre->EndUpdate();
    // The query delivers the whole list at once, so there is no step by step progress and the
    // counter jumps straight to its end, such as 40/40.
    if (!liste.isEmpty()) Ilerleme(QStringLiteral("İlerleme Durumu "), int(liste.size()), int(liste.size()));
    GecmisSonu(QStringLiteral(" Yevmiye Maddesi Oluşturulmamış Kayıtlar Tespit Ediliyor Bitti."),
               int(liste.size()), QStringLiteral(" Adet Fiş Tespit Edildi."));
    fDurum->setText(QStringLiteral("Oluşmayan Yevmiye Kayıtları Kontrol Edildi."));
    if (!liste.isEmpty())
        Kitaplik::Bildir(QString::number(liste.size()) +
                             QStringLiteral(" Adet Kayıtın Yevmiye Maddesi Oluşturulmadığı Tespit edildi"),
                         QStringLiteral("YEVMİYE KAYIT KONTROLÜ"), mrTehlike);
}

// Offers to list again after a repair. Callers close the block of their wait notice first, so the
// question doesn't appear under it and Hazirla opens its own.
bool TYonetim_Yevmiye_Kayitlari::YenidenHazirlansinMi(const QString& Soru) {
    const bool evet = Kitaplik::Sor(Soru, QStringLiteral("İŞLEM TAMAM"), mrSoru, dgEvet);
    if (evet) Hazirla();
    return evet;
}

// Guards the repairs that work on faulty vouchers and tells the user when there are none. An empty
// answer can also mean that Hazirla hasn't run yet, since the list comes from fFisler.
bool TYonetim_Yevmiye_Kayitlari::HataliKayitVar() {
    if (!Hatalilar().isEmpty()) return true;
    Kitaplik::Bildir(QStringLiteral("Seçilen Tarih aralığında hatalı kayıt bulunamadı."),
                     QStringLiteral("HATALI KAYIT YOK"), mrDikkat1);
    return false;
}

// Reads document id and kind from the focused row of the open tab. Without a focused record it
// returns false and leaves both arguments unchanged. An empty cell is read as 0, so true means
// that a row was found, not that its id is set.
bool TYonetim_Yevmiye_Kayitlari::OdakliBelge(int& IslemID, int& IslemTuru) const {
    TcxGridTableView* g = AktifGrid();
    const int k = g->FocusedRecordIndex();
    if (k < 0) return false;
    const auto deger = [&](int Sutun) {
        const Variant v = g->Value(k, Sutun);
        return v.isNullOrEmpty() ? 0 : v.toInt();
    };
    switch (fSekmeler->currentIndex()) {
    case sYevmiyeKatilari:
        IslemID = deger(SatirSutunu(QStringLiteral("ISLEM_ID")));
        IslemTuru = deger(SatirSutunu(QStringLiteral("ISLEM_TURU")));
        break;
    case sKayitOlusmamis:
        IslemID = deger(EntegreSutunu(QStringLiteral("ISLEM_ID")));
        IslemTuru = deger(EntegreSutunu(QStringLiteral("ISLEM_KODU")));
        break;
    default:
        IslemID = deger(Sutun(QStringLiteral("IslemID")));
        IslemTuru = deger(Sutun(QStringLiteral("IslemTuru")));
        break;
    }
    return true;
}

void TYonetim_Yevmiye_Kayitlari::YevmiyeKaydiniGoster() {
    const int sekme = fSekmeler->currentIndex();
    int id = 0, tur = 0;
    // Works on the two voucher tabs only. The row is tested before the right, so without a row the
    // command ends silently instead of with a message about rights.
    if ((sekme != sTumFisler && sekme != sHataliFisler) || !OdakliBelge(id, tur)) return;
    if (!Yetkili(YetkiKontrol::ytErisim)) return;
    YevmiyeKaydi_Goster_SanalOrnegi()->Execute(id);
}

void TYonetim_Yevmiye_Kayitlari::IslemiAc() {
    int id = 0, tur = 0;
    if (!OdakliBelge(id, tur) || !Yetkili(YetkiKontrol::ytErisim)) return;
    BelgeAcici::SatirBelgesiniAc(id, tur, AktifGrid());
}

void TYonetim_Yevmiye_Kayitlari::KayitGecmisiniGoster() {
    fb::Database* db = Kitaplik::Oturum().FirmaVeritabani;
    if (!db || !Yetkili(YetkiKontrol::ytErisim)) return;
    const int sekme = fSekmeler->currentIndex();
    int id = 0, tur = 0;
    // On the other tabs, or without a focused voucher, the history dialog still opens, with id 0
    // in place of a document.
    if ((sekme != sTumFisler && sekme != sHataliFisler) || !OdakliBelge(id, tur)) id = 0;
    OrtakIslemler::LogBilgisiGoster_SanalOrnegi()->Execute(*db, id);
}

// Does one of two jobs depending on the tab: on the last tab it creates the entries for the listed
// documents, on the others it rebuilds the entries of the whole date range. Both begin with a
// warning whose default is yes and end with Hazirla.
void TYonetim_Yevmiye_Kayitlari::IlkYevmiyeKayitlariniHazirla() {
    fb::Database* db = Kitaplik::Oturum().FirmaVeritabani;
    if (!db || !Yetkili(YetkiKontrol::ytKayit)) return;
    if (fTarih->currentIndex() < 0) {
        const QSignalBlocker b(fTarih);
        fTarih->setCurrentIndex(0);
    }
    if (!Kitaplik::Sor(
            QStringLiteral(
                "Yevmiye kayıtlarını onarma işlemi seçtiğiniz tarih aralığına göre uzun sürebilir. "
                "Tarih aralığını ay kesirleri olarak seçmenizi öneririz.. LÜTFEN İŞLEME "
                "BAŞLADIKTAN SONRA SONUNA KADAR KESİNLİKLE BEKLEYİNİZ"),
            QStringLiteral("UYARI"), mrDikkat1, dgEvet))
        return;
    QElapsedTimer sure;
    sure.start();
    if (fSekmeler->currentIndex() != sKayitOlusmamis) {
        TKumSaati kum(QStringLiteral("Tarih Aralığına Göre Tüm Yevmiye Kayıtları Yeniden Oluşturuluyor..."));
        // The ids come from a new query on the dates and not from the grids. Neither the approval
        // buttons nor a grid filter is passed on, so neither limits the rebuild.
        const QList<int> idler = YevmiyeOnarimi::YenidenOlusturulacaklar(*db, Tarih(fTarih1), Tarih(fTarih2));
        // Reckons half a second for each voucher, in minutes: 90 vouchers give 0.75. The factor
        // 0.5 also makes this a floating point division, so short runs aren't cut to 0.
        const double dakika = idler.size() * 0.5 / 60;
        // Changes to hours above 60 minutes: 7200 vouchers are exactly 60 and still shown in
        // minutes, 14400 are 120 and shown as 2 hours.
        const QString tahmin = dakika > 60
                                   ? QLocale().toString(dakika / 60, 'f', 2) + QStringLiteral(" SAATTİR")
                                   : QLocale().toString(dakika, 'f', 2) + QStringLiteral(" Dakikadır.");
        // Every voucher of the range is made again: the default answer is no.
        if (!Kitaplik::Sor(
                QStringLiteral(
                    "Yeniden Yevmiyesi Oluşturulacak Kayıt Sayısı: %1 Adet, Kayıt Sayısına Göre İşlem "
                    "Uzun Zaman Alabilir Devam Etmek İstediğinizden Eminmiziniz ?\r\nTahmini Bekleme "
                    "Süreniz: %2")
                    .arg(idler.size())
                    .arg(tahmin),
                QStringLiteral("DİKKAT!"), mrSoru, dgHayir))
            return;
        YevmiyeOnarimi::TopluYenidenOlustur(*db, idler, [this](int Sira, int Toplam) {
            Ilerleme(QStringLiteral("İlerleme Durumu "), Sira, Toplam);
        });
        // An edit without a date gives empty text, so an open range isn't printed with the minimum
        // date.
        const auto metin = [](const QDateEdit* d) {
            return Tarih(d).isValid() ? d->date().toString(QStringLiteral("dd/MM/yyyy")) : QString();
        };
        const QString sonuc = QStringLiteral("%1 Adet Yevmiye Kaydı Tekrar Oluşturuldu  Oluşturma Süresi: %2 "
                                             "saniyedir. Son Oluşturulan Tarih Aralığı: %3-%4")
                                  .arg(idler.size())
                                  .arg(qRound64(double(sure.elapsed()) / 1000))
                                  .arg(metin(fTarih1), metin(fTarih2));
        fDurum->setText(sonuc);
        // The status label is overwritten when Hazirla finishes below, so this history line is
        // where the result can still be read.
        Gecmis(u' ' + sonuc);
    } else {
        TKumSaati kum(QStringLiteral("Yevmiye Kaydı Oluşmamış Kayıtlar Oluşturuluyor..."));
        // Takes the rows already in the grid, filtered out or not, without asking the database
        // again. A row without an id is passed over but still counted in the progress.
        const int n = fEntegre->RecordCount();
        for (int i = 0; i < n; ++i) {
            const Variant id = fEntegre->Value(i, EntegreSutunu(QStringLiteral("ISLEM_ID")));
            if (!id.isNullOrEmpty()) BelgeEntegrasyonu::BelgeEntegrasyonuYap(*db, id.toInt());
            Ilerleme(QStringLiteral("İlerleme Durumu "), i + 1, n);
        }
    }
    // Brings the lists up to date without asking whether to. On the last tab Hazirla puts its own
    // question before listing again.
    Hazirla();
}

// Collects the ids of the rows that pass the grid's filter, each id once and in order of first
// appearance: rows for 7, 7 and 9 give 7 and 9. Without an active filter the result is empty and
// the user is told so; an unfiltered grid is not taken as "all rows", which keeps a mass change
// from running by default.
QList<int> TYonetim_Yevmiye_Kayitlari::FiltrelenmisIDler(TcxGridTableView* Grid, int IDSutunu) {
    QList<int> idler;
    if (!Grid->Filtering().FilterCaption().isEmpty())
        for (int i = 0; i < Grid->FilteredRecordCount(); ++i) {
            // The loop counts positions in the filtered view, which have to be turned into record
            // indexes first; used directly they would read the wrong rows.
            const Variant v = Grid->Value(Grid->FilteredRecordIndex(i), IDSutunu);
            if (!v.isNullOrEmpty() && !idler.contains(v.toInt())) idler << v.toInt();
        }
    if (idler.isEmpty())
        Kitaplik::Bildir(QStringLiteral("Yevmiye Kayıtlarında Filtrelenmiş kayıt bulunamadı"),
                         QStringLiteral("DİKKAT !"), mrDikkat1);
    return idler;
}

void TYonetim_Yevmiye_Kayitlari::FiltrelenmisKayitlariYenidenOlustur() {
    fb::Database* db = Kitaplik::Oturum().FirmaVeritabani;
    if (!db || !Yetkili(YetkiKontrol::ytKayit)) return;
    // One rebuild per voucher: its lines all come from the same document.
    const QList<int> idler = FiltrelenmisIDler(fMuhFisi, SatirSutunu(QStringLiteral("ISLEM_ID")));
    if (idler.isEmpty()) return;
    {
        TKumSaati kum(QStringLiteral("Yevmiye Kayıtları Yeniden Oluşturuluyor..."));
        for (int i = 0; i < idler.size(); ++i) {
            Ilerleme(QStringLiteral("Filtreli Kayıtlar Yeniden Oluşturuluyor "), i + 1, int(idler.size()));
            BelgeEntegrasyonu::BelgeEntegrasyonuYap(*db, idler.at(i));
        }
    }
    YenidenHazirlansinMi(
        QStringLiteral("Filtrelenmiş Kayıtlar Yeniden Oluşturuldu. Kayıtlar Yendine Hazırlansınmı?"));
}

// Shared by the two approval commands. Harf is handed on as the value to write, while here it only
// selects the wording: "E" means adding, anything else is worded as removing. The rows come from
// the first tab's grid whichever tab is open.
void TYonetim_Yevmiye_Kayitlari::OnayYaz(const QString& Harf) {
    fb::Database* db = Kitaplik::Oturum().FirmaVeritabani;
    if (!db || !Yetkili(YetkiKontrol::ytKayit)) return;
    const bool ekle = Harf == QLatin1String("E");
    const QList<int> idler = FiltrelenmisIDler(fFis, Sutun(QStringLiteral("IslemID")));
    if (idler.isEmpty()) return;
    // The approval decides which documents the ledger takes: asked first, the default answer no.
    if (!Kitaplik::Sor(
            ekle ? QStringLiteral("Fiş listesindeki filtrelenmiş %1 kayda kullanıcı onayı eklenecektir. "
                                  "Devam etmek istiyormusunuz?")
                       .arg(idler.size())
                 : QStringLiteral("Fiş listesindeki filtrelenmiş %1 kaydın kullanıcı onayı kaldırılacaktır. "
                                  "Devam etmek istiyormusunuz?")
                       .arg(idler.size()),
            QStringLiteral("DİKKAT!"), mrSoru, dgHayir))
        return;
    {
        TKumSaati kum(QStringLiteral("Yevmiye Kayıtları Yeniden Oluşturuluyor..."));
        // Empty when approvals are removed, so the status then shows the bare counter, such as
        // 3/40.
        const QString metin =
            ekle ? QStringLiteral("Filtreli Kayıtlar Kullanıcı Onayı Ekleniyor.") : QString();
        // The callback refers to the local text by reference, so it is valid only while this call
        // runs and must not be kept for later.
        YevmiyeOnarimi::OnayDurumuYaz(*db, Harf, idler,
                                      [&](int Sira, int Toplam) { Ilerleme(metin, Sira, Toplam); });
    }
    YenidenHazirlansinMi(
        ekle ? QStringLiteral("Filtrelenmiş Kayıtlara Kullancı Onayı Eklendi Yeniden Hazırlansınmı?")
             : QStringLiteral("Filtrelenmiş Kayıtlara Kullancı Onayı Kaldırıldı Yeniden "
                              "Hazırlansınmı?"));
}

void TYonetim_Yevmiye_Kayitlari::KullaniciOnayiEkle() {
    OnayYaz(QStringLiteral("E"));
}

void TYonetim_Yevmiye_Kayitlari::KullaniciOnayiKaldir() {
    OnayYaz(QStringLiteral("H"));
}

void TYonetim_Yevmiye_Kayitlari::ToplamHatalilariYenidenOlustur() {
    fb::Database* db = Kitaplik::Oturum().FirmaVeritabani;
    if (!db || !Yetkili(YetkiKontrol::ytKayit)) return;
    {
        TKumSaati kum(QStringLiteral("Toplam hatalı kayıtlar yeniden oluşturuluyor..."));
        if (!HataliKayitVar()) return;
        fDurum->setText(QStringLiteral("Toplam Hatalı Kayıtlar Yeniden Oluşturuluyor..."));
        // Gets the complete faulty list and not just the vouchers with HataToplam set; picking out
        // the ones to rebuild is left to the called function.
        YevmiyeOnarimi::ToplamHatalilariYenidenOlustur(*db, Hatalilar());
        fDurum->setText(QStringLiteral("Toplam Hatalı Kayıtlar Yeniden Oluşturuldu."));
    }
    YenidenHazirlansinMi(QStringLiteral(
        "Düzeltilmesi mümkün Toplam hatalı kayıtlar düzeltildi. Kayıtlar Yendine Hazırlansınmı?"));
}

void TYonetim_Yevmiye_Kayitlari::HataliFisleriYenidenOlustur() {
    fb::Database* db = Kitaplik::Oturum().FirmaVeritabani;
    // Hatalilar returns a list of its own, so the loop doesn't depend on fFisler staying unchanged
    // while events are handled between the vouchers. When it is empty the command ends without a
    // message, unlike the two that call HataliKayitVar.
    const QList<TFisDurumu> hatali = Hatalilar();
    if (!db || hatali.isEmpty() || !Yetkili(YetkiKontrol::ytKayit)) return;
    {
        TKumSaati kum(QStringLiteral("Hatalı Kayıtlar Yeniden Oluşturuluyor..."));
        for (int i = 0; i < hatali.size(); ++i) {
            Ilerleme(QStringLiteral("Hatalı Kayıtlar Yeniden Oluşturuluyor "), i, int(hatali.size()));
            BelgeEntegrasyonu::BelgeEntegrasyonuYap(*db, hatali.at(i).IslemID);
        }
        fDurum->setText(QStringLiteral("Hatalı Kayıtlar Yeniden Oluşturudu."));
    }
    YenidenHazirlansinMi(
        QStringLiteral("Düzeltilmesi mümkün hatalı kayıtlar düzeltildi. Kayıtlar Yendine Hazırlansınmı?"));
}

void TYonetim_Yevmiye_Kayitlari::SilinmisFisleriTemizle() {
    fb::Database* db = Kitaplik::Oturum().FirmaVeritabani;
    // Asks for the delete right, where the rebuilding commands ask for the record right, because
    // this one removes vouchers.
    if (!db || !Yetkili(YetkiKontrol::ytSil)) return;
    {
        TKumSaati kum(QStringLiteral("Kayıtlardan Silinmiş Fişler Temizleniyor..."));
        if (!HataliKayitVar()) return;
        // Like the rebuild by sums, this passes on all faulty vouchers and doesn't look at Silindi
        // or HataFisKayitlardaYok here. The selection belongs to the called function.
        YevmiyeOnarimi::SilinmisFisleriTemizle(*db, Hatalilar(), [this](int Sira, int Toplam) {
            Ilerleme(QStringLiteral("Kayıtlardan silinmiş Fişler Temizleniyor "), Sira, Toplam);
        });
        fDurum->setText(QStringLiteral("Kayıtlardan Silinmiş Fişler Temizlendi."));
    }
    YenidenHazirlansinMi(
        QStringLiteral("Kayıtlardan Silinmiş Fişler Temizlendi. Kayıtlar Yendine Hazırlansınmı?"));
}
