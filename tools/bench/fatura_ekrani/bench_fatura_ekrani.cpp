// Opening a stored sales invoice of 1 000 lines on the document screen (header, lines with their
// stock names and units, totals and distributions, the grid's model) against reading the same
// document's rows through the data layer (its header and lines into their records), on an embedded
// firm-year made from the shipped design. Every round is printed; the medians of the sides are
// compared. Target: ≤ 1.5.
#include "core/db/VeriKatmani.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/ProgramAyarlari.h"
#include "core/schema/VeriTasarimi.h"
#include "core/schema/VeritabaniOlusturucu.h"
#include "modules/documents/BelgeZinciri.h"
#include "modules/documents/screens/Frame_Fatura.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/Transaction.h"
#include "tools/bench/common/BosAyarlar.h"
#include "tools/bench/common/Calistir.h"
#include "tools/bench/common/Hedefler.h"
#include "tools/bench/common/YoneticiParolasi.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

constexpr int kSatir = 1000;
// An odd number of rounds has a single middle value.
constexpr int kTur = 21;

double Ms(const QElapsedTimer& t) {
    return double(t.nsecsElapsed()) / 1e6;
}

using bench::Calistir;

} // namespace

int main(int argc, char** argv) {
    // Set before QApplication is built, because the platform is chosen there; it replaces any
    // value the caller had set.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir klasor;
    const QString yol = klasor.path() + QStringLiteral("/bench_fatura.fdb");
    MurvaDB::VeriKatmaniniBaslat();
    VeriTasarimi::TVeriTAsarimi tasarim;
    {
        // This connection serves only to create the firm-year. The block ends it before db opens
        // the same file.
        fb::Database olustur;
        tasarim.SetDefaultDatabase(&olustur);
        // The macro must expand to a string literal, since it is joined to the rest of the path at
        // compile time.
        tasarim.Tablolar().LoadFromFile(QStringLiteral(KAVLOR_KAYNAK_KLASORU "/data/tasarim/FirmaYili.xml"));
        // The collation belongs to this character set, so the two have to be changed together.
        // They are set before CreateDataBase runs.
        tasarim.KarakterSeti = QStringLiteral("WIN1254");
        tasarim.Siralama = QStringLiteral("PXW_TURK");
        tasarim.BooleanTipi = VeriTasarimi::btString;
        if (!tasarim.Tablolar().CreateDataBase(yol, true, 1, true, false, false, QStringLiteral("SYSDBA"),
                                               bench::adminPassword())) {
            std::printf("bench_fatura_ekrani: the firm-year could not be made\n");
            return 1;
        }
        // tasarim outlives olustur, so the pointer is cleared before the block ends and would
        // leave it dangling.
        tasarim.SetDefaultDatabase(nullptr);
    }
    fb::Database db;
    db.DBName = yol;
    db.UserName = QStringLiteral("SYSDBA");
    db.Password = bench::adminPassword();
    db.Open();
    // The loop runs inside the engine, so 200 stock cards cost one statement. Card 7 gets the code
    // S00007.
    Calistir(
        db, QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 200) DO BEGIN "
                           "INSERT INTO STOK (STOK_KODU, STOK_ADI, BARKOD, BIRIM, BIRIM2, BIRIM1_KAC_BIRIM2, "
                           "SATISKDVORAN) VALUES ('S' || LPAD(:I, 5, '0'), 'Stok kartı ' || :I, '869' || "
                           "LPAD(:I, 10, '0'), 'ADET', 'KOLİ', 12, '18'); I = I + 1; END END"));
    Calistir(db, QStringLiteral("INSERT INTO CARI (KODU, UNVANI) VALUES ('M1', 'MÜŞTERİ AŞ')"));
    // The header carries ISLEM_ID 1; the lines below and both timed reads use that same number.
    Calistir(db, QStringLiteral("INSERT INTO ISLEMLISTE (ISLEM_ID, ISLEM_KODU, TARIH, BELGE_NO, CARI_KOD, "
                                "DOVIZ_KURU) VALUES (1, 13, '2025-03-01', 'A000001', 'M1', 1)"));
    Calistir(db, QStringLiteral(
                     "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
                     "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, TARIH, STOK_KOD, "
                     "CIKAN_MIKTAR, BIRIM_FIYAT, TOPLAM, ALACAK, KDV_ORAN, KDV_TUTAR, GENEL_TOPLAM) "
                     "VALUES (1, 13, 3, '2025-03-01', 'S' || LPAD(MOD(:I, 200) + 1, 5, "
                     "'0'), MOD(:I, 9) + 1, 12.5, (MOD(:I, 9) + 1) * 12.5, (MOD(:I, 9) + 1) * 12.5, 18, "
                     "(MOD(:I, 9) + 1) * 2.25, (MOD(:I, 9) + 1) * 14.75); I = I + 1; END END")
                     .arg(kSatir));
    // The session and the settings source get pointers to locals of main, set before the screen is
    // built and withdrawn at the end.
    Kitaplik::Oturum().FirmaVeritabani = &db;
    bench::TBosAyarlar ayarlar; // no settings: every numbered setting reads as empty
    ProgramAyarlari::AyarKaynagiAyarla(&ayarlar);

    TFatura f;
    // A fixed size keeps the painted area, and so the painting cost, the same from run to run.
    f.resize(1400, 900);
    f.SetFrameTipi(FaturaTurleri::ftSatis);
    f.FrameKontrol1Create();
    f.show();
    // The events of the first showing are handled here, so that they do not land in the first
    // round's time.
    QApplication::processEvents();

    std::vector<double> veriler, ekranlar;
    size_t satirV = 0;
    for (int tur = 1; tur <= kTur; ++tur) {
        QElapsedTimer t;
        t.start();
        // The records are created anew inside the timed part, so every round pays for filling
        // empty containers.
        OrtakIslemler::TIslemListesiKaydi baslik;
        std::vector<OrtakIslemler::TIslemKaydi> satirlar;
        OrtakIslemler::BelgeyiYukle(db, 1, baslik, satirlar);
        const double v = Ms(t);
        satirV = satirlar.size();
        t.restart();
        f.FrameKontrol1->SetModified(false);
        f.Ac(1, false, QString());
        // repaint paints at once, whereas update would only queue the work for the event loop.
        // This is what puts drawing the lines into the screen's time.
        f.Kalemler.grFatura->viewport()->repaint();
        const double e = Ms(t);
        std::printf(
            "round %d: rows through the data layer %.1f ms, the screen opening the document %.1f ms\n", tur,
            v, e);
        veriler.push_back(v);
        ekranlar.push_back(e);
    }
    // Medians of the alternating rounds.
    const double veri = bench::median(veriler), ekran = bench::median(ekranlar);
    // Guards the comparison: a side that loaded only part of the document would look fast. The
    // counts are those of the last round.
    const bool tamam = int(satirV) == kSatir && f.SatirSayisi() == kSatir;
    std::printf("bench_fatura_ekrani: %d lines opened on the screen in %.1f ms against %.1f ms through the "
                "data layer (medians), ratio %.3f\n",
                kSatir, ekran, veri, ekran / veri);
    bench::Targets targets;
    targets.holds("the screen and the data layer have every line", tamam);
    // With 30 ms for the data layer, the screen may take up to 45 ms.
    targets.atMost("the screen opening the document / the data layer (medians)", ekran / veri, 1.5);
    ProgramAyarlari::AyarKaynagiAyarla(nullptr);
    Kitaplik::Oturum().FirmaVeritabani = nullptr;
    return targets.exitCode();
}
