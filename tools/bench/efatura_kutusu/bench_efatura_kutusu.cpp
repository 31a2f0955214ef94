// 1. The outbox download of 1 000 invoices (pages of five and one detail request each) from the
//    integrators' stand-in, rows written into a firm-year, against the same request bodies posted
//    by a bare libcurl loop to the same server. Target: at most 1.3.
// 2. The mailbox screen's sent list over 100 000 rows against one indexed select that fetches the
//    same rows. Target: at most 1.3.
// bench_efatura_kutusu [folder]
#include "core/db/VeriKatmani.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "modules/documents/EFaturaPostaKutusu.h"
#include "modules/documents/screens/Frame_eFaturaYonetimi.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "tools/bench/common/Calistir.h"
#include "tools/bench/common/FirmaYiliOlustur.h"
#include "tools/bench/common/Hedefler.h"
#include "tools/sahte-entegrator/SahteEntegrator.h"
#include "ui/framework/VxTarihAraligi.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <curl/curl.h>

using namespace EntegratorBaglantisi;

namespace {

constexpr int kFatura = 1000;
constexpr int kSatir = 100000;

// Reads the timer in nanoseconds so that fractions of a millisecond survive; 1 234 567 ns becomes
// 1.234567 ms.
double Ms(const QElapsedTimer& t) {
    return double(t.nsecsElapsed()) / 1e6;
}

// The write callback libcurl hands each piece of an answer to. It drops the bytes and only adds
// their number to the counter behind toplam, so the bare loop spends nothing on parsing or storing
// answers.
size_t Yut(char*, size_t a, size_t b, void* toplam) {
    *static_cast<size_t*>(toplam) += a * b;
    // libcurl compares this with the size it delivered and aborts the transfer on any other
    // number, so the full product must be returned even though the data is thrown away.
    return a * b;
}

// The recorded requests posted again, one handle for the run, with the program's headers.
double CiplakDongu(const SahteEntegrator::TSahteEntegrator& s, const std::vector<SahteEntegrator::TIstek>& l,
                   bool Yeniden = false) {
    CURL* c = curl_easy_init();
    // Without this the handle keeps its connection open between requests. With it, every request
    // pays for its own connection and TLS handshake, which shows how much connection reuse is
    // worth.
    if (Yeniden) curl_easy_setopt(c, CURLOPT_FRESH_CONNECT, 1L);
    // The server's own certificate is named as the authority, so certificate checking stays on and
    // can still succeed. libcurl copies string options, so the temporary byte array may end with
    // the statement.
    curl_easy_setopt(c, CURLOPT_CAINFO, QFile::encodeName(s.SertifikaDosyasi()).constData());
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, Yut);
    // The same request as the program's: it takes compressed answers too.
    curl_easy_setopt(c, CURLOPT_ACCEPT_ENCODING, "");
    size_t toplam = 0;
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &toplam);
    QElapsedTimer t;
    // Started after the handle is set up; the first connection still falls inside the measured
    // time, as the handle is new.
    t.start();
    for (const auto& i : l) {
        const QByteArray adres = (s.Adres() + i.Yol).toUtf8();
        const QByteArray eylem =
            "SOAPAction: \"http://tempuri.org/IBasicIntegration/" + i.Islem.toUtf8() + "\"";
        curl_slist* h = curl_slist_append(nullptr, "Content-Type: text/xml; charset=utf-8");
        h = curl_slist_append(h, eylem.constData());
        curl_easy_setopt(c, CURLOPT_URL, adres.constData());
        // libcurl keeps only the pointer to this list, so it has to stay alive until the request
        // has run and is freed after that.
        curl_easy_setopt(c, CURLOPT_HTTPHEADER, h);
        // Setting the body also turns the request into a POST. The bytes are not copied; they stay
        // valid because they belong to the recorded requests in l, which outlive the call.
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, i.Govde.constData());
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE, long(i.Govde.size()));
        curl_easy_perform(c);
        curl_slist_free_all(h);
    }
    // Taken before the cleanup, so closing the connection is not counted.
    const double ms = Ms(t);
    curl_easy_cleanup(c);
    return ms;
}

using bench::Calistir;

} // namespace

int main(int argc, char** argv) {
    // A platform chosen by the caller is kept, and an unset or empty variable becomes offscreen,
    // so the run needs no display. This must come before QApplication is built, since that is when
    // the variable is read.
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QTemporaryDir gecici;
    const QString klasor = argc > 1 ? QString::fromLocal8Bit(argv[1]) : gecici.path();
    QDir().mkpath(klasor);
    const QString yol = klasor + QStringLiteral("/bench_efatura_kutusu.fdb");
    // A folder given on the command line outlives the run, so a database of the same name may
    // still be there from an earlier one.
    QFile::remove(yol);
    MurvaDB::VeriKatmaniniBaslat();
    if (!bench::FirmaYiliOlustur(yol)) {
        std::printf("veritabanı oluşturulamadı\n");
        return 1;
    }
    fb::Database db;
    db.DBName = yol;
    db.UserName = QStringLiteral("SYSDBA");
    db.Password = bench::adminPassword();
    db.Open();
    Kitaplik::TEkranArayuzu sessiz;
    // sessiz is a local of main, so the pointer registered here is withdrawn again before main
    // returns.
    Kitaplik::EkranArayuzunuAyarla(&sessiz);

    // 1. The download.
    SahteEntegrator::TSahteEntegrator sunucu(klasor);
    for (int i = 0; i < kFatura; ++i) {
        SahteEntegrator::TFatura f;
        // The index in eight hexadecimal digits keeps the ids distinct: 255 gives
        // 000000ff-0000-4000-8000-000000000000.
        f.UUID = QStringLiteral("%1-0000-4000-8000-000000000000").arg(i, 8, 16, QLatin1Char('0'));
        // The index is padded to nine digits, giving 16 characters in all: 42 becomes
        // FKE2026000000042.
        f.Numara = QStringLiteral("FKE2026%1").arg(i, 9, 10, QLatin1Char('0'));
        f.Vkn = QStringLiteral("1234567890");
        f.Unvan = QStringLiteral("Örnek Ticaret Ltd. Şti.");
        f.Durum = QStringLiteral("Approved");
        sunucu.FaturaEkle(f);
    }
    sunucu.Baslat();
    TEntegratorAdresleri a;
    // The address and the certificate both come from the local server, so the program's requests
    // go there.
    a.UyumsoftUretim = sunucu.Adres();
    a.UyumsoftYazilimKimligi = QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e");
    a.SertifikaDosyasi = sunucu.SertifikaDosyasi();
    TEntegrasyon e(a, false);
    TEntegratorAyarlari ayar;
    ayar.ENTEGRATOR = EntegratorUyumsoft;
    ayar.ENTEGRATOR_KULLANICI_ADI = QStringLiteral("kullanici");
    ayar.ENTEGRATOR_SIFRE = QStringLiteral("parola");
    e.AyarlariAl(ayar);
    OrtakIslemler::IKutuArayuzu arayuz;
    OrtakIslemler::TKutuOrtami o{db, e, arayuz};
    QElapsedTimer t;
    t.start();
    OrtakIslemler::GidenKutusuIndir(o, false, true, {}, {});
    const double program = Ms(t);
    // auto makes a copy here, taken between the two downloads. Requests that arrive later, from
    // the second download or from the bare loops, cannot change what is replayed.
    const auto istekler = sunucu.Istekler();
    // The same download again: every invoice known, only the list pages asked for.
    t.restart();
    OrtakIslemler::GidenKutusuIndir(o, false, true, {}, {});
    const double ikinci = Ms(t);
    // The second download is set against the list requests alone, so the detail requests are left
    // out of its replay.
    std::vector<SahteEntegrator::TIstek> sayfalar;
    for (const auto& i : istekler)
        if (i.Islem == u"GetOutboxInvoiceList") sayfalar.push_back(i);
    const double sayfaCiplak = CiplakDongu(sunucu, sayfalar);
    std::printf("again (lists only): program %.0f ms, bare libcurl %.0f ms, bare with a new connection each "
                "%.0f ms\n",
                ikinci, sayfaCiplak, CiplakDongu(sunucu, sayfalar, true));
    // The replay of everything the first download sent; this time is the divisor of the first
    // target.
    const double ciplak = CiplakDongu(sunucu, istekler);
    std::printf("download: %zu requests, %s rows\nprogram:     %.0f ms\nbare libcurl: %.0f ms\nratio: %.2f "
                "(target <= 1.3)\n",
                istekler.size(), qPrintable(QString::number([&] {
                    // The count runs in its own read transaction while the arguments of printf are
                    // being built. Both sides have been timed by then, so it does not affect the
                    // figures.
                    fb::Transaction tr(&db);
                    tr.TRParams = fb::Transaction::ReadParams();
                    tr.StartTransaction();
                    fb::Statement q(&db, &tr);
                    q.SetSQL(QStringLiteral("SELECT COUNT(*) FROM EFATURA"));
                    q.ExecQuery();
                    const int n = q.Fields(0)->AsInteger();
                    q.Close();
                    tr.Commit();
                    return n;
                }())),
                program, ciplak, program / ciplak);
    sunucu.Durdur();

    // 2. The screen's list over 100 000 rows.
    Calistir(db, QStringLiteral("DELETE FROM EFATURA"));
    {
        // One transaction spans all the inserts and is committed once, which avoids 100 000
        // separate commits.
        fb::Transaction tr(&db);
        tr.TRParams = fb::Transaction::WriteParams();
        tr.StartTransaction();
        fb::Statement q(&db, &tr);
        // The statement text is set once and only its parameters change from row to row.
        // FATURA_TURU 0 and FATURA_YAPISI 2 are the same two numbers that KutuListesiSQL is given
        // below.
        q.SetSQL(QStringLiteral(
            "INSERT INTO EFATURA (UUID, FATURA_TURU, FATURA_YAPISI, FATURA_NO, UNVAN, TC_VERGI_NO, "
            "FATURA_PROFILI, FATURA_TIPI, DUZENLEME_TARIHI, PARA_BIRIMI, TOPLAM_TUTAR, "
            "GONDERIM_DURUMU) VALUES (:U, 0, 2, :N, 'Örnek Ticaret Ltd. Şti.', '1234567890', "
            "'TICARIFATURA', 'SATIS', :T, 'TL', 118, 'Onaylandı')"));
        for (int i = 0; i < kSatir; ++i) {
            q.ParamByName(QStringLiteral("U"))
                ->SetAsString(
                    QStringLiteral("%1-0000-4000-8000-000000000000").arg(i, 8, 16, QLatin1Char('0')));
            q.ParamByName(QStringLiteral("N"))
                ->SetAsString(QStringLiteral("FKE2026%1").arg(i, 9, 10, QLatin1Char('0')));
            // The day never passes 28, so the date is valid in every month, February included. Row
            // 30 gets month 7 and day 3, that is 3 July 2026.
            q.ParamByName(QStringLiteral("T"))
                ->SetAsDate(DateTimeUtils::EncodeDate(2026, 1 + i % 12, 1 + i % 28));
            q.ExecQuery();
        }
        q.Close();
        tr.Commit();
    }
    // The baseline for the screen. It turns every field of every row into text and adds up the
    // lengths, so that each value is really fetched and converted; the callers need only the time,
    // not the sum.
    const auto secim = [&] {
        fb::Transaction tr(&db);
        tr.TRParams = fb::Transaction::ReadParams();
        tr.StartTransaction();
        fb::Statement q(&db, &tr);
        q.SetSQL(OrtakIslemler::KutuListesiSQL(0, 2, false, false));
        q.ExecQuery();
        size_t n = 0;
        while (!q.Eof()) {
            for (int c = 0; c < q.FieldCount(); ++c)
                n += size_t(q.Fields(c)->AsString().size());
            q.Next();
        }
        q.Close();
        tr.Commit();
        return n;
    };
    TFatura_eFaturaYonetimi ekran;
    // The screen gets the database through a callback that refers to db. db is declared earlier
    // and so is destroyed after the screen.
    ekran.Veritabani = [&db] { return &db; };
    ekran.aDonem->SetDonem(MurvaExpress::tadTumKayitlar);
    std::vector<double> tabanlar, listeler;
    // The two sides take turns, so a slow spell of the machine or a warming cache touches both,
    // and the median leaves out a single odd round.
    for (int r = 0; r < 5; ++r) {
        t.restart();
        secim();
        tabanlar.push_back(Ms(t));
        t.restart();
        ekran.ListeyiYenile(TFatura_eFaturaYonetimi::tabGidenKutusu);
        listeler.push_back(Ms(t));
    }
    const double taban = bench::median(tabanlar), liste = bench::median(listeler);
    std::printf("mailbox list: %d rows\nindexed select: %.0f ms\nscreen list:    %.0f ms\nratio: %.2f "
                "(target <= 1.3)\n",
                int(ekran.UUIDler(TFatura_eFaturaYonetimi::tabGidenKutusu).size()), taban, liste,
                liste / taban);
    Kitaplik::EkranArayuzunuAyarla(nullptr);
    // The database is closed before its file is removed.
    db.Close();
    QFile::remove(yol);
    bench::Targets hedefler;
    // Each ratio is the program's time over its baseline: 600 ms against 500 ms gives 1.2. The
    // exit code comes from these two entries, so a script can read the outcome without parsing the
    // printed text.
    hedefler.atMost("download / bare libcurl", program / ciplak, 1.3);
    hedefler.atMost("mailbox list / select", liste / taban, 1.3);
    return hedefler.exitCode();
}
