#include "modules/members/OdenmemisAidatlar.h"

#include "core/lib/Donusumler.h"
#include "modules/common/SorguKapsami.h"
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

// The balance of each member comes from one grouped pass over the lines; only for a member whose
// balance is on a side asked for are its lines of that side read, latest due first, until they
// make up the balance. The database thus hands over the open lines only, not every dues line.
QString AcikSatirlarSql(bool TekUye) {
    const QString uye = TekUye ? QStringLiteral(" AND UYE_NO = :ARANAN") : QString();
    return QStringLiteral("EXECUTE BLOCK (GUN TYPE OF COLUMN ISLEMLER.TARIH = ?, BORCLAR SMALLINT = ?, "
                          "ALACAKLAR SMALLINT = ?") +
           (TekUye ? QStringLiteral(", ARANAN TYPE OF COLUMN ISLEMLER.UYE_NO = ?") : QString()) +
           QStringLiteral(
               ") RETURNS (UYE_NO TYPE OF COLUMN ISLEMLER.UYE_NO, ISLEM_ID INTEGER, ISLEM_KODU INTEGER, "
               "TARIH TYPE OF COLUMN ISLEMLER.TARIH, VADE TYPE OF COLUMN ISLEMLER.VADE, KOD TYPE OF COLUMN "
               "ISLEMLER.KOD, BELGE_NO TYPE OF COLUMN ISLEMLER.BELGE_NO, ACIKLAMA TYPE OF COLUMN "
               "ISLEMLER.ACIKLAMA, TUTAR TYPE OF COLUMN ISLEMLER.BORC, FAZLA TYPE OF COLUMN ISLEMLER.BORC, "
               "BORC_TARAFI SMALLINT) AS "
               "DECLARE BAKIYE TYPE OF COLUMN ISLEMLER.BORC; DECLARE HEDEF TYPE OF COLUMN ISLEMLER.BORC; "
               "DECLARE TOPLAM TYPE OF COLUMN ISLEMLER.BORC; "
               "BEGIN "
               "FOR SELECT UYE_NO, SUM(COALESCE(BORC, 0)) - SUM(COALESCE(ALACAK, 0)) FROM ISLEMLER "
               "WHERE TABLO_KODU = 34 AND ISLEM_KODU <> 66 AND TARIH <= :GUN") +
           uye +
           QStringLiteral(" GROUP BY UYE_NO INTO :UYE_NO, :BAKIYE DO "
                          "BEGIN "
                          "BORC_TARAFI = IIF(BAKIYE > 0, 1, 0); "
                          "HEDEF = ABS(BAKIYE); "
                          "IF (HEDEF > 0 AND ((BORC_TARAFI = 1 AND BORCLAR = 1) OR (BORC_TARAFI = 0 AND "
                          "ALACAKLAR = 1))) "
                          "THEN BEGIN "
                          "TOPLAM = 0; "
                          // The member's own index only: the date and kind indexes would be scanned whole for
                          // every member.
                          "FOR SELECT ISLEM_ID, ISLEM_KODU, TARIH, VADE, KOD, BELGE_NO, ACIKLAMA, "
                          "IIF(:BORC_TARAFI = 1, BORC, ALACAK) FROM ISLEMLER "
                          "WHERE UYE_NO = :UYE_NO AND TABLO_KODU + 0 = 34 AND ISLEM_KODU + 0 <> 66 AND TARIH "
                          "+ 0 <= :GUN "
                          "AND IIF(:BORC_TARAFI = 1, BORC, ALACAK) > 0 "
                          "ORDER BY CAST(COALESCE(VADE, TARIH) AS DATE) DESC, ID "
                          "INTO :ISLEM_ID, :ISLEM_KODU, :TARIH, :VADE, :KOD, :BELGE_NO, :ACIKLAMA, :TUTAR DO "
                          "BEGIN "
                          "TOPLAM = TOPLAM + TUTAR; "
                          "FAZLA = IIF(TOPLAM > HEDEF, TOPLAM - HEDEF, 0); "
                          "SUSPEND; "
                          "IF (TOPLAM >= HEDEF) THEN LEAVE; "
                          "END "
                          "END "
                          "END "
                          "END");
}

} // namespace

std::vector<TAcikSatir> AcikAidatlar(fb::Database& Db, const TKriterler& k) {
    std::vector<TAcikSatir> r;
    const TDateTime gun = k.HesapTarihi.isEmpty() ? DateTimeUtils::Date() : k.HesapTarihi;
    OrtakIslemler::TSorguKapsami::TOkuma o(Db);
    fb::Statement& q = o.Q;
    q.SetSQL(AcikSatirlarSql(k.UyeNo != 0));
    q.Params(0)->SetAsDate(gun);
    q.Params(1)->SetAsInteger(k.BorcBakiyesi ? 1 : 0);
    q.Params(2)->SetAsInteger(k.AlacakBakiyesi ? 1 : 0);
    if (k.UyeNo) q.Params(3)->SetAsString(QString::number(k.UyeNo));
    q.ExecQuery();
    // A member's lines arrive latest due first; the list shows them by date.
    size_t uyeBasi = 0;
    QString uyeNo;
    const auto bitir = [&] {
        std::stable_sort(
            r.begin() + std::ptrdiff_t(uyeBasi), r.end(),
            [](const TAcikSatir& a, const TAcikSatir& b) { return a.Tarih.value < b.Tarih.value; });
        uyeBasi = r.size();
    };
    while (!q.Eof()) {
        const QString no = q.Fields(0)->AsString().trimmed();
        if (no != uyeNo) {
            bitir();
            uyeNo = no;
        }
        TAcikSatir a;
        a.UyeNo = Donusumler::MetniTamsayiyaCevir(no);
        a.IslemID = q.Fields(1)->AsInteger();
        a.IslemKodu = q.Fields(2)->AsInteger();
        a.Tarih = TDateTime(std::floor(q.Fields(3)->AsDateTime().value));
        a.Vade = q.Fields(4)->IsNull() ? a.Tarih : TDateTime(std::floor(q.Fields(4)->AsDateTime().value));
        a.Donem = q.Fields(5)->AsString().trimmed();
        a.BelgeNo = q.Fields(6)->AsString().trimmed();
        a.Aciklama = q.Fields(7)->AsString().trimmed().left(100);
        a.GunFarki = int(std::lround(gun.value - a.Vade.value));
        const Currency acik = q.Fields(8)->AsCurrency() - q.Fields(9)->AsCurrency();
        (q.Fields(10)->AsInteger() == 1 ? a.Borc : a.Alacak) = acik;
        a.Faiz = GecikmeFaizi(acik, k.YillikFaizOrani, k.YillikGunSayisi, a.GunFarki);
        r.push_back(a);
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
