// Two figures of the members wing on an embedded firm-year in memory:
// - the bulk dues accrual for N active members (default 10 000) against the same accruals saved by
//   the save chain in a hand loop, both with the program's ledger building each voucher; target at
//   most 1.3 times the loop;
// - the unpaid dues of every member over N members with 50 dues lines each (500 000 lines) against
//   one grouped select of the members' balances over the same lines, fetched completely; target at
//   most 1.5 times the select (the fold of the kept totals' change rows of the lines just written,
//   which the first report would do, and that first report printed beside).
// Alternating rounds, medians compared. `bench_uyeler [members] [rounds]`.
#include "core/db/VeriKatmani.h"
#include "core/lib/ProgramAyarlari.h"
#include "core/schema/SayacServisi.h"
#include "modules/documents/BelgeZinciri.h"
#include "modules/ledger/BelgeEntegrasyonu.h"
#include "modules/ledger/HesapKoduSablonlari.h"
#include "modules/members/AidatToplamlari.h"
#include "modules/members/OdenmemisAidatlar.h"
#include "modules/members/TopluTahakkuk.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "tools/bench/common/BosAyarlar.h"
#include "tools/bench/common/Calistir.h"
#include "tools/bench/common/FirmaYiliOlustur.h"
#include "tools/bench/common/Hedefler.h"
#include "tools/bench/common/YoneticiParolasi.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Converts nanoseconds to milliseconds with their fraction, so a phase of 1 500 000 ns reads as
// 1.5 and the ratios in main do not suffer from rounding.
double Ms(const QElapsedTimer& t) {
    return double(t.nsecsElapsed()) / 1e6;
}

TDateTime Gun(int Y, int A, int G) {
    return TDateTime::fromQDate(QDate(Y, A, G));
}

using bench::Calistir;

// Fills UYE with members 1 to N in one transaction through a single statement, changing only its
// parameters. Odd numbers get payment type 1 and the amount 1200, even ones type 0 and 100. The
// hand loop in main repeats this rule to work out its amounts, so the two places have to change
// together.
void Uyeler(fb::Database& Db, int N) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::WriteParams();
    tr.StartTransaction();
    fb::Statement st(&Db, &tr);
    st.SetSQL(QStringLiteral(
        "INSERT INTO UYE (UY_UYE_NO, NC_ADI, NC_SOYADI, NC_TCKIMLIK, ODEME_TIPI, ODEME_TUTARI, "
        "UY_UYLIKTEN_CIKTI, MUHASEBE_KODU) VALUES (:NO, 'AD', 'SOYAD', :TC, :TIP, :TUTAR, 'H', "
        "'120 01')"));
    for (int i = 1; i <= N; ++i) {
        st.ParamByName(QStringLiteral("NO"))->SetAsInteger(i);
        // The member's number padded with zeros to 11 digits, so member 42 gets 00000000042 and no
        // two members share a value.
        st.ParamByName(QStringLiteral("TC"))
            ->SetAsString(QStringLiteral("%1").arg(i, 11, 10, QLatin1Char('0')));
        st.ParamByName(QStringLiteral("TIP"))->SetAsInteger(i % 2);
        st.ParamByName(QStringLiteral("TUTAR"))->SetAsCurrency(Currency(i % 2 ? 1200 : 100));
        st.ExecQuery();
    }
    tr.Commit();
}

// The accrual the bulk run writes for one member, as the chain takes it.
OrtakIslemler::TBelgeKaydi Tahakkuk(int UyeNo, Currency Tutar, TDateTime Tarih) {
    using namespace OrtakIslemler;
    // The document balances by construction: a header, one debit row and one credit row, all three
    // for the same amount.
    TBelgeKaydi k;
    IslemListesiKaydiTemizle(k.Baslik);
    k.Baslik.ISLEM_KODU = 61;
    k.Baslik.UYE_NO = QString::number(UyeNo);
    k.Baslik.KOD = QStringLiteral("D");
    k.Baslik.TARIH = Tarih;
    k.Baslik.ACIKLAMA = QStringLiteral("aidat");
    k.Baslik.TUTAR = Tutar;
    // One row record serves for both rows. push_back stores a copy, so changing s afterwards
    // leaves the debit row as it was.
    TIslemKaydi s;
    IslemKaydiTemizle(s);
    s.ISLEM_KODU = 61;
    s.TARIH = Tarih;
    s.UYE_NO = k.Baslik.UYE_NO;
    s.KOD = k.Baslik.KOD;
    s.ACIKLAMA = k.Baslik.ACIKLAMA;
    s.TABLO_KODU = 34;
    s.MUHASEBE_KODU = QStringLiteral("120 01");
    s.HESAP_ADI = QStringLiteral("AD SOYAD");
    s.BORC = Tutar;
    k.Satirlar.push_back(s);
    // Only the fields in which the credit row differs are reset. If BORC kept its value, this row
    // would carry both sides and the two rows would no longer balance.
    s.TABLO_KODU = 0;
    s.MUHASEBE_KODU.clear();
    s.HESAP_ADI.clear();
    s.BORC = Currency();
    s.ALACAK = Tutar;
    k.Satirlar.push_back(s);
    k.LogAciklama = k.Baslik.ACIKLAMA;
    return k;
}

// 50 dues lines a member: 40 accruals a month apart and 10 payments.
void Satirlar(fb::Database& Db, int N) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::WriteParams();
    tr.StartTransaction();
    fb::Statement st(&Db, &tr);
    st.SetSQL(
        QStringLiteral("INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, UYE_NO, TARIH, VADE, KOD, "
                       "BORC, ALACAK) VALUES (:ID, :KOD, 34, :NO, :TARIH, :TARIH2, 'D', :BORC, :ALACAK)"));
    // The ids are given here and raised before use, so 10 000 members take 1000001 to 1500000, one
    // for each line.
    int id = 1000000;
    for (int u = 1; u <= N; ++u)
        for (int i = 0; i < 50; ++i) {
            // The fifth line of every five is a payment: i = 4, 9, ... 49, ten in all. A member
            // thus owes 40 x 100 = 4000, has paid 10 x 300 = 3000 and is left with 1000 open for
            // the report to find.
            const bool odeme = i % 5 == 4;
            // Steps one month per line from January 2020: i = 0 is 1 January 2020, i = 13 is 1
            // February 2021 and the last, i = 49, is 1 February 2024. All of them lie before the
            // report date used in main, so its date limit leaves no line out.
            const TDateTime t = Gun(2020 + i / 12, i % 12 + 1, 1);
            st.ParamByName(QStringLiteral("ID"))->SetAsInteger(++id);
            st.ParamByName(QStringLiteral("KOD"))->SetAsInteger(odeme ? 60 : 61);
            st.ParamByName(QStringLiteral("NO"))->SetAsString(QString::number(u));
            st.ParamByName(QStringLiteral("TARIH"))->SetAsDate(t);
            st.ParamByName(QStringLiteral("TARIH2"))->SetAsDate(t);
            st.ParamByName(QStringLiteral("BORC"))->SetAsCurrency(odeme ? Currency() : Currency(100));
            st.ParamByName(QStringLiteral("ALACAK"))->SetAsCurrency(odeme ? Currency(300) : Currency());
            st.ExecQuery();
        }
    tr.Commit();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // atoi returns 0 for text that is not a number, so such an argument ends up as the lower limit
    // of 100 members, not as an empty run.
    const int n = argc > 1 ? std::max(100, std::atoi(argv[1])) : 10000;
    const int turlar = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    // A database under /dev/shm keeps disk speed out of the figures. The directory is declared
    // before db, so it is removed only after the connection object is gone.
    QTemporaryDir klasor(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                             ? QStringLiteral("/dev/shm/kvbench-XXXXXX")
                             : QString());
    const QString yol = klasor.filePath(QStringLiteral("UYE.FDB"));
    if (!bench::FirmaYiliOlustur(yol)) {
        std::fprintf(stderr, "firm-year database could not be created\n");
        return 1;
    }
    // The settings source is registered by address, so this object has to live until the source is
    // taken back near the end of main.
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
    Uyeler(db, n);

    SayacServisi::TSayacServisi sayac(&db);
    // The chain receives the address of this ledger, so the ledger is declared first and is
    // destroyed after the chain.
    BelgeEntegrasyonu::TYevmiyeServisi defter;
    OrtakIslemler::TBelgeZinciri zincir(db, sayac, &defter);
    TopluTahakkuk::TTopluTahakkukBilgisi bilgi;
    bilgi.Tarih = Gun(2026, 3, 1);
    bilgi.Donem = QStringLiteral("D");
    bilgi.Aciklama = QStringLiteral("aidat");
    std::vector<double> toplu, dongu;
    bool hepsi = true;
    // Nothing is deleted between rounds, so the movement tables grow all the time. Taking turns
    // lets both sides meet about the same table sizes, which running all bulk rounds first would
    // not.
    for (int tur = 0; tur < turlar; ++tur) {
        QElapsedTimer t;
        t.start();
        const auto r = TopluTahakkuk::Calistir(zincir, db, bilgi);
        toplu.push_back(Ms(t));
        // One round with a different count turns this false for good. A bulk run that skipped
        // members would look fast only because it did less work.
        hepsi = hepsi && r.BelgeSayisi == n;
        t.restart();
        for (int u = 1; u <= n; ++u) {
            // Member 1 is passed 1200 with type 1 and member 2 is passed 100 with type 0, as
            // Uyeler stored them. Building the record is part of the measured time.
            OrtakIslemler::TBelgeKaydi k = Tahakkuk(
                u, TopluTahakkuk::UyeTutari(Currency(u % 2 ? 1200 : 100), u % 2, 1, Currency()), bilgi.Tarih);
            zincir.BelgeKaydet(k);
        }
        dongu.push_back(Ms(t));
    }
    const double a = bench::median(toplu), b = bench::median(dongu);
    std::printf("bulk accrual for %d members: %.0f ms, the chain in a loop %.0f ms (medians of %d rounds)\n",
                n, a, b, turlar);

    // The accruals of the first part have to go before the dues lines are written, otherwise the
    // report and the select would read more than the n * 50 lines printed with their times.
    Calistir(db, QStringLiteral("DELETE FROM MUHFISI"));
    Calistir(db, QStringLiteral("DELETE FROM MUHFISLISTE"));
    Calistir(db, QStringLiteral("DELETE FROM ISLEMLER"));
    Calistir(db, QStringLiteral("DELETE FROM ISLEMLISTE"));
    Satirlar(db, n);
    QElapsedTimer katlama;
    katlama.start();
    // Folding here, after the lines are written and before the first report, gives this cost a
    // figure of its own instead of hiding it in the first entry of rapor.
    const int katlanan = AidatToplamlari::Katla(db);
    const double katlamaMs = Ms(katlama);
    // The rows the fold removed are garbage until a reader of the table collects them.
    katlama.restart();
    {
        fb::Transaction tr(&db);
        tr.TRParams = fb::Transaction::ReadParams();
        tr.StartTransaction();
        fb::Statement q(&db, &tr);
        // Firebird keeps no ready row count, so COUNT(*) has to visit the whole table. That visit
        // is what collects the removed rows; the number itself is not needed.
        q.SetSQL(QStringLiteral("SELECT COUNT(*) FROM UYE_AIDAT_TOPLAMLARI"));
        q.ExecQuery();
        q.Close();
        tr.Commit();
    }
    const double toplamaMs = Ms(katlama);
    OdenmemisAidatlar::TKriterler k;
    k.HesapTarihi = Gun(2026, 12, 31);
    k.YillikFaizOrani = 12;
    std::vector<double> rapor, grup;
    size_t satir = 0;
    // With the default of 3 this makes 5 rounds, so one slow first report cannot become the
    // median. That first value is still printed separately through rapor.front().
    for (int tur = 0; tur < turlar + 2; ++tur) {
        QElapsedTimer t;
        t.start();
        satir = OdenmemisAidatlar::AcikAidatlar(db, k).size();
        rapor.push_back(Ms(t));
        // The select's time covers its own transaction too, from the start to the commit.
        t.restart();
        fb::Transaction tr(&db);
        tr.TRParams = fb::Transaction::ReadParams();
        tr.StartTransaction();
        fb::Statement q(&db, &tr);
        // Table code 34 is the one Satirlar writes, and none of its lines has document kind 66, so
        // the select sums every line written.
        q.SetSQL(
            QStringLiteral("SELECT UYE_NO, SUM(BORC), SUM(ALACAK) FROM ISLEMLER WHERE TABLO_KODU = 34 AND "
                           "ISLEM_KODU <> 66 AND TARIH <= :GUN GROUP BY UYE_NO"));
        q.ParamByName(QStringLiteral("GUN"))->SetAsDate(k.HesapTarihi);
        q.ExecQuery();
        Currency toplam;
        // Reading both sums makes the loop fetch and convert each member's row. Each adds 4000 -
        // 3000 = 1000, so 10 000 members come to 10 000 000.
        while (!q.Eof()) {
            toplam = toplam + q.Fields(1)->AsCurrency() - q.Fields(2)->AsCurrency();
            q.Next();
        }
        q.Close();
        tr.Commit();
        grup.push_back(Ms(t));
    }
    const double c = bench::median(rapor), d = bench::median(grup);
    std::printf("unpaid dues over %d lines: %.0f ms (%zu open lines), one grouped select %.0f ms (medians)\n",
                n * 50, c, satir, d);
    std::printf("folding the kept totals' change rows of the lines just written: %.0f ms (%d members), the "
                "removed rows collected %.0f ms; the first report after it %.0f ms\n",
                katlamaMs, katlanan, toplamaMs, rapor.front());
    // Withdraws the pointer before ayarlar goes out of scope.
    ProgramAyarlari::AyarKaynagiAyarla(nullptr);
    bench::Targets targets;
    targets.holds("every active member accrued", hepsi);
    targets.atMost("bulk accrual / the chain in a loop", a / b, 1.30);
    targets.atMost("unpaid dues / one grouped select", c / d, 1.50);
    return targets.exitCode();
}
