/*
 * Loads one account's monthly debit, credit and balance figures for the working year and shows
 * them as a table and a chart in a modal dialog. The constructor builds the columns and tabs once;
 * Doldur then reads the summary into fOzet and fills the grid, the footers and the chart from it.
 * Ac runs Doldur first, then the dialog, and sends the table to the report preview when the print
 * button closed it. The accessor at the end hands out one shared dialog, so the same widgets serve
 * one account after another.
 */
#include "modules/accounts/screens/Form_HesapAylikOzet.h"

#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikOturum.h"
#include "platform/ui/ChartControl.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/ListeSutunlari.h"

#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <cmath>

using namespace HesapAylikOzet;

namespace {

// The values serve both as indexes into Sutunlar and as grid column numbers, so this order, the
// order of Sutunlar and that of kSutunlar in the constructor must stay the same.
enum TSutun {
    sDonem,
    sBorc,
    sAlacak,
    sBorcBakiye,
    sAlacakBakiye,
    sBorcDoviz,
    sAlacakDoviz,
    sBorcBakiyeDoviz,
    sAlacakBakiyeDoviz
};

// A zero amount goes into the grid as null instead of the number 0.
Variant Para(Currency c) {
    return c == Currency() ? Variant::null() : Variant(c);
}

// The working year; the current one before a firm-year is open.
int CalismaYili() {
    const int y = Kitaplik::Oturum().FirmaYili.CalismaYili;
    return y > 0 ? y : QDate::currentDate().year();
}

// The sign is dropped: a closing balance of -1250 is formatted as 1250, and only the footer column
// it is put in tells its side. Zero gives an empty text.
QString Tutar(Currency c) {
    return c == Currency() ? QString() : Donusumler::TutarBicimle(std::fabs(c.toDouble()));
}

} // namespace

THesapAylikOzet::THesapAylikOzet(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("HesapAylikOzet"));
    setWindowTitle(Baslik);
    resize(900, 520);
    auto* kodGrup = new QGroupBox(QStringLiteral("KOD"), this);
    fKod = new QLabel(kodGrup);
    fKod->setObjectName(QStringLiteral("aHesapKodu"));
    (new QHBoxLayout(kodGrup))->addWidget(fKod);
    auto* adGrup = new QGroupBox(QStringLiteral("AÇIKLAMA"), this);
    fAd = new QLabel(adGrup);
    fAd->setObjectName(QStringLiteral("aHesapAdi"));
    (new QHBoxLayout(adGrup))->addWidget(fAd);
    auto* ust = new QHBoxLayout;
    ust->addWidget(kodGrup);
    ust->addWidget(adGrup, 1);

    fSekmeler = new QTabWidget(this);
    fSekmeler->setObjectName(QStringLiteral("cxGrid1"));
    fGrid = new TcxGridTableView(fSekmeler);
    fGrid->setObjectName(QStringLiteral("grListe"));
    // The fields and captions are the summary's own; the screen adds the kinds and the footers: the
    // count of months, the sums of the movements, the balances written after each fill.
    static const QByteArray bicim = ParaBicimi.toUtf8();
    // The column descriptions hold bare constData pointers into these two byte arrays. Being
    // static, the arrays keep those pointers valid after the constructor returns.
    static const QByteArray toplam = ToplamEtiketi.toUtf8();
    const auto hareket = [](TSutun Sutun) {
        return MurvaExpress::TListeSutunu{.Alan = Sutunlar[Sutun].Ad,
                                          .Baslik = Sutunlar[Sutun].Baslik,
                                          .Tur = "Currency",
                                          .Bicim = bicim.constData(),
                                          .Toplam = skSum,
                                          .ToplamBicimi = bicim.constData()};
    };
    // A balance already carries the months before it, so adding the column up would mean nothing.
    // The column therefore asks for a footer cell without a summary kind, and Doldur writes the
    // closing balance there.
    const auto bakiye = [](TSutun Sutun) {
        return MurvaExpress::TListeSutunu{.Alan = Sutunlar[Sutun].Ad,
                                          .Baslik = Sutunlar[Sutun].Baslik,
                                          .Tur = "Currency",
                                          .Bicim = bicim.constData(),
                                          .Altlik = true};
    };
    const MurvaExpress::TListeSutunu kSutunlar[] = {
        {.Alan = Sutunlar[sDonem].Ad,
         .Baslik = Sutunlar[sDonem].Baslik,
         .Tur = "",
         .Toplam = skCount,
         .ToplamBicimi = toplam.constData()},
        hareket(sBorc),
        hareket(sAlacak),
        bakiye(sBorcBakiye),
        bakiye(sAlacakBakiye),
        hareket(sBorcDoviz),
        hareket(sAlacakDoviz),
        bakiye(sBorcBakiyeDoviz),
        bakiye(sAlacakBakiyeDoviz),
    };
    MurvaExpress::SutunlariKur(fGrid, kSutunlar, {.Onek = QStringLiteral("")});
    // Neighbouring columns with the same Bant text share one band. A column whose text differs
    // from the last one opens a band, and the inner loop puts it and its equal followers there:
    // texts A, B, B, C give three bands, the second holding columns 1 and 2. As bant starts empty,
    // leading columns with an empty text get no band.
    QString bant;
    for (int i = 0; i < 9; ++i)
        if (QString::fromUtf16(Sutunlar[i].Bant) != bant) {
            bant = QString::fromUtf16(Sutunlar[i].Bant);
            const int b = fGrid->AddBand(bant);
            for (int j = i; j < 9 && QString::fromUtf16(Sutunlar[j].Bant) == bant; ++j)
                fGrid->Columns(j)->SetBandIndex(b);
        }
    fGrid->SetEditing(false);
    fSekmeler->addTab(fGrid, TabloSekmesi);

    fGrafik = new TdxChartControl(fSekmeler);
    fGrafik->setObjectName(QStringLiteral("grChart"));
    fSekmeler->addTab(fGrafik, GrafikSekmesi);

    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    auto* yazdir = new QPushButton(QStringLiteral("&Yazdır"), this);
    yazdir->setObjectName(QStringLiteral("mdYazdir"));
    auto* kapat = new QPushButton(QStringLiteral("&Kapat"), this);
    kapat->setObjectName(QStringLiteral("mdIptal"));
    dugmeler->addWidget(yazdir);
    dugmeler->addWidget(kapat);
    // Result 3 is this dialog's own code for printing, and Ac compares with it. Closing gives 0,
    // the same value as QDialog::Rejected, which Esc produces.
    connect(yazdir, &QPushButton::clicked, this, [this] { done(3); });
    connect(kapat, &QPushButton::clicked, this, [this] { done(0); });

    auto* ana = new QVBoxLayout(this);
    ana->addLayout(ust);
    ana->addWidget(fSekmeler, 1);
    ana->addLayout(dugmeler);
}

void THesapAylikOzet::Doldur(const QString& HesapKodu, const QString& HesapAdi, THesapTuru HesapTuru,
                             int DovizCinsi) {
    fKod->setText(HesapKodu);
    fAd->setText(HesapAdi);
    // Currency 0 means local amounts. One group of four amount columns is visible at a time: 0
    // shows columns 1 to 4, any other currency columns 5 to 8. The period column is left alone.
    const bool yerel = DovizCinsi == 0;
    for (int c : {int(sBorc), int(sAlacak), int(sBorcBakiye), int(sAlacakBakiye)})
        fGrid->Columns(c)->SetVisible(yerel);
    for (int c : {int(sBorcDoviz), int(sAlacakDoviz), int(sBorcBakiyeDoviz), int(sAlacakBakiyeDoviz)})
        fGrid->Columns(c)->SetVisible(!yerel);
    if (HesapKodu.isEmpty() || !Kitaplik::Oturum().FirmaVeritabani) return;
    fOzet = AylikOzetHazirla(*Kitaplik::Oturum().FirmaVeritabani, HesapKodu, HesapTuru, CalismaYili(),
                             DovizCinsi);
    fGrid->BeginUpdate();
    // AppendRecord only adds, so the rows of the account shown before are dropped first.
    fGrid->SetRecordCount(0);
    for (const TAylikOzetSatiri& s : fOzet.Satirlar) {
        const int r = fGrid->AppendRecord();
        fGrid->SetValue(r, sDonem, Variant(s.Donem));
        // The array must list the amounts in TSutun order from sBorc on, because value i goes to
        // column sBorc + i: i = 4 is s.BorcDoviz and lands in column 5, sBorcDoviz.
        const Currency degerler[8] = {s.Borc,      s.Alacak,      s.BorcBakiye,      s.AlacakBakiye,
                                      s.BorcDoviz, s.AlacakDoviz, s.BorcBakiyeDoviz, s.AlacakBakiyeDoviz};
        for (int i = 0; i < 8; ++i)
            fGrid->SetValue(r, sBorc + i, Para(degerler[i]));
    }
    fGrid->EndUpdate();
    const auto& items = fGrid->FooterSummaryItems();
    // Footer items have their own numbering, which need not match the column numbers, so the item
    // is found by comparing its column pointer.
    const auto altYaz = [&](int Sutun, const QString& v) {
        for (int i = 0; i < int(items.size()); ++i)
            if (items[size_t(i)].Column == fGrid->Columns(Sutun)) fGrid->SetFooterSummaryValue(i, Variant(v));
    };
    altYaz(sBorcBakiye, Tutar(fOzet.KapanisBorc));
    altYaz(sAlacakBakiye, Tutar(fOzet.KapanisAlacak));
    altYaz(sBorcBakiyeDoviz, Tutar(fOzet.KapanisBorcDoviz));
    altYaz(sAlacakBakiyeDoviz, Tutar(fOzet.KapanisAlacakDoviz));

    // The chart plots the local amounts whatever the currency mode.
    TChartContent c;
    c.LegendAlignment = Qt::AlignBottom;
    c.LabelFormat = QStringLiteral("%.0f");
    c.Series = {{BorcSerisi, {}}, {AlacakSerisi, {}}};
    // Both series and the labels grow in the same pass, so the value at position n of each series
    // belongs to the month label at position n. Series 0 is debit and series 1 credit, as set up
    // just above.
    for (const TAylikOzetSatiri& s : fOzet.Satirlar) {
        c.Series[0].Values << s.Borc.toDouble();
        c.Series[1].Values << s.Alacak.toDouble();
        c.Categories << GrafikEtiketi(s.Ay);
    }
    fGrafik->SetContent(c);
}

bool THesapAylikOzet::Ac(const QString& HesapKodu, const QString& HesapAdi, THesapTuru HesapTuru,
                         int DovizCinsi) {
    Doldur(HesapKodu, HesapAdi, HesapTuru, DovizCinsi);
    // The dialog is reused, so a chart tab left open for the last account is switched back to the
    // table.
    fSekmeler->setCurrentIndex(0);
    if (exec() != 3) return false;
    // The table as shown, with the account and the year.
    const QString kod = fKod->text(), ad = fAd->text();
    // The callback gets its own copies of the code and name and does not read the dialog's labels
    // when it runs. It sets the report's variables, while the table itself comes from the grid's
    // Site().
    FrxPreview::RaporYazdir(
        [kod, ad] {
            // Without a preview object there is no active report to give the variables to.
            if (!FrxPreview::BaskiOnIzleme) return;
            FrxCxReport::TfrxcxReport& r = *FrxPreview::BaskiOnIzleme->AktifRapor();
            r.Degisken(QStringLiteral("RaporAdi"), Variant(RaporAdi));
            r.Degisken(QStringLiteral("HesapKodu"), Variant(kod));
            r.Degisken(QStringLiteral("HesapAdi"), Variant(ad));
            r.Degisken(QStringLiteral("RaporDonemi"), Variant(CalismaYili()));
        },
        FrxPreview::rptProgram, RaporTasarimi, RaporBasligi, fGrid->Site());
    return true;
}

THesapAylikOzet* HesapAylikOzetOrnegi() {
    // Created on the first call, without a parent, and kept until the program ends. Callers must
    // not delete it: the plain static pointer would not notice and would be handed out again.
    static THesapAylikOzet* d = new THesapAylikOzet;
    return d;
}
