#pragma once
// The data of a print: named data sets read over one read transaction, opened together for the
// record being printed, each one a data set of the report under its name.
#include <QString>
#include <memory>
#include <vector>

namespace fb {
class Database;
} // namespace fb
namespace report {
class ReportDataSet;
} // namespace report
class TDataSet;

namespace OrtakIslemler {

class TBaskiVerileri {
public:
    TBaskiVerileri();
    ~TBaskiVerileri();
    TBaskiVerileri(const TBaskiVerileri&) = delete;
    TBaskiVerileri& operator=(const TBaskiVerileri&) = delete;

    // A data set: its name in the report and its statement, with the record's parameter in it.
    void Ekle(const QString& RaporAdi, const QString& Sql);
    // Closes what was open, starts a new read transaction and opens every set with :Parametre = Deger.
    void Ac(fb::Database& Db, const QString& Parametre, int Deger);
    // The sets as the report reads them, in the order they were added.
    std::vector<report::ReportDataSet*> Kumeler() const;
    // The set of that report name as it was read last (nullptr: no such set).
    TDataSet* Veri(const QString& RaporAdi) const;

private:
    struct TIc;
    std::unique_ptr<TIc> fIc;
};

} // namespace OrtakIslemler
