/*
 * Checks typed text against two name lists in the database and reads those lists out for picking.
 * One small table maps each list to its table, its key column and the columns to read. The
 * existence check and the row reader both build their SQL from it, so the column that is checked
 * also sorts the rows. The captions are kept apart from that table and have to match the number
 * and order of the columns read.
 */
#include "modules/cheques/KambiyoSecimleri.h"

#include "modules/common/SorguKapsami.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"

namespace KambiyoSecimleri {

namespace {

struct TListeTanimi {
    const char* Tablo;
    const char* Sutun;
    const char* Sutunlar; // read into the rows, the name first
};
const TListeTanimi& Tanim(TSecimListesi Liste) {
    static const TListeTanimi kTanimlar[] = {
        {"BANKA_LISTE", "BANKA_KISAADI", "BANKA_KISAADI, BANKA_UNVANI"},
        {"ILILCE", "ILILCE", "ILILCE"},
    };
    // A list other than slKesideYeri gets the bank entry.
    return kTanimlar[Liste == slKesideYeri ? 1 : 0];
}

} // namespace

bool Gecerli(fb::Database& Db, TSecimListesi Liste, const QString& Metin) {
    const QString metin = Metin.trimmed();
    // Blank text, or text of spaces only, passes without a query.
    if (metin.isEmpty()) return true;
    const TListeTanimi& t = Tanim(Liste);
    OrtakIslemler::TSorguKapsami::TOkuma okuma(Db);
    fb::Statement& q = okuma.Q;
    // Table and column names cannot be bound, so they come from the constant table; the text
    // itself goes in as a parameter.
    q.SetSQL(QStringLiteral("SELECT FIRST 1 1 FROM %1 WHERE %2 = :pMetin")
                 .arg(QLatin1String(t.Tablo), QLatin1String(t.Sutun)));
    q.ParamByName(QStringLiteral("pMetin"))->SetAsString(metin);
    q.ExecQuery();
    return !q.Eof();
}

QList<QStringList> Satirlar(fb::Database& Db, TSecimListesi Liste) {
    const TListeTanimi& t = Tanim(Liste);
    const QString sql = QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                            .arg(QLatin1String(t.Sutunlar), QLatin1String(t.Tablo), QLatin1String(t.Sutun));
    QList<QStringList> r;
    OrtakIslemler::SatirlariOku(Db, sql, {}, [&r](fb::Statement& q) {
        QStringList s;
        for (int i = 0; i < q.FieldCount(); ++i)
            s << q.Fields(i)->AsString().trimmed();
        r << s;
    });
    return r;
}

QStringList Basliklar(TSecimListesi Liste) {
    if (Liste == slKesideYeri) return {QStringLiteral("İl / İlçe")};
    return {QStringLiteral("Banka Kısa Adı"), QStringLiteral("Banka Ünvanı")};
}

QString Baslik(TSecimListesi Liste) {
    return Liste == slKesideYeri ? QStringLiteral("İL / İLÇE LİSTESİ") : QStringLiteral("BANKALAR LİSTESİ");
}

} // namespace KambiyoSecimleri
