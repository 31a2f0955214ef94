/*
 * Keeps, for each database object, the column and key lists already read from the Firebird system
 * tables. Both lookups take the lock, get the entry of the present attachment from Bilgi, and call
 * Oku only when the table name is not yet in that entry. gKilit guards the map and stays held
 * during the query, so lookups from other threads wait for it, on other databases too.
 */
#include "core/db/MetaVeriOnbellegi.h"

#include "platform/firebird/Database.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <QHash>
#include <QMutex>
#include <atomic>
#include <memory>
#include <unordered_map>

namespace MurvaDB::MetaVeriOnbellegi {

namespace {

struct TBaglantiBilgisi {
    std::unique_ptr<fb::Transaction> Isaret; // alive while the attachment is the same
    QHash<QString, QStringList> Alanlar;
    QHash<QString, QStringList> Anahtarlar;
};

QMutex gKilit;
std::unordered_map<fb::Database*, std::unique_ptr<TBaglantiBilgisi>> gBilgiler;
// Atomic because SorguSayisi reads it without taking gKilit.
std::atomic<int> gSorguSayisi{0};

// The map's key is only an address, which a later database object may get again, so the mark must
// still name this database and still be running.
bool Gecerli(const TBaglantiBilgisi& b, fb::Database* db) {
    return b.Isaret && b.Isaret->DefaultDatabase() == db && b.Isaret->InTransaction();
}

// The entry of the database's present attachment (made afresh after a reconnect).
TBaglantiBilgisi& Bilgi(fb::Database* db) {
    auto it = gBilgiler.find(db);
    if (it != gBilgiler.end() && Gecerli(*it->second, db)) return *it->second;
    // A closed attachment rolled the mark back; a destroyed database left it without a database.
    if (it != gBilgiler.end()) gBilgiler.erase(it);
    // The entry goes into the map only once its mark has started; if StartTransaction throws, the
    // next lookup begins afresh.
    auto b = std::make_unique<TBaglantiBilgisi>();
    b->Isaret = std::make_unique<fb::Transaction>(db);
    b->Isaret->TRParams = fb::Transaction::ReadParams();
    b->Isaret->StartTransaction();
    return *(gBilgiler[db] = std::move(b));
}

QStringList Oku(fb::Database* db, const QStringList& Satirlar, const QString& Deger) {
    fb::Statement q(db, db->DefaultTransaction());
    q.TrimCharFields = true;
    q.SetSQL(Satirlar.join(QStringLiteral("\r\n")));
    // The name is compared as given. Firebird stores unquoted names in upper case, so for such a
    // table it must come in upper case.
    q.Params(0)->SetAsString(Deger);
    ++gSorguSayisi;
    QStringList sonuc;
    for (q.ExecQuery(); !q.Eof(); q.Next())
        sonuc << q.Fields(0)->AsString().trimmed();
    q.Close();
    return sonuc;
}

} // namespace

QStringList Alanlar(fb::Database* Db, const QString& TabloAdi) {
    QMutexLocker k(&gKilit);
    TBaglantiBilgisi& b = Bilgi(Db);
    const auto it = b.Alanlar.constFind(TabloAdi);
    if (it != b.Alanlar.constEnd()) return it.value();
    // If the query throws, nothing is stored and the next call asks again. An empty answer is
    // stored like any other, so a table created later on the same attachment is seen only after
    // Temizle.
    const QStringList a =
        Oku(Db,
            {QStringLiteral("Select RF.rdb$field_name NAME, F.rdb$field_name DOMAIN_NAME,"),
             QStringLiteral("F.rdb$field_type,F.rdb$field_length,F.rdb$null_flag"),
             QStringLiteral(",F.rdb$field_scale,F.rdb$field_sub_type"),
             QStringLiteral("from  RDB$RELATION_FIELDS RF"),
             QStringLiteral("join rdb$fields F on RF.rdb$field_source=F.rdb$field_name"),
             QStringLiteral("where  RDB$RELATION_NAME=:NAME"), QStringLiteral("order by RDB$FIELD_POSITION")},
            TabloAdi);
    b.Alanlar.insert(TabloAdi, a);
    return a;
}

QStringList BirincilAnahtar(fb::Database* Db, const QString& TabloAdi) {
    QMutexLocker k(&gKilit);
    TBaglantiBilgisi& b = Bilgi(Db);
    const auto it = b.Anahtarlar.constFind(TabloAdi);
    if (it != b.Anahtarlar.constEnd()) return it.value();
    const QStringList a = Oku(Db,
                              {QStringLiteral("select i.rdb$field_name AS Anahtar"),
                               QStringLiteral("from    rdb$relation_constraints r, rdb$index_segments i"),
                               QStringLiteral("where   r.rdb$relation_name=:TN and"),
                               QStringLiteral("r.rdb$constraint_type='PRIMARY KEY' and"),
                               QStringLiteral("r.rdb$index_name=i.rdb$index_name"),
                               QStringLiteral("order by i.rdb$field_position")},
                              TabloAdi);
    b.Anahtarlar.insert(TabloAdi, a);
    return a;
}

void Temizle(fb::Database* Db) {
    QMutexLocker k(&gKilit);
    for (auto it = gBilgiler.begin(); it != gBilgiler.end();) {
        if (Db && it->first != Db) {
            ++it;
            continue;
        }
        // Erasing returns the next entry, so the loop must not advance again here. The mark
        // transaction is destroyed with its entry.
        it = gBilgiler.erase(it);
    }
}

int SorguSayisi() {
    return gSorguSayisi.load();
}

} // namespace MurvaDB::MetaVeriOnbellegi
