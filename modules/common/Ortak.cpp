/*
 * Builds and tears down the shared data module. The constructor binds the data sets declared in
 * TOrtak to the firm-year database, taOrtak and a starting select; the destructor withdraws the
 * module from the session and rolls back open transactions. Ortak holds no pointer of its own but
 * reads and writes the one in the session object. The SQL constants are aggregates and checks over
 * movements and ledger rows, and CariRiskToplami runs one of them to total an account's exposure.
 */
#include "modules/common/Ortak.h"

#include "core/db/MurvaField.h"
#include "core/lib/KitaplikOturum.h"
#include "core/schema/VeriTasarimi.h"
#include "modules/common/OrtakBaglama.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/Statement.h"

namespace OrtakIslemler {

TOrtakErisimi Ortak;

// The cast is unchecked, so the session field must hold a TOrtak or nullptr; setting it through
// the assignment below ensures that by the parameter's type.
TOrtakErisimi::operator TOrtak*() const {
    return static_cast<TOrtak*>(Kitaplik::Oturum().OrtakVeriModulu);
}

TOrtakErisimi& TOrtakErisimi::operator=(TOrtak* Modul) {
    Kitaplik::Oturum().OrtakVeriModulu = Modul;
    return *this;
}

namespace {

// A negative or Null sum counts as 0 before the balance is taken: BORC 300 and ALACAK -20 give
// BAKIYE 300, not 320. BAKIYE_DOVIZ uses its sums unclipped. Without GROUP BY one row comes back
// even for an account with no movements.
const char* const CariBakiyeSql =
    "SELECT CASE WHEN SUM(BORC) > 0 THEN SUM(BORC) ELSE 0 END AS TB, "
    "CASE WHEN SUM(ALACAK) > 0 THEN SUM(ALACAK) ELSE 0 END AS TA, "
    "(CASE WHEN SUM(BORC) > 0 THEN SUM(BORC) ELSE 0 END) - (CASE WHEN SUM(ALACAK) > 0 THEN SUM(ALACAK) ELSE "
    "0 "
    "END) AS BAKIYE, COALESCE(SUM(DOVIZLI_BORC), 0) - COALESCE(SUM(DOVIZLI_ALACAK), 0) AS BAKIYE_DOVIZ "
    "FROM ISLEMLER WHERE CARI_KOD = :CariKodu AND TABLO_KODU = 1 AND ISLEM_KODU <> 66";

// A deleted document (kind 66) owes and pays nothing.
const char* const UyeBakiyeSql = "SELECT CASE WHEN SUM(BORC) > 0 THEN SUM(BORC) ELSE 0 END AS TB, "
                                 "CASE WHEN SUM(ALACAK) > 0 THEN SUM(ALACAK) ELSE 0 END AS TA, "
                                 "(CASE WHEN SUM(BORC) > 0 THEN SUM(BORC) ELSE 0 END) - (CASE WHEN "
                                 "SUM(ALACAK) > 0 THEN SUM(ALACAK) ELSE 0 "
                                 "END) AS BAKIYE FROM ISLEMLER WHERE UYE_NO = :UyeNo AND TABLO_KODU = 34 "
                                 "AND ISLEM_KODU <> 66";

// Deleted documents (kind 66) count in none of the sums.
const char* const RiskSql =
    "SELECT C.KODU, C.UNVANI, C.RISK_LIMITI, "
    "(SELECT COALESCE(SUM(COALESCE(I.BORC, 0) - COALESCE(I.ALACAK, 0)), 0) FROM ISLEMLER I "
    " WHERE I.CARI_KOD = C.KODU AND I.TABLO_KODU = 1 AND I.ISLEM_KODU <> 66) AS ACIKHESAP, "
    "(SELECT COALESCE(SUM(K.TUTAR), 0) FROM KAMBIYO K "
    " WHERE K.CARI_KOD = C.KODU AND K.SONDURUM IN (0, 2, 3, 5, 7, 9, 15)) AS CEKSENET, "
    "(SELECT COALESCE(SUM(K.TUTAR), 0) FROM KAMBIYO K "
    " WHERE K.CARI_KOD = C.KODU AND K.SONDURUM IN (4, 13)) AS KARCEKSENET, "
    "(SELECT COALESCE(SUM(L.TUTAR), 0) FROM ISLEMLISTE L "
    " WHERE L.CARI_KOD = C.KODU AND L.ISLEM_KODU = 22 AND COALESCE(L.ENTEGRE_ID, 0) <= 0) AS FATURALANMAMIS "
    "FROM CARI C WHERE C.KODU = :pCARIKODU";

// Returns rows only for a voucher that does not balance; an empty result means debit equals
// credit. Each line is rounded before summing: two lines of 10.004 count as 20.00, while rounding
// their sum would give 20.01.
const char* const ToplamlarSql =
    "SELECT ISLEM_ID, TARIH, ISLEM_TURU, BELGE_NO, SUM(ROUND(BORC, 2)) AS BorcToplami, "
    "SUM(ROUND(ALACAK, 2)) AS AlacakToplami, ROUND(SUM(ROUND(BORC, 2)) - SUM(ROUND(ALACAK, 2)), 2) AS Fark "
    "FROM MUHFISI WHERE ISLEM_ID = :ISLEMID GROUP BY ISLEM_ID, TARIH, ISLEM_TURU, BELGE_NO "
    "HAVING ROUND(SUM(ROUND(BORC, 2)) - SUM(ROUND(ALACAK, 2)), 2) <> 0";

// Finds the voucher lines without an account code, be it Null, empty or only blanks.
const char* const HesapKoduSql =
    "SELECT * FROM MUHFISI WHERE ISLEM_ID = :ISLEMID AND (HESAP_KODU IS NULL OR TRIM(HESAP_KODU) = '')";

// The firm-year database of the main window's design; none without a design.
fb::Database* firmaYiliVeritabani(VeriTasarimi::TVeriTAsarimi* Tasarim) {
    return Tasarim ? Tasarim->GetDefaultDatabase() : nullptr;
}

} // namespace

// Members are built in the order of their declaration, so both transactions exist when Lookuplar
// and Raporlar receive them. Their database and parameters are set only in the body, after those
// constructors have run.
TOrtak::TOrtak(VeriTasarimi::TVeriTAsarimi* FirmaYili, fb::Database* Yonetim, QObject* Owner)
    : QObject(Owner), Lookuplar(firmaYiliVeritabani(FirmaYili), taOrtak, Yonetim, taYonetim),
      Raporlar(firmaYiliVeritabani(FirmaYili), taOrtak), Secimler(FirmaYili) {
    fb::Database* db = firmaYiliVeritabani(FirmaYili);
    taOrtak.SetDefaultDatabase(db);
    taOrtak.TRParams = fb::Transaction::WriteParams();
    taYonetim.SetDefaultDatabase(Yonetim);
    taYonetim.TRParams = fb::Transaction::ReadParams();

    auto bagla = [&](fb::FbDataSet& ds, const QString& sql) { OrtakKumesiniBagla(ds, db, taOrtak, sql); };
// Walks the same list that declares the members, so a data set added to KV_ORTAK_CALISMA is
// declared and bound without a change here.
#define KV_X(ad, sql) bagla(ad, QString::fromUtf8(sql));
    KV_ORTAK_CALISMA(KV_X)
#undef KV_X
    // The save chain writes through these three: their modify statements follow the table.
    for (auto [ds, tablo] : {std::pair{&dsIslem, "ISLEMLER"}, std::pair{&dsIslemListesi, "ISLEMLISTE"},
                             std::pair{&dsKambiyo, "KAMBIYO"}}) {
        ds->AutoUpdateOptions.UpdateTableName = QString::fromLatin1(tablo);
        // Rows are found again by ID, so a select that replaces the designed one in these three
        // has to keep that column if it is to be written through.
        ds->AutoUpdateOptions.KeyFields = QStringLiteral("ID");
        ds->AutoUpdateOptions.AutoReWriteSqls = true;
    }

    bagla(dsCariBakiyeBul, QString::fromLatin1(CariBakiyeSql));
    bagla(dsUyeBakiyeBul, QString::fromLatin1(UyeBakiyeSql));
    bagla(dsRiskDurumu, QString::fromLatin1(RiskSql));
    bagla(dsToplamlar, QString::fromLatin1(ToplamlarSql));
    bagla(dsHesapKodu, QString::fromLatin1(HesapKoduSql));
}

TOrtak::~TOrtak() {
    // Cleared before anything is torn down, and only while it still points here, so a module set
    // in the meantime is kept.
    if (Ortak == this) Ortak = nullptr;
    for (fb::Transaction* t : {&taOrtak, &taYonetim})
        try {
            if (t->InTransaction()) t->Rollback();
        } catch (const std::exception&) {
            // a lost connection: the transaction is gone with it
        }
}

Currency TOrtak::CariRiskToplami(const QString& CariKodu) {
    // Closed first so that the next Open runs with the new account code. The data set stays open
    // after the call, on the last account asked for.
    if (dsRiskDurumu.Active()) dsRiskDurumu.Close();
    dsRiskDurumu.ParamByName(QStringLiteral("pCARIKODU"))->SetAsString(CariKodu);
    dsRiskDurumu.Open();
    if (dsRiskDurumu.IsEmpty()) return Currency();
    Currency toplam;
    // The open account may be negative and then lowers the total: -200, 500, 0 and 100 give 400.
    // RISK_LIMITI is selected too but not compared here.
    for (const char* ad : {"ACIKHESAP", "CEKSENET", "KARCEKSENET", "FATURALANMAMIS"}) {
        TField* f = dsRiskDurumu.FieldByName(QString::fromLatin1(ad));
        if (!f->IsNull()) toplam += f->AsCurrency();
    }
    return toplam;
}

} // namespace OrtakIslemler
