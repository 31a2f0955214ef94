#include "modules/stock/screens/Form_StokFiyatListesi.h"

#include "core/db/KitaplikStok.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "modules/common/HucreDegeri.h"
#include "modules/stock/screens/Form_StokFiyatTanimi.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/KavDataListeleri.h"
#include "ui/framework/ListeSutunlari.h"
#include "ui/framework/YetkiKontrol.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace MurvaExpress;
using StokFiyatlari::TFiyatTanimi;

namespace {

enum TSutun { sID, sKod, sBaslangic, sBitis, sTip, sFiyat, sDoviz, sAciklama, sYontem, sKar };
// clang-format off
const TListeSutunu kSutunlar[] = {
    {"ID", u"ID", "Integer", false},
    {"STOK_KODU", u"Stok Kodu", "String", true, false, 120},
    {"BASLANGIC_TARIHI", u"Başlangıç Tarihi", "DateTime"},
    {"BITIS_TARIHI", u"Bitiş Tarihi", "DateTime"},
    {"FIYAT_TIPI", u"Fiyat Tipi", "String", true, false, 150},
    {"FIYATI", u"Birim Fiyatı", "Float", true, false, 0, ",0.00####"},
    {"DOVIZ_CINSI", u"Döviz Cinsi", "String"},
    {"ACIKLAMA", u"Açıklama", "String", false},
    {"HESAPLAMA_YONTEMI", u"Hesaplama Yöntemi", "String", false},
    {"KAR_ORANI", u"Kar Oranı", "Float", false, false, 0, "%,0.00"},
};
// clang-format on

constexpr const char* kYetkiEkrani = "TStok_Fiyat_Listesi";

QString YontemMetni(int Y) {
    static const QStringList m = {
        QStringLiteral("Sabit Fiyat"), QStringLiteral("Son Alış Fiyatı + Kar Oranı"),
        QStringLiteral("Ortalama Alış + Kar Oranı"), QStringLiteral("Sabit Fiyat + Kar Oranı")};
    return Y >= 0 && Y < m.size() ? m[Y] : QString();
}

QPushButton* Dugme(QDialog* d, QHBoxLayout* l, const char* Ad, const QString& Metin) {
    auto* b = new QPushButton(Metin, d);
    b->setObjectName(QString::fromLatin1(Ad));
    b->setAutoDefault(false);
    l->addWidget(b);
    return b;
}

} // namespace

QString StokFiyatTipiMetni(int Tip) {
    static const QStringList m = {QStringLiteral("Alış"),
                                  QStringLiteral("Satış"),
                                  QStringLiteral("Perakende Satış Fiyatı"),
                                  QStringLiteral("Toptan Satış Fiyatı"),
                                  QStringLiteral("Özel Fiyat 1"),
                                  QStringLiteral("Özel Fiyat 2"),
                                  QStringLiteral("Özel Fiyat 3"),
                                  QStringLiteral("Özel Fiyat 4"),
                                  QStringLiteral("Özel Fiyat 5")};
    return Tip >= 0 && Tip < m.size() ? m[Tip] : QString();
}

TStok_Fiyat_Listesi_Sanal::TStok_Fiyat_Listesi_Sanal(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Stok_Fiyat_Listesi_Sanal"));
    setWindowTitle(QStringLiteral("STOK FİYAT LİSTESİ"));
    fStokAdi = new QLabel(this);
    fStokAdi->setObjectName(QStringLiteral("aStokAdi"));
    QFont f = fStokAdi->font();
    f.setBold(true);
    fStokAdi->setFont(f);
    auto* ust = new QHBoxLayout;
    ust->addWidget(new QLabel(QStringLiteral("Stok Adı :"), this));
    ust->addWidget(fStokAdi, 1);

    fGrid = new TcxGridTableView(this);
    fGrid->setObjectName(QStringLiteral("grFiyatlar"));
    SutunlariKur(fGrid, kSutunlar, {QString(), 90});
    fGrid->SetEditing(false);
    fGrid->IncSearch = true;
    fGrid->IncSearchItem = fGrid->Columns(sKod);
    fGrid->OnDblClick = [this](TcxGridTableView*) { Sec(); };
    fGrid->OnKeyDown = [this](TcxGridTableView*, int Tus, Qt::KeyboardModifiers, bool& Islendi) {
        if (Tus == Qt::Key_Return || Tus == Qt::Key_Enter) {
            Sec();
            Islendi = true;
        }
    };

    auto* alt = new QHBoxLayout;
    connect(Dugme(this, alt, "btnEkle", QStringLiteral("&Ekle")), &QPushButton::clicked, this,
            [this] { Ekle(); });
    connect(Dugme(this, alt, "btnDuzelt", QStringLiteral("&Düzelt")), &QPushButton::clicked, this,
            [this] { Duzelt(); });
    connect(Dugme(this, alt, "btnSil", QStringLiteral("&Sil")), &QPushButton::clicked, this,
            [this] { Sil(); });
    alt->addStretch();
    connect(Dugme(this, alt, "btnTamam", QStringLiteral("&Tamam")), &QPushButton::clicked, this,
            [this] { Sec(); });
    connect(Dugme(this, alt, "btnIptal", QStringLiteral("&İptal")), &QPushButton::clicked, this,
            &QDialog::reject);

    auto* ana = new QVBoxLayout(this);
    ana->addLayout(ust);
    ana->addWidget(fGrid, 1);
    ana->addLayout(alt);
    resize(760, 420);
}

bool TStok_Fiyat_Listesi_Sanal::Execute(const QString& StokKodu) {
    SecilenFiyat = Currency();
    SecilenDovizCinsi = 0;
    fStokKodu = StokKodu.trimmed();
    fb::Database* db = Kitaplik::Oturum().FirmaVeritabani;
    if (!db) return false;
    fStokAdi->setText(Kitaplik::StokAdiGetir(*db, fStokKodu) + QStringLiteral("   (") + fStokKodu + u')');
    Doldur();
    fGrid->setFocus();
    return exec() == QDialog::Accepted;
}

void TStok_Fiyat_Listesi_Sanal::Doldur(int KonumID) {
    const int onceki = fGrid->FocusedRecordIndex();
    fb::Database* db = Kitaplik::Oturum().FirmaVeritabani;
    fTanimlar = db && !fStokKodu.isEmpty() ? StokFiyatlari::FiyatTanimlariOku(*db, fStokKodu)
                                           : std::vector<TFiyatTanimi>();
    fGrid->BeginUpdate();
    fGrid->SetRecordCount(0);
    fGrid->SetRecordCount(int(fTanimlar.size()));
    int konum = -1;
    for (int i = 0; i < int(fTanimlar.size()); ++i) {
        const TFiyatTanimi& t = fTanimlar[size_t(i)];
        if (t.ID == KonumID) konum = i;
        const QList<Variant> h = {Variant(t.ID),
                                  Variant(t.STOK_KODU),
                                  HucreDegeri::Tarih(t.BASLANGIC_TARIHI),
                                  HucreDegeri::Tarih(t.BITIS_TARIHI),
                                  Variant(StokFiyatTipiMetni(t.FIYAT_TIPI)),
                                  Variant(t.FIYATI),
                                  Variant(KavData::DovizKodu(t.DOVIZ_CINSI)),
                                  Variant(t.ACIKLAMA),
                                  Variant(YontemMetni(t.HESAPLAMA_YONTEMI)),
                                  Variant(t.KAR_ORANI.toDouble())};
        for (int c = 0; c < h.size(); ++c)
            fGrid->SetValue(i, c, h[c]);
    }
    fGrid->EndUpdate();
    if (konum < 0) konum = std::min(std::max(onceki, 0), int(fTanimlar.size()) - 1);
    if (konum >= 0) fGrid->SetFocusedRecordIndex(konum);
}

void TStok_Fiyat_Listesi_Sanal::Sec() {
    const int k = fGrid->FocusedRecordIndex();
    // With no row the choice is price 0 in the local currency.
    if (k >= 0 && k < int(fTanimlar.size())) {
        SecilenFiyat = Currency::fromDouble(fTanimlar[size_t(k)].FIYATI);
        SecilenDovizCinsi = fTanimlar[size_t(k)].DOVIZ_CINSI;
    } else {
        SecilenFiyat = Currency();
        SecilenDovizCinsi = 0;
    }
    accept();
}

bool TStok_Fiyat_Listesi_Sanal::TanimDiyaloguHazirla() {
    Kitaplik::TStokKaydi k;
    if (!Kitaplik::StokKaydiOku(Variant(fStokKodu), 0, k)) return false;
    TStok_Fiyat_Tanimi_Sanal* d = Stok_Fiyat_Tanimi_SanalOrnegi();
    d->AcilanStokKodu = k.Stok_Kodu;
    d->AcilanStokAdi = k.Stok_Adi;
    d->StokDovizCinsi = k.Doviz_Cinsi;
    return true;
}

bool TStok_Fiyat_Listesi_Sanal::Ekle() {
    if (!TanimDiyaloguHazirla()) return false;
    TStok_Fiyat_Tanimi_Sanal* d = Stok_Fiyat_Tanimi_SanalOrnegi();
    if (!d->Ac(-1, QString(), QString())) return false;
    Doldur(d->Tanim.ID);
    return true;
}

bool TStok_Fiyat_Listesi_Sanal::Duzelt() {
    const int k = fGrid->FocusedRecordIndex();
    if (k < 0 || k >= int(fTanimlar.size()) || !TanimDiyaloguHazirla()) return false;
    const int id = fTanimlar[size_t(k)].ID;
    if (!Stok_Fiyat_Tanimi_SanalOrnegi()->Ac(id, QString(), QString())) return false;
    Doldur(id);
    return true;
}

bool TStok_Fiyat_Listesi_Sanal::Sil() {
    const int k = fGrid->FocusedRecordIndex();
    if (k < 0 || k >= int(fTanimlar.size())) return false;
    if (YetkiKontrol::KomutYetkisiKontrolEt(YetkiKontrol::ytSil, QString::fromLatin1(kYetkiEkrani), true))
        return false;
    const TFiyatTanimi& t = fTanimlar[size_t(k)];
    if (!Kitaplik::Sor(t.ACIKLAMA + QStringLiteral(" \rFiyat Kaydı silinecektir. Onaylıyormusunuz ?"),
                       QStringLiteral("SİLME ONAYI")))
        return false;
    StokFiyatlari::FiyatTanimlariniSil(*Kitaplik::Oturum().FirmaVeritabani, {t.ID});
    Doldur();
    return true;
}

TStok_Fiyat_Listesi_Sanal* Stok_Fiyat_Listesi_SanalOrnegi() {
    static TStok_Fiyat_Listesi_Sanal* d = new TStok_Fiyat_Listesi_Sanal;
    return d;
}
