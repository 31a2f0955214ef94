// The shared pick lists: currencies, the chart of accounts with each code's kind, the open import
// and export files, group-code refreshes, the special-code column captions and the picture lists
// the screens fill through their small interfaces.
#include "modules/common/ListeDolduruculari.h"
#include "core/schema/VeriTasarimi.h"
#include "modules/common/Ortak.h"
#include "tests/modules/documents/BelgeOrtami.h"

#include <map>

using namespace OrtakIslemler;
using namespace BelgeTest;

namespace {

// Walks the data set from its first row and makes one string per row, the named fields joined with
// "|" in the order asked. A test can so compare content and row order in one step; a row 4, EUR
// reads "4|EUR". The walk moves the data set's own cursor and leaves it past the last row.
QStringList Tablo(TDataSet& T, const QStringList& Alanlar) {
    QStringList r;
    for (T.First(); !T.Eof(); T.Next()) {
        QStringList s;
        for (const QString& a : Alanlar)
            s << T.FieldByName(a)->AsString();
        r << s.join(u'|');
    }
    return r;
}

// Records what a fill function sends to a screen's picture list. Each entry becomes
// "value|caption|picture", so "2|Almanca|4" is value 2 with picture 4, and -1 stands where the
// entry has no picture.
class TListe : public IResimliListe {
public:
    void OgeleriTemizle() override { Ogeler.clear(); }
    void OgeEkle(const Variant& Deger, const QString& Aciklama, int Resim) override {
        Ogeler << Deger.toString() + u'|' + Aciklama + u'|' + QString::number(Resim);
    }
    void BayrakResimleriniKullan() override { Bayrak = true; }
    // Starts with one old entry: a fill that did not clear the list first would leave "eski" in
    // front and fail both the count and the check of entry 0.
    QStringList Ogeler = {QStringLiteral("eski")};
    bool Bayrak = false;
};

class TBaslik : public IDilBasligi {
public:
    void BaslikAyarla(const QString& B) override { Baslik = B; }
    void BayrakAyarla(int R) override { Resim = R; }
    QString Baslik;
    // No expected result uses 99, so a picture number that was never set cannot pass for -1 or 7.
    int Resim = 99;
};

// A view that knows just the columns a test has put into Basliklar. Captions for other columns are
// refused with false.
class TGorunum : public ITabloGorunumu {
public:
    QString Ad() const override { return QStringLiteral("tvListe"); }
    bool SutunBasligiAyarla(const QString& S, const QString& B) override {
        // Asked before the assignment because operator[] on a std::map would add the missing
        // column, and the refusal would be lost.
        if (!Basliklar.count(S)) return false;
        Basliklar[S] = B;
        return true;
    }
    std::map<QString, QString> Basliklar;
};

// The kind of an account comes from its own code and the code that follows it in sorted order, so
// the list must be sorted. "100" followed by "100 01" has a sub-code and gives 1, "100 01"
// followed by "100 01 001" gives 2, and "100 01 001" followed by "101" has none and gives 3. The
// short code "10" gives 0.
TEST(ListeDolduruculari, ChartOfAccountsKinds) {
    const QStringList kodlar = {"10", "10 1", "100", "100 01", "100 01 001", "101"};
    const int beklenen[] = {0, 3, 1, 2, 3, 3};
    // The last code has no successor and is passed a null string, which makes "101" an account
    // without sub-codes, kind 3.
    for (int i = 0; i < kodlar.size(); ++i)
        EXPECT_EQ(HesapPlaniTuru(kodlar[i], i + 1 < kodlar.size() ? kodlar[i + 1] : QString()), beklenen[i])
            << kodlar[i].toStdString();
    EXPECT_EQ(HesapPlaniTuru("1", "1 0"), 0);
    EXPECT_EQ(HesapPlaniTuru("100", "1001"), 3) << "a longer code without a blank is no sub-code";
}

TEST(ListeDolduruculari, PictureListsAndLanguageCaptions) {
    TListe l;
    OtvListeleriniDoldur(&l);
    ASSERT_EQ(l.Ogeler.size(), 8);
    // The first entry is an empty choice, with neither value nor caption.
    EXPECT_EQ(l.Ogeler[0], "||-1");
    EXPECT_EQ(l.Ogeler[2], "9077|ÖTV 2. LİSTE|-1");
    TevkifatListesiDoldur(&l);
    ASSERT_EQ(l.Ogeler.size(), 25);
    EXPECT_EQ(l.Ogeler.last(), "650|650 - Diğer|-1");
    OtvListeleriniDoldur(nullptr); // nothing to fill

    TMemData diller;
    diller.AddField("Kod", ftString, 10);
    diller.AddField("DilAdi", ftString, 50);
    diller.AddField("Resim", ftInteger);
    diller.Open();
    // Code 2 is added before code 1 on purpose: the expected list keeps this order, so the fill
    // follows the table and does not sort by code.
    diller.AppendRecord({Variant(QStringLiteral("2")), Variant(QStringLiteral("Almanca")), Variant(4)});
    diller.AppendRecord({Variant(QStringLiteral("1")), Variant(QStringLiteral("İngilizce")), Variant(7)});
    DilListesiDoldur(&l, diller);
    EXPECT_TRUE(l.Bayrak);
    // "0|Yok|-1" is no row of the table; the fill puts it ahead of the languages as the choice for
    // none.
    EXPECT_EQ(l.Ogeler, QStringList({"0|Yok|-1", "2|Almanca|4", "1|İngilizce|7"}));

    TBaslik b;
    DilBasliklariniAyarla(&b, 1, diller);
    EXPECT_EQ(b.Baslik, "İngilizce");
    EXPECT_EQ(b.Resim, 7);
    // The same TBaslik is used again, so the fallback has to overwrite "İngilizce" and 7 from the
    // call before. None of the three codes is in the table; the fallback caption ends in a blank.
    for (int kod : {0, -1, 3}) {
        DilBasliklariniAyarla(&b, kod, diller);
        EXPECT_EQ(b.Baslik, "Diğer Dil ") << kod;
        EXPECT_EQ(b.Resim, -1) << kod;
    }
}

// Builds the shared module on the test database and publishes it through the global Ortak, as
// calls such as DilListesiDoldur(&l) are handed no module or table of their own.
class ListeDolduruculariOrtak : public TBelgeTesti {
protected:
    void SetUp() override {
        TBelgeTesti::SetUp();
        // The layout gets its database before TOrtak is built on it, and after the base SetUp,
        // which has to come first for Db() to be usable.
        fTasarim.SetDefaultDatabase(&Db());
        fOrtak = std::make_unique<TOrtak>(&fTasarim, nullptr);
        Ortak = fOrtak.get();
    }
    void TearDown() override {
        // Taken down in the reverse order of SetUp: the module goes first, while the layout it was
        // built on still has its database.
        fOrtak.reset();
        fTasarim.SetDefaultDatabase(nullptr);
        TBelgeTesti::TearDown();
    }
    // Declared ahead of fOrtak, so it is destroyed after it; the module was given this object's
    // address.
    VeriTasarimi::TVeriTAsarimi fTasarim;
    std::unique_ptr<TOrtak> fOrtak;
};

// The firm's language table is there from the start: the settings' list offers its languages and
// the other-language fields take their names; a code it does not hold stays "Diğer Dil ".
TEST_F(ListeDolduruculariOrtak, LanguagesOfTheSharedModule) {
    TListe l;
    DilListesiDoldur(&l);
    EXPECT_EQ(l.Ogeler, QStringList({"0|Yok|-1", "49|Almanca|0", "67|Fransızca|1", "69|İngilizce|2"}));
    TBaslik b;
    // Code 0, the "Yok" choice, and 50, which the table lacks, both end in the fallback. They come
    // after found codes, so a caption left over from the previous round would show.
    const std::pair<int, const char*> durumlar[] = {
        {69, "İngilizce"}, {49, "Almanca"}, {67, "Fransızca"}, {0, "Diğer Dil "}, {50, "Diğer Dil "}};
    for (const auto& [kod, baslik] : durumlar) {
        DilBasliklariniAyarla(&b, kod);
        EXPECT_EQ(b.Baslik, QString::fromUtf8(baslik)) << kod;
    }
}

TEST_F(ListeDolduruculariOrtak, CurrenciesAndTheChartOfAccountsOnceUntilForced) {
    fOrtak->Secimler.DovizCinsleriDoldur();
    // The second call must not add the currencies again: the count below stays at 20, codes 0 to
    // 19.
    fOrtak->Secimler.DovizCinsleriDoldur();
    const QStringList doviz = Tablo(fOrtak->Secimler.memDovizCinsi, {"Kod", "DovizAdi"});
    ASSERT_EQ(doviz.size(), 20);
    EXPECT_EQ(doviz.first(), "0|TL");
    EXPECT_EQ(doviz[4], "4|EUR");
    EXPECT_EQ(doviz.last(), "19|PKR");

    // The accounts go in unsorted, so the order of the result has to come from the fill. It
    // matters beyond looks, since a kind depends on the next row: "10 1" sorts between "10" and
    // "100" because a blank comes before a digit.
    Calistir(Db(),
             {"DELETE FROM HESAPPLANI", "INSERT INTO HESAPPLANI (KOD, ADI) VALUES ('101', 'Alınan Çekler')",
              "INSERT INTO HESAPPLANI (KOD, ADI) VALUES ('100 01', 'Merkez Kasa')",
              "INSERT INTO HESAPPLANI (KOD, ADI) VALUES ('10', 'Hazır Değerler')",
              "INSERT INTO HESAPPLANI (KOD, ADI) VALUES ('100', 'Kasa')",
              "INSERT INTO HESAPPLANI (KOD, ADI) VALUES ('10 1', 'Ara')",
              "INSERT INTO HESAPPLANI (KOD, ADI) VALUES ('100 01 001', 'TL Kasa')"});
    // One call fills two tables, memHesapPlani and memHesapBul, with the same rows and kinds.
    fOrtak->Secimler.memHesapPlani.Doldur();
    const QStringList beklenen = {"10|Hazır Değerler|0",  "10 1|Ara|3",           "100|Kasa|1",
                                  "100 01|Merkez Kasa|2", "100 01 001|TL Kasa|3", "101|Alınan Çekler|3"};
    EXPECT_EQ(Tablo(fOrtak->Secimler.memHesapPlani, {"HesapKodu", "HesapAdi", "HesapTuru"}), beklenen);
    EXPECT_EQ(Tablo(fOrtak->Secimler.memHesapBul, {"HesapKodu", "HesapAdi", "HesapTuru"}), beklenen);

    // Filled once: a new account shows only after the forced refill.
    Calistir(Db(), {"INSERT INTO HESAPPLANI (KOD, ADI) VALUES ('102', 'Bankalar')"});
    fOrtak->Secimler.memHesapPlani.Doldur();
    // Still 6, although HESAPPLANI now holds 7 accounts.
    EXPECT_EQ(fOrtak->Secimler.memHesapPlani.RecordCount(), 6);
    fOrtak->Secimler.memHesapPlaniniTekrarDoldur();
    EXPECT_EQ(fOrtak->Secimler.memHesapPlani.RecordCount(), 7);
    EXPECT_EQ(fOrtak->Secimler.memHesapBul.RecordCount(), 7);
    Calistir(Db(), {"DELETE FROM HESAPPLANI"});
}

TEST_F(ListeDolduruculariOrtak, OpenImportAndExportFilesNewestFirstAndGroupRefreshes) {
    // TIP 0 is an import file and 1 an export file. ITH-1 is written without a DURUM and still
    // counts as open, as does 'T'; 'F' closes ITH-3, which would otherwise lead the list with the
    // latest opening date. ITH-2 has an empty description and shows its file number in that place.
    Calistir(Db(), {"DELETE FROM ITHALAT_IHRACAT",
                    "INSERT INTO ITHALAT_IHRACAT (TIP, DOSYA_NO, ACIKLAMA, TARIH_ACILIS) VALUES "
                    "(0, 'ITH-1', 'Makine', '2025-01-10')",
                    "INSERT INTO ITHALAT_IHRACAT (TIP, DOSYA_NO, ACIKLAMA, DURUM, TARIH_ACILIS) VALUES "
                    "(0, 'ITH-2', '', 'T', '2025-03-01')",
                    "INSERT INTO ITHALAT_IHRACAT (TIP, DOSYA_NO, ACIKLAMA, DURUM, TARIH_ACILIS) VALUES "
                    "(0, 'ITH-3', 'Kapandı', 'F', '2025-04-01')",
                    "INSERT INTO ITHALAT_IHRACAT (TIP, DOSYA_NO, ACIKLAMA, TARIH_ACILIS) VALUES "
                    "(1, 'IHR-1', 'Tekstil', '2025-02-01')"});
    fOrtak->Secimler.memIthalat.Doldur();
    EXPECT_EQ(Tablo(fOrtak->Secimler.memIthalat, {"Kod", "Aciklama"}),
              QStringList({"ITH-2|ITH-2", "ITH-1|Makine"}));
    fOrtak->Secimler.memIhracat.Doldur();
    EXPECT_EQ(Tablo(fOrtak->Secimler.memIhracat, {"Kod", "Aciklama"}), QStringList({"IHR-1|Tekstil"}));
    // Filled on every request.
    Calistir(Db(), {"UPDATE ITHALAT_IHRACAT SET DURUM = 'F' WHERE DOSYA_NO = 'ITH-2'"});
    // A plain Doldur is enough here, unlike the chart of accounts, which keeps its rows until
    // forced.
    fOrtak->Secimler.memIthalat.Doldur();
    EXPECT_EQ(Tablo(fOrtak->Secimler.memIthalat, {"Kod"}), QStringList({"ITH-1"}));

    // Group kind 14 feeds special code 3 and kind 58 special code 7, so the kind numbers do not
    // run in step with the code numbers.
    Calistir(Db(), {"DELETE FROM GRUPLAR WHERE GRUP_TURU IN (14, 58)",
                    "INSERT INTO GRUPLAR (GRUP_TURU, GRUP_KODU, GRUP_ADI) VALUES (14, 'K3', 'Üçüncü')",
                    "INSERT INTO GRUPLAR (GRUP_TURU, GRUP_KODU, GRUP_ADI) VALUES (58, 'K7', 'Yedinci')"});
    fOrtak->Secimler.memGrupTurleriniGuncelle(gtOzelKod3);
    fOrtak->Secimler.memGrupTurleriniGuncelle(gtOzelKod7);
    EXPECT_EQ(Tablo(fOrtak->Secimler.memOzelKod3, {"Kod", "Aciklama"}), QStringList({"K3|Üçüncü"}));
    EXPECT_EQ(Tablo(fOrtak->Secimler.memOzelKod7, {"Kod", "Aciklama"}), QStringList({"K7|Yedinci"}));
    // Closed or open without rows both pass; what counts is that refreshing codes 3 and 7 put
    // nothing into code 1.
    EXPECT_FALSE(fOrtak->Secimler.memOzelKod1.Active() && !fOrtak->Secimler.memOzelKod1.IsEmpty());
    fOrtak->Secimler.memGrupTurleriniGuncelle(gtCari); // a kind without a table: nothing
    Calistir(Db(), {"DELETE FROM ITHALAT_IHRACAT", "DELETE FROM GRUPLAR WHERE GRUP_TURU IN (14, 58)"});
}

TEST_F(ListeDolduruculariOrtak, SpecialCodeColumnCaptionsFromTheSettings) {
    // One setting names two columns: OZEL_KOD1 captions the code column and, with " Açıklama"
    // added, the column of its name.
    Ayarlar().Degerler[QStringLiteral("OZEL_KOD1")] = Variant(QStringLiteral("Bölge"));
    Ayarlar().Degerler[QStringLiteral("OZEL_KOD6")] = Variant(QStringLiteral("Proje"));
    Ayarlar().Degerler[QStringLiteral("OZELTUTAR3ACIKLAMA")] = Variant(QStringLiteral("Navlun"));
    TGorunum g;
    // The columns must be in the map before the call, since TGorunum refuses unknown ones. Their
    // names are the view's Ad() plus the field. The first code's column carries no number, the
    // sixth's is OZEL_KOD6, while the name columns use two digits, 01 and 06. "?" marks a caption
    // nobody has set.
    for (const char* s : {"tvListeOZEL_KOD", "tvListeOZEL_KOD01_ADI", "tvListeOZEL_KOD6",
                          "tvListeOZEL_KOD06_ADI", "tvListeOZELTUTAR3", "tvListeBELGE_NO"})
        g.Basliklar[QString::fromLatin1(s)] = QStringLiteral("?");
    OzelKodSutunBasliklari(g);
    EXPECT_EQ(g.Basliklar["tvListeOZEL_KOD"], "Bölge");
    EXPECT_EQ(g.Basliklar["tvListeOZEL_KOD01_ADI"], "Bölge Açıklama");
    EXPECT_EQ(g.Basliklar["tvListeOZEL_KOD6"], "Proje");
    EXPECT_EQ(g.Basliklar["tvListeOZEL_KOD06_ADI"], "Proje Açıklama");
    EXPECT_EQ(g.Basliklar["tvListeOZELTUTAR3"], "Navlun");
    // BELGE_NO is no special-code column, so its caption stays as it was.
    EXPECT_EQ(g.Basliklar["tvListeBELGE_NO"], "?");
}

} // namespace
