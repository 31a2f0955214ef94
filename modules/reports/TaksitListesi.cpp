#include "modules/reports/TaksitListesi.h"

#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

namespace TaksitListesi {

namespace {

constexpr int ikTaksitTahakkuk = 59;
constexpr int tkTaksit = 33;

QString Metin(fb::Field* v) {
    return v->IsNull() ? QString() : v->AsString().trimmed();
}

void Tarih(fb::Statement& q, const QString& Ad, TDateTime T) {
    if (T.isEmpty())
        q.ParamByName(Ad)->Clear();
    else
        q.ParamByName(Ad)->SetAsDate(T);
}

void Metin(fb::Statement& q, const QString& Ad, const QString& Deger) {
    if (Deger.isEmpty())
        q.ParamByName(Ad)->Clear();
    else
        q.ParamByName(Ad)->SetAsString(Deger);
}

} // namespace

QString DurumMetni(const QString& Kod) {
    return Kod.trimmed() == QLatin1String("0") ? QStringLiteral("Ödenecek") : QStringLiteral("Ödendi");
}

std::vector<TSatir> Listele(fb::Database& Db, const TKosullar& K) {
    std::vector<TSatir> r;
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    fb::Statement q(&Db, &tr);
    q.SetSQL(QStringLiteral(
        "SELECT V.ID, V.ISLEM_ID, V.ISLEM_KODU, V.TABLO_KODU, V.KOD, V.CARI_KOD, V.CARI_KOD_UNVANI, "
        "V.BELGE_NO, V.KOD2, V.TARIH, V.VADE, V.ORJINAL_DOVIZ_CINSI, V.BORC, V.DOVIZLI_BORC FROM V_ISLEMLER "
        "V "
        "WHERE V.ISLEM_KODU = :ISLEMKODU AND V.TABLO_KODU = :TABLOKODU AND (V.CARI_KOD = :CARIKODU OR "
        "CAST(:CARIKODU AS VARCHAR(30)) IS NULL) AND (V.KOD = :DURUM OR CAST(:DURUM AS VARCHAR(30)) IS NULL) "
        "AND (V.TARIH >= :TARIH1 OR CAST(:TARIH1 AS DATE) IS NULL) AND (V.TARIH <= :TARIH2 OR CAST(:TARIH2 "
        "AS DATE) IS NULL) AND (V.VADE >= :VADE1 OR CAST(:VADE1 AS DATE) IS NULL) AND (V.VADE <= :VADE2 OR "
        "CAST(:VADE2 AS DATE) IS NULL) ORDER BY V.VADE, V.ID"));
    q.ParamByName(QStringLiteral("ISLEMKODU"))->SetAsInteger(ikTaksitTahakkuk);
    q.ParamByName(QStringLiteral("TABLOKODU"))->SetAsInteger(tkTaksit);
    Metin(q, QStringLiteral("CARIKODU"), K.CariKodu.trimmed());
    Metin(q, QStringLiteral("DURUM"), K.Durum);
    Tarih(q, QStringLiteral("TARIH1"), K.Tarih1);
    Tarih(q, QStringLiteral("TARIH2"), K.Tarih2);
    Tarih(q, QStringLiteral("VADE1"), K.Vade1);
    Tarih(q, QStringLiteral("VADE2"), K.Vade2);
    q.ExecQuery();
    while (!q.Eof()) {
        TSatir s;
        const auto tamsayi = [&q](int i) { return q.Fields(i)->IsNull() ? 0 : q.Fields(i)->AsInteger(); };
        const auto para = [&q](int i) {
            return q.Fields(i)->IsNull() ? Currency() : q.Fields(i)->AsCurrency();
        };
        const auto tarih = [&q](int i) {
            return q.Fields(i)->IsNull() ? TDateTime() : q.Fields(i)->AsDateTime();
        };
        s.ID = tamsayi(0);
        s.ISLEM_ID = tamsayi(1);
        s.ISLEM_KODU = tamsayi(2);
        s.TABLO_KODU = tamsayi(3);
        s.KOD = Metin(q.Fields(4));
        s.DURUMU = DurumMetni(s.KOD);
        s.CARI_KOD = Metin(q.Fields(5));
        s.CARI_KOD_UNVANI = Metin(q.Fields(6));
        s.BELGE_NO = Metin(q.Fields(7));
        s.KOD2 = Metin(q.Fields(8));
        s.TARIH = tarih(9);
        s.VADE = tarih(10);
        s.ORJINAL_DOVIZ_CINSI = tamsayi(11);
        s.BORC = para(12);
        s.DOVIZLI_BORC = para(13);
        r.push_back(s);
        q.Next();
    }
    q.Close();
    tr.Commit();
    return r;
}

} // namespace TaksitListesi
