/*
 * Checks that three data files exist and reports by exit code. Missing paths are gathered before
 * anything is printed, so one run names them all, and standard output carries the folder only on
 * success.
 */
#include "app/start/VeriKlasoruDenetimi.h"

#include "core/schema/TohumVerisi.h"
#include "core/schema/YonetimVeritabani.h"
#include "platform/os/ProgramData.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace VeriKlasoruDenetimi {

int Calistir() {
    const QString yonetim = os::programDataPath(QString::fromLatin1(YonetimVeritabani::TasarimDosyasi));
    const QString firmaYili = os::programDataPath(QStringLiteral("tasarim/FirmaYili.xml"));
    // Taken from the seed data's own folder, not through programDataPath like the other two.
    const QString ilkAyarlar = QDir(TohumVerisi::VeriKlasoru()).filePath(QStringLiteral("ayarlar_ilk.tsv"));
    QStringList eksik;
    for (const QString& dosya : {yonetim, firmaYili, ilkAyarlar})
        if (!QFileInfo(dosya).isFile()) eksik << dosya;
    if (!eksik.isEmpty()) {
        QTextStream(stderr)
            << QStringLiteral("Program verisi bulunamadı: %1\n").arg(eksik.join(QStringLiteral(", ")));
        return 1;
    }
    QTextStream(stdout) << os::programDataFolder() << '\n';
    return 0;
}

} // namespace VeriKlasoruDenetimi
