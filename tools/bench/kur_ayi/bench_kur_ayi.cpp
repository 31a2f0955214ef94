// A month of the Central Bank's bulletins (its working days, 20 currencies each) downloaded the way
// the rate screen downloads a month (every day of the month asked for, a weekend day stepping back
// to its Friday, each day stored in its own transaction) from a local rates server, against the same
// KURLAR rows inserted raw with one prepared statement, one transaction per day. Each side writes
// into a firm-year database of its own; alternating rounds, a new month each round; medians.
// Target: at most 1.5x. The local server speaks plain HTTP: what is measured is the program's own
// work around the transfer (request, reading the bulletin, storing), not a TLS handshake.
//   bench_kur_ayi [rounds]
#include "modules/common/DovizKurlari.h"
#include "modules/finance/KurIndirme.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "tools/bench/common/FirmaYiliOlustur.h"
#include "tools/bench/common/Hedefler.h"
#include "tools/bench/common/YoneticiParolasi.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <httplib.h>
#include <thread>
#include <vector>

namespace {

QByteArray Bulten(const QDate& d) {
    static const char* const Kodlar[20] = {"USD", "AUD", "DKK", "EUR", "GBP", "CHF", "SEK",
                                           "CAD", "KWD", "NOK", "SAR", "JPY", "BGN", "RON",
                                           "RUB", "IRR", "CNY", "PKR", "QAR", "XDR"};
    QByteArray x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Tarih_Date Tarih=\"" +
                   d.toString(QStringLiteral("dd.MM.yyyy")).toLatin1() + "\" Date=\"" +
                   d.toString(QStringLiteral("MM/dd/yyyy")).toLatin1() + "\" Bulten_No=\"" +
                   QByteArray::number(d.year()) + "/" + QByteArray::number(d.dayOfYear()) + "\">\n";
    for (int i = 0; i < 20; ++i) {
        const QByteArray kur = QByteArray::number(10 + i + d.dayOfYear() / 1000.0, 'f', 4);
        x += "<Currency CrossOrder=\"" + QByteArray::number(i) + "\" Kod=\"" + Kodlar[i] +
             "\" CurrencyCode=\"" + Kodlar[i] + "\"><Unit>" + (i == 11 ? "100" : "1") +
             "</Unit><Isim>DÖVİZ " + QByteArray::number(i) +
             "</Isim><CurrencyName>CURRENCY</CurrencyName><ForexBuying>" + kur +
             "</ForexBuying><ForexSelling>" + kur + "</ForexSelling><BanknoteBuying>" + kur +
             "</BanknoteBuying><BanknoteSelling>" + kur +
             "</BanknoteSelling><CrossRateUSD>1.0</CrossRateUSD><CrossRateOther/></Currency>\n";
    }
    return x + "</Tarih_Date>\n";
}

struct TSatir {
    QDate Tarih, Yayim;
    int Yil = 0;
    QString Doviz, Aciklama;
    double Alis = 0, Satis = 0, EAlis = 0, ESatis = 0;
};

// The rows one side stored for the month, day by day.
QMap<QDate, std::vector<TSatir>> Satirlar(fb::Database& Db, int Yil, int Ay) {
    QMap<QDate, std::vector<TSatir>> r;
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    fb::Statement q(&Db, &tr);
    q.SetSQL(
        QStringLiteral("SELECT TARIH, YAYIM_TARIHI, YIL, DOVIZ_CINSI, DOVIZ_CINSI_ACIKLAMA, TCMB_DOVIZ_ALIS, "
                       "TCMB_DOVIZ_SATIS, TCMB_EFEKTIF_ALIS, TCMB_EFEKTIF_SATIS FROM KURLAR WHERE "
                       "EXTRACT(YEAR FROM TARIH) = :Y AND EXTRACT(MONTH FROM TARIH) = :A"));
    q.ParamByName(QStringLiteral("Y"))->SetAsInteger(Yil);
    q.ParamByName(QStringLiteral("A"))->SetAsInteger(Ay);
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        TSatir s;
        s.Tarih = q.Fields(0)->AsDateTime().toQDate();
        s.Yayim = q.Fields(1)->IsNull() ? QDate() : q.Fields(1)->AsDateTime().toQDate();
        s.Yil = q.Fields(2)->AsInteger();
        s.Doviz = q.Fields(3)->AsString();
        s.Aciklama = q.Fields(4)->IsNull() ? QString() : q.Fields(4)->AsString();
        s.Alis = q.Fields(5)->AsDouble();
        s.Satis = q.Fields(6)->AsDouble();
        s.EAlis = q.Fields(7)->AsDouble();
        s.ESatis = q.Fields(8)->AsDouble();
        r[s.Tarih].push_back(s);
    }
    q.Close();
    tr.Commit();
    return r;
}

double HamYaz(fb::Database& Db, const QMap<QDate, std::vector<TSatir>>& Gunler) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::WriteParams();
    fb::Statement st(&Db, &tr);
    QElapsedTimer t;
    t.start();
    for (auto g = Gunler.begin(); g != Gunler.end(); ++g) {
        tr.StartTransaction();
        st.SetSQL(
            QStringLiteral("INSERT INTO KURLAR (TARIH, YAYIM_TARIHI, YIL, DOVIZ_CINSI, DOVIZ_CINSI_ACIKLAMA, "
                           "TCMB_DOVIZ_ALIS, TCMB_DOVIZ_SATIS, TCMB_EFEKTIF_ALIS, TCMB_EFEKTIF_SATIS) VALUES "
                           "(?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        for (const TSatir& s : g.value()) {
            st.Params(0)->SetAsDate(TDateTime::fromQDate(s.Tarih));
            if (s.Yayim.isValid())
                st.Params(1)->SetAsDate(TDateTime::fromQDate(s.Yayim));
            else
                st.Params(1)->Clear();
            st.Params(2)->SetAsInteger(s.Yil);
            st.Params(3)->SetAsString(s.Doviz);
            st.Params(4)->SetAsString(s.Aciklama);
            st.Params(5)->SetAsDouble(s.Alis);
            st.Params(6)->SetAsDouble(s.Satis);
            st.Params(7)->SetAsDouble(s.EAlis);
            st.Params(8)->SetAsDouble(s.ESatis);
            st.ExecQuery();
        }
        tr.Commit();
    }
    return double(t.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int turlar = argc > 1 ? std::max(1, std::atoi(argv[1])) : 12;
    httplib::Server sunucu;
    // As a real server answers: no small-packet delay waiting for the client's acknowledgement.
    sunucu.set_tcp_nodelay(true);
    // And keeps a connection for many requests (the library's own default closes it after five).
    sunucu.set_keep_alive_max_count(100);
    int istek = 0;
    sunucu.Get(R"(/kurlar/(\d{6})/(\d{8})\.xml)", [&](const httplib::Request& q, httplib::Response& r) {
        ++istek;
        const QDate d =
            QDate::fromString(QString::fromStdString(q.matches[2].str()), QStringLiteral("ddMMyyyy"));
        if (!d.isValid() || d.dayOfWeek() > 5) {
            r.status = 404;
            return;
        }
        r.set_content(Bulten(d).toStdString(), "application/xml");
    });
    const int port = sunucu.bind_to_any_port("127.0.0.1");
    std::thread is([&] { sunucu.listen_after_bind(); });
    while (!sunucu.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    OrtakIslemler::KurSunucusu().TemelAdres = QStringLiteral("http://127.0.0.1:%1/").arg(port);
    OrtakIslemler::KurSunucusu().DenemeSuresiMs = 5000;

    QTemporaryDir klasor(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                             ? QStringLiteral("/dev/shm/kvbench-XXXXXX")
                             : QString());
    const QString indirilen = klasor.filePath(QStringLiteral("INDIRILEN.FDB"));
    const QString ham = klasor.filePath(QStringLiteral("HAM.FDB"));
    bench::Targets targets;
    if (!bench::FirmaYiliOlustur(indirilen) || !bench::FirmaYiliOlustur(ham)) {
        targets.holds("databases made", false);
    } else {
        const auto ac = [](fb::Database& Db, const QString& Yol) {
            Db.DBName = Yol;
            Db.UserName = QStringLiteral("SYSDBA");
            Db.Password = bench::adminPassword();
            Db.Open();
        };
        fb::Database a, b;
        ac(a, indirilen);
        ac(b, ham);
        std::vector<double> indir, yaz;
        bool ayni = true, tamam = true;
        for (int i = 0; i < turlar; ++i) {
            // Months of a past year, one per round, both sides on the same days.
            const int yil = 2023, ay = 1 + i % 12;
            QElapsedTimer t;
            t.start();
            const KurIndirme::TKurIndirmeSonucu s = KurIndirme::AyinKurlariniIndir(a, yil, ay);
            indir.push_back(double(t.nsecsElapsed()) / 1e6);
            tamam &= s.Hatalar.isEmpty() && s.Kaydedilen == s.Toplam;
            const auto satirlar = Satirlar(a, yil, ay);
            yaz.push_back(HamYaz(b, satirlar));
            ayni &= Satirlar(b, yil, ay).size() == satirlar.size();
        }
        // Where the time goes: five fetches of a bulletin, five days stored from one.
        {
            OrtakIslemler::TMerkezBankasiDovizKurlari o;
            QElapsedTimer t;
            t.start();
            for (int g = 2; g <= 6; ++g)
                o.Al(QDate(2024, 9, g), 20);
            std::printf("five fetches: %.1f ms\n", double(t.nsecsElapsed()) / 1e6);
            t.restart();
            for (int g = 2; g <= 6; ++g)
                OrtakIslemler::KurlariKaydet(a, QDate(2024, 10, g), o.Bulten(), true);
            std::printf("five stores: %.1f ms\n", double(t.nsecsElapsed()) / 1e6);
            // The storing alone: a month of one bulletin stored day by day against the same rows
            // inserted raw, alternating rounds on months of another year.
            std::vector<double> kaydet, ham;
            for (int i = 0; i < turlar; ++i) {
                const int yil = 2022, ay = 1 + i % 12;
                t.restart();
                for (QDate g(yil, ay, 1); g.month() == ay; g = g.addDays(1))
                    OrtakIslemler::KurlariKaydet(a, g, o.Bulten(), true);
                kaydet.push_back(double(t.nsecsElapsed()) / 1e6);
                ham.push_back(HamYaz(b, Satirlar(a, yil, ay)));
            }
            std::printf("a month stored: %.1f ms, inserted raw: %.1f ms (%.2f)\n", bench::median(kaydet),
                        bench::median(ham), bench::median(kaydet) / std::max(0.001, bench::median(ham)));
        }
        const double oran = bench::median(indir) / std::max(0.001, bench::median(yaz));
        std::printf(
            "month downloaded and stored: %.1f ms, inserted raw: %.1f ms (median of %d), %d requests\n",
            bench::median(indir), bench::median(yaz), turlar, istek);
        targets.holds("every day of each month stored", tamam);
        targets.holds("both sides hold the same days", ayni);
        targets.atMost("downloaded and stored / inserted raw", oran, 1.5);
    }
    sunucu.stop();
    is.join();
    return targets.exitCode();
}
