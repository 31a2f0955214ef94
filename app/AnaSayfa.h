#pragma once
// The welcome page: the first screen of the main window after a firm-year is opened. A row of
// tiles switches between its pages — the easy menu (release notes, the month table and its
// chart), the charts of the year, the summary of balances, the cheques and notes that are due,
// the purchase/sales comparison and the guides. Only the page on show is computed, from the
// firm-year database, each time the page is prepared.
#include "core/db/AnaSayfaVerileri.h"
#include "ui/framework/MurvaFrames.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

class QLabel;
class QStackedWidget;
class QPushButton;
class TcxGridTableView;
class TdxChartControl;
class TcxTreeList;
class TdxTileControl;
class TdxTileControlItem;
namespace FrxCxReport {
class TfrxcxReport;
}

// One release of the release notes, newest first.
struct TSurumNotu {
    QString Versiyon;
    TDateTime Tarih;
    QStringList Notlar;
};

// The release notes from the maker's web server (the newest first); a failure raises after what was
// read is in the list.
void SonDegisiklikleriGetir(QList<TSurumNotu>& Notlar);

// The addresses the guide and help buttons open; an empty one leaves its button disabled (set them
// before the page is made). The main window fills them from the session settings.
struct THosgeldinAdresleri {
    QString WebSitesi; // the maker's site: the PDF guides and the page of all updates live below it
    QString YardimKitabi, PratikKullanim, YardimVideolari, SosyalMedya;
};

class THosgeldin : public TOlcekliFrame {
    Q_OBJECT
public:
    enum TSayfa { spKolayMenu, spGrafik, spOzet, spCekVeSenetler, spKarsilastirmali, spKlavuzlar };
    enum TGrafik { grAylar, grSatislar, grAlislar, grGiderler, grGiderDagilimi, grKarsilastirma };

    explicit THosgeldin(QWidget* parent = nullptr);
    ~THosgeldin() override;

    TFrameKontrol* FrameKontrol1;
    // The page was prepared at least once since it was made.
    bool HazirlaBitti = false;

    // Reads the release notes (the reader may fail after filling part of the list: the part read
    // is shown) into "SON GÜNCELLEME BİLGİLERİ".
    void Guncellemeleri_Goster();
    // The release-notes reader; unset, the list stays empty.
    static inline std::function<void(QList<TSurumNotu>&)> SurumNotlariniOku = SonDegisiklikleriGetir;
    static inline THosgeldinAdresleri Adresler;
    // Opens an address of a help button (tests replace it); the desktop's opener by default.
    static inline std::function<void(const QUrl&)> AdresAc;

    // The top buttons: the report pages check the "TGirisEkrani" right first; without it the
    // refusal is told and the guides are shown.
    void SayfaDugmesi(TSayfa Sayfa);
    TSayfa AktifSayfa() const;
    // Computes the page on show (the screen's prepare command).
    void Hazirla();
    // The report name and the control printed for the page on show; empty on the guides page.
    QString RaporAdiBul() const;
    QWidget* YazdirilacakKontrol() const;
    // Before printing: the report's bound data sets removed and "RaporAdi" set.
    void RaporuHazirla(FrxCxReport::TfrxcxReport& Rapor) const;

    // A summary amount opened in its detailed list: the side (false: MEVCUTLAR) and the row. The
    // main window connects the list screens.
    std::function<void(bool Kaynaklar, int Satir)> OnDetayGoster;
    // A due cheque or note opened in its movement history: its id and row code 13 + its kind.
    std::function<void(int ID, int TabloKodu)> OnKambiyoHareketleri;
    // The focused amount of the summary in its list ("Detayları Göster", double click).
    void DetaylariGoster();

    // The parts, for the main window and tests (a page not yet made is made).
    TdxTileControl* Dugmeler() const { return fDugmeler; }
    TcxTreeList* Guncellemeler() const {
        SayfaKur(spKolayMenu);
        return fGuncellemeler;
    }
    TcxGridTableView* AylarTablosu() const {
        SayfaKur(spKolayMenu);
        return fAylar;
    }
    TcxGridTableView* OzetTablosu() const {
        SayfaKur(spOzet);
        return fOzet;
    }
    TcxGridTableView* KambiyoTablosu() const {
        SayfaKur(spCekVeSenetler);
        return fKambiyo;
    }
    TdxChartControl* Grafik(TGrafik Grafik) const;
    QLabel* BaslikEtiketi() const { return fBaslik; }
    QList<QPushButton*> KlavuzDugmeleri() const {
        SayfaKur(spKlavuzlar);
        return fKlavuzDugmeleri;
    }
    // The page made, once.
    bool SayfaKuruldu(TSayfa Sayfa) const { return fSayfa[Sayfa]; }

private:
    void SayfaGoster(TSayfa Sayfa, const QString& Baslik);
    void GrafikleriTemizle();
    void KolayMenuHazirla(fb::Database& Db, fb::Transaction& Tr, int Yil);
    void GrafikHazirla(fb::Database& Db, fb::Transaction& Tr, int Yil);
    void OzetHazirla(fb::Database& Db, fb::Transaction& Tr, int Yil);
    void KambiyoHazirla(fb::Database& Db, fb::Transaction& Tr);
    void KarsilastirmaHazirla(fb::Database& Db, fb::Transaction& Tr, int Yil);
    void AdresiAc(const QString& Adres);
    QWidget* KolayMenuSayfasi();
    QWidget* GrafikSayfasi();
    QWidget* OzetSayfasi();
    QWidget* KambiyoSayfasi();
    QWidget* KarsilastirmaSayfasi();
    QWidget* KlavuzSayfasi();
    QWidget* SayfaKur(TSayfa Sayfa) const;

    TdxTileControl* fDugmeler;
    QLabel* fBaslik;
    QStackedWidget* fSayfalar;
    QWidget* fSayfa[spKlavuzlar + 1] = {};
    TcxTreeList* fGuncellemeler = nullptr;
    TcxGridTableView* fAylar = nullptr;
    TcxGridTableView* fOzet = nullptr;
    TcxGridTableView* fKambiyo = nullptr;
    TdxChartControl* fGrafikler[6] = {};
    QList<QPushButton*> fKlavuzDugmeleri;
    bool fGuncel = false; // prepared, and the user has not left the page since
};

// The page's single instance (made on first use).
THosgeldin* HosgeldinOrnegi();
