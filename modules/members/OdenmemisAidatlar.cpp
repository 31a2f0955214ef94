#include "modules/members/OdenmemisAidatlar.h"

#include "core/lib/Donusumler.h"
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

struct TSatir {
    TAcikSatir S;
    Currency Borc, Alacak;
};

// The open lines of one member, its lines in Satirlar.
void UyeyiIsle(std::vector<TSatir>& Satirlar, const TKriterler& k, std::vector<TAcikSatir>& Sonuc) {
    Currency borc, alacak;
    for (const TSatir& s : Satirlar) {
        borc = borc + s.Borc;
        alacak = alacak + s.Alacak;
    }
    const Currency bakiye = borc - alacak;
    const bool borcTarafi = bakiye > Currency();
    if (bakiye == Currency() || (borcTarafi && !k.BorcBakiyesi) || (!borcTarafi && !k.AlacakBakiyesi)) return;
    const Currency hedef = borcTarafi ? bakiye : Currency() - bakiye;
    // Latest due first; equal due dates keep the order the lines were read in.
    std::stable_sort(Satirlar.begin(), Satirlar.end(),
                     [](const TSatir& a, const TSatir& b) { return a.S.Vade.value > b.S.Vade.value; });
    std::vector<TAcikSatir> uye;
    Currency toplam;
    for (const TSatir& s : Satirlar) {
        const Currency tutar = borcTarafi ? s.Borc : s.Alacak;
        if (tutar <= Currency()) continue;
        toplam = toplam + tutar;
        TAcikSatir a = s.S;
        Currency acik = tutar;
        const bool son = toplam >= hedef;
        if (son) acik = tutar - (toplam - hedef);
        (borcTarafi ? a.Borc : a.Alacak) = acik;
        a.Faiz = GecikmeFaizi(acik, k.YillikFaizOrani, k.YillikGunSayisi, a.GunFarki);
        uye.push_back(a);
        if (son) break;
    }
    std::stable_sort(uye.begin(), uye.end(),
                     [](const TAcikSatir& a, const TAcikSatir& b) { return a.Tarih.value < b.Tarih.value; });
    Sonuc.insert(Sonuc.end(), uye.begin(), uye.end());
}

} // namespace

std::vector<TAcikSatir> AcikAidatlar(fb::Database& Db, const TKriterler& k) {
    std::vector<TAcikSatir> r;
    const TDateTime gun = k.HesapTarihi.isEmpty() ? DateTimeUtils::Date() : k.HesapTarihi;
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    fb::Statement q(&Db, &tr);
    q.SetSQL(QStringLiteral(
                 "SELECT ISLEM_ID, ISLEM_KODU, UYE_NO, TARIH, VADE, KOD, BELGE_NO, ACIKLAMA, BORC, ALACAK "
                 "FROM ISLEMLER WHERE TABLO_KODU = 34 AND ISLEM_KODU <> 66 AND TARIH <= :GUN") +
             (k.UyeNo ? QStringLiteral(" AND UYE_NO = :NO") : QString()) +
             QStringLiteral(" ORDER BY UYE_NO, ID"));
    q.ParamByName(QStringLiteral("GUN"))->SetAsDate(gun);
    if (k.UyeNo) q.ParamByName(QStringLiteral("NO"))->SetAsString(QString::number(k.UyeNo));
    q.ExecQuery();
    std::vector<TSatir> uye;
    QString uyeNo;
    const auto bitir = [&] {
        if (!uye.empty()) UyeyiIsle(uye, k, r);
        uye.clear();
    };
    while (!q.Eof()) {
        const QString no = q.Fields(2)->AsString().trimmed();
        if (no != uyeNo) {
            bitir();
            uyeNo = no;
        }
        TSatir s;
        s.S.IslemID = q.Fields(0)->AsInteger();
        s.S.IslemKodu = q.Fields(1)->AsInteger();
        s.S.UyeNo = Donusumler::MetniTamsayiyaCevir(no);
        s.S.Tarih = TDateTime(std::floor(q.Fields(3)->AsDateTime().value));
        s.S.Vade = q.Fields(4)->IsNull() ? s.S.Tarih : TDateTime(std::floor(q.Fields(4)->AsDateTime().value));
        s.S.Donem = q.Fields(5)->AsString().trimmed();
        s.S.BelgeNo = q.Fields(6)->AsString().trimmed();
        s.S.Aciklama = q.Fields(7)->AsString().trimmed().left(100);
        s.S.GunFarki = int(std::lround(gun.value - s.S.Vade.value));
        s.Borc = q.Fields(8)->IsNull() ? Currency() : q.Fields(8)->AsCurrency();
        s.Alacak = q.Fields(9)->IsNull() ? Currency() : q.Fields(9)->AsCurrency();
        uye.push_back(s);
        q.Next();
    }
    bitir();
    q.Close();
    tr.Commit();
    return r;
}

} // namespace OdenmemisAidatlar
