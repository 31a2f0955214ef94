#include "ui/framework/ListeSutunlari.h"

#include <QFontMetrics>
#include <algorithm>
#include <vector>

namespace MurvaExpress {

namespace {

// The columns' names begin so: the set-up's prefix, or the view's own name.
QString Onek(const QWidget* View, const TSutunKurulumu& Kurulum) {
    return Kurulum.Onek.isNull() ? View->objectName() : Kurulum.Onek;
}

// A grid's or a tree's column made for the row: named, captioned, typed, formatted and shown as
// declared; the rest is the view's own. Sira: how many columns were made before it.
template <class V>
auto YeniSutun(V* View, const QString& Onek, const TListeSutunu& s, const TSutunKurulumu& Kurulum,
               qsizetype Sira) {
    auto* c = View->CreateColumn(Onek + QString::fromLatin1(s.Alan) +
                                 (Kurulum.SirayaGoreAd ? QString::number(Sira) : QString()));
    c->SetCaption(QString::fromUtf16(s.Baslik));
    if (s.Tur && *s.Tur) c->SetValueType(QString::fromLatin1(s.Tur));
    if (s.Bicim) c->SetDisplayFormat(QString::fromUtf8(s.Bicim));
    c->SetVisible(s.Gorunur);
    return c;
}

} // namespace

QList<TcxGridColumn*> SutunlariKur(TcxGridTableView* View, std::span<const TListeSutunu> Sutunlar,
                                   const TSutunKurulumu& Kurulum) {
    const QString onek = Onek(View, Kurulum);
    QList<TcxGridColumn*> sutunlar;
    sutunlar.reserve(qsizetype(Sutunlar.size()));
    for (const TListeSutunu& s : Sutunlar) {
        if (!TurunSutunu(s, Kurulum.Tur)) continue;
        TcxGridColumn* c = YeniSutun(View, onek, s, Kurulum, sutunlar.size());
        c->SetReadOnly(!s.Duzenlenir);
        // Set once here: measuring every row after a fill would cost as much as the fill. A declared
        // width is never narrower than the caption with the room of its sort mark: the caption is
        // read whole.
        if (s.Genislik > 0)
            c->SetWidth(Kurulum.BaslikSigsin ? std::max(s.Genislik, c->CaptionWidth()) : s.Genislik);
        else if (Kurulum.EnAzGenislik > 0)
            c->SetWidth(
                std::max(Kurulum.EnAzGenislik, View->fontMetrics().horizontalAdvance(c->Caption()) + 24));
        if (s.Bant >= 0) c->SetBandIndex(s.Bant);
        if (s.Toplam != skNone || s.Altlik) {
            View->AddFooterSummary(c, s.Toplam,
                                   s.ToplamBicimi ? QString::fromUtf8(s.ToplamBicimi) : QString());
            View->SetShowFooter(true);
        }
        if (s.Etiket) c->Tag = s.Etiket;
        if (s.Hazirla) s.Hazirla(c);
        sutunlar << c;
    }
    return sutunlar;
}

QList<TcxTreeListColumn*> SutunlariKur(TcxTreeList* Agac, std::span<const TListeSutunu> Sutunlar,
                                       const TSutunKurulumu& Kurulum) {
    const QString onek = Onek(Agac, Kurulum);
    QList<TcxTreeListColumn*> sutunlar;
    sutunlar.reserve(qsizetype(Sutunlar.size()));
    for (const TListeSutunu& s : Sutunlar) {
        if (!TurunSutunu(s, Kurulum.Tur)) continue;
        TcxTreeListColumn* c = YeniSutun(Agac, onek, s, Kurulum, sutunlar.size());
        c->ReadOnly = !s.Duzenlenir;
        if (s.Genislik > 0) c->SetWidth(s.Genislik);
        if (s.Etiket) c->Tag = s.Etiket;
        sutunlar << c;
    }
    return sutunlar;
}

QList<TcxGridColumn*> NumaraliSutunlariKur(TcxGridTableView* View,
                                           std::span<const TNumaraliSutunlar> Sutunlar,
                                           const TSutunKurulumu& Kurulum) {
    // The declarations point at texts: the numbered ones are held here while the columns are made.
    const auto numarali = [](const QString& Metin, int No) {
        return Metin.contains(QLatin1String("%1")) ? Metin.arg(No) : Metin;
    };
    // The columns in the order they are made: run by run, or number by number.
    std::vector<std::pair<const TNumaraliSutunlar*, int>> sira;
    int enCok = 0;
    for (const TNumaraliSutunlar& n : Sutunlar)
        enCok = std::max(enCok, n.Sayi);
    if (Kurulum.NumarayaGore) {
        for (int i = 1; i <= enCok; ++i)
            for (const TNumaraliSutunlar& n : Sutunlar)
                if (i <= n.Sayi) sira.push_back({&n, i});
    } else {
        for (const TNumaraliSutunlar& n : Sutunlar)
            for (int i = 1; i <= n.Sayi; ++i)
                sira.push_back({&n, i});
    }
    std::vector<QByteArray> alanlar;
    std::vector<QString> basliklar;
    for (const auto& [n, i] : sira) {
        alanlar.push_back(i == 1 && n->IlkAlan ? QByteArray(n->IlkAlan)
                                               : numarali(QString::fromLatin1(n->Sutun.Alan), i).toLatin1());
        basliklar.push_back(numarali(QString::fromUtf16(n->Sutun.Baslik), i));
    }
    QList<TListeSutunu> tanimlar;
    for (size_t k = 0; k < sira.size(); ++k) {
        TListeSutunu s = sira[k].first->Sutun;
        s.Alan = alanlar[k].constData();
        s.Baslik = reinterpret_cast<const char16_t*>(basliklar[k].utf16());
        tanimlar << s;
    }
    return SutunlariKur(View, tanimlar, Kurulum);
}

} // namespace MurvaExpress
