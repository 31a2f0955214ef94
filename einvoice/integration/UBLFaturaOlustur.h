#pragma once
// The UBL-TR 2.1 invoice of a sales document. The document screen fills a plain snapshot of what the
// invoice is made of (header fields, firm, account and address records, the totals table, the VAT and
// ÖTV distribution rows, the withholding groups and the lines); building is then a pure function of
// that snapshot. The text is unsigned: its extension content is the place of the signature.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace UBLFaturaOlustur {

// A selector's value and the text it shows ("301" and "301 - Mal İhracatı").
struct TSecim {
    QString Deger;
    QString Metin;
};

// The open firm (the firm record of the main window).
struct TFirmaBilgileri {
    QString UNVANI, ADRES1, ADRES2, ADRES_ILILCE, VERGI_DAIRESI, VERGI_NO, TELEFON, FAKS, EMAIL, WEB;
    QString MersisNo, TicSicNo;
};

// A party's invoice address (TeslimEdenBilgisiAl of the account and address code).
struct TCariAdresBilgisi {
    QString Unvani, Adres, IlIlce, VergiDairesi, VergiNo;
};

// The document's account record, the fields the invoice reads.
struct TCariKaydi {
    QString Unvani, Web, Is_Telefonu1, Faks1, Eposta;
    QString Ulke; // the country's name (the export buyer's address); empty: TÜRKİYE
    bool Ihracat_GercekKisi = false;
    QString Ihracat_ResmiUnvan, Ihracat_VKN;
    QString Turist_Pasaport_No;
    TDateTime Turist_Pasaport_Tarihi;
    QString Turist_Uyrugu, Turist_BankaAdi, Turist_BankaSube, Turist_BankaHesapNo, Turist_BankaDovizCinsi,
        Turist_OdemeNotu;
    QString AraciKurum_VKN, AraciKurum_Unvani, AraciKurum_Adres_Ulke, AraciKurum_Adres_Il,
        AraciKurum_Adres_Ilce, AraciKurum_Adres_Mahalle, AraciKurum_Adres_Semt, AraciKurum_Adres_Cadde,
        AraciKurum_Adres_Sokak, AraciKurum_Adres_Blok, AraciKurum_Adres_Bina, AraciKurum_Adres_Kapi,
        AraciKurum_Adres_Daire, AraciKurum_Adres_PostaKodu, AraciKurum_Adres_Urn;
};

// One row of the totals table: the report-currency, document-currency and TL amounts (AltToplamOku).
struct TAltToplam {
    Currency Rapor, Belge, TL;
};

// One record of the VAT distribution grid (one per rate). The base is what the VAT was computed
// on: the lines' amounts with their ÖTV.
struct TKDVDagilimi {
    double Oran = 0;
    Currency MatrahTL, KDVTL, Matrah_Doviz, KDV_Doviz;
};

// One record of the ÖTV distribution grid (one per ÖTV kind).
struct TOTVDagilimi {
    TSecim Kod; // the kind: value (tax type code) and display text
    double Oran = 0;
    Currency OTV, OTVDoviz;
};

// One withholding group (TevkifatGrupla): the lines of one code and rate text.
struct TKDVTevkifatBilgisi {
    QString TevkifatKodu, Oran;
    int Bolen = 0, Carpan = 0;
    Currency Matrah, KDV, TevkifatTutari;
    double GercekOran = 0;
    QString TevkifatKoduMetni; // TevkifatKodlariMetni of the code
};

// An invoice this document refers to (the invoice a return returns).
struct TBelgeReferansi {
    QString BelgeNo;
    TDateTime Tarih;
};

// One line of the lines grid: its cells and what SatirBilgisiOku reads of it.
struct TSatirBilgisi {
    // cells
    QString StokAdi, Aciklama, Birim;
    double Miktar = 0, BirimFiyat = 0;
    Currency AraToplamHucresi;
    TSecim OTVVergiTuru;
    int FaturaSatirIslemTipi = 0;
    // SatirBilgisiOku (amounts rounded to the program's decimal count)
    double Toplam = 0, Indirim = 0, AraToplam = 0;
    double IndirimOraniSatirOrtalama = 0; // the discount as a fraction of Toplam (SatirIndirimOrani)
    double KDVOrani = 0, KDV = 0, OTVOrani = 0, OTV = 0, StopajOran = 0, Stopaj = 0;
    QString KDVTevOran;
    double KDVTevkifat = 0;
    QString TEVKIFATVergiKodu;
    QString GTIP, KABIN_MARKASI, KABIN_CINSI, TESLIM_SEKLI, GUMRUK_TAKIP_NO, GONDERIM_SEKLI,
        TESLIM_ODEME_ULKE, TESLIM_ODEME_SEHIR, TESLIM_ODEME_ILCE;
    int KABIN_ADEDI = 0, KABIN_NUMARASI = 0;
};

// The document as the screen shows it when the invoice is built.
struct TFaturaBilgisi {
    TDateTime Tarih;
    QString Saat; // "hh:nn"
    QString UUID;
    QString FaturaProfili;
    QString EFaturaTipi;
    TSecim KDVIstisnaSebebi, OTVIstisnaSebebi;
    int DovizCinsi = 0;   // currency ordinal (DovizKoduMetni); 0 the local currency
    int OrjinalDoviz = 0; // 1: the document is kept in the foreign currency
    double DovizKuru = 0;
    QString Notlar1, Notlar2;
    QString VadesiMetni; // the due date as its editor shows it
    TDateTime Vadesi;
    QString SiparisNo;
    TDateTime SiparisTarihi;
    QString IrsaliyeNo;
    TDateTime IrsaliyeTarihi;
    bool EArsivIrsaliyeYerineGecer = false;
    QString EArsivOdemeSekli; // "48", "30", "10", "1", "97"
    TDateTime EArsivOdemeTarihi;
    QString EArsivOdemeAracisiKodu, EArsivOdemeSekliDigerAciklamasi;
    TDateTime EArsivGonderimTarihi;
    QString EArsivTasiyisiciUnvani, EArsivTasiyiciTCNo;
    int IslemID = 0;    // the saved document's id, below 1 while unsaved
    int Entegrator = 0; // setting 125: 0 none, 1 Uyumsoft, 2 DigitalPlanet

    TFirmaBilgileri Firma;
    TCariKaydi CariKaydi;
    TCariAdresBilgisi MusteriAdresi;

    // Rows of the totals table; a missing row is 0.
    TAltToplam GenelToplam, ToplamTutar, AraToplam, Indirim, KDV, OTV, KDVTevkifati;
    // TOrtak.YaziylaIngilizce of the document currency and the document-currency grand total.
    QString GenelToplamIngilizce;

    std::vector<TKDVDagilimi> KDVDagilimi;
    std::vector<TOTVDagilimi> OTVDagilimi;
    std::vector<TKDVTevkifatBilgisi> TevkifatGruplari;
    std::vector<TSatirBilgisi> Satirlar;
    // IADE: the invoices returned, written as billing references.
    std::vector<TBelgeReferansi> IadeEdilenFaturalar;
};

// The discount of a line as a fraction of its gross amount (0.125 for 12.5 %); a gross amount of 0
// counts as 1.
double SatirIndirimOrani(double Toplam, double Indirim);

// The message when the XML document cannot be made.
extern const QString XMLBileseniEksikMesaji;

// Builds the invoice of `belge` with the number text `belgeNo`. On success the list's whole text is
// replaced by the markup of the `Invoice` element (no XML declaration) and the result is true. No
// list: false. When the XML document cannot be made the list keeps its text, `hata` (when given)
// receives XMLBileseniEksikMesaji and the result is false.
bool UBLXMLOlustur(const TFaturaBilgisi& belge, QStringList* liste, const QString& belgeNo,
                   QString* hata = nullptr);

// The same, giving the text (empty on failure).
QString UBLXMLMetni(const TFaturaBilgisi& belge, const QString& belgeNo);

// The text Donusumler::SayiBicimle2 gives for the builder's number patterns: `ondalik` optional
// decimals ("#.##", "#.####") or, with `sifirlar`, as many fixed ones ("0.00"); made straight from
// the value's digits, without reading a pattern.
QString SayiMetni(long double x, int ondalik, bool sifirlar = false);

} // namespace UBLFaturaOlustur
