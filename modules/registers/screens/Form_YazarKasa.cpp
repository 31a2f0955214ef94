/*
 * Provides the card on which a cash register is defined and the list from which one is picked or
 * deleted. Both forms are built from the constant tables below, and the list opens the shared card
 * form for its records. On the card the model decides which connection fields are open:
 * ModelSecildi sets defaults when the user changes it, while KayitAcildi adjusts a freshly opened
 * record. On the list Execute loads and shows the rows, and Secildi leaves the picked code in
 * SecilenKod for the caller.
 */
#include "modules/registers/screens/Form_YazarKasa.h"

#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/Numaralandirmalar.h"
#include "modules/registers/YazarKasaBaglantisi.h"
#include "modules/registers/YazarKasaTanimlari.h"
#include "modules/registers/screens/YazarKasaEkranOrtak.h"
#include "platform/ui/EditBase.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/MurvaExpress.h"

using namespace MurvaExpress;

using YazarKasaEkranlari::Vt;

namespace {

constexpr const char16_t* kDetay = u"Detaylı Tanımlamalar";

// clang-format off
constexpr TAlanTanimi kAlanlar[] = {
    {.Alan = "KOD", .Baslik = u"Yazar Kasa Kodu :", .Bayraklar = abZorunlu | abBuyukHarf | abBenzersiz, .EditorAdi = "aKodu"},
    {.Alan = "ADI", .Baslik = u"Yazar Kasa Adı :", .Bayraklar = abZorunlu, .EditorAdi = "aAdi"},
    {.Alan = "KASA_KOD", .Tur = aeButon, .Baslik = u"Kasa Hesabı :", .Bayraklar = abZorunlu | abBuyukHarf, .EditorAdi = "aKasaKodu"},
    {.Alan = "ILETISIM_PORTU", .Tur = aeListe, .Baslik = u"İletişim Portu :", .Bayraklar = abZorunlu | abBuyukHarf, .Secenekler = u"COM1;COM2;COM3;COM4;COM5;COM6", .EditorAdi = "aIletisimPortu"},
    {.Alan = "MODEL", .Tur = aeSecim, .Baslik = u"Modeli :", .Bayraklar = abZorunlu, .Secenekler = u"0=BELVORAN Sanal Yazar Kasa;1=Hugin Alpha ER-425TX;2=Facit ER-495T", .EditorAdi = "aModeli"},
    {.Alan = "ILETISIM_HIZI", .Tur = aeTamSayi, .Grup = kDetay, .Baslik = u"İletişim Hızı (Baud Rate) :", .EditorAdi = "aIletisimHizi"},
    {.Alan = "PAKET_BEKLEME_SURESI", .Tur = aeTamSayi, .Grup = kDetay, .Baslik = u"Paket Bekleme Süresi (ms) :", .EditorAdi = "aPaketBeklemeSuresi"},
    {.Alan = "DATA_BIT", .Tur = aeTamSayi, .Grup = kDetay, .Baslik = u"Viri Biti (Data Bit) :", .EditorAdi = "aDataBit"},
    {.Alan = "STOP_BIT", .Tur = aeTamSayi, .Grup = kDetay, .Baslik = u"Dur Biti (Stop Bit) :", .EditorAdi = "aStopBiti"},
    {.Alan = "GONDERME_KOMUT", .Grup = kDetay, .Baslik = u"Gönderme Komutu :", .EditorAdi = "aGondermeKomutu"},
    {.Alan = "ALMA_KOMUT", .Grup = kDetay, .Baslik = u"Alma Komutu :", .EditorAdi = "aAlmaKomutu"},
    {.Alan = "ILETISIM_DOSYA_ADI", .Grup = kDetay, .Baslik = u"İletişim Dosya Adı :", .EditorAdi = "aIletisimDosyaAdi_NH"},
};
// clang-format on

constexpr TListeTanimi kTanim{
    "TYazarKasa_Listesi", u"YAZAR KASA LİSTESİ", "YAZARKASA", "grYazarKasa", 640, 460, true};

// The names must match columns that the SELECT of ListeSorgusu returns. MODEL is stored as a
// number, so its column is passed to ModelAdiSutunu.
constexpr TListeSutunu kSutunlar[] = {
    {"ID", u"ID", "Integer", false},
    {"KOD", u"Kod"},
    {"ADI", u"Yazar Kasa Adı", "String", true, false, 240},
    {.Alan = "MODEL",
     .Baslik = u"Modeli",
     .Tur = "Integer",
     .Genislik = 170,
     .Hazirla = YazarKasaEkranlari::ModelAdiSutunu},
    {"ILETISIM_PORTU", u"İletişim Portu"},
    {"ILETISIM_HIZI", u"İletişim Hızı", "Integer", false},
    {"PAKET_BEKLEME_SURESI", u"Paket Bekleme Süresi", "Integer", false},
    {"GONDERME_KOMUT", u"Gönderme Komutu", "String", false},
    {"ALMA_KOMUT", u"Alma Komutu", "String", false},
    {"ILETISIM_DOSYA_ADI", u"İletişim Dosya Adı", "String", false},
    {"SIFIRLAMA_TARIHI", u"Sıfırlama Tarihi", "DateTime", false},
    {"KASA_KOD", u"Kasa Kodu", "String", false},
    {"STOP_BIT", u"Stop Bit", "Integer", false},
    {"DATA_BIT", u"Veri Bit", "Integer", false},
};

} // namespace

TYazarKasa_Detay_Sanal::TYazarKasa_Detay_Sanal(QWidget* parent)
    : TBazKartFormu(QStringLiteral("YAZARKASA"), QStringLiteral("ID"), parent) {
    setObjectName(QStringLiteral("YazarKasa_Detay_Sanal"));
    setWindowTitle(QStringLiteral("YAZAR KASA DETAYLARI"));
    KayitTuru = ikYazarKasaKarti;
    KodAlani = QStringLiteral("KOD");
    AdAlani = QStringLiteral("ADI");
    // Creates the editors from the table, so it has to run before the lookups by field name that
    // follow.
    AlanlariKur(kAlanlar, QStringLiteral("a"));
    if (auto* e = qobject_cast<TcxCustomTextEdit*>(Alanlar().Editor(QStringLiteral("KASA_KOD"))))
        e->Properties()->OnButtonClick = [e](TcxCustomEdit*, int) {
            KodGirisi::KasaKoduListedenSec(e, nullptr, {});
        };
    // The handler is held back while fYukleniyor is set: filling in a stored record changes MODEL
    // too, and the defaults would otherwise overwrite that record's own speed, wait time and bits.
    if (TcxCustomEdit* m = Alanlar().Editor(QStringLiteral("MODEL")))
        connect(m, &TcxCustomEdit::editValueChanged, this, [this] {
            if (!fYukleniyor) ModelSecildi();
        });
    TamamIptalDugmeleri(QStringLiteral("&Kaydet"));
    resize(480, 520);
}

// Overwrites the connection fields to suit the model. Model 0, the virtual register, needs no
// serial line, so its four fields are emptied and locked; another model gets 9600, 15, 8 and 1 and
// may be edited. Switching between two real models also puts these defaults back over values typed
// by hand.
void TYazarKasa_Detay_Sanal::ModelSecildi() {
    const bool sanal = Donusumler::VarTamsayiDef(Alanlar().Editor(QStringLiteral("MODEL"))->EditValue()) == 0;
    const struct {
        const char* Alan;
        int Deger;
    } ayrintilar[] = {
        {"ILETISIM_HIZI", 9600}, {"PAKET_BEKLEME_SURESI", 15}, {"DATA_BIT", 8}, {"STOP_BIT", 1}};
    for (const auto& a : ayrintilar) {
        TcxCustomEdit* e = Alanlar().Editor(QLatin1String(a.Alan));
        e->SetEditValue(sanal ? Variant::null() : Variant(a.Deger));
        e->setEnabled(!sanal);
    }
    // No model uses the commands or the file name.
    for (const char* alan : {"GONDERME_KOMUT", "ALMA_KOMUT", "ILETISIM_DOSYA_ADI"}) {
        TcxCustomEdit* e = Alanlar().Editor(QLatin1String(alan));
        e->SetEditValue(Variant::null());
        e->setEnabled(false);
    }
}

void TYazarKasa_Detay_Sanal::KayitAcildi(bool Yeni) {
    TcxCustomEdit* model = Alanlar().Editor(QStringLiteral("MODEL"));
    if (Yeni) {
        // Setting the model would trigger the change handler, so it is muted and ModelSecildi is
        // called once by hand; the defaults then apply even if the editor already held 0. The old
        // flag is restored instead of being set to false, in case a load is still under way around
        // this call.
        const bool eski = fYukleniyor;
        fYukleniyor = true;
        model->SetEditValue(Variant(0));
        fYukleniyor = eski;
        ModelSecildi();
    } else {
        // For a stored record just the enabled state is set. Calling ModelSecildi here would
        // replace the saved values with defaults.
        const bool sanal = Donusumler::VarTamsayiDef(model->EditValue()) == 0;
        for (const char* alan : {"ILETISIM_HIZI", "PAKET_BEKLEME_SURESI", "DATA_BIT", "STOP_BIT"})
            Alanlar().Editor(QLatin1String(alan))->setEnabled(!sanal);
        for (const char* alan : {"GONDERME_KOMUT", "ALMA_KOMUT", "ILETISIM_DOSYA_ADI"})
            Alanlar().Editor(QLatin1String(alan))->setEnabled(false);
    }
    GuvenliOdaklan(Alanlar().Editor(QStringLiteral("KOD")));
}

TYazarKasa_Listesi_Hizli_Sanal::TYazarKasa_Listesi_Hizli_Sanal(QWidget* parent)
    : TBazListeFormu(kTanim, parent) {
    SutunlariKur(kSutunlar);
    SecimListesi = true;
    KartAyarla(YazarKasa_Detay_SanalOrnegi());
    KomutlariKur({{lkTamam},
                  {lkEkle},
                  {lkDuzelt},
                  {lkSil,
                   [this] {
                       // The question names the focused row by code and name, for example "01 -
                       // Merkez", so the user sees which register is about to go.
                       const QString soru =
                           OdakDegeri(QStringLiteral("KOD")).toString().trimmed() + QStringLiteral(" - ") +
                           OdakDegeri(QStringLiteral("ADI")).toString().trimmed() +
                           QStringLiteral(" \rYazar Kasa hesabı silinecektir. Onaylıyormusunuz ?");
                       // The callback receives the ID of the row to delete. Without an open
                       // database Vt gives null and the delete is skipped.
                       OnayliSil(soru, QStringLiteral("SİL"), Kitaplik::mrSoru, [](int ID) {
                           if (Vt()) YazarKasaTanimlari::YazarKasaSil(*Vt(), ID);
                       });
                   }},
                  {lkIptal}});
}

// The form is reused between calls, so the code of the previous pick is cleared first; a cancelled
// dialog then leaves it empty. The query is set and run on each call, which brings in registers
// defined since the last one.
bool TYazarKasa_Listesi_Hizli_Sanal::Execute() {
    SecilenKod.clear();
    SerbestSorgu(YazarKasaTanimlari::ListeSorgusu());
    Yenile();
    return Goster();
}

// A negative Kayit means that no row was picked and gives an empty code.
void TYazarKasa_Listesi_Hizli_Sanal::Secildi(int Kayit) {
    SecilenKod = Kayit >= 0 ? OdakDegeri(QStringLiteral("KOD")).toString().trimmed() : QString();
}

// Created on the first call, without a parent, and kept for the rest of the run, so callers must
// not delete it. As a widget it needs the application object to exist already.
TYazarKasa_Detay_Sanal* YazarKasa_Detay_SanalOrnegi() {
    static auto* d = new TYazarKasa_Detay_Sanal;
    return d;
}

// The list's constructor asks for the card form, so the first call here creates that one too if it
// does not exist yet.
TYazarKasa_Listesi_Hizli_Sanal* YazarKasa_Listesi_Hizli_SanalOrnegi() {
    static auto* l = new TYazarKasa_Listesi_Hizli_Sanal;
    return l;
}
