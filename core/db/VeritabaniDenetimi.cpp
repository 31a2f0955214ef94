#include "core/db/VeritabaniDenetimi.h"

#include "platform/firebird/Database.h"
#include "platform/firebird/Identifiers.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <QCryptographicHash>
#include <QtEndian>
#include <cstring>
#include <exception>

namespace VeritabaniDenetimi {

bool VeriSurumuOkunur(fb::Database& Db, fb::Transaction& Tr) {
    try {
        fb::Statement q(&Db, &Tr);
        q.SetSQL(QStringLiteral("SELECT VERSION FROM DBVERSION"));
        q.ExecQuery();
        const bool var = !q.Eof();
        q.Close();
        return var;
    } catch (const std::exception&) {
        return false;
    }
}

qint64 SatirSayisi(fb::Database& Db, fb::Transaction& Tr, const QString& Tablo) {
    fb::Statement q(&Db, &Tr);
    q.SetSQL(QStringLiteral("SELECT COUNT(*) FROM ") + fb::QuotedName(Tablo));
    q.ExecQuery();
    const qint64 n = q.Fields(0)->AsInt64();
    q.Close();
    return n;
}

namespace {

// One value as its kind holds it exactly: numbers by their unscaled digits, floating values and
// dates by their bits, texts and blobs by their bytes; a length in front keeps the fields apart.
void DegerEkle(QCryptographicHash& h, const fb::Field& f) {
    if (f.IsNull()) {
        h.addData(QByteArrayView("\0", 1));
        return;
    }
    QByteArray b;
    switch (f.Info().Kind) {
    case fb::FieldKind::Float:
    case fb::FieldKind::Double: {
        const double d = f.AsFloat();
        b.resize(sizeof d);
        std::memcpy(b.data(), &d, sizeof d);
        break;
    }
    case fb::FieldKind::Date:
    case fb::FieldKind::Time:
    case fb::FieldKind::TimeStamp: {
        const double d = f.AsDateTime().value;
        b.resize(sizeof d);
        std::memcpy(b.data(), &d, sizeof d);
        break;
    }
    case fb::FieldKind::Array:
        break; // not read by the client; its presence is in the row count
    default:
        b = f.AsBytes();
        break;
    }
    const quint64 n = qToLittleEndian(quint64(b.size()));
    h.addData(QByteArrayView("\1", 1));
    h.addData(QByteArrayView(reinterpret_cast<const char*>(&n), sizeof n));
    h.addData(b);
}

} // namespace

QList<TTabloOzeti> TabloOzetleri(fb::Database& Db, fb::Transaction& Tr) {
    QStringList tablolar;
    {
        fb::Statement q(&Db, &Tr);
        q.SetSQL(QStringLiteral(
            "SELECT RDB$RELATION_NAME FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
            "AND RDB$VIEW_BLR IS NULL AND COALESCE(RDB$RELATION_TYPE, 0) = 0 "
            "AND RDB$EXTERNAL_FILE IS NULL ORDER BY RDB$RELATION_NAME"));
        q.ExecQuery();
        for (; !q.Eof(); q.Next())
            tablolar << q.Fields(0)->AsString().trimmed();
        q.Close();
    }
    QList<TTabloOzeti> sonuc;
    for (const QString& t : std::as_const(tablolar)) {
        TTabloOzeti o;
        o.Ad = t;
        // The row digests are added up in four 64-bit lanes: the sum does not depend on the order.
        quint64 toplam[4] = {0, 0, 0, 0};
        fb::Statement q(&Db, &Tr);
        q.SetSQL(QStringLiteral("SELECT * FROM ") + fb::QuotedName(t));
        q.ExecQuery();
        const int n = q.FieldCount();
        for (; !q.Eof(); q.Next()) {
            QCryptographicHash h(QCryptographicHash::Sha256);
            for (int i = 0; i < n; ++i)
                DegerEkle(h, *q.Fields(i));
            const QByteArray d = h.result();
            for (int k = 0; k < 4; ++k)
                toplam[k] += qFromLittleEndian<quint64>(d.constData() + 8 * k);
            ++o.Satir;
        }
        q.Close();
        o.Ozet.resize(32);
        for (int k = 0; k < 4; ++k)
            qToLittleEndian(toplam[k], o.Ozet.data() + 8 * k);
        sonuc << o;
    }
    return sonuc;
}

qint64 BaskaBaglantiSayisi(fb::Database& Db) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    fb::Statement q(&Db, &tr);
    q.SetSQL(QStringLiteral("SELECT COUNT(*) FROM MON$ATTACHMENTS WHERE MON$SYSTEM_FLAG = 0 AND "
                            "MON$ATTACHMENT_ID <> CURRENT_CONNECTION"));
    q.ExecQuery();
    const qint64 n = q.Fields(0)->AsInt64();
    q.Close();
    tr.Commit();
    return n;
}

QStringList YenidenKurulacakIndeksler(fb::Database& Db) {
    QStringList adlar;
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    fb::Statement q(&Db, &tr);
    q.SetSQL(QStringLiteral("SELECT RDB$INDEX_NAME FROM RDB$INDICES WHERE RDB$SYSTEM_FLAG IS NULL OR "
                            "RDB$SYSTEM_FLAG = 0 ORDER BY RDB$FOREIGN_KEY NULLS FIRST"));
    q.ExecQuery();
    for (; !q.Eof(); q.Next()) {
        const QString ad = q.Fields(0)->AsString().trimmed();
        if (!ad.contains(QStringLiteral("RDB$PRIMARY"))) adlar << ad;
    }
    q.Close();
    tr.Commit();
    return adlar;
}

bool IndeksDurumuAyarla(fb::Database& Db, const QString& Ad, bool Aktif) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::WriteParams();
    tr.StartTransaction();
    try {
        // Only names read from the catalogue reach the statement, quoted as identifiers.
        Db.ExecuteImmediate(QStringLiteral("ALTER INDEX \"%1\" %2")
                                .arg(QString(Ad).replace(u'"', QStringLiteral("\"\"")),
                                     Aktif ? QStringLiteral("ACTIVE") : QStringLiteral("INACTIVE")),
                            &tr);
        tr.Commit();
        return true;
    } catch (const std::exception&) {
        if (tr.InTransaction()) tr.Rollback();
        return false;
    }
}

} // namespace VeritabaniDenetimi
