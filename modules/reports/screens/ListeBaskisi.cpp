#include "modules/reports/screens/ListeBaskisi.h"

#include "modules/accounts/screens/CariRaporCercevesi.h"
#include "platform/report/DataSets.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/GridYazdir.h"

namespace ListeBaskisi {

TListeTasarimi::TListeTasarimi(QList<TKriter> Kriterler) : fKriterler(std::move(Kriterler)) {}

TListeTasarimi::~TListeTasarimi() = default;

QString TListeTasarimi::KriterMetni(const QMap<QString, Variant>& Degiskenler) const {
    QStringList parcalar;
    for (const TKriter& k : fKriterler) {
        const Variant v = Degiskenler.value(k.Degisken, Variant::null());
        const QString metin = v.isNullOrEmpty() ? QString() : v.toString().trimmed();
        if (!metin.isEmpty()) parcalar.append(k.Baslik + QStringLiteral(": ") + metin);
    }
    return parcalar.join(QStringLiteral("    "));
}

bool TListeTasarimi::Uygula(FrxCxReport::TfrxcxReport& Rapor, TcxGridTableView* Gorunum,
                            const QMap<QString, Variant>& Degiskenler) {
    if (!Gorunum || Rapor.pageCount() > 0) return false;
    if (!fYazici) fYazici = std::make_unique<GridYazdir::TcxGridFrPrinter>();
    GridYazdir::TcxGridFrPrinter& y = *fYazici;
    y.fView = Gorunum;
    const Variant baslik = Degiskenler.value(QStringLiteral("RaporAdi"), Variant::null());
    y.fRaporBasligi = baslik.isNullOrEmpty() ? VarsayilanBaslik : baslik.toString();
    y.fOzelKriter = KriterMetni(Degiskenler);
    y.fSecenekler = {GridYazdir::gysRaporBasligi,   GridYazdir::gysOzelKriterler,
                     GridYazdir::gysFiltreKriteri,  GridYazdir::gysNakliYekunSatiri,
                     GridYazdir::gysSayfaNumarasi,  GridYazdir::gysSistemTarihi,
                     GridYazdir::gysSayfaUstBilgisi};
    y.Hazirla();
    Rapor.takeDesign(*y.Report());
    // The preview's report is shared: a list printed before left its own rows under the same name.
    while (report::ReportDataSet* eski = Rapor.dataSets().find(y.DataSet()->UserName)) {
        if (eski == y.DataSet()) break;
        Rapor.dataSets().remove(eski);
    }
    if (!Rapor.dataSets().find(y.DataSet()->UserName)) Rapor.dataSets().add(y.DataSet());
    Rapor.YerlesikTasarim = true;
    return true;
}

void Bagla(CariRaporEkranlari::TCariRaporCercevesi& Ekran, QList<TKriter> Kriterler, TcxGridTableView* Grid) {
    auto tasarim = std::make_shared<TListeTasarimi>(std::move(Kriterler));
    TFrameKontrol* k = Ekran.FrameKontrol1;
    tasarim->VarsayilanBaslik = k->Baslik;
    const auto taban = k->OnRaporDegiskenleriniDoldur;
    auto* ekran = &Ekran;
    k->OnRaporDegiskenleriniDoldur = [ekran, taban, tasarim, Grid](QObject* Gonderen) {
        if (FrxCxReport::TfrxcxReport* r = FrxPreview::AktifRapor())
            tasarim->Uygula(*r, Grid ? Grid : ekran->Grid(),
                            ekran->RaporDegiskenleri ? ekran->RaporDegiskenleri() : QMap<QString, Variant>());
        if (taban) taban(Gonderen);
    };
}

} // namespace ListeBaskisi
