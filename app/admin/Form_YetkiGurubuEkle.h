#pragma once
// The right-group dialog: the group's name and, per program, module and screen, the six rights;
// the non-screen permission items keep their values.
#include "core/schema/YonetimIslemleri.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace fb {
class Database;
}

class TYetkiGurubuEkle : public QDialog {
    Q_OBJECT
public:
    explicit TYetkiGurubuEkle(QWidget* parent = nullptr);

    enum Sutun { sAd, sTam, sErisim, sKayit, sDuzelt, sSil, sYazdir, sModul, sEkran };

    bool Yeni = true;
    // Modal; YetkiID is the group to edit (0 for a new one). The saved group's id, 0 when not saved.
    int Execute(fb::Database& Yonetim, bool Yeni, int YetkiID = 0, const QString& Adi = {});
    void AgaciDoldur();
    void TamamBasildi();
    // What a save would write: the ticked tree rows, then every item.
    QList<YonetimIslemleri::TYetkiDetayi> Detaylar() const;

    QLineEdit* aGurupAdi;
    QTreeWidget* YetkiListesi;
    // The non-screen items under their modules' captions: description, value; the item's code in
    // the first column's user data. Filled and saved with the group, not shown.
    QTreeWidget* grDigerYetkiler;
    QPushButton* Tamam;
    QPushButton* iptal;

private:
    void Yukle(int YetkiID);

    fb::Database* fYonetim = nullptr;
    int fYetkiID = 0;
    int fKaydedilen = 0;
};
