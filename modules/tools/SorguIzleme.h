#pragma once
// What the SQL monitor reads of the server's monitoring tables: the other connections, their
// transactions and their statements, as one snapshot of the transaction it is read in.
#include <QList>
#include <QString>

namespace fb {
class Database;
class Transaction;
} // namespace fb

namespace SorguIzleme {

struct TBaglanti {
    qint64 ID = 0;
    QString Uygulama, Kullanici, Adres;
};

struct TIslem {
    qint64 ID = 0, BaglantiID = 0;
};

// Durum 0: prepared and idle; otherwise being executed since Zaman, for Sure milliseconds so far.
struct TSorgu {
    qint64 ID = 0, BaglantiID = 0;
    int Durum = 0;
    QString Zaman;
    qint64 Sure = 0;
    QString SQL;
};

struct TAnlikGoruntu {
    QList<TBaglanti> Baglantilar;
    QList<TIslem> Islemler;
    QList<TSorgu> Sorgular;
};

// The user connections, the transactions and the statements with a text, leaving out the reading
// transaction itself and what runs in it. Throws fb::FbError when the tables cannot be read.
TAnlikGoruntu Oku(fb::Database& Db, fb::Transaction& Okuma);

} // namespace SorguIzleme
