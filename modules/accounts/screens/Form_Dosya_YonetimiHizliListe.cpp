#include "modules/accounts/screens/Form_Dosya_YonetimiHizliListe.h"

#include "core/db/AnaVeritabani.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "modules/accounts/screens/CariRaporCercevesi.h"
#include "modules/accounts/screens/Form_Dosya_YonetimiDetay.h"
#include "ui/framework/BazKartFormu.h"
#include "ui/framework/YetkiKontrol.h"

#include <QPushButton>

using namespace MurvaExpress;

namespace {

const QString kEkran = QStringLiteral("TDosya_YonetimiHizliListe");

constexpr TListeSutunu kSutunlar[] = {
    {"Sn", u"Sn.", "String", true, true, 50},
    {"DOSYA_UZANTISI", u"DOSYA TÜRÜ"},
    {"DOSYA_BOYUTU", u"Boyut (KB)", "Float"},
    {"DOSYA_ADI", u"DOSYA ADI", "String", true, false, 200},
    {"EKLEME_TARIHI", u"Ekleme Tarihi", "Date"},
    {"ACIKLAMA", u"AÇIKLAMA", "String", true, false, 160},
    {"BELGE_TARIHI", u"Belge Tarihi", "Date"},
    {"BELGE_NO", u"Belge No"},
    {"ID", u"ID", "Integer", false},
    {"GRUP_KODU", u"Grup Kodu", "String", false},
    {"OZEL_KOD", u"Özel Kod", "String", false},
    {"ISLEM_TURU", u"İşlem Türü", "Integer", false},
    {"ISLEM_ID", u"İşlem ID", "Integer", false},
};

YetkiKontrol::TYetkiTurleri Yetkiler() {
    using namespace YetkiKontrol;
    if (!YetkilerYuklendi()) return {ytTamYetki, ytErisim, ytKayit, ytSil, ytYazdir, ytDuzelt};
    return EkranKomutYetkileri(kEkran);
}

using Kitaplik::Bildir;

} // namespace

TDosya_Yonetimi_ListeHizli_Sanal::TDosya_Yonetimi_ListeHizli_Sanal(QWidget* parent)
    : TBazListeFormu(QStringLiteral("DOSYALAR"), QStringLiteral("grDosyalar"), parent) {
    setObjectName(QStringLiteral("Dosya_Yonetimi_ListeHizli_Sanal"));
    setWindowTitle(QStringLiteral("DOSYALAR LİSTESİ"));
    SutunlariKur(kSutunlar);
    SiraNoSutunu(QStringLiteral("Sn"));
    AltToplam(QStringLiteral("Sn"), skCount, QString());
    AltToplam(QStringLiteral("DOSYA_BOYUTU"), skSum, QStringLiteral(",0.00;-,0.00"));
    Grid()
        ->ColumnByName(Grid()->objectName() + QStringLiteral("DOSYA_BOYUTU"))
        ->SetDisplayFormat(QStringLiteral(",0.00;-,0.00"));
    // The owner's criteria, each in force only while its flag is set; the file itself stays out.
    KriterEkle(QStringLiteral("ISLEM_ID"), MurvaDB::kkEsit, QStringLiteral("ISLEM_ID"),
               QStringLiteral("ISLEM_ID_ONAY"));
    KriterEkle(QStringLiteral("KOD"), MurvaDB::kkEsit, QStringLiteral("KOD"), QStringLiteral("KOD_ONAY"));
    KriterEkle(QStringLiteral("ISLEM_TURU"), MurvaDB::kkEsit, QStringLiteral("ISLEM_TURU"),
               QStringLiteral("ISLEM_TURU_ONAY"));
    SiralamaEkle(QStringLiteral("ID"));
    SecimListesi = false;
    Dugme(QStringLiteral("btnDuzelt"), QStringLiteral("&Düzelt"), [this] { DosyaDuzelt(); });
    Dugme(QStringLiteral("btnEkle"), QStringLiteral("&Ekle"), [this] { DosyaEkle(); });
    Dugme(QStringLiteral("btnSil"), QStringLiteral("&Sil"), [this] { DosyaSil(); });
    Dugme(QStringLiteral("btnDosyayiAc"), QStringLiteral("&Dosyayı Aç"), [this] { DosyayiAc(); });
    Dugme(QStringLiteral("btnKapat"), QStringLiteral("&Kapat"), [this] { reject(); });
    resize(760, 420);
}

void TDosya_Yonetimi_ListeHizli_Sanal::Listele() {
    Baglanti()->Parametre(QStringLiteral("ISLEM_ID"))->SetAsInteger(fSahip.IslemID);
    Baglanti()->Parametre(QStringLiteral("ISLEM_ID_ONAY"))->SetAsBoolean(fSahip.IslemID > 0);
    Baglanti()->StringParametresi(QStringLiteral("KOD"), fSahip.Kod);
    Baglanti()->Parametre(QStringLiteral("KOD_ONAY"))->SetAsBoolean(!fSahip.Kod.isEmpty());
    Baglanti()->Parametre(QStringLiteral("ISLEM_TURU"))->SetAsInteger(fSahip.IslemTuru);
    Baglanti()->Parametre(QStringLiteral("ISLEM_TURU_ONAY"))->SetAsBoolean(fSahip.IslemTuru >= 0);
    Hazirla();
    if (TcxGridColumn* tur = Grid()->ColumnByName(Grid()->objectName() + QStringLiteral("DOSYA_UZANTISI")))
        CariRaporEkranlari::DosyaTurleriniDoldur(tur, fDosyaTurleri);
    Grid()->setFocus();
}

void TDosya_Yonetimi_ListeHizli_Sanal::DosyalariListele(int IslemID, int IslemTuru, const QString& Kod,
                                                        TDateTime BelgeTarihi, const QString& BelgeNo) {
    fSahip = {};
    fSahip.IslemID = IslemID;
    fSahip.IslemTuru = IslemTuru;
    fSahip.Kod = Kod;
    fSahip.BelgeTarihi = BelgeTarihi;
    fSahip.BelgeNo = BelgeNo;
    Listele();
}

bool TDosya_Yonetimi_ListeHizli_Sanal::Execute(int IslemID, int IslemTuru, const QString& Kod,
                                               TDateTime BelgeTarihi, const QString& BelgeNo) {
    using namespace YetkiKontrol;
    const TYetkiTurleri y = Yetkiler();
    if (!y.contains(ytErisim)) {
        Kitaplik::EkranArayuzu().MesajPenceresi(
            Variant(QStringLiteral("Uluşmaya Çalıştığınız Ekranı Görme Yetkiniz yok. Lütfen Yöneticinize "
                                   "Başvurunuz.")),
            QStringLiteral("YETKI İHLALİ"), Kitaplik::mrTamam1, {Kitaplik::dgTamam}, Kitaplik::dgTamam,
            nullptr);
        return false;
    }
    DugmeBul(QStringLiteral("btnEkle"))->setVisible(y.contains(ytKayit));
    DugmeBul(QStringLiteral("btnDuzelt"))->setVisible(y.contains(ytKayit));
    DugmeBul(QStringLiteral("btnSil"))->setVisible(y.contains(ytSil));
    DosyalariListele(IslemID, IslemTuru, Kod, BelgeTarihi, BelgeNo);
    Goster();
    return false;
}

bool TDosya_Yonetimi_ListeHizli_Sanal::DosyaEkle() {
    // The buttons are hidden without the right; the command checks it again when it runs.
    if (!Yetkiler().contains(YetkiKontrol::ytKayit)) return false;
    TDosya_Yonetimi_Detay_Sanal* kart = Dosya_Yonetimi_Detay_SanalOrnegi();
    kart->Degiskenler = fSahip;
    kart->setWindowTitle(QStringLiteral("YENİ DOSYA"));
    const bool sonuc = kart->Ac(-1);
    if (sonuc) Listele();
    return sonuc;
}

bool TDosya_Yonetimi_ListeHizli_Sanal::DosyaDuzelt() {
    if (!Yetkiler().contains(YetkiKontrol::ytKayit) || OdakKaydi() < 0) return false;
    TDosya_Yonetimi_Detay_Sanal* kart = Dosya_Yonetimi_Detay_SanalOrnegi();
    kart->Degiskenler = fSahip;
    kart->setWindowTitle(OdakDegeri(QStringLiteral("DOSYA_ADI")).toString() + QStringLiteral(" DETAYLARI"));
    const bool sonuc = kart->Ac(OdakDegeri(QStringLiteral("ID")).toInt());
    if (sonuc) Listele();
    return sonuc;
}

bool TDosya_Yonetimi_ListeHizli_Sanal::DosyaSil() {
    if (!Yetkiler().contains(YetkiKontrol::ytSil) || OdakKaydi() < 0 || !MurvaDB::AnaVeritabani) return false;
    if (Kitaplik::EkranArayuzu().MesajPenceresi(
            Variant(OdakDegeri(QStringLiteral("DOSYA_ADI")).toString() +
                    QStringLiteral("\nİsimli dosya silinecektir. Onaylıyormusunuz. ?")),
            QStringLiteral("SİLME ONAYI"), Kitaplik::mrSoru, {Kitaplik::dgEvet, Kitaplik::dgHayir},
            Kitaplik::dgHayir, nullptr) != Kitaplik::dgEvet)
        return false;
    DosyaYonetimi::DosyaSil(*MurvaDB::AnaVeritabani, OdakDegeri(QStringLiteral("ID")).toInt());
    Grid()->DeleteRecord(OdakKaydi());
    return true;
}

void TDosya_Yonetimi_ListeHizli_Sanal::DosyayiAc() {
    if (OdakKaydi() < 0) {
        Bildir(QStringLiteral("Dosya açmak için listeden bir dosya seçiniz.."),
               QStringLiteral("DOSYA SEÇİLMEDİ"));
        return;
    }
    DepolananDosyayiAc(OdakDegeri(QStringLiteral("ID")).toInt());
}

TDosya_Yonetimi_ListeHizli_Sanal* Dosya_Yonetimi_ListeHizli_SanalOrnegi() {
    static TDosya_Yonetimi_ListeHizli_Sanal* liste = new TDosya_Yonetimi_ListeHizli_Sanal;
    return liste;
}
