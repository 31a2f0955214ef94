/*
 * Lists the movements of cash boxes or bank accounts with an opening carry row, computes running
 * balances, and lists the cheques and notes held at banks. Hareketler puts the carry row from
 * DevirSatiri first, appends the rows of the range, and lets AdlariYaz fill in the names
 * afterwards from separate small reads. YuruyenBakiyeler works on amounts alone and depends on
 * their order. The reads go through TOkuma, and each optional filter is tested twice with the same
 * condition, once to add its text to the SQL and once to bind its parameter.
 */
#include "modules/finance/HesapHareketleri.h"

#include "core/lib/Donusumler.h"
#include "modules/common/AlanOkuma.h"
#include "modules/common/SorguKapsami.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/types/DateTime.h"

#include <QHash>
#include <QStringList>
#include <algorithm>
#include <iterator>
#include <memory>

namespace HesapHareketleri {

namespace {

// Rows with this ISLEM_KODU are left out of both the carry sums and the listed rows. The two
// queries need the same filter, or the carry row and the rows after it would not form one balance.
constexpr int kSilindi = 66;

// The shared read transaction, with its columns' fields looked up by name.
struct TOkuma : OrtakIslemler::TSorguKapsami::TOkuma {
    using OrtakIslemler::TSorguKapsami::TOkuma::TOkuma;
    // A column's field, looked up by its name once for every row after it.
    fb::Field* Alan(const char* Ad) {
        // The key is the address of the name, not its text, so pass string literals: a reused
        // buffer holding another name would find the earlier field. The same text at another
        // address only costs a second look-up.
        auto it = alanlar.constFind(Ad);
        if (it == alanlar.constEnd()) it = alanlar.insert(Ad, Q.FieldByName(QLatin1String(Ad)));
        return it.value();
    }
    QString Metin(const char* Ad) { return AlanOkuma::KirpikMetin(Alan(Ad)); }
    int Tamsayi(const char* Ad) { return AlanOkuma::Tamsayi(Alan(Ad)); }
    Currency Para(const char* Ad) { return AlanOkuma::Para(Alan(Ad)); }
    bool Bos(const char* Ad) {
        fb::Field* f = Alan(Ad);
        return !f || f->IsNull();
    }
    QDate Tarih(const char* Ad) { return AlanOkuma::Takvim(Alan(Ad)); }
    // Unlike the one-argument form, which reads a column, this one binds a query parameter, so it
    // belongs between SetSQL and ExecQuery.
    void Tarih(const char* Ad, const QDate& d) {
        Q.ParamByName(QLatin1String(Ad))->SetAsDate(TDateTime::fromQDate(d));
    }
    QHash<const char*, fb::Field*> alanlar; // filled after the statement is set, its fields stay
};

Currency Yuvarla(Currency c) {
    return Donusumler::TutarYuvarlaCurrency(c);
}

// The result is joined into the SQL text, so it has to remain a fixed column name; the account's
// code itself is bound as :KOD.
QString KodSutunu(THesapTuru Tur) {
    return Tur == htBanka ? QStringLiteral("BANKA_KOD") : QStringLiteral("KASA_KOD");
}

// The code column alone does not pick out the account's own rows: an expense row of a slip, for
// example, carries the paying cash box or bank code too. Filtering on this code as well keeps such
// a payment from being counted twice.
int TabloKodu(THesapTuru Tur) {
    return Tur == htBanka ? 5 : 2;
}

// For 1 March 2024 the text is "01.03.2024 Tarihli Devir Bakiyesi": the date is the first day of
// the range, not the day before it.
QString DevirAciklamasi(const QDate& d) {
    return d.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" Tarihli Devir Bakiyesi");
}

// The flags follow the order Borc, Alacak, DovizBorc, DovizAlacak. Call it once the amounts are
// final, since rounding can turn a tiny amount into zero.
void BosHucreler(THareketSatiri& s) {
    s.BosTutar[0] = s.Tutar.Borc == Currency();
    s.BosTutar[1] = s.Tutar.Alacak == Currency();
    s.BosTutar[2] = s.Tutar.DovizBorc == Currency();
    s.BosTutar[3] = s.Tutar.DovizAlacak == Currency();
}

// The sums before the first date; the due dates do not limit them.
bool DevirSatiri(fb::Database& Db, THesapTuru Tur, const TSecim& Secim, THareketSatiri& s) {
    const bool hesapli = !Secim.Kod.isEmpty();
    // A cash box's sums are taken per box and rounded, a bank account's only per account given.
    const bool gruplu = Tur == htKasa || hesapli;
    // The comparison is strictly before TARIH1 while Hareketler lists from TARIH1 on, so a row of
    // the first day is not counted in both.
    QString sql = QStringLiteral("SELECT SUM(BORC) AS B, SUM(ALACAK) AS A, SUM(DOVIZLI_BORC) AS BD, "
                                 "SUM(DOVIZLI_ALACAK) AS AD FROM ISLEMLER WHERE TABLO_KODU = :TK AND "
                                 "ISLEM_KODU <> :SILINDI AND TARIH < :TARIH1");
    if (hesapli) sql += QStringLiteral(" AND ") + KodSutunu(Tur) + QStringLiteral(" = :KOD");
    if (gruplu) sql += QStringLiteral(" GROUP BY ") + KodSutunu(Tur);
    TOkuma o(Db);
    o.Q.SetSQL(sql);
    o.Q.ParamByName(QStringLiteral("TK"))->SetAsInteger(TabloKodu(Tur));
    o.Q.ParamByName(QStringLiteral("SILINDI"))->SetAsInteger(kSilindi);
    o.Tarih("TARIH1", Secim.Tarih1);
    if (hesapli) o.Q.ParamByName(QStringLiteral("KOD"))->SetAsString(Secim.Kod);
    o.Q.ExecQuery();
    // With GROUP BY, no earlier movement means no result row, and so no carry row. The sum over
    // all bank accounts has no GROUP BY and SQL then returns one row even when nothing matches, so
    // that list gets its carry row in any case.
    if (o.Q.Eof()) return false;
    TTutarlar t;
    while (!o.Q.Eof()) {
        // Each group is rounded before it is added, so the order matters: two cash boxes at 0.004
        // give 0.00 here, while rounding their sum of 0.008 would give 0.01.
        t.Borc += Yuvarla(o.Para("B"));
        t.Alacak += Yuvarla(o.Para("A"));
        t.DovizBorc += Yuvarla(o.Para("BD"));
        t.DovizAlacak += Yuvarla(o.Para("AD"));
        o.Q.Next();
    }
    s.Devir = true;
    s.Tarih = Secim.Tarih1;
    s.Aciklama = DevirAciklamasi(Secim.Tarih1);
    // A bank's carry row keeps both sums side by side; a cash box's is netted to one side. Borc
    // 300 and Alacak 500 become Alacak 200, and equal sums leave zero.
    if (Tur == htBanka) {
        s.Tutar = t;
    } else if (t.Alacak >= t.Borc) { // the side follows the local sums alone
        s.Tutar.Alacak = t.Alacak - t.Borc;
        // The foreign difference can be negative on this side. With DovizBorc 50 and DovizAlacak
        // 20 it is -30, which YuruyenBakiyeler subtracts and so still arrives at +30.
        s.Tutar.DovizAlacak = t.DovizAlacak - t.DovizBorc;
    } else {
        s.Tutar.Borc = t.Borc - t.Alacak;
        s.Tutar.DovizBorc = t.DovizBorc - t.DovizAlacak;
    }
    BosHucreler(s);
    return true;
}

// The names the rows show, read once apart from the rows: the group names of the ten special
// codes and the bank accounts and cash boxes from one select each (small tables), the current
// accounts' titles one prepared look-up per code that occurs.
void AdlariYaz(fb::Database& Db, const TSecim& Secim, THesapTuru Tur, QList<THareketSatiri>& Satirlar) {
    // The position in this array is the index of the special code: group type 10 names OzelKod[0],
    // 56 names OzelKod[4]. The order must match the OZEL_KOD columns read in Hareketler, and the
    // IN list below must hold the same types.
    static constexpr int kGrupTurleri[10] = {10, 13, 14, 15, 56, 57, 58, 59, 60, 61};
    // A name table is read only when at least one row carries a code for it. The carry row has no
    // codes and is passed over.
    bool ozel = false, banka = false, kasa = false, cari = false;
    for (const THareketSatiri& s : Satirlar) {
        if (s.Devir) continue;
        banka = banka || !s.BankaKod.isEmpty();
        kasa = kasa || !s.KasaKod.isEmpty();
        cari = cari || !s.CariKod.isEmpty();
        for (const QString& k : s.OzelKod)
            ozel = ozel || !k.isEmpty();
    }
    QHash<QString, QString> gruplar[10];
    if (ozel) {
        TOkuma o(Db);
        o.Q.SetSQL(QStringLiteral("SELECT GRUP_TURU, GRUP_KODU, GRUP_ADI FROM GRUPLAR WHERE GRUP_TURU IN "
                                  "(10, 13, 14, 15, 56, 57, 58, 59, 60, 61)"));
        for (o.Q.ExecQuery(); !o.Q.Eof(); o.Q.Next()) {
            const int tur = o.Q.Fields(0)->AsInteger();
            const int i = int(std::find(std::begin(kGrupTurleri), std::end(kGrupTurleri), tur) -
                              std::begin(kGrupTurleri));
            // std::find gives the end for an unknown type, which makes i equal to 10, one past the
            // last map.
            if (i >= 10 || o.Q.Fields(1)->IsNull()) continue;
            const QString kod = o.Q.Fields(1)->AsString().trimmed();
            // The first name read for a code is kept; insert alone would let a later duplicate
            // replace it.
            if (gruplar[i].contains(kod)) continue;
            gruplar[i].insert(kod, AlanOkuma::KirpikMetin(o.Q.Fields(2)));
        }
    }
    struct TBanka {
        QString Adi, HesapNo;
    };
    QHash<QString, TBanka> bankalar;
    if (banka) {
        TOkuma o(Db);
        QString sql = QStringLiteral("SELECT KODU, BANKA_ADI, HESAP_NO_IBAN FROM BANKALAR");
        // When one bank account is chosen, the listed rows all carry its code and one record is
        // enough. Rows of a cash box can name different banks, so there the whole table is read.
        const bool tek = Tur == htBanka && !Secim.Kod.isEmpty();
        if (tek) sql += QStringLiteral(" WHERE KODU = :KOD");
        o.Q.SetSQL(sql);
        if (tek) o.Q.ParamByName(QStringLiteral("KOD"))->SetAsString(Secim.Kod);
        for (o.Q.ExecQuery(); !o.Q.Eof(); o.Q.Next())
            bankalar.insert(o.Metin("KODU"), {o.Metin("BANKA_ADI"), o.Metin("HESAP_NO_IBAN")});
    }
    QHash<QString, QString> kasalar;
    if (kasa) {
        TOkuma o(Db);
        o.Q.SetSQL(QStringLiteral("SELECT KASA_KODU, KASA_ADI FROM KASA"));
        for (o.Q.ExecQuery(); !o.Q.Eof(); o.Q.Next())
            kasalar.insert(o.Metin("KASA_KODU"), o.Metin("KASA_ADI"));
    }
    QHash<QString, QString> unvanlar;
    std::unique_ptr<TOkuma> c;
    if (cari) {
        // Held outside the loop so that one prepared statement serves all the look-ups; it remains
        // null when no row has a current account code, which the loop tests.
        c = std::make_unique<TOkuma>(Db);
        c->Q.SetSQL(QStringLiteral("SELECT FIRST 1 UNVANI FROM CARI WHERE KODU = :KOD"));
        c->Q.Prepare();
    }
    // The codes are compared trimmed, as the database compares them without trailing blanks.
    const auto bul = [](const QHash<QString, QString>& Harita, const QString& Kod) {
        // An unknown code gives an empty name as well, so a row is shown even when its master
        // record is gone.
        return Kod.isEmpty() ? QString() : Harita.value(Kod);
    };
    for (THareketSatiri& s : Satirlar) {
        if (s.Devir) continue;
        if (!s.BankaKod.isEmpty()) {
            const auto b = bankalar.constFind(s.BankaKod);
            if (b != bankalar.constEnd()) {
                s.BankaAdi = b->Adi;
                s.HesapNo = b->HesapNo;
            }
        }
        s.KasaAdi = bul(kasalar, s.KasaKod);
        if (c && !s.CariKod.isEmpty()) {
            auto u = unvanlar.constFind(s.CariKod);
            if (u == unvanlar.constEnd()) {
                // The previous look-up's cursor is closed before the parameter is bound and the
                // statement run again.
                c->Q.Close();
                c->Q.ParamByName(QStringLiteral("KOD"))->SetAsString(s.CariKod);
                c->Q.ExecQuery();
                // A missing account is remembered with an empty title, so its code is not queried
                // again. 500 rows with three different codes cost three queries.
                u = unvanlar.insert(s.CariKod, c->Q.Eof() ? QString() : c->Metin("UNVANI"));
            }
            s.CariUnvani = u.value();
        }
        for (int i = 0; i < 10; ++i)
            s.OzelKodAdi[i] = bul(gruplar[i], s.OzelKod[i]);
    }
}

} // namespace

QList<THareketSatiri> Hareketler(fb::Database& Db, THesapTuru Tur, const TSecim& Secim) {
    QList<THareketSatiri> r;
    // Without a first date the list starts at the oldest movement, so there is nothing to carry
    // forward.
    if (Secim.Tarih1.isValid()) {
        THareketSatiri d;
        if (DevirSatiri(Db, Tur, Secim, d)) r << d;
    }
    const bool banka = Tur == htBanka;
    // The rows alone, through the index on the account's code; the names they show are read
    // apart, once per code (AdlariYaz).
    QString sql = QStringLiteral(
        "SELECT ISLEM_ID, ISLEM_KODU, TARIH, VADE, BELGE_NO, ACIKLAMA, CARI_KOD, BANKA_KOD, KASA_KOD, "
        "GELIR_GIDER_KOD, GELIR_KOD, ENTEGRE_EDILSIN, BORC, ALACAK, DOVIZLI_BORC, DOVIZLI_ALACAK, "
        "DOVIZ_CINSI, DOVIZ_KURU, ORJINAL_DOVIZ, OZEL_KOD, OZEL_KOD2, OZEL_KOD3, OZEL_KOD4, OZEL_KOD5, "
        "OZEL_KOD6, OZEL_KOD7, OZEL_KOD8, OZEL_KOD9, OZEL_KOD10 FROM ISLEMLER "
        "WHERE TABLO_KODU = :TK AND ISLEM_KODU <> :SILINDI");
    if (!Secim.Kod.isEmpty()) sql += QStringLiteral(" AND ") + KodSutunu(Tur) + QStringLiteral(" = :KOD");
    // Both date limits include their own day; an invalid date leaves that side open.
    if (Secim.Tarih1.isValid()) sql += QStringLiteral(" AND TARIH >= :TARIH1");
    if (Secim.Tarih2.isValid()) sql += QStringLiteral(" AND TARIH <= :TARIH2");
    // Due dates limit bank lists only and are ignored for cash boxes. In SQL a row with a null
    // VADE fails either comparison, so it drops out as soon as one limit is set.
    if (banka && Secim.Vade1.isValid()) sql += QStringLiteral(" AND VADE >= :VADE1");
    if (banka && Secim.Vade2.isValid()) sql += QStringLiteral(" AND VADE <= :VADE2");
    // The second sort key fixes the order of rows within a day, and a running balance taken over
    // them depends on that order.
    sql += banka ? QStringLiteral(" ORDER BY TARIH, BELGE_NO") : QStringLiteral(" ORDER BY TARIH, ID");
    {
        // The block ends this read before AdlariYaz opens its own.
        TOkuma o(Db);
        o.Q.SetSQL(sql);
        o.Q.ParamByName(QStringLiteral("TK"))->SetAsInteger(TabloKodu(Tur));
        o.Q.ParamByName(QStringLiteral("SILINDI"))->SetAsInteger(kSilindi);
        if (!Secim.Kod.isEmpty()) o.Q.ParamByName(QStringLiteral("KOD"))->SetAsString(Secim.Kod);
        if (Secim.Tarih1.isValid()) o.Tarih("TARIH1", Secim.Tarih1);
        if (Secim.Tarih2.isValid()) o.Tarih("TARIH2", Secim.Tarih2);
        if (banka && Secim.Vade1.isValid()) o.Tarih("VADE1", Secim.Vade1);
        if (banka && Secim.Vade2.isValid()) o.Tarih("VADE2", Secim.Vade2);
        o.Q.ExecQuery();
        // The columns by their place in the select above.
        fb::Field* f[29];
        // The fields are fetched once and reused for each row. The indexes follow the SELECT list,
        // so a column inserted there shifts all those after it, including the special codes
        // starting at 19.
        for (int i = 0; i < 29; ++i)
            f[i] = o.Q.Fields(i);
        using namespace AlanOkuma;
        while (!o.Q.Eof()) {
            // The reference points into r and is good only until the next append, so nothing else
            // may be added to r within this pass.
            THareketSatiri& s = r.emplace_back();
            s.IslemID = Tamsayi(f[0]);
            s.IslemKodu = Tamsayi(f[1]);
            s.Tarih = Takvim(f[2]);
            s.Vade = Takvim(f[3]);
            s.BelgeNo = KirpikMetin(f[4]);
            s.Aciklama = KirpikMetin(f[5]);
            s.CariKod = KirpikMetin(f[6]);
            s.BankaKod = KirpikMetin(f[7]);
            s.KasaKod = KirpikMetin(f[8]);
            s.GelirGiderKod = KirpikMetin(f[9]);
            s.GelirKod = KirpikMetin(f[10]);
            s.Entegre = KirpikMetin(f[11]);
            s.Tutar.Borc = Para(f[12]);
            s.Tutar.Alacak = Para(f[13]);
            s.Tutar.DovizBorc = Para(f[14]);
            s.Tutar.DovizAlacak = Para(f[15]);
            s.DovizCinsi = Tamsayi(f[16]);
            s.OrjinalDoviz = Tamsayi(f[18]);
            if (banka) {
                // Bank amounts are rounded before the rate is worked out from them; cash box
                // amounts stay as stored.
                s.Tutar.Borc = Yuvarla(s.Tutar.Borc);
                s.Tutar.Alacak = Yuvarla(s.Tutar.Alacak);
                s.Tutar.DovizBorc = Yuvarla(s.Tutar.DovizBorc);
                s.Tutar.DovizAlacak = Yuvarla(s.Tutar.DovizAlacak);
                // The rate the row was written at, from its own two sides; a currency amount of 0
                // counts 1.
                const bool borc = s.Tutar.Borc > Currency();
                // The debit side is used when it is above zero, otherwise the credit side. Borc
                // 3250 with DovizBorc 100 gives a rate of 32.5; with a foreign amount of 0 the
                // divisor is 1 and the result is the local amount itself.
                const double yerel = (borc ? s.Tutar.Borc : s.Tutar.Alacak).toDouble();
                const double doviz = (borc ? s.Tutar.DovizBorc : s.Tutar.DovizAlacak).toDouble();
                s.DovizKuru = yerel / (doviz == 0 ? 1 : doviz);
            } else {
                // For a cash box the rate comes from the stored DOVIZ_KURU column instead.
                s.DovizKuru = AlanOkuma::Ondalik(f[17]);
            }
            for (int i = 0; i < 10; ++i)
                s.OzelKod[i] = KirpikMetin(f[19 + i]);
            BosHucreler(s);
            o.Q.Next();
        }
    }
    // Runs after all rows are in the list, because it first scans them for the codes that occur.
    AdlariYaz(Db, Secim, Tur, r);
    return r;
}

// Returns one balance per row, at the same index. Borc 100, Alacak 150 and Borc 50 in turn give
// Borc 100, then Alacak 50, then a balance with both sides zero. A carry row passed first acts as
// the opening balance.
QList<TBakiye> YuruyenBakiyeler(const QList<TTutarlar>& Satirlar) {
    QList<TBakiye> r;
    r.reserve(Satirlar.size());
    Currency yerel, doviz;
    for (const TTutarlar& t : Satirlar) {
        yerel += t.Borc - t.Alacak;
        doviz += t.DovizBorc - t.DovizAlacak;
        TBakiye b;
        // A balance is shown as a positive figure on one side, and zero leaves both sides at their
        // default. Local and foreign balances choose their sides separately, so they can stand on
        // opposite ones.
        if (yerel > Currency()) b.Borc = yerel;
        if (yerel < Currency()) b.Alacak = -yerel;
        if (doviz > Currency()) b.DovizBorc = doviz;
        if (doviz < Currency()) b.DovizAlacak = -doviz;
        r << b;
    }
    return r;
}

const QList<TKambiyoSekmesi>& KambiyoSekmeleri() {
    // Built once on the first call and kept until the program ends, so a reference to one of its
    // entries can be held and passed to BankadakiKambiyolar.
    static const QList<TKambiyoSekmesi> s{
        {0, 3, 13, u"&Teminat Çekleri", u"BANKA TEMİNAT ÇEKLERİ"},
        {0, 2, 13, u"Tahsil &Çekleri", u"BANKA TAHSİL ÇEKLERİ"},
        {1, 10, 14, u"&Verilen Çekler", u"BANKA VERİLEN ÇEKLER"},
        {2, 3, 15, u"Teminat &Senetleri", u"BANKA TEMİNAT SENETLERİ"},
        {2, 2, 15, u"Tahsil Se&netleri", u"BANKA TAHSİL SENETLERİ"},
    };
    return s;
}

QList<TKambiyoSatiri> BankadakiKambiyolar(fb::Database& Db, const TKambiyoSekmesi& Sekme,
                                          const QString& BankaKod, const QDate& Vade1, const QDate& Vade2) {
    // Selects on the state a document is in now (SONDURUM), not on its past ones. An empty bank
    // code takes in all banks, and the due date limits include their own day.
    QString sql = QStringLiteral("SELECT * FROM KAMBIYO WHERE KAMBIYO_TURU = :TUR AND SONDURUM = :DURUM");
    if (!BankaKod.isEmpty()) sql += QStringLiteral(" AND BANKA_KOD = :KOD");
    if (Vade1.isValid()) sql += QStringLiteral(" AND VADESI >= :VADE1");
    if (Vade2.isValid()) sql += QStringLiteral(" AND VADESI <= :VADE2");
    sql += QStringLiteral(" ORDER BY TARIH, BELGE_NO");
    TOkuma o(Db);
    o.Q.SetSQL(sql);
    o.Q.ParamByName(QStringLiteral("TUR"))->SetAsInteger(Sekme.KambiyoTuru);
    o.Q.ParamByName(QStringLiteral("DURUM"))->SetAsInteger(Sekme.SonDurum);
    if (!BankaKod.isEmpty()) o.Q.ParamByName(QStringLiteral("KOD"))->SetAsString(BankaKod);
    if (Vade1.isValid()) o.Tarih("VADE1", Vade1);
    if (Vade2.isValid()) o.Tarih("VADE2", Vade2);
    o.Q.ExecQuery();
    QList<TKambiyoSatiri> r;
    while (!o.Q.Eof()) {
        TKambiyoSatiri s;
        // Columns are read by name here, so their order in KAMBIYO does not matter. The first row
        // looks the fields up, and later rows take them from the cache in TOkuma.
        s.ID = o.Tamsayi("ID");
        s.KambiyoTuru = o.Tamsayi("KAMBIYO_TURU");
        s.OrjinalBelge = o.Tamsayi("ORJINAL_BELGE");
        s.DovizCinsi = o.Tamsayi("DOVIZ_CINSI");
        s.SonDurum = o.Tamsayi("SONDURUM");
        s.Tarih = o.Tarih("TARIH");
        s.Vadesi = o.Tarih("VADESI");
        s.CariKod = o.Metin("CARI_KOD");
        s.BankaKod = o.Metin("BANKA_KOD");
        s.KasaKod = o.Metin("KASA_KOD");
        s.CiroKod = o.Metin("CIRO_KOD");
        s.IadeKod = o.Metin("IADE_KOD");
        s.BelgeNo = o.Metin("BELGE_NO");
        s.KesideYeri = o.Metin("KESIDE_YERI");
        s.Kesideci = o.Metin("KESIDECI");
        s.CiroEden = o.Metin("CIRO_EDEN");
        s.Banka = o.Metin("BANKA");
        s.Sube = o.Metin("SUBE");
        s.HesapNo = o.Metin("HESAP_NO");
        s.OdeyecekUnvan = o.Metin("ODEYECEK_UNVAN");
        s.KefilUnvan = o.Metin("KEFIL_UNVAN");
        s.Notlar = o.Metin("NOTLAR");
        // The amounts are passed on as stored, without the rounding that bank movements get.
        s.Tutar = o.Para("TUTAR");
        s.DovizTutar = o.Para("DOVIZ_TUTAR");
        r << s;
        o.Q.Next();
    }
    return r;
}

} // namespace HesapHareketleri
