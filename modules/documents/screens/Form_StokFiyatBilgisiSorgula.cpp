/*
 * Looks up the prices of one stock item on four tabs (price history, latest sales, latest
 * purchases, movements with one account) and lets the user take one of them. Hazirla puts the
 * codes into the editors while fHazirlaniyor silences their handlers, then fills the history and
 * the open tab. The three movement tabs share islemleriDoldur and each has a flag that keeps its
 * rows from being read again until the item changes, the account changes or a refresh is asked
 * for. mdSecBasildi leaves the choice in SecilenFiyat and SecilenDovizKodu, valid for the caller
 * when Execute returns true. The functions at the end open the window for a document line and
 * write the chosen price into it.
 */
#include "modules/documents/screens/Form_StokFiyatBilgisiSorgula.h"

#include "core/db/KitaplikCari.h"
#include "core/db/KitaplikStok.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/Numaralandirmalar.h"
#include "modules/documents/SatirDoldurma.h"
#include "modules/documents/StokFiyatBilgisi.h"
#include "modules/documents/screens/GridVeriYardimcilari.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/BelgeEkranYardimcilari.h"
#include "ui/framework/KavDataListeleri.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/ListeSutunlari.h"
#include "ui/framework/cxGridUtils.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>
#include <memory>

using namespace StokFiyatBilgisi;

namespace {

// The columns of the three filled grids, in this order; the account's grid has "İşlem Tipi" too.
enum TIslemSutunu {
    // Column indexes for SetValue and Value on the movement grids. They hold with and without the
    // visible kind, because either grid type gets exactly one ISLEM_KODU column at index 2.
    isSNo,
    isTarih,
    isIslemTipi,
    isFirma,
    isMiktar,
    isFiyati,
    isFiyatiDoviz,
    isDovizCinsi,
    isFiyatKdvDahil,
    isFiyatDovizKdvDahil
};
// The columns of the price history.
enum TFiyatSutunu {
    // Column indexes of grFiyatlar; the order must be that of kFiyatSutunlari, or values land
    // under the wrong title.
    fsSiraNo,
    fsID,
    fsStokKodu,
    fsFiyatTipi,
    fsFiyati,
    fsDovizCinsi,
    fsFiyatGrubu,
    fsBaslangic,
    fsBitis,
    fsHesapYontemi,
    fsKarOrani,
    fsAktif,
    fsAciklama
};

// Two decimals are fixed and two more appear when needed: 12.5 shows as 12.50 and 12.3456 keeps
// all four, with the separators of the display.
constexpr const char* kParaBicimi = "#,##0.00##";

// Built at the first call and kept for the rest of the run, so painting a cell does not fill the
// currency list again.
TcxImageComboBoxProperties& DovizCinsleri() {
    static std::unique_ptr<TcxImageComboBoxProperties> p = [] {
        auto r = std::make_unique<TcxImageComboBoxProperties>();
        KavData::DovizCinsiListesiDoldur(r.get(), false);
        return r;
    }();
    return *p;
}

// Only the displayed text changes; the cell keeps the numeric code, which mdSecBasildi reads back.
// Text that is not a number, an empty cell included, is left as it is.
void DovizSutunu(TcxGridColumn* c) {
    c->OnGetDisplayText = [](TcxGridColumn*, int, QString& Metin) {
        bool ok = false;
        const int d = Metin.toInt(&ok);
        if (ok) Metin = DovizCinsleri().GetDisplayText(Variant(d));
    };
}

using MurvaExpress::SutunTurleri;
using MurvaExpress::TListeSutunu;

// The row number follows the order on the screen (grSonAlislarSNoGetDataText).
void IslemSiraNoSutunu(TcxGridColumn* c) {
    c->OnGetDisplayText = [](TcxGridColumn* c, int Kayit, QString& Metin) {
        GridSiraNoMetni2(c, Kayit, Metin, false);
    };
}

// The kind's short name (grCariFiyatISLEM_KODUGetDataText).
void IslemTipiSutunu(TcxGridColumn* c) {
    c->OnGetDisplayText = [](TcxGridColumn*, int, QString& Metin) {
        bool ok = false;
        const int k = Metin.toInt(&ok);
        // The bounds keep the cast to one byte's range; a code outside them stays on the screen as
        // its number.
        if (ok && k >= 0 && k <= 255) Metin = IslemKoduMetni(TIslemKodlari(k));
    };
}

// The latest sales and purchases of the item; the current account's own lists hide the kind.
enum { tTipsiz, tTipli };
// ISLEM_KODU stands twice on purpose: Turler picks the hidden entry for tTipsiz grids and the
// visible one for tTipli. A grid therefore has ten columns either way, and the TIslemSutunu
// indexes after the kind do not shift.
constexpr TListeSutunu kIslemSutunlari[] = {
    {.Alan = "SNo", .Baslik = u"Sn.", .Hazirla = IslemSiraNoSutunu},
    {.Alan = "TARIH", .Baslik = u"Tarih", .Tur = "DateTime"},
    {.Alan = "ISLEM_KODU",
     .Baslik = u"İşlem Tipi",
     .Tur = "Integer",
     .Gorunur = false,
     .Hazirla = IslemTipiSutunu,
     .Turler = SutunTurleri(tTipsiz)},
    {.Alan = "ISLEM_KODU",
     .Baslik = u"İşlem Tipi",
     .Tur = "Integer",
     .Hazirla = IslemTipiSutunu,
     .Turler = SutunTurleri(tTipli)},
    {.Alan = "UNVANI", .Baslik = u"Firma"},
    {.Alan = "MIKTAR", .Baslik = u"Miktar", .Tur = "Float"},
    {.Alan = "BIRIM_FIYAT", .Baslik = u"Fiyatı", .Tur = "Float", .Bicim = kParaBicimi},
    {.Alan = "BIRIM_FIYAT_DOVIZ", .Baslik = u"Fiyatı Döviz", .Tur = "Float", .Bicim = kParaBicimi},
    {.Alan = "DOVIZ_CINSI", .Baslik = u"Döviz Cinsi", .Tur = "Integer", .Hazirla = DovizSutunu},
    {.Alan = "KDV_DAHIL", .Baslik = u"Fiyat (KDV Dahil)", .Tur = "Currency"},
    {.Alan = "DOVIZ_KDV_DAHIL", .Baslik = u"Fiyat Döviz (KDV Dahil)", .Tur = "Currency"},
};

// Works on the text of the stored number, so 0 reads "Alış" and 1 "Satış"; other values show
// unchanged.
void FiyatTipiSutunu(TcxGridColumn* c) {
    c->OnGetDisplayText = [](TcxGridColumn*, int, QString& Metin) {
        if (Metin == QLatin1String("0"))
            Metin = QStringLiteral("Alış");
        else if (Metin == QLatin1String("1"))
            Metin = QStringLiteral("Satış");
    };
}

void HesapYontemiSutunu(TcxGridColumn* c) {
    c->OnGetDisplayText = [](TcxGridColumn*, int, QString& Metin) {
        static const char16_t* const adlar[] = {u"Sabit", u"Son Alış+Kar Oranı", u"Ort.Alış+Kar Oranı",
                                                u"Fiyat+Kar Oranı"};
        bool ok = false;
        const int y = Metin.toInt(&ok);
        // The check keeps the index inside the four names: 1 gives "Son Alış+Kar Oranı", while 4
        // stays "4".
        if (ok && y >= 0 && y < 4) Metin = QString::fromUtf16(adlar[y]);
    };
}

// The cell holds "T" or "F" as written by TarihselFiyatlariAc; the check box properties, built
// once, turn it into their display text. An empty cell is skipped so that it does not read as one
// of the two states.
void AktifSutunu(TcxGridColumn* c) {
    c->OnGetDisplayText = [](TcxGridColumn*, int, QString& Metin) {
        static TcxCheckBoxProperties p = [] {
            TcxCheckBoxProperties r;
            r.ValueChecked = Variant(QStringLiteral("T"));
            r.ValueUnchecked = Variant(QStringLiteral("F"));
            return r;
        }();
        if (!Metin.isEmpty()) Metin = p.GetDisplayText(Variant(Metin));
    };
}

void FiyatSiraNoSutunu(TcxGridColumn* c) {
    c->OnGetDisplayText = [](TcxGridColumn* c, int Kayit, QString& Metin) {
        BelgeEkranYardimcilari::SatirNoGetir(c, Kayit, Metin);
    };
}

// The price history; the columns keep the names they had (the priority's too).
constexpr TListeSutunu kFiyatSutunlari[] = {
    {.Alan = "gcSiraNo", .Baslik = u"Öncelik", .Hazirla = FiyatSiraNoSutunu},
    {.Alan = "grFiyatlarID", .Baslik = u"ID", .Tur = "Integer", .Gorunur = false},
    {.Alan = "grFiyatlarSTOK_KODU", .Baslik = u"STOK KODU", .Gorunur = false},
    {.Alan = "grFiyatlarFIYAT_TIPI", .Baslik = u"Fiyat Tipi", .Tur = "Integer", .Hazirla = FiyatTipiSutunu},
    {.Alan = "grFiyatlarFIYATI", .Baslik = u"Fiyatı", .Tur = "Float", .Bicim = "#,##0.00000000"},
    {.Alan = "grFiyatlarDOVIZ_CINSI", .Baslik = u"Döviz Cinsi", .Tur = "Integer", .Hazirla = DovizSutunu},
    {.Alan = "grFiyatlarFIYAT_GRUBU", .Baslik = u"Fiyat Grubu"},
    {.Alan = "grFiyatlarBASLANGIC_TARIHI", .Baslik = u"Başlangıç", .Tur = "DateTime"},
    {.Alan = "grFiyatlarBITIS_TARIHI", .Baslik = u"Bitiş", .Tur = "DateTime"},
    {.Alan = "grFiyatlarHESAPLAMA_YONTEMI",
     .Baslik = u"Hesap Yöntemi",
     .Tur = "Integer",
     .Hazirla = HesapYontemiSutunu},
    {.Alan = "grFiyatlarKAR_ORANI", .Baslik = u"Kar Oranı", .Tur = "Currency"},
    {.Alan = "grFiyatlarAKTIF", .Baslik = u"Aktif", .Hazirla = AktifSutunu},
    {.Alan = "grFiyatlarACIKLAMA", .Baslik = u"Açıklama", .Gorunur = false},
};

void SaltOkunur(TcxGridTableView* g) {
    g->SetEditing(false);
    g->SetShowGroupByBox(false);
}

// IslemTipi decides which of the two ISLEM_KODU entries the grid gets, the hidden or the visible
// one; nothing else differs between the grids.
TcxGridTableView* IslemGridi(QWidget* Sahip, const QString& Ad, bool IslemTipi) {
    auto* g = new TcxGridTableView(Sahip);
    g->setObjectName(Ad);
    MurvaExpress::SutunlariKur(g, kIslemSutunlari, {.Tur = IslemTipi ? tTipli : tTipsiz});
    SaltOkunur(g);
    return g;
}

// Made without a parent: it gets one when its layout is installed on a page. No change handler is
// attached, so a newly typed count takes effect at the next fill, for instance through Yenile. The
// minimum of 0 can be entered, and islemleriDoldur replaces it.
TcxSpinEdit* SayiEditoru(const QString& Ad) {
    auto* e = new TcxSpinEdit;
    e->setObjectName(Ad);
    e->Properties()->ValueType = vtInt;
    e->Properties()->MinValue = 0;
    e->Properties()->MaxValue = 100000;
    e->SetValue(Variant(VarsayilanListelemeSayisi));
    e->setMaximumWidth(90);
    e->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return e;
}

// A code typed in capitals, at least Genislik wide.
KodGirisi::TvxKodEdit* KodEditoru(QWidget* Sahip, const QString& Ad, int Genislik) {
    auto* e = new KodGirisi::TvxKodEdit(Sahip);
    e->setObjectName(Ad);
    e->setMinimumWidth(Genislik);
    e->Properties()->CharCase = ecUpperCase;
    return e;
}

// An empty editor counts as 0, which islemleriDoldur then treats like a count that was not given.
int Sayi(TcxSpinEdit* e) {
    const Variant v = e->Value();
    return v.isNullOrEmpty() ? 0 : v.toInt();
}

// Read from the session at each use instead of being kept, since this window lives through the
// whole session. It can be null, so the fill methods test it before dereferencing.
fb::Database* Veritabani() {
    return Kitaplik::Oturum().FirmaVeritabani;
}

} // namespace

TStok_FiyatBilgisi_Sorgula::TStok_FiyatBilgisi_Sorgula(QWidget* parent)
    : TModalPencere(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::MSWindowsFixedSizeDialogHint) {
    // FormCreate
    setObjectName(QStringLiteral("Stok_FiyatBilgisi_Sorgula"));
    setWindowTitle(QStringLiteral("STOK FİYAT BİLGİSİ"));

    aStokKod = KodEditoru(this, QStringLiteral("aStokKod"), 180);
    aStokAdi = new TcxLabel(this);
    aStokAdi->setObjectName(QStringLiteral("aStokAdi"));
    {
        QFont f = aStokAdi->font();
        f.setBold(true);
        f.setPointSizeF(f.pointSizeF() * 1.3);
        aStokAdi->setFont(f);
        aStokAdi->Label()->setFont(f);
    }
    aStokAdi->SetCaption(QString());
    // The record passed is a temporary that is dropped after the call; this window works from the
    // editor's code and the label alone.
    aStokKod->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        KodGirisi::StokKoduListedenSec(aStokKod, aStokAdi, Kitaplik::TStokKaydi());
    };
    aStokKod->OnExit = [this](KodGirisi::TvxKodEdit*) {
        KodGirisi::StokKoduKontrolEt(aStokKod, aStokAdi, Kitaplik::TStokKaydi());
    };
    // The flag separates the user's change from one made by Hazirla or FiyatBilgisiTemizle.
    // Without it, clearing the editor in FiyatBilgisiTemizle could lead back into StokKoduDegisti,
    // which calls FiyatBilgisiTemizle for an empty code.
    aStokKod->Properties()->OnEditValueChanged = [this](TcxCustomEdit*) {
        if (!fHazirlaniyor) StokKoduDegisti();
    };

    Sayfalar = new QTabWidget(this);
    Sayfalar->setObjectName(QStringLiteral("Sayfalar"));

    // 1. the price history
    tabTahihsel = new QWidget;
    tabTahihsel->setObjectName(QStringLiteral("tabTahihsel"));
    grFiyatlar = new TcxGridTableView(tabTahihsel);
    grFiyatlar->setObjectName(QStringLiteral("grFiyatlar"));
    {
        TcxGridTableView* g = grFiyatlar;
        MurvaExpress::SutunlariKur(g, kFiyatSutunlari, {.Onek = QStringLiteral("")});
        SaltOkunur(g);
        auto* y = new QVBoxLayout(tabTahihsel);
        y->addWidget(g);
    }
    Sayfalar->addTab(tabTahihsel, QStringLiteral("&Tarihsel Fiyatları"));

    // 2. and 3. the latest sales and purchases
    auto islemSayfasi = [this](QWidget*& Sayfa, const QString& SayfaAdi, TcxGridTableView*& Grid,
                               const QString& GridAdi, TcxSpinEdit*& Sayi, const QString& SayiAdi,
                               const QString& Baslik, bool SeviyeBasligi) {
        // The page, grid and count editor come back through the reference parameters, so each call
        // sets three members of the window. The grid is made without the visible kind, as the tab
        // already tells sales from purchases.
        Sayfa = new QWidget;
        Sayfa->setObjectName(SayfaAdi);
        Grid = IslemGridi(Sayfa, GridAdi, false);
        Sayi = SayiEditoru(SayiAdi);
        auto* ust = new QHBoxLayout;
        ust->addWidget(new QLabel(QStringLiteral("Listeleme Sayısı"), Sayfa));
        ust->addWidget(Sayi);
        ust->addStretch();
        auto* y = new QVBoxLayout(Sayfa);
        y->addLayout(ust);
        if (SeviyeBasligi) {
            auto* seviye = new QLabel(QStringLiteral("Stok Hesabına Ait Son 20 İşlem"), Sayfa);
            seviye->setObjectName(GridAdi + QStringLiteral("Seviye"));
            y->addWidget(seviye);
        }
        y->addWidget(Grid);
        Sayfalar->addTab(Sayfa, Baslik);
    };
    islemSayfasi(tabSonSatislar, QStringLiteral("tabSonSatislar"), grSonSatislar,
                 QStringLiteral("grSonSatislar"), aSonIslemSayisiSatis,
                 QStringLiteral("aSonIslemSayisiSatis"), QStringLiteral("Son &Satışlar"), true);
    islemSayfasi(tabSonAlislar, QStringLiteral("tabSonAlislar"), grSonAlislar, QStringLiteral("grSonAlislar"),
                 aSonIslemSayisiAlis, QStringLiteral("aSonIslemSayisiAlis"), QStringLiteral("Son &Alışlar"),
                 false);

    // 4. the account's movements
    tabCariHesap = new QWidget;
    tabCariHesap->setObjectName(QStringLiteral("tabCariHesap"));
    {
        grCariFiyat = IslemGridi(tabCariHesap, QStringLiteral("grCariFiyat"), true);
        aCariKodu = KodEditoru(tabCariHesap, QStringLiteral("aCariKodu"), 160);
        aUnvan = new TcxLabel(tabCariHesap);
        aUnvan->setObjectName(QStringLiteral("aUnvan"));
        aCariKodu->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
            Kitaplik::TCariKaydi k;
            KodGirisi::CariKoduListedenSec(aCariKodu, aUnvan, k);
        };
        aCariKodu->OnExit = [this](KodGirisi::TvxKodEdit*) {
            KodGirisi::CariKoduKontrolEt(aCariKodu, aUnvan, Kitaplik::TCariKaydi());
        };
        aCariKodu->Properties()->OnEditValueChanged = [this](TcxCustomEdit*) {
            if (fHazirlaniyor) return;
            // Only this tab's flag is dropped, because the account does not concern the item's
            // other lists. Without it, islemleriDoldur would return early and leave the former
            // account's rows.
            fCariSorgulandi = false;
            CariIslemleriDoldur();
        };
        aSonIslemSayisiCari = SayiEditoru(QStringLiteral("aSonIslemSayisiCari"));
        dxListelemSayisi = new QWidget(tabCariHesap);
        dxListelemSayisi->setObjectName(QStringLiteral("dxListelemSayisi"));
        auto* sayiYerlesim = new QHBoxLayout(dxListelemSayisi);
        sayiYerlesim->setContentsMargins(0, 0, 0, 0);
        sayiYerlesim->addWidget(new QLabel(QStringLiteral("Listeleme Sayısı"), dxListelemSayisi));
        sayiYerlesim->addWidget(aSonIslemSayisiCari);
        // Hidden until the account tab is first opened; Hazirla and tabCariHesapShow make it
        // visible, and nothing here hides it again.
        dxListelemSayisi->setVisible(false);
        auto* ust = new QHBoxLayout;
        ust->addWidget(new QLabel(QStringLiteral("Cari Hesap :"), tabCariHesap));
        ust->addWidget(aCariKodu);
        ust->addWidget(aUnvan, 1);
        ust->addWidget(dxListelemSayisi);
        auto* y = new QVBoxLayout(tabCariHesap);
        y->addLayout(ust);
        y->addWidget(grCariFiyat);
    }
    Sayfalar->addTab(tabCariHesap, QStringLiteral("&Cari Hesap Son İşlemler"));
    // Connected after the tabs are added: QTabWidget makes the first added page current and
    // signals it, which would otherwise reach sekmeGosterildi during construction.
    connect(Sayfalar, &QTabWidget::currentChanged, this, &TStok_FiyatBilgisi_Sorgula::sekmeGosterildi);

    Kapat = new QPushButton(QStringLiteral("&Kapat (Esc)"), this);
    Kapat->setObjectName(QStringLiteral("Kapat"));
    Yenile = new QPushButton(QStringLiteral("&Yenile (F1)"), this);
    Yenile->setObjectName(QStringLiteral("Yenile"));
    mdSec = new QPushButton(QStringLiteral("&Seç (F2)"), this);
    mdSec->setObjectName(QStringLiteral("mdSec"));
    connect(Kapat, &QPushButton::clicked, this, &TStok_FiyatBilgisi_Sorgula::KapatBasildi);
    connect(Yenile, &QPushButton::clicked, this, &TStok_FiyatBilgisi_Sorgula::YenileBasildi);
    connect(mdSec, &QPushButton::clicked, this, &TStok_FiyatBilgisi_Sorgula::mdSecBasildi);

    auto* ust = new QHBoxLayout;
    ust->addWidget(new QLabel(QStringLiteral("Stok Kodu :"), this));
    ust->addWidget(aStokKod);
    ust->addWidget(aStokAdi, 1);
    auto* alt = new QHBoxLayout;
    alt->addStretch();
    alt->addWidget(mdSec);
    alt->addWidget(Yenile);
    alt->addWidget(Kapat);
    auto* yerlesim = new QVBoxLayout(this);
    yerlesim->addLayout(ust);
    yerlesim->addWidget(Sayfalar, 1);
    yerlesim->addLayout(alt);
    // Sized to its content, which the grids make wide.
    Sayfalar->setMinimumSize(1060, 360);
    yerlesim->setSizeConstraint(QLayout::SetFixedSize);

    Sayfalar->setCurrentWidget(tabTahihsel);
}

TStok_FiyatBilgisi_Sorgula::~TStok_FiyatBilgisi_Sorgula() = default;

// Prepares the kept window for a new opening: the former choice is dropped, the codes and names
// are set with the handlers silenced, and only then are the rows read. Execute calls it before
// showing the window.
void TStok_FiyatBilgisi_Sorgula::Hazirla(const QString& StokKodu, const QString& CariKodu) {
    fSecildi = false;
    SecilenFiyat = Currency();
    SecilenDovizKodu = 0;
    {
        // The values are set first; the tabs fill once, below.
        fHazirlaniyor = true;
        // Resets the flag when the block is left, also through an exception from the database
        // reads below. A flag left true would make the kept window ignore later code and tab
        // changes.
        struct TBitir {
            bool& b;
            ~TBitir() { b = false; }
        } bitir{fHazirlaniyor};
        // The window is kept between openings: every opening lists by the usual count again.
        for (TcxSpinEdit* e : {aSonIslemSayisiSatis, aSonIslemSayisiAlis, aSonIslemSayisiCari})
            e->SetValue(Variant(VarsayilanListelemeSayisi));
        // The account's movements open first when an account is given; a code made only of spaces
        // counts as none and opens the price history.
        QWidget* sekme = CariKodu.trimmed().isEmpty() ? tabTahihsel : tabCariHesap;
        Sayfalar->setCurrentWidget(sekme);
        // sekmeGosterildi ignores the tab change while the flag is set, so tabCariHesapShow does
        // not run and the count panel has to be shown here.
        if (sekme == tabCariHesap) dxListelemSayisi->setVisible(true);
        aStokKod->SetEditValue(StokKodu.isEmpty() ? Variant::null() : Variant(StokKodu));
        aCariKodu->SetEditValue(CariKodu.isEmpty() ? Variant::null() : Variant(CariKodu));
        aStokAdi->SetCaption(Kitaplik::StokAdiOku(StokKodu));
        Kitaplik::TCariKaydi cari;
        // The account is read only for a code that is not blank; when the read fails the name is
        // emptied, so the former account's name does not stay beside the new code.
        aUnvan->SetCaption(
            !CariKodu.trimmed().isEmpty() && Kitaplik::CariKaydiOku(CariKodu.trimmed(), 0, cari) ? cari.Unvani
                                                                                                 : QString());
    }
    // Runs after the block above, when the flag is false again. It drops the loaded flags left
    // from the previous item, without which the movement tabs would keep that item's rows.
    StokKoduDegisti();
    YenileBasildi();
    // Only these two tabs can be current at this point. Focusing the first row lets F2 take a
    // price at once, without a click in the list.
    TcxGridTableView* g = Sayfalar->currentWidget() == tabCariHesap ? grCariFiyat : grFiyatlar;
    if (g->RecordCount() > 0) g->SetFocusedRecordIndex(0);
}

// True only when mdSecBasildi took a price above zero; Kapat, Esc and a choice without a price
// give false. The chosen price and currency are then read from the window's members.
bool TStok_FiyatBilgisi_Sorgula::Execute(const QString& StokKodu, const QString& CariKodu) {
    Hazirla(StokKodu, CariKodu);
    adjustSize();
    // Centres the dialog over the active window, using the size adjustSize has just set: a window
    // centre of (800, 500) and a dialog centre of (550, 220) put the corner at (250, 280). With no
    // other active window the position is left alone.
    if (QWidget* ana = QApplication::activeWindow(); ana && ana != this)
        move(ana->geometry().center() - rect().center());
    ModalCalistir();
    return fSecildi;
}

// Empties both codes, their names and the four lists, and puts the counts back to the default. It
// leaves fHazirlaniyor false whatever it was before, so it must not be called inside a block that
// still needs the flag; StokKoduDegisti runs outside Hazirla's.
void TStok_FiyatBilgisi_Sorgula::FiyatBilgisiTemizle() {
    fHazirlaniyor = true;
    aStokKod->SetEditValue(Variant::null());
    aCariKodu->SetEditValue(Variant::null());
    aStokAdi->SetCaption(QString());
    aUnvan->SetCaption(QString());
    fHazirlaniyor = false;
    for (TcxGridTableView* g : {grFiyatlar, grSonSatislar, grSonAlislar, grCariFiyat})
        g->SetRecordCount(0);
    for (TcxSpinEdit* e : {aSonIslemSayisiSatis, aSonIslemSayisiAlis, aSonIslemSayisiCari})
        e->SetValue(Variant(VarsayilanListelemeSayisi));
}

// Every list belongs to the former item, so all the loaded flags go down together. The history is
// read at once even when its tab is hidden; a movement list is read now only if it is open,
// otherwise when its tab is next shown.
void TStok_FiyatBilgisi_Sorgula::StokKoduDegisti() {
    if (aStokKod->Text().trimmed().isEmpty()) FiyatBilgisiTemizle();
    fStokKartiSorgulandi = fSonAlisSorgulandi = fSonSatisSorgulandi = fTarihselFiyatSorgulandi =
        fCariSorgulandi = false;
    TarihselFiyatlariAc();
    QWidget* s = Sayfalar->currentWidget();
    // The history was filled just above, so going on would read it a second time.
    if (s == tabTahihsel) return;
    if (const TSekmeDoldurucu d = SekmeDoldurucusu(s); d.Doldur) (this->*d.Doldur)();
}

// Pairs a tab with its loaded flag and its fill method, so StokKoduDegisti and YenileBasildi need
// no branches of their own. A new tab has to be added here to be refreshed. For an unknown or null
// page both pointers are null, and callers test Doldur first.
TStok_FiyatBilgisi_Sorgula::TSekmeDoldurucu TStok_FiyatBilgisi_Sorgula::SekmeDoldurucusu(QWidget* Sekme) {
    using T = TStok_FiyatBilgisi_Sorgula;
    if (Sekme == tabTahihsel) return {&fTarihselFiyatSorgulandi, &T::TarihselFiyatlariAc};
    if (Sekme == tabSonSatislar) return {&fSonSatisSorgulandi, &T::SonSatislariDoldur};
    if (Sekme == tabSonAlislar) return {&fSonAlisSorgulandi, &T::SonAlislariDoldur};
    if (Sekme == tabCariHesap) return {&fCariSorgulandi, &T::CariIslemleriDoldur};
    return {};
}

// Reads on every call without looking at its own flag, unlike the movement lists. An empty code or
// a missing database leaves the grid empty, because the old rows are removed before the test.
void TStok_FiyatBilgisi_Sorgula::TarihselFiyatlariAc() {
    grFiyatlar->BeginUpdate();
    grFiyatlar->SetRecordCount(0);
    const QString kod = aStokKod->Text().trimmed();
    if (!kod.isEmpty() && Veritabani()) {
        for (const TTarihselFiyat& f : TarihselFiyatlariOku(*Veritabani(), kod)) {
            const int r = grFiyatlar->AppendRecord();
            grFiyatlar->SetValue(r, fsID, Variant(f.ID));
            grFiyatlar->SetValue(r, fsStokKodu, Variant(f.STOK_KODU));
            grFiyatlar->SetValue(r, fsFiyatTipi, Variant(f.FIYAT_TIPI));
            grFiyatlar->SetValue(r, fsFiyati, Variant(f.FIYATI));
            grFiyatlar->SetValue(r, fsDovizCinsi, Variant(f.DOVIZ_CINSI));
            grFiyatlar->SetValue(r, fsFiyatGrubu, Variant(f.FIYAT_GRUBU));
            grFiyatlar->SetValue(r, fsBaslangic, GridVeriYardimcilari::TarihDegeri(f.BASLANGIC_TARIHI));
            grFiyatlar->SetValue(r, fsBitis, GridVeriYardimcilari::TarihDegeri(f.BITIS_TARIHI));
            grFiyatlar->SetValue(r, fsHesapYontemi, Variant(f.HESAPLAMA_YONTEMI));
            grFiyatlar->SetValue(r, fsKarOrani, Variant(f.KAR_ORANI));
            grFiyatlar->SetValue(r, fsAktif, Variant(f.AKTIF ? QStringLiteral("T") : QStringLiteral("F")));
            grFiyatlar->SetValue(r, fsAciklama, Variant(f.ACIKLAMA));
        }
    }
    grFiyatlar->EndUpdate();
    grFiyatlar->ApplyBestFit();
    fTarihselFiyatSorgulandi = true;
}

// The common fill of the three movement tabs. Sorgulandi refers to the flag member of the calling
// tab, so the grid, the count editor and the flag passed in must belong to the same tab.
void TStok_FiyatBilgisi_Sorgula::islemleriDoldur(int Tur, TcxGridTableView* Grid, TcxSpinEdit* SayiEditor,
                                                 bool& Sorgulandi) {
    const QString kod = aStokKod->Text().trimmed();
    // Without an item the grid is emptied and the flag left untouched, so a code entered later is
    // still read.
    if (kod.isEmpty()) {
        Grid->SetRecordCount(0);
        return;
    }
    const bool cari = Tur == siCariIslemler;
    // Rows already read stay, which makes going back to a tab cost no query. A blank account
    // matters for the account list alone; in that case, or without a database, the flag stays
    // false and the next call tries again.
    if (Sorgulandi || (cari && aCariKodu->Text().trimmed().isEmpty()) || !Veritabani()) return;
    Grid->SetRecordCount(0);
    // A count of 0 or an empty editor is replaced in the editor itself, so the number on the
    // screen is the one used for the read, which takes it from the editor again.
    if (Sayi(SayiEditor) <= 0) SayiEditor->SetValue(Variant(VarsayilanListelemeSayisi));
    Grid->BeginUpdate();
    for (const TSonIslemSatiri& s : SonIslemleriOku(*Veritabani(), TSonIslemTuru(Tur), kod,
                                                    aCariKodu->Text().trimmed(), Sayi(SayiEditor))) {
        // isSNo is not written; its text is made by IslemSiraNoSutunu while the row is drawn. The
        // kind and currency go in as codes and are turned into names the same way.
        const int r = Grid->AppendRecord();
        Grid->SetValue(r, isTarih, GridVeriYardimcilari::TarihDegeri(s.Tarih));
        Grid->SetValue(r, isIslemTipi, Variant(s.IslemKodu));
        Grid->SetValue(r, isFirma, Variant(s.Firma));
        Grid->SetValue(r, isMiktar, Variant(s.Miktar));
        Grid->SetValue(r, isFiyati, Variant(s.Fiyati));
        Grid->SetValue(r, isFiyatiDoviz, Variant(s.FiyatiDoviz));
        Grid->SetValue(r, isDovizCinsi, Variant(s.DovizCinsi));
        Grid->SetValue(r, isFiyatKdvDahil, Variant(s.FiyatKdvDahil));
        Grid->SetValue(r, isFiyatDovizKdvDahil, Variant(s.FiyatDovizKdvDahil));
    }
    Grid->EndUpdate();
    Grid->ApplyBestFit();
    if (Grid->RecordCount() > 0) Grid->SetFocusedRecordIndex(0);
    // Set last, so a read that ends in an exception does not mark the tab as loaded.
    Sorgulandi = true;
}

void TStok_FiyatBilgisi_Sorgula::SonAlislariDoldur() {
    islemleriDoldur(siSonAlislar, grSonAlislar, aSonIslemSayisiAlis, fSonAlisSorgulandi);
}

void TStok_FiyatBilgisi_Sorgula::SonSatislariDoldur() {
    islemleriDoldur(siSonSatislar, grSonSatislar, aSonIslemSayisiSatis, fSonSatisSorgulandi);
}

void TStok_FiyatBilgisi_Sorgula::CariIslemleriDoldur() {
    islemleriDoldur(siCariIslemler, grCariFiyat, aSonIslemSayisiCari, fCariSorgulandi);
}

// Runs on each change of tab, by the user or by code. During Hazirla it does nothing, because the
// codes are not all set yet and Hazirla fills the open tab itself afterwards.
void TStok_FiyatBilgisi_Sorgula::sekmeGosterildi(int Index) {
    if (fHazirlaniyor) return;
    QWidget* s = Sayfalar->widget(Index);
    if (s == tabTahihsel)
        tabTahihselShow();
    else if (s == tabSonSatislar)
        tabSonSatislarShow();
    else if (s == tabSonAlislar)
        tabSonAlislarShow();
    else if (s == tabCariHesap)
        tabCariHesapShow();
}

// The history is read anew at each showing, since TarihselFiyatlariAc does not test its flag.
void TStok_FiyatBilgisi_Sorgula::tabTahihselShow() {
    TarihselFiyatlariAc();
}

void TStok_FiyatBilgisi_Sorgula::tabSonSatislarShow() {
    // The count is reset before the fill, because islemleriDoldur takes it from the editor.
    aSonIslemSayisiSatis->SetValue(Variant(VarsayilanListelemeSayisi));
    SonSatislariDoldur();
}

void TStok_FiyatBilgisi_Sorgula::tabSonAlislarShow() {
    aSonIslemSayisiAlis->SetValue(Variant(VarsayilanListelemeSayisi));
    SonAlislariDoldur();
}

void TStok_FiyatBilgisi_Sorgula::tabCariHesapShow() {
    // The panel holding the count editor starts hidden, so the first visit to this tab has to
    // reveal it.
    dxListelemSayisi->setVisible(true);
    aSonIslemSayisiCari->SetValue(Variant(VarsayilanListelemeSayisi));
    CariIslemleriDoldur();
}

// The flag is dropped before the fill; otherwise islemleriDoldur would see the tab as loaded and
// return without reading. The test of Doldur comes first because the flag pointer is null too when
// the page is unknown.
void TStok_FiyatBilgisi_Sorgula::YenileBasildi() {
    const TSekmeDoldurucu d = SekmeDoldurucusu(Sayfalar->currentWidget());
    if (!d.Doldur) return;
    *d.Sorgulandi = false;
    (this->*d.Doldur)();
}

void TStok_FiyatBilgisi_Sorgula::mdSecBasildi() {
    // Cleared first, so a press without a focused row cannot hand over a price from an earlier
    // press.
    SecilenFiyat = Currency();
    SecilenDovizKodu = 0;
    QWidget* s = Sayfalar->currentWidget();
    if (s == tabTahihsel) {
        const int r = grFiyatlar->FocusedRecordIndex();
        // The index is negative when no row is focused; the price then stays zero and the window
        // closes without a choice.
        if (r >= 0) {
            SecilenDovizKodu = grFiyatlar->Value(r, fsDovizCinsi).toInt();
            SecilenFiyat = Currency::fromDouble(grFiyatlar->Value(r, fsFiyati).toDouble());
        }
    } else {
        TcxGridTableView* g = s == tabSonSatislar  ? grSonSatislar
                              : s == tabSonAlislar ? grSonAlislar
                                                   : grCariFiyat;
        const int r = g->FocusedRecordIndex();
        if (r >= 0) {
            const Variant d = g->Value(r, isDovizCinsi);
            SecilenDovizKodu = d.isNullOrEmpty() ? 0 : d.toInt();
            // The currency code decides which price is taken. With prices 100 and 3 in the row,
            // code 0, a negative or an empty code gives 100 from isFiyati, while code 1 gives 3
            // from isFiyatiDoviz together with that code.
            const Variant f = g->Value(r, SecilenDovizKodu <= 0 ? isFiyati : isFiyatiDoviz);
            SecilenFiyat = f.isNullOrEmpty() ? Currency() : Currency::fromDouble(f.toDouble());
        }
    }
    // Only a price above zero counts as chosen. The window closes in either case, and Execute
    // returns false for a price of zero.
    if (SecilenFiyat > Currency()) fSecildi = true;
    close();
}

void TStok_FiyatBilgisi_Sorgula::KapatBasildi() {
    close();
}

// A key gets here only when the focused child leaves it unhandled. Esc, F1 and F2 do the same as
// the buttons that name them and are not passed on to the base class.
void TStok_FiyatBilgisi_Sorgula::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
        KapatBasildi();
        return;
    case Qt::Key_F1:
        YenileBasildi();
        return;
    case Qt::Key_F2:
        mdSecBasildi();
        return;
    default:
        TModalPencere::keyPressEvent(event);
    }
}

// One window serves all callers and is not deleted here, so its members can still be read after it
// closes. They hold only until the next Hazirla, which resets them.
TStok_FiyatBilgisi_Sorgula* Stok_FiyatBilgisi_SorgulaOrnegi() {
    static TStok_FiyatBilgisi_Sorgula* pencere = new TStok_FiyatBilgisi_Sorgula;
    return pencere;
}

namespace SatirDoldurma {

namespace {

// Opens the price window for the item of one document line and writes the choice back to that
// line. False means no valid line, no price chosen, or a refusal from SecilenFiyatiYaz.
bool FiyatListesindenSec(TSatirDoldurucu& Doldurucu, int Satir, const QString& CariKodu) {
    auto& satirlar = Doldurucu.Hesap().Satirlar;
    // -1 stands for the focused line, if the caller has set OdakSatiri. The range test follows, so
    // an index from there is checked as well, and an empty document ends here.
    if (Satir == -1 && Doldurucu.OdakSatiri) Satir = Doldurucu.OdakSatiri();
    if (Satir < 0 || Satir >= int(satirlar.size())) return false;
    TStok_FiyatBilgisi_Sorgula* d = Stok_FiyatBilgisi_SorgulaOrnegi();
    if (!d->Execute(satirlar[size_t(Satir)].grStokKodu, CariKodu)) return false;
    return Doldurucu.SecilenFiyatiYaz(Satir, d->SecilenFiyat.toDouble(), d->SecilenDovizKodu);
}

} // namespace

// The empty account code makes the window open on the price history.
bool StokFiyatlarListesi(TSatirDoldurucu& Doldurucu, int Satir) {
    return FiyatListesindenSec(Doldurucu, Satir, QString());
}

// Opens on the account's movements; if the document has no account code yet, Hazirla falls back to
// the price history.
bool CariHesapFiyatlari(TSatirDoldurucu& Doldurucu, int Satir) {
    return FiyatListesindenSec(Doldurucu, Satir, Doldurucu.aCariKodu_BH);
}

} // namespace SatirDoldurma
