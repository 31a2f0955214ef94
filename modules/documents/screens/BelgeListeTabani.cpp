#include "modules/documents/screens/BelgeListeTabani.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/ProgramAyarlari.h"
#include "modules/common/ListeDolduruculari.h"
#include "modules/documents/FaturaTurleri.h"
#include "modules/documents/screens/BelgeAcici.h"
#include "modules/documents/screens/BelgeListeDiyaloglari.h"
#include "modules/documents/screens/GridVeriYardimcilari.h"
#include "platform/ui/GridTableView.h"

#include <QPushButton>

using namespace MurvaExpress;

TBelgeListeFormu::TBelgeListeFormu(const QString& GridAdi, const QString& Baslik, QWidget* parent)
    : TFiltreliListeFormu(GridAdi, Baslik, parent) {
    setObjectName(QString::fromLatin1(metaObject()->className()).mid(1));
    Baglanti()->AnahtarAlan = QStringLiteral("ISLEM_ID");
    // Cancelled documents red with white text.
    Grid()->OnCustomDrawCell = [](TcxGridTableView* v, TcxGridCellDrawInfo& c, bool&) {
        TcxGridColumn* tur = v->ColumnByName(v->objectName() + QStringLiteral("ISLEM_KODU"));
        if (!tur || c.RecordIndex < 0) return;
        if (v->Value(c.RecordIndex, tur->Index()).toInt() == 66) {
            c.BrushColor = QColor(0xFF, 0, 0);
            c.TextColor = Qt::white;
        }
    };
}

void TBelgeListeFormu::OzelKodSutunlariniAyarla() {
    OzelKodSutunBasliklari(Grid());
}

void TBelgeListeFormu::SorguyuDaralt(QStringList& SQL) {
    GridVeriYardimcilari::GridSorgusuOlustur(Grid(), SQL);
}

namespace {

class TGridBasliklari : public OrtakIslemler::ITabloGorunumu {
public:
    explicit TGridBasliklari(TcxGridTableView* G) : fGrid(G) {}
    QString Ad() const override { return fGrid->objectName(); }
    bool SutunBasligiAyarla(const QString& SutunAdi, const QString& Baslik) override {
        TcxGridColumn* c = fGrid->ColumnByName(SutunAdi);
        if (c) c->SetCaption(Baslik);
        return c != nullptr;
    }

private:
    TcxGridTableView* fGrid;
};

} // namespace

void OzelKodSutunBasliklari(TcxGridTableView* Gorunum) {
    if (!Gorunum || !ProgramAyarlari::AyarKaynagi()) return;
    TGridBasliklari g(Gorunum);
    try {
        OrtakIslemler::OzelKodSutunBasliklari(g);
    } catch (const std::exception&) {
        return; // the settings cannot be read yet: the columns keep their captions
    }
    // Lists whose description columns are named after their code column.
    const QString ad = Gorunum->objectName();
    for (int i = 1; i <= 10; ++i) {
        const QString kod = ad + (i == 1 ? QStringLiteral("OZEL_KOD") : QStringLiteral("OZEL_KOD%1").arg(i));
        TcxGridColumn* k = Gorunum->ColumnByName(kod);
        TcxGridColumn* a = Gorunum->ColumnByName(kod + QStringLiteral("_ACIKLAMA"));
        if (k && a) a->SetCaption(k->Caption() + QStringLiteral(" Açıklama"));
    }
}

void TBelgeListeFormu::BelgeSutunlari(const std::vector<TListeSutunu>& Goster, const QStringList& Diger) {
    SutunlariKur(Goster, Diger);
    TBelgeListeFormu::OzelKodSutunlariniAyarla();
}

bool TBelgeListeFormu::IptalEdilmisOdakta(const QString& Uyari, YetkiKontrol::TYetkiTuru Yetki) const {
    if (OdakKaydi() < 0 || !Kitaplik::Oturum().FirmaVeritabani) return false;
    if (OdakDegeri(QStringLiteral("ISLEM_KODU")).toInt() != 66) {
        Uyar(Uyari, QStringLiteral("UYARI"));
        return false;
    }
    return BelgeYetkisi(Yetki, OdakTuru());
}

bool TBelgeListeFormu::BelgeYetkisi(YetkiKontrol::TYetkiTuru Yetki, int IslemKodu) {
    for (int t = 0; t < FaturaTurleri::FaturaFrameTipiSayisi; ++t) {
        const auto bilgi = FaturaTurleri::BelgeTuruBilgileri(FaturaTurleri::TFaturaFrameTipi(t));
        if (bilgi.IslemTurKodu != IslemKodu) continue;
        return !YetkiKontrol::KomutYetkisiKontrolEt(
            Yetki, FaturaTurleri::HakEkranAdi(FaturaTurleri::TFaturaFrameTipi(t)), true);
    }
    return !YetkiKontrol::KomutYetkisiKontrolEt(Yetki, QStringLiteral("TBazIslemListe"), true);
}

int TBelgeListeFormu::OdakTuru() const {
    const int k = OdakDegeri(QStringLiteral("ISLEM_KODU")).toInt();
    return k == 66 ? OdakDegeri(QStringLiteral("ISLEM_KODU2")).toInt() : k;
}

int TBelgeListeFormu::AcmaTabloKodu() const {
    if (OdakTuru() != 55) return 0;
    const std::pair<const char*, int> kodlar[] = {
        {"CARI_KOD", 1}, {"KOD", 3}, {"BANKA_KOD", 5}, {"KASA_KOD", 2}};
    for (const auto& [alan, kod] : kodlar)
        if (!OdakDegeri(QString::fromLatin1(alan)).toString().trimmed().isEmpty()) return kod;
    return -1;
}

int TBelgeListeFormu::OdakBelgeID() const {
    const Variant v = OdakDegeri(QStringLiteral("ISLEM_ID"));
    return v.isNullOrEmpty() ? 0 : v.toInt();
}

void TBelgeListeFormu::BagliBelgeleriGoster() {
    if (OdakKaydi() >= 0) Bagli_Belgeler_ListesiOrnegi()->Ac(OdakDegeri(QStringLiteral("ISLEM_ID")).toInt());
}

bool TBelgeListeFormu::OdakBelgesiniDonustur(int Kaynak) {
    return BelgeDonusumleri_SanalOrnegi()->Execute(OdakDegeri(QStringLiteral("CARI_KOD")).toString(), Kaynak,
                                                   {OdakDegeri(QStringLiteral("ISLEM_ID")).toInt()}, 0);
}

int TBelgeListeFormu::DonusenBelgeID() {
    if (OdakKaydi() < 0) return 0;
    const int id = OdakDegeri(QStringLiteral("ENTEGRE_ID")).toInt();
    if (id >= 1) return id;
    Kitaplik::Bildir(QStringLiteral("Listeden dönüşüm yapılmış bir belge seçiniz."),
                     QStringLiteral("DİKKAT !"));
    return 0;
}

void TBelgeListeFormu::BagliBelgeKomutlari(std::function<void()> Ac) {
    Dugme(QStringLiteral("actBagliBelgeyiAc"), QStringLiteral("Bağlı Belgeyi Aç"), std::move(Ac))
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    Dugme(QStringLiteral("actBagli"), QStringLiteral("Bağlı Belgeleri Göster"), [this] {
        BagliBelgeleriGoster();
    })->setShortcut(Qt::Key_F11);
}

void TBelgeListeFormu::SatirAcildi() {
    const int id = OdakBelgeID();
    if (id < 1) return;
    const int tablo = AcmaTabloKodu();
    if (tablo < 0) return;
    BelgeAcici::SatirBelgesiniAc(id, OdakTuru(), Grid(), tablo);
}
