#pragma once
// The dialogs of the document lists: the linked documents of one document, the conversion wizard
// that hands whole source documents to the document screen of a later stage, the order-line
// picker, the bulk-invoicing options and the quick-sale window.
#include "core/db/KitaplikCari.h"
#include "modules/documents/BelgeListeleri.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QStringList>
#include <vector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QTimer;
class TcxGridTableView;
class TFatura;
namespace KodGirisi {
class TvxKodEdit;
}
namespace MurvaExpress {
class TvxLabel;
}

// The document screen of a kind's host (invoices 11 to 14, orders 17 and 18, dispatch notes 21 and
// 22); nullptr for any other kind.
TFatura* HostFaturasi(int IslemKodu);

// ---- linked documents --------------------------------------------------------------------------------
class TBagli_Belgeler_Listesi : public QDialog {
    Q_OBJECT
public:
    explicit TBagli_Belgeler_Listesi(QWidget* parent = nullptr);
    // Fills the grid and shows the dialog modally.
    bool Ac(int IslemId);
    // Fills the grid only (what Ac shows).
    void Doldur(int IslemId);
    bool BagliBelgeVarmi(int IslemID, BelgeListeleri::TBagliBelgeDurumlari& Durumlar);
    // The focused row's document in its own screen; the dialog closes.
    void BelgeyiAc();
    TcxGridTableView* grBagliBelgeler;
};
TBagli_Belgeler_Listesi* Bagli_Belgeler_ListesiOrnegi();

// ---- conversion wizard ---------------------------------------------------------------------------------
class TBelgeDonusumleri_Sanal : public QDialog {
    Q_OBJECT
public:
    explicit TBelgeDonusumleri_Sanal(QWidget* parent = nullptr);
    // Account, source index, the ids to tick and target index; true when converted.
    bool Execute(const QString& CariKod, int KaynakBelge, const std::vector<int>& IslemIDleri, int HedefBelge,
                 bool Goster = true);
    KodGirisi::TvxKodEdit* aCariKodu;
    MurvaExpress::TvxLabel *aUnvan, *aAdres;
    QComboBox *aDonusecekBelge, *aDonusmeTuru;
    QGroupBox* lyGrup;
    TcxGridTableView* grBelgeDonusum;
    Kitaplik::TCariKaydi CariKaydi;
    // "&Tamam": validates, hands the ticked documents to the target screen; false when it stays open.
    bool Tamam();
    void KaynakDegisti();
    // The ticked rows' ids in grid order.
    std::vector<int> Secilenler() const;
    void Isaretle(int Kayit, bool Secili);
    // The screen of a target kind (the host's document frame); unset: the program's hosts.
    static inline std::function<TFatura*(int IslemKodu)> HedefEkran;

private:
    void CariOku();
};
TBelgeDonusumleri_Sanal* BelgeDonusumleri_SanalOrnegi();

// ---- order-line picker ---------------------------------------------------------------------------------
class TSiparisler_Secim_Listesi_Sanal : public QDialog {
    Q_OBJECT
public:
    explicit TSiparisler_Secim_Listesi_Sanal(QWidget* parent = nullptr);
    bool Execute(const QString& CariKodu, const QString& aStokKodu, int IslemKodu, bool Goster = true);
    bool SiparisDurumu(int SatirID, BelgeListeleri::TSiparisKaydi& Kayit);
    // "&Tamam" takes the ticked rows, "Tümünü &Aktar" all.
    void Aktar(bool Tumu);
    QStringList SecilenlerListesi, OncedenSecilenlerListesi;
    int AcilanIslemKod = 17;
    QString AcilanCariKodu, AcilanStokKodu;
    int SatirID = 0;
    double Miktar = 0;
    TcxGridTableView* grSiparisListesi;
    MurvaExpress::TvxLabel* aCariHesapUnvani;
};
TSiparisler_Secim_Listesi_Sanal* Siparisler_Secim_Listesi_SanalOrnegi();

// ---- bulk-invoicing options ------------------------------------------------------------------------------
class TFatura_TopluFaturalandirma_Sanal : public QDialog {
    Q_OBJECT
public:
    explicit TFatura_TopluFaturalandirma_Sanal(QWidget* parent = nullptr);
    bool Execute();
    QLineEdit* aFaturaNo;
    QDateEdit* aFaturaTarihi;
    QCheckBox* aYazilsin;
    QString FaturaNo;
    TDateTime FaturaTarihi;
    bool Yazilsin = false;
    void Tamam();
};
TFatura_TopluFaturalandirma_Sanal* Fatura_TopluFaturalandirma_SanalOrnegi();

// The bulk invoicing on the sales-invoice screen: each source document converted (from its kind to
// the line table of the new document) into a new sales invoice with the run's account,
// description, date and number, saved without a pop-up per document.
class TSatisFaturasiHedefi : public BelgeListeleri::ITopluFaturaHedefi {
public:
    TSatisFaturasiHedefi(int KaynakTuru, int TabloKodu) : fKaynakTuru(KaynakTuru), fTabloKodu(TabloKodu) {}
    bool FaturaKes(const BelgeListeleri::TTopluFaturaSatiri& Kaynak, const QString& Aciklama, TDateTime Tarih,
                   const QString& No, int& Id) override;
    // The screen of the last invoice begun; nullptr before the first.
    TFatura* Son = nullptr;

private:
    int fKaynakTuru, fTabloKodu;
};

// ---- quick sale -----------------------------------------------------------------------------------------
enum TGirismodu { gmBarkod, gmMiktar };
class TFatura_HizliSatisEkrani_Sanal : public QDialog {
    Q_OBJECT
public:
    explicit TFatura_HizliSatisEkrani_Sanal(QWidget* parent = nullptr);
    bool Ac(const QString& KullaniciKodu);
    TGirismodu GirisModu = gmBarkod;
    QString OkunanBarkod;
    qint64 fSonTusBasilmaZamani = 0;
    QTimer* Timer1;
    TcxGridTableView* grFatura;
    QLineEdit *aMiktar, *aBarkod;
    // A typed character and the pause check of the timer (Simdi: the tick count in ms).
    void TusBasildi(QChar Tus, qint64 Simdi);
    void Zamanlayici(qint64 Simdi);
    void SatirEkle(const QString& Metin);
    void TusTakimi(const QString& Tus);
    QElapsedTimer Saat;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
};
TFatura_HizliSatisEkrani_Sanal* Fatura_HizliSatisEkrani_SanalOrnegi();
