#include "modules/stock/screens/Form_IthalatIhracatListesiHizli.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/ui/KitaplikUyarilar.h"
#include "modules/stock/IthalatIhracatDosyalari.h"
#include "modules/stock/screens/Form_IthalatIhracatDetay.h"

using namespace MurvaExpress;

namespace {

constexpr TListeSutunu kSutunlar[] = {
    {"ID", u"ID", "Integer", false},
    {"TIP", u"Dosya Tipi", "Integer", false},
    {"DOSYA_NO", u"Dosya No", "String", true, false, 140},
    {"TARIH_ACILIS", u"Açılış Tarihi", "DateTime"},
    {"TARIH_KAPANIS", u"Kapanış Tarihi", "DateTime", false},
    {"CARI_KOD", u"Cari Hesap"},
    {"ACIKLAMA", u"Açıklamalar", "String", true, false, 240},
    {"DURUM", u"Durum", "String", false},
};

QString TurAdi(int Tip) {
    return Tip == 0 ? QStringLiteral("İthalat") : QStringLiteral("İhracat");
}

} // namespace

TIthalatIhracatListesiHizli_Sanal::TIthalatIhracatListesiHizli_Sanal(QWidget* parent)
    : TBazListeFormu(QStringLiteral("ITHALAT_IHRACAT"), QStringLiteral("grListe"), parent) {
    setObjectName(QStringLiteral("IthalatIhracatListesiHizli_Sanal"));
    setWindowTitle(QStringLiteral("İthalat İhracat Dosyaları Listesi"));
    SutunlariKur(kSutunlar);
    AltToplam(QStringLiteral("DOSYA_NO"), skCount, QStringLiteral("# Adet"));
    SecimListesi = true;
    KomutlariKur({{lkIptal, {}, QStringLiteral("iptal")},
                  {lkTamam, [this] { Tamam(); }, QStringLiteral("Tamam")},
                  {lkDuzelt, [this] { DosyaDuzelt(); }, QStringLiteral("Duzelt")},
                  {lkEkle, [this] { DosyaEkle(); }, QStringLiteral("Ekle")},
                  {lkSil, [this] { Sil(); }, QStringLiteral("sil")}});
    resize(780, 420);
}

void TIthalatIhracatListesiHizli_Sanal::Doldur(const QString& Aranan) {
    Kitaplik::EkranArayuzu().KumSaati(true, QStringLiteral("Hazırlanıyor..."), false);
    const int odak = OdakKaydi() >= 0 ? OdakDegeri(QStringLiteral("ID")).toInt() : 0;
    const QString aranan = Aranan.trimmed();
    // Closed files are never offered.
    TvxVeriBaglantisi* b = Baglanti();
    b->AciksaKapat();
    b->SetSerbestSQL(true);
    b->AnahtarAlan = QStringLiteral("ID");
    b->SetSQL(IthalatIhracatDosyalari::AcikDosyalarSorgusu(!aranan.isEmpty()));
    b->Parametre(QStringLiteral("TIP"))->SetAsVariant(Variant(AcilanTip));
    if (!aranan.isEmpty()) b->Parametre(QStringLiteral("ARANAN"))->SetAsVariant(Variant(aranan));
    try {
        Hazirla();
    } catch (...) {
        Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
        throw;
    }
    KayitSayisi = Grid()->RecordCount();
    fAranan = aranan;
    if (odak > 0) KaydaGit(odak);
    Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
}

bool TIthalatIhracatListesiHizli_Sanal::KartAc(bool Yeni) {
    if (!Yeni && OdakKaydi() < 0) return false;
    TIthalatIhracatDetay_Sanal* kart = IthalatIhracatDetay_SanalOrnegi();
    const bool ithalat = AcilanTip == 0;
    kart->setWindowTitle(
        Yeni ? (ithalat ? QStringLiteral("YENİ İTHALAT DOSYASI") : QStringLiteral("YENİ İHRACAT DOSYASI"))
             : OdakDegeri(QStringLiteral("DOSYA_NO")).toString() +
                   (ithalat ? QStringLiteral(" NOLU İTHALAT DOSYASI DETAYLARI")
                            : QStringLiteral(" NOLU İHRACAT DOSYASI DETAYLARI")));
    const bool sonuc = kart->Ac(AcilanTip, Yeni ? -1 : OdakDegeri(QStringLiteral("ID")).toInt());
    if (sonuc) {
        Doldur(fAranan);
        KaydaGit(kart->KayitID());
    }
    Grid()->setFocus();
    return sonuc;
}

bool TIthalatIhracatListesiHizli_Sanal::Execute(int tip, const QString& Aranan) {
    DosyaNo.clear();
    AcilanTip = tip;
    Doldur(Aranan);
    if (!Aranan.trimmed().isEmpty() && KayitSayisi == 0) {
        if (Kitaplik::EkranArayuzu().MesajPenceresi(
                Variant(
                    QStringLiteral("İçinde '") + Aranan.trimmed() +
                    QStringLiteral("' kelimesi geçen kayıt bulunamadı. Yeni kayıt oluşturmak istermesiniz.")),
                QStringLiteral("KAYIT BULUNAMADI"), Kitaplik::mrProblem,
                {Kitaplik::dgEvet, Kitaplik::dgHayir}, Kitaplik::dgEvet, nullptr) != Kitaplik::dgEvet)
            return false;
        DosyaEkle();
        Doldur(Aranan);
    }
    return Goster();
}

void TIthalatIhracatListesiHizli_Sanal::Tamam() {
    if (OdakKaydi() >= 0)
        Sec();
    else
        reject();
}

void TIthalatIhracatListesiHizli_Sanal::SatirAcildi() {
    Tamam();
}

void TIthalatIhracatListesiHizli_Sanal::Secildi(int Kayit) {
    DosyaNo = Kayit >= 0 ? OdakDegeri(QStringLiteral("DOSYA_NO")).toString() : QString();
}

bool TIthalatIhracatListesiHizli_Sanal::Sil() {
    if (OdakKaydi() < 0 || !Kitaplik::Oturum().FirmaVeritabani) return false;
    fb::Database& db = *Kitaplik::Oturum().FirmaVeritabani;
    SecilenDosyaNo = OdakDegeri(QStringLiteral("DOSYA_NO")).toString();
    const QString tur = TurAdi(AcilanTip);
    const QString kullanimda =
        u'"' + SecilenDosyaNo + QStringLiteral("\" nolu ") + tur +
        QStringLiteral(" dosyası işlem görmüştür.\nÖncelikle bu dosyaya ait işlemleri siliniz.");
    if (Kitaplik::KayitSilinemezUyarisi(
            IthalatIhracatDosyalari::DosyaKullaniliyor(db, SecilenDosyaNo, AcilanTip), kullanimda, Grid()))
        return false;
    if (Kitaplik::EkranArayuzu().MesajPenceresi(
            Variant(SecilenDosyaNo + QStringLiteral(" Nolu ") + tur +
                    QStringLiteral(" dosyası silinecektir. Onaylıyormusunuz. ?")),
            QStringLiteral("SİLME ONAYI"), Kitaplik::mrSoru, {Kitaplik::dgEvet, Kitaplik::dgHayir},
            Kitaplik::dgHayir, nullptr) != Kitaplik::dgEvet)
        return false;
    // Checked again while deleting: a line saved meanwhile still keeps its file.
    switch (IthalatIhracatDosyalari::DosyaSil(db, SecilenDosyaNo, AcilanTip)) {
    case IthalatIhracatDosyalari::dsKullaniliyor:
        Kitaplik::KayitSilinemezUyarisi(true, kullanimda, Grid());
        return false;
    case IthalatIhracatDosyalari::dsBulunamadi:
    case IthalatIhracatDosyalari::dsSilindi:
        break;
    }
    Grid()->DeleteRecord(OdakKaydi());
    KayitSayisi = Grid()->RecordCount();
    return true;
}

TIthalatIhracatListesiHizli_Sanal* IthalatIhracatListesiHizli_SanalOrnegi() {
    static TIthalatIhracatListesiHizli_Sanal* liste = new TIthalatIhracatListesiHizli_Sanal;
    return liste;
}
