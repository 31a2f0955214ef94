/*
 * Plain records of text and dates, gathered in TFirma, which holds the groups of one firm beside
 * its own fields and a cached logo. Callers reach the shared TFirma through Firma() and set its
 * fields directly; Temizle empties it between firms. Logo reads by Yil and GercekKod, so those two
 * have to be set before it is called. TSonCalisilanBilgisi and TSMMMBilgileri are reached in the
 * same way through their own accessors.
 */
#pragma once
// The record types of a firm, and the two objects the program start makes: the current firm and the
// last-used information. Of the firm only its code and logo are used by the program today.
#include "platform/types/DateTime.h"
#include "platform/types/Variant.h"

#include <QImage>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace fb {
// Declared only, as Logo takes a pointer; files that include this header do not pull in the
// database code.
class Database;
}

namespace Tanimlar {

// bdAylik is 0, so a value-initialized period is monthly, the same as the defaults in
// TFBMukellefiyetler.
enum TBeyanDonemleri { bdAylik, bdUcAylik, bdYillik };
enum THesapPlaniHesapTuru { hptSistem, hptKebir, hptGrup, hptMuavin };

// Yes/no answers, numbers and the year are held as text here, so they have to be converted before
// they are compared or counted as numbers. TFirma has Adi, Soyadi and Unvani of its own; nothing
// keeps the two sets equal.
struct TFBGenel {
    QString Adi, Soyadi, Unvani, TabelaAdi, AdiSoyadiUnvani, FaaliyetSektorKodu, FaaliyetKodu, FaaliyetAdi,
        HukukiYapisi, SirketTuru, VergiDairesiKodu, VergiDairesi, VergiDairesiIlceIl, VergiNo, TCKimlikNo,
        TCKimlikVergiNo, Sirket, KiraVar, TicaretSicilNo, EsnafTicSicilNo, YIL, FIRMA_ID;
    TDateTime IseBaslamaTarihi, IsiTerkTarihi;
    QString Miktarli;
};
struct TFBAdres_Ikametgah {
    QString Mahalle, CaddeSokak, KapiNo, DaireNo, Ilce, Ulke, PostaKodu, TamAdres;
};
// Adds two fields to the home address. Assigning one of these to a TFBAdres_Ikametgah copies the
// shared fields and drops ADRES_NITELIGI and ADRES_NO.
struct TFBAdres_Is : TFBAdres_Ikametgah {
    QString ADRES_NITELIGI, ADRES_NO;
};
struct TFBAdres {
    TFBAdres_Ikametgah Ikametgah;
    TFBAdres_Is IsAdresi;
};
struct TFBKimlik {
    QString SeriNo, TCKimlikNo, Adi, Soyadi, BabaAdi, AnaAdi, DogumYeri, MedeniHali, Dini, Uyrugu, KanGrubu,
        Ilce, MahalleKoy, CiltNo, AileSiraNo, SiraNo, VerildigiYer, VerilisNedeni, KayitNo, OncekiSoyadi;
    TDateTime DogumTarihi, VerilisTarihi;
};
struct TFBMuhasebeci_Sozlesme {
    TDateTime BaslamaTarihi, BitisTarihi;
    QString SozlesmeNo, YillikUcret;
};
struct TFBMuhasebeci_Ucret {
    QString AylikUcret, Aciklama;
};
struct TFBMuhasebeci {
    QString AdiSoyadi, VergiDairesi, VergiNo, Tur, Unvani, BuroTescilNo, OdaNo, OdaAdi, KaseNo, TCKimlikNo,
        ePosta, TelefonNo, Adres1, Adres2;
    TFBMuhasebeci_Sozlesme Sozlesme;
    TFBMuhasebeci_Ucret Ucret;
    // Separate from the GelirHesapKodu of TFirma; setting one does not change the other.
    QString FirmaKodu, GelirHesapKodu;
};
// The periods carry a default because an enum member, unlike a QString, has no value of its own
// when the record is created.
struct TFBMukellefiyetler {
    QString KDV;
    TBeyanDonemleri KDV_Donem = bdAylik;
    QString Muhtasar;
    TBeyanDonemleri Muhtasar_Donem = bdAylik;
    QString GeciciVergi, YGV, Kurumlar, FormBA, FormBS, EDefter;
};
struct TFBModuller {
    QString Buro, Muhasebe, Isletme, SMeslek, Personel, SabitKiymet, YazarKasa, OfisYonetimi, Beyannameler;
};
struct TFBPersonel {
    QString Cinsiyeti, Adi, Soyadi, AdiSoyadi;
    TDateTime CikisTarihi, GirisTarihi;
};
struct TFBAbonelikler {
    QString ElektrikKurumu, ElektrikAboneNo, DogalgazKurumu, DogalgazAboneNo;
};
struct TFBBeyanSifati {
    QString Sifat, AdiSoyadi, VergiDairesi, VergiNo, TCKimlikNo, TelefonNo;
};
struct TFBBeyanname {
    TFBBeyanSifati BeyannameSifati;
    QString YetkiliAdiSoyadi, YetkiliVergiDairesi, YetkiliVergiNo, KdvYuvarla, MuhtasarYuvarla,
        MuhtasarBeyanname, KDVBeyannamesi, YetkiliTcNo, YetkiliTelefon;
};
struct TFBFaaliyet {
    QString Turu, Kodu, Adi, Sektoru;
};
// The numbered codes are separate members, not an array, so code that walks them has to name each
// one.
struct TFBHesapKodu {
    QString KDVDevredenHesapKodu, KDVOncekiDonemHesapKodu, KDVHesapKodu, KKEGider1, KKEGider2, KKEGider3,
        KKEGider4, KKEGider5, GecmisYilZarari1, GecmisYilZarari2, GecmisYilZarari3, GecmisYilZarari4,
        GecmisYilZarari5, ZararDahiOlsaIndirim1, ZararDahiOlsaIndirim2, MahsupEdilenTevkifat1,
        MahsupEdilenTevkifat2, KDVKrediliSatisHesapKodu1, KDVKrediliSatisHesapKodu2;
};
struct TFBIletisim_Ev {
    QString Telefon1, Telefon2, Faks;
};
struct TFBIletisim_Is {
    QString Telefon1, Telefon2, Faks, CepTelefonu1, CepTelefonu2, ePosta;
};
struct TFBIletisim {
    TFBIletisim_Ev Ev;
    TFBIletisim_Is IsIletisim;
};
struct TFBKira_Kontrat {
    TDateTime BaslangicTarihi;
    QString Suresi;
    TDateTime BitisTarihi;
    QString Brut, Net, KirasiVar;
};
struct TFBKira_MalSahibi {
    QString AdiSoyadi, Adres1, Adres2, VergiDairesi, VergiNo;
};
struct TFBKira {
    TFBKira_Kontrat Kontrat;
    TFBKira_MalSahibi MalSahibi;
};
struct TFBNotlar {
    QString Not1, Not2, Not3;
};
struct TFBOda_EsnafOdasi {
    QString Adi, OdaSicilNo;
    TDateTime KayitTarihi;
    QString TicaretSicilNo;
    TDateTime TescilTarihi;
};
struct TFBOda_SanayiOdasi {
    QString Adi, OdaSicilNo;
    TDateTime KayitTarihi;
};
struct TFBOda_TicaretOdasi {
    QString Adi, OdaSicilno;
    TDateTime KayitTarihi;
    QString TicaretSicilNo;
    TDateTime TescilTarihi;
    QString TicaretSicilMemurlugu;
};
struct TFBOda {
    TFBOda_EsnafOdasi EsnafOdasi;
    TFBOda_SanayiOdasi SanayiOdasi;
    TFBOda_TicaretOdasi TicaretOdasi;
};
struct TFBSGK_CalismaBakanligi {
    QString IsKodu, SicilNo, SektorKodu, MeslekKodu, DosyaNo, IlKodu;
};
struct TFBSGK_EmekliSandigi {
    QString SicilNo, MaasAldigiKurum, MaasAldigiBanka, EmekliHesapNo;
};
struct TFBSGK_Iskur {
    QString SicilNo;
};
struct TFBSGK_Isveren {
    QString BagliOlduguKurum, SicilNo;
    TDateTime BaslamaTarihi;
    QString BasamakDerecesi;
    TDateTime BasamakYukseltmeTarihi;
};
struct TFBSGK_SSK {
    QString BolgeMudurlugu, SicilNo, TehlikeDerecesi, PirimNispeti;
    TDateTime IseBaslamaTarihi, IsiTerkTarihi;
    QString TasaronIsyeriSicilNo, Sicil_M, Sicil_IsKolu, Sicil_UniteYeni, Sicil_UnitiEski, Sicil_SiraNo,
        Sicil_Il, Sicil_Ilce, Sicil_Kontrol, Sicil_Araci, FaaliyetSuresi, Sektor;
    TDateTime IsciCalistirmayaBasladigiTarih;
};
// Groups the records of the separate institutions. SicilNo occurs in each of the five, so the
// path, such as SSK.SicilNo, tells which number is meant.
struct TFBSGK {
    TFBSGK_CalismaBakanligi CalismaBakanligi;
    TFBSGK_EmekliSandigi EmekliSandigi;
    TFBSGK_Iskur Iskur;
    TFBSGK_Isveren Isveren;
    TFBSGK_SSK SSK;
};
struct TFBSifre_EBildirge {
    QString KullaniciAdi, KullaniciKodu, SistemSifresi, IsyeriSifresi;
};
struct TFBSifre_Maliye {
    QString KullaniciAdi, Parola, Sifre;
};
struct TFBSifre {
    TFBSifre_EBildirge EBildirge;
    TFBSifre_Maliye Maliye;
};
struct TFBTanimlar {
    QString FotografDosyasi, KDVOncekiYildan, VersionNo, ImzaFotografi, YeniYilaDevirYapma;
};
struct TFBKavlor_Entegre {
    QString YazilimKlasoru, FirmaKodu, TamOtomatik, KilitliAylar, IslemIzinleri;
};
struct TFBKavlor {
    TFBKavlor_Entegre Entegre;
};
struct TFBVergi_Dairesi {
    QString VergiDairesi, VergiDairesiKodu, VergiDairesiIlIlce, VergiKimlikNo;
};
struct TArtanKontrolNumaralari {
    QString Numaralar;
};

// One firm with its groups, held by value: copying a TFirma copies all of it, with 354 Variants,
// so pass it by reference.
class TFirma {
public:
    // Runs Temizle, so a new object and an emptied one are in the same state.
    TFirma();

    TFBGenel Genel;
    TFBAdres Adres;
    TFBKimlik Kimlik;
    TFBMuhasebeci Muhasebeci;
    QString GelirHesapKodu;
    TFBMukellefiyetler Mukellefiyetler;
    TFBModuller Moduller;
    TFBPersonel PersonelBilgileri;
    TFBAbonelikler Abonelikler;
    TFBBeyanname Beyanname;
    TFBFaaliyet Faaliyet;
    TFBHesapKodu HesapKodu;
    TFBIletisim Iletisim;
    TFBKira Kira;
    TFBNotlar Notlar;
    TFBOda Oda;
    TFBSGK SGK;
    TFBSifre Sifre;
    // Within the members of TFirma the plain name Tanimlar means this field, not the namespace
    // around the class.
    TFBTanimlar Tanimlar;
    TFBKavlor Kavlor;
    TFBVergi_Dairesi VergiDairesi;
    // Logo looks up by GercekKod, not by Kod.
    QString Kod, GercekKod;
    QString Adi, ListeAdi, Soyadi, Unvani;
    int Yil = 0, Ay = 0;
    QString SubeKodu;
    QString PersonelAdi;
    int PersonelID = 0;
    QChar PersonelCinsiyeti;
    TDateTime PersonelGiris, PersonelCikis;
    QString YazarKasaKodu;
    bool Gizli = false;
    QString Isim;
    bool FirmaKapandi = false;
    QString ePostaAdresi;
    // Fixed sizes: the valid indexes are 0 to 253 here and 0 to 99 in SubeBilgileri, and
    // operator[] does not check them.
    std::array<Variant, 254> FirmaBilgileri;
    std::array<Variant, 100> SubeBilgileri;
    TDateTime Donem1, Donem2;
    QString Kullanicilar;
    // Holds 0 to 255; a larger number wraps, so 300 would be stored as 44.
    uint8_t Sube = 0;
    TArtanKontrolNumaralari ArtanKontrolNumaralari;

    // Resets the fields one by one, so a field added to the class needs its own line there or it
    // carries over to the next firm.
    void Temizle();
    // The logo from FIRMA_LOGO of MUS_FIRMA_BILGILERI for Yil and GercekKod in the firm-year database;
    // read once when found, tried again while it is empty.
    const QImage& Logo(fb::Database* VeriTabani);
    // Gives the picture as it is held and does not touch the database; it is null until Logo has
    // read one.
    const QImage& fLogo() const { return fLogoResmi; }

private:
    QImage fLogoResmi;
};

// Year and month are 16-bit here but int in TFirma, so values copied from there have to lie
// between 0 and 65535.
class TSonCalisilanBilgisi {
public:
    uint16_t SonCalisilanYil = 0;
    uint16_t SonCalisilanAy = 0;
    QString SonCalisilanFirmaKodu;
    // Starts at -1, whereas TFirma::PersonelID starts at 0; a test for "no person yet" differs
    // between the two.
    int32_t SonCalisilanPersonelID = -1;
    QString SonCalisilanYazarKasaKodu;
    QString SonCalisilanEkranAdi;
};

struct TEBeyannameBilgileri {
    QString KullaniciAdi, Parola, Sifre;
};
struct TOdaBilgileri {
    QString OdaAdi, OdaNo, RuhsatNo, KaseNo, BuroNo;
};
// Made of text fields and nested records of text, so assigning {} empties the whole of it, as
// ModulBitisi does.
struct TSMMMBilgileri {
    QString Adi, Soyadi, VergiDairesi, VergiNumarasi, TcKimlikNo, ENoterSifre;
    TEBeyannameBilgileri EBeyanname;
    TOdaBilgileri OdaBilgileri;
};

// The objects the module start makes (on first use) and its end clears.
TFirma& Firma();
// Returns the shared object itself. Keep the result in a reference; a plain auto variable would be
// a copy, and changes to it would be lost.
TSonCalisilanBilgisi& SonCalisilanBilgisi();
TSMMMBilgileri& SMMMBilgileri();
// The prepared SQL two current-account reports hand to their query.
QString& PaylasilanSQL();
// Empties SMMMBilgileri and the shared SQL. The objects themselves live on, so the accessors can
// still be used afterwards.
void ModulBitisi();

} // namespace Tanimlar
