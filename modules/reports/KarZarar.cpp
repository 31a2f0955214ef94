/*
 * Builds a profit and loss record from two sources: a stock costing run and one grouped query over
 * ISLEMLER. Hazirla runs the engine, StokToplamlari folds its stock rows into one total per kind,
 * DonemToplamlari adds up accounts and VAT, and Doldur combines both into the record without
 * touching the database. A separate table of names and member pointers lets a report read the
 * record's money fields by name. The day functions at the end work on a finished result and share
 * no state with the rest.
 */
#include "modules/reports/KarZarar.h"

#include "modules/reports/RaporSorgusu.h"
#include "platform/types/FormatSettings.h"

#include <QDate>
#include <QStringList>
#include <cmath>

namespace KarZarar {

namespace {

using Alan = Currency THesapOzeti::*;

// clang-format off
const std::vector<std::pair<const char*, Alan>>& Alanlar() {
    // The order here is the order AlanAdlari hands out, and a money field missing from the table
    // cannot be read by name. Kar and Zarar hold optional values, which a pointer of type Alan
    // cannot address, so they carry nullptr and only keep their place in the list.
    static const std::vector<std::pair<const char*, Alan>> a = {
        {"DonemBasiMal", &THesapOzeti::DonemBasiMal}, {"DonemIciMal", &THesapOzeti::DonemIciMal},
        {"Hammade_Donembasi", &THesapOzeti::Hammade_Donembasi}, {"Hammade_DonemIciAlis", &THesapOzeti::Hammade_DonemIciAlis},
        {"Hammade_ToplamAlis", &THesapOzeti::Hammade_ToplamAlis},
        {"YardimciMad_DonemBasi", &THesapOzeti::YardimciMad_DonemBasi}, {"YardimciMad_DonemIciAlis", &THesapOzeti::YardimciMad_DonemIciAlis},
        {"YardimciMad_ToplamAlis", &THesapOzeti::YardimciMad_ToplamAlis}, {"ToplamMalAlisi", &THesapOzeti::ToplamMalAlisi},
        {"DonemIciGiderHesaplari", &THesapOzeti::DonemIciGiderHesaplari}, {"DonemIciGiderStok", &THesapOzeti::DonemIciGiderStok},
        {"DonemIciHizmetGider", &THesapOzeti::DonemIciHizmetGider}, {"DonemIciGider", &THesapOzeti::DonemIciGider},
        {"GiderToplami", &THesapOzeti::GiderToplami}, {"DonemIciSatis", &THesapOzeti::DonemIciSatis},
        {"SatilanMalinMaliyeti", &THesapOzeti::SatilanMalinMaliyeti}, {"MalSatisKari", &THesapOzeti::MalSatisKari},
        {"DonemSonuStok", &THesapOzeti::DonemSonuStok},
        {"Hammade_DonemIciSatis", &THesapOzeti::Hammade_DonemIciSatis}, {"Hammade_SatisMaliyeti", &THesapOzeti::Hammade_SatisMaliyeti},
        {"Hammade_KarZarar", &THesapOzeti::Hammade_KarZarar}, {"Hammade_DonemSonu", &THesapOzeti::Hammade_DonemSonu},
        {"YardimciMad_DonemIciSatis", &THesapOzeti::YardimciMad_DonemIciSatis},
        {"YardimciMad_SatisMaliyeti", &THesapOzeti::YardimciMad_SatisMaliyeti},
        {"YardimciMad_KarZarar", &THesapOzeti::YardimciMad_KarZarar}, {"YardimciMad_DonemSonu", &THesapOzeti::YardimciMad_DonemSonu},
        {"DonemIciGelirHesaplari", &THesapOzeti::DonemIciGelirHesaplari},
        {"DonemIci_GiderSatislari", &THesapOzeti::DonemIci_GiderSatislari},
        {"DonemIciHizmetGelir", &THesapOzeti::DonemIciHizmetGelir}, {"DonemIciGelir", &THesapOzeti::DonemIciGelir},
        {"GelirToplami", &THesapOzeti::GelirToplami}, {"Kar", nullptr}, {"Zarar", nullptr},
        {"SabitKiymet_DonemBasi", &THesapOzeti::SabitKiymet_DonemBasi},
        {"SabitKiymet_DonemIciAlis", &THesapOzeti::SabitKiymet_DonemIciAlis},
        {"SabitKiymet_ToplamAlis", &THesapOzeti::SabitKiymet_ToplamAlis},
        {"SabitKiymet_DonemIciSatis", &THesapOzeti::SabitKiymet_DonemIciSatis},
        {"SabitKiymet_SatisMaliyeti", &THesapOzeti::SabitKiymet_SatisMaliyeti},
        {"SabitKiymet_KarZarar", &THesapOzeti::SabitKiymet_KarZarar},
        {"SabitKiymet_DonemSonu", &THesapOzeti::SabitKiymet_DonemSonu},
        {"KDVAlisFaturalari", &THesapOzeti::KDVAlisFaturalari}, {"KDVGiderFaturalari", &THesapOzeti::KDVGiderFaturalari},
        {"KDVIndirilecek", &THesapOzeti::KDVIndirilecek}, {"KDVSatisFaturasi", &THesapOzeti::KDVSatisFaturasi},
        {"KDVGelirFaturasi", &THesapOzeti::KDVGelirFaturasi}, {"KDVHesaplanan", &THesapOzeti::KDVHesaplanan},
        {"KDVFarki", &THesapOzeti::KDVFarki},
    };
    return a;
}
// clang-format on

QString KisaTarih(TDateTime t) {
    return t.isEmpty() ? QString() : SysUtils::DateToStr(t);
}

} // namespace

QStringList AlanAdlari() {
    QStringList r;
    for (const auto& [ad, alan] : Alanlar())
        r << QLatin1String(ad);
    return r;
}

// Kar and Zarar are answered first because their table entries have no pointer. The match is
// case-sensitive, and an unknown name gives the same empty answer as a Kar that was not filled.
std::optional<Currency> AlanDegeri(const THesapOzeti& H, const QString& Ad) {
    if (Ad == QLatin1String("Kar")) return H.Kar;
    if (Ad == QLatin1String("Zarar")) return H.Zarar;
    for (const auto& [ad, alan] : Alanlar())
        if (alan && Ad == QLatin1String(ad)) return H.*alan;
    return std::nullopt;
}

std::array<TStokToplami, StokTuruSayisi> StokToplamlari(const Envanter::TStokMaliyetHesaplama& Motor) {
    std::array<TStokToplami, StokTuruSayisi> e{};
    // The engine's own totals, per kind: the same rows and the same closing figure.
    for (const Envanter::TStokMaliyetSatiri& s : Motor.Stoklar()) {
        if (!s.Hareketli) continue;
        bool tamam = false;
        // STOK_TIPI is converted from text. Anything that is not a number from 0 to StokTuruSayisi
        // - 1 is left out of the totals, which also keeps the array index below in range.
        const int k = s.STOK_TIPI.toInt(&tamam);
        if (!tamam || k < 0 || k >= StokTuruSayisi) continue;
        TStokToplami& t = e[size_t(k)];
        t.O += s.DB_TUTAR;
        t.P += s.DI_GIREN_TUTAR;
        t.S += s.CIKAN_TUTAR;
        t.C += s.CIKAN_MALIYETI;
        t.R += s.KapanisDegeri;
    }
    // Derived only after all rows are added. With an opening value of 100, purchases of 400, sales
    // of 600 and a cost of 350, T becomes 500 and K 250.
    for (TStokToplami& t : e) {
        t.T = t.O + t.P;
        t.K = t.S - t.C;
    }
    return e;
}

THesapOzeti Doldur(const std::array<TStokToplami, StokTuruSayisi>& E, const TDonemToplamlari& D) {
    const TStokToplami &m = E[stTicariMal], &sk = E[stSabitKiymet], &g = E[stGider], &h = E[stHizmet],
                       &hm = E[stHammade], &y = E[stYardimciMadde];
    THesapOzeti r;
    r.DonemBasiMal = m.O;
    r.DonemIciMal = m.P;
    r.Hammade_Donembasi = hm.O;
    r.Hammade_DonemIciAlis = hm.P;
    r.Hammade_ToplamAlis = hm.T;
    r.YardimciMad_DonemBasi = y.O;
    r.YardimciMad_DonemIciAlis = y.P;
    r.YardimciMad_ToplamAlis = y.T;
    // Opening stock counts as an expense here and closing stock as income in GelirToplami, so
    // goods still on hand do not lower the result by their purchase.
    r.ToplamMalAlisi = m.T + hm.T + y.T;
    r.DonemIciGiderHesaplari = D.Gider;
    // For expense and service stock just the period's purchases and sales count; their opening and
    // closing values enter neither total.
    r.DonemIciGiderStok = g.P;
    r.DonemIciHizmetGider = h.P;
    r.DonemIciGider = D.Gider + g.P + h.P;
    r.GiderToplami = r.ToplamMalAlisi + r.DonemIciGider;
    r.DonemIciSatis = m.S + hm.S + y.S;
    r.SatilanMalinMaliyeti = m.C;
    r.MalSatisKari = m.K;
    r.DonemSonuStok = m.R + hm.R + y.R;
    r.Hammade_DonemIciSatis = hm.S;
    r.Hammade_SatisMaliyeti = hm.C;
    r.Hammade_KarZarar = hm.K;
    r.Hammade_DonemSonu = hm.R;
    r.YardimciMad_DonemIciSatis = y.S;
    r.YardimciMad_SatisMaliyeti = y.C;
    r.YardimciMad_KarZarar = y.K;
    r.YardimciMad_DonemSonu = y.R;
    r.DonemIciGelirHesaplari = D.Gelir;
    r.DonemIci_GiderSatislari = g.S;
    r.DonemIciHizmetGelir = h.S;
    r.DonemIciGelir = D.Gelir + g.S + h.S;
    r.GelirToplami = r.DonemIciSatis + r.DonemSonuStok + r.DonemIciGelir;
    // Continuing the example with a closing value of 150 and other expenses of 50, the sides are
    // 500 + 50 = 550 and 600 + 150 = 750, so Kar is 200 and Zarar stays empty. Equal sides give a
    // Kar of 0, not two empty fields.
    if (r.GelirToplami >= r.GiderToplami)
        r.Kar = r.GelirToplami - r.GiderToplami;
    else
        r.Zarar = r.GiderToplami - r.GelirToplami;
    r.SabitKiymet_DonemBasi = sk.O;
    r.SabitKiymet_DonemIciAlis = sk.P;
    r.SabitKiymet_ToplamAlis = sk.T;
    r.SabitKiymet_DonemIciSatis = sk.S;
    r.SabitKiymet_SatisMaliyeti = sk.C;
    r.SabitKiymet_KarZarar = sk.K;
    r.SabitKiymet_DonemSonu = sk.R;
    r.KDVAlisFaturalari = D.KdvAlis;
    r.KDVGiderFaturalari = D.KdvGider;
    r.KDVIndirilecek = D.KdvAlis + D.KdvGider;
    r.KDVSatisFaturasi = D.KdvSatis;
    r.KDVGelirFaturasi = D.KdvGelir;
    r.KDVHesaplanan = D.KdvSatis + D.KdvGelir;
    // Positive when the deductible VAT is the larger: 180 against 250 calculated gives -70.
    r.KDVFarki = r.KDVIndirilecek - r.KDVHesaplanan;
    return r;
}

TDonemToplamlari DonemToplamlari(fb::Database& Db, TDateTime Tarih1, TDateTime Tarih2) {
    // The expense and income accounts' period totals and the invoices' VAT in one grouped pass:
    // expense rows (table 6) by their debit, income rows (table 7) by their credit, the VAT of the
    // purchase, sales, expense and income invoices' rows not carried into another document.
    RaporSorgusu::TOkuma q(
        Db,
        QStringLiteral("SELECT TABLO_KODU, ISLEM_KODU, SUM(BORC), SUM(ALACAK), "
                       "SUM(IIF(COALESCE(ENTEGRE_ID, 0) <= 0, KDV_TUTAR, 0)) FROM ISLEMLER "
                       "WHERE ISLEM_KODU <> 66 AND TARIH >= :pTarih1 AND TARIH <= :pTarih2 "
                       "AND (TABLO_KODU IN (6, 7) OR ISLEM_KODU IN (11, 13, 23, 24)) GROUP BY TABLO_KODU, "
                       "ISLEM_KODU"));
    q.Tarih("pTarih1", Tarih1);
    q.Tarih("pTarih2", Tarih2);
    TDonemToplamlari d;
    // One ISLEM_KODU can come back once per TABLO_KODU, so the amounts are added up and not
    // assigned.
    for (q.Ac(); !q.Bitti(); q.Sonraki()) {
        const int tablo = q.Sayi(0);
        if (tablo == 6) d.Gider += q.Para(2);
        if (tablo == 7) d.Gelir += q.Para(3);
        // Independent of the table tests above, since the query admits a row by either its table
        // or its document code. A group of table 6 with code 23, a debit of 1000 and VAT of 200
        // adds to both Gider and KdvGider.
        switch (q.Sayi(1)) {
        case 11:
            d.KdvAlis += q.Para(4);
            break;
        case 23:
            d.KdvGider += q.Para(4);
            break;
        case 24:
            d.KdvGelir += q.Para(4);
            break;
        case 13:
            d.KdvSatis += q.Para(4);
            break;
        }
    }
    return d;
}

THesapOzeti Hazirla(fb::Database& Db, Envanter::TStokDegerlemeYontemi Yontem, TDateTime Tarih1,
                    TDateTime Tarih2) {
    // One run over every kind walks each stock exactly as a run over its kind alone would, and reads
    // the movements once instead of six times.
    Envanter::TMaliyetFiltresi f;
    f.Yontem = Yontem;
    f.Tarih1 = Tarih1;
    f.Tarih2 = Tarih2;
    f.StokTipi = -1;
    f.DegerlemeFiyati = Envanter::endDegerlemeYontemi;
    f.IslemKodlari = IslemKodlari;
    Envanter::TStokMaliyetHesaplama motor;
    motor.Hazirla(Db, f);
    // The engine must have run before its rows are read. Doldur returns a fresh record, so
    // RaporTarih is set after it.
    THesapOzeti r = Doldur(StokToplamlari(motor), DonemToplamlari(Db, Tarih1, Tarih2));
    r.RaporTarih = KisaTarih(Tarih1) + u'-' + KisaTarih(Tarih2);
    return r;
}

int GunSayisi(TDateTime Tarih1, TDateTime Tarih2) {
    if (Tarih1.isEmpty() || Tarih2.isEmpty()) return 0;
    // The floor drops the time of day: 45000.75 to 45001.25 is half a day apart but counts as 2
    // days. If the last date is one day before the first the result is 0, and further back it is
    // negative.
    return int(std::floor(Tarih2.value) - std::floor(Tarih1.value)) + 1;
}

// The function GunSayisi returns 0 for an empty date; taking 1 instead keeps the division defined.
Currency GunlukKarZarar(Currency Sonuc, int GunSayisi) {
    return Sonuc / Currency(GunSayisi == 0 ? 1 : GunSayisi);
}

// A result of 900 over 90 days gives 27000 / 90 = 300.
Currency AylikKarZarar(Currency Sonuc, int GunSayisi) {
    // Multiplied before it is divided: a 30-day range gives the whole result, not a rounded copy.
    return Sonuc * 30 / Currency(GunSayisi == 0 ? 1 : GunSayisi);
}

} // namespace KarZarar
