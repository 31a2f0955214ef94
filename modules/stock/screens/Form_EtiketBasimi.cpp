/*
 * Lets the user adjust a list of product labels and prints them. Ac runs the whole sequence:
 * Doldur fills the grid from the database, the dialog is shown, and if printing was chosen the
 * report callback reads the grid back through Satirlar into memBarkod and binds that table to the
 * report. The grid is thus the working copy, and edits to price, currency or label count reach the
 * labels without any write to the database here. Yazdirildi carries the user's decision from the
 * buttons to Ac.
 */
#include "modules/stock/screens/Form_EtiketBasimi.h"

#include "core/lib/KitaplikOturum.h"
#include "modules/common/HucreDegeri.h"
#include "platform/report/DataSetAdapter.h"
#include "platform/report/ReportObjects.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/ListeSutunlari.h"

#include <QApplication>
#include <QDateTime>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

using namespace EtiketBasimi;

namespace {

// These are the column positions used with SetValue and Value, so the order must stay the same as
// in kSutunlar. A column inserted in one and not the other would shift every value after it.
enum TSutun { sUrunKodu, sUrunAdi, sBarkod, sSezonYili, sModel, sSeriNo, sFiyat, sDovizCinsi, sEtiketSayisi };

// clang-format off
const MurvaExpress::TListeSutunu kSutunlar[] = {
    {.Alan = "URUNKODU", .Baslik = u"ÜRÜN KODU", .Genislik = 100},
    {.Alan = "URUNADI", .Baslik = u"ÜRÜN ADI", .Genislik = 200},
    {.Alan = "BARKOD", .Baslik = u"BARKOD", .Genislik = 120},
    {.Alan = "SEZONYIL", .Baslik = u"SEZON YILI", .Genislik = 85},
    {"MODEL", u"MODEL"},
    {"SERINO", u"SERİ NO"},
    {.Alan = "FIYAT", .Baslik = u"FİYAT", .Tur = "Currency", .Bicim = ",0.00;-,0.00", .Duzenlenir = true},
    {.Alan = "DOVIZ_CINSI", .Baslik = u"DÖVİZ CİNSİ", .Genislik = 95, .Duzenlenir = true},
    {.Alan = "ETIKET_SAYISI", .Baslik = u"BASILACAK ETİKET SAYISI", .Tur = "Float", .Genislik = 170, .Bicim = ",0.00;-,0.00", .Duzenlenir = true},
};
// clang-format on

using HucreDegeri::Metin;

report::TextView* Yazi(report::Band* Bant, const QString& Ad, const QString& Metin_, double Sol, double Ust,
                       double Genislik, bool Kalin = false) {
    auto* t = report::addText(Bant, Ad, Metin_, Sol, Ust, Genislik);
    return Kalin ? report::asBold(t) : t;
}

} // namespace

namespace EtiketBasimi {

// Draws a simple label for a report that has no pages yet: code, name, price with currency, and a
// barcode, on one band repeated for each record of the data set.
void VarsayilanTasarim(FrxCxReport::TfrxcxReport& Rapor) {
    report::ReportPage* p = Rapor.addPage(QStringLiteral("Page1"));
    const auto alan = [](const char* Ad) {
        // Builds a field expression of the form [dataset."FIELD"], which the report replaces with
        // the value of the current record.
        return u'[' + VeriSetiAdi + QStringLiteral(".\"") + QLatin1String(Ad) + QStringLiteral("\"]");
    };
    report::Band* etiket = p->addBand(report::BandKind::MasterData, QStringLiteral("MasterData1"));
    etiket->DataSetName = VeriSetiAdi;
    // Leaves room for the lowest object: the barcode starts at 17 and is 15 high, so it ends at
    // 32.
    etiket->Height = 34;
    Yazi(etiket, QStringLiteral("mKod"), alan("URUNKODU"), 0, 1, 60);
    Yazi(etiket, QStringLiteral("mAd"), alan("URUNADI"), 0, 6, 90, true);
    auto* fiyat = Yazi(etiket, QStringLiteral("mFiyat"), alan("FIYAT"), 0, 11, 30, true);
    fiyat->Format.Kind = report::FormatKind::Numeric;
    fiyat->Format.FormatStr = QStringLiteral("#,##0.00");
    // Starts at 31, just right of the price, which takes up 0 to 30 on the same row.
    Yazi(etiket, QStringLiteral("mDoviz"), alan("DOVIZ_CINSI"), 31, 11, 15, true);
    auto* barkod = etiket->add<report::BarcodeView>(QStringLiteral("bBarkod"));
    barkod->Text = alan("BARKOD");
    barkod->Left = 0;
    barkod->Top = 17;
    barkod->Width = 60;
    barkod->Height = 15;
}

} // namespace EtiketBasimi

TEtiketBasimi_Sanal::TEtiketBasimi_Sanal(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("EtiketBasimi_Sanal"));
    setWindowTitle(QStringLiteral("ETİKET BASIMI"));
    resize(1060, 420);
    auto* ana = new QVBoxLayout(this);
    grListe = new TcxGridTableView(this);
    grListe->setObjectName(QStringLiteral("grListe"));
    MurvaExpress::SutunlariKur(grListe, kSutunlar);
    grListe->SetEditing(true);
    ana->addWidget(grListe, 1);
    auto* alt = new QHBoxLayout;
    alt->addStretch();
    btnYazdir = new QPushButton(QStringLiteral("&Yazdır"), this);
    btnYazdir->setObjectName(QStringLiteral("btnYazdir"));
    btnKapat = new QPushButton(QStringLiteral("&Kapat"), this);
    btnKapat->setObjectName(QStringLiteral("btnKapat"));
    alt->addWidget(btnYazdir);
    alt->addWidget(btnKapat);
    ana->addLayout(alt);
    connect(btnYazdir, &QPushButton::clicked, this, [this] { YazdirBasildi(); });
    connect(btnKapat, &QPushButton::clicked, this, [this] {
        Yazdirildi = false;
        reject();
    });
    // The table's fields are defined once here; each report run only refills it.
    BarkodTablosunuTanimla(memBarkod);
}

TEtiketBasimi_Sanal::~TEtiketBasimi_Sanal() = default;

void TEtiketBasimi_Sanal::Doldur(int IslemID) {
    // The moment of filling is the price date, so reopening the dialog looks prices up afresh.
    fFiyatTarihi = TDateTime::fromQDateTime(QDateTime::currentDateTime());
    // Cleared before the database check, so that without an open company the list is empty rather
    // than showing the rows of the previous call.
    grListe->SetRecordCount(0);
    if (!Kitaplik::Oturum().FirmaVeritabani) return;
    const std::vector<TEtiketSatiri> satirlar =
        EtiketSatirlari(*Kitaplik::Oturum().FirmaVeritabani, IslemID, StokKodlari, fFiyatTarihi);
    // The grid is filled between BeginUpdate and EndUpdate so that it need not refresh for each
    // cell. The early return above comes before this pair, so the two stay balanced.
    grListe->BeginUpdate();
    grListe->SetRecordCount(int(satirlar.size()));
    for (size_t r = 0; r < satirlar.size(); ++r) {
        const TEtiketSatiri& s = satirlar[r];
        const int k = int(r);
        grListe->SetValue(k, sUrunKodu, Metin(s.UrunKodu));
        grListe->SetValue(k, sUrunAdi, Metin(s.UrunAdi));
        grListe->SetValue(k, sBarkod, Metin(s.Barkod));
        grListe->SetValue(k, sSezonYili, Metin(s.SezonYili));
        grListe->SetValue(k, sModel, Metin(s.Model));
        grListe->SetValue(k, sSeriNo, Metin(s.SeriNo));
        grListe->SetValue(k, sFiyat, Variant(s.Fiyat));
        grListe->SetValue(k, sDovizCinsi, Metin(s.DovizCinsi));
        grListe->SetValue(k, sEtiketSayisi, s.EtiketSayisi);
    }
    grListe->EndUpdate();
}

// Takes the values from the grid and not from the rows loaded by Doldur, which is how the user's
// edits get into the labels.
std::vector<TEtiketSatiri> TEtiketBasimi_Sanal::Satirlar() const {
    std::vector<TEtiketSatiri> r;
    for (int k = 0; k < grListe->RecordCount(); ++k) {
        TEtiketSatiri s;
        s.UrunKodu = grListe->Value(k, sUrunKodu).toString();
        s.UrunAdi = grListe->Value(k, sUrunAdi).toString();
        s.Barkod = grListe->Value(k, sBarkod).toString();
        const Variant fiyat = grListe->Value(k, sFiyat);
        // A price cell the user has emptied counts as zero instead of being converted.
        s.Fiyat = fiyat.isNullOrEmpty() ? Currency() : fiyat.toCurrency();
        s.DovizCinsi = grListe->Value(k, sDovizCinsi).toString();
        s.EtiketSayisi = grListe->Value(k, sEtiketSayisi);
        r.push_back(std::move(s));
    }
    return r;
}

void TEtiketBasimi_Sanal::YazdirBasildi() {
    // A cell being typed in is taken as it stands.
    QTableView* v = grListe->Site();
    // Moving the focus from an open cell editor to the table makes the editor commit its text.
    // This must happen before accept, since the grid is read afterwards; focus outside the table
    // is left where it is.
    if (QWidget* e = QApplication::focusWidget(); e && v->isAncestorOf(e) && e != v) v->setFocus();
    Yazdirildi = true;
    accept();
}

// Called while the report is being prepared, after the dialog has closed; the grid still holds its
// rows because the dialog is only hidden. The table is filled before it is bound.
void TEtiketBasimi_Sanal::EtiketRaporunuHazirla(FrxCxReport::TfrxcxReport& Rapor) {
    BarkodTablosunuDoldur(memBarkod, Satirlar());
    // A loaded design is kept as it is. Whichever design is used needs a band named MasterData1,
    // because the data set is attached to it by that name below.
    if (Rapor.pageCount() == 0) VarsayilanTasarim(Rapor);
    // Created on first use and kept as a member, because the report receives a bare pointer that
    // has to stay valid after this method returns.
    if (!fVeriSeti) fVeriSeti = std::make_unique<report::DataSetAdapter>();
    fVeriSeti->setDataSet(&memBarkod);
    fVeriSeti->Name = VeriSetiAdi;
    fVeriSeti->UserName = VeriSetiAdi;
    Rapor.DataSetBagla(fVeriSeti.get(), QStringLiteral("MasterData1"));
    Rapor.Degisken(QStringLiteral("RaporAdi"), Variant(EtiketBasimi::RaporAdi));
    Rapor.Degisken(QStringLiteral("RaporDonemi"), Variant(Kitaplik::Oturum().FirmaYili.CalismaYili));
}

bool TEtiketBasimi_Sanal::Ac(int IslemID) {
    // The dialog is reused, so an earlier print must not count for this run. The result of exec is
    // ignored: closing the window by any way other than the print button leaves the flag false and
    // nothing is printed.
    Yazdirildi = false;
    Doldur(IslemID);
    exec();
    if (!Yazdirildi) return false;
    FrxPreview::RaporYazdir(
        [this] {
            // With no active report there is nothing to prepare, and the callback does nothing.
            if (FrxCxReport::TfrxcxReport* r = FrxPreview::AktifRapor()) EtiketRaporunuHazirla(*r);
        },
        FrxPreview::rptProgram, TasarimDosyasi, RaporBasligi);
    return true;
}

TEtiketBasimi_Sanal* EtiketBasimi_SanalOrnegi() {
    // One dialog shared by all callers, so members such as StokKodlari keep their values from one
    // use to the next unless they are set again.
    static TEtiketBasimi_Sanal* d = new TEtiketBasimi_Sanal;
    return d;
}
