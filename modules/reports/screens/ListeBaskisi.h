#pragma once
// The built-in design of a report screen's list print. While the list's design file is in neither
// report folder, the print is laid out by the grid printer: the report's title (its "RaporAdi"),
// one criteria line of "caption: value" pairs taken from the print variables, the grid's visible
// columns and rows and its footer totals. A design file found in the report folders is printed as
// before, over the grid's page images. The print variables reach the report either way.
#include "platform/types/Variant.h"
#include "ui/framework/GridListeTasarimi.h"

#include <QList>
#include <QMap>
#include <QString>

class TcxGridTableView;
namespace FrxCxReport {
class TfrxcxReport;
}
namespace RaporCercevesi {
class TRaporCercevesi;
}

namespace ListeBaskisi {

// A criteria pair of the printed title: the caption and the print variable it shows.
using TKriter = GridYazdir::TListeKriteri;

// The grid's built-in list layout over a report screen's print variables.
class TListeTasarimi {
public:
    explicit TListeTasarimi(QList<TKriter> Kriterler = {});

    // The criteria line: "Başlık: değer" for every pair whose variable is set and not empty.
    QString KriterMetni(const QMap<QString, Variant>& Degiskenler) const;
    // When Rapor holds no design, lays Gorunum's list out in it under Degiskenler' "RaporAdi" and
    // the criteria line, and marks it built-in; true then. A report that holds a design is left as
    // it is. The layout reads the view until the next call.
    bool Uygula(FrxCxReport::TfrxcxReport& Rapor, TcxGridTableView* Gorunum,
                const QMap<QString, Variant>& Degiskenler);
    // The title printed when the variables carry no "RaporAdi".
    QString VarsayilanBaslik;

private:
    GridYazdir::TListeTasarimi fTasarim;
};

// Gives the screen's print the built-in design: its command component's variable event lays the
// grid's list out (when no design file was loaded) before the screen's own variables are set.
// Grid: the printed view, the screen's own grid when none is given. Without a "RaporAdi" variable
// the screen's title is printed.
void Bagla(RaporCercevesi::TRaporCercevesi& Ekran, QList<TKriter> Kriterler,
           TcxGridTableView* Grid = nullptr);

} // namespace ListeBaskisi
