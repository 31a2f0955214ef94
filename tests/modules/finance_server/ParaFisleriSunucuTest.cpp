// Workstations killed in the middle of the saves that write money, through the server: the cash,
// bank and account vouchers, the instalment collections with the instalments they mark, and the
// instalment plan of a document. What is stored is each save whole or not at all: the voucher with
// all its rows, its journal voucher and the mark on its instalment, or none of them.
#include "core/lib/KitaplikOturum.h"
#include "core/schema/SayacServisi.h"
#include "modules/documents/Taksitlendirme.h"
#include "modules/finance/Dekontlar.h"
#include "modules/finance/Taksitler.h"
#include "modules/ledger/BelgeEntegrasyonu.h"
#include "modules/ledger/HesapKoduSablonlari.h"
#include "tests/modules/documents/BelgeOrtami.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTextStream>
#include <functional>
#include <memory>
#include <vector>

using namespace OrtakIslemler;
using namespace BelgeTest;

namespace {

QString SunucuYolu(const QString& Yol) {
    return TestSupport::testServer() + QLatin1Char(':') + Yol;
}

constexpr const char* kCari = "C1";
constexpr int kTaksitlenenBelge = 987001;

// A workstation process: its settings, its connection as the firm-year, the built-in account
// templates, the real ledger and the vouchers' own steps in the save.
struct TIstasyon {
    TIstasyon() {
        ProgramAyarlari::AyarKaynagiAyarla(&Ayarlar);
        Db = TestSupport::databaseFor(qEnvironmentVariable("KAVLOR_BELGE_DB"));
        Db->Open();
        Kitaplik::Oturum().FirmaVeritabani = Db.get();
        for (int i = 0; i < HesapKoduSablonlari::SablonSayisi; ++i)
            HesapKoduSablonlari::HesapKoduSablonlari[i] =
                QString::fromUtf8(HesapKoduSablonlari::SablonTanimi(i).Varsayilan);
        Dekontlar::BelgeAdimlariniKaydet();
        Taksitler::BelgeAdimlariniKaydet();
        Sayac = std::make_unique<SayacServisi::TSayacServisi>(Db.get());
        Zincir = std::make_unique<TBelgeZinciri>(*Db, *Sayac, &Defter);
    }
    ~TIstasyon() {
        Zincir.reset();
        Sayac.reset();
        Kitaplik::Oturum().FirmaVeritabani = nullptr;
        ProgramAyarlari::AyarKaynagiAyarla(nullptr);
    }
    TSahteAyarlar Ayarlar;
    std::unique_ptr<fb::Database> Db;
    BelgeEntegrasyonu::TYevmiyeServisi Defter;
    std::unique_ptr<SayacServisi::TSayacServisi> Sayac;
    std::unique_ptr<TBelgeZinciri> Zincir;
    QRandomGenerator Rasgele = QRandomGenerator::securelySeeded();
    QTextStream Cikti{stdout};

    // An amount of 1,00 to 9 999,99 that every save draws anew, so that a mix of two saves shows.
    Currency Tutar() { return Currency::fromRaw(int64_t(Rasgele.bounded(100, 1000000)) * 100); }
    void Kaydedildi() { Cikti << "kaydedildi" << Qt::endl; }
};

Dekontlar::TDekontGirdisi Dekont(TIslemKodlari Kod, Currency Tutar) {
    Dekontlar::TDekontGirdisi g;
    g.IslemKodu = Kod;
    g.CariKodu = QString::fromLatin1(kCari);
    g.CariUnvani = QStringLiteral("Deniz Ticaret");
    g.KasaKodu = QStringLiteral("K1");
    g.BankaKodu = QStringLiteral("B1");
    g.GelirKodu = QStringLiteral("600 01");
    g.Tarih = DateTimeUtils::EncodeDate(2026, 3, 1);
    g.BelgeNo = QStringLiteral("D-1");
    g.Aciklama = QStringLiteral("Dekont");
    g.Tutar = Tutar;
    return g;
}

// Stores the voucher under Id (0: a new one) with its journal voucher; returns its id.
int DekontKaydet(TIstasyon& I, const Dekontlar::TDekontGirdisi& G, int Id = 0) {
    TBelgeKaydi b;
    b.Baslik.ISLEM_ID = Id;
    TIslemKaydi sablon;
    sablon.ENTEGRE_EDILSIN = b.Baslik.ENTEGRE_EDILSIN = QStringLiteral("E");
    Dekontlar::BelgeyiKur(G, sablon, b);
    return I.Zincir->BelgeKaydet(b);
}

// One workstation saving, rewriting and deleting cash collections, bank transfers and account
// debit vouchers, until killed; "kaydedildi" after each save or delete.
KAVLOR_TEST_COCUGU(DekontKaydeden) {
    TIstasyon I;
    const TIslemKodlari turler[] = {ikCariNakitTahsilat, ikBankaGelenHavale, ikBankaGidenHavale,
                                    ikCariBorcDekont};
    std::vector<std::pair<int, Dekontlar::TDekontGirdisi>> kayitli;
    for (;;) {
        const int secim = int(I.Rasgele.bounded(6));
        if (secim < 4 || kayitli.empty()) {
            const Dekontlar::TDekontGirdisi g = Dekont(turler[secim % 4], I.Tutar());
            kayitli.emplace_back(DekontKaydet(I, g), g);
        } else {
            const size_t k = I.Rasgele.bounded(quint32(kayitli.size()));
            if (secim == 4) {
                kayitli[k].second.Tutar = I.Tutar();
                DekontKaydet(I, kayitli[k].second, kayitli[k].first);
            } else {
                I.Zincir->BelgeyiSil(kayitli[k].first);
                kayitli.erase(kayitli.begin() + std::ptrdiff_t(k));
            }
        }
        I.Kaydedildi();
    }
}

// One workstation writing instalments and collecting them: a new instalment, its collection into
// the cash box (which marks it paid), then the collection deleted (the instalment open again) or
// pointed at another open instalment; until killed, "kaydedildi" after each step.
KAVLOR_TEST_COCUGU(TaksitTahsilEden) {
    TIstasyon I;
    const auto yeniTaksit = [&] {
        Taksitler::TTaksitGirdisi t;
        t.CariKodu = QString::fromLatin1(kCari);
        t.BelgeTarihi = DateTimeUtils::EncodeDate(2026, 3, 1);
        t.BelgeNo = QStringLiteral("F-1");
        t.TaksitNo = QStringLiteral("1");
        t.Vade = DateTimeUtils::EncodeDate(2026, 4, 1);
        t.Tutar = I.Tutar();
        t.BelgeTutari = t.Tutar;
        TBelgeKaydi b;
        Taksitler::BelgeyiKur(t, b);
        const int id = I.Zincir->BelgeKaydet(b);
        I.Kaydedildi();
        return id;
    };
    for (;;) {
        Dekontlar::TDekontGirdisi g = Dekont(ikTaksitOdemesi, I.Tutar());
        g.Kasadan = true;
        g.TaksitID = yeniTaksit();
        const int tahsilat = DekontKaydet(I, g);
        I.Kaydedildi();
        if (I.Rasgele.bounded(2) == 0) {
            I.Zincir->BelgeyiSil(tahsilat);
        } else {
            g.TaksitID = yeniTaksit();
            g.Tutar = I.Tutar();
            DekontKaydet(I, g, tahsilat);
        }
        I.Kaydedildi();
    }
}

// One workstation saving the instalment plan of one document again and again, each time with
// another total and number of instalments; "kaydedildi" after each save, until killed.
KAVLOR_TEST_COCUGU(TaksitPlaniKaydeden) {
    TIstasyon I;
    for (;;) {
        Taksitlendirme::TTaksitBilgileri b = Taksitlendirme::Hazirla(
            QString::fromLatin1(kCari), QStringLiteral("ABC"), 0, 0, 0, I.Tutar(), QStringLiteral("F-1"),
            DateTimeUtils::EncodeDate(2026, 3, 1), kTaksitlenenBelge);
        b.aTaksitSayisi = int(I.Rasgele.bounded(1, 7));
        if (!Taksitlendirme::TaksitleriKaydet(*I.Db, *I.Sayac, b, Taksitlendirme::OtomatikTaksitlendir(b)))
            return 2;
        I.Kaydedildi();
    }
}

// Rows of the document tables that belong to no header: a row, a journal voucher or its line
// left behind by a save or delete that stopped half-way.
QStringList Sahipsizler(fb::Database& Db) {
    return Satirlar(
        Db, "SELECT 'sahipsiz satır', ISLEM_ID FROM ISLEMLER WHERE ISLEM_ID NOT IN (SELECT ISLEM_ID FROM "
            "ISLEMLISTE) UNION ALL SELECT 'sahipsiz fiş', ISLEM_ID FROM MUHFISLISTE WHERE ISLEM_ID NOT IN "
            "(SELECT ISLEM_ID FROM ISLEMLISTE) UNION ALL SELECT 'sahipsiz fiş satırı', ISLEM_ID FROM MUHFISI "
            "WHERE ISLEM_ID NOT IN (SELECT ISLEM_ID FROM ISLEMLISTE)");
}

// Every voucher of the kinds: one header, its two rows of the header's amount (one debit, one
// credit), one journal voucher of that amount whose lines balance to it.
QStringList DekontTutarsizliklari(fb::Database& Db, const char* Turler) {
    return Satirlar(
               Db,
               QStringLiteral(
                   "SELECT h.ISLEM_ID, (SELECT COUNT(*) FROM ISLEMLISTE x WHERE x.ISLEM_ID = h.ISLEM_ID), "
                   "(SELECT COUNT(*) FROM ISLEMLER l WHERE l.ISLEM_ID = h.ISLEM_ID AND l.ISLEMLISTE_ID = "
                   "h.ID), (SELECT COUNT(*) FROM ISLEMLER l WHERE l.ISLEM_ID = h.ISLEM_ID AND (l.BORC = "
                   "h.TUTAR OR l.ALACAK = h.TUTAR)), (SELECT IIF(SUM(l.BORC) = h.TUTAR AND SUM(l.ALACAK) = "
                   "h.TUTAR, 'denk', 'DENK DEGIL') FROM ISLEMLER l WHERE l.ISLEM_ID = h.ISLEM_ID), (SELECT "
                   "COUNT(*) FROM MUHFISLISTE m WHERE m.ISLEM_ID = h.ISLEM_ID), (SELECT IIF(SUM(m.BORC) = "
                   "h.TUTAR AND SUM(m.ALACAK) = h.TUTAR, 'dengeli', 'DENGESIZ') FROM MUHFISI m WHERE "
                   "m.ISLEM_ID = h.ISLEM_ID) FROM ISLEMLISTE h WHERE h.ISLEM_KODU IN (%1)")
                   .arg(QLatin1String(Turler)))
        .filter(QRegularExpression(QStringLiteral("^\\d+\\|(?!1\\|2\\|2\\|denk\\|1\\|dengeli$)")));
}

class ParaFisleriSunucu : public ::testing::Test {
protected:
    void SetUp() override {
        if (TestSupport::testServer().isEmpty()) GTEST_SKIP() << "no test server";
        fYol = VeritabaniYolu(QStringLiteral("PARA_FISLERI"));
        FirmaYiliOlustur(SunucuYolu(fYol));
        fDb = TestSupport::databaseFor(SunucuYolu(fYol));
        fDb->Open();
        Calistir(*fDb,
                 {"INSERT INTO CARI (KODU, UNVANI, HESAP_TIPI, MUHASEBE_KODU) VALUES ('C1', 'Deniz Ticaret', "
                  "0, '120 01')",
                  "INSERT INTO KASA (KASA_KODU, KASA_ADI, PARA_BIRIMI, MUHASEBE_KODU) VALUES ('K1', "
                  "'Merkez Kasa', 0, '100 01')",
                  "INSERT INTO BANKALAR (KODU, BANKA_ADI, HESAP_TIPI, MUHASEBE_KODU) VALUES ('B1', "
                  "'Ziraat', 0, '102 01')",
                  "INSERT INTO GELIR (KOD, ADI, MUHASEBE_KODU) VALUES ('600 01', 'Hizmet Geliri', "
                  "'600 01')"});
    }
    void TearDown() override {
        fDb.reset();
        if (!fYol.isEmpty()) QFile::remove(fYol);
    }
    // Starts the workstation Ad sixty times in a row, each killed at a random moment of its saves,
    // and after each asks Tutarsizliklar what it left that is not a whole save.
    void OldurVeDenetle(const char* Ad, const std::function<QStringList()>& Tutarsizliklar) {
        const quint32 tohum = TestSupport::testTohumu();
        SCOPED_TRACE("KAVLOR_TEST_TOHUM=" + std::to_string(tohum));
        QRandomGenerator rasgele(tohum);
        for (int tur = 0; tur < 60; ++tur) {
            QProcess p;
            QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
            ortam.insert("KAVLOR_BELGE_DB", SunucuYolu(fYol));
            p.setProcessChannelMode(QProcess::SeparateChannels);
            TestSupport::cocukBaslat(p, Ad, ortam);
            ASSERT_TRUE(p.waitForStarted(10000));
            std::string hata;
            ASSERT_TRUE(RasgeleAndaOldur(p, "kaydedildi", rasgele, &hata)) << hata;
            const QStringList kalan = Tutarsizliklar() + Sahipsizler(*fDb);
            ASSERT_EQ(kalan.join(u'\n').toStdString(), "") << "round " << tur;
        }
    }
    QString fYol;
    std::unique_ptr<fb::Database> fDb;
};

TEST_F(ParaFisleriSunucu, AWorkstationKilledWhileSavingVouchersLeavesEachWholeOrNotAtAll) {
    OldurVeDenetle("DekontKaydeden", [this] { return DekontTutarsizliklari(*fDb, "1, 5, 6, 52"); });
    EXPECT_GT(Deger(*fDb, "SELECT COUNT(*) FROM ISLEMLISTE").toInt(), 0);
}

// An instalment is paid exactly while a collection names it: its two rows and its header say so
// together, and the collection is a whole voucher.
TEST_F(ParaFisleriSunucu, AWorkstationKilledWhileCollectingInstalmentsLeavesEachPaidOnlyByACollection) {
    OldurVeDenetle("TaksitTahsilEden", [this] {
        return DekontTutarsizliklari(*fDb, "62") +
               Satirlar(*fDb,
                        "SELECT h.ISLEM_ID, h.DURUM, (SELECT COUNT(*) FROM ISLEMLER l WHERE l.ISLEM_ID = "
                        "h.ISLEM_ID AND l.KOD = IIF(h.DURUM = 1, '1', '0') AND (l.BORC = h.TUTAR OR "
                        "l.ALACAK = h.TUTAR)), (SELECT COUNT(*) FROM ISLEMLISTE t WHERE t.ISLEM_KODU = 62 "
                        "AND TRIM(t.KOD2) = CAST(h.ISLEM_ID AS VARCHAR(12))) FROM ISLEMLISTE h WHERE "
                        "h.ISLEM_KODU = 59")
                   .filter(QRegularExpression(QStringLiteral("^\\d+\\|(?!(1\\|2\\|1|0\\|2\\|0)$)")));
    });
    EXPECT_GT(Deger(*fDb, "SELECT COUNT(*) FROM ISLEMLISTE WHERE ISLEM_KODU = 62").toInt(), 0);
}

// The document's plan is one save's: its instalments add up to that save's total, each with its
// two rows, never some of one plan and some of another, and never none once a plan was stored (the
// workstation is killed only after its first saves).
TEST_F(ParaFisleriSunucu, AWorkstationKilledWhileSavingAnInstalmentPlanLeavesOnePlanWhole) {
    OldurVeDenetle("TaksitPlaniKaydeden", [this] {
        QStringList r =
            Satirlar(*fDb, "SELECT h.ISLEM_ID, (SELECT COUNT(*) FROM ISLEMLER l WHERE l.ISLEM_ID = "
                           "h.ISLEM_ID AND (l.BORC = h.TUTAR OR l.ALACAK = h.TUTAR)) FROM ISLEMLISTE h "
                           "WHERE h.ISLEM_KODU = 59")
                .filter(QRegularExpression(QStringLiteral("^\\d+\\|(?!2$)")));
        r << Satirlar(*fDb, "SELECT 'plan', COUNT(DISTINCT TUTAR2), SUM(TUTAR) - MAX(TUTAR2) FROM ISLEMLISTE "
                            "WHERE ISLEM_KODU = 59 HAVING COUNT(DISTINCT TUTAR2) <> 1 OR SUM(TUTAR) <> "
                            "MAX(TUTAR2)");
        return r;
    });
    EXPECT_GT(Deger(*fDb, "SELECT COUNT(*) FROM ISLEMLISTE WHERE ISLEM_KODU = 59").toInt(), 0);
}

} // namespace
