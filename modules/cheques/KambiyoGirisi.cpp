/*
 * Converts amounts between the local currency and a foreign one, checks the header of a series of
 * cheques or notes, and words the description a slip proposes. Both conversions go through the
 * same rate and rounding helpers, so they treat a rate of 0 alike. SeriDenetle returns the first
 * failed check as a code, which HataAlani turns into a field caption, and it may also fill in
 * values of the header it is given. AciklamaOner chooses its text by the slip's code and type.
 */
#include "modules/cheques/KambiyoGirisi.h"

#include "core/lib/Donusumler.h"

#include <QHash>

namespace KambiyoGirisi {

namespace {

// Keeps TutardanDoviz from dividing by zero. At a rate of 0 an amount of 100 stays 100 in both
// directions.
double Kuru(double Kur) {
    return Kur == 0 ? 1.0 : Kur;
}

// The product or quotient stays extended until this point, so a two-place result is rounded once,
// at the end.
Currency Sonuc(::Extended Deger, bool Yuvarla) {
    return Yuvarla ? Donusumler::TutarYuvarlaCurrency(Deger) : Currency::fromDouble(double(Deger));
}

} // namespace

// With Yuvarla, 10.55 at a rate of 32.4567 is 342.418185 and becomes 342.42.
Currency DovizdenTutar(Currency Doviz, double Kur, bool Yuvarla) {
    return Sonuc(::Extended(Doviz.toDouble()) * Kuru(Kur), Yuvarla);
}

// Not an exact inverse of DovizdenTutar once both round: 1.00 at a rate of 0.333 gives 0.33, and
// 0.33 converted back gives 0.99. Recomputing one field from the other in turn can therefore shift
// the amount the user typed.
Currency TutardanDoviz(Currency Tutar, double Kur, bool Yuvarla) {
    return Sonuc(::Extended(Tutar.toDouble()) / Kuru(Kur), Yuvarla);
}

// Changes G on the way, so the caller must go on with the same object. A change stays even when a
// later check fails: a cheque series with an empty currency kind and a due date too early returns
// GeriyeVade with OrjinalBelge already 0.
TSeriHatasi SeriDenetle(TSeriGirisi& G, bool Senet) {
    const Currency sifir;
    if (G.IlkNo.trimmed().isEmpty()) return TSeriHatasi::BelgeNo;
    if (G.IlkVade.isEmpty()) return TSeriHatasi::Vadesi;
    if (G.Tutar == sifir) return TSeriHatasi::Tutar;
    // Notes get this check before the currency checks and cheques get it last, so the same two
    // mistakes are reported in a different order. A due date equal to the slip's date passes.
    if (Senet && G.IlkVade.value < G.BelgeTarihi.value) return TSeriHatasi::GeriyeVade;
    if (G.OrjinalBelge == 1 && G.TutarDoviz <= sifir) return TSeriHatasi::DovizTutari;
    if (G.DovizCinsi < 0 && G.TutarDoviz > sifir) return TSeriHatasi::DovizCinsi;
    // Has to follow the DovizCinsi check. A local note series of 500 with no currency amount and
    // no currency gets TutarDoviz 500 here and passes; filled in earlier, that amount would demand
    // a currency.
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
        return QStringLiteral("Döviz Tutarı");
    case TSeriHatasi::DovizCinsi:
        return QStringLiteral("Döviz Cinsi");
    // Neither code stands for a missing field. A caller has to look at the code itself, since the
    // empty caption is the same for a failed due date and for no failure.
    case TSeriHatasi::GeriyeVade:
    case TSeriHatasi::Yok:
        break;
    }
    return {};
}

QString AciklamaOner(const TAciklamaBilgisi& A) {
    const QString taban = A.CariUnvani.trimmed().isEmpty()
                              ? A.KisaAciklama
                              : A.KisaAciklama + QStringLiteral(" - ") + A.CariUnvani;
    const QString banka = A.BankaAdi + u' ' + A.BankaHesapNo;
    switch (A.IslemKodu) {
    case 30:
        return (A.AltTur == 1 ? QStringLiteral("Teminata Çek Çıkışı")
                              : QStringLiteral("Tahsile Çek Çıkışı")) +
               u' ' + banka;
    case 28:
        // Types 1 and 2 name the bank account, 3 the cash box, and 4 the lawyer, whose title
        // arrives in CariUnvani. Any other type leaves the inner switch and is worded as a
        // collection from the portfolio.
        switch (A.AltTur) {
        case 1:
            return QStringLiteral("Tahsildeki Çekin Tahsilatı ") + banka;
        case 2:
            return QStringLiteral("Teminattaki Çekin Tahsilatı ") + banka;
        case 3:
            return QStringLiteral("Karşılıksız Çekin Tahsilatı ") + A.KasaAdi;
        case 4:
            return QStringLiteral("Avukattaki Çekin Tahsilatı ") + A.CariUnvani;
        }
        return QStringLiteral("Portföydeki Çekin Tahsilatı ") + A.KasaAdi;
    case 29:
        // A description already there is kept, so proposing again does not overwrite it; only a
        // blank one gets the default.
        return A.MevcutAciklama.trimmed().isEmpty() ? QStringLiteral("Karşılıksız Çek Kaydı")
                                                    : A.MevcutAciklama;
    case 33:
        return (A.AltTur == 1 ? QStringLiteral("Teminattan İade") : QStringLiteral("Tahsilden İade")) + u' ' +
               banka;
    case 69:
        return A.Aciklama;
    // Received notes.
    case 42:
        return (A.AltTur == 1 ? QStringLiteral("Teminata Senet Çıkışı")
                              : QStringLiteral("Tahsile Senet Çıkışı")) +
               u' ' + banka;
    case 40:
        switch (A.AltTur) {
        case 1:
            return QStringLiteral("Tahsildeki Senetin Tahsilatı ") + banka;
        case 2:
            return QStringLiteral("Teminattaki Senetin Tahsilatı ") + banka;
        case 3:
            return QStringLiteral("Protestolu Senetin Tahsilatı ") + A.KasaAdi;
        case 4:
            return QStringLiteral("Avukattaki Senetin Tahsilatı ") + A.CariUnvani;
        }
        return QStringLiteral("Portföydeki Senedin Tahsilatı ") + A.KasaAdi;
    case 41:
        return A.MevcutAciklama.trimmed().isEmpty() ? QStringLiteral("Protestolu Senet Kaydı")
                                                    : A.MevcutAciklama;
    case 45:
        return (A.AltTur == 1 ? QStringLiteral("Teminattan Senet İade")
                              : QStringLiteral("Tahsilden Senet İade")) +
               u' ' + banka;
    case 71:
        return A.KisaAciklama;
    // Issued cheques and notes: the kind's own words, the account's title or the payment place
    // with the bank account.
    case 34:
    case 35:
    case 46:
    case 47: {
        // Built once, on the first call. Its keys must match the case labels above, because a code
        // missing here would give an empty text.
        static const QHash<int, QString> kMetinler{{34, QStringLiteral("Verilen Çek Keşidesi")},
                                                   {35, QStringLiteral("Verilen Çek İadesi")},
                                                   {46, QStringLiteral("Verilen Senet Keşidesi")},
                                                   {47, QStringLiteral("Verilen Senet İadesi")}};
        const QString metin = kMetinler.value(A.IslemKodu);
        return A.CariUnvani.trimmed().isEmpty() ? metin : metin + QStringLiteral(" - ") + A.CariUnvani;
    }
    case 36:
    case 48:
        return (A.IslemKodu == 36 ? QStringLiteral("Çek Ödemesi ")
                                  : QStringLiteral("Verilen Senet Ödemesi ")) +
               (A.AltTur == 1 ? QStringLiteral("Bankadan") : QStringLiteral("Kasadan")) + u' ' + banka;
    case 70:
        return QStringLiteral("Verilen Çek Açılış Fişi");
    case 72:
        return QStringLiteral("Verilen Senet Açılış Fişi");
    }
    // Reached by the codes without a case, such as 25: the short title alone, or "A.Çek Giriş - "
    // followed by the account's title.
    return taban;
}

} // namespace KambiyoGirisi
