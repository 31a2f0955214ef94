#include "modules/accounts/screens/Form_HesapAylikOzet.h"

#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikOturum.h"
#include "platform/ui/ChartControl.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/FrxPreview.h"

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

Variant Para(Currency c) {
    return c == Currency() ? Variant::null() : Variant(c);
}

// The working year; the current one before a firm-year is open.
int CalismaYili() {
    const int y = Kitaplik::Oturum().FirmaYili.CalismaYili;
    return y > 0 ? y : QDate::currentDate().year();
}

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
    static const char* const kAdlar[9] = {"grListeDonem",
                                          "grListeBorc",
                                          "grListeAlacak",
                                          "grListeBorcBakiye",
                                          "grListeAlacakBakiye",
                                          "grListeBorcDoviz",
                                          "grListeAlacakDoviz",
                                          "grListeBorcBakiyeDoviz",
                                          "grListeAlacakBakiyeDoviz"};
    for (int i = 0; i < 9; ++i) {
        TcxGridColumn* c = fGrid->CreateColumn(QString::fromLatin1(kAdlar[i]));
        c->SetCaption(QString::fromUtf16(Sutunlar[i].Baslik));
        c->SetReadOnly(true);
        if (i > 0) {
            c->SetValueType(QStringLiteral("Currency"));
            c->SetDisplayFormat(ParaBicimi);
        }
    }
    QString bant;
    for (int i = 0; i < 9; ++i)
        if (QString::fromUtf16(Sutunlar[i].Bant) != bant) {
            bant = QString::fromUtf16(Sutunlar[i].Bant);
            const int b = fGrid->AddBand(bant);
            for (int j = i; j < 9 && QString::fromUtf16(Sutunlar[j].Bant) == bant; ++j)
                fGrid->Columns(j)->SetBandIndex(b);
        }
    fGrid->SetEditing(false);
    fGrid->AddFooterSummary(fGrid->Columns(sDonem), skCount, ToplamEtiketi);
    for (int c : {int(sBorc), int(sAlacak), int(sBorcDoviz), int(sAlacakDoviz)})
        fGrid->AddFooterSummary(fGrid->Columns(c), skSum, ParaBicimi);
    for (int c : {int(sBorcBakiye), int(sAlacakBakiye), int(sBorcBakiyeDoviz), int(sAlacakBakiyeDoviz)})
        fGrid->AddFooterSummary(fGrid->Columns(c), skNone, QString());
    fGrid->SetShowFooter(true);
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
    const bool yerel = DovizCinsi == 0;
    for (int c : {int(sBorc), int(sAlacak), int(sBorcBakiye), int(sAlacakBakiye)})
        fGrid->Columns(c)->SetVisible(yerel);
    for (int c : {int(sBorcDoviz), int(sAlacakDoviz), int(sBorcBakiyeDoviz), int(sAlacakBakiyeDoviz)})
        fGrid->Columns(c)->SetVisible(!yerel);
    if (HesapKodu.isEmpty() || !Kitaplik::Oturum().FirmaVeritabani) return;
    fOzet = AylikOzetHazirla(*Kitaplik::Oturum().FirmaVeritabani, HesapKodu, HesapTuru, CalismaYili(),
                             DovizCinsi);
    fGrid->BeginUpdate();
    fGrid->SetRecordCount(0);
    for (const TAylikOzetSatiri& s : fOzet.Satirlar) {
        const int r = fGrid->AppendRecord();
        fGrid->SetValue(r, sDonem, Variant(s.Donem));
        const Currency degerler[8] = {s.Borc,      s.Alacak,      s.BorcBakiye,      s.AlacakBakiye,
                                      s.BorcDoviz, s.AlacakDoviz, s.BorcBakiyeDoviz, s.AlacakBakiyeDoviz};
        for (int i = 0; i < 8; ++i)
            fGrid->SetValue(r, sBorc + i, Para(degerler[i]));
    }
    fGrid->EndUpdate();
    const auto& items = fGrid->FooterSummaryItems();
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
    fSekmeler->setCurrentIndex(0);
    if (exec() != 3) return false;
    // The table as shown, with the account and the year.
    const QString kod = fKod->text(), ad = fAd->text();
    FrxPreview::RaporYazdir(
        [kod, ad] {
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
    static THesapAylikOzet* d = new THesapAylikOzet;
    return d;
}
