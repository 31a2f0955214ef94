// A workstation killed in the middle of saving e-archive invoices through the server: the invoice's
// draft and the mark on the order it was made from are stored with the invoice or not at all, and a
// draft always holds the invoice as it is stored; killed while it writes what the integrator
// answered to a sent draft, the draft is in the outbox with the number the document then carries,
// or still a draft of the document as it was.
#include "core/schema/SayacServisi.h"
#include "modules/documents/FaturaKaydi.h"
#include "modules/documents/TaslakGonderimi.h"
#include "tests/modules/documents/BelgeOrtami.h"
#include "tests/modules/documents/FaturaOrnekleri.h"
#include "tests/modules/documents/SahteYevmiye.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTextStream>
#include <functional>
#include <memory>

using namespace BelgeTest;
using FaturaEkrani::TFaturaEkrani;

namespace {

QString SunucuYolu(const QString& Yol) {
    return TestSupport::testServer() + QLatin1Char(':') + Yol;
}

// The e-archive number of the n-th invoice: series, year and sequence.
QString FaturaNo(quint32 n) {
    return QStringLiteral("FKE2024%1").arg(n, 9, 10, QLatin1Char('0'));
}

// One workstation, until killed: an order ("S<n>"), an e-archive invoice made from it ("F<n> <k>")
// with its draft, the invoice saved again with another price (its draft rewritten), and now and
// then turned into a paper invoice (its draft gone); "kaydedildi" after each save.
KAVLOR_TEST_COCUGU(EArsivKaydeden) {
    TSahteAyarlar ayarlar;
    ProgramAyarlari::AyarKaynagiAyarla(&ayarlar);
    TKayitliEkran ekran;
    Kitaplik::EkranArayuzunuAyarla(&ekran);
    auto db = TestSupport::databaseFor(qEnvironmentVariable("KAVLOR_BELGE_DB"));
    db->Open();
    SayacServisi::TSayacServisi sayac(db.get());
    TSahteYevmiye yevmiye;
    TTestKontrolOkuyucu okuyucu(*db);
    FaturaKaydi::TFaturaKaydedici kaydedici(*db, sayac, &yevmiye, okuyucu);
    kaydedici.SatirMaliyetleriniHesapla = [](int, TDateTime) {};
    kaydedici.UBLXMLOlustur = [](const TFaturaEkrani& x, QString& Xml) {
        Xml = QStringLiteral("<Invoice>%1</Invoice>").arg(x.aAciklama);
        return true;
    };
    auto rasgele = QRandomGenerator::securelySeeded();
    // This workstation's numbers (from KAVLOR_BELGE_ILK) and account: none of an earlier one's (an
    // account's risk is read from all its documents at every save).
    const quint32 ilk = quint32(qEnvironmentVariableIntValue("KAVLOR_BELGE_ILK"));
    const QString cari = QStringLiteral("FKC-%1").arg(ilk);
    QTextStream cikti(stdout);
    const auto kaydet = [&](TFaturaEkrani& b) {
        if (!kaydedici.Kaydet(b, false, false)) throw Exception(ekran.Al().join(u'\n'));
        cikti << "kaydedildi" << Qt::endl;
    };
    for (quint32 n = ilk;; ++n) {
        TFaturaEkrani siparis = NakitSatis(QStringLiteral("S%1").arg(n), cari);
        siparis.Tip = FaturaTurleri::ftSiparisAlinan;
        siparis.aOdemeSekli = FaturaEkrani::osAcikHesap;
        siparis.aAciklama = QStringLiteral("S%1").arg(n);
        kaydet(siparis);
        TFaturaEkrani fatura = NakitSatis(FaturaNo(n), cari);
        fatura.aFaturaProfili = QStringLiteral("EARSIV_KAGIT");
        fatura.aAciklama = QStringLiteral("F%1 1").arg(n);
        fatura.DonusturulecekIslemIDler = {siparis.IslemID};
        kaydet(fatura);
        fatura.Hesap.Satirlar[0] = OrnekSatir(QStringLiteral("FKS18"), 1, rasgele.bounded(1, 1000), 18);
        SatirlariHesapla(fatura);
        fatura.aAciklama = QStringLiteral("F%1 2").arg(n);
        if (rasgele.bounded(3) == 0) fatura.aFaturaProfili.clear();
        kaydet(fatura);
    }
}

// One workstation, until killed: a new e-archive invoice with its draft ("kaydedildi"), then the
// draft sent and the integrator's answer written, with the number it gave ("GIB" and the
// invoice's sequence) ("kaydedildi").
KAVLOR_TEST_COCUGU(TaslakGonderen) {
    TSahteAyarlar ayarlar;
    ProgramAyarlari::AyarKaynagiAyarla(&ayarlar);
    TKayitliEkran ekran;
    Kitaplik::EkranArayuzunuAyarla(&ekran);
    auto db = TestSupport::databaseFor(qEnvironmentVariable("KAVLOR_BELGE_DB"));
    db->Open();
    SayacServisi::TSayacServisi sayac(db.get());
    TSahteYevmiye yevmiye;
    OrtakIslemler::YevmiyeServisiAyarla(&yevmiye);
    TTestKontrolOkuyucu okuyucu(*db);
    FaturaKaydi::TFaturaKaydedici kaydedici(*db, sayac, &yevmiye, okuyucu);
    kaydedici.SatirMaliyetleriniHesapla = [](int, TDateTime) {};
    kaydedici.UBLXMLOlustur = [](const TFaturaEkrani& x, QString& Xml) {
        Xml = QStringLiteral("<Invoice>%1</Invoice>").arg(x.aAciklama);
        return true;
    };
    const quint32 ilk = quint32(qEnvironmentVariableIntValue("KAVLOR_BELGE_ILK"));
    const QString cari = QStringLiteral("FKC-%1").arg(ilk);
    QTextStream cikti(stdout);
    for (quint32 n = ilk;; ++n) {
        TFaturaEkrani fatura = NakitSatis(FaturaNo(n), cari);
        fatura.aFaturaProfili = QStringLiteral("EARSIV_KAGIT");
        fatura.aAciklama = QStringLiteral("F%1").arg(n);
        if (!kaydedici.Kaydet(fatura, false, false)) return 2;
        cikti << "kaydedildi" << Qt::endl;
        const OrtakIslemler::TTaslakFatura taslak = OrtakIslemler::TaslakFaturaOku(*db, fatura.aUUID);
        if (!taslak.Var) return 3;
        EntegratorBaglantisi::TBasitSonuc sonuc;
        sonuc.Basarili = true;
        sonuc.InvoiceID = FaturaNo(n).replace(0, 3, QStringLiteral("GIB"));
        OrtakIslemler::GonderimSonucunuYaz(*db, taslak, sonuc);
        cikti << "kaydedildi" << Qt::endl;
    }
}

class EBelgeSunucu : public ::testing::Test {
protected:
    void SetUp() override {
        if (TestSupport::testServer().isEmpty()) GTEST_SKIP() << "no test server";
        fYol = VeritabaniYolu(QStringLiteral("EBELGE_SUNUCU"));
        FirmaYiliOlustur(SunucuYolu(fYol));
        fDb = TestSupport::databaseFor(SunucuYolu(fYol));
        fDb->Open();
    }
    void TearDown() override {
        fDb.reset();
        if (!fYol.isEmpty()) QFile::remove(fYol);
    }
    // What the round just killed left that is not a whole save (its documents from id Ilk, its
    // invoice numbers from Numara): a draft whose invoice is not stored as it holds it, an
    // e-archive invoice without its one draft, an order marked for an invoice that is not stored or
    // an invoice stored without its order's mark, on the order's header and every one of its lines.
    QStringList Tutarsizliklar(int Ilk, int Numara) {
        const int siparis = FaturaTurleri::BelgeTuruBilgileri(FaturaTurleri::ftSiparisAlinan).IslemTurKodu;
        QStringList r =
            Satirlar(*fDb, QStringLiteral(
                               "SELECT 'taslak', e.UUID FROM EFATURA e WHERE e.FATURA_NO >= '%1' AND "
                               "(SELECT COUNT(*) FROM ISLEMLISTE h WHERE h.ISLEM_ID >= %2 AND h.UUID = "
                               "e.UUID AND CAST(e.XML AS VARCHAR(200)) = '<Invoice>' || TRIM(h.ACIKLAMA) || "
                               "'</Invoice>') <> 1")
                               .arg(FaturaNo(Numara))
                               .arg(Ilk));
        r << Satirlar(*fDb,
                      QStringLiteral("SELECT 'taslaksız', h.ISLEM_ID FROM ISLEMLISTE h WHERE h.ISLEM_ID >= "
                                     "%1 AND h.UUID IS NOT NULL AND TRIM(h.UUID) <> '' AND (SELECT "
                                     "COUNT(*) FROM EFATURA e WHERE e.UUID = h.UUID) <> 1")
                          .arg(Ilk));
        r << Satirlar(*fDb,
                      QStringLiteral(
                          "SELECT 'işaret', s.ISLEM_ID, s.ENTEGRE_ID, s.DURUM, (SELECT COUNT(*) FROM "
                          "ISLEMLISTE f WHERE f.ISLEM_ID >= %2 AND f.ACIKLAMA STARTING WITH 'F' || "
                          "SUBSTRING(s.ACIKLAMA FROM 2) || ' '), (SELECT COUNT(*) FROM ISLEMLISTE f WHERE "
                          "f.ISLEM_ID = s.ENTEGRE_ID AND f.ACIKLAMA STARTING WITH 'F' || "
                          "SUBSTRING(s.ACIKLAMA FROM 2) || ' '), (SELECT COUNT(*) FROM ISLEMLER l WHERE "
                          "l.ISLEM_ID = s.ISLEM_ID AND COALESCE(l.ENTEGRE_ID, 0) <> COALESCE(s.ENTEGRE_ID, "
                          "0)) FROM ISLEMLISTE s WHERE s.ISLEM_KODU = %1 AND s.ISLEM_ID >= %2")
                          .arg(siparis)
                          .arg(Ilk))
                 .filter(
                     QRegularExpression(QStringLiteral("^işaret\\|\\d+\\|(?!((<null>|0)\\|-?\\d+\\|0\\|0\\|0|"
                                                       "[1-9]\\d*\\|3\\|1\\|1\\|0)$)")));
        return r;
    }
    // Starts the workstation Ad Turlar times in a row, each killed at a random moment of its saves,
    // and after each asks Tutarsizliklar what that round (its documents from an id, its numbers from
    // a sequence) left that is not a whole save.
    void OldurVeDenetle(const char* Ad, int Turlar,
                        const std::function<QStringList(int, int)>& Tutarsizliklar) {
        const quint32 tohum = TestSupport::testTohumu();
        SCOPED_TRACE("KAVLOR_TEST_TOHUM=" + std::to_string(tohum));
        QRandomGenerator rasgele(tohum);
        for (int tur = 0; tur < Turlar; ++tur) {
            const int ilk = Deger(*fDb, "SELECT COALESCE(MAX(ISLEM_ID), 0) + 1 FROM ISLEMLISTE").toInt();
            const int numara = tur * 100000 + 1;
            QProcess p;
            QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
            ortam.insert("KAVLOR_BELGE_DB", SunucuYolu(fYol));
            ortam.insert("KAVLOR_BELGE_ILK", QString::number(numara));
            p.setProcessChannelMode(QProcess::SeparateChannels);
            TestSupport::cocukBaslat(p, Ad, ortam);
            ASSERT_TRUE(p.waitForStarted(10000));
            std::string hata;
            ASSERT_TRUE(RasgeleAndaOldur(p, "kaydedildi", rasgele, &hata)) << hata;
            ASSERT_EQ(Tutarsizliklar(ilk, numara).join(u'\n').toStdString(), "") << "round " << tur;
        }
    }
    QString fYol;
    std::unique_ptr<fb::Database> fDb;
};

TEST_F(EBelgeSunucu, AWorkstationKilledWhileSavingEArchiveInvoicesLeavesDraftsAndMarksWithTheirInvoice) {
    OldurVeDenetle("EArsivKaydeden", 250,
                   [this](int Ilk, int Numara) { return Tutarsizliklar(Ilk, Numara); });
    EXPECT_GT(Deger(*fDb, "SELECT COUNT(*) FROM EFATURA").toInt(), 0);
}

// A sent draft is in the outbox with the integrator's number on it, on the document's header and on
// every one of its rows; an unsent one is a draft with the document's own number.
TEST_F(EBelgeSunucu, AWorkstationKilledWhileWritingTheIntegratorsAnswerLeavesTheDraftSentWithItsNumberOrNot) {
    OldurVeDenetle("TaslakGonderen", 100, [this](int Ilk, int) {
        return Satirlar(*fDb,
                        QStringLiteral("SELECT h.ISLEM_ID, e.FATURA_YAPISI, IIF(e.FATURA_NO = h.BELGE_NO, "
                                       "'ayni', 'FARKLI'), (SELECT COUNT(*) FROM ISLEMLER l WHERE "
                                       "l.ISLEM_ID = h.ISLEM_ID AND l.BELGE_NO <> h.BELGE_NO), "
                                       "SUBSTRING(h.BELGE_NO FROM 1 FOR 3) FROM ISLEMLISTE h LEFT JOIN "
                                       "EFATURA e ON e.UUID = h.UUID WHERE h.ISLEM_ID >= %1")
                            .arg(Ilk))
            .filter(
                QRegularExpression(QStringLiteral("^\\d+\\|(?!(0\\|ayni\\|0\\|FKE|2\\|ayni\\|0\\|GIB)$)")));
    });
    EXPECT_GT(Deger(*fDb, "SELECT COUNT(*) FROM EFATURA WHERE FATURA_YAPISI = 2").toInt(), 0);
}

} // namespace
