/*
 * Shows the active user's agenda entries in a scheduler and lets them be added, edited and deleted
 * there. Hazirla reads the entries into fKayitlar, expands the series and hands the result to the
 * scheduler. Adding, editing and deleting write to the database first and then call Hazirla, so
 * the display follows what is stored. A timer runs the same refresh and then compares fKayitlar
 * with the clock to raise reminders. TAjandaYenileyici calls Hazirla as well, when the main window
 * signals a change.
 */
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
#include <algorithm>

using namespace AjandaKayitlari;

namespace {

// This can be null, so the methods that read or write entries test it before they dereference it.
fb::Database* Vt() {
    return Kitaplik::Oturum().FirmaVeritabani;
}

// Without an active user this yields an empty code instead of following a null pointer.
QString Kullanici() {
    return MurvaDB::AktifKullanici ? MurvaDB::AktifKullanici->KullaniciKodu : QString();
}

// A Windows colour value (blue-green-red) as a colour.
QColor EtiketRengi(int Deger) {
    // Red sits in the lowest byte: 33023 is 0x0080FF, which gives red 255, green 128, blue 0. Zero
    // and negative values give an invalid QColor, meaning no label colour, so pure black (0)
    // cannot be used as a label.
    if (Deger <= 0) return {};
    return QColor(Deger & 0xFF, (Deger >> 8) & 0xFF, (Deger >> 16) & 0xFF);
}

QString ZamanMetni(TDateTime t) {
    return t.toQDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm"));
}

// This is also how late a reminder may appear after it falls due, about half a minute.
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
    // The signal is connected further down, so this does not call GorunumDegisti, which would need
    // cxAjanda before it exists. The list view is therefore set by hand below and has to match
    // index 5.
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

    // The scheduler's own gestures and the frame's commands end in the same methods. The ids the
    // scheduler passes are ignored, because Duzenle and Sil read the selection themselves and need
    // the occurrence index too.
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
    // Closing empties the list but leaves fGosterilenler alone, so reminders already seen do not
    // come back on the next tick.
    connect(kapat, &QPushButton::clicked, fHatirlatmaPenceresi, [this] {
        fHatirlatmalar->clear();
        fHatirlatmaPenceresi->hide();
    });
    fHatirlatmaPenceresi->resize(420, 240);

    fZamanlayici = new QTimer(this);
    fZamanlayici->setInterval(HatirlatmaAraligi);
    // The entries are read first so that the check works on current ones; if the read throws, the
    // check is skipped for this round. Exceptions have to stop here, since Qt does not support
    // them leaving a slot into the event loop.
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

// Made on first use and then reused; the frame is its parent and deletes it.
TAjandaOlay_Sanal* TAjanda::OlayDiyalogu() {
    if (!fOlay) fOlay = new TAjandaOlay_Sanal(this);
    return fOlay;
}

void TAjanda::showEvent(QShowEvent* e) {
    TOlcekliFrame::showEvent(e);
    Hazirla();
}

// Without a database it returns early and keeps the entries already shown. fKayitlar holds the
// entries as read, with series unexpanded, and the reminder check uses that list rather than the
// expanded one given to the scheduler.
void TAjanda::Hazirla() {
    fb::Database* db = Vt();
    if (!db) return;
    fKayitlar = AjandaKayitlari::Kayitlar(*db, Kullanici());
    QList<TcxSchedulerEvent> olaylar;
    // A recurring entry shows each of its occurrences from a year back to a year ahead, but those
    // deleted or changed on their own; a changed one shows at its own moment.
    const QDate bugun = QDate::currentDate();
    const std::vector<TAjandaKaydi> gosterilen = Gorunenler(
        fKayitlar, TDateTime::fromQDate(bugun.addYears(-1)), TDateTime::fromQDate(bugun.addYears(1)));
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
        // An index of 0 or more marks one occurrence of a series and -1 anything else. Duzenle and
        // Sil rely on this to decide whether to ask about the whole series.
        e.RecurrenceIndex = k.Tur == otTekrar ? k.TekrarSirasi : -1;
        e.Resource = k.Kaynak;
        olaylar << e;
    }
    cxAjanda->SetEvents(olaylar);
}

// TDateTime counts in days, so 30 / 1440 is half an hour: a slot at 09:00 (0.375) ends at 0.3958,
// which is 09:30. The entry keeps an ID of 0, by which the private Duzenle knows it as new.
void TAjanda::Ekle() {
    TAjandaKaydi k;
    k.Baslangic = TDateTime::fromQDateTime(cxAjanda->SelectedStart());
    k.Bitis = TDateTime(k.Baslangic.value + 30.0 / 1440.0);
    k.HatirlatmaDakikasi = 15;
    // A slot of a resource's column books that resource.
    k.Kaynak = cxAjanda->SelectedResource();
    Duzenle(k);
}

// Only the first selected event is opened. The entry is read again from the database, as it may
// have changed since the last refresh; an ID of 0 means it was not found and nothing opens.
void TAjanda::Duzenle() {
    const QList<TcxSchedulerEvent> secili = cxAjanda->SelectedOccurrences();
    if (secili.isEmpty() || !Vt()) return;
    const TcxSchedulerEvent& e = secili.first();
    TAjandaKaydi k = KayitOku(*Vt(), e.ID);
    if (!k.ID) return;
    if (e.RecurrenceIndex >= 0 && k.Tur == otDesen) {
        const Kitaplik::TMesajDugmesi c = Kitaplik::EkranArayuzu().MesajPenceresi(
            Variant(QStringLiteral("\"%1\" tekrarlanan bir kayıttır.\rYalnız bu tekrarı açmak için \"Evet\", "
                                   "bütün seriyi açmak için \"Hayır\" seçiniz.")
                        .arg(k.Baslik)),
            QStringLiteral("TEKRARLANAN KAYIT"), Kitaplik::mrSoru,
            {Kitaplik::dgEvet, Kitaplik::dgHayir, Kitaplik::dgIptal}, Kitaplik::dgEvet, nullptr);
        // Yes swaps the series for a record of the single occurrence, No goes on with the series
        // itself, and any other answer leaves without opening the dialog.
        if (c == Kitaplik::dgEvet)
            k = DegisenTekrar(k, e.RecurrenceIndex);
        else if (c != Kitaplik::dgHayir)
            return;
    }
    Duzenle(k);
}

// Kayit is a copy that the dialog edits, so a cancelled dialog changes nothing.
bool TAjanda::Duzenle(TAjandaKaydi Kayit) {
    if (!Vt()) return false;
    // The dialog is reused, so it gets the scheduler's present resources before each opening.
    OlayDiyalogu()->SetKaynaklar(cxAjanda->Resources());
    if (!OlayDiyalogu()->Ac(Kayit)) return false;
    // This has to be noted before the write, which gives a new entry the ID that the selection
    // below uses.
    const bool yeni = Kayit.ID == 0;
    KayitYaz(*Vt(), Kayit, Kullanici());
    // A stored entry stays selected as it was (one occurrence of a series, or the whole of it); a new
    // one is selected, a new series by its first occurrence.
    Hazirla();
    if (yeni) cxAjanda->SelectOccurrence(Kayit.ID, Kayit.Tur == otDesen ? 0 : -1);
    return true;
}

void TAjanda::Sil() {
    // The occurrences of one series selected together are one series; an occurrence deleted on
    // its own leaves the rest of its series.
    QList<int> kayitlar;
    QList<std::pair<int, int>> tekrarlar;
    // With occurrences 2 and 5 of series 7 and the single entry 9 selected, kayitlar becomes {7,
    // 9} and tekrarlar {(7, 2), (7, 5)}. No then deletes 7 and 9 whole; Yes deletes 9 and just
    // those two occurrences of 7.
    for (const TcxSchedulerEvent& e : cxAjanda->SelectedOccurrences()) {
        if (!kayitlar.contains(e.ID)) kayitlar << e.ID;
        if (e.RecurrenceIndex >= 0) tekrarlar << std::pair{e.ID, e.RecurrenceIndex};
    }
    if (kayitlar.isEmpty() || !Vt()) return;
    if (tekrarlar.isEmpty()) {
        if (!Kitaplik::Sor(QStringLiteral("Seçilen %1 ajanda kaydı silinecektir. Onaylıyormusunuz ?")
                               .arg(kayitlar.size()),
                           QStringLiteral("SİL")))
            return;
        KayitlariSil(*Vt(), kayitlar, Kullanici());
    } else {
        // Cancel is the default button here, as a hasty Enter could otherwise delete entries.
        const Kitaplik::TMesajDugmesi c = Kitaplik::EkranArayuzu().MesajPenceresi(
            Variant(QStringLiteral(
                "Seçilen kayıtlar arasında tekrarlanan kayıtlar vardır.\rYalnız seçilen tekrarları "
                "silmek için \"Evet\", bütün serileri silmek için \"Hayır\" seçiniz.")),
            QStringLiteral("SİL"), Kitaplik::mrSoru, {Kitaplik::dgEvet, Kitaplik::dgHayir, Kitaplik::dgIptal},
            Kitaplik::dgIptal, nullptr);
        if (c == Kitaplik::dgHayir) {
            KayitlariSil(*Vt(), kayitlar, Kullanici());
        } else if (c == Kitaplik::dgEvet) {
            // The selected events of their own go too; of a series only the selected occurrences.
            QList<int> tekler;
            for (int id : kayitlar)
                if (std::none_of(tekrarlar.begin(), tekrarlar.end(),
                                 [id](const auto& t) { return t.first == id; }))
                    tekler << id;
            KayitlariSil(*Vt(), tekler, Kullanici());
            for (const auto& [id, sira] : tekrarlar)
                TekrariSil(*Vt(), id, sira, Kullanici());
        } else {
            return;
        }
    }
    Hazirla();
}

void TAjanda::GorunumDegisti() {
    const QDate bugun = QDate::currentDate();
    // Repainting is held back so that the change of view, the jump to today and the selection
    // appear as one step.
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
    case 4:
        // Today's present hour selected and in sight.
        cxAjanda->SetView(svTimeGrid);
        cxAjanda->GoToDate(bugun);
        // The minutes are dropped: at 14:37 the slot at 14:00 is selected.
        cxAjanda->SelectSlot(QDateTime(bugun, QTime(QTime::currentTime().hour(), 0)));
        break;
    default:
        cxAjanda->SetView(svList);
        break;
    }
    setUpdatesEnabled(true);
}

// Works on fKayitlar as last read, so Hazirla should run before it. Each raised key goes into
// fGosterilenler, which is passed back in on the next call; without that the same reminder would
// be listed again every round. The window comes to the front only when something new was added.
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

// The cast gives null when the frame is not a TAjanda, so callers have to test the result.
TAjanda* AjandaOrnegi() {
    return qobject_cast<TAjanda*>(FrameOrnegi(&FrameSinifi<TAjanda>()));
}

// The window is known only as a QObject, so the signal is looked up by its text and connected with
// the string form. Looking first avoids Qt's warning for an unknown signal, and nothing is created
// in that case. The refresher is a child of the window and is deleted with it.
bool TAjandaYenileyici::Bagla(QObject* AnaPencere) {
    if (!AnaPencere || AnaPencere->metaObject()->indexOfSignal("AjandaDegisti()") < 0) return false;
    auto* y = new TAjandaYenileyici(AnaPencere);
    return bool(QObject::connect(AnaPencere, SIGNAL(AjandaDegisti()), y, SLOT(Yenile())));
}

void TAjandaYenileyici::Yenile() {
    // The first change of the run makes the screen (hidden), so that its reminders run from then on.
    if (TAjanda* a = AjandaOrnegi()) a->Hazirla();
}
