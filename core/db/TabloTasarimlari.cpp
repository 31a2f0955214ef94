#include "core/db/TabloTasarimlari.h"

#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/types/Variant.h"

#include <algorithm>

namespace TabloTasarimlari {

namespace {

// The visibility rule of every routine.
const QString Gorunur =
    QStringLiteral("TABLO_ADI = :TABLO AND (KULLANICIKODU = :KULLANICI OR KULLANICIKODU IS NULL)");
const QString Kendisi = QStringLiteral("TABLO_ADI = :TABLO AND KULLANICIKODU = :KULLANICI");
// A user's own row goes before a shared one of the same name, so what he saved is what he gets.
const QString KendisiOnce = QStringLiteral(" ORDER BY KULLANICIKODU NULLS LAST, ID");

QLatin1String SutunAdi(TIsaret Isaret) {
    return Isaret == tiVarsayilan ? QLatin1String("VARSAYILAN") : QLatin1String("SECILEN");
}

// A statement on the table with the grid's key and the user set.
struct TSorgu {
    TSorgu(fb::Database& Db, fb::Transaction& Tr, const QString& Tablo, const QString& Kullanici,
           const QString& Sql)
        : q(&Db, &Tr) {
        Tr.EnsureStarted();
        q.SetSQL(Sql);
        if (q.ParamExists(QStringLiteral("TABLO")))
            q.ParamByName(QStringLiteral("TABLO"))->SetAsString(Tablo);
        if (q.ParamExists(QStringLiteral("KULLANICI")))
            q.ParamByName(QStringLiteral("KULLANICI"))->SetAsString(Kullanici);
    }
    TSorgu& Ad(const QString& Ad) {
        q.ParamByName(QStringLiteral("AD"))->SetAsString(Ad);
        return *this;
    }
    fb::Statement q;
};

} // namespace

TTabloTasarimlari::TTabloTasarimlari(fb::Database& Db, fb::Transaction& Tr, const QString& TabloAdi,
                                     const QString& KullaniciKodu)
    : fDb(Db), fTr(Tr), fTablo(TabloAdi), fKullanici(KullaniciKodu) {}

QString TTabloTasarimlari::IsaretliAd(TIsaret Isaret) {
    TSorgu s(fDb, fTr, fTablo, fKullanici,
             QStringLiteral("SELECT FIRST 1 TASARIM_ADI FROM TABLOTASARIM WHERE %1 AND %2 = 'T'")
                     .arg(Gorunur, SutunAdi(Isaret)) +
                 KendisiOnce);
    s.q.ExecQuery();
    const QString ad = s.q.Eof() ? QString() : s.q.Fields(0)->AsString();
    s.q.Close();
    return ad;
}

bool TTabloTasarimlari::KendiTasarimiVar() {
    TSorgu s(fDb, fTr, fTablo, fKullanici,
             QStringLiteral("SELECT FIRST 1 TABLO_ADI, TASARIM_ADI, SECILEN FROM TABLOTASARIM WHERE ") +
                 Kendisi);
    s.q.ExecQuery();
    const bool var = !s.q.Eof();
    s.q.Close();
    return var;
}

bool TTabloTasarimlari::KendiTasarimiVar(const QString& Ad) {
    TSorgu s(
        fDb, fTr, fTablo, fKullanici,
        QStringLiteral("SELECT FIRST 1 ID FROM TABLOTASARIM WHERE %1 AND TASARIM_ADI = :AD").arg(Kendisi));
    s.Ad(Ad).q.ExecQuery();
    const bool var = !s.q.Eof();
    s.q.Close();
    return var;
}

void TTabloTasarimlari::IsaretiKaldir(TIsaret Isaret, bool YalnizKendisi) {
    TSorgu s(fDb, fTr, fTablo, fKullanici,
             QStringLiteral("UPDATE TABLOTASARIM SET %1 = 'F' WHERE %2")
                 .arg(SutunAdi(Isaret), YalnizKendisi ? Kendisi : Gorunur));
    s.q.ExecQuery();
}

void TTabloTasarimlari::Isaretle(TIsaret Isaret, const QString& Ad, bool YalnizKendisi) {
    TSorgu s(fDb, fTr, fTablo, fKullanici,
             QStringLiteral("UPDATE TABLOTASARIM SET %1 = 'T' WHERE %2 AND TASARIM_ADI = :AD")
                 .arg(SutunAdi(Isaret), YalnizKendisi ? Kendisi : Gorunur));
    s.Ad(Ad).q.ExecQuery();
}

void TTabloTasarimlari::Onayla() {
    fTr.CommitRetaining();
}

void TTabloTasarimlari::Kaydet(const QString& Ad, const QString& Tasarim, bool Genel) {
    int id = -1;
    bool ortakVar = false;
    {
        TSorgu s(fDb, fTr, fTablo, fKullanici,
                 QStringLiteral("SELECT ID, KULLANICIKODU FROM TABLOTASARIM WHERE %1 AND TASARIM_ADI = :AD")
                         .arg(Gorunur) +
                     KendisiOnce);
        s.Ad(Ad).q.ExecQuery();
        if (!s.q.Eof()) {
            if (s.q.Fields(1)->IsNull())
                ortakVar = true;
            else
                id = s.q.Fields(0)->AsInteger();
        }
        s.q.Close();
    }
    // A shared design is never written over: whoever changes it keeps his version as his own
    // row, and the shared one stays as its author left it.
    if (ortakVar) Genel = false;
    if (id < 0) {
        TSorgu s(
            fDb, fTr, fTablo, fKullanici,
            QStringLiteral("INSERT INTO TABLOTASARIM (TABLO_ADI, TASARIM_ADI, TASARIM, KULLANICIKODU) VALUES "
                           "(:TABLO, :AD, :TASARIM, :SAHIP)"));
        s.Ad(Ad);
        s.q.ParamByName(QStringLiteral("TASARIM"))->SetAsString(Tasarim);
        s.q.ParamByName(QStringLiteral("SAHIP"))->SetAsVariant(Genel ? Variant::null() : Variant(fKullanici));
        s.q.ExecQuery();
    } else {
        // The user's own row; saved as shared it stays his own.
        TSorgu s(fDb, fTr, fTablo, fKullanici,
                 QStringLiteral("UPDATE TABLOTASARIM SET TASARIM = :TASARIM WHERE ID = :ID"));
        s.q.ParamByName(QStringLiteral("TASARIM"))->SetAsString(Tasarim);
        s.q.ParamByName(QStringLiteral("ID"))->SetAsInteger(id);
        s.q.ExecQuery();
    }
    fTr.CommitRetaining();
}

void TTabloTasarimlari::Sil(const QString& Ad) {
    // Deleting one's own design leaves a shared one of the same name to the others; a shared design
    // goes only when the user has none of his own by that name.
    const bool kendisi = KendiTasarimiVar(Ad);
    TSorgu s(fDb, fTr, fTablo, fKullanici,
             QStringLiteral("DELETE FROM TABLOTASARIM WHERE TABLO_ADI = :TABLO AND %1 AND TASARIM_ADI = :AD")
                 .arg(kendisi ? QStringLiteral("KULLANICIKODU = :KULLANICI")
                              : QStringLiteral("KULLANICIKODU IS NULL")));
    s.Ad(Ad).q.ExecQuery();
    fTr.CommitRetaining();
}

std::optional<QString> TTabloTasarimlari::Tasarim(const QString& Ad) {
    TSorgu s(fDb, fTr, fTablo, fKullanici,
             QStringLiteral("SELECT FIRST 1 TASARIM FROM TABLOTASARIM WHERE %1 AND TASARIM_ADI = :AD")
                     .arg(Gorunur) +
                 KendisiOnce);
    s.Ad(Ad).q.ExecQuery();
    std::optional<QString> t;
    if (!s.q.Eof()) t = s.q.Fields(0)->AsString();
    s.q.Close();
    return t;
}

QList<QPair<QString, bool>> TTabloTasarimlari::Tasarimlar() {
    QList<QPair<QString, bool>> r;
    TSorgu s(fDb, fTr, fTablo, fKullanici,
             QStringLiteral("SELECT TABLO_ADI, TASARIM_ADI, SECILEN FROM TABLOTASARIM WHERE %1 ORDER BY ID")
                 .arg(Gorunur));
    s.q.ExecQuery();
    // A name the user has both as his own and shared is one entry.
    for (; !s.q.Eof(); s.q.Next()) {
        const QString ad = s.q.Fields(1)->AsString();
        const bool secili = s.q.Fields(2)->AsString() == QLatin1String("T");
        auto it = std::find_if(r.begin(), r.end(), [&](const auto& t) { return t.first == ad; });
        if (it == r.end())
            r.append({ad, secili});
        else
            it->second = it->second || secili;
    }
    s.q.Close();
    return r;
}

} // namespace TabloTasarimlari
