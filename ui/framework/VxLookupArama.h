#pragma once
// What the framework's lookups share: the narrowing of their lists while the user types (the find
// text of the typed text, over every list column), the Turkish exact text search that picks a
// row, and the lazy fill of a list kept in a self-filling memory table.
#include "platform/ui/FindPanel.h"

#include <QString>
#include <functional>

class QLineEdit;
class QWidget;
class TDataSet;
class TMemDataListeBaglantisi;
class TcxCustomLookupEditProperties;

namespace MurvaExpress {

// The rows of a list that hold the typed text in any column (the find panel's extended syntax of
// the text AramaMetniHazirla builds). An empty text keeps every row.
class TvxListeSuzgeci {
public:
    // ParaDahil: a typed number also finds its money form ("1234,5" finds "1.234,50").
    void Ayarla(const QString& YazilanMetin, bool ParaDahil);
    void Temizle() { fSorgu = TFindPanelQuery(); }
    bool Bos() const { return fSorgu.IsEmpty(); }
    QString AramaMetni() const { return fMetin; }
    // Whether the row passes, given the display texts of its columns.
    bool Uyar(const QStringList& SutunMetinleri) const { return fSorgu.Matches(SutunMetinleri); }

private:
    TFindPanelQuery fSorgu;
    QString fMetin;
};

// The first record (in record order, then column order) with a column equal to the text in
// Turkish upper case; with none: -1 when no row is shown, else 0 (the first shown row stays).
int TurkceMetinleKayitBul(int KayitSayisi, int SutunSayisi, const std::function<QString(int, int)>& Metin,
                          const QString& Aranan, int GosterilenKayitSayisi);

// Fills a list kept in a self-filling memory table when due: always-fill tables every time,
// fill-once tables while closed or empty; SadeceBossa: only an empty one. Other data sets and a
// table being filled are left alone. Whether a fill ran. Haric: the lookup whose own list stays
// live during the fill.
bool ListeyiGerekirseDoldur(TDataSet* Liste, bool SadeceBossa, TMemDataListeBaglantisi* Haric = nullptr);

// What the framework's lookups start with: a choice posts at once, the platform's own completion
// and incremental filtering off (typing narrows the list instead), a refused text marked with
// the error icon rather than a message.
void LookupVarsayilanlari(TcxCustomLookupEditProperties& p);

// Printable keys and Backspace typed in an open list go on to the editor's text, so typing goes on
// narrowing the list.
void TuslariMetneYonlendir(QWidget* Liste, QLineEdit* Metin);

} // namespace MurvaExpress
