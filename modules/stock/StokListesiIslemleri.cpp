/*
 * Reads the stock list's rows and changes or deletes cards in bulk. The public readers all end in
 * Oku, which runs the list's statement or a caller's narrowed form of it and copies the columns
 * into TListeSatiri by name. The bulk operations open one writing TIslemKapsami around their whole
 * loop and call Bitir only after the last card, so no card is finished on its own. The constant
 * tables at the top drive both sides: kEkAlanlar fixes the order of a row's further columns, and
 * kMuhasebeSutunlari produces the SQL of the accounting update.
 */
#include "modules/stock/StokListesiIslemleri.h"

#include "modules/common/AlanOkuma.h"
#include "modules/stock/StokAlanlari.h"
#include "modules/stock/StokListesi.h"

namespace StokListesiIslemleri {

using namespace StokAlanlari;

namespace {

// Firebird limits how many values an IN list may hold, so a long selection is split: 1200 ids go
// as 500, 500 and 200.
constexpr size_t kDilim = 500; // ids per statement

// The stock card's accounting column and the template's column it takes.
constexpr std::pair<const char*, const char*> kMuhasebeSutunlari[] = {
    {"MUHASEBE_KODU", "ALIS_HESABI"},
    {"MUHASEBE_ITHALAT", "ALIS_ITHALAT"},
    {"MUHASEBE_ALIS_KDV", "ALIS_KDV_HES"},
    {"MUHASEBE_ALIS_IADE", "ALIS_IADE"},
    {"MUHASEBE_ALIS_ISK", "ALIS_ISKONTO"},
    {"MUHASEBE_KODU_SATIS", "SATIS_HESABI"},
    {"MUHASEBE_KODU_YZKSATIS", "SATIS_YKASA"},
    {"MUHASEBE_SATIS_KDV", "SATIS_KDV_HES"},
    {"MUHASEBE_KODU_YDSATIS", "SATIS_YDISI"},
    {"MUHASEBE_KODU_SATIS_IADE", "SATIS_IADE"},
    {"SATIS_IADE_KDV", "SATIS_IADE_KDV"},
    {"MUHASEBE_SATIS_ISK", "SATIS_ISKONTO"},
    {"MUHASEBE_SMM", "SATILAN_MM"},
    {"MUHASEBE_OTV", "OTV_HESABI"},
    {"MUHASEBE_STOPAJ", "STOPAJ_HESABI"},
    {"MUHASEBE_OZISLEM", "OIV_HESABI"},
    {"MUHASEBE_TEVKIFAT", "KDV_TEVKIFAT_HES"},
};

// clang-format off
constexpr const char* kEkAlanlar[] = {
    "OTVBIRIMFIYAT", "DEPARTMAN", "FIYAT_GUNCELLEME",
    "STOK_KOD_FIRMA", "STOK_KOD_FIRMA2", "STOK_KOD_FIRMA3", "STOK_KOD_FIRMA4", "STOK_KOD_FIRMA5", "STOK_KOD_FIRMA6",
    "STOK_EK_ACIKLAMA", "GENIS_ACIKLAMA", "STOK_ADI_2_DIL", "STOK_ADI_3_DIL", "STOK_ADI_4_DIL", "BARKOD", "PASIF",
    "BIRIM2", "BIRIM1_KAC_BIRIM2", "BIRIM3", "BIRIM1_KAC_BIRIM3", "BIRIM4", "BIRIM1_KAC_BIRIM4", "BIRIM5",
    "BIRIM1_KAC_BIRIM5", "ALISKDVORAN", "STOPAJORAN", "OTVORAN", "AZAMI_STOK", "ASGARI_STOK", "STOKUYARI",
    "OZEL_KOD1", "OZEL_KOD2", "OZEL_KOD3", "OZEL_KOD4",
    "OZEL_KOD_ACIKLAMA_1", "OZEL_KOD_ACIKLAMA_2", "OZEL_KOD_ACIKLAMA_3", "OZEL_KOD_ACIKLAMA_4",
    "OZEL_TARIH1", "OZEL_TARIH2", "OZEL_TUTAR1", "OZEL_TUTAR2", "MIADI", "ORT_STOK_KALMA_SURESI",
    "AGIRLIK", "AMBALAJLI_AGIRLIK", "AMBALAJ_SEKLI", "MENSEI", "SERI_NO", "GARANTI_SURESI", "YIL_SEZON", "MODEL",
    "URETICI_FIRMA", "GENISLIK", "UZUNLUK", "YUKSEKLIK", "ALAN", "HACIM",
    "MUHASEBE_KODU", "MUHASEBE_ALIS_KDV", "MUHASEBE_ALIS_IADE", "MUHASEBE_ALIS_ISK", "MUHASEBE_KODU_SATIS",
    "MUHASEBE_SATIS_KDV", "MUHASEBE_KODU_YDSATIS", "MUHASEBE_KODU_SATIS_IADE", "SATIS_IADE_KDV",
    "MUHASEBE_SATIS_ISK", "MUHASEBE_SMM", "MUHASEBE_OTV", "MUHASEBE_STOPAJ", "MUHASEBE_OZISLEM",
    "MUHASEBE_ITHALAT",
};
// clang-format on

// The statement's parameters, bound by name where the statement (narrowed or not) holds them.
void Parametreler(fb::Statement& s, TDateTime Tarih, const QString& Pasif, int StokTipi, int ID) {
    // Null is what turns a condition of ListeSorgusu off. Kind 0 is a real kind, so only a
    // negative number clears STOKTIPI1, whereas 0 already clears ID1.
    TarihYaz(s, QStringLiteral("TARIH1"), Tarih);
    if (StokTipi >= 0)
        P(s, QStringLiteral("STOKTIPI1"))->SetAsInteger(StokTipi);
    else
        P(s, QStringLiteral("STOKTIPI1"))->Clear();
    MetinYaz(s, QStringLiteral("PASIF1"), Pasif);
    if (ID > 0)
        P(s, QStringLiteral("ID1"))->SetAsInteger(ID);
    else
        P(s, QStringLiteral("ID1"))->Clear();
}

// The one reading loop behind the ListeOku and ListeSatiriOku overloads; rows keep the order the
// statement gives them.
std::vector<TListeSatiri> Oku(fb::Database& Db, const QStringList& Sorgu, TDateTime Tarih,
                              const QString& Pasif, int StokTipi, int ID) {
    TIslemKapsami k(Db, nullptr, false);
    fb::Statement s(&Db, &k.Tr());
    s.SetSQL(Sorgu.join(u'\n'));
    Parametreler(s, Tarih, Pasif, StokTipi, ID);
    std::vector<TListeSatiri> r;
    for (s.ExecQuery(); !s.Eof(); s.Next()) {
        TListeSatiri x;
        x.ID = Tamsayi(s, QStringLiteral("ID"));
        x.STOK_KODU = Metin(s, QStringLiteral("STOK_KODU"));
        x.STOK_ADI = Metin(s, QStringLiteral("STOK_ADI"));
        x.BIRIM = Metin(s, QStringLiteral("BIRIM"));
        x.GRUP_KODU = Metin(s, QStringLiteral("GRUP_KODU"));
        x.STOK_GRUP_ADI = Metin(s, QStringLiteral("STOK_GRUP_ADI"));
        x.STOK_TIPI = Tamsayi(s, QStringLiteral("STOK_TIPI"));
        x.SATISKDVORAN = Ondalik(s, QStringLiteral("SATISKDVORAN"));
        // The pointer is tested because a narrowed statement may lack the column. A missing column
        // and a Null value both leave the optional empty, which stays distinct from a balance of
        // 0.
        if (fb::Field* f = Alan(s, QStringLiteral("BAKIYE_MIKTAR")); f && !f->IsNull())
            x.BAKIYE_MIKTAR = f->AsDouble();
        x.BAKIYE_DURUMU = Metin(s, QStringLiteral("BAKIYE_DURUMU"));
        if (fb::Field* f = Alan(s, QStringLiteral("RESIM")); f && !f->IsNull()) x.RESIM = f->AsBytes();
        x.Ek.reserve(std::size(kEkAlanlar));
        // One element is added per name even when the column was not found, so that Ek[i] belongs
        // to ListeEkAlanlari()[i] in each row. Skipping a missing column would shift the ones
        // after it.
        for (const char* a : kEkAlanlar) {
            fb::Field* f = Alan(s, QLatin1String(a));
            x.Ek.push_back(AlanOkuma::Deger(f));
        }
        r.push_back(std::move(x));
    }
    s.Close();
    k.Bitir();
    return r;
}

} // namespace

// The span points at a constant array that lives as long as the program, so callers may keep it.
std::span<const char* const> ListeEkAlanlari() {
    return kEkAlanlar;
}

// Cards without counted movements find no partner in B. The CASE tests that Null first, because
// comparisons with Null are unknown and such a card would otherwise fall through to ELSE and be
// called 'Artı Bakiye'. The quantities are wrapped in COALESCE, so a stock that does have counted
// rows never gets a Null balance.
QStringList ListeSorgusu() {
    QString ozelKodlar;
    // The special codes 1 to 4 use the group kinds 28 to 31: i = 1 gives O1 with GRUP_TURU = 28, i
    // = 4 gives O4 with 31. The first arg fills each %1, the second fills %2.
    for (int i = 1; i <= 4; ++i)
        ozelKodlar += QStringLiteral(" LEFT JOIN GRUPLAR O%1 ON O%1.GRUP_TURU = %2 AND O%1.GRUP_KODU = "
                                     "S.OZEL_KOD%1")
                          .arg(i)
                          .arg(27 + i);
    QString ozelAdlar;
    // Each name brings its own leading comma, as the text is appended straight after
    // STOK_GRUP_ADI.
    for (int i = 1; i <= 4; ++i)
        ozelAdlar += QStringLiteral(", O%1.GRUP_ADI AS OZEL_KOD_ACIKLAMA_%1").arg(i);
    // The book quantities joined as a derived table, so that the statement can itself be the
    // derived table of a narrower select.
    return {
        QStringLiteral("SELECT S.*, G.GRUP_ADI AS STOK_GRUP_ADI") + ozelAdlar +
            QStringLiteral(", B.BAKIYE_MIKTAR, CASE WHEN B.STOK_KOD IS NULL THEN 'İşlem Görmemiş' "
                           "WHEN B.BAKIYE_MIKTAR < 0 THEN 'Eksi Bakiye' WHEN B.BAKIYE_MIKTAR = 0 THEN "
                           "'Bakiyesiz' ELSE 'Artı Bakiye' END AS BAKIYE_DURUMU"),
        QStringLiteral(
            "FROM STOK S LEFT JOIN (SELECT I.STOK_KOD, CAST(SUM(COALESCE(I.GIREN_MIKTAR, 0)) - "
            "SUM(COALESCE(I.CIKAN_MIKTAR, 0)) AS DOUBLE PRECISION) AS BAKIYE_MIKTAR FROM ISLEMLER I "
            "WHERE ") +
            StokListesi::BakiyeSayilanHareketler(QStringLiteral("I")) +
            QStringLiteral(" AND (I.TARIH <= CAST(:TARIH1 AS DATE) OR CAST(:TARIH1 AS DATE) IS NULL) "
                           "GROUP BY I.STOK_KOD) B ON B.STOK_KOD = S.STOK_KODU "
                           "LEFT JOIN GRUPLAR G ON G.GRUP_TURU = 2 AND G.GRUP_KODU = S.GRUP_KODU") +
            ozelKodlar,
        QStringLiteral("WHERE (S.STOK_TIPI = CAST(:STOKTIPI1 AS INTEGER) OR CAST(:STOKTIPI1 AS INTEGER) IS "
                       "NULL) AND (S.PASIF = CAST(:PASIF1 AS VARCHAR(1)) OR CAST(:PASIF1 AS VARCHAR(1)) IS "
                       "NULL) AND (S.ID = CAST(:ID1 AS INTEGER) OR CAST(:ID1 AS INTEGER) IS NULL)"),
        QStringLiteral("ORDER BY S.STOK_TIPI, S.STOK_ADI")};
}

// The last argument 0 leaves the ID condition off.
std::vector<TListeSatiri> ListeOku(fb::Database& Db, TDateTime Tarih, const QString& Pasif, int StokTipi) {
    return Oku(Db, ListeSorgusu(), Tarih, Pasif, StokTipi, 0);
}

std::vector<TListeSatiri> ListeOku(fb::Database& Db, const QStringList& Sorgu, TDateTime Tarih,
                                   const QString& Pasif, int StokTipi) {
    return Oku(Db, Sorgu, Tarih, Pasif, StokTipi, 0);
}

std::optional<TListeSatiri> ListeSatiriOku(fb::Database& Db, TDateTime Tarih, int ID) {
    return ListeSatiriOku(Db, ListeSorgusu(), Tarih, ID);
}

std::optional<TListeSatiri> ListeSatiriOku(fb::Database& Db, const QStringList& Sorgu, TDateTime Tarih,
                                           int ID) {
    // Without this test an ID of 0 would be bound as Null, the whole list would be read, and its
    // first card would be returned as the one asked for.
    if (ID <= 0) return std::nullopt;
    // No kind and no passive filter is passed, so a card is found again even after its PASIF flag
    // or kind has changed.
    std::vector<TListeSatiri> r = Oku(Db, Sorgu, Tarih, QString(), -1, ID);
    if (r.empty()) return std::nullopt;
    return std::move(r.front());
}

// A single ISLEMLER row of whatever kind keeps a card, including rows that BakiyeSayilanHareketler
// leaves out of the balance, such as offers. An id given twice is harmless: inside one slice IN
// matches the card once, and a later slice no longer finds it, since the transaction sees its own
// deletes.
QStringList StoklariSil(fb::Database& Db, const std::vector<int>& IDler, const TSilmeKaydi& Kayit) {
    QStringList silinen;
    TIslemKapsami k(Db, nullptr, true);
    // The two deletes are set once and only rebound for each card, while the text of oku changes
    // with each slice.
    fb::Statement oku(&Db, &k.Tr()), fiyat(&Db, &k.Tr()), kart(&Db, &k.Tr());
    fiyat.SetSQL(QStringLiteral("DELETE FROM STOK_FIYATLAR WHERE STOK_KODU = :KOD"));
    kart.SetSQL(QStringLiteral("DELETE FROM STOK WHERE STOK_KODU = :KOD"));
    for (size_t bas = 0; bas < IDler.size(); bas += kDilim) {
        QStringList idler;
        for (size_t i = bas; i < std::min(IDler.size(), bas + kDilim); ++i)
            idler << QString::number(IDler[i]);
        // Integers only: the text of the list is made here from numbers.
        oku.SetSQL(
            QStringLiteral("SELECT S.STOK_KODU, S.STOK_ADI FROM STOK S WHERE S.ID IN (") + idler.join(u',') +
            QStringLiteral(") AND NOT EXISTS (SELECT 1 FROM ISLEMLER I WHERE I.STOK_KOD = S.STOK_KODU)"));
        // The slice's cards are collected and the cursor closed before anything is deleted,
        // because the deletes work on the same table the cursor reads.
        std::vector<std::pair<QString, QString>> kartlar;
        for (oku.ExecQuery(); !oku.Eof(); oku.Next())
            kartlar.emplace_back(Metin(oku, QStringLiteral("STOK_KODU")),
                                 Metin(oku, QStringLiteral("STOK_ADI")));
        oku.Close();
        // Price rows go before their card, so no price is left pointing at a missing card between
        // the two statements.
        for (const auto& [kod, ad] : kartlar) {
            P(fiyat, QStringLiteral("KOD"))->SetAsString(kod);
            fiyat.ExecQuery();
            P(kart, QStringLiteral("KOD"))->SetAsString(kod);
            kart.ExecQuery();
            // Kayit may be empty, and calling an empty std::function throws. It gets the code and
            // name read earlier, as the card itself is already gone.
            if (Kayit) Kayit(k.Tr(), kod, ad);
            silinen << kod;
        }
    }
    k.Bitir();
    return silinen;
}

int GrubuDegistir(fb::Database& Db, const QStringList& StokKodlari, const QString& GrupKodu) {
    TIslemKapsami k(Db, nullptr, true);
    fb::Statement s(&Db, &k.Tr());
    // One statement is rebound for each code.
    s.SetSQL(QStringLiteral("UPDATE STOK SET GRUP_KODU = :GRUP WHERE STOK_KODU = :KOD"));
    int n = 0;
    for (const QString& kod : StokKodlari) {
        if (kod.trimmed().isEmpty()) continue;
        MetinYaz(s, QStringLiteral("GRUP"), GrupKodu);
        P(s, QStringLiteral("KOD"))->SetAsString(kod.trimmed());
        s.ExecQuery();
        // A code that matches no card adds 0, so the sum can be smaller than the number of codes
        // passed.
        n += int(s.RowsAffected());
    }
    k.Bitir();
    return n;
}

bool MuhasebeKodlariniDegistir(fb::Database& Db, const QStringList& StokKodlari, const QString& SablonKodu) {
    TIslemKapsami k(Db, nullptr, true);
    QStringList sablonSutunlari, atamalar;
    // Both lists are built from the constant table, so no outside text enters the SQL. The first
    // pair gives "MUHASEBE_KODU = :ALIS_HESABI": each parameter carries the name of the template
    // column that fills it.
    for (const auto& [kart, sablon] : kMuhasebeSutunlari) {
        sablonSutunlari << QString::fromLatin1(sablon);
        atamalar << QStringLiteral("%1 = :%2").arg(QString::fromLatin1(kart), QString::fromLatin1(sablon));
    }
    fb::Statement oku(&Db, &k.Tr());
    oku.SetSQL(QStringLiteral("SELECT FIRST 1 ") + sablonSutunlari.join(QStringLiteral(", ")) +
               QStringLiteral(" FROM GRUPLAR WHERE GRUP_TURU = 32 AND GRUP_KODU = :KOD"));
    P(oku, QStringLiteral("KOD"))->SetAsString(SablonKodu.trimmed());
    oku.ExecQuery();
    // Leaves before the UPDATE is even built, so an unknown template changes nothing.
    if (oku.Eof()) return false;
    // The values are copied out before the cursor closes, in the order of sablonSutunlari; the
    // binding loop below relies on equal indexes in the two lists.
    QStringList degerler;
    for (const QString& c : sablonSutunlari)
        degerler << Metin(oku, c);
    oku.Close();
    fb::Statement s(&Db, &k.Tr());
    s.SetSQL(QStringLiteral("UPDATE STOK SET ") + atamalar.join(QStringLiteral(", ")) +
             QStringLiteral(" WHERE STOK_KODU = :STOKKOD"));
    for (const QString& kod : StokKodlari) {
        if (kod.trimmed().isEmpty()) continue;
        for (qsizetype i = 0; i < sablonSutunlari.size(); ++i)
            MetinYaz(s, sablonSutunlari[i], degerler[i]);
        P(s, QStringLiteral("STOKKOD"))->SetAsString(kod.trimmed());
        s.ExecQuery();
    }
    // Reached only when the loop has gone through all the codes; an exception on the way skips it.
    k.Bitir();
    return true;
}

} // namespace StokListesiIslemleri
