// Sample windows of the power tools: the SQL console and the document browser.
#include "Samples.h"

#include "core/lib/KitaplikCalismaDegerleri.h"
#include "core/lib/MurvaSynSQL.h"
#include "modules/datamanager/screens/Form_VeriYoneticisi.h"
#include "modules/datamanager/screens/Form_VeriYoneticisiBul.h"
#include "modules/tools/screens/Frame_Belgelerim.h"
#include "platform/firebird/Database.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTemporaryDir>

KAVLOR_SAMPLE("sql-console") {
    static fb::Database db; // never opened: the sample fills the lists itself
    auto* k = new TVeriYonetici_Sanal(&db);
    for (const char* t : {"CARI", "ISLEMLER", "ISLEMLISTE", "MUHFISI", "MUHFISLISTE", "STOK"})
        k->TabloListesi()->addItem(QString::fromLatin1(t));
    k->Renklendirici()->TabloIsimleriniAyarla({QStringLiteral("CARI"), QStringLiteral("STOK")});
    k->Editor()->setPlainText(
        QStringLiteral("SELECT KOD, ADI, BAKIYE\nFROM CARI\nWHERE KOD STARTING WITH :KOD"));
    k->Editor()->appendPlainText(QStringLiteral("  AND BAKIYE > 1000.50 -- yalnız borçlular\n/* CAST(KOD AS "
                                                "VARCHAR(10)) */ AND UPPER(ADI) <> 'SELECT'"));
    k->Parametreler()->item(0, 0)->setText(QStringLiteral("120"));
    k->Mesaj()->setPlainText(
        QStringLiteral("Sorgu başarılı bir şekilde sonuçlanmıştır.\n\nExecute : 3 ms  /  Fetch : 1 ms"
                       "  /  Grid Doldurma : 2 ms\n\nToplam 2 adet kayıt çekildi."));
    k->lblSorguDurumu()->setText(QStringLiteral("Execute : 3 ms  /  Fetch : 1 ms  /  Grid Doldurma : 2 ms"));
    k->BulPaneli()->Goster(true);
    k->resize(1024, 748);
    return k;
}

KAVLOR_SAMPLE("documents-browser") {
    // A shared folder of a few documents, two folders deep, with the list in details.
    static QTemporaryDir klasor;
    const QString ortak = klasor.path() + QStringLiteral("/Ortak Belgeler");
    for (const char* ad : {"Faturalar/2026/Ocak/Fatura-0012.pdf", "Faturalar/2026/Ocak/Fatura-0013.pdf",
                           "Faturalar/2026/Ocak/Ekstre.xlsx", "Faturalar/2026/Ocak/Teklifler/not.txt"}) {
        const QString yol = ortak + u'/' + QString::fromLatin1(ad);
        QDir().mkpath(QFileInfo(yol).absolutePath());
        QFile f(yol);
        if (f.open(QIODevice::WriteOnly)) f.write(QByteArray(3000, 'x'));
    }
    Kitaplik::CalismaDegerleri().OrtakBelgelerKlasoru = ortak;
    auto* b = new TBelgelerim;
    b->KonumaGit(ortak + QStringLiteral("/Faturalar/2026/Ocak"));
    b->cbGorunum()->setCurrentIndex(3);
    b->resize(900, 420);
    return b;
}
