// The bank-account picker on a firm-year of 1 000 accounts and 1 000 000 movement rows (800 000 of
// them bank rows, 800 an account): each Down key moves the focus and shows that account's details
// and live balance. Measured against one SUM of the account's bank rows through the index on the
// code, for the same accounts in the same order, prepared and run as a screen would (its own statement
// and read transaction), in alternating rounds. Target: a key at most 1.3 times the SUM, so the balance is no
// scan of the table.
#include "core/db/VeriKatmani.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "modules/finance/screens/Form_BankaListeHizli.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/ui/GridTableView.h"
#include "tools/bench/common/Calistir.h"
#include "tools/bench/common/FirmaYiliOlustur.h"
#include "tools/bench/common/Hedefler.h"
#include "tools/bench/common/YoneticiParolasi.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QTableView>
#include <QTemporaryDir>
#include <cstdio>

namespace {

constexpr int kHesap = 1000;
constexpr int kHareket = 1000000;
constexpr int kTus = 200; // keys a round

struct TSessizMesajlar final : Kitaplik::TEkranArayuzu {
    Kitaplik::TMesajDugmesi MesajPenceresi(const Variant&, const QString&, Kitaplik::TMesajResmi,
                                           const Kitaplik::TMesajDugmeleri&, Kitaplik::TMesajDugmesi,
                                           const QStringList*) override {
        return Kitaplik::dgTamam;
    }
};

using bench::Calistir;

void Doldur(fb::Database& Db) {
    Calistir(Db,
             QStringLiteral(
                 "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                 "INSERT INTO BANKALAR (KODU, BANKA_ADI, HESAP_NO_IBAN, RUMUZ, HESAP_TIPI, PASIF) VALUES "
                 "(LPAD(:I, 5, '0'), 'BANKA' || MOD(:I, 40), 'TR' || :I, 'Hesap ' || :I, MOD(:I, 7), 'F'); "
                 "I = I + 1; END END")
                 .arg(kHesap));
    // Four rows in five on a bank account, the fifth on the current-account side; a few deleted.
    for (int parca = 0; parca < 10; ++parca)
        Calistir(
            Db,
            QStringLiteral(
                "EXECUTE BLOCK AS DECLARE I INTEGER = %1; BEGIN WHILE (I < %2) DO BEGIN "
                "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, BANKA_KOD, CARI_KOD, TARIH, "
                "BORC, ALACAK, DOVIZLI_BORC, DOVIZLI_ALACAK) VALUES (:I / 2, IIF(MOD(:I, 97) = 0, 66, 22), "
                "IIF(MOD(:I, 5) = 4, 1, 5), LPAD(MOD(:I, %3), 5, '0'), '120 ' || MOD(:I, 5000), "
                "DATEADD(MOD(:I, 365) DAY TO DATE '2025-01-01'), MOD(:I, 1000), MOD(:I, 700), 0, 0); "
                "I = I + 1; END END")
                .arg(parca * kHareket / 10)
                .arg((parca + 1) * kHareket / 10)
                .arg(kHesap));
}

double Olc(const std::function<void()>& Is) {
    QElapsedTimer t;
    t.start();
    Is();
    return double(t.nsecsElapsed()) / 1e6;
}

// One SUM of an account's bank rows as a screen would run it.
Currency Toplam(fb::Database& Db, const QString& Kod) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    fb::Statement q(&Db, &tr);
    q.SetSQL(QStringLiteral("SELECT SUM(BORC) FROM ISLEMLER WHERE BANKA_KOD = :KOD"));
    q.ParamByName(QStringLiteral("KOD"))->SetAsString(Kod);
    q.ExecQuery();
    const Currency c = q.Fields(0)->IsNull() ? Currency() : q.Fields(0)->AsCurrency();
    q.Close();
    tr.Commit();
    return c;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir klasor(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                             ? QStringLiteral("/dev/shm/kvbench-XXXXXX")
                             : QString());
    const QString yol = klasor.filePath(QStringLiteral("BANKA.FDB"));
    if (!bench::FirmaYiliOlustur(yol)) {
        std::fprintf(stderr, "firm-year database could not be created\n");
        return 1;
    }
    TSessizMesajlar mesajlar;
    Kitaplik::EkranArayuzunuAyarla(&mesajlar);
    if (!VeriTasarimi::BaglantiKatmani) MurvaDB::VeriKatmaniniBaslat();
    fb::Database db;
    db.DBName = yol;
    db.UserName = QStringLiteral("SYSDBA");
    db.Password = bench::adminPassword();
    db.Open();
    Kitaplik::Oturum().FirmaVeritabani = &db;
    std::printf("filling %d accounts and %d movement rows ...\n", kHesap, kHareket);
    std::fflush(stdout);
    Doldur(db);
    VeriTasarimi::TVeriTAsarimi tasarim;
    tasarim.Tablolar().LoadFromFile(QStringLiteral(KAVLOR_SOURCE_DIR "/data/tasarim/FirmaYili.xml"));
    tasarim.SetDefaultDatabase(&db);
    VeriTasarimi::VarsayilanVeriTasarimi = &tasarim;

    TBanka_SecimListesi* liste = Banka_SecimListesiOrnegi();
    liste->HesaplariListele(false, QString(), 7);
    liste->resize(1100, 600);
    liste->show();
    QApplication::processEvents();
    QTableView* tablo = liste->Grid()->Site();
    tablo->setFocus();
    QLabel* bakiye = liste->DetayEtiketi(QStringLiteral("lBakiye"));

    // The accounts the keys pass, in the list's order: the SUM reads the same accounts.
    QStringList kodlar;
    {
        TcxGridTableView* g = liste->Grid();
        const int sutun = g->ColumnByName(QStringLiteral("grListeKODU"))->Index();
        for (int i = 1; i <= kTus; ++i)
            kodlar << g->Value(g->RowRecordIndex(i), sutun).toString().trimmed();
    }
    const int turlar = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    std::vector<double> tuslar, toplamlar;
    bool hepsiGosterildi = true;
    for (int tur = 0; tur <= turlar; ++tur) {
        liste->Grid()->SetFocusedRecordIndex(liste->Grid()->RowRecordIndex(0));
        const double t = Olc([&] {
            for (int i = 0; i < kTus; ++i) {
                QKeyEvent asagi(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
                QApplication::sendEvent(tablo, &asagi);
                if (bakiye->text().isEmpty()) hepsiGosterildi = false;
            }
        });
        const double s = Olc([&] {
            for (int i = 0; i < kTus; ++i)
                Toplam(db, kodlar[i]);
        });
        if (tur == 0) continue; // warm-up
        tuslar.push_back(t / kTus);
        toplamlar.push_back(s / kTus);
    }
    const double tus = bench::median(tuslar), toplam = bench::median(toplamlar);
    std::printf("Down key with the live balance  %8.3f ms\n", tus);
    std::printf("one indexed SUM                 %8.3f ms\n", toplam);
    bench::Targets hedef;
    hedef.holds("every key showed its balance", hepsiGosterildi && liste->OdakKaydi() == kTus);
    hedef.atMost("key / SUM", tus / toplam, 1.3);
    liste->hide();
    VeriTasarimi::VarsayilanVeriTasarimi = nullptr;
    tasarim.SetDefaultDatabase(nullptr);
    Kitaplik::Oturum().FirmaVeritabani = nullptr;
    Kitaplik::EkranArayuzunuAyarla(nullptr);
    return hedef.exitCode();
}
