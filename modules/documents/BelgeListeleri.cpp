/*
 * Builds the SQL for the document, invoice, offer, dispatch, order and shipment lists, runs it,
 * and carries out list commands such as cancel, undo, hide and bulk invoicing. Query functions
 * collect text and values in a TKurucu and return a TListeSorgusu; Calistir runs one and hands
 * back detached rows keyed by column name. Order functions then join several such results in
 * memory, matching on ISLEM_ID or item code, to derive remaining quantities and states. Cancel,
 * undo and hide run inside KayitIcinde, whose callback must commit its own transaction. Delivered
 * quantities are computed at read time from delivering lines, not taken from a stored total.
 */
#include "modules/documents/BelgeListeleri.h"

#include "core/lib/DonusumlerAdres.h"
#include "modules/common/AlanOkuma.h"
#include "modules/common/SorguKapsami.h"
#include "modules/documents/BelgeZinciri.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace BelgeListeleri {

namespace {

// The kind a cancelled document and its lines carry while their former kind waits in ISLEM_KODU2.
// The SQL texts below write 66 literally, so this constant cannot be changed alone.
constexpr int kIptal = 66;

// Adds a condition only for a value that is set: a filter left empty is no condition at all, so
// the optimizer sees only what narrows the rows.
class TKurucu {
public:
    // Bas has to end in a WHERE that already holds a condition if Kosul is to follow, because
    // Kosul starts its line with AND. That is why some queries open with WHERE 1 = 1: any number
    // of filters, including none, then leaves valid SQL.
    explicit TKurucu(QStringList Bas) { fS.SQL = std::move(Bas); }
    void Satir(const QString& s) { fS.SQL << s; }
    // The three tests drop a null or empty value, a date whose day number is empty, and text made
    // of blanks. The return comes before both the SQL line and the value are added, so a dropped
    // condition leaves neither a placeholder without a value nor a value without a placeholder.
    void Kosul(const QString& Sql, const QString& Parametre, const Variant& Deger) {
        if (Deger.isNullOrEmpty()) return;
        if (Deger.isDate() && Deger.toDateTime().isEmpty()) return;
        if (Deger.isText() && Deger.toString().trimmed().isEmpty()) return;
        fS.SQL << QStringLiteral("  AND ") + Sql;
        Deger_(Parametre, Deger);
    }
    // Registers a value without adding SQL, for placeholders written through Satir or the opening
    // lines. A name already present has its value replaced, so there is one entry per name however
    // often the SQL mentions it, and the last value set wins.
    void Deger_(const QString& Parametre, const Variant& Deger) {
        for (auto& [ad, d] : fS.Parametreler)
            if (ad == Parametre) {
                d = Deger;
                return;
            }
        fS.Parametreler.emplace_back(Parametre, Deger);
    }
    // Moves the query out and leaves the builder without its contents, so this has to be the last
    // call on it.
    TListeSorgusu Al() { return std::move(fS); }

private:
    TListeSorgusu fS;
};

// Turns the empty date into null so that Kosul drops the condition; bound as it stands, day number
// 0 would act as a real limit.
Variant Tarih(TDateTime t) {
    return t.isEmpty() ? Variant::null() : Variant(t);
}
// Blank text becomes null and so no condition. Other text is bound trimmed, so blanks typed around
// a code do not stop an equality test from matching.
Variant Metin(const QString& s) {
    return s.trimmed().isEmpty() ? Variant::null() : Variant(s.trimmed());
}

// Null and empty both read as 0, so a caller cannot tell an unset column from a stored 0. Where
// that difference counts, the Variant has to be examined directly, as SiparisListesi does with
// DURUM.
int Int(const TSatir& S, const char* Ad) {
    const Variant v = S.value(QString::fromLatin1(Ad));
    return v.isNullOrEmpty() ? 0 : v.toInt();
}
Currency Para(const TSatir& S, const char* Ad) {
    const Variant v = S.value(QString::fromLatin1(Ad));
    return v.isNullOrEmpty() ? Currency() : v.toCurrency();
}
// A SUM over no rows comes back as null from the database; reading it as 0.0 lets the quantity
// arithmetic below go on without a special case for lines with no delivery.
double Sayi(const TSatir& S, const char* Ad) {
    const Variant v = S.value(QString::fromLatin1(Ad));
    return v.isNullOrEmpty() ? 0.0 : v.toDouble();
}
// The trimming matters beyond display: item codes read here become hash keys that join the result
// of one query to that of another, and a padded code in one of them would miss its partner.
QString Yazi(const TSatir& S, const char* Ad) {
    const Variant v = S.value(QString::fromLatin1(Ad));
    return v.isNullOrEmpty() ? QString() : v.toString().trimmed();
}

// A value whose name the statement does not know is passed over when ParamByName gives null. A
// misspelt placeholder therefore does not show up here; it simply stays unset.
void Parametrele(fb::Statement& q, const TListeSorgusu& S) {
    for (const auto& [ad, d] : S.Parametreler)
        if (fb::Param* p = q.ParamByName(ad)) p->SetAsVariant(d);
}

// The ten special codes of a header (alias H) with their group names, as the order lists show them.
void OzelKodlar(QStringList& Secim, QStringList& Join, const QString& Tablo, bool KodOnce) {
    // GRUP_TURU of the group list behind each code, by position: the first entry belongs to
    // OZEL_KOD, the fourth to OZEL_KOD4. The numbers are not consecutive, so they cannot be
    // computed from i, and reordering them would attach the wrong names to the codes.
    static const int kTurler[10] = {10, 13, 14, 15, 56, 57, 58, 59, 60, 61};
    for (int i = 0; i < 10; ++i) {
        // The first column has no number, the others are OZEL_KOD2 to OZEL_KOD10. With i = 3 the
        // column is OZEL_KOD4, the alias is G4 and the group kind is 15.
        const QString kod = i == 0 ? QStringLiteral("OZEL_KOD") : QStringLiteral("OZEL_KOD%1").arg(i + 1);
        const QString g = QStringLiteral("G%1").arg(i + 1);
        // The two forms name their result columns the opposite way round. Here OZEL_KOD4 is the
        // code and OZEL_KOD4_ACIKLAMA its group name.
        if (KodOnce) {
            Secim << QStringLiteral("%1.%2").arg(Tablo, kod)
                  << QStringLiteral("%1.GRUP_ADI AS %2_ACIKLAMA").arg(g, kod);
        } else {
            // In this form OZELKODU4 holds the code and OZEL_KOD4 holds the group name, so code
            // reading OZEL_KOD4 from such a row gets a description. SevkiyatSorgusu uses this
            // form, SiparisListesi the other one.
            Secim << QStringLiteral("%1.%2 AS OZELKODU%3").arg(Tablo, kod).arg(i + 1)
                  << QStringLiteral("%1.GRUP_ADI AS %2").arg(g, kod);
        }
        // A left join, because a document with an empty code, or a code without a group entry,
        // must still be listed; its group name is then null. Both parts of the key are needed,
        // since the same GRUP_KODU may occur under several kinds.
        Join << QStringLiteral("LEFT JOIN GRUPLAR %1 ON %1.GRUP_TURU = %2 AND %1.GRUP_KODU = %3.%4")
                    .arg(g)
                    .arg(kTurler[i])
                    .arg(Tablo, kod);
    }
}

} // namespace

// Runs the query in a read scope of its own and copies the whole result into memory. As the rows
// no longer depend on the statement once this returns, callers can loop over them while running
// further queries. The cost is that a query without filters holds its full result at once.
std::vector<TSatir> Calistir(fb::Database& Db, const TListeSorgusu& Sorgu) {
    std::vector<TSatir> r;
    OrtakIslemler::TSorguKapsami::TOkuma okuma(Db);
    fb::Statement& q = okuma.Q;
    q.SetSQL(Sorgu.Metin());
    Parametrele(q, Sorgu);
    q.ExecQuery();
    const int n = q.FieldCount();
    QStringList adlar;
    // The alias is preferred because computed columns such as SEVK or STOK have no usable name of
    // their own. These names become the row's keys, so columns that a caller needs separately must
    // have different names within one SELECT.
    for (int i = 0; i < n; ++i)
        adlar << (q.Fields(i)->Info().Alias.isEmpty() ? q.Fields(i)->Name() : q.Fields(i)->Info().Alias);
    while (!q.Eof()) {
        TSatir s;
        for (int i = 0; i < n; ++i)
            s.insert(adlar[i], AlanOkuma::Deger(q.Fields(i)));
        r.push_back(std::move(s));
        q.Next();
    }
    return r;
}

// ---- document lists of one kind -------------------------------------------------------------------

namespace {

// Shared by the header list and the detail list. The column names carry no table prefix, so both
// V_ISLEMLISTE and V_ISLEMLER have to offer them under these names.
void IslemKosullari(TKurucu& k, const TIslemListesiFiltresi& F) {
    k.Kosul(QStringLiteral("CARI_KOD = :CARIKODU"), QStringLiteral("CARIKODU"), Metin(F.CariKodu));
    k.Kosul(QStringLiteral("TARIH >= :TAR1"), QStringLiteral("TAR1"), Tarih(F.Tarih1));
    k.Kosul(QStringLiteral("TARIH <= :TAR2"), QStringLiteral("TAR2"), Tarih(F.Tarih2));
    k.Kosul(QStringLiteral("VADE >= :VADE1"), QStringLiteral("VADE1"), Tarih(F.Vade1));
    k.Kosul(QStringLiteral("VADE <= :VADE2"), QStringLiteral("VADE2"), Tarih(F.Vade2));
    k.Kosul(QStringLiteral("TARIH_ISLEM >= :ISLEMTAR1"), QStringLiteral("ISLEMTAR1"), Tarih(F.IslemTarih1));
    k.Kosul(QStringLiteral("TARIH_ISLEM <= :ISLEMTAR2"), QStringLiteral("ISLEMTAR2"), Tarih(F.IslemTarih2));
    // "Tümü" is the choice meaning every address of the account, so it must not be compared with
    // the column. A blank address is dropped as well, through Metin and Kosul.
    const QString sube = F.CariAdresKodu.trimmed();
    if (sube != QStringLiteral("Tümü"))
        k.Kosul(QStringLiteral("CARI_ADRES_KODU2 = :CARIADRESKODU"), QStringLiteral("CARIADRESKODU"),
                Metin(sube));
    if (F.IslemKodu < 0) {
        // No kind yet: nothing matches, as with a null kind.
        k.Satir(QStringLiteral("  AND 1 = 0"));
        return;
    }
    // A cancelled document has kind 66 and its former kind in ISLEM_KODU2. For kind 13 with
    // cancelled ones shown, ISLEMKODU2 is bound to 66, so rows of kind 13 match, and so do rows of
    // kind 66 whose former kind was 13.
    k.Satir(QStringLiteral(
        "  AND (ISLEM_KODU = :ISLEMKODU OR (ISLEM_KODU = :ISLEMKODU2 AND ISLEM_KODU2 = :ISLEMKODU))"));
    k.Deger_(QStringLiteral("ISLEMKODU"), F.IslemKodu);
    // Without "İptalleri Göster" the second branch repeats the first and adds nothing.
    k.Deger_(QStringLiteral("ISLEMKODU2"), F.IptalleriGoster ? kIptal : F.IslemKodu);
}

} // namespace

TListeSorgusu IslemListesiSorgusu(const TIslemListesiFiltresi& F) {
    TKurucu k({QStringLiteral("SELECT * FROM V_ISLEMLISTE"), QStringLiteral("WHERE 1 = 1")});
    IslemKosullari(k, F);
    k.Satir(QStringLiteral("ORDER BY TARIH DESC, BELGE_NO DESC"));
    return k.Al();
}

// The table code is written into the SQL text, so it is narrowed to two constants first: 31 stays
// 31 and any other number becomes 3.
TListeSorgusu IslemDetayliSorgusu(const TIslemListesiFiltresi& F, int TabloKodu) {
    TKurucu k({QStringLiteral("SELECT * FROM V_ISLEMLER"),
               QStringLiteral("WHERE TABLO_KODU = %1").arg(TabloKodu == 31 ? 31 : 3)});
    IslemKosullari(k, F);
    k.Satir(QStringLiteral("ORDER BY TARIH DESC, BELGE_NO DESC"));
    return k.Al();
}

// ---- invoice list ---------------------------------------------------------------------------------

const TFaturaListesiTuru& FaturaListesiTuru(TFrameTipi Tip) {
    // Indexed by the numeric value of TFrameTipi, so the rows must keep the order of that enum.
    // The first pair holds the kinds listed, the second the former kinds accepted for cancelled
    // documents, and -1 marks an unused slot. The number after them is the TABLO_KODU by which the
    // detail query picks its lines.
    static const TFaturaListesiTuru kTurler[4] = {
        {u"ALIŞ FATURALARI LİSTESİ", {11, 14}, {11, -1}, 3, u"ALIŞ FATURA LİSTESİ", true},
        {u"SATIŞ FATURALARI LİSTESİ", {13, 12}, {13, 12}, 3, u"SATIŞ FATURA LİSTESİ", true},
        {u"GELİR FATURALARI LİSTESİ", {24, -1}, {24, -1}, 7, u"GELİR FATURA LİSTESİ", false},
        {u"GİDER FATURALARI LİSTESİ", {23, 125}, {23, -1}, 6, u"GİDER FATURA LİSTESİ", false},
    };
    // A frame type outside 0 to 3 falls back to the nearest row instead of reading past the table:
    // -1 gives the purchase family, 9 the expense family.
    return kTurler[std::clamp(int(Tip), 0, 3)];
}

namespace {

// "(COALESCE(<kind>, 0) IN (:p1, :p2) OR COALESCE(<former>, 0) IN (:o1))" of the family's kinds.
void TurKosulu(TKurucu& k, const TFaturaListesiTuru& t, const QString& On) {
    // Placeholders and values are added together, slot by slot, so an unused slot leaves no trace
    // in either. For the income family this gives one placeholder in each list, :pIslemKodu1 and
    // :pIslemKoduOnce1, both bound to 24.
    QStringList kodlar, onceki;
    for (int i = 0; i < 2; ++i) {
        if (t.Kodlar[i] >= 0) {
            kodlar << QStringLiteral(":pIslemKodu%1").arg(i + 1);
            k.Deger_(QStringLiteral("pIslemKodu%1").arg(i + 1), t.Kodlar[i]);
        }
        if (t.OncekiKodlar[i] >= 0) {
            onceki << QStringLiteral(":pIslemKoduOnce%1").arg(i + 1);
            k.Deger_(QStringLiteral("pIslemKoduOnce%1").arg(i + 1), t.OncekiKodlar[i]);
        }
    }
    // Each family needs at least one used slot in both pairs, since an empty list would produce IN
    // (), which is not valid SQL. COALESCE turns a null kind into 0, which none of the families
    // contains, so such rows do not match.
    k.Satir(QStringLiteral("  AND (COALESCE(%1ISLEM_KODU, 0) IN (%2) OR (COALESCE(%1ISLEM_KODU, 0) = 66 AND "
                           "COALESCE(%1ISLEM_KODU2, 0) IN (%3)))")
                .arg(On, kodlar.join(QStringLiteral(", ")), onceki.join(QStringLiteral(", "))));
}

// On is the table prefix with its dot, ISLEMLISTE. for headers and L. for lines, so that both
// invoice queries filter by the same rules. Both ends of the date ranges are inclusive.
void FaturaKosullari(TKurucu& k, const TFaturaListesiFiltresi& F, const QString& On) {
    k.Kosul(On + QStringLiteral("TARIH >= :pTarih1"), QStringLiteral("pTarih1"), Tarih(F.Tarih1));
    k.Kosul(On + QStringLiteral("TARIH <= :pTarih2"), QStringLiteral("pTarih2"), Tarih(F.Tarih2));
    k.Kosul(On + QStringLiteral("VADE >= :pVade1"), QStringLiteral("pVade1"), Tarih(F.Vade1));
    k.Kosul(On + QStringLiteral("VADE <= :pVade2"), QStringLiteral("pVade2"), Tarih(F.Vade2));
    k.Kosul(On + QStringLiteral("CARI_KOD = :pCariKodu"), QStringLiteral("pCariKodu"), Metin(F.CariKodu));
}

} // namespace

// CARI is joined a second time as TSCARI when the delivery account's name is wanted too; without
// TeslimCari neither that join nor its column is present. ISLEM_ID as second sort key keeps
// invoices of one day in a stable order, newest first.
TListeSorgusu FaturaListesiSorgusu(TFrameTipi Tip, const TFaturaListesiFiltresi& F, bool TeslimCari) {
    TKurucu k(
        {QStringLiteral("SELECT %1CARI.UNVANI AS CARIUNVANI, ISLEMLISTE.*,")
             .arg(TeslimCari ? QStringLiteral("TSCARI.UNVANI AS TESCARIUNVANI, ") : QString()),
         QStringLiteral(
             "  EXTRACT(YEAR FROM ISLEMLISTE.TARIH) AS YIL, EXTRACT(MONTH FROM ISLEMLISTE.TARIH) AS AY"),
         QStringLiteral("FROM ISLEMLISTE"),
         QStringLiteral("LEFT JOIN CARI ON ISLEMLISTE.CARI_KOD = CARI.KODU")});
    if (TeslimCari)
        k.Satir(QStringLiteral("LEFT JOIN CARI TSCARI ON ISLEMLISTE.TESLIMCARI_KOD = TSCARI.KODU"));
    k.Satir(QStringLiteral("WHERE 1 = 1"));
    TurKosulu(k, FaturaListesiTuru(Tip), QStringLiteral("ISLEMLISTE."));
    FaturaKosullari(k, F, QStringLiteral("ISLEMLISTE."));
    k.Satir(QStringLiteral("ORDER BY ISLEMLISTE.TARIH DESC, ISLEMLISTE.ISLEM_ID DESC"));
    return k.Al();
}

// The name of what was invoiced lives in a different table per family: GELIR through GELIR_KOD,
// GIDER through GELIR_GIDER_KOD, otherwise STOK through STOK_KOD. All three return it as STOKADI,
// which is the key AyrintiliSatir reads. The STOK_ columns exist in the last form alone.
TListeSorgusu FaturaAyrintiliSorgusu(TFrameTipi Tip, const TFaturaListesiFiltresi& F) {
    const TFaturaListesiTuru& t = FaturaListesiTuru(Tip);
    QStringList bas;
    if (Tip == fGelirFatura)
        bas << QStringLiteral("SELECT GELIR.ADI AS STOKADI, L.*,")
            << QStringLiteral("  EXTRACT(YEAR FROM L.TARIH) AS YIL, EXTRACT(MONTH FROM L.TARIH) AS AY")
            << QStringLiteral("FROM ISLEMLER L LEFT JOIN GELIR ON GELIR.KOD = L.GELIR_KOD");
    else if (Tip == fGiderFatura)
        bas << QStringLiteral("SELECT GIDER.ADI AS STOKADI, L.*,")
            << QStringLiteral("  EXTRACT(YEAR FROM L.TARIH) AS YIL, EXTRACT(MONTH FROM L.TARIH) AS AY")
            << QStringLiteral("FROM ISLEMLER L LEFT JOIN GIDER ON GIDER.KOD = L.GELIR_GIDER_KOD");
    else
        bas << QStringLiteral("SELECT STOK.STOK_ADI AS STOKADI, STOK.OZEL_KOD1 AS STOK_OZEL_KOD1, "
                              "STOK.OZEL_KOD2 AS STOK_OZEL_KOD2, STOK.OZEL_KOD3 AS STOK_OZEL_KOD3, "
                              "STOK.OZEL_KOD4 AS STOK_OZEL_KOD4, STOK.OZEL_TARIH1 AS STOK_OZEL_TARIH1, "
                              "STOK.OZEL_TARIH2 AS STOK_OZEL_TARIH2, STOK.OZEL_TUTAR1 AS STOK_OZEL_TUTAR1, "
                              "STOK.OZEL_TUTAR2 AS STOK_OZEL_TUTAR2, L.*,")
            << QStringLiteral("  EXTRACT(YEAR FROM L.TARIH) AS YIL, EXTRACT(MONTH FROM L.TARIH) AS AY")
            << QStringLiteral("FROM ISLEMLER L LEFT JOIN STOK ON STOK.STOK_KODU = L.STOK_KOD");
    bas << QStringLiteral("WHERE L.TABLO_KODU = :pStok");
    TKurucu k(bas);
    // Restricts ISLEMLER to the lines of the family's own table: 3 for goods, 7 for income, 6 for
    // expense. Other rows stored under the same ISLEM_ID would otherwise appear as invoice lines.
    k.Deger_(QStringLiteral("pStok"), t.TabloKodu);
    TurKosulu(k, t, QStringLiteral("L."));
    FaturaKosullari(k, F, QStringLiteral("L."));
    k.Satir(QStringLiteral("ORDER BY L.TARIH DESC, L.ISLEM_ID DESC"));
    return k.Al();
}

// The order here is the order of the values AyrintiliSatir returns, 64 of them, so a name inserted
// in the middle shifts all later positions for whoever reads them by index. The list is built
// once, on first use.
const QStringList& AyrintiliAlanlari() {
    static const QStringList a = [] {
        QStringList l = {QStringLiteral("Tarih"),
                         QStringLiteral("BelgeNo"),
                         QStringLiteral("IslemTipi"),
                         QStringLiteral("IslemID"),
                         QStringLiteral("Fiyat"),
                         QStringLiteral("StokKodu"),
                         QStringLiteral("StokGrupKodu"),
                         QStringLiteral("Aciklama"),
                         QStringLiteral("CariKod"),
                         QStringLiteral("Miktar"),
                         QStringLiteral("FiyatDahil"),
                         QStringLiteral("KDVOrani"),
                         QStringLiteral("Toplam"),
                         QStringLiteral("KDV"),
                         QStringLiteral("UrunTutar"),
                         QStringLiteral("IskontoTutar"),
                         QStringLiteral("Borc"),
                         QStringLiteral("Alacak"),
                         QStringLiteral("GenelToplam"),
                         QStringLiteral("FiyatDoviz"),
                         QStringLiteral("FiyatDahilDoviz"),
                         QStringLiteral("ToplamDoviz"),
                         QStringLiteral("KDVDoviz"),
                         QStringLiteral("UrunTutarDoviz"),
                         QStringLiteral("IskontoTutarDoviz"),
                         QStringLiteral("BorcDoviz"),
                         QStringLiteral("AlacakDoviz"),
                         QStringLiteral("GenelToplamDoviz"),
                         QStringLiteral("OrjinalDoviz"),
                         QStringLiteral("DovizCinsi"),
                         QStringLiteral("DovizKuru")};
        for (int i = 1; i <= 10; ++i)
            l << QStringLiteral("OzelKod%1").arg(i);
        for (int i = 1; i <= 3; ++i)
            l << QStringLiteral("OzelTutar%1").arg(i);
        for (int i = 1; i <= 3; ++i)
            l << QStringLiteral("OzelTarih%1").arg(i);
        for (int i = 1; i <= 8; ++i)
            l << QStringLiteral("IskOran%1").arg(i);
        for (int i = 1; i <= 4; ++i)
            l << QStringLiteral("StokOzelKod%1").arg(i);
        l << QStringLiteral("StokOzelTutar1") << QStringLiteral("StokOzelTutar2")
          << QStringLiteral("StokOzelTarih1") << QStringLiteral("StokOzelTarih2")
          << QStringLiteral("StokAdi");
        return l;
    }();
    return a;
}

// Turns one row of FaturaAyrintiliSorgusu into the positional form. Values are first collected by
// field name and then emitted in the order of AyrintiliAlanlari. A field not set for this kind of
// row comes out as null, and a name that is not in that list is silently dropped.
std::vector<Variant> AyrintiliSatir(TFrameTipi Tip, const TSatir& S) {
    QHash<QString, Variant> r;
    auto v = [&](const char* Ad) { return S.value(QString::fromLatin1(Ad), Variant::null()); };
    r[QStringLiteral("Tarih")] = v("TARIH");
    r[QStringLiteral("BelgeNo")] = v("BELGE_NO");
    r[QStringLiteral("IslemTipi")] = v("ISLEM_KODU");
    r[QStringLiteral("IslemID")] = v("ISLEM_ID");
    r[QStringLiteral("CariKod")] = v("CARI_KOD");
    r[QStringLiteral("StokKodu")] = v("STOK_KOD");
    r[QStringLiteral("StokAdi")] = v("STOKADI");
    // The STOK_ columns are selected for the two goods families only; for income and expense these
    // fields stay null.
    const bool stok = Tip == fAlisFatura || Tip == fSatisFatura;
    for (int i = 2; i <= 4; ++i)
        r[QStringLiteral("OzelKod%1").arg(i)] = S.value(QStringLiteral("OZEL_KOD%1").arg(i));
    if (stok) {
        for (int i = 1; i <= 4; ++i)
            r[QStringLiteral("StokOzelKod%1").arg(i)] = S.value(QStringLiteral("STOK_OZEL_KOD%1").arg(i));
        r[QStringLiteral("StokOzelTutar1")] = v("STOK_OZEL_TUTAR1");
        r[QStringLiteral("StokOzelTutar2")] = v("STOK_OZEL_TUTAR2");
        r[QStringLiteral("StokOzelTarih1")] = v("STOK_OZEL_TARIH1");
        r[QStringLiteral("StokOzelTarih2")] = v("STOK_OZEL_TARIH2");
        r[QStringLiteral("StokGrupKodu")] = v("STOK_KOD");
    }
    // The first special code is stored in the unnumbered OZEL_KOD, hence its place outside the
    // loops.
    r[QStringLiteral("OzelKod1")] = v("OZEL_KOD");
    for (int i = 5; i <= 10; ++i)
        r[QStringLiteral("OzelKod%1").arg(i)] = S.value(QStringLiteral("OZEL_KOD%1").arg(i));
    r[QStringLiteral("Aciklama")] = v("ACIKLAMA");
    r[QStringLiteral("Fiyat")] = Para(S, "BIRIM_FIYAT");
    r[QStringLiteral("FiyatDoviz")] = Sayi(S, "BIRIM_FIYAT_DOVIZ");
    const Currency kdv = Para(S, "KDV_TUTAR"), kdvDoviz = Para(S, "DOVIZ_KDV_TUTAR");
    // Line value after discount and before VAT. With TOPLAM 100, ISKONTO_TUTAR 10 and KDV_TUTAR 18
    // it is 90, and the VAT-inclusive amount used for the unit price below is 108.
    const Currency urun = Para(S, "TOPLAM") - Para(S, "ISKONTO_TUTAR");
    const Currency urunDoviz = Para(S, "DOVIZ_TOPLAM") - Para(S, "DOVIZ_ISKONTO_TUTAR");
    r[QStringLiteral("KDV")] = kdv;
    r[QStringLiteral("KDVDoviz")] = kdvDoviz;
    r[QStringLiteral("UrunTutar")] = urun;
    r[QStringLiteral("UrunTutarDoviz")] = urunDoviz;
    r[QStringLiteral("DovizCinsi")] = v("DOVIZ_CINSI");
    r[QStringLiteral("OrjinalDoviz")] = v("ORJINAL_DOVIZ");
    r[QStringLiteral("DovizKuru")] = v("DOVIZ_KURU");
    for (int i = 1; i <= 3; ++i) {
        r[QStringLiteral("OzelTutar%1").arg(i)] = S.value(QStringLiteral("OZELTUTAR%1").arg(i));
        r[QStringLiteral("OzelTarih%1").arg(i)] = S.value(QStringLiteral("OZELTARIH%1").arg(i));
    }
    r[QStringLiteral("IskontoTutar")] = Para(S, "ISKONTO_TUTAR");
    r[QStringLiteral("IskontoTutarDoviz")] = Para(S, "DOVIZ_ISKONTO_TUTAR");
    const int tur = Int(S, "ISLEM_KODU");
    // Kinds 11 and 14 bring goods in, 13 and 12 take goods out. A cancelled line has kind 66 and
    // is neither, so it takes the other branch together with income and expense lines, leaving
    // quantity, unit prices with VAT, totals and discount rates null.
    const bool giren = tur == 11 || tur == 14, cikan = tur == 13 || tur == 12;
    if (giren || cikan) {
        const double miktar = giren ? Sayi(S, "GIREN_MIKTAR") : Sayi(S, "CIKAN_MIKTAR");
        const Currency genel = Para(S, "GENEL_TOPLAM"), genelDoviz = Para(S, "DOVIZ_GENEL_TOPLAM");
        r[QStringLiteral("Miktar")] = miktar;
        // An incoming line puts its grand total on the Alacak side and zero on the Borc side; an
        // outgoing line does the reverse. The stored BORC and ALACAK columns are read in the other
        // branch.
        r[QStringLiteral("Borc")] = giren ? Currency() : genel;
        r[QStringLiteral("BorcDoviz")] = giren ? Currency() : genelDoviz;
        r[QStringLiteral("Alacak")] = giren ? genel : Currency();
        r[QStringLiteral("AlacakDoviz")] = giren ? genelDoviz : Currency();
        // A line without quantity is divided by 1, so its price including VAT equals the whole
        // amount instead of becoming infinite. With 108 including VAT and quantity 4 the result is
        // 27.
        const double bolen = miktar == 0 ? 1.0 : miktar;
        r[QStringLiteral("FiyatDahil")] = (urun + kdv).toDouble() / bolen;
        r[QStringLiteral("FiyatDahilDoviz")] = (urunDoviz + kdvDoviz).toDouble() / bolen;
        r[QStringLiteral("GenelToplam")] = genel;
        r[QStringLiteral("GenelToplamDoviz")] = genelDoviz;
        // The rate is a fraction, not a percentage: VAT 18 on a net value of 90 gives 0.2. The
        // zero test uses the raw integer of the Currency, so it is exact, and a net value of zero
        // is replaced by 1 as divisor.
        r[QStringLiteral("KDVOrani")] = kdv.toDouble() / (urun.raw() == 0 ? 1.0 : urun.toDouble());
        r[QStringLiteral("Toplam")] = Para(S, "TOPLAM");
        r[QStringLiteral("ToplamDoviz")] = Para(S, "DOVIZ_TOPLAM");
        // The discount columns follow another pattern than the special codes: the first has no
        // number and the rest are written with an underscore, ISKONTO_ORAN_2 to ISKONTO_ORAN_8.
        r[QStringLiteral("IskOran1")] = v("ISKONTO_ORAN");
        for (int i = 2; i <= 8; ++i)
            r[QStringLiteral("IskOran%1").arg(i)] = S.value(QStringLiteral("ISKONTO_ORAN_%1").arg(i));
    } else {
        r[QStringLiteral("Borc")] = Para(S, "BORC");
        r[QStringLiteral("BorcDoviz")] = Para(S, "DOVIZLI_BORC");
        r[QStringLiteral("Alacak")] = Para(S, "ALACAK");
        r[QStringLiteral("AlacakDoviz")] = Para(S, "DOVIZLI_ALACAK");
    }
    std::vector<Variant> satir;
    for (const QString& a : AyrintiliAlanlari())
        satir.push_back(r.value(a, Variant::null()));
    return satir;
}

// ---- cancel and undo ------------------------------------------------------------------------------

namespace {

// Reads the header's kind in the caller's transaction, the one that will also do the update. Var
// separates a missing header from one whose kind is null or 0, as both return 0.
int BaslikTuru(fb::Database& Db, fb::Transaction& Tr, int IslemID, bool& Var) {
    fb::Statement q(&Db, &Tr);
    q.SetSQL(QStringLiteral("SELECT ISLEM_KODU FROM ISLEMLISTE WHERE ISLEM_ID = :ID"));
    q.ParamByName(QStringLiteral("ID"))->SetAsInteger(IslemID);
    q.ExecQuery();
    Var = !q.Eof();
    const int k = Var ? AlanOkuma::Tamsayi(q.Fields(0)) : 0;
    q.Close();
    return k;
}

// Sql must contain the placeholder :ID. The number of rows changed is the caller's means of
// noticing that the document was changed by someone else after its kind was read.
int64_t Guncelle(fb::Database& Db, fb::Transaction& Tr, const QString& Sql, int IslemID) {
    fb::Statement q(&Db, &Tr);
    q.SetSQL(Sql);
    q.ParamByName(QStringLiteral("ID"))->SetAsInteger(IslemID);
    q.ExecQuery();
    return q.RowsAffected();
}

// The work of a list command in a save transaction of its own: the work commits it, or rolls it
// back and says why; what it leaves open, or an error, rolls it back.
template <class F> auto KayitIcinde(fb::Database& Db, F&& Is) {
    // The scope outlives the call of Is, so the result is formed before the scope closes the
    // transaction. A callback that returns without Commit has therefore changed nothing, whatever
    // result it reports.
    OrtakIslemler::TSorguKapsami::TYazma yazma(Db, OrtakIslemler::KayitIslemiParametreleri(10000));
    return Is(yazma.Tr);
}

} // namespace

// Cancels a document by moving the kind of its lines and header into ISLEM_KODU2 and writing 66 in
// its place: an invoice of kind 13 ends with ISLEM_KODU 66 and ISLEM_KODU2 13, which is what
// IptalVazgec needs. The journal entry is removed only if FisiSil is set and a journal service is
// given.
TIptalSonucu BelgeyiIptalEt(fb::Database& Db, int IslemID, bool FisiSil,
                            OrtakIslemler::IYevmiyeServisi* Yevmiye) {
    if (IslemID < 1) return isBulunamadi;
    return KayitIcinde(Db, [&](fb::Transaction& tr) {
        bool var = false;
        // BaslikTuru has to stand first, because it fills var, which the second operand and the
        // return line then read. A missing header gives kind 0 and passes the first test, so it is
        // caught by !var.
        if (BaslikTuru(Db, tr, IslemID, var) == kIptal || !var) {
            tr.Rollback();
            return var ? isZatenIptal : isBulunamadi;
        }
        // Each row keeps its own kind: undo gives every row back exactly what it had.
        Guncelle(Db, tr,
                 QStringLiteral("UPDATE ISLEMLER SET ISLEM_KODU2 = ISLEM_KODU, ISLEM_KODU = 66 "
                                "WHERE ISLEM_ID = :ID AND COALESCE(ISLEM_KODU, 0) <> 66"),
                 IslemID);
        // Another user's cancel meanwhile leaves this header untouched: that one stands.
        if (Guncelle(Db, tr,
                     QStringLiteral("UPDATE ISLEMLISTE SET ISLEM_KODU2 = ISLEM_KODU, ISLEM_KODU = 66 "
                                    "WHERE ISLEM_ID = :ID AND COALESCE(ISLEM_KODU, 0) <> 66"),
                     IslemID) == 0) {
            // The lines were already updated in this transaction; the rollback takes that back, so
            // lines and header cannot end up in different states.
            tr.Rollback();
            return isZatenIptal;
        }
        // The journal entry is deleted in the same transaction, before the commit, so an error
        // there also undoes the cancel.
        if (FisiSil && Yevmiye) Yevmiye->BelgeEntegrasyonunuSil(Db, tr, IslemID);
        tr.Commit();
        return isYapildi;
    });
}

// Deletes just the journal entry of a document and leaves the document's own rows alone. Without a
// service or with an ID below 1 it returns quietly, so a caller gets no sign that nothing was
// done.
void MuhasebeFisiniSil(fb::Database& Db, int IslemID, OrtakIslemler::IYevmiyeServisi* Yevmiye) {
    if (!Yevmiye || IslemID < 1) return;
    KayitIcinde(Db, [&](fb::Transaction& tr) {
        Yevmiye->BelgeEntegrasyonunuSil(Db, tr, IslemID);
        tr.Commit();
    });
}

// The reverse of BelgeyiIptalEt: the kinds return from ISLEM_KODU2, which is then set to 0. If a
// journal service is given, the entry is made again whether or not the cancel had deleted it, as
// nothing here records that choice.
TIptalSonucu IptalVazgec(fb::Database& Db, int IslemID, OrtakIslemler::IYevmiyeServisi* Yevmiye) {
    if (IslemID < 1) return isBulunamadi;
    return KayitIcinde(Db, [&](fb::Transaction& tr) {
        bool var = false;
        // A missing header returns kind 0 and so passes the first test; var then decides between
        // "not cancelled" and "not found".
        if (BaslikTuru(Db, tr, IslemID, var) != kIptal || !var) {
            tr.Rollback();
            return var ? isIptalDegil : isBulunamadi;
        }
        // The WHERE limits this to lines that are at 66, so a line whose kind was not replaced by
        // the cancel is not overwritten with its ISLEM_KODU2.
        Guncelle(Db, tr,
                 QStringLiteral("UPDATE ISLEMLER SET ISLEM_KODU = ISLEM_KODU2, ISLEM_KODU2 = 0 "
                                "WHERE ISLEM_ID = :ID AND ISLEM_KODU = 66"),
                 IslemID);
        // No row changed means that another user restored the header after its kind was read. The
        // rollback then also withdraws the line update above.
        if (Guncelle(Db, tr,
                     QStringLiteral("UPDATE ISLEMLISTE SET ISLEM_KODU = ISLEM_KODU2, ISLEM_KODU2 = 0 "
                                    "WHERE ISLEM_ID = :ID AND ISLEM_KODU = 66"),
                     IslemID) == 0) {
            tr.Rollback();
            return isIptalDegil;
        }
        // Has to come after both updates: the service works in the same transaction and thus finds
        // the restored kinds, not 66.
        if (Yevmiye) Yevmiye->BelgeEntegrasyonuYap(Db, tr, IslemID);
        tr.Commit();
        return isYapildi;
    });
}

// ---- linked documents -----------------------------------------------------------------------------

namespace {

// Headers that point at this document through ENTEGRE_ID. TUTAR is renamed to GENEL_TOPLAM so that
// BagliBelge can read this result and that of ParcaliSevkiyatSorgusu alike.
TListeSorgusu DonusumluBelgelerSorgusu(int IslemID) {
    TListeSorgusu s;
    s.SQL << QStringLiteral(
        "SELECT ID, TARIH, ISLEM_KODU, ISLEM_KODU2, ISLEM_ID, BELGE_NO, ACIKLAMA, TUTAR AS "
        "GENEL_TOPLAM FROM ISLEMLISTE WHERE ENTEGRE_ID = :ENTEGREID ORDER BY ID");
    s.Parametreler.emplace_back(QStringLiteral("ENTEGREID"), IslemID);
    return s;
}

// Finds other documents that share line identities with this one. The DISTINCT is essential: if
// this document held SATIR_ID 5 on two lines, a partner line of 40 would join twice and be summed
// as 80. Identity 0 is excluded because unrelated rows carry it. Lines of one document come
// together in one row as long as the grouped columns agree.
TListeSorgusu ParcaliSevkiyatSorgusu(int IslemID) {
    TListeSorgusu s;
    s.SQL << QStringLiteral(
                 "SELECT L.TARIH, L.ISLEM_ID, L.ISLEM_KODU, L.ISLEM_KODU2, L.BELGE_NO, L.ACIKLAMA,")
          << QStringLiteral("  SUM(L.GENEL_TOPLAM) AS GENEL_TOPLAM")
          << QStringLiteral(
                 "FROM (SELECT DISTINCT SATIR_ID FROM ISLEMLER WHERE ISLEM_ID = :ISLEMID AND SATIR_ID > 0) K")
          << QStringLiteral("JOIN ISLEMLER L ON L.SATIR_ID = K.SATIR_ID")
          << QStringLiteral("WHERE L.ISLEM_ID <> :ISLEMID AND L.SATIR_ID > 0")
          << QStringLiteral(
                 "GROUP BY L.TARIH, L.ISLEM_ID, L.ISLEM_KODU, L.ISLEM_KODU2, L.BELGE_NO, L.ACIKLAMA");
    s.Parametreler.emplace_back(QStringLiteral("ISLEMID"), IslemID);
    return s;
}

TBagliBelge BagliBelge(const TSatir& r) {
    TBagliBelge b;
    b.Tarih = r.value(QStringLiteral("TARIH")).isNullOrEmpty()
                  ? TDateTime()
                  : r.value(QStringLiteral("TARIH")).toDateTime();
    b.IslemKodu = Int(r, "ISLEM_KODU");
    b.IslemKodu2 = Int(r, "ISLEM_KODU2");
    b.IslemID = Int(r, "ISLEM_ID");
    b.BelgeNo = Yazi(r, "BELGE_NO");
    b.Aciklama = Yazi(r, "ACIKLAMA");
    b.GenelToplam = Para(r, "GENEL_TOPLAM");
    return b;
}

} // namespace

// Documents linked through their header come first, then those linked through lines. Nothing
// removes duplicates, so a document linked in both ways appears twice.
std::vector<TBagliBelge> BagliBelgeler(fb::Database& Db, int IslemID) {
    std::vector<TBagliBelge> r;
    for (const TSatir& s : Calistir(Db, DonusumluBelgelerSorgusu(IslemID)))
        r.push_back(BagliBelge(s));
    for (const TSatir& s : Calistir(Db, ParcaliSevkiyatSorgusu(IslemID)))
        r.push_back(BagliBelge(s));
    return r;
}

// One flag and one document number per kind. If several linked documents have the same kind, the
// number of the last one in the order of BagliBelgeler remains. A cancelled document has kind 66
// and so sets no flag.
TBagliBelgeDurumlari BagliBelgeVarmi(fb::Database& Db, int IslemID) {
    TBagliBelgeDurumlari d;
    for (const TBagliBelge& b : BagliBelgeler(Db, IslemID)) {
        switch (b.IslemKodu) {
        case 17:
            d.AlinanSiparis = true, d.AlinanSiparisBelgeNo = b.BelgeNo;
            break;
        case 18:
            d.VerilenSiparis = true, d.VerilenSiparisBelgeNo = b.BelgeNo;
            break;
        case 21:
            d.IrsaliyeAlis = true, d.IrsaliyeAlisBelgeNo = b.BelgeNo;
            break;
        case 22:
            d.IrsaliyeSatis = true, d.IrsaliyeSatisBelgeNo = b.BelgeNo;
            break;
        case 11:
            d.FaturaAlis = true, d.FaturaAlisBelgeNo = b.BelgeNo;
            break;
        case 13:
            d.FaturaSatis = true, d.FaturaSatisBelgeNo = b.BelgeNo;
            break;
        default:
            break;
        }
    }
    return d;
}

// ---- conversion -----------------------------------------------------------------------------------

const std::vector<TDonusumKaynagi>& DonusumKaynaklari() {
    // Positions matter: DonusumAdaylari receives an index into this table and treats 0 and 1 as
    // offers, 2 and 3 as orders and the rest as dispatch notes. A new source inserted before the
    // notes would shift that. Received offers lead to documents given to the supplier side, given
    // offers to those of the sales side.
    static const std::vector<TDonusumKaynagi> k = {
        {u"ALINAN TEKLİFLER",
         15,
         9,
         {{u"VERİLEN SİPARİŞ", 18}, {u"ALIŞ İRSALİYESİ", 21}, {u"ALIŞ FATURASI", 11}}},
        {u"VERİLEN TEKLİFLER",
         16,
         9,
         {{u"ALINAN SİPARİŞ", 17}, {u"SATIŞ İRSALİYESİ", 22}, {u"SATIŞ FATURASI", 13}}},
        {u"ALINAN SİPARİŞLER", 17, 10, {{u"SATIŞ İRSALİYESİ", 22}, {u"SATIŞ FATURASI", 13}}},
        {u"VERİLEN SİPARİŞLER", 18, 10, {{u"ALIŞ İRSALİYESİ", 21}, {u"ALIŞ FATURASI", 11}}},
        {u"ALIŞ İRSALİYESİ", 21, 3, {{u"ALIŞ FATURASI", 11}}},
        {u"SATIŞ İRSALİYESİ", 22, 3, {{u"SATIŞ FATURASI", 13}}},
        {u"ALIŞ İADE İRSALİYESİ", 133, 3, {{u"ALIŞ İADE FATURASI", 12}}},
        {u"SATIŞ İADE İRSALİYESİ", 134, 3, {{u"SATIŞ İADE FATURASI", 14}}},
    };
    return k;
}

// Lists one account's documents of a source that can still be converted. Each group tells "still
// open" in its own way: offers by DURUM, orders by the delivered quantities of their lines,
// dispatch notes by ENTEGRE_ID.
std::vector<TSatir> DonusumAdaylari(fb::Database& Db, int Kaynak, const QString& CariKodu) {
    const auto& kaynaklar = DonusumKaynaklari();
    // An index outside the table or a blank account gives an empty list, so the whole stock of
    // open documents is not read by accident.
    if (Kaynak < 0 || Kaynak >= int(kaynaklar.size()) || CariKodu.trimmed().isEmpty()) return {};
    const int tur = kaynaklar[size_t(Kaynak)].BelgeTuru;
    // Whether an order is waiting is not readable from one column; it follows from its lines and
    // their deliveries, so SiparisListesi has to work it out.
    if (Kaynak == 2 || Kaynak == 3) {
        TSiparisListesiFiltresi f;
        f.CariKodu = CariKodu;
        f.Durum = 3; // waiting, hidden ones left out
        return SiparisListesi(Db, Kaynak == 2, f);
    }
    TKurucu k({});
    if (Kaynak <= 1) {
        k.Satir(QStringLiteral(
            "SELECT * FROM V_ISLEMLISTE WHERE ISLEM_KODU = :ISLEMKODU AND CARI_KOD = :CARIKODU"));
        // Both bounds are -1, so exactly the offers with DURUM -1 pass; a null DURUM fails the
        // comparisons.
        k.Satir(QStringLiteral("  AND DURUM >= -1 AND DURUM <= -1"));
        k.Satir(Kaynak == 0 ? QStringLiteral("ORDER BY TARIH DESC, BELGE_NO DESC")
                            : QStringLiteral("ORDER BY IRSALIYE_TARIH DESC, IRSALIYE_NO DESC"));
    } else {
        // A null mark is a note nobody invoiced.
        k.Satir(
            QStringLiteral("SELECT * FROM ISLEMLISTE WHERE ISLEM_KODU = :ISLEMKODU AND CARI_KOD = :CARIKODU "
                           "AND COALESCE(ENTEGRE_ID, 0) <= 0"));
        k.Satir(QStringLiteral("ORDER BY ID"));
    }
    k.Deger_(QStringLiteral("ISLEMKODU"), tur);
    k.Deger_(QStringLiteral("CARIKODU"), CariKodu.trimmed());
    return Calistir(Db, k.Al());
}

// Joins the notes into one text: date, " - ", number and a blank for each, so the result ends in a
// blank. A note without a date starts directly with " - ".
QString DonusumNotu(const std::vector<std::pair<TDateTime, QString>>& Irsaliyeler) {
    QString s;
    for (const auto& [t, no] : Irsaliyeler)
        s += (t.isEmpty() ? QString() : t.toQDate().toString(QStringLiteral("dd.MM.yyyy"))) +
             QStringLiteral(" - ") + no + u' ';
    return s;
}

// ---- orders ---------------------------------------------------------------------------------------

QString SiparisDurumMetni(int Deger) {
    // Texts for the states 1 to 17 computed in SiparisListesi. States 1 to 14 are a stored DURUM
    // of 0 to 13 plus one; 15, 16 and 17 are derived from quantities. The order must therefore
    // follow the DURUM numbers.
    static const char16_t* kMetinler[17] = {u"Tamamlandı(Teklif)",
                                            u"Tamamlandı(Sipariş)",
                                            u"Tamamlandı(İrsaliye)",
                                            u"Tamamlandı(Fatura)",
                                            u"Tamamlandı(Sair Giriş)",
                                            u"Tamamlandı(Sair Çıkış)",
                                            u"Tamamlandı(Depo Virman)",
                                            u"Tamamlandı(Üretim Reçetesi)",
                                            u"Tamamlandı(Üretim Fişi)",
                                            u"Tamamlandı(Konsiye)",
                                            u"Tamamlandı(Müstahsil)",
                                            u"Tamamlandı(Gider Pusulası)",
                                            u"Tamamlandı(Serbest Meslek Makbuzu)",
                                            u"Tamamlandı(Hal Makbuzu)",
                                            u"Tamamlandı(Parçalı Sevkiyat)",
                                            u"Kısmi Sevk Edildi",
                                            u"Bekliyor"};
    // A state outside 1 to 17 gives an empty text instead of reading beyond the table.
    return Deger >= 1 && Deger <= 17 ? QString::fromUtf16(kMetinler[Deger - 1]) : QString();
}

namespace {

// The delivered quantity of the order line aliased O: the delivering lines that share its identity
// and were not carried on into a later document, read through the line-identity index.
QString TeslimAltSorgusu(bool Alinan, const QString& O = QStringLiteral("O")) {
    // The ENTEGRE_ID test prevents double counting: if a dispatch note of 5 is later invoiced,
    // note and invoice both carry the order line's identity, but the note now has an ENTEGRE_ID
    // above 0 and the invoice's 5 alone is summed. A line without identity gives 0, and one
    // without deliveries gives null, which Sayi reads as 0.
    return QStringLiteral(
               "IIF(%1.SATIR_ID > 0, (SELECT SUM(D.%2) FROM ISLEMLER D WHERE D.SATIR_ID = %1.SATIR_ID AND "
               "D.ISLEM_KODU IN (%3) AND COALESCE(D.ENTEGRE_ID, 0) <= 0), 0)")
        .arg(O, Alinan ? QStringLiteral("CIKAN_MIKTAR") : QStringLiteral("GIREN_MIKTAR"),
             Alinan ? QStringLiteral("13, 22") : QStringLiteral("11, 21"));
}

// Differences of quantities as decimals with ten places.
double On(double v) {
    // Removes binary rounding dust before quantities are compared with zero: 0.3 - (0.1 + 0.2) is
    // about -5.6e-17 as a double and becomes 0 here, so the line counts as finished. The scaled
    // value must fit 64 bits, which limits v to roughly 922 million either way.
    return double(std::llround(v * 1e10)) / 1e10;
}

} // namespace

// Works in three steps: the headers that pass the filters, then the ordered and delivered
// quantities of the order lines summed per ISLEM_ID, and finally the state of each order, by which
// F.Durum filters. The state filter cannot go into the SQL, because the state does not exist
// before the third step.
std::vector<TSatir> SiparisListesi(fb::Database& Db, bool Alinan, const TSiparisListesiFiltresi& F) {
    const int tur = Alinan ? 17 : 18;
    const QString miktar = Alinan ? QStringLiteral("CIKAN_MIKTAR") : QStringLiteral("GIREN_MIKTAR");
    QStringList secim = {QStringLiteral("H.ID"),
                         QStringLiteral("H.ISLEM_ID"),
                         QStringLiteral("H.ISLEM_KODU"),
                         QStringLiteral("H.BELGE_NO"),
                         QStringLiteral("H.TARIH"),
                         QStringLiteral("H.VADE"),
                         QStringLiteral("H.TESLIM_TARIH"),
                         QStringLiteral("H.ACIKLAMA"),
                         QStringLiteral("H.CARI_KOD"),
                         QStringLiteral("C.UNVANI"),
                         QStringLiteral("H.ONAY_KONTROL"),
                         QStringLiteral("H.DOVIZ_CINSI"),
                         QStringLiteral("H.ORJINAL_DOVIZ"),
                         QStringLiteral("H.TOPLAM AS BRUT_TUTAR"),
                         QStringLiteral("H.KDV_TUTAR"),
                         QStringLiteral("H.TUTAR AS GENEL_TOPLAM"),
                         QStringLiteral("H.TUTAR"),
                         QStringLiteral("H.DOVIZ_TOPLAM AS BRUT_TUTAR_DOVIZ"),
                         QStringLiteral("H.KDV_DOVIZ_TUTAR"),
                         QStringLiteral("H.DOVIZ_TUTAR AS GENEL_TOPLAM_DOVIZ"),
                         QStringLiteral("H.DURUM"),
                         QStringLiteral("H.IRSALIYE_NO"),
                         QStringLiteral("H.IRSALIYE_TARIH")};
    // The hidden mark is selected for received orders only, matching the filter on it further
    // down.
    if (Alinan) secim << QStringLiteral("COALESCE(H.GIZLI, 0) AS GIZLI");
    QStringList join;
    // The group joins refer to the alias H, so they have to be placed after FROM ISLEMLISTE H,
    // which the assembly of bas ensures.
    OzelKodlar(secim, join, QStringLiteral("H"), true);
    QStringList bas = {QStringLiteral("SELECT ") + secim.join(QStringLiteral(", ")),
                       QStringLiteral("FROM ISLEMLISTE H"),
                       QStringLiteral("LEFT JOIN CARI C ON C.KODU = H.CARI_KOD")};
    bas << join << QStringLiteral("WHERE H.ISLEM_KODU = %1").arg(tur);
    TKurucu k(bas);
    k.Kosul(QStringLiteral("H.TARIH >= :TARIH1"), QStringLiteral("TARIH1"), Tarih(F.Tarih1));
    k.Kosul(QStringLiteral("H.TARIH <= :TARIH2"), QStringLiteral("TARIH2"), Tarih(F.Tarih2));
    k.Kosul(QStringLiteral("H.TESLIM_TARIH >= :TESLIMTARIH1"), QStringLiteral("TESLIMTARIH1"),
            Tarih(F.TeslimTarih1));
    k.Kosul(QStringLiteral("H.TESLIM_TARIH <= :TESLIMTARIH2"), QStringLiteral("TESLIMTARIH2"),
            Tarih(F.TeslimTarih2));
    k.Kosul(QStringLiteral("H.CARI_KOD = :CARIKODU"), QStringLiteral("CARIKODU"), Metin(F.CariKodu));
    // The hidden orders stay out of every filter but "Tümü".
    if (Alinan && F.Durum >= 1 && F.Durum <= 3)
        k.Kosul(QStringLiteral("COALESCE(H.GIZLI, 0) <> :GIZLI"), QStringLiteral("GIZLI"), 1);
    k.Satir(QStringLiteral("ORDER BY H.TARIH, H.ID"));
    std::vector<TSatir> basliklar = Calistir(Db, k.Al());
    // Without headers there is nothing to total, so the heavier line query with its subselect per
    // line is spared.
    if (basliklar.empty()) return basliklar;

    // The order lines with what was delivered of each.
    TKurucu s({QStringLiteral(
                   "SELECT O.ISLEM_ID, O.%1 AS MIKTAR, %2 AS SEVK FROM ISLEMLER O WHERE O.ISLEM_KODU = %3 "
                   "AND O.%1 > 0")
                   .arg(miktar, TeslimAltSorgusu(Alinan))
                   .arg(tur)});
    // Only the account filter is repeated here. The date filters apply to headers, so the totals
    // may include orders that are not listed; the lookup by ISLEM_ID below ignores them.
    s.Kosul(QStringLiteral("O.CARI_KOD = :CARIKODU"), QStringLiteral("CARIKODU"), Metin(F.CariKodu));
    // Kalan adds up shortages alone and Fazla excesses alone, so an excess on one line cannot hide
    // a shortage on another. Fazla is a sum of negative differences and is therefore zero or
    // below.
    struct TToplam {
        double Siparis = 0, Sevk = 0, Kalan = 0, Fazla = 0;
    };
    QHash<int, TToplam> toplamlar;
    for (const TSatir& r : Calistir(Db, s.Al())) {
        TToplam& t = toplamlar[Int(r, "ISLEM_ID")];
        const double m = Sayi(r, "MIKTAR"), d = Sayi(r, "SEVK");
        t.Siparis += m;
        t.Sevk += d;
        // Two lines of 10 with 4 delivered and 5 with 7 delivered give Siparis 15, Sevk 11, Kalan
        // 6 and Fazla -2. Rounding happens on each difference, before it is added.
        if (m > d) t.Kalan += On(m - d);
        if (m < d) t.Fazla += On(m - d);
    }
    std::vector<TSatir> sonuc;
    for (TSatir& h : basliklar) {
        // An order without a line of positive quantity has no entry and gets zeros; with no stored
        // state it then ends as 15, since nothing is outstanding.
        const TToplam t = toplamlar.value(Int(h, "ISLEM_ID"));
        const Variant durumV = h.value(QStringLiteral("DURUM"));
        // An unset DURUM becomes -1 rather than 0, because 0 is a real stored state that yields
        // state 1 below.
        const int durum = durumV.isNullOrEmpty() ? -1 : durumV.toInt();
        // Received orders count what is missing line by line, given orders compare the totals. For
        // lines of 10 and 5 with 4 and 7 delivered, a received order still lacks 6, a given one 4.
        const double kalan = Alinan ? On(t.Kalan) : std::max(On(t.Siparis - t.Sevk), 0.0);
        // Starts as waiting. A stored DURUM of 0 to 13 decides first; otherwise the quantities do.
        int deger = 17;
        // A stored 3 gives state 4, "Tamamlandı(Fatura)". In the next test the totals alone would
        // not do: with 10 ordered and 4 delivered on one line, 5 and 11 on another, both sums are
        // 15, yet 6 are missing, so a received order becomes partly shipped, not complete.
        if (durum >= 0 && durum <= 13)
            deger = durum + 1;
        else if (t.Siparis <= t.Sevk && kalan == 0)
            deger = 15;
        else if (Alinan ? (t.Siparis > kalan && kalan > 0) : (t.Siparis > t.Sevk && t.Sevk > 0))
            deger = 16;
        // Filter values: 0 takes all orders, 1 the open ones (waiting or partly shipped), 2 the
        // partly shipped, 3 the waiting ones. Any other number lets nothing through.
        const bool al = F.Durum == 0 || (F.Durum == 1 && (deger == 17 || deger == 16)) ||
                        (F.Durum == 2 && deger == 16) || (F.Durum == 3 && deger == 17);
        if (!al) continue;
        h.insert(QStringLiteral("TOPLAMSIPARISMIKTARI"), t.Siparis);
        // The two kinds of order use different keys for the same quantities, and DURUM_ACIKLAMASI
        // differs even in type: text for received orders, the state number for given ones. Code
        // shared by both lists has to allow for that.
        if (Alinan) {
            h.insert(QStringLiteral("TAMAMLANMAYAN_MIKTAR"), kalan);
            h.insert(QStringLiteral("SEVK_EDILEN_MIKTAR"), t.Sevk);
            h.insert(QStringLiteral("FAZLASEVKEDILENMIKTAR"), On(t.Fazla));
            h.insert(QStringLiteral("DURUM_ACIKLAMASI"), SiparisDurumMetni(deger));
        } else {
            h.insert(QStringLiteral("KALAN_SEVK_EDILECEK_MIKTAR"), kalan);
            h.insert(QStringLiteral("SEVKEDILENMIKTAR"), t.Sevk);
            h.insert(QStringLiteral("DURUM_ACIKLAMASI"), deger);
        }
        sonuc.push_back(std::move(h));
    }
    return sonuc;
}

QStringList CariAdresKodlari(fb::Database& Db, const QString& CariKodu) {
    QStringList r;
    for (const TSatir& s : Calistir(
             Db, {{QStringLiteral("SELECT ADRES_KODU FROM CARI_ADRES WHERE CARI_KODU = :KOD ORDER BY ID")},
                  {{QStringLiteral("KOD"), CariKodu}}}))
        r << s.value(QStringLiteral("ADRES_KODU")).toString().trimmed();
    return r;
}

bool BelgeVar(fb::Database& Db, int IslemID) {
    if (IslemID <= 0) return false;
    const auto v = Calistir(Db, {{QStringLiteral("SELECT ISLEM_ID FROM ISLEMLISTE WHERE ISLEM_ID = :ID")},
                                 {{QStringLiteral("ID"), IslemID}}});
    return !v.empty() && v[0].value(QStringLiteral("ISLEM_ID")).toInt() == IslemID;
}

// Null is returned both for a missing document and for one without a date; BelgeVar tells the two
// apart.
Variant BelgeTarihi(fb::Database& Db, int IslemID) {
    const auto v = Calistir(Db, {{QStringLiteral("SELECT TARIH FROM ISLEMLISTE WHERE ISLEM_ID = :ID")},
                                 {{QStringLiteral("ID"), IslemID}}});
    return v.empty() ? Variant::null() : v[0].value(QStringLiteral("TARIH"));
}

// Collects the items of several documents into one entry per item code. Entries keep the order of
// first appearance, and name and units come from that first line; later lines add just their
// quantities.
std::vector<TBelgeUrunu> BelgeUrunleri(fb::Database& Db, const std::vector<int>& IslemIDler) {
    std::vector<TBelgeUrunu> urunler;
    for (const int id : IslemIDler) {
        const TListeSorgusu s{
            {QStringLiteral("SELECT L.STOK_KOD, S.STOK_ADI, S.BIRIM, S.BIRIM2, S.BIRIM1_KAC_BIRIM2, "
                            "COALESCE(L.GIREN_MIKTAR, 0) + COALESCE(L.CIKAN_MIKTAR, 0) AS MIKTAR FROM "
                            "ISLEMLER L LEFT JOIN STOK S ON S.STOK_KODU = L.STOK_KOD WHERE L.TABLO_KODU = 3 "
                            "AND L.ISLEM_ID = :ID ORDER BY L.ID")},
            {{QStringLiteral("ID"), id}}};
        for (const TSatir& r : Calistir(Db, s)) {
            const QString kod = r.value(QStringLiteral("STOK_KOD")).toString().trimmed();
            const double m = r.value(QStringLiteral("MIKTAR")).toDouble();
            // The factor between the two units, with null read as 0. A line of 24 with factor 12
            // gives 2 in the second unit; with factor 0 the quantity is carried over unchanged,
            // which avoids a division by zero.
            const double kat = r.value(QStringLiteral("BIRIM1_KAC_BIRIM2")).isNullOrEmpty()
                                   ? 0.0
                                   : r.value(QStringLiteral("BIRIM1_KAC_BIRIM2")).toDouble();
            const double m2 = kat != 0 ? m / kat : m;
            auto it = std::find_if(urunler.begin(), urunler.end(),
                                   [&](const TBelgeUrunu& u) { return u.Kodu == kod; });
            if (it != urunler.end()) {
                it->Miktar += m;
                it->Miktar2 += m2;
                continue;
            }
            // An item without a second unit shows its first unit in both places, so the second
            // quantity does not stand without a unit.
            const QString birim = r.value(QStringLiteral("BIRIM")).toString().trimmed();
            const QString birim2 = r.value(QStringLiteral("BIRIM2")).toString().trimmed();
            urunler.push_back({kod, r.value(QStringLiteral("STOK_ADI")).toString().trimmed(), birim,
                               birim2.isEmpty() ? birim : birim2, m, m2});
        }
    }
    return urunler;
}

// Header and lines are marked in one transaction because different lists look at different marks:
// SiparisListesi filters on the header's GIZLI, SiparisSatirlari on that of the lines. The return
// value is the requested mark itself and does not tell whether any row matched.
bool SiparisGizliIsaretle(fb::Database& Db, int IslemID, bool Gizli) {
    KayitIcinde(Db, [&](fb::Transaction& tr) {
        for (const char* t : {"ISLEMLER", "ISLEMLISTE"}) {
            fb::Statement q(&Db, &tr);
            q.SetSQL(
                QStringLiteral("UPDATE %1 SET GIZLI = :GIZLI WHERE ISLEM_ID = :ID").arg(QLatin1String(t)));
            q.ParamByName(QStringLiteral("GIZLI"))->SetAsInteger(Gizli ? 1 : 0);
            q.ParamByName(QStringLiteral("ID"))->SetAsInteger(IslemID);
            q.ExecQuery();
        }
        tr.Commit();
    });
    return Gizli;
}

// ---- offers and dispatch notes --------------------------------------------------------------------

TListeSorgusu TeklifListesiSorgusu(bool Alinan, const TTeklifListesiFiltresi& F) {
    TKurucu k({QStringLiteral("SELECT * FROM V_ISLEMLISTE WHERE ISLEM_KODU = %1").arg(Alinan ? 15 : 16)});
    k.Kosul(QStringLiteral("CARI_KOD = :CARIKODU"), QStringLiteral("CARIKODU"), Metin(F.CariKodu));
    k.Kosul(QStringLiteral("TARIH >= :TAR1"), QStringLiteral("TAR1"), Tarih(F.Tarih1));
    k.Kosul(QStringLiteral("TARIH <= :TAR2"), QStringLiteral("TAR2"), Tarih(F.Tarih2));
    k.Kosul(QStringLiteral("VADE >= :VADE1"), QStringLiteral("VADE1"), Tarih(F.Vade1));
    k.Kosul(QStringLiteral("VADE <= :VADE2"), QStringLiteral("VADE2"), Tarih(F.Vade2));
    // Numbers below 1 stand for no choice, so the condition is left out instead of looking for a
    // state 0.
    if (F.SonDurum >= 1)
        k.Kosul(QStringLiteral("SIPARIS_SON_DURUM = :SIPSONDURUM"), QStringLiteral("SIPSONDURUM"),
                F.SonDurum);
    // Both bounds are inclusive, so the same number in both picks a single state. An offer with a
    // null DURUM fails either comparison.
    k.Kosul(QStringLiteral("DURUM >= :DURUM"), QStringLiteral("DURUM"), F.Durum1);
    k.Kosul(QStringLiteral("DURUM <= :DURUM2"), QStringLiteral("DURUM2"), F.Durum2);
    k.Satir(Alinan ? QStringLiteral("ORDER BY TARIH DESC, BELGE_NO DESC")
                   : QStringLiteral("ORDER BY IRSALIYE_TARIH DESC, IRSALIYE_NO DESC"));
    return k.Al();
}

// The kind of document an offer was turned into, by its DURUM: 1 an order, 2 a dispatch note, 3 an
// invoice. The numbers agree with the targets in DonusumKaynaklari: a received offer with state 2
// leads to 21, a given one to 22. Any other state gives 0, meaning there is no such document.
int TeklifBagliBelgeTuru(bool Alinan, int Durum) {
    switch (Durum) {
    case 1:
        return Alinan ? 18 : 17;
    case 2:
        return Alinan ? 21 : 22;
    case 3:
        return Alinan ? 11 : 13;
    default:
        return 0;
    }
}

// Each list joins a note kind with the return kind that moves goods in the same direction: 22 with
// 133, and 21 with 134. The date filter uses IRSALIYE_TARIH, not TARIH, in line with the sort
// order.
TListeSorgusu IrsaliyeListesiSorgusu(bool Satis, const TIrsaliyeListesiFiltresi& F) {
    TKurucu k({QStringLiteral("SELECT * FROM V_ISLEMLISTE WHERE ISLEM_KODU IN (%1)")
                   .arg(Satis ? QStringLiteral("22, 133") : QStringLiteral("21, 134"))});
    k.Kosul(QStringLiteral("CARI_KOD = :CARIKODU"), QStringLiteral("CARIKODU"), Metin(F.CariKodu));
    k.Kosul(QStringLiteral("IRSALIYE_TARIH >= :TAR1"), QStringLiteral("TAR1"), Tarih(F.Tarih1));
    k.Kosul(QStringLiteral("IRSALIYE_TARIH <= :TAR2"), QStringLiteral("TAR2"), Tarih(F.Tarih2));
    k.Kosul(QStringLiteral("VADE >= :VADE1"), QStringLiteral("VADE1"), Tarih(F.Vade1));
    k.Kosul(QStringLiteral("VADE <= :VADE2"), QStringLiteral("VADE2"), Tarih(F.Vade2));
    k.Satir(QStringLiteral("ORDER BY IRSALIYE_TARIH DESC, IRSALIYE_NO DESC"));
    return k.Al();
}

// Builds the account selection for address labels with one placeholder per account. The opening
// line ends in a bare WHERE, so the line added below must be a complete condition without AND.
TListeSorgusu PostaEtiketiSorgusu(const std::vector<int>& CariIDleri) {
    TKurucu k({QStringLiteral("SELECT * FROM CARI WHERE")});
    QStringList yerler;
    std::vector<int> idler = CariIDleri;
    // The sort is needed before unique, which removes neighbouring duplicates only. The IDs 7, 3,
    // 7 become 3, 7 and yield ID IN (:ID0, :ID1), so an account chosen twice costs no extra
    // placeholder.
    std::sort(idler.begin(), idler.end());
    idler.erase(std::unique(idler.begin(), idler.end()), idler.end());
    for (size_t i = 0; i < idler.size(); ++i) {
        yerler << QStringLiteral(":ID%1").arg(i);
        k.Deger_(QStringLiteral("ID%1").arg(i), idler[i]);
    }
    // An empty choice must match nothing; IN () would be a syntax error, and leaving the condition
    // out would select every account.
    k.Satir(yerler.isEmpty() ? QStringLiteral("  1 = 0")
                             : QStringLiteral("  ID IN (%1)").arg(yerler.join(QStringLiteral(", "))));
    k.Satir(QStringLiteral("ORDER BY UNVANI"));
    return k.Al();
}

// Invoices dispatch notes one after the other through Hedef, numbering upwards from BaslangicNo.
// The first failure stops the run and sets Hata; invoices made before it remain and are in
// Faturalar.
TTopluFaturaSonucu TopluFaturalandir(fb::Database& Db, const std::vector<TTopluFaturaSatiri>& Notlar,
                                     const QString& BaslangicNo, TDateTime Tarih, bool Yazilsin,
                                     ITopluFaturaHedefi& Hedef) {
    TTopluFaturaSonucu sonuc;
    QString no = BaslangicNo;
    for (size_t i = 0; i < Notlar.size(); ++i) {
        const TTopluFaturaSatiri& n = Notlar[i];
        // The note as it is now: another user may have invoiced it since the list was read.
        TListeSorgusu s{
            {QStringLiteral("SELECT ISLEM_KODU, DURUM, ENTEGRE_ID FROM ISLEMLISTE WHERE ISLEM_ID = :ID")},
            {{QStringLiteral("ID"), n.IslemID}}};
        const std::vector<TSatir> r = Calistir(Db, s);
        // Kind 22 is demanded again because a note cancelled in the meantime now has 66. A
        // positive DURUM or ENTEGRE_ID means it was already carried on. Such notes are counted as
        // skipped, and as the number has not been advanced, they leave no gap in the numbering.
        if (r.empty() || Int(r[0], "ISLEM_KODU") != 22 || Int(r[0], "DURUM") > 0 ||
            Int(r[0], "ENTEGRE_ID") > 0) {
            ++sonuc.Atlanan;
            continue;
        }
        // The index is the position in Notlar, skipped notes included, so progress can be measured
        // against the length of the list.
        Hedef.Ilerle(int(i), no + QStringLiteral(" numaralı fatura kesiliyor"));
        int fatura = 0;
        if (!Hedef.FaturaKes(n, QStringLiteral("Satış Faturası - ") + n.CariGorunen, Tarih, no, fatura)) {
            sonuc.Hata = true;
            break;
        }
        sonuc.Faturalar.push_back(fatura);
        if (Yazilsin) Hedef.Yazdir(fatura, n);
        // The number moves on only after a successful invoice; on failure the loop has already
        // ended with the number unused.
        no = Donusumler::BelgeNoArttir(no, 1);
    }
    return sonuc;
}

// ---- order-line picker ----------------------------------------------------------------------------

std::vector<TSatir> SiparisSatirlari(fb::Database& Db, const QString& CariKodu, int IslemKodu) {
    // Anything other than 18 is handled as a received order, and the query below is bound to 17
    // accordingly.
    const bool alinan = IslemKodu != 18;
    const QString miktar = alinan ? QStringLiteral("CIKAN_MIKTAR") : QStringLiteral("GIREN_MIKTAR");
    const QString cari = CariKodu.trimmed();
    // The account's own stock per item, one grouped pass over its rows.
    QHash<QString, double> stoklar;
    // Rows of table 3 count in full, rows of table 31 are left out once ENTEGRE_ID is above 0,
    // because the goods then stand in the later document as well. The casts to DECIMAL(18,8) make
    // the sums exact decimals instead of floating point.
    for (const TSatir& r : Calistir(
             Db,
             {{QStringLiteral("SELECT STOK_KOD, SUM(CAST(COALESCE(GIREN_MIKTAR, 0) AS DECIMAL(18,8))) - "
                              "SUM(CAST(COALESCE(CIKAN_MIKTAR, 0) AS DECIMAL(18,8))) AS STOK FROM ISLEMLER "
                              "WHERE CARI_KOD = :CARIKODU AND COALESCE(GIZLI, 0) <> 1 AND (TABLO_KODU = 3 "
                              "OR (TABLO_KODU = 31 AND ENTEGRE_ID <= 0)) AND COALESCE(ISLEM_KODU, 0) <> 66 "
                              "GROUP BY STOK_KOD")},
              {{QStringLiteral("CARIKODU"), cari}}}))
        stoklar.insert(Yazi(r, "STOK_KOD"), Sayi(r, "STOK"));
    // Each line's delivery by the account's own delivering lines of its identity (an index read).
    TKurucu k(
        {QStringLiteral("SELECT L.ID, L.SATIR_ID, L.ISLEM_ID, L.ISLEM_KODU, L.BELGE_NO, L.TARIH,"),
         QStringLiteral("  '%1' AS SIPARIS_TURU, L.CARI_KOD,")
             .arg(alinan ? QStringLiteral("Alınan Sipariş") : QStringLiteral("Verilen Sipariş")),
         QStringLiteral(
             "  TRIM(COALESCE(C.UNVANI, '') || ' ' || COALESCE(C.ADI_SOYADI, '')) AS CARI_UNVANI,"),
         QStringLiteral("  L.STOK_KOD, S.STOK_ADI, L.BIRIM_FIYAT, L.DOVIZ_CINSI, L.BIRIM_FIYAT_DOVIZ, "
                        "L.STOK_EK_ACIKLAMA,"),
         QStringLiteral("  COALESCE(L.BORC, 0) + COALESCE(L.ALACAK, 0) AS TUTAR,"),
         QStringLiteral("  COALESCE(L.DOVIZLI_BORC, 0) + COALESCE(L.DOVIZLI_ALACAK, 0) AS DOVIZLI_TUTAR,"),
         QStringLiteral("  COALESCE(L.GIREN_MIKTAR, 0) + COALESCE(L.CIKAN_MIKTAR, 0) AS TOPLAM_MIKTAR,"),
         QStringLiteral(
             "  IIF(L.SATIR_ID > 0, (SELECT SUM(D.%1) FROM ISLEMLER D WHERE D.SATIR_ID = L.SATIR_ID AND "
             "D.CARI_KOD = :CARIKODU AND COALESCE(D.GIZLI, 0) <> 1 AND D.ISLEM_KODU IN (11, 21, 13, 22) "
             "AND COALESCE(D.ENTEGRE_ID, 0) <= 0), 0) AS SEVK_EDILEN_MIKTAR")
             .arg(miktar),
         QStringLiteral("FROM ISLEMLER L"), QStringLiteral("LEFT JOIN CARI C ON C.KODU = L.CARI_KOD"),
         QStringLiteral("LEFT JOIN STOK S ON S.STOK_KODU = L.STOK_KOD"),
         QStringLiteral(
             "WHERE L.CARI_KOD = :CARIKODU AND COALESCE(L.GIZLI, 0) <> 1 AND L.ISLEM_KODU = :ISLEMKODU "
             "AND L.%1 > 0 ORDER BY L.TARIH, L.ID")
             .arg(miktar)});
    // The account appears in the WHERE as well as inside the delivery subselect, so deliveries to
    // another account do not reduce what is open here.
    k.Deger_(QStringLiteral("CARIKODU"), cari);
    k.Deger_(QStringLiteral("ISLEMKODU"), alinan ? 17 : 18);
    std::vector<TSatir> sonuc;
    for (TSatir& r : Calistir(Db, k.Al())) {
        const double sevk = Sayi(r, "SEVK_EDILEN_MIKTAR");
        // With 10 ordered and 4 delivered, 6 remain. At a stock of 9 the stock after shipment is
        // 3; at a stock of 5 it is shown as 0, not -1. A line with nothing left is dropped.
        const double kalan = On(Sayi(r, "TOPLAM_MIKTAR") - sevk);
        if (!(kalan > 0)) continue;
        const double st = stoklar.value(Yazi(r, "STOK_KOD"), 0.0);
        // Written back although the query already returned it, so that a line without deliveries
        // shows 0 and not null.
        r.insert(QStringLiteral("SEVK_EDILEN_MIKTAR"), sevk);
        r.insert(QStringLiteral("KALAN_MIKTAR"), kalan);
        r.insert(QStringLiteral("GERCEK_STOK"), st);
        r.insert(QStringLiteral("SEVKIYAT_SONRASI"), std::max(st - kalan, 0.0));
        sonuc.push_back(std::move(r));
    }
    return sonuc;
}

// Fills Kayit with the order line of this identity and its delivery so far. The record is cleared
// first, so after a false return it holds nothing from an earlier call.
bool SiparisDurumu(fb::Database& Db, int SatirID, TSiparisKaydi& Kayit) {
    Kayit = TSiparisKaydi();
    if (SatirID < 1) return false; // the account rows of every document carry 0
    TListeSorgusu s{
        {QStringLiteral("SELECT ISLEMLER.*, ISLEMLISTE.VADE AS ISLEMLISE_VADE FROM ISLEMLER LEFT JOIN "
                        "ISLEMLISTE ON ISLEMLISTE.ISLEM_ID = ISLEMLER.ISLEM_ID WHERE ISLEMLER.SATIR_ID = :ID "
                        "AND ISLEMLER.ISLEM_KODU IN (17, 18) ORDER BY ISLEMLER.ID")},
        {{QStringLiteral("ID"), SatirID}}};
    const std::vector<TSatir> r = Calistir(Db, s);
    if (r.empty()) return false;
    // Several lines may match the identity; the sort by ID makes the oldest one count.
    const TSatir& a = r[0];
    auto tarih = [&](const char* Ad) {
        const Variant v = a.value(QString::fromLatin1(Ad));
        return v.isNullOrEmpty() ? TDateTime() : v.toDateTime();
    };
    Kayit.SatirID = Int(a, "SATIR_ID");
    Kayit.CariKodu = Yazi(a, "CARI_KOD");
    Kayit.SiparisTarihi = tarih("TARIH");
    Kayit.StokKodu = Yazi(a, "STOK_KOD");
    Kayit.SiparisNo = Yazi(a, "BELGE_NO");
    Kayit.SiparisDovizCinsi = Int(a, "DOVIZ_CINSI");
    Kayit.OrjinalDovizCinsi = Int(a, "ORJINAL_DOVIZ");
    Kayit.FiyatTL = Para(a, "BIRIM_FIYAT");
    Kayit.FiyatDoviz = Para(a, "BIRIM_FIYAT_DOVIZ");
    Kayit.SatirDovizFiyati = Para(a, "SATIR_DOVIZ_FIYAT");
    Kayit.SatirDovizCinsi = Int(a, "SATIR_DOVIZ");
    // Array places run from 0 while the columns run from 1: ISKONTO_ORAN goes to place 0,
    // ISKONTO_ORAN_2 to place 1 and ISKONTO_ORAN_8 to place 7.
    Kayit.IskOrani[0] = Para(a, "ISKONTO_ORAN");
    for (int i = 2; i <= 8; ++i)
        Kayit.IskOrani[i - 1] = Para(a, QStringLiteral("ISKONTO_ORAN_%1").arg(i).toLatin1().constData());
    // A received order has its quantity in CIKAN_MIKTAR and a given one in GIREN_MIKTAR, so the
    // sum fits both without a test of the kind.
    Kayit.ToplamMiktar = Para(a, "CIKAN_MIKTAR") + Para(a, "GIREN_MIKTAR");
    Kayit.SatirAciklamasi = Yazi(a, "STOK_EK_ACIKLAMA");
    Kayit.Vade = tarih("ISLEMLISE_VADE");
    // Whole days between order and due date. Both are floored first, so the time of day has no
    // influence: from 100.75 to 130.25 is 30 days, though the plain difference is 29.5. If either
    // date is missing the result is 0.
    Kayit.VadeGun = Kayit.Vade.isEmpty() || Kayit.SiparisTarihi.isEmpty()
                        ? 0
                        : int(std::floor(Kayit.Vade.value) - std::floor(Kayit.SiparisTarihi.value));
    // Delivered the way the picker counts it: a null mark is a line not carried on.
    TListeSorgusu t{
        {QStringLiteral("SELECT SUM(CIKAN_MIKTAR) AS CIKAN_MIKTAR, SUM(GIREN_MIKTAR) AS GIREN_MIKTAR FROM "
                        "ISLEMLER WHERE SATIR_ID = :ID AND ISLEM_KODU IN (11, 13, 21, 22, 133, 134) AND "
                        "COALESCE(ENTEGRE_ID, 0) <= 0")},
        {{QStringLiteral("ID"), SatirID}}};
    const std::vector<TSatir> g = Calistir(Db, t);
    if (!g.empty()) Kayit.Gerceklesen = Para(g[0], "CIKAN_MIKTAR") + Para(g[0], "GIREN_MIKTAR");
    // Not limited to zero, unlike the remaining quantity in the lists: 10 ordered and 12 delivered
    // gives -2.
    Kayit.KalanMiktar = Kayit.ToplamMiktar - Kayit.Gerceklesen;
    return true;
}

// ---- shipment lists and remaining orders ----------------------------------------------------------

TListeSorgusu SevkiyatSorgusu(bool Ozet, const TSevkiyatFiltresi& F) {
    // Tests the name from the joined delivery account, so a delivery code without a matching
    // account also falls back to the main one. Company, address and town all use this same test
    // and therefore come from one account; the telephone and contact columns are taken from the
    // main account in either case.
    const QString teslim = QStringLiteral("COALESCE(TC.UNVANI, '') <> ''");
    QStringList secim = {
        QStringLiteral("H.ID"),
        QStringLiteral("H.ISLEM_ID"),
        QStringLiteral("H.ISLEM_KODU"),
        QStringLiteral("H.TARIH"),
        QStringLiteral("H.BELGE_NO"),
        QStringLiteral("H.ORJINAL_DOVIZ"),
        QStringLiteral("H.DOVIZ_CINSI"),
        QStringLiteral("H.DOVIZ_KURU"),
        QStringLiteral("CASE WHEN %1 THEN TC.UNVANI ELSE C.UNVANI END AS TESLIM_EDILECEK_FIRMA").arg(teslim),
        QStringLiteral(
            "CASE WHEN %1 THEN TRIM(COALESCE(TC.ADRES1, '') || ' ' || COALESCE(TC.ADRES2, '') || ' ' || "
            "COALESCE(TC.ADRES_ILILCE, '')) ELSE TRIM(COALESCE(C.ADRES1, '') || ' ' || COALESCE(C.ADRES2, "
            "'') "
            "|| ' ' || COALESCE(C.ADRES_ILILCE, '')) END AS TESLIM_ADRESI")
            .arg(teslim),
        QStringLiteral("CASE WHEN %1 THEN TC.ADRES_ILILCE ELSE C.ADRES_ILILCE END AS ADRES_ILILCE")
            .arg(teslim),
        QStringLiteral("C.IS_TELEFONU1"),
        QStringLiteral("C.CEP_TELEFONU1"),
        QStringLiteral("C.FIRMA_YETKILISI"),
        QStringLiteral("C.MUHASEBE_YETKILISI"),
        QStringLiteral(
            "CASE WHEN COALESCE(H.ORJINAL_DOVIZ, 0) = 0 THEN 0 ELSE H.DOVIZ_CINSI END AS PARA_BIRIMI")};
    QStringList join;
    if (Ozet) {
        secim << QStringLiteral("CASE WHEN COALESCE(H.ORJINAL_DOVIZ, 0) = 0 THEN H.TOPLAM ELSE "
                                "H.DOVIZ_TOPLAM END AS TUTAR")
              << QStringLiteral("H.TOPLAM AS TL_TUTAR") << QStringLiteral("H.DOVIZ_TOPLAM AS DOVIZ_TUTAR");
    } else {
        // The quantity in the line's own unit if MIKTAR2 is filled, otherwise the outgoing
        // quantity. The unit prices divide by this same expression: a total of 120 with MIKTAR2 2
        // and CIKAN_MIKTAR 24 gives a price of 60, matching the quantity shown beside it.
        const QString miktar =
            QStringLiteral("CASE WHEN COALESCE(L.MIKTAR2, 0) <> 0 THEN L.MIKTAR2 ELSE L.CIKAN_MIKTAR END");
        const QString tutar = QStringLiteral(
            "CASE WHEN COALESCE(H.ORJINAL_DOVIZ, 0) = 0 THEN L.GENEL_TOPLAM ELSE L.DOVIZ_GENEL_TOPLAM END");
        // A line of quantity 0 has no unit price rather than a division error.
        secim << QStringLiteral("L.STOK_KOD AS URUN_KODU") << QStringLiteral("S.STOK_ADI AS URUN_ADI")
              << miktar + QStringLiteral(" AS MIKTARI")
              << QStringLiteral(
                     "CASE COALESCE(L.BIRIM_NO, 0) WHEN 0 THEN S.BIRIM WHEN 1 THEN S.BIRIM2 WHEN 2 THEN "
                     "S.BIRIM3 WHEN 3 THEN S.BIRIM4 WHEN 4 THEN S.BIRIM5 END AS BIRIMI")
              << QStringLiteral("CAST(%1 AS DOUBLE PRECISION) / NULLIF(%2, 0) AS BIRIM_FIYATI")
                     .arg(tutar, miktar)
              << tutar + QStringLiteral(" AS TUTAR")
              << QStringLiteral("CAST(L.GENEL_TOPLAM AS DOUBLE PRECISION) / NULLIF(%1, 0) AS TL_BIRIM_FIYATI")
                     .arg(miktar)
              << QStringLiteral("L.GENEL_TOPLAM AS TL_TUTAR")
              << QStringLiteral(
                     "CAST(L.DOVIZ_GENEL_TOPLAM AS DOUBLE PRECISION) / NULLIF(%1, 0) AS DOVIZ_BIRIM_FIYATI")
                     .arg(miktar)
              << QStringLiteral("L.DOVIZ_GENEL_TOPLAM AS DOVIZ_TUTAR");
        // A left join, so a note without item lines still appears, with its line columns null. The
        // table code belongs in the ON clause; in the WHERE it would remove such notes.
        join << QStringLiteral("LEFT JOIN ISLEMLER L ON L.ISLEM_ID = H.ISLEM_ID AND L.TABLO_KODU = 31")
             << QStringLiteral("LEFT JOIN STOK S ON S.STOK_KODU = L.STOK_KOD");
    }
    QStringList ozel;
    // Collected in a list of its own because the group joins are added after the account joins,
    // while the columns go straight into secim.
    OzelKodlar(secim, ozel, QStringLiteral("H"), false);
    QStringList bas = {QStringLiteral("SELECT ") + secim.join(QStringLiteral(", ")),
                       QStringLiteral("FROM ISLEMLISTE H")};
    bas << join << QStringLiteral("LEFT JOIN CARI C ON C.KODU = H.CARI_KOD")
        << QStringLiteral("LEFT JOIN CARI TC ON TC.KODU = H.TESLIMCARI_KOD") << ozel
        << QStringLiteral("WHERE COALESCE(H.ISLEM_KODU, 0) IN (22, 133) AND COALESCE(H.ENTEGRE_ID, 0) <= 0");
    TKurucu k(bas);
    k.Kosul(QStringLiteral("H.TARIH >= :TARIH1"), QStringLiteral("TARIH1"), Tarih(F.Tarih1));
    k.Kosul(QStringLiteral("H.TARIH <= :TARIH2"), QStringLiteral("TARIH2"), Tarih(F.Tarih2));
    k.Kosul(QStringLiteral("H.CARI_KOD = :CARKOD"), QStringLiteral("CARKOD"), Metin(F.CariKodu));
    k.Satir(QStringLiteral("ORDER BY H.TARIH DESC"));
    return k.Al();
}

// Lists order lines with what is still to be delivered, next to the stock of the same item. Stock
// is read first into a hash by item code and then looked up per order line, so several orders for
// one item each see the full stock; nothing is allotted between them.
std::vector<TSatir> KalanSiparisler(fb::Database& Db, bool Alinan, const TKalanSiparisFiltresi& F) {
    const int tur = Alinan ? 17 : 18;
    const QString miktar = Alinan ? QStringLiteral("CIKAN_MIKTAR") : QStringLiteral("GIREN_MIKTAR");
    // The stock rows as far as the list's own filters reach, one grouped pass.
    TKurucu stok(
        {QStringLiteral("SELECT STOK_KOD, SUM(CAST(COALESCE(GIREN_MIKTAR, 0) AS DECIMAL(18,8))) - "
                        "SUM(CAST(COALESCE(CIKAN_MIKTAR, 0) AS DECIMAL(18,8))) AS STOK FROM ISLEMLER"),
         QStringLiteral("WHERE (TABLO_KODU = 3 OR (TABLO_KODU = 31 AND COALESCE(ENTEGRE_ID, 0) <= 0)) AND "
                        "COALESCE(ISLEM_KODU, 0) <> 66")});
    stok.Kosul(QStringLiteral("CARI_KOD = :CARIKODU"), QStringLiteral("CARIKODU"), Metin(F.CariKodu));
    stok.Kosul(QStringLiteral("STOK_KOD = :STOKKOD"), QStringLiteral("STOKKOD"), Metin(F.StokKodu));
    stok.Kosul(QStringLiteral("TARIH >= :BASLANGIC"), QStringLiteral("BASLANGIC"), Tarih(F.Tarih1));
    stok.Kosul(QStringLiteral("TARIH <= :BITIS"), QStringLiteral("BITIS"), Tarih(F.Tarih2));
    // Here the delivery date is that of the stock rows themselves, while the order query below
    // filters on the header's. The order number filter is not applied to stock at all, since it
    // names a single document.
    stok.Kosul(QStringLiteral("TESLIM_TARIH >= :TESLIMTARIH1"), QStringLiteral("TESLIMTARIH1"),
               Tarih(F.TeslimTarih1));
    stok.Kosul(QStringLiteral("TESLIM_TARIH <= :TESLIMTARIH2"), QStringLiteral("TESLIMTARIH2"),
               Tarih(F.TeslimTarih2));
    stok.Satir(QStringLiteral("GROUP BY STOK_KOD"));
    QHash<QString, double> stoklar;
    for (const TSatir& r : Calistir(Db, stok.Al()))
        stoklar.insert(Yazi(r, "STOK_KOD"), Sayi(r, "STOK"));

    TKurucu k(
        {QStringLiteral("SELECT O.ID, O.SATIR_ID, O.ISLEM_ID, O.ISLEM_KODU, O.BELGE_NO, O.TARIH, O.STOK_KOD, "
                        "O.CARI_KOD,"),
         QStringLiteral(
             "  TRIM(COALESCE(C.UNVANI, '') || ' ' || COALESCE(C.ADI_SOYADI, '')) AS CARI_UNVANI, "
             "S.STOK_ADI, S.STOK_KODU, O.BIRIM_FIYAT, O.%1, O.DOVIZ_CINSI, O.BIRIM_FIYAT_DOVIZ, O.%2,")
             .arg(Alinan ? QStringLiteral("ALACAK") : QStringLiteral("BORC"),
                  Alinan ? QStringLiteral("DOVIZLI_ALACAK") : QStringLiteral("DOVIZLI_BORC")),
         QStringLiteral("  O.%1 AS TOPLAM_SIPARIS_MIKTARI, %2 AS SEVK_EDILEN_MIKTAR,")
             .arg(miktar, TeslimAltSorgusu(Alinan)),
         QStringLiteral("  H.TESLIM_TARIH, H.NOTLAR, H.NOT1, H.NOT2, H.NOT3"),
         QStringLiteral("FROM ISLEMLER O"),
         QStringLiteral("LEFT JOIN ISLEMLISTE H ON H.ISLEM_ID = O.ISLEM_ID"),
         QStringLiteral("LEFT JOIN CARI C ON C.KODU = O.CARI_KOD"),
         QStringLiteral("LEFT JOIN STOK S ON S.STOK_KODU = O.STOK_KOD"),
         QStringLiteral("WHERE O.ISLEM_KODU = %1 AND O.%2 > 0").arg(tur).arg(miktar)});
    k.Kosul(QStringLiteral("O.CARI_KOD = :CARIKODU"), QStringLiteral("CARIKODU"), Metin(F.CariKodu));
    k.Kosul(QStringLiteral("O.STOK_KOD = :STOKKOD"), QStringLiteral("STOKKOD"), Metin(F.StokKodu));
    k.Kosul(QStringLiteral("O.TARIH >= :BASLANGIC"), QStringLiteral("BASLANGIC"), Tarih(F.Tarih1));
    k.Kosul(QStringLiteral("O.TARIH <= :BITIS"), QStringLiteral("BITIS"), Tarih(F.Tarih2));
    k.Kosul(QStringLiteral("H.TESLIM_TARIH >= :TESLIMTARIH1"), QStringLiteral("TESLIMTARIH1"),
            Tarih(F.TeslimTarih1));
    k.Kosul(QStringLiteral("H.TESLIM_TARIH <= :TESLIMTARIH2"), QStringLiteral("TESLIMTARIH2"),
            Tarih(F.TeslimTarih2));
    k.Kosul(QStringLiteral("O.BELGE_NO = :BELGENO"), QStringLiteral("BELGENO"), Metin(F.SiparisNo));
    k.Satir(QStringLiteral("ORDER BY O.TARIH, O.ID"));
    // The remaining quantity has to be greater than this. With 0 just the open lines pass; with -1
    // a line delivered exactly, whose remainder is 0, passes too.
    const double tumu = F.TumunuGoster ? -1 : 0;
    std::vector<TSatir> sonuc;
    for (TSatir& r : Calistir(Db, k.Al())) {
        const double sevk = Sayi(r, "SEVK_EDILEN_MIKTAR");
        const double kalan = On(Sayi(r, "TOPLAM_SIPARIS_MIKTARI") - sevk);
        if (!(kalan > tumu)) continue;
        const double st = stoklar.value(Yazi(r, "STOK_KOD"), 0.0);
        r.insert(QStringLiteral("SEVK_EDILEN_MIKTAR"), sevk);
        r.insert(QStringLiteral("KALAN_SEVK_EDILECEK_MIKTAR"), kalan);
        r.insert(QStringLiteral("ELIMIZDEKI_GERCEK_STOK"), st);
        // For received orders the question is how much is lacking: 6 open and 4 in stock means 2
        // are needed. For given orders the open quantity is still to come in, so the same figures
        // give a stock of 10 afterwards. The result keys differ accordingly.
        if (Alinan)
            r.insert(QStringLiteral("SEVKIYAT_ICIN_GEREKEN_MIKTAR"), std::max(kalan - st, 0.0));
        else
            r.insert(QStringLiteral("SEVKIYAT_SONRASI_MIKTAR"), std::max(kalan + st, 0.0));
        sonuc.push_back(std::move(r));
    }
    return sonuc;
}

// One row per item over all open orders. Received orders are worked out wholly in SQL, given
// orders partly in memory, and the two results differ in their last columns.
std::vector<TSatir> SiparisOzeti(fb::Database& Db, bool Alinan) {
    if (Alinan) {
        // One grouped pass over the order, delivery and stock rows, per account and item, then per item.
        TListeSorgusu s;
        // The innermost query sorts each line's quantity into GIREN, CIKAN, SIPARIS and SEVK; one
        // line may feed several of them. The middle one nets them per account and item: SIPARIS
        // 10, SEVK 4, GIREN 9 and CIKAN 4 give KALAN 6, STOK 5, GEREKEN 1 and KALACAK 0. MAXVALUE
        // cuts at zero per account, before the outer sum, so one account's surplus does not cover
        // another's need. HAVING drops accounts with nothing open.
        s.SQL
            << QStringLiteral("SELECT STOK_KOD, MAX(STOK_ADI) AS STOK_ADI, SUM(SIPARIS) AS TOPLAM_SIPARIS, "
                              "SUM(SEVK) AS SEVK_EDILEN,")
            << QStringLiteral("  SUM(KALAN) AS SEVK_EDILECEK, SUM(STOK) AS ELIMIZDEKI_STOK, SUM(GEREKEN) AS "
                              "SEVKIYAT_ICIN_GEREKEN, SUM(KALACAK) AS SEVKIYAT_SONRASI_KALACAK FROM (")
            << QStringLiteral("  SELECT CARI_KOD, STOK_KOD, MAX(STOK_ADI) AS STOK_ADI, SUM(SIPARIS) AS "
                              "SIPARIS, SUM(SEVK) "
                              "AS SEVK,")
            << QStringLiteral(
                   "    MAXVALUE(SUM(SIPARIS) - SUM(SEVK), 0) AS KALAN, SUM(GIREN) - SUM(CIKAN) AS STOK,")
            << QStringLiteral(
                   "    MAXVALUE(SUM(SIPARIS) - SUM(SEVK) - (SUM(GIREN) - SUM(CIKAN)), 0) AS GEREKEN,")
            << QStringLiteral(
                   "    MAXVALUE(SUM(GIREN) - SUM(CIKAN) - (SUM(SIPARIS) - SUM(SEVK)), 0) AS KALACAK")
            << QStringLiteral("  FROM (SELECT L.CARI_KOD, L.STOK_KOD, S.STOK_ADI,")
            << QStringLiteral(
                   "      CASE WHEN L.TABLO_KODU IN (3, 31) AND COALESCE(L.ISLEM_KODU, 0) <> 66 AND "
                   "(L.TABLO_KODU = 3 OR COALESCE(L.ENTEGRE_ID, 0) <= 0) THEN COALESCE(L.GIREN_MIKTAR, 0) "
                   "ELSE 0 END AS GIREN,")
            << QStringLiteral(
                   "      CASE WHEN L.TABLO_KODU IN (3, 31) AND COALESCE(L.ISLEM_KODU, 0) <> 66 AND "
                   "(L.TABLO_KODU = 3 OR COALESCE(L.ENTEGRE_ID, 0) <= 0) THEN COALESCE(L.CIKAN_MIKTAR, 0) "
                   "ELSE 0 END AS CIKAN,")
            << QStringLiteral("      CASE WHEN L.ISLEM_KODU = 17 THEN COALESCE(L.CIKAN_MIKTAR, 0) ELSE 0 END "
                              "AS SIPARIS,")
            << QStringLiteral(
                   "      CASE WHEN L.ISLEM_KODU IN (13, 22) AND COALESCE(L.ENTEGRE_ID, 0) <= 0 AND "
                   "COALESCE(L.SATIR_ID, 0) > 0 THEN COALESCE(L.CIKAN_MIKTAR, 0) ELSE 0 END AS SEVK")
            << QStringLiteral("    FROM ISLEMLER L LEFT JOIN STOK S ON S.STOK_KODU = L.STOK_KOD")
            << QStringLiteral(
                   "    WHERE COALESCE(L.GIZLI, 0) <> 1 AND L.STOK_KOD IS NOT NULL AND (L.ISLEM_KODU = 17 OR "
                   "(L.ISLEM_KODU IN (13, 22) AND COALESCE(L.ENTEGRE_ID, 0) <= 0 AND COALESCE(L.SATIR_ID, 0) "
                   "> 0) OR ((L.TABLO_KODU = 3 OR (L.TABLO_KODU = 31 AND COALESCE(L.ENTEGRE_ID, 0) <= 0)) "
                   "AND "
                   "COALESCE(L.ISLEM_KODU, 0) <> 66))) A")
            << QStringLiteral("  GROUP BY CARI_KOD, STOK_KOD HAVING SUM(SIPARIS) - SUM(SEVK) > 0) B")
            << QStringLiteral("GROUP BY STOK_KOD ORDER BY STOK_KOD");
        return Calistir(Db, s);
    }
    // Given orders: per order line, its delivery looked up by its identity; the stock of all
    // accounts in one grouped pass (two decimals); then per item.
    QHash<QString, double> stoklar;
    for (const TSatir& r : Calistir(
             Db, {{QStringLiteral(
                      "SELECT STOK_KOD, CAST(SUM(COALESCE(GIREN_MIKTAR, 0)) - SUM(COALESCE(CIKAN_MIKTAR, "
                      "0)) AS DECIMAL(18,2)) AS STOK FROM ISLEMLER WHERE (TABLO_KODU = 3 OR "
                      "(TABLO_KODU = 31 AND ENTEGRE_ID <= 0)) AND COALESCE(ISLEM_KODU, 0) <> 66 "
                      "GROUP BY STOK_KOD")},
                  {}}))
        stoklar.insert(Yazi(r, "STOK_KOD"), Sayi(r, "STOK"));
    struct TKalem {
        QString Adi;
        double Siparis = 0, Sevk = 0, Kalan = 0;
    };
    // An ordered map, so the rows come out sorted by item code, as ORDER BY STOK_KOD does in the
    // other branch.
    std::map<QString, TKalem> kalemler;
    for (const TSatir& r :
         Calistir(Db, {{QStringLiteral("SELECT O.STOK_KOD, S.STOK_ADI, O.GIREN_MIKTAR, %1 AS SEVK FROM "
                                       "ISLEMLER O LEFT JOIN STOK S ON S.STOK_KODU = O.STOK_KOD WHERE "
                                       "O.ISLEM_KODU = 18 AND O.GIREN_MIKTAR > 0")
                            .arg(TeslimAltSorgusu(false))},
                       {}})) {
        // A negative delivery sum counts as none, so it cannot raise the open quantity above what
        // was ordered.
        const double m = Sayi(r, "GIREN_MIKTAR"), d = std::max(Sayi(r, "SEVK"), 0.0);
        const double kalan = std::max(On(m - d), 0.0);
        // A line delivered in full is left out entirely, including from the ordered and delivered
        // totals. Lines of 10 with 4 delivered and 5 with 7 delivered give 10, 4 and 6 for the
        // item; the second line neither adds to the order nor offsets the first.
        if (!(kalan > 0)) continue;
        TKalem& k = kalemler[Yazi(r, "STOK_KOD")];
        k.Adi = Yazi(r, "STOK_ADI");
        k.Siparis += m;
        k.Sevk += d;
        k.Kalan += kalan;
    }
    std::vector<TSatir> sonuc;
    for (const auto& [kod, k] : kalemler) {
        TSatir r;
        // An item without stock rows is not in the hash and counts as 0.
        const double st = stoklar.value(kod, 0.0);
        r.insert(QStringLiteral("STOK_KOD"), kod);
        r.insert(QStringLiteral("STOK_ADI"), k.Adi);
        r.insert(QStringLiteral("TOPLAM_SIPARIS"), k.Siparis);
        r.insert(QStringLiteral("SEVK_EDILEN"), k.Sevk);
        r.insert(QStringLiteral("SEVK_EDILECEK"), k.Kalan);
        r.insert(QStringLiteral("ELIMIZDEKI_STOK"), st);
        // Expected stock once the open quantity has come in: stock 4 and 6 open give 10. A
        // negative stock larger than the open quantity is shown as 0.
        r.insert(QStringLiteral("SEVKIYAT_SONRASI_MIKTAR"), std::max(st + k.Kalan, 0.0));
        sonuc.push_back(std::move(r));
    }
    return sonuc;
}

} // namespace BelgeListeleri
