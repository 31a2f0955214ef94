#include "modules/accounts/screens/Form_Dosya_YonetimiHizliListe.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "modules/accounts/screens/CariRaporCercevesi.h"
#include "modules/accounts/screens/Form_Dosya_YonetimiDetay.h"
#include "ui/framework/BazKartFormu.h"

using namespace MurvaExpress;

namespace {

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

using Kitaplik::Bildir;

} // namespace

TDosya_Yonetimi_ListeHizli_Sanal::TDosya_Yonetimi_ListeHizli_Sanal(QWidget* parent)
    : TBazListeFormu(QStringLiteral("DOSYALAR"), QStringLiteral("grDosyalar"), parent) {
    setObjectName(QStringLiteral("Dosya_Yonetimi_ListeHizli_Sanal"));
    setWindowTitle(QStringLiteral("DOSYALAR LİSTESİ"));
    YetkiEkraniAyarla(QStringLiteral("TDosya_YonetimiHizliListe"));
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
    KomutlariKur({{lkDuzelt, [this] { DosyaDuzelt(); }}, {lkEkle, [this] { DosyaEkle(); }}, {lkSil, [this] {
                                                                                                 DosyaSil();
                                                                                             }}});
    Dugme(QStringLiteral("btnDosyayiAc"), QStringLiteral("&Dosyayı Aç"), [this] { DosyayiAc(); });
    KomutlariKur({{lkKapat}});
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
    if (!ErisimDenetle(Kitaplik::mrTamam1)) return false;
    DosyalariListele(IslemID, IslemTuru, Kod, BelgeTarihi, BelgeNo);
    Goster();
    return false;
}

bool TDosya_Yonetimi_ListeHizli_Sanal::KartAc(bool Yeni) {
    // The buttons are hidden without the right; the command checks it again when it runs.
    if (!YetkiVar(YetkiKontrol::ytKayit) || (!Yeni && OdakKaydi() < 0)) return false;
    TDosya_Yonetimi_Detay_Sanal* kart = Dosya_Yonetimi_Detay_SanalOrnegi();
    kart->Degiskenler = fSahip;
    kart->setWindowTitle(Yeni ? QStringLiteral("YENİ DOSYA")
                              : OdakDegeri(QStringLiteral("DOSYA_ADI")).toString() +
                                    QStringLiteral(" DETAYLARI"));
    const bool sonuc = kart->Ac(Yeni ? -1 : OdakDegeri(QStringLiteral("ID")).toInt());
    if (sonuc) Listele();
    return sonuc;
}

bool TDosya_Yonetimi_ListeHizli_Sanal::DosyaSil() {
    if (!YetkiVar(YetkiKontrol::ytSil) || !Kitaplik::Oturum().FirmaVeritabani) return false;
    return OnayliSil(OdakDegeri(QStringLiteral("DOSYA_ADI")).toString() +
                         QStringLiteral("\nİsimli dosya silinecektir. Onaylıyormusunuz. ?"),
                     QStringLiteral("SİLME ONAYI"), Kitaplik::mrSoru,
                     [](int ID) { DosyaYonetimi::DosyaSil(*Kitaplik::Oturum().FirmaVeritabani, ID); });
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
