/*
 * Builds a list's default print by filling a grid printer from the view, title and criteria, then
 * moving its finished layout and rows into the caller's report.
 */
#include "ui/framework/GridListeTasarimi.h"

#include "platform/ui/GridTableView.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/GridYazdir.h"

#include <QStringList>

namespace GridYazdir {

TListeTasarimi::TListeTasarimi(QList<TListeKriteri> Kriterler) : fKriterler(std::move(Kriterler)) {}

TListeTasarimi::~TListeTasarimi() = default;

QString TListeTasarimi::KriterMetni(const TDegerOkuyucu& Deger) const {
    QStringList parcalar;
    for (const TListeKriteri& k : fKriterler) {
        const QString metin = Deger ? Deger(k.Degisken) : QString();
        if (!metin.isEmpty()) parcalar.append(k.Baslik + QStringLiteral(": ") + metin);
    }
    return parcalar.join(QStringLiteral("    "));
}

bool TListeTasarimi::Uygula(FrxCxReport::TfrxcxReport& Rapor, TcxGridTableView* Gorunum,
                            const QString& Baslik, const TDegerOkuyucu& Deger) {
    if (!Gorunum || Rapor.pageCount() > 0) return false;
    // The printer is made once and kept in the object: the report reads its rows through the
    // printer's data set, which must outlive this call.
    if (!fYazici) fYazici = std::make_unique<TcxGridFrPrinter>();
    TcxGridFrPrinter& y = *fYazici;
    y.fView = Gorunum;
    y.fRaporBasligi = Baslik;
    y.fOzelKriter = KriterMetni(Deger);
    y.fSecenekler = {gysRaporBasligi,  gysOzelKriterler, gysFiltreKriteri,  gysNakliYekunSatiri,
                     gysSayfaNumarasi, gysSistemTarihi,  gysSayfaUstBilgisi};
    y.Hazirla();
    // Only the design moves over here; the rows follow through VeriSetiniBagla, so both calls are
    // needed, after Hazirla.
    Rapor.takeDesign(*y.Report());
    y.VeriSetiniBagla(Rapor);
    Rapor.YerlesikTasarim = true;
    return true;
}

} // namespace GridYazdir
