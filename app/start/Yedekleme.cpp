#include "app/start/Yedekleme.h"

#include "platform/firebird/Database.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/Services.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextStream>
#include <cmath>
#include <limits>

namespace Yedekleme {

QString YedekDosyaAdi(const QString& Klasor, int Yil, const QString& FirmaKodu, const QDateTime& Zaman) {
    return QDir(Klasor).filePath(QString::number(Yil) + FirmaKodu + QLatin1Char('_') +
                                 Zaman.toString(QStringLiteral("yyyy_MM_dd_HH_mm")) + QStringLiteral(".FBK"));
}

void SunucuVeYolAyir(const QString& VeritabaniAdi, QString& Sunucu, QString& Yol) {
    const fb::Location l = fb::ParseLocation(VeritabaniAdi);
    Sunucu = l.ServerAddress();
    Yol = l.Path;
}

namespace {

struct TAnahtar {
    const char* Kelime;
    const char16_t* Sonuc;
    enum { Sabit, SonrakiKelime, OncekiSayi } Tur;
};

const TAnahtar Anahtarlar[] = {
    {"writing domains", u"Alan değişkenleri yazılıyor", TAnahtar::Sabit},
    {"writing domain ", u" alan değişkeni yazılıyor", TAnahtar::SonrakiKelime},
    {"writing shadow files", u"Gölge dosyalar yazılıyor", TAnahtar::Sabit},
    {"writing character sets", u"Karakter setleri yazılıyor", TAnahtar::Sabit},
    {"writing collations", u"Karşılaştırma bilgileri yazılıyor", TAnahtar::Sabit},
    {"writing functions", u"Fonksiyonlar yazılıyor", TAnahtar::Sabit},
    {"writing tables", u"Tablolar yazılıyor", TAnahtar::Sabit},
    {"writing table constraints", u"Tablo kısıtlamaları yazılıyor", TAnahtar::Sabit},
    {"writing table ", u" tablosu yazılıyor", TAnahtar::SonrakiKelime},
    {"writing column ", u" alanı yazılıyor", TAnahtar::SonrakiKelime},
    {"writing types", u"Veri tipleri yazılıyor", TAnahtar::Sabit},
    {"writing filters", u"Filtreler yazılıyor", TAnahtar::Sabit},
    {"writing id generators", u"Kimlik jenaratörleri yazılıyor", TAnahtar::Sabit},
    {"writing generator ", u" jenaratörü yazılıyor", TAnahtar::SonrakiKelime},
    {"writing stored procedures", u"Gömülü prosedürler yazılıyor", TAnahtar::Sabit},
    {"writing exceptions", u"İstisnalar yazılıyor", TAnahtar::Sabit},
    {"writing index ", u" indeksi yazılıyor", TAnahtar::SonrakiKelime},
    {"writing data for table ", u" tablosuna veriler yazılıyor", TAnahtar::SonrakiKelime},
    {"writing triggers", u"Tetikleyiciler yazılıyor", TAnahtar::Sabit},
    {"writing trigger messages", u"Tetikleyici mesajları yazılıyor", TAnahtar::Sabit},
    {"writing trigger ", u" tetikleyicisi yazılıyor", TAnahtar::SonrakiKelime},
    {"writing privilege for user ", u" kullanıcısı ayrıcalıkları yazılıyor", TAnahtar::SonrakiKelime},
    {"writing constraint ", u" kısıtlaması yazılıyor", TAnahtar::SonrakiKelime},
    {"writing referential constraints", u"Başvuru kısıtlamaları yazılıyor", TAnahtar::Sabit},
    {"writing check constraints", u"Kısıtlamaların sağlaması yazılıyor", TAnahtar::Sabit},
    {"writing sql roles", u"SQL rolleri yazılıyor", TAnahtar::Sabit},
    {"writing names mapping", u"İsim haritası yazılıyor", TAnahtar::Sabit},
    {"records written", u" adet kayıt yazıldı", TAnahtar::OncekiSayi},
    {"finishing. ", u" bayt boyutunda yedek dosya oluşturuldu.", TAnahtar::SonrakiKelime},
};

// Only a to z are raised; the rest of the word stays as the service wrote it.
QString AsciiBuyut(QString s) {
    for (QChar& c : s)
        if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - 32);
    return s;
}

} // namespace

QString YedekSatiriCevir(const QString& Satir) {
    const QString kucuk = Satir.toLower();
    for (const TAnahtar& a : Anahtarlar) {
        const QString kelime = QString::fromLatin1(a.Kelime);
        const int yer = kucuk.indexOf(kelime);
        if (yer < 0) continue;
        const QString sonuc = QString::fromUtf16(a.Sonuc);
        if (a.Tur == TAnahtar::Sabit) return sonuc;
        if (a.Tur == TAnahtar::SonrakiKelime) {
            const int bas = yer + kelime.size();
            int son = kucuk.indexOf(QLatin1Char(' '), bas);
            if (son < 0) son = kucuk.size();
            return AsciiBuyut(kucuk.mid(bas, son - bas)) + sonuc;
        }
        // The run of digits that ends two characters before the keyword.
        int son = yer - 2;
        int bas = son;
        while (bas >= 0 && kucuk[bas].isDigit())
            --bas;
        return kucuk.mid(bas + 1, son - bas) + sonuc;
    }
    return kucuk;
}

TYedeklemeKarari YedeklemeKontrolu(TDateTime SonYedek, int KayitliVersiyon, int ProgramVersiyonu,
                                   int GunSayisi, TDateTime Bugun, QString* Mesaj) {
    if (KayitliVersiyon >= 1 && KayitliVersiyon != ProgramVersiyonu)
        return TYedeklemeKarari::YedekAlVeDevamEt;
    const qint64 gun = SonYedek.isEmpty()
                           ? std::numeric_limits<int>::max()
                           : qint64(std::floor(Bugun.value)) - qint64(std::floor(SonYedek.value));
    if (GunSayisi < 1 || gun < 1 || gun < GunSayisi) return TYedeklemeKarari::DevamEt;
    if (Mesaj)
        *Mesaj =
            gun < 31
                ? QString::number(gun) +
                      QStringLiteral(" gündür yedek almamışsınız, şimdi yedekleme yapmak ister misiniz ?")
                : QStringLiteral("Bir aydan uzun süredir yedek almamışsınız, şimdi yedekleme yapmak ister "
                                 "misiniz ?");
    return TYedeklemeKarari::Sor;
}

bool YedeklemeYap(const TYedeklemeIsi& Is, const std::function<void(const QString&)>& SatirGeldi,
                  QString* Hata) {
    fb::Services servis;
    QString yol;
    SunucuVeYolAyir(Is.VeritabaniAdi, servis.ServerName, yol);
    servis.UserName = Is.Kullanici;
    servis.Password = Is.Parola;
    try {
        servis.Backup(yol, Is.YedekDosyasi, [&](const QString& satir) {
            if (SatirGeldi) SatirGeldi(YedekSatiriCevir(satir));
        });
        return true;
    } catch (const std::exception& e) {
        if (Hata) *Hata = QString::fromUtf8(e.what());
        return false;
    }
}

namespace {
bool PortSatiriMi(const QString& s) {
    const QString k = s.toLower();
    return k.contains(QLatin1String("remoteserviceport")) && k.contains(QLatin1Char('='));
}
} // namespace

int PortDegeri(const QString& Metin, QString* Ret) {
    const QString t = Metin.trimmed();
    static const QRegularExpression sayi(QStringLiteral("^[0-9+-]+$"));
    bool ok = false;
    const int port = t.toInt(&ok);
    if (!sayi.match(t).hasMatch() || !ok) {
        if (Ret) *Ret = QStringLiteral("Girdiğiniz port değeri geçerli bir sayı değil.");
        return 0;
    }
    if (port <= 0) {
        if (Ret) *Ret = QStringLiteral("Girdiğiniz port değeri 0'dan yüksek olmalı.");
        return 0;
    }
    return port;
}

int UzakServisPortuOku(const QString& Dosya) {
    QFile f(Dosya);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return 3050;
    QTextStream in(&f);
    while (!in.atEnd()) {
        QString s = in.readLine();
        if (!PortSatiriMi(s)) continue;
        s.remove(QLatin1Char('#'));
        QStringList p = s.split(QLatin1Char('='), Qt::SkipEmptyParts);
        for (QString& x : p)
            x = x.trimmed();
        p.removeAll(QString());
        bool ok = false;
        const int port = p.size() > 1 ? p[1].toInt(&ok) : 0;
        return ok ? port : 3050;
    }
    return 3050;
}

bool UzakServisPortuYaz(const QString& Dosya, int Port) {
    if (Port <= 0 || !QFile::exists(Dosya)) return false;
    QFile f(Dosya);
    if (!f.open(QIODevice::ReadOnly)) return false;
    QStringList satirlar = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    f.close();
    bool bulundu = false;
    for (QString& s : satirlar)
        if (PortSatiriMi(s)) {
            s = QStringLiteral("RemoteServicePort = %1").arg(Port);
            bulundu = true;
            break;
        }
    if (!bulundu) return false;
    QSaveFile yeni(Dosya);
    if (!yeni.open(QIODevice::WriteOnly)) return false;
    yeni.write(satirlar.join(QLatin1Char('\n')).toUtf8());
    return yeni.commit();
}

} // namespace Yedekleme
