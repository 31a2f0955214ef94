#include "modules/common/Ortak.h"

#include "core/db/Kriterler.h"
#include "core/db/MurvaField.h"
#include "core/db/RaporFonksiyonlari.h"
#include "core/db/ZIZTablo.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/Numaralandirmalar.h"
#include "core/schema/VeriTasarimi.h"
#include "modules/common/OrtakRaporTablolari.h"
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

using MurvaDB::TabloKriteriEkle;
using MurvaDB::ZIZTablo;

namespace {

// Controls kept still while a filler appends; given back on every way out.
class TKontrolKapali {
public:
    explicit TKontrolKapali(TDataSet& Ds) : fDs(Ds) { fDs.DisableControls(); }
    ~TKontrolKapali() { fDs.EnableControls(); }
    TKontrolKapali(const TKontrolKapali&) = delete;
    TKontrolKapali& operator=(const TKontrolKapali&) = delete;

private:
    TDataSet& fDs;
};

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

// One document (by its ISLEM_ID, not the header row's ID) with its currency texts; the codes 0–19
// of the program's currency list.
QString RaporIslemListeSql() {
    QString dovizAdi = QStringLiteral("CASE L.DOVIZ_CINSI");
    for (int i = 0; i < 20; ++i)
        dovizAdi += QStringLiteral(" WHEN %1 THEN '%2'").arg(i).arg(DovizKoduMetni(i));
    dovizAdi += QStringLiteral(" ELSE '' END");
    // The row's own DOVIZ_ADI is not what the print shows: the texts come first, so that their
    // names find them.
    return QStringLiteral(
               "SELECT CASE WHEN L.ORJINAL_DOVIZ = 0 THEN 'Yere Para' ELSE 'Döviz' END AS "
               "ORJINAL_DOVIZ_ADI, %1 AS DOVIZ_ADI, CASE WHEN L.ORJINAL_DOVIZ = 0 THEN L.TUTAR ELSE "
               "L.DOVIZ_TUTAR END AS BELGE_TUTARI, L.* FROM V_ISLEMLISTE L WHERE L.ISLEM_ID = :ISLEMID")
        .arg(dovizAdi);
}

void Alanlar(TMemData& T, std::initializer_list<std::pair<const char*, TFieldType>> Liste, int Boyut = 0) {
    for (const auto& [ad, tip] : Liste)
        T.AddField(QString::fromUtf8(ad), tip, tip == ftString ? (Boyut ? Boyut : 40) : 0);
}

void Alan(TMemData& T, const char* Ad, TFieldType Tip, int Boyut = 0) {
    T.AddField(QString::fromUtf8(Ad), Tip, Boyut);
}

// Closes and opens again, so the next read shows the rows as they are now.
void YenidenAc(fb::FbDataSet& Ds) {
    if (Ds.Active()) Ds.Close();
    Ds.Open();
}

// A filler's common frame: the table emptied and open, its controls still while it appends.
template <class F> void Doldur(TvxMemData& T, bool KontrolleriDurdur, F&& Govde) {
    if (T.Active()) T.Close();
    T.Open();
    T.EmptyTable();
    if (KontrolleriDurdur) {
        TKontrolKapali k(T);
        Govde();
    } else {
        Govde();
    }
}

} // namespace

TOrtak::TOrtak(VeriTasarimi::TVeriTAsarimi* FirmaYili, fb::Database* Yonetim, QObject* Owner)
    : QObject(Owner), fTasarim(FirmaYili) {
    RaporFonksiyonlariniKaydet();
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

#define KV_X(ad, isim, sql)                                                                                  \
    bagla(ad, QString::fromUtf8(sql));                                                                       \
    RaporKumesiYayinla(ad, QString::fromUtf8(isim));
    KV_ORTAK_RAPOR(KV_X)
#undef KV_X
    bagla(RaporIslemListe, RaporIslemListeSql());
    RaporKumesiYayinla(RaporIslemListe, QStringLiteral("İşlem Listesi Tablosu"));
    for (const char* ad : {"TAM_ADRES", "VERGI_DAIRESI_BILGISI", "TAM_UNVANI"})
        RaporCari.AddField(QString::fromLatin1(ad), ftString, 400, fkCalculated);
    RaporCari.Events().OnCalcFields = [this](TDataSet* d) { RaporCariCalcFields(d); };

    MemTablolariniTanimla();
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

void TOrtak::RaporKumesiYayinla(TDataSet& Ds, const QString& Ad) {
    auto a = std::make_unique<report::DataSetAdapter>(&Ds);
    a->UserName = Ad;
    Rapor.dataSets().add(a.get());
    fRaporKumeleri.push_back(std::move(a));
}

void TOrtak::OzelKodTablosuTanimla(TvxMemData& T, int GrupTuru) {
    Alan(T, "Kod", ftString, 30);
    Alan(T, "Aciklama", ftString, 73);
    T.DoldurmaTipi = mtdtHerZamanDoldur;
    T.OnDoldur = [this, GrupTuru](TvxMemData* s) { memOzelKodDoldur(s, GrupTuru); };
}

void TOrtak::MemTablolariniTanimla() {
    // Report memory tables: money with four decimals, widths in characters.
    Alan(RaporKambiyoMem, "OrtalamaVade", ftDateTime);
    Alanlar(RaporKambiyoMem, {{"BugunkuDeger", ftCurrency}, {"YillikFaizOrani", ftCurrency}});
    Alan(memYevmiyeKaydi, "ISLEM_ID", ftInteger);
    Alan(memYevmiyeKaydi, "BELGE_NO", ftString, 30);
    Alan(memYevmiyeKaydi, "TARIH", ftDateTime);
    Alan(memYevmiyeKaydi, "HESAP_KODU", ftString, 30);
    Alan(memYevmiyeKaydi, "HESAP_ADI", ftString, 60);
    Alan(memYevmiyeKaydi, "ACIKLAMA", ftString, 100);
    Alanlar(memYevmiyeKaydi, {{"BORC", ftCurrency}, {"ALACAK", ftCurrency}});
    Alan(memYevmiyeKaydi, "TCKIMLIK", ftString, 11);
    Alan(memYevmiyeKaydi, "ISLEM_TURU", ftInteger);
    for (const char* p : {"", "Doviz"})
        for (const char* a : {"Matrah1", "Matrah8", "Matrah18", "KDV1", "KDV8", "KDV18"})
            memKDVOranDagilimi.AddField(QString::fromLatin1(p) + QString::fromLatin1(a), ftCurrency);
    VergiDokumuTablosuTanimla(memKDVToplam);
    VergiDokumuTablosuTanimla(memOTVToplam);
    Alanlar(memCek,
            {{"BelgeNo", ftString},
             {"Vadesi", ftDateTime},
             {"Kesideci", ftString},
             {"Bankasi", ftString},
             {"KesideYeri", ftString},
             {"Subesi", ftString},
             {"HesapNo", ftString},
             {"CiroEden", ftString},
             {"OrjinalBelge", ftString},
             {"DovizCinsi", ftString},
             {"TutarDoviz", ftCurrency},
             {"Tutar", ftCurrency},
             {"Notlar", ftString},
             {"OrtalamaVade", ftDateTime},
             {"BugunkuDeger", ftCurrency},
             {"YillikFaizOrani", ftCurrency}},
            100);
    Alan(memSenet, "SenetNo", ftString, 15);
    Alan(memSenet, "SenetTarihi", ftDateTime);
    Alan(memSenet, "SenetTutari", ftCurrency);
    Alan(memSenet, "DuzenlemeTarihi", ftDateTime);
    Alan(memSenet, "Alacakli", ftString, 50);
    Alan(RaporMemBelge, "SenetNo", ftString, 10);
    Alan(RaporMemBelge, "OdemeGunu", ftDateTime);
    Alan(RaporMemBelge, "DuzenlemeTarihi", ftDateTime);
    Alan(RaporMemBelge, "OdemeSekli", ftString, 15);
    Alan(RaporMemBelge, "Mahkeme", ftString, 50);
    Alan(RaporMemBelge, "Tutar", ftCurrency);
    Alan(RaporMemBelge, "Alacakli", ftString, 50);
    Alan(RaporMemBelge, "OdeyecekUnvan", ftString, 100);
    Alan(RaporMemBelge, "OdeyecekAdres", ftString, 100);
    Alan(RaporMemBelge, "OdeyecekTelefon", ftString, 12);
    Alan(RaporMemBelge, "OdeyecekVergiTc", ftString, 11);
    Alan(RaporMemBelge, "KefilUnvan", ftString, 100);
    Alan(RaporMemBelge, "KefilAdres", ftString, 100);
    Alan(RaporMemBelge, "KefilTelefon", ftString, 12);
    Alan(RaporMemBelge, "KefilVergiTcNo", ftString, 11);
    Alan(RaporMemBelge, "Yaziyla", ftString, 150);
    Alan(memTaksit, "TaksitNo", ftInteger);
    Alan(memTaksit, "TaksitTarihi", ftDateTime);
    Alan(memTaksit, "TaksitTutari", ftCurrency);
    Alan(memTaksit, "TaksitDurumu", ftString, 40);
    Alan(memUrunler, "STOK_KODU", ftString, 30);
    Alan(memUrunler, "STOK_ADI", ftString, 60);
    Alan(memUrunler, "BIRIM", ftString, 20);
    Alan(memUrunler, "MIKTAR", ftFloat);
    Alan(memUrunler, "BIRIM2", ftString, 20);
    Alan(memUrunler, "MIKTAR2", ftFloat);
    Alan(memUyeBakiyeListesi, "UYENO", ftInteger);
    Alan(memUyeBakiyeListesi, "RESIM", ftGraphic);
    Alan(memUyeBakiyeListesi, "ADISOYADI", ftString, 60);
    Alan(memUyeBakiyeListesi, "TCKIMLIKNO", ftString, 11);
    Alan(memUyeBakiyeListesi, "ADRESI", ftString, 200);
    Alan(memUyeBakiyeListesi, "TAHAKKUK", ftMemo);
    Alan(memUyeBakiyeListesi, "ODEMELER", ftMemo);
    Alan(memUyeBakiyeListesi, "BORCU", ftCurrency);
    for (const char* a : {"CEPTELEFONU", "EVTELEFONU", "YERLESIM"})
        Alan(memUyeBakiyeListesi, a, ftString, 40);
    Alanlar(memUyeBakiyeListesi, {{"TOPLAMODENECEK", ftCurrency}, {"TOPLAMODENEN", ftCurrency}});
    for (const char* a : {"KANGRUBU", "ANAADI", "BABAADI", "OZELKOD1", "OZELKOD2", "OZELKOD3", "OZELKOD4",
                          "OZELKOD5", "OZELKOD6", "UYELIK_GRUBU"})
        Alan(memUyeBakiyeListesi, a, ftString, 40);
    Alan(memUyeBakiyeListesi, "DOGUM_TARIHI", ftDateTime);
    Alan(memUyeBakiyeListesi, "DOGUM_YERI", ftString, 40);
    Alan(memUyeBakiyeListesi, "UYE_KARAR_TARIHI", ftDateTime);
    Alan(memUyeBakiyeListesi, "SULALESI", ftString, 40);
    BelgeRaporTablolariniTanimla(*this);
    const std::pair<TDataSet*, const char*> yayin[] = {{&RaporKambiyoMem, "Kambiyo Ek"},
                                                       {&memYevmiyeKaydi, "Yevmiye Kaydı"},
                                                       {&memStok, "Stok Bilgileri"},
                                                       {&memKDVToplam, "KDV Hesapları"},
                                                       {&memOTVToplam, "ÖTV Hesapları"},
                                                       {&memKDVOranDagilimi, "KDV Oran Dagılımı"},
                                                       {&memCariBakiye, "Cari Hesap Bakiyeler"},
                                                       {&memCariAdres, "Cari Ek Adres"},
                                                       {&memDegerler, "Deger"},
                                                       {&memCek, "Çek Bilgileri"},
                                                       {&memSenet, "Senet Detayları"},
                                                       {&RaporMemBelge, "Senet Raporu"},
                                                       {&memTaksit, "Taksit Listesi"},
                                                       {&memUrunler, "Fatura Urun Listesi"},
                                                       {&memUyeBakiyeListesi, "Üye Bakiye Listesi"}};
    for (const auto& [ds, ad] : yayin)
        RaporKumesiYayinla(*ds, QString::fromUtf8(ad));

    // Editors' tables.
    Alan(memBankaSecim, "Kod", ftString, 10);
    Alan(memBankaSecim, "Aciklama", ftString, 100);
    Alan(memBankaSecim, "HesapTipi", ftString, 40);
    Alan(memBankaSecim, "HesapNo", ftString, 40);
    Alan(memBankaSecim, "ParaBirimi", ftString, 5);
    Alan(memBankaSecim, "Sube", ftString, 60);
    Alan(memBankaSecim, "BankaAdi", ftString, 100);
    memBankaSecim.DoldurmaTipi = mtdtBirKereDoldur;
    memBankaSecim.OnDoldur = [this](TvxMemData* s) { memBankaSecimDoldur(s); };
    soBankaSecim.SetDataSet(&memBankaSecim);

    const int turler[] = {10, 13, 14, 15, 56, 57, 58, 59, 60, 61};
    TvxMemData* ozel[] = {&memOzelKod1, &memOzelKod2, &memOzelKod3, &memOzelKod4, &memOzelKod5,
                          &memOzelKod6, &memOzelKod7, &memOzelKod8, &memOzelKod9, &memOzelKod10};
    for (int i = 0; i < 10; ++i)
        OzelKodTablosuTanimla(*ozel[i], turler[i]);

    for (TvxMemData* t : {&memPlasiyer, &memDepo, &memIthalat, &memIhracat}) {
        Alan(*t, "Kod", ftString, 40);
        Alan(*t, "Aciklama", ftString, 75);
        t->DoldurmaTipi = mtdtHerZamanDoldur;
    }
    memPlasiyer.OnDoldur = [this](TvxMemData* s) { memPlasiyerDoldur(s); };
    memDepo.OnDoldur = [this](TvxMemData* s) { memDepoDoldur(s); };
    soPlasiyer.SetDataSet(&memPlasiyer);
    soDepo.SetDataSet(&memDepo);

    for (TvxMemData* t : {&memHesapPlani, &memHesapBul}) {
        Alan(*t, "HesapKodu", ftString, 30);
        Alan(*t, "HesapAdi", ftString, 73);
        Alan(*t, "HesapTuru", ftSmallint);
        t->DoldurmaTipi = mtdtBirKereDoldur;
    }
    soHesapPlani.SetDataSet(&memHesapPlani);
    Alan(memYabanciDiller, "Kod", ftString, 10);
    Alan(memYabanciDiller, "DilAdi", ftString, 50);
    Alan(memYabanciDiller, "Resim", ftInteger);
    memYabanciDiller.DoldurmaTipi = mtdtBirKereDoldur;
    soYabanciDiller.SetDataSet(&memYabanciDiller);
    YabanciDilleriYaz();
    Alan(memDovizCinsi, "Kod", ftInteger);
    Alan(memDovizCinsi, "DovizAdi", ftString, 10);

    TvxMemData& e = memEnvanter_Silinip_Atilacak;
    Alan(e, "STOKKODU", ftString, 30);
    Alan(e, "STOKADI", ftString, 50);
    Alan(e, "GRUPKODU", ftString, 30);
    Alan(e, "BIRIM", ftString, 20);
    Alan(e, "STOKTIPI", ftInteger);
    for (const char* a :
         {"MIKTARDEVIR", "MIKTARALIS", "TUTARALIS", "MIKTARSATIS", "TUTARSATIS", "BIRIMFIYAT"})
        Alan(e, a, ftCurrency);
    for (const char* a : {"TUTARDEVIR", "MIKTARALISTOPLAM", "TUTARALISTOPLAM", "MIKTARKALAN", "TUTARKALAN",
                          "TUTARMALIYET", "TUTARKAR"})
        e.AddField(QString::fromLatin1(a), ftCurrency, 0, fkCalculated);
    e.Events().OnCalcFields = [this](TDataSet* d) { memEnvanter_Silinip_AtilacakCalcFields(d); };
    ListeDoldurucularininBagla();
}

// ---- fillers --------------------------------------------------------------------------------

// A Kod/Aciklama table from two columns of a table, in the given order (empty: the table's), the
// text cut to Genislik characters.
void TOrtak::KodAciklamaDoldur(TvxMemData& Tablo, const QString& TabloAdi, const QString& KodAlani,
                               const QString& AdAlani, const QString& Sira,
                               const MurvaDB::TKriterArray& Kriterler, int Genislik) {
    Doldur(Tablo, true, [&] {
        ZIZTablo t(nullptr, fTasarim);
        if (!Sira.isEmpty()) t.IlaveSQL().SetText(QStringLiteral("ORDER BY ") + Sira);
        t.Open(TabloAdi, {KodAlani, AdAlani}, Kriterler);
        t.FetchAll();
        for (t.First(); !t.Eof(); t.Next()) {
            Tablo.Append();
            Tablo.FieldByName(QStringLiteral("Kod"))->SetAsString(t.FieldByName(KodAlani)->AsString());
            Tablo.FieldByName(QStringLiteral("Aciklama"))
                ->SetAsString(t.FieldByName(AdAlani)->AsString().left(Genislik));
            Tablo.Post();
        }
    });
}

void TOrtak::memOzelKodDoldur(TvxMemData* Tablo, int GrupTuru) {
    if (!Tablo) return;
    KodAciklamaDoldur(*Tablo, QStringLiteral("GRUPLAR"), QStringLiteral("GRUP_KODU"),
                      QStringLiteral("GRUP_ADI"), {},
                      {TabloKriteriEkle(QStringLiteral("GRUP_TURU"), GrupTuru)}, 73);
}

// The languages a stock's other names are kept in, sorted by name; their codes are what the
// settings "Yabancı Dil (1) " .. "(3) " store (a new firm takes 69, 49 and 67), their pictures the
// numbers of the screens' flags (0 Germany, 1 France, 2 the United Kingdom).
void TOrtak::YabanciDilleriYaz() {
    struct TDil {
        int Kod;
        const char16_t* Ad;
        int Resim;
    };
    static constexpr TDil kDiller[] = {{49, u"Almanca", 0}, {67, u"Fransızca", 1}, {69, u"İngilizce", 2}};
    Doldur(memYabanciDiller, false, [&] {
        for (const TDil& d : kDiller) {
            memYabanciDiller.Append();
            memYabanciDiller.FieldByName(QStringLiteral("Kod"))->SetAsString(QString::number(d.Kod));
            memYabanciDiller.FieldByName(QStringLiteral("DilAdi"))->SetAsString(QString::fromUtf16(d.Ad));
            memYabanciDiller.FieldByName(QStringLiteral("Resim"))->SetAsInteger(d.Resim);
            memYabanciDiller.Post();
        }
    });
}

void TOrtak::memDepoDoldur(TvxMemData*) {
    KodAciklamaDoldur(memDepo, QStringLiteral("DEPO"), QStringLiteral("DEPO_KODU"),
                      QStringLiteral("DEPO_ADI"), QStringLiteral("DEPO_ADI"), {}, 75);
}

void TOrtak::memPlasiyerDoldur(TvxMemData*) {
    KodAciklamaDoldur(memPlasiyer, QStringLiteral("PLASIYER"), QStringLiteral("KODU"),
                      QStringLiteral("ADI_SOYADI"), QStringLiteral("ADI_SOYADI"), {}, 75);
}

void TOrtak::memBankaSecimDoldur(TvxMemData*) {
    Doldur(memBankaSecim, false, [&] {
        ZIZTablo t(nullptr, fTasarim);
        t.Open(QStringLiteral("BANKALAR"),
               {QStringLiteral("KODU"), QStringLiteral("RUMUZ"), QStringLiteral("BANKA_ADI"),
                QStringLiteral("PARA_BIRIMI"), QStringLiteral("HESAP_NO_IBAN"), QStringLiteral("HESAP_TIPI"),
                QStringLiteral("SUBE_KODU_ADI"), QStringLiteral("PASIF")});
        t.FetchAll();
        for (t.First(); !t.Eof(); t.Next()) {
            const QString pasif = t.FieldByName(QStringLiteral("PASIF"))->AsString().trimmed();
            if (!pasif.isEmpty() && pasif != u"F") continue; // passive accounts are not offered
            auto deger = [&](const char* ad) { return t.FieldByName(QString::fromLatin1(ad))->AsString(); };
            const QString kod = deger("KODU"), rumuz = deger("RUMUZ"), banka = deger("BANKA_ADI"),
                          iban = deger("HESAP_NO_IBAN");
            const QString doviz = DovizKoduMetni(t.FieldByName(QStringLiteral("PARA_BIRIMI"))->AsInteger());
            const QString tur = BankaHesapTuruMetni(t.FieldByName(QStringLiteral("HESAP_TIPI"))->AsInteger());
            memBankaSecim.Append();
            auto yaz = [&](const char* ad, const QString& v) {
                memBankaSecim.FieldByName(QString::fromLatin1(ad))->SetAsString(v);
            };
            yaz("Kod", kod);
            yaz("Aciklama", !rumuz.trimmed().isEmpty()
                                ? rumuz
                                : kod + u'-' + banka + u'(' + doviz + u')' + u'-' + iban + u'-' + tur);
            yaz("HesapTipi", tur);
            yaz("ParaBirimi", doviz);
            yaz("Sube", deger("SUBE_KODU_ADI"));
            yaz("BankaAdi", banka);
            yaz("HesapNo", iban);
            memBankaSecim.Post();
        }
    });
}

// ---- calculated fields ----------------------------------------------------------------------

void TOrtak::memEnvanter_Silinip_AtilacakCalcFields(TDataSet* D) {
    auto para = [&](const char* ad) { return D->FieldByName(QString::fromLatin1(ad))->AsCurrency(); };
    auto yaz = [&](const char* ad, Currency v) {
        D->FieldByName(QString::fromLatin1(ad))->SetAsVariant(Variant(v));
    };
    // Each step reads what the steps before it wrote.
    yaz("TUTARDEVIR", para("MIKTARDEVIR") * para("BIRIMFIYAT"));
    yaz("MIKTARALISTOPLAM", para("MIKTARDEVIR") + para("MIKTARALIS"));
    yaz("TUTARALISTOPLAM", para("TUTARDEVIR") + para("TUTARALIS"));
    yaz("MIKTARKALAN", para("MIKTARALISTOPLAM") - para("MIKTARSATIS"));
    yaz("TUTARKALAN", para("MIKTARKALAN") * para("BIRIMFIYAT"));
    yaz("TUTARMALIYET", para("MIKTARSATIS") * para("BIRIMFIYAT"));
    yaz("TUTARKAR", para("TUTARSATIS") - para("TUTARMALIYET"));
}

void TOrtak::RaporCariCalcFields(TDataSet* D) {
    auto m = [&](const char* ad) { return D->FieldByName(QString::fromLatin1(ad))->AsString(); };
    D->FieldByName(QStringLiteral("TAM_ADRES"))
        ->SetAsString(m("ADRES1") + u' ' + m("ADRES2") + u' ' + m("ADRES_ILILCE"));
    D->FieldByName(QStringLiteral("VERGI_DAIRESI_BILGISI"))
        ->SetAsString(m("VERGI_DAIRESI") + u' ' + m("VERGI_NO_TCNO"));
    D->FieldByName(QStringLiteral("TAM_UNVANI"))->SetAsString(m("UNVANI") + u' ' + m("ADI_SOYADI"));
}

// ---- small routines -------------------------------------------------------------------------

QString TOrtak::UlkeAdiBul(const QString& UlkeKodu) const {
    const QString ad = UlkeKodlari ? UlkeKodlari(UlkeKodu) : QString();
    return ad.isEmpty() ? QStringLiteral("TÜRKİYE") : ad;
}

QString TOrtak::BulDegistir(const QString& Metin, const QString& Aranan, const QString& Yeni) {
    return RaporFonksiyonlari::BulDegistir(Metin, Aranan, Yeni); // the report function of the same name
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

void TOrtak::RaporFirmaAc() {
    RaporFirma.Close();
    RaporFirma.Open();
    RaporFirma.First();
}

} // namespace OrtakIslemler
