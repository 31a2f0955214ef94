/*
 * Reads, writes, searches, totals and rearranges the cells of a grid view through its columns.
 * Readers fetch the stored value through one bounds-checked function and convert it, and
 * GridHucreYaz converts a value to the column's type before storing it. Two kinds of index run
 * through the code: a record is a position in the data, a row is a position on display, and
 * RowRecordIndex leads from row to record, negative for a row without one. Functions that write or
 * move cells first store an open editor's value where it could clash with their own change.
 * Changes to many cells are bracketed by BeginUpdate and EndUpdate.
 */
#include "ui/framework/cxGridUtils.h"

#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "platform/types/FormatFloat.h"
#include "platform/types/FormatSettings.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridFormat.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/MurvaExpress.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>
#include <algorithm>

using namespace Donusumler;
using namespace Kitaplik;

namespace {

// Record -1 stands for the focused one. Without a column or view the -1 is passed through, and
// callers reject it by their range check.
int GercekKayit(TcxGridColumn* Sutun, int Kayit) {
    return Kayit == -1 && Sutun && Sutun->GridView() ? Sutun->GridView()->FocusedRecordIndex() : Kayit;
}

// The stored value; Null for no column or a record outside the view.
Variant HamDeger(TcxGridColumn* Sutun, int Kayit) {
    if (!Sutun || !Sutun->GridView()) return Variant::null();
    Kayit = GercekKayit(Sutun, Kayit);
    if (Kayit < 0 || Kayit >= Sutun->GridView()->RecordCount()) return Variant::null();
    return Sutun->GridView()->Value(Kayit, Sutun->Index());
}

bool SifirGizlenir(TcxGridColumn* Sutun) {
    auto* p = Sutun->Properties();
    // A column without properties gives false, since dynamic_cast of a null pointer is null.
    return dynamic_cast<TcxCurrencyEditProperties*>(p) || dynamic_cast<TcxSpinEditProperties*>(p);
}

QString DegerTipiKucuk(TcxGridColumn* Sutun) {
    return Sutun->ValueType().toLower();
}

// Expects the name in lower case, as DegerTipiKucuk returns it. "largeint" is absent because
// GridHucreYaz stores it through a 64-bit conversion.
bool TamsayiTipi(const QString& t) {
    static const QStringList tipler = {QStringLiteral("integer"),  QStringLiteral("smallint"),
                                       QStringLiteral("word"),     QStringLiteral("byte"),
                                       QStringLiteral("shortint"), QStringLiteral("longword"),
                                       QStringLiteral("autoinc"),  QStringLiteral("cardinal")};
    return tipler.contains(t);
}

QList<TcxGridColumn*> TumSutunlar(TcxGridTableView* View) {
    QList<TcxGridColumn*> l;
    for (int i = 0; i < View->ColumnCount(); ++i)
        l.append(View->Columns(i));
    return l;
}

// Decides whether a written value may reveal a hidden column: Null, a blank date, a zero number
// and an empty text do not count as filled. Dates are tested before numbers so that they go by
// TarihBosMu.
bool DegerDolu(const Variant& v) {
    if (v.isNullOrEmpty()) return false;
    if (v.isDate()) return !TarihBosMu(v.toDateTime());
    if (v.isNumeric()) return v.type() == varCurrency ? v.toCurrency() != Currency() : v.toDouble() != 0;
    if (v.isText()) return !v.toString().isEmpty();
    return true;
}

// Compares case-sensitively, so both texts must already have gone through AramaBicimi. For the
// words "ali veli", the cell "ali kaya" matches gaKelimelerdenBiri but not gaTumKelimeler.
bool Eslesir(const QString& hucre, const QString& metin, int32_t tip) {
    switch (tip) {
    case gaIcerir:
        return hucre.contains(metin);
    case gaIleBaslar:
        return hucre.startsWith(metin);
    case gaEsittir:
        return hucre == metin;
    case gaIleBiter:
        return hucre.endsWith(metin);
    case gaKelimelerdenBiri:
    case gaTumKelimeler: {
        const QStringList kelimeler = MetniParcala(metin, QStringLiteral(" "), true);
        if (kelimeler.isEmpty()) return false;
        for (const QString& k : kelimeler) {
            const bool var = hucre.contains(k);
            if (tip == gaKelimelerdenBiri && var) return true;
            if (tip == gaTumKelimeler && !var) return false;
        }
        // Reaching the end means no word was found when one would do, or none was missing when all
        // were needed.
        return tip == gaTumKelimeler;
    }
    default:
        return false;
    }
}

// Brings cell and sought text to one form. Numeric texts are parsed and written again, so with "."
// for thousands and "," for decimals, "1.500" and "1500" compare equal.
QString AramaBicimi(const QString& s) {
    return KucukHarfTR(SayisalMetinMi(s) ? SayiMetniBicimle(s) : s);
}

} // namespace

// ---- readers -----------------------------------------------------------------------------------

QString GridHucreMetni(TcxGridColumn* Sutun, int Kayit) {
    const Variant v = HamDeger(Sutun, Kayit);
    if (v.isNullOrEmpty()) return QString();
    // Zero in a currency or spin column reads as empty text. Searching and GridKayitAlanlariBosMu
    // rely on this reader, so such a zero is treated as blank there too.
    if (v.isNumeric() && SifirGizlenir(Sutun) && v.toDouble() == 0) return QString();
    return VarToStr(v);
}

int GridHucreTamsayi(TcxGridColumn* Sutun, int Kayit) {
    // A missing column, a record out of range and an empty cell all arrive as Null, so the
    // converter's default covers the three alike; the other readers built on the Def converters
    // work the same way.
    return VarTamsayiDef(HamDeger(Sutun, Kayit));
}
Currency GridHucrePara(TcxGridColumn* Sutun, int Kayit) {
    return VarParaDef(HamDeger(Sutun, Kayit));
}
TDateTime GridHucreTarih(TcxGridColumn* Sutun, int Kayit) {
    const Variant v = HamDeger(Sutun, Kayit);
    return v.isNullOrEmpty() ? TDateTime() : v.toDateTime();
}
TDateTime GridHucreTarihDef(TcxGridColumn* Sutun, int Kayit) {
    return VarTarihDef(HamDeger(Sutun, Kayit));
}
long double GridHucreSayi(TcxGridColumn* Sutun, int Kayit) {
    return VarSayiDef(HamDeger(Sutun, Kayit));
}
bool GridHucreMantiksal(TcxGridColumn* Sutun, int Kayit) {
    return VarMantiksalDef(HamDeger(Sutun, Kayit));
}
double GridHucreDouble(TcxGridColumn* Sutun, int Kayit) {
    return VarDoubleDef(HamDeger(Sutun, Kayit));
}

Variant GridHucreDegeri(TcxGridColumn* Sutun, int Kayit) {
    // No column gives Null, while an empty cell gives an empty text, so a caller can tell the two
    // apart.
    if (!Sutun) return Variant::null();
    const Variant v = HamDeger(Sutun, Kayit);
    return v.isNullOrEmpty() ? Variant(QString()) : v;
}

// Returns the text as the view displays it, not the stored value. The range check is repeated
// because this path does not go through HamDeger.
QString GridHucreGorunenMetin(TcxGridColumn* Sutun, int Kayit) {
    if (!Sutun || !Sutun->GridView()) return QString();
    Kayit = GercekKayit(Sutun, Kayit);
    if (Kayit < 0 || Kayit >= Sutun->GridView()->RecordCount()) return QString();
    return Sutun->GridView()->DisplayText(Kayit, Sutun->Index());
}

// ---- writers -----------------------------------------------------------------------------------

void GridDuzenlemeyiKaydet(TcxGridTableView* View) {
    if (!View) return;
    QTableView* t = View->Site();
    // The widget at the current index is the open editor; when there is none, nothing has to be
    // stored. The slots are called by name because they are protected in Qt, and commitData must
    // come first or the typed value would be lost on closing.
    if (QWidget* e = t->indexWidget(t->currentIndex())) {
        // The view's own slots store the editor's value and close it, as leaving the cell does.
        QMetaObject::invokeMethod(t, "commitData", Q_ARG(QWidget*, e));
        QMetaObject::invokeMethod(t, "closeEditor", Q_ARG(QWidget*, e),
                                  Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
    }
}

// Stores a value in the type the column declares, so that later reads, sorting and sums meet one
// type. A missing column or view, or a record out of range, leaves the grid's cells without the
// new value and raises no error.
void GridHucreYaz(TcxGridColumn* Sutun, int Kayit, const Variant& Deger, bool BosIseNull, bool GorunurYap) {
    if (!Sutun || !Sutun->GridView()) return;
    TcxGridTableView* v = Sutun->GridView();
    // An editor left open could later store its old text over the new value. Record -1 is resolved
    // after this step, so it means the record focused once the edit is stored.
    GridDuzenlemeyiKaydet(v);
    Kayit = GercekKayit(Sutun, Kayit);
    if (Kayit < 0 || Kayit >= v->RecordCount()) return;
    Variant yeni;
    // With BosIseNull a Null is stored unchanged. Otherwise it goes through the conversion for the
    // column's type and becomes that converter's default; date columns are the exception, where a
    // blank date is stored as Null again.
    if (Deger.isNull() && BosIseNull) {
        yeni = Variant::null();
    } else {
        const QString t = DegerTipiKucuk(Sutun);
        if (t == u"datetime" || t == u"date" || t == u"time" || t == u"timestamp") {
            const TDateTime d = VarTarihDef(Deger);
            yeni = TarihBosMu(d) ? Variant::null() : Variant(d);
        } else if (t == u"currency" || t == u"fmtbcd" || t == u"bcd") {
            yeni = Variant(VarParaDef(Deger));
        } else if (t == u"string" || t == u"widestring" || t == u"memo" || t == u"widememo") {
            yeni = Variant(VarToStr(Deger));
        } else if (TamsayiTipi(t)) {
            yeni = Variant(VarTamsayiDef(Deger));
        } else if (t == u"boolean") {
            yeni = Variant(VarMantiksalDef(Deger));
        } else if (t == u"largeint") {
            yeni = Variant::fromInt64(VarInt64Def(Deger));
        } else if (t == u"float" || t == u"single" || t == u"double" || t == u"extended") {
            yeni = Variant(double(VarSayiDef(Deger)));
        } else {
            // For a type name not listed above the value is stored without conversion.
            yeni = Deger;
        }
    }
    v->SetValue(Kayit, Sutun->Index(), yeni);
    // Tests the converted value, not the argument. Writing 0 or an empty text leaves a hidden
    // column hidden, and a visible column is never hidden here.
    if (GorunurYap && !Sutun->Visible() && DegerDolu(yeni)) Sutun->SetVisible(true);
}

void GridHucreParaYaz(TcxGridColumn* Sutun, int Kayit, bool SifirsaYazma, bool GorunurYap, Currency Deger) {
    // Skipping keeps the old content: a cell holding 50 still holds 50 after a call with zero.
    if (SifirsaYazma && Deger == Currency()) return;
    GridHucreYaz(Sutun, Kayit, Variant(Deger), false, GorunurYap);
}

static void IsaretleriYaz(TcxGridTableView* View, TcxGridColumn* Sutun, bool Deger) {
    if (!View || !Sutun) return;
    // Writing to a sorted column could move rows while the loop walks them; the bracket holds
    // re-arranging back until the end. The loop goes by displayed rows, so a record that has no
    // row keeps its mark.
    View->BeginUpdate();
    for (int r = 0; r < View->RowCount(); ++r) {
        const int k = View->RowRecordIndex(r);
        if (k >= 0) GridHucreYaz(Sutun, k, Variant(Deger));
    }
    View->EndUpdate();
}

void GridTumunuIsaretle(TcxGridTableView* View, TcxGridColumn* Sutun) {
    IsaretleriYaz(View, Sutun, true);
}
void GridIsaretleriKaldir(TcxGridTableView* View, TcxGridColumn* Sutun) {
    IsaretleriYaz(View, Sutun, false);
}

// Satir picks only the source, the row above it; the target is the focused record. With Satir 5,
// row 4 is read. The first row, and a row above without a record, give no source and nothing is
// copied.
void GridUstSatirdanKopyala(TcxGridColumn* Sutun, int Satir) {
    if (!Sutun || !Sutun->GridView()) return;
    TcxGridTableView* v = Sutun->GridView();
    v->BeginUpdate();
    if (Satir == -1) Satir = v->FocusedRowIndex();
    GridDuzenlemeyiKaydet(v);
    const int ust = Satir >= 1 ? v->RowRecordIndex(Satir - 1) : -1;
    const int odak = v->FocusedRecordIndex();
    if (ust >= 0 && odak >= 0 && ust != odak) {
        // Blank goes by GridHucreMetni, so a source holding only spaces, or a hidden zero, writes
        // Null to the target.
        const bool dolu = !GridHucreMetni(Sutun, ust).trimmed().isEmpty();
        if (DegerTipiKucuk(Sutun) != u"datetime")
            GridHucreYaz(Sutun, odak, dolu ? GridHucreDegeri(Sutun, ust) : Variant::null());
        else
            GridHucreYaz(Sutun, odak, dolu ? Variant(GridHucreTarih(Sutun, ust)) : Variant::null());
        // Only an actual copy is announced, first to the column's handler and then to the view's,
        // when the new value is already stored.
        if (Sutun->OnEditValueChanged) Sutun->OnEditValueChanged(Sutun);
        if (v->OnEditValueChanged) v->OnEditValueChanged(v, Sutun);
    }
    v->EndUpdate();
}

void GridTemizle(TcxGridTableView* View) {
    if (View) View->SetRecordCount(0);
}

// ---- searching ---------------------------------------------------------------------------------

bool SayisalMetinMi(const QString& Metin) {
    // The separators come from the current format settings, so the same text can be numeric under
    // one setting and not under another. A minus sign is not accepted: "-5" is compared as plain
    // text.
    const TFormatSettings& fs = FormatSettings();
    return std::all_of(Metin.begin(), Metin.end(), [&](QChar c) {
        return (c >= u'0' && c <= u'9') || c == fs.DecimalSeparator || c == fs.ThousandSeparator;
    });
}

QString SayiMetniBicimle(const QString& Metin) {
    return SysUtils::FormatFloat(QStringLiteral("#.#"), MetniSayiyaCevir(Metin));
}

// Stops at the first matching column in the order of Sutunlar and writes Sonuc only on a match.
// Ayarlar.Metin must already be in the form of AramaBicimi. The range check also turns away the
// negative index of a row without a record.
bool GridKayitEslesiyorMu(int Kayit, const TGridAramaAyarlari& Ayarlar, TGridAramaSonucu& Sonuc) {
    if (!Ayarlar.View || Kayit < 0 || Kayit >= Ayarlar.View->RecordCount()) return false;
    for (TcxGridColumn* s : Ayarlar.Sutunlar) {
        if (!s) continue;
        if (Eslesir(AramaBicimi(GridHucreMetni(s, Kayit)), Ayarlar.Metin, Ayarlar.Tip)) {
            Sonuc.Bulundu = true;
            Sonuc.Kayit = Kayit;
            Sonuc.Sutun = s->Index();
            return true;
        }
    }
    return false;
}

// BaslangicSatiri is a displayed row, while Sonuc.Kayit is a record; in a sorted grid they differ,
// so a search that continues from a hit needs the record's row. An empty column list searches
// every column of the view.
bool GriddeAra(TcxGridTableView* View, const QList<TcxGridColumn*>& Sutunlar, TGridAramaSonucu& Sonuc,
               bool Odakla, int32_t Tip, bool Basa, int BaslangicSatiri, const QString& Metin) {
    Sonuc = TGridAramaSonucu();
    if (!View) return false;
    TGridAramaAyarlari a;
    a.View = View;
    a.Sutunlar = Sutunlar.isEmpty() ? TumSutunlar(View) : Sutunlar;
    a.Metin = AramaBicimi(Metin);
    a.Tip = Tip;
    const int bas = BaslangicSatiri < 1 ? 0 : BaslangicSatiri;
    const int son = View->RowCount();
    for (int r = bas; r < son && !Sonuc.Bulundu; ++r)
        GridKayitEslesiyorMu(View->RowRecordIndex(r), a, Sonuc);
    // Wraps around to the rows before the start. With 10 rows and start 4 the order is 4 to 9,
    // then 0 to 3. The min keeps a start past the end within the rows: start 15 leaves the first
    // loop idle and this one covers 0 to 9.
    for (int r = 0; Basa && r < std::min(bas, son) && !Sonuc.Bulundu; ++r)
        GridKayitEslesiyorMu(View->RowRecordIndex(r), a, Sonuc);
    if (Sonuc.Bulundu && Odakla) GridHucreOdakla(Sonuc.Kayit, View->Columns(Sonuc.Sutun), false, false);
    return Sonuc.Bulundu;
}

bool GriddeAraBastan(TcxGridTableView* View, const QList<TcxGridColumn*>& Sutunlar, TGridAramaSonucu& Sonuc,
                     const QString& Metin) {
    // Looks for a whole-cell match from the first row and focuses it, leaving the keyboard focus
    // alone.
    return GriddeAra(View, Sutunlar, Sonuc, true, gaEsittir, false, 0, Metin);
}

// ---- empty lines -------------------------------------------------------------------------------

bool GridKayitAlanlariBosMu(TcxGridTableView* View, int Kayit, const QList<TcxGridColumn*>& Sutunlar) {
    if (!View) return true;
    const QList<TcxGridColumn*> l = Sutunlar.isEmpty() ? TumSutunlar(View) : Sutunlar;
    // A null column or a hidden zero reads as empty text, so neither keeps the line from being
    // empty.
    return std::all_of(l.begin(), l.end(),
                       [&](TcxGridColumn* s) { return GridHucreMetni(s, Kayit).isEmpty(); });
}

// Looks at the stored values, so a zero in a currency column counts as content here, though
// GridKayitAlanlariBosMu takes it for blank. A line with nothing but a zero amount is therefore
// empty by that test and not by this one.
bool GridKayitHaricBosMu(TcxGridTableView* View, int Kayit, const QList<TcxGridColumn*>& Haric) {
    if (!View) return true;
    for (TcxGridColumn* s : TumSutunlar(View))
        if (!Haric.contains(s) && !VarToStr(HamDeger(s, Kayit)).isEmpty()) return false;
    return true;
}

bool GridBosSatirlariSil(TcxGridTableView* View, const QList<TcxGridColumn*>& Sutunlar) {
    if (!View) return true;
    // Runs from the end because deleting a record moves the later ones down: after record 3 is
    // deleted, the old 4 is 3, and a forward loop would skip it.
    for (int k = View->RecordCount() - 1; k >= 0; --k)
        if (GridKayitAlanlariBosMu(View, k, Sutunlar)) View->DeleteRecord(k);
    return true;
}

bool GridBosSatirlariSilHaric(TcxGridTableView* View, const QList<TcxGridColumn*>& Haric) {
    if (!View) return true;
    // Backwards for the same reason as in GridBosSatirlariSil, but with the test on stored values,
    // so lines holding a zero stay.
    for (int k = View->RecordCount() - 1; k >= 0; --k)
        if (GridKayitHaricBosMu(View, k, Haric)) View->DeleteRecord(k);
    return true;
}

// A grid without records is empty, and so is one whose lines have content in the excluded columns
// only.
bool GridBosMu(TcxGridTableView* View, const QList<TcxGridColumn*>& Haric) {
    if (!View) return true;
    for (int k = View->RecordCount() - 1; k >= 0; --k)
        if (!GridKayitHaricBosMu(View, k, Haric)) return false;
    return true;
}

bool GridSatirBosMu(TcxGridTableView* View, int Kayit, const QList<TcxGridColumn*>& Haric) {
    return GridKayitHaricBosMu(View, Kayit, Haric);
}

// ---- sums and checks ---------------------------------------------------------------------------

Currency GridToplamBulListe(TcxGridColumn* AnahtarSutun, const QList<Variant>& Degerler,
                            TcxGridColumn* TutarSutun) {
    // Adds the amounts of records whose key equals one of the values, over the records and not the
    // displayed rows. Keys 1, 2, 1 with amounts 10, 20, 30 and the value 1 give 40. A record is
    // added once even if its key is listed twice, and a blank key is compared as an empty text.
    Currency toplam;
    if (!AnahtarSutun || !TutarSutun || !AnahtarSutun->GridView()) return toplam;
    for (int k = 0; k < AnahtarSutun->GridView()->RecordCount(); ++k) {
        const Variant anahtar = GridHucreDegeri(AnahtarSutun, k);
        if (std::any_of(Degerler.begin(), Degerler.end(),
                        [&](const Variant& d) { return MurvaExpress::DegerlerAyni(anahtar, d); }))
            toplam += GridHucrePara(TutarSutun, k);
    }
    return toplam;
}

void GridToplamBul(TcxGridColumn* AnahtarSutun, const Variant& Deger, TcxGridColumn* TutarSutun,
                   Variant& Toplam) {
    Toplam = Variant(GridToplamBulListe(AnahtarSutun, {Deger}, TutarSutun));
}

// Made to be called in a row with one shared Tamam, which the caller sets to true first. Kosul is
// true when the field is faulty. The first fault in a visible column shows its notice and clears
// Tamam; later calls then stay silent and return true, so only one notice appears.
bool GridEksikBilgiKontrol(bool Kosul, TcxGridColumn* Sutun, int Kayit, const QString& Mesaj,
                           const QString& Baslik, bool Odakla, bool& Tamam) {
    if (Tamam && Sutun && Sutun->Visible() && Kosul) {
        Tamam = false;
        GridGecersizAlanMesaji(Sutun, Kayit, Odakla, Mesaj, Baslik);
    }
    return !Tamam;
}

// ---- moving, numbering, focusing ---------------------------------------------------------------

bool GridSatirlariDegistir(TcxGridTableView* View, int SatirA, int SatirB) {
    if (!View || SatirA < 0 || SatirB < 0 || SatirA >= View->RowCount() || SatirB >= View->RowCount())
        return false;
    // Both rows are turned into records before anything is written. The records keep their places
    // and only their values are exchanged, column by column; a row without a record refuses the
    // swap.
    const int a = View->RowRecordIndex(SatirA), b = View->RowRecordIndex(SatirB);
    if (a < 0 || b < 0) return false;
    View->BeginUpdate();
    for (int c = 0; c < View->ColumnCount(); ++c) {
        const Variant va = View->Value(a, c);
        View->SetValue(a, c, View->Value(b, c));
        View->SetValue(b, c, va);
    }
    View->EndUpdate();
    return true;
}

// Qt does not promise an order for selectedRows, and GridSeciliSatirlariTasi depends on ascending
// rows, hence the sort.
static QList<int> SeciliSatirlar(TcxGridTableView* View) {
    QList<int> l;
    for (const QModelIndex& i : View->Site()->selectionModel()->selectedRows())
        if (View->RowRecordIndex(i.row()) >= 0) l.append(i.row());
    std::sort(l.begin(), l.end());
    return l;
}

// Adds the whole row to the selection without clearing it, so repeated calls build up a multiple
// selection.
static void SatirSeciminiEkle(TcxGridTableView* View, int Satir) {
    QAbstractItemModel* m = View->Site()->model();
    View->Site()->selectionModel()->select(m->index(Satir, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// Each selected line changes places with the one Kaydir rows away; the lines between do not shift.
// Moving row 2 by 2 exchanges rows 2 and 4 and leaves row 3 alone.
void GridSeciliSatirlariTasi(TcxGridTableView* View, int Kaydir) {
    if (!View || Kaydir == 0) return;
    GridDuzenlemeyiKaydet(View);
    QList<int> secili = SeciliSatirlar(View);
    // Moving down starts at the lowest line. For rows 2 and 3 by 1, 3 goes to 4 and then 2 to 3;
    // in the other order the line from row 2 would be carried on to row 4.
    if (Kaydir > 0) std::reverse(secili.begin(), secili.end());
    QList<int> hedefler;
    for (int s : secili) {
        // Stops at the first line that cannot move, such as one at the edge; lines already moved
        // stay moved and only they are selected afterwards.
        if (!GridSatirlariDegistir(View, s, s + Kaydir)) break;
        hedefler.append(s + Kaydir);
    }
    if (hedefler.isEmpty()) return;
    View->SetFocusedRowIndex(hedefler.first());
    // Cleared after the focus is set, so the selection is rebuilt from the moved lines alone.
    View->ClearSelection();
    for (int h : hedefler)
        SatirSeciminiEkle(View, h);
}

// Numbers a record by its place on display, counting only rows that have a record. With a group
// row, then records 7 and 2, record 2 gets "2", or "2." with Noktali. If the record is not
// displayed, Metin keeps its content.
void GridSiraNoMetni2(TcxGridColumn* Sutun, int Kayit, QString& Metin, bool Noktali) {
    if (!Sutun || !Sutun->GridView()) return;
    TcxGridTableView* v = Sutun->GridView();
    int sira = 0;
    for (int r = 0; r < v->RowCount(); ++r) {
        const int k = v->RowRecordIndex(r);
        if (k < 0) continue;
        if (k == Kayit) {
            Metin = QString::number(sira + 1) + (Noktali ? QStringLiteral(".") : QString());
            return;
        }
        ++sira;
    }
}

void GridSiraNoMetni(TcxGridColumn* Sutun, int Satir, QString& Metin, bool Noktali) {
    if (!Sutun || !Sutun->GridView()) return;
    TcxGridTableView* v = Sutun->GridView();
    // Takes a displayed row where GridSiraNoMetni2 takes a record; a row without a record gets no
    // number and leaves Metin alone.
    if (Satir < 0 || Satir >= v->RowCount() || v->RowRecordIndex(Satir) < 0) return;
    int sira = 0;
    for (int r = 0; r < Satir; ++r)
        if (v->RowRecordIndex(r) >= 0) ++sira;
    Metin = QString::number(sira + 1) + (Noktali ? QStringLiteral(".") : QString());
}

void GridKayitOdakla(TcxGridTableView* View, int Kayit, bool GridOdakla) {
    if (!View) return;
    if (GridOdakla) MurvaExpress::GuvenliOdaklan(View->Site());
    // Missing records are created up to the one asked for: record 5 in a grid of 3 appends records
    // 3, 4 and 5.
    while (Kayit >= View->RecordCount())
        View->AppendRecord();
    View->ClearSelection();
    View->SetFocusedRecordIndex(Kayit);
}

void GridSatirSec(TcxGridTableView* View, int Satir, bool GridOdakla) {
    if (!View) return;
    if (GridOdakla) MurvaExpress::GuvenliOdaklan(View->Site());
    View->ClearSelection();
    const int n = View->RowCount();
    // Has to come before the clamp, whose upper bound would be -1 in an empty grid, below its
    // lower bound.
    if (n == 0) return;
    Satir = std::clamp(Satir, 0, n - 1);
    View->SetFocusedRowIndex(Satir);
}

void GridHucreOdakla(int Kayit, TcxGridColumn* Sutun, bool EditorAc, bool GridOdakla) {
    if (!Sutun || !Sutun->GridView()) return;
    TcxGridTableView* v = Sutun->GridView();
    // Noted before the editor is closed on the next line, so that a grid being edited goes on
    // editing in the new cell even without EditorAc.
    const bool acikti = v->Site()->indexWidget(v->Site()->currentIndex()) != nullptr;
    GridDuzenlemeyiKaydet(v);
    if (Kayit == -1) Kayit = v->FocusedRecordIndex();
    // Record and column are both focused before edit is called, since the editor opens at the
    // current index. Opening an editor also asks for the keyboard focus.
    GridKayitOdakla(v, Kayit, GridOdakla || EditorAc);
    v->SetFocusedColumn(Sutun);
    if (EditorAc || acikti) v->Site()->edit(v->Site()->currentIndex());
}

// ---- totals ------------------------------------------------------------------------------------

void GridYuruyenBakiye(TcxGridColumn* TutarSutunu, TcxGridColumn* BakiyeSutunu) {
    // Writes a running sum in display order: amounts 100, -30, 50 give balances 100, 70, 120. Both
    // columns must belong to the same view, as the balance is written through the view of the
    // amount column.
    if (!TutarSutunu || !BakiyeSutunu || !TutarSutunu->GridView()) return;
    TcxGridTableView* v = TutarSutunu->GridView();
    if (v->RecordCount() == 0) return;
    // Expanding the groups gives their lines rows, so they enter the sum; the balance runs on
    // across group borders.
    if (v->Groups().GroupedColumnCount() > 0) v->FullExpand();
    // The rows in display order, read before the bracket holds back re-arranging.
    QList<int> kayitlar;
    for (int r = 0; r < v->RowCount(); ++r)
        if (v->RowRecordIndex(r) >= 0) kayitlar.append(v->RowRecordIndex(r));
    v->BeginUpdate();
    Currency bakiye;
    for (int k : kayitlar) {
        bakiye += Currency::fromDouble(double(VarSayiDef(v->Value(k, TutarSutunu->Index()))));
        v->SetValue(k, BakiyeSutunu->Index(), Variant::null());
        v->SetValue(k, BakiyeSutunu->Index(), Variant(bakiye));
    }
    v->EndUpdate();
}

void GridAltToplamYuvarla(TcxGridColumn* Sutun, Variant& Deger) {
    // Zero is the answer when the column has no footer summary. With several summaries on one
    // column, the first decides.
    Deger = Variant(Currency());
    if (!Sutun || !Sutun->GridView()) return;
    const auto& items = Sutun->GridView()->FooterSummaryItems();
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].Column == Sutun) {
            const Variant v = Sutun->GridView()->FooterSummaryValue(int(i));
            Deger = Variant(MurvaExpress::ParaYuvarlaVarsayilan(VarParaDef(v)));
            return;
        }
}

void GridAltToplamAta(TcxGridColumn* Sutun, const Variant& Deger) {
    if (!Sutun || !Sutun->GridView()) return;
    const auto& items = Sutun->GridView()->FooterSummaryItems();
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].Column == Sutun) {
            // Only the first summary of the column is replaced; a column without one is left as it
            // is.
            Sutun->GridView()->SetFooterSummaryValue(int(i), Deger);
            return;
        }
}

// ---- notices -----------------------------------------------------------------------------------

void GridGecersizAlanMesaji(TcxGridColumn* Sutun, int Kayit, bool Odakla, const QString& Mesaj,
                            const QString& Baslik) {
    if (!Sutun || !Sutun->GridView()) return;
    TcxGridTableView* v = Sutun->GridView();
    QString metin = Mesaj;
    if (metin.isEmpty()) {
        const QString tablo = v->windowTitle().isEmpty() ? v->objectName() : v->windowTitle();
        metin = tablo + QStringLiteral(" isimli tablonun ") + QString::number(GercekKayit(Sutun, Kayit) + 1) +
                QStringLiteral(". satırında ") + Sutun->Caption() + QStringLiteral(" alanı geçersizdir.");
    }
    const QString baslik = Baslik.isEmpty() ? QStringLiteral("TABLODA HATALI SÜTUN !") : Baslik;
    EkranArayuzu().MesajPenceresi(metin, baslik, mrProblem, TMesajDugmeleri{dgTamam}, dgTamam, nullptr);
    // Comes after the notice so that the keyboard focus ends in the open editor of the faulty
    // cell, not in the message window.
    if (Odakla) GridHucreOdakla(Kayit, Sutun, true, true);
}

void GridDuzeniniIzle(TcxGridTableView* View, QObject* Sahip, std::function<void()> Siralandi,
                      std::function<void()> Duzenlendi) {
    // The callbacks are queued and run from the event loop, after the view has finished handling
    // the signal. Sahip is the context of both connection and call, so its destruction ends them.
    // Both callbacks must be set.
    QObject::connect(
        View->Site()->horizontalHeader(), &QHeaderView::sectionClicked, Sahip,
        [Sahip, Siralandi] { QMetaObject::invokeMethod(Sahip, Siralandi, Qt::QueuedConnection); });
    const auto duzenlendi = [Sahip, Duzenlendi] {
        QMetaObject::invokeMethod(Sahip, Duzenlendi, Qt::QueuedConnection);
    };
    // Each signal queues its own call, so Duzenlendi has to bear being run more than once. The
    // connection is to the model the view has at this moment.
    QObject::connect(View->ViewModel(), &QAbstractItemModel::layoutChanged, Sahip, duzenlendi);
    QObject::connect(View->ViewModel(), &QAbstractItemModel::modelReset, Sahip, duzenlendi);
}

void GridSatiriAcilir(TcxGridTableView* View, std::function<void(TcxGridTableView*)> Ac) {
    // Assigns both handlers, so any set earlier on the view are replaced. Return and the keypad's
    // Enter open the line as a double click does, whatever modifiers are held; other keys pass on
    // with Islendi unchanged.
    View->OnDblClick = Ac;
    View->OnKeyDown = [Ac](TcxGridTableView* s, int Tus, Qt::KeyboardModifiers, bool& Islendi) {
        if (Tus != Qt::Key_Return && Tus != Qt::Key_Enter) return;
        Ac(s);
        Islendi = true;
    };
}
