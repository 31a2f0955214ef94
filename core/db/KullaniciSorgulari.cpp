#include "core/db/KullaniciSorgulari.h"

#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

namespace KullaniciSorgulari {

namespace {

// One write in a transaction of its own, rolled back on a failure.
template <typename F> void Yaz(fb::Database& Db, F&& Is) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::WriteParams();
    tr.StartTransaction();
    try {
        fb::Statement st(&Db, &tr);
        Is(st);
        st.ExecQuery();
        tr.Commit();
    } catch (...) {
        if (tr.InTransaction()) tr.Rollback();
        throw;
    }
}

} // namespace

std::optional<QString> AdiSoyadi(fb::Database& Yonetim, fb::Transaction& Tr, const QString& KullaniciKodu) {
    if (!Tr.Active()) Tr.StartTransaction();
    fb::Statement q(&Yonetim, &Tr);
    q.SetSQL(QStringLiteral("SELECT ID, KOD, ADI_SOYADI FROM KULLANICILAR WHERE KOD=:KOD"));
    q.ParamByName(QStringLiteral("KOD"))->SetAsString(KullaniciKodu);
    q.ExecQuery();
    std::optional<QString> ad;
    if (!q.Eof()) {
        fb::Field* f = q.FieldByName(QStringLiteral("ADI_SOYADI"));
        ad = f->IsNull() ? QString() : f->AsString().trimmed();
    }
    q.Close();
    return ad;
}

QList<Variant> KullaniciAlanlari(fb::Database& Yonetim, int KullaniciID, const QStringList& Alanlar) {
    QList<Variant> r;
    for (int i = 0; i < Alanlar.size(); ++i)
        r << Variant::null();
    if (Alanlar.isEmpty()) return r;
    fb::Transaction tr(&Yonetim);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    fb::Statement q(&Yonetim, &tr);
    q.SetSQL(QStringLiteral("SELECT %1 FROM KULLANICILAR WHERE ID = :ID").arg(Alanlar.join(u',')));
    q.ParamByName(QStringLiteral("ID"))->SetAsInteger(KullaniciID);
    q.ExecQuery();
    for (int i = 0; !q.Eof() && i < Alanlar.size(); ++i)
        r[i] = q.Fields(i)->IsNull() ? Variant::null() : q.Fields(i)->AsVariant();
    q.Close();
    tr.Commit();
    return r;
}

QByteArray BarTasarimi(fb::Database& Yonetim, int KullaniciID) {
    fb::Transaction tr(&Yonetim);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    fb::Statement q(&Yonetim, &tr);
    q.SetSQL(QStringLiteral("SELECT BAR_TASARIM FROM KULLANICILAR WHERE ID = :ID"));
    q.ParamByName(QStringLiteral("ID"))->SetAsInteger(KullaniciID);
    q.ExecQuery();
    QByteArray metin;
    if (!q.Eof() && !q.Fields(0)->IsNull()) metin = q.Fields(0)->AsBytes();
    q.Close();
    tr.Commit();
    return metin;
}

void BarTasarimiYaz(fb::Database& Yonetim, int KullaniciID, const QByteArray& Tasarim) {
    Yaz(Yonetim, [&](fb::Statement& st) {
        st.SetSQL(QStringLiteral("UPDATE KULLANICILAR SET BAR_TASARIM = :T WHERE ID = :ID"));
        st.ParamByName(QStringLiteral("T"))->SetAsBytes(Tasarim);
        st.ParamByName(QStringLiteral("ID"))->SetAsInteger(KullaniciID);
    });
}

void TemaYaz(fb::Database& Yonetim, int KullaniciID, const QString& Tema, int TemaStil) {
    Yaz(Yonetim, [&](fb::Statement& st) {
        st.SetSQL(QStringLiteral("UPDATE KULLANICILAR SET TEMA = :TEMA, TEMA_STIL = :STIL WHERE ID = :ID"));
        st.ParamByName(QStringLiteral("TEMA"))->SetAsString(Tema);
        st.ParamByName(QStringLiteral("STIL"))->SetAsInteger(TemaStil);
        st.ParamByName(QStringLiteral("ID"))->SetAsInteger(KullaniciID);
    });
}

} // namespace KullaniciSorgulari
