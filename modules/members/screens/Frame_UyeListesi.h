#pragma once
// "ÜYE LİSTESİ": the association's members of a tab (active, passive, every one) with each one's
// dues balance at a date, members who left tinted. From it the user adds, edits and deletes
// members through the member card, opens a member's account movements, prints the list, the
// member templates and the mail labels, and keeps named layouts of the grid.
#include "modules/members/UyeListesi.h"
#include "modules/members/screens/UyeCercevesi.h"

#include <memory>
#include <vector>

class QCheckBox;
class QMenu;
class QTabBar;
class TcxComboBox;
class TcxDateEdit;

namespace report {
class UserDataSet;
}

class TUye_Listesi : public UyeEkranlari::TUyeCercevesi {
    Q_OBJECT
public:
    explicit TUye_Listesi(QWidget* Parent = nullptr);
    ~TUye_Listesi() override;

    TcxComboBox* aGorunum;
    TcxDateEdit* aTarih2;
    QCheckBox* aUyeNoSirali;
    QTabBar* Sayfalar;
    QMenu* PopupMenu1;

    void Hazirla();
    // The balance columns from the member account rows; nothing while "Bakiye" is hidden.
    void UyeBakiyeleriniDoldur();
    bool Ekle();
    bool Duzenle();
    bool Sil();
    void Detaylar();
    void PostaEtiketYazdir();
    // The member templates of the grid's menu (0 letter, 1 card, 2 note, 3 balance list, 4
    // application form, 5 resignation petition).
    void SablonYazdir(int Sablon);
    // "," + the member numbers of the selected rows, in grid order.
    QString SeciliUyeler() const;
    QString GorunumDosyasi() const;
    void GorunumuKaydet();
    void GorunumuYukle();
    // The special codes' and amounts' captions from the firm's settings.
    void SutunBasliklariniAyarla();

    const std::vector<UyeKarti::TSatir>& Satirlar() const { return fSatirlar; }
    report::UserDataSet* PostaVeriSeti() const { return fPosta.get(); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    const UyeKarti::TSatir* Satir(int Kayit) const;
    TcxGridColumn* Kolon(const char* Alan) const;
    std::vector<UyeKarti::TSatir> fSatirlar;
    QString fVarsayilanGorunum;
    std::unique_ptr<report::UserDataSet> fPosta;
    std::vector<UyeKarti::TSatir> fPostaSatirlari;
};

TUye_Listesi* Uye_ListesiOrnegi();
