#pragma once
// The current-account card's data without its window: one CARI row as the card edits it, with the
// account's other addresses, contacts and guarantees; opening it (a stored row or a new card with
// its proposed code and defaults), the checks before a save, and the save itself, which writes the
// row, its lists and one history row in one transaction.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"
#include "platform/types/Exception.h"
#include "platform/types/Variant.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace fb {
class Database;
}

namespace CariHesapKarti {

// ---- the rows of the card's three lists ------------------------------------------------------
struct TCariAdresi {
    QString ADRES_KODU, UNVAN, ADRES1, ADRES2, ADRES_ILILCE, VERGI_DAIRESI, VERGITCNO, YETKILI1, YETKILI2,
        TELEFON, CEP_TELEFONU;
    bool operator==(const TCariAdresi&) const = default;
};
struct TCariYetkilisi {
    QString ADI_SOYADI, GOREVI, TELEFON, DAHILI_NO, CEP_TEL, EPOSTA;
    int TOPLU_SMS_GONDER = 0; // 0 "Evet", 1 "Hayır"
    bool operator==(const TCariYetkilisi&) const = default;
};
struct TCariTeminati {
    int ISLEM_TIPI = 0; // 0 "ALINAN", 1 "VERİLEN"
    QString TEMINAT_TURU, BELGE_NO;
    Currency TEMINAT_TUTARI;
    TDateTime ALIS_TARIHI, VADE_TARIHI;
    QString DURUM, ACIKLAMALAR;
    TDateTime SONISLEMTARIHI;
    bool operator==(const TCariTeminati&) const = default;
};

// ---- value lists -----------------------------------------------------------------------------
struct TDegerMetni {
    int Deger;
    const char16_t* Metin;
};
// HESAP_TIPI in the order of the drop-down (5 "DİĞER" after 7).
extern const TDegerMetni HesapTipleri[9];
// DOVIZ_KURU in list order (10 "Genel Ayarlar" first).
extern const TDegerMetni DovizKuruTurleri[11];
// LIMIT_UYARISI by item index.
extern const char16_t* const LimitUyariYerleri[6];
extern const char16_t* const TeminatTurleri[8];
extern const char16_t* const TeminatIslemTipleri[2];
extern const char16_t* const TopluSmsSecenekleri[2];
QString HesapTipiMetni(int HesapTipi);

constexpr int UlkeTurkiye = 52;
constexpr int ikCariKarti = 97;

// ---- the card --------------------------------------------------------------------------------
struct TCariKarti {
    // The CARI key of the open row; 0 or less a new card, -1 after "Farklı Kaydet".
    int ID = 0;
    // KODU as it was read; the lists were selected by it.
    QString AcilanCariKodu;
    // A caller's search text for a new card: a number text becomes the code, any other the title.
    QString Acilacak;
    // "Yeni Hesap Kodu": the code an existing account takes with the next save (empty: none).
    QString YeniCariKodu;
    // The stored ledger codes of the open row.
    QString MuhasebeKodu, MuhKdvTevKodu;
    // The CARI columns the card shows, by column name: texts as QString, integers as int, money as
    // Currency, rates as double, dates as TDateTime (the empty date: no date), flags as bool,
    // Pasif / ENTEGRE / EFATURA_TABI as "T" or "F".
    QMap<QString, Variant> Alanlar;
    // Names read with the row: the related account's title, the ledger codes' names and the four
    // special codes' names.
    QString IlisUnvan, MuhasebeKoduAdi, TevkifatHesabiAdi;
    QString OzelKodAdi[4];
    std::vector<TCariAdresi> Adresler;
    std::vector<TCariYetkilisi> Yetkililer;
    std::vector<TCariTeminati> Teminatlar;

    bool Yeni() const { return ID <= 0; }
    Variant Deger(const QString& Alan) const { return Alanlar.value(Alan); }
    QString Metin(const QString& Alan) const;
    void Yaz(const QString& Alan, const Variant& Deger) { Alanlar.insert(Alan, Deger); }
};

// The columns the card shows and writes, in the order they are written (every other CARI column
// is left as it is by a save).
const QStringList& KartAlanlari();

// Opens the card for the row with that ID, or a new card for a negative one. A row that is not
// found gives a new card with ID 0. A new card receives its defaults and its proposed code (or the
// caller's Acilacak); Acilacak is cleared.
void KartiAc(fb::Database& Db, int KayitID, TCariKarti& Kart);
// Everything emptied (the lists too), Acilacak kept.
void KartiTemizle(TCariKarti& Kart);
// The defaults of a new card and the code proposal (from Acilacak or the next account code).
void YeniKartHazirla(fb::Database& Db, TCariKarti& Kart);
// The drop-down of "Faaliyet Sektörü": the distinct values already used in CARI, in order.
QStringList FaaliyetSektorleri(fb::Database& Db);
// "&Farklı Kaydet": the card becomes new (-1) with the next account code, its values kept.
void FarkliKaydetHazirla(fb::Database& Db, TCariKarti& Kart);
inline const QString FarkliKayitMesaji =
    QStringLiteral("Yeni hesap kodunu ve değişecek bilgileri yazıp, Tamam tuşuna basınız.");
inline const QString FarkliKayitBasligi = QStringLiteral("FARKLI KAYIT");

// What stops a save: a box's caption and text, and the column whose editor gets the focus.
struct TKayitEngeli {
    QString Baslik, Mesaj, Alan;
    bool Var() const { return !Mesaj.isEmpty(); }
};
// The checks of "&Kaydet", in order: a code, a title, and for a card that will insert a row a code
// no other account uses.
TKayitEngeli KayitYapilabilir(fb::Database& Db, const TCariKarti& Kart);
// The new code the next save gives an existing account (trimmed, Turkish upper case); empty when
// the save keeps its code. The check above refuses one another account holds.
QString BekleyenKodDegisimi(const TCariKarti& Kart);
// The field a refusal of the new code names.
inline const QString YeniKodAlani = QStringLiteral("YENI_HESAP_KODU");
// The question before an account and everything that names it take a new code.
QString KodDegisimiSorusu(const QString& EskiKod, const QString& YeniKod);

// A save that the database refused for a reason the user can mend (the code is taken).
class ECariKayitHatasi : public Exception {
public:
    using Exception::Exception;
};

// Stores the card: a new row (new card, or a stored id that no longer exists) or the changed one,
// its three lists replaced, and one LOG row after them, all in one transaction. The code is
// checked again inside it whenever a row is inserted. Returns the row's ID, also put into Kart.ID
// and Kart.AcilanCariKodu. Saves of cards take turns across workstations (waiting up to
// BeklemeSuresiMs for the one ahead, OrtakIslemler::EBelgeMesgul past it).
int KartiKaydet(fb::Database& Db, TCariKarti& Kart, int BeklemeSuresiMs = 30000);
// The GNL_NUMARALAR row whose lock is the card saves' turn.
constexpr int CariKoduKilitAlani = 3000;

// The values as the writers store them (exposed for their rules).
QString KayitKodu(const TCariKarti& Kart);   // trimmed, Turkish upper case
QString KayitUnvani(const TCariKarti& Kart); // Turkish upper case, not trimmed

// ---- the lists' grids -------------------------------------------------------------------------
inline const QString AdresGridBasligi = QStringLiteral("Cari Hesaba Ait Diğer Adres ve İletişim Bilgileri");
inline const QString YetkiliGridBasligi = QStringLiteral("FİRMA YETKİLİLERİ - ÇALIŞANLAR");
inline const QString TeminatGridBasligi = QStringLiteral("TEMİNATLAR");
inline const QString TeminatTutarBicimi = QStringLiteral(",0.00");

// ---- the lists' delete questions (box "SİLİNECEKTİR") ------------------------------------------
inline const QString SilmeBasligi = QStringLiteral("SİLİNECEKTİR");
QString AdresSilmeSorusu(const TCariAdresi& Adres);
// Whether the account's stored addresses hold the code already.
bool AdresKoduVar(fb::Database& Db, const QString& CariKodu, const QString& AdresKodu);
QString YetkiliSilmeSorusu(const TCariYetkilisi& Yetkili);
QString TeminatSilmeSorusu(const TCariTeminati& Teminat);
// The entry of the contact dialog's "Toplu SMS/EPosta Gönder" for a stored value (0 "Evet", 1
// "Hayır"); any other value selects nothing (-1).
int TopluSmsSecimi(const QString& HucreMetni);

// The label of the stored files of an account ("&Ekler").
inline const QString EkDosyaEtiketi = QStringLiteral("CARİ");

} // namespace CariHesapKarti
