#include "modules/finance/KurIndirme.h"

#include "platform/firebird/Database.h"

#include <algorithm>

namespace KurIndirme {

using namespace OrtakIslemler;

namespace {

// Requests to the rates server at once during a download: two keep ahead of the storing (a
// request takes about as long as storing a day) and ask the server little.
constexpr int kAyniAndaIstek = 2;

QString GunHataMetni(TMerkezBankasiSorguSonucu Sonuc, const QString& Neden) {
    switch (Sonuc) {
    case dssInternetYok:
        return QStringLiteral(
            "Merkez Bankası sunucusuna bağlanılamadı. İnternet bağlantınızı kontrol ediniz.");
    case dssSayfaBulunamadi:
        return QStringLiteral("Seçtiğiniz tarihe ilişkin yayınlanmış döviz kuru bulunamadı !");
    default:
        return Neden.isEmpty() ? QStringLiteral("Döviz kurları alınamadı.") : Neden;
    }
}

} // namespace

TKurIndirmeSonucu KurlariIndir(fb::Database& Db, const QDate& Ilk, const QDate& Son,
                               const TIlerleme& Ilerleme, const std::atomic<bool>* Iptal) {
    TKurIndirmeSonucu r;
    if (!Ilk.isValid() || !Son.isValid()) return r;
    // Rates of a day to come are not published yet.
    const QDate son = std::min(Son, QDate::currentDate());
    if (son < Ilk) return r;
    r.Toplam = int(Ilk.daysTo(son)) + 1;
    // Each day's file is asked for once in the whole range (a weekend's days and the Monday step
    // back to the same Friday), the files of the days ahead while the days before are stored.
    TBultenHafizasi hafiza;
    QList<QDate> dosyalar{Ilk.addDays(-1)};
    // A first day after a weekend steps back to the Friday before: no bulletin is published on a
    // Saturday or a Sunday, so those files are asked for at once too.
    for (QDate gun = Ilk.addDays(-1); gun.dayOfWeek() > 5;) {
        gun = gun.addDays(-1);
        dosyalar << gun;
    }
    for (QDate gun = Ilk; gun < son; gun = gun.addDays(1))
        dosyalar << gun;
    hafiza.OnceAl(dosyalar, kAyniAndaIstek, Iptal);
    TMerkezBankasiDovizKurlari okuyucu;
    okuyucu.HafizaKullan(&hafiza);
    int yapilan = 0;
    for (QDate gun = Ilk; gun <= son; gun = gun.addDays(1), ++yapilan) {
        if ((Iptal && Iptal->load()) || (Ilerleme && !Ilerleme(yapilan, r.Toplam, gun))) {
            r.IptalEdildi = true;
            break;
        }
        const TMerkezBankasiSorguSonucu s = okuyucu.Al(gun, 20, Iptal);
        if (Iptal && Iptal->load()) {
            r.IptalEdildi = true;
            break;
        }
        if (s != dssBasarili || okuyucu.DovizSayisi() == 0) {
            r.Hatalar << TGunHatasi{gun, s, GunHataMetni(s, okuyucu.HataMetni())};
            // Without a connection no later day can do better.
            if (s == dssInternetYok) break;
            continue;
        }
        try {
            KurlariKaydet(Db, gun, okuyucu.Bulten(), true);
            ++r.Kaydedilen;
        } catch (const std::exception& e) {
            r.Hatalar << TGunHatasi{gun, dssDigerHata, QString::fromUtf8(e.what())};
        }
    }
    if (Ilerleme && !r.IptalEdildi) Ilerleme(r.Toplam, r.Toplam, son);
    return r;
}

TKurIndirmeSonucu AyinKurlariniIndir(fb::Database& Db, int Yil, int Ay, const TIlerleme& Ilerleme,
                                     const std::atomic<bool>* Iptal) {
    const QDate ilk(Yil, Ay, 1);
    return KurlariIndir(Db, ilk, ilk.addMonths(1).addDays(-1), Ilerleme, Iptal);
}

TKurIndirmeSonucu YilinKurlariniIndir(fb::Database& Db, int Yil, const TIlerleme& Ilerleme,
                                      const std::atomic<bool>* Iptal) {
    return KurlariIndir(Db, QDate(Yil, 1, 1), QDate(Yil, 12, 31), Ilerleme, Iptal);
}

QString SonucMetni(const TKurIndirmeSonucu& Sonuc) {
    if (Sonuc.Hatalar.isEmpty() && !Sonuc.IptalEdildi) return {};
    QStringList satirlar;
    if (Sonuc.IptalEdildi)
        satirlar
            << QStringLiteral("İndirme iptal edildi; %1 günün kurları kaydedildi.").arg(Sonuc.Kaydedilen);
    for (const TGunHatasi& h : Sonuc.Hatalar)
        satirlar << h.Tarih.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" : ") + h.Metin;
    return satirlar.join(u'\n');
}

} // namespace KurIndirme
