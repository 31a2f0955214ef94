#include "core/schema/VeriTasarimi.h"
#include "tests/core/schema/OrnekTasarim.h"
#include "tests/support/SahteVeriMesajlari.h"

#include <gtest/gtest.h>

using namespace VeriTasarimi;

namespace {

// Connections are only held by the design; any distinct addresses stand for them here.
int gBaglantilar[3];
// These pointers may be stored and compared but not followed, since an int lies behind them. Tests
// that open a design do so through a fake layer that leaves the connection alone.
fb::Database* const FibDb = reinterpret_cast<fb::Database*>(&gBaglantilar[0]);
fb::Database* const FDDb = reinterpret_cast<fb::Database*>(&gBaglantilar[1]);
TvxRestConnection* const Rest = reinterpret_cast<TvxRestConnection*>(&gBaglantilar[2]);

// A data set that records what it can see while being notified. Reading the back-end type inside
// the callback shows whether the design had already finished switching, which a check after the
// call could not tell.
struct SahteVeriKumesi : ITasarimVeriKumesi {
    TVeriTAsarimi* Tasarim = nullptr;
    std::vector<int> Gorulen; // the design's back-end at each notification
    // Optional log shared by several data sets; each adds its No, so the order of notification can
    // be compared as one list.
    std::vector<int>* Sira = nullptr;
    int No = 0;
    void DatabaseTipiDegisti() override {
        // Uses Tasarim unchecked, so a test must set it before it registers the data set.
        Gorulen.push_back(Tasarim->DatabaseTipi());
        if (Sira) Sira->push_back(No);
    }
    // As the table object does: a data set leaves its design's list when it goes, and forgets a
    // design that goes first.
    void TasarimSiliniyor() override { Tasarim = nullptr; }
    ~SahteVeriKumesi() {
        if (Tasarim) Tasarim->DataSetCikart(this);
    }
};

// Collects the messages shown while it lives. The callback holds this object's address, so the
// object must stay where it was created. Mesajlar is declared first so that it exists before the
// fake is installed and is destroyed after it.
struct MesajYakala {
    QStringList Mesajlar;
    TSahteVeriMesajlari Sahte{[this](const QString& m) { Mesajlar << m; }};
};

} // namespace

// Fixes the number and the XML name of each field type. The enum order is part of the contract, so
// a new type belongs at the end, with a row here. Writing uses the exact spelling, while reading
// ignores case.
TEST(VeriTasarimiTipleri, AlanTipleriSiraVeAdlari) {
    const struct {
        TFirebirdFieldType Tip;
        int Sira;
        const char* Ad;
    } tablo[] = {
        {fbtUnknown, 0, "Unknown"},
        {fbtString, 1, "String"},
        {fbtSmallint, 2, "SmallInt"},
        {fbtInteger, 3, "Integer"},
        {fbtWord, 4, "Word"},
        {fbtBoolean, 5, "Boolean"},
        {fbtFloat, 6, "Float"},
        {fbtCurrency, 7, "Currency"},
        {fbtSmallCurrency, 8, "SmallCurrency"},
        {fbtDecimal, 9, "Decimal"},
        {fbtBCD, 10, "BCD"},
        {fbtDate, 11, "Date"},
        {fbtTime, 12, "Time"},
        {fbtDateTime, 13, "DateTime"},
        {fbtBytes, 14, "Bytes"},
        {fbtVarBytes, 15, "VarBytes"},
        {fbtAutoInc, 16, "AutoInc"},
        {fbtBlob, 17, "Blob"},
        {fbtMemo, 18, "Memo"},
        {fbtDouble, 19, "Double"},
        {fbtGraphic, 20, "Graphic"},
        {fbtFmtMemo, 21, "FmtMemo"},
        {fbtTypedBinary, 22, "TypedBinary"},
        {fbtFixedChar, 23, "FixedChar"},
        {fbtWideString, 24, "WideString"},
        {fbtLargeint, 25, "LargeInt"},
        {fbtADT, 26, "ADT"},
        {fbtArray, 27, "Array"},
        {fbtReference, 28, "Reference"},
        {fbtDataSet, 29, "DataSet"},
        {fbtVariant, 30, "Variant"},
        {fbtInterface, 31, "Interface"},
        {fbtIDispatch, 32, "IDispatch"},
        {fbtGuid, 33, "Guid"},
        {fbtTimeStamp, 34, "TimeStamp"},
        {fbtFMTBcd, 35, "FMTBcd"},
        {fbtByte, 36, "Byte"},
    };
    // A type added to the enum and its count without a row here stops the test before the loop.
    ASSERT_EQ(std::size(tablo), std::size_t(FirebirdFieldTypeSayisi));
    for (const auto& s : tablo) {
        SCOPED_TRACE(s.Ad);
        EXPECT_EQ(int(s.Tip), s.Sira);
        EXPECT_EQ(AlanTipiXMLAdi(s.Tip), QLatin1String(s.Ad));
        EXPECT_EQ(XMLAdindanAlanTipi(QLatin1String(s.Ad)), s.Tip);
        EXPECT_EQ(XMLAdindanAlanTipi(QString::fromLatin1(s.Ad).toLower()), s.Tip);
        EXPECT_EQ(XMLAdindanAlanTipi(QString::fromLatin1(s.Ad).toUpper()), s.Tip);
    }
    // An unrecognised name does not throw; it reads as fbtUnknown, the same result as the name
    // "Unknown", so a caller cannot tell the two apart.
    EXPECT_EQ(XMLAdindanAlanTipi(QStringLiteral("Metin")), fbtUnknown);
    EXPECT_EQ(XMLAdindanAlanTipi(QString()), fbtUnknown);
}

// Does the same for editor types. Here the undefined type has an empty name, so an empty text
// reads back as vetTanimsiz.
TEST(VeriTasarimiTipleri, EditorTipleriSiraVeAdlari) {
    const struct {
        TVeriTasarimiEditorTipi Tip;
        int Sira;
        const char* Ad;
    } tablo[] = {
        {vetTanimsiz, 0, ""},
        {vetLabel, 1, "Label"},
        {vetTextEdit, 2, "TextEdit"},
        {vetMemo, 3, "Memo"},
        {vetRichEdit, 4, "RichEdit"},
        {vetComboBoxStrParam, 5, "ComboBox (IlkParametre)"},
        {vetComboBoxItem, 6, "ComboBox (ItemIndex)"},
        {vetComboBoxValue, 7, "ComboBox (ItemValue)"},
        {vetMaskEdit, 8, "MaskEdit"},
        {vetButtonEdit, 9, "ButtonEdit"},
        {vetCheckBox, 10, "CheckBox"},
        {vetCurrency, 11, "CurrencyEdit"},
        {vetFloat, 12, "FloatEdit"},
        {vetSpinEdit, 13, "SpinEdit"},
        {vetRadioGroup, 14, "RadioGroup"},
        {vetTrackBar, 15, "TrackBar"},
        {vetProgressBar, 16, "ProgressBar"},
        {vetImage, 17, "Image"},
        {vetDateEdit, 18, "DateEdit"},
        {vetTimeEdit, 19, "TimeEdit"},
        {vetDateTime, 20, "DateTimeEdit"},
        {vetInteger, 21, "IntegerEdit"},
        {vetHesapKodu, 22, "HesapKodu"},
        {vetComboBoxText, 23, "ComboBox (Text)"},
        {vetFilterLookup, 24, "FilterLookup"},
        {vetImageComboBox, 25, "ImageComboBox"},
    };
    ASSERT_EQ(std::size(tablo), std::size_t(VeriTasarimiEditorTipiSayisi));
    for (const auto& s : tablo) {
        // Traces the number, not the name, because the first row's name is empty.
        SCOPED_TRACE(s.Sira);
        EXPECT_EQ(int(s.Tip), s.Sira);
        EXPECT_EQ(EditorTipiXMLAdi(s.Tip), QLatin1String(s.Ad));
        EXPECT_EQ(XMLAdindanEditorTipi(QString::fromLatin1(s.Ad).toLower()), s.Tip);
    }
    // The combo box variants differ only in the bracketed part, so the bare word matches none of
    // them and falls back to undefined.
    EXPECT_EQ(XMLAdindanEditorTipi(QStringLiteral("ComboBox")), vetTanimsiz);
}

// Covers the small enums and the labels shown for them. Reading a label never fails: unknown text
// falls back to the value 0, fktNoAction or isAsc.
TEST(VeriTasarimiTipleri, DigerSayimlar) {
    EXPECT_EQ(int(btInteger), 0);
    EXPECT_EQ(int(btString), 1);
    EXPECT_EQ(int(fixUnique), 0);
    EXPECT_EQ(int(fixDescending), 1);
    EXPECT_EQ(int(isAsc), 0);
    EXPECT_EQ(int(isDesc), 1);
    const struct {
        TFirebirdForeignKeyType Kural;
        int Sira;
        QString Etiket;
    } kurallar[] = {
        {fktNoAction, 0, QStringLiteral("İşlem Yapma")},
        {fktCascade, 1, QStringLiteral("Değişikliği Uygula")},
        {fktSetNull, 2, QStringLiteral("Boş Değer Ata")},
        {fktSetDefault, 3, QStringLiteral("Default Değer Ata")},
    };
    for (const auto& k : kurallar) {
        EXPECT_EQ(int(k.Kural), k.Sira);
        EXPECT_EQ(ForeignKeyKuraliEtiketi(k.Kural), k.Etiket);
        // Blanks around a label are ignored when it is read back.
        EXPECT_EQ(EtiketindenForeignKeyKurali(QStringLiteral("  ") + k.Etiket + QStringLiteral(" ")),
                  k.Kural);
    }
    // Rule labels are case-sensitive: the lower-case form is not recognised and gives fktNoAction,
    // not fktCascade. Sort labels, tested below, do ignore case.
    EXPECT_EQ(EtiketindenForeignKeyKurali(QStringLiteral("değişikliği uygula")), fktNoAction);
    EXPECT_EQ(IndexSiralamaEtiketi(isAsc), QStringLiteral("Artan"));
    EXPECT_EQ(IndexSiralamaEtiketi(isDesc), QStringLiteral("Azalan"));
    EXPECT_EQ(EtiketindenIndexSiralama(QStringLiteral(" aZaLaN ")), isDesc);
    // Only the Turkish label counts; "Desc" is unknown and so reads as ascending.
    EXPECT_EQ(EtiketindenIndexSiralama(QStringLiteral("Desc")), isAsc);
}

// Checks default values and the chain of owners from design to designer to table to field list.
// The order of lines matters, because Add() on one line creates the Items(0) that later lines use.
TEST(VeriTasarimi, YeniNesnelerinVarsayilanlari) {
    TVeriTAsarimi t;
    EXPECT_EQ(t.KarakterSeti, QStringLiteral("WIN1254"));
    EXPECT_EQ(t.Siralama, QStringLiteral("PXW_TURK"));
    EXPECT_EQ(t.BooleanTipi, btInteger);
    EXPECT_EQ(t.DatabaseTipi(), 0);
    EXPECT_EQ(t.Tablolar().Owner(), &t);
    EXPECT_EQ(t.Tablolar().Add()->Owner(), &t.Tablolar());
    EXPECT_EQ(t.Tablolar().Items(0)->FieldDefs().Owner(), t.Tablolar().Items(0));
    EXPECT_EQ(t.Tablolar().Items(0)->Triggers().Add()->Name, QStringLiteral("YENI_TRIGGER"));
    EXPECT_EQ(t.Tablolar().Prosedurler().Add()->Name, QStringLiteral("YENI_PROCEDURE"));
    EXPECT_TRUE(t.Tablolar().Items(0)->GUID.isNull());
    // Only one table has been added, so index 1 is out of range, and the model throws instead of
    // returning null.
    EXPECT_THROW(t.Tablolar().Items(1), EVeriTasarimiHatasi);

    // A table built directly has the designer as owner but belongs to no collection, so the count
    // stays at 1. This is the way to hold a table without making it part of the design.
    TFirebirdTableCreator serbest(&t.Tablolar(), QStringLiteral("OKUNAN"));
    EXPECT_EQ(serbest.Owner(), &t.Tablolar());
    EXPECT_EQ(serbest.Collection(), nullptr);
    EXPECT_EQ(t.Tablolar().Count(), 1);
}

// Lookups ignore case and report a miss as null or -1 rather than throwing. The expected indexes
// follow the order in which OrnekTasarim adds its tables and views.
TEST(VeriTasarimi, Aramalar) {
    TVeriTAsarimi t;
    OrnekTasarim::Doldur(t.Tablolar());
    EXPECT_EQ(t.TabloBul(QStringLiteral("cari")), t.Tablolar().Items(0));
    EXPECT_EQ(t.TabloBul(QStringLiteral("Cari_Hareket")), t.Tablolar().Items(1));
    EXPECT_EQ(t.TabloBul(QStringLiteral("STOK")), nullptr);
    EXPECT_EQ(t.Tablolar().IndexOf(QStringLiteral("bos_tablo")), 2);
    EXPECT_EQ(t.Tablolar().IndexOf(QStringLiteral("YOK")), -1);
    // The search text is upper case, but the field found keeps the spelling of the design.
    EXPECT_EQ(t.AlanBul(QStringLiteral("CARI"), QStringLiteral("PASIF"))->Name, QStringLiteral("Pasif"));
    EXPECT_EQ(t.AlanBul(QStringLiteral("cari_hareket"), QStringLiteral("tarih"))->DataType, fbtDate);
    // Another table's column does not count.
    EXPECT_EQ(t.AlanBul(QStringLiteral("STOK"), QStringLiteral("KODU")), nullptr);
    EXPECT_EQ(t.AlanBul(QStringLiteral("CARI_HAREKET"), QStringLiteral("KODU")), nullptr);
    EXPECT_EQ(t.Tablolar().Viewler().Bul(QStringLiteral("v_cari")), t.Tablolar().Viewler().Items(0));
    EXPECT_EQ(t.Tablolar().Viewler().Bul(QStringLiteral("V_YOK")), nullptr);
    // Removing the first view moves the next one down, so V_BOS is now at index 0 and indexes kept
    // from before are stale.
    t.Tablolar().Viewler().Remove(0);
    EXPECT_EQ(t.Tablolar().Viewler().Items(0)->ViewName, QStringLiteral("V_BOS"));
}

// A table is listed only if it has every column asked for, whatever the case. The four small
// tables cover both columns, one of them, another spelling and order, and the other one alone.
TEST(VeriTasarimi, AlaniIcerenTabloListesi) {
    TVeriTAsarimi t;
    auto tablo = [&](const QString& ad, const QStringList& alanlar) {
        TFirebirdTableCreator* tc = t.Tablolar().Add();
        tc->TableName = ad;
        for (const QString& a : alanlar)
            tc->FieldDefs().Add(a, fbtString, 10, false, 0, false);
    };
    tablo(QStringLiteral("A"), {"ID", "KODU", "ADI"});
    tablo(QStringLiteral("B"), {"KODU"});
    tablo(QStringLiteral("C"), {"kodu", "X", "Id"});
    tablo(QStringLiteral("D"), {"ID"});

    // The list starts with an entry to show that results are appended and the caller's content is
    // kept.
    TStringList liste;
    liste.Add(QStringLiteral("ONCEKI"));
    // A has both columns, and so does C as "Id" and "kodu". B lacks ID and D lacks KODU, so they
    // are left out.
    t.AlaniIcerenTabloListesi({"ID", "KODU"}, liste);
    EXPECT_EQ(liste.items(), QStringList({"ONCEKI", "A", "C"}));

    TStringList iki;
    // B has a single KODU column and still satisfies both requests; D has none and stays out.
    t.AlaniIcerenTabloListesi({"KODU", "KODU"}, iki); // a name given twice counts twice
    EXPECT_EQ(iki.items(), QStringList({"A", "B", "C"}));

    TStringList bos;
    // No columns asked for gives no tables, not all of them.
    t.AlaniIcerenTabloListesi({}, bos);
    EXPECT_EQ(bos.Count(), 0);
}

// Checks that additions keep the collections consistent: the first primary field names the key,
// and an addition without a name throws and leaves nothing behind.
TEST(VeriTasarimi, KoleksiyonEklemeleri) {
    TFirebirdDatabaseDesigner d;
    TFirebirdTableCreator* t = d.Add();
    t->FieldDefs().AddPrimary(QStringLiteral("ID"), fbtAutoInc, 0, 0);
    EXPECT_EQ(t->PrimaryKey(), QStringLiteral("ID"));
    EXPECT_TRUE(t->FieldDefs().Items(0)->Required);
    // A second primary field is added at index 1 but does not replace the key name, which stays
    // "ID".
    t->FieldDefs().AddPrimary(QStringLiteral("ID2"), fbtInteger, 0, 0);
    EXPECT_EQ(t->PrimaryKey(), QStringLiteral("ID"));

    const struct {
        std::function<void()> Ekle;
        std::function<int()> Sayi;
        QString Mesaj;
    } bosAdlar[] = {
        {[&] { t->FieldDefs().Add(QString(), fbtString, 1, false, 0, false); },
         [&] { return t->FieldDefs().Count(); }, QStringLiteral("Field name missing")},
        {[&] { t->IndexDefs().Add(QString(), QStringLiteral("ID"), {}); },
         [&] { return t->IndexDefs().Count(); }, QStringLiteral("Cannot access index field '%s'")},
        {[&] { t->ForeignKeys().Add(QString(), {}, {}, {}, fktNoAction, fktNoAction, {}, isAsc); },
         [&] { return t->ForeignKeys().Count(); }, QStringLiteral("Field name missing")},
    };
    for (const auto& b : bosAdlar) {
        // The count is taken before the call because the exception alone would not show whether a
        // half-made item stayed in the collection.
        const int once = b.Sayi();
        try {
            b.Ekle();
            // ADD_FAILURE, unlike FAIL, does not leave the test, so the count and the remaining
            // rows are still checked.
            ADD_FAILURE();
        } catch (const EVeriTasarimiHatasi& e) {
            EXPECT_EQ(e.message(), b.Mesaj);
        }
        EXPECT_EQ(b.Sayi(), once);
    }
    // The Add variants without arguments need no name; they append an item holding its defaults
    // for the caller to fill in.
    EXPECT_EQ(t->IndexDefs().AddIndexDef()->Options.count(), 0u);
    EXPECT_EQ(t->ForeignKeys().AddForeignKey()->IndexSorting, isAsc);

    // The indexed setters copy into place.
    TFirebirdTableCreator kaynak(&d, QStringLiteral("K"));
    kaynak.FieldDefs().Add(QStringLiteral("YENI"), fbtMemo, 0, false, 0, false);
    t->FieldDefs().SetFieldDef(1, *kaynak.FieldDefs().Items(0));
    EXPECT_EQ(t->FieldDefs().Items(1)->Name, QStringLiteral("YENI"));
    EXPECT_NE(t->FieldDefs().Items(1), kaynak.FieldDefs().Items(0));
}

// A design has one active back-end: setting a connection drops the one of another kind and tells
// the registered data sets once. DatabaseTipi() follows it, giving 0, 1 and 2 for the three kinds.
TEST(VeriTasarimi, VarsayilanBaglantilarVeBildirimler) {
    TVeriTAsarimi t;
    std::vector<int> sira;
    // Declared after the design, so both are destroyed before it and can still take themselves off
    // its list.
    SahteVeriKumesi a, b;
    a.Tasarim = b.Tasarim = &t;
    a.Sira = b.Sira = &sira;
    a.No = 1;
    b.No = 2;
    t.DataSetEkle(&a);
    t.DataSetEkle(&b);
    // Registering the same data set twice has no effect, so the count stays at 2 and a is not
    // notified twice.
    t.DataSetEkle(&a);
    EXPECT_EQ(t.KayitliVeriKumeleri().size(), 2u);

    t.SetDefaultDatabase(FibDb);
    EXPECT_EQ(t.DatabaseTipi(), 0);
    t.SetDefaultFDConnection(FDDb);
    EXPECT_EQ(t.GetDefaultDatabase(), nullptr);
    EXPECT_EQ(t.DatabaseTipi(), 1);
    // Two changes, each telling 1 and then 2 in order of registration. Dropping the old connection
    // during the second change sends no notification of its own, or there would be more than four
    // entries.
    EXPECT_EQ(sira, std::vector<int>({1, 2, 1, 2}));
    t.SetDefaultFDConnection(FDDb); // the same again: nothing
    EXPECT_EQ(sira.size(), 4u);

    t.SetDefaultRestConnection(Rest);
    EXPECT_EQ(t.DatabaseTipi(), 2);
    EXPECT_EQ(t.GetDefaultFDConnection(), nullptr);
    // Back to FIBPlus: the data sets are told once the application server is gone.
    a.Gorulen.clear();
    t.SetDefaultDatabase(FibDb);
    EXPECT_EQ(t.GetDefaultRestConnection(), nullptr);
    // One entry, and it is 0: a was told once, when the type had already changed. A notification
    // sent too early would have recorded 2.
    EXPECT_EQ(a.Gorulen, std::vector<int>({0}));

    // Emptying a connection leaves the others.
    t.SetDefaultFDConnection(nullptr);
    // Clearing a connection that is not the active one must not touch the active one.
    EXPECT_EQ(t.GetDefaultDatabase(), FibDb);

    t.DataSetCikart(&a);
    // The second removal finds nothing and must be harmless; the destructor of a later removes it
    // a third time.
    t.DataSetCikart(&a);
    a.Gorulen.clear();
    b.Gorulen.clear();
    t.SetDefaultDatabase(nullptr);
    EXPECT_TRUE(a.Gorulen.empty());
    EXPECT_EQ(b.Gorulen.size(), 1u);
}

// Opening goes through the BaglantiKatmani hook, and server functions come from a factory hook.
// The fake layer records its calls and keeps its own open flag, so Connected() can be seen to ask
// the layer.
TEST(VeriTasarimi, BaglantiKatmaniVeSunucuFonksiyonlari) {
    struct SahteKatman : IVeriTasarimiBaglantisi {
        QStringList Cagrilar;
        bool Acik = false;
        void Ac(TVeriTAsarimi& t) override {
            Cagrilar << QStringLiteral("Ac %1").arg(t.DatabaseTipi());
            Acik = true;
        }
        void Kapat(TVeriTAsarimi&) override {
            Cagrilar << QStringLiteral("Kapat");
            Acik = false;
        }
        bool Bagli(const TVeriTAsarimi&) const override { return Acik; }
    } katman;

    TVeriTAsarimi t;
    // Open() needs both a connection and a layer, and each is missing in turn. Connected(), by
    // contrast, gives false without a layer instead of throwing.
    EXPECT_THROW(t.Open(), EVeriTasarimiHatasi); // no connection
    t.SetDefaultFDConnection(FDDb);
    EXPECT_THROW(t.Open(), EVeriTasarimiHatasi); // no data layer
    EXPECT_FALSE(t.Connected());
    BaglantiKatmani = &katman;
    t.Open();
    EXPECT_TRUE(t.Connected());
    t.Close();
    EXPECT_FALSE(t.Connected());
    // "Ac 1" shows that the layer was called with the FireDAC connection already in place, and
    // that each step reached it exactly once.
    EXPECT_EQ(katman.Cagrilar, QStringList({"Ac 1", "Kapat"}));
    // The hook is global and katman is a local, so it has to be cleared before the test returns.
    // The checks since it was set are EXPECTs, so a failed one does not skip this line.
    BaglantiKatmani = nullptr;

    int olusturma = 0;
    int istemci = 0;
    SunucuFonksiyonlariOlustur = [&](TvxRestConnection* c) {
        EXPECT_EQ(c, Rest);
        ++olusturma;
        // The client is the address of a local int, so the shared pointer gets a deleter that does
        // nothing; the default one would try to delete it.
        return std::shared_ptr<TSunucuFonksiyonlariClient>(
            reinterpret_cast<TSunucuFonksiyonlariClient*>(&istemci), [](TSunucuFonksiyonlariClient*) {});
    };
    EXPECT_EQ(t.GetSunucuFonksiyonlari(), nullptr); // no application-server connection
    t.SetDefaultRestConnection(Rest);
    EXPECT_EQ(t.GetSunucuFonksiyonlari(), reinterpret_cast<TSunucuFonksiyonlariClient*>(&istemci));
    // A repeated call must reuse the client that the design keeps, so the factory count stays at
    // 1.
    t.GetSunucuFonksiyonlari();
    EXPECT_EQ(olusturma, 1);
    // The factory refers to locals of this test and must not outlive it.
    SunucuFonksiyonlariOlustur = nullptr;
}

// A designer outside a design falls back to the global default design, while one owned by a design
// reports its owner even when a default is set.
TEST(VeriTasarimi, VarsayilanTasarimVeGecerliTasarim) {
    TFirebirdDatabaseDesigner serbest;
    EXPECT_EQ(serbest.GecerliTasarim(), nullptr);
    {
        TVeriTAsarimi ana;
        VarsayilanVeriTasarimi = &ana;
        EXPECT_EQ(serbest.GecerliTasarim(), &ana);
        TVeriTAsarimi diger;
        EXPECT_EQ(diger.Tablolar().GecerliTasarim(), &diger);
    }
    // The destructor of ana cleared the global pointer; otherwise it would point to a destroyed
    // design.
    EXPECT_EQ(VarsayilanVeriTasarimi, nullptr);
}

// Fills each level of a design, copies it over one that already has content, then changes and
// frees the source to show that the copy stands alone.
TEST(VeriTasarimi, AssignDerinKopyalar) {
    // On the heap so that the source can be freed before the copy is read again.
    auto kaynak = std::make_unique<TVeriTAsarimi>();
    OrnekTasarim::Doldur(kaynak->Tablolar());
    kaynak->BooleanTipi = btString;
    kaynak->KarakterSeti = QStringLiteral("UTF8");
    kaynak->Siralama = QStringLiteral("UNICODE");
    kaynak->Tag = 7;
    // Freshly created GUIDs, so equal values in the copy can only have come from the source.
    kaynak->Tablolar().Items(0)->GUID = QUuid::createUuid();
    kaynak->Tablolar().Prosedurler().Items(0)->Guid = QUuid::createUuid();
    kaynak->Tablolar().Viewler().Items(0)->Guid = QUuid::createUuid();
    kaynak->SetDefaultDatabase(FibDb);

    TVeriTAsarimi hedef;
    // Leftovers that Assign must replace, not add to: the target must end with 3 tables and 2
    // views, with none of its own kept.
    hedef.Tablolar().Add()->TableName = QStringLiteral("ESKI");
    hedef.Tablolar().Viewler().Add();
    // The copy brings in the source's database connection, which takes the place of this one.
    hedef.SetDefaultRestConnection(Rest);
    hedef.Assign(*kaynak);

    EXPECT_EQ(hedef.BooleanTipi, btString);
    EXPECT_EQ(hedef.KarakterSeti, QStringLiteral("UTF8"));
    EXPECT_EQ(hedef.Siralama, QStringLiteral("UNICODE"));
    EXPECT_EQ(hedef.Tag, 7);
    EXPECT_EQ(hedef.GetDefaultDatabase(), FibDb);
    EXPECT_EQ(hedef.Tablolar().Owner(), &hedef);
    EXPECT_EQ(hedef.Tablolar().XMLBelgesi(), kaynak->Tablolar().XMLBelgesi());
    EXPECT_EQ(hedef.Tablolar().Count(), 3);
    EXPECT_EQ(hedef.Tablolar().Viewler().Count(), 2);
    const TFirebirdTableCreator* t = hedef.Tablolar().Items(0);
    // Owners are not copied: the new tables must point to the target's designer, not to the
    // source's.
    EXPECT_EQ(t->Owner(), &hedef.Tablolar());
    EXPECT_EQ(t->GUID, kaynak->Tablolar().Items(0)->GUID);
    EXPECT_EQ(t->PrimaryKey(), QString()); // not copied
    EXPECT_EQ(hedef.Tablolar().Prosedurler().Items(0)->Guid, kaynak->Tablolar().Prosedurler().Items(0)->Guid);
    EXPECT_EQ(hedef.Tablolar().Viewler().Items(0)->Guid, kaynak->Tablolar().Viewler().Items(0)->Guid);

    // Nothing is shared: changing or freeing the source leaves the copy.
    const QByteArray kopya = hedef.Tablolar().XMLBelgesi();
    kaynak->Tablolar().Items(0)->FieldDefs().Items(1)->Etiket = QStringLiteral("DEGISTI");
    kaynak->Tablolar().Items(0)->Triggers().Items(0)->Code.Add(QStringLiteral("-- ek"));
    kaynak->Tablolar().Viewler().Items(0)->ViewSQL.Clear();
    // After this, an object still shared with the source would be a dangling pointer, so the
    // checks below also cover ownership.
    kaynak.reset();
    EXPECT_EQ(hedef.Tablolar().XMLBelgesi(), kopya);
    EXPECT_EQ(hedef.Tablolar().Viewler().Items(0)->ViewSQL.Count(), 3);

    // The FireDAC connection is not copied.
    TVeriTAsarimi fd;
    fd.SetDefaultFDConnection(FDDb);
    TVeriTAsarimi hedef2;
    hedef2.Assign(fd);
    EXPECT_EQ(hedef2.GetDefaultFDConnection(), nullptr);
}

// Assigning an object of another class shows one message and changes nothing. Views are the
// exception and throw EConvertError, so they are tested apart from the table.
TEST(VeriTasarimi, AssignYanlisSinifReddedilir) {
    MesajYakala yakala;
    TVeriTAsarimi tasarim;
    OrnekTasarim::Doldur(tasarim.Tablolar());
    TFirebirdDatabaseDesigner& d = tasarim.Tablolar();
    TFirebirdTableCreator* t = d.Items(1);
    // The whole design as XML, compared again after the refused assignments to show that none of
    // them altered a part.
    const QByteArray once = d.XMLBelgesi();

    const struct {
        TKalici* Hedef;
        const TKalici* Kaynak;
        QString Mesaj;
    } tablo[] = {
        {&tasarim, &d, QStringLiteral("TVeriTasarimi yerine başka bileşen atayamazsınız.")},
        {&d, t, QStringLiteral("TFirebirdDatabaseDesigner yerine başka bileşen atayamazsınız.")},
        {t, &d, QStringLiteral("TFirebirdTableCreator yerine başka bileşen atayamazsınız.")},
        {t->FieldDefs().Items(0), t->ForeignKeys().Items(0),
         QStringLiteral("TFirebirdFieldDef yerine başka bileşen atayamazsınız.")},
        {d.Items(0)->IndexDefs().Items(0), t->FieldDefs().Items(0),
         QStringLiteral("TFirebirdIndexDefs yerine başka bileşen atayamazsınız.")},
        {t->ForeignKeys().Items(0), d.Items(0)->IndexDefs().Items(0),
         QStringLiteral("TFirebirdForeignKey yerine başka bileşen atayamazsınız.")},
        {d.Items(0)->Triggers().Items(0), d.Prosedurler().Items(0),
         QStringLiteral("TFirebirdTrigger yerine başka bileşen atayamazsınız.")},
        {d.Prosedurler().Items(0), d.Items(0)->Triggers().Items(0),
         QStringLiteral("TFirebirdStoredProcedure yerine başka bileşen atayamazsınız.")},
    };
    for (const auto& s : tablo) {
        // Cleared for each row so that the comparison demands exactly one message, belonging to
        // this assignment.
        yakala.Mesajlar.clear();
        s.Hedef->Assign(*s.Kaynak);
        EXPECT_EQ(yakala.Mesajlar, QStringList{s.Mesaj});
    }
    EXPECT_EQ(d.XMLBelgesi(), once);
    try {
        // The error text names the source class first and then the target class.
        d.Viewler().Items(0)->Assign(*d.Prosedurler().Items(0));
        ADD_FAILURE();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.message(),
                  QStringLiteral("TFirebirdStoredProcedure nesnesi TVeriTasarimiView nesnesine atanamaz."));
    }
    EXPECT_EQ(d.XMLBelgesi(), once);
}

// Turkish letters are replaced whatever the flags say; Noktalama also turns punctuation into "_",
// and Bosluk does so for spaces. The first four rows run one text through each combination: with
// both flags "Şişli/İzmir 2.cad" gives "Sisli_Izmir_2.cad", and with neither only the letters
// change.
TEST(VeriTasarimi, TurkceKarakterleriCevir) {
    const struct {
        QString Metin;
        bool Noktalama, Bosluk;
        QString Sonuc;
    } tablo[] = {
        {QStringLiteral("Şişli/İzmir 2.cad"), true, true, QStringLiteral("Sisli_Izmir_2.cad")},
        {QStringLiteral("Şişli/İzmir 2.cad"), true, false, QStringLiteral("Sisli_Izmir 2.cad")},
        {QStringLiteral("Şişli/İzmir 2.cad"), false, true, QStringLiteral("Sisli/Izmir_2.cad")},
        {QStringLiteral("Şişli/İzmir 2.cad"), false, false, QStringLiteral("Sisli/Izmir 2.cad")},
        {QStringLiteral("ÇÖÜĞİŞçöüğış"), false, false, QStringLiteral("COUGIScougis")},
        {QStringLiteral("!\"#%&'()*+,-/:;<=>?@[\\]^`{|}~´"), true, false, QString(30, u'_')},
        {QStringLiteral("$._ Iiâé0"), true, false, QStringLiteral("$._ Iiâé0")},
        {QString(), true, true, QString()},
    };
    for (const auto& s : tablo) {
        SCOPED_TRACE(s.Metin.toStdString());
        EXPECT_EQ(TurkceKarakterleriCevir(s.Metin, s.Noktalama, s.Bosluk), s.Sonuc);
    }
}
