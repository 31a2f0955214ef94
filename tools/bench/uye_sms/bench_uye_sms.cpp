// Two figures of the members' text messages on an embedded firm-year in memory:
// - the member list with each member's balance at a date over N members (default 10 000) with 20
//   account rows each, against one grouped select of the members joined with their sums, fetched
//   completely; target at most 1.5 times the select;
// - preparing N personal messages (placeholders of every column replaced, the number made, the
//   Turkish letters made plain) against formatting the same texts in a plain loop; target at most
//   2 times the loop.
// Alternating rounds, medians compared. `bench_uye_sms [members] [rounds]`.
#include "core/lib/ProgramAyarlari.h"
#include "modules/members/UyeListesi.h"
#include "modules/members/UyeSms.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "tools/bench/common/BosAyarlar.h"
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

double Ms(const QElapsedTimer& t) {
    return double(t.nsecsElapsed()) / 1e6;
}

// Fills both tables in one write transaction with two statements whose parameters change from row
// to row. Nothing is visible to the measured queries until the commit at the end.
void Doldur(fb::Database& Db, int N) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::WriteParams();
    tr.StartTransaction();
    fb::Statement st(&Db, &tr);
    // Each member gets the same 'H' in UY_UYLIKTEN_CIKTI, so none is filtered out and main can
    // expect exactly N rows in the active list.
    st.SetSQL(QStringLiteral(
        "INSERT INTO UYE (UY_UYE_NO, NC_ADI, NC_SOYADI, ADI_SOYADI, AD_TELCEP1, AD_IL, UY_UYLIKTEN_CIKTI) "
        "VALUES (:NO, 'ŞÜKRÜ', 'GÜLEÇ', 'ŞÜKRÜ GÜLEÇ', :CEP, 'İZMİR', 'H')"));
    for (int i = 1; i <= N; ++i) {
        st.ParamByName(QStringLiteral("NO"))->SetAsInteger(i);
        // Seven padded digits after 532 make ten digits in all: member 42 has 5320000042.
        st.ParamByName(QStringLiteral("CEP"))
            ->SetAsString(QStringLiteral("532%1").arg(i, 7, 10, QLatin1Char('0')));
        st.ExecQuery();
    }
    fb::Statement is(&Db, &tr);
    is.SetSQL(
        QStringLiteral("INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, UYE_NO, TARIH, BORC, ALACAK) "
                       "VALUES (:ID, 61, 34, :NO, :TARIH, :BORC, :ALACAK)"));
    int id = 0;
    for (int u = 1; u <= N; ++u)
        for (int k = 0; k < 20; ++k) {
            is.ParamByName(QStringLiteral("ID"))->SetAsInteger(++id);
            // The account rows hold the member number as text, while UYE gets it as an integer.
            // The grouped select in main casts the number for this reason.
            is.ParamByName(QStringLiteral("NO"))->SetAsString(QString::number(u));
            // The months run from January to December 2026 and then again to August, so all twenty
            // rows lie before the balance date used in main.
            is.ParamByName(QStringLiteral("TARIH"))
                ->SetAsDate(TDateTime::fromQDate(QDate(2026, 1 + k % 12, 1)));
            // Every third row, starting with the first, is an ALACAK of 150, the others a BORC of
            // 100. For k from 0 to 19 that makes 13 x 100 - 7 x 150 = 250 per member.
            is.ParamByName(QStringLiteral("BORC"))->SetAsCurrency(k % 3 ? Currency(100) : Currency());
            is.ParamByName(QStringLiteral("ALACAK"))->SetAsCurrency(k % 3 ? Currency() : Currency(150));
            is.ExecQuery();
        }
    tr.Commit();
}

// The texts of the screen's columns for one member, as the screen hands them over.
QList<QPair<QString, QString>> Degerler(int i) {
    // The first text of each pair is the placeholder's name without brackets and must be spelled
    // exactly as in kSablon, or the placeholder stays in the message. Twelve pairs are handed over
    // although the template uses three, so both sides also pay for headings that do not occur.
    return {{QStringLiteral("ADI SOYADI"), QStringLiteral("ŞÜKRÜ GÜLEÇ")},
            {QStringLiteral("UYE NO"), QString::number(i)},
            {QStringLiteral("UYELIK GRUBU"), QStringLiteral("ASİL")},
            {QStringLiteral("TC KIMLIK"), QStringLiteral("%1").arg(i, 11, 10, QLatin1Char('0'))},
            {QStringLiteral("ADI"), QStringLiteral("ŞÜKRÜ")},
            {QStringLiteral("SOYADI"), QStringLiteral("GÜLEÇ")},
            {QStringLiteral("CEP TELEFONU"), QStringLiteral("532%1").arg(i, 7, 10, QLatin1Char('0'))},
            {QStringLiteral("YERLESIM YERI"), QStringLiteral("KONAK")},
            {QStringLiteral("DOGUM TARIHI"), QStringLiteral("01.01.1980")},
            {QStringLiteral("ADRSE IL"), QStringLiteral("İZMİR")},
            {QStringLiteral("KAN GRUBU"), QStringLiteral("0 RH+")},
            {QStringLiteral("BAKIYE"), QStringLiteral("1250,5")}};
}

const QString kSablon =
    QStringLiteral("Sayın [ADI SOYADI] 31/12/2026 TARİHİ İTİBARİYLE BAKİYENİZ [BAKIYE] TL'DİR "
                   "BİLGİNİZE [ADRSE IL]");

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // At least 100 members; text that is not a number gives 0 from atoi and so 100 as well. The
    // rounds below have a lower limit of 1.
    const int n = argc > 1 ? std::max(100, std::atoi(argv[1])) : 10000;
    const int turlar = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    // /dev/shm is kept in memory on Linux, so where it is writable the disk does not weigh on the
    // figures.
    QTemporaryDir klasor(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                             ? QStringLiteral("/dev/shm/kvbench-XXXXXX")
                             : QString());
    const QString yol = klasor.filePath(QStringLiteral("UYESMS.FDB"));
    if (!bench::FirmaYiliOlustur(yol)) {
        std::fprintf(stderr, "firm-year database could not be created\n");
        return 1;
    }
    bench::TBosAyarlar ayarlar;
    // The settings source is handed over by address, so it is taken back at the end, before
    // ayarlar goes out of scope.
    ProgramAyarlari::AyarKaynagiAyarla(&ayarlar);
    fb::Database db;
    db.DBName = yol;
    db.UserName = QStringLiteral("SYSDBA");
    db.Password = bench::adminPassword();
    db.Open();
    Doldur(db, n);

    const TDateTime gun = TDateTime::fromQDate(QDate(2026, 12, 31));
    std::vector<double> liste, grup;
    size_t satir = 0, bakiyeli = 0;
    // One round more than asked for: round 0 runs both sides but is not recorded, so first-time
    // costs such as a cold page cache stay out. The default of 3 means four passes.
    for (int tur = 0; tur < turlar + 1; ++tur) {
        QElapsedTimer t;
        t.start();
        // Members and balances come from two separate calls and are joined here by the member
        // number as text. A member without account rows has no entry among the balances, hence the
        // test against constEnd.
        const auto uyeler = UyeListesi::Uyeler(db, UyeListesi::usAktifUyeler);
        const auto bakiyeler = UyeListesi::Bakiyeler(db, gun);
        Currency toplam;
        for (const auto& u : uyeler) {
            const auto it = bakiyeler.constFind(u.value(QStringLiteral("UY_UYE_NO")).toString());
            if (it != bakiyeler.constEnd()) toplam = toplam + it->Bakiye();
        }
        satir = uyeler.size();
        bakiyeli = size_t(bakiyeler.size());
        if (tur > 0) liste.push_back(Ms(t));
        // From here the time covers starting the transaction, preparing, executing, fetching and
        // committing, the whole cost of doing it by hand.
        t.restart();
        fb::Transaction tr(&db);
        tr.TRParams = fb::Transaction::ReadParams();
        tr.StartTransaction();
        fb::Statement q(&db, &tr);
        // The columns come from the list's own definition, so the hand-written select follows it
        // when it changes. RESIM is not selected here.
        QStringList sutunlar;
        for (const QString& s : UyeListesi::ListeSutunlari())
            if (s != QLatin1String("RESIM")) sutunlar << QStringLiteral("U.") + s;
        // The engine evaluates the grouped rows once per member with the join condition taken in.
        // The member number is compared as the text the account rows hold, and the row code and
        // the date are kept off their indexes: compared with the number itself, or with the date
        // and row-code indexes ANDed in, each member sums or walks every account row again (hours
        // at 10 000 members); read through the member-number index, a member reads its own rows.
        q.SetSQL(QStringLiteral("SELECT ") + sutunlar.join(u',') +
                 QStringLiteral(", B.BORC, B.ALACAK FROM UYE U LEFT JOIN (SELECT UYE_NO, SUM(BORC) AS BORC, "
                                "SUM(ALACAK) AS ALACAK FROM ISLEMLER WHERE TABLO_KODU + 0 = 34 AND "
                                "ISLEM_KODU <> 66 AND TARIH + 0 <= :GUN GROUP BY UYE_NO) B ON B.UYE_NO = "
                                "CAST(U.UY_UYE_NO AS VARCHAR(30)) WHERE U.UY_UYLIKTEN_CIKTI <> 'E'"));
        q.ParamByName(QStringLiteral("GUN"))->SetAsDate(gun);
        q.ExecQuery();
        Currency toplam2;
        // The select ends with B.BORC and B.ALACAK, so alan - 2 and alan - 1 are the two sums and
        // the indexes before them are the member's columns.
        const int alan = q.FieldCount();
        while (!q.Eof()) {
            // Each member column is turned into a variant although the value is dropped, so that
            // this side pays for the conversion and not just for moving the cursor.
            for (int i = 0; i < alan - 2; ++i)
                (void)q.Fields(i)->AsVariant();
            toplam2 = toplam2 + q.Fields(alan - 2)->AsCurrency() - q.Fields(alan - 1)->AsCurrency();
            q.Next();
        }
        q.Close();
        tr.Commit();
        if (tur > 0) grup.push_back(Ms(t));
    }
    const double a = bench::median(liste), b = bench::median(grup);
    std::printf(
        "member list with balances, %zu members (%zu with rows): %.0f ms, one grouped select %.0f ms\n",
        satir, bakiyeli, a, b);

    // The inputs are built once, outside the clock, and both sides read the same ones.
    std::vector<std::pair<QList<QPair<QString, QString>>, QString>> girdiler;
    for (int i = 1; i <= n; ++i)
        girdiler.push_back({Degerler(i), QStringLiteral("532%1").arg(i, 7, 10, QLatin1Char('0'))});
    std::vector<double> hazir, dongu;
    qsizetype uzunluk = 0, uzunluk2 = 0;
    // Unlike the list above, there is no unrecorded first round here.
    for (int tur = 0; tur < turlar; ++tur) {
        QElapsedTimer t;
        t.start();
        std::vector<UyeSms::TMesaj> mesajlar;
        for (const auto& [d, cep] : girdiler)
            mesajlar.push_back({UyeSms::MesajOlustur(kSablon, d), UyeSms::GsmNo(cep)});
        // Set back in each round, so it holds the length of one round's messages and numbers and
        // can be compared with uzunluk2.
        uzunluk = 0;
        for (const auto& m : mesajlar)
            uzunluk += m.Mesaj.size() + m.GsmNo.size();
        hazir.push_back(Ms(t));
        t.restart();
        std::vector<UyeSms::TMesaj> duz;
        for (const auto& [d, cep] : girdiler) {
            QString m = kSablon;
            // The brackets are part of the searched text, so the heading ADI does not touch [ADI
            // SOYADI].
            for (const auto& [baslik, deger] : d)
                m.replace(u'[' + baslik + u']', deger);
            // Runs after the values are in place, so their letters are changed too: "ŞÜKRÜ GÜLEÇ"
            // becomes "SUKRU GULEC". One character replaces one, so the length stays as it was.
            for (QChar& c : m) {
                switch (c.unicode()) {
                case u'Ç':
                    c = u'C';
                    break;
                case u'Ö':
                    c = u'O';
                    break;
                case u'Ü':
                    c = u'U';
                    break;
                case u'ç':
                    c = u'c';
                    break;
                case u'ö':
                    c = u'o';
                    break;
                case u'ü':
                    c = u'u';
                    break;
                case u'Ğ':
                    c = u'G';
                    break;
                case u'ğ':
                    c = u'g';
                    break;
                case u'İ':
                    c = u'I';
                    break;
                case u'ı':
                    c = u'i';
                    break;
                case u'Ş':
                    c = u'S';
                    break;
                case u'ş':
                    c = u's';
                    break;
                default:
                    break;
                }
            }
            // 5320000042 becomes 905320000042, twelve characters. GsmNo has to return a number of
            // the same length for the comparison of the texts to hold.
            duz.push_back({m, QStringLiteral("90") + cep});
        }
        uzunluk2 = 0;
        for (const auto& m : duz)
            uzunluk2 += m.Mesaj.size() + m.GsmNo.size();
        dongu.push_back(Ms(t));
    }
    const double c = bench::median(hazir), d = bench::median(dongu);
    std::printf("preparing %d messages: %.1f ms, a plain loop %.1f ms (medians of %d rounds)\n", n, c, d,
                turlar);
    ProgramAyarlari::AyarKaynagiAyarla(nullptr);
    bench::Targets targets;
    // satir is the member count of the last round; together with the length check it guards
    // against a side that is fast because it did less.
    targets.holds("every active member listed", satir == size_t(n));
    targets.holds("the same texts", uzunluk == uzunluk2);
    // The first ratio compares medians over whole lists, the second over whole batches of
    // messages; a missed one shows in the exit status.
    targets.atMost("member list with balances / one grouped select", a / b, 1.50);
    targets.atMost("preparing the messages / a plain loop", c / d, 2.00);
    return targets.exitCode();
}
