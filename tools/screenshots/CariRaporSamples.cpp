// The purchases, sales and payments report over a small firm-year made in a temp folder from the
// shipped design: a few accounts with sales and purchase invoices, collections and payments.
#include "Samples.h"

#include "core/lib/KitaplikOturum.h"
#include "core/schema/VeriTasarimi.h"
#include "core/schema/VeritabaniOlusturucu.h"
#include "modules/accounts/screens/Frame_CariAcilisFisi.h"
#include "modules/accounts/screens/Frame_Cari_AlisOdemeRaporu.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/Transaction.h"
#include "ui/framework/VxDateEdit.h"
#include "ui/framework/VxTarihAraligi.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <memory>

namespace {

fb::Database* RaporVeritabani() {
    static QTemporaryDir klasor;
    static std::unique_ptr<fb::Database> db;
    if (db) return db.get();
    QDir d(QCoreApplication::applicationDirPath());
    QString tasarimDosyasi;
    do {
        if (d.exists(QStringLiteral("data/tasarim/FirmaYili.xml")))
            tasarimDosyasi = d.filePath(QStringLiteral("data/tasarim/FirmaYili.xml"));
    } while (tasarimDosyasi.isEmpty() && d.cdUp());
    if (tasarimDosyasi.isEmpty()) return nullptr;
    const QString yol = klasor.filePath(QStringLiteral("2024CARIRAPOR.FDB"));
    {
        VeriTasarimi::TVeriTAsarimi tasarim;
        fb::Database yapici;
        tasarim.SetDefaultDatabase(&yapici);
        tasarim.Tablolar().LoadFromFile(tasarimDosyasi);
        tasarim.KarakterSeti = QStringLiteral("WIN1254");
        tasarim.Siralama = QStringLiteral("PXW_TURK");
        tasarim.BooleanTipi = VeriTasarimi::btString;
        const bool ok = tasarim.Tablolar().CreateDataBase(yol, true, 1, true, false, false,
                                                          QStringLiteral("SYSDBA"), QString());
        tasarim.SetDefaultDatabase(nullptr);
        if (!ok) return nullptr;
    }
    db = std::make_unique<fb::Database>();
    db->DBName = yol;
    db->UserName = QStringLiteral("SYSDBA");
    db->Open();
    fb::Transaction tr(db.get());
    tr.TRParams = fb::Transaction::WriteParams();
    tr.StartTransaction();
    const char* const hesaplar[][2] = {{"120.01", "Yıldız Gıda Ltd. Şti."},
                                       {"120.02", "Özkan İnşaat A.Ş."},
                                       {"320.01", "Çağlar Ambalaj San."},
                                       {"320.02", "Güneş Kırtasiye"}};
    for (const auto& h : hesaplar)
        db->ExecuteImmediate(QStringLiteral("INSERT INTO CARI (KODU, UNVANI) VALUES ('%1', '%2')")
                                 .arg(QString::fromUtf8(h[0]), QString::fromUtf8(h[1])),
                             &tr);
    // (row code, kind, account, date, debit, credit, VAT)
    const char* const hareketler[] = {
        "1, 13, '120.01', '2023-12-20', 5000, 0, 0",     "1, 13, '120.01', '2024-02-10', 23600, 0, 0",
        "3, 13, '120.01', '2024-02-10', 0, 20000, 3600", "2, 52, '120.01', '2024-03-01', 10000, 0, 0",
        "1, 52, '120.01', '2024-03-01', 0, 10000, 0",    "1, 13, '120.02', '2024-04-15', 59000, 0, 0",
        "3, 13, '120.02', '2024-04-15', 0, 50000, 9000", "13, 25, '120.02', '2024-05-02', 30000, 0, 0",
        "1, 25, '120.02', '2024-05-02', 0, 30000, 0",    "1, 11, '320.01', '2024-03-12', 0, 35400, 0",
        "3, 11, '320.01', '2024-03-12', 30000, 0, 5400", "5, 6, '320.01', '2024-04-01', 0, 20000, 0",
        "1, 6, '320.01', '2024-04-01', 20000, 0, 0",     "1, 11, '320.02', '2024-06-05', 0, 2360, 0",
        "3, 11, '320.02', '2024-06-05', 2000, 0, 360",   "14, 34, '320.02', '2024-06-20', 0, 2360, 0",
        "1, 34, '320.02', '2024-06-20', 2360, 0, 0"};
    int id = 0;
    for (const char* h : hareketler)
        db->ExecuteImmediate(
            QStringLiteral("INSERT INTO ISLEMLER (ISLEM_ID, TABLO_KODU, ISLEM_KODU, CARI_KOD, TARIH, "
                           "BORC, ALACAK, KDV_TUTAR) VALUES (%1, %2)")
                .arg(++id)
                .arg(QString::fromLatin1(h)),
            &tr);
    tr.Commit();
    return db.get();
}

} // namespace

KAVLOR_SAMPLE("cari-alis-odeme-raporu") {
    fb::Database* db = RaporVeritabani();
    if (!db) return new QWidget;
    Kitaplik::Oturum().FirmaVeritabani = db;
    auto* r = new TCari_AlisOdemeRaporu;
    r->aTarihAraligi->SetDonem(MurvaExpress::tadOzelTarih);
    r->aTarihAraligi->SetBaslangic(TDateTime::fromQDate(QDate(2024, 1, 1)));
    r->aTarihAraligi->SetBitis(TDateTime::fromQDate(QDate(2024, 12, 31)));
    r->FrameKontrol1KomutHazirla();
    r->resize(1180, 520);
    return r;
}

KAVLOR_SAMPLE("cari-acilis-fisi") {
    fb::Database* db = RaporVeritabani();
    if (!db) return new QWidget;
    Kitaplik::Oturum().FirmaVeritabani = db;
    auto* f = new TCari_HesapAcilisFisi;
    f->aAcilisTarihi->SetDate(TDateTime::fromQDate(QDate(2024, 1, 1)));
    f->AcilisDegerleriniYukle();
    // One row as the user has just typed it: changed rows are tinted.
    f->Grid()->SetValue(1, f->grListeACILISTUTARI->Index(), Variant(Currency(12500)));
    f->HucreDegisti(1, f->grListeACILISTUTARI);
    f->Grid()->SetValue(1, f->grListeBAKIYETIPI->Index(), Variant(QStringLiteral("Borçlu")));
    f->HucreDegisti(1, f->grListeBAKIYETIPI);
    f->Grid()->ApplyBestFit();
    f->resize(1180, 400);
    return f;
}
