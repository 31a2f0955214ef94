/*
 * Turns a slip filter into one bound query on ISLEMLISTE and reads the result into header records.
 * IslemKodlari picks the slip kinds, BordroSorgusu builds the text and parameters around them, and
 * Bordrolar runs it through the row reader shared with the document pickers. Nothing is kept
 * between calls, so the query can be built without a database.
 */
#include "modules/cheques/KambiyoBordroListesi.h"

#include "modules/documents/BelgeKayitlari.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <QStringList>

namespace KambiyoBordroListesi {

using KambiyoBordrosu::TSecimSorgusu;

std::vector<int> IslemKodlari(const TBordroSuzgeci& S) {
    const std::vector<int> alinan = S.Senet
                                        ? std::vector<int>{37, 38, 39, 40, 41, 42, 43, 44, 45, 50, 71, 93}
                                        : std::vector<int>{25, 26, 27, 28, 29, 30, 31, 32, 33, 49, 69, 92};
    const std::vector<int> verilen =
        S.Senet ? std::vector<int>{46, 47, 48, 72} : std::vector<int>{34, 35, 36, 70};
    // True when both sides are ticked and also when neither is, so the kind list is never empty
    // and the IN clause stays valid SQL. A cheque filter with both off gives 12 + 4 = 16 codes.
    const bool ikisi = S.Alinan == S.Verilen;
    std::vector<int> r;
    if (S.Alinan || ikisi) r.insert(r.end(), alinan.begin(), alinan.end());
    if (S.Verilen || ikisi) r.insert(r.end(), verilen.begin(), verilen.end());
    return r;
}

TSecimSorgusu BordroSorgusu(const TBordroSuzgeci& S) {
    TSecimSorgusu r;
    QStringList kodlar;
    for (int k : IslemKodlari(S))
        kodlar << QString::number(k);
    // The kinds are the program's own numbers, not input.
    QStringList k{QStringLiteral("ISLEM_KODU IN (%1)").arg(kodlar.join(QStringLiteral(", ")))};
    if (!S.CariKod.trimmed().isEmpty()) {
        k << QStringLiteral("CARI_KOD = :pCariKodu");
        r.Parametreler << qMakePair(QStringLiteral("pCariKodu"), QVariant(S.CariKod.trimmed()));
    }
    // An empty date adds neither condition nor parameter, which keeps the two lists in step. The
    // value goes in as a QDate, the type SorguyuBagla binds as a date; both limits are inclusive.
    const auto tarih = [&](TDateTime T, const char* Kosul, const char* Ad) {
        if (T.isEmpty()) return;
        k << QString::fromLatin1(Kosul);
        r.Parametreler << qMakePair(QString::fromLatin1(Ad), QVariant(T.toQDate()));
    };
    tarih(S.Tarih1, "TARIH >= :pTarih1", "pTarih1");
    tarih(S.Tarih2, "TARIH <= :pTarih2", "pTarih2");
    tarih(S.Vade1, "VADE >= :pVade1", "pVade1");
    tarih(S.Vade2, "VADE <= :pVade2", "pVade2");
    r.Sql = QStringLiteral("SELECT * FROM ISLEMLISTE WHERE ") + k.join(QStringLiteral(" AND ")) +
            QStringLiteral(" ORDER BY TARIH DESC, ISLEM_ID DESC");
    return r;
}

std::vector<OrtakIslemler::TIslemListesiKaydi> Bordrolar(fb::Database& Db, const TBordroSuzgeci& S) {
    std::vector<OrtakIslemler::TIslemListesiKaydi> r;
    KambiyoBordrosu::SorguSatirlariniOku(Db, BordroSorgusu(S), [&r](fb::Statement& q) {
        OrtakIslemler::TIslemListesiKaydi k;
        OrtakIslemler::SatiriKaydaOku(q, OrtakIslemler::IslemListesiAlanlari(), k);
        r.push_back(std::move(k));
    });
    return r;
}

} // namespace KambiyoBordroListesi
