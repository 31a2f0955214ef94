// Saving an outgoing bank transfer with its charge (four rows) the whole way a voucher goes (the
// rows built from the voucher's fields, the save chain with its number turn, history row and the
// real ledger's journal voucher, one commit), against the same rows written raw in one transaction:
// the header, its four rows, the history row and the journal voucher's header and lines. Both on one
// firm-year database, in alternating rounds. Target: at most 2x.
#include "core/db/VeriKatmani.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/ProgramAyarlari.h"
#include "core/schema/SayacServisi.h"
#include "core/schema/VeriTasarimi.h"
#include "core/schema/VeritabaniOlusturucu.h"
#include "modules/documents/BelgeZinciri.h"
#include "modules/finance/Dekontlar.h"
#include "modules/ledger/BelgeEntegrasyonu.h"
#include "modules/ledger/HesapKoduSablonlari.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "tools/bench/common/BosAyarlar.h"
#include "tools/bench/common/Calistir.h"
#include "tools/bench/common/Hedefler.h"
#include "tools/bench/common/YoneticiParolasi.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Timed saves per side over all rounds; main replaces it with the first argument, if given.
int kFis = 1000;

using bench::Calistir;

// Every voucher is alike except for its document number, which is padded to seven digits: No = 12
// gives H0000012. The fixed accounts and amounts are what allow the journal lines of one sample to
// stand for all the others. The customer, bank and expense codes must match the cards that main
// inserts.
Dekontlar::TDekontGirdisi Havale(int No) {
    Dekontlar::TDekontGirdisi g;
    g.IslemKodu = ikBankaGidenHavale;
    g.CariKodu = QStringLiteral("120 01");
    g.BankaKodu = QStringLiteral("B1");
    g.Tarih = TDateTime(45352);
    g.BelgeNo = QStringLiteral("H%1").arg(No, 7, 10, QLatin1Char('0'));
    g.Aciklama = QStringLiteral("Havale/EFT ABC LTD - Ziraat");
    g.Tutar = Currency(1000);
    g.GiderKodu = QStringLiteral("780 01");
    g.GiderTutari = Currency(5);
    return g;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Text that is not a number becomes 0 and so 10. With at least 10, the warm-up of kFis / 10
    // and the rounds of kFis / 5 have one and two saves, never none.
    if (argc > 1) kFis = std::max(10, std::atoi(argv[1]));
    // Where /dev/shm is writable the database lies in memory, which keeps the disk's speed out of
    // both sides' figures. The folder is removed when klasor is destroyed.
    QTemporaryDir klasor(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                             ? QStringLiteral("/dev/shm/kvbench-XXXXXX")
                             : QString());
    const QString yol = klasor.filePath(QStringLiteral("DEKONT.FDB"));
    {
        using namespace VeriTasarimi;
        // Creation has its own design and database objects, confined to this block, so the
        // benchmark below opens the finished file on a connection of its own.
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
        // db is declared after tasarim and so destroyed first; this keeps the design from holding
        // a pointer to a database that is gone.
        tasarim.SetDefaultDatabase(nullptr);
    }
    bench::TBosAyarlar ayarlar;
    // The settings source is kept as a pointer to a local object, so it must outlive every save
    // and is taken back before main returns.
    ProgramAyarlari::AyarKaynagiAyarla(&ayarlar);
    // Each account code template takes its built-in default, so the journal accounts do not depend
    // on any stored setting.
    for (int i = 0; i < HesapKoduSablonlari::SablonSayisi; ++i)
        HesapKoduSablonlari::HesapKoduSablonlari[i] =
            QString::fromUtf8(HesapKoduSablonlari::SablonTanimi(i).Varsayilan);
    MurvaDB::AktifKullanici = std::make_unique<MurvaDB::TKullaniciBilgisi>();
    // The raw side writes the same user code into its history row.
    MurvaDB::AktifKullanici->KullaniciKodu = QStringLiteral("BENCH");
    fb::Database db;
    db.DBName = yol;
    db.UserName = QStringLiteral("SYSDBA");
    db.Password = bench::adminPassword();
    db.Open();
    // The session borrows db without owning it; it is reset to null at the end of main, before db
    // is destroyed.
    Kitaplik::Oturum().FirmaVeritabani = &db;
    // The customer, bank and expense cards named by Havale, committed together before the first
    // save. Each carries the ledger account given in its MUHASEBE_KODU.
    Calistir(
        db, {QStringLiteral("INSERT INTO CARI (KODU, UNVANI, HESAP_TIPI, MUHASEBE_KODU) VALUES ('120 01', "
                            "'ABC LTD', 0, '120 01')"),
             QStringLiteral("INSERT INTO BANKALAR (KODU, BANKA_ADI, HESAP_TIPI, MUHASEBE_KODU) VALUES ('B1', "
                            "'Ziraat', 0, '102 01')"),
             QStringLiteral("INSERT INTO GIDER (KOD, ADI, MUHASEBE_KODU) VALUES ('780 01', 'Banka Masrafı', "
                            "'780 01')")});

    SayacServisi::TSayacServisi sayac(&db);
    BelgeEntegrasyonu::TYevmiyeServisi defter;
    // The chain is given the counter service and the ledger service from outside, so both are
    // declared before it and outlive it.
    OrtakIslemler::TBelgeZinciri zincir(db, sayac, &defter);

    // Shared by both sides, so no document number is used twice in the database, whichever side
    // writes it.
    int no = 1;
    // Gathers every check of the run; since it is changed only with &=, one failure keeps it false
    // to the end.
    bool dengeli = true;
    // Saves Adet vouchers through the chain and returns the milliseconds taken. Building the
    // voucher from its fields is timed along with the save, as it is in ham.
    const auto zincirle = [&](int Adet) {
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < Adet; ++i) {
            OrtakIslemler::TBelgeKaydi b;
            // The integration flag is set on the header and on the row template alike, as this
            // side is to produce a journal voucher with every save.
            b.Baslik.ENTEGRE_EDILSIN = QStringLiteral("E");
            OrtakIslemler::TIslemKaydi sablon;
            sablon.ENTEGRE_EDILSIN = QStringLiteral("E");
            Dekontlar::BelgeyiKur(Havale(no++), sablon, b);
            b.LogAciklama = b.Baslik.ACIKLAMA;
            zincir.BelgeKaydet(b);
            // A voucher that is not built with four rows fails the verdict, since the two sides
            // would no longer be compared on the work described.
            dengeli &= b.Satirlar.size() == 4;
        }
        return double(t.nsecsElapsed()) / 1e6;
    };
    // The journal lines one save writes, to be written raw as they are.
    struct TMadde {
        QString Hesap;
        Currency Borc, Alacak;
    };
    std::vector<TMadde> maddeler;
    {
        // Taken before zincirle advances no, so it still names the sample voucher when its journal
        // lines are looked up.
        const int ornek = no;
        zincirle(1);
        // Started after the sample's save has returned, so the read sees what that save committed.
        // The lines are found through the document number, as the voucher's ID is not known here,
        // and ordered by ID so that ham repeats them in that order.
        fb::Transaction tr(&db);
        tr.TRParams = fb::Transaction::ReadParams();
        tr.StartTransaction();
        fb::Statement q(&db, &tr);
        q.SetSQL(QStringLiteral("SELECT M.HESAP_KODU, M.BORC, M.ALACAK FROM MUHFISI M JOIN ISLEMLISTE L ON "
                                "L.ISLEM_ID = M.ISLEM_ID WHERE L.BELGE_NO = :NO ORDER BY M.ID"));
        q.ParamByName(QStringLiteral("NO"))->SetAsString(Havale(ornek).BelgeNo);
        for (q.ExecQuery(); !q.Eof(); q.Next())
            maddeler.push_back(
                {q.Fields(0)->AsString(), q.Fields(1)->AsCurrency(), q.Fields(2)->AsCurrency()});
        q.Close();
        tr.Commit();
    }
    // Without sample lines the raw side would write no journal lines and look faster than it
    // should, so an empty list fails the verdict.
    dengeli &= !maddeler.empty();
    // The same rows, inserted as they are in one transaction each.
    int hamID = 50000000;
    // Writes the same kinds of rows with plain inserts, one transaction per voucher as in the
    // chain. The statements are made anew for every voucher, while those for rows and journal
    // lines are prepared once and executed once per line.
    const auto ham = [&](int Adet) {
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < Adet; ++i) {
            OrtakIslemler::TBelgeKaydi b;
            Dekontlar::BelgeyiKur(Havale(no++), OrtakIslemler::TIslemKaydi(), b);
            // One ID ties together the header, the rows, the history row and the journal voucher;
            // it is counted here instead of being drawn from the number service.
            const int id = ++hamID;
            fb::Transaction tr(&db);
            tr.TRParams = fb::Transaction::WriteParams();
            tr.StartTransaction();
            fb::Statement st(&db, &tr);
            st.SetSQL(QStringLiteral(
                "INSERT INTO ISLEMLISTE (ISLEM_ID, ISLEM_KODU, TARIH, BELGE_NO, CARI_KOD, "
                "BANKA_KOD, ACIKLAMA, TUTAR, TUTAR2, TUTAR4, GELIR_GIDER_KOD) VALUES (?, ?, ?, "
                "?, ?, ?, ?, ?, ?, ?, ?)"));
            st.Params(0)->SetAsInteger(id);
            st.Params(1)->SetAsInteger(b.Baslik.ISLEM_KODU);
            st.Params(2)->SetAsDate(b.Baslik.TARIH);
            st.Params(3)->SetAsString(b.Baslik.BELGE_NO);
            st.Params(4)->SetAsString(b.Baslik.CARI_KOD);
            st.Params(5)->SetAsString(b.Baslik.BANKA_KOD);
            st.Params(6)->SetAsString(b.Baslik.ACIKLAMA);
            st.Params(7)->SetAsCurrency(b.Baslik.TUTAR);
            st.Params(8)->SetAsCurrency(b.Baslik.TUTAR2);
            st.Params(9)->SetAsCurrency(b.Baslik.TUTAR4);
            st.Params(10)->SetAsString(b.Baslik.GELIR_GIDER_KOD);
            st.ExecQuery();
            fb::Statement sr(&db, &tr);
            sr.SetSQL(QStringLiteral(
                "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, TARIH, BELGE_NO, "
                "CARI_KOD, BANKA_KOD, GELIR_GIDER_KOD, BORC, ALACAK, DOVIZLI_BORC, "
                "DOVIZLI_ALACAK, RAPOR_DOVIZ_BORC, RAPOR_DOVIZ_ALACAK) VALUES (?, ?, ?, ?, ?, ?, "
                "?, ?, ?, ?, ?, ?, ?, ?)"));
            // The rows come from the same BelgeyiKur the chain side uses, so their accounts and
            // amounts are worked out by the program and only the writing differs.
            for (const OrtakIslemler::TIslemKaydi& s : b.Satirlar) {
                sr.Params(0)->SetAsInteger(id);
                sr.Params(1)->SetAsInteger(s.ISLEM_KODU);
                sr.Params(2)->SetAsInteger(s.TABLO_KODU);
                sr.Params(3)->SetAsDate(s.TARIH);
                sr.Params(4)->SetAsString(s.BELGE_NO);
                sr.Params(5)->SetAsString(s.CARI_KOD);
                sr.Params(6)->SetAsString(s.BANKA_KOD);
                sr.Params(7)->SetAsString(s.GELIR_GIDER_KOD);
                sr.Params(8)->SetAsCurrency(s.BORC);
                sr.Params(9)->SetAsCurrency(s.ALACAK);
                sr.Params(10)->SetAsCurrency(s.DOVIZLI_BORC);
                sr.Params(11)->SetAsCurrency(s.DOVIZLI_ALACAK);
                sr.Params(12)->SetAsCurrency(s.RAPOR_DOVIZ_BORC);
                sr.Params(13)->SetAsCurrency(s.RAPOR_DOVIZ_ALACAK);
                sr.ExecQuery();
            }
            fb::Statement sl(&db, &tr);
            sl.SetSQL(QStringLiteral(
                "INSERT INTO LOG (ISLEM_TIPI, ZAMAN, KULLANICI_NO, BELGE_TIPI, ISLEM_ID, BELGENO, "
                "ACIKLAMA) VALUES (0, CURRENT_TIMESTAMP, 'BENCH', ?, ?, ?, ?)"));
            sl.Params(0)->SetAsInteger(b.Baslik.ISLEM_KODU);
            sl.Params(1)->SetAsInteger(id);
            sl.Params(2)->SetAsString(b.Baslik.BELGE_NO);
            sl.Params(3)->SetAsString(b.Baslik.ACIKLAMA);
            sl.ExecQuery();
            fb::Statement sm(&db, &tr);
            sm.SetSQL(QStringLiteral(
                "INSERT INTO MUHFISLISTE (TARIH, ISLEM_ID, ACIKLAMA, FIS_TOPLAMI, ENTEGRE_EDILDI) "
                "VALUES (?, ?, ?, ?, 'F')"));
            sm.Params(0)->SetAsDate(b.Baslik.TARIH);
            sm.Params(1)->SetAsInteger(id);
            sm.Params(2)->SetAsString(b.Baslik.ACIKLAMA);
            sm.Params(3)->SetAsCurrency(b.Baslik.TUTAR);
            sm.ExecQuery();
            fb::Statement sd(&db, &tr);
            sd.SetSQL(QStringLiteral(
                "INSERT INTO MUHFISI (ISLEM_ID, TARIH, HESAP_KODU, BORC, ALACAK) VALUES (?, ?, ?, "
                "?, ?)"));
            // The accounts and amounts read from the sample voucher, under this voucher's own ID
            // and date. They fit because Havale gives every voucher the same accounts and amounts.
            for (const TMadde& m : maddeler) {
                sd.Params(0)->SetAsInteger(id);
                sd.Params(1)->SetAsDate(b.Baslik.TARIH);
                sd.Params(2)->SetAsString(m.Hesap);
                sd.Params(3)->SetAsCurrency(m.Borc);
                sd.Params(4)->SetAsCurrency(m.Alacak);
                sd.ExecQuery();
            }
            // The single commit of the voucher, inside the measured time, as commit cost is part
            // of what is compared.
            tr.Commit();
        }
        return double(t.nsecsElapsed()) / 1e6;
    };
    // A warm-up for each side, its times thrown away. With kFis = 1000 this is 100 vouchers a
    // side.
    zincirle(kFis / 10);
    ham(kFis / 10);
    std::vector<double> zs, hs;
    // Five rounds of kFis / 5 on each side, 200 each for 1000. With the sample and the warm-up the
    // chain has then saved 1 + 100 + 1000 = 1101 vouchers and the raw side 1100.
    for (int tur = 0; tur < 5; ++tur) {
        zs.push_back(zincirle(kFis / 5));
        hs.push_back(ham(kFis / 5));
    }
    const double z = bench::median(zs), h = bench::median(hs);
    std::printf(
        "%d saves of a 4-row bank voucher, 5 alternating rounds of %d: through the chain with its journal "
        "voucher %.0f ms a round, inserted raw %.0f ms a round (medians)\n",
        kFis, kFis / 5, z, h);
    // Every voucher the chain stored balances: its rows and its journal lines.
    fb::Transaction tr(&db);
    // A fresh read transaction, begun after the last round, so it covers every voucher committed
    // above.
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    fb::Statement q(&db, &tr);
    // Counts the chain's vouchers whose row debits and credits add up to different sums; anything
    // but zero fails the check.
    q.SetSQL(QStringLiteral(
        "SELECT COUNT(*) FROM (SELECT ISLEM_ID FROM ISLEMLER WHERE ISLEM_ID < 50000000 GROUP BY "
        "ISLEM_ID HAVING SUM(BORC) <> SUM(ALACAK))"));
    q.ExecQuery();
    dengeli &= q.Fields(0)->AsInteger() == 0;
    q.Close();
    // The same test on the journal lines, with the statement reused after its Close.
    q.SetSQL(QStringLiteral(
        "SELECT COUNT(*) FROM (SELECT ISLEM_ID FROM MUHFISI WHERE ISLEM_ID < 50000000 GROUP BY "
        "ISLEM_ID HAVING SUM(BORC) <> SUM(ALACAK))"));
    q.ExecQuery();
    dengeli &= q.Fields(0)->AsInteger() == 0;
    q.Close();
    tr.Commit();
    // Both globals point to locals of main, so they are cleared before those objects are
    // destroyed.
    Kitaplik::Oturum().FirmaVeritabani = nullptr;
    ProgramAyarlari::AyarKaynagiAyarla(nullptr);
    bench::Targets targets;
    // Time of a chain round over time of a raw round: 300 ms against 200 ms gives 1.50 and passes,
    // 450 ms gives 2.25 and misses.
    targets.atMost("through the chain / inserted raw", z / h, 2.0);
    targets.holds("every voucher and its journal lines balance", dengeli);
    return targets.exitCode();
}
