#pragma once
// The current-account statement "Cari Hareketler": one account's movements in a period after the
// carried-forward row, running balances over the rows as they are shown (sorted or filtered),
// footers, the side views (cheques and notes, summary, offers, orders, dispatch notes, cancelled
// documents) and the statement's prints.
#include "core/db/KitaplikCari.h"
#include "modules/accounts/CariEkstreSekmeleri.h"
#include "modules/accounts/CariEkstresi.h"
#include "ui/framework/MurvaFrames.h"

class QCheckBox;
class QTabWidget;
class TcxGridTableView;
class TcxImageComboBox;
class TcxCurrencyEdit;
class TcxLabel;
namespace KodGirisi {
class TvxKodEdit;
}
namespace MurvaExpress {
class TvxTarihAraligi;
}

namespace FrxCxReport {
class TfrxcxReport;
}
namespace CariEkstreRaporu {
class TCariHareketlerVeriSeti;
}

class TCari_Hareketler : public TOlcekliFrame {
    Q_OBJECT
public:
    explicit TCari_Hareketler(QWidget* parent = nullptr);
    // Opens the screen in the work area (when there is one) on the account and prepares it.
    void Ac(const QString& CariKodu);
    // The prepare command, as the ribbon runs it.
    void Hazirla();
    // The running balances and the balance footers over the rows as shown.
    void BakiyeleriHesapla();
    // Empties every view (a filter changed).
    void GridleriTemizle();
    // The statement print "Cari Hesap Ekstresi": the report rows in shown order and its variables.
    std::vector<CariEkstresi::TRaporSatiri> RaporTablosunuDoldur();
    QMap<QString, Variant> EkstreDegiskenleri();
    void DegerlemeKuruGetir();
    // "Cari Hesap Ekstresi" (Alt+E): the rows as shown and the variables into the report, through
    // the print preview; EkstreRaporunuHazirla fills a given report the same way.
    void EkstreYazdir();
    void EkstreRaporunuHazirla(FrxCxReport::TfrxcxReport& Rapor);
    // A statement already prepared, put on the screen with its balances (samples, other openers).
    void EkstreyiGoster(CariEkstresi::TEkstre Ekstre);

    // Enter or a double click on the focused row of a view: the row's document (through the other
    // wings' screens, CariEkranlari), a cheque's or note's history on the bills tab.
    void SatirAc(TcxGridTableView* Gorunum);

    TFrameKontrol* FrameKontrol1() const { return fKontrol; }
    KodGirisi::TvxKodEdit* aCariKodu() const { return fCariKodu; }
    TcxLabel* aUnvan() const { return fUnvan; }
    MurvaExpress::TvxTarihAraligi* aTarihAraligi() const { return fTarih; }
    MurvaExpress::TvxTarihAraligi* aVadeAraligi() const { return fVade; }
    QCheckBox* aDovizCinsiTumu() const { return fTumu; }
    TcxImageComboBox* aDovizCinsi() const { return fDoviz; }
    TcxImageComboBox* aOrjinalDoviz() const { return fOrjinal; }
    TcxImageComboBox* aDovizKuruCinsi() const { return fKurCinsi; }
    TcxCurrencyEdit* aDegerlemeKuru() const { return fKur; }
    TcxGridTableView* grCariHareket() const { return fGrid; }
    TcxGridTableView* SekmeGridi(CariEkstreSekmeleri::TSekme Sekme) const { return fSekmeGridleri[Sekme]; }
    QTabWidget* cxGrid1() const { return fSekmeler; }
    const CariEkstresi::TEkstre& Ekstre() const { return fEkstre; }
    bool CariHesapSecilmedi = false;
    Kitaplik::TCariKaydi CariKaydi;
    // The rows in the order shown (indexes into Ekstre().Satirlar).
    std::vector<int> GorunenSira() const;

private:
    void HazirlaBasladi(bool& Dur);
    void HazirlaIsi();
    void HazirlaBitti();
    void HareketleriYaz();
    void SekmeyiYaz(CariEkstreSekmeleri::TSekme Sekme);
    void SekmeleriAyarla();
    void CariKoduDegisti();
    void SiralamaDegisti();
    CariEkstresi::TEkstreFiltresi Filtre() const;

    TFrameKontrol* fKontrol;
    KodGirisi::TvxKodEdit* fCariKodu;
    TcxLabel* fUnvan;
    MurvaExpress::TvxTarihAraligi *fTarih, *fVade;
    QCheckBox* fTumu;
    QWidget* fDovizGrubu;
    TcxImageComboBox *fDoviz, *fOrjinal, *fKurCinsi;
    TcxCurrencyEdit* fKur;
    QTabWidget* fSekmeler;
    TcxGridTableView* fGrid;
    TcxGridTableView* fSekmeGridleri[CariEkstreSekmeleri::SekmeSayisi] = {};
    QWidget* fSekmeSayfalari[CariEkstreSekmeleri::SekmeSayisi] = {};
    CariEkstresi::TEkstre fEkstre;
    CariEkstreSekmeleri::TSekmeler fSekmeVerisi;
    TDateTime fKurTarihi;
    CariEkstreRaporu::TCariHareketlerVeriSeti* fRaporVerisi;
    int fSonDuzen = -1;
    // The focused movement before a preparation, found again after it (its document, else its row).
    int fOdakIslemID = 0, fOdakSatiri = -1;
    bool fHesaplaniyor = false;
    bool fDolduruluyor = false;
};

TCari_Hareketler* Cari_HareketlerOrnegi();
