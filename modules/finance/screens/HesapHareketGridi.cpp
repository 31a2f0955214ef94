#include "modules/finance/screens/HesapHareketGridi.h"

#include "platform/types/Variant.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/MurvaExpress.h"

#include <QSet>

namespace HesapHareketGridi {

namespace {

QSet<TcxGridTableView*>& Hesaplananlar() {
    static QSet<TcxGridTableView*> s;
    return s;
}

Currency Tutar(TcxGridTableView* g, int Kayit, TcxGridColumn* c) {
    const Variant v = g->Value(Kayit, c->Index());
    return v.isNullOrEmpty() ? Currency() : v.toCurrency();
}

Variant Hucre(Currency c) {
    return c == Currency() ? Variant::null() : Variant(c);
}

} // namespace

TSutunlar SutunlariBul(TcxGridTableView* g, const QString& Onek) {
    auto s = [&](const char* Ad) { return g->ColumnByName(Onek + QLatin1String(Ad)); };
    return {s("SIRANO"),    s("Borc"),        s("Alacak"),          s("BorcBakiye"),       s("AlacakBakiye"),
            s("BorcDoviz"), s("AlacakDoviz"), s("BorcBakiyeDoviz"), s("AlacakBakiyeDoviz")};
}

void BakiyeleriHesapla(TcxGridTableView* g, const TSutunlar& s) {
    if (Hesaplananlar().contains(g)) return;
    Hesaplananlar().insert(g);
    if (g->GroupedColumnCount() > 0) g->FullExpand();
    QList<int> kayitlar;
    QList<HesapHareketleri::TTutarlar> tutarlar;
    for (int r = 0; r < g->RowCount(); ++r) {
        const int k = g->RowRecordIndex(r);
        if (k < 0) continue; // a group row
        kayitlar << k;
        tutarlar << HesapHareketleri::TTutarlar{Tutar(g, k, s.Borc), Tutar(g, k, s.Alacak),
                                                Tutar(g, k, s.BorcDoviz), Tutar(g, k, s.AlacakDoviz)};
    }
    const QList<HesapHareketleri::TBakiye> b = HesapHareketleri::YuruyenBakiyeler(tutarlar);
    g->BeginUpdate();
    for (int i = 0; i < kayitlar.size(); ++i) {
        const int k = kayitlar[i];
        if (s.SiraNo) g->SetValue(k, s.SiraNo->Index(), Variant(i + 1));
        g->SetValue(k, s.BorcBakiye->Index(), Hucre(b[i].Borc));
        g->SetValue(k, s.AlacakBakiye->Index(), Hucre(b[i].Alacak));
        g->SetValue(k, s.BorcBakiyeDoviz->Index(), Hucre(b[i].DovizBorc));
        g->SetValue(k, s.AlacakBakiyeDoviz->Index(), Hucre(b[i].DovizAlacak));
    }
    g->EndUpdate();
    Hesaplananlar().remove(g);
}

void BakiyeleriIzle(TcxGridTableView* g, const TSutunlar& s) {
    g->OnArranged = [s](TcxGridTableView* Gorunum) { BakiyeleriHesapla(Gorunum, s); };
}

QColor IsaretliZemin(const QColor& z) {
    const TColor mavi = MurvaExpress::RenkTonuDegistir(0xFF0000, 128);
    const TColor zemin = TColor(z.red()) | TColor(z.green()) << 8 | TColor(z.blue()) << 16;
    const TColor k = MurvaExpress::RenkKaristir(zemin, mavi);
    return QColor(int(k & 0xFF), int(k >> 8 & 0xFF), int(k >> 16 & 0xFF));
}

void IsaretlileriBoya(TcxGridTableView* g, TcxGridColumn* Isaret) {
    if (!Isaret) return;
    g->OnCustomDrawCell = [Isaret](TcxGridTableView* v, TcxGridCellDrawInfo& Hucre, bool&) {
        if (Hucre.Selected || Hucre.RecordIndex < 0 || !v->Value(Hucre.RecordIndex, Isaret->Index()).toBool())
            return;
        Hucre.BrushColor = IsaretliZemin(Hucre.BrushColor);
    };
}

} // namespace HesapHareketGridi
