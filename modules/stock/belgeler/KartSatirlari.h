#pragma once
// The cards the lines of an import or export file name, read as texts in the caller's transaction:
// each card once, with one statement per table prepared once.
#include <QHash>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>

namespace fb {
class Database;
class Statement;
class Transaction;
} // namespace fb

namespace StokBelgeKartlari {

class TKartSatirlari {
public:
    TKartSatirlari(fb::Database& Db, fb::Transaction& Tr);
    ~TKartSatirlari();
    TKartSatirlari(const TKartSatirlari&) = delete;
    TKartSatirlari& operator=(const TKartSatirlari&) = delete;

    // The first Sutun columns of the card's row that Sql (of the table Tablo) finds by its :KOD, without
    // their surrounding blanks; empty texts when there is none.
    QStringList Oku(const QString& Tablo, const QString& Sql, const QString& Kod, int Sutun);

private:
    fb::Database& fDb;
    fb::Transaction& fTr;
    QHash<QString, QStringList> fOnbellek;
    std::map<QString, std::unique_ptr<fb::Statement>> fKomutlar;
};

} // namespace StokBelgeKartlari
