/*
 * Reads, searches, writes and deletes the rows of TS_URUN as TUrunKarti values. The reading
 * functions differ only in their SQL and parameters; they meet in Kartlar, which turns each row
 * into a card through KartSatiri. Writing goes through the Kaydet that takes a transaction, while
 * the other overload and Sil open and commit their own. Look-ups cut their text to the lengths
 * used when storing, so that both sides compare alike.
 */
#include "modules/service/ServisUrunleri.h"

#include "core/lib/Donusumler.h"
#include "core/lib/Numaralandirmalar.h"
#include "modules/common/AlanOkuma.h"
#include "modules/common/LogYazici.h"
#include "modules/common/SorguKapsami.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/types/Currency.h"

#include <functional>
#include <stdexcept>

namespace ServisUrunleri {

namespace {

using namespace AlanOkuma;

using OrtakIslemler::SatirlariOku;

// Columns are looked up by name, so the statement must return each one read here; the callers
// select * for that reason. A new card field has to be added here and in both statements of
// Kaydet.
TUrunKarti KartSatiri(fb::Statement& q) {
    const auto f = [&q](const char* Ad) { return q.FieldByName(QString::fromLatin1(Ad)); };
    TUrunKarti k;
    k.ID = f("ID")->AsInteger();
    k.CARI_KOD = KirpikMetin(f("CARI_KOD"));
    k.URUN_KODU = KirpikMetin(f("URUN_KODU"));
    k.URUN_GRUP = KirpikMetin(f("URUN_GRUP"));
    k.URUN_ADI = KirpikMetin(f("URUN_ADI"));
    k.MARKA = KirpikMetin(f("MARKA"));
    k.MODEL = KirpikMetin(f("MODEL"));
    k.SERI_NO = KirpikMetin(f("SERI_NO"));
    k.ACIKLAMA = KirpikMetin(f("ACIKLAMA"));
    k.AKSESUAR = Metin(f("AKSESUAR"));
    k.ALIS_TARIHI = Zaman(f("ALIS_TARIHI"));
    k.ALINAN_YER = KirpikMetin(f("ALINAN_YER"));
    k.GARANTI_BASLANGIC = Zaman(f("GARANTI_BASLANGIC"));
    k.GARANTI_BITIS = Zaman(f("GARANTI_BITIS"));
    return k;
}

std::vector<TUrunKarti> Kartlar(fb::Database& Db, const QString& Sql,
                                const std::function<void(fb::Statement&)>& Parametreler) {
    std::vector<TUrunKarti> r;
    SatirlariOku(Db, Sql, Parametreler, [&](fb::Statement& q) { r.push_back(KartSatiri(q)); });
    return r;
}

} // namespace

// An id below 1 marks a card not stored yet, so it is answered without a query.
std::optional<TUrunKarti> Oku(fb::Database& Db, int ID) {
    if (ID < 1) return std::nullopt;
    const auto r = Kartlar(Db, QStringLiteral("SELECT * FROM TS_URUN WHERE ID = :ID"),
                           [&](fb::Statement& q) { q.ParamByName(QStringLiteral("ID"))->SetAsInteger(ID); });
    if (r.empty()) return std::nullopt;
    return r.front();
}

// Several cards may share a code; ordering by ID makes the lowest id win each time. The code is
// trimmed and cut to 20 characters as Kaydet stores it, so a code typed with 25 characters still
// finds the card saved under its first 20.
std::optional<TUrunKarti> KodlaOku(fb::Database& Db, const QString& UrunKodu) {
    if (UrunKodu.trimmed().isEmpty()) return std::nullopt;
    const auto r =
        Kartlar(Db, QStringLiteral("SELECT FIRST 1 * FROM TS_URUN WHERE URUN_KODU = :KOD ORDER BY ID"),
                [&](fb::Statement& q) {
                    q.ParamByName(QStringLiteral("KOD"))->SetAsString(UrunKodu.trimmed().left(20));
                });
    if (r.empty()) return std::nullopt;
    return r.front();
}

// A blank number returns nothing instead of matching the cards stored with an empty serial number.
// The cut at 80 is the one Kaydet makes.
std::vector<TUrunKarti> SeriNoIleBul(fb::Database& Db, const QString& SeriNo) {
    if (SeriNo.trimmed().isEmpty()) return {};
    return Kartlar(Db, QStringLiteral("SELECT * FROM TS_URUN WHERE SERI_NO = :SERINO ORDER BY ID"),
                   [&](fb::Statement& q) {
                       q.ParamByName(QStringLiteral("SERINO"))->SetAsString(SeriNo.trimmed().left(80));
                   });
}

// Fields holding only spaces count as missing, since Kaydet would trim them to nothing. Kaydet
// does not call this, so a caller that wants the check asks before saving.
QString Eksik(const TUrunKarti& k) {
    if (k.URUN_ADI.trimmed().isEmpty()) return QStringLiteral("Ürün Adı");
    if (k.URUN_KODU.trimmed().isEmpty()) return QStringLiteral("Ürün Kodu");
    return {};
}

// Writes the card and its history row in the caller's transaction and leaves the commit to the
// caller. Both statements return the ID: the insert to learn the new one, the update to learn
// whether the row still exists.
int Kaydet(fb::Database& Db, fb::Transaction& Tr, TUrunKarti& k) {
    const bool yeni = k.ID < 1;
    fb::Statement st(&Db, &Tr);
    st.SetSQL(yeni ? QStringLiteral("INSERT INTO TS_URUN (CARI_KOD, URUN_KODU, URUN_GRUP, URUN_ADI, MARKA, "
                                    "MODEL, SERI_NO, ACIKLAMA, AKSESUAR, ALIS_TARIHI, ALINAN_YER, "
                                    "GARANTI_BASLANGIC, GARANTI_BITIS) VALUES (:CARI_KOD, :URUN_KODU, "
                                    ":URUN_GRUP, :URUN_ADI, :MARKA, :MODEL, :SERI_NO, :ACIKLAMA, :AKSESUAR, "
                                    ":ALIS_TARIHI, :ALINAN_YER, :GARANTI_BASLANGIC, :GARANTI_BITIS) "
                                    "RETURNING ID")
                   : QStringLiteral("UPDATE TS_URUN SET CARI_KOD = :CARI_KOD, URUN_KODU = :URUN_KODU, "
                                    "URUN_GRUP = :URUN_GRUP, URUN_ADI = :URUN_ADI, MARKA = :MARKA, MODEL = "
                                    ":MODEL, SERI_NO = :SERI_NO, ACIKLAMA = :ACIKLAMA, AKSESUAR = :AKSESUAR, "
                                    "ALIS_TARIHI = :ALIS_TARIHI, ALINAN_YER = :ALINAN_YER, "
                                    "GARANTI_BASLANGIC = :GARANTI_BASLANGIC, GARANTI_BITIS = "
                                    ":GARANTI_BITIS WHERE ID = :ID RETURNING ID"));
    // The two statements share their placeholder names, so one block binds both; only the update
    // has :ID, which is why it is bound under a condition below.
    const auto p = [&st](const char* Ad) { return st.ParamByName(QString::fromLatin1(Ad)); };
    p("CARI_KOD")->SetAsString(k.CARI_KOD.trimmed().left(20));
    p("URUN_KODU")->SetAsString(k.URUN_KODU.trimmed().left(20));
    p("URUN_GRUP")->SetAsString(k.URUN_GRUP.trimmed().left(30));
    p("URUN_ADI")->SetAsString(k.URUN_ADI.trimmed().left(50));
    p("MARKA")->SetAsString(k.MARKA.trimmed().left(50));
    p("MODEL")->SetAsString(k.MODEL.trimmed().left(50));
    p("SERI_NO")->SetAsString(k.SERI_NO.trimmed().left(80));
    p("ACIKLAMA")->SetAsString(k.ACIKLAMA.trimmed().left(100));
    // Stored as entered: unlike the other texts it is neither trimmed nor cut.
    p("AKSESUAR")->SetAsString(k.AKSESUAR);
    ZamanYaz(p("ALIS_TARIHI"), k.ALIS_TARIHI);
    p("ALINAN_YER")->SetAsString(k.ALINAN_YER.trimmed().left(50));
    ZamanYaz(p("GARANTI_BASLANGIC"), k.GARANTI_BASLANGIC);
    ZamanYaz(p("GARANTI_BITIS"), k.GARANTI_BITIS);
    if (!yeni) p("ID")->SetAsInteger(k.ID);
    st.ExecQuery();
    const int id = Tamsayi(st.Fields(0));
    st.Close();
    // An update that matched no row gives no id. Throwing here, before the history row is written,
    // keeps the history from telling of a change that did not happen.
    if (id < 1) throw std::runtime_error("Ulaşmak istediğiniz kayıt veritabanında bulunamadı.");
    OrtakIslemler::LogYaz(Db, Tr, yeni ? OrtakIslemler::ltKayit : OrtakIslemler::ltDegisti, ikTeknikServis,
                          QStringLiteral("Ürün Tanım: ") + k.URUN_ADI.trimmed(), 0, TDateTime(),
                          k.URUN_KODU.trimmed(), Currency());
    // Set last, after the history row too: if that write throws, a new card keeps its id below 1.
    k.ID = id;
    return id;
}

// Works on a copy, because the inner Kaydet sets the id before the commit. If Onayla throws, the
// caller's card still has its old id, say -1, and saving again inserts it instead of updating an
// id that was never committed.
int Kaydet(fb::Database& Db, TUrunKarti& k) {
    OrtakIslemler::TSorguKapsami::TYazma yazma(Db);
    TUrunKarti yazilan = k;
    const int id = Kaydet(Db, yazma.Tr, yazilan);
    yazma.Onayla();
    k = yazilan;
    return id;
}

bool Sil(fb::Database& Db, int ID) {
    if (ID < 1) return false;
    OrtakIslemler::TSorguKapsami::TYazma yazma(Db);
    fb::Statement st(&Db, &yazma.Tr);
    st.SetSQL(QStringLiteral("DELETE FROM TS_URUN WHERE ID = :ID RETURNING ID"));
    st.ParamByName(QStringLiteral("ID"))->SetAsInteger(ID);
    st.ExecQuery();
    // The returned ID is null when no row matched, which is how a card already gone gives false.
    const bool silindi = !st.Fields(0)->IsNull();
    st.Close();
    yazma.Onayla();
    return silindi;
}

// Returns the text and its parameters apart from running them, so that Ara and a list can share
// one search. "1 = 1" lets every optional condition start with AND, whichever of them are present.
TAramaSorgusu AramaSorgusu(const QString& Aranan, const QString& CariKodu) {
    TAramaSorgusu r;
    const QString a = Donusumler::BuyukHarfTR(Aranan.trimmed()).left(80);
    const QString c = CariKodu.trimmed().left(20);
    QString sql = QStringLiteral("SELECT * FROM TS_URUN WHERE 1 = 1");
    if (!a.isEmpty()) {
        // Both sides are put in Turkish capitals, the column by its collation and the text by
        // BuyukHarfTR, so that i pairs with İ and ı with I. The CAST gives the parameter a length
        // of its own, the 80 the text was cut to, instead of one taken from the shorter columns.
        const QString k =
            QStringLiteral(" UPPER(%1 COLLATE PXW_TURK) CONTAINING CAST(:ARANAN AS VARCHAR(80))");
        // The parentheses keep the OR chain together; without them the account condition added
        // below would bind to the last column alone. ARANAN occurs five times in the text but is
        // one named parameter with one value.
        sql += QStringLiteral(" AND (") + k.arg(QStringLiteral("URUN_ADI")) + QStringLiteral(" OR") +
               k.arg(QStringLiteral("MARKA")) + QStringLiteral(" OR") + k.arg(QStringLiteral("SERI_NO")) +
               QStringLiteral(" OR") + k.arg(QStringLiteral("MODEL")) + QStringLiteral(" OR") +
               k.arg(QStringLiteral("URUN_KODU")) + u')';
        r.Parametreler.emplace_back(QStringLiteral("ARANAN"), Variant(a));
    }
    if (!c.isEmpty()) {
        sql += QStringLiteral(" AND CARI_KOD = :CARI");
        r.Parametreler.emplace_back(QStringLiteral("CARI"), Variant(c));
    }
    sql += QStringLiteral(" ORDER BY ID");
    r.SQL = sql;
    return r;
}

std::vector<TUrunKarti> Ara(fb::Database& Db, const QString& Aranan, const QString& CariKodu) {
    const TAramaSorgusu s = AramaSorgusu(Aranan, CariKodu);
    return Kartlar(Db, s.SQL, [&](fb::Statement& q) {
        // Both possible parameters are texts, so they are bound as strings; a criterion of another
        // type would need its own binding here.
        for (const auto& [ad, deger] : s.Parametreler)
            q.ParamByName(ad)->SetAsString(deger.toString());
    });
}

} // namespace ServisUrunleri
