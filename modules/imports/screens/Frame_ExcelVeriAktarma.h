#pragma once
// "EXCEL'DEN VERİ AKTARMA": the kind of data is picked in "Aktarım Şekli", each kind on a page of
// its own with its template, source file, options and grid. "Dosyayı Yükle" (F2) reads the whole
// file into the grid through the template; "Kayıtları Aktar" (F8) checks every row first, names
// the rows that cannot be taken, and writes them with a progress bar that can stop it.
#include "core/db/KitaplikDepo.h"
#include "modules/imports/BelgeAktarimi.h"
#include "modules/imports/CariHareketAktarimi.h"
#include "modules/imports/CariKartAktarimi.h"
#include "modules/imports/CekSenetAktarimi.h"
#include "modules/imports/HesapPlaniAktarimi.h"
#include "modules/imports/StokKartAktarimi.h"
#include "ui/framework/MurvaFrames.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QStackedWidget;
class TcxButtonEdit;
class TcxGridTableView;
class TcxLabel;
namespace KodGirisi {
class TvxKodEdit;
}
namespace MurvaExpress {
class TvxDateEdit;
}

class TExcelVeriAktarma : public TOlcekliFrame {
    Q_OBJECT
public:
    TExcelVeriAktarma();

    // The kinds, by the value of "Aktarım Şekli" (the page index).
    enum TSayfaTuru {
        stCari = 0,
        stStok = 1,
        stCariHareket = 2,
        stCekSenet = 3,
        stBelge = 4,
        stHesapPlani = 5
    };
    struct TSayfa {
        int Deger = 0;
        int IslemTuru = 0; // the templates' import kind
        QWidget* Sayfa = nullptr;
        KodGirisi::TvxKodEdit* aSablonKodu = nullptr;
        TcxLabel* aSablonAdi = nullptr;
        TcxButtonEdit* aDosyaAdi = nullptr;
        QCheckBox* aIlkSatirBaslik = nullptr; // none on the chart page
        TcxGridTableView* Grid = nullptr;
        Kitaplik::TSablonKaydi SablonKaydi;
        QString EskiSablonKodu;
    };

    TFrameKontrol* FrameKontrol1;
    QComboBox* aAktarimTuru;
    QStackedWidget* TabKontrol;
    QAction *actDosyayiYukle, *actKayitlariAktar;
    QCheckBox *aCariKoduOtomatik, *aMevcutCariGuncelle, *aStokKoduOtomatik, *aMevcutStokGuncelle;
    QLineEdit *aBaslangicCari, *aBaslangic;
    QDoubleSpinBox *aAlisKDVOrani, *aSatisKDVOrani;
    QComboBox* aBirim;
    // Cheques and notes
    QComboBox *aKambiyoTipi, *aOrjinalDoviz, *aDovizCinsi;
    MurvaExpress::TvxDateEdit* aAcilisTarihi;
    QDoubleSpinBox* aDovizKuru;
    // Documents
    QAction *actHesaplariKontrolEt, *actBelgeyiHesapla;
    QComboBox* aBelgeTuru;
    QCheckBox* aHesapKoduVergiTCNo;

    TSayfa& Sayfa(int Deger);
    TSayfa& GorunenSayfa();
    // The kind box's value shown: its page comes up reset.
    void SayfaSec(int Deger);

    void IslemDosyayiYukleGerceklestir();
    void IslemKayitlariAktarGerceklestir();
    void IslemHesaplariKontrolEtGerceklestir();
    void IslemBelgeyiHesaplaGerceklestir();
    // "Döviz Cinsi" chosen: the rate of the opening date, or 1 for the local currency.
    void DovizCinsiDegisti();
    void FrameKontrol1KomutYeni();
    void SekmeyiHazirla();
    // Leaving the template box, and its ellipsis.
    void SablonKoduCikis(TSayfa& S);
    void SablonKoduSec(TSayfa& S);

    const std::vector<CariKartAktarimi::TCariSatiri>& CariSatirlari() const { return fCari; }
    const std::vector<StokKartAktarimi::TStokSatiri>& StokSatirlari() const { return fStok; }
    const std::vector<HesapPlaniAktarimi::THesapSatiri>& HesapSatirlari() const { return fHesap; }
    const std::vector<CariHareketAktarimi::THareketSatiri>& HareketSatirlari() const { return fHareket; }
    const std::vector<CekSenetAktarimi::TCekSatiri>& CekSatirlari() const { return fCek; }
    const std::vector<BelgeAktarimi::TBelgeSatiri>& BelgeSatirlari() const { return fBelge; }

private:
    TSayfa& SayfaEkle(int Deger, int IslemTuru, const QString& Baslik, bool BaslikKutusu);
    void GridiKur(TSayfa& S, const QString& SiraBasligi, bool DurumSutunu,
                  const std::vector<std::pair<QString, QString>>& Sutunlar);
    void CariGridiDoldur();
    void StokGridiDoldur();
    void HesapGridiDoldur();
    void HareketGridiDoldur();
    void CekGridiDoldur();
    void BelgeGridiDoldur();
    // Rows of values, one per named column.
    void GridDoldur(TcxGridTableView* Grid, const QStringList& Sutunlar, int Adet,
                    const std::function<QList<Variant>(int)>& Satir);
    void HareketleriAktar();
    void CekSenetleriAktar();
    void BelgeleriAktar();
    void CariAktar();
    void StokAktar();
    // The texts of a card transfer: the warning when existing cards are updated, the confirmation,
    // the progress and the closing line (the added, updated and opening counts, the stop).
    struct TKartMetinleri {
        QString GuncellemeUyarisi, Onay, Ilerleme, Sonuc;
    };
    // The cards of the page through the import's check (Denetle) and write (Aktar).
    template <class TSatir, class FDenetle, class FAktar>
    void KartlariAktar(TSayfa& S, QCheckBox* Guncelle, const std::vector<TSatir>& Satirlar,
                       const TKartMetinleri& Metinler, FDenetle Denetle, FAktar Aktar);
    void HesapPlaniAktar();
    // The grid's visible columns (their keys), for the update of existing cards.
    QSet<QString> GorunenSutunlar(const TSayfa& S) const;
    // Which rows the faults leave out: false when the transfer stops.
    bool HatalariSor(const std::vector<AktarimOrtak::TSatirHatasi>& Hatalar, QSet<int>& Atlanacak);
    void BasariliBitir(const QString& Metin);

    std::vector<std::unique_ptr<TSayfa>> fSayfalar;
    std::vector<CariKartAktarimi::TCariSatiri> fCari;
    std::vector<StokKartAktarimi::TStokSatiri> fStok;
    std::vector<HesapPlaniAktarimi::THesapSatiri> fHesap;
    std::vector<CariHareketAktarimi::THareketSatiri> fHareket;
    std::vector<CekSenetAktarimi::TCekSatiri> fCek;
    std::vector<BelgeAktarimi::TBelgeSatiri> fBelge;
};
