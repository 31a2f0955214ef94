// Saving a 100-cheque entry slip the way its screen does (new document numbers, the latest-movement
// check of every document, the header and 200 movement rows, 100 documents, the history row and the
// real ledger's journal voucher, one commit) against the same header, rows and documents inserted
// by statements prepared once, in one transaction. Both on one firm-year database, measured in
// alternating rounds. Target: at most 2x.
// Then the received-cheque list over 100 000 documents with its state boxes, as the list screen asks
// for them (every column, nine bound state parameters, by due date, every row fetched), against one
// select of the same rows with the states written in and the state index to use. Target: 1.3x.
#include "core/db/VeriKatmani.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/ProgramAyarlari.h"
#include "core/schema/SayacServisi.h"
#include "modules/cheques/KambiyoBordrosu.h"
#include "modules/cheques/KambiyoListesi.h"
#include "modules/documents/BelgeKayitlari.h"
#include "modules/ledger/BelgeEntegrasyonu.h"
#include "modules/ledger/HesapKoduSablonlari.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "tools/bench/common/BosAyarlar.h"
#include "tools/bench/common/FirmaYiliOlustur.h"
#include "tools/bench/common/Hedefler.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

using namespace OrtakIslemler;

namespace {

// The number of slips and the length of the list can be changed by arguments; the number of
// cheques on a slip is fixed.
int kBordro = 40;
constexpr int kCek = 100;
int kListe = 100000;

// Builds an unsaved slip that differs from the others in its number alone: No 7 gives B7. Its
// cheques are numbered 0001 to 0100, fall due one a day from 1 June to 8 September 2024 and run
// from 1000 to 1099. The record numbers are not set here; main reads them after the save.
KambiyoBordrosu::TBordro Bordro(int No) {
    KambiyoBordrosu::TBordro b;
    b.IslemKodu = 25;
    b.CariKod = QStringLiteral("120 01");
    b.CariUnvani = QStringLiteral("ABC LTD");
    b.Tarih = TDateTime::fromQDate(QDate(2024, 3, 1));
    b.BelgeNo = QStringLiteral("B%1").arg(No);
    b.Aciklama = QStringLiteral("Çek girişi");
    b.KullaniciNo = QStringLiteral("1");
    b.CalismaYili = 2024;
    for (int i = 0; i < kCek; ++i) {
        KambiyoBordrosu::TBordroSatiri s;
        s.BelgeNo = QStringLiteral("%1").arg(i + 1, 4, 10, QLatin1Char('0'));
        s.Vadesi = TDateTime::fromQDate(QDate(2024, 6, 1).addDays(i));
        s.Banka = QStringLiteral("ZRT");
        s.Subesi = QStringLiteral("Merkez");
        s.Kesideci = b.CariUnvani;
        s.Tutar = Currency(1000 + i);
        b.Satirlar.push_back(s);
    }
    return b;
}

// Prepared inserts of the header, rows and documents of a stored slip, one transaction a slip.
class THamYazici {
public:
    explicit THamYazici(fb::Database& Db) : fDb(Db) {}
    // The records are taken by value, so the caller's samples stay as they were while the copies
    // get new numbers. Id is a running counter: from 50000000 the header takes 50000001 and 100
    // documents take 50000002 to 50000101, so the next slip starts at 50000102.
    void Yaz(TIslemListesiKaydi Baslik, std::vector<TIslemKaydi> Satirlar,
             std::vector<TKambiyoKayitlari> Kambiyolar, int& Id) {
        fb::Transaction tr(&fDb);
        tr.TRParams = fb::Transaction::WriteParams();
        tr.StartTransaction();
        // The statements are prepared on the first call and kept for the life of the object.
        if (!fBaslik) {
            fBaslik = Hazirla(tr, QStringLiteral("ISLEMLISTE"), IslemListesiAlanlari());
            fSatir = Hazirla(tr, QStringLiteral("ISLEMLER"), IslemAlanlari());
            fKambiyo = Hazirla(tr, QStringLiteral("KAMBIYO"), KambiyoAlanlari());
        }
        // The transaction is local to this call, so the kept statements have to be pointed at the
        // new one before any of them runs.
        for (fb::Statement* s : {fBaslik.get(), fSatir.get(), fKambiyo.get()})
            s->SetTransaction(&tr);
        Baslik.ISLEM_ID = ++Id;
        KaydiParametrelereYaz(Baslik, IslemListesiAlanlari(), *fBaslik);
        fBaslik->ExecQuery();
        for (TIslemKaydi& s : Satirlar) {
            // Every movement row is tied to the header just written. Zeroing ID drops the number
            // the row brought along from the saved slip it was read from.
            s.ISLEM_ID = Id;
            s.ID = 0;
            KaydiParametrelereYaz(s, IslemAlanlari(), *fSatir);
            fSatir->ExecQuery();
        }
        for (TKambiyoKayitlari& k : Kambiyolar) {
            // Documents draw from the same counter as the headers, so no number is used twice
            // within a run.
            k.ID = ++Id;
            KaydiParametrelereYaz(k, KambiyoAlanlari(), *fKambiyo);
            fKambiyo->ExecQuery();
        }
        tr.Commit();
    }

private:
    // Column names and placeholders come from the same field list, and KaydiParametrelereYaz is
    // later given that list as well. Keeping to one list is what makes each value meet its column.
    template <class T>
    std::unique_ptr<fb::Statement> Hazirla(fb::Transaction& Tr, const QString& Tablo,
                                           const std::vector<TKayitAlani<T>>& Alanlar) {
        auto s = std::make_unique<fb::Statement>(&fDb, &Tr);
        s->SetSQL(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(Tablo, YazilanSutunlar(Alanlar, false), YazilanSutunlar(Alanlar, true)));
        s->Prepare();
        return s;
    }
    // Kept as a reference and used by the statements, so the connection must outlive this object.
    // In main it is declared earlier and therefore destroyed later.
    fb::Database& fDb;
    std::unique_ptr<fb::Statement> fBaslik, fSatir, fKambiyo;
};

// Fetches every row of the query, reading each column; the row count.
int HepsiniOku(fb::Database& Db, const KambiyoBordrosu::TSecimSorgusu& S) {
    // Both list queries pass through this function, so transaction, fetching and column access
    // weigh the same on either side of the ratio.
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    fb::Statement q(&Db, &tr);
    q.SetSQL(S.Sql);
    // The plain select has no parameters and skips this loop.
    for (const auto& [ad, deger] : S.Parametreler)
        q.ParamByName(ad)->SetAsInteger(deger.toInt());
    q.ExecQuery();
    int n = 0;
    while (!q.Eof()) {
        // The result is thrown away; the point is to touch every column of every row, as a reader
        // of the list would.
        for (int i = 0; i < q.FieldCount(); ++i)
            (void)q.Fields(i)->IsNull();
        ++n;
        q.Next();
    }
    q.Close();
    tr.Commit();
    return n;
}

// 100 000 received cheques spread over the states and three years of due dates.
void ListeDoldur(fb::Database& Db) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::WriteParams();
    tr.StartTransaction();
    fb::Statement st(&Db, &tr);
    // Eight values are bound for each row and the other five are fixed in the text.
    st.SetSQL(QStringLiteral(
        "INSERT INTO KAMBIYO (ID, KAMBIYO_TURU, SONDURUM, VADESI, TARIH_ILK_ISLEM, BELGE_NO, "
        "CARI_KOD, TUTAR, DOVIZ_TUTAR, ORJINAL_BELGE, DOVIZ_CINSI, BANKA, SUBE) VALUES (?, ?, ?, "
        "?, ?, ?, ?, ?, 0, 0, 0, 'ZRT', 'Merkez')"));
    st.Prepare();
    // Each group of twelve rows goes through this table once, so state 8 comes three times and
    // state 1 twice. The states the plain select asks for, 0, 2, 3, 4 and 5, make up five of the
    // twelve.
    static const int kDurumlar[] = {0, 1, 2, 3, 4, 5, 6, 8, 8, 8, 1, 16};
    for (int i = 0; i < kListe; ++i) {
        // Starts far above the 50000000 from which the raw inserts count, so the two ranges stay
        // apart.
        st.Params(0)->SetAsInteger(90000000 + i);
        // Every tenth document is of another type, which both queries have to leave out. Together
        // with the states, 22 of every 60 rows remain for the plain select.
        st.Params(1)->SetAsInteger(i % 10 == 0 ? 2 : 0);
        st.Params(2)->SetAsInteger(kDurumlar[i % 12]);
        // Due dates repeat after 1000 days and first-movement dates after 900, so the pairs of
        // dates vary from one cycle to the next.
        st.Params(3)->SetAsDate(TDateTime::fromQDate(QDate(2023, 1, 1).addDays(i % 1000)));
        st.Params(4)->SetAsDate(TDateTime::fromQDate(QDate(2023, 1, 1).addDays(i % 900)));
        st.Params(5)->SetAsString(QString::number(i));
        st.Params(6)->SetAsString(QStringLiteral("120 %1").arg(i % 500));
        st.Params(7)->SetAsCurrency(Currency(100 + i % 1000));
        st.ExecQuery();
    }
    tr.Commit();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // At least 5, because the slips are divided over five rounds and each round needs one. Text
    // that is not a number counts as 0 and is raised to the minimum as well.
    if (argc > 1) kBordro = std::max(5, std::atoi(argv[1]));
    if (argc > 2) kListe = std::max(1000, std::atoi(argv[2]));
    QTemporaryDir klasor(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                             ? QStringLiteral("/dev/shm/kvbench-XXXXXX")
                             : QString());
    const QString yol = klasor.filePath(QStringLiteral("KAMBIYO.FDB"));
    if (!bench::FirmaYiliOlustur(yol)) {
        std::fprintf(stderr, "firm-year database could not be created\n");
        return 1;
    }
    bench::TBosAyarlar ayarlar;
    ProgramAyarlari::AyarKaynagiAyarla(&ayarlar);
    // The account-code templates are a global array. They are filled with their defaults before
    // the first save, since the ledger works during it.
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

    SayacServisi::TSayacServisi sayac(&db);
    BelgeEntegrasyonu::TYevmiyeServisi defter;
    // The ledger is passed in so that each save also writes its voucher, a cost the raw inserts do
    // not have. Whether that happened is checked further down.
    KambiyoBordrosu::TBordroKaydi kayit(db, sayac, &defter);

    // The rows one save writes, for the prepared inserts.
    TIslemListesiKaydi baslik;
    std::vector<TIslemKaydi> satirlar;
    std::vector<TKambiyoKayitlari> kambiyolar;
    {
        // One real save supplies the samples. Kaydet leaves the slip's number in IslemID and each
        // document's number in KayitNo, and header, rows and documents are read back by these, so
        // the raw inserts write the same contents.
        KambiyoBordrosu::TBordro b = Bordro(0);
        kayit.Kaydet(b);
        BelgeyiYukle(db, b.IslemID, baslik, satirlar);
        for (const KambiyoBordrosu::TBordroSatiri& s : b.Satirlar) {
            TKambiyoKayitlari k;
            KambiyoKaydiniOku(db, nullptr, s.KayitNo, k);
            kambiyolar.push_back(k);
        }
        baslik.ID = 0;
    }
    THamYazici ham(db);
    // Passed by reference to every raw write, so the numbering continues through warm-up and
    // rounds.
    int hamID = 50000000;
    // Never reset, so each saved slip gets a document number of its own; B0 was used for the
    // samples.
    int no = 1;
    // Building the slip is inside the clock, while the raw side reuses finished records.
    const auto zincir = [&](int Adet) {
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < Adet; ++i) {
            KambiyoBordrosu::TBordro b = Bordro(no++);
            kayit.Kaydet(b);
        }
        return double(t.nsecsElapsed()) / 1e6;
    };
    const auto yalin = [&](int Adet) {
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < Adet; ++i)
            ham.Yaz(baslik, satirlar, kambiyolar, hamID);
        return double(t.nsecsElapsed()) / 1e6;
    };
    // Warm-up, not recorded. It also has the raw writer prepare its three statements, which keeps
    // that cost out of the measured rounds.
    zincir(2);
    yalin(2);
    std::vector<double> zs, hs;
    for (int tur = 0; tur < 5; ++tur) {
        // With the default of 40 slips each round saves 8 on either side.
        zs.push_back(zincir(kBordro / 5));
        hs.push_back(yalin(kBordro / 5));
    }
    const double z = bench::median(zs), h = bench::median(hs);
    // One voucher in the table is enough to show that the ledger took part; without it the save
    // would be measured against less work than intended.
    const bool fisVar = [&] {
        fb::Transaction tr(&db);
        tr.TRParams = fb::Transaction::ReadParams();
        tr.StartTransaction();
        fb::Statement q(&db, &tr);
        q.SetSQL(QStringLiteral("SELECT COUNT(*) FROM MUHFISLISTE"));
        q.ExecQuery();
        const bool var = q.Fields(0)->AsInteger() > 0;
        q.Close();
        tr.Commit();
        return var;
    }();
    std::printf(
        "%d saves of a %d-cheque entry slip, 5 alternating rounds of %d: the slip's save %.0f ms a round, "
        "the same rows inserted raw %.0f ms a round (medians)\n",
        kBordro, kCek, kBordro / 5, z, h);

    // The list.
    ListeDoldur(db);
    // The list rows are added after the slip rounds, so those ran without them in the table. The
    // filter is left at its defaults.
    const KambiyoBordrosu::TSecimSorgusu liste =
        KambiyoListesi::ListeSorgusu(KambiyoListesi::TListeSuzgeci());
    KambiyoBordrosu::TSecimSorgusu yalinSorgu;
    // The type and states written here must select what the default filter of the list selects;
    // the row counts are compared at the end.
    yalinSorgu.Sql =
        QStringLiteral("SELECT * FROM KAMBIYO WHERE KAMBIYO_TURU = 0 AND SONDURUM IN (0, 2, 3, 4, 5) "
                       "ORDER BY VADESI");
    // These first reads give the counts and warm the cache for both queries. They are not timed.
    const int listeSayisi = HepsiniOku(db, liste), yalinSayisi = HepsiniOku(db, yalinSorgu);
    std::vector<double> ls, ys;
    for (int tur = 0; tur < 7; ++tur) {
        // The clock covers the whole read, from starting the transaction to its commit.
        QElapsedTimer t;
        t.start();
        HepsiniOku(db, liste);
        ls.push_back(double(t.nsecsElapsed()) / 1e6);
        t.restart();
        HepsiniOku(db, yalinSorgu);
        ys.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    const double l = bench::median(ls), y = bench::median(ys);
    std::printf(
        "the received-cheque list over %d documents, %d rows: the list's query %.0f ms, one indexed select "
        "%.0f ms (medians of 7 alternating rounds)\n",
        kListe, listeSayisi, l, y);

    // The session and the settings hold addresses of objects local to main, so both are cleared
    // before those are destroyed.
    Kitaplik::Oturum().FirmaVeritabani = nullptr;
    ProgramAyarlari::AyarKaynagiAyarla(nullptr);
    bench::Targets targets;
    targets.holds("the slips got their journal vouchers", fisVar);
    targets.atMost("the slip's save / the same rows inserted raw", z / h, 2.0);
    // Requiring more than zero rows keeps two empty results from passing as equal.
    targets.holds("the list and the select give the same rows",
                  listeSayisi == yalinSayisi && listeSayisi > 0);
    targets.atMost("the list's query / one indexed select", l / y, 1.3);
    return targets.exitCode();
}
