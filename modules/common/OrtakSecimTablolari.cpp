// The shared data module's editors' part: the tables' fields and kinds of filling, and the
// fillers that read a table of the firm-year database.
#include "modules/common/OrtakSecimTablolari.h"

#include "core/db/ZIZTablo.h"

namespace OrtakIslemler {

using MurvaDB::TabloKriteriEkle;
using MurvaDB::ZIZTablo;

namespace {

// Boyut stays 0 for the types that have no length of their own, such as ftInteger, ftSmallint and
// ftCurrency.
void Alan(TMemData& T, const char* Ad, TFieldType Tip, int Boyut = 0) {
    T.AddField(QString::fromUtf8(Ad), Tip, Boyut);
}

// A filler's common frame: the table emptied and open, its controls still while it appends.
template <class F> void Doldur(TvxMemData& T, bool KontrolleriDurdur, F&& Govde) {
    // Closing, reopening and emptying come before any append, so a refill replaces the earlier
    // rows instead of adding to them. A filler may therefore run again at any time without
    // doubling its rows.
    if (T.Active()) T.Close();
    T.Open();
    T.EmptyTable();
    if (KontrolleriDurdur) {
        // The guard lives to the end of this block, so the controls stay disabled for the whole of
        // Govde and are released only after its last row.
        TDisabledControls k(T);
        Govde();
    } else {
        Govde();
    }
}

} // namespace

// Defines each table's fields before anything opens it, because the fillers find fields by name.
// The lambdas capture this and the data sources take the addresses of member tables, so the object
// has to stay where it was built for as long as they are used.
TOrtakSecimTablolari::TOrtakSecimTablolari(VeriTasarimi::TVeriTAsarimi* Tasarim) : fTasarim(Tasarim) {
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

    // The two arrays run in parallel: position i pairs a table with the GRUP_TURU it reads.
    // memOzelKod1 takes 10, memOzelKod2 takes 13, memOzelKod5 takes 56 and memOzelKod10 takes 61.
    // The numbers have gaps, so they cannot be computed from i, and an insertion in one array
    // needs its partner in the other.
    const int turler[] = {10, 13, 14, 15, 56, 57, 58, 59, 60, 61};
    TvxMemData* ozel[] = {&memOzelKod1, &memOzelKod2, &memOzelKod3, &memOzelKod4, &memOzelKod5,
                          &memOzelKod6, &memOzelKod7, &memOzelKod8, &memOzelKod9, &memOzelKod10};
    for (int i = 0; i < 10; ++i)
        OzelKodTablosuTanimla(*ozel[i], turler[i]);

    // The width of 75 for Aciklama is the same number that the depot and salesman fillers pass as
    // Genislik; change them together.
    for (TvxMemData* t : {&memPlasiyer, &memDepo, &memIthalat, &memIhracat}) {
        Alan(*t, "Kod", ftString, 40);
        Alan(*t, "Aciklama", ftString, 75);
        t->DoldurmaTipi = mtdtHerZamanDoldur;
    }
    // The sender goes in but the filler ignores it and writes to the member table directly, so
    // these handlers serve only the table they are bound to here.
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
    // Can run inside the constructor because it takes its rows from constants and not from the
    // database; it must follow the three Alan calls above, whose fields it writes.
    YabanciDilleriYaz();
    Alan(memDovizCinsi, "Kod", ftInteger);
    Alan(memDovizCinsi, "DovizAdi", ftString, 10);

    TvxMemData& e = memEnvanter_Silinip_Atilacak;
    Alan(e, "STOKKODU", ftString, 30);
    Alan(e, "STOKADI", ftString, 50);
    Alan(e, "GRUPKODU", ftString, 30);
    Alan(e, "BIRIM", ftString, 20);
    Alan(e, "STOKTIPI", ftInteger);
    // These six are the stored inputs of a row; the seven fields after them are derived from these
    // alone.
    for (const char* a :
         {"MIKTARDEVIR", "MIKTARALIS", "TUTARALIS", "MIKTARSATIS", "TUTARSATIS", "BIRIMFIYAT"})
        Alan(e, a, ftCurrency);
    // fkCalculated fields get their values from the OnCalcFields handler below, so code that fills
    // the table sets only the inputs. A name added here also needs its step in that handler.
    for (const char* a : {"TUTARDEVIR", "MIKTARALISTOPLAM", "TUTARALISTOPLAM", "MIKTARKALAN", "TUTARKALAN",
                          "TUTARMALIYET", "TUTARKAR"})
        e.AddField(QString::fromLatin1(a), ftCurrency, 0, fkCalculated);
    e.Events().OnCalcFields = [this](TDataSet* d) { memEnvanter_Silinip_AtilacakCalcFields(d); };
    ListeDoldurucularininBagla();
}

void TOrtakSecimTablolari::OzelKodTablosuTanimla(TvxMemData& T, int GrupTuru) {
    Alan(T, "Kod", ftString, 30);
    Alan(T, "Aciklama", ftString, 73);
    T.DoldurmaTipi = mtdtHerZamanDoldur;
    // GrupTuru is captured by value, so each of the ten tables keeps its own kind after the
    // constructor's loop has moved on.
    T.OnDoldur = [this, GrupTuru](TvxMemData* s) { memOzelKodDoldur(s, GrupTuru); };
}

// ---- fillers --------------------------------------------------------------------------------

// A Kod/Aciklama table from two columns of a table, in the given order (empty: the table's), the
// text cut to Genislik characters.
void TOrtakSecimTablolari::KodAciklamaDoldur(TvxMemData& Tablo, const QString& TabloAdi,
                                             const QString& KodAlani, const QString& AdAlani,
                                             const QString& Sira, const MurvaDB::TKriterArray& Kriterler,
                                             int Genislik) {
    // The body runs before Doldur returns, which is why it may capture the parameters by
    // reference.
    Doldur(Tablo, true, [&] {
        ZIZTablo t(nullptr, fTasarim);
        // Has to be set before Open, which runs the select. Sira goes into the SQL as plain text,
        // so it must be a column name fixed in code: "DEPO_ADI" gives "ORDER BY DEPO_ADI".
        if (!Sira.isEmpty()) t.IlaveSQL().SetText(QStringLiteral("ORDER BY ") + Sira);
        t.Open(TabloAdi, {KodAlani, AdAlani}, Kriterler);
        t.FetchAll();
        for (t.First(); !t.Eof(); t.Next()) {
            Tablo.Append();
            Tablo.FieldByName(QStringLiteral("Kod"))->SetAsString(t.FieldByName(KodAlani)->AsString());
            // Only the text is cut, the code is copied whole. With Genislik 75, a name of 80
            // characters keeps its first 75 and a shorter one is unchanged.
            Tablo.FieldByName(QStringLiteral("Aciklama"))
                ->SetAsString(t.FieldByName(AdAlani)->AsString().left(Genislik));
            Tablo.Post();
        }
    });
}

void TOrtakSecimTablolari::memOzelKodDoldur(TvxMemData* Tablo, int GrupTuru) {
    // A null table is passed over quietly; the general filler takes a reference and could not
    // accept it.
    if (!Tablo) return;
    KodAciklamaDoldur(*Tablo, QStringLiteral("GRUPLAR"), QStringLiteral("GRUP_KODU"),
                      QStringLiteral("GRUP_ADI"), {},
                      {TabloKriteriEkle(QStringLiteral("GRUP_TURU"), GrupTuru)}, 73);
}

// The languages a stock's other names are kept in, sorted by name; their codes are what the
// settings "Yabancı Dil (1) " .. "(3) " store (a new firm takes 69, 49 and 67), their pictures the
// numbers of the screens' flags (0 Germany, 1 France, 2 the United Kingdom).
void TOrtakSecimTablolari::YabanciDilleriYaz() {
    struct TDil {
        int Kod;
        const char16_t* Ad;
        int Resim;
    };
    // The rows are appended in array order and nothing sorts them later, so a new language has to
    // be inserted at its place by name.
    static constexpr TDil kDiller[] = {{49, u"Almanca", 0}, {67, u"Fransızca", 1}, {69, u"İngilizce", 2}};
    Doldur(memYabanciDiller, false, [&] {
        for (const TDil& d : kDiller) {
            memYabanciDiller.Append();
            // Kod is a text field, so the number is stored as its digits, 49 as "49".
            memYabanciDiller.FieldByName(QStringLiteral("Kod"))->SetAsString(QString::number(d.Kod));
            memYabanciDiller.FieldByName(QStringLiteral("DilAdi"))->SetAsString(QString::fromUtf16(d.Ad));
            memYabanciDiller.FieldByName(QStringLiteral("Resim"))->SetAsInteger(d.Resim);
            memYabanciDiller.Post();
        }
    });
}

void TOrtakSecimTablolari::memDepoDoldur(TvxMemData*) {
    // Sorted by name and not by code, so the list reads alphabetically for the user.
    KodAciklamaDoldur(memDepo, QStringLiteral("DEPO"), QStringLiteral("DEPO_KODU"),
                      QStringLiteral("DEPO_ADI"), QStringLiteral("DEPO_ADI"), {}, 75);
}

void TOrtakSecimTablolari::memPlasiyerDoldur(TvxMemData*) {
    KodAciklamaDoldur(memPlasiyer, QStringLiteral("PLASIYER"), QStringLiteral("KODU"),
                      QStringLiteral("ADI_SOYADI"), QStringLiteral("ADI_SOYADI"), {}, 75);
}

void TOrtakSecimTablolari::memBankaSecimDoldur(TvxMemData*) {
    // Does not go through KodAciklamaDoldur, because rows are filtered here and several fields are
    // converted or composed from more than one column.
    Doldur(memBankaSecim, false, [&] {
        ZIZTablo t(nullptr, fTasarim);
        t.Open(QStringLiteral("BANKALAR"),
               {QStringLiteral("KODU"), QStringLiteral("RUMUZ"), QStringLiteral("BANKA_ADI"),
                QStringLiteral("PARA_BIRIMI"), QStringLiteral("HESAP_NO_IBAN"), QStringLiteral("HESAP_TIPI"),
                QStringLiteral("SUBE_KODU_ADI"), QStringLiteral("PASIF")});
        t.FetchAll();
        for (t.First(); !t.Eof(); t.Next()) {
            const QString pasif = t.FieldByName(QStringLiteral("PASIF"))->AsString().trimmed();
            // An empty or blank PASIF counts as active, as does "F"; any other text, such as "T",
            // skips the account. The test stands before Append, so a skipped account leaves no
            // half-written row.
            if (!pasif.isEmpty() && pasif != u"F") continue; // passive accounts are not offered
            // Reads the row t stands on at the moment of the call, so it must be used before the
            // loop moves on.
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
            // The account's own RUMUZ wins when it holds more than blanks, and is stored
            // untrimmed. Otherwise the text is composed: code "B1", bank "Banka A", currency text
            // "TL", number "123" and kind "X" give "B1-Banka A(TL)-123-X". Empty parts leave their
            // separators standing.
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

void TOrtakSecimTablolari::memEnvanter_Silinip_AtilacakCalcFields(TDataSet* D) {
    // A traced row: MIKTARDEVIR 10, MIKTARALIS 5, TUTARALIS 22, MIKTARSATIS 8, TUTARSATIS 50 and
    // BIRIMFIYAT 4 give TUTARDEVIR 40, MIKTARALISTOPLAM 15, TUTARALISTOPLAM 62, MIKTARKALAN 7,
    // TUTARKALAN 28, TUTARMALIYET 32 and TUTARKAR 18.
    auto para = [&](const char* ad) { return D->FieldByName(QString::fromLatin1(ad))->AsCurrency(); };
    auto yaz = [&](const char* ad, Currency v) {
        D->FieldByName(QString::fromLatin1(ad))->SetAsVariant(Variant(v));
    };
    // Each step reads what the steps before it wrote.
    yaz("TUTARDEVIR", para("MIKTARDEVIR") * para("BIRIMFIYAT"));
    yaz("MIKTARALISTOPLAM", para("MIKTARDEVIR") + para("MIKTARALIS"));
    yaz("TUTARALISTOPLAM", para("TUTARDEVIR") + para("TUTARALIS"));
    // Goes below zero when more was sold than carried over and bought; TUTARKALAN then turns
    // negative with it for a positive price.
    yaz("MIKTARKALAN", para("MIKTARALISTOPLAM") - para("MIKTARSATIS"));
    yaz("TUTARKALAN", para("MIKTARKALAN") * para("BIRIMFIYAT"));
    // Cost is the sold quantity at BIRIMFIYAT, not a share of TUTARALISTOPLAM, so what was
    // actually paid for purchases does not affect TUTARKAR.
    yaz("TUTARMALIYET", para("MIKTARSATIS") * para("BIRIMFIYAT"));
    yaz("TUTARKAR", para("TUTARSATIS") - para("TUTARMALIYET"));
}

} // namespace OrtakIslemler
