// The shared data module's report part: its data sets and memory tables, published under the
// names the designs read, in the order their data-set lists show.
#include "modules/common/OrtakRaporlar.h"

#include "core/db/RaporFonksiyonlari.h"
#include "core/lib/Numaralandirmalar.h"
#include "modules/common/OrtakBaglama.h"
#include "modules/common/OrtakRaporTablolari.h"

namespace OrtakIslemler {

namespace {

// One document (by its ISLEM_ID, not the header row's ID) with its currency texts; the codes 0–19
// of the program's currency list.
QString RaporIslemListeSql() {
    // Builds one CASE from the program's own list, so the print shows the same codes as the
    // screens. Each turn adds a branch with the number and its text in single quotes, which means
    // a code must not contain a quote itself.
    QString dovizAdi = QStringLiteral("CASE L.DOVIZ_CINSI");
    for (int i = 0; i < 20; ++i)
        dovizAdi += QStringLiteral(" WHEN %1 THEN '%2'").arg(i).arg(DovizKoduMetni(i));
    // A number outside 0 to 19 gives an empty text instead of null.
    dovizAdi += QStringLiteral(" ELSE '' END");
    // The row's own DOVIZ_ADI is not what the print shows: the texts come first, so that their
    // names find them.
    return QStringLiteral(
               "SELECT CASE WHEN L.ORJINAL_DOVIZ = 0 THEN 'Yere Para' ELSE 'Döviz' END AS "
               "ORJINAL_DOVIZ_ADI, %1 AS DOVIZ_ADI, CASE WHEN L.ORJINAL_DOVIZ = 0 THEN L.TUTAR ELSE "
               "L.DOVIZ_TUTAR END AS BELGE_TUTARI, L.* FROM V_ISLEMLISTE L WHERE L.ISLEM_ID = :ISLEMID")
        .arg(dovizAdi);
}

// Adds several fields at once with one width for all the strings among them, 40 when none is
// given. The width is not applied to dates, numbers and money, which get 0.
void Alanlar(TMemData& T, std::initializer_list<std::pair<const char*, TFieldType>> Liste, int Boyut = 0) {
    for (const auto& [ad, tip] : Liste)
        T.AddField(QString::fromUtf8(ad), tip, tip == ftString ? (Boyut ? Boyut : 40) : 0);
}

// Unlike Alanlar it has no default width, so string fields have to state theirs.
void Alan(TMemData& T, const char* Ad, TFieldType Tip, int Boyut = 0) {
    T.AddField(QString::fromUtf8(Ad), Tip, Boyut);
}

} // namespace

// The order counts: bound sets are published first, then the calculated fields are added, the
// memory tables get their columns, and these are published last. Nothing is opened here; whoever
// prints sets the parameters and opens or fills the sets.
TOrtakRaporlar::TOrtakRaporlar(fb::Database* Db, fb::Transaction& Ta) {
    RaporFonksiyonlariniKaydet();
    auto bagla = [&](fb::FbDataSet& ds, const QString& sql) { OrtakKumesiniBagla(ds, Db, Ta, sql); };
#define KV_X(ad, isim, sql)                                                                                  \
    bagla(ad, QString::fromUtf8(sql));                                                                       \
    RaporKumesiYayinla(ad, QString::fromUtf8(isim));
    // Each entry gives a member, the title shown for it and its statement, and is bound and
    // published in one go, so the entries' order becomes the order in the report.
    KV_ORTAK_RAPOR(KV_X)
#undef KV_X
    bagla(RaporIslemListe, RaporIslemListeSql());
    // Stands apart from the list above because its statement is put together at run time and not a
    // fixed text.
    RaporKumesiYayinla(RaporIslemListe, QStringLiteral("İşlem Listesi Tablosu"));
    // Calculated fields are not part of the SELECT; they exist so that a design can print joined
    // texts as one field. Their names must match those RaporCariCalcFields writes to.
    for (const char* ad : {"TAM_ADRES", "VERGI_DAIRESI_BILGISI", "TAM_UNVANI"})
        RaporCari.AddField(QString::fromLatin1(ad), ftString, 400, fkCalculated);
    // The handler holds this object's address, so the object has to stay where it is as long as
    // RaporCari can be read.
    RaporCari.Events().OnCalcFields = [this](TDataSet* d) { RaporCariCalcFields(d); };

    // Both calls are needed before publishing: this one lays out most tables, the next one
    // memStok, memDegerler, memCariAdres and memCariBakiye.
    MemTablolariniTanimla();
    BelgeRaporTablolariniTanimla(*this, Db, Ta);
    // The sequence here is the sequence of publication, after all the query sets. The title is
    // what the report shows for the table, so changing one changes what designs and users see.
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
}

// The report gets a bare pointer while fRaporKumeleri owns the adapter. Moving the unique_ptr
// leaves the adapter at its address, also when the vector grows, so the registered pointer stays
// valid as long as the entry is kept. The adapter refers to Ds without owning it.
void TOrtakRaporlar::RaporKumesiYayinla(TDataSet& Ds, const QString& Ad) {
    auto a = std::make_unique<report::DataSetAdapter>(&Ds);
    a->UserName = Ad;
    Rapor.dataSets().add(a.get());
    fRaporKumeleri.push_back(std::move(a));
}

// Only adds columns, so it is meant to run once per object. The spelling differs between tables,
// capitals in some and mixed case in others, and has to be kept because the designs use these
// names.
void TOrtakRaporlar::MemTablolariniTanimla() {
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
    // Two prefixes times six names give twelve columns: Matrah1 to KDV18 for local money and
    // DovizMatrah1 to DovizKDV18 for foreign money. A further rate means a base and a tax name in
    // the inner list.
    for (const char* p : {"", "Doviz"})
        for (const char* a : {"Matrah1", "Matrah8", "Matrah18", "KDV1", "KDV8", "KDV18"})
            memKDVOranDagilimi.AddField(QString::fromLatin1(p) + QString::fromLatin1(a), ftCurrency);
    VergiDokumuTablosuTanimla(memKDVToplam);
    VergiDokumuTablosuTanimla(memOTVToplam);
    // The 100 at the end is the width of each string column in this list, including short ones
    // such as DovizCinsi.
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
    // The widths are this table's own: SenetNo takes 10 characters here and 15 in memSenet.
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
    // As wide as the words fields of memDegerler, since it takes a written-out amount as well.
    Alan(RaporMemBelge, "Yaziyla", ftString, 150);
    Alan(memTaksit, "TaksitNo", ftInteger);
    Alan(memTaksit, "TaksitTarihi", ftDateTime);
    Alan(memTaksit, "TaksitTutari", ftCurrency);
    Alan(memTaksit, "TaksitDurumu", ftString, 40);
    Alan(memUrunler, "STOK_KODU", ftString, 30);
    Alan(memUrunler, "STOK_ADI", ftString, 60);
    Alan(memUrunler, "BIRIM", ftString, 20);
    // Quantities are floating point, not money, so they are not held to four decimals.
    Alan(memUrunler, "MIKTAR", ftFloat);
    Alan(memUrunler, "BIRIM2", ftString, 20);
    Alan(memUrunler, "MIKTAR2", ftFloat);
    Alan(memUyeBakiyeListesi, "UYENO", ftInteger);
    Alan(memUyeBakiyeListesi, "RESIM", ftGraphic);
    Alan(memUyeBakiyeListesi, "ADISOYADI", ftString, 60);
    Alan(memUyeBakiyeListesi, "TCKIMLIKNO", ftString, 11);
    Alan(memUyeBakiyeListesi, "ADRESI", ftString, 200);
    // The dues and the payments are memos, so each can hold a list of several lines within the
    // member's single row.
    Alan(memUyeBakiyeListesi, "TAHAKKUK", ftMemo);
    Alan(memUyeBakiyeListesi, "ODEMELER", ftMemo);
    Alan(memUyeBakiyeListesi, "BORCU", ftCurrency);
    for (const char* a : {"CEPTELEFONU", "EVTELEFONU", "YERLESIM"})
        Alan(memUyeBakiyeListesi, a, ftString, 40);
    Alanlar(memUyeBakiyeListesi, {{"TOPLAMODENECEK", ftCurrency}, {"TOPLAMODENEN", ftCurrency}});
    // The remaining texts share one width of 40; dates are added on their own below because the
    // loop makes strings only.
    for (const char* a : {"KANGRUBU", "ANAADI", "BABAADI", "OZELKOD1", "OZELKOD2", "OZELKOD3", "OZELKOD4",
                          "OZELKOD5", "OZELKOD6", "UYELIK_GRUBU"})
        Alan(memUyeBakiyeListesi, a, ftString, 40);
    Alan(memUyeBakiyeListesi, "DOGUM_TARIHI", ftDateTime);
    Alan(memUyeBakiyeListesi, "DOGUM_YERI", ftString, 40);
    Alan(memUyeBakiyeListesi, "UYE_KARAR_TARIHI", ftDateTime);
    Alan(memUyeBakiyeListesi, "SULALESI", ftString, 40);
}

// Runs for a row when the data set asks for its calculated fields, and reads only fields of that
// same row. The address is the three parts with one space between neighbours; nothing is trimmed,
// so an empty part still leaves its space.
void TOrtakRaporlar::RaporCariCalcFields(TDataSet* D) {
    auto m = [&](const char* ad) { return D->FieldByName(QString::fromLatin1(ad))->AsString(); };
    D->FieldByName(QStringLiteral("TAM_ADRES"))
        ->SetAsString(m("ADRES1") + u' ' + m("ADRES2") + u' ' + m("ADRES_ILILCE"));
    // Office and number stand side by side without a label: an office "X" with number "123" prints
    // as "X 123".
    D->FieldByName(QStringLiteral("VERGI_DAIRESI_BILGISI"))
        ->SetAsString(m("VERGI_DAIRESI") + u' ' + m("VERGI_NO_TCNO"));
    D->FieldByName(QStringLiteral("TAM_UNVANI"))->SetAsString(m("UNVANI") + u' ' + m("ADI_SOYADI"));
}

// UlkeKodlari may be unset. In that case, and when it finds no name for the code, the answer is
// "TÜRKİYE", so a print never shows an empty country.
QString TOrtakRaporlar::UlkeAdiBul(const QString& UlkeKodu) const {
    const QString ad = UlkeKodlari ? UlkeKodlari(UlkeKodu) : QString();
    return ad.isEmpty() ? QStringLiteral("TÜRKİYE") : ad;
}

QString TOrtakRaporlar::BulDegistir(const QString& Metin, const QString& Aranan, const QString& Yeni) {
    return RaporFonksiyonlari::BulDegistir(Metin, Aranan, Yeni); // the report function of the same name
}

// Closing first makes the query run again, so changed company data reaches the next print; First
// puts the cursor on the row the design reads.
void TOrtakRaporlar::RaporFirmaAc() {
    RaporFirma.Close();
    RaporFirma.Open();
    RaporFirma.First();
}

} // namespace OrtakIslemler
