/*
 * Stores activities and their lines through KaydiYaz, which runs the statement, takes back the
 * row's ID and writes the log before Onayla. Most reads go through SatirlariOku with two
 * callbacks, one that binds parameters and one that turns a row into a struct. A line refers to
 * its activity by code and to its member by a number kept as text, so joins with the member table
 * go through kUyeNumarasi. The save functions do not call Eksik or SatirEksik; a caller that wants
 * those checks makes them first.
 */
#include "modules/members/UyeFaaliyetleri.h"

#include "core/lib/Donusumler.h"
#include "core/lib/Numaralandirmalar.h"
#include "modules/common/AlanOkuma.h"
#include "modules/common/LogYazici.h"
#include "modules/common/SorguKapsami.h"
#include "modules/members/UyeSatirSilme.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <cmath>
#include <functional>
#include <stdexcept>

namespace UyeFaaliyetleri {

namespace {

using namespace AlanOkuma;

// Drops the time of day: 45000.75 becomes 45000. Inside this namespace it hides the function of
// the same name in AlanOkuma, which is why DetaySatiri writes AlanOkuma::Gun in full.
TDateTime Gun(TDateTime T) {
    return TDateTime(std::floor(T.value));
}

TFaaliyetKaydi FaaliyetSatiri(fb::Statement& q) {
    const auto s = [&q](const char* Ad) { return q.FieldByName(QString::fromLatin1(Ad)); };
    TFaaliyetKaydi k;
    k.ID = s("ID")->AsInteger();
    k.Kodu = s("KODU")->AsString().trimmed();
    k.Konusu = s("KONUSU")->AsString().trimmed();
    // Left untrimmed, as Kaydet also stores it, so blanks at either end of the long text survive.
    k.Detaylari = s("DETAYLARI")->AsString();
    k.Organizator = s("ORGANIZATOR")->AsString().trimmed();
    k.Baslama = Zaman(s("BASLAMA"));
    k.Bitis = Zaman(s("BITIS"));
    k.KatilacakGrup = s("KATILACAK_GRUP")->AsString().trimmed();
    k.Butcesi = Para(s("BUTCESI"));
    return k;
}

using OrtakIslemler::SatirlariOku;
using TParametre = std::function<fb::Param*(const char*)>;

// Inserts (Yeni) or updates the row of ID by the statement Sql, its parameters set by Doldur, and
// writes its log line by Logla, in one transaction; the stored row's ID.
int KaydiYaz(fb::Database& Db, bool Yeni, int ID, const QString& Sql,
             const std::function<void(const TParametre&)>& Doldur,
             const std::function<void(fb::Transaction&)>& Logla) {
    OrtakIslemler::TSorguKapsami::TYazma yazma(Db);
    fb::Statement st(&Db, &yazma.Tr);
    st.SetSQL(Sql);
    const TParametre p = [&st](const char* Ad) { return st.ParamByName(QString::fromLatin1(Ad)); };
    Doldur(p);
    // Only the UPDATE texts contain :ID; an INSERT has no such parameter to set.
    if (!Yeni) p("ID")->SetAsInteger(ID);
    st.ExecQuery();
    const int id = Tamsayi(st.Fields(0));
    // Sql must end in RETURNING ID, for an update as well: when its ID matches no row there is
    // nothing to return. The throw comes before Logla and Onayla, so such an update leaves no log
    // line.
    if (id < 1) throw std::runtime_error("Ulaşmak istediğiniz kayıt veritabanında bulunamadı.");
    Logla(yazma.Tr);
    yazma.Onayla();
    return id;
}

// A line's member number as the member table holds it (Null for a text that is no number, so
// that such a line finds no member instead of failing the read).
const QString kUyeNumarasi =
    QStringLiteral("IIF(TRIM(D.UYENO) SIMILAR TO '[0-9]{1,9}', CAST(TRIM(D.UYENO) AS INTEGER), NULL)");

TSatir DetaySatiri(fb::Statement& q) {
    const auto s = [&q](const char* Ad) { return q.FieldByName(QString::fromLatin1(Ad)); };
    TSatir r;
    r.ID = s("ID")->AsInteger();
    r.FaaliyetKodu = s("FAALIYET_KODU")->AsString().trimmed();
    // The fallback is -1 because 0 is a real kind, itGelir.
    r.IslemTipi = Tamsayi(s("ISLEM_TIPI"), -1);
    r.UyeNo = s("UYENO")->AsString().trimmed();
    r.Aciklama = s("ACIKLAMA")->AsString().trimmed();
    r.Tutar = Para(s("TUTAR"));
    r.Tarih = AlanOkuma::Gun(s("TARIH"));
    // Only the join in Satirlar supplies these columns; SatirOku reads the bare table and leaves
    // the fields empty. One alias is tested for all four, so a query that selects UYE_ADI must
    // also select TC, CEP and EPOSTA.
    if (q.FieldExists(QStringLiteral("UYE_ADI"))) {
        r.UyeAdiSoyadi = s("UYE_ADI")->AsString().trimmed();
        r.TcKimlik = s("TC")->AsString().trimmed();
        r.CepTelefonu = s("CEP")->AsString().trimmed();
        r.EPosta = s("EPOSTA")->AsString().trimmed();
    }
    return r;
}

// The LEFT JOIN keeps lines whose number matches no member. Tipler must not be empty, since IN ()
// is not valid SQL. The order by date and then ID is what the running balance in GelirGider relies
// on.
std::vector<TSatir> Satirlar(fb::Database& Db, const QString& Kod, std::initializer_list<int> Tipler) {
    QString sql =
        QStringLiteral("SELECT D.*, TRIM(U.NC_ADI) || ' ' || TRIM(U.NC_SOYADI) AS UYE_ADI, U.NC_TCKIMLIK "
                       "AS TC, U.AD_TELCEP1 AS CEP, U.AD_EMAIL AS EPOSTA FROM UYEFAALIYETDETAY D LEFT "
                       "JOIN UYE U ON U.UY_UYE_NO = ") +
        kUyeNumarasi + QStringLiteral(" WHERE D.ISLEM_TIPI IN (");
    // Two kinds give ":T0, :T1"; the binding callback below counts the same way to rebuild these
    // names.
    for (size_t i = 0; i < Tipler.size(); ++i)
        sql += (i ? QStringLiteral(", :T") : QStringLiteral(":T")) + QString::number(i);
    sql += QLatin1Char(')');
    if (!Kod.trimmed().isEmpty()) sql += QStringLiteral(" AND D.FAALIYET_KODU = :KOD");
    sql += QStringLiteral(" ORDER BY D.TARIH, D.ID");
    std::vector<TSatir> r;
    SatirlariOku(
        Db, sql,
        [&](fb::Statement& q) {
            int i = 0;
            for (int t : Tipler)
                q.ParamByName(QStringLiteral("T") + QString::number(i++))->SetAsInteger(t);
            if (!Kod.trimmed().isEmpty()) q.ParamByName(QStringLiteral("KOD"))->SetAsString(Kod.trimmed());
        },
        [&](fb::Statement& q) { r.push_back(DetaySatiri(q)); });
    return r;
}

} // namespace

QStringList KatilacakGruplar() {
    return {
        QStringLiteral("Asil Üye"),       QStringLiteral("Onursal Üye"),  QStringLiteral("İstifa Eden Üye"),
        QStringLiteral("Vefat Eden Üye"), QStringLiteral("YK.K Ayrılan"), QStringLiteral("Potansiyel Üye"),
        QStringLiteral("Üye Değil"),      QStringLiteral("Tüm Üyeler"),   QStringLiteral("Herkese Açık")};
}

// Bitis is not asked for, since an activity may have an open end.
QString Eksik(const TFaaliyetKaydi& k) {
    if (k.Kodu.trimmed().isEmpty()) return QStringLiteral("KODU");
    if (k.Konusu.trimmed().isEmpty()) return QStringLiteral("KONU");
    if (k.Baslama.isEmpty()) return QStringLiteral("BAŞLAMA ZAMANI");
    return {};
}

// yeni is fixed before k.ID is overwritten, because it picks the statement and the kind of log
// line. k.ID changes only when KaydiYaz returns, so after an exception a new record still counts
// as new. Lines hold the activity's code as text, and this update does not touch them.
int Kaydet(fb::Database& Db, TFaaliyetKaydi& k) {
    const bool yeni = k.ID < 1;
    k.ID = KaydiYaz(
        Db, yeni, k.ID,
        yeni ? QStringLiteral("INSERT INTO UYEFAALIYET (KODU, KONUSU, DETAYLARI, ORGANIZATOR, BASLAMA, "
                              "BITIS, KATILACAK_GRUP, BUTCESI) VALUES (:KODU, :KONUSU, :DETAYLARI, "
                              ":ORGANIZATOR, :BASLAMA, :BITIS, :GRUP, :BUTCE) RETURNING ID")
             : QStringLiteral("UPDATE UYEFAALIYET SET KODU = :KODU, KONUSU = :KONUSU, DETAYLARI = "
                              ":DETAYLARI, ORGANIZATOR = :ORGANIZATOR, BASLAMA = :BASLAMA, BITIS = :BITIS, "
                              "KATILACAK_GRUP = :GRUP, BUTCESI = :BUTCE WHERE ID = :ID RETURNING ID"),
        [&](const TParametre& p) {
            // Both statements use the same parameter names, so one callback serves both. The cuts
            // apply to the stored row only; k and the log call keep the longer text.
            p("KODU")->SetAsString(k.Kodu.trimmed().left(20));
            p("KONUSU")->SetAsString(k.Konusu.trimmed().left(70));
            p("DETAYLARI")->SetAsString(k.Detaylari);
            p("ORGANIZATOR")->SetAsString(k.Organizator.trimmed().left(25));
            ZamanYaz(p("BASLAMA"), k.Baslama);
            ZamanYaz(p("BITIS"), k.Bitis);
            p("GRUP")->SetAsString(k.KatilacakGrup.trimmed().left(20));
            p("BUTCE")->SetAsCurrency(k.Butcesi);
        },
        [&](fb::Transaction& tr) {
            OrtakIslemler::LogYaz(Db, tr, yeni ? OrtakIslemler::ltKayit : OrtakIslemler::ltDegisti,
                                  ikUyeFaaliyetKarti, k.Konusu.trimmed(), 0, TDateTime(), k.Kodu.trimmed(),
                                  Currency());
        });
    return k.ID;
}

TFaaliyetKaydi Oku(fb::Database& Db, int ID) {
    TFaaliyetKaydi k;
    SatirlariOku(
        Db, QStringLiteral("SELECT * FROM UYEFAALIYET WHERE ID = :ID"),
        [&](fb::Statement& q) { q.ParamByName(QStringLiteral("ID"))->SetAsInteger(ID); },
        [&](fb::Statement& q) { k = FaaliyetSatiri(q); });
    return k;
}

TFaaliyetKaydi KodlaOku(fb::Database& Db, const QString& Kodu) {
    TFaaliyetKaydi k;
    SatirlariOku(
        Db, QStringLiteral("SELECT FIRST 1 * FROM UYEFAALIYET WHERE KODU = :KOD ORDER BY ID"),
        [&](fb::Statement& q) { q.ParamByName(QStringLiteral("KOD"))->SetAsString(Kodu.trimmed()); },
        [&](fb::Statement& q) { k = FaaliyetSatiri(q); });
    return k;
}

bool Sil(fb::Database& Db, int ID) {
    return UyeSatirSilme::IdIleSil(Db, QStringLiteral("UYEFAALIYET"), ID);
}

// With an end of 10 May, at whatever hour, the limit is BASLAMA < 11 May 00:00: a start at 23:30
// on the 10th is in, midnight is out. Rows without a start time appear only when both dates are
// empty, since a comparison with null is never true.
std::vector<TFaaliyetKaydi> Faaliyetler(fb::Database& Db, TDateTime Baslangic, TDateTime Bitis) {
    QString sql = QStringLiteral("SELECT * FROM UYEFAALIYET WHERE 1 = 1");
    if (!Baslangic.isEmpty()) sql += QStringLiteral(" AND BASLAMA >= :T1");
    if (!Bitis.isEmpty()) sql += QStringLiteral(" AND BASLAMA < :T2");
    std::vector<TFaaliyetKaydi> r;
    SatirlariOku(
        Db, sql + QStringLiteral(" ORDER BY BASLAMA, ID"),
        [&](fb::Statement& q) {
            if (!Baslangic.isEmpty()) q.ParamByName(QStringLiteral("T1"))->SetAsDateTime(Gun(Baslangic));
            if (!Bitis.isEmpty())
                q.ParamByName(QStringLiteral("T2"))->SetAsDateTime(TDateTime(Gun(Bitis).value + 1));
        },
        [&](fb::Statement& q) { r.push_back(FaaliyetSatiri(q)); });
    return r;
}

// The parts carry no blanks at their ends, so they must be joined with a blank or a line break.
// The one named parameter appears three times, and CAST gives it the same type in each place.
QStringList SecimSorgusu(bool Aranan) {
    QStringList sql = {QStringLiteral("SELECT ID, KODU, KONUSU, DETAYLARI, BASLAMA, BITIS, ORGANIZATOR, "
                                      "KATILACAK_GRUP, BUTCESI FROM UYEFAALIYET")};
    if (Aranan)
        sql << QStringLiteral("WHERE UPPER(KODU COLLATE PXW_TURK) CONTAINING CAST(:ARANAN AS VARCHAR(70)) OR "
                              "UPPER(KONUSU COLLATE PXW_TURK) CONTAINING CAST(:ARANAN AS VARCHAR(70)) OR "
                              "UPPER(DETAYLARI COLLATE PXW_TURK) CONTAINING CAST(:ARANAN AS VARCHAR(70))");
    sql << QStringLiteral("ORDER BY ID");
    return sql;
}

// Turkish capitals matter because "i" becomes "İ", not "I": a search for "izmir" has to look for
// "İZMİR", as UPPER with the Turkish collation yields it.
std::vector<TFaaliyetKaydi> Ara(fb::Database& Db, const QString& Aranan) {
    const QString a = Donusumler::BuyukHarfTR(Aranan.trimmed());
    std::vector<TFaaliyetKaydi> r;
    SatirlariOku(
        Db,
        a.isEmpty()
            ? QStringLiteral("SELECT * FROM UYEFAALIYET ORDER BY ID")
            : QStringLiteral("SELECT * FROM UYEFAALIYET WHERE UPPER(KODU COLLATE PXW_TURK) CONTAINING :A "
                             "OR UPPER(KONUSU COLLATE PXW_TURK) CONTAINING :A OR UPPER(DETAYLARI COLLATE "
                             "PXW_TURK) CONTAINING :A ORDER BY ID"),
        [&](fb::Statement& q) {
            if (!a.isEmpty()) q.ParamByName(QStringLiteral("A"))->SetAsString(a);
        },
        [&](fb::Statement& q) { r.push_back(FaaliyetSatiri(q)); });
    return r;
}

QString IslemTipiMetni(int Tip) {
    switch (Tip) {
    case itGelir:
        return QStringLiteral("Gelir");
    case itGider:
        return QStringLiteral("Gider");
    case itKatildi:
        return QStringLiteral("Katıldı");
    case itGelirButce:
        return QStringLiteral("Gelir Kaynağı(Bütçe)");
    case itGiderButce:
        return QStringLiteral("Gider Kaynağı(Bütçe)");
    default:
        return {};
    }
}

// Each position equals the value in TIslemTipi, for example "Katıldı" at 2, so entries must keep
// the order of the enum. The two budget texts have a blank before the bracket that IslemTipiMetni
// lacks, so the two sets cannot be compared as text.
QStringList IslemTipiListesi() {
    return {QStringLiteral("Gelir"), QStringLiteral("Gider"), QStringLiteral("Katıldı"),
            QStringLiteral("Gelir Kaynağı (Bütçe)"), QStringLiteral("Gider Kaynağı (Bütçe)")};
}

QString SatirEksik(const TSatir& s) {
    if (s.FaaliyetKodu.trimmed().isEmpty()) return QStringLiteral("Faaliyet Kodu");
    // A range test is enough because the kinds run without a gap from 0 to 4; the default of -1
    // fails it. Member and amount are not required.
    if (s.IslemTipi < itGelir || s.IslemTipi > itGiderButce) return QStringLiteral("İşlem Tipi");
    if (s.Tarih.isEmpty()) return QStringLiteral("Tarih");
    return {};
}

int SatirKaydet(fb::Database& Db, TSatir& s) {
    const bool yeni = s.ID < 1;
    s.ID = KaydiYaz(
        Db, yeni, s.ID,
        yeni ? QStringLiteral("INSERT INTO UYEFAALIYETDETAY (FAALIYET_KODU, ISLEM_TIPI, TARIH, UYENO, "
                              "ACIKLAMA, TUTAR) VALUES (:KOD, :TIP, :TARIH, :UYENO, :ACIKLAMA, :TUTAR) "
                              "RETURNING ID")
             : QStringLiteral("UPDATE UYEFAALIYETDETAY SET FAALIYET_KODU = :KOD, ISLEM_TIPI = :TIP, TARIH = "
                              ":TARIH, UYENO = :UYENO, ACIKLAMA = :ACIKLAMA, TUTAR = :TUTAR WHERE ID = :ID "
                              "RETURNING ID"),
        [&](const TParametre& p) {
            p("KOD")->SetAsString(s.FaaliyetKodu.trimmed().left(20));
            p("TIP")->SetAsInteger(s.IslemTipi);
            p("TARIH")->SetAsDate(Gun(s.Tarih));
            // Stored as text without looking for the member. The match happens on reading, where
            // kUyeNumarasi turns "0042" into 42.
            p("UYENO")->SetAsString(s.UyeNo.trimmed().left(20));
            p("ACIKLAMA")->SetAsString(s.Aciklama.trimmed().left(100));
            p("TUTAR")->SetAsCurrency(s.Tutar);
        },
        [&](fb::Transaction& tr) {
            OrtakIslemler::LogYaz(Db, tr, yeni ? OrtakIslemler::ltKayit : OrtakIslemler::ltDegisti,
                                  ikUyeFaaliyetDetay, s.FaaliyetKodu.trimmed(), 0, Gun(s.Tarih),
                                  s.FaaliyetKodu.trimmed(), Currency());
        });
    return s.ID;
}

TSatir SatirOku(fb::Database& Db, int ID) {
    TSatir s;
    SatirlariOku(
        Db, QStringLiteral("SELECT * FROM UYEFAALIYETDETAY WHERE ID = :ID"),
        [&](fb::Statement& q) { q.ParamByName(QStringLiteral("ID"))->SetAsInteger(ID); },
        [&](fb::Statement& q) { s = DetaySatiri(q); });
    return s;
}

bool SatirSil(fb::Database& Db, int ID) {
    return UyeSatirSilme::IdIleSil(Db, QStringLiteral("UYEFAALIYETDETAY"), ID);
}

// Each amount goes to one of two columns and the other stays zero, so a single formula serves both
// kinds: income 500, expense 120 and income 30 give balances of 500, 380 and 410. With an empty
// code the balance runs on across all activities in date order.
std::vector<TSatir> GelirGider(fb::Database& Db, const QString& FaaliyetKodu) {
    std::vector<TSatir> r = Satirlar(Db, FaaliyetKodu, {itGelir, itGider});
    Currency bakiye;
    for (TSatir& s : r) {
        (s.IslemTipi == itGelir ? s.Gelir : s.Gider) = s.Tutar;
        bakiye = bakiye + s.Gelir - s.Gider;
        s.Bakiye = bakiye;
    }
    return r;
}

// Gelir, Gider and Bakiye stay zero here; IslemTipi tells what Tutar means.
std::vector<TSatir> Butce(fb::Database& Db, const QString& FaaliyetKodu) {
    return Satirlar(Db, FaaliyetKodu, {itGelirButce, itGiderButce});
}

std::vector<TSatir> Katilanlar(fb::Database& Db, const QString& FaaliyetKodu) {
    return Satirlar(Db, FaaliyetKodu, {itKatildi});
}

// The literal 2 is itKatildi and must follow the enum, and the subquery must keep the alias D that
// kUyeNumarasi uses. A line whose member text is no number yields null, matches nobody and so
// removes nobody from the list. An empty code does not mean every activity here: it is compared as
// it stands.
std::vector<TSatir> Katilmayanlar(fb::Database& Db, const QString& FaaliyetKodu) {
    std::vector<TSatir> r;
    SatirlariOku(
        Db,
        QStringLiteral(
            "SELECT U.UY_UYE_NO, TRIM(U.NC_ADI) || ' ' || TRIM(U.NC_SOYADI) AS ADI, U.NC_TCKIMLIK, "
            "U.AD_TELCEP1, U.AD_EMAIL FROM UYE U WHERE NOT EXISTS (SELECT 1 FROM UYEFAALIYETDETAY D "
            "WHERE D.FAALIYET_KODU = :KOD AND D.ISLEM_TIPI = 2 AND ") +
            kUyeNumarasi + QStringLiteral(" = U.UY_UYE_NO) ORDER BY 2, U.UY_UYE_NO"),
        [&](fb::Statement& q) { q.ParamByName(QStringLiteral("KOD"))->SetAsString(FaaliyetKodu.trimmed()); },
        [&](fb::Statement& q) {
            // These rows stand for members, not stored lines, so ID and IslemTipi stay -1. The
            // fields are read by position and must follow the SELECT list.
            TSatir s;
            s.UyeNo = q.Fields(0)->AsString().trimmed().left(20);
            s.UyeAdiSoyadi = q.Fields(1)->AsString().trimmed().left(60);
            s.TcKimlik = q.Fields(2)->AsString().trimmed().left(11);
            s.CepTelefonu = q.Fields(3)->AsString().trimmed().left(20);
            s.EPosta = q.Fields(4)->AsString().trimmed().left(50);
            r.push_back(s);
        });
    return r;
}

} // namespace UyeFaaliyetleri
