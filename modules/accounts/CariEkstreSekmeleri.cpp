/*
 * Fills the side tabs of an account statement, turning each tab into a table of column names and
 * variant rows. Hazirla picks the query for a tab, and Oku runs it and copies the result out, so
 * the tables outlive the transaction. When all tabs are prepared together they share one
 * transaction, and the summary can be added up from movements the caller has already read. The
 * functions at the end map tab and document codes to captions and names.
 */
#include "modules/accounts/CariEkstreSekmeleri.h"

#include "modules/cheques/KambiyoKurallari.h"
#include "modules/common/AlanOkuma.h"
#include "modules/common/HucreDegeri.h"
#include "modules/common/SorguKapsami.h"
#include "modules/common/SorguKosullari.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <QList>
#include <QPair>
#include <algorithm>
#include <map>

namespace CariEkstreSekmeleri {

using TOkuma = OrtakIslemler::TSorguKapsami::TOkuma;

namespace {

using TKosullar = OrtakIslemler::TSorguKosullari;

// Puts the account condition first, so Where() is not empty and callers may append further text
// starting with AND.
TKosullar HesapKosulu(const TSekmeFiltresi& F, const QString& Alan = QStringLiteral("CARI_KOD")) {
    TKosullar k;
    k.Ekle(Alan + QStringLiteral(" = :CARIKODU"), QStringLiteral("CARIKODU"), Variant(F.CariKodu.trimmed()));
    return k;
}

// Runs a query whose columns are not known in advance. K and Ekler are two ways to bind values:
// conditions built together with the text, or named values for a text that is already complete. A
// name in Ekler that the statement does not have is skipped.
TSekmeVerisi Oku(fb::Database& Db, fb::Transaction& Tr, const QString& Sql, const TKosullar& K,
                 const QList<QPair<QString, Variant>>& Ekler = {}) {
    fb::Statement q(&Db, &Tr);
    q.SetSQL(Sql);
    K.Yaz(q);
    for (const auto& [ad, deger] : Ekler)
        if (fb::Param* p = q.ParamByName(ad)) p->SetAsVariant(deger);
    q.ExecQuery();
    TSekmeVerisi v;
    const int n = q.FieldCount();
    // The alias wins over the column name, since computed columns such as KALAN_MIKTAR are known
    // by their alias. The names are collected before the rows, so an empty result still has its
    // columns.
    for (int i = 0; i < n; ++i)
        v.Alanlar << (q.Fields(i)->Info().Alias.isEmpty() ? q.Fields(i)->Name() : q.Fields(i)->Info().Alias);
    while (!q.Eof()) {
        std::vector<Variant> s;
        s.reserve(size_t(n));
        for (int i = 0; i < n; ++i)
            s.push_back(AlanOkuma::Deger(q.Fields(i)));
        v.Satirlar.push_back(std::move(s));
        q.Next();
    }
    q.Close();
    return v;
}

TSekmeVerisi IslemListesi(fb::Database& Db, fb::Transaction& Tr, const TSekmeFiltresi& F,
                          const QString& Kinds) {
    TKosullar k = HesapKosulu(F);
    k.Tarihler(QStringLiteral("TARIH"), QStringLiteral("TARIH"), F.Tarih1, F.Tarih2);
    k.Tarihler(QStringLiteral("VADE"), QStringLiteral("VADE"), F.Vade1, F.Vade2);
    // Kinds is one of this file's fixed lists of numbers.
    return Oku(Db, Tr,
               QStringLiteral("SELECT * FROM ISLEMLISTE") + k.Where() +
                   QStringLiteral(" AND ISLEM_KODU IN (") + Kinds +
                   QStringLiteral(") ORDER BY TARIH, BELGE_NO"),
               k);
}

using HucreDegeri::Tarih;

// Lists the account's order lines that still have something to deliver. Received orders are kind
// 17 and count outgoing goods, against deliveries of kinds 13 and 22; placed orders are kind 18
// and count incoming goods, against kinds 11 and 21. The two column lists differ in names and
// order, so values should be fetched by name.
TSekmeVerisi Siparisler(fb::Database& Db, fb::Transaction& Tr, const TSekmeFiltresi& F, bool Alinan) {
    const QString miktar = Alinan ? QStringLiteral("CIKAN_MIKTAR") : QStringLiteral("GIREN_MIKTAR");
    QString sql;
    if (Alinan)
        sql = QStringLiteral(
            "SELECT I.ID, I.SATIR_ID, I.ISLEM_ID, I.ISLEM_KODU, I.BELGE_NO, I.TESLIM_TARIH, I.TARIH, "
            "I.STOK_KOD, "
            "I.CARI_KOD, I.BIRIM_FIYAT, I.ALACAK, I.DOVIZ_CINSI, I.BIRIM_FIYAT_DOVIZ, I.DOVIZLI_ALACAK, "
            "S.STOK_ADI, COALESCE(C.UNVANI, '') || ' ' || COALESCE(C.ADI_SOYADI, '') AS CARI_UNVANI, "
            "COALESCE(I.CIKAN_MIKTAR, 0) AS TOPLAM_SIPARIS_MIKTARI, T.SEVKEDILENMIKTAR, "
            "COALESCE(I.CIKAN_MIKTAR, 0) - COALESCE(T.SEVKEDILENMIKTAR, 0) AS KALAN_MIKTAR ");
    else
        sql = QStringLiteral(
            "SELECT I.ID, I.SATIR_ID, I.ISLEM_ID, I.ISLEM_KODU, I.BELGE_NO, I.TARIH, I.TESLIM_TARIH, "
            "I.STOK_KOD, "
            "I.CARI_KOD, COALESCE(C.UNVANI, '') || ' ' || COALESCE(C.ADI_SOYADI, '') AS CARI_UNVANI, "
            "S.STOK_KODU, S.STOK_ADI, I.BIRIM_FIYAT, I.BORC, I.DOVIZ_CINSI, I.BIRIM_FIYAT_DOVIZ, "
            "I.DOVIZLI_BORC, "
            "COALESCE(I.GIREN_MIKTAR, 0) AS TOPLAM_SIPARIS_MIKTARI, "
            "COALESCE(T.SEVKEDILENMIKTAR, 0) AS SEVK_EDILEN_MIKTAR, "
            "COALESCE(I.GIREN_MIKTAR, 0) - COALESCE(T.SEVKEDILENMIKTAR, 0) AS KALAN_MIKTAR ");
    // Deliveries are summed per SATIR_ID in the subquery before the join, so several part
    // deliveries do not multiply the order line. 10 ordered with 4 and 3 delivered leave 3; once
    // 10 are delivered the line drops out. A line without deliveries joins to null, which COALESCE
    // turns into 0. Rows without a positive SATIR_ID are left out, as they point to no order line.
    // A date bound that is null switches its condition off.
    sql += QStringLiteral(
               "FROM ISLEMLER I "
               "LEFT JOIN (SELECT SATIR_ID, SUM(COALESCE(%1, 0)) AS SEVKEDILENMIKTAR FROM ISLEMLER "
               "WHERE ISLEM_KODU IN (%2) AND COALESCE(ENTEGRE_ID, 0) <= 0 AND COALESCE(SATIR_ID, 0) > 0 "
               "AND CARI_KOD = :CARIKODU2 GROUP BY SATIR_ID) T ON T.SATIR_ID = I.SATIR_ID "
               "LEFT JOIN STOK S ON S.STOK_KODU = I.STOK_KOD "
               "LEFT JOIN CARI C ON C.KODU = I.CARI_KOD "
               "WHERE I.ISLEM_KODU = %3 AND COALESCE(I.%1, 0) > 0 AND I.CARI_KOD = :CARIKODU "
               "AND (CAST(:BASLANGIC AS DATE) IS NULL OR I.TARIH >= :BASLANGIC) "
               "AND (CAST(:BITIS AS DATE) IS NULL OR I.TARIH <= :BITIS) "
               "AND (CAST(:TESLIMTARIH1 AS DATE) IS NULL OR I.TESLIM_TARIH >= :TESLIMTARIH1) "
               "AND (CAST(:TESLIMTARIH2 AS DATE) IS NULL OR I.TESLIM_TARIH <= :TESLIMTARIH2) "
               "AND COALESCE(I.%1, 0) - COALESCE(T.SEVKEDILENMIKTAR, 0) > 0 ORDER BY I.TARIH")
               .arg(miktar, Alinan ? QStringLiteral("13, 22") : QStringLiteral("11, 21"),
                    Alinan ? QStringLiteral("17") : QStringLiteral("18"));
    // The text carries its own WHERE, so the condition list stays empty and the values go in by
    // name. The filter's maturity range serves as the delivery date range here.
    TKosullar bos;
    return Oku(Db, Tr, sql, bos,
               {{QStringLiteral("CARIKODU"), Variant(F.CariKodu.trimmed())},
                {QStringLiteral("CARIKODU2"), Variant(F.CariKodu.trimmed())},
                {QStringLiteral("BASLANGIC"), Tarih(F.Tarih1)},
                {QStringLiteral("BITIS"), Tarih(F.Tarih2)},
                {QStringLiteral("TESLIMTARIH1"), Tarih(F.Vade1)},
                {QStringLiteral("TESLIMTARIH2"), Tarih(F.Vade2)}});
}

// Shared by both ways of building the summary, so that they cover the same account and ranges.
TKosullar OzetKosullari(const TSekmeFiltresi& F) {
    TKosullar k = HesapKosulu(F);
    // The row code is on every row of the account: its index would only widen the read.
    k.Ekle(QStringLiteral("TABLO_KODU + 0 = :TABLO_KODU"), QStringLiteral("TABLO_KODU"),
           Variant(QStringLiteral("1")));
    k.Tarihler(QStringLiteral("TARIH"), QStringLiteral("TARIH"), F.Tarih1, F.Tarih2);
    k.Tarihler(QStringLiteral("VADE"), QStringLiteral("VADE"), F.Vade1, F.Vade2);
    return k;
}

// HareketlerdenOzet appends rows in exactly this column order and sorts by the second column, so a
// change here has to be made there too.
const QString kOzetSecimi = QStringLiteral(
    "SELECT CARI_KOD, ISLEM_KODU, COUNT(ID) AS ADET, SUM(BORC) AS TOPLABORC, SUM(ALACAK) AS TOPLAALACAK, "
    "SUM(DOVIZLI_BORC) AS TOPLADOVIZLIBORC, SUM(DOVIZLI_ALACAK) AS TOPLADOVIZLIALACAK FROM ISLEMLER");

// The summary from the movements already read, with the cancelled documents' line read apart.
TSekmeVerisi HareketlerdenOzet(fb::Database& Db, fb::Transaction& Tr, const TSekmeFiltresi& F,
                               const std::vector<CariEkstresi::TEkstreSatiri>& Hareketler) {
    // Hareketler must have been read for the same account and ranges and hold no rows of kind 66;
    // otherwise the totals would differ from the grouped query or that kind would get two lines.
    TKosullar k = OzetKosullari(F);
    k.Ekle(QStringLiteral("ISLEM_KODU = :IPTAL"), QStringLiteral("IPTAL"), Variant(QStringLiteral("66")));
    // This read also supplies the column names, which are needed even if the account has no
    // cancelled document.
    TSekmeVerisi v =
        Oku(Db, Tr, kOzetSecimi + k.Where() + QStringLiteral(" GROUP BY CARI_KOD, ISLEM_KODU"), k);
    struct TToplam {
        int Adet = 0;
        Currency B, A, BD, AD;
    };
    std::map<int, TToplam> turler;
    for (const CariEkstresi::TEkstreSatiri& s : Hareketler) {
        // The carried-forward row is a balance and not a movement; counting it would add a kind
        // that does not exist to the summary.
        if (s.Devir) continue;
        TToplam& t = turler[s.IslemTurKodu];
        ++t.Adet;
        t.B += s.Borc;
        t.A += s.Alacak;
        t.BD += s.BorcDoviz;
        t.AD += s.AlacakDoviz;
    }
    const QString kod = F.CariKodu.trimmed();
    for (const auto& [tur, t] : turler)
        v.Satirlar.push_back({Variant(kod), Variant(tur), Variant(t.Adet), Variant(t.B), Variant(t.A),
                              Variant(t.BD), Variant(t.AD)});
    // In the kinds' order, as the grouped select gives them.
    std::stable_sort(v.Satirlar.begin(), v.Satirlar.end(),
                     [](const std::vector<Variant>& a, const std::vector<Variant>& b) {
                         return a[1].toInt() < b[1].toInt();
                     });
    return v;
}

// Selects the query for one tab; a value outside the enumeration gives an empty table without
// columns.
TSekmeVerisi Hazirla(fb::Database& Db, fb::Transaction& Tr, TSekme Sekme, const TSekmeFiltresi& F) {
    switch (Sekme) {
    case skOzet: {
        TKosullar k = OzetKosullari(F);
        // Cancelled documents keep their rows and form their own line here.
        return Oku(Db, Tr, kOzetSecimi + k.Where() + QStringLiteral(" GROUP BY CARI_KOD, ISLEM_KODU"), k);
    }
    case skKambiyo: {
        // Cheques and notes are filtered by maturity alone. Their column is called VADESI, while
        // the parameter keeps the name VADE.
        TKosullar k = HesapKosulu(F);
        k.Tarihler(QStringLiteral("VADESI"), QStringLiteral("VADE"), F.Vade1, F.Vade2);
        return Oku(Db, Tr,
                   QStringLiteral("SELECT * FROM KAMBIYO") + k.Where() +
                       QStringLiteral(" ORDER BY TARIH, BELGE_NO"),
                   k);
    }
    case skTeklifler:
        return IslemListesi(Db, Tr, F, QStringLiteral("15, 16"));
    case skIrsaliyeler:
        return IslemListesi(Db, Tr, F, QStringLiteral("21, 22, 133, 134"));
    case skIptal:
        return IslemListesi(Db, Tr, F, QStringLiteral("66"));
    case skAlinanSiparisler:
        return Siparisler(Db, Tr, F, true);
    case skVerilenSiparisler:
        return Siparisler(Db, Tr, F, false);
    }
    return {};
}

} // namespace

// An unknown column or a row past the end gives null instead of failing, so a caller may ask for a
// column that exists in some tabs and not in others.
Variant TSekmeVerisi::Deger(size_t Satir, const QString& Alan) const {
    const int i = Sutun(Alan);
    if (i < 0 || Satir >= Satirlar.size()) return Variant::null();
    return Satirlar[Satir][size_t(i)];
}

TSekmeVerisi SekmeHazirla(fb::Database& Db, TSekme Sekme, const TSekmeFiltresi& Filtre) {
    TOkuma o(Db);
    return Hazirla(Db, o.Tr, Sekme, Filtre);
}

// Hareketler is optional: with nullptr the summary is queried like the other tabs, otherwise the
// grouped read over the movements is spared.
TSekmeler SekmeleriHazirla(fb::Database& Db, const TSekmeFiltresi& Filtre,
                           const std::vector<CariEkstresi::TEkstreSatiri>* Hareketler) {
    TSekmeler s;
    TOkuma o(Db);
    // The loop index doubles as the tab's value and its place in Veri, so the TSekme values have
    // to run from 0 without gaps.
    for (int i = 0; i < SekmeSayisi; ++i)
        s.Veri[i] = i == skOzet && Hareketler ? HareketlerdenOzet(Db, o.Tr, Filtre, *Hareketler)
                                              : Hazirla(Db, o.Tr, TSekme(i), Filtre);
    return s;
}

// The ampersand marks the caption's keyboard shortcut and is not shown as text.
QString SekmeBasligi(TSekme Sekme) {
    switch (Sekme) {
    case skKambiyo:
        return QStringLiteral("&Kambiyo Evrakları");
    case skTeklifler:
        return QStringLiteral("Teklifler");
    case skAlinanSiparisler:
        return QStringLiteral("Alınan Siparisler");
    case skVerilenSiparisler:
        return QStringLiteral("Verilen Siparişler");
    case skIrsaliyeler:
        return QStringLiteral("İrsaliyeler");
    case skIptal:
        return QStringLiteral("İptal Evraklar");
    case skOzet:
        return QStringLiteral("&Özet");
    }
    return {};
}

// These are fixed identifiers, not display texts. Their spelling follows no single pattern, so
// they cannot be derived from the captions.
QString SekmeSeviyesi(TSekme Sekme) {
    switch (Sekme) {
    case skKambiyo:
        return QStringLiteral("lvKambiyoHareketleri");
    case skTeklifler:
        return QStringLiteral("lvTeklifler");
    case skAlinanSiparisler:
        return QStringLiteral("lvSiparisler");
    case skVerilenSiparisler:
        return QStringLiteral("lvVerilenSiparisler");
    case skIrsaliyeler:
        return QStringLiteral("lvIrsaliyeler");
    case skIptal:
        return QStringLiteral("lvIptalEvraklar");
    case skOzet:
        return QStringLiteral("LvIslemOzeti");
    }
    return {};
}

// Takes an int because -1, the movements themselves, is not a tab. A value without a case gives an
// empty name.
QString RaporAdiGetir(int Sekme) {
    switch (Sekme) {
    case -1:
        return QStringLiteral("CARİ HESAP HAREKETLERİ");
    case skKambiyo:
        return QStringLiteral("CARİ HESAP KAMBİYO EVRAKLARI");
    case skOzet:
        return QStringLiteral("CARİ HESAP İŞLEM ÖZETİ");
    case skTeklifler:
        return QStringLiteral("CARİ HESAP TEKLİFLER");
    case skAlinanSiparisler:
        return QStringLiteral("CARİ HESAP SİPARİŞLER");
    case skIrsaliyeler:
        return QStringLiteral("CARİ HESAP İRSALİYELER");
    case skIptal:
        return QStringLiteral("CARİ HESAP İPTAL EVRAKLARI");
    default:
        return QString();
    }
}

// An unknown kind is shown as its number, so 5 gives "5" and the row stays readable.
QString KambiyoTuruMetni(int Tur) {
    static const char16_t* const k[4] = {u"Alınan Çek", u"Verilen Çek", u"Alacak Seneti", u"Borç Seneti"};
    return Tur >= 0 && Tur < 4 ? QString::fromUtf16(k[Tur]) : QString::number(Tur);
}

QString KambiyoDurumuMetni(int Durum) {
    return KambiyoKurallari::DurumSeciciMetni(Durum, false);
}

// Turns the stored kind 0 to 3 into the row code 13 to 16 that KambiyoHareketleriniGoster expects:
// 2, a received note, becomes 15. Any other kind gives 0, which is none of those codes.
int KambiyoSatirKodu(int Tur) {
    return Tur >= 0 && Tur <= 3 ? 13 + Tur : 0;
}

} // namespace CariEkstreSekmeleri
