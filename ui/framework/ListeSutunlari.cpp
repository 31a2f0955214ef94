#include "ui/framework/ListeSutunlari.h"

#include <QFontMetrics>
#include <algorithm>

namespace MurvaExpress {

QList<TcxGridColumn*> SutunlariKur(TcxGridTableView* View, std::span<const TListeSutunu> Sutunlar,
                                   const TSutunKurulumu& Kurulum) {
    const QString onek = Kurulum.Onek.isNull() ? View->objectName() : Kurulum.Onek;
    QList<TcxGridColumn*> sutunlar;
    sutunlar.reserve(qsizetype(Sutunlar.size()));
    for (const TListeSutunu& s : Sutunlar) {
        TcxGridColumn* c = View->CreateColumn(onek + QString::fromLatin1(s.Alan));
        c->SetCaption(QString::fromUtf16(s.Baslik));
        if (s.Tur && *s.Tur) c->SetValueType(QString::fromLatin1(s.Tur));
        if (s.Bicim) c->SetDisplayFormat(QString::fromUtf8(s.Bicim));
        c->SetVisible(s.Gorunur);
        c->SetReadOnly(true);
        // Set once here: measuring every row after a fill would cost as much as the fill.
        if (s.Genislik > 0)
            c->SetWidth(s.Genislik);
        else if (Kurulum.EnAzGenislik > 0)
            c->SetWidth(
                std::max(Kurulum.EnAzGenislik, View->fontMetrics().horizontalAdvance(c->Caption()) + 24));
        if (s.Bant >= 0) c->SetBandIndex(s.Bant);
        if (s.Toplam != skNone || s.Altlik) {
            View->AddFooterSummary(c, s.Toplam,
                                   s.ToplamBicimi ? QString::fromUtf8(s.ToplamBicimi) : QString());
            View->SetShowFooter(true);
        }
        if (s.Hazirla) s.Hazirla(c);
        sutunlar << c;
    }
    return sutunlar;
}

} // namespace MurvaExpress
