/*
 * Reads tab-separated reference files into memory as a header and rows of text. Oku looks for the
 * file under VeriKlasoru, whose folder sits in one global that VeriKlasoruAyarla sets or the first
 * use fills. Each row is checked against the header, so TTohumTablosu::Deger can take a valid
 * column number without testing the row's width.
 */
#include "core/schema/TohumVerisi.h"

#include "platform/os/ProgramData.h"
#include "platform/types/Exception.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

namespace TohumVerisi {

namespace {
QString gKlasor;
} // namespace

int TTohumTablosu::AlanNo(const QString& alan) const {
    return int(Alanlar.indexOf(alan));
}

void VeriKlasoruAyarla(const QString& klasor) {
    gKlasor = klasor;
}

// Setting an empty folder brings the default back at the next call.
QString VeriKlasoru() {
    if (gKlasor.isEmpty()) gKlasor = os::programDataPath(QStringLiteral("kaynak"));
    return gKlasor;
}

TTohumTablosu Oku(const QString& dosyaAdi) {
    TTohumTablosu t;
    t.Dosya = dosyaAdi;
    QFile f(QDir(VeriKlasoru()).filePath(dosyaAdi));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        throw Exception(QStringLiteral("Program verisi bulunamadı: %1").arg(f.fileName()));
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    int satirNo = 0;
    while (!in.atEnd()) {
        const QString satir = in.readLine();
        ++satirNo;
        // Skipped lines are still counted, so satirNo is the line number in the file.
        if (satir.isEmpty() || satir.startsWith(u'#')) continue;
        const QStringList p = satir.split(u'\t');
        if (t.Alanlar.isEmpty()) {
            t.Alanlar = p;
            continue;
        }
        // split keeps empty parts, so an empty last column still needs its tab.
        if (p.size() != t.Alanlar.size())
            throw Exception(
                QStringLiteral("Program verisi bozuk: %1, satır %2 (%3 alan bekleniyordu, %4 var)")
                    .arg(dosyaAdi)
                    .arg(satirNo)
                    .arg(t.Alanlar.size())
                    .arg(p.size()));
        t.Satirlar.append(p);
    }
    if (t.Alanlar.isEmpty()) throw Exception(QStringLiteral("Program verisi bozuk: %1 boş").arg(dosyaAdi));
    return t;
}

QString SablonDosyasi(THesapPlaniSablonu sablon) {
    switch (sablon) {
    case THesapPlaniSablonu::Subesiz:
        return QStringLiteral("hesapplani_subesiz.tsv");
    case THesapPlaniSablonu::Subeli:
        return QStringLiteral("hesapplani_subeli.tsv");
    case THesapPlaniSablonu::Kebir:
        return QStringLiteral("hesapplani_kebir.tsv");
    case THesapPlaniSablonu::Zorunlu:
        return QStringLiteral("hesapplani_zorunlu.tsv");
    }
    return QString();
}

} // namespace TohumVerisi
