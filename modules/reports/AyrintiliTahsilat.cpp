/*
 * Turns an account's open documents into rows with day counts, interest and a running balance,
 * then averages them. Listele filters first and calls Hesapla before the three summaries, because
 * two of them select by GUN_SAYISI. Dates are cut to whole days before they are compared.
 */
#include "modules/reports/AyrintiliTahsilat.h"

#include "modules/reports/FaizHesaplari.h"

#include <QDate>
#include <QLocale>
#include <cmath>

namespace AyrintiliTahsilat {

namespace {

TDateTime Gunu(TDateTime T) {
    return TDateTime(std::floor(T.value));
}

TDateTime HesapGunu(const TKosullar& K) {
    return Gunu(K.HesapTarihi.isEmpty() ? TDateTime::fromQDate(QDate::currentDate()) : K.HesapTarihi);
}

} // namespace

TOzet Ozet(const std::vector<TSatir>& Satirlar, TDateTime HesapTarihi,
           const std::function<bool(const TSatir&)>& Dahil) {
    std::vector<FaizHesaplari::TVadeliTutar> v;
    for (const TSatir& s : Satirlar)
        if (!Dahil || Dahil(s)) v.push_back({s.VADE, s.KALAN_TUTAR});
    const FaizHesaplari::TOrtalama o = FaizHesaplari::AgirlikliOrtalama(v);
    TOzet r;
    r.Vade = o.Vade;
    r.Tutar = o.Toplam;
    // Negative when the average due date lies before the calculation date.
    r.Gun = o.Vade != 0 ? int(FaizHesaplari::YuvarlaCift(o.Vade - Gunu(HesapTarihi).value)) : 0;
    return r;
}

void Hesapla(std::vector<TSatir>& Satirlar, const TKosullar& K) {
    const TDateTime d = HesapGunu(K);
    Currency bakiye;
    for (TSatir& s : Satirlar) {
        bakiye += s.KALAN_TUTAR;
        s.BAKIYE = bakiye;
        s.GunVar = !s.VADE.isEmpty();
        // Negative once the due date has passed: due on the 10th and counted on the 15th gives -5,
        // so gecen is 5 and interest is calculated. Settled rows and rows without a due date get 0
        // and, under SadeceGecmis, no interest.
        s.GUN_SAYISI = s.GunVar && s.KALAN_TUTAR > Currency() ? int(Gunu(s.VADE).value - d.value) : 0;
        const int gecen = -s.GUN_SAYISI;
        s.FAIZ = Currency();
        if (!K.SadeceGecmis || gecen > 0)
            s.FAIZ = FaizHesaplari::KademeliFaiz(K.YillikFaizOrani, s.KALAN_TUTAR, K.YillikGunSayisi,
                                                 Currency(int64_t(gecen)));
    }
}

TSonuc Listele(fb::Database& Db, const TKosullar& K) {
    TSonuc r;
    const QString kod = K.CariKodu.trimmed();
    if (kod.isEmpty()) return r;
    const AcikKalemler::TYonler yon = AcikKalemler::HesapTipiYonleri(K.HesapTipi);
    const auto icinde = [](TDateTime t, TDateTime Bas, TDateTime Son) {
        // A row without the date fails as soon as either limit is set; both limits are inclusive
        // and compared by day.
        if (!Bas.isEmpty() && (t.isEmpty() || Gunu(t) < Gunu(Bas))) return false;
        if (!Son.isEmpty() && (t.isEmpty() || Gunu(t) > Gunu(Son))) return false;
        return true;
    };
    for (const AcikKalemler::TAcikKalem& k :
         AcikKalemler::Listele(Db, kod, yon.Belgeler, false, K.Kapananlar)) {
        if (!icinde(k.TARIH, K.Tarih1, K.Tarih2) || !icinde(k.VADE, K.Vade1, K.Vade2)) continue;
        TSatir s;
        static_cast<AcikKalemler::TAcikKalem&>(s) = k;
        r.Satirlar.push_back(s);
    }
    r.KapanmamisKayitVar = AcikKalemler::KapanmamisKayitVarMi(Db, yon.Odemeler, kod);
    Hesapla(r.Satirlar, K);
    const TDateTime d = HesapGunu(K);
    r.Genel = Ozet(r.Satirlar, d);
    // Rows with GUN_SAYISI 0, whether due on the day itself, settled or without a due date, count
    // in Genel alone.
    r.Gecmis = Ozet(r.Satirlar, d, [](const TSatir& s) { return s.GUN_SAYISI < 0; });
    r.Gelmemis = Ozet(r.Satirlar, d, [](const TSatir& s) { return s.GUN_SAYISI > 0; });
    return r;
}

QString UzunTarihMetni(TDateTime Tarih) {
    if (Tarih.isEmpty()) return QString();
    return QLocale(QLocale::Turkish, QLocale::Turkey)
        .toString(Gunu(Tarih).toQDate(), QStringLiteral("dd MMMM yyyy dddd"));
}

} // namespace AyrintiliTahsilat
