/*
 * Keeps two lists for the running program, the registered definitions and the permission records
 * of one user, and answers what that user may do on a screen. A screen name leads to its
 * definition, the definition to a record by module and screen code, and the record's flags to a
 * set of rights, to which the program-wide and module rows are added. Definitions have to be
 * registered before a lookup by name can find them, and YetkileriYukle fills the records and
 * raises the loaded flag. YetkiKontrolEt and KomutYetkisiKontrolEt answer true for a missing
 * right, while YetkisiVar and EkranAcilabilir answer true for permission.
 */
#include "ui/framework/YetkiKontrol.h"
#include "ui/framework/Form_ExpressMesaj.h"

#include "core/db/YetkiSorgulari.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "platform/firebird/Database.h"

namespace YetkiKontrol {

namespace {

// The entries are held by pointer, so an address returned by a lookup stays valid while its list
// grows; it ends when that list is cleared.
struct TListeler {
    std::vector<std::unique_ptr<TYetkiEkranTanimi>> Tanimlar;
    std::vector<std::unique_ptr<TYetkiBilgisi>> Bilgiler;
    bool Yuklendi = false;
};

TListeler& L() {
    // Built on the first call, so a registration made during static initialisation also finds the
    // lists ready.
    static TListeler l;
    return l;
}

struct TModulSatiri {
    const char16_t* Ad;
    int32_t Kod;
};

// Indexed by the value of TYetkiModul, so rows must stand in the order of the enum, not in the
// order of the codes. mdYonetim is 11 and reads the twelfth row, code 34; a row inserted in one
// place only would shift names and codes for the modules after it.
constexpr TModulSatiri kModuller[] = {
    {u"Cari Hesaplar", 10},
    {u"Fatura", 11},
    {u"Stok", 12},
    {u"Banka", 13},
    {u"Kasa", 14},
    {u"Çek", 15},
    {u"Senet", 16},
    {u"Teklif", 17},
    {u"Üye Takibi", 18},
    {u"Üretim", 19},
    {u"Taksit", 20},
    {u"Yönetim", 34},
    {u"İrsaliye", 28},
    {u"Sipariş", 29},
    {u"Gider Yönetimi", 30},
    {u"Gelir Yönetimi", 31},
    {u"Depo Takibi", 32},
    {u"Dövizli Çalışma", 33},
    {u"Teknik Servis", 24},
    {u"Belgelerim", 23},
    {u"Perakende Satış", 35},
    {u"İthalat - İhracat", 37},
    {u"Tele Market", 38},
    {u"Müşteri Yönetimi", 41},
    {u"Finans", 44},
    {u"Şirket İçi İletişim", 45},
    {u"E-Fatura", 46},
    {u"E-Arşiv", 47},
};

const TYetkiEkranTanimi* TanimBul(const QString& EkranAdi) {
    // Names are stored in lower case, so lowering the argument makes the search ignore case. If
    // two definitions share a name, the one registered first is found.
    const QString ad = EkranAdi.toLower();
    for (const auto& t : L().Tanimlar)
        if (t->EkranAdi == ad) return t.get();
    return nullptr;
}

// The record of a definition: its own, else the one of the code it shares. A value right is
// stored without a module, under its code.
const TYetkiBilgisi* TanimBilgisi(const TYetkiEkranTanimi& t) {
    if (t.YetkiTipi != ytEkran) return YetkiBilgisiBul(DegerYetkisiModulKodu, t.Kod);
    // An own record ends the search even when it grants nothing; the shared code is looked at only
    // when there is no own record.
    if (const TYetkiBilgisi* b = YetkiBilgisiBul(YetkiModulKodu(t.Modul), t.Kod)) return b;
    if (t.OrtakKod >= 0) return YetkiBilgisiBul(t.OrtakModulKodu, t.OrtakKod);
    return nullptr;
}

// The rows above a screen: the program-wide row (module 0, screen 0) and its module's row (screen 0)
// give their rights to every screen under them.
TYetkiTurleri UstYetkiler(int32_t ModulKodu) {
    TYetkiTurleri s;
    if (const TYetkiBilgisi* b = YetkiBilgisiBul(0, 0)) s += b->Yetkiler();
    // The test skips code 0, whose row was just added, and the -1 of an unknown module.
    if (ModulKodu > 0)
        if (const TYetkiBilgisi* b = YetkiBilgisiBul(ModulKodu, 0)) s += b->Yetkiler();
    return s;
}

} // namespace

TYetkiTurleri TYetkiBilgisi::Yetkiler() const {
    // Full right overrides the single flags: a record with TamYetki set and the others false still
    // yields all six rights.
    if (TamYetki) return {ytTamYetki, ytErisim, ytKayit, ytSil, ytYazdir, ytDuzelt};
    TYetkiTurleri s;
    if (Erisim) s += ytErisim;
    if (Kayit) s += ytKayit;
    if (Sil) s += ytSil;
    if (Yazdir) s += ytYazdir;
    if (Duzelt) s += ytDuzelt;
    return s;
}

void YetkiEkraniEkle(TYetkiTipi YetkiTipi, TYetkiModul Modul, int32_t Kod, const QString& EkranAdi,
                     const QString& Aciklama, QAction* Action, const Variant& DefaultDeger) {
    // Kod identifies a definition across modules and types. A second registration with the same
    // code is dropped and the first stays as it was.
    if (YetkiEkranTanimiBul(Kod)) return;
    auto t = std::make_unique<TYetkiEkranTanimi>();
    t->YetkiTipi = YetkiTipi;
    t->Kod = Kod;
    t->EkranAdi = EkranAdi.toLower();
    t->Modul = Modul;
    t->Aciklama = Aciklama;
    t->Action = Action;
    t->DefaultDeger = DefaultDeger;
    L().Tanimlar.push_back(std::move(t));
}

const TYetkiEkranTanimi* YetkiEkranTanimiBul(int32_t Kod) {
    for (const auto& t : L().Tanimlar)
        if (t->Kod == Kod) return t.get();
    return nullptr;
}

// Works only on a definition already registered, so it has to follow YetkiEkraniEkle; an unknown
// code changes nothing.
void YetkiEkraniOrtakKodu(int32_t Kod, int32_t ModulKodu, int32_t OrtakKod) {
    for (const auto& t : L().Tanimlar)
        if (t->Kod == Kod) {
            t->OrtakModulKodu = ModulKodu;
            t->OrtakKod = OrtakKod;
        }
}

const TYetkiEkranTanimi* YetkiEkranTanimi(int Sira) {
    if (Sira < 0 || Sira >= int(L().Tanimlar.size())) return nullptr;
    return L().Tanimlar[size_t(Sira)].get();
}

int YetkiEkranTanimiSayisi() {
    return int(L().Tanimlar.size());
}

void YetkiEkranlariniTemizle() {
    L().Tanimlar.clear();
}

QString YetkiModulAdi(TYetkiModul Modul) {
    const int i = int(Modul);
    if (i < 0 || i >= int(std::size(kModuller))) return {};
    return QString::fromUtf16(kModuller[i].Ad);
}

int32_t YetkiModulKodu(TYetkiModul Modul) {
    const int i = int(Modul);
    if (i < 0 || i >= int(std::size(kModuller))) return -1;
    return kModuller[i].Kod;
}

QString YetkiTuruAdi(TYetkiTuru YetkiTuru) {
    switch (YetkiTuru) {
    case ytTamYetki:
        return QStringLiteral("Tam Erişim");
    case ytErisim:
        return QStringLiteral("Erişim");
    case ytKayit:
        return QStringLiteral("Ekleme/Kayıt");
    case ytSil:
        return QStringLiteral("Silme");
    case ytYazdir:
        return QStringLiteral("Yazdırma");
    case ytDuzelt:
        return QStringLiteral("Düzeltme");
    }
    return {};
}

// The first record of a module and screen pair wins, and a later one is dropped even if its flags
// differ. The bool arguments run Sil, Yazdir, Duzelt, unlike the field order in the class.
void YetkiBilgisiEkle(int32_t ModulKodu, int32_t EkranKodu, bool TamYetki, bool Erisim, bool Kayit, bool Sil,
                      bool Yazdir, bool Duzelt, const Variant& Deger) {
    for (const auto& b : L().Bilgiler)
        if (b->ModulKodu == ModulKodu && b->EkranKodu == EkranKodu) return;
    auto b = std::make_unique<TYetkiBilgisi>();
    b->ModulKodu = ModulKodu;
    b->EkranKodu = EkranKodu;
    b->TamYetki = TamYetki;
    b->Erisim = Erisim;
    b->Kayit = Kayit;
    b->Sil = Sil;
    b->Yazdir = Yazdir;
    b->Duzelt = Duzelt;
    b->Deger = Deger;
    L().Bilgiler.push_back(std::move(b));
}

const TYetkiBilgisi* YetkiBilgisiBul(int32_t ModulKodu, int32_t EkranKodu) {
    for (const auto& b : L().Bilgiler)
        if (b->ModulKodu == ModulKodu && (EkranKodu == -1 || b->EkranKodu == EkranKodu)) return b.get();
    return nullptr;
}

int YetkiBilgisiSayisi() {
    return int(L().Bilgiler.size());
}

void YetkiBilgileriniTemizle() {
    L().Bilgiler.clear();
}

void YetkileriYukle(fb::Database& Yonetim, int32_t YetkiID) {
    YetkiBilgileriniTemizle();
    L().Yuklendi = false;
    // A NULL module becomes -1 here, the same key TanimBilgisi uses to find value rights.
    for (const YetkiSorgulari::TYetkiSatiri& r : YetkiSorgulari::YetkiSatirlari(Yonetim, YetkiID))
        YetkiBilgisiEkle(r.ModulKodu.value_or(DegerYetkisiModulKodu), r.EkranKodu, r.TamYetki, r.Erisim,
                         r.Kayit, r.Sil, r.Yazdir, r.Duzelt, r.Deger);
    // Raised only after the last row, so an exception while reading leaves the flag down.
    L().Yuklendi = true;
}

bool YetkilerYuklendi() {
    return L().Yuklendi;
}

// Changes the flag alone; the records stay as they are.
void YetkilerYuklendiAyarla(bool Deger) {
    L().Yuklendi = Deger;
}

// A screen without a definition gets the empty set here, where EkranKomutYetkileri gives every
// right. For a defined screen the sources add up: an own record with Erisim and a module row with
// Yazdir give both rights. Value rights take nothing from the rows above.
TYetkiTurleri EkranYetkileri(const QString& EkranAdi) {
    const TYetkiEkranTanimi* t = TanimBul(EkranAdi);
    if (!t) return {};
    const TYetkiBilgisi* b = TanimBilgisi(*t);
    TYetkiTurleri s = b ? b->Yetkiler() : TYetkiTurleri{};
    if (t->YetkiTipi == ytEkran) s += UstYetkiler(YetkiModulKodu(t->Modul));
    return s;
}

TYetkiTurleri ModulEkranYetkileri(TYetkiModul Modul, int32_t EkranKodu) {
    const TYetkiBilgisi* b = YetkiBilgisiBul(YetkiModulKodu(Modul), EkranKodu);
    // The record is first sought by code alone, so a screen without a definition can have rights
    // here. The definition is needed only to reach a shared code, and only if it belongs to the
    // module asked for.
    if (!b)
        if (const TYetkiEkranTanimi* t = YetkiEkranTanimiBul(EkranKodu); t && t->Modul == Modul)
            b = TanimBilgisi(*t);
    return (b ? b->Yetkiler() : TYetkiTurleri{}) + UstYetkiler(YetkiModulKodu(Modul));
}

Variant YetkiDegeri(const QString& EkranAdi) {
    const TYetkiEkranTanimi* t = TanimBul(EkranAdi);
    if (!t) return Variant::null();
    const TYetkiBilgisi* b = TanimBilgisi(*t);
    // The default stands in for a missing record only. A record whose Deger is Null returns that
    // Null.
    return b ? b->Deger : t->DefaultDeger;
}

namespace {
bool Eksik(TYetkiTuru YetkiTuru, const TYetkiTurleri& Yetkiler, bool Uyar) {
    const bool var = Yetkiler.contains(YetkiTuru);
    if (!var && Uyar)
        Kitaplik::EkranArayuzu().MesajPenceresi(
            Variant(QStringLiteral("Bu bölüm için ") + YetkiTuruAdi(YetkiTuru) +
                    QStringLiteral(" yetkiniz bulunmamaktadır.")),
            QStringLiteral("YETKİNİZ YOK !"), mrDikkat1, {dgTamam}, dgTamam, nullptr);
    return !var;
}
} // namespace

bool YetkiKontrolEt(TYetkiTuru YetkiTuru, const QString& EkranAdi, bool Uyar) {
    return Eksik(YetkiTuru, EkranYetkileri(EkranAdi), Uyar);
}

bool YetkisiVar(TYetkiTuru YetkiTuru, const QString& EkranAdi, bool Uyar) {
    // The loaded flag is tested first, so before loading no lookup is made and no notice appears.
    return !YetkilerYuklendi() || !YetkiKontrolEt(YetkiTuru, EkranAdi, Uyar);
}

bool EkranTanimli(const QString& EkranAdi) {
    return TanimBul(EkranAdi) != nullptr;
}

TYetkiTurleri EkranKomutYetkileri(const QString& EkranAdi) {
    if (!EkranTanimli(EkranAdi)) return {ytTamYetki, ytErisim, ytKayit, ytSil, ytYazdir, ytDuzelt};
    return EkranYetkileri(EkranAdi);
}

// Does not look at the loaded flag, unlike EkranAcilabilir: with no records, a defined screen
// counts as lacking the right.
bool KomutYetkisiKontrolEt(TYetkiTuru YetkiTuru, const QString& EkranAdi, bool Uyar) {
    return Eksik(YetkiTuru, EkranKomutYetkileri(EkranAdi), Uyar);
}

void EkranErisimiYokBildir() {
    Kitaplik::Bildir(QStringLiteral("Üzgünüm, bu ekrana erişim yetkiniz yok."),
                     QStringLiteral("YETKİNİZ YOK !"), Kitaplik::mrDikkat1);
}

bool EkranAcilabilir(const QString& EkranAdi, bool Uyar) {
    if (!YetkilerYuklendi() || EkranKomutYetkileri(EkranAdi).contains(ytErisim)) return true;
    if (Uyar) EkranErisimiYokBildir();
    return false;
}

} // namespace YetkiKontrol
