/*
 * Reads bank accounts and loan instalments straight from the tables and changes one thing only,
 * the mark on an instalment. Account balances are not taken from a stored total: Hesaplar adds
 * them up from the ISLEMLER rows each time it runs. Taksitler leaves the decoding of a BANKA_KREDI
 * row to KrediHesaplama, so both modules fill a plan row the same way. The ID found in such a row
 * is what DurumYaz expects. The functions share no state beyond the database passed in.
 */
#include "modules/finance/KrediHesaplari.h"

#include "modules/common/AlanOkuma.h"
#include "modules/common/SorguKapsami.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

namespace KrediHesaplari {

using namespace AlanOkuma;

std::vector<THesapSatiri> Hesaplar(fb::Database& Db, TDateTime BakiyeTarihi, const QString& Pasif,
                                   const QString& BankaAdi) {
    const bool tarihli = !BakiyeTarihi.isEmpty();
    // The balance is debits minus credits, so debits of 200 against credits of 1000 give -800.
    // Local and foreign sums are both worked out per account, and PARA_BIRIMI above 0 picks the
    // foreign one. The LEFT JOIN keeps accounts without any movement in the list.
    QString sql = QStringLiteral(
        "SELECT B.KODU, B.BANKA_ADI, B.RUMUZ, B.PARA_BIRIMI, B.HESAP_TIPI, "
        "CASE WHEN COALESCE(B.PARA_BIRIMI, 0) > 0 THEN H.BAKIYE_DOVIZ ELSE H.BAKIYE END AS BAKIYE "
        "FROM BANKALAR B LEFT JOIN (SELECT I.BANKA_KOD, "
        "SUM(COALESCE(I.BORC, 0)) - SUM(COALESCE(I.ALACAK, 0)) AS BAKIYE, "
        "SUM(COALESCE(I.DOVIZLI_BORC, 0)) - SUM(COALESCE(I.DOVIZLI_ALACAK, 0)) AS BAKIYE_DOVIZ "
        "FROM ISLEMLER I WHERE I.TABLO_KODU = 5 AND I.ISLEM_KODU <> 66");
    // The date limit belongs inside the sub-select: it narrows the movements that are summed, not
    // the accounts that are listed.
    if (tarihli) sql += QStringLiteral(" AND I.TARIH <= :TAR1");
    sql += QStringLiteral(" GROUP BY I.BANKA_KOD) H ON H.BANKA_KOD = B.KODU WHERE B.HESAP_TIPI IN (3, 4, 6)");
    // An account whose PASIF is null counts as "F", in use.
    if (!Pasif.isEmpty()) sql += QStringLiteral(" AND COALESCE(B.PASIF, 'F') = :PASIF");
    if (!BankaAdi.trimmed().isEmpty()) sql += QStringLiteral(" AND COALESCE(B.BANKA_ADI, '') = :BANKAADI");
    sql += QStringLiteral(" ORDER BY B.BANKA_ADI, B.PARA_BIRIMI, B.HESAP_TIPI, B.KODU");

    std::vector<THesapSatiri> r;
    OrtakIslemler::TSorguKapsami::TOkuma okuma(Db);
    fb::Statement& q = okuma.Q;
    q.SetSQL(sql);
    // Each parameter exists only if its condition was added above, so these tests must stay the
    // same as those that built the text.
    if (tarihli) q.ParamByName(QStringLiteral("TAR1"))->SetAsDate(BakiyeTarihi);
    if (!Pasif.isEmpty()) q.ParamByName(QStringLiteral("PASIF"))->SetAsString(Pasif);
    if (!BankaAdi.trimmed().isEmpty())
        q.ParamByName(QStringLiteral("BANKAADI"))->SetAsString(BankaAdi.trimmed());
    q.ExecQuery();
    for (; !q.Eof(); q.Next()) {
        THesapSatiri s;
        s.Kodu = KirpikMetin(q, "KODU");
        s.BankaAdi = KirpikMetin(q, "BANKA_ADI");
        s.Rumuz = KirpikMetin(q, "RUMUZ");
        s.ParaBirimi = Tamsayi(q, "PARA_BIRIMI");
        s.HesapTipi = Tamsayi(q, "HESAP_TIPI");
        s.Bakiye = Para(q, "BAKIYE");
        r.push_back(s);
    }
    return r;
}

// A blank code gives an empty list without a query. The query sets no order, so a caller that
// needs the rows by instalment number has to sort them.
std::vector<KrediHesaplama::TTaksitSatiri> Taksitler(fb::Database& Db, const QString& KrediKodu) {
    std::vector<KrediHesaplama::TTaksitSatiri> r;
    if (KrediKodu.trimmed().isEmpty()) return r;
    OrtakIslemler::TSorguKapsami::TOkuma okuma(Db);
    fb::Statement& q = okuma.Q;
    q.SetSQL(QStringLiteral("SELECT * FROM BANKA_KREDI WHERE KREDI_KODU = :KREDIKODU"));
    q.ParamByName(QStringLiteral("KREDIKODU"))->SetAsString(KrediKodu.trimmed());
    q.ExecQuery();
    for (; !q.Eof(); q.Next()) {
        r.push_back(KrediHesaplama::TaksitSatiriOku(q));
    }
    return r;
}

// An ID of 0 belongs to a plan row that was not saved yet, so there is nothing to mark.
bool DurumYaz(fb::Database& Db, int TaksitID, int Durum) {
    if (TaksitID == 0) return false;
    OrtakIslemler::TSorguKapsami::TYazma yazma(Db);
    fb::Statement q(&Db, &yazma.Tr);
    q.SetSQL(QStringLiteral("UPDATE BANKA_KREDI SET DURUM = :DURUM WHERE ID = :ID"));
    q.ParamByName(QStringLiteral("DURUM"))->SetAsInteger(Durum);
    q.ParamByName(QStringLiteral("ID"))->SetAsInteger(TaksitID);
    q.ExecQuery();
    // Firebird counts the rows matched, so writing the mark a row already has still returns true.
    const bool oldu = q.RowsAffected() > 0;
    q.Close();
    yazma.Onayla();
    return oldu;
}

} // namespace KrediHesaplari
