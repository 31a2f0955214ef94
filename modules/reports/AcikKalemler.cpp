/*
 * Lists the movement rows of one account side with what their closing links leave open, matches
 * ticked documents with ticked payments, and writes or removes the links. HesapTipiYonleri gives
 * the sides to pass as HesapYonu and OdemeYonu; the two public listings share one query in the
 * unnamed namespace. In a closing run the open amounts go through SecimiEslestir, which touches no
 * database, and its result goes to KapatmalariYaz. The repair of broken links is split in two:
 * YetimKapatmalariTemizle handles missing document rows, DuzeltilecekBelgeler with KayitlariDuzelt
 * missing payment rows.
 */
#include "modules/reports/AcikKalemler.h"

#include "modules/common/SorguKapsami.h"
#include "modules/reports/RaporSorgusu.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <cmath>
#include <functional>

namespace AcikKalemler {

namespace {

constexpr int ikSilindi = 66;

// The side amount of a movement row: BORC for side 1, ALACAK for side 2, else null.
const QLatin1String YanTutari("CASE :HESAPYONU WHEN 1 THEN I.BORC WHEN 2 THEN I.ALACAK END");

// A day's date of the row, empty for Null.
TDateTime Tarih(RaporSorgusu::TOkuma& q, int i) {
    return q.Bos(i) ? TDateTime() : TDateTime(std::floor(q.Zaman(i).value));
}

// Runs a query whose one parameter is :DEGER and collects its first column, leaving out nulls; a
// value found in several rows is returned as often.
std::vector<int> Tamsayilar(fb::Database& Db, const QString& Sql, int Deger) {
    std::vector<int> r;
    RaporSorgusu::TOkuma q(Db, Sql);
    q.Tamsayi("DEGER", Deger);
    for (q.Ac(); !q.Bitti(); q.Sonraki())
        if (!q.Bos(0)) r.push_back(q.Sayi(0));
    return r;
}

// One statement in its own committed transaction; the rows it changed.
int Yaz(fb::Database& Db, const QString& Sql, const std::function<void(fb::Statement&)>& Parametreler) {
    // The statement runs in yazma's transaction, and the count is read before Close. An exception
    // on the way skips Onayla, so the change is not confirmed.
    OrtakIslemler::TSorguKapsami::TYazma yazma(Db);
    fb::Statement q(&Db, &yazma.Tr);
    q.SetSQL(Sql);
    if (Parametreler) Parametreler(q);
    q.ExecQuery();
    const int n = q.RowsAffected();
    q.Close();
    yazma.Onayla();
    return n;
}

} // namespace

TYonler HesapTipiYonleri(int HesapTipi) {
    switch (HesapTipi) {
    case 0:
    case 2:
    case 3:
    case 6:
    case 7:
        return {hyBorc, hyAlacak};
    case 1:
    case 4:
    case 5:
        return {hyAlacak, hyBorc};
    // With hyYok the CASE of the queries yields null, the test for an amount above zero fails, and
    // the listings come out empty.
    default:
        return {};
    }
}

const std::vector<THesapTipiSecenegi>& HesapTipiSecenekleri() {
    // The position in the list is not the value: DİĞER stands last but has value 5, so a selection
    // must be translated through Deger.
    static const std::vector<THesapTipiSecenegi> r = {
        {u"ALICI", 0},    {u"SATICI", 1},     {u"ALICI / SATICI", 2}, {u"ORTAK", 3},
        {u"PERSONEL", 4}, {u"POTANSİYEL", 6}, {u"ESKİ MÜŞTERİ", 7},   {u"DİĞER", 5}};
    return r;
}

namespace {

// The listing of one side: of one account, or of every account (by account) when Kod is empty. The
// links of a document name it in ISLEM_ID, those of a payment in KAPATAN_ISLEM_ID.
void Listele(fb::Database& Db, const QString& Kod, int HesapYonu, bool Odemeler, bool Kapananlar,
             const std::function<void(const QString& CariKodu, const TAcikKalem& Kalem)>& Satir) {
    const QLatin1String bag = Odemeler ? QLatin1String("KAPATAN_ISLEM_ID") : QLatin1String("ISLEM_ID");
    // A row whose amount on the chosen side is null or zero drops out. The links are summed per
    // row: an amount of 100 with links of 30 and 20 has KAPANAN_TUTAR 50 and KALAN_TUTAR 50;
    // without links the sum is null and the whole 100 stays open.
    RaporSorgusu::TOkuma q(
        Db,
        QStringLiteral(
            "SELECT ID, ISLEM_ID, TARIH, VADE, BELGE_NO, ISLEM_KODU, TUTAR, KAPANAN_TUTAR, "
            "TUTAR - COALESCE(KAPANAN_TUTAR, 0) AS KALAN_TUTAR, CARI_KOD FROM (SELECT I.ID, I.ISLEM_ID, "
            "I.TARIH, I.VADE, I.BELGE_NO, I.ISLEM_KODU, I.CARI_KOD, %1 AS TUTAR, (SELECT SUM(K.TUTAR) FROM "
            "CARI_KAPATMA K WHERE K.%2 = I.ID) AS KAPANAN_TUTAR FROM ISLEMLER I WHERE I.TABLO_KODU = 1 AND "
            "I.ISLEM_KODU <> :SILINDI %3 AND %1 > 0) WHERE (CAST(:KALANTUTAR AS DECIMAL(18,4)) IS NULL OR "
            "TUTAR - COALESCE(KAPANAN_TUTAR, 0) > :KALANTUTAR) ORDER BY %4VADE, TARIH, BELGE_NO, ID")
            .arg(YanTutari, bag,
                 Kod.isEmpty() ? QLatin1String("AND I.CARI_KOD IS NOT NULL")
                               : QLatin1String("AND I.CARI_KOD = :CARIKODU"),
                 Kod.isEmpty() ? QLatin1String("CARI_KOD, ") : QLatin1String("")));
    q.Tamsayi("HESAPYONU", HesapYonu);
    q.Tamsayi("SILINDI", ikSilindi);
    if (!Kod.isEmpty()) q.Metin("CARIKODU", Kod);
    // A null limit switches the rest filter off and lets settled rows through; a limit of zero
    // keeps rows with a rest above zero, so fully settled and oversettled ones are left out.
    if (Kapananlar)
        q.Temizle("KALANTUTAR");
    else
        q.Para("KALANTUTAR", Currency());
    QString kod = Kod;
    for (q.Ac(); !q.Bitti(); q.Sonraki()) {
        TAcikKalem k;
        k.ID = q.Sayi(0);
        k.ISLEM_ID = q.Sayi(1);
        k.TARIH = Tarih(q, 2);
        k.VADE = Tarih(q, 3);
        k.BELGE_NO = q.Metin(4);
        k.ISLEM_KODU = q.Sayi(5);
        k.TUTAR = q.Para(6);
        k.KapananVar = !q.Bos(7);
        k.KAPANAN_TUTAR = q.Para(7);
        k.KALAN_TUTAR = q.Para(8);
        if (Kod.isEmpty()) kod = q.Metin(9);
        Satir(kod, k);
    }
}

} // namespace

std::vector<TAcikKalem> Listele(fb::Database& Db, const QString& CariKodu, int HesapYonu, bool Odemeler,
                                bool Kapananlar) {
    std::vector<TAcikKalem> r;
    const QString kod = CariKodu.trimmed();
    // The shared query takes an empty code for every account, so a blank one must stop here.
    if (kod.isEmpty()) return r;
    Listele(Db, kod, HesapYonu, Odemeler, Kapananlar,
            [&r](const QString&, const TAcikKalem& k) { r.push_back(k); });
    return r;
}

void TumHesaplar(fb::Database& Db, int HesapYonu, bool Odemeler, bool Kapananlar,
                 const std::function<void(const QString& CariKodu, const TAcikKalem& Kalem)>& Satir) {
    Listele(Db, QString(), HesapYonu, Odemeler, Kapananlar, Satir);
}

bool KapanmamisKayitVarMi(fb::Database& Db, int OdemeYonu, const QString& CariKodu) {
    const QString kod = CariKodu.trimmed();
    if (kod.isEmpty()) return false;
    // Computes the rest as the listing does for payments, through KAPATAN_ISLEM_ID. One row is
    // enough to answer, so the query stops at the first and the result is whether there was one.
    RaporSorgusu::TOkuma q(
        Db, QStringLiteral("SELECT FIRST 1 I.ID FROM ISLEMLER I WHERE I.TABLO_KODU = 1 AND I.ISLEM_KODU <> "
                           ":SILINDI AND I.CARI_KOD = :CARIKODU AND %1 > 0 AND %1 - COALESCE((SELECT "
                           "SUM(K.TUTAR) FROM CARI_KAPATMA K WHERE K.KAPATAN_ISLEM_ID = I.ID), 0) > 0")
                .arg(YanTutari));
    q.Tamsayi("HESAPYONU", OdemeYonu);
    q.Tamsayi("SILINDI", ikSilindi);
    q.Metin("CARIKODU", kod);
    q.Ac();
    return !q.Bitti();
}

std::vector<TKapatma> SecimiEslestir(const std::vector<TSecim>& Belgeler,
                                     const std::vector<TSecim>& Odemeler) {
    std::vector<TKapatma> r;
    std::vector<Currency> kalan;
    kalan.reserve(Odemeler.size());
    // Unticked payments get an entry too, so that kalan and Odemeler share the index.
    for (const TSecim& o : Odemeler)
        kalan.push_back(o.Kalan);
    for (const TSecim& b : Belgeler) {
        if (!b.Secili || b.Kalan <= Currency()) continue;
        Currency d = b.Kalan;
        // Payments are scanned from the first for each document, and kalan carries over what
        // earlier documents used. Documents of 100 and 50 against payments of 120 and 40 give
        // three links: 100 from the first payment, then 20 from its rest and 30 from the second,
        // which keeps 10.
        for (size_t i = 0; i < Odemeler.size() && d > Currency(); ++i) {
            if (!Odemeler[i].Secili || kalan[i] <= Currency()) continue;
            const Currency tutar = d <= kalan[i] ? d : kalan[i];
            r.push_back({b.ID, Odemeler[i].ID, tutar});
            kalan[i] -= tutar;
            d -= tutar;
        }
    }
    return r;
}

void KapatmaKaydiEkle(fb::Database& Db, int IslemID, int KapatanIslemID, Currency Tutar) {
    Yaz(Db,
        QStringLiteral("INSERT INTO CARI_KAPATMA (ISLEM_ID, KAPATAN_ISLEM_ID, TUTAR) VALUES (:ISLEM_ID, "
                       ":KAPATAN_ISLEM_ID, :TUTAR)"),
        [&](fb::Statement& q) {
            q.ParamByName(QStringLiteral("ISLEM_ID"))->SetAsInteger(IslemID);
            q.ParamByName(QStringLiteral("KAPATAN_ISLEM_ID"))->SetAsInteger(KapatanIslemID);
            q.ParamByName(QStringLiteral("TUTAR"))->SetAsCurrency(Tutar);
        });
}

int KapatmalariYaz(fb::Database& Db, const std::vector<TKapatma>& Kapatmalar) {
    int n = 0;
    for (const TKapatma& k : Kapatmalar) {
        // Amounts of zero or less write no link and are not counted.
        if (k.TUTAR <= Currency()) continue;
        KapatmaKaydiEkle(Db, k.ISLEM_ID, k.KAPATAN_ISLEM_ID, k.TUTAR);
        ++n;
    }
    return n;
}

void KapatmaKayitlariniSil(fb::Database& Db, const std::vector<int>& BelgeIdleri) {
    for (int id : BelgeIdleri)
        Yaz(Db, QStringLiteral("DELETE FROM CARI_KAPATMA WHERE ISLEM_ID = :ISLEM_ID"),
            [&](fb::Statement& q) { q.ParamByName(QStringLiteral("ISLEM_ID"))->SetAsInteger(id); });
}

int YetimKapatmalariTemizle(fb::Database& Db) {
    return Yaz(Db,
               QStringLiteral("DELETE FROM CARI_KAPATMA K WHERE NOT EXISTS (SELECT 1 FROM ISLEMLER I WHERE "
                              "I.ID = K.ISLEM_ID)"),
               {});
}

std::vector<int> DuzeltilecekBelgeler(fb::Database& Db) {
    // The outer join keeps links without a payment row, and I.ID is null for those. DISTINCT names
    // a document once even when several of its links are broken.
    RaporSorgusu::TOkuma q(
        Db, QStringLiteral("SELECT DISTINCT K.ISLEM_ID FROM CARI_KAPATMA K LEFT JOIN ISLEMLER I ON I.ID = "
                           "K.KAPATAN_ISLEM_ID WHERE K.ISLEM_ID > 0 AND I.ID IS NULL ORDER BY K.ISLEM_ID"));
    return q.Satirlar([](RaporSorgusu::TOkuma& q) { return q.Sayi(0); });
}

int KayitlariDuzelt(fb::Database& Db, const std::vector<int>& BelgeIdleri) {
    int n = 0;
    // Links to payments that still exist go as well. Each document is committed by itself, so an
    // exception leaves the earlier ones already changed. An id given twice adds nothing to the
    // count the second time.
    for (int id : BelgeIdleri)
        n += Yaz(Db, QStringLiteral("DELETE FROM CARI_KAPATMA WHERE ISLEM_ID = :ISLEM_ID"),
                 [&](fb::Statement& q) { q.ParamByName(QStringLiteral("ISLEM_ID"))->SetAsInteger(id); });
    return n;
}

std::vector<int> BelgeyiKapatanOdemeler(fb::Database& Db, int BelgeID) {
    return Tamsayilar(Db, QStringLiteral("SELECT KAPATAN_ISLEM_ID FROM CARI_KAPATMA WHERE ISLEM_ID = :DEGER"),
                      BelgeID);
}

std::vector<int> OdemeIleKapatilanBelgeler(fb::Database& Db, int OdemeID) {
    return Tamsayilar(Db, QStringLiteral("SELECT ISLEM_ID FROM CARI_KAPATMA WHERE KAPATAN_ISLEM_ID = :DEGER"),
                      OdemeID);
}

} // namespace AcikKalemler
