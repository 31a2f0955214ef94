// A register's day of 10 000 sales posted the whole way the fetch screen goes (the virtual
// register's report read, every sold item priced from the stock card of its barcode, one document
// of kind 68 through the save chain with its journal voucher, the register cleared), against the
// very same document — its header and 10 001 rows as stored — written again by the save chain.
// Both on one firm-year database, in alternating rounds. Target: at most 1.3x.
#include "core/db/VeriKatmani.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/ProgramAyarlari.h"
#include "core/schema/SayacServisi.h"
#include "core/schema/VeriTasarimi.h"
#include "core/schema/VeritabaniOlusturucu.h"
#include "modules/documents/BelgeZinciri.h"
#include "modules/ledger/BelgeEntegrasyonu.h"
#include "modules/ledger/HesapKoduSablonlari.h"
#include "modules/registers/YazarKasaBaglantisi.h"
#include "modules/registers/YazarKasaSatislari.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "tools/bench/common/BosAyarlar.h"
#include "tools/bench/common/Hedefler.h"
#include "tools/bench/common/YoneticiParolasi.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>

namespace {

// Not constant, because the first argument can replace it. The stock cards, the register's items
// and the expected number of rows all follow from it, so it must be set before any of them is
// made.
int kSatis = 10000;
constexpr int kTur = 3;

// Puts 869 before the number padded to ten digits, so item 42 becomes 8690000000042. The stock
// card and the register's item both take their barcode from here, which is what lets a sale find
// its card.
QString Barkod(int i) {
    return QStringLiteral("869%1").arg(i, 10, 10, QLatin1Char('0'));
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Text that is not a number gives 0 in atoi and so ends as the minimum of 10 sales.
    if (argc > 1) kSatis = std::max(10, std::atoi(argv[1]));
    QTemporaryDir klasor(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                             ? QStringLiteral("/dev/shm/kvbench-XXXXXX")
                             : QString());
    const QString yol = klasor.filePath(QStringLiteral("YAZARKASA.FDB"));
    {
        using namespace VeriTasarimi;
        TVeriTAsarimi tasarim;
        fb::Database db;
        tasarim.SetDefaultDatabase(&db);
        tasarim.Tablolar().LoadFromFile(QStringLiteral(KAVLOR_SOURCE_DIR "/data/tasarim/FirmaYili.xml"));
        tasarim.KarakterSeti = QStringLiteral("WIN1254");
        tasarim.Siralama = QStringLiteral("PXW_TURK");
        tasarim.BooleanTipi = btString;
        if (!tasarim.Tablolar().CreateDataBase(yol, true, 1, true, false, false, QStringLiteral("SYSDBA"),
                                               bench::adminPassword())) {
            std::fprintf(stderr, "firm-year database could not be created\n");
            return 1;
        }
        // db is declared after tasarim and is therefore destroyed first. Without this line the
        // design object would still hold a pointer to a connection that no longer exists.
        tasarim.SetDefaultDatabase(nullptr);
    }
    bench::TBosAyarlar ayarlar;
    ProgramAyarlari::AyarKaynagiAyarla(&ayarlar);
    for (int i = 0; i < HesapKoduSablonlari::SablonSayisi; ++i)
        HesapKoduSablonlari::HesapKoduSablonlari[i] =
            QString::fromUtf8(HesapKoduSablonlari::SablonTanimi(i).Varsayilan);
    MurvaDB::AktifKullanici = std::make_unique<MurvaDB::TKullaniciBilgisi>();
    MurvaDB::AktifKullanici->KullaniciKodu = QStringLiteral("BENCH");
    fb::Database db;
    db.DBName = yol;
    db.UserName = QStringLiteral("SYSDBA");
    db.Password = bench::adminPassword();
    db.Open();
    Kitaplik::Oturum().FirmaVeritabani = &db;

    // The register and its stock cards: every tenth VAT-inclusive, the rates alternating.
    YazarKasalar::TYazarKasaIletisim kasa(klasor.path());
    {
        fb::Transaction tr(&db);
        tr.TRParams = fb::Transaction::WriteParams();
        tr.StartTransaction();
        // The code ON is the one al passes when it fetches the sales, so the two have to stay the
        // same.
        db.ExecuteImmediate(
            QStringLiteral("INSERT INTO YAZARKASA (KOD, ADI, MODEL, ILETISIM_PORTU, KASA_KOD) "
                           "VALUES ('ON', 'Ön Kasa', 0, 'COM1', '001')"),
            &tr);
        fb::Statement st(&db, &tr);
        st.SetSQL(
            QStringLiteral("INSERT INTO STOK (STOK_KODU, STOK_ADI, BARKOD, TL_PAR_SATIS_FIYATI, KDV_DAHIL, "
                           "SATISKDVORAN, BIRIM) VALUES (?, ?, ?, ?, ?, ?, 'ADET')"));
        // The parameters are positional and follow the column list of the insert. Prices run from
        // 10 to 99, item 95 getting 10 + 5 = 15. VAT-inclusive cards are the multiples of ten, all
        // even, so every one of them has the rate 8 and none has 18.
        for (int i = 0; i < kSatis; ++i) {
            st.Params(0)->SetAsString(QStringLiteral("S%1").arg(i, 6, 10, QLatin1Char('0')));
            st.Params(1)->SetAsString(QStringLiteral("Ürün %1").arg(i));
            st.Params(2)->SetAsString(Barkod(i));
            st.Params(3)->SetAsCurrency(Currency(10 + i % 90));
            st.Params(4)->SetAsString(i % 10 ? QStringLiteral("F") : QStringLiteral("T"));
            st.Params(5)->SetAsCurrency(Currency(i % 2 ? 18 : 8));
            st.ExecQuery();
        }
        tr.Commit();
    }
    // The register gets the same barcodes, names and prices as the stock cards. No sales are set
    // here; sat does that before every fetch.
    for (int i = 0; i < kSatis; ++i)
        kasa.SanalYazarKasaPLUHafiza().Ekle(Barkod(i), QStringLiteral("Ürün %1").arg(i), 1,
                                            Currency(10 + i % 90));
    // Gives the items the quantities 1, 2, 3, 1, 2, 3 and so on. Each fetch clears the register,
    // so without a new call the next one would find no sales to post.
    const auto sat = [&] {
        int i = 0;
        for (auto& b : kasa.SanalYazarKasaPLUHafiza())
            b.SatisMiktari = Currency(1 + (i++ % 3));
    };

    SayacServisi::TSayacServisi sayac(&db);
    BelgeEntegrasyonu::TYevmiyeServisi defter;
    OrtakIslemler::TBelgeZinciri zincir(db, sayac, &defter);
    int no = 1;
    bool tamam = true;
    int sonBelge = 0;
    // One fetch, measured from reading the register to clearing it. Setting the quantities stays
    // outside the timer. The id of the posted document is left in sonBelge for zincirle, and a
    // failed post or clear makes tamam false for the rest of the run.
    const auto al = [&] {
        sat();
        QElapsedTimer t;
        t.start();
        const YazarKasaSatislari::TSatisSonucu r =
            YazarKasaSatislari::SatislariAl(zincir, db, kasa,
                                            {QStringLiteral("ON"), TDateTime(46000),
                                             QStringLiteral("YK%1").arg(no++, 6, 10, QLatin1Char('0'))},
                                            [] { return true; });
        const double ms = double(t.nsecsElapsed()) / 1e6;
        tamam &= r.Basarili && r.Sifirlandi;
        sonBelge = r.IslemID;
        return ms;
    };
    // Saves a copy of the document al posted last, so al has to run before it. Loading the
    // document and preparing the copy happen before the timer starts, which leaves only the save
    // chain in the figure.
    const auto zincirle = [&] {
        OrtakIslemler::TBelgeKaydi b;
        OrtakIslemler::BelgeyiYukle(db, sonBelge, b.Baslik, b.Satirlar);
        // One row for each item sold and one more, 10 001 for 10 000 sales. A shorter document
        // would make the comparison meaningless.
        tamam &= int(b.Satirlar.size()) == kSatis + 1;
        // The ids are cleared and a new number is given so that the copy is saved as a document of
        // its own. The counter no is shared with al, so the numbers never repeat: YK000001 is
        // fetched, YK000002 is its copy.
        b.Baslik.ISLEM_ID = 0;
        b.Baslik.BELGE_NO = QStringLiteral("YK%1").arg(no++, 6, 10, QLatin1Char('0'));
        for (auto& s : b.Satirlar) {
            s.ISLEM_ID = 0;
            s.ID = 0;
            s.BELGE_NO = b.Baslik.BELGE_NO;
        }
        b.LogAciklama = b.Baslik.ACIKLAMA;
        QElapsedTimer t;
        t.start();
        zincir.BelgeKaydet(b);
        return double(t.nsecsElapsed()) / 1e6;
    };
    bench::Targets hedefler;
    // A save the ledger refuses (its voucher does not balance) ends the run as a miss, saying which.
    const auto dene = [&](const char* Ad, const auto& Is) -> double {
        // A measured time cannot be negative, so -1 is free to mark a failure for the caller.
        try {
            return Is();
        } catch (const std::exception& e) {
            std::printf("%s: %s\n", Ad, e.what());
            return -1;
        }
    };
    // A first round outside the figures. It shows whether both ways work at all before anything is
    // compared, and its times are dropped, so the costs of a first run do not reach the medians.
    if (dene("the register's day fetched and posted", al) < 0)
        return hedefler.setupFailed("posting the register's day (the fetch screen's way)");
    if (dene("the stored document saved again through the chain", zincirle) < 0)
        return hedefler.setupFailed("saving the posted document again through the chain");
    std::vector<double> as, zs;
    // Each copy follows the fetch it was made from, so within a round both sides write the same
    // rows.
    for (int tur = 0; tur < kTur; ++tur) {
        as.push_back(al());
        zs.push_back(zincirle());
    }
    const double a = bench::median(as), z = bench::median(zs);
    std::printf("a register's day of %d sales, %d alternating rounds: fetched and posted %.0f ms, the same "
                "document through the save chain %.0f ms (medians)\n",
                kSatis, kTur, a, z);
    // tamam also covers the first round above, so a failure there that threw no exception still
    // shows here.
    hedefler.holds("every fetch posted and cleared, every copy of 10 001 rows", tamam);
    hedefler.atMost("posting vs the save chain alone", a / z, 1.3);
    return hedefler.exitCode();
}
