// The expense slip, the income and expense lists and their movements over rows written into the
// shared firm-year: the line computation and checks, the rows a slip writes and reads back, the
// roll-up of the account tree, and which rows an account code takes.
#include "core/schema/SayacServisi.h"
#include "modules/finance/GelirGiderHareketleri.h"
#include "modules/finance/GelirGiderListeleri.h"
#include "modules/finance/GiderFisi.h"
#include "tests/modules/documents/BelgeOrtami.h"
#include "tests/modules/documents/SahteYevmiye.h"

using namespace BelgeTest;

// QString lives in the global namespace, so GoogleTest finds this printer there by
// argument-dependent lookup; inside the unnamed namespace below it would not be found. Failed
// comparisons then show readable text. It is inline because the other test file defines the same
// function and both may be linked into one program.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

// The parse result is dereferenced without a check, so the literal must be one tryParse accepts;
// the cases here write a point as the decimal sign.
Currency P(const char* s) {
    return *Currency::tryParse(QString::fromLatin1(s));
}

TDateTime G(int y, int m, int d) {
    return TDateTime::fromQDate(QDate(y, m, d));
}

// An amount with its places written out.
QString D(Currency c, int Basamak = 4) {
    // Four places by default, so a balance that carries a stray third or fourth decimal shows up
    // in the comparison. The value passes through a double, which is exact enough for the small
    // amounts used here.
    return QString::number(c.toDouble(), 'f', Basamak);
}

// Gives net, VAT and total as one text, so a single comparison covers the three. With two places,
// 33.333 and 33.33 read the same here.
QString Tutarlar(const GiderFisi::TGiderSatiri& s) {
    return D(s.Tutar, 2) + u'/' + D(s.Kdv, 2) + u'/' + D(s.Toplam, 2);
}

} // namespace

// ---- the expense slip's lines ----------------------------------------------------------------------

TEST(GiderFisi, SatirHesabiHerSutundanDigerleriniBulur) {
    using namespace GiderFisi;
    // Each entry gives the rate, the column the user changed, the three amounts before the call
    // and the text expected after it. From the total, 118 at 18 percent splits into 118 / 1.18 =
    // 100 net and 18 VAT. A changed VAT of 20 is kept although the rate would give 18, and the
    // total becomes 100 + 20 = 120. A zero rate puts the whole 50 into the net amount.
    struct {
        const char* Oran;
        TDegisenSutun Sutun;
        const char *Tutar, *Kdv, *Toplam, *Beklenen;
    } const kDurumlar[] = {
        {"18", dsTutar, "100", "0", "0", "100.00/18.00/118.00"},
        {"18", dsToplam, "0", "0", "118", "100.00/18.00/118.00"},
        {"18", dsKdv, "100", "20", "0", "100.00/20.00/120.00"},
        {"8", dsTutar, "33.333", "0", "0", "33.33/2.67/36.00"},
        {"18", dsToplam, "0", "0", "0", "0.00/0.00/0.00"},
        {"0", dsToplam, "0", "0", "50", "50.00/0.00/50.00"},
        {"18", dsDiger, "100", "1", "2", "100.00/1.00/2.00"}, // any other column computes nothing
    };
    // SatiriHesapla works on the line in place, so the rate and the three amounts have to be set
    // before the call. For 33.333 at 8 percent the VAT is 2.66664, shown as 2.67.
    for (const auto& d : kDurumlar) {
        TGiderSatiri s;
        s.KdvOrani = P(d.Oran);
        s.Tutar = P(d.Tutar);
        s.Kdv = P(d.Kdv);
        s.Toplam = P(d.Toplam);
        SatiriHesapla(s, d.Sutun);
        // The rate and the column number go into the failure message, since the loop would
        // otherwise not tell which entry failed.
        EXPECT_EQ(Tutarlar(s), QString::fromLatin1(d.Beklenen)) << d.Oran << ' ' << int(d.Sutun);
    }
}

// Spoils one field at a time in an otherwise good line and checks which line, which column and,
// where given, which message is reported. Afterwards it tries the date rules across a month and a
// year boundary and a line paid from a bank.
TEST(GiderFisi, SatirDenetimleriIlkHatayiSoyler) {
    using namespace GiderFisi;
    TFisBasligi b;
    b.FisTarihi = G(2026, 3, 15);
    // Builds a fresh line that passes the checks, so that whatever a case then changes is the one
    // cause of the error. Kdv is left unset while the net is 100 and the total 118: the checks do
    // not ask that the amounts add up.
    auto iyi = [] {
        TGiderSatiri s;
        s.GiderKodu = QStringLiteral("770 01");
        s.Tarih = G(2026, 3, 10);
        s.BelgeNo = QStringLiteral("F1");
        s.Tutar = P("100");
        s.Toplam = P("118");
        s.KasaKodu = QStringLiteral("K1");
        return s;
    };
    // Boz spoils the line, Sutun is the column that must be blamed, and a null Mesaj means the
    // text is not compared. With the slip dated 15 March, 16 March is too late and 4 March, eleven
    // days earlier, is too early. 28 February breaks both the ten-day rule and the same-month
    // rule; the ten-day message is expected, so that check has to come before the month check.
    struct {
        std::function<void(TGiderSatiri&)> Boz;
        TSatirSutunu Sutun;
        const char16_t* Mesaj;
    } const kDurumlar[] = {
        {[](TGiderSatiri& s) { s.GiderKodu.clear(); }, ssGiderKodu,
         u"GİDER FİŞİ isimli tablonun 2. satırında Gider Hesap Kodu alanı geçersizdir."},
        {[](TGiderSatiri& s) { s.Tarih = TDateTime(); }, ssTarih,
         u"GİDER FİŞİ isimli tablonun 2. satırında Tarih alanı geçersizdir."},
        {[](TGiderSatiri& s) { s.BelgeNo.clear(); }, ssBelgeNo, nullptr},
        {[](TGiderSatiri& s) { s.Tutar = Currency(); }, ssTutar, nullptr},
        {[](TGiderSatiri& s) { s.Toplam = Currency(); }, ssToplam, nullptr},
        {[](TGiderSatiri& s) { s.KasaKodu.clear(); }, ssKasaKodu,
         u"GİDER FİŞİ isimli tablonun 2. satırında Kasa Kodu alanı geçersizdir."},
        {[](TGiderSatiri& s) { s.Tarih = G(2026, 3, 16); }, ssTarih,
         u"Fiş içinde Fiş Tarihinden Büyük Tarih Girilemez"},
        {[](TGiderSatiri& s) { s.Tarih = G(2026, 3, 4); }, ssTarih,
         u"Fiş içinde Fiş Tarihinden 10 gün öncesinde bir tarih girilemez"},
        {[](TGiderSatiri& s) { s.Tarih = G(2026, 2, 28); }, ssTarih,
         u"Fiş içinde Fiş Tarihinden 10 gün öncesinde bir tarih girilemez"},
    };
    for (const auto& d : kDurumlar) {
        // The good line in front and the empty one behind show that the error is tied to the
        // spoiled line in the middle and not to the first or last entry.
        QList<TGiderSatiri> satirlar{iyi(), iyi(), TGiderSatiri()};
        EXPECT_FALSE(SatirlariKontrolEt(b, satirlar)); // the empty entry line is not checked
        d.Boz(satirlar[1]);
        // The result converts to bool and is true when there is an error, hence the EXPECT_FALSE
        // on good lines.
        const TSatirHatasi h = SatirlariKontrolEt(b, satirlar);
        ASSERT_TRUE(h) << int(d.Sutun);
        // Satir counts from zero while the message text counts from one, so index 1 goes with "2.
        // satırında" in the messages above.
        EXPECT_EQ(h.Satir, 1);
        EXPECT_EQ(h.Sutun, d.Sutun);
        if (d.Mesaj) {
            EXPECT_EQ(h.Mesaj, QString::fromUtf16(d.Mesaj));
        }
        // A hidden column's check is skipped.
        if (d.Sutun != ssTarih) {
            // The third argument names the hidden columns. Once the one spoiled column is hidden
            // the line passes again. The date cases are left out of this expectation.
            EXPECT_FALSE(SatirlariKontrolEt(b, satirlar, {d.Sutun})) << int(d.Sutun);
        }
    }
    // The month and the year: a line in the previous month within ten days is still refused.
    b.FisTarihi = G(2026, 3, 2);
    QList<TGiderSatiri> s{iyi()};
    // 27 February is three days before 2 March, well inside the ten days, so it is the change of
    // month alone that refuses the line.
    s[0].Tarih = G(2026, 2, 27);
    EXPECT_EQ(SatirlariKontrolEt(b, s).Mesaj,
              QStringLiteral("Fiş içinde Fiş Tarihinden Farklı bir Aya giriş yapılamaz"));
    // The same rule over the turn of the year: 30 December is three days before 2 January and gets
    // the same message about the month.
    b.FisTarihi = G(2026, 1, 2);
    s[0].Tarih = G(2025, 12, 30);
    EXPECT_EQ(SatirlariKontrolEt(b, s).Mesaj,
              QStringLiteral("Fiş içinde Fiş Tarihinden Farklı bir Aya giriş yapılamaz"));
    // A bank account alone pays the line.
    b.FisTarihi = G(2026, 3, 15);
    s = {iyi()};
    // An empty cash box was an error in the table above; with a bank code set in its place the
    // line is accepted, so the check wants one of the two codes.
    s[0].KasaKodu.clear();
    s[0].BankaKodu = QStringLiteral("B1");
    EXPECT_FALSE(SatirlariKontrolEt(b, s));
}

// Saves and loads slips through a real document chain on the shared database, with a fake journal
// in place of the posting. Each test gets its own counter service and chain, and finds one expense
// account, 770 01, to write on.
class GiderFisiKaydi : public TBelgeTesti {
protected:
    void SetUp() override {
        TBelgeTesti::SetUp();
        // The database is shared with other tests, so slips left under document code 125 and
        // accounts starting with 770 are removed first; otherwise the insert could meet an account
        // that already exists. The account's name is checked later, when a slip is read back.
        Calistir(Db(), {"DELETE FROM ISLEMLER WHERE ISLEM_KODU = 125",
                        "DELETE FROM ISLEMLISTE WHERE ISLEM_KODU = 125",
                        "DELETE FROM GIDER WHERE KOD STARTING WITH '770'",
                        "INSERT INTO GIDER (KOD, ADI, KDV_ORAN) VALUES ('770 01', 'Kırtasiye', 18)"});
        // The counter service has to exist before the chain, which is constructed from it.
        Sayac = std::make_unique<SayacServisi::TSayacServisi>(&Db());
        Zincir = std::make_unique<OrtakIslemler::TBelgeZinciri>(Db(), *Sayac, &Yevmiye);
    }
    void TearDown() override {
        // Taken down in the reverse order of SetUp: the chain was built on the counter service,
        // and both were built over the database that the base class looks after.
        Zincir.reset();
        Sayac.reset();
        TBelgeTesti::TearDown();
    }
    // A line of 100 net at 18 percent; the calculation fills in 18 VAT and a total of 118. The
    // cash box and bank codes are the caller's choice and may be empty, which decides the kind of
    // payment row the line produces.
    static GiderFisi::TGiderSatiri Satir(const char* Belge, const char* Kasa, const char* Banka) {
        GiderFisi::TGiderSatiri s;
        s.GiderKodu = QStringLiteral("770 01");
        s.KdvOrani = P("18");
        s.Tarih = G(2026, 3, 10);
        s.BelgeNo = QString::fromLatin1(Belge);
        s.Aciklama = QStringLiteral("Kağıt");
        s.Tutar = P("100");
        // Must come after the rate and the net amount are set, because the VAT and the total are
        // worked out from them.
        GiderFisi::SatiriHesapla(s, GiderFisi::dsTutar);
        s.KasaKodu = QString::fromLatin1(Kasa);
        s.BankaKodu = QString::fromLatin1(Banka);
        return s;
    }
    // Returns each movement row of a document as one text. In SQL, joining with a null gives null,
    // so the columns that may be empty are wrapped in COALESCE; without it one missing code would
    // blank out the whole row. Ordering by ID makes the expected lists also check the order in
    // which the rows were written.
    QStringList Satirlari(int Id) {
        return Satirlar(
            Db(),
            QStringLiteral("SELECT TABLO_KODU || '|' || BELGE_NO || '|' || BORC || '|' || ALACAK || "
                           "'|' || COALESCE(KDV_TUTAR, 0) || '|' || COALESCE(GENEL_TOPLAM, 0) || '|' "
                           "|| COALESCE(KASA_KOD, '') || '|' || COALESCE(BANKA_KOD, '') || '|' || "
                           "GELIR_GIDER_KOD || '|' || ENTEGRE_EDILSIN FROM ISLEMLER WHERE ISLEM_ID = %1 "
                           "ORDER BY ID")
                .arg(Id));
    }
    // Declared before the chain, which receives its address, so it is also destroyed after it.
    TSahteYevmiye Yevmiye;
    std::unique_ptr<SayacServisi::TSayacServisi> Sayac;
    std::unique_ptr<OrtakIslemler::TBelgeZinciri> Zincir;
};

// Follows one slip through saving, loading, saving again and saving as a copy. A line turns into
// two rows, one for the payment and one for the expense, and loading joins them into one line
// again.
TEST_F(GiderFisiKaydi, IkiSatirOdemelerOnceGiderlerSonraYazilirVeGeriOkunur) {
    GiderFisi::TFis f;
    f.Baslik.FisTarihi = G(2026, 3, 15);
    f.Baslik.FisNo = QStringLiteral("GF1");
    f.Baslik.Aciklama = QStringLiteral("Gider Fişi");
    // The array counts from zero, so index 9 is the column OZEL_KOD10.
    f.Baslik.OzelKod[9] = QStringLiteral("OK10");
    f.Baslik.Entegre = false;
    // The second line has a cash box and a bank: the bank pays.
    f.Satirlar = {Satir("A1", "K1", ""), Satir("A2", "K1", "B1"), GiderFisi::TGiderSatiri()};
    // An id of -1 asks for a new document, and the number given to it comes back.
    const int id = GiderFisi::Kaydet(*Zincir, -1, false, f);
    ASSERT_GT(id, 0);
    // Table code 2 is a payment from the cash box, 5 one from the bank and 6 the expense itself.
    // Both payments come first and credit the full 118; the expense rows follow and debit the net
    // 100, with 18 VAT and 118 beside it. A2 has both codes and goes to table 5, yet its rows keep
    // K1 as well. The third, empty line writes nothing.
    EXPECT_EQ(Satirlari(id), (QStringList{"2|A1|0.0000|118.0000|0.0000|0.0000|K1||770 01|H",
                                          "5|A2|0.0000|118.0000|0.0000|0.0000|K1|B1|770 01|H",
                                          "6|A1|100.0000|0.0000|18.0000|118.0000|K1||770 01|H",
                                          "6|A2|100.0000|0.0000|18.0000|118.0000|K1|B1|770 01|H"}));
    // The header sums the two lines: 2 x 100 = 200 net, 2 x 18 = 36 VAT and 236 in total.
    EXPECT_EQ(Deger(Db(), QStringLiteral(
                              "SELECT ISLEM_KODU || '|' || TOPLAM || '|' || BRUT_TUTAR || '|' || KDV_TUTAR "
                              "|| '|' || TUTAR || '|' || BELGE_NO || '|' || OZEL_KOD10 FROM ISLEMLISTE "
                              "WHERE ISLEM_ID = %1")
                              .arg(id)),
              QStringLiteral("125|200.0000|200.0000|36.0000|236.0000|GF1|OK10"));
    // The fake journal's count stands at one after the save: once for the slip, not once per line
    // or row, and even though Entegre is off.
    EXPECT_EQ(Yevmiye.Yapilan, 1);

    GiderFisi::TFis o;
    ASSERT_TRUE(GiderFisi::Yukle(Db(), id, o));
    // Four rows come back as two lines; a loader that made a line of every row would give four.
    ASSERT_EQ(o.Satirlar.size(), 2);
    EXPECT_EQ(o.Satirlar[1].BankaKodu, QStringLiteral("B1"));
    EXPECT_EQ(o.Satirlar[1].KasaKodu, QStringLiteral("K1"));
    // The saved line never had a name set, so this one stems from the account inserted in SetUp.
    EXPECT_EQ(o.Satirlar[0].GiderAdi, QStringLiteral("Kırtasiye"));
    EXPECT_EQ(Tutarlar(o.Satirlar[0]), QStringLiteral("100.00/18.00/118.00"));
    EXPECT_EQ(o.Satirlar[0].KdvOrani, P("18"));
    EXPECT_FALSE(o.Baslik.Entegre);
    EXPECT_EQ(o.Baslik.OzelKod[9], QStringLiteral("OK10"));
    EXPECT_EQ(o.Olusturma.KullaniciKodu, QStringLiteral("AHMET"));

    // Saved again: the same id, every row replaced, a history row of kind 1.
    o.Satirlar.removeLast();
    // With an existing id and false for the copy flag, the document is overwritten under its own
    // number.
    EXPECT_EQ(GiderFisi::Kaydet(*Zincir, id, false, o), id);
    // One line is left, which makes one payment and one expense row. Rows of the earlier save that
    // stayed behind would push the count above two.
    EXPECT_EQ(Satirlari(id).size(), 2);
    EXPECT_EQ(
        Satirlar(Db(), QStringLiteral("SELECT ISLEM_TIPI FROM LOG WHERE ISLEM_ID = %1 ORDER BY ID").arg(id)),
        (QStringList{"0", "1"}));
    // Saved as new: a new id, the slip it came from unchanged.
    const int kopya = GiderFisi::Kaydet(*Zincir, id, true, o);
    EXPECT_NE(kopya, id);
    EXPECT_EQ(Satirlari(id).size(), 2);
    EXPECT_EQ(Satirlari(kopya).size(), 2);
    // The copy starts its own history with kind 0, as a newly created slip does, and takes over
    // nothing from the source slip's log.
    EXPECT_EQ(Deger(Db(), QStringLiteral("SELECT ISLEM_TIPI FROM LOG WHERE ISLEM_ID = %1").arg(kopya)),
              QStringLiteral("0"));
}

// Every row carries the slip's follow-up code, special dates, amounts, codes and posting mark,
// trimmed as the header's.
TEST_F(GiderFisiKaydi, SatirlarFisinOrtakAlanlariniTasir) {
    GiderFisi::TFis f;
    f.Baslik.FisTarihi = G(2026, 3, 15);
    // The blanks around this code and around the first special code are there on purpose: they
    // must be gone in the header and in the rows.
    f.Baslik.TakipNo = QStringLiteral(" T-7 ");
    f.Baslik.IslemTarihi = G(2026, 3, 14);
    f.Baslik.OzelTarih2 = G(2026, 4, 1);
    f.Baslik.OzelTutar1 = 5;
    f.Baslik.OzelKod[0] = QStringLiteral(" OK1 ");
    f.Baslik.OzelKod[9] = QStringLiteral("OK10");
    f.Baslik.Entegre = true;
    f.Satirlar = {Satir("A1", "K1", ""), Satir("A2", "K1", "B1")};
    const int id = GiderFisi::Kaydet(*Zincir, -1, false, f);
    ASSERT_GT(id, 0);
    // Header and movement tables use the same column names, so one column list serves both
    // queries. No column is wrapped in COALESCE here: a field that was not carried over would turn
    // the whole text null and fail the comparison.
    const QString alanlar = QStringLiteral("TAKIP_KODU || '|' || TARIH_ISLEM || '|' || OZELTARIH2 || '|' || "
                                           "OZELTUTAR1 || '|' || OZEL_KOD || '|' "
                                           "|| OZEL_KOD10 || '|' || ENTEGRE_EDILSIN");
    const QString beklenen = QStringLiteral("T-7|2026-03-14|2026-04-01|5.0000|OK1|OK10|E");
    EXPECT_EQ(
        Deger(Db(), QStringLiteral("SELECT %1 FROM ISLEMLISTE WHERE ISLEM_ID = %2").arg(alanlar).arg(id)),
        beklenen);
    // Two lines give four rows, a payment and an expense each, and the four must equal the
    // header's text.
    EXPECT_EQ(
        Satirlar(Db(), QStringLiteral("SELECT %1 FROM ISLEMLER WHERE ISLEM_ID = %2").arg(alanlar).arg(id)),
        QStringList(4, beklenen));
}

// Two users open the same slip and both save. The first save wins, and the second is refused with
// an exception instead of replacing it.
TEST_F(GiderFisiKaydi, BaskaYerdeKaydedilenFisUzerineYazilmaz) {
    GiderFisi::TFis f;
    f.Baslik.FisTarihi = G(2026, 3, 15);
    f.Satirlar = {Satir("A1", "K1", "")};
    const int id = GiderFisi::Kaydet(*Zincir, -1, false, f);
    GiderFisi::TFis a, b;
    // Both copies are loaded before either is saved, so they start from the same state of the
    // document.
    ASSERT_TRUE(GiderFisi::Yukle(Db(), id, a));
    ASSERT_TRUE(GiderFisi::Yukle(Db(), id, b));
    // Puts the next save at least five milliseconds after the first, so that a change time kept in
    // milliseconds would differ between the two.
    QThread::msleep(5);
    GiderFisi::Kaydet(*Zincir, id, false, a);
    b.Satirlar[0].BelgeNo = QStringLiteral("B9");
    EXPECT_THROW(GiderFisi::Kaydet(*Zincir, id, false, b), OrtakIslemler::EBelgeDegistirilmis);
    // Takes the second field of the first row, the document number. It is still A1, so the refused
    // save left no trace of B9 there.
    EXPECT_EQ(Satirlari(id).first().section(u'|', 1, 1), QStringLiteral("A1"));
}

// ---- the lists ---------------------------------------------------------------------------------------

class GelirGiderListesi : public TBelgeTesti {
protected:
    // Cleans up before inserting as well as after the test, since other tests on the shared
    // database may have left accounts or movements behind.
    void SetUp() override {
        TBelgeTesti::SetUp();
        Temizle();
        // 600, 600 01 and 600 01 001 form one branch. 6001 begins with the same digits but lacks
        // the space, which catches a plain prefix comparison. 601 is the passive account; the
        // others have a null in PASIF, which must count as active.
        for (const char* k : {"600", "600 01", "600 01 001", "6001", "601"})
            Calistir(Db(),
                     {QStringLiteral("INSERT INTO GELIR (KOD, ADI, PASIF) VALUES ('%1', 'Gelir %1', %2)")
                          .arg(QLatin1String(k), QLatin1String(k == QByteArray("601") ? "'T'" : "NULL"))});
    }
    // The rows a case writes by hand carry fixed document ids that a document saved later in the
    // program may be given: they go with the case.
    void TearDown() override {
        Temizle();
        TBelgeTesti::TearDown();
    }
    // Empties both account tables completely and removes the income and expense movements whatever
    // their document, so a test can compare whole lists.
    void Temizle() {
        Calistir(Db(), {"DELETE FROM ISLEMLER WHERE TABLO_KODU IN (6, 7)", "DELETE FROM GELIR",
                        "DELETE FROM GIDER"});
    }
    // Writes one movement row directly, without going through a document. Kod is the document
    // code, where 66 stands for a deleted document; Tablo is 7 for income and 6 for expense. The
    // amounts are put into the SQL as bare numbers.
    void Hareket(int Id, int Kod, int Tablo, const char* Hesap, const char* Tarih, const char* Borc,
                 const char* Alacak, const char* Kdv = "0", const char* Cari = "") {
        // Income and expense rows keep their account code in different columns, so the column
        // follows from the table code.
        const char* kolon = Tablo == 7 ? "GELIR_KOD" : "GELIR_GIDER_KOD";
        // The id fills %2 in both places, so document 3 gets the number B3. The last call fills %5
        // to %10 in one pass.
        Calistir(Db(),
                 {QStringLiteral(
                      "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, %1, TARIH, BELGE_NO, "
                      "BORC, ALACAK, KDV_TUTAR, CARI_KOD) VALUES (%2, %3, %4, '%5', '%6', 'B%2', %7, %8, "
                      "%9, '%10')")
                      .arg(QLatin1String(kolon))
                      .arg(Id)
                      .arg(Kod)
                      .arg(Tablo)
                      .arg(QLatin1String(Hesap), QLatin1String(Tarih), QLatin1String(Borc),
                           QLatin1String(Alacak), QLatin1String(Kdv), QLatin1String(Cari))});
    }
    // Shortens each listed account to its code and balance, with "|U" added when it has accounts
    // below it.
    QStringList Liste(const GelirGiderListeleri::TListeSecimi& s,
                      GelirGiderListeleri::THesapTuru Tur = GelirGiderListeleri::htGelir) {
        QStringList r;
        for (const auto& h : GelirGiderListeleri::ListeHazirla(Db(), Tur, s).Satirlar)
            r << h.Kod + u'|' + D(h.Tutar.Bakiye) + (h.UstHesap ? QStringLiteral("|U") : QString());
        return r;
    }
};

TEST_F(GelirGiderListesi, AgacUstHesaplaraToplanirAltbilgiBirKezSayar) {
    using namespace GelirGiderListeleri;
    // The rows are chosen so that each wrong inclusion would change a sum visibly: 100 and 50
    // belong to the branch, 7 lies beside it, and 1000 and 500 must not appear at all.
    Hareket(1, 0, 7, "600 01 001", "2026-02-01", "0", "100", "18");
    Hareket(2, 0, 7, "600 01", "2026-02-02", "0", "50");
    Hareket(3, 0, 7, "6001", "2026-02-03", "0", "7");
    Hareket(4, 66, 7, "600 01 001", "2026-02-03", "0", "1000"); // deleted
    Hareket(5, 0, 7, "699", "2026-02-04", "0", "3");            // no account any more
    Hareket(6, 0, 7, "600 01", "2027-01-04", "0", "500");       // outside the range
    TListeSecimi s;
    s.Tarih1 = QDate(2026, 1, 1);
    s.Tarih2 = QDate(2026, 12, 31);
    const TListe l = ListeHazirla(Db(), htGelir, s);
    QStringList r;
    for (const THesapSatiri& h : l.Satirlar)
        r << h.Kod + u'|' + D(h.Tutar.Bakiye) + u'|' + D(h.Tutar.Kdv) + u'|' + D(h.Tutar.KdvDahil) +
                 (h.UstHesap ? QStringLiteral("|U") : QString());
    // 6001 is not under 600; the passive 601 is not among the active accounts.
    EXPECT_EQ(r, (QStringList{"600|150.0000|18.0000|168.0000|U", "600 01|150.0000|18.0000|168.0000|U",
                              "600 01 001|100.0000|18.0000|118.0000", "6001|7.0000|0.0000|7.0000"}));
    // The 3 on account 699 has no line in the list but still counts here, so the footer cannot be
    // the sum of the listed top accounts, which is 157.
    EXPECT_EQ(l.Toplam.Bakiye, P("160")); // 100 + 50 + 7 + 3, not the parents again
    // The balance of 160 plus the one VAT amount of 18.
    EXPECT_EQ(l.Toplam.KdvDahil, P("178"));
    // The indent is eight spaces for each level below the top, so the third level has sixteen.
    EXPECT_EQ(l.Satirlar[1].GorunenAd, QStringLiteral("        600 01 - Gelir 600 01"));
    EXPECT_EQ(l.Satirlar[2].GorunenAd, QStringLiteral("                600 01 001 - Gelir 600 01 001"));

    // The choice of accounts.
    s.Durum = hdKullanilmayan;
    // This choice leaves just the passive account, which is listed although it has no movements.
    EXPECT_EQ(Liste(s), QStringList{"601|0.0000"});
    s.Durum = hdTumu;
    EXPECT_EQ(Liste(s).size(), 5);
}

TEST_F(GelirGiderListesi, IslemGormemisKapaliykenYalnizHareketsizlerGizlenir) {
    using namespace GelirGiderListeleri;
    // Income counts credit less debit, so a debit of 40 gives -40, and the parents take over the
    // same sum.
    Hareket(1, 0, 7, "600 01 001", "2026-02-01", "40", "0"); // a negative balance stays
    Hareket(2, 66, 7, "6001", "2026-02-01", "0", "90");      // only a deleted document
    TListeSecimi s;
    // Hides accounts without movements. What counts is whether a live row exists on the account or
    // below it, not the size of its balance: 600 has no row of its own and stays because of 600 01
    // 001, while 6001 goes.
    s.IslemGormemis = false;
    EXPECT_EQ(Liste(s), (QStringList{"600|-40.0000|U", "600 01|-40.0000|U", "600 01 001|-40.0000"}));
    // The expense side: debit less credit, on its own column and row code.
    Calistir(Db(), {"INSERT INTO GIDER (KOD, ADI) VALUES ('770', 'Genel')",
                    "INSERT INTO GIDER (KOD, ADI) VALUES ('770 01', 'Kira')"});
    Hareket(3, 125, 6, "770 01", "2026-02-01", "100", "0", "18");
    // If rows were picked by the account code alone, this 999 would be added to the expense
    // balance of 100.
    Hareket(4, 0, 7, "770 01", "2026-02-01", "999", "0"); // an income row of the same code
    EXPECT_EQ(Liste(s, htGider), (QStringList{"770|100.0000|U", "770 01|100.0000"}));
}

TEST_F(GelirGiderListesi, HareketiOlanHesapTarihtenBagimsizSilinmez) {
    using namespace GelirGiderListeleri;
    // The movement lies years back, so a check limited to the current period would miss it and let
    // the account be deleted.
    Hareket(1, 0, 7, "6001", "2020-01-01", "0", "5");
    EXPECT_FALSE(HesapSil(Db(), htGelir, QStringLiteral("6001")));
    EXPECT_EQ(HareketVarMetni(htGelir, QStringLiteral("6001")),
              QStringLiteral("\"6001\" Kodlu Gelir Hesabı işlem görmüştür.\nÖncelikle bu Gelir Hesabına ait "
                             "işlemleri siliniz."));
    EXPECT_TRUE(HesapSil(Db(), htGelir, QStringLiteral("601")));
    // Counts what is left of the two accounts: 6001 survived the refusal and 601, which had no
    // movements, is gone.
    EXPECT_EQ(Deger(Db(), QStringLiteral("SELECT COUNT(*) FROM GELIR WHERE KOD IN ('601', '6001')")),
              QStringLiteral("1"));
}

TEST_F(GelirGiderListesi, HareketlerHesapKoduCariVeTariheGore) {
    using namespace GelirGiderHareketleri;
    // The VAT of 18 and the account C1 are set on this row alone, so the total with VAT and the
    // filter on the current account can each be traced to it.
    Hareket(1, 0, 7, "600 01 001", "2026-02-01", "0", "100", "18", "C1");
    Hareket(2, 0, 7, "600", "2026-01-05", "0", "50");
    Hareket(3, 0, 7, "6001", "2026-02-03", "0", "7");
    Hareket(4, 66, 7, "600 01", "2026-02-03", "0", "1000");
    Hareket(5, 0, 6, "600 01", "2026-02-03", "9", "0"); // an expense row
    Hareket(6, 0, 7, "600 01 00", "2026-03-01", "0", "1");
    Hareket(7, 0, 7, "600 01 001 9", "2026-03-02", "0", "2"); // below a ten-character code
    // Shows the document id, the amount and the total with VAT; document 1 has 100 and 100 + 18 =
    // 118.
    auto kodlar = [&](const TSecim& s, THesapTuru Tur = GelirGiderListeleri::htGelir) {
        QStringList r;
        for (const THareket& h : Hareketler(Db(), Tur, s))
            r << QString::number(h.IslemID) + u'|' + D(h.Tutar) + u'|' + D(h.GenelToplam);
        return r;
    };
    // Everything, in date order; the deleted document left out.
    EXPECT_EQ(kodlar({}), (QStringList{"2|50.0000|50.0000", "1|100.0000|118.0000", "3|7.0000|7.0000",
                                       "6|1.0000|1.0000", "7|2.0000|2.0000"}));
    // An empty code, account or date sets no limit. The code 600 takes itself and the codes that
    // go on after a space, but not 6001. February leaves document 1 alone of that branch, because
    // 2 lies in January and 6 and 7 in March. The ids are expected in date order, so 2 comes
    // before 1.
    struct {
        const char *Kod, *Cari;
        QDate T1, T2;
        QStringList Idler;
    } const kDurumlar[] = {
        {"600", "", {}, {}, {"2", "1", "6", "7"}},
        {"600 01", "", {}, {}, {"1", "6", "7"}},
        {"600 01 001", "", {}, {}, {"1"}}, // ten characters: itself only
        {"6001", "", {}, {}, {"3"}},
        {"", "C1", {}, {}, {"1"}},
        {"600", "", QDate(2026, 2, 1), QDate(2026, 2, 28), {"1"}},
    };
    for (const auto& d : kDurumlar) {
        TSecim s{QString::fromLatin1(d.Kod), QString::fromLatin1(d.Cari), d.T1, d.T2};
        QStringList idler;
        for (const THareket& h : Hareketler(Db(), GelirGiderListeleri::htGelir, s))
            idler << QString::number(h.IslemID);
        EXPECT_EQ(idler, d.Idler) << d.Kod << ' ' << d.Cari;
    }
    // The expense side reads its own column and finds the single debit of 9 on 600 01; the income
    // rows under the same code stay out.
    EXPECT_EQ(kodlar({QStringLiteral("600"), {}, {}, {}}, GelirGiderListeleri::htGider),
              QStringList{"5|9.0000|9.0000"});
}
