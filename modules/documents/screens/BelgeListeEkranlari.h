#pragma once
// The document lists of one kind (one row per document, or per stock line in the detailed lists)
// and the invoice list of a family with its line view and its commands on the selected invoices.
#include "modules/documents/screens/BelgeListeTabani.h"
#include "ui/framework/VxTarihAraligi.h"

class QCheckBox;
class QComboBox;
class TcxGridTableView;

enum TBazIslemTipi { bitAyarla, bitYeni };

// ---- one row per document ---------------------------------------------------------------------------
class TBazIslemListe : public TBelgeListeFormu {
    Q_OBJECT
public:
    explicit TBazIslemListe(QWidget* parent = nullptr);
    virtual void IslemYap(TBazIslemTipi IslemTipi, bool& Onay);
    void Ayarla(int IslemKodu, const QString& PencereBasligi);
    int IslemKodu = -1;
    MurvaExpress::TvxTarihAraligi *aTarihAraligi, *aVadeAraligi, *aIslemTarihi;
    QComboBox* aAdresKodu;
    QCheckBox *aRenkliGoster, *aIptalleriGoster;
    QString EskiCariKodu;
    YetkiKontrol::TYetkiTurleri Yetkiler;
    // "Belgeyi İptal Et" and "İptal İşleminden Vazgeç" on the focused row.
    void IptalEt();
    void IptalVazgec();
    BelgeListeleri::TIslemListesiFiltresi Filtre() const;

    // The name the list's help-video address is stored under (empty: the list has none).
    QString VideoSayfasi;
    // "Yardım Videosu": the help-video page of the list in the browser; nothing without one.
    virtual void Video();

protected:
    void AdresleriYukle();
};

class TBazIslemListe_SatisFaturalari : public TBazIslemListe {
    Q_OBJECT
public:
    explicit TBazIslemListe_SatisFaturalari(QWidget* parent = nullptr);
    void IslemYap(TBazIslemTipi IslemTipi, bool& Onay) override;
    // Opens the list on the account and period and prepares it.
    void Ac(const QString& CariKodu, const MurvaExpress::TvxTarihAraligiDegeri& Donem);
};
class TBazIslemListe_AlisFaturasi : public TBazIslemListe {
    Q_OBJECT
public:
    explicit TBazIslemListe_AlisFaturasi(QWidget* parent = nullptr);
    void IslemYap(TBazIslemTipi IslemTipi, bool& Onay) override;
};
class TBazIslemListe_SatisIadeFaturalari : public TBazIslemListe {
    Q_OBJECT
public:
    explicit TBazIslemListe_SatisIadeFaturalari(QWidget* parent = nullptr);
    void IslemYap(TBazIslemTipi IslemTipi, bool& Onay) override;
};
class TBazIslemListe_AlisIadeleri : public TBazIslemListe {
    Q_OBJECT
public:
    explicit TBazIslemListe_AlisIadeleri(QWidget* parent = nullptr);
    void IslemYap(TBazIslemTipi IslemTipi, bool& Onay) override;
};
class TBazIslemListe_AlacakDekontu : public TBazIslemListe {
    Q_OBJECT
public:
    explicit TBazIslemListe_AlacakDekontu(QWidget* parent = nullptr);
    void IslemYap(TBazIslemTipi IslemTipi, bool& Onay) override;
};
class TBazIslemListe_BorcDekontu : public TBazIslemListe {
    Q_OBJECT
public:
    explicit TBazIslemListe_BorcDekontu(QWidget* parent = nullptr);
    void IslemYap(TBazIslemTipi IslemTipi, bool& Onay) override;
};
class TBazIslemListe_CariHareket : public TBazIslemListe {
    Q_OBJECT
public:
    explicit TBazIslemListe_CariHareket(QWidget* parent = nullptr);
    void IslemYap(TBazIslemTipi IslemTipi, bool& Onay) override;
};
class TBazIslemListe_CariVirman : public TBazIslemListe {
    Q_OBJECT
public:
    explicit TBazIslemListe_CariVirman(QWidget* parent = nullptr);
    void IslemYap(TBazIslemTipi IslemTipi, bool& Onay) override;
};
class TBazIslemListe_CariNakitTahsilat : public TBazIslemListe {
    Q_OBJECT
public:
    explicit TBazIslemListe_CariNakitTahsilat(QWidget* parent = nullptr);
    void IslemYap(TBazIslemTipi IslemTipi, bool& Onay) override;
};
class TBazIslemListe_CariNakitOdeme : public TBazIslemListe {
    Q_OBJECT
public:
    explicit TBazIslemListe_CariNakitOdeme(QWidget* parent = nullptr);
    void IslemYap(TBazIslemTipi IslemTipi, bool& Onay) override;
};
class TBazIslemListe_CariDovizDegerleme : public TBazIslemListe {
    Q_OBJECT
public:
    explicit TBazIslemListe_CariDovizDegerleme(QWidget* parent = nullptr);
    void IslemYap(TBazIslemTipi IslemTipi, bool& Onay) override;
};
class TBazIslemListe_TaksitTahsilatlari : public TBazIslemListe {
    Q_OBJECT
public:
    explicit TBazIslemListe_TaksitTahsilatlari(QWidget* parent = nullptr);
    void IslemYap(TBazIslemTipi IslemTipi, bool& Onay) override;
};

TBazIslemListe_SatisFaturalari* BazIslemListe_SatisFaturalariOrnegi();
TBazIslemListe_AlisFaturasi* BazIslemListe_AlisFaturasiOrnegi();

// ---- one row per stock line ---------------------------------------------------------------------------
class TBazIslemDetayli : public TBelgeListeFormu {
    Q_OBJECT
public:
    TBazIslemDetayli(int IslemKodu, int TabloKodu, const QString& Baslik, QWidget* parent = nullptr);
    virtual void IslemYap(TBazIslemTipi IslemTipi, bool& Onay);
    void Ayarla(int IslemKodu, const QString& PencereBasligi);
    int IslemKodu = -1;
    int TabloKodu = 3;
    MurvaExpress::TvxTarihAraligi *aTarihAraligi, *aVadeAraligi, *aIslemTarihi;
    QComboBox* aAdresKodu;
    QCheckBox* aIptalleriGoster;

private:
    int fKod;
    QString fBaslik;
};

class TBazIslemDetayli_AlisFaturasi : public TBazIslemDetayli {
    Q_OBJECT
public:
    explicit TBazIslemDetayli_AlisFaturasi(QWidget* parent = nullptr);
};
class TBazIslemDetayli_SatisFaturalari : public TBazIslemDetayli {
    Q_OBJECT
public:
    explicit TBazIslemDetayli_SatisFaturalari(QWidget* parent = nullptr);
};
class TBazIslemDetayli_SatisIadeFaturasi : public TBazIslemDetayli {
    Q_OBJECT
public:
    explicit TBazIslemDetayli_SatisIadeFaturasi(QWidget* parent = nullptr);
};
class TBazIslemDetayli_AlisIadeleri : public TBazIslemDetayli {
    Q_OBJECT
public:
    explicit TBazIslemDetayli_AlisIadeleri(QWidget* parent = nullptr);
};
class TBazIslemDetayli_SatisIrsaliyeleri : public TBazIslemDetayli {
    Q_OBJECT
public:
    explicit TBazIslemDetayli_SatisIrsaliyeleri(QWidget* parent = nullptr);
};
class TBazIslemdetayli_AlisIrsaliyeleri : public TBazIslemDetayli {
    Q_OBJECT
public:
    explicit TBazIslemdetayli_AlisIrsaliyeleri(QWidget* parent = nullptr);
};
class TBazIslemDetayli_AlisIadeIrsaliyeleri : public TBazIslemDetayli {
    Q_OBJECT
public:
    explicit TBazIslemDetayli_AlisIadeIrsaliyeleri(QWidget* parent = nullptr);
};
class TBazIslemDetayli_SatistanIadeIrsaliyeleri : public TBazIslemDetayli {
    Q_OBJECT
public:
    explicit TBazIslemDetayli_SatistanIadeIrsaliyeleri(QWidget* parent = nullptr);
};

// ---- the invoice list of a family -------------------------------------------------------------------
class TFaturaListe : public TBelgeListeFormu {
    Q_OBJECT
public:
    explicit TFaturaListe(QWidget* parent = nullptr);
    BelgeListeleri::TFrameTipi FrameTipi() const { return fFrameTipi; }
    void SetFrameTipi(BelgeListeleri::TFrameTipi Tip);

    MurvaExpress::TvxTarihAraligi *aTarih, *aVade;
    QCheckBox *aAyrintili, *aRenkliGoster;
    TcxGridTableView* grAyrintili;
    QPushButton* actBagliBelgeleriGoster;

    // The commands of the pop-up menu.
    void FaturaYazdir();        // "Fatura Yazdır (Seçilenleri)"
    bool FaturaSil();           // "Fatura Sil (Seçilenleri)"
    void MaliyetHesapla();      // "Son Alış Fiyatına Göre Maliyetini Hesapla (Seçilenlerin)"
    void UrunListesiYazdir();   // "Ürün Listesini Yazdır (Seçilenleri)"
    void IptalEt(bool FisiSil); // "İPTAL Et", "Muhasebe Fişini Silmeden İptal Et"
    void IptalVazgec();         // "İPTAL İşleminden Vazgeç"
    bool IptalEdilmisiSil();    // "İPTAL Edilmiş Belgeyi Sil"
    void BagliBelgeleriGoster();
    // The line view's special columns too; the working period: "Çalışılan Yıl" for the dates.
    void OzelKodSutunlariniAyarla() override;
    void CalismaDoneminiUygula() override;
    // The product list of the selected invoices: code, name, unit, second unit, quantities.
    struct TUrun {
        QString Kodu, Adi, Birim, Birim2;
        double Miktar = 0, Miktar2 = 0;
    };
    std::vector<TUrun> Urunler;

private:
    void AyrintiliDoldur();
    BelgeListeleri::TFrameTipi fFrameTipi = BelgeListeleri::fAlisFatura;
    BelgeListeleri::TFaturaListesiFiltresi Filtre() const;
    int AileKodu() const;
};

class TFatura_GelirListe : public TFaturaListe {
    Q_OBJECT
public:
    explicit TFatura_GelirListe(QWidget* parent = nullptr);
};
class TFatura_GiderListe : public TFaturaListe {
    Q_OBJECT
public:
    explicit TFatura_GiderListe(QWidget* parent = nullptr);
};
TFatura_GelirListe* Fatura_GelirListeOrnegi();
TFatura_GiderListe* Fatura_GiderListeOrnegi();
