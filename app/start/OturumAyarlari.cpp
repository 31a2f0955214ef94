#include "app/start/OturumAyarlari.h"

#include "core/lib/Sifreleyici.h"
#include "platform/crypto/CryptoError.h"
#include "platform/crypto/SecretStore.h"
#include "platform/firebird/Database.h"
#include "platform/os/SettingsStore.h"

#include <QDir>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <algorithm>

namespace OturumAyarlari {

namespace {

QString S(const char16_t* t) {
    return QString::fromUtf16(t);
}

// The running key of the earlier versions' location-password scrambling.
constexpr uint16_t KonumAnahtarBaslangici = 0x4B56;
constexpr uint16_t KonumAnahtarCarpani = 52845;
constexpr uint16_t KonumAnahtarEki = 22719;

const char16_t* const EskiKlasorDegerleri[] = {u"Yerel Yol", u"Konum 2", u"Konum 3"};

bool HexMetinMi(const QString& t) {
    if (t.isEmpty()) return false;
    for (QChar c : t)
        if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f'))) return false;
    return true;
}

} // namespace

QString ProgramAnahtari() {
    return QStringLiteral("SOFTWARE\\Belvoran\\Kavlor Set");
}
QString OturumAyarlariAnahtari() {
    return ProgramAnahtari() + QStringLiteral("\\Oturum Ayarları");
}
QString VeritabanlariAnahtari() {
    return OturumAyarlariAnahtari() + QStringLiteral("\\Veritabanları");
}
QString OturumBilgisiAnahtari() {
    return ProgramAnahtari() + QStringLiteral("\\Oturum Bilgisi");
}

QStringList KonumAlanlari(const QString& Tanim) {
    QStringList alanlar = Tanim.split(QLatin1Char('|'), Qt::KeepEmptyParts);
    for (QString& a : alanlar)
        a = a.trimmed();
    while (alanlar.size() < 5)
        alanlar << QString();
    return alanlar;
}

void KonumTanimiAyristir(const QString& Tanim, TKlasorOzellikleri& Sonuc) {
    Sonuc = TKlasorOzellikleri();
    const QStringList a = KonumAlanlari(Tanim);
    Sonuc.TamYol = a[0];
    // The same reading as the connection and the backup make of the folder text.
    const fb::Location l = fb::ParseLocation(a[0]);
    Sonuc.Yol = l.Path;
    if (l.IsLocal()) {
        Sonuc.BaglantiTuru = 0;
    } else {
        const QString sunucu = l.ServerAddress();
        if (sunucu.count(QLatin1Char('.')) == 3)
            Sonuc.Ip = sunucu;
        else
            Sonuc.BilgisayarAdi = sunucu;
        Sonuc.BaglantiTuru = Sonuc.BilgisayarAdi.isEmpty() ? 1 : 2;
    }
    Sonuc.KullaniciKodu = a[1];
    Sonuc.Parola = a[2];
    Sonuc.Varsayilan = a[3].toUpper() == QLatin1String("E");
    Sonuc.VarsayilanFirmaKodu = a[4];
}

QString KonumKlasoru(const QString& Tanim) {
    return KonumAlanlari(Tanim)[0];
}

QString KonumParolasiCoz(const QString& Metin) {
    const QString t = Metin.toUpper();
    QByteArray cikti;
    uint16_t anahtar = KonumAnahtarBaslangici;
    for (int i = 0; i + 1 < t.size(); i += 2) {
        bool ok = false;
        const int b = t.mid(i, 2).toInt(&ok, 16);
        if (!ok) break;
        cikti.append(char(uint8_t(b) ^ uint8_t(anahtar >> 8)));
        anahtar = uint16_t((anahtar + uint8_t(b)) * KonumAnahtarCarpani + KonumAnahtarEki);
    }
    return QString::fromUtf8(cikti);
}

QString KonumParolasiKaristir(const QString& Parola) {
    QString cikti;
    uint16_t anahtar = KonumAnahtarBaslangici;
    for (char c : Parola.toUtf8()) {
        const uint8_t b = uint8_t(c) ^ uint8_t(anahtar >> 8);
        cikti += QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
        anahtar = uint16_t((anahtar + b) * KonumAnahtarCarpani + KonumAnahtarEki);
    }
    return cikti;
}

QString KonumParolasiSakla(const QString& Parola, const crypto::SecretStore& Kasa) {
    if (Parola.isEmpty()) return QString();
    return Kasa.protect(Parola);
}

QString KonumParolasiAc(const QString& Alan, const crypto::SecretStore& Kasa) {
    if (Alan.isEmpty()) return QString();
    if (crypto::SecretStore::isProtected(Alan)) {
        try {
            return Kasa.unprotect(Alan).value_or(QString());
        } catch (const crypto::CryptoError&) {
            return QString();
        }
    }
    if (HexMetinMi(Alan)) return KonumParolasiCoz(Alan);
    return QString();
}

int TOturumAyarlari::VarsayilanKonum() const {
    int sonuc = -1;
    for (int i = 0; i < Konumlar.size(); ++i)
        if (Konumlar[i].Varsayilan) sonuc = i;
    return sonuc;
}

TOturumAyarlari Oku(os::SettingsStore& Depo, const crypto::SecretStore& Kasa,
                    const QString& VarsayilanKlasor) {
    TOturumAyarlari s;
    const QString ayar = OturumAyarlariAnahtari();
    const QString bilgi = OturumBilgisiAnahtari();
    if (Depo.readBool(bilgi, QStringLiteral("Hatırla")).value_or(false)) {
        s.HatirlananKullanici = Depo.readString(bilgi, QStringLiteral("Kullanıcı No.")).value_or(QString());
        s.HatirlananParola = QString::fromUtf8(Sifreleyici::SifreCoz(
            Depo.readString(bilgi, QStringLiteral("Parola")).value_or(QString()).toUtf8()));
    }
    s.YerelBelgelerimKlasoru = DegerOku(Depo, YerelBelgelerimKlasoruDegeri);
    s.OrtakBelgelerimKlasoru = DegerOku(Depo, OrtakBelgelerimKlasoruDegeri);
    s.YedeklemeKlasoru = DegerOku(Depo, YedeklemeKlasoruDegeri);
    s.YedeklemeGunSayisi = std::clamp(Depo.readInteger(ayar, S(YedeklemeGunSayisiDegeri)).value_or(0), 0, 30);

    // Data folders of earlier versions become definitions once.
    bool eskiVar = false;
    for (int i = 0; i < 3; ++i) {
        const QString eski = Depo.readString(ayar, S(EskiKlasorDegerleri[i])).value_or(QString()).trimmed();
        if (eski.isEmpty()) continue;
        eskiVar = true;
        const QString tanim =
            QStringList{eski, s.HatirlananKullanici, KonumParolasiSakla(s.HatirlananParola, Kasa),
                        i == 0 ? QStringLiteral("E") : QStringLiteral("H")}
                .join(QLatin1Char('|'));
        Depo.writeString(VeritabanlariAnahtari(), QStringLiteral("Adsız Veritabanı %1").arg(i + 1), tanim);
    }
    if (eskiVar) {
        for (const char16_t* ad : EskiKlasorDegerleri)
            Depo.deleteValue(ayar, S(ad));
        // The remembered password now lives protected in the definitions; its scrambled copy goes.
        Depo.deleteValue(bilgi, QStringLiteral("Parola"));
    }

    // The program's own login needs a password of its own on a server: made once, kept protected.
    if (DegerOku(Depo, FirebirdKullanicisiDegeri).trimmed().isEmpty() &&
        DegerOku(Depo, FirebirdParolasiDegeri).isEmpty()) {
        QByteArray rastgele(16, Qt::Uninitialized);
        QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(rastgele.data()),
                                              rastgele.size() / int(sizeof(quint32)));
        Depo.writeString(ayar, S(FirebirdParolasiDegeri),
                         Kasa.protect(QString::fromLatin1(rastgele.toBase64(
                             QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals))));
    }
    if (Depo.valueNames(VeritabanlariAnahtari()).isEmpty())
        Depo.writeString(VeritabanlariAnahtari(), S(YerelVeritabaniAdi),
                         VarsayilanKlasor + QStringLiteral("|||E|"));
    s.Yazilamadi = !Depo.sync();

    for (const QString& ad : Depo.valueNames(VeritabanlariAnahtari())) {
        TKlasorOzellikleri o;
        KonumTanimiAyristir(Depo.readString(VeritabanlariAnahtari(), ad).value_or(QString()), o);
        TVeriKonumu k;
        k.Ad = ad;
        k.Klasor = o.TamYol;
        k.KullaniciKodu = o.KullaniciKodu;
        k.Parola = KonumParolasiAc(o.Parola, Kasa);
        k.Varsayilan = o.Varsayilan;
        k.FirmaYili = o.VarsayilanFirmaKodu;
        s.Konumlar << k;
    }
    return s;
}

bool Yaz(os::SettingsStore& Depo, const crypto::SecretStore& Kasa, const TOturumAyarlari& Ayarlar) {
    Depo.deleteKey(VeritabanlariAnahtari());
    for (const TVeriKonumu& k : Ayarlar.Konumlar) {
        const bool kullaniciVar = !k.KullaniciKodu.trimmed().isEmpty();
        const QString tanim =
            QStringList{k.Klasor, k.KullaniciKodu,
                        kullaniciVar ? KonumParolasiSakla(k.Parola, Kasa) : QString(),
                        k.Varsayilan ? QStringLiteral("E") : QStringLiteral("H"), k.FirmaYili}
                .join(QLatin1Char('|'));
        Depo.writeString(VeritabanlariAnahtari(), k.Ad, tanim);
    }
    const QString ayar = OturumAyarlariAnahtari();
    Depo.writeString(ayar, S(YerelBelgelerimKlasoruDegeri), Ayarlar.YerelBelgelerimKlasoru);
    Depo.writeString(ayar, S(OrtakBelgelerimKlasoruDegeri), Ayarlar.OrtakBelgelerimKlasoru);
    Depo.writeString(ayar, S(YedeklemeKlasoruDegeri), Ayarlar.YedeklemeKlasoru);
    Depo.writeInteger(ayar, S(YedeklemeGunSayisiDegeri), Ayarlar.YedeklemeGunSayisi);
    return Depo.sync();
}

bool VeriKlasoruDenetle(const QString& Klasor, QString& Sonuc, QString* Hata) {
    const auto ret = [&](const QString& m) {
        if (Hata) *Hata = m;
        return false;
    };
    const QString metin = Klasor.trimmed();
    const fb::Location l = fb::ParseLocation(metin);
    const QString yol = l.Path.trimmed();
    const QString onek = l.IsLocal() || !metin.endsWith(l.Path) ? QString() : metin.chopped(l.Path.size());
    if (yol.isEmpty()) return ret(QStringLiteral("Veri klasörünün yolu yazılmamış."));
    static const QRegularExpression surucu(QStringLiteral("^[A-Za-z]:[\\\\/]"));
    const bool tamYol =
        yol.startsWith(u'/') || yol.startsWith(QStringLiteral("\\\\")) || surucu.match(yol).hasMatch();
    if (!tamYol)
        return ret(QStringLiteral("Veri klasörünün yolu tam olmalıdır (kök klasörden başlamalıdır, örneğin "
                                  "/home/kullanici/veri): \"%1\" göreli bir yol.")
                       .arg(yol));
    QString temiz = yol;
    bool cozuldu = false;
    const QStringList parcalar = yol.split(QRegularExpression(QStringLiteral("[\\\\/]")), Qt::SkipEmptyParts);
    if (parcalar.contains(QStringLiteral("..")) || parcalar.contains(QStringLiteral("."))) {
        if (yol.contains(u'\\'))
            return ret(QStringLiteral("Veri klasörünün yolunda \".\" ya da \"..\" olamaz: \"%1\".").arg(yol));
        temiz = QDir::cleanPath(yol);
        cozuldu = true;
    }
    QString kok = temiz;
    while (kok.size() > 1 && (kok.endsWith(u'/') || kok.endsWith(u'\\')))
        kok.chop(1);
    static const QRegularExpression surucuKoku(QStringLiteral("^[A-Za-z]:[\\\\/]?$"));
    if (kok == QStringLiteral("/") || surucuKoku.match(kok).hasMatch())
        return ret(QStringLiteral("Veri klasörü dosya sisteminin kökü (\"%1\") olamaz; altında bir klasör "
                                  "seçiniz.")
                       .arg(kok));
    Sonuc = cozuldu ? onek + temiz : metin;
    return true;
}

bool KonumAdiKullaniliyor(const QList<TVeriKonumu>& Konumlar, const QString& Ad, int Haric) {
    for (int i = 0; i < Konumlar.size(); ++i)
        if (i != Haric && Konumlar[i].Ad.trimmed().compare(Ad.trimmed(), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

TDateTime SonYedeklemeTarihi(const os::SettingsStore& Depo, const QString& FirmaKodu) {
    return Depo.readDateTime(OturumAyarlariAnahtari(), S(SonYedeklemeTarihiOneki) + FirmaKodu)
        .value_or(TDateTime());
}
bool SonYedeklemeTarihiniYaz(os::SettingsStore& Depo, const QString& FirmaKodu, TDateTime Tarih) {
    Depo.writeDateTime(OturumAyarlariAnahtari(), S(SonYedeklemeTarihiOneki) + FirmaKodu, Tarih);
    return Depo.sync();
}
int FirmaVeritabaniVersiyonu(const os::SettingsStore& Depo, const QString& FirmaKodu) {
    return Depo.readInteger(OturumAyarlariAnahtari(), S(VeritabaniVersiyonuOneki) + FirmaKodu).value_or(0);
}
// The login writes these two at every entry; a value the store already holds is not written again,
// since each write syncs the whole file to the disk.
bool FirmaVeritabaniVersiyonunuYaz(os::SettingsStore& Depo, const QString& FirmaKodu, int Versiyon) {
    if (Depo.readInteger(OturumAyarlariAnahtari(), S(VeritabaniVersiyonuOneki) + FirmaKodu) == Versiyon)
        return true;
    Depo.writeInteger(OturumAyarlariAnahtari(), S(VeritabaniVersiyonuOneki) + FirmaKodu, Versiyon);
    return Depo.sync();
}

bool IletisimPortuOku(const os::SettingsStore& Depo) {
    return Depo.readBool(OturumAyarlariAnahtari(), S(IletisimPortuDegeri)).value_or(true);
}
bool IletisimPortuYaz(os::SettingsStore& Depo, bool Deger) {
    if (Depo.readBool(OturumAyarlariAnahtari(), S(IletisimPortuDegeri)) == Deger) return true;
    Depo.writeBool(OturumAyarlariAnahtari(), S(IletisimPortuDegeri), Deger);
    return Depo.sync();
}

QString DegerOku(const os::SettingsStore& Depo, const char16_t* Ad, const QString& Varsayilan) {
    return Depo.readString(OturumAyarlariAnahtari(), S(Ad)).value_or(Varsayilan);
}

QString FirebirdKullanicisi(const os::SettingsStore& Depo) {
    const QString k = DegerOku(Depo, FirebirdKullanicisiDegeri).trimmed();
    return k.isEmpty() ? QString::fromLatin1(UygulamaKullanicisiVarsayilan) : k;
}

QString KayitliFirebirdParolasi(const os::SettingsStore& Depo, const crypto::SecretStore& Kasa) {
    const QString saklanan = DegerOku(Depo, FirebirdParolasiDegeri);
    if (saklanan.isEmpty() || !crypto::SecretStore::isProtected(saklanan))
        return saklanan; // clear text of an earlier version: protected at the next save
    try {
        return Kasa.unprotect(saklanan).value_or(QString());
    } catch (const crypto::CryptoError&) {
        return QString();
    }
}

QString FirebirdParolasi(const os::SettingsStore& Depo, const crypto::SecretStore& Kasa) {
    if (!DegerOku(Depo, FirebirdParolasiDegeri).isEmpty()) return KayitliFirebirdParolasi(Depo, Kasa);
    if (UygulamaKullanicisiAyri(Depo)) return QString(); // the administrator's is not this login's
    return QProcessEnvironment::systemEnvironment().value(QStringLiteral("KAVLOR_FB_ADMIN_PASSWORD"));
}

bool FirebirdParolasiniYaz(os::SettingsStore& Depo, const crypto::SecretStore& Kasa, const QString& Parola) {
    Depo.writeString(OturumAyarlariAnahtari(), S(FirebirdParolasiDegeri),
                     Parola.isEmpty() ? QString() : Kasa.protect(Parola));
    return Depo.sync();
}

namespace {
QString KorunanOku(const os::SettingsStore& Depo, const crypto::SecretStore& Kasa, const char16_t* Ad) {
    const QString saklanan = DegerOku(Depo, Ad);
    if (saklanan.isEmpty() || !crypto::SecretStore::isProtected(saklanan)) return saklanan;
    try {
        return Kasa.unprotect(saklanan).value_or(QString());
    } catch (const crypto::CryptoError&) {
        return QString();
    }
}
} // namespace

QString FirebirdYoneticiKullanicisi(const os::SettingsStore& Depo) {
    const QString k = DegerOku(Depo, FirebirdYoneticiKullanicisiDegeri).trimmed();
    return k.isEmpty() ? QStringLiteral("SYSDBA") : k;
}

QString KayitliFirebirdYoneticiParolasi(const os::SettingsStore& Depo, const crypto::SecretStore& Kasa) {
    return KorunanOku(Depo, Kasa, FirebirdYoneticiParolasiDegeri);
}

QString FirebirdYoneticiParolasi(const os::SettingsStore& Depo, const crypto::SecretStore& Kasa) {
    if (!DegerOku(Depo, FirebirdYoneticiParolasiDegeri).isEmpty())
        return KayitliFirebirdYoneticiParolasi(Depo, Kasa);
    // The workstation's own login is the administrator's: its password, as it always was.
    if (!UygulamaKullanicisiAyri(Depo)) return FirebirdParolasi(Depo, Kasa);
    return QProcessEnvironment::systemEnvironment().value(QStringLiteral("KAVLOR_FB_ADMIN_PASSWORD"));
}

bool FirebirdYoneticiParolasiniYaz(os::SettingsStore& Depo, const crypto::SecretStore& Kasa,
                                   const QString& Parola) {
    Depo.writeString(OturumAyarlariAnahtari(), S(FirebirdYoneticiParolasiDegeri),
                     Parola.isEmpty() ? QString() : Kasa.protect(Parola));
    return Depo.sync();
}

bool UygulamaKullanicisiAyri(const os::SettingsStore& Depo) {
    return FirebirdKullanicisi(Depo).compare(FirebirdYoneticiKullanicisi(Depo), Qt::CaseInsensitive) != 0;
}

} // namespace OturumAyarlari
