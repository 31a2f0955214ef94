#include "modules/accounts/screens/Form_Plasiyer_Listesi.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/MurvaCevirmeler.h"
#include "core/schema/VeriTasarimi.h"
#include "modules/accounts/Plasiyerler.h"
#include "modules/accounts/screens/Form_Plasiyer_Karti.h"
#include "ui/framework/YetkiKontrol.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

using namespace MurvaExpress;

namespace {

const QString kEkran = QStringLiteral("TPlasiyer_Listesi");

constexpr TListeSutunu kSutunlar[] = {
    {"Sn", u"Sn.", "String", true, true, 60},
    {"ID", u"ID", "Integer", false},
    {"KODU", u"Kodu"},
    {"ADI_SOYADI", u"Adı Soyadı", "String", true, false, 200},
    {"TC_KIMLIK_NO", u"Tc Kimlik No"},
};

// The user's rights on the list; everyone's while no user logged in.
YetkiKontrol::TYetkiTurleri Yetkiler() {
    using namespace YetkiKontrol;
    if (!YetkilerYuklendi()) return {ytTamYetki, ytErisim, ytKayit, ytSil, ytYazdir, ytDuzelt};
    return EkranKomutYetkileri(kEkran);
}

} // namespace

TPlasiyer_Listesi_Sanal::TPlasiyer_Listesi_Sanal(QWidget* parent)
    : TBazListeFormu(QStringLiteral("PLASIYER"), QStringLiteral("grListe"), parent) {
    setObjectName(QStringLiteral("Plasiyer_Listesi_Sanal"));
    setWindowTitle(QStringLiteral("Plasiyer Listesi"));
    Baglanti()->setObjectName(QStringLiteral("vbPlasiyerListesi"));
    SutunlariKur(kSutunlar);
    SiraNoSutunu(QStringLiteral("Sn"));
    AltToplam(QStringLiteral("Sn"), skCount, QString());
    // The search text reaches the statement only as the value of ARANAN. A text longer than the
    // code column cannot be inside a code: that criterion is left out then (its parameter would
    // not even take the text).
    KriterEkle(QStringLiteral("KODU"), MurvaDB::kkContaining, QStringLiteral("ARANAN"),
               QStringLiteral("ARANAN_KODU_ONAY"));
    KriterEkle(QStringLiteral("ADI_SOYADI"), MurvaDB::kkContaining, QStringLiteral("ARANAN"),
               QStringLiteral("ARANAN_ONAY"), vboVEYA);
    SiralamaEkle(QStringLiteral("KODU"));
    SecimListesi = true;
    KartAyarla(Plasiyer_Karti_SanalOrnegi());

    fAranan = new QLabel(QStringLiteral("TÜM PLASİYERLER LİSTEİ"), this);
    fAranan->setObjectName(QStringLiteral("aAranan"));
    fAranan->hide();
    UstBolum()->addWidget(fAranan);

    Dugme(QStringLiteral("btnTamam"), QStringLiteral("&Tamam"), [this] { Sec(); });
    Dugme(QStringLiteral("btnEkle"), QStringLiteral("&Ekle"), [this] { Ekle(); });
    Dugme(QStringLiteral("btnDuzelt"), QStringLiteral("&Düzelt"), [this] { Duzelt(); });
    // Shown to users with the delete right; what it should delete is not decided yet.
    Dugme(QStringLiteral("btnSil"), QStringLiteral("&Sil"), [] {});
    Dugme(QStringLiteral("btnIptal"), QStringLiteral("&İptal"), [this] { reject(); });
    resize(560, 460);
}

void TPlasiyer_Listesi_Sanal::Ara(const QString& Aranan) {
    const QString metin = Plasiyerler::AramaMetni(Aranan);
    Baglanti()->StringParametresi(QStringLiteral("ARANAN"), metin);
    Baglanti()->Parametre(QStringLiteral("ARANAN_ONAY"))->SetAsBoolean(!metin.isEmpty());
    VeriTasarimi::TVeriTAsarimi* tasarim =
        Baglanti()->VeriTasarimi() ? Baglanti()->VeriTasarimi() : VeriTasarimi::VarsayilanVeriTasarimi;
    const VeriTasarimi::TFirebirdFieldDef* kodu =
        tasarim ? tasarim->AlanBul(Baglanti()->TabloAdi, QStringLiteral("KODU")) : nullptr;
    const int uzunluk = kodu && kodu->Size > 0 ? kodu->Size : 15;
    Baglanti()
        ->Parametre(QStringLiteral("ARANAN_KODU_ONAY"))
        ->SetAsBoolean(!metin.isEmpty() && metin.size() <= uzunluk);
    fAranan->setVisible(!metin.isEmpty());
    if (!metin.isEmpty())
        fAranan->setText(QStringLiteral("İÇİNDE ") + MurvaCevirmeler::MetniBuyut(Aranan.trimmed()) +
                         QStringLiteral(" KELİMESİ GEÇEN PLASİYERLER"));
    Hazirla();
}

bool TPlasiyer_Listesi_Sanal::Execute(const QString& Aranan) {
    using namespace YetkiKontrol;
    const TYetkiTurleri y = Yetkiler();
    PlasiyerKodu.clear();
    PlasiyerAdi.clear();
    if (!y.contains(ytErisim)) {
        Kitaplik::EkranArayuzu().MesajPenceresi(
            Variant(QStringLiteral("Uluşmaya Çalıştığınız Ekranı Görme Yetkiniz yok. Lütfen Yöneticinize "
                                   "Başvurunuz.")),
            QStringLiteral("YETKI İHLALİ"), Kitaplik::mrDikkat1, {Kitaplik::dgTamam}, Kitaplik::dgTamam,
            nullptr);
        return false;
    }
    DugmeBul(QStringLiteral("btnEkle"))->setVisible(y.contains(ytKayit));
    DugmeBul(QStringLiteral("btnDuzelt"))->setVisible(y.contains(ytKayit));
    DugmeBul(QStringLiteral("btnSil"))->setVisible(y.contains(ytSil));
    Ara(Aranan);
    return Goster();
}

void TPlasiyer_Listesi_Sanal::Secildi(int Kayit) {
    PlasiyerKodu = Kayit >= 0 ? OdakDegeri(QStringLiteral("KODU")).toString() : QString();
    PlasiyerAdi = Kayit >= 0 ? OdakDegeri(QStringLiteral("ADI_SOYADI")).toString() : QString();
}

TPlasiyer_Listesi_Sanal* Plasiyer_Listesi_SanalOrnegi() {
    static TPlasiyer_Listesi_Sanal* liste = new TPlasiyer_Listesi_Sanal;
    return liste;
}
