#pragma once
// The stored vocabularies of the program. Every ordinal below is written to the database
// (ISLEM_KODU, TABLO_KODU, GRUP_TURU, HESAP_TIPI, ISLEM_TURU ...), so the numbers are a storage
// format: never reorder, insert or remove a value.
#include <QString>
#include <cstdint>

// Kind of a document or of a logged record (ISLEM_KODU of ISLEMLISTE and ISLEMLER).
enum TIslemKodlari : uint8_t {
    ikCariAlacakDekont = 0,          // credit note of a current account
    ikCariBorcDekont = 1,            // debit note of a current account
    ikCariVirman = 2,                // transfer between current accounts
    ikBankaNakitYatan = 3,           // cash paid into a bank account
    ikBankaNakitCekilen = 4,         // cash drawn from a bank account
    ikBankaGelenHavale = 5,          // incoming transfer / EFT
    ikBankaGidenHavale = 6,          // outgoing transfer / EFT
    ikBankaGelir = 7,                // bank income
    ikBankaGider = 8,                // bank expense
    ikBankaVirman = 9,               // transfer between bank accounts
    ikBankaKrediKullanimi = 10,      // loan drawn
    ikAlisFaturasi = 11,             // purchase invoice
    ikAlisIadeFaturasi = 12,         // purchase return invoice
    ikSatisFaturasi = 13,            // sales invoice
    ikSatistanIadeFaturasi = 14,     // sales return invoice
    ikAlinanTeklif = 15,             // offer received
    ikVerilenTeklif = 16,            // offer given
    ikAlinanSiparis = 17,            // order received
    ikVerilenSiparis = 18,           // order placed
    ikSairStokGiris = 19,            // other stock receipt
    ikSairStokCikis = 20,            // other stock issue
    ikAlisIrsaliyesi = 21,           // purchase dispatch note
    ikSatisIrsaliyesi = 22,          // sales / shipping dispatch note
    ikGiderFaturasi = 23,            // expense invoice
    ikGelirFaturasi = 24,            // income invoice
    ikAlinanCekGiris = 25,           // customer cheque received from a current account
    ikalinanCekCikisCari = 26,       // customer cheque endorsed to a current account
    ikAlinanCekIade = 27,            // customer cheque returned to the current account
    ikAlinanCekTahsilat = 28,        // customer cheque collected
    ikAlinanCekKarsiliksiz = 29,     // customer cheque bounced
    ikAlinanCekCikisBanka = 30,      // customer cheque handed to a bank
    ikAvukataCekCikisi = 31,         // cheque handed to a lawyer
    ikAvukatCekIade = 32,            // cheque returned by the lawyer
    ikBankadanCekIade = 33,          // cheque returned by the bank
    ikVerilenCekCikis = 34,          // own cheque issued
    ikVerilenCekIade = 35,           // own cheque returned
    ikVerilenCekOdeme = 36,          // own cheque paid
    ikAlinanSenetGiris = 37,         // customer note received from a current account
    ikAlinanSenetCikisCari = 38,     // customer note endorsed to a current account
    ikAlinanSenetIade = 39,          // customer note returned to the current account
    ikAlinanSenetTahsilat = 40,      // customer note collected
    ikAlinanSenetProtesto = 41,      // customer note protested
    ikAlinanSenetCikisBanka = 42,    // customer note handed to a bank
    ikAvukataSenetCikisi = 43,       // note handed to a lawyer
    ikAvukatSenetIade = 44,          // note returned by the lawyer
    ikBankadanSenetIade = 45,        // note returned by the bank
    ikVerilenSenetCikis = 46,        // own note issued
    ikVerilenSenetIade = 47,         // own note returned
    ikVerilenSenetOdeme = 48,        // own note paid
    ikAlinanCekCiroIade = 49,        // endorsed cheque returned
    ikAlinanSenetCiroIade = 50,      // endorsed note returned
    ikCariNakitOdeme = 51,           // cash paid to a current account
    ikCariNakitTahsilat = 52,        // cash collected from a current account
    ikKasaCikis = 53,                // cash-box payment out
    ikKasaGiris = 54,                // cash-box receipt in
    ikAcilisDegeri = 55,             // opening balance row
    ikKasaVirman = 56,               // transfer between cash boxes
    ikDepoVirman = 57,               // transfer between warehouses
    ikVergiBenzeriOdeme = 58,        // tax / social-security payment
    ikTaksitTahakkuk = 59,           // instalment accrual
    ikAlindiBelgesi = 60,            // dues receipt
    ikAidatTahakkuku = 61,           // dues accrual
    ikTaksitOdemesi = 62,            // instalment payment
    ikUretimRecetesi = 63,           // production recipe
    ikUretimFisi = 64,               // production slip
    ikTServisKabul = 65,             // technical-service intake form
    ikSilindi = 66,                  // cancelled (deleted) document
    ikBankaDegerleme = 67,           // foreign-currency valuation of bank accounts
    ikYazarKasaSatis = 68,           // cash-register sales
    ikAcilisAlinanCek = 69,          // opening customer cheque
    ikAcilisVerilenCek = 70,         // opening own cheque
    ikAcilisAlinanSenet = 71,        // opening customer note
    ikAcilisVerilenSenet = 72,       // opening own note
    ikSatisPerakende = 73,           // retail sales invoice
    ikSatisPerakendeIade = 74,       // retail sales return invoice
    ikSatisDonemselFat = 75,         // periodic sales invoice
    ikSatisIhracKayitli = 76,        // export-registered sales invoice
    ikVerilenIskonto = 77,           // discount invoice issued
    ikVerilenFiyatFarki = 78,        // price-difference invoice issued
    ikVerilenVadeFarki = 79,         // maturity-difference invoice issued
    ikVerilenKurFarki = 80,          // exchange-difference invoice issued
    ikKonsiyeCikis = 81,             // consignment issue
    ikAlisIhracKayitli = 82,         // export-registered purchase invoice
    ikAlinanIskonto = 83,            // discount invoice received
    ikAlinanFiyatFarki = 84,         // price-difference invoice received
    ikAlinanVadeFarki = 85,          // maturity-difference invoice received
    ikAlinanKurFarki = 86,           // exchange-difference invoice received
    ikKonsiyeGiris = 87,             // consignment receipt
    ikMustahsil = 88,                // producer receipt
    ikGiderPusulasi = 89,            // expense voucher
    ikSmMakbuzu = 90,                // freelance receipt
    ikHalMakbuzu = 91,               // wholesale-market receipt
    ikAlinanCekIadeKarsiliksiz = 92, // bounced customer cheque returned
    ikAlinanSenetIadeProtesto = 93,  // protested customer note returned
    ikIthalatDosyaKapatma = 94,      // import file closing
    ikKasaGelir = 95,                // cash-box income
    ikKasaGider = 96,                // cash-box expense
    ikCariKarti = 97,                // current-account card
    ikKasaKarti = 98,                // cash-box card
    ikBankaKarti = 99,               // bank-account card
    ikIlIlce = 100,                  // province / district definition
    ikGrupTanim = 101,               // group definition
    ikUyeKarti = 102,                // member card
    ikIthalatIhracat = 103,          // import / export file
    ikDepoKarti = 104,               // warehouse card
    ikStokKarti = 105,               // stock card
    ikVergiDairesi = 106,            // tax office
    ikBankalarListe = 107,           // bank list
    ikGelirHesap = 108,              // income account
    ikGiderHesap = 109,              // expense account
    ikUyeIsyeri = 110,               // member workplace
    ikUyeGorevler = 111,             // member duty
    ikUyeIstek = 112,                // member request
    ikUyeAile = 113,                 // member family
    ikTeknikServis = 114,            // technical service
    ikYazarKasaKarti = 115,          // cash-register card
    ikAktarimSablonu = 116,          // import template
    ikUyeFaaliyetKarti = 117,        // member activity card
    ikUyeFaaliyetDetay = 118,        // member activity detail
    ikStokFiyatGuncelleme = 119,     // stock price update
    ikCariAdres = 120,               // current-account address
    ikYedek121 = 121,                // never written
    ikYedek122 = 122,                // never written
    ikYedek123 = 123,                // never written
    ikDosyalar = 124,                // files
    ikGiderFisi = 125,               // expense slip
    ikTahsilatMakbuzu = 126,         // collection receipt
    ikCariTeminat = 127,             // current-account guarantee
    ikCariYetkili = 128,             // current-account contact persons
    ikCariHareket = 129,             // current-account movement
    ikDevir = 130,                   // carry-over
    ikKasaDegerleme = 131,           // foreign-currency valuation of cash boxes
    ikCariDegerleme = 132,           // foreign-currency valuation of current accounts
    ikAlimIadeIrsaliyesi = 133,      // purchase return dispatch note
    ikSatisIadeIrsaliyesi = 134,     // sales return dispatch note
    ikBos = 135,                     // no kind (empty)
    ikHukukDosyasi = 136,            // legal case file
    ikBankaKrediHesaplama = 137,     // bank loan calculation
};
inline constexpr int IslemKoduSayisi = 138;

// Ledger a movement row belongs to (TABLO_KODU of ISLEMLER).
enum TTabloKodlari : uint8_t {
    tkyok = 0,             // none
    tkCari = 1,            // current account
    tkKasa = 2,            // cash box
    tkstok = 3,            // stock
    tkPersonel = 4,        // personnel
    tkBanka = 5,           // bank account
    tkGider = 6,           // expense account
    tkGelir = 7,           // income account
    tkKDV = 8,             // VAT
    tkTeklif = 9,          // offer
    tkSiparis = 10,        // order
    tkCariIrsaliye = 11,   // current-account row of a dispatch note
    tkKdvIrsaliye = 12,    // VAT row of a dispatch note
    tkAlinanCek = 13,      // customer cheque
    tkVerilenCek = 14,     // own cheque
    TkAlinanSenet = 15,    // customer note
    tkVerilenSenet = 16,   // own note
    tkOTV = 17,            // special consumption tax (ÖTV)
    tkOTVIrsaliye = 18,    // ÖTV row of a dispatch note
    tkCariSiparis = 19,    // current-account row of an order
    tkBankaSiparis = 20,   // bank row of an order
    tkKasaSiparis = 21,    // cash-box row of an order
    tkStokSiparis = 22,    // stock row of an order
    tkStokTeklif = 23,     // stock row of an offer
    tkKDVTeklif = 24,      // VAT row of an offer
    tkOTVTeklif = 25,      // ÖTV row of an offer
    tkKDVSiparis = 26,     // VAT row of an order
    tkOTVSiparis = 27,     // ÖTV row of an order
    tkCariTeklif = 28,     // current-account row of an offer
    tkGiderKKE = 29,       // non-deductible expense
    tkStopaj = 30,         // withholding tax
    tkstokIrsaliye = 31,   // stock row of a dispatch note
    tkVergiBenzeri = 32,   // tax and similar payments
    tkTaksit = 33,         // instalment
    tkUye = 34,            // member
    tkUretimRecetesi = 35, // production recipe
    tkVergiCeza = 36,      // tax penalty
    tkUretimFisi = 37,     // production slip
    tkSiparisAlinan = 38,  // received order
};
inline constexpr int TabloKoduSayisi = 39;

// Kind of a definition row of the shared definitions table (GRUP_TURU of GRUPLAR).
enum TGrupTuru : uint8_t {
    gtBanka = 0,                  // bank-account groups
    gtCari = 1,                   // current-account groups
    gtStok = 2,                   // stock groups
    gtKasa = 3,                   // cash-box groups
    gtPersonel = 4,               // personnel groups
    gtBolgeler = 5,               // regions
    gtGelir = 6,                  // income-account groups
    gtGider = 7,                  // expense-account groups
    gtAlinanCek = 8,              // customer-cheque groups
    gtVerilenCek = 9,             // own-cheque groups
    gtOzelKod = 10,               // document special code 1
    gtKategori = 11,              // categories
    gtKdvTevkifat = 12,           // VAT withholding rates
    gtOzelKod2 = 13,              // document special code 2
    gtOzelKod3 = 14,              // document special code 3
    gtOzelKod4 = 15,              // document special code 4
    gtYerlesimBolgesi = 16,       // settlement areas
    gtIletisim = 17,              // contact groups
    gtUyeOzelKod1 = 18,           // member special code 1
    gtUyeOzelKod2 = 19,           // member special code 2
    gtUyeOzelKod3 = 20,           // member special code 3
    gtUyeOzelKod4 = 21,           // member special code 4
    gtUyeOzelKod5 = 22,           // member special code 5
    gtUyeOzelKod6 = 23,           // member special code 6
    gtCariOzelKod1 = 24,          // current-account special code 1
    gtCariOzelKod2 = 25,          // current-account special code 2
    gtCariOzelKod3 = 26,          // current-account special code 3
    gtCariOzelKod4 = 27,          // current-account special code 4
    gtStokOzelKod1 = 28,          // stock special code 1
    gtStokOzelKod2 = 29,          // stock special code 2
    gtStokOzelKod3 = 30,          // stock special code 3
    gtStokOzelKod4 = 31,          // stock special code 4
    gtHesapGrubu = 32,            // account groups
    gtVergi = 33,                 // taxes and similar payments
    gtTahakkukTuru = 34,          // accrual kinds
    gtTsUrunGrubu = 35,           // serviced-product groups
    gtTsServisYeri = 36,          // service places
    gtTsTeslimYeri = 37,          // delivery places
    gtTsSonDurum = 38,            // service final states
    gtTsTeknisyen = 39,           // technicians
    gtAlindiDefterSonDurum = 40,  // receipt-book final states
    gtTsNeAsamada = 41,           // production stages of a serviced product
    gtUyeDonem = 42,              // member periods / kinds
    gtUyeAltUyelikGrubu = 43,     // member sub-membership groups
    gtApartmanGrubu = 44,         // apartment groups
    gtBankaOzelKod1 = 45,         // bank special code 1
    gtBankaOzelKod2 = 46,         // bank special code 2
    gtBankaOzelKod3 = 47,         // bank special code 3
    gtBankaOzelKod4 = 48,         // bank special code 4
    gtSevkiyatSekli = 49,         // shipping methods
    gtOdemeSekli = 50,            // payment methods
    gtSablonGenelSartlar = 51,    // general-terms templates
    gtSablonOdemeSartlari = 52,   // payment-terms templates
    gtSablonOzelAciklamalar = 53, // special-terms templates
    gtKurumIciNot = 54,           // internal notes
    gtuyeSulalesi = 55,           // member families
    gtOzelKod5 = 56,              // document special code 5
    gtOzelKod6 = 57,              // document special code 6
    gtOzelKod7 = 58,              // document special code 7
    gtOzelKod8 = 59,              // document special code 8
    gtOzelKod9 = 60,              // document special code 9
    gtOzelKod10 = 61,             // document special code 10
    gtDosyaGrup = 62,             // file-management groups
    gtDosyaOzelKod = 63,          // file-management special codes
    gtMusteriKaynagi = 64,        // customer sources
    gtUyeKursiyerSinifAdi = 65,   // course classes
    gtUyeKursiyerDersAdi = 66,    // course lessons
    gtUyeKursiyerOgretmen = 67,   // course teachers
    gtUyeKursiyerSonDurum = 68,   // course final states
    gtFiyatGrubu = 69,            // price groups
};
inline constexpr int GrupTuruSayisi = 70;

// Kind of an operation-result pop-up.
enum TIslemMesajituru : uint8_t {
    imtKayitTamam = 0,      // record saved
    imtSilindi = 1,         // record deleted
    imtEntegreEdildi = 2,   // carried into the ledger
    imtIslemTamam = 3,      // operation completed
    imtOzel = 4,            // a message of the caller's own
    imtYok = 5,             // nothing is shown
    imtHata = 6,            // error
    imtKayitYapilamadi = 7, // record could not be saved
};

// Kind of a data-import template (ISLEM_TURU of AKTARIMSABLONLARI).
enum TVeriAktarimIslemTuru : uint8_t {
    vatStokFiyat = 0,
    vatStokKartlari = 1,
    vatCariKartlari = 2,
    vatCariHareket = 3,
    vatBankaHareketleri = 4,
    vatCekSenet = 5,
    vatBelge = 6,
    vatHesapPlani = 7,
};

// Kind of a bank account (HESAP_TIPI of BANKALAR).
enum TBankaHesapTurleri : uint8_t {
    bhtMevduat = 0,
    bhtPos = 1,
    bhtYatirim = 2,
    bhtKredi = 3,
    bhtKrediKarti = 4,
    bhtVadeliMevduat = 5,
    bhtKrediliMevduat = 6,
    bhtTumu = 7, // all kinds together; has no name
};

// Short name of a document kind for grids and lists; empty for a kind without one.
QString IslemKoduMetni(TIslemKodlari IslemKodu);
// Long name of a document kind for reports, journal and agenda texts; empty outside 0..137.
QString IslemKoduUzunMetni(int32_t IslemKodu);

// Caption of the group definition picker for a kind: a fixed title, or the number of the program
// setting whose text is the title (the user may rename special codes). Neither (empty title,
// AyarNo -1) means the picker keeps its own title.
struct TGrupListesiBasligi {
    QString Baslik;
    int AyarNo = -1;
};
TGrupListesiBasligi GrupListesiBasligi(TGrupTuru GrupTuru);

// Names of the stored kinds and states; every value outside its table gives the empty text.
QString BankaHesapTuruMetni(int32_t Tur);
QString KambiyoTuruMetni(int32_t Tur);    // KAMBIYO.KAMBIYO_TURU
QString KambiyoDurumMetni(uint8_t Durum); // KAMBIYO.SONDURUM; only the low seven bits count
QString SiparisDurumMetni(int32_t Durum); // order-tracking state, 1..8
// The program's currencies by their stored number (DOVIZ_CINSI, PARA_BIRIMI): 0 "TL" … 19 "PKR";
// any other number "TL".
inline constexpr int DovizCinsiAdedi = 20;
QString DovizKoduMetni(int DovizCinsi);
