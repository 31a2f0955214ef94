/*
 * Fills running balances into grid cells, holds and releases grid updates, unbinds data sets and
 * hands a view's columns to GridBakiyeleri, which narrows the query. The balance functions share
 * one path: Bakiyeler walks the data rows in displayed order and calls a lambda for each, which
 * reads amounts through Sayi, adds their difference to a TYuruyenToplam and writes the result
 * through Yaz. The totals are locals of one call, so balances reflect the row order at that moment
 * and nothing carries over to the next call. GridYenilemeDurdur and GridYenilemeBaslat are a pair
 * over the same set of grids.
 */
#include "modules/documents/screens/GridVeriYardimcilari.h"

#include "core/lib/Donusumler.h"
#include "modules/documents/GridBakiyeleri.h"
#include "platform/ui/GridTableView.h"

#include <QObject>

using GridBakiyeleri::TYuruyenToplam;

namespace GridVeriYardimcilari {

namespace {

// A missing column counts as 0, so a statement without, say, a credit column still adds up from
// the debits alone.
long double Sayi(TcxGridTableView* v, int Kayit, TcxGridColumn* Sutun) {
    return Sutun ? (long double)(Donusumler::VarSayiDef(v->Value(Kayit, Sutun->Index()))) : 0.0L;
}

// A missing column is skipped, which lets callers pass nullptr for a balance they do not show.
void Yaz(TcxGridTableView* v, int Kayit, TcxGridColumn* Sutun, const Variant& Deger) {
    if (Sutun) v->SetValue(Kayit, Sutun->Index(), Deger);
}

// The common frame of the balance routines: every group expanded, the data rows in the order
// they are shown (read before the bracket holds back re-arranging), one update bracket.
template <typename F> void Bakiyeler(TcxGridTableView* v, F Satir) {
    if (!v) return;
    if (v->Groups().GroupedColumnCount() > 0) v->FullExpand();
    // Record indexes, not row positions, are kept, because cells are read and written by record.
    // With records shown as 2, 0, 1 the first balance lands on record 2. Rows giving a negative
    // index have no record and are passed over.
    QList<int> kayitlar;
    for (int r = 0; r < v->RowCount(); ++r)
        if (const int k = v->RowRecordIndex(r); k >= 0) kayitlar.append(k);
    v->BeginUpdate();
    for (int k : kayitlar)
        Satir(k);
    v->EndUpdate();
}

// The grids a component holds itself: its own views and those of its own grid controls.
QList<TcxGridTableView*> KendiGridleri(QObject* Bilesen) {
    QList<TcxGridTableView*> r;
    if (!Bilesen) return r;
    // Only direct children are looked at, so grids of a nested frame stay out; inside a TcxGrid
    // the search goes to every depth to reach its views.
    for (QObject* c : Bilesen->children()) {
        if (auto* v = qobject_cast<TcxGridTableView*>(c))
            r << v;
        else if (auto* g = qobject_cast<TcxGrid*>(c))
            r << g->findChildren<TcxGridTableView*>();
    }
    return r;
}

} // namespace

Variant TarihDegeri(TDateTime T) {
    return T.isEmpty() ? Variant::null() : Variant(T);
}

void GridVeriKaynagiAta(TcxGridDBTableView* View, TDataSet* VeriKaynagi) {
    if (View) View->SetDataSet(VeriKaynagi);
}

void GridYenilemeDurdur(QObject* Frame) {
    for (TcxGridTableView* v : KendiGridleri(Frame))
        v->BeginUpdate();
}

void GridYenilemeBaslat(QObject* Bilesen) {
    // Each call closes one bracket per grid. The lock test skips a grid that has none open, such
    // as one created after GridYenilemeDurdur ran.
    for (TcxGridTableView* v : KendiGridleri(Bilesen))
        if (v->IsUpdateLocked()) v->EndUpdate();
}

void GridVeriKaynaklariniBirak(QObject* Bilesen) {
    if (!Bilesen) return;
    // Unlike KendiGridleri, findChildren descends through the whole object tree, so views in
    // nested frames are unbound too.
    for (TcxGridDBTableView* v : Bilesen->findChildren<TcxGridDBTableView*>())
        v->SetDataSet(nullptr);
}

void GridAidatBakiyesi(TcxGridTableView* View, TcxGridColumn* Borc, TcxGridColumn* Alacak,
                       TcxGridColumn* DovizBakiye, TcxGridColumn* DovizAlacak, TcxGridColumn* DovizBorc,
                       TcxGridColumn* YerelBakiye) {
    // Declared outside the lambda so that they carry from row to row and across groups. A debit of
    // 100 followed by a credit of 130 gives the local balances 100 and -30.
    TYuruyenToplam yerel, doviz;
    Bakiyeler(View, [&](int k) {
        Yaz(View, k, YerelBakiye, Variant::null());
        Yaz(View, k, DovizBakiye, Variant::null());
        yerel.Ekle(Sayi(View, k, Borc) - Sayi(View, k, Alacak));
        doviz.Ekle(Sayi(View, k, DovizBorc) - Sayi(View, k, DovizAlacak));
        Yaz(View, k, YerelBakiye, yerel.Para());
        Yaz(View, k, DovizBakiye, doviz.Para());
    });
}

void GridBorcAlacakBakiyesi(TcxGridTableView* View, TcxGridColumn* Borc, TcxGridColumn* Alacak, bool Mutlak,
                            TcxGridColumn* Tur, TcxGridColumn* Bakiye) {
    TYuruyenToplam toplam;
    Bakiyeler(View, [&](int k) {
        Yaz(View, k, Bakiye, Variant::null());
        Yaz(View, k, Tur, Variant::null());
        toplam.Ekle(Sayi(View, k, Borc) - Sayi(View, k, Alacak));
        // With Mutlak the amount loses its sign, and only the kind column still tells the side: a
        // debit of 100 then a credit of 150 writes 50 with "A". A total of exactly 0 counts as
        // "B".
        Yaz(View, k, Bakiye, Mutlak ? Variant(toplam.Mutlak().toDouble()) : Variant(toplam.Para()));
        Yaz(View, k, Tur, toplam.Negatif() ? QStringLiteral("A") : QStringLiteral("B"));
    });
    // Done after Bakiyeler has closed its update bracket, and only when both the view and the
    // balance column exist.
    if (View && Bakiye) View->Filtering().SetFilterRowText(Bakiye, QString());
}

void GridBorcAlacakBakiyesiDovizli(TcxGridTableView* View, TcxGridColumn* Borc, TcxGridColumn* Alacak,
                                   TcxGridColumn* DovizAlacakBakiye, TcxGridColumn* DovizBorcBakiye,
                                   TcxGridColumn* DovizAlacak, TcxGridColumn* DovizBorc,
                                   TcxGridColumn* AlacakBakiye, TcxGridColumn* BorcBakiye) {
    TYuruyenToplam yerel, doviz;
    const auto ayir = [&](int k, const TYuruyenToplam& t, TcxGridColumn* BorcB, TcxGridColumn* AlacakB) {
        // Nothing is written for a zero total; both cells stay empty because the row loop has
        // nulled them before calling this.
        if (t.Sifir()) return;
        // A total of -40 puts 40 in the credit balance cell, a total of 40 puts it in the debit
        // one.
        Yaz(View, k, t.Negatif() ? AlacakB : BorcB, t.Mutlak());
    };
    Bakiyeler(View, [&](int k) {
        // All four cells are emptied first, since at most one of each pair is written below;
        // without this a side filled by an earlier run would keep its old amount.
        for (TcxGridColumn* s : {DovizAlacakBakiye, DovizBorcBakiye, AlacakBakiye, BorcBakiye})
            Yaz(View, k, s, Variant::null());
        yerel.Ekle(Sayi(View, k, Borc) - Sayi(View, k, Alacak));
        doviz.Ekle(Sayi(View, k, DovizBorc) - Sayi(View, k, DovizAlacak));
        ayir(k, yerel, BorcBakiye, AlacakBakiye);
        ayir(k, doviz, DovizBorcBakiye, DovizAlacakBakiye);
    });
}

void GridStokMiktarBakiyesi(TcxGridTableView* View, TcxGridColumn* Giren, TcxGridColumn* Cikan,
                            TcxGridColumn* Bakiye) {
    TYuruyenToplam toplam;
    Bakiyeler(View, [&](int k) {
        Yaz(View, k, Bakiye, Variant::null());
        toplam.Ekle(Sayi(View, k, Giren) - Sayi(View, k, Cikan));
        Yaz(View, k, Bakiye, toplam.Sayi());
    });
}

QString SutunAlanAdi(const QString& ViewAdi, const QString& SutunAdi) {
    return GridBakiyeleri::SutunAlanAdi(ViewAdi, SutunAdi);
}

void GridSorgusuOlustur(TcxGridTableView* View, QStringList& SQL) {
    QList<GridBakiyeleri::TSorguSutunu> sutunlar;
    // The view is tested in the loop condition, so without a view an empty column list still goes
    // on to GridBakiyeleri.
    for (int i = 0; View && i < View->ColumnCount(); ++i) {
        TcxGridColumn* c = View->Columns(i);
        sutunlar.append({SutunAlanAdi(View->Name(), c->Name()), c->Tag, c->Visible(), c->GroupIndex() >= 0});
    }
    GridBakiyeleri::GridSorgusuOlustur(sutunlar, SQL);
}

void GridSorgusuOlusturDB(TcxGridDBTableView* View, QStringList& SQL) {
    QList<GridBakiyeleri::TSorguSutunu> sutunlar;
    for (int i = 0; View && i < View->ColumnCount(); ++i) {
        TcxGridColumn* c = View->Columns(i);
        if (c->FieldName().isEmpty()) continue;
        sutunlar.append({c->FieldName(), c->Tag, c->Visible(), c->GroupIndex() >= 0});
    }
    GridBakiyeleri::GridSorgusuOlustur(sutunlar, SQL);
}

} // namespace GridVeriYardimcilari
