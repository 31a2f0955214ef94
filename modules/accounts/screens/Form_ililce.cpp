#include "modules/accounts/screens/Form_ililce.h"

#include "core/db/AnaVeritabani.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/MurvaCevirmeler.h"
#include "core/schema/FirmaTohumlari.h"
#include "modules/accounts/screens/Form_ililceDetay.h"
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
    {"ILILCE", u"İlçe / İl", "String", true, false, 300},
};

} // namespace

TGenel_ililce_Sanal::TGenel_ililce_Sanal(QWidget* parent)
    : TBazListeFormu(QStringLiteral("ILILCE"), QStringLiteral("grIlilce"), parent) {
    setObjectName(QStringLiteral("Genel_ililce_Sanal"));
    setWindowTitle(QStringLiteral("TÜRKİYE İLÇELERİ"));
    SutunlariKur(kSutunlar);
    AltToplam(QStringLiteral("ILILCE"), skCount, QStringLiteral("# Adet Kayıt"));
    KriterEkle(QStringLiteral("ILILCE"), MurvaDB::kkContaining, QStringLiteral("ARANAN"),
               QStringLiteral("ARANAN_ONAY"));
    SecimListesi = true;
    Dugme(QStringLiteral("btnTamam"), QStringLiteral("&Tamam"), [this] { Sec(); });
    Dugme(QStringLiteral("btnDuzelt"), QStringLiteral("&Düzelt"), [this] { IlceDuzelt(); });
    Dugme(QStringLiteral("btnEkle"), QStringLiteral("&Ekle"), [this] { IlceEkle(); });
    Dugme(QStringLiteral("btnSil"), QStringLiteral("&Sil"), [this] { IlceSil(); });
    Dugme(QStringLiteral("btnIptal"), QStringLiteral("&İptal"), [this] { reject(); });
    auto* olustur = new QAction(QStringLiteral("İl-İlçeleri Oluştur"), this);
    olustur->setObjectName(QStringLiteral("ililceleriolustur"));
    connect(olustur, &QAction::triggered, this, [this] { IlceleriOlustur(); });
    Grid()->addAction(olustur);
    Grid()->setContextMenuPolicy(Qt::ActionsContextMenu);
    resize(420, 460);
}

void TGenel_ililce_Sanal::Ara(const QString& Aranan) {
    const QString metin = MurvaCevirmeler::MetniBuyut(Aranan.trimmed()).left(35);
    Baglanti()->StringParametresi(QStringLiteral("ARANAN"), metin);
    Baglanti()->Parametre(QStringLiteral("ARANAN_ONAY"))->SetAsBoolean(!metin.isEmpty());
    Hazirla();
}

bool TGenel_ililce_Sanal::Execute(const QString& Aranan) {
    ililceaktar.clear();
    Ara(Aranan);
    return Goster();
}

void TGenel_ililce_Sanal::Secildi(int Kayit) {
    ililceaktar = Kayit >= 0 ? OdakDegeri(QStringLiteral("ILILCE")).toString() : QString();
}

bool TGenel_ililce_Sanal::IlceEkle() {
    return KartlaEkle(*Genel_ililceDetay_SanalOrnegi());
}

bool TGenel_ililce_Sanal::IlceDuzelt() {
    return KartlaDuzelt(*Genel_ililceDetay_SanalOrnegi());
}

bool TGenel_ililce_Sanal::IlceSil() {
    if (OdakKaydi() < 0 || !MurvaDB::AnaVeritabani) return false;
    if (Kitaplik::EkranArayuzu().MesajPenceresi(
            Variant(OdakDegeri(QStringLiteral("ILILCE")).toString() +
                    QStringLiteral(" \nİl-İlçe Tanımı silinecektir. Onaylıyormusunuz ?")),
            QStringLiteral("SİL"), Kitaplik::mrTehlike, {Kitaplik::dgEvet, Kitaplik::dgHayir},
            Kitaplik::dgHayir, nullptr) != Kitaplik::dgEvet)
        return false;
    fb::Database& db = *MurvaDB::AnaVeritabani;
    fb::Transaction tr(&db);
    tr.TRParams = fb::Transaction::WriteParams();
    tr.StartTransaction();
    fb::Statement q(&db, &tr);
    q.SetSQL(QStringLiteral("DELETE FROM ILILCE WHERE ID = :ID"));
    q.ParamByName(QStringLiteral("ID"))->SetAsInteger(OdakDegeri(QStringLiteral("ID")).toInt());
    q.ExecQuery();
    tr.Commit();
    Grid()->DeleteRecord(OdakKaydi());
    return true;
}

void TGenel_ililce_Sanal::IlceleriOlustur() {
    if (!MurvaDB::AnaVeritabani) return;
    FirmaTohumlari::IlceTanimlariOlustur(*MurvaDB::AnaVeritabani);
    Hazirla();
}

TGenel_ililce_Sanal* Genel_ililce_SanalOrnegi() {
    static TGenel_ililce_Sanal* liste = new TGenel_ililce_Sanal;
    return liste;
}
