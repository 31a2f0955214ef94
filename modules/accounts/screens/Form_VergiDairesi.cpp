#include "modules/accounts/screens/Form_VergiDairesi.h"

#include "core/db/AnaVeritabani.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/MurvaCevirmeler.h"
#include "core/schema/FirmaTohumlari.h"
#include "modules/accounts/screens/Form_VergiDairesiDetay.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "ui/framework/BazKartFormu.h"

#include <QAction>

using namespace MurvaExpress;

namespace {

constexpr TListeSutunu kSutunlar[] = {
    {"ID", u"ID", "Integer", false},
    {"KODU", u"Kodu"},
    {"VD_ADI", u"Vergi Dairesi Adı", "String", true, false, 260},
    {"IL", u"İL"},
};

} // namespace

TGenel_VergiDairesi_Sanal::TGenel_VergiDairesi_Sanal(QWidget* parent)
    : TBazListeFormu(QStringLiteral("VERGI_DAIRELERI"), QStringLiteral("grVergiDairesi"), parent) {
    setObjectName(QStringLiteral("Genel_VergiDairesi_Sanal"));
    setWindowTitle(QStringLiteral("VERGİ DAİRESİ LİSTESİ"));
    SutunlariKur(kSutunlar);
    AltToplam(QStringLiteral("KODU"), skCount, QStringLiteral("# Adet"));
    // Texts longer than a column cannot be inside it (nor fit its parameter): that criterion is off.
    KriterEkle(QStringLiteral("VD_ADI"), MurvaDB::kkContaining, QStringLiteral("ARANAN"),
               QStringLiteral("ARANAN_ONAY"));
    KriterEkle(QStringLiteral("KODU"), MurvaDB::kkContaining, QStringLiteral("ARANAN_KODU"),
               QStringLiteral("ARANAN_KODU_ONAY"), vboVEYA);
    KriterEkle(QStringLiteral("IL"), MurvaDB::kkContaining, QStringLiteral("ARANAN_IL"),
               QStringLiteral("ARANAN_IL_ONAY"), vboVEYA);
    SecimListesi = true;
    Dugme(QStringLiteral("btnTamam"), QStringLiteral("&Tamam"), [this] { Sec(); });
    Dugme(QStringLiteral("btnDuzelt"), QStringLiteral("&Düzelt"), [this] { VergiDairesiDuzelt(); });
    Dugme(QStringLiteral("btnEkle"), QStringLiteral("&Ekle"), [this] { VergiDairesiEkle(); });
    Dugme(QStringLiteral("btnSil"), QStringLiteral("&Sil"), [this] { VergiDairesiSil(); });
    Dugme(QStringLiteral("btnIptal"), QStringLiteral("&İptal"), [this] { reject(); });
    auto* olustur = new QAction(QStringLiteral("Vergi Dairelerini Oluştur"), this);
    olustur->setObjectName(QStringLiteral("vergidaireleriniolustur"));
    connect(olustur, &QAction::triggered, this, [this] { VergiDaireleriniOlustur(); });
    Grid()->addAction(olustur);
    Grid()->setContextMenuPolicy(Qt::ActionsContextMenu);
    resize(420, 460);
}

void TGenel_VergiDairesi_Sanal::Ara(const QString& Aranan) {
    const QString metin = MurvaCevirmeler::MetniBuyut(Aranan.trimmed()).left(50);
    const bool kodda = !metin.isEmpty() && metin.size() <= 6, ilde = !metin.isEmpty() && metin.size() <= 13;
    Baglanti()->StringParametresi(QStringLiteral("ARANAN"), metin);
    Baglanti()->Parametre(QStringLiteral("ARANAN_ONAY"))->SetAsBoolean(!metin.isEmpty());
    Baglanti()->StringParametresi(QStringLiteral("ARANAN_KODU"), kodda ? metin : QString());
    Baglanti()->Parametre(QStringLiteral("ARANAN_KODU_ONAY"))->SetAsBoolean(kodda);
    Baglanti()->StringParametresi(QStringLiteral("ARANAN_IL"), ilde ? metin : QString());
    Baglanti()->Parametre(QStringLiteral("ARANAN_IL_ONAY"))->SetAsBoolean(ilde);
    Hazirla();
}

bool TGenel_VergiDairesi_Sanal::Execute(const QString& Aranan) {
    VergiDairesiAdi.clear();
    Ara(Aranan);
    return Goster();
}

void TGenel_VergiDairesi_Sanal::Secildi(int Kayit) {
    VergiDairesiAdi = Kayit >= 0 ? OdakDegeri(QStringLiteral("VD_ADI")).toString() : QString();
}

bool TGenel_VergiDairesi_Sanal::VergiDairesiEkle() {
    return KartlaEkle(*Genel_VergiDairesiDetay_SanalOrnegi());
}

bool TGenel_VergiDairesi_Sanal::VergiDairesiDuzelt() {
    return KartlaDuzelt(*Genel_VergiDairesiDetay_SanalOrnegi());
}

bool TGenel_VergiDairesi_Sanal::VergiDairesiSil() {
    if (OdakKaydi() < 0 || !MurvaDB::AnaVeritabani) return false;
    if (Kitaplik::EkranArayuzu().MesajPenceresi(
            Variant(OdakDegeri(QStringLiteral("VD_ADI")).toString() +
                    QStringLiteral(" \nVergi Dairesi Tanımı silinecektir. Onaylıyormusunuz ?")),
            QStringLiteral("SİL"), Kitaplik::mrTehlike, {Kitaplik::dgEvet, Kitaplik::dgHayir},
            Kitaplik::dgHayir, nullptr) != Kitaplik::dgEvet)
        return false;
    fb::Database& db = *MurvaDB::AnaVeritabani;
    fb::Transaction tr(&db);
    tr.TRParams = fb::Transaction::WriteParams();
    tr.StartTransaction();
    fb::Statement q(&db, &tr);
    q.SetSQL(QStringLiteral("DELETE FROM VERGI_DAIRELERI WHERE ID = :ID"));
    q.ParamByName(QStringLiteral("ID"))->SetAsInteger(OdakDegeri(QStringLiteral("ID")).toInt());
    q.ExecQuery();
    tr.Commit();
    Grid()->DeleteRecord(OdakKaydi());
    return true;
}

void TGenel_VergiDairesi_Sanal::VergiDaireleriniOlustur() {
    if (!MurvaDB::AnaVeritabani) return;
    FirmaTohumlari::VergiDairesiListesiOlustur(*MurvaDB::AnaVeritabani);
    Hazirla();
}

TGenel_VergiDairesi_Sanal* Genel_VergiDairesi_SanalOrnegi() {
    static TGenel_VergiDairesi_Sanal* liste = new TGenel_VergiDairesi_Sanal;
    return liste;
}
