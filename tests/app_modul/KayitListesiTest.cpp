// The program's registry against the list it held before the wings took their rows over: every
// screen name, ribbon command and right of that list is still registered, and a look-up by name
// or by code finds the same definition. The stored rights, layouts and quick-access entries of the
// users are keyed by those names and codes, so the list only ever grows.
// KV_KAYIT_LISTESI_YAZ=<file> writes the registry as it is now in the list's format.
#include "app/Ana.h"
#include "app/ModulKayitlari.h"
#include "tests/app/SplashOrtami.h"
#include "ui/framework/ModulKaydi.h"
#include "ui/framework/MurvaFrames.h"
#include "ui/framework/YetkiKontrol.h"

#include <QAction>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QTextStream>
#include <gtest/gtest.h>

using namespace ModulKaydi;

namespace {

QString Metin(const char* s) {
    return QString::fromLatin1(s);
}
QString Metin(const char16_t* s) {
    return QString::fromUtf16(s);
}

QString KomutSatiri(const TRibbonKomutTanimi& k) {
    return QStringList{QStringLiteral("K"), Metin(k.Aksiyon), Metin(k.Baslik),       Metin(k.Ipucu),
                       Metin(k.Kategori),   Metin(k.Ekran),   Metin(k.YetkiKodlari), QString::number(k.Tur)}
        .join(u'\t');
}

QString YetkiSatiri(const TYetkiTanimi& y) {
    return QStringList{QStringLiteral("Y"),      QString::number(y.YetkiTipi),
                       QString::number(y.Modul), QString::number(y.Kod),
                       Metin(y.EkranAdi),        Metin(y.Aciklama),
                       Metin(y.Aksiyon),         QString::number(y.Deger)}
        .join(u'\t');
}

QString OrtakKodSatiri(const TOrtakKod& o) {
    return QStringList{QStringLiteral("O"), QString::number(o.Kod), QString::number(o.Modul),
                       QString::number(o.OrtakKod)}
        .join(u'\t');
}

QStringList SimdikiListe() {
    QStringList l;
    for (const QString& e : EkranAdlari())
        l << QStringLiteral("E\t") + e;
    for (const TRibbonKomutTanimi& k : Komutlar())
        l << KomutSatiri(k);
    for (const TYetkiTanimi& y : Yetkiler())
        l << YetkiSatiri(y);
    for (const TOrtakKod& o : OrtakKodlar())
        l << OrtakKodSatiri(o);
    return l;
}

QStringList KayitliListe() {
    QFile f(QStringLiteral(KV_KAYIT_LISTESI));
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList l = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    return l;
}

// The first row of each key, in list order: what a look-up by that key finds.
QHash<QString, QString> IlkSatirlar(const QStringList& Liste, QChar Tur, int Alan) {
    QHash<QString, QString> r;
    for (const QString& s : Liste) {
        if (s.at(0) != Tur) continue;
        const QString anahtar = s.split(u'\t').value(Alan).toLower();
        if (!r.contains(anahtar)) r.insert(anahtar, s);
    }
    return r;
}

class KayitListesi : public testing::Test {
protected:
    static void SetUpTestSuite() { ModulleriKaydet(); }
};

TEST_F(KayitListesi, EverythingTheOldTablesHeldIsStillRegisteredUnderItsName) {
    if (const QByteArray yaz = qgetenv("KV_KAYIT_LISTESI_YAZ"); !yaz.isEmpty()) {
        QFile f(QString::fromLocal8Bit(yaz));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(SimdikiListe().join(u'\n').toUtf8() + '\n');
    }
    const QStringList eski = KayitliListe();
    ASSERT_GT(eski.size(), 700) << "the list was not read";
    const QStringList yeni = SimdikiListe();
    const QSet<QString> simdi(yeni.begin(), yeni.end());
    QStringList eksik;
    for (const QString& s : eski)
        if (!simdi.contains(s)) eksik << s;
    EXPECT_TRUE(eksik.isEmpty()) << "no longer registered:\n" << eksik.join(u'\n').toStdString();

    // A command by its action, a right by its screen name or its code: the same row as before.
    for (const auto& [tur, alan] : {std::pair{u'K', 1}, std::pair{u'Y', 4}, std::pair{u'Y', 3}}) {
        const QHash<QString, QString> once = IlkSatirlar(eski, QChar(tur), alan);
        const QHash<QString, QString> sonra = IlkSatirlar(yeni, QChar(tur), alan);
        for (auto i = once.cbegin(); i != once.cend(); ++i)
            EXPECT_EQ(sonra.value(i.key()), i.value()) << "found by " << i.key().toStdString();
    }
}

} // namespace
