#pragma once
// The current-account card "CARİ HESAP KARTI": one CARI row with its other addresses, contacts
// and guarantees, its look-up fields, the risk and analysis tab and the taxpayer queries. The
// card checks what was typed and stores the account, its lists and one history row in one
// transaction when the user saves.
#include "einvoice/integration/ENoterServisleri.h"
#include "einvoice/integration/EntegratorBaglantisi.h"
#include "modules/accounts/CariHesapKarti.h"
#include "modules/accounts/CariRiskAnalizi.h"
#include "ui/framework/BazKartFormu.h"
#include "ui/framework/KartAltListesi.h"

#include <QPointer>
#include <functional>

class QPushButton;
class QTabWidget;
class TcxGridTableView;
class TcxCustomEdit;
class TcxLabel;
namespace report {
class UserDataSet;
}
namespace FrxCxReport {
class TfrxcxReport;
}
namespace KodGirisi {
class TvxKodEdit;
}

class TCari_HesapKarti : public MurvaExpress::TBazKartFormu {
    Q_OBJECT
public:
    explicit TCari_HesapKarti(QWidget* parent = nullptr);
    // Opens the row with that ID (negative: a new card), shows the card modally; true when the
    // user saved (the account is then stored, its ID in Kart().ID).
    bool Ac(int Kayit_ID);
    // Loads without showing (the show step included).
    void Yukle(int Kayit_ID);

    // A caller's search text for the next new card (a number text becomes the code).
    QString Acilacak;

    const CariHesapKarti::TCariKarti& Kart() const { return fKart; }
    // The card's editors into the record, and back.
    void EditorleriOku();
    void EditorleriYaz();

    // "&Farklı Kaydet", "&Kod Değiştir", the risk figures and the taxpayer query.
    void FarkliKaydet();
    void KodDegistir();
    void RiskAnaliziniHesapla();
    // "&Yazdır" on the risk tab: "Risk Analiz Raporu" through the print preview.
    void RiskAnaliziniYazdir();
    // The risk row and, while the firm has no design of its own, the built-in one into a report.
    void RiskRaporunuHazirla(FrxCxReport::TfrxcxReport& Rapor);
    bool MukellefBilgileriniDoldur(const QString& No);
    // The taxpayer look-up; the e-Noter service unless a test puts its own.
    std::function<bool(const QString& No, ENoterServisleri::TTCKimlikBilgisi& Bilgi)> MukellefSorgusu;
    // The intermediary's "VKN" button: the e-invoice user query of the typed number, the title and
    // mailbox alias of a registered user taken; false with its warning shown when refused.
    bool AraciKurumuSorgula();
    // The integrator's answer; the documents wing's query unless a test puts its own.
    std::function<EntegratorBaglantisi::TBasitSonuc(const QString& Vkn)> AraciKurumSorgusu;
    const CariRiskAnalizi::TRiskAnalizi& Risk() const { return fRisk; }

    TcxCustomEdit* Editor(const QString& Alan) const;
    KodGirisi::TvxKodEdit* aCariKodu() const { return fKodu; }
    KodGirisi::TvxKodEdit* aVergiNo() const { return fVergiNo; }
    TcxCustomEdit* aYeniHesapKodu() const { return fYeniKod; }
    // The tabs as the layout has built them now (it builds them anew when it changes).
    QTabWidget* Sayfalar() const;
    TcxGridTableView* grAdresler() const { return fAdresler; }
    TcxGridTableView* grYetkililer() const { return fYetkililer; }
    TcxGridTableView* grTeminatlar() const { return fTeminatlar; }
    QPushButton* Dugme(const QString& Ad) const;

    // The three lists' commands (the focused row for edit and delete).
    void AdresEkle();
    void AdresDuzenle();
    void AdresSil();
    void YetkiliEkle();
    void YetkiliDuzenle();
    void YetkiliSil();
    void TeminatEkle();
    void TeminatDuzenle();
    void TeminatSil();

protected:
    MurvaExpress::TKayitSonucu KaydiYaz(const MurvaExpress::TKartDegerleri& Degerler, bool Kopya) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    int KayitID() const override { return fKart.ID > 0 ? fKart.ID : -1; }

private:
    void Goster();
    void ListeleriDoldur();
    void AlanTerkEdildi(const QString& Alan);
    void SecimAc(const QString& Alan);
    void RiskYaz();
    QWidget* Kur(const QString& Alan) const;

    CariHesapKarti::TCariKarti fKart;
    CariRiskAnalizi::TRiskAnalizi fRisk;
    KodGirisi::TvxKodEdit *fKodu = nullptr, *fVergiNo = nullptr;
    TcxCustomEdit* fYeniKod = nullptr;
    TdxLayoutGroup* fSayfaGrubu = nullptr;
    QPointer<QTabWidget> fBagliSekmeler;
    QPushButton* fYazdir = nullptr;
    void SekmeleriBagla();
    TcxGridTableView *fAdresler = nullptr, *fYetkililer = nullptr, *fTeminatlar = nullptr;
    std::unique_ptr<MurvaExpress::TAltListe<CariHesapKarti::TCariAdresi>> fAdresListesi;
    std::unique_ptr<MurvaExpress::TAltListe<CariHesapKarti::TCariYetkilisi>> fYetkiliListesi;
    std::unique_ptr<MurvaExpress::TAltListe<CariHesapKarti::TCariTeminati>> fTeminatListesi;
    QMap<QString, TcxCustomEdit*> fRiskEditorleri;
    bool fYukleniyor2 = false;
    report::UserDataSet* fRiskVerisi = nullptr;
    // The names of the special codes 1 to 4 and the related account's title.
    TcxLabel* fAdEtiketleri[5] = {};
};

TCari_HesapKarti* Cari_HesapKartiOrnegi();
