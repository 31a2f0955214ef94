#include "modules/common/Ortak.h"

#include "core/db/MurvaField.h"
#include "core/lib/KitaplikOturum.h"
#include "core/schema/VeriTasarimi.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/Statement.h"

namespace OrtakIslemler {

TOrtakErisimi Ortak;

TOrtakErisimi::operator TOrtak*() const {
    return static_cast<TOrtak*>(Kitaplik::Oturum().OrtakVeriModulu);
}

TOrtakErisimi& TOrtakErisimi::operator=(TOrtak* Modul) {
    Kitaplik::Oturum().OrtakVeriModulu = Modul;
    return *this;
}

namespace {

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

const char* const ToplamlarSql =
    "SELECT ISLEM_ID, TARIH, ISLEM_TURU, BELGE_NO, SUM(ROUND(BORC, 2)) AS BorcToplami, "
    "SUM(ROUND(ALACAK, 2)) AS AlacakToplami, ROUND(SUM(ROUND(BORC, 2)) - SUM(ROUND(ALACAK, 2)), 2) AS Fark "
    "FROM MUHFISI WHERE ISLEM_ID = :ISLEMID GROUP BY ISLEM_ID, TARIH, ISLEM_TURU, BELGE_NO "
    "HAVING ROUND(SUM(ROUND(BORC, 2)) - SUM(ROUND(ALACAK, 2)), 2) <> 0";

const char* const HesapKoduSql =
    "SELECT * FROM MUHFISI WHERE ISLEM_ID = :ISLEMID AND (HESAP_KODU IS NULL OR TRIM(HESAP_KODU) = '')";

// Closes and opens again, so the next read shows the rows as they are now.
void YenidenAc(fb::FbDataSet& Ds) {
    if (Ds.Active()) Ds.Close();
    Ds.Open();
}

} // namespace

TOrtak::TOrtak(VeriTasarimi::TVeriTAsarimi* FirmaYili, fb::Database* Yonetim, QObject* Owner)
    : QObject(Owner), Raporlar(FirmaYili ? FirmaYili->GetDefaultDatabase() : nullptr, taOrtak),
      Secimler(FirmaYili) {
    fb::Database* db = FirmaYili ? FirmaYili->GetDefaultDatabase() : nullptr;
    taOrtak.SetDefaultDatabase(db);
    taOrtak.TRParams = fb::Transaction::WriteParams();
    taYonetim.SetDefaultDatabase(Yonetim);
    taYonetim.TRParams = fb::Transaction::ReadParams();

    auto bagla = [&](fb::FbDataSet& ds, const QString& sql) {
        ds.SetDatabase(db);
        ds.SetTransaction(&taOrtak);
        ds.SetUpdateTransaction(&taOrtak);
        ds.SelectSQL = sql;
    };
#define KV_X(ad, sql) bagla(ad, QString::fromUtf8(sql));
    KV_ORTAK_CALISMA(KV_X)
#undef KV_X
    // The save chain writes through these three: their modify statements follow the table.
    for (auto [ds, tablo] : {std::pair{&dsIslem, "ISLEMLER"}, std::pair{&dsIslemListesi, "ISLEMLISTE"},
                             std::pair{&dsKambiyo, "KAMBIYO"}}) {
        ds->AutoUpdateOptions.UpdateTableName = QString::fromLatin1(tablo);
        ds->AutoUpdateOptions.KeyFields = QStringLiteral("ID");
        ds->AutoUpdateOptions.AutoReWriteSqls = true;
    }

    bagla(dsCariBakiyeBul, QString::fromLatin1(CariBakiyeSql));
    bagla(dsUyeBakiyeBul, QString::fromLatin1(UyeBakiyeSql));
    bagla(dsRiskDurumu, QString::fromLatin1(RiskSql));
    bagla(dsToplamlar, QString::fromLatin1(ToplamlarSql));
    bagla(dsHesapKodu, QString::fromLatin1(HesapKoduSql));

#define KV_X(ad, tur)                                                                                        \
    bagla(ad, QStringLiteral("SELECT * FROM GRUPLAR WHERE GRUP_TURU = %1").arg(tur));                        \
    so##ad.SetDataSet(&ad);
    KV_ORTAK_GRUP(KV_X)
#undef KV_X
#define KV_X(ad, tur)                                                                                        \
    bagla(ad, QStringLiteral("SELECT ID, GRUP_KODU, GRUP_ADI FROM GRUPLAR WHERE GRUP_TURU = %1").arg(tur));  \
    so##ad.SetDataSet(&ad);
    KV_ORTAK_CARI_OZEL(KV_X)
#undef KV_X
#define KV_X(ad, sql)                                                                                        \
    bagla(ad, QString::fromUtf8(sql));                                                                       \
    so##ad.SetDataSet(&ad);
    KV_ORTAK_LISTE(KV_X)
#undef KV_X
    // The user list never carries the password column.
    tbKullanicilar.SetDatabase(Yonetim);
    tbKullanicilar.SetTransaction(&taYonetim);
    tbKullanicilar.SelectSQL = QStringLiteral("SELECT KOD, ADI_SOYADI FROM KULLANICILAR");
    sotbKullanicilar.SetDataSet(&tbKullanicilar);
}

TOrtak::~TOrtak() {
    if (Ortak == this) Ortak = nullptr;
    for (fb::Transaction* t : {&taOrtak, &taYonetim})
        try {
            if (t->InTransaction()) t->Rollback();
        } catch (const std::exception&) {
            // a lost connection: the transaction is gone with it
        }
}

Currency TOrtak::CariRiskToplami(const QString& CariKodu) {
    if (dsRiskDurumu.Active()) dsRiskDurumu.Close();
    dsRiskDurumu.ParamByName(QStringLiteral("pCARIKODU"))->SetAsString(CariKodu);
    dsRiskDurumu.Open();
    if (dsRiskDurumu.IsEmpty()) return Currency();
    Currency toplam;
    for (const char* ad : {"ACIKHESAP", "CEKSENET", "KARCEKSENET", "FATURALANMAMIS"}) {
        TField* f = dsRiskDurumu.FieldByName(QString::fromLatin1(ad));
        if (!f->IsNull()) toplam += f->AsCurrency();
    }
    return toplam;
}

std::vector<fb::FbDataSet*> TOrtak::LookupKumeleri(uint32_t Bit) {
    switch (Bit) {
    case lbCariIsimListesi:
        return {&dsCariIsimListesi};
    case lbOzelKodlar:
        return {&dsOzelKodlar1, &dsOzelKodlar2, &dsOzelKodlar3, &dsOzelKodlar4, &dsOzelKodlar5,
                &dsOzelKodlar6, &dsOzelKodlar7, &dsOzelKodlar8, &dsOzelKodlar9, &dsOzelKodlar10};
    case lbDepolar:
        return {&dsDepolar};
    case lbKasaIsimleri:
        return {&dsKasaIsimleri};
    case lbBankaIsimleri:
        return {&dsBankaIsimleri};
    case lbStokIsimleri:
        return {&dsStokIsimleri};
    case lbGiderler:
        return {&dsGiderler};
    case lbGelir:
        return {&dsGelir};
    case lbUyeGruplar:
        return {&dsUyeGruplar};
    case lbCariGruplar:
        return {&dsCariGruplar};
    case lbCariBolgeler:
        return {&dsCariBolgeler};
    case lbHesapPlaniIsimleri:
        return {&dsHesapPlaniIsimleri};
    case lbStokGrupIsimleri:
        return {&dsStokGrupIsimleri};
    case lbApartmanGrupIsimleri:
        return {&dsApartmanGrupIsimleri};
    case lbSevkiyatTuru:
        return {&dsSevkiyatTuru};
    case lbOdemeSekli:
        return {&dsOdemeSekli};
    case lbKullanicilar:
        return {&tbKullanicilar};
    case lbUyeOzelKodlar:
        return {&dsUyeOzelOzelKod1, &dsUyeOzelOzelKod2, &dsUyeOzelOzelKod3,
                &dsUyeOzelOzelKod4, &dsUyeOzelOzelKod5, &dsUyeOzelOzelKod6};
    case lbCariOzelKodlar:
        return {&dsCariOzelKod1, &dsCariOzelKod2, &dsCariOzelKod3, &dsCariOzelKod4};
    default:
        return {};
    }
}

void TOrtak::LookupVerileriniYenile(uint32_t Maske) {
    // Both transactions read committed rows, so a list opened again sees other users' work.
    for (int b = 0; b < 19; ++b)
        if (Maske & (1u << b))
            for (fb::FbDataSet* ds : LookupKumeleri(1u << b))
                if (ds->GetDatabase()) YenidenAc(*ds);
}

} // namespace OrtakIslemler
