// The module menus and the rights list, row by row in their order, against the program's list: each
// wing registers its own rows, and the menus, the rights editor, the quick access list and the
// first definition of a code that wins all follow the order the rows end up in.
// KV_KAYIT_SIRASI_YAZ=<file> writes the rows as they are now in the list's format.
#include "app/AnaKomutTablosu.h"
#include "app/ModulKayitlari.h"
#include "tests/app_modul/deneme/DenemeModulu.h"
#include "ui/framework/ModulKaydi.h"
#include "ui/framework/YetkiKontrol.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace ModulKaydi;

namespace {

QString Metin(const char* s) {
    return QString::fromLatin1(s);
}
QString Metin(const char16_t* s) {
    return QString::fromUtf16(s);
}

// This suite's own module may have registered before: its rows are not the program's. The rights
// component keeps screen names in lower case.
bool DenemeSatiri(const QString& Satir) {
    return Satir.contains(QLatin1String(kDenemeKomutu), Qt::CaseInsensitive) ||
           Satir.contains(QLatin1String(kDenemeEkrani), Qt::CaseInsensitive);
}

QStringList SimdikiSira() {
    QStringList l;
    for (const TMenuSatiri& s : AnaKomutTablosu::MenuSatirlari())
        l << QStringList{QStringLiteral("M"), Metin(s.Dugme),   Metin(s.Bolum),
                         Metin(s.AltMenu),    Metin(s.Aksiyon), Metin(s.DugmeBasligi)}
                 .join(u'\t');
    for (const TYetkiTanimi& y : Yetkiler())
        l << QStringList{QStringLiteral("Y"),      QString::number(y.YetkiTipi),
                         QString::number(y.Modul), QString::number(y.Kod),
                         Metin(y.EkranAdi),        Metin(y.Aciklama),
                         Metin(y.Aksiyon),         QString::number(y.Deger)}
                 .join(u'\t');
    for (const TOrtakKod& o : OrtakKodlar())
        l << QStringList{QStringLiteral("O"), QString::number(o.Kod), QString::number(o.Modul),
                         QString::number(o.OrtakKod)}
                 .join(u'\t');
    // What the rights component keeps of them: the first definition of each code.
    YetkileriTanit();
    for (int i = 0; i < YetkiKontrol::YetkiEkranTanimiSayisi(); ++i) {
        const YetkiKontrol::TYetkiEkranTanimi* t = YetkiKontrol::YetkiEkranTanimi(i);
        l << QStringList{QStringLiteral("T"), QString::number(t->Kod), QString::number(t->Modul), t->EkranAdi,
                         QString::number(t->OrtakKod)}
                 .join(u'\t');
    }
    YetkiKontrol::YetkiEkranlariniTemizle();
    l.removeIf(DenemeSatiri);
    return l;
}

TEST(KayitSirasi, MenusAndRightsKeepTheirRowsInOrder) {
    ModulleriKaydet();
    const QStringList simdi = SimdikiSira();
    if (const QByteArray yaz = qgetenv("KV_KAYIT_SIRASI_YAZ"); !yaz.isEmpty()) {
        QFile f(QString::fromLocal8Bit(yaz));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(simdi.join(u'\n').toUtf8() + '\n');
    }
    QFile f(QStringLiteral(KV_KAYIT_SIRASI));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "the list was not read";
    const QStringList once = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_GT(once.size(), 900);
    for (qsizetype i = 0; i < std::max(once.size(), simdi.size()); ++i)
        ASSERT_EQ(simdi.value(i).toStdString(), once.value(i).toStdString()) << "row " << i + 1;
}

} // namespace
