#pragma once
// The lines of a commercial document with their totals: the totals record TAltToplamlar and its
// calculation, the rows of the totals tab, the VAT, ÖTV and quantity distributions, the document
// discount spread over the lines, and the VAT and ÖTV tables of the printout. Plain data with
// calculation routines: the document screen binds its grids and editors to these members.
#include "modules/documents/FaturaSatiri.h"

#include <QString>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace FaturaToplamlari {

using FaturaSatiri::TBelgeDovizleri;
using FaturaSatiri::TSatirBilgisi;
using FaturaSatiri::TSatirHesapOkuyucu;
using FaturaSatiri::TSatirHucreleri;
using FaturaSatiri::TSatirSutunu;

// The totals of a document in three currency views; each amount is the sum of the lines' amounts
// of that view and each grand total the sum of its parts.
struct TAltToplamlar {
    // The plain set is cleared by the calculation and stays 0.
    Currency Toplam, Indirim, AraToplam, OTV, Stopaj, KDV, KDVTevkifat, OzelIletisim, GenelToplam;
    Currency DovizKuru, DovizKuruRapor;
    Currency KasaTutar, BankaTutar; // payment tab, in the document's own currency
    Currency YBedelsizToplam, YToplam, YIndirim, YAraToplam, YOTV, YStopaj, YKDV, YKDVTevkifat, YOzelIletisim,
        YGenelToplam, YKasaTutar, YBankaTutar;
    Currency DBedelsizToplam, DToplam, DIndirim, DAraToplam, DOTV, DStopaj, DKDV, DKDVTevkifat, DOzelIletisim,
        DGenelToplam, DKasaTutar, DBankaTutar;
    Currency RBedelsizToplam, RToplam, RIndirim, RAraToplam, ROTV, RStopaj, RKDV, RKDVTevkifat, ROzelIletisim,
        RGenelToplam, RKasaTutar, RBankaTutar;
    double MiktarToplam = 0; // quantities in unit 1
};

// A row of the totals tab (memAltToplamlar): report currency, document currency, local.
struct TAltToplamSatiri {
    QString Adi;
    Currency RaporDoviz, Doviz, TL;
};
// A row of the VAT tab (memKDVDagilimi), one per rate, sorted by rate.
struct TKDVDagilimSatiri {
    Currency Oran, Matrah, KDV, Matrah_Doviz, KDV_Doviz;
};
// A row of the ÖTV tab (memOTVDagilimi), one per code and rate, sorted by code.
struct TOTVDagilimSatiri {
    QString Kod;
    Currency Oran, Matrah, OTV, Matrah_Doviz, OTV_Doviz;
};
// A row of the quantity tab (memMiktarDagilimi), one per unit name in title case, sorted by name.
struct TMiktarDagilimSatiri {
    QString Birim;
    double Miktar = 0;
};
// A row of the printout's VAT or ÖTV table (memKDVToplam, memOTVToplam), in the order of the lines.
struct TVergiToplamSatiri {
    Currency Matrah, Oran, Tutar, MatrahDoviz, TutarDoviz;
};
// A row of memKDVOranDagilimi: only the four fields of its rate (1, 8 or 18) are set.
struct TKDVOranDagilimSatiri {
    Currency Matrah1, Matrah8, Matrah18, KDV1, KDV8, KDV18;
    Currency DovizMatrah1, DovizMatrah8, DovizMatrah18, DovizKDV1, DovizKDV8, DovizKDV18;
};

// The names of the totals rows, in the order they are written.
extern const std::array<QString, 9> AltToplamAdlari;

// The document: header values, lines and everything computed from them.
class TFaturaHesabi {
public:
    explicit TFaturaHesabi(TSatirHesapOkuyucu* Okuyucu = nullptr);

    void SetOkuyucu(TSatirHesapOkuyucu* Okuyucu) { fOkuyucu = Okuyucu; }

    // Header values the calculation reads.
    TBelgeDovizleri Belge;
    Currency aKasaTutar, aBankaTutar;
    // The header editors of the tab "Genel İndirim" (empty: no value).
    std::array<std::optional<Currency>, 8> aIskOran;
    std::optional<Currency> aISKtutar;

    std::vector<TSatirHucreleri> Satirlar;

    TAltToplamlar AltToplamlar;
    std::vector<TAltToplamSatiri> memAltToplamlar; // the nine rows, made once
    std::vector<TKDVDagilimSatiri> memKDVDagilimi;
    std::vector<TOTVDagilimSatiri> memOTVDagilimi;
    std::vector<TMiktarDagilimSatiri> memMiktarDagilimi;
    std::vector<TVergiToplamSatiri> memKDVToplam, memOTVToplam;
    std::vector<TKDVOranDagilimSatiri> memKDVOranDagilimi;

    // State shared with the screen.
    bool fHesaplaniyor = false;
    bool fIskontoHesaplaniyor = false;
    bool DipIskontoGirildi = false;
    bool EskiKayitAciliyor = false;
    bool DonusumdenAcildi = false;
    // The totals were taken again (the screen shows them anew).
    std::function<void()> OnToplamlarDegisti;

    // Recalculates line i after the cell of Sutun changed, then the totals (once at the end of a
    // batch). False when nothing was calculated. Only line i's share of the totals is taken again,
    // so lines added, removed or changed otherwise are followed by AltToplamlariHesapla.
    bool SatirHesapla(int i, TSatirSutunu Sutun);
    // The unit cell of line i chose Ad: the price follows the unit's factor and the line is
    // recalculated (BirimDegistir).
    bool BirimDegistir(int i, const QString& Ad);
    // The document rate changed (nothing without a document date or while a stored document
    // opens): on a document kept in local money every line priced in a currency takes the new
    // price, each line is recalculated as after a quantity change, and the totals follow once.
    void KurDegisinceFiyatlariGuncelle(bool TarihVar);
    // Every line with the same changed column, and the totals once (a rate change of the header,
    // a re-pricing).
    void TumSatirlariHesapla(TSatirSutunu Sutun);
    void SatirBilgisiOku(int i, TSatirBilgisi& Bilgi) const;
    double DovizFiyatindanBirimFiyat(const QString& DovizKodu, double Fiyat) const;
    double BirimFiyattanDovizFiyati(const QString& DovizKodu, double BirimFiyat) const;
    void SatirDovizFiyatlariniGuncelle();

    // The totals from every line.
    void AltToplamlariHesapla();
    // An empty value leaves its column as it is (every amount, -1,00 too, is a real total).
    void AltToplamYaz(const QString& Adi, std::optional<Currency> RaporDoviz, std::optional<Currency> Doviz,
                      std::optional<Currency> TL);
    // All three 0 for a row name that does not exist.
    void AltToplamOku(const QString& Adi, Currency& RaporDoviz, Currency& Doviz, Currency& TL) const;
    // The grand total in the document's own currency.
    Currency GenelToplamTutari() const;

    // Add one line's share to a distribution (Yon -1 takes it away); the tables show it at the
    // next totals.
    void KDVDagilimiEkle(Currency Oran, Currency Matrah, Currency KDV, Currency MatrahDoviz,
                         Currency KDVDoviz, int Yon = 1);
    void OTVDagilimiEkle(const QString& Kod, Currency Oran, Currency Matrah, Currency OTV,
                         Currency MatrahDoviz, Currency OTVDoviz, int Yon = 1);
    void MiktarDagilimiEkle(const QString& Birim, Currency Miktar, int Yon = 1);
    void KDVToplamlariHazirla();
    void OTVToplamlariHazirla();

    // Document discount: header rate editor n (0..7) changed, or the amount editor changed.
    void GenelIndirimOraniDegisti(int n);
    void GenelIndirimTutariDegisti();
    // The header editor n shows the average of the lines' non-zero rates n.
    void GenelIndirimOraniGuncelle(int n);
    void GenelIndirimOranlariniGuncelle();

    // While a batch is open the lines are recalculated but the totals wait for its end.
    class TTopluDegisiklik {
    public:
        explicit TTopluDegisiklik(TFaturaHesabi& Hesap);
        ~TTopluDegisiklik() noexcept(false); // the totals' error reaches the caller
        TTopluDegisiklik(const TTopluDegisiklik&) = delete;
        TTopluDegisiklik& operator=(const TTopluDegisiklik&) = delete;

    private:
        TFaturaHesabi& fHesap;
        int fHatalar;
    };

private:
    // What one line adds to the totals: its amounts of the three views (the nine of each in the
    // order Toplam, Indirim, AraToplam, OTV, Stopaj, BedelsizToplam, KDV, KDVTevkifat,
    // OzelIletisim) and its shares of the distributions.
    struct TSatirPayi {
        std::array<Currency, 27> Tutarlar;
        Currency Miktar, BirimMiktar;
        Currency KDVOrani, Matrah, KDV, DMatrah, DKDV;
        QString OTVKodu, Birim;
        Currency OTVOrani, OTV, DOTV;
    };
    struct TDagilimBirikimi {
        int Adet = 0;
        Currency Matrah, Vergi, MatrahDoviz, VergiDoviz;
    };
    struct TMiktarBirikimi {
        int Adet = 0;
        Currency Miktar;
    };

    TSatirHesapOkuyucu* fOkuyucu = nullptr;
    int fTopluDerinlik = 0;
    bool fToplamBekliyor = false;
    // The lines' shares as last totalled, valid while they match the lines and the header.
    std::vector<TSatirPayi> fPaylar;
    bool fPaylarGecerli = false;
    TBelgeDovizleri fPayBelgesi;
    std::array<Currency, 27> fToplamlar;
    Currency fMiktarToplam;
    std::map<Currency, TDagilimBirikimi> fKDVBirikimi;
    std::map<std::pair<QString, Currency>, TDagilimBirikimi> fOTVBirikimi;
    std::map<QString, TMiktarBirikimi> fMiktarBirikimi;

    void toplamlariIste(int Satir);
    TSatirPayi satirPayi(const TSatirHucreleri& Satir) const;
    void payEkle(const TSatirPayi& Pay, int Yon);
    bool paylarGecerli() const;
    void toplamlariYayinla();
};

} // namespace FaturaToplamlari
