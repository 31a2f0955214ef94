#include "core/db/VeriKatmani.h"
#include "core/db/MetaVeriOnbellegi.h"
#include "core/lib/KitaplikOturum.h"
#include "core/schema/SQLIzleyicisiArayuzu.h"
#include "core/schema/VeriMesajlariArayuzu.h"
#include "core/schema/VeriTasarimi.h"
#include "platform/firebird/Database.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QMutex>
#include <QThread>
#include <QtDebug>
#include <exception>

namespace MurvaDB {

int32_t ThreadKullanimSayaci = 0;
int32_t ThreadBeklemeAraligi = 100;
int32_t RestThreadKullanimSayaci = 0;
int32_t RestThreadBeklemeAraligi = 100;
std::unique_ptr<TKullaniciBilgisi> AktifKullanici = std::make_unique<TKullaniciBilgisi>();

namespace {
QMutex gThreadAdiKilidi;
QString gSonThreadAdi;
} // namespace

void ThreadKullanimiBaslat() {
    ++ThreadKullanimSayaci;
}

void ThreadKullanimiBitir() {
    --ThreadKullanimSayaci;
    if (ThreadKullanimSayaci < 0) ThreadKullanimSayaci = 0;
}

bool ThreadKullanilsin(bool Thread) {
    return Thread || ThreadKullanimSayaci > 0;
}

QString SonThreadAdi() {
    QMutexLocker k(&gThreadAdiKilidi);
    return gSonThreadAdi;
}

void ThreadIleCalistir(const QString& Onek, const std::function<void()>& Is) {
    const QString ad = Onek + QString::number(QDateTime::currentMSecsSinceEpoch());
    {
        QMutexLocker k(&gThreadAdiKilidi);
        gSonThreadAdi = ad;
    }
    std::exception_ptr hata;
    std::unique_ptr<QThread> is(QThread::create([&] {
        try {
            Is();
        } catch (...) {
            hata = std::current_exception();
        }
    }));
    is->setObjectName(ad);
    QCoreApplication* app = QCoreApplication::instance();
    if (app && QThread::currentThread() == app->thread()) {
        // The window thread keeps handling its events until the worker says it has finished.
        QEventLoop bekle;
        QObject::connect(is.get(), &QThread::finished, &bekle, &QEventLoop::quit, Qt::QueuedConnection);
        is->start();
        bekle.exec();
    } else {
        is->start();
    }
    is->wait();
    if (hata) std::rethrow_exception(hata);
}

std::function<void(const std::function<void()>&)> IsciIleCalistirici(const QString& Onek) {
    return [Onek](const std::function<void()>& Is) { ThreadIleCalistir(Onek, Is); };
}

OrtakIslemler::TSQLIzleyicisiArayuzu& SonSQLKaydi() {
    struct TSonSQLKaydi final : OrtakIslemler::TSQLIzleyicisiArayuzu {
        void SQLCalisacak(const QString& SQL) override { Kitaplik::Oturum().SonSQLMetni = SQL; }
    };
    static TSonSQLKaydi k;
    return k;
}

void DuzMesaj(const QString& Metin) {
    VeriTasarimi::VeriMesajlari().DuzMesaj(Metin);
}

namespace {

// Opens and closes a design's connection on the Firebird layer.
class TFirebirdBaglantiKatmani final : public VeriTasarimi::IVeriTasarimiBaglantisi {
public:
    void Ac(VeriTasarimi::TVeriTAsarimi& Tasarim) override {
        fb::Database* db = Veritabani(Tasarim);
        MetaVeriOnbellegi::Temizle(db);
        db->Open();
    }
    void Kapat(VeriTasarimi::TVeriTAsarimi& Tasarim) override {
        fb::Database* db = Veritabani(Tasarim);
        MetaVeriOnbellegi::Temizle(db);
        db->Close();
    }
    bool Bagli(const VeriTasarimi::TVeriTAsarimi& Tasarim) const override {
        if (Tasarim.DatabaseTipi() == 2) return false;
        fb::Database* db =
            Tasarim.DatabaseTipi() == 1 ? Tasarim.GetDefaultFDConnection() : Tasarim.GetDefaultDatabase();
        return db && db->Connected();
    }

private:
    static fb::Database* Veritabani(const VeriTasarimi::TVeriTAsarimi& Tasarim) {
        if (Tasarim.DatabaseTipi() == 2)
            throw EVeriKatmaniHatasi(
                QStringLiteral("Uygulama sunucusu bağlantısı bu sürümde kullanılamıyor."));
        fb::Database* db =
            Tasarim.DatabaseTipi() == 1 ? Tasarim.GetDefaultFDConnection() : Tasarim.GetDefaultDatabase();
        if (!db)
            throw EVeriKatmaniHatasi(QStringLiteral("Veri tasarımına bir veritabanı bağlantısı atanmamış."));
        return db;
    }
};

TFirebirdBaglantiKatmani gBaglantiKatmani;

} // namespace

void VeriKatmaniniBaslat() {
    VeriTasarimi::VarsayilanVeriTasarimi = nullptr;
    AktifKullanici = std::make_unique<TKullaniciBilgisi>();
    ThreadKullanimSayaci = 0;
    ThreadBeklemeAraligi = 100;
    RestThreadKullanimSayaci = 0;
    RestThreadBeklemeAraligi = 100;
    VeriTasarimi::BaglantiKatmani = &gBaglantiKatmani;
}

void VeriKatmaniniKapat() {
    Kitaplik::Oturum().SonSQLMetni.clear();
}

} // namespace MurvaDB
