#pragma once
// The id counters of a firm-year database: the next document, line, link and cheque id from the
// single row of SAYAC. Every number is handed out once, across all workstations: the increment is one
// statement in a short transaction of its own, so it never commits the caller's pending work.
#include <QString>
#include <memory>

namespace fb {
class Database;
}

namespace SayacServisi {

enum class TSayacAlani { Islem, Satir, Baglanti, Kambiyo };

// Column of SAYAC that holds the counter.
QString SayacKolonu(TSayacAlani Alan);

class TSayacServisi {
public:
    // The firm-year database; it must stay connected while the service is used.
    explicit TSayacServisi(fb::Database* Veritabani);
    ~TSayacServisi();
    TSayacServisi(const TSayacServisi&) = delete;
    TSayacServisi& operator=(const TSayacServisi&) = delete;

    int Yeni_Islem_ID() { return YeniID(TSayacAlani::Islem); }
    int Yeni_Satir_ID() { return YeniID(TSayacAlani::Satir); }
    int Yeni_Baglanti_ID() { return YeniID(TSayacAlani::Baglanti); }
    int Yeni_Kambiyo_ID() { return YeniID(TSayacAlani::Kambiyo); }

    // The counter's value (Null and 0 count as 1); the row then holds the value plus 1. A row is
    // added when SAYAC is empty. Conflicts with other workstations are waited out and tried again
    // for up to BeklemeSuresiMs; after that the error is raised.
    int YeniID(TSayacAlani Alan);
    // Adet consecutive numbers at once, in one such transaction: the first is returned, the row
    // then holds the last plus 1.
    int YeniIDBlogu(TSayacAlani Alan, int Adet);

    int BeklemeSuresiMs = 30000;

private:
    struct Hazir;
    fb::Database* fVeritabani;
    // The statements stay prepared between calls: one round trip less per number.
    std::unique_ptr<Hazir> fHazir;
};

} // namespace SayacServisi
