/*
 * Loads the account cards of each side, puts the period's movements on them and rolls the amounts
 * up the tree that the blank-separated codes form. Hazirla runs Taraf once per side and then
 * balances the two totals. The tree functions hold no parent links: they rely on the rows being in
 * code order, with sub-accounts directly after their parent. Side totals come from the movements,
 * not from the rows, because parent rows already contain their children.
 */
#include "modules/reports/GelirGiderKarsilastirma.h"

#include "modules/reports/RaporSorgusu.h"

#include <QStringList>

namespace GelirGiderKarsilastirma {

namespace {

constexpr int tkGider = 6, tkGelir = 7, ikSilindi = 66;

// A blank text or "F" is false and other text is true, so "T" reads as true.
bool Dogru(const QString& Deger) {
    const QString d = Deger.trimmed();
    return !d.isEmpty() && d != u"F";
}

// The side's cards under the state filter, in code order.
std::vector<TSatir> Kartlar(fb::Database& Db, const QString& Tablo, int Durum) {
    QString sql = QStringLiteral(
                      "SELECT ID, KOD, ADI, GRUP_KODU, BIRIM, MUHASEBE_KODU, KDV_ORAN, KDV_HES, OTVORAN, "
                      "MUHASEBE_OTV, STOPAJORAN, MUHASEBE_STOPAJ, MUHASEBE_ITHALAT, MUHASEBE_OZISLEM, PASIF, "
                      "KDV_DAHIL FROM %1")
                      .arg(Tablo);
    if (Durum == hdAktif)
        sql += QStringLiteral(" WHERE (PASIF='F') OR (PASIF IS NULL)");
    else if (Durum == hdKullanilmayan)
        sql += QStringLiteral(" WHERE PASIF='T'");
    // AgacToplami and UstHesapMi look for sub-accounts only in the rows that follow, so they
    // depend on this order.
    sql += QStringLiteral(" ORDER BY KOD");
    RaporSorgusu::TOkuma q(Db, sql);
    return q.Satirlar([](RaporSorgusu::TOkuma& q) {
        TSatir s;
        s.ID = q.Sayi(0);
        s.KOD = q.Metin(1);
        s.ADI = q.Metin(2);
        s.GRUP_KODU = q.Metin(3);
        s.BIRIM = q.Metin(4);
        s.MUHASEBE_KODU = q.Metin(5);
        s.KDV_ORAN = q.Metin(6);
        s.KDV_HES = q.Metin(7);
        s.OTVORAN = q.Metin(8);
        s.MUHASEBE_OTV = q.Metin(9);
        s.STOPAJORAN = q.Metin(10);
        s.MUHASEBE_STOPAJ = q.Metin(11);
        s.MUHASEBE_ITHALAT = q.Metin(12);
        s.MUHASEBE_OZISLEM = q.Metin(13);
        s.Pasif = Dogru(q.Metin(14));
        s.KdvDahil = Dogru(q.Metin(15));
        return s;
    });
}

// Adds each code's balance of the period to its row; returns the total of every code.
Currency Bakiyeler(fb::Database& Db, std::vector<TSatir>& Satirlar, bool Gelir, const TKosullar& K) {
    // Income is credit minus debit and expense is debit minus credit, so the usual balance of
    // either side is positive and the two totals can be subtracted directly.
    const QString kod = Gelir ? QStringLiteral("GELIR_KOD") : QStringLiteral("GELIR_GIDER_KOD");
    QString sql =
        Gelir ? QStringLiteral("SELECT GELIR_KOD, SUM(COALESCE(ALACAK,0))-SUM(COALESCE(BORC,0)) AS "
                               "BAKIYE FROM ISLEMLER WHERE TABLO_KODU=:pTabloKodu1")
              : QStringLiteral("SELECT GELIR_GIDER_KOD, SUM(COALESCE(BORC,0))-SUM(COALESCE(ALACAK,0)) "
                               "AS BAKIYE FROM ISLEMLER WHERE TABLO_KODU=:pTabloKodu1");
    // An empty date (the "Tüm Hareketler" preset) drops its bound rather than comparing with Null.
    if (K.Tarih1.isValid()) sql += QStringLiteral(" AND TARIH>=:pTarih1");
    if (K.Tarih2.isValid()) sql += QStringLiteral(" AND TARIH<=:pTarih2");
    // The comparison with '' also drops null codes, since a comparison with null is not true in
    // SQL.
    sql += QStringLiteral(" AND ISLEM_KODU<>:pSilindi AND %1<>'' GROUP BY %1").arg(kod);
    RaporSorgusu::TOkuma q(Db, sql);
    q.Tamsayi("pTabloKodu1", Gelir ? tkGelir : tkGider);
    q.Tamsayi("pSilindi", ikSilindi);
    // The date parameters exist in the statement only under the same conditions as above, so both
    // places must change together.
    if (K.Tarih1.isValid()) q.Tarih("pTarih1", K.Tarih1);
    if (K.Tarih2.isValid()) q.Tarih("pTarih2", K.Tarih2);
    q.Ac();
    Currency toplam;
    for (; !q.Bitti(); q.Sonraki()) {
        const QString k = q.Metin(0);
        const Currency b = q.Para(1);
        for (TSatir& s : Satirlar)
            if (s.KOD == k) {
                // The first movement turns an empty balance into a value. A code whose net is 0
                // thus shows 0, while one without movements stays empty.
                s.Bakiye = s.Bakiye.value_or(Currency()) + b;
                break;
            }
        // Added outside the row search, so a code that the state filter left out still counts in
        // the side total.
        toplam += b;
    }
    return toplam;
}

TTaraf Taraf(fb::Database& Db, bool Gelir, const TKosullar& K) {
    TTaraf t;
    t.Satirlar = Kartlar(Db, Gelir ? QStringLiteral("GELIR") : QStringLiteral("GIDER"), K.Durum);
    // The total is taken before the roll-up and the pruning, neither of which changes it.
    t.Toplam = Bakiyeler(Db, t.Satirlar, Gelir, K);
    AgacToplami(t.Satirlar, K.IslemGormemis);
    return t;
}

} // namespace

QString TSatir::HesapAdi() const {
    return QString(6 * std::max(0, Seviye(KOD) - 1), u' ') + KOD + QStringLiteral(" - ") + ADI;
}

// "600 01 002" is level 3, and an empty code is level 0.
int Seviye(const QString& Kod) {
    return int(Kod.trimmed().split(u' ', Qt::SkipEmptyParts).size());
}

// For "600", the code "600 01" qualifies, "600 01 002" is one level too deep, and "6001" is a
// level 1 code of its own.
bool DogrudanAltHesap(const QString& Ust, const QString& Alt) {
    const QString u = Ust.trimmed(), a = Alt.trimmed();
    return Seviye(a) == Seviye(u) + 1 && a.startsWith(u + u' ');
}

// Going backwards, each child already holds its own sub-accounts when its parent adds it, so only
// direct children are added and nothing counts twice. With "600" at 0, "600 01" at 10 and "600 01
// 002" at 5, the middle row becomes 15 and then the top row 15.
void AgacToplami(std::vector<TSatir>& Satirlar, bool IslemGormemis) {
    for (int i = int(Satirlar.size()) - 1; i >= 0; --i) {
        const QString ki = Satirlar[size_t(i)].KOD.trimmed();
        for (size_t j = size_t(i) + 1; j < Satirlar.size(); ++j) {
            const TSatir& alt = Satirlar[j];
            if (DogrudanAltHesap(ki, alt.KOD))
                Satirlar[size_t(i)].Bakiye =
                    Satirlar[size_t(i)].Bakiye.value_or(Currency()) + alt.Bakiye.value_or(Currency());
            else if (!alt.KOD.trimmed().startsWith(ki))
                break;
        }
        // Runs after the row's own roll-up, so a parent without movements survives if its children
        // carry it above 0. An erased row is gone before its parent is reached and adds nothing to
        // it. Erasing at i leaves the lower indexes still to be visited unchanged.
        if (!IslemGormemis && Satirlar[size_t(i)].Bakiye.value_or(Currency()) <= Currency())
            Satirlar.erase(Satirlar.begin() + i);
    }
}

bool UstHesapMi(const std::vector<TSatir>& Satirlar, size_t Index) {
    if (Index + 1 >= Satirlar.size()) return false;
    const QString k = Satirlar[Index].KOD.trimmed(), s = Satirlar[Index + 1].KOD.trimmed();
    return s.length() > k.length() && s.startsWith(k + u' ');
}

// The difference goes to the smaller side so that both grand totals agree: income 1000 and expense
// 700 give Kar 300 and 1000 on both sides, while 400 and 700 give Zarar 300 and 700 on both.
void KarZararHesapla(TSonuc& S) {
    const Currency d = S.Gelir.Toplam - S.Gider.Toplam;
    if (d > Currency()) {
        S.Kar = d;
        S.Zarar = Currency();
    } else {
        S.Kar = Currency();
        S.Zarar = -d;
    }
    S.GenelToplamGelir = S.Gelir.Toplam + S.Zarar;
    S.GenelToplamGider = S.Gider.Toplam + S.Kar;
}

QString HesapDurumMetni(int Durum) {
    switch (Durum) {
    case hdAktif:
        return QStringLiteral("Aktif Hesaplar");
    case hdKullanilmayan:
        return QStringLiteral("Kullanılmayan Hesaplar");
    default:
        return QStringLiteral("Tüm Hesaplar");
    }
}

TSonuc Hazirla(fb::Database& Db, const TKosullar& K) {
    TSonuc s;
    s.Gider = Taraf(Db, false, K);
    s.Gelir = Taraf(Db, true, K);
    KarZararHesapla(s);
    return s;
}

} // namespace GelirGiderKarsilastirma
