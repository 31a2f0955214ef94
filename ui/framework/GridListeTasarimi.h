#pragma once
// The built-in layout of a list's print, while the list's report holds no design of the firm's
// own: the grid printer lays the list's grid out in the report under the list's title and one
// line of the criteria that are set ("caption: value" pairs, each from a print variable), with
// the filter, the totals carried from page to page, the page numbers and the date. The rows reach
// the report as the layout's data set ("TableData"), in place of one a list printed before left
// there under the same name.
#include <QList>
#include <QString>
#include <functional>
#include <memory>

class TcxGridTableView;
namespace FrxCxReport {
class TfrxcxReport;
}

namespace GridYazdir {

class TcxGridFrPrinter;

// A criterion printed under a list's title: its caption and the print variable holding its value.
struct TListeKriteri {
    QString Baslik;
    QString Degisken;
};

class TListeTasarimi {
public:
    explicit TListeTasarimi(QList<TListeKriteri> Kriterler = {});
    ~TListeTasarimi();

    // A print variable's value as the criteria line prints it; empty leaves its criterion out.
    using TDegerOkuyucu = std::function<QString(const QString& Degisken)>;
    // "Başlık: değer" for every criterion with a value, in their order, joined by four blanks.
    QString KriterMetni(const TDegerOkuyucu& Deger) const;

    // When Rapor holds no design, lays Gorunum's list out in it under Baslik and the criteria
    // line, and marks it built-in; true then. A report that holds a design is left as it is. The
    // layout reads the view until the next call.
    bool Uygula(FrxCxReport::TfrxcxReport& Rapor, TcxGridTableView* Gorunum, const QString& Baslik,
                const TDegerOkuyucu& Deger);

private:
    QList<TListeKriteri> fKriterler;
    std::unique_ptr<TcxGridFrPrinter> fYazici;
};

} // namespace GridYazdir
