/*
 * Turns a grid view into a banded report whose rows are read from the view while the report runs.
 * Hazirla takes a snapshot of the visible and grouped columns, scales their widths to the paper
 * and builds the bands one after another. The memos name their data by column position, and
 * alanDegeri resolves those names to live cells through the same snapshot, so the snapshot has to
 * be taken before the layout is used. TasarimaBagla feeds the same rows to a design made
 * elsewhere, without building a layout.
 */
#include "ui/framework/GridYazdir.h"

#include "core/lib/Donusumler.h"
#include "platform/report/ExprFormat.h"
#include "platform/ui/EditLookup.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridFormat.h"
#include "platform/ui/GridTableView.h"

#include <QDateTime>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPalette>
#include <QTableView>
#include <cmath>

namespace GridYazdir {

namespace {

constexpr double kMmPiksel = PikselCm / 10.0; // pixels per millimetre
constexpr double kSatir = 20.0 / kMmPiksel;   // 20 pixels in millimetres

double mm(double piksel) {
    return piksel / kMmPiksel;
}

// Null and empty values become an invalid QVariant. Boolean and currency are tested first, so that
// they keep their own conversion whatever the wider ordinal and float tests accept. Whatever fits
// no test goes out as its text.
QVariant raporDegeri(const Variant& v) {
    if (v.isNullOrEmpty()) return QVariant();
    if (v.type() == varBoolean) return QVariant(v.toBool());
    if (v.type() == varCurrency) return QVariant(v.toCurrency().toDouble());
    if (v.isFloat()) return QVariant(v.toDouble());
    if (v.isOrdinal()) return QVariant(qlonglong(v.toInt64()));
    if (v.isDate()) return QVariant(v.toDateTime().toQDateTime());
    return QVariant(v.toString());
}

// The report's number format for a currency editor's display format: the known money formats
// print with the report's money forms; any other prints with its own pattern, as the editor shows it.
QString paraBicimi(const QString& f) {
    if (f == QLatin1String(",0.00;-,0.00") || f == QLatin1String("#,##0.00") ||
        f == QLatin1String("0,00 ;0,00"))
        return QStringLiteral("%2.2n");
    if (f == QLatin1String(",0.00 TL;-,0.00 TL") || f == QLatin1String(",0.00 YTL;-,0.00 YTL") ||
        f == QLatin1String("#,##0.00 TL") || f == QLatin1String(",0.00TL;-,0.00TL"))
        return QStringLiteral("%2.2m");
    // An editor without a format falls back to the general form %g, which adds no fixed decimals.
    return f.isEmpty() ? QStringLiteral("%g") : f;
}

// The number format of a column, false for a column whose values print as they stand. A column
// with a display format of its own prints with that pattern, through the routine the grid shows it
// with (all three sections: a zero section's text, an empty one, '' for nothing); a currency editor
// by its format; money without either as the grid's money form.
bool sayiBicimi(const TcxGridColumn* c, QString* bicim) {
    if (!c->DisplayFormat().isEmpty() && GridNumericKind(GridValueKind(c->ValueType()))) {
        *bicim = c->DisplayFormat();
        return true;
    }
    if (auto* p = dynamic_cast<TcxCurrencyEditProperties*>(c->Properties())) {
        *bicim = paraBicimi(p->DisplayFormat);
        return true;
    }
    // Reached only when the column has no editor properties at all; a money value under some other
    // kind of editor gets no format from here.
    if (!c->Properties() && GridValueKind(c->ValueType()) == TGridValueKind::Money) {
        *bicim = QStringLiteral("%2.2n");
        return true;
    }
    // On false the caller's string is left untouched, so Hazirla keeps its empty format.
    return false;
}

void sayiBicimiVer(report::TextView* t, const QString& bicim) {
    t->Format.Kind = report::FormatKind::Numeric;
    t->Format.FormatStr = bicim;
}

// The text of a total over the field at position sira: for a sum and sira 2 it is
// [SUM(<TableData."2">,MasterData1,2)]. The name MasterData1 has to match the data band made in
// Hazirla. A count needs no field, and skNone gives an empty text.
QString toplamIfadesi(TcxSummaryKind tur, int sira) {
    const QString alan = QStringLiteral("<TableData.\"%1\">").arg(sira);
    switch (tur) {
    case skSum:
        return QStringLiteral("[SUM(%1,MasterData1,2)]").arg(alan);
    case skMin:
        return QStringLiteral("[MIN(%1,MasterData1,2)]").arg(alan);
    case skMax:
        return QStringLiteral("[MAX(%1,MasterData1,2)]").arg(alan);
    case skCount:
        return QStringLiteral("[COUNT(MasterData1,2)]");
    case skAverage:
        return QStringLiteral("[AVG(%1,MasterData1,2)]").arg(alan);
    case skNone:
        break;
    }
    return {};
}

// A footer value written by the screen, as a memo text: a number in a money column as an
// expression, so that the column's format applies; anything else as its text (ifade false).
QString yaziliAltDeger(const Variant& Deger, bool Para, bool& ifade) {
    ifade = false;
    if (Deger.isNullOrEmpty()) return {};
    if (Para) {
        ifade = true;
        // QString::number writes a decimal point whatever the system locale, so 1234.5 becomes
        // [1234.5000], which the report evaluates as a number and the column's format then shapes.
        return QStringLiteral("[%1]").arg(QString::number(Deger.toDouble(), 'f', 4));
    }
    return Deger.toString();
}

struct Renkler {
    QColor baslik, baslikYazi, icerikYazi, tek, cift, alt, altYazi, cizgi;
};

// The colours come from the view's own palette, so the print follows the theme the grid is shown
// in.
Renkler renkler(const TcxGridTableView* v) {
    const QPalette p = v->palette();
    Renkler r;
    r.baslik = p.color(QPalette::Button);
    r.baslikYazi = p.color(QPalette::ButtonText);
    r.icerikYazi = p.color(QPalette::Text);
    r.tek = p.color(QPalette::AlternateBase);
    r.cift = p.color(QPalette::Base);
    r.alt = p.color(QPalette::Window);
    r.altYazi = p.color(QPalette::WindowText);
    r.cizgi = p.color(QPalette::Mid);
    return r;
}

report::TextView* memo(report::Band* b, const QString& ad, double sol, double ust, double en, double boy,
                       const QString& metin, bool ifade) {
    auto* t = b->add<report::TextView>(ad);
    t->Left = sol;
    t->Top = ust;
    // A very narrow or negative width is raised to 0.1 mm, so the memo keeps a positive width.
    t->Width = std::max(0.1, en);
    t->Height = boy;
    t->Text = metin;
    // Captions and typed texts pass false here: a bracket in them is then printed as it stands and
    // not evaluated as an expression.
    t->AllowExpressions = ifade;
    t->WordWrap = false;
    return t;
}

// Sides can be switched off singly, so that two adjoining memos look like one box or a memo shows
// just a line.
void cerceve(report::ReportView* v, const QColor& renk, bool sol = true, bool ust = true, bool sag = true,
             bool alt = true) {
    v->Frame.Left = sol;
    v->Frame.Top = ust;
    v->Frame.Right = sag;
    v->Frame.Bottom = alt;
    v->Frame.Color = renk;
    v->Frame.WidthMm = 0.2;
}

} // namespace

TcxGridFrPrinter::TcxGridFrPrinter(QObject* Owner)
    : QObject(Owner), fReport(new report::Report), fDataSet(new report::UserDataSet) {
    fDataSet->Name = QStringLiteral("TableData");
    fDataSet->UserName = QStringLiteral("TableData");
    fDataSet->Enabled = false; // only this report's data: never found through the global list
    fDataSet->RangeEnd = report::reLast;
    // frxKayitNo counts rows of the filtered list, not records of the view; alanDegeri turns it
    // into a record index.
    fDataSet->OnFirst = [this] { frxKayitNo = 0; };
    fDataSet->OnNext = [this] { ++frxKayitNo; };
    fDataSet->OnPrior = [this] { --frxKayitNo; };
    // With 3 filtered rows the end is reported at row 3, since 3 - 1 < 3, and not yet at row 2. An
    // empty list gives -1 < 0 and ends at once, as does a missing view.
    fDataSet->OnCheckEOF = [this] {
        const TcxGridTableView* v = Gorunum();
        return !v || v->FilteredRecordCount() - 1 < frxKayitNo;
    };
    fDataSet->OnGetValue = [this](const QString& alan, int) { return alanDegeri(alan); };
    fSecenekler = {gysRaporBasligi, gysFiltreKriteri, gysNakliYekunSatiri, gysSayfaNumarasi, gysRaporTarihi,
                   gysVadeAraligi,  gysSistemTarihi,  gysFirmaAdi,         gysLogo};
}

TcxGridFrPrinter::~TcxGridFrPrinter() = default;

// The active view of the grid goes before a view set directly. It is looked up anew on each call,
// and the result can be null, which the callers check.
TcxGridTableView* TcxGridFrPrinter::Gorunum() const {
    if (fGrid && fGrid->ActiveView()) return fGrid->ActiveView();
    return fView;
}

QVariant TcxGridFrPrinter::alanDegeri(const QString& Alan) const {
    const TcxGridTableView* v = Gorunum();
    // A row outside the filtered list gives an empty value, also when the list has become shorter
    // since the report was started.
    if (!v || frxKayitNo < 0 || frxKayitNo >= v->FilteredRecordCount()) return {};
    auto it = fAlanlar.constFind(Alan);
    if (it == fAlanlar.constEnd()) {
        // A name of no field: the number in it picks the column ("G" for a grouped one).
        const bool grup = Alan.startsWith(QLatin1Char('G'), Qt::CaseInsensitive);
        // "G1" gives the second grouped column and "4" the fifth visible one. A number outside the
        // snapshot prints nothing and is not remembered.
        const int sira = Donusumler::MetniTamsayiyaCevir(Alan);
        const QList<TcxGridColumn*>& liste = grup ? fGruplar : fSutunlar;
        if (sira < 0 || sira >= liste.size()) return {};
        // The column and the lookup test are stored under the name, so the text is parsed and the
        // editor type examined once per field and not for every row.
        it = fAlanlar.insert(Alan, {liste[sira], dynamic_cast<TcxLookupComboBoxProperties*>(
                                                     liste[sira]->Properties()) != nullptr});
    }
    TcxGridColumn* c = it->Sutun;
    const int kayit = v->FilteredRecordIndex(frxKayitNo);
    // A lookup column's stored value is a key, and a text handler may show something quite
    // different from the value; both therefore print the text seen in the grid. Other columns hand
    // over the raw value, so that number formats and totals can work with it.
    if (it->Gorunen || c->OnGetDisplayText) return v->DisplayText(kayit, c->Index());
    return raporDegeri(v->Value(kayit, c->Index()));
}

// Fixes which columns the field names stand for. Three visible columns and one grouped column give
// the fields "0", "1", "2" and "G0". The names are positions, so the snapshot has to be taken
// again after columns are moved, shown, hidden or regrouped.
void TcxGridFrPrinter::veriSetiniKur(TcxGridTableView* v) {
    fSutunlar.clear();
    for (int i = 0; i < v->VisibleColumnCount(); ++i)
        fSutunlar.append(v->VisibleColumns(i));
    fGruplar.clear();
    for (int i = 0; i < v->Groups().GroupedColumnCount(); ++i)
        fGruplar.append(v->Groups().GroupedColumns(i));
    QStringList alanlar;
    for (int i = 0; i < fSutunlar.size(); ++i)
        alanlar.append(QString::number(i));
    for (int i = 0; i < fGruplar.size(); ++i)
        alanlar.append(QStringLiteral("G%1").arg(i));
    fDataSet->Fields = alanlar;
    // The remembered names still point to the columns of the previous snapshot; kept, "0" could
    // print a column that now stands elsewhere.
    fAlanlar.clear();
}

// Connects a finished design to this view's rows. The design must have a data band that names the
// data set "TableData", in any letter case; without one, or without a view, it returns false and
// changes neither the report nor the column snapshot.
bool TcxGridFrPrinter::TasarimaBagla(report::Report& Rapor) {
    TcxGridTableView* v = Gorunum();
    if (!v) return false;
    QList<report::Band*> bantlar;
    for (const auto& sayfa : Rapor.pages())
        for (const auto& b : sayfa->bands())
            if (report::isDataBand(b->Kind) &&
                b->DataSetName.compare(fDataSet->UserName, Qt::CaseInsensitive) == 0)
                bantlar.append(b.get());
    if (bantlar.isEmpty()) return false;
    // The fields have to be set before the report gets the data set, since the design's memos
    // refer to them by name.
    veriSetiniKur(v);
    VeriSetiniBagla(Rapor);
    for (report::Band* b : bantlar)
        b->DataSet = fDataSet.get();
    return true;
}

void TcxGridFrPrinter::VeriSetiniBagla(report::Report& Rapor) {
    // A list printed before may have left its own rows under the same name.
    while (report::ReportDataSet* eski = Rapor.dataSets().find(fDataSet->UserName)) {
        // Reaching this printer's own set ends the search, so a repeated call neither removes it
        // nor adds it a second time.
        if (eski == fDataSet.get()) break;
        Rapor.dataSets().remove(eski);
    }
    if (!Rapor.dataSets().find(fDataSet->UserName)) Rapor.dataSets().add(fDataSet.get());
}

// Builds the whole layout from the current state of the view. It starts from an empty report, so
// it can be called again after the view, title or options have changed. Without a view it returns
// before touching the old layout.
void TcxGridFrPrinter::Hazirla() {
    TcxGridTableView* v = Gorunum();
    if (!v) return;
    report::Report& r = *fReport;
    r.clear();
    r.dataSets().clear();
    r.dataSets().add(fDataSet.get());
    // The page footer prints the total number of pages, which is known only after the pages have
    // been laid out once.
    r.DoublePass = true;

    veriSetiniKur(v);

    report::ReportPage* page = r.addPage(QStringLiteral("Page1"));
    page->LeftMargin = 15;
    page->RightMargin = 10;
    page->TopMargin = 10;
    page->BottomMargin = 15;
    int toplamGenislik = 0;
    for (TcxGridColumn* c : fSutunlar)
        toplamGenislik += c->Width();
    // The printable width in pixels, the unit of the grid's column widths: paper 210 mm wide less
    // margins of 15 and 10 leaves 185 mm. It is a lambda because the paper width has to be read
    // again once the page is turned.
    auto yaziAlani = [&] {
        return std::round(PikselCm * (page->PaperWidth - page->LeftMargin - page->RightMargin) / 10.0);
    };
    // The factor from grid width to paper width: columns of 1000 pixels on a printable width of
    // 700 give 0.7. With no width to divide by it stays 1.
    fOran = toplamGenislik > 0 ? yaziAlani() / toplamGenislik : 1.0;
    if (YatayGerekir(fOran)) {
        page->setOrientation(report::Orientation::Landscape);
        fOran = toplamGenislik > 0 ? yaziAlani() / toplamGenislik : 1.0;
    }
    // Read only now, after the orientation is settled; the places of all memos below are derived
    // from it.
    const double W = page->contentWidth();
    // Column places on paper (mm): grid width × scale, the last one to the printable edge.
    QList<double> sol, en;
    double x = 0;
    for (int i = 0; i < fSutunlar.size(); ++i) {
        // Widths are cut to whole pixels, so the remainders add up; the last column takes them and
        // ends at the edge. With W = 185 and earlier columns ending at 150 it gets 35 mm, and at
        // least 0.1 when nothing is left.
        const double w =
            i == fSutunlar.size() - 1 ? std::max(0.1, W - x) : mm(std::trunc(fSutunlar[i]->Width() * fOran));
        sol.append(x);
        en.append(w);
        x += w;
    }

    const Renkler renk = renkler(v);
    QFont font = v->Site() ? v->Site()->font() : v->font();
    // The font shrinks with the columns but is not enlarged with them: 9 points at 0.8 give 7.2,
    // cut to 7, and 8 points at 0.4 are held at 4. A font sized in pixels reports a point size of
    // -1 and is left alone.
    if (fOran <= 1 && font.pointSizeF() > 0)
        font.setPointSizeF(std::max(4.0, std::trunc(font.pointSizeF() * fOran)));
    auto ortak = [&](report::TextView* t) {
        t->Font = font;
        return t;
    };
    // Has to be applied after ortak, which replaces the whole font and would undo the size and
    // weight set here.
    auto boyut = [](report::TextView* t, double pt, bool kalin = false) {
        t->Font.setPointSizeF(pt);
        t->Font.setBold(kalin);
        return t;
    };

    // ---- title block
    report::Band* baslik = page->addBand(report::BandKind::ReportTitle, QStringLiteral("ReportTitle1"));
    // A provisional height; the real one is set at the end of the title block, when it is known
    // which parts are present.
    baslik->Height = 30;
    baslik->Stretched = true;
    // The option alone is not enough: an empty text would leave a label without a value, so both
    // are required.
    const bool tarihVar = fSecenekler.contains(gysRaporTarihi) && !fRaporTarihi.isEmpty();
    const bool vadeVar = fSecenekler.contains(gysVadeAraligi) && !fVadeAraligi.isEmpty();
    if (fSecenekler.contains(gysLogo)) {
        auto* logo = baslik->add<report::PictureView>(QStringLiteral("Logo"));
        logo->Left = 0;
        logo->Top = 0;
        logo->Width = 32;
        logo->Height = 20;
        logo->Center = true;
        cerceve(logo, renk.cizgi);
        // Without a picture file the framed box stays empty and the rest of the title keeps its
        // place.
        if (!fResimDosyasi.isEmpty() && QFileInfo::exists(fResimDosyasi)) logo->Picture.load(fResimDosyasi);
        memo(baslik, QStringLiteral("LogoBosluk"), 32, 0, 2, 20, QString(), false);
    }
    if (fSecenekler.contains(gysFirmaAdi)) {
        auto* t =
            boyut(ortak(memo(baslik, QStringLiteral("FirmaAdi"), 34, 0, W - 34, 5, fFirmaAdi, false)), 9);
        t->Alignment = Qt::AlignCenter;
        t->FillColor = renk.baslik;
        t->TextColor = renk.baslikYazi;
        cerceve(t, renk.cizgi);
    }
    // The room of the date block at the right, 13 mm of labels and 39 of values. With W = 185 the
    // title runs from 34 to 131, the gap to 133, the labels to 146 and the values to 185. Without
    // dates the title reaches 183.
    const double sagBlok = (tarihVar || vadeVar) ? 13 + 39 : 0;
    if (fSecenekler.contains(gysRaporBasligi)) {
        auto* t = boyut(ortak(memo(baslik, QStringLiteral("RaporBasligi"), 34, 7, W - 34 - 2 - sagBlok, 13,
                                   fRaporBasligi, false)),
                        10);
        t->Alignment = Qt::AlignCenter;
        t->WordWrap = true;
        t->FillColor = renk.baslik;
        t->TextColor = renk.baslikYazi;
        cerceve(t, renk.cizgi);
        memo(baslik, QStringLiteral("BaslikBosluk"), W - sagBlok - 2, 7, 2, 13, QString(), false);
    }
    if (tarihVar || vadeVar) {
        // Labels and values are two memos of matching lines, filled in the same order, so that
        // each value stands beside its label.
        QStringList etiket, deger;
        if (tarihVar) {
            etiket.append(QStringLiteral("Tarih :"));
            deger.append(fRaporTarihi);
        }
        if (vadeVar) {
            etiket.append(QStringLiteral("Vade :"));
            deger.append(fVadeAraligi);
        }
        auto* e = boyut(ortak(memo(baslik, QStringLiteral("TarihEtiket"), W - 52, 7, 13, 13,
                                   etiket.join(QLatin1Char('\n')), false)),
                        9);
        e->Alignment = Qt::AlignRight | Qt::AlignVCenter;
        e->FillColor = renk.baslik;
        e->TextColor = renk.baslikYazi;
        // The right side is left open here and the left side of the values below, so the two memos
        // read as one box.
        cerceve(e, renk.cizgi, true, true, false, true);
        auto* d = boyut(ortak(memo(baslik, QStringLiteral("TarihDeger"), W - 39, 7, 39, 13,
                                   deger.join(QLatin1Char('\n')), false)),
                        9);
        d->Alignment = Qt::AlignLeft | Qt::AlignVCenter;
        d->FillColor = renk.baslik;
        d->TextColor = renk.baslikYazi;
        cerceve(d, renk.cizgi, false, true, true, true);
    }
    double t = (tarihVar || vadeVar || fSecenekler.contains(gysLogo) ||
                fSecenekler.contains(gysRaporBasligi) || fSecenekler.contains(gysFirmaAdi))
                   ? 22
                   : 0;
    const QString filtre = v->Filtering().FilterCaption();
    const bool ozel = fSecenekler.contains(gysOzelKriterler) && !fOzelKriter.isEmpty();
    const bool filtreli = fSecenekler.contains(gysFiltreKriteri) && !filtre.isEmpty();
    // The criteria stand at t. With a title block they lie at 22, t becomes 26 and the band 29 mm
    // high; without one they lie at 0 and the band is 7 high. A title block alone goes back to 20
    // and gives 23.
    if (ozel || filtreli) {
        QStringList satirlar;
        if (ozel) satirlar.append(QStringLiteral("Kriterler\t:\t") + fOzelKriter);
        if (filtreli) satirlar.append(QStringLiteral("Filtreler\t:\t") + filtre);
        auto* k = boyut(ortak(memo(baslik, QStringLiteral("Kriterler"), 0, t, W, 4,
                                   satirlar.join(QLatin1Char('\n')), false)),
                        8);
        k->WordWrap = true;
        // The memo grows with a long filter text, and the band, being stretched, grows with it;
        // the 4 mm are only the starting height.
        k->Stretch = report::StretchMode::ActualHeight;
        k->FillColor = renk.baslik;
        k->TextColor = renk.icerikYazi;
        cerceve(k, renk.cizgi);
        t += 4;
    } else if (t > 0) {
        t = 20;
    }
    if (t > 0) memo(baslik, QStringLiteral("BaslikAlt"), 0, t, W, 3, QString(), false);
    // With nothing to show, the band shrinks to 0.1 mm and takes practically no room.
    baslik->Height = t > 0 ? t + 3 : 0.1;

    // ---- page header on the following pages
    if (fSecenekler.contains(gysSayfaUstBilgisi)) {
        report::Band* ph = page->addBand(report::BandKind::PageHeader, QStringLiteral("PageHeader1"));
        ph->Height = 8;
        // The first page already carries the full title block.
        ph->PrintOnFirstPage = false;
        QString b = fRaporBasligi;
        // The Windows line end is replaced before the single \n; the other way round a stray \r
        // would stay in the one-line title.
        b.replace(QStringLiteral("\r\n"), QStringLiteral("  | "))
            .replace(QLatin1Char('\n'), QStringLiteral("  | "));
        auto ust = [&](const QString& ad, double sol_, double en_, const QString& m, bool kalin,
                       Qt::Alignment h) {
            auto* x_ = boyut(ortak(memo(ph, ad, sol_, 0, en_, 5, m, false)), 8, kalin);
            x_->Alignment = h | Qt::AlignTop;
            cerceve(x_, renk.cizgi, false, false, false, true);
        };
        // The free right edge, moving left as parts are placed. With W = 185 and both texts set,
        // the date part takes 138 to 185, the due part 92 to 138, and the title is left with 0 to
        // 92. The title keeps at least 29 mm.
        double sag = W;
        if (!fRaporTarihi.isEmpty()) {
            ust(QStringLiteral("UstTarih"), sag - 34, 34, fRaporTarihi, false, Qt::AlignLeft);
            ust(QStringLiteral("UstTarihEtiket"), sag - 34 - 13, 13, QStringLiteral("Tarih :"), true,
                Qt::AlignRight);
            sag -= 47;
        }
        if (!fVadeAraligi.isEmpty()) {
            ust(QStringLiteral("UstVade"), sag - 34, 34, fVadeAraligi, false, Qt::AlignLeft);
            ust(QStringLiteral("UstVadeEtiket"), sag - 34 - 12, 12, QStringLiteral("Vade :"), true,
                Qt::AlignRight);
            sag -= 46;
        }
        ust(QStringLiteral("UstBaslik"), 0, std::max(29.0, sag), b, false, Qt::AlignLeft);
    }

    // ---- column headers, carried totals, groups, rows, totals
    report::Band* sutunBaslik = nullptr;
    // A view that shows no header leaves sutunBaslik null, and the column loop then skips the
    // captions.
    if (v->ShowHeader()) {
        sutunBaslik = page->addBand(report::BandKind::ColumnHeader, QStringLiteral("ColumnHeader1"));
        sutunBaslik->Height = kSatir;
        sutunBaslik->Stretched = true;
    }
    report::Band* nakli = nullptr;
    if (fSecenekler.contains(gysNakliYekunSatiri)) {
        // A header of the whole list: kept off page 1, repeated at the top of every further page.
        nakli = page->addBand(report::BandKind::GroupHeader, QStringLiteral("Header1"));
        // A constant condition does not change from row to row, so the group is opened once and
        // spans the whole list.
        nakli->Condition = QStringLiteral("1");
        nakli->Height = kSatir;
        nakli->Stretched = true;
        nakli->ReprintOnNewPage = true;
        nakli->PrintOnFirstPage = false;
    }
    for (int i = 0; i < fGruplar.size(); ++i) {
        report::Band* g =
            page->addBand(report::BandKind::GroupHeader, QStringLiteral("GroupHeader%1").arg(i + 1));
        // A changed value of the grouped column starts a new header. The bands are added in
        // grouping order, outermost first, and their labels are indented by 10 mm per level.
        g->Condition = QStringLiteral("<TableData.\"G%1\">").arg(i);
        g->Height = 5;
        g->Stretched = true;
        QString etiket = QStringLiteral("+ ") + fGruplar[i]->Caption() + QStringLiteral(": ");
        auto* e = ortak(memo(g, QStringLiteral("GrupEtiket%1").arg(i), i * 10.0, 0, 1, 4, etiket, false));
        e->Font.setBold(true);
        // The bold font has to be set before this measurement, since bold text is wider. The value
        // memo starts where this width ends.
        e->Width = mm(QFontMetricsF(e->Font).horizontalAdvance(etiket)) + 1;
        auto* d = ortak(memo(g, QStringLiteral("Grup%1").arg(i), e->Left + e->Width, 0,
                             std::max(10.0, mm(fGruplar[i]->Width())), 4,
                             QStringLiteral("[TableData.\"G%1\"]").arg(i), true));
        d->Font.setBold(true);
        d->Stretch = report::StretchMode::ActualHeight;
    }
    report::Band* veri = page->addBand(report::BandKind::MasterData, QStringLiteral("MasterData1"));
    veri->DataSet = fDataSet.get();
    // The name goes with the pointer because TasarimaBagla finds the data bands of a design by
    // this name.
    veri->DataSetName = fDataSet->UserName;
    veri->Height = kSatir;
    veri->Stretched = true;
    // "When the line number is even: the odd-row colours", as the grid paints them.
    // White is the paper: nothing to paint for it.
    veri->EvenLineColor = renk.tek == QColor(Qt::white) ? QColor() : renk.tek;
    veri->OddLineColor = renk.cift == QColor(Qt::white) ? QColor() : renk.cift;
    veri->EvenLineTextColor = renk.icerikYazi;
    veri->OddLineTextColor = renk.icerikYazi;
    report::Band* altBant = nullptr;
    if (v->ShowFooter()) {
        altBant = page->addBand(report::BandKind::ColumnFooter, QStringLiteral("Footer1"));
        altBant->Height = kSatir;
        altBant->Stretched = true;
    }

    double nakliEtiketEn = -1;
    bool toplamGoruldu = false;
    for (int i = 0; i < fSutunlar.size(); ++i) {
        TcxGridColumn* c = fSutunlar[i];
        QString bicim;
        const bool para = sayiBicimi(c, &bicim);
        TcxSummaryKind tur = skNone;
        int altSira = -1;
        // The first summary of the column wins; further ones on the same column are not printed.
        // altSira is set even for a summary of kind skNone, which marks a footer written by the
        // screen.
        for (int s = 0; s < int(v->FooterSummaryItems().size()); ++s)
            if (v->FooterSummaryItems()[size_t(s)].Column == c) {
                tur = v->FooterSummaryItems()[size_t(s)].Kind;
                altSira = s;
                break;
            }
        // The totals as the grid's footer shows them: the summary's own format first; a count is
        // a count, whatever the column holds.
        QString altBicim = bicim;
        bool altSayi = para;
        // A money column summed without a format of its own keeps the column's pattern; a count
        // without one prints as a plain number, so 12 rows do not appear as 12.00.
        if (altSira >= 0) {
            const TcxGridSummaryItem& oge = v->FooterSummaryItems()[size_t(altSira)];
            if (!oge.Format.isEmpty()) {
                altBicim = oge.Format;
                altSayi = true;
            } else if (oge.Kind == skCount) {
                altSayi = false;
            }
        }
        // Only the horizontal part is taken over, because each memo adds its own vertical
        // alignment.
        const Qt::Alignment hiza = c->Alignment() & Qt::AlignHorizontal_Mask;
        if (sutunBaslik) {
            QString baslikMetni = c->Caption();
            baslikMetni.replace(QLatin1Char('_'), QLatin1Char(' '));
            auto* h = ortak(memo(sutunBaslik, QStringLiteral("Baslik%1").arg(i), sol[i], 0, en[i], 5,
                                 baslikMetni, false));
            h->Font.setBold(true);
            h->Alignment = hiza | Qt::AlignVCenter;
            h->WordWrap = true;
            h->Stretch = report::StretchMode::ActualHeight;
            h->FillColor = renk.baslik;
            h->TextColor = renk.baslikYazi;
            cerceve(h, renk.cizgi);
        }
        // Picture columns need a picture object; a text memo would print the value as text. The
        // field is again the column's position.
        if (dynamic_cast<TcxImageProperties*>(c->Properties())) {
            auto* p = veri->add<report::PictureView>(QStringLiteral("Alan%1").arg(i));
            p->Left = sol[i];
            p->Width = en[i];
            p->Height = kSatir;
            p->DataSet = fDataSet.get();
            p->DataSetName = fDataSet->UserName;
            p->DataField = QString::number(i);
        } else {
            auto* d = ortak(memo(veri, QStringLiteral("Alan%1").arg(i), sol[i], 0, en[i], 1,
                                 QStringLiteral("[TableData.\"%1\"]").arg(i), true));
            d->Height = kSatir;
            d->Alignment = hiza | Qt::AlignVCenter;
            d->WordWrap = dynamic_cast<TcxMemoProperties*>(c->Properties()) ||
                          dynamic_cast<TcxRichEditProperties*>(c->Properties()) ||
                          (dynamic_cast<TcxLabelProperties*>(c->Properties()) &&
                           dynamic_cast<TcxLabelProperties*>(c->Properties())->WordWrap);
            d->Stretch = report::StretchMode::ActualHeight;
            // A zero leaves its cell blank; the totals below do not set this.
            d->HideZeros = true;
            d->TextColor = renk.icerikYazi;
            // A column printed by its shown text (lookups, a text handler) is formatted already.
            const bool gorunenMetin =
                c->OnGetDisplayText || dynamic_cast<TcxLookupComboBoxProperties*>(c->Properties());
            // alanDegeri returns text for these columns, so a number format must not be laid over
            // it.
            if (para && !gorunenMetin) sayiBicimiVer(d, bicim);
            cerceve(d, renk.cizgi);
        }
        QString toplam = toplamIfadesi(tur, i);
        // True for the expressions of toplamIfadesi; yaziliAltDeger sets it to false for plain
        // text, so that the text is not evaluated.
        bool toplamIfade = true;
        // A footer the screen writes itself: its value as it stands now.
        if (tur == skNone && altSira >= 0)
            toplam = yaziliAltDeger(v->FooterSummaryValue(altSira), altSayi, toplamIfade);
        // A column without a total gets a cell with empty text, which keeps the footer's frame and
        // fill unbroken across the page.
        if (altBant) {
            auto* f = ortak(
                memo(altBant, QStringLiteral("Toplam%1").arg(i), sol[i], 0.5, en[i], 4, toplam, toplamIfade));
            f->Font.setBold(true);
            f->Alignment = hiza | Qt::AlignVCenter;
            f->FillColor = renk.alt;
            f->TextColor = renk.altYazi;
            f->Stretch = report::StretchMode::ActualHeight;
            if (altSayi) sayiBicimiVer(f, altBicim);
            cerceve(f, renk.cizgi);
        }
        if (nakli) {
            // The label may use the space left of the first total. With columns starting at 0, 20,
            // 60 and 90 and the first total in the third, it is 60 mm wide, and the third and
            // fourth columns get cells. A total in the first column leaves no space, so
            // nakliEtiketEn stays -1 and no label is made.
            if (tur != skNone && !toplamGoruldu && i > 0) nakliEtiketEn = sol[i];
            if (tur != skNone) toplamGoruldu = true;
            if (toplamGoruldu) {
                auto* n =
                    ortak(memo(nakli, QStringLiteral("Nakli%1").arg(i), sol[i], 0.5, en[i], 4, toplam, true));
                n->Font.setBold(true);
                n->Alignment = hiza | Qt::AlignVCenter;
                n->Stretch = report::StretchMode::MaxHeight;
                if (altSayi) sayiBicimiVer(n, altBicim);
                cerceve(n, renk.cizgi);
            }
        }
    }
    if (nakli && nakliEtiketEn > 0) {
        auto* e = ortak(
            memo(nakli, QStringLiteral("NakliYekun"), 0, 0.5, nakliEtiketEn, 4, NakliYekunMetni, false));
        e->Font.setBold(true);
        e->Alignment = Qt::AlignCenter;
        cerceve(e, renk.cizgi);
    }

    // ---- page footer
    report::Band* pf = page->addBand(report::BandKind::PageFooter, QStringLiteral("PageFooter1"));
    pf->Height = 9;
    // Each part has just a line above it, so the three side by side draw one rule across the page:
    // with W = 185 they cover 0 to 29, 29 to 156 and 156 to 185.
    auto alt = [&](const QString& ad, double sol_, double en_, const QString& m, bool ifade,
                   Qt::Alignment h) {
        auto* x_ = boyut(ortak(memo(pf, ad, sol_, 3, en_, 4.5, m, ifade)), 8);
        x_->Alignment = h | Qt::AlignVCenter;
        cerceve(x_, renk.cizgi, false, true, false, false);
    };
    // The time is written as fixed text when the layout is built, so all pages carry the same
    // moment; printing the same layout later does not renew it.
    alt(QStringLiteral("SistemTarihi"), 0, 29,
        QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")), false, Qt::AlignLeft);
    alt(QStringLiteral("AltFirmaAdi"), 29, W - 58, fFirmaAdi, false, Qt::AlignHCenter);
    // The one footer text that is evaluated, because the page numbers are filled in by the report.
    alt(QStringLiteral("SayfaNo"), W - 29, 29, QStringLiteral("Sayfa [Page#] / [TotalPages#]"), true,
        Qt::AlignRight);
}

} // namespace GridYazdir
