// The received-cheque status report "as of a date" over 100 000 received cheques (an entry slip
// each, most of them moved on by one or two later slips: to the bank, endorsed, collected, bounced)
// as the report screen asks for it (the last movement up to the date, the names the cheque carries
// now, every row read and named), against one hand-written select of the same rows with the state
// text written into it as a CASE. Both on one firm-year database, measured in alternating rounds.
// Target: at most 1.5x. Beside them the report on a firm-year of a quarter of the cheques: its cost
// grows no faster than its rows (the shared growth target).
#include "core/lib/ProgramAyarlari.h"
#include "modules/cheques/KambiyoRaporlari.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "tools/bench/common/FirmaYiliOlustur.h"
#include "tools/bench/common/Hedefler.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace {

int kCek = 100000;
constexpr int kBordroBasina = 100; // cheques per slip

TDateTime Gun(int Sira) {
    return TDateTime::fromQDate(QDate(2024, 1, 1).addDays(Sira));
}

// The cheques, their slips and movement rows. Cheque i is received on day i % 300; every second
// one goes to the bank 20 days later (collection or collateral), every fifth of the others is
// endorsed 10 days later, and of those at the bank every third is collected 30 days after.
void Doldur(fb::Database& Db, int Adet) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::WriteParams();
    tr.StartTransaction();
    fb::Statement cek(&Db, &tr), baslik(&Db, &tr), satir(&Db, &tr);
    cek.SetSQL(
        QStringLiteral("INSERT INTO KAMBIYO (ID, KAMBIYO_TURU, SONDURUM, VADESI, BELGE_NO, CARI_KOD, "
                       "BANKA_KOD, TUTAR, DOVIZ_CINSI, DOVIZ_TUTAR, ORJINAL_BELGE) VALUES (?, 0, 0, ?, "
                       "?, ?, ?, ?, ?, ?, 0)"));
    cek.Prepare();
    baslik.SetSQL(
        QStringLiteral("INSERT INTO ISLEMLISTE (ISLEM_ID, ISLEM_KODU, TARIH, KOD) VALUES (?, ?, ?, ?)"));
    baslik.Prepare();
    satir.SetSQL(QStringLiteral("INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, KAMBIYO_ID, TARIH, "
                                "BORC) VALUES (?, ?, 13, ?, ?, ?)"));
    satir.Prepare();
    // Slip ids: per kind of movement and group of cheques, so that every slip holds one day.
    QSet<qint64> yazilan;
    const auto bordro = [&](int Kod, int Grup, int Gunu, const QString& AltTur) {
        const int id = Kod * 10000 + Grup;
        if (yazilan.contains(id)) return id;
        yazilan.insert(id);
        baslik.Params(0)->SetAsInteger(id);
        baslik.Params(1)->SetAsInteger(Kod);
        baslik.Params(2)->SetAsDate(Gun(Gunu));
        baslik.Params(3)->SetAsString(AltTur);
        baslik.ExecQuery();
        return id;
    };
    const auto hareket = [&](int IslemID, int Kod, int Cek, int Gunu) {
        satir.Params(0)->SetAsInteger(IslemID);
        satir.Params(1)->SetAsInteger(Kod);
        satir.Params(2)->SetAsInteger(Cek);
        satir.Params(3)->SetAsDate(Gun(Gunu));
        satir.Params(4)->SetAsCurrency(Currency(100));
        satir.ExecQuery();
    };
    for (int i = 1; i <= Adet; ++i) {
        const int gun = i % 300, grup = (i / kBordroBasina) * 1000 + gun % 1000;
        cek.Params(0)->SetAsInteger(i);
        cek.Params(1)->SetAsDate(Gun(gun + 90));
        cek.Params(2)->SetAsString(QString::number(i));
        cek.Params(3)->SetAsString(QStringLiteral("120 %1").arg(i % 500));
        cek.Params(4)->SetAsString(i % 2 == 0 ? QStringLiteral("102 01") : QString());
        cek.Params(5)->SetAsCurrency(Currency(100 + i % 1000));
        cek.Params(6)->SetAsInteger(i % 7 == 0 ? 1 : 0);
        cek.Params(7)->SetAsCurrency(Currency(i % 7 == 0 ? 10 + i % 50 : 0));
        cek.ExecQuery();
        hareket(bordro(25, grup, gun, {}), 25, i, gun);
        if (i % 2 == 0) {
            const QString tur = i % 4 == 0 ? QStringLiteral("1") : QStringLiteral("0");
            hareket(bordro(30, grup * 2 + (i % 4 == 0), gun + 20, tur), 30, i, gun + 20);
            if (i % 3 == 0) hareket(bordro(28, grup, gun + 50, {}), 28, i, gun + 50);
        } else if (i % 5 == 0) {
            hareket(bordro(26, grup, gun + 10, {}), 26, i, gun + 10);
        } else if (i % 11 == 0) {
            hareket(bordro(29, grup, gun + 5, {}), 29, i, gun + 5);
        }
    }
    tr.Commit();
}

// The same rows, hand-written: the last movement per cheque as of the date (one ordered pass over the
// movements), the state by a CASE.
int ElleYazilan(fb::Database& Db, TDateTime Tarih) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    fb::Statement q(&Db, &tr);
    q.SetSQL(QStringLiteral(
        "SELECT K.ID, K.BELGE_NO, K.KESIDECI, K.TARIH_ILK_ISLEM, K.TARIH_SON_ISLEM, K.VADESI, K.BANKA, "
        "K.SUBE, "
        "K.KESIDE_YERI, K.CIRO_EDEN, K.HESAP_NO, K.DOVIZ_CINSI, K.ORJINAL_BELGE, K.DOVIZ_TUTAR, K.TUTAR, "
        "K.NOTLAR, S.TARIH, S.ISLEM_ID, CASE S.ISLEM_KODU "
        "WHEN 25 THEN 'Portföyde' WHEN 26 THEN 'Ciro Edildi' WHEN 28 THEN 'Tahsil Edildi' "
        "WHEN 29 THEN 'Karşılıksız' WHEN 30 THEN IIF(L.KOD = '0', 'Tahsilde', IIF(L.KOD = '1', "
        "'Teminatta', 'Belirsiz')) ELSE 'Belirsiz' END, "
        "B.RUMUZ, C1.UNVANI, C2.UNVANI, KS.KASA_ADI "
        "FROM (SELECT I.KAMBIYO_ID, I.TARIH, I.ISLEM_ID, I.ISLEM_KODU, ROW_NUMBER() OVER (PARTITION BY "
        "I.KAMBIYO_ID ORDER BY I.TARIH DESC, I.ISLEM_ID DESC, I.ISLEM_KODU DESC) AS SIRA FROM ISLEMLER I "
        "JOIN KAMBIYO K0 ON K0.ID = I.KAMBIYO_ID WHERE I.TARIH <= ? AND K0.KAMBIYO_TURU = 0) S "
        "JOIN KAMBIYO K ON K.ID = S.KAMBIYO_ID AND S.SIRA = 1 "
        "LEFT JOIN ISLEMLISTE L ON L.ISLEM_ID = S.ISLEM_ID "
        "LEFT JOIN BANKALAR B ON B.KODU = K.BANKA_KOD "
        "LEFT JOIN CARI C1 ON C1.KODU = K.CARI_KOD "
        "LEFT JOIN CARI C2 ON C2.KODU = K.CIRO_KOD "
        "LEFT JOIN KASA KS ON KS.KASA_KODU = K.KASA_KOD ORDER BY K.ID"));
    q.Params(0)->SetAsDate(Tarih);
    q.ExecQuery();
    int n = 0;
    while (!q.Eof()) {
        for (int i = 0; i < q.FieldCount(); ++i)
            (void)q.Fields(i)->AsString();
        ++n;
        q.Next();
    }
    q.Close();
    tr.Commit();
    return n;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc > 1) kCek = std::max(1000, std::atoi(argv[1]));
    QTemporaryDir klasor(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                             ? QStringLiteral("/dev/shm/kvbench-XXXXXX")
                             : QString());
    bench::Targets targets;
    // The firm-year of the figures and, for the growth, one with a quarter of its cheques.
    const QString yol = klasor.filePath(QStringLiteral("DURUM.FDB")),
                  ceyrekYol = klasor.filePath(QStringLiteral("DURUM4.FDB"));
    if (!bench::FirmaYiliOlustur(yol) || !bench::FirmaYiliOlustur(ceyrekYol))
        return targets.setupFailed("creating the firm-year databases");
    fb::Database db, ceyrek;
    for (fb::Database* d : {&db, &ceyrek}) {
        d->DBName = d == &db ? yol : ceyrekYol;
        d->UserName = QStringLiteral("SYSDBA");
        d->Password = bench::adminPassword();
        d->Open();
    }
    Doldur(db, kCek);
    Doldur(ceyrek, kCek / 4);

    KambiyoRaporlari::TDurumKriteri k;
    k.DurumTarihi = Gun(200); // a past day: many cheques moved on since
    const auto rapor = [&](fb::Database& Db) { return int(KambiyoRaporlari::DurumRaporu(Db, k).size()); };
    const int raporSayisi = rapor(db), elleSayisi = ElleYazilan(db, k.DurumTarihi);
    const int ceyrekSayisi = rapor(ceyrek);
    std::vector<double> rs, es, cs;
    for (int tur = 0; tur < 7; ++tur) {
        QElapsedTimer t;
        t.start();
        rapor(db);
        rs.push_back(double(t.nsecsElapsed()) / 1e6);
        t.restart();
        ElleYazilan(db, k.DurumTarihi);
        es.push_back(double(t.nsecsElapsed()) / 1e6);
        t.restart();
        rapor(ceyrek);
        cs.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    const double r = bench::median(rs), e = bench::median(es), c = bench::median(cs);
    std::printf(
        "the received-cheque status report as of a past day over %d cheques, %d rows: the report %.0f ms, "
        "one hand-written select %.0f ms; over %d cheques, %d rows: the report %.0f ms (medians of 7 "
        "alternating rounds)\n",
        kCek, raporSayisi, r, e, kCek / 4, ceyrekSayisi, c);
    targets.holds("the report and the select give the same rows",
                  raporSayisi == elleSayisi && raporSayisi > 0);
    targets.atMost("the status report / one hand-written select", r / e, 1.5);
    targets.holds("the quarter firm-year's report has about a quarter of the rows",
                  ceyrekSayisi * 4 >= raporSayisi * 9 / 10 && ceyrekSayisi * 4 <= raporSayisi * 11 / 10);
    targets.growsAtMost("the status report, 4x the cheques", c, r, 4.0);
    return targets.exitCode();
}
