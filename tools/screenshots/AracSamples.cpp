// Sample windows of the power tools: the SQL console.
#include "Samples.h"

#include "app/Form_VeriYoneticisi.h"
#include "app/Form_VeriYoneticisiBul.h"
#include "core/lib/MurvaSynSQL.h"
#include "platform/firebird/Database.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QTableWidget>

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
