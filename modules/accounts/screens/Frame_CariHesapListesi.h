#pragma once
// "CARİ HESAP LİSTESİ": the work-area list of the current accounts with their balance at a date,
// the last debit and credit movements and the names behind their codes, filtered by status and
// balance state, coloured by kind and by a balance that runs against the kind. From it the user
// opens the reconciliation records, prints the list, and runs the bulk operations (delete,
// re-numbering, missing accounting codes), each confirmed and checked against the user's rights.
#include "modules/accounts/CariListesi.h"
#include "ui/framework/MurvaFrames.h"

#include <QHash>
#include <memory>
#include <vector>

namespace report {
class UserDataSet;
}
class QAction;
class QCheckBox;
class QMenu;
class TcxComboBox;
class TcxDateEdit;
class TcxGridTableView;

class TCari_Listesi : public TOlcekliFrame {
    Q_OBJECT
public:
    explicit TCari_Listesi(QWidget* parent = nullptr);
    ~TCari_Listesi() override;

    TFrameKontrol* FrameKontrol1;
    TcxComboBox* aDurum;
    TcxComboBox* aGorunum;
    TcxDateEdit* aTarih2;
    QCheckBox *aBorcBakiyesi, *aAlacakBakiyesi, *aBakiyesizler, *aRenkliGoster, *aIslemGormemis;
    TcxGridTableView* grListe;
    QMenu* PopupMenu1;

    // The prepare command's work: the rows, balances and last movements into the grid.
    void Hazirla();
    // Shows rows prepared elsewhere (a sample, a refreshed copy).
    void SatirlariGoster(std::vector<CariListesi::TCariSatiri> Satirlar);
    // The options the editors give.
    CariListesi::TListeSecenekleri Secenekler() const;
    const std::vector<CariListesi::TCariSatiri>& Satirlar() const { return fSatirlar; }
    // The row of a grid record.
    const CariListesi::TCariSatiri* Satir(int Kayit) const;

    // The maintenance operations (each checks the right, asks, runs in one transaction).
    void Sil();
    void HesapKodlariniYenidenOlustur();
    void OlmayanMuhasebeKodlariniOlustur();
    void Mutabakat();
    // The account card on a new account / on the focused row ("YENİ CARİ HESAP", the title +
    // " HESAP DETAYLARI"); after a save the list is read again and the stored account focused.
    // True when the card saved.
    bool Ekle();
    bool Duzelt();
    // The focused account's twelve-month summary ("Hesap Özeti"), statement (the details command)
    // and detailed statement.
    void HesapOzeti();
    void Hareketler();
    void DetayliHareketler();
    // Focuses the row of the account with that ID (nothing when the list does not show it).
    void KaydaGit(int CariID);
    // Postal labels of the selected accounts (nothing when none is selected).
    void PostaEtiketYazdir();
    // The label rows of the last print, as the design reads them ("CariPosta").
    report::UserDataSet* PostaVeriSeti() const { return fPosta.get(); }
    // The named views of "Görünüm": the grid's layout saved and restored by the typed name.
    QString GorunumDosyasi() const;
    void GorunumuKaydet();
    void GorunumuYukle();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void GridiTemizle();
    void Doldur();
    QList<int> SeciliKayitlar() const;
    bool Yetkili(int YetkiTuru);
    std::vector<CariListesi::TCariSatiri> fSatirlar;
    QAction* fYenidenNumaralama = nullptr;
    QString fVarsayilanGorunum;
    std::unique_ptr<report::UserDataSet> fPosta;
    std::vector<QHash<QString, Variant>> fPostaSatirlari;
};

TCari_Listesi* Cari_ListesiOrnegi();
