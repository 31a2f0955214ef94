// The telephone order list on a firm-year of 100 000 received orders among 200 000 documents, in
// alternating rounds: the list's prepare over every state and every date (its statement narrowed
// to the columns shown, the customer and invoice joins for the shown columns, fetched into the
// grid) against one select of the same rows and columns through the document-kind index, fetched
// to its last row with every value read. Target: at most 1.3 (medians of the rounds). Arguments: rounds
// (default 7), folder (keeps the filled database for the next run), thousands of orders (a smaller trial).
#include "core/db/VeriKatmani.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/schema/VeriTasarimi.h"
#include "modules/service/screens/TelefonSiparisListesiEkrani.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/ui/GridTableView.h"
#include "tools/bench/common/Calistir.h"
#include "tools/bench/common/Hedefler.h"
#include "tools/bench/common/YoneticiParolasi.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/VxTarihAraligi.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

int kSiparis = 100000;

double Ms(const QElapsedTimer& t) {
    return double(t.nsecsElapsed()) / 1e6;
}

using bench::Calistir;

bool Olustur(const QString& Yol, VeriTasarimi::TVeriTAsarimi& Tasarim) {
    using namespace VeriTasarimi;
    fb::Database db;
    Tasarim.SetDefaultDatabase(&db);
    Tasarim.KarakterSeti = QStringLiteral("WIN1254");
    Tasarim.Siralama = QStringLiteral("PXW_TURK");
    Tasarim.BooleanTipi = btString;
    const bool tamam = Tasarim.Tablolar().CreateDataBase(Yol, true, 1, true, false, false,
                                                         QStringLiteral("SYSDBA"), bench::adminPassword());
    Tasarim.SetDefaultDatabase(nullptr);
    return tamam;
}

// 1 000 accounts; every other document a received order in one of the nine states (one in ten
// invoiced, its invoice among the documents), the others sales invoices.
void Doldur(fb::Database& Db) {
    Calistir(
        Db,
        QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 1000) DO BEGIN INSERT INTO "
            "CARI (KODU, UNVANI, HESAP_TIPI, CEP_TELEFONU1) VALUES ('C' || LPAD(:I, 5, '0'), 'MÜŞTERİ ' || "
            ":I, 0, '532' || LPAD(:I, 7, '0')); I = I + 1; END END"));
    constexpr int kBlok = 25000;
    const int belge = kSiparis * 2;
    for (int bas = 1; bas <= belge; bas += kBlok)
        Calistir(
            Db,
            QStringLiteral(
                "EXECUTE BLOCK AS DECLARE I INTEGER = %1; DECLARE K INTEGER; DECLARE T DATE; BEGIN "
                "WHILE (I < %2) DO BEGIN K = IIF(MOD(:I, 2) = 0, 17, 13); T = DATEADD(MOD(:I * 7, 365) DAY "
                "TO DATE '2026-01-01'); INSERT INTO ISLEMLISTE (ISLEM_ID, ISLEM_KODU, TARIH, VADE, BELGE_NO, "
                "CARI_KOD, TUTAR, BRUT_TUTAR, KDV_TUTAR, SIPARIS_SON_DURUM, DURUM, ENTEGRE_ID, ACIKLAMA) "
                "VALUES (:I, :K, :T, :T, 'A' || LPAD(:I, 9, '0'), 'C' || LPAD(MOD(:I, 1000) + 1, 5, '0'), "
                "960, 800, 160, IIF(:K = 17, MOD(:I / 2, 9) + 1, 0), IIF(:K = 17 AND MOD(:I, 20) = 0, 3, "
                "-1), IIF(:K = 17 AND MOD(:I, 20) = 0, :I + 1, 0), 'Belge ' || :I); I = I + 1; END END")
                .arg(bas)
                .arg(std::min(bas + kBlok, belge + 1)));
    Calistir(Db, QStringLiteral(
                     "EXECUTE BLOCK AS DECLARE N VARCHAR(63); BEGIN FOR SELECT TRIM(RDB$INDEX_NAME) FROM "
                     "RDB$INDICES WHERE RDB$RELATION_NAME IN ('ISLEMLISTE', 'CARI') INTO :N DO EXECUTE "
                     "STATEMENT 'SET STATISTICS INDEX ' || N; END"));
}

// The select prepared, run and fetched to its last row, every value read, as the kit's own bench
// measures its lists.
double Fetch(fb::Database& Db, const QString& Sql, int& Satir) {
    QElapsedTimer t;
    t.start();
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    fb::Statement q(&Db, &tr);
    q.SetSQL(Sql);
    q.ExecQuery();
    const int n = q.FieldCount();
    std::vector<Variant> degerler;
    degerler.reserve(size_t(kSiparis) * size_t(n));
    Satir = 0;
    for (; !q.Eof(); q.Next(), ++Satir)
        for (int i = 0; i < n; ++i)
            degerler.push_back(q.Fields(i)->IsNull() ? Variant::null() : q.Fields(i)->AsVariant());
    q.Close();
    tr.Commit();
    return Ms(t);
}

class TSessizEkran : public Kitaplik::TEkranArayuzu {
public:
    Kitaplik::TMesajDugmesi MesajPenceresi(const Variant&, const QString&, Kitaplik::TMesajResmi,
                                           const Kitaplik::TMesajDugmeleri&, Kitaplik::TMesajDugmesi Aktif,
                                           const QStringList*) override {
        return Aktif;
    }
    void KumSaati(bool, const QString&, bool) override {}
};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int turlar = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 7;
    if (argc > 3) kSiparis = std::max(1, QString::fromLocal8Bit(argv[3]).toInt()) * 1000;
    QTemporaryDir gecici;
    const QString klasor = argc > 2 ? QString::fromLocal8Bit(argv[2]) : gecici.path();
    QDir().mkpath(klasor);
    const QString yol = klasor + QStringLiteral("/bench_siparis_listesi_%1.fdb").arg(kSiparis);
    MurvaDB::VeriKatmaniniBaslat();
    VeriTasarimi::TVeriTAsarimi tasarim;
    tasarim.Tablolar().LoadFromFile(QStringLiteral(KAVLOR_SOURCE_DIR "/data/tasarim/FirmaYili.xml"));
    const bool yeni = !QFileInfo::exists(yol);
    if (yeni && !Olustur(yol, tasarim)) {
        std::printf("veritabanı oluşturulamadı\n");
        return 1;
    }
    fb::Database db;
    db.DBName = yol;
    db.UserName = QStringLiteral("SYSDBA");
    db.Password = bench::adminPassword();
    db.Open();
    if (yeni) {
        QElapsedTimer t;
        t.start();
        std::printf("dolduruluyor: %d sipariş...\n", kSiparis);
        std::fflush(stdout);
        Doldur(db);
        std::printf("dolduruldu: %.1f s\n", Ms(t) / 1000.0);
    }
    Kitaplik::Oturum().FirmaVeritabani = &db;
    tasarim.SetDefaultDatabase(&db);
    VeriTasarimi::VarsayilanVeriTasarimi = &tasarim;
    TSessizEkran ekran;
    Kitaplik::EkranArayuzunuAyarla(&ekran);

    TTeleMarketSiparisListesi liste;
    liste.aTarih->SetDonem(MurvaExpress::tadTumKayitlar);
    // The same rows and the columns the list shows at start (with those it always fetches), through
    // the document-kind index, in the list's order.
    const QString taban = QStringLiteral("SELECT L.SIPARIS_SON_DURUM, F.BELGE_NO AS FATNO, L.TARIH, "
                                         "L.BELGE_NO, L.CARI_KOD, C.UNVANI, L.TUTAR, L.ID, "
                                         "L.ISLEM_ID, L.ISLEM_KODU, L.DURUM FROM ISLEMLISTE L LEFT JOIN CARI "
                                         "C ON C.KODU = L.CARI_KOD LEFT JOIN "
                                         "ISLEMLISTE F ON F.ISLEM_ID = L.ENTEGRE_ID AND F.ISLEM_KODU = 13 "
                                         "WHERE L.ISLEM_KODU = 17 ORDER BY L.TARIH, "
                                         "L.ISLEM_ID");
    std::vector<double> listeMs, tabanMs;
    int satir = 0, tabanSatir = 0;
    for (int i = 0; i < turlar; ++i) {
        QElapsedTimer t;
        t.start();
        liste.Hazirla();
        const double l = Ms(t);
        satir = liste.Grid()->RecordCount();
        const double b = Fetch(db, taban, tabanSatir);
        std::printf("  sipariş listesi: %.0f ms (%d satır), indeksli seçim: %.0f ms (%d satır)\n", l, satir,
                    b, tabanSatir);
        std::fflush(stdout);
        listeMs.push_back(l);
        tabanMs.push_back(b);
    }
    bench::Targets targets;
    targets.holds("aynı satırlar", satir == tabanSatir && satir == kSiparis);
    targets.atMost("sipariş listesi / indeksli seçim", bench::median(listeMs) / bench::median(tabanMs), 1.3);
    Kitaplik::EkranArayuzunuAyarla(nullptr);
    VeriTasarimi::VarsayilanVeriTasarimi = nullptr;
    Kitaplik::Oturum().FirmaVeritabani = nullptr;
    tasarim.SetDefaultDatabase(nullptr);
    return targets.exitCode();
}
