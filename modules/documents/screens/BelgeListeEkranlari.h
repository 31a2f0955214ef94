#pragma once
// The document lists of one kind (one row per document, or per stock line in the detailed lists)
// and the invoice list of a family with its line view and its commands on the selected invoices.
#include "modules/documents/screens/BelgeListeTabani.h"
#include "ui/framework/VxTarihAraligi.h"

#include <span>

class QCheckBox;
class QComboBox;
class TcxGridTableView;
struct TFrameSinifi;

enum TBazIslemTipi { bitAyarla, bitYeni };

// ---- one row per document ---------------------------------------------------------------------------
// A list of one kind of document is a row of the registry: the screen's name, the kind, the
// list's caption and its help-video page (none: no page).
struct TIslemListesiTanimi {
    const char* Ad;
    int IslemKodu;
    const char16_t* Baslik;
    const char16_t* Video;
};

// What the lists of one kind share, by document or by stock line: the kind, the band of the branch,
// the three date ranges and the options ending in "İptalleri Göster".
class TIslemListesiTabani : public TBelgeListeFormu {
    Q_OBJECT
public:
    using TIslemFiltresi = MurvaExpress::TFiltreSatiri<BelgeListeleri::TIslemListesiFiltresi>;

    void Ayarla(int IslemKodu, const QString& PencereBasligi);
    int IslemKodu = -1;
    MurvaExpress::TvxTarihAraligi *aTarihAraligi, *aVadeAraligi, *aIslemTarihi;
    QComboBox* aAdresKodu;
    QCheckBox* aIptalleriGoster;

protected:
    TIslemListesiTabani(const QString& Baslik, QWidget* parent);
    // Puts the branch row, the date rows and the options on the band and takes their editors.
    void IslemBandiKur(const TIslemFiltresi& Adres, std::span<const TIslemFiltresi> Secenekler);
    // The account and the dates back as a new list has them.
    void CariVeTarihleriSifirla();
};

class TBazIslemListe : public TIslemListesiTabani {
    Q_OBJECT
public:
    explicit TBazIslemListe(const TIslemListesiTanimi& Tanim, QWidget* parent = nullptr);
    virtual void IslemYap(TBazIslemTipi IslemTipi, bool& Onay);
    QCheckBox* aRenkliGoster;
    QString EskiCariKodu;
    YetkiKontrol::TYetkiTurleri Yetkiler;
    // "Belgeyi İptal Et" and "İptal İşleminden Vazgeç" on the focused row.
    void IptalEt();
    void IptalVazgec();
    BelgeListeleri::TIslemListesiFiltresi Filtre() const;
    // Shows the list in the work area on the account and period and prepares it.
    void Ac(const QString& CariKodu, const MurvaExpress::TvxTarihAraligiDegeri& Donem);

    // The name the list's help-video address is stored under (empty: the list has none).
    QString VideoSayfasi;
    // "Yardım Videosu": the help-video page of the list in the browser; nothing without one.
    virtual void Video();

protected:
    void AdresleriYukle();

private:
    TIslemListesiTanimi fTanim;
};

// ---- one row per stock line ---------------------------------------------------------------------------
// A detailed list of one kind: the screen's name, the kind, the line table and the caption.
struct TIslemDetayliTanimi {
    const char* Ad;
    int IslemKodu;
    int TabloKodu;
    const char16_t* Baslik;
};

class TBazIslemDetayli : public TIslemListesiTabani {
    Q_OBJECT
public:
    explicit TBazIslemDetayli(const TIslemDetayliTanimi& Tanim, QWidget* parent = nullptr);
    virtual void IslemYap(TBazIslemTipi IslemTipi, bool& Onay);
    int TabloKodu = 3;

private:
    int fKod;
    QString fBaslik;
};

// The rows of both list families, in registration order.
std::span<const TIslemListesiTanimi> IslemListesiTanimlari();
std::span<const TIslemDetayliTanimi> IslemDetayliTanimlari();
// The definition of the list of that name; nullptr for none.
const TIslemListesiTanimi* IslemListesiTanimi(const QString& Ad);
const TIslemDetayliTanimi* IslemDetayliTanimi(const QString& Ad);
// The registry's row of a list of either family by its name; nullptr for none.
const TFrameSinifi* IslemListesiSinifi(const QString& Ad);
// The list of that name, made on first use; nullptr for none.
TBazIslemListe* IslemListesiOrnegi(const QString& Ad);

// ---- the invoice list of a family -------------------------------------------------------------------
class TFaturaListe : public TBelgeListeFormu {
    Q_OBJECT
public:
    explicit TFaturaListe(QWidget* parent = nullptr);
    explicit TFaturaListe(BelgeListeleri::TFrameTipi Tip, QWidget* parent = nullptr);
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
    // The line view's special columns too; the working period: "Çalışılan Yıl" for the dates.
    void OzelKodSutunlariniAyarla() override;
    void CalismaDoneminiUygula() override;
    // The product list of the selected invoices: code, name, unit, second unit, quantities.
    using TUrun = BelgeListeleri::TBelgeUrunu;
    std::vector<TUrun> Urunler;

private:
    void AyrintiliDoldur();
    BelgeListeleri::TFrameTipi fFrameTipi = BelgeListeleri::fAlisFatura;
    BelgeListeleri::TFaturaListesiFiltresi Filtre() const;
    int AileKodu() const;
};

// The income and expense invoice lists are rows of the invoice list with their family, under the
// names "TFatura_GelirListe" and "TFatura_GiderListe".
std::span<const TFrameSinifi> FaturaListesiSatirlari();
TFaturaListe* Fatura_GelirListeOrnegi();
TFaturaListe* Fatura_GiderListeOrnegi();
