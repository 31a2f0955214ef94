/*
 * Runs the small queries a document's header needs beside the document itself and names the data
 * sets of a printed voucher. The two query reads pass nullptr for the transaction and close their
 * query with Bitir once the rows are taken. The one write opens a writing scope, runs its query in
 * that scope's transaction and commits with Onayla.
 */
#include "modules/documents/BelgeBaslikVerileri.h"

#include "modules/common/BaskiVerileri.h"
#include "modules/common/KullaniciAdlari.h"
#include "modules/common/SorguKapsami.h"
#include "modules/documents/BelgeYazici.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

namespace BelgeBaslikVerileri {

QStringList CariAdresKodlari(fb::Database& Db, const QString& CariKodu, bool KodSirasiyla) {
    QStringList kodlar;
    // An empty account code gives an empty list without asking the database.
    if (CariKodu.isEmpty()) return kodlar;
    OrtakIslemler::TSorguKapsami q(Db, nullptr,
                                   KodSirasiyla ? QStringLiteral("SELECT ADRES_KODU FROM CARI_ADRES WHERE "
                                                                 "CARI_KODU = :KOD ORDER BY ADRES_KODU")
                                                : QStringLiteral("SELECT ADRES_KODU FROM CARI_ADRES WHERE "
                                                                 "CARI_KODU = :KOD"));
    q.St().ParamByName(QStringLiteral("KOD"))->SetAsString(CariKodu);
    q.Calistir();
    while (!q.St().Eof()) {
        kodlar << q.St().Fields(0)->AsString().trimmed();
        q.St().Next();
    }
    q.Bitir();
    return kodlar;
}

bool PlasiyerVar(fb::Database& Db, const QString& Kodu) {
    OrtakIslemler::TSorguKapsami q(Db, nullptr,
                                   QStringLiteral("SELECT FIRST 1 KODU FROM PLASIYER WHERE KODU = :KOD"));
    q.St().ParamByName(QStringLiteral("KOD"))->SetAsString(Kodu);
    q.Calistir();
    // FIRST 1 stops at one row, so not being at the end means the code exists; this is read before
    // Bitir closes the query.
    const bool var = !q.St().Eof();
    q.Bitir();
    return var;
}

void CariEFaturaTabiYaz(fb::Database& Db, const QString& CariKodu, bool Tabi) {
    OrtakIslemler::TSorguKapsami::TYazma yazma(Db);
    fb::Transaction& tr = yazma.Tr;
    {
        // The query has a block of its own so that it is gone before Onayla commits. A code that
        // matches no account changes no row and raises no error here.
        OrtakIslemler::TSorguKapsami q(
            Db, &tr, QStringLiteral("UPDATE CARI SET EFATURA_TABI = :TABI WHERE KODU = :KODU"));
        q.St()
            .ParamByName(QStringLiteral("TABI"))
            ->SetAsString(Tabi ? QStringLiteral("T") : QStringLiteral("F"));
        q.St().ParamByName(QStringLiteral("KODU"))->SetAsString(CariKodu);
        q.Calistir();
    }
    yazma.Onayla();
}

QString KullaniciAdiSoyadi(fb::Database& Yonetim, const QString& KullaniciKodu) {
    // An empty optional is what brings the code itself back.
    return OrtakIslemler::KullaniciAdi(Yonetim, KullaniciKodu).value_or(KullaniciKodu);
}

void RaporVeriKumeleriniEkle(OrtakIslemler::TBaskiVerileri& Veriler) {
    Veriler.Ekle(QStringLiteral("Liste"),
                 QStringLiteral("SELECT * FROM V_ISLEMLISTE WHERE ISLEM_ID = :ISLEMID"));
    Veriler.Ekle(QStringLiteral("Detay"), QStringLiteral("SELECT * FROM ISLEMLER WHERE ISLEM_ID = :ISLEMID"));
}

} // namespace BelgeBaslikVerileri
