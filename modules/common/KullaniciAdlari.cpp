/*
 * Reads users in ID order into a hash from trimmed code to trimmed name, and turns a record's code
 * into display text through that hash. The lookup of a single code shares the reader, so both
 * follow one rule for duplicates and blank names.
 */
#include "modules/common/KullaniciAdlari.h"

#include "modules/common/AlanOkuma.h"
#include "modules/common/SorguKapsami.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <QSet>

namespace OrtakIslemler {

namespace {

// The first user of each code (or of the one code), by ID; names trimmed, empty ones dropped.
QHash<QString, QString> Oku(fb::Database& Yonetim, const QString* KullaniciKodu) {
    QHash<QString, QString> r;
    QSet<QString> gorulen;
    OrtakIslemler::TSorguKapsami::TOkuma o(Yonetim);
    fb::Statement& q = o.Q;
    q.SetSQL(
        KullaniciKodu
            ? QStringLiteral("SELECT FIRST 1 KOD, ADI_SOYADI FROM KULLANICILAR WHERE KOD = :KOD ORDER BY ID")
            : QStringLiteral("SELECT KOD, ADI_SOYADI FROM KULLANICILAR ORDER BY ID"));
    if (KullaniciKodu) q.ParamByName(QStringLiteral("KOD"))->SetAsString(*KullaniciKodu);
    q.ExecQuery();
    for (; !q.Eof(); q.Next()) {
        const QString kod = AlanOkuma::KirpikMetin(q.Fields(0));
        if (gorulen.contains(kod)) continue;
        // Marked before the name is checked: if the first user of a code is nameless and a later
        // one is named, the code still gets no entry.
        gorulen.insert(kod);
        const QString ad = AlanOkuma::KirpikMetin(q.Fields(1));
        if (!ad.isEmpty()) r.insert(kod, ad);
    }
    return r;
}

} // namespace

QHash<QString, QString> KullaniciAdlari(fb::Database& Yonetim) {
    return Oku(Yonetim, nullptr);
}

std::optional<QString> KullaniciAdi(fb::Database& Yonetim, const QString& KullaniciKodu) {
    const QHash<QString, QString> r = Oku(Yonetim, &KullaniciKodu);
    if (r.isEmpty()) return std::nullopt;
    // FIRST 1 leaves at most one entry; its key is trimmed and may differ from KullaniciKodu, so
    // the value is taken without a lookup.
    return r.cbegin().value();
}

QString KullaniciGorunumu(const QHash<QString, QString>& Adlar, const QString& KullaniciKodu) {
    return Adlar.value(KullaniciKodu.trimmed(), KullaniciKodu);
}

} // namespace OrtakIslemler
