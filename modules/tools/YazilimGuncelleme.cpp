#include "modules/tools/YazilimGuncelleme.h"

#include "core/lib/KitaplikOturumAyarlari.h"
#include "platform/net/HttpClient.h"
#include "platform/os/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QUrl>
#include <openssl/evp.h>
#include <openssl/pem.h>

QString TGuncellemeIndeksi::Adres() const {
    return TemelAdres.endsWith(QLatin1Char('/')) ? TemelAdres + DosyaAdi
                                                 : TemelAdres + QLatin1Char('/') + DosyaAdi;
}

std::optional<TGuncellemeIndeksi> GuncellemeIndeksiniCoz(const QByteArray& Metin,
                                                         const TGuncellemeAyarlari& Ayarlar) {
    TGuncellemeIndeksi i;
    for (const QString& satir : QString::fromUtf8(Metin).split(QLatin1Char('\n'))) {
        QStringList p = satir.split(QLatin1Char('='));
        for (QString& s : p)
            s = s.trimmed();
        p.removeAll(QString());
        if (p.size() != 2) continue;
        if (p[0] == Ayarlar.DosyaAdiAnahtari) i.DosyaAdi = p[1];
        if (p[0] == Ayarlar.AdresAnahtari) i.TemelAdres = p[1];
        if (!i.DosyaAdi.isEmpty() && !i.TemelAdres.isEmpty()) return i;
    }
    return std::nullopt;
}

bool ImzaDogrula(const QByteArray& Veri, const QByteArray& Imza, const QByteArray& AnahtarPem) {
    if (AnahtarPem.isEmpty() || Imza.isEmpty()) return false;
    BIO* bio = BIO_new_mem_buf(AnahtarPem.constData(), int(AnahtarPem.size()));
    EVP_PKEY* anahtar = PEM_read_bio_PUBKEY(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    if (!anahtar) return false;
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    const bool tamam =
        EVP_DigestVerifyInit(ctx, nullptr, EVP_sha256(), nullptr, anahtar) == 1 &&
        EVP_DigestVerify(ctx, reinterpret_cast<const unsigned char*>(Imza.constData()), size_t(Imza.size()),
                         reinterpret_cast<const unsigned char*>(Veri.constData()), size_t(Veri.size())) == 1;
    EVP_MD_CTX_free(ctx);
    EVP_PKEY_free(anahtar);
    return tamam;
}

namespace {

net::HttpReply Getir(const QString& Adres, const TGuncellemeAyarlari& Ayarlar,
                     const std::atomic<bool>* Iptal = nullptr,
                     std::function<void(int64_t, int64_t)> Ilerleme = {}) {
    net::HttpRequest q;
    q.Cancel = Iptal;
    q.Progress = std::move(Ilerleme);
    q.Url = QUrl(Adres).toEncoded();
    q.HttpsOnly = true; // the index, the file and its signature never travel in the clear
    q.CaFile = Ayarlar.CaDosyasi;
    q.TimeoutMs = 30 * 60 * 1000;
    return net::Send(q);
}

} // namespace

bool TYazilimGuncelleyici::GuncellemeyiIndir() {
    Durum = QStringLiteral("Lütfen bekleyin bağlantı kuruluyor...");
    DosyaDurumu = 0;
    Iptal = false;
    std::optional<TGuncellemeIndeksi> indeks;
    try {
        const net::HttpReply r = Getir(fAyarlar.IndeksAdresi, fAyarlar);
        if (r.Status == 200) indeks = GuncellemeIndeksiniCoz(r.Body, fAyarlar);
    } catch (const net::HttpError&) {
    }
    if (!indeks) {
        Durum = QStringLiteral("Sunucuya erişim sağlanamadı, lütfen internet bağlantınızı kontrol edin.");
        return false;
    }
    // Only the last part of the name counts: the index cannot place the file elsewhere.
    const QString ad = QFileInfo(indeks->DosyaAdi).fileName();
    const QString klasor = fAyarlar.HedefKlasor.isEmpty() ? QDir::tempPath() : fAyarlar.HedefKlasor;
    IndirilenExe = QDir(klasor).filePath(ad);
    net::HttpReply dosya, imza;
    try {
        dosya = Getir(indeks->Adres(), fAyarlar, &Iptal, Ilerleme);
        DosyaDurumu = dosya.Status;
        if (dosya.Status == 200) imza = Getir(indeks->Adres() + QStringLiteral(".sig"), fAyarlar, &Iptal);
    } catch (const net::HttpError& e) {
        Durum = e.failure() == net::HttpFailure::Cancelled
                    ? QStringLiteral("İndirme işlemi iptal edildi.")
                    : QStringLiteral("İndirme işlemi başlatılamadı. \r\nHttpError:") + e.message();
        return false;
    }
    if (dosya.Status != 200) {
        Durum = QStringLiteral("Güncelleme işlemi tamamlanamadı.");
        return false;
    }
    QSaveFile f(IndirilenExe);
    if (!f.open(QIODevice::WriteOnly) || f.write(dosya.Body) != dosya.Body.size() || !f.commit()) {
        Durum = QStringLiteral("Güncelleme dosyası yazılamadı.");
        return false;
    }
    if (imza.Status != 200 || !ImzaDogrula(dosya.Body, imza.Body, fAyarlar.ImzaAnahtari)) {
        QFile::remove(IndirilenExe);
        Durum =
            QStringLiteral("İndirilen güncelleme dosyasının imzası doğrulanamadı; dosya silindi ve kurulum "
                           "başlatılmadı.");
        return false;
    }
    QFile::setPermissions(IndirilenExe, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const bool basladi = Baslat ? Baslat(IndirilenExe) : QProcess::startDetached(IndirilenExe, {});
    if (!basladi) Durum = QStringLiteral("Kurulum başlatılamadı.");
    return basladi;
}

TGuncellemeAyarlari GuncellemeAyarlariniOku(const os::SettingsStore& Depo) {
    const QString anahtar = Kitaplik::OturumAyarlariAnahtari();
    const auto oku = [&](const char* Ad) {
        return Depo.readString(anahtar, QString::fromLatin1(Ad)).value_or(QString()).trimmed();
    };
    TGuncellemeAyarlari a;
    a.IndeksAdresi = oku("GuncellemeIndeksAdresi");
    a.ImzaAnahtari = oku("GuncellemeImzaAnahtari").toUtf8();
    a.CaDosyasi = oku("GuncellemeSertifikaDosyasi");
    return a;
}
