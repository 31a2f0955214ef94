#include "modules/stock/screens/Form_StokFiyatTanimi.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/ui/KitaplikUyarilar.h"
#include "modules/common/HucreDegeri.h"
#include "modules/stock/screens/StokEkranYardimcilari.h"
#include "platform/types/ScopeGuard.h"
#include "platform/ui/EditBase.h"
#include "platform/ui/Editors.h"
#include "ui/framework/KavDataListeleri.h"

#include <QHBoxLayout>
#include <QLabel>
#include <cmath>

using namespace MurvaExpress;
using StokFiyatlari::TFiyatTanimi;

namespace {

constexpr const char16_t* kTarih = u"dd/MM/yyyy";

// clang-format off
constexpr TAlanTanimi kAlanlar[] = {
    {.Alan = "FIYAT_TIPI", .Tur = aeSecim, .Baslik = u"Fiyat Tipi :", .Secenekler = u"0=Alış Fiyatı;1=Satış Fiyatı", .EditorAdi = "aFiyatTipi"},
    {.Alan = "FIYATI", .Tur = aeTutar, .Baslik = u"Fiyat :", .Bayraklar = abOndalik, .Bicim = u",0.00######", .EditorAdi = "aFiyat"},
    {.Alan = "DOVIZ_CINSI", .Tur = aeSecim, .Baslik = u"Döviz Cinsi :", .EditorAdi = "aDovizCinsi"},
    {.Alan = "BASLANGIC_TARIHI", .Tur = aeTarih, .Baslik = u"Başlangıç Tarihi :", .Bicim = kTarih, .EditorAdi = "aBaslangicTarihi"},
    {.Alan = "BITIS_TARIHI", .Tur = aeTarih, .Baslik = u"Bitiş Tarihi :", .Bicim = kTarih, .EditorAdi = "aBitisTarihi"},
    {.Alan = "FIYAT_GRUBU", .Tur = aeButon, .Baslik = u"Fiyat Grubu :", .Uzunluk = 30, .EditorAdi = "aFiyatGrubu"},
    {.Alan = "HESAPLAMA_YONTEMI", .Tur = aeSecim, .Baslik = u"Hesaplama Yöntemi", .Secenekler = u"0=Sabit Fiyat;1=Son Alış Fiyatı + Kar Oranı;2=Ortalam Alış Fiyatı + Kar Oranı;3=Sabit Fiyat + Kar Oranı", .EditorAdi = "aHesaplamaYontemi"},
    {.Alan = "KAR_ORANI", .Tur = aeTutar, .Baslik = u"Kar Oranı :", .Bicim = u",0.00", .EditorAdi = "aKarOrani"},
    {.Alan = "AKTIF", .Tur = aeSecim, .Baslik = u"Aktif :", .Secenekler = u"T=Evet;F=Hayır", .EditorAdi = "aAktif"},
    {.Alan = "ACIKLAMA", .Baslik = u"Açıklama :", .EditorAdi = "aAciklama"},
};
// clang-format on

} // namespace

TStok_Fiyat_Tanimi_Sanal::TStok_Fiyat_Tanimi_Sanal(QWidget* parent)
    : TBazKartFormu(QStringLiteral("STOK_FIYATLAR"), QStringLiteral("ID"), parent) {
    setObjectName(QStringLiteral("Stok_Fiyat_Tanimi_Sanal"));
    setWindowTitle(QStringLiteral("STOK FİYAT TANIMI"));
    SetYetkiEkranAdi(QStringLiteral("TStok_Fiyat_Listesi"));
    fStokKodu = new QLabel(this);
    fStokKodu->setObjectName(QStringLiteral("aStokKodu"));
    fStokAdi = new QLabel(this);
    fStokAdi->setObjectName(QStringLiteral("aStokAdi"));
    QFont f = fStokKodu->font();
    f.setBold(true);
    fStokKodu->setFont(f);
    fStokAdi->setFont(f);
    auto* ust = new QHBoxLayout;
    ust->addWidget(fStokKodu);
    ust->addWidget(new QLabel(QStringLiteral("Stok Adı :"), this));
    ust->addWidget(fStokAdi, 1);
    if (auto* l = qobject_cast<QBoxLayout*>(layout())) l->insertLayout(0, ust);
    AlanlariKur(kAlanlar, QString());
    if (auto* k = qobject_cast<TcxImageComboBox*>(Editor("DOVIZ_CINSI")))
        KavData::DovizCinsiKutusuDoldur(k, false);
    // A price is kept to four places.
    if (auto* e = qobject_cast<TcxCurrencyEdit*>(Editor("FIYATI"))) e->Properties()->DecimalPlaces = 4;
    if (auto* e = qobject_cast<TcxCustomTextEdit*>(Editor("FIYAT_GRUBU")))
        e->Properties()->OnButtonClick = [e](TcxCustomEdit*, int) {
            StokEkranlari::GrupSec(e, gtFiyatGrubu);
        };
    connect(Editor("HESAPLAMA_YONTEMI"), &TcxCustomEdit::editValueChanged, this, [this] { YontemDegisti(); });
    TamamIptalDugmeleri(QStringLiteral("&Kaydet"));
    resize(460, 360);
}

void TStok_Fiyat_Tanimi_Sanal::BaslikAyarla(const QString& StokAdi, const QString& StokKodu) {
    const QString kod = StokKodu.trimmed().isEmpty() ? AcilanStokKodu : StokKodu.trimmed();
    const QString ad = StokAdi.trimmed().isEmpty() ? AcilanStokAdi : StokAdi.trimmed();
    fStokKodu->setText(kod);
    fStokAdi->setText(ad);
}

void TStok_Fiyat_Tanimi_Sanal::YontemDegisti() {
    const int yontem = Editor("HESAPLAMA_YONTEMI")->EditValue().toInt();
    if (TdxLayoutItem* o = Alanlar().Oge(QStringLiteral("KAR_ORANI"))) o->SetVisible(yontem != 0);
    // The last or average purchase price is worked out in the local currency.
    const bool alistan = yontem == StokFiyatlari::hySonAlisKar || yontem == StokFiyatlari::hyOrtalamaAlisKar;
    TcxCustomEdit* doviz = Editor("DOVIZ_CINSI");
    if (alistan && doviz->EditValue().toInt() != 0) doviz->SetEditValue(Variant(0));
    doviz->setEnabled(!alistan);
}

void TStok_Fiyat_Tanimi_Sanal::Yukle(const TFiyatTanimi& T) {
    fYukleniyor = true;
    const TScopeGuard bitti([this] { fYukleniyor = false; });
    Alanlar().DegerleriAl([&T](const QString& a) -> Variant {
        if (a == u"FIYAT_TIPI") return Variant(T.FIYAT_TIPI);
        if (a == u"FIYATI") return Variant(T.FIYATI);
        if (a == u"DOVIZ_CINSI") return Variant(T.DOVIZ_CINSI);
        if (a == u"BASLANGIC_TARIHI") return HucreDegeri::Tarih(T.BASLANGIC_TARIHI);
        if (a == u"BITIS_TARIHI") return HucreDegeri::Tarih(T.BITIS_TARIHI);
        if (a == u"FIYAT_GRUBU") return Variant(T.FIYAT_GRUBU);
        if (a == u"HESAPLAMA_YONTEMI") return Variant(T.HESAPLAMA_YONTEMI);
        if (a == u"KAR_ORANI") return Variant(T.KAR_ORANI);
        if (a == u"AKTIF") return Variant(T.AKTIF ? QStringLiteral("T") : QStringLiteral("F"));
        if (a == u"ACIKLAMA") return Variant(T.ACIKLAMA);
        return Variant::null();
    });
}

TFiyatTanimi TStok_Fiyat_Tanimi_Sanal::Oku(const TKartDegerleri& D) const {
    TFiyatTanimi t = fBellekte && fSatir ? *fSatir : Tanim;
    t.STOK_KODU = fStokKodu->text().trimmed();
    t.FIYAT_TIPI = D.TamSayi(QStringLiteral("FIYAT_TIPI"), 1);
    t.FIYATI = std::round(D.Ondalik(QStringLiteral("FIYATI")) * 1e4) / 1e4;
    t.DOVIZ_CINSI = D.TamSayi(QStringLiteral("DOVIZ_CINSI"));
    t.BASLANGIC_TARIHI = D.Tarih(QStringLiteral("BASLANGIC_TARIHI"));
    t.BITIS_TARIHI = D.Tarih(QStringLiteral("BITIS_TARIHI"));
    t.FIYAT_GRUBU = D.Metin(QStringLiteral("FIYAT_GRUBU")).trimmed();
    t.HESAPLAMA_YONTEMI = D.TamSayi(QStringLiteral("HESAPLAMA_YONTEMI"));
    t.KAR_ORANI = t.HESAPLAMA_YONTEMI == 0 ? Currency() : D.Para(QStringLiteral("KAR_ORANI"));
    t.AKTIF = D.Metin(QStringLiteral("AKTIF")) != u"F";
    t.ACIKLAMA = D.Metin(QStringLiteral("ACIKLAMA")).trimmed();
    return t;
}

bool TStok_Fiyat_Tanimi_Sanal::Ac(int Kayit_ID, const QString& StokAdi, const QString& StokKodu) {
    fBellekte = false;
    fSatir = nullptr;
    BaslikAyarla(StokAdi, StokKodu);
    Tanim = TFiyatTanimi();
    Tanim.ID = -1;
    Tanim.DOVIZ_CINSI = StokDovizCinsi;
    if (Kayit_ID > 0 && Kitaplik::Oturum().FirmaVeritabani) {
        for (const TFiyatTanimi& t :
             StokFiyatlari::FiyatTanimlariOku(*Kitaplik::Oturum().FirmaVeritabani, fStokKodu->text()))
            if (t.ID == Kayit_ID) Tanim = t;
        if (Tanim.ID != Kayit_ID) {
            Kitaplik::Bildir(QStringLiteral("Ulaşmak istediğiniz kayıt veritabanında bulunamadı."),
                             QStringLiteral("DİKKAT !"));
            Tanim.ID = -1;
        }
    }
    fKaydedildi = false;
    KaydiYukle(Tanim.ID);
    Yukle(Tanim);
    Yuklendi(Tanim.ID < 0);
    exec();
    return fKaydedildi;
}

bool TStok_Fiyat_Tanimi_Sanal::SatirDuzenle(TFiyatTanimi& Satir, bool Yeni, const QString& StokAdi,
                                            const QString& StokKodu) {
    fBellekte = true;
    fYeni = Yeni;
    const TScopeGuard bitti([this] {
        fBellekte = false;
        fSatir = nullptr;
    });
    if (Yeni) {
        Satir = TFiyatTanimi();
        Satir.DOVIZ_CINSI = StokDovizCinsi;
    }
    fSatir = &Satir;
    BaslikAyarla(StokAdi, StokKodu);
    fKaydedildi = false;
    Yukle(Satir);
    Yuklendi(Yeni);
    exec();
    return fKaydedildi;
}

void TStok_Fiyat_Tanimi_Sanal::KayitAcildi(bool) {
    if (TdxLayoutItem* o = Alanlar().Oge(QStringLiteral("AKTIF"))) o->SetVisible(fBellekte);
    YontemDegisti();
    IlkOdakAyarla(Editor("FIYATI"));
}

bool TStok_Fiyat_Tanimi_Sanal::KayitYapilabilir() {
    TcxCustomEdit* grup = Editor("FIYAT_GRUBU");
    const QString kod = grup->EditValue().toString().trimmed();
    if (StokEkranlari::GrupVar(gtFiyatGrubu, kod)) return true;
    // An unknown group: the list to choose from, else the value is refused.
    if (auto* e = qobject_cast<TcxCustomTextEdit*>(grup); e && StokEkranlari::GrupSec(e, gtFiyatGrubu))
        return true;
    Kitaplik::Bildir(QStringLiteral("Geçerli Bir Değer Giriniz."), QStringLiteral("DİKKAT !"));
    Kitaplik::OdakVer(grup);
    return false;
}

TKayitSonucu TStok_Fiyat_Tanimi_Sanal::KaydiYaz(const TKartDegerleri& Degerler, bool) {
    TFiyatTanimi t = Oku(Degerler);
    if (fBellekte) {
        *fSatir = t;
        return TKayitSonucu::Kaydedildi(1);
    }
    if (!Kitaplik::Oturum().FirmaVeritabani) return TKayitSonucu::Vazgecildi();
    if (t.STOK_KODU.isEmpty()) return TKayitSonucu::Reddet(QStringLiteral("Stok kodu boş olamaz."));
    StokFiyatlari::FiyatTanimiKaydet(*Kitaplik::Oturum().FirmaVeritabani, t);
    Tanim = t;
    return TKayitSonucu::Kaydedildi(t.ID);
}

TStok_Fiyat_Tanimi_Sanal* Stok_Fiyat_Tanimi_SanalOrnegi() {
    static TStok_Fiyat_Tanimi_Sanal* d = new TStok_Fiyat_Tanimi_Sanal;
    return d;
}
