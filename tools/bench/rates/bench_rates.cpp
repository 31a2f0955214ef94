// A year of the Central Bank's daily bulletins (250 working days, 20 currencies each) read with the
// hardened XML reader and stored in KURLAR the way the program stores a downloaded day (its turn
// taken, one transaction per day, each currency's row updated or added), against the same rows
// inserted raw with one prepared statement, one transaction per day. Each side writes into its own
// firm-year database made by the program; the rounds take the years one after another.
#include "core/schema/VeriTasarimi.h"
#include "modules/common/DovizKurlari.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "tools/bench/common/Hedefler.h"
#include "tools/bench/common/YoneticiParolasi.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace OrtakIslemler;

namespace {

constexpr int kGun = 250;
constexpr int kTur = 5;

// One day's bulletin as raw XML bytes, so that reading it can be timed apart from making it.
struct TGun {
    QDate Tarih;
    QByteArray Metin;
};

// The working days of a year from its first Monday, each with a bulletin of 20 currencies.
std::vector<TGun> Bultenler(int Yil) {
    static const char* const Kodlar[20] = {"USD", "AUD", "DKK", "EUR", "GBP", "CHF", "SEK",
                                           "CAD", "KWD", "NOK", "SAR", "JPY", "BGN", "RON",
                                           "RUB", "IRR", "CNY", "PKR", "QAR", "XDR"};
    std::vector<TGun> r;
    // Starts on 1 January and leaves out Saturdays and Sundays: for 2021 the first bulletin is
    // Friday 1 January and the second Monday 4 January. 250 working days span 50 weeks, so a round
    // never runs into the next year's dates.
    for (QDate d(Yil, 1, 1); int(r.size()) < kGun; d = d.addDays(1)) {
        if (d.dayOfWeek() > 5) continue;
        QByteArray x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Tarih_Date Tarih=\"" +
                       d.toString(QStringLiteral("dd.MM.yyyy")).toLatin1() + "\" Date=\"" +
                       d.toString(QStringLiteral("MM/dd/yyyy")).toLatin1() + "\" Bulten_No=\"" +
                       QByteArray::number(Yil) + "/" + QByteArray::number(int(r.size()) + 1) + "\">\n";
        for (int i = 0; i < 20; ++i) {
            // Differs by currency and by day: the fourth currency (i = 3) on 4 January gets 13 +
            // 0.004, written "13.0040". All four rates of a currency share the value.
            const QByteArray kur = QByteArray::number(10 + i + d.dayOfYear() / 1000.0, 'f', 4);
            x += "<Currency CrossOrder=\"" + QByteArray::number(i) + "\" Kod=\"" + Kodlar[i] +
                 "\" CurrencyCode=\"" + Kodlar[i] + "\"><Unit>1</Unit><Isim>DÖVİZ " + QByteArray::number(i) +
                 "</Isim><CurrencyName>CURRENCY</CurrencyName><ForexBuying>" + kur +
                 "</ForexBuying><ForexSelling>" + kur + "</ForexSelling><BanknoteBuying>" + kur +
                 "</BanknoteBuying><BanknoteSelling>" + kur +
                 "</BanknoteSelling><CrossRateUSD>1.0</CrossRateUSD><CrossRateOther/></Currency>\n";
        }
        r.push_back({d, x + "</Tarih_Date>\n"});
    }
    return r;
}

// Reports failure by its result, not by an exception, so main can print a message and end with
// status 1.
bool VeritabaniOlustur(const QString& Yol) {
    using namespace VeriTasarimi;
    TVeriTAsarimi tasarim;
    fb::Database db;
    tasarim.SetDefaultDatabase(&db);
    tasarim.Tablolar().LoadFromFile(QStringLiteral(KAVLOR_SOURCE_DIR "/data/tasarim/FirmaYili.xml"));
    tasarim.KarakterSeti = QStringLiteral("WIN1254");
    tasarim.Siralama = QStringLiteral("PXW_TURK");
    tasarim.BooleanTipi = btString;
    const bool tamam = tasarim.Tablolar().CreateDataBase(Yol, true, 1, true, false, false,
                                                         QStringLiteral("SYSDBA"), bench::adminPassword());
    // db is destroyed before tasarim, so the borrowed pointer is taken back while it is still
    // valid.
    tasarim.SetDefaultDatabase(nullptr);
    return tamam;
}

void Ac(fb::Database& Db, const QString& Yol) {
    Db.DBName = Yol;
    Db.UserName = QStringLiteral("SYSDBA");
    Db.Password = bench::adminPassword();
    Db.Open();
}

// The time includes reading the XML as well as storing it, while Ham leaves the reading out. The
// ratio of the two therefore charges the program's side for both steps.
double Kaydet(fb::Database& Db, const std::vector<TGun>& Gunler) {
    QElapsedTimer t;
    t.start();
    for (const TGun& g : Gunler)
        KurlariKaydet(Db, g.Tarih, MerkezBankasiBulteniOku(g.Metin), true);
    return double(t.nsecsElapsed()) / 1e6;
}

double Ham(fb::Database& Db, const std::vector<TGun>& Gunler) {
    // The rows as the reader gives them, read before the clock starts.
    std::vector<TMerkezBankasiBulteni> bultenler;
    for (const TGun& g : Gunler)
        bultenler.push_back(MerkezBankasiBulteniOku(g.Metin));
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::WriteParams();
    fb::Statement ekle(&Db, &tr);
    // Set once, before the clock starts, and used for all the days; the statement object outlives
    // each commit, and only the parameter values change from row to row.
    ekle.SetSQL(
        QStringLiteral("INSERT INTO KURLAR (TARIH, YAYIM_TARIHI, YIL, DOVIZ_CINSI, DOVIZ_CINSI_ACIKLAMA, "
                       "TCMB_DOVIZ_ALIS, TCMB_DOVIZ_SATIS, TCMB_EFEKTIF_ALIS, TCMB_EFEKTIF_SATIS) VALUES "
                       "(?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    QElapsedTimer t;
    t.start();
    // One transaction a day, the same commit rhythm as the program's side. A single transaction
    // for the year would make the raw side cheaper and the ratio no longer comparable.
    for (size_t i = 0; i < Gunler.size(); ++i) {
        tr.StartTransaction();
        const TDateTime tarih = TDateTime::fromQDate(Gunler[i].Tarih);
        for (const TMerkezBankasiDovizBilgisi& d : bultenler[i].Dovizler) {
            // Parameters go by position in the order of the column list above, so a column added
            // there shifts the ones after it.
            ekle.Params(0)->SetAsDate(tarih);
            ekle.Params(1)->SetAsDate(TDateTime::fromQDate(bultenler[i].Tarih));
            ekle.Params(2)->SetAsInteger(Gunler[i].Tarih.year());
            ekle.Params(3)->SetAsString(d.Kod);
            // At most 15 characters are stored; the generated names, such as "DÖVİZ 19", have 8
            // and pass whole.
            ekle.Params(4)->SetAsString(d.DovizAdi.left(15));
            ekle.Params(5)->SetAsCurrency(d.Alis);
            ekle.Params(6)->SetAsCurrency(d.Satis);
            ekle.Params(7)->SetAsCurrency(d.EfektifAlis);
            ekle.Params(8)->SetAsCurrency(d.EfektifSatis);
            ekle.ExecQuery();
        }
        tr.Commit();
    }
    return double(t.nsecsElapsed()) / 1e6;
}

int Satir(fb::Database& Db) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::ReadParams();
    fb::Statement q(&Db, &tr);
    q.SetSQL(QStringLiteral("SELECT COUNT(*) FROM KURLAR"));
    q.ExecQuery();
    const int n = q.Fields(0)->AsInteger();
    q.Close();
    tr.Commit();
    return n;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // On Linux /dev/shm is held in memory, which keeps disk speed mostly out of both times. Where
    // it is not writable, the empty template makes Qt use its default temporary folder. Declared
    // before the databases, the folder outlives both connections.
    QTemporaryDir klasor(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                             ? QStringLiteral("/dev/shm/kvbench-XXXXXX")
                             : QString());
    const QString yolKayit = klasor.filePath(QStringLiteral("KUR1.FDB")),
                  yolHam = klasor.filePath(QStringLiteral("KUR2.FDB"));
    if (!VeritabaniOlustur(yolKayit) || !VeritabaniOlustur(yolHam)) {
        std::fprintf(stderr, "firm-year database could not be created\n");
        return 1;
    }
    fb::Database kayit, ham;
    Ac(kayit, yolKayit);
    Ac(ham, yolHam);
    std::vector<double> oranlar;
    std::printf("bench_rates: %d bulletins of 20 currencies, %d rounds\n", kGun, kTur);
    for (int tur = 0; tur < kTur; ++tur) {
        // A new year each round, so neither database holds these dates yet and both grow alike.
        // With a repeated year the program's side would update its rows while the raw side added
        // more, and the row counts checked below would part.
        const std::vector<TGun> gunler = Bultenler(2021 + tur);
        const double h = Ham(ham, gunler);
        const double k = Kaydet(kayit, gunler);
        // Both times come from the same round and the same bulletins, so a slow spell of the
        // machine tends to touch both sides of the ratio.
        oranlar.push_back(k / h);
        QElapsedTimer t;
        // A separate pass whose results are dropped. It shows how much of the program's time is
        // XML reading and takes no part in the ratio.
        t.start();
        for (const TGun& g : gunler)
            MerkezBankasiBulteniOku(g.Metin);
        const double o = double(t.nsecsElapsed()) / 1e6;
        std::printf(
            "  %d: read and stored %.1f ms (reading alone %.1f ms), raw inserts %.1f ms, ratio %.2f\n",
            2021 + tur, k, o, h, k / h);
    }
    // A ratio means nothing if one side stored less, so unequal counts end the run before any
    // target is judged. With all 20 currencies stored every day, each side holds 250 * 20 * 5 = 25
    // 000 rows.
    if (Satir(kayit) != Satir(ham)) {
        std::fprintf(stderr, "the two sides hold different rows: %d against %d\n", Satir(kayit), Satir(ham));
        return 1;
    }
    std::printf("bench_rates: %d rows each\n", Satir(ham));
    bench::Targets targets;
    // The median of the five ratios, not the ratio of two medians, so a single disturbed round
    // does not decide the outcome.
    targets.atMost("read and stored / raw inserts, median of the rounds' ratios", bench::median(oranlar),
                   1.5);
    return targets.exitCode();
}
