#include "core/db/Iletiler.h"

#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/types/DateTime.h"

#include <QDateTime>

namespace Iletiler {

namespace {

int SatirEkle(fb::Database& Db, fb::Transaction& Tr, int OrjinalID, const TKullanici& Gonderen,
              const TKullanici& Alici, const QString& Konu, const QString& Mesaj) {
    fb::Statement s(&Db, &Tr);
    s.SetSQL(QStringLiteral(
        "INSERT INTO ILETILER (ZAMAN, ORJINAL_ILETI_ID, ALICI_KODU, ALICI_ADI_SOYADI, KONU, MESAJ,"
        " DURUM, GONDERICI_KODU, GONDERICI_ADI_SOYADI) VALUES (:ZAMAN, :ORJ, :AKOD, :AAD, :KONU,"
        " :MESAJ, 1, :GKOD, :GAD) RETURNING ID"));
    s.ParamByName(QStringLiteral("ZAMAN"))
        ->SetAsDateTime(TDateTime::fromQDateTime(QDateTime::currentDateTime()));
    if (OrjinalID > 0)
        s.ParamByName(QStringLiteral("ORJ"))->SetAsInteger(OrjinalID);
    else
        s.ParamByName(QStringLiteral("ORJ"))->Clear();
    s.ParamByName(QStringLiteral("AKOD"))->SetAsString(Alici.Kod);
    s.ParamByName(QStringLiteral("AAD"))->SetAsString(Alici.AdiSoyadi);
    s.ParamByName(QStringLiteral("KONU"))->SetAsString(Konu);
    s.ParamByName(QStringLiteral("MESAJ"))->SetAsString(Mesaj);
    s.ParamByName(QStringLiteral("GKOD"))->SetAsString(Gonderen.Kod.left(20));
    s.ParamByName(QStringLiteral("GAD"))->SetAsString(Gonderen.AdiSoyadi.left(50));
    s.ExecQuery();
    return s.Fields(0)->AsInteger();
}

void Duyur(fb::Database& Db, fb::Transaction& Tr) {
    fb::Statement s(&Db, &Tr);
    s.SetSQL(QStringLiteral("EXECUTE PROCEDURE PRC_ILETILER_YENI_EVENT"));
    s.ExecQuery();
}

} // namespace

int YeniIletiGonder(fb::Database& Db, const TKullanici& Gonderen, const TKullanici& Alici,
                    const QString& Konu, const QString& Mesaj) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::WriteParams();
    tr.StartTransaction();
    const int id = SatirEkle(Db, tr, 0, Gonderen, Alici, Konu, Mesaj);
    fb::Statement s(&Db, &tr);
    s.SetSQL(QStringLiteral("UPDATE ILETILER SET ORJINAL_ILETI_ID = ID WHERE ID = :ID"));
    s.ParamByName(QStringLiteral("ID"))->SetAsInteger(id);
    s.ExecQuery();
    Duyur(Db, tr);
    tr.Commit();
    return id;
}

int YanitGonder(fb::Database& Db, int OrjinalIletiID, const TKullanici& Gonderen, const QString& Konu,
                const QString& Mesaj, const TKullanici* Davetli) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::WriteParams();
    tr.StartTransaction();
    QList<TKullanici> alicilar;
    auto ekle = [&](const TKullanici& k) {
        if (k.Kod.isEmpty() || k.Kod == Gonderen.Kod) return;
        for (const TKullanici& a : alicilar)
            if (a.Kod == k.Kod) return;
        alicilar << k;
    };
    {
        fb::Statement s(&Db, &tr);
        s.SetSQL(QStringLiteral("SELECT ALICI_KODU, ALICI_ADI_SOYADI, GONDERICI_KODU, GONDERICI_ADI_SOYADI"
                                " FROM ILETILER WHERE ORJINAL_ILETI_ID = :ORJ ORDER BY ID"));
        s.ParamByName(QStringLiteral("ORJ"))->SetAsInteger(OrjinalIletiID);
        for (s.ExecQuery(); !s.Eof(); s.Next()) {
            ekle({s.Fields(0)->AsString(), s.Fields(1)->AsString()});
            ekle({s.Fields(2)->AsString(), s.Fields(3)->AsString()});
        }
    }
    if (Davetli) ekle(*Davetli);
    for (const TKullanici& a : alicilar) {
        const bool davet = Davetli && a.Kod == Davetli->Kod;
        SatirEkle(Db, tr, OrjinalIletiID, Gonderen, a, davet ? QStringLiteral("Davet:") + Konu : Konu, Mesaj);
    }
    Duyur(Db, tr);
    tr.Commit(); // any failure above leaves the transaction to roll back: all recipients or none
    return int(alicilar.size());
}

void OkunduIsaretle(fb::Database& Db, int IletiID, const QString& KullaniciKodu) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::WriteParams();
    tr.StartTransaction();
    fb::Statement s(&Db, &tr);
    s.SetSQL(QStringLiteral("UPDATE ILETILER SET DURUM = 0 WHERE ID = :ID AND ALICI_KODU = :KOD"));
    s.ParamByName(QStringLiteral("ID"))->SetAsInteger(IletiID);
    s.ParamByName(QStringLiteral("KOD"))->SetAsString(KullaniciKodu);
    s.ExecQuery();
    tr.Commit();
}

int OkunmamisSayisi(fb::Database& Db, const QString& KullaniciKodu) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::ReadParams();
    fb::Statement s(&Db, &tr);
    s.SetSQL(QStringLiteral("SELECT COUNT(*) FROM ILETILER WHERE DURUM = 1 AND ALICI_KODU = :KOD"));
    s.ParamByName(QStringLiteral("KOD"))->SetAsString(KullaniciKodu);
    s.ExecQuery();
    return s.Fields(0)->AsInteger();
}

QString GelenKutusuBasligi(int Okunmamis) {
    return Okunmamis == 0 ? QStringLiteral("Gelen Kutusu")
                          : QStringLiteral("%1 (%2)").arg(QStringLiteral("Gelen Kutusu")).arg(Okunmamis);
}

} // namespace Iletiler
