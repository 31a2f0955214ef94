// A new firm-year made as the administration panel makes it (the database built from the design,
// its starting lists written, its FIRMALAR row), against restoring the same database from a backup
// of it with the Firebird services: the least a new empty firm-year could cost. Alternating rounds,
// the median of each; target <= 2x.
//   bench_firma_yili [rounds] [-v]
#include "app/start/ProgramBaslangici.h"
#include "core/schema/VeriTasarimi.h"
#include "core/schema/VeritabaniOlusturucu.h"
#include "core/schema/YonetimIslemleri.h"
#include "core/schema/YonetimVeritabani.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/Services.h"
#include "tools/bench/common/Hedefler.h"
#include "tools/bench/common/YoneticiParolasi.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int turlar = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 3;
    // A second argument "-v" prints the time of each step of the creation.
    const bool ayrinti = argc > 2 && qstrcmp(argv[2], "-v") == 0;
    const QString kaynak = QStringLiteral(KAVLOR_SOURCE_DIR "/data/");
    const QString parola = bench::adminPassword();
    VeriTasarimi::VeritabaniYoneticiSifresi = parola;
    QTemporaryDir klasor;
    const QString veri = klasor.path();

    // The management database the panel works on.
    fb::Database yonetim;
    {
        VeriTasarimi::TVeriTAsarimi t;
        t.SetDefaultDatabase(&yonetim);
        YonetimVeritabani::TasarimiYukle(t, kaynak + QString::fromLatin1(YonetimVeritabani::TasarimDosyasi));
        const QString yol = QDir(veri).filePath(QStringLiteral("YONETIM.FDB"));
        if (!t.Tablolar().CreateDataBase(yol, true, 1, true, false, false, QStringLiteral("SYSDBA"),
                                         parola)) {
            std::printf("the management database could not be made\n");
            return 1;
        }
        t.SetDefaultDatabase(nullptr);
        yonetim.DBName = yol;
        yonetim.UserName = QStringLiteral("SYSDBA");
        yonetim.Password = parola;
        yonetim.Open();
    }
    VeriTasarimi::TVeriTAsarimi firma;
    fb::Database tasarimDb;
    firma.SetDefaultDatabase(&tasarimDb);
    YonetimIslemleri::FirmaYiliTasarimiYukle(firma, kaynak + QStringLiteral("tasarim/FirmaYili.xml"));
    const int surum = ProgramBaslangici::VeritabaniVersiyonu();

    fb::Services servis;
    servis.UserName = QStringLiteral("SYSDBA");
    servis.Password = parola;
    const QString yedek = QDir(veri).filePath(QStringLiteral("BOS.FBK"));

    QElapsedTimer t;
    std::vector<double> olusturmalar, geriYuklemeler;
    std::printf("round  create firm-year  restore its backup  ratio\n");
    for (int tur = 0; tur <= turlar; ++tur) {
        const int yil = 2001 + tur;
        t.start();
        try {
            YonetimIslemleri::FirmaYiliAc(
                yonetim, firma, veri, yil, QStringLiteral("BNC"), QStringLiteral("Ölçüm Ticaret"), surum,
                QStringLiteral("SYSDBA"), parola, [&](const QString& adim) {
                    if (ayrinti) std::printf("    %6lld ms  %s\n", (long long)t.elapsed(), qPrintable(adim));
                });
        } catch (const std::exception& e) {
            std::printf("the firm-year could not be made: %s\n", e.what());
            return 1;
        }
        const double olusturma = double(t.nsecsElapsed()) / 1e6;
        const QString dosya = YonetimIslemleri::FirmaYiliDosyasi(veri, yil, QStringLiteral("BNC"));
        if (tur == 0) {
            // The first round warms the engine and the design; its database is the one restored.
            servis.Backup(dosya, yedek);
            std::printf("warm-up: create %.0f ms; backup %.1f KB\n", olusturma,
                        double(QFile(yedek).size()) / 1024);
            continue;
        }
        const QString hedef = QDir(veri).filePath(QStringLiteral("GERI%1.FDB").arg(tur));
        t.restart();
        servis.Restore(yedek, hedef, true);
        const double geriYukleme = double(t.nsecsElapsed()) / 1e6;
        std::printf("%5d  %12.0f ms  %15.0f ms  %5.2f\n", tur, olusturma, geriYukleme,
                    olusturma / geriYukleme);
        olusturmalar.push_back(olusturma);
        geriYuklemeler.push_back(geriYukleme);
    }
    firma.SetDefaultDatabase(nullptr);
    yonetim.Close();
    const double olusturmaOrtanca = bench::median(olusturmalar);
    const double geriYuklemeOrtanca = bench::median(geriYuklemeler);
    std::printf("median: create %.0f ms, restore %.0f ms\n", olusturmaOrtanca, geriYuklemeOrtanca);
    bench::Targets hedefler;
    hedefler.atMost("new firm-year / restore", olusturmaOrtanca / geriYuklemeOrtanca, 2.0);
    return hedefler.exitCode();
}
