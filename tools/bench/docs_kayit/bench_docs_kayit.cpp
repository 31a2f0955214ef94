// Saving a 10-line sales invoice from the document screen's record, the whole way the save command
// goes (validation with its look-ups, the row writers, new line ids, the save chain with the history
// row and the real ledger's journal voucher, one commit), against the save chain alone storing the
// same rows (the header and lines the writers made, the same voucher). Both on one firm-year
// database, measured in alternating rounds at 40, 300 and 1 200 stored documents. Target: at most
// 1.3x at each size, so the save does not grow with the firm-year. Then the screen's save on that
// firm-year against one of a quarter of its documents, alternating: its cost grows no faster than
// the stored documents (the shared growth target; a save that does not grow at all stays near 1x).
#include "core/db/VeriKatmani.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/ProgramAyarlari.h"
#include "core/schema/SayacServisi.h"
#include "core/schema/VeriTasarimi.h"
#include "core/schema/VeritabaniOlusturucu.h"
#include "modules/documents/BelgeZinciri.h"
#include "modules/documents/FaturaKaydi.h"
#include "modules/ledger/BelgeEntegrasyonu.h"
#include "modules/ledger/HesapKoduSablonlari.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "tools/bench/common/BosAyarlar.h"
#include "tools/bench/common/Hedefler.h"
#include "tools/bench/common/YoneticiParolasi.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace FaturaEkrani;

namespace {

// The largest firm-year's stored documents (the sizes are 1/30, 1/4 and all of it), the saves of
// one side's round, and the alternating rounds at each size: a round is 35 to 55 ms, and on the
// shared machine one round in five or so is slowed by other work; with five rounds the median of a
// size moved by more than the target's margin from run to run.
int kBelge = 1200;
constexpr int kTur = 8;
constexpr int kOlcumTuru = 15;
constexpr int kSatir = 10;

class TOkuyucu : public FaturaSatiri::TSatirHesapOkuyucu {
public:
    Currency CariDovizKuru(const QString&) override { return Currency(1); }
    bool KDVTevkifatOrani(const QString&, int32_t&, int32_t&) override { return false; }
};

// The permissions are the screen framework's; the stock cards are looked up as on screen.
class TKontrolOkuyucu : public FaturaKontrolu::TVeritabaniKontrolOkuyucu {
public:
    using TVeritabaniKontrolOkuyucu::TVeritabaniKontrolOkuyucu;
    bool Yetki(const QString&) override { return true; }
};

TOkuyucu gOkuyucu;

TFaturaEkrani Fatura(int No) {
    TFaturaEkrani b;
    b.Tip = FaturaTurleri::ftSatis;
    b.aCariKodu = QStringLiteral("120 01");
    b.aCariUnvani = QStringLiteral("ABC LTD");
    b.aFaturaNo = QStringLiteral("A%1").arg(No, 7, 10, QLatin1Char('0'));
    b.aTarih = b.aIslemTarihi = TDateTime(45352);
    b.aSaat = QStringLiteral("10:30");
    b.aAciklama = QStringLiteral("Satış");
    b.CariKaydi.Okundu = true;
    b.CariKaydi.Unvani = b.aCariUnvani;
    b.Hesap.SetOkuyucu(&gOkuyucu);
    for (int i = 0; i < kSatir; ++i) {
        FaturaSatiri::TSatirHucreleri s;
        s.grStokKodu = QStringLiteral("STK%1").arg(i);
        s.grStokAdi = QStringLiteral("Ürün %1").arg(i);
        s.grBirim = s.grBirimAdi[0] = QStringLiteral("Adet");
        s.grMiktar = 2;
        s.grBirimFiyat = 65.5;
        s.grKdvOran = Currency(18);
        b.Hesap.Satirlar.push_back(s);
        b.Hesap.SatirHesapla(i, FaturaSatiri::grMiktar);
    }
    b.Hesap.AltToplamlariHesapla();
    return b;
}

void AnaKayitlar(fb::Database& Db) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::WriteParams();
    tr.StartTransaction();
    fb::Statement st(&Db, &tr);
    st.SetSQL(QStringLiteral("INSERT INTO CARI (KODU, UNVANI, HESAP_TIPI, VERGI_NO_TCNO) VALUES ('120 01', "
                             "'ABC LTD', 0, '1234567890')"));
    st.ExecQuery();
    st.SetSQL(QStringLiteral("INSERT INTO STOK (STOK_KODU, STOK_ADI, SATISKDVORAN) VALUES (?, ?, 18)"));
    for (int i = 0; i < kSatir; ++i) {
        st.Params(0)->SetAsString(QStringLiteral("STK%1").arg(i));
        st.Params(1)->SetAsString(QStringLiteral("Ürün %1").arg(i));
        st.ExecQuery();
    }
    tr.Commit();
}

} // namespace

// One firm-year database with its save chain and the screen's save, and the rows one save writes.
struct TFirmaYili {
    fb::Database Db;
    std::unique_ptr<SayacServisi::TSayacServisi> Sayac;
    BelgeEntegrasyonu::TYevmiyeServisi Defter;
    std::unique_ptr<TKontrolOkuyucu> Okuyucu;
    std::unique_ptr<FaturaKaydi::TFaturaKaydedici> Kaydedici;
    std::unique_ptr<OrtakIslemler::TBelgeZinciri> Zincir;
    OrtakIslemler::TBelgeKaydi Ornek;
};

bool VeritabaniOlustur(const QString& Yol) {
    using namespace VeriTasarimi;
    TVeriTAsarimi tasarim;
    fb::Database db;
    tasarim.SetDefaultDatabase(&db);
    tasarim.Tablolar().LoadFromFile(QStringLiteral(KAVLOR_SOURCE_DIR "/data/tasarim/FirmaYili.xml"));
    tasarim.KarakterSeti = QStringLiteral("WIN1254");
    tasarim.Siralama = QStringLiteral("PXW_TURK");
    tasarim.BooleanTipi = btString;
    const bool ok = tasarim.Tablolar().CreateDataBase(Yol, true, 1, true, false, false,
                                                      QStringLiteral("SYSDBA"), bench::adminPassword());
    tasarim.SetDefaultDatabase(nullptr);
    return ok;
}

// Opened with its master records and the sample save's rows; null when a step failed.
std::unique_ptr<TFirmaYili> FirmaYiliAc(const QString& Yol, int No) {
    auto f = std::make_unique<TFirmaYili>();
    f->Db.DBName = Yol;
    f->Db.UserName = QStringLiteral("SYSDBA");
    f->Db.Password = bench::adminPassword();
    f->Db.Open();
    AnaKayitlar(f->Db);
    f->Sayac = std::make_unique<SayacServisi::TSayacServisi>(&f->Db);
    f->Okuyucu = std::make_unique<TKontrolOkuyucu>(f->Db);
    f->Kaydedici = std::make_unique<FaturaKaydi::TFaturaKaydedici>(f->Db, *f->Sayac, &f->Defter, *f->Okuyucu);
    f->Zincir = std::make_unique<OrtakIslemler::TBelgeZinciri>(f->Db, *f->Sayac, &f->Defter);
    Kitaplik::Oturum().FirmaVeritabani = &f->Db;
    TFaturaEkrani b = Fatura(No);
    if (!f->Kaydedici->Kaydet(b, false, false)) return nullptr;
    OrtakIslemler::BelgeyiYukle(f->Db, b.IslemID, f->Ornek.Baslik, f->Ornek.Satirlar);
    f->Ornek.Baslik.ISLEM_ID = 0;
    f->Ornek.LogAciklama = b.aAciklama;
    return f;
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc > 1) kBelge = std::max(120, std::atoi(argv[1]));
    QTemporaryDir klasor(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                             ? QStringLiteral("/dev/shm/kvbench-XXXXXX")
                             : QString());
    bench::Targets targets;
    // The firm-year the sizes follow each other in, and beside it one kept at a quarter of the largest
    // size for the growth, the two saved on in alternating rounds at the end.
    const QString yol = klasor.filePath(QStringLiteral("BELGE.FDB")),
                  ceyrekYol = klasor.filePath(QStringLiteral("BELGE4.FDB"));
    if (!VeritabaniOlustur(yol) || !VeritabaniOlustur(ceyrekYol))
        return targets.setupFailed("creating the firm-year databases");
    bench::TBosAyarlar ayarlar;
    ProgramAyarlari::AyarKaynagiAyarla(&ayarlar);
    for (int i = 0; i < HesapKoduSablonlari::SablonSayisi; ++i)
        HesapKoduSablonlari::HesapKoduSablonlari[i] =
            QString::fromUtf8(HesapKoduSablonlari::SablonTanimi(i).Varsayilan);
    MurvaDB::AktifKullanici = std::make_unique<MurvaDB::TKullaniciBilgisi>();
    MurvaDB::AktifKullanici->KullaniciKodu = QStringLiteral("BENCH");
    int no = 1, reddedilen = 0;
    std::unique_ptr<TFirmaYili> ceyrek = FirmaYiliAc(ceyrekYol, no++);
    std::unique_ptr<TFirmaYili> buyuk = FirmaYiliAc(yol, no++);
    if (!ceyrek || !buyuk) {
        Kitaplik::Oturum().FirmaVeritabani = nullptr;
        ProgramAyarlari::AyarKaynagiAyarla(nullptr);
        return targets.setupFailed("saving the sample invoice");
    }
    const auto ekran = [&](TFirmaYili& F, int Adet) {
        Kitaplik::Oturum().FirmaVeritabani = &F.Db;
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < Adet; ++i) {
            TFaturaEkrani b = Fatura(no++);
            if (!F.Kaydedici->Kaydet(b, false, false)) {
                std::fprintf(stderr, "save %d refused\n", no);
                ++reddedilen;
            }
        }
        return double(t.nsecsElapsed()) / 1e6;
    };
    const auto yalniz = [&](TFirmaYili& F, int Adet) {
        Kitaplik::Oturum().FirmaVeritabani = &F.Db;
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < Adet; ++i) {
            OrtakIslemler::TBelgeKaydi b = F.Ornek;
            b.Baslik.BELGE_NO = QStringLiteral("B%1").arg(no++, 7, 10, QLatin1Char('0'));
            F.Zincir->BelgeKaydet(b);
        }
        return double(t.nsecsElapsed()) / 1e6;
    };
    // The sides at three sizes of the firm-year: the stored documents between them are filled through
    // the chain (the same rows, so the same stocks' history). The screen's save must not grow with
    // them: within the target at each size.
    const auto belgeSayisi = [](fb::Database& Db) {
        fb::Transaction tr(&Db);
        tr.TRParams = fb::Transaction::ReadParams();
        tr.StartTransaction();
        fb::Statement st(&Db, &tr);
        st.SetSQL(QStringLiteral("SELECT COUNT(*) FROM ISLEMLISTE"));
        st.ExecQuery();
        const int n = st.Fields(0)->AsInteger();
        st.Close();
        tr.Commit();
        return n;
    };
    ekran(*buyuk, kTur);
    yalniz(*buyuk, kTur);
    for (const int boy : {40, 300, 1200}) {
        const int hedef = boy * kBelge / 1200;
        const int var = belgeSayisi(buyuk->Db);
        if (var < hedef) yalniz(*buyuk, hedef - var);
        const int once = belgeSayisi(buyuk->Db);
        std::vector<double> es, zs;
        for (int tur = 0; tur < kOlcumTuru; ++tur) {
            es.push_back(ekran(*buyuk, kTur));
            zs.push_back(yalniz(*buyuk, kTur));
        }
        const double e = bench::median(es), z = bench::median(zs);
        std::printf("%d stored documents: %d alternating rounds of %d saves of a 10-line invoice with its "
                    "voucher: from the screen's record %.1f ms a round, the chain alone %.1f ms a round "
                    "(medians)\n",
                    once, kOlcumTuru, kTur, e, z);
        targets.atMost(QStringLiteral("from the screen's record / the chain alone at %1 stored documents")
                           .arg(hedef)
                           .toStdString(),
                       e / z, 1.30);
    }
    // The growth: the screen's save on the firm-year of the largest size and on one of a quarter of it.
    {
        const int dort = belgeSayisi(buyuk->Db) / 4, var = belgeSayisi(ceyrek->Db);
        if (var < dort) yalniz(*ceyrek, dort - var);
        ekran(*ceyrek, kTur);
        const int b0 = belgeSayisi(buyuk->Db), c0 = belgeSayisi(ceyrek->Db);
        std::vector<double> bs, cs;
        for (int tur = 0; tur < 7; ++tur) {
            bs.push_back(ekran(*buyuk, kTur));
            cs.push_back(ekran(*ceyrek, kTur));
        }
        const double b = bench::median(bs), c = bench::median(cs);
        std::printf("the screen's save, 7 alternating rounds of %d saves: %.1f ms a round at %d stored "
                    "documents, %.1f ms at %d (medians)\n",
                    kTur, b, b0, c, c0);
        targets.growsAtMost("the screen's save, 4x the stored documents", c, b, double(b0) / c0);
    }
    targets.holds("every save from the screen's record stored", reddedilen == 0);
    Kitaplik::Oturum().FirmaVeritabani = nullptr;
    ProgramAyarlari::AyarKaynagiAyarla(nullptr);
    return targets.exitCode();
}
