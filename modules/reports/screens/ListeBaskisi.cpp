/*
 * Hooks the list print into a report screen: Bagla wraps the screen's variable-filling handler, so
 * that a call first applies the design to the active report and then runs the handler that was
 * there before. Title and criteria values come from the screen's RaporDegiskenleri.
 */
#include "modules/reports/screens/ListeBaskisi.h"

#include "platform/ui/GridTableView.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/RaporCercevesi.h"

#include <memory>

namespace ListeBaskisi {

namespace {

// A variable's text as the criteria line prints it: blanks around it dropped, a null one empty.
GridYazdir::TListeTasarimi::TDegerOkuyucu Okuyucu(const QMap<QString, Variant>& Degiskenler) {
    // The map is held by reference and must outlive the reader; the callers here keep it alive for
    // the whole call.
    return [&Degiskenler](const QString& Degisken) {
        const Variant v = Degiskenler.value(Degisken, Variant::null());
        return v.isNullOrEmpty() ? QString() : v.toString().trimmed();
    };
}

} // namespace

TListeTasarimi::TListeTasarimi(QList<TKriter> Kriterler) : fTasarim(std::move(Kriterler)) {}

QString TListeTasarimi::KriterMetni(const QMap<QString, Variant>& Degiskenler) const {
    return fTasarim.KriterMetni(Okuyucu(Degiskenler));
}

bool TListeTasarimi::Uygula(FrxCxReport::TfrxcxReport& Rapor, TcxGridTableView* Gorunum,
                            const QMap<QString, Variant>& Degiskenler) {
    const Variant baslik = Degiskenler.value(QStringLiteral("RaporAdi"), Variant::null());
    return fTasarim.Uygula(Rapor, Gorunum, baslik.isNullOrEmpty() ? VarsayilanBaslik : baslik.toString(),
                           Okuyucu(Degiskenler));
}

void Bagla(RaporCercevesi::TRaporCercevesi& Ekran, QList<TKriter> Kriterler, TcxGridTableView* Grid) {
    auto tasarim = std::make_shared<TListeTasarimi>(std::move(Kriterler));
    TFrameKontrol* k = Ekran.FrameKontrol1;
    tasarim->VarsayilanBaslik = k->Baslik;
    // Saved before the assignment below, since reading the member inside the new handler would
    // make it call itself.
    const auto taban = k->OnRaporDegiskenleriniDoldur;
    auto* ekran = &Ekran;
    k->OnRaporDegiskenleriniDoldur = [ekran, taban, tasarim, Grid](QObject* Gonderen) {
        // Grid and variables are asked for when the handler runs, so the filters count as they
        // stand then. With no active report only the former handler runs.
        if (FrxCxReport::TfrxcxReport* r = FrxPreview::AktifRapor())
            tasarim->Uygula(*r, Grid ? Grid : ekran->Grid(),
                            ekran->RaporDegiskenleri ? ekran->RaporDegiskenleri() : QMap<QString, Variant>());
        if (taban) taban(Gonderen);
    };
}

} // namespace ListeBaskisi
