#pragma once
// "YEVMİYE KAYITLARINI ONARMA": the check of the journal vouchers of a date range (totals that do
// not balance, lines without or with unknown account codes, vouchers whose document is gone, and
// documents that have no voucher at all), the journal lines of the range, and the repairs through
// the voucher builder and remover: rebuilding, removing, and the user's approval of the vouchers.
#include "modules/ledger/YevmiyeOnarimi.h"
#include "ui/framework/MurvaFrames.h"

#include <QColor>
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

    // The tabs in order.
    enum TSekme { sTumFisler, sHataliFisler, sYevmiyeKatilari, sKayitOlusmamis };

    TFrameKontrol* FrameKontrol1;
    QComboBox* aTarih() const { return fTarih; }
    QDateEdit* aTarih1() const { return fTarih1; }
    QDateEdit* aTarih2() const { return fTarih2; }
    // The approval choice: 0 all vouchers, 1 approved only, 2 not approved only.
    QRadioButton* Onay(int Secim) const { return fOnay[Secim]; }
    TcxGridTableView* grFis() const { return fFis; }
    TcxGridTableView* grHataliKayitlar() const { return fHatali; }
    TcxGridTableView* grMuhFisi() const { return fMuhFisi; }
    TcxGridTableView* grEntegreListesi() const { return fEntegre; }
    QTabWidget* Sekmeler() const { return fSekmeler; }
    // The grid of the active tab.
    TcxGridTableView* AktifGrid() const;
    QPlainTextEdit* aIslemGecmisi() const { return fGecmis; }
    QLabel* aIslemDurumu() const { return fDurum; }
    QToolButton* Islemler() const { return fIslemler; }
    const QList<YevmiyeOnarimi::TFisDurumu>& Fisler() const { return fFisler; }

    void TarihAraligiSecildi();
    // The working year changed: the period "Çalışılan Yıl", both dates moved into the year.
    void CalismaYiliDegisti();
    void Hazirla(); // the check of the active tab
    // The repair menu, in its order.
    void YevmiyeKaydiniGoster();
    void IslemiAc();
    void KayitGecmisiniGoster();
    void ToplamHatalilariYenidenOlustur();
    void HataliFisleriYenidenOlustur();
    void SilinmisFisleriTemizle();
    void IlkYevmiyeKayitlariniHazirla(); // every voucher of the dates, or the missing ones, anew
    void FiltrelenmisKayitlariYenidenOlustur();
    void KullaniciOnayiEkle();
    void KullaniciOnayiKaldir();

    // The column of a field in the voucher grids, the journal-lines grid and the not-created grid.
    int Sutun(const QString& Alan) const;
    int SatirSutunu(const QString& Alan) const;
    int EntegreSutunu(const QString& Alan) const;
    // The tint of a voucher row over the cell's background: red for a faulty voucher, else silver
    // for a removed one, the info-text colour for a changed one, green for a posted one; invalid
    // for the others.
    static QColor SatirRengi(bool HataVar, bool Silindi, bool Degisti, bool Entegre, const QColor& Zemin);

private:
    void Gecmis(const QString& Metin);
    void GecmisSonu(const QString& Metin, int Sayi, const QString& Kuyruk);
    void Doldur(TcxGridTableView* Grid, const QList<YevmiyeOnarimi::TFisDurumu>& Fisler);
    void SatirlariDoldur(const QList<YevmiyeOnarimi::TYevmiyeSatiri>& Satirlar);
    void KayitOlusmamislariHazirla();
    QList<YevmiyeOnarimi::TFisDurumu> Hatalilar() const;
    bool YenidenHazirlansinMi(const QString& Soru);
    bool HataliKayitVar();
    // The ids of the filtered rows of a grid with a filter (in view order, each once); empty and
    // told when the grid has no filter.
    QList<int> FiltrelenmisIDler(TcxGridTableView* Grid, int IDSutunu);
    void OnayYaz(const QString& Harf);
    // The focused row's document id and kind on the active tab; false when no row is focused.
    bool OdakliBelge(int& IslemID, int& IslemTuru) const;
    YevmiyeOnarimi::TOnayFiltresi OnayFiltresi() const;
    void Ilerleme(const QString& Metin, int Sira, int Toplam);

    QComboBox* fTarih;
    QDateEdit *fTarih1, *fTarih2;
    QRadioButton* fOnay[3];
    TcxGridTableView *fFis, *fHatali, *fMuhFisi, *fEntegre;
    QPlainTextEdit* fGecmis;
    QLabel* fDurum;
    QToolButton* fIslemler;
    QTabWidget* fSekmeler;
    QList<YevmiyeOnarimi::TFisDurumu> fFisler;
};
