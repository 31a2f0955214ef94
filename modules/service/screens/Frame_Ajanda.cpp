#include "modules/service/screens/Frame_Ajanda.h"

#include "core/db/VeriKatmani.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "modules/service/screens/Form_AjandaOlay.h"
#include "platform/ui/Scheduler.h"

#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace AjandaKayitlari;

namespace {

fb::Database* Vt() {
    return Kitaplik::Oturum().FirmaVeritabani;
}

QString Kullanici() {
    return MurvaDB::AktifKullanici ? MurvaDB::AktifKullanici->KullaniciKodu : QString();
}

// A Windows colour value (blue-green-red) as a colour.
QColor EtiketRengi(int Deger) {
    if (Deger <= 0) return {};
    return QColor(Deger & 0xFF, (Deger >> 8) & 0xFF, (Deger >> 16) & 0xFF);
}

QString ZamanMetni(TDateTime t) {
    return t.toQDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm"));
}

constexpr int HatirlatmaAraligi = 30 * 1000; // ms

} // namespace

TAjanda::TAjanda(QWidget* parent) : TOlcekliFrame(parent) {
    setObjectName(QStringLiteral("Ajanda"));
    FrameKontrol1 = new TFrameKontrol(this);
    FrameKontrol1->Baslik = QStringLiteral("AJANDA");
    FrameKontrol1->RaporAdi = QStringLiteral("Cari Hesaplar Listesi");
    FrameKontrol1->Komutlar = TFrameKomutlari{fkHazirla, fkSil, fkEkle, fkDuzenle};
    FrameKontrol1->AktifKontroluHatirla = true;
    FrameKontrol1->DegisiklikKontrolu = false;

    auto* ana = new QHBoxLayout(this);
    auto* yan = new QVBoxLayout;
    auto* gorunum = new QGroupBox(QStringLiteral("Görünüm"), this);
    auto* g = new QVBoxLayout(gorunum);
    aGorunum = new QComboBox(gorunum);
    aGorunum->setObjectName(QStringLiteral("aGorunum"));
    aGorunum->addItems({QStringLiteral("Günlük"), QStringLiteral("Haftalık"), QStringLiteral("Aylık"),
                        QStringLiteral("Yıllık"), QStringLiteral("Zaman Çizelgesi"),
                        QStringLiteral("Liste Görünümü")});
    aGorunum->setCurrentIndex(5);
    g->addWidget(aGorunum);
    yan->addWidget(gorunum);
    yan->addStretch(1);
    ana->addLayout(yan);
    cxAjanda = new TcxScheduler(this);
    cxAjanda->setObjectName(QStringLiteral("cxAjanda"));
    ana->addWidget(cxAjanda, 1);
    cxAjanda->SetView(svList);
    FrameKontrol1->AktifKontrol = cxAjanda->ListView();

    cxAjanda->OnAdd = [this] { Ekle(); };
    cxAjanda->OnEdit = [this](int) { Duzenle(); };
    cxAjanda->OnDelete = [this](const QList<int>&) { Sil(); };
    connect(aGorunum, &QComboBox::currentIndexChanged, this, [this] { GorunumDegisti(); });
    FrameKontrol1->OnKomutHazirla = [this](QObject*) { Hazirla(); };
    FrameKontrol1->OnKomutEkle = [this](QObject*) { Ekle(); };
    FrameKontrol1->OnKomutDuzenle = [this](QObject*) { Duzenle(); };
    FrameKontrol1->OnKomutSil = [this](QObject*) { Sil(); };

    // The reminders of the window's small list, raised beside the work.
    fHatirlatmaPenceresi = new QDialog(this);
    fHatirlatmaPenceresi->setObjectName(QStringLiteral("AjandaHatirlatma"));
    fHatirlatmaPenceresi->setWindowTitle(QStringLiteral("HATIRLATMA"));
    auto* h = new QVBoxLayout(fHatirlatmaPenceresi);
    fHatirlatmalar = new QListWidget(fHatirlatmaPenceresi);
    fHatirlatmalar->setObjectName(QStringLiteral("lstHatirlatmalar"));
    h->addWidget(fHatirlatmalar);
    auto* kapat = new QPushButton(QStringLiteral("&Kapat"), fHatirlatmaPenceresi);
    h->addWidget(kapat);
    connect(kapat, &QPushButton::clicked, fHatirlatmaPenceresi, [this] {
        fHatirlatmalar->clear();
        fHatirlatmaPenceresi->hide();
    });
    fHatirlatmaPenceresi->resize(420, 240);

    fZamanlayici = new QTimer(this);
    fZamanlayici->setInterval(HatirlatmaAraligi);
    connect(fZamanlayici, &QTimer::timeout, this, [this] {
        try {
            Hazirla();
            HatirlatmalariDenetle(DateTimeUtils::Now());
        } catch (const std::exception&) {
            // The next round tries again; the database's errors reach the user through the commands.
        }
    });
    fZamanlayici->start();
}

TAjandaOlay_Sanal* TAjanda::OlayDiyalogu() {
    if (!fOlay) fOlay = new TAjandaOlay_Sanal(this);
    return fOlay;
}

void TAjanda::showEvent(QShowEvent* e) {
    TOlcekliFrame::showEvent(e);
    Hazirla();
}

void TAjanda::Hazirla() {
    fb::Database* db = Vt();
    if (!db) return;
    fKayitlar = AjandaKayitlari::Kayitlar(*db, Kullanici());
    QList<TcxSchedulerEvent> olaylar;
    // A recurring entry shows each of its occurrences from a year back to a year ahead.
    const QDate bugun = QDate::currentDate();
    const TDateTime ilk = TDateTime::fromQDate(bugun.addYears(-1));
    const TDateTime son = TDateTime::fromQDate(bugun.addYears(1));
    std::vector<TAjandaKaydi> gosterilen;
    for (const auto& k : fKayitlar) {
        if (k.Tekrar.Tur == AjandaKayitlari::ttYok) {
            gosterilen.push_back(k);
            continue;
        }
        for (TAjandaKaydi& t : AjandaKayitlari::Tekrarlar(k, ilk, son))
            gosterilen.push_back(std::move(t));
    }
    for (const auto& k : gosterilen) {
        TcxSchedulerEvent e;
        e.ID = k.ID;
        e.Start = k.Baslangic.toQDateTime();
        e.Finish = k.Bitis.toQDateTime();
        e.Caption = k.Baslik;
        e.Location = k.Yer;
        e.Message = k.Mesaj;
        e.Reminder = k.Hatirlatir();
        e.ReminderMinutes = k.HatirlatmaDakikasi;
        e.LabelColor = EtiketRengi(k.EtiketRengi);
        olaylar << e;
    }
    cxAjanda->SetEvents(olaylar);
}

void TAjanda::Ekle() {
    TAjandaKaydi k;
    k.Baslangic = TDateTime::fromQDateTime(cxAjanda->SelectedStart());
    k.Bitis = TDateTime(k.Baslangic.value + 30.0 / 1440.0);
    k.HatirlatmaDakikasi = 15;
    Duzenle(k);
}

void TAjanda::Duzenle() {
    const QList<int> secili = cxAjanda->SelectedEvents();
    if (secili.isEmpty() || !Vt()) return;
    TAjandaKaydi k = KayitOku(*Vt(), secili.first());
    if (k.ID) Duzenle(k);
}

bool TAjanda::Duzenle(TAjandaKaydi Kayit) {
    if (!Vt() || !OlayDiyalogu()->Ac(Kayit)) return false;
    KayitYaz(*Vt(), Kayit, Kullanici());
    Hazirla();
    cxAjanda->SelectEvent(Kayit.ID);
    return true;
}

void TAjanda::Sil() {
    // Occurrences of one recurring entry are one entry.
    QList<int> secili;
    for (int id : cxAjanda->SelectedEvents())
        if (!secili.contains(id)) secili << id;
    if (secili.isEmpty() || !Vt()) return;
    if (!Kitaplik::Sor(
            QStringLiteral("Seçilen %1 ajanda kaydı silinecektir. Onaylıyormusunuz ?").arg(secili.size()),
            QStringLiteral("SİL")))
        return;
    KayitlariSil(*Vt(), secili, Kullanici());
    Hazirla();
}

void TAjanda::GorunumDegisti() {
    const QDate bugun = QDate::currentDate();
    setUpdatesEnabled(false);
    cxAjanda->GridView()->clearSelection();
    switch (aGorunum->currentIndex()) {
    case 0:
        cxAjanda->SetView(svDay);
        cxAjanda->GoToDate(bugun);
        break;
    case 1:
        cxAjanda->SetView(svWeek);
        cxAjanda->GoToDate(bugun);
        break;
    case 2:
        cxAjanda->SetView(svMonth);
        cxAjanda->GoToDate(bugun);
        break;
    case 3:
        cxAjanda->SetView(svYear);
        break;
    case 4: {
        cxAjanda->SetView(svDay);
        cxAjanda->GoToDate(bugun);
        const QTime t = QTime::currentTime();
        cxAjanda->GridView()->setCurrentCell(t.hour() * 2 + (t.minute() >= 30 ? 1 : 0), 0);
        break;
    }
    default:
        cxAjanda->SetView(svList);
        break;
    }
    setUpdatesEnabled(true);
}

int TAjanda::HatirlatmalariDenetle(TDateTime Simdi) {
    const std::vector<TAjandaKaydi> gelenler = ZamaniGelenler(fKayitlar, Simdi, fGosterilenler);
    for (const auto& k : gelenler) {
        fGosterilenler.insert(HatirlatmaAnahtari(k));
        fHatirlatmalar->addItem(ZamanMetni(k.Baslangic) + QStringLiteral("  ") + k.Baslik);
    }
    if (!gelenler.empty()) {
        fHatirlatmaPenceresi->show();
        fHatirlatmaPenceresi->raise();
    }
    return int(gelenler.size());
}

TAjanda* AjandaOrnegi() {
    return qobject_cast<TAjanda*>(FrameOrnegi(&FrameSinifi<TAjanda>()));
}

bool TAjandaYenileyici::Bagla(QObject* AnaPencere) {
    if (!AnaPencere || AnaPencere->metaObject()->indexOfSignal("AjandaDegisti()") < 0) return false;
    auto* y = new TAjandaYenileyici(AnaPencere);
    return bool(QObject::connect(AnaPencere, SIGNAL(AjandaDegisti()), y, SLOT(Yenile())));
}

void TAjandaYenileyici::Yenile() {
    // The first change of the run makes the screen (hidden), so that its reminders run from then on.
    if (TAjanda* a = AjandaOrnegi()) a->Hazirla();
}
