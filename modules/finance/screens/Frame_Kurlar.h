#pragma once
// The exchange-rate screen "DÖVİZ KURLARI": the rates stored for one date, fetched from the Central
// Bank when the date has none, the firm's special rates entered and saved, the rates of a date
// deleted and printed, and the Central Bank rates of a month or a year downloaded off the window's
// thread with progress and a cancel that keeps every day already stored.
#include "modules/finance/KurIndirme.h"
#include "modules/finance/KurTablosu.h"
#include "ui/framework/MurvaFrames.h"

#include <QDate>
#include <atomic>

class QComboBox;
class QLabel;
class QPushButton;
class TcxDateEdit;
class TcxGridTableView;
class TcxGridColumn;

class TKurlar : public TOlcekliFrame {
    Q_OBJECT
public:
    explicit TKurlar(QWidget* parent = nullptr);

    TFrameKontrol* FrameKontrol1 = nullptr;
    TcxDateEdit* aTarih = nullptr;
    QComboBox *aYil = nullptr, *aAy = nullptr;
    QLabel* aKurTarihBilgiNotu = nullptr;
    QPushButton *btnTopluIndir = nullptr, *btnIptal = nullptr;
    TcxGridTableView* Grid() const { return fGrid; }

    bool KayitliKurBulundu = false;
    QDate YayimlamaTarihi;

    // The date shown (empty: the fixed rows without rates), loaded as when the user picks it.
    void TarihAyarla(const QDate& Tarih);
    QDate Tarih() const;
    // The rows as the grid holds them now.
    QList<KurTablosu::TKurSatiri> Satirlar() const;
    // The commands' work.
    void Kaydet();
    void Sil();
    // The month (1-12) or the whole year (13) of the chosen year, after the user agreed; the
    // window stays live while the days are fetched and stored.
    KurIndirme::TKurIndirmeSonucu TopluKurlariIndir();
    void TopluIndirmeyiIptalEt() { fIptal = true; }

signals:
    void topluIndirmeIlerledi(int Yapilan, int Toplam);

private:
    void Yukle();
    void OzelBasliklariniAyarla();
    void RaporDegiskenleri();

    TcxGridTableView* fGrid = nullptr;
    TcxGridColumn* fTarih = nullptr;
    TcxGridColumn* fYayim = nullptr;
    TcxGridColumn* fDoviz = nullptr;
    TcxGridColumn* fAciklama = nullptr;
    TcxGridColumn* fTcmb[4] = {};
    TcxGridColumn* fOzel[6] = {};
    QList<KurTablosu::TKurSatiri> fSatirlar;
    std::atomic<bool> fIptal = false;
    bool fIndiriliyor = false;
};
