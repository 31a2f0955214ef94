/*
 * Lists a stock's movements in two grids, across accounts and for one given account, and hands the
 * price of the picked row back through two public fields. Execute clears the previous answer,
 * fills the heading, the analysis labels and both grids, then runs the dialog modally. The
 * buttons, Enter and the double click lead to Sec, which reads the price and accepts. The instance
 * function hands out one reused dialog, so whatever an earlier stock left on the screen has to be
 * cleared or overwritten before it is shown again.
 */
#include "modules/stock/screens/Form_StokSonFiyatlar.h"

#include "core/db/KitaplikCari.h"
#include "core/db/KitaplikStok.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/Numaralandirmalar.h"
#include "core/lib/ProgramAyarlari.h"
#include "modules/common/Bakiyeler.h"
#include "modules/stock/StokListesi.h"
#include "modules/stock/StokSonFiyatlari.h"
#include "platform/types/FormatFloat.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/ListeSutunlari.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Two decimals are fixed and up to three more appear when the value has them: 3 shows as 3.00,
// while 0.12345 shows in full.
constexpr const char* kMiktarBicimi = ",0.00###";

// clang-format off
const MurvaExpress::TListeSutunu kSonSutunlar[] = {
    {"TARIH", u"Tarih", "DateTime"},
    {"ISLEM_KODU", u"İşlem Türü"},
    {"CARI_KOD", u"Firma"},
    {.Alan = "GIREN_MIKTAR", .Baslik = u"Giren Miktar", .Tur = "Float", .Bicim = kMiktarBicimi},
    {.Alan = "BORC", .Baslik = u"Alış Tutarı", .Tur = "Float", .Gorunur = false, .Bicim = kMiktarBicimi},
    {.Alan = "CIKAN_MIKTAR", .Baslik = u"Çıkış Miktar", .Tur = "Float", .Bicim = kMiktarBicimi},
    {.Alan = "ALACAK", .Baslik = u"Satış Tutarı", .Tur = "Float", .Gorunur = false, .Bicim = kMiktarBicimi},
    {.Alan = "BIRIM_FIYAT", .Baslik = u"FİYATI", .Tur = "Float", .Bicim = kMiktarBicimi},
    {.Alan = "BIRIM_FIYAT_DOVIZ", .Baslik = u"FİYATI (Döviz)", .Tur = "Float", .Bicim = kMiktarBicimi},
};
// The order here is a contract with Doldur, which writes cells by position: these six columns
// match its branch without the account, the nine of kSonSutunlar match the branch with it.
const MurvaExpress::TListeSutunu kCariSutunlar[] = {
    {"TARIH", u"Tarih", "DateTime"},
    {"ISLEM_KODU", u"İşlem Türü"},
    {.Alan = "GIREN_MIKTAR", .Baslik = u"Giren Miktar", .Tur = "Float", .Bicim = kMiktarBicimi},
    {.Alan = "CIKAN_MIKTAR", .Baslik = u"Çıkan Miktar", .Tur = "Float", .Bicim = kMiktarBicimi},
    {.Alan = "BIRIM_FIYAT", .Baslik = u"Fiyatı", .Tur = "Float", .Bicim = kMiktarBicimi},
    {.Alan = "BIRIM_FIYAT_DOVIZ", .Baslik = u"Fiyatı (Döviz)", .Tur = "Float", .Bicim = kMiktarBicimi},
};
// clang-format on

TcxGridTableView* Grid(QWidget* Sahip, const char* Ad, std::span<const MurvaExpress::TListeSutunu> Sutunlar) {
    auto* g = new TcxGridTableView(Sahip);
    // The name is set before the columns are built because Sec looks the price columns up under
    // the view's name followed by the field, for example grSonIslemlerBIRIM_FIYAT.
    g->setObjectName(QString::fromLatin1(Ad));
    MurvaExpress::SutunlariKur(g, Sutunlar);
    g->SetEditing(false);
    return g;
}

// Writes one record per movement. Every cell of a row gets a value, so a reused grid keeps nothing
// from the stock shown before. CariSutunu adds the account and the two amounts, giving nine values
// instead of six; a column added to a table needs its value at the same place here.
void Doldur(TcxGridTableView* g, const std::vector<StokSonFiyatlari::TSonIslem>& Satirlar, bool CariSutunu) {
    g->BeginUpdate();
    g->SetRecordCount(int(Satirlar.size()));
    for (int i = 0; i < int(Satirlar.size()); ++i) {
        const StokSonFiyatlari::TSonIslem& s = Satirlar[size_t(i)];
        QList<Variant> h = {Variant(s.TARIH), Variant(IslemKoduMetni(TIslemKodlari(s.ISLEM_KODU)))};
        if (CariSutunu) {
            Kitaplik::TCariKaydi c;
            // The account's title is shown when its card can be read; otherwise the bare code
            // stays visible, so the row is still recognisable.
            h << Variant(Kitaplik::CariKaydiOku(s.CARI_KOD, 0, c) ? c.Unvani : s.CARI_KOD);
            h << Variant(s.GIREN_MIKTAR) << Variant(s.BORC) << Variant(s.CIKAN_MIKTAR) << Variant(s.ALACAK);
        } else {
            h << Variant(s.GIREN_MIKTAR) << Variant(s.CIKAN_MIKTAR);
        }
        h << Variant(s.BIRIM_FIYAT) << Variant(s.BIRIM_FIYAT_DOVIZ);
        for (int c = 0; c < h.size(); ++c)
            g->SetValue(i, c, h[c]);
    }
    g->EndUpdate();
    // With the first row focused, Enter or the OK button has a price to take at once. An empty
    // list focuses nothing.
    if (!Satirlar.empty()) g->SetFocusedRecordIndex(0);
}

} // namespace

TStok_Son_Fiyatlar_Sanal::TStok_Son_Fiyatlar_Sanal(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Stok_Son_Fiyatlar_Sanal"));
    setWindowTitle(QStringLiteral("SON FİYATLAR TABLOSU"));
    fBaslik = new QLabel(this);
    fBaslik->setObjectName(QStringLiteral("aBaslik"));
    QFont f = fBaslik->font();
    f.setBold(true);
    fBaslik->setFont(f);
    fKalan = new QLabel(this);
    fKalan->setObjectName(QStringLiteral("aKalanStok"));
    fKalan->setFont(f);
    fSayfalar = new QTabWidget(this);
    fSon = Grid(this, "grSonIslemler", kSonSutunlar);
    fCari = Grid(this, "grCariIslemler", kCariSutunlar);
    fSayfalar->addTab(fSon, QStringLiteral("Son 20 İşlem"));
    fSayfalar->addTab(fCari, QStringLiteral("İşlem Yapılan Cari Hesap Fiyatları"));
    // Enter or a double click on a row of the first tab takes its price.
    fSon->OnDblClick = [this](TcxGridTableView*) { Sec(); };
    // Only the first grid gets these handlers here; on the second tab a price is taken with the OK
    // button. Islendi marks the key as dealt with after Sec has used it.
    fSon->OnKeyDown = [this](TcxGridTableView*, int Tus, Qt::KeyboardModifiers, bool& Islendi) {
        if (Tus == Qt::Key_Return || Tus == Qt::Key_Enter) {
            Sec();
            Islendi = true;
        }
    };
    // "FİYAT ANALİZ BİLGİLERİ".
    auto* analiz = new QGroupBox(QStringLiteral("FİYAT ANALİZ BİLGİLERİ"), this);
    analiz->setObjectName(QStringLiteral("grpFiyatAnalizi"));
    auto* al = new QHBoxLayout(analiz);
    auto* kart = new QGroupBox(QStringLiteral("Stok Kartındaki Fiyatlar"), analiz);
    auto* kalan = new QHBoxLayout(kart);
    auto* kalanBaslik = new QLabel(QStringLiteral("Kalan Stok :"), kart);
    kalanBaslik->setFont(f);
    kalan->addWidget(kalanBaslik);
    kalan->addWidget(fKalan);
    kalan->addStretch();
    al->addWidget(kart);
    auto* fiyatlar = new QGroupBox(QStringLiteral("Fiyatlar"), analiz);
    auto* tablo = new QGridLayout(fiyatlar);
    const QString sutunlar[] = {QStringLiteral("Son İşlem"), QStringLiteral("Ortalama"),
                                QStringLiteral("En Yüksek"), QStringLiteral("En Düşük")};
    const QString satirlar[] = {QStringLiteral("Alış Fiyatı :"), QStringLiteral("Alış Fiyatı Döviz :"),
                                QStringLiteral("Satış Fiyatı :"), QStringLiteral("Satış Fiyatı Döviz:")};
    for (int c = 0; c < 4; ++c)
        tablo->addWidget(new QLabel(sutunlar[c], fiyatlar), 0, c + 1, Qt::AlignRight);
    // Row and column numbers are also the indexes of the value table in AnaliziDoldur. The label
    // aAnaliz23, for example, is row 2 (sale), column 3 (lowest), so reordering the captions means
    // reordering that table too.
    for (int r = 0; r < 4; ++r) {
        tablo->addWidget(new QLabel(satirlar[r], fiyatlar), r + 1, 0);
        for (int c = 0; c < 4; ++c) {
            fAnaliz[r][c] = new QLabel(fiyatlar);
            fAnaliz[r][c]->setObjectName(QStringLiteral("aAnaliz%1%2").arg(r).arg(c));
            fAnaliz[r][c]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            fAnaliz[r][c]->setMinimumWidth(90);
            tablo->addWidget(fAnaliz[r][c], r + 1, c + 1);
        }
    }
    al->addWidget(fiyatlar, 1);

    auto* ana = new QVBoxLayout(this);
    ana->addWidget(fBaslik);
    ana->addWidget(fSayfalar, 1);
    ana->addWidget(analiz);
    auto* alt = new QHBoxLayout;
    alt->addStretch();
    auto* tamam = new QPushButton(QStringLiteral("&Tamam"), this);
    tamam->setObjectName(QStringLiteral("btnTamam"));
    // A push button in a QDialog is an auto-default button unless told otherwise, and Enter would
    // then press it. Turning this off on both buttons leaves Enter to the grid's own key handler.
    tamam->setAutoDefault(false);
    connect(tamam, &QPushButton::clicked, this, [this] { Sec(); });
    auto* iptal = new QPushButton(QStringLiteral("&İptal"), this);
    iptal->setObjectName(QStringLiteral("btnIptal"));
    iptal->setAutoDefault(false);
    connect(iptal, &QPushButton::clicked, this, &QDialog::reject);
    alt->addWidget(tamam);
    alt->addWidget(iptal);
    ana->addLayout(alt);
    resize(820, 600);
}

// Both prices go back to zero first, so after a cancel, or without a firm database, the caller
// finds zero and not the price taken last time.
bool TStok_Son_Fiyatlar_Sanal::Execute(const QString& StokKodu, const QString& CariKodu) {
    SecilenFiyat = Currency();
    SecilenFiyatDoviz = Currency();
    fBaslik->clear();
    fKalan->clear();
    fb::Database* db = Kitaplik::Oturum().FirmaVeritabani;
    if (!db) return false;
    Kitaplik::TStokKaydi k;
    if (Kitaplik::StokKaydiOku(StokKodu, 0, k))
        fBaslik->setText(k.Stok_Kodu + QStringLiteral(" - ") + k.Stok_Adi);
    // Four fixed decimals without digit grouping: a balance of 12.5 shows as 12.5000.
    fKalan->setText(QString::number(StokListesi::StokMiktarBakiyesi(*db, StokKodu), 'f', 4));
    AnaliziDoldur(StokKodu);
    Doldur(fSon, StokSonFiyatlari::SonIslemler(*db, StokKodu), true);
    // Without an account the second grid is filled from an empty list, which also removes the rows
    // of the previous call.
    Doldur(fCari,
           CariKodu.trimmed().isEmpty() ? std::vector<StokSonFiyatlari::TSonIslem>()
                                        : StokSonFiyatlari::SonIslemler(*db, StokKodu, CariKodu.trimmed()),
           false);
    fSayfalar->setCurrentIndex(0);
    return exec() == QDialog::Accepted;
}

// The labels are emptied before anything can return, so an analysis that is switched off or a
// setting that cannot be read leaves a blank table, not the figures of another stock.
void TStok_Son_Fiyatlar_Sanal::AnaliziDoldur(const QString& StokKodu) {
    for (auto& satir : fAnaliz)
        for (QLabel* l : satir)
            l->clear();
    Variant acik;
    try {
        ProgramAyarlari::AyarDegeriOku(58, acik);
    } catch (const std::exception&) {
        return;
    }
    // A setting that is null, empty or false skips the analysis, and so does a blank stock code;
    // the movement lists are filled by Execute in either case.
    if (acik.isNullOrEmpty() || !acik.toBool() || StokKodu.trimmed().isEmpty()) return;
    OrtakIslemler::TStokEnvanterAnalizBilgisi a;
    OrtakIslemler::StokEnvanterAnalizi(*Kitaplik::Oturum().FirmaVeritabani, StokKodu.trimmed(), 1, 1,
                                       TDateTime(), TDateTime(), 1, 1, 1, 1, 1, 1, a);
    const double degerler[4][4] = {
        {a.SonAlisFiyati, a.OrtalamaAlis, a.EnYuksekAlisFiyati, a.EnDusukAlisFiyati},
        {a.SonAlisFiyatiDoviz, a.OrtalamaAlisDoviz, a.EnYuksekAlisFiyatiDoviz, a.EnDusukAlisFiyatiDoviz},
        {a.SonSatisFiyati, a.OrtalamaSatis, a.EnYuksekSatisFiyati, a.EnDusukSatisFiyati},
        {a.SonSatisFiyatiDoviz, a.OrtalamaSatisDoviz, a.EnYuksekSatisFiyatiDoviz, a.EnDusukSatisFiyatiDoviz}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            fAnaliz[r][c]->setText(
                SysUtils::FormatCurr(QStringLiteral(",0.0000"), Currency::fromDouble(degerler[r][c])));
}

bool TStok_Son_Fiyatlar_Sanal::Sec() {
    // The tab in front decides which grid is read; any index other than 1 means the first one.
    TcxGridTableView* g = fSayfalar->currentIndex() == 1 ? fCari : fSon;
    const int k = g->FocusedRecordIndex();
    // With no focused row the dialog stays open and both prices remain zero, so pressing OK on an
    // empty list does not close it.
    if (k < 0 || k >= g->RecordCount()) return false;
    const QString on = g->objectName();
    SecilenFiyat = Currency::fromDouble(
        g->Value(k, g->ColumnByName(on + QStringLiteral("BIRIM_FIYAT"))->Index()).toDouble());
    SecilenFiyatDoviz = Currency::fromDouble(
        g->Value(k, g->ColumnByName(on + QStringLiteral("BIRIM_FIYAT_DOVIZ"))->Index()).toDouble());
    accept();
    return true;
}

TStok_Son_Fiyatlar_Sanal* Stok_Son_Fiyatlar_SanalOrnegi() {
    // Created on the first call and kept for later ones without a parent, so the first call has to
    // come after the QApplication exists.
    static TStok_Son_Fiyatlar_Sanal* d = new TStok_Son_Fiyatlar_Sanal;
    return d;
}
