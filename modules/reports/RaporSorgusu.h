#pragma once
// A read-only query for the report engines: one read transaction, named parameters, and field
// readers that take Null as empty or zero. A further query may read in the transaction of another
// (one snapshot for both).
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <exception>
#include <optional>
#include <type_traits>
#include <vector>

namespace RaporSorgusu {

class TOkuma {
public:
    TOkuma(fb::Database& Db, const QString& Sql)
        : fDb(&Db), fKendi(std::in_place, &Db), fTr(&*fKendi), fQ(&Db, fTr) {
        fKendi->TRParams = fb::Transaction::ReadParams();
        fKendi->StartTransaction();
        fQ.SetSQL(Sql);
    }
    // In Ilk's transaction; Ilk outlives it.
    TOkuma(TOkuma& Ilk, const QString& Sql) : fDb(Ilk.fDb), fTr(Ilk.fTr), fQ(fDb, fTr) { fQ.SetSQL(Sql); }
    // Committed when done; left by an error, the transaction rolls back.
    ~TOkuma() {
        if (fKendi && fKendi->Active() && std::uncaught_exceptions() == fHatalar) fKendi->Commit();
    }
    TOkuma(const TOkuma&) = delete;
    TOkuma& operator=(const TOkuma&) = delete;

    void Tamsayi(const char* Ad, int Deger) { fQ.ParamByName(QLatin1String(Ad))->SetAsInteger(Deger); }
    void Tarih(const char* Ad, const QDate& Deger) {
        fQ.ParamByName(QLatin1String(Ad))->SetAsDate(TDateTime::fromQDate(Deger));
    }
    void Tarih(const char* Ad, TDateTime Deger) { fQ.ParamByName(QLatin1String(Ad))->SetAsDate(Deger); }
    void Metin(const char* Ad, const QString& Deger) {
        fQ.ParamByName(QLatin1String(Ad))->SetAsString(Deger);
    }
    void Para(const char* Ad, Currency Deger) { fQ.ParamByName(QLatin1String(Ad))->SetAsCurrency(Deger); }
    void Temizle(const char* Ad) { fQ.ParamByName(QLatin1String(Ad))->Clear(); }
    // A criterion left empty is NULL: the statement asks "OR CAST(:X AS …) IS NULL".
    void IstegeBagliTarih(const char* Ad, TDateTime Deger) {
        if (Deger.isEmpty())
            Temizle(Ad);
        else
            Tarih(Ad, Deger);
    }
    void IstegeBagliMetin(const char* Ad, const QString& Deger) {
        if (Deger.isEmpty())
            Temizle(Ad);
        else
            Metin(Ad, Deger);
    }
    void Ac() { fQ.ExecQuery(); }
    bool Bitti() { return fQ.Eof(); }
    void Sonraki() { fQ.Next(); }
    // Opens the statement and hands back every row as Oku reads it.
    template <class F> auto Satirlar(F&& Oku) {
        std::vector<std::invoke_result_t<F&, TOkuma&>> r;
        for (Ac(); !Bitti(); Sonraki())
            r.push_back(Oku(*this));
        return r;
    }
    // Opens the statement: the first row's first money field, zero without a row.
    Currency IlkTutar() {
        Ac();
        return Bitti() ? Currency() : Para(0);
    }

    QString Metin(int i) { return fQ.Fields(i)->IsNull() ? QString() : fQ.Fields(i)->AsString().trimmed(); }
    int Sayi(int i) { return fQ.Fields(i)->IsNull() ? 0 : fQ.Fields(i)->AsInteger(); }
    Currency Para(int i) { return fQ.Fields(i)->IsNull() ? Currency() : fQ.Fields(i)->AsCurrency(); }
    QDate Gun(int i) { return fQ.Fields(i)->IsNull() ? QDate() : fQ.Fields(i)->AsDate().toQDate(); }
    TDateTime Zaman(int i) { return fQ.Fields(i)->IsNull() ? TDateTime() : fQ.Fields(i)->AsDateTime(); }
    double Ondalik(int i) { return fQ.Fields(i)->IsNull() ? 0 : fQ.Fields(i)->AsDouble(); }
    QTime Saat(int i) { return fQ.Fields(i)->IsNull() ? QTime() : fQ.Fields(i)->AsTime().toQTime(); }
    bool Bos(int i) { return fQ.Fields(i)->IsNull(); }

private:
    fb::Database* fDb;
    std::optional<fb::Transaction> fKendi; // none in another's transaction
    fb::Transaction* fTr;
    fb::Statement fQ;
    int fHatalar = std::uncaught_exceptions();
};

} // namespace RaporSorgusu
