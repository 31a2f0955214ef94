#pragma once
// The current-account quick list "CARİ HESAP LİSTESİ": the pick list every account-code editor of
// the program opens with the typed text; it lists the active accounts holding the text in title
// order, shows the focused one's details and balances, and adds, edits and deletes accounts.
#include "modules/accounts/CariHizliListe.h"

#include <QDialog>
#include <vector>

class QLabel;
class QPushButton;
class TcxGridTableView;

class TCari_ListeHizli_Sanal : public QDialog {
    Q_OBJECT
public:
    explicit TCari_ListeHizli_Sanal(QWidget* parent = nullptr);
    // True exactly when the user chose an account (CariKodu, CariAdi, ID then hold it).
    bool Execute(const QString& Aranan);
    // Fills the list: the limited list without a text, every match with one.
    void Ara(bool Sinirli, const QString& Metin);
    // The toolbar's commands ("&Ekle", "&Düzelt", "&Sil", "&Tamam").
    bool Ekle();
    bool Duzelt();
    bool Sil();
    void Sec();
    // The focused row's details into the panel.
    void DetayGoster();

    QString CariKodu, CariAdi;
    int ID = -1;
    int KayitSayisi = 0;

    TcxGridTableView* grListe() const { return fGrid; }
    QLabel* aAranan() const { return fAranan; }
    QLabel* dxKayitSayisi() const { return fSinir; }
    // A click on the limit hint: every active account after the question.
    void TumunuListele();
    QLabel* aBakiyesi() const { return fBakiye; }
    QLabel* aBakiyesiDoviz() const { return fBakiyeDoviz; }
    QPushButton* Dugme(const QString& Ad) const;
    const std::vector<CariHizliListe::TCariSatiri>& Satirlar() const { return fSatirlar; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Doldur();
    void SatirYaz(int Kayit, const CariHizliListe::TCariSatiri& s);
    void KartiKaydet(int KayitID, const QString& Baslik);
    int OdakSatiri() const;
    void KaydaGit(int CariID);

    TcxGridTableView* fGrid;
    QLabel* fSinir;
    QLabel *fAranan, *fBakiye, *fBakiyeDoviz, *fUnvan, *fAdres, *fYetkili, *fMuhYetkili, *fIsTel, *fCepTel;
    QWidget* fDetay;
    QString fArananKelime;
    std::vector<CariHizliListe::TCariSatiri> fSatirlar;
};

TCari_ListeHizli_Sanal* Cari_ListeHizli_SanalOrnegi();
