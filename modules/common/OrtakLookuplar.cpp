// The shared data module's look-up part: the lists' statements and their refresh.
#include "modules/common/OrtakLookuplar.h"

#include "modules/common/OrtakBaglama.h"

namespace OrtakIslemler {

namespace {

// Closes and opens again, so the next read shows the rows as they are now.
void YenidenAc(fb::FbDataSet& Ds) {
    // The close has to come first: the statement runs again only when the set is opened anew.
    if (Ds.Active()) Ds.Close();
    Ds.Open();
}

} // namespace

// Only binds: each set gets its database, transaction and statement, and each data source its set,
// but nothing is opened. The rows come with the first LookupVerileriniYenile or an Open by the
// caller. The sets are handed the addresses of both transactions, so these have to outlive this
// object.
TOrtakLookuplar::TOrtakLookuplar(fb::Database* Db, fb::Transaction& Ta, fb::Database* Yonetim,
                                 fb::Transaction& TaYonetim) {
    auto bagla = [&](fb::FbDataSet& ds, const QString& sql) { OrtakKumesiniBagla(ds, Db, Ta, sql); };
#define KV_X(ad, tur)                                                                                        \
    bagla(ad, QStringLiteral("SELECT * FROM GRUPLAR WHERE GRUP_TURU = %1").arg(tur));                        \
    so##ad.SetDataSet(&ad);
    // Each entry of the list becomes one bound set and its source. X(dsCariGruplar, 1) gives
    // dsCariGruplar the statement with GRUP_TURU = 1 and ties sodsCariGruplar to it, so a new
    // group list needs only a new entry in the header.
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
    // Bound by hand because it lives in the other database with its own transaction; no update
    // transaction is set, unlike in OrtakKumesiniBagla.
    tbKullanicilar.SetTransaction(&TaYonetim);
    tbKullanicilar.SelectSQL = QStringLiteral("SELECT KOD, ADI_SOYADI FROM KULLANICILAR");
    sotbKullanicilar.SetDataSet(&tbKullanicilar);
}

// Expects exactly one bit. A combined mask such as 3 matches no case and gives an empty vector, as
// does an unknown bit. The pointers lead to members of this object and are not to be freed.
std::vector<fb::FbDataSet*> TOrtakLookuplar::LookupKumeleri(uint32_t Bit) {
    switch (Bit) {
    case lbCariIsimListesi:
        return {&dsCariIsimListesi};
    case lbOzelKodlar:
        // One bit covers all ten special-code lists, so they are read again together and cannot be
        // refreshed singly.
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
        // These six sets also back dsUyeGruplar in part, which selects their group kinds 18 to 23
        // and kind 55 under its own bit; refreshing one bit does not refresh the other.
        return {&dsUyeOzelOzelKod1, &dsUyeOzelOzelKod2, &dsUyeOzelOzelKod3,
                &dsUyeOzelOzelKod4, &dsUyeOzelOzelKod5, &dsUyeOzelOzelKod6};
    case lbCariOzelKodlar:
        return {&dsCariOzelKod1, &dsCariOzelKod2, &dsCariOzelKod3, &dsCariOzelKod4};
    default:
        return {};
    }
}

// Walks bits 0 to 18 and ignores higher ones, so a new TLookupBiti value needs this bound raised
// as well as a case in LookupKumeleri. Mask 5 is bits 0 and 2 and reopens dsCariIsimListesi and
// dsDepolar. A set without a database is passed over, which keeps the user list closed when no
// management database was given.
void TOrtakLookuplar::LookupVerileriniYenile(uint32_t Maske) {
    // Both transactions read committed rows, so a list opened again sees other users' work.
    for (int b = 0; b < 19; ++b)
        if (Maske & (1u << b))
            for (fb::FbDataSet* ds : LookupKumeleri(1u << b))
                if (ds->GetDatabase()) YenidenAc(*ds);
}

} // namespace OrtakIslemler
