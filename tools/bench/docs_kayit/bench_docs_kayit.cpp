// Saving a 10-line sales invoice from the document screen's record, the whole way the save command
// goes (validation with its look-ups, the row writers, new line ids, the save chain with the history
// row and the real ledger's journal voucher, one commit), against the save chain alone storing the
// same rows (the header and lines the writers made, the same voucher). Both on one firm-year
// database, measured in alternating rounds at 40, 300 and 1 200 stored documents. Target: at most
// 1.3x at each size, so the save does not grow with the firm-year.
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

// The largest firm-year's stored documents (the sizes are 1/30, 1/4 and all of it), and the saves
// of one side's round.
int kBelge = 1200;
constexpr int kTur = 8;
constexpr int kSatir = 10;

class TAyarlar : public ProgramAyarlari::TAyarKaynagi {
public:
    bool Acik() const override { return true; }
    void Ac() override {}
    Variant AlanDegeri(const QString&) override { return Variant::null(); }
};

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

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc > 1) kBelge = std::max(120, std::atoi(argv[1]));
    QTemporaryDir klasor(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                             ? QStringLiteral("/dev/shm/kvbench-XXXXXX")
                             : QString());
    const QString yol = klasor.filePath(QStringLiteral("BELGE.FDB"));
    {
        using namespace VeriTasarimi;
        TVeriTAsarimi tasarim;
        fb::Database db;
        tasarim.SetDefaultDatabase(&db);
        tasarim.Tablolar().LoadFromFile(QStringLiteral(KAVLOR_SOURCE_DIR "/data/tasarim/FirmaYili.xml"));
        tasarim.KarakterSeti = QStringLiteral("WIN1254");
        tasarim.Siralama = QStringLiteral("PXW_TURK");
        tasarim.BooleanTipi = btString;
        if (!tasarim.Tablolar().CreateDataBase(yol, true, 1, true, false, false, QStringLiteral("SYSDBA"),
                                               bench::adminPassword())) {
            std::fprintf(stderr, "firm-year database could not be created\n");
            return 1;
        }
        tasarim.SetDefaultDatabase(nullptr);
    }
    TAyarlar ayarlar;
    ProgramAyarlari::AyarKaynagiAyarla(&ayarlar);
    for (int i = 0; i < HesapKoduSablonlari::SablonSayisi; ++i)
        HesapKoduSablonlari::HesapKoduSablonlari[i] =
            QString::fromUtf8(HesapKoduSablonlari::SablonTanimi(i).Varsayilan);
    MurvaDB::AktifKullanici = std::make_unique<MurvaDB::TKullaniciBilgisi>();
    MurvaDB::AktifKullanici->KullaniciKodu = QStringLiteral("BENCH");
    fb::Database db;
    db.DBName = yol;
    db.UserName = QStringLiteral("SYSDBA");
    db.Password = bench::adminPassword();
    db.Open();
    Kitaplik::Oturum().FirmaVeritabani = &db;
    AnaKayitlar(db);

    SayacServisi::TSayacServisi sayac(&db);
    BelgeEntegrasyonu::TYevmiyeServisi defter;
    TKontrolOkuyucu okuyucu(db);
    FaturaKaydi::TFaturaKaydedici kaydedici(db, sayac, &defter, okuyucu);
    OrtakIslemler::TBelgeZinciri zincir(db, sayac, &defter);

    // The rows the screen's save writes, taken from one save, for the chain alone.
    OrtakIslemler::TBelgeKaydi ornek;
    {
        TFaturaEkrani b = Fatura(0);
        if (!kaydedici.Kaydet(b, false, false)) {
            std::fprintf(stderr, "the sample invoice was not saved\n");
            return 1;
        }
        OrtakIslemler::BelgeyiYukle(db, b.IslemID, ornek.Baslik, ornek.Satirlar);
        ornek.Baslik.ISLEM_ID = 0;
        ornek.LogAciklama = b.aAciklama;
    }
    int no = 1, reddedilen = 0;
    const auto ekran = [&](int Adet) {
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < Adet; ++i) {
            TFaturaEkrani b = Fatura(no++);
            if (!kaydedici.Kaydet(b, false, false)) {
                std::fprintf(stderr, "save %d refused\n", no);
                ++reddedilen;
            }
        }
        return double(t.nsecsElapsed()) / 1e6;
    };
    const auto yalniz = [&](int Adet) {
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < Adet; ++i) {
            OrtakIslemler::TBelgeKaydi b = ornek;
            b.Baslik.BELGE_NO = QStringLiteral("B%1").arg(no++, 7, 10, QLatin1Char('0'));
            zincir.BelgeKaydet(b);
        }
        return double(t.nsecsElapsed()) / 1e6;
    };
    // The sides at three sizes of the firm-year: the stored documents between them are filled through
    // the chain (the same rows, so the same stocks' history). The screen's save must not grow with
    // them: within the target at each size.
    const auto belgeSayisi = [&db] {
        fb::Transaction tr(&db);
        tr.TRParams = fb::Transaction::ReadParams();
        tr.StartTransaction();
        fb::Statement st(&db, &tr);
        st.SetSQL(QStringLiteral("SELECT COUNT(*) FROM ISLEMLISTE"));
        st.ExecQuery();
        const int n = st.Fields(0)->AsInteger();
        st.Close();
        tr.Commit();
        return n;
    };
    bench::Targets targets;
    ekran(kTur);
    yalniz(kTur);
    for (const int boy : {40, 300, 1200}) {
        const int hedef = boy * kBelge / 1200;
        const int var = belgeSayisi();
        if (var < hedef) yalniz(hedef - var);
        const int once = belgeSayisi();
        std::vector<double> es, zs;
        for (int tur = 0; tur < 5; ++tur) {
            es.push_back(ekran(kTur));
            zs.push_back(yalniz(kTur));
        }
        const double e = bench::median(es), z = bench::median(zs);
        std::printf("%d stored documents: 5 alternating rounds of %d saves of a 10-line invoice with its "
                    "voucher: from the screen's record %.1f ms a round, the chain alone %.1f ms a round "
                    "(medians)\n",
                    once, kTur, e, z);
        targets.atMost(QStringLiteral("from the screen's record / the chain alone at %1 stored documents")
                           .arg(hedef)
                           .toStdString(),
                       e / z, 1.30);
    }
    targets.holds("every save from the screen's record stored", reddedilen == 0);
    Kitaplik::Oturum().FirmaVeritabani = nullptr;
    ProgramAyarlari::AyarKaynagiAyarla(nullptr);
    return targets.exitCode();
}
