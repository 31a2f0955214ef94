#pragma once
// "TÜM İŞLEMLER": every document header of the firm-year, of any kind, filtered by current account
// and three date ranges. A document is opened from it, cancelled (kept with kind 66), restored
// from cancellation, or the ticked documents are deleted for good.
#include "platform/types/DateTime.h"
#include "ui/framework/MurvaFrames.h"

#include <QList>
#include <functional>
#include <utility>

class QLabel;
class QLineEdit;
class TcxGridTableView;
namespace MurvaExpress {
class TvxTarihAraligi;
}

class TYonetim_Tum_Islemler_Liste : public TOlcekliFrame {
    Q_OBJECT
public:
    TYonetim_Tum_Islemler_Liste();

    TFrameKontrol* FrameKontrol1;
    TcxGridTableView* grListe1() const { return fGrid; }
    QLineEdit* aCariKodu() const { return fCari; }
    QLabel* aCariAdi() const { return fCariAdi; }
    // "Tarih" (aTarihAraligi, 0), "Vade Tarihi" (aVadeAraligi, 1) and "İşlem Tarihi" (aIslemTarihi,
    // 2); the empty date is an open bound.
    MurvaExpress::TvxTarihAraligi* TarihAraligi(int Aralik) const { return fTarihler[Aralik]; }
    // Puts the range on its custom period with the two bounds.
    void TarihAyarla(int Aralik, TDateTime Baslangic, TDateTime Bitis);

    void Hazirla();
    // The focused row's document (its former kind for a cancelled one, the card of an opening
    // balance); false when it opens nothing.
    bool BelgeyiAc();
    void BelgeyiIptalEt();
    void IptalIslemindenVazgec();
    void SecilenKayitlariSil();
    void CariKoduCikis();

    // The report variables of the print: the three ranges, the account and the report's name.
    QList<std::pair<QString, QString>> RaporDegiskenleri() const;

    // Column of a field in the grid.
    int Sutun(const QString& Alan) const;
    // Ticks the "Seç" box of a row.
    void Sec(int Kayit, bool Secili);

    // Opens a document by id, kind and row code (tests replace it).
    std::function<void(int IslemID, int IslemKodu, int SatirKodu)> BelgeAc;

protected:
    void showEvent(QShowEvent* e) override;

private:
    int OdakKaydi() const;
    TcxGridTableView* fGrid;
    QLineEdit* fCari;
    QLabel* fCariAdi;
    MurvaExpress::TvxTarihAraligi* fTarihler[3];
    bool fTasarimYuklendi = false;
};
