#pragma once
// The firm-wide account-code templates (62 settings of the firm, one AYARLAR column each) and
// the expansion of a template such as "120 @V" into an account code, with the names of its
// deepest level and of the level above.
#include <QString>
#include <array>
#include <functional>

namespace fb {
class Database;
} // namespace fb

namespace HesapKoduSablonlari {

// Positions in the template table; the order is fixed (readers take entries by position).
enum THesapKoduSablonu : int {
    HK_CARI_ALICI,
    HK_CARI_SATICI,
    HK_CARI_ORTAK,
    HK_CARI_PERSONEL,
    HK_GIDER,
    HK_GIDER_ITHALAT,
    HK_GIDER_ITHALAT_KAPATMA,
    HK_GELIR,
    HK_GELIR_ITHALAT,
    HK_STOK_ALIS,
    HK_STOK_ALIS_ITHALAT,
    HK_STOK_ALIS_IADE,
    HK_STOK_ALIS_ISKONTO,
    HK_STOK_SATIS_YURTICI,
    HK_STOK_SATIS_YURTDISI,
    HK_STOK_SATIS_YAZARKASA,
    HK_STOK_SATIS_IADE,
    HK_STOK_SATIS_ISKONTO,
    HK_STOK_SATIS_KDV_TEV,
    HK_STOK_BEDELSIZ_649,
    HK_STOK_BEDELSIZ_760,
    HK_STOK_BEDELSIZ_157,
    HK_STOK_BEDELSIZ_602,
    HK_SAIR_GIRIS_MAL_FAZLA,
    HK_SAIR_GIRIS_HIBE,
    HK_SAIR_GIRIS_DIGER,
    HK_SAIR_CIKIS_MAL_NOKSAN,
    HK_SAIR_CIKIS_HIBE,
    HK_SAIR_CIKIS_HURDA,
    HK_SAIR_CIKIS_DIGER,
    HK_STOK_SAT_MAL_MALIYETI,
    HK_STOK_INDIRILECEK_KDV,
    HK_STOK_SATISTAN_IADE_KDV,
    HK_STOK_HESAPLANAN_KDV,
    HK_STOK_ALISTAN_IADE_KDV,
    HK_STOK_STOPAJ,
    HK_STOK_OTV,
    HK_STOK_OIV,
    HK_CEK_PORFOYDE,
    HK_CEK_TAHSILDE,
    HK_CEK_TEMINATTA,
    HK_CEK_KARSILIKSIZ,
    HK_CEK_AVUKATTA,
    HK_CEK_VERILEN,
    HK_SENET_PORTFOYDE,
    HK_SENET_TAHSILDE,
    HK_SENET_TEMINATTA,
    HK_SENET_PROTESTOLU,
    HK_SENET_AVUKATTA,
    HK_SENET_VERILEN,
    HK_BANKA_MEVDUAT,
    HK_BANKA_POS,
    HK_BANKA_YATIRIM,
    HK_BANKA_KREDI,
    HK_BANKA_KREDI_KARTI,
    HK_BANKA_VADELI_MEVDUAT,
    HK_BANKA_KREDILI_MEVDUAT,
    HK_KASA,
    HK_KAYITLI_SERMAYE,
    HK_KAN_KAB_EDILMEYEN_GID,
    HK_PESIN_ODENEN_STOPAJ,
    HK_ODENECEK_VERGI_OIV,
    SablonSayisi
};

struct TSablonTanimi {
    const char* AlanAdi;    // the AYARLAR column
    const char* Varsayilan; // built-in default (UTF-8)
};
const TSablonTanimi& SablonTanimi(int Sira);

// The loaded templates, by position; empty until HesapKodlariniYukle has run.
extern std::array<QString, SablonSayisi> HesapKoduSablonlari;
inline const QString& Sablon(THesapKoduSablonu S) {
    return HesapKoduSablonlari[S];
}

// Empties every entry; then, when the settings source is open, sets each entry from its column
// (AyarHesapKoduOku with the built-in default), cut to 20 characters. A column the settings row
// lacks raises; the entries before it keep their values.
void HesapKodlariniYukle();

// The column of the settings row, trimmed; Varsayilan when that is empty.
QString AyarHesapKoduOku(const QString& AlanAdi, const QString& Varsayilan);

// One expanded account code.
struct THesapPlaniKodTanimi {
    QString HesapKodu;   // at most 20 characters
    QString HesapAdi;    // name of the deepest level, when the last piece was a filled placeholder
    QString UstHesapAdi; // name of the level above, when a placeholder made that level
};

// Appends one level to a code under construction (a blank first, while the code is shorter than
// 20 characters), keeping at most 20 characters of the code before the level.
void HesapKoduParcasiEkle(QString& Kod, const QString& Parca);

// The value of one placeholder: Deger replaces the piece, Ad becomes HesapAdi when Deger is not
// empty. The expander gets the placeholder's name in upper case without the "@"; it may append
// to the code under construction itself (a placeholder that adds two levels) and set the names.
struct TYerTutucuSonucu {
    QString Deger;
    QString Ad;
};
using TYerTutucuCozucu = std::function<TYerTutucuSonucu(const QString& Ad, THesapPlaniKodTanimi& Sonuc)>;

// The common expansion of every expander: Sablon (or VarsayilanSablon when Sablon is blank) as
// typed when it holds no "@"; else its blank-separated pieces, placeholders replaced.
THesapPlaniKodTanimi SablonCoz(const QString& Sablon, const QString& VarsayilanSablon,
                               const TYerTutucuCozucu& Cozucu);

// A VAT rate as a level: rounded to a whole number, at least two digits (8 gives 08).
QString OranMetni(double Oran);

// Stock roles: @G, @K, @KS (sales rate), @KA (purchase rate), @IS (exemption code).
THesapPlaniKodTanimi HesapKoduSablonuCoz(const QString& GrupKodu, const QString& GrupAdi, const QString& Kod,
                                         const QString& Adi, double SatisKdvOrani, double AlisKdvOrani,
                                         const QString& IstisnaKodu, const QString& Sablon,
                                         const QString& VarsayilanSablon);
// Current accounts: @G, @K, @V (tax number, or the account code when it is blank).
THesapPlaniKodTanimi CariHesapKoduSablonuCoz(const QString& GrupKodu, const QString& GrupAdi,
                                             const QString& Kod, const QString& Unvan, const QString& VergiNo,
                                             const QString& Sablon, const QString& VarsayilanSablon);
// Expense accounts: @G, @K, @KA (VAT rate).
THesapPlaniKodTanimi GiderHesapKoduSablonuCoz(const QString& GrupKodu, const QString& GrupAdi,
                                              const QString& Kod, const QString& Adi, double KdvOrani,
                                              const QString& Sablon, const QString& VarsayilanSablon);

// Trims blanks and control characters at both ends.
QString KirpilmisMetin(const QString& s);

// The cards whose account links can be cleared all at once, in this order: current accounts, bank
// accounts, stock cards, cash boxes.
enum TBaglantiKarti : int { bkCari, bkBanka, bkStok, bkKasa };
// Empties every account-link column of every card of the kind, in one transaction. Throws fb::FbError.
void KartBaglantiKodlariniSil(fb::Database& Db, TBaglantiKarti Kart);

} // namespace HesapKoduSablonlari
