#include "modules/documents/TumIslemler.h"

#include "core/db/VeriKatmani.h"
#include "modules/documents/BelgeZinciri.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

namespace TumIslemler {

namespace {

// Runs the work in a write transaction of its own, committed once; any error rolls it back.
template <class F> bool Islem(fb::Database& Db, F&& Is) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::WriteParams();
    tr.StartTransaction();
    try {
        const bool sonuc = Is(tr);
        if (sonuc)
            tr.Commit();
        else
            tr.Rollback();
        return sonuc;
    } catch (...) {
        if (tr.InTransaction()) tr.Rollback();
        throw;
    }
}

// The header's two kinds, its row locked against a second user doing the same.
bool BaslikTurleri(fb::Database& Db, fb::Transaction& Tr, int IslemID, int& Tur, int& Tur2) {
    fb::Statement q(&Db, &Tr);
    q.SetSQL(QStringLiteral("SELECT ISLEM_KODU, ISLEM_KODU2 FROM ISLEMLISTE WHERE ISLEM_ID = :ID WITH LOCK"));
    q.ParamByName(QStringLiteral("ID"))->SetAsInteger(IslemID);
    q.ExecQuery();
    if (q.Eof()) return false;
    Tur = q.Fields(0)->AsInteger();
    Tur2 = q.Fields(1)->AsInteger();
    q.Close();
    return true;
}

void TurleriYaz(fb::Database& Db, fb::Transaction& Tr, int IslemID, int Tur, int Tur2) {
    for (const char* tablo : {"ISLEMLER", "ISLEMLISTE"}) {
        fb::Statement st(&Db, &Tr);
        const QString sql =
            QStringLiteral("UPDATE %1 SET ISLEM_KODU = :TUR, ISLEM_KODU2 = :TUR2 WHERE ISLEM_ID = :ID")
                .arg(QLatin1String(tablo));
        MurvaDB::SonSQLMetni = sql;
        st.SetSQL(sql);
        st.ParamByName(QStringLiteral("TUR"))->SetAsInteger(Tur);
        st.ParamByName(QStringLiteral("TUR2"))->SetAsInteger(Tur2);
        st.ParamByName(QStringLiteral("ID"))->SetAsInteger(IslemID);
        st.ExecQuery();
    }
}

} // namespace

bool BelgeyiIptalEt(fb::Database& Db, int IslemID) {
    return Islem(Db, [&](fb::Transaction& tr) {
        int tur = 0, tur2 = 0;
        if (!BaslikTurleri(Db, tr, IslemID, tur, tur2) || tur == IptalIslemKodu) return false;
        TurleriYaz(Db, tr, IslemID, IptalIslemKodu, tur);
        return true;
    });
}

bool IptalIsleminiGeriAl(fb::Database& Db, int IslemID) {
    return Islem(Db, [&](fb::Transaction& tr) {
        int tur = 0, tur2 = 0;
        if (!BaslikTurleri(Db, tr, IslemID, tur, tur2) || tur != IptalIslemKodu) return false;
        TurleriYaz(Db, tr, IslemID, tur2, 0);
        if (OrtakIslemler::IYevmiyeServisi* y = OrtakIslemler::YevmiyeServisi())
            y->BelgeEntegrasyonuYap(Db, tr, IslemID);
        return true;
    });
}

void BelgeninFisiniSil(fb::Database& Db, int IslemID) {
    OrtakIslemler::IYevmiyeServisi* y = OrtakIslemler::YevmiyeServisi();
    if (!y) return;
    Islem(Db, [&](fb::Transaction& tr) {
        y->BelgeEntegrasyonunuSil(Db, tr, IslemID);
        return true;
    });
}

std::optional<TAcilacakBelge> AcilacakBelge(int IslemKodu, int IslemKodu2, const QString& CariKod,
                                            const QString& StokKod, const QString& BankaKod,
                                            const QString& KasaKod) {
    if (IslemKodu == IptalIslemKodu) return TAcilacakBelge{IslemKodu2, 0};
    if (IslemKodu != DevirIslemKodu) return TAcilacakBelge{IslemKodu, 0};
    const auto dolu = [](const QString& s) { return !s.trimmed().isEmpty(); };
    if (dolu(CariKod)) return TAcilacakBelge{IslemKodu, 1};
    if (dolu(StokKod)) return TAcilacakBelge{IslemKodu, 3};
    if (dolu(BankaKod)) return TAcilacakBelge{IslemKodu, 5};
    if (dolu(KasaKod)) return TAcilacakBelge{IslemKodu, 2};
    return std::nullopt;
}

} // namespace TumIslemler
