#include "modules/cheques/KambiyoGirisi.h"

#include "core/lib/Donusumler.h"

namespace KambiyoGirisi {

namespace {

double Kuru(double Kur) {
    return Kur == 0 ? 1.0 : Kur;
}

Currency Sonuc(::Extended Deger, bool Yuvarla) {
    return Yuvarla ? Donusumler::TutarYuvarlaCurrency(Deger) : Currency::fromDouble(double(Deger));
}

} // namespace

Currency DovizdenTutar(Currency Doviz, double Kur, bool Yuvarla) {
    return Sonuc(::Extended(Doviz.toDouble()) * Kuru(Kur), Yuvarla);
}

Currency TutardanDoviz(Currency Tutar, double Kur, bool Yuvarla) {
    return Sonuc(::Extended(Tutar.toDouble()) / Kuru(Kur), Yuvarla);
}

TSeriHatasi SeriDenetle(TSeriGirisi& G, bool Senet) {
    const Currency sifir;
    if (G.IlkNo.trimmed().isEmpty()) return TSeriHatasi::BelgeNo;
    if (G.IlkVade.isEmpty()) return TSeriHatasi::Vadesi;
    if (G.Tutar == sifir) return TSeriHatasi::Tutar;
    if (Senet && G.IlkVade.value < G.BelgeTarihi.value) return TSeriHatasi::GeriyeVade;
    if (G.OrjinalBelge == 1 && G.TutarDoviz <= sifir) return TSeriHatasi::DovizTutari;
    if (G.DovizCinsi < 0 && G.TutarDoviz > sifir) return TSeriHatasi::DovizCinsi;
    if (Senet && G.OrjinalBelge != 1 && G.TutarDoviz <= sifir) G.TutarDoviz = G.Tutar;
    if (G.OrjinalBelge < 0) G.OrjinalBelge = 0;
    if (!Senet && G.IlkVade.value < G.BelgeTarihi.value) return TSeriHatasi::GeriyeVade;
    return TSeriHatasi::Yok;
}

QString HataAlani(TSeriHatasi H, bool Senet) {
    switch (H) {
    case TSeriHatasi::BelgeNo:
        return Senet ? QStringLiteral("Belge No") : QStringLiteral("Çek No");
    case TSeriHatasi::Vadesi:
        return QStringLiteral("Vadesi");
    case TSeriHatasi::Tutar:
        return QStringLiteral("Tutar");
    case TSeriHatasi::DovizTutari:
        return QStringLiteral("Doviz Tutarı");
    case TSeriHatasi::DovizCinsi:
        return QStringLiteral("Doviz Cinsi");
    case TSeriHatasi::GeriyeVade:
    case TSeriHatasi::Yok:
        break;
    }
    return {};
}

} // namespace KambiyoGirisi
