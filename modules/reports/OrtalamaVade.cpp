/*
 * Lists an account's open items and works out their running balance, average due date, days and
 * interest. AcikBelgeleriListele gets the items either from AcikKalemler or, in the automatic
 * mode, from Belgeler and CariBakiyesi through BakiyeyiDagit, and hands them to Hesapla. Hesapla
 * writes the per-row results into the rows and the totals into the result. OdemeleriHesapla then
 * sets planned payments against the balance and interest it is given.
 */
#include "modules/reports/OrtalamaVade.h"

#include "core/lib/Donusumler.h"
#include "core/lib/ProgramAyarlari.h"
#include "modules/documents/VadeHesaplari.h"
#include "modules/reports/RaporSorgusu.h"

#include <QDate>
#include <cmath>

namespace OrtalamaVade {

using AcikKalemler::TAcikKalem;

namespace {

constexpr int ikSilindi = 66;

TDateTime Bugun() {
    return TDateTime::fromQDate(QDate::currentDate());
}

// The document rows of the side without their links, latest due date first.
std::vector<TAcikKalem> Belgeler(fb::Database& Db, const QString& Kod, int HesapYonu) {
    // Side 1 takes the debit as the amount and side 2 the credit. For another value the CASE
    // yields NULL, the comparison with 0 fails and no row comes back.
    RaporSorgusu::TOkuma q(
        Db,
        QStringLiteral(
            "SELECT I.ID, I.ISLEM_ID, I.TARIH, I.VADE, I.BELGE_NO, I.ISLEM_KODU, CASE :HESAPYONU WHEN 1 THEN "
            "I.BORC WHEN 2 THEN I.ALACAK END AS TUTAR FROM ISLEMLER I WHERE I.TABLO_KODU = 1 AND "
            "I.ISLEM_KODU "
            "<> :SILINDI AND I.CARI_KOD = :CARIKODU AND CASE :HESAPYONU WHEN 1 THEN I.BORC WHEN 2 THEN "
            "I.ALACAK END > 0 ORDER BY I.VADE DESC, I.BELGE_NO, I.ID"));
    q.Tamsayi("HESAPYONU", HesapYonu);
    q.Tamsayi("SILINDI", ikSilindi);
    q.Metin("CARIKODU", Kod);
    return q.Satirlar([](RaporSorgusu::TOkuma& q) {
        const auto gun = [&q](int i) {
            // A NULL date becomes an empty one; others lose their time of day.
            return q.Bos(i) ? TDateTime() : TDateTime(std::floor(q.Zaman(i).value));
        };
        TAcikKalem k;
        k.ID = q.Sayi(0);
        k.ISLEM_ID = q.Sayi(1);
        k.TARIH = gun(2);
        k.VADE = gun(3);
        k.BELGE_NO = q.Metin(4);
        k.ISLEM_KODU = q.Sayi(5);
        k.TUTAR = q.Para(6);
        return k;
    });
}

} // namespace

Currency CariBakiyesi(fb::Database& Db, const QString& CariKodu) {
    RaporSorgusu::TOkuma q(
        Db, QStringLiteral("SELECT SUM(COALESCE(BORC, 0)) - SUM(COALESCE(ALACAK, 0)) FROM ISLEMLER "
                           "WHERE TABLO_KODU = 1 AND ISLEM_KODU <> :SILINDI AND CARI_KOD = :CARIKODU"));
    q.Tamsayi("SILINDI", ikSilindi);
    q.Metin("CARIKODU", CariKodu.trimmed());
    return q.IlkTutar();
}

// Needs the latest due date first, because the balance is taken to be what the newest documents
// still owe. A balance of 500 over documents of 300, 400 and 100 leaves the first fully open, the
// second with 200 closed and 200 open, and the third unlisted. The open amounts add up to the
// balance as long as the documents cover it.
std::vector<TAcikKalem> BakiyeyiDagit(const std::vector<TAcikKalem>& VadeAzalan, Currency Bakiye) {
    std::vector<TAcikKalem> r;
    Currency b = Bakiye;
    for (const TAcikKalem& k : VadeAzalan) {
        if (b <= Currency()) break;
        TAcikKalem s = k;
        s.KapananVar = true;
        if (b >= k.TUTAR) {
            s.KAPANAN_TUTAR = Currency();
            s.KALAN_TUTAR = k.TUTAR;
        } else {
            s.KAPANAN_TUTAR = k.TUTAR - b;
            s.KALAN_TUTAR = b;
        }
        // On a partly open document this goes below 0, which ends the loop at the next row.
        b -= k.TUTAR;
        r.push_back(s);
    }
    return r;
}

void Hesapla(std::vector<TSatir>& Satirlar, const TKosullar& K, TSonuc& Sonuc) {
    const TDateTime hesapTarihi = K.HesapTarihi.isEmpty() ? Bugun() : K.HesapTarihi;

    // Average due date of the open items and the running balance.
    std::vector<FaizHesaplari::TVadeliTutar> vadeler;
    QList<OrtakIslemler::TVadeSatiri> footer;
    Currency bakiye;
    for (TSatir& s : Satirlar) {
        bakiye += s.KALAN_TUTAR;
        s.BAKIYE = bakiye;
        vadeler.push_back({s.VADE, s.KALAN_TUTAR});
        footer.append({s.KALAN_TUTAR, s.VADE});
    }
    const FaizHesaplari::TOrtalama ort = FaizHesaplari::AgirlikliOrtalama(vadeler);
    Sonuc.OrtalamaVade = ort.Vade;
    // An average of 0 means there is none; subtracting the calculation date from it would give a
    // huge negative day count.
    Sonuc.OrtalamaGun =
        ort.Vade != 0 ? int(FaizHesaplari::YuvarlaCift(ort.Vade - std::floor(hesapTarihi.value))) : 0;

    // Days and interest of each row.
    const TDateTime referans =
        K.Yontem == fyAdat && !K.OdemelerOrtVade.isEmpty() ? K.OdemelerOrtVade : hesapTarihi;
    Currency faizToplami, kalanToplami;
    for (TSatir& s : Satirlar) {
        if (K.Yontem == fyAdat) {
            // The days are negative once the due date has passed, and the interest functions get
            // them with the sign turned. A row due 30 days before the reference has -30 here and
            // is charged for 30 days.
            s.GUN_SAYISI = Currency::fromDouble(s.VADE.value - referans.value);
            s.FAIZ = FaizHesaplari::KademeliFaiz(K.YillikFaizOrani, s.KALAN_TUTAR, K.YillikGunSayisi,
                                                 -s.GUN_SAYISI);
            s.VadeDurumu = FaizHesaplari::VadeDurumu(s.GUN_SAYISI);
        } else {
            // Both dates are floored, so this method counts whole days, while the branch above
            // keeps a fraction that the reference may carry.
            const double gun = std::floor(s.VADE.value) - std::floor(hesapTarihi.value);
            s.GUN_SAYISI = Currency::fromDouble(gun);
            s.FAIZ =
                FaizHesaplari::TekYuvarlamaFaiz(K.YillikFaizOrani, s.KALAN_TUTAR, K.YillikGunSayisi, -gun);
        }
        faizToplami += s.FAIZ;
        kalanToplami += s.KALAN_TUTAR;
    }

    // This value stands only when there are no rows; otherwise the rounded total below replaces
    // it. Without rows the interest, the general balance and the footer date keep what the caller
    // had in them.
    Sonuc.HesapBakiyesi = ort.Toplam;
    if (!Satirlar.empty()) {
        Sonuc.VadeTarihiOrtalamasi = OrtakIslemler::GridOrtalamaVadeTarihi(footer);
        Sonuc.VadeFarki = Donusumler::TutarYuvarlaCurrency(faizToplami);
        Sonuc.HesapBakiyesi = Donusumler::TutarYuvarlaCurrency(kalanToplami);
        Sonuc.GenelBakiye = Sonuc.HesapBakiyesi + Sonuc.VadeFarki;
    }
}

TSonuc AcikBelgeleriListele(fb::Database& Db, const TKosullar& K) {
    TSonuc r;
    const QString kod = K.CariKodu.trimmed();
    const AcikKalemler::TYonler yon = AcikKalemler::HesapTipiYonleri(K.HesapTipi);
    std::vector<TAcikKalem> kalemler;
    if (K.Otomatik) {
        if (!kod.isEmpty()) kalemler = BakiyeyiDagit(Belgeler(Db, kod, yon.Belgeler), CariBakiyesi(Db, kod));
    } else if (!kod.isEmpty()) {
        kalemler = AcikKalemler::Listele(Db, kod, yon.Belgeler, false);
        // Looks at the opposite side, that of the payments, for entries not yet closed. The
        // automatic mode does not use closing links and leaves the flag false.
        r.KapanmamisKayitVar = AcikKalemler::KapanmamisKayitVarMi(Db, yon.Odemeler, kod);
    }
    for (const TAcikKalem& k : kalemler) {
        TSatir s;
        // Copies just the base part; the fields TSatir adds are filled by Hesapla.
        static_cast<TAcikKalem&>(s) = k;
        r.Satirlar.push_back(s);
    }
    // The rows passed here are a member of the result passed with them, so Hesapla must not
    // replace or resize Sonuc.Satirlar while it walks through them.
    Hesapla(r.Satirlar, K, r);
    return r;
}

TOdemeOzeti OdemeleriHesapla(const std::vector<FaizHesaplari::TVadeliTutar>& Odemeler, Currency HesapBakiyesi,
                             Currency VadeFarki) {
    TOdemeOzeti r;
    QList<OrtakIslemler::TVadeSatiri> satirlar;
    Currency toplam;
    for (const FaizHesaplari::TVadeliTutar& o : Odemeler) {
        satirlar.append({o.Tutar, o.Vade});
        toplam += o.Tutar;
    }
    r.OrtalamaVade = OrtakIslemler::GridOrtalamaVadeTarihi(satirlar);
    r.OdenenTutar = Donusumler::TutarYuvarlaCurrency(toplam);
    r.KalanBakiye = HesapBakiyesi - r.OdenenTutar;
    // Payments cover the balance first and then the interest. With a balance of 1000 and interest
    // of 50, paying 1020 leaves -20 and 50 - 20 = 30 of interest; paying 400 leaves 600 and the
    // full 50.
    r.KalanVadeFarki = r.KalanBakiye <= Currency() ? r.KalanBakiye + VadeFarki : VadeFarki;
    return r;
}

} // namespace OrtalamaVade

namespace OrtalamaVade {

Currency YillikFaizAyari() {
    ProgramAyarlari::TAyarKaynagi* a = ProgramAyarlari::AyarKaynagi();
    // No settings source, or one that is not open, counts as a rate of 0, as does an empty field
    // below.
    if (!a || !a->Acik()) return Currency();
    const Variant v = a->AlanDegeri(QStringLiteral("YILLIK_FAIZ"));
    return v.isNullOrEmpty() ? Currency() : v.toCurrency();
}

} // namespace OrtalamaVade
