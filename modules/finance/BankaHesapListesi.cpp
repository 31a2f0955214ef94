/*
 * Lists the bank accounts that pass the filters, each with its balance and usable credit. Two
 * reads share one transaction: Bakiyeler first sums the postings of all accounts into a hash, then
 * the account query runs and each of its rows looks its sums up by code. The code is trimmed on
 * both sides, which the lookup depends on. The filters narrow only the second read, so the hash
 * may hold accounts the list leaves out.
 */
#include "modules/finance/BankaHesapListesi.h"

#include "modules/common/AlanOkuma.h"
#include "modules/common/SorguKapsami.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/types/DateTime.h"
#include "platform/types/Variant.h"

#include <QHash>
#include <QStringList>

namespace BankaHesapListesi {

namespace {

// Debit less credit, so a positive figure is a debit balance; TL comes from the local columns,
// Doviz from the DOVIZLI_ ones.
struct TBakiye {
    Currency TL, Doviz;
};

// Balances per account over its bank rows of documents that are not deleted, up to the date when
// one is given, summed once in one grouped pass: joined to the accounts, the grouping would run
// again for every account.
QHash<QString, TBakiye> Bakiyeler(fb::Database& Db, fb::Transaction& Tr, const QDate& Tarih) {
    fb::Statement q(&Db, &Tr);
    // COALESCE stands inside the sums so that an account whose rows are all NULL on one side still
    // gets a number: debits of 300 with no credit give 300, where a NULL sum would make the whole
    // difference NULL.
    q.SetSQL(QStringLiteral("SELECT BANKA_KOD, SUM(COALESCE(BORC, 0)) - SUM(COALESCE(ALACAK, 0)), "
                            "SUM(COALESCE(DOVIZLI_BORC, 0)) - SUM(COALESCE(DOVIZLI_ALACAK, 0)) FROM ISLEMLER "
                            "WHERE TABLO_KODU = 5 AND ISLEM_KODU <> 66%1 GROUP BY BANKA_KOD")
                 .arg(Tarih.isValid() ? QStringLiteral(" AND TARIH <= :TAR1") : QString()));
    // The parameter exists only when the date condition was put into the text, so the same test
    // guards both places.
    if (Tarih.isValid()) q.ParamByName(QStringLiteral("TAR1"))->SetAsDate(TDateTime::fromQDate(Tarih));
    QHash<QString, TBakiye> r;
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        // Rows without a bank code form a group of their own, which belongs to no account.
        if (q.Fields(0)->IsNull()) continue;
        r.insert(q.Fields(0)->AsString().trimmed(), {q.Fields(1)->AsCurrency(), q.Fields(2)->AsCurrency()});
    }
    q.Close();
    return r;
}

// The accounts that pass the filters with their group names.
const QString& Sorgu() {
    // A filter bound as null makes its CAST ... IS NULL half true and lets every account through;
    // the CAST gives the parameter a type that a bare IS NULL would not. A NULL or blank PASIF
    // counts as 'F', a NULL HESAP_TIPI as 0. The group tables are left joined, so an account with
    // no group, or with a code that is not registered, stays in the list with an empty name.
    static const QString s =
        QStringList{
            QStringLiteral(
                "SELECT K.*, G.GRUP_ADI, O1.GRUP_ADI AS OZEL_KOD1_ADI, O2.GRUP_ADI AS OZEL_KOD2_ADI,"),
            QStringLiteral("O3.GRUP_ADI AS OZEL_KOD3_ADI, O4.GRUP_ADI AS OZEL_KOD4_ADI FROM BANKALAR K"),
            QStringLiteral("LEFT JOIN GRUPLAR G ON G.GRUP_TURU = 0 AND G.GRUP_KODU = K.GRUP_KODU"),
            QStringLiteral("LEFT JOIN GRUPLAR O1 ON O1.GRUP_TURU = 45 AND O1.GRUP_KODU = K.OZEL_KOD1"),
            QStringLiteral("LEFT JOIN GRUPLAR O2 ON O2.GRUP_TURU = 46 AND O2.GRUP_KODU = K.OZEL_KOD2"),
            QStringLiteral("LEFT JOIN GRUPLAR O3 ON O3.GRUP_TURU = 47 AND O3.GRUP_KODU = K.OZEL_KOD3"),
            QStringLiteral("LEFT JOIN GRUPLAR O4 ON O4.GRUP_TURU = 48 AND O4.GRUP_KODU = K.OZEL_KOD4"),
            QStringLiteral(
                "WHERE (COALESCE(NULLIF(K.PASIF, ''), 'F') = :PASIF OR CAST(:PASIF AS VARCHAR(1)) IS NULL)"),
            QStringLiteral(
                "AND (COALESCE(K.HESAP_TIPI, 0) = :HESAPTIPI OR CAST(:HESAPTIPI AS INTEGER) IS NULL)"),
            QStringLiteral(
                "AND (COALESCE(K.BANKA_ADI, '') = :BANKAADI OR CAST(:BANKAADI AS VARCHAR(100)) IS NULL)"),
            QStringLiteral("ORDER BY K.BANKA_ADI COLLATE PXW_TURK, K.PARA_BIRIMI, K.HESAP_TIPI"),
        }
            .join(u'\n');
    return s;
}

} // namespace

QList<TBankaSatiri> Listele(fb::Database& Db, const TFiltre& Filtre) {
    OrtakIslemler::TSorguKapsami::TOkuma okuma(Db);
    fb::Transaction& tr = okuma.Tr;
    // Read to the end and closed before the account query opens, so the loop below needs no
    // further query for each account.
    const QHash<QString, TBakiye> bakiyeler = Bakiyeler(Db, tr, Filtre.BakiyeTarihi);
    fb::Statement q(&Db, &tr);
    q.SetSQL(Sorgu());
    if (Filtre.Pasif.isEmpty())
        q.ParamByName(QStringLiteral("PASIF"))->SetAsVariant(Variant::null());
    else
        q.ParamByName(QStringLiteral("PASIF"))->SetAsString(Filtre.Pasif);
    // Only a negative kind means no filter, because 0 is a real account kind; the two text filters
    // use the empty text for the same purpose.
    if (Filtre.HesapTipi < 0)
        q.ParamByName(QStringLiteral("HESAPTIPI"))->SetAsVariant(Variant::null());
    else
        q.ParamByName(QStringLiteral("HESAPTIPI"))->SetAsInteger(Filtre.HesapTipi);
    // The name is compared whole, not searched: part of a bank's name finds nothing.
    if (Filtre.BankaAdi.isEmpty())
        q.ParamByName(QStringLiteral("BANKAADI"))->SetAsVariant(Variant::null());
    else
        q.ParamByName(QStringLiteral("BANKAADI"))->SetAsString(Filtre.BankaAdi);
    q.ExecQuery();
    using namespace AlanOkuma;
    QList<TBankaSatiri> r;
    while (!q.Eof()) {
        TBankaSatiri s;
        s.ID = Tamsayi(q, "ID");
        s.HesapTipi = Tamsayi(q, "HESAP_TIPI");
        s.ParaBirimi = Tamsayi(q, "PARA_BIRIMI");
        s.OrjinalDoviz = Tamsayi(q, "ORJINAL_DOVIZ");
        s.Kodu = KirpikMetin(q, "KODU");
        s.BankaAdi = KirpikMetin(q, "BANKA_ADI");
        s.Rumuz = KirpikMetin(q, "RUMUZ");
        s.HesapNoIban = KirpikMetin(q, "HESAP_NO_IBAN");
        s.SubeKoduAdi = KirpikMetin(q, "SUBE_KODU_ADI");
        s.GrupKodu = KirpikMetin(q, "GRUP_KODU");
        s.GrupAdi = KirpikMetin(q, "GRUP_ADI");
        s.MusteriTemsilcisi = KirpikMetin(q, "MUSTERI_TEMSILCISI");
        s.Telefon1 = KirpikMetin(q, "TELEFON1");
        s.Telefon2 = KirpikMetin(q, "TELEFON2");
        s.Faks1 = KirpikMetin(q, "FAKS1");
        s.Faks2 = KirpikMetin(q, "FAKS2");
        s.MuhasebeKodu = KirpikMetin(q, "MUHASEBE_KODU");
        s.MuhasebeVerCek = KirpikMetin(q, "MUHASEBE_VERCEK");
        s.MusteriNo = KirpikMetin(q, "MUSTERI_NO");
        s.Iban = KirpikMetin(q, "IBAN");
        s.KartAdi = KirpikMetin(q, "KART_ADI");
        s.KrediTipi = KirpikMetin(q, "KREDI_TIPI");
        s.Pasif = KirpikMetin(q, "PASIF");
        static const char* const kOzel[4] = {"OZEL_KOD1", "OZEL_KOD2", "OZEL_KOD3", "OZEL_KOD4"};
        static const char* const kOzelAdi[4] = {"OZEL_KOD1_ADI", "OZEL_KOD2_ADI", "OZEL_KOD3_ADI",
                                                "OZEL_KOD4_ADI"};
        // The four codes and their names are read by the same index, so both column arrays must
        // keep the same order.
        for (int i = 0; i < 4; ++i) {
            s.OzelKod[i] = KirpikMetin(q, kOzel[i]);
            s.OzelKodAdi[i] = KirpikMetin(q, kOzelAdi[i]);
        }
        s.OzelTarih1 = Takvim(q, "OZEL_TARIH1");
        s.OzelTarih2 = Takvim(q, "OZEL_TARIH2");
        s.AcilisTarihi = Takvim(q, "ACILIS_TARIHI");
        s.KapanisTarihi = Takvim(q, "KAPANIS_TARIHI");
        s.OzelTutar1 = Para(q, "OZEL_TUTAR1");
        s.OzelTutar2 = Para(q, "OZEL_TUTAR2");
        s.KrediLimitiNakit = Para(q, "KREDI_LIMITI_NAKIT");
        s.KrediLimitiMektup = Para(q, "KREDI_LIMITI_MEKTUP");
        s.CekSenetDepoLimiti = Para(q, "CEK_SENET_DEPO_LIMITI");
        s.HesapKesimGunu = Tamsayi(q, "HESAP_KESIM_GUNU");
        s.SonOdemeGunu = Tamsayi(q, "SON_ODEME_GUNU");
        // Uses the trimmed code read above, so Kodu must be filled before this line.
        const auto b = bakiyeler.constFind(s.Kodu);
        // Tells an account without postings from one whose postings cancel out: debit 200 and
        // credit 200 give a balance of 0 with HareketVar true. With a date given, an account whose
        // postings are all later counts as having none.
        s.HareketVar = b != bakiyeler.constEnd();
        if (s.HareketVar) {
            s.BakiyeTL = b->TL;
            s.BakiyeDoviz = b->Doviz;
        }
        // Currency 0 is the local one; other accounts show the sum of their currency columns.
        s.Tutar = s.ParaBirimi == 0 ? s.BakiyeTL : s.BakiyeDoviz;
        s.LimitVar = s.KrediLimitiNakit != Currency();
        // The balance is added with its sign: a limit of 10000 with a balance of -2500 leaves
        // 7500, with a balance of 1000 it gives 11000. The limit is thus taken to be in the same
        // currency as Tutar.
        if (s.LimitVar) s.KullanilabilirLimit = s.KrediLimitiNakit + s.Tutar;
        r << s;
        // A skipped Next would leave the loop on the same row for good.
        q.Next();
    }
    q.Close();
    return r;
}

} // namespace BankaHesapListesi
