// The template imports against the plain way of writing the same rows, on one firm-year database:
// 100 000 current-account cards read from a workbook and stored card by card (each its own
// transaction, checked first) against reading the workbook and inserting the same rows raw in one
// transaction; 10 000 received orders read from a text file, matched and stored through the save
// chain against the same documents handed to the save chain directly.
#include "core/db/KitaplikDepo.h"
#include "core/db/VeriKatmani.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/ProgramAyarlari.h"
#include "core/schema/SayacServisi.h"
#include "import/XlsxOkuyucu.h"
#include "modules/documents/BelgeZinciri.h"
#include "modules/imports/BelgeAktarimi.h"
#include "modules/imports/CariKartAktarimi.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "tools/bench/common/BosAyarlar.h"
#include "tools/bench/common/FirmaYiliOlustur.h"
#include "tools/bench/common/Hedefler.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <xlsxwriter.h>

namespace {

// A workbook of account cards: a title row, then code, title, type, tax office, tax number.
void KartKitabi(const QString& Yol, const QString& OnEk, int Adet) {
    // Nothing is timed here: main writes the workbooks before it calls the measured functions.
    lxw_workbook* k = workbook_new(QFile::encodeName(Yol).constData());
    lxw_worksheet* s = workbook_add_worksheet(k, nullptr);
    // The title takes row 0 of the writer, so card i lands on row i + 1. In the one-based rows of
    // the reader that is row i + 2, which is why KartlarHam starts at 2.
    worksheet_write_string(s, 0, 0, "Kodu", nullptr);
    for (int i = 0; i < Adet; ++i) {
        // Seven digits after the prefix: prefix A0- and card 42 give A0-0000042. The byte arrays
        // are named variables so that their text outlives the write calls that take a bare
        // pointer.
        const QByteArray kod = QStringLiteral("%1%2").arg(OnEk).arg(i, 7, 10, QChar(u'0')).toUtf8();
        const QByteArray unvan = QStringLiteral("Müşteri Şirketi %1").arg(i).toUtf8();
        worksheet_write_string(s, lxw_row_t(i + 1), 0, kod.constData(), nullptr);
        worksheet_write_string(s, lxw_row_t(i + 1), 1, unvan.constData(), nullptr);
        // Writer column 2 stays empty and the type goes to column 3, which is D in the sheet. The
        // empty third entry in KartSablonu matches this gap.
        worksheet_write_number(s, lxw_row_t(i + 1), 3, 1, nullptr);
        worksheet_write_string(s, lxw_row_t(i + 1), 4, "Kadıköy", nullptr);
        worksheet_write_string(s, lxw_row_t(i + 1), 5, "1234567890", nullptr);
    }
    // The file is written and the workbook freed here, so neither k nor s can be used afterwards.
    workbook_close(k);
}

// Tells the import which sheet column holds which field. Fields count from 1, so entry i of the
// list goes to slot i + 1 and slot 0 is left alone: slot 4 gets D, the column of the type. An
// empty entry stands for a field the workbook does not have.
Kitaplik::TSablonKaydi KartSablonu() {
    Kitaplik::TSablonKaydi s;
    s.DOSYA_TURU = 0;
    const char* sutunlar[] = {"A", "B", "", "D", "E", "F"};
    for (int i = 0; i < 6; ++i)
        s.SutunDegerleri[size_t(i + 1)] = QString::fromLatin1(sutunlar[i]);
    return s;
}

// Returns milliseconds, or -1 when the check reports anything. In that case nothing is stored and
// Yazilan keeps the caller's 0, so the count comparison in main fails.
double KartlarAktarimla(fb::Database& Db, SayacServisi::TSayacServisi& Sayac, const QString& Kitap,
                        int& Yazilan) {
    QElapsedTimer t;
    t.start();
    const auto satirlar = CariKartAktarimi::DosyaOku(Db, KartSablonu(), Kitap, {true, false, {}});
    CariKartAktarimi::TAktarimAyarlari ayar;
    ayar.CalismaYili = 2026;
    // The check runs inside the clock because it is part of what the import costs; the raw way has
    // no counterpart to it.
    if (!CariKartAktarimi::Denetle(Db, satirlar, ayar).empty()) return -1;
    Yazilan = CariKartAktarimi::Aktar(Db, Sayac, satirlar, ayar).Eklenen;
    return double(t.nsecsElapsed()) / 1e6;
}

// The baseline reads its workbook inside the clock too, so the difference between the two ways
// lies in how the rows are checked and stored.
double KartlarHam(fb::Database& Db, const QString& Kitap, int& Yazilan) {
    QElapsedTimer t;
    t.start();
    const XlsxOkuyucu::TCalismaSayfasi s = XlsxOkuyucu::IlkSayfayiOku(Kitap);
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::WriteParams();
    tr.StartTransaction();
    // The same columns a new card of the import gets, bound by position.
    const QStringList sutunlar = {"PASIF",
                                  "KODU",
                                  "UNVANI",
                                  "ADI_SOYADI",
                                  "HESAP_TIPI",
                                  "VERGI_DAIRESI",
                                  "VERGI_NO_TCNO",
                                  "ADRES1",
                                  "ADRES2",
                                  "ADRES_ILILCE",
                                  "IS_TELEFONU1",
                                  "IS_TELEFONU2",
                                  "FAKS1",
                                  "FAKS2",
                                  "CEP_TELEFONU1",
                                  "CEP_TELEFONU2",
                                  "BOLGESI",
                                  "GRUP_KODU",
                                  "FIRMA_YETKILISI",
                                  "MUHASEBE_YETKILISI",
                                  "WEB",
                                  "EPOSTA",
                                  "VADE_GUN_SAYISI",
                                  "RISK_LIMITI",
                                  "NOTLAR1",
                                  "NOTLAR2",
                                  "NOTLAR3",
                                  "OZEL_KOD1",
                                  "OZEL_KOD2",
                                  "OZEL_KOD3",
                                  "OZEL_KOD4",
                                  "OZEL_TARIH1",
                                  "OZEL_TARIH2",
                                  "FATURA_UNVANI",
                                  "FATURA_ADRESI1",
                                  "FATURA_ADRESI2",
                                  "FATURA_ADRESI_ILILCE"};
    // One placeholder for each column name, built from the list so that the two cannot differ in
    // number.
    QStringList yer;
    for (int i = 0; i < sutunlar.size(); ++i)
        yer << QStringLiteral("?");
    fb::Statement st(&Db, &tr);
    // The text is set once and the statement is run again for every row with new values.
    st.SetSQL(QStringLiteral("INSERT INTO CARI (%1) VALUES (%2)").arg(sutunlar.join(u','), yer.join(u',')));
    Yazilan = 0;
    // Row 1 is the title. Rows and columns count from 1 here, so column 4 is the D that the writer
    // addressed as 3.
    for (int r = 2; r <= s.SatirSayisi(); ++r) {
        // Emptying all parameters first sends NULL for the columns not set below and keeps values
        // of the previous card from staying behind.
        for (int i = 0; i < sutunlar.size(); ++i)
            st.Params(i)->Clear();
        st.Params(0)->SetAsString(QStringLiteral("F"));
        st.Params(1)->SetAsString(s.Hucre(r, 1).toString());
        st.Params(2)->SetAsString(s.Hucre(r, 2).toString());
        // The numbers given to Params are positions in the column list: 4 is HESAP_TIPI, 22
        // VADE_GUN_SAYISI, 23 RISK_LIMITI and 33 FATURA_UNVANI. Inserting or moving a name in the
        // list shifts every later binding.
        st.Params(4)->SetAsInteger(int(s.Hucre(r, 4).toDouble()));
        st.Params(5)->SetAsString(s.Hucre(r, 5).toString());
        st.Params(6)->SetAsString(s.Hucre(r, 6).toString());
        st.Params(22)->SetAsInteger(0);
        st.Params(23)->SetAsCurrency(Currency());
        st.Params(31)->Clear();
        st.Params(32)->Clear();
        // The invoice title repeats the card's own title, read from the same cell as parameter 2.
        st.Params(33)->SetAsString(s.Hucre(r, 2).toString());
        st.ExecQuery();
        ++Yazilan;
    }
    // The single commit for all cards belongs to the measured time.
    tr.Commit();
    return double(t.nsecsElapsed()) / 1e6;
}

// A ";" file of orders: date, number, account code, title, stock code, quantity, total.
void SiparisDosyasi(const QString& Yol, const QString& OnEk, int Adet) {
    QFile f(Yol);
    f.open(QIODevice::WriteOnly);
    // The UTF-8 byte order mark, written once ahead of the first row.
    f.write("\xEF\xBB\xBF");
    // There is no title line. Each row has 24 fields, as many as SiparisSablonu maps: the date is
    // field 1, the number 2, the account 5, the stock code 16, the quantity 18 and the total 24.
    // With prefix S0- the first order is numbered S0-0.
    for (int i = 0; i < Adet; ++i)
        f.write(QStringLiteral("15.03.2026;%1%2;;;BCARI;;;;;;;;;;;BSTOK;;2;;;;;;118\n")
                    .arg(OnEk)
                    .arg(i)
                    .toUtf8());
}

// Text files name their columns by number instead of by letter. Every field is mapped to the
// column of the same number, so slot 16 holds "16" and finds the stock code.
Kitaplik::TSablonKaydi SiparisSablonu() {
    Kitaplik::TSablonKaydi s;
    s.DOSYA_TURU = 1;
    for (int i = 1; i <= 24; ++i)
        s.SutunDegerleri[size_t(i)] = QString::number(i);
    return s;
}

// The steps share one list of rows and depend on their order: the file is read, the rows are
// checked, matched against the database, turned into documents and then stored. As with the cards,
// a refused file gives -1 and leaves Yazilan untouched.
double SiparislerAktarimla(fb::Database& Db, SayacServisi::TSayacServisi& Sayac, const QString& Dosya,
                           int& Yazilan) {
    QElapsedTimer t;
    t.start();
    auto satirlar = BelgeAktarimi::DosyaOku(SiparisSablonu(), Dosya);
    if (!BelgeAktarimi::Denetle(satirlar, false).empty()) return -1;
    // The account and stock item named in the file are inserted by main before the first call.
    BelgeAktarimi::HesaplariKontrolEt(Db, satirlar, false, 18);
    BelgeAktarimi::BelgeleriHesapla(satirlar);
    Yazilan = BelgeAktarimi::Aktar(Db, Sayac, satirlar).Yazilan;
    return double(t.nsecsElapsed()) / 1e6;
}

// The same documents, built by hand, through the save chain.
double SiparislerZincirle(fb::Database& Db, SayacServisi::TSayacServisi& Sayac, const QString& OnEk,
                          int Adet) {
    using namespace OrtakIslemler;
    // Filling the records is timed together with saving them. One chain object serves all
    // documents.
    QElapsedTimer t;
    t.start();
    TBelgeZinciri zincir(Db, Sayac, nullptr);
    for (int i = 0; i < Adet; ++i) {
        TBelgeKaydi b;
        // Header and rows are cleared before use, so fields not named below keep their cleared
        // values.
        IslemListesiKaydiTemizle(b.Baslik);
        b.Baslik.ISLEM_KODU = 17;
        b.Baslik.TARIH = b.Baslik.VADE = TDateTime::fromQDate(QDate(2026, 3, 15));
        b.Baslik.BELGE_NO = QStringLiteral("%1%2").arg(OnEk).arg(i);
        b.Baslik.CARI_KOD = QStringLiteral("BCARI");
        // The figures belong together: 118 in total is 100 net plus 18 tax. The account row below
        // is debited with 118 and the stock row credited with 100 for a quantity of 2, the same
        // quantity and total as in the order file.
        b.Baslik.TUTAR = Currency::fromDouble(118);
        b.Baslik.KDV_TUTAR = Currency::fromDouble(18);
        TIslemKaydi r;
        IslemKaydiTemizle(r);
        r.ISLEM_KODU = 17;
        r.TARIH = b.Baslik.TARIH;
        r.BELGE_NO = b.Baslik.BELGE_NO;
        r.CARI_KOD = QStringLiteral("BCARI");
        // What the two movement rows have in common is filled in once and then copied, so r must
        // be complete by this point.
        TIslemKaydi c = r, s = r;
        c.TABLO_KODU = 19;
        c.BORC = Currency::fromDouble(118);
        s.TABLO_KODU = 22;
        s.STOK_KOD = QStringLiteral("BSTOK");
        s.ALACAK = Currency::fromDouble(100);
        s.CIKAN_MIKTAR = 2;
        b.Satirlar = {c, s};
        zincir.BelgeKaydet(b);
    }
    return double(t.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The first argument sets the number of cards, the second the number of orders in each round.
    const int kartlar = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 100000;
    const int belgeler = argc > 2 ? QString::fromLatin1(argv[2]).toInt() : 10000;
    // Prefers the memory file system, so disk speed weighs less in the ratios. Qt replaces the
    // XXXXXX with a unique ending and deletes the directory with its contents when klasor is
    // destroyed; being declared before the database object, it is destroyed after it.
    QTemporaryDir klasor(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                             ? QStringLiteral("/dev/shm/kvbench-XXXXXX")
                             : QString());
    const QString yol = klasor.filePath(QStringLiteral("AKTARIM.FDB"));
    if (!bench::FirmaYiliOlustur(yol)) {
        std::fprintf(stderr, "firm-year database could not be created\n");
        return 1;
    }
    // Handed over by address, so the object lives in main for as long as the measurements run.
    bench::TBosAyarlar ayarlar;
    ProgramAyarlari::AyarKaynagiAyarla(&ayarlar);
    // A user record that already exists is kept and only its code is changed.
    if (!MurvaDB::AktifKullanici) MurvaDB::AktifKullanici = std::make_unique<MurvaDB::TKullaniciBilgisi>();
    MurvaDB::AktifKullanici->KullaniciKodu = QStringLiteral("BENCH");
    fb::Database db;
    db.DBName = yol;
    db.UserName = QStringLiteral("SYSDBA");
    db.Password = bench::adminPassword();
    db.Open();
    // The session points at the same connection object as the calls below, not at a second one.
    Kitaplik::Oturum().FirmaVeritabani = &db;
    SayacServisi::TSayacServisi sayac(&db);
    bench::Targets targets;

    // Cards: two rounds each, alternating, each round with codes of its own.
    std::vector<double> aktarim, ham;
    // The letter separates the two ways and the digit the rounds: A0-, H0-, A1- and H1-. All four
    // sets of cards stay in one table without sharing a code.
    for (int tur = 0; tur < 2; ++tur) {
        const QString a = klasor.filePath(QStringLiteral("a%1.xlsx").arg(tur)),
                      h = klasor.filePath(QStringLiteral("h%1.xlsx").arg(tur));
        KartKitabi(a, QStringLiteral("A%1-").arg(tur), kartlar);
        KartKitabi(h, QStringLiteral("H%1-").arg(tur), kartlar);
        int y1 = 0, y2 = 0;
        aktarim.push_back(KartlarAktarimla(db, sayac, a, y1));
        ham.push_back(KartlarHam(db, h, y2));
        // A refused import returns -1, which pulls the ratio down instead of up. This count is
        // what reveals it, so it has to stay beside the ratio.
        targets.holds("cards written alike", y1 == kartlar && y2 == kartlar);
    }
    std::printf("%d cards: import %.0f ms, raw %.0f ms\n", kartlar, bench::median(aktarim),
                bench::median(ham));
    targets.atMost("card import / raw inserts", bench::median(aktarim) / bench::median(ham), 2.0);

    // Orders.
    {
        // Both ways of storing orders use this account and this stock item, so they are committed
        // before the first round. The rate of 18 agrees with the 100 + 18 of the hand-built
        // documents.
        fb::Transaction tr(&db);
        tr.TRParams = fb::Transaction::WriteParams();
        tr.StartTransaction();
        db.ExecuteImmediate(
            QStringLiteral("INSERT INTO CARI (KODU, UNVANI, PASIF) VALUES ('BCARI', 'ALICI', 'F')"), &tr);
        db.ExecuteImmediate(QStringLiteral("INSERT INTO STOK (STOK_KODU, STOK_ADI, SATISKDVORAN, PASIF) "
                                           "VALUES ('BSTOK', 'MAL', 18, 'F')"),
                            &tr);
        tr.Commit();
    }
    std::vector<double> siparis, zincir;
    // The prefixes S and Z with the round number keep the order numbers of the two ways and of
    // both rounds apart.
    for (int tur = 0; tur < 2; ++tur) {
        const QString d = klasor.filePath(QStringLiteral("s%1.csv").arg(tur));
        SiparisDosyasi(d, QStringLiteral("S%1-").arg(tur), belgeler);
        int y = 0;
        siparis.push_back(SiparislerAktarimla(db, sayac, d, y));
        zincir.push_back(SiparislerZincirle(db, sayac, QStringLiteral("Z%1-").arg(tur), belgeler));
        // The count covers the import alone; the save chain reports just its time.
        targets.holds("orders written", y == belgeler);
    }
    std::printf("%d orders: import %.0f ms, save chain %.0f ms\n", belgeler, bench::median(siparis),
                bench::median(zincir));
    targets.atMost("order import / save chain", bench::median(siparis) / bench::median(zincir), 2.0);
    db.Close();
    return targets.exitCode();
}
