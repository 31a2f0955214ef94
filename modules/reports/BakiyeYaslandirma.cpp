/*
 * Splits the balance of the selected accounts into an overdue and a not yet due part, with
 * interest and averages. Hazirla loads the accounts, then reads the movements and gathers one
 * account's rows at a time; when the code changes, Yaslandir nets them and passes the rows on the
 * balance's side to FaizHesaplari. The grouping depends on the query's sort by account.
 */
#include "modules/reports/BakiyeYaslandirma.h"

#include "modules/reports/FaizHesaplari.h"
#include "modules/reports/RaporSorgusu.h"

#include <QDate>
#include <QHash>
#include <cmath>

namespace BakiyeYaslandirma {

namespace {

constexpr int ikSilindi = 66;

struct THareket {
    TDateTime Vade; // the date when the row has no due date
    Currency Borc, Alacak;
};

// The ageing of one account from its rows (latest due date first) as of D.
void Yaslandir(TSatir& S, const std::vector<THareket>& Hareketler, TDateTime D, const TKosullar& K) {
    Currency b;
    for (const THareket& h : Hareketler)
        b += h.Borc - h.Alacak;
    S.ACIK_HESAP = b;
    S.BAKIYE_TIPI = b > Currency()   ? QStringLiteral("Borç")
                    : b < Currency() ? QStringLiteral("Alacak")
                                     : QStringLiteral("Bakiyesiz");
    // Movements that cancel out leave nothing to age, so the other figures keep their initial
    // values.
    if (b == Currency()) return;
    std::vector<FaizHesaplari::TYaslandirmaSatiri> satirlar;
    for (const THareket& h : Hareketler) {
        // Only the side that made the balance is aged: debits of 100 and credits of 30 give a
        // balance of 70, and the debit rows are passed on together with that 70.
        const Currency t = b > Currency() ? h.Borc : h.Alacak;
        if (t > Currency()) satirlar.push_back({h.Vade, t});
    }
    const FaizHesaplari::TYaslandirma y =
        FaizHesaplari::Yaslandir(satirlar, D, b, K.YillikFaizOrani, K.YillikGunSayisi);
    S.VADESI_GECMIS = y.VadesiGecmis;
    S.VADESI_GECMIS_FAIZ = y.Faiz;
    S.VADESI_GECMIS_TOPLAM = y.VadesiGecmis + y.Faiz;
    S.VADESI_GECMIS_ORT = y.GecmisOrtalama;
    S.VADELI_BAKIYE = y.Vadeli;
    S.VADELI_BAKIYE_ORT = y.VadeliOrtalama;
    S.GENEL_ORT = y.Genel;
}

} // namespace

std::vector<TSatir> Hazirla(fb::Database& Db, const TKosullar& K,
                            const std::function<void(int, int)>& Ilerleme) {
    const TDateTime d(
        std::floor(K.Tarih.isEmpty() ? TDateTime::fromQDate(QDate::currentDate()).value : K.Tarih.value));
    std::vector<TSatir> r;
    QHash<QString, int> sira;
    QString sql = QStringLiteral("SELECT KODU, UNVANI, IS_TELEFONU1, CEP_TELEFONU1 FROM CARI");
    // A null PASIF counts as active; with neither state chosen, no condition is added.
    if (K.Durum == hdAktif) sql += QStringLiteral(" WHERE (PASIF = 'F') OR (PASIF IS NULL)");
    if (K.Durum == hdKullanilmayan) sql += QStringLiteral(" WHERE PASIF = 'T'");
    RaporSorgusu::TOkuma c(Db, sql);
    r = c.Satirlar([](RaporSorgusu::TOkuma& c) {
        TSatir s;
        s.CARI_KODU = c.Metin(0);
        s.CARI_UNVANI = c.Metin(1);
        s.TELEFON = c.Metin(2);
        s.CEPTELEFONU = c.Metin(3);
        s.BAKIYE_TIPI = QStringLiteral("Bakiyesiz");
        return s;
    });
    // Holds positions in r, so r must not be reordered or shortened from here on.
    for (size_t i = 0; i < r.size(); ++i)
        sira.insert(r[i].CARI_KODU, int(i));
    // Every account's rows up to D in one pass, an account's rows together and latest due first;
    // the balance is the sum of the same rows (in the accounts' snapshot).
    RaporSorgusu::TOkuma q(
        c, QStringLiteral("SELECT CARI_KOD, COALESCE(VADE, TARIH), COALESCE(BORC, 0), COALESCE(ALACAK, 0) "
                          "FROM ISLEMLER WHERE TABLO_KODU = 1 AND TARIH <= :TARIH AND ISLEM_KODU <> :SILINDI "
                          "ORDER BY CARI_KOD, VADE DESC NULLS LAST"));
    q.Tarih("TARIH", d);
    q.Tamsayi("SILINDI", ikSilindi);
    q.Ac();
    QString kod;
    std::vector<THareket> hareketler;
    int yapilan = 0;
    const auto bitir = [&]() {
        const auto i = sira.constFind(kod);
        // Movements of accounts the Durum filter left out find no entry and are just dropped.
        if (i != sira.constEnd()) {
            Yaslandir(r[size_t(*i)], hareketler, d, K);
            if (Ilerleme) Ilerleme(++yapilan, int(r.size()));
        }
        hareketler.clear();
    };
    for (; !q.Bitti(); q.Sonraki()) {
        const QString k = q.Metin(0);
        if (k != kod) {
            // The first code read also differs from the empty start value; the check keeps that
            // from closing an account that was never begun.
            if (!hareketler.empty()) bitir();
            kod = k;
        }
        hareketler.push_back({TDateTime(std::floor(q.Zaman(1).value)), q.Para(2), q.Para(3)});
    }
    // The last account has no change of code after it and is closed here.
    if (!hareketler.empty()) bitir();
    // Accounts without movements were not counted on the way, so the progress is brought to its
    // end here.
    if (Ilerleme) Ilerleme(int(r.size()), int(r.size()));
    return r;
}

bool Gorunur(const QString& BakiyeTipi, bool Borc, bool Alacak, bool Bakiyesiz) {
    // Equal ticks, all or none, mean no filter.
    if (Borc == Alacak && Alacak == Bakiyesiz) return true;
    if (BakiyeTipi == QStringLiteral("Borç")) return Borc;
    if (BakiyeTipi == QStringLiteral("Alacak")) return Alacak;
    return Bakiyesiz;
}

} // namespace BakiyeYaslandirma
