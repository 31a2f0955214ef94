// The welcome page's pages over a firm-year database of a small trading firm, made in a temp folder
// from the shipped design.
#include "Samples.h"

#include "app/AnaSayfa.h"
#include "app/Bildirimler.h"
#include "core/lib/KitaplikCalismaDegerleri.h"
#include "core/lib/KitaplikOturum.h"
#include "core/schema/VeriTasarimi.h"
#include "core/schema/VeritabaniOlusturucu.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/Transaction.h"
#include "ui/framework/ModulKaydi.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QTemporaryDir>

namespace {

// Looks for the design file beside the program and then in each parent folder, so it is found from
// a build folder nested inside the source tree. The first match wins. cdUp fails at the root,
// which ends the search with an empty string.
QString TasarimDosyasi() {
    QDir d(QCoreApplication::applicationDirPath());
    do {
        if (d.exists(QStringLiteral("data/tasarim/FirmaYili.xml")))
            return d.filePath(QStringLiteral("data/tasarim/FirmaYili.xml"));
    } while (d.cdUp());
    return {};
}

// Returns the INSERT statements that fill the sample firm, in the order they must run. Values are
// pasted straight into the SQL text, so a text added to these tables must not contain an
// apostrophe. Amounts are chosen to vary by month and by account so that the pages have something
// to show.
QStringList OrnekKayitlar(int Yil) {
    QStringList s;
    const int satis[12] = {182, 164, 203, 221, 240, 198, 176, 188, 232, 251, 268, 305};
    const int alis[12] = {121, 133, 142, 150, 171, 160, 128, 139, 166, 172, 190, 214};
    for (int ay = 1; ay <= 12; ++ay) {
        const QString t = QDate(Yil, ay, 15).toString(Qt::ISODate);
        // Adds one document dated the 15th of the month, with tax as a fifth of the net amount in
        // whole numbers. January sales: 182 * 1000 + 567 = 182567 net, 36513 tax (the fraction is
        // dropped), 219080 in total.
        const auto belge = [&](int kod, int tutar) {
            s << QStringLiteral(
                     "INSERT INTO ISLEMLISTE (ISLEM_ID, ISLEM_KODU, TARIH, BRUT_TUTAR, KDV_TUTAR, TUTAR) "
                     "VALUES (1, %1, '%2', %3, %4, %5)")
                     .arg(kod)
                     .arg(t)
                     .arg(tutar)
                     .arg(tutar / 5)
                     .arg(tutar + tutar / 5);
        };
        belge(13, satis[ay - 1] * 1000 + 567);
        belge(11, alis[ay - 1] * 1000 + 234);
        // These three kinds rise evenly through the year; this one goes from 18750 in January to
        // 27000 in December.
        belge(23, 18000 + ay * 750);
        belge(24, 6000 + ay * 300);
        belge(14, 2500 + ay * 100);
    }
    const char* const giderler[][2] = {{"G01", "Kira Giderleri"},       {"G02", "Personel Ücretleri"},
                                       {"G03", "Elektrik ve Doğalgaz"}, {"G04", "Akaryakıt"},
                                       {"G05", "Kargo ve Nakliye"},     {"G06", "Kırtasiye"},
                                       {"G07", "Telefon ve İnternet"},  {"G08", "Bakım Onarım"},
                                       {"G09", "Temsil Ağırlama"},      {"G10", "Sigorta"},
                                       {"G11", "Vergi ve Harçlar"},     {"G12", "Banka Masrafları"}};
    int i = 0;
    for (const auto& g : giderler) {
        // Raised before use because it divides the amount below, so it must start at 1. The
        // expenses fall from 90000 / 1 + 1250 = 91250 for G01 to 90000 / 12 + 1250 = 8750 for G12.
        ++i;
        // Passing both texts to one arg call replaces them in a single pass, so a percent sign in
        // the first could not be taken for a placeholder of the second.
        s << QStringLiteral("INSERT INTO GIDER (KOD, ADI, PASIF) VALUES ('%1', '%2', 'F')")
                 .arg(QString::fromUtf8(g[0]), QString::fromUtf8(g[1]));
        s << QStringLiteral("INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, TARIH, BORC, ALACAK, "
                            "GELIR_GIDER_KOD) VALUES (1, 23, 6, '%1-06-01', %2, 0, '%3')")
                 .arg(Yil)
                 .arg(90000 / i + 1250)
                 .arg(QString::fromUtf8(g[0]));
    }
    const char* const cariler[][3] = {{"120.01", "0", "Çağlar Ticaret Ltd. Şti."},
                                      {"120.02", "0", "İstanbul Gıda Pazarlama A.Ş."},
                                      {"320.01", "1", "Ege Ambalaj San. ve Tic. A.Ş."},
                                      {"335.01", "4", "Ayşe Öztürk"}};
    // One signed balance for each row of cariler, in the same order. A positive one is written to
    // BORC and a negative one to ALACAK with its sign removed: -45250 becomes BORC 0 and ALACAK
    // 45250.
    const int bakiyeler[] = {1234567, -45250, -386420, 12500};
    for (int c = 0; c < 4; ++c) {
        s << QStringLiteral("INSERT INTO CARI (KODU, HESAP_TIPI, UNVANI) VALUES ('%1', %2, '%3')")
                 .arg(QString::fromUtf8(cariler[c][0]), QString::fromUtf8(cariler[c][1]),
                      QString::fromUtf8(cariler[c][2]));
        s << QStringLiteral(
                 "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, TARIH, BORC, ALACAK, CARI_KOD) "
                 "VALUES (1, 13, 1, '%1-05-01', %2, %3, '%4')")
                 .arg(Yil)
                 .arg(std::max(bakiyeler[c], 0))
                 .arg(std::max(-bakiyeler[c], 0))
                 .arg(QString::fromUtf8(cariler[c][0]));
    }
    // One bank account of each type, followed by a movement for each: ZRT gets a debit of
    // 254300.75 and KRD a credit of 150000.
    s << QStringLiteral("INSERT INTO BANKALAR (KODU, HESAP_TIPI) VALUES ('ZRT', 0)");
    s << QStringLiteral("INSERT INTO BANKALAR (KODU, HESAP_TIPI) VALUES ('KRD', 3)");
    s << QStringLiteral(
             "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, TARIH, BORC, ALACAK, BANKA_KOD) "
             "VALUES (1, 7, 5, '%1-02-01', 254300.75, 0, 'ZRT')")
             .arg(Yil);
    s << QStringLiteral(
             "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, TARIH, BORC, ALACAK, BANKA_KOD) "
             "VALUES (1, 8, 5, '%1-02-01', 0, 150000, 'KRD')")
             .arg(Yil);
    s << QStringLiteral("INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, TARIH, BORC, ALACAK) "
                        "VALUES (1, 95, 2, '%1-02-01', 48750.5, 0)")
             .arg(Yil);
    // Due dates are counted from the day of the run and not from Yil, so these papers are three
    // days past due whenever the samples are made.
    const QString gecen = QDate::currentDate().addDays(-3).toString(Qt::ISODate);
    // The fields are type, state, account, amount and document number. The due date goes in
    // between account and amount when the statement is built. Numbers are kept as text and pasted
    // in without quotes.
    const char* const cekler[][5] = {{"0", "0", "120.01", "45000", "BT-104512"},
                                     {"0", "2", "120.02", "12750.5", "BT-104513"},
                                     {"2", "0", "120.01", "8000", "SN-2201"},
                                     {"1", "10", "320.01", "60000", "OC-000871"}};
    int id = 0;
    for (const auto& c : cekler)
        s << QStringLiteral(
                 "INSERT INTO KAMBIYO (ID, KAMBIYO_TURU, SONDURUM, CARI_KOD, VADESI, TUTAR, DOVIZ_CINSI, "
                 "BELGE_NO, BANKA, HESAP_NO) VALUES (%1, %2, %3, '%4', '%5', %6, 0, '%7', 'Ziraat "
                 "Bankası', '1234-5678')")
                 .arg(++id)
                 .arg(QString::fromUtf8(c[0]), QString::fromUtf8(c[1]), QString::fromUtf8(c[2]), gecen,
                      QString::fromUtf8(c[3]), QString::fromUtf8(c[4]));
    // The one paper in foreign currency: 1000 units worth 32150, a rate of 32.15. Its ID of 9
    // stays clear of the 1 to 4 given out by the loop above.
    s << QStringLiteral(
             "INSERT INTO KAMBIYO (ID, KAMBIYO_TURU, SONDURUM, CARI_KOD, VADESI, TUTAR, DOVIZ_CINSI, "
             "DOVIZ_TUTAR, BELGE_NO, BANKA, HESAP_NO) VALUES (9, 0, 0, '120.02', '%1', 32150, 1, 1000, "
             "'USD-0042', 'Garanti BBVA', '9876-5432')")
             .arg(gecen);
    return s;
}

// The sample database (or an empty one), made once; nullptr when the design cannot be found.
fb::Database* OrnekVeritabani(bool Bos = false) {
    // Declared before the databases so that it is destroyed after them: the connections are gone
    // before the folder and its files are removed.
    static QTemporaryDir klasor;
    static std::unique_ptr<fb::Database> dolu, bos;
    // A reference to the slot that was asked for, so the assignment further down fills the cache
    // and the next call returns early.
    std::unique_ptr<fb::Database>& db = Bos ? bos : dolu;
    if (db) return db.get();
    const QString tasarimDosyasi = TasarimDosyasi();
    if (tasarimDosyasi.isEmpty()) return nullptr;
    const QString yol =
        klasor.filePath(Bos ? QStringLiteral("2025BOS.FDB") : QStringLiteral("2025ORNEK.FDB"));
    {
        VeriTasarimi::TVeriTAsarimi tasarim;
        // This connection serves just to create the file. The block ends its life before the
        // database is opened again below for use by the pages.
        fb::Database yapici;
        tasarim.SetDefaultDatabase(&yapici);
        tasarim.Tablolar().LoadFromFile(tasarimDosyasi);
        tasarim.KarakterSeti = QStringLiteral("WIN1254");
        tasarim.Siralama = QStringLiteral("PXW_TURK");
        tasarim.BooleanTipi = VeriTasarimi::btString;
        const bool ok = tasarim.Tablolar().CreateDataBase(yol, true, 1, true, false, false,
                                                          QStringLiteral("SYSDBA"), QString());
        // yapici is declared after tasarim and so destroyed first; without this the design would
        // be left pointing at a dead connection.
        tasarim.SetDefaultDatabase(nullptr);
        // The slot is still empty here, so a later call tries again instead of returning a
        // half-made database.
        if (!ok) return nullptr;
    }
    db = std::make_unique<fb::Database>();
    db->DBName = yol;
    db->UserName = QStringLiteral("SYSDBA");
    db->Open();
    fb::Transaction tr(db.get());
    // The parameters are set before the start, since they describe the transaction about to be
    // opened.
    tr.TRParams = fb::Transaction::WriteParams();
    tr.StartTransaction();
    // The empty database gets its tables from the design but no rows. For the other, all rows go
    // in under one transaction and become visible together at the commit.
    if (!Bos)
        for (const QString& k : OrnekKayitlar(2025))
            db->ExecuteImmediate(k, &tr);
    tr.Commit();
    ModulKaydi::YetkileriTanit();
    return db.get();
}

// Points the session at the chosen database, then builds the welcome page and switches it to the
// wanted one. The session is shared by the whole program, so it is set again on each call and
// samples with and without data can follow each other in any order. When the design file is
// missing, the session gets a null database.
QWidget* OrnekSayfa(THosgeldin::TSayfa Sayfa, bool Bos = false, int Genislik = 1180) {
    Kitaplik::Oturum().FirmaVeritabani = OrnekVeritabani(Bos);
    Kitaplik::Oturum().FirmaYili.CalismaYili = 2025;
    const QString site = QStringLiteral("https://www.ornek.com.tr");
    // These are static members of the page class, set before the page is created so that it finds
    // them in place from the start.
    THosgeldin::Adresler = {site, site + QStringLiteral("/yardim.pdf"), site + QStringLiteral("/pratik.pdf"),
                            site + QStringLiteral("/videolar"), site + QStringLiteral("/sosyal")};
    // Supplies two fixed release notes, newest first. The function captures nothing, so it can be
    // kept and called after this one has returned.
    THosgeldin::SurumNotlariniOku = [](QList<TSurumNotu>& l) {
        l.append({QStringLiteral("3.1.40"),
                  DateTimeUtils::EncodeDate(2025, 11, 20),
                  {QStringLiteral("e-Arşiv fatura gönderiminde yeni şablon desteği"),
                   QStringLiteral("Cari hesap ekstresinde döviz bakiyeleri")}});
        l.append({QStringLiteral("3.1.39"),
                  DateTimeUtils::EncodeDate(2025, 10, 2),
                  {QStringLiteral("Çek ve senet listelerinde hızlandırma")}});
    };
    auto* h = new THosgeldin;
    h->resize(Genislik, 760);
    h->Guncellemeleri_Goster();
    // The easy menu is prepared directly with Hazirla; the other pages are reached as if their
    // button had been pressed.
    if (Sayfa == THosgeldin::spKolayMenu)
        h->Hazirla();
    else
        h->SayfaDugmesi(Sayfa);
    return h;
}

} // namespace

KAVLOR_SAMPLE("welcome-easy-menu") {
    return OrnekSayfa(THosgeldin::spKolayMenu);
}
KAVLOR_SAMPLE("welcome-charts") {
    return OrnekSayfa(THosgeldin::spGrafik);
}
// A firm with no documents yet, on the narrowest screen the program supports.
KAVLOR_SAMPLE("welcome-charts-empty-1024") {
    return OrnekSayfa(THosgeldin::spGrafik, true, 1024);
}
KAVLOR_SAMPLE("welcome-easy-menu-empty-1024") {
    return OrnekSayfa(THosgeldin::spKolayMenu, true, 1024);
}
KAVLOR_SAMPLE("welcome-comparison-1024") {
    return OrnekSayfa(THosgeldin::spKarsilastirmali, false, 1024);
}
KAVLOR_SAMPLE("welcome-summary") {
    return OrnekSayfa(THosgeldin::spOzet);
}
KAVLOR_SAMPLE("welcome-cheques") {
    return OrnekSayfa(THosgeldin::spCekVeSenetler);
}
KAVLOR_SAMPLE("welcome-comparison") {
    return OrnekSayfa(THosgeldin::spKarsilastirmali);
}
KAVLOR_SAMPLE("welcome-guides") {
    return OrnekSayfa(THosgeldin::spKlavuzlar);
}

// The pop-up alerts of the main window: a new internal message and a newer program version.
KAVLOR_SAMPLE("welcome-message-alert") {
    auto* w =
        new TIkazPenceresi(QStringLiteral("Ayşe Demir"),
                           QStringLiteral("Çağlar Ticaret Ltd. Şti. siparişi hazırlandı, 1.234.567,89 TL "
                                          "tutarındaki faturayı onayınıza gönderdim."),
                           16);
    // The sample runner deletes the window after the grab. If the window also deleted itself on
    // closing, it could be destroyed twice.
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    // No size is given for the alert, so it is fitted to its text, which is long enough here to
    // show how the message wraps.
    w->adjustSize();
    return w;
}
KAVLOR_SAMPLE("welcome-version-alert") {
    auto* w =
        new TIkazPenceresi(QStringLiteral("Kavlor Yazılım Ver.3.1.41 Çıktı ! - (01.04.2026)"),
                           QStringLiteral("e-Arşiv fatura gönderiminde yeni şablon desteği\r\n\r\nCari hesap "
                                          "ekstresinde döviz bakiyeleri"),
                           5);
    // Switched off for the same reason as in the message alert: the runner owns the window and
    // deletes it.
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->adjustSize();
    return w;
}
