#include "modules/reports/BankaFisListesi.h"

#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <algorithm>

namespace BankaFisListesi {

namespace {

constexpr int kTurler[] = {3, 4, 5, 6, 7, 8, 9, 10, 58, 67};

QString Metin(fb::Field* v) {
    return v->IsNull() ? QString() : v->AsString().trimmed();
}

void Tarih(fb::Statement& q, const QString& Ad, TDateTime T) {
    if (T.isEmpty())
        q.ParamByName(Ad)->Clear();
    else
        q.ParamByName(Ad)->SetAsDate(T);
}

} // namespace

bool ListelenenTur(int IslemKodu) {
    return std::find(std::begin(kTurler), std::end(kTurler), IslemKodu) != std::end(kTurler);
}

std::vector<TSatir> Listele(fb::Database& Db, const TKosullar& K) {
    std::vector<TSatir> r;
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    fb::Statement q(&Db, &tr);
    q.SetSQL(QStringLiteral(
        "SELECT L.ID, L.ISLEM_ID, L.ISLEM_KODU, L.ORJINAL_DOVIZ, L.DOVIZ_CINSI, L.BELGE_NO, L.CARI_KOD, "
        "C.UNVANI, L.ACIKLAMA, L.TAKIP_KODU, L.BANKA_KOD, L.KASA_KOD, L.TARIH, L.VADE, L.TUTAR, "
        "L.DOVIZ_TUTAR, "
        "L.KDV_TUTAR, L.BRUT_TUTAR, L.DOVIZ_KURU, L.ISLEM_KODU2, L.GELIR_GIDER_KOD, "
        "(SELECT FIRST 1 G.ADI FROM GIDER G WHERE G.KOD = L.GELIR_GIDER_KOD), L.GELIR_KOD, "
        "(SELECT FIRST 1 G.ADI FROM GELIR G WHERE G.KOD = L.GELIR_KOD), "
        "(SELECT FIRST 1 K.KASA_ADI FROM KASA K WHERE K.KASA_KODU = L.KASA_KOD), "
        "(SELECT FIRST 1 B.BANKA_ADI FROM BANKALAR B WHERE B.KODU = L.BANKA_KOD), L.DEPO_KOD, "
        "(SELECT FIRST 1 D.DEPO_ADI FROM DEPO D WHERE D.DEPO_KODU = L.DEPO_KOD), L.KOD, L.KOD2, L.KOD3, "
        "L.KOD4, L.OZEL_KOD, L.OZEL_KOD2, L.OZEL_KOD3, L.OZEL_KOD4, "
        "(SELECT FIRST 1 O.GRUP_ADI FROM GRUPLAR O WHERE O.GRUP_TURU = 10 AND O.GRUP_KODU = L.OZEL_KOD), "
        "(SELECT FIRST 1 O.GRUP_ADI FROM GRUPLAR O WHERE O.GRUP_TURU = 13 AND O.GRUP_KODU = L.OZEL_KOD2), "
        "(SELECT FIRST 1 O.GRUP_ADI FROM GRUPLAR O WHERE O.GRUP_TURU = 14 AND O.GRUP_KODU = L.OZEL_KOD3), "
        "(SELECT FIRST 1 O.GRUP_ADI FROM GRUPLAR O WHERE O.GRUP_TURU = 15 AND O.GRUP_KODU = L.OZEL_KOD4), "
        "L.ILK_OLUSTURMA, L.ILK_OLUSTURMA_KULNO, L.SON_OLUSTURMA, L.SON_OLUSTURMA_KULNO "
        "FROM ISLEMLISTE L LEFT JOIN CARI C ON C.KODU = L.CARI_KOD "
        "WHERE L.ISLEM_KODU IN (3, 4, 5, 6, 7, 8, 9, 10, 67, 58) AND (L.CARI_KOD = :PCARIKODU OR "
        "CAST(:PCARIKODU AS VARCHAR(30)) IS NULL) AND (L.TARIH >= :PTARIH1 OR CAST(:PTARIH1 AS DATE) IS "
        "NULL) "
        "AND (L.TARIH <= :PTARIH2 OR CAST(:PTARIH2 AS DATE) IS NULL) AND (L.VADE >= :PVADE1 OR CAST(:PVADE1 "
        "AS "
        "DATE) IS NULL) AND (L.VADE <= :PVADE2 OR CAST(:PVADE2 AS DATE) IS NULL) ORDER BY L.TARIH DESC, "
        "L.ISLEM_ID DESC"));
    if (K.CariKodu.isEmpty())
        q.ParamByName(QStringLiteral("PCARIKODU"))->Clear();
    else
        q.ParamByName(QStringLiteral("PCARIKODU"))->SetAsString(K.CariKodu);
    Tarih(q, QStringLiteral("PTARIH1"), K.Tarih1);
    Tarih(q, QStringLiteral("PTARIH2"), K.Tarih2);
    Tarih(q, QStringLiteral("PVADE1"), K.Vade1);
    Tarih(q, QStringLiteral("PVADE2"), K.Vade2);
    q.ExecQuery();
    while (!q.Eof()) {
        const auto tamsayi = [&q](int i) { return q.Fields(i)->IsNull() ? 0 : q.Fields(i)->AsInteger(); };
        const auto para = [&q](int i) {
            return q.Fields(i)->IsNull() ? Currency() : q.Fields(i)->AsCurrency();
        };
        const auto tarih = [&q](int i) {
            return q.Fields(i)->IsNull() ? TDateTime() : q.Fields(i)->AsDateTime();
        };
        TSatir s;
        s.ID = tamsayi(0);
        s.ISLEM_ID = tamsayi(1);
        s.ISLEM_KODU = tamsayi(2);
        s.ORJINAL_DOVIZ = tamsayi(3);
        s.DOVIZ_CINSI = tamsayi(4);
        s.BELGE_NO = Metin(q.Fields(5));
        s.CARI_KOD = Metin(q.Fields(6));
        s.UNVANI = Metin(q.Fields(7));
        s.ACIKLAMA = Metin(q.Fields(8));
        s.TAKIP_KODU = Metin(q.Fields(9));
        s.BANKA_KOD = Metin(q.Fields(10));
        s.KASA_KOD = Metin(q.Fields(11));
        s.TARIH = tarih(12);
        s.VADE = tarih(13);
        s.TUTAR = para(14);
        s.DOVIZ_TUTAR = para(15);
        s.KDV_TUTAR = para(16);
        s.BRUT_TUTAR = para(17);
        s.DOVIZ_KURU = q.Fields(18)->IsNull() ? 0 : q.Fields(18)->AsDouble();
        s.ISLEM_KODU2 = tamsayi(19);
        s.GIDER_KOD = Metin(q.Fields(20));
        s.GIDER_ADI = Metin(q.Fields(21));
        s.GELIR_KOD = Metin(q.Fields(22));
        s.GELIR_ADI = Metin(q.Fields(23));
        s.KASA_ADI = Metin(q.Fields(24));
        s.BANKA_ADI = Metin(q.Fields(25));
        s.DEPO_KOD = Metin(q.Fields(26));
        s.DEPO_ADI = Metin(q.Fields(27));
        for (int i = 0; i < 4; ++i) {
            s.EK_KOD[i] = Metin(q.Fields(28 + i));
            s.OZEL_KOD[i] = Metin(q.Fields(32 + i));
            s.OZEL_KOD_ADI[i] = Metin(q.Fields(36 + i));
        }
        s.ILK_OLUSTURMA = tarih(40);
        s.ILK_OLUSTURMA_KULNO = Metin(q.Fields(41));
        s.SON_OLUSTURMA = tarih(42);
        s.SON_OLUSTURMA_KULNO = Metin(q.Fields(43));
        r.push_back(s);
        q.Next();
    }
    q.Close();
    tr.Commit();
    return r;
}

} // namespace BankaFisListesi
