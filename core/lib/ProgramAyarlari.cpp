#include "core/lib/ProgramAyarlari.h"

#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikGizliDeger.h"
#include "platform/types/Exception.h"

namespace ProgramAyarlari {

namespace {

using K = TAyarKurali;

const TAyarTanimi kAyarlar[EnBuyukAyarNo + 1] = {
    {0, "OZEL_KODLAR_GORUNSUN", K::MetinKurali, nullptr},
    {1, "OZEL_KOD1", K::Baslik, u"İşlem Özel Kod (1)"},
    {2, "OZEL_KOD2", K::Baslik, u"İşlem Özel Kod (2)"},
    {3, "OZEL_KOD3", K::Baslik, u"İşlem Özel Kod (3)"},
    {4, "OZEL_KOD4", K::Baslik, u"İşlem Özel Kod (4)"},
    {5, "DOVIZ_TAKIBI_VAR", K::MetinKurali, nullptr},
    {6, "ENTEGRE_SECENEGI", K::MetinKurali, nullptr},
    {7, "GENIS_ACIKLAMA_VAR", K::MetinKurali, nullptr},
    {8, "", K::Yok, nullptr},
    {9, "IRSALIYE_GORUNSUN", K::MetinKurali, nullptr},
    {10, "ISLEM_MESAJI", K::MetinKuraliBosDogru, nullptr},
    {11, "TAKIP_NO", K::MetinKurali, nullptr},
    {12, "DEPO", K::MetinKurali, nullptr},
    {13, "VADE", K::MetinKurali, nullptr},
    {14, "SOLCUBUK", K::MetinKuraliBosDogru, nullptr},
    {15, "KDV_ORANI", K::Para, nullptr},
    {16, "YILLIK_FAIZ", K::Para, nullptr},
    {17, "KASA_KOD", K::Metin, nullptr},
    {18, "BANKA_KOD", K::Metin, nullptr},
    {19, "FORMBABA_SINIR", K::Para, nullptr},
    {20, "STOK_EKSI_BAKIYE_UYARISI", K::MetinKurali, nullptr},
    {21, "ILISKILI_CARI", K::MetinKurali, nullptr},
    {22, "", K::Yok, nullptr},
    {23, "DOVIZ_KURU_GENEL", K::Tamsayi, nullptr},
    {24, "ISKONTO", K::MetinKurali, nullptr},
    {25, "STOK_EK_ACIKLAMA", K::MetinKurali, nullptr},
    {26, "STOK_GRUPLAMA", K::MetinKurali, nullptr},
    {27, "CARI_OZEL_KOD1", K::Baslik, u"Cari Özel Kod (1)"},
    {28, "CARI_OZEL_KOD2", K::Baslik, u"Cari Özel Kod (2)"},
    {29, "CARI_OZEL_KOD3", K::Baslik, u"Cari Özel Kod (3)"},
    {30, "CARI_OZEL_KOD4", K::Baslik, u"Cari Özel Kod (4)"},
    {31, "CARI_OZEL_TARIH1", K::Baslik, u"Cari Özel Tarih (1)"},
    {32, "CARI_OZEL_TARIH2", K::Baslik, u"Cari Özel Tarih (2)"},
    {33, "CARI_OZEL_TUTAR1", K::Baslik, u"Cari Özel Tutar (1)"},
    {34, "CARI_OZEL_TUTAR2", K::Baslik, u"Cari Özel Tutar (2)"},
    {35, "OZEL_KOD_TURU1", K::KucukMetin, nullptr},
    {36, "OZEL_KOD_TURU2", K::KucukMetin, nullptr},
    {37, "OZEL_KOD_TURU3", K::KucukMetin, nullptr},
    {38, "OZEL_KOD_TURU4", K::KucukMetin, nullptr},
    {39, "TESLIM_CARI_ALIS_FT", K::TamEvet, nullptr},
    {40, "TESLIM_CARI_ALIS_IRS", K::TamEvet, nullptr},
    {41, "TESLIM_CARI_SATIS_FT", K::TamEvet, nullptr},
    {42, "TESLIM_CARI_SATIS_IRS", K::TamEvet, nullptr},
    {43, "KAYITDEGISIKLIKMESAJI", K::MetinKurali, nullptr},
    {44, "KAYDET_YAZDIR", K::MetinKurali, nullptr},
    {45, "BARKODLU_CALISMA", K::MetinKurali, nullptr},
    {46, "UYE_OZEL_KOD1", K::Baslik, u"Özel Kod (1)"},
    {47, "UYE_OZEL_KOD2", K::Baslik, u"Özel Kod (2)"},
    {48, "UYE_OZEL_KOD3", K::Baslik, u"Özel Kod (3)"},
    {49, "UYE_OZEL_KOD4", K::Baslik, u"Özel Kod (4)"},
    {50, "UYE_OZEL_KOD5", K::Baslik, u"Özel Kod (5)"},
    {51, "UYE_OZEL_KOD6", K::Baslik, u"Özel Kod (6)"},
    {52, "UYE_OZEL_TUTAR1", K::Baslik, u"Özel Tutar (1)"},
    {53, "UYE_OZEL_TUTAR2", K::Baslik, u"Özel Tutar (2)"},
    {54, "UYE_OZEL_TUTAR3", K::Baslik, u"Özel Tutar (3)"},
    {55, "UYE_OZEL_TARIH1", K::Baslik, u"Özel Tarih (1)"},
    {56, "UYE_OZEL_TARIH2", K::Baslik, u"Özel Tarih (2)"},
    {57, "UYE_OZEL_TARIH3", K::Baslik, u"Özel Tarih (3)"},
    {58, "STOK_FIYAT_BILGILERI", K::MetinKurali, nullptr},
    {59, "BELGE_NO_ARTIS_TARIH", K::MetinKurali, nullptr},
    {60, "STOK_OZEL_KOD1", K::Baslik, u"Stok Özel Kod (1)"},
    {61, "STOK_OZEL_KOD2", K::Baslik, u"Stok Özel Kod (2)"},
    {62, "STOK_OZEL_KOD3", K::Baslik, u"Stok Özel Kod (3)"},
    {63, "STOK_OZEL_KOD4", K::Baslik, u"Stok Özel Kod (4)"},
    {64, "STOK_OZEL_TARIH1", K::Baslik, u"Stok Özel Tarih (1)"},
    {65, "STOK_OZEL_TARIH2", K::Baslik, u"Stok Özel Tarih (2)"},
    {66, "STOK_OZEL_TUTAR1", K::Baslik, u"Stok Özel Tutar (1)"},
    {67, "STOK_OZEL_TUTAR2", K::Baslik, u"Stok Özel Tutar (2)"},
    {68, "YAZDIRYENI", K::MetinKurali, nullptr},
    {69, "BANKA_OZEL_KOD1", K::Baslik, u"Banka Özel Kod (1)"},
    {70, "BANKA_OZEL_KOD2", K::Baslik, u"Banka Özel Kod (2)"},
    {71, "BANKA_OZEL_KOD3", K::Baslik, u"Banka Özel Kod (3)"},
    {72, "BANKA_OZEL_KOD4", K::Baslik, u"Banka Özel Kod (4)"},
    {73, "BANKA_OZEL_TARIH1", K::Baslik, u"Banka Özel Tarih (1)"},
    {74, "BANKA_OZEL_TARIH2", K::Baslik, u"Banka Özel Tarih (2)"},
    {75, "BANKA_OZEL_TUTAR1", K::Baslik, u"Banka Özel Tutar (1)"},
    {76, "BANKA_OZEL_TUTAR2", K::Baslik, u"Banka Özel Tutar (2)"},
    {77, "LISTEMAKSIMUMKAYIT", K::Tamsayi, nullptr},
    {78, "ESKI_BELGE_NO_CAGIR", K::TamEvet, nullptr},
    {79, "OZELKUR1ACIKLAMA", K::Baslik, u"Özel Kur 1"},
    {80, "OZELKUR2ACIKLAMA", K::Baslik, u"Özel Kur 2"},
    {81, "OZELKUR3ACIKLAMA", K::Baslik, u"Özel Kur 3"},
    {82, "RAPOR_DOVIZ_BIRIM", K::TamsayiSifirBir, nullptr},
    {83, "OZEL_KOD_TURU5", K::KucukMetin, nullptr},
    {84, "OZEL_KOD_TURU6", K::KucukMetin, nullptr},
    {85, "OZEL_KOD_TURU7", K::KucukMetin, nullptr},
    {86, "OZEL_KOD_TURU8", K::KucukMetin, nullptr},
    {87, "OZEL_KOD_TURU9", K::KucukMetin, nullptr},
    {88, "OZEL_KOD_TURU10", K::KucukMetin, nullptr},
    {89, "OZEL_KOD5", K::Baslik, u"İşlem Özel Kod (5)"},
    {90, "OZEL_KOD6", K::Baslik, u"İşlem Özel Kod (6)"},
    {91, "OZEL_KOD7", K::Baslik, u"İşlem Özel Kod (7)"},
    {92, "OZEL_KOD8", K::Baslik, u"İşlem Özel Kod (8)"},
    {93, "OZEL_KOD9", K::Baslik, u"İşlem Özel Kod (9)"},
    {94, "OZEL_KOD10", K::Baslik, u"İşlem Özel Kod (10)"},
    {95, "TL_YUVARLAMA", K::HayirDegil, nullptr},
    {96, "SIKKULLANILAN1", K::HayirDegil, nullptr},
    {97, "SIKKULLANILAN2", K::TamEvet, nullptr},
    {98, "ISLEMTARIHI", K::HayirDegil, nullptr},
    {99, "TAKIPKODUACIKLAMA", K::Baslik, u"Takip Kodu"},
    {100, "RAPORDOVIZ", K::HayirDegil, nullptr},
    {101, "OZELTARIH1ACIKLAMA", K::Baslik, u"Özel Tarih (1)"},
    {102, "OZELTARIH2ACIKLAMA", K::Baslik, u"Özel Tarih (2)"},
    {103, "OZELTUTAR1ACIKLAMA", K::Baslik, u"Özel Tutar (1)"},
    {104, "OZELTUTAR2ACIKLAMA", K::Baslik, u"Özel Tutar (2)"},
    {105, "HATIRLATMA", K::TamEvet, nullptr},
    {106, "FATURADASOLCUBUK", K::HayirDegil, nullptr},
    {107, "DOVIZTUMU", K::HayirDegil, nullptr},
    {108, "KAYITDAYEVMIYEKONTROL", K::TamEvet, nullptr},
    {109, "ENOTERKIMLIK", K::Metin, nullptr},
    {110, "", K::Yok, nullptr},
    {111, "OZELTARIH3ACIKLAMA", K::Baslik, u"Özel Tarih (3)"},
    {112, "OZELTUTAR3ACIKLAMA", K::Baslik, u"Özel Tutar (3)"},
    {113, "KASA_ISLEM_SINIRI", K::Para, nullptr},
    {114, "AYRINTILI_HAREKETLER", K::TamEvet, nullptr},
    {115, "MUHASEBE_GRUP_KODU_KULLAN", K::TamEvet, nullptr},
    {116, "YEREL_PARA_BIRIMI", K::Baslik, u"TL"},
    {117, "OTOMATIK_HAZIRLA", K::TamEvet, nullptr},
    {118, "KUR_FARKI_GELIR_CEKSENET", K::Metin, nullptr},
    {119, "KUR_FARKI_GIDER_CEKSENET", K::Metin, nullptr},
    {120, "BELGE_NO_ARTMASIN", K::TamEvet, nullptr},
    {121, "ZARARINA_SATIS_UYARISI", K::TamEvet, nullptr},
    {122, "TARIH_KILITLEME", K::Tarih, nullptr},
    {123, "CEKLERDE_KUR_FARK_OLMASIN", K::TamEvet, nullptr},
    {124, "EFATURA_SERI_UCHANE", K::Metin, nullptr},
    {125, "ENTEGRATOR", K::Tamsayi, nullptr},
    {126, "ENTEGRATOR_KULLANICI_ADI", K::Metin, nullptr},
    {127, "ENTEGRATOR_SIFRE", K::Gizli, nullptr},
    {128, "ENTEGRATOR_FIRMA_KISA_KOD", K::Metin, nullptr},
    {129, "ENTEGRATOR_PORTAL", K::Metin, nullptr},
    {130, "EPOSTA_DOKUMAN_METNI", K::EpostaMetni, nullptr},
    {131, "YABANCI_DIL_1", K::Tamsayi, nullptr},
    {132, "YABANCI_DIL_2", K::Tamsayi, nullptr},
    {133, "YABANCI_DIL_3", K::Tamsayi, nullptr},
    {134, "KASA_KOD", K::Metin, nullptr},
    {135, "BANKA_KOD", K::Metin, nullptr},
    {136, "KDV_ORANI", K::Para, nullptr},
    {137, "ISLEM_MESAJI", K::MetinKurali, nullptr},
    {138, "ENTEGRATOR_EFATURA_SABLON", K::Metin, nullptr},
    {139, "ENTEGRATOR_EARSIV_SERI", K::Metin, nullptr},
    {140, "ENTEGRATOR_EARSIV_SABLON", K::Metin, nullptr},
    {141, "ENTEGRATOR_ETICARET_SERI", K::Metin, nullptr},
    {142, "ENTEGRATOR_ETIC_SABLON", K::Metin, nullptr},
    {143, "ENTEGRE_KAMBIYO_AYRI", K::TamEvet, nullptr},
    {144, "ENTEGRE_STOK_KOD_AYRI", K::TamEvet, nullptr},
    {145, "ENTEGRATOR_SERVIS_ADRESI", K::Metin, nullptr},
};

TAyarKaynagi* gKaynak = nullptr;

QString MetinOf(const Variant& v) {
    return v.isNullOrEmpty() ? QString() : Donusumler::VarMetin(v);
}

} // namespace

const TAyarTanimi* AyarTanimi(int no) {
    if (no < 0 || no > EnBuyukAyarNo) return nullptr;
    return &kAyarlar[no];
}

QString VarsayilanEpostaMetni() {
    return QStringLiteral(
        "Sayın yetkili,\r\n\r\n\"%s\" dokümanı ekte ilginize sunulmuştur.\r\n\r\nSaygılar..");
}

Variant AyarDegeriCevir(const TAyarTanimi& tanim, const Variant& saklanan) {
    switch (tanim.Kural) {
    case K::Yok:
        return Variant();
    case K::MetinKurali:
        return Variant(!saklanan.isNullOrEmpty() && Donusumler::VarMantiksal(Variant(MetinOf(saklanan))));
    case K::MetinKuraliBosDogru: {
        const QString s = MetinOf(saklanan);
        return Variant(s.isEmpty() || Donusumler::VarMantiksal(Variant(s)));
    }
    case K::TamEvet:
        return Variant(MetinOf(saklanan) == QStringLiteral("Evet"));
    case K::HayirDegil:
        return Variant(MetinOf(saklanan) != QStringLiteral("Hayır"));
    case K::Metin:
    case K::Gizli:
        return Variant(MetinOf(saklanan));
    case K::Baslik: {
        const QString s = MetinOf(saklanan);
        return Variant(s.trimmed().isEmpty() ? QString::fromUtf16(tanim.Baslik) : s);
    }
    case K::EpostaMetni: {
        const QString s = MetinOf(saklanan);
        return Variant(s.trimmed().isEmpty() ? VarsayilanEpostaMetni() : s);
    }
    case K::KucukMetin:
        return Variant(Donusumler::KucukHarfTR(MetinOf(saklanan)));
    case K::Para:
        return Variant(Donusumler::VarParaDef(saklanan));
    case K::Tamsayi:
        return Variant(Donusumler::VarTamsayiDef(saklanan));
    case K::TamsayiSifirBir: {
        const int n = Donusumler::VarTamsayiDef(saklanan);
        return Variant(n == 0 ? 1 : n);
    }
    case K::Tarih:
        return Variant(saklanan.isNullOrEmpty() ? TDateTime() : Donusumler::VarTarihDef(saklanan));
    }
    return Variant();
}

void AyarKaynagiAyarla(TAyarKaynagi* kaynak) {
    gKaynak = kaynak;
}
TAyarKaynagi* AyarKaynagi() {
    return gKaynak;
}

void AyarDegeriOku(uint8_t no, Variant& sonuc) {
    const TAyarTanimi* tanim = AyarTanimi(no);
    if (!tanim || tanim->Kural == K::Yok) return;
    if (!gKaynak) throw Exception(QStringLiteral("Program ayarları okunamadı: ayar tablosu açık değil."));
    if (!gKaynak->Acik()) gKaynak->Ac();
    const QString alan = QString::fromLatin1(tanim->Alan);
    const Variant saklanan = gKaynak->AlanDegeri(alan);
    if (tanim->Kural == K::Gizli) {
        bool degisti = false;
        const QString korunan = Kitaplik::GizliDegerKoru(MetinOf(saklanan), degisti);
        if (degisti) gKaynak->AlanDegeriYaz(alan, saklanan, Variant(korunan));
        sonuc = Variant(korunan);
        return;
    }
    sonuc = AyarDegeriCevir(*tanim, saklanan);
}

bool AyarEvet(uint8_t no) {
    if (!gKaynak || !gKaynak->Acik()) return false;
    try {
        Variant v;
        AyarDegeriOku(no, v);
        return !v.isNullOrEmpty() && v.toBool();
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace ProgramAyarlari
