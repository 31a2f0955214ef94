/*
 * Compares the balances of two dates. For each date DurumHesapla fills a TDurum with cash, bank
 * and current-account balances, the latter two spread over fields by account type through the
 * shared query in Bakiyeler. Hazirla then turns the two states into rows of assets and sources,
 * and TutarYaz adds the difference and the percentage change. Balances keep their sign all the
 * way, so a debt stays a negative amount in the source rows. Row numbers tie the figures to the
 * two label lists, so both have to change together.
 */
#include "modules/reports/KarsilastirmaliDurumRaporu.h"

#include "modules/reports/RaporSorgusu.h"

#include <functional>

namespace KarsilastirmaliDurumRaporu {

namespace {

constexpr int ikSilindi = 66;

// One sum over the rows of table 2, so a cash box below zero lowers the total instead of showing
// up as a debt. Rows with an ENTEGRE_ID count here, unlike in Bakiyeler.
Currency KasaBakiyesi(fb::Database& Db, const QDate& Tarih) {
    RaporSorgusu::TOkuma q(Db, QStringLiteral("SELECT SUM(COALESCE(BORC,0))-SUM(COALESCE(ALACAK,0)) FROM "
                                              "ISLEMLER WHERE TARIH<=:TARIH AND TABLO_KODU=2 AND "
                                              "ISLEM_KODU<>:SILINDI"));
    q.Tarih("TARIH", Tarih);
    q.Tamsayi("SILINDI", ikSilindi);
    return q.IlkTutar();
}

// The balance up to the date of every account of the table (its rows of TabloKodu, the integrated
// ones left out) with its account type; a zero balance is passed over.
void Bakiyeler(fb::Database& Db, const QDate& Tarih, const char* Tablo, const char* KodAlani, int TabloKodu,
               const std::function<void(int HesapTipi, Currency Bakiye)>& Ekle) {
    // Grouped by account because the caller picks a field per account: balances of 300 and -100
    // must arrive as two calls, not as a net 200. The inner join drops rows whose code has no
    // account in the table. Table and column names cannot be bound as SQL parameters, so they are
    // put into the text; both callers pass literals.
    RaporSorgusu::TOkuma q(
        Db, QStringLiteral("SELECT H.KODU, H.HESAP_TIPI, SUM(COALESCE(I.BORC,0))-SUM(COALESCE(I.ALACAK,0)) "
                           "FROM ISLEMLER I JOIN %1 H ON H.KODU=I.%2 WHERE I.TABLO_KODU=%3 AND "
                           "I.TARIH<=:TARIH AND I.ISLEM_KODU<>:SILINDI AND COALESCE(I.ENTEGRE_ID,0)<=0 "
                           "GROUP BY H.KODU, H.HESAP_TIPI")
                .arg(QLatin1String(Tablo), QLatin1String(KodAlani))
                .arg(TabloKodu));
    q.Tarih("TARIH", Tarih);
    q.Tamsayi("SILINDI", ikSilindi);
    q.Ac();
    for (; !q.Bitti(); q.Sonraki()) {
        const Currency b = q.Para(2);
        if (b != Currency()) Ekle(q.Sayi(1), b);
    }
}

void BankaBakiyeleri(fb::Database& Db, const QDate& Tarih, TDurum& D) {
    // Types outside 0 to 6 add to no field. For types 0 to 5 the sign does not matter, so a
    // negative balance lowers its type's field.
    Bakiyeler(Db, Tarih, "BANKALAR", "BANKA_KOD", 5, [&D](int Tip, Currency b) {
        switch (Tip) {
        case 0:
            D.Vadesiz += b;
            break;
        case 1:
            D.Pos += b;
            break;
        case 2:
            D.Yatirim += b;
            break;
        case 3:
            D.Kredi += b;
            break;
        case 4:
            D.KrediKarti += b;
            break;
        case 5:
            D.Vadeli += b;
            break;
        // The only bank type split by sign, account by account: 200 on one and -300 on another
        // give KmhArti 200 and KmhEksi -300.
        case 6:
            (b > Currency() ? D.KmhArti : D.KmhEksi) += b;
            break;
        default:
            break;
        }
    });
}

void CariBakiyeleri(fb::Database& Db, const QDate& Tarih, TDurum& D) {
    Bakiyeler(Db, Tarih, "CARI", "CARI_KOD", 1, [&D](int Tip, Currency b) {
        // The sign picks the side and the type picks the pair. A type 2 account with 80 goes to
        // MusteriAlacak, one with -80 to SaticiBorc, still as -80.
        const bool alacak = b > Currency();
        // An account of both sides is a customer while owed, a supplier while owing.
        const std::pair<Currency*, Currency*> taraflar[] = {
            {&D.MusteriAlacak, &D.MusteriBorc},   {&D.SaticiAlacak, &D.SaticiBorc},
            {&D.MusteriAlacak, &D.SaticiBorc},    {&D.OrtakAlacak, &D.OrtakBorc},
            {&D.PersonelAlacak, &D.PersonelBorc}, {&D.DigerAlacak, &D.DigerBorc}};
        // The limit also keeps the index inside the six pairs; a new pair needs it raised.
        if (Tip >= 0 && Tip < 6) // potential, former and doubtful accounts are in no row
            *(alacak ? taraflar[Tip].first : taraflar[Tip].second) += b;
    });
}

} // namespace

// The bank and current-account helpers add to the fields they are given, so each date needs its
// own fresh TDurum.
TDurum DurumHesapla(fb::Database& Db, const QDate& Tarih) {
    TDurum d;
    d.Kasa = KasaBakiyesi(Db, Tarih);
    BankaBakiyeleri(Db, Tarih, d);
    CariBakiyeleri(Db, Tarih, d);
    return d;
}

// A1 is the base: 200 to 250 gives a Fark of 50 and a Degisim of 25. Between two debts, -100 to
// -150 gives a Fark of -50 but a Degisim of 50, so a growing debt shows a positive percentage.
TTutar TutarYaz(Currency A1, Currency A2) {
    TTutar t{A1, A2, A2 - A1, std::nullopt};
    // A change from 0 has no base: it stays empty instead of dividing by 1.
    if (A1 != Currency()) t.Degisim = t.Fark == Currency() ? Currency() : t.Fark / A1 * Currency(100);
    return t;
}

// The index is the row number that mevcut in Hazirla switches on, so a label moved here leaves its
// figure behind. Too few entries would still compile and leave the last labels empty.
const std::array<QString, SatirSayisi>& MevcutAciklamalari() {
    static const std::array<QString, SatirSayisi> a = {QStringLiteral("Kasa Mevcutları"),
                                                       QStringLiteral("Banka Mecutları"),
                                                       QStringLiteral("Cari Hesap Alacakları"),
                                                       QStringLiteral("Personelden Alacaklar"),
                                                       QStringLiteral("Ortaklardan Alacaklar"),
                                                       QStringLiteral("Müşteri Senetleri"),
                                                       QStringLiteral("Müşteri Çekleri"),
                                                       QString(),
                                                       QStringLiteral("Mal Alışları Toplamı"),
                                                       QStringLiteral("Giderlerin Toplamı"),
                                                       QStringLiteral("Dönem Sonu Stok"),
                                                       QStringLiteral("Dönem Karı"),
                                                       QString(),
                                                       QStringLiteral("Mecutlar Toplamı"),
                                                       QString(),
                                                       QStringLiteral("Kar Oranı"),
                                                       QStringLiteral("Kar'ın Giderlere Oranı"),
                                                       QStringLiteral("Kar'ın Satışlara Oranı"),
                                                       QStringLiteral("Gider/Satış Oranı")};
    return a;
}

// The two empty entries after the sixth label keep the later rows level with the other list: both
// totals stand at index 13.
const std::array<QString, SatirSayisi>& KaynakAciklamalari() {
    static const std::array<QString, SatirSayisi> a = {QStringLiteral("Banka Borçları"),
                                                       QStringLiteral("Cari Hesap Borçları"),
                                                       QStringLiteral("Personele Borçlar"),
                                                       QStringLiteral("Ortaklara Borçlar"),
                                                       QStringLiteral("Firma Senetleri"),
                                                       QStringLiteral("Firma Çekleri"),
                                                       QString(),
                                                       QString(),
                                                       QStringLiteral("Mal Satışları"),
                                                       QStringLiteral("Gelir Faturaları"),
                                                       QStringLiteral("Satışların Maliyeti"),
                                                       QStringLiteral("Dönem Zararı"),
                                                       QString(),
                                                       QStringLiteral("Kaynaklar Toplamı"),
                                                       QString(),
                                                       QStringLiteral("Zarar Oranı"),
                                                       QStringLiteral("Zarar/Gider Oranı"),
                                                       QStringLiteral("Zarar/Satış Oranı"),
                                                       QStringLiteral("Gelir/Satış Oranı")};
    return a;
}

TRapor Hazirla(const TDurum& D1, const TDurum& D2) {
    const auto mevcut = [](const TDurum& d, int Satir) {
        switch (Satir) {
        case 0:
            return d.Kasa;
        case 1:
            // KmhEksi is left out here and counted in row 0 of the sources.
            return d.Vadesiz + d.Pos + d.Yatirim + d.Vadeli + d.KmhArti;
        case 2:
            return d.MusteriAlacak + d.SaticiAlacak + d.DigerAlacak;
        case 3:
            return d.PersonelAlacak;
        // Serves row 4; a further filled row needs its own case, or it would repeat the
        // OrtakAlacak figure.
        default:
            return d.OrtakAlacak;
        }
    };
    const auto kaynak = [](const TDurum& d, int Satir) {
        switch (Satir) {
        case 0:
            return d.KmhEksi + d.Kredi + d.KrediKarti;
        case 1:
            return d.MusteriBorc + d.SaticiBorc + d.DigerBorc;
        case 2:
            return d.PersonelBorc;
        default:
            return d.OrtakBorc;
        }
    };
    TRapor r;
    for (int i = 0; i < MevcutDolu; ++i)
        r.Mevcutlar[size_t(i)] = TutarYaz(mevcut(D1, i), mevcut(D2, i));
    for (int i = 0; i < KaynakDolu; ++i)
        r.Kaynaklar[size_t(i)] = TutarYaz(kaynak(D1, i), kaynak(D2, i));
    return r;
}

// The order of the dates matters: Donem1 is the base, and swapping the two turns the sign of Fark
// and changes what the percentage is taken of.
TRapor Hazirla(fb::Database& Db, const QDate& Donem1, const QDate& Donem2) {
    return Hazirla(DurumHesapla(Db, Donem1), DurumHesapla(Db, Donem2));
}

} // namespace KarsilastirmaliDurumRaporu
