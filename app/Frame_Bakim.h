#pragma once
// "YEVMİYE KAYITLARINI ONARMA": the check of the journal vouchers of a date range (totals that do
// not balance, lines without or with unknown account codes, vouchers whose document is gone) and
// the repairs of the faulty ones through the voucher builder and remover.
#include "modules/ledger/YevmiyeOnarimi.h"
#include "ui/framework/MurvaFrames.h"

#include <QList>

class QComboBox;
class QDateEdit;
class QLabel;
class QPlainTextEdit;
class QRadioButton;
class QTabWidget;
class QToolButton;
class TcxGridTableView;

class TYonetim_Yevmiye_Kayitlari : public TOlcekliFrame {
    Q_OBJECT
public:
    TYonetim_Yevmiye_Kayitlari();

    TFrameKontrol* FrameKontrol1;
    QComboBox* aTarih() const { return fTarih; }
    QDateEdit* aTarih1() const { return fTarih1; }
    QDateEdit* aTarih2() const { return fTarih2; }
    // The approval choice: 0 all vouchers, 1 approved only, 2 not approved only.
    QRadioButton* Onay(int Secim) const { return fOnay[Secim]; }
    TcxGridTableView* grFis() const { return fFis; }
    TcxGridTableView* grHataliKayitlar() const { return fHatali; }
    QPlainTextEdit* aIslemGecmisi() const { return fGecmis; }
    QLabel* aIslemDurumu() const { return fDurum; }
    QToolButton* Islemler() const { return fIslemler; }
    const QList<YevmiyeOnarimi::TFisDurumu>& Fisler() const { return fFisler; }

    void TarihAraligiSecildi();
    void Hazirla(); // the check
    void ToplamHatalilariYenidenOlustur();
    void HataliFisleriYenidenOlustur();
    void SilinmisFisleriTemizle();
    int Sutun(const QString& Alan) const;

private:
    void Gecmis(const QString& Metin);
    void GecmisSonu(const QString& Metin, int Sayi, const QString& Kuyruk);
    void Doldur(TcxGridTableView* Grid, const QList<YevmiyeOnarimi::TFisDurumu>& Fisler);
    QList<YevmiyeOnarimi::TFisDurumu> Hatalilar() const;
    bool YenidenHazirlansinMi(const QString& Soru);
    bool HataliKayitVar();

    QComboBox* fTarih;
    QDateEdit *fTarih1, *fTarih2;
    QRadioButton* fOnay[3];
    TcxGridTableView *fFis, *fHatali;
    QPlainTextEdit* fGecmis;
    QLabel* fDurum;
    QToolButton* fIslemler;
    QTabWidget* fSekmeler;
    QList<YevmiyeOnarimi::TFisDurumu> fFisler;
};
