// A month of the firm's work saved through the engines' own save paths with the ledger on, once
// embedded and once on the server from two workstations: every voucher balances on accounts of
// the chart, every document has one voucher, the current account, the cash box, the cheques, the
// member and the VAT agree with their ledger accounts, and the trial balance holds every journal
// line; again after some documents are edited and deleted. A voucher that would not balance is
// never stored.
#include "core/lib/KitaplikOturum.h"
#include "core/lib/Numaralandirmalar.h"
#include "core/schema/SayacServisi.h"
#include "modules/cheques/KambiyoBordrosu.h"
#include "modules/finance/Dekontlar.h"
#include "modules/ledger/BelgeEntegrasyonu.h"
#include "modules/ledger/MuhMizan.h"
#include "modules/members/AidatBelgeleri.h"
#include "modules/stock/belgeler/StokEnvanterSayimi.h"
#include "tests/modules/ledger/DefterOrtami.h"
#include "tests/modules/ledger/FaturaOrnegi.h"

#include <QFile>
#include <functional>
#include <map>

using namespace OrtakIslemler;
using namespace BelgeTest;

// Texts shown as they are in a failure.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

// Every document date falls in March 2024. The stock count is prepared for the year 2024, so
// changing the year here means changing it there too.
TDateTime Gun(int G) {
    return DateTimeUtils::EncodeDate(2024, 3, G);
}

// One workstation: its connection, id counter and save chain.
struct TIstasyon {
    // The connection is opened before the id counter and the save chain are built on it. The chain
    // gets the address of this object's own Yevmiye member, which is what turns the ledger on for
    // each save and also means a workstation must stay where it was built.
    explicit TIstasyon(const QString& Yol) : Db(TestSupport::databaseFor(Yol)) {
        Db->Open();
        Sayac = std::make_unique<SayacServisi::TSayacServisi>(Db.get());
        Zincir = std::make_unique<TBelgeZinciri>(*Db, *Sayac, &Yevmiye);
    }
    // Members are destroyed in reverse order, so the chain goes before the ledger service, the
    // counter and the connection it was given. Keep Zincir last and Db first.
    std::unique_ptr<fb::Database> Db;
    std::unique_ptr<SayacServisi::TSayacServisi> Sayac;
    BelgeEntegrasyonu::TYevmiyeServisi Yevmiye;
    std::unique_ptr<TBelgeZinciri> Zincir;
};

// Clears the whole record first, so a caller sets only the amounts and codes of its own line.
// Kind, date, document number and C1 are the same on each line of the purchase.
TIslemKaydi Satir(int IslemKodu, int TabloKodu, const char* BelgeNo) {
    TIslemKaydi l;
    IslemKaydiTemizle(l);
    l.ISLEM_KODU = IslemKodu;
    l.TABLO_KODU = TabloKodu;
    l.TARIH = Gun(2);
    l.BELGE_NO = QString::fromLatin1(BelgeNo);
    l.CARI_KOD = QStringLiteral("C1");
    return l;
}

// A purchase of five S08 at 20 with 8 % VAT from C1.
TBelgeKaydi AlisFaturasi() {
    TBelgeKaydi b;
    IslemListesiKaydiTemizle(b.Baslik);
    b.Baslik.ISLEM_KODU = ikAlisFaturasi;
    b.Baslik.BELGE_NO = QStringLiteral("A-1");
    b.Baslik.TARIH = Gun(2);
    b.Baslik.CARI_KOD = QStringLiteral("C1");
    b.Baslik.TUTAR = Currency(108);
    // The three lines balance: C1 is credited 108, the goods are debited 100 (5 x 20) and the VAT
    // 8. The 8 stands twice, as KDV_TUTAR on the table 3 line, where the VAT check in
    // Tutarsizliklar sums it, and as the debit of the table 8 line.
    TIslemKaydi c = Satir(ikAlisFaturasi, 1, "A-1");
    c.ALACAK = Currency(108);
    TIslemKaydi s = Satir(ikAlisFaturasi, 3, "A-1");
    s.STOK_KOD = QStringLiteral("S08");
    s.BORC = Currency(100);
    s.KDV_TUTAR = Currency(8);
    s.GIREN_MIKTAR = 5;
    s.BIRIM_FIYAT = 20;
    TIslemKaydi k = Satir(ikAlisFaturasi, 8, "A-1");
    k.BORC = Currency(8);
    b.Satirlar = {c, s, k};
    return b;
}

// Builds a cash slip through the engine's own BelgeyiKur from an input and a cleared template
// line. Each slip names both C1 and K1, so one save moves the current account and the cash box
// together.
TBelgeKaydi Dekont(TIslemKodlari Kod, Currency Tutar, const char* BelgeNo) {
    Dekontlar::TDekontGirdisi g;
    g.IslemKodu = Kod;
    g.CariKodu = QStringLiteral("C1");
    g.KasaKodu = QStringLiteral("K1");
    g.Tarih = Gun(5);
    g.BelgeNo = QString::fromLatin1(BelgeNo);
    g.Tutar = Tutar;
    TBelgeKaydi b;
    IslemListesiKaydiTemizle(b.Baslik);
    TIslemKaydi sablon;
    IslemKaydiTemizle(sablon);
    Dekontlar::BelgeyiKur(g, sablon, b);
    return b;
}

// The document number is made of kind and member, so the two receipts, for members 1 and 2, get
// different numbers. An empty GelirKod on a receipt credits the member's account; a given one
// credits that income account instead.
AidatBelgeleri::TAidatBelgesi Aidat(int Kod, int UyeNo, Currency Tutar, const char* GelirKod = "") {
    AidatBelgeleri::TAidatBelgesi a;
    a.IslemKodu = Kod;
    a.UyeNo = UyeNo;
    a.Tarih = Gun(10);
    a.BelgeNo = QStringLiteral("D-%1-%2").arg(Kod).arg(UyeNo);
    a.Aciklama = QStringLiteral("Aidat");
    a.KasaKod = QStringLiteral("K1");
    a.GelirKod = QString::fromLatin1(GelirKod);
    a.Tutar = Tutar;
    return a;
}

// SUM over no rows is NULL, which Deger gives as "<null>". Both sides of a comparison pass through
// here, so a sub-ledger and an account that are both without rows give the same text and agree.
QString Tutar(fb::Database& Db, const QString& Sql) {
    const QString d = Deger(Db, Sql);
    return d == QLatin1String("<null>") || d.isEmpty() ? QStringLiteral("0.0000") : d;
}

// What does not agree, one text per fault; empty for sound books.
QStringList Tutarsizliklar(fb::Database& Db) {
    QStringList r;
    r << Satirlar(Db, QStringLiteral("SELECT 'dengesiz fiş', ISLEM_ID, SUM(BORC), SUM(ALACAK) FROM MUHFISI "
                                     "GROUP BY ISLEM_ID HAVING SUM(BORC) <> SUM(ALACAK)"));
    // NOT EXISTS also reports a line whose account is NULL, since no chart row equals NULL.
    r << Satirlar(Db, QStringLiteral("SELECT 'hesapsız satır', ISLEM_ID, HESAP_KODU FROM MUHFISI m WHERE "
                                     "NOT EXISTS (SELECT 1 FROM HESAPPLANI h WHERE h.KOD = m.HESAP_KODU)"));
    // Anything but one header is a fault: 0 is a document that was never posted, 2 is one posted
    // twice.
    r << Satirlar(Db,
                  QStringLiteral("SELECT 'fiş sayısı', ISLEM_ID, ISLEM_KODU, (SELECT COUNT(*) FROM "
                                 "MUHFISLISTE f WHERE f.ISLEM_ID = h.ISLEM_ID) FROM ISLEMLISTE h WHERE "
                                 "(SELECT COUNT(*) FROM MUHFISLISTE f WHERE f.ISLEM_ID = h.ISLEM_ID) <> 1"));
    // The opposite direction: the count above starts from ISLEMLISTE and can't see what a deleted
    // document left behind. The deletions in DegistirVeSil depend on this query. None of the
    // month's vouchers is marked integrated, so no header may outlive its document.
    r << Satirlar(Db, QStringLiteral("SELECT 'sahipsiz fiş', ISLEM_ID FROM MUHFISI WHERE ISLEM_ID NOT IN "
                                     "(SELECT ISLEM_ID FROM ISLEMLISTE) UNION ALL SELECT 'sahipsiz başlık', "
                                     "ISLEM_ID FROM MUHFISLISTE WHERE ISLEM_ID NOT IN (SELECT ISLEM_ID FROM "
                                     "ISLEMLISTE)"));
    // Each sub-ledger, debit less credit, against its ledger account.
    const struct {
        // Alt is a whole query, while Defter is only the condition put after WHERE in the shared
        // ledger query. Both are read as Latin-1 and must stay plain ASCII; Ad is read as UTF-8
        // and may hold Turkish letters.
        const char* Ad;
        const char* Alt;
        const char* Defter;
    } defterler[] = {
        {"cari C1", "SELECT SUM(BORC - ALACAK) FROM ISLEMLER WHERE TABLO_KODU = 1 AND CARI_KOD = 'C1'",
         "HESAP_KODU = '120 1234567890'"},
        {"kasa K1", "SELECT SUM(BORC - ALACAK) FROM ISLEMLER WHERE TABLO_KODU = 2 AND KASA_KOD = 'K1'",
         "HESAP_KODU = '100 01'"},
        {"üye 1", "SELECT SUM(BORC - ALACAK) FROM ISLEMLER WHERE TABLO_KODU = 34 AND UYE_NO = '1'",
         "HESAP_KODU = '131 01'"},
        {"portföydeki çekler", "SELECT SUM(BORC - ALACAK) FROM ISLEMLER WHERE TABLO_KODU = 13",
         "HESAP_KODU STARTING WITH '101 '"},
        {"hesaplanan KDV", "SELECT -SUM(KDV_TUTAR) FROM ISLEMLER WHERE TABLO_KODU = 3 AND ISLEM_KODU = 13",
         "HESAP_KODU STARTING WITH '391 '"},
        {"indirilecek KDV", "SELECT SUM(KDV_TUTAR) FROM ISLEMLER WHERE TABLO_KODU = 3 AND ISLEM_KODU = 11",
         "HESAP_KODU STARTING WITH '191 '"},
    };
    // Both sides are debit less credit and are compared as text, with no tolerance. Sales VAT is
    // stored as a positive amount but credited to 391, hence the minus in its query: 180 + 40
    // gives -220 on both sides, and -164 after the sale is edited to 144 + 20.
    for (const auto& d : defterler) {
        const QString alt = Tutar(Db, QString::fromLatin1(d.Alt));
        const QString defter = Tutar(Db, QStringLiteral("SELECT SUM(BORC - ALACAK) FROM MUHFISI WHERE ") +
                                             QString::fromLatin1(d.Defter));
        if (alt != defter)
            r << QString::fromUtf8(d.Ad) + QStringLiteral(": ") + alt + QStringLiteral(" <> ") + defter;
    }
    return r;
}

// The trial balance's posting rows and totals against a plain GROUP BY of the lines.
QStringList MizanFarklari(fb::Database& Db) {
    MuhMizan::TMizanSecenekleri s;
    s.Secenek = MuhMizan::msTumHesaplar;
    // Liste is given no connection, while the plain query below runs on Db. The fixture points the
    // session's FirmaVeritabani at the first workstation, and callers pass that same connection.
    const MuhMizan::TMizan m = MuhMizan::Liste(s);
    // Amounts as ten-thousandths, the way both sides hold them.
    const auto para = [](Currency c) { return QString::number(c.raw()); };
    // Only posting rows are taken, since rows above them would repeat the same amounts. Chart
    // accounts with no movement are dropped because the GROUP BY has no row for them. The test is
    // on debit and credit, not on the balance: 131 01 with 500 on each side stays in.
    QStringList mizan;
    for (const MuhMizan::TMizanSatiri& y : m.Satirlar)
        if (y.Muavin && (y.Borc != Currency() || y.Alacak != Currency()))
            mizan << y.HesapKodu + u'|' + para(y.Borc) + u'|' + para(y.Alacak);
    // Both lists are sorted by Qt, so neither the database's collation nor the report's own order
    // can make equal rows look different.
    mizan.sort();
    // Grouping is by the computed first column, so NULL and empty accounts fall into one row. The
    // stray lines added at the end of AyiDenetle, 12.5 debit and 50 credit, become
    // "|125000|500000".
    QStringList satirlar = Satirlar(
        Db, QStringLiteral("SELECT COALESCE(TRIM(HESAP_KODU), ''), CAST(SUM(BORC) * 10000 AS BIGINT), "
                           "CAST(SUM(ALACAK) * 10000 AS BIGINT) FROM MUHFISI GROUP BY 1"));
    satirlar.sort();
    QStringList r;
    if (mizan != satirlar)
        r << QStringLiteral("mizan: ") + mizan.join(u' ') + QStringLiteral(" / satırlar: ") +
                 satirlar.join(u' ');
    // The totals are checked apart from the rows: the row check skips non-posting rows, so it
    // would not notice a total that counted an account and its parent both.
    const QString toplam = Deger(Db, QStringLiteral("SELECT CAST(SUM(BORC) * 10000 AS BIGINT) || '|' || "
                                                    "CAST(SUM(ALACAK) * 10000 AS BIGINT) FROM MUHFISI"));
    if (toplam != para(m.ToplamBorc) + u'|' + para(m.ToplamAlacak))
        r << QStringLiteral("toplam: ") + para(m.ToplamBorc) + u'|' + para(m.ToplamAlacak) +
                 QStringLiteral(" / ") + toplam;
    return r;
}

class AylikDefter : public ::testing::Test {
protected:
    void SetUp() override {
        ProgramAyarlari::AyarKaynagiAyarla(&fAyarlar);
        // Names the GELIR card AIDAT, whose account is 649 01. The accrual carries no income code
        // of its own, yet its voucher is expected to credit that account.
        fAyarlar.Degerler.insert(QStringLiteral("UYE_GELIR_HESABI"), Variant(QStringLiteral("AIDAT")));
        DefterOrtami::VarsayilanSablonlar();
        fYol = VeritabaniYolu(QStringLiteral("AYLIK_DEFTER"));
        FirmaYiliOlustur(fYol);
    }
    // The order matters: the session's pointer leads into the first workstation, so it is cleared
    // before the workstations go, and the connections are closed before the file is removed. The
    // settings source points at a member of this fixture and must not outlive it.
    void TearDown() override {
        Kitaplik::Oturum().FirmaVeritabani = nullptr;
        fIstasyonlar.clear();
        ProgramAyarlari::AyarKaynagiAyarla(nullptr);
        if (!fYol.isEmpty()) QFile::remove(fYol);
    }
    // Adet must be at least 1, as the first workstation's connection inserts the cards and serves
    // the session. The cards fix the accounts that the checks look for: C1 has no ledger code and
    // gets 120 with its tax number, while the cash box, income and members name theirs.
    void IstasyonlariKur(const QString& Yol, int Adet) {
        for (int i = 0; i < Adet; ++i)
            fIstasyonlar.push_back(std::make_unique<TIstasyon>(Yol));
        fb::Database& db = *fIstasyonlar.front()->Db;
        Kitaplik::Oturum().FirmaVeritabani = &db;
        Calistir(
            db,
            {"INSERT INTO CARI (KODU, UNVANI, HESAP_TIPI, VERGI_NO_TCNO) VALUES ('C1', 'ABC LTD', 0, "
             "'1234567890')",
             "INSERT INTO STOK (STOK_KODU, STOK_ADI, STOK_TURU, ALISKDVORAN, SATISKDVORAN) VALUES "
             "('S18', 'Çay', 0, 18, 18)",
             "INSERT INTO STOK (STOK_KODU, STOK_ADI, STOK_TURU, ALISKDVORAN, SATISKDVORAN) VALUES "
             "('S08', 'Ekmek', 0, 8, 8)",
             "INSERT INTO KASA (KASA_KODU, KASA_ADI, PARA_BIRIMI, MUHASEBE_KODU) VALUES ('K1', 'Merkez "
             "Kasa', 0, '100 01')",
             "INSERT INTO GELIR (KOD, ADI, MUHASEBE_KODU) VALUES ('AIDAT', 'Aidat Gelirleri', '649 01')",
             "INSERT INTO UYE (ID, UY_UYE_NO, NC_TCKIMLIK, NC_ADI, NC_SOYADI, MUHASEBE_KODU) VALUES (1, 1, "
             "'11111111110', 'Ali', 'Kaya', '131 01')",
             "INSERT INTO UYE (ID, UY_UYE_NO, NC_TCKIMLIK, NC_ADI, NC_SOYADI, MUHASEBE_KODU) VALUES (2, 2, "
             "'22222222220', 'Ayşe', 'Demir', '131 02')"});
    }
    // Wraps around, so the same calls work for either setup: with two workstations the documents
    // alternate, with one they all go to it.
    TIstasyon& Istasyon(int Sira) { return *fIstasyonlar[size_t(Sira) % fIstasyonlar.size()]; }

    // The month, each document saved by the next workstation in turn.
    void AyiKaydet() {
        int sira = 0;
        // The order is part of the test. The count needs the purchase and the sale before it, for
        // they make the book quantities and the cost it compares with. Steps that keep an id or a
        // record in a field do so for DegistirVeSil.
        const std::vector<std::pair<const char*, std::function<void(TIstasyon&)>>> belgeler = {
            {"alış faturası",
             [&](TIstasyon& i) {
                 TBelgeKaydi b = AlisFaturasi();
                 i.Zincir->BelgeKaydet(b);
             }},
            {"iki oranlı satış faturası",
             [&](TIstasyon& i) {
                 fSatis = FaturaOrnegi::SatisFaturasi(
                     QStringLiteral("S-1"),
                     {{"S18", Currency(1000), Currency(180)}, {"S08", Currency(500), Currency(40)}},
                     {Currency(180), Currency(40)});
                 i.Zincir->BelgeKaydet(fSatis);
             }},
            {"nakit tahsilat",
             [&](TIstasyon& i) {
                 TBelgeKaydi b = Dekont(ikCariNakitTahsilat, Currency(600), "T-1");
                 i.Zincir->BelgeKaydet(b);
             }},
            {"nakit ödeme",
             [&](TIstasyon& i) {
                 TBelgeKaydi b = Dekont(ikCariNakitOdeme, Currency(50), "O-1");
                 fOdeme = i.Zincir->BelgeKaydet(b);
             }},
            {"sayım fazlası ve noksanı",
             [&](TIstasyon& i) {
                 // Books: S18 -1 (pre-counted 0), S08 4. Counted: S18 2 at a typed price, S08 1.
                 StokEnvanterSayimi::TSayimSecenekleri o;
                 o.SayimTarihi = Gun(20);
                 auto l = StokEnvanterSayimi::SayimListesiHazirla(*i.Db, o, 2024);
                 for (auto& s : l) {
                     // The two items differ from the books in opposite directions, so both slips
                     // arise. S18 goes from -1 to 2, a surplus of 3 x 12.345 = 37.035, posted as
                     // 37.04; S08 goes from 4 to 1, a shortage of 3 x 20 = 60.
                     s.SonMiktar = s.StokKodu == u"S18" ? 2.0 : 1.0;
                     if (s.StokKodu == u"S18") s.BirimFiyat = 12.345;
                 }
                 fSayim = StokEnvanterSayimi::SayimFisleriniKaydet(*i.Db, *i.Sayac, &i.Yevmiye, l, Gun(20));
             }},
            {"alınan çek girişi",
             [&](TIstasyon& i) {
                 KambiyoBordrosu::TBordro b;
                 b.IslemKodu = ikAlinanCekGiris;
                 b.CariKod = QStringLiteral("C1");
                 b.Tarih = Gun(12);
                 b.BelgeNo = QStringLiteral("ÇG-1");
                 b.Aciklama = QStringLiteral("Çek girişi");
                 KambiyoBordrosu::TBordroSatiri c;
                 c.BelgeNo = QStringLiteral("CK-1");
                 c.Vadesi = Gun(28);
                 c.Kesideci = QStringLiteral("ABC LTD");
                 c.Banka = QStringLiteral("Ziraat");
                 c.Tutar = Currency(250);
                 b.Satirlar = {c};
                 // Cheque slips, like the count, are not saved through i.Zincir, so the ledger
                 // service has to be handed over here as well.
                 KambiyoBordrosu::TBordroKaydi(*i.Db, *i.Sayac, &i.Yevmiye).Kaydet(b);
             }},
            {"aidat tahakkuku",
             [&](TIstasyon& i) {
                 auto a = Aidat(ikAidatTahakkuku, 1, Currency(500));
                 AidatBelgeleri::Kaydet(*i.Zincir, *i.Db, a);
             }},
            {"aidat tahsilatı",
             [&](TIstasyon& i) {
                 // Kept whole in a field, because DegistirVeSil saves this same record again with
                 // another amount.
                 fTahsilat = Aidat(ikAlindiBelgesi, 1, Currency(500));
                 AidatBelgeleri::Kaydet(*i.Zincir, *i.Db, fTahsilat);
             }},
            {"gelirli aidat tahsilatı",
             [&](TIstasyon& i) {
                 auto a = Aidat(ikAlindiBelgesi, 2, Currency(300), "AIDAT");
                 fGelirliTahsilat = AidatBelgeleri::Kaydet(*i.Zincir, *i.Db, a);
             }},
        };
        // A fatal assertion leaves only this function, so the documents after a failed one are not
        // saved and the trace names the one that failed.
        for (const auto& [ad, kaydet] : belgeler) {
            SCOPED_TRACE(ad);
            ASSERT_NO_THROW(kaydet(Istasyon(sira++)));
        }
    }

    // Some documents saved again with other amounts, some deleted.
    void DegistirVeSil() {
        TBelgeKaydi satis = FaturaOrnegi::SatisFaturasi(
            QStringLiteral("S-1"),
            {{"S18", Currency(800), Currency(144)}, {"S08", Currency(250), Currency(20)}},
            {Currency(144), Currency(20)});
        // The stored id makes this save replace the sale; without it S-1 would be entered as a
        // further document.
        satis.Baslik.ISLEM_ID = fSatis.Baslik.ISLEM_ID;
        ASSERT_NO_THROW(Istasyon(1).Zincir->BelgeKaydet(satis));
        // On the server this receipt, the payment, the shortage slip and the income receipt are
        // each changed by the workstation that did not save them. Member 1 is left owing 500 - 400
        // = 100, so that comparison is no longer between two zeros.
        fTahsilat.Tutar = Currency(400);
        ASSERT_NO_THROW(AidatBelgeleri::Kaydet(*Istasyon(0).Zincir, *Istasyon(0).Db, fTahsilat));
        // Only the shortage slip is deleted. The surplus slip must stay, as its 397 20 line is the
        // one that loses its account at the end of AyiDenetle.
        EXPECT_TRUE(Istasyon(1).Zincir->BelgeyiSil(fSayim.NoksanIslemID));
        EXPECT_TRUE(Istasyon(0).Zincir->BelgeyiSil(fOdeme));
        EXPECT_TRUE(AidatBelgeleri::Sil(*Istasyon(1).Zincir, *Istasyon(1).Db, fGelirliTahsilat));
    }

    void AyiDenetle() {
        fb::Database& db = *Istasyon(0).Db;
        AyiKaydet();
        ASSERT_GT(fSayim.FazlaIslemID, 0);
        ASSERT_GT(fSayim.NoksanIslemID, 0);
        EXPECT_EQ(Tutarsizliklar(db), QStringList());
        EXPECT_EQ(MizanFarklari(db), QStringList());
        // The count posts the stock against the difference accounts, in the posted kuruş.
        EXPECT_EQ(
            Satirlar(db, QStringLiteral("SELECT ISLEM_TURU, HESAP_KODU, BORC, ALACAK FROM MUHFISI WHERE "
                                        "ISLEM_TURU IN (19, 20) ORDER BY ISLEM_TURU, BORC DESC")),
            (QStringList{"19|153 18|37,04|0", "19|397 20|0|37,04", "20|197 20|60|0", "20|153 08|0|60"}));
        // A receipt credits the member, or with an income account the income; never both.
        EXPECT_EQ(
            Satirlar(db, QStringLiteral("SELECT m.HESAP_KODU, m.BORC, m.ALACAK FROM MUHFISI m JOIN "
                                        "ISLEMLISTE h ON h.ISLEM_ID = m.ISLEM_ID WHERE m.ISLEM_TURU = 60 "
                                        "ORDER BY h.UYE_NO, m.BORC DESC")),
            (QStringList{"100 01|500|0", "131 01|0|500", "100 01|300|0", "649 01|0|300"}));
        EXPECT_EQ(
            Satirlar(db, QStringLiteral("SELECT HESAP_KODU, BORC, ALACAK FROM MUHFISI WHERE ISLEM_TURU = 61 "
                                        "ORDER BY BORC DESC")),
            (QStringList{"131 01|500|0", "649 01|0|500"}));

        DegistirVeSil();
        EXPECT_EQ(Tutarsizliklar(db), QStringList());
        EXPECT_EQ(MizanFarklari(db), QStringList());

        // The chart loses an account that has lines, and old lines carry no account at all: the
        // trial balance still shows every line, those on rows of their own.
        Calistir(db,
                 {"DELETE FROM HESAPPLANI WHERE KOD = '397 20'",
                  "INSERT INTO MUHFISI (ISLEM_ID, TARIH, HESAP_KODU, BORC, ALACAK, ISLEM_TURU) VALUES (-5, "
                  "'2024-03-30', '', 12.5, 0, 0)",
                  "INSERT INTO MUHFISI (ISLEM_ID, TARIH, HESAP_KODU, BORC, ALACAK, ISLEM_TURU) VALUES (-5, "
                  "'2024-03-30', NULL, 0, 50, 0)"});
        // Only the trial balance is checked from here on. Tutarsizliklar would rightly report
        // these rows, which have no account in the chart, no document and unequal sides.
        EXPECT_EQ(MizanFarklari(db), QStringList());
        MuhMizan::TMizanSecenekleri s;
        s.Secenek = MuhMizan::msTumHesaplar;
        QStringList yok;
        for (const MuhMizan::TMizanSatiri& y : MuhMizan::Liste(s).Satirlar)
            if (y.PlandaYok) yok << y.HesapKodu + u'|' + y.HesapAdi;
        EXPECT_EQ(yok, (QStringList{"|TANIMSIZ MUHASEBE BAĞLANTI KODU!",
                                    "397 20|HESAP PLANINDA BULUNAMAYAN HESAP KODU"}));
    }

    BelgeTest::TSahteAyarlar fAyarlar;
    QString fYol;
    // Held by pointer so that a workstation keeps its address while the vector grows; its chain
    // and the session both point into it.
    std::vector<std::unique_ptr<TIstasyon>> fIstasyonlar;
    int fOdeme = 0, fGelirliTahsilat = 0;
    TBelgeKaydi fSatis;
    AidatBelgeleri::TAidatBelgesi fTahsilat;
    StokEnvanterSayimi::TSayimSonucu fSayim;
};

} // namespace

TEST_F(AylikDefter, GomuluVeritabanindaDefterlerDenkKalir) {
    IstasyonlariKur(fYol, 1);
    AyiDenetle();
}

TEST_F(AylikDefter, SunucudaIkiIstasyondanDefterlerDenkKalir) {
    if (TestSupport::testServer().isEmpty()) GTEST_SKIP() << "no test server";
    // The server opens the very file that SetUp created through a local path, so it has to see
    // that path under the same name.
    IstasyonlariKur(TestSupport::testServer() + u':' + fYol, 2);
    AyiDenetle();
}

// Whatever setting 108 says, a voucher that would not balance, or would post a line on no account,
// is refused with its save: nothing of the document is stored.
TEST_F(AylikDefter, DengesizFisKaydedilmez) {
    IstasyonlariKur(fYol, 1);
    TIstasyon& i = Istasyon(0);
    // A member card with neither a ledger code nor an identity number.
    Calistir(*i.Db, {"INSERT INTO UYE (ID, UY_UYE_NO, NC_ADI, NC_SOYADI) VALUES (3, 3, 'Can', 'Öz')"});
    fAyarlar.Degerler.insert(QStringLiteral("KAYITDAYEVMIYEKONTROL"), Variant(QStringLiteral("Hayır")));
    const std::vector<std::pair<const char*, std::function<void()>>> durumlar = {
        {"borç alacaktan büyük",
         [&] {
             TBelgeKaydi b =
                 FaturaOrnegi::SatisFaturasi(QStringLiteral("X-1"), {{"S18", Currency(90), Currency()}}, {});
             b.Satirlar[0].BORC = Currency(100);
             i.Zincir->BelgeKaydet(b);
         }},
        {"hesabı olmayan üye",
         [&] {
             // Here the amounts do balance, 70 against 70; the refusal comes from the member's
             // line having no account. It is reported with the same exception and the same opening
             // text.
             auto a = Aidat(ikAidatTahakkuku, 3, Currency(70));
             AidatBelgeleri::Kaydet(*i.Zincir, *i.Db, a);
         }},
    };
    for (const auto& [ad, kaydet] : durumlar) {
        SCOPED_TRACE(ad);
        // Only the ledger's own refusal is caught. An exception of another type leaves the loop
        // and fails the test.
        try {
            kaydet();
            ADD_FAILURE() << "stored";
        } catch (const BelgeEntegrasyonu::EYevmiyeDengesiz& e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("BORÇ ALACAK EŞİT DEĞİL!"))) << e.what();
        }
    }
    // UNION ALL keeps the three counts as three rows; a plain UNION would fold equal zeros into
    // one.
    EXPECT_EQ(Satirlar(*i.Db, QStringLiteral("SELECT COUNT(*) FROM ISLEMLISTE UNION ALL SELECT COUNT(*) FROM "
                                             "ISLEMLER UNION ALL SELECT COUNT(*) FROM MUHFISI")),
              (QStringList{"0", "0", "0"}));
}
