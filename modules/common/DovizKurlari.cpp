#include "modules/common/DovizKurlari.h"

#include "core/db/KitaplikCari.h"
#include "core/db/KitaplikSorgu.h"
#include "core/lib/KitaplikIslemDurumu.h"
#include "core/lib/KitaplikOturumAyarlari.h"
#include "core/lib/Numaralandirmalar.h"
#include "core/lib/ProgramAyarlari.h"
#include "core/schema/OrtakIslemler.h"
#include "modules/common/AlanOkuma.h"
#include "modules/common/KayitIslemi.h"
#include "modules/common/SorguKapsami.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/net/HttpClient.h"
#include "platform/os/SettingsStore.h"
#include "platform/xml/XmlReader.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QMutex>
#include <QThread>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace OrtakIslemler {

namespace {

constexpr int KurKilitAlani = 3000; // the turn of storing rates

// The bulletin as its elements come, read without a tree: the root's name and attributes, then
// for each currency under it its attributes and the text of the first of each element it carries.
class TBultenOlaylari : public xml::EventHandler {
public:
    enum { Isim, Unit, ForexBuying, ForexSelling, BanknoteBuying, BanknoteSelling, Adet };
    struct TDoviz {
        std::optional<QByteArray> Kod, CurrencyCode;
        QByteArray Deger[Adet];
        bool Bulundu[Adet] = {};
    };
    QByteArray KokAdi;
    std::optional<QByteArray> Tarih, Date, BultenNo;
    std::vector<TDoviz> Dovizler;

    void StartElement(const char* Ad, const Attribute* Nitelikler, int Sayi) override {
        ++fDerinlik;
        if (fDerinlik == 1) {
            KokAdi = Ad;
            Tarih = Nitelik(Nitelikler, Sayi, "Tarih");
            Date = Nitelik(Nitelikler, Sayi, "Date");
            BultenNo = Nitelik(Nitelikler, Sayi, "Bulten_No");
        } else if (fDerinlik == 2) {
            fDovizde = std::strcmp(Ad, "Currency") == 0;
            if (fDovizde)
                Dovizler.push_back(
                    {Nitelik(Nitelikler, Sayi, "Kod"), Nitelik(Nitelikler, Sayi, "CurrencyCode"), {}, {}});
        } else if (fDerinlik == 3 && fDovizde) {
            static const char* const Adlar[Adet] = {"Isim",         "Unit",           "ForexBuying",
                                                    "ForexSelling", "BanknoteBuying", "BanknoteSelling"};
            TDoviz& d = Dovizler.back();
            for (int i = 0; i < Adet; ++i) {
                if (d.Bulundu[i] || std::strcmp(Ad, Adlar[i]) != 0) continue;
                d.Bulundu[i] = true;
                fToplanan = &d.Deger[i];
                break;
            }
        }
    }
    void EndElement() override {
        if (fDerinlik == 3) fToplanan = nullptr;
        if (fDerinlik == 2) fDovizde = false;
        --fDerinlik;
    }
    // Every text under the element, as its content reads.
    void Characters(const char* Metin, int Uzunluk) override {
        if (fToplanan) fToplanan->append(Metin, Uzunluk);
    }

private:
    static std::optional<QByteArray> Nitelik(const Attribute* Nitelikler, int Sayi, const char* Ad) {
        for (int i = 0; i < Sayi; ++i)
            if (std::strcmp(Nitelikler[i].Name, Ad) == 0) return Nitelikler[i].Value();
        return std::nullopt;
    }
    int fDerinlik = 0;
    bool fDovizde = false;
    QByteArray* fToplanan = nullptr;
};

QString NitelikMetni(const std::optional<QByteArray>& M) {
    return M ? QString::fromUtf8(*M) : QString();
}

Currency KurMetni(const QString& Kod, const char* Alan, QString Metin) {
    Metin = Metin.trimmed();
    if (Metin.isEmpty()) return Currency();
    Metin.remove(u','); // thousands separator
    const std::optional<Currency> c = Currency::tryParse(Metin, u'.');
    if (!c)
        throw EKurBulteniHatali(
            QStringLiteral("Merkez Bankası kur dosyasında %1 dövizinin %2 değeri (\"%3\") "
                           "sayı değil; kurlar kaydedilmedi.")
                .arg(Kod, QString::fromLatin1(Alan), Metin));
    return *c;
}

uint16_t BirimMetni(QString Metin) {
    Metin = Metin.trimmed();
    bool ok = false;
    int v = Metin.toInt(&ok);
    if (!ok) {
        QString rakam;
        for (QChar c : Metin)
            if (c.isDigit() || c == u'-') rakam += c;
        v = rakam.toInt(&ok);
    }
    return ok && v > 0 && v <= 65535 ? uint16_t(v) : uint16_t(0);
}

QMutex& AlinanlarKilidi() {
    static QMutex m;
    return m;
}
// What this run did about a date's rates: stored them, or failed so many times, the last at that
// moment.
struct TKurAlimi {
    bool Alindi = false;
    int Basarisiz = 0;
    std::chrono::steady_clock::time_point SonDeneme;
};
QHash<QString, TKurAlimi>& AlinanTarihler() {
    static QHash<QString, TKurAlimi> s;
    return s;
}
std::atomic<int> gYenidenDenemeAraligiMs{5 * 60 * 1000};
QString TarihAnahtari(fb::Database& Db, const QDate& Tarih) {
    return QString::number(quintptr(&Db)) + u'|' + Tarih.toString(Qt::ISODate);
}

std::atomic<int> gSistemKurCinsi{-1};

} // namespace

TMerkezBankasiBulteni MerkezBankasiBulteniOku(const QByteArray& Metin) {
    TBultenOlaylari olaylar;
    try {
        xml::ReadEvents(Metin, olaylar, {.MaxBytes = 4 * 1024 * 1024});
    } catch (const xml::XmlError& e) {
        throw EKurBulteniHatali(
            QStringLiteral("Merkez Bankası kur dosyası okunamadı; kurlar kaydedilmedi: %1").arg(e.message()));
    }
    if (olaylar.KokAdi != "Tarih_Date")
        throw EKurBulteniHatali(
            QStringLiteral("Gelen dosya Merkez Bankası kur dosyası değil; kurlar kaydedilmedi."));
    TMerkezBankasiBulteni b;
    const QString sorguTarihi = NitelikMetni(olaylar.Date);
    b.Tarih = QDate::fromString(NitelikMetni(olaylar.Tarih).trimmed(), QStringLiteral("dd.MM.yyyy"));
    if (!b.Tarih.isValid()) b.Tarih = QDate::fromString(sorguTarihi.trimmed(), QStringLiteral("MM/dd/yyyy"));
    if (!b.Tarih.isValid())
        throw EKurBulteniHatali(
            QStringLiteral("Merkez Bankası kur dosyasının tarihi okunamadı; kurlar kaydedilmedi."));
    b.BultenNo = NitelikMetni(olaylar.BultenNo);
    b.Dovizler.reserve(qsizetype(olaylar.Dovizler.size()));
    for (const TBultenOlaylari::TDoviz& o : olaylar.Dovizler) {
        TMerkezBankasiDovizBilgisi d;
        d.Kod = NitelikMetni(o.Kod).trimmed();
        if (d.Kod.isEmpty()) continue; // a currency without a code has nowhere to go
        d.SorguTarihi = sorguTarihi;
        const auto deger = [&](int i) { return QString::fromUtf8(o.Deger[i]); };
        d.DovizAdi = deger(TBultenOlaylari::Isim).trimmed();
        if (d.DovizAdi.isEmpty()) d.DovizAdi = d.Kod;
        d.DovizAdi_Ingilizce = NitelikMetni(o.CurrencyCode).trimmed();
        if (d.DovizAdi_Ingilizce.isEmpty()) d.DovizAdi_Ingilizce = d.Kod;
        d.Birim = BirimMetni(deger(TBultenOlaylari::Unit));
        d.Alis = KurMetni(d.Kod, "ForexBuying", deger(TBultenOlaylari::ForexBuying));
        d.Satis = KurMetni(d.Kod, "ForexSelling", deger(TBultenOlaylari::ForexSelling));
        d.EfektifAlis = KurMetni(d.Kod, "BanknoteBuying", deger(TBultenOlaylari::BanknoteBuying));
        d.EfektifSatis = KurMetni(d.Kod, "BanknoteSelling", deger(TBultenOlaylari::BanknoteSelling));
        b.Dovizler << d;
    }
    return b;
}

QString MerkezBankasiAdresiOku(const os::SettingsStore& Depo) {
    const std::optional<QString> s =
        Depo.readString(Kitaplik::OturumAyarlariAnahtari(), QString::fromUtf16(MerkezBankasiAdresiDegeri));
    return s && !s->trimmed().isEmpty() ? s->trimmed() : QString::fromUtf16(MerkezBankasiVarsayilanAdres);
}

TKurSunucusu& KurSunucusu() {
    static TKurSunucusu s;
    return s;
}

QByteArray TMerkezBankasiDovizKurlari::GunAdresi(const QString& TemelAdres, const QDate& Gun) {
    QString adres = TemelAdres.trimmed();
    if (!adres.endsWith(u'/')) adres += u'/';
    return (adres + QStringLiteral("kurlar/") + Gun.toString(QStringLiteral("yyyyMM")) + u'/' +
            Gun.toString(QStringLiteral("ddMMyyyy")) + QStringLiteral(".xml"))
        .toUtf8();
}

TMerkezBankasiSorguSonucu TMerkezBankasiDovizKurlari::DosyaAl(const TKurSunucusu& Sunucu, const QDate& Gun,
                                                              TMerkezBankasiBulteni& Bulten,
                                                              QString& HataMetni,
                                                              const std::atomic<bool>* Kes) {
    net::HttpRequest r;
    r.Url = GunAdresi(Sunucu.TemelAdres, Gun);
    r.ConnectTimeoutMs = std::max(1, std::min(10000, Sunucu.DenemeSuresiMs));
    r.TimeoutMs = std::max(1, Sunucu.DenemeSuresiMs);
    r.MaxReplyBytes = 4 * 1024 * 1024;
    r.CaFile = Sunucu.CaDosyasi;
    r.Headers << "Accept: application/xml, text/xml";
    r.Cancel = Kes;
    net::HttpReply cevap;
    try {
        cevap = net::Send(r);
    } catch (const net::HttpError& e) {
        HataMetni = e.message();
        switch (e.failure()) {
        case net::HttpFailure::HostNotFound:
        case net::HttpFailure::Refused:
            return dssInternetYok;
        default:
            return dssDigerHata;
        }
    }
    if (cevap.Status == 404) {
        HataMetni = QStringLiteral("Seçtiğiniz tarihe ilişkin yayınlanmış döviz kuru bulunamadı !");
        return dssSayfaBulunamadi;
    }
    if (cevap.Status != 200) {
        HataMetni = QStringLiteral("Merkez Bankası sunucusu %1 yanıtını verdi.").arg(cevap.Status);
        return dssDigerHata;
    }
    try {
        Bulten = MerkezBankasiBulteniOku(cevap.Body);
    } catch (const EKurBulteniHatali& e) {
        HataMetni = e.message();
        return dssDigerHata;
    }
    return dssBasarili;
}

TMerkezBankasiSorguSonucu TMerkezBankasiDovizKurlari::GunuAl(const QDate& Gun) {
    ++fDenemeSayisi;
    if (fHafiza) {
        if (std::optional<TBultenHafizasi::TCevap> c = fHafiza->Cevap(Gun)) {
            if (c->Sonuc == dssBasarili)
                fBulten = c->Bulten;
            else
                fHataMetni = c->HataMetni;
            return c->Sonuc;
        }
    }
    TMerkezBankasiBulteni bulten;
    QString hata;
    const TMerkezBankasiSorguSonucu s = DosyaAl(fSunucu, Gun, bulten, hata);
    if (s == dssBasarili)
        fBulten = bulten;
    else
        fHataMetni = hata;
    if (fHafiza) fHafiza->Koy(Gun, {s, bulten, hata});
    return s;
}

TMerkezBankasiSorguSonucu TMerkezBankasiDovizKurlari::Al(const QDate& Tarih, int KacGunOnceyeKadarDonulecek,
                                                         const std::atomic<bool>* Iptal) {
    fDenemeSayisi = 0;
    fHataMetni.clear();
    QDate gun = Tarih.addDays(-1);
    for (int sayac = 0;; ++sayac) {
        if (Iptal && Iptal->load()) {
            fHataMetni = QStringLiteral("Döviz kurlarının indirilmesi iptal edildi.");
            return dssDigerHata;
        }
        const TMerkezBankasiSorguSonucu s = GunuAl(gun);
        if (s != dssSayfaBulunamadi || sayac >= KacGunOnceyeKadarDonulecek) return s;
        gun = gun.addDays(-1);
    }
}

// ---- the memory of one download ----------------------------------------------------------------

namespace {
// How far the fetches ahead may run before the days asked for: a cancel wastes no more requests.
constexpr int kIleriGun = 16;
} // namespace

struct TBultenHafizasi::TIc {
    enum TDurum { Sirada, Yolda, Hazir };
    struct TYuva {
        TDurum Durum = Sirada;
        int Sira = 0; // position among the days fetched ahead; -1 for a day the caller asked
        TCevap Cevap;
    };
    explicit TIc(const TKurSunucusu& S) : Sunucu(S) {}
    TKurSunucusu Sunucu;
    std::mutex Kilit;
    std::condition_variable Degisti;
    QHash<QDate, TYuva> Yuvalar;
    QList<QDate> Sirali;          // the days to fetch ahead, in order
    int Sonraki = 0;              // the next of them a thread takes
    int Istenen = 0;              // the furthest of them the caller has asked for
    bool Kapali = false;          // no new request ahead
    std::atomic<bool> Dur{false}; // the memory goes: cut the request in flight
    const std::atomic<bool>* Iptal = nullptr;
    std::vector<std::thread> Isler;
};

TBultenHafizasi::TBultenHafizasi(const TKurSunucusu& Sunucu) : d(std::make_unique<TIc>(Sunucu)) {}

TBultenHafizasi::~TBultenHafizasi() {
    {
        std::lock_guard l(d->Kilit);
        d->Kapali = true;
        d->Dur = true;
    }
    d->Degisti.notify_all();
    for (std::thread& t : d->Isler)
        t.join();
}

void TBultenHafizasi::OnceAl(const QList<QDate>& Gunler, int Paralel, const std::atomic<bool>* Iptal) {
    {
        std::lock_guard l(d->Kilit);
        if (!d->Isler.empty()) return;
        d->Iptal = Iptal;
        for (const QDate& g : Gunler) {
            if (!g.isValid() || d->Yuvalar.contains(g)) continue;
            d->Yuvalar.insert(g, TIc::TYuva{TIc::Sirada, int(d->Sirali.size()), {}});
            d->Sirali << g;
        }
    }
    for (int i = 0; i < std::max(1, Paralel); ++i)
        d->Isler.emplace_back([this] { Calis(); });
}

void TBultenHafizasi::Calis() {
    std::unique_lock l(d->Kilit);
    for (;;) {
        d->Degisti.wait(l, [&] {
            return d->Kapali || (d->Iptal && d->Iptal->load()) || d->Sonraki >= d->Sirali.size() ||
                   d->Sonraki <= d->Istenen + kIleriGun;
        });
        if (d->Kapali || (d->Iptal && d->Iptal->load())) return;
        // The next day still waiting; one the caller has taken over meanwhile is skipped.
        while (d->Sonraki < d->Sirali.size()) {
            const auto y = d->Yuvalar.constFind(d->Sirali[d->Sonraki]);
            if (y != d->Yuvalar.cend() && y->Durum == TIc::Sirada && y->Sira == d->Sonraki) break;
            ++d->Sonraki;
        }
        if (d->Sonraki >= d->Sirali.size()) return;
        const QDate gun = d->Sirali[d->Sonraki++];
        d->Yuvalar[gun].Durum = TIc::Yolda;
        l.unlock();
        TCevap c;
        ++fIstekler;
        c.Sonuc = TMerkezBankasiDovizKurlari::DosyaAl(d->Sunucu, gun, c.Bulten, c.HataMetni, &d->Dur);
        l.lock();
        TIc::TYuva& y = d->Yuvalar[gun];
        y.Durum = TIc::Hazir;
        y.Cevap = std::move(c);
        // Without a connection no later day can do better.
        if (y.Cevap.Sonuc == dssInternetYok) d->Kapali = true;
        d->Degisti.notify_all();
    }
}

std::optional<TBultenHafizasi::TCevap> TBultenHafizasi::Cevap(const QDate& Gun) {
    std::unique_lock l(d->Kilit);
    auto y = d->Yuvalar.find(Gun);
    if (y == d->Yuvalar.end()) return std::nullopt;
    if (y->Sira >= 0 && y->Sira > d->Istenen) {
        d->Istenen = y->Sira;
        d->Degisti.notify_all();
    }
    if (y->Durum == TIc::Sirada) {
        // Not on its way yet: the caller asks for it itself.
        d->Yuvalar.erase(y);
        return std::nullopt;
    }
    d->Degisti.wait(l, [&] {
        y = d->Yuvalar.find(Gun);
        return y == d->Yuvalar.end() || y->Durum == TIc::Hazir;
    });
    if (y == d->Yuvalar.end()) return std::nullopt;
    TCevap c = y->Cevap;
    // An error is told once; the file is asked for again when it is wanted again.
    if (c.Sonuc != dssBasarili && c.Sonuc != dssSayfaBulunamadi) d->Yuvalar.erase(y);
    return c;
}

void TBultenHafizasi::Koy(const QDate& Gun, const TCevap& Cevap) {
    if (Cevap.Sonuc != dssBasarili && Cevap.Sonuc != dssSayfaBulunamadi) return;
    std::lock_guard l(d->Kilit);
    TIc::TYuva& y = d->Yuvalar[Gun];
    if (y.Durum == TIc::Yolda) return; // a thread's answer comes
    y = TIc::TYuva{TIc::Hazir, -1, Cevap};
}

TMerkezBankasiDovizBilgisi TMerkezBankasiDovizKurlari::Doviz(int Index) const {
    if (Index < 0 || Index >= fBulten.Dovizler.size()) return {};
    return fBulten.Dovizler[Index];
}

TMerkezBankasiDovizBilgisi TMerkezBankasiDovizKurlari::Doviz(const QString& DovizKodu) const {
    const QString kod = DovizKodu.toUpper();
    for (const TMerkezBankasiDovizBilgisi& d : fBulten.Dovizler)
        if (d.Kod.toUpper() == kod) return d;
    return {};
}

std::function<bool()>& KurIndirmeDevamEtsin() {
    static std::function<bool()> f;
    return f;
}

TMerkezBankasiSorguSonucu KurlariArkaPlandaAl(TMerkezBankasiDovizKurlari& Okuyucu, const QDate& Tarih,
                                              int KacGunOnceyeKadarDonulecek) {
    struct Is {
        explicit Is(const TMerkezBankasiDovizKurlari& O) : Okuyucu(O) {}
        TMerkezBankasiDovizKurlari Okuyucu;
        std::atomic<bool> Iptal{false};
    };
    auto is = std::make_shared<Is>(Okuyucu);
    std::promise<TMerkezBankasiSorguSonucu> vaat;
    std::future<TMerkezBankasiSorguSonucu> sonuc = vaat.get_future();
    // Owns its share of the work: a wait given up leaves the thread to end by its time-out.
    std::thread([is, Tarih, KacGunOnceyeKadarDonulecek, vaat = std::move(vaat)]() mutable {
        vaat.set_value(is->Okuyucu.Al(Tarih, KacGunOnceyeKadarDonulecek, &is->Iptal));
    }).detach();
    // The progress bar belongs to the main thread; a look-up on another thread just waits.
    const bool anaIs =
        QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
    if (anaIs) {
        // Locked, so that the bar's cancel shows; the caller waits for the rates anyway.
        Kitaplik::IslemDurumuBaslat(1, true, true, 0);
        Kitaplik::IslemDurumuMetni(QStringLiteral("Günlük kurlar indiriliyor..."));
    }
    const std::function<bool()>& devam = KurIndirmeDevamEtsin();
    while (sonuc.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
        if (anaIs) Kitaplik::IslemDurumuIlerlet(true, QString(), -2);
        if (devam && !devam()) {
            is->Iptal = true;
            if (anaIs) Kitaplik::IslemDurumuBitir();
            return dssDigerHata;
        }
    }
    if (anaIs) Kitaplik::IslemDurumuBitir();
    const TMerkezBankasiSorguSonucu s = sonuc.get();
    Okuyucu = is->Okuyucu;
    return s;
}

namespace {

// The statements of storing rates, kept prepared for one connection between days. A set is taken
// out while a day is stored (workstation threads each take their own) and put back after.
struct TKurKomutlari {
    fb::Database* Db = nullptr;
    uint64_t Kusak = 0;
    std::unique_ptr<fb::Statement> Sira, Mevcut, Guncelle, GuncelleYayim, TopluEkle, SiraliEkle;
    int TopluSatir = 0, SiraliSatir = 0;  // the rows TopluEkle and SiraliEkle are written for
    static constexpr int EnCokToplu = 25; // rows of one statement: a bulletin has about 20

    // Still prepared for this very connection: not closed, not replaced, not let go.
    bool Gecerli(fb::Database* D) const {
        if (D != Db || Kusak != Kitaplik::HazirSorguKusagi()) return false;
        for (const auto* st : {&Sira, &Mevcut, &Guncelle, &GuncelleYayim, &TopluEkle, &SiraliEkle})
            if (*st && ((*st)->GetDatabase() != D || !(*st)->Prepared())) return false;
        return true;
    }
    fb::Statement& Komut(std::unique_ptr<fb::Statement>& St, const QString& Sql) {
        if (!St) {
            St = std::make_unique<fb::Statement>(Db);
            St->SetSQL(Sql);
        }
        return *St;
    }
    void Birak() {
        for (auto* st : {&Sira, &Mevcut, &Guncelle, &GuncelleYayim, &TopluEkle, &SiraliEkle})
            if (*st) (*st)->SetTransaction(nullptr);
    }
    // One statement inserting Satir rows of one date: a new day's currencies in one execution
    // instead of one each (longer bulletins in runs of EnCokToplu). The parameters: the date, the
    // bulletin's date and the year, then per row the code, the name and the four rates, typed as
    // their columns. With Sirali the statement takes the turn first (the lock area's number is its
    // first parameter) and gives one row, DURUM: 0 the lock row is missing, 1 the date holds rows
    // already (only the turn is taken), 2 the rows are in.
    fb::Statement& TopluEkleKomutu(int Satir, bool Sirali) {
        std::unique_ptr<fb::Statement>& st = Sirali ? SiraliEkle : TopluEkle;
        int& satir = Sirali ? SiraliSatir : TopluSatir;
        if (st && satir == Satir) return *st;
        const auto girdi = [](const QString& Ad, const char* Sutun) {
            return Ad + QStringLiteral(" TYPE OF COLUMN KURLAR.") + QLatin1String(Sutun) +
                   QStringLiteral(" = ?");
        };
        QStringList girdiler{girdi(QStringLiteral("T"), "TARIH"), girdi(QStringLiteral("Y"), "YAYIM_TARIHI"),
                             girdi(QStringLiteral("YL"), "YIL")};
        if (Sirali) girdiler.prepend(QStringLiteral("ALAN TYPE OF COLUMN GNL_NUMARALAR.ALAN_NO = ?"));
        QString govde;
        for (int i = 0; i < Satir; ++i) {
            const QString n = QString::number(i);
            girdiler << girdi(u'C' + n, "DOVIZ_CINSI") << girdi(u'N' + n, "DOVIZ_CINSI_ACIKLAMA")
                     << girdi(u'A' + n, "TCMB_DOVIZ_ALIS") << girdi(u'S' + n, "TCMB_DOVIZ_SATIS")
                     << girdi(QStringLiteral("EA") + n, "TCMB_EFEKTIF_ALIS")
                     << girdi(QStringLiteral("ES") + n, "TCMB_EFEKTIF_SATIS");
            govde += QStringLiteral(
                         "INSERT INTO KURLAR (TARIH, YAYIM_TARIHI, YIL, DOVIZ_CINSI, DOVIZ_CINSI_ACIKLAMA, "
                         "TCMB_DOVIZ_ALIS, TCMB_DOVIZ_SATIS, TCMB_EFEKTIF_ALIS, TCMB_EFEKTIF_SATIS) "
                         "VALUES (:T, :Y, :YL, :C%1, :N%1, :A%1, :S%1, :EA%1, :ES%1); ")
                         .arg(n);
        }
        if (Sirali)
            govde = QStringLiteral("UPDATE GNL_NUMARALAR SET DEGERI = DEGERI WHERE ALAN_NO = :ALAN; "
                                   "IF (ROW_COUNT = 0) THEN DURUM = 0; "
                                   "ELSE IF (EXISTS (SELECT 1 FROM KURLAR WHERE TARIH = :T)) THEN DURUM = 1; "
                                   "ELSE BEGIN ") +
                    govde + QStringLiteral("DURUM = 2; END SUSPEND; ");
        st = std::make_unique<fb::Statement>(Db);
        st->SetSQL(QStringLiteral("EXECUTE BLOCK (") + girdiler.join(QStringLiteral(", ")) + u')' +
                   (Sirali ? QStringLiteral(" RETURNS (DURUM INTEGER)") : QString()) +
                   QStringLiteral(" AS BEGIN ") + govde + QStringLiteral("END"));
        satir = Satir;
        return *st;
    }
};

std::mutex& KurKomutKilidi() {
    static std::mutex m;
    return m;
}
std::vector<std::unique_ptr<TKurKomutlari>>& BosKurKomutlari() {
    static std::vector<std::unique_ptr<TKurKomutlari>> v;
    return v;
}

std::unique_ptr<TKurKomutlari> KurKomutlariAl(fb::Database& Db) {
    {
        std::lock_guard k(KurKomutKilidi());
        auto& bos = BosKurKomutlari();
        for (auto it = bos.begin(); it != bos.end();) {
            if ((*it)->Gecerli(&Db)) {
                std::unique_ptr<TKurKomutlari> r = std::move(*it);
                bos.erase(it);
                return r;
            }
            // A set of a connection since closed, replaced or let go goes now.
            if ((*it)->Db == &Db || !(*it)->Gecerli((*it)->Db)) {
                it = bos.erase(it);
                continue;
            }
            ++it;
        }
    }
    auto r = std::make_unique<TKurKomutlari>();
    r->Db = &Db;
    r->Kusak = Kitaplik::HazirSorguKusagi();
    return r;
}

void KurKomutlariVer(std::unique_ptr<TKurKomutlari> K) {
    K->Birak();
    std::lock_guard k(KurKomutKilidi());
    auto& bos = BosKurKomutlari();
    // A few connections at most (workstation threads of the tests, the firm-year of the program).
    if (bos.size() >= 8) bos.erase(bos.begin());
    bos.push_back(std::move(K));
}

// The four Central Bank rates of a currency as stored: per unit, so that every reader multiplies
// by the rate alone (a currency quoted for 100 units, the yen, is divided by its unit).
std::array<Currency, 4> BirimKurlari(const TMerkezBankasiDovizBilgisi& D) {
    const Currency birim = Currency::fromRaw(int64_t(std::max<int>(1, D.Birim)) * 10000);
    return {D.Alis / birim, D.Satis / birim, D.EfektifAlis / birim, D.EfektifSatis / birim};
}

QString KurMesgulMetni() {
    return QStringLiteral(
        "Döviz kurları başka bir iş istasyonunda kaydedilmektedir. Bekleme süresi doldu; kurlar "
        "kaydedilmedi. Bir süre sonra yeniden deneyiniz.");
}

} // namespace

void KurlariKaydet(fb::Database& Db, const QDate& Tarih, const TMerkezBankasiBulteni& Bulten,
                   bool YayimTarihiYaz, int BeklemeSuresiMs) {
    if (Bulten.Dovizler.isEmpty()) return;
    std::unique_ptr<TKurKomutlari> k = KurKomutlariAl(Db);
    try {
        // Rolled back, when the save does not get through, before the statements are let go.
        TSorguKapsami::TYazma yazma(Db, KayitIslemiParametreleri(BeklemeSuresiMs));
        const TDateTime tarih = TDateTime::fromQDate(Tarih), yayim = TDateTime::fromQDate(Bulten.Tarih);
        // The rows of an insert statement from parameter Ilk on: the dates and the year, then per
        // row its code, name and rates.
        const auto bagla = [&](fb::Statement& St, int Ilk, const TMerkezBankasiDovizBilgisi* const* Satirlar,
                               int Sayi) {
            St.Params(Ilk)->SetAsDate(tarih);
            if (YayimTarihiYaz)
                St.Params(Ilk + 1)->SetAsDate(yayim);
            else
                St.Params(Ilk + 1)->Clear();
            St.Params(Ilk + 2)->SetAsInteger(Tarih.year());
            for (int i = 0; i < Sayi; ++i) {
                const TMerkezBankasiDovizBilgisi& d = *Satirlar[i];
                const int p = Ilk + 3 + 6 * i;
                St.Params(p)->SetAsString(d.Kod.left(3));
                St.Params(p + 1)->SetAsString(d.DovizAdi.left(15));
                const std::array<Currency, 4> kurlar = BirimKurlari(d);
                for (int j = 0; j < 4; ++j)
                    St.Params(p + 2 + j)->SetAsCurrency(kurlar[size_t(j)]);
            }
        };
        // A currency the date does not hold yet is added, all of them in one statement; one the
        // date holds, or that the bulletin names again, is then updated, in the bulletin's order.
        QSet<QString> mevcut;
        QList<const TMerkezBankasiDovizBilgisi*> eklenecek, guncellenecek;
        const auto ayir = [&] {
            eklenecek.clear();
            guncellenecek.clear();
            for (const TMerkezBankasiDovizBilgisi& d : Bulten.Dovizler) {
                const QString kod = d.Kod.left(3);
                if (mevcut.contains(kod)) {
                    guncellenecek << &d;
                } else {
                    eklenecek << &d;
                    mevcut.insert(kod);
                }
            }
        };
        ayir(); // as for a new day
        // The turn: the rates' lock row, written in this very transaction and held to its end. A
        // second workstation waits for our commit, then (an update conflict on Firebird 3) runs
        // its lock again on the committed row and reads the currencies we stored. A bulletin of
        // one statement's rows takes the turn, looks at the date and, for a new day, inserts its
        // rows in that one execution.
        const bool tekKomut = eklenecek.size() <= TKurKomutlari::EnCokToplu;
        fb::Statement& sira =
            tekKomut
                ? k->TopluEkleKomutu(int(eklenecek.size()), true)
                : k->Komut(k->Sira,
                           QStringLiteral("UPDATE GNL_NUMARALAR SET DEGERI = DEGERI WHERE ALAN_NO = :ALAN"));
        sira.SetTransaction(&yazma.Tr);
        if (tekKomut) bagla(sira, 1, eklenecek.constData(), int(eklenecek.size()));
        bool eklendi = false;
        QElapsedTimer sure;
        sure.start();
        for (;;) {
            try {
                sira.Params(0)->SetAsInteger(KurKilitAlani);
                sira.ExecQuery();
                int durum = 0;
                if (tekKomut) {
                    durum = sira.Fields(0)->AsInteger();
                    sira.Close();
                } else {
                    durum = sira.RowsAffected() > 0 ? 1 : 0;
                }
                if (durum > 0) {
                    eklendi = durum == 2;
                    break;
                }
                // The area's first use: its row is made in a short transaction of its own.
                GenelNumaraArttir(Db, KurKilitAlani);
            } catch (const fb::FbError& e) {
                if (e.HasCode(fb::gds::LockTimeout)) throw EBelgeMesgul(KurMesgulMetni());
                if (!KayitCakismasi(e)) throw;
                if (sure.elapsed() > BeklemeSuresiMs) throw EBelgeMesgul(KurMesgulMetni());
            }
        }
        if (!eklendi) {
            // The currencies the date holds already, read once: only those are updated.
            mevcut.clear();
            fb::Statement& q =
                k->Komut(k->Mevcut, QStringLiteral("SELECT DOVIZ_CINSI FROM KURLAR WHERE TARIH = :TARIH"));
            q.SetTransaction(&yazma.Tr);
            q.ParamByName(QStringLiteral("TARIH"))->SetAsDate(tarih);
            q.ExecQuery();
            for (; !q.Eof(); q.Next())
                mevcut.insert(q.Fields(0)->AsString());
            q.Close();
            ayir();
            for (qsizetype bas = 0; bas < eklenecek.size(); bas += TKurKomutlari::EnCokToplu) {
                const int satir = int(std::min<qsizetype>(TKurKomutlari::EnCokToplu, eklenecek.size() - bas));
                fb::Statement& st = k->TopluEkleKomutu(satir, false);
                st.SetTransaction(&yazma.Tr);
                bagla(st, 0, eklenecek.constData() + bas, satir);
                st.ExecQuery();
            }
        }
        if (!guncellenecek.isEmpty()) {
            const QString guncelle = QStringLiteral(
                "UPDATE KURLAR SET DOVIZ_CINSI_ACIKLAMA = :ACIKLAMA, TCMB_DOVIZ_ALIS = :A, "
                "TCMB_DOVIZ_SATIS = :S, TCMB_EFEKTIF_ALIS = :EA, TCMB_EFEKTIF_SATIS = :ES, YIL = :YIL%1 "
                "WHERE TARIH = :TARIH AND DOVIZ_CINSI = :CINSI");
            fb::Statement& st =
                YayimTarihiYaz
                    ? k->Komut(k->GuncelleYayim, guncelle.arg(QStringLiteral(", YAYIM_TARIHI = :YAYIM")))
                    : k->Komut(k->Guncelle, guncelle.arg(QString()));
            st.SetTransaction(&yazma.Tr);
            const auto ad = [&](const char* Ad) { return st.ParamByName(QLatin1String(Ad)); };
            fb::Param *pTarih = ad("TARIH"), *pCinsi = ad("CINSI"), *pAciklama = ad("ACIKLAMA"),
                      *pYil = ad("YIL"), *pA = ad("A"), *pS = ad("S"), *pEA = ad("EA"), *pES = ad("ES"),
                      *pYayim = ad("YAYIM");
            for (const TMerkezBankasiDovizBilgisi* d : guncellenecek) {
                const std::array<Currency, 4> kurlar = BirimKurlari(*d);
                pTarih->SetAsDate(tarih);
                pYil->SetAsInteger(Tarih.year());
                if (pYayim) pYayim->SetAsDate(yayim);
                pCinsi->SetAsString(d->Kod.left(3));
                pAciklama->SetAsString(d->DovizAdi.left(15));
                pA->SetAsCurrency(kurlar[0]);
                pS->SetAsCurrency(kurlar[1]);
                pEA->SetAsCurrency(kurlar[2]);
                pES->SetAsCurrency(kurlar[3]);
                st.ExecQuery();
            }
        }
        yazma.Onayla();
    } catch (...) {
        k->Birak();
        throw;
    }
    KurKomutlariVer(std::move(k));
}

QString KurTuruAlani(int KurTuru) {
    static const char* const Alanlar[10] = {
        "TCMB_DOVIZ_ALIS", "TCMB_DOVIZ_SATIS", "TCMB_EFEKTIF_ALIS", "TCMB_EFEKTIF_SATIS", "OZEL1_ALIS",
        "OZEL1_SATIS",     "OZEL2_ALIS",       "OZEL2_SATIS",       "OZEL3_ALIS",         "OZEL3_SATIS"};
    return KurTuru >= 0 && KurTuru <= 9 ? QString::fromLatin1(Alanlar[KurTuru]) : QString();
}

QString KurTuruMetni(int KurTuru) {
    static const char16_t* const Metinler[10] = {
        u"TCMB Döviz Alış", u"TCMB Döviz Satış", u"TCMB Efektif Alış", u"TCMB Efektif Satış",
        u"Özel Kur 1 Alış", u"Özel Kur 1 Satış", u"Özel Kur 2 Alış",   u"Özel Kur 2 Satış",
        u"Özel Kur 3 Alış", u"Özel Kur 3 Satış"};
    return KurTuru >= 0 && KurTuru <= 9 ? QString::fromUtf16(Metinler[KurTuru]) : QString();
}

void SistemKurCinsiAyarla(int KurTuru) {
    gSistemKurCinsi = KurTuru;
}

int SistemKurCinsi() {
    const int k = gSistemKurCinsi;
    if (k >= 0) return k;
    try {
        Variant v;
        AyarDegeriOku(23, v);
        return v.isNullOrEmpty() ? 0 : v.toInt();
    } catch (const std::exception&) {
        return 0;
    }
}

bool KurVarMi(fb::Database& Db, const QDate& Tarih) {
    OrtakIslemler::TSorguKapsami::TOkuma o(Db);
    fb::Statement& q = o.Q;
    q.SetSQL(QStringLiteral("SELECT FIRST 1 ID FROM KURLAR WHERE TARIH = :pTarih"));
    q.ParamByName(QStringLiteral("pTarih"))->SetAsDate(TDateTime::fromQDate(Tarih));
    q.ExecQuery();
    const bool var = !q.Eof();
    return var;
}

std::optional<TMerkezBankasiKuru> MerkezBankasiKuru(fb::Database& Db, const QDate& Tarih,
                                                    const QString& Doviz) {
    OrtakIslemler::TSorguKapsami::TOkuma o(Db);
    fb::Statement& q = o.Q;
    q.SetSQL(QStringLiteral("SELECT DOVIZ_CINSI, TCMB_DOVIZ_ALIS, TCMB_DOVIZ_SATIS FROM KURLAR WHERE "
                            "TARIH = :TARIH AND DOVIZ_CINSI = :DOVIZ"));
    q.ParamByName(QStringLiteral("TARIH"))->SetAsDate(TDateTime::fromQDate(Tarih));
    q.ParamByName(QStringLiteral("DOVIZ"))->SetAsString(Doviz);
    q.ExecQuery();
    std::optional<TMerkezBankasiKuru> kur;
    if (!q.Eof())
        kur = TMerkezBankasiKuru{q.Fields(0)->AsString().trimmed(), q.Fields(1)->AsDouble(),
                                 q.Fields(2)->AsDouble()};
    return kur;
}

void AlinanKurTarihleriniUnut() {
    QMutexLocker l(&AlinanlarKilidi());
    AlinanTarihler().clear();
}

void KurYenidenDenemeAraligiAyarla(int Ms) {
    gYenidenDenemeAraligiMs = std::max(0, Ms);
}

void MerkezBankasiKurlariniAl(fb::Database& Db, const QDate& Tarih) {
    if (!Tarih.isValid() || Tarih > QDate::currentDate()) return;
    const QString anahtar = TarihAnahtari(Db, Tarih);
    {
        // Stored once, a date is not fetched again; a failed fetch is tried again after a while,
        // a few times in a run, so that a short outage does not leave the run without rates.
        QMutexLocker l(&AlinanlarKilidi());
        TKurAlimi& a = AlinanTarihler()[anahtar];
        const auto simdi = std::chrono::steady_clock::now();
        if (a.Alindi || a.Basarisiz >= KurDenemeSiniri) return;
        if (a.Basarisiz > 0 &&
            simdi - a.SonDeneme < std::chrono::milliseconds(gYenidenDenemeAraligiMs.load()))
            return;
        a.Alindi = true; // meanwhile nobody else fetches it
        a.SonDeneme = simdi;
    }
    bool alindi = false;
    struct TSonuc {
        const QString& Anahtar;
        const bool& Alindi;
        ~TSonuc() {
            if (Alindi) return;
            QMutexLocker l(&AlinanlarKilidi());
            TKurAlimi& a = AlinanTarihler()[Anahtar];
            a.Alindi = false;
            ++a.Basarisiz;
            a.SonDeneme = std::chrono::steady_clock::now();
        }
    } sonuc{anahtar, alindi};
    TMerkezBankasiDovizKurlari okuyucu;
    if (KurlariArkaPlandaAl(okuyucu, Tarih, 20) != dssBasarili) return;
    KurlariKaydet(Db, Tarih, okuyucu.Bulten(), true);
    alindi = true;
}

namespace {

bool YerelPara(const QString& Kod) {
    return Kod.isEmpty() || Kod == QLatin1String("TL");
}

// The rate read, then once more after a fetch when it equals Tekrar.
Currency OkuGerekirseAl(fb::Database& Db, const QString& Kod, int Tur, const QDate& Tarih, int64_t Tekrar) {
    Currency k = DovizKuruBul(Db, Kod, Tur, Tarih);
    if (k.raw() != Tekrar * Currency::Scale) return k;
    MerkezBankasiKurlariniAl(Db, Tarih);
    return DovizKuruBul(Db, Kod, Tur, Tarih);
}

} // namespace

Currency DovizKuruBul(fb::Database& Db, const QString& DovizKodu, int KurTuru, const QDate& Tarih) {
    if (YerelPara(DovizKodu)) return Currency::fromRaw(Currency::Scale);
    if (!KurVarMi(Db, Tarih)) MerkezBankasiKurlariniAl(Db, Tarih);
    const QString alan = KurTuruAlani(KurTuru);
    if (alan.isEmpty()) return Currency();
    OrtakIslemler::TSorguKapsami::TOkuma o(Db);
    fb::Statement& q = o.Q;
    // The oldest row wins when an earlier version stored a date's currency twice.
    q.SetSQL(QStringLiteral("SELECT FIRST 1 %1 FROM KURLAR WHERE TARIH = :pTarih AND DOVIZ_CINSI = :pCinsi "
                            "ORDER BY ID")
                 .arg(alan));
    q.ParamByName(QStringLiteral("pTarih"))->SetAsDate(TDateTime::fromQDate(Tarih));
    q.ParamByName(QStringLiteral("pCinsi"))->SetAsString(DovizKodu);
    q.ExecQuery();
    const Currency k = q.Eof() ? Currency() : AlanOkuma::Para(q.Fields(0));
    return k;
}

int CariKurTuru(const Kitaplik::TCariKaydi& Cari) {
    if (!Cari.Kodu.isEmpty() && Cari.DOVIZ_KURU != 10 && Cari.DOVIZ_KURU >= 0) return Cari.DOVIZ_KURU;
    return SistemKurCinsi();
}

Currency CariDovizKuru(fb::Database& Db, const QString& DovizKodu, const Kitaplik::TCariKaydi& Cari,
                       const QDate& Tarih) {
    if (DovizKodu == QLatin1String("TL")) return Currency::fromRaw(Currency::Scale);
    return OkuGerekirseAl(Db, DovizKodu, CariKurTuru(Cari), Tarih, 0);
}

Currency DovizKuruTureGore(fb::Database& Db, const QString& DovizKodu, int KurTuru, const QDate& Tarih) {
    if (DovizKodu == QLatin1String("TL")) return Currency::fromRaw(Currency::Scale);
    return OkuGerekirseAl(Db, DovizKodu, KurTuru, Tarih, 0);
}

Currency DovizKuruVarsayilan(fb::Database& Db, const QString& DovizKodu, const QDate& Tarih) {
    if (DovizKodu == QLatin1String("TL")) return Currency::fromRaw(Currency::Scale);
    const int tur = SistemKurCinsi();
    Currency k = OkuGerekirseAl(Db, DovizKodu, tur, Tarih, 0);
    if (k.raw() == -Currency::Scale) {
        MerkezBankasiKurlariniAl(Db, Tarih);
        k = DovizKuruBul(Db, DovizKodu, tur, Tarih);
    }
    return k;
}

double OnerilenKur(fb::Database& Db, const QString& DovizKodu, const QDate& Gun) {
    try {
        return DovizKuruVarsayilan(Db, DovizKodu, Gun.isValid() ? Gun : QDate::currentDate()).toDouble();
    } catch (...) {
        return 0;
    }
}

Currency CariDovizKuruBul(fb::Database& Db, const QString& CariKodu, const QDate& Tarih) {
    int kurTuru = -1, dovizCinsi = 0;
    {
        OrtakIslemler::TSorguKapsami::TOkuma o(Db);
        fb::Statement& q = o.Q;
        q.SetSQL(QStringLiteral("SELECT KODU, DOVIZ_KURU, DOVIZ_CINSI FROM CARI WHERE KODU = :pKodu"));
        q.ParamByName(QStringLiteral("pKodu"))->SetAsString(CariKodu);
        q.ExecQuery();
        if (!q.Eof()) {
            kurTuru = AlanOkuma::Tamsayi(q.Fields(1), -1);
            dovizCinsi = AlanOkuma::Tamsayi(q.Fields(2));
        }
    }
    if (dovizCinsi == 0) return Currency();
    const int tur = kurTuru >= 0 && kurTuru != 10 ? kurTuru : SistemKurCinsi();
    const QString kod = ::DovizKoduMetni(dovizCinsi);
    if (!KurVarMi(Db, Tarih)) MerkezBankasiKurlariniAl(Db, Tarih);
    return OkuGerekirseAl(Db, kod, tur, Tarih, -1);
}

void RaporDovizBilgisiAl(fb::Database& Db, TRaporDovizBilgisi& Bilgi, const QDate& Tarih) {
    Variant v;
    AyarDegeriOku(82, v);
    Bilgi.DovizKodu = v.isNullOrEmpty() ? 0 : v.toInt();
    Bilgi.DovizAdi = ::DovizKoduMetni(Bilgi.DovizKodu);
    Bilgi.Kur = DovizKuruVarsayilan(Db, Bilgi.DovizAdi, Tarih);
}

void KurlariYoksaIndirKaydet(fb::Database& Db, const QDate& Tarih) {
    try {
        if (!Db.Connected() || !Tarih.isValid() || Tarih > QDate::currentDate()) return;
        if (KurVarMi(Db, Tarih)) return;
        TMerkezBankasiDovizKurlari okuyucu;
        const TMerkezBankasiSorguSonucu s = KurlariArkaPlandaAl(okuyucu, Tarih, 20);
        // The session may make no other download for hours: the HTTP library and the libraries
        // it brought go again (at once, or when a try given up on ends) until one is needed.
        net::UnloadWhenIdle();
        if (s != dssBasarili) {
            // A failed try of the date like any other: the look-ups right after the start (the
            // welcome page's figures) do not ask again before the retry interval has passed.
            QMutexLocker l(&AlinanlarKilidi());
            TKurAlimi& a = AlinanTarihler()[TarihAnahtari(Db, Tarih)];
            if (!a.Alindi) {
                ++a.Basarisiz;
                a.SonDeneme = std::chrono::steady_clock::now();
            }
            return;
        }
        // Another workstation may have stored the date meanwhile; the rows then are only updated.
        KurlariKaydet(Db, Tarih, okuyucu.Bulten(), false);
        QMutexLocker l(&AlinanlarKilidi());
        AlinanTarihler()[TarihAnahtari(Db, Tarih)].Alindi = true;
    } catch (const std::exception&) {
        // the start goes on without the day's rates
    }
}

} // namespace OrtakIslemler
