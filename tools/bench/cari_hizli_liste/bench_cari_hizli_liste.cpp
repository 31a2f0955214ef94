// The quick list (TCari_ListeHizli_Sanal, offscreen) searching 100 000 accounts for a text the user
// typed in lower case ("ışık": the matching rows in title order, the grid filled, the first row's
// details and balances), against one plain pass: the same match by hand (the text in Turkish upper
// case, every row and column read). Alternating rounds, medians of each.
#include "core/db/VeriKatmani.h"
#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/ProgramAyarlari.h"
#include "core/schema/VeriTasarimi.h"
#include "core/schema/VeritabaniOlusturucu.h"
#include "modules/accounts/screens/Form_CariHesapListeHizli.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/ui/GridTableView.h"
#include "tools/bench/common/BosAyarlar.h"
#include "tools/bench/common/FirmaYiliOlustur.h"
#include "tools/bench/common/Hedefler.h"
#include "tools/bench/common/YoneticiParolasi.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// Sets the number of accounts; the expected hits follow from it, since Doldur spreads them by
// remainders of the row number.
constexpr int kHesap = 100000;
// Lower case on purpose of the test: the stored titles hold the word in capitals, so a search that
// compared the bytes would find nothing.
const QString kAranan = QStringLiteral("ışık");

// Answers each message with dgTamam and writes it to stderr, so the run does not wait for a click
// and the text is still seen.
struct TSessizMesajlar final : Kitaplik::TEkranArayuzu {
    Kitaplik::TMesajDugmesi MesajPenceresi(const Variant& m, const QString& b, Kitaplik::TMesajResmi,
                                           const Kitaplik::TMesajDugmeleri&, Kitaplik::TMesajDugmesi,
                                           const QStringList*) override {
        std::fprintf(stderr, "message: %s | %s\n", qPrintable(b), qPrintable(m.toString()));
        return Kitaplik::dgTamam;
    }
};

// Titles of words that repeat; one account in 40 has "IŞIK" in its title and one in 200 as its
// contact, one in 50 is passive.
void Doldur(fb::Database& Db) {
    // None of these words contains the searched one, so hits come only from the rows that Doldur
    // marks by their remainder.
    static const char16_t* const kKelimeler[] = {
        u"ANADOLU", u"İSTANBUL", u"KARADENİZ", u"EGE",   u"MARMARA", u"ÇAĞDAŞ", u"ÖZGÜR",  u"YILDIZ",
        u"GÜNEŞ",   u"DOĞU",     u"BATI",      u"KUZEY", u"GÜNEY",   u"ŞAHİN",  u"KARTAL", u"ATLAS",
        u"DENİZ",   u"TOROS",    u"KAYA",      u"ÇINAR", u"AKDENİZ", u"BORA",   u"SEVGİ",  u"UMUT",
        u"BEREKET", u"BAHAR",    u"YAYLA",     u"ORMAN", u"PINAR",   u"SAHİL",  u"ÜNAL",   u"ERGÜN",
        u"TEKİN",   u"BİRLİK",   u"KOÇ",       u"ASLAN", u"ÇELİK",   u"DEMİR",  u"ALTIN"};
    // Taken from the array, so words can be added without touching the arithmetic below.
    constexpr int n = int(std::size(kKelimeler));
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::WriteParams();
    tr.StartTransaction();
    fb::Statement q(&Db, &tr);
    q.SetSQL(
        QStringLiteral("INSERT INTO CARI (KODU, UNVANI, ADI_SOYADI, FIRMA_YETKILISI, CEP_TELEFONU1, Pasif, "
                       "HESAP_TIPI) VALUES (?, ?, ?, ?, ?, ?, ?)"));
    for (int i = 0; i < kHesap; ++i) {
        // The remainders 7 of 40 and 11 of 200 never meet, and neither meets the passive rows at 3
        // of 50. The 100000 accounts therefore hold 2500 hits by title and 500 by contact, 3000
        // active matches.
        const QString ilk = i % 40 == 7 ? QStringLiteral("IŞIK") : QString::fromUtf16(kKelimeler[i % n]);
        // The second word moves on only after the first has gone through the whole list, so the
        // pairs differ for 39 * 39 = 1521 rows. Row 100 takes words 22 and 2 and becomes "SEVGİ
        // KARADENİZ TİC. LTD. ŞTİ.".
        const QString ikinci = QString::fromUtf16(kKelimeler[(i / n) % n]);
        // Six padded digits give unique codes of equal length, from 120.000000 to 120.099999.
        q.Params(0)->SetAsString(QStringLiteral("120.%1").arg(i, 6, 10, QLatin1Char('0')));
        q.Params(1)->SetAsString(QStringLiteral("%1 %2 TİC. LTD. ŞTİ.").arg(ilk, ikinci));
        q.Params(2)->SetAsString(QStringLiteral("ŞUBE %1").arg(i % 97));
        q.Params(3)->SetAsString(i % 200 == 11 ? QStringLiteral("AYŞE IŞIK") : QStringLiteral("MEHMET ÖZ"));
        q.Params(4)->SetAsString(QStringLiteral("0532%1").arg(i, 7, 10, QLatin1Char('0')));
        q.Params(5)->SetAsString(i % 50 == 3 ? QStringLiteral("T") : QStringLiteral("F"));
        q.Params(6)->SetAsInteger(i % 9);
        q.ExecQuery();
    }
    tr.Commit();
    // The accounts are committed by now, so the statistics computed in this second transaction
    // cover the filled table.
    fb::Transaction ist(&Db);
    ist.TRParams = fb::Transaction::WriteParams();
    ist.StartTransaction();
    fb::Statement ix(&Db, &ist);
    ix.SetSQL(
        QStringLiteral("SELECT TRIM(RDB$INDEX_NAME) FROM RDB$INDICES WHERE RDB$RELATION_NAME = 'CARI'"));
    ix.ExecQuery();
    // Collected first, so that the cursor on the system table is closed before the indexes are
    // worked on.
    QStringList adlar;
    for (; !ix.Eof(); ix.Next())
        adlar << ix.Fields(0)->AsString();
    ix.Close();
    for (const QString& ad : adlar)
        Db.ExecuteImmediate(QStringLiteral("SET STATISTICS INDEX \"%1\"").arg(ad), &ist);
    ist.Commit();
}

// The same match by hand: one statement, every row and column read as it comes.
int DuzGecis(fb::Database& Db, const QString& Metin) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    fb::Statement q(&Db, &tr);
    // Pasif needs its own NULL test, because NULL <> 'T' is not true in SQL and such accounts
    // would drop out. The LEFT JOIN keeps accounts without a group. CONTAINING looks for the text
    // anywhere in the field, so the eight conditions cannot be answered by a search on the start
    // of a key.
    q.SetSQL(QStringLiteral(
        "SELECT C.ID, C.KODU, C.UNVANI, C.ADI_SOYADI, C.GRUP_KODU, G.GRUP_ADI, C.HESAP_TIPI, C.ADRES1, "
        "C.ADRES2, C.ADRES_ILILCE, C.FIRMA_YETKILISI, C.MUHASEBE_YETKILISI, C.IS_TELEFONU1, C.CEP_TELEFONU1, "
        "C.OZEL_KOD1, C.OZEL_KOD2, C.OZEL_KOD3, C.OZEL_KOD4, C.OZEL_TARIH1, C.OZEL_TARIH2, C.OZEL_TUTAR1, "
        "C.OZEL_TUTAR2, C.ORJINAL_DOVIZ, C.DOVIZ_CINSI FROM CARI C "
        "LEFT JOIN GRUPLAR G ON G.GRUP_KODU = C.GRUP_KODU AND G.GRUP_TURU = 1 "
        "WHERE (C.Pasif IS NULL OR C.Pasif <> 'T') AND (C.KODU CONTAINING :A OR C.UNVANI CONTAINING :A "
        "OR C.ADI_SOYADI CONTAINING :A OR C.FIRMA_YETKILISI CONTAINING :A OR C.MUHASEBE_YETKILISI "
        "CONTAINING :A OR C.ILGILI_KISI1 CONTAINING :A OR C.ILGILI_KISI2 CONTAINING :A OR C.CEP_TELEFONU1 "
        "CONTAINING :A) ORDER BY C.UNVANI COLLATE PXW_TURK"));
    q.ParamByName(QStringLiteral("A"))->SetAsString(Donusumler::BuyukHarfTR(Metin));
    q.ExecQuery();
    int n = 0;
    // The 24 is the number of columns in the select above and must follow it. The values are
    // dropped at once; reading them is the work being measured.
    for (; !q.Eof(); q.Next(), ++n)
        for (int i = 0; i < 24; ++i)
            (void)q.Fields(i)->AsString();
    q.Close();
    tr.Commit();
    return n;
}

// Returns milliseconds from a nanosecond count; the caller takes the result of the work through
// captured variables.
double Olc(const std::function<void()>& Is) {
    QElapsedTimer t;
    t.start();
    Is();
    return double(t.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv) {
    // Has to be set before the QApplication below is created, as the platform plugin is loaded
    // with it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir klasor(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                             ? QStringLiteral("/dev/shm/kvbench-XXXXXX")
                             : QString());
    const QString yol = klasor.filePath(QStringLiteral("CARI.FDB"));
    if (!bench::FirmaYiliOlustur(yol)) {
        std::fprintf(stderr, "firm-year database could not be created\n");
        return 1;
    }
    bench::TBosAyarlar ayarlar;
    ProgramAyarlari::AyarKaynagiAyarla(&ayarlar);
    TSessizMesajlar mesajlar;
    Kitaplik::EkranArayuzunuAyarla(&mesajlar);
    Kitaplik::Oturum().FirmaYili.CalismaYili = 2024;
    // Skipped when a data layer is already set.
    if (!VeriTasarimi::BaglantiKatmani) MurvaDB::VeriKatmaniniBaslat();
    fb::Database db;
    db.DBName = yol;
    db.UserName = QStringLiteral("SYSDBA");
    db.Password = bench::adminPassword();
    db.Open();
    // The list is given no database of its own in this function, so the session's pointer has to
    // be set before the list is created and searched.
    Kitaplik::Oturum().FirmaVeritabani = &db;
    std::printf("filling %d accounts ...\n", kHesap);
    std::fflush(stdout);
    Doldur(db);

    // Creating and showing the window stays outside the timing, so the rounds compare searches
    // only.
    TCari_ListeHizli_Sanal liste;
    liste.resize(1200, 800);
    liste.show();

    const int turlar = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    std::vector<double> duzler, listeler;
    int duz = 0, gosterilen = 0;
    // The pass by hand and the list alternate, and round 0 is left out because it also pays for
    // cold caches.
    for (int tur = 0; tur <= turlar; ++tur) {
        const double d = Olc([&] { duz = DuzGecis(db, kAranan); });
        const double l = Olc([&] {
            // The list gets the text as typed, in lower case, while DuzGecis converts it itself,
            // so the list's time includes whatever it does to match capitals.
            liste.Ara(false, kAranan);
            // Handled before the clock stops, so that work left to the event loop counts as part
            // of the search.
            QApplication::processEvents(); // what the list does before the user sees the rows
            gosterilen = liste.grListe()->RowCount();
        });
        if (tur == 0) continue; // warm-up
        duzler.push_back(d);
        listeler.push_back(l);
    }
    // Medians of the alternating rounds.
    const double enIyiDuz = bench::median(duzler), enIyiListe = bench::median(listeler);
    const double oran = enIyiListe / enIyiDuz;
    std::printf("search \"%s\" over %d accounts: %d rows by hand, %d shown by the list\n",
                qPrintable(kAranan), kHesap, duz, gosterilen);
    std::printf("  one plain pass                    %8.1f ms\n", enIyiDuz);
    std::printf("  quick list searched and shown     %8.1f ms\n", enIyiListe);
    bench::Targets targets;
    // Compares the two row counts from the last round. A list that found fewer rows could look
    // fast, so the time ratio below has meaning only when this holds.
    targets.holds("the list shows the plain pass's rows", duz == gosterilen);
    // Up to twice the time of the plain pass is accepted, as the list also fills its grid and
    // loads the first row's details: 90 ms against 50 ms gives 1.8.
    targets.atMost("quick list searched and shown / one plain pass (medians)", oran, 2.0);
    // Withdraws the pointers to db, mesajlar and ayarlar while they still exist; they are
    // destroyed when main returns.
    Kitaplik::Oturum().FirmaVeritabani = nullptr;
    Kitaplik::EkranArayuzunuAyarla(nullptr);
    ProgramAyarlari::AyarKaynagiAyarla(nullptr);
    return targets.exitCode();
}
