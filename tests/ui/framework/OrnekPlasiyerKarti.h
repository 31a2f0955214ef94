/*
 * Declares a record card as a constexpr table of field definitions that the constructor hands to
 * the base class. The class adds no members of its own: values come back through
 * Alanlar().Degerler(), looked up by the same field names the table uses. KayitYapilabilir answers
 * whether the record may be saved, and on a refusal reports the message together with the field it
 * concerns. A field renamed in the table must therefore be renamed in the constructor and in that
 * check too, since plain strings tie them together.
 */
#pragma once
// A card of twenty fields with one rule of its own, as a new screen is written on the card base:
// its fields, its history kind and the rule. Saving, the required fields, the binding of the
// editors and the history row are the base's.
#include "core/lib/KitaplikEkranArayuzu.h"
#include "ui/framework/BazKartFormu.h"

namespace OrnekKart {

using namespace MurvaExpress;

constexpr const char16_t* kKisi = u"KİŞİ";
constexpr const char16_t* kIletisim = u"İLETİŞİM";
constexpr const char16_t* kPrim = u"PRİM";

// clang-format off
constexpr TAlanTanimi kAlanlar[] = {
    {.Alan = "KODU", .Grup = kKisi, .Baslik = u"Kodu", .Bayraklar = abZorunlu | abBuyukHarf},
    {.Alan = "ADI_SOYADI", .Grup = kKisi, .Baslik = u"Adı Soyadı", .Bayraklar = abZorunlu},
    {.Alan = "TC_KIMLIK_NO", .Grup = kKisi, .Baslik = u"Tc Kimlik No"},
    {.Alan = "CINSIYETI", .Tur = aeSecim, .Grup = kKisi, .Baslik = u"Cinsiyeti", .Secenekler = u"1=Erkek;2=Kadın"},
    {.Alan = "DOGUM_TARIHI", .Tur = aeTarih, .Grup = kKisi, .Baslik = u"Doğum Tarihi"},
    {.Alan = "IS_BASI_TARIHI", .Tur = aeTarih, .Grup = kKisi, .Baslik = u"İşe Başlama Tarihi"},
    {.Alan = "ISTEN_AYRILMA_TARIHI", .Tur = aeTarih, .Grup = kKisi, .Baslik = u"İşten Ayrılma Tarihi"},
    {.Alan = "TELEFON_EV", .Grup = kIletisim, .Baslik = u"Ev Telefonu"},
    {.Alan = "TELEFON_CEP", .Grup = kIletisim, .Baslik = u"Cep Telefonu"},
    {.Alan = "TELEFON_FAKS", .Grup = kIletisim, .Baslik = u"Faks"},
    {.Alan = "EPOSTA", .Grup = kIletisim, .Baslik = u"E Posta Adresi"},
    {.Alan = "SABIT_MAASI", .Tur = aeTutar, .Grup = kPrim, .Baslik = u"Sabit Ücreti"},
    {.Alan = "PRIM_HESAP_YONTEMI", .Tur = aeSecim, .Grup = kPrim, .Baslik = u"Hesaplama Yöntemi", .Secenekler = u"1=Aylık;2=Haftalık;3=Günlük"},
    {.Alan = "SATIS_TUTARI_1", .Tur = aeTutar, .Grup = kPrim, .Baslik = u"SATIŞ TUTARI"},
    {.Alan = "SATIS_TUTARI_1_YUZDE", .Tur = aeTutar, .Grup = kPrim, .Baslik = u"PRİM YÜZDESİ", .Bayraklar = abYanina},
    {.Alan = "SATIS_TUTARI_2", .Tur = aeTutar, .Grup = kPrim, .Baslik = u"SATIŞ TUTARI"},
    {.Alan = "SATIS_TUTARI_2_YUZDE", .Tur = aeTutar, .Grup = kPrim, .Baslik = u"PRİM YÜZDESİ", .Bayraklar = abYanina},
    {.Alan = "SATIS_TUTARI_3", .Tur = aeTutar, .Grup = kPrim, .Baslik = u"SATIŞ TUTARI"},
    {.Alan = "SATIS_TUTARI_3_YUZDE", .Tur = aeTutar, .Grup = kPrim, .Baslik = u"PRİM YÜZDESİ", .Bayraklar = abYanina},
    {.Alan = "SATIS_TUTARI_4", .Tur = aeTutar, .Grup = kPrim, .Baslik = u"SATIŞ TUTARI"},
};
// clang-format on

class TOrnekPlasiyerKarti : public TBazKartFormu {
public:
    TOrnekPlasiyerKarti() : TBazKartFormu(QStringLiteral("PLASIYER")) {
        setWindowTitle(QStringLiteral("PLASİYER"));
        AlanlariKur(kAlanlar, QStringLiteral("a"));
        KayitTuru = 120;
        // Both names repeat table entries, the two marked abZorunlu; they are strings, so the
        // compiler does not notice a mismatch with kAlanlar.
        KodAlani = QStringLiteral("KODU");
        AdAlani = QStringLiteral("ADI_SOYADI");
        TamamIptalDugmeleri(QStringLiteral("&Kaydet"));
    }

protected:
    // Nobody leaves before starting.
    bool KayitYapilabilir() override {
        const TKartDegerleri d = Alanlar().Degerler();
        // The empty checks stand first, so the dates are compared when both are filled. Equal
        // dates pass: starting and leaving on 1 March is accepted, leaving on 28 February after a
        // start on 1 March is refused.
        if (d.Bos("ISTEN_AYRILMA_TARIHI") || d.Bos("IS_BASI_TARIHI") ||
            d.Tarih("IS_BASI_TARIHI") <= d.Tarih("ISTEN_AYRILMA_TARIHI"))
            return true;
        // The second argument names the field at fault, the leaving date rather than the starting
        // date.
        Reddedildi(
            TKayitSonucu::Reddet(QStringLiteral("İşten ayrılma tarihi işe başlama tarihinden önce olamaz."),
                                 QStringLiteral("ISTEN_AYRILMA_TARIHI")));
        return false;
    }
};

} // namespace OrnekKart

// Takes the number of the line it stands on, so it must remain the last line to cover the whole
// file; comments and blank lines count as well.
inline constexpr int kOrnekKartSatirSayisi = __LINE__;
