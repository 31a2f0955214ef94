#pragma once
// The administration panel of the start window: behind the administrator password it keeps the
// users, firm-years, right groups and assignments of the management database, the administrator
// password itself, and restores a database from a backup file.
#include "core/schema/YonetimIslemleri.h"

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QTableWidget;
class QTreeWidget;
class TKullaniciEkle;
class TYeniFirmaEkle;
class TYetkiEkle;
class TYetkiGurubuEkle;

namespace fb {
class Database;
}

// One line of the restore's verbose output as the panel shows it.
QString GeriYuklemeSatiriCevir(const QString& Satir);

class TYonetim : public QDialog {
    Q_OBJECT
public:
    TYonetim(fb::Database& Yonetim, const YonetimIslemleri::TFirmaYiliOrtami& Ortam,
             QWidget* parent = nullptr);

    // FormShow, then modal. At a first start (no administrator row) the panel asks for a new
    // administrator password before anything else.
    int Goster();

    void BitBtn1Click();    // "&Giriş" of the gate page
    void cxButton1Click();  // "Değiş&tir": administrator password
    void IlkParolaKaydet(); // first start
    void EkleKullaniciBasildi();
    void DuzeltKullaniciBasildi();
    void silKullaniciBasildi();
    void EkleFirmaBasildi();
    void DuzeltFirmaBasildi();
    void SilFirmaBasildi();
    void EkleYetkiGrupBasildi();
    void DuzeltYetkiGrupBasildi();
    void SilYetkiGrupBasildi();
    void EkleYetkiBasildi();
    void DuzeltYetkiBasildi();
    void SilYetkiBasildi();
    void mdGeriYukleBaslatBasildi();

    void Yenile();

    // The restore service: "" is this machine's embedded engine, else the server's name.
    QString GeriYuklemeSunucusu;

    QStackedWidget* pcSayfalar;
    QWidget* tsOturumAc;
    QWidget* tsGiris;
    QWidget* tsIlkParola;
    QLineEdit* aParola;
    QLineEdit* aIlkParola;
    QLineEdit* aIlkParolaTekrar;
    QTabWidget* pcTanimlar;
    QWidget* tabKullanicilar;
    QWidget* tabFirmalar;
    QWidget* TabYetkilendirme;
    QWidget* tabGuvenlik;
    QWidget* tabGeriYukleme;
    QTableWidget* grKullanicilar;
    QTreeWidget* grListe;
    QListWidget* grYetkiGruplari;
    QTreeWidget* grYetkiListe;
    QLineEdit* aYeniParola;
    QLineEdit* aYeniParolaTekrar;
    QLineEdit* aYedekDosya;
    QLineEdit* aVeritabani;
    QPlainTextEdit* mmIslemDurumu;

    TKullaniciEkle* KullaniciEkle;
    TYeniFirmaEkle* YeniFirmaEkle;
    TYetkiEkle* YetkiEkle;
    TYetkiGurubuEkle* YetkiGurubuEkle;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Hata(const std::exception& e);
    int SeciliKullanici() const; // row of grKullanicilar, -1 none
    const YonetimIslemleri::TFirmaYili* SeciliFirma() const;
    const YonetimIslemleri::TYetkiGrubu* SeciliGrup() const;
    const YonetimIslemleri::TYetkiAtamasi* SeciliAtama() const;

    fb::Database& fYonetim;
    YonetimIslemleri::TFirmaYiliOrtami fOrtam;
    QList<YonetimIslemleri::TKullanici> fKullanicilar;
    QList<YonetimIslemleri::TFirmaYili> fFirmalar;
    QList<YonetimIslemleri::TYetkiGrubu> fGruplar;
    QList<YonetimIslemleri::TYetkiAtamasi> fAtamalar;
};
