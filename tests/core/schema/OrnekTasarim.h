/*
 * Builds one in-memory design with fixed contents and reads sample files of the schema tests as
 * raw bytes. Doldur works on a design owned by the caller: it asks the design or one of its
 * collections for a new element through Add, then fills that element through the returned pointer,
 * so nothing is created or deleted by hand here. Full elements stand next to nearly empty ones,
 * which puts both the written and the left-out form of a value into the same design. DosyaOku
 * finds its files through Klasor and does not touch the design. The functions are inline so that
 * several test sources can include the header.
 */
#pragma once
// A small design with every kind of element and value the XML design document has.
#include "core/schema/VeriTasarimi.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QFileInfo>

namespace OrnekTasarim {

using namespace VeriTasarimi;

// The sample files sit beside this header in the source tree (found from the tests' source folder,
// not from the compiler's file name, which a build cache may shorten).
inline QString Klasor() {
    return TestSupport::sourceDir() + QStringLiteral("/tests/core/schema");
}

// Returns an empty array when the file cannot be opened, so a caller cannot tell a missing file
// from an empty one. The file is opened without the text flag, which keeps the line ends exactly
// as they are on disk.
inline QByteArray DosyaOku(const QString& Ad) {
    QFile f(Klasor() + QLatin1Char('/') + Ad);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

inline void Doldur(TFirebirdDatabaseDesigner& d) {
    TFirebirdTableCreator* cari = d.Add();
    cari->TableName = QStringLiteral("CARI");
    cari->FieldDefs().AddPrimary(QStringLiteral("ID"), fbtAutoInc, 0, 0);
    // After the type come size, required, precision and primary key, then the default value. The
    // description holds a line break, so the value has to survive as two lines.
    cari->FieldDefs().Add(QStringLiteral("KODU"), fbtString, 15, true, 0, false, QString(),
                          QStringLiteral("Cari kartın kodu\nbenzersiz"), QStringLiteral("Cari Kodu"),
                          vetButtonEdit, QStringLiteral("GENEL"), QStringLiteral("KART"),
                          QStringLiteral("WIN1254"), QStringLiteral("PXW_TURK"), 15);
    cari->FieldDefs().Add(QStringLiteral("Pasif"), fbtString, 1, false, 0, false, QStringLiteral("F"),
                          QString(), QStringLiteral("Pasif"), vetCheckBox, QString(), QString(), QString(),
                          QString(), 1);
    // Size 18 with precision 4 stands for DECIMAL(18,4). The description and the caption carry &,
    // <, > and double quotes, which XML needs escaped, next to letters outside ASCII.
    cari->FieldDefs().Add(QStringLiteral("BAKIYE"), fbtDecimal, 18, false, 4, false, QStringLiteral("0"),
                          QStringLiteral("Borç & alacak <fark>"), QStringLiteral("Bakiye \"TL\""),
                          vetCurrency, QStringLiteral("TUTARLAR"), QString(), QString(), QString(), 18);
    cari->FieldDefs().Add(QStringLiteral("NOTLAR"), fbtFmtMemo, 80, false, 0, false);
    cari->FieldDefs().Add(QStringLiteral("HESAP_KODU"), fbtString, 30, false, 0, false, QString(), QString(),
                          QStringLiteral("Muhasebe Kodu"), vetComboBoxStrParam, QString(), QString(),
                          QString(), QStringLiteral("UNICODE"), 30);
    cari->IndexDefs().Add(QStringLiteral("IND_CARI_01"), QStringLiteral("KODU"), {fixUnique});
    cari->IndexDefs().Add(QStringLiteral("IND_CARI_02"), QStringLiteral("BAKIYE"), {fixDescending});
    // Two columns in one string, with a blank after the comma and mixed case in the second name,
    // and two options at once; the next index has no option at all.
    cari->IndexDefs().Add(QStringLiteral("IND_CARI_03"), QStringLiteral("KODU, Pasif"),
                          {fixUnique, fixDescending});
    cari->IndexDefs().Add(QStringLiteral("IND_CARI_04"), QStringLiteral("HESAP_KODU"), {});
    TFirebirdTrigger* tr = cari->Triggers().Add();
    tr->Name = QStringLiteral("CARI_DEGISTI");
    tr->Code.SetText(QStringLiteral("ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 0\nAS\nbegin\n"
                                    "  POST_EVENT 'CARI_DEGISTI';\nend"));
    // The code of this trigger is blanks and a line break only, which is not the same as a text
    // that was never set.
    TFirebirdTrigger* bos = cari->Triggers().Add();
    bos->Name = QStringLiteral("BOS_TRIGGER");
    bos->Code.SetText(QStringLiteral("   \n  "));

    TFirebirdTableCreator* hareket = d.Add();
    hareket->TableName = QStringLiteral("CARI_HAREKET");
    hareket->FieldDefs().AddPrimary(QStringLiteral("ID"), fbtAutoInc, 0, 0);
    hareket->FieldDefs().Add(QStringLiteral("CARI_KODU"), fbtString, 15, false, 0, false);
    hareket->FieldDefs().Add(QStringLiteral("TARIH"), fbtDate, 0, false, 0, false, QString(), QString(),
                             QStringLiteral("Tarih"), vetDateEdit);
    hareket->FieldDefs().Add(QStringLiteral("ONAYLI"), fbtBoolean, 0, false, 0, false);
    hareket->FieldDefs().Add(QStringLiteral("MIKTAR"), fbtDouble, 0, false, 0, false);
    // The first rule is the one for updates and the second the one for deletes: cascade on update,
    // set null on delete.
    hareket->ForeignKeys().Add(QStringLiteral("FK_HAREKET_CARI"), QStringLiteral("CARI_KODU"),
                               QStringLiteral("CARI"), QStringLiteral("KODU"), fktCascade, fktSetNull,
                               QStringLiteral("IND_FK_01"), isDesc);
    hareket->ForeignKeys().Add(QStringLiteral("FK_VARSAYILAN"), QStringLiteral("CARI_KODU"),
                               QStringLiteral("CARI"), QStringLiteral("KODU"), fktSetDefault, fktNoAction,
                               QString(), isAsc);
    // Only the name is given; columns, target table and index name are empty strings.
    hareket->ForeignKeys().Add(QStringLiteral("FK_YALIN"), QString(), QString(), QString(), fktNoAction,
                               fktNoAction, QString(), isAsc);

    // A table with a name but no fields, indexes, keys or triggers.
    TFirebirdTableCreator* bosTablo = d.Add();
    bosTablo->TableName = QStringLiteral("BOS_TABLO");

    TVeriTasarimiView* v = d.Viewler().Add();
    v->ViewName = QStringLiteral("V_CARI");
    // The text brings its own leading AS and contains <> and apostrophes.
    v->ViewSQL.SetText(QStringLiteral("AS\nSELECT C.KODU, C.BAKIYE FROM CARI C\nWHERE C.Pasif <> 'T'"));
    TVeriTasarimiView* bosView = d.Viewler().Add();
    bosView->ViewName = QStringLiteral("V_BOS");

    TFirebirdStoredProcedure* p = d.Prosedurler().Add();
    p->Name = QStringLiteral("SP_BAKIYE");
    p->Code.SetText(QStringLiteral("(KOD VARCHAR(15))\nRETURNS (BAKIYE DECIMAL(18,4))\nAS\nbegin\n"
                                   "  SELECT SUM(BAKIYE) FROM CARI WHERE KODU = :KOD INTO :BAKIYE;\n"
                                   "  SUSPEND;\nend"));
    TFirebirdStoredProcedure* bosProc = d.Prosedurler().Add();
    bosProc->Name = QStringLiteral("SP_BOS");
}

} // namespace OrnekTasarim
