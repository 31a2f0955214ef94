/*
 * Answers from the cache where it can and otherwise runs the table's kept statement; the object
 * holds references only, so the database and the transaction must outlive it.
 */
#include "modules/stock/belgeler/KartSatirlari.h"

#include "modules/common/AlanOkuma.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

namespace StokBelgeKartlari {

TKartSatirlari::TKartSatirlari(fb::Database& Db, fb::Transaction& Tr) : fDb(Db), fTr(Tr) {}

// Defined here because destroying the statements needs their complete type, which the header only
// declares.
TKartSatirlari::~TKartSatirlari() = default;

QStringList TKartSatirlari::Oku(const QString& Tablo, const QString& Sql, const QString& Kod, int Sutun) {
    const QString anahtar = Tablo + u'\x1f' + Kod;
    if (const auto i = fOnbellek.constFind(anahtar); i != fOnbellek.constEnd()) return *i;
    QStringList r;
    for (int k = 0; k < Sutun; ++k)
        r << QString();
    std::unique_ptr<fb::Statement>& q = fKomutlar[Tablo];
    // The text is set on a table's first read only, so every call for one Tablo must bring the
    // same Sql.
    if (!q) {
        q = std::make_unique<fb::Statement>(&fDb, &fTr);
        q->SetSQL(Sql);
    }
    q->ParamByName(QStringLiteral("KOD"))->SetAsString(Kod);
    q->ExecQuery();
    if (!q->Eof())
        for (int k = 0; k < Sutun; ++k)
            r[k] = AlanOkuma::KirpikMetin(q->Fields(k));
    q->Close();
    // A card that was not found is remembered too, as empty texts.
    fOnbellek.insert(anahtar, r);
    return r;
}

} // namespace StokBelgeKartlari
