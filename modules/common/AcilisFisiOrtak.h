#pragma once
// What the opening slips share (of the current accounts, the stocks, the banks and the cash
// boxes): the kind of their documents, the reading of the stored openings with the cards in one
// read transaction, the side a stored balance stands on, the first row a check stops and the date
// the documents carry. Each slip keeps what it stores and which cards and rows it reads.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <functional>

namespace fb {
class Database;
class Statement;
} // namespace fb

namespace AcilisFisiOrtak {

// The kind of an opening document.
constexpr int ikAcilisDegeri = 55;

// What a slip reads, in one read transaction: first AcilisSql, the grouped rows of the opening
// documents with the card's code first (its :KOD the kind of the openings, its :TABLO the row code
// of the card's rows), handed to Acilis once for the first row of each code in the query's order
// (the code trimmed when KodKirp); then every row of KartSql, handed to Kart.
struct TAcilisOkumasi {
    QString AcilisSql;
    int TabloKodu = 0;
    bool KodKirp = false;
    std::function<void(const QString& Kod, fb::Statement& Satir)> Acilis;
    QString KartSql;
    std::function<void(fb::Statement& Satir)> Kart;
};
void AcilislariOku(fb::Database& Db, const TAcilisOkumasi& Okuma);

// The side of a stored opening: debit when its debit is above 0, else credit; its amounts on that
// side and the rate they give (local currency per unit; the local amount when there is no
// currency amount).
enum TBakiyeTarafi { tfBorclu = 0, tfAlacakli = 1 };
struct TTarafliBakiye {
    TBakiyeTarafi Taraf = tfAlacakli;
    Currency Tutar, TutarDoviz;
    double Kur = 1;
};
TTarafliBakiye BakiyeTarafi(Currency Borc, Currency Alacak, Currency BorcDoviz, Currency AlacakDoviz);

// The first row a slip's check stops: its index, the column and the text; Satir -1 when all pass.
struct TKontrolSonucu {
    int Satir = -1;
    QString Sutun, Mesaj;
};

// The date the documents carry: the opening date, or 1 January of the working year.
TDateTime BelgeTarihi(TDateTime AcilisTarihi, int CalismaYili);

} // namespace AcilisFisiOrtak
