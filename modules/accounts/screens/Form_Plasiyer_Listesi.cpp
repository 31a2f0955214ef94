/*
 * Lists the sales representatives and lets a caller pick one. Execute clears the previous choice,
 * checks access, runs the search through Ara and shows the list; Secildi then copies the chosen
 * code and name into the public members. The query, grid and commands come from TBazListeFormu,
 * which the constructor configures, and adding or editing goes through the shared representative
 * card.
 */
#include "modules/accounts/screens/Form_Plasiyer_Listesi.h"

#include "core/lib/MurvaCevirmeler.h"
#include "modules/accounts/Plasiyerler.h"
#include "modules/accounts/screens/Form_Plasiyer_Karti.h"

#include <QHBoxLayout>
#include <QLabel>

using namespace MurvaExpress;

namespace {

constexpr TListeSutunu kSutunlar[] = {
    {"Sn", u"Sn.", "String", true, true, 60},
    {"ID", u"ID", "Integer", false},
    {"KODU", u"Kodu"},
    {"ADI_SOYADI", u"Adı Soyadı", "String", true, false, 200},
    {"TC_KIMLIK_NO", u"Tc Kimlik No"},
};

} // namespace

TPlasiyer_Listesi_Sanal::TPlasiyer_Listesi_Sanal(QWidget* parent)
    : TBazListeFormu(QStringLiteral("PLASIYER"), QStringLiteral("grListe"), parent) {
    setObjectName(QStringLiteral("Plasiyer_Listesi_Sanal"));
    setWindowTitle(QStringLiteral("Plasiyer Listesi"));
    Baglanti()->setObjectName(QStringLiteral("vbPlasiyerListesi"));
    YetkiEkraniAyarla(QStringLiteral("TPlasiyer_Listesi"));
    SutunlariKur(kSutunlar);
    // Sn is the running number column rather than a field of the representative; the count below
    // is attached to it.
    SiraNoSutunu(QStringLiteral("Sn"));
    AltToplam(QStringLiteral("Sn"), skCount, QString());
    // The search text reaches the statement only as the value of ARANAN.
    AramaAlanlari({{"KODU", "ARANAN", "ARANAN_KODU_ONAY", 15}, {"ADI_SOYADI", "ARANAN", "ARANAN_ONAY"}});
    SiralamaEkle(QStringLiteral("KODU"));
    SecimListesi = true;
    // Fetching the card here also creates it, so the first use of the list builds both windows.
    KartAyarla(Plasiyer_Karti_SanalOrnegi());

    fAranan = new QLabel(QStringLiteral("TÜM PLASİYERLER LİSTEİ"), this);
    fAranan->setObjectName(QStringLiteral("aAranan"));
    fAranan->hide();
    UstBolum()->addWidget(fAranan);

    // Shown to users with the delete right; what it should delete is not decided yet.
    KomutlariKur({{lkTamam}, {lkEkle}, {lkDuzelt}, {lkSil, [] {}}, {lkIptal}});
    resize(560, 460);
}

// The search text must be set before Hazirla, which refreshes the list with it. The heading is
// built from the caller's own text, trimmed and passed through MetniBuyut, while the query gets
// the result of AramaMetni. An empty search hides the heading, so its old wording does not matter.
void TPlasiyer_Listesi_Sanal::Ara(const QString& Aranan) {
    const QString metin = Plasiyerler::AramaMetni(Aranan);
    AramaAyarla(metin);
    fAranan->setVisible(!metin.isEmpty());
    if (!metin.isEmpty())
        fAranan->setText(QStringLiteral("İÇİNDE ") + MurvaCevirmeler::MetniBuyut(Aranan.trimmed()) +
                         QStringLiteral(" KELİMESİ GEÇEN PLASİYERLER"));
    Hazirla();
}

bool TPlasiyer_Listesi_Sanal::Execute(const QString& Aranan) {
    // Cleared before the access check, so a refused call cannot leave the previous choice behind
    // for the caller to read.
    PlasiyerKodu.clear();
    PlasiyerAdi.clear();
    // Access is checked before the search, so a refused user causes no query from here.
    if (!ErisimDenetle()) return false;
    Ara(Aranan);
    return Goster();
}

void TPlasiyer_Listesi_Sanal::Secildi(int Kayit) {
    // Kayit only tells whether there is a choice; the values come from the focused row. A negative
    // index empties both members.
    PlasiyerKodu = Kayit >= 0 ? OdakDegeri(QStringLiteral("KODU")).toString() : QString();
    PlasiyerAdi = Kayit >= 0 ? OdakDegeri(QStringLiteral("ADI_SOYADI")).toString() : QString();
}

TPlasiyer_Listesi_Sanal* Plasiyer_Listesi_SanalOrnegi() {
    static TPlasiyer_Listesi_Sanal* liste = new TPlasiyer_Listesi_Sanal;
    return liste;
}
