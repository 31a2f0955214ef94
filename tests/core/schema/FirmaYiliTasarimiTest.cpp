// The shipped firm-year design document: it reads, writes back unchanged and holds the schema the
// program relies on.
#include "core/schema/VeriTasarimi.h"
#include "platform/crypto/SecretStore.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <gtest/gtest.h>
#include <memory>

using namespace VeriTasarimi;

namespace {

// Both the raw bytes and the parsed design come from this one path, so the round-trip test
// compares a document with itself and not with a second copy.
QString BelgeYolu() {
    return TestSupport::sourceDir() + QStringLiteral("/data/tasarim/FirmaYili.xml");
}

// The document is read once for the whole suite and the tests share it through the two static
// pointers. They only read it. A test that changed the designer would alter what later tests see,
// and the byte comparison could then fail depending on the order in which the tests run.
class FirmaYiliTasarimi : public ::testing::Test {
protected:
    // ASSERT_TRUE and FAIL return from this function at once, so a failure leaves fTasarim null.
    // SetUp relies on that null to tell a failed load from a good one.
    static void SetUpTestSuite() {
        QFile f(BelgeYolu());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << BelgeYolu().toStdString();
        // The file is opened without QIODevice::Text, so line endings stay as they are on disk.
        // With translation, the comparison with XMLBelgesi() would no longer be one of real bytes.
        fBelge = new QByteArray(f.readAll());
        // The local unique_ptr owns the designer while it loads. If LoadFromFile throws, the
        // half-filled object is freed and the static pointer stays null. Ownership passes to
        // fTasarim only through release() after a complete load, and from there to
        // TearDownTestSuite.
        auto tasarim = std::make_unique<TFirebirdDatabaseDesigner>();
        try {
            tasarim->LoadFromFile(BelgeYolu());
        } catch (const std::exception& e) {
            FAIL() << e.what();
        }
        fTasarim = tasarim.release();
    }
    // A fatal failure here makes GoogleTest skip the test body. The bodies and the lookup helpers
    // dereference fTasarim without a check of their own, so this is what keeps a failed load from
    // ending in a null dereference.
    void SetUp() override { ASSERT_NE(fTasarim, nullptr) << "tasarım belgesi okunamadı"; }
    // Deleting a null pointer does nothing, so this also works after a load that stopped halfway.
    // The pointers are reset because the suite can run again in the same process, as with
    // --gtest_repeat: if that second load failed, SetUp would otherwise find a dangling pointer
    // that is not null.
    static void TearDownTestSuite() {
        delete fTasarim;
        delete fBelge;
        fTasarim = nullptr;
        fBelge = nullptr;
    }
    // Throws for an unknown table because a helper that returns a reference has no null to give
    // and cannot use the ASSERT macros, which need a void function. GoogleTest reports the
    // exception as a failure of the running test. The reference points into fTasarim and lasts as
    // long as it does.
    static const TFirebirdTableCreator& Tablo(const char* Ad) {
        const int i = fTasarim->IndexOf(QLatin1String(Ad));
        if (i < 0) throw std::runtime_error(std::string("tablo yok: ") + Ad);
        return *fTasarim->Items(i);
    }
    // The table is looked up through Tablo, so the message tells which half of the name was wrong:
    // "tablo yok: CARI" for a missing table, "alan yok: CARI.Pasif" for a missing column.
    static const TFirebirdFieldDef& Alan(const char* TabloAdi, const char* AlanAdi) {
        const TFirebirdFieldDef* f = Tablo(TabloAdi).FieldDefs().Bul(QLatin1String(AlanAdi));
        if (!f) throw std::runtime_error(std::string("alan yok: ") + TabloAdi + "." + AlanAdi);
        return *f;
    }
    // Unlike Tablo and Alan, this gives an empty text for an unknown name instead of throwing. A
    // check that something is contained then fails as it should, but a check that something is
    // absent would pass, so pair the latter with a positive check on the same text. The code's
    // items are joined by line breaks, so a phrase sought here has to stand within one item.
    static QString Prosedur(const char* Ad) {
        for (const auto& p : fTasarim->Prosedurler())
            if (p->Name == QLatin1String(Ad)) return p->Code.items().join(u'\n');
        return {};
    }

    static QByteArray* fBelge;
    static TFirebirdDatabaseDesigner* fTasarim;
};
QByteArray* FirmaYiliTasarimi::fBelge = nullptr;
TFirebirdDatabaseDesigner* FirmaYiliTasarimi::fTasarim = nullptr;

// Equality is byte for byte: indentation, attribute order, encoding and line endings count as much
// as content. A hand edit of the XML must therefore be laid out exactly as the designer writes it,
// even where another layout would mean the same.
TEST_F(FirmaYiliTasarimi, OkunurVeAyniBaytlarlaYazilir) {
    EXPECT_EQ(fTasarim->XMLBelgesi(), *fBelge);
}

// Every table in design order with its number of columns.
TEST_F(FirmaYiliTasarimi, TablolarVeAlanSayilari) {
    // The position in this list is part of the check: ISLEMLISTE must be table 0 and ISLEMLER
    // table 1. A new table goes in at its place in the document, and a new column raises the
    // number beside its table.
    const std::vector<std::pair<const char*, int>> beklenen = {{"ISLEMLISTE", 163},
                                                               {"ISLEMLER", 149},
                                                               {"SAYAC", 6},
                                                               {"GNL_NUMARALAR", 3},
                                                               {"CARI_KAPATMA", 4},
                                                               {"LOG", 11},
                                                               {"GRUPLAR", 27},
                                                               {"CARI", 128},
                                                               {"CARI_ADRES", 13},
                                                               {"CARI_BANKA", 8},
                                                               {"CARI_TEMINAT", 11},
                                                               {"CARI_GORUSME", 11},
                                                               {"CARI_YETKILILER", 9},
                                                               {"CARI_HUKUK_DOSYA", 24},
                                                               {"CARI_HUKUK_OLAYLAR", 12},
                                                               {"MUTABAKAT", 7},
                                                               {"PLASIYER", 25},
                                                               {"ILILCE", 2},
                                                               {"VERGI_DAIRELERI", 7},
                                                               {"STOK", 125},
                                                               {"DEPO", 4},
                                                               {"STOK_FIYATLAR", 12},
                                                               {"URETIMRECETE", 7},
                                                               {"ITHALAT_IHRACAT", 23},
                                                               {"KAMBIYO", 42},
                                                               {"BANKALAR", 38},
                                                               {"BANKA_LISTE", 3},
                                                               {"BANKA_KREDI", 20},
                                                               {"KASA", 16},
                                                               {"GIDER", 19},
                                                               {"GELIR", 18},
                                                               {"KURLAR", 16},
                                                               {"FINANSRAPORU", 17},
                                                               {"YAZARKASA", 14},
                                                               {"HESAPPLANI", 3},
                                                               {"MUHFISLISTE", 23},
                                                               {"MUHFISI", 22},
                                                               {"MUHFISI_TOPLAMLARI", 5},
                                                               {"MUHFISI_TOPLAM_EKSIKLERI", 3},
                                                               {"UYE_AIDAT_TOPLAMLARI", 4},
                                                               {"UYE_AIDAT_EKSIKLERI", 3},
                                                               {"AYARLAR", 218},
                                                               {"FIRMA", 26},
                                                               {"TABLOTASARIM", 7},
                                                               {"GNL_TABLO_TASARIM", 7},
                                                               {"RAPOR_TASARIMLARI", 6},
                                                               {"UYE", 117},
                                                               {"UYEAILE", 58},
                                                               {"UYEISYERI", 25},
                                                               {"UYEGOREV", 10},
                                                               {"UYEISTEK", 9},
                                                               {"UYEKURS", 15},
                                                               {"UYEZIYARET", 9},
                                                               {"UYEFAALIYET", 9},
                                                               {"UYEFAALIYETDETAY", 7},
                                                               {"UYEKARAR", 12},
                                                               {"UYEISLETME", 10},
                                                               {"UYEEVRAK", 15},
                                                               {"UYEDEMIRBAS", 18},
                                                               {"UYEALINDIDEFTER", 14},
                                                               {"UYEHESAPPLANI", 3},
                                                               {"AJANDA", 23},
                                                               {"TS_URUN", 14},
                                                               {"TS_SERVIS", 39},
                                                               {"ILETILER", 14},
                                                               {"SMS", 11},
                                                               {"DOSYALAR", 14},
                                                               {"GNL_AJANDA", 28},
                                                               {"GNL_AJANDA_KAYNAKLAR", 4},
                                                               {"GNL_MAKALE", 14},
                                                               {"GNL_MAKALE_YETKI", 12},
                                                               {"GNL_POSTA", 16},
                                                               {"GNL_POSTA_EKLER", 5},
                                                               {"PRJ_PROJELER", 12},
                                                               {"PRJ_MODULLER", 3},
                                                               {"PRJ_EKRANLAR", 4},
                                                               {"PRJ_GOREV_TURLERI", 7},
                                                               {"PRJ_GOREV_DURUMLARI", 5},
                                                               {"PRJ_GOREV_EYLEMLERI", 5},
                                                               {"PRJ_GOREVLER", 21},
                                                               {"PRJ_GOREV_HAREKETLERI", 7},
                                                               {"YON_KULLANICILAR", 15},
                                                               {"YON_KULLANICI_GRUPLARI", 4},
                                                               {"YON_KULLANICI_DETAYLARI", 3},
                                                               {"YON_YETKI_GRUPLARI", 3},
                                                               {"YON_YETKI_DETAYLARI", 5},
                                                               {"YON_ICERIK_YETKILERI", 13},
                                                               {"YON_KAYIT_GUNLUGU", 13},
                                                               {"YON_REF_NO", 2},
                                                               {"AKTARIMSABLONLARI", 59},
                                                               {"AKTARIM_TANIMLARI", 5},
                                                               {"EFATURA", 27}};
    // This has to be fatal, since the loop runs over the document's count and indexes the list
    // with it; with more tables than rows it would read past the end of the vector.
    ASSERT_EQ(fTasarim->Count(), int(beklenen.size()));
    for (int i = 0; i < fTasarim->Count(); ++i) {
        const TFirebirdTableCreator& t = *fTasarim->Items(i);
        EXPECT_EQ(t.TableName, QLatin1String(beklenen[std::size_t(i)].first)) << "sıra " << i;
        EXPECT_EQ(t.FieldDefs().Count(), beklenen[std::size_t(i)].second) << beklenen[std::size_t(i)].first;
    }
}

// ID first everywhere; the key, NOT NULL and auto-increment exceptions; no foreign keys.
TEST_F(FirmaYiliTasarimi, KimlikAlanlariVeAnahtarlar) {
    // Used for two checks below, the flag on the ID field and the table's own key text. A table
    // listed here must have neither, and one left out must have both.
    const QStringList anahtarsiz = {QStringLiteral("YON_REF_NO"), QStringLiteral("GNL_NUMARALAR"),
                                    QStringLiteral("CARI_HUKUK_DOSYA"), QStringLiteral("CARI_HUKUK_OLAYLAR")};
    for (const auto& t : *fTasarim) {
        // The expectations on ID look alike for each table, so the trace adds the table's name to
        // any failure inside this round of the loop.
        SCOPED_TRACE(t->TableName.toStdString());
        ASSERT_GT(t->FieldDefs().Count(), 0);
        const TFirebirdFieldDef& id = *t->FieldDefs()[0];
        EXPECT_EQ(id.Name, QLatin1String("ID"));
        // The type decides more than the column: for each fbtAutoInc field, YapiFarklari in
        // FirmaYiliTestOrtami.h also expects a generator and a trigger in the database. KAMBIYO's
        // ID is a plain integer and gets neither.
        EXPECT_EQ(id.DataType, t->TableName == QLatin1String("KAMBIYO") ? fbtInteger : fbtAutoInc);
        EXPECT_EQ(id.PrimaryKey, !anahtarsiz.contains(t->TableName));
        EXPECT_EQ(t->PrimaryKey(), anahtarsiz.contains(t->TableName) ? QString() : QStringLiteral("ID"));
        EXPECT_EQ(t->ForeignKeys().Count(), 0);
        // Starts at 1 because field 0 is the ID checked above. From here on no column may be NOT
        // NULL or part of a key, which keeps each primary key to the single column ID.
        for (int i = 1; i < t->FieldDefs().Count(); ++i) {
            const TFirebirdFieldDef& f = *t->FieldDefs()[i];
            EXPECT_FALSE(f.Required || f.PrimaryKey) << f.Name.toStdString();
            // Comparing two truth values checks both directions at once. STOK.GRUPLA gives true ==
            // true; CARI.Pasif, a string, gives false == false. The test fails if GRUPLA loses its
            // auto-increment type and also if another column gains it.
            EXPECT_EQ(f.DataType == fbtAutoInc,
                      t->TableName == QLatin1String("STOK") && f.Name == QLatin1String("GRUPLA"))
                << f.Name.toStdString();
        }
    }
    // The loop above does not look at Required on the ID itself. These two tables show that having
    // no key does not settle it: one still forbids NULL in ID, the other allows it.
    EXPECT_TRUE(Alan("CARI_HUKUK_DOSYA", "ID").Required);
    EXPECT_FALSE(Alan("YON_REF_NO", "ID").Required);
}

// Samples of the field attributes instead of a full list: size, default, description, label, group
// and editor are each read back from a column that sets them. Several of the texts hold Turkish
// letters, so a wrong decoding of the document shows up here too.
TEST_F(FirmaYiliTasarimi, AlanAyrintilari) {
    const TFirebirdFieldDef& pasif = Alan("CARI", "Pasif");
    EXPECT_EQ(pasif.Name, QStringLiteral("Pasif"));
    EXPECT_EQ(pasif.DataType, fbtString);
    EXPECT_EQ(pasif.Size, 1);
    EXPECT_EQ(pasif.DefaultData, QStringLiteral("F"));
    // The description spans two lines, and its line break has to arrive as a single "\n".
    EXPECT_EQ(pasif.Aciklama, QStringLiteral("False=AKTİF\nTrue=PASİF"));

    const TFirebirdFieldDef& islemTarihi = Alan("ISLEMLISTE", "TARIH_ISLEM");
    EXPECT_EQ(islemTarihi.Etiket, QStringLiteral("İşlem Tarihi"));
    EXPECT_EQ(islemTarihi.Aciklama, QStringLiteral("BELGE"));
    EXPECT_EQ(islemTarihi.EditorTipi, vetDateEdit);

    EXPECT_EQ(Alan("ISLEMLISTE", "TOPLAM").GrupAdi, QStringLiteral("Tutarlar"));
    EXPECT_EQ(Alan("UYE", "NC_CINSIYET").DefaultData, QStringLiteral("-1"));
    EXPECT_EQ(Alan("UYE", "NC_CINSIYET").EditorTipi, vetComboBoxItem);
    // The dotless "ı" needs QStringLiteral. QLatin1String would take each UTF-8 byte of the
    // literal as a letter of its own and the comparison would fail.
    EXPECT_EQ(Alan("AYARLAR", "ILISKILI_CARI").DefaultData, QStringLiteral("Hayır"));
    // The text form of a UUID is 32 hexadecimal digits and 4 hyphens, which makes 36 characters.
    EXPECT_EQ(Alan("EFATURA", "UUID").Size, 36);
    EXPECT_EQ(Alan("EFATURA", "XML").DataType, fbtMemo);
}

TEST_F(FirmaYiliTasarimi, Indeksler) {
    // The sum covers all tables, so adding or dropping an index anywhere means changing this
    // total, and for ISLEMLISTE, ISLEMLER and ILETILER their own counts below as well.
    int toplam = 0;
    for (const auto& t : *fTasarim)
        toplam += t->IndexDefs().Count();
    EXPECT_EQ(toplam, 162);

    const TFirebirdIndexDefs& iletiler = Tablo("ILETILER").IndexDefs();
    ASSERT_EQ(iletiler.Count(), 4);
    EXPECT_EQ(iletiler[3]->Name, QStringLiteral("IND_ILETILER_ALICI"));
    // Fields is compared as written, spaces included. The order of the columns matters to the
    // engine: a search by ALICI_KODU alone can use this index, one by ZAMAN alone cannot.
    EXPECT_EQ(iletiler[3]->Fields, QStringLiteral("ALICI_KODU, ISLEM_ID, ZAMAN"));
    EXPECT_FALSE(iletiler[3]->Options.contains(fixUnique));

    EXPECT_TRUE(Tablo("GNL_MAKALE").IndexDefs()[0]->Options.contains(fixUnique));
    EXPECT_TRUE(Tablo("YON_KULLANICILAR").IndexDefs()[0]->Options.contains(fixUnique));
    // With the document number's (the duplicate check) and the cash account's by date (balances).
    EXPECT_EQ(Tablo("ISLEMLISTE").IndexDefs().Count(), 16);
    EXPECT_EQ(Tablo("ISLEMLER").IndexDefs().Count(), 28);
    // A stock's incoming rows only, by its code (line costs on save): its sales are not in the index.
    const auto* stok = Tablo("ISLEMLER").IndexDefs()[26];
    EXPECT_EQ(stok->Name, QStringLiteral("IDX_ISLEMLER_STK_GIRIS"));
    // An index has either columns or an expression. YapiFarklari chooses by whether Ifade is
    // empty, so Fields stays empty here.
    EXPECT_EQ(stok->Fields, QString());
    // Firebird uses an expression index only when the query repeats the same expression, so a
    // change here has to be made in those queries too. A row with GIREN_MIKTAR 5 and ISLEM_KODU 10
    // yields its STOK_KOD; with GIREN_MIKTAR 0, or with ISLEM_KODU 66, it yields NULL.
    EXPECT_EQ(stok->Ifade, QStringLiteral("IIF(GIREN_MIKTAR > 0 AND ISLEM_KODU <> 66, STOK_KOD, NULL)"));
}

// The change events the workstations listen for, and the article-rights triggers.
TEST_F(FirmaYiliTasarimi, TetikleyicilerVeOlaylar) {
    // Olay is a piece of the trigger's code that must be present: the posted event in some rows,
    // the statement that does the work in others.
    struct Durum {
        const char* Tablo;
        const char* Ad;
        const char* Olay;
    };
    // Listeners register for an event by its exact name, so a changed spelling raises no error and
    // merely leaves them without notice. That is why the names are spelled out here.
    const std::vector<Durum> durumlar = {
        {"AJANDA", "TRG_AJANDA_DEGISTI", "POST_EVENT 'AJANDA_DEGISTI'"},
        {"GNL_AJANDA", "TGR_GNL_AJANDA_DEGISTI", "POST_EVENT 'GNL_AJANDA_DEGISTI'"},
        {"GNL_MAKALE", "TG_GNL_MAKALE_EKLE",
         "EXECUTE PROCEDURE ICERIK_YETKI_DEVRAL(1, NEW.ID, NEW.UST_MAKALE_ID)"},
        {"GNL_MAKALE", "TG_GNL_MAKALE_SIL", "DELETE FROM YON_ICERIK_YETKILERI"},
        {"MUHFISI", "MUHFISI_TOPLAMLARA_YAZ", "INSERT INTO MUHFISI_TOPLAMLARI"},
        {"MUHFISI", "MUHFISI_TOPLAM_DENETIMI", "INSERT INTO MUHFISI_TOPLAM_EKSIKLERI"},
        {"ISLEMLER", "ISLEMLER_AIDAT_TOPLAMLARI", "INSERT INTO UYE_AIDAT_TOPLAMLARI"},
        {"ISLEMLER", "ISLEMLER_AIDAT_DENETIMI", "INSERT INTO UYE_AIDAT_EKSIKLERI"},
    };
    int toplam = 0;
    for (const auto& t : *fTasarim)
        toplam += t->Triggers().Count();
    // Together with the loop below this rules out extra triggers: the rows are distinct, each must
    // be found under its table, and the totals agree. A new trigger in the design needs a row in
    // the list.
    EXPECT_EQ(toplam, int(durumlar.size()));
    for (const Durum& d : durumlar) {
        const TFirebirdTrigger* bulunan = nullptr;
        for (const auto& tr : Tablo(d.Tablo).Triggers())
            if (tr->Name == QLatin1String(d.Ad)) bulunan = tr.get();
        // Fatal because the code is read through the pointer next. The rows after the first
        // missing trigger are then not checked in that run.
        ASSERT_NE(bulunan, nullptr) << d.Ad;
        const QString kod = bulunan->Code.items().join(u'\n');
        // The stored code begins with the trigger's state and time, so one that is INACTIVE, fires
        // BEFORE, or has a comment or space in front fails here.
        EXPECT_TRUE(kod.startsWith(QStringLiteral("ACTIVE AFTER "))) << d.Ad;
        EXPECT_TRUE(kod.contains(QLatin1String(d.Olay))) << d.Ad;
    }
    // This event is posted by a procedure, not a trigger, and so it is not part of the count
    // above.
    EXPECT_TRUE(Prosedur("PRC_ILETILER_YENI_EVENT").contains(QStringLiteral("POST_EVENT 'YENI_ILETI'")));
}

TEST_F(FirmaYiliTasarimi, ViewlerVeProsedurler) {
    const QStringList viewler = {QStringLiteral("V_CARI"), QStringLiteral("V_ISLEMLISTE"),
                                 QStringLiteral("V_ISLEMLER")};
    // The loop indexes both lists with the same number, so their sizes must agree before it
    // starts.
    ASSERT_EQ(fTasarim->Viewler().Count(), viewler.size());
    for (int i = 0; i < viewler.size(); ++i) {
        const TVeriTasarimiView& v = *fTasarim->Viewler()[i];
        EXPECT_EQ(v.ViewName, viewler[i]);
        ASSERT_GT(v.ViewSQL.Count(), 0);
        // The stored text begins at AS, after the view's name. Whatever builds the CREATE VIEW
        // statement has to supply the part before it.
        EXPECT_EQ(v.ViewSQL[0], QStringLiteral("AS"));
    }
    // Callers come after the procedures they call.
    const QStringList prosedurler = {QStringLiteral("SON_ALIS_FIYATI"),
                                     QStringLiteral("ORTALAMA_ALIS_FIYATI"),
                                     QStringLiteral("STOK_FIYATI"),
                                     QStringLiteral("MAKALE_EKLE"),
                                     QStringLiteral("ORNEK_MAKALE_EKLE"),
                                     QStringLiteral("MAKALE_LISTESI"),
                                     QStringLiteral("ICERIK_TABLOSU"),
                                     QStringLiteral("ICERIK_YETKI_DEVRAL"),
                                     QStringLiteral("ICERIK_YETKI_GUNCELLE"),
                                     QStringLiteral("ICERIK_YETKI_SIL"),
                                     QStringLiteral("PRC_ILETILER_YENI_EVENT"),
                                     QStringLiteral("TUM_INDEKSLERI_KAPAT"),
                                     QStringLiteral("TUM_INDEKSLERI_AC"),
                                     QStringLiteral("INDEKSLERI_DUZELT")};
    ASSERT_EQ(fTasarim->Prosedurler().Count(), prosedurler.size());
    // Compared by position, so moving a procedure fails even when the set stays the same. A new
    // one belongs after those it calls, here and in the document.
    for (int i = 0; i < prosedurler.size(); ++i)
        EXPECT_EQ(fTasarim->Prosedurler()[i]->Name, prosedurler[i]);
}

// Stock codes of a recipe are as wide as the stock card's code; password columns hold the protected form.
TEST_F(FirmaYiliTasarimi, GenislikKurallari) {
    // The stock card sets the width and the other columns are compared with it. Firebird refuses a
    // text longer than its column, so a 30-character code could be saved on the card but not in a
    // narrower column that refers to it.
    const int stokKodu = Alan("STOK", "STOK_KODU").Size;
    EXPECT_EQ(stokKodu, 30);
    EXPECT_EQ(Alan("URETIMRECETE", "URETILECEK_STOK").Size, stokKodu);
    EXPECT_EQ(Alan("URETIMRECETE", "KULLANILAN_STOK").Size, stokKodu);
    EXPECT_EQ(Alan("ISLEMLER", "STOK_KOD").Size, stokKodu);

    // Each password column holds the protected form of the longest password its earlier width
    // allowed, every letter taking three bytes in UTF-8 (as "€" of code page 1254 does).
    const crypto::SecretStore kasa(TestSupport::suiteTempDir() + QStringLiteral("/sifre-kasasi"));
    // EskiBoy counts characters, not bytes. A new password column needs a row here with the
    // longest password it is meant to take.
    const struct {
        const char* Tablo;
        const char* Alan;
        int EskiBoy;
    } sifreler[] = {{"AYARLAR", "ENTEGRATOR_SIFRE", 150}, {"AYARLAR", "ENOTERSIFRE", 150},
                    {"FIRMA", "SMS_SIFRE", 25},           {"UYE", "INT_SIFRESI", 20},
                    {"UYEAILE", "INT_SIFRESI", 20},       {"AKTARIMSABLONLARI", "OTURUM_PAROLA", 60},
                    {"PRJ_PROJELER", "FTP_PAROLA", 100}};
    for (const auto& s : sifreler) {
        EXPECT_EQ(Alan(s.Tablo, s.Alan).DataType, fbtString) << s.Tablo << "." << s.Alan;
        // The needed width is measured with the real store instead of being written as a number,
        // so a longer protected form makes this test ask for wider columns. For EskiBoy 150 the
        // input is 150 euro signs, 450 bytes in UTF-8; for 20 it is 60 bytes.
        const int korunan = int(kasa.protect(QString(s.EskiBoy, QChar(0x20AC))).size());
        EXPECT_GE(Alan(s.Tablo, s.Alan).Size, korunan) << s.Tablo << "." << s.Alan;
    }
    // The users' password is indexed and keeps 128 (a salted hash takes 92).
    EXPECT_GE(Alan("YON_KULLANICILAR", "PAROLA").Size, 128);
}

// A stored margin is used as it stands; the article list is narrowed to the asking user.
TEST_F(FirmaYiliTasarimi, ProsedurKurallari) {
    const QString stokFiyati = Prosedur("STOK_FIYATI");
    // With FIYAT 200 and KAR 25 this gives 200 + 200 * 25 / 100 = 250. A negative margin lowers
    // the price: KAR -10 gives 180.
    EXPECT_TRUE(stokFiyati.contains(QStringLiteral("FIYAT = FIYAT + FIYAT * KAR / 100;")));
    // A lower limit such as MAXVALUE(KAR, 0) would turn that -10 into 0 and leave the price at
    // 200. The search ignores case because SQL keywords may be written either way.
    EXPECT_FALSE(stokFiyati.contains(QStringLiteral("MAXVALUE"), Qt::CaseInsensitive));

    const QString liste = Prosedur("MAKALE_LISTESI");
    // The colon marks a use of the parameter inside a statement. Merely declaring KULLANICIID in
    // the procedure's head would not satisfy this check.
    EXPECT_TRUE(liste.contains(QStringLiteral(":KULLANICIID")));
    EXPECT_TRUE(liste.contains(QStringLiteral("YETKIGRUPLARI")));
    // COALESCE makes a missing value count as 0, so NULL and 0 both meet the condition and 1 does
    // not. A plain comparison with 0 would not be true for NULL.
    EXPECT_TRUE(liste.contains(QStringLiteral("COALESCE(Y.DEGER_ERISIM, 0) = 0")));
}

} // namespace
