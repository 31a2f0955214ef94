#pragma once
// Reading and binding the columns of the stock wing's statements: a Null reads as 0, the empty
// text or the empty date, and an empty date is written as Null.
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <memory>

namespace StokAlanlari {

inline fb::Field* Alan(fb::Statement& St, const QString& Ad) {
    return St.FieldByName(Ad);
}
inline QString Metin(fb::Statement& St, const QString& Ad) {
    fb::Field* f = Alan(St, Ad);
    return f && !f->IsNull() ? f->AsString().trimmed() : QString();
}
inline int32_t Tamsayi(fb::Statement& St, const QString& Ad) {
    fb::Field* f = Alan(St, Ad);
    return f && !f->IsNull() ? f->AsInteger() : 0;
}
inline double Ondalik(fb::Statement& St, const QString& Ad) {
    fb::Field* f = Alan(St, Ad);
    return f && !f->IsNull() ? f->AsDouble() : 0;
}
inline Currency Para(fb::Statement& St, const QString& Ad) {
    fb::Field* f = Alan(St, Ad);
    return f && !f->IsNull() ? f->AsCurrency() : Currency();
}
inline TDateTime Tarih(fb::Statement& St, const QString& Ad) {
    fb::Field* f = Alan(St, Ad);
    return f && !f->IsNull() ? f->AsDate() : TDateTime();
}

inline fb::Param* P(fb::Statement& St, const QString& Ad) {
    return St.ParamByName(Ad);
}
inline void TarihYaz(fb::Statement& St, const QString& Ad, TDateTime t) {
    if (t.isEmpty())
        P(St, Ad)->Clear();
    else
        P(St, Ad)->SetAsDate(t);
}
// An empty (trimmed) text as Null.
inline void MetinYaz(fb::Statement& St, const QString& Ad, const QString& v) {
    if (v.trimmed().isEmpty())
        P(St, Ad)->Clear();
    else
        P(St, Ad)->SetAsString(v);
}

// The caller's transaction, or a short one of its own committed by Bitir (rolled back when the
// work throws).
class TIslemKapsami {
public:
    TIslemKapsami(fb::Database& Db, fb::Transaction* Tr, bool Yazma) : fDb(Db) {
        if (Tr) {
            fTr = Tr;
            return;
        }
        fKendi = std::make_unique<fb::Transaction>(&Db);
        fKendi->TRParams = Yazma ? fb::Transaction::WriteParams() : fb::Transaction::ReadParams();
        fKendi->StartTransaction();
        fTr = fKendi.get();
    }
    ~TIslemKapsami() {
        if (fKendi && fKendi->InTransaction()) fKendi->Rollback();
    }
    TIslemKapsami(const TIslemKapsami&) = delete;
    TIslemKapsami& operator=(const TIslemKapsami&) = delete;
    fb::Transaction& Tr() { return *fTr; }
    fb::Database& Db() { return fDb; }
    void Bitir() {
        if (fKendi) fKendi->Commit();
    }

private:
    fb::Database& fDb;
    fb::Transaction* fTr = nullptr;
    std::unique_ptr<fb::Transaction> fKendi;
};

} // namespace StokAlanlari
