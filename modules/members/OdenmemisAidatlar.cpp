#include "modules/members/OdenmemisAidatlar.h"

#include "core/lib/Donusumler.h"
#include "modules/common/SorguKapsami.h"
#include "modules/members/AidatToplamlari.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <algorithm>
#include <cmath>

namespace OdenmemisAidatlar {

Currency GecikmeFaizi(Currency Tutar, double YillikOran, int YillikGun, int Gun) {
    if (Gun <= 0 || YillikGun <= 0) return Currency();
    return Currency::fromDouble(YillikOran * Tutar.toDouble() / (YillikGun * 100.0) * Gun);
}

namespace {

// The balance of each member comes from the kept totals less the member's lines after the
// reckoning date, or, where the totals are not kept, from one grouped pass over the lines. Only for
// a member whose balance is on a side asked for are its lines of that side read, latest due first,
// until they make up the balance; the lines of the day where they do come with them, since within a
// day the lines go by their key, which the client puts in order. The lines come in due order
// through the (member, due date) index, unless the member has a line of that side without a due
// date (due on its date): then they are sorted.
QString AcikSatirlarSql(bool TekUye, bool Toplamlardan) {
    const QString uye = TekUye ? QStringLiteral(" AND UYE_NO = :ARANAN") : QString();
    const QString bakiyeler =
        Toplamlardan
            ? QStringLiteral(
                  "FOR SELECT UYE_NO, SUM(BORC) - SUM(ALACAK) FROM ("
                  "SELECT UYE_NO, BORC, ALACAK FROM UYE_AIDAT_TOPLAMLARI WHERE UYE_NO IS NOT NULL") +
                  uye +
                  QStringLiteral(
                      " UNION ALL SELECT UYE_NO, -COALESCE(BORC, 0), -COALESCE(ALACAK, 0) FROM "
                      "ISLEMLER WHERE TARIH > :GUN AND TABLO_KODU + 0 = 34 AND ISLEM_KODU + 0 <> 66 "
                      "AND UYE_NO IS NOT NULL") +
                  uye + QStringLiteral(") GROUP BY UYE_NO")
            : QStringLiteral(
                  "FOR SELECT UYE_NO, SUM(COALESCE(BORC, 0)) - SUM(COALESCE(ALACAK, 0)) FROM ISLEMLER "
                  "WHERE TABLO_KODU = 34 AND ISLEM_KODU <> 66 AND TARIH <= :GUN") +
                  uye + QStringLiteral(" GROUP BY UYE_NO");
    // The member's own indexes only: the date and kind indexes would be scanned whole for every
    // member.
    const QString satirlar = QStringLiteral(
        "FROM ISLEMLER WHERE UYE_NO = :UYE_NO AND TABLO_KODU + 0 = 34 AND ISLEM_KODU + 0 <> 66 "
        "AND TARIH + 0 <= :GUN AND IIF(:BORC_TARAFI = 1, BORC, ALACAK) > 0 ");
    const auto oku = [&satirlar](const char* Sira) {
        return QStringLiteral("FOR SELECT ID, ISLEM_ID, ISLEM_KODU, TARIH, VADE, KOD, BELGE_NO, ACIKLAMA, "
                              "IIF(:BORC_TARAFI = 1, BORC, ALACAK), COALESCE(VADE, TARIH) ") +
               satirlar + QLatin1String(Sira) +
               QStringLiteral(" INTO :SATIR_ID, :ISLEM_ID, :ISLEM_KODU, :TARIH, :VADE, :KOD, :BELGE_NO, "
                              ":ACIKLAMA, :TUTAR, :VADE_GUNU DO "
                              "BEGIN "
                              "IF (TOPLAM >= HEDEF AND VADE_GUNU <> SINIR) THEN LEAVE; "
                              "TOPLAM = TOPLAM + TUTAR; "
                              "SINIR = VADE_GUNU; "
                              "SUSPEND; "
                              "END ");
    };
    return QStringLiteral("EXECUTE BLOCK (GUN TYPE OF COLUMN ISLEMLER.TARIH = ?, BORCLAR SMALLINT = ?, "
                          "ALACAKLAR SMALLINT = ?") +
           (TekUye ? QStringLiteral(", ARANAN TYPE OF COLUMN ISLEMLER.UYE_NO = ?") : QString()) +
           QStringLiteral(
               ") RETURNS (UYE_NO TYPE OF COLUMN ISLEMLER.UYE_NO, SATIR_ID INTEGER, ISLEM_ID INTEGER, "
               "ISLEM_KODU INTEGER, TARIH TYPE OF COLUMN ISLEMLER.TARIH, VADE TYPE OF COLUMN ISLEMLER.VADE, "
               "KOD TYPE OF COLUMN ISLEMLER.KOD, BELGE_NO TYPE OF COLUMN ISLEMLER.BELGE_NO, ACIKLAMA TYPE OF "
               "COLUMN ISLEMLER.ACIKLAMA, TUTAR TYPE OF COLUMN ISLEMLER.BORC, HEDEF TYPE OF COLUMN "
               "ISLEMLER.BORC, BORC_TARAFI SMALLINT) AS "
               "DECLARE BAKIYE TYPE OF COLUMN ISLEMLER.BORC; DECLARE TOPLAM TYPE OF COLUMN ISLEMLER.BORC; "
               "DECLARE VADE_GUNU TYPE OF COLUMN ISLEMLER.VADE; DECLARE SINIR TYPE OF COLUMN ISLEMLER.VADE; "
               "BEGIN ") +
           bakiyeler +
           QStringLiteral(" INTO :UYE_NO, :BAKIYE DO "
                          "BEGIN "
                          "BORC_TARAFI = IIF(BAKIYE > 0, 1, 0); "
                          "HEDEF = ABS(BAKIYE); "
                          "IF (HEDEF > 0 AND ((BORC_TARAFI = 1 AND BORCLAR = 1) OR (BORC_TARAFI = 0 AND "
                          "ALACAKLAR = 1))) "
                          "THEN BEGIN "
                          "TOPLAM = 0; "
                          "SINIR = NULL; "
                          "IF (EXISTS (SELECT 1 ") +
           satirlar + QStringLiteral("AND VADE IS NULL)) THEN ") +
           oku("ORDER BY COALESCE(VADE, TARIH) DESC") + QStringLiteral("ELSE ") +
           oku("ORDER BY UYE_NO DESC, VADE DESC") +
           QStringLiteral("END "
                          "END "
                          "END");
}

// A line read with what puts a member's lines in order and cuts them at its balance.
struct TAday {
    TAcikSatir Satir;
    int SatirID = 0;
    Currency Tutar;
};

} // namespace

std::vector<TAcikSatir> AcikAidatlar(fb::Database& Db, const TKriterler& k) {
    std::vector<TAcikSatir> r;
    const TDateTime gun = k.HesapTarihi.isEmpty() ? DateTimeUtils::Date() : k.HesapTarihi;
    const bool toplamlardan = AidatToplamlari::Hazirla(Db);
    OrtakIslemler::TSorguKapsami::TOkuma o(Db);
    fb::Statement& q = o.Q;
    q.SetSQL(AcikSatirlarSql(k.UyeNo != 0, toplamlardan));
    q.Params(0)->SetAsDate(gun);
    q.Params(1)->SetAsInteger(k.BorcBakiyesi ? 1 : 0);
    q.Params(2)->SetAsInteger(k.AlacakBakiyesi ? 1 : 0);
    if (k.UyeNo) q.Params(3)->SetAsString(QString::number(k.UyeNo));
    q.ExecQuery();
    // A member's lines arrive latest due first: put in order by due date and then key, they are
    // taken until they make up the balance (the last one only in part); the list shows them by date.
    std::vector<TAday> adaylar;
    QString uyeNo;
    Currency hedef;
    bool borcTarafi = true;
    const auto bitir = [&] {
        std::stable_sort(adaylar.begin(), adaylar.end(), [](const TAday& a, const TAday& b) {
            if (a.Satir.Vade.value != b.Satir.Vade.value) return a.Satir.Vade.value > b.Satir.Vade.value;
            return a.SatirID < b.SatirID;
        });
        const size_t uyeBasi = r.size();
        Currency toplam;
        for (TAday& a : adaylar) {
            toplam = toplam + a.Tutar;
            const Currency acik = toplam > hedef ? a.Tutar - (toplam - hedef) : a.Tutar;
            (borcTarafi ? a.Satir.Borc : a.Satir.Alacak) = acik;
            a.Satir.Faiz = GecikmeFaizi(acik, k.YillikFaizOrani, k.YillikGunSayisi, a.Satir.GunFarki);
            r.push_back(a.Satir);
            if (!(toplam < hedef)) break;
        }
        adaylar.clear();
        std::stable_sort(
            r.begin() + std::ptrdiff_t(uyeBasi), r.end(),
            [](const TAcikSatir& a, const TAcikSatir& b) { return a.Tarih.value < b.Tarih.value; });
    };
    while (!q.Eof()) {
        const QString no = q.Fields(0)->AsString().trimmed();
        if (no != uyeNo) {
            bitir();
            uyeNo = no;
            hedef = q.Fields(10)->AsCurrency();
            borcTarafi = q.Fields(11)->AsInteger() == 1;
        }
        TAday d;
        TAcikSatir& a = d.Satir;
        d.SatirID = q.Fields(1)->AsInteger();
        a.UyeNo = Donusumler::MetniTamsayiyaCevir(no);
        a.IslemID = q.Fields(2)->AsInteger();
        a.IslemKodu = q.Fields(3)->AsInteger();
        a.Tarih = TDateTime(std::floor(q.Fields(4)->AsDateTime().value));
        a.Vade = q.Fields(5)->IsNull() ? a.Tarih : TDateTime(std::floor(q.Fields(5)->AsDateTime().value));
        a.Donem = q.Fields(6)->AsString().trimmed();
        a.BelgeNo = q.Fields(7)->AsString().trimmed();
        a.Aciklama = q.Fields(8)->AsString().trimmed().left(100);
        a.GunFarki = int(std::lround(gun.value - a.Vade.value));
        d.Tutar = q.Fields(9)->AsCurrency();
        adaylar.push_back(std::move(d));
        q.Next();
    }
    bitir();
    return r;
}

std::map<int, TUyeDairesi> UyeDaireleri(fb::Database& Db) {
    std::map<int, TUyeDairesi> r;
    OrtakIslemler::TSorguKapsami::TOkuma o(Db);
    fb::Statement& q = o.Q;
    q.SetSQL(QStringLiteral("SELECT UY_UYE_NO, APT_DAIRE, APT_BLOK, NC_ADI, NC_SOYADI FROM UYE"));
    q.ExecQuery();
    while (!q.Eof()) {
        TUyeDairesi d;
        d.Daire = q.Fields(1)->AsString().trimmed();
        d.Blok = q.Fields(2)->AsString().trimmed();
        d.AdiSoyadi = q.Fields(3)->AsString().trimmed() + u' ' + q.Fields(4)->AsString().trimmed();
        r[q.Fields(0)->AsInteger()] = d;
        q.Next();
    }
    return r;
}

} // namespace OdenmemisAidatlar
