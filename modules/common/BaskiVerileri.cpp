/*
 * Collects statements with Ekle, then Ac binds the same integer to each and opens them in the
 * order added. Ekle puts a data set and its adapter at the same index of two lists, and Veri
 * relies on that pairing. Ac can run again for the next record; it ends the previous reading
 * first, and a set added after it stays closed until the next Ac.
 */
#include "modules/common/BaskiVerileri.h"

#include "core/lib/KitaplikOturum.h"
#include "platform/firebird/FbDataSet.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Transaction.h"
#include "platform/report/DataSetAdapter.h"

namespace OrtakIslemler {

// Members are destroyed in reverse order: the adapters go before the data sets they point to, and
// those before their transaction.
struct TBaskiVerileri::TIc {
    fb::Transaction Tr;
    std::vector<std::unique_ptr<fb::FbDataSet>> Setler;
    std::vector<std::unique_ptr<report::DataSetAdapter>> Raporlar;
};

TBaskiVerileri::TBaskiVerileri() : fIc(std::make_unique<TIc>()) {
    fIc->Tr.TRParams = fb::Transaction::ReadParams();
}

TBaskiVerileri::~TBaskiVerileri() {
    // A reading keeps nothing: an end that cannot be made (the connection was cut) is left to the
    // transaction's own release instead of stopping the program from a destructor.
    try {
        for (auto& d : fIc->Setler)
            if (d->Active()) d->Close();
        if (fIc->Tr.InTransaction()) fIc->Tr.Commit();
    } catch (...) {
    }
}

void TBaskiVerileri::Ekle(const QString& RaporAdi, const QString& Sql) {
    auto d = std::make_unique<fb::FbDataSet>();
    d->SelectSQL = Sql;
    auto r = std::make_unique<report::DataSetAdapter>();
    r->setDataSet(d.get());
    r->UserName = RaporAdi;
    fIc->Setler.push_back(std::move(d));
    fIc->Raporlar.push_back(std::move(r));
}

void TBaskiVerileri::Ac(fb::Database& Db, const QString& Parametre, int Deger) {
    for (auto& d : fIc->Setler)
        if (d->Active()) d->Close();
    if (fIc->Tr.InTransaction()) fIc->Tr.Commit();
    fIc->Tr.SetDefaultDatabase(&Db);
    for (auto& d : fIc->Setler) {
        d->SetDatabase(&Db);
        d->SetTransaction(&fIc->Tr);
    }
    fIc->Tr.StartTransaction();
    for (auto& d : fIc->Setler) {
        d->ParamByName(Parametre)->SetAsInteger(Deger);
        // Noted before the opening, so when Open throws, the text left here is the statement that
        // failed.
        Kitaplik::Oturum().SonSQLMetni = d->SelectSQL;
        d->Open();
    }
}

std::vector<report::ReportDataSet*> TBaskiVerileri::Kumeler() const {
    std::vector<report::ReportDataSet*> k;
    for (const auto& r : fIc->Raporlar)
        k.push_back(r.get());
    return k;
}

TDataSet* TBaskiVerileri::Veri(const QString& RaporAdi) const {
    // Names must match exactly, case included; of two sets with one name the first added is found.
    for (size_t i = 0; i < fIc->Raporlar.size(); ++i)
        if (fIc->Raporlar[i]->UserName == RaporAdi) return fIc->Setler[i].get();
    return nullptr;
}

} // namespace OrtakIslemler
