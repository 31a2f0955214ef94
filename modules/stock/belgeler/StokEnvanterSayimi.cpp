/*
 * Compares counted stock with the book quantity and books the differences as a surplus and a
 * shortage slip. SayimListesiHazirla joins the stock cards with quantities and prices gathered by
 * one grouped query, and the user then fills in SonMiktar. SayimFisleriniKaydet hands
 * StokBelgeKaydi a step that reads the books again inside the write transaction and only then
 * builds the slips. Quantities to enter or issue are not stored: they are worked out from
 * SonMiktar and KalanMiktar on each call, so refreshing KalanMiktar changes every later total.
 */
#include "modules/stock/belgeler/StokEnvanterSayimi.h"

#include "core/lib/Donusumler.h"
#include "modules/common/AlanOkuma.h"
#include "modules/common/SorguKapsami.h"
#include "modules/documents/BelgeKayitlari.h"
#include "modules/stock/belgeler/StokBelgeKaydi.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/types/FormatSettings.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace StokEnvanterSayimi {

using Donusumler::TutarYuvarlaCurrency;

namespace {

constexpr int ikSilindi = 66;

using AlanOkuma::Metin;
using AlanOkuma::Ondalik;

// Runs a select in Tr, or in a read transaction of its own.
template <class F>
void Oku(fb::Database& Db, fb::Transaction* Tr, const QString& Sql,
         const std::function<void(fb::Statement&)>& Param, F&& Satir) {
    OrtakIslemler::TSorguKapsami k(Db, Tr, Sql);
    fb::Statement& q = k.St();
    if (Param) Param(q);
    k.Calistir();
    for (; !q.Eof(); q.Next())
        Satir(q);
    k.Bitir();
}

// The zeros also stand for a stock without any movement, which has no entry in the hash.
struct TKitapVeFiyat {
    double Kalan = 0;
    double Fiyat = 0;
};

// The book quantity at the date and the chosen valuation price of every stock with a movement, in
// one pass over the movements: the last, highest or lowest unit price of its purchases (incoming
// rows) or sales (outgoing rows), deleted documents left out. For a last price the pass finds the
// document (the last purchase by document order, the last sale on its latest day) and its row is
// read by the document's id.
QHash<QString, TKitapVeFiyat> KitapVeFiyatlar(fb::Database& Db, TDateTime Tarih, int Fiyat) {
    // Relies on the order of TDegerlemeFiyati: the three purchase prices come before the three
    // sales prices.
    const bool alis = Fiyat <= dfEnDusukAlis;
    const QString miktar = alis ? QStringLiteral("GIREN_MIKTAR") : QStringLiteral("CIKAN_MIKTAR");
    const bool son = Fiyat == dfSonAlis || Fiyat == dfSonSatis;
    QString fiyat;
    // Rows of the other direction become NULL, which MAX and MIN pass over, so a sale's price
    // cannot end up as the lowest purchase price.
    if (!son)
        fiyat = QStringLiteral("%1(IIF(%2 > 0, BIRIM_FIYAT, NULL))")
                    .arg(Fiyat == dfEnYuksekAlis || Fiyat == dfEnYuksekSatis ? "MAX" : "MIN")
                    .arg(miktar);
    else if (alis)
        fiyat = QStringLiteral("MAX(IIF(GIREN_MIKTAR > 0, CAST(ISLEM_ID AS BIGINT), NULL))");
    else // the day first, then the document
        fiyat =
            QStringLiteral("MAX(IIF(CIKAN_MIKTAR > 0, CAST(DATEDIFF(DAY FROM DATE '1899-12-30' TO TARIH) AS "
                           "BIGINT) * 10000000000 + ISLEM_ID, NULL))");
    // The date limit sits inside the SUM and not in the WHERE, so it bounds only the book
    // quantity. The price column looks at all undeleted movements of the stock, whatever their
    // date. The table code and ENTEGRE_ID conditions must stay the same as in KalanMiktarlar, or
    // the list and the slips would start from different book quantities.
    const QString toplam =
        QStringLiteral(
            "SELECT STOK_KOD, SUM(IIF(TARIH <= :pTarih2 AND (TABLO_KODU = :pTabloKodu1 OR (TABLO_KODU = "
            ":pTabloKodu2 AND ENTEGRE_ID <= 0)), COALESCE(GIREN_MIKTAR, 0) - COALESCE(CIKAN_MIKTAR, 0), 0)) "
            "AS "
            "KALAN, %1 AS FIYAT FROM ISLEMLER WHERE ISLEM_KODU <> :pSilindi AND STOK_KOD IS NOT NULL GROUP "
            "BY "
            "STOK_KOD")
            .arg(fiyat);
    // For a last price, FIYAT holds a document key and not a price. A sale on day 45000 in
    // document 123 gives 450000000000123, and MOD by 10000000000 brings back 123. A purchase key
    // is the bare document id, which MOD leaves as it is. The LEFT JOIN keeps stocks that have no
    // such purchase or sale, so their book quantity is not lost.
    const QString sql =
        son ? QStringLiteral("SELECT G.STOK_KOD, G.KALAN, I.BIRIM_FIYAT, I.ID FROM (") + toplam +
                  QStringLiteral(") G LEFT JOIN ISLEMLER I ON I.ISLEM_ID = MOD(G.FIYAT, 10000000000) AND "
                                 "I.STOK_KOD = G.STOK_KOD AND I.%1 > 0 AND I.ISLEM_KODU <> :pSilindi2")
                      .arg(miktar)
            : toplam;
    QHash<QString, TKitapVeFiyat> r;
    QHash<QString, int> satir; // a document's several rows of the stock: the last one
    Oku(
        Db, nullptr, sql,
        [&](fb::Statement& q) {
            q.ParamByName(QStringLiteral("pTarih2"))->SetAsDateTime(Tarih);
            q.ParamByName(QStringLiteral("pTabloKodu1"))->SetAsInteger(3);
            q.ParamByName(QStringLiteral("pTabloKodu2"))->SetAsInteger(31);
            q.ParamByName(QStringLiteral("pSilindi"))->SetAsInteger(ikSilindi);
            if (son) q.ParamByName(QStringLiteral("pSilindi2"))->SetAsInteger(ikSilindi);
        },
        [&](fb::Statement& q) {
            const QString kod = Metin(q.Fields(0));
            if (son) {
                const int id = AlanOkuma::Tamsayi(q.Fields(3));
                // The join returns a row for each matching line of the document. If the stock
                // stands there with line ids 10 and 12, the price of 12 is kept in whichever order
                // they arrive. The return skips this row only; Oku goes on with the next.
                const auto o = satir.constFind(kod);
                if (o != satir.constEnd() && *o >= id) return;
                satir.insert(kod, id);
            }
            // kept as money, four decimals
            r.insert(kod, {Ondalik(q.Fields(1)), Currency::fromDouble(Ondalik(q.Fields(2))).toDouble()});
        });
    return r;
}

} // namespace

QStringList StokTipleri() {
    return {QStringLiteral("Ticari Mal"), QStringLiteral("Sabit Kıymet"), QStringLiteral("Gider"),
            QStringLiteral("Hizmet"),     QStringLiteral("Hammadde"),     QStringLiteral("Yardımcı Madde")};
}
// The position in this list is the TDegerlemeFiyati value that KitapVeFiyatlar receives, so both
// must keep the same order.
QStringList DegerlemeFiyatlari() {
    return {QStringLiteral("Son Alış Fiyatı"),        QStringLiteral("En Yüksek Alış Fiyatı"),
            QStringLiteral("En Düşük Alış Fiyatı"),   QStringLiteral("Son Satış Fiyatı"),
            QStringLiteral("En Yüksek Satış Fiyatı"), QStringLiteral("En Düşük Satış Fiyatı")};
}
QStringList Durumlar() {
    return {QStringLiteral("Aktif Stoklar"), QStringLiteral("Kullanılmayan Stoklar"), QStringLiteral("Tümü")};
}

// At most one of the two quantities of a row is above zero. Book 10 and counted 8 give 0 here and
// 2 in CikanMiktar; book -3 and counted 0 give 3 here and 0 there.
double TSayimSatiri::GirenMiktar() const {
    return SonMiktar ? std::max(*SonMiktar - KalanMiktar, 0.0) : 0.0;
}
double TSayimSatiri::CikanMiktar() const {
    return SonMiktar ? std::abs(std::min(*SonMiktar - KalanMiktar, 0.0)) : 0.0;
}
// The quantity goes through Currency as well as the price, so it too enters the product with no
// more than four decimals.
Currency TSayimSatiri::GirisTutar() const {
    return Currency::fromDouble(BirimFiyat) * Currency::fromDouble(GirenMiktar());
}
Currency TSayimSatiri::CikisTutar() const {
    return Currency::fromDouble(BirimFiyat) * Currency::fromDouble(CikanMiktar());
}

// A stock without a matching movement is absent from the map, so the caller has to read a missing
// code as 0. With Tr given, the select runs in that transaction, which is how the save sees the
// books it is about to correct.
QMap<QString, double> KalanMiktarlar(fb::Database& Db, TDateTime Tarih, fb::Transaction* Tr) {
    QMap<QString, double> r;
    Oku(
        Db, Tr,
        QStringLiteral("SELECT STOK_KOD, SUM(COALESCE(GIREN_MIKTAR, 0)) - SUM(COALESCE(CIKAN_MIKTAR, 0)) "
                       "FROM ISLEMLER WHERE TARIH <= :pTarih2 AND (TABLO_KODU = :pTabloKodu1 OR "
                       "(TABLO_KODU = :pTabloKodu2 AND ENTEGRE_ID <= 0)) AND ISLEM_KODU <> :pSilindi "
                       "AND STOK_KOD IS NOT NULL GROUP BY STOK_KOD"),
        [&](fb::Statement& q) {
            q.ParamByName(QStringLiteral("pTarih2"))->SetAsDateTime(Tarih);
            q.ParamByName(QStringLiteral("pTabloKodu1"))->SetAsInteger(3);
            q.ParamByName(QStringLiteral("pTabloKodu2"))->SetAsInteger(31);
            q.ParamByName(QStringLiteral("pSilindi"))->SetAsInteger(ikSilindi);
        },
        [&](fb::Statement& q) { r.insert(Metin(q.Fields(0)), Ondalik(q.Fields(1))); });
    return r;
}

std::vector<TSayimSatiri> SayimListesiHazirla(fb::Database& Db, const TSayimSecenekleri& Secenekler,
                                              int CalismaYili) {
    // The time of day is dropped. SayimFisleriniKaydet does the same, so list and slips compare
    // TARIH with the same day, but it refuses an empty date where the list falls back to the
    // year's end.
    const TDateTime tarih = Secenekler.SayimTarihi.isEmpty() ? DateTimeUtils::EncodeDate(CalismaYili, 12, 31)
                                                             : DateTimeUtils::DateOf(Secenekler.SayimTarihi);
    const QHash<QString, TKitapVeFiyat> kitap = KitapVeFiyatlar(Db, tarih, Secenekler.DegerlemeFiyati);
    QString sql = QStringLiteral("SELECT ID, STOK_KODU, STOK_ADI, STOK_TURU, BIRIM, BARKOD FROM STOK "
                                 "WHERE STOK_TURU = :pStokTuru");
    // A card whose PASIF was never filled counts as active, hence the NULL test beside 'F'.
    if (Secenekler.Durum == dAktif)
        sql += QStringLiteral(" AND ((STOK.PASIF = 'F') OR (STOK.PASIF IS NULL))");
    else if (Secenekler.Durum == dKullanilmayan)
        sql += QStringLiteral(" AND STOK.PASIF = 'T'");
    sql += QStringLiteral(" ORDER BY STOK_KODU");
    std::vector<TSayimSatiri> satirlar;
    Oku(
        Db, nullptr, sql,
        [&](fb::Statement& q) {
            q.ParamByName(QStringLiteral("pStokTuru"))->SetAsInteger(Secenekler.StokTipi);
        },
        [&](fb::Statement& q) {
            TSayimSatiri s;
            s.ID = q.Fields(0)->AsInteger();
            s.StokKodu = Metin(q.Fields(1));
            s.StokAdi = Metin(q.Fields(2));
            s.StokTuru = AlanOkuma::Tamsayi(q.Fields(3));
            s.Birim = Metin(q.Fields(4));
            s.Barkod = Metin(q.Fields(5));
            const TKitapVeFiyat k = kitap.value(s.StokKodu);
            s.BirimFiyat = k.Fiyat;
            s.KalanMiktar = k.Kalan;
            // Setting a count of 0 turns the whole book quantity into a difference. A book of -4
            // becomes a surplus of 4, and a book of 7 a shortage of 7. A book of exactly 0 stays
            // uncounted under both options.
            if ((s.KalanMiktar < 0 && Secenekler.EksiBakiyeler) ||
                (s.KalanMiktar > 0 && Secenekler.TumStoklariSifirla))
                s.SonMiktar = 0.0;
            satirlar.push_back(s);
        });
    return satirlar;
}

// Amounts are added with their four decimals; rounding to kuruş is left to the slip header.
// Uncounted rows add nothing.
TSayimToplami Toplamlar(const std::vector<TSayimSatiri>& Satirlar) {
    TSayimToplami t;
    for (const TSayimSatiri& s : Satirlar) {
        t.Giren += s.GirenMiktar();
        t.Cikan += s.CikanMiktar();
        t.GirisTutar += s.GirisTutar();
        t.CikisTutar += s.CikisTutar();
    }
    return t;
}

namespace {

// Builds one of the two slips from the full row list. Rows without a difference in the chosen
// direction are passed over, so the caller need not split the list.
OrtakIslemler::TBelgeKaydi SayimFisi(const std::vector<TSayimSatiri>& Satirlar, TDateTime Tarih, bool Fazla) {
    using namespace OrtakIslemler;
    const int kod = Fazla ? ikSairStokGiris : ikSairStokCikis;
    const QString belgeNo = Fazla ? FazlaBelgeNo : NoksanBelgeNo;
    const QString aciklama = Fazla ? FazlaAciklama : NoksanAciklama;
    TBelgeKaydi b;
    IslemListesiKaydiTemizle(b.Baslik);
    b.Baslik.ISLEM_KODU = kod;
    b.Baslik.KOD = QStringLiteral("0");
    b.Baslik.TARIH = Tarih;
    b.Baslik.BELGE_NO = belgeNo;
    b.Baslik.ACIKLAMA = aciklama;
    b.Baslik.ENTEGRE_EDILSIN = QStringLiteral("H");
    const TSayimToplami t = Toplamlar(Satirlar);
    b.Baslik.TUTAR = b.Baslik.BRUT_TUTAR = TutarYuvarlaCurrency(Fazla ? t.GirisTutar : t.CikisTutar);
    // Remains zero when all the lines are priced at zero. The slip then has its stock lines alone,
    // without a counter line.
    Currency karsi;
    for (const TSayimSatiri& s : Satirlar) {
        const double miktar = Fazla ? s.GirenMiktar() : s.CikanMiktar();
        if (miktar <= 0) continue;
        TIslemKaydi l;
        IslemKaydiTemizle(l);
        l.ISLEM_KODU = kod;
        l.TABLO_KODU = 3;
        l.STOK_KOD = s.StokKodu;
        l.TARIH = Tarih;
        l.BELGE_NO = belgeNo;
        l.ACIKLAMA = aciklama;
        // A surplus is an incoming quantity on the debit side, a shortage an outgoing one on the
        // credit side. The counter line below takes the opposite side.
        if (Fazla) {
            l.GIREN_MIKTAR = miktar;
            l.BORC = s.GirisTutar();
        } else {
            l.CIKAN_MIKTAR = miktar;
            l.ALACAK = s.CikisTutar();
        }
        l.TOPLAM = l.GENEL_TOPLAM = Fazla ? l.BORC : l.ALACAK;
        l.BIRIM_FIYAT = s.BirimFiyat;
        b.Satirlar.push_back(l);
        // Each line is rounded before it is added. Two lines of 10.004 give 20.00 here, while
        // rounding their sum would give 20.01.
        karsi += TutarYuvarlaCurrency(Fazla ? l.BORC : l.ALACAK);
    }
    // The other side of the difference: a surplus credits, a shortage debits the count-difference
    // account, in the kuruş the stock lines are posted with.
    if (karsi != Currency()) {
        TIslemKaydi k;
        IslemKaydiTemizle(k);
        k.ISLEM_KODU = kod;
        // Code 0 keeps this line out of the book quantities, since those queries accept only codes
        // 3 and 31.
        k.TABLO_KODU = 0;
        k.TARIH = Tarih;
        k.BELGE_NO = belgeNo;
        k.ACIKLAMA = aciklama;
        (Fazla ? k.ALACAK : k.BORC) = karsi;
        k.TOPLAM = k.GENEL_TOPLAM = karsi;
        b.Satirlar.push_back(k);
    }
    b.LogAciklama = LogAciklamasi;
    return b;
}

} // namespace

TSayimSonucu SayimFisleriniKaydet(fb::Database& Db, SayacServisi::TSayacServisi& Sayac,
                                  OrtakIslemler::IYevmiyeServisi* Yevmiye,
                                  std::vector<TSayimSatiri>& Satirlar, TDateTime SayimTarihi) {
    if (SayimTarihi.isEmpty()) throw ESayimTarihi(SayimTarihiEksik);
    const TDateTime tarih = DateTimeUtils::DateOf(SayimTarihi);
    // Both flags are set by the step below while Kaydet runs and are read after it returns, to
    // tell which slip each id belongs to.
    bool fazla = false, noksan = false;
    StokBelgeKaydi::TTopluKayit kayit;
    // Works on the caller's rows, so the refreshed KalanMiktar stays visible there after the save.
    // Example: the list showed 10 and 8 were counted, but a sale of 1 dated within the count was
    // saved meanwhile. The book is now 9 and the shortage 1, not 2.
    kayit.OnAdim = [&](fb::Transaction& Tr, StokBelgeKaydi::TTopluKayit& K) {
        // The books as they stand now: what another workstation saved since the list was made counts.
        const QMap<QString, double> kalan = KalanMiktarlar(Db, tarih, &Tr);
        for (TSayimSatiri& s : Satirlar)
            s.KalanMiktar = kalan.value(s.StokKodu, 0);
        const TSayimToplami t = Toplamlar(Satirlar);
        K.Belgeler.clear();
        // The total is rounded to two decimals before the test, so a residue of floating-point
        // subtraction such as 0.0000001 does not produce a slip.
        fazla = TutarYuvarlaCurrency(Extended(t.Giren)) > Currency();
        noksan = TutarYuvarlaCurrency(Extended(t.Cikan)) > Currency();
        if (fazla) K.Belgeler.push_back(SayimFisi(Satirlar, tarih, true));
        if (noksan) K.Belgeler.push_back(SayimFisi(Satirlar, tarih, false));
    };
    const std::vector<int> idler = StokBelgeKaydi::Kaydet(Db, Sayac, Yevmiye, kayit);
    TSayimSonucu r;
    size_t i = 0;
    // The ids come back in the order the slips were pushed, surplus first. With a shortage alone,
    // the single id goes to NoksanIslemID.
    if (fazla) r.FazlaIslemID = idler.at(i++);
    if (noksan) r.NoksanIslemID = idler.at(i++);
    return r;
}

QMap<QString, Variant> RaporDegiskenleri(const TSayimSecenekleri& Secenekler) {
    QMap<QString, Variant> v;
    v.insert(
        QStringLiteral("SayimTarihi"),
        Variant(Secenekler.SayimTarihi.isEmpty() ? QString() : SysUtils::DateToStr(Secenekler.SayimTarihi)));
    // An index outside the list gives an empty text, because value() returns a default string
    // instead of failing.
    v.insert(QStringLiteral("DegerlemeFiyati"),
             Variant(DegerlemeFiyatlari().value(Secenekler.DegerlemeFiyati)));
    v.insert(QStringLiteral("StokTipi"), Variant(StokTipleri().value(Secenekler.StokTipi)));
    v.insert(QStringLiteral("Durum"), Variant(Durumlar().value(Secenekler.Durum)));
    v.insert(QStringLiteral("RaporAdi"), Variant(QStringLiteral("ENVANTER SAYIM RAPORU")));
    return v;
}

} // namespace StokEnvanterSayimi
