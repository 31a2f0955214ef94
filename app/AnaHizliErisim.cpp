// The main window's quick access: the box, the list of the screens the user may open and the
// web search it falls back to.
#include "app/AnaHizliErisim.h"

#include "app/Ana.h"
#include "app/AnaKomutlari.h"
#include "core/lib/TurkceYazim.h"
#include "platform/ui/GridTableView.h"
#include "platform/ui/TurkishCollation.h"
#include "ui/framework/ListeSutunlari.h"
#include "ui/framework/MurvaFrames.h"
#include "ui/framework/YetkiKontrol.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSet>
#include <QStackedWidget>
#include <QToolButton>
#include <QUrlQuery>
#include <algorithm>
#include <utility>

namespace {

// Of the screens every typed word matches, the one whose name says least besides them comes first:
// "fatura satış" offers "Satış Faturası" before "Satış İade Faturası". The list is in that order
// already (TAnaHizliErisim::HizliErisimListesiniDoldur), so among names of as many words the first is the one
// in alphabetical order.
void EnYakinEkranaGit(TcxGridTableView& Liste) {
    int enIyi = -1;
    qsizetype enAz = 0;
    for (int i = 0; i < Liste.FilteredRecordCount(); ++i) {
        const qsizetype n =
            Liste.Value(Liste.FilteredRecordIndex(i), 2).toString().split(u' ', Qt::SkipEmptyParts).size();
        if (enIyi < 0 || n < enAz) {
            enIyi = i;
            enAz = n;
        }
    }
    if (enIyi >= 0) Liste.SetFocusedRecordIndex(Liste.FilteredRecordIndex(enIyi));
}

// The list's columns: the kind, the picture, the name shown, the screen and the command; the rows'
// values go by these places. Their values keep the view's own types and its editing.
constexpr MurvaExpress::TListeSutunu kHizliErisimSutunlari[] = {
    {.Alan = "TIP", .Baslik = u"Ekran Adı", .Tur = "", .Gorunur = false, .Duzenlenir = true},
    {.Alan = "Simge", .Baslik = u"Ekran Adı", .Tur = "", .Gorunur = false, .Duzenlenir = true},
    {.Alan = "Ad", .Baslik = u"Ekran Adı", .Tur = "", .Duzenlenir = true},
    {.Alan = "Kod", .Baslik = u"Ekran Adı", .Tur = "", .Gorunur = false, .Duzenlenir = true},
    {.Alan = "Aksiyon", .Baslik = u"Ekran Adı", .Tur = "", .Gorunur = false, .Duzenlenir = true},
};

} // namespace

TAnaHizliErisim::TAnaHizliErisim(TAna& Ana, QWidget* Komutlar) : fAna(Ana), fKomutlar(Komutlar) {
    fKutu = new QLineEdit;
    fKutu->setObjectName(QStringLiteral("aHizliErisim"));
    fKutu->setPlaceholderText(QStringLiteral("Hızlı Erişim.. (Pause)"));
    QObject::connect(fKutu, &QLineEdit::textChanged, fKutu, [this](const QString& t) {
        fListe->SetFindText(HizliErisimAramaMetni(t));
        EnYakinEkranaGit(*fListe);
    });
    fKapat = new QToolButton;
    fKapat->setObjectName(QStringLiteral("btnHizliErisimKapat"));
    fKapat->setText(QStringLiteral("×"));
    fKapat->hide();
    QObject::connect(fKapat, &QToolButton::clicked, fKapat, [this] { HizliErisimiKapat(); });
    fYigin = new QStackedWidget;
    fYigin->addWidget(fKomutlar);
    fListe = new TcxGridTableView;
    fListe->setObjectName(QStringLiteral("grHizliErisim"));
    fListe->BeginUpdate(); // its columns laid out once
    MurvaExpress::SutunlariKur(fListe, kHizliErisimSutunlari);
    fListe->SetShowHeader(false);
    fListe->SetColumnAutoWidth(true);
    fListe->IncSearch = true;
    fListe->EndUpdate();
    fYigin->addWidget(fListe);
}

bool TAnaHizliErisim::KutuOlayi(QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(e);
        if (ke->key() != Qt::Key_Escape && ke->key() != Qt::Key_Pause && !HizliErisimAcik()) HizliErisimiAc();
        if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) {
            HizliErisimCalistir();
            return true;
        }
        if (ke->key() == Qt::Key_Up || ke->key() == Qt::Key_Down) {
            const int n = fListe->FilteredRecordCount();
            if (n > 0) {
                int i = fListe->FocusedRowIndex();
                i = ke->key() == Qt::Key_Down ? std::min(i + 1, n - 1) : std::max(i - 1, 0);
                fListe->SetFocusedRowIndex(i);
            }
            return true;
        }
    } else if (e->type() == QEvent::FocusOut) {
        QWidget* yeni = QApplication::focusWidget();
        if (HizliErisimAcik() && yeni && yeni != fListe && !fListe->isAncestorOf(yeni)) HizliErisimiKapat();
    }
    return false;
}

bool TAnaHizliErisim::HizliErisimAcik() const {
    return fYigin->currentWidget() == fListe;
}

void TAnaHizliErisim::HizliErisimiAc() {
    fKutu->blockSignals(true);
    fKutu->clear();
    fKutu->blockSignals(false);
    HizliErisimListesiniDoldur();
    fYigin->setCurrentWidget(fListe);
    if (YanAlanlar.CalismaYili) YanAlanlar.CalismaYili->hide();
    if (YanAlanlar.OzelPanelYeri) YanAlanlar.OzelPanelYeri->hide();
    fKapat->show();
    fListe->SetFindText(HizliErisimAramaMetni(QString()));
}

void TAnaHizliErisim::HizliErisimiKapat() {
    fKutu->blockSignals(true);
    fKutu->clear();
    fKutu->blockSignals(false);
    fYigin->setCurrentWidget(fKomutlar);
    fKapat->hide();
    if (YanAlanlar.OzelPanelYeri && YanAlanlar.OzelPanelVar && YanAlanlar.OzelPanelVar())
        YanAlanlar.OzelPanelYeri->show();
    if (YanAlanlar.CalismaYili) YanAlanlar.CalismaYili->show();
    TFrameKontrol* k = AktifFrameKontrol();
    // A screen just opened from the list has put the focus on its first field: it stays there.
    QWidget* odak = QApplication::focusWidget();
    if (k && k->SonKontrol() && k->SonKontrol() != fKutu)
        k->SonKontrol()->setFocus();
    else if (QWidget* alan = YanAlanlar.CalismaAlani;
             alan && (!odak || odak == fKutu || !alan->isAncestorOf(odak)))
        alan->setFocus();
}

QString TAnaHizliErisim::HizliErisimAramaMetni(const QString& Metin) {
    const QStringList kelimeler = Metin.split(u' ', Qt::SkipEmptyParts);
    // An empty box shows an empty list: a text no row holds.
    if (kelimeler.isEmpty()) return QStringLiteral("Abuk sabuk aranan şeyin bulunmaması lazım?%&(\"");
    return kelimeler.join(QStringLiteral(" +"));
}

namespace {
// The other names of screens in the quick-access list: the account statement is "ekstre" to
// everyone who prints it.
constexpr std::pair<const char*, const char16_t*> kHizliErisimDigerAdlari[] = {
    {"TCari_Hareketler", u"Cari Hesap Ekstresi"},
};
} // namespace

void TAnaHizliErisim::HizliErisimListesiniDoldur() {
    using namespace YetkiKontrol;
    struct TSatir {
        QString Ad, Ekran, Aksiyon;
        qsizetype Kelime;
    };
    std::vector<TSatir> satirlar;
    QSet<QString> verilen; // screen and name: each once
    const auto ekle = [&](const QString& ad, const QString& ekran, const QString& aksiyon) {
        const QString anahtar = ekran.toLower() + u'\x1f' + TurkishCollation::ToLower(ad.trimmed());
        if (ad.trimmed().isEmpty() || verilen.contains(anahtar)) return;
        verilen.insert(anahtar);
        satirlar.push_back({ad.trimmed(), ekran, aksiyon, ad.split(u' ', Qt::SkipEmptyParts).size()});
    };
    for (int i = 0; i < YetkiEkranTanimiSayisi(); ++i) {
        const TYetkiEkranTanimi* t = YetkiEkranTanimi(i);
        const TYetkiTurleri r = EkranYetkileri(t->EkranAdi);
        if (!r.contains(ytTamYetki) && !r.contains(ytErisim)) continue;
        // Every command that opens the screen: the registry's own, then the table's in its order.
        QList<QAction*> aksiyonlar;
        if (t->Action) aksiyonlar << t->Action;
        for (const QString& ad : fAna.Komutlar().EkranAksiyonlari(t->EkranAdi))
            if (QAction* a = fAna.Komutlar().Aksiyon(ad); a && !aksiyonlar.contains(a)) aksiyonlar << a;
        QAction* ilk = nullptr;
        for (QAction* a : std::as_const(aksiyonlar)) {
            if (!a->isEnabled() || !a->isVisible() || a->property("Tag").toInt() == -2) continue;
            if (!ilk) ilk = a;
            // A screen goes by the name of each command that opens it: the ribbon's "Kasa Giriş
            // (Cari)" and the accounts tab's "Cari Hesap Nakit Tahsilat" are one voucher.
            QString ad = a->text();
            ad.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&').replace(u'\x01', u'&');
            if (ad.trimmed().isEmpty()) ad = TurkceYazim::HarfleriDuzelt(t->Aciklama);
            ekle(ad, t->EkranAdi, a->objectName());
        }
        if (!ilk) continue;
        // A screen its users know by another name is offered under that name too.
        for (const auto& [ekran, digerAd] : kHizliErisimDigerAdlari)
            if (t->EkranAdi.compare(QLatin1String(ekran), Qt::CaseInsensitive) == 0)
                ekle(QString::fromUtf16(digerAd), t->EkranAdi, ilk->objectName());
    }
    // One order, whatever the registry's or the commands' order: the fewest words first, then the
    // alphabet's order, then the screen and the command.
    std::sort(satirlar.begin(), satirlar.end(), [](const TSatir& x, const TSatir& y) {
        if (x.Kelime != y.Kelime) return x.Kelime < y.Kelime;
        if (const int c = TurkishCollation::Compare(x.Ad, y.Ad, false)) return c < 0;
        if (const int c = x.Ekran.compare(y.Ekran)) return c < 0;
        return x.Aksiyon < y.Aksiyon;
    });
    fListe->BeginUpdate();
    fListe->SetRecordCount(0);
    for (const TSatir& r : satirlar) {
        const int s = fListe->AppendRecord();
        fListe->SetValue(s, 0, Variant(0));
        fListe->SetValue(s, 1, Variant(297));
        fListe->SetValue(s, 2, Variant(r.Ad));
        fListe->SetValue(s, 3, Variant(r.Ekran));
        fListe->SetValue(s, 4, Variant(r.Aksiyon));
    }
    fListe->EndUpdate();
}

void TAnaHizliErisim::HizliErisimCalistir() {
    bool calisti = false;
    const int s = fListe->FocusedRecordIndex();
    if (s >= 0 && fListe->FilteredRecordCount() > 0) {
        QAction* a = fAna.Komutlar().Aksiyon(fListe->Value(s, 4).toString());
        if (a && !fListe->Value(s, 3).toString().trimmed().isEmpty() && fListe->Value(s, 0).toInt() == 0) {
            a->trigger();
            calisti = true;
        }
    }
    const QString metin = fKutu->text().trimmed();
    HizliErisimiKapat();
    if (!calisti && !metin.isEmpty()) {
        // The typed text reaches the address only as an encoded query value.
        QUrl adres(fAna.Ortam().AramaAdresi);
        QUrlQuery sorgu;
        sorgu.addQueryItem(QStringLiteral("q"), metin);
        adres.setQuery(sorgu);
        if (TarayiciAc)
            TarayiciAc(adres);
        else
            QDesktopServices::openUrl(adres);
    }
}
