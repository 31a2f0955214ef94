#include "app/start/Yedekleme.h"

#include "core/db/VeritabaniDenetimi.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/Services.h"
#include "platform/firebird/Transaction.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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
    QStringList satirlar;
    try {
        servis.Backup(yol, Is.YedekDosyasi, [&](const QString& satir) {
            satirlar << satir;
            if (SatirGeldi) SatirGeldi(YedekSatiriCevir(satir));
        });
        // The service reports some failures only in its output.
        if (const QString h = ServisHatasi(satirlar); !h.isEmpty()) {
            if (Hata) *Hata = QStringLiteral("Yedekleme servisi hata bildirdi: %1").arg(h);
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        if (Hata) *Hata = QString::fromUtf8(e.what());
        return false;
    }
}

QString ServisHatasi(const QStringList& Satirlar) {
    static const QRegularExpression hata(
        QStringLiteral("backup incomplete|next volume|done with volume|press return|unexpected end of "
                       "file|(^|gbak:\\s*)error\\b|^\\s*error:"),
        QRegularExpression::CaseInsensitiveOption);
    for (const QString& s : Satirlar)
        if (hata.match(s).hasMatch()) return s.trimmed();
    return {};
}

namespace {

QString Baglanti(const TGeriYuklemeIsi& Is, const QString& Yol) {
    return Is.Sunucu.isEmpty() ? Yol : Is.Sunucu + QLatin1Char(':') + Yol;
}

std::unique_ptr<fb::Database> Ac(const TGeriYuklemeIsi& Is, const QString& Yol) {
    auto db = std::make_unique<fb::Database>();
    db->DBName = Baglanti(Is, Yol);
    db->UserName = Is.Kullanici;
    db->Password = Is.Parola;
    db->Open();
    return db;
}

// A restored file that is not to be kept: removed, through the server when it is elsewhere.
void Sil(const TGeriYuklemeIsi& Is, const QString& Yol, bool Yerel) {
    if (Yerel) {
        QFile::remove(Yol);
        return;
    }
    try {
        Ac(Is, Yol)->DropDatabase();
    } catch (const std::exception&) {
    }
}

// The restore's output and the database it made agree: it ended as a whole restore does, no
// line tells of a failure, the data version reads and every table holds the rows reported.
QString SonucuDenetle(const TGeriYuklemeIsi& Is, const QString& Yol, const QStringList& Satirlar) {
    if (const QString h = ServisHatasi(Satirlar); !h.isEmpty())
        return QStringLiteral("Geri yükleme servisi hata bildirdi: %1").arg(h);
    if (!Satirlar.join(QLatin1Char('\n'))
             .contains(QLatin1String("finishing, closing, and going home"), Qt::CaseInsensitive))
        return QStringLiteral("Geri yükleme sonuna kadar gitmedi; yedek dosyası eksik ya da bozuk.");
    static const QRegularExpression tablo(QStringLiteral("restoring data for table (.+)$"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression sayi(QStringLiteral("(\\d+) records restored"),
                                         QRegularExpression::CaseInsensitiveOption);
    QList<QPair<QString, qint64>> sayilar;
    for (const QString& s : Satirlar) {
        if (const auto m = tablo.match(s); m.hasMatch())
            sayilar.append({m.captured(1).trimmed(), 0});
        else if (const auto n = sayi.match(s); n.hasMatch() && !sayilar.isEmpty())
            sayilar.last().second = n.captured(1).toLongLong();
    }
    try {
        auto db = Ac(Is, Yol);
        fb::Transaction tr(db.get());
        tr.TRParams = fb::Transaction::ReadParams();
        tr.StartTransaction();
        if (!VeritabaniDenetimi::VeriSurumuOkunur(*db, tr))
            return QStringLiteral(
                "Yedek dosyası programın bir veritabanına ait değil (veri sürümü okunamadı).");
        for (const auto& [ad, beklenen] : sayilar) {
            const qint64 bulunan = VeritabaniDenetimi::SatirSayisi(*db, tr, ad);
            if (bulunan != beklenen)
                return QStringLiteral("%1 tablosunda %2 kayıt olmalıydı, %3 kayıt geri yüklendi.")
                    .arg(ad)
                    .arg(beklenen)
                    .arg(bulunan);
        }
        tr.Commit();
        db->Close();
    } catch (const std::exception& e) {
        return QStringLiteral("Geri yüklenen veritabanı açılamadı: %1").arg(QString::fromUtf8(e.what()));
    }
    return {};
}

} // namespace

bool GeriYukle(const TGeriYuklemeIsi& Is, const std::function<void(const QString&)>& SatirGeldi,
               QString* Hata) {
    const auto hata = [&](const QString& m) {
        if (Hata) *Hata = m;
        return false;
    };
    const fb::Location yer = fb::ParseLocation(Baglanti(Is, Is.Veritabani));
    const bool yerel = yer.IsLocal() || yer.OnThisMachine();
    if (yerel) {
        const QFileInfo yedek(Is.YedekDosyasi);
        if (!yedek.isFile()) return hata(QStringLiteral("Yedek dosyası bulunamadı: %1").arg(Is.YedekDosyasi));
        if (yedek.size() == 0) return hata(QStringLiteral("Yedek dosyası boş: %1").arg(Is.YedekDosyasi));
    }
    fb::Services servis;
    servis.ServerName = Is.Sunucu;
    servis.UserName = Is.Kullanici;
    servis.Password = Is.Parola;
    const QString damga = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmsszzz"));
    const QString yeni = Is.Veritabani + QLatin1Char('.') + damga + QStringLiteral(".yeni");
    if (!fb::MakeDatabaseFolder(Baglanti(Is, yeni)))
        return hata(QStringLiteral("Veritabanının klasörü oluşturulamadı: %1").arg(Is.Veritabani));

    // Restores the backup into Hedef and checks it; the reason of a failure, else empty.
    const auto geriYukle = [&](const QString& Hedef, bool Degistir) -> QString {
        QStringList satirlar;
        try {
            servis.Restore(Is.YedekDosyasi, Hedef, Degistir, 0, [&](const QString& s) {
                satirlar << s;
                if (SatirGeldi) SatirGeldi(s);
            });
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return SonucuDenetle(Is, Hedef, satirlar);
    };
    if (const QString h = geriYukle(yeni, false); !h.isEmpty()) {
        Sil(Is, yeni, yerel);
        return hata(h);
    }

    const bool varMi = yerel && QFileInfo::exists(Is.Veritabani);
    if (!yerel) {
        // The server's files cannot be moved from here: the checked backup is restored once more,
        // over the old database; should that fail, the checked copy stays beside it.
        if (const QString h = geriYukle(Is.Veritabani, true); !h.isEmpty())
            return hata(QStringLiteral("%1\nDenetlenmiş kopya: %2").arg(h, yeni));
        Sil(Is, yeni, false);
        return true;
    }
    const QString eski = Is.Veritabani + QLatin1Char('.') + damga + QStringLiteral(".eski");
    if (varMi) {
        try {
            servis.Shutdown(Is.Veritabani);
        } catch (const std::exception& e) {
            Sil(Is, yeni, true);
            return hata(QString::fromUtf8(e.what()));
        }
        if (!QFile::rename(Is.Veritabani, eski)) {
            try {
                servis.Online(Is.Veritabani);
            } catch (const std::exception&) {
            }
            Sil(Is, yeni, true);
            return hata(QStringLiteral("%1 yerinden alınamadı; klasörün izinlerini denetleyiniz.")
                            .arg(Is.Veritabani));
        }
    }
    if (!QFile::rename(yeni, Is.Veritabani)) {
        if (varMi && QFile::rename(eski, Is.Veritabani)) {
            try {
                servis.Online(Is.Veritabani);
            } catch (const std::exception&) {
            }
        }
        Sil(Is, yeni, true);
        return hata(QStringLiteral("Geri yüklenen veritabanı %1 yerine konamadı.").arg(Is.Veritabani));
    }
    if (varMi) QFile::remove(eski);
    return true;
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
